// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Rounding and number formatting as the program shows numbers.

#include <QLocale>
#include <QString>
#include <QStringView>

namespace tp {

// The nearest integer, a half going to the even neighbour (104.5 → 104, 187.5 → 188).
int nearest(double v);

// Number pictures, with the decimal separator of `locale`:
//   "##0.0#"           at least one digit before the separator, one or two after (35.5 → "35,5")
//   "0.00"             exactly two decimals (0.3 → "0,30")
//   "0.000###"         three to six decimals (0.032 → "0,032")
//   "### ### ### ###"  a whole number with its thousands separated by a blank (1535 → "1 535")
QString formatPicture(double v, QStringView picture, const QLocale &locale = QLocale());

// The general format of a single-precision value: its shortest decimal text ("55,8", "1").
QString formatGeneral(float v, const QLocale &locale = QLocale());
// The same for a double-precision value ("99,27").
QString formatGeneral(double v, const QLocale &locale = QLocale());
// A whole number ("238"); also keeps a call with an int from being ambiguous.
QString formatGeneral(int v, const QLocale &locale = QLocale());

// A number as Print puts it on a surface: a blank for the sign (or the minus sign), the
// general format, and a blank after it (" 238 ", "-3 ").
// A float is shown by its own shortest text (99.27f gives " 99,27 ", not its double expansion).
QString printedNumber(double v, const QLocale &locale = QLocale());
QString printedNumber(float v, const QLocale &locale = QLocale());
QString printedNumber(int v, const QLocale &locale = QLocale());

// A whole number converted to text with the place of its sign: " 6", "-6".
QString withSignPlace(int v);

// Reads a decimal number written with a full stop, whatever the locale ("10.10" → 10.1).
double readDecimal(QStringView text);

// The shortest decimal text, with a full stop, that reads back to the same 32-bit value.
QString shortestFloatText(float v);

} // namespace tp
