// The system settings menu's frame: the first drawing of its five items, the cursor mark, the
// moves of the cursor, button C and the call of the current item's handler. The handler and
// drawer tables are system-ROM data, so the tests put tables in place that lead to stand-ins
// which log each call; the screen clear, the message-list engine and the frame wait are
// stand-ins too, the last one feeding a script of newly pressed buttons.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "game_services.h"
#include "machine/bus.h"

namespace {

constexpr uint32_t SETTINGS_MENU = 0xC1B0A4;
constexpr uint32_t HANDLER_TABLE = 0xC1B13A;
constexpr uint32_t DRAWER_TABLE = 0xC1B3F4;
constexpr uint32_t PAGE_RECORD = 0xC1B450;
constexpr uint32_t VRAM_CLEAR_RUN = 0xC13A3C;
constexpr uint32_t RUN_MESSAGE_LIST = 0xC1871E;
constexpr uint32_t WAIT_FRAME = 0xC1870C;
constexpr uint32_t DRAW_ITEM = 0xC1B3E6;
constexpr uint32_t MOVE_CURSOR = 0xC1B408;
constexpr uint32_t CURSOR_RECORD = 0xC1B434;

// The items' real routines; the stand-ins sit at their addresses. The coin lines are also
// called directly by the menu after every cursor move.
constexpr uint32_t HANDLERS[5] = {0xC1B14E, 0xC1B14E, 0xC1B242, 0xC1B2BE, 0xC1B36A};
constexpr uint32_t DRAWERS[5] = {0xC1B1BA, 0xC1B1AE, 0xC1B264, 0xC1B302, 0xC1B38C};

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t MENU_CURSOR = 0x10FCE2;
constexpr uint32_t MENU_NEW_CURSOR = 0x10FCE4;
constexpr uint32_t MENU_COLUMN = 0x10FCE8;
constexpr uint32_t P1_INPUT_PRESSED = 0x10FD97;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST_LOCK = 0x10FDC2;
constexpr uint32_t MESSAGE_LIST = 0x10FF00;

constexpr uint8_t UP = 0x01, DOWN = 0x02, LEFT = 0x04, BUTTON_A = 0x10, BUTTON_B = 0x20, BUTTON_C = 0x40;

std::vector<uint16_t> table_words(const uint32_t (&routines)[5]) {
    std::vector<uint16_t> words;
    for (uint32_t r : routines) words.insert(words.end(), {static_cast<uint16_t>(r >> 16), static_cast<uint16_t>(r)});
    return words;
}

// What happened, in order: "clear", "list", "draw<item> c<column>", "handle<item>", "frame",
// "line1 c<column> k<cursor>", "line2 ..." and the list words that each engine call found.
struct MenuFixture {
    // With real_drawers the items' own drawers run and only the handlers are stand-ins.
    explicit MenuFixture(bool real_drawers = false) {
        m.a(5) = SYS_A5;
        m.a(4) = 0;
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
        m.patch_rom(HANDLER_TABLE, table_words(HANDLERS));
        m.patch_rom(DRAWER_TABLE, table_words(DRAWERS));
        record.stand_in(VRAM_CLEAR_RUN, [](services::ServiceContext& g) { g.write32(MESSAGE_LIST_END, MESSAGE_LIST); });
        record.stand_in_taking_list(RUN_MESSAGE_LIST);
        // The vertical blank walks the list.
        record.stand_in_taking_list(WAIT_FRAME, [this](services::ServiceContext& g) {
            g.write8(P1_INPUT_PRESSED, script.empty() ? BUTTON_C : script.front());
            if (!script.empty()) script.pop_front();
        });
        for (int item = 0; item < 5; ++item) {
            // The coin handler serves items 0 and 1 and names the item by the cursor. Handlers and
            // drawers see the cursor and the column.
            if (item != 1)
                record.stand_in_watching(HANDLERS[item], MENU_CURSOR, MENU_COLUMN + 1 - MENU_CURSOR,
                                         [this](services::ServiceContext& g) {
                                             if (on_handle) on_handle(g.m);
                                         });
            if (!real_drawers) record.stand_in_watching(DRAWERS[item], MENU_CURSOR, MENU_COLUMN + 1 - MENU_CURSOR);
        }
    }
    MenuFixture(const MenuFixture&) = delete;
    MenuFixture& operator=(const MenuFixture&) = delete;

