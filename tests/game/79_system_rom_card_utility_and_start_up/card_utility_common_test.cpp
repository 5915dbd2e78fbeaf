// The screen routines shared by the card utility items: the key read, the slot detect test, the
// screen text append, the answer texts with their key wait, the directory read and the list
// page. The card, the frame wait and the text-layer clear are stand-ins.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "game_machine.h"
#include "game_services.h"

namespace {

constexpr uint32_t QUEUE_ENTRY_NAME = 0xC157EC;
constexpr uint32_t CARD_UTIL_ERROR = 0xC1582C;
constexpr uint32_t CARD_UTIL_MESSAGE = 0xC1583E;
constexpr uint32_t CARD_READ_DIRECTORY = 0xC15866;
constexpr uint32_t CARD_DRAW_LIST_PAGE = 0xC158BA;
constexpr uint32_t WAIT_FRAME_READ_P1_KEYS = 0xC15946;
constexpr uint32_t READ_CARD_DETECT = 0xC1597A;
constexpr uint32_t QUEUE_SCREEN_TEXT = 0xC15986;

constexpr uint32_t CARD_COMMAND = 0xC1334C;
constexpr uint32_t VRAM_CLEAR_RUN = 0xC13A3C;
constexpr uint32_t WAIT_FRAME = 0xC1870C;
constexpr uint32_t CARD_ERROR_TEXTS = 0xC15818;

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t MESSAGE_LIST = 0x10FF00;
// Holds the address of the next free place in the list, so an append starts at the address stored
// here and moves it on.
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST_LOCK = 0x10FDC2;
constexpr uint32_t CARD_COMMAND_BYTE = 0x10FDC4;
constexpr uint32_t CARD_ANSWER = 0x10FDC6;
constexpr uint32_t CARD_BUFFER = 0x10FDC8;
constexpr uint32_t CARD_SIZE = 0x10FDCC;
constexpr uint32_t CARD_GAME_ID = 0x10FDCE;
// The high byte is the file number and the low byte is whatever the card put after it; the
// directory read keeps both in bytes 22 and 23 of a record.
constexpr uint32_t CARD_FILE_WORD = 0x10FDD0;
constexpr uint32_t LIST_LAST = 0x10FEB0;
constexpr uint32_t LIST_TOP = 0x10FEB2;
constexpr uint32_t LIST_ROW = 0x10FEB4;
constexpr uint32_t LIST_CURSOR = 0x10FEB6;
constexpr uint32_t LIST_NEW_CURSOR = 0x10FEB8;
constexpr uint32_t CARD_DIRECTORY = 0x10C000;
constexpr uint32_t P1_KIND = 0x10FD94;
constexpr uint32_t P1_PRESSED = 0x10FD97;
constexpr uint32_t P1_REPEAT = 0x10FD98;
constexpr uint32_t KIND3_BYTE = 0x10FDA1;
constexpr uint32_t KIND3_FLAGS = 0x10FDA2;

constexpr uint32_t SCREEN_COMMON_TEXT = 0xC15CE0, MESSAGE_COMMON_TEXT = 0xC134E6;
constexpr uint32_t LIST_PAGE_TEXT = 0xC15DBC, LATER_PAGE_MARK = 0xC1390C, FULL_PAGE_MARK = 0xC1392A;
constexpr uint32_t ITEM_RETURN = 0x0FFFE0;  // where an item routine would go on after its call

constexpr int FLAG_N = 1, FLAG_Z = 2, FLAG_V = 3, FLAG_C = 4;

// The text record address this fixture gives answer $81 + n.
uint32_t error_text(int n) { return 0x00C1A000u + 0x40u * uint32_t(n); }

struct Entry {
    uint16_t game_id;
    uint8_t file, after_file;
};

// Runs the real screen routines on a machine whose card, frame wait and clear are replaced. A test
// sets pressed, card and fail_at before the call, then reads back the message list, the work
// variables and the recorded calls. The machine is declared before the record because the record
// is built on it.
struct CardUtilityFixture {
    GameMachine m;
    services::GameServices record{m};
    std::deque<uint8_t> pressed;  // one per frame; A once they run out
    std::vector<Entry> card;
    // The first command has index 0, so -1 matches no call and the card then answers from its
    // entries alone.
    int fail_at = -1;            // index of the command 5 that fails with fail_answer
    uint8_t fail_answer = 0x80;
    // Set when the address ITEM_RETURN is reached and not cleared again, so a fixture serves for
    // one run_from_item.
    bool item_returned = false;

