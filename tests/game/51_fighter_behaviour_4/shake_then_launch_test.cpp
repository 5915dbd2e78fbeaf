// Shake-then-launch reactions: the head pass, the display-only shake passes with their toggled
// pos_x bit, the count tested after the decrement, the two releases and the falls into the
// release code, and the entries inside instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "51_fighter_behaviour_4/fighter_reaction_fixture.h"

namespace {

using namespace fighter_reactions;

struct Shake {
    GameMachine m;
    Services s;
    Shake() {
        stand_in_services(m, s);
        s.stand_in(RELEASE_TAIL);
        place_fighter(m);
        m.write32(FIGHTER + POS_X, 0x00400000);
    }
};

TEST(ShakeThenLaunch, ShakesOnlyDisplayedThenReleases) {
    struct Case {
        uint32_t head, shake_handler, release;
        uint16_t pose;
        uint32_t head_update;
        int shakes;
        uint16_t toggled;
    };
    for (const Case& c : {Case{0x03D942, 0x03D970, 0x03D98E, 0x0150, UPDATE_OBJECT, 8, 0x0041},
                          Case{0x03D9DA, 0x03DA08, 0x03DA26, 0x01F8, UPDATE, 12, 0x0042}}) {
        SCOPED_TRACE(c.head);
        Shake k;
        k.m.write32(FIGHTER + HANDLER, c.head);
        pass(k.m);
        EXPECT_EQ(k.s.targets(), (std::vector<uint32_t>{TYPE_SOUND_WORD, RANDOM_REACTION_SOUND, SET_ACTION, c.head_update,
                                                        DISPLAY}));
        EXPECT_EQ(k.s.actions(), (std::vector<Action>{{c.pose, 0x40}}));
        EXPECT_EQ(k.m.read16(FIGHTER + POS_X), c.toggled);
        EXPECT_EQ(k.m.read32(FIGHTER + HANDLER), c.shake_handler);
        int steps = 1;
        while (k.m.read32(FIGHTER + HANDLER) == c.shake_handler && steps < 50) {
            pass(k.m);
            ++steps;
        }
        EXPECT_EQ(steps, c.shakes);
        EXPECT_EQ(k.m.read16(FIGHTER + POS_X), 0x0040);
        EXPECT_EQ(k.m.read32(FIGHTER + HANDLER), c.release);
        EXPECT_EQ(k.s.count(DISPLAY), c.shakes);
        EXPECT_EQ(k.s.count(UPDATE), c.head_update == UPDATE ? 1 : 0);
        EXPECT_EQ(k.s.count(HIT_LIST), 0);
    }
}

TEST(ShakeThenLaunch, CountAlreadyOutReleasesAtOnce) {
    for (uint16_t count : {0x0000, 0x8000, 0x0001, 0x0002}) {
        Shake k;
        k.m.write32(FIGHTER + HANDLER, 0x03D970);
        k.m.write16(FIGHTER + INPUT_COUNTER, count);
        pass(k.m);
        EXPECT_EQ(k.m.read32(FIGHTER + HANDLER), count == 2 ? 0x03D970u : 0x03D98Eu) << count;
    }
}

TEST(ShakeThenLaunch, ReleasesLaunchAndFall) {
    struct Case {
        uint32_t release, fall;
        uint32_t vspeed, velocity;
        std::vector<Action> actions;
        uint8_t holder_flags_after;
    };
    for (const Case& c : {Case{0x03D98E, 0x03D9C0, 0x41000, 0xFFFE8000, {}, 0xE7},
                          Case{0x03DA26, 0x03DA64, 0x5B000, 0xFFFE0000, {{0x01FB, 0x40}}, 0xFF}}) {
        SCOPED_TRACE(c.release);
        Shake k;
        k.m.write8(HOLDER + HOLDER_FLAGS, 0xFF);
        k.m.write32(FIGHTER + HANDLER, c.release);
        k.s.landing_value = 1;
        pass(k.m);
        EXPECT_EQ(k.m.read8(HOLDER + HOLDER_FLAGS), c.holder_flags_after);
        EXPECT_EQ(k.s.actions(), c.actions);
        EXPECT_EQ(k.m.read32(FIGHTER + GRAVITY), 0x6800u);
        EXPECT_EQ(k.m.read32(FIGHTER + VSPEED), c.vspeed);
        EXPECT_EQ(k.s.velocity_x_asked(), c.velocity);
        EXPECT_EQ(k.m.read32(FIGHTER + HANDLER), c.fall);
        k.s.forget_calls();
        k.s.landing_value = 0;
        pass(k.m);
        EXPECT_EQ(k.s.targets(), (std::vector<uint32_t>{GRAVITY_STEP, SET_ACTION, RELEASE_TAIL}));
    }
}

TEST(ShakeThenLaunch, EntriesInsideInstructions) {
    Shake k;
    k.m.d(3) = 0x11111100;
    const Counters before = counters();
    k.m.run_block(0x03D99A);
    expect_added(before, 88, 5);
    EXPECT_EQ(k.m.d(3), 0x1111116Au);
    EXPECT_EQ(k.m.read32(FIGHTER + GRAVITY), 0x6800u);

    struct Case {
        uint32_t d7, d6, d6_after;
        uint8_t x_after;
        int64_t cycles;
    };
    for (const Case& c : {Case{0, 0x80000001, 0x80000001, 1, 48}, Case{1, 0x80000001, 0x00000002, 1, 50},
                          Case{32, 0x00000001, 0, 1, 112}, Case{64 + 2, 0x40000000, 0, 1, 52}}) {
        SCOPED_TRACE(c.d7);
        GameMachine m;
        place_fighter(m);
        m.d(7) = c.d7;
        m.d(6) = c.d6;
        m.flag(FLAG_X) = 1;
        const Counters b = counters();
        m.run_block(0x03D9B8);
        expect_added(b, c.cycles, 3);
        EXPECT_EQ(m.d(6), c.d6_after);
        EXPECT_EQ(m.flag(FLAG_X), c.x_after);
        EXPECT_EQ(m.read32(FIGHTER + HANDLER), 0x03D9C0u);
    }
}

}  // namespace
