// The dash attacks A ($04B44E) and B ($04B5F6): wind-up, run, slide with its pause, and stop.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_5_fixture.h"

namespace {

using namespace block5;

struct Dash {
    uint32_t start, wind_up, run, slide_state, after_pause, data;
    uint8_t wind_up_hit, slide_hit, pause;
    uint16_t wind_up_action, run_action, slide_action, stop_action;
    uint32_t run_speed, slide_accel;
    bool clears_attack_bits;
};
const Dash A{0x04B44E, 0x04B48E, 0x04B4E6, 0x04B564, 0x04B56E, 0x00080000, 0x4E, 0x4F, 8,
             0xBA,     0xBB,     0xBC,     0xBD,     0x00048000, 0x00003800, false};
const Dash B{0x04B5F6, 0x04B636, 0x04B68E, 0x04B70A, 0x04B714, 0x00040000, 0x52, 0x53, 10,
             0xBE,     0xBF,     0xC0,     0xC1,     0x00058000, 0x00004000, true};

TEST(Block5DashAttacks, StartAndWindUp) {
    for (const Dash* d : {&A, &B}) {
        SCOPED_TRACE(d->start);
        Block5 b;
        ASSERT_TRUE(b.pass(d->start));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_OBJECT_ACTION,
                                                       QUEUE_SOUND_COMMAND, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.attack_values(), (std::vector<uint32_t>{d->data}));
        EXPECT_TRUE(b.new_hit_code(d->wind_up_hit));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{d->wind_up_action}));
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A49}));
        EXPECT_EQ(b.m.read32(P1 + HANDLER), d->wind_up);
        EXPECT_TRUE(b.closed());

        // The wind-up's end: the run starts and its first pass decrements the timer.
        Block5 e;
        e.m.write8(P1 + ANIM_FLAGS, 0x80);
        ASSERT_TRUE(e.pass(d->wind_up));
        EXPECT_EQ(e.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION, SET_VEL_X,
                                                       UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(e.sounds(), (std::vector<uint16_t>{0x1E6B}));
        EXPECT_EQ(e.actions(), (std::vector<uint16_t>{d->run_action}));
        EXPECT_EQ(e.d0_values(SET_VEL_X), (std::vector<uint32_t>{d->run_speed}));
        EXPECT_EQ(e.m.read16(P1 + TIMER), 30);
        EXPECT_EQ(e.m.read32(P1 + HANDLER), d->run);
        EXPECT_TRUE(e.closed());
    }
}

// A run pass: bit 4 stops before bit 5 slides; the timer stops on the borrow only.
TEST(Block5DashAttacks, RunPasses) {
    enum Outcome { RUNS, STOPS, SLIDES };
    struct Case {
        uint8_t anim;
        uint16_t timer, timer_after;
        Outcome outcome;
    };
    const Case cases[] = {
        {0x00, 1, 0, RUNS},           {0x00, 0x8000, 0x7FFF, RUNS}, {0x00, 0, 0xFFFF, STOPS},
        {0x10, 5, 5, STOPS},          {0x30, 5, 5, STOPS},          {0x20, 5, 5, SLIDES},
        {0xCF, 5, 4, RUNS},
    };
    for (const Dash* d : {&A, &B}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << d->start << " " << int(c.anim) << " " << c.timer);
            Block5 b;
            b.m.write8(P1 + ANIM_FLAGS, c.anim);
            b.m.write16(P1 + TIMER, c.timer);
            b.set_motion(0x66666666);
            ASSERT_TRUE(b.pass(d->run));
            EXPECT_EQ(b.m.read16(P1 + TIMER), c.timer_after);
            if (c.outcome == RUNS) {
                EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
                EXPECT_TRUE(b.closed());
            } else if (c.outcome == STOPS) {
                std::vector<uint32_t> calls{SET_OBJECT_ACTION, END_AFTER_ANIMATION};
                if (d->clears_attack_bits) calls.insert(calls.begin(), SET_ATTACK_POINTER);
                EXPECT_EQ(b.routines(), calls);
                if (d->clears_attack_bits) {
                    EXPECT_EQ(b.d0_values(SET_ATTACK_POINTER), (std::vector<uint32_t>{0x80000000}));
                }
                EXPECT_TRUE(b.motion_cleared());
                EXPECT_EQ(b.actions(), (std::vector<uint16_t>{d->stop_action}));
            } else {
                // The slide starts and runs its first pass (set_object_action cleared +106).
                EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_EXTRA_VEL, SET_EXTRA_ACCEL, SET_OBJECT_ACTION,
                                                               MOTION_STEP, UPDATE_FIGHTER, HIT_LIST}));
                EXPECT_TRUE(b.new_hit_code(d->slide_hit));
                EXPECT_EQ(b.m.read32(P1 + VEL_X), 0u);
                EXPECT_EQ(b.d0_values(SET_EXTRA_VEL), (std::vector<uint32_t>{d->run_speed}));
                EXPECT_EQ(b.d0_values(SET_EXTRA_ACCEL), (std::vector<uint32_t>{d->slide_accel}));
                EXPECT_EQ(b.actions(), (std::vector<uint16_t>{d->slide_action}));
                EXPECT_EQ(b.m.read8(P1 + PAUSE), d->pause);
                EXPECT_EQ(b.m.read32(P1 + HANDLER), d->slide_state);
                EXPECT_EQ(b.m.read8(P1 + CLOSING_MARK), 0x55);
            }
        }
    }
}

