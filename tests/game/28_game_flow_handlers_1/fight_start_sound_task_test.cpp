// The fight-start sound task: the sound chosen by stage, selector, sides and progress, and the
// task's end through remove_task.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "28_game_flow_handlers_1/attract_flow_machine.h"

namespace {

using namespace attract_flow;

constexpr uint32_t SOUND_TASK = 0x00CBDE, SOUND_WAIT = 0x00CC72, remove_task = 0x001326;
constexpr uint32_t task_block = 0x101000;
constexpr uint32_t task_countdown = task_block + 22;
constexpr uint32_t stage_number = 0x105626, flow_selector = 0x10562C, match_player_sides = 0x1041D6;
constexpr uint32_t flow_progress = 0x10562A, deciding_type = 0x107FB6, progress_14_mark = 0x1056B0;
constexpr uint32_t sound_table = 0x00CC8E;

struct SoundTask : FlowMachine {
    SoundTask() : FlowMachine({queue_sound_command}) {
        // Test words for the first twelve indices (9: no sound); the table's last four words are
        // placed, the ROM's own $0032, $0033, $004A and $0030.
        std::vector<uint16_t> table;
        for (uint16_t i = 0; i < 12; ++i) table.push_back(i == 9 ? 0 : 0x100 + i);
        m.patch_rom(sound_table, table);
        m.write32(task_block, SOUND_TASK);
    }
    std::vector<uint32_t> sounds() const {
        std::vector<uint32_t> s;
        for (const ServiceCall& c : calls) s.push_back(c.d0 & 0xFFFF);
        return s;
    }
    void run_task() {
        m.a(4) = task_block;
        EXPECT_TRUE(m.call(m.read32(task_block)));
    }
};

TEST(FightStartSoundTask, SoundByStageSelectorSidesAndProgress) {
    const struct { uint16_t stage, selector, sides, progress, type; std::vector<uint32_t> sounds; } cases[] = {
        {4, 0, 3, 5, 7, {0x107}},        // both sides: the deciding type, before the progress
        {4, 1, 1, 5, 7, {0x4A}},         // progress 5: index 14
        {4, 1, 1, 13, 7, {0x32}},        // progress 13: index 12
        {4, 1, 1, 6, 7, {0x104}},        // by the stage
        {9, 1, 1, 6, 7, {}},             // a table word of 0: no sound
        {4, 2, 3, 5, 7, {}},             // selector 2 and above: none
        {4, 0xFFFF, 2, 6, 7, {0x104}},   // a negative selector counts as below 2
        {15, 2, 1, 6, 7, {42}},
        {15, 3, 1, 6, 7, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage * 1000 + c.selector * 100 + c.progress);
        SoundTask t;
        GameMachine& m = t.m;
        m.write16(stage_number, c.stage);
        m.write16(flow_selector, c.selector);
        m.write16(match_player_sides, c.sides);
        m.write16(flow_progress, c.progress);
        m.write16(deciding_type, c.type);
        t.run_task();
        EXPECT_EQ(t.sounds(), c.sounds);
        EXPECT_EQ(m.read32(task_block), remove_task);
    }
}

TEST(FightStartSoundTask, Progress14WaitsOneCallWhenItsMarkIsClear) {
    SoundTask t;
    GameMachine& m = t.m;
    m.write16(stage_number, 4);
    m.write16(match_player_sides, 1);
    m.write16(flow_progress, 14);
    t.run_task();
    EXPECT_TRUE(t.calls.empty());
    EXPECT_EQ(m.read16(progress_14_mark), 0xFFFF);
    EXPECT_EQ(m.read32(task_block), SOUND_TASK);
    t.run_task();
    EXPECT_EQ(t.sounds(), (std::vector<uint32_t>{0x33}));  // index 13
    EXPECT_EQ(m.read16(progress_14_mark), 0xFFFF);
    EXPECT_EQ(m.read32(task_block), remove_task);
}

TEST(FightStartSoundTask, Stage15BelowSelector2Waits229Calls) {
    SoundTask t;
    GameMachine& m = t.m;
    m.write16(stage_number, 15);
    m.write16(flow_selector, 1);
    t.run_task();  // loads 228 and makes the first decrement
    EXPECT_EQ(m.read32(task_block), SOUND_WAIT);
    EXPECT_EQ(m.read16(task_countdown), 227);
    int calls = 1;
    while (t.calls.empty() && calls < 300) {
        t.run_task();
        ++calls;
    }
    EXPECT_EQ(calls, 229);
    EXPECT_EQ(t.sounds(), (std::vector<uint32_t>{48}));
    EXPECT_EQ(m.read32(task_block), remove_task);
    EXPECT_EQ(m.read16(task_countdown), 0xFFFF);
}

}  // namespace
