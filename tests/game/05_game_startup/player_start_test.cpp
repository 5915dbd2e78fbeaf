// The game's answer to a player start: the pause and game-mode checks with the dispatch through
// player_start_table, the refusal, the acceptance with its home-credit and arcade branches, and
// the entries that start inside that code or in the table.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "04_system_boot/system_work_area.h"
#include "05_game_startup/game_globals.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

using namespace game_globals;
using Sys = SystemWorkArea;

constexpr uint32_t ENTER_PLAYER_START = 0x009B3E;
constexpr uint32_t HANDLE_PLAYER_START = 0x00A6E6;
constexpr uint32_t HANDLER_RETURN = 0x00A6FC;
// A table of longs, one handler address per game mode from 0 to 24. It ends at $00A6FE + 4 * 25 =
// $00A762, which is REFUSE_PLAYER_START, so a processor that runs through the table as code falls
// straight into the refusal.
constexpr uint32_t PLAYER_START_TABLE = 0x00A6FE;
// The table's third long, $00A6FE + 4 * 2, so a run from here leaves the entries of modes 0 and 1
// out.
constexpr uint32_t TABLE_DECODE = 0x00A706;
constexpr uint32_t REFUSE_PLAYER_START = 0x00A762;
constexpr uint32_t ACCEPT_PLAYER_START = 0x00A768;

constexpr uint32_t RETURN_ADDRESS = 0x0F8000;  // a caller's return address that no code uses
constexpr uint32_t STACK = 0x10F000;           // A7 as GameMachine leaves it
// Where the illegal-instruction vector is made to point. The test looks at PC after the exception
// and runs nothing here, so no code has to be placed at this address.
constexpr uint32_t ILLEGAL_HANDLER = 0x0F0000;

// The handler of one game mode, as a test-only table entry.
void set_mode_handler(GameMachine& m, int mode, uint32_t handler) {
    // The 68000 stores a long with its high word first, so the address goes in as two words in
    // that order. Mode 7, for example, patches the four bytes from $00A6FE + 28 = $00A71A.
    m.patch_rom(PLAYER_START_TABLE + 4 * static_cast<uint32_t>(mode),
                {static_cast<uint16_t>(handler >> 16), static_cast<uint16_t>(handler & 0xFFFF)});
}

// Pushes RETURN_ADDRESS as a caller's JSR would.
void push_return(GameMachine& m) {
    // A7 is set outright and not lowered from its present value, so a push always leaves one
    // return address at STACK - 4. A routine that balances its stack therefore ends with A7 equal
    // to STACK, which the tests check.
    m.a(7) = STACK - 4;
    m.write32(STACK - 4, RETURN_ADDRESS);
}

TEST(PlayerStart, DispatchesThroughTheTableByGameMode) {
    // The table's first entry, one in the middle and its last, so a wrong scale or a wrong table
    // base shows up.
    for (int mode : {0, 7, 24}) {
        SCOPED_TRACE(mode);
        GameMachine m;
        // A different address for each mode: mode 7 gives $0F1070 and mode 24 gives $0F1180. The
        // block ends at the jump, so these addresses need no code behind them.
        const uint32_t handler = 0x0F1000 + 0x10 * static_cast<uint32_t>(mode);
        set_mode_handler(m, mode, handler);
        m.write16(game_mode, static_cast<uint16_t>(mode));
        // The low half is junk that the mode must replace, and the high half shows that D0 is
        // written as a word. Mode 7 leaves $ABCD001C, the table offset 4 * 7 under the old high
        // half.
        m.d(0) = 0xABCD7777;
        push_return(m);
        const Counters before = counters();
        m.run_block(HANDLE_PLAYER_START);
        EXPECT_EQ(m.pc(), handler);
        EXPECT_EQ(m.a(0), handler);
        EXPECT_EQ(m.d(0), 0xABCD0000u | (4u * static_cast<uint32_t>(mode)));
        // Two longs are on the stack now: the caller's address, and on top of it the handler's own
        // return address $00A6FC. A handler's RTS thus comes back into the dispatcher, not to the
        // caller.
        EXPECT_EQ(m.a(7), STACK - 8);
        EXPECT_EQ(m.read32(STACK - 8), HANDLER_RETURN);
        expect_added(before, 78, 7);

        // The handler's RTS has taken $00A6FC; the RTS there returns to the caller.
        m.a(7) = STACK - 4;
        m.run_block(HANDLER_RETURN);
        EXPECT_EQ(m.pc(), RETURN_ADDRESS);
        EXPECT_EQ(m.a(7), STACK);
    }
}

