// tile_list_writer_5 from its call and its column loop: the set-up adds the palette increment to
// the sprite word and aims A3 at step 16 - w, each tile takes the next whole tile word and two
// bits of the flag stream (bit 4, then + 2 onto the template with bits 7-1 cleared), the stream
// runs on across columns, a flipped record goes to writer 6's set-up, and the loop end returns
// after the last column or stops at the budget at the column head.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "tile_list_writer_5_fixture.h"

namespace {

using namespace writer5;

// Whole calls through the dispatcher with the tail stood in. The steps where the jump lands have
// no routine of their own for these w, so the interpreter runs up to the next entry: only the
// cycles are compared, which the interpreter counts the same way.
TEST(SpriteWriter5, WholeCalls) {
    struct Case {
        const char* what;
        uint16_t sprite_word;
        uint16_t w;
        uint8_t columns_minus_1, increment;
        std::vector<uint8_t> flag_bytes;
        uint16_t stored_sprite_word;
        std::vector<uint16_t> attributes;  // per tile, in the order written
        int64_t cycles;
    };
    const Case cases[] = {
        // The worked block: $3100 + $02, first flag byte $90 (10 01 00 00). The tiles cost 92,
        // 72, 66 and 66; with the set-up (224), the column end (22), the stood-in tail (16) and
        // the expired DBF with the RTS (30).
        {"four tiles, one column", 0x3100, 3, 0, 0x02, {0x90}, 0x3300, {0x3310, 0x3302, 0x3300, 0x3300}, 588},
        // Three tiles a column, two columns: bytes are read at tiles 1 and 5 of the call, so the
        // second column's first tile takes bits 1-0 of the first byte. Bits 1-7 of the record's
        // word never reach video RAM.
        {"three tiles, two columns", 0x31FE, 2, 1, 0x02, {0x1B, 0xC0}, 0x33FE,
         {0x3300, 0x3302, 0x3310, 0x3312, 0x3312, 0x3300}, 844},
        // The palette byte wraps, the low byte stays.
        {"palette increment wraps", 0xFF00, 0, 0, 0x02, {0x40}, 0x0100, {0x0102}, 224 + 72 + 16 + 22 + 16 + 30},
        // Sixteen tiles from step 1: its DBF finds no pairs left and reads the first byte; bytes
        // again at tiles 5, 9 and 13.
        {"sixteen tiles, one column", 0x3100, 15, 0, 0x02, {0x90, 0x00, 0x40, 0x01}, 0x3300,
         {0x3310, 0x3302, 0x3300, 0x3300, 0x3300, 0x3300, 0x3300, 0x3300, 0x3302, 0x3300, 0x3300, 0x3300,
          0x3300, 0x3300, 0x3300, 0x3302},
         224 + 92 + 72 + 82 + 88 + 82 + 72 + 10 * 66 + 22 + 16 + 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        constexpr uint16_t COLUMN = 0x1234;
        prepare_call(m, c.sprite_word, c.w, c.columns_minus_1, c.increment, c.flag_bytes, COLUMN);
        m.d(4) = 0xABCD0000;
        m.d(2) = 0x2222BEEF;  // not the writer's: the pair count is D3's alone
        std::vector<RecordedCall> calls;
        std::vector<uint16_t> d5_at_tail;
        m.stand_in(TAIL, [&](GameMachine& g) {
            calls.push_back({TAIL, g.read32(g.a(7))});
            d5_at_tail.push_back(static_cast<uint16_t>(g.d(5)));
        });
        const uint32_t tiles = m.d(1);
        Counters start = counters();
        ASSERT_TRUE(m.call(START));
        const int per_column = c.w + 1;
        std::vector<RecordedCall> want_calls;
        std::vector<uint16_t> want_d5;
        for (uint32_t i = 0; i < tiles; ++i) {
            const uint32_t column = 0x1200 + 0x40 * (i / per_column);
            const uint32_t word = column + 2 * (i % per_column);
            EXPECT_EQ(vram(word), 0x1000 + i) << "tile " << i;
            EXPECT_EQ(vram(word + 1), c.attributes[i]) << "tile " << i;
        }
        for (int col = 0; col <= c.columns_minus_1; ++col) {
            want_calls.push_back({TAIL, LOOP_END});
            want_d5.push_back(static_cast<uint16_t>(0x1240 + 0x40 * col));
        }
        EXPECT_EQ(calls, want_calls);
        EXPECT_EQ(d5_at_tail, want_d5);
        EXPECT_EQ(m.read16(SPRITE_WORD), c.stored_sprite_word);
        EXPECT_EQ(m.a(0), (0x07000000 | TILE_WORDS) + 2 * tiles);
        EXPECT_EQ(m.a(2), (0x07000000 | TILE_WORDS) + 2 * tiles + 1 + (tiles + 3) / 4);
        EXPECT_EQ(m.d(0) & 0xFFFF, c.attributes.back());
        EXPECT_EQ(m.d(4), 0xABCD0040u);
        EXPECT_EQ(m.d(2), 0x2222BEEFu);
        EXPECT_EQ(m.d(5), 0x1240u + 0x40u * c.columns_minus_1);
        EXPECT_EQ(m.d(6), 34u * c.w) << "w x 34 (the stood-in tail leaves D6)";
        EXPECT_EQ(m.d(7), 0xFFFFu);
        EXPECT_EQ(m.a(3), step(16 - c.w));
        EXPECT_EQ(cpu.cycles - start.cycles, c.cycles);
    }
}

// The set-up and column head from the call, as one block: A3 at step 16 - w, the sprite word
// with the increment, X the carry of that addition, N and Z from the masked column address.
TEST(SpriteWriter5, SetUpAimsAtStep16MinusW) {
    struct Case {
        uint16_t w;
        uint8_t columns_minus_1;
        uint16_t sprite_word;
        uint8_t increment;
        uint16_t d5, address, stored;
        uint8_t ccr_after;
    };
    const Case cases[] = {
        {0, 0, 0x3100, 0x02, 0x0C7F, 0x0C40, 0x3300, 0x00},
        {1, 5, 0x31FE, 0x02, 0x8001, 0x8000, 0x33FE, 0x08},
        {8, 0xFF, 0xFF3E, 0x02, 0x003F, 0x0000, 0x013E, 0x14},
        {15, 1, 0x0000, 0x00, 0x1234, 0x1200, 0x0000, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        GameMachine m;
        prepare_call(m, c.sprite_word, c.w, c.columns_minus_1, c.increment, {}, c.d5);
        m.d(0) = 0x00000007;
        m.d(3) = 0xFFFFFFFF;
        m.d(4) = 0x5555AAAA;
        m.d(6) = 0xFFFF0000;
        m.d(7) = 0x12345678;
        set_ccr(m, 0x0F);
        const auto before = registers();
        Counters start = counters();
        m.pc() = START;
        m.run_block(START);
        EXPECT_EQ(m.pc(), step(16 - c.w));
        EXPECT_EQ(m.a(3), step(16 - c.w));
        EXPECT_EQ(m.a(2), m.a(0) + 2 * m.d(1) + 1) << "past the increment";
        EXPECT_EQ(m.read16(SPRITE_WORD), c.stored);
        EXPECT_EQ(m.d(0), c.stored) << "the upper word of D0 stays";
        EXPECT_EQ(m.d(3), 0u);
        EXPECT_EQ(m.d(4), 0x55550040u);
        EXPECT_EQ(m.d(5), c.address);
        EXPECT_EQ(m.d(6), 34u * c.w);
        EXPECT_EQ(m.d(7), c.columns_minus_1);
        EXPECT_EQ(video_state.vram_addr, c.address);
        EXPECT_EQ(ccr(), c.ccr_after);
        expect_registers_kept(before, {0, 3, 4, 5, 6, 7, 10, 11});
        expect_added(start, 224, 20);
    }
}

// A record with the horizontal-flip bit: the sprite word and A2 are set as on the routine's own
// path, then writer 6's set-up runs: D5 moved up to the last column when there is more than one,
// A3 at writer 6's step 16 - w, D3 = 0, D4 untouched. Entered at the call, the increment's read
// and its addition. X at the jump is the palette addition's carry for one column; for more, the
// shift of the column count (which never shifts out a set bit) clears it.
TEST(SpriteWriter5, FlippedRecordGoesToWriter6) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint16_t sprite_word;
        uint8_t columns_minus_1;
        uint16_t address, stored;
        uint8_t ccr_after;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"one column", START, 0x3101, 0, 0x0C40, 0x3301, 0x00, 224, 20},
        {"three columns", START, 0x3101, 2, 0x0CC0, 0x3301, 0x00, 252, 23},
        {"one column, the palette byte carries", START, 0xFF01, 0, 0x0C40, 0x0101, 0x10, 224, 20},
        {"three columns, the palette byte carries", START, 0xFF01, 2, 0x0CC0, 0x0101, 0x00, 252, 23},
        {"from the increment's read, one column", 0x004552, 0x3101, 0, 0x0C40, 0x3301, 0x00, 188, 16},
        {"from the increment's read, three columns", 0x004552, 0x3101, 2, 0x0CC0, 0x3301, 0x00, 216, 19},
        {"from the addition, one column", 0x004554, 0x3101, 0, 0x0C40, 0x3301, 0x00, 180, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        prepare_call(m, c.sprite_word, 5, c.columns_minus_1, 0x02, {}, 0x0C7F);
        if (c.entry != START) {
            m.a(2) = m.a(0) + 2 * m.d(1) + (c.entry == 0x004554 ? 1 : 0);
            m.write16(SPRITE_WORD, c.sprite_word);
            m.d(0) = 0x02;
        }
        m.d(4) = 0x5555AAAA;
        set_ccr(m, 0x1F);
        Counters start = counters();
        m.pc() = c.entry;
        m.run_block(c.entry);
        EXPECT_EQ(m.pc(), WRITER_6_LAST_STEP - 34 * 5);
        EXPECT_EQ(m.a(3), WRITER_6_LAST_STEP - 34 * 5);
        EXPECT_EQ(m.read16(SPRITE_WORD), c.stored);
        EXPECT_EQ(m.d(0) & 0xFFFF, c.stored);
        EXPECT_EQ(m.a(2), m.a(0) + 2 * m.d(1) + 1);
        EXPECT_EQ(m.d(3), 0u);
        EXPECT_EQ(m.d(4), 0x5555AAAAu) << "writer 6's set-up does not set D4";
        EXPECT_EQ(m.d(7), c.columns_minus_1);
        EXPECT_EQ(m.d(5), c.address);
        EXPECT_EQ(video_state.vram_addr, c.address);
        EXPECT_EQ(ccr(), c.ccr_after);
        expect_added(start, c.cycles, c.instructions);
    }
}

// The set-up entered at later instructions: the increment's read uses A2 as it stands and the
// sprite word in RAM; the addition adds D0.b as it stands; from the fall-through of the flip test
// only the counters and A3 are set.
TEST(SpriteWriter5, SetUpEnteredLater) {
    struct Case {
        uint32_t entry;
        uint16_t stored, d0;
        uint32_t a2_after;
        int64_t cycles;
        uint64_t instructions;
    };
    constexpr uint32_t A2 = 0x106800;
    const Case cases[] = {
        {0x004552, 0x2405, 0x2405, A2 + 1, 188, 16},
        {0x004554, 0xA105, 0xA105, A2, 180, 15},
        {0x004566, 0x2005, 0x0081, A2, 124, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        prepare_call(m, 0x3100, 4, 3, 0x77, {}, 0x0C40);
        m.write16(SPRITE_WORD, 0x2005);
        m.write8(A2, 0x04);
        m.a(2) = A2;
        m.d(0) = 0x00000081;
        Counters start = counters();
        m.pc() = c.entry;
        m.run_block(c.entry);
        EXPECT_EQ(m.read16(SPRITE_WORD), c.stored);
        EXPECT_EQ(m.d(0), c.d0);
        EXPECT_EQ(m.a(2), c.a2_after);
        EXPECT_EQ(m.pc(), step(12));
        EXPECT_EQ(m.d(7), 3u);
        EXPECT_EQ(m.d(4) & 0xFFFF, 0x40u);
        expect_added(start, c.cycles, c.instructions);
    }
}

// The column head from its three entries: masked or not, then the jump through A3.
TEST(SpriteWriter5, ColumnHeadEntries) {
    struct Case {
        uint32_t entry;
        uint16_t d5, address;
        uint8_t ccr_after;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {COLUMN_HEAD, 0x123F, 0x1200, 0x10, 28, 3},
        {COLUMN_HEAD, 0xFFFF, 0xFFC0, 0x18, 28, 3},
        {COLUMN_HEAD, 0x003F, 0x0000, 0x14, 28, 3},
        {0x004584, 0x123F, 0x123F, 0x10, 20, 2},
        {0x004588, 0x123F, 0x7777, 0x1F, 8, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        prepare_steps(m, c.d5, 0x106400);
        video_state.vram_addr = 0x7777;
        m.a(3) = step(16);
        set_ccr(m, 0x1F);
        const auto before = registers();
        Counters start = counters();
        m.pc() = c.entry;
        m.run_block(c.entry);
        EXPECT_EQ(video_state.vram_addr, c.address);
        EXPECT_EQ(m.d(5) & 0xFFFF, c.entry == COLUMN_HEAD ? c.address : c.d5);
        EXPECT_EQ(m.pc(), step(16));
        EXPECT_EQ(ccr(), c.ccr_after);
        expect_registers_kept(before, {5});
        expect_added(start, c.cycles, c.instructions);
    }
}

// The loop end at the tail's return point: another column through the column head, the stop at
// the budget with the column head as the PC, or the return after the last column.
TEST(SpriteWriter5, ColumnLoopEnd) {
    for (const LoopEndCase& c : loop_end_cases(step(14), COLUMN_HEAD)) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        prepare_steps(m, 0x1240, 0x106400);
        expect_loop_end(m, LOOP_END, step(14), c, 0x1240);
    }
}

// A stop at the budget and the resume at the column head end where the uncut loop end does.
TEST(SpriteWriter5, BudgetStopThenResumeMatchesUncutLoop) {
    auto run = [](bool cut) {
        GameMachine m;
        prepare_steps(m, 0x12C0, 0x106400);
        m.a(3) = step(9);
        m.d(7) = 1;
        Counters start = counters();
        m.pc() = LOOP_END;
        m.run_block(LOOP_END, cut ? 0 : INT64_MAX);
        if (cut) {
            EXPECT_EQ(m.pc(), COLUMN_HEAD);
            m.run_block(COLUMN_HEAD);
        }
        expect_added(start, 38, 4);
        EXPECT_EQ(m.pc(), step(9));
        return registers();
    };
    EXPECT_EQ(run(true), run(false));
}

}  // namespace
