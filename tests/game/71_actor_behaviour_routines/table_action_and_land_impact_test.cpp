// actor_start_table_action_state with its drift handlers, and actor_land_impact_state with its
// impact handlers; both end their frames in actor_update_tail.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "actor_services.h"

namespace {

using namespace actor;

// Steps an actor through two chains of state handlers: a table-chosen action followed by a delayed
// drift, and a landing followed by an animation wait and a count. A handler advances the chain by
// storing the next address in HANDLER, and frame() runs whichever address is there, so most tests
// start by writing that field. Counts are kept in the byte at +139 and are loaded and decremented
// within the same frame. After each frame targets() lists the calls of that frame alone, which
// lets the tests check frame by frame.
constexpr uint32_t TABLE_ACTION = 0x060B68, DRIFT_DELAY = 0x060C1C, DRIFT_COUNTDOWN = 0x060C28;
constexpr uint32_t WAIT_ANIMATION = 0x060C4C, LAND_IMPACT = 0x060C70, IMPACT_WAIT = 0x060CAA;
constexpr uint32_t IMPACT_COUNT = 0x060CDE, HIT_REACTION_B = 0x062512, ACTIONS = 0x060B60;
constexpr uint32_t MOVE_PLAYER_EVENT = 0x037D84, SET_VEL_X = 0x00EFA6, SELECT_NEXT_STATE = 0x05FF2E;
constexpr uint32_t STAGE_SOUND = 0x071B1C, SPAWN_SMOKE = 0x069D62, START_ANIMATION = 0x062876;
constexpr uint32_t SCROLL_BLOCK_COUNTER = 0x100A44;

struct StateRun {
    GameMachine m;
    ActorServices s{m,
                    {STOP_MOTION, SET_OBJECT_ACTION, CALL_LINKED, MOVE_PLAYER_EVENT, FACE_RELATED, TARGET_PLAYER_ENTRY,
                     SPAWN_HIT_SPARK, UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST, SET_BYTE_141, CHECK_BYTES_137_141,
                     SET_VEL_X, SELECT_NEXT_STATE, STAGE_SOUND, SPAWN_SMOKE, START_ANIMATION}};

    StateRun() {
        // Table words that reveal their own index: entry i holds 0x0A00 + 2 * i.
        m.patch_rom(ACTIONS, {0x0A00, 0x0A02, 0x0A04, 0x0A06});
        m.a(4) = ACTOR;
        m.write32(ACTOR + PLAYER_1_OBJECT, OTHER);
    }

    void frame() { s.frame(); }
};

struct ActionCase {
    uint8_t byte_226;
    uint8_t byte_233;
    uint16_t action;
};

TEST(TableActionState, TheActionIndexIsMirroredUnless233Is12Or42Or46) {
    // The index is bits 1-2 of +226, and it is mirrored as 3 - index unless +233 is 0x0C, 0x2A or
    // 0x2E. So 0x06 gives 3, which mirrors to 0 and picks 0x0A00, but with 0x2A it stays 3 and
    // picks 0x0A06. 0xF9 shows that the other bits are ignored.
    const ActionCase cases[] = {
        {0x06, 0x00, 0x0A00}, {0x06, 0x2A, 0x0A06}, {0x02, 0x00, 0x0A04}, {0x04, 0x0C, 0x0A04},
        {0xF9, 0x00, 0x0A06}, {0xF9, 0x2E, 0x0A00}, {0x00, 0x2B, 0x0A06},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.byte_226) << " " << int(c.byte_233));
        StateRun r;
        r.m.write8(ACTOR + 226, c.byte_226);
        r.m.write8(ACTOR + 233, c.byte_233);
        r.m.write32(ACTOR + ATTACK_FLAGS, 0xFFFFFFFF);
        for (uint32_t field : {52u, 56u, 60u, 76u, 80u, 68u}) r.m.write32(ACTOR + field, 0x11111111);
        // Checks the state at the moment of the call, because ATTACK_FLAGS is overwritten later.
        // By then +175 must be 0xFF and bits 5-7 of the flags clear.
        r.s.effects[STOP_MOTION] = [](GameMachine& g) {
            EXPECT_EQ(g.read8(ACTOR + 175), 0xFF);
            EXPECT_EQ(g.read32(ACTOR + ATTACK_FLAGS), 0xFFFFFF1Fu);
        };
        ASSERT_TRUE(r.m.call(TABLE_ACTION));
        EXPECT_EQ(r.s.first(SET_OBJECT_ACTION).d0 & 0xFFFF, c.action);
        for (uint32_t field : {52u, 56u, 60u, 76u, 80u, 68u}) EXPECT_EQ(r.m.read32(ACTOR + field), 0u) << field;
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 0x80000000u);
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), 0x00002000u);
        EXPECT_EQ(r.m.read32(ACTOR + HANDLER), DRIFT_DELAY);
        const std::vector<uint32_t> expected = {STOP_MOTION, SET_OBJECT_ACTION, CALL_LINKED, MOVE_PLAYER_EVENT,
                                                FACE_RELATED, TARGET_PLAYER_ENTRY, SPAWN_HIT_SPARK,
                                                UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST, SET_BYTE_141,
                                                CHECK_BYTES_137_141};
        EXPECT_EQ(r.s.targets(), expected);
    }
}

