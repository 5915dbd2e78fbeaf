// Writer 1's set-up: the three streams of the tile block, writer 2 for a flipped node, and
// otherwise the column counter, the bit-pair counter, the step between tile maps, the first
// tile step of every column pass (46 bytes a step back from $003B6E) and the column pass head,
// which points the video RAM at the column's tile map and jumps into the steps.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"

namespace {

constexpr uint32_t WRITER_1 = 0x003884;
constexpr uint32_t FROM_COLUMN_LOAD = 0x00389A, FROM_ROWS_LOAD = 0x0038A4;
constexpr uint32_t FROM_LAST_STEP_LOAD = 0x0038AC, FROM_ADDRESS_WRITE = 0x0038B6;
constexpr uint32_t NODE = 0x105800;
constexpr uint8_t CCR_X = 0x10, CCR_N = 0x08, CCR_Z = 0x04;

void set_node(GameMachine& m, uint16_t rows_minus_1, uint8_t columns_minus_1, uint8_t attribute_low) {
    m.write8(NODE + 15, attribute_low);
    m.write16(NODE + 16, rows_minus_1);
    m.write8(NODE + 18, columns_minus_1);
}

// Registers as the dispatch leaves them, and values elsewhere that show what is not touched.
void enter_from_dispatch(GameMachine& m, uint32_t tiles) {
    m.a(0) = 0x0C0A4000;
    m.d(1) = tiles;
    m.a(4) = NODE;
    m.a(6) = 0x3C0002;
    m.d(3) = 0x33333333;
    m.d(4) = 0x44444444;
    m.d(5) = 0x55551234;
    m.d(6) = 0x66666666;
    m.d(7) = 0x77777777;
    m.a(3) = 0x00333333;
}

TEST(TileListWriter1Setup, TheFirstStepOfEveryColumnPassFollowsTheRowCount) {
    struct Case {
        const char* what;
        uint16_t rows_minus_1;
        uint32_t d6, first_step;
    };
    const Case cases[] = {
        {"one row: the sixteenth step only", 0, 0, 0x003B6E},
        {"three rows", 2, 92, 0x003B12},
        {"sixteen rows: every step", 15, 690, 0x0038BC},
        {"rows word $FFFF: the unsigned product", 0xFFFF, 0x2DFFD2, 0xFFD23B9C},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_node(m, c.rows_minus_1, 5, 0);
        enter_from_dispatch(m, 0);
        set_ccr(m, CCR_X | 0x03);
        Counters start = counters();
        m.run_block(FROM_COLUMN_LOAD);
        EXPECT_EQ(m.d(6), c.d6);
        EXPECT_EQ(m.a(3), c.first_step);
        EXPECT_EQ(m.pc() & 0xFFFFFF, c.first_step & 0xFFFFFF);
        EXPECT_EQ(m.d(7), 0x77777705u) << "the column byte into D7's low byte";
        EXPECT_EQ(m.d(3), 0u);
        EXPECT_EQ(m.d(4), 0x44440040u);
        EXPECT_EQ(m.d(5), 0x55551200u);
        EXPECT_EQ(video_state.vram_addr, 0x1200);
        EXPECT_EQ(ccr(), CCR_X) << "N and Z from D5, V and C cleared, X kept";
        expect_added(start, 120, 10);
    }
}

// The column pass head clears the low six bits of D5 and writes the word to VRAM_ADDRESS; its
// flags come from that word.
TEST(TileListWriter1Setup, TheColumnPassHeadAlignsD5AndSetsTheVideoAddress) {
    struct Case {
        uint32_t d5_in, d5_out;
        uint8_t ccr;
    };
    const Case cases[] = {
        {0x12345678, 0x12345640, CCR_X},
        {0x0000803F, 0x00008000, CCR_X | CCR_N},
        {0xFFFF003F, 0xFFFF0000, CCR_X | CCR_Z},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d5_in);
        GameMachine m;
        set_node(m, 1, 0, 0);
        enter_from_dispatch(m, 2);
        m.d(5) = c.d5_in;
        set_ccr(m, CCR_X);
        m.run_block(FROM_COLUMN_LOAD);
        EXPECT_EQ(m.d(5), c.d5_out);
        EXPECT_EQ(video_state.vram_addr, c.d5_out & 0xFFFF);
        EXPECT_EQ(ccr(), c.ccr);
    }
}

