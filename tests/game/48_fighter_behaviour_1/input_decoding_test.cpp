// Input decoding: the slot record's bytes, the button code through button_code_table, the
// command grid by byte +224, and the direction codes with the "nothing changed" Z flag.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

// Checks how a fighter's input bytes become codes, calling each routine with known records and
// patched ROM tables. The slot readers fetch bytes of a four-byte record into D7 and D6; the
// button routine turns the high half of D6 into a code, and the direction routine turns the low
// half of D7 into two more. Both keep the previous code in a neighbouring byte, and Z reports a
// zero button code or an unchanged direction. Entries in mid-routine show which registers the
// skipped instructions would have prepared.
constexpr uint32_t SLOT_BYTES_0_1 = 0x031E9A, READ_AT_D0 = 0x031EA8, SLOT_ENTRY = 0x031EB6,
                   SECOND_DOUBLING = 0x031EC2, AND_ENTRY = 0x031EC6, BUTTON_CODE = 0x031ED4,
                   GRID_TABLE = 0x031F4A, DIRECTION = 0x0320D2, OR_ENTRY = 0x0320F0, TAIL = 0x032100;
constexpr uint32_t SLOT_TABLE = 0x1041AA;

TEST(InputDecoding, SlotReadersReturnTheRecordBytes) {
    for (uint8_t slot : {0, 1, 3}) {
        SCOPED_TRACE(int(slot));
        const uint32_t rec = SLOT_TABLE + 4u * slot;
        Fighters f;
        f.m.write8(P1 + 19, slot);
        // Four different bytes reveal which ones are read: SLOT_BYTES_0_1 returns bytes 0 and 1,
        // while SLOT_ENTRY returns bytes 0 and 2.
        f.m.write32(rec, 0x8A9BACBD);
        // All ones beforehand prove that the readers clear the upper bits, which the direction
        // lookup needs because it indexes with the full D7.
        f.m.d(0) = f.m.d(6) = f.m.d(7) = 0xFFFFFFFF;
        ASSERT_TRUE(f.m.call(SLOT_BYTES_0_1));
        EXPECT_EQ(f.m.d(7), 0x8Au);
        EXPECT_EQ(f.m.d(6), 0x9Bu);
        EXPECT_EQ(f.m.d(0), 4u * slot);
        EXPECT_EQ(f.m.a(0), rec);
        // N alone is set, as the loaded bytes 0x8A and 0x9B both have bit 7 set.
        EXPECT_EQ(ccr() & 0x0F, 0x08);

        f.m.d(0) = f.m.d(6) = f.m.d(7) = 0xFFFFFFFF;
        ASSERT_TRUE(f.m.call(SLOT_ENTRY));
        EXPECT_EQ(f.m.d(7), 0x8Au);
        EXPECT_EQ(f.m.d(6), 0xACu);
        EXPECT_EQ(f.m.d(0), 4u * slot);
        EXPECT_EQ(f.m.a(0), rec);
    }
}

TEST(InputDecoding, LaterEntriesUseTheCallersD0) {
    Fighters f;
    f.m.write32(SLOT_TABLE + 8, 0x11223344);
    // This entry takes D0 as a ready byte offset, so 8 means record 2. The clearing of D6 and D7
    // lies before it, and their upper 24 bits therefore stay.
    f.m.d(0) = 8;
    f.m.d(6) = 0xAAAAAAAA;
    f.m.d(7) = 0xBBBBBBBB;
    ASSERT_TRUE(f.m.call(READ_AT_D0));
    EXPECT_EQ(f.m.d(7), 0xBBBBBB11u);
    EXPECT_EQ(f.m.d(6), 0xAAAAAA22u);

    f.m.d(0) = 2;  // doubled once: record 1
    f.m.write32(SLOT_TABLE + 4, 0x55667788);
    ASSERT_TRUE(f.m.call(SECOND_DOUBLING));
    EXPECT_EQ(f.m.d(0), 4u);
    EXPECT_EQ(f.m.d(7), 0xBBBBBB55u);
    EXPECT_EQ(f.m.d(6), 0xAAAAAA77u);
}

