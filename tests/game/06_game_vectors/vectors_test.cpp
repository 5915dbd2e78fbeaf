// Entries at the exception vector words, the lone return from exception and the data stretches
// of the low program ROM: each runs what its words decode to, up to the first transfer of
// control, and leaves the registers, flags, memory and counters the 68000 would.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <tuple>
#include <vector>

#include "access_recorder.h"
#include "core/entry_lookup.h"
#include "core/interp_bridge.h"
#include "core/m68k/m68k.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/bus.h"
#include "native_matches_interpreter.h"

namespace {

constexpr uint32_t STACK = 0x10F000;        // A7 as GameMachine leaves it
constexpr uint32_t USER_STACK = 0x10E800;   // the inactive stack pointer in user-state cases
constexpr uint32_t ILLEGAL_HANDLER = 0x0F0000;
constexpr uint32_t PRIVILEGE_HANDLER = 0x0F0100;
constexpr uint32_t LINE_F_HANDLER = 0x0F0200;
constexpr uint32_t WORK_BYTE = 0x10A000;    // the byte the read-modify-write fragments change

// The vectors the entries reach, in test-only words of the program ROM's vector table.
void patch_vectors(GameMachine& m) {
    m.patch_rom(4 * 4, {ILLEGAL_HANDLER >> 16, ILLEGAL_HANDLER & 0xFFFF});
    m.patch_rom(8 * 4, {PRIVILEGE_HANDLER >> 16, PRIVILEGE_HANDLER & 0xFFFF});
    m.patch_rom(11 * 4, {LINE_F_HANDLER >> 16, LINE_F_HANDLER & 0xFFFF});
}

uint16_t ccr() { return compose_sr(cpu.m68k_flags) & 0x1F; }

// Distinct values in every register, so that a register that changes shows.
void fill_registers(GameMachine& m) {
    for (int i = 0; i < 8; ++i) m.d(i) = 0x01020304u * static_cast<uint32_t>(i + 1);
    for (int i = 0; i < 7; ++i) m.a(i) = 0x00100000u + 0x0110u * static_cast<uint32_t>(i + 1);
    cpu.m68k_regs[REG_OTHER_SP] = USER_STACK;
}

// ---- The vector words ---------------------------------------------------------------------

TEST(VectorWordDecodes, EnterTheirExceptionsWithTheStatedFlagsFramesAndCosts) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint32_t d0;
        uint16_t sr;          // at entry
        uint16_t stacked_sr;  // the status word in the frame: the flags the entry left
        uint32_t stacked_pc;
        uint32_t handler;
        int64_t cycles;  // exception entry included
        uint64_t instructions;
    };
    const Case cases[] = {
        {"$000000, bit 7 set, X kept", 0x000000, 0x12345680, 0x2711, 0x2718, 0x000004, ILLEGAL_HANDLER, 42, 2},
        {"$000000, low byte 0, V C cleared", 0x000000, 0xFFFFFF00, 0x270B, 0x2704, 0x000004, ILLEGAL_HANDLER, 42, 2},
        {"$000000, positive byte", 0x000000, 0x8000007F, 0x271F, 0x2710, 0x000004, ILLEGAL_HANDLER, 42, 2},
        {"$000000 from user state", 0x000000, 0x00000000, 0x0009, 0x0004, 0x000004, ILLEGAL_HANDLER, 42, 2},
        {"$000002, flags as found", 0x000002, 0x00000080, 0x2715, 0x2715, 0x000002, LINE_F_HANDLER, 34, 1},
        {"$000002 from user state", 0x000002, 0x00000000, 0x001A, 0x001A, 0x000002, LINE_F_HANDLER, 34, 1},
        {"$00000C, flags as found", 0x00000C, 0x00000000, 0x270A, 0x270A, 0x00000C, ILLEGAL_HANDLER, 34, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        patch_vectors(m);
        fill_registers(m);
        m.d(0) = c.d0;
        set_sr(c.sr);
        const uint32_t supervisor_stack = (c.sr & 0x2000) ? m.a(7) : cpu.m68k_regs[REG_OTHER_SP];
        const uint32_t user_stack = (c.sr & 0x2000) ? cpu.m68k_regs[REG_OTHER_SP] : m.a(7);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();

        access_log_begin();
        m.run_block(c.entry);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);

        expect_registers_kept(before, {});
        EXPECT_EQ(m.pc(), c.handler);
        EXPECT_EQ(m.a(7), supervisor_stack - 6);
        EXPECT_EQ(cpu.m68k_regs[REG_OTHER_SP], user_stack);
        EXPECT_EQ(cpu.m68k_flags[FLAG_S], 1);
        EXPECT_EQ(cpu.m68k_flags[FLAG_MASK], (c.sr >> 8) & 7) << "the mask is kept";
        EXPECT_EQ(ccr(), c.stacked_sr & 0x1F);
        expect_added(start, c.cycles, c.instructions);

        // The frame: the return PC high word then low word, the status word, then the vector.
        const uint32_t vector = c.handler == LINE_F_HANDLER ? 11 * 4 : 4 * 4;
        expect_log(log, count, {
            {1, 2, (supervisor_stack - 4) & 0xFFFFFF, c.stacked_pc >> 16},
            {1, 2, (supervisor_stack - 2) & 0xFFFFFF, c.stacked_pc & 0xFFFF},
            {1, 2, (supervisor_stack - 6) & 0xFFFFFF, c.stacked_sr},
            {0, 2, vector, c.handler >> 16},
            {0, 2, vector + 2, c.handler & 0xFFFF},
        });
    }
}

