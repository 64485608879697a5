// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window's one card window: created once the main window has painted its first frame
// (or by the first request), loaded again by each request. The card of the cell that the pointer
// rests on, or that the keyboard has reached, is drawn ahead: a click on it then shows the card
// without drawing it.

#include <QObject>
#include <QTimer>

namespace tp {

class CardWindow;
class MainWindowLink;

class CardOpener : public QObject {
public:
    explicit CardOpener(MainWindowLink &link);

    // Draws the card of element z once the pointer or the keyboard has rested on its cell.
    void prepareAfterRest(int z);
    // Creates the card window and draws a card on it unseen, so that the first click finds its
    // fonts and glyphs loaded.
    void prepareWindow();
    // Shows the card of element z modally.
    void open(int z);

private:
    void createWindow();

    MainWindowLink &link_;
    CardWindow *card_ = nullptr;
    QTimer rest_;
    int restingOn_ = 0;
};

} // namespace tp
