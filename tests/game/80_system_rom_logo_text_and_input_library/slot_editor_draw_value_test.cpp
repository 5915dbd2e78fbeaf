// The value drawer of a cartridge slot's game-settings editor: the records it queues for each kind
// of value (time, the two counts, choices), the row taken from the item number, the walk over the
// settings' texts and the highlight of the part of a time being changed.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"

namespace {

// DRAW_VALUE_LOCKED lies four bytes into the drawer, just past the step that raises the list lock,
// so a test entering there must raise the lock itself. TEXT_WALK is the head of the loop that
// passes over the texts of earlier settings.
constexpr uint32_t DRAW_VALUE = 0xC1A4C2, DRAW_VALUE_LOCKED = 0xC1A4C6, TEXT_WALK = 0xC1A502;
constexpr uint32_t TIME_DIGITS = 0xC1A6AE;

constexpr uint32_t SYS_A5 = 0x10F300;
// An item is two words, the setting number and the offset of its value from SETTINGS. The
// descriptors fill the 16 bytes directly in front of the texts.
constexpr uint32_t ITEMS = 0x10FC00, DESCRIPTORS = 0x10F500, TEXTS = 0x10F510, SETTINGS = 0x10FD84;
constexpr uint32_t MENU_CURSOR = 0x10FCE2, MENU_NEW_CURSOR = 0x10FCE4, TIME_FIELD = 0x10FD00;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE, MESSAGE_LIST_LOCK = 0x10FDC2, MESSAGE_LIST = 0x10FF00;

// The value offset of each setting number.
constexpr uint16_t OFFSET_OF[14] = {0, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// Each case builds its own fixture, so list contents, cursors and descriptors never leak from one
// case to the next.
struct DrawFixture {
    DrawFixture() {
        m.a(5) = SYS_A5;
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
        // Every setting unused, and text slot n reads "TEXT nn" padded to 12 bytes.
        m.write16(DESCRIPTORS, 0xFFFF);
        // $FFFF in a time word and $FF in a count byte mark the setting as absent, so the walk
        // skips no text for it. Zero is a valid default and counts as present.
        m.write16(DESCRIPTORS + 2, 0xFFFF);
        m.write8(DESCRIPTORS + 4, 0xFF);
        m.write8(DESCRIPTORS + 5, 0xFF);
        // Forty slots reach past the highest one a case expects, slot 30 of the last setting.
        for (int slot = 0; slot < 40; ++slot) {
            const std::string text = slot_text(slot);
            for (int i = 0; i < 12; ++i) m.write8(TEXTS + 12 * slot + i, uint8_t(text[i]));
        }
    }
    static std::string slot_text(int slot) {
        // Five letters and space, two digits and five spaces make exactly the 12 bytes of a text
        // slot; the two digits hold for slots 0 to 99.
        return "TEXT " + std::string(1, char('0' + slot / 10)) + char('0' + slot % 10) + "     ";
    }
    // Item `item` under the cursor names setting `setting`.
    void select(uint16_t item, uint16_t setting) {
        m.write16(ITEMS + 4 * item, setting);
        m.write16(ITEMS + 4 * item + 2, OFFSET_OF[setting]);
        // Both cursors name the same item, which means the cursor is at rest. A test of a moving
        // cursor has to overwrite MENU_NEW_CURSOR after this call.
        m.write16(MENU_CURSOR, item);
        m.write16(MENU_NEW_CURSOR, item);
    }
    std::vector<uint8_t> queued_bytes() {
        std::vector<uint8_t> bytes;
        // Reads from the fixed list start up to wherever the end pointer now stands, so the result
        // is exactly what was appended, or empty if the pointer never moved.
        for (uint32_t at = MESSAGE_LIST; at < m.read32(MESSAGE_LIST_END); ++at) bytes.push_back(m.read8(at));
        return bytes;
    }
    GameMachine m;
};

// High byte first, the 68000's order in memory, so expected bytes compare directly with bytes read
// from the machine.
void put_word(std::vector<uint8_t>& bytes, uint16_t word) {
    bytes.push_back(uint8_t(word >> 8));
    bytes.push_back(uint8_t(word));
}

void put_text(std::vector<uint8_t>& bytes, const std::string& text) { bytes.insert(bytes.end(), text.begin(), text.end()); }

// Null list pointer, the text address of the item's row at column 20, command 8 with tile byte 3.
std::vector<uint8_t> head(uint16_t text_address) {
    // The head is 10 bytes long: 4 for the null pointer, then three words. Byte 8 is therefore the
    // tile byte of the command word, and the text starts at byte 10.
    std::vector<uint8_t> bytes{0, 0, 0, 0};
    put_word(bytes, 0x0003);
    put_word(bytes, text_address);
    put_word(bytes, 0x0308);
    return bytes;
}

// A text line closed by $FF (and a pad byte where the text length is even), then the end word.
std::vector<uint8_t> text_value(uint16_t text_address, const std::string& text) {
    std::vector<uint8_t> bytes = head(text_address);
    put_text(bytes, text);
    bytes.push_back(0xFF);
    // Keeps the end word on an even address. " 7" gives 10 + 2 + 1 = 13 bytes, so a pad makes 14;
    // a nine-character count gives 10 + 9 + 1 = 20 and needs none.
    if (bytes.size() % 2) bytes.push_back(0x00);
    put_word(bytes, 0x0000);
    return bytes;
}

// A time is one entry of four text pieces: minutes, "min ", seconds, "sec". Highlighting changes
// just the tile byte of the command in front of a pair of digits, so the length is the same
// whichever part is lit.
std::vector<uint8_t> time_value(uint16_t text_address, const std::string& minutes, const std::string& seconds,
                                bool minutes_lit, bool seconds_lit) {
    std::vector<uint8_t> bytes = head(text_address);
    // Replaces the $03 that head() put in the command's high byte. Unlit minutes keep $03, while
    // unlit seconds use $01.
    if (minutes_lit) bytes[8] = 0x11;
    put_text(bytes, minutes);
    // Two digits are an even length, so the closing $FF takes a pad byte with it. "sec" has three
    // letters and needs the $FF alone.
    put_word(bytes, 0xFF00);
    for (uint16_t w : {0x0005, 0x003F, 0x0108}) put_word(bytes, w);
    put_text(bytes, "min ");
    put_word(bytes, 0xFF00);
    for (uint16_t w : {0x0005, 0x007F}) put_word(bytes, w);
    put_word(bytes, seconds_lit ? 0x1108 : 0x0108);
    put_text(bytes, seconds);
    put_word(bytes, 0xFF00);
    for (uint16_t w : {0x0005, 0x003F, 0x0108}) put_word(bytes, w);
    put_text(bytes, "sec");
    bytes.push_back(0xFF);
    put_word(bytes, 0x0000);
    return bytes;
}

TEST(SysSlotEditorDrawValue, TheCountOfOffsetFiveIsNineCharactersWide) {
    struct Case {
        uint8_t value;
        const char* text;
    };
    // The cases cover the singular at 1, the blanked tens digit below 10, and the two ends that
    // are words instead of numbers: 0 and 100.
    const Case cases[] = {{1, " 1 time  "}, {2, " 2 times "}, {15, "15 times "}, {10, "10 times "},
                          {99, "99 times "}, {0, "WITHOUT  "}, {100, "INFINITE "}};
    for (const Case& c : cases) {
        DrawFixture f;
        f.m.write8(DESCRIPTORS + 5, 0x00);
        f.select(0, 3);
        f.m.write8(SETTINGS + 5, c.value);
        ASSERT_TRUE(f.m.call(DRAW_VALUE));
        EXPECT_EQ(f.queued_bytes(), text_value(0x7287, c.text)) << int(c.value);
        // The lock started at 0, so 0 here shows that the drawer lowered it as often as it raised
        // it.
        EXPECT_EQ(f.m.read8(MESSAGE_LIST_LOCK), 0);
    }
}

TEST(SysSlotEditorDrawValue, TheCountOfOffsetFourIsTwoCharactersWithoutALeadingZero) {
    struct Case {
        uint8_t value;
        const char* text;
    };
    // This count has no word for its ends. The tens digit is the quotient added to '0', so 100
    // gives 10 and prints ':', the character after '9'; a quotient of 0 becomes a space.
    const Case cases[] = {{7, " 7"}, {10, "10"}, {1, " 1"}, {99, "99"}, {100, ":0"}, {0, " 0"}};
    for (const Case& c : cases) {
        DrawFixture f;
        f.m.write8(DESCRIPTORS + 4, 0x00);
        f.select(1, 2);
        f.m.write8(SETTINGS + 4, c.value);
        f.m.write8(SETTINGS + 5, 42);  // the other count is not drawn
        ASSERT_TRUE(f.m.call(DRAW_VALUE));
        EXPECT_EQ(f.queued_bytes(), text_value(0x728A, c.text)) << int(c.value);
    }
}

TEST(SysSlotEditorDrawValue, TheRowComesFromTheLowThreeBitsOfTheItem) {
    struct Case {
        uint16_t item, address;
    };
    for (const Case c : {Case{0, 0x7287}, Case{2, 0x728D}, Case{7, 0x729C}, Case{8, 0x7287}, Case{9, 0x728A}}) {
        DrawFixture f;
        f.select(c.item, 2);
        f.m.write8(SETTINGS + 4, 35);
        ASSERT_TRUE(f.m.call(DRAW_VALUE));
        EXPECT_EQ(f.queued_bytes(), text_value(c.address, "35")) << c.item;
    }
}

// A used time or count owns one text, its title; a choice setting owns a title and one text per
// choice. The slot shown is the sum over the earlier settings, plus 1 for the setting's own title,
// plus the value.
TEST(SysSlotEditorDrawValue, AChoiceShowsItsTextAfterTheTextsOfTheSettingsBeforeIt) {
    struct Case {
        const char* name;
        uint16_t time_0, time_1;
        uint8_t count_4, count_5;
        std::vector<uint8_t> choices;  // descriptors of settings 4, 5, ...
        uint16_t setting;
        uint8_t value;
        int slot;
    };
    // Worked for "one time and one count used": 2 titles, then 1 + 2 and 1 + 4 texts for settings
    // 4 and 5, then value 2 after the title, so slot 2 + 3 + 5 + 2 + 1 = 13.
    const Case cases[] = {
        {"nothing before", 0xFFFF, 0xFFFF, 0xFF, 0xFF, {0x02}, 4, 1, 2},
        {"a choice of three before", 0xFFFF, 0xFFFF, 0xFF, 0xFF, {0x03, 0x02}, 5, 0, 5},
        {"the high nibble is the default, not a count", 0xFFFF, 0xFFFF, 0xFF, 0xFF, {0xF3, 0x12}, 5, 1, 6},
        {"every time and count used", 0x0130, 0x0000, 0x00, 0x05, {0x02}, 4, 1, 6},
        {"one time and one count used", 0x0200, 0xFFFF, 0xFF, 0x00, {0x02, 0x04, 0x03}, 6, 2, 2 + 3 + 5 + 2 + 1},
        {"the last setting", 0xFFFF, 0xFFFF, 0xFF, 0xFF,
         {0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x03}, 13, 2, 27 + 3},
    };
    for (const Case& c : cases) {
        DrawFixture f;
        f.m.write16(DESCRIPTORS, c.time_0);
        f.m.write16(DESCRIPTORS + 2, c.time_1);
        f.m.write8(DESCRIPTORS + 4, c.count_4);
        f.m.write8(DESCRIPTORS + 5, c.count_5);
        // Choice descriptors start at +6, behind two time words and two count bytes, so setting 4
        // is the first of them.
        for (size_t i = 0; i < c.choices.size(); ++i) f.m.write8(DESCRIPTORS + 6 + uint32_t(i), c.choices[i]);
        f.select(3, c.setting);
        f.m.write8(SETTINGS + OFFSET_OF[c.setting], c.value);
        ASSERT_TRUE(f.m.call(DRAW_VALUE));
        EXPECT_EQ(f.queued_bytes(), text_value(0x7290, DrawFixture::slot_text(c.slot))) << c.name;
    }
}

TEST(SysSlotEditorDrawValue, ATimeHighlightsThePartBeingChangedWhileTheCursorStays) {
    struct Case {
        const char* name;
        uint16_t new_cursor, field;
        bool minutes_lit, seconds_lit;
    };
    // A part is lit when the new cursor equals the cursor and the field word names it, 0 for
    // minutes and 1 for seconds. A field of 2 matches neither part.
    const Case cases[] = {
        {"seconds", 4, 1, false, true},
        {"minutes", 4, 0, true, false},
        {"cursor moving away", 5, 1, false, false},
        {"no such part", 4, 2, false, false},
    };
    for (const Case& c : cases) {
        for (uint16_t setting : {0, 1}) {
            DrawFixture f;
            f.select(4, setting);
            f.m.write16(MENU_NEW_CURSOR, c.new_cursor);
            f.m.write16(TIME_FIELD, c.field);
            // The minutes byte comes first and the seconds byte follows, both in BCD, so $05 and
            // $30 read as "05" and "30".
            f.m.write8(SETTINGS + OFFSET_OF[setting], 0x05);
            f.m.write8(SETTINGS + OFFSET_OF[setting] + 1, 0x30);
            ASSERT_TRUE(f.m.call(DRAW_VALUE));
            EXPECT_EQ(f.queued_bytes(), time_value(0x7293, "05", "30", c.minutes_lit, c.seconds_lit))
                << c.name << " setting " << setting;
            EXPECT_EQ(f.m.read8(MESSAGE_LIST_LOCK), 0);
        }
    }
}

TEST(SysSlotEditorDrawValue, AppendsAfterQueuedEntriesAndKeepsTheOtherRegisters) {
    DrawFixture f;
    f.m.write32(MESSAGE_LIST_END, MESSAGE_LIST + 8);
    // A lock already held by someone else must come back as 2, which a drawer that simply cleared
    // it would fail.
    f.m.write8(MESSAGE_LIST_LOCK, 2);
    f.m.write8(DESCRIPTORS + 5, 0x00);
    f.select(0, 3);
    f.m.write8(SETTINGS + 5, 3);
    for (int r = 0; r < 7; ++r) f.m.d(r) = 0x11111111u * uint32_t(r + 1);
    f.m.a(1) = 0x12345678;
    f.m.a(4) = 0x00D08000;
    const std::vector<uint32_t> before = registers();
    ASSERT_TRUE(f.m.call(DRAW_VALUE));
    // 22 bytes are the 10-byte head, nine characters, the $FF and the end word.
    EXPECT_EQ(f.m.read32(MESSAGE_LIST_END), MESSAGE_LIST + 8 + 22);
    EXPECT_EQ(f.m.read8(MESSAGE_LIST_LOCK), 2);
    EXPECT_EQ(f.m.read8(MESSAGE_LIST + 8 + 10), ' ');  // the tens of 3 blanked
    EXPECT_EQ(f.m.read8(MESSAGE_LIST + 8 + 11), '3');
    // The numbers run D0 to D7 and then A0 upward; those listed are the registers the drawer may
    // change: D0-D2, D5, D6, A0, A2, A3 and A6.
    expect_registers_kept(before, {0, 1, 2, 5, 6, 8, 10, 11, 14});
}

TEST(SysSlotEditorDrawValue, ResumesGiveTheSameRecords) {
    // Entered after the lock increment (the caller raised it) and cut by the budget at the walk's
    // loop head, the drawer queues what an uncut run does.
    DrawFixture whole;
    whole.m.write8(DESCRIPTORS + 6, 0x03);
    whole.m.write8(DESCRIPTORS + 7, 0x02);
    whole.select(2, 5);
    whole.m.write8(SETTINGS + 7, 1);
    ASSERT_TRUE(whole.m.call(DRAW_VALUE));
    const std::vector<uint8_t> expected = whole.queued_bytes();
    // Checks the uncut run on its own first, so the comparison below cannot pass with both runs
    // wrong. Setting 4 owns 4 texts, setting 5's title is slot 4, and value 1 is slot 6.
    ASSERT_EQ(expected, text_value(0x728D, DrawFixture::slot_text(6)));

    DrawFixture cut;
    cut.m.write8(DESCRIPTORS + 6, 0x03);
    cut.m.write8(DESCRIPTORS + 7, 0x02);
    cut.select(2, 5);
    cut.m.write8(SETTINGS + 7, 1);
    cut.m.write8(MESSAGE_LIST_LOCK, 1);
    // run_block, unlike call, is given no return address here, so the test pushes the sentinel
    // that marks the drawer's return.
    cut.m.a(7) -= 4;
    cut.m.write32(cut.m.a(7), GameMachine::RETURN_SENTINEL);
    cut.m.run_block(DRAW_VALUE_LOCKED, 0);
    EXPECT_EQ(cut.m.pc(), TEXT_WALK);
    // A zero budget stops the run at the loop head again, so each pass resumes from machine state
    // alone. The limit of 10 ends the test if the walk never finishes.
    for (int pass = 0; pass < 10 && cut.m.pc() == TEXT_WALK; ++pass) cut.m.run_block(TEXT_WALK, 0);
    EXPECT_EQ(cut.m.pc(), GameMachine::RETURN_SENTINEL);
    EXPECT_EQ(cut.queued_bytes(), expected);
    EXPECT_EQ(cut.m.read8(MESSAGE_LIST_LOCK), 0);
}

TEST(SysSlotEditorTimeDigits, WritesTheBcdDigitsAndHighlightsOnlyTheMatchingPart) {
    struct Case {
        uint16_t cursor, new_cursor, field, part;
        uint8_t value;
        uint16_t command;
        const char* digits;
    };
    // D0 holds the BCD value and D2 the part it belongs to. The third case has a matching part but
    // a moving cursor, so its command stays $0308.
    const Case cases[] = {
        {3, 3, 0, 0, 0x29, 0x1108, "29"}, {3, 3, 0, 1, 0x59, 0x0308, "59"},
        {3, 2, 1, 1, 0x00, 0x0308, "00"}, {11, 11, 1, 1, 0x07, 0x1108, "07"},
    };
    for (const Case& c : cases) {
        DrawFixture f;
        f.m.write16(MENU_CURSOR, c.cursor);
        f.m.write16(MENU_NEW_CURSOR, c.new_cursor);
        f.m.write16(TIME_FIELD, c.field);
        // The command word sits just in front of A0, where the routine reaches back to change its
        // high byte from $03 to $11 when the part is lit.
        f.m.write16(0x10F600, 0x0308);
        f.m.a(0) = 0x10F602;
        f.m.d(0) = c.value;
        f.m.d(2) = c.part;
        ASSERT_TRUE(f.m.call(TIME_DIGITS));
        EXPECT_EQ(f.m.read16(0x10F600), c.command);
        EXPECT_EQ(f.m.read8(0x10F602), uint8_t(c.digits[0]));
        EXPECT_EQ(f.m.read8(0x10F603), uint8_t(c.digits[1]));
        EXPECT_EQ(f.m.read16(0x10F604), 0xFF00);
        // A0 moves on by 4, past two digits and the closing $FF00, ready for the next piece of the
        // entry.
        EXPECT_EQ(f.m.a(0), 0x10F606u);
    }
}

}  // namespace
