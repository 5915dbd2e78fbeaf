// Scene 36's objects: the cued actors, the figures, the spawning actor with its spawned figure and
// the growing pair; the scene-37 set-up; and the records and tables of scene 36 entered as code.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "43_scene_objects_2/scene_controller_fixture.h"

namespace {

using namespace scene_controllers;

// Each cued actor plays its first action until its parent's step equals its cue (already in the
// first pass, too), then its second; it is shown in every pass.
TEST(Scene36CuedActors, SwitchOnTheCue) {
    struct Case {
        uint32_t start, record;
        uint16_t first, cue, second;
        uint32_t wait, show;
    };
    const Case cases[] = {{0x0266B4, 0x026748, 0x01B3, 3, 0x025A, 0x0266D4, 0x0266FE},
                          {0x0268A2, 0x02696E, 0x00FE, 6, 0x00FF, 0x0268C2, 0x0268EC},
                          {0x0268FA, 0x02697C, 0x0100, 6, 0x0101, 0x02691A, 0x026944}};
    for (const Case& c : cases) {
        Controller t;
        t.m.write32(FIGURE, c.start);
        t.m.write16(MASTER + STEP, static_cast<uint16_t>(c.cue - 1));
        t.pass(FIGURE);
        EXPECT_EQ(t.s.records(), std::vector<uint32_t>{c.record});
        EXPECT_EQ(t.handler(FIGURE), c.wait);
        t.m.write16(MASTER + STEP, static_cast<uint16_t>(c.cue + 1));
        t.pass(FIGURE);
        EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{c.first});
        t.m.write16(MASTER + STEP, c.cue);
        t.m.write8(FIGURE + OBJECT_FLAGS, 0);  // the second action sets bit 6 again
        t.pass(FIGURE);
        EXPECT_EQ(t.m.read8(FIGURE + OBJECT_FLAGS), 0x40);
        t.pass(FIGURE);
        EXPECT_EQ(t.s.actions(), (std::vector<uint16_t>{c.first, c.second}));
        EXPECT_EQ(t.handler(FIGURE), c.show);
        EXPECT_EQ(t.s.count(DISPLAY), 4);
        EXPECT_FALSE(t.s.action_without_bit_6());

        Controller u;
        u.m.write32(FIGURE, c.start);
        u.m.write16(MASTER + STEP, c.cue);
        u.pass(FIGURE);
        EXPECT_EQ(u.s.actions(), (std::vector<uint16_t>{c.first, c.second}));
        EXPECT_EQ(u.s.count(DISPLAY), 1);
    }
}

// The fighter figure takes the fighter's type before its action; the poses add their base to the
// fighter type; the three copy the flags, the still figure keeps +112 at the record's 0.
TEST(Scene36Figures, ActionsTypesAndFlags) {
    struct Case {
        uint32_t start, record;
        uint16_t action, type_at_action;
        uint8_t flags;
        uint32_t show;
    };
    const Case cases[] = {{0x02670C, 0x026756, 0x025A, 1, 0x81, 0x02673A},
                          {0x02698A, 0x026A28, 0x00DF, 0x77, 0x81, 0x0269B4},
                          {0x0269C2, 0x026A28, 0x010D, 0x77, 0x81, 0x0269EC},
                          {0x0269FA, 0x026A36, 0x0120, 0x77, 0x00, 0x026A1A}};
    for (const Case& c : cases) {
        Controller t;
        t.m.write16(FIGHTER_INDEX, 1);
        t.m.write8(FIGHTER_FLAGS, 0x81);
        t.m.write16(FIGURE + 16, 0x77);
        t.m.write32(FIGURE, c.start);
        t.note_types_at_action();
        t.pass(FIGURE);
        EXPECT_EQ(t.s.records(), std::vector<uint32_t>{c.record}) << std::hex << c.start;
        EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{c.action});
        EXPECT_EQ(t.types_at_action(), std::vector<uint16_t>{c.type_at_action});
        EXPECT_FALSE(t.s.action_without_bit_6());
        EXPECT_EQ(t.m.read8(FIGURE + 112), c.flags);
        EXPECT_EQ(t.handler(FIGURE), c.show);
        t.pass(FIGURE);
        EXPECT_EQ(t.s.count(DISPLAY), 2);
        EXPECT_EQ(t.s.count(UPDATE), 2);
    }
}

