// Player starts, credit checks and the end of the attract demo: sys_call_player_start with its
// start countdown, the credit rules of sys_pick_players_to_start, sys_check_credits against the
// credits in backup RAM, sys_start_state_3 and sys_call_demo_end with its return to the system.
// The game's entries and the services of other system routines are stand-ins that record what
// they saw.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "04_system_boot/system_work_area.h"
#include "access_recorder.h"
#include "game_machine.h"
#include "machine/addresses.h"
#include "machine/bus.h"

namespace {

using W = SystemWorkArea;
using B = SystemBackupFields;
using R = SystemRomVariables;

constexpr uint32_t CALL_PLAYER_START = 0xC116C8;
constexpr uint32_t PICK_PLAYERS = 0xC1177A;
constexpr uint32_t CHECK_CREDITS = 0xC117CE;
constexpr uint32_t CHECK_CREDITS_FROM_SWITCHES = 0xC117E0;
constexpr uint32_t TAKE_CREDIT_REQUEST = 0xC11808;
constexpr uint32_t START_STATE_3 = 0xC11820;
constexpr uint32_t CALL_DEMO_END = 0xC1183C;
constexpr uint32_t AFTER_DEMO_END_CALL = 0xC118C4;

// Entries of the game and services of other system routines.
constexpr uint32_t GAME_PLAYER_START = 0x000128;
constexpr uint32_t GAME_DEMO_END = 0x00012E;
constexpr uint32_t AFTER_START_STEP = 0xC12912;
constexpr uint32_t START_STATE_3_STEP = 0xC1299A;
constexpr uint32_t RETURN_TO_SYSTEM = 0xC112D2;

constexpr uint32_t STACK = 0x10F000;  // A7 as GameMachine leaves it
constexpr uint32_t GAME_A5 = 0x108000;

// Test values for the two start tables (the system ROM's own bytes are not part of the image):
// credits needed {0, 1, 1, 2} and distinct markers as the players_starting values.
constexpr uint8_t PLAYERS_VALUE[4] = {0x70, 0x71, 0x72, 0x73};

void set_backup(uint32_t address, uint8_t value) { get_backup_ram()[address & 0xFFFF] = value; }

// What the stand-ins saw.
struct Calls {
    int game_player_start = 0;
    uint8_t players_seen = 0;        // players_starting when the game was entered
    uint32_t stacked_a5 = 0;         // the long under the game call's return address
    uint32_t game_return = 0;
    int after_start_step = 0;
    int start_state_3_step = 0;
    int game_demo_end = 0;
    uint8_t state_at_demo_end = 0;   // sys_state when the game's demo-end entry ran
    uint32_t demo_end_return = 0;
    int return_to_system = 0;
    uint32_t a7_at_return = 0;
};

class SysCreditsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m.a(5) = W::sys_a5_base;
        m.patch_rom(R::start_credits_needed, {0x0001, 0x0102, 0x7071, 0x7273});
        // The game may rewrite players_starting, and returns with its own A5.
        m.stand_in(GAME_PLAYER_START, [this](GameMachine& g) {
            ++calls.game_player_start;
            calls.players_seen = g.read8(W::players_starting);
            calls.game_return = g.read32(g.a(7));
            calls.stacked_a5 = g.read32(g.a(7) + 4);
            if (game_takes >= 0) g.write8(W::players_starting, static_cast<uint8_t>(game_takes));
            g.a(5) = GAME_A5;
        }, 0);
        m.stand_in(AFTER_START_STEP, [this](GameMachine&) { ++calls.after_start_step; }, 0);
        m.stand_in(START_STATE_3_STEP, [this](GameMachine&) { ++calls.start_state_3_step; }, 0);
        m.stand_in(GAME_DEMO_END, [this](GameMachine& g) {
            ++calls.game_demo_end;
            calls.state_at_demo_end = g.read8(W::sys_state);
            calls.demo_end_return = g.read32(g.a(7));
        }, 0);
        // Jumped to, not called: the stand-in's return then leaves to whatever called the
        // demo end, which is where the test's call ends too.
        m.stand_in(RETURN_TO_SYSTEM, [this](GameMachine& g) {
            ++calls.return_to_system;
            calls.a7_at_return = g.a(7);
        }, 0);
    }

    // A clean slate between the cases of one test: RAM and backup RAM zero, nothing recorded.
    void reset_case() {
        std::memset(get_work_ram(), 0, 0x10000);
        std::memset(get_backup_ram(), 0, 0x10000);
        calls = Calls{};
        game_takes = -1;
        m.a(5) = W::sys_a5_base;
        m.a(7) = STACK;
    }

    struct Cost {
        int64_t cycles;
        uint64_t instructions;
    };
    Cost run(uint32_t entry) {
        const int64_t cycles = cpu.cycles;
        const uint64_t instructions = cpu.instr_count;
        EXPECT_TRUE(m.call(entry, 100'000));
        EXPECT_EQ(m.a(7), STACK) << "the stack is balanced";
        return {cpu.cycles - cycles, cpu.instr_count - instructions};
    }

    GameMachine m;
    Calls calls;
    int game_takes = -1;  // players_starting as the game leaves it; -1: unchanged
};

// ---- sys_call_player_start -----------------------------------------------------------------

TEST_F(SysCreditsTest, PlayerStartDoesNothingBeforeTheGameIsEntered) {
    m.write8(W::game_phase, 0);
    m.write8(W::start_buttons_pressed, 0x05);
    m.write8(W::players_starting, 0x5A);
    const Cost cost = run(CALL_PLAYER_START);
    EXPECT_EQ(m.read8(W::players_starting), 0x5A);
    EXPECT_EQ(calls.game_player_start, 0);
    EXPECT_EQ(cost.cycles, 38);
    EXPECT_EQ(cost.instructions, 3u);
}

// Without coin operation the packed start bits go to the game as they are.
TEST_F(SysCreditsTest, PlayerStartPacksTheEvenBitsOfThePressedStarts) {
    struct Case {
        uint8_t pressed;
        uint8_t bits;
    };
    const Case cases[] = {{0x01, 0x01}, {0x04, 0x02}, {0x05, 0x03}, {0x10, 0x04},
                          {0x40, 0x08}, {0x55, 0x0F}, {0xFF, 0x0F}, {0x44, 0x0A}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.pressed));
        reset_case();
        m.write8(W::game_phase, 2);
        m.write8(W::start_buttons_pressed, c.pressed);
        m.d(0) = 0xFFFFFFFF;
        run(CALL_PLAYER_START);
        EXPECT_EQ(calls.game_player_start, 1);
        EXPECT_EQ(calls.players_seen, c.bits);
    }
}

