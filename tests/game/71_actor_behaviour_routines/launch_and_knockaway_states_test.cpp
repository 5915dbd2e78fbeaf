// The launch states with actor_launch_airborne_handler, and the knock-away states with their
// airborne and recover handlers.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "actor_services.h"

namespace {

using namespace actor;

// Drives routines of the emulated program by their addresses in a GameMachine, with the services
// they call recorded by ActorServices instead of carried out. StateRun prepares the actor, its
// related object and the shared landed flag. A test either calls a start routine directly or
// stores a handler in the actor and runs frames, then compares the ordered list of service calls,
// the registers passed and the actor's fields. Lambdas in effects run at the moment of a service
// call, which lets a test check what was already written by then.
constexpr uint32_t LAUNCH_A = 0x060D0E, LAUNCH_B = 0x060D86, LAUNCH_AIRBORNE = 0x060E20;
constexpr uint32_t KNOCK_A = 0x060EA4, KNOCK_B = 0x060FCE, KNOCK_AIRBORNE = 0x060F30, KNOCK_RECOVER = 0x060F82;
constexpr uint32_t MOVE_PLAYER_EVENT = 0x037D84, JUMP_MOTION = 0x060E6A;
constexpr uint32_t SELECT_NEXT_STATE = 0x05FF2E, COUNT_DOWN_232 = 0x06237E, PUT_ON_GROUND = 0x06420A;
constexpr uint32_t TYPE_SOUND = 0x071AEC, STOP_FIGHTER_MOTION = 0x032046, AIRBORNE_STATE = 0x0610A8;
constexpr uint32_t KNOCK_A_ACTIONS = 0x060E9E;

// The machine and the recorder live together because the recorder works on the machine: m is
// declared first so that it exists when s is built. The gravity lambda captures this, so an object
// must stay where it was constructed.
struct StateRun {
    GameMachine m;
    ActorServices s{m,
                    {STOP_AND_CONTINUE, STOP_MOTION, SET_OBJECT_ACTION, CALL_LINKED, MOVE_PLAYER_EVENT, FACE_RELATED,
                     FACE_FIRST_RELATED, JUMP_MOTION, TARGET_PLAYER_ENTRY, SPAWN_HIT_SPARK, UPDATE_FIGHTER_OBJECT,
                     ADD_TO_HIT_LIST, SET_TASK_HANDLER, SET_BYTE_141, CHECK_BYTES_137_141, GRAVITY_STEP,
                     SELECT_NEXT_STATE, COUNT_DOWN_232, PUT_ON_GROUND, TYPE_SOUND, STOP_FIGHTER_MOTION,
                     SET_MOTION_FROM_TABLES, SET_UNIT_SPEED, UPDATE_AND_ADD_TO_HIT_LIST}};
    bool landed = false;

    StateRun() {
        // The handlers read the outcome of the gravity step from the condition codes: 0x04 is the
        // Z flag, which means landed, and 0x00 means still in the air. The flag is read at call
        // time, so a test can change landed between frames.
        s.effects[GRAVITY_STEP] = [this](GameMachine& g) { set_ccr(g, landed ? 0x04 : 0x00); };
        // Only three action words are placed. They end at 0x060E9E + 6 = 0x060EA4, which is
        // KNOCK_A itself, so a fourth index reads code.
        m.patch_rom(KNOCK_A_ACTIONS, {0x0B00, 0x0B02, 0x0B04});
        m.a(4) = ACTOR;
        m.write32(ACTOR + PLAYER_1_OBJECT, OTHER);
        // All bits start set so that clearing some of them shows: 0xFFFFFF1F later means that bits
        // 5, 6 and 7 were dropped and the rest kept.
        m.write32(ACTOR + ATTACK_FLAGS, 0xFFFFFFFF);
        for (uint32_t field : {170u, 171u, 172u}) m.write8(ACTOR + field, 0x44);
    }

