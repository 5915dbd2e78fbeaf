// Rebound falls: the height held at 259, the landing, the flag byte's bit 3 (sound, action $013A,
// the shake wait and the bounce back into the fall) and bit 4 (sound $1AB8 or 0, then the timed
// reaction $01F8), and the budget at the branches back.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "51_fighter_behaviour_4/fighter_reaction_fixture.h"

namespace {

using namespace fighter_reactions;

// Checks two parallel rebound falls, whose heads are 0x03E15E and 0x03E2F0, by planting a handler
// address and flag bytes and running single passes. A fall caps the height, lands with zero speed
// and moves to its landing handler. There bit 3 of the flag byte leads through a wait and a bounce
// back into the same fall, and bit 4 leads to a timed reaction.
constexpr uint32_t FLAGS = 106, VARIANT_FLAGS = 200;

struct Rebound : ReactionRig {
    // D0 given to the two setters, call by call.
    std::vector<uint32_t> secondary() const { return s.values({SET_SECONDARY_X_VELOCITY, SET_SECONDARY_X_ACCELERATION}); }
};

TEST(ReboundFalls, HeightHeldAt259AndTheLanding) {
    struct Case {
        uint16_t height, after;
    };
    for (uint32_t head : {0x03E15E, 0x03E2F0}) {
        // The cap is a signed word comparison: 260 and 0x7FFF come down to 259, while 0x8000
        // counts as negative and stays as it is.
        for (const Case& c : {Case{260, 259}, Case{259, 259}, Case{0x7FFF, 259}, Case{0x8000, 0x8000}, Case{10, 10}}) {
            SCOPED_TRACE(testing::Message() << std::hex << head << " " << c.height);
            Rebound r;
            r.m.write32(FIGHTER + HANDLER, head);
            r.m.write16(FIGHTER + HEIGHT, c.height);
            r.s.landing_value = 1;
            pass(r.m);
            EXPECT_EQ(r.m.read16(FIGHTER + HEIGHT), c.after);
            // The stored handler lies 6 bytes past the head, so later passes resume there and not
            // at the head itself.
            EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), head + 6);
            EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE, HIT_LIST}));
        }
        Rebound l;
        l.m.write32(FIGHTER + HANDLER, head + 6);
        l.m.write32(FIGHTER + VSPEED, 0x1234);
        l.s.landing_value = 0;
        pass(l.m);
        EXPECT_EQ(l.m.read32(FIGHTER + VSPEED), 0u);
        EXPECT_EQ(l.m.read32(FIGHTER + HANDLER), head == 0x03E15E ? 0x03E194u : 0x03E326u);
    }
}

TEST(ReboundFalls, Bit3ShakesThenBouncesBackIntoTheFall) {
    struct Case {
        uint32_t land, bounce, head;
        uint32_t gravity;
    };
    for (const Case& c : {Case{0x03E194, 0x03E202, 0x03E15E, 0x2200}, Case{0x03E326, 0x03E392, 0x03E2F0, 0x3000}}) {
        SCOPED_TRACE(c.land);
        Rebound r;
        r.m.write32(FIGHTER + HANDLER, c.land);
        r.m.write8(FIGHTER + FLAGS, 0x18);  // bit 3 wins over bit 4
        pass(r.m);
        EXPECT_EQ(r.s.sounds(), std::vector<uint16_t>{0x1A61});
        EXPECT_EQ(r.s.actions(), (std::vector<Action>{{0x013A, 0x40}}));
        EXPECT_EQ(r.m.read8(FIGHTER + STATE_TIMER), 12);
        // Both falls share one wait handler, and PENDING carries the address to continue at. The
        // test then plants that address itself, which skips the wait.
        EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), 0x03C62Cu);
        EXPECT_EQ(r.m.read32(FIGHTER + PENDING), c.bounce);
        r.m.write32(FIGHTER + HANDLER, c.bounce);
        r.m.write8(FIGHTER + FLAGS, 0);
        // A nonzero speed is planted so that the clearing by the bounce can be seen.
        r.m.write32(FIGHTER + VSPEED, 0x12341234);
        r.s.landing_value = 1;
        pass(r.m);
        EXPECT_EQ(r.m.read32(FIGHTER + GRAVITY), c.gravity);
        EXPECT_EQ(r.m.read32(FIGHTER + VSPEED), 0u);
        // As 16.16 values these are a velocity of -4.0 and an acceleration of -0.125, in the order
        // of the two setter calls.
        EXPECT_EQ(r.secondary(), (std::vector<uint32_t>{0xFFFC0000, 0xFFFFE000}));
        // The bounce runs on into the fall within the same pass, so the handler is already head +
        // 6 and not the head.
        EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), c.head + 6);
    }
}

TEST(ReboundFalls, Bit4RunsTheTimedReaction) {
    struct Case {
        uint32_t land;
        uint8_t variant;
        uint16_t sound;
        bool actor_routines;
    };
    // Only bit 7 of the holder's variant flags picks the sound: 0x7F, with every other bit set,
    // still gives 0x1AB8, and 0xFF gives 0 just as 0x80 does.
    for (const Case& c : {Case{0x03E194, 0x00, 0x1AB8, false}, Case{0x03E194, 0x80, 0x0000, false},
                          Case{0x03E326, 0x7F, 0x1AB8, true}, Case{0x03E326, 0xFF, 0x0000, true}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.land << " " << int(c.variant));
        Rebound r;
        r.m.write32(FIGHTER + HANDLER, c.land);
        r.m.write8(FIGHTER + FLAGS, 0x10);
        r.m.write8(HOLDER + VARIANT_FLAGS, c.variant);
        r.m.d(0) = 0xABCD0000;
        pass(r.m);
        EXPECT_EQ(r.s.sounds().front(), c.sound);
        EXPECT_EQ(r.s.actions().front(), (Action{0x01F8, 0x40}));
        EXPECT_EQ(r.m.read8(FIGHTER + STATE_TIMER), 13);
        // The two landings differ in order: the one at 0x03E326 calls the actor routine before it
        // queues the sound.
        EXPECT_EQ(r.s.targets().front(), c.actor_routines ? ACTOR_SET_141 : QUEUE_SOUND);
    }
}

TEST(ReboundFalls, BranchesBackStopAtTheBudget) {
    struct Case {
        uint32_t entry, target;
    };
    for (const Case& c : {Case{0x03E226, 0x03E15E}, Case{0x03E3B6, 0x03E2F0}, Case{0x03E24C, 0x03C6B4},
                          Case{0x03E3E8, 0x03C6B4}}) {
        GameMachine m;
        place_fighter(m);
        // With a budget of 0 the block has to stop once the branch is taken, which leaves PC at
        // the target with nothing there executed.
        m.run_block(c.entry, 0);
        EXPECT_EQ(m.pc(), c.target) << c.entry;
    }
}

}  // namespace
