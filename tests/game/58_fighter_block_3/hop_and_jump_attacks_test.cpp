// The hop attack ($048A68) and the jump attack ($048BE8): the opening, the take-off with its
// 16-pixel step and speed by the facing, the air cue, the touchdown and the landings, and the
// stray entries inside their instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "57_fighter_block_2/field_write_log.h"
#include "block_3_fixture.h"

namespace {

using namespace block3;

constexpr uint32_t HOP = 0x048A68, HOP_OPENING = 0x048A9E, HOP_AIR = 0x048B2A, HOP_LANDING_CUE = 0x048BAC,
                   HOP_LANDING = 0x048BC0;
constexpr uint32_t JUMP = 0x048BE8, JUMP_OPENING = 0x048C1E, JUMP_AIR = 0x048CB4;

TEST(Block3HopAndJump, Starts) {
    struct Case {
        uint32_t start, opening, attack_value;
        uint8_t hit_code;
        uint16_t action;
    };
    for (const Case& c : {Case{HOP, HOP_OPENING, 0x00200000, 0x46, 0xB2}, Case{JUMP, JUMP_OPENING, 0x00100000, 0x4A, 0xB6}}) {
        SCOPED_TRACE(c.start);
        Block3 b;
        ASSERT_TRUE(b.m.call(c.start));
        EXPECT_EQ(b.routines(), then_tail({RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_OBJECT_ACTION}));
        EXPECT_EQ(b.attack_values(), (std::vector<uint32_t>{c.attack_value}));
        EXPECT_TRUE(b.new_hit_code(c.hit_code));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{c.action}));
        EXPECT_EQ(b.m.read32(P1 + HANDLER), c.opening);
        EXPECT_TRUE(b.closed());
    }
}

// The step tests the whole facing byte; the hop's speed is turned by set_velocity_x_by_facing
// (bit 7), the jump's by the whole byte again, stored straight into vel_x.
TEST(Block3HopAndJump, TakeOff) {
    for (bool jump : {false, true}) {
        for (uint8_t facing : {0x00, 0x01, 0x80}) {
            SCOPED_TRACE(testing::Message() << jump << " " << int(facing));
            Block3 b;
            b.m.write8(P1 + ANIM_FLAGS, 0x80);
            b.m.write8(P1 + ACTION_FLAGS, 0x01);  // cleared by the action start: no air cue in this pass
            b.m.write8(P1 + FACING, facing);
            b.m.write32(P1 + POS_X, 0xFFF81234);
            b.m.write32(P1 + VEL_X, 0x11111111);
            ASSERT_TRUE(b.pass(jump ? JUMP_OPENING : HOP_OPENING));
            const std::vector<uint32_t> calls =
                jump ? then_tail({SET_OBJECT_ACTION, QUEUE_SOUND_COMMAND, CREATE_TASK, GRAVITY_STEP})
                     : then_tail({SET_OBJECT_ACTION, SET_VEL_X, QUEUE_SOUND_COMMAND, CREATE_TASK, GRAVITY_STEP});
            EXPECT_EQ(b.routines(), calls);
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{static_cast<uint16_t>(jump ? 0xB7 : 0xB3)}));
            EXPECT_EQ(b.m.read32(P1 + POS_X), facing ? 0xFFE81234u : 0x00081234u);  // a 16-bit add
            EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x00400000u);
            EXPECT_EQ(b.m.read32(P1 + GRAVITY), jump ? 0x00004800u : 0x00005000u);
            EXPECT_EQ(b.m.read32(P1 + VSPEED), jump ? 0x0003A800u : 0x00037000u);
            if (jump) {
                EXPECT_EQ(b.m.read32(P1 + VEL_X), facing ? 0xFFFA0000u : 0x00060000u);
            } else {
                EXPECT_EQ(b.d0_at(SET_VEL_X), 0x00050000u);
                EXPECT_EQ(b.m.read32(P1 + VEL_X), 0x11111111u);
            }
            EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A1B}));
            EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{0x03F6D4}));
            EXPECT_TRUE(b.tasks_owned_by_fighter());
            EXPECT_EQ(b.m.read32(P1 + HANDLER), jump ? JUMP_AIR : HOP_AIR);
            EXPECT_TRUE(b.closed());
        }
    }
}