TEST(PlayerStart, PausedGameRefusesWithoutLookingAtTheMode) {
    // Two values with different bits set, since a pause flag that is not zero has to refuse
    // whatever its exact value is.
    for (uint8_t pause : {0x01, 0xFF}) {
        SCOPED_TRACE(static_cast<int>(pause));
        GameMachine m;
        m.write8(pause_flag, pause);
        m.write8(Sys::players_starting, 0x03);
        m.write16(game_mode, 5);
        // A dispatch would put the table offset in D0 and the handler's address in A0. Both
        // registers coming back unchanged is the proof that the mode was never looked up.
        m.d(0) = 0x11112222;
        m.a(0) = 0x00123456;
        push_return(m);
        const Counters before = counters();
        m.run_block(HANDLE_PLAYER_START);
        EXPECT_EQ(m.read8(Sys::players_starting), 0x00);
        EXPECT_EQ(m.pc(), RETURN_ADDRESS);
        EXPECT_EQ(m.a(7), STACK);
        EXPECT_EQ(m.d(0), 0x11112222u);
        EXPECT_EQ(m.a(0), 0x00123456u);
        // Four instructions against the seven of a dispatch, with the caller's return included, so
        // the refusal is done inside the same block.
        expect_added(before, 54, 4);
    }
}

TEST(PlayerStart, RefuseClearsTheStartingPlayers) {
    GameMachine m;
    m.write8(Sys::players_starting, 0x03);
    m.write8(Sys::player1_state, 0x00);
    // The refusal must leave the phase at 1. It drops the request and changes nothing about the
    // state of the game.
    m.write8(Sys::game_phase, 0x01);
    push_return(m);
    const Counters before = counters();
    m.run_block(REFUSE_PLAYER_START);
    EXPECT_EQ(m.read8(Sys::players_starting), 0x00);
    EXPECT_EQ(m.read8(Sys::game_phase), 0x01);
    EXPECT_EQ(m.pc(), RETURN_ADDRESS);
    // Two instructions, a CLR.B and an RTS at 16 cycles each. The table test below adds the same
    // two to its own sum.
    expect_added(before, 32, 2);
}

