// The data of program ROM 1 that other data jumps into as code. The words come from the ROM; the
// test image gets stand-ins that fit what is known of each member (its branches, calls, loops
// and how it ends), and the tests check the exits, the budget exits of the backward branches,
// the pushed return addresses and the totals.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t STACK = 0x10F000;
constexpr uint32_t A3_DATA = 0x10C000;
constexpr uint32_t A1_DATA = 0x10D000;
constexpr uint32_t A5_DATA = 0x10E000;

struct Patch {
    uint32_t address;
    std::vector<uint16_t> words;
};

// Stand-in words: short branches where the member's branches lead on, the stated instructions
// where they are given, and the stated exits.
const std::vector<Patch> stand_ins = {
    // $0A0390/$0A03FC and $0A03F8: a forward branch, a branch back to $0A03FC, a branch back to
    // $0A0390, a branch out to $0A03E5.
    {0x0A0390, {0x6053}},          // BRA.S $0A03E5
    {0x0A03F8, {0x6004}},          // BRA.S $0A03FE
    {0x0A03FC, {0x6092, 0x60FC}},  // BRA.S $0A0390; BRA.S $0A03FC
    // $0A0370: two branches, the second to an odd address.
    {0x0A0370, {0x6002}},          // BRA.S $0A0374
    {0x0A0374, {0x6069}},          // BRA.S $0A03DF
    // $0C90D0: BMI to itself, falling through onto an unassigned word (no cycles of its own).
    {0x0C90D0, {0x6BFE, 0x4AFA}},
    // $0D06F8: JMP (A0).
    {0x0D06F8, {0x4ED0}},
    // $0DFCDC: JMP $0DFC94.L far back to an unassigned word; its budget is tested as a loop's.
    {0x0DFC94, {0x4AFA}},
    {0x0DFCDC, {0x4EF9, 0x000D, 0xFC94}},
    // $0E36DE: a branch; ADDQ.W #3,(A3); MOVEA.W D1,A2; BSR.W $0E372A (return $0E36F8).
    {0x0E36DE, {0x6010}},
    {0x0E36F0, {0x5653, 0x3441, 0x6100, 0x0034}},
    // $0E372A: MOVE.L (A5),-(A1); ORI.B #2,D4; unassigned word at $0E3730.
    {0x0E372A, {0x2315, 0x0004, 0x0002, 0x4AFA}},
    // $0F444A/$0F444C: BSR.S $0F4467; BRA.S $0F4483.
    {0x0F444A, {0x611B, 0x6035}},
    // $0A1AD2/$0A1B00: BRA back to $0A1AD2, a line-A opcode there.
    {0x0A1AD2, {0xA000}},
    {0x0A1B00, {0x60D0}},
    // $0D1AFE: MOVE.L D1,(A4); MOVE.W $19E8.W,(A6)+; then at once an unassigned word ($0D1B04).
    {0x0D1AFE, {0x2881, 0x3CF8, 0x19E8, 0x4AFA}},
    // $0D1B44: BGT.S $0D1AFE; BLT.S $0D1BBB; NOP; MOVE.L D0,-(A3); BNE.S $0D1BB3; unassigned.
    {0x0D1B44, {0x6EB8, 0x6D73, 0x4E71, 0x2700, 0x6665, 0x4AFA}},
};

void prepare(GameMachine& m) {
    for (const Patch& p : stand_ins) m.patch_rom(p.address, p.words);
    m.a(7) = STACK;
    m.a(1) = A1_DATA;
    m.a(3) = A3_DATA;
    m.a(5) = A5_DATA;
    m.a(0) = 0x001000;
    m.a(4) = 0x10B000;
    m.a(6) = 0x10B100;
    m.d(1) = 0x0000FFF0;
    m.d(4) = 0x00000010;
    m.write16(A3_DATA, 0x1234);
    m.write32(A5_DATA, 0xCAFEF00D);
}

struct ExitCase {
    const char* what;
    uint32_t entry;
    uint8_t ccr;
    int64_t budget;
    uint32_t next_pc;  // 0: an exception, whose return PC is exception_pc
    uint32_t exception_pc;
    uint32_t pushed;   // 0: none
    int64_t cycles;
    uint64_t instructions;
};

TEST(ProgRom1Data, MembersEndAtTheirStatedExits) {
    constexpr int64_t NONE = INT64_MAX;
    const ExitCase cases[] = {
        {"branches lead on to an odd target", 0x0A0370, 0, NONE, 0x0A03DF, 0, 0, 20, 2},
        {"$0A03F8 under budget runs through both loops", 0x0A03F8, 0, NONE, 0x0A03E5, 0, 0, 40, 4},
        {"$0A03F8 with the budget reached stops at $0A03FC", 0x0A03F8, 0, 0, 0x0A03FC, 0, 0, 20, 2},
        {"$0A03FC with the budget reached stops at $0A0390", 0x0A03FC, 0, 0, 0x0A0390, 0, 0, 10, 1},
        {"$0A03FC under budget runs on", 0x0A03FC, 0, NONE, 0x0A03E5, 0, 0, 20, 2},
        {"$0C90D0 with N set loops until the budget", 0x0C90D0, 0x08, 95, 0x0C90D0, 0, 0, 100, 10},
        {"$0C90D0 with N clear falls onto the illegal word", 0x0C90D0, 0, NONE, 0, 0x0C90D2, 0, 8 + 34, 2},
        {"JMP (A0) leaves, also to even ROM", 0x0D06F8, 0, NONE, 0x001000, 0, 0, 8, 1},
        {"JMP to a fixed address goes on", 0x0DFCDC, 0, NONE, 0, 0x0DFC94, 0, 12 + 34, 2},
        {"JMP back with the budget reached leaves", 0x0DFCDC, 0, 0, 0x0DFC94, 0, 0, 12, 1},
        {"$0F444A calls the odd $0F4467", 0x0F444A, 0, NONE, 0x0F4467, 0, 0x0F444C, 18, 1},
        {"$0F444C branches out", 0x0F444C, 0, NONE, 0x0F4483, 0, 0, 10, 1},
        {"$0A1B00 with the budget reached stops at $0A1AD2", 0x0A1B00, 0, 0, 0x0A1AD2, 0, 0, 10, 1},
        {"$0A1AD2 raises the line-A exception", 0x0A1AD2, 0, NONE, 0, 0x0A1AD2, 0, 4 + 34, 1},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        prepare(m);
        set_ccr(m, c.ccr);
        const Counters start = counters();
        m.run_block(c.entry, c.budget);
        expect_added(start, c.cycles, c.instructions);
        if (c.next_pc != 0) {
            EXPECT_EQ(m.pc(), c.next_pc);
            EXPECT_EQ(m.a(7), c.pushed ? STACK - 4 : STACK);
            if (c.pushed) {
                EXPECT_EQ(m.read32(STACK - 4), c.pushed);
            }
        } else {
            // Exception frame: SR word, then the return PC.
            EXPECT_EQ(m.read32(m.a(7) + 2), c.exception_pc);
        }
    }
}

