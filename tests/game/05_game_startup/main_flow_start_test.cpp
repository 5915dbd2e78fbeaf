// The first main-flow steps of the attract start: the resets of $00ACA8, the screen reset and
// the two palette-reload hand-overs, the settings step with its home-mode defaults, and the
// chain run pass by pass as the main loop runs it. The reset, settings and palette-reload
// services belong to other code: the tests stand in for them; the task system's
// set_task_handler runs as built.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

#include "05_game_startup/game_globals.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/palette.h"

namespace {

using namespace game_globals;

constexpr uint32_t START_HANDLER = 0x00ACA8;
constexpr uint32_t START_AFTER_INIT_TASKS = 0x00ACB4;
constexpr uint32_t START_AFTER_PALETTE_SLOTS = 0x00ACBA;
constexpr uint32_t START_AFTER_SOUND_QUEUE = 0x00ACC0;
constexpr uint32_t START_AFTER_COPY_QUEUE = 0x00ACC6;
constexpr uint32_t START_RETURN = 0x00ACF8;
constexpr uint32_t SCREEN_RESET_HANDLER = 0x00ACFA;
constexpr uint32_t SCREEN_RESET_AFTER_CLEAR = 0x00ACFE;
constexpr uint32_t SCREEN_RESET_RETURN = 0x00AD10;
constexpr uint32_t OTHER_BANK_HANDLER = 0x00AD12;
// Lies inside the six-byte JSR that ends at OTHER_BANK_RETURN: the opcode is at $00AD1E, so this
// is the first word of its address operand.
constexpr uint32_t OTHER_BANK_MISALIGNED = 0x00AD20;
constexpr uint32_t OTHER_BANK_RETURN = 0x00AD24;
constexpr uint32_t SETTINGS_HANDLER = 0x00AD26;
constexpr uint32_t HOME_DEFAULTS = 0x00AD30;
// Marks the end of the chain: the tests compare main_flow_handler with this address and do not run
// the routine.
constexpr uint32_t SCENE_START_HANDLER = 0x00AEAA;

constexpr uint32_t INIT_TASK_SYSTEM = 0x0013B4;
constexpr uint32_t SET_TASK_HANDLER = 0x0012E8;
constexpr uint32_t CLEAR_PALETTE_SLOTS = 0x072F84;
constexpr uint32_t RESET_SOUND_QUEUE = 0x0752CE;
constexpr uint32_t CLEAR_PALETTE_COPY_QUEUE = 0x009A2E;
constexpr uint32_t CLEAR_SPRITE_VRAM = 0x00E93A;
constexpr uint32_t APPLY_SYSTEM_GAME_SETTINGS = 0x00AD52;
constexpr uint32_t PALETTE_RELOAD = 0x00E6E8;
constexpr uint32_t PALETTE_RELOAD_ALT_BANK = 0x00E7FA;

constexpr uint32_t ARCADE_MODE = 0x10FD82;       // system work area: 0 = home operation
constexpr uint32_t PLAYER_CAN_START = 0x10E006;  // word: player 1's byte, then player 2's
constexpr uint32_t CALLER = 0x012344;  // a return address nothing else uses

// The machine as the main loop calls a main-flow step: A4 = the main-flow block.
struct FlowMachine {
    GameMachine m;
    std::vector<RecordedCall> calls;

    FlowMachine() { m.a(4) = game_globals_block; }

    void stand_in_recorded(uint32_t target) {
        m.stand_in(target, [this, target](GameMachine& g) {
            calls.push_back({target, g.read32(g.a(7))});
        });
    }

