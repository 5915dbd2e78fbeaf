// The move with the hand-over to the object at +152: action $00AE with its sounds, the switch
// of that object to $04D2E0 at its end, action $00AF with sound $1CCA and the scroll counter,
// the choice at its end between action $00B0 at once and the switch to $04D37A with the
// owner-synced effect on the next pass, and the five offset effects of action $00B0.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "linked_object_fixture.h"

namespace {

using namespace block6;

constexpr uint32_t START = 0x04D0FE, FRAME_AE = 0x04D134, START_AF = 0x04D196, FRAME_AF = 0x04D1AC,
                   SYNCED_EFFECT = 0x04D21E, FRAME_B0 = 0x04D246, WAIT_END = 0x04D2B8;

TEST(HandOverMove, StartRunsTheFirstFrame) {
    Block6 b;
    b.set_marks();
    ASSERT_TRUE(b.pass(START));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_OBJECT_ACTION,
                                                   UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.s.registers(SET_ATTACK_DATA, REG_D0 + 7), (std::vector<uint32_t>{0x00400000}));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00AE}));
    EXPECT_EQ(b.hit_codes(), (std::vector<uint8_t>{0x42}));
    EXPECT_TRUE(b.marks_cleared_at_actions());
    EXPECT_EQ(b.handler(), FRAME_AE);
}

// $04D108: ORI.B #$B9,D0 and ORI.B #$96,D3, then the start from the hit code on, without
// set_attack_data.
TEST(HandOverMove, EntryInsideTheAttackData) {
    Block6 b;
    b.m.d(3) = 0x11223300;
    b.m.a(4) = P1;
    ASSERT_TRUE(b.m.call(0x04D108));
    EXPECT_EQ(b.m.d(3), 0x11223396u);
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.hit_codes(), (std::vector<uint8_t>{0x42}));
}

TEST(HandOverMove, FramesOfActionAe) {
    struct Case {
        const char* name;
        uint8_t action_flags, anim;
        std::vector<uint16_t> sounds;
        uint32_t next, linked_pending;
    };
    const Case cases[] = {
        {"plain", 0x00, 0x00, {}, FRAME_AE, 0},
        {"both sounds in bit order", 0x03, 0x00, {0x1CBC, 0x1A27}, FRAME_AE, 0},
        {"bit 0", 0x01, 0x7F, {0x1A27}, FRAME_AE, 0},
        {"hand-over at the end", 0x02, 0x80, {0x1CBC}, START_AF, 0x8004D2E0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Block6 b;
        b.m.write8(P1 + ACTION_FLAGS, c.action_flags);
        b.m.write8(P1 + ANIM_FLAGS, c.anim);
        ASSERT_TRUE(b.pass(FRAME_AE));
        EXPECT_EQ(b.sounds(), c.sounds);
        EXPECT_EQ(b.without_sounds(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.handler(), c.next);
        EXPECT_EQ(b.m.read32(LINKED + PENDING), c.linked_pending);
        EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), 0);
    }
}

// The end of action $00AF: a zero +160 or bit 3 of the linked object's +126 starts $00B0 at
// once (its first frame follows); otherwise the linked object is switched to $04D37A and the
// fighter waits for $04D21E. The scroll counter takes 2 on frames with bit 3 of +106.
TEST(HandOverMove, FramesOfActionAf) {
    struct Case {
        const char* name;
        uint8_t action_flags, anim, byte_160, linked_anim, frame_flags;
        std::vector<uint32_t> routines;
        uint32_t next, linked_pending;
        uint16_t counter;
    };
    const std::vector<uint32_t> frame = {UPDATE_FIGHTER, HIT_LIST};
    const std::vector<uint32_t> b0 = {SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST};
    const Case cases[] = {
        {"plain", 0x00, 0x00, 1, 0x00, 0x00, frame, FRAME_AF, 0, 0xAAAA},
        {"sound and counter", 0x03, 0x00, 1, 0x00, 0x08, {QUEUE_SOUND_COMMAND, UPDATE_FIGHTER, HIT_LIST}, FRAME_AF, 0,
         0x0002},
        {"other bits of +106", 0x00, 0x00, 1, 0x00, 0xF7, frame, FRAME_AF, 0, 0xAAAA},
        {"end with +160 zero", 0x00, 0x80, 0, 0x08, 0x08, b0, FRAME_B0, 0, 0xAAAA},
        {"end with the linked object's bit 3", 0x00, 0x80, 1, 0x08, 0x00, b0, FRAME_B0, 0, 0xAAAA},
        {"end with the hand-over", 0x00, 0x80, 1, 0xF7, 0x08, frame, SYNCED_EFFECT, 0x8004D37A, 0x0002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Block6 b;
        b.m.write8(P1 + ACTION_FLAGS, c.action_flags);
        b.m.write8(P1 + ANIM_FLAGS, c.anim);
        b.m.write8(P1 + BYTE_160, c.byte_160);
        b.m.write8(P1 + FRAME_FLAGS, c.frame_flags);
        b.m.write8(LINKED + ANIM_FLAGS, c.linked_anim);
        b.m.write16(SCROLL_BLOCK_COUNTER, 0xAAAA);
        if (c.byte_160 == 0) b.m.write32(P1 + LINKED_OBJECT, 0x00FFFFFC);  // never read on this path
        ASSERT_TRUE(b.pass(FRAME_AF));
        EXPECT_EQ(b.routines(), c.routines);
        EXPECT_EQ(b.handler(), c.next);
        EXPECT_EQ(b.m.read32(LINKED + PENDING), c.linked_pending);
        EXPECT_EQ(b.m.read16(SCROLL_BLOCK_COUNTER), c.counter);
        if (c.routines == b0) {
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00B0}));
        }
        if (c.action_flags & 2) {
            EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1CCA}));
        }
    }
}