TEST(TableActionState, DriftAfterThreeFramesThenTheNextState) {
    StateRun r;
    r.m.write32(ACTOR + HANDLER, DRIFT_DELAY);
    r.frame();
    // The delay handler loads 3 and falls into the countdown in the same frame, so 2 is already
    // left.
    EXPECT_EQ(r.m.read8(ACTOR + 139), 2);
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), DRIFT_COUNTDOWN);
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST}));
    r.frame();
    EXPECT_EQ(r.m.read8(ACTOR + 139), 1);
    r.frame();  // the count reaches 0: the drift starts and the wait runs in the same frame
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{SET_VEL_X, UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST}));
    // A signed 16.16 speed: 0xFFFFE000 is -0.125.
    EXPECT_EQ(r.s.first(SET_VEL_X).d0, 0xFFFFE000u);
    EXPECT_EQ(r.m.read8(ACTOR + 236) & 0x20, 0x20);
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), WAIT_ANIMATION);
    // Bit 7 of +126 lets the animation wait finish; the nonzero +140 shows that leaving the state
    // clears it.
    r.m.write8(ACTOR + 126, 0x80);
    r.m.write8(ACTOR + 140, 0x11);
    r.frame();
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{SELECT_NEXT_STATE, UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST}));
    EXPECT_EQ(r.m.read8(ACTOR + 175), 0xFF);
    EXPECT_EQ(r.m.read8(ACTOR + 140), 0);
    EXPECT_EQ(r.m.read8(ACTOR + 236), 0);
}

TEST(TableActionState, ACountFoundAtZeroWaits256Frames) {
    StateRun r;
    r.m.write32(ACTOR + HANDLER, DRIFT_COUNTDOWN);
    int frames = 0;
    // The byte is decremented before it is tested, so 0 wraps to 255 and needs 256 frames to
    // return to 0. The limit of 300 ends the loop if the handler never changes.
    while (r.m.read32(ACTOR + HANDLER) == DRIFT_COUNTDOWN && frames < 300) {
        r.frame();
        ++frames;
    }
    EXPECT_EQ(frames, 256);
}

TEST(LandImpactState, LandsWithTheNextActionAndWaitsForTheAnimation) {
    StateRun r;
    r.m.write32(ACTOR + HEIGHT, 0x00030000);
    r.m.write32(ACTOR + 52, 0x00010000);
    r.m.write16(ACTOR + ACTION, 0xFFFF);
    r.m.write32(ACTOR + HANDLER, LAND_IMPACT);
    r.frame();
    EXPECT_EQ(r.m.read32(ACTOR + HEIGHT), 0u);
    EXPECT_EQ(r.m.read32(ACTOR + 52), 0u);
    EXPECT_EQ(r.s.first(SET_OBJECT_ACTION).d0 & 0xFFFF, 0u);  // $FFFF + 1 in 16 bits
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 4u);
    EXPECT_EQ(r.m.read16(SCROLL_BLOCK_COUNTER), 9);
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{SET_OBJECT_ACTION, STAGE_SOUND, SPAWN_SMOKE, UPDATE_FIGHTER_OBJECT,
                                                    ADD_TO_HIT_LIST}));
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), IMPACT_WAIT);
}

