// The sprite control words of a display-list node: per column the shrink and position words to
// the $8000 and $8400 blocks through a modulo of $400, the vertical word to the work-RAM buffer
// (low byte cleared where the mask says), the position moved on by each column's width, the
// alternate-frame completion of the vertical word, and the entries inside the routine.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"

namespace {

constexpr uint32_t WRITE_CONTROL_WORDS = 0x0036F0;
constexpr uint32_t SET_VERTICAL_SHRINK = 0x0076DE, SET_HORIZONTAL_SHRINK = 0x007922;
constexpr uint32_t FRAME_COUNTER = 0x104197, TOGGLE = 0x1056D0, Y_WORDS = 0x107368, SLOT_OFFSET = 0x107660;
constexpr uint32_t SHRINK_WORD = 0x107F4E, SCREEN_X = 0x107F52, SCREEN_Y = 0x107F54;
constexpr uint32_t NODE = 0x105800;

struct Case {
    const char* what;
    uint8_t columns_minus_1, byte_17, byte_30, frame_counter;
    uint32_t mask;
    uint16_t slot_offset, toggle;
    std::vector<uint8_t> shrinks;  // the horizontal shrink of each column
    bool completes;                // step 4 done
};

const Case cases[] = {
    {"one column, no alternate frame", 0, 0x05, 0x00, 0, 0xFFFFFFFF, 3, 0, {0x0F}, true},
    {"three columns, the first masked off", 2, 0x05, 0x00, 0, 0x7FFFFFFF, 0, 190, {0x0F, 0x00, 0xFF}, true},
    {"alternate frame, the same frame bit: skipped", 1, 0x07, 0x41, 1, 0xFFFFFFFF, 10, 0, {3, 7}, false},
    {"alternate frame, a different frame bit: done", 1, 0x07, 0x41, 2, 0xFFFFFFFF, 10, 0, {3, 7}, true},
    {"bit 6 alone, frame even: skipped", 0, 0x07, 0x40, 0, 0xFFFFFFFF, 10, 0, {3}, false},
};

TEST(WriteSpriteControlWords, WritesEachColumnsWords) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.write8(NODE + 17, c.byte_17);
        m.write8(NODE + 18, c.columns_minus_1);
        m.write32(NODE + 22, c.mask);
        m.write8(NODE + 30, c.byte_30);
        m.write8(FRAME_COUNTER, c.frame_counter);
        m.write16(TOGGLE, c.toggle);
        m.write16(SLOT_OFFSET, c.slot_offset);
        m.write16(SCREEN_X, 0x0050);
        m.write16(SCREEN_Y, 0x0100);
        m.stand_in(SET_VERTICAL_SHRINK, [](GameMachine& g) { g.write16(SHRINK_WORD, 0x0042); });
        size_t column = 0;
        m.stand_in(SET_HORIZONTAL_SHRINK, [&](GameMachine& g) { g.write8(SHRINK_WORD, c.shrinks.at(column++)); });
        m.a(4) = NODE;
        m.a(6) = 0x3C0000;
        for (uint32_t a = 0x8000; a < 0x8800; ++a) video_state.vram[vram_index(static_cast<uint16_t>(a))] = 0xEEEE;
        ASSERT_TRUE(m.call(WRITE_CONTROL_WORDS));

        const uint16_t s = static_cast<uint16_t>(c.slot_offset + c.toggle);
        uint16_t y = static_cast<uint16_t>((0x0100 - 0xF0) << 7);
        if (c.completes) y = static_cast<uint16_t>((y & 0xFF00) | static_cast<uint8_t>((y | c.byte_17) + 1));
        uint16_t x = static_cast<uint16_t>(0x0050 << 7);
        for (size_t k = 0; k <= c.columns_minus_1; ++k) {
            SCOPED_TRACE(k);
            const uint16_t address = static_cast<uint16_t>(0x8001 + s + k);
            EXPECT_EQ(video_state.vram[vram_index(address)], static_cast<uint16_t>(c.shrinks[k] << 8 | 0x42));
            EXPECT_EQ(video_state.vram[vram_index(static_cast<uint16_t>(address + 0x400))], x);
            const bool on = (c.mask << k) & 0x80000000u;
            EXPECT_EQ(m.read16(Y_WORDS + 2u * s + 2u * static_cast<uint32_t>(k)), on ? y : (y & 0xFF00));
            x = static_cast<uint16_t>(x + (((c.shrinks[k] + 1) & 0xFF) << 7 & 0x7F80));
        }
        EXPECT_EQ(m.read16(SLOT_OFFSET), c.slot_offset + c.columns_minus_1 + 1);
        EXPECT_EQ(video_state.vram_modulo, 0x0400);
        EXPECT_EQ(m.d(7) & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(m.d(4) & 0xFFFF, x);
    }
}

// A column that is not the last costs 152 (mask bit 1) or 166 (mask bit 0) cycles from its data
// writes to the next column's call; the set-up and the last column as stated.
TEST(WriteSpriteControlWords, CostsPerColumn) {
    GameMachine m;
    m.write8(NODE + 18, 1);
    m.write32(NODE + 22, 0x7FFFFFFF);
    m.a(4) = NODE;
    m.a(6) = 0x3C0000;
    m.d(7) = 1;
    m.d(2) = 0x7FFFFFFF;
    m.a(1) = Y_WORDS;
    Counters start = counters();
    m.a(7) -= 4;
    m.write32(m.a(7), 0x0000374E);
    m.run_block(0x00374E);
    EXPECT_EQ(m.pc(), SET_HORIZONTAL_SHRINK);
    expect_added(start, 166, 16);
}

TEST(WriteSpriteControlWords, EntriesInsideTheRoutineJoinItAsStated) {
    GameMachine m;
    m.a(0) = 0x106000;
    m.write16(0x106000, 0xFFFE);
    m.a(3) = 0x200;
    m.a(4) = NODE;
    m.a(6) = 0x3C0000;
    m.d(6) = 0x0005;
    m.a(1) = Y_WORDS;
    m.run_block(0x003736);
    EXPECT_EQ(m.a(3), 0x1FEu) << "ADDA.W (A0),A3";
    EXPECT_EQ(m.pc(), SET_HORIZONTAL_SHRINK);
    EXPECT_EQ(m.a(1), Y_WORDS + 10) << "A1 from the value found plus 2 x D6";
    EXPECT_EQ(video_state.vram_addr, static_cast<uint16_t>(0x0005 - 0x7FFF));

    GameMachine n;
    n.d(2) = 0x40000000;
    n.a(4) = NODE;
    n.a(6) = 0x3C0000;
    n.d(7) = 0;
    n.a(1) = Y_WORDS + 2;
    n.write16(Y_WORDS, 0x1234);
    n.a(7) -= 4;
    n.write32(n.a(7), GameMachine::RETURN_SENTINEL);
    n.run_block(0x003756);
    EXPECT_EQ(n.pc(), GameMachine::RETURN_SENTINEL);
    // ORI.B #$C5,D2 gives $400000C5; doubled, no bit is shifted out, so the entry's low byte is
    // cleared before the width step and the last column's return.
    EXPECT_EQ(n.read16(Y_WORDS), 0x1200);
}

}  // namespace