// The later entries take what the instructions before them would have set as they find it.
TEST(TileListWriter1Setup, LaterEntriesKeepWhatTheirInstructionsDoNotSet) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint32_t d3, d4, d6, a3;
        uint16_t vram_addr;
        int64_t cycles;
        uint64_t instructions;
    };
    // D6 comes in as $66666666 (so A3 = $3B6E - D6 from $0038AC), A3 as $00333333.
    const Case cases[] = {
        {"from the rows load", FROM_ROWS_LOAD, 0x33333333, 0x44444444, 138, 0x003AE4, 0x1200, 96, 7},
        {"from the last step's address", FROM_LAST_STEP_LOAD, 0x33333333, 0x44444444, 0x66666666,
         0x3B6Eu - 0x66666666u, 0x1200, 42, 5},
        {"from the address write: D5 as found", FROM_ADDRESS_WRITE, 0x33333333, 0x44444444, 0x66666666,
         0x00333333, 0x1234, 20, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_node(m, 3, 2, 0);
        enter_from_dispatch(m, 12);
        Counters start = counters();
        m.run_block(c.entry);
        EXPECT_EQ(m.d(7), 0x77777777u);
        EXPECT_EQ(m.d(3), c.d3);
        EXPECT_EQ(m.d(4), c.d4);
        EXPECT_EQ(m.d(6), c.d6);
        EXPECT_EQ(m.a(3), c.a3);
        EXPECT_EQ(m.pc() & 0xFFFFFF, c.a3 & 0xFFFFFF);
        EXPECT_EQ(video_state.vram_addr, c.vram_addr);
        expect_added(start, c.cycles, c.instructions);
    }
}

// From the writer's own entry (run here by the interpreter over the same bytes): the palette
// offsets follow the 2T bytes of tile words and the bit pairs the T offsets; a node with bit 0
// of its attribute word set goes to writer 2 with nothing else of the set-up done.
TEST(TileListWriter1Setup, AFlippedNodeGoesToWriter2WithTheStreamsComputed) {
    struct Case {
        const char* what;
        uint8_t attribute_low;
        uint32_t stop;
        int64_t cycles;
    };
    const Case cases[] = {
        {"not flipped: into the steps", 0xFE, 0x003B12, 178},
        {"flipped: through writer 2's set-up into its steps", 0x01, 0x003E84 - 46 * 2, 206},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_node(m, 2, 1, c.attribute_low);
        enter_from_dispatch(m, 6);
        m.pc() = WRITER_1;
        Counters start = counters();
        ASSERT_TRUE(m.run_until(c.stop, 1000));
        EXPECT_EQ(m.a(1), 0x0C0A4000u + 12) << "A1 and A2 keep A0's top byte";
        EXPECT_EQ(m.a(2), 0x0C0A4000u + 18);
        EXPECT_EQ(cpu.cycles - start.cycles, c.cycles) << "the interpreter counts no instructions";
        if (c.attribute_low & 1) {
            EXPECT_EQ(m.d(7), 1u);
            EXPECT_EQ(m.d(3), 0u);
            EXPECT_EQ(m.d(4), 0x44444444u) << "not written for writer 2";
            EXPECT_EQ(m.d(6), 92u);
            EXPECT_EQ(m.a(3), 0x003E84u - 92);
        } else {
            EXPECT_EQ(m.d(7), 1u);
            EXPECT_EQ(m.d(6), 92u);
        }
    }
}

}  // namespace
