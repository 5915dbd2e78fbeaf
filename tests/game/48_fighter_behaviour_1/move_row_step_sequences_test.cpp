// The step sequences that the move-row states repeat at their own addresses: the sound prologue
// (each flagged bit taken and cleared), the landing reset (bit 6 of +127 set before the landing
// action, the action after the current one) and the end-of-animation exit of the recovery steps,
// which looks at bit 7 of +126 alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

// Drives state handlers that repeat the same step sequences at different addresses, holding each
// group to one set of expectations through a list of entry addresses. Steps replaces routines they
// call, so a test sees the order of the calls and the fields the handlers write themselves. The
// first long of the fighter holds the current handler: the tests store the entry there before the
// call, and the landing and recovery tests read it back to see which state follows.
constexpr uint32_t MOVE_SOUND = 0x0710FA, TYPE_SOUND = 0x071AEC, VOICE = 0x06FA4E, GRAVITY = 0x00EFCE,
                   SET_ACTION = 0x00E9DC, PENDING = 0x034B2C, LATCHED = 0x034B4E, SCAN = 0x0352CC,
                   MOTION = 0x037D1C, UPDATE = 0x00EA14, HIT_LIST = 0x031120, CLEAR_ATTACK = 0x03116A,
                   STANDING = 0x031D1A;

struct Steps : Fighters {
    int32_t height = 1;
    std::vector<uint8_t> flags_at_action;  // byte +127 as each set_object_action found it
    Steps() {
        record(GRAVITY, [this](GameMachine& g) { g.d(0) = static_cast<uint32_t>(height); });
        // Z clear is the answer for no pending row, so the handlers stay in their own sequence.
        record(PENDING, [](GameMachine& g) { set_ccr(g, 0); });
        record(LATCHED, [](GameMachine& g) { set_ccr(g, 0); });
        record(SET_ACTION, [this](GameMachine& g) {
            // Read inside the call, since a look at +127 after the handler returns could not show
            // that bit 6 came first.
            flags_at_action.push_back(g.read8(g.a(4) + 127));
            g.write16(g.a(4) + 96, static_cast<uint16_t>(g.d(0)));
        });
        record({MOVE_SOUND, TYPE_SOUND, VOICE, SCAN, MOTION, UPDATE, HIT_LIST, CLEAR_ATTACK});
    }
};

TEST(MoveRowStepSequences, SoundPrologueTakesEachFlaggedBit) {
    struct State {
        const char* name;
        uint32_t entry, sound;
    };
    const State states[] = {
        {"follow-up move step", 0x0348DA, MOVE_SOUND},   {"action row step", 0x034B94, TYPE_SOUND},
        {"launch row airborne", 0x034C44, MOVE_SOUND},   {"jump row airborne", 0x034D28, MOVE_SOUND},
        {"vertical jump", 0x034DF6, MOVE_SOUND},         {"latched step", 0x034F2E, MOVE_SOUND},
        {"latched step 2", 0x03527E, MOVE_SOUND},        {"latched airborne", 0x034FE2, MOVE_SOUND},
        {"window airborne", 0x03514C, MOVE_SOUND},
    };
    for (const State& s : states) {
        for (uint8_t flags : {0x01, 0x02, 0x03}) {
            SCOPED_TRACE(testing::Message() << s.name << ", +110 = " << int(flags));
            Steps t;
            t.m.write32(P1, s.entry);
            // The upper five bits are set so that a handler clearing the whole byte would fail:
            // $FB must come back as $F8.
            t.m.write8(P1 + 110, static_cast<uint8_t>(0xF8 | flags));
            ASSERT_TRUE(t.m.call(s.entry));
            std::vector<uint32_t> sounds;
            // The handlers call other recorded routines as well, so only the sound targets are
            // kept, in call order.
            for (uint32_t target : t.targets())
                if (target == MOVE_SOUND || target == TYPE_SOUND || target == VOICE) sounds.push_back(target);
            std::vector<uint32_t> expected;
            if (flags & 1) expected.push_back(s.sound);
            if (flags & 2) expected.push_back(VOICE);
            EXPECT_EQ(sounds, expected);
            EXPECT_EQ(t.m.read8(P1 + 110), 0xF8);  // both bits taken, the others kept
        }
    }
}

TEST(MoveRowStepSequences, LandingResetStartsTheNextActionWithBit6Set) {
    struct Landing {
        const char* name;
        uint32_t airborne, recovery;
    };
    const Landing landings[] = {
        {"launch row", 0x034C44, 0x034CDC}, {"jump row", 0x034D28, 0x034DAE},
        {"hop", 0x034E72, 0x034EE0},        {"window launch row", 0x03514C, 0x0351DC},
    };
    for (const Landing& l : landings) {
        SCOPED_TRACE(l.name);
        Steps t;
        t.height = 0;
        t.m.write32(P1, l.airborne);
        t.m.write16(P1 + 96, 0x0040);
        t.m.write8(P1 + 127, 0x00);
        for (uint32_t at = 40; at < 84; at += 4) t.m.write32(P1 + at, 0x11111111);
        t.m.write32(P1 + 216, 0x11111111);
        t.m.write32(P1 + 220, 0x11111111);
        ASSERT_TRUE(t.m.call(l.airborne));
        // One element means the action was started once, with bit 6 already set though the byte
        // began as 0.
        EXPECT_EQ(t.flags_at_action, std::vector<uint8_t>{0x40});
        EXPECT_EQ(t.m.read16(P1 + 96), 0x0041);
        for (uint32_t at : {76u, 80u, 216u, 220u, 52u, 56u, 60u, 40u, 68u, 72u}) EXPECT_EQ(t.m.read32(P1 + at), 0u) << at;
        EXPECT_EQ(t.m.read32(P1 + 64), 0x11111111u);  // between the cleared longs, not one of them
        EXPECT_EQ(t.m.read32(P1), l.recovery);
    }
}

TEST(MoveRowStepSequences, RecoveryEndsOnBit7Alone) {
    for (uint32_t recovery : {0x034CDCu, 0x034DAEu, 0x034EE0u, 0x0351DCu}) {
        // $80 is bit 7 alone and $7F is every other bit, so together they rule out a test of the
        // whole byte.
        for (uint8_t anim : {0x80, 0x7F}) {
            SCOPED_TRACE(testing::Message() << std::hex << recovery << ", +126 = " << int(anim));
            Steps t;
            t.m.write32(P1, recovery);
            t.m.write8(P1 + 126, anim);
            ASSERT_TRUE(t.m.call(recovery));
            const bool ended = anim & 0x80;
            EXPECT_EQ(t.targets().front(), ended ? CLEAR_ATTACK : UPDATE);
            EXPECT_EQ(t.m.read32(P1), ended ? STANDING : recovery);
        }
    }
}

}  // namespace
