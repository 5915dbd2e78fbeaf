// Reactions installed by fighter block 6: the seized reset that restarts action 0 each pass, the
// pose chains with bit 7 and the related object, the turned release into the slide tail, and the
// table sequence's head with its link test.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "51_fighter_behaviour_4/fighter_reaction_fixture.h"

namespace {

using namespace fighter_reactions;

// The first two are code addresses where these reactions run on. The last two are decimal byte
// offsets, RELATED_OBJECT into the fighter and PLAYER_2_OBJECT into the holder.
constexpr uint32_t SLIDE_RETURN = 0x03E87A, SEQUENCE_START = 0x03D3F6, RELATED_OBJECT = 156, PLAYER_2_OBJECT = 152;

// SLIDE_RETURN and SEQUENCE_START are stood in on top of the common services, so a call that
// reaches one of them ends there and records it as its last target.
struct Reaction {
    GameMachine m;
    Services s;
    Reaction() {
        stand_in_services(m, s);
        for (uint32_t onward : {SLIDE_RETURN, SEQUENCE_START}) {
            s.stand_in(onward);
        }
        place_fighter(m);
    }
};

// The handler leaves its own address in HANDLER, so the next pass enters it again and sets action
// 0 once more. The action list therefore grows by one with each pass.
TEST(Block6Reactions, SeizedResetRestartsActionZeroEachPass) {
    constexpr uint32_t motion[] = {AUX_VEL_X, AUX_ACCEL_X, EXTRA_VEL_X, EXTRA_ACCEL_X, VEL_X,
                                   VEL_Y,     VEL_HEIGHT,  HEIGHT,      VSPEED,        GRAVITY};
    Reaction r;
    r.m.write32(FIGHTER + HANDLER, 0x03D294);
    r.m.write8(FIGHTER + FACING_TO_RELATED, 0x80);
    for (int passes = 1; passes <= 2; ++passes) {
        // The ten fields are filled again before the second pass. Filled only once, they would
        // still read zero after it even if that pass cleared nothing.
        for (uint32_t field : motion) r.m.write32(FIGHTER + field, 0x01010101);
        pass(r.m);
        for (uint32_t field : motion) EXPECT_EQ(r.m.read32(FIGHTER + field), 0u) << field;
        EXPECT_EQ(r.s.actions().size(), static_cast<size_t>(passes));
        EXPECT_EQ(r.s.actions().back(), (Action{0x0000, 0x40}));
    }
    EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_FLAGS), 0x400u);
    EXPECT_EQ(r.m.read8(FIGHTER + LINK_STATE), 1);
    EXPECT_EQ(r.m.read8(FIGHTER + HOLD_MARK), 0xFF);
    // The 0x80 comes from FACING_TO_RELATED, which was set before the first pass, and goes into
    // both the current and the saved facing.
    EXPECT_EQ(r.m.read8(FIGHTER + FACING), 0x80);
    EXPECT_EQ(r.m.read8(FIGHTER + FACING_SAVED), 0x80);
    EXPECT_EQ(r.m.read8(FIGHTER + FACING_HOLD), 0x80);
    EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), 0x03D294u);
}

// The three heads set different actions and then meet in one tail, which installs the same handler
// and makes its last call from the same place. The related object is taken from the holder's
// PLAYER_2_OBJECT field.
TEST(Block6Reactions, PoseChainsSetBit7AndTheRelatedObject) {
    struct Case {
        uint32_t head;
        uint16_t action;
    };
    for (const Case& c : {Case{0x03D316, 0x01EA}, Case{0x03D344, 0x01EB}, Case{0x03D362, 0x01EC}}) {
        SCOPED_TRACE(c.head);
        Reaction r;
        r.m.write32(HOLDER + PLAYER_2_OBJECT, 0x00100900);
        // Bit 0 is set beforehand so that the recorded 0x81 shows bit 7 being added to the flags;
        // a plain store of 0x80 would lose bit 0.
        r.m.write8(FIGHTER + OBJECT_FLAGS, 0x01);
        ASSERT_TRUE(r.m.call(c.head));
        EXPECT_EQ(r.m.read32(FIGHTER + RELATED_OBJECT), 0x00100900u);
        EXPECT_EQ(r.s.actions(), (std::vector<Action>{{c.action, 0x81}}));
        EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), 0x03D336u);
        EXPECT_EQ(r.s.recorded_calls().back(), (RecordedCall{HIT_LIST, 0x03D342}));
    }
    for (uint32_t branch : {0x03D35E, 0x03D37C}) {
        GameMachine m;
        place_fighter(m);
        // With a budget of 0 the block stops right after its branch. The program counter then
        // shows the shared tail's address, and HANDLER is still 0 because nothing of the tail has
        // run.
        m.run_block(branch, 0);
        EXPECT_EQ(m.pc(), 0x03D330u);
        EXPECT_EQ(m.read32(FIGHTER + HANDLER), 0u);
    }
}

