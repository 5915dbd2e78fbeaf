// The data words of the banked window that are entered as code: each routine runs the selected
// bank's own words from its entry to the first transfer of control out of them. The test image
// gets stand-in words that decode to what is known of each path (its instructions, where it
// leaves), so the exits, pushes, costs and counts can be checked, and a verified replay shows
// that the routine and the interpreter agree.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/entry_lookup.h"
#include "core/exec.h"
#include "core/m68k/m68k.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/bus.h"

namespace {

constexpr uint32_t STACK = 0x10F000;
constexpr uint32_t USER_STACK = 0x10E800;
constexpr uint32_t ILLEGAL_HANDLER = 0x0F0000;
constexpr uint32_t LINE_A_HANDLER = 0x0F0100;
constexpr uint32_t LINE_F_HANDLER = 0x0F0200;
constexpr uint32_t BYTES_A0 = 0x10A000;
constexpr uint32_t WORDS_A1 = 0x10B000;
constexpr uint32_t WORDS_A4 = 0x10C000;

// An unassigned word, which costs no cycles before the exception entry (the ILLEGAL
// instruction itself costs 4), and a line-F word that costs 4, as the words of these paths do.
constexpr uint16_t ILLEGAL = 0x4AFA;
constexpr uint16_t LINE_F = 0xFFFF;

// Image offsets of the window's address in bank 0 and in bank 1.
constexpr uint32_t bank_0(uint32_t window_address) { return window_address - 0x100000; }
constexpr uint32_t bank_1(uint32_t window_address) { return window_address; }

void patch_vectors(GameMachine& m) {
    m.patch_rom(4 * 4, {ILLEGAL_HANDLER >> 16, ILLEGAL_HANDLER & 0xFFFF});
    m.patch_rom(10 * 4, {LINE_A_HANDLER >> 16, LINE_A_HANDLER & 0xFFFF});
    m.patch_rom(11 * 4, {LINE_F_HANDLER >> 16, LINE_F_HANDLER & 0xFFFF});
}

void patch_stand_in_words(GameMachine& m) {
    // $2F3520-$2F3526: three BSR.S and a branch on to the illegal word at $2F358A; $2F3528: BRA
    // to the odd $2F358F; $2F3530: an illegal word.
    m.patch_rom(bank_0(0x2F3520), {0x6109, 0x610C, 0x610D, 0x6062, 0x6065});
    m.patch_rom(bank_0(0x2F3530), {ILLEGAL});
    m.patch_rom(bank_0(0x2F358A), {ILLEGAL});
    // $2AAA32: MOVE.L A0,D6; BSET D0,D1; ORI.B #$F0,(A0); ORI.W #$6769,(A4); BVC.S to the line-F
    // word at $2AAAAA.
    m.patch_rom(bank_0(0x2AAA32), {0x2C08, 0x01C1, 0x0010, 0x00F0, 0x0054, 0x6769, 0x686A});
    m.patch_rom(bank_0(0x2AAAAA), {LINE_F});
    // $2DFF52: SUBQ.B #8,$5159.W, whose second word is SUBQ.W #8,(A1)+ from $2DFF54; then
    // ADDQ.W #1,(A1); SUBQ.B #3,($4D8B,A0); JMP $4FBC.W. $260A56 holds the words from $2DFF54.
    m.patch_rom(bank_0(0x2DFF52), {0x5138, 0x5159, 0x5251, 0x5728, 0x4D8B, 0x4EF8, 0x4FBC});
    m.patch_rom(bank_0(0x260A56), {0x5159, 0x5251, 0x5728, 0x4D8B, 0x4EF8, 0x4FBC});
    // $2E30B0: MOVE D6,SR; $2E30B2 an illegal word that the SR write must not run on into.
    m.patch_rom(bank_0(0x2E30B0), {0x46C6, ILLEGAL});
}

void prepare(GameMachine& m) {
    for (int i = 0; i < 8; ++i) m.d(i) = 0x01020304u * static_cast<uint32_t>(i + 1);
    m.d(0) = 0x00000003;  // the BSET's bit
    m.a(0) = BYTES_A0;
    m.a(1) = WORDS_A1;
    m.a(4) = WORDS_A4;
    m.a(7) = STACK;
    cpu.m68k_regs[REG_OTHER_SP] = USER_STACK;
    m.write8(BYTES_A0, 0x05);
    m.write8(BYTES_A0 + 0x4D8B, 0x10);
    m.write16(WORDS_A1, 0x0100);
    m.write16(WORDS_A1 + 2, 0x0200);
    m.write16(WORDS_A4, 0x8000);
}

struct ExitCase {
    const char* what;
    uint32_t entry;
    uint32_t next_pc;   // the stored PC, or the handler after an exception
    uint32_t pushed;    // the return address a call pushed (0: none)
    uint32_t stacked_pc;  // the PC in the exception frame (0: no exception)
    int64_t cycles;     // exception entry included
    uint64_t instructions;
};

TEST(BankedWindowWords, LeaveWhereTheirWordsLeaveWithTheirCosts) {
    const ExitCase cases[] = {
        {"$2F3520: BSR.S to the odd $2F352B", 0x2F3520, 0x2F352B, 0x2F3522, 0, 18, 1},
        {"$2F3522: BSR.S to $2F3530", 0x2F3522, 0x2F3530, 0x2F3524, 0, 18, 1},
        {"$2F3524: BSR.S to the odd $2F3533", 0x2F3524, 0x2F3533, 0x2F3526, 0, 18, 1},
        {"$2F3526: the branch is followed to the illegal word", 0x2F3526, ILLEGAL_HANDLER, 0, 0x2F358A, 10 + 34, 2},
        {"$2F3528: BRA to the odd $2F358F", 0x2F3528, 0x2F358F, 0, 0, 10, 1},
        {"$2F3530: an illegal word at the entry", 0x2F3530, ILLEGAL_HANDLER, 0, 0x2F3530, 34, 1},
        // 4 + 8 + 16 + 16 + 10, then the line-F word's 4.
        {"$2AAA32: BVC always taken, line F", 0x2AAA32, LINE_F_HANDLER, 0, 0x2AAAAA, 54 + 4 + 34, 6},
        // 16 + 12 + 16 + 10: the JMP leaves the window and is not followed into the game's code.
        {"$2DFF52: JMP $4FBC.W", 0x2DFF52, 0x004FBC, 0, 0, 54, 4},
        {"$2DFF54: the overlapping decode", 0x2DFF54, 0x004FBC, 0, 0, 50, 4},
        {"$2DFF56", 0x2DFF56, 0x004FBC, 0, 0, 38, 3},
        {"$260A56", 0x260A56, 0x004FBC, 0, 0, 50, 4},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        patch_vectors(m);
        patch_stand_in_words(m);
        prepare(m);
        set_sr(0x2702);  // V set: the ORI.W before $2AAA32's BVC clears it
        const Counters start = counters();
        m.run_block(c.entry);
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), c.next_pc);
        if (c.pushed) {
            EXPECT_EQ(m.a(7), STACK - 4);
            EXPECT_EQ(m.read32(STACK - 4), c.pushed);
        } else if (c.stacked_pc) {
            EXPECT_EQ(m.a(7), STACK - 6);
            EXPECT_EQ(m.read32(STACK - 4), c.stacked_pc);
        } else {
            EXPECT_EQ(m.a(7), STACK);
        }
    }
}

