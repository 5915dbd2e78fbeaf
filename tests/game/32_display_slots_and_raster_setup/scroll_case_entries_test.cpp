// The view block's start with a layer drift, the scroll cases entered at their later words, the
// case table read as code, and scale_scroll_speed: a speed of 2.5 pixels a frame or more either
// way is divided by 8, a smaller one is taken whole.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t VIEW = 0x100A00, LEFT = 0x100400, RIGHT = 0x100500;
constexpr uint32_t SCENE_PHASE = 0x10567A, ANGLE_FROM_DELTA = 0x072DEE, SCALE_SCROLL_SPEED = 0x01039A;

TEST(InstallDisplaySlotStepOffset, SetsTheDriftAndRunsTheStepsFirstPart) {
    struct Case {
        uint8_t scene_phase;
        uint32_t next_pc, pushed;
        int64_t cycles;
    };
    const Case cases[] = {
        {0x43, 0x010468, 0x0102D4, 112},  // too early: the motion step, no window
        {0x80, 0x010468, 0x0102D4, 112},  // compared signed
        {0x44, 0x0104A2, 0x010288, 114},  // the scroll window first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene_phase);
        GameMachine m;
        m.a(4) = VIEW;
        m.write8(SCENE_PHASE, c.scene_phase);
        m.write32(VIEW + 48, 0x12345678);
        const Counters before = counters();
        m.run_block(0x010268);
        EXPECT_EQ(m.read32(VIEW + 60), 0x00002000u);
        EXPECT_EQ(m.read32(VIEW), 0x010276u);
        EXPECT_EQ(m.read32(VIEW + 48), 0u);
        EXPECT_EQ(m.pc(), c.next_pc);
        EXPECT_EQ(m.read32(m.a(7)), c.pushed);
        expect_added(before, c.cycles, 6);
    }
}

TEST(ScaleScrollSpeed, DividesLargeSpeedsByEight) {
    struct Case {
        uint32_t entry;
        uint8_t d2;
        uint32_t speed, result;
    };
    const Case cases[] = {
        {SCALE_SCROLL_SPEED, 0, 0x00027FFF, 0x00027FFF},
        {SCALE_SCROLL_SPEED, 0, 0x00028000, 0x00005000},
        {SCALE_SCROLL_SPEED, 0, 0xFFFD8000, 0xFFFFB000},  // exactly -2.5
        {SCALE_SCROLL_SPEED, 0, 0xFFFD8001, 0xFFFD8001},
        {SCALE_SCROLL_SPEED, 0, 0x80000000, 0xF0000000},
        // From the first constant's high word: ORI.B #0,D2 and the first branch on D2's sign.
        {0x01039C, 0x80, 0, 0},
        {0x01039C, 0x80, 0x00100000, 0x00100000},
        {0x01039C, 0x00, 0x00000010, 0x00000002},
        {0x01039C, 0x00, 0xFFFFFFF0, 0xFFFFFFFE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " " << c.speed);
        GameMachine m;
        m.d(1) = c.speed;
        m.d(2) = 0x12345600u | c.d2;
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(m.d(1), c.result);
        EXPECT_EQ(m.d(2), 0x12345600u | c.d2);
    }
}

// The left case from its subtraction (D0 = the left fighter's X), the right case from its
// constant (D0 = the right fighter's distance to the view's edge), and their return points.
TEST(ScrollCases, LaterEntriesSetTheSpeed) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint32_t d0, d1;
        uint32_t speed;
    };
    const Case cases[] = {
        {"left fighter at screen X 40", 0x010318, 0x01280000, 0, 0xFFFB0000},
        {"left fighter at screen X 79: taken whole", 0x010318, 0x014F0000, 0, 0xFFFF0000},
        {"right fighter at screen X 241", 0x01033C, 0x00F10000, 0, 0x00010000},
        {"right fighter at screen X 300", 0x01033C, 0x012C0000, 0, 0x00078000},
        {"left case's return point negates D1", 0x010328, 0, 0x00001234, 0xFFFFEDCC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.a(4) = VIEW;
        m.write32(VIEW + 32, 0x01000000);
        m.d(0) = c.d0;
        m.d(1) = c.d1;
        m.write32(VIEW + 48, 0xDEADBEEF);
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(m.read32(VIEW + 48), c.speed);
    }
}

