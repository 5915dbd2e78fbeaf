// The actors' ground effect: the one-shot form of most stages and the stage-8 piece that rises,
// falls and rests; the entries inside its code and in the data in front of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace {

using namespace stage_objects;

// Covers one constructor that branches on the stage number. On the stages tried other than 8 it
// places a short effect that is removed when its action ends; on stage 8 it makes a piece that
// passes through rise, fall and rest. The parent actor supplies the position and, for the piece,
// the speeds, so set_actor() fills the parent before the constructor is called. Later handlers are
// also called directly, with their fields written by hand. A change of stage often runs the next
// handler's first step in the same turn, which the expected call lists and heights reflect.
constexpr uint32_t CONSTRUCTOR = 0x017DD2, EFFECT_HANDLER = 0x017E3A, RISE = 0x017F0A, FALL = 0x017F34,
                   REST = 0x017F66, FIRST_TAIL_DECODE = 0x017E0C;
constexpr uint32_t STAGE_NUMBER = 0x105626, PARENT = 0x100600;
constexpr uint32_t ACTION = 96, BYTE_112 = 112, TYPE = 16;

void set_actor(GameMachine& m, int16_t x) {
    // The task holds just the low word of its parent's address; the code under test rebuilds the
    // full address from it.
    m.write16(TASK + 10, static_cast<uint16_t>(PARENT));
    m.write16(PARENT + POS_X, static_cast<uint16_t>(x));
    // A fraction of 0.25 shows whether the whole X long is copied: x = 200 must arrive as
    // 0x00C84000.
    m.write16(PARENT + POS_X + 2, 0x4000);
    m.write32(PARENT + POS_Y, 0x00700000);
    m.write32(PARENT + HEIGHT, 0x00300000);
    m.write16(PARENT + TYPE, 5);
    // This byte and the two speeds below differ from zero so that a test can tell whether the
    // piece has taken them over.
    m.write8(PARENT + BYTE_112, 0x3C);
    m.write32(PARENT + VSPEED, 0x00028000);
    m.write32(PARENT + GRAVITY, 0x00002000);
}

TEST(ActorGroundEffect, OneShotAtTheActorsXAndTheStagesGround) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    set_actor(m, 200);
    m.write16(STAGE_NUMBER, 3);
    // One word per stage: stage 3 reads the fourth, 0x0120, which turns the display attribute
    // 0x3001 into 0x3121.
    m.patch_rom(0x017AB0, {0, 0, 0, 0x0120, 0});
    // Two words per stage, so stage 3 starts at byte 12: ground Y 0x00A0, then height 0xFFF0.
    m.patch_rom(0x017E5A + 12, {0x00A0, 0xFFF0});
    m.write16(TASK + DISPLAY_ATTR, 0x3001);
    ASSERT_TRUE(m.call(CONSTRUCTOR));
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{INIT_OBJECT, SET_ACTION, QUEUE_SOUND, UPDATE, DISPLAY}));
    EXPECT_EQ(s.records(), std::vector<uint32_t>{0x017E9A});
    EXPECT_EQ(s.actions(), std::vector<uint16_t>{0x0109});
    EXPECT_FALSE(s.action_without_bit_6());
    EXPECT_EQ(s.sounds(), std::vector<uint16_t>{0x18D4});
    EXPECT_EQ(m.read16(TASK + DISPLAY_ATTR), 0x3121);
    EXPECT_EQ(m.read32(TASK + POS_X), 0x00C84000u);
    // Y and height come from the stage's table entry, not from the actor's 0x0070 and 0x0030; only
    // X follows the actor.
    EXPECT_EQ(m.read16(TASK + POS_Y), 0x00A0);
    EXPECT_EQ(m.read16(TASK + HEIGHT), 0xFFF0);
    EXPECT_EQ(m.read32(TASK + HANDLER), EFFECT_HANDLER);
}

