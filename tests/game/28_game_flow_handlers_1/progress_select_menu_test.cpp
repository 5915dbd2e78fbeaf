// The menus after the mode-8 scene: the progress-select menu (its set-up, cursor and choice)
// and the late-stage menu that follows it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "28_game_flow_handlers_1/attract_flow_machine.h"

namespace {

using namespace attract_flow;

constexpr uint32_t AFTER_MODE_8_SCENE = 0x00C05A;
constexpr uint32_t PROGRESS_MENU_HANDLER = 0x00C0E4;
constexpr uint32_t LATE_STAGE_MENU_START = 0x00C18C;
constexpr uint32_t LATE_STAGE_MENU_HANDLER = 0x00C1BC;
constexpr uint32_t GAME_MODE_9_ENTRY = 0x00C40C;
constexpr uint32_t SINGLE_MODE_10_SCENE = 0x00C532;

constexpr uint32_t read_active_players_input = 0x00A458;
constexpr uint32_t queue_fill_blank = 0x001A00;
constexpr uint32_t game_flags = 0x10E000;
constexpr uint32_t opponent_order = 0x105632;
constexpr uint32_t fighter_met_flags = 0x105642;
constexpr uint32_t flow_progress = 0x10562A;
constexpr uint32_t cursor_row = 0x100016;  // A4+22
constexpr uint32_t late_stage_row = 0x107FC2;
constexpr uint32_t late_stage_cursor = 0x107FC3;
constexpr uint32_t late_stage_number = 0x107FBC;

// A menu machine whose merged inputs are the given directions (D5) and buttons (D6).
struct MenuMachine : FlowMachine {
    MenuMachine(uint8_t directions, uint8_t buttons) : FlowMachine({queue_text, queue_fill_blank}) {
        m.stand_in(read_active_players_input, [directions, buttons](GameMachine& g) {
            g.d(5) = 0xFFFFFF00u | directions;
            g.d(6) = 0xFFFFFF00u | buttons;
        });
    }
    // Keeps the queue_text calls in call order and drops the blanking calls, so an index or back()
    // refers to texts alone.
    std::vector<ServiceCall> texts() const {
        std::vector<ServiceCall> t;
        for (const ServiceCall& c : calls)
            if (c.target == queue_text) t.push_back(c);
        return t;
    }
};

TEST(ProgressSelectMenu, WithoutTheOptionGoesStraightToTheNextStageChoice) {
    MenuMachine f(0, 0);
    f.m.write32(flow_handler, AFTER_MODE_8_SCENE);
    // $FB has every bit set except bit 2, which shows that this bit alone enables the menu. The
    // set-up test writes $04, the opposite pattern.
    f.m.write8(game_flags, 0xFB);
    f.run_pass();
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(f.m.read32(flow_handler), GAME_MODE_9_ENTRY);
    EXPECT_EQ(f.m.read32(flow_continuation), SINGLE_MODE_10_SCENE);
}

TEST(ProgressSelectMenu, SetUpChoosesTheFirstTextBlockByTheFirstTwoOpponents) {
    const struct { uint16_t word; uint32_t block; } cases[] = {
        {7, 0xC252}, {10, 0xC28E}, {9, 0xC2CA}, {0x0107, 0xC306}, {0, 0xC306}};
    // The first two order bytes are compared as one word: bytes 0 and 7 read as $0007 and choose
    // $C252. $0107 has the same second byte but falls to the default block $C306, as 0 does.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        MenuMachine f(0, 0);
        f.m.write32(flow_handler, AFTER_MODE_8_SCENE);
        f.m.write8(game_flags, 0x04);
        f.m.write16(opponent_order, c.word);
        f.m.write16(cursor_row, 9);
        f.run_pass();
        const auto t = f.texts();
        // An ASSERT, not an EXPECT, because the lines after it index both elements.
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[0].a0, c.block);
        EXPECT_EQ(t[0].d0 & 0xFFFF, 0x8F00u);
        EXPECT_EQ(t[0].d1 & 0xFFFF, 14u);
        // D2 holds rows - 1, so this block has 4 rows and the next one 10, together the 14 rows
        // the cursor can reach. The second address is $71CA + 4 = $71CE, directly below the first
        // block.
        EXPECT_EQ(t[0].d2 & 0xFFFF, 3u);
        EXPECT_EQ(t[0].d3 & 0xFFFF, 0x71CAu);
        EXPECT_EQ(t[1].a0, 0xC342u);
        EXPECT_EQ(t[1].d2 & 0xFFFF, 9u);
        EXPECT_EQ(t[1].d3 & 0xFFFF, 0x71CEu);
        EXPECT_EQ(f.m.read16(cursor_row), 0);
        EXPECT_EQ(f.m.read32(flow_handler), PROGRESS_MENU_HANDLER);
    }
}

