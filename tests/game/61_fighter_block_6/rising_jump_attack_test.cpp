// The rising jump attack: the start pass (action $023C, the launch, action $023D and the first
// airborne frame), the airborne frames with their sounds, the top of the jump (action $023E)
// and the fall, the landing (action $023F) and the choice after it: the slot test, the follow-up
// attack (action $0240) and the end through end_move_keep_height.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "linked_object_fixture.h"

namespace {

using namespace block6;

constexpr uint32_t START = 0x04CE40, LAUNCH_TEST = 0x04CE86, AIRBORNE = 0x04CEE8, FALLING = 0x04CF5E,
                   FALL_FRAME = 0x04CF72, MARKED = 0x04D018, UNMARKED = 0x04D078, FOLLOW_UP = 0x04D0DA,
                   SLOT_TEST = 0x04D04A, DIRECTION_TABLE = 0x031EE8;

TEST(RisingJumpAttack, StartPassLaunchesAtOnce) {
    Block6 b;
    b.set_marks();
    b.s.stand_in(TYPE_SOUND_2, nullptr, 16, true);
    b.gravity_result = 1;
    ASSERT_TRUE(b.pass(START));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_OBJECT_ACTION, TYPE_SOUND_2, SET_VEL_X,
                                                   SET_OBJECT_ACTION, GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x023C, 0x023D}));
    EXPECT_EQ(b.hit_codes(), (std::vector<uint8_t>{0x12, 0x12}));
    EXPECT_TRUE(b.marks_cleared_at_actions());
    const services::ServiceCall first = b.s.calls_to(SET_OBJECT_ACTION).at(0);
    auto long_of = [](const services::ServiceCall& c, uint32_t f) {
        return static_cast<uint32_t>(c.memory16(f)) << 16 | c.memory16(f + 2);
    };
    EXPECT_EQ(long_of(first, ATTACK_EXTENT_L), 0x00040000u);
    EXPECT_EQ(long_of(first, ATTACK_DATA_L), 0u);
    EXPECT_EQ(long_of(first, ATTACK_FLAGS_L), 0x00000001u);
    EXPECT_EQ(long_of(first, ATTACK_BITS), 0x80000000u);
    EXPECT_EQ(long_of(b.s.calls_to(TYPE_SOUND_2).at(0), ATTACK_BITS), 0x00400000u);
    EXPECT_EQ(long_of(b.s.calls_to(TYPE_SOUND_2).at(0), HANDLER), LAUNCH_TEST);  // replaced later in the pass
    EXPECT_EQ(b.m.read32(P1 + GRAVITY), 0x00004800u);
    EXPECT_EQ(b.m.read32(P1 + VSPEED), 0x00048000u);
    EXPECT_EQ(b.d0s(SET_VEL_X), (std::vector<uint32_t>{0x00040000}));
    EXPECT_EQ(b.handler(), AIRBORNE);
}

TEST(RisingJumpAttack, LaunchTestWithTheAnimationEndedIsAPlainFrame) {
    Block6 b;
    b.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(b.pass(LAUNCH_TEST));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.handler(), LAUNCH_TEST);
}

