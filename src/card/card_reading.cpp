// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The card's texts in the order a reader takes them, for screen readers.

#include "card_drawing.h"

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <utility>

namespace tp {

namespace {

// The metals' mark, a picture on the card, read as the word it shows.
const QString kMetalWord = QStringLiteral("MÉTAL");

} // namespace

QStringList CardDrawing::readingLines() const
{
    struct Line {
        QPointF start;
        QString text;
    };
    QList<Line> left, right;
    // The right column's texts start on the whole pixel of its edge.
    const double rightEdge = std::floor(layout.rightColumn);
    QList<Line> *column = nullptr;
    for (const PrintedText &item : printed) {
        if (item.follows == PrintedText::Follows::NewLine || !column) {
            column = item.position.x() < rightEdge ? &left : &right;
            column->append({item.position, {}});
        } else if (item.follows == PrintedText::Follows::WrappedLine) {
            column->last().text += QLatin1Char(' ');
        }
        column->last().text += item.text;
    }
    if (layout.showsMetalMark)
        right.append({layout.metalMark, kMetalWord});
    // Down each column; the state table, printed from its bottom row up, is read from the top.
    const auto byPlace = [](const Line &a, const Line &b) {
        return std::pair(a.start.y(), a.start.x()) < std::pair(b.start.y(), b.start.x());
    };
    std::stable_sort(left.begin(), left.end(), byPlace);
    std::stable_sort(right.begin(), right.end(), byPlace);
    QStringList lines;
    for (const QList<Line> *side : {&left, &right}) {
        for (const Line &line : *side) {
            const QString words = line.text.simplified();
            if (!words.isEmpty())
                lines.append(words);
        }
    }
    return lines;
}

} // namespace tp
