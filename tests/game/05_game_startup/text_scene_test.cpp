// The text countdown and the scene of the attract start: the countdown's text call and its 241
// passes, the scene start and the scene wait with its title text and removal request, the
// signal 64 that leaves both for game mode 5 through the exit tail, and the entries that begin
// inside instructions. The services they call belong to code not built here: the tests stand
// in for them and record what they were given.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "05_game_startup/game_globals.h"
#include "game_machine.h"

namespace {

using namespace game_globals;

constexpr uint32_t COUNTDOWN_CODE = 0x00AE5C;  // the handler's first instruction, no entry
constexpr uint32_t COUNTDOWN_HANDLER = 0x00AE62;
constexpr uint32_t COUNTDOWN_DECODE = 0x00AE52;
constexpr uint32_t COUNTDOWN_AFTER_TEXT = 0x00AE7C;
constexpr uint32_t COUNTDOWN_STEP = 0x00AE88;
constexpr uint32_t COUNTDOWN_STEP_BRANCH = 0x00AE8E;
constexpr uint32_t COUNTDOWN_RETURN = 0x00AE98;
constexpr uint32_t SCENE_START = 0x00AEAA;
constexpr uint32_t SCENE_AFTER_START = 0x00AEB6;
constexpr uint32_t SCENE_WAIT = 0x00AEBC;
constexpr uint32_t SCENE_WAIT_MISALIGNED = 0x00AEBE;
constexpr uint32_t SCENE_AFTER_TITLE = 0x00AED4;
constexpr uint32_t SCENE_REMOVAL_CALL = 0x00AEE4;
constexpr uint32_t SCENE_REMOVAL_MISALIGNED = 0x00AEE8;
constexpr uint32_t SCENE_AFTER_REMOVAL = 0x00AEEA;
constexpr uint32_t RANDOM_MATCH_HANDLER = 0x00AEF2;
constexpr uint32_t EXIT_AFTER_RASTER = 0x00B49A;
constexpr uint32_t EXIT_AFTER_PARK = 0x00B49E;
constexpr uint32_t RESTART_TASK_SYSTEM_STEP = 0x00B4A6;

constexpr uint32_t QUEUE_TEXT = 0x001686;
constexpr uint32_t REQUEST_TASK_REMOVAL = 0x001362;
constexpr uint32_t RESET_RASTER_EFFECTS = 0x00E164;
constexpr uint32_t PARK_PLAYER_SLOT_TASKS = 0x00E118;
constexpr uint32_t START_MODE1_SCENE = 0x01CE04;
constexpr uint32_t DRAW_TITLE_TEXT = 0x00B3B8;

constexpr uint32_t COUNTDOWN_TEXT = 0x030CBE;
constexpr uint32_t CALLER = 0x012344;  // a return address nothing else uses
constexpr uint16_t BREAK_SIGNAL = 64;

// One call of a stood-in service: where it went, where it was to return to, and the registers
// that carry its arguments.
struct ServiceCall {
    uint32_t target;
    uint32_t return_address;
    uint32_t d0, d1, d2, d3, a0;
    bool operator==(const ServiceCall&) const = default;
};

void PrintTo(const ServiceCall& c, std::ostream* os) {
    *os << std::hex << "{$" << c.target << " ret $" << c.return_address << " d0 $" << c.d0 << " d1 $"
        << c.d1 << " d2 $" << c.d2 << " d3 $" << c.d3 << " a0 $" << c.a0 << "}";
}

// The machine as the main loop calls a main-flow step (A4 = the main-flow block), with every
// service of this code stood in and recorded.
struct FlowMachine {
    GameMachine m;
    std::vector<ServiceCall> calls;

    FlowMachine() {
        m.a(4) = game_globals_block;
        for (uint32_t service : {QUEUE_TEXT, REQUEST_TASK_REMOVAL, RESET_RASTER_EFFECTS, PARK_PLAYER_SLOT_TASKS,
                                 START_MODE1_SCENE, DRAW_TITLE_TEXT})
            m.stand_in(service, [this, service](GameMachine& g) {
                calls.push_back({service, g.read32(g.a(7)), g.d(0), g.d(1), g.d(2), g.d(3), g.a(0)});
            });
    }