// Step 7 in its pass: the figure created before the actor is shown, action $00FC; the report
// $FFF9 once, in the first pass that finds the animation ended.
TEST(Scene36SpawningActor, SpawnAndReport) {
    Controller t;
    t.m.write32(FIGURE, 0x026764);
    t.m.write16(MASTER + STEP, 6);
    t.pass(FIGURE);
    t.pass(FIGURE);
    EXPECT_EQ(t.s.records(), std::vector<uint32_t>{0x026952});
    EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x00FB});
    EXPECT_EQ(t.handler(FIGURE), 0x026784u);
    t.m.write16(MASTER + STEP, 7);
    t.s.forget_routines();
    t.pass(FIGURE);
    EXPECT_EQ(t.s.routines(), (std::vector<uint32_t>{services::CREATE_TASK, SET_ACTION, UPDATE, DISPLAY}));
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{0x0267FC, 0x8111, FIGURE}}));
    EXPECT_EQ(t.s.actions(), (std::vector<uint16_t>{0x00FB, 0x00FC}));
    EXPECT_FALSE(t.s.action_without_bit_6());
    EXPECT_EQ(t.handler(FIGURE), 0x0267CEu);
    t.pass(FIGURE);
    EXPECT_EQ(t.m.read16(MASTER + SIGNAL), 0);
    t.m.write8(FIGURE + ANIM_FLAGS, 0x80);
    t.pass(FIGURE);
    EXPECT_EQ(t.m.read16(MASTER + SIGNAL), 0xFFF9);
    EXPECT_EQ(t.handler(FIGURE), 0x0267EEu);
    t.m.write16(MASTER + SIGNAL, 0);
    t.pass(FIGURE);
    EXPECT_EQ(t.m.read16(MASTER + SIGNAL), 0);
    EXPECT_EQ(t.s.count(DISPLAY), 4);  // shown once in each pass from the one of step 7

    Controller u;
    u.m.write32(FIGURE, 0x0267FC);
    u.pass(FIGURE);
    u.pass(FIGURE);
    EXPECT_EQ(u.s.records(), std::vector<uint32_t>{0x026952});
    EXPECT_EQ(u.s.actions(), std::vector<uint16_t>{0x00FD});
    EXPECT_FALSE(u.s.action_without_bit_6());
    EXPECT_EQ(u.handler(FIGURE), 0x02681Cu);
    EXPECT_EQ(u.s.count(DISPLAY), 2);
}

