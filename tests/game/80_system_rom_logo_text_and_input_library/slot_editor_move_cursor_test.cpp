// The slot editor's cursor mark: one inline list entry that blanks the mark on the old line and
// draws it on the new one (column 3, row 7 + 3 x (line & 7)), the record writer's registers, and
// the entry inside the writer's first instruction.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_machine.h"

namespace {

constexpr uint32_t MOVE_CURSOR = 0xC1A6D2;
constexpr uint32_t CURSOR_RECORD = 0xC1A6FE;
constexpr uint32_t INSIDE_RECORD = 0xC1A700;

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t CURSOR = 0x10FCE2;
constexpr uint32_t NEW_CURSOR = 0x10FCE4;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST_LOCK = 0x10FDC2;
constexpr uint32_t LIST_AT = 0x10FF20;

std::vector<uint16_t> words(GameMachine& m, uint32_t from, uint32_t to) {
    std::vector<uint16_t> w;
    for (uint32_t at = from; at < to; at += 2) w.push_back(m.read16(at));
    return w;
}

TEST(SlotEditorMoveCursor, ErasesTheOldLineAndDrawsTheNewOne) {
    struct Case {
        uint16_t cursor, new_cursor, erase_at, draw_at;
    };
    const Case cases[] = {
        {1, 2, 0x706A, 0x706D},
        {3, 3, 0x7070, 0x7070},  // the same line: erased and drawn again
        {7, 8, 0x707C, 0x7067},  // line 8 has the row of line 0
        {9, 15, 0x706A, 0x707C},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.new_cursor);
        GameMachine m;
        m.a(5) = SYS_A5;
        m.write32(MESSAGE_LIST_END, LIST_AT);
        m.write8(MESSAGE_LIST_LOCK, 2);
        m.write16(CURSOR, c.cursor);
        m.write16(NEW_CURSOR, c.new_cursor);
        m.write16(LIST_AT + 22, 0xBEEF);
        m.d(3) = 0x33333333;
        ASSERT_TRUE(m.call(MOVE_CURSOR));
        EXPECT_EQ(words(m, LIST_AT, LIST_AT + 24),
                  (std::vector<uint16_t>{0, 0, 0x0003, c.erase_at, 0x1108, 0x20FF, 0x0003, c.draw_at, 0x1108,
                                         0x11FF, 0x0000, 0xBEEF}));
        // The word past the entry is untouched; the end points just past the closing word.
        EXPECT_EQ(m.read32(MESSAGE_LIST_END), LIST_AT + 22);
        EXPECT_EQ(m.read8(MESSAGE_LIST_LOCK), 2);
        EXPECT_EQ(m.read16(CURSOR), c.new_cursor);
        EXPECT_EQ(m.read16(NEW_CURSOR), c.new_cursor);
        EXPECT_EQ(m.a(0), LIST_AT + 22);
        EXPECT_EQ(m.d(1) & 0xFFFF, 0x11FFu);
        EXPECT_EQ(m.d(3), 0x33333333u);
    }
}

TEST(SlotEditorMoveCursor, ListIsLockedWhileTheEntryIsWritten) {
    GameMachine m;
    m.a(5) = SYS_A5;
    m.write32(MESSAGE_LIST_END, LIST_AT);
    m.write16(CURSOR, 0);
    m.write16(NEW_CURSOR, 1);
    // Run the start up to the first record call: the lock is raised and the null entry written.
    m.write32(0x10EFFC, GameMachine::RETURN_SENTINEL);
    m.a(7) = 0x10EFFC;
    m.run_block(MOVE_CURSOR);
    EXPECT_EQ(m.pc(), CURSOR_RECORD);
    EXPECT_EQ(m.read8(MESSAGE_LIST_LOCK), 1);
    EXPECT_EQ(m.read32(LIST_AT), 0u);
    EXPECT_EQ(m.read32(m.a(7)), 0xC1A6E4u);  // the erase record returns to the cursor copy
    EXPECT_EQ(m.read16(CURSOR), 0);          // still the old line for the erase record
}

TEST(SlotEditorCursorRecord, LeavesTwiceTheMaskedLineAndTheTextAddress) {
    struct Case {
        uint16_t cursor;
        uint32_t d0_in, d2_in;
        uint32_t d0_out, d2_out;
    };
    const Case cases[] = {
        {2, 0xAAAA0000, 0xBBBB0000, 0xAAAA0004, 0xBBBB706D},
        {12, 0x12345678, 0x9ABCDEF0, 0x12340008, 0x9ABC7073},
        {0x0105, 0, 0, 0x020A, 0x7067 + 0x0300 + 15},  // only the low byte is masked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cursor);
        GameMachine m;
        m.a(5) = SYS_A5;
        m.a(0) = LIST_AT;
        m.write16(CURSOR, c.cursor);
        m.d(0) = c.d0_in;
        m.d(2) = c.d2_in;
        m.d(1) = 0x5555ABCD;
        ASSERT_TRUE(m.call(CURSOR_RECORD));
        EXPECT_EQ(words(m, LIST_AT, LIST_AT + 8),
                  (std::vector<uint16_t>{0x0003, uint16_t(c.d2_out), 0x1108, 0xABCD}));
        EXPECT_EQ(m.a(0), LIST_AT + 8);
        EXPECT_EQ(m.d(0), c.d0_out);
        EXPECT_EQ(m.d(2), c.d2_out);
        EXPECT_EQ(m.d(1), 0x5555ABCDu);
    }
}

// Entered on the first MOVE's immediate word: ORI.B #$2D,D3, BSET D4,-(A2), then the record from
// D0 as it came (no load of the cursor).
TEST(SlotEditorCursorRecord, InsideTheFirstInstruction) {
    struct Case {
        uint32_t d4;
        uint8_t byte_before, byte_after;
    };
    const Case cases[] = {
        {3, 0x00, 0x08},
        {11, 0x21, 0x29},  // bit 11 mod 8 = 3
        {6, 0x40, 0x40},   // already set
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d4);
        GameMachine m;
        m.a(5) = SYS_A5;
        m.a(0) = LIST_AT;
        m.a(2) = 0x10F101;
        m.write8(0x10F100, c.byte_before);
        m.d(0) = 0x7777000B;  // line 11 -> 3
        m.d(1) = 0x000020FF;
        m.d(3) = 0x11111140;
        m.d(4) = c.d4;
        m.write16(CURSOR, 6);  // not read on this path
        m.write32(0x10EFFC, GameMachine::RETURN_SENTINEL);
        m.a(7) = 0x10EFFC;
        m.run_block(INSIDE_RECORD);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        EXPECT_EQ(m.d(3), 0x1111116Du);
        EXPECT_EQ(m.a(2), 0x10F100u);
        EXPECT_EQ(m.read8(0x10F100), c.byte_after);
        EXPECT_EQ(words(m, LIST_AT, LIST_AT + 6), (std::vector<uint16_t>{0x7070, 0x1108, 0x20FF}));
        EXPECT_EQ(m.a(0), LIST_AT + 6);
        EXPECT_EQ(m.d(0), 0x77770006u);
    }
}

}  // namespace