    std::vector<uint32_t> targets() const {
        std::vector<uint32_t> t;
        for (const ServiceCall& c : calls) t.push_back(c.target);
        return t;
    }

    // Runs one block from entry as a subroutine of CALLER.
    void run_one_block(uint32_t entry) {
        m.a(7) -= 4;
        m.write32(m.a(7), CALLER);
        m.run_block(entry);
    }

    // One main-loop pass: the handler named in the block, called with A4 = the block.
    uint32_t run_pass() {
        const uint32_t handler = m.read32(main_flow_handler);
        m.a(4) = game_globals_block;
        EXPECT_TRUE(m.call(handler)) << std::hex << "handler $" << handler;
        return handler;
    }
};

// The variables these steps write, set to values they never write.
void fill_flow_variables(GameMachine& m) {
    m.write16(game_mode, 0x1234);
    m.write8(screen_state, 0x33);
    m.write8(screen_state_request, 0x44);
    m.write8(main_flow_countdown, 0x55);
    m.write16(main_flow_break_word, 0x0000);
    m.write16(main_flow_scene_word, 0x0000);
}

// ---- the text countdown ------------------------------------------------------------------------

TEST(TextScene, CountdownQueuesItsLineAndCountsTheFirstPass) {
    FlowMachine f;
    GameMachine& m = f.m;
    fill_flow_variables(m);
    m.write32(main_flow_handler, COUNTDOWN_CODE);
    m.d(0) = 0xAAAA0000;
    m.d(1) = 0xBBBB0000;
    m.d(2) = 0xCCCC1111;
    m.d(3) = 0xDDDD0000;
    const uint32_t sp = m.a(7);

    // From $00AE5C, where the interpreter runs the text's LEA up to the native entry.
    EXPECT_EQ(f.run_pass(), COUNTDOWN_CODE);

    const std::vector<ServiceCall> expected = {
        {QUEUE_TEXT, COUNTDOWN_AFTER_TEXT, 0xAAAA7300, 0xBBBB000D, 0xCCCC0000, 0xDDDD71AE, COUNTDOWN_TEXT}};
    EXPECT_EQ(f.calls, expected);
    EXPECT_EQ(m.read8(main_flow_countdown), 0xEF);  // $F0, and this pass's count
    EXPECT_EQ(m.read32(main_flow_handler), COUNTDOWN_STEP);
    EXPECT_EQ(m.read8(screen_state), 0x33);
    EXPECT_EQ(m.read16(game_mode), 0x1234);
    EXPECT_EQ(m.a(7), sp);
}

TEST(TextScene, CountdownRuns241PassesThenStartsTheScene) {
    FlowMachine f;
    GameMachine& m = f.m;
    fill_flow_variables(m);
    m.write32(main_flow_handler, COUNTDOWN_CODE);

    int passes = 0;
    while (m.read32(main_flow_handler) != SCENE_START && passes < 300) {
        f.run_pass();
        ++passes;
        if (passes < 241) {
            EXPECT_EQ(m.read8(screen_state), 0x33) << "pass " << passes;
        }
    }

    EXPECT_EQ(passes, 241);
    EXPECT_EQ(m.read8(main_flow_countdown), 0xFF);
    EXPECT_EQ(m.read8(screen_state), 7);
    EXPECT_EQ(f.targets(), std::vector<uint32_t>{QUEUE_TEXT});  // the line is queued once
}

// One pass of the countdown step on its two inputs.
struct CountdownCase {
    const char* what;
    uint16_t break_word;
    uint8_t countdown;
    uint8_t countdown_after;
    uint32_t handler_after;
    uint8_t screen_state_after;
    bool exits;  // through the exit tail: leaves at reset_raster_effects
    int64_t cycles;
    uint64_t instructions;
};

const CountdownCase COUNTDOWN_CASES[] = {
    {"counting", 0, 0x05, 0x04, COUNTDOWN_STEP, 0x33, false, 68, 5},
    {"the count reaches 0 without a borrow", 0, 0x01, 0x00, COUNTDOWN_STEP, 0x33, false, 68, 5},
    {"a count of $80 and more is unsigned", 0, 0x80, 0x7F, COUNTDOWN_STEP, 0x33, false, 68, 5},
    {"the borrow", 0, 0x00, 0xFF, SCENE_START, 7, false, 106, 7},
    {"the signal", BREAK_SIGNAL, 0x05, 0x05, COUNTDOWN_STEP, 0xFB, true, 108, 7},
    {"the signal wins over the borrow", BREAK_SIGNAL, 0x00, 0x00, COUNTDOWN_STEP, 0xFB, true, 108, 7},
    {"64 in the high byte is no signal", 0x4000, 0x05, 0x04, COUNTDOWN_STEP, 0x33, false, 68, 5},
    {"65 is no signal", 65, 0x00, 0xFF, SCENE_START, 7, false, 106, 7},
};

TEST(TextScene, CountdownStepOnePass) {
    for (const CountdownCase& c : COUNTDOWN_CASES) {
        SCOPED_TRACE(c.what);
        FlowMachine f;
        GameMachine& m = f.m;
        fill_flow_variables(m);
        m.write32(main_flow_handler, COUNTDOWN_STEP);
        m.write16(main_flow_break_word, c.break_word);
        m.write8(main_flow_countdown, c.countdown);
        const uint32_t sp = m.a(7);

        f.run_one_block(COUNTDOWN_STEP);

        EXPECT_EQ(m.read8(main_flow_countdown), c.countdown_after);
        EXPECT_EQ(m.read32(main_flow_handler), c.handler_after);
        EXPECT_EQ(m.read8(screen_state), c.screen_state_after);
        if (c.exits) {
            EXPECT_EQ(m.pc(), RESET_RASTER_EFFECTS);
            EXPECT_EQ(m.read32(m.a(7)), EXIT_AFTER_RASTER);
            EXPECT_EQ(m.read16(game_mode), 5);
            EXPECT_EQ(m.read16(main_flow_break_word), 0);
            EXPECT_EQ(m.read8(screen_state_request), 0xFF);
            EXPECT_EQ(m.flag(FLAG_N), 1);  // of the request's $FF
        } else {
            EXPECT_EQ(m.pc(), CALLER);
            EXPECT_EQ(m.a(7), sp);
            EXPECT_EQ(m.read16(game_mode), 0x1234);
            EXPECT_EQ(m.read16(main_flow_break_word), c.break_word);
            EXPECT_EQ(m.read8(screen_state_request), 0x44);
        }
        EXPECT_EQ(cpu.cycles, c.cycles);
        EXPECT_EQ(cpu.instr_count, c.instructions);
    }
}

// The edge of the first pass: the signal already there when the handler installs the step.
TEST(TextScene, SignalInTheHandlersOwnPassLeavesWithTheCountUntouched) {
    FlowMachine f;
    GameMachine& m = f.m;
    fill_flow_variables(m);
    m.write32(main_flow_handler, COUNTDOWN_CODE);
    m.write16(main_flow_break_word, BREAK_SIGNAL);

    f.run_pass();

    EXPECT_EQ(f.targets(), (std::vector<uint32_t>{QUEUE_TEXT, RESET_RASTER_EFFECTS, PARK_PLAYER_SLOT_TASKS}));
    EXPECT_EQ(f.calls[1].return_address, EXIT_AFTER_RASTER);
    EXPECT_EQ(f.calls[2].return_address, EXIT_AFTER_PARK);
    EXPECT_EQ(m.read8(main_flow_countdown), 0xF0);
    EXPECT_EQ(m.read32(main_flow_handler), RESTART_TASK_SYSTEM_STEP);
    EXPECT_EQ(m.read16(game_mode), 5);
    EXPECT_EQ(m.read16(main_flow_break_word), 0);
    EXPECT_EQ(m.read8(screen_state), 0xFB);
    EXPECT_EQ(m.read8(screen_state_request), 0xFF);
}

// The step entered at its BEQ.W decides on the Z flag it finds, whatever the signal word holds.
TEST(TextScene, CountdownBranchEntryFollowsTheZFlag) {
    for (uint8_t z : {0, 1}) {
        SCOPED_TRACE(z ? "Z set" : "Z clear");
        FlowMachine f;
        GameMachine& m = f.m;
        fill_flow_variables(m);
        m.write8(main_flow_countdown, 0x10);
        m.flag(FLAG_Z) = z;

        f.run_one_block(COUNTDOWN_STEP_BRANCH);

        EXPECT_EQ(m.pc(), z ? RESET_RASTER_EFFECTS : CALLER);
        EXPECT_EQ(m.read16(game_mode), z ? 5 : 0x1234);
        EXPECT_EQ(m.read8(main_flow_countdown), z ? 0x10 : 0x0F);
    }
}

// Each stretch of the countdown between two exits is one block.
struct BlockCase {
    uint32_t entry;
    uint32_t next_pc;
    uint32_t pushed;  // 0: returns to the caller
    int64_t cycles;
    uint64_t instructions;
};

// Where a block went: the next PC and, when it calls on, the return address it pushed.
void expect_block_exit(GameMachine& m, const BlockCase& c, uint32_t sp) {
    EXPECT_EQ(m.pc(), c.next_pc);
    if (c.pushed != 0) {
        EXPECT_EQ(m.a(7), sp - 8);
        EXPECT_EQ(m.read32(m.a(7)), c.pushed);
    } else {
        EXPECT_EQ(m.a(7), sp);
    }
}

const BlockCase COUNTDOWN_BLOCKS[] = {
    {COUNTDOWN_HANDLER, QUEUE_TEXT, COUNTDOWN_AFTER_TEXT, 60, 7},
    {COUNTDOWN_AFTER_TEXT, CALLER, 0, 104, 7},
    {COUNTDOWN_RETURN, CALLER, 0, 16, 1},
    {EXIT_AFTER_RASTER, PARK_PLAYER_SLOT_TASKS, EXIT_AFTER_PARK, 18, 1},
    {EXIT_AFTER_PARK, CALLER, 0, 36, 2},
};

TEST(TextScene, CountdownBlocks) {
    for (const BlockCase& c : COUNTDOWN_BLOCKS) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry);
        FlowMachine f;
        GameMachine& m = f.m;
        fill_flow_variables(m);
        m.write32(main_flow_handler, 0x00ABCDEF);
        m.write8(main_flow_countdown, 0x30);
        const uint32_t sp = m.a(7);