    int frames() const { return record.count(WAIT_FRAME); }
    int clears() const { return record.count(VRAM_CLEAR_RUN); }
    // The index word (card_size) and the buffer of each card command.
    std::vector<uint16_t> command_sizes() const { return record.watched16(CARD_COMMAND, CARD_SIZE); }
    // These are the values at the moment of each call, which matters because the card's answer
    // changes card_size and the routine moves the buffer on between commands.
    std::vector<uint32_t> command_buffers() const { return record.watched32(CARD_COMMAND, CARD_BUFFER); }

    CardUtilityFixture() {
        m.a(5) = SYS_A5;
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
        std::vector<uint16_t> table;
        // Each address goes in as two words, high word first: entry 1 is $00C1A040 and becomes
        // $00C1, $A040.
        for (int n = 0; n < 5; ++n) {
            table.push_back(uint16_t(error_text(n) >> 16));
            table.push_back(uint16_t(error_text(n)));
        }
        m.patch_rom(CARD_ERROR_TEXTS, table);
        record.stand_in(WAIT_FRAME, [this](services::ServiceContext& g) {
            // Falling back to a button rather than to no key lets a key wait end even when a test
            // queues too few presses; the frame count then shows the difference.
            uint8_t keys = 0x10;
            if (!pressed.empty()) {
                keys = pressed.front();
                pressed.pop_front();
            }
            g.write8(P1_PRESSED, keys);
        });
        // Does nothing when called; the tests look only at how often the clear was asked for.
        record.stand_in(VRAM_CLEAR_RUN);
        // The card sees the command block (CARD_COMMAND_BYTE to card_size).
        record.stand_in_watching(CARD_COMMAND, CARD_COMMAND_BYTE, CARD_SIZE + 2 - CARD_COMMAND_BYTE,
                                 [this](services::ServiceContext& g) {
            EXPECT_EQ(g.read8(CARD_COMMAND_BYTE), 5);
            // Index and buffer are taken before any answer is written, since a successful answer
            // overwrites card_size with the next index.
            const uint16_t index = g.read16(CARD_SIZE);
            const uint32_t buffer = g.read32(CARD_BUFFER);
            // The count already includes the current call, hence the minus one. A forced failure
            // writes the answer byte alone and leaves the buffer, id and index as they were.
            if (record.count(CARD_COMMAND) - 1 == fail_at) {
                g.write8(CARD_ANSWER, fail_answer);
            } else if (index < card.size()) {
                // Name bytes rise from 'a' + index, so entry 1 starts with 'b'. Only these 20
                // bytes go to the buffer; the id and file number go to the command block, and the
                // routine under test has to copy them into the record itself.
                for (uint32_t i = 0; i < 20; ++i) g.write8(buffer + i, uint8_t('a' + index + i));
                g.write16(CARD_GAME_ID, card[index].game_id);
                g.write8(CARD_FILE_WORD, card[index].file);
                g.write8(CARD_FILE_WORD + 1, card[index].after_file);
                // The next index is handed back in card_size, which is how the caller's loop steps
                // through the card.
                g.write16(CARD_SIZE, uint16_t(index + 1));
                g.write8(CARD_ANSWER, 0);
            } else {
                // An index past the last entry gets $82, both on an empty card and at the normal
                // end of a directory.
                g.write8(CARD_ANSWER, 0x82);
            }
        });
    }

    std::vector<uint16_t> list_words() const { return services::message_list(m); }

