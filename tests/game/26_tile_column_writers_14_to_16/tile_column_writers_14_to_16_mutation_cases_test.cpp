// Cases the writers' own tables leave open: writer 14's every tile step keeps D2's bits 15-8 and
// bit 0 (palette and horizontal flip) and clears bits 1-7, whatever the palette's top bit; writer
// 15 reads a flag byte every fourth tile whichever tile step reloads it.
#include <gtest/gtest.h>

#include <cstdint>

#include "game_machine.h"
#include "sprite_column_writer_14_fixture.h"
#include "tile_column_writer_15_fixture.h"

namespace {

using namespace writer_14;

// Sixteen tiles, so that all sixteen steps run; the flag pairs give every step each of the
// four bit combinations across the two columns.
TEST(SpriteColumnWriter14MutationCases, EveryStepKeepsPaletteAndHorizontalFlip) {
    for (const uint16_t attributes : {uint16_t{0xFFFF}, uint16_t{0x8001}, uint16_t{0x7F00}}) {
        SCOPED_TRACE(testing::Message() << std::hex << "D2 $" << attributes);
        GameMachine m;
        clear_vram();
        Object o;
        o.attributes = attributes;
        o.tiles_minus_1 = 15;
        o.columns_minus_1 = 1;
        o.flags = {0x1B, 0xE4, 0x1B, 0xE4, 0xE4, 0x1B, 0xE4, 0x1B};
        load_registers(m, o, 0x30);
        ASSERT_TRUE(m.call(HEAD));
        for (uint32_t col = 0; col < 2; ++col) {
            const uint32_t sprite = 0x30 - col;
            for (uint32_t r = 0; r < 16; ++r) {
                SCOPED_TRACE(testing::Message() << "column " << col << " step " << r + 1);
                EXPECT_EQ(vram(64 * sprite + 2 * r), tile_word(16 * col + r));
                EXPECT_EQ(vram(64 * sprite + 2 * r + 1), attribute_word(o, 16 * col + r));
            }
        }
    }
}

// Every column height, three columns: the flag byte reloads fall on every tile step, and each
// reload must leave three more tiles to the byte (a step that counted wrong shifts the pairs).
TEST(TileColumnWriter15MutationCases, EveryStepReloadsTheFlagByteForFourTiles) {
    for (uint16_t last_tile = 0; last_tile < 16; ++last_tile) {
        SCOPED_TRACE(testing::Message() << "tiles per column " << last_tile + 1);
        GameMachine m;
        writer_15::clear_vram();
        writer_15::Sprite s;
        s.last_tile = last_tile;
        s.last_column = 2;
        for (uint32_t i = 0; i < (s.tiles() + 3) / 4; ++i) s.flags.push_back(static_cast<uint8_t>(0x1B + 0x5D * i));
        const writer_15::SpriteRun run = writer_15::run_sprite(m, s, 0x40);
        ASSERT_TRUE(run.returned);
        writer_15::expect_sprite_drawn(s, 0x40);
    }
}

}  // namespace
