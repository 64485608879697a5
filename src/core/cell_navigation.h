// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Moving between the cells of the classification with the keyboard.

#include <optional>

namespace tp {

// The cell that `key` (a Qt::Key) leads to from the cell of element z: the arrows lead to its
// neighbours in the classification as the card's arrows do (Left and Right to the elements before
// and after it in its period, Up and Down to those above and below it), Home and End to the first
// and last cell of its row on the window. A key with nowhere to go gives z itself; a key that does
// not move between cells gives nothing.
std::optional<int> cellReachedByKey(int z, int key);

} // namespace tp
