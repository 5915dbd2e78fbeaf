// The tile-map refresh check: the node's values cached in its first slot, and by what changed a
// full rewrite (the following slots invalidated through the fill run), the column loop's first
// column, or nothing; the sprite table index moved on by the column count in every case.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"

namespace {

// Each test fills a node and the matching cache slot by hand, lets run() execute one block of the
// refresh routine, and tells the path taken by the address where the block ends. Ending inside or
// at DISPATCH means a full rewrite, ending at WRITER_TAIL means the first column is about to be
// written, and ending at the pushed return address means nothing more to draw. The node, the cache
// slot, TOGGLE and the video registers have to be set before run(), which itself writes only the
// index, TOGGLE_2 and the registers.
constexpr uint32_t REFRESH = 0x003780, DISPATCH = 0x003836, WRITER_TAIL = 0x004F70;
constexpr uint32_t TABLE_INDEX = 0x107662, TOGGLE_2 = 0x107F5A, TOGGLE = 0x1056D0;
// One slot is a long here plus a word there, so slot n lies at CACHE_LONGS + 4n and CACHE_BYTES +
// 2n, with n the sum of the words at TABLE_INDEX and TOGGLE_2.
constexpr uint32_t CACHE_LONGS = 0x107666, CACHE_BYTES = 0x107C56;
constexpr uint32_t NODE = 0x105800;

struct Node {
    uint8_t byte_13, byte_14, columns_minus_1;
    uint32_t long_18_rest;  // bytes +19 to +21
    uint16_t rows_minus_1;
};

// The column byte is the top byte of the long at +18, so a changed column count shows up as a
// changed long. The mask keeps long_18_rest from spilling into it.
void set_node(GameMachine& m, const Node& n) {
    m.write8(NODE + 13, n.byte_13);
    m.write8(NODE + 14, n.byte_14);
    m.write16(NODE + 16, n.rows_minus_1);
    m.write32(NODE + 18, static_cast<uint32_t>(n.columns_minus_1) << 24 | (n.long_18_rest & 0xFFFFFF));
}

struct Outcome {
    uint32_t next_pc;
    int64_t cycles;
    uint64_t instructions;
};

// Pushes $36EE as the return address, so a next_pc of $36EE means the routine returned to its
// caller. D0 starts at zero because two tests check all 32 bits of it afterwards.
Outcome run(GameMachine& m, uint16_t index, uint16_t toggle_2) {
    m.write16(TABLE_INDEX, index);
    m.write16(TOGGLE_2, toggle_2);
    m.a(4) = NODE;
    m.a(6) = 0x3C0000;
    m.d(0) = 0;
    m.a(7) -= 4;
    m.write32(m.a(7), 0x000036EE);
    Counters start = counters();
    m.run_block(REFRESH);
    return {m.pc(), cpu.cycles - start.cycles, cpu.instr_count - start.instructions};
}

TEST(RefreshSpriteTileMap, AChangedLongOrByte14RewritesInFull) {
    struct Case {
        const char* what;
        uint32_t cached_long;
        uint16_t cached_bytes;
        int64_t cycles;
        uint64_t instructions;
    };
    const Node node{0x20, 0x31, 3, 0x123456, 5};  // four columns
    // A differing long settles the matter at once; with equal longs the bytes are compared too,
    // which costs two more instructions.
    const Case cases[] = {
        {"fresh tables", 0xFFFFFFFF, 0xFFFF, 224, 23},
        {"only byte +14 differs", 0x03123456, 0x2030, 248, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_node(m, node);
        const uint32_t n = 7 + 3;
        m.write32(CACHE_LONGS + 4 * n, c.cached_long);
        m.write16(CACHE_BYTES + 2 * n, c.cached_bytes);
        Outcome r = run(m, 7, 3);
        // Each pair takes four bytes of code ahead of DISPATCH, so four columns give D0 = -16 and
        // an entry at $3826.
        EXPECT_EQ(r.next_pc, DISPATCH - 4 * 4) << "the last four pairs of the fill run";
        EXPECT_EQ(m.d(1), 0xFFFFFFFFu);
        EXPECT_EQ(m.d(0), static_cast<uint32_t>(-16));
        EXPECT_EQ(m.read32(CACHE_LONGS + 4 * n), 0x03123456u) << "slot n caches the node";
        EXPECT_EQ(m.read16(CACHE_BYTES + 2 * n), 0x2031);
        EXPECT_EQ(m.a(0), CACHE_LONGS + 4 * n + 4);
        EXPECT_EQ(m.a(1), CACHE_BYTES + 2 * n + 2);
        EXPECT_EQ(m.read16(TABLE_INDEX), 7) << "the dispatch moves the index on";
        EXPECT_EQ(r.cycles, c.cycles);
        EXPECT_EQ(r.instructions, c.instructions);
    }
}

TEST(RefreshSpriteTileMap, AnUnchangedNodeOnlyMovesTheIndexOn) {
    struct Case {
        const char* what;
        uint8_t cached_13, node_13;
        int64_t cycles;
        uint64_t instructions;
    };
    // Three columns move the index from 20 to 23. A byte +13 of $FF is still cached, although it
    // starts no column write.
    const Case cases[] = {
        {"the same node again", 0x20, 0x20, 302, 26},
        {"byte +13 now $FF", 0x20, 0xFF, 276, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_node(m, {c.node_13, 0x31, 2, 0xABCDEF, 0});
        m.write32(CACHE_LONGS + 4 * 20, 0x02ABCDEF);
        m.write16(CACHE_BYTES + 2 * 20, static_cast<uint16_t>(c.cached_13 << 8 | 0x31));
        Outcome r = run(m, 20, 0);
        EXPECT_EQ(r.next_pc, 0x000036EEu);
        EXPECT_EQ(m.read16(TABLE_INDEX), 23) << "+ c = 3";
        EXPECT_EQ(m.read16(CACHE_BYTES + 2 * 20), static_cast<uint16_t>(c.node_13 << 8 | 0x31));
        EXPECT_EQ(r.cycles, c.cycles);
        EXPECT_EQ(r.instructions, c.instructions);
    }
}

// Byte +13 alone changed (and not to $FF): the first column's start address goes to the video
// address register and the writer tail is called; an address in the text layer stops the loop.
TEST(RefreshSpriteTileMap, OnlyByte13RunsTheColumnLoop) {
    struct Case {
        const char* what;
        uint16_t toggle, index;
        uint16_t rows_minus_1;
        bool stops;
    };
    // First case: 64 * ($BE + 1 + 5) = $3100, plus 2 * 3 for the rows, gives $3106. Second case:
    // 64 * (0 + 1 + 447) = $7000, plus 2, gives $7002.
    const Case cases[] = {
        {"a column in the sprite tile maps", 0x00BE, 5, 2, false},
        {"a first column at $7000: no write", 0, 447, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_node(m, {0x20, 0x31, 1, 0x000102, c.rows_minus_1});
        m.write16(TOGGLE, c.toggle);
        m.write32(CACHE_LONGS + 4 * c.index, 0x01000102);
        // The long and byte +14 match the node, leaving $FF against $20 in byte +13 as the sole
        // difference.
        m.write16(CACHE_BYTES + 2 * c.index, 0xFF31);
        // Values the routine would not leave behind, so that a write, or its absence, can be seen.
        video_state.vram_modulo = 9;
        video_state.vram_addr = 0x1234;
        Outcome r = run(m, c.index, 0);
        EXPECT_EQ(m.read16(TABLE_INDEX), c.index + 2);
        EXPECT_EQ(video_state.vram_modulo, 1);
        const uint16_t start = static_cast<uint16_t>(((64 * (c.toggle + 1 + c.index)) & 0xFFC0) + 2 * (c.rows_minus_1 + 1));
        EXPECT_EQ(m.d(5) & 0xFFFF, start);
        if (c.stops) {
            EXPECT_EQ(r.next_pc, 0x000036EEu);
            EXPECT_EQ(video_state.vram_addr, 0x1234) << "no address written";
            EXPECT_EQ(m.d(1) & 0xFFFF, m.read16(0));
        } else {
            EXPECT_EQ(r.next_pc, WRITER_TAIL);
            EXPECT_EQ(m.read32(m.a(7)), 0x00004F60u);
            EXPECT_EQ(video_state.vram_addr, start);
            EXPECT_EQ(m.d(7) & 0xFFFF, 1u);
            EXPECT_EQ(m.d(4) & 0xFFFF, 0x0040u);
        }
        EXPECT_EQ(r.cycles, 460);
        EXPECT_EQ(r.instructions, 44u);
    }
}

// The count is the column byte plus one, kept to a byte: $FF + 1 wraps to 0, not 256, so the jump
// lands on DISPATCH itself.
TEST(RefreshSpriteTileMap, AColumnByteOfFFGivesACountOfZero) {
    GameMachine m;
    set_node(m, {0x20, 0x31, 0xFF, 0x000001, 0});
    Outcome r = run(m, 0, 0);
    EXPECT_EQ(r.next_pc, DISPATCH) << "no pair stored";
    EXPECT_EQ(m.d(0), 0u);
}

}  // namespace