// The vector words' values are not known, only what they decode to. The hand-written routines
// must leave what the interpreter leaves for every set of words that fits that description.
TEST(VectorWordDecodes, MatchTheInterpreterOnEveryFittingEncoding) {
    struct Encoding {
        const char* what;
        uint32_t entry;
        std::initializer_list<uint16_t> words;  // placed from $000000
        int instructions;
    };
    const Encoding encodings[] = {
        {"ORI.B #0,D0; unassigned", 0x000000, {0x0000, 0xF000, 0x00C0}, 2},
        {"EORI.B #0,D0; unassigned", 0x000000, {0x0A00, 0xF300, 0x4E7B}, 2},
        {"CMPI.B #0,D0; unassigned", 0x000000, {0x0C00, 0xF400, 0x00C0}, 2},
        {"ANDI.B #$FF,D0; unassigned", 0x000000, {0x0200, 0xF0FF, 0x00C0}, 2},
        {"line F $F000", 0x000002, {0x0000, 0xF000}, 1},
        {"line F $F518", 0x000002, {0x0000, 0xF518}, 1},
        {"line F $FE00", 0x000002, {0x0000, 0xFE00}, 1},
        {"unassigned $00C0", 0x00000C, {0, 0, 0, 0, 0, 0, 0x00C0}, 1},
        {"unassigned $4E7B", 0x00000C, {0, 0, 0, 0, 0, 0, 0x4E7B}, 1},
    };
    const uint32_t d0_values[] = {0x12345680, 0xFFFFFF00, 0x0000007F};
    const uint16_t status_words[] = {0x2711, 0x270E, 0x001F};
    for (const Encoding& e : encodings) {
        for (uint32_t d0 : d0_values) {
            for (uint16_t sr : status_words) {
                SCOPED_TRACE(testing::Message() << e.what << std::hex << ", D0 $" << d0 << ", SR $" << sr);
                auto prepare = [&](GameMachine& m) {
                    patch_vectors(m);
                    fill_registers(m);
                    m.d(0) = d0;
                    set_sr(sr);
                    m.pc() = e.entry;
                };
                EXPECT_EQ(expect_native_matches_stepping(prepare, e.entry, 0x000000, e.words, e.instructions),
                          static_cast<uint64_t>(e.instructions));
            }
        }
    }
}

// A block's accesses with the counters each saw, and what the block left.
struct TimedRun {
    std::vector<AccessLogEntry> accesses;
    std::vector<uint32_t> registers;
    uint16_t sr;
    Counters added;
};

