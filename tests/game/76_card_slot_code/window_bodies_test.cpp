// The window bodies: closing once the window system is off, the focus and input hold gates, the
// move step with its limits, the dispatch of the lowest control bit, the cursor steps and the D
// action of the list window, and the release of the input hold.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "window_fixture.h"

namespace {

using namespace windows;

// The bodies share the close, focus and move steps and differ in what follows. Four of them
// dispatch through an action table; BODY_06BA1A and BODY_06BC66 have none here and handle button D
// in code.
constexpr uint32_t BODY_06BA1A = 0x06BA1A, BODY_06BA72 = 0x06BA72, BODY_06BB06 = 0x06BB06, BODY_06BB7C = 0x06BB7C,
                   BODY_06BBF2 = 0x06BBF2, BODY_06BC66 = 0x06BC66, CLOSE_WINDOW = 0x06B146;
// Parallel to TABLES: the body at index k reads the action table at index k, so both arrays must
// keep the same order.
constexpr uint32_t TABLE_BODIES[] = {BODY_06BA72, BODY_06BB06, BODY_06BB7C, BODY_06BBF2};
constexpr uint32_t TABLES[] = {0x06BAE6, 0x06BB5C, 0x06BBD2, 0x06BC46};
constexpr uint32_t ALL_BODIES[] = {BODY_06BA1A, BODY_06BA72, BODY_06BB06, BODY_06BB7C, BODY_06BBF2, BODY_06BC66};

// A focused window at (10, 5), 8 x 4, with the window system on.
void open_window(WindowMachine& w) {
    w.window(WINDOW, 10, 5, 8, 4, true);
    // Drawn places of 0 differ from the window's (10, 5), so a body that records its place leaves
    // a visible change.
    w.m.write8(WINDOW + DRAWN_COLUMN, 0);
    w.m.write8(WINDOW + DRAWN_ROW, 0);
    w.m.write8(GAME_FLAGS_2, 0x40);
    // With the close replaced, the window block stays intact after a close and the call can be
    // counted.
    w.s.stand_in(CLOSE_WINDOW);
}

// window_move_steps: index = the four direction bits.
void move_steps(WindowMachine& w) {
    // Sixteen pairs of signed bytes, column step then row step. Opposite directions cancel out.
    // Index 0 gets 3 and -2, which no direction yields, so a test can tell that the entry was
    // really read when no direction repeats.
    std::string t;
    for (int i = 0; i < 16; ++i) {
        const int dc = (i & RIGHT ? 1 : 0) - (i & LEFT ? 1 : 0), dr = (i & DOWN ? 1 : 0) - (i & UP ? 1 : 0);
        t += static_cast<char>(i == 0 ? 3 : dc);
        t += static_cast<char>(i == 0 ? -2 : dr);
    }
    w.rom_bytes(0x06BD24, t);
}

TEST(WindowBodies, RecordTheDrawnPlaceAndCloseWhileTheSystemIsOffWhateverTheFocus) {
    for (uint32_t body : ALL_BODIES) {
        WindowMachine w;
        open_window(w);
        // All bits set except bit 6, which shows that this bit alone keeps the window system on.
        // With the focus gone and the input held as well, the close must come ahead of both gates.
        w.m.write8(GAME_FLAGS_2, 0xBF);
        w.m.write8(WINDOW + STATE, 0);
        w.m.write8(INPUT_HOLD, 0xFF);
        ASSERT_TRUE(w.m.call(body));
        EXPECT_EQ(w.s.routines(), std::vector<uint32_t>{CLOSE_WINDOW}) << std::hex << body;
        EXPECT_EQ(w.m.read8(WINDOW + DRAWN_COLUMN), 10u);
        EXPECT_EQ(w.m.read8(WINDOW + DRAWN_ROW), 5u);
    }
}

TEST(WindowBodies, WithoutTheFocusOrWithTheInputHeldTheyIgnoreTheControls) {
    // BODY_06BA72 is left out because it still answers Select 2 while the input is held; its own
    // test covers that.
    for (uint32_t body : {BODY_06BA1A, BODY_06BB06, BODY_06BB7C, BODY_06BBF2, BODY_06BC66}) {
        for (int gate = 0; gate < 2; ++gate) {
            WindowMachine w;
            open_window(w);
            // One gate is shut at a time, so neither can hide a failure of the other. The hold is
            // 1 here, which must count just as $FF does.
            if (gate == 0) w.m.write8(WINDOW + STATE, 0);
            else w.m.write8(INPUT_HOLD, 1);
            // These controls would close the window, run an action or move it if a gate let them
            // through.
            w.m.write8(START_PRESSED, 0x08);
            w.m.write8(P2_REPEAT, 0xFF);
            w.m.write8(P2_HELD, C);
            ASSERT_TRUE(w.m.call(body));
            EXPECT_TRUE(w.s.routines().empty()) << std::hex << body << " " << gate;
            EXPECT_EQ(w.m.read8(WINDOW + COLUMN), 10u);
            EXPECT_EQ(w.m.read8(WINDOW + CURSOR), 0u);
        }
    }
}

TEST(WindowBodies, SelectTwoClosesTheFocusedWindow) {
    for (uint32_t body : {BODY_06BA1A, BODY_06BB06, BODY_06BB7C, BODY_06BBF2, BODY_06BC66}) {
        WindowMachine w;
        open_window(w);
        w.m.write8(START_PRESSED, 0x08);
        ASSERT_TRUE(w.m.call(body));
        EXPECT_EQ(w.s.routines(), std::vector<uint32_t>{CLOSE_WINDOW}) << std::hex << body;
    }
}

TEST(WindowBodies, ButtonCMovesTheWindowByTheStepOfTheDirectionBitsWithinTheLayer) {
    struct Case {
        uint8_t column, row, width, height, repeat;
        uint8_t new_column, new_row;
    };
    // The step is added first. A coordinate with bit 7 set then becomes 0, and a sum with the size
    // beyond the layer takes the coordinate back by one, once, even if it still doesn't fit. In
    // the last row 101 + 40 = 141 would look negative as a signed byte and escape the limit.
    const Case cases[] = {
        {10, 5, 8, 4, RIGHT, 11, 5},
        {10, 5, 8, 4, UP | LEFT, 9, 4},
        {10, 5, 8, 4, 0, 13, 3},            // index 0 of the step table
        {32, 5, 8, 4, RIGHT, 32, 5},        // 33 + 8 = 41: one step back
        {34, 5, 8, 4, RIGHT, 34, 5},        // 35 + 8 = 43 > 40: one step back only
        {0, 0, 8, 4, UP | LEFT, 0, 0},      // wraps below 0 to 0
        {127, 29, 2, 4, RIGHT | DOWN, 0, 29},  // 128 has bit 7 set: 0; row 30 + 4 = 34: back to 29
        {20, 28, 8, 4, DOWN, 20, 28},
        {100, 100, 40, 40, RIGHT | DOWN, 100, 100},  // sums of 141: the limits compare unsigned
    };
    for (uint32_t body : ALL_BODIES) {
        for (const Case& c : cases) {
            WindowMachine w;
            open_window(w);
            move_steps(w);
            // Replaces the place and size that open_window set, so it has to come after that call.
            w.window(WINDOW, c.column, c.row, c.width, c.height, true);
            w.m.write8(P2_HELD, C | A);
            // D repeats along with the directions to show two things: the step index is masked to
            // the four direction bits, and a held C takes precedence, so no D action runs.
            w.m.write8(P2_REPEAT, static_cast<uint8_t>(c.repeat | D));
            ASSERT_TRUE(w.m.call(body));
            EXPECT_EQ(w.m.read8(WINDOW + COLUMN), c.new_column) << std::hex << body << " " << int(c.column);
            EXPECT_EQ(w.m.read8(WINDOW + ROW), c.new_row) << std::hex << body << " " << int(c.row);
            EXPECT_TRUE(w.s.routines().empty());
        }
    }
}

TEST(WindowBodies, TheTableBodiesJumpToTheActionOfTheLowestRepeatingBit) {
    struct Case {
        uint8_t repeat;
        int action;  // -1: none
    };
    // The action number is the bit number, searched from bit 0 upwards: UP and RIGHT together run
    // action 0, and D runs action 7 when it is alone.
    const Case cases[] = {{UP | RIGHT, 0}, {DOWN | D, 1}, {B, 5}, {D, 7}, {0, -1}};
    for (int k = 0; k < 4; ++k) {
        for (const Case& c : cases) {
            WindowMachine w;
            open_window(w);
            std::string table;
            // Long i is $0E0000 + $10 * i, so the address of the recorded routine names the table
            // entry that was used.
            for (int i = 0; i < 8; ++i) table += std::string{0, 0x0E, 0, char(0x10 * i)};
            w.rom_bytes(TABLES[k], table);
            for (int i = 0; i < 8; ++i) w.s.stand_in(0x0E0000 + 0x10 * i);
            w.m.write8(P2_REPEAT, c.repeat);
            // Everything is held except bit 6, button C, which would lead to the move step instead
            // of the table.
            w.m.write8(P2_HELD, 0xBF);
            ASSERT_TRUE(w.m.call(TABLE_BODIES[k]));
            if (c.action < 0) {
                EXPECT_TRUE(w.s.routines().empty());
                // With no bit set the search passes all eight longs, leaving A0 32 bytes past the
                // table's start and the counter at -1.
                EXPECT_EQ(w.m.a(0), TABLES[k] + 32);
                EXPECT_EQ(w.m.d(7) & 0xFFFF, 0xFFFFu);
                continue;
            }
            ASSERT_EQ(w.s.routines(), std::vector<uint32_t>{0x0E0000u + 0x10 * c.action}) << k << " " << int(c.repeat);
            EXPECT_EQ(w.s.calls()[0].a(4), WINDOW);
        }
    }
}

TEST(WindowBody06BA72, WhileTheInputIsHeldSelectTwoBlanksTheHeldBlockAndReleasesIt) {
    for (bool select2 : {false, true}) {
        WindowMachine w;
        open_window(w);
        w.s.stand_in(0x06BAE6);
        w.m.write8(INPUT_HOLD, 0xFF);
        w.m.write8(START_PRESSED, select2 ? 0x08 : 0x04);
        w.m.write8(P2_REPEAT, UP);
        ASSERT_TRUE(w.m.call(BODY_06BA72));
        // The same button closes a focused window in the other bodies, so here the close must not
        // be called.
        EXPECT_TRUE(w.s.count(CLOSE_WINDOW) == 0);
        if (!select2) {
            EXPECT_TRUE(w.queue.empty());
            EXPECT_EQ(w.m.read8(INPUT_HOLD), 0xFFu);
            continue;
        }
        // The blanked area is 8 by 5 cells although the window is 8 by 4: it is the size of the
        // fixed block that the text list shows during the hold.
        EXPECT_EQ(w.queue, (std::vector<Queued>{{'F', 0x0320, 8, 5, text_address(10, 5), ""}}));
        EXPECT_EQ(w.m.read8(INPUT_HOLD), 0u);
    }
}

TEST(WindowBody06BC66, UpAndDownMoveTheCursorWithinItsLimitsUpFirst) {
    struct Case {
        uint8_t cursor, cursor_max, repeat, result;
    };
    // UP is tested first, so both bits together take 5 to 4. 0 - 1 sets bit 7 and gives 0, while
    // $80 - 1 = $7F has it clear and is kept. DOWN brings a cursor of 20 back to the limit of 16.
    const Case cases[] = {{0, 16, UP, 0},   {5, 16, UP | DOWN, 4}, {16, 16, DOWN, 16}, {3, 16, DOWN, 4},
                          {20, 16, DOWN, 16}, {0x80, 16, UP, 0x7F}, {7, 16, LEFT, 7}};
    for (const Case& c : cases) {
        WindowMachine w;
        open_window(w);
        w.m.write8(WINDOW + CURSOR, c.cursor);
        w.m.write8(WINDOW + CURSOR_MAX, c.cursor_max);
        w.m.write8(P2_REPEAT, c.repeat);
        ASSERT_TRUE(w.m.call(BODY_06BC66));
        EXPECT_EQ(w.m.read8(WINDOW + CURSOR), c.result) << int(c.cursor) << " " << int(c.repeat);
    }
}

TEST(WindowBodiesWithD, SwitchToSendWindowToBackKeepingThePassAsTheContinuation) {
    for (uint32_t body : {BODY_06BA1A, BODY_06BC66}) {
        for (uint8_t repeat : {D, uint8_t(D | RIGHT), RIGHT}) {
            WindowMachine w;
            open_window(w);
            // The long at the start of the block is the task's handler; a distinct value lets the
            // test follow it into the call.
            w.m.write32(WINDOW, 0x06B008);
            w.m.write8(P2_REPEAT, repeat);
            ASSERT_TRUE(w.m.call(body));
            if (!(repeat & D)) {
                EXPECT_TRUE(w.s.routines().empty());
                continue;
            }
            ASSERT_EQ(w.s.recorded(), (std::vector<RecordedCall>{{services::SET_TASK_HANDLER, 0x06BEF6}}));
            // D0 carries the new handler and D1 the old one, which is how the interrupted pass can
            // be resumed. D has this effect even when RIGHT repeats with it.
            EXPECT_EQ(w.s.calls()[0].d(0), 0x06BEF8u);
            EXPECT_EQ(w.s.calls()[0].d(1), 0x06B008u);
        }
    }
}

}  // namespace
