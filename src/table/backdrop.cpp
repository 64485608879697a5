// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backdrop.h"

#include "colouring.h"
#include "numbers.h"
#include "surface.h"
#include "table_layout.h"

#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>

namespace tp {

namespace {

constexpr int kKeyLine = 18; // length of a key line, and the gap between it and its text
// The rows that hold the key, with a margin for the descent of the lowest text.
constexpr int kKeyBandHeight = TableLayout::kSampleCell.bottom() + 8;

// Level of the middle of a sample label, on the window.
int keyLevel(const QRect &label)
{
    return nearest(TableLayout::kSampleCell.top() + label.top() + label.height() / 2.0);
}

constexpr int kSampleLeft = TableLayout::kSampleCell.left();
constexpr int kSampleRight = TableLayout::kSampleCell.left() + TableLayout::kSampleCell.width();

// Starts the key of a sample label: its colour, the top of its text, and its line, which runs
// 18 pixels from `lineStart`.
void beginKey(Surface &window, const QRect &label, QRgb colour, int lineStart)
{
    const int y = keyLevel(label);
    window.foreColor = QColor(colour);
    window.currentY = y - window.textHeight(QStringLiteral("W")) / 2;
    window.line(lineStart, y, lineStart + kKeyLine, y, window.foreColor);
}

// A key on the left of the sample cell: the text ends where the line begins.
void leftKey(Surface &window, const QRect &label, QRgb colour, const QString &text)
{
    const int lineStart = kSampleLeft - kKeyLine;
    beginKey(window, label, colour, lineStart);
    window.currentX = lineStart - window.textWidth(text);
    window.print(text);
}

// A key on the right of the sample cell: the text starts after the line; the caller prints it.
void rightKey(Surface &window, const QRect &label, QRgb colour)
{
    beginKey(window, label, colour, kSampleRight);
    window.currentX = kSampleRight + kKeyLine;
}

} // namespace

void drawBackground(Surface &window)
{
    const int rows = std::min(kBackdropHeight, int(std::ceil(window.scaleHeight())));
    for (int y = 0; y < rows; ++y) {
        const double depth = y / 600.0;
        const int g = nearest(255 - depth * 55);
        const int b = nearest(255 - depth * 75);
        // A box one pixel high covers the same pixels as the line across, at a fraction of its cost.
        window.filledBox(0, y, kBackdropWidth - 1, y, QColor(g, g, b));
    }
}

void drawSampleKey(Surface &window)
{
    window.setFont(FontSpec{QStringLiteral("Arial"), 8, false, false});
    leftKey(window, TableLayout::kSampleNumber, CellTextColour::kNumber, QStringLiteral("Numéro atomique (Z) "));
    leftKey(window, TableLayout::kSampleName, CellTextColour::kName, QStringLiteral("Nom "));

    rightKey(window, TableLayout::kSampleSymbol, CellTextColour::kSymbol);
    window.print(QStringLiteral(" Symbole"));

    // "g · mol⁻¹", the exponent raised by 4 pixels.
    rightKey(window, TableLayout::kSampleMass, CellTextColour::kMass);
    window.printOn(QStringLiteral(" Masse molaire (g · mol"));
    window.currentY -= 4;
    window.printOn(QStringLiteral("-1"));
    window.currentY += 4;
    window.print(QStringLiteral(")"));
}

void Backdrop::prepare(qreal devicePixelRatio)
{
    if (!gradient_.isNull() && gradient_.devicePixelRatio() == devicePixelRatio)
        return;
    Surface column(QSize(1, kBackdropHeight), Qt::white, devicePixelRatio);
    drawBackground(column);
    gradient_ = column.image();
    Surface band(QSize(kBackdropWidth, kKeyBandHeight), Qt::white, devicePixelRatio);
    drawBackground(band);
    drawSampleKey(band);
    keyBand_ = band.image();
}

void Backdrop::paint(QPainter &painter) const
{
    // As wide as the band and as high as the column: the same device pixels as one picture.
    const QSizeF whole(keyBand_.deviceIndependentSize().width(), gradient_.deviceIndependentSize().height());
    painter.drawImage(QRectF(QPointF(0, 0), whole), gradient_);
    painter.drawImage(QPointF(0, 0), keyBand_);
}

} // namespace tp
