// add_play_to_player_counters: a play for each side whose bit is set in D2, added in BCD to the
// side's counter, which stops at $99; and its copies entered at later instructions or inside an
// instruction.
#include <gtest/gtest.h>

#include <cstdint>

#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t ADD_PLAY = 0x00E3DE;
constexpr uint32_t COUNTER_1 = 0x10E00B, COUNTER_2 = 0x10E00F;

void fill_registers(GameMachine& m) {
    for (int r = 0; r < 15; ++r) cpu.m68k_regs[r] = 0x01010101u * static_cast<uint32_t>(0x10 + r);
    m.a(5) = 0x108000;
}

// Both counters with their neighbours set, so that stray writes show.
void set_counters(GameMachine& m, uint8_t side_1, uint8_t side_2) {
    for (uint32_t at = COUNTER_1 - 3; at <= COUNTER_2 + 1; ++at) m.write8(at, 0xEE);
    m.write8(COUNTER_1, side_1);
    m.write8(COUNTER_2, side_2);
}

void expect_neighbours_kept(GameMachine& m) {
    for (uint32_t at = COUNTER_1 - 3; at <= COUNTER_2 + 1; ++at) {
        if (at != COUNTER_1 && at != COUNTER_2) {
            EXPECT_EQ(m.read8(at), 0xEE) << std::hex << at;
        }
    }
}

TEST(AddPlayToPlayerCounters, CountsEachSideWhoseBitIsSet) {
    struct Case {
        const char* what;
        uint32_t d2;
        uint8_t side_1, side_2;              // before
        uint8_t side_1_after, side_2_after;  // after
        uint8_t d0_low;                      // the last counter stored
        uint8_t x;                           // the carry of the last addition
    };
    const Case cases[] = {
        {"side 1: $45 to $46", 0x01, 0x45, 0x30, 0x46, 0x30, 0x46, 0},
        {"side 1: $09 to $10", 0x01, 0x09, 0x30, 0x10, 0x30, 0x10, 0},
        {"side 1 stays at $99", 0x01, 0x99, 0x30, 0x99, 0x30, 0x99, 1},
        {"side 2: $00 to $01", 0x02, 0x45, 0x00, 0x45, 0x01, 0x01, 0},
        {"side 2 stays at $99", 0x02, 0x12, 0x99, 0x12, 0x99, 0x99, 1},
        {"both, D0 from side 2", 0x03, 0x98, 0x19, 0x99, 0x20, 0x20, 0},
        {"both, side 1 carries, side 2 does not", 0x03, 0x99, 0x09, 0x99, 0x10, 0x10, 0},
        {"bits above bit 1 are not looked at", 0xFFFFFF02, 0x45, 0x45, 0x45, 0x46, 0x46, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        fill_registers(m);
        m.d(2) = c.d2;
        set_counters(m, c.side_1, c.side_2);
        set_ccr(m, 0x1F);
        const std::vector<uint32_t> before = registers();

        ASSERT_TRUE(m.call(ADD_PLAY));
        EXPECT_EQ(m.read8(COUNTER_1), c.side_1_after);
        EXPECT_EQ(m.read8(COUNTER_2), c.side_2_after);
        expect_neighbours_kept(m);
        EXPECT_EQ(m.d(1), 1u) << "all 32 bits";
        EXPECT_EQ(m.d(0), (before[0] & 0xFFFFFF00u) | c.d0_low);
        EXPECT_EQ(m.flag(FLAG_X), c.x);
        expect_registers_kept(before, {0, 1});
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    }
}

TEST(AddPlayToPlayerCounters, WithNeitherBitChangesNothing) {
    for (uint32_t d2 : {0x00000000u, 0xFFFFFFFCu}) {
        SCOPED_TRACE(d2);
        GameMachine m;
        fill_registers(m);
        m.d(2) = d2;
        set_counters(m, 0x45, 0x99);
        set_ccr(m, 0x11);
        const std::vector<uint32_t> before = registers();

        ASSERT_TRUE(m.call(ADD_PLAY));
        EXPECT_EQ(m.read8(COUNTER_1), 0x45);
        EXPECT_EQ(m.read8(COUNTER_2), 0x99);
        expect_neighbours_kept(m);
        expect_registers_kept(before, {});
        EXPECT_EQ(m.flag(FLAG_X), 1) << "X is the caller's";
    }
}

// Entered at later instructions, each copy runs on with the registers and flags it finds.
TEST(AddPlayToPlayerCounters, CopiesFromLaterInstructions) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint32_t d0, d1, d2;
        uint8_t ccr;
        uint8_t side_1_after, side_2_after;
        uint32_t d0_after, d1_after;
    };
    // The counters start at $45 (side 1) and $12 (side 2).
    const Case cases[] = {
        {"store of D0 into side 1, then side 2", 0x00E3F8, 0x77, 0x00, 0x02, 0x00, 0x77, 0x13, 0x13, 1},
        {"store of D0 into side 1, no side 2", 0x00E3F8, 0x77, 0x00, 0x01, 0x00, 0x77, 0x12, 0x77, 0},
        {"branch on bit 1 with Z = 1: return", 0x00E400, 0x55, 0x07, 0x02, 0x04, 0x45, 0x12, 0x55, 7},
        {"branch on bit 1 with Z = 0: side 2", 0x00E400, 0x55, 0x07, 0x00, 0x11, 0x45, 0x13, 0x13, 1},
        {"side 2 from its first instruction", 0x00E404, 0x00, 0x09, 0x00, 0x10, 0x45, 0x13, 0x13, 1},
        // From the load, D1 and X are the caller's: $12 + $05 + 1.
        {"side 2 from its load, X = 1", 0x00E40A, 0x00, 0x05, 0x00, 0x10, 0x45, 0x18, 0x18, 5},
        {"side 2 from its load carries", 0x00E40A, 0x00, 0x88, 0x00, 0x00, 0x45, 0x99, 0x99, 0x88},
        {"store of D0 into side 2", 0x00E418, 0x31, 0x00, 0x00, 0x00, 0x45, 0x31, 0x31, 0},
        {"the RTS", 0x00E41C, 0x31, 0x00, 0x03, 0x00, 0x45, 0x12, 0x31, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        fill_registers(m);
        m.d(0) = c.d0;
        m.d(1) = c.d1;
        m.d(2) = c.d2;
        set_counters(m, 0x45, 0x12);
        set_ccr(m, c.ccr);
        const std::vector<uint32_t> before = registers();

        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(m.read8(COUNTER_1), c.side_1_after);
        EXPECT_EQ(m.read8(COUNTER_2), c.side_2_after);
        EXPECT_EQ(m.d(0), c.d0_after);
        EXPECT_EQ(m.d(1), c.d1_after);
        expect_registers_kept(before, {0, 1});
    }
}

