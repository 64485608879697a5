// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace tp {

namespace {

// The decimal separator of `locale` as one character (a comma in French, a full stop in C).
QString decimalSeparator(const QLocale &locale)
{
    return locale.decimalPoint();
}

// Shortest text of `v` that reads back to the same value, in plain notation (no exponent).
template <typename Real>
std::string shortestPlainText(Real v)
{
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    if (result.ec != std::errc())
        return "0";
    return std::string(buffer, result.ptr);
}

// Replaces the full stop of a number written by to_chars with the locale's separator.
QString withSeparator(const std::string &text, const QLocale &locale)
{
    QString out = QString::fromLatin1(text.data(), qsizetype(text.size()));
    out.replace(QLatin1Char('.'), decimalSeparator(locale));
    return out;
}

// What a picture asks for: digits before the separator, decimals, grouping of thousands.
struct PictureLayout {
    int minIntegerDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool groupThousands = false;
};

PictureLayout readPicture(QStringView picture)
{
    PictureLayout layout;
    const qsizetype point = picture.indexOf(QLatin1Char('.'));
    const QStringView integerPart = point < 0 ? picture : picture.left(point);
    const QStringView decimalPart = point < 0 ? QStringView() : picture.mid(point + 1);
    layout.minIntegerDigits = int(integerPart.count(QLatin1Char('0')));
    layout.groupThousands = integerPart.contains(QLatin1Char(' '));
    layout.minDecimals = int(decimalPart.count(QLatin1Char('0')));
    layout.maxDecimals = layout.minDecimals + int(decimalPart.count(QLatin1Char('#')));
    return layout;
}

// "1234567" → "1 234 567".
QString groupedByThousands(const QString &digits)
{
    QString out;
    out.reserve(digits.size() + digits.size() / 3);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += QLatin1Char(' ');
        out += digits[i];
    }
    return out;
}

// A printed number: a blank in the place of the sign of a non-negative value, and one after it.
QString withSignAndTrailingBlank(const QString &text)
{
    return (text.startsWith(QLatin1Char('-')) ? text : QLatin1Char(' ') + text) + QLatin1Char(' ');
}

} // namespace

int nearest(double v)
{
    // nearbyint follows the current rounding mode, which is to-nearest-even unless someone changed it.
    return static_cast<int>(std::nearbyint(v));
}

QString formatPicture(double v, QStringView picture, const QLocale &locale)
{
    const PictureLayout layout = readPicture(picture);

    // to_chars rounds the exact binary value, so 6.9f (6.900000095…) gives 6.90 and an exact
    // half (2.5, 0.125) goes to the even neighbour.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(v), std::chars_format::fixed,
                                      layout.maxDecimals);
    if (result.ec != std::errc())
        return QString();
    const std::string text(buffer, result.ptr);

    const std::size_t point = text.find('.');
    std::string integerDigits = text.substr(0, point);
    std::string decimals = point == std::string::npos ? std::string() : text.substr(point + 1);
    while (int(decimals.size()) > layout.minDecimals && decimals.back() == '0')
        decimals.pop_back();

    const bool isZero = integerDigits.find_first_not_of('0') == std::string::npos
                        && decimals.find_first_not_of('0') == std::string::npos;

    // Leading zeros are shown only where the picture has a '0' placeholder.
    const std::size_t firstSignificant = integerDigits.find_first_not_of('0');
    integerDigits = firstSignificant == std::string::npos ? std::string() : integerDigits.substr(firstSignificant);
    if (int(integerDigits.size()) < layout.minIntegerDigits)
        integerDigits.insert(0, std::size_t(layout.minIntegerDigits) - integerDigits.size(), '0');
    // A value that rounds to nothing at all still shows its zero rather than an empty text.
    if (integerDigits.empty() && decimals.empty())
        integerDigits.push_back('0');

    QString out = QString::fromLatin1(integerDigits.data(), qsizetype(integerDigits.size()));
    if (layout.groupThousands)
        out = groupedByThousands(out);
    if (!decimals.empty())
        out += decimalSeparator(locale) + QString::fromLatin1(decimals.data(), qsizetype(decimals.size()));
    // No "-0,00": a value that rounds to zero loses its sign.
    if (std::signbit(v) && !isZero)
        out.prepend(QLatin1Char('-'));
    return out;
}

QString formatGeneral(float v, const QLocale &locale)
{
    return withSeparator(shortestPlainText(v), locale);
}

QString formatGeneral(double v, const QLocale &locale)
{
    return withSeparator(shortestPlainText(v), locale);
}

QString formatGeneral(int v, const QLocale &)
{
    return QString::number(v);
}

QString printedNumber(double v, const QLocale &locale)
{
    return withSignAndTrailingBlank(formatGeneral(v, locale));
}

QString printedNumber(float v, const QLocale &locale)
{
    return withSignAndTrailingBlank(formatGeneral(v, locale));
}

QString printedNumber(int v, const QLocale &locale)
{
    return withSignAndTrailingBlank(formatGeneral(v, locale));
}

QString withSignPlace(int v)
{
    return v < 0 ? QString::number(v) : QLatin1Char(' ') + QString::number(v);
}

double readDecimal(QStringView text)
{
    // Like the platform's Val: leading blanks skipped, the longest number at the start read,
    // 0 when there is none.
    const QByteArray latin = text.trimmed().toLatin1();
    const char *begin = latin.constData();
    const char *end = begin + latin.size();
    if (begin != end && *begin == '+')
        ++begin;
    double value = 0.0;
    const auto result = std::from_chars(begin, end, value, std::chars_format::fixed);
    return result.ec == std::errc() ? value : 0.0;
}

QString shortestFloatText(float v)
{
    const std::string text = shortestPlainText(v);
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace tp