        f.run_one_block(c.entry);

        expect_block_exit(m, c, sp);
        const uint32_t handler = c.entry == COUNTDOWN_AFTER_TEXT ? COUNTDOWN_STEP
                                 : c.entry == EXIT_AFTER_PARK    ? RESTART_TASK_SYSTEM_STEP
                                                                 : 0x00ABCDEF;
        EXPECT_EQ(m.read32(main_flow_handler), handler);
        EXPECT_EQ(m.read8(main_flow_countdown), c.entry == COUNTDOWN_AFTER_TEXT ? 0xEF : 0x30);
        EXPECT_EQ(cpu.cycles, c.cycles);
        EXPECT_EQ(cpu.instr_count, c.instructions);
    }
}

TEST(TextScene, CountdownTextCallLeavesTheFlagsOfItsLastMove) {
    FlowMachine f;
    GameMachine& m = f.m;
    for (int flag : {FLAG_N, FLAG_Z, FLAG_V, FLAG_C}) m.flag(flag) = 1;
    m.flag(FLAG_X) = 1;
    m.a(0) = COUNTDOWN_TEXT;

    f.run_one_block(COUNTDOWN_HANDLER);

    EXPECT_EQ(m.a(0), COUNTDOWN_TEXT);
    EXPECT_EQ(m.flag(FLAG_X), 1);
    for (int flag : {FLAG_N, FLAG_Z, FLAG_V, FLAG_C}) EXPECT_EQ(m.flag(flag), 0) << "flag " << flag;
}

