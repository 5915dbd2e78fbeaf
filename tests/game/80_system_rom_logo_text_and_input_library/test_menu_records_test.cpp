// The record writers of the test screens: a BCD byte as two characters, the weekday's name from
// the system ROM's table, and the menu marker at the item under the cursor.
#include <gtest/gtest.h>

#include <cstdint>

#include "game_checks.h"
#include "game_machine.h"

namespace {

// Calls three system-ROM record writers with A0 pointing at a free area in work RAM, then checks
// the words written and how far A0 has moved, since the next record starts there. Registers are
// filled with recognisable upper halves beforehand, so the checks also show whether a routine
// changes a byte, a word or the whole register.
constexpr uint32_t QUEUE_BCD_BYTE = 0xC1915C;
constexpr uint32_t QUEUE_WEEKDAY = 0xC1924E;
constexpr uint32_t CURSOR_RECORD = 0xC19140;
constexpr uint32_t WEEKDAY_TABLE = 0xC19262;

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t TEST_MENU_CURSOR = 0x10FCD8;
constexpr uint32_t WEEKDAY = 0x10FDD5;
constexpr uint32_t RECORD = 0x10FF40;

TEST(SysQueueBcdByte, DrawsTensAsABlankWhenZeroAndAdvancesTheFieldCount) {
    struct Case {
        uint8_t value;
        uint8_t tens, units;
        uint8_t d0;  // the tens digit, or its character when it is not 0
    };
    // A zero tens digit is drawn as a blank and leaves 0 in D0's low byte, while 0x31 leaves 0x33,
    // the character '3'. A zero units digit is still drawn, so 0x00 shows a blank and '0'.
    const Case cases[] = {
        {0x05, ' ', '5', 0x00},
        {0x10, '1', '0', 0x31},
        {0x99, '9', '9', 0x39},
        {0x00, ' ', '0', 0x00},
        {0x31, '3', '1', 0x33},
    };
    for (const auto& c : cases) {
        GameMachine m;
        m.a(5) = SYS_A5;
        m.a(0) = RECORD;
        m.d(0) = 0xABCDEF00u | c.value;
        m.d(1) = 0x12345678;
        // The low word of D2 is the caller's screen position and is copied into the record's
        // second word.
        m.d(2) = 0x5555729A;
        m.d(6) = 0x0001FFFF;
        ASSERT_TRUE(m.call(QUEUE_BCD_BYTE));
        EXPECT_EQ(m.a(0), RECORD + 10);
        EXPECT_EQ(m.read16(RECORD), 0x0003);
        EXPECT_EQ(m.read16(RECORD + 2), 0x729A);
        EXPECT_EQ(m.read16(RECORD + 4), 0x0108);
        EXPECT_EQ(m.read8(RECORD + 6), c.tens) << std::hex << int(c.value);
        EXPECT_EQ(m.read8(RECORD + 7), c.units) << std::hex << int(c.value);
        EXPECT_EQ(m.read16(RECORD + 8), 0xFF00);
        EXPECT_EQ(m.d(0), 0xABCDEF00u | c.d0);
        EXPECT_EQ(m.d(1), 0x12345600u | c.units);
        EXPECT_EQ(m.d(6), 0x00010000u) << "D6.w counts up, wrapping as a word";
    }
}

TEST(SysQueueWeekday, CopiesTheWeekdaysFourBytesAfterTheTextCommand) {
    GameMachine m;
    std::vector<uint16_t> table;
    // Each weekday has two words, so its entry lies at four times its number; day 3 gives 0x4103,
    // 0x6103 at offset 12.
    for (uint16_t n = 0; n < 7; ++n) table.insert(table.end(), {static_cast<uint16_t>(0x4100 + n), static_cast<uint16_t>(0x6100 + n)});
    m.patch_rom(WEEKDAY_TABLE, table);
    for (uint8_t weekday : {0, 3, 6}) {
        m.a(5) = SYS_A5;
        m.a(0) = RECORD;
        // Starting from all ones shows that the routine clears D0 completely before using it as an
        // index, since the full register must end as weekday * 4.
        m.d(0) = 0xFFFFFFFF;
        m.write8(WEEKDAY, weekday);
        ASSERT_TRUE(m.call(QUEUE_WEEKDAY));
        EXPECT_EQ(m.a(0), RECORD + 6);
        EXPECT_EQ(m.d(0), weekday * 4u);
        EXPECT_EQ(m.read16(RECORD), 0x0108);
        EXPECT_EQ(m.read32(RECORD + 2), (0x4100u + weekday) << 16 | (0x6100u + weekday)) << int(weekday);
    }
}

TEST(SysTestMenuCursorRecord, PlacesTheCharacterInD1AtColumnSevenOfTheItemsRow) {
    for (uint16_t cursor : {0, 4, 6}) {
        // The caller chooses through D1 what is drawn, so the same routine serves for the blank
        // that erases the marker and for the marker itself.
        for (uint16_t character : {0x20FF, 0x11FF}) {
            GameMachine m;
            m.a(5) = SYS_A5;
            m.a(0) = RECORD;
            m.write16(TEST_MENU_CURSOR, cursor);
            m.d(0) = 0xAAAA0000;
            m.d(1) = 0x55550000u | character;
            m.d(2) = 0x77770000;
            ASSERT_TRUE(m.call(CURSOR_RECORD));
            // Screen positions run down a column, 32 to each, so 0x70E5 is 0x7000 + 7 * 32 + 5 and
            // each item lies three rows below the last. Cursor 4 gives 0x70F1, row 17.
            const uint16_t place = static_cast<uint16_t>(0x70E5 + 3 * cursor);
            EXPECT_EQ(m.a(0), RECORD + 8);
            EXPECT_EQ(m.read16(RECORD), 0x0003);
            EXPECT_EQ(m.read16(RECORD + 2), place);
            EXPECT_EQ(m.read16(RECORD + 4), 0x1108);
            EXPECT_EQ(m.read16(RECORD + 6), character);
            EXPECT_EQ(m.d(0), 0xAAAA0000u | (2u * cursor));
            EXPECT_EQ(m.d(2), 0x77770000u | place);
        }
    }
}

}  // namespace
