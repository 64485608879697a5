// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform_log.h"

namespace tp {

Q_LOGGING_CATEGORY(platformLog, "tableau-periodique.platform")

} // namespace tp
