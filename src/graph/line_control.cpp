// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "line_control.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tp {

namespace {

// Pixels in a strip: more than the lines of a window drawn one to one need (a longer line is left
// to the pen).
constexpr int kStripLength = 2048;

// Whether every pixel of the painter's drawing is one whole pixel of its device.
bool mapsPixelsOneToOne(const QPainter &painter)
{
    const QTransform transform = painter.deviceTransform();
    return transform.type() <= QTransform::TxTranslate && transform.dx() == std::trunc(transform.dx())
           && transform.dy() == std::trunc(transform.dy());
}

void drawWithPen(QPainter &painter, const QPen &pen, QPoint from, QPoint to)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(pen);
    // Through the middles of the end pixels, so that a pen one pixel wide covers whole pixels.
    const QPointF middle(0.5, 0.5);
    painter.drawLine(QPointF(from) + middle, QPointF(to) + middle);
    painter.restore();
}

} // namespace

LineControl::LineControl(QColor colour, Qt::PenStyle style)
    : pen_(colour, 1, style)
{
}

QRect LineControl::bounds() const
{
    if (!visible)
        return {};
    // One pixel of margin on every side covers the pen's square caps.
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)))
        .adjusted(-1, -1, 1, 1);
}

void LineControl::paint(QPainter &painter) const
{
    if (!visible)
        return;
    if (mapsPixelsOneToOne(painter) && paintFromStrip(painter))
        return;
    drawWithPen(painter, pen_, QPoint(x1, y1), QPoint(x2, y2));
}

// Where pixels are whole device pixels, the pen covers the pixels of a horizontal or vertical line
// as it covers the first ones of any longer line from the same point in the same direction: the
// line is that piece of the strip. Slanted lines, lines of no length (the pen marks the pixel
// below and to the right of their point) and lines longer than the strips are left to the pen.
bool LineControl::paintFromStrip(QPainter &painter) const
{
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    if ((dx == 0) == (dy == 0))
        return false;
    const bool horizontal = dy == 0;
    const Direction direction = horizontal ? (dx > 0 ? Right : Left) : (dy > 0 ? Down : Up);
    const int length = std::abs(dx + dy) + 1; // in pixels, both ends included
    if (length > kStripLength)
        return false;
    // A strip drawn backwards starts at its far end.
    const bool backwards = direction == Left || direction == Up;
    const int start = backwards ? kStripLength - length : 0;
    const QRect piece = horizontal ? QRect(start, 0, length, 1) : QRect(0, start, 1, length);
    painter.drawImage(QPoint(std::min(x1, x2), std::min(y1, y2)), strip(direction), piece);
    return true;
}

const QImage &LineControl::strip(Direction direction) const
{
    QImage &line = strips_[direction];
    if (!line.isNull())
        return line;
    const bool horizontal = direction == Right || direction == Left;
    line = QImage(horizontal ? QSize(kStripLength, 1) : QSize(1, kStripLength), QImage::Format_ARGB32_Premultiplied);
    line.fill(Qt::transparent);
    const QPoint first(0, 0);
    const QPoint last = horizontal ? QPoint(kStripLength - 1, 0) : QPoint(0, kStripLength - 1);
    const bool backwards = direction == Left || direction == Up;
    QPainter painter(&line);
    drawWithPen(painter, pen_, backwards ? last : first, backwards ? first : last);
    return line;
}

} // namespace tp
