// The grab variant check: both selection bits, then the bit of the slot record that the table
// names for the type and grab code.
#include <gtest/gtest.h>

#include <cstdint>

#include "15_arcade_text_display_lists/logged_accesses.h"
#include "hold_fixture.h"

namespace {

using namespace holds;

constexpr uint32_t CHECK = 0x066B16, BIT_TABLE = 0x066B62;

struct Check {
    HoldRun r;
    Check(uint16_t type, uint8_t hit_code, uint8_t slot_byte2) : r(type) {
        r.m.a(3) = HELD;
        r.m.write8(HELD + FLAGS_235, 0x80);
        r.m.write8(ACTOR + 19, 2);
        r.m.write8(ACTOR + HIT_CODE, hit_code);
        r.m.write8(SLOT_TABLE + 8 + 2, slot_byte2);
        r.m.d(0) = 0;
    }
};

TEST(ThrowVariantCheck, TheTablesBitOfTheSlotRecordSelectsTheThrow) {
    struct Case {
        uint16_t type;
        uint8_t hit_code, entry, slot_byte2;
        bool selected;
        uint16_t bit;
    };
    const Case cases[] = {
        {4, 59, 3, 0x08, true, 3},   {4, 59, 3, 0xF7, false, 3},  {4, 60, 5, 0x20, true, 5},
        {4, 60, 5, 0x08, false, 5},  {4, 59, 11, 0x08, true, 3},  {4, 61, 3, 0x08, true, 3},
        {0, 58, 0xF8, 0xFE, false, 0},
    };
    for (const Case& c : cases) {
        Check k(c.type, c.hit_code, c.slot_byte2);
        const uint32_t column = static_cast<uint8_t>(c.hit_code - 0x39) & 1;
        patch_byte(k.r.m, BIT_TABLE + c.type * 2 + column, c.entry);
        patch_byte(k.r.m, BIT_TABLE + c.type * 2 + (column ^ 1), 0x07);  // the other column
        ASSERT_TRUE(k.r.m.call(CHECK));
        SCOPED_TRACE(testing::Message() << c.type << " " << int(c.hit_code) << " " << int(c.entry));
        EXPECT_EQ(k.r.m.read8(ACTOR + FLAGS_235), c.selected ? 0x80 : 0x00);
        EXPECT_EQ(k.r.m.d(0) & 0xFFFF, c.bit);
        EXPECT_EQ(k.r.m.d(1) & 0xFFFF, column);
        EXPECT_EQ(k.r.m.d(7) & 0xFF, c.slot_byte2);
        EXPECT_EQ(k.r.m.a(0), SLOT_TABLE + 8);
        if (!c.selected) {
            EXPECT_EQ(ccr() & 0x04, 4);  // the bit test found it clear
        }
    }
}

TEST(ThrowVariantCheck, EitherSelectionBitStopsItBeforeAnyRead) {
    // Already selected: nothing changes; the grabbed object not allowing it: nothing is read.
    struct Case {
        uint8_t own, held;
    };
    for (const Case& c : {Case{0x80, 0x80}, Case{0x00, 0x7F}}) {
        Check k(4, 59, 0xFF);
        k.r.m.write8(ACTOR + FLAGS_235, c.own);
        k.r.m.write8(HELD + FLAGS_235, c.held);
        k.r.m.a(0) = 0x12345678;
        k.r.m.d(7) = 0x0000AA00;
        ASSERT_TRUE(k.r.m.call(CHECK));
        EXPECT_EQ(k.r.m.read8(ACTOR + FLAGS_235), c.own);
        EXPECT_EQ(k.r.m.a(0), 0x12345678u);
        EXPECT_EQ(k.r.m.d(7), 0x0000AA00u);
    }
}

TEST(ThrowVariantCheck, TheStopsReadOnlyTheSelectionBytesTheyTest) {
    // Already selected: only the current object's +235 is read; the grabbed object not allowing
    // it: only the two +235 bytes, no slot record and no table.
    struct Case {
        uint8_t own, held;
        std::vector<LoggedAccess> reads;
    };
    const Case cases[] = {
        {0x80, 0x80, {{false, ACTOR + FLAGS_235, 0x80, 1}}},
        {0x00, 0x7F, {{false, ACTOR + FLAGS_235, 0x00, 1}, {false, HELD + FLAGS_235, 0x7F, 1}}},
    };
    for (const Case& c : cases) {
        Check k(4, 59, 0xFF);
        k.r.m.write8(ACTOR + FLAGS_235, c.own);
        k.r.m.write8(HELD + FLAGS_235, c.held);
        const uint32_t stack = k.r.m.a(7);
        access_log_begin();
        ASSERT_TRUE(k.r.m.call(CHECK));
        EXPECT_EQ(end_access_log(stack, 8), c.reads) << int(c.own) << " " << int(c.held);
    }
}

TEST(ThrowVariantCheck, TheTypeIndexIsAWordAndSignExtended) {
    // Type x 2 wraps in the word ($8002 names row 2) and a word of $8000 or more reads before the
    // table: type $FFFF reads $066B60 + column, the RTS's bytes $4E and $75 (bits 6 and 5).
    struct Case {
        uint16_t type;
        uint8_t hit_code, slot_byte2;
        uint16_t bit;
    };
    const Case cases[] = {{0x8002, 59, 0x10, 4}, {0x8002, 60, 0x02, 1}, {0xFFFF, 59, 0x40, 6}, {0xFFFF, 60, 0x20, 5}};
    for (const Case& c : cases) {
        Check k(c.type, c.hit_code, c.slot_byte2);
        patch_byte(k.r.m, BIT_TABLE + 2 * 2, 0x04);
        patch_byte(k.r.m, BIT_TABLE + 2 * 2 + 1, 0x01);
        ASSERT_TRUE(k.r.m.call(CHECK));
        SCOPED_TRACE(testing::Message() << std::hex << c.type << " " << int(c.hit_code));
        EXPECT_EQ(k.r.m.d(0) & 0xFFFF, c.bit);
        EXPECT_EQ(k.r.m.read8(ACTOR + FLAGS_235), 0x80);
    }
}

TEST(ThrowVariantCheck, TheSecondByteOfD0MovesTheSlotRecord) {
    struct Case {
        uint32_t d0;
        uint32_t record;
    };
    // $01xx: record (0x102) * 4; $40xx wraps past $FFFF; $20xx reaches below the table.
    const Case cases[] = {{0x0100, SLOT_TABLE + 0x0408}, {0x4000, SLOT_TABLE + 0x0008},
                          {0x2000, SLOT_TABLE + 0x8008 - 0x10000}};
    for (const Case& c : cases) {
        Check k(4, 59, 0);
        k.r.m.d(0) = c.d0;
        ASSERT_TRUE(k.r.m.call(CHECK));
        EXPECT_EQ(k.r.m.a(0), c.record) << std::hex << c.d0;
    }
}

TEST(ThrowVariantCheck, TheWordStepsKeepTheUpperHalves) {
    // D0 and D1 are worked in words and D7 takes one byte: the upper halves come back unchanged.
    Check k(4, 60, 0x20);
    patch_byte(k.r.m, BIT_TABLE + 4 * 2 + 1, 0xFD);
    k.r.m.d(0) = 0x5A5A0000;
    k.r.m.d(1) = 0xA5A5FFFF;
    k.r.m.d(7) = 0x12345600;
    ASSERT_TRUE(k.r.m.call(CHECK));
    EXPECT_EQ(k.r.m.d(0), 0x5A5A0005u);
    EXPECT_EQ(k.r.m.d(1), 0xA5A50001u);
    EXPECT_EQ(k.r.m.d(7), 0x12345620u);
    EXPECT_EQ(k.r.m.read8(ACTOR + FLAGS_235), 0x80);
}

}  // namespace
