// Scene 37's objects: the speaker and its talk overlay, the drop spawner, the falling pieces, the
// closing figure, the hovering piece and the still piece.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "43_scene_objects_2/scene_controller_fixture.h"

namespace {

using namespace scene_controllers;

constexpr uint32_t OVERLAY = 0x100800;
constexpr uint32_t SPEAKER_WAIT = 0x026EFA, SPEAKER_TALK = 0x026F30, SPEAKER_SHOWN = 0x026F56,
                   OVERLAY_INIT = 0x026F64, OVERLAY_WAIT = 0x026F74, OVERLAY_PLAY = 0x026F9E;
constexpr uint32_t RANDOM = services::RANDOM_BYTE, MULTIPLY_BY_SINE = services::MULTIPLY_BY_SINE;

struct Scene37 : Controller {
    Scene37() { m.write16(OVERLAY + PARENT, static_cast<uint16_t>(FIGURE - 0x100000)); }
};

// The speaker is shown from its second pass; at step 2 it starts the fighter's message of set 1
// (type t at $0271DA + t - 1), creates the overlay and keeps the step's D7 in +130; a negative D0
// sends $FFFE to the controller; it is shown after its message too.
TEST(Scene37Speaker, WaitTalkAndEnd) {
    Scene37 t;
    t.m.write16(FIGHTER_INDEX, 3);  // the third byte of $0271DA
    t.m.write32(FIGURE, 0x026ED8);
    t.m.write16(MASTER + STEP, 1);
    t.pass(FIGURE);
    EXPECT_EQ(t.s.records(), std::vector<uint32_t>{0x026FDA});
    EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x00D6});
    EXPECT_FALSE(t.s.action_without_bit_6());
    EXPECT_EQ(t.s.count(DISPLAY), 0);
    EXPECT_EQ(t.handler(FIGURE), SPEAKER_WAIT);
    t.m.write16(MASTER + STEP, 3);  // equality: step 3 does not start the talk
    t.pass(FIGURE);
    EXPECT_EQ(t.handler(FIGURE), SPEAKER_WAIT);
    t.m.write16(MASTER + STEP, 2);
    t.msg.steps = {{1, 0}, {0xFFFE, 1}, {0xFFFF, 0xFFFF}};
    t.m.write16(MESSAGE_SKIP_REQUEST, 0xFFFE);
    t.pass(FIGURE);
    EXPECT_EQ(t.m.read16(MESSAGE_SKIP_REQUEST), 0x00FE);
    EXPECT_EQ(t.msg.started(), std::vector<uint32_t>{1u << 16 | t.m.read8(0x0271DC)});
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{OVERLAY_INIT, 0x8120, FIGURE}}));
    EXPECT_EQ(t.m.read16(FIGURE + SIGNAL), 1);
    EXPECT_EQ(t.handler(FIGURE), SPEAKER_TALK);
    t.pass(FIGURE);
    EXPECT_EQ(t.m.read16(FIGURE + SIGNAL), 0xFFFE);
    EXPECT_EQ(t.m.read16(MASTER + SIGNAL), 0);
    t.pass(FIGURE);
    EXPECT_EQ(t.m.read16(FIGURE + SIGNAL), 0xFFFF);
    EXPECT_EQ(t.m.read16(MASTER + SIGNAL), 0xFFFE);
    EXPECT_EQ(t.handler(FIGURE), SPEAKER_SHOWN);
    t.pass(FIGURE);
    EXPECT_EQ(t.msg.steps_taken(), 3);
    EXPECT_EQ(t.s.count(DISPLAY), 5);
}

