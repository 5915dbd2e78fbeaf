// The piece series of fighter blocks 3, 4 and 6 and the airborne owner-matched effects: each
// member's constants, the side on which the x offset is negated, the speeds, the ends, and the
// entries inside their instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "52_move_spawned_effect_objects/effect_fixture.h"

namespace {

using namespace effects;

// Each member is the first handler of one piece. The table's dx is the offset for a non-zero
// facing, so facing zero mirrors it: with dx -24 and the owner at 500, facing $00 puts the piece
// at 524 and facing $40 at 476.
TEST(PieceSeries, SinkingPiecesNegateTheOffsetForFacingZero) {
    struct Member { uint32_t first; uint16_t action; int16_t dx, dy; uint32_t sink; };
    // The four entries lie $26 bytes apart. The sink is a signed long whose high word counts whole
    // units: $FFFE8000 is -1.5 and $FFFF0000 is -1.
    for (const Member& k : std::vector<Member>{{0x03F71E, 0x00FA, -24, 79, 0xFFFE8000},
                                              {0x03F744, 0x00FA, 23, 106, 0xFFFEC800},
                                              {0x03F76A, 0x00FB, -11, 110, 0xFFFEA800},
                                              {0x03F790, 0x00FB, 13, 60, 0xFFFF0000}}) {
        // $40 has neither bit 7 nor bit 0 set, so a handler that tested just one of those bits
        // instead of the whole byte would fail here.
        for (uint8_t facing : {uint8_t{0x00}, uint8_t{0x40}}) {
            Effect e;
            // Fills the motion fields with non-zero values, so that a zero read back later proves
            // the handler cleared the field.
            e.fill_motion();
            e.place_owner(500, 0, 10, facing);
            // The high bit is set for both facings and must not arrive in the effect: only bit 0
            // of the owner's byte is taken over, $81 giving 1 and $80 giving 0.
            e.m.write8(OWNER + SIDE_BYTE, facing ? 0x81 : 0x80);
            ASSERT_TRUE(e.run(k.first));
            SCOPED_TRACE(testing::Message() << std::hex << k.first << " " << int(facing));
            EXPECT_EQ(static_cast<int16_t>(e.m.read16(EFFECT + POS_X)), 500 + (facing ? k.dx : -k.dx));
            EXPECT_EQ(e.m.read16(EFFECT + HEIGHT), 10 + k.dy);
            EXPECT_EQ(e.m.read32(EFFECT + VEL_HEIGHT), k.sink);
            EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), facing ? 1 : 0);
            EXPECT_EQ(e.actions(), (std::vector<uint16_t>{k.action}));
            EXPECT_TRUE(services::every_action_flagged(e.s));
            // VEL_HEIGHT is left out of this list because it holds the sink speed checked above.
            for (uint32_t field : {AUX_VEL_X, AUX_ACCEL_X, EXTRA_VEL_X, EXTRA_ACCEL_X, VEL_X, VEL_Y, VSPEED, GRAVITY})
                EXPECT_EQ(e.m.read32(EFFECT + field), 0u) << field;
            EXPECT_EQ(e.handler(), PLAY_HANDLER);
            // The tag is compared with longs read back from the handler's own code, at +2 and +10
            // from its entry, so the expected bytes differ per member without being listed in the
            // table.
            EXPECT_EQ(e.m.read32(EFFECT + TAG), e.m.read32(k.first + 2));
            EXPECT_EQ(e.m.read32(EFFECT + TAG + 4), e.m.read32(k.first + 10));
            // Each pair is the routine called and the return address of the call. The addresses
            // are the same for all four members, which shows that they join one common path before
            // the record call.
            EXPECT_EQ(e.recorded(), (std::vector<RecordedCall>{{INIT_OBJECT_FROM_RECORD, 0x03F7BE},
                                                               {COPY_PARENT_POSITION, 0x03F7EC},
                                                               {SET_OBJECT_ACTION, 0x03F804},
                                                               {UPDATE_OBJECT, 0x03EC7C},
                                                               {ADD_TO_DISPLAY_LIST, 0x03EC82}}));
        }
    }
    // $03F800: ORI.B #$DC into D0, then the placement from the registers; at the budget the
    // branch to the play-out leaves with the first handler still installed.
    Effect e;
    e.m.d(0) = 0x00000001;
    // Only the low word of D1 may count as the offset. The $FFFF above it would show up if the
    // code added a long.
    e.m.d(1) = 0xFFFF0005;
    e.m.d(2) = 0x00000007;
    e.m.d(3) = 0x12345678;
    e.m.write32(EFFECT + HANDLER, 0x03F790);
    // The facing is written to the effect itself, since this entry lies past the call that copies
    // the owner's position. Being non-zero, it keeps the offset's sign: 0 + 5 = 5.
    e.m.write8(EFFECT + FACING, 0x80);
    e.m.run_block(0x03F800, 0);
    EXPECT_EQ(e.m.d(0), 0xDDu);
    EXPECT_EQ(e.m.read16(EFFECT + POS_X), 5);
    EXPECT_EQ(e.m.read16(EFFECT + HEIGHT), 7);
    EXPECT_EQ(e.m.read32(EFFECT + VEL_HEIGHT), 0x12345678u);
    EXPECT_EQ(e.m.pc(), PLAY_UNTIL_ANIMATION_END);
    EXPECT_EQ(e.handler(), 0x03F790u);
}

