// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a screen reader says of an element's cell: the data of the sample cell and what the
// current colouring mode shows of the element, in French.

#include "colouring_modes.h"

#include <QString>

namespace tp {

// "numéro atomique 26, masse molaire 55,8 g/mol, solide" for iron in the physical-state mode;
// the mode's part is left out where the cell shows nothing of it.
QString cellDescription(const Element &element, ColouringMode mode);

} // namespace tp
