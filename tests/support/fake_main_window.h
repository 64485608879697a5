// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A stand-in for the main window: a plain widget for the other windows to be placed against, a
// chosen colouring mode, and cell pictures that tell the elements apart. It records what the
// windows ask of it.

#include "main_window_link.h"

#include <QColor>
#include <QImage>
#include <QWidget>
#include <vector>

namespace tp {

class FakeMainWindow : public MainWindowLink {
public:
    FakeMainWindow()
    {
        window.move(37, 41);
        window.resize(801, 542);
    }

    QWidget window;
    ColouringMode mode = ColouringMode::State;
    mutable int cellPictureRequests = 0;
    int searchWindowCloses = 0;
    std::vector<int> shownInSampleCell;
    std::vector<int> openedCards;

    QWidget *mainWidget() override { return &window; }

    QImage cellPicture(int z) const override
    {
        ++cellPictureRequests;
        QImage cell(39, 47, QImage::Format_ARGB32_Premultiplied);
        cell.fill(cellColour(z));
        return cell;
    }

    static QColor cellColour(int z) { return QColor(2 * z, 255 - 2 * z, 100); }

    ColouringMode colouringMode() const override { return mode; }
    void showInSampleCell(int z) override { shownInSampleCell.push_back(z); }
    void openCard(int z) override { openedCards.push_back(z); }
    void closeSearchWindow() override { ++searchWindowCloses; }
};

} // namespace tp