// In the air every cue sounds $1C6C; only a negative step touches down.
TEST(Block3HopAndJump, AirAndTouchdown) {
    for (bool jump : {false, true}) {
        for (int32_t result : {1, 0, -1, INT32_MIN}) {
            for (uint8_t cue : {0x00, 0x01}) {
                SCOPED_TRACE(testing::Message() << jump << " " << result << " " << int(cue));
                Block3 b;
                b.gravity_result = result;
                b.m.write8(P1 + ACTION_FLAGS, cue);
                b.set_motion(0x11111111);
                ASSERT_TRUE(b.pass(jump ? JUMP_AIR : HOP_AIR));
                std::vector<uint32_t> calls;
                if (cue) calls.push_back(QUEUE_SOUND_COMMAND);
                calls.push_back(GRAVITY_STEP);
                EXPECT_EQ(b.sounds(), cue ? std::vector<uint16_t>{0x1C6C} : std::vector<uint16_t>{});
                EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), 0);
                if (result >= 0) {
                    EXPECT_EQ(b.routines(), then_tail(calls));
                    EXPECT_TRUE(b.closed());
                    EXPECT_EQ(b.m.read32(P1 + HANDLER), jump ? JUMP_AIR : HOP_AIR);
                    continue;
                }
                if (jump) {
                    for (uint32_t r : {TYPE_SOUND, SET_ATTACK_POINTER, SET_OBJECT_ACTION, END_AFTER_ANIMATION})
                        calls.push_back(r);
                    EXPECT_EQ(b.routines(), calls);
                } else {  // the landing's cue state runs in the same pass and finds no cue
                    calls.push_back(SET_ATTACK_POINTER);
                    calls.push_back(SET_OBJECT_ACTION);
                    EXPECT_EQ(b.routines(), then_tail(calls));
                    EXPECT_EQ(b.m.read32(P1 + HANDLER), HOP_LANDING_CUE);
                }
                EXPECT_EQ(b.d0_at(SET_ATTACK_POINTER), 0x80000000u);
                EXPECT_TRUE(b.motion_cleared());
                EXPECT_EQ(b.actions(), (std::vector<uint16_t>{static_cast<uint16_t>(jump ? 0xB8 : 0xB4)}));
            }
        }
    }
}

// The jump stores gravity before the vertical speed, and clears the motion at touchdown in its
// stated order.
TEST(Block3HopAndJump, JumpStoresInOrder) {
    {
        Block3 b;
        b.m.write8(P1 + ANIM_FLAGS, 0x80);
        FieldWriteLog log(b.m, P1);
        ASSERT_TRUE(b.pass(JUMP_OPENING));
        EXPECT_EQ(log.order_of({GRAVITY, VSPEED}), (std::vector<uint32_t>{GRAVITY, VSPEED}));
    }
    Block3 b;
    b.gravity_result = -1;
    b.set_motion(0x11111111);
    FieldWriteLog log(b.m, P1);
    ASSERT_TRUE(b.pass(JUMP_AIR));
    const std::vector<uint32_t> cleared{76, 80, 216, 220, VEL_X, VEL_Y, VEL_HEIGHT, HEIGHT, VSPEED, GRAVITY};
    EXPECT_EQ(log.order_of(cleared), cleared);
}

// The hop's landing: its cue plays the type's sound once and moves on; the end of the animation
// ends the move, with or without the cue.
TEST(Block3HopAndJump, HopLanding) {
    struct Case {
        uint32_t state;
        uint8_t action_flags, anim_flags;
        std::vector<uint32_t> calls;
        uint32_t handler;
    };
    const Case cases[] = {
        {HOP_LANDING_CUE, 0x00, 0x00, then_tail({}), HOP_LANDING_CUE},
        {HOP_LANDING_CUE, 0x01, 0x00, then_tail({TYPE_SOUND}), HOP_LANDING},
        {HOP_LANDING_CUE, 0x00, 0x80, {END_MOVE}, HOP_LANDING_CUE},
        {HOP_LANDING_CUE, 0x01, 0x80, {TYPE_SOUND, END_MOVE}, HOP_LANDING},
        {HOP_LANDING, 0x01, 0x00, then_tail({}), HOP_LANDING},
        {HOP_LANDING, 0x00, 0x7F, then_tail({}), HOP_LANDING},
        {HOP_LANDING, 0x00, 0x80, {END_MOVE}, HOP_LANDING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.state << " " << int(c.action_flags) << " " << int(c.anim_flags));
        Block3 b;
        b.m.write8(P1 + ACTION_FLAGS, c.action_flags);
        b.m.write8(P1 + ANIM_FLAGS, c.anim_flags);
        ASSERT_TRUE(b.pass(c.state));
        EXPECT_EQ(b.routines(), c.calls);
        EXPECT_EQ(b.closed(), c.calls.back() == HIT_LIST);  // the tail's mark, not the end's
        EXPECT_EQ(b.m.read32(P1 + HANDLER), c.handler);
        EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), c.state == HOP_LANDING ? c.action_flags : 0);
    }
}

