// The attract sequence's random match, step by step: the two stage draws from the ROM table,
// the screen reset with its sound requests, the fighters' set-up and its one-pass wait, the
// enable step and the stage spawn, then the whole chain as the main loop runs it. The services
// of other code stand in; the task system's task_wait_frames and task_wait_handler run as built.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <ostream>
#include <vector>

#include "05_game_startup/game_globals.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

using namespace game_globals;

// The steps hand over by storing the next step's address in main_flow_handler. The order is
// RANDOM_MATCH_HANDLER, SCREEN_RESET_HANDLER, FIGHTERS_HANDLER, a wait, ENABLE_HANDLER and
// STAGE_SPAWN_HANDLER.
constexpr uint32_t RANDOM_MATCH_HANDLER = 0x00AEF2;
// This address and the other MISALIGNED ones lie inside an instruction, so the processor reads
// operand words as opcodes until it falls back in step with the real code.
constexpr uint32_t PICK_MISALIGNED = 0x00AF04;
constexpr uint32_t PICK_MISALIGNED_A = 0x00AF0A;
// PICK_FIRST and PICK_SECOND have two roles: they are the return addresses pushed for the two
// random_nibble calls and the starts of the blocks that use the results.
constexpr uint32_t PICK_FIRST = 0x00AF12;
constexpr uint32_t PICK_SECOND = 0x00AF26;
constexpr uint32_t PICK_MISALIGNED_B = 0x00AF2E;
// Sixteen words between the first step and the second: $00AF4A + 2 * 16 = $00AF6A, the screen
// reset.
constexpr uint32_t RANDOM_STAGE_TABLE = 0x00AF4A;
constexpr uint32_t SCREEN_RESET_HANDLER = 0x00AF6A;
constexpr uint32_t SCREEN_AFTER_FILL = 0x00AF7A;
constexpr uint32_t SCREEN_AFTER_PALETTE = 0x00AF80;
constexpr uint32_t SCREEN_AFTER_SOUND_4 = 0x00AF96;
constexpr uint32_t SCREEN_MISALIGNED = 0x00AFA0;
constexpr uint32_t SCREEN_AFTER_SOUND_7 = 0x00AFA8;
constexpr uint32_t FIGHTERS_HANDLER = 0x00AFB0;
constexpr uint32_t FIGHTERS_AFTER_SLOTS = 0x00AFB4;
constexpr uint32_t FIGHTERS_AFTER_PALETTE = 0x00AFBA;
constexpr uint32_t FIGHTERS_AFTER_TABLE_A = 0x00AFC0;
constexpr uint32_t FIGHTERS_AFTER_TABLE_B = 0x00AFC6;
constexpr uint32_t FIGHTERS_RETURN = 0x00AFD6;
constexpr uint32_t ENABLE_HANDLER = 0x00AFD8;
constexpr uint32_t STAGE_SPAWN_HANDLER = 0x00AFF8;
constexpr uint32_t SPAWN_AFTER_SPAWNER = 0x00AFFE;
constexpr uint32_t SPAWN_CONTINUE = 0x00B010;

constexpr uint32_t RANDOM_NIBBLE = 0x072E76;
constexpr uint32_t QUEUE_SOUND_COMMAND = 0x075302;
constexpr uint32_t CLEAR_PALETTE_SLOTS = 0x072F84;
constexpr uint32_t FILL_SPRITE_CONTROL_8001 = 0x00E9BA;
constexpr uint32_t START_PLAYER_SLOT_TASKS = 0x00E0CE;
constexpr uint32_t SELECT_STAGE_PALETTE = 0x00F59C;
constexpr uint32_t PICK_SETTING_A = 0x05B4EC;
constexpr uint32_t PICK_SETTING_B = 0x05B57C;
constexpr uint32_t TASK_WAIT_FRAMES = 0x0012FC;
constexpr uint32_t TASK_WAIT_HANDLER = 0x001318;
constexpr uint32_t RUN_STAGE_SPAWNER = 0x011B4A;
constexpr uint32_t CREATE_TASK = 0x00126E;
constexpr uint32_t STAGE_PALETTE_TASK = 0x007962;

constexpr uint32_t FLOW_CONTINUATION = 0x10000C;  // long +12 of the main-flow block
constexpr uint32_t FLOW_WAIT_COUNT = 0x100014;    // byte +20 of the main-flow block
constexpr uint32_t CALLER = 0x012344;             // a return address nothing else uses

