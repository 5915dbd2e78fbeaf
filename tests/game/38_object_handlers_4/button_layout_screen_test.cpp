// Button layout screen and its editing routines: layouts unpacked from and packed back into
// table indices, the row cursor, the button swap, the drawing of both columns, the first pass and
// the exit test, and the entries inside the screen's instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "button_layout_services.h"

namespace {

using namespace button_layout;

TEST(ButtonLayout, UnpackAndPackRoundTripEveryLayout) {
    const std::vector<uint32_t> longs = layout_longs();
    for (uint16_t index = 0; index < 24; ++index) {
        SCOPED_TRACE(index);
        Screen s;
        s.m.a(3) = EDITOR_P1;
        s.m.write32(EDITOR_P1 + 8, longs[index]);
        ASSERT_TRUE(s.m.call(UNPACK));
        // Button n sits on the row that its code names.
        const auto rows = s.rows(EDITOR_P1);
        for (int button = 1; button <= 4; ++button) {
            const uint8_t code = static_cast<uint8_t>(longs[index] >> (8 * (4 - button)));
            const int row = code == 1 ? 0 : code == 2 ? 1 : code == 4 ? 2 : 3;
            EXPECT_EQ(rows[row], button);
        }
        s.m.write32(EDITOR_P1 + 8, 0);  // pack rebuilds the long from the rows
        ASSERT_TRUE(s.m.call(PACK));
        EXPECT_EQ(s.m.d(1), 0xFFFF0000u | index);  // D1 := -1, then counted up by words
        EXPECT_EQ(s.m.read32(EDITOR_P1 + 8), longs[index]);
    }
}

TEST(ButtonLayout, CursorMovesWithWrapAndUpWins) {
    struct Case {
        uint16_t row;
        uint8_t repeat;
        uint16_t after;
    };
    for (const Case& c : {Case{0, UP, 3}, Case{3, DOWN, 0}, Case{1, UP, 0}, Case{1, DOWN, 2},
                          Case{2, UP | DOWN, 1}, Case{2, 0x0C, 2}, Case{2, 0, 2}}) {
        SCOPED_TRACE(testing::Message() << c.row << " " << int(c.repeat));
        Screen s;
        s.m.a(3) = EDITOR_P1;
        s.m.write16(EDITOR_P1, c.row);
        s.m.write8(TASK + 19, 1);
        s.m.write8(INPUT_P1 + 2, c.repeat);
        s.m.write8(INPUT_P2 + 2, UP);  // the other player's input is not read
        ASSERT_TRUE(s.m.call(MOVE_CURSOR));
        EXPECT_EQ(s.m.read16(EDITOR_P1), c.after);
    }
}

TEST(ButtonLayout, PressedButtonSwapsIntoTheCursorRow) {
    struct Case {
        std::array<uint8_t, 4> rows;
        uint16_t cursor;
        uint8_t pressed;
        std::array<uint8_t, 4> after;
    };
    for (const Case& c : {
             Case{{1, 2, 3, 4}, 2, BUTTON_A, {3, 2, 1, 4}},
             Case{{1, 2, 3, 4}, 0, BUTTON_A, {1, 2, 3, 4}},               // already there
             Case{{1, 2, 3, 4}, 3, BUTTON_A | BUTTON_B, {4, 2, 3, 1}},    // A before B
             Case{{1, 2, 3, 4}, 0, BUTTON_C | BUTTON_B, {2, 1, 3, 4}},    // C (2) before B (3)
             Case{{1, 2, 3, 4}, 1, BUTTON_B | BUTTON_D, {1, 3, 2, 4}},    // B before D
             Case{{1, 2, 3, 4}, 0, BUTTON_D, {4, 2, 3, 1}},
             Case{{1, 2, 3, 4}, 1, 0x0F, {1, 2, 3, 4}},                   // directions only
             Case{{1, 2, 3, 3}, 2, BUTTON_D, {3, 2, 4, 3}},               // nowhere: row 0
         }) {
        SCOPED_TRACE(testing::Message() << int(c.pressed) << " on row " << c.cursor);
        Screen s;
        s.m.a(3) = EDITOR_P2;
        s.set_rows(EDITOR_P2, c.rows);
        s.m.write16(EDITOR_P2, c.cursor);
        s.m.write8(TASK + 19, 2);
        s.m.write8(INPUT_P2 + 1, c.pressed);
        s.m.d(6) = 0xFFFFFF00;  // only the loaded low byte counts
        s.m.write8(INPUT_P1 + 1, BUTTON_A);  // player 1's buttons do not reach player 2's column
        ASSERT_TRUE(s.m.call(ASSIGN));
        EXPECT_EQ(s.rows(EDITOR_P2), c.after);
    }
}

// One column pass: four labels, the cursor row's label again, the buttons from row 3 up, the
// index stored.
TEST(ButtonLayout, ColumnsDrawLabelsCursorAndButtonsAndStoreTheIndex) {
    struct Case {
        uint32_t column, editor, stored;
        uint8_t slot;
        uint16_t label_vram, button_vram, first_label_vram;
    };
    for (const Case& c : {Case{COLUMN_P1, EDITOR_P1, LAYOUT_P1, 1, LABEL_VRAM_P1, BUTTON_VRAM_P1, 0x706C},
                          Case{COLUMN_P2, EDITOR_P2, LAYOUT_P2, 2, LABEL_VRAM_P2, BUTTON_VRAM_P2, 0x72AC}}) {
        SCOPED_TRACE(c.slot);
        Screen s;
        s.set_rows(c.editor, {3, 1, 4, 2});  // B, A, D, C on rows 0-3
        s.m.write16(c.editor, 2);            // cursor on row 2
        s.m.write16(c.stored, 0xFFFF);
        ASSERT_TRUE(s.m.call(c.column));
        EXPECT_EQ(s.m.read8(TASK + 19), c.slot);
        std::vector<Text> want;
        for (uint16_t row = 0; row < 4; ++row)
            want.push_back({QUEUE_TEXT, 0xEF00, 15, 0, static_cast<uint16_t>(c.first_label_vram + 2 * row),
                            LABELS + 16u * row});
        want.push_back({QUEUE_TEXT, 0xCF00, 15, 0, static_cast<uint16_t>(c.label_vram + 4), LABELS + 32});
        const uint8_t buttons[4] = {3, 1, 4, 2};
        for (int row = 3; row >= 0; --row)
            want.push_back({QUEUE_TEXT, static_cast<uint16_t>(row == 2 ? 0xFF00 : 0x6F00), 0, 0,
                            static_cast<uint16_t>(c.button_vram - 2 * (3 - row)), BUTTON_CHARS + buttons[row]});
        EXPECT_EQ(s.texts, want);
        // Rows 0-3 hold buttons 3, 1, 4, 2: button 1 on row 1 (code 2), 2 on row 3 (8), 3 on
        // row 0 (1), 4 on row 2 (4).
        const std::vector<uint32_t> longs = layout_longs();
        const auto at = std::find(longs.begin(), longs.end(), 0x02080104u);
        ASSERT_NE(at, longs.end());
        EXPECT_EQ(s.m.read16(c.stored), at - longs.begin());
        EXPECT_EQ(s.m.read32(c.editor + 8), 0x02080104u);
    }
}

TEST(ButtonLayoutScreen, FirstPassDrawsUnpacksAndRunsTheHandlerBody) {
    Screen s;
    s.m.write16(LAYOUT_P1, 5);
    s.m.write16(LAYOUT_P2, 17);
    s.m.write16(EDITOR_P1, 3);
    s.m.write16(EDITOR_P2, 1);
    s.m.write32(TASK, OPEN);
    ASSERT_TRUE(s.m.call(OPEN));
    EXPECT_EQ(s.m.read8(SCREEN_STATE), 7);
    EXPECT_EQ(s.m.read32(TASK), HANDLER);
    EXPECT_EQ(s.m.read16(EDITOR_P1), 0);  // cursors reset
    EXPECT_EQ(s.m.read16(EDITOR_P2), 0);
    // Untouched layouts go back as the same indices.
    EXPECT_EQ(s.m.read16(LAYOUT_P1), 5);
    EXPECT_EQ(s.m.read16(LAYOUT_P2), 17);
    EXPECT_EQ(s.m.read32(EDITOR_P2 + 8), layout_longs()[17]);
    ASSERT_EQ(s.texts.size(), 4u + 2 * 9);
    const std::vector<Text> head = {
        {QUEUE_TEXT_FONT_B, 0x8000, 33, 1, 0x7064, 0x01CD82},
        {QUEUE_TEXT, 0x6F00, 23, 0, 0x7115, 0x01CDAB},
        {QUEUE_TEXT, 0x6F00, 11, 0, 0x7089, 0x01CD93},
        {QUEUE_TEXT, 0x6F00, 11, 0, 0x72C9, 0x01CD9F},
    };
    EXPECT_EQ(std::vector<Text>(s.texts.begin(), s.texts.begin() + 4), head);
    EXPECT_EQ(s.texts[4].vram, 0x706C);       // player 1's column first
    EXPECT_EQ(s.texts[4 + 9].vram, 0x72AC);   // then player 2's
    EXPECT_EQ(s.m.read8(TASK + 19), 2);
}

// The stored index scaled and looked up whatever D0-D2 held.
TEST(ButtonLayoutScreen, StoredLayoutCopiedFromItsIndex) {
    for (uint32_t entry : {0x01C1A8u, 0x01C1C4u}) {
        SCOPED_TRACE(entry);
        Screen s;
        s.m.write16(entry == 0x01C1A8 ? LAYOUT_P1 : LAYOUT_P2, 9);
        for (int r = 0; r < 3; ++r) s.m.d(r) = 0x00070007;
        s.m.run_block(entry);
        const uint32_t editor = entry == 0x01C1A8 ? EDITOR_P1 : EDITOR_P2;
        EXPECT_EQ(s.m.a(3), editor);
        EXPECT_EQ(s.m.read32(editor + 8), layout_longs()[9]);
        EXPECT_EQ(stage_call(s.m), (RecordedCall{UNPACK, entry + 0x1C}));
    }
}

// The cursor label's table index is the slot alone, whatever D0 held.
TEST(ButtonLayout, CursorLabelIgnoresWhatD0Held) {
    for (uint8_t slot : {1, 2}) {
        SCOPED_TRACE(int(slot));
        Screen s;
        s.m.a(3) = EDITOR_P1;
        s.m.write16(EDITOR_P1, 1);
        s.m.write8(TASK + 19, slot);
        s.m.d(0) = 0xFFFFFFFF;
        ASSERT_TRUE(s.m.call(0x01C39E));
        ASSERT_EQ(s.texts.size(), 1u);
        EXPECT_EQ(s.texts[0], (Text{QUEUE_TEXT, 0xCF00, 15, 0,
                                    static_cast<uint16_t>((slot == 1 ? LABEL_VRAM_P1 : LABEL_VRAM_P2) + 2),
                                    LABELS + 16}));
        s.texts.clear();
        s.m.d(0) = 0xFFFFFFFF;
        s.set_rows(EDITOR_P1, {1, 2, 3, 4});
        ASSERT_TRUE(s.m.call(0x01C3D2));
        ASSERT_EQ(s.texts.size(), 4u);
        EXPECT_EQ(s.texts[0].vram, slot == 1 ? BUTTON_VRAM_P1 : BUTTON_VRAM_P2);
        EXPECT_EQ(s.texts[0].source, BUTTON_CHARS + 4);
        EXPECT_EQ(s.texts[2].attribute, 0xFF00);  // row 1 is the cursor row
    }
}

// Each fixed text from its own return point, with D0-D3 holding other values.
TEST(ButtonLayoutScreen, FixedTextsLoadEveryRegister) {
    struct Case {
        uint32_t entry;
        Text text;
        uint32_t return_address;
    };
    for (const Case& c : {Case{0x01C154, {QUEUE_TEXT, 0x6F00, 23, 0, 0x7115, 0x01CDAB}, 0x01C170},
                          Case{0x01C170, {QUEUE_TEXT, 0x6F00, 11, 0, 0x7089, 0x01CD93}, 0x01C18C},
                          Case{0x01C18C, {QUEUE_TEXT, 0x6F00, 11, 0, 0x72C9, 0x01CD9F}, 0x01C1A8},
                          Case{0x01C20C, {QUEUE_TEXT, 0xEF00, 15, 0, 0x706C, 0x01CDC3}, 0x01C22C},
                          Case{0x01C22C, {QUEUE_TEXT, 0xEF00, 15, 0, 0x706E, 0x01CDD3}, 0x01C248},
                          Case{0x01C248, {QUEUE_TEXT, 0xEF00, 15, 0, 0x7070, 0x01CDE3}, 0x01C264},
                          Case{0x01C264, {QUEUE_TEXT, 0xEF00, 15, 0, 0x7072, 0x01CDF3}, 0x01C280},
                          Case{0x01C294, {QUEUE_TEXT, 0xEF00, 15, 0, 0x72AC, 0x01CDC3}, 0x01C2B4},
                          Case{0x01C2B4, {QUEUE_TEXT, 0xEF00, 15, 0, 0x72AE, 0x01CDD3}, 0x01C2D0},
                          Case{0x01C2D0, {QUEUE_TEXT, 0xEF00, 15, 0, 0x72B0, 0x01CDE3}, 0x01C2EC},
                          Case{0x01C2EC, {QUEUE_TEXT, 0xEF00, 15, 0, 0x72B2, 0x01CDF3}, 0x01C308}}) {
        SCOPED_TRACE(c.entry);
        Screen s;
        for (int r = 0; r < 4; ++r) s.m.d(r) = 0xFFFFFFFF;
        s.m.run_block(c.entry);
        if (s.m.pc() == 0x01C2FC) s.m.run_block(0x01C2FC);  // player 2's last label is split there
        EXPECT_EQ(stage_call(s.m), (RecordedCall{QUEUE_TEXT, c.return_address}));
        EXPECT_EQ((Text{QUEUE_TEXT, static_cast<uint16_t>(s.m.d(0)), static_cast<uint16_t>(s.m.d(1)),
                        static_cast<uint16_t>(s.m.d(2)), static_cast<uint16_t>(s.m.d(3)), s.m.a(0)}),
                  c.text);
    }
}

// The exit test looks at the select bits of the merged start byte only.
TEST(ButtonLayoutScreen, ExitTestNeedsASelectBit) {
    struct Case {
        uint8_t system_buttons;
        bool leaves;
    };
    for (const Case& c : {Case{0x00, false}, Case{0x05, false}, Case{0x02, true}, Case{0x08, true}}) {
        SCOPED_TRACE(int(c.system_buttons));
        Screen s;
        s.m.write16(LAYOUT_P1, 0);
        s.m.write16(LAYOUT_P2, 23);
        s.m.write32(EDITOR_P1 + 8, layout_longs()[0]);
        s.m.write32(EDITOR_P2 + 8, layout_longs()[23]);
        s.set_rows(EDITOR_P1, {1, 2, 3, 4});
        s.set_rows(EDITOR_P2, {4, 3, 2, 1});
        s.m.write8(SYSTEM_BUTTONS, c.system_buttons);
        s.m.write32(TASK, HANDLER);
        ASSERT_TRUE(s.m.call(HANDLER));
        EXPECT_EQ(s.m.read32(TASK), c.leaves ? SETTINGS_MENU_OPEN : HANDLER);
        EXPECT_EQ(s.m.read8(SCREEN_STATE), c.leaves ? 7 : 0);
        EXPECT_EQ(s.m.read16(LAYOUT_P1), 0);
        EXPECT_EQ(s.m.read16(LAYOUT_P2), 23);
    }
}

// Entries inside the screen's instructions, one block each.
TEST(ButtonLayoutScreen, EntriesInsideInstructions) {
    {   // ORI.B #$3C,D1; MOVEQ #100,D0; then the title call.
        Screen s;
        s.m.d(1) = 0x12345680;
        s.m.run_block(0x01C142);
        EXPECT_EQ(s.m.d(1), 0x123456BCu);
        EXPECT_EQ(s.m.d(0), 100u);
        EXPECT_EQ(s.m.a(0), 0x01CD82u);
        EXPECT_EQ(stage_call(s.m), (RecordedCall{QUEUE_TEXT_FONT_B, 0x01C154}));
    }
    {   // ORI.B #$3C,D0; MOVEQ #-55,D1; then the third fixed text.
        Screen s;
        s.m.d(0) = 0x00000001;
        s.m.run_block(0x01C196);
        EXPECT_EQ(s.m.d(0), 0x3Du);
        EXPECT_EQ(s.m.d(1), 0xFFFFFFC9u);
        EXPECT_EQ(s.m.a(0), 0x01CD9Fu);
        EXPECT_EQ(stage_call(s.m), (RecordedCall{QUEUE_TEXT, 0x01C1A8}));
    }
    {   // BRA.S into player 1's second label.
        Screen s;
        s.m.run_block(0x01C1D0);
        EXPECT_EQ(s.m.d(3) & 0xFFFF, 0x706Eu);
        EXPECT_EQ(s.m.a(0), 0x01CDD3u);
        EXPECT_EQ(stage_call(s.m), (RecordedCall{QUEUE_TEXT, 0x01C248}));
    }
    {   // Player 2's copy with A0, A3 and D0 as found.
        Screen s;
        s.m.write32(0x100800 + 0x12, 0xCAFEF00D);
        s.m.a(0) = 0x100800;
        s.m.d(0) = 0x12;
        s.m.a(3) = 0x100900;
        s.m.run_block(0x01C1D6);
        EXPECT_EQ(s.m.read32(0x100908), 0xCAFEF00Du);
        EXPECT_EQ(stage_call(s.m), (RecordedCall{UNPACK, 0x01C1E0}));
    }
    {   // ORI.B #$D9,D7, then the hand-back to the settings menu without the screen-state write.
        Screen s;
        s.m.d(7) = 0x100;
        s.m.write8(SCREEN_STATE, 3);
        s.m.run_block(0x01C200);
        EXPECT_EQ(s.m.d(7), 0x1D9u);
        EXPECT_EQ(s.m.read32(TASK), SETTINGS_MENU_OPEN);
        EXPECT_EQ(s.m.read8(SCREEN_STATE), 3);
    }
    {   // The cursor label from its row read on: D3 as found, D0's upper word kept.
        Screen s;
        s.m.a(3) = EDITOR_P1;
        s.m.write16(EDITOR_P1, 3);
        s.m.d(3) = 0x7100;
        s.m.d(0) = 0x55550000;
        s.m.run_block(0x01C3AA);
        EXPECT_EQ(s.m.d(3) & 0xFFFF, 0x7106u);
        EXPECT_EQ(s.m.a(0), LABELS + 48);
        EXPECT_EQ(s.m.d(0), 0x5555CF00u);
        EXPECT_EQ(stage_call(s.m), (RecordedCall{QUEUE_TEXT, 0x01C3CA}));
    }
    {   // One button character from its D2 load on.
        Screen s;
        s.m.d(2) = 0xFFFFFFFF;
        s.m.run_block(0x01C3FC);
        EXPECT_EQ(s.m.d(2), 0xFFFF0000u);
        EXPECT_EQ(stage_call(s.m), (RecordedCall{QUEUE_TEXT, 0x01C406}));
    }
}

}  // namespace
