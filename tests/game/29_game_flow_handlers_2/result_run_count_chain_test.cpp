// The result run-count exit chain: the caption signal wait, the 30-pass countdown, the text-layer
// handshake and the packed-BCD run count with its hundreds byte.
#include <gtest/gtest.h>

#include <cstdint>

#include "game_machine.h"
#include "29_game_flow_handlers_2/game_mode_dispatch_machine.h"

using namespace game_mode_dispatch;

namespace {
// Checks the result exit chain handler by handler, entering each at its address with the memory it
// needs already set. The signal wait leads to a sound, a 30-pass countdown and a screen request
// that must be answered before the run count is updated. The count goes up when the result code
// equals the last one stored and restarts at 1 when it differs.
constexpr uint32_t screen_state = 0x1041D9;
constexpr uint32_t result_code_byte = 0x10002C;
constexpr uint32_t skip_records_flag = 0x10E052;
constexpr uint32_t result_run_count = 0x105676;
constexpr uint32_t result_run_value = 0x105678;
constexpr uint32_t active_player_bits = 0x100027;
constexpr uint32_t settle_side_player_states = 0x00DFD2;
constexpr uint32_t end_game_flow_screen = 0x00D38A;
}  // namespace

TEST(ResultRunCountChain, CountsRunsInPackedBcd) {
    struct Case { uint8_t code, last; uint16_t count_before, count_after; };
    // The low byte carries in decimal, so 0x0009 becomes 0x0010, and 0x0099 carries into the high
    // byte as 0x0100. A new code, 6 after 5, drops 0x0742 to 0x0001. At 0xFF99 the high byte
    // wraps, leaving 0x0000.
    const Case cases[] = {
        {5, 5, 0x0009, 0x0010}, {5, 5, 0x0099, 0x0100}, {5, 5, 0x0299, 0x0300},
        {6, 5, 0x0742, 0x0001}, {5, 5, 0xFF99, 0x0000},
    };
    for (const Case& c : cases) {
        DispatchMachine f;
        f.m.stand_in(settle_side_player_states);
        f.m.stand_in(end_game_flow_screen);
        f.m.write8(result_code_byte, c.code);
        f.m.write8(result_run_value, c.last);
        f.m.write16(result_run_count, c.count_before);
        f.m.write8(active_player_bits, 0x03);
        ASSERT_TRUE(f.m.call(0x00CFC2));
        EXPECT_EQ(f.m.read16(result_run_count), c.count_after) << std::hex << c.count_before;
        EXPECT_EQ(f.m.read8(result_run_value), c.code);
        EXPECT_EQ(f.m.read8(active_player_bits), 0x01u);  // ANDed with D1 = 1
        EXPECT_EQ(f.m.read32(flow_handler), 0x00D598u);
    }
    // With the skip flag set, the count must stay as it was and the flow takes another handler,
    // 0x00D014.
    DispatchMachine f;
    f.m.stand_in(end_game_flow_screen);
    f.m.write16(skip_records_flag, 1);
    f.m.write16(result_run_count, 0x0042);
    ASSERT_TRUE(f.m.call(0x00CFC2));
    EXPECT_EQ(f.m.read16(result_run_count), 0x0042u);
    EXPECT_EQ(f.m.read32(flow_handler), 0x00D014u);
}

TEST(ResultRunCountChain, WaitsForSignalCountdownAndTextLayer) {
    {
        DispatchMachine f;
        // One below the awaited signal: 0xFFF0 is -16 and returns to the caller, while 0xFFF1 is
        // -15 and goes on to the sound.
        f.m.write16(flow_signal, 0xFFF0);
        f.run_one_block(0x00CF7A);
        EXPECT_EQ(f.m.pc(), CALLER);
        f.m.write16(flow_signal, 0xFFF1);
        f.run_one_block(0x00CF7A);
        EXPECT_EQ(f.m.pc(), queue_sound_command);
        EXPECT_EQ(f.m.d(0) & 0xFFFF, 0x0A60u);
    }
    {
        DispatchMachine f;
        f.run_one_block(0x00CF90);
        // The block sets 30 and counts once before returning, so 29 is left.
        EXPECT_EQ(f.m.read16(flow_countdown), 29u);
        EXPECT_EQ(f.m.read32(flow_handler), 0x00CF9Cu);
        f.m.write16(flow_countdown, 0);
        // Starting from 0 shows that the request is written before the next wait looks, so an old
        // 0 cannot pass as the answer.
        f.m.write8(screen_state, 0);
        f.run_one_block(0x00CF9C);
        EXPECT_EQ(f.m.read8(screen_state), 0xFEu);
        EXPECT_EQ(f.m.pc(), CALLER);  // screen_state is not 0 yet
        EXPECT_EQ(f.m.read32(flow_handler), 0x00CFB2u);
    }
}
