// The game's main loop: the frame wait, the order of the per-pass steps and the paths that skip
// some of them (pause, paused band 0, task_pass_skip, slow motion), the coin sound, the card and
// sound-test steps, the latch writes, and the routines that begin inside the loop. The services
// the loop calls belong to other code; the tests stand in for them by returning at once with
// every register but A5 and A7 scrambled, so that only the loop's own blocks run.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <vector>

#include "05_game_startup/game_globals.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/bus.h"

namespace {

using namespace game_globals;

constexpr uint32_t ARCADE_MODE = 0x10FD82;  // system work area: 0 = home operation
constexpr uint32_t LATCH_0_SET = 0x3A0001;
constexpr uint32_t LATCH_0_CLEAR = 0x3A0011;

constexpr uint32_t PASS_START = 0x009C42;
constexpr uint32_t FRAME_WAIT = 0x009C4C;
constexpr uint32_t SPRITE_STEP = 0x009CDE;
constexpr uint32_t SOUND_TEST_BRANCH = 0x009D1E;
constexpr uint32_t SOUND_TEST_CALL = 0x009D22;
constexpr uint32_t STRAY_IN_SOUND_JSR = 0x009D04;

constexpr uint32_t UPDATE_PAUSE = 0x009ED6;
constexpr uint32_t REQUEST_CREDITS = 0x00A8C2;
constexpr uint32_t MODE_FRAME_HOOK = 0x00E1FE;
constexpr uint32_t MAIN_FLOW = 0x00ACA8;  // what main_flow_handler names in these tests
constexpr uint32_t CLEAR_DISPLAY_LISTS = 0x00248C;
constexpr uint32_t RUN_TASKS = 0x0011BC;
constexpr uint32_t UPDATE_INPUT_RECORDS = 0x00A24E;
constexpr uint32_t PALETTE_BANK_FLIP = 0x009D44;
constexpr uint32_t SPRITE_CONTROL_FRAME = 0x00361C;
constexpr uint32_t DRAW_HOME_CREDITS = 0x009D8A;
constexpr uint32_t DRAW_LEVEL_NOTICE = 0x009E44;
constexpr uint32_t QUEUE_SOUND_COMMAND = 0x075302;
constexpr uint32_t DRAW_CARD_SLOT_STATUS = 0x02FCAA;
constexpr uint32_t SOUND_TEST_STEP = 0x00A05A;
constexpr uint32_t CHECK_FOUR_BUTTONS = 0x00A224;
constexpr uint32_t DRAW_PLAYER_STATUS = 0x00A922;

// Every service of a pass with the address its call returns to.
const std::map<uint32_t, uint32_t> RETURN_OF = {
    {UPDATE_PAUSE, 0x009C78},         {REQUEST_CREDITS, 0x009C80},      {MODE_FRAME_HOOK, 0x009C86},
    {MAIN_FLOW, 0x009C98},            {CLEAR_DISPLAY_LISTS, 0x009CD0},  {RUN_TASKS, 0x009CD6},
    {UPDATE_INPUT_RECORDS, 0x009CDA}, {PALETTE_BANK_FLIP, 0x009CDE},    {SPRITE_CONTROL_FRAME, 0x009CE4},
    {DRAW_HOME_CREDITS, 0x009CEC},    {DRAW_LEVEL_NOTICE, 0x009CF0},    {QUEUE_SOUND_COMMAND, 0x009D08},
    {DRAW_CARD_SLOT_STATUS, 0x009D18}, {SOUND_TEST_STEP, 0x009D26},     {CHECK_FOUR_BUTTONS, 0x009D34},
    {DRAW_PLAYER_STATUS, 0x009D38},
};

std::vector<RecordedCall> calls_of(std::initializer_list<uint32_t> targets) {
    std::vector<RecordedCall> calls;
    for (uint32_t t : targets) calls.push_back({t, RETURN_OF.at(t)});
    return calls;
}

// What one pass did, beside memory.
struct PassRecord {
    std::vector<RecordedCall> calls;
    std::vector<uint32_t> d0_at_call;  // D0 as each service found it
    uint32_t a4_at_main_flow = 0;
    std::vector<AccessLogEntry> latch_writes;  // accesses to the system latches, in order
    int64_t cycles = 0;
    uint64_t instructions = 0;
};

// A service's effect beyond returning (e.g. the Z flag of update_pause).
using ServiceEffect = std::function<void(GameMachine&, uint32_t target)>;

// A stood-in service: keeps A5 and A7, scrambles every other register and the flags, applies
// the case's effect and returns.
void return_from_service(GameMachine& m, uint32_t target, const ServiceEffect& effect) {
    for (int i = 0; i < 8; ++i) m.d(i) = 0x5A5A0000u + static_cast<uint32_t>(i);
    for (int i : {0, 1, 2, 3, 4, 6}) m.a(i) = 0x5B5B0000u + static_cast<uint32_t>(i);
    m.flag(FLAG_N) = 1;
    m.flag(FLAG_Z) = 0;
    m.flag(FLAG_V) = 1;
    m.flag(FLAG_C) = 1;
    if (effect) effect(m, target);
    m.pc() = m.read32(m.a(7));
    m.a(7) += 4;
}

// Runs one pass from the pass start: the frame wait exits at once (no budget), the frame work
// is stood in for by clearing the flag, then block after block with no budget to spare, each
// service call returned from by the stand-in, until the closing branch's budget exit.
PassRecord run_pass(GameMachine& m, const ServiceEffect& effect = nullptr) {
    PassRecord r;
    const int64_t cycles_before = cpu.cycles;
    const uint64_t instructions_before = cpu.instr_count;
    access_log_begin();
    m.pc() = PASS_START;
    for (int blocks = 0; blocks == 0 || (m.pc() & 0xFFFFFF) != PASS_START; ++blocks) {
        if (blocks > 64) {
            ADD_FAILURE() << "the pass does not come back to its start";
            break;
        }
        const uint32_t at = m.pc() & 0xFFFFFF;
        if (at == FRAME_WAIT && blocks > 0 && m.read8(palette_copy_request) != 0) {
            m.write8(palette_copy_request, 0);  // the frame work takes the flag
        }
        if (RETURN_OF.count(at)) {
            r.calls.push_back({at, m.read32(m.a(7))});
            r.d0_at_call.push_back(m.d(0));
            if (at == MAIN_FLOW) r.a4_at_main_flow = m.a(4);
            return_from_service(m, at, effect);
            continue;
        }
        m.run_block(at, cpu.cycles);
        if (::testing::Test::HasFatalFailure()) break;
    }
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);
    for (size_t i = 0; i < count; ++i)
        if ((log[i].addr & 0xFF0000) == 0x3A0000) r.latch_writes.push_back(log[i]);
    r.cycles = cpu.cycles - cycles_before;
    r.instructions = cpu.instr_count - instructions_before;
    return r;
}

