// Palette RAM, its banks and the colour conversion.
#include "machine/palette.h"

#include <gtest/gtest.h>

#include "machine/bus.h"
#include "machine/io.h"

namespace {

class PaletteTest : public ::testing::Test {
protected:
    // The palette is global, and the tests that expect 0 in an unwritten bank 1 rely on this
    // reset.
    void SetUp() override {
        palette_state = PaletteState{};
        palette_select_bank(0);
    }
};

TEST(PaletteConversion, MatchesTheFormula) {
    struct Case {
        uint16_t colour;
        uint32_t argb;
    };
    // Each channel is a six-bit level: its nibble times 4, plus 2 for its own bit among 14 to 12,
    // plus 1 when bit 15 is clear. The level is scaled by 255 / 63 and cut to a whole number. For
    // 0x0F00 red is 15 * 4 + 1 = 61, giving 246 or 0xF6, and the others are 1, giving 4.
    const Case cases[] = {
        {0x0000, 0xFF040404}, {0x7FFF, 0xFFFFFFFF}, {0x8000, 0xFF000000},
        {0xFFFF, 0xFFFAFAFA}, {0x0F00, 0xFFF60404}, {0x8F00, 0xFFF20000},
        {0x4000, 0xFF0C0404}, {0x2000, 0xFF040C04}, {0x1000, 0xFF04040C},
        {0x80F0, 0xFF00F200}, {0x800F, 0xFF0000F2}, {0x8421, 0xFF402010},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        EXPECT_EQ(palette_to_argb(c.colour), c.argb);
    }
}

TEST_F(PaletteTest, WriteStoresAndConvertsInTheSelectedBank) {
    bus_write16(0x401FFE, 0x7FFF);  // the backdrop colour
    EXPECT_EQ(palette_state.palette_raw[0][BACKDROP_COLOUR], 0x7FFF);
    EXPECT_EQ(palette_state.palette_argb[0][BACKDROP_COLOUR], 0xFFFFFFFFu);
    EXPECT_EQ(palette_state.palette_argb[1][BACKDROP_COLOUR], 0u);
}

TEST_F(PaletteTest, MirrorsAndBanks) {
    bus_write16(0x400000, 0x7FFF);
    // Palette RAM repeats every 0x2000 bytes, which is 4096 words.
    EXPECT_EQ(bus_read16(0x402000), 0x7FFF);
    EXPECT_EQ(bus_read16(0x7FE000), 0x7FFF);
    bus_write8(0x3A000F, 0);  // PALETTE_BANK_1_SELECT
    EXPECT_EQ(palette_state.palette_bank, 1);
    EXPECT_EQ(bus_read16(0x400000), 0);
    // This write lands in bank 1 only, so bank 0 must still read 0x7FFF once it is selected again.
    bus_write16(0x400000, 0x1234);
    bus_write8(0x3A001F, 0);  // PALETTE_BANK_0_SELECT
    EXPECT_EQ(bus_read16(0x400000), 0x7FFF);
    EXPECT_EQ(palette_state.palette_raw[1][0], 0x1234);
    bus_write8(0x3A000E, 0);  // even address: no latch
    EXPECT_EQ(palette_state.palette_bank, 0);
}

TEST_F(PaletteTest, ByteWriteKeepsTheOtherHalfAndConverts) {
    bus_write16(0x400000, 0x8F00);
    // The odd address is the low half of the word, and the colour is converted anew from the
    // merged word, not from the byte.
    bus_write8(0x400001, 0x12);
    EXPECT_EQ(palette_state.palette_raw[0][0], 0x8F12);
    EXPECT_EQ(palette_state.palette_argb[0][0], palette_to_argb(0x8F12));
    bus_write8(0x400000, 0x0F);
    EXPECT_EQ(palette_state.palette_raw[0][0], 0x0F12);
    EXPECT_EQ(bus_read8(0x400000), 0x0F);
}

}  // namespace
