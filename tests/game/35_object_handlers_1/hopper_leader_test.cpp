// The leader with two hoppers: the leader's first pass, its two phases and end, the hoppers'
// constructors, and the hoppers following the leader until it ends.
#include <gtest/gtest.h>

#include <cstdint>

#include "group_object_services.h"

namespace {

using namespace group_objects;

// LEADER_START and the two hopper entries in the tests below are called by address. The other
// values here are what the handler long of a block holds between passes, except HOPPER_RECORD,
// which is the record the constructors load.
constexpr uint32_t LEADER_START = 0x0159BE, LEADER_STEP = 0x015A04, LEADER_END_STEP = 0x015A36,
                   HOPPER_FOLLOW = 0x015ACC, HOPPER_STEP_LATE = 0x015AEA, HOPPER_RECORD = 0x015BF4;
// Byte 22 is also the high byte of the COUNTDOWN word. A hopper keeps its angle there, so angle
// code must use byte access and leave byte 23 alone.
constexpr uint32_t HOP_ANGLE = 22;

TEST(HopperLeader, FirstPassCreatesTwoHoppersScrollsStartsTheActionAndCounts) {
    GameMachine m;
    GroupServices s;
    group_machine(m, s);
    // A non-zero start value, so that the 0 expected below proves the first pass writes the state
    // itself.
    m.write8(TASK + GROUP_STATE, 0x55);
    m.write32(TASK + POS_X, 0x00200000);
    m.write32(LAYER_SCROLL_X, 0x01004000);
    m.write32(TASK + VEL_X, 0xFFFD2000);
    m.write16(TASK + COUNTDOWN, 120);
    ASSERT_TRUE(m.call(LEADER_START));
    EXPECT_EQ(m.read8(TASK + GROUP_STATE), 0);
    EXPECT_EQ(s.created(), (std::vector<Created>{{0x015A4E, 0x6213, TASK}, {0x015A90, 0x6214, TASK}}));
    EXPECT_EQ(s.actions(), (std::vector<uint16_t>{0x0071}));
    EXPECT_FALSE(s.action_without_bit_6());
    EXPECT_EQ(m.read32(TASK + HANDLER), LEADER_STEP);
    EXPECT_EQ(m.read16(TASK + COUNTDOWN), 119);  // the step ran in the same pass
    // Start 32.0 plus scroll 256.25 gives 288.25, then the velocity of -2.875 is added once:
    // $01204000 - $2E000 = $011D6000. The unsigned sum wraps, which is how the negative velocity
    // is subtracted.
    EXPECT_EQ(m.read32(TASK + POS_X), 0x01204000u + 0xFFFD2000u);
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{CREATE_TASK, CREATE_TASK, ADD_STAGE_SCROLL_X, SET_ACTION,
                                              UPDATE, DISPLAY}));
}

TEST(HopperLeader, StepsAndEndFollowTheCountdownAndTheAnimation) {
    struct Case {
        uint32_t handler;
        uint16_t countdown;
        uint8_t anim_flags;
        uint32_t next_handler;
        uint8_t group_state;
        std::vector<uint32_t> calls;
    };
    // The group state is the leader's signal to its hoppers: 1 when the first phase ends, $FF when
    // the leader goes. The fourth row starts with the end flag already set but must stay in the
    // end step, so a flag left over from the first action must be gone before that step tests it.
    // In the last row REMOVE_TASK is stored as the handler, not called, and nothing is drawn.
    const Case cases[] = {
        {LEADER_STEP, 3, 0, LEADER_STEP, 0, {UPDATE, DISPLAY}},
        // Only the borrow ends the first phase: $8000 and up count on.
        {LEADER_STEP, 0x8000, 0, LEADER_STEP, 0, {UPDATE, DISPLAY}},
        {LEADER_STEP, 0xFFFF, 0, LEADER_STEP, 0, {UPDATE, DISPLAY}},
        // The borrow: the second action starts and the end step draws in the same pass.
        {LEADER_STEP, 0, 0x80, LEADER_END_STEP, 1, {SET_ACTION, UPDATE, DISPLAY}},
        {LEADER_END_STEP, 0, 0x00, LEADER_END_STEP, 0, {UPDATE, DISPLAY}},
        {LEADER_END_STEP, 0, 0x80, REMOVE_TASK, 0xFF, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.handler << " countdown " << c.countdown);
        GameMachine m;
        GroupServices s;
        group_machine(m, s);
        m.write32(TASK + HANDLER, c.handler);
        m.write16(TASK + COUNTDOWN, c.countdown);
        m.write8(TASK + ANIM_FLAGS, c.anim_flags);
        ASSERT_TRUE(pass(m));
        EXPECT_EQ(m.read32(TASK + HANDLER), c.next_handler);
        EXPECT_EQ(m.read8(TASK + GROUP_STATE), c.group_state);
        EXPECT_EQ(s.routines(), c.calls);
        // The list of calls already decides whether an action may start, so this only checks its
        // number in the row that has one.
        if (!s.actions().empty()) {
            EXPECT_EQ(s.actions(), (std::vector<uint16_t>{0x0072}));
        }
        EXPECT_FALSE(s.action_without_bit_6());
    }
}

