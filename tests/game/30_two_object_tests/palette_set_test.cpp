// load_palette_set and load_palette_list: the set number masked to 12 bits, one queued copy per
// list entry up to a negative destination word or a non-zero end mark, the raster request marked
// $FE, and a walk cut at its back edge and resumed there without queueing an entry twice.
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t LOAD_PALETTE_SET = 0x00FB44, LOOP_HEAD = 0x00FB6E, AFTER_COPY = 0x00FB7E;
constexpr uint32_t QUEUE_PALETTE_COPY = 0x009A72;
constexpr uint32_t LIST_TABLE = 0x00FB86, RASTER_TABLE = 0x02F1CE;
constexpr uint32_t PALETTE_SET_NUMBER = 0x105698, RASTER_SLOT = 0x1051DE;
constexpr uint32_t LIST = 0x104000;
constexpr int64_t COPY_CYCLES = 100;

using Copy = std::tuple<uint16_t, uint16_t, uint16_t>;

struct Fixture {
    GameMachine m;
    std::vector<Copy> copies;

    // Set `set` gets the list `words` at LIST and the raster long `raster`.
    Fixture(uint16_t set, const std::vector<uint16_t>& words, uint32_t raster) {
        m.patch_rom(LIST_TABLE + 4 * set, {LIST >> 16, LIST & 0xFFFF});
        m.patch_rom(RASTER_TABLE + 4 * set, {static_cast<uint16_t>(raster >> 16), static_cast<uint16_t>(raster)});
        for (size_t i = 0; i < words.size(); ++i) m.write16(LIST + 2 * static_cast<uint32_t>(i), words[i]);
        m.write32(RASTER_SLOT, 0x12345678);
        m.stand_in(QUEUE_PALETTE_COPY, [this](GameMachine& g) {
            copies.emplace_back(static_cast<uint16_t>(g.d(7)), static_cast<uint16_t>(g.d(6)), static_cast<uint16_t>(g.d(5)));
        }, COPY_CYCLES);
    }
};

TEST(LoadPaletteSet, QueuesTheListAndPostsTheRasterRequest) {
    struct Case {
        uint16_t number, set;
        std::vector<uint16_t> words;
        std::vector<Copy> copies;
        uint32_t raster;
        int64_t cycles;
        uint64_t instructions;
    };
    const std::vector<Case> cases = {
        // Two entries, the second ends the list: 50 + 74 + copy + 18 + (56 + copy + 36) + 74.
        {3, 3, {0x10, 0x20, 2, 0, 0x30, 0x40, 1, 0xFFFF, 0x7777}, {{0x10, 0x20, 2}, {0x30, 0x40, 1}}, 0x00ABCDEF,
         50 + 74 + 18 + 56 + 36 + 74 + 2 * COPY_CYCLES, 6 + 6 + 2 + 5 + 3 + 4},
        // Bits 12-15 of the number are ignored.
        {0xF003, 3, {0x11, 0x22, 3, 1}, {{0x11, 0x22, 3}}, 0xAA012345, 50 + 74 + 36 + 74 + COPY_CYCLES, 6 + 6 + 3 + 4},
        // A negative first word queues nothing; the raster long of 0 is still marked. Set $FCC, with
        // all of bits 8-11, is the highest whose list and raster longs no code overlays.
        {0x0FCC, 0x0FCC, {0x8000, 0x22, 3, 1}, {}, 0, 50 + 52 + 74, 6 + 4 + 4},
        // The end after a zero end mark comes from the next entry's negative word.
        {0, 0, {0x01, 0x02, 4, 0, 0xFFFE}, {{0x01, 0x02, 4}}, 0x00000100, 50 + 74 + 18 + 8 + 10 + 16 + 74 + COPY_CYCLES, 6 + 6 + 2 + 3 + 4},
    };
    for (const Case& c : cases) {
        Fixture f(c.set, c.words, c.raster);
        f.m.write16(PALETTE_SET_NUMBER, c.number);
        const auto start = counters();
        ASSERT_TRUE(f.m.call(LOAD_PALETTE_SET));
        EXPECT_EQ(f.copies, c.copies) << c.number;
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(f.m.read32(RASTER_SLOT), 0xFE000000u | (c.raster & 0xFFFFFF));
        EXPECT_EQ(f.m.d(3), 4u * c.set);
        EXPECT_EQ(f.m.a(0), RASTER_TABLE);
        EXPECT_EQ(ccr() & 0x0F, 0x08);
    }
}

