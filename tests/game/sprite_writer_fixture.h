// What the tests of the sprite writers share: the record and data they are handed, the sprite
// tile lists in VRAM they write, the common tail the column writers call at the end of a column
// (stood in to record each call), a run of a whole piece from a writer's set-up, the checks of a
// drawn piece and of a column end that reaches the tail; for the tile-list writers, which write
// through the data port, the port aimed at a column and a run of their column loop end.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <ostream>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/addresses.h"
#include "machine/video.h"

namespace sprite_writers {

constexpr uint32_t TAIL = 0x00712E;
constexpr uint32_t RECORD = 0x105800, DATA = 0x106000;
constexpr uint32_t SPRITE_WORD = 0x107F56, SPRITE_TABLE_INDEX = 0x107662;

inline uint16_t vram(uint32_t address) { return video_state.vram[vram_index(static_cast<uint16_t>(address))]; }

inline void clear_vram() { std::memset(video_state.vram, 0, sizeof video_state.vram); }

// The two bits of tile i in a stream of one byte per four tiles, from the top of the byte;
// bytes past the end of `bytes` read as 0.
inline unsigned tile_bits(const std::vector<uint8_t>& bytes, uint32_t i) {
    const uint8_t byte = i / 4 < bytes.size() ? bytes[i / 4] : 0;
    return byte >> (6 - 2 * (i % 4)) & 3;
}

// The record fields every writer reads: byte +13 (the tail's code, $FF for none), word +16
// (tiles a column - 1) and byte +18 (columns - 1); word +14 only where the writer reads it.
inline void write_record(GameMachine& m, uint8_t tail_code, uint16_t rows_minus_1, uint8_t columns_minus_1) {
    m.write8(RECORD + 13, tail_code);
    m.write16(RECORD + 16, rows_minus_1);
    m.write8(RECORD + 18, columns_minus_1);
}

// One call of the stood-in tail: D5 and D6 as the column end hands them over, and the return
// address on the stack.
struct TailCall {
    uint32_t d5, d6, return_address;
    bool operator==(const TailCall&) const = default;
};

inline void PrintTo(const TailCall& c, std::ostream* os) {
    *os << std::hex << "{D5 $" << c.d5 << " D6 $" << c.d6 << " ret $" << c.return_address << "}";
}

inline void record_tail_calls(GameMachine& m, std::vector<TailCall>& calls) {
    m.stand_in(TAIL, [&calls](GameMachine& g) { calls.push_back({g.d(5), g.d(6), g.read32(g.a(7))}); });
}

// A whole piece for a table of runs: its record fields, its two-bit stream and where it goes.
struct WholePieceCase {
    const char* what;
    uint8_t tail_code;  // byte +13: $FF draws without the tail
    uint16_t rows_minus_1;  // word +16
    uint8_t columns_minus_1;  // byte +18
    std::vector<uint8_t> bits;  // the masks or flags, one byte per four tiles
    uint32_t sprite;  // the run's first sprite (its last for a writer that draws downwards)
};

// Six whole pieces for the writers that draw from their first sprite on: columns of one tile
// and of sixteen, a byte of bits that runs on into the next column, one read only in part, and
// the tail after every column with D6 = $FF and with D6 = 1.
inline const std::vector<WholePieceCase> six_whole_pieces = {
    {"one tile a column, three columns", 0xFF, 0, 2, {0xE4}, 5},
    {"sixteen tiles, one column", 0xFF, 15, 0, {0x1B, 0xFF, 0x80, 0x01}, 0x20},
    {"three tiles, two columns: the byte of bits runs on into the next column", 0xFF, 2, 1, {0x93, 0x6C}, 3},
    {"five tiles: bytes of bits 0 and 1, the rest of byte 1 unread", 0xFF, 4, 0, {0x55, 0xC0}, 9},
    {"the tail after every column, D6 = $FF", 0xFE, 1, 2, {0xA5, 0x5A}, 0x40},
    {"the tail with D6 = 1", 0x00, 3, 1, {0x0F, 0xF0}, 0x100},
};

struct WriterRun {
    std::vector<TailCall> tail_calls;
    bool returned = false;
};

// The registers the writer table's jump hands a set-up: A0 the data, D1 the tile count, D5 the
// first sprite's list in the upper half (the lower half is left over).
inline void load_dispatch_registers(GameMachine& m, uint32_t tiles, uint32_t first_sprite) {
    m.a(0) = DATA;
    m.a(4) = RECORD;
    m.a(6) = 0x3C0000;
    m.d(1) = tiles;
    m.d(5) = (64 * first_sprite) << 16 | 0x1234;
}

// Runs `setup` as the writer table's jump enters it (the record and data already loaded),
// through its writer, until it returns to the caller; the tail records its calls.
inline WriterRun run_from_setup(GameMachine& m, uint32_t setup, uint32_t tiles, uint32_t first_sprite) {
    WriterRun run;
    record_tail_calls(m, run.tail_calls);
    load_dispatch_registers(m, tiles, first_sprite);
    run.returned = m.call(setup);
    return run;
}

// Every tile's two words in the sprite its column goes to, and the word after each column
// left to the tail. Tile i is tile t of column c (rows a column), in data order.
struct DrawnPiece {
    uint32_t rows, columns;
    std::function<uint32_t(uint32_t column)> sprite_of_column;
    std::function<uint16_t(uint32_t tile)> tile_word, attribute_word;
    const char* list = "list";  // what the writer's tests call a sprite's tile list
    bool word_after_checked = true;  // whether the word after each column must still be 0
};

inline void expect_drawn(const DrawnPiece& d) {
    for (uint32_t c = 0; c < d.columns; ++c) {
        const uint32_t sprite = d.sprite_of_column(c);
        for (uint32_t t = 0; t < d.rows; ++t) {
            const uint32_t i = c * d.rows + t;
            SCOPED_TRACE(testing::Message() << "column " << c << " tile " << t);
            EXPECT_EQ(vram(64 * sprite + 2 * t), d.tile_word(i));
            EXPECT_EQ(vram(64 * sprite + 2 * t + 1), d.attribute_word(i));
        }
        if (d.word_after_checked) {
            EXPECT_EQ(vram(64 * sprite + 2 * d.rows), 0) << "the " << d.list << " after column " << c << " is the tail's";
        }
    }
}

// The tail calls of a whole piece: none for tail code $FF, else one a column, with D5 just past
// the column's words (its last attribute word below) and D6 = the code + 1.
inline std::vector<TailCall> expected_tail_calls(const DrawnPiece& d, uint8_t tail_code, uint32_t return_point) {
    std::vector<TailCall> calls;
    if (tail_code == 0xFF) return calls;
    for (uint32_t c = 0; c < d.columns; ++c) {
        const uint32_t d5 = (64 * d.sprite_of_column(c) + 2 * d.rows) << 16 | d.attribute_word(c * d.rows + d.rows - 1);
        calls.push_back({d5, static_cast<uint8_t>(tail_code + 1), return_point});
    }
    return calls;
}

// A column end reached from inside a column: the run stopped at the tail, having pushed
// `return_point` below `stack`, with D6 = `d6` (`why`: where D6 comes from).
inline void expect_tail_reached(GameMachine& m, uint32_t stack, uint32_t return_point, uint32_t d6,
                                const char* why = "") {
    EXPECT_EQ(m.pc(), TAIL);
    EXPECT_EQ(m.a(7), stack - 4);
    EXPECT_EQ(m.read32(stack - 4), return_point);
    EXPECT_EQ(m.d(6), d6) << why;
}

// A run from a column's last write or its column end with byte 13 = $FF (no tail): entered at
// `entry` with `columns_left` in D7's low word and a budget `budget_after` cycles past the start,
// it ends at `pc` with its cost.
struct LoopTailCase {
    const char* what;
    uint32_t entry;
    uint8_t columns_left;
    int64_t budget_after;
    uint32_t pc;
    int64_t cycles;
    uint64_t instructions;
};

// Runs a case with A3 at the step a column starts at, byte 13 = $FF, the sprite table index at
// $FFFF, D0 = $00400000, D6 = $1234, D7's high word $ABCD, the carry set and a return address on
// the stack, and checks the exit, the cost, the index that wraps and the column counted down.
// Gives the stack pointer before the run.
inline uint32_t run_loop_tail(GameMachine& m, const LoopTailCase& c, uint32_t column_start) {
    m.a(3) = column_start;
    m.write8(RECORD + 13, 0xFF);
    m.write16(SPRITE_TABLE_INDEX, 0xFFFF);
    m.d(0) = 0x00400000;
    m.d(6) = 0x1234;
    m.d(7) = 0xABCD0000u | c.columns_left;
    set_ccr(m, 0x01);
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    const uint32_t stack = m.a(7);
    const Counters before = counters();
    m.run_block(c.entry, cpu.cycles + c.budget_after);
    expect_added(before, c.cycles, c.instructions);
    EXPECT_EQ(m.pc(), c.pc);
    EXPECT_EQ(m.read16(SPRITE_TABLE_INDEX), 0x0000) << "wraps";
    EXPECT_EQ(m.d(7), 0xABCD0000u | ((c.columns_left - 1u) & 0xFFFF));
    return stack;
}

// Byte 13 decides the count the column end hands the tail: D6 = byte 13 + 1, with the flags of
// that ADD.B.
struct TailCodeCase {
    uint8_t code;
    uint32_t d6;
    uint8_t ccr;
};

inline const std::vector<TailCodeCase> tail_code_cases = {{0xFE, 0xFF, 0x08}, {0x7F, 0x80, 0x0A}, {0x00, 0x01, 0x00}};

// Runs from `entry` through the column end to the tail call with byte 13 = the case's code and
// D6 = $ABCDEF12, and checks the cost, D6, the flags and the return point pushed.
inline void expect_tail_count(GameMachine& m, const TailCodeCase& c, uint32_t entry, int64_t cycles,
                              uint64_t instructions, uint32_t return_point) {
    m.write8(RECORD + 13, c.code);
    m.d(6) = 0xABCDEF12;
    const uint32_t stack = m.a(7);
    const Counters before = counters();
    m.run_block(entry);
    expect_added(before, cycles, instructions);
    EXPECT_EQ(m.pc(), TAIL);
    EXPECT_EQ(m.d(6), c.d6);
    EXPECT_EQ(ccr(), c.ccr);
    EXPECT_EQ(m.read32(stack - 4), return_point);
}

// The non-zero words in `sprite`'s list, where every word a writer writes is non-zero.
inline uint32_t words_written(uint32_t sprite) {
    uint32_t n = 0;
    for (uint32_t a = 64 * sprite; a < 64 * sprite + 64; ++a) n += vram(a) != 0;
    return n;
}

// Runs a copy entered inside a column, with byte 13 = $10, to the tail call, and checks the exit
// and the tail's D6.
inline void run_to_tail(GameMachine& m, uint32_t entry, uint32_t return_point) {
    const uint32_t stack = m.a(7);
    m.run_block(entry);
    expect_tail_reached(m, stack, return_point, 0x11u, "1 + byte 13, whatever D6 held");
}

// The tile-list writers: A6 at the data port, which writes one word at a time from VRAM_ADDRESS
// on; their tail returns to the column loop end.
constexpr uint32_t LIST_TAIL = 0x004F70;

inline void aim_data_port(uint16_t address) {
    video_state.vram_addr = address;
    video_state.vram_modulo = 1;
}

// A6 at the data port, D5 and the port's address at `column`, as the column head leaves them.
inline void at_column(GameMachine& m, uint16_t column) {
    m.a(6) = VRAM_DATA;
    m.d(5) = column;
    aim_data_port(column);
}

// The column loop end as the tail returns to it: A3 at the column's first step, D7 the columns
// left, a return address ($00012344) on the stack, every flag set and the port's address at
// $0777, run with `budget`. Gives the stack pointer before the run.
constexpr uint32_t LOOP_END_CALLER = 0x00012344;

inline uint32_t run_loop_end(GameMachine& m, uint32_t loop_end, uint32_t first_step, uint32_t d7, int64_t budget,
                             Counters& start) {
    video_state.vram_addr = 0x0777;
    m.a(3) = first_step;
    m.d(7) = d7;
    m.a(7) -= 4;
    m.write32(m.a(7), LOOP_END_CALLER);
    const uint32_t stack = m.a(7);
    set_ccr(m, 0x1F);
    start = counters();
    m.pc() = loop_end;
    m.run_block(loop_end, budget);
    return stack;
}

// The cases of a loop end whose column head aims the port at the next column: another column
// through the column head (in line, then the jump to step 14), the stop at the budget with the
// column head as the PC, or the return after the last column.
struct LoopEndCase {
    const char* what;
    uint32_t d7;
    int64_t budget;
    uint32_t pc, d7_after;
    int64_t cycles;
    uint64_t instructions;
    bool column_head_ran;
};

inline std::vector<LoopEndCase> loop_end_cases(uint32_t step_14, uint32_t column_head) {
    return {
        {"columns left: the column head runs in line", 3, INT64_MAX, step_14, 2, 38, 4, true},
        {"columns left, budget reached: stop at the column head", 3, 0, column_head, 2, 10, 1, false},
        {"last column: return", 0, INT64_MAX, LOOP_END_CALLER, 0xFFFF, 30, 2, false},
        {"last column with the budget reached: still the return", 0, 0, LOOP_END_CALLER, 0xFFFF, 30, 2, false},
        {"only the low word counts", 0x00050000, INT64_MAX, LOOP_END_CALLER, 0x0005FFFF, 30, 2, false},
    };
}

// Runs one case (the machine already holds the column's state) and checks where it ended; a
// column head that ran aimed the port at `next_column`.
inline void expect_loop_end(GameMachine& m, uint32_t loop_end, uint32_t step_14, const LoopEndCase& c,
                            uint16_t next_column) {
    Counters start{};
    const uint32_t stack = run_loop_end(m, loop_end, step_14, c.d7, c.budget, start);
    EXPECT_EQ(m.pc(), c.pc);
    EXPECT_EQ(m.d(7), c.d7_after);
    expect_added(start, c.cycles, c.instructions);
    if (c.column_head_ran) {
        EXPECT_EQ(video_state.vram_addr, next_column);
        EXPECT_EQ(ccr(), 0x10) << "X kept, N and Z of $" << std::hex << next_column << ", V = C = 0";
    } else {
        EXPECT_EQ(video_state.vram_addr, 0x0777);
        EXPECT_EQ(ccr(), 0x1F) << "DBF and RTS leave the flags";
    }
    EXPECT_EQ(m.a(7), c.pc == LOOP_END_CALLER ? stack + 4 : stack);
}

}  // namespace sprite_writers
