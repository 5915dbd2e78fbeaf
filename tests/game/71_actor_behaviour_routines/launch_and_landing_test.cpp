// actor_launch_reaction_start with actor_set_launch_motion, and the handlers that follow it:
// actor_launch_fall_start, actor_airborne_handler and actor_landing_handler.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "actor_services.h"

namespace {

using namespace actor;

// Follows a thrown actor from the launch through the fall to the end of the landing, running the
// emulated routines by address while ActorServices records the services they call. The launch
// leaves the fall start pending, the fall start installs the airborne handler and runs its first
// pass, and a landing pass installs the landing handler. Each step is tested alone from a fresh
// LaunchRun, so the link between steps is checked through the handler fields of the actor. The
// landed flag decides what the gravity step reports.
constexpr uint32_t LAUNCH = 0x060842, LAUNCH_MOTION = 0x06096E, FALL_START = 0x0608AA;
constexpr uint32_t AIRBORNE = 0x0608B6, LANDING = 0x060928;
constexpr uint32_t REACTION_SOUND = 0x07178C, RANDOM_SOUND = 0x0717FA, SPAWN_HIT_MARK = 0x069046;
constexpr uint32_t CHECK_RELATED_231 = 0x062D8C, SET_AUX_MOTION = 0x060B26, SET_VEL_X = 0x00EFA6;
constexpr uint32_t VOICE = 0x0701E8, COUNT_DOWN_232 = 0x06237E;
constexpr uint32_t TYPE_SOUND = 0x071AEC, STOP_FIGHTER_MOTION = 0x032046, GRAVITY_ROWS = 0x038638;

struct LaunchRun {
    GameMachine m;
    ActorServices s{m,
                    {STOP_AND_CONTINUE, REACTION_SOUND, RANDOM_SOUND, FACE_FIRST_RELATED, SET_AUX_MOTION, SET_VEL_X,
                     SPAWN_HIT_MARK, UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST, SET_TASK_HANDLER, SET_BYTE_141,
                     CHECK_RELATED_231, CHECK_BYTES_137_141, VOICE, COUNT_DOWN_232, GRAVITY_STEP, TYPE_SOUND,
                     SET_OBJECT_ACTION, STOP_FIGHTER_MOTION}};
    bool landed = false;

