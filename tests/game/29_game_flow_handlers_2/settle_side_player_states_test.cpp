// settle_side_player_states: the side second in the dispatcher's order is kept when the side byte
// marks it, its player refused outside the coin-operated mode when the player's byte is not
// positive, the states of the players kept set, and the side bytes masked with the first side.
#include <gtest/gtest.h>

#include <cstdint>

#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t SETTLE_SIDE_PLAYER_STATES = 0x00DFD2;
constexpr uint32_t TASK = 0x100000;
constexpr uint32_t side_byte = TASK + 36, ranking_done = TASK + 38, selection = TASK + 40;
constexpr uint32_t kept = TASK + 43, first_side = TASK + 45, second_side = TASK + 46;
constexpr uint32_t arcade_mode = 0x10FD82;
constexpr uint32_t player_1_byte = 0x10E004, player_2_byte = 0x10E005;
constexpr uint32_t player1_state = 0x10FDB6, player2_state = 0x10FDB7;
constexpr uint32_t player_1_aux = 0x108A84, player_2_aux = 0x108A85;

struct Inputs {
    uint8_t second, sides, first, arcade, p1, p2;
};

void prepare(GameMachine& m, const Inputs& in) {
    m.a(4) = TASK;
    m.d(0) = 0x12345678;
    m.d(1) = 0x9ABCDEF0;
    m.write8(second_side, in.second);
    m.write8(side_byte, in.sides);
    m.write8(ranking_done, 0xFF);
    m.write8(first_side, in.first);
    m.write8(arcade_mode, in.arcade);
    m.write8(player_1_byte, in.p1);
    m.write8(player_2_byte, in.p2);
    m.write8(player1_state, 0x55);
    m.write8(player2_state, 0x55);
    m.write8(player_1_aux, 0x77);
    m.write8(player_2_aux, 0x77);
}

TEST(SettleSidePlayerStates, KeepsOrRefusesTheSecondSidesPlayer) {
    const struct {
        const char* what;
        Inputs in;
        uint8_t selection, kept, state_1, state_2, aux_1, aux_2;
    } cases[] = {
        {"side 2, player 2's byte 0: refused", {2, 3, 1, 0, 1, 0}, 2, 0, 0x55, 3, 0x77, 0x77},
        {"player 2's byte $80 is negative: refused", {2, 3, 1, 0, 1, 0x80}, 2, 0, 0x55, 3, 0x77, 0x77},
        {"player 2's byte 1: kept", {2, 3, 1, 0, 0, 1}, 2, 2, 0x55, 2, 0x77, 0},
        {"coin-operated: nobody refused", {2, 3, 1, 1, 0, 0}, 2, 2, 0x55, 2, 0x77, 0},
        {"side 1, player 1's byte 0: refused", {1, 3, 2, 0, 0, 0}, 1, 0, 3, 0x55, 0x77, 0x77},
        {"side 1, player 1's byte $7F: kept", {1, 3, 2, 0, 0x7F, 0}, 1, 1, 2, 0x55, 0, 0x77},
        {"player 1's byte $80 is negative: refused", {1, 3, 2, 0, 0x80, 0}, 1, 0, 3, 0x55, 0x77, 0x77},
        {"side byte without the side: nothing kept", {2, 1, 1, 0, 1, 1}, 0, 0, 0x55, 0x55, 0x77, 0x77},
        {"side byte $FE cut to bits 0-1 with +46 $FF", {0xFF, 0xFE, 3, 0, 1, 1}, 2, 2, 0x55, 2, 0x77, 0},
        {"both sides, player 1 refused, player 2 kept", {3, 3, 3, 0, 0, 5}, 3, 2, 3, 2, 0x77, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        prepare(m, c.in);
        ASSERT_TRUE(m.call(SETTLE_SIDE_PLAYER_STATES));
        EXPECT_EQ(m.read8(selection), c.selection);
        EXPECT_EQ(m.read8(kept), c.kept);
        EXPECT_EQ(m.read8(player1_state), c.state_1);
        EXPECT_EQ(m.read8(player2_state), c.state_2);
        EXPECT_EQ(m.read8(player_1_aux), c.aux_1);
        EXPECT_EQ(m.read8(player_2_aux), c.aux_2);
        // D0: the kept bits, bits 2-15 clear, the upper word unchanged; D1.b: the first side.
        EXPECT_EQ(m.d(0), 0x12340000u | c.kept);
        EXPECT_EQ(m.d(1), 0x9ABCDE00u | c.in.first);
        // Both side bytes masked with the first side; the flags of the last AND.
        EXPECT_EQ(m.read8(side_byte), c.in.sides & c.in.first);
        EXPECT_EQ(m.read8(ranking_done), c.in.first);
        EXPECT_EQ(ccr() & 0x0F, c.in.first & 0x80 ? 0x08 : c.in.first == 0 ? 0x04 : 0x00);
    }
}

// One block from the entry to the RTS, for the paths the code's cost is stated for.
TEST(SettleSidePlayerStates, RunsToItsReturnInOneBlock) {
    const struct {
        const char* what;
        Inputs in;
        int64_t cycles;
        uint64_t instructions;
    } cases[] = {
        {"coin-operated, nothing selected", {0, 0, 1, 1, 0, 0}, 178, 15},
        {"player 2 refused", {2, 3, 1, 0, 1, 0}, 276, 23},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        prepare(m, c.in);
        m.a(7) -= 4;
        m.write32(m.a(7), 0x00CFF8);  // as called from result_clear_wait
        const Counters start = counters();
        m.run_block(SETTLE_SIDE_PLAYER_STATES);
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), 0x00CFF8u);
    }
}

