// Which registers and flags each entry of a routine loads and each exit stores back.
//
// A routine keeps the 68000 registers and flags in locals. Loading every one it uses at every
// entry and storing every one it writes at every exit costs the most where it buys the least:
// on the short paths from the entries at return points, which touch a register or two. So each
// instruction stores back what some path into it may have written, and each entry loads what
// the paths from it read or write, or store back at an exit. Values an entry does not load are
// never read on its paths, nor stored back unchanged.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace tools {

// Bits 0-7 D0-D7, 8-15 A0-A7; the condition flags as two pieces: X, which few instructions
// change, and N Z V C, which most set together.
constexpr uint32_t STATE_X = 1u << 16;
constexpr uint32_t STATE_NZVC = 1u << 17;
constexpr uint32_t STATE_FLAGS = STATE_X | STATE_NZVC;

struct InstructionEffects {
    uint32_t touched = 0;  // read or written
    uint32_t written = 0;
    bool exits = false;                 // leaves the routine somewhere
    std::vector<uint32_t> successors;   // instructions of the routine it continues at
};

struct StatePlan {
    std::map<uint32_t, uint32_t> loads;   // by entry
    std::map<uint32_t, uint32_t> stores;  // by instruction that exits
};

StatePlan plan_state(const std::map<uint32_t, InstructionEffects>& instructions, const std::set<uint32_t>& entries);

}  // namespace tools
