// The text-layer and sprite clears with the word-run writer they share, and the conversion of
// bytes to hexadecimal digit characters.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"

namespace {

constexpr uint32_t CLEAR_TEXT_LAYER = 0xC1835E;
constexpr uint32_t VRAM_FILL = 0xC18392;
constexpr uint32_t CLEAR_SPRITES = 0xC1839A;
constexpr uint32_t BYTE_TO_HEX = 0xC183E2;
constexpr uint32_t NIBBLE_TO_HEX = 0xC183F0;

// Addresses pass through vram_index as 16-bit values, so a test can name a word by its VRAM
// address even where the index into the host array differs.
uint16_t& vram(uint32_t address) { return video_state.vram[vram_index(static_cast<uint16_t>(address))]; }

class ClearsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A word left alone can be recognised by its own index: the word at 0x6FFF must still read
        // 0x5A00 + 0x6FFF, cut to 16 bits.
        for (uint32_t i = 0; i < 0x10000; ++i) video_state.vram[i] = static_cast<uint16_t>(0x5A00 + i);
        video_state.vram_addr = 0x1234;
        video_state.vram_modulo = 7;
        // The upper halves show afterwards whether a routine loaded these registers as words or as
        // longs.
        m.d(0) = 0x11223344;
        m.d(1) = 0x55667788;
    }
    GameMachine m;
};

TEST_F(ClearsTest, TextLayerClearFillsTheInnerColumnsAndBlanksTheEdges) {
    const std::vector<uint32_t> before = registers();
    ASSERT_TRUE(m.call(CLEAR_TEXT_LAYER));
    // The range is 40 columns of 32 words. Columns 0 and 39 are 0x7000-0x701F and 0x74E0-0x74FF;
    // the words just outside the range are checked below.
    for (uint32_t a = 0x7000; a < 0x7500; ++a) {
        const uint32_t column = (a - 0x7000) / 32;
        ASSERT_EQ(vram(a), column == 0 || column == 39 ? 0x0020 : 0x00FF) << std::hex << a;
    }
    EXPECT_EQ(vram(0x6FFF), static_cast<uint16_t>(0x5A00 + 0x6FFF));
    EXPECT_EQ(vram(0x7500), static_cast<uint16_t>(0x5A00 + 0x7500));
    EXPECT_EQ(video_state.vram_modulo, 1);
    // The left edge is the last run: 32 words from 0x7000 end at 0x7020, and D0.w still holds the
    // edge word 0x0020.
    EXPECT_EQ(video_state.vram_addr, 0x7020);
    EXPECT_EQ(m.a(0), 0x3C0002u);
    EXPECT_EQ(m.d(0), 0x11220020u);
    EXPECT_EQ(m.d(1), 0x5566FFFFu);
    expect_registers_kept(before, {0, 1, 8});
}

TEST_F(ClearsTest, SpriteClearTurnsEverySpriteOffAndBlanksSpriteZerosTiles) {
    const std::vector<uint32_t> before = registers();
    ASSERT_TRUE(m.call(CLEAR_SPRITES));
    for (uint32_t n = 0; n < 0x200; ++n) {
        ASSERT_EQ(vram(0x8000 + n), 0x0FFF) << n;
        ASSERT_EQ(vram(0x8200 + n), 0x0000) << n;
        ASSERT_EQ(vram(0x8400 + n), 0xBE00) << n;
    }
    // With a step of 2 only the even words, the tile numbers, are written; the odd attribute words
    // must keep the pattern. 32 writes from address 0 end at 0x0040.
    for (uint32_t a = 0; a < 0x40; ++a) {
        ASSERT_EQ(vram(a), a % 2 == 0 ? 0x00FF : static_cast<uint16_t>(0x5A00 + a)) << a;
    }
    EXPECT_EQ(vram(0x0040), static_cast<uint16_t>(0x5A40));
    EXPECT_EQ(vram(0x8600), static_cast<uint16_t>(0x5A00 + vram_index(0x8600)));
    EXPECT_EQ(video_state.vram_modulo, 2);
    EXPECT_EQ(video_state.vram_addr, 0x0040);
    EXPECT_EQ(m.a(0), 0x3C0002u);
    // Here the upper words are cleared too, unlike in the text-layer clear, which keeps 0x1122 and
    // 0x5566.
    EXPECT_EQ(m.d(0), 0x000000FFu);
    EXPECT_EQ(m.d(1), 0x0000FFFFu);
    expect_registers_kept(before, {0, 1, 8});
}

