// Latched launch rows and window launch rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

// Takes two kinds of launch row through set-up, wait, take-off, flight and landing, one frame per
// case. The first long of the fighter holds the current handler, and each case checks the one
// installed for the next frame together with the calls, the state bits at +190 and the window
// count at +166. In the air, the latched kind tests for a pending row after gravity, while the
// window kind may serve a request before it.
constexpr uint32_t START_LATCHED = 0x034F7A, LATCHED_WAIT = 0x034FAA, LATCHED_AIRBORNE = 0x034FE2,
                   LATCHED_INSIDE = 0x035000, START_WINDOW = 0x0350BC, WINDOW_WAIT = 0x0350EC,
                   WINDOW_STEP = 0x03512A, WINDOW_AIRBORNE = 0x03514C, WINDOW_RECOVERY = 0x0351DC,
                   LANDING_RECOVERY = 0x034CDC;
constexpr uint32_t SETUP = 0x03502C, TAKE_OFF = 0x035084, GRAVITY = 0x00EFCE, LATCHED = 0x034B4E,
                   WINDOW_REQUEST = 0x035202, TYPE_SOUND = 0x071AEC, SET_ACTION = 0x00E9DC, UPDATE = 0x00EA14,
                   HIT_LIST = 0x031120;

struct Rows : Fighters {
    int32_t height = 5;
    Rows() {
        record({SETUP, TAKE_OFF, WINDOW_REQUEST, TYPE_SOUND, UPDATE, HIT_LIST});
        record(GRAVITY, [this](GameMachine& g) { g.d(0) = static_cast<uint32_t>(height); });
        // Z clear means no pending row, so the latched cases stay on their own path.
        record(LATCHED, [](GameMachine& g) { set_ccr(g, 0); });
        record(SET_ACTION, [](GameMachine& g) { g.write16(g.a(4) + 96, static_cast<uint16_t>(g.d(0))); });
        // Nonzero beforehand, so that the two start handlers can be seen to clear it.
        m.write8(P1 + 174, 1);
    }
};

TEST(LatchedAndWindowLaunchRows, Steps) {
    struct Case {
        const char* name;
        uint32_t entry;
        uint8_t anim, flags110, window;
        int32_t height;
        std::vector<uint32_t> calls;
        uint32_t handler, bits;
        uint8_t window_after;
    };
    // Bit 7 of +126 ends the wait, and the take-off frame runs straight on into the first airborne
    // step. A window step needs bit 5 of +126 and bit 2 of +110 together: with both the count goes
    // 3 to 2, without the second it stays 3. Landing is taken at height 0 as well as below it, as
    // the cases with 0 and -1 show.
    const Case cases[] = {
        {"latched start", START_LATCHED, 0, 0, 0, 5, {SETUP, UPDATE, HIT_LIST}, LATCHED_WAIT, 0x80000000, 0},
        {"latched take-off", LATCHED_WAIT, 0x80, 0, 0, 5, {TAKE_OFF, GRAVITY, LATCHED, UPDATE, HIT_LIST},
         LATCHED_AIRBORNE, 0x00400000, 0},
        {"latched landing", LATCHED_AIRBORNE, 0, 0, 0, 0, {GRAVITY, TYPE_SOUND, SET_ACTION, UPDATE, HIT_LIST},
         LANDING_RECOVERY, 0x80000000, 0},
        {"window start", START_WINDOW, 0, 0, 0, 5, {SETUP, UPDATE, HIT_LIST}, WINDOW_WAIT, 0x80000000, 0},
        {"window take-off", WINDOW_WAIT, 0x80, 0, 0, 5, {TAKE_OFF, GRAVITY, UPDATE, HIT_LIST}, WINDOW_STEP,
         0x00400000, 8},
        {"window, both bits", WINDOW_STEP, 0x20, 0x04, 3, 5, {WINDOW_REQUEST, GRAVITY, UPDATE, HIT_LIST}, WINDOW_STEP,
         0, 2},
        {"window, bit 2 clear", WINDOW_STEP, 0x20, 0x00, 3, 5, {GRAVITY, UPDATE, HIT_LIST}, WINDOW_STEP, 0, 3},
        {"window closes", WINDOW_STEP, 0x20, 0x04, 0, 5, {WINDOW_REQUEST, GRAVITY, UPDATE, HIT_LIST},
         WINDOW_AIRBORNE, 0, 0xFF},
        {"window landing", WINDOW_AIRBORNE, 0, 0, 0, -1, {GRAVITY, TYPE_SOUND, SET_ACTION, UPDATE, HIT_LIST},
         WINDOW_RECOVERY, 0x80000000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rows r;
        r.height = c.height;
        r.m.write32(P1, c.entry);
        r.m.write8(P1 + 126, c.anim);
        r.m.write8(P1 + 110, c.flags110);
        r.m.write8(P1 + 166, c.window);
        ASSERT_TRUE(r.m.call(c.entry));
        EXPECT_EQ(r.targets(), c.calls);
        EXPECT_EQ(r.m.read32(P1), c.handler);
        EXPECT_EQ(r.m.read32(P1 + 190), c.bits);
        EXPECT_EQ(r.m.read8(P1 + 166), c.window_after);
        if (c.entry == START_LATCHED || c.entry == START_WINDOW) {
            EXPECT_EQ(r.m.read8(P1 + 174), 0);
        }
    }
}

// Inside the gravity call: ORI.B #$CE,D0, so the landing is taken exactly when bit 31 is set.
TEST(LatchedAndWindowLaunchRows, EntryInsideTheGravityCall) {
    // The OR makes a zero D0 into 0xCE, which is positive and keeps the fighter in the air;
    // 0x80000000 stays negative and lands.
    for (uint32_t d0 : {0x00000000u, 0x80000000u}) {
        Rows r;
        r.m.d(0) = d0;
        ASSERT_TRUE(r.m.call(LATCHED_INSIDE));
        EXPECT_EQ(r.targets().front(), d0 ? TYPE_SOUND : LATCHED);
    }
}

}  // namespace
