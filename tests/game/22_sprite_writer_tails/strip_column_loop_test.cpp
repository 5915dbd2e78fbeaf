// The display slot's column loop: 21 passes, each pointing VRAM_ADDRESS at the next sprite's tile
// block and copying one map column (two words a row) through the unrolled run, the column offset
// wrapping within the slot's mask; the copies that begin in the set-up's last instructions (three
// of them inside instructions); the budget exit at the DBRA and the resume at the loop head.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "core/exec.h"
#include "machine/video.h"

namespace {

// FROM_LEA, FROM_MOVE and FROM_LEA_2 fall inside instructions, where the bytes decode as ORs that
// swallow code the normal path would run. Entry at FROM_LEA therefore misses the SUBA and needs
// the landing point in A2 beforehand.
constexpr uint32_t FROM_LEA = 0x005300, FROM_SUBA = 0x005302, FROM_ANDI = 0x00531A;
constexpr uint32_t FROM_MOVE = 0x005328, FROM_LEA_2 = 0x00532C, LOOP_HEAD = 0x00532E, JUMP = 0x005336;
// Two-byte moves fill the run up to RUN_END, two per row, so a landing is RUN_END - 4 x rows. The
// code from RUN_END on steps to the next column, and COUNT is the DBRA that closes the pass.
constexpr uint32_t RUN_END = 0x0053B8, COUNT = 0x0053C4;
constexpr uint32_t SLOT = 0x100500, MAP = 0x102000;
constexpr uint32_t TOGGLE = 0x1056D0, TABLE_INDEX = 0x107662;
constexpr uint16_t UNTOUCHED = 0xEEEE;

// The column sits in the high byte and the row in the low one, so a misplaced word shows where it
// came from. Bit 15 tells the second word of a pair from the first.
uint16_t tile_word(uint32_t column, uint32_t row) { return static_cast<uint16_t>(column << 8 | row); }
uint16_t attribute_word(uint32_t column, uint32_t row) { return static_cast<uint16_t>(0x8000 | column << 8 | row); }

// A map of `columns` columns of `rows` tile pairs, and video RAM filled with a marker.
void set_map(GameMachine& m, uint32_t rows, uint32_t columns) {
    // Columns lie one after another, with the pair for column c and row r at MAP + 4 x (rows x c +
    // r), which is the order the copy reads. With 0 rows nothing is written to the map.
    for (uint32_t c = 0; c < columns; ++c) {
        for (uint32_t r = 0; r < rows; ++r) {
            m.write16(MAP + 4 * (rows * c + r), tile_word(c, r));
            m.write16(MAP + 4 * (rows * c + r) + 2, attribute_word(c, r));
        }
    }
    for (uint32_t i = 0; i < 0x8000; ++i) video_state.vram[i] = UNTOUCHED;
    // Starting from a modulo other than 1 means the copied words come out consecutive only if the
    // set-up writes the register.
    video_state.vram_modulo = 7;
}

// The registers as the set-up leaves them at $005302 (its SUBA next) for first column c0.
void set_up_to_suba(GameMachine& m, uint16_t rows, uint16_t mask, uint16_t c0, uint16_t toggle, uint16_t index) {
    m.write16(SLOT + 74, rows);
    m.write16(SLOT + 90, mask);
    m.write16(TOGGLE, toggle);
    m.write16(TABLE_INDEX, index);
    m.a(4) = SLOT;
    m.a(6) = 0x3C0000;
    // D0.w counts columns in steps of 4, and D1 is the column's byte offset in the map. For c0 = 2
    // and 7 rows they are 8 and 4 x 7 x 2 = 56.
    m.d(0) = 0xABCD0000u | static_cast<uint16_t>(4 * c0);
    m.d(1) = 4u * rows * c0;
    m.a(0) = MAP;
    // The SUBA takes D7.w, which is 4 x rows, from this to form the landing: 7 rows give $53B8 -
    // 28 = $539C.
    m.a(2) = RUN_END;
    m.d(3) = 0x12340000;
    m.d(4) = 0x56780000;
    m.d(7) = 0x9ABC0000u | static_cast<uint16_t>(4 * rows);
}

struct StripCase {
    const char* what;
    uint16_t rows, mask, c0, toggle, index;
};

// The cases cover landings at both ends of the run and between them, and the column wrap: with
// mask $01FF and c0 = 30 the passes copy columns 30, 31, then 0 to 18.
const StripCase strip_cases[] = {
    {"no rows: each pass only sets VRAM_ADDRESS", 0, 0x01FF, 5, 0, 0},
    {"one row", 1, 0x01FF, 0, 0, 0},
    {"seven rows: a landing point the interpreter runs", 7, 0x01FF, 2, 0, 4},
    {"19 rows", 19, 0x01FF, 1, 0, 0},
    {"24 rows", 24, 0x01FF, 3, 0xBE, 3},
    {"25 rows", 25, 0x01FF, 0, 0, 10},
    {"30 rows", 30, 0x01FF, 4, 0, 0},
    {"32 rows: a whole tile block each", 32, 0x01FF, 0, 0xBE, 0},
    {"mask $01FF: after column 31 comes column 0", 8, 0x01FF, 30, 0, 0},
    {"mask $00FF: 16 columns, wrapping after 15", 3, 0x00FF, 3, 0, 0},
};

// From the SUBA at $005302 to the return, once through the dispatcher (a budget exit at every
// loop head) and, for landings that have a translated routine, once block by block without one.
TEST(StripColumnLoop, CopiesTwentyOneMapColumnsIntoConsecutiveTileBlocks) {
    for (const StripCase& c : strip_cases) {
        SCOPED_TRACE(c.what);
        // The mask covers pixels and a column is 16 of them wide, so $01FF gives 32 columns and
        // $00FF gives 16.
        const uint32_t columns = (c.mask + 1u) / 16;
        GameMachine m;
        set_map(m, c.rows, columns);
        set_up_to_suba(m, c.rows, c.mask, c.c0, c.toggle, c.index);
        const Counters start = counters();
        const uint64_t interpreted_before = interp_instr_total;
        ASSERT_TRUE(m.call(FROM_SUBA));
        // A landing point without a translated routine is stepped by the interpreter, which
        // counts its instructions apart.
        const uint64_t interpreted = interp_instr_total - interpreted_before;

        const uint16_t s0 = static_cast<uint16_t>(1 + c.toggle + c.index);
        // Pass 21 is one past the last: its tile block must still hold the marker, as must the
        // rows past c.rows in the blocks before it.
        for (uint32_t p = 0; p <= 21; ++p) {
            const uint32_t block = static_cast<uint16_t>((s0 + p) * 64);
            const uint32_t column = (c.c0 + p) % columns;
            for (uint32_t r = 0; r < 32; ++r) {
                const bool copied = p < 21 && r < c.rows;
                EXPECT_EQ(video_state.vram[block + 2 * r], copied ? tile_word(column, r) : UNTOUCHED)
                    << "pass " << p << " row " << r;
                EXPECT_EQ(video_state.vram[block + 2 * r + 1], copied ? attribute_word(column, r) : UNTOUCHED)
                    << "pass " << p << " row " << r;
            }
        }
        // The step to the next column also runs after the last copy, so D0 and D1 describe column
        // c0 + 21, while A0, which is reloaded at the loop head, stays just behind column c0 + 20.
        const uint32_t next_column = (c.c0 + 21) % columns;
        const uint32_t last_column = (c.c0 + 20) % columns;
        EXPECT_EQ(video_state.vram_modulo, 1);
        EXPECT_EQ(video_state.vram_addr, static_cast<uint16_t>((s0 + 20) * 64 + 2 * c.rows));
        EXPECT_EQ(m.a(6), 0x3C0000u) << "A6 back at VRAM_ADDRESS";
        EXPECT_EQ(m.d(7), 0x9ABCFFFFu);
        EXPECT_EQ(m.d(2), static_cast<uint16_t>((s0 + 21) * 64));
        EXPECT_EQ(m.d(3), 0x12340040u);
        // The pixel bits below a column are dropped and the rest scaled to 4 per column: $01FF
        // becomes $01F0 >> 2 = $7C.
        EXPECT_EQ(m.d(4), 0x56780000u | ((c.mask & 0xFFF0u) >> 2));
        EXPECT_EQ(m.d(0), 0xABCD0000u | 4 * next_column);
        EXPECT_EQ(m.d(1), 4u * c.rows * next_column);
        EXPECT_EQ(m.a(0), MAP + 4u * c.rows * (last_column + 1)) << "after the last word copied";
        EXPECT_EQ(m.a(1), MAP);
        EXPECT_EQ(m.a(7), 0x10F000u);
        // A pass costs 92 cycles plus two 12-cycle moves a row. For 24 rows that is 668, and the
        // total is 128 + 21 x 668 + 20 taken DBRAs x 10 + 14 for the last one + 24 for the exit =
        // 14394.
        const int64_t pass = 92 + 24 * c.rows;
        EXPECT_EQ(cpu.cycles - start.cycles, 128 + 21 * pass + 20 * 10 + 14 + 24);
        EXPECT_EQ(cpu.instr_count - start.instructions + interpreted, 13u + 21 * (9 + 2 * c.rows) + 21 + 2);

        // Without budget exits the same run ends in the same state.
        const uint32_t landing = RUN_END - 4u * c.rows;
        // These are the landings for 30, 25, 24, 19 and 0 rows, in that order. A new row count
        // with a translated routine has to be added here, or its second run is silently passed
        // over.
        if (landing != 0x005340 && landing != 0x005354 && landing != 0x005358 && landing != 0x00536C &&
            landing != RUN_END) {
            continue;
        }
        // registers() and counters() take no machine, so the first run's results must be saved
        // before the second machine is set up.
        const std::vector<uint32_t> cut = registers();
        const Counters cut_counters{cpu.cycles - start.cycles, cpu.instr_count - start.instructions + interpreted};
        GameMachine u;
        set_map(u, c.rows, columns);
        set_up_to_suba(u, c.rows, c.mask, c.c0, c.toggle, c.index);
        u.a(7) -= 4;
        u.write32(u.a(7), GameMachine::RETURN_SENTINEL);
        const Counters uncut = counters();
        u.run_block(FROM_SUBA);
        EXPECT_EQ(u.pc(), landing);
        for (int column = 0; column < 21; ++column) {  // each column's jump into the run ends a block
            ASSERT_EQ(u.pc(), landing);
            u.run_block(landing);
        }
        EXPECT_EQ(u.pc(), GameMachine::RETURN_SENTINEL);
        expect_added(uncut, cut_counters.cycles, cut_counters.instructions);
        expect_registers_and_stacks_kept(cut, {});
    }
}

// The budget decides what happens at the DBRA. With 0 the block stops there and next_pc is the
// loop head; with INT64_MAX it runs through the head to the next jump, which from RUN_END raises
// the cost from 72 cycles and 6 instructions to 102 and 10. With D7 at 0 and budget left, the
// routine returns instead.
struct BlockCase {
    const char* what;
    uint32_t entry;
    uint32_t d0, d1, d2, d4, d7, a0, a1, a3;
    int64_t budget;
    uint32_t next_pc;
    int64_t cycles;
    uint64_t instructions;
    // Expected after the block.
    uint32_t d0_out, d1_out, d2_out, d4_out, d7_out, a0_out, a3_out, a6_out;
    uint8_t ccr_out;
    int vram_address;  // -1: not written
};

constexpr uint32_t A2_IN = 0x005358;  // a landing for 24 rows: 4 x 24 before $0053B8
// All five flags start set, so a path that touches none of them ends with $1F, as the lone jump
// and the DBRA do.
constexpr uint8_t CCR_IN = 0x1F;

// Registers: the slot's rows 24, mask $01FF (D4 $007C from the set-up); toggle $BE, index 3, so
// the strip's first tile block is ($BE + 4) x 64 = $3080. The word at the map start is $FFF0.
const BlockCase block_cases[] = {
    {"$005300: the ORI.L, then A3 += (A0).w, then D2 from the D2 found, without the toggle", FROM_LEA,
     0x10, 0x180, 0x2, 0x0, 0x60, MAP, 0, 0x1000, INT64_MAX, A2_IN, 178, 16,
     0x10, 0x180, 0x0140, 0x7C, 20, MAP + 0x180, 0x1000 - 16, 0x3C0002, 0x00, 0x0140},
    {"$005302: SUBA with D7 = 4 x rows, the whole tail of the set-up", FROM_SUBA,
     0x10, 0x180, 0xFFFF, 0x0, 0x60, MAP, 0, 0x1000, INT64_MAX, A2_IN, 158, 17,
     0x10, 0x180, 0x3080, 0x7C, 20, MAP + 0x180, 0x1000, 0x3C0002, 0x00, 0x3080},
    {"$00531A: the mask from D4 as found, D7 as found", FROM_ANDI,
     0x10, 0x180, 0x8040, 0x03FF, 0x60, 0x5000, MAP, 0x1000, INT64_MAX, A2_IN, 80, 9,
     0x10, 0x180, 0x8040, 0xFC, 0x60, MAP + 0x180, 0x1000, 0x3C0002, 0x08, 0x8040},
    {"$005328: D4.b |= $EE, D2.b |= $49, A0 += D1", FROM_MOVE,
     0x10, 0x180, 0x3000, 0x7C, 7, MAP, 0x5000, 0x1000, INT64_MAX, A2_IN, 42, 5,
     0x10, 0x180, 0x3049, 0xFE, 7, MAP + 0x180, 0x1000, 0x3C0002, 0x10, 0x3049},
    {"$00532C: D2.b |= $49 only, A0 += D1", FROM_LEA_2,
     0x10, 0x180, 0x8000, 0x7C, 7, MAP, 0x5000, 0x1000, INT64_MAX, A2_IN, 34, 4,
     0x10, 0x180, 0x8049, 0x7C, 7, MAP + 0x180, 0x1000, 0x3C0002, 0x18, 0x8049},
    {"$00532E: A0 := A1 + D1, VRAM_ADDRESS", LOOP_HEAD,
     0x10, 0x180, 0x0000, 0x7C, 7, 0x5000, MAP, 0x1000, INT64_MAX, A2_IN, 30, 4,
     0x10, 0x180, 0x0000, 0x7C, 7, MAP + 0x180, 0x1000, 0x3C0002, 0x14, 0x0000},
    {"$005336: the jump alone", JUMP,
     0x10, 0x180, 0x0000, 0x7C, 7, 0x5000, MAP, 0x1000, INT64_MAX, A2_IN, 8, 1,
     0x10, 0x180, 0x0000, 0x7C, 7, 0x5000, 0x1000, 0x3C0002, CCR_IN, -1},
    {"$0053B8, budget spent: $007C has five one bits, the multiply still 38", RUN_END,
     0x78, 0x1E0, 0x3080, 0x7C, 7, 0x5000, MAP, 0x1000, 0, LOOP_HEAD, 72, 6,
     0x7C, 24 * 0x7C, 0x30C0, 0x7C, 6, 0x5000, 0x1000, 0x3C0002, 0x00, -1},
    {"$0053B8: column 31 wraps to 0 with X = 0, D1 = 0", RUN_END,
     0x7C, 0x1E0, 0x3080, 0x7C, 7, 0x5000, MAP, 0x1000, 0, LOOP_HEAD, 72, 6,
     0x00, 0, 0x30C0, 0x7C, 6, 0x5000, 0x1000, 0x3C0002, 0x04, -1},
    {"$0053B8: D0 at $FFFC carries into X", RUN_END,
     0xFFFC, 0x1E0, 0x3080, 0x7C, 7, 0x5000, MAP, 0x1000, 0, LOOP_HEAD, 72, 6,
     0x00, 0, 0x30C0, 0x7C, 6, 0x5000, 0x1000, 0x3C0002, 0x14, -1},
    {"$0053B8, budget left: on to the next column's jump", RUN_END,
     0x4, 0x60, 0x3080, 0x7C, 7, 0x5000, MAP, 0x1000, INT64_MAX, A2_IN, 102, 10,
     0x8, 24 * 8, 0x30C0, 0x7C, 6, MAP + 24 * 8, 0x1000, 0x3C0002, 0x00, 0x30C0},
    {"$0053B8, last column: A6 back, return", RUN_END,
     0x4, 0x60, 0x3080, 0x7C, 0, 0x5000, MAP, 0x1000, INT64_MAX, GameMachine::RETURN_SENTINEL, 100, 8,
     0x8, 24 * 8, 0x30C0, 0x7C, 0xFFFF, 0x5000, 0x1000, 0x3C0000, 0x00, -1},
    {"$005358: 48 moves, then the next column", 0x005358,
     0x4, 0x60, 0x3080, 0x7C, 7, MAP + 0x60, MAP, 0x1000, INT64_MAX, A2_IN, 48 * 12 + 102, 48 + 10,
     0x8, 24 * 8, 0x30C0, 0x7C, 6, MAP + 24 * 8, 0x1000, 0x3C0002, 0x00, 0x30C0},
    {"$005340: 60 moves, budget spent", 0x005340,
     0x4, 0x60, 0x3080, 0x7C, 7, MAP, MAP, 0x1000, 0, LOOP_HEAD, 60 * 12 + 72, 60 + 6,
     0x8, 24 * 8, 0x30C0, 0x7C, 6, MAP + 120, 0x1000, 0x3C0002, 0x00, -1},
    {"$00536E: 37 moves, last column", 0x00536E,
     0x4, 0x60, 0x3080, 0x7C, 0, MAP, MAP, 0x1000, INT64_MAX, GameMachine::RETURN_SENTINEL, 37 * 12 + 100, 37 + 8,
     0x8, 24 * 8, 0x30C0, 0x7C, 0xFFFF, MAP + 74, 0x1000, 0x3C0000, 0x00, -1},
    {"$0053C4 with D7 = 0: return; flags as on entry", COUNT,
     0x4, 0x60, 0x3080, 0x7C, 0, 0x5000, MAP, 0x1000, INT64_MAX, GameMachine::RETURN_SENTINEL, 38, 3,
     0x4, 0x60, 0x3080, 0x7C, 0xFFFF, 0x5000, 0x1000, 0x3C0000, CCR_IN, -1},
    {"$0053C4, budget spent", COUNT,
     0x4, 0x60, 0x3080, 0x7C, 5, 0x5000, MAP, 0x1000, 0, LOOP_HEAD, 10, 1,
     0x4, 0x60, 0x3080, 0x7C, 4, 0x5000, 0x1000, 0x3C0002, CCR_IN, -1},
    {"$0053C4, on to the next column", COUNT,
     0x4, 0x60, 0x3080, 0x7C, 5, 0x5000, MAP, 0x1000, INT64_MAX, A2_IN, 40, 5,
     0x4, 0x60, 0x3080, 0x7C, 4, MAP + 0x60, 0x1000, 0x3C0002, 0x10, 0x3080},
};

// From RUN_END, D0.w gains 4 and is masked with D4: $78 becomes $7C and stays, while $7C becomes
// $80 and wraps to 0. D1 is then 24 x D0, D2 gains $40 for the next tile block, and D7 loses 1.
TEST(StripColumnLoop, EachEntryRunsItsStretchAndExitsAsStated) {
    for (const BlockCase& c : block_cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_map(m, 24, 32);
        // As a signed word $FFF0 is -16. The entry at $005300 adds it to A3, which takes $1000 to
        // $0FF0.
        m.write16(MAP, 0xFFF0);
        m.write16(SLOT + 74, 24);
        m.write16(SLOT + 90, 0x01FF);
        m.write16(TOGGLE, 0xBE);
        m.write16(TABLE_INDEX, 3);
        m.a(4) = SLOT;
        // These three entries begin before the modulo is written and A6 moved to the data port, so
        // A6 starts at VRAM_ADDRESS for them and two bytes further on for the rest.
        const bool sets_modulo = c.entry == FROM_LEA || c.entry == FROM_SUBA || c.entry == FROM_ANDI;
        m.a(6) = sets_modulo ? 0x3C0000 : 0x3C0002;
        m.d(0) = c.d0;
        m.d(1) = c.d1;
        m.d(2) = c.d2;
        m.d(3) = 0x0040;
        m.d(4) = c.d4;
        m.d(7) = c.d7;
        m.a(0) = c.a0;
        m.a(1) = c.a1;
        // FROM_SUBA is the one entry that still subtracts 4 x rows from A2: $53B8 - $60 = $5358.
        // The others get the finished landing.
        m.a(2) = c.entry == FROM_SUBA ? RUN_END : A2_IN;
        m.a(3) = c.a3;
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        set_ccr(m, CCR_IN);
        video_state.vram_addr = 0x7777;
        video_state.vram_modulo = 1;
        const Counters start = counters();
        m.run_block(c.entry, c.budget);
        EXPECT_EQ(m.pc(), c.next_pc);
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(m.d(0), c.d0_out);
        EXPECT_EQ(m.d(1), c.d1_out);
        EXPECT_EQ(m.d(2), c.d2_out);
        EXPECT_EQ(m.d(4), c.d4_out);
        EXPECT_EQ(m.d(7), c.d7_out);
        EXPECT_EQ(m.a(0), c.a0_out);
        EXPECT_EQ(m.a(3), c.a3_out);
        EXPECT_EQ(m.a(6), c.a6_out);
        EXPECT_EQ(ccr(), c.ccr_out);
        if (c.entry == FROM_LEA || c.entry == FROM_SUBA) {
            EXPECT_EQ(m.a(1), c.a0) << "A1 := A0";
        }
        if (sets_modulo) {
            EXPECT_EQ(m.d(3), 0x0040u);
            EXPECT_EQ(video_state.vram_modulo, 1);
        }
        if (c.vram_address >= 0) {
            EXPECT_EQ(video_state.vram_addr, c.vram_address);
        } else if (c.next_pc != A2_IN || c.entry == JUMP) {
            // No new address was set on these paths, so the marker $7777 has moved on by just the
            // words copied. A move is 2 bytes of code and writes one word, so entry $005340 makes
            // $78 / 2 = 60 moves and ends at $77B3.
            EXPECT_EQ(video_state.vram_addr, c.entry >= 0x005340 && c.entry < RUN_END
                                                 ? 0x7777 + (RUN_END - c.entry) / 2
                                                 : 0x7777);
        }
        // A return pops the 4-byte sentinel; the other exits leave it on the stack.
        EXPECT_EQ(m.a(7), c.next_pc == GameMachine::RETURN_SENTINEL ? 0x10F000u : 0x10F000u - 4);
    }
}

}  // namespace
