// sprite_writer_1_2_select, sprite_writer_1_column_setup and sprite_writer_2_setup: the three
// lists behind the tile words, the writer chosen by bit 0 of the record's attribute low byte,
// the registers each writer's steps start from, the column's video address, and the entries
// inside instructions with the ORIs their words decode as.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"

namespace {

constexpr uint32_t SELECT = 0x003884, SELECT_FLAG_LIST = 0x00388C;
constexpr uint32_t SELECT_IN_BRANCH = 0x003896, SELECT_WRITER_1 = 0x003898;
constexpr uint32_t COLUMN_SETUP = 0x0038A0, SETUP_IN_MOVE = 0x0038A2, SETUP_IN_MULU = 0x0038AA;
constexpr uint32_t WRITER_2_IN_MOVE = 0x003BBA;
constexpr uint32_t RECORD = 0x105800, TILE_WORDS = 0x0C106000, SCRATCH = 0x106F00;
constexpr uint8_t CCR_X = 0x10, CCR_N = 0x08, CCR_Z = 0x04, CCR_V = 0x02, CCR_C = 0x01;

uint32_t writer_1_step(uint16_t w) { return 0x003B6Eu - 46u * w; }
uint32_t writer_2_step(uint16_t w) { return 0x003E84u - 46u * w; }

void set_record(GameMachine& m, uint16_t w, uint8_t c, uint8_t attribute_low) {
    m.write8(RECORD + 15, attribute_low);
    m.write16(RECORD + 16, w);
    m.write8(RECORD + 18, c);
}

// Registers as the dispatch leaves them, and values in the others that show what is untouched.
void enter_from_dispatch(GameMachine& m, uint32_t tiles, uint16_t d5) {
    m.a(0) = TILE_WORDS;
    m.d(1) = tiles;
    m.a(4) = RECORD;
    m.a(5) = 0x108000;
    m.a(6) = 0x3C0002;
    m.d(3) = 0x33333333;
    m.d(4) = 0x44444444;
    m.d(5) = 0x55550000u | d5;
    m.d(6) = 0x66666666;
    m.d(7) = 0x77777777;
    m.a(3) = 0x00333333;
}

// Both writers from the routine's start: the lists, the counters, the step each column starts
// at, and the first column's video address (the last column's for writer 2).
TEST(SpriteWriterSetups, TheSelectionSetsUpTheWriterThatTheMirrorBitChooses) {
    struct Case {
        const char* what;
        uint8_t attribute_low;
        uint16_t w;
        uint8_t c;
        uint16_t d5_in;
        uint32_t d4, a3;
        uint16_t d5_out;
        uint8_t ccr;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"bit 0 clear ($FE): writer 1", 0xFE, 2, 1, 0x1000, 0x44440040, writer_1_step(2), 0x1000, 0, 178, 18},
        {"writer 1, sixteen tiles", 0x00, 15, 0, 0x0FFF, 0x44440040, 0x0038BC, 0x0FC0, 0, 178, 18},
        {"bit 0 set: writer 2, one column keeps D4", 0x01, 2, 0, 0x1000, 0x44444444, writer_2_step(2), 0x1000, 0,
         178, 18},
        {"writer 2, four columns: the last column first", 0x01, 0, 3, 0x1000, 0x44444444, 0x003E84, 0x10C0, 0, 206, 21},
        {"writer 2, sixteen tiles", 0x01, 15, 2, 0x2000, 0x44444444, 0x003BD2, 0x2080, 0, 206, 21},
        {"writer 2, the addition wraps: X stays set", 0x01, 0, 1, 0xFFC0, 0x44444444, 0x003E84, 0x0000, CCR_X | CCR_Z,
         206, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        const uint32_t tiles = (c.w + 1u) * (c.c + 1u);
        set_record(m, c.w, c.c, c.attribute_low);
        enter_from_dispatch(m, tiles, c.d5_in);
        set_ccr(m, CCR_N | CCR_V | CCR_C);
        Counters start = counters();
        m.run_block(SELECT);
        EXPECT_EQ(m.a(1), TILE_WORDS + 2 * tiles) << "A0's top byte kept";
        EXPECT_EQ(m.a(2), TILE_WORDS + 3 * tiles);
        EXPECT_EQ(m.d(7), c.c);
        EXPECT_EQ(m.d(3), 0u);
        EXPECT_EQ(m.d(4), c.d4);
        EXPECT_EQ(m.d(6), 46u * c.w);
        EXPECT_EQ(m.a(3), c.a3);
        EXPECT_EQ(m.pc(), c.a3);
        EXPECT_EQ(m.d(5), 0x55550000u | c.d5_out);
        EXPECT_EQ(video_state.vram_addr, c.d5_out);
        EXPECT_EQ(m.a(0), TILE_WORDS);
        EXPECT_EQ(m.d(1), tiles);
        EXPECT_EQ(ccr(), c.ccr) << "N, Z from D5, V = C = 0, X as found or from the addition";
        expect_added(start, c.cycles, c.instructions);
    }
}

TEST(SpriteWriterSetups, NoTilesPutsAllThreeListsAtTheTileWords) {
    GameMachine m;
    set_record(m, 0, 0, 0);
    enter_from_dispatch(m, 0, 0x0040);
    m.run_block(SELECT);
    EXPECT_EQ(m.a(1), TILE_WORDS);
    EXPECT_EQ(m.a(2), TILE_WORDS);
}

// The later entries of the selection: from the A2 addition A1 is taken as found, and the two
// entries behind the branch never test the mirror bit.
TEST(SpriteWriterSetups, LaterSelectionEntriesTakeWhatTheySkipAsFound) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint8_t attribute_low;
        uint32_t a3;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"A2 := A2 + D1, writer 1", SELECT_FLAG_LIST, 0x00, writer_1_step(1), 158, 14},
        {"A2 := A2 + D1, writer 2, one column", SELECT_FLAG_LIST, 0x01, writer_2_step(1), 158, 14},
        {"inside the branch: BTST, then writer 1 although mirrored", SELECT_IN_BRANCH, 0x01, writer_1_step(1), 132,
         12},
        {"behind the branch: writer 1 although mirrored", SELECT_WRITER_1, 0x01, writer_1_step(1), 124, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_record(m, 1, 0, c.attribute_low);
        enter_from_dispatch(m, 2, 0x0200);
        m.a(1) = SCRATCH;
        m.a(2) = SCRATCH + 0x10;
        Counters start = counters();
        m.run_block(c.entry);
        EXPECT_EQ(m.a(1), SCRATCH);
        EXPECT_EQ(m.a(2), c.entry == SELECT_FLAG_LIST ? SCRATCH + 0x12 : SCRATCH + 0x10);
        EXPECT_EQ(m.d(7), 0u);
        EXPECT_EQ(m.d(3), 0u);
        EXPECT_EQ(m.pc(), c.a3);
        expect_added(start, c.cycles, c.instructions);
    }
}