// The two entries inside the frame strings before the routine run the ROM's bytes as code, 12 and
// 7 instructions without branches, then the routine. The test image gets stand-in words of that
// shape: the first 12 one-word instructions cost 140 cycles, the last 7 cost 92.
void patch_frame_string_words(GameMachine& m) {
    m.patch_rom(0x00DFA6, {0xE182, 0xE183, 0xE184, 0xE185,   // ASL.L #8,D2-D5       4 x 24
                           0xC544, 0xC745, 0xC544, 0xC745,   // EXG D2,D4 / D3,D5    4 x 6
                           0xC544, 0xC745,                   //                      2 x 6
                           0x7C05, 0x7E07,                   // MOVEQ #5,D6 / #7,D7  2 x 4
                           0x0682, 0x0102, 0x0304,           // ADDI.L #$01020304,D2 16
                           0x0643, 0x0101,                   // ADDI.W #$0101,D3     8
                           0xE184, 0xE18D,                   // ASL.L / LSL.L #8     2 x 24
                           0xC546, 0xC747,                   // EXG D2,D6 / D3,D7    2 x 6
                           0xE343});                         // ASL.W #1,D3          8
}

TEST(SettleSidePlayerStates, FrameStringEntriesRunTheirBytesIntoTheRoutine) {
    const Inputs in{0, 0, 1, 1, 0, 0};  // the 178-cycle path of 15 instructions
    const struct {
        uint32_t entry;
        int64_t cycles;
        uint64_t instructions;
    } cases[] = {
        {0x00DFA6, 232 + 178, 19 + 15},
        {0x00DFBE, 92 + 178, 7 + 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        patch_frame_string_words(m);
        prepare(m, in);
        m.a(7) -= 4;
        m.write32(m.a(7), 0x00D66E);  // as called from the later game-flow routine
        const Counters start = counters();
        m.run_block(c.entry);
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), 0x00D66Eu);
        EXPECT_EQ(m.read8(ranking_done), 1);  // the routine's last AND was reached

        GameMachine v;
        patch_frame_string_words(v);
        prepare(v, in);
        v.a(7) -= 4;
        v.write32(v.a(7), 0x00D66E);
        expect_verified_block(v, c.entry);
    }
}

}  // namespace