TEST(BankedWindowWords, ChangeRegistersAndMemoryAsTheirInstructionsDo) {
    {
        SCOPED_TRACE("$2AAA32");
        GameMachine m;
        patch_vectors(m);
        patch_stand_in_words(m);
        prepare(m);
        m.run_block(0x2AAA32);
        EXPECT_EQ(m.d(6), BYTES_A0);
        EXPECT_EQ(m.d(1), 0x02040608u | 0x08u);
        EXPECT_EQ(m.read8(BYTES_A0), 0xF5);
        EXPECT_EQ(m.read16(WORDS_A4), 0xE769);
        // The frame's status word: N from the ORI.W, V and the carry flag cleared.
        EXPECT_EQ(m.read16(STACK - 6) & 0x0F, 0x08);
    }
    const struct {
        uint32_t entry;
        uint32_t a1_after;
        uint16_t first_word;
        uint16_t second_word;
    } jumps[] = {
        {0x2DFF52, WORDS_A1, 0x0101, 0x0200},      // the write to $5159 in ROM is dropped
        {0x2DFF54, WORDS_A1 + 2, 0x00F8, 0x0201},  // (A1)+ less 8, then the next word plus 1
        {0x2DFF56, WORDS_A1, 0x0101, 0x0200},
        {0x260A56, WORDS_A1 + 2, 0x00F8, 0x0201},
    };
    for (const auto& c : jumps) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        patch_stand_in_words(m);
        prepare(m);
        m.run_block(c.entry);
        EXPECT_EQ(m.a(1), c.a1_after);
        EXPECT_EQ(m.read16(WORDS_A1), c.first_word);
        EXPECT_EQ(m.read16(WORDS_A1 + 2), c.second_word);
        EXPECT_EQ(m.read8(BYTES_A0 + 0x4D8B), 0x0D);
    }
}

