// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whether the desktop has an application for a kind of file. Handing a file over with xdg-open
// reports success as soon as xdg-open has started, even when all it then finds is a web browser
// or nothing at all; asking first lets the caller show something else instead.

#include <QString>

namespace tp {

// True when an application is registered for the kind of the file at `path`, by its name and
// content (xdg-mime); false when none is, or when the desktop cannot be asked.
bool desktopHasHandlerFor(const QString &path);

} // namespace tp
