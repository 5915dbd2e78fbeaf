// set_up_plane_strip: a plane not shown this frame only marks its two remembered sprite offsets
// invalid; a shown plane gets its four strip writers called and its 21 sprites reserved (their
// entries in the two RAM sprite tables filled with ones, both sprite counters + 21).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"

namespace {

constexpr uint32_t SET_UP = 0x0073E0, PLANE = 0x105800, CALLER = 0x003686;
constexpr uint32_t MASK_LATCHED = 0x1051E3, SLOT_OFFSET = 0x107660, TABLE_INDEX = 0x107662;
constexpr uint32_t TOGGLE = 0x1056D0, TOGGLE_2 = 0x107F5A;
constexpr uint32_t LONGS = 0x107666, WORDS = 0x107C56;
constexpr uint8_t MARK = 0x5A;

void prepare(GameMachine& m, uint8_t mask, uint32_t slot) {
    m.write8(MASK_LATCHED, mask);
    m.a(4) = PLANE;
    m.a(6) = 0x3C0000;
    m.d(7) = slot;
    m.a(7) -= 4;
    m.write32(m.a(7), CALLER);
}

// D7 selects the bit with its low three bits only: 9 tests bit 1.
TEST(SetUpPlaneStrip, AHiddenPlaneOnlyForgetsItsLastSpriteOffsets) {
    for (uint8_t mask : {uint8_t{0xFD}, uint8_t{0x00}}) {
        SCOPED_TRACE(testing::Message() << "mask $" << std::hex << int{mask});
        GameMachine m;
        prepare(m, mask, 9);
        m.write16(PLANE + 86, 0x0015);
        m.write16(PLANE + 88, 0x002A);
        m.write16(PLANE + 96, 0x1234);
        m.write16(SLOT_OFFSET, 0x0015);
        m.write16(TABLE_INDEX, 0x0017);
        const uint32_t stack = m.a(7);
        const std::vector<uint32_t> before = registers();
        Counters start = counters();
        m.run_block(SET_UP);
        expect_added(start, 70, 5);
        EXPECT_EQ(m.pc(), CALLER);
        EXPECT_EQ(m.a(7), stack + 4);
        expect_registers_kept(before, {});
        EXPECT_EQ(m.read16(PLANE + 86), 0xFFFF);
        EXPECT_EQ(m.read16(PLANE + 88), 0xFFFF);
        EXPECT_EQ(m.read16(PLANE + 96), 0x1234);
        EXPECT_EQ(m.read16(SLOT_OFFSET), 0x0015);
        EXPECT_EQ(m.read16(TABLE_INDEX), 0x0017);
        EXPECT_EQ(ccr() & 0x0F, 0x08) << "N from the $FFFF store";
    }
}

// Shown: A4+96 := sprite_slot_offset + $8201 (X from that addition), then the call of the
// tile-map writer; the three return points each call the next writer.
TEST(SetUpPlaneStrip, AShownPlaneCallsTheFourStripWritersInTurn) {
    struct Case {
        uint16_t slot_offset;
        uint16_t word_96;
        uint8_t x;
    };
    for (const Case& c : {Case{0x0010, 0x8211, 0}, Case{0x7E00, 0x0001, 1}}) {
        GameMachine m;
        prepare(m, 0x02, 9);
        m.write16(SLOT_OFFSET, c.slot_offset);
        const uint32_t stack = m.a(7);
        Counters start = counters();
        m.run_block(SET_UP);
        expect_added(start, 74, 6);
        EXPECT_EQ(m.pc(), 0x00745Eu);
        EXPECT_EQ(m.a(7), stack - 4);
        EXPECT_EQ(m.read32(m.a(7)), 0x0073F8u);
        EXPECT_EQ(m.read16(PLANE + 96), c.word_96);
        EXPECT_EQ(m.flag(FLAG_X), c.x);
    }
    struct Step {
        uint32_t entry, callee, return_point;
    };
    for (const Step& s : {Step{0x0073F8, 0x0075FC, 0x0073FC}, Step{0x0073FC, 0x007620, 0x007400},
                          Step{0x007400, 0x007672, 0x007404}}) {
        SCOPED_TRACE(testing::Message() << std::hex << "return point $" << s.entry);
        GameMachine m;
        const uint32_t stack = m.a(7);
        Counters start = counters();
        m.run_block(s.entry);
        expect_added(start, 18, 1);
        EXPECT_EQ(m.pc(), s.callee);
        EXPECT_EQ(m.a(7), stack - 4);
        EXPECT_EQ(m.read32(m.a(7)), s.return_point);
    }
}

// The reservation from the last return point: long entries e to e + 20 and word entries e - 1
// to e + 20 of the two tables become all ones, e = sprite_table_index + sprite_buffer_toggle_2.
TEST(SetUpPlaneStrip, TheReservationFillsTheStripsTableEntriesAndCountsItsSprites) {
    struct Case {
        uint16_t table_index, toggle_2;
        uint32_t e;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{100, 90, 190}, Case{21, 0, 21}}) {
        SCOPED_TRACE(testing::Message() << "e = " << c.e);
        GameMachine m;
        for (uint32_t a = LONGS - 2; a < LONGS + 4 * 240; ++a) m.write8(a, MARK);
        for (uint32_t a = WORDS - 8; a < WORDS + 2 * 240; ++a) m.write8(a, MARK);
        prepare(m, 0, 0);
        m.write16(TABLE_INDEX, c.table_index);
        m.write16(TOGGLE_2, c.toggle_2);
        m.write16(SLOT_OFFSET, 0x0040);
        const uint32_t stack = m.a(7);
        Counters start = counters();
        m.run_block(0x007404);
        expect_added(start, 448, 23);
        EXPECT_EQ(m.pc(), CALLER);
        EXPECT_EQ(m.a(7), stack + 4);
        for (uint32_t a = LONGS - 2; a < LONGS + 4 * 240; ++a) {
            const bool filled = a >= LONGS + 4 * c.e && a < LONGS + 4 * (c.e + 21);
            ASSERT_EQ(m.read8(a), filled ? 0xFF : MARK) << std::hex << "$" << a;
        }
        for (uint32_t a = WORDS - 8; a < WORDS + 2 * 240; ++a) {
            const bool filled = a >= WORDS + 2 * (c.e - 1) && a < WORDS + 2 * (c.e + 21);
            ASSERT_EQ(m.read8(a), filled ? 0xFF : MARK) << std::hex << "$" << a;
        }
        EXPECT_EQ(m.read16(TABLE_INDEX), c.table_index + 21);
        EXPECT_EQ(m.read16(SLOT_OFFSET), 0x0040 + 21);
        for (int r = 0; r < 6; ++r) EXPECT_EQ(m.d(r), 0xFFFFFFFFu) << "D" << r;
        EXPECT_EQ(m.a(0), LONGS + 4 * c.e);
        EXPECT_EQ(m.a(1), WORDS + 2 * (c.e - 1));
        EXPECT_EQ(ccr(), 0x00) << "the flags of the last counter addition";
    }
}

