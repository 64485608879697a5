// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "element.h"

#include "numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tp {

namespace {

// Mass numbers are kept in 16 bits; a malformed text must neither wrap around nor overflow.
std::int16_t toMassNumber(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double lowest = std::numeric_limits<std::int16_t>::min();
    constexpr double highest = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(nearest(std::clamp(value, lowest, highest)));
}

} // namespace

QList<IsotopePair> isotopePairs(QStringView composition)
{
    QList<IsotopePair> pairs;
    if (composition == kNoNaturalIsotope)
        return pairs;

    const QChar star(u'*');
    qsizetype start = 0;
    while (start < composition.size()) {
        const qsizetype massEnd = composition.indexOf(star, start);
        if (massEnd < 0)
            break;
        const qsizetype abundanceEnd = composition.indexOf(star, massEnd + 1);
        if (abundanceEnd < 0)
            break;
        const QStringView mass = composition.sliced(start, massEnd - start);
        const QStringView abundance = composition.sliced(massEnd + 1, abundanceEnd - massEnd - 1);
        pairs.append({toMassNumber(readDecimal(mass)), readDecimal(abundance)});
        start = abundanceEnd + 1;
    }
    return pairs;
}

QList<Shell> shells(QStringView letters, QStringView structure)
{
    QList<Shell> result;
    result.reserve(letters.size());
    const QChar blank(u' ');
    qsizetype start = 0;
    for (const QChar letter : letters) {
        while (start < structure.size() && structure[start] == blank)
            ++start;
        qsizetype end = start;
        while (end < structure.size() && structure[end] != blank)
            ++end;
        result.append({letter, structure.sliced(start, end - start).toInt()});
        start = end;
    }
    return result;
}

bool isRadioactive(int z)
{
    return z == 43 || z == 61 || z > 83;
}

int formulaAtomCount(int z)
{
    switch (z) {
    case 1:
    case 7:
    case 8:
    case 9:
    case 17:
    case 35:
    case 53: return 2;
    case 15: return 4;
    case 16: return 8;
    default: return 1;
    }
}

bool sublimes(int z)
{
    return z == 6 || z == 33;
}

} // namespace tp
