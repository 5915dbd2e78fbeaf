// Move-condition checks on the related fighter (+148) and the computed calls that run them.
#include <gtest/gtest.h>

#include <cstdint>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

constexpr uint32_t CALL_MOVE_CHECK = 0x031200, CALL_TABLE_ROUTINE = 0x031204, CALL_AT_A0 = 0x031208;
constexpr uint32_t BUSY = 0x0312FC, BUSY_OFFSET = 0x031300, MASK_BUSY = 0x03131C;
constexpr uint32_t ATTACKING = 0x03132C, BYTE_135 = 0x031340, DISTANCE = 0x031346;
constexpr uint32_t CHECK = 0x0FF000;  // a stood-in check routine

TEST(MoveConditionChecks, ComputedCallsRunTheListedRoutineAndKeepItsResult) {
    Fighters f;
    // D0 is a byte offset into the table of longs at 0x031210, so 8 selects the third entry,
    // patched here to the address of `CHECK`.
    f.m.patch_rom(0x031210 + 8, {0x000F, 0xF000});
    f.record(CHECK, [](GameMachine& g) {
        g.d(0) = 0x1234;
        set_ccr(g, 0x1B);
    });
    f.m.d(0) = 8;
    ASSERT_TRUE(f.m.call(CALL_MOVE_CHECK));
    EXPECT_EQ(f.m.d(0), 0x1234u);
    EXPECT_EQ(ccr(), 0x1B);
    EXPECT_EQ(f.m.a(0), CHECK);
    ASSERT_EQ(f.calls.size(), 1u);
    // The three entries run into one another and share a single call instruction, so the return
    // address is the same whichever entry is used.
    EXPECT_EQ(f.calls[0].return_address, 0x03120Au);

    // The same through a table of the caller's own and through A0 itself.
    f.m.write32(0x102000 + 12, CHECK);
    f.m.a(0) = 0x102000;
    f.m.d(0) = 12;
    ASSERT_TRUE(f.m.call(CALL_TABLE_ROUTINE));
    f.m.a(0) = CHECK;
    ASSERT_TRUE(f.m.call(CALL_AT_A0));
    ASSERT_EQ(f.calls.size(), 3u);
    EXPECT_EQ(f.calls[2].return_address, 0x03120Au);
}

TEST(MoveConditionChecks, AlwaysAnswersOne) {
    Fighters f;
    // All bits set beforehand, so that only a write of the full long can leave 1.
    f.m.d(0) = 0xFFFFFFFF;
    set_ccr(f.m, 0x1F);
    ASSERT_TRUE(f.m.call(0x03120C));
    EXPECT_EQ(f.m.d(0), 1u);
    EXPECT_EQ(ccr(), 0x10);  // X kept
}

TEST(MoveConditionChecks, BusyAnswersOnTheFirstConditionThatHolds) {
    struct Case {
        uint8_t byte142;
        uint16_t height;
        uint8_t byte135;
        uint32_t long202;
        uint32_t result;
    };
    // The first row group fixes the limit on +142: below 8 answers 1, and 0xFF answers 0, so the
    // comparison is unsigned. With +142 at 8 or more, one of the other fields has to give the 1.
    // The long 0xFFFE00E7 has every bit outside the mask 0x0001FF18 set and still answers 0.
    const Case cases[] = {
        {7, 0, 0, 0, 1},           {0, 0, 0, 0, 1},          {8, 0, 0, 0, 0},
        {0xFF, 0, 0, 0, 0},        {8, 1, 0, 0, 1},          {8, 0x8000, 0, 0, 1},
        {8, 0, 0x80, 0, 1},        {8, 0, 0, 0x00010000, 1}, {8, 0, 0, 0x00000008, 1},
        {8, 0, 0, 0xFFFE00E7, 0},  {9, 0, 0, 0x00000100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.byte142) << " " << c.height << " " << int(c.byte135) << " "
                                        << std::hex << c.long202);
        Fighters f;
        f.m.write8(P2 + 142, c.byte142);
        f.m.write16(P2 + 40, c.height);
        f.m.write8(P2 + 135, c.byte135);
        f.m.write32(P2 + 202, c.long202);
        set_ccr(f.m, 0x10);
        ASSERT_TRUE(f.m.call(BUSY));
        EXPECT_EQ(f.m.d(0), c.result);
        EXPECT_EQ(f.m.a(3), P2);
        // Z mirrors D0, and the X flag set before the call survives.
        EXPECT_EQ(ccr(), c.result ? 0x10 : 0x14);
    }
}

