// sprite_cache_fill entered at its first pair (a record of 20 columns): the entry has no
// translated routine, so the first pairs run in the interpreter up to $003800. Every long goes to
// sprite_cache_ids and every word to sprite_cache_attrs, 20 of each, nothing past them.
#include <gtest/gtest.h>

#include <cstdint>

#include "game_machine.h"

namespace {

constexpr uint32_t WRITER_TABLE = 0x003874, FIRST_PAIR = 0x0037E6, SETUP = 0x0A0000;
constexpr uint32_t CACHE_IDS = 0x107666, CACHE_ATTRS = 0x107C56;
constexpr uint32_t RECORD = 0x105800, TILE_WORDS = 0x0A4000;

TEST(SpriteCacheFillAllPairs, TwentyLongsToTheIdsAndTwentyWordsToTheAttrs) {
    GameMachine m;
    m.patch_rom(WRITER_TABLE, {static_cast<uint16_t>(SETUP >> 16), static_cast<uint16_t>(SETUP)});
    m.write16(RECORD + 16, 0);
    m.write8(RECORD + 18, 19);
    m.write32(RECORD + 26, TILE_WORDS);
    for (uint32_t i = 0; i < 22; ++i) {
        m.write32(CACHE_IDS + 4 * i, 0x11111111);
        m.write16(CACHE_ATTRS + 2 * i, 0x2222);
    }
    m.d(1) = 0xFFFFFFFF;
    m.a(0) = CACHE_IDS;
    m.a(1) = CACHE_ATTRS;
    m.a(4) = RECORD;
    m.a(5) = 0x108000;
    m.a(6) = 0x3C0000;
    m.a(7) -= 4;
    m.write32(m.a(7), 0x000036EE);
    m.pc() = FIRST_PAIR;
    ASSERT_TRUE(m.run_until(SETUP));
    for (uint32_t i = 0; i < 22; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m.read32(CACHE_IDS + 4 * i), i < 20 ? 0xFFFFFFFFu : 0x11111111u);
        EXPECT_EQ(m.read16(CACHE_ATTRS + 2 * i), i < 20 ? 0xFFFF : 0x2222);
    }
}

}  // namespace