// Offset and speed are given for opposite facings: dx is the one for a non-zero facing, speed the
// one for facing zero. The first member at facing $00 starts at 330 with -1.75 per step, at facing
// $80 at 270 with +1.75.
TEST(PieceSeries, ThrownPiecesFlyUntilTheGround) {
    struct Member { uint32_t first; uint32_t speed, gravity, up; int16_t dx, dy; };
    for (const Member& k : std::vector<Member>{{0x03F8FA, 0xFFFE4000, 0x2000, 0x30000, -30, 62},
                                              {0x03F940, 0xFFFE0000, 0x1000, 0x2C000, -20, 52},
                                              {0x03F986, 0xFFFDC000, 0x1000, 0x20000, -12, 40},
                                              {0x03F9CC, 0xFFFD8000, 0x1000, 0x1C000, -6, 30},
                                              {0x03FA12, 0xFFFD4000, 0x1000, 0x10000, 4, 20}}) {
        for (uint8_t facing : {uint8_t{0x00}, uint8_t{0x80}}) {
            Effect e;
            e.fill_motion();
            e.place_owner(300, 0, 0, facing);
            e.m.write8(OWNER + SIDE_BYTE, facing ? 0xFF : 0xFE);
            ASSERT_TRUE(e.run(k.first));
            SCOPED_TRACE(testing::Message() << std::hex << k.first << " " << int(facing));
            EXPECT_EQ(static_cast<int16_t>(e.m.read16(EFFECT + POS_X)), 300 + (facing ? k.dx : -k.dx));
            // The first pass has already changed the vertical speed, yet the height is exactly dy,
            // and its fraction is checked to be zero below.
            EXPECT_EQ(e.m.read16(EFFECT + HEIGHT), k.dy);
            EXPECT_EQ(e.m.read32(EFFECT + VEL_X), facing ? 0u - k.speed : k.speed);
            // The facing byte ends up in the low byte of the gravity. At facing $80 the first
            // member gets $2080 instead of $2000, and its speed after one step is $30000 - $2080 =
            // $2DF80, so a new facing value in the loop also changes both expectations.
            EXPECT_EQ(e.m.read32(EFFECT + GRAVITY), k.gravity | facing);
            EXPECT_EQ(e.m.read32(EFFECT + VSPEED), k.up - (k.gravity | facing));  // one step taken
            for (uint32_t field : {AUX_VEL_X, AUX_ACCEL_X, EXTRA_VEL_X, EXTRA_ACCEL_X, VEL_Y})
                EXPECT_EQ(e.m.read32(EFFECT + field), 0u) << field;
            EXPECT_EQ(e.m.read16(EFFECT + HEIGHT + 2), 0u);
            EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0x0020}));
            EXPECT_TRUE(services::every_action_flagged(e.s));
            EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), facing ? 1 : 0);
            EXPECT_EQ(e.handler(), 0x03FAA8u);
            // The last call returns into the code after $03FAA8, so the first handler runs on into
            // the flight handler in the same pass.
            EXPECT_EQ(e.recorded().back(), (RecordedCall{ADD_TO_DISPLAY_LIST, 0x03FACA}));
        }
    }
    // Entered at the second clear: aux_vel_x stays.
    Effect e;
    e.fill_motion();
    // The first clear takes the four bytes from $03F8FA, so starting four bytes on skips that one
    // alone and the value from fill_motion survives.
    ASSERT_TRUE(e.run(0x03F8FE));
    EXPECT_EQ(e.m.read32(EFFECT + AUX_VEL_X), 0x11111111u);
    // The handler ends at once on the ground (0 counts) or at the animation's end.
    struct Case { uint32_t vspeed, height; uint8_t anim; bool ends; };
    // The sum of speed and height decides, not the height alone. $FFFF8000 + $10000 = $8000 is
    // still above the ground and flies on, while a sum of zero or less ends the piece. The third
    // row has a positive sum and ends through the animation flag.
    for (const Case& k : std::vector<Case>{{0, 0, 0, true}, {0x8000, 0, 0, false}, {0x8000, 0, 0x80, true},
                                          {0xFFFF8000, 0x10000, 0, false},
                                          // below the ground: D0 = -$20000 + $10000, signed
                                          {0xFFFE0000, 0x10000, 0, true}}) {
        Effect f;
        f.m.write32(EFFECT + HANDLER, 0x03FAA8);
        f.m.write32(EFFECT + VSPEED, k.vspeed);
        f.m.write32(EFFECT + HEIGHT, k.height);
        f.m.write8(EFFECT + ANIM_FLAGS, k.anim);
        ASSERT_TRUE(f.run(0x03FAA8));
        // The removal comes in the same pass that finds the end, so an ending piece is not put on
        // the display list once more.
        EXPECT_EQ(f.routines().back(), k.ends ? REMOVE_TASK : ADD_TO_DISPLAY_LIST) << k.vspeed;
    }
}