// Runs entry over words placed from $000000 in both ROMs (the handlers' vectors in both too),
// with the system's vectors shown or the cartridge's.
TimedRun run_timed(uint32_t entry, const std::vector<uint16_t>& words, uint16_t sr, bool system_vectors) {
    GameMachine m;
    patch_vectors(m);
    m.patch_rom(0x000000, words);
    m.patch_rom(0xC00000, words);
    for (uint32_t vector : {4u, 8u, 11u})
        m.patch_rom(0xC00000 + 4 * vector, {m.read16(4 * vector), m.read16(4 * vector + 2)});
    select_vectors(system_vectors ? 1 : 0);
    fill_registers(m);
    set_sr(sr);
    cpu.cycles = 100000;
    cpu.instr_count = 5000;
    const Counters start = counters();
    access_log_begin();
    m.run_block(entry);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);
    return TimedRun{std::vector<AccessLogEntry>(log, log + count), registers(), compose_sr(cpu.m68k_flags),
                    Counters{cpu.cycles - start.cycles, cpu.instr_count - start.instructions}};
}

// While the system's vectors are shown (from reset until the game selects its own), the routines
// run the words shown on the ROM's words. Where those are words the routine stands for, both ways
// make the same accesses, in the same order, seeing the same counters: an exception's frame sees
// its whole cost charged, as in translated code. Words of other kinds see that too.
TEST(VectorWordDecodes, RunTheSystemsWordsTimedAsTheWrittenCode) {
    struct Case {
        const char* what;
        uint32_t entry;
        std::vector<uint16_t> words;  // from $000000
        bool stood_for;               // words the written code stands for
        uint64_t instructions;
        int64_t cycles;
    };
    const Case cases[] = {
        {"ORI.B #0,D0; unassigned", 0x000000, {0x0000, 0xF300, 0x00C0}, true, 2, 42},
        {"line F of no table time", 0x000002, {0x0000, 0xF300}, true, 1, 34},
        {"unassigned", 0x00000C, {0, 0, 0, 0, 0, 0, 0x00C1}, true, 1, 34},
        {"line F with table time", 0x000002, {0x0000, 0xFFFF}, false, 1, 38},
        {"TRAP #0", 0x00000C, {0, 0, 0, 0, 0, 0, 0x4E40}, false, 1, 38},
        {"ORI.B #0,(A0); unassigned", 0x000000, {0x0010, 0xF300, 0x00C1}, false, 2, 50},
    };
    for (const Case& c : cases) {
        for (uint16_t sr : {uint16_t{0x2715}, uint16_t{0x000A}}) {
            SCOPED_TRACE(testing::Message() << c.what << std::hex << ", SR $" << sr);
            const TimedRun shown = run_timed(c.entry, c.words, sr, true);
            EXPECT_EQ(shown.added.instructions, c.instructions);
            EXPECT_EQ(shown.added.cycles, c.cycles);
            // The exception is the block's last instruction: its frame and vector see everything.
            ASSERT_GE(shown.accesses.size(), 5u);
            for (size_t i = shown.accesses.size() - 5; i < shown.accesses.size(); ++i) {
                SCOPED_TRACE(i);
                EXPECT_EQ(shown.accesses[i].cycles, 100000 + c.cycles);
                EXPECT_EQ(shown.accesses[i].instructions, 5000 + c.instructions);
            }
            if (!c.stood_for) continue;
            const TimedRun written = run_timed(c.entry, c.words, sr, false);
            EXPECT_EQ(shown.registers, written.registers);
            EXPECT_EQ(shown.sr, written.sr);
            EXPECT_EQ(shown.added.cycles, written.added.cycles);
            EXPECT_EQ(shown.added.instructions, written.added.instructions);
            ASSERT_EQ(shown.accesses.size(), written.accesses.size());
            auto fields = [](const AccessLogEntry& e) {
                return std::tuple(int{e.is_write}, int{e.size}, e.addr, e.value, e.cycles, e.instructions);
            };
            for (size_t i = 0; i < shown.accesses.size(); ++i)
                EXPECT_EQ(fields(shown.accesses[i]), fields(written.accesses[i])) << "access " << i;
        }
    }
}

