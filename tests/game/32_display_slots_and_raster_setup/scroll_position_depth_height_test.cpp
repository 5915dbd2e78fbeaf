// The three steps that move the view after the scroll case routine: scroll_x += scroll_speed_x
// with the clamp to the stage's limit pair, the depth offset from the nearer fighter, and the
// vertical scroll from the higher fighter plus the shake and the one-frame offset.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

// Positions and limits are 16.16 longs, while depths, heights and their offsets are words. The
// depth and height fields have fixed addresses, so these routines need A4 for the view but no
// fighter registers.
constexpr uint32_t VIEW = 0x100A00;
constexpr uint32_t SCROLL_X = VIEW + 32, SCROLL_HEIGHT = VIEW + 40, SCROLL_HEIGHT_BASE = VIEW + 44;
constexpr uint32_t SCROLL_SPEED_X = VIEW + 48, SHAKE_OFFSET = VIEW + 70, HEIGHT_OFFSET = VIEW + 74;
constexpr uint32_t SCROLL_DEPTH_OFFSET = VIEW + 124;
constexpr uint32_t STAGE_NUMBER = 0x105626;
constexpr uint32_t DEPTH_1 = 0x100424, DEPTH_2 = 0x100524, HEIGHT_1 = 0x100430, HEIGHT_2 = 0x100530;
constexpr uint32_t APPLY_SCROLL_SPEED = 0x0103B4, UPDATE_DEPTH_OFFSET = 0x0103FA;
constexpr uint32_t UPDATE_SCROLL_HEIGHT = 0x01042C;
// Each pair is two longs, the lowest scroll_x and then the highest. The second pair starts 8 bytes
// after the first and ends right where update_depth_offset begins.
constexpr uint32_t SCROLL_LIMITS = 0x0103EA, SCROLL_LIMITS_STAGE_8 = 0x0103F2;

// Puts known limits in place of the ROM's own, so the expected results do not depend on stage
// data. Each long is split with its high word first, the order in which the 68000 reads it.
void limit_pairs(GameMachine& m, uint32_t low, uint32_t high, uint32_t low_8, uint32_t high_8) {
    auto hi = [](uint32_t v) { return static_cast<uint16_t>(v >> 16); };
    auto lo = [](uint32_t v) { return static_cast<uint16_t>(v); };
    // These eight words fill exactly the 16 bytes from $0103EA to $0103F9. A ninth would overwrite
    // the first instruction of update_depth_offset.
    m.patch_rom(SCROLL_LIMITS, {hi(low), lo(low), hi(high), lo(high), hi(low_8), lo(low_8), hi(high_8), lo(high_8)});
}

