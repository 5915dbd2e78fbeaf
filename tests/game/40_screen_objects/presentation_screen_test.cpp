// The presentation screen (scene set 8): its starter, the task's first pass (sounds, the ten
// screen objects, both sides' key lists, key $E5, a one-frame sleep), the wake-up that opens
// the screen, and screen steps 1 and 2 with their counts and the button skip; then the entries
// inside instructions of that code.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "40_screen_objects/presentation_screen_services.h"

namespace {

using namespace presentation_screen;

constexpr uint32_t START = 0x0207E8, SETUP = 0x020814, WAKE_UP = 0x020924, OPEN_WAIT = 0x020966;
constexpr uint32_t STEP_1 = 0x020990, SIDE_1_STEP = 0x0209B6, STEP_2 = 0x0209CA, STEP_3 = 0x0209F6;

TEST(PresentationScreen, StartSetsTheScreenAndCreatesTheTask) {
    GameMachine m;
    PresentationServices s;
    s.install(m);
    m.a(4) = FLOW;
    ASSERT_TRUE(m.call(START));
    EXPECT_EQ(m.read8(SCREEN_STATE), 0xFB);
    EXPECT_EQ(m.read8(SCREEN_STATE_REQUEST), 0xFF);
    EXPECT_EQ(s.palette_sets, (std::vector<uint16_t>{8}));
    EXPECT_EQ(s.created(), (std::vector<Created>{{SETUP, 0x8000, FLOW}}));
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{LOAD_PALETTE_SET, CREATE_TASK}));
}

TEST(PresentationScreen, FirstPassCreatesTheObjectsClaimsThePalettesAndSleeps) {
    ScreenTask t(SETUP);
    t.m.write16(FIGHTER_1, 5);
    t.m.write16(FIGHTER_2, 13);
    t.m.write8(FLAGS_1, 0x80);
    t.m.write8(FLAGS_2, 0x01);
    t.m.write16(TASK + SCREEN_STEP, 0x1234);
    t.m.d(7) = 0xFFFFFFFF;  // only the low byte may carry the side's flags
    t.pass();
    EXPECT_EQ(t.s.sounds(), (std::vector<uint16_t>{3, 7}));
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{0x020BBE, 0x8100, TASK}, {0x020C4A, 0x8200, TASK},
                                                 {0x020C7A, 0x8301, TASK}, {0x020CA6, 0x8302, TASK},
                                                 {0x020CD2, 0x8311, TASK}, {0x020D20, 0x8312, TASK},
                                                 {0x020D92, 0x8321, TASK}, {0x020DDC, 0x8322, TASK},
                                                 {0x020E7E, 0x8331, TASK}, {0x020F64, 0x8332, TASK}}));
    EXPECT_EQ(t.s.key_claims, (std::vector<KeyList>{{5, 0x80, TASK + KEYS_SIDE_1}, {13, 0x01, TASK + KEYS_SIDE_2}}));
    EXPECT_EQ(t.s.of(CLAIM_PALETTE), (std::vector<PaletteCall>{{CLAIM_PALETTE, 0xA5A5, 0x00E5, 0x01DD}}));
    EXPECT_EQ(t.s.waits, (std::vector<Wait>{{1, WAKE_UP}}));
    EXPECT_EQ(t.step(), 0u);
    // Order: sounds, then all creations, then both lists, then key $E5, then the sleep.
    std::vector<uint32_t> expected{QUEUE_SOUND, QUEUE_SOUND};
    expected.insert(expected.end(), 10, CREATE_TASK);
    expected.insert(expected.end(), {CLAIM_KEY_LIST, CLAIM_KEY_LIST, CLAIM_PALETTE, TASK_WAIT_FRAMES});
    EXPECT_EQ(t.s.routines(), expected);
}

TEST(PresentationScreen, FailedCreationsAreNotTested) {
    ScreenTask t(SETUP);
    t.s.stand_in(CREATE_TASK, [](services::ServiceContext& g) { g.d(7) = 0xFFFFFFFF; });
    t.pass();
    EXPECT_EQ(t.s.created().size(), 10u);
    EXPECT_EQ(t.s.key_claims.size(), 2u);
    EXPECT_EQ(t.s.waits.size(), 1u);
}

TEST(PresentationScreen, WakeUpStartsTheCycleAndOpensTheScreen) {
    ScreenTask t(WAKE_UP);
    t.m.write8(SLOT_MASK, 0x25);
    t.m.write8(SLOT_MASK_LATCHED, 0);
    t.pass();
    EXPECT_EQ(t.s.sounds(), (std::vector<uint16_t>{0x25}));
    EXPECT_EQ(t.s.palette, (std::vector<PaletteCall>{{START_CYCLE, 0x00E5, 1, 0x000F}}));
    EXPECT_EQ(t.m.read8(SLOT_MASK_LATCHED), 0x25) << "latched before bit 7 is set";
    EXPECT_EQ(t.m.read8(SLOT_MASK), 0xA5);
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 0xFF);
    EXPECT_EQ(t.m.read8(SCREEN_STATE_REQUEST), 0xFF);
    EXPECT_EQ(t.step(), 1u);
    EXPECT_EQ(t.handler(), OPEN_WAIT);
}