TEST(LoadPaletteList, WalkCutAtTheBackEdgeResumesAtTheNextEntry) {
    Fixture f(5, {0x10, 0x20, 2, 0, 0x30, 0x40, 1, 0, 0x50, 0x60, 3, 9}, 0);
    f.m.d(3) = 4 * 5;
    f.m.a(7) -= 4;
    f.m.write32(f.m.a(7), GameMachine::RETURN_SENTINEL);
    f.m.a(1) = LIST + 6;  // the end mark of the first entry, whose copy is queued
    f.m.run_block(AFTER_COPY, 0);
    EXPECT_EQ(f.m.pc(), LOOP_HEAD);
    EXPECT_EQ(f.m.a(1), LIST + 8);
    ASSERT_TRUE(f.m.run_until(GameMachine::RETURN_SENTINEL));
    EXPECT_EQ(f.copies, (std::vector<Copy>{{0x30, 0x40, 1}, {0x50, 0x60, 3}}));
    EXPECT_EQ(f.m.a(1), LIST + 24);
    EXPECT_EQ(f.m.d(0) & 0xFFFF, 9u);
}

// load_palette_set and both stage palette selections entered with stale upper words in the index
// registers: each index register is cleared before its word is loaded, so D3 (and D4) come back as
// the stated multiples of 4, and D2 is left alone.
constexpr uint32_t SELECT_STAGE_PALETTE = 0x00F59C, SELECT_STAGE_PALETTE_B = 0x00F5E6;
constexpr uint32_t STAGE_PALETTE_TABLE = 0x00F61E;
constexpr uint32_t STAGE_NUMBER = 0x105626, FLOW_SELECTOR = 0x10562C;
constexpr uint32_t STAGE_RASTER_TABLE = 0x02E6F8;
constexpr uint32_t COLUMNS = 0x102000, RASTER_COLUMNS = 0x103000;

void one_entry_list(GameMachine& m, int& copies) {
    m.write16(LIST, 0x10);
    m.write16(LIST + 2, 0x20);
    m.write16(LIST + 4, 2);
    m.write16(LIST + 6, 1);  // a non-zero end mark: one copy
    m.stand_in(QUEUE_PALETTE_COPY, [&copies](GameMachine&) { ++copies; });
}

TEST(PaletteIndexRegisters, StaleUpperWordsDoNotReachTheResults) {
    for (uint32_t stale : {0xFFFF0000u, 0x00010000u}) {
        SCOPED_TRACE(stale);
        {
            GameMachine m;
            int copies = 0;
            one_entry_list(m, copies);
            m.patch_rom(LIST_TABLE + 4 * 5, {LIST >> 16, LIST & 0xFFFF});
            m.patch_rom(RASTER_TABLE + 4 * 5, {0x0001, 0x2345});
            m.write16(PALETTE_SET_NUMBER, 5);
            m.d(3) = stale;
            m.d(2) = 0x12345678;
            ASSERT_TRUE(m.call(LOAD_PALETTE_SET));
            EXPECT_EQ(copies, 1);
            EXPECT_EQ(m.d(3), 20u);
            EXPECT_EQ(m.d(2), 0x12345678u);
        }
        for (uint32_t entry : {SELECT_STAGE_PALETTE, SELECT_STAGE_PALETTE_B}) {
            GameMachine m;
            int copies = 0;
            one_entry_list(m, copies);
            m.patch_rom(STAGE_RASTER_TABLE + 4 * 2, {RASTER_COLUMNS >> 16, RASTER_COLUMNS & 0xFFFF});
            m.write32(RASTER_COLUMNS + 4 * 1, 0x00012345);
            m.patch_rom(STAGE_PALETTE_TABLE + 4 * 2, {COLUMNS >> 16, COLUMNS & 0xFFFF});
            m.write32(COLUMNS + 4 * 1, LIST);
            m.write16(STAGE_NUMBER, 2);
            m.write16(FLOW_SELECTOR, 2);
            m.d(3) = stale;
            m.d(4) = stale;
            m.d(2) = 0x12345678;
            ASSERT_TRUE(m.call(entry));
            EXPECT_EQ(copies, 1);
            EXPECT_EQ(m.d(3), 8u);
            EXPECT_EQ(m.d(4), 4u);
            EXPECT_EQ(m.d(2), 0x12345678u);
            if (entry == SELECT_STAGE_PALETTE) {
                EXPECT_EQ(m.read32(RASTER_SLOT), 0xFF012345u);
            }
        }
    }
}

}  // namespace