    // Runs the handler stored in the actor once. The recorded calls cover this frame alone, so
    // targets() after a second frame does not repeat the first.
    void frame() { s.frame(); }
};

TEST(LaunchStates, BothLaunchWithTheAirborneHandlerPending) {
    for (uint32_t entry : {LAUNCH_A, LAUNCH_B}) {
        SCOPED_TRACE(entry);
        StateRun r;
        const uint32_t reset = entry == LAUNCH_A ? STOP_AND_CONTINUE : STOP_MOTION;
        // This runs inside the reset call, so it pins the order: byte 175, the attack flags and
        // bytes 170 to 172 must be written before the motion is stopped.
        r.s.effects[reset] = [](GameMachine& g) {
            EXPECT_EQ(g.read8(ACTOR + 175), 0xFF);
            EXPECT_EQ(g.read32(ACTOR + ATTACK_FLAGS), 0xFFFFFF1Fu);
            // The OR of the three bytes is zero only if each one, filled with 0x44 by the
            // constructor, was cleared.
            EXPECT_EQ(g.read8(ACTOR + 170) | g.read8(ACTOR + 171) | g.read8(ACTOR + 172), 0);
        };
        ASSERT_TRUE(r.m.call(entry));
        std::vector<uint32_t> expected = {reset};
        if (entry == LAUNCH_B) expected.push_back(SET_OBJECT_ACTION);
        expected.insert(expected.end(), {CALL_LINKED, MOVE_PLAYER_EVENT, FACE_RELATED, JUMP_MOTION,
                                         TARGET_PLAYER_ENTRY, SPAWN_HIT_SPARK, UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST,
                                         SET_TASK_HANDLER, SET_BYTE_141, CHECK_BYTES_137_141});
        EXPECT_EQ(r.s.targets(), expected);
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), entry == LAUNCH_A ? 0x80000000u : 0x00200000u);
        // The flags were still 0xFFFFFF1F at the reset call, so an exact match here means the
        // whole long was replaced afterwards. Entry B differs from A by bit 14.
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), entry == LAUNCH_A ? 0x00002000u : 0x00006000u);
        EXPECT_EQ(r.m.read32(ACTOR + HANDLER), REACT_STATE_HANDLER);
        // The airborne handler is only left pending here; no gravity step appears among the calls
        // of the launch itself.
        EXPECT_EQ(r.m.read32(ACTOR + PENDING), LAUNCH_AIRBORNE);
    }
}

TEST(LaunchStates, StateBsActionFollowsByte227) {
    // Only the value 1 selects 0x0258. The value 0x81 shares its low bit and still gives 0x0257,
    // so the whole byte is compared.
    for (uint8_t byte_227 : {0, 1, 2, 0x81}) {
        SCOPED_TRACE(int(byte_227));
        StateRun r;
        r.m.write8(ACTOR + 227, byte_227);
        ASSERT_TRUE(r.m.call(LAUNCH_B));
        EXPECT_EQ(r.s.first(SET_OBJECT_ACTION).d0 & 0xFFFF, byte_227 == 1 ? 0x0258u : 0x0257u);
        EXPECT_EQ(r.m.read8(ACTOR + OBJECT_FLAGS) & 0x40, 0x40);
    }
    StateRun r;  // $060E14: ORI.B #$7F,D6 and the action in D0 as found
    r.m.d(0) = 0x0123;
    r.m.d(6) = 0x80;
    ASSERT_TRUE(r.m.call(0x060E14));
    EXPECT_EQ(r.m.d(6), 0xFFu);
    EXPECT_EQ(r.s.first(SET_OBJECT_ACTION).d0 & 0xFFFF, 0x0123u);
}

