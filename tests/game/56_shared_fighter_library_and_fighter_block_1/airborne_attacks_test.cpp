// Block 1's two airborne attacks with the voices $1C2A and $1C2B: the start and the first state,
// the launch into the flight, the hit-code steps up to the limit, the landing, and move B's
// entries inside its instructions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "block_1_fixture.h"

namespace {

using namespace block1;

struct Attack {
    const char* name;
    uint32_t start, first_state, second_state, landing_branch;
    uint32_t attack, vspeed, launch_speed;
    uint8_t first_hit, limit;
    uint16_t first_action, flight_action;
};

const Attack ATTACKS[] = {
    {"A", 0x045E78, 0x045EAC, 0x045F22, 0x045FCC, 0x00080000, 0x00028000, 0x00050000, 78, 80, 0xBA, 0xBB},
    {"B", 0x045FD0, 0x046004, 0x04607A, 0x046124, 0x00040000, 0x00030000, 0x00060000, 82, 84, 0xBE, 0xBF},
};

// set_object_action as the game's: it also clears the action flags, so the cue of a state run in
// the frame of its action's start is never seen.
struct Airborne : Block1 {
    Airborne() {
        s.stand_in(SET_OBJECT_ACTION, [](services::ServiceContext& g) {
            services::service_effects::starts_action()(g);
            g.write8(g.a(4) + ACTION_FLAGS, 0);
        }, 16, true);
    }
};

TEST(AirborneAttacks, StartRunsTheFirstState) {
    for (const Attack& a : ATTACKS) {
        SCOPED_TRACE(a.name);
        Airborne b;
        b.m.write8(P1 + 168, 0x11);
        b.m.write8(P1 + 169, 0x22);
        ASSERT_TRUE(b.m.call(a.start));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_ATTACK_DATA, SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.s.calls_to(SET_ATTACK_DATA).at(0).d(7), a.attack);
        EXPECT_EQ(b.m.read8(P1 + HIT_CODE), a.first_hit);
        EXPECT_EQ(b.m.read8(P1 + 168), 0);
        EXPECT_EQ(b.m.read8(P1 + 169), 0);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{a.first_action}));
        EXPECT_EQ(b.m.read32(P1 + HANDLER), a.first_state);
        EXPECT_EQ(b.m.read8(P1 + CLOSING_MARK), 1);
    }
}

TEST(AirborneAttacks, FirstStateVoiceAndLaunch) {
    for (const Attack& a : ATTACKS) {
        for (const uint8_t cue : {0x00, 0x01}) {
            for (const bool ended : {false, true}) {
                SCOPED_TRACE(testing::Message() << a.name << " cue " << int(cue) << " ended " << ended);
                Airborne b;
                b.m.write8(P1 + ACTION_FLAGS, cue);
                b.m.write8(P1 + ANIM_FLAGS, ended ? 0x80 : 0);
                ASSERT_TRUE(b.pass(a.first_state));
                std::vector<uint32_t> routines;
                std::vector<uint16_t> sounds;
                if (cue) routines.push_back(QUEUE_SOUND_COMMAND), sounds.push_back(0x1C2A);
                if (ended) {
                    for (uint32_t r : {SET_VEL_X, SET_OBJECT_ACTION, QUEUE_SOUND_COMMAND, GRAVITY_STEP}) routines.push_back(r);
                    sounds.push_back(0x1A12);  // and no $1C2B: the action start cleared the cue
                }
                routines.push_back(UPDATE_FIGHTER);
                routines.push_back(HIT_LIST);
                EXPECT_EQ(b.routines(), routines);
                EXPECT_EQ(b.sounds(), sounds);
                if (ended) {
                    EXPECT_EQ(b.m.read32(P1 + GRAVITY), 0x00004000u);
                    EXPECT_EQ(b.m.read32(P1 + VSPEED), a.vspeed);
                    EXPECT_EQ(b.d0_at(SET_VEL_X), a.launch_speed);
                    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{a.flight_action}));
                    EXPECT_EQ(b.m.read32(P1 + HANDLER), a.second_state);
                } else {
                    EXPECT_EQ(b.m.read32(P1 + HANDLER), a.first_state);
                }
            }
        }
    }
}

