// Drawing a sprite record through the tile-column writers with the sprite-block cache: the
// entry of the record's first block takes the record's long +18 and bytes +13 and +14, and what
// changed since the last drawing chooses the course: nothing (the index moves on), the tail byte
// (the clear tile pairs below the rows of every block), or anything else (the following entries
// invalidated and the writer's set-up chosen by byte +26).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t DRAW = 0x0055D0, RESUME = 0x0055FE, DISPATCH = 0x005686;
constexpr uint32_t LOOP_HEAD = 0x00710C, WRITER_TAIL = 0x00712E, WRITER_TABLE = 0x0056B2;
constexpr uint32_t TABLE_INDEX = 0x107662, TOGGLE_2 = 0x107F5A, TOGGLE = 0x1056D0;
constexpr uint32_t KEYS = 0x107666, BYTES = 0x107C56;
constexpr uint32_t RECORD = 0x105800, CALLER = 0x00005536, SET_UP = 0x0FF000;

struct Record {
    uint8_t byte_13, byte_14;
    uint16_t rows_minus_1;
    uint32_t long_18;  // top byte: blocks - 1
    uint32_t long_26 = 0x04104000;
};

void set_record(GameMachine& m, const Record& r) {
    m.write8(RECORD + 13, r.byte_13);
    m.write8(RECORD + 14, r.byte_14);
    m.write16(RECORD + 16, r.rows_minus_1);
    m.write32(RECORD + 18, r.long_18);
    m.write32(RECORD + 26, r.long_26);
}

void set_cache(GameMachine& m, uint32_t entry, uint32_t key, uint16_t bytes) {
    m.write32(KEYS + 4 * entry, key);
    m.write16(BYTES + 2 * entry, bytes);
}

void prepare(GameMachine& m, uint16_t index, uint16_t toggle_2, uint16_t toggle = 0) {
    m.write16(TABLE_INDEX, index);
    m.write16(TOGGLE_2, toggle_2);
    m.write16(TOGGLE, toggle);
    m.a(4) = RECORD;
    m.a(6) = 0x3C0000;
    m.a(7) -= 4;
    m.write32(m.a(7), CALLER);
}

// From the start, one block to the first exit of each course; entry 10 of the cache is the
// record's (index 7 + toggle 3), four blocks of three tiles.
TEST(DrawColumnSpriteRecord, WhatChangedChoosesTheCourse) {
    enum Course { Same, Redraw, Tails };
    struct Case {
        const char* what;
        uint8_t byte_13;
        uint32_t cached_key;
        uint16_t cached_bytes;
        Course course;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"the same record, the same tail byte", 0x20, 0x03123456, 0x2031, Same, 302, 26},
        {"the same record, tail byte now $FF", 0xFF, 0x03123456, 0x2031, Same, 276, 24},
        {"another long +18", 0x20, 0x03123457, 0x2031, Redraw, 224, 23},
        {"an invalid entry", 0x20, 0xFFFFFFFF, 0xFFFF, Redraw, 224, 23},
        {"another byte +14", 0x20, 0x03123456, 0x2030, Redraw, 248, 25},
        {"only the tail byte", 0x20, 0x03123456, 0x1031, Tails, 436, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_record(m, {c.byte_13, 0x31, 2, 0x03123456});
        set_cache(m, 10, c.cached_key, c.cached_bytes);
        prepare(m, 7, 3);
        m.d(5) = 0xABCD1234;
        const uint32_t stack = m.a(7);
        Counters before = counters();
        m.run_block(DRAW);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.read32(KEYS + 40), 0x03123456u) << "the entry holds the record on every course";
        EXPECT_EQ(m.read16(BYTES + 20), c.byte_13 << 8 | 0x31);
        EXPECT_EQ(m.a(0), KEYS + 44);
        EXPECT_EQ(m.a(1), BYTES + 22);
        EXPECT_EQ(m.d(1), c.course == Redraw ? 0xFFFFFFFFu : c.cached_key);
        EXPECT_EQ(m.d(2) & 0xFF, c.cached_bytes >> 8u);
        switch (c.course) {
        case Same:
            EXPECT_EQ(m.pc(), CALLER);
            EXPECT_EQ(m.a(7), stack + 4);
            EXPECT_EQ(m.read16(TABLE_INDEX), 7 + 4);
            EXPECT_EQ(m.d(0), 4u);
            EXPECT_EQ(m.d(3) & 0xFF, 0x31u);
            break;
        case Redraw:
            EXPECT_EQ(m.pc(), DISPATCH - 16);
            EXPECT_EQ(m.d(0), static_cast<uint32_t>(-16));
            EXPECT_EQ(ccr(), 0x19) << "X N C of the negation";
            EXPECT_EQ(m.read16(TABLE_INDEX), 7);
            break;
        case Tails:
            EXPECT_EQ(m.pc(), WRITER_TAIL);
            EXPECT_EQ(m.a(7), stack - 4);
            EXPECT_EQ(m.read32(m.a(7)), 0x00007122u);
            EXPECT_EQ(m.d(3), 0x00060000u) << "2 h words, h = 3";
            EXPECT_EQ(m.d(4), 0x00400000u);
            EXPECT_EQ(m.d(5), static_cast<uint32_t>((1 + 7) * 64 + 6) << 16) << "pair h of the first block";
            EXPECT_EQ(m.d(6), 0x21u);
            EXPECT_EQ(m.d(7), 3u);
            EXPECT_EQ(ccr() & 0x05, 0);
            break;
        }
    }
}