    LaunchRun() {
        // Z set (0x04) reports a landing and Z clear reports flight. The lambda reads landed at
        // each call, so setting it after construction works.
        s.effects[GRAVITY_STEP] = [this](GameMachine& g) { set_ccr(g, landed ? 0x04 : 0x00); };
        m.a(4) = ACTOR;
        m.write32(ACTOR + PLAYER_1_OBJECT, OTHER);
        m.write16(OTHER + TYPE, 2);
        // Rows are 8 bytes apart, so type 2 starts at offset 16. Its first long is 0x00020003, and
        // the 0xFFFF words behind it would spoil the result if the wrong long were read.
        m.patch_rom(GRAVITY_ROWS + 16, {0x0002, 0x0003, 0xFFFF, 0xFFFF});  // type 2's row
    }
};

TEST(LaunchReaction, ThrowsTheActorWithTheFallPending) {
    // Bit 0 alone chooses the value stored at +68: 0xFE has every other bit set and must give the
    // same 0x00040000 as 0x00.
    for (uint8_t byte_226 : {0x00, 0x01, 0xFE}) {
        SCOPED_TRACE(int(byte_226));
        LaunchRun r;
        r.m.write8(ACTOR + 175, 0xFF);
        r.m.write8(ACTOR + 232, 0x99);
        r.m.write8(ACTOR + 226, byte_226);
        // The low word is close to overflow and the high word is marked: 0xFFF8 + 8 x 2 wraps to
        // 0x0008, and 0x1234 must survive without a carry.
        r.m.d(1) = 0x1234FFF8;
        // Checked inside the first service call, so these four fields must be set before the
        // motion is stopped.
        r.s.effects[STOP_AND_CONTINUE] = [](GameMachine& g) {
            EXPECT_EQ(g.read8(ACTOR + 175), 0);
            EXPECT_EQ(g.read8(ACTOR + 232), 12);
            EXPECT_EQ(g.read32(ACTOR + ATTACK_BITS), 0x00200000u);
            EXPECT_EQ(g.read32(ACTOR + ATTACK_FLAGS), 0x00000020u);
        };
        ASSERT_TRUE(r.m.call(LAUNCH));
        const std::vector<uint32_t> expected = {STOP_AND_CONTINUE, REACTION_SOUND, RANDOM_SOUND, FACE_FIRST_RELATED,
                                                SET_AUX_MOTION, SET_VEL_X, SPAWN_HIT_MARK, UPDATE_FIGHTER_OBJECT,
                                                ADD_TO_HIT_LIST, SET_TASK_HANDLER, SET_BYTE_141, CHECK_RELATED_231,
                                                CHECK_BYTES_137_141};
        EXPECT_EQ(r.s.targets(), expected);
        EXPECT_EQ(r.s.first(SET_VEL_X).d0, 0xFFFE0000u);
        EXPECT_EQ(r.s.first(SET_VEL_X).d1, 0x12340008u);  // D1.W raised by 8 x type, wrapping
        // The order of the arithmetic matters: 0x00020003 >> 2 is 0x8000 and three times that is
        // 0x18000, while multiplying first would give 0x18002.
        EXPECT_EQ(r.m.read32(ACTOR + 72), 0x00018000u);  // 3 x ($00020003 >> 2): the low bits dropped
        EXPECT_EQ(r.m.read32(ACTOR + 68), byte_226 & 1 ? 0x00050000u : 0x00040000u);
        EXPECT_EQ(r.m.read32(ACTOR + HANDLER), REACT_STATE_HANDLER);
        EXPECT_EQ(r.m.read32(ACTOR + PENDING), FALL_START);
    }
}

TEST(LaunchReaction, LaunchMotionEntries) {
    LaunchRun r;
    // The OR gives 0x01 | 0x44 = 0x45, and the value at +68 must stay, because this entry goes
    // straight to the return.
    r.m.d(0) = 0x01;
    r.m.write32(ACTOR + 68, 0x12345678);
    ASSERT_TRUE(r.m.call(0x0609B2));  // ORI.B #$44,D0 and the branch to the RTS
    EXPECT_EQ(r.m.d(0), 0x45u);
    EXPECT_EQ(r.m.read32(ACTOR + 68), 0x12345678u);
    EXPECT_TRUE(r.s.calls().empty());
    // A3 is supplied by hand because this entry lies 4 bytes past the start of the routine. The
    // new row gives 0x00040000 >> 2 = 0x10000, times three 0x30000.
    r.m.a(3) = OTHER;
    r.m.patch_rom(GRAVITY_ROWS + 16, {0x0004, 0x0000});
    ASSERT_TRUE(r.m.call(0x060972));
    EXPECT_EQ(r.m.read32(ACTOR + 72), 0x00030000u);
}

// The fall start does not wait for the next frame: after the voice call, the same call already
// makes the countdown and gravity step of the airborne handler.
TEST(AirborneHandlers, TheFallStartRunsTheFirstAirbornePass) {
    LaunchRun r;
    r.m.write32(ACTOR + HEIGHT, 0x00050000);
    ASSERT_TRUE(r.m.call(FALL_START));
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), AIRBORNE);
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{VOICE, COUNT_DOWN_232, GRAVITY_STEP, UPDATE_FIGHTER_OBJECT,
                                                    ADD_TO_HIT_LIST}));
    EXPECT_EQ(r.m.read32(ACTOR + HEIGHT), 0x00050000u);
    // Byte 175 was left at zero, so the pass marks byte 183.
    EXPECT_EQ(r.m.read8(ACTOR + 183), 1);
}