TEST(VectorWordDecodesDeathTest, StopTheRunWhenEnteredAtAnotherAddress) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        uint32_t entry;
        uint32_t wrong_pc;
    } cases[] = {{0x000000, 0x000004}, {0x000002, 0x000000}, {0x00000C, 0x00000E}};
    for (const auto& c : cases) {
        GameMachine m;
        NativeRoutine routine = lookup_entry(c.entry);
        ASSERT_NE(routine, nullptr);
        m.pc() = c.wrong_pc;
        EXPECT_DEATH(routine(), "recompiled routine entered at \\$0000");
    }
}

// ---- Returns from exception ----------------------------------------------------------------

// Entries that end in the RTE at $000186 or $000842: what is on the stack before the frame,
// the status words the frame may carry and what the entry leaves in between.
TEST(GameExceptionReturn, RestoresStatusAndPcFromTheFrame) {
    struct Frame {
        const char* what;
        uint16_t sr;
        uint32_t pc;
    };
    const Frame frames[] = {
        {"supervisor, mask 1", 0x2115, 0x00009C62},
        {"supervisor, all flags", 0x271F, 0x00001234},
        {"user state: the other stack becomes active", 0x000A, 0x00FF0042},
        {"32-bit return address kept", 0x2400, 0xFF00ABCE},
    };
    struct Entry {
        uint32_t entry;
        int64_t cycles;
        uint64_t instructions;
        bool pops_d1_d2;  // the MOVEM.L (A7)+ of $00083E runs first
        bool sets_work_bit;  // the BSET of $00083C runs first
    };
    const Entry entries[] = {
        {0x000186, 20, 1, false, false},
        {0x000842, 20, 1, false, false},
        {0x00083E, 48, 2, true, false},
        {0x00083C, 40, 2, false, true},
    };
    for (const Entry& e : entries) {
        for (const Frame& f : frames) {
            SCOPED_TRACE(testing::Message() << std::hex << "entry $" << e.entry << ": " << f.what);
            GameMachine m;
            fill_registers(m);
            set_sr(0x2704);
            uint32_t frame = STACK - 6;
            if (e.pops_d1_d2) {
                frame -= 8;
                m.write32(frame + 0, 0xD1D1D1D1);
                m.write32(frame + 4, 0xD2D2D2D2);
            }
            m.a(4) = WORK_BYTE - 6;
            m.write8(WORK_BYTE, 0x05);
            m.write16(STACK - 6, f.sr);
            m.write32(STACK - 4, f.pc);
            m.a(7) = frame;
            const std::vector<uint32_t> before = registers();
            const Counters start = counters();

            m.run_block(e.entry);

            if (e.pops_d1_d2) {
                EXPECT_EQ(m.d(1), 0xD1D1D1D1u);
                EXPECT_EQ(m.d(2), 0xD2D2D2D2u);
                expect_registers_kept(before, {1, 2});
            } else {
                expect_registers_kept(before, {});
            }
            EXPECT_EQ(m.read8(WORK_BYTE), e.sets_work_bit ? 0x85 : 0x05);
            EXPECT_EQ(m.pc(), f.pc);
            EXPECT_EQ(compose_sr(cpu.m68k_flags), f.sr);
            if (f.sr & 0x2000) {
                EXPECT_EQ(m.a(7), STACK);
                EXPECT_EQ(cpu.m68k_regs[REG_OTHER_SP], USER_STACK);
            } else {
                EXPECT_EQ(m.a(7), USER_STACK);
                EXPECT_EQ(cpu.m68k_regs[REG_OTHER_SP], STACK) << "six bytes above the frame";
            }
            expect_added(start, e.cycles, e.instructions);
        }
    }
}

