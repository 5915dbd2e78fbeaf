// The right slider: its set-up, the invisible wait for phase 4, the slide (-16.0, then 4 more on
// every frame once X is below 240) with the budget check of its branch back to the shared tail,
// the arrival at X = 240, the scene-change step one frame later and the entries inside its
// instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "40_screen_objects/phase_glider_slider_services.h"
#include "game_checks.h"

namespace {

using namespace stage_objects;
using namespace presentation_objects;

constexpr uint32_t INIT = 0x020F64, WAIT = 0x020F9C, APPROACH = 0x020FD0, ACCELERATE = 0x020FE0,
                   SCREEN_CHANGE_STEP = 0x02102A, REST = 0x021042, SHARED_TAIL = 0x020F30;
constexpr Slider RIGHT = {INIT, WAIT, ACCELERATE, SCREEN_CHANGE_STEP, REST, 0xF5, 4};

ObjectRun& set_up(ObjectRun& t, uint16_t fighter = 3) {
    return set_up_slider(t, RIGHT, {0x0101, 0x0202, 0x0303, 0x0B44}, 1, fighter);
}

TEST(RightSlider, FirstHandlerClaimsSlotF5AndStaysInvisible) {
    ObjectRun t;
    t.m.write16(FIGHTER_NUMBER_1, 1);
    t.m.write16(FIGHTER_NUMBER_2, 11);
    t.start(INIT);
    expect_first_handler(t, RIGHT, 0x02107A, 11, {0, 2, 3, 5, 0x0104});
    EXPECT_EQ(t.m.read8(TASK + DISPLAY_BYTE), 5);
}

TEST(RightSlider, SlideTurnsBackArrivesAt240AndHandsOverToTheSceneChangeStep) {
    ObjectRun t;
    set_up(t);
    const Slide slide = slide_from(t, RIGHT, 230, 0x0B44);
    EXPECT_EQ(slide.velocities, (std::vector<int16_t>{-12, -8, -4, 0, 4, 8, 12, 16, 0}));
    // 230 -12 -8 -4 0 +4 +8 +12 +16 = 246: the test before the move finds 246 and sets 240.
    EXPECT_EQ(slide.xs, (std::vector<int16_t>{218, 210, 206, 206, 210, 218, 230, 246, 240}));
    expect_arrival_then_rest(t, RIGHT, 0x0B44, 240);
}

TEST(RightSlider, StartAtOrAbove240OnlyFliesLeft) {
    for (int16_t x : {240, 241, 400}) {
        SCOPED_TRACE(x);
        ObjectRun t;
        set_up(t, 0);
        t.set_x(x);
        t.phase(4);
        EXPECT_EQ(t.pass_calls(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
        EXPECT_EQ(t.handler(), APPROACH);
        EXPECT_EQ(t.vel_word(), -16);
        EXPECT_EQ(t.m.read16(TASK + SOUND_CODE), 0x0101);
        EXPECT_EQ(t.x(), x - 16);
        EXPECT_TRUE(t.sequences.empty());
        EXPECT_TRUE(t.s.sounds().empty());
    }
}

TEST(RightSlider, BudgetExitAtTheBranchBackLeavesTheUpdateToTheSharedTail) {
    for (uint32_t entry : {WAIT, APPROACH, ACCELERATE}) {
        for (bool budget_spent : {true, false}) {
            SCOPED_TRACE(testing::Message() << entry << (budget_spent ? " spent" : " left"));
            ObjectRun t;
            set_up(t);
            t.phase(4);
            t.set_x(200);
            t.m.write32(TASK + VEL_X, 0xFFF00000);
            t.start(entry);
            t.m.a(4) = TASK;
            const Counters before = counters();
            t.m.run_block(entry, budget_spent ? 0 : INT64_MAX);
            const int64_t cycles = entry == WAIT ? 238 : entry == APPROACH ? 94 : 46;
            const uint64_t instructions = entry == WAIT ? 16 : entry == APPROACH ? 6 : 3;
            if (budget_spent) {
                EXPECT_EQ(t.m.pc(), SHARED_TAIL);
                expect_added(before, cycles, instructions);
            } else {
                EXPECT_EQ(t.m.pc(), UPDATE);
                EXPECT_EQ(t.m.read32(t.m.a(7)), 0x020F36u);
                expect_added(before, cycles + 20, instructions + 1);
            }
            EXPECT_EQ(t.handler(), ACCELERATE);
            EXPECT_EQ(t.vel_word(), -12);
            EXPECT_EQ(t.x(), 200);
        }
    }
}

TEST(RightSlider, EntriesInsideInstructions) {
    // $021004: ORI.L #$4EB90007,D0 and SUBQ.B #1,D2, then the arrival's stores and update.
    {
        ObjectRun t;
        t.start(0x021004);
        t.m.d(0) = 0x10000010;
        t.m.d(2) = 0xAAAA5500;
        t.m.write32(TASK + VEL_X, 0x00040000);
        EXPECT_EQ(t.pass_calls(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
        EXPECT_EQ(t.m.d(0), 0x5EB90017u);
        EXPECT_EQ(t.m.d(2), 0xAAAA55FFu);
        EXPECT_EQ(t.x(), 240);
        EXPECT_EQ(t.m.read32(TASK + VEL_X), 0u);
        EXPECT_EQ(t.handler(), SCREEN_CHANGE_STEP);
    }
    // $021010: ORI.B #$AC,-(A0); ORI.B #$BC,2(A4,D0.W); MOVE.B $4EB9(A2),D0; ORI.B #$F8,D0; display.
    {
        ObjectRun t;
        t.start(0x021010);
        t.m.a(0) = 0x100A01;
        t.m.write8(0x100A00, 0x01);
        t.m.write8(TASK + 0x12, 0x02);
        t.m.a(2) = 0x100000;
        t.m.write8(0x104EB9, 0x05);
        t.m.d(0) = 0x12340010;
        EXPECT_EQ(t.pass_calls(), (std::vector<uint32_t>{DISPLAY}));
        EXPECT_EQ(t.m.a(0), 0x100A00u);
        EXPECT_EQ(t.m.read8(0x100A00), 0xAD);
        EXPECT_EQ(t.m.read8(TASK + 0x12), 0xBE);
        EXPECT_EQ(t.m.d(0), 0x123400FDu);
    }
    // $021026: MOVE.L $4E75(A6),(A2)+, then the scene-change step.
    {
        ObjectRun t;
        t.start(0x021026);
        t.m.a(6) = 0x100001;
        t.m.write32(0x104E76, 0xCAFEF00D);
        t.m.a(2) = 0x100B00;
        EXPECT_EQ(t.pass_calls(), (std::vector<uint32_t>{START_PALETTE_SEQUENCE, UPDATE, DISPLAY}));
        EXPECT_EQ(t.m.read32(0x100B00), 0xCAFEF00Du);
        EXPECT_EQ(t.m.a(2), 0x100B04u);
        EXPECT_EQ(t.sequences, (std::vector<PaletteCall>{{0xF5, 0xF5, 5}}));
        EXPECT_EQ(t.handler(), REST);
    }
    // $021034: ORI.B #$B9,D5 and ORI.B #$BE,D7 inside the D1 load, then the rest handler.
    {
        ObjectRun t;
        t.start(0x021034);
        t.m.d(5) = 0x11111100;
        t.m.d(7) = 0x22222201;
        EXPECT_EQ(t.pass_calls(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
        EXPECT_EQ(t.m.d(5), 0x111111B9u);
        EXPECT_EQ(t.m.d(7), 0x222222BFu);
        EXPECT_TRUE(t.sequences.empty());
        EXPECT_EQ(t.handler(), REST);
    }
    // $021032: the D1 load and the call with D0 and D2 as they are.
    {
        ObjectRun t;
        t.start(0x021032);
        t.m.d(0) = 0x0061;
        t.m.d(2) = 0x0062;
        t.pass();
        EXPECT_EQ(t.sequences, (std::vector<PaletteCall>{{0x61, 0x62, 5}}));
        EXPECT_EQ(t.handler(), REST);
    }
    // $020FC8: ORI.B #$BC,2(A4,D0.W) and BSET D7,(A0) inside the vel_x store, then the approach.
    {
        ObjectRun t;
        t.start(0x020FC8);
        t.m.d(0) = 0x00FF0010;
        t.m.write8(TASK + 0x12, 0x01);
        t.m.d(7) = 0x0000000B;  // bit 3
        t.m.a(0) = 0x100C00;
        t.m.write8(0x100C00, 0x00);
        t.set_x(240);
        t.pass();
        EXPECT_EQ(t.m.read8(0x100C00), 0x08);
        EXPECT_EQ(t.m.read8(TASK + 0x12), 0xBD);
        EXPECT_EQ(t.s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
    }
}

}  // namespace