// Inside the address computation: AND.L D0 into the long at A2 - $2E40, then the record bytes
// at the caller's A0.
TEST(InputDecoding, AndEntryChangesTheLongAtA2) {
    Fighters f;
    // A2 - 0x2E40 is 0x102000, and 0xF0F0FFFF & 0x0FFF00F0 gives 0x00F000F0.
    f.m.a(2) = 0x104E40;
    f.m.write32(0x102000, 0xF0F0FFFF);
    f.m.d(0) = 0x0FFF00F0;
    f.m.a(0) = 0x102100;
    f.m.write16(0x102100, 0x1234);
    f.m.write8(0x102102, 0x56);
    f.m.d(6) = 0xAAAAAAAA;
    f.m.d(7) = 0xBBBBBBBB;
    ASSERT_TRUE(f.m.call(AND_ENTRY));
    EXPECT_EQ(f.m.read32(0x102000), 0x00F000F0u);
    EXPECT_EQ(f.m.d(7), 0xBBBBBB12u);
    EXPECT_EQ(f.m.d(6), 0xAAAAAA56u);
    EXPECT_EQ(f.m.d(0), 0x0FFF00F0u);
}

TEST(InputDecoding, ButtonCodeFromTheTopFourBits) {
    struct Case {
        uint8_t byte2;
        uint8_t code;
    };
    // button_code_table byte i = i * 3 (0 for index 0).
    const Case cases[] = {{0x00, 0}, {0x0F, 0}, {0x10, 3}, {0x1F, 3}, {0xF0, 45}, {0x80, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.byte2));
        Fighters f;
        std::vector<uint16_t> table;
        // ROM is patched in words, so each one packs two table bytes with the even index in the
        // high half.
        for (int i = 0; i < 16; i += 2) table.push_back(static_cast<uint16_t>((i * 3) << 8 | (i + 1) * 3));
        f.m.patch_rom(0x031EE8, table);
        // The old code must move to +131 before the new one overwrites +130. For 0x80 the index is
        // 8 and the new code 24.
        f.m.write8(P1 + 130, 0x77);
        f.m.d(6) = 0xABCD0000u | c.byte2;
        ASSERT_TRUE(f.m.call(BUTTON_CODE));
        EXPECT_EQ(f.m.read8(P1 + 131), 0x77);
        EXPECT_EQ(f.m.read8(P1 + 130), c.code);
        EXPECT_EQ(f.m.d(6), 0xABCD0000u | (c.byte2 >> 4));
        EXPECT_EQ(ccr() & 0x04, c.code ? 0 : 0x04);
    }
}

TEST(InputDecoding, CommandGridBy224) {
    // 0x82 has the low bits of 2 but must still get the default grid, so the whole byte is
    // compared.
    for (uint8_t b224 : {0, 1, 2, 3, 0x82}) {
        Fighters f;
        f.m.write8(P1 + 224, b224);
        ASSERT_TRUE(f.m.call(GRID_TABLE));
        EXPECT_EQ(f.m.a(1), b224 == 2 ? 0x058018u : 0x057C80u);
        EXPECT_EQ(ccr() & 0x04, b224 == 2 ? 0x04 : 0);
    }
}

// Direction tables: abs byte i = $20 + i, facing-set byte i = i, facing-clear byte i = $10 + i.
struct Directions : Fighters {
    // The three tables of 16 bytes lie back to back in this order: abs at +0, facing set at +16
    // and facing clear at +32.
    Directions() {
        std::vector<uint16_t> t;
        for (int base : {0x20, 0x00, 0x10})
            for (int i = 0; i < 16; i += 2) t.push_back(static_cast<uint16_t>((base + i) << 8 | (base + i + 1)));
        m.patch_rom(0x03211A, t);
    }
};

