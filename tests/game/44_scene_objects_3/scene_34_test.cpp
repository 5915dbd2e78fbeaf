// start_scene_set_34 with its controller, the set-34 variant's controller and the three
// scene-34 objects.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "44_scene_objects_3/scene_services.h"

namespace {

using namespace scene_objects_3;

// Scene 34's states in running order. Its single message has two pages with a scroll between them,
// while the variant below plays two separate messages with a pause and has no scroll states.
constexpr uint32_t STARTER = 0x028540, SETUP = 0x028560, SPAWN = 0x028606, LATCH = 0x02866A, SEQUENCES = 0x028684,
                   SEQUENCE_COUNTDOWN = 0x0286C0, START_MESSAGE_STATE = 0x0286D2, FIRST_PAGE = 0x0286E2,
                   SCROLL_WAIT = 0x0286FE, PAUSE = 0x028724, SECOND_PAGE = 0x028734, FADE = 0x02874E,
                   CLEAR = 0x0287AC, FINISHED = 0x0287CA;
constexpr uint32_t V_SETUP = 0x028270, V_SPAWN = 0x028308, V_LATCH = 0x028360, V_SEQUENCES = 0x02837A,
                   V_FIRST = 0x0283B6, V_STEP_FIRST = 0x0283D0, V_PAUSE = 0x0283E6, V_SECOND = 0x0283F8,
                   V_STEP_SECOND = 0x028408, V_FADE = 0x02841E, V_CLEAR = 0x02846A, V_FINISHED = 0x028488;
constexpr uint32_t OBJECT_1 = 0x0284AE, OBJECT_2 = 0x0284D0, OBJECT_3 = 0x028502, OBJECT_STEP = 0x028524,
                   RECORD = 0x028532;
// Both are longs with 16 fraction bits: the step $00018000 is 1.5 and the target $00500000 is
// 80.0.
constexpr uint32_t SCROLL_HEIGHT = 0x100A28, SCROLL_STEP = 0x100A38;

// Both set-ups create these four in this order, after the palette set and before the first claim,
// so the two tests share the list.
const std::vector<Event> PIECES = {create(PIECE_A, 0x9FF1, 0), create(PIECE_B, 0x9FF2, 0), create(PIECE_C, 0x9FF3, 0),
                                   create(PIECE_D, 0x9FF4, 0)};

// Takes the left list by value, so the append works on a copy and PIECES stays whole for the next
// test.
std::vector<Event> operator+(std::vector<Event> a, const std::vector<Event>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(Scene34, StarterAndSetUp) {
    SceneServices t;
    t.m.a(4) = FLOW_TASK;
    ASSERT_TRUE(t.m.call(STARTER));
    // $8022 is set 34 ($22) with bit 15 added. The set-up hands the word on with that bit still in
    // it.
    EXPECT_EQ(t.m.read16(PALETTE_SET), 0x8022);
    EXPECT_EQ(t.take(), (std::vector<Event>{create(SETUP, 0x8000, FLOW_TASK)}));
    // A leftover step number, so the 0 checked below is known to come from the set-up.
    t.m.write16(CONTROLLER + STEP, 0x1111);
    t.start(SETUP);
    EXPECT_EQ(t.take(), (std::vector<Event>{palette_set(0x8022)} + PIECES +
                         std::vector<Event>{claim(0, 0), claim(0x76, 14), claim(0x7A, 0x0B2C), claim(0x7B, 14)}));
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 0xFB);
    EXPECT_EQ(t.m.read8(SCREEN_STATE_REQUEST), 0xFF);
    EXPECT_EQ(t.step_word(), 0);
    EXPECT_EQ(t.handler(), SPAWN);
    // The setup does not run on into its countdown: 61 passes to the objects.
    EXPECT_EQ(t.passes_until(LATCH), 61);
}

// The fighter of side 1 only for match_player_sides 1; the variant creates only two objects.
TEST(Scene34, SpawnObjectsBySides) {
    struct Case {
        uint16_t sides, type;
        uint8_t flags;
    };
    // Side 1 is chosen by the whole word being 1. $0101 has the low byte 1 and still gives side 2,
    // so a byte compare would fail here.
    for (const Case& c : {Case{1, 3, 0x11}, Case{0, 6, 0x22}, Case{2, 6, 0x22}, Case{0x0101, 6, 0x22}}) {
        for (bool variant : {false, true}) {
            SceneServices t;
            t.m.write16(SIDE_1_TYPE, 3);
            t.m.write16(SIDE_2_TYPE, 6);
            t.m.write8(FLAGS_INIT_1, 0x11);
            t.m.write8(FLAGS_INIT_2, 0x22);
            t.m.write16(MATCH_PLAYER_SIDES, c.sides);
            t.start(variant ? V_SPAWN : SPAWN);
            EXPECT_EQ(t.m.read16(FIGHTER_TYPE), c.type) << c.sides;
            EXPECT_EQ(t.m.read8(FIGHTER_FLAGS), c.flags);
            std::vector<Event> expected{create(OBJECT_1, 0x9010, CONTROLLER), create(OBJECT_2, 0x9011, CONTROLLER)};
            if (!variant) expected.push_back(create(OBJECT_3, 0x9020, CONTROLLER));
            EXPECT_EQ(t.take(), expected);
            EXPECT_EQ(t.handler(), variant ? V_LATCH : LATCH);
        }
    }
}

TEST(Scene34, LatchSequencesAndFirstPage) {
    SceneServices t;
    // Bit 0 is clear in $06, so the latched copy is 0, while the mask itself gains bit 7 and
    // becomes $86.
    t.m.write8(DISPLAY_SLOT_MASK, 0x06);
    t.start(LATCH);
    EXPECT_EQ(t.m.read8(LATCHED), 0x00);
    EXPECT_EQ(t.m.read8(DISPLAY_SLOT_MASK), 0x86);
    t.pass();
    EXPECT_EQ(t.step_word(), 1);
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 7);
    EXPECT_EQ(t.take(), (std::vector<Event>{sequence(0x76, 0x0B22, 7), sequence(0x7B, 0x0B30, 7)}));
    EXPECT_EQ(t.handler(), SEQUENCE_COUNTDOWN);
    EXPECT_EQ(t.passes_until(START_MESSAGE_STATE), 60);
    // The first result is used in the pass that starts the message, the second in the next. A page
    // pause still running must not start the scroll, so the scroll step is still 0 at the end.
    t.steps = {TYPED, PAUSING};
    t.pass();
    EXPECT_EQ(t.take(), (std::vector<Event>{message(2, 27), step()}));
    t.pass();
    EXPECT_EQ(t.handler(), FIRST_PAGE);
    EXPECT_EQ(t.m.read32(SCROLL_STEP), 0u);
}

