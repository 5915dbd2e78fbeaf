// The coin item of a settings page: its editor, which runs on into the drawer after a change,
// the drawer of item 0's pair and the line writer of one value.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_machine.h"
#include "machine/addresses.h"

namespace {

constexpr uint32_t COIN_ITEM_EDIT = 0xC19D98;
constexpr uint32_t COIN_ITEM_DRAW = 0xC19DF2;
constexpr uint32_t COIN_ITEM_LINE = 0xC19E2E;

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t BACKUP_A4 = 0xD08000;
constexpr uint32_t SYS_MENU_CURSOR = 0x10FCE2;
constexpr uint32_t SYS_MENU_COLUMN = 0x10FCE8;
constexpr uint32_t P1_INPUT_PRESSED = 0x10FD97;
constexpr uint32_t P1_INPUT_REPEAT = 0x10FD98;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST_LOCK = 0x10FDC2;
constexpr uint32_t MESSAGE_LIST = 0x10FF00;

// Two bytes for each item: item 0's pair is at offsets 0 and 1, item 1's at 2 and 3.
constexpr uint32_t BACKUP_COIN_SETTINGS = 0xD0003A;

constexpr uint8_t LEFT = 0x04, RIGHT = 0x08, BUTTON_A = 0x10, BUTTON_B = 0x20;

using Words = std::vector<uint16_t>;

// Puts the machine in the state the coin routines expect: A5 and A4 loaded, an empty message list,
// the cursor and column set and the coin bytes stored.
struct CoinFixture {
    // Four coin bytes: item 0's pair, item 1's pair. Backup RAM is left locked.
    CoinFixture(std::vector<uint8_t> values, uint16_t cursor, uint8_t column) {
        m.a(5) = SYS_A5;
        m.a(4) = BACKUP_A4;
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
        m.write16(SYS_MENU_CURSOR, cursor);
        m.write8(SYS_MENU_COLUMN, column);
        // Backup RAM takes writes only between these two register writes. It is locked again so
        // that a test can tell whether the routine under test unlocked it.
        m.write8(BACKUP_RAM_UNLOCK, 0);
        for (uint32_t i = 0; i < values.size(); ++i) m.write8(BACKUP_COIN_SETTINGS + i, values[i]);
        m.write8(BACKUP_RAM_LOCK, 0);
    }
    void keys(uint8_t pressed, uint8_t repeat) {
        m.write8(P1_INPUT_PRESSED, pressed);
        m.write8(P1_INPUT_REPEAT, repeat);
    }
    std::vector<uint8_t> coin_bytes() {
        std::vector<uint8_t> bytes;
        for (uint32_t i = 0; i < 4; ++i) bytes.push_back(m.read8(BACKUP_COIN_SETTINGS + i));
        return bytes;
    }
    // Reads the list from its start up to the end pointer, so an untouched list gives no words.
    Words queued() {
        Words words;
        for (uint32_t at = MESSAGE_LIST; at < m.read32(MESSAGE_LIST_END); at += 2) words.push_back(m.read16(at));
        return words;
    }
    // Probes the lock by writing the inverted byte, which differs from the old one whatever its
    // value. The old byte is then put back; on locked RAM both writes have no effect.
    bool backup_writable() {
        const uint8_t before = m.read8(0xD00100);
        m.write8(0xD00100, static_cast<uint8_t>(before ^ 0xFF));
        const bool changed = m.read8(0xD00100) != before;
        m.write8(0xD00100, before);
        return changed;
    }
    GameMachine m;
};

// The drawer's records for item 0's pair; highlight = the value drawn with attribute $11, or -1.
Words pair_records(uint8_t first, uint8_t second, int highlight) {
    // The list opens with a zero long and closes with a zero word; between them each value has a
    // digit record and a letter record.
    Words words{0, 0};
    const uint16_t digit_at[2] = {0x7228, 0x7308}, letter_at[2] = {0x72C8, 0x73E8};
    const uint8_t values[2] = {first, second};
    for (int v = 0; v < 2; ++v) {
        // Value 5 becomes 0x35 and is stored as 0x35FF, the character followed by the 0xFF that
        // ends the text. The attribute is the high byte of the word before it.
        const uint8_t digit = static_cast<uint8_t>(0x30 + values[v]);
        words.insert(words.end(), {0x0003, digit_at[v], static_cast<uint16_t>(highlight == v ? 0x1108 : 0x0108),
                                   static_cast<uint16_t>(digit << 8 | 0xFF)});
        // The letter is S (0x53), or a blank (0x20) when the digit is 1. It keeps attribute $01
        // even beside a highlighted digit.
        words.insert(words.end(), {0x0003, letter_at[v], 0x0108,
                                   static_cast<uint16_t>((digit == 0x31 ? 0x20 : 0x53) << 8 | 0xFF)});
    }
    words.push_back(0x0000);
    return words;
}

TEST(SysCoinItemEdit, AAndBStepTheHighlightedValueWithWrapAround) {
    struct Case {
        uint8_t value, repeat, expected;
    };
    // The results follow one rule: after the step, 0 becomes 9 and anything above 9 becomes 1. So
    // 1 - 1 gives 9, while a stored 0 stepped down is 0xFF and gives 1, as does 0x80 - 1 = 0x7F.
    const Case cases[] = {
        {5, BUTTON_A, 6}, {9, BUTTON_A, 1}, {5, BUTTON_B, 4}, {1, BUTTON_B, 9},
        {0, BUTTON_B, 1}, {0, BUTTON_A, 1},             // a stored 0 becomes 1 either way
        {4, BUTTON_A | BUTTON_B, 5}, {9, BUTTON_A | BUTTON_B, 1},  // both count as A
        {0x0C, BUTTON_A, 1}, {0x80, BUTTON_B, 1},       // out of range: to 1
    };
    for (const Case& c : cases) {
        for (uint8_t column : {0, 1}) {
            CoinFixture f({2, 3, 4, 5}, 0, column);
            // The fixture left the RAM locked, so it is opened to store the value under test, then
            // locked again to let the check below see the editor's own unlock.
            f.m.write8(BACKUP_RAM_UNLOCK, 0);
            f.m.write8(BACKUP_COIN_SETTINGS + column, c.value);
            f.m.write8(BACKUP_RAM_LOCK, 0);
            f.keys(0, c.repeat);
            ASSERT_TRUE(f.m.call(COIN_ITEM_EDIT));
            std::vector<uint8_t> expected{2, 3, 4, 5};
            expected[column] = c.expected;
            EXPECT_EQ(f.coin_bytes(), expected) << int(c.value) << " " << int(c.repeat) << " column " << int(column);
            // The editor does not lock the RAM again after storing the value.
            EXPECT_TRUE(f.backup_writable());
            EXPECT_EQ(f.m.read8(SYS_MENU_COLUMN), column);
            // The records must show the value after the step, since the drawer runs after the
            // store.
            const uint8_t first = column == 0 ? c.expected : 2, second = column == 1 ? c.expected : 3;
            EXPECT_EQ(f.queued(), pair_records(first, second, column));
            EXPECT_EQ(f.m.d(0) & 0xFF, c.expected);
            EXPECT_EQ(f.m.d(1) & 0xFF, 0x30u + second) << "D1 ends holding the last digit";
        }
    }
}

TEST(SysCoinItemEdit, TheStepIsLoadedIntoTheWholeOfD1) {
    // D1 := 1 for A, -1 for B alone, as whole registers; the line writer then replaces only the
    // low byte with the digit, so the upper bytes show how the step was loaded.
    const std::pair<uint8_t, uint32_t> cases[] = {{BUTTON_A, 0x00000000}, {BUTTON_A | BUTTON_B, 0x00000000},
                                                  {BUTTON_B, 0xFFFFFF00}};
    // With B alone D1 is loaded with 0xFFFFFFFF, and the last digit drawn, for the value 3, makes
    // it 0xFFFFFF33. The low byte is masked off in the check.
    for (auto [repeat, upper] : cases) {
        CoinFixture f({2, 3, 4, 5}, 0, 0);
        // A step loaded only as a byte or a word would leave some of these 0xA5 bytes in the upper
        // part.
        f.m.d(1) = 0xA5A5A5A5;
        f.keys(0, repeat);
        ASSERT_TRUE(f.m.call(COIN_ITEM_EDIT));
        EXPECT_EQ(f.m.d(1) & 0xFFFFFF00, upper) << int(repeat);
    }
}

TEST(SysCoinItemEdit, EditsThePairOfTheItemUnderTheCursorButDrawsItemZero) {
    for (uint8_t column : {0, 1}) {
        CoinFixture f({2, 3, 4, 5}, 1, column);
        f.keys(0, BUTTON_A);
        ASSERT_TRUE(f.m.call(COIN_ITEM_EDIT));
        std::vector<uint8_t> expected{2, 3, 4, 5};
        // Cursor 1 selects the pair at offset 2, so column 1 steps the last byte from 5 to 6.
        ++expected[2 + column];
        EXPECT_EQ(f.coin_bytes(), expected);
        EXPECT_EQ(f.queued(), pair_records(2, 3, -1)) << "item 0's pair, no highlight";
    }
}

TEST(SysCoinItemEdit, LeftOrRightMovesTheHighlightOnly) {
    struct Case {
        uint8_t column, pressed, after;
        int highlight;
    };
    // Either key flips bit 0 of the column, and both together flip it once: 0 becomes 1, 2 becomes
    // 3. The highlight needs the whole byte to be 0 or 1, so columns 2 and 3 show none.
    const Case cases[] = {
        {0, LEFT, 1, 1}, {1, RIGHT, 0, 0}, {0, LEFT | RIGHT, 1, 1},
        {2, LEFT, 3, -1},  // bits above bit 0: nothing is highlighted
        {3, RIGHT, 2, -1},
    };
    for (const Case& c : cases) {
        CoinFixture f({1, 7, 4, 5}, 0, c.column);
        f.keys(c.pressed, 0);
        ASSERT_TRUE(f.m.call(COIN_ITEM_EDIT));
        EXPECT_EQ(f.m.read8(SYS_MENU_COLUMN), c.after);
        EXPECT_EQ(f.coin_bytes(), (std::vector<uint8_t>{1, 7, 4, 5}));
        EXPECT_FALSE(f.backup_writable()) << "no unlock without A or B";
        EXPECT_EQ(f.queued(), pair_records(1, 7, c.highlight)) << int(c.column);
    }
}

TEST(SysCoinItemEdit, ColumnAboveBitZeroStillEditsByBitZero) {
    CoinFixture f({2, 3, 4, 5}, 0, 3);
    f.keys(0, BUTTON_B);
    ASSERT_TRUE(f.m.call(COIN_ITEM_EDIT));
    // Bit 0 of column 3 picks the second value, which goes from 3 to 2. No digit is highlighted,
    // because 3 matches neither value's number.
    EXPECT_EQ(f.coin_bytes(), (std::vector<uint8_t>{2, 2, 4, 5}));
    EXPECT_EQ(f.queued(), pair_records(2, 2, -1));
}

TEST(SysCoinItemEdit, KeysOutsideTheirInputBytesDoNothing) {
    // A and B count only from the auto-repeat byte, left and right only from the newly pressed one.
    const std::pair<uint8_t, uint8_t> cases[] = {
        {0, 0}, {BUTTON_A | BUTTON_B, 0}, {0, LEFT | RIGHT}, {0xC3, 0xCF},
    };
    for (auto [pressed, repeat] : cases) {
        CoinFixture f({2, 3, 4, 5}, 0, 0);
        f.keys(pressed, repeat);
        ASSERT_TRUE(f.m.call(COIN_ITEM_EDIT));
        EXPECT_EQ(f.coin_bytes(), (std::vector<uint8_t>{2, 3, 4, 5}));
        EXPECT_EQ(f.m.read8(SYS_MENU_COLUMN), 0);
        EXPECT_EQ(f.m.read32(MESSAGE_LIST_END), MESSAGE_LIST) << "nothing drawn";
        EXPECT_FALSE(f.backup_writable());
    }
}

TEST(SysCoinItemDraw, ShowsDigitsWithSOrABlankForOne) {
    struct Case {
        uint8_t first, second;
        uint16_t cursor;
        uint8_t column;
        int highlight;
    };
    // A highlight needs cursor 0 together with column 0 or 1; cursor 0xFFFF with column 1
    // therefore shows none.
    const Case cases[] = {
        {1, 9, 0, 0, 0}, {2, 1, 0, 1, 1}, {1, 1, 1, 0, -1}, {9, 2, 0, 2, -1}, {5, 5, 0xFFFF, 1, -1},
    };
    for (const Case& c : cases) {
        CoinFixture f({c.first, c.second, 6, 6}, c.cursor, c.column);
        f.m.write32(MESSAGE_LIST_END, MESSAGE_LIST + 8);  // appends after what is queued
        // If the drawer took its item number from D2, this would match the cursor in each case and
        // highlight a digit where none is expected.
        f.m.d(2) = c.cursor;  // the drawer sets its own item number: 0
        ASSERT_TRUE(f.m.call(COIN_ITEM_DRAW));
        Words words;
        for (uint32_t at = MESSAGE_LIST + 8; at < f.m.read32(MESSAGE_LIST_END); at += 2) words.push_back(f.m.read16(at));
        EXPECT_EQ(words, pair_records(c.first, c.second, c.highlight)) << int(c.first) << int(c.second);
        EXPECT_EQ(f.m.read8(MESSAGE_LIST_LOCK), 0);
        // Each of the two lines moves A3 on by one byte, so it ends at item 1's pair.
        EXPECT_EQ(f.m.a(3), BACKUP_COIN_SETTINGS + 2);
    }
}

TEST(SysCoinItemLine, WritesTheValueRecordsAndAdvancesItsPointers) {
    // Item 1's second value on a line with base $7011: the offsets end increased by the base.
    CoinFixture f({4, 4, 8, 1}, 1, 1);
    f.m.a(0) = 0x10FF20;
    f.m.a(3) = BACKUP_COIN_SETTINGS + 3;
    // Item 1 in D2.w and value 1 in D7.b match the cursor and the column, so the digit gets $11.
    // The set upper bits must not disturb the match.
    f.m.d(2) = 0xFFFF0001;
    // D3 holds the letter's offset and D4 the digit's. Adding the base in D6 gives 0x7011 + 0x3E0
    // = 0x73F1 and 0x7011 + 0x300 = 0x7311.
    f.m.d(3) = 0x000003E0;
    f.m.d(4) = 0x00000300;
    f.m.d(6) = 0x00007011;
    f.m.d(7) = 0xFFFFFF01;
    ASSERT_TRUE(f.m.call(COIN_ITEM_LINE));
    const Words expected{0x0003, 0x7311, 0x1108, 0x31FF, 0x0003, 0x73F1, 0x0108, 0x20FF};
    Words words;
    for (uint32_t at = 0x10FF20; at < 0x10FF30; at += 2) words.push_back(f.m.read16(at));
    EXPECT_EQ(words, expected);
    // Two records of four words are 16 bytes, from 0x10FF20 to 0x10FF30.
    EXPECT_EQ(f.m.a(0), 0x10FF30u);
    EXPECT_EQ(f.m.a(3), BACKUP_COIN_SETTINGS + 4);
    EXPECT_EQ(f.m.d(3) & 0xFFFF, 0x73F1u);
    EXPECT_EQ(f.m.d(4) & 0xFFFF, 0x7311u);
    EXPECT_EQ(f.m.d(1) & 0xFF, 0x31u);
}

}  // namespace