// The redraw course through the invalidation run (translated landings and ones the interpreter
// runs) and the dispatch, up to the writer's set-up from the table.
TEST(DrawColumnSpriteRecord, ARedrawInvalidatesTheFollowingEntriesAndChoosesTheWriter) {
    struct Case {
        const char* what;
        uint8_t blocks_minus_1;
        uint16_t rows_minus_1;
        uint32_t tiles;
        bool x;
    };
    const Case cases[] = {
        {"four blocks (a translated landing point)", 3, 2, 12, false},
        {"three blocks (an interpreted landing point)", 2, 15, 48, false},
        {"one block", 0, 0, 1, false},
        {"twenty blocks: the whole run", 19, 1, 40, false},
        {"byte +18 $FF: no block, no tile", 0xFF, 4, 0, false},
        {"word +16 $FFFF: no tile, X set", 1, 0xFFFF, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        const uint32_t n = (c.blocks_minus_1 + 1u) & 0xFF;
        const uint32_t key = static_cast<uint32_t>(c.blocks_minus_1) << 24 | 0x00ABCD;
        set_record(m, {0x20, 0x31, c.rows_minus_1, key});
        for (uint32_t e = 0; e < 40; ++e) set_cache(m, e, 0x01020304, 0x0506);
        prepare(m, 4, 1, 0x00BE);
        m.patch_rom(WRITER_TABLE + 4, {SET_UP >> 16, SET_UP & 0xFFFF});
        struct Seen {
            uint32_t d0, d1, d5, a0;
            uint8_t x;
        } seen{};
        bool reached = false;
        m.stand_in(SET_UP, [&](GameMachine& g) {
            reached = true;
            seen = {g.d(0), g.d(1), g.d(5), g.a(0), g.flag(FLAG_X)};
        });
        m.d(5) = 0xABCD0000;
        ASSERT_TRUE(m.call(DRAW));
        ASSERT_TRUE(reached);
        EXPECT_EQ(seen.d0, 4u) << "byte +26";
        EXPECT_EQ(seen.d1, c.tiles);
        EXPECT_EQ(seen.d5, static_cast<uint32_t>(0xBE + 1 + 4) * 64 << 16 | 0xABCD);
        EXPECT_EQ(seen.a0, 0x04104000u);
        EXPECT_EQ(seen.x, c.x ? 1 : 0);
        EXPECT_EQ(m.read32(KEYS + 20), key) << "entry 5 takes the record";
        for (uint32_t e = 6; e < 6 + n; ++e) {
            EXPECT_EQ(m.read32(KEYS + 4 * e), 0xFFFFFFFFu) << "entry " << e;
            EXPECT_EQ(m.read16(BYTES + 2 * e), 0xFFFF) << "entry " << e;
        }
        EXPECT_EQ(m.read32(KEYS + 4 * (6 + n)), 0x01020304u) << "the entry after is kept";
        EXPECT_EQ(m.read16(BYTES + 2 * (6 + n)), 0x0506);
        EXPECT_EQ(m.read16(TABLE_INDEX), 4) << "left to the writer";
    }
}

TEST(DrawColumnSpriteRecord, DrawingTwiceTakesTheShortCourseTheSecondTime) {
    GameMachine m;
    set_record(m, {0x20, 0x31, 2, 0x01000777});
    set_cache(m, 9, 0xFFFFFFFF, 0xFFFF);
    m.patch_rom(WRITER_TABLE + 4, {SET_UP >> 16, SET_UP & 0xFFFF});
    int writer_runs = 0;
    m.stand_in(SET_UP, [&](GameMachine&) { ++writer_runs; });
    prepare(m, 9, 0);
    ASSERT_TRUE(m.call(DRAW));
    m.write16(TABLE_INDEX, 9);  // the next frame of the same buffer half
    ASSERT_TRUE(m.call(DRAW));
    EXPECT_EQ(writer_runs, 1);
    EXPECT_EQ(m.read16(TABLE_INDEX), 11) << "only moved on by n";
}

// Only the tail byte changed: one call of the column writers' tail per block, each at pair h of
// the block, then the index moved on and a return to the caller.
TEST(DrawColumnSpriteRecord, ATailByteChangeClearsBelowTheRowsOfEveryBlock) {
    GameMachine m;
    set_record(m, {0x40, 0x31, 4, 0x02000001});
    set_cache(m, 5 + 0xBE, 0x02000001, 0x3F31);
    prepare(m, 5, 0xBE, 0x00BE);
    std::vector<uint32_t> addresses;
    std::vector<RecordedCall> calls;
    m.stand_in(WRITER_TAIL, [&](GameMachine& g) {
        addresses.push_back(g.d(5));
        calls.push_back({WRITER_TAIL, g.read32(g.a(7))});
        EXPECT_EQ(g.d(6), 0x41u);
    });
    ASSERT_TRUE(m.call(DRAW));
    const uint32_t first = (0xBE + 1 + 5) * 64 + 10;
    EXPECT_EQ(addresses, (std::vector<uint32_t>{first << 16, (first + 64) << 16, (first + 128) << 16}));
    EXPECT_EQ(calls, (std::vector<RecordedCall>(3, {WRITER_TAIL, 0x00007122})));
    EXPECT_EQ(m.read16(TABLE_INDEX), 8);
    EXPECT_EQ(m.read16(BYTES + 2 * (5 + 0xBE)), 0x4031);
}

// The loop head entered with byte +13 $FF: no call, D5 climbing a block a turn, then the index
// addition and the return; cut by the budget, it leaves at the loop head after one turn.
TEST(DrawColumnSpriteRecord, TheTailLoopWithoutCallsAndItsBudgetExit) {
    struct Case {
        const char* what;
        int64_t budget;
        uint32_t pc, d5;
        uint16_t d7, index;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"three turns to the return", INT64_MAX, CALLER, 0x00460000 + 0x00C00000, 0xFFFF, 12, 62 + 62 + 98, 7 + 7 + 9},
        {"the budget reached after one turn", 0, LOOP_HEAD, 0x00460000 + 0x00400000, 1, 9, 62, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_record(m, {0xFF, 0x31, 2, 0x02000000});
        prepare(m, 9, 0);
        m.d(0) = 3;
        m.d(3) = 0x00060000;
        m.d(4) = 0x00400000;
        m.d(5) = 0x0040FFFF;
        m.d(7) = 2;
        Counters before = counters();
        m.run_block(LOOP_HEAD, c.budget);
        EXPECT_EQ(m.pc(), c.pc);
        EXPECT_EQ(m.d(5), c.d5);
        EXPECT_EQ(m.d(6), 0u) << "1 + $FF";
        EXPECT_EQ(m.d(7) & 0xFFFF, c.d7);
        EXPECT_EQ(m.read16(TABLE_INDEX), c.index);
        expect_added(before, c.cycles, c.instructions);
    }
}

TEST(DrawColumnSpriteRecord, TheUpperHalfOfD0MovesBothCacheAddresses) {
    GameMachine m;
    set_record(m, {0x20, 0x31, 2, 0x01000777});
    set_cache(m, 0, 0x01000777, 0x2031);
    prepare(m, 0, 0);
    m.d(0) = 0xFFFF0000;
    m.run_block(DRAW);
    EXPECT_EQ(m.a(0), KEYS - 0x10000 + 4);
    EXPECT_EQ(m.a(1), BYTES - 0x10000 + 2);
    EXPECT_EQ(m.pc(), DISPATCH - 8) << "program ROM read as the cache: a redraw";
}

// Resumed at the byte addition, D0 as found: its low byte takes byte +18 and its other bits
// stay, so the index moves on by that whole word.
TEST(DrawColumnSpriteRecord, TheResumeCopyAddsToD0AsFound) {
    GameMachine m;
    set_record(m, {0x20, 0x31, 2, 0x02000777});
    prepare(m, 0x0100, 0);
    m.d(0) = 0x12345601;
    m.d(1) = 0x02000777;
    m.d(2) = 0x20;
    m.d(3) = 0x31;
    Counters before = counters();
    m.run_block(RESUME);
    EXPECT_EQ(m.d(0), 0x12345603u) << "$01 + byte +18";
    EXPECT_EQ(m.pc(), CALLER);
    EXPECT_EQ(m.read16(TABLE_INDEX), 0x5703);
    expect_added(before, 150, 11);
}

// The copies that begin inside the invalidation run: the pairs from their entry on, then the
// dispatch (MULU.W charged flat); the one inside the jump's extension word first ORs $20C1 into
// the word at A2.
TEST(DrawColumnSpriteRecord, TheInvalidationRunEntries) {
    constexpr uint32_t LONGS = 0x104000, WORDS = 0x104100, A2_WORD = 0x104200;
    struct Case {
        const char* what;
        uint32_t entry;
        int longs, words;
        uint16_t a2_word;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"$005634: ORI.W #$20C1,(A2), then from pair 0's word store", 0x005634, 19, 20, 0x21C1, 582, 55},
        {"$005664: from pair 11's word store", 0x005664, 8, 9, 0x0100, 346, 32},
        {"$005676: pairs 16 to 19", 0x005676, 4, 4, 0x0100, 258, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_record(m, {0x20, 0x31, 15, 0xFF000000});  // n = 0: a tile count of 0 whatever the rows
        prepare(m, 0, 0);
        m.patch_rom(WRITER_TABLE + 4, {SET_UP >> 16, SET_UP & 0xFFFF});
        m.write16(A2_WORD, 0x0100);
        m.a(0) = LONGS;
        m.a(1) = WORDS;
        m.a(2) = A2_WORD;
        m.d(1) = 0x11112222;
        Counters before = counters();
        m.run_block(c.entry);
        EXPECT_EQ(m.pc(), SET_UP);
        EXPECT_EQ(m.read16(A2_WORD), c.a2_word);
        for (int i = 0; i < 21; ++i) {
            EXPECT_EQ(m.read32(LONGS + 4 * i), i < c.longs ? 0x11112222u : 0u) << "long " << i;
            EXPECT_EQ(m.read16(WORDS + 2 * i), i < c.words ? 0x2222 : 0) << "word " << i;
        }
        EXPECT_EQ(m.d(1), 0u);
        expect_added(before, c.cycles, c.instructions);
    }
}

}  // namespace
