// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The records of the catalogue, in order of Z; the shell letters are left for the catalogue to
// derive from the classification.

#include "catalogue.h"

#include <array>

namespace tp {

std::array<Element, catalogue::kLastZ> elementRecords();

} // namespace tp