TEST(AirborneHandlers, TheLandingPassClearsTheMotionAndStartsAction9) {
    LaunchRun r;
    r.landed = true;
    const uint32_t motion[] = {40, 52, 56, 60, 76, 80, 68};
    for (uint32_t field : motion) r.m.write32(ACTOR + field, 0x11111111);
    for (uint32_t field : {140u, 170u, 171u}) r.m.write8(ACTOR + field, 0x22);
    // Any non-zero byte 175 suppresses the mark in byte 183, which is why that byte is expected to
    // stay 0 at the end.
    r.m.write8(ACTOR + 175, 0x80);
    // The motion fields must be clear before the sound is requested. Capturing the local array by
    // reference is fine, since the handler runs within this test.
    r.s.effects[TYPE_SOUND] = [&motion](GameMachine& g) {
        for (uint32_t field : motion) EXPECT_EQ(g.read32(ACTOR + field), 0u) << field;
        EXPECT_EQ(g.read32(ACTOR + ATTACK_BITS), 0u);  // the sound before the attack field
    };
    r.m.write32(ACTOR + HANDLER, AIRBORNE);
    ASSERT_TRUE(r.m.call(AIRBORNE));
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{COUNT_DOWN_232, GRAVITY_STEP, TYPE_SOUND, SET_OBJECT_ACTION,
                                                    UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST}));
    EXPECT_EQ(r.s.first(SET_OBJECT_ACTION).d0 & 0xFFFF, 9u);
    // Unlike the knock-away landing, which leaves these bits at zero, this one sets bit 16.
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 0x00010000u);
    for (uint32_t field : {140u, 170u, 171u}) EXPECT_EQ(r.m.read8(ACTOR + field), 0) << field;
    EXPECT_EQ(r.m.read8(ACTOR + OBJECT_FLAGS) & 0x40, 0x40);
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), LANDING);
    EXPECT_EQ(r.m.read8(ACTOR + 183), 0);  // +175 non-zero
}

// While the landing animation runs, +183 is marked in the passes in which +175 is zero.
TEST(AirborneHandlers, TheLandingHandlerMarksWhile175IsZero) {
    // Byte 174 is given the opposite state of its neighbour, so a test of the wrong byte, or of
    // the word at +174 in the second case, would give a different mark.
    struct MarkCase {
        uint8_t byte_174, byte_175, byte_183;
    };
    for (const MarkCase& c : {MarkCase{0x00, 0x80, 0x55}, MarkCase{0xFF, 0x00, 0x01}}) {
        SCOPED_TRACE(int(c.byte_175));
        LaunchRun r;
        r.m.write8(ACTOR + 174, c.byte_174);
        r.m.write8(ACTOR + 175, c.byte_175);
        // The preset 0x55 tells an untouched byte from one written with 0 or 1.
        r.m.write8(ACTOR + 183, 0x55);
        ASSERT_TRUE(r.m.call(LANDING));
        EXPECT_EQ(r.m.read8(ACTOR + 183), c.byte_183);
    }
}

TEST(AirborneHandlers, TheLandingHandlerWaitsForTheAnimation) {
    LaunchRun r;
    for (uint32_t field : {175u, 170u, 171u, 140u, 236u}) r.m.write8(ACTOR + field, 0x33);
    r.m.write16(ACTOR + 230, 0x4444);
    r.m.write8(ACTOR + 206, 0xFF);
    r.m.write32(ACTOR + HANDLER, LANDING);
    // Byte 126 is still zero, so this pass only updates and lists the object, and the preset
    // fields remain.
    ASSERT_TRUE(r.m.call(LANDING));
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST}));
    EXPECT_EQ(r.m.read8(ACTOR + 175), 0x33);
    // The handler is called directly and not through a frame, so the earlier calls must be dropped
    // by hand before the next comparison.
    r.s.clear();
    r.m.write8(ACTOR + 126, 0x80);
    ASSERT_TRUE(r.m.call(LANDING));
    // Once byte 126 holds 0x80, the pass stops the motion and clears the state without updating or
    // listing the object.
    EXPECT_EQ(r.s.targets(), std::vector<uint32_t>{STOP_FIGHTER_MOTION});
    for (uint32_t field : {175u, 170u, 171u, 140u, 236u}) EXPECT_EQ(r.m.read8(ACTOR + field), 0) << field;
    EXPECT_EQ(r.m.read16(ACTOR + 230), 0);
    // Only bits 6 and 7 go: 0xFF becomes 0x3F.
    EXPECT_EQ(r.m.read8(ACTOR + 206), 0x3F);
}

}  // namespace
