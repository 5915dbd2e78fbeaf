// The steps into game mode 12: the screen state by the sides and the progress byte, the
// services called, the clears and the next handler.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "28_game_flow_handlers_1/attract_flow_machine.h"

namespace {

using namespace attract_flow;

// These are addresses of flow steps: a test stores one in flow_handler, runs one pass, then reads
// back the address the step left there for the following pass.
constexpr uint32_t ENTER_MODE_12 = 0x00C81C, ENTER_MODE_12_C = 0x00C866, ENTER_MODE_12_B = 0x00C8FE;
constexpr uint32_t MATCH_PREPARATION = 0x00C896, PREPARED_MATCH = 0x00C92A;
constexpr uint32_t fill_sprite_control_8001 = 0x00E9BA, clear_palette_slots = 0x072F84;
constexpr uint32_t match_player_sides = 0x1041D6, flow_progress = 0x10562A;
constexpr uint32_t opponent_type = 0x105662, player_type = 0x105664;

TEST(Mode12ScreenEntry, ScreenStateBySidesAndProgressByte) {
    // The byte at flow_progress's own address (its high byte) is compared signed with 13.
    const struct { uint16_t sides; uint8_t progress_high; uint8_t state; } cases[] = {
        {3, 13, 0xFB}, {1, 12, 0xFB}, {1, 13, 0xFA}, {1, 127, 0xFA}, {1, 0x80, 0xFB}, {0, 0xFF, 0xFB}, {2, 20, 0xFA}};
    // In these cases state $FA needs a single side, 1 or 2, and a signed progress byte of at least
    // 13. Side 1 with 127 gives $FA, while $80 reads as -128 and gives $FB; sides 3 gives $FB even
    // at 13.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sides * 1000 + c.progress_high);
        FlowMachine f({fill_sprite_control_8001, clear_palette_slots});
        GameMachine& m = f.m;
        m.write32(flow_handler, ENTER_MODE_12);
        m.write16(match_player_sides, c.sides);
        m.write8(flow_progress, c.progress_high);
        // The phase and both types start non-zero, so the zeros read back after the pass can only
        // come from the step's own clears.
        m.write8(scene_phase, 0x44);
        m.write16(opponent_type, 3);
        m.write16(player_type, 4);
        f.run_pass();
        // The whole list is compared, so a missing, extra or reordered call fails.
        EXPECT_EQ(f.targets(), (std::vector<uint32_t>{fill_sprite_control_8001, clear_palette_slots}));
        EXPECT_EQ(m.read16(game_mode), 12);
        EXPECT_EQ(m.read8(screen_state), c.state);
        EXPECT_EQ(m.read8(screen_state_request), 0xFF);
        EXPECT_EQ(m.read8(scene_phase), 0);
        EXPECT_EQ(m.read16(opponent_type), 0);
        EXPECT_EQ(m.read16(player_type), 0);
        EXPECT_EQ(m.read32(flow_handler), MATCH_PREPARATION);
    }
}

TEST(Mode12ScreenEntry, OtherEntrySteps) {
    const struct { uint32_t step; uint8_t state; std::vector<uint32_t> calls; uint32_t next; } cases[] = {
        {ENTER_MODE_12_C, 0xFA, {fill_sprite_control_8001, clear_palette_slots}, MATCH_PREPARATION},
        {ENTER_MODE_12_B, 0xFB, {clear_palette_slots}, PREPARED_MATCH},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // Both services are registered for either step, so a sprite control call made by
        // ENTER_MODE_12_B would be recorded and would break its one-entry list.
        FlowMachine f({fill_sprite_control_8001, clear_palette_slots});
        f.m.write32(flow_handler, c.step);
        f.m.write16(opponent_type, 3);
        f.run_pass();
        EXPECT_EQ(f.targets(), c.calls);
        EXPECT_EQ(f.m.read16(game_mode), 12);
        EXPECT_EQ(f.m.read8(screen_state), c.state);
        EXPECT_EQ(f.m.read8(screen_state_request), 0xFF);
        EXPECT_EQ(f.m.read16(opponent_type), 0);
        EXPECT_EQ(f.m.read32(flow_handler), c.next);
    }
}

// Entered inside the screen_state store: MULS.W (A1)+,D0, and neither the mode nor the state
// is written.
TEST(Mode12ScreenEntry, InsideTheStateStoreMultipliesAndSkipsTheStores) {
    FlowMachine f({});
    f.m.a(1) = 0x102000;
    f.m.write16(0x102000, 7);
    // MULS.W uses only the low word of D0 and leaves a 32-bit product: 6 x 7 = 42. The
    // post-increment moves A1 on by one word, from $102000 to $102002.
    f.m.d(0) = 0x00000006;
    f.m.write16(match_player_sides, 3);
    f.run_one_block(0x00C826);
    EXPECT_EQ(f.m.d(0), 42u);
    EXPECT_EQ(f.m.a(1), 0x102002u);
    EXPECT_EQ(f.m.read16(game_mode), 0);
    EXPECT_EQ(f.m.read8(screen_state), 0);
    EXPECT_EQ(f.m.read8(screen_state_request), 0xFF);
    // The block stops at the jump to the first service, so nothing of that routine has run when
    // the registers are checked.
    EXPECT_EQ(f.m.pc(), fill_sprite_control_8001);
}

}  // namespace
