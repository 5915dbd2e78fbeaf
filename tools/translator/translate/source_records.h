// What each generated routine was translated from: the bytes of every instruction on the paths
// from its entries, less the bytes the sources mark as chosen, as ranges of addresses with
// their values. Start-up compares them with the user's ROM set (src/core/source_check.h).
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "common/rom_image.h"
#include "routine_code.h"

namespace tools {

struct SourceByteRange {
    uint32_t address;
    std::vector<uint8_t> bytes;
};

// The ranges of one routine, ascending and merged where they touch.
std::vector<SourceByteRange> routine_source_ranges(const RomImages& images, const RoutineCode& code,
                                                   const std::set<uint32_t>& chosen);

// The C++ file of the records of every generated routine (hand-written ones have none).
bool write_source_records(const RomImages& images, const std::vector<RoutineCode>& codes,
                          const std::set<uint32_t>& chosen, const std::string& path);

}  // namespace tools
