// The air phase of leap attack 198: the flag sound, the first event that switches the side-1
// object and starts the 8-pass hold, the landing with its slide and action $C8, the recovery's
// event with the 12-pass hold, and the end through return_to_neutral.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "leap_fixture.h"

namespace {

using namespace block7;

constexpr uint32_t AIR = 0x050EF2, LANDING = 0x050F4A, RECOVERY = 0x050FAE, RECOVERY_END = 0x050FD8,
                   FIRST_HOLD = 0x050FF6, FIRST_HOLD_PASS = 0x05101A, SECOND_HOLD = 0x051032,
                   SECOND_HOLD_PASS = 0x051050, COUNT = 164;

TEST(Block7LeapAirPhase, FlagSound) {
    for (uint8_t flags : {0x00, 0x01, 0xFE}) {
        Block7Leaps b;
        b.m.write8(P1 + ACTION_FLAGS, flags);
        ASSERT_TRUE(b.pass(AIR));
        EXPECT_EQ(b.sounds(), flags & 1 ? std::vector<uint16_t>{0x1CAA} : std::vector<uint16_t>{}) << int(flags);
        EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), flags & 0xFE);
    }
}

// Bit 3 of +106 switches the side-1 object to $03D942 and only displays the fighter; the bit is
// left set.
TEST(Block7LeapAirPhase, FirstEventSwitchesTheOtherObject) {
    Block7Leaps b;
    b.m.write8(P1 + FRAME_FLAGS, 0x08);
    b.m.write32(P2 + PENDING, 0x00001234);
    ASSERT_TRUE(b.pass(AIR));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{ADD_TO_DISPLAY_LIST}));
    EXPECT_TRUE(b.opponent_switching_to(0x03D942));
    EXPECT_EQ(b.m.read8(P1 + FRAME_FLAGS), 0x08);
    EXPECT_EQ(b.handler(), FIRST_HOLD);
}

// Without the event: gravity, and above zero the fighter moves; at or below zero it lands in the
// same pass. The object at +148 is left alone.
TEST(Block7LeapAirPhase, FallAndTouchDown) {
    for (int32_t d0 : {1, 0, -1, INT32_MIN}) {
        SCOPED_TRACE(d0);
        Block7Leaps b;
        b.gravity_result = d0;
        b.m.write8(P1 + FRAME_FLAGS, 0xF7);
        ASSERT_TRUE(b.pass(AIR));
        EXPECT_EQ(b.m.read32(P2 + PENDING), 0u);
        if (d0 > 0) {
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
            EXPECT_EQ(b.handler(), AIR);
        } else {
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xC8}));
            EXPECT_EQ(b.handler(), RECOVERY);
        }
    }
}

// The landing: hit code 91 with the marks cleared, the ten motion longs clear before the slide
// is set, action $C8, and the recovery at once (its event bit cleared by the action start).
TEST(Block7LeapAirPhase, Landing) {
    Block7Leaps b;
    b.set_motion(0x33333333);
    b.set_marks();
    b.m.write8(P1 + FRAME_FLAGS, 0x10);
    ASSERT_TRUE(b.pass(LANDING));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_AUX_VEL, SET_AUX_ACCEL, SET_OBJECT_ACTION, UPDATE_FIGHTER,
                                                   HIT_LIST}));
    EXPECT_EQ(b.motion_at(SET_AUX_VEL), cleared_motion());
    EXPECT_EQ(b.d0_at(SET_AUX_VEL), 0x00040000u);
    EXPECT_EQ(b.d0_at(SET_AUX_ACCEL), 0x00003000u);
    EXPECT_EQ(b.hit_codes(), (std::vector<uint8_t>{91}));
    EXPECT_TRUE(b.marks_cleared_at_actions());
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xC8}));
    EXPECT_EQ(b.handler(), RECOVERY);
    EXPECT_EQ(b.m.read32(P2 + PENDING), 0u);
}

TEST(Block7LeapAirPhase, Recovery) {
    struct Case {
        uint8_t frame, anim;
        std::vector<uint32_t> routines;
        uint32_t handler;
        uint32_t pending;
    };
    const Case cases[] = {{0x10, 0x80, {ADD_TO_DISPLAY_LIST}, SECOND_HOLD, 0x8003D9DA},
                          {0xEF, 0x00, {UPDATE_FIGHTER, HIT_LIST}, RECOVERY, 0},
                          {0x00, 0x80, {END_MOVE}, RECOVERY, 0}};
    for (const Case& c : cases) {
        Block7Leaps b;
        b.m.write8(P1 + FRAME_FLAGS, c.frame);
        b.m.write8(P1 + ANIM_FLAGS, c.anim);
        ASSERT_TRUE(b.pass(RECOVERY));
        EXPECT_EQ(b.routines(), c.routines) << int(c.frame);
        EXPECT_EQ(b.handler(), c.handler) << int(c.frame);
        EXPECT_EQ(b.m.read32(P2 + PENDING), c.pending) << int(c.frame);
        EXPECT_EQ(b.m.read8(P1 + BYTE_183), 0);  // the recovery never marks +183
    }
}

