// The per-type and per-code lookups of the fighter moves: table longs and words by type, the
// type's action request, the byte for a hit code, the move class, the per-player move record,
// the second pair of the move-table row test and the direction bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"

namespace {

// The routines find the fighter through A4, which SetUp points here.
constexpr uint32_t FIGHTER = 0x100400;
constexpr uint32_t TYPE = 16;

struct Lookup : ::testing::Test {
    GameMachine m;
    // The loops call this again for each case, but it restores only A4 and A5. Memory, ROM patches
    // and data registers carry over, so each case has to write every field it depends on.
    void SetUp() override {
        m.a(4) = FIGHTER;
        m.a(5) = 0x108000;
    }
    // The type is a word, which lets the tests pass values far beyond the real types to reach the
    // wrap of the table offset.
    void type(uint16_t t) { m.write16(FIGHTER + TYPE, t); }
};

TEST_F(Lookup, TypeTableLongsReadFourBytesPerTypeAsASignedWordOffset) {
    struct Case {
        uint32_t routine, table;
        uint16_t type;
        int32_t offset;
        uint8_t ccr;
        bool placed_high;  // the long's high word is placed code (an RTS): the ROM's own
    };
    // The offset is the type times 4, kept to 16 bits and then sign-extended. 13 gives 52; 0x3FFF
    // gives 0xFFFC, which is -4; 0x2000 gives 0x8000, which is -0x8000. The last two therefore
    // read in front of the table.
    const Case cases[] = {
        {0x037196, 0x0371A6, 0, 0, 0x00, false},    {0x037196, 0x0371A6, 13, 52, 0x00, false},
        {0x037364, 0x037372, 13, 52, 0x00, false},  {0x037196, 0x0371A6, 0x3FFF, -4, 0x08, true},
        {0x037364, 0x037372, 0x2000, -0x8000, 0x08, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        SetUp();
        type(c.type);
        const uint32_t at = c.table + c.offset;
        uint32_t wanted = 0x81234567;
        // Overwriting the high word would destroy an instruction, so it is read from the ROM and
        // only the low word is patched. An RTS is 0x4E75, so N is clear in this case, while the
        // 0x8123 of the other cases sets it.
        if (c.placed_high) {
            wanted = static_cast<uint32_t>(m.read16(at)) << 16 | 0x4567;
            m.patch_rom(at + 2, {0x4567});
        } else {
            m.patch_rom(at, {0x8123, 0x4567});
        }
        // The dirty high half of D0 must affect neither the offset nor the long returned.
        m.d(0) = 0xFFFF0000;
        const Counters start = counters();
        ASSERT_TRUE(m.call(c.routine));
        EXPECT_EQ(m.d(0), wanted);
        EXPECT_EQ(ccr() & 0x10, c.ccr & 0x10);                // X from the second doubling
        EXPECT_EQ(ccr() & 0x0F, wanted >> 31 ? 0x08 : 0x00);  // N from the long
        // Both counters must grow by the same amounts in each case, so neither a wrapped offset
        // nor the choice of routine changes the cost.
        expect_added(start, 54, 5);
    }
}

TEST_F(Lookup, TypeOf4000ReadsTheFirstLongWithXSet) {
    // 0x4000 times 4 is 0x10000: the word becomes 0, which selects the first long, and the bit
    // shifted out goes to X. Loading the zero long then sets Z without touching X, which gives
    // 0x14.
    type(0x4000);
    m.patch_rom(0x0371A6, {0, 0});
    ASSERT_TRUE(m.call(0x037196));
    EXPECT_EQ(m.d(0), 0u);
    EXPECT_EQ(ccr(), 0x14);
}

TEST_F(Lookup, TypeByteOfTheGroundOrAirForm) {
    for (uint8_t value : {0x00, 0x01, 0x80}) {
        SCOPED_TRACE(static_cast<int>(value));
        SetUp();
        type(1);
        m.patch_rom(0x0375CE, {static_cast<uint16_t>(value)});  // type 1: the byte at $0375CF
        // All ones in D1 beforehand show that the upper 24 bits are really cleared. For 0x80 the
        // result is 0x00000080, yet N is set, so the flags come from the byte and not from the
        // extended long.
        m.d(1) = 0xFFFFFFFF;
        ASSERT_TRUE(m.call(0x0375C2));
        EXPECT_EQ(m.d(1), value);  // zero-extended
        EXPECT_EQ(m.d(0) & 0xFFFF, 1u);
        EXPECT_EQ(ccr() & 0x0C, value == 0 ? 0x04 : value & 0x80 ? 0x08 : 0);
    }
}

TEST_F(Lookup, ActionRequestByType) {
    struct Case {
        uint8_t table_byte, request;
        uint32_t d0;
        uint8_t ccr;
    };
    // Z set means that the request at +161 equals the type's byte. A table byte of 0 answers -1 in
    // D0 with N set, even though the request is 0 too, so it never counts as a match. 3 against 4
    // borrows and gives N and C (0x09); 3 against 2 gives no flags.
    const Case cases[] = {{0, 0, 0xFFFFFFFF, 0x08}, {3, 3, 3, 0x04}, {3, 4, 3, 0x09}, {3, 2, 3, 0x00}};
    for (const Case& c : cases) {
        SetUp();
        type(5);
        // The type's byte is the low half of the word. 0xEE in the high half belongs to the
        // neighbouring type and would show up in D0 if the index were off by one.
        m.patch_rom(0x0373C4, {static_cast<uint16_t>(0xEE00 | c.table_byte)});
        m.write8(FIGHTER + 161, c.request);
        ASSERT_TRUE(m.call(0x0373CE));
        EXPECT_EQ(m.d(0), c.d0);
        EXPECT_EQ(m.d(1) & 0xFFFF, 5u);
        EXPECT_EQ(ccr() & 0x0F, c.ccr);
    }
}

TEST_F(Lookup, ByteForHitCodeAndType) {
    struct Case {
        uint8_t hit;
        uint16_t type;
        uint32_t d0, d1;
        bool zero;
    };
    // Row 0 (type 1) of the table: bytes 10..17; type 2: 20..27.
    const Case cases[] = {
        {0, 1, 0, 0, true},          {9, 1, 0, 0, true},  {0x7F, 1, 0, 0, true},
        {1, 1, 10, 0, false},        {8, 2, 27, 15, false}, {3, 0, 2, 0, true},
        {0x90, 1, 0x42, 0x8F, false},
        // $85 - 9 overflows: a signed compare still finds it below 9. The byte at +$84 is placed
        // code, the ROM's own $D0.
        {0x85, 1, 0xD0, 0x84, false},
    };
    std::vector<uint16_t> rows;
    for (int b = 0; b < 8; b += 2) rows.push_back(static_cast<uint16_t>((10 + b) << 8 | (11 + b)));
    for (int b = 0; b < 8; b += 2) rows.push_back(static_cast<uint16_t>((20 + b) << 8 | (21 + b)));
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.hit));
        SetUp();
        m.patch_rom(0x037942, rows);
        m.patch_rom(0x037942 + 0x8E, {0x0042});
        // The 0x85 case relies on this byte of the ROM itself, so the test stops here if the image
        // differs.
        ASSERT_EQ(m.read8(0x037942 + 0x84), 0xD0);
        m.write8(FIGHTER + 180, c.hit);
        type(c.type);
        ASSERT_TRUE(m.call(0x03790C));
        EXPECT_EQ(m.d(0), c.d0);
        EXPECT_EQ(m.d(1) & 0xFFFF, c.d1);
        EXPECT_EQ((ccr() & 0x04) != 0, c.zero);
    }
}

