// follow_parent_x_stepped: the start clears the counter and offset and installs the handler at
// $010746, which runs at once; the offset jumps by 800 in the run that finds the counter at 0
// (every 9 runs) and is cleared in the run that would take it to 4800.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t SLOT = 0x100B00, OWNER = 0x100A00;
constexpr uint32_t FOLLOW_PARENT_Y = 0x01079C, RECORD_SLOT_POSITION = 0x0107C4;
constexpr uint32_t HANDLER = 0x010746;

void stepped_slot(GameMachine& m, uint32_t owner_x, uint16_t factor) {
    m.a(4) = SLOT;
    m.write16(SLOT + 10, static_cast<uint16_t>(OWNER - 0x100000));
    m.write16(SLOT + 92, factor);
    m.write32(OWNER + 32, owner_x);
    m.stand_in(FOLLOW_PARENT_Y);
    m.stand_in(RECORD_SLOT_POSITION);
}

int32_t expected_offset(int run) {  // run counts from 1
    const int step = ((run - 1) / 9 + 1) % 6;
    return step * 800;
}

TEST(FollowParentXStepped, OffsetStepsEveryNineRunsAndWrapsAfterFiftyFour) {
    GameMachine m;
    stepped_slot(m, 0x00100000, 16);
    m.write32(SLOT + 60, 0xDEADBEEF);
    m.write16(SLOT + 128, 0x1234);
    ASSERT_TRUE(m.call(0x010738));
    EXPECT_EQ(m.read32(SLOT), HANDLER);
    for (int run = 1; run <= 60; ++run) {
        SCOPED_TRACE(run);
        if (run > 1) {
            ASSERT_TRUE(m.call(m.read32(SLOT)));
        }
        const int32_t offset = expected_offset(run);
        EXPECT_EQ(m.read32(SLOT + 60), static_cast<uint32_t>(offset) << 16);
        EXPECT_EQ(m.read32(SLOT + 32), 0x00100000u + (static_cast<uint32_t>(offset) << 16));
        EXPECT_EQ(m.read16(SLOT + 128), 8 - (run - 1) % 9);
    }
}

TEST(FollowParentXStepped, PathTotals) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint16_t counter;
        uint16_t offset;
        uint16_t offset_after;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"start: counter cleared, first step", 0x010738, 5, 0x1234, 800, 370, 23},
        {"handler, counter running", HANDLER, 3, 1600, 1600, 246, 16},
        {"handler, counter 0: step", HANDLER, 0, 1600, 2400, 310, 20},
        {"handler, step reaches 4800: cleared", HANDLER, 0, 4000, 0, 336, 21},
        {"handler, counter 0 with a negative offset", HANDLER, 0, 0xF000, 0xF320, 310, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        stepped_slot(m, 0, 0);
        m.write16(SLOT + 128, c.counter);
        m.write16(SLOT + 60, c.offset);
        const Counters before = counters();
        m.run_block(c.entry);
        EXPECT_EQ(m.pc(), FOLLOW_PARENT_Y);
        EXPECT_EQ(m.read32(m.a(7)), 0x010796u);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.read16(SLOT + 60), c.offset_after);
        EXPECT_EQ(m.read16(SLOT + 62), 0);
        EXPECT_EQ(m.read32(SLOT + 32), static_cast<uint32_t>(c.offset_after) << 16);  // factor 0
        EXPECT_EQ(m.a(3), OWNER);
    }
}

// The owner's fraction enters through the carry of its product: 1.5 x 16.0 = 24.0 plus 8/65536.
TEST(FollowParentXStepped, OwnersFractionCarriesIntoTheScaledX) {
    GameMachine m;
    stepped_slot(m, 0x00018000, 256);
    m.write16(SLOT + 128, 3);
    m.write16(SLOT + 60, 800);
    m.run_block(HANDLER);
    EXPECT_EQ(m.read32(SLOT + 32), 0x00100008u + (800u << 16));
}