// The BSET at $00083C: Z tells whether bit 7 was clear; the other flags stay. The RTE replaces
// them in supervisor state, so they are read from the frame of the privilege violation that the
// RTE raises in user state.
TEST(LowRomFragments, SetBitSevenThenReturnFromException) {
    struct Case {
        uint8_t byte;
        uint8_t after;
        uint16_t sr;  // user state at entry
        uint16_t flags_left;
    };
    const Case cases[] = {
        {0x05, 0x85, 0x0000, 0x0004},  // bit clear: Z set
        {0x85, 0x85, 0x001F, 0x001B},  // bit set: written back unchanged, Z clear, X N V C kept
        {0x7F, 0xFF, 0x001B, 0x001F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "byte $" << int{c.byte});
        GameMachine m;
        patch_vectors(m);
        fill_registers(m);
        m.a(4) = WORK_BYTE - 6;
        m.write8(WORK_BYTE, c.byte);
        set_sr(c.sr);
        const uint32_t user_stack = m.a(7);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();

        access_log_begin();
        m.run_block(0x00083C);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);

        EXPECT_EQ(m.read8(WORK_BYTE), c.after);
        ASSERT_GE(count, 2u);
        EXPECT_EQ(log[0].is_write, 0);
        EXPECT_EQ(log[0].size, 1);
        EXPECT_EQ(log[0].addr, WORK_BYTE);
        EXPECT_EQ(log[1].is_write, 1);
        EXPECT_EQ(log[1].size, 1);
        EXPECT_EQ(log[1].addr, WORK_BYTE);
        EXPECT_EQ(log[1].value, c.after);

        expect_registers_kept(before, {});
        EXPECT_EQ(m.pc(), PRIVILEGE_HANDLER);
        EXPECT_EQ(cpu.m68k_regs[REG_OTHER_SP], user_stack);
        EXPECT_EQ(m.read16(m.a(7)), c.flags_left);
        EXPECT_EQ(m.read32(m.a(7) + 2), 0x000842u) << "the RTE's own address";
        expect_added(start, 20 + 20 + 34, 2);
    }
}

// ---- Returns and the shift before one -------------------------------------------------------

TEST(LowRomFragments, ShiftRightByEightThenReturn) {
    struct Case {
        uint32_t d0;
        uint32_t d0_after;
        uint16_t ccr_after;  // X and C: old bit 7; Z: old bits 8-15 zero
    };
    const Case cases[] = {
        {0x1234ABCD, 0x123400AB, 0x11},
        {0x5678AB4D, 0x567800AB, 0x00},
        {0x9ABC00FF, 0x9ABC0000, 0x15},
        {0x00000042, 0x00000000, 0x04},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "D0 $" << c.d0);
        GameMachine m;
        fill_registers(m);
        m.d(0) = c.d0;
        set_sr(0x270A);  // N and V set, X clear: the shift sets all five
        m.a(7) = STACK - 4;
        m.write32(STACK - 4, 0x00ABCDEF);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();

        m.run_block(0x000766);

        EXPECT_EQ(m.d(0), c.d0_after);
        expect_registers_kept(before, {0});
        EXPECT_EQ(ccr(), c.ccr_after);
        EXPECT_EQ(m.pc(), 0x00ABCDEFu);
        EXPECT_EQ(m.a(7), STACK);
        expect_added(start, 38, 2);
    }
}

TEST(LowRomFragments, LoneReturnsKeepFlagsAndAllAddressBits) {
    for (uint32_t entry : {0x000768u, 0x000818u}) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << entry);
        GameMachine m;
        fill_registers(m);
        set_sr(0x2715);
        m.a(7) = STACK - 4;
        m.write32(STACK - 4, 0xFF012345);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();

        m.run_block(entry);

        expect_registers_kept(before, {});
        EXPECT_EQ(compose_sr(cpu.m68k_flags), 0x2715);
        EXPECT_EQ(m.pc(), 0xFF012345u);
        EXPECT_EQ(m.a(7), STACK);
        expect_added(start, 16, 1);
    }
}

