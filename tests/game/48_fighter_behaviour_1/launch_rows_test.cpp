// Launch rows: launch action, take-off, airborne steps, landing and recovery.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

constexpr uint32_t START = 0x034BE0, WAIT = 0x034C0C, AIRBORNE = 0x034C44, LANDING = 0x034C8E,
                   RECOVERY = 0x034CDC, OTHER_AIRBORNE_END = 0x035006;
constexpr uint32_t SETUP = 0x03502C, TAKE_OFF = 0x035084, GRAVITY = 0x00EFCE, PENDING = 0x034B2C,
                   LATCHED = 0x034B4E, TYPE_SOUND = 0x071AEC, SET_ACTION = 0x00E9DC, UPDATE = 0x00EA14,
                   HIT_LIST = 0x031120, LOAD_RECORD = 0x034994, MOVE_SOUND = 0x0710FA, VOICE = 0x06FA4E;

struct Launch : Fighters {
    int32_t height = 5;
    bool pending = false;
    Launch() {
        record({SETUP, TAKE_OFF, TYPE_SOUND, UPDATE, HIT_LIST, LOAD_RECORD, MOVE_SOUND, VOICE});
        // The step reads this as a signed height: -3 arrives in D0 as 0xFFFFFFFD and counts as
        // landed, just as 0 does, while 5 keeps the fighter in the air.
        record(GRAVITY, [this](GameMachine& g) { g.d(0) = static_cast<uint32_t>(height); });
        // Z set means yes, so `pending` sends the airborne step on to `LOAD_RECORD`.
        record(PENDING, [this](GameMachine& g) { set_ccr(g, pending ? 0x04 : 0); });
        record(LATCHED, [this](GameMachine& g) { set_ccr(g, pending ? 0x04 : 0); });
        record(SET_ACTION, [](GameMachine& g) { g.write16(g.a(4) + 96, static_cast<uint16_t>(g.d(0))); });
        m.write16(P1 + 96, 0x0040);
        m.write32(P1 + 208, 0x102000);
    }
};

TEST(LaunchRows, Steps) {
    struct Case {
        const char* name;
        uint32_t entry;
        uint8_t anim;
        int32_t height;
        bool pending;
        std::vector<uint32_t> calls;
        uint32_t handler, bits;
    };
    const Case cases[] = {
        {"start", START, 0, 5, false, {SETUP, UPDATE, HIT_LIST}, WAIT, 0x80000000},
        {"wait, running", WAIT, 0, 5, false, {UPDATE, HIT_LIST}, WAIT, 0},
        {"take-off, airborne", WAIT, 0x80, 5, false, {TAKE_OFF, GRAVITY, PENDING, UPDATE, HIT_LIST}, AIRBORNE, 0x00400000},
        {"airborne, landed", AIRBORNE, 0, 0, false, {GRAVITY, TYPE_SOUND, SET_ACTION, UPDATE, HIT_LIST}, RECOVERY,
         0x80000000},
        {"airborne, below the ground", AIRBORNE, 0, -3, false, {GRAVITY, TYPE_SOUND, SET_ACTION, UPDATE, HIT_LIST},
         RECOVERY, 0x80000000},
        {"airborne, a row pending", AIRBORNE, 0, 5, true, {GRAVITY, PENDING, LOAD_RECORD}, AIRBORNE, 0},
        {"recovery", RECOVERY, 0, 5, false, {UPDATE, HIT_LIST}, RECOVERY, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Launch l;
        l.height = c.height;
        l.pending = c.pending;
        l.m.write32(P1, c.entry);
        l.m.write8(P1 + 126, c.anim);
        // This path is followed only as far as `LOAD_RECORD`. `run_until` stops on reaching it,
        // before its recorder runs, so the entry is added by hand to let the list compare like the
        // others.
        if (c.calls.back() == LOAD_RECORD) {
            l.m.a(7) -= 4;
            l.m.write32(l.m.a(7), GameMachine::RETURN_SENTINEL);
            l.m.pc() = c.entry;
            ASSERT_TRUE(l.m.run_until(LOAD_RECORD));
            l.calls.push_back({LOAD_RECORD, 0});
        } else {
            ASSERT_TRUE(l.m.call(c.entry));
        }
        EXPECT_EQ(l.targets(), c.calls);
        EXPECT_EQ(l.m.read32(P1), c.handler);
        EXPECT_EQ(l.m.read32(P1 + 190), c.bits);
        // Landing starts the action one above the current one, 0x0040 + 1 from the fixture. The
        // case that begins in recovery starts no action and is left out.
        if (c.handler == RECOVERY && c.entry == AIRBORNE) {
            EXPECT_EQ(l.m.read16(P1 + 96), 0x0041);
        }
    }
}

// Still in the air, the step ends with the end test: byte +183 := 1 when byte +175 is 0.
TEST(LaunchRows, OtherAirborneStepEnd) {
    for (bool landed : {true, false}) {
        for (const uint8_t b175 : {0, 1}) {
            SCOPED_TRACE(b175);
            Launch l;
            l.m.write8(P1 + 175, b175);
            l.m.write8(P1 + 183, 0);
            // This entry decides on the flags it is given, not on a gravity call of its own: Z set
            // means landed.
            set_ccr(l.m, landed ? 0x04 : 0);
            ASSERT_TRUE(l.m.call(OTHER_AIRBORNE_END));
            EXPECT_EQ(l.targets().front(), landed ? TYPE_SOUND : LATCHED);
            EXPECT_EQ(l.m.read32(P1), landed ? RECOVERY : 0u);
            if (!landed) {
                EXPECT_EQ(l.m.read8(P1 + 183), b175 == 0 ? 1 : 0);
            }
        }
    }
}

}  // namespace
