// sprite_writer_8: whole groups from the stub (or, for one column, from the jump set-up) to the
// return, with sprite_writer_tail stood in; the stub's flags; the resume points of steps 2 to 8.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"
#include "mask_stream.h"
#include "tile_list_writer_8_fixture.h"

namespace {

using namespace writer8;

struct TailCall {
    uint16_t d5;
    uint16_t data_port;
    uint32_t return_address;
};

// The columns go from the last sprite of the run down to the first; each column's tiles come
// from the tile bytes in order, and the mask stream and its pair counter run on across columns.
// Cycles: the stub 104 (from the jump set-up 100), per column its steps (74, a reload 16, a set
// bit 6), the column end and call 22 and the stood-in tail 16, between columns the loop end and
// loop head 38, after the last 30.
TEST(SpriteWriter8, GroupsAreWrittenFromTheLastSpriteDown) {
    struct Case {
        const char* what;
        uint16_t n;
        uint8_t m;
        uint16_t d5;
        std::vector<uint8_t> masks;
    };
    const Case cases[] = {
        {"n = 2, m = 1: the second column takes the last pair of the first mask byte", 2, 1, 0x1240, {0x9C, 0x40}},
        {"n = 0: one tile a column, the jump lands on step 16", 0, 2, 0x1000, {0xE4}},
        {"n = 15 over one column: from step 1 on, four mask bytes", 15, 0, 0x2000, {0x12, 0x34, 0xFF, 0x81}},
        {"n = 4, m = 3: low bits of D5 ignored, the stream runs on", 4, 3, 0x0A17, {0xFF, 0x00, 0xAA, 0x55, 0xC3}},
        {"D5 = 0, m = 1: the last column is sprite 0 and D5 ends at $FFFF", 1, 1, 0x0000, {0x6C}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        for (uint32_t i = 0; i < 128; ++i) m.write8(TILE_BYTES + i, static_cast<uint8_t>(0x40 + i));
        for (size_t i = 0; i < c.masks.size(); ++i) m.write8(MASK_BYTES + static_cast<uint32_t>(i), c.masks[i]);
        m.write16(GROUP + 16, c.n);
        m.write8(GROUP + 18, c.m);
        m.a(0) = TILE_BYTES;
        m.a(2) = MASK_BYTES;
        m.a(4) = GROUP;
        m.a(6) = 0x3C0002;
        m.d(1) = 0xA5;  // whatever: the first step loads a mask byte
        m.d(2) = 0x00002300;
        m.d(3) = 0xFFFF0000u | static_cast<uint32_t>(c.m << 6);  // as the prologue leaves it
        m.d(4) = 0x000015FF;
        m.d(5) = 0x77770000u | c.d5;
        m.d(7) = c.m;
        clear_vram(0);
        std::vector<TailCall> tail_calls;
        m.stand_in(WRITER_TAIL, [&](GameMachine& g) {
            tail_calls.push_back({static_cast<uint16_t>(g.d(5)), video_state.vram_addr, g.read32(g.a(7))});
        });
        Counters before = counters();
        ASSERT_TRUE(m.call(c.m == 0 ? JUMP_SETUP : STUB));

        const int rows = c.n + 1, columns = c.m + 1, tiles = rows * columns;
        int reloads = 0, set_bits = 0;
        for (int t = 0; t < tiles; ++t) {
            reloads += t % 4 == 0;
            const uint8_t mask = c.masks[static_cast<size_t>(t / 4)];
            set_bits += (mask >> (7 - 2 * (t % 4)) & 1) + (mask >> (6 - 2 * (t % 4)) & 1);
        }
        // Only cycles: the step starts without a routine of their own run in the interpreter,
        // whose instructions the native count leaves out.
        const int64_t setup = c.m == 0 ? 100 : 104;
        EXPECT_EQ(cpu.cycles - before.cycles,
                  setup + columns * (74 * rows + 22 + 16) + 38 * (columns - 1) + 30 + 16 * reloads + 6 * set_bits);

        ASSERT_EQ(tail_calls.size(), static_cast<size_t>(columns));
        const uint16_t last_sprite = static_cast<uint16_t>((c.d5 + (c.m << 6)) & 0xFFC0);
        for (int col = 0; col < columns; ++col) {
            SCOPED_TRACE(testing::Message() << "column " << col);
            const uint16_t list = static_cast<uint16_t>(last_sprite - 0x40 * col);
            EXPECT_EQ(tail_calls[col].d5, static_cast<uint16_t>(list - 1));
            EXPECT_EQ(tail_calls[col].data_port, static_cast<uint16_t>(list + 2 * rows));
            EXPECT_EQ(tail_calls[col].return_address, LOOP_END);
            for (int j = 0; j < rows; ++j) {
                const int t = col * rows + j;
                const uint8_t mask = c.masks[static_cast<size_t>(t / 4)];
                const TileWords w = tile_words(0x2300, 0x15FF, static_cast<uint8_t>(0x40 + t),
                                               mask >> (7 - 2 * (t % 4)) & 1, mask >> (6 - 2 * (t % 4)) & 1);
                EXPECT_EQ(vram(static_cast<uint16_t>(list + 2 * j)), w.tile) << "tile " << t;
                EXPECT_EQ(vram(static_cast<uint16_t>(list + 2 * j + 1)), w.attribute) << "tile " << t;
            }
        }
        EXPECT_EQ(m.a(0), TILE_BYTES + static_cast<uint32_t>(tiles));
        EXPECT_EQ(m.a(2), MASK_BYTES + static_cast<uint32_t>((tiles + 3) / 4));
        EXPECT_EQ(m.d(3), static_cast<uint32_t>(3 - (tiles - 1) % 4)) << "the pair counter after the last tile";
        EXPECT_EQ(m.d(5), 0x77770000u | static_cast<uint16_t>(last_sprite - 0x40 * c.m - 1));
        EXPECT_EQ(m.d(6), static_cast<uint32_t>(36 * c.n));
        EXPECT_EQ(m.a(3), 0x004EEEu - 36u * c.n);
        EXPECT_EQ(m.d(7), 0x0000FFFFu);
        EXPECT_EQ(m.d(2), 0x00002300u);
    }
}

// The stub: X at the jump is the carry of the column offset's add; N and Z come from the word
// written to VRAM_ADDRESS; A3 is the step for n; D3 is cleared for the first mask byte.
TEST(SpriteWriter8, StubAddsTheColumnOffsetAndJumpsToStepSixteenMinusN) {
    struct Case {
        uint16_t d5, d3, n;
        uint16_t address;
        uint8_t ccr;
        uint32_t target;
    };
    const Case cases[] = {
        {0x1240, 0x0040, 2, 0x1280, 0x00, 0x004EA6},
        {0xF000, 0x1000, 0, 0x0000, 0x14, 0x004EEE},  // carry out: X set, Z from the word
        {0x7FE5, 0x0080, 15, 0x8040, 0x08, 0x004CD2},
        {0x0005, 0x0000, 3, 0x0000, 0x04, 0x004E82},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "D5 $" << c.d5 << " D3 $" << c.d3);
        GameMachine m;
        m.write16(GROUP + 16, c.n);
        m.a(4) = GROUP;
        m.a(6) = 0x3C0002;
        m.d(3) = 0x12340000u | c.d3;
        m.d(5) = c.d5;
        m.d(6) = 0xFFFFFFFF;
        set_ccr(m, 0x1F);
        clear_vram(0x5555);
        Counters before = counters();
        m.run_block(STUB);
        expect_added(before, 104, 9);
        EXPECT_EQ(m.pc(), c.target);
        EXPECT_EQ(m.a(3), c.target);
        EXPECT_EQ(m.d(6), 36u * c.n);
        EXPECT_EQ(m.d(3), 0u);
        EXPECT_EQ(m.d(5), c.address);
        EXPECT_EQ(video_state.vram_addr, c.address);
        EXPECT_EQ(ccr(), c.ccr);
    }
}

// Resume points in steps 2 to 8: the stated cost of the entry step, the words and tile bytes.
TEST(SpriteWriter8, ResumePointsRunTheRestOfTheColumn) {
    const ResumePoint points[] = {
        {0x004D00, 60, 8, 30, 15},
        {0x004D2E, 38, 5, 28, 13},
        {0x004D60, 8, 1, 25, 12},
        {0x004DC6, 18, 2, 19, 9},
        {0x004DD6, 64, 9, 18, 9},
    };
    for (const ResumePoint& p : points) expect_resume_point_runs_to_the_tail(p);
}

// What the entry step of each resume point writes, and what the set bits cost there.
TEST(SpriteWriter8, ResumePointsFinishTheirEntryStep) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint32_t d1;
        uint8_t ccr;
        std::vector<uint16_t> first_words;
        int64_t extra_cycles;
        uint64_t extra_instructions;
    };
    const Case cases[] = {
        {"bit-A shift, both bits set: the tile byte alone, the vertical flip", 0x004D00, 0xC0, 0x00,
         {0x0010, 0x1532}, 12, 2},
        {"bit-A shift, both clear: D0's bits 8-15 as found", 0x004D00, 0x00, 0x00, {0x1210, 0x1530}, 0, 0},
        {"tile write: D0 as found, then the attribute with bit B", 0x004D2E, 0x80, 0x00, {0x1234, 0x1532}, 6, 1},
        {"attribute write: D4 as found", 0x004D60, 0x00, 0x00, {0x15FE}, 0, 0},
        {"bit-B branch, carry set at entry: D4 + 2 unmasked", 0x004DC6, 0x00, 0x01, {0x1600}, 6, 1},
        {"bit-B branch, carry clear", 0x004DC6, 0x00, 0x00, {0x15FE}, 0, 0},
        {"tile-word start, bit A set only", 0x004DD6, 0x80, 0x00, {0x0010, 0x1530}, 6, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        ResumeState s;
        s.d1 = c.d1;
        s.ccr = c.ccr;
        load_resume_state(m, s);
        const int later = 16 - step_of(c.entry);
        const ResumePoint* stated = nullptr;
        static const ResumePoint costs[] = {
            {0x004D00, 60, 8, 0, 0}, {0x004D2E, 38, 5, 0, 0}, {0x004D60, 8, 1, 0, 0},
            {0x004DC6, 18, 2, 0, 0}, {0x004DD6, 64, 9, 0, 0},
        };
        for (const ResumePoint& p : costs) if (p.entry == c.entry) stated = &p;
        ASSERT_NE(stated, nullptr);
        Counters before = counters();
        m.run_block(c.entry);
        expect_added(before, stated->entry_step_cycles + c.extra_cycles + 74 * later + 22,
                     stated->entry_step_instructions + c.extra_instructions + 10u * static_cast<uint64_t>(later) + 2);
        for (size_t i = 0; i < c.first_words.size(); ++i) {
            EXPECT_EQ(vram(static_cast<uint16_t>(s.data_port + i)), c.first_words[i]) << "word " << i;
        }
    }
}