// ---- The stretch at $0007FC-$00080F ----------------------------------------------------------

TEST(LowRomFragments, OrIntoTheByteAtA2ThenCallIntoWorkRam) {
    struct Case {
        uint32_t entry;
        uint8_t byte;
        uint8_t after;
        uint16_t sr;
        uint16_t ccr_after;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {0x0007FC, 0x80, 0xB8, 0x2717, 0x18, 36, 2},  // N from the byte, X kept
        {0x0007FC, 0x07, 0x3F, 0x270F, 0x00, 36, 2},
        {0x000800, 0x80, 0x80, 0x2715, 0x15, 20, 1},  // the JSR alone: nothing else changes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry << " byte $" << int{c.byte});
        GameMachine m;
        fill_registers(m);
        m.a(2) = WORK_BYTE;
        m.write8(WORK_BYTE, c.byte);
        set_sr(c.sr);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();

        access_log_begin();
        m.run_block(c.entry);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);

        std::vector<AccessLogEntry> expected;
        if (c.entry == 0x0007FC) {
            expected.push_back({0, 1, WORK_BYTE, c.byte});
            expected.push_back({1, 1, WORK_BYTE, c.after});
        }
        expected.push_back({1, 2, STACK - 4, 0x0000});
        expected.push_back({1, 2, STACK - 2, 0x0806});
        expect_log(log, count, expected);

        EXPECT_EQ(m.read8(WORK_BYTE), c.after);
        expect_registers_kept(before, {});
        EXPECT_EQ(ccr(), c.ccr_after);
        EXPECT_EQ(m.pc(), 0x100002u);
        EXPECT_EQ(m.a(7), STACK - 4);
        EXPECT_EQ(m.read32(STACK - 4), 0x00000806u);
        expect_added(start, c.cycles, c.instructions);
    }
}

// From $000802 the JSR's operand words are ORI.B #$02,(A0); then BMI.W, whose target is the
// 32-bit sum $000808 + $FFFFADB0, and the JMP to the absolute long $4EB90438 after it. Both are
// stored with all their bits; the dispatcher looks them up without bits 24-31.
TEST(LowRomFragments, OrIntoTheByteAtA0ThenBranchOrJumpOutOfTheRom) {
    constexpr uint32_t BRANCH_TARGET = 0xFFFFB5B8;
    constexpr uint32_t JUMP_TARGET = 0x4EB90438;
    struct Case {
        uint32_t entry;
        uint8_t byte;
        uint8_t after;
        uint16_t sr;
        uint16_t ccr_after;
        uint32_t next_pc;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {0x000802, 0x80, 0x82, 0x2710, 0x18, BRANCH_TARGET, 26, 2},
        {0x000802, 0x7D, 0x7F, 0x271F, 0x10, JUMP_TARGET, 40, 3},
        {0x000802, 0x00, 0x02, 0x2704, 0x00, JUMP_TARGET, 40, 3},
        {0x000806, 0x00, 0x00, 0x2708, 0x08, BRANCH_TARGET, 10, 1},  // N as found
        {0x000806, 0x00, 0x00, 0x2717, 0x17, JUMP_TARGET, 24, 2},
        {0x00080A, 0x00, 0x00, 0x271F, 0x1F, JUMP_TARGET, 12, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry << " byte $" << int{c.byte});
        GameMachine m;
        fill_registers(m);
        m.a(0) = WORK_BYTE;
        m.write8(WORK_BYTE, c.byte);
        set_sr(c.sr);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();

        m.run_block(c.entry);

        EXPECT_EQ(m.read8(WORK_BYTE), c.after);
        expect_registers_kept(before, {});
        EXPECT_EQ(m.a(7), STACK);
        EXPECT_EQ(ccr(), c.ccr_after);
        EXPECT_EQ(m.pc(), c.next_pc);
        expect_added(start, c.cycles, c.instructions);
    }
    EXPECT_EQ(entry_slot(BRANCH_TARGET), -1) << "no translated code can be entered there";
}

}  // namespace