// A hold: the start pass and every later pass only display the fighter; the count reaches 0 in
// the last pass, which stores the next state.
TEST(Block7LeapAirPhase, Holds) {
    struct Hold {
        uint32_t start, pass, after, child;
        int passes;
    };
    const Hold holds[] = {{FIRST_HOLD, FIRST_HOLD_PASS, LANDING, 0x03EBD8, 8},
                          {SECOND_HOLD, SECOND_HOLD_PASS, RECOVERY_END, 0x03EBEE, 12}};
    for (const Hold& h : holds) {
        SCOPED_TRACE(h.passes);
        Block7Leaps b;
        b.m.write8(P1 + FRAME_FLAGS, 0xFF);
        ASSERT_TRUE(b.pass(h.start));
        EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{h.child}));
        EXPECT_TRUE(b.tasks_owned_by_fighter());
        if (h.start == FIRST_HOLD) {
            EXPECT_EQ(b.m.read8(P1 + FRAME_FLAGS), 0xEF);
        }
        for (int n = 2; n <= h.passes; ++n) {
            EXPECT_EQ(b.handler(), h.pass) << n;
            ASSERT_TRUE(b.next_pass());
        }
        EXPECT_EQ(b.m.read16(P1 + COUNT), 0);
        EXPECT_EQ(b.handler(), h.after);
        std::vector<uint32_t> displays(h.passes, ADD_TO_DISPLAY_LIST);
        displays.insert(displays.begin(), CREATE_TASK);
        EXPECT_EQ(b.routines(), displays);
    }
}

// The count is compared as a signed word after the step: a result of $8000 and below, or 0,
// ends the hold; $7FFF does not.
TEST(Block7LeapAirPhase, HoldCountIsSigned) {
    struct Case {
        uint16_t count;
        bool ends;
    };
    const Case cases[] = {{1, true}, {2, false}, {0, true}, {0x8000, false}, {0x8001, true}, {0xFFFF, true}};
    for (uint32_t pass : {FIRST_HOLD_PASS, SECOND_HOLD_PASS})
        for (const Case& c : cases) {
            Block7Leaps b;
            b.m.write16(P1 + COUNT, c.count);
            ASSERT_TRUE(b.pass(pass));
            EXPECT_EQ(b.m.read16(P1 + COUNT), static_cast<uint16_t>(c.count - 1));
            EXPECT_EQ(b.handler(), c.ends ? (pass == FIRST_HOLD_PASS ? LANDING : RECOVERY_END) : pass) << c.count;
        }
}

// Entries inside the first hold's instructions: each decoded byte operation, then the hold's code
// from where it rejoins, with the registers and count as found (count 1 ends the hold).
TEST(Block7LeapAirPhase, FirstHoldInsideEntries) {
    struct Case {
        uint32_t entry;
        int reg;  // the data register the decoded ORI.B sets bits in
        uint8_t bits;
        std::vector<uint32_t> routines;
        uint32_t handler;
        uint16_t count;  // word +164 after the pass, from 1
    };
    const Case cases[] = {
        {0x051004, 3, 0xD8, {CREATE_TASK, ADD_TO_DISPLAY_LIST}, LANDING, 0},  // the child with A6 as found
        {0x051010, 0, 0x6E, {ADD_TO_DISPLAY_LIST}, LANDING, 0},
        {0x05101C, 0, 0xEE, {}, LANDING, 0},  // the count-down without the display call
        {0x05102C, 5, 0x4A, {}, 0x00ABCDEF, 1},  // straight to the RTS
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Block7Leaps b;
        b.m.write32(P1 + HANDLER, 0x00ABCDEF);
        b.m.write16(P1 + COUNT, 1);
        b.m.d(c.reg) = 0x12345600;
        b.m.d(7) = 0xABCD0000;
        b.m.a(6) = 0x00012344;
        ASSERT_TRUE(b.m.call(c.entry));
        EXPECT_EQ(b.m.d(c.reg), 0x12345600u | c.bits);
        EXPECT_EQ(b.routines(), c.routines);
        EXPECT_EQ(b.handler(), c.handler);
        EXPECT_EQ(b.m.read16(P1 + COUNT), c.count);
        if (!c.routines.empty() && c.routines.front() == CREATE_TASK) {
            const services::ServiceCall& call = b.s.calls_to(CREATE_TASK).at(0);
            EXPECT_EQ(call.d(7), 0xABCD6000u);  // only the word of the priority
            EXPECT_EQ(call.d(6), P1);
            EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{0x00012344}));
        }
    }
}

// Entered at the branch, the Z flag the caller left decides.
TEST(Block7LeapAirPhase, BranchOnTheFlagItFinds) {
    for (uint8_t z : {0, 1}) {
        Block7Leaps b;
        b.m.write32(P1 + HANDLER, AIR);
        b.m.flag(FLAG_Z) = z;
        ASSERT_TRUE(b.m.call(0x050F0C));
        EXPECT_EQ(b.routines().at(0), z ? GRAVITY_STEP : ADD_TO_DISPLAY_LIST);
    }
}

}  // namespace
