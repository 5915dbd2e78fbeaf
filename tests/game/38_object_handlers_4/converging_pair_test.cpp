// The converging-pair transition: a leader and its partner slide to X 160 from either side; the
// leader then fades palette $E8, signals the scene task through its +22, sets the screen state of
// its variant and ends, and the partner ends with it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "38_object_handlers_4/continue_scene_services.h"

namespace {

using namespace stage_objects;
using namespace continue_scene;

constexpr uint32_t TASK_250 = 0x01B1B0, TASK_250_FOUND_A6 = 0x01B1B4, TASK_251 = 0x01B1E4;
constexpr uint32_t TASK_251_INSIDE_CLAIM = 0x01B200;
constexpr uint32_t LEADER_INIT = 0x01B218, LEADER_SLIDE = 0x01B246, LEADER_FADE = 0x01B272,
                   LEADER_WAIT = 0x01B290;
constexpr uint32_t PARTNER_INIT = 0x01B2D2, PARTNER_SLIDE = 0x01B302, PARTNER_HOLD = 0x01B32E;
constexpr uint32_t LEADER_RECORD = 0x01B354, PARTNER_RECORD = 0x01B362;
constexpr uint32_t SCENE = 0x100600, LEADER = 0x100400, PARTNER = 0x100500;
constexpr uint32_t SCREEN_STATE = 0x1041D9, SCREEN_STATE_REQUEST = 0x1041D8;

struct Pair {
    GameMachine m;
    SceneServices s;

    Pair() {
        s.install(m);
        m.write16(LEADER + 10, SCENE - 0x100000);
        m.write16(PARTNER + 10, LEADER - 0x100000);
    }
    // One pass of a task: its +0 with A4 on its block.
    void pass(uint32_t block) {
        m.a(4) = block;
        ASSERT_TRUE(m.call(m.read32(block)));
    }
    int count_since(uint32_t service, size_t from) const {
        int n = 0;
        for (size_t i = from; i < s.routines().size(); ++i) n += s.routines()[i] == service;
        return n;
    }
};

TEST(ConvergingPair, FirstPassCreatesThePartnerClaimsE8AndKeepsTheVariantValues) {
    struct Case {
        uint32_t entry;
        uint16_t parameter;
        uint8_t state;
    };
    for (const Case& c : {Case{TASK_250, 15, 0xFA}, Case{TASK_251, 14, 0xFB}}) {
        SCOPED_TRACE(c.entry);
        Pair t;
        t.m.write32(LEADER, c.entry);
        t.pass(LEADER);
        ASSERT_EQ(t.s.created().size(), 1u);
        EXPECT_EQ(t.s.created()[0].handler, PARTNER_INIT);
        EXPECT_EQ(t.s.created()[0].priority, 0x9010);
        EXPECT_EQ(t.s.created()[0].parent, LEADER);  // D6 = A4, all of it
        ASSERT_EQ(t.s.palette.size(), 1u);
        EXPECT_EQ(t.s.palette[0].service, CLAIM_PALETTE);
        EXPECT_EQ(t.s.palette[0].d1, 0xE8);
        EXPECT_EQ(t.s.palette[0].d2, 0xE8);
        EXPECT_EQ(t.m.read16(LEADER + 128), c.parameter);
        EXPECT_EQ(t.m.read8(LEADER + 130), c.state);
        EXPECT_EQ(t.m.read32(LEADER), LEADER_INIT);
        EXPECT_EQ(t.s.count(UPDATE) + t.s.count(DISPLAY), 0);
    }
}

TEST(ConvergingPair, EntriesBesideTheHandlersKeepTheirOwnEffects) {
    // From the second instruction the partner gets whatever A6 holds.
    Pair t;
    t.m.a(4) = LEADER;
    t.m.a(6) = 0x0ABCDE;
    ASSERT_TRUE(t.m.call(TASK_250_FOUND_A6));
    ASSERT_EQ(t.s.created().size(), 1u);
    EXPECT_EQ(t.s.created()[0].handler, 0x0ABCDEu);
    EXPECT_EQ(t.s.created()[0].priority, 0x9010);
    EXPECT_EQ(t.m.read16(LEADER + 128), 15);

    // Inside the 251 claim's call: ORI.B #$FE,D7, then the 251 values without a claim.
    Pair u;
    u.m.a(4) = LEADER;
    u.m.d(7) = 0x12345601;
    ASSERT_TRUE(u.m.call(TASK_251_INSIDE_CLAIM));
    EXPECT_EQ(u.m.d(7), 0x123456FFu);
    EXPECT_TRUE(u.s.palette.empty());
    EXPECT_EQ(u.m.read16(LEADER + 128), 14);
    EXPECT_EQ(u.m.read8(LEADER + 130), 0xFB);
    EXPECT_EQ(u.m.read32(LEADER), LEADER_INIT);
}

TEST(ConvergingPair, LeaderSlidesToSixtyFadesThirtyOnePassesThenSignalsAndEnds) {
    for (uint8_t state : {0xFA, 0xFB}) {
        SCOPED_TRACE(state);
        Pair t;
        t.m.write32(LEADER, LEADER_INIT);
        t.m.write16(LEADER + 128, state == 0xFA ? 15 : 14);
        t.m.write8(LEADER + 130, state);
        t.m.write32(LEADER + POS_X, 200u << 16);
        t.m.write8(LEADER + FACING, 0x80);  // facing left: -8 a pass
        t.m.write16(SCENE + 22, 0);

        t.pass(LEADER);  // init: record, action, speed and the first step
        EXPECT_EQ(t.s.records(), std::vector<uint32_t>{LEADER_RECORD});
        EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x127});
        EXPECT_FALSE(t.s.action_without_bit_6());
        EXPECT_EQ(t.m.read32(LEADER + SPEED_X), 0x00080000u);
        EXPECT_EQ(t.m.read32(LEADER + POS_X), 192u << 16);
        EXPECT_EQ(t.s.count(DISPLAY), 1);
        EXPECT_EQ(t.m.read32(LEADER), LEADER_SLIDE);

