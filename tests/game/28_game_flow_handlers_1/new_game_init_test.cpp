// new_game_init: the per-game variables, the run reset unless run_started is negative, and the
// mode-7 entry with palette set 5 that subsystem 29 also enters at $00BCEE.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "28_game_flow_handlers_1/attract_flow_machine.h"

namespace {

using namespace attract_flow;

constexpr uint32_t spawn_fade_task = 0x01F2EE;
constexpr uint32_t NEW_GAME_INIT = 0x00BC52;
constexpr uint32_t ENTER_MODE_7_SET_5 = 0x00BCEE;
constexpr uint32_t WATCH_MODE_7_SCENE_END = 0x00BD10;

constexpr uint32_t game_flags_2 = 0x10E001;
constexpr uint32_t record_mark = 0x1056AD;
constexpr uint32_t run_started = 0x10567D;
constexpr uint32_t stage_number = 0x105626;
constexpr uint32_t previous_stage_number = 0x105628;
constexpr uint32_t flow_progress = 0x10562A;
constexpr uint32_t opponent_order = 0x105632;
constexpr uint32_t fighter_met_flags = 0x105642;
constexpr uint32_t palette_set_number = 0x105698;

// Each value differs from what the reset writes, so a field that the reset misses shows up.
// run_started is left to the test because it decides the path. The 15 order bytes end at $105640,
// just short of the flags that begin at $105642.
void fill_run(GameMachine& m) {
    m.write16(stage_number, 9);
    m.write16(previous_stage_number, 8);
    m.write16(flow_progress, 9);
    for (uint32_t i = 0; i < 15; ++i) m.write8(opponent_order + i, 0xEE);
    for (uint32_t i = 0; i < 16; ++i) m.write8(fighter_met_flags + i, 0xAA);
    m.write8(0x1056AE, 0x55);
    m.write16(flow_report, 0xFFF9);
}

TEST(NewGameInit, FreshRunIsReset) {
    // run_started is judged by its sign: $7F, the largest positive byte, still resets the run,
    // while $80 in the next test keeps it.
    for (uint8_t started : {0x00, 0x01, 0x7F}) {
        SCOPED_TRACE(int(started));
        FlowMachine f({spawn_fade_task});
        GameMachine& m = f.m;
        fill_run(m);
        m.write8(run_started, started);
        // With bit 4 set the routine writes $27 to record_mark. The restored-run test leaves the
        // bit clear and finds its own $11 unchanged.
        m.write8(game_flags_2, 0x10);
        m.write32(flow_handler, NEW_GAME_INIT);
        f.run_pass();
        EXPECT_EQ(m.read8(record_mark), 0x27);
        EXPECT_EQ(m.read16(stage_number), 0);
        EXPECT_EQ(m.read16(previous_stage_number), 0);
        // Progress starts at 1, not 0. game_mode_9_entry indexes opponent_order by progress, so
        // with this value it picks entry 1, which is type 7.
        EXPECT_EQ(m.read16(flow_progress), 1);
        // Type 11 stands at index 5 and again at index 12; the other types from 0 to 13 occur
        // once.
        const uint8_t order[15] = {0, 7, 9, 10, 3, 11, 4, 2, 8, 6, 1, 5, 11, 12, 13};
        for (uint32_t i = 0; i < 15; ++i) EXPECT_EQ(m.read8(opponent_order + i), order[i]) << i;
        for (uint32_t i = 0; i < 16; ++i) EXPECT_EQ(m.read8(fighter_met_flags + i), 0) << i;
        EXPECT_EQ(m.read16(0x105620), 1);
        EXPECT_EQ(m.read16(0x105622), 1);
        EXPECT_EQ(m.read16(game_mode), 7);
        EXPECT_EQ(m.read16(palette_set_number), 5);
        EXPECT_EQ(m.read8(0x1056AE), 0);
        EXPECT_EQ(m.read16(flow_report), 0);
        EXPECT_EQ(f.count(spawn_fade_task), 1u);
        EXPECT_EQ(m.read32(flow_handler), WATCH_MODE_7_SCENE_END);
    }
}

TEST(NewGameInit, RestoredRunKeepsItsState) {
    FlowMachine f({spawn_fade_task});
    GameMachine& m = f.m;
    fill_run(m);
    m.write8(run_started, 0x80);
    m.write8(record_mark, 0x11);
    // The non-zero word shows that the routine clears it even when the run itself is kept.
    m.write16(0x10802A, 0x1234);
    m.write32(flow_handler, NEW_GAME_INIT);
    f.run_pass();
    EXPECT_EQ(m.read8(record_mark), 0x11);  // bit 4 of game_flags_2 clear
    EXPECT_EQ(m.read16(stage_number), 9);
    EXPECT_EQ(m.read16(previous_stage_number), 8);
    EXPECT_EQ(m.read8(opponent_order), 0xEE);
    EXPECT_EQ(m.read8(fighter_met_flags + 15), 0xAA);
    EXPECT_EQ(m.read16(0x10802A), 0);
    EXPECT_EQ(m.read16(game_mode), 7);
    EXPECT_EQ(m.read32(flow_handler), WATCH_MODE_7_SCENE_END);
}

TEST(NewGameInit, ModeSevenEntryAlone) {
    FlowMachine f({spawn_fade_task});
    GameMachine& m = f.m;
    fill_run(m);
    m.write32(flow_handler, ENTER_MODE_7_SET_5);
    f.run_pass();
    // This is still the 9 from fill_run: the entry lies past the run reset, which would have made
    // it 1.
    EXPECT_EQ(m.read16(flow_progress), 9);
    EXPECT_EQ(m.read16(palette_set_number), 5);
    EXPECT_EQ(m.read32(flow_handler), WATCH_MODE_7_SCENE_END);
}

}  // namespace