// Entered in the displacement word of the branch on bit 0: ORI.B #0,(A0)+ (the byte read and
// written back, A0 + 1), then D1.w + 1 as ADDQ.W with X, and the side-1 update with that D1 and
// X; bit 1 of D2 then decides side 2 as usual.
TEST(AddPlayToPlayerCounters, DecodeInsideTheBranchOnBit0) {
    struct Case {
        const char* what;
        uint32_t d1;
        uint8_t byte_at_a0;
        uint32_t d1_after;
        uint8_t side_1_after;  // from $45
        uint8_t x;
    };
    const Case cases[] = {
        {"D1.w 4 becomes 5", 0x12340004, 0x80, 0x12340005, 0x50, 0},
        // $FFFF + 1 carries: D1.w = 0 and X = 1, so the ABCD still adds 1.
        {"D1.w $FFFF wraps with X = 1", 0x1234FFFF, 0x00, 0x12340000, 0x46, 0},
        {"D1.w $54 carries the counter to $99", 0x00000054, 0x01, 0x00000055, 0x99, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        fill_registers(m);
        m.a(0) = 0x104400;
        m.write8(0x104400, c.byte_at_a0);
        m.d(1) = c.d1;
        m.d(2) = 0x01;
        set_counters(m, 0x45, 0x12);
        const std::vector<uint32_t> before = registers();

        ASSERT_TRUE(m.call(0x00E3E4));
        EXPECT_EQ(m.a(0), 0x104401u);
        EXPECT_EQ(m.read8(0x104400), c.byte_at_a0);
        EXPECT_EQ(m.d(1), c.d1_after);
        EXPECT_EQ(m.read8(COUNTER_1), c.side_1_after);
        EXPECT_EQ(m.read8(COUNTER_2), 0x12);
        EXPECT_EQ(m.d(0), (before[0] & 0xFFFFFF00u) | c.side_1_after);
        EXPECT_EQ(m.flag(FLAG_X), c.x);
        expect_registers_kept(before, {0, 1, 8});
    }
}

// Entered in the immediate word of the MOVE to CCR: ORI.B #$2D,D0, then BRA.S to the odd
// address $E41D, where the routine leaves.
TEST(AddPlayToPlayerCounters, DecodeInsideTheLoadOfTheConditionCodes) {
    struct Case {
        uint32_t d0, d0_after;
        uint8_t ccr_before, ccr_after;
    };
    const Case cases[] = {
        {0x12345600, 0x1234562D, 0x1F, 0x10},  // X kept, N = Z = V = C = 0
        {0xFFFFFF80, 0xFFFFFFAD, 0x07, 0x08},  // N from the result
    };
    for (const Case& c : cases) {
        GameMachine m;
        fill_registers(m);
        m.d(0) = c.d0;
        set_counters(m, 0x45, 0x12);
        set_ccr(m, c.ccr_before);
        const std::vector<uint32_t> before = registers();

        m.run_block(0x00E408);
        EXPECT_EQ(m.pc(), 0x00E41Du);
        EXPECT_EQ(m.d(0), c.d0_after);
        EXPECT_EQ(ccr(), c.ccr_after);
        expect_registers_kept(before, {0});
        EXPECT_EQ(m.read8(COUNTER_2), 0x12);
    }
}

}  // namespace