        int slides = 0;
        while (t.m.read32(LEADER) == LEADER_SLIDE && slides < 50) {
            t.pass(LEADER);
            ++slides;
        }
        EXPECT_EQ(slides, 4);  // 184, 176, 168, 160
        EXPECT_EQ(t.m.read32(LEADER + POS_X), 0x00A00000u);
        EXPECT_EQ(t.m.read32(LEADER + VEL_X), 0u);
        EXPECT_EQ(t.m.read32(LEADER), LEADER_FADE);
        EXPECT_TRUE(t.s.palette.empty());

        const size_t fade_start = t.s.routines().size();
        int passes = 0;
        while (t.m.read32(LEADER) != REMOVE_TASK && passes < 50) {
            EXPECT_EQ(t.m.read16(SCENE + 22), 0) << passes;
            t.pass(LEADER);
            ++passes;
            if (passes == 1) {
                EXPECT_EQ(t.m.read32(LEADER), LEADER_WAIT);
                EXPECT_EQ(t.m.read16(LEADER + 22), 29);  // first decrement in the fade pass
            }
        }
        EXPECT_EQ(passes, 31);
        EXPECT_EQ(t.count_since(DISPLAY, fade_start), 31);  // drawn on every one of them
        EXPECT_EQ(t.s.of(START_SEQUENCE),
                  (std::vector<PaletteCall>{{START_SEQUENCE, 0xE8, 3, static_cast<uint16_t>(state == 0xFA ? 15 : 14)}}));
        EXPECT_EQ(t.s.of(RELEASE_PALETTE).size(), 1u);
        EXPECT_EQ(t.s.of(RELEASE_PALETTE)[0].d0, 0xE8);
        EXPECT_EQ(t.m.read16(SCENE + 22), 0xFFFF);
        EXPECT_EQ(t.m.read16(LEADER + 22), 0xFFFF);
        EXPECT_EQ(t.m.read8(SCREEN_STATE), state);
        EXPECT_EQ(t.m.read8(SCREEN_STATE_REQUEST), 0xFF);
    }
}

TEST(ConvergingPair, LeaderAtOrLeftOfSixtyStopsInItsInitPass) {
    for (uint16_t x : {160, 100, 0xFFC0}) {  // -64: left of the view, a negative word
        SCOPED_TRACE(x);
        Pair t;
        t.m.write32(LEADER, LEADER_INIT);
        t.m.write32(LEADER + POS_X, static_cast<uint32_t>(x) << 16);
        t.m.write8(LEADER + FACING, 0x80);  // 152 or 92 after the init pass's step
        t.pass(LEADER);
        EXPECT_EQ(t.m.read32(LEADER + POS_X), 0x00A00000u);
        EXPECT_EQ(t.m.read32(LEADER + VEL_X), 0u);
        EXPECT_EQ(t.m.read32(LEADER), LEADER_FADE);
    }
}