// MOVE D6,SR with bit 13 clear drops to user state and exchanges the stack pointers; the run
// ends behind the write, so the illegal word after it is left to the next block.
TEST(BankedWindowWords, EndBehindAnSrWrite) {
    GameMachine m;
    patch_vectors(m);
    patch_stand_in_words(m);
    prepare(m);
    m.d(6) = 0x0000001F;
    const Counters start = counters();
    m.run_block(0x2E30B0);
    expect_added(start, 12, 1);
    EXPECT_EQ(m.pc(), 0x2E30B2u);
    EXPECT_EQ(cpu.m68k_flags[FLAG_S], 0);
    EXPECT_EQ(m.a(7), USER_STACK);
    EXPECT_EQ(cpu.m68k_regs[REG_OTHER_SP], STACK);
}

// A branch back within the window tests the cycle budget after its own cycles: words that loop
// hand back at the branch target, so that the dispatcher can take interrupts and call again.
TEST(BankedWindowWords, StopAtABackwardBranchOnceTheBudgetIsReached) {
    const struct {
        const char* what;
        uint8_t ccr;
        int64_t budget_after;  // the budget, in cycles past the start
        uint32_t next_pc;
        int64_t cycles;
        uint64_t instructions;
    } cases[] = {
        {"N set, budget reached: one pass", 0x08, 0, 0x2F3720, 10, 1},
        {"N set, three passes fill the budget", 0x08, 30, 0x2F3720, 30, 3},
        {"N clear: on to the illegal word", 0x00, 0, ILLEGAL_HANDLER, 8 + 34, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        patch_vectors(m);
        m.patch_rom(bank_0(0x2F3720), {0x6BFE, ILLEGAL});  // BMI.S to itself
        prepare(m);
        set_sr(static_cast<uint16_t>(0x2700 | c.ccr));
        const Counters start = counters();
        m.run_block(0x2F3720, start.cycles + c.budget_after);
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), c.next_pc);
    }
}

// The window shows the selected bank: entries from $220000 on are called whatever the bank and
// run that bank's words; entries below it are left to the interpreter while another bank is
// selected.
TEST(BankedWindowWords, RunTheSelectedBanksWords) {
    GameMachine m;
    patch_vectors(m);
    m.patch_rom(bank_0(0x2C092E), {0x6000, 0x0000});  // BRA.W to the next word
    m.patch_rom(bank_0(0x2C0932), {LINE_F});
    m.patch_rom(bank_1(0x2C092E), {ILLEGAL});
    m.patch_rom(bank_1(0x2033C6), {ILLEGAL});
    prepare(m);
    m.write8(ROM_BANK_SELECT, 1);
    ASSERT_NE(rom2_bank_offset, 0u);

    Counters start = counters();
    m.run_block(0x2C092E);
    expect_added(start, 34, 1);
    EXPECT_EQ(m.pc(), ILLEGAL_HANDLER);
    EXPECT_EQ(m.read32(STACK - 4), 0x2C092Eu);

    m.a(7) = STACK;
    const uint64_t native_before = native_block_count;
    m.pc() = 0x2033C6;
    ASSERT_TRUE(m.run_until(ILLEGAL_HANDLER));
    EXPECT_EQ(native_block_count, native_before) << "the interpreter runs $2033C6 under bank 1";
    EXPECT_EQ(m.read32(STACK - 4), 0x2033C6u);
}

// Under verification each block is replayed in the interpreter with its accesses: the served
// entries record exactly the data accesses the words make, also for a branch that is followed,
// a call, a jump out of the window and a write into ROM.
TEST(BankedWindowWords, ShowNoDifferenceUnderVerification) {
    for (uint32_t entry : {0x2F3520u, 0x2F3526u, 0x2AAA32u, 0x2DFF52u, 0x2DFF54u, 0x2E30B0u}) {
        SCOPED_TRACE(entry);
        GameMachine m;
        patch_vectors(m);
        patch_stand_in_words(m);
        prepare(m);
        expect_verified_block(m, entry);
    }
}

TEST(BankedWindowWordsDeathTest, StopTheRunAtAnOddTargetBesideAnEntry) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        uint32_t entry;
        uint32_t odd_pc;
    } cases[] = {{0x2059AA, 0x2059AB}, {0x22AE52, 0x22AE53}, {0x2F385C, 0x2F385D}};
    for (const auto& c : cases) {
        GameMachine m;
        NativeRoutine routine = lookup_entry(c.entry);
        ASSERT_NE(routine, nullptr);
        m.pc() = c.odd_pc;
        EXPECT_DEATH(routine(), "recompiled routine entered at \\$2");
    }
}

}  // namespace
