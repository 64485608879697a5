// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The flat, classic look of the program's controls, shared by every window.

#include <QColor>
#include <QPalette>
#include <QPointF>
#include <QRect>

class QPainter;
class QWidget;

namespace tp {

void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour);

// Edges `width` pixels wide inside `box`: `topLeft` along its top and left sides, `bottomRight`
// along the other two. Filled as four strips, crisp at any device-pixel ratio, where an outline
// rectangle would reach one pixel too far.
void drawEdges(QPainter &painter, const QRect &box, const QColor &topLeft, const QColor &bottomRight, int width = 1);

// A flat black border along the edges of `box`, one pixel wide unless `width` says otherwise.
void drawFlatBorder(QPainter &painter, const QRect &box, int width = 1);

// The classic two-pixel bevel of a button along the edges of `box`: raised, or sunken while the
// button is held down (or a toggle is at 1).
void drawButtonBevel(QPainter &painter, const QRect &box, bool sunken);

// The dotted rectangle of a button that has the keyboard focus, inside its bevel; `offset` moves
// it with the contents of a sunken button. `width` is its lines' width in the painter's pixels.
void drawButtonFocus(QPainter &painter, const QRect &box, QPoint offset, qreal width = 1);

// How wide a focus ring is in `widget`'s own pixels: one, and two in the presentation mode, where
// a one-pixel line is lost from the back of a classroom.
int focusRingWidth(const QWidget *widget);
// The same in the design pixels of a painter that maps them onto the widget through the zoom.
qreal focusRingDesignWidth(const QWidget *widget);

// Whether `position`, relative to `widget`, lies over it (0 ≤ x < width, 0 ≤ y < height): a
// button released there completes a click.
bool isOver(const QWidget &widget, QPointF position);

} // namespace tp
