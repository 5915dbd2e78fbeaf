// What each generated routine was translated from: the bytes of every instruction on the paths
// from its entries, less the chosen bytes whose value the processor never uses, as ranges with
// their values and the entries whose paths run over them. Start-up compares them with the
// user's ROM set and leaves the entries over differing bytes to the interpreter
// (src/core/source_check.h).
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
    std::vector<uint32_t> entries;  // ascending
};

// The ranges of one routine, ascending; neighbouring bytes share a range when the same entries
// reach them.
std::vector<SourceByteRange> routine_source_ranges(const RomImages& images, const RoutineCode& code,
                                                   const std::set<uint32_t>& ignored);

// The C++ file of the records of every routine translated from bytes (hand-written routines and
// those on the ROM's words have none). Detached records name no routine functions: a program
// without the routines (the judge of a user's ROM set before a build from it) can link them.
bool write_source_records(const RomImages& images, const std::vector<RoutineCode>& codes,
                          const std::set<uint32_t>& ignored, const std::string& path, bool detached = false);

}  // namespace tools
