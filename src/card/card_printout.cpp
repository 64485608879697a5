// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "card_printout.h"

#include "numbers.h"
#include "screen_units.h"
#include "surface.h"

namespace tp {

void printCard(Surface &page, QSize cardSize, QSize windowSize, const std::function<void(Surface &card)> &drawCard,
               int copies)
{
    page.setScaleMode(Surface::ScaleMode::Twips);
    const int x = nearest((page.scaleWidth() - windowSize.width() * kScreenTwipsPerPixel) / 2);
    const int y = nearest((page.scaleHeight() - windowSize.height() * kScreenTwipsPerPixel) / 2);
    for (int copy = 0; copy < copies; ++copy) {
        if (copy > 0)
            page.newPage();
        Surface card(page, x, y, cardSize);
        drawCard(card);
    }
    page.endDocument();
}

} // namespace tp