    // Runs one block from entry as a subroutine of CALLER.
    void run_one_block(uint32_t entry) {
        // Pushes the return address by hand as a JSR would, so a block that ends in RTS leaves
        // with PC = CALLER and A7 back at its old value.
        m.a(7) -= 4;
        m.write32(m.a(7), CALLER);
        m.run_block(entry);
    }
};

// Every byte the first step writes, set to a value it does not write.
void fill_start_variables(GameMachine& m) {
    m.write16(game_mode, 0x1234);
    m.write8(palette_bank_select, 0x90);
    m.write8(sound_choice, 0x05);
    m.write8(coin_sound_request, 0x84);
    // The four words get different values because the step does not treat them alike:
    // flow_word_e0b0 ends as 1, the other three as 0.
    m.write16(flow_word_e0ae, 0xAAAA);
    m.write16(flow_word_e0b0, 0xBBBB);
    m.write16(flow_word_e0b2, 0xCCCC);
    m.write16(flow_word_e0b4, 0xDDDD);
    m.write8(flow_byte_56ae, 0x77);
    // The step's own address, so a stretch that leaves the handler alone can be told from the one
    // that names the screen reset.
    m.write32(main_flow_handler, START_HANDLER);
}

// ---- main_flow_start_handler ----------------------------------------------------------------

TEST(MainFlowStart, FirstStepResetsTheGameAndNamesTheScreenReset) {
    FlowMachine f;
    GameMachine& m = f.m;
    fill_start_variables(m);
    // The neighbours of the words and bytes it clears stay as they are.
    m.write8(palette_flip_count, 0x03);
    m.write8(settings_byte_e055, 0x66);
    m.write16(0x10E0B6, 0x5555);
    m.write8(card_state_byte, 0x27);
    // Starts non-zero, so the later check for 0 also fails if the first service is not called.
    uint16_t game_mode_at_first_call = 0xFFFF;
    // Written out instead of using stand_in_recorded because it must also sample game_mode at the
    // moment of the call: the clear has to come before the task system is set up, and a check
    // after the step could not show that order.
    m.stand_in(INIT_TASK_SYSTEM, [&](GameMachine& g) {
        game_mode_at_first_call = g.read16(game_mode);
        f.calls.push_back({INIT_TASK_SYSTEM, g.read32(g.a(7))});
    });
    for (uint32_t service : {CLEAR_PALETTE_SLOTS, RESET_SOUND_QUEUE, CLEAR_PALETTE_COPY_QUEUE})
        f.stand_in_recorded(service);
    // Puts the palette hardware state on bank 0, so that finding bank 1 afterwards proves the step
    // made the switch.
    palette_select_bank(0);
    const uint32_t sp = m.a(7);

    ASSERT_TRUE(m.call(START_HANDLER));

    const std::vector<RecordedCall> expected = {{INIT_TASK_SYSTEM, START_AFTER_INIT_TASKS},
                                               {CLEAR_PALETTE_SLOTS, START_AFTER_PALETTE_SLOTS},
                                               {RESET_SOUND_QUEUE, START_AFTER_SOUND_QUEUE},
                                               {CLEAR_PALETTE_COPY_QUEUE, START_AFTER_COPY_QUEUE}};
    EXPECT_EQ(f.calls, expected);
    EXPECT_EQ(game_mode_at_first_call, 0);
    EXPECT_EQ(m.read16(game_mode), 0);
    EXPECT_EQ(m.read8(palette_bank_select), 0);
    EXPECT_EQ(palette_state.palette_bank, 1);  // PALETTE_BANK_1_SELECT written
    EXPECT_EQ(m.read8(sound_choice), 0);
    EXPECT_EQ(m.read8(coin_sound_request), 0);
    EXPECT_EQ(m.read16(flow_word_e0ae), 0);
    EXPECT_EQ(m.read16(flow_word_e0b0), 1);
    EXPECT_EQ(m.read16(flow_word_e0b2), 0);
    EXPECT_EQ(m.read16(flow_word_e0b4), 0);
    EXPECT_EQ(m.read8(flow_byte_56ae), 0);
    EXPECT_EQ(m.read32(main_flow_handler), SCREEN_RESET_HANDLER);
    EXPECT_EQ(m.read8(palette_flip_count), 0x03);
    EXPECT_EQ(m.read8(settings_byte_e055), 0x66);
    EXPECT_EQ(m.read16(0x10E0B6), 0x5555);
    EXPECT_EQ(m.read8(card_state_byte), 0x27);
    // The four calls and the final return must leave the stack balanced.
    EXPECT_EQ(m.a(7), sp);
}

// Each stretch between two calls is one block: where it leaves, what it pushes, what it costs.
struct StartBlockCase {
    uint32_t entry;
    uint32_t next_pc;
    uint32_t pushed;  // 0: returns to the caller
    int64_t cycles;
    uint64_t instructions;
};

// The rows add up from their instructions. A JSR alone costs 20 cycles, so the 40 of the first row
// are the clear of game_mode plus its call. The row with 11 instructions is ten stores and the
// RTS: 188 - 16 leaves 172 cycles for the stores. The last row is the RTS alone.
const StartBlockCase START_BLOCKS[] = {
    {START_HANDLER, INIT_TASK_SYSTEM, START_AFTER_INIT_TASKS, 40, 2},
    {START_AFTER_INIT_TASKS, CLEAR_PALETTE_SLOTS, START_AFTER_PALETTE_SLOTS, 20, 1},
    {START_AFTER_PALETTE_SLOTS, RESET_SOUND_QUEUE, START_AFTER_SOUND_QUEUE, 20, 1},
    {START_AFTER_SOUND_QUEUE, CLEAR_PALETTE_COPY_QUEUE, START_AFTER_COPY_QUEUE, 20, 1},
    {START_AFTER_COPY_QUEUE, CALLER, 0, 188, 11},
    {START_RETURN, CALLER, 0, 16, 1},
};

TEST(MainFlowStart, EachStretchOfTheFirstStepIsOneBlock) {
    for (const StartBlockCase& c : START_BLOCKS) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry);
        // A new machine for each row, because the cycle and instruction counts below are compared
        // as totals, not as differences.
        FlowMachine f;
        GameMachine& m = f.m;
        fill_start_variables(m);
        const uint32_t sp = m.a(7);