// $00AE52 runs the region table's last words: BTST, then two ORI.W on the words at A7 with a
// post-increment each, so the call it ends with pushes its return address over the ORed words,
// the caller's return address; the long above them is not touched.
TEST(TextScene, TableDecodeStepsOverTheCallersReturnAndQueuesTheLine) {
    FlowMachine f;
    GameMachine& m = f.m;
    fill_flow_variables(m);
    const uint32_t sp = m.a(7);
    m.write32(sp - 4, 0x00000000);  // the caller's return address, above it a marker
    m.write32(sp, 0xCAFEF00D);
    m.a(7) = sp - 4;
    m.d(0) = 3;
    m.d(1) = 0x00000008;  // bit 3 set: BTST gives Z clear, then the ORIs decide the flags

    m.run_block(COUNTDOWN_DECODE);

    EXPECT_EQ(m.pc(), QUEUE_TEXT);
    EXPECT_EQ(m.a(0), COUNTDOWN_TEXT);
    EXPECT_EQ(m.a(7), sp - 4);
    EXPECT_EQ(m.read32(sp - 4), COUNTDOWN_AFTER_TEXT);
    EXPECT_EQ(m.read32(sp), 0xCAFEF00Du);
    EXPECT_EQ(m.d(0) & 0xFFFF, 0x7300u);
    EXPECT_EQ(m.d(3) & 0xFFFF, 0x71AEu);
    EXPECT_EQ(cpu.cycles, 110);
    EXPECT_EQ(cpu.instr_count, 11u);
}