// Up (bit 0) and down (bit 1) move the cursor over rows 0-13 with wrapping; the column is
// blanked and the cursor drawn on every pass.
TEST(ProgressSelectMenu, CursorMovesAndWraps) {
    const struct { uint16_t row; uint8_t directions; uint16_t after; } cases[] = {
        {5, 0, 5}, {5, 1, 4}, {5, 2, 6}, {5, 3, 5}, {0, 1, 13}, {13, 2, 0}, {13, 1, 12}, {7, 0xFC, 7}};
    // Up and down together cancel out, so row 5 stays 5. $FC sets all the other direction bits and
    // must not move the cursor.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row * 16 + c.directions);
        MenuMachine f(c.directions, 0);
        f.m.write32(flow_handler, PROGRESS_MENU_HANDLER);
        f.m.write16(cursor_row, c.row);
        f.run_pass();
        EXPECT_EQ(f.m.read16(cursor_row), c.after);
        // The order matters: blanking comes first, since it covers all 14 rows and would otherwise
        // wipe the new cursor.
        ASSERT_EQ(f.calls.size(), 2u);
        EXPECT_EQ(f.calls[0].target, queue_fill_blank);
        EXPECT_EQ(f.calls[0].d2 & 0xFFFF, 13u);
        EXPECT_EQ(f.calls[0].d3 & 0xFFFF, 0x718Au);
        EXPECT_EQ(f.calls[1].a0, 0xC408u);
        // One row is one address step, so row 13 draws at $718A + 13 = $7197.
        EXPECT_EQ(f.calls[1].d3 & 0xFFFF, 0x718Au + c.after);
        EXPECT_EQ(f.m.read32(flow_handler), PROGRESS_MENU_HANDLER);
    }
}

// The first button takes the row of this pass: progress row + 1, opponents 0..row marked met,
// the other flag bytes untouched.
TEST(ProgressSelectMenu, ButtonSetsProgressAndMarksTheOpponentsMet) {
    for (uint16_t row : {0, 3, 13}) {
        SCOPED_TRACE(row);
        // Down and a button arrive in the same pass, which proves that the move is applied before
        // the choice is read.
        MenuMachine f(2, 0x10);
        f.m.write32(flow_handler, PROGRESS_MENU_HANDLER);
        // For row 0 the cursor starts at 13 and wraps; for row 3 it starts at 2.
        f.m.write16(cursor_row, row == 0 ? 13 : row - 1);  // down moves onto the row
        // Type 3 appears at index 0 and index 2, so row 3 marks only three fighters: 3, 5 and 8. A
        // repeated type is simply marked again.
        const uint8_t order[15] = {3, 5, 3, 8, 1, 2, 4, 6, 7, 9, 10, 11, 12, 0, 14};
        for (int i = 0; i < 15; ++i) f.m.write8(opponent_order + i, order[i]);
        for (int i = 0; i < 16; ++i) f.m.write8(fighter_met_flags + i, 0x11);
        f.run_pass();
        EXPECT_EQ(f.m.read16(flow_progress), row + 1);
        std::vector<uint8_t> want(16, 0x11);
        for (int i = 0; i <= row; ++i) want[order[i]] = 0xFF;
        for (int i = 0; i < 16; ++i) EXPECT_EQ(f.m.read8(fighter_met_flags + i), want[i]) << i;
        EXPECT_EQ(f.m.read32(flow_handler), LATE_STAGE_MENU_START);
    }
}