ServiceEffect pause_returns_z(bool z) {
    return [z](GameMachine& m, uint32_t target) {
        if (target == UPDATE_PAUSE) m.flag(FLAG_Z) = z ? 1 : 0;
    };
}

// The state a running game passes through: home operation, nothing paused or held.
void set_up_pass(GameMachine& m) {
    m.write32(main_flow_handler, MAIN_FLOW);
    m.write8(main_pass_counter, 0x05);
    m.write8(task_pass_held, 0x5A);  // shows whether the loop writes it
    m.write8(main_pass_active, 0x77);
    m.write8(palette_copy_request, 0x00);
}

const std::vector<RecordedCall> EVERY_STEP =
    calls_of({UPDATE_PAUSE, REQUEST_CREDITS, MODE_FRAME_HOOK, MAIN_FLOW, CLEAR_DISPLAY_LISTS, RUN_TASKS,
              UPDATE_INPUT_RECORDS, PALETTE_BANK_FLIP, SPRITE_CONTROL_FRAME, DRAW_HOME_CREDITS,
              DRAW_LEVEL_NOTICE, DRAW_PLAYER_STATUS});

TEST(GameMainLoop, FrameWaitHoldsThePassUntilTheFlagIsTaken) {
    GameMachine m;
    set_up_pass(m);
    m.write8(main_pass_active, 0xFF);

    m.run_block(PASS_START, 0);
    EXPECT_EQ(m.pc(), FRAME_WAIT);
    EXPECT_EQ(cpu.cycles, 16 + 16 + 12 + 10);
    EXPECT_EQ(cpu.instr_count, 4u);
    EXPECT_EQ(m.read8(main_pass_active), 0x00);
    EXPECT_EQ(m.read8(palette_copy_request), 0xFF);

    // Resumed at the loop head with the flag still set: one more test, the same exit.
    m.run_block(FRAME_WAIT, cpu.cycles);
    EXPECT_EQ(m.pc(), FRAME_WAIT);
    EXPECT_EQ(cpu.cycles, 54 + 12 + 10);
    EXPECT_EQ(cpu.instr_count, 6u);
    EXPECT_EQ(m.read8(main_pass_active), 0x00);

    // A budget with room keeps testing inside the block until it is used up.
    m.run_block(FRAME_WAIT, cpu.cycles + 100);
    EXPECT_EQ(m.pc(), FRAME_WAIT);
    EXPECT_EQ(cpu.cycles, 76 + 5 * 22);

    // The frame work has cleared the flag: the pass runs on to the pause step.
    m.write8(palette_copy_request, 0);
    const uint32_t sp = m.a(7);
    m.run_block(FRAME_WAIT, cpu.cycles);
    EXPECT_EQ(m.pc(), UPDATE_PAUSE);
    EXPECT_EQ(m.a(7), sp - 4);
    EXPECT_EQ(m.read32(sp - 4), 0x009C78u);
    EXPECT_EQ(m.read8(main_pass_active), 0xFF);
    EXPECT_EQ(cpu.cycles, 186 + 108);
}

