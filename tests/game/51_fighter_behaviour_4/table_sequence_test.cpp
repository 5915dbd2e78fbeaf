// Action-table sequence: the set-up pass (first pose, step 1, the handler not yet run), the steps
// on each rise of bit 3 of the watched object's flag byte, and the end on bit 4 with eight
// fragment tasks and the eleven-pass timed reaction.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "51_fighter_behaviour_4/fighter_reaction_fixture.h"

namespace {

using namespace fighter_reactions;

constexpr uint32_t START = 0x03D3F6, HANDLER_ADDRESS = 0x03D446, POSES = 0x03CC0E, WATCHED = 0x100800;

struct Sequence {
    GameMachine m;
    Services s;
    Sequence() {
        stand_in_services(m, s);
        m.patch_rom(POSES, {0x0601, 0x0602, 0x0603, 0x0604});
        place_fighter(m);
        m.write32(HOLDER + 152, WATCHED);
    }
};

TEST(TableSequence, SetUpShowsTheFirstPoseWithoutRunningTheHandler) {
    Sequence q;
    q.m.write8(FIGHTER + FACING_TO_RELATED, 0x80);
    q.m.write8(WATCHED + HOLDER_FLAGS, 0x08);
    ASSERT_TRUE(q.m.call(START));
    EXPECT_EQ(q.s.actions(), (std::vector<Action>{{0x0601, 0x40}}));
    EXPECT_EQ(q.m.read8(FIGHTER + HIT_COUNT), 1);
    EXPECT_EQ(q.m.read8(FIGHTER + MOVE_STEP), 3);
    EXPECT_EQ(q.m.read32(FIGHTER + ATTACK_FLAGS), 8u);
    EXPECT_EQ(q.m.read8(FIGHTER + FACING), 0x80);
    EXPECT_EQ(q.m.read8(FIGHTER + FACING_SAVED), 0x80);
    EXPECT_EQ(q.m.read8(FIGHTER + FACING_HOLD), 0x80);
    EXPECT_EQ(q.m.read32(FIGHTER + HANDLER), HANDLER_ADDRESS);
    EXPECT_EQ(q.m.read8(WATCHED + HOLDER_FLAGS), 0x08);  // the handler has not run
    EXPECT_EQ(q.s.recorded_calls().back(), (RecordedCall{HIT_LIST, 0x03D444}));

    Sequence inner;
    inner.m.d(3) = 0x12345601;
    ASSERT_TRUE(inner.m.call(0x03D3F2));
    EXPECT_EQ(inner.m.d(3), 0x12345685u);
}

TEST(TableSequence, StepsOnBit3EndsOnBit4) {
    struct Case {
        uint8_t flags, flags_after;
        uint8_t step, step_after;
        std::vector<uint16_t> sounds;
    };
    for (const Case& c : {Case{0x00, 0x00, 1, 1, {}}, Case{0x08, 0x00, 1, 2, {0x1A61}}, Case{0xEF, 0xE7, 3, 4, {0x1A61}},
                          Case{0x18, 0x18, 2, 2, {}}, Case{0x10, 0x10, 2, 2, {}}}) {
        SCOPED_TRACE(int(c.flags));
        Sequence q;
        q.m.write32(FIGHTER + HANDLER, HANDLER_ADDRESS);
        q.m.write8(WATCHED + HOLDER_FLAGS, c.flags);
        q.m.write8(FIGHTER + HIT_COUNT, c.step);
        pass(q.m);
        EXPECT_EQ(q.m.read8(WATCHED + HOLDER_FLAGS), c.flags_after);
        EXPECT_EQ(q.s.sounds(), c.sounds);
        if (c.flags & 0x10) {
            std::vector<CreatedTask> expected;
            for (uint32_t handler : {0x03FFAC, 0x03FFCA, 0x03FFE4, 0x040002, 0x040020, 0x04003A, 0x040054, 0x04006E}) {
                expected.push_back({handler, 0x6000, FIGHTER, 0});
            }
            std::vector<CreatedTask> tasks = q.s.tasks();
            for (CreatedTask& t : tasks) t.d0 = 0;  // D0 is whatever the chain left in it
            EXPECT_EQ(tasks, expected);
            EXPECT_EQ(q.s.count(TYPE_SOUND_WORD), 1);
            EXPECT_EQ(q.s.actions(), (std::vector<Action>{{0x01E2, 0x40}}));
            EXPECT_EQ(q.m.read8(FIGHTER + STATE_TIMER), 11);
            EXPECT_EQ(q.m.read32(FIGHTER + PENDING), 0x03C5DCu);
        } else if (!c.sounds.empty()) {
            EXPECT_EQ(q.m.read8(FIGHTER + HIT_COUNT), c.step_after);
            EXPECT_EQ(q.s.actions(), (std::vector<Action>{{static_cast<uint16_t>(0x0601 + c.step), 0x40}}));
            EXPECT_EQ(q.s.tasks().size(), 1u);
            EXPECT_EQ(q.s.tasks()[0].handler, MARK_EFFECT_START);
            EXPECT_EQ(q.s.targets(), (std::vector<uint32_t>{QUEUE_SOUND, SET_ACTION, CREATE_TASK, UPDATE, HIT_LIST}));
        } else {
            EXPECT_EQ(q.s.targets(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
        }
    }
}

}  // namespace