TEST(ConvergingPair, StoppingClearsTheWholeVelocityLongAndNothingBesideIt) {
    struct Case {
        uint32_t block, handler, next;
        uint16_t x;
        uint32_t velocity;
    };
    for (const Case& c : {Case{LEADER, LEADER_SLIDE, LEADER_FADE, 161, 0xFFFF8000},
                          Case{PARTNER, PARTNER_SLIDE, PARTNER_HOLD, 159, 0x00018000}}) {
        SCOPED_TRACE(c.block);
        Pair t;
        t.m.write32(c.block, c.handler);
        t.m.write32(c.block + POS_X, static_cast<uint32_t>(c.x) << 16);
        t.m.write32(c.block + VEL_X, c.velocity);  // a fraction in its low word
        t.m.write16(c.block + 50, 0x1234);
        t.m.write16(c.block + 56, 0x5678);
        t.pass(c.block);
        EXPECT_EQ(t.m.read32(c.block), c.next);
        EXPECT_EQ(t.m.read32(c.block + POS_X), 0x00A00000u);  // the fraction dropped too
        EXPECT_EQ(t.m.read32(c.block + VEL_X), 0u);
        EXPECT_EQ(t.m.read16(c.block + 50), 0x1234);
        EXPECT_EQ(t.m.read16(c.block + 56), 0x5678);
    }
}

TEST(ConvergingPair, PartnerSlidesToSixtyAndEndsWithTheLeader) {
    Pair t;
    t.m.write32(PARTNER, PARTNER_INIT);
    t.m.write32(PARTNER + POS_X, 140u << 16);
    t.m.write8(PARTNER + FACING, 0x80);  // speed -8 turned round: +8 a pass
    t.pass(PARTNER);
    EXPECT_EQ(t.s.records(), std::vector<uint32_t>{PARTNER_RECORD});
    EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x126});
    EXPECT_FALSE(t.s.action_without_bit_6());
    EXPECT_EQ(t.m.read32(PARTNER + SPEED_X), 0xFFF80000u);
    EXPECT_EQ(t.s.count(UPDATE) + t.s.count(DISPLAY), 0);  // nothing drawn in its first pass
    EXPECT_EQ(t.m.read32(PARTNER), PARTNER_SLIDE);

    t.pass(PARTNER);  // 148
    t.pass(PARTNER);  // 156
    EXPECT_EQ(t.m.read32(PARTNER), PARTNER_SLIDE);
    t.pass(PARTNER);  // 164: past it, placed at 160
    EXPECT_EQ(t.m.read32(PARTNER + POS_X), 0x00A00000u);
    EXPECT_EQ(t.m.read32(PARTNER + VEL_X), 0u);
    EXPECT_EQ(t.m.read32(PARTNER), PARTNER_HOLD);
    EXPECT_EQ(t.s.count(DISPLAY), 3);

    // The leader's +22 is tested as it stands: non-negative values keep the partner.
    for (uint16_t leader_count : {0, 30, 0x7FFF}) {
        t.m.write16(LEADER + 22, leader_count);
        t.pass(PARTNER);
        EXPECT_EQ(t.m.read32(PARTNER), PARTNER_HOLD);
    }
    t.m.write16(LEADER + 22, 0xFFFF);
    const int displays = t.s.count(DISPLAY);
    t.pass(PARTNER);
    EXPECT_EQ(t.m.read32(PARTNER), REMOVE_TASK);
    EXPECT_EQ(t.s.count(DISPLAY), displays + 1);  // still drawn in its last pass
}

TEST(ConvergingPair, PartnerAtOrRightOfSixtyStopsOnItsFirstSlidePass) {
    for (uint16_t x : {152, 200}) {  // 160 and 208 after the step
        SCOPED_TRACE(x);
        Pair t;
        t.m.write32(PARTNER, PARTNER_SLIDE);
        t.m.write32(PARTNER + POS_X, static_cast<uint32_t>(x) << 16);
        t.m.write32(PARTNER + VEL_X, 0x00080000);
        t.pass(PARTNER);
        EXPECT_EQ(t.m.read32(PARTNER + POS_X), 0x00A00000u);
        EXPECT_EQ(t.m.read32(PARTNER), PARTNER_HOLD);
    }
    // Below 160 as a signed word: far left of the view too, where the word is negative.
    for (uint16_t x : {150, 0xFFD8, 0x8000}) {  // 158, -32 and -32760 after the step
        SCOPED_TRACE(x);
        Pair t;
        t.m.write32(PARTNER, PARTNER_SLIDE);
        t.m.write32(PARTNER + POS_X, static_cast<uint32_t>(x) << 16);
        t.m.write32(PARTNER + VEL_X, 0x00080000);
        t.pass(PARTNER);
        EXPECT_EQ(t.m.read32(PARTNER), PARTNER_SLIDE);
    }
}

}  // namespace
