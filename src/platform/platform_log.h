// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The warnings of the platform services (hand-shake file, single instance, printing), one line each
// on standard error, prefixed by the category's name.

#include <QLoggingCategory>

namespace tp {

Q_DECLARE_LOGGING_CATEGORY(platformLog)

} // namespace tp
