// actor_reaction_start_by_height: the related object and its hit code are taken, and the
// height picks the ground reaction (recoil next) or the air reaction (airborne state next).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "actor_services.h"

namespace {

using namespace actor;

// Drives one reaction routine from its entry and from addresses inside it, checking both the
// fields it leaves and the exact order of the service calls it makes. ReactionRun seeds the actor
// with marker values, so a cleared, stored or untouched field can be told apart. Fields that are
// overwritten later in the routine are checked from effects hooked to a service call, which see
// memory as it is at that moment. Both paths end by handing over the shake handler together with
// the state that follows it.
constexpr uint32_t START = 0x06000E, GROUND_RECOIL_START = 0x060AA0, AIRBORNE_STATE = 0x0610A8;
constexpr uint32_t AIR_ACTIONS = 0x061016;

struct ReactionRun {
    GameMachine m;
    ActorServices s{m,
                    {SET_TASK_HANDLER, SET_OBJECT_ACTION, UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST,
                     STOP_AND_CONTINUE, STOP_MOTION, SET_MOTION_FROM_TABLES, UPDATE_AND_ADD_TO_HIT_LIST,
                     FACE_RELATED, FACE_FIRST_RELATED, SET_BYTE_141, CHECK_BYTES_137_141, SET_UNIT_SPEED,
                     CALL_LINKED, SPAWN_HIT_SPARK, TARGET_PLAYER_ENTRY, QUEUE_SOUND}};

    ReactionRun() {
        // Three words fill offsets 0, 2 and 4 of the table; offset 6 lies beyond the patch and
        // still reads ROM.
        m.patch_rom(AIR_ACTIONS, {0x0101, 0x0202, 0x0303});
        m.a(4) = ACTOR;
        m.write32(ACTOR + PLAYER_1_OBJECT, OTHER);
        m.write8(OTHER + HIT_CODE, 0x2A);
        // Differs from the hit code $2A, so the tests can see whether +233 was written.
        m.write8(ACTOR + 233, 0x77);
        for (uint32_t field : {170u, 171u, 172u}) m.write8(ACTOR + field, 0xEE);
        // All ones make each cleared bit visible: the long at +202 ends in byte +205, where $FF
        // becomes $1F.
        m.write32(ACTOR + ATTACK_FLAGS, 0xFFFFFFFF);
    }
};

TEST(ReactionStartByHeight, OnTheGroundRecoilFollowsTheShake) {
    ReactionRun r;
    // The check has to run inside the first service call, because the routine later replaces the
    // whole long with $00008000.
    r.s.effects[STOP_AND_CONTINUE] = [](GameMachine& g) {
        EXPECT_EQ(g.read32(ACTOR + ATTACK_FLAGS), 0xFFFFFF1Fu);  // only bits 5-7 of +205 cleared
        EXPECT_EQ(g.read8(ACTOR + 170) | g.read8(ACTOR + 171) | g.read8(ACTOR + 172), 0);
    };
    ASSERT_TRUE(r.m.call(START));
    // Each entry is the service, its return address, D0 and D1. The return addresses pin the call
    // site as well as the order. D0 keeps the hit code $2A until the sound number replaces it, and
    // the task handler call takes the shake handler in D0 and the following state in D1.
    const std::vector<ServiceCall> expected = {
        {STOP_AND_CONTINUE, 0x060A1A, 0x2A, 0},
        {CALL_LINKED, 0x060A1E, 0x2A, 0},
        {QUEUE_SOUND, 0x060A28, 0x1AD8, 0},
        {FACE_RELATED, 0x060A2C, 0x1AD8, 0},
        {TARGET_PLAYER_ENTRY, 0x060A66, 0x00, 0},
        {SPAWN_HIT_SPARK, 0x060A6C, 0x00, 0},
        {UPDATE_FIGHTER_OBJECT, 0x060A72, 0x00, 0},
        {ADD_TO_HIT_LIST, 0x060A78, 0x00, 0},
        {SET_TASK_HANDLER, 0x060A96, REACT_STATE_HANDLER, GROUND_RECOIL_START},
        {SET_BYTE_141, 0x060A9A, REACT_STATE_HANDLER, GROUND_RECOIL_START},
        {CHECK_BYTES_137_141, 0x060A9E, REACT_STATE_HANDLER, GROUND_RECOIL_START},
    };
    EXPECT_EQ(r.s.calls(), expected);
    EXPECT_EQ(r.m.read32(ACTOR + RELATED), OTHER);
    EXPECT_EQ(r.m.read8(ACTOR + 233), 0x2A);
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 0x80000000u);
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), 0x00008000u);
    EXPECT_EQ(r.m.read8(ACTOR + 183), 1);
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), REACT_STATE_HANDLER);
    EXPECT_EQ(r.m.read32(ACTOR + PENDING), GROUND_RECOIL_START);
}

struct GroundBitsCase {
    uint8_t byte_226;
    uint8_t byte_227;
    uint32_t attack_bits;
};