// A page's end (1) or the text's end (-1) starts the scroll; the wait compares signed and
// clamps an overshoot to exactly 80.0.
TEST(Scene34, ScrollWait) {
    for (uint32_t d0 : {1u, 0xFFFFFFFFu}) {
        SceneServices t;
        t.m.write32(SCROLL_HEIGHT, 0x00100000);
        // The result's D0 is what varies: both 1 and -1 must leave the page, unlike in the
        // variant, where a page's end keeps the message running.
        t.steps = {{d0, 0, 0xFFFE}};
        t.start(FIRST_PAGE);
        EXPECT_EQ(t.m.read32(SCROLL_STEP), 0x00018000u);
        EXPECT_EQ(t.handler(), SCROLL_WAIT);
    }
    struct Case {
        uint32_t height;
        bool done;
    };
    // $004FFFFF is one unit short and must keep scrolling, so the compare uses the full long.
    // $80000000 and $FFF00000 are negative; compared as unsigned they would count as past 80.0 and
    // end the scroll at once.
    for (const Case& c : {Case{0x004FFFFF, false}, Case{0x00500000, true}, Case{0x00512345, true}, Case{0x80000000, false},
                          Case{0xFFF00000, false}}) {
        SceneServices t;
        t.m.write32(SCROLL_HEIGHT, c.height);
        t.m.write32(SCROLL_STEP, 0x00018000);
        t.start(SCROLL_WAIT);
        EXPECT_EQ(t.handler(), c.done ? PAUSE : SCROLL_WAIT) << std::hex << c.height;
        EXPECT_EQ(t.m.read32(SCROLL_HEIGHT), c.done ? 0x00500000u : c.height);
        // The step must be cleared together with the clamp, and left alone while the scroll still
        // runs.
        EXPECT_EQ(t.m.read32(SCROLL_STEP), c.done ? 0u : 0x00018000u);
        if (c.done) {
            EXPECT_EQ(t.m.read16(CONTROLLER + COUNTDOWN), 59);
        }
    }
}

