// The mode-11 set-up: mode, selector, clears, the sound commands, and with bit 1 of game_flags_2
// the leave to the game flow's end with the fighter types set from the sides in play.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "28_game_flow_handlers_1/attract_flow_machine.h"

namespace {

using namespace attract_flow;

// Runs the two variants of the mode-11 set-up in one pass each and checks both ways out. With bit
// 1 of game_flags_2 clear, the variant sets mode and selector, clears the match variables, queues
// its sound commands and installs its own mode-12 screen handler. With the bit set, both variants
// assign the fighter types from the sides in play and leave the sequence, to a target chosen by
// the progress.
constexpr uint32_t MODE_11_SETUP = 0x00C6FA, MODE_11_SETUP_C = 0x00C750;
constexpr uint32_t ENTER_MODE_12_SCREEN = 0x00C81C, ENTER_MODE_12_SCREEN_C = 0x00C866;
constexpr uint32_t leave_to_game_flow_end = 0x00D1F2, clear_score_timer_step = 0x00D156;

constexpr uint32_t flow_selector = 0x10562C, flow_progress = 0x10562A;
constexpr uint32_t game_flags_2 = 0x10E001, match_player_sides = 0x1041D6;
constexpr uint32_t side_1_type = 0x10561C, side_2_type = 0x10561E;
constexpr uint32_t opponent_type = 0x105662, player_type = 0x105664;
constexpr uint32_t word_105666 = 0x105666, byte_108004 = 0x108004;


TEST(Mode11Setup, SetsUpAndQueuesTheSoundCommands) {
    // Only the second variant looks at the progress for its sounds: at 13 it queues 4, 6 and 7, at
    // 14 it leaves out 4. The first variant queues 4 even at 14. The mark is fixed by the variant,
    // and the fight start later copies that byte to screen_state.
    const struct { uint32_t step; uint16_t progress; std::vector<uint32_t> sounds; uint8_t mark; uint32_t next; } cases[] = {
        {MODE_11_SETUP, 14, {4, 6, 7}, 0xFF, ENTER_MODE_12_SCREEN},
        {MODE_11_SETUP_C, 13, {4, 6, 7}, 0xF9, ENTER_MODE_12_SCREEN_C},
        {MODE_11_SETUP_C, 14, {6, 7}, 0xF9, ENTER_MODE_12_SCREEN_C},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step + c.progress);
        FlowMachine f({queue_sound_command});
        GameMachine& m = f.m;
        m.write32(flow_handler, c.step);
        m.write16(flow_progress, c.progress);
        for (uint32_t a : {0x105666u, 0x105668u, 0x10567Eu, 0x105674u}) m.write16(a, 0x1111);
        m.write8(0x10566A, 0x22);
        // Every bit except bit 1 is set, so the normal way out must depend on that bit alone; the
        // other test sets only bit 1.
        m.write8(game_flags_2, 0xFD);
        f.run_pass();
        std::vector<uint32_t> sounds;
        for (const ServiceCall& s : f.calls) sounds.push_back(s.d0 & 0xFFFF);
        EXPECT_EQ(sounds, c.sounds);
        EXPECT_EQ(m.read16(game_mode), 11);
        EXPECT_EQ(m.read16(flow_selector), 1);
        for (uint32_t a : {0x105666u, 0x105668u, 0x10567Eu, 0x105674u}) EXPECT_EQ(m.read16(a), 0) << a;
        EXPECT_EQ(m.read8(0x10566A), 0);
        EXPECT_EQ(m.read8(byte_108004), c.mark);
        EXPECT_EQ(m.read32(flow_handler), c.next);
    }
}

TEST(Mode11Setup, OptionBitLeavesWithTheFighterTypesOfTheSides) {
    // With sides equal to 1 the opponent gets side 1's type 0x0A, the player gets 0x0B, the three
    // bytes become 1 and the word holds 2 in its high byte. For 2 and also for 3 the types swap,
    // the bytes become 2 and the 2 moves to the low byte. Progress 5 goes to
    // clear_score_timer_step, while 6 and 7 go to leave_to_game_flow_end.
    const struct { uint16_t sides, progress; uint32_t next; uint16_t opponent, player; uint8_t side_byte; uint16_t word; } cases[] = {
        {1, 5, clear_score_timer_step, 0x0A, 0x0B, 1, 0x0200},
        {1, 6, leave_to_game_flow_end, 0x0A, 0x0B, 1, 0x0200},
        {3, 5, clear_score_timer_step, 0x0B, 0x0A, 2, 0x0002},
        {2, 7, leave_to_game_flow_end, 0x0B, 0x0A, 2, 0x0002},
    };
    for (uint32_t step : {MODE_11_SETUP, MODE_11_SETUP_C}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(step + c.sides * 16 + c.progress);
            FlowMachine f({queue_sound_command});
            GameMachine& m = f.m;
            m.write32(flow_handler, step);
            m.write16(flow_progress, c.progress);
            m.write8(game_flags_2, 0x02);
            m.write16(match_player_sides, c.sides);
            m.write16(side_1_type, 0x0A);
            m.write16(side_2_type, 0x0B);
            f.run_pass();
            EXPECT_EQ(m.read32(flow_handler), c.next);
            EXPECT_EQ(m.read16(opponent_type), c.opponent);
            EXPECT_EQ(m.read16(player_type), c.player);
            for (uint32_t b : {0x10002Cu, 0x10002Du, 0x10002Eu}) EXPECT_EQ(m.read8(b), c.side_byte);
            EXPECT_EQ(m.read16(word_105666), c.word);
        }
    }
}

}  // namespace