// $0D1B44 goes back to $0D1AFE on "greater", out to $0D1BBB on "less", and with Z set on into
// the test of D0.
TEST(ProgRom1Data, ConditionalBranchesOfTheD1B44EntryFollowTheFlags) {
    struct Case {
        const char* what;
        uint8_t ccr;
        uint32_t d0;
        int64_t budget;
        uint32_t next_pc;  // 0: the unassigned word at exception_pc
        uint32_t exception_pc;
        int64_t cycles;
        uint64_t instructions;
    };
    constexpr int64_t NONE = INT64_MAX;
    const Case cases[] = {
        {"greater, budget reached: back to $0D1AFE", 0x00, 1, 0, 0x0D1AFE, 0, 10, 1},
        {"greater (N = V = 1): runs $0D1AFE to its end", 0x0A, 1, NONE, 0, 0x0D1B04, 10 + 12 + 16 + 34, 4},
        {"less (N set, V clear)", 0x08, 1, NONE, 0x0D1BBB, 0, 8 + 10, 2},
        {"less (V set, N clear)", 0x02, 1, NONE, 0x0D1BBB, 0, 8 + 10, 2},
        {"equal, D0 non-zero", 0x04, 1, NONE, 0x0D1BB3, 0, 8 + 8 + 4 + 12 + 10, 5},
        {"equal, D0 zero", 0x04, 0, NONE, 0, 0x0D1B4E, 8 + 8 + 4 + 12 + 8 + 34, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        prepare(m);
        m.d(0) = c.d0;
        set_ccr(m, c.ccr);
        const Counters start = counters();
        m.run_block(0x0D1B44, c.budget);
        expect_added(start, c.cycles, c.instructions);
        if (c.next_pc != 0) {
            EXPECT_EQ(m.pc(), c.next_pc);
        } else {
            EXPECT_EQ(m.read32(m.a(7) + 2), c.exception_pc);
        }
    }
}

// $0E36DE pushes $0E36F8 and goes to $0E372A, whose illegal word stacks its frame over it.
TEST(ProgRom1Data, CallIntoTheNextMemberLeavesItsReturnUnderTheExceptionFrame) {
    GameMachine m;
    prepare(m);
    m.run_block(0x0E36DE);
    EXPECT_EQ(m.pc(), 0x0E372Au);
    EXPECT_EQ(m.read16(A3_DATA), 0x1237);    // ADDQ.W #3,(A3)
    EXPECT_EQ(m.a(2), 0xFFFFFFF0u);          // MOVEA.W D1,A2 sign-extends
    ASSERT_EQ(m.a(7), STACK - 4);
    EXPECT_EQ(m.read32(STACK - 4), 0x0E36F8u);

    m.run_block(0x0E372A);
    EXPECT_EQ(m.a(1), A1_DATA - 4);
    EXPECT_EQ(m.read32(A1_DATA - 4), 0xCAFEF00Du);  // MOVE.L (A5),-(A1)
    EXPECT_EQ(m.d(4), 0x00000012u);                  // ORI.B #2,D4
    ASSERT_EQ(m.a(7), STACK - 4 - 6);
    EXPECT_EQ(m.read32(m.a(7) + 2), 0x0E3730u);
    EXPECT_EQ(m.read32(STACK - 4), 0x0E36F8u);
    EXPECT_EQ(m.pc(), m.read32(4 * 4));  // the illegal-opcode vector
}

// An odd PC that lands on a member's even entry is not one of its entries: the run stops.
TEST(ProgRom1Data, OddPcOnAMemberEntryStopsTheRun) {
    for (uint32_t odd : {0x0C8FA7u, 0x0C9035u, 0x0C90F1u, 0x0F0041u}) {
        SCOPED_TRACE(odd);
        GameMachine m;
        NativeRoutine routine = lookup_entry(odd & ~1u);
        ASSERT_NE(routine, nullptr);
        m.pc() = odd;
        EXPECT_DEATH(routine(), "recompiled routine entered at");
    }
}

TEST(ProgRom1Data, ShowNoDifferenceUnderVerification) {
    for (uint32_t entry : {0x0A0370u, 0x0A03F8u, 0x0D06F8u, 0x0D1B44u, 0x0DFCDCu, 0x0E36DEu, 0x0E372Au, 0x0F444Au}) {
        SCOPED_TRACE(entry);
        GameMachine m;
        prepare(m);
        expect_verified_block(m, entry);
    }
}

}  // namespace