// The sign rule is the reverse of the two series above: here dx belongs to facing zero and any
// non-zero facing negates it. With dx -7 and the owner at 200, facing $00 gives 193 and facing $01
// gives 207.
TEST(PieceSeries, OffsetPiecesNegateTheOffsetForANonZeroFacing) {
    struct Member { uint32_t first; int16_t dx, dy; uint8_t display; };
    // The members form a slanting line, each 11 further back in x and 16 lower than the one
    // before, with the display byte alternating between $84 and $48.
    for (const Member& k : std::vector<Member>{{0x03FACC, 26, 92, 0x84}, {0x03FAEA, 15, 76, 0x48},
                                              {0x03FB08, 4, 60, 0x84}, {0x03FB26, -7, 44, 0x48},
                                              {0x03FB44, -18, 28, 0x84}}) {
        for (uint8_t facing : {uint8_t{0x00}, uint8_t{0x01}}) {
            Effect e;
            e.fill_motion();
            e.place_owner(200, 0, 5, facing);
            ASSERT_TRUE(e.run(k.first));
            SCOPED_TRACE(testing::Message() << std::hex << k.first << " " << int(facing));
            EXPECT_EQ(static_cast<int16_t>(e.m.read16(EFFECT + POS_X)), 200 + (facing ? -k.dx : k.dx));
            EXPECT_EQ(e.m.read16(EFFECT + HEIGHT), 5 + k.dy);
            EXPECT_EQ(e.m.read8(EFFECT + DISPLAY_BYTE), k.display);
            e.expect_motion_cleared();
            EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0x00F6}));
            EXPECT_TRUE(services::every_action_flagged(e.s));
            EXPECT_EQ(e.handler(), PLAY_HANDLER);
        }
    }
    // place_by_offsets_and_play from $03FAFE with the caller's offsets.
    Effect e;
    // The low word of D0 is the x offset -4 and D1 the height offset 16. Facing $80 negates the
    // first, so the piece lands at 100 + 4 = 104.
    e.m.d(0) = 0x0000FFFC;
    e.m.d(1) = 0x00000010;
    e.place_owner(100, 0, 0, 0x80);
    ASSERT_TRUE(e.run(0x03FAFE));
    EXPECT_EQ(e.m.read16(EFFECT + POS_X), 104);
    EXPECT_EQ(e.m.read16(EFFECT + HEIGHT), 16);
    EXPECT_EQ(e.m.read8(EFFECT + DISPLAY_BYTE), 0x48);
}