TEST(ActorGroundEffect, HandlerEndsWithTheAction) {
    for (bool ended : {false, true}) {
        SCOPED_TRACE(ended);
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write32(TASK + HANDLER, EFFECT_HANDLER);
        // Bit 7 alone marks the end of the action: 0x7F has the other seven bits set and the
        // effect still goes on.
        m.write8(TASK + ANIM_FLAGS, ended ? 0x80 : 0x7F);
        ASSERT_TRUE(m.call(EFFECT_HANDLER));
        // In the turn that ends the effect it is neither updated nor drawn.
        EXPECT_EQ(s.routines(), (ended ? std::vector<uint32_t>{} : std::vector<uint32_t>{UPDATE, DISPLAY}));
        EXPECT_EQ(m.read32(TASK + HANDLER), ended ? REMOVE_TASK : EFFECT_HANDLER);
    }
}

// $017E0C, inside the ADDA.L of the parent load: ORI.B #$00,(A0), then the X copy from A3 as found.
TEST(ActorGroundEffect, EntryInsideTheParentLoad) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.write16(STAGE_NUMBER, 0);
    // The entry lies past the point where A3 is loaded, so the caller has to supply the parent
    // address.
    m.a(3) = PARENT;
    m.write32(PARENT + POS_X, 0x01234567);
    m.a(0) = 0x100700;
    m.write8(0x100700, 0x80);
    ASSERT_TRUE(m.call(FIRST_TAIL_DECODE));
    EXPECT_EQ(m.read8(0x100700), 0x80);
    EXPECT_EQ(m.read32(TASK + POS_X), 0x01234567u);
    // Neither the record nor the action call appears, since this entry comes after both.
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{QUEUE_SOUND, UPDATE, DISPLAY}));
    EXPECT_EQ(m.read32(TASK + HANDLER), EFFECT_HANDLER);
}

TEST(ActorGroundPiece, RemovedUnseenNearTheStageEnds) {
    struct Case {
        int16_t x;
        // Kept only when X is above 96 and below 544. The test is signed, so -5 counts as left of
        // the range and not as a large number.
        bool kept;
    } cases[] = {{96, false}, {97, true}, {543, true}, {544, false}, {-5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        GameMachine m;
        Services s;
        object_machine(m, s);
        set_actor(m, c.x);
        m.write16(STAGE_NUMBER, 8);
        ASSERT_TRUE(m.call(CONSTRUCTOR));
        EXPECT_EQ(s.records(), std::vector<uint32_t>{0x017F7C});
        EXPECT_EQ(s.actions(), std::vector<uint16_t>{12});  // 2 x type 5 + 2
        EXPECT_FALSE(s.action_without_bit_6());
        // The cast to 16 bits first keeps the sign from spreading: -5 becomes 0xFFFB, and the long
        // 0xFFFB4000.
        EXPECT_EQ(m.read32(TASK + POS_X), static_cast<uint32_t>(static_cast<uint16_t>(c.x)) << 16 | 0x4000);
        if (!c.kept) {
            EXPECT_EQ(m.read32(TASK + HANDLER), REMOVE_TASK);
            EXPECT_EQ(s.count(UPDATE) + s.count(DISPLAY), 0);
            // Still zero: the range test comes before the speeds are copied from the actor. The
            // record and the action have been set by then.
            EXPECT_EQ(m.read32(TASK + VSPEED), 0u);
            continue;
        }
        EXPECT_EQ(m.read8(TASK + BYTE_112), 0x3C);
        EXPECT_EQ(m.read32(TASK + VSPEED), 0x00028000u);
        EXPECT_EQ(m.read32(TASK + GRAVITY), 0x00002000u);
        EXPECT_EQ(m.read32(TASK + HANDLER), RISE);
        // Record height 0: the rise runs in the same turn, moving up by 4.0.
        EXPECT_EQ(m.read32(TASK + VEL_HEIGHT), 0x00040000u);
        // The handler adds the velocity itself, so the height has changed even though the update
        // routine is replaced here.
        EXPECT_EQ(m.read32(TASK + HEIGHT), 0x00040000u);
        EXPECT_EQ(s.routines().back(), DISPLAY);
    }
}

TEST(ActorGroundPiece, RiseClampsAt26AndFalls) {
    struct Case {
        uint32_t height;
        // The height is tested as found, before the move: 0x0019FFFF, just under 26.0, still rises
        // by a full 4.0 and may pass the limit for one turn. From 0x001A0000 on it is set back to
        // 26.0.
        bool clamped;
    } cases[] = {{0x00190000, false}, {0x0019FFFF, false}, {0x001A0000, true}, {0x00400000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write32(TASK + HEIGHT, c.height);
        m.write32(TASK + VEL_HEIGHT, 0x00040000);
        m.write32(TASK + VSPEED, 0x00010000);
        m.write32(TASK + GRAVITY, 0x00004000);
        ASSERT_TRUE(m.call(RISE));
        if (!c.clamped) {
            EXPECT_EQ(s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
            // RISE was called by address without being stored, so 0 shows that an unclamped rise
            // leaves the handler long alone.
            EXPECT_EQ(m.read32(TASK + HANDLER), 0u);
            continue;
        }
        // Clamped, then the first fall step in the same turn: vspeed 1.0 still rises.
        EXPECT_EQ(s.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE, DISPLAY}));
        EXPECT_EQ(m.read32(TASK + HANDLER), FALL);
        // 26.0 plus the vertical speed 1.0 is 27.0, whatever height above the limit it came from.
        // Gravity 0.25 then leaves 0.75 (0xC000) as the next speed.
        EXPECT_EQ(m.read32(TASK + HEIGHT), 0x001B0000u);
        EXPECT_EQ(m.read32(TASK + VSPEED), 0x0000C000u);
    }
}

// A record height of 26 or more sends the new piece straight to the fall on its first turn.
TEST(ActorGroundPiece, HighRecordFallsOnTheFirstTurn) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    set_actor(m, 300);
    m.write16(STAGE_NUMBER, 8);
    // Gives the new piece a height of 40.0, which is past the limit before its first rise step.
    // The height has to come from this routine because the constructor calls it before the rise
    // test.
    s.stand_in(INIT_OBJECT, [](services::ServiceContext& g) {
        g.write32(g.a(4) + HEIGHT, 0x00280000);
    }, 16, true);
    ASSERT_TRUE(m.call(CONSTRUCTOR));
    EXPECT_EQ(m.read32(TASK + HANDLER), FALL);
    // The 2.5 is the actor's vertical speed, so the piece must have copied it before the fall
    // began.
    EXPECT_EQ(m.read32(TASK + HEIGHT), 0x001A0000u + 0x00028000u);  // 26.0 then the first step up
    EXPECT_EQ(s.count(GRAVITY_STEP), 1);
}

