// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the other windows need from the main window, which implements this interface. The card,
// graph and search windows hold a reference to it instead of including the main window.

#include "colouring_modes.h"

#include <QImage>

class QWidget;

namespace tp {

class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;

    // The main window itself: its position and size, and the parent of the modal windows.
    virtual QWidget *mainWidget() = 0;
    // The 39 × 47 picture of the cell of element z, in the current colouring mode.
    virtual QImage cellPicture(int z) const = 0;
    virtual ColouringMode colouringMode() const = 0;
    // The sample cell shows element z, as when the pointer moves over its cell.
    virtual void showInSampleCell(int z) = 0;
    // Shows the card of element z modally, as a click on its cell does.
    virtual void openCard(int z) = 0;
    // Closes the search window if it is open (the card does so as it loads).
    virtual void closeSearchWindow() = 0;
};

} // namespace tp