    void run() { ASSERT_TRUE(m.call(SETTINGS_MENU, 2'000'000)); }
    // What happened, one line a call: "clear", "list", "frame", "handle<cursor>",
    // "draw<item> c<column> k<cursor>".
    std::vector<std::string> log() const {
        std::vector<std::string> out;
        for (const services::ServiceCall& c : record.calls()) {
            if (c.routine == VRAM_CLEAR_RUN) out.push_back("clear");
            if (c.routine == RUN_MESSAGE_LIST) out.push_back("list");
            if (c.routine == WAIT_FRAME) out.push_back("frame");
            for (int item : {0, 2, 3, 4}) {
                if (c.routine == HANDLERS[item]) out.push_back("handle" + std::to_string(c.watched16(MENU_CURSOR)));
            }
            for (int item = 0; item < 5; ++item) {
                if (c.routine == DRAWERS[item])
                    out.push_back("draw" + std::to_string(item) + " c" + std::to_string(c.watched8(MENU_COLUMN)) + " k" +
                                  std::to_string(c.watched16(MENU_CURSOR)));
            }
        }
        return out;
    }
    // The log from the first frame on (the drawing at entry left out).
    std::vector<std::string> frames_log() const {
        std::vector<std::string> out;
        bool seen = false;
        for (const auto& e : log()) {
            seen = seen || e == "frame";
            if (seen) out.push_back(e);
        }
        return out;
    }
    // The list words that each engine call and each frame wait found.
    std::vector<std::vector<uint16_t>> lists() const { return record.lists(RUN_MESSAGE_LIST); }
    std::vector<std::vector<uint16_t>> frame_lists() const { return record.lists(WAIT_FRAME); }
    // A4 at each drawer.
    std::vector<uint32_t> drawn_with_a4() const {
        std::vector<uint32_t> found;
        for (const services::ServiceCall& c : record.calls()) {
            for (uint32_t drawer : DRAWERS)
                if (c.routine == drawer) found.push_back(c.a(4));
        }
        return found;
    }