// An airborne frame: sounds in the order of the bits while +68 stays above zero; at +68 zero or
// below the top of the jump, which starts $023E and runs the fall's first frame.
TEST(RisingJumpAttack, AirborneFrames) {
    struct Case {
        const char* name;
        uint32_t vspeed;
        uint8_t action_flags;
        std::vector<uint16_t> sounds;
        uint32_t next;
    };
    const Case cases[] = {
        {"no bits", 0x00000001, 0x00, {}, AIRBORNE},
        {"bit 1", 0x00010000, 0x02, {0x1CBB}, AIRBORNE},
        {"bit 0", 0x00010000, 0x01, {0x1A27}, AIRBORNE},
        {"both bits", 0x7FFFFFFF, 0x03, {0x1CBB, 0x1A27}, AIRBORNE},
        {"top at exactly 0", 0x00000000, 0x03, {}, FALLING},
        {"top below 0", 0xFFFF0000, 0x00, {}, FALLING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Block6 b;
        b.m.write32(P1 + VSPEED, c.vspeed);
        b.m.write8(P1 + ACTION_FLAGS, c.action_flags);
        b.m.write8(P1 + 182, 0x77);
        b.m.write8(P1 + HIT_CODE, 0x12);
        b.set_marks();
        b.gravity_result = 1;
        ASSERT_TRUE(b.pass(AIRBORNE));
        EXPECT_EQ(b.sounds(), c.sounds);
        EXPECT_EQ(b.handler(), c.next);
        if (c.next == AIRBORNE) {
            EXPECT_EQ(b.without_sounds(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
            EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), 0);
        } else {
            // the action change clears +110, so the fall's first frame asks for no sound
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, SET_OBJECT_ACTION, GRAVITY_STEP,
                                                           UPDATE_FIGHTER, HIT_LIST}));
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x023E}));
            EXPECT_EQ(b.hit_codes(), (std::vector<uint8_t>{0x14}));
            EXPECT_EQ(b.at_actions(182), (std::vector<uint8_t>{0x00}));
            EXPECT_TRUE(b.marks_cleared_at_actions());
        }
    }
}

// $04CF00 runs MOVE.B (-71,PC,D4.L),(A6) and ORI.B #$02,D7, then the frame from the BCLR #0.
TEST(RisingJumpAttack, EntryInsideTheSoundCode) {
    Block6 b;
    b.m.d(4) = 0x00000004;  // the byte at $04CEBF
    b.m.a(6) = 0x100700;
    b.m.d(7) = 0xABCDEF10;
    b.m.write8(P1 + ACTION_FLAGS, 0x03);
    b.m.a(4) = P1;
    ASSERT_TRUE(b.m.call(0x04CF00));
    EXPECT_EQ(b.m.read8(0x100700), b.m.read8(0x04CEBF));
    EXPECT_EQ(b.m.d(7), 0xABCDEF12u);
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A27}));
    EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), 0x02);  // bit 1 untouched on this way in
}

// The fall: bit 5 of +126 is cleared each frame of $04CF5E and marks the fall once it is seen;
// in the air the sounds $1CBD and $1EEF; a D0 of zero or below is the landing.
TEST(FallingPhase, FallFrames) {
    struct Case {
        const char* name;
        uint32_t entry;
        uint8_t anim, action_flags;
        int32_t gravity;
        std::vector<uint16_t> sounds;
        uint8_t mark;
        uint32_t next;
    };
    const Case cases[] = {
        {"bit 5 clear", FALLING, 0x00, 0x00, 1, {}, 0x00, FALLING},
        {"bit 5 set", FALLING, 0x20, 0x00, 1, {}, 0xFF, FALL_FRAME},
        {"sounds in bit order", FALL_FRAME, 0x20, 0x03, 1, {0x1CBD, 0x1EEF}, 0x00, FALL_FRAME},
        {"bit 0 only", FALL_FRAME, 0x00, 0x01, 1, {0x1EEF}, 0x00, FALL_FRAME},
        {"landing at 0", FALLING, 0x00, 0x03, 0, {}, 0x00, UNMARKED},
        {"landing of a marked fall", FALLING, 0x20, 0x00, -1, {}, 0xFF, MARKED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Block6 b;
        b.m.write8(P1 + ANIM_FLAGS, c.anim);
        b.m.write8(P1 + ACTION_FLAGS, c.action_flags);
        b.gravity_result = c.gravity;
        b.set_motion(0x12345678);
        b.s.stand_in(SET_DIRECTION);
        b.m.patch_rom(DIRECTION_TABLE, std::vector<uint16_t>(8, 0x0000));  // no follow-up
        ASSERT_TRUE(b.pass(c.entry));
        EXPECT_EQ(b.sounds(), c.sounds);
        EXPECT_EQ(b.m.read8(P1 + 182), c.mark);
        EXPECT_EQ(b.handler(), c.next);
        if (c.entry == FALLING && c.gravity > 0) {
            EXPECT_EQ(b.m.read8(P1 + ANIM_FLAGS) & 0x20, 0);
        }
        if (c.gravity <= 0) {
            const std::vector<uint32_t> head = {GRAVITY_STEP, TYPE_SOUND, CLEAR_ATTACK_STATE, SET_OBJECT_ACTION};
            const std::vector<uint32_t> got = b.routines();
            EXPECT_EQ(std::vector<uint32_t>(got.begin(), got.begin() + 4), head);
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x023F}));
            EXPECT_EQ(b.motion_at(SET_OBJECT_ACTION), cleared_motion());
            EXPECT_EQ(b.long_at(CLEAR_ATTACK_STATE, ATTACK_BITS), 0x00400000u);
            EXPECT_EQ(b.s.calls_to(SET_OBJECT_ACTION).at(0).memory8(ACTION_FLAGS), c.action_flags);
        }
    }
}