// ---- the scene ---------------------------------------------------------------------------------

struct SceneCase {
    const char* what;
    uint16_t break_word;
    uint16_t scene_word;
    std::vector<uint32_t> services;  // after start_mode1_scene
    uint32_t handler_after;
    uint8_t screen_state_after;
    uint16_t game_mode_after;
};

const SceneCase SCENE_CASES[] = {
    {"the scene runs on", 0, 0x0000, {DRAW_TITLE_TEXT}, SCENE_WAIT, 0x33, 1},
    {"$FFFE is not the end", 0, 0xFFFE, {DRAW_TITLE_TEXT}, SCENE_WAIT, 0x33, 1},
    {"the scene over in the first pass", 0, 0xFFFF, {REQUEST_TASK_REMOVAL}, RANDOM_MATCH_HANDLER, 7, 1},
    {"the signal", BREAK_SIGNAL, 0x0000, {RESET_RASTER_EFFECTS, PARK_PLAYER_SLOT_TASKS}, RESTART_TASK_SYSTEM_STEP,
     0xFB, 5},
    {"the signal wins over the scene's end", BREAK_SIGNAL, 0xFFFF, {RESET_RASTER_EFFECTS, PARK_PLAYER_SLOT_TASKS},
     RESTART_TASK_SYSTEM_STEP, 0xFB, 5},
};

TEST(TextScene, SceneStartAndItsFirstWaitInOnePass) {
    for (const SceneCase& c : SCENE_CASES) {
        SCOPED_TRACE(c.what);
        FlowMachine f;
        GameMachine& m = f.m;
        fill_flow_variables(m);
        m.write32(main_flow_handler, SCENE_START);
        m.write16(main_flow_break_word, c.break_word);
        m.write16(main_flow_scene_word, c.scene_word);
        uint16_t game_mode_at_start = 0;
        m.stand_in(START_MODE1_SCENE, [&](GameMachine& g) {
            game_mode_at_start = g.read16(game_mode);
            f.calls.push_back({START_MODE1_SCENE, g.read32(g.a(7)), 0, 0, 0, 0, 0});
        });
        const uint32_t sp = m.a(7);

        f.run_pass();

        std::vector<uint32_t> expected = {START_MODE1_SCENE};
        expected.insert(expected.end(), c.services.begin(), c.services.end());
        EXPECT_EQ(f.targets(), expected);
        EXPECT_EQ(f.calls[0].return_address, SCENE_AFTER_START);
        EXPECT_EQ(game_mode_at_start, 1);
        EXPECT_EQ(m.read32(main_flow_handler), c.handler_after);
        EXPECT_EQ(m.read8(screen_state), c.screen_state_after);
        EXPECT_EQ(m.read16(game_mode), c.game_mode_after);
        EXPECT_EQ(m.read16(main_flow_scene_word), c.scene_word);
        EXPECT_EQ(m.read16(main_flow_break_word), c.break_word == BREAK_SIGNAL ? 0 : c.break_word);
        EXPECT_EQ(m.read8(screen_state_request), c.break_word == BREAK_SIGNAL ? 0xFF : 0x44);
        for (const ServiceCall& call : f.calls) {
            if (call.target == DRAW_TITLE_TEXT) {
                EXPECT_EQ(call.return_address, SCENE_AFTER_TITLE);
            }
            if (call.target == REQUEST_TASK_REMOVAL) {
                EXPECT_EQ(call.return_address, SCENE_AFTER_REMOVAL);
                EXPECT_EQ(call.d0 & 0xFFFF, 0x8000u);
                EXPECT_EQ(call.d1 & 0xFFFF, 0x9FFFu);
            }
        }
        EXPECT_EQ(m.a(7), sp);
    }
}

