// Which instructions make up a routine: everything reached from its entries by following the
// control flow inside its extent, up to the exits of the routine contract.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/rom_image.h"
#include "common/routine_list.h"
#include "core/m68k/decoder.h"

namespace tools {

struct RoutineCode {
    const ListedRoutine* listed = nullptr;
    uint32_t lo = 0;  // the extent actually used: [lo, hi)
    uint32_t hi = 0;
    std::map<uint32_t, M68kInstr> instructions;  // by address; entries inside an instruction
                                                 // add the instructions decoded from there
    std::set<uint32_t> entries;
    std::map<uint32_t, int> cycle_deltas;  // overrides: added to the instruction's table cost
    const RoutineCode* host = nullptr;     // the routine whose code this one runs through
    std::set<uint32_t> own_entries;        // a host's entries before it took its copies' (else empty)
};

// Whether control at address stays inside the routine: an instruction of it within its extent.
bool code_contains(const RoutineCode& code, uint32_t address);

// Entries of every routine, to find where a routine without an extent ends: at the next address
// above its first entry that another routine can be entered at.
using EntryOwners = std::multimap<uint32_t, const ListedRoutine*>;

// The default extent of a routine without one: from its first entry up to the next address
// where another routine can be entered, and no further than the placed bytes.
void default_extent(const RomImages& images, const ListedRoutine& listed, const EntryOwners& owners,
                    uint32_t& lo, uint32_t& hi);

// Where bytes that are not the reconstruction's do not fit the routine list, when the code is
// read from a user's ROM: the routine ends there (its successor becomes an exit that the
// dispatcher runs), or an entry is left to the interpreter.
struct UnfitBytes {
    std::vector<std::pair<uint32_t, std::string>> cuts;       // where a path ends early, and why
    std::vector<std::pair<uint32_t, std::string>> left_out;   // entries that cannot be translated
    std::vector<std::pair<uint32_t, std::string>> overrides_dropped;
    // Branches back to an address that is none of the routine's entries, with that address: a
    // loop whose head a build from the user's bytes makes an entry (or that runs on in the routine
    // whose entry it is).
    std::vector<std::pair<uint32_t, uint32_t>> loops_to_non_entries;
};

// Finds a routine's instructions. Prints every problem (an entry outside the extent or on
// unplaced bytes, a loop whose head is not an entry, an entry at a STOP, an override on an
// address that is no instruction of the routine) and returns false when there was any. With
// `unfit`, the problems that a user's bytes can cause are noted there instead: the routine ends
// in front of them, and entries that have no code are left out of `out.entries`.
bool find_routine_code(const RomImages& images, const ListedRoutine& listed, const EntryOwners& owners,
                       RoutineCode& out, UnfitBytes* unfit = nullptr);

// The fixed address a JMP or JSR goes to, when its operand has one.
bool fixed_target(const M68kInstr& in, uint32_t& target);

// Instructions that the translator leaves to the interpreter: a routine exits in front of them.
bool left_to_interpreter(const M68kInstr& in);

// Where control can go after an instruction without leaving by a call, return or computed jump:
// the next instruction, a branch target, a fixed jump target.
std::vector<uint32_t> successors(const M68kInstr& in);

// The instructions of a routine that the paths from one of its entries run.
std::set<uint32_t> instructions_reached(const RoutineCode& code, uint32_t entry);

}  // namespace tools
