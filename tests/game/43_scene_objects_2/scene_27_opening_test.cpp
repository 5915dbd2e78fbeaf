// start_scene_set_27 and scene 27's opening: the set-up, the fighter of side 1 or 2 with the
// speaker and the fade list, the latch, step 1 and its sequences over the list, the wait for the
// speaker's $FFFE, the fading sequences, 45 passes and the box clear.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "43_scene_objects_2/scene_controller_fixture.h"

namespace {

using namespace scene_controllers;

constexpr uint32_t STARTER = 0x027228, SETUP = 0x027242, CAST = 0x0272AA, LATCH = 0x02730C, STEP_1 = 0x027326,
                   SEQUENCES = 0x027338, COUNTDOWN_STATE = 0x02737E, WAIT_SPEAKER = 0x027394, END_WAIT = 0x0273F0,
                   CLOSING = 0x02740C;
constexpr uint32_t SIDE_1_TYPE = 0x10561C, SIDE_2_TYPE = 0x10561E;

// A controller whose fade registration writes `fade` (pairs, then $FFFF) at A6, and whose box
// clear returns into the next subsystem's closing at $02740C, stood in as the end of the pass.
struct Scene27 : Controller {
    std::vector<uint16_t> fade = {0x0040, 0x0111, 0x0041, 0x0222};
    Scene27() {
        s.stand_in(REGISTER_SCENE_FADE, [this](services::ServiceContext& g) {
            uint32_t at = g.a(6);
            for (uint16_t w : fade) {
                g.write16(at, w);
                at += 2;
            }
            g.write16(at, 0xFFFF);
        });
        s.stand_in(CLOSING);
    }
    std::vector<uint32_t> fade_lists() const { return s.registers(REGISTER_SCENE_FADE, REG_A0 + 6); }
    int closings() const { return s.count(CLOSING); }
};

TEST(Scene27Opening, StarterAndSetUp) {
    Scene27 t;
    t.m.a(4) = FLOW_TASK;
    ASSERT_TRUE(t.m.call(STARTER));
    EXPECT_EQ(t.m.read16(PALETTE_SET), 27);
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{SETUP, 0x8000, FLOW_TASK}}));
    t.s.clear();
    t.m.write16(MASTER + STEP, 0x5555);
    t.start(SETUP);
    t.pass();
    EXPECT_EQ(t.step(), 0);
    EXPECT_EQ(t.palette_sets(), std::vector<uint16_t>{27});
    EXPECT_EQ(t.s.created(), SCENE_PIECES);
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 0xFB);
    EXPECT_EQ(t.m.read8(SCREEN_STATE_REQUEST), 0xFF);
    EXPECT_EQ(t.handler(), CAST);
}

TEST(Scene27Opening, CastBySidesAndLatch) {
    struct Case {
        uint16_t sides, type;
        uint8_t flags;
    };
    const Case cases[] = {{1, 0x0003, 0x10}, {2, 0x0007, 0x20}, {0, 0x0007, 0x20}, {0x8001, 0x0007, 0x20}};
    for (const Case& c : cases) {
        Scene27 t;
        t.m.write16(SIDE_1_TYPE, 3);
        t.m.write16(SIDE_2_TYPE, 7);
        t.m.write8(FLAGS_INIT_1, 0x10);
        t.m.write8(FLAGS_INIT_2, 0x20);
        t.m.write16(MATCH_PLAYER_SIDES, c.sides);
        t.m.write8(DISPLAY_SLOT_MASK, 0x06);
        t.start(CAST);
        t.pass();
        EXPECT_EQ(t.m.read16(FIGHTER_INDEX), c.type) << c.sides;
        EXPECT_EQ(t.m.read8(FIGHTER_FLAGS), c.flags);
        EXPECT_EQ(t.s.created(), (std::vector<Created>{{0x02778E, 0x9010, MASTER}}));
        EXPECT_EQ(t.claims(), (std::vector<uint32_t>{0x00B0000E, 0x00000000}));
        EXPECT_EQ(t.fade_lists(), std::vector<uint32_t>{MASTER + KEY});
        EXPECT_EQ(t.handler(), LATCH);
        t.pass();
        EXPECT_EQ(t.m.read8(LATCHED), 0x00);
        EXPECT_EQ(t.m.read8(DISPLAY_SLOT_MASK), 0x86);
        EXPECT_EQ(t.handler(), STEP_1);
    }
}