// The overlay plays $00D7 while the speaker's +130 is 1, hides while it waits, goes back to
// waiting when its action ends during a pause and removes itself when it ends after the message.
TEST(Scene37TalkOverlay, FollowsTheSpeakersStatus) {
    Scene37 t;
    t.m.write32(OVERLAY, OVERLAY_INIT);
    t.m.write16(FIGURE + SIGNAL, 0xFFFE);
    t.pass(OVERLAY);
    EXPECT_EQ(t.s.records(), std::vector<uint32_t>{0x026FDA});
    EXPECT_EQ(t.handler(OVERLAY), OVERLAY_WAIT);
    EXPECT_EQ(t.s.count(DISPLAY), 0);
    t.m.write16(FIGURE + SIGNAL, 1);
    t.pass(OVERLAY);
    EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x00D7});
    EXPECT_EQ(t.handler(OVERLAY), OVERLAY_PLAY);
    EXPECT_EQ(t.s.count(DISPLAY), 1);
    t.m.write16(FIGURE + SIGNAL, 0xFFFE);
    t.m.write8(OVERLAY + ANIM_FLAGS, 0x80);
    t.pass(OVERLAY);
    EXPECT_EQ(t.handler(OVERLAY), OVERLAY_WAIT);
    t.pass(OVERLAY);
    EXPECT_EQ(t.s.count(DISPLAY), 2);
    t.m.write16(FIGURE + SIGNAL, 1);
    t.pass(OVERLAY);
    t.m.write16(FIGURE + SIGNAL, 0xFFFF);
    t.pass(OVERLAY);
    EXPECT_EQ(t.handler(OVERLAY), OVERLAY_PLAY);  // still playing its action
    t.m.write8(OVERLAY + ANIM_FLAGS, 0x80);
    t.pass(OVERLAY);
    EXPECT_EQ(t.handler(OVERLAY), REMOVE_TASK);
    EXPECT_EQ(t.s.count(DISPLAY), 5);
    EXPECT_FALSE(t.s.action_without_bit_6());
}

// The first piece 60 passes after the first pass, then one every 61.
TEST(Scene37DropSpawner, OnePieceEvery61Passes) {
    Scene37 t;
    t.m.write32(FIGURE, 0x026FE8);
    std::vector<int> created_in;
    for (int pass = 1; pass <= 200; ++pass) {
        const size_t before = t.s.created().size();
        t.pass(FIGURE);
        if (t.s.created().size() > before) created_in.push_back(pass);
        if (pass == 1) {
            EXPECT_EQ(t.handler(FIGURE), 0x026FF4u);  // armed and waiting
        }
        if (pass == 61) {
            EXPECT_EQ(t.handler(FIGURE), 0x026FE8u);  // re-armed in the next pass
        }
    }
    EXPECT_EQ(created_in, (std::vector<int>{61, 122, 183}));
    EXPECT_EQ(t.s.created().at(0), (Created{0x027018, 0x8121, FIGURE}));
}

// Three draws: the X offset (integer word only, its carry lost), the display attribute 0 or 2
// and one of the four actions; the fall at 3.0 until the height is 0 or below, then the removal.
TEST(Scene37FallingPiece, RandomStartAndFall) {
    Scene37 t;
    t.m.patch_rom(0x027084, {0x0201, 0x0202, 0x0203, 0x0204});
    t.s.random = {0x20, 0xFF, 0x05};
    t.m.write32(FIGURE, 0x027018);
    t.m.write32(FIGURE + POS_X, 0xFFF01234);
    t.m.write32(FIGURE + HEIGHT, 0x00070000);
    t.pass(FIGURE);
    EXPECT_EQ(t.m.read32(FIGURE + POS_X), 0x00101234u);
    EXPECT_EQ(t.m.read16(FIGURE + DISPLAY_ATTR), 2);
    EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x0203});
    EXPECT_FALSE(t.s.action_without_bit_6());
    EXPECT_EQ(t.m.read32(FIGURE + VEL_HEIGHT), 0xFFFD0000u);
    EXPECT_EQ(t.m.read32(FIGURE + HEIGHT), 0x00040000u);
    EXPECT_EQ(t.handler(FIGURE), 0x027066u);  // the fall from the next pass on
    t.pass(FIGURE);
    EXPECT_EQ(t.m.read32(FIGURE + HEIGHT), 0x00010000u);
    t.pass(FIGURE);
    EXPECT_EQ(t.s.count(DISPLAY), 3);
    t.pass(FIGURE);
    EXPECT_EQ(t.handler(FIGURE), REMOVE_TASK);
    EXPECT_EQ(t.s.count(DISPLAY), 3);

    Scene37 u;
    u.m.write32(FIGURE, 0x027018);
    u.pass(FIGURE);  // a record height of 0: removed without being shown
    EXPECT_EQ(u.handler(FIGURE), REMOVE_TASK);
    EXPECT_EQ(u.s.count(DISPLAY), 0);
    EXPECT_EQ(u.s.routines(), (std::vector<uint32_t>{INIT_OBJECT, RANDOM, RANDOM, RANDOM, SET_ACTION}));
}