// The system's player-start entry, with the system's A5 in place, through the table to either
// handler and back to the system's caller.
TEST(PlayerStart, SystemEntryReachesTheModesHandler) {
    struct Case {
        const char* what;
        uint32_t handler;
        uint8_t starting_after, p1_state_after, phase_after;
    };
    const Case cases[] = {
        {"a mode that accepts", ACCEPT_PLAYER_START, 0x01, 0x01, 0x02},
        {"a mode that refuses", REFUSE_PLAYER_START, 0x00, 0x00, 0x01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        // Mode 13 gets its handler from the case, so the test does not depend on what the table
        // holds for that mode.
        set_mode_handler(m, 13, c.handler);
        m.write16(game_mode, 13);
        // In arcade mode an accepted player stays set in players_starting, so acceptance leaves
        // $01 there and refusal $00. In home mode both would leave 0 and this byte could not tell
        // them apart.
        m.write8(Sys::arcade_mode, 0x01);
        m.write8(Sys::players_starting, 0x01);
        m.write8(Sys::game_phase, 0x01);
        m.a(5) = Sys::sys_a5_base;
        // A fatal check inside the loop: if the call does not come back, the whole test ends and
        // the remaining case is not run.
        ASSERT_TRUE(m.call(ENTER_PLAYER_START, 10'000));
        EXPECT_EQ(m.a(5), base);
        EXPECT_EQ(m.a(7), STACK);
        EXPECT_EQ(m.read8(Sys::players_starting), c.starting_after);
        EXPECT_EQ(m.read8(Sys::player1_state), c.p1_state_after);
        EXPECT_EQ(m.read8(Sys::game_phase), c.phase_after);
    }
}

// accept_player_start from its first instruction. Every case starts from game_phase 1, bit 6 in
// mode_frame_hook_enable, bit 7 in players_in_game_bits, no last player, D0 = $12345678 and
// D7 = $DEADBEEF, so that what the routine leaves alone shows.
struct AcceptCase {
    const char* what;
    // starting holds the players asking to start, bit 0 for player 1 and bit 1 for player 2. Bit 3
    // of flags narrows the request to player 2: $03 with flags $08 becomes 2, and $01 becomes 0,
    // which returns early.
    uint8_t arcade, starting, flags;
    // Tested as a whole word, so $0001 and $0100 both switch the rule on. It acts when both
    // players ask at once and then leaves player 2 alone in the request.
    uint16_t double_rule;
    // blocked uses the same two player bits as starting. State 1 is already playing and 3 is out
    // of play, and both refuse. State 2 starts free in home mode unless the marker is set, while
    // state 0 pays a credit.
    uint8_t blocked, p1_state, p2_state, marker, credits1, credits2;
    // Expected:
    uint8_t starting_after, p1_after, p2_after, phase_after, hook_after, in_game_after, last_after,
        credits1_after, credits2_after;
    // D0 ends as the request and D7 as the players really taken. D0 keeps its high half except
    // under the double-start rule, which loads the full register with 2. D7 is rewritten in full
    // unless the request is empty from the outset.
    uint32_t d0_after, d7_after;
    int64_t cycles;  // 0: not checked
    // Compared together with cycles, so it is ignored too in the rows where cycles is 0.
    uint64_t instructions;
};

// To trace "home: player 2 free, player 1 paid": the request is 3 and nobody is blocked, so D7
// becomes 3. Player 1 in state 0 costs a credit, 4 to 3, and player 2 in state 2 with no marker
// keeps 4. Both states become 1, the hook byte goes from $40 to $43, the in-game byte from $80 to
// $83, and the last player is 2 because player 2 is handled second. Home mode also clears the
// request.
const AcceptCase ACCEPT_CASES[] = {
    // what                                            arc  start flags rule    blk p1 p2 mark  cr1 cr2
    {"arcade: player 1", 1, 0x01, 0x00, 0x0000, 0, 0, 0, 0x00, 4, 4,
     0x01, 1, 0, 2, 0x41, 0x81, 1, 4, 4, 0x12340001, 0x00000001, 420, 34},
    {"arcade: player 1 out of play (3) is refused and written back as 0", 1, 0x01, 0x00, 0x0000, 0, 3, 0, 0x00, 4, 4,
     0x00, 3, 0, 1, 0x40, 0x80, 0, 4, 4, 0x12340001, 0x00000000, 0, 0},
    {"arcade: player 1 already playing, player 2 taken", 1, 0x03, 0x00, 0x0000, 0, 1, 0, 0x00, 4, 4,
     0x02, 1, 1, 2, 0x42, 0x82, 2, 4, 4, 0x12340003, 0x00000002, 0, 0},
    {"arcade: player 2 already playing, player 1 taken", 1, 0x03, 0x00, 0x0000, 0, 0, 1, 0x00, 4, 4,
     0x01, 1, 1, 2, 0x41, 0x81, 1, 4, 4, 0x12340003, 0x00000001, 0, 0},
    {"arcade: both taken, player 2 last", 1, 0x03, 0x00, 0x0000, 0, 0, 2, 0x00, 4, 4,
     0x03, 1, 1, 2, 0x43, 0x83, 2, 4, 4, 0x12340003, 0x00000003, 0, 0},
    {"both at once under the double-start rule: player 2 only", 1, 0x03, 0x00, 0x0001, 0, 0, 0, 0x00, 4, 4,
     0x02, 0, 1, 2, 0x42, 0x82, 2, 4, 4, 0x00000002, 0x00000002, 0, 0},
    {"double-start rule with player 2 blocked: nobody", 1, 0x03, 0x00, 0x0100, 2, 0, 0, 0x00, 4, 4,
     0x00, 0, 0, 1, 0x40, 0x80, 0, 4, 4, 0x00000002, 0x00000000, 0, 0},
    {"player 1 blocked", 1, 0x01, 0x00, 0x0000, 1, 0, 0, 0x00, 4, 4,
     0x00, 0, 0, 1, 0x40, 0x80, 0, 4, 4, 0x12340001, 0x00000000, 0, 0},
    {"only player 2 counts, player 1 pressed: back at once", 1, 0x01, 0x08, 0x0000, 0, 0, 0, 0x00, 4, 4,
     0x00, 0, 0, 1, 0x40, 0x80, 0, 4, 4, 0x12340000, 0xDEADBEEF, 100, 8},
    {"only player 2 counts, both pressed", 1, 0x03, 0x08, 0x0000, 0, 0, 0, 0x00, 4, 4,
     0x02, 0, 1, 2, 0x42, 0x82, 2, 4, 4, 0x12340002, 0x00000002, 0, 0},
    {"bits above player 2 are ignored", 1, 0xFD, 0x00, 0x0000, 0, 0, 0, 0x00, 4, 4,
     0x01, 1, 0, 2, 0x41, 0x81, 1, 4, 4, 0x12340001, 0x00000001, 0, 0},
    {"home: player 1 on a credit", 0, 0x01, 0x00, 0x0000, 0, 0, 0, 0x00, 4, 4,
     0x00, 1, 0, 2, 0x41, 0x81, 1, 3, 4, 0x12340001, 0x00000001, 482, 38},
    {"home: free start in state 2", 0, 0x01, 0x00, 0x0000, 0, 2, 0, 0x00, 4, 4,
     0x00, 1, 0, 2, 0x41, 0x81, 1, 4, 4, 0x12340001, 0x00000001, 0, 0},
    {"home: state 2 with the cost marker still pays", 0, 0x01, 0x00, 0x0000, 0, 2, 0, 0xFF, 4, 4,
     0x00, 1, 0, 2, 0x41, 0x81, 1, 3, 4, 0x12340001, 0x00000001, 0, 0},
    {"home: a credit of 0 wraps to 255", 0, 0x01, 0x00, 0x0000, 0, 0, 0, 0x00, 0, 4,
     0x00, 1, 0, 2, 0x41, 0x81, 1, 255, 4, 0x12340001, 0x00000001, 0, 0},
    {"home: both on credits, player 2 last", 0, 0x03, 0x00, 0x0000, 0, 0, 0, 0x00, 1, 1,
     0x00, 1, 1, 2, 0x43, 0x83, 2, 0, 0, 0x12340003, 0x00000003, 0, 0},
    {"home: player 2 free, player 1 paid", 0, 0x03, 0x00, 0x0000, 0, 0, 2, 0x00, 4, 4,
     0x00, 1, 1, 2, 0x43, 0x83, 2, 3, 4, 0x12340003, 0x00000003, 0, 0},
    {"home: player 2 alone, state 2 with the cost marker still pays and sets the phase", 0, 0x02, 0x00, 0x0000, 0, 0, 2, 0xFF, 4, 4,
     0x00, 0, 1, 2, 0x42, 0x82, 2, 4, 3, 0x12340002, 0x00000002, 0, 0},
    {"home: player 2 out of play", 0, 0x02, 0x00, 0x0000, 0, 0, 3, 0x00, 4, 4,
     0x00, 0, 3, 1, 0x40, 0x80, 0, 4, 4, 0x12340002, 0x00000000, 0, 0},
};

TEST(PlayerStart, AcceptTakesTheAllowedPlayers) {
    for (const AcceptCase& c : ACCEPT_CASES) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.write8(Sys::arcade_mode, c.arcade);
        m.write8(Sys::players_starting, c.starting);
        m.write8(game_flags, c.flags);
        m.write16(double_start_rule, c.double_rule);
        m.write8(start_blocked_bits, c.blocked);
        m.write8(Sys::player1_state, c.p1_state);
        m.write8(Sys::player2_state, c.p2_state);
        m.write8(start_cost_marker, c.marker);
        m.write8(home_credits_p1, c.credits1);
        m.write8(home_credits_p2, c.credits2);
        m.write8(Sys::game_phase, 1);
        // This bit and the $80 in the next byte lie outside the two player bits. They survive
        // because the players are ORed in: $40 with player 1 becomes $41. A plain store would lose
        // them.
        m.write8(mode_frame_hook_enable, 0x40);
        m.write8(players_in_game_bits, 0x80);
        m.d(0) = 0x12345678;
        m.d(7) = 0xDEADBEEF;
        push_return(m);
        const Counters before = counters();
        // The routine makes no calls, so one block covers it from the first instruction to its
        // RTS, on whichever path the case takes.
        m.run_block(ACCEPT_PLAYER_START);

        EXPECT_EQ(m.pc(), RETURN_ADDRESS);
        EXPECT_EQ(m.a(7), STACK);
        EXPECT_EQ(m.read8(Sys::players_starting), c.starting_after);
        EXPECT_EQ(m.read8(Sys::player1_state), c.p1_after);
        EXPECT_EQ(m.read8(Sys::player2_state), c.p2_after);
        EXPECT_EQ(m.read8(Sys::game_phase), c.phase_after);
        EXPECT_EQ(m.read8(mode_frame_hook_enable), c.hook_after);
        EXPECT_EQ(m.read8(players_in_game_bits), c.in_game_after);
        EXPECT_EQ(m.read8(last_started_player), c.last_after);
        EXPECT_EQ(m.read8(home_credits_p1), c.credits1_after);
        EXPECT_EQ(m.read8(home_credits_p2), c.credits2_after);
        EXPECT_EQ(m.d(0), c.d0_after);
        EXPECT_EQ(m.d(7), c.d7_after);
        // D7 still holding its start value marks the early return for an empty request. That path
        // leaves before A3 is loaded, so A3 is checked just on the others.
        if (c.d7_after != 0xDEADBEEF) {
            EXPECT_EQ(m.a(3), game_globals_block);
        }
        if (c.cycles != 0) expect_added(before, c.cycles, c.instructions);
    }
}

// The table entered as code: entries 2-24 are ORI.B #imm,D0 with each handler's low byte, then
// refuse_player_start. Entries 0 and 1 are not run.
TEST(PlayerStart, TableEnteredAsCodeOrsTheHandlersLowBytes) {
    struct Case {
        const char* what;
        // Each table long begins with the word $0000, the opcode of ORI.B #imm,D0, and the
        // handler's low word supplies the immediate. With refusals alone, $00 OR $62 gives $62.
        // With $68 mixed in, $01 OR $62 OR $68 gives $6B.
        uint32_t d0_before, d0_after;
        bool accepts_from_mode_9;
    };
    const Case cases[] = {
        {"every mode refuses", 0xFFFFFF00, 0xFFFFFF62, false},
        {"mode 9 accepts", 0x12345601, 0x1234566B, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        // These two entries carry bits $80 and $10, which appear in neither expected result. If
        // the run began too early, D0 would show it.
        set_mode_handler(m, 0, 0x00000080);  // not run
        set_mode_handler(m, 1, 0x00000010);  // not run
        for (int mode = 2; mode < 25; ++mode)
            set_mode_handler(m, mode, c.accepts_from_mode_9 && mode >= 9 ? ACCEPT_PLAYER_START : REFUSE_PLAYER_START);
        m.write8(Sys::players_starting, 0x03);
        m.d(0) = c.d0_before;
        // ORI and CLR both leave X alone, so a set X has to come through the whole run.
        m.flag(FLAG_X) = 1;
        push_return(m);
        const Counters before = counters();
        m.run_block(TABLE_DECODE);
        EXPECT_EQ(m.d(0), c.d0_after);
        EXPECT_EQ(m.read8(Sys::players_starting), 0x00);
        EXPECT_EQ(m.pc(), RETURN_ADDRESS);
        EXPECT_EQ(m.a(7), STACK);
        EXPECT_EQ(m.flag(FLAG_X), 1);
        EXPECT_EQ(m.flag(FLAG_Z), 1);  // from the CLR.B
        EXPECT_EQ(m.flag(FLAG_N), 0);
        // 23 ORI.B for modes 2 to 24 at 8 cycles each, then the refusal's CLR.B and RTS at 16
        // each, which makes 25 instructions.
        expect_added(before, 23 * 8 + 16 + 16, 25);
    }
}

// Entries inside accept_player_start. Every case starts from: A0 = $104020, A2 = $104010,
// A3 = $100000, A4 = $104000, D0 = 4, the cost marker $FF, both home credits 4, both states 0,
// game_phase 1, nothing in players_in_game_bits; each case adds its own bytes and D7.
struct InsideCase {
    const char* what;
    uint32_t entry;
    uint32_t d7;
    // Some entries begin at a conditional branch whose test lies before them, so the flag the
    // caller brings in decides the path.
    uint8_t z;  // Z on entry
    // Address and byte pairs written after the common start values, so a case can override one of
    // them, as the $00A850 cases do with the cost marker.
    std::vector<std::pair<uint32_t, uint8_t>> set;
    std::vector<std::pair<uint32_t, uint8_t>> expect;
};

// The memory results follow from the start registers. At $00A808 the target is $104000 + 4, where
// $1020 OR $0807 gives $1827. At $00A802 the byte at A0 goes from $01 to $83. The pair at $00A846
// shows that Z decides and not D7: D7 = 2 with Z set takes nobody, while D7 = 0 with Z clear takes
// player 2.
const InsideCase INSIDE_CASES[] = {
    {"$00A7C8: player 1 taken without the hook bit",
     0x00A7C8, 0x00000000, 0, {{Sys::arcade_mode, 1}, {Sys::players_starting, 0x55}},
     {{Sys::players_starting, 0x01}, {Sys::player1_state, 1}, {mode_frame_hook_enable, 0x00},
      {players_in_game_bits, 0x01}, {last_started_player, 1}}},
    {"$00A800: marks through the caller's A3",
     0x00A800, 0x00000002, 0, {{Sys::arcade_mode, 1}},
     {{Sys::players_starting, 0x02}, {Sys::player2_state, 1}, {Sys::game_phase, 2},
      {players_in_game_bits, 0x02}, {last_started_player, 2}}},
    {"$00A802: ORI.B #$82,(A0) takes the arcade branch in home mode",
     0x00A802, 0x00000001, 0, {{0x104020, 0x01}, {Sys::players_starting, 0x00}},
     {{0x104020, 0x83}, {Sys::players_starting, 0x01}, {Sys::player1_state, 1}, {home_credits_p1, 4},
      {last_started_player, 1}}},
    {"$00A808: ORI.W #$0807 into 0(A4,D0.W), then player 1 on a credit whatever D7 says",
     0x00A808, 0x00000000, 1, {{0x104004, 0x10}, {0x104005, 0x20}},
     {{0x104004, 0x18}, {0x104005, 0x27}, {Sys::player1_state, 1}, {home_credits_p1, 3},
      {players_in_game_bits, 0x01}, {last_started_player, 1}}},
    {"$00A80A: the home branch from its bit-0 test",
     0x00A80A, 0x00000003, 0, {},
     {{Sys::player1_state, 1}, {Sys::player2_state, 1}, {home_credits_p1, 3}, {home_credits_p2, 3},
      {players_in_game_bits, 0x03}, {last_started_player, 2}}},
    {"$00A810: two ORI.B into memory, then no cost-marker test: state 2 starts free",
     0x00A810, 0x00000000, 1, {{0x104013, 0x40}, {0x104030, 0x5A}, {Sys::player1_state, 2}},
     {{0x104013, 0x6B}, {0x104030, 0x5A}, {Sys::player1_state, 1}, {home_credits_p1, 4},
      {players_in_game_bits, 0x01}, {last_started_player, 1}}},
    {"$00A82A: player 1 marked without a credit test",
     0x00A82A, 0x00000000, 0, {},
     {{Sys::player1_state, 1}, {Sys::game_phase, 2}, {home_credits_p1, 4}, {players_in_game_bits, 0x01},
      {last_started_player, 1}}},
    {"$00A842: player 2's half only",
     0x00A842, 0x00000003, 0, {},
     {{Sys::player1_state, 0}, {Sys::player2_state, 1}, {home_credits_p2, 3}, {players_in_game_bits, 0x02},
      {last_started_player, 2}}},
    {"$00A846 with Z set: straight to the RTS",
     0x00A846, 0x00000002, 1, {},
     {{Sys::player2_state, 0}, {Sys::game_phase, 1}, {home_credits_p2, 4}}},
    {"$00A846 with Z clear: player 2 on a credit",
     0x00A846, 0x00000000, 0, {},
     {{Sys::player2_state, 1}, {home_credits_p2, 3}, {last_started_player, 2}}},
    {"$00A850 with Z set: paid even in state 2",
     0x00A850, 0x00000000, 1, {{Sys::player2_state, 2}, {start_cost_marker, 0x00}},
     {{Sys::player2_state, 1}, {home_credits_p2, 3}}},
    {"$00A850 with Z clear: state 2 starts free",
     0x00A850, 0x00000000, 0, {{Sys::player2_state, 2}, {start_cost_marker, 0x00}},
     {{Sys::player2_state, 1}, {home_credits_p2, 4}}},
};

TEST(PlayerStart, EntriesInsideAcceptDoWhatTheirWordsDecodeTo) {
    for (const InsideCase& c : INSIDE_CASES) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.a(0) = 0x104020;
        m.a(2) = 0x104010;
        // The entry at $00A800 lies behind the instruction that loads A3, so it marks through
        // whatever the caller left there. An A3 that is $100 too high makes this visible.
        m.a(3) = c.entry == 0x00A800 ? 0x100100 : game_globals_block;
        m.a(4) = 0x104000;
        m.d(0) = 4;
        m.d(7) = c.d7;
        m.flag(FLAG_Z) = c.z;
        m.write8(start_cost_marker, 0xFF);
        m.write8(home_credits_p1, 4);
        m.write8(home_credits_p2, 4);
        m.write8(Sys::game_phase, 1);
        // Has to come after the common values above, or those would overwrite what the case sets.
        for (const auto& [address, value] : c.set) m.write8(address, value);
        push_return(m);
        m.run_block(c.entry);
        EXPECT_EQ(m.pc(), RETURN_ADDRESS);
        EXPECT_EQ(m.a(7), STACK);
        // With the caller's A3 at $100100 the marks land there instead.
        const uint32_t shift = c.entry == 0x00A800 ? 0x100 : 0;
        for (const auto& [address, value] : c.expect) {
            // These two bytes are reached through A3 and so move with it. For $00A800 they are
            // read $100 higher, while player states and the phase stay at their usual addresses.
            const bool in_block = address == players_in_game_bits || address == last_started_player;
            EXPECT_EQ(m.read8(address + (in_block ? shift : 0)), value) << std::hex << address;
        }
    }
}

// The stray BRA.S in the middle of the SUBQ lands on the word $7DB6, which is no instruction.
TEST(PlayerStart, BranchIntoTheStateMoveRaisesIllegalInstruction) {
    GameMachine m;
    // Vector 4, illegal instruction, is the long at address 16. It has to be in place before the
    // block runs, since the exception fetches its new PC from there.
    m.patch_rom(4 * 4, {ILLEGAL_HANDLER >> 16, ILLEGAL_HANDLER & 0xFFFF});
    m.write8(home_credits_p1, 4);
    // Gives the status register a bit that can be recognised in the saved copy. The branch does
    // not change the flags.
    m.flag(FLAG_C) = 1;
    // Taken before the run, because the exception must save the status as it was when the bad word
    // was met.
    const uint16_t sr = compose_sr(cpu.m68k_flags);
    const Counters before = counters();
    m.run_block(0x00A828);
    EXPECT_EQ(m.pc(), ILLEGAL_HANDLER);
    // The 68000 pushes a six-byte frame here: the PC as a long at STACK - 4, then the status
    // register as a word below it at STACK - 6.
    EXPECT_EQ(m.a(7), STACK - 6);
    EXPECT_EQ(m.read16(STACK - 6), sr);
    // The saved PC is the address of the illegal word itself, not of the word after it.
    EXPECT_EQ(m.read32(STACK - 4), 0x00A82Eu);
    // The entry lies inside the credit's subtraction, which therefore does not run, and the
    // exception comes before the state is written.
    EXPECT_EQ(m.read8(home_credits_p1), 4);
    EXPECT_EQ(m.read8(Sys::player1_state), 0);
    // 10 cycles for the branch and 34 for the exception, which is counted as an instruction of its
    // own.
    expect_added(before, 10 + 34, 2);
}

}  // namespace
