// The set-34 master's opening: backdrop, claims and the screen change; the cast after 61 turns;
// the raster latch of bit 0; the fade-in; the title hold of 181 steps with its second-press
// window, whose second press ends the scene at once.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "42_scene_objects_1/result_scene_fixture.h"

namespace {

using namespace result_scene;

constexpr uint32_t START = 0x0252B6, CAST = 0x02535C, LATCH = 0x0253C6, FADE_IN = 0x0253E0,
                   TITLE_WAIT = 0x02543C, WINDOW = 0x025454, BEGIN_STORY = 0x02547C,
                   AWAIT_HELPER = 0x0256AC, END_HELPER = 0x01B1B0;
constexpr uint32_t START_PALETTE_CYCLE = services::START_CYCLE;
constexpr uint32_t SIDE_INDEX_1 = 0x10561C, SIDE_INDEX_2 = 0x10561E, FLAGS_INIT_1 = 0x105624,
                   FLAGS_INIT_2 = 0x105625, SKIPPED = 0x1056B0, WINDOW_WORD = 200;

struct Set34 : SceneMaster {
    Set34() {
        s.stand_in(START_PALETTE_CYCLE);
        m.stand_in(AWAIT_HELPER);  // the hand-back's next state, stood in: it returns to the task runner
        m.write32(MASTER, START);
    }
    // D0.w << 16 | D1.b << 8 | D2.b of each start_palette_cycle.
    std::vector<uint32_t> cycles() const {
        std::vector<uint32_t> found;
        for (const services::ServiceCall& c : s.calls_to(START_PALETTE_CYCLE))
            found.push_back(static_cast<uint32_t>(c.word(REG_D0)) << 16 | c.byte(REG_D0 + 1) << 8 | c.byte(REG_D0 + 2));
        return found;
    }
};

TEST(Set34Opening, SetUpCastLatchAndFadeIn) {
    Set34 t;
    t.m.write16(PALETTE_SET, 0x8022);
    t.m.write16(MATCH_PLAYER_SIDES, 3);
    t.m.write16(SIDE_INDEX_1, 4);
    t.m.write16(SIDE_INDEX_2, 6);
    t.m.write8(FLAGS_INIT_1, 0x11);
    t.m.write8(FLAGS_INIT_2, 0x22);
    t.m.write8(DISPLAY_SLOT_MASK, 0x03);
    t.turn_pass();
    EXPECT_EQ(t.palette_sets(), std::vector<uint16_t>{0x8022});
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{0x022D1A, 0x9FF1, 0}, {0x022D3C, 0x9FF2, 0},
                                                 {0x022D5E, 0x9FF3, 0}, {0x022D80, 0x9FF4, 0}}));
    EXPECT_EQ(t.claims(), (std::vector<uint32_t>{0x0076000E, 0x00770B23, 0x007A0B2C, 0x007B000E}));
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 0xFB);
    EXPECT_EQ(t.m.read8(SCREEN_STATE_REQUEST), 0xFF);
    EXPECT_EQ(t.phase(), 0);
    EXPECT_EQ(t.handler(), CAST);
    t.s.clear();
    EXPECT_EQ(t.run_to(LATCH), 62);
    EXPECT_EQ(t.m.read16(FIGHTER_INDEX), 6);
    EXPECT_EQ(t.m.read8(FIGHTER_FLAGS), 0x22);
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{0x0256D4, 0x9010, MASTER}, {0x0256F6, 0x9011, MASTER},
                                                 {0x025728, 0x9020, MASTER}}));
    t.turn_pass();
    EXPECT_EQ(t.m.read8(LATCHED), 0x01);
    EXPECT_EQ(t.m.read8(DISPLAY_SLOT_MASK), 0x83);
    EXPECT_EQ(t.handler(), FADE_IN);
    t.turn_pass();
    EXPECT_EQ(t.msg.turn, 64);
    EXPECT_EQ(t.phase(), 1);
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 7);
    EXPECT_EQ(t.sequences(), (std::vector<Sequence>{{0x76, 0x0B22, 7}, {0x7B, 0x0B30, 7}}));
    EXPECT_EQ(t.cycles(), std::vector<uint32_t>{0x0077020C});
    EXPECT_EQ(t.s.sounds(), std::vector<uint16_t>{0x0036});
    EXPECT_EQ(t.countdown(), 179);
    EXPECT_EQ(t.m.read16(MASTER + WINDOW_WORD), 0);
    EXPECT_EQ(t.handler(), TITLE_WAIT);
}

