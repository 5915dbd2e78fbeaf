// The two-item start menu: the set-up (palette slot, game mode 24, scene set 11) with the first
// pass in the same call, the cursor, the blinking highlight and the confirmation of each item;
// and the scene lead-in that item 1 starts, with its end-code wait.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "28_game_flow_handlers_1/attract_flow_machine.h"

namespace {

using namespace attract_flow;

// The menu and the lead-in are run pass by pass on the emulated machine, and the recorded calls
// show which branch was taken. A menu pass reads the input, moves menu_choice, queues the texts
// and then checks for a confirmation. Item 0 runs on into the start settings, while item 1 hands
// over to the lead-in, which waits for an end code in flow_report and then returns to the menu.
// The signal and report words are cleared by the set-ups, so a test that wants them seen must
// start at the later handler.
constexpr uint32_t claim_palette_slot = 0x072EFE;
constexpr uint32_t start_scene_set_11 = 0x01BBB6;
constexpr uint32_t start_scene_set_11_b = 0x01BC32;
constexpr uint32_t start_palette_sequence = 0x072EBE;
constexpr uint32_t read_active_players_input = 0x00A458;

constexpr uint32_t START_MENU = 0x00B516;
constexpr uint32_t MENU_PASS = 0x00B53A;
constexpr uint32_t LEAD_IN = 0x00B65E;
constexpr uint32_t LEAD_IN_WAIT = 0x00B690;
// This address lies inside the set-up, between START_MENU and MENU_PASS, so a return from the
// lead-in skips the first part of the set-up.
constexpr uint32_t MENU_AGAIN = 0x00B524;
constexpr uint32_t CARD_LOAD_STEP = 0x00B810;

constexpr uint32_t menu_choice = 0x107FB4;
constexpr uint32_t blink_byte = 0x104195;  // bit 2 set: no highlight in this pass

struct MenuMachine : FlowMachine {
    uint16_t d6 = 0, d4 = 0;
    MenuMachine()
        : FlowMachine({claim_palette_slot, start_scene_set_11, queue_text, queue_sound_command,
                       request_task_removal_by_priority, reset_raster_effects, start_scene_set_11_b,
                       start_palette_sequence}) {
        m.stand_in(read_active_players_input, [this](GameMachine& g) {
            g.d(6) = (g.d(6) & 0xFFFF0000) | d6;
            g.d(4) = (g.d(4) & 0xFFFF0000) | d4;
        });
    }
    // Gives the sound commands in the order they were queued. Only the low word of D0 is kept,
    // since the high word may hold leftovers from the caller.
    std::vector<uint32_t> sounds() const {
        std::vector<uint32_t> s;
        for (const ServiceCall& c : calls)
            if (c.target == queue_sound_command) s.push_back(c.d0 & 0xFFFF);
        return s;
    }
};

TEST(TwoItemStartMenu, SetUpClaimsTheSlotStartsTheSceneAndRunsTheFirstPass) {
    MenuMachine f;
    GameMachine& m = f.m;
    m.write32(flow_handler, START_MENU);
    m.write16(flow_signal, 0x35);  // a stale signal must not confirm
    m.write8(menu_choice, 1);      // not initialised: the cursor stays on item 1
    f.run_pass();
    // Four calls in one pass show that the set-up does not wait for the next pass: the two texts
    // already belong to the menu pass.
    ASSERT_EQ(f.targets(), (std::vector<uint32_t>{claim_palette_slot, start_scene_set_11, queue_text, queue_text}));
    EXPECT_EQ(f.calls[0].d1 & 0xFFFF, 0xEDu);
    EXPECT_EQ(f.calls[0].d2 & 0xFFFF, 0xEDu);
    EXPECT_EQ(m.read16(game_mode), 24);
    EXPECT_EQ(m.read16(flow_signal), 0);
    EXPECT_EQ(m.read32(flow_handler), MENU_PASS);
    const ServiceCall& lines = f.calls[2];
    EXPECT_EQ(lines.a0, 0x00B64Au);
    EXPECT_EQ(lines.d3 & 0xFFFF, 0x71F4u);
    EXPECT_EQ(lines.d0 & 0xFFFF, 0x6F00u);
    EXPECT_EQ(lines.d1 & 0xFFFF, 9u);
    EXPECT_EQ(lines.d2 & 0xFFFF, 1u);
    // The highlight draws one item again over the pair. Item 1's text starts 10 bytes after item
    // 0's, its layer address is one higher, and D2 is 0 where the call for both items has 1.
    const ServiceCall& highlight = f.calls[3];
    EXPECT_EQ(highlight.a0, 0x00B654u);
    EXPECT_EQ(highlight.d3 & 0xFFFF, 0x71F5u);
    EXPECT_EQ(highlight.d0 & 0xFFFF, 0x5F00u);
    EXPECT_EQ(highlight.d2 & 0xFFFF, 0u);
}

struct CursorCase {
    uint8_t before;
    uint16_t d6;
    bool blink;
    uint8_t after;
    bool sound;
};

TEST(TwoItemStartMenu, CursorAndHighlight) {
    const CursorCase cases[] = {
        {0, 0x02, false, 1, true},   // down: item 1
        {1, 0x01, false, 0, true},   // up: item 0
        {1, 0x03, false, 0, true},   // up and down: item 0
        {1, 0x02, false, 1, false},  // down on item 1: no sound
        {0, 0x00, false, 0, false},
        {0, 0x02, true, 1, true},    // the cursor moves on a pass without the highlight too
    };
    for (const CursorCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.before) << " d6 " << c.d6 << " blink " << c.blink);
        MenuMachine f;
        GameMachine& m = f.m;
        m.write32(flow_handler, MENU_PASS);
        m.write8(menu_choice, c.before);
        // 0xFB has every bit set except bit 2, so the highlight must depend on that bit alone and
        // not on the byte being 0.
        m.write8(blink_byte, c.blink ? 0x04 : 0xFB);
        f.d6 = c.d6;
        f.run_pass();
        EXPECT_EQ(m.read8(menu_choice), c.after);
        EXPECT_EQ(f.sounds(), c.sound ? std::vector<uint32_t>{0x60} : std::vector<uint32_t>{});
        // The text with both items is queued on every pass, and the blink removes only the second
        // call.
        EXPECT_EQ(f.count(queue_text), c.blink ? 1u : 2u);
        EXPECT_EQ(m.read32(flow_handler), MENU_PASS);
    }
}

