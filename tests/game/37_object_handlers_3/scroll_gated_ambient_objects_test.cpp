// Scroll-gated ambient objects: the nine constructors build a figure on the spawner's block and
// do not draw it; the chains move and draw it 120 passes untested, then only while it is visible,
// and hand the block back to its spawner on the first pass it is not.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ambient_figure_services.h"

namespace {

using namespace ambient_figures;

struct Figure {
    GameMachine m;
    AmbientServices s;
    Figure() {
        s.install(m);
        m.a(4) = BLOCK;
    }
};

TEST(ScrollGatedAmbientObjects, ConstructorsUseTheirRecordBlockAndLayerTwo) {
    struct Case {
        uint32_t entry, record, params, handler;
    };
    for (const Case& c : {Case{0x0189F8, 0x018A52, 0x018A7C, 0x018E16}, Case{0x018A16, 0x018A60, 0x018A84, 0x018E16},
                          Case{0x018A34, 0x018A6E, 0x018A8C, 0x018E48}, Case{0x018A94, 0x018AEE, 0x018B18, 0x018E16},
                          Case{0x018AB2, 0x018AFC, 0x018B20, 0x018E16}, Case{0x018AD0, 0x018B0A, 0x018B28, 0x018E48},
                          Case{0x018B30, 0x018BC4, 0x018BEE, 0x018B8A}, Case{0x018B4E, 0x018BD2, 0x018BF6, 0x018B8A},
                          Case{0x018B6C, 0x018BE0, 0x018BFE, 0x018B8A}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        Figure f;
        f.m.write32(BLOCK, c.entry);
        ASSERT_TRUE(f.m.call(c.entry));
        EXPECT_EQ(f.s.objects.records(), std::vector<uint32_t>{c.record});
        EXPECT_EQ(f.s.helpers.params(), std::vector<uint32_t>{c.params});
        ASSERT_EQ(f.s.helpers.scroll_longs().size(), 1u);
        EXPECT_EQ(f.s.helpers.scroll_longs()[0] & 0xFFFF, 8u);
        EXPECT_EQ(f.m.read32(BLOCK), c.handler);
        EXPECT_EQ(f.s.objects.updates() + f.s.objects.displays(), 0);
    }
}

// One pass from each step of both chains: the countdown word before, the visibility, and what
// the pass leaves.
TEST(ScrollGatedAmbientObjects, ChainStepsCountThenGateOnVisibility) {
    struct Case {
        uint32_t entry;
        uint16_t countdown;
        bool visible;
        uint32_t handler_after;
        uint16_t countdown_after;
        int tests, draws;
    };
    const uint32_t count_a = 0x018E22, gate_a = 0x018E30, count_b = 0x018B96, gate_b = 0x018BA4;
    for (const Case& c : {
             Case{0x018E16, 0, false, count_a, 119, 0, 1},   // start: 120, counted once, drawn untested
             Case{0x018B8A, 0, false, count_b, 119, 0, 1},
             Case{count_a, 1, false, count_a, 0, 0, 1},      // the last untested pass
             Case{count_b, 1, false, count_b, 0, 0, 1},
             Case{count_a, 0x8000, false, count_a, 0x7FFF, 0, 1},  // unsigned: $8000 counts on untested
             Case{count_b, 0x8000, false, count_b, 0x7FFF, 0, 1},
             Case{count_a, 0, true, gate_a, 0xFFFF, 1, 1},   // the borrow: tested in the same pass
             Case{count_b, 0, true, gate_b, 0xFFFF, 1, 1},
             Case{count_a, 0, false, WAIT_A, 0xFFFF, 1, 0},  // and recycled unseen
             Case{count_b, 0, false, WAIT_B, 0xFFFF, 1, 0},
             Case{gate_a, 7, true, gate_a, 7, 1, 1},
             Case{gate_b, 7, true, gate_b, 7, 1, 1},
             Case{gate_a, 7, false, WAIT_A, 7, 1, 0},
             Case{gate_b, 7, false, WAIT_B, 7, 1, 0},
         }) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " " << c.countdown << " " << c.visible);
        Figure f;
        f.s.visible = c.visible;
        f.m.write16(BLOCK + 22, c.countdown);
        f.m.write32(BLOCK, c.entry);
        ASSERT_TRUE(f.m.call(c.entry));
        EXPECT_EQ(f.m.read32(BLOCK), c.handler_after);
        EXPECT_EQ(f.m.read16(BLOCK + 22), c.countdown_after);
        EXPECT_EQ(f.s.visibility_tests(), c.tests);
        EXPECT_EQ(f.s.objects.updates(), c.draws);
        EXPECT_EQ(f.s.objects.displays(), c.draws);
    }
}

