// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Line breaking of the card's descriptive paragraph.

#include <QString>
#include <QStringList>
#include <functional>

namespace tp {

// Splits `text` into lines that break only after a blank, and never after a number: a number
// stays on the line of the word that follows it, its unit ("17,7 ans", "28 °C") or the next
// group of its digits ("32 760 ans"). A line takes as many whole words as fit: its width,
// measured by `width` up to and including the blank after its last word, stays below
// `maxWidth`. The rest of the text is one line once the scan reaches its end. Words that do not
// fit on a line of their own stand alone on their line, so the paragraph always ends.
QStringList wrapParagraph(QString text, double maxWidth, const std::function<double(const QString &)> &width);

} // namespace tp
