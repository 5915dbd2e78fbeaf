// Menu parade: the controller's twelve creations and its pose signal of 151 passes, the walker
// constructors, the two rows with their turns, the pose and the way back to the row, and the
// entries inside the constructor and the pose start.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace {

using namespace stage_objects;

// The first long word of a task block holds the handler that its next pass will run, so a test
// sees a state change by comparing read32(TASK) with one of these addresses.
constexpr uint32_t CONTROLLER = 0x01C4CA, POSE_RESET = 0x01C5A2, POSE_WAIT = 0x01C5AC,
                   POSE_HOLD = 0x01C5CE;
constexpr uint32_t WALKER_START = 0x01C85C, TOP_ROW = 0x01C88C, BOTTOM_ROW = 0x01C8D0,
                   WALKER_POSE = 0x01C928;
constexpr uint32_t WALK_ACTIONS = 0x01C96E, POSE_ACTIONS = 0x01C98E;
constexpr uint32_t CONTROLLER_BLOCK = 0x100600;
// Decimal byte offsets into a task block. KIND and SIGNAL are the same offset: in a walker's block
// the word is its kind, in the controller's block it is the pose signal, so which one is meant
// depends on the block addressed.
constexpr uint32_t KIND = 128, SIGNAL = 128, PENDING = 12, PARENT = 10;

struct Constructor {
    uint32_t entry;
    uint16_t priority;
    uint32_t record;
    uint16_t kind, action;
};

// In creation order, which the controller test compares exactly. Entries are $28 bytes apart,
// records $0E apart and priorities rise by one. Kinds 1 to 10 take action $46 + kind (3 gives
// $49); the first two rows, kinds 14 and 15, break that pattern.
const Constructor constructors[] = {
    {0x01C604, 0x9811, 0x01C9D8, 14, 0x008E}, {0x01C62C, 0x9812, 0x01C9E6, 15, 0x0100},
    {0x01C654, 0x9813, 0x01C9F4, 1, 0x0047},  {0x01C67C, 0x9814, 0x01CA02, 2, 0x0048},
    {0x01C6A4, 0x9815, 0x01CA10, 3, 0x0049},  {0x01C6CC, 0x9816, 0x01CA1E, 4, 0x004A},
    {0x01C6F4, 0x9817, 0x01CA2C, 5, 0x004B},  {0x01C71C, 0x9818, 0x01CA3A, 6, 0x004C},
    {0x01C744, 0x9819, 0x01CA48, 7, 0x004D},  {0x01C76C, 0x981A, 0x01CA56, 8, 0x004E},
    {0x01C794, 0x981B, 0x01CA64, 9, 0x004F},  {0x01C7BC, 0x981C, 0x01CA72, 10, 0x0050},
};

TEST(MenuParade, ControllerCreatesTheTwelveWalkersThenWaits) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    // A non-zero value beforehand, so that the 0 read after the pass proves the controller cleared
    // the word.
    m.write16(TASK + SIGNAL, 0x1234);
    // One below $84, the draw that raises the signal in the next test, so the controller must
    // still be waiting after this pass.
    s.random = {0x83};
    ASSERT_TRUE(m.call(CONTROLLER));
    std::vector<Created> want;
    for (const Constructor& c : constructors) want.push_back({c.entry, c.priority, TASK});
    EXPECT_EQ(s.created(), want);
    EXPECT_EQ(m.read16(TASK + SIGNAL), 0);
    EXPECT_EQ(m.read32(TASK), POSE_WAIT);
    EXPECT_EQ(s.count(RANDOM_BYTE), 1);  // the first draw in the same pass
}