TEST(ScrollGatedAmbientObjects, FirstTestedPassIsThe121st) {
    Figure f;
    f.s.visible = false;
    f.m.write32(BLOCK, 0x018E16);
    int passes = 0;
    while (f.m.read32(BLOCK) != WAIT_A && passes < 200) {
        ASSERT_TRUE(f.m.call(f.m.read32(BLOCK)));
        ++passes;
    }
    EXPECT_EQ(passes, 121);
    EXPECT_EQ(f.s.objects.updates(), 120);
    EXPECT_EQ(f.s.visibility_tests(), 1);
}

// Chain a leaves through rejoin_ambient_wait_a, a branch back: with the budget spent the block
// ends there and the next block does the store.
TEST(ScrollGatedAmbientObjects, ChainAExitWithTheBudgetSpentStopsAtTheRejoin) {
    Figure f;
    f.s.visible = false;
    f.m.write32(BLOCK, 0x018E30);
    f.m.pc() = 0x018E36;  // back from the visibility test
    f.m.flag(FLAG_Z) = 0;
    f.m.run_block(0x018E36, 0);
    EXPECT_EQ(f.m.pc(), 0x018908u);
    EXPECT_EQ(f.m.read32(BLOCK), 0x018E30u);
    f.m.run_block(0x018908);
    EXPECT_EQ(f.m.read32(BLOCK), WAIT_A);
}

// Entered inside the speed table, the table's words run first (stand-in words: a NOP and four
// ORI.B #0,D1, 36 and 32 cycles as the table's own), then the start step.
TEST(ScrollGatedAmbientObjects, EntriesInsideTheSpeedTableRunIntoTheStartStep) {
    const std::vector<uint16_t> words{0x4E71, 0x0001, 0x0000, 0x0001, 0x0000, 0x0001, 0x0000, 0x0001, 0x0000};
    struct Case {
        uint32_t entry;
        int64_t cycles;
        uint64_t instructions;
    };
    for (const Case& c : {Case{0x018E04, 36, 5}, Case{0x018E06, 32, 4}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        GameMachine plain;
        plain.a(4) = BLOCK;
        plain.write16(BLOCK + 22, 5);
        plain.pc() = 0x018E16;
        const Counters start = counters();
        plain.run_block(0x018E16);
        const int64_t step_cycles = cpu.cycles - start.cycles;
        const uint64_t step_instructions = cpu.instr_count - start.instructions;

        GameMachine m;
        m.patch_rom(0x018E04, words);
        m.a(4) = BLOCK;
        m.d(1) = 0x5A;
        m.pc() = c.entry;
        const Counters before = counters();
        m.run_block(c.entry);
        expect_added(before, c.cycles + step_cycles, c.instructions + step_instructions);
        EXPECT_EQ(m.pc(), UPDATE_OBJECT);
        EXPECT_EQ(m.read16(BLOCK + 22), 119);
        EXPECT_EQ(m.read32(BLOCK), 0x018E22u);
        EXPECT_EQ(m.d(1), 0x5Au);

        GameMachine v;
        v.patch_rom(0x018E04, words);
        v.a(4) = BLOCK;
        expect_verified_block(v, c.entry);
    }
}

}  // namespace