// In the air the hit code steps by one at each bit-5 cue while it is below the limit (signed);
// at the limit the cue stays.
TEST(AirborneAttacks, HitCodeStepsUpToTheLimit) {
    struct Case {
        int offset;  // hit code relative to the limit
        uint8_t anim_flags;
        bool steps;
    };
    const Case cases[] = {{-2, 0x20, true}, {-1, 0x20, true}, {0, 0x20, false}, {1, 0x20, false}, {-1, 0x00, false}};
    for (const Attack& a : ATTACKS) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << a.name << " offset " << c.offset << " flags " << int(c.anim_flags));
            Airborne b;
            const uint8_t code = static_cast<uint8_t>(a.limit + c.offset);
            b.m.write8(P1 + HIT_CODE, code);
            b.m.write8(P1 + ANIM_FLAGS, c.anim_flags);
            b.m.write8(P1 + 168, 0x11);
            b.m.write8(P1 + 169, 0x22);
            b.m.write8(P1 + ACTION_FLAGS, 0x01);
            ASSERT_TRUE(b.pass(a.second_state));
            EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1C2B}));
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
            EXPECT_EQ(b.m.read8(P1 + HIT_CODE), c.steps ? code + 1 : code);
            EXPECT_EQ(b.m.read8(P1 + 168), c.steps ? 0 : 0x11);
            EXPECT_EQ(b.m.read8(P1 + 169), c.steps ? 0 : 0x22);
            EXPECT_EQ(b.m.read8(P1 + ANIM_FLAGS), c.offset >= 0 ? c.anim_flags : 0);
            if (c.steps) {
                EXPECT_EQ(b.m.d(1) & 0xFF, code + 1u);
            }
        }
    }
    // A negative hit code is below the limit as a signed byte.
    Airborne b;
    b.m.write8(P1 + HIT_CODE, 0x90);
    b.m.write8(P1 + ANIM_FLAGS, 0x20);
    ASSERT_TRUE(b.pass(0x045F22));
    EXPECT_EQ(b.m.read8(P1 + HIT_CODE), 0x91);
}

TEST(AirborneAttacks, LandingGoesOnIntoTheEnding) {
    for (const Attack& a : ATTACKS) {
        for (const int32_t gravity : {0, -0x10000}) {
            SCOPED_TRACE(testing::Message() << a.name << " gravity " << gravity);
            Airborne b;
            b.gravity_result = gravity;
            b.set_motion(0x11111111);
            b.m.write8(P1 + ANIM_FLAGS, 0x20);
            b.m.write8(P1 + HIT_CODE, a.first_hit);
            ASSERT_TRUE(b.pass(a.second_state));
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, TYPE_SOUND, SET_ATTACK_POINTER, SET_OBJECT_ACTION,
                                                           UPDATE_FIGHTER, HIT_LIST}));
            EXPECT_EQ(b.d0_at(SET_ATTACK_POINTER), 0x80000000u);
            EXPECT_EQ(b.m.read8(P1 + HIT_CODE), a.first_hit);  // no step on the landing frame
            for (uint32_t f : motion_longs()) EXPECT_EQ(b.m.read32(P1 + f), 0u) << f;
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xBC}));
            EXPECT_EQ(b.m.read32(P1 + HANDLER), FINISH_WAIT);
        }
        Airborne budget;
        budget.m.a(7) -= 4;
        budget.m.run_block(a.landing_branch, 0);
        EXPECT_EQ(budget.m.pc(), FINISH_ACTION);
    }
}

// Entries inside instructions: each runs what its words decode to, then joins the code.
TEST(AirborneAttacks, DecodesOfMoveA) {
    Airborne b;
    b.m.d(6) = 0x12345600;
    b.m.d(0) = 0x000000AA;
    b.m.a(7) -= 4;
    b.m.run_block(0x045F08);  // ORI.B #$7F,D6, then set_object_action with D0 as found
    EXPECT_EQ(b.m.d(6), 0x1234567Fu);
    EXPECT_EQ(b.m.pc(), SET_OBJECT_ACTION);
    EXPECT_EQ(b.m.d(0), 0x000000AAu);
    EXPECT_EQ(b.m.read32(b.m.a(7)), 0x045F12u);
}

TEST(AirborneAttacks, DecodesOfMoveBsFirstState) {
    // $046000: ORI.B #4,D4, then the first state.
    {
        Airborne b;
        b.m.d(4) = 0x00000001;
        b.m.write8(P1 + ACTION_FLAGS, 0x01);
        b.m.a(7) -= 4;
        b.m.run_block(0x046000);
        EXPECT_EQ(b.m.d(4), 0x00000005u);
        EXPECT_EQ(b.m.pc(), QUEUE_SOUND_COMMAND);
        EXPECT_EQ(b.m.d(0) & 0xFFFF, 0x1C2Au);
        EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), 0);
    }
    // $046002: BRA.S into the BCLR's words, ORI.W #$6700,$C(A6), then the voice whatever the cue.
    // $046006: ORI.B #$6E,D0 leaves Z clear, so the voice is queued.
    for (const uint32_t entry : {0x046002u, 0x046006u}) {
        SCOPED_TRACE(entry);
        Airborne b;
        b.m.a(6) = 0x10C000;
        b.m.write16(0x10C00C, 0x0011);
        b.m.d(0) = 0;
        b.m.write8(P1 + ACTION_FLAGS, 0x01);
        b.m.a(7) -= 4;
        b.m.run_block(entry);
        EXPECT_EQ(b.m.pc(), QUEUE_SOUND_COMMAND);
        EXPECT_EQ(b.m.d(0) & 0xFFFF, 0x1C2Au);
        EXPECT_EQ(b.m.read32(b.m.a(7)), 0x046018u);
        EXPECT_EQ(b.m.read16(0x10C00C), entry == 0x046002 ? 0x6711 : 0x0011);
        EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), 0x01);  // the BCLR itself is not run
    }
    // $046020: ORI.B #$B9,(A6)+ and ORI.B #$14,D0, then the hit list call.
    {
        Airborne b;
        b.m.a(6) = 0x10C000;
        b.m.write8(0x10C000, 0x02);
        b.m.d(0) = 0x00000001;
        b.m.a(7) -= 4;
        b.m.run_block(0x046020);
        EXPECT_EQ(b.m.read8(0x10C000), 0xBB);
        EXPECT_EQ(b.m.a(6), 0x10C001u);
        EXPECT_EQ(b.m.d(0), 0x00000015u);
        EXPECT_EQ(b.m.pc(), HIT_LIST);
        EXPECT_EQ(b.m.read32(b.m.a(7)), 0x04602Eu);
    }
    // $04604A: ORI.B #$44,D0, then the launch speed.
    {
        Airborne b;
        b.m.a(7) -= 4;
        b.m.run_block(0x04604A);
        EXPECT_EQ(b.m.pc(), SET_VEL_X);
        EXPECT_EQ(b.m.d(0), 0x00060000u);
        EXPECT_EQ(b.m.read32(b.m.a(7)), 0x04605Au);
    }
}