// A table with distinct words, so that every index shows in the result.
constexpr uint16_t STAGES[16] = {0x0100, 0x0101, 0x0102, 0x0103, 0x0104, 0x0105, 0x0106, 0x0107,
                                 0x0108, 0x0109, 0x010A, 0x010B, 0x010C, 0x010D, 0x010E, 0x0105};

// The machine as the main loop calls a main-flow step (A4 = the main-flow block), with the
// stage table in place and every service of other code recorded.
struct MatchMachine {
    GameMachine m;
    std::vector<RecordedCall> calls;
    std::deque<uint16_t> nibbles;     // what random_nibble hands out, in order
    std::vector<uint16_t> sounds;     // the words queue_sound_command received
    // The register arguments of one create_task call: A6, the low word of D7, and the whole of D6.
    struct TaskRequest {
        uint32_t handler, priority, parent;
    };
    std::vector<TaskRequest> tasks;   // what create_task was asked for

    MatchMachine() {
        m.a(4) = game_globals_block;
        // The ROM's own stages are replaced word by word, so the expected results come from STAGES
        // alone.
        for (unsigned i = 0; i < 16; ++i) m.patch_rom(RANDOM_STAGE_TABLE + 2 * i, {STAGES[i]});
        m.stand_in(RANDOM_NIBBLE, [this](GameMachine& g) {
            record(g, RANDOM_NIBBLE);
            const uint16_t n = nibbles.empty() ? 0 : nibbles.front();
            if (!nibbles.empty()) nibbles.pop_front();
            // Just the low word of D0 changes, and it stays within 0 to 15. The untouched high
            // half lets the first-step test see that its own code works on words too.
            g.d(0) = (g.d(0) & 0xFFFF0000u) | (n & 0x000F);
        });
        m.stand_in(QUEUE_SOUND_COMMAND, [this](GameMachine& g) {
            record(g, QUEUE_SOUND_COMMAND);
            sounds.push_back(static_cast<uint16_t>(g.d(0)));
        });
        m.stand_in(CREATE_TASK, [this](GameMachine& g) {
            record(g, CREATE_TASK);
            tasks.push_back({g.a(6), g.d(7) & 0xFFFF, g.d(6)});
            // The results the caller gets back: a fixed address in A1 and 0 in D7.
            g.a(1) = 0x100800;
            g.d(7) = 0;
        });
        // These services leave registers and memory alone. Whatever a test sees change around such
        // a call was done by the step itself.
        for (uint32_t service : {CLEAR_PALETTE_SLOTS, FILL_SPRITE_CONTROL_8001, START_PLAYER_SLOT_TASKS,
                                 SELECT_STAGE_PALETTE, PICK_SETTING_A, PICK_SETTING_B, RUN_STAGE_SPAWNER})
            m.stand_in(service, [this, service](GameMachine& g) { record(g, service); });
    }

    void record(GameMachine& g, uint32_t target) { calls.push_back({target, g.read32(g.a(7))}); }

    // Runs one block from entry as a subroutine of CALLER.
    void run_one_block(uint32_t entry) {
        // Lowers A7 from where it stands, so a block that returns puts it back to its old value.
        // Unlike m.call, this runs a single block and stops at CALLER or at the entry of the
        // routine called next.
        m.a(7) -= 4;
        m.write32(m.a(7), CALLER);
        m.run_block(entry);
    }
};

// ---- the first step: the match and the two draws ---------------------------------------------

struct DrawCase {
    const char* what;
    uint16_t first, second;  // the two nibbles
    // The byte goes up by one when the two drawn words are equal and is left alone otherwise.
    uint8_t flags_before;
    uint8_t flags_after;
};

// Indexes 5 and 15 both hold $0105, so that row shows that the drawn words are compared and not
// the indexes. In the wrap row, $FF plus 1 becomes $00.
const DrawCase DRAWS[] = {
    {"different stages", 3, 9, 0x40, 0x40},
    {"the same index twice", 7, 7, 0x40, 0x41},
    {"two indexes holding the same word", 5, 15, 0x02, 0x03},
    {"the same stage twice wraps the byte", 0, 0, 0xFF, 0x00},
    {"the table's ends", 15, 0, 0x10, 0x10},
};

