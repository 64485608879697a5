// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The catalogue of the 103 elements from hydrogen to lawrencium, compiled into the program and
// never changed: one record per element, read by its atomic number.

#include "element.h"

namespace tp {

namespace catalogue {

inline constexpr int kFirstZ = 1;
inline constexpr int kLastZ = 103;

// The element of atomic number z. Past lawrencium, up to z = 110, an empty record of a solid
// with no family; any other z gives an empty record.
const Element &element(int z);

} // namespace catalogue

} // namespace tp