// The centre case from its call of angle_from_delta: a zero distance stops the view without
// scaling; otherwise the scaled distance, negated when the midpoint lies left of the centre.
TEST(ScrollCases, CentreCaseFromItsCall) {
    struct Case {
        const char* what;
        uint32_t distance;
        uint8_t angle;
        uint32_t speed;
        bool scaled;
    };
    const Case cases[] = {
        {"no distance", 0, 0x80, 0, false},
        {"midpoint to the right", 0x00100000, 0x10, 0x00020000, true},
        {"midpoint to the left", 0x00100000, 0x90, 0xFFFE0000, true},
        {"short distance taken whole", 0x00010000, 0xC0, 0xFFFF0000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.a(4) = VIEW;
        m.write32(VIEW + 48, 0xDEADBEEF);
        m.stand_in(ANGLE_FROM_DELTA, [&](GameMachine& g) {
            g.d(1) = c.distance;
            g.d(0) = c.angle;
        });
        bool scaled = false;
        m.stand_in(SCALE_SCROLL_SPEED, [&](GameMachine& g) {
            scaled = true;
            const int32_t d1 = static_cast<int32_t>(g.d(1));
            if (d1 >= 0x28000 || d1 <= -0x28000) g.d(1) = static_cast<uint32_t>(d1 >> 3);
        });
        ASSERT_TRUE(m.call(0x01037A));
        EXPECT_EQ(m.read32(VIEW + 48), c.speed);
        EXPECT_EQ(scaled, c.scaled);
    }
}

// The sign test entered with the flags of the caller: N decides the negation.
TEST(ScrollCases, CentreCaseSignTestOnEntryFlags) {
    struct Case {
        uint32_t entry;
        uint8_t ccr;
        uint32_t speed;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {0x01038C, 0x00, 0x00003000, 42, 3},
        {0x01038C, 0x08, 0xFFFFD000, 50, 4},
        {0x010390, 0x00, 0xFFFFD000, 38, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " ccr " << int(c.ccr));
        GameMachine m;
        m.a(4) = VIEW;
        m.d(0) = 0x80;  // not what the branch looks at
        m.d(1) = 0x3000;
        set_ccr(m, c.ccr);
        const Counters before = counters();
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(m.read32(VIEW + 48), c.speed);
        expect_added(before, c.cycles + 0, c.instructions);
    }
}

// The case table's longs run as ORs into D1 and then the left margin test; the right margin
// test from its branch displacement and from its addition.
TEST(ScrollCaseTable, WordsRunAsCodeIntoTheMarginTests) {
    struct Case {
        uint32_t entry;
        uint16_t d0;
        uint16_t d7_after;
        uint32_t d1_after, d4_after;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {0x0102E2, 80, 6, 0x1100007A, 0x22000000, 72, 8},
        {0x0102E2, 81, 5, 0x1100007A, 0x22000000, 66, 7},
        {0x0102E2, 0xFFB0, 6, 0x1100007A, 0x22000000, 72, 8},  // signed: -80 is at the margin
        {0x010304, 240, 5, 0x11000000, 0x22000047, 24, 2},
        {0x010306, 0, 7, 0x11000000, 0x22000000, 20, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " " << c.d0);
        GameMachine m;
        m.d(0) = c.d0;
        m.d(1) = 0x11000000;
        m.d(4) = 0x22000000;
        m.d(7) = 5;
        const Counters before = counters();
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(m.d(7), c.d7_after);
        EXPECT_EQ(m.d(1), c.d1_after);
        EXPECT_EQ(m.d(4), c.d4_after);
        expect_added(before, c.cycles, c.instructions);
    }
}

// The centre case's sign test entered at $01038C looks at N alone: with V set as well the result
// must still follow N (a signed "greater or equal" test would read N and V together).
constexpr uint32_t SIGN_TEST = 0x01038C;

TEST(ScrollCaseSignTest, OverflowFlagDoesNotTurnTheSign) {
    struct Case { uint8_t ccr; uint32_t speed; };
    // X N Z V C
    for (const Case& c : {Case{0x02, 0x00003000}, Case{0x0A, 0xFFFFD000}, Case{0x13, 0x00003000}}) {
        SCOPED_TRACE(int(c.ccr));
        GameMachine m;
        m.a(4) = VIEW;
        m.d(0) = 0x80;  // an angle byte that would negate: the branch looks at the flags only
        m.d(1) = 0x3000;
        set_ccr(m, c.ccr);
        ASSERT_TRUE(m.call(SIGN_TEST));
        EXPECT_EQ(m.read32(VIEW + 48), c.speed);
    }
}

}  // namespace
