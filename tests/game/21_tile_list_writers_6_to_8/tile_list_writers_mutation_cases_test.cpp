// Writer 6 over every column height and two columns, against the tile and attribute words that
// the mask stream gives: every unrolled step is checked in every position of the four-tile mask
// byte, and not only the steps that the worked runs reach.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "tile_list_writer_6_fixture.h"
#include "tile_list_writer_8_fixture.h"

namespace {

constexpr uint8_t STREAM[] = {0x9C, 0x63, 0xA5, 0x5A, 0xF0, 0x0F, 0xC3, 0x3C};

// Tile i of the group takes bits 7 - 2(i mod 4) (bit A) and 6 - 2(i mod 4) (bit B) of byte i / 4.
bool bit_a(int tile) { return (STREAM[tile / 4] >> (7 - 2 * (tile % 4))) & 1; }
bool bit_b(int tile) { return (STREAM[tile / 4] >> (6 - 2 * (tile % 4))) & 1; }

// The palette byte (bit 15 too) and bit 0 of D0 stay, bits 7-1 are cleared; bit A adds $0010 and
// bit B + 2. The mask counter and byte run on from the first column into the second.
TEST(SpriteWriter6MutationCases, EveryHeightTakesTheMaskStreamAcrossTwoColumns) {
    using namespace writer6;
    for (uint16_t n = 0; n < 16; ++n) {
        SCOPED_TRACE(n);
        GameMachine m;
        prepare(m, 0x0C40, {STREAM[0], STREAM[1], STREAM[2], STREAM[3], STREAM[4],
                            STREAM[5], STREAM[6], STREAM[7]});
        m.write16(RECORD + 16, n);
        m.write8(RECORD + 18, 1);
        m.d(0) = 0x1234C3FF;
        m.d(2) = 0xA5A5A5A5;
        m.d(4) = 0x5A5A5A5A;
        std::vector<uint16_t> d2_at_tail;
        m.stand_in(TAIL, [&](GameMachine& g) { d2_at_tail.push_back(static_cast<uint16_t>(g.d(2))); });
        ASSERT_TRUE(m.call(0x0047B6));
        const int tiles = n + 1;
        for (int column = 0; column < 2; ++column) {
            const uint16_t list = static_cast<uint16_t>(0x0C80 - 0x40 * column);
            for (int t = 0; t < tiles; ++t) {
                const int i = column * tiles + t;
                const uint16_t attribute =
                    static_cast<uint16_t>(0xC301 | (bit_a(i) ? 0x10 : 0) | (bit_b(i) ? 2 : 0));
                EXPECT_EQ(vram(list + 2 * t), 0x1000 + i) << "tile " << i;
                EXPECT_EQ(vram(list + 2 * t + 1), attribute) << "tile " << i;
            }
        }
        EXPECT_EQ(d2_at_tail, (std::vector<uint16_t>{0xA5A5, 0xA5A5}));
        EXPECT_EQ(m.d(0) >> 16, 0x1234u);
        EXPECT_EQ(m.d(2), 0xA5A5A5A5u);
        EXPECT_EQ(m.d(4), 0x5A5A5A5Au);
        EXPECT_EQ(m.a(0), TILE_WORDS + 4u * tiles);
        EXPECT_EQ(m.a(2), PAIR_BYTES + (2u * tiles + 3) / 4);
        EXPECT_EQ(m.d(3), 3u - (2u * tiles - 1) % 4) << "pairs left in the last byte";
    }
}

}  // namespace