struct ImpactCase {
    uint16_t type;
    uint16_t action;
    uint8_t byte_250;
};

TEST(LandImpactState, TheAnimationVariantThenTwelveFrames) {
    // Type 3 sets +250 to 1 for action 0x0232 and to 2 for 0x0231; other types leave the 0x77
    // seed. 0x0103 proves that the whole type word is compared, since its low byte alone would
    // match 3.
    const ImpactCase cases[] = {{3, 0x0232, 1}, {3, 0x0231, 2}, {2, 0x0232, 0x77}, {0x0103, 0x0100, 0x77}};
    for (const ImpactCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type << " " << c.action);
        StateRun r;
        r.m.write16(ACTOR + TYPE, c.type);
        r.m.write16(ACTOR + ACTION, c.action);
        r.m.write8(ACTOR + 250, 0x77);
        r.m.write8(ACTOR + 126, 0x80);
        for (uint32_t field : {140u, 236u}) r.m.write8(ACTOR + field, 0x33);
        // The longs on both sides of HEIGHT are guards: a clear that is too wide or misplaced
        // would change one of them.
        r.m.write32(ACTOR + HEIGHT - 4, 0x11111111);
        r.m.write32(ACTOR + HEIGHT, 0x00023333);
        r.m.write32(ACTOR + HEIGHT + 4, 0x22222222);
        r.m.write32(ACTOR + HANDLER, IMPACT_WAIT);
        r.frame();
        EXPECT_EQ(r.m.read8(ACTOR + 250), c.byte_250);
        EXPECT_EQ(r.s.targets().front(), START_ANIMATION);
        EXPECT_EQ(r.m.read8(ACTOR + 139), 11);
        // Starts at 1 because the frame above has already used the first of the twelve counts,
        // leaving 11.
        int frames = 1;
        while (r.m.read32(ACTOR + HANDLER) == IMPACT_COUNT && frames < 20) {
            r.frame();
            ++frames;
        }
        EXPECT_EQ(frames, 12);
        EXPECT_EQ(r.m.read32(ACTOR + HANDLER), HIT_REACTION_B);
        EXPECT_EQ(r.m.read32(ACTOR + HEIGHT - 4), 0x11111111u);
        EXPECT_EQ(r.m.read32(ACTOR + HEIGHT), 0u);
        EXPECT_EQ(r.m.read32(ACTOR + HEIGHT + 4), 0x22222222u);
        EXPECT_EQ(r.m.read8(ACTOR + 175), 0);  // set to $FF and cleared again
        EXPECT_EQ(r.m.read8(ACTOR + 140), 0);
        EXPECT_EQ(r.m.read8(ACTOR + 236), 0);
        EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST}));
    }
}

TEST(LandImpactState, DecodedEntries) {
    StateRun r;
    r.m.d(4) = 0x00F0;
    r.m.d(5) = 0x000F;
    ASSERT_TRUE(r.m.call(0x060C96));  // OR.W D4,D5, then the stage sound on
    EXPECT_EQ(r.m.d(5), 0xFFu);
    EXPECT_EQ(r.s.targets().front(), STAGE_SOUND);
    // This entry comes after the counter store, so the scroll block counter that a full landing
    // leaves at 9 stays 0.
    EXPECT_EQ(r.m.read16(SCROLL_BLOCK_COUNTER), 0);
    StateRun t;
    t.m.write8(ACTOR + 5, 0x5A);
    t.m.a(4) = ACTOR;
    t.m.a(6) = 0x100300;
    t.m.d(6) = 0;
    t.m.write8(0x100300, 0x42);
    ASSERT_TRUE(t.m.call(0x060C10));  // CMPI.B #0,(A4)+ then the byte at A6 to A7 + $2234
    // A byte compare with post-increment moves A4 by one.
    EXPECT_EQ(t.m.a(4), ACTOR + 1);
}

}  // namespace