TEST(ReactionStartByHeight, GroundAttackBitsFollowBytes226And227) {
    // Only the value 1 in the low two bits of +227 gives $10000000, and only when bits 3-5 of +226
    // are not 4. The high bits are noise to prove the masks: $C7 has 0 in bits 3-5, and $FD AND 3
    // is 1.
    const GroundBitsCase cases[] = {
        {0x20, 0x01, 0x80000000}, {0x27, 0xFD, 0x80000000},  // bits 3-5 equal to 4: +227 not read
        {0x18, 0x01, 0x10000000}, {0xC7, 0xFD, 0x10000000},  // +227 AND 3 = 1
        {0x18, 0x03, 0x80000000}, {0x00, 0x00, 0x80000000}, {0x00, 0x02, 0x80000000},
    };
    for (const GroundBitsCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << int(c.byte_226) << " " << int(c.byte_227));
        ReactionRun r;
        r.m.write8(ACTOR + 226, c.byte_226);
        r.m.write8(ACTOR + 227, c.byte_227);
        ASSERT_TRUE(r.m.call(START));
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), c.attack_bits);
    }
}

TEST(ReactionStartByHeight, Byte175DecidesWhetherByte183IsSet) {
    for (uint8_t byte_175 : {0x00, 0x01, 0xFF}) {
        SCOPED_TRACE(int(byte_175));
        ReactionRun r;
        r.m.write8(ACTOR + 175, byte_175);
        // A value the routine would not store, so an unchanged byte is distinguishable from the 1
        // written when +175 is zero.
        r.m.write8(ACTOR + 183, 0x55);
        ASSERT_TRUE(r.m.call(START));
        EXPECT_EQ(r.m.read8(ACTOR + 183), byte_175 == 0 ? 1 : 0x55);
    }
}

TEST(ReactionStartByHeight, AZeroHitCodeKeepsByte233) {
    ReactionRun r;
    // Zero means there is no code to copy: +233 keeps its old value, while the related object is
    // still stored.
    r.m.write8(OTHER + HIT_CODE, 0);
    ASSERT_TRUE(r.m.call(START));
    EXPECT_EQ(r.m.read8(ACTOR + 233), 0x77);
    EXPECT_EQ(r.m.read32(ACTOR + RELATED), OTHER);
}

struct AirCase {
    uint8_t byte_226;
    uint16_t action;
};

TEST(ReactionStartByHeight, InTheAirTheAirborneStateFollowsTheShake) {
    // Bits 1 and 2 of +226 serve directly as a byte offset into the word table: $F9 AND 6 is 0 and
    // $04 AND 6 is 4, the third word. Offset 6 is not range-checked and reads $061016 + 6 =
    // $06101C.
    const AirCase cases[] = {{0x00, 0x0101}, {0xF9, 0x0101}, {0x02, 0x0202}, {0x04, 0x0303},
                             {0x06, 0x266C}};  // offset 6 reads the path's own first word
    for (const AirCase& c : cases) {
        SCOPED_TRACE(int(c.byte_226));
        ReactionRun r;
        r.m.write32(ACTOR + HEIGHT, 0x00000001);  // any non-zero height
        r.m.write8(ACTOR + 226, c.byte_226);
        r.m.write8(ACTOR + 175, 0x44);
        r.m.write8(ACTOR + 183, 0x55);
        // The high half shows the operand sizes: the hit code replaces only the low byte and the
        // action only the low word, so $ABCD survives in the recorded calls.
        r.m.d(0) = 0xABCD0000;
        // By the first service call +175 has gone from $44 to 0 and +232 holds 12, so both writes
        // must come before the motion is stopped.
        r.s.effects[STOP_MOTION] = [](GameMachine& g) {
            EXPECT_EQ(g.read32(ACTOR + ATTACK_FLAGS), 0xFFFFFF1Fu);
            EXPECT_EQ(g.read8(ACTOR + 170) | g.read8(ACTOR + 171) | g.read8(ACTOR + 172), 0);
            EXPECT_EQ(g.read8(ACTOR + 175), 0);
            EXPECT_EQ(g.read8(ACTOR + 232), 12);
        };
        // Bit 6 of the object flags has to be set before the action is set, which a check after
        // the run could not show.
        r.s.effects[SET_OBJECT_ACTION] = [](GameMachine& g) {
            EXPECT_EQ(g.read8(ACTOR + OBJECT_FLAGS) & 0x40, 0x40);
        };
        ASSERT_TRUE(r.m.call(START));
        const uint32_t d0 = 0xABCD0000u | c.action;
        const std::vector<ServiceCall> expected = {
            {STOP_MOTION, 0x061042, 0xABCD002A, 0},
            {FACE_FIRST_RELATED, 0x061046, 0xABCD002A, 0},
            {SET_OBJECT_ACTION, 0x06105E, d0, 0},
            {CALL_LINKED, 0x061062, d0, 0},
            {SET_MOTION_FROM_TABLES, 0x061078, d0, 0},
            {SET_UNIT_SPEED, 0x06107C, d0, 0},
            {TARGET_PLAYER_ENTRY, 0x061082, d0, 0},
            {SPAWN_HIT_SPARK, 0x061088, d0, 0},
            {UPDATE_AND_ADD_TO_HIT_LIST, 0x06108C, d0, 0},
            {SET_TASK_HANDLER, 0x06109E, REACT_STATE_HANDLER, AIRBORNE_STATE},
            {SET_BYTE_141, 0x0610A2, REACT_STATE_HANDLER, AIRBORNE_STATE},
            {CHECK_BYTES_137_141, 0x0610A6, REACT_STATE_HANDLER, AIRBORNE_STATE},
        };
        EXPECT_EQ(r.s.calls(), expected);
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 0x00200000u);
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), 0x00006000u);
        EXPECT_EQ(r.m.read8(ACTOR + 183), 0x55);  // the air path never sets it
        EXPECT_EQ(r.m.read32(ACTOR + PENDING), AIRBORNE_STATE);
    }
}

