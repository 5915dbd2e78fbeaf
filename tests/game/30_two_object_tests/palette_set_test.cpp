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
        // A negative first word queues nothing; the raster long of 0 is still marked.
        {0x0FFF, 0x0FFF, {0x8000, 0x22, 3, 1}, {}, 0, 50 + 52 + 74, 6 + 4 + 4},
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

}  // namespace