TEST_F(Lookup, MoveClassFromTheTypesTable) {
    struct Case {
        uint8_t move, class_byte, expected;
    };
    // The class is read for moves up to 50, compared as signed, so 51 gets class 1 without a look
    // at the table and 0x80 (-128) still reads its entry. A class byte of 0 also becomes 1.
    const Case cases[] = {{0, 2, 2}, {50, 3, 3}, {51, 3, 1}, {0x80, 4, 4}, {7, 0, 1}};
    for (const Case& c : cases) {
        SetUp();
        type(1);
        m.patch_rom(0x036764 + 4, {0x000F, 0xE000});
        // ROM is patched by words, so the address is rounded down to even and the class goes into
        // the high byte for an even move and into the low byte for an odd one.
        m.patch_rom(0x0FE000 + (c.move & ~1u), {static_cast<uint16_t>(c.move & 1 ? c.class_byte : c.class_byte << 8)});
        m.write8(FIGHTER + 180, c.move);
        m.write8(FIGHTER + 173, 0x55);
        ASSERT_TRUE(m.call(0x036736));
        EXPECT_EQ(m.read8(FIGHTER + 173), c.expected);
        EXPECT_EQ(m.d(1), c.move);
        EXPECT_EQ(m.a(0), 0x0FE000u);
    }
}

