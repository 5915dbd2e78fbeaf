// sprite_cache_fill entered at its pairs: the last pairs write -1 into the cache entries behind
// the record's first column (word, long, word, ... from a MOVE.W entry), then
// sprite_writer_dispatch calls the set-up routine; the entry inside the MOVE.W #1,2(A6) only
// costs an ORI.B; the return point moves A6 back to VRAM_ADDRESS and returns.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"

namespace {

constexpr uint32_t WRITER_TABLE = 0x003874, DISPATCH_RETURN = 0x00386E;
constexpr uint32_t TOGGLE = 0x1056D0, TABLE_INDEX = 0x107662;
constexpr uint32_t CACHE_IDS = 0x107666, CACHE_ATTRS = 0x107C56;
constexpr uint32_t RECORD = 0x105800, TILE_WORDS = 0x0A4000;
constexpr uint32_t SETUPS[4] = {0x0A0000, 0x0A1000, 0x0A2000, 0x0A3000};
constexpr uint8_t CCR_X = 0x10, CCR_N = 0x08, CCR_Z = 0x04, CCR_V = 0x02, CCR_C = 0x01;

void patch_writer_table(GameMachine& m) {
    std::vector<uint16_t> words;
    for (uint32_t s : SETUPS) {
        words.push_back(static_cast<uint16_t>(s >> 16));
        words.push_back(static_cast<uint16_t>(s));
    }
    m.patch_rom(WRITER_TABLE, words);
}

void set_record(GameMachine& m, uint16_t w, uint8_t c, uint8_t table_offset) {
    m.write16(RECORD + 16, w);
    m.write8(RECORD + 18, c);
    m.write32(RECORD + 26, static_cast<uint32_t>(table_offset) << 24 | TILE_WORDS);
}

// The front end's jump: D1 = -1, A0 and A1 at the entries behind the first column's, A6 on
// VRAM_ADDRESS, the front end's caller's return address on the stack.
void enter_from_front_end(GameMachine& m, uint32_t ids, uint32_t attrs) {
    m.d(1) = 0xFFFFFFFF;
    m.a(0) = ids;
    m.a(1) = attrs;
    m.a(4) = RECORD;
    m.a(5) = 0x108000;
    m.a(6) = 0x3C0000;
    m.a(7) -= 4;
    m.write32(m.a(7), 0x000036EE);
}

// Each entry writes its pairs' words and longs from where A1 and A0 point, nothing further, and
// the dispatch then calls the set-up with the stated totals.
TEST(SpriteCacheFill, EachEntryFillsItsPairsAndCallsTheSetUp) {
    struct Case {
        uint32_t entry;
        uint32_t words, longs;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {0x003800, 14, 13, 490, 44},
        {0x003802, 13, 13, 482, 43},
        {0x00382C, 3, 2, 270, 22},
        {0x003834, 1, 0, 230, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        patch_writer_table(m);
        set_record(m, 2, 1, 0);
        for (uint32_t i = 0; i < 20; ++i) {
            m.write32(CACHE_IDS + 4 * i, 0x11111111);
            m.write16(CACHE_ATTRS + 2 * i, 0x2222);
        }
        enter_from_front_end(m, CACHE_IDS, CACHE_ATTRS);
        const uint32_t stack = m.a(7);
        Counters start = counters();
        m.run_block(c.entry);
        for (uint32_t i = 0; i < 20; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(m.read32(CACHE_IDS + 4 * i), i < c.longs ? 0xFFFFFFFFu : 0x11111111u);
            EXPECT_EQ(m.read16(CACHE_ATTRS + 2 * i), i < c.words ? 0xFFFF : 0x2222);
        }
        EXPECT_EQ(m.pc(), SETUPS[0]);
        EXPECT_EQ(m.a(1), SETUPS[0]) << "A1 overwritten by the table read";
        EXPECT_EQ(m.a(7), stack - 4);
        EXPECT_EQ(m.read32(m.a(7)), DISPATCH_RETURN);
        EXPECT_EQ(m.d(1), 6u) << "(w + 1) x (c + 1)";
        EXPECT_EQ(m.read16(TABLE_INDEX), 2);
        expect_added(start, c.cycles, c.instructions);
    }
}

// Entered at $00382C the stores alternate word, long, word from the entries the front end left.
TEST(SpriteCacheFill, FromThePairThreeWordTheStoresAlternate) {
    GameMachine m;
    patch_writer_table(m);
    set_record(m, 0, 0, 0);
    enter_from_front_end(m, 0x10766E, 0x107C58);
    m.run_block(0x00382C);
    EXPECT_EQ(m.read16(0x107C56), 0x0000) << "the entry before A1 untouched";
    EXPECT_EQ(m.read16(0x107C58), 0xFFFF);
    EXPECT_EQ(m.read16(0x107C5A), 0xFFFF);
    EXPECT_EQ(m.read16(0x107C5C), 0xFFFF);
    EXPECT_EQ(m.read16(0x107C5E), 0x0000);
    EXPECT_EQ(m.read32(0x10766E), 0xFFFFFFFFu);
    EXPECT_EQ(m.read32(0x107672), 0xFFFFFFFFu);
    EXPECT_EQ(m.read32(0x107676), 0x00000000u);
}

// The dispatch's results: the first column's video address, the tile count, the index advance,
// the set-up chosen by the byte offset, and the flags of the JSR exit.
TEST(SpriteCacheFill, TheDispatchComputesTheColumnTheCountAndTheSetUp) {
    struct Case {
        const char* what;
        uint16_t toggle, index;
        uint16_t w;
        uint8_t c, table_offset;
        uint16_t d5;
        uint32_t d1;
        uint16_t index_after;
        uint8_t ccr;
    };
    const Case cases[] = {
        {"second buffer, index 5: column 196", 0xBE, 5, 0, 0, 0, 0x3100, 1, 6, CCR_Z},
        {"first buffer, index 0: column 1", 0, 0, 0, 0, 0, 0x0040, 1, 1, CCR_Z},
        {"w = 2, c = 1: six tiles, two columns", 0, 10, 2, 1, 4, 0x02C0, 6, 12, 0},
        {"c = $FF: no columns, no tiles", 0, 10, 2, 0xFF, 12, 0x02C0, 0, 10, 0},
        {"w = $FFFF: the count wraps to no tiles", 0, 10, 0xFFFF, 2, 8, 0x02C0, 0, 13, 0},
        {"the index carries out: X set", 0, 0xFFFF, 1, 1, 0, 0x0000, 4, 1, CCR_X | CCR_Z},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        patch_writer_table(m);
        set_record(m, c.w, c.c, c.table_offset);
        m.write16(TOGGLE, c.toggle);
        m.write16(TABLE_INDEX, c.index);
        video_state.vram_modulo = 7;
        enter_from_front_end(m, CACHE_IDS, CACHE_ATTRS);
        m.d(5) = 0xABCD9999;
        set_ccr(m, CCR_N | CCR_V | CCR_C);
        m.run_block(0x003834);
        EXPECT_EQ(m.d(5), 0xABCD0000u | c.d5);
        EXPECT_EQ(m.d(1), c.d1);
        EXPECT_EQ(m.d(0), c.table_offset);
        EXPECT_EQ(m.a(0), static_cast<uint32_t>(c.table_offset) << 24 | TILE_WORDS);
        EXPECT_EQ(m.pc(), SETUPS[c.table_offset / 4]);
        EXPECT_EQ(m.read16(TABLE_INDEX), c.index_after);
        EXPECT_EQ(m.a(6), 0x3C0002u);
        EXPECT_EQ(video_state.vram_modulo, 1);
        EXPECT_EQ(ccr(), c.ccr);
    }
}

// An odd byte offset reads the long at the even address below it.
TEST(SpriteCacheFill, AnOddTableOffsetReadsTheLongBelowIt) {
    GameMachine m;
    patch_writer_table(m);
    set_record(m, 0, 0, 9);
    enter_from_front_end(m, CACHE_IDS, CACHE_ATTRS);
    m.run_block(0x003834);
    EXPECT_EQ(m.a(1), SETUPS[2]);
    EXPECT_EQ(m.d(0), 9u);
}

// Inside the MOVE.W #1,2(A6): ORI.B #2,D1 and then the dispatch from the read of
// sprite_buffer_toggle; VRAM_MODULO is not written and D1 still ends as the tile count.
TEST(SpriteCacheFill, TheEntryInsideTheModuloWriteOnlyAddsItsOri) {
    GameMachine m;
    patch_writer_table(m);
    set_record(m, 3, 1, 8);
    m.write16(TABLE_INDEX, 3);
    video_state.vram_modulo = 7;
    enter_from_front_end(m, CACHE_IDS, CACHE_ATTRS);
    m.d(1) = 0x12345678;
    m.a(6) = 0x3C0002;
    Counters start = counters();
    m.run_block(0x00383C);
    EXPECT_EQ(m.d(1), 8u);
    EXPECT_EQ(m.d(5) & 0xFFFF, 4u * 64);
    EXPECT_EQ(m.a(6), 0x3C0002u) << "no LEA on this path";
    EXPECT_EQ(m.a(1), SETUPS[2]);
    EXPECT_EQ(m.d(0), 8u);
    EXPECT_EQ(video_state.vram_modulo, 7) << "the modulo write is not run";
    EXPECT_EQ(m.read16(CACHE_ATTRS), 0x0000) << "no store";
    expect_added(start, 206, 16);
}

// The return point: A6 back to VRAM_ADDRESS and RTS, flags as found.
TEST(SpriteCacheFill, TheReturnPointMovesA6BackAndReturns) {
    GameMachine m;
    m.a(6) = 0x3C0002;
    m.a(7) -= 4;
    m.write32(m.a(7), 0x00001234);
    const uint32_t stack = m.a(7);
    set_ccr(m, CCR_X | CCR_N | CCR_C);
    Counters start = counters();
    m.run_block(DISPATCH_RETURN);
    EXPECT_EQ(m.a(6), 0x3C0000u);
    EXPECT_EQ(m.pc(), 0x001234u);
    EXPECT_EQ(m.a(7), stack + 4);
    EXPECT_EQ(ccr(), CCR_X | CCR_N | CCR_C);
    expect_added(start, 24, 2);
}

// sprite_cache_fill entered at its first pair (a record of 20 columns): the entry has no
// translated routine, so the first pairs run in the interpreter up to $003800. Every long goes to
// sprite_cache_ids and every word to sprite_cache_attrs, 20 of each, nothing past them.
constexpr uint32_t FIRST_PAIR = 0x0037E6, SETUP = 0x0A0000;

TEST(SpriteCacheFillAllPairs, TwentyLongsToTheIdsAndTwentyWordsToTheAttrs) {
    GameMachine m;
    m.patch_rom(WRITER_TABLE, {static_cast<uint16_t>(SETUP >> 16), static_cast<uint16_t>(SETUP)});
    m.write16(RECORD + 16, 0);
    m.write8(RECORD + 18, 19);
    m.write32(RECORD + 26, TILE_WORDS);
    for (uint32_t i = 0; i < 22; ++i) {
        m.write32(CACHE_IDS + 4 * i, 0x11111111);
        m.write16(CACHE_ATTRS + 2 * i, 0x2222);
    }
    m.d(1) = 0xFFFFFFFF;
    m.a(0) = CACHE_IDS;
    m.a(1) = CACHE_ATTRS;
    m.a(4) = RECORD;
    m.a(5) = 0x108000;
    m.a(6) = 0x3C0000;
    m.a(7) -= 4;
    m.write32(m.a(7), 0x000036EE);
    m.pc() = FIRST_PAIR;
    ASSERT_TRUE(m.run_until(SETUP));
    for (uint32_t i = 0; i < 22; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m.read32(CACHE_IDS + 4 * i), i < 20 ? 0xFFFFFFFFu : 0x11111111u);
        EXPECT_EQ(m.read16(CACHE_ATTRS + 2 * i), i < 20 ? 0xFFFF : 0x2222);
    }
}

}  // namespace
