// test_object_boxes: the record counts of both objects, the order in which the pairs go to the
// handlers of box_pair_table, the first meeting pair ending the search, and a search cut by the
// cycle budget at its loop heads and resumed there.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t TEST_OBJECT_BOXES = 0x00EFFE, OUTER_HEAD = 0x00F02E, INNER_HEAD = 0x00F036;
constexpr uint32_t BOX_PAIR_TABLE = 0x00F064;
constexpr uint32_t OTHER_BOX_COUNT = 0x108006;
constexpr uint32_t CURRENT = 0x100800, OTHER = 0x100500;
constexpr uint32_t CURRENT_RECORDS = 0x102000, OTHER_RECORDS = 0x102100;
constexpr uint32_t HANDLER = 0x0FE000;  // the test's pair handler, for every code
constexpr uint8_t BOX_CODE = 3;

struct Pair {
    uint32_t current_record, other_record;
    bool operator==(const Pair&) const = default;
};

struct Fixture {
    GameMachine m;
    std::vector<Pair> pairs;
    Pair meeting{0, 0};
    uint32_t meet_result = 0;

    Fixture(uint8_t current_count_bits, uint8_t other_count_bits) {
        m.write8(CURRENT + 92, current_count_bits);
        m.write8(OTHER + 92, other_count_bits);
        m.write32(CURRENT + 122, CURRENT_RECORDS);
        m.write32(OTHER + 122, OTHER_RECORDS);
        for (uint32_t r = 0; r < 7; ++r) m.write8(CURRENT_RECORDS + 5 * r, BOX_CODE);
        m.patch_rom(BOX_PAIR_TABLE + 4 * BOX_CODE, {HANDLER >> 16, HANDLER & 0xFFFF});
        m.write16(OTHER_BOX_COUNT, 0x5555);
        m.a(4) = CURRENT;
        m.a(3) = OTHER;
        m.stand_in(HANDLER, [this](GameMachine& g) {
            Pair p{g.a(2), g.a(1)};
            pairs.push_back(p);
            g.d(0) = p == meeting ? meet_result : 0xFFFFFFFF;
        });
    }
    static Pair at(uint32_t current, uint32_t other) {
        return {CURRENT_RECORDS + 5 * current, OTHER_RECORDS + 5 * other};
    }
};

TEST(TestObjectBoxes, ObjectWithoutBoxesAnswersNoPair) {
    struct Case { uint8_t current, other; int64_t cycles; uint64_t instructions; };
    // Bits 4-0 are not counted; A4 first: its empty list ends before A3 is looked at.
    for (const Case& c : {Case{0x1F, 0xE0, 50, 5}, Case{0x20, 0x1F, 110, 11}, Case{0x00, 0x00, 50, 5}}) {
        Fixture f(c.current, c.other);
        const auto start = counters();
        ASSERT_TRUE(f.m.call(TEST_OBJECT_BOXES));
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(f.m.d(0), 0xFFFFFFFFu);
        EXPECT_EQ(ccr() & 0x0F, 0x08);
        EXPECT_TRUE(f.pairs.empty());
        EXPECT_EQ(f.m.read16(OTHER_BOX_COUNT), 0x5555);
    }
}

TEST(TestObjectBoxes, TriesEveryPairInOrderWhenNoneMeets) {
    Fixture f(0xE0, 0xE0);
    ASSERT_TRUE(f.m.call(TEST_OBJECT_BOXES));
    std::vector<Pair> expected;
    for (uint32_t i = 0; i < 7; ++i)
        for (uint32_t j = 0; j < 7; ++j) expected.push_back(Fixture::at(i, j));
    EXPECT_EQ(f.pairs, expected);
    EXPECT_EQ(f.m.d(0), 0xFFFFFFFFu);
    EXPECT_EQ(f.m.read16(OTHER_BOX_COUNT), 6);
}

