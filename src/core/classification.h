// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The long-form periodic classification: where each element stands, and its neighbours.

namespace tp {

namespace classification {

inline constexpr int kPeriods = 7;
inline constexpr int kGroups = 18;

// The lanthanides and the actinides, which stand in two rows of their own below the main grid.
inline constexpr int kFirstLanthanide = 58, kLastLanthanide = 71;
inline constexpr int kFirstActinide = 90, kLastActinide = 103;

// Period of element z (1 to 103): 1 for hydrogen and helium … 7 from francium on.
int period(int z);

// Where element z stands: its group and period in the main grid, or, for the lanthanides 58–71
// and the actinides 90–103, which stand in two rows of their own below it, group 0 and the
// period they belong to (6 or 7).
struct Place {
    int group;
    int period;
};
Place place(int z);

bool isLanthanide(int z);
bool isActinide(int z);

// The element of the main grid at that group and period, or 0 for an empty place.
int elementAt(int group, int period);

// The neighbours of an element: above and below in its column (the actinides stand below the
// lanthanides); before and after in the order of Z inside its period, which runs through the
// lanthanides and actinides.
enum class Neighbour { Above, Below, Before, After };

// Z of the neighbour of element z, or 0 when there is none.
int neighbour(int z, Neighbour which);

} // namespace classification

} // namespace tp