TEST(InputDecoding, DirectionCodesAndTheNothingChangedFlag) {
    struct Case {
        uint8_t facing, saved, old_code, prev_button;
        uint8_t bits;
        uint8_t code;
        bool z;
    };
    // Bit 7 of the facing byte picks the table: 0x80 with bits 5 gives 0x05, 0x00 gives 0x15. Z
    // needs the new code to equal the old one, the facing to equal the saved facing, and no
    // earlier button code in +131. The fourth and fifth cases keep the direction code and break
    // one of the other two conditions each.
    const Case cases[] = {
        {0x80, 0x80, 0x05, 0, 0x05, 0x05, true},  {0x00, 0x00, 0x15, 0, 0x05, 0x15, true},
        {0x80, 0x80, 0x04, 0, 0x05, 0x05, false}, {0x80, 0x80, 0x05, 1, 0x05, 0x05, false},
        {0x80, 0x00, 0x05, 0, 0xF5, 0x05, false}, {0x7F, 0x7F, 0x1F, 0, 0x0F, 0x1F, true},
        {0x80, 0x80, 0xFF, 0, 0x0F, 0x0F, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.facing) << " " << int(c.old_code) << " " << int(c.bits));
        Directions f;
        f.m.write8(P1 + 88, c.facing);
        f.m.write8(P1 + 89, c.saved);
        f.m.write8(P1 + 128, c.old_code);
        f.m.write8(P1 + 131, c.prev_button);
        f.m.d(7) = c.bits;  // zero-extended, as the slot readers leave it: the full D7 indexes
        ASSERT_TRUE(f.m.call(DIRECTION));
        EXPECT_EQ(f.m.read8(P1 + 128), c.code);
        EXPECT_EQ(f.m.read8(P1 + 129), c.old_code);
        EXPECT_EQ(f.m.read8(P1 + 134), 0x20 + (c.bits & 0x0F));
        EXPECT_EQ(f.m.d(0), c.code);
        EXPECT_EQ(f.m.d(7), c.bits & 0x0Fu);
        EXPECT_EQ(ccr() & 0x04, c.z ? 0x04 : 0);
    }
}

TEST(InputDecoding, DirectionTailAndTheOrEntry) {
    {
        Directions f;  // Z clear on entry: return at once
        // D1 would be reloaded with the facing byte if the tests ran, so an unchanged 0x11 shows
        // the early return.
        f.m.d(1) = 0x11;
        set_ccr(f.m, 0);
        ASSERT_TRUE(f.m.call(TAIL));
        EXPECT_EQ(f.m.d(1), 0x11u);
        EXPECT_EQ(ccr() & 0x04, 0);
    }
    {
        Directions f;  // Z set: the button and facing tests
        f.m.write8(P1 + 88, 0x80);
        f.m.write8(P1 + 89, 0x80);
        set_ccr(f.m, 0x04);
        ASSERT_TRUE(f.m.call(TAIL));
        EXPECT_EQ(f.m.d(1) & 0xFF, 0x80u);
        EXPECT_EQ(ccr() & 0x04, 0x04);
    }
    {
        Directions f;  // ORI.L #$19400080,D1, then the abs store and the compare with D0
        f.m.d(1) = 1;
        f.m.d(7) = 3;
        f.m.d(0) = 0x09;
        f.m.a(0) = 0x1234;
        // The store to +128 lies before this entry, so 0x44 must survive. D0 equals the old code
        // in +129.
        f.m.write8(P1 + 128, 0x44);
        f.m.write8(P1 + 129, 0x09);
        ASSERT_TRUE(f.m.call(OR_ENTRY));
        EXPECT_EQ(f.m.d(1) & 0xFFFFFF00u, 0x19400000u);  // the tail reloads D1's low byte
        EXPECT_EQ(f.m.read8(P1 + 134), 0x23);
        EXPECT_EQ(f.m.read8(P1 + 128), 0x44);
        EXPECT_EQ(f.m.a(0), 0x1234u);
    }
}

}  // namespace
