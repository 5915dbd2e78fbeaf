// The attached object of the second hold move (the attach with its effect task, the slide that
// the owner's +140 or the end of the animation ends) and that effect task: its first handler,
// its set-up and its frames until it creates six children and removes itself.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "handed_over_moves_fixture.h"

namespace {

using namespace handed_over;

constexpr uint32_t ATTACH = 0x04F652, SLIDE = 0x04F6AA, EFFECT_FIRST = 0x04F700, EFFECT_SET_UP = 0x04F70C,
                   EFFECT_FRAME = 0x04F756, EFFECT_RECORD = 0x04F826, BURST_CHILD = 0x03FEB2;

TEST(SecondHoldObject, AttachCreatesTheEffectAndSlidesAtOnce) {
    HandedOver b;
    b.m.write8(P1 + BYTE_112, 0x03);
    b.m.d(7) = 0xABCD1234;  // the CLR.W before the ORI.W clears the low word only
    ASSERT_TRUE(b.object_pass(ATTACH));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{ATTACH_TO_OWNER, CREATE_TASK, SET_OBJECT_ACTION, SET_EXTRA_VEL,
                                                   SET_EXTRA_ACCEL, MOTION_STEP, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.m.read16(LINKED + OFFSET_ROW), 0x001A);
    const services::ServiceCall task = b.s.calls_to(CREATE_TASK).at(0);
    EXPECT_EQ(task.a(6), EFFECT_FIRST);
    EXPECT_EQ(task.d(7), 0xABCD6000u);
    EXPECT_EQ(task.d(6), LINKED);
    EXPECT_EQ(task.ccr() & 0x0F, 0x00);  // N and Z from A4, V and C clear
    EXPECT_EQ(b.m.read8(LINKED + BYTE_112), 1);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x013C}));
    EXPECT_EQ(b.s.registers(SET_EXTRA_VEL, REG_D0), (std::vector<uint32_t>{0x00020000}));
    EXPECT_EQ(b.s.registers(SET_EXTRA_ACCEL, REG_D0), (std::vector<uint32_t>{0x00001000}));
    EXPECT_EQ(b.object_handler(), SLIDE);
    EXPECT_EQ(b.m.read8(LINKED + BYTE_183), 1);
}

// A slide frame: the owner's +140 first (before the sound bit), then the sound, then the end.
TEST(SecondHoldObject, SlideFrames) {
    struct Case {
        const char* name;
        uint8_t owner_140, anim, action_flags;
        std::vector<uint32_t> routines;
        uint8_t action_flags_after, byte_175 = 0;
    };
    const std::vector<uint32_t> slide = {MOTION_STEP, UPDATE_FIGHTER, HIT_LIST};
    const Case cases[] = {
        {"slides", 0, 0x7F, 0x02, slide, 0x02},
        {"slides with the sound", 0, 0x00, 0x03, with({QUEUE_SOUND_COMMAND}, slide), 0x02},
        {"slides with +175 set", 0, 0x00, 0x00, slide, 0x00, 0x01},
        {"the owner lets go", 0x01, 0x00, 0x01, {DETACH}, 0x01},
        {"ends", 0, 0x80, 0x00, {DETACH}, 0x00},
        {"ends with the sound", 0, 0x80, 0x01, {QUEUE_SOUND_COMMAND, DETACH}, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandedOver b;
        b.m.write8(P1 + BYTE_140, c.owner_140);
        b.m.write8(LINKED + ANIM_FLAGS, c.anim);
        b.m.write8(LINKED + ACTION_FLAGS, c.action_flags);
        b.m.write8(LINKED + BYTE_175, c.byte_175);
        ASSERT_TRUE(b.object_pass(SLIDE));
        EXPECT_EQ(b.routines(), c.routines);
        EXPECT_EQ(b.m.read8(LINKED + ACTION_FLAGS), c.action_flags_after);
        if (b.s.count(QUEUE_SOUND_COMMAND) != 0) {
            EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A27}));
        }
        EXPECT_EQ(b.m.read8(LINKED + BYTE_183), c.routines.back() == HIT_LIST && c.byte_175 == 0 ? 1 : 0x55);
        EXPECT_EQ(b.object_handler(), SLIDE);
    }
}