struct PassCase {
    const char* what;
    uint8_t arcade_mode;
    bool pause_z;
    uint16_t paused_bands;
    uint8_t skip, slow_motion, counter;
    std::vector<RecordedCall> calls;
    uint8_t held_after;
    int64_t cycles;
    uint64_t instructions;
};

const PassCase PASS_CASES[] = {
    {"home game, not paused: every step in order", 0, true, 0x0000, 0, 0x00, 0x05, EVERY_STEP, 0x5A, 658, 46},
    {"arcade operation: no pause step", 1, true, 0x0000, 0, 0x00, 0x05,
     calls_of({REQUEST_CREDITS, MODE_FRAME_HOOK, MAIN_FLOW, CLEAR_DISPLAY_LISTS, RUN_TASKS, UPDATE_INPUT_RECORDS,
               PALETTE_BANK_FLIP, SPRITE_CONTROL_FRAME, DRAW_HOME_CREDITS, DRAW_LEVEL_NOTICE, DRAW_PLAYER_STATUS}),
     0x5A, 626, 44},
    {"paused home game: from the pause step to the sprite set-up", 0, false, 0x0000, 0, 0xFF, 0x04,
     calls_of({UPDATE_PAUSE, SPRITE_CONTROL_FRAME, DRAW_HOME_CREDITS, DRAW_LEVEL_NOTICE, DRAW_PLAYER_STATUS}), 0x5A,
     396, 28},
    {"band 0 paused: no main-flow call", 0, true, 0x0001, 0, 0x00, 0x05,
     calls_of({UPDATE_PAUSE, REQUEST_CREDITS, MODE_FRAME_HOOK, CLEAR_DISPLAY_LISTS, RUN_TASKS, UPDATE_INPUT_RECORDS,
               PALETTE_BANK_FLIP, SPRITE_CONTROL_FRAME, DRAW_HOME_CREDITS, DRAW_LEVEL_NOTICE, DRAW_PLAYER_STATUS}),
     0x5A, 620, 43},
    {"other paused bands still call the main flow", 0, true, 0xFFFE, 0, 0x00, 0x05, EVERY_STEP, 0x5A, 658, 46},
    {"task_pass_skip: no slow-motion test, task pass or palette-bank step", 0, true, 0x0000, 0xFF, 0xFF, 0x04,
     calls_of({UPDATE_PAUSE, REQUEST_CREDITS, MODE_FRAME_HOOK, MAIN_FLOW, SPRITE_CONTROL_FRAME, DRAW_HOME_CREDITS,
               DRAW_LEVEL_NOTICE, DRAW_PLAYER_STATUS}),
     0x5A, 522, 37},
    {"the pass counter wraps", 0, true, 0x0000, 0, 0x00, 0xFF, EVERY_STEP, 0x5A, 658, 46},
};

TEST(GameMainLoop, PassRunsItsStepsInOrderAndSkipsWhatItsStateSays) {
    for (const PassCase& c : PASS_CASES) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_up_pass(m);
        m.write8(ARCADE_MODE, c.arcade_mode);
        m.write16(task_paused_bands, c.paused_bands);
        m.write8(task_pass_skip, c.skip);
        m.write8(slow_motion_mode, c.slow_motion);
        m.write8(main_pass_counter, c.counter);

        const PassRecord r = run_pass(m, pause_returns_z(c.pause_z));

        EXPECT_EQ(r.calls, c.calls);
        EXPECT_EQ(m.read8(main_pass_counter), static_cast<uint8_t>(c.counter + 1));
        EXPECT_EQ(m.read8(task_pass_held), c.held_after);
        EXPECT_EQ(m.read8(main_pass_active), 0xFF);
        EXPECT_EQ(m.read8(palette_copy_request), 0x00);
        EXPECT_EQ(m.read8(task_pass_skip), c.skip);
        EXPECT_EQ(m.read16(task_paused_bands), c.paused_bands);
        EXPECT_EQ(m.read32(main_flow_handler), MAIN_FLOW);
        EXPECT_EQ(m.a(5), base);
        EXPECT_EQ(m.a(7), 0x10F000u);
        EXPECT_EQ(r.cycles, c.cycles);
        EXPECT_EQ(r.instructions, c.instructions);
    }
}

