// The timed-attack move ($04A43C), its timed phase, and the countdown states $04A532 and $04A58A.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_4_fixture.h"

namespace {

using namespace block4;

constexpr uint32_t TRAIL_START = 0x04A89C;

TEST(Block4TimedAttack, FirstActionQueuesItsCueAndCreatesTheFollowEffectsAtItsEnd) {
    Block4 b;
    ASSERT_TRUE(b.pass(0x04A43C));
    EXPECT_EQ(b.attack_values(), (std::vector<uint32_t>{0x00080000}));
    EXPECT_TRUE(b.new_hit_code(0x4E));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xBA}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x04A472u);

    Block4 c;
    c.m.write8(P1 + ACTION_FLAGS, 0x01);
    ASSERT_TRUE(c.pass(0x04A472));
    EXPECT_EQ(c.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(c.sounds(), (std::vector<uint16_t>{0x1E20}));

    // The end: both effects, action $BD, the timer at 94 and the first timed pass at once (its
    // cue test finds the byte that set_object_action cleared).
    Block4 e;
    e.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(e.pass(0x04A472));
    EXPECT_EQ(e.routines(), (std::vector<uint32_t>{CREATE_TASK, CREATE_TASK, SET_OBJECT_ACTION, UPDATE_FIGHTER,
                                                   HIT_LIST}));
    EXPECT_EQ(e.created(), (std::vector<uint32_t>{0x04A5FE, 0x04A614}));
    EXPECT_TRUE(e.tasks_owned_by_fighter());
    EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0xBD}));
    EXPECT_EQ(e.m.read16(P1 + TIMER), 93);
    EXPECT_EQ(e.m.read32(P1 + HANDLER), 0x04A4F0u);

    // With no free block create_task hands back D7 = -1: the second creation reloads D7.
    Block4 f;
    f.s.stand_in(CREATE_TASK, [](services::ServiceContext& g) { g.d(7) = 0xFFFFFFFF; });
    f.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(f.pass(0x04A472));
    EXPECT_TRUE(f.tasks_owned_by_fighter());
    EXPECT_EQ(f.actions(), (std::vector<uint16_t>{0xBD}));
}

TEST(Block4TimedAttack, TimedPhaseRunsNinetyFivePassesWithItsActionChangesAndTrails) {
    Block4 b;
    b.m.write16(P1 + TIMER, 94);
    b.m.write8(P1 + LIST_TIMER, 5);
    b.m.write32(P1 + HANDLER, 0x04A4F0);
    std::vector<int> action_passes;
    int pass = 0, end_pass = 0;
    while (pass < 200) {
        ++pass;
        if (pass == 3) b.m.write8(P1 + ACTION_FLAGS, 0x01);  // the first cue
        const size_t actions_before = b.s.calls_to(SET_OBJECT_ACTION).size();
        const uint32_t handler = b.m.read32(P1 + HANDLER);
        b.m.a(4) = P1;
        ASSERT_TRUE(b.m.call(handler));
        if (b.s.calls_to(SET_OBJECT_ACTION).size() != actions_before) action_passes.push_back(pass);
        if (b.s.count(END_AFTER_ANIMATION)) {
            end_pass = pass;
            break;
        }
    }
    EXPECT_EQ(end_pass, 95);
    EXPECT_EQ(action_passes, (std::vector<int>{17, 79, 95}));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xBB, 0xBD, 0xBC}));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1E2D}));
    EXPECT_EQ(b.m.read8(P1 + LIST_TIMER), 4);
    // Trails at 15, 11, 7 and 3, and one more after the borrow to $FFFF, each with its variant.
    EXPECT_EQ(b.created(), (std::vector<uint32_t>(5, TRAIL_START)));
    std::vector<uint16_t> variants;
    for (uint32_t block = NEW_BLOCKS; block < b.next_block; block += 0x100) variants.push_back(b.m.read16(block + 128));
    EXPECT_EQ(variants, (std::vector<uint16_t>{3, 2, 1, 0, 3}));
    EXPECT_TRUE(b.tasks_owned_by_fighter());
}

TEST(Block4TimedAttack, CueBeforeAndAfter) {
    Block4 b;
    b.m.write16(P1 + TIMER, 50);
    b.m.write8(P1 + ACTION_FLAGS, 0x01);
    ASSERT_TRUE(b.pass(0x04A4F0));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1E2D}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x04A508u);
    EXPECT_EQ(b.m.read16(P1 + TIMER), 49);
    Block4 a;
    a.m.write16(P1 + TIMER, 50);
    a.m.write8(P1 + ACTION_FLAGS, 0x01);
    ASSERT_TRUE(a.pass(0x04A508));
    EXPECT_TRUE(a.sounds().empty());
    EXPECT_EQ(a.m.read8(P1 + ACTION_FLAGS), 0x01);
}