// The signal as the walkers see it after each controller pass.
TEST(MenuParade, PoseSignalStaysUpFor151PassesPerDraw) {
    struct Case {
        std::deque<uint8_t> draws;
        int passes_up;  // consecutive passes from the first with the signal up
    };
    for (const Case& c : {Case{{0x84}, 151},
                          Case{{0x84, 0x84}, 302},   // drawn again in the pass that clears it
                          Case{{0x84, 0x85}, 151}}) {
        SCOPED_TRACE(c.passes_up);
        GameMachine m;
        Services s;
        object_machine(m, s);
        s.random = c.draws;
        m.write32(TASK, POSE_WAIT);
        int up = 0;
        // The limit lies above the longest expected run of 302, so a signal that never drops ends
        // with 400 and fails the count.
        for (int pass = 0; pass < 400; ++pass) {
            ASSERT_TRUE(m.call(m.read32(TASK)));
            // The drop shows on the pass after the hold has handed back: that pass clears the
            // signal and draws again before the walkers look, so a second $84 leaves no gap and
            // the runs add up, 2 x 151 = 302.
            if (m.read16(TASK + SIGNAL) != 36) break;
            ++up;
        }
        EXPECT_EQ(up, c.passes_up);
        EXPECT_EQ(m.read32(TASK), POSE_WAIT);
    }
}

TEST(MenuParade, HoldCountsDownAndHandsBackOnTheBorrow) {
    // Count 0 wraps to $FFFF and hands back; count 1 reaches 0 and still holds, so a count of n
    // takes n + 1 passes.
    for (uint16_t count : {0, 1, 150}) {
        SCOPED_TRACE(count);
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write32(TASK, POSE_HOLD);
        m.write16(TASK + COUNTDOWN, count);
        ASSERT_TRUE(m.call(POSE_HOLD));
        // The cast is needed because count - 1 is an int: for count 0 it would be -1, which does
        // not equal the stored 65535.
        EXPECT_EQ(m.read16(TASK + COUNTDOWN), static_cast<uint16_t>(count - 1));
        EXPECT_EQ(m.read32(TASK), count == 0 ? POSE_RESET : POSE_HOLD);
    }
}

TEST(MenuParade, EachConstructorInitialisesKindAndAction) {
    for (const Constructor& c : constructors) {
        SCOPED_TRACE(c.kind);
        GameMachine m;
        Services s;
        object_machine(m, s);
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(s.records(), std::vector<uint32_t>{c.record});
        EXPECT_EQ(m.read16(TASK + KIND), c.kind);
        EXPECT_EQ(s.actions(), std::vector<uint16_t>{c.action});
        EXPECT_FALSE(s.action_without_bit_6());
        EXPECT_EQ(m.read32(TASK), WALKER_START);
        EXPECT_EQ(s.count(DISPLAY), 0);  // not drawn in its first pass
    }
}

// A walker whose parent is a controller block; the action tables give 0x200 + kind for walking
// and 0x300 + kind for the pose.
struct Walker {
    GameMachine m;
    Services s;
    Walker() {
        object_machine(m, s);
        std::vector<uint16_t> walk, pose;
        // Sixteen words fill the 32 bytes between the two table addresses exactly, so neither
        // patch runs into the other table.
        for (uint16_t k = 0; k < 16; ++k) {
            walk.push_back(0x200 + k);
            pose.push_back(0x300 + k);
        }
        m.patch_rom(WALK_ACTIONS, walk);
        m.patch_rom(POSE_ACTIONS, pose);
        // A task stores only the low word of its parent's address, here $0600 for the block at
        // $100600.
        m.write16(TASK + PARENT, CONTROLLER_BLOCK & 0xFFFF);
        // Kind 3 makes the expected actions $203 for walking and $303 for the pose.
        m.write16(TASK + KIND, 3);
    }
    // Reads the handler afresh, so repeated calls follow the walker's own state changes. A failed
    // ASSERT leaves only this helper, not the calling test.
    void pass() { ASSERT_TRUE(m.call(m.read32(TASK))); }
    int16_t x() { return static_cast<int16_t>(m.read16(TASK + POS_X)); }
    // Puts a walker in mid-row without running its start. Velocity is 16.16 fixed point: $10000 is
    // one pixel right per pass, $FFFF0000 one pixel left. The depth is left unset, so a later
    // non-zero POS_Y shows that a handler stored it.
    void place(uint32_t handler, int16_t x, uint8_t facing) {
        m.write32(TASK, handler);
        m.write16(TASK + POS_X, static_cast<uint16_t>(x));
        m.write8(TASK + FACING, facing);
        m.write32(TASK + SPEED_X, 0x10000);
        m.write32(TASK + VEL_X, facing ? 0xFFFF0000 : 0x10000);
    }
};

