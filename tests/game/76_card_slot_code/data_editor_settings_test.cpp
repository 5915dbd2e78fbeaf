// The data editor's entry and settings screen: the three texts, the settings line moved with
// wrap-around, the settings page and the drawing in every pass, and the ways out (select 2 to
// the tool menu, start 2 to the edit mode, D to the block menu).
#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace {

using namespace editor;

struct SettingsScreen : EditorMachine {
    // The handler's three subroutines are stood in, so a pass only records their calls and
    // registers. A test therefore sees the handler's own stores and call order, with nothing of
    // what the page or the drawing would do.
    SettingsScreen() { s.stand_in(SETTINGS_PAGE).stand_in(DRAW_ROW_LABELS).stand_in(DRAW_DATA_ROWS); }
};

TEST(EditorSettings, EnterQueuesTheScreenAndInstallsTheHandler) {
    SettingsScreen e;
    ASSERT_TRUE(e.m.call(0x06C35E));
    EXPECT_EQ(e.texts(), (std::vector<EditorMachine::Text>{{0x06D604, 0x1000, 27, 5, 0x70C7, 0x06C37A},
                                                           {0x06D6AC, 0x4000, 27, 0, 0x70CD, 0x06C396},
                                                           {0x06D6E4, 0x4000, 27, 0, 0x70CE, 0x06C3B2}}));
    EXPECT_EQ(e.handler(), SETTINGS_HANDLER);
}

TEST(EditorSettings, ResumeBeforeTheThirdCallRunsOnlyTheCall) {
    SettingsScreen e;
    const int64_t cycles = cpu.cycles;
    const uint64_t count = cpu.instr_count;
    // One block only: it stops with the PC on queue_text, before the service runs. The counters
    // are compared as differences because cpu keeps counting across the machine's setup.
    e.m.run_block(0x06C3AA);
    EXPECT_EQ(e.m.pc(), QUEUE_TEXT);
    EXPECT_EQ(cpu.cycles - cycles, 24);
    EXPECT_EQ(cpu.instr_count - count, 2u);
}

TEST(EditorSettings, LineMovesWithWrapAround) {
    struct Case {
        uint16_t line;
        uint8_t pressed;
        uint16_t both_delta;
        uint16_t expected;
    };
    // A line past either end goes to the opposite end and is not taken modulo 4: 3 + 2 = 5 gives
    // 0, not 1, and 0 - 2 gives 3, not 2.
    const Case cases[] = {
        {0, 0, 0, 0},           // entry 0 is read too
        {1, DOWN, 0, 2},        {3, DOWN, 0, 0},         // 3 + 1 wraps to 0
        {0, UP, 0, 3},          // 0 - 1 wraps to 3
        {2, UP, 0, 1},          {1, UP | DOWN, 2, 3},    // both bits: entry 3
        {3, UP | DOWN, 2, 0},   {0, UP | DOWN, 0xFFFE, 3},
    };
    for (const Case& c : cases) {
        SettingsScreen e;
        e.updown_deltas(0, 0xFFFF, 1, c.both_delta);
        e.m.write16(SETTINGS_LINE, c.line);
        // RIGHT is added to every case: it must not disturb the choice of the delta, yet must
        // still reach the page.
        e.press(c.pressed | RIGHT);
        ASSERT_TRUE(e.m.call(SETTINGS_HANDLER));
        EXPECT_EQ(e.m.read16(SETTINGS_LINE), c.expected) << c.line << " " << int(c.pressed);
        // The page gets the pressed byte in D1.w, high byte 0.
        EXPECT_EQ(e.s.words(SETTINGS_PAGE, REG_D0 + 1), (std::vector<uint16_t>{uint16_t(c.pressed | RIGHT)}));
        // The fixture stores no handler, so 0 means that a pass without an exit leaves the field
        // alone.
        EXPECT_EQ(e.handler(), 0u);
    }
}

TEST(EditorSettings, EveryPassRunsThePageAndDrawsInOrder) {
    for (const uint8_t start : {uint8_t(0), START_2}) {
        for (const uint8_t pressed : {uint8_t(0), D}) {
            SettingsScreen e;
            e.press(pressed, 0, start);
            ASSERT_TRUE(e.m.call(SETTINGS_HANDLER));
            std::vector<uint32_t> expected = {SETTINGS_PAGE, DRAW_ROW_LABELS, DRAW_DATA_ROWS};
            // Start 2 and D together still queue a single text, after the drawing: only one exit
            // is taken.
            if (start || pressed) expected.push_back(QUEUE_TEXT);
            EXPECT_EQ(e.s.routines(), expected);
            EXPECT_EQ(e.s.calls_to(SETTINGS_PAGE).at(0).return_address, 0x06C412u);
            EXPECT_EQ(e.s.calls_to(DRAW_ROW_LABELS).at(0).return_address, 0x06C416u);
            EXPECT_EQ(e.s.calls_to(DRAW_DATA_ROWS).at(0).return_address, 0x06C41Au);
        }
    }
}

TEST(EditorSettings, Start2EntersTheEditModeAndWinsOverD) {
    SettingsScreen e;
    // D's path clears this cursor, so a 2 that survives shows that path was not run.
    e.m.write16(BLOCK_MENU_CURSOR, 2);
    e.press(D, 0, START_2);
    ASSERT_TRUE(e.m.call(SETTINGS_HANDLER));
    EXPECT_EQ(e.texts(), (std::vector<EditorMachine::Text>{{0x06D6C8, 0xF000, 27, 0, 0x70CD, 0x06C450}}));
    EXPECT_EQ(e.handler(), EDIT_MODE_HANDLER);
    EXPECT_EQ(e.m.read16(BLOCK_MENU_CURSOR), 2);
}

TEST(EditorSettings, DOpensTheBlockMenu) {
    SettingsScreen e;
    e.m.write16(BLOCK_MENU_CURSOR, 2);
    e.press(D);
    ASSERT_TRUE(e.m.call(SETTINGS_HANDLER));
    EXPECT_EQ(e.m.read16(BLOCK_MENU_CURSOR), 0);
    EXPECT_EQ(e.texts(), (std::vector<EditorMachine::Text>{{0x06D892, 0x1000, 5, 3, 0x7388, 0x06C6FA}}));
    EXPECT_EQ(e.handler(), BLOCK_MENU_HANDLER);
}

TEST(EditorSettings, Select2LeavesBeforeAnythingElse) {
    SettingsScreen e;
    e.m.write16(SETTINGS_LINE, 1);
    e.m.write16(DRAWN_TOP_ROW, 3);
    e.press(DOWN | D, 0, SELECT_2 | START_2);
    ASSERT_TRUE(e.m.call(SETTINGS_HANDLER));
    EXPECT_TRUE(e.s.calls().empty());
    EXPECT_EQ(e.m.read8(SCREEN_STATE), 7);
    EXPECT_EQ(e.m.read16(DRAWN_TOP_ROW), 0xFFFF);
    EXPECT_EQ(e.m.read16(SETTINGS_LINE), 1);
    EXPECT_EQ(e.handler(), COM_TOOL_MENU_START);
}

TEST(EditorSettings, EntryAtTheStoreOfThreeGoesOnToThePage) {
    SettingsScreen e;
    e.m.write16(SETTINGS_LINE, 1);
    ASSERT_TRUE(e.m.call(0x06C408));
    EXPECT_EQ(e.m.read16(SETTINGS_LINE), 3);
    EXPECT_EQ(e.s.routines(), (std::vector<uint32_t>{SETTINGS_PAGE, DRAW_ROW_LABELS, DRAW_DATA_ROWS}));
}

}  // namespace