// The timed phase ends on the borrow of its count, not on its sign: $8001 down to $8000 and
// $8000 down to $7FFF go on, 0 down to $FFFF ends.
TEST(Block4TimedAttack, TimedPhaseEndsOnTheBorrowOnly) {
    struct Case {
        uint16_t timer;
        bool ends;
    };
    for (const Case& c : {Case{0x8001, false}, Case{0x8000, false}, Case{1, false}, Case{0, true}}) {
        SCOPED_TRACE(c.timer);
        Block4 b;
        b.m.write16(P1 + TIMER, c.timer);
        ASSERT_TRUE(b.pass(0x04A508));
        EXPECT_EQ(b.m.read16(P1 + TIMER), static_cast<uint16_t>(c.timer - 1));
        EXPECT_EQ(b.s.count(END_AFTER_ANIMATION), c.ends ? 1 : 0);
        if (!c.ends) {
            EXPECT_TRUE(b.closed());
            EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x04A508u);
        } else {
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xBC}));
        }
    }
}

// State $04A532 stores itself as the handler only with the action it restarts.
TEST(Block4TimedAttack, CountdownStateAReinstallsItselfWithTheAction) {
    for (uint8_t list_timer : {uint8_t{1}, uint8_t{2}}) {
        SCOPED_TRACE(int(list_timer));
        Block4 b;
        b.m.write8(P1 + TIMER, 5);
        b.m.write8(P1 + TIMER + 1, 0x20);  // no trail
        b.m.write8(P1 + LIST_TIMER, list_timer);
        b.m.write32(P1 + HANDLER, 0x00012345);  // as a table may have left it
        b.m.write32(0x108000, 0x00012345);      // the same offset from A5
        b.m.a(4) = P1;
        ASSERT_TRUE(b.m.call(0x04A532));
        EXPECT_EQ(b.m.read32(P1 + HANDLER), list_timer == 1 ? 0x04A532u : 0x00012345u);
        EXPECT_EQ(b.m.read32(0x108000), 0x00012345u);
    }
}

TEST(Block4TimedAttack, SetTimedPhaseActionOnlyAt78And16) {
    struct Case {
        uint16_t timer;
        std::vector<uint16_t> actions;
    };
    for (const Case& c : {Case{78, {0xBB}}, Case{16, {0xBD}}, Case{77, {}}, Case{79, {}}, Case{15, {}}, Case{17, {}},
                          Case{0x804E, {}}}) {
        SCOPED_TRACE(c.timer);
        Block4 b;
        b.m.write16(P1 + TIMER, c.timer);
        ASSERT_TRUE(b.m.call(0x04A5CC));
        EXPECT_EQ(b.actions(), c.actions);
    }
}

TEST(Block4TimedAttack, CountdownStates) {
    struct Case {
        uint32_t state;
        uint8_t count, list_timer;
        bool ends;
        std::vector<uint16_t> actions;
        uint8_t count_after, list_timer_after;
    };
    const uint32_t A = 0x04A532, B = 0x04A58A;
    const uint32_t COUNT_A = P1 + TIMER, COUNT_B = P1 + PHASE_COUNTDOWN;
    for (const Case& c : {
             Case{A, 0, 5, true, {0xBC}, 0xFF, 4},
             Case{A, 5, 1, false, {0xBB}, 4, 0},
             Case{A, 5, 2, false, {}, 4, 1},
             Case{A, 5, 0x81, false, {0xBB}, 4, 0x80},
             Case{A, 5, 0x80, false, {0xBB}, 4, 0x7F},  // the signed test overflows
             Case{A, 5, 0x7F, false, {}, 4, 0x7E},
             Case{A, 0x80, 2, false, {}, 0x7F, 1},  // the byte's borrow, not its sign, ends it
             Case{B, 0, 5, true, {0xBC}, 0xFF, 4},
             Case{B, 1, 5, false, {}, 0, 5},
             Case{B, 0x80, 5, false, {}, 0x7F, 5},
         }) {
        SCOPED_TRACE(testing::Message() << c.state << " " << int(c.count) << " " << int(c.list_timer));
        Block4 b;
        const uint32_t counter = c.state == A ? COUNT_A : COUNT_B;
        b.m.write8(counter, c.count);
        b.m.write8(P1 + TIMER + 1, 0x20);  // the low byte of the trail count: no trail
        b.m.write8(P1 + LIST_TIMER, c.list_timer);
        ASSERT_TRUE(b.pass(c.state));
        EXPECT_EQ(b.actions(), c.actions);
        EXPECT_EQ(b.m.read8(counter), c.count_after);
        EXPECT_EQ(b.m.read8(P1 + LIST_TIMER), c.list_timer_after);
        EXPECT_EQ(b.s.count(END_AFTER_ANIMATION), c.ends ? 1 : 0);
        if (!c.ends) {
            EXPECT_TRUE(b.closed());
            EXPECT_EQ(b.m.read32(P1 + HANDLER), c.state);
        }
    }
}

}  // namespace