// The slide's pause: bit 4 of +106 hands the fighter to the countdown handler with the state
// after the pause pending; the slide's passes end without the update mark.
TEST(Block5DashAttacks, SlidePause) {
    for (const Dash* d : {&A, &B}) {
        SCOPED_TRACE(d->start);
        Block5 b;
        b.m.write8(P1 + FRAME_FLAGS, 0x10);
        b.m.write8(P1 + CONTROL, 0x01);
        ASSERT_TRUE(b.pass(d->slide_state));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_TASK_HANDLER, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.m.read8(P1 + CONTROL), 0x81);
        EXPECT_EQ(b.d0_values(SET_TASK_HANDLER), (std::vector<uint32_t>{COUNTDOWN_HANDLER}));
        EXPECT_EQ(b.s.registers(SET_TASK_HANDLER, REG_D0 + 1), (std::vector<uint32_t>{d->after_pause}));
        EXPECT_EQ(b.m.read8(P1 + CLOSING_MARK), 0x55);

        Block5 e;
        e.m.write8(P1 + FRAME_FLAGS, 0x10);
        e.m.write8(P1 + ANIM_FLAGS, 0x80);
        ASSERT_TRUE(e.pass(d->after_pause));
        EXPECT_EQ(e.routines(), (std::vector<uint32_t>{END_MOVE}));
    }
    // Dash B reaches the shared jump by a branch back: with the budget spent it leaves there.
    Block5 t;
    t.m.write8(P1 + ANIM_FLAGS, 0x80);
    t.m.run_block(B.after_pause, 0);
    EXPECT_EQ(t.m.pc(), 0x04B58Cu);
}

// Stray entries: $04B49C rotates D4.b right by 5 through X, then the rest of the tail;
// $04B720 ORs $1C into D3.b and skips the motion step; $04B73A ORs $86 into D3.b and stops
// without clearing the attack bits.
TEST(Block5DashAttacks, StrayEntries) {
    Block5 r;
    r.m.d(4) = 0x00000080;
    set_ccr(r.m, 0x00);
    ASSERT_TRUE(r.m.call(0x04B49C));
    EXPECT_EQ(r.m.d(4), 0x00000004u);
    EXPECT_EQ(r.routines(), (std::vector<uint32_t>{HIT_LIST}));
    EXPECT_TRUE(r.closed());

    Block5 m;
    m.m.d(3) = 0x00000100;
    ASSERT_TRUE(m.m.call(0x04B720));
    EXPECT_EQ(m.m.d(3), 0x0000011Cu);
    EXPECT_EQ(m.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));

    Block5 s;
    s.m.d(3) = 0x00000001;
    s.set_motion(0x77777777);
    ASSERT_TRUE(s.m.call(0x04B73A));
    EXPECT_EQ(s.m.d(3), 0x00000087u);
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, END_AFTER_ANIMATION}));
    EXPECT_TRUE(s.motion_cleared());
    EXPECT_EQ(s.actions(), (std::vector<uint16_t>{0xC1}));
}

// The stop of dash A resumes at its second and at its third clear: the longs before the resume
// point keep their values, the rest are cleared and the stop action starts.
TEST(Block5DashAttacks, StopResumePoints) {
    struct Resume {
        uint32_t entry;
        bool keeps_80;
    };
    for (const Resume& r : {Resume{0x04B596, false}, Resume{0x04B59A, true}}) {
        SCOPED_TRACE(r.entry);
        Block5 b;
        b.set_motion(0x66666666);
        ASSERT_TRUE(b.pass(r.entry));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, END_AFTER_ANIMATION}));
        EXPECT_EQ(b.m.read32(P1 + 76), 0x66666666u);
        EXPECT_EQ(b.m.read32(P1 + 80), r.keeps_80 ? 0x66666666u : 0u);
        for (uint32_t f : {216u, 220u, 52u, 56u, 60u, 40u, 68u, 72u}) EXPECT_EQ(b.m.read32(P1 + f), 0u) << f;
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xBD}));
    }
}

}  // namespace