// Writer 1's column set-up: A3 steps back 46 bytes per tile beyond the first, D5 is aligned and
// written to VRAM_ADDRESS, the other registers pass through.
TEST(SpriteWriterSetups, TheColumnSetUpChoosesTheFirstStepFromTheTileCount) {
    struct Case {
        const char* what;
        uint16_t w;
        uint32_t d5_in, d5_out;
        uint32_t d6, a3;
        uint8_t ccr;
    };
    const Case cases[] = {
        {"w = 0: step 16 alone", 0, 0x00001000, 0x00001000, 0, 0x003B6E, CCR_X},
        {"w = 15: steps 1 to 16", 15, 0x12345678, 0x12345640, 690, 0x0038BC, CCR_X},
        {"w = 16: in front of the steps", 16, 0x0000803F, 0x00008000, 736, 0x00388E, CCR_X | CCR_N},
        {"a zero address", 3, 0xFFFF003F, 0xFFFF0000, 138, 0x003AE4, CCR_X | CCR_Z},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_record(m, c.w, 9, 0);
        enter_from_dispatch(m, 0, 0);
        m.d(5) = c.d5_in;
        set_ccr(m, CCR_X | CCR_V | CCR_C);
        const auto before = registers();
        Counters start = counters();
        m.run_block(COLUMN_SETUP);
        EXPECT_EQ(m.d(4), 0x44440040u);
        EXPECT_EQ(m.d(6), c.d6);
        EXPECT_EQ(m.a(3), c.a3);
        EXPECT_EQ(m.pc(), c.a3);
        EXPECT_EQ(m.d(5), c.d5_out);
        EXPECT_EQ(video_state.vram_addr, c.d5_out & 0xFFFF);
        EXPECT_EQ(ccr(), c.ccr);
        expect_registers_kept(before, {4, 5, 6, 11});
        expect_added(start, 104, 8);
    }
}