TEST(ActorGroundPiece, LandsWhenTheGravityStepReachesZero) {
    struct Case {
        uint32_t vspeed;
        uint32_t height;
        bool landed;
    } cases[] = {
        {0x00010000, 0x00050000, false},  // rising
        {0xFFFF0000, 0x00018000, false},  // falling, 0.5 above after this step
        {0xFFFF8000, 0x00008000, true},   // exactly 0
        {0xFFFE0000, 0x00010000, true},   // below
    };
    // Each turn adds the vertical speed to the height, and a sum of zero or less lands. For
    // example 1.5 - 1.0 leaves 0.5 and the fall goes on, while 0.5 - 0.5 is exactly 0 and lands.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write32(TASK + VSPEED, c.vspeed);
        m.write32(TASK + HEIGHT, c.height);
        m.write16(TASK + ACTION, 0x0C);
        m.write16(TASK + DISPLAY_ATTR, 0x2345);
        ASSERT_TRUE(m.call(FALL));
        if (!c.landed) {
            EXPECT_EQ(s.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE, DISPLAY}));
            EXPECT_TRUE(s.actions().empty());
            continue;
        }
        EXPECT_EQ(s.routines(), (std::vector<uint32_t>{GRAVITY_STEP, SET_ACTION, UPDATE, DISPLAY}));
        // Landing starts the action after the stored one: 0x0C + 1.
        EXPECT_EQ(s.actions(), std::vector<uint16_t>{0x0D});
        EXPECT_FALSE(s.action_without_bit_6());
        // The top hex digit of the attribute is cleared and the lower twelve bits stay.
        EXPECT_EQ(m.read16(TASK + DISPLAY_ATTR), 0x0345);
        // Set to exactly 0 even when the step went below ground, as in the last case, where 1.0 -
        // 2.0 would give -1.0.
        EXPECT_EQ(m.read32(TASK + HEIGHT), 0u);
        EXPECT_EQ(m.read32(TASK + VEL_HEIGHT), 0u);
        EXPECT_EQ(m.read32(TASK + HANDLER), REST);
    }
}

