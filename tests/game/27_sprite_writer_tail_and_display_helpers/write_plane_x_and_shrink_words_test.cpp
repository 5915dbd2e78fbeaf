// write_plane_x_word and write_plane_shrink_words: the horizontal word of a plane strip's first
// sprite (the strip starts x AND 15 pixels left of 0) and the full-size shrink word $0FFF for
// all 21 sprites, at $8401 + n and $8001 + n to $8015 + n, n = sprite_buffer_toggle +
// sprite_slot_offset.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"

namespace {

constexpr uint32_t X_WORD = 0x0075FC, SHRINK = 0x007672, PLANE = 0x105800, CALLER = 0x0073FC;
constexpr uint32_t SLOT_OFFSET = 0x107660, TOGGLE = 0x1056D0;
constexpr uint16_t UNTOUCHED = 0xABCD;

uint16_t vram(uint32_t address) { return video_state.vram[vram_index(static_cast<uint16_t>(address))]; }

void prepare(GameMachine& m, uint16_t toggle, uint16_t slot_offset) {
    for (uint32_t i = 0x8000; i < 0x8800; ++i) video_state.vram[i] = UNTOUCHED;
    m.write16(TOGGLE, toggle);
    m.write16(SLOT_OFFSET, slot_offset);
    m.a(4) = PLANE;
    m.a(6) = 0x3C0000;
    m.a(7) -= 4;
    m.write32(m.a(7), CALLER);
}

TEST(WritePlaneXWord, ThePositionIsMinusTheLowFourBitsOfX) {
    struct Case {
        uint16_t x, toggle, slot_offset;
        uint16_t word;
        uint8_t ccr;  // X N Z V C
    };
    const Case cases[] = {
        {0x0120, 0, 0, 0x0000, 0x08},     // a multiple of 16: position 0, X clear (N from the address)
        {0x0011, 0, 0, 0xFF80, 0x18},     // one pixel left
        {0x7FFF, 190, 0, 0xF880, 0x18},   // fifteen pixels left, the other buffer half
        {0x0003, 190, 42, 0xFE80, 0x18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "x $" << c.x << " n " << std::dec << c.toggle + c.slot_offset);
        GameMachine m;
        prepare(m, c.toggle, c.slot_offset);
        m.write16(PLANE + 32, c.x);
        const uint16_t address = static_cast<uint16_t>(0x8401 + c.toggle + c.slot_offset);
        const std::vector<uint32_t> before = registers();
        Counters start = counters();
        m.run_block(X_WORD);
        expect_added(start, 120, 11);
        EXPECT_EQ(m.pc(), CALLER);
        EXPECT_EQ(m.read16(PLANE + 96), address);
        EXPECT_EQ(vram(address), c.word);
        EXPECT_EQ(vram(address - 1u), UNTOUCHED);
        EXPECT_EQ(vram(address + 1u), UNTOUCHED);
        EXPECT_EQ(m.d(7), static_cast<uint32_t>(address) << 16 | c.word);
        EXPECT_EQ(ccr(), c.ccr);
        expect_registers_kept(before, {7});
    }
}

// From the toggle addition the caller's D7.W takes the place of $8401.
TEST(WritePlaneXWord, EnteredAtTheToggleAdditionStartsFromD7AsFound) {
    GameMachine m;
    prepare(m, 190, 2);
    m.write16(PLANE + 32, 0x0001);
    m.d(7) = 0x12348000;
    Counters start = counters();
    m.run_block(0x007600);
    expect_added(start, 112, 10);
    EXPECT_EQ(m.read16(PLANE + 96), 0x8000 + 192);
    EXPECT_EQ(vram(0x8000 + 192), 0xFF80);
}

TEST(WritePlaneShrinkWords, TheTwentyOneControlWordsGetTheFullSizeShrinkWord) {
    for (uint16_t toggle : {uint16_t{0}, uint16_t{190}}) {
        SCOPED_TRACE(testing::Message() << "toggle " << toggle);
        GameMachine m;
        prepare(m, toggle, 21);
        const uint32_t first = 0x8001u + toggle + 21;
        const std::vector<uint32_t> before = registers();
        Counters start = counters();
        m.run_block(SHRINK);
        expect_added(start, 444, 48);
        EXPECT_EQ(m.pc(), CALLER);
        for (uint32_t k = 0; k < 21; ++k) EXPECT_EQ(vram(first + k), 0x0FFF) << "sprite " << k;
        EXPECT_EQ(vram(first - 1), UNTOUCHED);
        EXPECT_EQ(vram(first + 21), UNTOUCHED);
        EXPECT_EQ(m.d(6), 0x00010000u);
        EXPECT_EQ(m.d(7), (first + 20) << 16 | 0x0FFF);
        EXPECT_EQ(ccr(), 0x08) << "N from the last long written, X from the last addition";
        expect_registers_kept(before, {6, 7});
    }
}

// Inside the toggle addition: ADDA.W (A0),A3 (sign-extended), then D7.W as found plus the slot
// offset; from the step's load, the caller's whole D7.
TEST(WritePlaneShrinkWords, LaterEntriesTakeD7AsFound) {
    {
        GameMachine m;
        prepare(m, 190, 5);
        m.write16(0x104F00, 0xFFFE);
        m.a(0) = 0x104F00;
        m.a(3) = 0x00105000;
        m.d(7) = 0x00008100;
        Counters start = counters();
        m.run_block(0x007678);
        expect_added(start, 436, 47);
        EXPECT_EQ(m.a(3), 0x00104FFEu);
        for (uint32_t k = 0; k < 21; ++k) EXPECT_EQ(vram(0x8105 + k), 0x0FFF) << "sprite " << k;
        EXPECT_EQ(vram(0x8105 + 21), UNTOUCHED);
    }
    {
        GameMachine m;
        prepare(m, 0, 0);
        m.d(7) = 0x8200ABCD;
        Counters start = counters();
        m.run_block(0x007684);
        expect_added(start, 400, 43);
        EXPECT_EQ(vram(0x8200), 0xABCD) << "the first write is the caller's D7 unchanged";
        for (uint32_t k = 1; k < 21; ++k) EXPECT_EQ(vram(0x8200 + k), 0xABCD) << "write " << k;
        EXPECT_EQ(m.d(7), 0x8214ABCDu);
    }
}

}  // namespace
