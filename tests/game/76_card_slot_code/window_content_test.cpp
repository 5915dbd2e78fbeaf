// The content routines for lists, values and the sound ring, and for fields of the target task.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "window_fixture.h"

namespace {

using namespace windows;

// Entry addresses of the content routines, each called directly with a window set up by the
// fixture. The last two are data: the ring of sound command words and the word with its write
// position, a byte offset into the ring.
constexpr uint32_t CONTENT_TEXT_LIST = 0x06B3A0, CONTENT_SOUND_COMMANDS = 0x06B418, CONTENT_TASK_LIST = 0x06B4FA,
                   CONTENT_TEXT_LIST_B = 0x06B52E, CONTENT_TARGET_POSITION = 0x06B576,
                   CONTENT_TARGET_BITS_06B5EA = 0x06B5EA, CONTENT_TARGET_CODES = 0x06B6F4,
                   CONTENT_TARGET_BLOCK_DUMP = 0x06B7A4, SOUND_RING = 0x1095C2, SOUND_RING_WRITE = 0x1097C6;

// The list starts one row below the window's top and marks the cursor's row with its own
// attribute. The fixed block shown during the hold instead starts at the window's corner, so it
// covers the top row too and ignores the cursor.
TEST(ContentTextList, ShowsTheListRowsOrTheFixedBlockWhileTheInputIsHeld) {
    for (bool hold : {false, true}) {
        WindowMachine w;
        w.window(WINDOW, 3, 4, 7, 5, true);
        w.m.write8(WINDOW + CURSOR, 1);
        // Four rows of seven characters, the width of the window. These 28 bytes end exactly at
        // $06B3F0, where the fixed block begins, so a longer text here would be overwritten by the
        // next line.
        w.rom_bytes(0x06B3D4, "ROW-0--ROW-1--ROW-2--ROW-3--");
        w.rom_bytes(0x06B3F0, std::string(40, 'h'));
        w.m.write8(INPUT_HOLD, hold ? 0xFF : 0);
        ASSERT_TRUE(w.m.call(CONTENT_TEXT_LIST));
        if (hold) {
            EXPECT_EQ(w.queue, (std::vector<Queued>{{'T', 0x0E00, 8, 5, text_address(3, 4), std::string(40, 'h')}}));
            continue;
        }
        EXPECT_EQ(w.queue, (std::vector<Queued>{{'T', 0x3E00, 7, 1, text_address(3, 5), "ROW-0--"},
                                                {'T', 0x6E00, 7, 1, text_address(3, 6), "ROW-1--"},
                                                {'T', 0x3E00, 7, 1, text_address(3, 7), "ROW-2--"},
                                                {'T', 0x3E00, 7, 1, text_address(3, 8), "ROW-3--"}}));
    }
}

TEST(ContentTextListB, DrawsTheSecondListFromTheThirdRow) {
    WindowMachine w;
    // The list begins two rows below the top, at row 12, and the window ends after row 14. That
    // leaves three rows, so DDD must not be drawn.
    w.window(WINDOW, 0, 10, 3, 5, false);
    w.rom_bytes(0x06B53A, "AAABBBCCCDDD");
    ASSERT_TRUE(w.m.call(CONTENT_TEXT_LIST_B));
    EXPECT_EQ(w.queue, (std::vector<Queued>{{'T', 0x5E00, 3, 1, text_address(0, 12), "AAA"},
                                            {'T', 0x5E00, 3, 1, text_address(0, 13), "BBB"},
                                            {'T', 0x5E00, 3, 1, text_address(0, 14), "CCC"}}));
}

TEST(ContentSoundCommands, ShowsTheValueItsMarkedDigitBuffAndTheRingNewestFirst) {
    struct Case {
        bool focus;
        uint8_t cursor;
        std::string marked;  // "" = none
        int marked_column;
    };
    // With the focus, cursor 0 marks the lowest digit of 1234, the 4 in window column 3, and
    // cursor 1 the 3 to its left. Without the focus no digit is marked.
    const Case cases[] = {{true, 0, "4", 3}, {true, 1, "3", 2}, {true, 2, "4", 5}, {false, 0, "", 0}};
    for (const Case& c : cases) {
        WindowMachine w;
        w.window(WINDOW, 10, 1, 6, 20, c.focus);
        w.m.write8(WINDOW + CURSOR, c.cursor);
        w.m.write16(WINDOW + VALUE, 0x1234);
        // Each slot holds $100 plus its index, so a displayed number tells which slot it was read
        // from.
        for (int i = 0; i < 128; ++i) w.m.write16(SOUND_RING + 2 * i, static_cast<uint16_t>(0x100 + i));
        // The write position names the slot to be filled next, so with 4 the newest command lies
        // at byte offset 2, slot 1, and shows as 0101.
        w.m.write16(SOUND_RING_WRITE, 4);
        ASSERT_TRUE(w.m.call(CONTENT_SOUND_COMMANDS));
        // The order of the queue is part of the check: the blank fill has to come before the texts
        // that lie on it, and the marked digit after the value it covers. The fill is 19 rows
        // high, the window's 20 less its top row.
        std::vector<Queued> expected{{'F', static_cast<uint16_t>(c.focus ? 0x3E20 : 0x5E20), 6, 19, text_address(10, 2), ""},
                                     {'H', static_cast<uint16_t>(c.focus ? 0x3E00 : 0x5E00), 4, 1, text_address(10, 2), "1234"}};
        if (!c.marked.empty())
            expected.push_back({'H', 0x6E00, 1, 1, text_address(10 + c.marked_column, 2), c.marked});
        expected.push_back({'T', static_cast<uint16_t>(c.focus ? 0x4E00 : 0x5E00), 4, 1, text_address(10, 3), "BUFF"});
        // Byte offsets going back two at a time and wrapping within 256 bytes: after 0 comes $FE,
        // which is slot 127 and shows as 017F.
        const int offsets[16] = {2, 0, 0xFE, 0xFC, 0xFA, 0xF8, 0xF6, 0xF4, 0xF2, 0xF0, 0xEE, 0xEC, 0xEA, 0xE8, 0xE6, 0xE4};
        for (int i = 0; i < 16; ++i) {
            char digits[8];
            snprintf(digits, sizeof digits, "%04X", 0x100 + offsets[i] / 2);
            expected.push_back({'H', 0x5E00, 4, 1, text_address(10, 4 + i), digits});
        }
        EXPECT_EQ(w.queue, expected) << int(c.cursor);
        EXPECT_EQ(w.bytes_at(LINE_BUFFER, 4), "BUFF") << "written into window_line_buffer";
    }
}

// Task blocks of the list: the head at $100100 and then blocks linked by their next words.
void task_list(WindowMachine& w, int count) {
    w.rom_bytes(0x06BA0A, "0123456789ABCDEF");  // hex_digit_chars
    uint32_t block = 0x100100;
    for (int i = 0; i < count; ++i) {
        // The full address is kept for the loop, while the block stores its low word alone. The
        // last block links to one that is not filled in, so TASK_COUNT, not the chain, has to end
        // the list.
        const uint32_t next = 0x100100 + 0x100 * (i + 1);
        w.m.write16(block + 4, static_cast<uint16_t>(next));
        w.m.write32(block, 0x012340 + i);
        w.m.write16(block + 8, static_cast<uint16_t>(0x1000 * i));
        w.tag(block, ("TASK-" + std::to_string(i) + "  ").c_str());
        block = next;
    }
    w.m.write16(TASK_COUNT, static_cast<uint16_t>(count));
}

TEST(ContentTaskList, ScrollsBackSoThatFourEntriesShowAndFormatsTheirLines) {
    WindowMachine w;
    w.window(WINDOW, 0, 0, 32, 5, true);
    task_list(w, 5);
    // Five tasks with four lines to show allow a first entry of 1 at most, so 3 is brought back to
    // 1 and the lines run from task 1 to task 4.
    w.m.write8(WINDOW + FIRST_ENTRY, 3);
    w.m.write8(WINDOW + CURSOR, 9);
    w.m.write16(TEXT_INDEX, 40);  // cleared before the first line
    ASSERT_TRUE(w.m.call(CONTENT_TASK_LIST));
    EXPECT_EQ(w.m.read8(WINDOW + FIRST_ENTRY), 1u);
    ASSERT_EQ(w.queue.size(), 4u);
    // A line is the list position, the block's address, the handler long as six digits, the word
    // at offset 8 and the tag, padded to 32 characters.
    EXPECT_EQ(w.queue[0].text, " 01 100200 012341 1000 TASK-1   ");
    EXPECT_EQ(w.queue[3].text, " 04 100500 012344 4000 TASK-4   ");
    EXPECT_EQ(w.queue[1].address, text_address(0, 2));
    // Four lines of 32 characters fill the buffer one after another, which also proves that the
    // index of 40 was cleared.
    EXPECT_EQ(w.m.read16(TEXT_INDEX), 128u);
}

TEST(ContentTaskList, FirstEntriesFromFCToFFPassTheTestAtOnce) {
    // The test adds 4 in a byte: $FC wraps to 0 and $FF to 3, neither above the 3 tasks, so the
    // first entry stays as it is.
    for (uint8_t first : {0xFC, 0xFF}) {
        WindowMachine w;
        w.window(WINDOW, 0, 0, 32, 5, true);
        task_list(w, 3);
        w.s.stand_in(0x06B974);  // format_task_line
        w.s.stand_in(0x06B8EC);  // draw_window_rows
        w.m.write8(WINDOW + FIRST_ENTRY, first);
        ASSERT_TRUE(w.m.call(CONTENT_TASK_LIST));
        EXPECT_EQ(w.m.read8(WINDOW + FIRST_ENTRY), first);
        // D7 holds the line number at each call, so the four values show that the loop still runs
        // once per line.
        EXPECT_EQ(w.s.words(0x06B974, REG_D0 + 7), (std::vector<uint16_t>{0, 1, 2, 3}));
    }
}

void target_block(WindowMachine& w) {
    w.rom_bytes(0x06BA0A, "0123456789ABCDEF");
    w.m.write8(WINDOW + DRAWN_COLUMN, 0x3F);  // places of an earlier pass, which the content never uses
    w.m.write8(WINDOW + DRAWN_ROW, 0x1F);
    // Each byte equals its own offset, so a displayed value names the byte it came from; $AB, for
    // example, is byte 171. The three position longs below replace bytes 32 to 43.
    for (int i = 0; i < 256; ++i) w.m.write8(TARGET + i, static_cast<uint8_t>(i));
    w.m.write16(WINDOW + TARGET_TASK, static_cast<uint16_t>(TARGET));
    w.m.write32(TARGET + 32, 0x0012ABCD);
    w.m.write32(TARGET + 36, 0xFFFF8000);
    w.m.write32(TARGET + 40, 0x00000007);
}

TEST(ContentTargetPosition, ShowsTheLabelsThenThePositionsAsEightDigits) {
    WindowMachine w;
    w.window(WINDOW, 4, 3, 12, 6, true);
    target_block(w);
    w.rom_bytes(0x06B5E4, "X:Y:H:");
    ASSERT_TRUE(w.m.call(CONTENT_TARGET_POSITION));
    // The labels go out as one block of 2 by 3 cells, and each long follows two columns to the
    // right on its own row. FFFF8000 must appear with all eight digits, neither shortened nor
    // given a sign.
    EXPECT_EQ(w.queue, (std::vector<Queued>{{'T', 0x3E00, 2, 3, text_address(4, 5), "X:Y:H:"},
                                            {'H', 0x3E00, 8, 1, text_address(6, 5), "0012ABCD"},
                                            {'H', 0x3E00, 8, 1, text_address(6, 6), "FFFF8000"},
                                            {'H', 0x3E00, 8, 1, text_address(6, 7), "00000007"}}));
}

TEST(ContentTargetBits, ShowsTheBytesOfTheOffsetTableAsRowsOfBits) {
    struct Member {
        uint32_t entry, labels;
        int rows;
    };
    // Three routines of the same build that differ in their table address and row count. Each
    // table holds three label characters per row and then one offset word per row, so the offsets
    // start at labels + 3 * rows.
    for (const Member& f : {Member{0x06B5EA, 0x06B628, 4}, Member{0x06B63C, 0x06B67A, 8}, Member{0x06B6A2, 0x06B6E0, 4}}) {
        WindowMachine w;
        w.window(WINDOW, 1, 1, 12, 12, false);
        target_block(w);
        w.m.write8(TARGET + 0xA5, 0xA5);
        w.m.write8(TARGET - 1, 0xFF);
        std::string labels;
        for (int r = 0; r < f.rows; ++r) {
            labels.push_back('B');
            labels.push_back(static_cast<char>('0' + r));
            labels.push_back(' ');
        }
        std::string offsets;
        // The offsets are signed words, high byte first. The -1 must reach the byte before the
        // block, which is set to $FF above. The tables with four rows use the first four entries
        // alone.
        const int16_t table[8] = {0xA5, 0, 0x0F, -1, 3, 4, 5, 6};
        for (int r = 0; r < f.rows; ++r) {
            offsets.push_back(static_cast<char>(uint16_t(table[r]) >> 8));
            offsets.push_back(static_cast<char>(table[r]));
        }
        w.rom_bytes(f.labels, labels + offsets);
        ASSERT_TRUE(w.m.call(f.entry));
        ASSERT_EQ(w.queue.size(), 1u + f.rows) << std::hex << f.entry;
        EXPECT_EQ(w.queue[0], (Queued{'T', 0x5E00, 3, static_cast<uint16_t>(f.rows), text_address(1, 3), labels}));
        EXPECT_EQ(w.queue[1], (Queued{'H', 0x5E00, 8, 1, text_address(4, 3), "10100101"}));
        EXPECT_EQ(w.queue[2], (Queued{'H', 0x5E00, 8, 1, text_address(4, 4), "00000000"}));
        EXPECT_EQ(w.queue[3], (Queued{'H', 0x5E00, 8, 1, text_address(4, 5), "00001111"}));
        EXPECT_EQ(w.queue[4].text, "11111111") << "offset -1: the byte before the block";
        EXPECT_EQ(w.queue[f.rows].address, text_address(4, 2 + f.rows));
        EXPECT_EQ(w.m.d(7) & 0xFFFF, 0xFFFFu);
    }
}

TEST(ContentTargetCodes, ShowsTheHitCodeByte171AndTwoBitRows) {
    // Two window rows show that all the places follow the window rather than being fixed on the
    // layer.
    for (const uint8_t row : {uint8_t(0), uint8_t(3)}) {
        WindowMachine w;
        w.window(WINDOW, 2, row, 22, 8, true);
        target_block(w);
        w.rom_bytes(0x06B764, std::string(52, 'L'));
        ASSERT_TRUE(w.m.call(CONTENT_TARGET_CODES));
        ASSERT_EQ(w.queue.size(), 5u);
        EXPECT_EQ(w.queue[0].columns, 15);
        EXPECT_EQ(w.queue[0].rows, 4);
        EXPECT_EQ(w.queue[0].address, text_address(2, row + 2));
        // The block of 15 by 4 needs 60 characters but the table supplies 52, so the last eight
        // cells must come out blank.
        EXPECT_EQ(w.queue[0].text, std::string(52, 'L') + std::string(8, ' '));
        // $B4 is byte 180. The values start seven columns into the window and are queued after the
        // labels, because they lie within the label block.
        EXPECT_EQ(w.queue[1], (Queued{'H', 0x3E00, 2, 1, text_address(9, row + 2), "B4"}));
        EXPECT_EQ(w.queue[2], (Queued{'H', 0x3E00, 2, 1, text_address(9, row + 3), "AB"}));
        EXPECT_EQ(w.queue[3], (Queued{'H', 0x3E00, 8, 1, text_address(9, row + 4), "10101101"})) << "byte 173";
        EXPECT_EQ(w.queue[4], (Queued{'H', 0x3E00, 8, 1, text_address(9, row + 5), "11001110"})) << "byte 206";
    }
}

TEST(ContentTargetBlockDump, DumpsEightBytesPerCursorStepWithTheMatchingLabels) {
    WindowMachine w;
    w.window(WINDOW, 0, 1, 24, 18, true);
    target_block(w);
    // $22 & $1F = 2, and 2 * 8 = $10, so the dump starts at byte $10.
    w.m.write8(WINDOW + CURSOR, 0x22);  // only the low five bits count
    ASSERT_TRUE(w.m.call(CONTENT_TARGET_BLOCK_DUMP));
    ASSERT_EQ(w.queue.size(), 2u);
    EXPECT_EQ(w.queue[0].columns, 20);
    EXPECT_EQ(w.queue[0].rows, 16);
    EXPECT_EQ(w.queue[0].address, text_address(2, 3));
    // A row is four groups of a space and two bytes, 20 characters for eight bytes. Sixteen rows
    // cover 128 bytes, so the last label is $10 + 15 * 8 = $88.
    EXPECT_EQ(w.queue[0].text.substr(0, 20), " 1011 1213 1415 1617");
    // The labels are three columns wide and the dump starts in the third, so they are queued
    // second: the colon then lands on the leading space of the dump's row.
    EXPECT_EQ(w.queue[1], (Queued{'T', 0x3E00, 3, 16, text_address(0, 3),
                                  "10:18:20:28:30:38:40:48:50:58:60:68:70:78:80:88:"}));
}

}  // namespace