    GameMachine m;
    services::GameServices record{m};
    std::deque<uint8_t> script;
    std::function<void(GameMachine&)> on_handle;
};

// The cursor redraw's inline record: a blank over the old mark, the mark at the new item.
std::vector<uint16_t> cursor_move_record(int from, int to) {
    return {0, 0, 0x0003, static_cast<uint16_t>(0x7068 + 3 * from), 0x1108, 0x20FF,
            0x0003, static_cast<uint16_t>(0x7068 + 3 * to), 0x1108, 0x11FF, 0x0000};
}

std::vector<std::string> move_log(int to) {
    const std::string k = std::to_string(to);
    return {"draw0 c0 k" + k, "draw1 c0 k" + k};
}

TEST(SysSettingsMenu, EntryDrawsEveryItemOnceUnhighlightedThenTheMarkOnItemZero) {
    MenuFixture f;
    f.run();
    const std::vector<std::string> expected{
        "clear",
        "draw0 c2 k0", "list", "draw1 c2 k1", "list", "draw2 c2 k2", "list", "draw3 c2 k3", "list", "draw4 c2 k4", "list",
        "draw0 c0 k0", "draw1 c0 k0",  // the coin lines again, so the highlight shows on item 0
        "frame"};
    EXPECT_EQ(f.log(), expected);
    // The engine's first call finds the page record, then nothing (the drawers are stand-ins).
    ASSERT_EQ(f.lists().size(), 5u);
    EXPECT_EQ(f.lists()[0], (std::vector<uint16_t>{0x00C1, 0xB450}));
    EXPECT_EQ(f.lists()[1], std::vector<uint16_t>{});
    // A4 is loaded after the first drawer, for the items' backup-RAM fields.
    EXPECT_EQ(f.drawn_with_a4(), (std::vector<uint32_t>{0, 0xD08000, 0xD08000, 0xD08000, 0xD08000, 0xD08000, 0xD08000}));
    ASSERT_EQ(f.frame_lists().size(), 1u);
    EXPECT_EQ(f.frame_lists()[0], cursor_move_record(0, 0));
    EXPECT_EQ(f.m.read16(MENU_CURSOR), 0);
    EXPECT_EQ(f.m.read16(MENU_NEW_CURSOR), 0);
    EXPECT_EQ(f.m.read8(MENU_COLUMN), 0);
    EXPECT_EQ(f.m.read8(MESSAGE_LIST_LOCK), 0);
}

// With the items' own drawers: after the first drawing the mark is on row 8 and the first value
// of the item-0 line is highlighted, the item-1 line is not.
TEST(SysSettingsMenu, EntryHighlightsTheFirstValueOfTheItemZeroLine) {
    MenuFixture f(true);
    f.m.a(4) = 0xD08000;  // as the slot menu leaves it: the first drawer runs before the menu sets it
    for (uint32_t i = 0; i < 4; ++i) get_backup_ram()[(0xD0003A + i) & 0xFFFF] = static_cast<uint8_t>(2 + i);
    f.run();
    ASSERT_EQ(f.frame_lists().size(), 1u);
    std::vector<uint16_t> expected = cursor_move_record(0, 0);
    // Line of slot 1 (row 8): "2" highlighted at column 15, "S" at 20, "3" at 22, "S" at 29.
    expected.insert(expected.end(), {0, 0, 0x0003, 0x71E8, 0x1108, 0x32FF, 0x0003, 0x7288, 0x0108, 0x53FF,
                                     0x0003, 0x72C8, 0x0108, 0x33FF, 0x0003, 0x73A8, 0x0108, 0x53FF, 0x0000});
    expected.insert(expected.end(), {0, 0, 0x0003, 0x71EB, 0x0108, 0x34FF, 0x0003, 0x728B, 0x0108, 0x53FF,
                                     0x0003, 0x72CB, 0x0108, 0x35FF, 0x0003, 0x73AB, 0x0108, 0x53FF, 0x0000});
    EXPECT_EQ(f.frame_lists()[0], expected);
    // Each item was drawn once by the first drawing, with nothing highlighted; the engine found
    // the page record and then each item's records (the two switches and the timer by pointer).
    ASSERT_EQ(f.lists().size(), 5u);
    EXPECT_EQ(f.lists()[0].size(), 2u + 19u);
    EXPECT_EQ(f.lists()[0][6], 0x0108) << "item 0's first value is not highlighted while drawing";
    EXPECT_EQ(f.lists()[2], (std::vector<uint16_t>{0x00C1, 0xB286}));
    EXPECT_EQ(f.lists()[4], (std::vector<uint16_t>{0x00C1, 0xB3CA}));
}

struct CursorCase {
    const char* name;
    std::deque<uint8_t> presses;               // the frames before the one that presses C alone
    std::vector<std::pair<int, int>> moves;    // per frame after the first: the move drawn, or {-1,-1}
    int final_cursor;
};

TEST(SysSettingsMenu, UpAndDownMoveTheCursorWithinTheFiveItems) {
    const std::vector<CursorCase> cases{
        {"down", {DOWN}, {{0, 1}}, 1},
        {"up on item 0", {UP}, {{-1, -1}}, 0},
        {"up and down together go down", {UP | DOWN}, {{0, 1}}, 1},
        {"down then up", {DOWN, UP}, {{0, 1}, {1, 0}}, 0},
        {"down stops at item 4", {DOWN, DOWN, DOWN, DOWN, DOWN},
         {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {-1, -1}}, 4},
        {"up from item 4", {DOWN, DOWN, DOWN, DOWN, UP}, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 3}}, 3},
        {"down with A moves and runs no handler", {DOWN | BUTTON_A}, {{0, 1}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MenuFixture f;
        f.script = c.presses;
        f.run();
        ASSERT_EQ(f.frame_lists().size(), c.presses.size() + 1);
        std::vector<std::string> expected;
        for (size_t i = 0; i < c.moves.size(); ++i) {
            expected.push_back("frame");
            const auto [from, to] = c.moves[i];
            if (from < 0) {
                EXPECT_EQ(f.frame_lists()[i + 1], std::vector<uint16_t>{}) << "frame " << i + 1;
            } else {
                EXPECT_EQ(f.frame_lists()[i + 1], cursor_move_record(from, to)) << "frame " << i + 1;
                for (const auto& e : move_log(to)) expected.push_back(e);
            }
        }
        expected.push_back("frame");
        EXPECT_EQ(f.frames_log(), expected);
        EXPECT_EQ(f.m.read16(MENU_CURSOR), c.final_cursor);
        EXPECT_EQ(f.m.read16(MENU_NEW_CURSOR), c.final_cursor);
        EXPECT_EQ(f.m.read8(MESSAGE_LIST_LOCK), 0);
    }
}

TEST(SysSettingsMenu, ButtonCLeavesAtOnceWhateverElseIsPressed) {
    for (uint8_t keys : {uint8_t(BUTTON_C), uint8_t(BUTTON_C | DOWN), uint8_t(BUTTON_C | UP), uint8_t(BUTTON_C | BUTTON_A),
                         uint8_t(BUTTON_C | BUTTON_B | LEFT)}) {
        MenuFixture f;
        f.script = {keys};
        f.run();
        EXPECT_EQ(f.frames_log(), std::vector<std::string>{"frame"}) << std::hex << int(keys);
        EXPECT_EQ(f.m.read16(MENU_CURSOR), 0);
    }
}

TEST(SysSettingsMenu, AFrameWithoutUpDownOrCRunsTheCurrentItemsHandlerOnce) {
    MenuFixture f;
    f.script = {0, BUTTON_A, LEFT, DOWN, BUTTON_B, DOWN, 0, DOWN, 0, DOWN, 0x80};
    f.run();
    const std::vector<std::string> expected{
        "frame", "handle0", "frame", "handle0", "frame", "handle0",
        "frame", "draw0 c0 k1", "draw1 c0 k1", "frame", "handle1",
        "frame", "draw0 c0 k2", "draw1 c0 k2", "frame", "handle2",
        "frame", "draw0 c0 k3", "draw1 c0 k3", "frame", "handle3",
        "frame", "draw0 c0 k4", "draw1 c0 k4", "frame", "handle4", "frame"};
    EXPECT_EQ(f.frames_log(), expected);
    // Each handler ran with the stack as the menu left it: the frame loop went on after it.
    EXPECT_EQ(f.m.read8(MESSAGE_LIST_LOCK), 0);
}

TEST(SysSettingsMenu, MovingTheCursorKeepsTheHighlightedColumn) {
    MenuFixture f;
    f.on_handle = [](GameMachine& g) { g.write8(MENU_COLUMN, g.read8(MENU_COLUMN) ^ 1); };
    f.script = {LEFT, DOWN};
    f.run();
    const std::vector<std::string> expected{"frame", "handle0", "frame", "draw0 c1 k1", "draw1 c1 k1", "frame"};
    EXPECT_EQ(f.frames_log(), expected);
    EXPECT_EQ(f.m.read8(MENU_COLUMN), 1);
}

TEST(SysSettingsMenu, DrawItemJumpsToTheDrawerOfTheCursorsItem) {
    for (uint16_t item = 0; item < 5; ++item) {
        MenuFixture f;
        f.m.write16(MENU_CURSOR, item);
        f.m.write8(MENU_COLUMN, 2);
        ASSERT_TRUE(f.m.call(DRAW_ITEM));
        EXPECT_EQ(f.log(), std::vector<std::string>{"draw" + std::to_string(item) + " c2 k" + std::to_string(item)});
    }
}

TEST(SysSettingsMenu, CursorRecordWritesTheMarkOfTheCurrentItem) {
    for (uint16_t item : {0, 2, 4}) {
        MenuFixture f;
        f.m.write16(MENU_CURSOR, item);
        f.m.d(1) = 0xABCD11FF;
        f.m.a(0) = 0x10F400;
        ASSERT_TRUE(f.m.call(CURSOR_RECORD));
        const uint16_t place = static_cast<uint16_t>(0x7068 + 3 * item);
        EXPECT_EQ(f.m.a(0), 0x10F408u);
        EXPECT_EQ((std::vector<uint16_t>{f.m.read16(0x10F400), f.m.read16(0x10F402), f.m.read16(0x10F404), f.m.read16(0x10F406)}),
                  (std::vector<uint16_t>{0x0003, place, 0x1108, 0x11FF}));
        EXPECT_EQ(f.m.d(0) & 0xFFFF, 2u * item);
        EXPECT_EQ(f.m.d(2) & 0xFFFF, place);
    }
}

TEST(SysSettingsMenu, MoveCursorErasesTheOldMarkAndTakesTheNewCursor) {
    MenuFixture f;
    f.m.write16(MENU_CURSOR, 3);
    f.m.write16(MENU_NEW_CURSOR, 2);
    ASSERT_TRUE(f.m.call(MOVE_CURSOR));
    EXPECT_EQ(services::message_list(f.m), cursor_move_record(3, 2));
    EXPECT_EQ(f.m.read16(MENU_CURSOR), 2);
    EXPECT_EQ(f.m.read8(MESSAGE_LIST_LOCK), 0);
}

// The resume copies of the set-up and the frame-loop head end where the menu's own pass does.
TEST(SysSettingsMenu, ResumeCopiesRunToTheirCalls) {
    struct Resume { uint32_t entry, next_pc, return_to; };
    for (const Resume& r : {Resume{0xC1B0B6, DRAW_ITEM, 0xC1B0CC}, Resume{0xC1B0C2, DRAW_ITEM, 0xC1B0CC},
                            Resume{0xC1B0F6, WAIT_FRAME, 0xC1B0FA}}) {
        MenuFixture f;
        f.m.write8(MESSAGE_LIST_LOCK, 1);
        f.m.write32(MENU_CURSOR, 0x00030004);
        f.m.a(0) = 0x10FF04;
        f.m.run_block(r.entry);
        EXPECT_EQ(f.m.pc(), r.next_pc) << std::hex << r.entry;
        EXPECT_EQ(f.m.read32(f.m.a(7)), r.return_to) << std::hex << r.entry;
        if (r.entry == 0xC1B0B6) {
            EXPECT_EQ(f.m.read32(MESSAGE_LIST_END), 0x10FF04u);
            EXPECT_EQ(f.m.read8(MESSAGE_LIST_LOCK), 0);
            EXPECT_EQ(f.m.read32(MENU_CURSOR), 0u);
        }
        if (r.entry != 0xC1B0F6) {
            EXPECT_EQ(f.m.read8(MENU_COLUMN), 2);
        }
        expect_verified_block(f.m, r.entry);
    }
}

}  // namespace
