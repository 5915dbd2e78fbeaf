// The move-indexed speed and exit margin, the flight of a launched child until it passes the
// edge ahead of it, and the data words at $046C00 entered as code.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "56_shared_fighter_library_and_fighter_block_1/library_fixture.h"
#include "task_block.h"

namespace {

using namespace library;

// Calls 68000 routines by address and compares memory, registers and recorded calls with expected
// values. The tests build a launched child whose PARENT word leads to its owner, patch the speed
// or margin long that its move index selects, then call the routine that reads it. Speeds, margins
// and positions are 16.16 fixed point, so $00028000 is 2.5 pixels. The last two tests run data
// words as code, into the action call and back to the child finish.
constexpr uint32_t SET_X_SPEED = 0x046A90, STEP_OFF_SCREEN = 0x046B54, EXIT_MARGIN = 0x046BBA, EXIT_MARGIN_AT_D0 = 0x046BBE;
constexpr uint32_t SPEEDS = 0x046AA8, MARGINS = 0x046BC8, DETACH = 0x046A70, PARKED = 0x046A8E;
constexpr uint32_t SCROLL_X = 0x100A20;
constexpr uint32_t CHILD = 0x100700, OWNER = P1;
using task_block::PARENT, task_block::POS_X, task_block::VEL_X;
constexpr uint32_t MOVE_INDEX = 188, IN_FLIGHT = 160;

// A4 carries the object the routines work on, and PARENT holds just the low word of the owner's
// address. The owner's mark starts at 1 so that a detach, which clears it, can be told from a step
// that leaves it alone.
struct Flight : Library {
    Flight() {
        m.a(4) = CHILD;
        m.write16(CHILD + PARENT, static_cast<uint16_t>(OWNER - 0x100000));
        m.write8(OWNER + IN_FLIGHT, 1);
        record({UPDATE, HIT_LIST});
    }
    void margin(uint16_t index, uint32_t value) {
        m.write16(CHILD + MOVE_INDEX, index);
        patch_long(MARGINS + 4 * index, value);
    }
};

TEST(MoveIndexedTables, SpeedTurnedByFacingAndMarginBySignedIndex) {
    struct Case {
        uint16_t index;
        uint8_t facing;
        uint32_t speed, vel_x;
    };
    for (const Case& c : {Case{3, 0x00, 0x00028000, 0x00028000}, Case{3, 0x80, 0x00028000, 0xFFFD8000}}) {
        SCOPED_TRACE(c.index);
        Flight f;
        f.m.write16(CHILD + MOVE_INDEX, c.index);
        f.m.write8(CHILD + FACING, c.facing);
        f.patch_long(SPEEDS + 4 * c.index, c.speed);
        ASSERT_TRUE(f.m.call(SET_X_SPEED));
        EXPECT_EQ(f.m.read32(CHILD + VEL_X), c.vel_x);
    }
    {
        // 4 x $2000 = $8000 as a signed word: $8000 bytes before the table, placed code, whose
        // long is the speed.
        Flight f;
        f.m.write16(CHILD + MOVE_INDEX, 0x2000);
        const uint32_t speed = f.m.read32(SPEEDS - 0x8000);
        // Guards the case itself: if the longs 32 KB below and above the table were equal, an
        // unsigned offset would pass unnoticed.
        ASSERT_NE(speed, f.m.read32(SPEEDS + 0x8000));
        ASSERT_TRUE(f.m.call(SET_X_SPEED));
        EXPECT_EQ(f.m.read32(CHILD + VEL_X), speed);
    }
    Flight f;
    f.margin(2, 0x00180000);
    f.m.d(0) = 0xABCD0007;
    ASSERT_TRUE(f.m.call(EXIT_MARGIN));
    EXPECT_EQ(f.m.d(0), 0x00180000u);
    const uint32_t before_table = f.m.read32(MARGINS - 4);  // placed code: the ROM's own long
    ASSERT_NE(before_table, f.m.read32(MARGINS + 4 * 0xFFFF));
    // This entry skips the load of the child's own index and uses the caller's low word: $FFFF
    // scales to -4, and the $1234 above it must not count.
    f.m.d(0) = 0x1234FFFF;  // index -1
    ASSERT_TRUE(f.m.call(EXIT_MARGIN_AT_D0));
    EXPECT_EQ(f.m.d(0), before_table);
}

TEST(StepUntilOffScreen, DetachesPastTheEdgeAheadOnly) {
    struct Case {
        const char* what;
        uint8_t facing;
        int32_t pos_from_scroll;  // pos_x - scroll_x, 16.16
        uint32_t margin;
        bool detached;
    };
    // The right bound is scroll + 320 + margin, the left bound scroll - margin, and both are
    // inclusive. With scroll 128 and margin 16, a child facing right detaches from x = 464 on, one
    // facing left from x = 112 down.
    const int32_t W = 0x01400000;  // 320
    const Case cases[] = {
        {"right: before the bound", 0x00, W + 0x100000 - 1, 0x00100000, false},
        {"right: exactly on the bound", 0x00, W + 0x100000, 0x00100000, true},
        {"right: margin 0 at the edge", 0x00, W, 0, true},
        {"right: behind, left of the screen", 0x00, -0x02000000, 0, false},
        {"left: before the bound", 0x01, -0x100000 + 1, 0x00100000, false},
        {"left: exactly on the bound", 0x01, -0x100000, 0x00100000, true},
        {"left: margin 0 at the edge", 0x80, 0, 0, true},
        {"left: behind, right of the screen", 0x80, 2 * W, 0, false},
        // signed longs: pos_x $80800000 lies far left although scroll - pos_x overflows
        {"left: far left of the screen", 0x80, INT32_MIN, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Flight f;
        f.m.write32(SCROLL_X, 0x00800000);
        f.m.write32(CHILD + POS_X, static_cast<uint32_t>(0x00800000 + c.pos_from_scroll));
        f.m.write8(CHILD + FACING, c.facing);
        f.margin(4, c.margin);
        f.m.write32(CHILD, STEP_OFF_SCREEN);
        ASSERT_TRUE(f.m.call(STEP_OFF_SCREEN));
        // The child's own byte at +160 becomes 2 in either case; the detach clears the owner's
        // byte at the same offset.
        EXPECT_EQ(f.m.read8(CHILD + IN_FLIGHT), 2);
        if (c.detached) {
            // A detached child leaves before UPDATE and HIT_LIST, so the frame that parks it calls
            // neither.
            EXPECT_TRUE(f.targets().empty());
            EXPECT_EQ(f.m.read32(CHILD), PARKED);
            EXPECT_EQ(f.m.read8(OWNER + IN_FLIGHT), 0);
        } else {
            EXPECT_EQ(f.targets(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
            EXPECT_EQ(f.m.read32(CHILD), STEP_OFF_SCREEN);
            EXPECT_EQ(f.m.read8(CHILD + 183), 1);
        }
    }
}

TEST(ChildActionDataWords, RunIntoTheActionCallThenBackToTheChildFinish) {
    // Stand-in words for $046C00-$046C71: ORI.B #0,48(A0,D0.W) (the byte read and written back),
    // ORI.B #$7C,D0, 25 ORI.B #0,D7 and ORI.W #$5240,-(A0).
    std::vector<uint16_t> words = {0x0030, 0x0000, 0x0030, 0x0000, 0x007C};
    for (int i = 0; i < 25; ++i) {
        words.push_back(0x0007);
        words.push_back(0x0000);
    }
    words.push_back(0x0060);
    words.push_back(0x5240);
    {
        Flight f;
        f.m.patch_rom(0x046C00, words);
        f.m.a(0) = 0x10C010;
        // D0.W indexes the first ORI, so 3 selects byte $10C010 + 3 + 48. The second ORI then
        // makes D0 3 | $7C = $7F, and the last one steps A0 back to $10C00E and turns $0001 into
        // $5241.
        f.m.d(0) = 0x00000003;
        f.m.write8(0x10C010 + 3 + 48, 0x9A);
        f.m.write16(0x10C00E, 0x0001);
        const Counters start = counters();
        f.m.run_block(0x046C00);
        EXPECT_EQ(f.m.pc(), SET_ACTION);
        EXPECT_EQ(f.m.read32(f.m.a(7)), 0x046C7Eu);
        EXPECT_EQ(f.m.read8(0x10C010 + 3 + 48), 0x9A);
        EXPECT_EQ(f.m.d(0), 0x0000007Fu);
        EXPECT_EQ(f.m.a(0), 0x10C00Eu);
        EXPECT_EQ(f.m.read16(0x10C00E), 0x5241);
        EXPECT_TRUE(f.m.read8(CHILD + OBJECT_FLAGS) & 0x40);
        // The 30 is the instruction count: 1 + 1 + 25 + 1 patched ORIs, then the flag set and the
        // call.
        expect_added(start, 288, 30);
    }
    Flight g;
    g.m.patch_rom(0x046C00, words);
    g.m.a(0) = 0x10C010;
    expect_verified_block(g.m, 0x046C00);
}

TEST(ChildActionDataWords, ActionReturnBranchesBackWithItsBudgetCheck) {
    Flight f;
    // With a budget of 0 the run stops at the branch target, before any code there is executed;
    // the second run goes on into it and so needs the patch first.
    f.m.run_block(0x046C7E, 0);
    EXPECT_EQ(f.m.pc(), 0x045928u);
    f.m.patch_rom(0x045928, {0x28BC, 0x0004, 0x592E, 0x4EB9, 0x0006, 0xA5A8});  // the child finish
    f.m.run_block(0x046C7E);
    EXPECT_EQ(f.m.read32(CHILD), 0x04592Eu);
    EXPECT_EQ(f.m.pc(), 0x06A5A8u);
    EXPECT_EQ(f.m.read32(f.m.a(7)), 0x045934u);
}

}  // namespace
