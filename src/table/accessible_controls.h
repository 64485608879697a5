// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What assistive technologies see of the main window's own controls: the window as a window, the
// element cells as buttons and the chemist's name as a link.

namespace tp {

void installAccessibleControls();

} // namespace tp
