// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A straight line one pixel wide laid over a window's drawing: two end points and a visibility,
// painted by the window above its persistent image, so that moving or hiding it never touches
// that image.

#include <QColor>
#include <QImage>
#include <QPen>
#include <QRect>
#include <array>

class QPainter;

namespace tp {

class LineControl {
public:
    // A line in `colour`, solid or dashed as `style` says, one pixel of the drawing wide.
    LineControl(QColor colour, Qt::PenStyle style);

    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    bool visible = false;

    // Pixels the line may cover when shown (empty when hidden): what must be repainted when it
    // moves or disappears.
    QRect bounds() const;

    // Draws the line if it is visible.
    void paint(QPainter &painter) const;

private:
    // Where a horizontal or vertical line runs from its first point; its dashes start there.
    enum Direction { Right, Left, Down, Up };

    bool paintFromStrip(QPainter &painter) const;
    const QImage &strip(Direction direction) const;

    QPen pen_;
    // One long line per direction, drawn once with the pen: horizontal and vertical lines are
    // copied from them, many times faster than the pen dashes a line.
    mutable std::array<QImage, 4> strips_;
};

} // namespace tp