TEST(Scene37ClosingFigures, FigureAndStill) {
    struct Case {
        uint32_t start, record;
        uint16_t action, type_at_action;
        uint8_t flags;
        uint32_t show;
    };
    const Case cases[] = {{0x02709C, 0x0271B0, 0x0022, 4, 0x81, 0x0270C8}, {0x027182, 0x0271CC, 0x011F, 0x77, 0, 0x0271A2}};
    for (const Case& c : cases) {
        Scene37 t;
        t.m.write16(FIGHTER_INDEX, 4);
        t.m.write8(FIGHTER_FLAGS, 0x81);
        t.m.write16(FIGURE + 16, 0x77);
        t.m.write32(FIGURE, c.start);
        t.note_types_at_action();
        t.pass(FIGURE);
        EXPECT_EQ(t.s.records(), std::vector<uint32_t>{c.record});
        EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{c.action});
        EXPECT_EQ(t.types_at_action(), std::vector<uint16_t>{c.type_at_action});
        EXPECT_FALSE(t.s.action_without_bit_6());
        EXPECT_EQ(t.m.read8(FIGURE + 112), c.flags);
        EXPECT_EQ(t.handler(FIGURE), c.show);
        EXPECT_EQ(t.s.count(DISPLAY), 1);
    }
}

// Hidden until step 7; it sinks by 1.0 while the height's integer word is above 0 (1.5 sinks once
// more, 0.5 counts as 0); the brake adds $0F0F 17 times with the velocity still negative and the
// 18th starts the bob at angle $C0 in the same pass; the angle then steps by one and wraps.
TEST(Scene37HoveringPiece, WaitSinkBrakeAndBob) {
    Scene37 t;
    t.s.stand_in(MULTIPLY_BY_SINE, [](services::ServiceContext& g) {
        g.d(0) = 0x00030000;
    });
    t.m.write32(FIGURE, 0x0270D6);
    t.m.write16(MASTER + STEP, 6);
    t.m.write32(FIGURE + HEIGHT, 0x00018000);
    t.pass(FIGURE);
    EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x00FA});
    EXPECT_FALSE(t.s.action_without_bit_6());
    EXPECT_EQ(t.s.sounds(), std::vector<uint16_t>{0x1AD3});
    EXPECT_EQ(t.m.read32(FIGURE + VEL_HEIGHT), 0xFFFF0000u);
    t.pass(FIGURE);
    EXPECT_EQ(t.s.count(DISPLAY), 0);
    t.m.write16(MASTER + STEP, 7);
    t.pass(FIGURE);  // 1.5: shown and moved to 0.5
    EXPECT_EQ(t.m.read32(FIGURE + HEIGHT), 0x00008000u);
    EXPECT_EQ(t.handler(FIGURE), 0x027124u);
    int braking = 0;
    while (t.handler(FIGURE) != 0x027156 && braking < 40) {
        t.pass(FIGURE);
        ++braking;
    }
    EXPECT_EQ(braking, 18);
    EXPECT_EQ(t.m.read32(FIGURE + VEL_HEIGHT), 0u);
    EXPECT_EQ(t.s.bytes(MULTIPLY_BY_SINE, REG_D0 + 1), std::vector<uint8_t>{0xC0});  // the angles
    EXPECT_EQ(t.m.read8(FIGURE + STEP), 0xC1);
    EXPECT_EQ(t.m.read32(FIGURE + HEIGHT), 0x00038000u);
    for (int i = 0; i < 64; ++i) t.pass(FIGURE);
    EXPECT_EQ(t.s.bytes(MULTIPLY_BY_SINE, REG_D0 + 1).back(), 0x00);
    EXPECT_EQ(t.m.read8(FIGURE + STEP), 0x01);
    EXPECT_EQ(t.s.count(DISPLAY), 1 + 18 + 64);
}