TEST(TestObjectBoxes, FirstMeetingPairEndsTheSearch) {
    struct Case { uint8_t current, other; uint32_t i, j; uint32_t result; size_t calls; };
    for (const Case& c : {Case{0x60, 0x40, 1, 0, 0, 3}, Case{0x40, 0xA0, 1, 4, 0xFFFF0000, 10},
                          Case{0x20, 0x20, 0, 0, 0, 1}}) {
        Fixture f(c.current, c.other);
        f.meeting = Fixture::at(c.i, c.j);
        f.meet_result = c.result;
        ASSERT_TRUE(f.m.call(TEST_OBJECT_BOXES));
        EXPECT_EQ(f.pairs.size(), c.calls);
        EXPECT_EQ(f.pairs.back(), f.meeting);
        EXPECT_EQ(f.m.d(0), 0u);  // the whole long, also for a handler answer of $FFFF0000
        EXPECT_EQ(ccr() & 0x0F, 0x04);
    }
}

TEST(TestObjectBoxes, SearchCutAtTheLoopHeadsResumesThere) {
    Fixture f(0x40, 0x40);  // two records each: four pairs
    std::vector<uint32_t> stops;
    f.m.pc() = TEST_OBJECT_BOXES;
    f.m.a(7) -= 4;
    f.m.write32(f.m.a(7), GameMachine::RETURN_SENTINEL);
    for (int blocks = 0; blocks < 100 && f.m.pc() != GameMachine::RETURN_SENTINEL; ++blocks) {
        const uint32_t pc = f.m.pc();
        if (pc == HANDLER) {
            f.pairs.push_back({f.m.a(2), f.m.a(1)});
            f.m.d(0) = 0xFFFFFFFF;
            f.m.pc() = f.m.read32(f.m.a(7));
            f.m.a(7) += 4;
            continue;
        }
        if (pc == INNER_HEAD || pc == OUTER_HEAD) stops.push_back(pc);
        f.m.run_block(pc, 0);
    }
    EXPECT_EQ(f.m.pc(), GameMachine::RETURN_SENTINEL);
    EXPECT_EQ(f.pairs, (std::vector<Pair>{Fixture::at(0, 0), Fixture::at(0, 1), Fixture::at(1, 0), Fixture::at(1, 1)}));
    EXPECT_EQ(stops, (std::vector<uint32_t>{INNER_HEAD, OUTER_HEAD, INNER_HEAD}));
    EXPECT_EQ(f.m.d(0), 0xFFFFFFFFu);
}

// test_object_boxes entered at $00F00E, the carry test of A4's record count: it branches on the
// carry found at entry alone, not on the sign, so a set N with a clear carry goes on to A3.
constexpr uint32_t AT_CARRY_TEST = 0x00F00E;

TEST(TestObjectBoxesCarryEntry, BranchesOnTheCarryFoundAtEntryOnly) {
    struct Case { uint8_t ccr; bool searches; };
    // X N Z V C: carry alone fails; sign without overflow (a "less" but no carry) searches.
    for (const Case& c : {Case{0x01, false}, Case{0x09, false}, Case{0x08, true}, Case{0x02, true}, Case{0x00, true}}) {
        GameMachine m;
        m.write8(OTHER + 92, 0x20);  // one record
        m.write32(CURRENT + 122, CURRENT_RECORDS);
        m.write32(OTHER + 122, OTHER_RECORDS);
        m.write8(CURRENT_RECORDS, BOX_CODE);
        m.patch_rom(BOX_PAIR_TABLE + 4 * BOX_CODE, {HANDLER >> 16, HANDLER & 0xFFFF});
        m.write16(OTHER_BOX_COUNT, 0x5555);
        m.a(4) = CURRENT;
        m.a(3) = OTHER;
        m.d(7) = 0;  // A4's count minus 1, as the SUBQ left it
        int calls = 0;
        m.stand_in(HANDLER, [&](GameMachine& g) {
            ++calls;
            g.d(0) = 0;  // the pair meets
        });
        set_ccr(m, c.ccr);
        ASSERT_TRUE(m.call(AT_CARRY_TEST));
        EXPECT_EQ(calls, c.searches ? 1 : 0) << "ccr " << int(c.ccr);
        EXPECT_EQ(m.d(0), c.searches ? 0u : 0xFFFFFFFFu);
        EXPECT_EQ(m.read16(OTHER_BOX_COUNT), c.searches ? 0 : 0x5555);
    }
}

}  // namespace
