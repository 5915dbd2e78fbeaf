// Scene 35's objects: the departing actor (action $01B3, 60 passes after step 2 action 6, then 0
// once it has ended, the walk-off at step 3 until X >= 320) and the fighter figure (action $025A,
// $0259 at step 3, the step-4 zoom from $B0 to 255 with -4 to the controller, then its talk and -5).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "43_scene_objects_2/scene_controller_fixture.h"

namespace {

using namespace scene_controllers;

constexpr uint32_t ACTOR = 0x025DBC, ACTOR_WAIT_2 = 0x025DDC, ACTOR_SETTLE = 0x025E1A, ACTOR_WAIT_3 = 0x025E3A,
                   ACTOR_WALK = 0x025E7A;
constexpr uint32_t FIGURE_START = 0x025E9A, FIGURE_WAIT_3 = 0x025ED0, FIGURE_WAIT_4 = 0x025EFA, ZOOM = 0x025FA8,
                   TALK = 0x026008, TALK_LOOP = 0x026034, HOLD = 0x02605A;

struct Objects : Controller {
    void object_pass() { pass(FIGURE); }
    uint16_t scale() const { return m.read16(FIGURE + 114); }
};

TEST(Scene35DepartingActor, ActionsByTheControllersSteps) {
    Objects t;
    t.m.write32(FIGURE, ACTOR);
    t.m.write16(MASTER + STEP, 1);
    t.object_pass();
    EXPECT_EQ(t.s.records(), std::vector<uint32_t>{0x026068});
    EXPECT_EQ(t.handler(FIGURE), ACTOR_WAIT_2);
    t.object_pass();
    t.m.write16(MASTER + STEP, 6);  // equality only: step 6 is not step 2
    t.object_pass();
    EXPECT_EQ(t.handler(FIGURE), ACTOR_WAIT_2);
    t.m.write16(MASTER + STEP, 2);
    int passes = 0;
    while (t.handler(FIGURE) != ACTOR_SETTLE && passes < 100) {
        t.object_pass();
        ++passes;
    }
    EXPECT_EQ(passes, 61);  // armed with 60 in the first, set in the 61st
    EXPECT_EQ(t.s.actions(), (std::vector<uint16_t>{0x01B3, 6}));
    t.object_pass();
    EXPECT_EQ(t.handler(FIGURE), ACTOR_SETTLE);
    t.m.write8(FIGURE + ANIM_FLAGS, 0x80);
    t.object_pass();
    EXPECT_EQ(t.handler(FIGURE), ACTOR_WAIT_3);
    EXPECT_EQ(t.s.actions(), (std::vector<uint16_t>{0x01B3, 6, 0}));
    EXPECT_FALSE(t.s.action_without_bit_6());
    EXPECT_EQ(t.s.count(DISPLAY), 3 + passes + 2);  // once in every pass
}

// Step 3 before the count has run out sends it off at once; it walks at 2.5 and is removed,
// not shown, in the pass that finds X at 320 or more; a negative X counts as less.
TEST(Scene35DepartingActor, WalkOff) {
    Objects t;
    t.m.write32(FIGURE, 0x025DFC);
    t.m.write16(FIGURE + COUNTDOWN, 30);
    t.m.write16(MASTER + STEP, 3);
    t.m.write32(FIGURE + POS_X, 315u << 16);
    t.object_pass();
    EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x14});
    EXPECT_EQ(t.m.read32(FIGURE + VEL_X), 0x00028000u);
    EXPECT_FALSE(t.s.action_without_bit_6());
    EXPECT_EQ(t.handler(FIGURE), ACTOR_WALK);
    EXPECT_EQ(t.m.read32(FIGURE + POS_X), 0x013D8000u);  // 317.5
    t.object_pass();
    EXPECT_EQ(t.m.read32(FIGURE + POS_X), 0x01400000u);  // 320.0
    const int shown = t.s.count(DISPLAY);
    t.object_pass();
    EXPECT_EQ(t.handler(FIGURE), REMOVE_TASK);
    EXPECT_EQ(t.s.count(DISPLAY), shown);
    Objects u;
    u.m.write32(FIGURE, ACTOR_WALK);
    u.m.write32(FIGURE + POS_X, 0x80000000);
    u.object_pass();
    EXPECT_EQ(u.handler(FIGURE), ACTOR_WALK);
    EXPECT_EQ(u.s.count(DISPLAY), 1);
}

