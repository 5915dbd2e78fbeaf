// Held reaction states: the link test of the four heads, the held pose with its facing, hold
// mark and reaction state, bit 7 and the related object of the $01C9 state, the $0251 state's
// extra velocity with the first motion step in the head's pass, and the inner entries.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "51_fighter_behaviour_4/fighter_reaction_fixture.h"

namespace {

using namespace fighter_reactions;

constexpr uint32_t RELATED_OBJECT = 156;

struct Held {
    GameMachine m;
    Services s;
    // D0 given to the two setters, call by call.
    std::vector<uint32_t> extra() const { return s.values({SET_EXTRA_X_VELOCITY, SET_EXTRA_X_ACCELERATION}); }
    Held() {
        stand_in_services(m, s);
        place_fighter(m);
        m.write8(FIGHTER + FACING_TO_RELATED, 0x80);
    }
};

TEST(HeldReactionStates, LinkedHolderEndsAfterFiftyCycles) {
    for (uint32_t head : {0x03DBFC, 0x03DD24, 0x03DE4A, 0x03DF84}) {
        SCOPED_TRACE(head);
        Held h;
        h.m.write8(HOLDER + LINK_STATE, 1);
        const Counters before = counters();
        h.m.run_block(head);
        expect_added(before, 38, 3);  // the JMP of the take-over follows in the interpreter (12)
        ASSERT_TRUE(h.m.call(head));
        EXPECT_EQ(h.s.targets(), std::vector<uint32_t>{ACTOR_TAKE_OVER});
        EXPECT_EQ(h.m.a(3), HOLDER);
        EXPECT_EQ(h.m.read8(FIGHTER + HOLD_MARK), 0);
    }
}

TEST(HeldReactionStates, HeldPoses) {
    struct Case {
        uint32_t head, handler;
        uint16_t action;
        uint8_t flags;
        bool related, target_entry, linked;
    };
    for (const Case& c : {Case{0x03DBFC, 0x03DC56, 0x01C9, 0x80, true, false, false},
                          Case{0x03DE4A, 0x03DE9E, 0x01CC, 0x40, false, false, false},
                          Case{0x03DF84, 0x03DFDE, 0x022B, 0x40, false, true, false},
                          Case{0x03DD24, 0x03DD74, 0x0251, 0x40, false, false, true}}) {
        SCOPED_TRACE(c.head);
        Held h;
        h.m.write32(FIGHTER + HEIGHT, 0x50000);
        h.m.write8(FIGHTER + FACING_TO_RELATED, 0x00);
        h.m.write8(FIGHTER + FACING, 0x11);
        ASSERT_TRUE(h.m.call(c.head));
        EXPECT_EQ(h.s.actions(), (std::vector<Action>{{c.action, c.flags}}));
        EXPECT_EQ(h.m.read8(FIGHTER + HOLD_MARK), 0xFF);
        EXPECT_EQ(h.m.read32(FIGHTER + ATTACK_FLAGS), 8u);
        EXPECT_EQ(h.m.read8(FIGHTER + FACING), 0x00);
        EXPECT_EQ(h.m.read8(FIGHTER + FACING_SAVED), 0x00);
        EXPECT_EQ(h.m.read8(FIGHTER + FACING_HOLD), 0x80);
        EXPECT_EQ(h.m.read32(FIGHTER + RELATED_OBJECT), c.related ? HOLDER : 0u);
        EXPECT_EQ(h.s.count(TARGET_PLAYER_ENTRY), c.target_entry ? 1 : 0);
        EXPECT_EQ(h.m.read8(FIGHTER + LINK_STATE), c.linked ? 1 : 0);
        EXPECT_EQ(h.m.read32(FIGHTER + HANDLER), c.handler);
        EXPECT_EQ(h.s.recorded_calls().back().target, HIT_LIST);
        EXPECT_EQ(h.m.read32(FIGHTER + HEIGHT), c.action == 0x0251 ? 0u : 0x50000u);
    }
}

TEST(HeldReactionStates, Reaction251MovesInTheHeadsPass) {
    Held h;
    ASSERT_TRUE(h.m.call(0x03DD24));
    EXPECT_EQ(h.extra(), (std::vector<uint32_t>{0xFFFD0000, 0xFFFFF000}));
    const std::vector<uint32_t> tail{SET_EXTRA_X_VELOCITY, SET_EXTRA_X_ACCELERATION, HORIZONTAL_MOTION_STEP, UPDATE, HIT_LIST};
    const std::vector<uint32_t> targets = h.s.targets();
    EXPECT_EQ(std::vector<uint32_t>(targets.end() - 5, targets.end()), tail);
    h.s.forget_calls();
    pass(h.m);
    EXPECT_EQ(h.s.targets(), (std::vector<uint32_t>{HORIZONTAL_MOTION_STEP, UPDATE, HIT_LIST}));
}

TEST(HeldReactionStates, InnerEntriesOf1c9) {
    Held h;
    h.m.a(3) = 0x100900;  // the TST.B reads the A3 it finds
    h.m.write8(0x100900 + LINK_STATE, 1);
    ASSERT_TRUE(h.m.call(0x03DC00));
    EXPECT_EQ(h.s.targets(), std::vector<uint32_t>{ACTOR_TAKE_OVER});

    Held a;
    a.m.write8(FIGHTER + FACING, 0x11);
    ASSERT_TRUE(a.m.call(0x03DC40));
    EXPECT_EQ(a.m.read8(FIGHTER + FACING), 0x11);  // the set-up is skipped
    EXPECT_EQ(a.m.read8(FIGHTER + HOLD_MARK), 0);
    EXPECT_EQ(a.s.actions(), (std::vector<Action>{{0x01C9, 0x80}}));
    EXPECT_EQ(a.m.read32(FIGHTER + HANDLER), 0x03DC56u);
}

}  // namespace