// The later entries take the registers they skip as found: A0 from $007410, D1 from $007420,
// D1-D3 from $007424; their longs land in the stored blocks.
TEST(SetUpPlaneStrip, LaterReservationEntriesStoreTheRegistersAsFound) {
    constexpr uint32_t A0_BASE = 0x106100, A1_BASE = 0x106300;
    struct Case {
        uint32_t entry;
        int64_t cycles;
        uint64_t instructions;
    };
    for (const Case& c : {Case{0x007410, 416, 20}, Case{0x007420, 376, 13}, Case{0x007424, 368, 11}}) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        prepare(m, 0, 0);
        m.d(0) = c.entry == 0x007410 ? 2 : 0x11111111;
        m.d(1) = 0x22222222;
        m.d(2) = 0x33333333;
        m.d(3) = 0x44444444;
        m.a(0) = A0_BASE;
        m.a(1) = A1_BASE;
        Counters start = counters();
        m.run_block(c.entry);
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), CALLER);
        if (c.entry == 0x007410) {
            EXPECT_EQ(m.a(0), A0_BASE + 8 - 84);
            EXPECT_EQ(m.a(1), 0x107C80u + 4 - 44);
            EXPECT_EQ(m.read32(A0_BASE + 4), 0xFFFFFFFFu);
            EXPECT_EQ(m.read32(A0_BASE + 8), 0u);
            continue;
        }
        // The lowest block of each area is the six-register one: D0 D1 D2 D3 D4 D5.
        const uint32_t d1 = 0x22222222, d2 = c.entry == 0x007420 ? 0x11111111 : 0x33333333;
        const uint32_t d3 = c.entry == 0x007420 ? 0x11111111 : 0x44444444;
        const std::vector<uint32_t> six = {0x11111111, d1, d2, d3, 0x11111111, 0x11111111};
        EXPECT_EQ(m.a(0), A0_BASE - 84);
        EXPECT_EQ(m.a(1), A1_BASE - 44);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(m.read32(m.a(0) + 4 * i), six[i]) << "A0 block, register " << i;
            EXPECT_EQ(m.read32(m.a(1) + 4 * i), six[i]) << "A1 block, register " << i;
        }
        EXPECT_EQ(m.read32(A0_BASE - 4), 0x11111111u) << "D4 of the first store";
        EXPECT_EQ(m.read32(A0_BASE - 16), d1);
    }
}

