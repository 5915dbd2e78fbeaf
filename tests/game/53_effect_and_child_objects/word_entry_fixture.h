// One block run from an entry of the word-entry run and what it leaves: the next PC, the return
// address a call pushed and the flags, for tables of entries that start inside instructions.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "52_move_spawned_effect_objects/effect_fixture.h"
#include "game_checks.h"

namespace word_entries {

using namespace effects;

constexpr uint32_t STACK_TOP = 0x10F000;

// The return address on top of the stack after a block that left through a call.
inline uint32_t pushed(GameMachine& m) { return m.read32(m.a(7)); }

// Runs one block from `entry` with the effect at A4 and a known stack, the cycle budget given.
inline void run_one(Effect& e, uint32_t entry, int64_t budget = INT64_MAX) {
    e.m.a(7) = STACK_TOP;
    e.m.run_block(entry, budget);
}

// The illegal-instruction exception: the PC from vector 4, the return PC stacked above the SR.
inline void expect_illegal_instruction_at(GameMachine& m, uint32_t address) {
    EXPECT_EQ(m.pc(), m.read32(4 * 4));
    EXPECT_EQ(m.read32(m.a(7) + 2), address);
}

}  // namespace word_entries