// The slot test: the high nibble of byte 2 of the slot entry picks a byte of the table at
// $031EE8; 4 sets the direction bytes, and a new direction of 5 answers Z set.
TEST(LandingFollowUp, SlotTest) {
    struct Case {
        const char* name;
        uint8_t entry_byte_2;
        uint8_t table_byte;
        uint8_t direction;
        bool sets_direction, z;
    };
    const Case cases[] = {
        {"table byte 4, direction 5", 0x4F, 4, 5, true, true},
        {"table byte 4, direction 6", 0x40, 4, 6, true, false},
        {"table byte 3", 0x4A, 3, 5, false, false},
        {"nibble 0", 0x00, 4, 5, true, true},
        {"nibble 15", 0xF7, 4, 5, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Block6 b;
        std::vector<uint16_t> table(8, 0x0909);
        const unsigned nibble = c.entry_byte_2 >> 4;
        table[nibble / 2] = nibble % 2 ? static_cast<uint16_t>(0x0900 | c.table_byte)
                                       : static_cast<uint16_t>(c.table_byte << 8 | 0x09);
        b.m.patch_rom(DIRECTION_TABLE, table);
        b.m.write8(P1 + SLOT_INDEX, 3);
        b.m.write8(SLOT_TABLE + 12, 0x2B);
        b.m.write8(SLOT_TABLE + 14, c.entry_byte_2);
        b.s.stand_in(SET_DIRECTION, [&c](services::ServiceContext& g) { g.d(0) = c.direction; });
        b.m.a(4) = P1;
        ASSERT_TRUE(b.m.call(SLOT_TEST));
        EXPECT_EQ(b.s.count(SET_DIRECTION), c.sets_direction ? 1 : 0);
        if (c.sets_direction) {
            EXPECT_EQ(b.s.calls_to(SET_DIRECTION).at(0).d(7), 0x2Bu);
        }
        EXPECT_EQ(b.m.flag(FLAG_Z), c.z ? 1 : 0);
        EXPECT_EQ(b.m.d(6) & 0xFF, c.table_byte);
    }
}

// The handlers after the landing: the end of the animation ends the move; a marked fall runs
// the slot test each frame and starts the follow-up attack on its Z answer.
TEST(LandingFollowUp, AfterTheLandingFrames) {
    struct Case {
        const char* name;
        uint32_t entry;
        uint8_t anim;
        uint8_t table_byte;
        std::vector<uint32_t> routines;
        uint32_t next;
    };
    const Case cases[] = {
        {"unmarked, animation on", UNMARKED, 0x00, 4, {UPDATE_FIGHTER, HIT_LIST}, UNMARKED},
        {"unmarked, animation ended", UNMARKED, 0x80, 4, {END_KEEP_HEIGHT}, UNMARKED},
        {"marked, animation ended", MARKED, 0x80, 4, {END_KEEP_HEIGHT}, MARKED},
        {"marked, no follow-up", MARKED, 0x00, 3, {GET_SLOT_ENTRY, UPDATE_FIGHTER, HIT_LIST}, MARKED},
        {"marked, follow-up", MARKED, 0x00, 4,
         {GET_SLOT_ENTRY, SET_DIRECTION, SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}, FOLLOW_UP},
        {"follow-up, animation on", FOLLOW_UP, 0x7F, 4, {UPDATE_FIGHTER, HIT_LIST}, FOLLOW_UP},
        {"follow-up, animation ended", FOLLOW_UP, 0x80, 4, {END_KEEP_HEIGHT}, FOLLOW_UP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Block6 b;
        b.set_marks();
        b.m.write32(P1 + ATTACK_DATA_L, 0x12345678);  // cleared by the follow-up attack
        b.m.patch_rom(DIRECTION_TABLE, std::vector<uint16_t>(8, static_cast<uint16_t>(c.table_byte * 0x0101)));
        b.s.stand_in(SET_DIRECTION, [](services::ServiceContext& g) { g.d(0) = 5; });
        b.m.write8(P1 + ANIM_FLAGS, c.anim);
        ASSERT_TRUE(b.pass(c.entry));
        EXPECT_EQ(b.routines(), c.routines);
        EXPECT_EQ(b.handler(), c.next);
        if (c.next == FOLLOW_UP && c.entry == MARKED) {
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0240}));
            EXPECT_EQ(b.hit_codes(), (std::vector<uint8_t>{0x02}));
            EXPECT_TRUE(b.marks_cleared_at_actions());
            EXPECT_EQ(b.long_at(SET_OBJECT_ACTION, ATTACK_EXTENT_L), 0x40000000u);
            EXPECT_EQ(b.long_at(SET_OBJECT_ACTION, ATTACK_DATA_L), 0u);
            EXPECT_EQ(b.long_at(SET_OBJECT_ACTION, ATTACK_FLAGS_L), 0x00000001u);
            EXPECT_EQ(b.long_at(SET_OBJECT_ACTION, ATTACK_BITS), 0x80000000u);
        }
    }
}

