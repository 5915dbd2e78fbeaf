// load_palette_set and both stage palette selections entered with stale upper words in the index
// registers: each index register is cleared before its word is loaded, so D3 (and D4) come back as
// the stated multiples of 4, and D2 is left alone.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t LOAD_PALETTE_SET = 0x00FB44, SELECT_STAGE_PALETTE = 0x00F59C, SELECT_STAGE_PALETTE_B = 0x00F5E6;
constexpr uint32_t QUEUE_PALETTE_COPY = 0x009A72;
constexpr uint32_t LIST_TABLE = 0x00FB86, RASTER_TABLE = 0x02F1CE, STAGE_PALETTE_TABLE = 0x00F61E;
constexpr uint32_t PALETTE_SET_NUMBER = 0x105698, STAGE_NUMBER = 0x105626, FLOW_SELECTOR = 0x10562C;
constexpr uint32_t STAGE_RASTER_TABLE = 0x02E6F8, RASTER_SLOT = 0x1051DE;
constexpr uint32_t COLUMNS = 0x102000, RASTER_COLUMNS = 0x103000, LIST = 0x104000;

// Writes a list of one four-word entry at LIST and counts the calls to the copy routine. The
// counter is captured by reference, so it must outlive every call made on m.
void one_entry_list(GameMachine& m, int& copies) {
    m.write16(LIST, 0x10);
    m.write16(LIST + 2, 0x20);
    m.write16(LIST + 4, 2);
    m.write16(LIST + 6, 1);  // a non-zero end mark: one copy
    m.stand_in(QUEUE_PALETTE_COPY, [&copies](GameMachine&) { ++copies; });
}

TEST(PaletteIndexRegisters, StaleUpperWordsDoNotReachTheResults) {
    // Both patterns would survive the scaling by 4 if the register were not cleared: 0x00010005
    // would become 0x00040014 instead of 20.
    for (uint32_t stale : {0xFFFF0000u, 0x00010000u}) {
        SCOPED_TRACE(stale);
        {
            GameMachine m;
            int copies = 0;
            one_entry_list(m, copies);
            // Set 5 is read at byte offset 4 * 5 = 20 in both tables, the same value D3 must hold
            // afterwards.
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
            // The stage tables have two levels: the long of row 2 points to a column table, whose
            // long at column 1 is the raster value or the list address.
            m.patch_rom(STAGE_RASTER_TABLE + 4 * 2, {RASTER_COLUMNS >> 16, RASTER_COLUMNS & 0xFFFF});
            m.write32(RASTER_COLUMNS + 4 * 1, 0x00012345);
            m.patch_rom(STAGE_PALETTE_TABLE + 4 * 2, {COLUMNS >> 16, COLUMNS & 0xFFFF});
            m.write32(COLUMNS + 4 * 1, LIST);
            m.write16(STAGE_NUMBER, 2);
            // Columns count from selector 1, so selector 2 picks column 1 and leaves 4 in D4,
            // while stage 2 leaves 8 in D3.
            m.write16(FLOW_SELECTOR, 2);
            m.d(3) = stale;
            // The stage selections use a second index register for the column, so D4 starts stale
            // as well.
            m.d(4) = stale;
            m.d(2) = 0x12345678;
            ASSERT_TRUE(m.call(entry));
            EXPECT_EQ(copies, 1);
            EXPECT_EQ(m.d(3), 8u);
            EXPECT_EQ(m.d(4), 4u);
            EXPECT_EQ(m.d(2), 0x12345678u);
            // Only this entry posts a raster request. The mark 0xFF replaces the top byte of the
            // long, turning 0x00012345 into 0xFF012345.
            if (entry == SELECT_STAGE_PALETTE) {
                EXPECT_EQ(m.read32(RASTER_SLOT), 0xFF012345u);
            }
        }
    }
}

}  // namespace
