// The window passes and drawing hubs: the first handlers and passes, the title with the old place
// blanked after a move and the tag row, the dispatch to the kind's content routine, the erase,
// the text-layer address of a cell and the tag line.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "window_fixture.h"

namespace {

using namespace windows;

// Each test builds a fresh WindowMachine, whose constructor points A4 at WINDOW, sets the block
// bytes and registers that one routine reads, and calls that routine at its ROM address. Drawing
// is judged by the queue records that the stood-in text services keep, and control flow by the
// order in which stood-in routines were entered. The routines share the window's block: the focus
// bit in STATE picks the title's attribute, the drawn place decides whether an old area is blanked
// first, and bit 7 of STATE stops the drawing.
constexpr uint32_t DRAW_WINDOW_AND_DISPATCH = 0x06B18A, DRAW_WINDOW_TITLE = 0x06B2BC, ERASE_WINDOW = 0x06B29A,
                   WINDOW_VRAM_ADDRESS = 0x06B352, FILL_TAG_LINE = 0x06B364;

// The first long of a block holds the handler to run next, so reading it after the call shows
// which pass the first handler installed.
TEST(WindowStart, EachFirstHandlerSetsItsCursorLimitAndItsPassHandler) {
    struct Case {
        uint32_t first, pass;
        int cursor_max;  // -1: left as it was
    };
    const Case cases[] = {{0x06AFAA, 0x06AFB8, 3},  {0x06AFC4, 0x06AFCC, -1}, {0x06AFD6, 0x06AFDE, -1},
                          {0x06AFE8, 0x06AFF6, 5},  {0x06B000, 0x06B008, -1}, {0x06B012, 0x06B020, 16}};
    for (const Case& c : cases) {
        WindowMachine w;
        // The seed 0x99 is none of the expected limits, so a handler that leaves the byte alone
        // can be told from one that writes it. The rows with -1 expect the seed back.
        w.m.write8(WINDOW + CURSOR_MAX, 0x99);
        ASSERT_TRUE(w.m.call(c.first));
        EXPECT_EQ(w.m.read32(WINDOW), c.pass);
        EXPECT_EQ(w.m.read8(WINDOW + CURSOR_MAX), c.cursor_max < 0 ? 0x99u : uint32_t(c.cursor_max));
    }
}

TEST(WindowPass, RunsFocusBodyAndDrawingInThatOrder) {
    struct Case {
        uint32_t pass, body;
    };
    const Case cases[] = {{0x06AFB8, 0x06BA72}, {0x06AFCC, 0x06BB06}, {0x06AFDE, 0x06BB7C},
                          {0x06AFF6, 0x06BBF2}, {0x06B008, 0x06BA1A}, {0x06B020, 0x06BC66}};
    for (const Case& c : cases) {
        WindowMachine w;
        // With the focus update, the body and the drawing hub all stood in, only the pass's own
        // code runs and the list holds just its three calls. The focus has to come first because
        // the drawing takes its attribute from the STATE bit that the focus update sets.
        w.s.stand_in(0x06B02A).stand_in(c.body).stand_in(DRAW_WINDOW_AND_DISPATCH);
        ASSERT_TRUE(w.m.call(c.pass));
        EXPECT_EQ(w.s.routines(), (std::vector<uint32_t>{0x06B02A, c.body, DRAW_WINDOW_AND_DISPATCH}));
    }
}

TEST(WindowVramAddress, KeepsSixBitsOfTheColumnAndFiveOfTheRow) {
    struct Case {
        uint32_t column, row;
        uint16_t address, row_out;
    };
    // The address is $7000 + 32 x (column & 63) + (row & 31). Column 39, row 31 gives $7000 + $4E0
    // + $1F = $74FF; column 64 wraps to 0; column $FF41 becomes 1 and row $1234 becomes $14, which
    // gives $7034.
    const Case cases[] = {{0, 0, 0x7000, 0}, {39, 31, 0x74FF, 31}, {64, 3, 0x7003, 3}, {0xFF41, 0x1234, 0x7034, 0x14}};
    for (const Case& c : cases) {
        WindowMachine w;
        // The patterns in the upper words show that only the low words change: D3 takes the
        // address and D4 keeps the masked row.
        w.m.d(3) = 0xABCD0000 | c.column;
        w.m.d(4) = 0x55550000 | c.row;
        ASSERT_TRUE(w.m.call(WINDOW_VRAM_ADDRESS));
        EXPECT_EQ(w.m.d(3), 0xABCD0000u | c.address);
        EXPECT_EQ(w.m.d(4), 0x55550000u | c.row_out);
        EXPECT_EQ(w.m.flag(FLAG_C) | w.m.flag(FLAG_Z) | w.m.flag(FLAG_N), 0);
    }
}

TEST(DrawWindowTitle, BlanksTheOldPlaceAfterAMoveThenDrawsTheTitleWithTheFocusAttribute) {
    struct Case {
        int drawn_column, drawn_row;
        bool focus;
    };
    // The window now stands at column 5, row 6. The first case differs in the column alone and the
    // third in the row alone, so either one must trigger the blanking; the second has not moved.
    for (const Case& c : {Case{4, 6, true}, Case{5, 6, false}, Case{5, 5, true}}) {
        WindowMachine w;
        w.window(WINDOW, 5, 6, 4, 3, c.focus);
        w.m.write8(WINDOW + DRAWN_COLUMN, static_cast<uint8_t>(c.drawn_column));
        w.m.write8(WINDOW + DRAWN_ROW, static_cast<uint8_t>(c.drawn_row));
        w.m.write8(0x10F100, 'T');
        // The title has no length of its own: the window's width, 4 here, says how many characters
        // are queued, and the byte after them is the flag.
        w.m.write32(0x10F100, 0x5449544C);  // "TITL", then the flag byte 0
        w.m.write8(0x10F104, 0);
        // The 9 makes the copy of a zero flag byte into the block visible.
        w.m.write8(WINDOW + TAG_ROW_FLAG, 9);
        w.m.a(0) = 0x10F100;
        w.junk({0, 1, 2, 3, 4});
        ASSERT_TRUE(w.m.call(DRAW_WINDOW_TITLE));
        std::vector<Queued> expected;
        // The blank uses the window's size at its old place and must be queued before the title.
        // From column 4 it covers columns 4 to 7, which overlap the new title at 5 to 8, so the
        // reverse order would wipe part of the title.
        if (c.drawn_column != 5 || c.drawn_row != 6)
            expected.push_back({'F', 0x0320, 4, 3, text_address(c.drawn_column, c.drawn_row), ""});
        expected.push_back({'T', static_cast<uint16_t>(c.focus ? 0x4E00 : 0x5E00), 4, 1, text_address(5, 6), "TITL"});
        EXPECT_EQ(w.queue, expected);
        EXPECT_EQ(w.m.read8(WINDOW + TAG_ROW_FLAG), 0u);
        EXPECT_EQ(w.m.a(0), 0x10F104u);
    }
}

TEST(DrawWindowTitle, AFlagByteAddsARowWithTheTargetTasksTag) {
    for (const uint8_t drawn_row : {uint8_t(2), uint8_t(7)}) {  // 7: moved since the last drawing
        WindowMachine w;
        w.window(WINDOW, 1, 2, 12, 4, false);
        w.m.write8(WINDOW + DRAWN_ROW, drawn_row);
        w.m.write32(0x10F100, 0x41424344);
        w.m.write32(0x10F104, 0x45464748);
        w.m.write32(0x10F108, 0x494A4B4C);  // "ABCDEFGHIJKL"
        w.m.write8(0x10F10C, 1);
        // The block keeps only the low word of the target's address, $0900 for $100900.
        w.m.write16(WINDOW + TARGET_TASK, static_cast<uint16_t>(TARGET));
        w.tag(TARGET, "FIGHTER1");
        w.m.a(0) = 0x10F100;
        w.junk({0, 1, 2, 3, 4});
        ASSERT_TRUE(w.m.call(DRAW_WINDOW_TITLE));
        std::vector<Queued> expected;
        if (drawn_row != 2) expected.push_back({'F', 0x0320, 12, 4, text_address(1, drawn_row), ""});
        expected.push_back({'T', 0x5E00, 12, 1, text_address(1, 2), "ABCDEFGHIJKL"});
        // The second row is the tag line cut to the window's width: one space, eight characters of
        // tag and three spaces make 12.
        expected.push_back({'T', 0x5E00, 12, 1, text_address(1, 3), " FIGHTER1   "});
        EXPECT_EQ(w.queue, expected);
        EXPECT_EQ(w.m.read8(WINDOW + TAG_ROW_FLAG), 1u);
        EXPECT_EQ(w.m.a(0), LINE_BUFFER + 12);
    }
}

TEST(DrawWindowAndDispatch, DrawsTheTitleThenJumpsToTheKindsContentRoutineUnlessClosed) {
    for (bool closed : {false, true}) {
        WindowMachine w;
        w.window(WINDOW, 0, 0, 2, 2, true);
        w.m.write8(WINDOW + KIND, 2);
        w.m.write8(WINDOW + STATE, closed ? 0x81 : 0x01);
        // window_title_offsets[2] = $0040: the title at $06B1FA; window_content_routines[2] = $0F0000.
        std::string tables(34, '\0');
        // Word offsets for kinds 0 to 10 fill bytes 0 to 21, so the longs of the content routines
        // start at byte 22. Kind 2 therefore has its word at bytes 4-5 and its long at bytes
        // 30-33, and $06B1BA + $40 is the title's address.
        tables[5] = 0x40;
        tables[31] = 0x0F;
        w.rom_bytes(0x06B1BA, tables);
        // The zero after the two characters is the title's flag byte, so no tag row follows.
        w.rom_bytes(0x06B1FA, std::string{'O', 'K', 0});
        w.s.stand_in(0x0F0000);
        ASSERT_TRUE(w.m.call(DRAW_WINDOW_AND_DISPATCH));
        if (closed) {
            EXPECT_TRUE(w.queue.empty());
            EXPECT_TRUE(w.s.routines().empty());
            continue;
        }
        EXPECT_EQ(w.queue, (std::vector<Queued>{{'T', 0x4E00, 2, 1, 0x7000, "OK"}}));
        // The title's queue_text call is recorded too, so the content routine is looked for at the
        // end of the list.
        ASSERT_EQ(w.s.routines().back(), 0x0F0000u);
        EXPECT_EQ(w.s.calls().back().word(REG_D0), 8u) << "4 x kind";
        EXPECT_EQ(w.s.calls().back().a(1), 0x0F0000u);
    }
}

TEST(EraseWindow, BlanksTheWholeWindow) {
    WindowMachine w;
    // The size reaches exactly to column 39 and row 31, and the address is $7000 + 32 x 30 + 20 =
    // $73D4.
    w.window(WINDOW, 30, 20, 10, 12, true);
    w.junk({0, 1, 2, 3, 4});
    ASSERT_TRUE(w.m.call(ERASE_WINDOW));
    EXPECT_EQ(w.queue, (std::vector<Queued>{{'F', 0x0320, 10, 12, text_address(30, 20), ""}}));
}

TEST(FillTagLine, WritesThirtyTwoSpacesAndTheTagAfterOneAndKeepsItsRegisters) {
    WindowMachine w;
    w.m.write16(WINDOW + TARGET_TASK, static_cast<uint16_t>(TARGET));
    w.tag(TARGET, "COM TOOL");
    w.m.d(0) = 0x11111111;
    w.m.d(7) = 0x77777777;
    w.m.a(0) = 0x22222222;
    w.m.a(1) = 0x33333333;
    ASSERT_TRUE(w.m.call(FILL_TAG_LINE));
    std::string line(33, ' ');
    line.replace(1, 8, "COM TOOL");
    // Index 32 lies just past the line and must read zero, so a fill that wrote one space too many
    // would fail here.
    line[32] = '\0';
    EXPECT_EQ(w.bytes_at(LINE_BUFFER, 33), line);
    EXPECT_EQ(w.m.d(0), 0x11111111u);
    EXPECT_EQ(w.m.d(7), 0x77777777u);
    EXPECT_EQ(w.m.a(0), 0x22222222u);
    EXPECT_EQ(w.m.a(1), 0x33333333u);
}

}  // namespace