// The effect's first handler points A0 at its record and keeps the flags for the call.
TEST(SixChildEffect, FirstHandlerLoadsItsRecord) {
    HandedOver b;
    b.m.a(4) = THIRD;
    b.m.flag(FLAG_N) = 1;
    b.m.flag(FLAG_C) = 1;
    const Counters before = counters();
    b.m.run_block(EFFECT_FIRST);
    expect_added(before, 32, 3);
    EXPECT_EQ(b.m.pc(), INIT_FROM_RECORD);
    EXPECT_EQ(b.m.a(0), EFFECT_RECORD);
    EXPECT_EQ(b.m.read32(b.m.a(7)), EFFECT_SET_UP);
    EXPECT_EQ(ccr(), 0x09);
}

// The effect: owned by the +152 object, whose owner (the fighter) decides how long it plays.
struct Effect : HandedOver {
    Effect() {
        m.write16(THIRD + PARENT, static_cast<uint16_t>(LINKED & 0xFFFF));
        m.write8(P1 + BYTE_160, 1);
        // The first owner's bytes say the opposite of the second owner's.
        m.write8(LINKED + BYTE_140, 1);
        m.write8(LINKED + BYTE_160, 0);
    }
};

TEST(SixChildEffect, SetUpStartsAction24EAndPlaysAtOnce) {
    for (uint32_t entry : {EFFECT_SET_UP, 0x04F708u}) {
        SCOPED_TRACE(entry);
        Effect b;
        b.set_motion_of(THIRD, 0x11111111);
        b.m.d(1) = 0x12345601;
        ASSERT_TRUE(b.pass_of(THIRD, entry));
        EXPECT_TRUE(b.motion_cleared_of(THIRD));
        EXPECT_EQ(b.m.read8(THIRD + BYTE_112), 0xAF);
        EXPECT_EQ(b.m.read8(THIRD + BYTE_117), 0x84);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x024E}));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, COPY_PARENT_POSITION, UPDATE_OBJECT,
                                                       ADD_TO_DISPLAY_LIST}));
        EXPECT_EQ(b.handler_of(THIRD), EFFECT_FRAME);
        EXPECT_EQ(b.m.d(1), entry == EFFECT_SET_UP ? 0x12345601u : 0x123456C1u);
    }
}

// A frame: the second owner's +140 clear, its +160 set and the animation running keep it
// playing on its owner's position; otherwise six children, the sound on bit 0 of +110 and
// remove_task as the handler, drawn where it stood.
TEST(SixChildEffect, Frames) {
    struct Case {
        const char* name;
        uint8_t owner_140, owner_160, anim, action_flags;
        bool burst, sound;
    };
    const Case cases[] = {
        {"plays", 0, 1, 0x7F, 1, false, false},          {"plays while +160 is $80", 0, 0x80, 0, 0, false, false},
        {"the owner's +140", 0x80, 1, 0, 1, true, true},  {"the owner's +160 cleared", 0, 0, 0, 0, true, false},
        {"the animation ends", 0, 1, 0x80, 3, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Effect b;
        b.m.write8(P1 + BYTE_140, c.owner_140);
        b.m.write8(P1 + BYTE_160, c.owner_160);
        b.m.write8(THIRD + ANIM_FLAGS, c.anim);
        b.m.write8(THIRD + ACTION_FLAGS, c.action_flags);
        ASSERT_TRUE(b.pass_of(THIRD, EFFECT_FRAME));
        if (!c.burst) {
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{COPY_PARENT_POSITION, UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
            EXPECT_EQ(b.handler_of(THIRD), EFFECT_FRAME);
            EXPECT_EQ(b.m.read8(THIRD + ACTION_FLAGS), c.action_flags);
            continue;
        }
        std::vector<uint32_t> expected(6, CREATE_TASK);
        if (c.sound) expected.push_back(QUEUE_SOUND_COMMAND);
        expected.insert(expected.end(), {UPDATE_OBJECT, ADD_TO_DISPLAY_LIST});
        EXPECT_EQ(b.routines(), expected);
        EXPECT_EQ(b.task_handlers(), std::vector<uint32_t>(6, BURST_CHILD));
        EXPECT_TRUE(fighter::tasks_owned_by(b.s, THIRD));
        EXPECT_EQ(b.sounds(), c.sound ? std::vector<uint16_t>{0x1A2F} : std::vector<uint16_t>{});
        EXPECT_EQ(b.m.read8(THIRD + ACTION_FLAGS), c.action_flags & 0xFE);
        EXPECT_EQ(b.handler_of(THIRD), 0x00001326u);
    }
}

}  // namespace