TEST(RandomMatch, FirstStepSetsUpTheMatchAndDrawsTwoStages) {
    for (const DrawCase& c : DRAWS) {
        SCOPED_TRACE(c.what);
        MatchMachine f;
        GameMachine& m = f.m;
        f.nibbles = {c.first, c.second};
        // Only the high half matters here, since the draws replace the low word. It must still be
        // $ABCD at the end.
        m.d(0) = 0xABCD0000;
        // Junk in each word that the step sets or clears, so a store that did not happen cannot
        // pass as a 0 or a small number left over from start-up.
        m.write16(game_mode, 0x1234);
        m.write16(match_player_sides, 0x1234);
        m.write16(match_word_5666, 0x5555);
        m.write16(match_word_5668, 0x6666);
        m.write16(flow_selector, 0x7777);
        m.write8(fighter_flags_init_2, c.flags_before);
        // With the flags at $FF the increment wraps, and the carry must not reach this neighbour.
        m.write8(0x105624, 0x99);  // the byte beside the flags
        m.write32(main_flow_handler, RANDOM_MATCH_HANDLER);
        const uint32_t sp = m.a(7);

        ASSERT_TRUE(m.call(RANDOM_MATCH_HANDLER));

        // Two draws, told apart by their return addresses. No other service may be called in this
        // step.
        const std::vector<RecordedCall> expected = {{RANDOM_NIBBLE, PICK_FIRST}, {RANDOM_NIBBLE, PICK_SECOND}};
        EXPECT_EQ(f.calls, expected);
        EXPECT_EQ(m.read16(game_mode), 2);
        EXPECT_EQ(m.read16(match_player_sides), 4);
        EXPECT_EQ(m.read16(match_word_5666), 0);
        EXPECT_EQ(m.read16(match_word_5668), 0);
        EXPECT_EQ(m.read16(flow_selector), 1);
        EXPECT_EQ(m.read16(stage_number), STAGES[c.first]);
        EXPECT_EQ(m.read16(random_stage_pick_1), STAGES[c.first]);
        EXPECT_EQ(m.read16(random_stage_pick_2), STAGES[c.second]);
        EXPECT_EQ(m.read8(fighter_flags_init_2), c.flags_after);
        EXPECT_EQ(m.read8(0x105624), 0x99);
        // The step ends by naming its successor, which the main loop then runs on the next pass.
        EXPECT_EQ(m.read32(main_flow_handler), SCREEN_RESET_HANDLER);
        EXPECT_EQ(m.d(0), 0xABCD0000u | STAGES[c.first]);  // the compare reloads the first draw
        // Z of the compare, or of the increment when the draws are equal.
        const bool equal = STAGES[c.first] == STAGES[c.second];
        EXPECT_EQ(m.flag(FLAG_Z), equal ? (c.flags_after == 0 ? 1 : 0) : 0);
        EXPECT_EQ(m.a(7), sp);
    }
}

// Each stretch between two calls is one block: where it leaves, what it pushes, what it costs.
struct BlockCase {
    uint32_t entry;
    uint8_t sound_choice;
    uint32_t next_pc;
    // The return address that the block's call leaves on top of CALLER. With 0 the block must end
    // in an RTS to CALLER instead.
    uint32_t pushed;  // 0: returns to the caller
    int64_t cycles;
    uint64_t instructions;
};