// A budget spent at the backward branch to $04D044 leaves with that PC; the block entered
// there makes the jump.
TEST(LandingFollowUp, EndOfTheMoveIsALoopHead) {
    for (uint32_t entry : {UNMARKED, FOLLOW_UP}) {
        SCOPED_TRACE(entry);
        Block6 b;
        b.m.write8(P1 + ANIM_FLAGS, 0x80);
        b.m.a(4) = P1;
        b.m.run_block(entry, 0);
        EXPECT_EQ(b.m.pc(), 0x04D044u);
        const Counters before = counters();
        b.m.run_block(0x04D044);
        expect_added(before, 12, 1);
        EXPECT_EQ(b.m.pc(), END_KEEP_HEIGHT);
    }
}

// The entries inside instructions: $04D000 ORs $7F into D6 before the landing's action call;
// $04D0EE copies the byte below A0 one lower (MOVE.B -(A0),-(A0)) before the end check.
TEST(LandingFollowUp, EntriesInsideInstructions) {
    {
        Block6 b;
        b.m.d(6) = 0x12345680;
        b.m.d(0) = 0x0000023F;
        b.m.a(4) = P1;
        ASSERT_TRUE(b.m.call(0x04D000));
        EXPECT_EQ(b.s.routines().at(0), SET_OBJECT_ACTION);
        EXPECT_EQ(b.s.calls_to(SET_OBJECT_ACTION).at(0).d(6), 0x123456FFu);
        EXPECT_EQ(b.s.calls_to(SET_OBJECT_ACTION).at(0).flags[FLAG_N], 1);
    }
    {
        Block6 b;
        b.m.a(0) = 0x100702;
        b.m.write8(0x100701, 0xA5);
        b.m.write8(0x100700, 0x00);
        b.m.a(4) = P1;
        ASSERT_TRUE(b.m.call(0x04D0EE));
        EXPECT_EQ(b.m.a(0), 0x100700u);
        EXPECT_EQ(b.m.read8(0x100700), 0xA5);
        EXPECT_EQ(b.m.read8(P1 + BYTE_183), 1);
    }
}

}  // namespace
