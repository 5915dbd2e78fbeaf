// Checks the reconstruction against its assertions: the address labels of the placed sources
// and every "|@" assertion, evaluated on the images with the interpreter core's decoder and
// cycle table (and the cycle overrides of the routine lists).
#pragma once

#include <map>
#include <vector>

#include "assertions.h"
#include "common/rom_image.h"

namespace tools {

// Cycle counts that routine lists fix for single instructions, by address.
using OverrideMap = std::map<uint32_t, int>;

// Labels named at_XXXXXX must sit at $XXXXXX. Prints every label that does not.
bool check_labels(const RomImages& images);

// Prints every assertion that does not hold and returns how many held.
int check_assertions(const RomImages& images, const OverrideMap& overrides,
                     const std::vector<Assertion>& assertions, bool& all_hold);

}  // namespace tools