TEST(Scene34, SecondPageFadeAndEnd) {
    SceneServices t;
    // A count of 0 borrows in the first pass, so the pause ends at once and the second page is
    // stepped in that same pass.
    t.m.write16(CONTROLLER + COUNTDOWN, 0);
    // The first two results keep the page; a page's end is enough to go on to the fade, with no
    // need for the text's end.
    t.steps = {WAITING, TYPED, PAGE_DONE};
    t.start(PAUSE);
    EXPECT_EQ(t.take(), (std::vector<Event>{step()}));
    EXPECT_EQ(t.handler(), SECOND_PAGE);
    t.pass();
    t.pass();
    EXPECT_EQ(t.handler(), FADE);
    EXPECT_EQ(t.m.read16(CONTROLLER + COUNTDOWN), 119);
    // Drops the events of the page steps, so the list below holds what the 120 passes of the fade
    // produce and nothing else.
    t.take();
    EXPECT_EQ(t.passes_until(CLEAR), 120);
    EXPECT_EQ(t.take(), (std::vector<Event>{sequence(0, 14, 6), sequence(0x76, 14, 6), sequence(0x7B, 14, 6),
                                            sequence(0x7A, 14, 6)}));
    EXPECT_EQ(t.m.read16(CONTROLLER + COUNTDOWN), 299);
    // Set to another value first, so the $FB read after the 300 passes must have been written at
    // the end of the clear wait.
    t.m.write8(SCREEN_STATE, 7);
    EXPECT_EQ(t.passes_until(FINISHED), 300);
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 0xFB);
    EXPECT_EQ(t.m.read8(SCREEN_STATE_REQUEST), 0xFF);
    t.pass();
    // The end word differs between the two controllers: $FFEA here, $FFEB for the variant. The
    // parent is told in the same pass in which the task gives itself up for removal.
    EXPECT_EQ(t.m.read16(FLOW_TASK + END_WORD), 0xFFEA);
    EXPECT_EQ(t.take(), (std::vector<Event>{claim(0, 0)}));
    EXPECT_EQ(t.handler(), REMOVE_TASK);
}

TEST(Scene34Variant, SetUpAndSequences) {
    SceneServices t;
    t.m.write16(PALETTE_SET, 0x8022);
    t.start(V_SETUP);
    EXPECT_EQ(t.take(), (std::vector<Event>{palette_set(0x8022)} + PIECES +
                         std::vector<Event>{claim(0, 0), claim(0x76, 14), claim(0x7B, 14)}));
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 0xFB);
    EXPECT_EQ(t.m.read8(SCREEN_STATE_REQUEST), 0xFF);
    EXPECT_EQ(t.step_word(), 0);
    EXPECT_EQ(t.passes_until(V_LATCH), 61);
    // With bits 0 and 1 both set, the latched copy must drop bit 1, giving $01, and the mask must
    // keep both and gain bit 7, giving $83.
    t.m.write8(DISPLAY_SLOT_MASK, 0x03);
    t.pass();
    EXPECT_EQ(t.m.read8(LATCHED), 0x01);
    EXPECT_EQ(t.m.read8(DISPLAY_SLOT_MASK), 0x83);
    EXPECT_EQ(t.handler(), V_SEQUENCES);
    t.take();
    t.pass();
    EXPECT_EQ(t.step_word(), 1);
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 7);
    EXPECT_EQ(t.take(), (std::vector<Event>{sequence(0x76, 0x0B22, 7), sequence(0x7B, 0x0B30, 7)}));
    EXPECT_EQ(t.handler(), V_FIRST);
    EXPECT_EQ(t.m.read16(CONTROLLER + COUNTDOWN), 59);
}