// The release saves the facing it finds and then flips bit 7 of the current one: 0x00 becomes 0x80
// with 0x00 saved, and 0x80 becomes 0x00 with 0x80 saved.
TEST(Block6Reactions, TurnedReleaseSlidesAway) {
    for (uint8_t facing : {0x00, 0x80}) {
        Reaction r;
        r.m.write8(FIGHTER + FACING, facing);
        // The height and the three vertical motion fields start non-zero, so the zeros checked
        // below can only come from the release.
        r.m.write32(FIGHTER + HEIGHT, 0x10000);
        r.m.write32(FIGHTER + VSPEED, 0x10000);
        r.m.write32(FIGHTER + GRAVITY, 0x10000);
        r.m.write32(FIGHTER + VEL_HEIGHT, 0x10000);
        ASSERT_TRUE(r.m.call(0x03D380));
        EXPECT_EQ(r.m.read8(FIGHTER + REACTION_CODE), 78);
        EXPECT_EQ(r.m.read8(FIGHTER + FACING), facing ^ 0x80);
        EXPECT_EQ(r.m.read8(FIGHTER + FACING_SAVED), facing);
        EXPECT_EQ(r.m.read8(FIGHTER + FACING_HOLD), 0x80);
        EXPECT_EQ(r.s.actions(), (std::vector<Action>{{0x01DB, 0x40}}));
        // The speed asked for is the same for both facings, as its sign is left to
        // SET_VELOCITY_X_BY_FACING. With the low word as the fraction, 0x18000 is one and a half.
        EXPECT_EQ(r.s.velocity_x_asked(), 0x18000u);
        for (uint32_t field : {HEIGHT, VSPEED, GRAVITY, VEL_HEIGHT}) EXPECT_EQ(r.m.read32(FIGHTER + field), 0u);
        EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{TYPE_SOUND_WORD, TYPE_SOUND_FOR_STAGE, ACTOR_SET_141,
                                                        ACTOR_CHECK_137_141, SPAWN_BOUND_EFFECT, SET_ACTION,
                                                        SET_VELOCITY_X_BY_FACING, TYPE_SOUND_FOR_STAGE, SLIDE_RETURN}));
    }
}

TEST(Block6Reactions, TableSequenceHead) {
    Reaction linked;
    linked.m.write8(HOLDER + LINK_STATE, 1);
    const Counters before = counters();
    // The head's block runs alone first so that its own cost can be measured, before the services
    // reached by the whole call could add to the counters. The holder's link byte is still set, so
    // the call then takes the same way out.
    linked.m.run_block(0x03D3DE);
    expect_added(before, 38, 3);
    ASSERT_TRUE(linked.m.call(0x03D3DE));
    EXPECT_EQ(linked.s.targets(), std::vector<uint32_t>{ACTOR_TAKE_OVER});

    Reaction free;
    ASSERT_TRUE(free.m.call(0x03D3DE));
    // The return address of MOVE_PLAYER_EVENT_BYTE is SEQUENCE_START itself, so the head falls
    // into the sequence without calling it. That is why the sequence's own return address is the
    // outer caller's sentinel.
    EXPECT_EQ(free.s.recorded_calls(), (std::vector<RecordedCall>{{RESET_ACTOR_LINKS, 0x03D3F0},
                                                       {MOVE_PLAYER_EVENT_BYTE, SEQUENCE_START},
                                                       {SEQUENCE_START, GameMachine::RETURN_SENTINEL}}));
}

}  // namespace