TEST(PieceSeries, OffsetSeriesEntriesInsideInstructions) {
    // $03FADE: ORI.W #$197C,(A4)+ moves A4 on by two before the record call.
    Effect e;
    e.m.write16(EFFECT, 0x0001);
    e.m.pc() = 0x03FADE;
    // The run stops at the call itself, before the routine could use A4, which no longer points at
    // the start of the effect.
    ASSERT_TRUE(e.m.run_until(INIT_OBJECT_FROM_RECORD));
    EXPECT_EQ(e.m.read16(EFFECT), 0x197D);
    EXPECT_EQ(e.m.a(4), EFFECT + 2);
    // The return address is $03FAEA + 12, so the entry runs on from the first member's code into
    // the second member's record call.
    EXPECT_EQ(e.m.read32(e.m.a(7)), 0x03FAF6u);
    // $03FB06: ORI.W #$41FA,(A0)+ then MOVE.W (A0)+,-(A3).
    Effect f;
    f.m.a(0) = OTHER;
    f.m.a(3) = OTHER + 0x40;
    f.m.write16(OTHER, 0x0005);
    f.m.write16(OTHER + 2, 0xBEEF);
    f.m.pc() = 0x03FB06;
    ASSERT_TRUE(f.m.run_until(INIT_OBJECT_FROM_RECORD));
    // $0005 OR $41FA = $41FF. The two post-increments then leave A0 at OTHER + 4, and the
    // pre-decrement stores the second word at OTHER + $3E.
    EXPECT_EQ(f.m.read16(OTHER), 0x41FF);
    EXPECT_EQ(f.m.read16(OTHER + 0x3E), 0xBEEF);
    // A0 still has this value at the call, so on this path no record address has been loaded into
    // it.
    EXPECT_EQ(f.m.a(0), OTHER + 4);
    EXPECT_EQ(f.m.a(3), OTHER + 0x3E);
    EXPECT_EQ(f.m.read32(f.m.a(7)), 0x03FB14u);
}

TEST(PieceSeries, AirborneOwnerMatchedEffects) {
    struct Case { uint32_t first; uint32_t attack; uint16_t bound, action; uint32_t record; };
    // The entry at $03F6D4 picks its action by the attack data, $03F81E uses the owner's own
    // action number and its own record, and $03F882 has one fixed action.
    for (const Case& k : std::vector<Case>{{0x03F6D4, 0x00080000, 0x00B3, 0x00DA, 0x043222},
                                          {0x03F6D4, 0x00010000, 0x00B7, 0x00DB, 0x043222},
                                          {0x03F81E, 0x00200000, 0x00BB, 0x00BB, 0x03F874},
                                          {0x03F81E, 0x00010000, 0x00C0, 0x00C0, 0x03F874},
                                          {0x03F882, 0x00000000, 0x00D1, 0x0135, 0x043222}}) {
        Effect e;
        e.fill_motion();
        e.m.write32(OWNER + ATTACK_DATA, k.attack);
        e.m.write16(OWNER + ACTION, k.bound);
        e.m.write8(OWNER + SIDE_BYTE, 0x03);
        ASSERT_TRUE(e.run(k.first));
        SCOPED_TRACE(testing::Message() << std::hex << k.first << " " << k.attack);
        EXPECT_EQ(e.s.registers(INIT_OBJECT_FROM_RECORD, REG_A0), (std::vector<uint32_t>{k.record}));
        // The owner's current action is stored in the effect. It is what the later handler
        // compares against to notice that the owner has moved on.
        EXPECT_EQ(e.m.read16(EFFECT + BOUND_ACTION), k.bound);
        EXPECT_EQ(e.actions(), (std::vector<uint16_t>{k.action}));
        EXPECT_TRUE(services::every_action_flagged(e.s));
        EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), 1);
        e.expect_motion_cleared();
        EXPECT_EQ(e.handler(), 0x03F6A6u);
        EXPECT_EQ(e.routines().back(), ADD_TO_DISPLAY_LIST);
    }
    // Removed in the first frame when the owner has already left the action.
    Effect e;
    e.m.write32(EFFECT + HANDLER, 0x03F882);
    ASSERT_TRUE(e.run(0x03F882));
    EXPECT_EQ(e.routines().back(), REMOVE_TASK);
    // The first handler is still installed, so the pass removed the effect without going on to
    // $03F6A6.
    EXPECT_EQ(e.handler(), 0x03F882u);
    // $03F702: ORI.L #$303C00DA into D0, then the second attack test of move_effect_31.
    for (uint32_t attack : {0u, 0x00020000u}) {
        Effect f;
        f.m.a(3) = OWNER;
        f.m.d(0) = 0x00010000;
        f.m.write32(OWNER + ATTACK_DATA, attack);
        f.m.pc() = 0x03F702;
        ASSERT_TRUE(f.m.run_until(SET_OBJECT_ACTION));
        // $00010000 OR $303C00DA = $303D00DA. With the attack bit set the low word stays $00DA,
        // without it the word becomes $00DB and the high word is kept.
        EXPECT_EQ(f.m.d(0), attack ? 0x303D00DAu : 0x303D00DBu);
    }
    // At the budget the branches into the plain chain leave with the PC there.
    for (auto [entry, pc] : std::vector<std::pair<uint32_t, uint32_t>>{{0x03F6E0, 0x03F644}, {0x03F82A, 0x03F650}}) {
        Effect f;
        f.m.run_block(entry, 0);
        EXPECT_EQ(f.m.pc(), pc);
    }
}

