// Block 1's two leaping moves with the voice $1C26: the start that runs the first wind-up pass,
// the launch, the passes in the air, the landing that hands over to the move ending, and the
// entries that start inside data and inside a call.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "block_1_fixture.h"

namespace {

using namespace block1;

struct Move {
    const char* name;
    uint32_t start, wind_up, voice_state, air_state;
    uint32_t attack, launch_speed, gravity, vspeed;
    uint8_t hit_code;
    uint16_t wind_up_action, launch_action, recovery_action;
    std::vector<uint32_t> landing_longs;
};

const Move MOVES[] = {
    {"first", 0x0457A0, 0x0457E6, 0x04586E, 0x045886, 0x00800000, 0x00060000, 0x00004000, 0x00020000, 62, 0xAA, 0xAB,
     0xAC, {60, 40, 68, 72, 52}},
    {"second", 0x045958, 0x04599E, 0x045A26, 0x045A3E, 0x00400000, 0x000A8000, 0x00004800, 0x0002D000, 66, 0xAE, 0xAF,
     0xB0, {76, 80, 216, 220, 52, 56, 60, 40, 68, 72}},
};

TEST(LeapingMoves, StartRunsTheFirstWindUpPass) {
    for (const Move& mv : MOVES) {
        SCOPED_TRACE(mv.name);
        Block1 b;
        b.m.write8(P1 + 168, 0x11);
        b.m.write8(P1 + 169, 0x22);
        ASSERT_TRUE(b.m.call(mv.start));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_ATTACK_DATA, SET_OBJECT_ACTION, CREATE_TASK, UPDATE_FIGHTER,
                                                       HIT_LIST}));
        EXPECT_EQ(b.s.calls_to(SET_ATTACK_DATA).at(0).d(7), mv.attack);
        EXPECT_EQ(b.s.calls_to(CREATE_TASK).at(0).d(7), (mv.attack & 0xFFFF0000u) | 0x6000);
        EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{0x03ED84}));
        EXPECT_TRUE(b.tasks_owned_by_fighter());
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{mv.wind_up_action}));
        EXPECT_EQ(b.m.read8(P1 + HIT_CODE), mv.hit_code);
        EXPECT_EQ(b.m.read8(P1 + 168), 0);
        EXPECT_EQ(b.m.read8(P1 + 169), 0);
        EXPECT_EQ(b.m.read32(P1 + HANDLER), mv.wind_up);
        EXPECT_EQ(b.m.read8(P1 + CLOSING_MARK), 1);
        EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x80000000u);  // reset_fighter_action ran
    }
}

// The wind-up pass: the voice cue, and at the end of the action the launch, which runs the
// first pass in the air (no cue there) in the same frame.
TEST(LeapingMoves, WindUpPasses) {
    for (const Move& mv : MOVES) {
        for (const uint8_t cue : {0x00, 0x01}) {
            for (const bool ended : {false, true}) {
                SCOPED_TRACE(testing::Message() << mv.name << " cue " << int(cue) << " ended " << ended);
                Block1 b;
                b.m.write8(P1 + ACTION_FLAGS, cue | 0x02);
                b.m.write8(P1 + ANIM_FLAGS, ended ? 0x80 : 0x00);
                ASSERT_TRUE(b.pass(mv.wind_up));
                EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), 0x02);
                std::vector<uint32_t> routines;
                std::vector<uint16_t> sounds;
                if (cue) routines.push_back(QUEUE_SOUND_COMMAND), sounds.push_back(0x1C26);
                if (ended) {
                    for (uint32_t r : {CREATE_TASK, SET_OBJECT_ACTION, SET_VEL_X, QUEUE_SOUND_COMMAND, GRAVITY_STEP,
                                       UPDATE_FIGHTER, HIT_LIST})
                        routines.push_back(r);
                    sounds.push_back(0x1A11);
                } else {
                    routines.push_back(UPDATE_FIGHTER);
                    routines.push_back(HIT_LIST);
                }
                EXPECT_EQ(b.routines(), routines);
                EXPECT_EQ(b.sounds(), sounds);
                if (ended) {
                    EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{0x03EE72}));
                    EXPECT_TRUE(b.tasks_owned_by_fighter());
                    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{mv.launch_action}));
                    EXPECT_EQ(b.d0_at(SET_VEL_X), mv.launch_speed);
                    EXPECT_EQ(b.m.read32(P1 + GRAVITY), mv.gravity);
                    EXPECT_EQ(b.m.read32(P1 + VSPEED), mv.vspeed);
                    EXPECT_EQ(b.m.read32(P1 + HANDLER), mv.voice_state);  // no voice yet
                } else {
                    EXPECT_EQ(b.m.read32(P1 + HANDLER), mv.wind_up);
                }
            }
        }
    }
}