TEST(AirborneAttacks, DecodesOfMoveBsSecondState) {
    // $0460AE and $0460B2: the step with no limit test; from $0460B2 D1 as found.
    for (const uint32_t entry : {0x0460AEu, 0x0460B2u}) {
        SCOPED_TRACE(entry);
        Airborne b;
        b.m.write8(P1 + HIT_CODE, 0x54);
        b.m.d(1) = 0xABCDEF7F;
        b.m.a(7) -= 4;
        b.m.run_block(entry);
        const uint8_t stored = entry == 0x0460AE ? 0x55 : 0x80;
        EXPECT_EQ(b.m.read8(P1 + HIT_CODE), stored);
        EXPECT_EQ(b.m.pc(), UPDATE_FIGHTER);
        EXPECT_EQ(b.m.read32(b.m.a(7)), 0x0460C6u);
    }
    // $0460C2: ORI.B #$14,D0, then the hit list.
    {
        Airborne b;
        b.m.d(0) = 0;
        b.m.a(7) -= 4;
        b.m.run_block(0x0460C2);
        EXPECT_EQ(b.m.d(0), 0x14u);
        EXPECT_EQ(b.m.pc(), HIT_LIST);
        EXPECT_EQ(b.m.read32(b.m.a(7)), 0x0460CCu);
    }
    // $0460CA: MOVE.B -(A0),-(A0), then the closing mark.
    {
        Airborne b;
        b.m.a(0) = 0x10C002;
        b.m.write8(0x10C001, 0x5A);
        b.m.write8(0x10C000, 0x00);
        ASSERT_TRUE(b.m.call(0x0460CA));
        EXPECT_EQ(b.m.read8(0x10C000), 0x5A);
        EXPECT_EQ(b.m.a(0), 0x10C000u);
        EXPECT_EQ(b.m.read8(P1 + CLOSING_MARK), 1);
    }
}

TEST(AirborneAttacks, DecodesOfMoveBsLanding) {
    // $0460E2: OR.B D0,D0, ORI.B #$B9,D0, ORI.B #$86,D3, then the ten clears.
    {
        Airborne b;
        b.set_motion(0x11111111);
        b.m.d(0) = 0x00000042;
        b.m.d(3) = 0x00000001;
        b.m.a(7) -= 4;
        b.m.run_block(0x0460E2);
        EXPECT_EQ(b.m.d(3), 0x87u);
        EXPECT_EQ(b.m.pc(), SET_OBJECT_ACTION);
        EXPECT_EQ(b.m.d(0) & 0xFFFF, 0xBCu);
        for (uint32_t f : motion_longs()) EXPECT_EQ(b.m.read32(P1 + f), 0u) << f;
    }
    struct Case {
        uint32_t entry;
        std::vector<uint32_t> cleared;
    };
    const Case cases[] = {
        {0x046100, {56, 60, 40, 68, 72}},
        {0x046102, {40, 68, 72}},
        {0x046106, {72}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Airborne b;
        b.set_motion(0x11111111);
        b.m.a(0) = 0x10C000;
        b.m.write8(0x10C000 + 68, 0x01);
        b.m.a(7) -= 4;
        b.m.run_block(c.entry);
        EXPECT_EQ(b.m.pc(), SET_OBJECT_ACTION);
        for (uint32_t f : motion_longs()) {
            const bool cleared = std::find(c.cleared.begin(), c.cleared.end(), f) != c.cleared.end();
            EXPECT_EQ(b.m.read32(P1 + f), cleared ? 0u : 0x11111111u) << f;
        }
        EXPECT_EQ(b.m.read8(0x10C000 + 68), c.entry == 0x046106 ? 0xAD : 0x01);
    }
}

TEST(AirborneAttacks, ClosingMarksReadOnly175) {
    for (const uint32_t entry : {0x045ED6u, 0x0460CCu}) {
        SCOPED_TRACE(entry);
        expect_closing_mark_from_175(entry);
    }
}

}  // namespace