TEST(GameMainLoop, MainFlowRoutineRunsWithItsBlockInA4) {
    GameMachine m;
    set_up_pass(m);
    const uint32_t handlers[] = {MAIN_FLOW, 0x00B2C4};
    for (uint32_t handler : handlers) {
        SCOPED_TRACE(handler);
        m.write32(main_flow_handler, handler);
        // The stand-in records the named routine under MAIN_FLOW's entry; another address is
        // followed here by hand from the block that calls it.
        if (handler != MAIN_FLOW) {
            m.write8(palette_copy_request, 0);
            m.a(4) = 0;
            m.run_block(0x009C86, cpu.cycles);
            EXPECT_EQ(m.pc(), handler);
            EXPECT_EQ(m.a(4), game_globals_block);
            EXPECT_EQ(m.a(0), handler);
            EXPECT_EQ(m.read32(m.a(7)), 0x009C98u);
            continue;
        }
        const PassRecord r = run_pass(m, pause_returns_z(true));
        EXPECT_EQ(r.a4_at_main_flow, game_globals_block);
    }
}

// Four passes in a row from one counter value: which of them run the task pass.
struct SlowMotionCase {
    const char* what;
    uint8_t mode;
    uint8_t first_counter;
    bool runs[4];
    uint32_t d0[4];  // the masked counter as the next service finds it
    int64_t cycles[4];
};

const SlowMotionCase SLOW_MOTION_CASES[] = {
    {"$FF holds the pass whose counter is a multiple of 4", 0xFF, 0x00, {false, true, true, true}, {0, 1, 2, 3},
     {610, 686, 686, 686}},
    {"$FF across the wrap", 0xFF, 0xFE, {true, true, false, true}, {2, 3, 0, 1}, {686, 686, 610, 686}},
    {"$FE holds every even pass", 0xFE, 0x00, {false, true, false, true}, {0, 1, 0, 1}, {644, 720, 644, 720}},
    {"any other mode runs every pass and leaves task_pass_held alone", 0x80, 0x00, {true, true, true, true},
     {3, 3, 3, 3}, {658, 658, 658, 658}},
};

TEST(GameMainLoop, SlowMotionThinsTheTaskPass) {
    for (const SlowMotionCase& c : SLOW_MOTION_CASES) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_up_pass(m);
        m.write8(slow_motion_mode, c.mode);
        m.write8(main_pass_counter, c.first_counter);
        for (int pass = 0; pass < 4; ++pass) {
            SCOPED_TRACE(pass);
            const PassRecord r = run_pass(m, pause_returns_z(true));
            const bool ran = std::find(r.calls.begin(), r.calls.end(),
                                       RecordedCall{RUN_TASKS, RETURN_OF.at(RUN_TASKS)}) != r.calls.end();
            EXPECT_EQ(ran, c.runs[pass]);
            EXPECT_EQ(std::count(r.calls.begin(), r.calls.end(), RecordedCall{CLEAR_DISPLAY_LISTS, 0x009CD0}),
                      ran ? 1 : 0);
            EXPECT_EQ(std::count(r.calls.begin(), r.calls.end(), RecordedCall{PALETTE_BANK_FLIP, 0x009CDE}), 1);
            // The first service after the thinning is the display-list clear or the bank step.
            ASSERT_GE(r.calls.size(), 5u);
            EXPECT_EQ(r.d0_at_call[4], c.d0[pass]);
            const uint8_t held = c.mode == 0x80 ? 0x5A : (ran ? 0x00 : 0xFF);
            EXPECT_EQ(m.read8(task_pass_held), held);
            EXPECT_EQ(m.read8(main_pass_counter), static_cast<uint8_t>(c.first_counter + pass + 1));
            EXPECT_EQ(r.cycles, c.cycles[pass]);
        }
    }
}