TEST(LateStageMenu, StartQueuesTheTextAndRunsTheHandlerInTheSamePass) {
    MenuMachine f(0, 0);
    f.m.write32(flow_handler, LATE_STAGE_MENU_START);
    // Both bytes start at 2, so the row that reads 0 and the cursor drawn at $7190 show that the
    // start step resets them.
    f.m.write8(late_stage_cursor, 2);
    f.m.write8(late_stage_row, 2);
    f.run_pass();
    EXPECT_EQ(f.m.read8(screen_state), 7);
    EXPECT_EQ(f.m.read8(late_stage_row), 0);
    const auto t = f.texts();
    // The second text is the cursor, which the handler draws; it proves that the handler ran
    // without waiting for another pass.
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].a0, 0xC3D8u);
    EXPECT_EQ(t[0].d0 & 0xFFFF, 0x6F00u);
    EXPECT_EQ(t[0].d1 & 0xFFFF, 11u);
    EXPECT_EQ(t[0].d3 & 0xFFFF, 0x71D0u);
    EXPECT_EQ(t[1].d3 & 0xFFFF, 0x7190u);  // the cursor at row 0
    EXPECT_EQ(f.count(queue_fill_blank), 1u);
    EXPECT_EQ(f.m.read32(flow_handler), LATE_STAGE_MENU_HANDLER);
}

TEST(LateStageMenu, CursorWrapsByFourAndUpWins) {
    const struct { uint8_t row; uint8_t directions; uint8_t after; } cases[] = {
        {0, 1, 3}, {3, 2, 0}, {1, 2, 2}, {2, 3, 1}, {2, 0, 2}};
    // The row wraps within 0 to 3: up from 0 gives 3, down from 3 gives 0. With both directions
    // row 2 goes to 1, whereas the progress menu would stay put.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row * 16 + c.directions);
        MenuMachine f(c.directions, 0);
        f.m.write32(flow_handler, LATE_STAGE_MENU_HANDLER);
        f.m.write8(late_stage_cursor, c.row);
        f.run_pass();
        EXPECT_EQ(f.m.read8(late_stage_cursor), c.after);
        // The cursor is the last text queued in the pass, hence back().
        EXPECT_EQ(f.texts().back().d3 & 0xFFFF, 0x7190u + c.after);
    }
}

TEST(LateStageMenu, ButtonStoresTheLateStageAndHandsOver) {
    const struct { uint8_t row; uint8_t cursor_after, row_after; uint16_t stage_after; } cases[] = {
        {0, 0xFF, 0, 0x0042}, {1, 1, 1, 12}, {2, 2, 2, 13}, {3, 3, 3, 14}};
    // Rows 1 to 3 store row + 11, so row 2 gives stage 13. Row 0 leaves the old $0042 in place and
    // takes the cursor byte down to $FF.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // A continuation that is already pending blocks only the hand-over: handler and
        // continuation keep their values, while the cursor, row and stage are written just the
        // same.
        for (bool pending : {false, true}) {
            MenuMachine f(0, 0x10);
            f.m.write32(flow_handler, LATE_STAGE_MENU_HANDLER);
            if (pending) f.m.write32(flow_continuation, 0x80001234);
            f.m.write8(late_stage_cursor, c.row);
            f.m.write16(late_stage_number, 0x0042);
            f.run_pass();
            EXPECT_EQ(f.m.read8(late_stage_cursor), c.cursor_after);
            EXPECT_EQ(f.m.read8(late_stage_row), c.row_after);
            EXPECT_EQ(f.m.read16(late_stage_number), c.stage_after);
            EXPECT_EQ(f.m.read32(flow_handler), pending ? LATE_STAGE_MENU_HANDLER : GAME_MODE_9_ENTRY);
            EXPECT_EQ(f.m.read32(flow_continuation), pending ? 0x80001234u : SINGLE_MODE_10_SCENE);
        }
    }
}

}  // namespace
