// The hand-over steps after the mode-7 scene's end: one side through the palette reload to
// leave_mode_7_scene or to a joystick choice, both sides through end_mode_7_two_sides and
// two_sides_next_match, and leave_mode_7_scene's two ways by run_started.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "28_game_flow_handlers_1/attract_flow_machine.h"

namespace {

using namespace attract_flow;

// Sets up flow-task memory on an emulated machine, runs blocks of the game's code from fixed
// addresses, and checks which handler and continuation they leave behind. Tests either write
// flow_handler and run a whole pass, or enter a block directly and read the machine where it
// stops. A palette reload is never run here: each test checks the continuation stored for it, and
// the two-sides test then enters that continuation itself. The last two tests cover the watcher at
// 0x00BD10, which reads flow_signal and flow_report and chooses the exit, first by its effects and
// then by its exact cycle and instruction totals.
constexpr uint32_t palette_reload_handler = 0x00E6E8;
constexpr uint32_t game_mode_9_entry = 0x00C40C;

constexpr uint32_t ONE_SIDE_AFTER_RESET = 0x00BD60;
constexpr uint32_t LEAVE_MODE_7_SCENE = 0x00BD7E;
constexpr uint32_t END_TWO_SIDES = 0x00BDA8;
constexpr uint32_t TWO_SIDES_NEXT_MATCH = 0x00BDD4;

constexpr uint32_t game_flags_2 = 0x10E001;
constexpr uint32_t p1_held = 0x10FD96;
constexpr uint32_t match_player_sides = 0x1041D6;
constexpr uint32_t run_started = 0x10567D;
constexpr uint32_t side_1_fighter_type = 0x10561C;
constexpr uint32_t opponent_fighter_type = 0x105662;
constexpr uint32_t stage_number = 0x105626;
constexpr uint32_t sequence_byte = 0x1056AB;

// The two flags say whether the route copies side 1's fighter type to the opponent and whether it
// changes the stage number.
struct JoyCase {
    uint8_t held;
    uint32_t continuation;
    bool opponent, stage;
};

TEST(Mode7SceneEnd, OneSideJoystickChoice) {
    const JoyCase cases[] = {
        {0x00, 0x00D7B8, true, false},
        {0x01, 0x00D83A, false, false},
        {0x03, 0x00D83A, false, false},  // up wins
        {0x02, 0x00D770, true, true},
    };
    // Held value 0x03 has both direction bits set and must end like 0x01, at 0x00D83A, which fixes
    // the order in which the bits are tested.
    for (const JoyCase& c : cases) {
        SCOPED_TRACE(int(c.held));
        FlowMachine f({});
        GameMachine& m = f.m;
        m.write8(game_flags_2, 0x04);
        m.write8(flow_block + 36, 0xFE);  // only bits 0-1 count: side 2
        // Setting the upper four bits in each case proves that the choice depends on the low bits
        // alone: 0x00 is stored as 0xF0 and must still count as no direction.
        m.write8(p1_held, c.held | 0xF0);
        m.write16(side_1_fighter_type, 6);
        // 0x77 differs from side 1's type 6, so a copied value and an untouched one can be told
        // apart afterwards.
        m.write16(opponent_fighter_type, 0x77);
        m.write16(stage_number, 3);
        f.run_one_block(ONE_SIDE_AFTER_RESET);
        // The block may stop before the handler has returned, so the machine runs on to CALLER
        // before memory is checked.
        ASSERT_TRUE(m.run_until(CALLER));
        EXPECT_EQ(m.read16(match_player_sides), 2);
        EXPECT_EQ(m.read32(flow_handler), palette_reload_handler);
        EXPECT_EQ(m.read32(flow_continuation), c.continuation);
        EXPECT_EQ(m.read16(opponent_fighter_type), c.opponent ? 6 : 0x77);
        EXPECT_EQ(m.read16(stage_number), c.stage ? 11 : 3);
        EXPECT_EQ(m.read8(sequence_byte), c.continuation == 0x00D83A ? 3 : 0);
    }
}

TEST(Mode7SceneEnd, OneSideWithoutTheOptionLeavesThroughThePaletteReload) {
    FlowMachine f({});
    GameMachine& m = f.m;
    // Unlike the joystick test, nothing is written to game_flags_2 here, so its 0x04 bit is not
    // set by the test and the flow goes to LEAVE_MODE_7_SCENE instead of a choice.
    f.run_one_block(ONE_SIDE_AFTER_RESET);
    ASSERT_TRUE(m.run_until(CALLER));
    EXPECT_EQ(m.read32(flow_handler), palette_reload_handler);
    EXPECT_EQ(m.read32(flow_continuation), LEAVE_MODE_7_SCENE);
}

TEST(Mode7SceneEnd, LeaveModeSevenSceneByRunStarted) {
    // 0x7F and 0x80 sit on either side of the deciding bit 7: 0x7F takes the first-time way and
    // becomes 0xFF, while 0x80 takes the mode 9 way and stays 0x80.
    for (uint8_t started : {0x00, 0x7F, 0x80, 0xFF}) {
        SCOPED_TRACE(int(started));
        FlowMachine f({});
        GameMachine& m = f.m;
        m.write8(run_started, started);
        m.write32(flow_handler, LEAVE_MODE_7_SCENE);
        f.run_pass();
        EXPECT_EQ(m.read8(run_started), started & 0x80 ? started : 0xFF);  // set once, not rewritten
        if (started & 0x80) {
            EXPECT_EQ(m.read32(flow_handler), game_mode_9_entry);
            EXPECT_EQ(m.read32(flow_continuation), 0x00C54Eu);
        } else {
            EXPECT_EQ(m.read32(flow_handler), 0x00C016u);
        }
    }
}

TEST(Mode7SceneEnd, BothSidesGoOnToTheNextMatch) {
    FlowMachine f({request_task_removal_by_priority, reset_raster_effects});
    GameMachine& m = f.m;
    m.write32(flow_handler, END_TWO_SIDES);
    f.run_pass();
    // The comparison covers order as well as content: the task removal must come before the raster
    // reset, with no other recorded call.
    EXPECT_EQ(f.targets(), (std::vector<uint32_t>{request_task_removal_by_priority, reset_raster_effects}));
    EXPECT_EQ(m.read8(run_started), 0xFF);
    EXPECT_EQ(m.read32(flow_handler), palette_reload_handler);
    EXPECT_EQ(m.read32(flow_continuation), TWO_SIDES_NEXT_MATCH);

    // Writes the continuation into flow_handler by hand, standing in for the palette reload that
    // would otherwise run between the two steps.
    m.write32(flow_handler, TWO_SIDES_NEXT_MATCH);
    const int64_t cycles = cpu.cycles;
    const uint64_t instructions = cpu.instr_count;
    f.run_one_block(TWO_SIDES_NEXT_MATCH);
    EXPECT_EQ(m.pc(), 0x0012E8u);
    // The block stops on entry to the routine at 0x0012E8, so the top of the stack still holds the
    // return address. D0 carries game_mode_9_entry, but D1 is 0xC6C2, not the 0xC54E continuation
    // that leave_mode_7_scene stores.
    EXPECT_EQ(m.read32(m.a(7)), 0x00BDF6u);
    EXPECT_EQ(m.d(0), 0x0000C40Cu);
    EXPECT_EQ(m.d(1), 0x0000C6C2u);
    EXPECT_EQ(cpu.cycles - cycles, 80u);
    EXPECT_EQ(cpu.instr_count - instructions, 8u);
}

struct WatchCase {
    uint16_t signal, report;
    uint8_t sides;
    uint32_t handler;  // after the pass
    uint16_t mode;
    uint32_t removal_return;  // 0: no removal request
};

// Checks the watcher's priority: signal codes are acted on before the 0xFFF9 report, and unmatched
// codes leave the handler, mode and report as they were.
TEST(Mode7SceneEnd, WatcherCodes) {
    constexpr uint32_t WATCH = 0x00BD10;
    const WatchCase cases[] = {
        {0x0084, 0xFFF9, 1, 0x00DCCA, 17, 0},  // $0084 wins and the $FFF9 is lost
        {0x1255, 0, 1, 0x00DE60, 17, 0},
        {0x0040, 0xFFF8, 1, WATCH, 7, 0},      // nothing to act on
        {0, 0xFFF9, 0xFD, WATCH, 7, 0x00BD5C},  // one side: bits 2-7 ignored
        {0, 0xFFF9, 0x03, WATCH, 7, 0x00BDBC},  // both sides
    };
    for (const WatchCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.signal << " " << c.report << " " << int(c.sides));
        FlowMachine f({request_task_removal_by_priority});
        GameMachine& m = f.m;
        // These are the return addresses of the two removal requests. Standing in for them ends
        // the pass just after the request, which is why the handler is still WATCH and the mode
        // still 7 in those cases.
        m.stand_in(0x00BD5C, [](GameMachine&) {});
        m.stand_in(0x00BDBC, [](GameMachine&) {});
        m.write16(game_mode, 7);
        m.write16(flow_signal, c.signal);
        m.write16(flow_report, c.report);
        m.write8(flow_block + 36, c.sides);
        m.write32(flow_handler, WATCH);
        f.run_pass();
        EXPECT_EQ(m.read32(flow_handler), c.handler);
        EXPECT_EQ(m.read16(game_mode), c.mode);
        // A handler change or a removal request counts as acting, and either one clears
        // flow_report. With signal 0x0040 and report 0xFFF8 neither happens, so 0xFFF8 must
        // remain.
        const bool acted = c.handler != WATCH || c.removal_return;
        EXPECT_EQ(m.read16(flow_report), acted ? 0 : c.report);
        EXPECT_EQ(m.read8(0x10567A), c.handler == 0x00DCCA ? 0x55 : 0);
        EXPECT_EQ(m.read8(0x10418E), c.mode == 17 ? 0xFF : 0);
        if (c.removal_return) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(f.calls[0].return_address, c.removal_return);
            // Only the low word of D1 is compared, so the upper word is left open.
            EXPECT_EQ(f.calls[0].d1 & 0xFFFF, 0x9FFFu);
            EXPECT_EQ(m.read16(match_player_sides), c.sides & 3);
            // run_started is already set at the removal request when both sides are present, but
            // not for one side: 0xFD masks to side 1 and leaves it 0.
            EXPECT_EQ(m.read8(run_started), c.sides == 3 ? 0xFF : 0);
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
    }
}

