// Mode 23 set-up, the palette reload hand-over and the choice between ranking entry and closing.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "28_game_flow_handlers_1/attract_flow_machine.h"

namespace {

using namespace attract_flow;

// Follows mode 23 from its entry to the branch between ranking entry and the closing scene. The
// entry tears the previous screen down, queues three sounds and stores the palette reload step;
// that step gives set_task_handler the address of the choice as its continuation. Because the
// services are recorded and not run, the tests set the flow handler themselves to join one step to
// the next.
constexpr uint32_t ENTER_MODE_23_FLOW = 0x00D8EA, ENTER_MODE_23_FLOW_NO_REQUESTS = 0x00D8EE;
constexpr uint32_t RELOAD_PALETTES = 0x00D942, CHOOSE_RANKING_OR_CLOSING = 0x00D958;
constexpr uint32_t START_RANKING_ENTRY = 0x00D980;
constexpr uint32_t take_system_player_requests = 0x00E054, palette_reload_handler = 0x00E6E8;
constexpr uint32_t load_palette_set = 0x00FB44, start_scene_set_12 = 0x01B932;
constexpr uint32_t task_paused_bands = 0x10418A, skip_records_flag = 0x10E052;
constexpr uint32_t palette_set_number = 0x105698;

TEST(Mode23Setup, TearsDownAndQueuesTheSoundsInOrder) {
    const struct { uint32_t entry; bool takes_requests; } cases[] = {
        {ENTER_MODE_23_FLOW, true},
        {ENTER_MODE_23_FLOW_NO_REQUESTS, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        FlowMachine f({take_system_player_requests, reset_raster_effects, park_player_slot_tasks,
                       request_task_removal_by_priority, queue_sound_command});
        GameMachine& m = f.m;
        m.write32(flow_handler, c.entry);
        // The high words are filled and the low words left clear so that a long-sized load would
        // show: 0x12340000 must become 0x12346000, keeping 0x1234.
        m.d(0) = 0x12340000;
        m.d(1) = 0x56780000;
        f.run_pass();
        std::vector<uint32_t> expected;
        if (c.takes_requests) expected.push_back(take_system_player_requests);
        for (uint32_t s : {reset_raster_effects, park_player_slot_tasks, request_task_removal_by_priority,
                           queue_sound_command, queue_sound_command, queue_sound_command})
            expected.push_back(s);
        EXPECT_EQ(f.targets(), expected);
        // Position of the removal call in the list: after requests, raster reset and parking it is
        // 3, and without the requests call it is 2.
        const size_t removal = c.takes_requests ? 3 : 2;
        EXPECT_EQ(f.calls[removal].d0, 0x12346000u);  // only the low words are set
        EXPECT_EQ(f.calls[removal].d1, 0x56789FFFu);
        std::vector<uint32_t> sounds;
        for (const ServiceCall& s : f.calls)
            if (s.target == queue_sound_command) sounds.push_back(s.d0 & 0xFFFF);
        // The order matters as well as the set: 4 goes first, then 3, then 7.
        EXPECT_EQ(sounds, (std::vector<uint32_t>{4, 3, 7}));
        EXPECT_EQ(m.read16(game_mode), 23);
        EXPECT_EQ(m.read16(task_paused_bands), 6);
        EXPECT_EQ(m.read8(screen_state), 0xFB);
        EXPECT_EQ(m.read8(screen_state_request), 0xFF);
        EXPECT_EQ(m.read32(flow_handler), RELOAD_PALETTES);
    }
}

TEST(Mode23Setup, ReloadHandsOverToThePaletteReloadWithTheChoiceAsContinuation) {
    FlowMachine f({set_task_handler});
    f.m.write32(flow_handler, RELOAD_PALETTES);
    f.run_pass();
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0].d0, palette_reload_handler);
    EXPECT_EQ(f.calls[0].d1, CHOOSE_RANKING_OR_CLOSING);
}

TEST(Mode23Setup, SkipRecordsFlagChoosesTheClosingSceneInTheSamePass) {
    // 0x8000 has a clear low byte and a set sign bit, so together with 1 it shows that any set bit
    // of the word, at either end, selects the closing scene.
    const struct { uint16_t skip; uint32_t service; uint32_t next; } cases[] = {
        {0, load_palette_set, START_RANKING_ENTRY},
        {1, start_scene_set_12, 0x00DAD4},
        {0x8000, start_scene_set_12, 0x00DAD4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skip);
        FlowMachine f({load_palette_set, start_scene_set_12});
        GameMachine& m = f.m;
        m.write32(flow_handler, CHOOSE_RANKING_OR_CLOSING);
        m.write16(skip_records_flag, c.skip);
        m.write16(palette_set_number, 2);
        f.run_one_block(CHOOSE_RANKING_OR_CLOSING);
        ASSERT_EQ(f.calls.size(), 0u);
        EXPECT_EQ(m.pc(), c.service);
        // The set number becomes 13 on the ranking route; the closing route must leave the 2
        // written above.
        EXPECT_EQ(m.read16(palette_set_number), c.service == load_palette_set ? 13 : 2);
        EXPECT_EQ(m.read8(screen_state), 0xFB);
        EXPECT_EQ(m.read8(screen_state_request), 0xFF);
        if (c.service == load_palette_set) {
            // The load service was never run, so the code that follows it is called directly to
            // reach the store of the next handler.
            f.m.call(0x00D978);
            EXPECT_EQ(m.read32(flow_handler), c.next);
        }
    }
}

TEST(Mode23Setup, EnteredInsideTheFirstSoundCallQueuesOnlyThreeAndSeven) {
    FlowMachine f({queue_sound_command});
    GameMachine& m = f.m;
    // This address lies past the point where the first sound number is loaded, so 4 is missing
    // from the calls while 3 and 7 still follow.
    m.write32(flow_handler, 0x00D922);
    m.d(7) = 0xAAAAAA81;
    f.run_pass();
    // D7 must rise by two, from 0x81 to 0x83 in its low byte, with the upper three bytes
    // untouched.
    EXPECT_EQ(m.d(7), 0xAAAAAA83u);
    ASSERT_EQ(f.calls.size(), 2u);
    EXPECT_EQ(f.calls[0].d0 & 0xFFFF, 3u);
    EXPECT_EQ(f.calls[1].d0 & 0xFFFF, 7u);
    EXPECT_EQ(m.read32(flow_handler), RELOAD_PALETTES);
}

}  // namespace
