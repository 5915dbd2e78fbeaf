// The roaming object's constructor, intro, idle choice and random dispatch, and the waits and
// the turn toward the screen centre that its behaviours share.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "roaming_object_fixture.h"

namespace {

using namespace roaming;

// Screen X is 400 - 300 = 100, inside the view, and $09 has bits 1 and 2 clear, so the idle
// neither waits nor walks and one pass runs from the constructor to a behaviour. The log therefore
// holds no update or display from the roaming object itself, and both random draws are used up in
// order: the idle's byte first, then the nibble.
TEST(RoamingObject, ConstructorWithoutIntroChoosesInTheSamePass) {
    Object o;
    o.m.write16(FLOW_SELECTOR, 2);
    o.m.write16(o.at(POS_X), 400);
    o.m.write16(LAYER_SCROLL_X, 300);  // screen X 100
    o.dispatch_tables(0x01284A, 16, 0x01285A, 6);
    o.randoms = {0x09, 0x0D};  // bits 1-2 clear: no wait; nibble 13 -> long 1
    o.pass(0x012726);
    EXPECT_EQ(o.record, 0x0133C4u);
    EXPECT_EQ(o.log, (Log{"init", "action 80", "random", "nibble", "behaviour 1"}));
}

// Selector 1 takes the intro path: the pass ends in the shared countdown wait, with the intro's
// next step stored as the pending continuation.
TEST(RoamingObject, ConstructorOnSelectorOnePlaysTheIntro) {
    Object o;
    o.m.write16(FLOW_SELECTOR, 1);
    o.pass(0x012726);
    EXPECT_EQ(o.log, (Log{"init", "sound 18BE", "action 80", "update", "display"}));
    // The wait switches on the borrow from 0, so a countdown of 120 lasts 121 passes.
    EXPECT_EQ(o.countdown(), 120);
    EXPECT_EQ(o.handler(), COUNTDOWN_WAIT);
    EXPECT_EQ(o.pending(), 0x012778u);

    // Writing the continuation into the handler long skips those passes. The log expected below
    // holds the second pass's calls alone.
    o.m.write32(BLOCK, 0x012778);  // the wait's continuation
    o.pass();
    EXPECT_EQ(o.log, (Log{"action 85", "update", "display"}));
    EXPECT_EQ(o.handler(), 0x01278Eu);
}

// There is no "init" in the expected log, so this entry skips the constructor's start and still
// reaches the idle. D1 keeps its upper 24 bits while its low byte goes from $00 to $2C, and that
// value must still be there when the action is set.
TEST(RoamingObject, EntryInsideTheSelectorCompareGoesToTheIdle) {
    Object o;
    o.m.d(1) = 0x12345600;
    o.randoms = {0x02};
    o.pass(0x012730);
    EXPECT_EQ(o.d1_at_action, 0x1234562Cu);
    EXPECT_EQ(o.log, (Log{"action 80", "random", "update", "display"}));
}

// A frame byte of 0 leaves the handler in place with no sound, even in mode 13. With $08 the sound
// is queued and the handler moves on in the same pass, which is what keeps it from being queued
// again on the next one; mode 13 adds the second sound.
TEST(RoamingObject, IntroSoundOnceAndTheGameModeSound) {
    struct Case {
        uint8_t frame_data;
        uint16_t game_mode;
        Log log;
        uint32_t handler;
    } cases[] = {
        {0x00, 13, {"update", "display"}, 0x01278E},
        {0x08, 12, {"sound 18CB", "update", "display"}, 0x0127BC},
        {0x08, 13, {"sound 18CB", "sound 2F", "update", "display"}, 0x0127BC},
    };
    for (const Case& c : cases) {
        Object o;
        o.m.write32(BLOCK, 0x01278E);
        o.m.write8(o.at(FRAME_DATA_TOP), c.frame_data);
        o.m.write16(GAME_MODE, c.game_mode);
        o.pass();
        EXPECT_EQ(o.log, c.log) << int(c.frame_data) << " " << c.game_mode;
        EXPECT_EQ(o.handler(), c.handler);
    }
}

TEST(RoamingObject, IntroWaitEndsInTheIdle) {
    Object o;
    o.m.write8(o.at(ANIM_FLAGS), 0x80);
    // Bit 2 is set, so the idle chooses its countdown wait and the choice at $012820 is left
    // pending, not run.
    o.randoms = {0x04};
    o.pass(0x0127BC);
    EXPECT_EQ(o.log, (Log{"action 80", "random", "update", "display"}));
    EXPECT_EQ(o.handler(), COUNTDOWN_WAIT);
    EXPECT_EQ(o.pending(), 0x012820u);
}

// Only bits 1 and 2 count: $F9 & 6 = 0 goes straight on to the choice, while $FF & 6 = 6 waits.
// The handler and countdown start with other values, so the expected ones must have been written
// during the pass.
TEST(RoamingObject, IdleWaitsUnlessBitsOneAndTwoAreClear) {
    for (uint8_t value : {0x00, 0x01, 0x08, 0x09, 0xF9, 0x02, 0x04, 0x06, 0xFF}) {
        Object o;
        o.m.write32(BLOCK, 0x0F0000);
        o.m.write16(o.at(POS_X), 1000);  // far right of the view: the choice starts the fast walk
        o.m.write16(o.at(COUNTDOWN), 7);
        o.randoms = {value};
        o.pass(IDLE);
        bool waits = (value & 6) != 0;
        if (waits) {
            EXPECT_EQ(o.log, (Log{"action 80", "random", "update", "display"})) << int(value);
            EXPECT_EQ(o.countdown(), 120);
            EXPECT_EQ(o.handler(), COUNTDOWN_WAIT);
            EXPECT_EQ(o.pending(), 0x012820u);
        } else {
            EXPECT_EQ(o.log, (Log{"action 80", "random", "action 84", "update", "display"})) << int(value);
            EXPECT_EQ(o.handler(), ANIM_END_WAIT);
            EXPECT_EQ(o.pending(), 0x012B8Eu);
        }
    }
}

// The view is taken with a margin of 16 on both sides: pos_x - scroll from -16 to 336 dispatches,
// and one pixel beyond either end walks. With scroll 1000, 984 gives -16 and stays while 983 gives
// -17 and walks; the scroll of -200 shows that the difference is signed.
TEST(RoamingObject, ChoiceOffScreenWalksToTheCentreElseDispatches) {
    struct Case {
        int16_t scroll, pos_x;
        bool walks;
    } cases[] = {
        {0, -16, false}, {0, -17, true}, {0, 336, false}, {0, 337, true},
        {1000, 984, false}, {1000, 983, true}, {-200, 136, false}, {-200, 137, true},
    };
    for (const Case& c : cases) {
        Object o;
        o.dispatch_tables(0x01284A, 16, 0x01285A, 6);
        o.m.write16(LAYER_SCROLL_X, static_cast<uint16_t>(c.scroll));
        o.m.write16(o.at(POS_X), static_cast<uint16_t>(c.pos_x));
        o.randoms = {0x03};
        o.pass(0x012820);
        if (c.walks) {
            EXPECT_EQ(o.log, (Log{"action 84", "update", "display"})) << c.scroll << " " << c.pos_x;
            // The speed is 4.5 in 16.16 fixed point, the same positive value whether the object is
            // off the left or the right side.
            EXPECT_EQ(o.m.read32(o.at(SPEED_X)), 0x00048000u);
            EXPECT_EQ(o.randoms.size(), 1u) << "no random number drawn";
        } else {
            EXPECT_EQ(o.log, (Log{"nibble", "behaviour 3"})) << c.scroll << " " << c.pos_x;
        }
    }
}

// The first table holds 16 bytes and ends where the six longs begin ($01284A + 16 = $01285A). The
// nibble picks a byte and the byte picks a long, here nibble modulo 6, so 13 gives behaviour 1.
// The high four bits of the queued byte are set and must not affect the choice.
TEST(RoamingObject, DispatchUsesTheNibbleThroughBothTables) {
    Object o;
    o.dispatch_tables(0x01284A, 16, 0x01285A, 6);
    for (uint8_t nibble = 0; nibble < 16; ++nibble) {
        o.m.write16(o.at(POS_X), 160);
        o.randoms = {static_cast<uint8_t>(0xF0 | nibble)};
        o.pass(0x012820);
        EXPECT_EQ(o.log, (Log{"nibble", "behaviour " + std::to_string(nibble % 6)})) << int(nibble);
    }
    // The low word 8 is a byte offset, so it selects long 8 / 4 = 2; the $FFFF above it must be
    // ignored.
    o.m.d(1) = 0xFFFF0008;  // the resume entry: only the long table read, by D1.W
    o.pass(0x012844);
    EXPECT_EQ(o.log, (Log{"behaviour 2"}));
}

// The count is unsigned: only a decrement from 0 borrows; $8000 and $8001 count on.
TEST(RoamingObject, CountdownWaitSwitchesOnTheBorrow) {
    for (uint16_t count : {0x0000, 0x0001, 0x0078, 0x8000, 0x8001, 0xFFFF}) {
        Object o;
        o.m.write32(BLOCK, COUNTDOWN_WAIT);
        o.m.write32(o.at(PENDING), 0x012820);
        o.m.write16(o.at(COUNTDOWN), count);
        o.pass();
        EXPECT_EQ(o.log, (Log{"update", "display"}));
        EXPECT_EQ(o.countdown(), static_cast<uint16_t>(count - 1));
        // A count of 1 becomes 0 and stays in the wait for one more pass. The switch only stores
        // the continuation: the pass still updates and displays, and the continuation first runs
        // on the next one.
        EXPECT_EQ(o.handler(), count == 0 ? 0x012820u : COUNTDOWN_WAIT) << count;
    }
}

// Only bit 7 decides, so $7F still waits. The log is the same either way because the continuation
// is stored for the next pass, not entered at once.
TEST(RoamingObject, AnimationEndWaitTakesTheContinuationWhenTheFlagIsSet) {
    for (uint8_t flags : {0x00, 0x7F, 0x80, 0xFF}) {
        Object o;
        o.m.write32(BLOCK, ANIM_END_WAIT);
        o.m.write32(o.at(PENDING), 0x0129C6);
        o.m.write8(o.at(ANIM_FLAGS), flags);
        o.pass();
        EXPECT_EQ(o.log, (Log{"update", "display"}));
        EXPECT_EQ(o.handler(), (flags & 0x80) ? 0x0129C6u : ANIM_END_WAIT) << int(flags);
    }
}

// The distance is pos_x - (scroll + 160). D0 returns the unsigned division of its size by D3,
// remainder in the high word: 71 / 36 gives 1 and 35. D1 returns the new facing as a sign-extended
// long, $80 becoming $FFFFFF80. In the last case $FFF0 + 160 wraps to $0090, which puts $0080 16
// to the left. At the centre both registers are 0 and the facing byte keeps its $55.
TEST(RoamingObject, FaceScreenCentreTurnsAndDivides) {
    struct Case {
        uint16_t scroll, pos_x, divisor;
        uint8_t facing_before;
        uint32_t d0, d1;
        uint8_t facing;
    } cases[] = {
        {100, 260, 36, 0x55, 0, 0, 0x55},                          // at the centre: untouched
        {100, 189, 36, 0x80, (35u << 16) | 1, 0, 0x00},            // 71 left of it: one cycle
        {100, 224, 36, 0x80, 1, 0, 0x00},                          // 36 left
        {100, 360, 24, 0x00, (4u << 16) | 4, 0xFFFFFF80, 0x80},    // 100 right
        {0xFFF0, 0x0080, 24, 0x80, 16u << 16, 0, 0x00},           // 16 left, wrapping scroll
    };
    for (const Case& c : cases) {
        Object o;
        o.m.write16(LAYER_SCROLL_X, c.scroll);
        o.m.write16(o.at(POS_X), c.pos_x);
        o.m.write8(o.at(FACING), c.facing_before);
        // Filling both registers shows that the routine sets all 32 bits of each, also when it has
        // nothing to turn.
        o.m.d(0) = 0xDEADBEEF;
        o.m.d(1) = 0xDEADBEEF;
        o.m.d(3) = c.divisor;
        ASSERT_TRUE(o.m.call(0x012D06));
        EXPECT_EQ(o.m.d(0), c.d0) << c.pos_x;
        EXPECT_EQ(o.m.d(1), c.d1) << c.pos_x;
        EXPECT_EQ(o.m.read8(o.at(FACING)), c.facing) << c.pos_x;
    }
}

// The roaming object's own action starts each set bit 6 of object_flags themselves: a block whose
// flags byte is clear must hold exactly $40 when set_object_action is called (the fixture's
// stand-in checks the bit at the call).

TEST(RoamingObject, EachActionStartSetsBitSixOfClearFlags) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint16_t selector;
        std::deque<uint8_t> randoms;
        const char* action;
    };
    const Case cases[] = {
        {"constructor, intro path: action $80", 0x012726, 1, {}, "action 80"},
        {"intro: action $85", 0x012778, 0, {}, "action 85"},
        {"idle: action $80", 0x0127D4, 0, {0x02}, "action 80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object o;
        o.m.write16(FLOW_SELECTOR, c.selector);
        o.m.write8(o.at(OBJECT_FLAGS), 0);
        o.randoms = c.randoms;
        o.pass(c.entry);
        ASSERT_FALSE(o.log.empty());
        EXPECT_NE(std::find(o.log.begin(), o.log.end(), c.action), o.log.end());
        // The whole byte is compared, so a pass that leaves any other flag bit set fails as well.
        EXPECT_EQ(o.m.read8(o.at(OBJECT_FLAGS)), 0x40);
    }
}

}  // namespace