// The odd bits (select buttons) start nobody: with no countdown running nothing happens.
TEST_F(SysCreditsTest, PlayerStartIgnoresTheOddBits) {
    m.write8(W::game_phase, 2);
    m.write8(W::start_buttons_pressed, 0xAA);
    m.write8(W::players_starting, 0x5A);
    run(CALL_PLAYER_START);
    EXPECT_EQ(calls.game_player_start, 0);
    EXPECT_EQ(m.read8(W::players_starting), 0x5A);
}

TEST_F(SysCreditsTest, AnAcceptedStartHoldsOneFrameAndSetsThePlayerStartState) {
    m.write8(W::game_phase, 2);
    m.write8(W::start_buttons_pressed, 0x01);
    m.write16(W::start_countdown, 0x1234);
    m.write8(W::forced_start, 1);
    m.write8(W::sys_state, 1);
    const Cost cost = run(CALL_PLAYER_START);

    EXPECT_EQ(calls.game_player_start, 1);
    EXPECT_EQ(calls.stacked_a5, W::sys_a5_base) << "A5 is saved around the game call";
    EXPECT_EQ(calls.game_return, 0xC11752u);
    EXPECT_EQ(m.a(5), W::sys_a5_base) << "and restored after it";
    EXPECT_EQ(m.read8(W::start_hold_timer), 1);
    EXPECT_EQ(m.read16(W::start_countdown), 0);
    EXPECT_EQ(m.read8(W::forced_start), 0);
    EXPECT_EQ(m.read8(W::sys_state), 3);
    EXPECT_EQ(calls.after_start_step, 1);
    EXPECT_EQ(m.d(0) & 0xFF, 0x01u);
    // Start pressed, no coin operation, the game accepts, then the bookkeeping step.
    EXPECT_EQ(cost.cycles, 204 + 38 + 56 + 126 + 18 + 16 + 16);
    EXPECT_EQ(cost.instructions, 21u + 3 + 4 + 9 + 1 + 1 + 1);
}