TEST(Scene35FighterFigure, SetUpAndStep3) {
    Objects t;
    patch_rom_bytes(t.m, 0x025F1C + 2 * 4, {0x12, 0x34});
    t.m.write16(FIGHTER_INDEX, 4);
    t.m.write8(FIGHTER_FLAGS, 0x81);
    t.m.write32(FIGURE, FIGURE_START);
    t.m.write16(MASTER + STEP, 2);
    t.object_pass();
    EXPECT_EQ(t.s.records(), std::vector<uint32_t>{0x026076});
    EXPECT_EQ(t.m.read16(FIGURE + 16), 4);
    EXPECT_EQ(t.m.read16(FIGURE + STEP), 0x1234);
    EXPECT_EQ(t.m.read8(FIGURE + 112), 0x81);
    EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x025A});
    EXPECT_EQ(t.handler(FIGURE), FIGURE_WAIT_3);
    t.m.write16(MASTER + STEP, 4);  // equality: step 4 before 3 leaves it waiting for 3
    t.object_pass();
    EXPECT_EQ(t.handler(FIGURE), FIGURE_WAIT_3);
    t.m.write16(MASTER + STEP, 3);
    t.object_pass();
    EXPECT_EQ(t.s.actions(), (std::vector<uint16_t>{0x025A, 0x0259}));
    EXPECT_EQ(t.handler(FIGURE), FIGURE_WAIT_4);
    EXPECT_EQ(t.s.count(DISPLAY), 3);
    EXPECT_FALSE(t.s.action_without_bit_6());
}

// Step 4: type 17, the fighter's action, the pieces (the follower only for type 2, +255 and
// +130 cleared before it; type 7 mirrored at depth 64 and height 0), then the zoom $C0, $D0,
// $E0, $F0 and 255 with -4 to the controller in that fifth pass; the talk in the next pass.
TEST(Scene35FighterFigure, Step4AndZoom) {
    for (uint16_t type : {uint16_t{2}, uint16_t{7}, uint16_t{0}}) {
        Objects t;
        patch_rom_bytes(t.m, 0x025FC6 + 2 * type, {0x02, static_cast<uint8_t>(0x60 + type)});
        t.m.write16(FIGHTER_INDEX, type);
        t.m.write32(FIGURE, FIGURE_WAIT_4);
        t.m.write16(MASTER + STEP, 4);
        t.m.write8(FIGURE + 255, 0x55);
        t.m.write16(FIGURE + SIGNAL, 0x5555);
        t.m.write32(FIGURE + POS_Y, 0x00100000);
        t.m.write32(FIGURE + HEIGHT, 0x00200000);
        t.object_pass();
        EXPECT_EQ(t.m.read16(FIGURE + 16), 17);
        EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{static_cast<uint16_t>(0x0260 + type)});
        EXPECT_FALSE(t.s.action_without_bit_6());
        std::vector<Created> created = {{0x02395A, 0x8121, FIGURE}};
        if (type == 2) created.push_back({0x022892, 0x9FFF, FIGURE});
        EXPECT_EQ(t.s.created(), created) << type;
        EXPECT_EQ(t.m.read8(FIGURE + 255), type == 2 ? 0 : 0x55);
        EXPECT_EQ(t.m.read16(FIGURE + SIGNAL), type == 2 ? 0 : 0x5555);
        EXPECT_EQ(t.m.read8(FIGURE + FACING), type == 7 ? 0x80 : 0);
        EXPECT_EQ(t.m.read16(FIGURE + POS_Y), type == 7 ? 64 : 0x10);
        EXPECT_EQ(t.m.read16(FIGURE + HEIGHT), type == 7 ? 0 : 0x20);
        EXPECT_EQ(t.scale(), 0xC0);
        for (uint16_t s : {0xD0, 0xE0, 0xF0}) {
            t.object_pass();
            EXPECT_EQ(t.scale(), s);
            EXPECT_EQ(t.m.read16(MASTER + SIGNAL), 0);
        }
        t.object_pass();
        EXPECT_EQ(t.scale(), 255);
        EXPECT_EQ(t.m.read16(MASTER + SIGNAL), 0xFFFC);
        EXPECT_EQ(t.handler(FIGURE), TALK);
        EXPECT_EQ(t.s.count(DISPLAY), 5);
    }
}