// Step 7 with the height already at 0: wait, descend and the first brake step in one pass.
TEST(Scene37HoveringPiece, Step7WithHeightAtZero) {
    Scene37 t;
    t.m.write32(FIGURE, 0x027108);
    t.m.write16(MASTER + STEP, 7);
    t.m.write32(FIGURE + VEL_HEIGHT, 0xFFFF0000);
    t.m.write32(FIGURE + HEIGHT, 0x0000FFFF);
    t.pass(FIGURE);
    EXPECT_EQ(t.handler(FIGURE), 0x027132u);
    EXPECT_EQ(t.m.read32(FIGURE + VEL_HEIGHT), 0xFFFF0F0Fu);
    EXPECT_EQ(t.s.count(DISPLAY), 1);
}

// The descend tests the height's integer word as a signed number: a negative word starts the brake
// in the pass of step 7 as 0 does. When the brake ends the height is set to -8.0, which the bob's
// sine replaces in the same pass: the sine is asked for with the height at -8.0.
TEST(Scene37HoveringPiece, SignedDescendAndTheHeightBeforeTheFirstSine) {
    for (uint32_t height : {0xFFF08000u, 0x80000000u}) {
        Scene37 t;
        t.m.write32(FIGURE, 0x027108);
        t.m.write16(MASTER + STEP, 7);
        t.m.write32(FIGURE + VEL_HEIGHT, 0xFFFF0000);
        t.m.write32(FIGURE + HEIGHT, height);
        t.pass(FIGURE);
        EXPECT_EQ(t.handler(FIGURE), 0x027132u) << std::hex << height;
        EXPECT_EQ(t.m.read32(FIGURE + VEL_HEIGHT), 0xFFFF0F0Fu) << std::hex << height;
    }
    Scene37 t;
    t.s.stand_in_watching(MULTIPLY_BY_SINE, FIGURE + HEIGHT, 4,
                          [](services::ServiceContext& g) { g.d(0) = 0x00030000; });
    t.m.write32(FIGURE, 0x027132);
    t.m.write32(FIGURE + VEL_HEIGHT, 0xFFFFF0F1);  // the last brake step brings it to 0
    t.m.write32(FIGURE + HEIGHT, 0x00001234);
    t.pass(FIGURE);
    EXPECT_EQ(t.handler(FIGURE), 0x027156u);
    EXPECT_EQ(t.s.watched32(MULTIPLY_BY_SINE, FIGURE + HEIGHT), std::vector<uint32_t>{0xFFF80000u});
    EXPECT_EQ(t.m.read32(FIGURE + HEIGHT), 0x00038000u);
}

TEST(Scene37Objects, DecodesAndResumePoints) {
    expect_entries_verified({0x026F00u, 0x026F04u, 0x026F0Au, 0x026FF8u, 0x027000u, 0x027002u, 0x027004u, 0x027006u,
                           0x027008u, 0x027020u, 0x027100u, 0x027102u, 0x027104u, 0x027120u, 0x0271DAu}, FIGURE);
}

}  // namespace
