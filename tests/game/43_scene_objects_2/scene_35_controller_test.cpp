// Scene 35's controller: the four set-up passes (pieces, cast, eleven palette slots, the latched
// mask, eleven sequences), then the timeline: the intro wait (a button ends the scene at once),
// the fighter's message of set 5, the scroll to -32.0, the hand-over to the figure and the end.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "43_scene_objects_2/scene_controller_fixture.h"

namespace {

using namespace scene_controllers;

constexpr uint32_t SETUP = 0x02598C, SHOW = 0x025BDC, INTRO_WAIT = 0x025BE8, FIRST_MESSAGE = 0x025C02,
                   MESSAGE_LOOP = 0x025C18, SCROLL_LOOP = 0x025C60, SCROLL_HOLD = 0x025C84,
                   WAIT_ZOOM = 0x025D04, TALK_LOOP = 0x025D24, FINAL_WAIT = 0x025D40, WAIT_FINISH = 0x025D86,
                   IDLE = 0x025DBA, MESSAGE_END_FLAG = 0x025C96, SCROLL_STOP_FLAG = 0x025CB8;
constexpr uint32_t PALETTE_OFFSETS = 0x025862, MESSAGES_SET_5 = 0x026084;

TEST(Scene35Setup, FourPassesOfSetUp) {
    Controller t;
    patch_rom_bytes(t.m, PALETTE_OFFSETS + 3, {0xF8});
    t.m.write16(OPPONENT_TYPE, 3);
    t.m.write8(FLAGS_INIT_1, 0x10);
    t.m.write8(FLAGS_INIT_2, 0x20);
    t.m.write16(MATCH_PLAYER_SIDES, 1);
    t.m.write8(DISPLAY_SLOT_MASK, 0x05);
    t.m.write16(MASTER + STEP, 0x5555);
    t.start(SETUP);
    t.pass();
    EXPECT_EQ(t.palette_sets(), std::vector<uint16_t>{0});  // loads the set the starter stored
    EXPECT_EQ(t.s.created(), SCENE_PIECES);
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 0xFB);
    EXPECT_EQ(t.m.read8(SCREEN_STATE_REQUEST), 0xFF);
    EXPECT_EQ(t.step(), 0);
    EXPECT_EQ(t.s.sounds(), std::vector<uint16_t>{0x43});
    EXPECT_EQ(t.handler(), 0x0259FEu);

    t.s.clear();
    t.pass();
    EXPECT_EQ(t.m.read16(FIGHTER_INDEX), 3);
    EXPECT_EQ(t.m.read8(FIGHTER_FLAGS), 0x10);
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{0x025DBC, 0x8110, MASTER}, {0x025E9A, 0x8120, MASTER}}));
    const std::vector<uint32_t> claims = {0x0070000E, 0x0071000E, 0x0072000E, 0x0073000E, 0x0074000E, 0x0075000E,
                                          0x0076000E, 0x0077000E, 0x0078000E, 0x0038000E, 0x0008000E};
    EXPECT_EQ(t.claims(), claims);  // $F8 + $10 loses its carry: key $08
    EXPECT_EQ(t.m.read16(MASTER + KEY), 0x0008);
    EXPECT_EQ(t.handler(), 0x025AF0u);

    t.pass();
    EXPECT_EQ(t.m.read8(LATCHED), 0x05);
    EXPECT_EQ(t.m.read8(DISPLAY_SLOT_MASK), 0x85);
    EXPECT_EQ(t.handler(), 0x025B04u);

    t.pass();
    const std::vector<Sequence> sequences = {{0x70, 0x9B, 5}, {0x71, 0x7E, 5}, {0x72, 0x7F, 5}, {0x73, 0x80, 5},
                                             {0x74, 0x81, 5}, {0x75, 0x82, 5}, {0x76, 0x83, 5}, {0x77, 0x91, 5},
                                             {0x78, 0x93, 5}, {0x38, 0x38, 5}, {0x08, 0x08, 5}};
    EXPECT_EQ(t.sequences(), sequences);
    EXPECT_EQ(t.step(), 1);
    EXPECT_EQ(t.countdown(), 30);
    EXPECT_EQ(t.handler(), SHOW);
}

// match_player_sides other than 1 takes the second flag byte; the table is indexed by the type.
TEST(Scene35Setup, FlagsBySidesAndKeyByType) {
    struct Case {
        uint16_t sides, type;
        uint8_t flags;
        uint16_t key;
    };
    const Case cases[] = {{1, 0, 0x10, 0x11}, {2, 0, 0x20, 0x21}, {0, 9, 0x20, 0x2A}, {0x8001, 1, 0x20, 0x22}};
    for (const Case& c : cases) {
        Controller t;
        patch_rom_bytes(t.m, PALETTE_OFFSETS, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A});
        t.m.write16(OPPONENT_TYPE, c.type);
        t.m.write8(FLAGS_INIT_1, 0x10);
        t.m.write8(FLAGS_INIT_2, 0x20);
        t.m.write16(MATCH_PLAYER_SIDES, c.sides);
        t.start(0x0259FE);
        t.pass();
        EXPECT_EQ(t.m.read8(FIGHTER_FLAGS), c.flags) << c.sides;
        EXPECT_EQ(t.m.read16(MASTER + KEY), c.key) << c.sides;
    }
}

