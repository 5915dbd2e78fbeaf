// The view step's depth offset and height entered at later words and inside their
// instructions, the scroll window routines around one fighter, and the start gate reached
// through the decodes of the window stores and of its own owner constant.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t VIEW = 0x100A00, SLOT = 0x100B00;
constexpr uint32_t WINDOW_LEFT = 0x1056B4, WINDOW_RIGHT = 0x1056B6;

// From the exchange's branch displacement (ORI.B #$40,D4): D0 is the smaller depth as found.
TEST(UpdateDepthOffset, FromTheExchangesDisplacement) {
    struct Case {
        uint16_t smaller;
        uint16_t offset;
    };
    const Case cases[] = {
        {10, 0xFFF2}, {0, 0xFFF0}, {24, 0}, {23, 0xFFFF}, {8, 0xFFF0},
        {0x8000, 0x7FE8},  // -32768 - 24 wraps to a large positive word, which passes the clamp
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.smaller);
        GameMachine m;
        m.a(4) = VIEW;
        m.d(0) = 0x55550000u | c.smaller;
        m.d(4) = 0x12345601;
        m.write16(VIEW + 124, 0x7777);
        ASSERT_TRUE(m.call(0x010406));
        EXPECT_EQ(m.read16(VIEW + 124), c.offset);
        EXPECT_EQ(m.d(4), 0x12345641u);
    }
}

// From the second read's displacement (OR.B D2,-(A4)): the exchange and the rest run with
// A4 one byte lower, so the word store goes to the even address below +123.
TEST(UpdateDepthOffset, FromTheSecondReadsDisplacement) {
    GameMachine m;
    m.a(4) = VIEW + 1;
    m.d(0) = 30;
    m.d(1) = 10;  // exchanged: the smaller is 10
    m.d(2) = 0x81;
    m.write8(VIEW, 0x02);
    m.write16(VIEW + 124, 0x7777);
    const Counters before = counters();
    ASSERT_TRUE(m.call(0x010400));
    EXPECT_EQ(m.a(4), VIEW);
    EXPECT_EQ(m.read8(VIEW), 0x83);
    EXPECT_EQ(m.read16(VIEW + 124), 0xFFF2);
    EXPECT_EQ(m.d(0), 0x0000FFF2u);  // exchanged, then less 24
    EXPECT_EQ(m.d(1), 30u);
    expect_added(before, 108, 11);
}

// From the clamp's branch, on the flags it is entered with.
TEST(UpdateDepthOffset, ClampOnEntryFlags) {
    struct Case {
        uint8_t ccr;
        uint16_t offset;
    };
    const Case cases[] = {{0x00, 0xFFE0}, {0x08, 0xFFF0}, {0x0A, 0xFFE0}};  // GE, LT (N), GE (N and V)
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.ccr));
        GameMachine m;
        m.a(4) = VIEW;
        m.d(0) = 0xFFE0;
        set_ccr(m, c.ccr);
        ASSERT_TRUE(m.call(0x010420));
        EXPECT_EQ(m.read16(VIEW + 124), c.offset);
    }
}

// From the AND (and from the ORI.B #0,D4 before it, and from the shift without the AND):
// base = (D0.w AND $0FFF) >> 3, at most 14; height := base + the two offsets.
TEST(UpdateScrollHeight, LaterEntries) {
    struct Case {
        uint32_t entry;
        uint16_t d0;
        uint16_t base;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {0x010444, 200, 14, 112, 10},     {0x010444, 0x1008, 1, 102, 9}, {0x010444, 111, 13, 102, 9},
        {0x010444, 0xFFFB, 14, 112, 10},  // no sign test from here: the low 12 bits are large
        {0x010440, 112, 14, 110, 10},     {0x010440, 0x1000, 0, 110, 10},
        {0x010448, 0x1008, 14, 104, 9},   // without the AND
        {0x010448, 0x0040, 8, 94, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " " << c.d0);
        GameMachine m;
        m.a(4) = VIEW;
        m.d(0) = c.d0;
        m.d(4) = 0xAB;
        m.write16(VIEW + 70, 0x0100);
        m.write16(VIEW + 74, 0xFFFF);
        const Counters before = counters();
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(m.read16(VIEW + 44), c.base);
        EXPECT_EQ(m.read16(VIEW + 40), c.base + 0x00FF);
        EXPECT_EQ(m.d(4), 0xABu);
        expect_added(before, c.cycles, c.instructions);
    }
}

TEST(ScrollWindowPlayer, WindowEightyPixelsEitherSide) {
    struct Case {
        uint32_t entry;
        uint32_t fighter;
        uint16_t x, left, right;
    };
    const Case cases[] = {
        {0x0104C6, 0x100400, 0x0030, 0xFFE0, 0x0080},
        {0x0104C6, 0x100400, 0x0200, 0x01B0, 0x0250},
        {0x0104DE, 0x100500, 0xFFC0, 0xFF70, 0x0010},
        {0x0104DE, 0x100500, 0x7FD0, 0x7F80, 0x8020},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " " << c.x);
        GameMachine m;
        m.write16(0x100420, 0x1111);
        m.write16(0x100520, 0x2222);
        m.write16(c.fighter + 32, c.x);
        const Counters before = counters();
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(m.read16(WINDOW_LEFT), c.left);
        EXPECT_EQ(m.read16(WINDOW_RIGHT), c.right);
        expect_added(before, 72, 7);
    }
}

// The window stores' displacement words read as two ADD.L into D3, then the start gate: while
// the owner's byte +64 is 0 it returns; once set, the slot's run handler becomes its handler and
// runs in the same pass.
TEST(DisplaySlotStartGate, ReachedFromTheWindowStoresWords) {
    for (const bool ready : {false, true}) {
        SCOPED_TRACE(ready);
        GameMachine m;
        m.a(4) = SLOT;
        m.a(6) = 0x104000;
        m.d(3) = 4;
        m.d(4) = 0x10;
        m.write32(SLOT + 68, 0x00000100);  // A4 + D3 + 65 is odd: read from the even address below
        m.write32(0x104000 + 0x10 + 0x74, 0x00000020);  // A6 + D4 + 117, odd as well
        m.write16(SLOT + 10, static_cast<uint16_t>(VIEW - 0x100000));
        m.write8(VIEW + 64, ready ? 0xFF : 0);
        m.write32(SLOT + 64, 0x010704);
        m.write32(SLOT, 0x01050E);
        m.run_block(0x010506);
        EXPECT_EQ(m.d(3), 0x00000124u);
        EXPECT_EQ(m.a(3), VIEW);
        EXPECT_EQ(m.read32(SLOT), ready ? 0x010704u : 0x01050Eu);
        if (ready) {
            EXPECT_EQ(m.pc(), 0x010704u);
            EXPECT_EQ(m.a(0), 0x010704u);
        }
    }
}

TEST(DisplaySlotStartGate, OwnerConstantReadAsCode) {
    GameMachine m;
    m.d(0) = 0xAAAA0000;
    const Counters before = counters();
    ASSERT_TRUE(m.call(0x010516));
    EXPECT_EQ(m.d(0), 0xAAAA662Fu);
    expect_added(before, 32, 3);
}

}  // namespace