// The growing pair: two steps and two display entries a pass (mirrored, then not), X flipping
// bit 0 every pass, the scale growing by 4 from the 61st pass and held at 255 (signed compare).
TEST(Scene36GrowingPair, DelayGrowthAndTwoSteps) {
    struct Case {
        uint16_t scale;
        int grow_passes;  // passes with an increase before the scale is held
        uint16_t held;
    };
    const Case cases[] = {{0x00F0, 4, 255}, {0x00FB, 1, 255}, {0x00FA, 2, 255}, {0xFFF8, 66, 255}};
    for (const Case& c : cases) {
        Controller t;
        t.m.write32(FIGURE, 0x02682A);
        t.m.write16(FIGURE + 114, c.scale);
        t.m.write32(FIGURE + POS_X, 0x00640000);
        std::vector<uint8_t> facings;
        t.s.stand_in(UPDATE, [&facings](services::ServiceContext& g) { facings.push_back(g.read8(g.a(4) + FACING)); }, 16, true);
        for (int pass = 1; pass <= 60; ++pass) {
            t.pass(FIGURE);
            EXPECT_EQ(t.m.read16(FIGURE + POS_X), pass % 2 ? 0x65 : 0x64);
        }
        EXPECT_EQ(t.m.read16(FIGURE + 114), c.scale);
        int increases = 0;
        while (t.handler(FIGURE) != 0x026878 && increases < 100) {
            t.pass(FIGURE);
            ++increases;
        }
        EXPECT_EQ(increases, c.grow_passes) << c.scale;
        EXPECT_EQ(t.m.read16(FIGURE + 114), c.held);
        EXPECT_EQ(t.m.read8(FIGURE + FACING), 0);
        EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x0102});
        EXPECT_FALSE(t.s.action_without_bit_6());
        const size_t passes = 60 + static_cast<size_t>(increases);
        EXPECT_EQ(static_cast<size_t>(t.s.count(DISPLAY)), 2 * passes);
        ASSERT_EQ(facings.size(), 2 * passes);
        EXPECT_EQ(facings[0], 0x80);
        EXPECT_EQ(facings[1], 0);
    }
}

TEST(Scene37Setup, OnePassSetUp) {
    Controller t;
    t.m.write16(MASTER + STEP, 0x5555);
    t.start(0x026A62);
    t.pass();
    EXPECT_EQ(t.palette_sets().size(), 1u);
    EXPECT_EQ(t.s.created(), SCENE_PIECES);
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 0xFB);
    EXPECT_EQ(t.m.read8(SCREEN_STATE_REQUEST), 0xFF);
    EXPECT_EQ(t.step(), 0);
    EXPECT_EQ(t.m.read16(0x108016), 60);
    EXPECT_EQ(t.handler(), 0x026AD0u);
}

// The records and message tables entered as code: the ORIs on D0 of the records end in the
// first pose's JSR with A0 as it was; the tables end at the BMI.S when N is set.
TEST(Scene36Records, EnteredAsCode) {
    expect_entries_verified({0x026960u, 0x02696Eu, 0x02697Cu, 0x026A28u, 0x026A36u, 0x026A44u, 0x026A4Eu, 0x026A58u,
                           0x026756u, 0x026766u, 0x026712u, 0x02671Cu, 0x0269F6u, 0x026A00u, 0x026A02u, 0x026A06u,
                           0x0266E2u, 0x026700u, 0x026706u}, MASTER);
    Controller t;
    t.m.a(0) = 0x100F00;
    t.m.a(1) = 0x100F40;
    t.m.d(0) = 0x12345600;
    t.m.write16(0x100F00, 0x8001);
    t.m.write8(0x100F40, 0x01);
    t.m.run_block(0x026960);
    EXPECT_EQ(t.m.pc(), 0x0121C0u);
    EXPECT_EQ(t.m.a(0), 0x100F00u);
    EXPECT_EQ(t.m.read8(0x100F40), 0x93);  // ORI.B #$92,(A1)
    EXPECT_EQ(t.m.d(0), 0x12355600u | 0x41FA009C | 0x00110070 | 0xFF | 0x40 | 0x10);
    for (uint32_t entry : {0x026A28u, 0x026A36u}) {
        Controller u;
        u.m.a(0) = 0x100F00;
        u.m.d(7) = 0x8000;
        u.m.run_block(entry);
        EXPECT_EQ(u.m.pc(), 0x026AC5u) << std::hex << entry;
        EXPECT_EQ(u.m.read16(0x10D35E), 0x8000);
        Controller v;
        v.m.a(0) = 0x100F01;
        v.m.a(2) = 0x100F80;
        v.m.a(6) = 0x100FC0;
        v.m.d(7) = 0x0001;
        v.m.run_block(entry);
        EXPECT_EQ(v.m.pc(), 0x00FB44u) << std::hex << entry;
    }
}

}  // namespace
