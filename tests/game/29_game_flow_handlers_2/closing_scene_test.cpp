// The closing scene's wait and the way out: card screens, or with the records skipped the
// settings adjustment and the return to the system ROM.
#include <gtest/gtest.h>

#include <cstdint>

#include "28_game_flow_handlers_1/attract_flow_machine.h"

namespace {

using namespace attract_flow;

// Runs the closing scene's start and its exit step separately, with the deciding words preset in
// memory. The first test shows that the start falls into its wait within one pass and that the
// signal only selects the next handler. The second enters that next step and checks where it stops
// and which settings it has changed by then.
constexpr uint32_t START_CLOSING_SCENE = 0x00DABC, WAIT_CLOSING_SCENE = 0x00DAD4;
constexpr uint32_t LEAVE_TO_CARD_OR_SYSTEM = 0x00DAEA;
constexpr uint32_t start_scene_set_12 = 0x01B932, read_card_detect_bits = 0x00E41E;
constexpr uint32_t flow_signal_word = 0x100022, flow_sides = 0x100024;
constexpr uint32_t skip_records_flag = 0x10E052, arcade_mode = 0x10FD82;
constexpr uint32_t setting_word = 0x10E04C, setting_byte = 0x10E057;

TEST(ClosingScene, WaitsForTheSignalThenLeavesNextPass) {
    const struct { uint16_t signal; uint32_t next; } cases[] = {
        {0xF7CC, WAIT_CLOSING_SCENE},
        {0xFFE9, LEAVE_TO_CARD_OR_SYSTEM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.signal);
        FlowMachine f({start_scene_set_12});
        f.m.write32(flow_handler, START_CLOSING_SCENE);
        f.m.write16(flow_signal_word, c.signal);
        f.run_pass();
        EXPECT_EQ(f.targets(), std::vector<uint32_t>{start_scene_set_12});
        // The exit step sets screen_state to 7, so 0xFB here proves that it has not run yet, even
        // when the signal has already chosen it.
        EXPECT_EQ(f.m.read8(screen_state), 0xFB);
        EXPECT_EQ(f.m.read8(screen_state_request), 0xFF);
        EXPECT_EQ(f.m.read32(flow_handler), c.next);
    }
}

TEST(ClosingScene, CardDetectOrReturnToTheSystem) {
    const struct { uint16_t skip; uint8_t arcade; uint16_t setting; uint32_t stop; uint16_t word; uint8_t byte; } cases[] = {
        {0, 0, 8, read_card_detect_bits, 8, 0x11},
        {1, 0, 8, sys_return_to_system, 2, 2},
        {1, 0, 5, sys_return_to_system, 5, 0x11},
        {1, 1, 8, sys_return_to_system, 8, 0x11},
    };
    for (const auto& c : cases) {
        // Packs the inputs into one number for failure messages: skip 1, arcade 1, setting 8 reads
        // as 118.
        SCOPED_TRACE(c.skip * 100 + c.arcade * 10 + c.setting);
        FlowMachine f({read_card_detect_bits});
        GameMachine& m = f.m;
        m.write16(skip_records_flag, c.skip);
        m.write8(arcade_mode, c.arcade);
        m.write16(setting_word, c.setting);
        m.write8(setting_byte, 0x11);
        m.write8(flow_sides, 3);
        f.run_one_block(LEAVE_TO_CARD_OR_SYSTEM);
        EXPECT_EQ(m.pc(), c.stop);
        EXPECT_EQ(m.read8(screen_state), 7);
        // With the records skipped and arcade_mode 0, setting 8 becomes 2 in both the word and the
        // byte. Setting 5, or a nonzero arcade_mode, leaves both alone, the byte keeping its 0x11.
        EXPECT_EQ(m.read16(setting_word), c.word);
        EXPECT_EQ(m.read8(setting_byte), c.byte);
        // The sides are cleared only on the way to the system; at the card detect call they still
        // hold 3.
        EXPECT_EQ(m.read8(flow_sides), c.skip ? 0 : 3);
    }
}

}  // namespace