// The three blocks of the first step add up to 100 + 62 + 102 = 264 cycles and 19 instructions
// without the random routine. SCREEN_AFTER_SOUND_4 is listed twice because sound_choice decides
// whether it goes on to a second sound or returns.
const BlockCase BLOCKS[] = {
    {RANDOM_MATCH_HANDLER, 0, RANDOM_NIBBLE, PICK_FIRST, 100, 6},
    {PICK_FIRST, 0, RANDOM_NIBBLE, PICK_SECOND, 62, 5},
    {PICK_SECOND, 0, CALLER, 0, 102, 8},  // different draws (D0 = 2 and 4 below)
    {SCREEN_RESET_HANDLER, 0, FILL_SPRITE_CONTROL_8001, SCREEN_AFTER_FILL, 50, 3},
    {SCREEN_AFTER_FILL, 0, CLEAR_PALETTE_SLOTS, SCREEN_AFTER_PALETTE, 20, 1},
    {SCREEN_AFTER_PALETTE, 0, QUEUE_SOUND_COMMAND, SCREEN_AFTER_SOUND_4, 76, 5},
    {SCREEN_AFTER_SOUND_4, 0, QUEUE_SOUND_COMMAND, SCREEN_AFTER_SOUND_7, 52, 4},
    {SCREEN_AFTER_SOUND_4, 1, CALLER, 0, 58, 4},
    {SCREEN_AFTER_SOUND_7, 0, CALLER, 0, 36, 2},
    {FIGHTERS_HANDLER, 0, START_PLAYER_SLOT_TASKS, FIGHTERS_AFTER_SLOTS, 18, 1},
    {FIGHTERS_AFTER_SLOTS, 0, SELECT_STAGE_PALETTE, FIGHTERS_AFTER_PALETTE, 20, 1},
    {FIGHTERS_AFTER_PALETTE, 0, PICK_SETTING_A, FIGHTERS_AFTER_TABLE_A, 20, 1},
    {FIGHTERS_AFTER_TABLE_A, 0, PICK_SETTING_B, FIGHTERS_AFTER_TABLE_B, 20, 1},
    {FIGHTERS_AFTER_TABLE_B, 0, TASK_WAIT_FRAMES, FIGHTERS_RETURN, 40, 3},
    {FIGHTERS_RETURN, 0, CALLER, 0, 16, 1},
    {ENABLE_HANDLER, 0, CALLER, 0, 108, 6},
    {STAGE_SPAWN_HANDLER, 0, RUN_STAGE_SPAWNER, SPAWN_AFTER_SPAWNER, 20, 1},
    {SPAWN_AFTER_SPAWNER, 0, CREATE_TASK, SPAWN_CONTINUE, 44, 4},
};

TEST(RandomMatch, EachStretchIsOneBlock) {
    for (const BlockCase& c : BLOCKS) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry << " sound_choice " << +c.sound_choice);
        MatchMachine f;
        GameMachine& m = f.m;
        m.write8(sound_choice, c.sound_choice);
        // Serves as the drawn nibble for the two PICK blocks. PICK_SECOND doubles it to 4 and
        // reads STAGES[2] = $0102, which differs from the $0101 stored as the first pick, so the
        // increment is skipped.
        m.d(0) = 2;
        m.write16(random_stage_pick_1, STAGES[1]);
        const uint32_t sp = m.a(7);

        f.run_one_block(c.entry);

        EXPECT_EQ(m.pc(), c.next_pc);
        if (c.pushed != 0) {
            // CALLER takes four bytes and the block's own call four more.
            EXPECT_EQ(m.a(7), sp - 8);
            EXPECT_EQ(m.read32(m.a(7)), c.pushed);
        } else {
            EXPECT_EQ(m.a(7), sp);
        }
        // Read as an absolute count, not as a difference, which works because the machine is built
        // anew for each block and has run nothing before it.
        EXPECT_EQ(cpu.cycles, c.cycles);
        EXPECT_EQ(cpu.instr_count, c.instructions);
    }
}

// The same block as PICK_SECOND in the list above, but with equal words. It costs 116 cycles and 9
// instructions where unequal draws cost 102 and 8.
TEST(RandomMatch, EqualDrawsCostTheIncrement) {
    MatchMachine f;
    GameMachine& m = f.m;
    m.d(0) = 1;  // doubled to 2: the word at $00AF4C
    m.write16(random_stage_pick_1, STAGES[1]);

    f.run_one_block(PICK_SECOND);

    EXPECT_EQ(m.read16(random_stage_pick_2), STAGES[1]);
    EXPECT_EQ(m.read8(fighter_flags_init_2), 1);
    EXPECT_EQ(m.pc(), CALLER);
    EXPECT_EQ(cpu.cycles, 116);
    EXPECT_EQ(cpu.instr_count, 9u);
}

// ---- entries inside instructions --------------------------------------------------------------