// The handler's charges up to its first exit: no code (the compares and the return), $0084
// (one compare, the move's step and the return), both sides (the three compares, the clears and
// the removal request).
TEST(Mode7SceneEnd, WatcherTotals) {
    struct Case { uint16_t signal, report; uint8_t sides; int64_t cycles; uint64_t instructions; };
    // Cycle totals are kept as sums so that a mismatch can be traced to a step. The last two share
    // their terms up to the final ones: 210 cycles for one side against 224 for both, with one
    // more instruction.
    const Case cases[] = {
        {0x0040, 0, 0, 96, 7},
        {0x0084, 0, 0, 16 + 26 + 16 * 5 + 20 + 16, 10},
        {0x1255, 0, 0, 16 + 28 + 26 + 16 * 4 + 20 + 16, 11},
        {0, 0xFFF9, 1, 16 + 28 + 28 + 26 + 16 + 12 + 20 + 16 + 48, 16},
        {0, 0xFFF9, 3, 16 + 28 + 28 + 26 + 16 + 12 + 20 + 16 + 26 + 36, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.signal << " " << c.report << " " << int(c.sides));
        FlowMachine f({});
        GameMachine& m = f.m;
        m.write16(flow_signal, c.signal);
        m.write16(flow_report, c.report);
        m.write8(flow_block + 36, c.sides);
        // Both counters are read after the memory setup, so the differences cover just the block.
        const int64_t cycles = cpu.cycles;
        const uint64_t instructions = cpu.instr_count;
        f.run_one_block(0x00BD10);
        EXPECT_EQ(cpu.cycles - cycles, c.cycles);
        EXPECT_EQ(cpu.instr_count - instructions, c.instructions);
    }
}

}  // namespace