TEST(HopperLeader, HopperConstructorsCopyTheLeadersDepthAndSetDistanceAndAngle) {
    struct Case {
        uint32_t entry;
        uint16_t action;
        uint32_t pos_y;
        uint32_t distance;
        uint8_t angle;
    };
    // Leader depth is $0022C000: the first hopper stands 4.0 further ($0026C000), the second at
    // the same depth. Their distances are 88 and 96 pixels. Angles $40 and 0 put one at the top of
    // its hop while the other is on the ground.
    const Case cases[] = {{0x015A4E, 0x0070, 0x0026C000, 0x00580000, 0x40},
                          {0x015A90, 0x0054, 0x0022C000, 0x00600000, 0x00}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        GameMachine m;
        GroupServices s;
        group_machine(m, s);
        // Only the low word of the parent's address is stored, so the constructor has to rebuild
        // $100600 from $0600 to read the leader's depth.
        m.write16(TASK + PARENT, LEADER & 0xFFFF);
        m.write32(LEADER + POS_Y, 0x0022C000);
        m.write16(TASK + COUNTDOWN, 0x99AA);
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(s.records(), (std::vector<uint32_t>{HOPPER_RECORD}));
        EXPECT_EQ(s.actions(), (std::vector<uint16_t>{c.action}));
        EXPECT_FALSE(s.action_without_bit_6());
        EXPECT_EQ(m.read32(TASK + POS_Y), c.pos_y);
        // For a hopper the SPEED_X long holds its distance from the leader, not a speed.
        EXPECT_EQ(m.read32(TASK + SPEED_X), c.distance);
        EXPECT_EQ(m.read8(TASK + HOP_ANGLE), c.angle);
        EXPECT_EQ(m.read8(TASK + HOP_ANGLE + 1), 0xAA);  // the countdown's low byte is left
        EXPECT_EQ(m.read32(TASK + HANDLER), HOPPER_FOLLOW);
    }
}

TEST(HopperLeader, HopperReactsToTheLeadersGroupState) {
    struct Case {
        uint32_t handler;
        uint8_t group_state;
        uint32_t next_handler;
        uint8_t flags_117;
        bool drawn;
    };
    // Any non-zero state moves a following hopper on and sets $84, and bit 7 then removes it. With
    // $FF both happen in one pass, which is why $84 is expected although the hopper is not drawn.
    // The late rows expect 0 because the flags are written at the change only.
    const Case cases[] = {
        {HOPPER_FOLLOW, 0, HOPPER_FOLLOW, 0, true},
        {HOPPER_FOLLOW, 1, HOPPER_STEP_LATE, 0x84, true},
        {HOPPER_FOLLOW, 0xFF, REMOVE_TASK, 0x84, false},
        {HOPPER_STEP_LATE, 1, HOPPER_STEP_LATE, 0, true},
        {HOPPER_STEP_LATE, 0x80, REMOVE_TASK, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.handler << " state " << int{c.group_state});
        GameMachine m;
        GroupServices s;
        group_machine(m, s);
        m.write16(TASK + PARENT, LEADER & 0xFFFF);
        m.write8(LEADER + GROUP_STATE, c.group_state);
        m.write32(LEADER + POS_X, 0x01408000);
        m.write32(TASK + POS_X, 0x0000C000);
        m.write32(TASK + SPEED_X, 0x00580000);
        m.write8(TASK + HOP_ANGLE, 0x7F);
        m.write32(TASK + HANDLER, c.handler);
        ASSERT_TRUE(pass(m));
        EXPECT_EQ(m.read32(TASK + HANDLER), c.next_handler);
        EXPECT_EQ(m.read8(TASK + FLAGS_117), c.flags_117);
        EXPECT_EQ(s.count(DISPLAY), c.drawn ? 1 : 0);
        // Leader X is 320.5 and the distance 88, so the integer word becomes 320 - 88 = 232 ($E8),
        // while the hopper's own $C000 remains below it.
        if (c.drawn) {
            // Only the integer word is copied, less the distance; the own fraction stays.
            EXPECT_EQ(m.read32(TASK + POS_X), 0x00E8C000u);
            // The sine gets the angle as it was before this pass's step, with 12.0 as the height
            // of the hop. Angles below $80 are the positive half of the sine, so the height never
            // goes under 0.
            EXPECT_EQ(s.sines, (std::vector<Trig>{{0x000C0000, 0x7F}}));
            EXPECT_EQ(m.read32(TASK + HEIGHT), static_cast<uint32_t>(times_sine(0x000C0000, 0x7F)));
            EXPECT_EQ(m.read8(TASK + HOP_ANGLE), 0x01);  // $7F + 2 kept below $80
        } else {
            EXPECT_EQ(m.read32(TASK + POS_X), 0x0000C000u);
        }
    }
}

}  // namespace