TEST(PieceSeries, ThrownEffectFirstHandlersUpToTheRecordCall) {
    struct Case { uint32_t entry; uint16_t d0, d1; uint32_t d2, d3, d4; bool z; };
    for (const Case& k : std::vector<Case>{{0x03FFAC, 0x0000, 0x0050, 0xFFFF0000, 0x4000, 0x30000, false},
                                          {0x03FFCA, 0x0000, 0x0010, 0xFFFF0000, 0x4000, 0, true},
                                          {0x03FFE4, 0x0008, 0x0040, 0x18000, 0x4000, 0x28000, false}}) {
        Effect e;
        // The high words are marked because D0 and D1 are loaded as words and must keep them,
        // whereas D2 to D4 are replaced as whole longs.
        e.m.d(0) = 0xAAAA5555;
        e.m.d(1) = 0xBBBB5555;
        e.m.pc() = k.entry;
        ASSERT_TRUE(e.m.run_until(INIT_OBJECT_FROM_RECORD));
        EXPECT_EQ(e.m.d(0), 0xAAAA0000u | k.d0) << std::hex << k.entry;
        EXPECT_EQ(e.m.d(1), 0xBBBB0000u | k.d1);
        EXPECT_EQ(e.m.d(2), k.d2);
        EXPECT_EQ(e.m.d(3), k.d3);
        EXPECT_EQ(e.m.d(4), k.d4);
        EXPECT_EQ(e.m.a(0), SHARED_EFFECT_RECORD);
        // All three entries arrive at the same record call, so the registers are the only thing
        // that tells the effects apart there.
        EXPECT_EQ(e.m.read32(e.m.a(7)), 0x040090u);
        // Z follows D4: it is set only for the second entry, where D4 is 0, although D0 is 0 for
        // the first entry as well.
        EXPECT_EQ(e.m.flag(FLAG_Z), k.z);
    }
    // $03FFFC with D0.b = $80: OR.B D0,D0 sets N; D0 to D4 otherwise as they were.
    Effect e;
    e.m.d(0) = 0x80;
    e.m.d(4) = 0x1234;
    e.m.pc() = 0x03FFFC;
    ASSERT_TRUE(e.m.run_until(INIT_OBJECT_FROM_RECORD));
    EXPECT_EQ(e.m.d(0), 0x80u);
    EXPECT_EQ(e.m.d(4), 0x1234u);
    EXPECT_TRUE(e.m.flag(FLAG_N));
    // $03FFE8 keeps D0; $03FFF0 from the D3 load on.
    Effect f;
    f.m.d(0) = 0x77;
    f.m.pc() = 0x03FFE8;
    ASSERT_TRUE(f.m.run_until(INIT_OBJECT_FROM_RECORD));
    EXPECT_EQ(f.m.d(0), 0x77u);
    // Only the low word is compared, as the load leaves the high word alone and this case does not
    // set it.
    EXPECT_EQ(f.m.d(1) & 0xFFFF, 0x40u);
    Effect g;
    g.m.pc() = 0x03FFF0;
    ASSERT_TRUE(g.m.run_until(INIT_OBJECT_FROM_RECORD));
    // D2 keeps its initial 0 because the entry lies behind its load; from $03FFE4 it would be
    // $18000.
    EXPECT_EQ(g.m.d(2), 0u);
    EXPECT_EQ(g.m.d(3), 0x4000u);
    EXPECT_EQ(g.m.d(4), 0x28000u);
}

}  // namespace
