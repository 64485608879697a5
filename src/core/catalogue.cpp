// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue.h"

#include "classification.h"
#include "element_records.h"

namespace tp {

namespace catalogue {

namespace {

constexpr int kLastSlot = 110;

// An element has one shell per period: K for the first, KLMNOPQ for the seventh.
QString shellLettersOf(int z)
{
    return QStringLiteral("KLMNOPQ").left(classification::period(z));
}

const std::array<Element, kLastZ> &elements()
{
    static const std::array<Element, kLastZ> all = [] {
        std::array<Element, kLastZ> records = elementRecords();
        for (Element &e : records)
            e.shellLetters = shellLettersOf(e.z);
        return records;
    }();
    return all;
}

} // namespace

const Element &element(int z)
{
    static const Element nothing;
    static const Element beyondLawrencium{.state = QStringLiteral("solide")};
    if (z >= kFirstZ && z <= kLastZ)
        return elements()[z - kFirstZ];
    return z > kLastZ && z <= kLastSlot ? beyondLawrencium : nothing;
}

} // namespace catalogue

} // namespace tp
