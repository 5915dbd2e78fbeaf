// The queue fill: one record of a single tile word over a rectangle, the offset counting every
// data word as it goes, the terminator last, its cost, budget exits at both loop heads that
// resume into the same record, and the entries that start inside its instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t QUEUE_FILL_BLANK = 0x001A00, QUEUE_FILL = 0x001A04, ROW_LOOP = 0x001A16, WORD_LOOP = 0x001A18;
constexpr uint32_t OFFSET = 0x1041DA, QUEUE = 0x1041DC;
constexpr uint16_t STALE = 0xA5A5;

void set_queue(GameMachine& m, uint16_t offset) {
    for (uint32_t a = QUEUE; a < QUEUE + 0x400; a += 2) m.write16(a, STALE);
    m.write16(OFFSET, offset);
    m.write16(QUEUE + offset, offset == 0 ? 0x0000 : 0xFFFF);
}

struct Fill {
    const char* what;
    uint32_t entry;
    uint16_t width_minus_1, rows_minus_1, tile, start_offset;
};

TEST(QueueFill, QueuesOneTileOverTheRectangle) {
    const Fill fills[] = {
        {"one cell, the blank tile", QUEUE_FILL_BLANK, 0, 0, 0x0320, 0},
        {"32 x 6 message box blank", QUEUE_FILL_BLANK, 0x1F, 5, 0x0320, 0x0010},
        {"one cell of $1234", QUEUE_FILL, 0, 0, 0x1234, 0x0006},
        {"3 x 2 of $3E20", QUEUE_FILL, 2, 1, 0x3E20, 0x0020},
    };
    for (const Fill& f : fills) {
        SCOPED_TRACE(f.what);
        GameMachine m;
        set_queue(m, f.start_offset);
        m.d(0) = 0x77770000u | (f.entry == QUEUE_FILL ? f.tile : 0x9999);
        m.d(1) = 0x11110000u | f.width_minus_1;
        m.d(2) = 0x22220000u | f.rows_minus_1;
        m.d(3) = 0x33337096;
        m.d(4) = 0x44440000;
        m.a(0) = 0x00ABCDEF;
        set_ccr(m, 0x00);
        std::vector<uint32_t> before = registers();
        Counters start = counters();
        ASSERT_TRUE(m.call(f.entry));

        const uint32_t w = f.width_minus_1 + 1u, h = f.rows_minus_1 + 1u, record = QUEUE + f.start_offset;
        std::vector<uint16_t> want = {0x7096, f.width_minus_1, f.rows_minus_1};
        want.insert(want.end(), w * h, f.tile);
        want.push_back(0xFFFF);
        for (size_t i = 0; i < want.size(); ++i)
            ASSERT_EQ(m.read16(record + 2 * static_cast<uint32_t>(i)), want[i]) << "word " << i;
        EXPECT_EQ(m.read16(record + 2 * static_cast<uint32_t>(want.size())), STALE);
        EXPECT_EQ(m.read16(OFFSET), f.start_offset + 6 + 2 * w * h);
        EXPECT_EQ(m.d(0), 0x77770000u | f.tile);
        EXPECT_EQ(m.d(1), 0x11110000u | f.width_minus_1) << "D1 unchanged";
        EXPECT_EQ(m.d(2), 0x2222FFFFu);
        EXPECT_EQ(m.d(4), 0x4444FFFFu) << "high word kept";
        EXPECT_EQ(m.a(1), record + 2 * static_cast<uint32_t>(want.size()) - 2) << "on the terminator";
        expect_registers_kept(before, {0, 2, 4, 9});
        EXPECT_EQ(ccr() & 0x0F, 0x08) << "N from the terminator";
        const int64_t cycles = 96 + h * (34 * w + 18) + (f.entry == QUEUE_FILL_BLANK ? 8 : 0);
        expect_added(start, cycles, (f.entry == QUEUE_FILL_BLANK ? 9 : 8) + h * (3 * w + 2));
    }
}

// A budget exit after each word resumes at the word loop's head, and after a row's last word at
// the row loop's head with D2 already decremented and D4 at $FFFF; block by block the record
// ends as an uncut call's does.
TEST(QueueFill, BudgetExitsResumeIntoTheSameRecord) {
    GameMachine m;
    set_queue(m, 0);
    m.d(0) = 0x5E20;
    m.d(1) = 1;
    m.d(2) = 1;
    m.d(3) = 0x7000;
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    std::vector<uint32_t> stops;
    uint32_t pc = QUEUE_FILL;
    for (int blocks = 0; blocks < 10 && pc != GameMachine::RETURN_SENTINEL; ++blocks) {
        m.run_block(pc, cpu.cycles);
        pc = m.pc();
        stops.push_back(pc);
        if (pc == ROW_LOOP) {
            EXPECT_EQ(m.d(4) & 0xFFFF, 0xFFFFu);
            EXPECT_EQ(m.d(2) & 0xFFFF, 0u) << "one row left";
            EXPECT_EQ(m.read16(OFFSET), 6 + 4) << "the first row counted";
        }
    }
    const std::vector<uint32_t> want_stops = {WORD_LOOP, ROW_LOOP, WORD_LOOP, GameMachine::RETURN_SENTINEL};
    EXPECT_EQ(stops, want_stops);
    const std::vector<uint16_t> want = {0x7000, 1, 1, 0x5E20, 0x5E20, 0x5E20, 0x5E20, 0xFFFF};
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(m.read16(QUEUE + 2 * static_cast<uint32_t>(i)), want[i]) << i;
    EXPECT_EQ(m.read16(OFFSET), 14);
}

// $001A02 reads the blank tile's word as BTST D1,-(A0): A0 one lower, D0 as the caller left it.
// $001A1C reads the offset's displacement as MULS.W (A2)+,D0 and stores nothing more before the
// counters run out. $001A26 writes only the terminator.
TEST(QueueFill, EntriesInsideInstructionsRunTheirDecodes) {
    GameMachine m;
    set_queue(m, 0);
    m.d(0) = 0xAAAA4444;
    m.d(1) = 0;
    m.d(2) = 0;
    m.d(3) = 0x7100;
    m.a(0) = 0x106001;
    ASSERT_TRUE(m.call(0x001A02));
    EXPECT_EQ(m.a(0), 0x106000u);
    EXPECT_EQ(m.read16(QUEUE + 6), 0x4444) << "the caller's tile word";
    EXPECT_EQ(m.read16(OFFSET), 8);

    GameMachine n;
    set_queue(n, 0);
    n.d(0) = 0xFFFF0003;
    n.a(2) = 0x106000;
    n.write16(0x106000, 0xFFFE);
    n.d(2) = 0;
    n.d(4) = 0;
    n.a(1) = QUEUE + 0x10;
    ASSERT_TRUE(n.call(0x001A1C));
    EXPECT_EQ(n.d(0), 0xFFFFFFFAu) << "3 x -2";
    EXPECT_EQ(n.a(2), 0x106002u);
    EXPECT_EQ(n.read16(QUEUE + 0x10), 0xFFFF);
    EXPECT_EQ(n.read16(OFFSET), 0) << "the offset untouched";

    GameMachine k;
    set_queue(k, 4);
    k.a(1) = QUEUE + 0x30;
    ASSERT_TRUE(k.call(0x001A26));
    EXPECT_EQ(k.read16(QUEUE + 0x30), 0xFFFF);
    EXPECT_EQ(k.read16(OFFSET), 4);
}

}  // namespace
