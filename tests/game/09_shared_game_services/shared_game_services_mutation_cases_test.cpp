// Cases that earlier tests left open: effects of a routine that only show when the state they
// reset was not already in its reset value on entry.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"

namespace {

// The last step of the palette reload clears the bank-select and swap bytes itself, whatever
// the frame work left in them since the first step cleared them.
TEST(PaletteReloadLastStep, ClearsBankSelectAndSwapCountThatWereSetMeanwhile) {
    constexpr uint32_t STEP_8 = 0x00E7B4;
    constexpr uint32_t BLOCK = 0x100100;
    constexpr uint32_t CONTINUATION = 0x012340;
    constexpr uint32_t task_paused_bands = 0x10418A;
    constexpr uint32_t palette_swap_count = 0x1056B8;
    constexpr uint32_t palette_bank_select = 0x1056B9;

    GameMachine m;
    m.write32(BLOCK, STEP_8);
    m.write32(BLOCK + 12, CONTINUATION);
    m.write16(task_paused_bands, 0xFFFE);
    m.write8(palette_swap_count, 0x05);
    m.write8(palette_bank_select, 0x90);
    m.write8(palette_bank_select + 1, 0x77);
    m.a(4) = BLOCK;
    ASSERT_TRUE(m.call(STEP_8));
    EXPECT_EQ(m.read8(palette_bank_select), 0);
    EXPECT_EQ(m.read8(palette_swap_count), 0);
    EXPECT_EQ(m.read8(palette_bank_select + 1), 0x77) << "the byte after is kept";
    EXPECT_EQ(m.read16(task_paused_bands), 0);
    EXPECT_EQ(m.read32(BLOCK), CONTINUATION);
}

// Each ranking check clears its player's bit of byte +41 before it calls insert_ranking_entry,
// which sees the bit clear and the neighbouring bytes as they were.
TEST(RankingChecks, ClearTheirPlayersBitOf41BeforeTheCall) {
    constexpr uint32_t FLOW = 0x100000;
    constexpr uint32_t INSERT_RANKING_ENTRY = 0x02C1CE;
    struct Case {
        const char* what;
        uint32_t entry;
        uint8_t flags_41_seen;
    };
    const Case cases[] = {
        {"player 1", 0x00E08E, 0xFE},
        {"player 2", 0x00E0AE, 0xFD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.a(4) = FLOW;
        for (uint32_t offset = 36; offset < 48; ++offset) m.write8(FLOW + offset, 0xFF);
        std::vector<uint8_t> seen;
        m.stand_in(INSERT_RANKING_ENTRY, [&](GameMachine& g) {
            for (uint32_t offset = 36; offset < 48; ++offset) seen.push_back(g.read8(FLOW + offset));
            g.flag(FLAG_N) = 1;  // no row found: the bit is not set again
            g.flag(FLAG_V) = 0;
        });
        ASSERT_TRUE(m.call(c.entry));
        ASSERT_EQ(seen.size(), 12u);
        for (uint32_t offset = 36; offset < 48; ++offset) {
            const uint8_t expected = offset == 41 ? c.flags_41_seen : 0xFF;
            EXPECT_EQ(seen[offset - 36], expected) << "byte +" << offset << " at the call";
            EXPECT_EQ(m.read8(FLOW + offset), expected) << "byte +" << offset << " after";
        }
    }
}

}  // namespace