// The title hold: 181 steps without a second press (the story in turn 245); a second press in
// the eleventh window turn ends the scene; one in the twelfth opens a new window; a first press
// in the last step is overridden by the hold's end.
TEST(Set34Opening, TitleHoldAndSecondPress) {
    struct Case {
        std::vector<int> presses;
        int end_turn;
        bool skipped;
    };
    const Case cases[] = {{{}, 244, false}, {{100, 111}, 111, true}, {{100, 112}, 244, false},
                          {{244}, 244, false}, {{100, 112, 120}, 120, true}, {{243, 244}, 244, true}};
    for (const Case& c : cases) {
        Set34 t;
        t.m.write32(MASTER, FADE_IN);
        t.msg.turn = 63;
        t.msg.pressed_turns = c.presses;
        int turn = -1;
        while (t.msg.turn < 300) {
            t.turn_pass();
            if (t.handler() == BEGIN_STORY || !t.s.created().empty()) {
                turn = t.msg.turn;
                break;
            }
            if (t.msg.turn == 112 && c.presses.size() > 1 && c.presses[1] == 112) {
                EXPECT_EQ(t.handler(), WINDOW);
                EXPECT_EQ(t.m.read16(MASTER + WINDOW_WORD), 10);
            }
        }
        SCOPED_TRACE(c.end_turn);
        EXPECT_EQ(turn, c.end_turn);
        if (c.skipped) {
            EXPECT_EQ(t.m.read16(SKIPPED), 0xFFFF);
            EXPECT_EQ(t.phase(), 7);
            EXPECT_EQ(t.m.read8(SCREEN_STATE), 7);
            EXPECT_EQ(t.countdown(), 0);
            EXPECT_EQ(t.s.created(), (std::vector<Created>{{END_HELPER, 0x9000, MASTER}}));
        } else {
            EXPECT_EQ(t.m.read16(SKIPPED), 0);
            EXPECT_EQ(t.handler(), BEGIN_STORY);
            EXPECT_TRUE(t.s.created().empty());
        }
    }
}

// Entries inside instructions: $02536C casts with A4 one less from the side test on; $025412
// starts the colour cycle with the D0 and D2 it brings.
TEST(Set34Opening, EntriesInsideInstructions) {
    {
        Set34 t;
        t.m.a(4) = MASTER + 1;
        t.m.write16(MATCH_PLAYER_SIDES, 1);
        t.m.d(0) = 0x0005;
        t.m.d(1) = 0x44;
        ASSERT_TRUE(t.m.call(0x02536C));
        EXPECT_EQ(t.m.read16(FIGHTER_INDEX), 5);
        EXPECT_EQ(t.m.read8(FIGHTER_FLAGS), 0x44);
        ASSERT_FALSE(t.s.created().empty());
        EXPECT_EQ(t.s.created()[0], (Created{0x0256D4, 0x9010, MASTER}));
    }
    {
        Set34 t;
        t.m.a(4) = MASTER;
        t.m.a(7) = 0x10E000;
        t.m.d(0) = 0x0002;  // the ORI.W's word at A7 + D0 + 12 must be even
        t.m.d(2) = 0x0055;  // the load of 12 is taken as the ORI's operands
        ASSERT_TRUE(t.m.call(0x025412));
        EXPECT_EQ(t.cycles(), std::vector<uint32_t>{0x00020255});
    }
}

}  // namespace
