// For routines whose instruction words are not known, only what they decode to (data the code
// runs through, words of an exception's entry): a translated routine must leave what the
// interpreter leaves for every set of words that fits the description.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "core/cpu_state.h"
#include "core/interp_bridge.h"
#include "game_checks.h"
#include "game_machine.h"
#include "core/m68k/m68k.h"

// Runs the translated block at `entry` once on a machine that `prepare` set up, then
// `instructions` instructions of the interpreter on another one, prepared the same way with
// `words` placed at `address`, and expects the same cycles, registers, status register and
// the exception frame on top of the stack (status word, return address). Returns the
// instructions the translated block counted.
inline uint64_t expect_native_matches_stepping(const std::function<void(GameMachine&)>& prepare, uint32_t entry,
                                               uint32_t address, const std::vector<uint16_t>& words,
                                               int instructions = 1) {
    GameMachine native;
    prepare(native);
    const Counters start = counters();
    native.run_block(entry);
    const int64_t native_cycles = cpu.cycles - start.cycles;
    const uint64_t native_instructions = cpu.instr_count - start.instructions;
    const std::vector<uint32_t> native_regs = registers();
    const uint16_t native_sr = compose_sr(cpu.m68k_flags);
    const uint16_t native_frame_sr = native.read16(native.a(7));
    const uint32_t native_frame_pc = native.read32(native.a(7) + 2);

    GameMachine interpreted;
    interpreted.patch_rom(address, words);
    prepare(interpreted);
    interp_load_state();
    int64_t cycles = 0;
    for (int i = 0; i < instructions; ++i) cycles += m68k_execute(1);
    interp_store_state();

    EXPECT_EQ(native_cycles, cycles);
    EXPECT_EQ(native_regs, registers());
    EXPECT_EQ(native_sr, compose_sr(cpu.m68k_flags));
    EXPECT_EQ(native_frame_sr, interpreted.read16(interpreted.a(7)));
    EXPECT_EQ(native_frame_pc, interpreted.read32(interpreted.a(7) + 2));
    return native_instructions;
}