namespace {

constexpr uint32_t W7_GROUP = 0x105800, W7_TILES = 0x106000, W7_MASKS = 0x106100;
constexpr uint32_t W7_STEP_16 = 0x004C76, W7_TAIL = 0x004F70;

// Writer 7 over every column height and two columns, left to right: the tile word is D2's high
// byte over the tile byte (none with bit A), the attribute word D4 AND $FF31 (palette bit 15
// kept) plus 2 with bit B, the mask stream running on into the second column.
TEST(TileListWriter7MutationCases, EveryHeightTakesTheMaskStreamAcrossTwoColumns) {
    for (uint16_t n = 0; n < 16; ++n) {
        SCOPED_TRACE(n);
        GameMachine m;
        for (uint32_t i = 0; i < 0x40; ++i) m.write8(W7_TILES + i, static_cast<uint8_t>(0x41 + i));
        for (uint32_t i = 0; i < sizeof STREAM; ++i) m.write8(W7_MASKS + i, STREAM[i]);
        m.write16(W7_GROUP + 16, n);
        m.write8(W7_GROUP + 18, 1);
        m.a(0) = W7_TILES;
        m.a(2) = W7_MASKS;
        m.a(3) = W7_STEP_16 - 36u * n;
        m.a(4) = W7_GROUP;
        m.a(6) = 0x3C0002;
        m.d(0) = 0;
        m.d(2) = 0xAAAAC3FF;
        m.d(3) = 0;
        m.d(4) = 0x5555C3FF;
        m.d(5) = 0x1240;
        m.d(6) = 36u * n;
        m.d(7) = 1;
        video_state.vram_addr = 0x1240;
        video_state.vram_modulo = 1;
        std::vector<uint16_t> d2_at_tail;
        m.stand_in(W7_TAIL, [&](GameMachine& g) { d2_at_tail.push_back(static_cast<uint16_t>(g.d(2))); });
        ASSERT_TRUE(m.call(m.a(3)));
        const int tiles = n + 1;
        for (int column = 0; column < 2; ++column) {
            const uint16_t list = static_cast<uint16_t>(0x1240 + 0x40 * column);
            for (int t = 0; t < tiles; ++t) {
                const int i = column * tiles + t;
                const uint16_t tile = static_cast<uint16_t>((bit_a(i) ? 0 : 0xC300) | (0x41 + i));
                const uint16_t attribute = static_cast<uint16_t>(0xC331 | (bit_b(i) ? 2 : 0));
                EXPECT_EQ(writer6::vram(list + 2 * t), tile) << "tile " << i;
                EXPECT_EQ(writer6::vram(list + 2 * t + 1), attribute) << "tile " << i;
            }
        }
        EXPECT_EQ(d2_at_tail, (std::vector<uint16_t>{0xC3FF, 0xC3FF}));
        EXPECT_EQ(m.d(2), 0xAAAAC3FFu);
        EXPECT_EQ(m.d(4) >> 16, 0x5555u);
        EXPECT_EQ(m.a(0), W7_TILES + 2u * tiles);
        EXPECT_EQ(m.a(2), W7_MASKS + (2u * tiles + 3) / 4);
        EXPECT_EQ(m.d(3), 3u - (2u * tiles - 1) % 4) << "pairs left in the last byte";
    }
}

}  // namespace

namespace {

// Writer 8 over every column height and two columns, from the last sprite back to the first:
// the words of writer 7, palette bit 15 kept, the mask stream running on into the second column.
TEST(SpriteWriter8MutationCases, EveryHeightTakesTheMaskStreamAcrossTwoColumns) {
    using namespace writer8;
    for (uint16_t n = 0; n < 16; ++n) {
        SCOPED_TRACE(n);
        GameMachine m;
        for (uint32_t i = 0; i < 0x40; ++i) m.write8(TILE_BYTES + i, static_cast<uint8_t>(0x41 + i));
        for (uint32_t i = 0; i < sizeof STREAM; ++i) m.write8(writer8::MASK_BYTES + i, STREAM[i]);
        m.write16(GROUP + 16, n);
        m.a(0) = TILE_BYTES;
        m.a(2) = writer8::MASK_BYTES;
        m.a(3) = step_start(16 - n);
        m.a(4) = GROUP;
        m.a(6) = 0x3C0002;
        m.d(2) = 0xAAAAC3FF;
        m.d(3) = 0;
        m.d(4) = 0x5555C3FF;
        m.d(5) = 0x1280;
        m.d(7) = 1;
        clear_vram(0x1280);
        std::vector<uint16_t> d2_at_tail;
        m.stand_in(WRITER_TAIL, [&](GameMachine& g) { d2_at_tail.push_back(static_cast<uint16_t>(g.d(2))); });
        ASSERT_TRUE(m.call(LOOP_HEAD));
        const int tiles = n + 1;
        for (int column = 0; column < 2; ++column) {
            const uint16_t list = static_cast<uint16_t>(0x1280 - 0x40 * column);
            for (int t = 0; t < tiles; ++t) {
                const int i = column * tiles + t;
                const TileWords w = tile_words(0xC3FF, 0xC3FF, static_cast<uint8_t>(0x41 + i), bit_a(i), bit_b(i));
                EXPECT_EQ(vram(static_cast<uint16_t>(list + 2 * t)), w.tile) << "tile " << i;
                EXPECT_EQ(vram(static_cast<uint16_t>(list + 2 * t + 1)), w.attribute) << "tile " << i;
            }
        }
        EXPECT_EQ(d2_at_tail, (std::vector<uint16_t>{0xC3FF, 0xC3FF}));
        EXPECT_EQ(m.d(2), 0xAAAAC3FFu);
        EXPECT_EQ(m.d(4) >> 16, 0x5555u);
        EXPECT_EQ(m.a(0), TILE_BYTES + 2u * tiles);
        EXPECT_EQ(m.a(2), writer8::MASK_BYTES + (2u * tiles + 3) / 4);
        EXPECT_EQ(m.d(3), 3u - (2u * tiles - 1) % 4) << "pairs left in the last byte";
    }
}

}  // namespace