// Entered at the limit test: no count, no step, only the test and the placement with D1 as found.
TEST(FollowParentXStepped, LimitTestEntry) {
    struct Case {
        uint16_t offset;
        uint32_t slot_x;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {4800, 0x00000123, 104, 6},
        {0x8000, 0x80000123, 78, 5},
        {4799, (4799u << 16) + 0x123, 78, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        GameMachine m;
        stepped_slot(m, 0, 0);
        m.write16(SLOT + 60, c.offset);
        m.write16(SLOT + 128, 7);
        m.d(1) = 0x123;
        const Counters before = counters();
        m.run_block(0x01077C);
        EXPECT_EQ(m.read32(SLOT + 32), c.slot_x);
        EXPECT_EQ(m.read16(SLOT + 128), 7);
        expect_added(before, c.cycles, c.instructions);
    }
}

TEST(FollowParentXStepped, EntriesInsideTheStartDecodeThenJoin) {
    {
        SCOPED_TRACE("$01073A: ori.l into D0, the offset is not cleared");
        GameMachine m;
        stepped_slot(m, 0, 16);
        m.d(0) = 0x00010000;
        m.write16(SLOT + 60, 1600);
        m.write16(SLOT + 128, 4);
        const Counters before = counters();
        m.run_block(0x01073A);
        EXPECT_EQ(m.d(0) >> 16, 0x42ADu);  // the high word keeps the OR; the low word is the factor
        EXPECT_EQ(m.read32(SLOT), HANDLER);
        EXPECT_EQ(m.read16(SLOT + 128), 3);
        EXPECT_EQ(m.read16(SLOT + 60), 1600);
        expect_added(before, 36 + 246, 2 + 16);
    }
    {
        SCOPED_TRACE("$010742: ori.b into D1, then the handler");
        GameMachine m;
        stepped_slot(m, 0, 16);
        m.write16(SLOT + 128, 1);
        m.write32(SLOT, 0x55555555);
        const Counters before = counters();
        m.run_block(0x010742);
        EXPECT_EQ(m.read32(SLOT), 0x55555555u);  // the handler store lies before the entry
        expect_added(before, 8 + 246, 1 + 16);
    }
    {
        SCOPED_TRACE("$01075A: from the swap, with D0 and D1 as found");
        GameMachine m;
        stepped_slot(m, 0x00008000, 0);
        m.a(3) = OWNER;
        m.d(0) = 16;
        m.d(1) = 0x00000030;  // integer product 48
        m.write16(SLOT + 128, 2);
        const Counters before = counters();
        m.run_block(0x01075A);
        EXPECT_EQ(m.read32(SLOT + 32), 0x00030000u);  // fraction product $80000 contributes 8 >> 4 = 0
        expect_added(before, 156, 11);
    }
}

// follow_parent_x_stepped's limit clear covers the whole offset long at +60: a fraction word left
// at +62 by something else is cleared with the integer word, and the word in front (+58) is kept.
constexpr uint32_t LIMIT_TEST = 0x01077C;

TEST(FollowParentXSteppedLimitClear, ClearsTheFractionWordAndNothingBeforeTheOffset) {
    struct Case { uint16_t offset, fraction; uint32_t offset_after, slot_x; };
    const Case cases[] = {
        {4800, 0x8000, 0x00000000, 0x00000123},                 // at the limit: the whole long goes
        {0x7FFF, 0x0001, 0x00000000, 0x00000123},
        {4000, 0x8000, (4000u << 16) | 0x8000, (4000u << 16) + 0x8123},  // below: kept with its fraction
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        GameMachine m;
        m.a(4) = SLOT;
        m.write16(SLOT + 10, static_cast<uint16_t>(OWNER - 0x100000));
        m.stand_in(FOLLOW_PARENT_Y);
        m.stand_in(RECORD_SLOT_POSITION);
        m.write16(SLOT + 58, 0x5A5A);
        m.write16(SLOT + 60, c.offset);
        m.write16(SLOT + 62, c.fraction);
        m.d(1) = 0x123;
        m.run_block(LIMIT_TEST);
        EXPECT_EQ(m.read32(SLOT + 60), c.offset_after);
        EXPECT_EQ(m.read16(SLOT + 58), 0x5A5A);
        EXPECT_EQ(m.read32(SLOT + 32), c.slot_x);
    }
}

}  // namespace
