#pragma once
// The records of the catalogue, in order of Z; the shell letters are left for the catalogue to
// derive from the classification.

#include "catalogue.h"

#include <array>

namespace tp {

std::array<Element, catalogue::kLastZ> elementRecords();

} // namespace tp
