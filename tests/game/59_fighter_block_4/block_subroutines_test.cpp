// The block subroutines: the placement ($04A800), the trail spawner ($04A85C) and its effect
// ($04A89C, $04A8FA), the action pairs ($04A926, $04A92C, $04A92E, $04A936) and the entries into
// the data among them.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_4_fixture.h"

namespace {

using namespace block4;

// Both objects sit in the $100000 page because a parent link is kept as a 16-bit offset from
// there. Plain subroutines are entered by call with registers set by hand, effect states run
// through pass_in, and entries that end in a library call are stopped there by run_block.
constexpr uint32_t EFFECT = 0x100800, REFERENCE = 0x100900;

TEST(Block4Subroutines, PlacementMirrorsByVariantFacingAndCaller) {
    struct Case {
        uint8_t variant, facing, mirror, x_offset, depth_offset;
        int16_t x, depth;
    };
    // The reference stands at 100, 50 and the usual offsets are 5 and -3. A nonzero variant
    // negates both, a nonzero facing negates x, and the caller's flag negates the depth. For {2,
    // $01, 0} the variant gives -5 and 3, then the facing turns x back: 105 and 53. The $80 rows
    // show that the byte is widened before it is negated: 100 + 128 = 228, where a byte negation
    // would leave -128.
    for (const Case& c : {Case{0, 0, 0, 0x05, 0xFD, 105, 47}, Case{1, 0, 0, 0x05, 0xFD, 95, 53},
                          Case{0, 0x80, 0, 0x05, 0xFD, 95, 47}, Case{0, 0, 1, 0x05, 0xFD, 105, 53},
                          Case{2, 0x01, 0, 0x05, 0xFD, 105, 53}, Case{1, 0x80, 1, 0x05, 0xFD, 105, 47},
                          Case{0, 0, 0, 0x80, 0x7F, -28, 177}, Case{1, 0, 0, 0x80, 0x7F, 228, -77}}) {
        SCOPED_TRACE(testing::Message() << int(c.variant) << " " << int(c.facing) << " " << int(c.mirror) << " "
                                        << int(c.x_offset));
        Block4 b;
        b.m.a(4) = EFFECT;
        b.m.a(3) = REFERENCE;
        b.m.write32(REFERENCE + POS_X, 0x0064ABCD);
        b.m.write32(REFERENCE + POS_Y, 0x00321234);
        b.m.write32(EFFECT + POS_X, 0x00078001);
        b.m.write32(EFFECT + POS_Y, 0x00098002);
        b.m.write8(EFFECT + VARIANT, c.variant);
        b.m.write8(EFFECT + FACING, c.facing);
        // Only the low byte of D0 is the caller's flag. With the upper bytes filled, a wider test
        // would mirror the depth in every row.
        b.m.d(0) = 0xFFFFFF00u | c.mirror;
        b.m.d(1) = 0xAAAA5500u | c.x_offset;
        b.m.d(2) = 0xBBBB6600u | c.depth_offset;
        ASSERT_TRUE(b.m.call(PLACE_RELATIVE));
        EXPECT_EQ(static_cast<int16_t>(b.m.read16(EFFECT + POS_X)), c.x);
        EXPECT_EQ(static_cast<int16_t>(b.m.read16(EFFECT + POS_Y)), c.depth);
        // Only the whole-number words are placed. The effect keeps its own fraction and does not
        // take the reference's $ABCD.
        EXPECT_EQ(b.m.read16(EFFECT + POS_X + 2), 0x8001);
        EXPECT_EQ(b.m.read16(EFFECT + POS_Y + 2), 0x8002);
        // D1 and D2 return the signed offsets that were applied, as words; the upper word of D1 is
        // left alone.
        EXPECT_EQ(static_cast<int16_t>(b.m.d(1)), c.x - 100);
        EXPECT_EQ(b.m.d(1) >> 16, 0xAAAAu);
        EXPECT_EQ(static_cast<int16_t>(b.m.d(2)), c.depth - 50);
    }
}

TEST(Block4Subroutines, TrailSpawnerCountsBelowSixteenEveryFourth) {
    struct Case {
        uint16_t timer;
        bool creates;
        uint16_t variant;
    };
    // A trail needs both low bits of the timer set and a negative 16-bit result of timer - 16;
    // bits 2 and 3 then give the variant, so 11 (binary 1011) gives 2. The sign is that of the
    // wrapped difference, not of a signed comparison: $800F - 16 wraps to $7FFF and creates
    // nothing, while $8013 - 16 is $8003 and creates variant 0.
    for (const Case& c : {Case{15, true, 3}, Case{11, true, 2}, Case{7, true, 1}, Case{3, true, 0}, Case{14, false, 0},
                          Case{12, false, 0}, Case{0, false, 0}, Case{16, false, 0}, Case{19, false, 0},
                          Case{0x800F, false, 0}, Case{0x8010, false, 0}, Case{0x8013, true, 0},
                          Case{0xFFFF, true, 3}, Case{0xFFFB, true, 2}}) {
        SCOPED_TRACE(c.timer);
        Block4 b;
        b.m.write16(P1 + TIMER, c.timer);
        // The marker shows that a pass without a creation leaves the next free block untouched.
        b.m.write16(NEW_BLOCKS + VARIANT, 0x5555);
        ASSERT_TRUE(b.m.call(SPAWN_TRAIL));
        EXPECT_EQ(b.s.count(CREATE_TASK), c.creates ? 1 : 0);
        if (c.creates) {
            EXPECT_EQ(b.created(), (std::vector<uint32_t>{0x04A89C}));
            EXPECT_TRUE(b.tasks_owned_by_fighter());
            EXPECT_EQ(b.m.read16(NEW_BLOCKS + VARIANT), c.variant);
        } else {
            EXPECT_EQ(b.m.read16(NEW_BLOCKS + VARIANT), 0x5555);
        }
    }
}

TEST(Block4Subroutines, TrailEffectPlacesByVariantAndEndsAfterItsAnimation) {
    struct Case {
        uint16_t variant;
        uint8_t owner_side, owner_facing, side;
        // The table holds four bytes per variant, an x word and then a height word. The owner's
        // facing, when nonzero, negates x only: variant 0 with x offset 10 lands at 110 or at 90.
        int16_t x, height;
    };
    // Variants 0 and 1 read the table's first bytes (patched here); 2 and 3 the placed ones.
    for (const Case& c : {Case{0, 0x01, 0x00, 0x88, 110, 22}, Case{0, 0xFE, 0x80, 0x00, 90, 22},
                          Case{1, 0x03, 0x00, 0x88, 101, 20 + 0x58}, Case{2, 0x00, 0x00, 0x00, 68, 68},
                          Case{2, 0x00, 0x01, 0x00, 132, 68}, Case{3, 0x00, 0x80, 0x00, 100, 84}}) {
        SCOPED_TRACE(testing::Message() << c.variant << " " << int(c.owner_facing));
        Block4 b;
        // These three words are variant 0's pair (10, 2) and variant 1's x (1). Variant 1's height
        // word is the unpatched one at $04A91C, which is why $58 is expected there.
        b.m.patch_rom(0x04A916, {0x000A, 0x0002, 0x0001});
        b.m.write16(EFFECT + PARENT, static_cast<uint16_t>(P1 - 0x100000));
        b.m.write8(P1 + SIDE_FLAGS, c.owner_side);
        b.m.write8(P1 + FACING, c.owner_facing);
        b.m.write16(EFFECT + VARIANT, c.variant);
        b.m.write8(EFFECT + SIDE_FLAGS, 0x77);
        b.m.write16(EFFECT + POS_X, 100);
        b.m.write16(EFFECT + HEIGHT, 20);
        b.m.write16(EFFECT + POS_X + 2, 0x4000);
        b.m.d(0) = 0xFFFFFFFF;  // cleared whole before the word index is formed
        ASSERT_TRUE(b.pass_in(EFFECT, 0x04A89C));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{INIT_OBJECT_FROM_RECORD, COPY_PARENT_POSITION,
                                                       SET_OBJECT_ACTION, UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
        EXPECT_EQ(b.s.calls_to(INIT_OBJECT_FROM_RECORD).at(0).a(0), 0x04A832u);
        // Bit 0 of the owner's byte alone decides: $01 and $03 give $88, $FE gives 0. The preset
        // $77 must be replaced whole.
        EXPECT_EQ(b.m.read8(EFFECT + SIDE_FLAGS), c.side);
        EXPECT_EQ(b.m.read8(EFFECT + FACING), c.owner_facing);
        EXPECT_EQ(static_cast<int16_t>(b.m.read16(EFFECT + POS_X)), c.x);
        EXPECT_EQ(b.m.read16(EFFECT + POS_X + 2), 0x4000);
        EXPECT_EQ(static_cast<int16_t>(b.m.read16(EFFECT + HEIGHT)), c.height);
        EXPECT_EQ(b.s.calls_to(SET_OBJECT_ACTION).at(0).d(0), 0x00000013u);
        // The flags are read as they stood when the call was made, so bit 6 has to be set before
        // the action is.
        EXPECT_NE(b.s.calls_to(SET_OBJECT_ACTION).at(0).memory8(OBJECT_FLAGS) & 0x40, 0);
        EXPECT_EQ(b.m.read32(EFFECT + HANDLER), 0x04A8FAu);
    }
    for (uint8_t anim : {uint8_t{0x7F}, uint8_t{0x80}}) {
        Block4 s;
        s.m.write8(EFFECT + ANIM_FLAGS, anim);
        ASSERT_TRUE(s.pass_in(EFFECT, 0x04A8FA));
        // The pass that sees the end of the animation still updates and draws the effect; the new
        // handler takes over on the next pass.
        EXPECT_EQ(s.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
        EXPECT_EQ(s.m.read32(EFFECT + HANDLER), anim & 0x80 ? 0x001326u : 0x04A8FAu);
    }
    // $04A900 goes by the Z flag it is entered with.
    for (uint8_t z : {uint8_t{0}, uint8_t{1}}) {
        Block4 r;
        r.m.a(4) = EFFECT;
        r.m.write32(EFFECT + HANDLER, 0x04A8FA);
        // Z set stands for a clear end bit and keeps the handler, while Z clear installs $001326.
        r.m.flag(FLAG_Z) = z;
        ASSERT_TRUE(r.m.call(0x04A900));
        EXPECT_EQ(r.m.read32(EFFECT + HANDLER), z ? 0x04A8FAu : 0x001326u);
    }
}

TEST(Block4Subroutines, ActionPairsPickByBitZeroOfTheVariant) {
    struct Pair {
        uint32_t entry;
        uint16_t first, second;
    };
    for (const Pair& p : {Pair{0x04A926, 0x0113, 0x0112}, Pair{0x04A92E, 0x0115, 0x0114},
                          Pair{0x04A936, 0x0117, 0x0116}}) {
        for (uint8_t variant : {uint8_t{0}, uint8_t{1}, uint8_t{2}, uint8_t{0xFF}}) {
            SCOPED_TRACE(testing::Message() << p.entry << " " << int(variant));
            Block4 b;
            b.m.a(4) = EFFECT;
            b.m.a(3) = 0x123456;
            b.m.write8(EFFECT + VARIANT, variant);
            b.m.write8(EFFECT + OBJECT_FLAGS, 0);
            ASSERT_TRUE(b.m.call(p.entry));
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{variant & 1 ? p.second : p.first}));
            // A3 carries the owner in the effect states, so picking an action must not disturb it.
            EXPECT_EQ(b.m.a(3), 0x123456u);
        }
    }
    Block4 c;
    c.m.a(4) = EFFECT;
    // $04A92C comes after the pair's address has been loaded, so it takes whatever pair A0 points
    // to. The odd variant picks the second word.
    c.m.a(0) = 0x104000;
    c.m.write16(0x104000, 0x0444);
    c.m.write16(0x104002, 0x0555);
    c.m.write8(EFFECT + VARIANT, 1);
    ASSERT_TRUE(c.m.call(0x04A92C));
    EXPECT_EQ(c.actions(), (std::vector<uint16_t>{0x0555}));
}

TEST(Block4Subroutines, StrayEntriesAmongTheData) {
    // $04A820: two byte ORs through predecremented A0 and A4, then the offsets added with A4 one
    // below its entry value.
    Block4 a;
    a.m.a(0) = 0x104011;
    a.m.write8(0x104010, 0x10);
    // A4 enters one byte high because the predecrement brings it down to EFFECT, and the offsets
    // are then added to that object's position. D2 is -1 as a word, so 20 becomes 19.
    a.m.a(4) = EFFECT + 1;
    a.m.write8(EFFECT, 0x01);
    a.m.write16(EFFECT + POS_X, 10);
    a.m.write16(EFFECT + POS_Y, 20);
    a.m.d(1) = 3;
    a.m.d(2) = 0xFFFF;
    ASSERT_TRUE(a.m.call(0x04A820));
    EXPECT_EQ(a.m.a(0), 0x104010u);
    EXPECT_EQ(a.m.read8(0x104010), 0x7B);
    EXPECT_EQ(a.m.a(4), EFFECT);
    EXPECT_EQ(a.m.read8(EFFECT), 0x25);
    EXPECT_EQ(a.m.read16(EFFECT + POS_X), 13);
    EXPECT_EQ(a.m.read16(EFFECT + POS_Y), 19);

    // $04A91C: the word at A0 ORed with $FFE0 and A0 on by two, then pair A.
    Block4 b;
    b.m.a(4) = EFFECT;
    // $04A91C is an address inside the offset table. Running on from there reaches pair A, which
    // loads its own A0, so the action is $0113 and not a word from this buffer.
    b.m.a(0) = 0x104000;
    b.m.write16(0x104000, 0x0001);
    b.m.d(0) = 0;
    ASSERT_TRUE(b.m.call(0x04A91C));
    EXPECT_EQ(b.m.read16(0x104000), 0xFFE1);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0113}));

    // $04A958 and $04A960: bit tests that change only Z, then the leap-burst move's reset call.
    for (uint32_t entry : {0x04A958u, 0x04A960u}) {
        Block4 c;
        // The registers from A2 up get separate RAM addresses for the bit tests to read; A7 is
        // then given its own stack.
        for (int r = 2; r <= 7; ++r) c.m.a(r) = 0x104000 + 0x10 * r;
        c.m.a(7) = 0x10F000;
        const uint32_t sp = c.m.a(7);
        c.m.run_block(entry);
        EXPECT_EQ(c.m.pc(), RESET_FIGHTER_ACTION);
        EXPECT_EQ(c.m.a(7), sp - 4);
        // Both entries push the same return address, so they meet at one call.
        EXPECT_EQ(c.m.read32(sp - 4), 0x04A96Au);
    }
}

}  // namespace