TEST(RandomMatch, EntryAt0AF04AddsAWordAndOrsD1ThenDraws) {
    // X is tried both ways because an add that took it in would give $8001 for x = 1. The expected
    // sum is $8000 both times.
    for (uint8_t x : {0, 1}) {
        MatchMachine f;
        GameMachine& m = f.m;
        m.a(0) = 0x100100;
        // The displacement $3B7C is an operand word of the real code, read here as part of an ADD
        // from A0, so the source address is $103C7C.
        m.write16(0x100100 + 0x3B7C, 0x8001);
        // As words, $FFFF + $8001 = $18000. The low word $8000 stays, the carry goes to X, and the
        // high half $1111 is kept.
        m.d(3) = 0x1111FFFF;  // + $8001 carries out
        m.d(1) = 0x22220080;
        m.flag(FLAG_X) = x;
        m.write32(main_flow_handler, RANDOM_MATCH_HANDLER);

        f.run_one_block(PICK_MISALIGNED);

        EXPECT_EQ(m.d(3), 0x11118000u);
        EXPECT_EQ(m.flag(FLAG_X), 1);  // the ADD's carry; the ORI keeps X
        // $80 OR $2C gives $AC. Bit 7 is set, so N is 1, and the ORI clears V and C while X keeps
        // the carry from the add.
        EXPECT_EQ(m.d(1), 0x222200ACu);
        EXPECT_EQ(m.flag(FLAG_N), 1);
        EXPECT_EQ(m.flag(FLAG_Z), 0);
        EXPECT_EQ(m.flag(FLAG_V), 0);
        EXPECT_EQ(m.flag(FLAG_C), 0);
        EXPECT_EQ(m.pc(), RANDOM_NIBBLE);
        EXPECT_EQ(m.read32(m.a(7)), PICK_FIRST);
        // The ADD, the ORI and then the real JSR to random_nibble, where the code is back in step.
        EXPECT_EQ(cpu.instr_count, 3u);
        // None of the first step's stores ran.
        EXPECT_EQ(m.read16(game_mode), 0);
        EXPECT_EQ(m.read16(flow_selector), 0);
    }
}

// From $00AF0A the first draw runs with D0 as found: the doubled word indexes the table
// sign-extended, so $FFFE reads the word four bytes in front of it.
struct MisalignedDrawCase {
    uint32_t d0;
    uint16_t expected_stage;
};

// The index is doubled as a word and the high half of D0 is ignored, so $7777000E reads
// STAGES[14]. $FFFE doubles to $FFFC, which is -4, and $00AF4A - 4 = $00AF46 lies in front of the
// patched table, in the ROM's own code.
const MisalignedDrawCase MISALIGNED_DRAWS[] = {
    {0x00000006, STAGES[6]},
    {0x7777000E, STAGES[14]},
    {0x0000FFFE, 0xD625},  // the ADDQ's displacement word at $00AF46
};

TEST(RandomMatch, EntryAt0AF0AAddsAByteOrsD7ThenTakesD0AsTheDraw) {
    for (const MisalignedDrawCase& c : MISALIGNED_DRAWS) {
        SCOPED_TRACE(testing::Message() << std::hex << "D0 $" << c.d0);
        MatchMachine f;
        GameMachine& m = f.m;
        // The displacement $4EB9 is the opcode of the JSR, read here as an operand. The byte sum
        // $7F + $01 = $80 lands in D3.
        m.write8(game_globals_block + 0x4EB9, 0x7F);
        m.d(3) = 0x33330001;
        m.d(7) = 0x44440081;
        m.d(0) = c.d0;
        m.write32(main_flow_handler, RANDOM_MATCH_HANDLER);

        f.run_one_block(PICK_MISALIGNED_A);

        EXPECT_EQ(m.d(3), 0x33330080u);
        // The two words of the JSR's target address, $0007 and $2E76, decode as ORI.B #$76,D7, and
        // $81 OR $76 gives $F7.
        EXPECT_EQ(m.d(7), 0x444400F7u);
        EXPECT_EQ(m.read16(stage_number), c.expected_stage);
        // The same word goes to the current stage and to the first pick. The second step later
        // compares against the pick.
        EXPECT_EQ(m.read16(random_stage_pick_1), c.expected_stage);
        EXPECT_EQ(m.d(0) & 0xFFFF, static_cast<uint32_t>(c.expected_stage));
        EXPECT_EQ(m.pc(), RANDOM_NIBBLE);
        EXPECT_EQ(m.read32(m.a(7)), PICK_SECOND);
        EXPECT_TRUE(f.calls.empty());  // random_nibble was not called before the draw
        // The two stray instructions and the five of the PICK_FIRST block.
        EXPECT_EQ(cpu.instr_count, 7u);
    }
}