struct TailCase {
    const char* what;
    uint8_t coin, flags, flags_2;
    bool card_clears_bit_7;
    std::vector<RecordedCall> tail;  // the services after draw_level_notice
    uint8_t coin_after;
    int64_t cycles;
    uint64_t instructions;
};

const TailCase TAIL_CASES[] = {
    {"a counted coin queues sound command $7F once", 0x84, 0x00, 0x00, false,
     calls_of({QUEUE_SOUND_COMMAND, DRAW_PLAYER_STATUS}), 0x00, 704, 49},
    {"any other coin value is left alone", 0x85, 0x00, 0x00, false, calls_of({DRAW_PLAYER_STATUS}), 0x85, 658, 46},
    {"no coin", 0x04, 0x00, 0x00, false, calls_of({DRAW_PLAYER_STATUS}), 0x04, 658, 46},
    {"card-slot status, then the sound test while bit 7 stays set", 0x00, 0x00, 0x80, false,
     calls_of({DRAW_CARD_SLOT_STATUS, SOUND_TEST_STEP, DRAW_PLAYER_STATUS}), 0x00, 700, 48},
    {"the card step clears bit 7: no sound test", 0x00, 0x00, 0x80, true,
     calls_of({DRAW_CARD_SLOT_STATUS, DRAW_PLAYER_STATUS}), 0x00, 680, 47},
    {"other bits of game_flags_2 do nothing", 0x00, 0x00, 0x7F, false, calls_of({DRAW_PLAYER_STATUS}), 0x00, 658,
     46},
    {"bit 5 of game_flags: the four-button check", 0x00, 0x20, 0x00, false,
     calls_of({CHECK_FOUR_BUTTONS, DRAW_PLAYER_STATUS}), 0x00, 678, 47},
    {"everything at once", 0x84, 0xFF, 0xFF, false,
     calls_of({QUEUE_SOUND_COMMAND, DRAW_CARD_SLOT_STATUS, SOUND_TEST_STEP, CHECK_FOUR_BUTTONS, DRAW_PLAYER_STATUS}),
     0x00, 658 - 122 + 72 + 48 + 46 + 46 + 18, 46 - 9 + 5 + 3 + 3 + 3 + 1},
};

TEST(GameMainLoop, TailStepsFollowTheCoinAndTheFlags) {
    for (const TailCase& c : TAIL_CASES) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_up_pass(m);
        m.write8(coin_sound_request, c.coin);
        m.write8(game_flags, c.flags);
        m.write8(game_flags_2, c.flags_2);
        uint32_t sound_d0 = 0;
        const PassRecord r = run_pass(m, [&](GameMachine& mm, uint32_t target) {
            if (target == UPDATE_PAUSE) mm.flag(FLAG_Z) = 1;
            if (target == DRAW_CARD_SLOT_STATUS && c.card_clears_bit_7)
                mm.write8(game_flags_2, mm.read8(game_flags_2) & 0x7F);
        });
        for (size_t i = 0; i < r.calls.size(); ++i)
            if (r.calls[i].target == QUEUE_SOUND_COMMAND) sound_d0 = r.d0_at_call[i];

        std::vector<RecordedCall> expected(EVERY_STEP.begin(), EVERY_STEP.end() - 1);
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(r.calls, expected);
        EXPECT_EQ(m.read8(coin_sound_request), c.coin_after);
        if (c.coin == 0x84) {
            EXPECT_EQ(sound_d0 & 0xFFFF, 0x007Fu);
        }
        EXPECT_EQ(r.cycles, c.cycles);
        EXPECT_EQ(r.instructions, c.instructions);
    }
}

TEST(GameMainLoop, SystemLatchZeroIsClearedOnlyWhenAskedAndSetEveryPass) {
    for (uint8_t flags_3 : {0x00, 0x7F, 0x80, 0xFF}) {
        SCOPED_TRACE(int{flags_3});
        GameMachine m;
        set_up_pass(m);
        m.write8(game_flags_3, flags_3);

        const PassRecord r = run_pass(m, pause_returns_z(true));

        std::vector<AccessLogEntry> expected;
        if (flags_3 & 0x80) expected.push_back({1, 1, LATCH_0_CLEAR, 1});
        expected.push_back({1, 1, LATCH_0_SET, 0});
        ASSERT_EQ(r.latch_writes.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(r.latch_writes[i].is_write, expected[i].is_write);
            EXPECT_EQ(r.latch_writes[i].size, expected[i].size);
            EXPECT_EQ(r.latch_writes[i].addr, expected[i].addr);
            EXPECT_EQ(r.latch_writes[i].value, expected[i].value);
        }
        EXPECT_EQ(r.cycles, (flags_3 & 0x80) ? 658 - 10 + 12 + 20 : 658);
    }
}