TEST(ActorGroundPiece, RestsIndefinitely) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.write32(TASK + HANDLER, REST);
    // The value that ends the one-shot effect has no such result here: the resting piece stays and
    // is drawn.
    m.write8(TASK + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(m.call(REST));
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
    EXPECT_EQ(m.read32(TASK + HANDLER), REST);
}

// The data in front of the constructor entered as code, with stand-in words of the decoded shape
// (the subtractions and BTST D2,D5 the entries do, then a branch to the constructor): each runs on
// through the stage test to the record call.
TEST(ActorGroundEffect, DataEntriesRunIntoTheConstructor) {
    struct Case {
        uint32_t entry;
        // X holds the borrow of the last subtraction alone. At $017D6E, 0x22 - 0x20 - 4 = 0xFE
        // borrows at the end, so X is 1; 0x10 - 0x20 borrows first, but 0xF0 - 4 = 0xEC does not,
        // so X is 0. The entry at $017D80 takes off 4 six times: 0x20 - 24 = 0x08.
        uint8_t d4;
        uint8_t d4_after;
        uint8_t x;
    } cases[] = {
        {0x017D6E, 0x22, 0xFE, 1}, {0x017D6E, 0x10, 0xEC, 0}, {0x017D80, 0x20, 0x08, 0},
        {0x017D80, 0x14, 0xFC, 1}, {0x017D9E, 0x05, 0xFD, 1}, {0x017DAA, 0x05, 0x05, 1},
        {0x017DB6, 0x05, 0x05, 0},
    };
    for (const auto& c : cases) {
        for (uint16_t stage : {uint16_t{3}, uint16_t{8}}) {
            SCOPED_TRACE(testing::Message() << std::hex << c.entry << " stage " << stage);
            GameMachine m;
            // The last word is a branch distance counted from its own address: $017D78 + 0x5A =
            // $017DD2, the constructor. Moving an entry means changing this distance too.
            m.patch_rom(0x017D6E, {0x0404, 0x0020, 0x5904, 0x0505, 0x6000, 0x005A});
            m.patch_rom(0x017D80, {0x5904, 0x5904, 0x5904, 0x5904, 0x5904, 0x5904, 0x0505, 0x6000, 0x0042});
            m.patch_rom(0x017D9E, {0x5904, 0x5904, 0x0505, 0x6000, 0x002C});
            m.patch_rom(0x017DAA, {0x0505, 0x6000, 0x0024});
            m.patch_rom(0x017DB6, {0x0505, 0x6000, 0x0018});
            m.a(4) = TASK;
            m.write16(STAGE_NUMBER, stage);
            // The marked upper 24 bits must survive, since the subtractions are byte-sized.
            m.d(4) = 0x12345600 | c.d4;
            // A register bit number is taken modulo 32, so 33 tests bit 1 of D5. BTST changes only
            // Z, which lets X from the subtraction reach the check.
            m.d(2) = 33;
            m.d(5) = 0;
            // X set the other way before, where the entry subtracts; as expected after, where not.
            const bool subtracts = c.entry < 0x017DAA;
            const uint8_t x_before = subtracts ? !c.x : c.x;
            set_ccr(m, x_before ? 0x10 : 0x00);
            // Stops at the first service call, so the registers are seen just as the record
            // routine would receive them.
            m.run_block(c.entry);
            EXPECT_EQ(m.d(4), 0x12345600u | c.d4_after);
            EXPECT_EQ(m.flag(FLAG_X), c.x);
            EXPECT_EQ(m.a(0), stage == 8 ? 0x017F7Cu : 0x017E9Au);
            EXPECT_EQ(pending_call(m), (RecordedCall{INIT_OBJECT, stage == 8 ? 0x017EB0u : 0x017DE4u}));
            m.a(7) = 0x10F000;
            // The first run changed D4 and the flags, so both are put back before the same entry
            // is run again.
            m.d(4) = 0x12345600 | c.d4;
            set_ccr(m, x_before ? 0x10 : 0x00);
            expect_verified_block(m, c.entry);
        }
    }
}

}  // namespace