TEST(RandomMatch, EntryAt0AF2EStepsA6ThenHandsOverAndCompares) {
    for (bool equal : {false, true}) {
        MatchMachine f;
        GameMachine& m = f.m;
        m.a(6) = 0x100200;
        // Added to D3 as a byte: $FE + $05 = $103, of which $03 stays. The read also moves A6 on
        // by one.
        m.write8(0x100200, 0x05);
        m.d(3) = 0x000000FE;
        // This entry lies behind the store of the second draw, so both picks have to be set by
        // hand for the compare. The stage number is not touched and stays at $0099.
        m.write16(random_stage_pick_1, 0x0042);
        m.write16(random_stage_pick_2, equal ? 0x0042 : 0x0043);
        m.write8(fighter_flags_init_2, 0x10);
        m.write16(stage_number, 0x0099);

        f.run_one_block(PICK_MISALIGNED_B);

        EXPECT_EQ(m.a(6), 0x100201u);
        EXPECT_EQ(m.d(3), 0x00000003u);
        EXPECT_EQ(m.read32(main_flow_handler), SCREEN_RESET_HANDLER);
        EXPECT_EQ(m.read16(stage_number), 0x0099);
        EXPECT_EQ(m.read8(fighter_flags_init_2), equal ? 0x11 : 0x10);
        EXPECT_EQ(m.pc(), CALLER);
    }
}

TEST(RandomMatch, EntryAt0AFA0OrsD7ThenHandsOver) {
    MatchMachine f;
    GameMachine& m = f.m;
    m.d(7) = 0x12345600;
    m.write32(main_flow_handler, SCREEN_RESET_HANDLER);

    f.run_one_block(SCREEN_MISALIGNED);

    // $00 OR $B9 OR $02 gives $BB. The operand 7 of the load and the words of the JSR to
    // queue_sound_command are read as two ORI.B to D7, which is why no sound is queued.
    EXPECT_EQ(m.d(7), 0x123456BBu);
    EXPECT_EQ(m.read32(main_flow_handler), FIGHTERS_HANDLER);
    EXPECT_TRUE(f.sounds.empty());
    EXPECT_EQ(m.pc(), CALLER);
    // 16 cycles and two instructions more than the block from SCREEN_AFTER_SOUND_7, which this
    // entry runs into after the two ORI.B.
    EXPECT_EQ(cpu.cycles, 52);
    EXPECT_EQ(cpu.instr_count, 4u);
}

// ---- the screen reset ------------------------------------------------------------------------

TEST(RandomMatch, ScreenResetQueuesSevenOnlyWithoutSoundChoice) {
    // Zero and two values with a single bit at either end of the byte, so a test of one bit alone
    // would fail here.
    for (uint8_t choice : {0x00, 0x01, 0x80}) {
        SCOPED_TRACE(testing::Message() << "sound_choice " << +choice);
        MatchMachine f;
        GameMachine& m = f.m;
        m.write8(sound_choice, choice);
        m.write8(screen_state, 0x07);
        m.write8(screen_state_request, 0x00);
        m.write8(scene_phase, 0x11);
        m.write16(opponent_fighter_type, 0x0303);
        m.write16(player_fighter_type, 0x0404);
        m.write8(scene_phase_2, 0x22);
        uint8_t state_at_fill = 0, request_at_fill = 0;
        // Replaces the recorder set up by MatchMachine for this address, so it has to record the
        // call itself or the expected order would not match.
        m.stand_in(FILL_SPRITE_CONTROL_8001, [&](GameMachine& g) {
            state_at_fill = g.read8(screen_state);
            request_at_fill = g.read8(screen_state_request);
            f.record(g, FILL_SPRITE_CONTROL_8001);
        });
        const uint32_t sp = m.a(7);

        ASSERT_TRUE(m.call(SCREEN_RESET_HANDLER));

        std::vector<RecordedCall> expected = {{FILL_SPRITE_CONTROL_8001, SCREEN_AFTER_FILL},
                                             {CLEAR_PALETTE_SLOTS, SCREEN_AFTER_PALETTE},
                                             {QUEUE_SOUND_COMMAND, SCREEN_AFTER_SOUND_4}};
        std::vector<uint16_t> expected_sounds = {4};
        // Sound 4 is queued in any case. Sound 7 follows just for a zero choice, and the hand-over
        // to the fighters' step happens either way.
        if (choice == 0) {
            expected.push_back({QUEUE_SOUND_COMMAND, SCREEN_AFTER_SOUND_7});
            expected_sounds.push_back(7);
        }
        EXPECT_EQ(f.calls, expected);
        EXPECT_EQ(f.sounds, expected_sounds);
        EXPECT_EQ(state_at_fill, 0xFB);
        EXPECT_EQ(request_at_fill, 0xFF);
        EXPECT_EQ(m.read8(scene_phase), 0);
        EXPECT_EQ(m.read16(opponent_fighter_type), 0);
        EXPECT_EQ(m.read16(player_fighter_type), 0);
        // This phase byte belongs to the ones that the reset must leave alone, unlike scene_phase
        // above.
        EXPECT_EQ(m.read8(scene_phase_2), 0x22);
        EXPECT_EQ(m.read32(main_flow_handler), FIGHTERS_HANDLER);
        EXPECT_EQ(m.a(7), sp);
    }
}

