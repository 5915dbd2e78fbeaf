// The start choice menu of game mode 5: its start, the cursor, the countdown in BCD seconds and
// 61-frame seconds, and the confirmation of each line by button, start button or the count's end.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "28_game_flow_handlers_1/attract_flow_machine.h"

namespace {

using namespace attract_flow;

// The menu's handler is driven pass by pass on the emulated machine, with input supplied by
// ChoiceMachine and the countdown kept in two RAM bytes. A pass moves the cursor first, then looks
// for a confirmation, and counts down only if there was none. The start step sets the count and
// leaves the handler for the next pass, so each test can begin at either step by writing
// flow_handler.
constexpr uint32_t start_scene_set_11 = 0x01BBB6;
constexpr uint32_t queue_text_font_b = 0x00174E;
constexpr uint32_t queue_number_font_b = 0x0018C4;
constexpr uint32_t read_active_players_input = 0x00A458;

constexpr uint32_t START_CHOICE_MENU_INIT = 0x00B6D2;
constexpr uint32_t START_CHOICE_MENU_HANDLER = 0x00B6F0;
constexpr uint32_t CARD_LOAD_STEP = 0x00B810;
constexpr uint32_t GAME_START_STEP = 0x00BB8E;

constexpr uint32_t start_choice = 0x10E052;
// This byte and the frame byte after it form one big-endian word. Writing 0x0705 therefore sets 7
// seconds and 5 frames, and the start value 0x1000 means 10 seconds in BCD with the frame byte at
// 0.
constexpr uint32_t seconds = 0x107FB0;
constexpr uint32_t frames = 0x107FB1;
constexpr uint32_t player_states = 0x10FDB6;

struct ChoiceMachine : FlowMachine {
    uint16_t d6 = 0, d4 = 0;
    ChoiceMachine()
        : FlowMachine({start_scene_set_11, queue_text_font_b, queue_number_font_b, queue_sound_command,
                       request_task_removal_by_priority, reset_raster_effects}) {
        m.stand_in(read_active_players_input, [this](GameMachine& g) {
            g.d(6) = (g.d(6) & 0xFFFF0000) | d6;
            g.d(4) = (g.d(4) & 0xFFFF0000) | d4;
        });
    }
};

TEST(StartChoiceMenu, StartSetsTheCountdownAndLineZero) {
    ChoiceMachine f;
    GameMachine& m = f.m;
    m.write16(start_choice, 1);
    m.write32(flow_handler, START_CHOICE_MENU_INIT);
    f.run_pass();
    EXPECT_EQ(f.targets(), std::vector<uint32_t>{start_scene_set_11});
    EXPECT_EQ(m.read16(game_mode), 5);
    EXPECT_EQ(m.read16(seconds), 0x1000);
    EXPECT_EQ(m.read16(start_choice), 0);
    EXPECT_EQ(m.read32(flow_handler), START_CHOICE_MENU_HANDLER);
}

TEST(StartChoiceMenu, CursorHighlightAndDigit) {
    struct Case { uint16_t before, d6, after; bool sound; };
    const Case cases[] = {{0, 2, 1, true}, {1, 3, 0, true}, {1, 2, 1, false}, {0, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " d6 " << c.d6);
        ChoiceMachine f;
        GameMachine& m = f.m;
        m.write16(start_choice, c.before);
        m.write16(seconds, 0x0705);
        m.write32(flow_handler, START_CHOICE_MENU_HANDLER);
        f.d6 = c.d6;
        f.run_pass();
        EXPECT_EQ(m.read16(start_choice), c.after);
        EXPECT_EQ(f.count(queue_sound_command), c.sound ? 1u : 0u);
        ASSERT_EQ(f.count(queue_text_font_b), 2u);
        // The calls come in the order sound if there is one, both lines, highlight, digit. A
        // cursor sound therefore moves the highlight from index 1 to index 2.
        const ServiceCall& highlight = f.calls[c.sound ? 2 : 1];
        EXPECT_EQ(highlight.a0, 0x00B800u + 8 * c.after);
        EXPECT_EQ(highlight.d3 & 0xFFFF, 0x7190u + 2 * c.after);
        EXPECT_EQ(highlight.d0 & 0xFFFF, 0xD000u);
        const ServiceCall& digit = f.calls.back();
        EXPECT_EQ(digit.target, queue_number_font_b);
        EXPECT_EQ(digit.d3 & 0xFFFF, 0x7276u);
        EXPECT_EQ(m.read8(frames), 4);
        // D7 carries the BCD seconds byte for the digit.
        EXPECT_EQ(m.d(7) & 0xFF, 0x07u);
    }
}

// The first pass reloads the frame byte and counts $10 down to $09; each later second lasts 61
// passes, and the borrow from $00 confirms the current line: 1 + 10 × 61 passes.
TEST(StartChoiceMenu, CountdownConfirmsAfter611Passes) {
    ChoiceMachine f;
    GameMachine& m = f.m;
    m.write32(flow_handler, START_CHOICE_MENU_INIT);
    f.run_pass();
    // The start pass is not part of the 611, so counting begins only after it.
    f.calls.clear();
    int passes = 0;
    while (m.read32(flow_handler) == START_CHOICE_MENU_HANDLER && passes < 1000) {
        f.run_pass();
        ++passes;
        // The frame byte starts at 0, so the first pass already borrows: it reloads 60 and takes
        // one BCD second, 0x10 to 0x09. Pass 62 gives 0x08, pass 550 gives 0x00, and pass 611
        // borrows once more and confirms.
        if (passes == 1) {
            EXPECT_EQ(m.read8(seconds), 0x09);
            EXPECT_EQ(m.read8(frames), 60);
        }
    }
    EXPECT_EQ(passes, 611);
    EXPECT_EQ(m.read32(flow_handler), CARD_LOAD_STEP);
}

TEST(StartChoiceMenu, ConfirmationOfEachLine) {
    struct Case { uint16_t choice, d6, d4; uint32_t next; };
    const Case cases[] = {{0, 0x10, 0, CARD_LOAD_STEP}, {1, 0, 0x04, GAME_START_STEP}, {0, 0x12, 0, GAME_START_STEP}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.choice << " d6 " << c.d6 << " d4 " << c.d4);
        ChoiceMachine f;
        GameMachine& m = f.m;
        m.write16(start_choice, c.choice);
        m.write16(seconds, 0x0500);
        m.write32(flow_handler, START_CHOICE_MENU_HANDLER);
        f.d6 = c.d6;
        f.d4 = c.d4;
        f.run_pass();
        EXPECT_EQ(m.read32(flow_handler), c.next);
        EXPECT_EQ(m.read16(seconds), 0x0500);  // the count is not touched
        // A confirming pass leaves before the countdown, so neither the count nor its digit is
        // touched.
        EXPECT_EQ(f.count(queue_number_font_b), 0u);
        EXPECT_EQ(f.count(reset_raster_effects), 1u);
        for (const ServiceCall& call : f.calls) {
            if (call.target != request_task_removal_by_priority) continue;
            EXPECT_EQ(call.d0 & 0xFFFF, 0x8000u);
            EXPECT_EQ(call.d1 & 0xFFFF, 0x9FFFu);
        }
        if (c.next == GAME_START_STEP) {
            EXPECT_EQ(m.read8(flow_block + 36), 3);
            EXPECT_EQ(m.read8(flow_block + 37), 1);
            EXPECT_EQ(m.read8(flow_block + 39), 3);
            EXPECT_EQ(m.read16(player_states), 0x0101);
        }
    }
}

}  // namespace