        f.run_one_block(c.entry);

        EXPECT_EQ(m.pc(), c.next_pc);
        if (c.pushed != 0) {
            // Eight bytes down: four for CALLER, pushed by run_one_block, and four for the return
            // address the block's own call pushes.
            EXPECT_EQ(m.a(7), sp - 8);
            EXPECT_EQ(m.read32(m.a(7)), c.pushed);
        } else {
            EXPECT_EQ(m.a(7), sp);
        }
        // Only the first stretch clears game_mode; only the last one names the next step.
        EXPECT_EQ(m.read16(game_mode), c.entry == START_HANDLER ? 0 : 0x1234);
        EXPECT_EQ(m.read32(main_flow_handler),
                  c.entry == START_AFTER_COPY_QUEUE ? SCREEN_RESET_HANDLER : START_HANDLER);
        EXPECT_EQ(cpu.cycles, c.cycles);
        EXPECT_EQ(cpu.instr_count, c.instructions);
    }
}

TEST(MainFlowStart, EnteredAfterTheLastResetRunsOnlyTheStoresAndTheReturn) {
    // Both values of X are tried because MOVE leaves X alone: with a single value, code that
    // forced X to that value would pass.
    for (uint8_t x : {0, 1}) {
        FlowMachine f;
        GameMachine& m = f.m;
        fill_start_variables(m);
        palette_select_bank(0);
        m.flag(FLAG_X) = x;
        // The other four flags start set, so each 0 checked below must come from the block.
        m.flag(FLAG_N) = 1;
        m.flag(FLAG_Z) = 1;
        m.flag(FLAG_V) = 1;
        m.flag(FLAG_C) = 1;

        f.run_one_block(START_AFTER_COPY_QUEUE);

        // The clear of game_mode lies before this entry, so the planted value survives.
        EXPECT_EQ(m.read16(game_mode), 0x1234);
        EXPECT_EQ(m.read8(palette_bank_select), 0);
        EXPECT_EQ(palette_state.palette_bank, 1);
        EXPECT_EQ(m.read8(sound_choice), 0);
        EXPECT_EQ(m.read8(coin_sound_request), 0);
        EXPECT_EQ(m.read16(flow_word_e0ae), 0);
        EXPECT_EQ(m.read16(flow_word_e0b0), 1);
        EXPECT_EQ(m.read16(flow_word_e0b2), 0);
        EXPECT_EQ(m.read16(flow_word_e0b4), 0);
        EXPECT_EQ(m.read8(flow_byte_56ae), 0);
        EXPECT_EQ(m.read32(main_flow_handler), SCREEN_RESET_HANDLER);
        // The flags of the closing MOVE.L.
        EXPECT_EQ(m.flag(FLAG_X), x);
        // The long moved last is $0000ACFA, which is neither negative nor zero, so N and Z are
        // both clear; MOVE clears V and C whatever the value.
        EXPECT_EQ(m.flag(FLAG_N), 0);
        EXPECT_EQ(m.flag(FLAG_Z), 0);
        EXPECT_EQ(m.flag(FLAG_V), 0);
        EXPECT_EQ(m.flag(FLAG_C), 0);
    }
}