// ---- the fighters' set-up and the one-pass wait ---------------------------------------------

TEST(RandomMatch, FightersStepCallsItsServicesAndSleepsOnePass) {
    MatchMachine f;
    GameMachine& m = f.m;
    m.write32(main_flow_handler, FIGHTERS_HANDLER);
    const uint32_t sp = m.a(7);

    ASSERT_TRUE(m.call(FIGHTERS_HANDLER));

    const std::vector<RecordedCall> expected = {{START_PLAYER_SLOT_TASKS, FIGHTERS_AFTER_SLOTS},
                                               {SELECT_STAGE_PALETTE, FIGHTERS_AFTER_PALETTE},
                                               {PICK_SETTING_A, FIGHTERS_AFTER_TABLE_A},
                                               {PICK_SETTING_B, FIGHTERS_AFTER_TABLE_B}};
    EXPECT_EQ(f.calls, expected);
    // The arguments of task_wait_frames: the number of passes in D0 and the address to continue at
    // in A0.
    EXPECT_EQ(m.d(0) & 0xFFFF, 1u);
    EXPECT_EQ(m.a(0), ENABLE_HANDLER);
    // The wait parks the enable step in the block's continuation, puts its own handler in charge
    // and stores the count. The main loop then calls the wait handler until the count has run out.
    EXPECT_EQ(m.read32(main_flow_handler), TASK_WAIT_HANDLER);
    EXPECT_EQ(m.read32(FLOW_CONTINUATION), ENABLE_HANDLER);
    EXPECT_EQ(m.read8(FLOW_WAIT_COUNT), 1);
    EXPECT_EQ(m.a(7), sp);
}

// ---- the enable step -------------------------------------------------------------------------

struct EnableCase {
    // The value before doubles as the expected latch, because the step copies the mask before it
    // sets bit 7. Copying afterwards would latch $85 for $05.
    uint8_t mask_before;
    uint8_t mask_after;
};

// Bit 7 is ORed in: $85 stays $85, where an addition would overflow the byte, and $7F becomes $FF.
const EnableCase ENABLES[] = {{0x05, 0x85}, {0x85, 0x85}, {0x00, 0x80}, {0x7F, 0xFF}};

TEST(RandomMatch, EnableStepLatchesTheSlotMaskAndTurnsTheSlotsOn) {
    for (const EnableCase& c : ENABLES) {
        SCOPED_TRACE(testing::Message() << std::hex << "mask $" << +c.mask_before);
        MatchMachine f;
        GameMachine& m = f.m;
        m.write8(display_slot_mask, c.mask_before);
        // A value that none of the cases expects in the latch, so a missing copy is noticed.
        m.write8(display_slot_mask_latched, 0x5A);
        m.write8(input_mode, 0x00);
        m.write8(scene_phase, 0x00);
        m.write32(main_flow_handler, ENABLE_HANDLER);

        ASSERT_TRUE(m.call(ENABLE_HANDLER));

        EXPECT_EQ(m.read8(scene_phase), 17);
        EXPECT_EQ(m.read8(display_slot_mask_latched), c.mask_before);
        EXPECT_EQ(m.read8(display_slot_mask), c.mask_after);
        EXPECT_EQ(m.read8(input_mode), 0xF0);
        EXPECT_EQ(m.read32(main_flow_handler), STAGE_SPAWN_HANDLER);
        EXPECT_TRUE(f.calls.empty());
    }
}