// item is the item that must end up confirmed, which is not always the one the cursor starts on.
struct ConfirmCase {
    uint16_t d6, d4, signal;
    uint8_t item;
};

TEST(TwoItemStartMenu, ConfirmationByButtonStartOrSignal) {
    // Both start buttons, bits 0 and 2 of D4, confirm just like the button in D6, and so does the
    // signal 0x35 with no input at all.
    const ConfirmCase cases[] = {
        {0x10, 0, 0, 0}, {0, 0x01, 0, 0}, {0, 0x04, 0, 1}, {0, 0, 0x35, 1}, {0x12, 0, 0, 1},
    };
    for (const ConfirmCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "d6 " << c.d6 << " d4 " << c.d4 << " signal " << c.signal);
        MenuMachine f;
        GameMachine& m = f.m;
        m.write32(flow_handler, MENU_PASS);
        // With input 0x12 the cursor starts on item 0 and must step down to item 1 before the
        // button is handled. The other cases start on the item they confirm.
        m.write8(menu_choice, c.d6 & 2 ? 0 : c.item);
        m.write16(flow_signal, c.signal);
        f.d6 = c.d6;
        f.d4 = c.d4;
        f.m.stand_in(0x00B610, [](GameMachine&) {});  // item 0 goes on into the start settings
        f.run_pass();
        EXPECT_EQ(f.sounds().back(), 0x61u);
        ASSERT_EQ(f.count(request_task_removal_by_priority), 1u);
        for (const ServiceCall& call : f.calls) {
            if (call.target != request_task_removal_by_priority) continue;
            EXPECT_EQ(call.d0 & 0xFFFF, 0x8000u);
            EXPECT_EQ(call.d1 & 0xFFFF, 0x8FFFu);
            // Both items remove the same priority range, so the return address is what tells the
            // two branches apart.
            EXPECT_EQ(call.return_address, c.item ? 0x00B5F6u : 0x00B610u);
        }
        EXPECT_EQ(f.count(reset_raster_effects), c.item ? 1u : 0u);
        if (c.item) {
            EXPECT_EQ(m.read32(flow_handler), LEAD_IN);
        }
    }
}