// ---- the two hand-overs to the palette reloads ----------------------------------------------

struct HandOverCase {
    const char* what;
    uint32_t entry;
    uint32_t pending_before;  // the long at +12 of the main-flow block
    uint32_t reload_handler;
    uint32_t continuation;
    bool switched;  // false: a switch was pending, nothing changes
};

// The third and fourth rows differ only in the top bit of the pending long: $0000AD12 lets the
// switch through, $8000AD12 holds it off. $0000AD12 is also what the first hand-over leaves there
// as its continuation, so a non-zero leftover must not block the second one.
const HandOverCase HAND_OVERS[] = {
    {"screen reset", SCREEN_RESET_HANDLER, 0x00000000, PALETTE_RELOAD, OTHER_BANK_HANDLER, true},
    {"screen reset, switch pending", SCREEN_RESET_HANDLER, 0x80001234, PALETTE_RELOAD, OTHER_BANK_HANDLER,
     false},
    {"other bank", OTHER_BANK_HANDLER, 0x0000AD12, PALETTE_RELOAD_ALT_BANK, SETTINGS_HANDLER, true},
    {"other bank, switch pending", OTHER_BANK_HANDLER, 0x8000AD12, PALETTE_RELOAD_ALT_BANK, SETTINGS_HANDLER,
     false},
};

TEST(MainFlowStart, HandOversNameThePaletteReloadAndItsContinuation) {
    for (const HandOverCase& c : HAND_OVERS) {
        SCOPED_TRACE(c.what);
        FlowMachine f;
        GameMachine& m = f.m;
        m.write32(main_flow_handler, c.entry);
        m.write32(main_flow_pending_handler, c.pending_before);
        f.stand_in_recorded(CLEAR_SPRITE_VRAM);
        const uint32_t sp = m.a(7);

        ASSERT_TRUE(m.call(c.entry));

        // D0 and D1 carry the new handler and its continuation to set_task_handler. They are
        // checked in the pending rows too, since the step makes the same request whether or not it
        // is granted.
        EXPECT_EQ(m.d(0), c.reload_handler);
        EXPECT_EQ(m.d(1), c.continuation);
        EXPECT_EQ(m.a(7), sp);
        if (c.entry == SCREEN_RESET_HANDLER) {
            // Expected in the pending row as well: the sprite clear comes before the switch is
            // tried, so a held-off step repeats it on the next pass.
            const std::vector<RecordedCall> expected = {{CLEAR_SPRITE_VRAM, SCREEN_RESET_AFTER_CLEAR}};
            EXPECT_EQ(f.calls, expected);
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
        if (c.switched) {
            EXPECT_EQ(m.read32(main_flow_handler), c.reload_handler);
            EXPECT_EQ(m.read32(main_flow_pending_handler), c.continuation);
        } else {
            EXPECT_EQ(m.read32(main_flow_handler), c.entry);  // the step runs again next pass
            EXPECT_EQ(m.read32(main_flow_pending_handler), c.pending_before);
        }
    }
}

// The calls of the hand-overs leave with the return addresses the steps resume at.
TEST(MainFlowStart, HandOversLeaveAtTheirCalls) {
    struct Block {
        uint32_t entry, next_pc, pushed;
    };
    const Block blocks[] = {{SCREEN_RESET_HANDLER, CLEAR_SPRITE_VRAM, SCREEN_RESET_AFTER_CLEAR},
                            {SCREEN_RESET_AFTER_CLEAR, SET_TASK_HANDLER, SCREEN_RESET_RETURN},
                            {OTHER_BANK_HANDLER, SET_TASK_HANDLER, OTHER_BANK_RETURN}};
    for (const Block& b : blocks) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << b.entry);
        FlowMachine f;
        f.run_one_block(b.entry);
        EXPECT_EQ(f.m.pc(), b.next_pc);
        EXPECT_EQ(f.m.read32(f.m.a(7)), b.pushed);
    }
    // What is left after each set_task_handler call only returns to the main loop.
    for (uint32_t entry : {SCREEN_RESET_RETURN, OTHER_BANK_RETURN}) {
        FlowMachine f;
        f.run_one_block(entry);
        EXPECT_EQ(f.m.pc(), CALLER);
    }
}

