// select_stage_palette and load_stage_palette_list: the row (stage_number, or 16 in step 5 of the
// progress outside two-sided matches), the column from flow_selector, one queued copy per list
// entry up to the first non-zero end mark, the raster request marked $FF, and a walk cut at its
// back edge and resumed there.
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t SELECT_STAGE_PALETTE = 0x00F59C, SELECT_STAGE_PALETTE_B = 0x00F5E6;
constexpr uint32_t WALK_LOOP_HEAD = 0x00F60A, AFTER_COPY = 0x00F616;
constexpr uint32_t QUEUE_PALETTE_COPY = 0x009A72;
constexpr uint32_t STAGE_PALETTE_TABLE = 0x00F61E, STAGE_RASTER_TABLE = 0x02E6F8;
constexpr uint32_t STAGE_NUMBER = 0x105626, FLOW_SELECTOR = 0x10562C, FLOW_PROGRESS = 0x10562A;
constexpr uint32_t MATCH_PLAYER_SIDES = 0x1041D6, RASTER_SLOT = 0x1051DE;
constexpr uint32_t COLUMNS = 0x102000;  // second-level tables: row r at COLUMNS + 0x40 r
constexpr uint32_t RASTER_COLUMNS = 0x103000;
constexpr uint32_t LISTS = 0x104000;     // list of row r, column c at LISTS + 0x40 (6 r + c)

using Copy = std::tuple<uint16_t, uint16_t, uint16_t>;

uint32_t list_of(uint32_t row, uint32_t column) { return LISTS + 0x40 * (6 * row + column); }
uint32_t raster_of(uint32_t row, uint32_t column) { return 0x00030000u + 0x100 * row + column; }

struct Fixture {
    GameMachine m;
    std::vector<Copy> copies;

    // Rows 0-16, columns 0-4 (selector 1-5) and the long before column 0 (selector 0): each list
    // has (column + 1) entries whose words name row and column.
    Fixture() {
        std::vector<uint16_t> rows, raster_rows;
        for (uint32_t r = 0; r <= 16; ++r) {
            const uint32_t columns = COLUMNS + 0x40 * r + 4, raster_columns = RASTER_COLUMNS + 0x40 * r + 4;
            rows.push_back(static_cast<uint16_t>(columns >> 16));
            rows.push_back(static_cast<uint16_t>(columns));
            raster_rows.push_back(static_cast<uint16_t>(raster_columns >> 16));
            raster_rows.push_back(static_cast<uint16_t>(raster_columns));
            for (int c = -1; c < 5; ++c) {
                const uint32_t list = c < 0 ? list_of(r, 5) : list_of(r, static_cast<uint32_t>(c));
                m.write32(columns + 4 * c, list);
                m.write32(raster_columns + 4 * c, raster_of(r, c < 0 ? 0xFF : static_cast<uint32_t>(c)));
                const uint32_t entries = c < 0 ? 1 : static_cast<uint32_t>(c) + 1;
                for (uint32_t e = 0; e < entries; ++e) {
                    const uint32_t at = list + 8 * e;
                    m.write16(at, static_cast<uint16_t>(0x100 * r + e));
                    m.write16(at + 2, static_cast<uint16_t>(0x1000 + c));
                    m.write16(at + 4, static_cast<uint16_t>(e + 1));
                    m.write16(at + 6, e + 1 == entries ? 0x8000 : 0);
                }
            }
        }
        m.patch_rom(STAGE_PALETTE_TABLE, rows);
        m.patch_rom(STAGE_RASTER_TABLE, raster_rows);
        m.stand_in(QUEUE_PALETTE_COPY, [this](GameMachine& g) {
            copies.emplace_back(static_cast<uint16_t>(g.d(7)), static_cast<uint16_t>(g.d(6)), static_cast<uint16_t>(g.d(5)));
        }, 100);
    }
    void globals(uint16_t stage, uint16_t selector, uint16_t sides, uint16_t progress) {
        m.write16(STAGE_NUMBER, stage);
        m.write16(FLOW_SELECTOR, selector);
        m.write16(MATCH_PLAYER_SIDES, sides);
        m.write16(FLOW_PROGRESS, progress);
        m.write32(RASTER_SLOT, 0x12345678);
    }
};