TEST(TextScene, SceneWaitRunsEveryPassUntilTheSceneEnds) {
    FlowMachine f;
    GameMachine& m = f.m;
    fill_flow_variables(m);
    m.write32(main_flow_handler, SCENE_START);

    std::vector<uint32_t> handlers_run;
    for (int pass = 0; pass < 10 && m.read32(main_flow_handler) != RANDOM_MATCH_HANDLER; ++pass) {
        if (pass == 4) m.write16(main_flow_scene_word, 0xFFFF);  // the scene reports its end
        handlers_run.push_back(f.run_pass());
    }

    const std::vector<uint32_t> expected_handlers = {SCENE_START, SCENE_WAIT, SCENE_WAIT, SCENE_WAIT, SCENE_WAIT};
    EXPECT_EQ(handlers_run, expected_handlers);
    const std::vector<uint32_t> expected_services = {START_MODE1_SCENE, DRAW_TITLE_TEXT, DRAW_TITLE_TEXT,
                                                     DRAW_TITLE_TEXT,   DRAW_TITLE_TEXT, REQUEST_TASK_REMOVAL};
    EXPECT_EQ(f.targets(), expected_services);
    EXPECT_EQ(m.read32(main_flow_handler), RANDOM_MATCH_HANDLER);
    EXPECT_EQ(m.read8(screen_state), 7);
}

const BlockCase SCENE_BLOCKS[] = {
    {SCENE_START, START_MODE1_SCENE, SCENE_AFTER_START, 36, 2},
    {SCENE_AFTER_START, DRAW_TITLE_TEXT, SCENE_AFTER_TITLE, 94, 6},
    {SCENE_WAIT, DRAW_TITLE_TEXT, SCENE_AFTER_TITLE, 74, 5},
    {SCENE_AFTER_TITLE, CALLER, 0, 16, 1},
    {SCENE_REMOVAL_CALL, REQUEST_TASK_REMOVAL, SCENE_AFTER_REMOVAL, 20, 1},
    {SCENE_AFTER_REMOVAL, CALLER, 0, 36, 2},
};

TEST(TextScene, SceneBlocks) {
    for (const BlockCase& c : SCENE_BLOCKS) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry);
        FlowMachine f;
        GameMachine& m = f.m;
        fill_flow_variables(m);
        m.write32(main_flow_handler, 0x00ABCDEF);
        const uint32_t sp = m.a(7);

        f.run_one_block(c.entry);

        expect_block_exit(m, c, sp);
        const uint32_t handler = c.entry == SCENE_AFTER_START     ? SCENE_WAIT
                                 : c.entry == SCENE_AFTER_REMOVAL ? RANDOM_MATCH_HANDLER
                                                                  : 0x00ABCDEF;
        EXPECT_EQ(m.read32(main_flow_handler), handler);
        EXPECT_EQ(m.read16(game_mode), c.entry == SCENE_START ? 1 : 0x1234);
        EXPECT_EQ(cpu.cycles, c.cycles);
        EXPECT_EQ(cpu.instr_count, c.instructions);
    }
}

// The scene's end: the removal request's arguments leave N set and the upper halves kept.
TEST(TextScene, SceneEndLoadsTheRemovalRangeAsWords) {
    FlowMachine f;
    GameMachine& m = f.m;
    fill_flow_variables(m);
    m.write16(main_flow_scene_word, 0xFFFF);
    m.d(0) = 0x12340000;
    m.d(1) = 0x56780000;

    f.run_one_block(SCENE_WAIT);

    EXPECT_EQ(m.pc(), REQUEST_TASK_REMOVAL);
    EXPECT_EQ(m.read32(m.a(7)), SCENE_AFTER_REMOVAL);
    EXPECT_EQ(m.d(0), 0x12348000u);
    EXPECT_EQ(m.d(1), 0x56789FFFu);
    EXPECT_EQ(m.flag(FLAG_N), 1);
    EXPECT_EQ(m.flag(FLAG_Z), 0);
    EXPECT_EQ(m.read8(screen_state), 7);
    EXPECT_EQ(cpu.cycles, 106);
    EXPECT_EQ(cpu.instr_count, 8u);
}