TEST(MainFlowStart, MisalignedEntryOrsTheCallsLowByteIntoD0) {
    for (uint8_t x : {0, 1}) {
        FlowMachine f;
        GameMachine& m = f.m;
        // The low byte $01 has a bit that $E8 lacks, so an OR can be told from a plain load.
        m.d(0) = 0x12345601;
        m.flag(FLAG_X) = x;
        m.flag(FLAG_Z) = 1;
        m.flag(FLAG_V) = 1;
        m.flag(FLAG_C) = 1;

        f.run_one_block(OTHER_BANK_MISALIGNED);

        // Read from the operand, the words $0000 $12E8 are ORI.B #$E8,D0. $01 | $E8 = $E9, and a
        // byte operation leaves the upper 24 bits at $123456. Bit 7 of $E9 is set, hence N = 1 and
        // Z = 0.
        EXPECT_EQ(m.d(0), 0x123456E9u);
        // ORI to a data register clears V and C but does not touch X, so X is run with both
        // values.
        EXPECT_EQ(m.flag(FLAG_X), x);
        EXPECT_EQ(m.flag(FLAG_N), 1);
        EXPECT_EQ(m.flag(FLAG_Z), 0);
        EXPECT_EQ(m.flag(FLAG_V), 0);
        EXPECT_EQ(m.flag(FLAG_C), 0);
        EXPECT_EQ(m.pc(), CALLER);
        EXPECT_EQ(cpu.instr_count, 2u);  // the ORI and the RTS
    }
}

// ---- the settings step and the home-mode defaults -------------------------------------------

struct SettingsCase {
    const char* what;
    uint8_t arcade_mode;
    bool home;
};

const SettingsCase SETTINGS_CASES[] = {
    {"home operation", 0x00, true},
    {"arcade operation", 0x80, false},
    {"any non-zero mode byte is arcade", 0x01, false},
};

TEST(MainFlowStart, SettingsStepGivesHomeCreditsOnlyInHomeMode) {
    for (const SettingsCase& c : SETTINGS_CASES) {
        SCOPED_TRACE(c.what);
        FlowMachine f;
        GameMachine& m = f.m;
        m.write8(ARCADE_MODE, c.arcade_mode);
        m.write8(screen_state, 0x00);
        // Different from each other and from the default 4, so an untouched, swapped or wrongly
        // written count shows up.
        m.write8(home_credits_p1, 0x09);
        m.write8(home_credits_p2, 0x08);
        m.write16(PLAYER_CAN_START, 0x0000);
        // The byte just after the two start bytes at $10E006 and $10E007; a write wider than the
        // pair would change it.
        m.write8(0x10E008, 0x5A);
        m.write32(main_flow_handler, SETTINGS_HANDLER);
        // Not 7, so the check below proves that screen_state was stored before the settings
        // service was called.
        uint8_t screen_state_at_settings = 0;
        m.stand_in(APPLY_SYSTEM_GAME_SETTINGS, [&](GameMachine& g) {
            screen_state_at_settings = g.read8(screen_state);
            f.calls.push_back({APPLY_SYSTEM_GAME_SETTINGS, g.read32(g.a(7))});
        });
        const uint32_t sp = m.a(7);

        ASSERT_TRUE(m.call(SETTINGS_HANDLER));

        // The service returns to HOME_DEFAULTS in every case, so the code there runs in both modes
        // and itself decides by the mode byte.
        const std::vector<RecordedCall> expected = {{APPLY_SYSTEM_GAME_SETTINGS, HOME_DEFAULTS}};
        EXPECT_EQ(f.calls, expected);
        EXPECT_EQ(screen_state_at_settings, 7);
        EXPECT_EQ(m.read8(screen_state), 7);
        EXPECT_EQ(m.read8(home_credits_p1), c.home ? 4 : 0x09);
        EXPECT_EQ(m.read8(home_credits_p2), c.home ? 4 : 0x08);
        EXPECT_EQ(m.read8(PLAYER_CAN_START), c.home ? 1 : 0);
        EXPECT_EQ(m.read8(PLAYER_CAN_START + 1), c.home ? 1 : 0);
        EXPECT_EQ(m.read8(0x10E008), 0x5A);
        EXPECT_EQ(m.read32(main_flow_handler), SCENE_START_HANDLER);
        EXPECT_EQ(m.a(7), sp);
    }
}

