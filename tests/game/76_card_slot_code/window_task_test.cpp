// The WINDOW task and the window records: the opening of kind 0 on each rising edge of bit 6 of
// game_flags_2, the fields a new window takes from its kind's record, the focus test, and the
// close and renumbering of windows.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "window_fixture.h"

namespace {

using namespace windows;

// The WINDOW task is a two-state machine: the poll handler waits for bit 6, opens a window and
// installs the wait-off handler, which waits for the bit to clear and puts the poll back. Opening
// adds one to WINDOW_COUNT and gives the new block the priority $FF00 plus its number. A window
// has the focus when its number equals the count, so closing one must lower both the count and the
// numbers above it. The stood-in create_task hands out fixed blocks, which lets the tests read the
// fields afterwards.
constexpr uint32_t WINDOW_SYSTEM_TASK = 0x06AF68, WINDOW_SYSTEM_POLL = 0x06AF86, OPEN_WINDOW = 0x06B042,
                   UPDATE_WINDOW_FOCUS = 0x06B02A, CLOSE_WINDOW = 0x06B146, RENUMBER_WINDOWS = 0x06B15A;
constexpr uint32_t TASK = 0x100500;  // the WINDOW task's block

// The kind tables: first handlers from $06B096 and records from $06B0C2 (width, height,
// column, row, tag) for kinds 0-10.
void kind_tables(WindowMachine& w) {
    // Eleven handlers of 4 bytes take $2C bytes, so the records begin at $06B096 + $2C = $06B0C2
    // and both tables can be written as one string. A record is 12 bytes: four for size and place,
    // then eight for the tag.
    std::string handlers, records;
    for (int k = 0; k <= 10; ++k) {
        const uint32_t h = 0x06AF00 + 0x10 * k;
        handlers += std::string{char(0), char(h >> 16), char(h >> 8), char(h)};
        // Each field is a different function of the kind, so a wrong record or a swapped field
        // shows up. Kind 3 gives width 13, height 7, column 3, row 6.
        records += std::string{char(10 + k), char(4 + k), char(k), char(2 * k)} + "KIND" + char('0' + k % 10) + "   ";
    }
    w.rom_bytes(0x06B096, handlers + records);
}

TEST(WindowSystemTask, ClearsItsGlobalsAndOpensKindZeroInItsFirstPassOnlyWhileBitSixIsSet) {
    for (bool on : {false, true}) {
        WindowMachine w;
        kind_tables(w);
        w.m.a(4) = TASK;
        w.m.write8(INPUT_HOLD, 0xFF);
        // The count must be cleared before the window opens: starting from 5, a late or missing
        // clear would not leave 1 in the case where bit 6 is set.
        w.m.write8(WINDOW_COUNT, 5);
        // $40 sets bit 6 alone and $BF sets the other seven, so neither case can pass by testing
        // another bit.
        w.m.write8(GAME_FLAGS_2, on ? 0x40 : 0xBF);
        ASSERT_TRUE(w.m.call(WINDOW_SYSTEM_TASK));
        EXPECT_EQ(w.bytes_at(TASK + 24, 8), "<WINDOW>");
        EXPECT_EQ(w.m.read8(INPUT_HOLD), 0u);
        if (!on) {
            EXPECT_EQ(w.m.read32(TASK), WINDOW_SYSTEM_POLL);
            EXPECT_EQ(w.m.read8(WINDOW_COUNT), 0u);
            EXPECT_TRUE(w.s.routines().empty());
            continue;
        }
        EXPECT_EQ(w.m.read32(TASK), 0x06AF9Au) << "window_system_wait_off";
        ASSERT_EQ(w.s.routines(), std::vector<uint32_t>{services::CREATE_TASK});
        const services::ServiceCall& c = w.s.calls()[0];
        EXPECT_EQ(c.a(6), 0x06AF00u) << "kind 0's first handler";
        EXPECT_EQ(c.word(REG_D0 + 7), 0xFF01u) << "band 15, stacking number 1";
        EXPECT_EQ(c.d(6), TASK) << "the opener is the parent";
        EXPECT_EQ(w.m.read8(WINDOW_COUNT), 1u);
    }
}

TEST(WindowSystemPoll, OpensOncePerRisingEdgeOfBitSix) {
    WindowMachine w;
    kind_tables(w);
    w.m.a(4) = TASK;
    w.m.write32(TASK, WINDOW_SYSTEM_POLL);
    const uint8_t bit6[] = {0x00, 0x40, 0x40, 0x40, 0x00, 0x00, 0x40, 0x40};
    std::vector<uint32_t> handlers;
    for (uint8_t b : bit6) {
        w.m.write8(GAME_FLAGS_2, b);
        // The handler is taken from the block on each turn, so a handler installed in one pass
        // runs in the next.
        ASSERT_TRUE(w.m.call(w.m.read32(TASK)));
        handlers.push_back(w.m.read32(TASK));
    }
    // The bit rises at the second and the seventh value, and only there does the poll handler hand
    // over to the wait-off handler. While the bit stays set, the wait-off handler keeps itself
    // installed and opens nothing.
    EXPECT_EQ(handlers, (std::vector<uint32_t>{0x06AF86, 0x06AF9A, 0x06AF9A, 0x06AF9A, 0x06AF86, 0x06AF86,
                                               0x06AF9A, 0x06AF9A}));
    EXPECT_EQ(w.s.count(services::CREATE_TASK), 2) << "a second kind-0 window beside the first";
    EXPECT_EQ(w.s.words(services::CREATE_TASK, REG_D0 + 7), (std::vector<uint16_t>{0xFF01, 0xFF02}));
}

TEST(OpenWindow, FillsTheNewBlockFromTheKindRecordAndLeavesTheOtherFields) {
    WindowMachine w;
    kind_tables(w);
    // The count byte itself goes from $41 to $42, while the number in the priority is $42 & $3F =
    // 2, hence $FF02.
    w.m.write8(WINDOW_COUNT, 0x41);  // the number is kept to six bits
    w.m.write8(0x100A00 + CURSOR, 0x77);
    w.m.d(0) = 3;
    ASSERT_TRUE(w.m.call(OPEN_WINDOW));
    const uint32_t b = 0x100A00;
    EXPECT_EQ(w.m.read32(b), 0x06AF30u);
    EXPECT_EQ(w.m.read16(b + 8), 0xFF02u);
    EXPECT_EQ(w.m.read8(WINDOW_COUNT), 0x42u);
    EXPECT_EQ(w.m.read8(b + KIND), 3u);
    EXPECT_EQ(w.m.read8(b + WIDTH), 13u);
    EXPECT_EQ(w.m.read8(b + HEIGHT), 7u);
    EXPECT_EQ(w.m.read8(b + COLUMN), 3u);
    EXPECT_EQ(w.m.read8(b + ROW), 6u);
    EXPECT_EQ(w.bytes_at(b + 24, 8), "KIND3   ");
    EXPECT_EQ(w.m.read8(b + CURSOR), 0x77u) << "not initialised";
    EXPECT_EQ(w.m.a(1), b);
    // The registers left behind follow from kind 3: 4 x 3 = 12 in D0, the kind in D1, and 12 x 3 =
    // 36 in D2. A0 stands past the 12 bytes of the record, at 36 + 12 = 48 from the first one.
    EXPECT_EQ(w.m.d(0) & 0xFFFF, 12u);
    EXPECT_EQ(w.m.d(1) & 0xFFFF, 3u);
    EXPECT_EQ(w.m.d(2) & 0xFFFF, 36u);
    EXPECT_EQ(w.m.a(0), 0x06B0C2u + 48);
}

// The kind is pushed and popped around create_task without touching the flags: create_task is
// entered with those of the priority's OR (N = 1, Z = 0), whatever the kind.
TEST(OpenWindow, EntersCreateTaskWithTheFlagsOfThePriority) {
    // Kind 0 is the telling case: flags taken from a move of the kind would have Z set and N clear
    // on entry.
    for (uint16_t kind : {0, 7}) {
        WindowMachine w;
        kind_tables(w);
        w.m.d(0) = kind;
        ASSERT_TRUE(w.m.call(OPEN_WINDOW));
        ASSERT_EQ(w.s.routines(), std::vector<uint32_t>{services::CREATE_TASK});
        const services::ServiceCall& c = w.s.calls()[0];
        EXPECT_EQ(c.flags[FLAG_N], 1) << kind;
        EXPECT_EQ(c.flags[FLAG_Z], 0) << kind;
        EXPECT_EQ(c.flags[FLAG_V] | c.flags[FLAG_C], 0) << kind;
        EXPECT_EQ(w.m.read8(0x100A00 + KIND), kind);
    }
}

TEST(UpdateWindowFocus, SetsOnlyTheFocusBitForTheTopWindow) {
    struct Case {
        uint8_t count, number, old_state, state;
    };
    // The old states $80 and $81 come out as 1 and 0, so the whole byte is rewritten and bit 7
    // does not survive. A count of 0 with window number 1 gives no focus, since the test is for
    // equality.
    const Case cases[] = {{3, 3, 0x80, 1}, {3, 2, 0x81, 0}, {1, 1, 0x00, 1}, {0, 1, 0x01, 0}};
    for (const Case& c : cases) {
        WindowMachine w;
        w.m.write8(WINDOW_COUNT, c.count);
        w.m.write16(WINDOW + 8, static_cast<uint16_t>(0xFF00 | c.number));
        w.m.write8(WINDOW + STATE, c.old_state);
        ASSERT_TRUE(w.m.call(UPDATE_WINDOW_FOCUS));
        EXPECT_EQ(w.m.read8(WINDOW + STATE), c.state) << int(c.number);
        // Z follows the new state, set when the window has no focus.
        EXPECT_EQ(w.m.flag(FLAG_Z) != 0, c.state == 0);
    }
}

// Windows 1, 2, 3 in blocks linked one after another; the one at `closing` closes.
struct ThreeWindows {
    WindowMachine w;
    const uint32_t blocks[3] = {0x100A00, 0x100B00, 0x100C00};
    explicit ThreeWindows(int closing) {
        w.m.write8(WINDOW_COUNT, 3);
        for (int i = 0; i < 3; ++i) {
            w.m.write16(blocks[i] + 8, static_cast<uint16_t>(0xFF01 + i));
            // The word at offset 4 links to the next block by the low word of its address. The
            // third window links on to $100500, which is not one of the windows.
            w.m.write16(blocks[i] + 4, i < 2 ? static_cast<uint16_t>(blocks[i + 1]) : 0x0500);
            w.window(blocks[i], 2, 2, 6, 3, i == 2);
        }
        w.m.a(4) = blocks[closing];
        // EXPECT is used because the fatal ASSERT macros return from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(w.m.call(CLOSE_WINDOW));
    }
};

TEST(CloseWindow, ErasesRenumbersTheWindowsAboveAndEndsOnTheNextTurn) {
    {
        // Window 2 closes: the count falls from 3 to 2, window 3 is lowered to 2 and so still
        // equals the count, and window 1 lies below and keeps its number.
        ThreeWindows t(1);
        EXPECT_EQ(t.w.m.read8(WINDOW_COUNT), 2u);
        EXPECT_EQ(t.w.m.read16(t.blocks[2] + 8), 0xFF02u) << "window 3 becomes 2 and keeps the focus";
        EXPECT_EQ(t.w.m.read16(t.blocks[0] + 8), 0xFF01u);
        EXPECT_EQ(t.w.m.read32(t.blocks[1]), 0x001326u) << "remove_task";
        // Closing sets bit 7 and leaves the focus bit as it was: $80 for this window without the
        // focus, $81 for the top window in the second block.
        EXPECT_EQ(t.w.m.read8(t.blocks[1] + STATE), 0x80u);
        EXPECT_EQ(t.w.m.a(4), t.blocks[1]) << "A4 restored";
        EXPECT_EQ(t.w.queue, (std::vector<Queued>{{'F', 0x0320, 6, 3, text_address(2, 2), ""}}));
    }
    {
        ThreeWindows t(2);
        EXPECT_EQ(t.w.m.read8(WINDOW_COUNT), 2u);
        // Window 2 already has the number that the lowered count now holds, so it becomes the top
        // window without being renumbered.
        EXPECT_EQ(t.w.m.read16(t.blocks[1] + 8), 0xFF02u) << "no priority changes";
        EXPECT_EQ(t.w.m.read8(t.blocks[2] + STATE), 0x81u);
    }
}

}  // namespace
