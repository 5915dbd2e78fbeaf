// Checks that many behaviour tests of the translated routines share, kept in one place so that
// they all judge a run the same way: the cost it adds, the registers it leaves alone, the
// condition codes it reads or leaves, and the calls it makes to stood-in services.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "core/cpu_state.h"
#include "core/entry_lookup.h"
#include "core/verify.h"
#include "game_machine.h"

// The cycle and instruction counters before a run, so a test can check what the run added.
struct Counters {
    int64_t cycles;
    uint64_t instructions;
};
inline Counters counters() { return {cpu.cycles, cpu.instr_count}; }

inline void expect_added(const Counters& before, int64_t cycles, uint64_t instructions) {
    EXPECT_EQ(cpu.cycles - before.cycles, cycles);
    EXPECT_EQ(cpu.instr_count - before.instructions, instructions);
}

// A copy of every register (D0-D7, A0-A7, the other stack pointer, the PC) before a run.
inline std::vector<uint32_t> registers() { return std::vector<uint32_t>(cpu.m68k_regs, cpu.m68k_regs + 18); }

// D0-D7 and A0-A6 (register numbers 0-14) are as in `before`, apart from those listed in
// `changed`. A7 is not checked here.
inline void expect_registers_kept(const std::vector<uint32_t>& before, const std::vector<int>& changed) {
    for (int r = 0; r < 15; ++r) {
        bool listed = false;
        for (int c : changed) listed = listed || c == r;
        if (!listed) {
            EXPECT_EQ(cpu.m68k_regs[r], before[r]) << "register " << r;
        }
    }
}

// Every register but the PC (D0-D7 = 0-7, A0-A7 = 8-15, the other stack pointer) is as in
// `before`, apart from those listed in `changed`.
inline void expect_registers_and_stacks_kept(const std::vector<uint32_t>& before,
                                             const std::vector<int>& changed) {
    for (int r = 0; r < 18; ++r) {
        if (r == REG_PC) continue;
        bool listed = false;
        for (int c : changed) listed = listed || c == r;
        if (!listed) {
            EXPECT_EQ(cpu.m68k_regs[r], before[r]) << "register " << r;
        }
    }
}

// Condition codes as the low five bits of the status register: X N Z V C.
inline void set_ccr(GameMachine& m, uint8_t ccr) {
    m.flag(FLAG_X) = ccr >> 4 & 1;
    m.flag(FLAG_N) = ccr >> 3 & 1;
    m.flag(FLAG_Z) = ccr >> 2 & 1;
    m.flag(FLAG_V) = ccr >> 1 & 1;
    m.flag(FLAG_C) = ccr & 1;
}

inline uint8_t ccr() { return static_cast<uint8_t>(compose_sr(cpu.m68k_flags) & 0x1F); }

// One call of a stood-in service: where it went and where it was to return to. Tests compare
// whole lists of these, so a failure prints every call.
struct RecordedCall {
    uint32_t target;
    uint32_t return_address;
    bool operator==(const RecordedCall&) const = default;
};

inline void PrintTo(const RecordedCall& c, std::ostream* os) {
    *os << std::hex << "{$" << c.target << " ret $" << c.return_address << "}";
}

// Runs the routine of `entry` once as --verify does, replaying it in the interpreter with its
// recorded accesses, and expects no difference.
inline void expect_verified_block(GameMachine& m, uint32_t entry) {
    NativeRoutine routine = lookup_entry(entry);
    ASSERT_NE(routine, nullptr) << "no routine in the entry table";
    m.pc() = entry;
    verify_reset_counters();
    run_verified_block(routine, entry);
    EXPECT_EQ(verify_state.verify_blocks, 1u);
    EXPECT_EQ(verify_state.verify_mismatches, 0u);
}