TEST(GameMainLoop, ClosingBranchStartsTheNextPassWhileBudgetRemains) {
    GameMachine m;
    set_up_pass(m);
    m.write8(main_pass_active, 0xFF);
    m.write8(palette_copy_request, 0x00);

    m.run_block(0x009D38, 0);  // budget used up: the back-edge exits
    EXPECT_EQ(m.pc(), PASS_START);
    EXPECT_EQ(cpu.cycles, 20 + 10);
    EXPECT_EQ(m.read8(palette_copy_request), 0x00);

    m.run_block(0x009D38, cpu.cycles + 60);  // room for the next pass's start, up to its frame wait
    EXPECT_EQ(m.pc(), FRAME_WAIT);
    EXPECT_EQ(cpu.cycles, 30 + 30 + 54);
    EXPECT_EQ(m.read8(main_pass_active), 0x00);
    EXPECT_EQ(m.read8(palette_copy_request), 0xFF);
}

// Routines that start at an instruction inside the loop, entered with the flags as found.
struct InnerEntryCase {
    const char* what;
    uint32_t entry;
    uint8_t z, flags;
    uint32_t target;
    int64_t cycles;
    uint64_t instructions;
};

const InnerEntryCase INNER_ENTRY_CASES[] = {
    {"the sprite set-up's JSR", SPRITE_STEP, 0, 0x00, SPRITE_CONTROL_FRAME, 20, 1},
    {"the sound-test branch with Z set goes on to the status display", SOUND_TEST_BRANCH, 1, 0x00,
     DRAW_PLAYER_STATUS, 10 + 16 + 10 + 18, 4},
    {"the sound-test branch with Z set and bit 5: the four-button check", SOUND_TEST_BRANCH, 1, 0x20,
     CHECK_FOUR_BUTTONS, 10 + 16 + 12 + 18, 4},
    {"the sound-test branch with Z clear calls the sound test", SOUND_TEST_BRANCH, 0, 0x20, SOUND_TEST_STEP, 12 + 18,
     2},
    {"the sound-test call", SOUND_TEST_CALL, 1, 0x00, SOUND_TEST_STEP, 18, 1},
};

TEST(GameMainLoop, RoutinesInsideTheLoopRunFromTheirInstruction) {
    for (const InnerEntryCase& c : INNER_ENTRY_CASES) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.write8(game_flags, c.flags);
        m.flag(FLAG_Z) = c.z;
        const uint32_t sp = m.a(7);

        m.run_block(c.entry, 0);

        EXPECT_EQ(m.pc(), c.target);
        EXPECT_EQ(m.a(7), sp - 4);
        EXPECT_EQ(m.read32(sp - 4), RETURN_OF.at(c.target));
        EXPECT_EQ(cpu.cycles, c.cycles);
        EXPECT_EQ(cpu.instr_count, c.instructions);
    }
}

TEST(GameMainLoop, StrayEntryInsideTheSoundCallSetsBitOneOfD7AndJoinsStep15) {
    struct Case {
        uint32_t d7, d7_after;
        uint8_t n;
    };
    const Case cases[] = {{0x12345680, 0x12345682, 1}, {0xFFFFFF00, 0xFFFFFF02, 0}, {0x00000002, 0x00000002, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d7);
        GameMachine m;
        m.d(7) = c.d7;
        m.flag(FLAG_X) = 1;
        m.flag(FLAG_V) = 1;
        m.flag(FLAG_C) = 1;
        const uint32_t sp = m.a(7);

        m.run_block(STRAY_IN_SOUND_JSR, 0);

        EXPECT_EQ(m.d(7), c.d7_after);
        EXPECT_EQ(m.flag(FLAG_N), c.n);  // the bit tests that follow change only Z
        EXPECT_EQ(m.flag(FLAG_V), 0);
        EXPECT_EQ(m.flag(FLAG_C), 0);
        EXPECT_EQ(m.flag(FLAG_X), 1);
        EXPECT_EQ(m.pc(), DRAW_PLAYER_STATUS);
        EXPECT_EQ(m.read32(sp - 4), 0x009D38u);
        EXPECT_EQ(cpu.cycles, 8 + 96);
        EXPECT_EQ(cpu.instr_count, 8u);
    }
}

}  // namespace
