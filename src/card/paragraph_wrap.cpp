// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paragraph_wrap.h"

namespace tp {

namespace {

// Whether the word that ends just before `blank` is a number: digits, with at most one decimal
// comma between them ("124", "17,7", the "32" of "32 760"). A number followed by a comma or a
// full stop ("147,", "1,93,") is not one.
bool followsNumber(const QString &text, qsizetype blank)
{
    qsizetype start = blank;
    while (start > 0 && text[start - 1] != QLatin1Char(' '))
        --start;
    if (start == blank || !text[start].isDigit() || !text[blank - 1].isDigit())
        return false;
    bool comma = false;
    for (qsizetype i = start; i < blank; ++i) {
        if (text[i] == QLatin1Char(',') && !comma)
            comma = true;
        else if (!text[i].isDigit())
            return false;
    }
    return true;
}

// Length of the first line of `text`: the characters up to and including the last blank whose
// line still fits, the whole text when the scan reaches its end, or the first words up to their
// first break when not even they fit. A reader who sees "17,7" at the end of a line and "ans."
// on the next takes the number for a figure without unit, so the blank after a number is no
// break.
qsizetype firstLineLength(const QString &text, double maxWidth, const std::function<double(const QString &)> &width)
{
    qsizetype fitting = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char(' ') || followsNumber(text, i))
            continue;
        const qsizetype length = i + 1;
        if (width(text.left(length)) >= maxWidth)
            return fitting > 0 ? fitting : length;
        fitting = length;
    }
    return text.size();
}

} // namespace

QStringList wrapParagraph(QString text, double maxWidth, const std::function<double(const QString &)> &width)
{
    QStringList lines;
    do {
        const qsizetype length = firstLineLength(text, maxWidth, width);
        lines.append(text.left(length));
        text.remove(0, length);
    } while (!text.isEmpty());
    return lines;
}

} // namespace tp