// The sum is stored first and corrected only if it lies strictly outside the pair, so a value
// exactly on a limit costs no second store. The compares are signed: $7FFF0000 + $00020000 wraps
// to $80010000, counts as negative and ends at the lowest value.
TEST(ApplyScrollSpeed, AddsTheSpeedAndClampsToTheStagesPair) {
    struct Case {
        const char* what;
        // Only the value 8 selects the second pair. 9 and $FFFF are there to show that the test is
        // for equality, not for a range.
        uint16_t stage;
        uint32_t scroll_x, speed;
        uint32_t result;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"inside the pair", 0, 0x00500000, 0x00010000, 0x00510000, 154, 11},
        {"exactly the lowest: no store", 0, 0x00110000, 0xFFFF0000, 0x00100000, 154, 11},
        {"one below the lowest", 0, 0x00110000, 0xFFFEFFFF, 0x00100000, 184, 12},
        {"exactly the highest: no store", 0, 0x017F0000, 0x00010000, 0x01800000, 154, 11},
        {"above the highest", 0, 0x017F0000, 0x00020000, 0x01800000, 180, 12},
        {"stage 8 takes the second pair", 8, 0x00C00000, 0x00008000, 0x00C00000, 190, 13},
        {"stage 8, below its lowest", 8, 0x00200000, 0xFFFFFFFF, 0x00200000, 194, 13},
        {"stage 9 takes the first pair", 9, 0x00C00000, 0x00008000, 0x00C08000, 154, 11},
        {"stage -1 takes the first pair", 0xFFFF, 0x00C00000, 0x00008000, 0x00C08000, 154, 11},
        {"the sum wraps to negative: the lowest", 0, 0x7FFF0000, 0x00020000, 0x00100000, 184, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        // Both pairs differ in both limits, so taking the wrong pair shows in the result: 192.5 is
        // inside the first pair and is cut to 192.0 by the second.
        limit_pairs(m, 0x00100000, 0x01800000, 0x00200000, 0x00C00000);
        m.a(4) = VIEW;
        m.write16(STAGE_NUMBER, c.stage);
        m.write32(SCROLL_X, c.scroll_x);
        m.write32(SCROLL_SPEED_X, c.speed);
        const Counters before = counters();
        ASSERT_TRUE(m.call(APPLY_SCROLL_SPEED));
        EXPECT_EQ(m.read32(SCROLL_X), c.result);
        // The speed survives even when the position was clamped; this routine does not stop the
        // scroll at the edge.
        EXPECT_EQ(m.read32(SCROLL_SPEED_X), c.speed);
        EXPECT_EQ(m.d(0), c.scroll_x + c.speed);  // the unclamped X
        // The lowest limit is read with a step past it, so A0 ends on the highest limit of the
        // pair in use.
        EXPECT_EQ(m.a(0), (c.stage == 8 ? SCROLL_LIMITS_STAGE_8 : SCROLL_LIMITS) + 4);
        expect_added(before, c.cycles, c.instructions);
    }
}

// With a pair whose lowest lies above its highest both compares can store; the second compare
// is made with the unclamped X, not with the lowest value just stored.
TEST(ApplyScrollSpeed, SecondCompareUsesTheUnclampedX) {
    GameMachine m;
    limit_pairs(m, 0x00500000, 0x00300000, 0, 0);
    m.a(4) = VIEW;
    m.write32(SCROLL_X, 0x00200000);
    m.write32(SCROLL_SPEED_X, 0);
    ASSERT_TRUE(m.call(APPLY_SCROLL_SPEED));
    EXPECT_EQ(m.read32(SCROLL_X), 0x00500000u);
}