// The zoom ends when the scale, after its step, is 255 or more as a signed word: $8000 and up
// count as less and go on zooming.
TEST(Scene35FighterFigure, ZoomEndsOnASignedCompare) {
    struct Case {
        uint16_t before;
        bool full;
    };
    const Case cases[] = {{0x00EE, false}, {0x00EF, true}, {0x7FF0, false}, {0x80EF, false}, {0x7000, true}};
    for (const Case& c : cases) {
        Objects t;
        t.m.write32(FIGURE, ZOOM);
        t.m.write16(FIGURE + 114, c.before);
        t.m.write16(MASTER + SIGNAL, 0);
        t.object_pass();
        EXPECT_EQ(t.handler(FIGURE), c.full ? TALK : ZOOM) << std::hex << c.before;
        EXPECT_EQ(t.scale(), c.full ? 255 : static_cast<uint16_t>(c.before + 16)) << std::hex << c.before;
        EXPECT_EQ(t.m.read16(MASTER + SIGNAL), c.full ? 0xFFFC : 0) << std::hex << c.before;
        EXPECT_EQ(t.s.count(DISPLAY), 1);
    }
}

// The talk: the fighter's message of set 1, +255 := $FF, +130 cleared, the talk piece; every
// pass the step's D7 goes to its own +130; a negative D0 sends -5 to the controller.
TEST(Scene35FighterFigure, TalkUntilTheMessageEnds) {
    Objects t;
    patch_rom_bytes(t.m, 0x02608E, {0x21, 0x22, 0x23});
    t.m.write16(FIGHTER_INDEX, 3);
    t.m.write32(FIGURE, TALK);
    t.m.write16(FIGURE + SIGNAL, 0x5555);
    t.m.write16(MESSAGE_SKIP_REQUEST, 0xFFFE);
    t.msg.steps = {{1, 0}, {0xFFFE, 1}, {0xFFFF, 0xFFFF}};
    t.object_pass();
    EXPECT_EQ(t.msg.started(), std::vector<uint32_t>{1u << 16 | 0x23});
    EXPECT_EQ(t.m.read16(MESSAGE_SKIP_REQUEST), 0x00FE);
    EXPECT_EQ(t.m.read8(FIGURE + 255), 0xFF);
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{0x023A40, 0x8122, FIGURE}}));
    EXPECT_EQ(t.m.read16(FIGURE + SIGNAL), 1);
    EXPECT_EQ(t.handler(FIGURE), TALK_LOOP);
    t.object_pass();
    EXPECT_EQ(t.m.read16(FIGURE + SIGNAL), 0xFFFE);
    EXPECT_EQ(t.m.read16(MASTER + SIGNAL), 0);
    t.object_pass();
    EXPECT_EQ(t.m.read16(FIGURE + SIGNAL), 0xFFFF);
    EXPECT_EQ(t.m.read16(MASTER + SIGNAL), 0xFFFB);
    EXPECT_EQ(t.handler(FIGURE), HOLD);
    t.object_pass();
    EXPECT_EQ(t.msg.steps_taken(), 3);
    EXPECT_EQ(t.s.count(DISPLAY), 4);
}

// Entries inside instructions run what their bytes form and join the code.
TEST(Scene35Objects, DecodesInsideInstructions) {
    expect_entries_verified({0x025E2Au, 0x025F06u, 0x025F34u, 0x026000u, 0x026002u, 0x026006u, 0x025F60u}, FIGURE);
}

}  // namespace