// The intro wait ends 31 passes after the arming one (30 stored, first decrement in the show
// pass); the first message starts in the next pass with the set-5 number of the fighter.
TEST(Scene35Timeline, IntroWaitThenFirstMessage) {
    Controller t;
    patch_rom_bytes(t.m, MESSAGES_SET_5, {0x41, 0x42, 0x43, 0x44});
    t.m.write16(FIGHTER_INDEX, 4);
    t.m.write16(MESSAGE_SKIP_REQUEST, 0xFFFE);
    t.m.write16(MASTER + COUNTDOWN, 30);
    t.m.write16(MASTER + STEP, 1);
    t.start(SHOW);
    EXPECT_EQ(t.passes_to(FIRST_MESSAGE), 31);
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 7);
    EXPECT_EQ(t.step(), 1);
    t.msg.steps = {{1, 0}};
    t.turn_pass();
    EXPECT_EQ(t.step(), 2);
    EXPECT_EQ(t.msg.started(), std::vector<uint32_t>{5u << 16 | 0x44});
    EXPECT_EQ(t.m.read16(MESSAGE_SKIP_REQUEST), 0x00FE);
    EXPECT_EQ(t.skips(), 1);
    EXPECT_EQ(t.msg.steps_taken(), 1);
    EXPECT_EQ(t.handler(), MESSAGE_LOOP);
}

// A button in the first intro pass: step 6, the box cleared and the finishing task created in
// that pass; its $FFFF then brings $FFEE to the parent once, with sounds 3 and 7.
TEST(Scene35Timeline, ButtonInTheIntroEndsTheScene) {
    Controller t;
    t.m.write16(MASTER + COUNTDOWN, 30);
    t.m.write16(MASTER + STEP, 1);
    t.msg.pressed_turns = {1};
    t.start(SHOW);
    t.turn_pass();
    EXPECT_EQ(t.step(), 6);
    EXPECT_EQ(t.msg.blanks(), std::vector<uint32_t>{MESSAGE_BOX});
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{FADE_OUT_TASK, 0x9000, MASTER}}));
    EXPECT_EQ(t.handler(), WAIT_FINISH);
    EXPECT_EQ(t.m.read16(FLOW_TASK + DONE_CODE), 0);
    t.turn_pass();
    EXPECT_EQ(t.handler(), WAIT_FINISH);
    t.m.write16(MASTER + COUNTDOWN, 0xFFFF);
    t.turn_pass();
    EXPECT_EQ(t.m.read16(FLOW_TASK + DONE_CODE), 0xFFEE);
    EXPECT_EQ(t.s.sounds(), (std::vector<uint16_t>{3, 7}));
    EXPECT_EQ(t.handler(), IDLE);
    t.m.write16(FLOW_TASK + DONE_CODE, 0);
    t.turn_pass();
    EXPECT_EQ(t.m.read16(FLOW_TASK + DONE_CODE), 0);
    EXPECT_EQ(t.s.sounds().size(), 2u);
}

// The message loop goes on for D0 = 1 and -1 alike; the hold lasts 60 passes after the arming
// one unless a button cuts it; the scroll loop starts in the pass the hold ends.
TEST(Scene35Timeline, MessageLoopAndHold) {
    for (uint16_t d0 : {uint16_t{1}, uint16_t{0xFFFF}}) {
        Controller t;
        t.msg.steps = {{1, 0}, {1, 0}, {0xFFFE, d0}};
        t.start(MESSAGE_LOOP);
        EXPECT_EQ(t.passes_to(0x025C36), 3) << d0;
        EXPECT_EQ(t.countdown(), 59);  // the hold's first decrement in the same pass
        EXPECT_EQ(t.passes_to(SCROLL_LOOP), 60);
        EXPECT_EQ(t.step(), 3);
        EXPECT_EQ(t.m.read32(SCROLL_STEP), 0xFFFF0000u);
    }
    Controller t;
    t.m.write16(MASTER + COUNTDOWN, 60);
    t.msg.pressed_turns = {2};
    t.start(0x025C36);
    t.turn_pass();
    EXPECT_EQ(t.handler(), 0x025C36u);
    t.turn_pass();
    EXPECT_EQ(t.handler(), SCROLL_LOOP);
}

