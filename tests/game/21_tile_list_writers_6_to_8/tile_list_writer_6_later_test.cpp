// tile_list_writer_6 entered from step 5 on: resume points that pick up the branch flags, D0 and
// D1 as the earlier points of their step left them, and words inside the branches that decode as
// ORI.Bs (into D6, D4 or the byte at A0); each runs to the call of sprite_writer_tail with the
// return point $004A06 pushed, whatever the budget.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "core/entry_lookup.h"
#include "game_checks.h"
#include "game_machine.h"
#include "tile_list_writer_6_fixture.h"

namespace {

using namespace writer6;

constexpr uint16_t COLUMN = 0x0C40;

// The entries at a bit branch, a bit shift, the bank set or the flip set: the first attribute
// word comes from D0 and D1 as found (no masking in the entry step) and the carry found decides
// the branch the entry starts at. D3 = 100, so no byte is loaded, and the entry step uses every
// set bit of D1.
TEST(SpriteWriter6Later, EntriesInsideAStepTakeTheStateAsFound) {
    struct Case {
        const char* what;
        uint32_t entry;
        bool carry;
        uint8_t d1;
        uint16_t d0, attribute;
        int words;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"$004882 carry clear: D0 as found", 0x004882, false, 0x00, 0x23FE, 0x23FE, 23, 766, 92},
        {"$004882 carry set: + 2 on the unmasked word", 0x004882, true, 0x00, 0x23FE, 0x2400, 23, 772, 93},
        {"$004900 carry clear, bit B 0", 0x004900, false, 0x00, 0x23FF, 0x23FF, 15, 516, 62},
        {"$004900 carry set, bit B 1", 0x004900, true, 0x80, 0x2300, 0x2312, 15, 532, 64},
        {"$004904 the bank set whatever bit A was", 0x004904, false, 0x00, 0x2300, 0x2310, 15, 514, 62},
        {"$004904 and bit B 1", 0x004904, false, 0x80, 0x2300, 0x2312, 15, 520, 63},
        {"$004920 bits 0 1 onto an unmasked word", 0x004920, false, 0x40, 0x2301, 0x2303, 13, 460, 56},
        {"$004920 bit 4 already set stays, + 2 carries", 0x004920, false, 0xC0, 0x23FE, 0x2400, 13, 470, 57},
        {"$004930 the add whatever the bit: $FFFE + 2", 0x004930, false, 0x00, 0xFFFE, 0x0000, 13, 430, 52},
        {"$0049A8 bit A", 0x0049A8, false, 0x80, 0x2300, 0x2310, 5, 200, 24},
        {"$0049EE carry set, D1 bit 7 clear", 0x0049EE, true, 0x00, 0x1200, 0x1210, 1, 64, 7},
        {"$0049EE carry clear, bit B 1", 0x0049EE, false, 0x80, 0x1200, 0x1202, 1, 60, 7},
        {"$0049EE both", 0x0049EE, true, 0x80, 0x1200, 0x1212, 1, 70, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        prepare(m, COLUMN, {0xFF});
        video_state.vram_addr = COLUMN + 1;
        m.d(0) = 0x77770000u | c.d0;
        m.d(1) = 0xABCDEF00u | c.d1;
        m.d(3) = 100;
        set_ccr(m, c.carry ? 0x01 : 0x00);
        const uint32_t stack = m.a(7);
        Counters start = counters();
        m.run_block(c.entry, 0);
        EXPECT_EQ(vram(COLUMN + 1), c.attribute);
        for (int w = 1; w < c.words; w += 2) {
            EXPECT_EQ(vram(COLUMN + 1 + w), 0x1000 + w / 2) << "tile word " << w;
            EXPECT_EQ(vram(COLUMN + 2 + w), c.attribute & 0xFF01) << "attribute word " << w;
        }
        EXPECT_EQ(video_state.vram_addr, COLUMN + 1 + c.words);
        EXPECT_EQ(m.a(0), TILE_WORDS + (c.words - 1));
        EXPECT_EQ(m.a(2), PAIR_BYTES) << "no byte loaded";
        EXPECT_EQ(m.d(1), 0xABCDEF00u);
        EXPECT_EQ(m.d(0) >> 16, 0x7777u);
        EXPECT_EQ(m.d(5), COLUMN - 1u);
        EXPECT_EQ(m.pc(), TAIL);
        EXPECT_EQ(m.read32(stack - 4), LOOP_END);
        expect_added(start, c.cycles, c.instructions);
    }
}

// The entries two bytes into the first BCC.W of steps 5, 8, 9 and 12 decode ORI.B #$40,D6 and
// ORI.B #$01,(A0), whose clear carry takes the second BCC.W: the entry step writes D0 as found
// and leaves D1 alone, and the next step's tile word has its bit 8 set where A0 is in work RAM.
TEST(SpriteWriter6Later, InsideTheFirstBranchOrIntoD6AndTheTileByte) {
    struct Case {
        uint32_t entry;
        int words;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {0x00487A, 23, 790, 94},
        {0x0048E0, 17, 592, 70},
        {0x004902, 15, 526, 62},
        {0x004968, 9, 328, 38},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        prepare(m, COLUMN, {});
        m.write16(TILE_WORDS, 0x1234);
        video_state.vram_addr = COLUMN + 1;
        m.d(0) = 0x23FE;
        m.d(1) = 0x80;
        m.d(3) = 100;
        m.d(4) = 0x11223380;
        m.d(6) = 0x00000200;
        set_ccr(m, 0x11);
        Counters start = counters();
        m.run_block(c.entry);
        EXPECT_EQ(vram(COLUMN + 1), 0x23FE) << "D0 as found";
        EXPECT_EQ(m.read16(TILE_WORDS), 0x1334);
        EXPECT_EQ(vram(COLUMN + 2), 0x1334) << "the next step reads the changed word";
        EXPECT_EQ(vram(COLUMN + 3), 0x2310) << "D1's bit 7 still there for the next step";
        EXPECT_EQ(video_state.vram_addr, COLUMN + 1 + c.words);
        EXPECT_EQ(m.d(6), 0x00000240u);
        EXPECT_EQ(m.d(4), 0x11223380u);
        EXPECT_EQ(m.pc(), TAIL);
        expect_added(start, c.cycles + 10, c.instructions + 1);
    }
}

// Inside step 6's DBF: ORI.B #$1A,D6 and D3 := 3 without a byte load; step 6 takes its pair from
// D1 as found, and the counter then loads bytes at steps 10 and 14 only, ending at 1.
TEST(SpriteWriter6Later, InsideStep6CounterTestRestartsTheCountWithoutALoad) {
    GameMachine m;
    prepare(m, COLUMN, {0x00, 0x00, 0xEE});
    m.d(0) = 0x2300;
    m.d(1) = 0xC0;
    m.d(3) = 0;
    m.d(6) = 0x00000200;
    Counters start = counters();
    m.run_block(0x00488C);
    EXPECT_EQ(vram(COLUMN), 0x1000);
    EXPECT_EQ(vram(COLUMN + 1), 0x2312) << "both bits from D1 as found";
    EXPECT_EQ(video_state.vram_addr, COLUMN + 22);
    EXPECT_EQ(m.a(2), PAIR_BYTES + 2);
    EXPECT_EQ(m.d(3), 1u);
    EXPECT_EQ(m.d(6), 0x0000021Au);
    expect_added(start, 782 + 16, 95u + 2);
}

// Step 5's start, the landing point of n = 11, with D3 = 0 as the set-up leaves it: the byte is
// loaded before the first tile word goes out; bytes again at steps 9 and 13.
TEST(SpriteWriter6Later, Step5LandingPointLoadsAByteFirst) {
    GameMachine m;
    prepare(m, COLUMN, {0x80, 0x00, 0x00, 0xEE});
    m.d(0) = 0x2301;
    m.d(3) = 0;
    Counters start = counters();
    m.run_block(0x004868);
    EXPECT_EQ(vram(COLUMN + 1), 0x2311);
    EXPECT_EQ(vram(COLUMN + 3), 0x2301);
    EXPECT_EQ(video_state.vram_addr, COLUMN + 24);
    EXPECT_EQ(m.a(0), TILE_WORDS + 24);
    EXPECT_EQ(m.a(2), PAIR_BYTES + 3);
    EXPECT_EQ(m.d(3), 0u);
    expect_added(start, 814 + 3 * 16 + 10, 98u + 3 * 2 + 1);
}

// Inside step 16's second BCC.W: ORI.B #$40,D4, then D0 as found and the column end.
TEST(SpriteWriter6Later, InsideStep16SecondBranchOrIntoD4) {
    GameMachine m;
    prepare(m, COLUMN, {});
    video_state.vram_addr = COLUMN + 31;
    m.d(0) = 0x23FE;
    m.d(1) = 0x12345680;
    m.d(3) = 0x00000002;
    m.d(4) = 0xAABBCC80;
    const auto before = registers();
    Counters start = counters();
    m.run_block(0x0049FA);
    EXPECT_EQ(vram(COLUMN + 31), 0x23FE);
    EXPECT_EQ(video_state.vram_addr, COLUMN + 32);
    EXPECT_EQ(m.d(4), 0xAABBCCC0u);
    expect_registers_kept(before, {4, 5});
    EXPECT_EQ(m.pc(), TAIL);
    expect_added(start, 38, 4);
}

// The column end alone: D5.W - 1 with the subtraction's flags, the return point pushed high word
// first, nothing to the data port.
TEST(SpriteWriter6Later, ColumnEndStepsD5BackAndCallsTheTail) {
    struct Case {
        uint16_t d5, after;
        uint8_t ccr;
    };
    const Case cases[] = {
        {0x0000, 0xFFFF, 0x19},
        {0x8000, 0x7FFF, 0x02},
        {0x1240, 0x123F, 0x00},
        {0x0001, 0x0000, 0x04},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d5);
        GameMachine m;
        prepare(m, c.d5, {});
        m.d(5) = 0x00120000u | c.d5;
        video_state.vram_addr = 0x0555;
        const uint32_t stack = m.a(7);
        Counters start = counters();
        m.run_block(0x004A00);
        EXPECT_EQ(m.d(5), 0x00120000u | c.after);
        EXPECT_EQ(ccr(), c.ccr);
        EXPECT_EQ(m.a(7), stack - 4);
        EXPECT_EQ(m.read16(stack - 4), 0x0000);
        EXPECT_EQ(m.read16(stack - 2), 0x4A06);
        EXPECT_EQ(video_state.vram_addr, 0x0555);
        EXPECT_EQ(m.pc(), TAIL);
        expect_added(start, 22, 2);
    }
}

TEST(SpriteWriter6LaterDeathTest, StopsTheRunWhenEnteredElsewhere) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    GameMachine m;
    NativeRoutine routine = lookup_entry(0x004868);
    ASSERT_NE(routine, nullptr);
    m.pc() = 0x00486A;
    EXPECT_DEATH(routine(), "recompiled routine entered at \\$00486A, which it does not contain");
}

}  // namespace