// Two frames from the same handler: the first stays in the air and leaves the height alone, the
// second lands and clears the motion.
TEST(LaunchStates, TheAirborneHandlerLandsIntoTheNextState) {
    StateRun r;
    r.m.write32(ACTOR + HANDLER, LAUNCH_AIRBORNE);
    r.m.write32(ACTOR + HEIGHT, 0x00020000);
    r.frame();
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST}));
    EXPECT_EQ(r.m.read32(ACTOR + HEIGHT), 0x00020000u);
    r.landed = true;
    const uint32_t motion[] = {52, 56, 60, 76, 80, 68, 40};
    for (uint32_t field : motion) r.m.write32(ACTOR + field, 0x11111111);
    r.m.write8(ACTOR + 140, 0x22);
    r.m.write8(ACTOR + 236, 0x22);
    // Byte 175 must already be 0xFF when the next state is chosen, and it still is at the end of
    // the frame.
    r.s.effects[SELECT_NEXT_STATE] = [](GameMachine& g) { EXPECT_EQ(g.read8(ACTOR + 175), 0xFF); };
    r.frame();
    // Choosing the next state does not cut the frame short: the object is still updated and added
    // to the hit list afterwards.
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{GRAVITY_STEP, SELECT_NEXT_STATE, UPDATE_FIGHTER_OBJECT,
                                                    ADD_TO_HIT_LIST}));
    for (uint32_t field : motion) EXPECT_EQ(r.m.read32(ACTOR + field), 0u) << field;
    EXPECT_EQ(r.m.read8(ACTOR + 140), 0);
    EXPECT_EQ(r.m.read8(ACTOR + 236), 0);
    EXPECT_EQ(r.m.read8(ACTOR + 175), 0xFF);
}

TEST(KnockawayStates, MemberAGoesOnWithItsOwnAirborneHandler) {
    const uint16_t actions[] = {0x0B00, 0x0B02, 0x0B04, 0x266C};  // offset 6 reads member a's first word
    for (uint8_t index = 0; index < 4; ++index) {
        SCOPED_TRACE(int(index));
        StateRun r;
        // Only bits 1 and 2 may act as the table offset; 0xF9 sets the others as noise. For index
        // 2 the byte is 0xFD, and 0xFD & 6 = 4 reads the third word, 0x0B04.
        r.m.write8(ACTOR + 226, static_cast<uint8_t>(0xF9 | index << 1));
        r.m.write8(ACTOR + 175, 0x99);
        r.m.write8(ACTOR + 232, 0x99);
        ASSERT_TRUE(r.m.call(KNOCK_A));
        EXPECT_EQ(r.s.first(SET_OBJECT_ACTION).d0 & 0xFFFF, actions[index]);
        EXPECT_EQ(r.m.read8(ACTOR + OBJECT_FLAGS) & 0x40, 0x40);
        EXPECT_EQ(r.m.a(3), OTHER);  // the related fighter, loaded at the start
        EXPECT_EQ(r.s.first(SET_MOTION_FROM_TABLES).d1, 0u);
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 0x00200000u);
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), 0x00004000u);
        // The count is overwritten, not added to: 0x99 was there before. The airborne handler
        // later calls the countdown service for it on each pass tested here.
        EXPECT_EQ(r.m.read8(ACTOR + 232), 12);
        EXPECT_EQ(r.m.read8(ACTOR + 183), 1);  // +175 was cleared
        EXPECT_EQ(r.m.read32(ACTOR + PENDING), KNOCK_AIRBORNE);
        // The action is set before the motion is loaded from the tables, and SET_TASK_HANDLER
        // comes only after the object has been updated and listed.
        const std::vector<uint32_t> expected = {STOP_MOTION, FACE_FIRST_RELATED, SET_OBJECT_ACTION, CALL_LINKED,
                                                SET_MOTION_FROM_TABLES, SET_UNIT_SPEED, TARGET_PLAYER_ENTRY,
                                                SPAWN_HIT_SPARK, UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST,
                                                SET_TASK_HANDLER, SET_BYTE_141, CHECK_BYTES_137_141};
        EXPECT_EQ(r.s.targets(), expected);
    }
}