// The passes in the air: the voice $1C27 once, $1511 at each bit 5 of +126, the gravity step's D0
// at zero and below lands.
TEST(LeapingMoves, PassesInTheAir) {
    struct Case {
        bool voice_state;
        uint8_t cue, anim_flags;
        int32_t gravity;
    };
    const Case cases[] = {
        {true, 0x01, 0x00, 1},        {true, 0x00, 0x00, 0x20000}, {false, 0x01, 0x00, 1},
        {false, 0x00, 0x20, 0x10000}, {false, 0x00, 0x00, 0},      {false, 0x00, 0x20, -1},
        {true, 0x01, 0x20, 0},
    };
    for (const Move& mv : MOVES) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << mv.name << " voice state " << c.voice_state << " cue " << int(c.cue)
                                            << " flags " << int(c.anim_flags) << " gravity " << c.gravity);
            Block1 b;
            b.gravity_result = c.gravity;
            b.m.write8(P1 + ACTION_FLAGS, c.cue);
            b.m.write8(P1 + ANIM_FLAGS, c.anim_flags);
            b.set_motion(0x11111111);
            ASSERT_TRUE(b.pass(c.voice_state ? mv.voice_state : mv.air_state));
            std::vector<uint16_t> sounds;
            if (c.voice_state && c.cue) sounds.push_back(0x1C27);
            if (c.anim_flags & 0x20) sounds.push_back(0x1511);
            const bool landed = c.gravity <= 0;
            if (landed) sounds.push_back(0x1511);
            EXPECT_EQ(b.sounds(), sounds);
            EXPECT_EQ(b.m.read8(P1 + ANIM_FLAGS) & 0x20, 0);
            if (!landed) {
                EXPECT_EQ(b.routines().back(), HIT_LIST);
                EXPECT_EQ(b.m.read32(P1 + HEIGHT), 0x11111111u);
                EXPECT_EQ(b.m.read32(P1 + HANDLER),
                          c.voice_state && !c.cue ? mv.voice_state : mv.air_state);
                continue;
            }
            // The landing: the type's sound, the attack ended, the recovery action, then the wait for
            // its end, which updates once.
            const std::vector<uint32_t> r = b.routines();
            std::vector<uint32_t> tail(r.end() - (mv.start == 0x0457A0 ? 6 : 7), r.end());
            std::vector<uint32_t> expected = {TYPE_SOUND, SET_ATTACK_POINTER};
            if (mv.start != 0x0457A0) expected.push_back(SET_ATTACK_POINTER);
            for (uint32_t x : {SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}) expected.push_back(x);
            expected.insert(expected.begin(), QUEUE_SOUND_COMMAND);
            EXPECT_EQ(tail, expected);
            for (uint32_t d0 : b.s.registers(SET_ATTACK_POINTER, REG_D0)) EXPECT_EQ(d0, 0x80000000u);
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{mv.recovery_action}));
            for (uint32_t f : motion_longs()) {
                const bool cleared =
                    std::find(mv.landing_longs.begin(), mv.landing_longs.end(), f) != mv.landing_longs.end();
                EXPECT_EQ(b.m.read32(P1 + f), cleared ? 0u : 0x11111111u) << f;
            }
            EXPECT_EQ(b.m.read32(P1 + HANDLER), FINISH_WAIT);
        }
    }
}

// The first move's last call returns into finish_action_then_end_move; the second branches back
// to it, stopping there when the budget is spent.
TEST(LeapingMoves, LandingsReachFinishActionThenEndMove) {
    Block1 first;
    first.m.a(7) -= 4;
    first.m.run_block(0x0458DA);
    EXPECT_EQ(first.m.pc(), SET_OBJECT_ACTION);
    EXPECT_EQ(first.m.read32(first.m.a(7)), FINISH_ACTION);
    Block1 second;
    second.m.a(7) -= 4;
    second.m.run_block(0x045AD4, 0);
    EXPECT_EQ(second.m.pc(), FINISH_ACTION);
    second.m.run_block(0x045AD4);
    EXPECT_EQ(second.m.pc(), UPDATE_FIGHTER);
    EXPECT_EQ(second.m.read32(P1 + HANDLER), FINISH_WAIT);
}

// $045806 is the wind-up's update call entered at its address word: ORI.B #$14,D0, then the hit list.
TEST(LeapingMoves, CallOperandEnteredAsCode) {
    Block1 b;
    b.m.d(0) = 0x12345601;
    set_ccr(b.m, 0x1F);
    b.m.run_block(0x045806);
    EXPECT_EQ(b.m.pc(), HIT_LIST);
    EXPECT_EQ(b.m.d(0), 0x12345615u);
    EXPECT_EQ(ccr(), 0x10);
    EXPECT_EQ(b.m.read32(b.m.a(7)), 0x045810u);
}

// The 60 bytes in front of the first move run as fifteen ORI.B #imm,D4 into its start: stand-in
// words whose bytes OR to $FE.
std::vector<uint16_t> data_words() {
    std::vector<uint16_t> w;
    for (int i = 0; i < 15; ++i) {
        w.push_back(0x0004);
        w.push_back(static_cast<uint16_t>(0x0080 | (2u << (i % 7))));
    }
    return w;
}

TEST(LeapingMoves, DataInFrontOfTheFirstMoveRunsIntoItsStart) {
    Block1 b;
    b.m.patch_rom(0x045764, data_words());
    b.m.d(4) = 0x12345600;
    b.m.a(7) -= 4;
    b.m.run_block(0x045764);
    EXPECT_EQ(b.m.d(4), 0x123456FEu);
    EXPECT_EQ(b.m.pc(), 0x045628u);  // the start's BSR
    EXPECT_EQ(b.m.read32(b.m.a(7)), 0x0457A4u);
    Block1 v;
    v.m.patch_rom(0x045764, data_words());
    v.m.a(7) -= 4;
    expect_verified_block(v.m, 0x045764);
}

}  // namespace
