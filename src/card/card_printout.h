// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The printout of an identity card: the card alone on one page, drawn again at the printer's
// resolution.

#include <QSize>
#include <functional>

namespace tp {

class Surface;

// Lays an area of `cardSize` screen pixels, at its physical size, on `page`, a printer surface,
// and has `drawCard` draw the card on it; `copies` times, one page each, then ends the document.
// The area is placed so that a window of `windowSize` pixels, the card window with its frame,
// would stand in the middle of the page.
void printCard(Surface &page, QSize cardSize, QSize windowSize, const std::function<void(Surface &card)> &drawCard,
               int copies = 1);

} // namespace tp