// The smaller depth, compared as signed words, gives the offset: 0 from 24 upward, otherwise depth
// minus 24 but not below -16. For 30 and 10 the registers are exchanged and 10 - 24 gives -14. For
// -32768 the word subtraction wraps to $7FE8, which is positive, so the lower clamp does not act.
TEST(UpdateDepthOffset, FollowsTheNearerFighterBelowDepth24) {
    struct Case {
        const char* what;
        uint16_t depth_1, depth_2;
        uint16_t offset;
        // The upper halves act as labels: $BBBB in D0 shows that the exchange ran, and $FFFF shows
        // that the clamp loaded the whole register with -16.
        uint32_t d0, d1;
        // The paths add up: the exchange costs 8 cycles and one instruction more, the clamp 6
        // cycles and one instruction more. From 110 without either, 118 has the exchange and 124
        // has both.
        int64_t cycles;
        uint64_t instructions;
    };
    // D0 and D1 start as $AAAA0000 and $BBBB0000: the words are loaded, the exchange and the
    // clamp change whole registers.
    const Case cases[] = {
        {"30 and 10: -14", 30, 10, 0xFFF2, 0xBBBBFFF2, 0xAAAA001E, 110 - 10 + 12 + 6, 12},
        {"0 and 50: -16", 0, 50, 0xFFF0, 0xFFFFFFF0, 0xBBBB0032, 116, 12},
        {"24 and 100: 0", 24, 100, 0, 0xAAAA0018, 0xBBBB0064, 90, 8},
        {"both 24 or more, the second nearer", 60, 24, 0, 0xBBBB0018, 0xAAAA003C, 98, 9},
        {"40 and 23: -1", 40, 23, 0xFFFF, 0xBBBBFFFF, 0xAAAA0028, 118, 12},
        {"equal 8: -16 without the clamp or an exchange", 8, 8, 0xFFF0, 0xAAAAFFF0, 0xBBBB0008, 110, 11},
        {"7: -16", 7, 300, 0xFFF0, 0xFFFFFFF0, 0xBBBB012C, 116, 12},
        {"a negative depth: -16", 30, 0xFFFB, 0xFFF0, 0xFFFFFFF0, 0xAAAA001E, 124, 13},
        {"depth -32768: the subtraction wraps past -16", 0x8000, 100, 0x7FE8, 0xAAAA7FE8, 0xBBBB0064, 110, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.a(4) = VIEW;
        m.d(0) = 0xAAAA0000;
        m.d(1) = 0xBBBB0000;
        m.write16(DEPTH_1, c.depth_1);
        m.write16(DEPTH_2, c.depth_2);
        // A nonzero start value proves that the routine also stores the offset when it comes out
        // as 0.
        m.write16(SCROLL_DEPTH_OFFSET, 0x1234);
        const Counters before = counters();
        ASSERT_TRUE(m.call(UPDATE_DEPTH_OFFSET));
        EXPECT_EQ(m.read16(SCROLL_DEPTH_OFFSET), c.offset);
        EXPECT_EQ(m.d(0), c.d0);
        EXPECT_EQ(m.d(1), c.d1);
        expect_added(before, c.cycles, c.instructions);
    }
}

// The greater height, compared as signed words, gives the base: 0 if it is negative, otherwise its
// low 12 bits divided by 8 and capped at 14. 4200 keeps 104 and gives 13, while 4096 keeps nothing
// and gives 0. The height is the base plus both offsets as a word sum, so 5 + 2 - 3 is 4.
TEST(UpdateScrollHeight, BaseFromTheHigherFighterPlusBothOffsets) {
    struct Case {
        const char* what;
        uint16_t height_1, height_2, shake, offset;
        // The base is stored before the offsets are added, so the cap holds for the base only; the
        // final height may exceed 14 or be negative.
        uint16_t base, height;
        uint32_t d1;
    };
    // D0 and D1 start as $AAAA0000 and $BBBB0000.
    const Case cases[] = {
        {"both negative: base 0", 0xFFFB, 0xFFFD, 0, 0, 0, 0, 0xAAAAFFFB},
        {"111: 13", 111, 5, 0, 0, 13, 13, 0xBBBB0005},
        {"112: 14", 3, 112, 0, 0, 14, 14, 0xAAAA0003},
        {"120: 15 capped to 14", 120, 0, 0, 0, 14, 14, 0xBBBB0000},
        {"the order test is signed: -32768 is the lower", 100, 0x8000, 0, 0, 12, 12, 0xBBBB8000},
        {"4095: 14", 4095, 0, 0, 0, 14, 14, 0xBBBB0000},
        {"4096: the low 12 bits are 0", 4096, 0, 0, 0, 0, 0, 0xBBBB0000},
        {"4200: 13", 0, 4200, 0, 0, 13, 13, 0xAAAA0000},
        {"equal heights are exchanged", 40, 40, 0, 0, 5, 5, 0xAAAA0028},
        {"shake and one-frame offset are added", 47, 0, 2, 0xFFFD, 5, 4, 0xBBBB0000},
        {"the sum wraps as a word", 200, 0, 0x7FFF, 0, 14, 0x800D, 0xBBBB0000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.a(4) = VIEW;
        m.d(0) = 0xAAAA0000;
        m.d(1) = 0xBBBB0000;
        m.write16(HEIGHT_1, c.height_1);
        m.write16(HEIGHT_2, c.height_2);
        m.write16(SHAKE_OFFSET, c.shake);
        m.write16(HEIGHT_OFFSET, c.offset);
        // Both results start with a value that no case expects, so the cases with a base of 0
        // still prove that the stores were made.
        m.write16(SCROLL_HEIGHT_BASE, 0x5555);
        m.write16(SCROLL_HEIGHT, 0x5555);
        ASSERT_TRUE(m.call(UPDATE_SCROLL_HEIGHT));
        EXPECT_EQ(m.read16(SCROLL_HEIGHT_BASE), c.base);
        EXPECT_EQ(m.read16(SCROLL_HEIGHT), c.height);
        EXPECT_EQ(m.d(0) & 0xFFFF, c.height);
        EXPECT_EQ(m.d(1), c.d1);
        // Both offsets are read and left in place. Even the one-frame offset is not cleared by
        // this routine.
        EXPECT_EQ(m.read16(SHAKE_OFFSET), c.shake);
        EXPECT_EQ(m.read16(HEIGHT_OFFSET), c.offset);
    }
}

// Costs relative to the plain path of 154 cycles: the exchange adds 8, the clear for a negative
// height 6 and the cap 10. The case with two negative heights has its second fighter higher, so it
// pays for exchange and clear: 154 + 8 + 6 = 168.
TEST(UpdateScrollHeight, PathCosts) {
    struct Case {
        const char* what;
        uint16_t height_1, height_2;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"first higher, positive, below the cap", 50, 10, 154, 15},
        {"second higher: the exchange", 10, 50, 162, 16},
        {"both negative: the clear", 0xFFF0, 0xFFF8, 168, 17},
        {"capped at 14", 500, 10, 164, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.a(4) = VIEW;
        m.write16(HEIGHT_1, c.height_1);
        m.write16(HEIGHT_2, c.height_2);
        const Counters before = counters();
        ASSERT_TRUE(m.call(UPDATE_SCROLL_HEIGHT));
        expect_added(before, c.cycles, c.instructions);
    }
}

TEST(ScrollPositionDepthHeight, MidRoutineEntriesRunOnWithTheStateTheyFind) {
    {
        SCOPED_TRACE("$0103D2: the clamp with A0 and D0 as found");
        GameMachine m;
        m.a(4) = VIEW;
        // Entering here skips the choice by stage and the addition, so the pair may lie in RAM and
        // D0 stands for the unclamped X. 16.0 is below the lowest of 48.0, which is stored.
        m.a(0) = 0x104100;
        m.write32(0x104100, 0x00300000);
        m.write32(0x104104, 0x00400000);
        m.d(0) = 0x00100000;
        m.write32(SCROLL_X, 0x00100000);
        ASSERT_TRUE(m.call(0x0103D2));
        EXPECT_EQ(m.read32(SCROLL_X), 0x00300000u);
        EXPECT_EQ(m.a(0), 0x104104u);
    }
    {
        SCOPED_TRACE("$010408: the exchange, whatever the compare found");
        GameMachine m;
        m.a(4) = VIEW;
        // The registers are already in the right order, so the forced exchange picks the farther
        // depth: 20 - 24 = -4. Without it, 5 would have given -16.
        m.d(0) = 5;
        m.d(1) = 20;
        ASSERT_TRUE(m.call(0x010408));
        EXPECT_EQ(m.read16(SCROLL_DEPTH_OFFSET), 0xFFFC);
        EXPECT_EQ(m.d(1), 5u);
    }
    {
        SCOPED_TRACE("$010452: the cap, whatever the height");
        GameMachine m;
        m.a(4) = VIEW;
        // 3 is far below the cap, yet the entry loads 14 regardless, and 14 + 1 + 2 gives the 17
        // expected below.
        m.d(0) = 3;
        m.write16(SHAKE_OFFSET, 1);
        m.write16(HEIGHT_OFFSET, 2);
        const Counters before = counters();
        ASSERT_TRUE(m.call(0x010452));
        EXPECT_EQ(m.read16(SCROLL_HEIGHT_BASE), 14);
        EXPECT_EQ(m.read16(SCROLL_HEIGHT), 17);
        expect_added(before, 72, 6);
    }
}

TEST(ScrollPositionDepthHeight, EntriesInsideInstructionsDecodeThenJoin) {
    {
        SCOPED_TRACE("$0103C8: three ori.b, then the clamp on the lowered A0, the low store always made");
        GameMachine m;
        m.a(4) = VIEW;
        m.a(0) = 0x104010;
        m.a(6) = 0x104021;
        m.d(6) = 0x12345600;
        m.d(0) = 0;
        m.write32(0x10400A, 0x11112222);  // -4(A0) with A0 = $10400F: the long at $10400A
        // The ori.b sets the byte at $10400F to $98 before the clamp reads this pair of words, so
        // the highest limit becomes $00980010 and D0 = 0 stays below it.
        m.write16(0x10400E, 0x0000);      // (A0): words at $10400E and $104010
        m.write16(0x104010, 0x0010);
        const Counters before = counters();
        ASSERT_TRUE(m.call(0x0103C8));
        EXPECT_EQ(m.d(6), 0x123456FAu);
        EXPECT_EQ(m.a(6), 0x104020u);
        EXPECT_EQ(m.read8(0x104020), 0x2C);
        EXPECT_EQ(m.a(0), 0x10400Fu);
        EXPECT_EQ(m.read8(0x10400F), 0x98);
        EXPECT_EQ(m.read32(SCROLL_X), 0x11112222u);  // 0 <= $00980010: no second store
        expect_added(before, 124, 8);
    }
    {
        SCOPED_TRACE("$010428: ori #$4E75,SR ends the block at update_scroll_height");
        GameMachine m;
        // The immediate has mask bits 6 and flag bits $15. Starting from mask 1 and flags $0A,
        // only a true or gives 7 and $1F; loading the immediate would give 6 and $15. Bit 13 is
        // clear in it, so S is still set because it was set before.
        m.flag(FLAG_MASK) = 1;
        set_ccr(m, 0x0A);  // N and V
        const Counters before = counters();
        m.run_block(0x010428);
        EXPECT_EQ(m.pc(), UPDATE_SCROLL_HEIGHT);
        EXPECT_EQ(m.flag(FLAG_MASK), 7);
        EXPECT_EQ(ccr(), 0x1F);
        EXPECT_EQ(m.flag(FLAG_S), 1);
        EXPECT_EQ(m.flag(FLAG_T), 0);
        expect_added(before, 20, 1);
    }
    {
        SCOPED_TRACE("$010432: or.b D2,64(A0,A3.w), then the order test on its flags");
        GameMachine m;
        m.a(4) = VIEW;
        m.a(0) = 0x104000;
        // Only the low word of A3 is used as index, with its sign: $104000 + 64 - 16 is the
        // $104030 checked below.
        m.a(3) = 0x1234FFF0;  // the word index -16
        m.d(2) = 0x81;
        m.d(0) = 100;  // kept when the result's bit 7 is set (blt taken)
        m.d(1) = 8;
        ASSERT_TRUE(m.call(0x010432));
        EXPECT_EQ(m.read8(0x104030), 0x81);
        EXPECT_EQ(m.read16(SCROLL_HEIGHT_BASE), 12);
        EXPECT_EQ(m.d(1), 8u);
        m.d(2) = 0x01;
        // The first call left $81 in this byte, and or-ing 1 into it would keep bit 7 set, so it
        // has to be cleared for the other branch. D0 and D1 are reloaded because the routine
        // changed them.
        m.write8(0x104030, 0);
        m.d(0) = 100;
        m.d(1) = 8;
        ASSERT_TRUE(m.call(0x010432));  // bit 7 clear: the exchange runs
        EXPECT_EQ(m.read16(SCROLL_HEIGHT_BASE), 1);
        EXPECT_EQ(m.d(1), 100u);
    }
    {
        SCOPED_TRACE("$010438: ori.b #$41,D4, then the sign test of D0 as found");
        GameMachine m;
        m.a(4) = VIEW;
        m.d(4) = 0x100;
        // The exchange instruction is used up as the immediate of the ori.b, so D0 is tested as it
        // stands. $FFFF is negative as a word and gives the base 0.
        m.d(0) = 0xFFFF;
        const Counters before = counters();
        ASSERT_TRUE(m.call(0x010438));
        EXPECT_EQ(m.d(4), 0x141u);
        EXPECT_EQ(m.read16(SCROLL_HEIGHT_BASE), 0);
        expect_added(before, 130, 13);
    }
}

}  // namespace
