// wave_line_scroll_handler: after follow_parent_x it hands the parent the address of the slot's
// word +96 and fills the write entry of raster_list: the first interval below the slot, one
// interrupt per line, and 32 line words of a sine wave whose phase moves one step per pass.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t SLOT = 0x100B00, PARENT = 0x100A00;
constexpr uint32_t FOLLOW_PARENT_X = 0x010544, SINE_TABLE = 0xC04000;
constexpr uint32_t LIST_INDEX = 0x1051F6, RASTER_LIST = 0x1051F8;

// A table with zeros, words of 1, words whose low 12 bits are 1 and ordinary words.
std::vector<uint16_t> sine_words() {
    std::vector<uint16_t> words(256);
    for (uint32_t a = 0; a < 256; ++a) words[a] = static_cast<uint16_t>(a * 0x0123 + 0x0456);
    words[0] = 0;
    words[4] = 1;
    words[8] = 0xF001;
    words[12] = 0x0002;
    words[132] = 1;
    words[136] = 0;
    words[140] = 0x7001;
    words[252] = 0xFFFF;
    return words;
}

// The line word that the description gives for one angle and column nibble.
uint16_t expected_line_word(const std::vector<uint16_t>& table, uint32_t angle, uint32_t nibble) {
    const uint32_t v = uint32_t(table[angle]) << 4;
    int32_t value = 0;
    if (v != 0) value = (v & 0xFFFF) == 0x10 ? 16 : int32_t(v >> 16);
    if (angle >= 128) value = -value;
    return static_cast<uint16_t>((value - int32_t(nibble)) * 128);
}

void set_up(GameMachine& m, uint16_t index, uint8_t phase, uint8_t x_low, uint16_t height) {
    m.patch_rom(SINE_TABLE, sine_words());
    m.a(4) = SLOT;
    m.write16(SLOT + 10, static_cast<uint16_t>(PARENT & 0xFFFF));
    m.write8(SLOT + 128, phase);
    m.write8(SLOT + 33, x_low);
    m.write16(SLOT + 40, height);
    m.write16(LIST_INDEX, index);
    for (uint32_t off = 0; off < 2 * 0x212; off += 2) m.write16(RASTER_LIST + off, 0x6666);
    m.stand_in(FOLLOW_PARENT_X, [](GameMachine& g) { g.a(3) = PARENT; });
}

TEST(WaveLineScrollHandler, FillsTheWriteEntry) {
    struct Case {
        const char* what;
        uint16_t index;
        uint8_t phase;
        uint8_t x_low;
        uint16_t height;
        uint32_t first;
        uint32_t written;  // offset of the entry written
    };
    const Case cases[] = {
        {"phase 0, column nibble 15", 0x212, 0, 0x3F, 100, (100 + 132) * 384, 0},
        {"phase across the half-turn", 0, 120, 0x05, 0, 132 * 384, 0x212},
        {"phase near the wrap", 0, 250, 0x00, 0xFFF0, (0xFFF0 + 132 - 0x10000) * 384, 0x212},
        {"an index that is neither 0 nor $212 is not checked", 0x0010, 8, 0xA1, 4, 136 * 384, 0x202},
    };
    const std::vector<uint16_t> table = sine_words();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_up(m, c.index, c.phase, c.x_low, c.height);
        m.d(2) = 0xABCD5A5A;  // only D2's low word is formed: the column nibble times 128
        ASSERT_TRUE(m.call(0x010844));
        const uint32_t e = RASTER_LIST + c.written;
        EXPECT_EQ(m.read32(PARENT + 116), SLOT + 96);
        EXPECT_EQ(m.read32(e + 4), c.first);
        EXPECT_EQ(m.read32(e + 8), 383u);
        for (uint32_t k = 0; k < 32; ++k)
            EXPECT_EQ(m.read16(e + 18 + 2 * k), expected_line_word(table, (c.phase + 4 * k) & 0xFF, c.x_low & 15))
                << "line " << k;
        for (uint32_t off : {0u, 2u, 12u, 14u, 16u, 18u + 64u}) EXPECT_EQ(m.read16(e + off), 0x6666) << off;
        EXPECT_EQ(m.read8(SLOT + 128), static_cast<uint8_t>(c.phase + 1));
        EXPECT_EQ(m.read16(LIST_INDEX), c.index);
        EXPECT_EQ(m.d(3) & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(m.d(7) & 0xFFFF, c.written + 64);
        EXPECT_EQ(m.d(2), 0xABCD0000u | (c.x_low & 15u) * 128);
        EXPECT_EQ(m.a(0), SINE_TABLE);
        EXPECT_EQ(m.a(1), RASTER_LIST);
    }
}

// The line words of a few angles spelled out: table word 0 with nibble 15 gives $F880, table
// words with low 12 bits 1 give a full 16, negated from angle 128 on.
TEST(WaveLineScrollHandler, LineWordsOfSpecialTableWords) {
    GameMachine m;
    set_up(m, 0x212, 0, 0x0F, 0);
    ASSERT_TRUE(m.call(0x010844));
    EXPECT_EQ(m.read16(RASTER_LIST + 18), 0xF880);                 // angle 0: word 0
    EXPECT_EQ(m.read16(RASTER_LIST + 20), uint16_t((16 - 15) * 128));  // angle 4: word 1
    EXPECT_EQ(m.read16(RASTER_LIST + 22), uint16_t((16 - 15) * 128));  // angle 8: $F001
    EXPECT_EQ(m.read16(RASTER_LIST + 24), uint16_t((0 - 15) * 128));   // angle 12: $0002 >> 12 = 0
    GameMachine n;
    set_up(n, 0x212, 132, 0x00, 0);
    ASSERT_TRUE(n.call(0x010844));
    EXPECT_EQ(n.read16(RASTER_LIST + 18), uint16_t(-16 * 128));  // angle 132: word 1, negated
    EXPECT_EQ(n.read16(RASTER_LIST + 20), 0);                    // angle 136: zero stays zero
    EXPECT_EQ(n.read16(RASTER_LIST + 22), uint16_t(-16 * 128));  // angle 140: $7001
}

// A pass cut at the loop head by the cycle budget and resumed there writes the same words.
TEST(WaveLineScrollHandler, ResumedAtTheLoopHeadLikeAnUncutPass) {
    GameMachine whole;
    set_up(whole, 0, 77, 0x09, 12);
    ASSERT_TRUE(whole.call(0x010844));

    GameMachine cut;
    set_up(cut, 0, 77, 0x09, 12);
    cut.a(3) = PARENT;
    cut.a(7) -= 4;
    cut.write32(cut.a(7), GameMachine::RETURN_SENTINEL);
    cut.run_block(0x010848, 0);
    int blocks = 1;
    bool resumed_at_head = cut.pc() == 0x010896;
    while (cut.pc() != GameMachine::RETURN_SENTINEL && blocks < 100) {
        cut.run_block(cut.pc(), 0);
        resumed_at_head = resumed_at_head || cut.pc() == 0x010896;
        ++blocks;
    }
    ASSERT_EQ(cut.pc(), GameMachine::RETURN_SENTINEL);
    EXPECT_TRUE(resumed_at_head);
    EXPECT_GT(blocks, 2);
    for (uint32_t off = 0; off < 2 * 0x212; off += 2)
        ASSERT_EQ(cut.read16(RASTER_LIST + off), whole.read16(RASTER_LIST + off)) << off;
    EXPECT_EQ(cut.read8(SLOT + 128), whole.read8(SLOT + 128));
}

}  // namespace