// From the open step to step 3 without a button: the text layer clears after a few passes,
// then 30 is counted from that pass, the side-1 sequences start, and 90 is counted from there.
TEST(PresentationScreen, StepsOneAndTwoCountTheirPasses) {
    ScreenTask t(OPEN_WAIT);
    t.m.write16(TASK + SCREEN_STEP, 1);
    t.m.write8(SCREEN_STATE, 0xFF);
    for (int i = 0; i < 3; ++i) {
        t.m.write8(SCREEN_STATE_REQUEST, 0);
        t.pass();
        EXPECT_EQ(t.m.read8(SCREEN_STATE_REQUEST), 0xFF) << "the request is repeated every pass";
        EXPECT_EQ(t.handler(), OPEN_WAIT);
    }
    t.m.write8(SCREEN_STATE, 0);
    t.pass();  // stores 30 and makes its first count step at once
    EXPECT_EQ(t.handler(), STEP_1);
    EXPECT_EQ(t.countdown(), 29u);
    for (int i = 0; i < 29; ++i) t.pass();
    EXPECT_EQ(t.step(), 1u);
    EXPECT_EQ(t.handler(), STEP_1);
    t.pass();  // the 31st pass counted from the clearing one borrows
    EXPECT_EQ(t.step(), 2u);
    EXPECT_EQ(t.handler(), SIDE_1_STEP);
    EXPECT_EQ(t.countdown(), 0xFFFFu);
    EXPECT_TRUE(t.s.key_starts.empty());

    t.pass();  // side-1 sequences, 90 stored and stepped once
    EXPECT_EQ(t.s.key_starts, (std::vector<uint32_t>{TASK + KEYS_SIDE_1}));
    EXPECT_EQ(t.handler(), STEP_2);
    EXPECT_EQ(t.countdown(), 89u);
    for (int i = 0; i < 89; ++i) t.pass();
    EXPECT_EQ(t.step(), 2u);
    t.pass();  // the 91st pass
    EXPECT_EQ(t.step(), 3u);
    EXPECT_EQ(t.countdown(), 60u);
    EXPECT_EQ(t.handler(), STEP_3);
    EXPECT_TRUE(t.s.sounds().empty());
    EXPECT_EQ(t.s.count(CLOSING), 0);
}

// Any of the buttons A-D in any waiting pass queues $0A60 and goes to the closing code;
// directions never do. The step and the handler stay as they were.
TEST(PresentationScreen, ButtonSkipsToTheClosing) {
    struct Case {
        uint32_t handler;
        uint16_t countdown;
        uint8_t screen_state;
        uint16_t pressed;
        bool skips;
    };
    const Case cases[] = {
        {OPEN_WAIT, 0, 0xFF, 0x0010, true},  // before the text layer is done
        {OPEN_WAIT, 0, 0x00, 0x0080, true},  // the pass that would store 30
        {STEP_1, 0, 0, 0x0020, true},        // the pass that would end step 1
        {STEP_1, 5, 0, 0x0040, true},
        {STEP_2, 0, 0, 0x0080, true},        // the pass that would end step 2
        {STEP_2, 5, 0, 0x00F0, true},
        // Directions, and the bits above the buttons, never skip.
        {OPEN_WAIT, 0, 0xFF, 0xFF0F, false},
        {STEP_1, 5, 0, 0xFF0F, false},
        {STEP_2, 5, 0, 0xFF0F, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.handler << " " << c.pressed);
        ScreenTask t(c.handler);
        t.m.write16(TASK + SCREEN_STEP, 7);
        t.m.write16(TASK + COUNTDOWN, c.countdown);
        t.m.write8(SCREEN_STATE, c.screen_state);
        t.pass(c.pressed);
        if (c.skips) {
            EXPECT_EQ(t.s.sounds(), (std::vector<uint16_t>{0x0A60}));
            EXPECT_EQ(t.s.routines().back(), CLOSING);
            EXPECT_EQ(t.handler(), c.handler);
            EXPECT_EQ(t.countdown(), c.countdown);
            EXPECT_EQ(t.m.read8(SCREEN_STATE_REQUEST), 0) << "no request on the skip path";
        } else {
            EXPECT_TRUE(t.s.sounds().empty());
            EXPECT_EQ(t.s.count(CLOSING), 0);
        }
        EXPECT_EQ(t.step(), 7u);
    }
}

// A count ends on the borrow (the word was 0), not on a negative result.
TEST(PresentationScreen, CountsEndOnTheBorrow) {
    struct Case {
        uint32_t handler;
        uint16_t countdown;
        uint32_t next;
        uint16_t step, left;
    };
    for (const Case& c : {Case{STEP_1, 0x8000, STEP_1, 7, 0x7FFF}, Case{STEP_1, 1, STEP_1, 7, 0},
                          Case{STEP_1, 0, SIDE_1_STEP, 2, 0xFFFF}, Case{STEP_2, 0x8000, STEP_2, 7, 0x7FFF},
                          Case{STEP_2, 1, STEP_2, 7, 0}, Case{STEP_2, 0, STEP_3, 3, 60},
                          Case{STEP_1, 0x8001, STEP_1, 7, 0x8000}, Case{STEP_1, 0xFFFF, STEP_1, 7, 0xFFFE},
                          Case{STEP_2, 0x8001, STEP_2, 7, 0x8000}, Case{STEP_2, 0xFFFF, STEP_2, 7, 0xFFFE}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.handler << " " << c.countdown);
        ScreenTask t(c.handler);
        t.m.write16(TASK + SCREEN_STEP, 7);
        t.m.write16(TASK + COUNTDOWN, c.countdown);
        t.pass();
        EXPECT_EQ(t.handler(), c.next);
        EXPECT_EQ(t.step(), c.step);
        EXPECT_EQ(t.countdown(), c.left);
    }
}

}  // namespace