TEST(HandOverMove, StartOfActionAfRunsItsFirstFrame) {
    Block6 b;
    ASSERT_TRUE(b.pass(START_AF));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00AF}));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.handler(), FRAME_AF);
}

// The entries inside instructions of the $00AF frame: $04D1EE ORs $1E into D4, $04D1F0 adds
// the byte at A6 to D1 with A6 advanced, $04D206 ORs $B7 into D1 and goes to the bit 3 test.
TEST(HandOverMove, EntriesInsideTheAfFrame) {
    {
        Block6 b;
        b.m.d(4) = 0x00000080;
        b.m.a(4) = P1;
        ASSERT_TRUE(b.m.call(0x04D1EE));
        EXPECT_EQ(b.m.d(4), 0x0000009Eu);
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
    }
    {
        Block6 b;
        b.m.a(6) = 0x100700;
        b.m.write8(0x100700, 0x21);
        b.m.d(1) = 0x123456F0;
        b.m.a(4) = P1;
        ASSERT_TRUE(b.m.call(0x04D1F0));
        EXPECT_EQ(b.m.a(6), 0x100701u);
        EXPECT_EQ(b.s.calls_to(UPDATE_FIGHTER).at(0).d(1), 0x12345611u);
        EXPECT_EQ(b.s.calls_to(UPDATE_FIGHTER).at(0).flags[FLAG_C], 1);
    }
    for (uint8_t frame_flags : {uint8_t{0x00}, uint8_t{0x08}}) {
        Block6 b;
        b.m.d(1) = 0x00000001;
        b.m.write8(P1 + FRAME_FLAGS, frame_flags);
        b.m.write8(P1 + BYTE_183, 0x00);
        b.m.a(4) = P1;
        ASSERT_TRUE(b.m.call(0x04D206));
        EXPECT_EQ(b.m.d(1), 0x000000B7u);
        EXPECT_EQ(b.m.read8(P1 + BYTE_183), 0);  // the MOVE.B is not run
        EXPECT_EQ(b.m.read16(SCROLL_BLOCK_COUNTER), frame_flags ? 2 : 0);
    }
}

// $04D21E creates the owner-synced effect once, then starts $00B0 and runs its first frame.
TEST(EffectTasks, SyncedEffectThenActionB0) {
    Block6 b;
    b.m.d(7) = 0x55550000;
    ASSERT_TRUE(b.pass(SYNCED_EFFECT));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{CREATE_TASK, SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{0x03FBB2}));
    EXPECT_TRUE(b.tasks_owned_by(P1, 0x5555));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00B0}));
    EXPECT_EQ(b.handler(), FRAME_B0);
}

// A frame of $00B0: bit 3 of +106 creates the five offset effects in order and asks for sound
// $1A2E, then the wait for the end of the animation runs in the same pass.
TEST(EffectTasks, FramesOfActionB0) {
    struct Case {
        const char* name;
        uint32_t entry;
        uint8_t frame_flags, anim;
        int tasks;
        uint32_t last;
        uint32_t next;
    };
    const Case cases[] = {
        {"plain", FRAME_B0, 0x00, 0x00, 0, HIT_LIST, FRAME_B0},
        {"the effects", FRAME_B0, 0x08, 0x00, 5, HIT_LIST, WAIT_END},
        {"the effects and the end", FRAME_B0, 0x08, 0x80, 5, END_MOVE, WAIT_END},
        {"the end without the effects", FRAME_B0, 0xF7, 0x80, 0, END_MOVE, FRAME_B0},
        {"waiting", WAIT_END, 0x08, 0x7F, 0, HIT_LIST, WAIT_END},
        {"the end", WAIT_END, 0x00, 0x80, 0, END_MOVE, WAIT_END},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Block6 b;
        b.m.d(7) = 0xFFFF0000;
        b.s.stand_in(CREATE_TASK, [](services::ServiceContext& g) { g.d(7) = 0xFFFFFFFF; });  // the ring is empty
        b.m.write8(P1 + FRAME_FLAGS, c.frame_flags);
        b.m.write8(P1 + ANIM_FLAGS, c.anim);
        ASSERT_TRUE(b.pass(c.entry));
        EXPECT_EQ(b.s.count(CREATE_TASK), c.tasks);
        if (c.tasks) {
            EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{0x03FACC, 0x03FAEA, 0x03FB08, 0x03FB26, 0x03FB44}));
            EXPECT_TRUE(b.tasks_owned_by(P1, 0xFFFF));
            EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A2E}));
        } else {
            EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{}));
        }
        EXPECT_EQ(b.routines().back(), c.last);
        EXPECT_EQ(b.handler(), c.next);
    }
}

}  // namespace
