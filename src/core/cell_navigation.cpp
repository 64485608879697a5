// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cell_navigation.h"

#include "catalogue.h"
#include "classification.h"
#include "table_layout.h"

#include <Qt>

namespace tp {

namespace {

// The leftmost (or rightmost) cell standing level with the cell of z.
int endOfRow(int z, bool last)
{
    const QPoint here = cellPosition(z);
    int found = z;
    for (int other = catalogue::kFirstZ; other <= catalogue::kLastZ; ++other) {
        const QPoint there = cellPosition(other);
        if (there.y() != here.y())
            continue;
        const QPoint best = cellPosition(found);
        if (last ? there.x() > best.x() : there.x() < best.x())
            found = other;
    }
    return found;
}

int neighbourOrSelf(int z, classification::Neighbour which)
{
    const int target = classification::neighbour(z, which);
    return target != 0 ? target : z;
}

} // namespace

std::optional<int> cellReachedByKey(int z, int key)
{
    using classification::Neighbour;
    switch (key) {
    case Qt::Key_Left: return neighbourOrSelf(z, Neighbour::Before);
    case Qt::Key_Right: return neighbourOrSelf(z, Neighbour::After);
    case Qt::Key_Up: return neighbourOrSelf(z, Neighbour::Above);
    case Qt::Key_Down: return neighbourOrSelf(z, Neighbour::Below);
    case Qt::Key_Home: return endOfRow(z, false);
    case Qt::Key_End: return endOfRow(z, true);
    default: return std::nullopt;
    }
}

} // namespace tp
