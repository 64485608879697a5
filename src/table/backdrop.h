// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window's own drawing: a gradient from white at the top to a light khaki, and the key
// that explains what each label of the sample cell shows.

#include "table_layout.h"

#include <QImage>

class QPainter;

namespace tp {

class Surface;

// The area the drawing covers: 801 × 601 pixels from the top left corner of the window, the
// client area's width.
inline constexpr int kBackdropWidth = TableLayout::kClientArea.width();
inline constexpr int kBackdropHeight = 601;

// The gradient: one line per pixel row from y = 0 to 600.
void drawBackground(Surface &window);

// The key beside the sample cell: one text and one short line in each sample label's colour,
// level with the middle of the label.
void drawSampleKey(Surface &window);

// The two drawn once per pixel ratio and kept small rather than as one picture the size of the
// window: the gradient as a single column of pixels, stretched across when painted, and the
// band of rows from the top down to the sample cell's bottom, with the key drawn on its gradient.
class Backdrop {
public:
    // Draws the pictures again when the ratio is not the one they were drawn at.
    void prepare(qreal devicePixelRatio);
    // Paints the backdrop with its top left corner at the painter's origin, as one picture of
    // kBackdropWidth × kBackdropHeight would.
    void paint(QPainter &painter) const;
    // The gradient: one pixel (at the ratio) wide, kBackdropHeight high.
    const QImage &gradientColumn() const { return gradient_; }

private:
    QImage gradient_;
    QImage keyBand_;
};

} // namespace tp