// The game refuses by clearing players_starting; bits above the low four count as refused.
TEST_F(SysCreditsTest, ARefusedStartChangesNothing) {
    for (int takes : {0x00, 0x30, 0xF0}) {
        SCOPED_TRACE(takes);
        reset_case();
        game_takes = takes;
        m.write8(W::game_phase, 2);
        m.write8(W::start_buttons_pressed, 0x04);
        m.write16(W::start_countdown, 0x0530);
        m.write8(W::forced_start, 1);
        m.write8(W::sys_state, 1);
        run(CALL_PLAYER_START);
        EXPECT_EQ(calls.game_player_start, 1);
        EXPECT_EQ(m.a(5), W::sys_a5_base);
        EXPECT_EQ(m.read8(W::start_hold_timer), 0);
        EXPECT_EQ(m.read16(W::start_countdown), 0x0530);
        EXPECT_EQ(m.read8(W::forced_start), 1);
        EXPECT_EQ(m.read8(W::sys_state), 1);
        EXPECT_EQ(calls.after_start_step, 0);
    }
}

// The countdown: game phase 1, credits, countdown not switched off, no start pressed.
TEST_F(SysCreditsTest, StartCountdownCountsSecondsInBcdAndForcesAStart) {
    struct Case {
        const char* what;
        uint8_t phase;
        uint8_t credits_hi, credits_lo;  // the word backup_credits
        uint8_t countdown_off;
        uint8_t seconds, frames;
        uint8_t seconds_after, frames_after;
        int forced;        // 0 no start; 1 or 2 the player forced
    };
    const Case cases[] = {
        {"a frame passes", 1, 0x01, 0x00, 0, 0x10, 5, 0x10, 4, 0},
        {"frame byte $80: $7F is not negative", 1, 0x01, 0x00, 0, 0x10, 0x80, 0x10, 0x7F, 0},
        {"last frame of a second", 1, 0x01, 0x00, 0, 0x10, 0, 0x09, 59, 0},
        {"BCD borrow", 1, 0x01, 0x00, 0, 0x20, 0, 0x19, 59, 0},
        {"frame 0 of the first second", 1, 0x01, 0x00, 0, 0x01, 0, 0x00, 59, 1},
        {"already out", 1, 0x01, 0x00, 0, 0x00, 7, 0x00, 7, 1},
        {"only the second credit byte", 1, 0x00, 0x01, 0, 0x00, 7, 0x00, 7, 2},
        {"game under way", 2, 0x01, 0x00, 0, 0x10, 5, 0x10, 5, 0},
        {"game not entered", 0, 0x01, 0x00, 0, 0x10, 5, 0x10, 5, 0},
        {"no credits", 1, 0x00, 0x00, 0, 0x10, 5, 0x10, 5, 0},
        {"countdown off", 1, 0x01, 0x00, 1, 0x10, 5, 0x10, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset_case();
        game_takes = 0;  // the game refuses, so the countdown bytes stay as the countdown left them
        m.write8(W::game_phase, c.phase);
        set_backup(B::backup_credits, c.credits_hi);
        set_backup(B::backup_credits + 1, c.credits_lo);
        set_backup(B::backup_countdown_off, c.countdown_off);
        m.write8(W::start_countdown, c.seconds);
        m.write8(W::start_countdown_frames, c.frames);
        m.write8(W::players_starting, 0x5A);
        run(CALL_PLAYER_START);
        EXPECT_EQ(m.read8(W::start_countdown), c.seconds_after);
        EXPECT_EQ(m.read8(W::start_countdown_frames), c.frames_after);
        EXPECT_EQ(calls.game_player_start, c.forced ? 1 : 0);
        EXPECT_EQ(m.read8(W::forced_start), c.forced ? 1 : 0);
        if (c.forced) {
            EXPECT_EQ(calls.players_seen, c.forced);
        } else {
            EXPECT_EQ(m.read8(W::players_starting), 0x5A);
        }
    }
}

// A forced start that the game takes clears forced_start again; one it refuses leaves it for
// the demo end of the same frame, which then ends the demo with state 4.
TEST_F(SysCreditsTest, ForcedStartTakenOrLeftForTheDemoEnd) {
    for (bool taken : {true, false}) {
        SCOPED_TRACE(taken);
        reset_case();
        game_takes = taken ? -1 : 0;
        m.write8(W::game_phase, 1);
        set_backup(B::backup_credits, 0x01);
        m.write8(W::start_countdown, 0x01);
        m.write8(W::start_countdown_frames, 0);
        run(CALL_PLAYER_START);
        EXPECT_EQ(m.read8(W::forced_start), taken ? 0 : 1);
        EXPECT_EQ(m.read8(W::sys_state), taken ? 3 : 0);

        if (taken) m.write8(W::start_hold_timer, 0);  // one frame later
        run(CALL_DEMO_END);
        // Taken: game phase 1 and credits still end the demo with state 6 (the game would
        // have moved to phase 2 by now); refused: state 4.
        EXPECT_EQ(calls.game_demo_end, 1);
        EXPECT_EQ(calls.state_at_demo_end, taken ? 6 : 4);
        EXPECT_EQ(m.read8(W::forced_start), 0);
    }
}

// ---- sys_pick_players_to_start -------------------------------------------------------------

TEST_F(SysCreditsTest, PickPlayersAppliesTheCreditRules) {
    struct Case {
        const char* what;
        uint8_t arcade;
        uint8_t phase;
        uint8_t credits;
        uint32_t d0;
        uint32_t d0_after;
        uint8_t players;
    };
    const uint32_t hi = 0xABCD0000;  // the index is D0.w: the high word plays no part
    const uint8_t code_byte_1 = m.read8(0xC118C3);
    const uint8_t code_byte_3 = m.read8(0xC118C5);
    const Case cases[] = {
        {"home mode: left to the caller", 0, 1, 0x00, hi | 0x0F, hi | 0x0F, 0xEE},
        {"no start bits", 1, 2, 0x05, hi | 0x0C, hi | 0x00, 0x00},
        {"start 1, credits enough", 1, 1, 0x01, hi | 0x01, hi | PLAYERS_VALUE[1], PLAYERS_VALUE[1]},
        {"start 2 in a game under way", 1, 2, 0x01, hi | 0x02, hi | PLAYERS_VALUE[2], PLAYERS_VALUE[2]},
        {"start 2 first: nobody", 1, 1, 0x05, hi | 0x02, PLAYERS_VALUE[0], PLAYERS_VALUE[0]},
        {"both at once first: nobody", 1, 1, 0x05, hi | 0x07, PLAYERS_VALUE[0], PLAYERS_VALUE[0]},
        {"both, credits enough", 1, 2, 0x02, hi | 0x03, hi | PLAYERS_VALUE[3], PLAYERS_VALUE[3]},
        {"credits compared unsigned", 1, 2, 0x90, hi | 0x01, hi | PLAYERS_VALUE[1], PLAYERS_VALUE[1]},
        {"start 1, no credits", 1, 1, 0x00, hi | 0x01, hi | code_byte_1, code_byte_1},
        {"both, one credit", 1, 2, 0x01, hi | 0x03, hi | code_byte_3, code_byte_3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m.write8(W::arcade_mode, c.arcade);
        m.write8(W::game_phase, c.phase);
        set_backup(B::backup_credits, c.credits);
        m.write8(W::players_starting, 0xEE);
        m.d(0) = c.d0;
        run(PICK_PLAYERS);
        EXPECT_EQ(m.d(0), c.d0_after);
        EXPECT_EQ(m.read8(W::players_starting), c.players);
    }
}

// With too few credits SUBQ.B leaves the index at $FC-$FF: the value comes from the code bytes
// at $C118C2 + n, not from the table.
TEST_F(SysCreditsTest, PickPlayersWithTooFewCreditsReadsPastTheTable) {
    m.write8(W::arcade_mode, 1);
    m.write8(W::game_phase, 2);
    set_backup(B::backup_credits, 0x00);
    m.d(0) = 0x00000001;
    const Cost cost = run(PICK_PLAYERS);
    EXPECT_EQ(m.d(0), 0x00000000u | m.read8(0xC118C3));
    EXPECT_EQ(cost.cycles, 188);
    EXPECT_EQ(cost.instructions, 17u);
}

// ---- sys_check_credits ---------------------------------------------------------------------

TEST_F(SysCreditsTest, CheckCreditsDoesNothingWithoutCoinOperation) {
    m.a(5) = 0;
    m.write8(W::arcade_mode, 0);
    m.write16(W::credit_request, 0x0102);
    m.write16(W::credit_check_scratch, 0x5A5A);
    m.d(0) = 0x12345678;
    m.a(0) = 0x00100200;
    const Cost cost = run(CHECK_CREDITS);
    EXPECT_EQ(m.a(5), W::sys_a5_base);
    EXPECT_EQ(m.read16(W::credit_request), 0x0102);
    EXPECT_EQ(m.read16(W::credit_check_scratch), 0x5A5A);
    EXPECT_EQ(m.d(0), 0x12345678u);
    EXPECT_EQ(m.a(0), 0x00100200u);
    EXPECT_EQ(cost.cycles, 50);
    EXPECT_EQ(cost.instructions, 4u);
}

TEST_F(SysCreditsTest, CheckCreditsTakesRequestsPlayerOneFirst) {
    struct Case {
        const char* what;
        uint8_t phase;
        uint8_t credits;
        uint8_t p1, p2;
        uint8_t p1_after, p2_after;
        uint8_t left;
        bool refused;  // D0 was cleared as a whole
    };
    const Case cases[] = {
        {"both taken", 2, 0x03, 0x01, 0x02, 0x01, 0x02, 0x00, false},
        {"second refused", 2, 0x03, 0x02, 0x02, 0x02, 0x00, 0x00, true},
        {"first refused, nothing left", 2, 0x01, 0x02, 0x01, 0x00, 0x00, 0x00, true},
        {"BCD remainder", 2, 0x25, 0x09, 0x09, 0x09, 0x09, 0x07, false},
        {"BCD through ten", 2, 0x10, 0x01, 0x01, 0x01, 0x01, 0x08, false},
        {"no requests", 2, 0x42, 0x00, 0x00, 0x00, 0x00, 0x42, false},
        {"no credits", 2, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, true},
        {"player 2 alone first: double, refused", 1, 0x03, 0x00, 0x02, 0x00, 0x00, 0x00, true},
        {"player 2 alone first: double, taken", 1, 0x05, 0x00, 0x02, 0x00, 0x02, 0x01, false},
        {"player 2 alone first: all of it", 1, 0x10, 0x00, 0x05, 0x00, 0x05, 0x00, false},
        {"player 1 asking too: single", 1, 0x03, 0x01, 0x02, 0x01, 0x02, 0x00, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m.a(5) = 0;
        m.write8(W::arcade_mode, 1);
        m.write8(W::game_phase, c.phase);
        set_backup(B::backup_credits, c.credits);
        m.write8(W::credit_request, c.p1);
        m.write8(W::credit_request + 1, c.p2);
        m.write16(W::credit_check_scratch, 0x5A5A);
        m.d(0) = 0xABCDEF00;
        run(CHECK_CREDITS);
        EXPECT_EQ(m.read8(W::credit_request), c.p1_after);
        EXPECT_EQ(m.read8(W::credit_request + 1), c.p2_after);
        EXPECT_EQ(m.read16(W::credit_check_scratch), 0);
        EXPECT_EQ(m.d(0), c.refused ? 0u : (0xABCDEF00u | c.left));
        EXPECT_EQ(m.a(0), W::credit_request + 1);
        EXPECT_EQ(get_backup_ram()[B::backup_credits & 0xFFFF], c.credits) << "credits are only read";
    }
}

// The copy entered at the switch test and the request routine entered on its own.
TEST_F(SysCreditsTest, CheckCreditsSecondEntriesRunTheSameSteps) {
    m.write8(W::arcade_mode, 1);
    m.write8(W::game_phase, 1);
    set_backup(B::backup_credits, 0x05);
    m.write16(W::credit_request, 0x0002);
    m.write16(W::credit_check_scratch, 0x5A5A);
    run(CHECK_CREDITS_FROM_SWITCHES);
    EXPECT_EQ(m.read16(W::credit_request), 0x0002);
    EXPECT_EQ(m.read16(W::credit_check_scratch), 0x5A5A) << "the clear lies before this entry";
    EXPECT_EQ(m.d(0) & 0xFF, 0x01u);

    m.a(0) = W::credit_request;
    m.write8(W::credit_request, 0x07);
    m.d(0) = 0x06;
    run(TAKE_CREDIT_REQUEST);
    EXPECT_EQ(m.d(0), 0u);
    EXPECT_EQ(m.read8(W::credit_request), 0x00);
}

// ---- sys_start_state_3 ---------------------------------------------------------------------

TEST_F(SysCreditsTest, StartState3SetsTheStateAndRunsItsStep) {
    m.a(5) = 0;
    m.write8(W::forced_start, 1);
    m.write8(W::sys_state, 5);
    const Cost cost = run(START_STATE_3);
    EXPECT_EQ(m.a(5), W::sys_a5_base);
    EXPECT_EQ(m.read8(W::forced_start), 0);
    EXPECT_EQ(m.read8(W::sys_state), 3);
    EXPECT_EQ(calls.start_state_3_step, 1);
    EXPECT_EQ(cost.cycles, 62 + 16);
    EXPECT_EQ(cost.instructions, 5u);
}

// ---- sys_call_demo_end ---------------------------------------------------------------------

TEST_F(SysCreditsTest, DemoEndRewritesTheCoinOutputWhileIdle) {
    for (uint8_t idle : {0, 1}) {
        SCOPED_TRACE(static_cast<int>(idle));
        m.write8(W::coin_output_idle, idle);
        m.write8(W::game_phase, 0);
        m.a(7) = STACK - 4;
        m.write32(m.a(7), 0x00C116B2);  // sys_frame_io's return point
        access_log_begin();
        m.run_block(CALL_DEMO_END);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);
        int writes = 0;
        for (size_t i = 0; i < count; ++i)
            if (log[i].is_write && log[i].addr == COIN_OUTPUT_1 && log[i].value == 0xFF) ++writes;
        EXPECT_EQ(writes, idle ? 0 : 1);
        EXPECT_EQ(m.pc(), 0xC116B2u) << "game phase 0: straight back";
    }
}

TEST_F(SysCreditsTest, DemoEndChoosesTheReturnState) {
    struct Case {
        const char* what;
        uint8_t hold, phase, forced;
        uint8_t credits, seen, countdown_off, slot_mode, demo_select;
        uint8_t select;  // start_select_pressed
        int state;       // 0: no demo end
        uint8_t seen_after;
    };
    const Case cases[] = {
        {"credits appear", 0, 1, 0, 0x01, 0, 0, 0, 0, 0x00, 6, 1},
        {"credits seen, no select", 0, 1, 0, 0x01, 1, 0, 0, 0, 0x00, 0, 1},
        {"credits seen, select 1", 0, 1, 0, 0x01, 1, 0, 0, 0, 0x02, 4, 1},
        {"credits seen, select 2", 0, 1, 0, 0x01, 1, 0, 0, 0, 0x08, 5, 1},
        {"credits seen, both selects", 0, 1, 0, 0x01, 1, 0, 0, 0, 0x0A, 5, 1},
        {"credits seen, start buttons only", 0, 1, 0, 0x01, 1, 0, 0, 0, 0x55, 0, 1},
        {"countdown off: credits need a select", 0, 1, 0, 0x01, 0, 1, 0, 0, 0x00, 0, 0},
        {"countdown off, select 1", 0, 1, 0, 0x01, 0, 1, 0, 0, 0x02, 4, 0},
        {"no credits, demo select", 0, 1, 0, 0x00, 0, 0, 0, 1, 0x02, 4, 0},
        {"no credits, slot mode", 0, 1, 0, 0x00, 0, 0, 1, 0, 0x08, 5, 0},
        {"no credits, no setting", 0, 1, 0, 0x00, 0, 0, 0, 0, 0x0A, 0, 0},
        {"forced start", 0, 1, 1, 0x00, 0, 0, 0, 0, 0x08, 4, 0},
        {"forced start beats credits", 0, 1, 1, 0x01, 0, 0, 0, 0, 0x00, 4, 0},
        {"held off", 1, 1, 1, 0x01, 0, 0, 0, 0, 0x02, 0, 0},
        {"held off indefinitely", 0x80, 1, 0, 0x01, 0, 0, 0, 0, 0x02, 0, 0},
        {"game under way", 0, 2, 1, 0x01, 0, 0, 0, 0, 0x02, 0, 0},
        {"game not entered", 0, 0, 1, 0x01, 0, 0, 0, 0, 0x02, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset_case();
        m.write8(W::coin_output_idle, 1);
        m.write8(W::start_hold_timer, c.hold);
        m.write8(W::game_phase, c.phase);
        m.write8(W::forced_start, c.forced);
        set_backup(B::backup_credits + 1, c.credits);  // the low byte: the word is what counts
        m.write8(W::demo_end_credit_seen, c.seen);
        set_backup(B::backup_countdown_off, c.countdown_off);
        set_backup(B::backup_slot_mode + 1, c.slot_mode);
        set_backup(B::backup_demo_select, c.demo_select);
        m.write8(W::start_select_pressed, c.select);
        m.write8(W::sys_state, 0x5A);
        run(CALL_DEMO_END);
        EXPECT_EQ(calls.game_demo_end, c.state ? 1 : 0);
        EXPECT_EQ(calls.return_to_system, c.state ? 1 : 0);
        EXPECT_EQ(m.read8(W::sys_state), c.state ? c.state : 0x5A);
        EXPECT_EQ(m.read8(W::forced_start), c.state ? 0 : c.forced);
        EXPECT_EQ(m.read8(W::demo_end_credit_seen), c.seen_after);
        if (c.state) {
            EXPECT_EQ(calls.state_at_demo_end, c.state) << "the state is set before the game's entry";
            EXPECT_EQ(calls.demo_end_return, AFTER_DEMO_END_CALL);
            EXPECT_EQ(calls.a7_at_return, STACK - 4) << "only the demo end's own return address";
        }
    }
}

// The credit path end to end: the order of its accesses, then the game's entry and the branch
// to the return to the system.
TEST_F(SysCreditsTest, DemoEndForCreditsInOrder) {
    m.write8(W::coin_output_idle, 0);
    m.write8(W::game_phase, 1);
    set_backup(B::backup_credits, 0x02);
    m.write8(W::demo_end_credit_seen, 0);
    m.d(1) = 0xFFFFFFFF;
    access_log_begin();
    m.run_block(CALL_DEMO_END);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);

    const std::vector<Access> expected = {
        {0, 1, W::coin_output_idle, 0},
        {1, 1, COIN_OUTPUT_1, 0xFF},
        {0, 1, W::start_hold_timer, 0},
        {0, 1, W::game_phase, 1},
        {0, 1, W::forced_start, 0},
        {0, 2, B::backup_credits, 0x0200},
        {0, 1, W::demo_end_credit_seen, 0},
        {0, 1, B::backup_countdown_off, 0},
        {1, 1, W::demo_end_credit_seen, 1},
        {1, 1, W::forced_start, 0},
        {1, 1, W::sys_state, 6},
        {1, 2, STACK - 4, 0x00C1},  // the game call's return address
        {1, 2, STACK - 2, 0x18C4},
    };
    expect_log(log, count, expected);
    EXPECT_EQ(m.pc(), GAME_DEMO_END);
    EXPECT_EQ(m.d(1), 6u);

    // Entered again at the return point: straight on to the return to the system.
    m.a(7) += 4;
    m.run_block(AFTER_DEMO_END_CALL);
    EXPECT_EQ(m.pc(), RETURN_TO_SYSTEM);
}

TEST_F(SysCreditsTest, DemoEndCosts) {
    struct Case {
        const char* what;
        uint8_t idle, hold, phase, forced, credits, seen, select;
        int64_t cycles;
        uint64_t instructions;
    };
    // Whole calls: the demo-end and return stand-ins cost nothing, the branch to the return 10.
    const Case cases[] = {
        {"coin output rewritten, held off", 0, 1, 1, 0, 0, 0, 0, 78, 6},
        {"game not just entered", 1, 0, 2, 0, 0, 0, 0, 92, 8},
        {"forced start", 1, 0, 1, 1, 0, 0, 0, 170 + 10, 16},
        {"credits appear", 1, 0, 1, 0, 1, 0, 0, 248 + 10, 22},
        {"no credits, no setting", 1, 0, 1, 0, 0, 0, 0x02, 218, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m.write8(W::coin_output_idle, c.idle);
        m.write8(W::start_hold_timer, c.hold);
        m.write8(W::game_phase, c.phase);
        m.write8(W::forced_start, c.forced);
        set_backup(B::backup_credits, c.credits);
        m.write8(W::demo_end_credit_seen, c.seen);
        m.write8(W::start_select_pressed, c.select);
        const Cost cost = run(CALL_DEMO_END);
        EXPECT_EQ(cost.cycles, c.cycles);
        EXPECT_EQ(cost.instructions, c.instructions);
    }
}

}  // namespace