// Inside the MOVE.W #$40,D4 and the MULU.W: ORI.W into D0, ORI.B into the byte at A0, and an
// ORI.B at A6 + $2C0, which on the video chip reads the high byte of the word at the current
// video address and writes it back doubled through VRAM_DATA; then A3 := A3 - D6 as found.
TEST(SpriteWriterSetups, TheColumnSetUpEntriesInsideInstructionsRunTheirOris) {
    struct Case {
        uint32_t entry;
        bool ors_d0_and_a0;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {SETUP_IN_MOVE, true, 78, 7},
        {SETUP_IN_MULU, false, 54, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        set_record(m, 5, 0, 0);
        enter_from_dispatch(m, 0, 0x0480);
        m.a(0) = SCRATCH;
        m.write8(SCRATCH, 0x01);
        m.d(0) = 0xAAAA0001;
        m.d(6) = 92;
        m.a(3) = 0x003B6E;
        video_state.vram_addr = 0x0123;
        video_state.vram[0x0123] = 0x0456;
        Counters start = counters();
        m.run_block(c.entry);
        EXPECT_EQ(m.d(0), c.ors_d0_and_a0 ? 0xAAAA3C2Du : 0xAAAA0001u);
        EXPECT_EQ(m.read8(SCRATCH), c.ors_d0_and_a0 ? 0xFD : 0x01);
        EXPECT_EQ(video_state.vram[0x0123], 0xFEFE) << "($04 OR $FA) into both halves";
        EXPECT_EQ(m.d(4), 0x44444444u);
        EXPECT_EQ(m.d(6), 92u);
        EXPECT_EQ(m.a(3), 0x003B12u);
        EXPECT_EQ(m.pc(), 0x003B12u);
        EXPECT_EQ(video_state.vram_addr, 0x0480);
        expect_added(start, c.cycles, c.instructions);
    }
}

// Inside writer 2's MOVE.W 16(A4),D6: ORI.B into the byte at A0 and ORI.B at A6 + $2C2, which on
// the video chip reads the high byte of VRAM_MODULO and writes it back doubled there; then
// A3 := A3 - D6 as found, D3 cleared, and writer 2's column head.
TEST(SpriteWriterSetups, TheWriter2EntryInsideItsMoveRunsItsOris) {
    GameMachine m;
    set_record(m, 5, 3, 1);
    enter_from_dispatch(m, 0, 0x2345);
    m.a(0) = SCRATCH;
    m.write8(SCRATCH, 0x02);
    m.a(3) = 0x003E84;
    m.d(6) = 46;
    video_state.vram_modulo = 1;
    set_ccr(m, CCR_X);
    Counters start = counters();
    m.run_block(WRITER_2_IN_MOVE);
    EXPECT_EQ(m.read8(SCRATCH), 0xFE);
    EXPECT_EQ(video_state.vram_modulo, 0xFAFA);
    EXPECT_EQ(m.a(3), 0x003E56u);
    EXPECT_EQ(m.pc(), 0x003E56u);
    EXPECT_EQ(m.d(3), 0u);
    EXPECT_EQ(m.d(6), 46u);
    EXPECT_EQ(m.d(7), 0x77777777u) << "the column count is not loaded";
    EXPECT_EQ(m.d(5), 0x55552340u);
    EXPECT_EQ(video_state.vram_addr, 0x2340);
    EXPECT_EQ(ccr(), CCR_X);
    expect_added(start, 74, 7);
}

}  // namespace
