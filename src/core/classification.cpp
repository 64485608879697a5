// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classification.h"

#include "catalogue.h"

#include <algorithm>
#include <array>

namespace tp {

namespace classification {

namespace {

// First element of each period, and one past the last element.
constexpr std::array kPeriodStart{1, 3, 11, 19, 37, 55, 87, catalogue::kLastZ + 1};

// An actinide stands below the lanthanide of the same column.
constexpr int kActinideBelowLanthanide = kFirstActinide - kFirstLanthanide;

bool inCatalogue(int z)
{
    return z >= catalogue::kFirstZ && z <= catalogue::kLastZ;
}

// Group of the k-th element (k from 0) of a period, the lanthanides and actinides left out.
int groupInPeriod(int period, int k)
{
    switch (period) {
    case 1: return k == 0 ? 1 : 18;
    case 2:
    case 3: return k < 2 ? k + 1 : k + 11; // two s-block elements, then groups 13 to 18
    case 6:
    case 7: return k < 3 ? k + 1 : k - 13; // after the lanthanides, hafnium (k = 17) in group 4
    default: return k + 1;
    }
}

// The main grid, filled once from the places of the elements.
using Grid = std::array<std::array<int, kGroups + 1>, kPeriods + 1>;

const Grid &grid()
{
    static const Grid filled = [] {
        Grid g{};
        for (int z = catalogue::kFirstZ; z <= catalogue::kLastZ; ++z) {
            const Place p = place(z);
            if (p.group != 0)
                g[p.period][p.group] = z;
        }
        return g;
    }();
    return filled;
}

int above(int z)
{
    if (isLanthanide(z))
        return 0;
    if (isActinide(z))
        return z - kActinideBelowLanthanide;
    const Place p = place(z);
    return elementAt(p.group, p.period - 1);
}

int below(int z)
{
    if (isLanthanide(z))
        return z + kActinideBelowLanthanide;
    if (isActinide(z))
        return 0;
    const Place p = place(z);
    return elementAt(p.group, p.period + 1);
}

} // namespace

int period(int z)
{
    int p = 1;
    while (p < kPeriods && z >= kPeriodStart[p])
        ++p;
    return p;
}

bool isLanthanide(int z)
{
    return z >= kFirstLanthanide && z <= kLastLanthanide;
}

bool isActinide(int z)
{
    return z >= kFirstActinide && z <= kLastActinide;
}

Place place(int z)
{
    const int p = period(z);
    if (isLanthanide(z) || isActinide(z))
        return {0, p};
    const int k = z - kPeriodStart[p - 1];
    return {groupInPeriod(p, k), p};
}

int elementAt(int group, int period)
{
    if (group < 1 || group > kGroups || period < 1 || period > kPeriods)
        return 0;
    return grid()[period][group];
}

int neighbour(int z, Neighbour which)
{
    if (!inCatalogue(z))
        return 0;
    const int p = period(z);
    switch (which) {
    case Neighbour::Above: return above(z);
    case Neighbour::Below: return below(z);
    case Neighbour::Before: return z == kPeriodStart[p - 1] ? 0 : z - 1;
    case Neighbour::After: return z == kPeriodStart[p] - 1 ? 0 : z + 1;
    }
    return 0;
}

} // namespace classification

} // namespace tp