TEST(MoveConditionChecks, MaskEntryTestsD0Alone) {
    for (uint32_t d0 : {0u, 0xFFFE00E7u, 0x00000010u, 0x80000000u}) {
        Fighters f;
        f.m.d(0) = d0;
        ASSERT_TRUE(f.m.call(MASK_BUSY));
        EXPECT_EQ(f.m.d(0), (d0 & 0x0001FF18) ? 1u : 0u);
    }
}

// Entered on the branch's displacement word: ORI.B into D2, the handler long ORed with
// $B02B008E, and the higher-than test that these flags satisfy: D0 = 1 without loading A3.
TEST(MoveConditionChecks, OffsetEntryOrsTheHandlerAndAnswersOne) {
    Fighters f;
    f.m.write32(P1, 0x00031D3E);
    f.m.d(2) = 0x12345601;
    f.m.a(3) = 0xABCDEF;
    ASSERT_TRUE(f.m.call(BUSY_OFFSET));
    EXPECT_EQ(f.m.read32(P1), 0xB02B1DBEu);
    // Only the low byte changes, 0x01 to 0x6D; the upper 0x123456 shows that the OR is byte-sized.
    EXPECT_EQ(f.m.d(2), 0x1234566Du);
    EXPECT_EQ(f.m.d(0), 1u);
    EXPECT_EQ(f.m.a(3), 0xABCDEFu);
}

TEST(MoveConditionChecks, AttackingReturnsTheMaskedBitsOrTheFlagsOfByte135) {
    struct Case {
        uint32_t bits;
        uint8_t byte135;
        uint32_t d0;
        uint8_t ccr;
    };
    // 0xFFFFE0C7 is the complement of the mask 0x00001F38, so it leaves D0 at 0 and the flags then
    // come from byte +135. With 0x01 there, D0 is 0 although Z is clear, so a caller has to test
    // the flags and not D0.
    const Case cases[] = {
        {0x00000100, 0, 0x100, 0x00}, {0xFFFFE0C7, 0, 0, 0x04},  {0xFFFFE0C7, 0x80, 0, 0x08},
        {0, 0x01, 0, 0x00},            {0x00001F38, 0, 0x1F38, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        Fighters f;
        f.m.write32(P2 + 190, c.bits);
        f.m.write8(P2 + 135, c.byte135);
        ASSERT_TRUE(f.m.call(ATTACKING));
        EXPECT_EQ(f.m.d(0), c.d0);
        EXPECT_EQ(ccr(), c.ccr);
    }
    // The byte test alone uses whatever A3 holds.
    Fighters f;
    // 0x102087 is 0x102000 + 135, the byte seen through the A3 set below.
    f.m.write8(0x102087, 0x90);
    f.m.a(3) = 0x102000;
    ASSERT_TRUE(f.m.call(BYTE_135));
    EXPECT_EQ(ccr(), 0x08);
}

TEST(MoveConditionChecks, DistanceIsTheAbsoluteWordDifference) {
    struct Case {
        uint16_t mine, other, distance;
    };
    // $8000 - 1 overflows to $7FFF: N is clear, so no negation, although the difference is negative.
    const Case cases[] = {{100, 40, 60},         {40, 100, 60}, {5, 5, 0}, {0, 0x8000, 0x8000},
                          {0xFFFF, 0, 1},        {0x8000, 1, 0x7FFF}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mine);
        Fighters f;
        f.m.d(0) = 0xABCD0000;
        f.m.write16(P1 + 32, c.mine);
        f.m.write16(P2 + 32, c.other);
        ASSERT_TRUE(f.m.call(DISTANCE));
        // Only the low word is replaced. For 40 and 100 the subtraction gives 0xFFC4, negated to
        // 60; 0 and 0x8000 give 0x8000, which negation leaves as it is, so the distance has to be
        // read as unsigned.
        EXPECT_EQ(f.m.d(0), 0xABCD0000u | c.distance);
        EXPECT_EQ(f.m.a(3), P2);
    }
}

}  // namespace
