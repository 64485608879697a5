// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace tp {

// Lets the command buttons of `window` (its direct children) that share an access key take
// turns: as on the desktop, such a key presses none of them, each press moves the keyboard focus
// to the next of them (to the first, from anywhere else), and Space presses the focused one. A
// key that only one button has still presses it.
void shareAccessKeys(QWidget *window);

} // namespace tp