// A budget already spent does not stop a resume point: it has no backward branch.
TEST(SpriteWriter8, ResumePointsIgnoreTheBudget) {
    GameMachine m;
    load_resume_state(m, ResumeState{});
    m.run_block(0x004D00, 0);
    EXPECT_EQ(m.pc(), WRITER_TAIL);
    EXPECT_EQ(m.a(0), TILE_BYTES + 15);
}

TEST(SpriteWriter8DeathTest, StubStopsTheRunWhenEnteredElsewhere) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    GameMachine m;
    NativeRoutine routine = lookup_entry(STUB);
    ASSERT_NE(routine, nullptr);
    m.pc() = STUB + 2;
    EXPECT_DEATH(routine(), "recompiled routine entered at \\$004CB8");
}

using namespace mask_stream;

// Writer 8 over every column height and two columns, from the last sprite back to the first:
// the words of writer 7, palette bit 15 kept, the mask stream running on into the second column.
TEST(SpriteWriter8, EveryHeightTakesTheMaskStreamAcrossTwoColumns) {
    using namespace writer8;
    for (uint16_t n = 0; n < 16; ++n) {
        SCOPED_TRACE(n);
        GameMachine m;
        for (uint32_t i = 0; i < 0x40; ++i) m.write8(TILE_BYTES + i, static_cast<uint8_t>(0x41 + i));
        for (uint32_t i = 0; i < sizeof STREAM; ++i) m.write8(writer8::MASK_BYTES + i, STREAM[i]);
        m.write16(GROUP + 16, n);
        m.a(0) = TILE_BYTES;
        m.a(2) = writer8::MASK_BYTES;
        m.a(3) = step_start(16 - n);
        m.a(4) = GROUP;
        m.a(6) = 0x3C0002;
        m.d(2) = 0xAAAAC3FF;
        m.d(3) = 0;
        m.d(4) = 0x5555C3FF;
        m.d(5) = 0x1280;
        m.d(7) = 1;
        clear_vram(0x1280);
        std::vector<uint16_t> d2_at_tail;
        m.stand_in(WRITER_TAIL, [&](GameMachine& g) { d2_at_tail.push_back(static_cast<uint16_t>(g.d(2))); });
        ASSERT_TRUE(m.call(LOOP_HEAD));
        const int tiles = n + 1;
        for (int column = 0; column < 2; ++column) {
            const uint16_t list = static_cast<uint16_t>(0x1280 - 0x40 * column);
            for (int t = 0; t < tiles; ++t) {
                const int i = column * tiles + t;
                const TileWords w = tile_words(0xC3FF, 0xC3FF, static_cast<uint8_t>(0x41 + i), bit_a(i), bit_b(i));
                EXPECT_EQ(vram(static_cast<uint16_t>(list + 2 * t)), w.tile) << "tile " << i;
                EXPECT_EQ(vram(static_cast<uint16_t>(list + 2 * t + 1)), w.attribute) << "tile " << i;
            }
        }
        EXPECT_EQ(d2_at_tail, (std::vector<uint16_t>{0xC3FF, 0xC3FF}));
        EXPECT_EQ(m.d(2), 0xAAAAC3FFu);
        EXPECT_EQ(m.d(4) >> 16, 0x5555u);
        EXPECT_EQ(m.a(0), TILE_BYTES + 2u * tiles);
        EXPECT_EQ(m.a(2), writer8::MASK_BYTES + (2u * tiles + 3) / 4);
        EXPECT_EQ(m.d(3), 3u - (2u * tiles - 1) % 4) << "pairs left in the last byte";
    }
}

}  // namespace