// Inside the second counter addition: an ORI.B #$60 into the byte at A5, then the return.
TEST(SetUpPlaneStrip, EnteredInsideTheLastAdditionOrsIntoTheByteAtA5) {
    GameMachine m;
    prepare(m, 0, 0);
    m.write8(0x108000, 0x81);
    set_ccr(m, 0x17);
    Counters start = counters();
    m.run_block(0x007448);
    expect_added(start, 32, 2);
    EXPECT_EQ(m.read8(0x108000), 0xE1);
    EXPECT_EQ(m.pc(), CALLER);
    EXPECT_EQ(ccr(), 0x18) << "X kept, N from the result";
}

// The whole shown case through the real writers: the four outputs that meet in the plane
// object and the counters, for a first frame (all remembered words invalid).
TEST(SetUpPlaneStrip, AShownPlaneDrawsItsWholeStrip) {
    GameMachine m;
    prepare(m, 0x01, 0);
    m.write16(TOGGLE, 190);
    m.write16(TOGGLE_2, 190);
    m.write16(SLOT_OFFSET, 3);
    m.write16(TABLE_INDEX, 3);
    m.write16(PLANE + 32, 0x0123);  // x: column 18, 3 pixels in
    m.write16(PLANE + 36, 100);
    m.write16(PLANE + 40, 20);
    m.write16(PLANE + 74, 2);
    m.write32(PLANE + 76, 0x102000);
    for (uint16_t w : {80, 82, 86, 88}) m.write16(PLANE + w, 0xFFFF);
    m.write16(PLANE + 90, 0x01FF);
    for (uint32_t i = 0; i < 32 * 4; ++i) m.write16(0x102000 + 2 * i, static_cast<uint16_t>(0x4000 + i));
    ASSERT_TRUE(m.call(SET_UP));
    EXPECT_EQ(m.read16(SLOT_OFFSET), 24);
    EXPECT_EQ(m.read16(TABLE_INDEX), 24);
    EXPECT_EQ(m.read16(PLANE + 80), 18);
    EXPECT_EQ(m.read16(PLANE + 86), 3);
    EXPECT_EQ(m.read16(PLANE + 96), 0x8401 + 193) << "the x word's address, written last";
    EXPECT_EQ(m.read16(PLANE + 100), 0x8201 + 193);
    const uint32_t first_sprite = 1 + 190 + 3;
    EXPECT_EQ(video_state.vram[vram_index(static_cast<uint16_t>(first_sprite * 64))], 0x4000 + 18 * 4);
    EXPECT_EQ(video_state.vram[vram_index(0x8401 + 193)], 0xFE80) << "-3 in the position field";
    EXPECT_EQ(video_state.vram[vram_index(0x8001 + 193 + 20)], 0x0FFF);
    EXPECT_EQ(m.read16(0x107368 + 2 * 193), (80 << 7) | 2);
    EXPECT_EQ(m.read32(LONGS + 4 * 193), 0xFFFFFFFFu);
}

}  // namespace