TEST(KnockawayStates, MemberBEndsInTheAirTailOfTheReactionStart) {
    // The three-word table starts at 0x060FC8, so offset 6 reaches 0x060FCE, the first word of
    // KNOCK_B, as with member a.
    const uint16_t actions[] = {0x0150, 0x0152, 0x0154, 0x266C};
    for (uint8_t index = 0; index < 4; ++index) {
        SCOPED_TRACE(int(index));
        StateRun r;
        r.m.write8(ACTOR + 226, static_cast<uint8_t>(index << 1));
        ASSERT_TRUE(r.m.call(KNOCK_B));
        EXPECT_EQ(r.s.first(SET_OBJECT_ACTION).d0 & 0xFFFF, actions[index]);
        EXPECT_EQ(r.m.read8(ACTOR + OBJECT_FLAGS) & 0x40, 0x40);
        EXPECT_EQ(r.m.a(3), OTHER);
        EXPECT_EQ(r.m.read8(ACTOR + 170) | r.m.read8(ACTOR + 171) | r.m.read8(ACTOR + 172), 0);
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 0x00200000u);
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), 0x00006000u);
        EXPECT_EQ(r.m.read32(ACTOR + PENDING), AIRBORNE_STATE);
        // The return address identifies the call site, so the call must come from the shared tail
        // and not from another place using the same service.
        EXPECT_EQ(r.s.first(UPDATE_AND_ADD_TO_HIT_LIST).return_address, 0x06108Cu);
    }
    StateRun r;  // $060FC8: the table words as BCHG D0 of the bytes at A0, A2 and A4
    // BCHG flips the bit numbered by D0, so 3 turns a zero byte into 0x08. A4 cannot be redirected
    // like A0 and A2, because the routine that follows needs it as the actor.
    r.m.d(0) = 3;
    r.m.a(0) = 0x100300;
    r.m.a(2) = 0x100310;
    r.m.write8(ACTOR, 0x00);
    ASSERT_TRUE(r.m.call(0x060FC8));
    EXPECT_EQ(r.m.read8(0x100300), 0x08);
    EXPECT_EQ(r.m.read8(0x100310), 0x08);
}

// Three frames in a row: one in the air, one that lands and stores the recovery handler, and one
// in which the recovery ends.
TEST(KnockawayStates, TheAirborneHandlerLandsAndTheRecoveryWaitsForTheAnimation) {
    StateRun r;
    r.m.write32(ACTOR + HANDLER, KNOCK_AIRBORNE);
    r.frame();
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{COUNT_DOWN_232, PUT_ON_GROUND, GRAVITY_STEP,
                                                    UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST}));
    EXPECT_EQ(r.m.read8(ACTOR + 183), 1);
    r.landed = true;
    const uint32_t motion[] = {40, 52, 56, 60, 76, 80, 68};
    for (uint32_t field : motion) r.m.write32(ACTOR + field, 0x11111111);
    r.m.write32(ACTOR + ATTACK_BITS, 0x12345678);
    // The landing sound is requested while the old attack bits are still in place; they are
    // cleared only afterwards, as the check after the frame shows.
    r.s.effects[TYPE_SOUND] = [](GameMachine& g) { EXPECT_EQ(g.read32(ACTOR + ATTACK_BITS), 0x12345678u); };
    r.frame();
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{COUNT_DOWN_232, PUT_ON_GROUND, GRAVITY_STEP, TYPE_SOUND,
                                                    SET_OBJECT_ACTION, UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST}));
    EXPECT_EQ(r.s.first(SET_OBJECT_ACTION).d0 & 0xFFFF, 9u);
    EXPECT_EQ(r.m.read8(ACTOR + OBJECT_FLAGS) & 0x40, 0x40);  // set before the landing's action
    for (uint32_t field : motion) EXPECT_EQ(r.m.read32(ACTOR + field), 0u) << field;
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 0u);
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), KNOCK_RECOVER);
    // With 0x80 in byte 126 the recovery finishes in this pass. The fields below get non-zero
    // values first so that their clearing is visible.
    r.m.write8(ACTOR + 126, 0x80);
    for (uint32_t field : {175u, 140u, 171u, 170u, 236u}) r.m.write8(ACTOR + field, 0x55);
    r.m.write16(ACTOR + 230, 0x1234);
    r.m.write8(ACTOR + 206, 0xC1);
    r.frame();
    // The finishing pass only stops the motion: the object is neither updated nor added to the hit
    // list.
    EXPECT_EQ(r.s.targets(), std::vector<uint32_t>{STOP_FIGHTER_MOTION});
    for (uint32_t field : {175u, 140u, 171u, 170u, 236u}) EXPECT_EQ(r.m.read8(ACTOR + field), 0) << field;
    EXPECT_EQ(r.m.read16(ACTOR + 230), 0);
    // Bits 6 and 7 are cleared and the others kept: 0xC1 & 0x3F = 0x01.
    EXPECT_EQ(r.m.read8(ACTOR + 206), 0x01);
}

}  // namespace