// Step 1 clears only scroll_x's integer word; the next pass sequences $00B0 and every listed key
// with its own word, then 60 passes; step 2 waits for $FFFE; step 3 sequences $00B0, 0 and every
// listed key with 14, 45 passes, then the box clear returns into the closing.
TEST(Scene27Opening, StepsOneToThree) {
    Scene27 t;
    t.m.write32(SCROLL_X, 0x01238000);
    t.m.write32(MASTER + KEY, 0x00400111);
    t.m.write32(MASTER + KEY + 4, 0x00410222);
    t.m.write16(MASTER + KEY + 8, 0xFFFF);
    t.start(STEP_1);
    t.pass();
    EXPECT_EQ(t.step(), 1);
    EXPECT_EQ(t.m.read32(SCROLL_X), 0x00008000u);
    t.pass();
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 7);
    EXPECT_EQ(t.s.sounds(), std::vector<uint16_t>{0x3A});
    EXPECT_EQ(t.sequences(), (std::vector<Sequence>{{0xB0, 0xB20, 5}, {0x40, 0x111, 5}, {0x41, 0x222, 5}}));
    EXPECT_EQ(t.handler(), COUNTDOWN_STATE);
    EXPECT_EQ(t.passes_to(WAIT_SPEAKER), 60);
    EXPECT_EQ(t.step(), 2);
    t.m.write16(MASTER + SIGNAL, 0xFFFF);
    t.turn_pass();
    EXPECT_EQ(t.handler(), WAIT_SPEAKER);
    t.forget_sequences();
    t.m.write16(MASTER + SIGNAL, 0xFFFE);
    t.turn_pass();
    EXPECT_EQ(t.step(), 3);
    EXPECT_EQ(t.sequences(), (std::vector<Sequence>{{0xB0, 0x0E, 5}, {0x00, 0x0E, 5}, {0x40, 14, 5}, {0x41, 14, 5}}));
    EXPECT_EQ(t.handler(), END_WAIT);
    for (int pass = 1; pass < 45; ++pass) t.turn_pass();
    EXPECT_TRUE(t.msg.blanks().empty());
    EXPECT_EQ(t.closings(), 0);
    t.turn_pass();
    EXPECT_EQ(t.msg.blanks(), std::vector<uint32_t>{MESSAGE_BOX});
    EXPECT_EQ(t.closings(), 1);
}

// An empty list sequences only $00B0 (and key 0 at step 3); a list walk cut by the cycle budget
// resumes at its head with A6 where it stood.
TEST(Scene27Opening, EmptyListAndBudgetStop) {
    Scene27 t;
    t.m.write16(MASTER + KEY, 0x8000);
    t.start(SEQUENCES);
    t.pass();
    EXPECT_EQ(t.sequences(), (std::vector<Sequence>{{0xB0, 0xB20, 5}}));
    t.m.write16(MASTER + SIGNAL, 0xFFFE);
    t.start(WAIT_SPEAKER);
    t.pass();
    EXPECT_EQ(t.sequences().size(), 3u);

    Scene27 u;
    u.m.a(4) = MASTER;
    u.m.a(6) = MASTER + KEY;
    u.m.write32(MASTER + KEY, 0x00400111);
    u.m.write16(MASTER + KEY + 4, 0xFFFF);
    u.m.run_block(0x02736E, 0);  // the BRA.W back with the budget spent
    EXPECT_EQ(u.m.pc(), 0x02735Eu);
    EXPECT_EQ(u.m.a(6), MASTER + KEY);
}

TEST(Scene27Opening, DecodesInsideInstructions) {
    expect_entries_verified({0x027306u, 0x027320u, 0x027328u}, MASTER);
}

}  // namespace