std::vector<Copy> expected_copies(uint32_t row, int column) {
    const uint32_t entries = column < 0 ? 1 : static_cast<uint32_t>(column) + 1;
    std::vector<Copy> out;
    for (uint32_t e = 0; e < entries; ++e)
        out.emplace_back(static_cast<uint16_t>(0x100 * row + e), static_cast<uint16_t>(0x1000 + column), static_cast<uint16_t>(e + 1));
    return out;
}

TEST(SelectStagePalette, RowColumnCopiesAndRasterRequest) {
    struct Case { uint16_t stage, selector, sides, progress; uint32_t row; int column; };
    for (const Case& c : {Case{2, 1, 3, 5, 2, 0}, Case{2, 3, 1, 5, 16, 2}, Case{4, 5, 1, 6, 4, 4},
                          Case{7, 0, 2, 0, 7, -1}, Case{0, 2, 2, 5, 16, 1}}) {
        Fixture f;
        f.globals(c.stage, c.selector, c.sides, c.progress);
        ASSERT_TRUE(f.m.call(SELECT_STAGE_PALETTE));
        EXPECT_EQ(f.copies, expected_copies(c.row, c.column)) << c.stage << " " << c.selector;
        const uint32_t raster = raster_of(c.row, c.column < 0 ? 0xFF : static_cast<uint32_t>(c.column));
        EXPECT_EQ(f.m.read32(RASTER_SLOT), 0xFF000000u | (raster & 0xFFFFFF));
        EXPECT_EQ(f.m.d(3), 4 * c.row);
        EXPECT_EQ(f.m.d(4), static_cast<uint32_t>(static_cast<uint16_t>(4 * (c.selector - 1))));
        EXPECT_EQ(f.m.d(0), 0x8000u);
        EXPECT_EQ(ccr() & 0x0F, 0x08);
    }
}

TEST(SelectStagePalette, RasterLongOfZeroIsStillMarked) {
    Fixture f;
    f.globals(3, 2, 3, 0);
    f.m.write32(RASTER_COLUMNS + 0x40 * 3 + 4 + 4, 0);
    ASSERT_TRUE(f.m.call(SELECT_STAGE_PALETTE));
    EXPECT_EQ(f.m.read32(RASTER_SLOT), 0xFF000000u);
}

TEST(SelectStagePaletteB, LoadsTheListOfStageAndColumnWithoutRasterRequest) {
    Fixture f;
    f.globals(5, 4, 1, 5);  // row 16 is never used here
    const auto start = counters();
    ASSERT_TRUE(f.m.call(SELECT_STAGE_PALETTE_B));
    EXPECT_EQ(f.copies, expected_copies(5, 3));
    EXPECT_EQ(f.m.read32(RASTER_SLOT), 0x12345678u);
    // 70 to the call, 80 into the first copy, 4 x 100 copies, 3 x (18 back edge + 44 into the next
    // copy), 36 at the end, 16.
    expect_added(start, 70 + 80 + 4 * 100 + 3 * (18 + 44) + 36 + 16, 10 + 6 + 3 * (2 + 4) + 3 + 1);
}

TEST(LoadStagePaletteList, WalkCutAtTheBackEdgeResumesAtTheLoopHead) {
    Fixture f;
    f.m.a(7) -= 4;
    f.m.write32(f.m.a(7), GameMachine::RETURN_SENTINEL);
    f.m.a(1) = list_of(1, 2) + 6;  // the end mark of the first of three entries, just copied
    f.m.pc() = AFTER_COPY;
    f.m.run_block(AFTER_COPY, 0);
    EXPECT_EQ(f.m.pc(), WALK_LOOP_HEAD);
    EXPECT_EQ(f.m.a(1), list_of(1, 2) + 8);
    ASSERT_TRUE(f.m.run_until(GameMachine::RETURN_SENTINEL));
    const auto all = expected_copies(1, 2);
    EXPECT_EQ(f.copies, std::vector<Copy>(all.begin() + 1, all.end()));
    EXPECT_EQ(f.m.a(1), list_of(1, 2) + 24);
}

}  // namespace