TEST(TwoItemStartMenu, NoInputKeepsTheMenu) {
    MenuMachine f;
    f.m.write32(flow_handler, MENU_PASS);
    // 0x34 is one below the confirming signal 0x35, so a test for any signal other than 0 would
    // fail here.
    f.m.write16(flow_signal, 0x34);
    f.run_pass();
    EXPECT_EQ(f.count(queue_sound_command), 0u);
    EXPECT_EQ(f.m.read32(flow_handler), MENU_PASS);
}

TEST(SceneLeadIn, StartsTheSceneWaitsForItsEndAndReturnsToTheMenu) {
    MenuMachine f;
    GameMachine& m = f.m;
    m.write32(flow_handler, LEAD_IN);
    m.write16(flow_report, 0xFFE8);  // cleared before the first check
    f.run_pass();
    // The first pass starts the scene and then already checks the report. The old end code must be
    // cleared before that check, or the lead-in would leave at once.
    ASSERT_EQ(f.targets(), (std::vector<uint32_t>{start_scene_set_11_b, start_palette_sequence, queue_sound_command}));
    EXPECT_EQ(f.calls[1].d0 & 0xFFFF, 0xEDu);
    EXPECT_EQ(f.calls[1].d2 & 0xFFFF, 0x568u);
    EXPECT_EQ(f.calls[1].d1 & 0xFFFF, 0u);
    EXPECT_EQ(f.calls[2].d0 & 0xFFFF, 0x22u);
    EXPECT_EQ(m.read16(game_mode), 24);
    EXPECT_EQ(m.read32(flow_handler), LEAD_IN_WAIT);

    f.calls.clear();
    // 0xFFE9 is -23, next to the end code -24, and must keep the wait going without any call.
    m.write16(flow_report, 0xFFE9);
    f.run_pass();
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(m.read32(flow_handler), LEAD_IN_WAIT);

    m.write16(flow_report, 0xFFE8);
    f.run_pass();
    // On the end code the scene's tasks are removed first. Then a second palette sequence is
    // started with 0xED in D2, the key that the first one had in D0, and sound 0x20 follows.
    ASSERT_EQ(f.targets(), (std::vector<uint32_t>{request_task_removal_by_priority, reset_raster_effects,
                                                  start_palette_sequence, queue_sound_command}));
    EXPECT_EQ(f.calls[0].d0 & 0xFFFF, 0x9000u);
    EXPECT_EQ(f.calls[0].d1 & 0xFFFF, 0x9FFFu);
    EXPECT_EQ(f.calls[2].d2 & 0xFFFF, 0xEDu);
    EXPECT_EQ(f.calls[3].d0 & 0xFFFF, 0x20u);
    EXPECT_EQ(m.read32(flow_handler), MENU_AGAIN);
}

// $00B620 (inside the settings' MOVE.W) runs the first palette sequence on the key in D0.
TEST(SceneLeadIn, EntryInsideTheSettingsUsesTheCallersKey) {
    MenuMachine f;
    f.m.d(0) = 0x00120012;
    f.m.run_block(0x00B620);
    EXPECT_EQ(f.m.pc(), start_palette_sequence);
    // The key is unchanged because this entry comes after the point where 0xED would be loaded,
    // while D2 still gets 0x568.
    EXPECT_EQ(f.m.d(0), 0x00120012u);
    EXPECT_EQ(f.m.d(2) & 0xFFFF, 0x568u);
    // The return address lies between LEAD_IN and LEAD_IN_WAIT, so this entry joins the lead-in's
    // own code at its palette call.
    EXPECT_EQ(f.m.read32(f.m.a(7)), 0x00B67Cu);
}

}  // namespace