// ---- entries inside the scene wait's instructions ----------------------------------------------

// $00AEBE: ORI.W #$20,D0 leaves Z clear, so even the signal word 64 does not leave for mode 5.
TEST(TextScene, MisalignedCompareOrsD0AndSkipsTheSignal) {
    struct Case {
        uint16_t scene_word;
        uint32_t next_pc;
        uint32_t pushed;
        int64_t cycles;
        uint64_t instructions;
    };
    for (const Case& c : {Case{0x0000, DRAW_TITLE_TEXT, SCENE_AFTER_TITLE, 66, 5},
                          Case{0xFFFF, REQUEST_TASK_REMOVAL, SCENE_AFTER_REMOVAL, 98, 8}}) {
        SCOPED_TRACE(testing::Message() << std::hex << "scene word $" << c.scene_word);
        FlowMachine f;
        GameMachine& m = f.m;
        fill_flow_variables(m);
        m.write16(main_flow_break_word, BREAK_SIGNAL);
        m.write16(main_flow_scene_word, c.scene_word);
        m.d(0) = 0xABCD0000;

        f.run_one_block(SCENE_WAIT_MISALIGNED);

        EXPECT_EQ(m.pc(), c.next_pc);
        EXPECT_EQ(m.read32(m.a(7)), c.pushed);
        EXPECT_EQ(m.d(0), c.scene_word == 0 ? 0xABCD0020u : 0xABCD8000u);
        EXPECT_EQ(m.read16(main_flow_break_word), BREAK_SIGNAL);
        EXPECT_EQ(m.read16(game_mode), 0x1234);
        EXPECT_EQ(cpu.cycles, c.cycles);
        EXPECT_EQ(cpu.instr_count, c.instructions);
    }
}

// $00AEE8: MOVE.B -(A2),$28BC(A1), ORI.B #$F2,D0, then the store's RTS.
TEST(TextScene, MisalignedCallCopiesAByteAndOrsD0) {
    struct Case {
        uint8_t byte;
        uint8_t n, z;  // of the MOVE.B, overwritten by the ORI.B
    };
    for (const Case& c : {Case{0x00, 0, 1}, Case{0x80, 1, 0}, Case{0x21, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "byte " << int(c.byte));
        FlowMachine f;
        GameMachine& m = f.m;
        fill_flow_variables(m);
        m.a(2) = 0x103001;
        m.a(1) = 0x101000;
        m.write8(0x103000, c.byte);
        m.write8(0x101000 + 0x28BC, 0x5A);
        m.write8(0x101000 + 0x28BD, 0x6B);
        m.d(0) = 0x11223300;
        m.flag(FLAG_X) = 1;
        m.flag(FLAG_V) = 1;
        m.flag(FLAG_C) = 1;

        f.run_one_block(SCENE_REMOVAL_MISALIGNED);

        EXPECT_EQ(m.a(2), 0x103000u);
        EXPECT_EQ(m.read8(0x101000 + 0x28BC), c.byte);
        EXPECT_EQ(m.read8(0x101000 + 0x28BD), 0x6B);
        EXPECT_EQ(m.d(0), 0x112233F2u);
        EXPECT_EQ(m.flag(FLAG_N), 1);
        EXPECT_EQ(m.flag(FLAG_Z), 0);
        EXPECT_EQ(m.flag(FLAG_V), 0);
        EXPECT_EQ(m.flag(FLAG_C), 0);
        EXPECT_EQ(m.flag(FLAG_X), 1);
        EXPECT_EQ(m.pc(), CALLER);
        EXPECT_EQ(m.read32(main_flow_handler), 0u);  // nothing stored: the store's words were code
        EXPECT_EQ(cpu.cycles, 42);
        EXPECT_EQ(cpu.instr_count, 3u);
    }
}

}  // namespace