    // Runs a routine that may end the item routine that called it: its RTS returns either to
    // the item (ITEM_RETURN) or, after dropping that address, to the menu (the sentinel).
    uint32_t run_from_item(uint32_t entry) {
        // The menu's return address is pushed first and the item's on top of it. A plain RTS
        // therefore goes to the item, while a routine that drops one long first goes straight to
        // the menu.
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        m.a(7) -= 4;
        m.write32(m.a(7), ITEM_RETURN);
        m.pc() = entry;
        // The item returns to the menu at once: the stand-in's return pops the sentinel.
        m.stand_in(ITEM_RETURN, [this](GameMachine&) { item_returned = true; }, 0);
        // Both ways end at the sentinel, so reaching it does not tell them apart; item_returned
        // does.
        EXPECT_TRUE(m.run_until(GameMachine::RETURN_SENTINEL));
        return item_returned ? ITEM_RETURN : GameMachine::RETURN_SENTINEL;
    }
};

void push_long(std::vector<uint16_t>& words, uint32_t value) {
    // High word first, the order in which the 68000 stores a long, so the words compare directly
    // with the list in memory.
    words.push_back(uint16_t(value >> 16));
    words.push_back(uint16_t(value));
}

TEST(SysCardUtilityCommon, EmptySlotReadsBothDetectBitsSet) {
    CardUtilityFixture f;
    // The low byte starts without either detect bit, so $30 has to come from the routine, and the
    // upper 24 bits must survive. V, C and N are preset to show that they are cleared.
    f.m.d(0) = 0xFFFFFF0F;
    f.m.flag(FLAG_V) = f.m.flag(FLAG_C) = f.m.flag(FLAG_N) = 1;
    ASSERT_TRUE(f.m.call(READ_CARD_DETECT));
    EXPECT_EQ(f.m.d(0), 0xFFFFFF30u);
    EXPECT_EQ(f.m.flag(FLAG_Z), 0);
    EXPECT_EQ(f.m.flag(FLAG_N), 0);
    EXPECT_EQ(f.m.flag(FLAG_V), 0);
    EXPECT_EQ(f.m.flag(FLAG_C), 0);
}

TEST(SysCardUtilityCommon, QueueScreenTextAppendsTheTextAndTheCommonRecord) {
    CardUtilityFixture f;
    // The list already holds 8 bytes, so an append that began at the start of the list instead of
    // at its end pointer would fail here.
    f.m.write32(MESSAGE_LIST_END, MESSAGE_LIST + 8);
    f.m.write8(MESSAGE_LIST_LOCK, 1);  // a caller already holds the lock
    f.m.a(2) = 0x00C16000;
    ASSERT_TRUE(f.m.call(QUEUE_SCREEN_TEXT));
    EXPECT_EQ(f.m.read32(MESSAGE_LIST + 8), 0x00C16000u);
    EXPECT_EQ(f.m.read32(MESSAGE_LIST + 12), SCREEN_COMMON_TEXT);
    EXPECT_EQ(f.m.read32(MESSAGE_LIST_END), MESSAGE_LIST + 16);
    EXPECT_EQ(f.m.a(0), MESSAGE_LIST + 16);
    // The routine neither takes nor releases the lock for itself; a caller that holds it still
    // holds it afterwards.
    EXPECT_EQ(f.m.read8(MESSAGE_LIST_LOCK), 1);
}

TEST(SysCardUtilityCommon, KeyReadGivesPressedLowAndRepeatInTheUpperHalf) {
    struct Case {
        uint8_t kind, pressed, repeat, kind3_byte, kind3_flags;
        uint8_t low, upper;
    };
    // For kinds 0 and 2 the pressed and repeat bytes pass through unchanged. For kind 3 both
    // halves get the same value: $1C with bit 7 set is $9C, and exchanging the nibbles gives $C9.
    const Case cases[] = {
        {0, 0x12, 0x0C, 0x55, 0x01, 0x12, 0x0C},
        {2, 0x80, 0x01, 0x00, 0x00, 0x80, 0x01},
        {3, 0x12, 0x0C, 0x1C, 0x01, 0xC9, 0xC9},  // bit 7 from $10FDA2 bit 0, nibbles exchanged
        {3, 0x12, 0x0C, 0x9C, 0x00, 0xC1, 0xC1},  // bit 7 of $10FDA1 is dropped
        {3, 0x00, 0x00, 0x25, 0x02, 0x52, 0x52},  // only bit 0 of $10FDA2 counts
    };
    for (const Case& c : cases) {
        CardUtilityFixture f;
        f.m.write8(P1_KIND, c.kind);
        f.m.write8(P1_REPEAT, c.repeat);
        f.m.write8(KIND3_BYTE, c.kind3_byte);
        f.m.write8(KIND3_FLAGS, c.kind3_flags);
        // The pressed byte goes through the queue because the frame wait writes P1_PRESSED; a
        // value stored there directly would be overwritten before it is read.
        f.pressed = {c.pressed};
        f.m.d(0) = 0xAABBCCDD;
        ASSERT_TRUE(f.m.call(WAIT_FRAME_READ_P1_KEYS));
        EXPECT_EQ(f.frames(), 1);
        EXPECT_EQ(f.m.d(0) & 0xFF, c.low) << int(c.kind);
        EXPECT_EQ((f.m.d(0) >> 16) & 0xFF, c.upper) << int(c.kind);
        if (c.kind == 3) {
            EXPECT_EQ(f.m.d(1) & 0xFF, c.low);
        }
    }
}

TEST(SysCardUtilityCommon, AnswerTextsAndTheirKeyWait) {
    struct Case {
        uint8_t answer;
        int text;  // card_error_texts entry, -1 for none
    };
    // Answer $81 + n picks table entry n. $00 and $80 have no text, so they must return without a
    // clear, a list entry or a frame of waiting.
    const Case cases[] = {{0x00, -1}, {0x80, -1}, {0x81, 0}, {0x82, 1}, {0x83, 2}, {0x84, 3}, {0x85, 4}};
    for (const Case& c : cases) {
        CardUtilityFixture f;
        f.pressed = {0x00, 0x0F, 0x20};  // directions do not end the wait; B does
        // Junk above the low byte shows that the answer is taken as a byte: $1234FF82 must act as
        // $82.
        f.m.d(0) = 0x1234FF00u | c.answer;
        ASSERT_TRUE(f.m.call(CARD_UTIL_ERROR));
        std::vector<uint16_t> expected;
        if (c.text >= 0) {
            push_long(expected, error_text(c.text));
            push_long(expected, MESSAGE_COMMON_TEXT);
        }
        EXPECT_EQ(f.list_words(), expected) << int(c.answer);
        EXPECT_EQ(f.clears(), c.text >= 0 ? 1 : 0);
        EXPECT_EQ(f.frames(), c.text >= 0 ? 3 : 0);
        EXPECT_EQ(f.m.read8(MESSAGE_LIST_LOCK), 0);
    }
}

TEST(SysCardUtilityCommon, MessageShowsAnyTextUntilAButtonIsPressed) {
    // Any one of the four upper key bits ends the wait. The two direction presses before it must
    // not, which makes three frames in all.
    for (uint8_t button : {0x10, 0x20, 0x40, 0x80}) {
        CardUtilityFixture f;
        f.pressed = {0x01, 0x08, button};
        f.m.a(2) = 0x00C16200;
        ASSERT_TRUE(f.m.call(CARD_UTIL_MESSAGE));
        std::vector<uint16_t> expected;
        push_long(expected, 0x00C16200);
        push_long(expected, MESSAGE_COMMON_TEXT);
        EXPECT_EQ(f.list_words(), expected);
        EXPECT_EQ(f.frames(), 3) << int(button);
        EXPECT_EQ(f.clears(), 1);
    }
}

TEST(SysCardUtilityCommon, DirectoryReadFillsRecordsAndSetsTheListWords) {
    CardUtilityFixture f;
    f.card = {{0x1111, 0x01, 0xA1}, {0x2222, 0x02, 0xA2}, {0x3333, 0x03, 0xA3}};
    // One long write covers two neighbouring words, setting the cursor to 5 and the new cursor to
    // 7, so that the zeros checked below must have been written by the routine.
    f.m.write32(LIST_CURSOR, 0x00050007);
    f.m.write16(LIST_TOP, 9);
    ASSERT_TRUE(f.m.call(CARD_READ_DIRECTORY));
    // Three files take four commands: the fourth, with index 3, is answered $82 and ends the loop.
    EXPECT_EQ(f.command_sizes(), (std::vector<uint16_t>{0, 1, 2, 3}));
    // Records are 24 bytes apart: 20 for the name, 2 for the game id and 2 for the file word.
    for (uint32_t n = 0; n < 4; ++n) EXPECT_EQ(f.command_buffers()[n], CARD_DIRECTORY + 24 * n);
    for (uint32_t n = 0; n < 3; ++n) {
        const uint32_t record = CARD_DIRECTORY + 24 * n;
        EXPECT_EQ(f.m.read8(record), 'a' + n);
        EXPECT_EQ(f.m.read8(record + 19), 'a' + n + 19);
        EXPECT_EQ(f.m.read16(record + 20), f.card[n].game_id);
        EXPECT_EQ(f.m.read8(record + 22), f.card[n].file);
        EXPECT_EQ(f.m.read8(record + 23), f.card[n].after_file);
    }
    // This is the index of the last entry, not the number of entries, so three files give 2.
    EXPECT_EQ(f.m.read16(LIST_LAST), 2);
    EXPECT_EQ(f.m.read16(LIST_TOP), 0);
    EXPECT_EQ(f.m.read16(LIST_CURSOR), 0);
    EXPECT_EQ(f.m.read16(LIST_NEW_CURSOR), 0);
    // The closing $82 is still in D0, but after at least one entry it counts as the normal end: no
    // text is shown and no frame is waited.
    EXPECT_EQ(f.m.d(0) & 0xFF, 0x82u);
    EXPECT_EQ(f.frames(), 0);
}

TEST(SysCardUtilityCommon, DirectoryReadFailureEndsTheItem) {
    struct Case {
        size_t entries;
        int fail_at;
        uint8_t answer;
        int text;  // -1: none
    };
    // $82 is an error here only because no entry came before it. Any other failing answer ends the
    // item even when some records have already been read.
    const Case cases[] = {
        {0, -1, 0x82, 1},  // a card without files
        {2, 0, 0x80, -1},  // no card: back to the menu without a text
        {4, 2, 0x83, 2},   // a fault part way
        {4, 1, 0x85, 4},
    };
    for (const Case& c : cases) {
        CardUtilityFixture f;
        for (size_t i = 0; i < c.entries; ++i) f.card.push_back({uint16_t(0x100 + i), uint8_t(i), 0});
        f.fail_at = c.fail_at;
        f.fail_answer = c.answer;
        f.pressed = {0x10};
        // Comparing the stack pointer before and after shows that both pushed addresses were
        // removed, so the menu gets its stack back in balance.
        const uint32_t sp = f.m.a(7);
        EXPECT_EQ(f.run_from_item(CARD_READ_DIRECTORY), GameMachine::RETURN_SENTINEL) << int(c.answer);
        EXPECT_EQ(f.m.a(7), sp);
        std::vector<uint16_t> expected;
        if (c.text >= 0) {
            push_long(expected, error_text(c.text));
            push_long(expected, MESSAGE_COMMON_TEXT);
        }
        EXPECT_EQ(f.list_words(), expected) << int(c.answer);
        EXPECT_EQ(f.frames(), c.text >= 0 ? 1 : 0);
    }
}

// A directory of n entries whose names are 'A' + entry, then the entry's letter index.
void fill_directory(GameMachine& m, uint32_t entries) {
    for (uint32_t n = 0; n < entries; ++n) {
        const uint32_t record = CARD_DIRECTORY + 24 * n;
        // Byte i of entry n is $40 + 3n + i, so entry 2 starts with $46 and a row drawn from the
        // wrong entry or offset shows up.
        for (uint32_t i = 0; i < 20; ++i) m.write8(record + i, uint8_t(0x40 + n * 3 + i));
        m.write32(record + 20, 0xDEADBEEF);  // game id and file number: not drawn
    }
}

TEST(SysCardUtilityCommon, ListPageDrawsUpToSixRows) {
    struct Case {
        uint16_t entries, top;
        uint16_t rows;
        bool later_mark, full_mark;
        uint16_t end_top, end_row;
    };
    // The top moves on by one with each row, and passing the last entry ends the page before that
    // row is counted. Six entries therefore end with top 6 and row 5, while with seven the top of
    // 6 is still a valid entry, the row count reaches 6 and the full-page mark follows.
    const Case cases[] = {
        {3, 0, 3, false, false, 3, 2},
        {6, 0, 6, false, false, 6, 5},   // six entries: the last one ends the page before the row count
        {7, 0, 6, false, true, 6, 6},    // a full page with more to come
        {7, 6, 1, true, false, 7, 0},    // the second page of seven
        {12, 6, 6, true, false, 12, 5},
        {13, 6, 6, true, true, 12, 6},
        {1, 0, 1, false, false, 1, 0},
    };
    for (const Case& c : cases) {
        CardUtilityFixture f;
        fill_directory(f.m, c.entries);
        f.m.write16(LIST_LAST, uint16_t(c.entries - 1));
        f.m.write16(LIST_TOP, c.top);
        // A stale row value shows that the count starts afresh on each page.
        f.m.write16(LIST_ROW, 0x55);
        f.m.a(2) = 0x00C16300;
        ASSERT_TRUE(f.m.call(CARD_DRAW_LIST_PAGE));
        std::vector<uint16_t> expected;
        push_long(expected, 0x00C16300);
        push_long(expected, LIST_PAGE_TEXT);
        // Present when the page does not start at entry 0; it comes before the zero long that
        // precedes the rows.
        if (c.later_mark) push_long(expected, LATER_PAGE_MARK);
        push_long(expected, 0);
        for (uint16_t r = 0; r < c.rows; ++r) {
            const uint32_t n = c.top + r;
            expected.push_back(3);
            // Of a row's fixed words only this one changes, by 2 for each row: the third row has
            // $7173.
            expected.push_back(uint16_t(0x716F + 2 * r));
            expected.push_back(0x0108);
            for (uint32_t i = 0; i < 20; i += 2)
                expected.push_back(uint16_t((0x40 + n * 3 + i) << 8 | (0x40 + n * 3 + i + 1)));
            expected.push_back(0xFF00);
        }
        expected.push_back(0);
        // The mark comes after the zero word that closes the rows, and only if entries remain
        // beyond a full page.
        if (c.full_mark) push_long(expected, FULL_PAGE_MARK);
        EXPECT_EQ(f.list_words(), expected) << c.entries << "/" << c.top;
        // The top is left at the first entry not yet drawn, so another call would go on with the
        // next page.
        EXPECT_EQ(f.m.read16(LIST_TOP), c.end_top);
        EXPECT_EQ(f.m.read16(LIST_ROW), c.end_row);
        EXPECT_EQ(f.m.read8(MESSAGE_LIST_LOCK), 0);
        EXPECT_EQ(f.clears(), 1);
    }
}

TEST(SysCardUtilityCommon, EntryNameIsQueuedOnItsOwnLine) {
    CardUtilityFixture f;
    fill_directory(f.m, 3);
    f.m.write32(MESSAGE_LIST_END, MESSAGE_LIST + 4);
    // Entry 2, at 2 * 24 bytes into the directory.
    f.m.a(1) = CARD_DIRECTORY + 48;
    ASSERT_TRUE(f.m.call(QUEUE_ENTRY_NAME));
    std::vector<uint16_t> expected = {0, 0, 0, 0, 3, 0x710C, 0x0108};
    // The first long lies before the append position and is not the routine's to write, so
    // whatever memory holds there is taken as expected.
    expected[0] = f.m.read16(MESSAGE_LIST);
    expected[1] = f.m.read16(MESSAGE_LIST + 2);
    for (uint32_t i = 0; i < 20; i += 2) expected.push_back(uint16_t((0x46 + i) << 8 | (0x46 + i + 1)));
    expected.push_back(0xFF00);
    expected.push_back(0);
    EXPECT_EQ(f.list_words(), expected);
    // A1 has moved over the 20 name bytes, from 48 to 68, and now points at the entry's game id.
    EXPECT_EQ(f.m.a(1), CARD_DIRECTORY + 68);
    // The low word of D7 ends at $FFFF, as a 68000 DBRA counter does when its loop runs out, so a
    // caller cannot keep a value there.
    EXPECT_EQ(f.m.d(7) & 0xFFFF, 0xFFFFu);
    EXPECT_EQ(f.m.read8(MESSAGE_LIST_LOCK), 0);
}

}  // namespace