TEST(ReactionStartByHeight, EnteredAtTheAirBranchTheGroundIsIgnored) {
    for (uint32_t entry : {0x060028u, 0x060026u}) {
        SCOPED_TRACE(entry);
        ReactionRun r;
        // A0 and D4 matter only to the entry at $060026, where bit 3 of the scratch byte gives
        // $08. The height is left unset, yet the air path still runs because its test has been
        // passed. D0 reaches the first call as $99, showing that the hit code was not read.
        r.m.a(0) = 0x100300;
        r.m.d(4) = 3;
        r.m.d(0) = 0x99;
        ASSERT_TRUE(r.m.call(entry));
        EXPECT_EQ(r.m.read32(ACTOR + RELATED), 0u);
        EXPECT_EQ(r.m.read8(ACTOR + 233), 0x77);
        EXPECT_EQ(r.m.read32(ACTOR + PENDING), AIRBORNE_STATE);
        EXPECT_EQ(r.s.first(STOP_MOTION).d0, 0x99u);
        if (entry == 0x060026) {
            EXPECT_EQ(r.m.read8(0x100300), 0x08);  // BSET D4,(A0)+
            EXPECT_EQ(r.m.a(0), 0x100301u);
        }
    }
}

TEST(ReactionStartByHeight, TheExtensionWordEntriesDecodeAsOris) {
    {   // $060014: ORI.L into the handler and A4 four higher for the rest of the routine
        ReactionRun r;
        r.m.write32(ACTOR + HANDLER, 0x00000001);
        // The height is tested through the raised A4, so the zero that selects the ground path
        // belongs four bytes higher.
        r.m.write32(ACTOR + 4 + HEIGHT, 0);
        r.m.d(0) = 0x33;
        r.m.a(3) = OTHER;
        ASSERT_TRUE(r.m.call(0x060014));
        EXPECT_EQ(r.m.read8(ACTOR + 4 + 233), 0x33);  // D0.b as found: the hit-code read was skipped
        EXPECT_EQ(r.m.read32(ACTOR + 4 + ATTACK_BITS), 0x80000000u);
        EXPECT_EQ(r.m.read32(ACTOR + 4 + HANDLER), REACT_STATE_HANDLER);
        EXPECT_EQ(r.s.first(SET_TASK_HANDLER).return_address, 0x060A96u);
    }
    {   // $060010: ORI.L #$294B009C,(A4), then on from the hit-code read without storing +156
        ReactionRun r;
        // A3 must be supplied, since this entry lies past the point where the related object is
        // loaded.
        r.m.a(3) = OTHER;
        // The handler is replaced before the routine ends, so the ORed value, $294B019C, can only
        // be seen during a call.
        r.s.effects[STOP_AND_CONTINUE] = [](GameMachine& g) {
            EXPECT_EQ(g.read32(ACTOR + HANDLER), 0x294B009Cu | 0x00000100u);
        };
        r.m.write32(ACTOR + HANDLER, 0x00000100);
        ASSERT_TRUE(r.m.call(0x060010));
        EXPECT_EQ(r.m.read32(ACTOR + RELATED), 0u);
        EXPECT_EQ(r.m.read8(ACTOR + 233), 0x2A);
    }
    {   // $060018: ORI.L #$67041940 at A4 + D0.W - 23, +233 not written
        ReactionRun r;
        // $2F is 47, and 47 - 23 = 24, so the OR lands on actor offset $18: $10000000 with
        // $67041940 gives $77041940.
        r.m.d(0) = 0x0000002F;
        r.m.write32(ACTOR + 0x18, 0x10000000);
        ASSERT_TRUE(r.m.call(0x060018));
        EXPECT_EQ(r.m.read32(ACTOR + 0x18), 0x77041940u);
        EXPECT_EQ(r.m.read8(ACTOR + 233), 0x77);
    }
}

}  // namespace