// The per-player record: type 1's pair at $0362A0 enables record 2 at $036600.
TEST_F(Lookup, PerPlayerMoveRecordCheck) {
    struct Case {
        const char* name;
        uint8_t player_byte, b137, b130, b180, b128;
        uint16_t rec01, rec23;
        uint32_t d0;
        bool match;
    };
    // The checks run in order, and a mismatch leaves the refusing record byte in the low byte of
    // D0. With record 04 01 05 07, +130 of 5 answers 4, +128 of 2 answers 1, and move 6, which is
    // neither 5 nor 7, answers 7. The limit of 32 on +137 is signed, so 0x80 passes.
    const Case cases[] = {
        {"per-player byte clear", 0, 0, 4, 7, 1, 0x0401, 0x0507, 1, false},
        {"+137 of 32", 1, 32, 4, 7, 1, 0x0401, 0x0507, 1, false},
        {"+137 of 31", 1, 31, 4, 7, 1, 0x0401, 0x0507, 0, true},
        {"+137 negative goes on", 1, 0x80, 4, 7, 1, 0x0401, 0x0507, 0, true},
        {"+130 differs: the record byte", 1, 0, 5, 7, 1, 0x0401, 0x0507, 4, false},
        {"byte 2 zero: any move", 1, 0, 4, 9, 1, 0x0401, 0x0007, 0, true},
        {"move matches byte 2", 1, 0, 4, 5, 1, 0x0401, 0x0507, 0, true},
        {"move matches neither: byte 3", 1, 0, 4, 6, 1, 0x0401, 0x0507, 7, false},
        {"byte 1 $FF: any +128", 1, 0, 4, 7, 9, 0x04FF, 0x0507, 0, true},
        {"+128 differs: byte 1", 1, 0, 4, 7, 2, 0x0401, 0x0507, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        type(1);
        // The byte is picked by +136, which is set to 1 on the next line, so the two must agree.
        m.write8(0x108A84 + 1, c.player_byte);
        m.write8(FIGHTER + 136, 1);
        m.write8(FIGHTER + 137, c.b137);
        m.write8(FIGHTER + 130, c.b130);
        m.write8(FIGHTER + 180, c.b180);
        m.write8(FIGHTER + 128, c.b128);
        // These marker values separate the outcomes: a match clears +208 and +186, while a refusal
        // must leave both untouched.
        m.write32(FIGHTER + 208, 0x12345678);
        m.write8(FIGHTER + 186, 0x33);
        m.patch_rom(0x0362A0, {0x0102});
        m.patch_rom(0x036600, {c.rec01, c.rec23, 0x2A00});
        m.d(0) = 0xFFFFFFFF;  // cleared whole before the player index is loaded into it
        ASSERT_TRUE(m.call(0x0362BC));
        EXPECT_EQ(m.d(0) & 0xFF, c.d0);
        EXPECT_EQ((ccr() & 0x04) != 0, c.match);
        EXPECT_EQ(m.read32(FIGHTER + 208), c.match ? 0u : 0x12345678u);
        EXPECT_EQ(m.read8(FIGHTER + 186), c.match ? 0 : 0x33);
        if (c.match) {
            EXPECT_EQ(m.read8(FIGHTER + 174), 0x2A);
        }
    }
}

TEST_F(Lookup, MovePointerFromTheTypesRecordNumber) {
    type(1);
    // The record number is the low byte of the pair. Number 3 gives (3 - 1) * 4 = 8, the offset
    // patched on the next line.
    m.patch_rom(0x0362A0, {0x0103});
    m.patch_rom(0x036612 + 8, {0x000A, 0xBCDE});
    m.write32(FIGHTER + 208, 0x11111111);
    m.write8(FIGHTER + 182, 0);
    ASSERT_TRUE(m.call(0x0363AC));
    EXPECT_EQ(m.read32(FIGHTER + 208), 0x11111111u);  // +182 clear: nothing but D2
    EXPECT_EQ(m.d(2), 0u);
    m.write8(FIGHTER + 182, 2);
    m.d(1) = 0xFFFFFFFF;
    ASSERT_TRUE(m.call(0x0363AC));
    EXPECT_EQ(m.d(1), 2u);
    EXPECT_EQ(m.read32(FIGHTER + 208), 0x000ABCDEu);
    EXPECT_EQ(m.d(0), 8u);
    // Record number 0 wraps to the long at +$3FC.
    m.patch_rom(0x0362A0, {0x0100});
    // 0 - 1 wraps within a byte to 0xFF, and 0xFF * 4 is 0x3FC, so the result is a forward offset
    // and not -4.
    m.patch_rom(0x036612 + 0x3FC, {0x0001, 0x2345});
    ASSERT_TRUE(m.call(0x0363AC));
    EXPECT_EQ(m.d(0), 0x3FCu);
    EXPECT_EQ(m.read32(FIGHTER + 208), 0x00012345u);
}

TEST_F(Lookup, SecondPairOfTheRowTest) {
    struct Case {
        const char* name;
        bool z_in;
        uint8_t byte3, byte4, d6, d0, rows;
        bool match;
    };
    // The Z flag is an input: when it is set on entry the row is refused although both codes would
    // match. Otherwise byte 3 must equal D6, and byte 4 must equal the low byte of D0 or be 0xFF.
    const Case cases[] = {
        {"entered with Z set", true, 5, 6, 5, 6, 0, false},
        {"first code differs", false, 5, 6, 4, 6, 0, false},
        {"both codes", false, 5, 6, 5, 6, 0, true},
        {"second code any", false, 5, 0xFF, 5, 9, 0, true},
        {"second code differs", false, 5, 6, 5, 7, 0, false},
        {"rows wrap", false, 5, 6, 5, 6, 0xFF, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        m.a(0) = 0x102000;
        m.write8(0x102003, c.byte3);
        m.write8(0x102004, c.byte4);
        m.write32(0x102006, 0x0003ABCD);
        m.write8(FIGHTER + 186, 0);
        m.d(2) = c.byte3;
        m.d(6) = c.d6;
        // The 0xAA above the code must survive a refusal, since D0 may change only on a match,
        // where it is cleared whole.
        m.d(0) = 0xAA00 | c.d0;
        m.write8(FIGHTER + 187, c.rows);
        m.write32(FIGHTER + 208, 0x55555555);
        set_ccr(m, c.z_in ? 0x04 : 0x00);
        ASSERT_TRUE(m.call(0x035326));
        EXPECT_EQ(m.read8(FIGHTER + 186), c.match ? 0 : 0xFF);
        // A match adds one to the row count in +187. 0xFF wraps to 0 and the carry out of the byte
        // appears in X, which the last check of the loop looks at.
        EXPECT_EQ(m.read8(FIGHTER + 187), c.match ? static_cast<uint8_t>(c.rows + 1) : c.rows);
        EXPECT_EQ(m.read32(FIGHTER + 208), c.match ? 0x0003ABCDu : 0x55555555u);
        EXPECT_EQ(m.d(0), c.match ? 0u : (0xAA00u | c.d0));
        if (c.match && c.rows == 0xFF) {
            EXPECT_EQ(ccr() & 0x10, 0x10);
        }
    }
}

TEST_F(Lookup, DirectionBytesByFacing) {
    struct Case {
        const char* name;
        uint8_t facing, b205;
        uint32_t d7;
        uint32_t table;  // the direction table read
        int32_t index;
        uint32_t second; // the second-code table
    };
    // Only a facing of exactly 0x80 selects the table at 0x03212A. The low byte of D7 is cut to
    // four bits, so 0x12 gives 2, but the upper byte stays: 0xFF05 is used as the signed word
    // -251. Bit 2 of +205 changes only the second table.
    const Case cases[] = {
        {"facing $80", 0x80, 0, 0x12, 0x03212A, 2, 0x037278},
        {"facing $81 is not $80", 0x81, 0, 0x12, 0x03213A, 2, 0x037278},
        {"bit 2 of +205", 0x00, 0x04, 0x05, 0x03213A, 5, 0x037282},
        {"upper bits of the index kept", 0x00, 0, 0xFF05, 0x03213A, -251, 0x037278},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        m.write8(FIGHTER + 88, c.facing);
        m.write8(FIGHTER + 205, c.b205);
        m.write8(FIGHTER + 128, 0x44);
        m.d(7) = c.d7;
        const uint32_t at = c.table + c.index;
        // The direction code 3 goes into whichever half of the word holds the wanted address. That
        // code then indexes the second table, whose byte at offset 3 is the 9 patched below.
        m.patch_rom(at & ~1u, {static_cast<uint16_t>(at & 1 ? 0x0003 : 0x0300)});
        m.patch_rom(c.second + 2, {0x0009});
        ASSERT_TRUE(m.call(0x03723A));
        // The old code in +128 moves to +129 before the new one is stored; in the other order the
        // previous direction would be lost.
        EXPECT_EQ(m.read8(FIGHTER + 129), 0x44);
        EXPECT_EQ(m.read8(FIGHTER + 128), 3);
        EXPECT_EQ(m.d(0), 9u);
        EXPECT_EQ(m.a(0), c.second);
        EXPECT_EQ(ccr() & 0x04, 0);
    }
}

TEST_F(Lookup, ExtraMotionFromTheTypesTables) {
    type(2);
    m.write16(FIGHTER + 18, 7);
    // This table has two bytes per type, so type 2 is at offset 4. The word 0xFFF0 has to be
    // sign-extended to 0xFFFFFFF0 to remain a deceleration of 16, while the speed comes from the
    // table of longs at offset 8.
    m.patch_rom(0x0379D2 + 4, {0xFFF0});
    m.patch_rom(0x0371A6 + 8, {0x0002, 0x8000});
    std::vector<uint32_t> velocity, acceleration;
    m.stand_in(0x0311C2, [&](GameMachine& g) { velocity.push_back(g.d(0)); });
    m.stand_in(0x0311CE, [&](GameMachine& g) { acceleration.push_back(g.d(0)); });
    m.write32(FIGHTER + 52, 0x1234);
    ASSERT_TRUE(m.call(0x0379AA));
    EXPECT_EQ(m.read32(FIGHTER + 52), 0u);
    EXPECT_EQ(velocity, (std::vector<uint32_t>{0x00028000}));
    EXPECT_EQ(acceleration, (std::vector<uint32_t>{0xFFFFFFF0}));
    // 0x0379C2 is the entry for the acceleration alone: it leaves the extended long in D0, with N
    // set because the value is negative.
    ASSERT_TRUE(m.call(0x0379C2));
    EXPECT_EQ(m.d(0), 0xFFFFFFF0u);
    EXPECT_EQ(ccr() & 0x08, 0x08);
}

}  // namespace