// Each message starts on a borrowed countdown ($FFFF): its first character is silent, the
// second clicks; only the text's end moves on, not a page's.
TEST(Scene34Variant, TwoMessagesFadeAndEnd) {
    SceneServices t;
    // Word +22 serves as the countdown and then as the typing toggle. The borrow from 0 leaves
    // $FFFF, the silent first character adds one and leaves 0, and the second finds 0 and clicks.
    // Clearing the word between the two uses would make the first character click.
    t.m.write16(CONTROLLER + COUNTDOWN, 0);
    t.steps = {TYPED, TYPED, PAGE_DONE, TEXT_END};
    t.start(V_FIRST);
    EXPECT_EQ(t.take(), (std::vector<Event>{message(2, 21), step()}));
    EXPECT_EQ(t.m.read16(CONTROLLER + COUNTDOWN), 0);
    EXPECT_EQ(t.handler(), V_STEP_FIRST);
    t.pass();
    EXPECT_EQ(t.take(), (std::vector<Event>{step(), sound(0x18CB)}));
    t.pass();
    EXPECT_EQ(t.handler(), V_STEP_FIRST);
    t.pass();
    EXPECT_EQ(t.handler(), V_PAUSE);
    EXPECT_EQ(t.m.read16(CONTROLLER + COUNTDOWN), 59);
    EXPECT_EQ(t.passes_until(V_SECOND), 60);
    t.take();
    t.steps = {TYPED, TYPED, TEXT_END};
    t.pass();
    EXPECT_EQ(t.take(), (std::vector<Event>{message(2, 22), step()}));
    EXPECT_EQ(t.handler(), V_STEP_SECOND);
    t.pass();
    EXPECT_EQ(t.take(), (std::vector<Event>{step(), sound(0x18CB)}));
    t.pass();
    EXPECT_EQ(t.handler(), V_FADE);
    EXPECT_EQ(t.passes_until(V_CLEAR), 60);
    // The leading step belongs to the pass that met the text's end, since the events were not
    // taken after it; the three sequences follow from the fade.
    EXPECT_EQ(t.take(), (std::vector<Event>{step(), sequence(0, 14, 6), sequence(0x76, 14, 6), sequence(0x7B, 14, 6)}));
    EXPECT_EQ(t.passes_until(V_FINISHED), 300);
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 0xFB);
    EXPECT_EQ(t.m.read8(SCREEN_STATE_REQUEST), 0xFF);
    t.pass();
    EXPECT_EQ(t.m.read16(FLOW_TASK + END_WORD), 0xFFEB);
    EXPECT_EQ(t.take(), (std::vector<Event>{claim(0, 0)}));
    EXPECT_EQ(t.handler(), REMOVE_TASK);
}

// The entries into the set-up run on with the registers as found.
TEST(Scene34Variant, SetUpResumePoints) {
    struct Case {
        uint32_t entry;
        Event first;
    };
    // A found value ($1234 from D7, $5678 from D6) in the create call shows that the entry lies
    // behind the load of that register. $028282 keeps both, $028280 and $0282B6 still clear D6,
    // and $0282A0 loads both afresh.
    for (const Case& c : {Case{0x028282, create(0x022D00, 0x1234, 0x5678)}, Case{0x028280, create(0x022D00, 0x1234, 0)},
                          Case{0x0282A0, create(0x022D00, 0x9FF3, 0)}, Case{0x0282B6, create(0x022D00, 0x1234, 0)}}) {
        SceneServices t;
        t.m.a(4) = CONTROLLER;
        t.m.a(6) = 0x022D00;
        t.m.d(7) = 0x1234;
        t.m.d(6) = 0x5678;
        ASSERT_TRUE(t.m.call(c.entry));
        EXPECT_EQ(t.take().at(0), c.first) << std::hex << c.entry;
    }
}