TEST(MenuParade, StartPicksTheRowFromTheFacingByte) {
    struct Case {
        uint8_t facing;
        uint32_t handler;
        uint8_t facing_after;
        uint32_t depth, vel_x;
        int16_t x_after;
    };
    // Bit 7 set selects the top row and the other bits are dropped ($C3 becomes $80); exactly 0
    // selects the bottom row. Depths are 16.16 too, 8 and 176. A walker that starts also takes its
    // first step in the same pass, from 100 to 99 or 101.
    for (const Case& c : {Case{0x80, TOP_ROW, 0x80, 0x80000, 0xFFFF0000, 99},
                          Case{0xC3, TOP_ROW, 0x80, 0x80000, 0xFFFF0000, 99},
                          Case{0x00, BOTTOM_ROW, 0x00, 0xB00000, 0x10000, 101},
                          Case{0x01, WALKER_START, 0x01, 0, 0, 100},   // never starts
                          Case{0x7F, WALKER_START, 0x7F, 0, 0, 100}}) {
        SCOPED_TRACE(int(c.facing));
        Walker w;
        w.m.write32(TASK, WALKER_START);
        w.m.write16(TASK + POS_X, 100);
        w.m.write8(TASK + FACING, c.facing);
        w.pass();
        // Holds for the waiting cases as well: the speed is stored before the facing byte decides
        // anything.
        EXPECT_EQ(w.m.read32(TASK + SPEED_X), 0x10000u);
        EXPECT_EQ(w.m.read32(TASK), c.handler);
        EXPECT_EQ(w.m.read8(TASK + FACING), c.facing_after);
        EXPECT_EQ(w.m.read32(TASK + POS_Y), c.depth);
        EXPECT_EQ(w.m.read32(TASK + VEL_X), c.vel_x);
        EXPECT_EQ(w.x(), c.x_after);
        EXPECT_EQ(w.s.count(DISPLAY), c.handler == WALKER_START ? 0 : 1);
    }
}

// Turns at x <= -32 on the top row and x >= 352 on the bottom row, in one pass each.
TEST(MenuParade, RowsTurnAtTheEdgesWithinOnePass) {
    struct Case {
        uint32_t handler;
        int16_t x;
        uint8_t facing;
        int16_t x_after_1, x_after_2;
        uint32_t handler_after_2, depth_after_2;
        uint8_t facing_after_2;
    };
    // The edge is tested before the move. From -31 the first pass only reaches -32; the second
    // sees -32, turns and steps back to -31. From -30 the second pass still sees -31, so it moves
    // on to -32 without turning, and the depth stays 0 because only a turn stores it.
    for (const Case& c : {Case{TOP_ROW, -31, 0x80, -32, -31, BOTTOM_ROW, 0xB00000, 0x00},
                          Case{BOTTOM_ROW, 351, 0x00, 352, 351, TOP_ROW, 0x80000, 0x80},
                          Case{TOP_ROW, -30, 0x80, -31, -32, TOP_ROW, 0, 0x80},
                          Case{BOTTOM_ROW, 350, 0x00, 351, 352, BOTTOM_ROW, 0, 0x00}}) {
        SCOPED_TRACE(c.x);
        Walker w;
        w.place(c.handler, c.x, c.facing);
        w.pass();
        EXPECT_EQ(w.x(), c.x_after_1);
        w.pass();
        EXPECT_EQ(w.x(), c.x_after_2);
        EXPECT_EQ(w.m.read32(TASK), c.handler_after_2);
        EXPECT_EQ(w.m.read32(TASK + POS_Y), c.depth_after_2);
        EXPECT_EQ(w.m.read8(TASK + FACING), c.facing_after_2);
        EXPECT_EQ(w.s.count(DISPLAY), 2);  // drawn in both passes
        EXPECT_EQ(w.s.count(UPDATE), 2);
    }
}