// The writer stores D1.w + 1 words; cut by the cycle budget it leaves at its head with the
// count left in D1, and entering there goes on with the same run.
TEST_F(ClearsTest, FillWritesCountPlusOneAndResumesAtItsHead) {
    m.a(0) = 0x3C0002;
    video_state.vram_addr = 0x2000;
    video_state.vram_modulo = 1;
    m.d(0) = 0xAAAA1357;
    // A count of 0 still writes one word, after which D1.w has run down to 0xFFFF.
    m.d(1) = 0xBBBB0000;
    ASSERT_TRUE(m.call(VRAM_FILL));
    EXPECT_EQ(vram(0x2000), 0x1357);
    EXPECT_EQ(vram(0x2001), static_cast<uint16_t>(0x5A00 + 0x2001));
    EXPECT_EQ(m.d(1), 0xBBBBFFFFu);

    m.d(1) = 9;
    // The return address is pushed by hand because this run is cut into passes; the final return
    // then lands on the sentinel that ends the loop below.
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    // One word goes to 0x2001, so D1 falls from 9 to 8 and the address moves to 0x2002. The nine
    // words left end at 0x200A.
    m.run_block(VRAM_FILL, 0);  // the first back-edge meets the budget
    EXPECT_EQ(m.pc(), VRAM_FILL);
    EXPECT_EQ(m.d(1) & 0xFFFF, 8u);
    EXPECT_EQ(video_state.vram_addr, 0x2002);
    while (m.pc() != GameMachine::RETURN_SENTINEL) m.run_block(m.pc());
    for (uint32_t a = 0x2001; a < 0x200B; ++a) EXPECT_EQ(vram(a), 0x1357) << a;
    EXPECT_EQ(vram(0x200B), static_cast<uint16_t>(0x5A00 + 0x200B));
    EXPECT_EQ(m.d(1), 0x0000FFFFu);
}

// D0.b and D1.b get the two digits; the rest of D0 and D1 as the exchange leaves them.
TEST(ByteToHexTest, DigitsAndTheRestOfTheRegisters) {
    struct Case { uint8_t byte; uint8_t high, low; };
    const Case cases[] = {{0x3A, '3', 'A'}, {0xFF, 'F', 'F'}, {0x00, '0', '0'}, {0x9F, '9', 'F'},
                          {0xA0, 'A', '0'}, {0x09, '0', '9'}, {0x0A, '0', 'A'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.byte));
        GameMachine m;
        m.d(0) = 0x1234C500u | c.byte;
        m.d(1) = 0x89AB6677u;
        const std::vector<uint32_t> before = registers();
        ASSERT_TRUE(m.call(BYTE_TO_HEX));
        // For byte 0x3A, D0 becomes 0x89ABC533 and D1 0x1234C541: the upper words change places,
        // both keep D0's 0xC5, and D1's old 0x66 is lost.
        EXPECT_EQ(m.d(0), 0x89ABC500u | c.high);
        EXPECT_EQ(m.d(1), 0x1234C500u | c.low);
        expect_registers_kept(before, {0, 1});
    }
}

// Only values 0-15 are meant; the flags are those of the addition.
TEST(NibbleToHexTest, CharacterAndFlags) {
    struct Case { uint8_t value; uint8_t character; uint8_t ccr; };
    // Up to 9 the routine adds 0x30, above that 0x37. So 0x50 gives 0x87 with N and V set, and
    // 0xC9 wraps to 0x00 with X, Z and C set.
    const Case cases[] = {{0x00, 0x30, 0x00}, {0x09, 0x39, 0x00}, {0x0A, 0x41, 0x00}, {0x0F, 0x46, 0x00},
                          {0x10, 0x47, 0x00}, {0x50, 0x87, 0x0A}, {0xC9, 0x00, 0x15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.value));
        GameMachine m;
        m.d(1) = 0xCAFE0000u | c.value;
        // Every flag starts set, so one that the addition should clear cannot pass unnoticed.
        set_ccr(m, 0x1F);
        ASSERT_TRUE(m.call(NIBBLE_TO_HEX));
        EXPECT_EQ(m.d(1), 0xCAFE0000u | c.character);
        EXPECT_EQ(ccr(), c.ccr);
    }
}

}  // namespace