TEST(Scene34Objects, FirstHandlersAndStep) {
    struct Case {
        uint32_t first;
        uint8_t setting;
        std::vector<Event> events;
        uint32_t next;
    };
    // Object 2 is dropped for a setting that is not 0, before it is initialised, hence the empty
    // event lists. $80 has bit 0 clear, so a test of that bit alone would miss it. Object 1 must
    // come out the same with the setting at 0 and 1.
    const Case cases[] = {{OBJECT_1, 0, {init(RECORD), action(0xF1)}, OBJECT_STEP},
                          {OBJECT_1, 1, {init(RECORD), action(0xF1)}, OBJECT_STEP},
                          {OBJECT_2, 0, {init(RECORD), action(0x16F)}, OBJECT_STEP},
                          {OBJECT_2, 1, {}, REMOVE_TASK},
                          {OBJECT_2, 0x80, {}, REMOVE_TASK},
                          {OBJECT_3, 0, {init(RECORD), action(0xF2)}, OBJECT_STEP}};
    for (const Case& c : cases) {
        SceneServices t;
        t.m.write8(GAME_SETTING_14, c.setting);
        t.start(c.first, OBJECT);
        EXPECT_EQ(t.take(), c.events) << std::hex << c.first << " " << int(c.setting);
        EXPECT_EQ(t.handler(OBJECT), c.next);
    }
    SceneServices t;
    t.start(OBJECT_STEP, OBJECT);
    EXPECT_EQ(t.take(), (std::vector<Event>{update(), display()}));
    EXPECT_EQ(t.handler(OBJECT), OBJECT_STEP);
}

TEST(Scene34, EntriesInsideInstructions) {
    SceneServices t;
    expect_entries_verified(t, {0x0282A8u, 0x0282C4u, 0x0283A2u, 0x028700u, 0x028720u, 0x02861Eu});
    // The record's words, with ORIs on D0 in its middle, run into start_scene_set_34.
    t.m.patch_rom(RECORD + 4, {0x0040, 0x0000, 0x0000, 0x00FF});
    expect_entries_verified(t, {0x028532u, 0x02852Eu, 0x02855Eu});
    t.m.a(4) = FLOW_TASK;
    // A1 and A0 point at writable memory because the record's words, run as instructions, act
    // through them: the byte at A1 gains bit 7 ($01 to $81) and A0 moves on by 4.
    t.m.a(1) = 0x100900;
    t.m.a(0) = 0x100A00;
    // Starts at 0 so that the final value comes from the ORIs alone; the patched words $0000 $00FF
    // are the one that sets the low byte to $FF.
    t.m.d(0) = 0;
    // A set other than 34, so $8011 afterwards shows that bit 15 was added to the word already
    // there.
    t.m.write16(PALETTE_SET, 0x0011);
    t.m.write8(0x100900, 0x01);
    t.take();
    ASSERT_TRUE(t.m.call(0x028532));
    EXPECT_EQ(t.m.read8(0x100900), 0x81);
    EXPECT_EQ(t.m.d(0), 0x3B7C00FFu);
    EXPECT_EQ(t.m.a(0), 0x100A04u);
    EXPECT_EQ(t.m.read16(PALETTE_SET), 0x8011);  // the store of 34 is not run
    EXPECT_EQ(t.take(), (std::vector<Event>{create(SETUP, 0x8000, FLOW_TASK)}));
}

}  // namespace
