// The fight start: the fight time by the selector, the two tasks created and the hand-over to
// the countdown.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "28_game_flow_handlers_1/attract_flow_machine.h"

namespace {

using namespace attract_flow;

// Checks the one pass that prepares a fight: it derives the fight time from the setting and the
// selector, creates two tasks, clears the previous result and installs FIGHT_COUNTDOWN. The first
// test varies only the time inputs. The second fills the affected memory with non-zero values
// beforehand, so that each expected 0 proves a write.
constexpr uint32_t FIGHT_START = 0x00C99E, FIGHT_COUNTDOWN = 0x00CA5E;
constexpr uint32_t presentation_object = 0x019F52, fight_start_sound_task = 0x00CBDE;
constexpr uint32_t fight_time_setting = 0x10E04E, flow_selector = 0x10562C;
constexpr uint32_t fight_time_bcd = 0x105680, fight_time_frames = 0x105681;
constexpr uint32_t byte_108004 = 0x108004;

struct Created {
    uint32_t handler, priority, parent;
    bool operator==(const Created&) const = default;
};

TEST(FightStart, FightTimeBySelector) {
    // The time is BCD. Selector 4 takes off 15 and selector 5 takes off 30, with 10 as the lowest
    // result: 0x99 gives 0x84 or 0x69, 0x45 with selector 5 gives 0x15, and 0x20 with selector 4
    // would be 5 and is raised to 0x10. Other selectors keep the setting, and 0xAA stays as it is
    // under every selector tried.
    const struct { uint8_t setting; uint16_t selector; uint8_t time; } cases[] = {
        {0x99, 4, 0x84}, {0x99, 5, 0x69}, {0x99, 3, 0x99}, {0x99, 6, 0x99}, {0x99, 0xFFFF, 0x99},
        {0x20, 4, 0x10}, {0x20, 5, 0x10}, {0x10, 4, 0x10}, {0x25, 4, 0x10}, {0x40, 5, 0x10}, {0x45, 5, 0x15},
        {0xAA, 4, 0xAA}, {0xAA, 5, 0xAA}, {0xAA, 1, 0xAA},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting * 0x10000 + c.selector);
        FlowMachine f({create_task});
        f.m.write32(flow_handler, FIGHT_START);
        f.m.write8(fight_time_setting, c.setting);
        f.m.write16(flow_selector, c.selector);
        f.m.write8(fight_time_frames, 0x33);
        f.run_pass();
        EXPECT_EQ(f.m.read8(fight_time_bcd), c.time);
        EXPECT_EQ(f.m.read8(fight_time_frames), 0);
    }
}

TEST(FightStart, CreatesTheTasksClearsTheResultAndHandsOver) {
    FlowMachine f({});
    std::vector<Created> created;
    f.m.stand_in(create_task, [&](GameMachine& g) {
        created.push_back({g.a(6), g.d(7) & 0xFFFF, g.d(6)});
        // With this result from the first creation, the second task and the hand-over are still
        // expected.
        g.d(7) = 0xFFFFFFFF;  // no free block: not tested
    });
    GameMachine& m = f.m;
    m.write32(flow_handler, FIGHT_START);
    m.write8(fight_time_setting, 0x60);
    m.write16(flow_report, 0xFAEC);
    for (uint32_t b : {0x10567Bu, 0x10567Cu, 0x10002Cu, 0x10002Du, 0x10002Eu}) m.write8(b, 0x5A);
    // The pass must copy this byte to screen_state and raise the request; the mode-11 set-up
    // leaves 0xFF or 0xF9 in it.
    m.write8(byte_108004, 0xF9);
    f.run_pass();
    // The comparison covers order and parents: the presentation has no parent, the sound task
    // belongs to flow_block.
    EXPECT_EQ(created, (std::vector<Created>{{presentation_object, 0x6000, 0}, {fight_start_sound_task, 0x6000, flow_block}}));
    EXPECT_EQ(m.read16(game_mode), 13);
    EXPECT_EQ(m.read16(flow_report), 0);
    for (uint32_t b : {0x10567Bu, 0x10567Cu, 0x10002Cu, 0x10002Du, 0x10002Eu}) EXPECT_EQ(m.read8(b), 0) << b;
    EXPECT_EQ(m.read8(scene_phase), 0x22);
    EXPECT_EQ(m.read8(screen_state), 0xF9);
    EXPECT_EQ(m.read8(screen_state_request), 0xFF);
    EXPECT_EQ(m.read32(flow_handler), FIGHT_COUNTDOWN);
}

}  // namespace