// ---- the stage spawn -------------------------------------------------------------------------

TEST(RandomMatch, StageSpawnRunsTheSpawnerThenCreatesThePaletteTask) {
    MatchMachine f;
    GameMachine& m = f.m;
    // All bits set, so that clearing just the low word of D6 would show in the recorded parent.
    m.d(6) = 0xFFFFFFFF;
    m.d(7) = 0x1234ABCD;
    m.write32(main_flow_handler, STAGE_SPAWN_HANDLER);
    const uint32_t sp = m.a(7);
    // The return address is pushed by hand because the run is stopped in the middle of the step
    // and never returns through m.call.
    m.a(7) -= 4;
    m.write32(m.a(7), CALLER);
    m.pc() = STAGE_SPAWN_HANDLER;

    // Stops at the return address of create_task, before the rest of the step reads any result.
    ASSERT_TRUE(m.run_until(SPAWN_CONTINUE));

    const std::vector<RecordedCall> expected = {{RUN_STAGE_SPAWNER, SPAWN_AFTER_SPAWNER},
                                               {CREATE_TASK, SPAWN_CONTINUE}};
    EXPECT_EQ(f.calls, expected);
    // Fatal, since the lines below read the first element and an empty list has none.
    ASSERT_EQ(f.tasks.size(), 1u);
    EXPECT_EQ(f.tasks[0].handler, STAGE_PALETTE_TASK);
    EXPECT_EQ(f.tasks[0].priority, 0x6000u);
    EXPECT_EQ(f.tasks[0].parent, 0u);  // the whole register: MOVEQ
    EXPECT_EQ(m.read32(main_flow_handler), STAGE_SPAWN_HANDLER);  // the rest of the step decides
    EXPECT_EQ(m.a(7), sp - 4);  // the main loop's return address is still on the stack
}

// ---- the chain, one step per main-loop pass -------------------------------------------------

TEST(RandomMatch, ChainRunsFromTheDrawsToTheStageSpawnOnePassAStep) {
    MatchMachine f;
    GameMachine& m = f.m;
    // Draws 2 and 11 give $0102 and $010B, two different stages.
    f.nibbles = {2, 11};
    m.write8(display_slot_mask, 0x05);
    m.write32(main_flow_handler, RANDOM_MATCH_HANDLER);

    std::vector<uint32_t> handlers_run;
    // The step just stored in main_flow_handler is picked up on the following pass. The limit of
    // ten passes ends the loop if a step never hands over, and the comparison below then reports
    // the handlers that ran.
    for (int pass = 0; pass < 10 && m.read32(main_flow_handler) != STAGE_SPAWN_HANDLER; ++pass) {
        const uint32_t handler = m.read32(main_flow_handler);
        handlers_run.push_back(handler);
        m.a(4) = game_globals_block;  // as the main loop sets it before each call
        ASSERT_TRUE(m.call(handler));
    }

    // Five passes. The wait takes one of its own: with a count of 1 its handler runs once and puts
    // the enable step back, which then runs on the pass after it.
    const std::vector<uint32_t> expected = {RANDOM_MATCH_HANDLER, SCREEN_RESET_HANDLER, FIGHTERS_HANDLER,
                                            TASK_WAIT_HANDLER, ENABLE_HANDLER};
    EXPECT_EQ(handlers_run, expected);
    EXPECT_EQ(m.read32(main_flow_handler), STAGE_SPAWN_HANDLER);
    EXPECT_EQ(m.read16(game_mode), 2);
    EXPECT_EQ(m.read16(stage_number), STAGES[2]);
    EXPECT_EQ(m.read16(random_stage_pick_2), STAGES[11]);
    // The results of the earlier steps must still stand at the end of the chain. scene_phase shows
    // the order: the screen reset clears it and the enable step later sets it to 17.
    EXPECT_EQ(m.read8(screen_state), 0xFB);
    EXPECT_EQ(m.read8(scene_phase), 17);
    EXPECT_EQ(m.read8(display_slot_mask), 0x85);
    EXPECT_EQ(m.read8(display_slot_mask_latched), 0x05);
    EXPECT_EQ(m.read8(input_mode), 0xF0);
}

}  // namespace