TEST(MenuParade, PoseFreezesTheWalkerAndReturnsToItsRow) {
    for (uint32_t row : {TOP_ROW, BOTTOM_ROW}) {
        SCOPED_TRACE(row);
        Walker w;
        const bool top = row == TOP_ROW;
        w.place(row, 100, top ? 0x80 : 0x00);
        // Raised in the parent's block, not the walker's own, where the same offset holds the
        // kind.
        w.m.write16(CONTROLLER_BLOCK + SIGNAL, 36);
        w.pass();
        EXPECT_EQ(w.x(), 100);
        EXPECT_EQ(w.m.read32(TASK + VEL_X), 0u);
        EXPECT_EQ(w.m.read32(TASK), WALKER_POSE);
        // The row handler is kept here during the pose, which is how one pose handler serves both
        // rows.
        EXPECT_EQ(w.m.read32(TASK + PENDING), row);
        EXPECT_EQ(w.s.actions(), std::vector<uint16_t>{0x303});
        // A further pass with the signal up must not set the pose action again; the action list
        // checked below holds $303 once.
        w.pass();
        EXPECT_EQ(w.x(), 100);
        EXPECT_EQ(w.m.read32(TASK), WALKER_POSE);
        w.m.write16(CONTROLLER_BLOCK + SIGNAL, 0);
        w.m.write8(TASK + OBJECT_FLAGS, 0);  // the walk action sets bit 6 again itself
        w.pass();  // still stands in this pass, then walks again
        EXPECT_EQ(w.x(), 100);
        EXPECT_EQ(w.s.actions(), (std::vector<uint16_t>{0x303, 0x203}));
        EXPECT_FALSE(w.s.action_without_bit_6());
        EXPECT_EQ(w.m.read32(TASK), row);
        w.pass();
        // The pose zeroed VEL_X, so this step shows that the velocity was restored with the sign
        // that fits the row.
        EXPECT_EQ(w.x(), top ? 99 : 101);  // same direction, same row
        EXPECT_EQ(w.s.count(DISPLAY), 4);
    }
}

TEST(MenuParade, EntriesInsideInstructions) {
    {   // ORI.B #$80,D5 from the seventh constructor's kind store, then its action.
        GameMachine m;
        Services s;
        object_machine(m, s);
        // $11 OR $80 gives $91, so the old bits must survive.
        m.d(5) = 0x00000011;
        m.run_block(0x01C700);
        EXPECT_EQ(m.d(5), 0x91u);
        EXPECT_EQ(m.d(0) & 0xFFFF, 0x004Bu);
        EXPECT_EQ(m.read8(TASK + OBJECT_FLAGS) & 0x40, 0x40);
        EXPECT_EQ(pending_call(m), (RecordedCall{SET_ACTION, 0x01C714}));
    }
    {   // ORI.B #$FA,-116(A4,D0.W), then the pose action through A0 as found.
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.d(0) = 0x120;
        // The operand address is A4 + D0.W - 116, here TASK + $AC, and $05 OR $FA gives $FF. D0
        // serves as the index first and is then overwritten by the action.
        m.write8(TASK + 0x120 - 116, 0x05);
        m.a(0) = 0x100900;
        m.write16(TASK + KIND, 2);
        // Kind 2 indexes words, so the action is read from A0 + 4 rather than from the pose table
        // in ROM.
        m.write16(0x100904, 0x0777);
        m.run_block(0x01C8FE);
        EXPECT_EQ(m.read8(TASK + 0x120 - 116), 0xFF);
        EXPECT_EQ(m.d(0) & 0xFFFF, 0x0777u);
        EXPECT_EQ(pending_call(m), (RecordedCall{SET_ACTION, 0x01C91A}));
    }
}

}  // namespace