// The scroll loop needs both flags: bit 0 once a step returns a negative D0 (1 does not count),
// bit 1 once scroll_x is at or below -32.0 (clamped to it, the step stopped).
TEST(Scene35Timeline, ScrollLoopFlags) {
    struct Case {
        uint32_t scroll_x;
        bool reached;
        uint32_t after;
    };
    const Case cases[] = {{0xFFE00000, true, 0xFFE00000}, {0xFFE00001, false, 0xFFE00001},
                          {0xFFDF0000, true, 0xFFE00000}, {0x80000000, true, 0xFFE00000},
                          {0x7FFF0000, false, 0x7FFF0000}};
    for (const Case& c : cases) {
        Controller t;
        t.m.write32(SCROLL_X, c.scroll_x);
        t.m.write32(SCROLL_STEP, 0xFFFF0000);
        t.msg.steps = {{1, 1}};
        t.start(SCROLL_LOOP);
        t.turn_pass();
        EXPECT_EQ(t.m.read32(SCROLL_X), c.after) << std::hex << c.scroll_x;
        EXPECT_EQ(t.m.read32(SCROLL_STEP), c.reached ? 0u : 0xFFFF0000u);
        EXPECT_EQ(t.countdown(), c.reached ? 2 : 0);
    }
    Controller t;
    t.m.write32(SCROLL_X, 0xFFE00000);
    t.msg.steps = {{1, 0}, {0xFFFF, 0xFFFF}};
    t.start(SCROLL_LOOP);
    t.turn_pass();
    EXPECT_EQ(t.countdown(), 2);
    EXPECT_EQ(t.handler(), SCROLL_LOOP);
    t.turn_pass();
    EXPECT_EQ(t.handler(), SCROLL_HOLD);
    EXPECT_EQ(t.countdown(), 59);
    EXPECT_EQ(t.msg.steps_taken(), 2);
    t.turn_pass();  // the hold neither steps nor hurries the message
    EXPECT_EQ(t.msg.steps_taken(), 2);
    EXPECT_EQ(t.skips(), 2);
}

// After the scroll hold: step 4 and the box cleared; -4 from the figure starts step 5, -5 ends the
// talk; the final wait lasts 60 passes after the arming one (a button cuts it) and ends in step 6.
TEST(Scene35Timeline, HandOverToTheFigureAndEnd) {
    Controller t;
    t.m.write16(MASTER + COUNTDOWN, 0);
    t.m.write16(MASTER + SIGNAL, 0);
    t.start(SCROLL_HOLD);
    t.turn_pass();
    EXPECT_EQ(t.step(), 4);
    EXPECT_EQ(t.msg.blanks(), std::vector<uint32_t>{MESSAGE_BOX});
    EXPECT_EQ(t.handler(), WAIT_ZOOM);
    t.m.write16(MASTER + SIGNAL, 0xFFFB);
    t.turn_pass();
    EXPECT_EQ(t.handler(), WAIT_ZOOM);
    t.m.write16(MASTER + SIGNAL, 0xFFFC);
    t.turn_pass();
    EXPECT_EQ(t.handler(), 0x025D18u);
    EXPECT_EQ(t.step(), 4);
    t.turn_pass();
    EXPECT_EQ(t.step(), 5);
    EXPECT_EQ(t.handler(), TALK_LOOP);
    t.m.write16(MASTER + SIGNAL, 0xFFFB);
    t.turn_pass();
    EXPECT_EQ(t.handler(), FINAL_WAIT);
    EXPECT_EQ(t.passes_to(WAIT_FINISH), 60);
    EXPECT_EQ(t.step(), 6);
    EXPECT_EQ(t.msg.blanks().size(), 2u);
    EXPECT_EQ(t.countdown(), 0);
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{FADE_OUT_TASK, 0x9000, MASTER}}));
}

// The two flag subroutines on their own: a set flag returns at once.
// Each flag subroutine returns on its own bit only: with the other bit set it still does its work.
TEST(Scene35Timeline, EachFlagSubroutineTestsItsOwnBit) {
    struct Case {
        uint16_t flags;
        int steps;
        uint32_t scroll_after;
    };
    const Case cases[] = {{1, 0, 0xFFE00000}, {2, 1, 0xFFD00000}};
    for (const Case& c : cases) {
        Controller t;
        t.m.a(4) = MASTER;
        t.m.write16(MASTER + COUNTDOWN, c.flags);
        t.m.write32(SCROLL_X, 0xFFD00000);
        t.msg.steps = {{0xFFFF, 0xFFFF}};
        ASSERT_TRUE(t.m.call(MESSAGE_END_FLAG));
        ASSERT_TRUE(t.m.call(SCROLL_STOP_FLAG));
        EXPECT_EQ(t.msg.steps_taken(), c.steps) << c.flags;
        EXPECT_EQ(t.m.read32(SCROLL_X), c.scroll_after) << c.flags;
        EXPECT_EQ(t.countdown(), 3) << c.flags;
    }
}

TEST(Scene35Timeline, FlagSubroutinesReturnWhenSet) {
    Controller t;
    t.m.a(4) = MASTER;
    t.m.write16(MASTER + COUNTDOWN, 3);
    t.m.write32(SCROLL_X, 0x80000000);
    ASSERT_TRUE(t.m.call(MESSAGE_END_FLAG));
    ASSERT_TRUE(t.m.call(SCROLL_STOP_FLAG));
    EXPECT_EQ(t.msg.steps_taken(), 0);
    EXPECT_EQ(t.m.read32(SCROLL_X), 0x80000000u);
}

}  // namespace