// ---- the chain, one step per main-loop pass -------------------------------------------------

// The palette reloads stand in as multi-pass handlers: each runs for `passes` passes and then
// makes the continuation at +12 the handler, as the real ones do.
void stand_in_reload(GameMachine& m, uint32_t address, int passes) {
    // The count is shared, so any copies of the callback count down together. passes must be at
    // least 1: from 0 the first call gives -1 and the hand-over is never made.
    auto left = std::make_shared<int>(passes);
    m.stand_in(address, [left](GameMachine& g) {
        if (--*left == 0) g.write32(main_flow_handler, g.read32(main_flow_pending_handler));
    });
}

TEST(MainFlowStart, ChainRunsFromTheStartToTheSceneOnePassAStep) {
    for (uint8_t arcade : {0x00, 0x80}) {
        SCOPED_TRACE(arcade ? "arcade" : "home");
        FlowMachine f;
        GameMachine& m = f.m;
        m.write8(ARCADE_MODE, arcade);
        m.write32(main_flow_handler, START_HANDLER);
        for (uint32_t service : {INIT_TASK_SYSTEM, CLEAR_PALETTE_SLOTS, RESET_SOUND_QUEUE, CLEAR_SPRITE_VRAM,
                                 APPLY_SYSTEM_GAME_SETTINGS})
            m.stand_in(service);
        // The two reloads get different lengths, so the expected list also shows which one ran
        // where.
        stand_in_reload(m, PALETTE_RELOAD, 3);
        stand_in_reload(m, PALETTE_RELOAD_ALT_BANK, 2);

        std::vector<uint32_t> handlers_run;
        // The full chain takes 1 + 1 + 3 + 1 + 2 + 1 = 9 passes. The limit of 12 ends the loop if
        // a step keeps naming itself, and the list comparison then fails.
        for (int pass = 0; pass < 12 && m.read32(main_flow_handler) != SCENE_START_HANDLER; ++pass) {
            // Read before the call, because the step may replace the handler while it runs.
            const uint32_t handler = m.read32(main_flow_handler);
            handlers_run.push_back(handler);
            m.a(4) = game_globals_block;  // as the main loop sets it before each call
            ASSERT_TRUE(m.call(handler));
        }

        const std::vector<uint32_t> expected = {START_HANDLER,         SCREEN_RESET_HANDLER,
                                                PALETTE_RELOAD,        PALETTE_RELOAD,
                                                PALETTE_RELOAD,        OTHER_BANK_HANDLER,
                                                PALETTE_RELOAD_ALT_BANK, PALETTE_RELOAD_ALT_BANK,
                                                SETTINGS_HANDLER};
        EXPECT_EQ(handlers_run, expected);
        EXPECT_EQ(m.read32(main_flow_handler), SCENE_START_HANDLER);
        EXPECT_EQ(m.read8(screen_state), 7);
        // The arcade run expects 0 because nothing was planted here: the new machine's bytes must
        // still be as they began.
        EXPECT_EQ(m.read8(home_credits_p1), arcade ? 0 : 4);
        // Both players' bytes read as one word: 1 and 1 give $0101.
        EXPECT_EQ(m.read16(PLAYER_CAN_START), arcade ? 0 : 0x0101);
    }
}

}  // namespace