// The stray entries inside the hop's take-off and its calls, and the jump's opening.
TEST(Block3HopAndJump, StrayEntries) {
    Block3 v;  // $048AF6: ORs into D3, D4 and D5, then set_velocity_x_by_facing with D0 as it was
    v.m.d(0) = 0x00012345;
    v.m.d(3) = 0xAAAAAA10;
    v.m.d(4) = 0xBBBB0001;
    v.m.d(5) = 0xCCCCCC80;
    ASSERT_TRUE(v.m.call(0x048AF6));
    EXPECT_EQ(v.routines()[0], SET_VEL_X);
    EXPECT_EQ(v.d0_at(SET_VEL_X), 0x00012345u);
    EXPECT_EQ(v.s.calls_to(SET_VEL_X).at(0).d(4), 0xBBBB203Du);
    EXPECT_EQ(v.s.calls_to(SET_VEL_X).at(0).d(3), 0xAAAAAA10u);
    EXPECT_EQ(v.s.calls_to(SET_VEL_X).at(0).ccr() & 0x0F, 0x08);  // N from D5's low byte

    struct Shift {
        uint32_t d6, d7, after;
    };
    for (const Shift& c : {Shift{0x00000003, 4, 0x00000030}, Shift{0x00000003, 68, 0x00000030},
                           Shift{0x12345678, 0, 0x12345678}, Shift{0x12345678, 32, 0}}) {
        SCOPED_TRACE(c.d7);
        Block3 b;  // $048B06: ASL.L D7,D6, then the take-off from the sound
        b.m.d(6) = c.d6;
        b.m.d(7) = c.d7;
        ASSERT_TRUE(b.m.call(0x048B06));
        EXPECT_EQ(b.s.calls_to(QUEUE_SOUND_COMMAND).at(0).d(6), c.after);
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A1B}));
    }

    Block3 t;  // $048B20: an OR into D0, then the hop state from the handler store
    t.m.d(0) = 0x00000001;
    t.gravity_result = 5;
    ASSERT_TRUE(t.m.call(0x048B20));
    EXPECT_EQ(t.routines(), then_tail({GRAVITY_STEP}));
    EXPECT_EQ(t.m.read32(P1 + HANDLER), HOP_AIR);

    Block3 o;  // $048C06: an OR into the long at A0 + $08EC and into D6, then the action call unflagged
    o.m.a(0) = 0x102000;
    o.m.write32(0x102000 + 0x08EC, 0x00000001);
    o.m.d(0) = 0x00000077;
    o.m.write8(P1 + OBJECT_FLAGS, 0x00);
    ASSERT_TRUE(o.m.call(0x048C06));
    EXPECT_EQ(o.m.read32(0x102000 + 0x08EC), 0x303C00B7u);
    EXPECT_EQ(o.actions(), (std::vector<uint16_t>{0xDEAD}));
    EXPECT_EQ(o.s.calls_to(SET_OBJECT_ACTION).at(0).word(REG_D0), 0x0077);
    EXPECT_EQ(o.m.read32(P1 + HANDLER), JUMP_OPENING);

    Block3 j;  // $048C20: an OR into D7 that leaves Z clear: the take-off whatever +126 holds
    j.m.write8(P1 + ANIM_FLAGS, 0x00);
    ASSERT_TRUE(j.m.call(0x048C20));
    EXPECT_EQ(j.actions(), (std::vector<uint16_t>{0xB7}));
    EXPECT_EQ(j.m.read32(P1 + HANDLER), JUMP_AIR);
}

}  // namespace
