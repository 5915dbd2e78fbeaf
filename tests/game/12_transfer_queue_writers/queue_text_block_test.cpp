// queue_text_block: one record of tile words copied unchanged from a table into the video-RAM
// transfer queue, the bookkeeping around it (offset, terminator, saved width), what it leaves in
// the registers, its cost, the budget exits at its two loop heads, the resume entries, and the
// entry inside the offset's addition.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "text_queue_fixture.h"

namespace {

using namespace text_queue;

constexpr uint32_t QUEUE_TEXT_BLOCK = 0x0016B6, ADD_HEADER = 0x0016BE, ROW_LOOP = 0x0016CC,
                   WORD_LOOP = 0x0016D0, MULTIPLY = 0x0016D4, WORD_COUNT = 0x0016D6;
constexpr uint32_t RAM_TABLE = STRING;    // work RAM well away from the queue
constexpr uint32_t ROM_TABLE = 0x0FF000;  // program ROM that no routine occupies

struct Block {
    uint32_t d0, d1, d2, d3;  // D1 and D2 carry a high word the writer must keep
    std::vector<uint16_t> tiles;
};

void set_inputs(GameMachine& m, const Block& b, uint32_t table = RAM_TABLE) {
    for (size_t i = 0; i < b.tiles.size(); ++i) {
        const uint32_t at = table + 2 * static_cast<uint32_t>(i);
        if (table < 0x100000)
            m.patch_rom(at, {b.tiles[i]});
        else
            m.write16(at, b.tiles[i]);
    }
    set_call_registers(m, b.d0, b.d1, b.d2, b.d3, table);
}

// The record the writer must produce: header, then the table's words in order.
std::vector<uint16_t> expected_record(const Block& b) {
    std::vector<uint16_t> words = {static_cast<uint16_t>(b.d3), static_cast<uint16_t>(b.d1),
                                   static_cast<uint16_t>(b.d2)};
    words.insert(words.end(), b.tiles.begin(), b.tiles.end());
    return words;
}

std::vector<uint16_t> twenty_tiles() {
    std::vector<uint16_t> tiles;
    for (uint16_t i = 0; i < 20; ++i) tiles.push_back(static_cast<uint16_t>(0x5300 + 0x0111 * i));
    return tiles;
}

struct WholeCall {
    const char* name;
    Block block;
    uint16_t start_offset;
    uint32_t table;
};

const WholeCall whole_calls[] = {
    {"one word into the empty queue", {0x89ABCDEF, 0xFFFF0000, 0xFFFF0000, 0x000070A3, {0xF123}}, 0,
     RAM_TABLE},
    {"a row of 20 tiles from program ROM",
     {0x00001234, 0x00010013, 0x00020000, 0x000071CD, twenty_tiles()}, 0, ROM_TABLE},
    {"two rows of two after earlier records",
     {0x77770000, 0xABCD0001, 0x12340001, 0xFFFF7044, {0x1111, 0x2222, 0x3333, 0x4444}}, 0x0122,
     RAM_TABLE},
    {"a column of three, words $0000 and $FFFF copied like any other",
     {0, 0x00000000, 0x00000002, 0x00007300, {0x0000, 0xFFFF, 0x8000}}, 0x0010, RAM_TABLE},
};

class QueueTextBlockCall : public ::testing::TestWithParam<WholeCall> {};

TEST_P(QueueTextBlockCall, AppendsTheWordsUnchangedAndKeepsTheQueueTerminated) {
    const WholeCall& c = GetParam();
    const Block& b = c.block;
    const uint32_t width = (b.d1 & 0xFFFF) + 1, rows = (b.d2 & 0xFFFF) + 1;
    ASSERT_EQ(b.tiles.size(), width * rows);

    GameMachine m;
    set_queue(m, c.start_offset);
    set_inputs(m, b, c.table);
    set_ccr(m, 0x17);  // X Z V C set, N clear: each must come out as the writer's own
    const std::vector<uint32_t> before = registers();
    const Counters start = counters();
    push_return(m);
    m.run_block(QUEUE_TEXT_BLOCK);
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);

    const uint32_t terminator = expect_record(m, c.start_offset, expected_record(b), "terminator");
    EXPECT_EQ(m.read16(OFFSET), c.start_offset + 6 + 2 * width * rows);
    EXPECT_EQ(m.read16(WIDTH_SAVE), b.d1 & 0xFFFF);

    EXPECT_EQ(m.a(0), c.table + 2 * width * rows);
    EXPECT_EQ(m.a(1), terminator);
    EXPECT_EQ(m.d(1), b.d1 | 0xFFFF);
    EXPECT_EQ(m.d(2), b.d2 | 0xFFFF);
    expect_registers_kept(before, {1, 2, 8, 9});  // D0 and D3 among those kept
    EXPECT_EQ(ccr(), 0x08);  // N from the $FFFF; X from the last offset addition, no carry

    // 108 + rows x (38 x width + 26) cycles; 9 + rows x (3 x width + 2) instructions.
    expect_added(start, 108 + rows * (38 * width + 26), 9 + rows * (3 * width + 2));
}

INSTANTIATE_TEST_SUITE_P(Cases, QueueTextBlockCall, ::testing::ValuesIn(whole_calls),
                         [](const auto& info) { return test_name(info.param.name); });

// With the budget spent, every taken DBRA leaves at its loop head, and the next block goes on
// from there: two rows of two words take three cut blocks and a last one that returns. The row
// loop's exit comes after D2's decrement with D1 at $FFFF; its resume reloads D1 from the saved
// width before the next row's first word.
TEST(QueueTextBlock, BudgetExitsResumeWordByWordAndRowByRow) {
    const Block block = {0x00000000, 0x00000001, 0x00000001, 0x7044, {0x1111, 0x2222, 0x3333, 0x4444}};
    struct Cut {
        uint32_t entry, pc;
        uint16_t d1, d2;
        uint32_t words_done;
        int64_t cycles;  // added by this block
        uint64_t instructions;
    };
    const Cut cuts[] = {
        // Header 76, width reload 12, one word 38 with its taken DBRA.
        {QUEUE_TEXT_BLOCK, WORD_LOOP, 0, 1, 1, 76 + 12 + 38, 7 + 1 + 3},
        // The row's last word with its expired DBRA (42), the rows DBRA taken (10).
        {WORD_LOOP, ROW_LOOP, 0xFFFF, 0, 2, 42 + 10, 3 + 1},
        {ROW_LOOP, WORD_LOOP, 0, 0, 3, 12 + 38, 1 + 3},
        // The last word, both DBRAs expired, the terminator and the return.
        {WORD_LOOP, GameMachine::RETURN_SENTINEL, 0xFFFF, 0xFFFF, 4, 42 + 14 + 12 + 16, 3 + 1 + 2},
    };
    GameMachine m;
    set_queue(m, 0);
    set_inputs(m, block);
    push_return(m);
    const std::vector<uint16_t> record = expected_record(block);
    for (const Cut& c : cuts) {
        SCOPED_TRACE(testing::Message() << "from $" << std::hex << c.entry);
        const Counters start = counters();
        m.run_block(c.entry, 0);
        EXPECT_EQ(m.pc(), c.pc);
        EXPECT_EQ(m.d(1) & 0xFFFF, c.d1);
        EXPECT_EQ(m.d(2) & 0xFFFF, c.d2);
        EXPECT_EQ(m.a(0), RAM_TABLE + 2 * c.words_done);
        EXPECT_EQ(m.a(1), QUEUE + 6 + 2 * c.words_done);
        EXPECT_EQ(m.read16(OFFSET), 6 + 2 * c.words_done) << "the offset counts every word stored";
        EXPECT_EQ(m.read16(WIDTH_SAVE), 1);
        EXPECT_EQ(words_at(m, QUEUE, 3 + c.words_done),
                  std::vector<uint16_t>(record.begin(), record.begin() + 3 + c.words_done));
        const bool done = c.words_done == block.tiles.size();
        EXPECT_EQ(m.read16(m.a(1)), done ? 0xFFFF : STALE) << "the terminator comes last";
        expect_added(start, c.cycles, c.instructions);
    }
}

// Entered at a resume entry with the state the earlier steps leave, the call ends with the
// record, registers, flags and cost of an uncut call (less what those steps cost).
TEST(QueueTextBlock, ResumedCallsEndLikeAnUncutCall) {
    const Block block = {0x0000C300, 0x00000002, 0x00000001, 0x7123,
                         {0xA001, 0xA002, 0xA003, 0xB001, 0xB002, 0xB003}};
    constexpr uint16_t START = 0x0040;
    GameMachine uncut;
    set_queue(uncut, START);
    set_inputs(uncut, block);
    const Counters zero = counters();
    push_return(uncut);
    uncut.run_block(QUEUE_TEXT_BLOCK);
    ASSERT_EQ(uncut.pc(), GameMachine::RETURN_SENTINEL);
    // Taken now: every machine works on the same work RAM and processor state.
    const std::vector<uint16_t> queue = words_at(uncut, QUEUE, 0x40);
    const uint16_t offset = uncut.read16(OFFSET), width_save = uncut.read16(WIDTH_SAVE);
    const std::vector<uint32_t> regs = registers();
    const Counters cost = counters();

    struct Resume {
        const char* name;
        uint32_t entry;
        uint32_t words_done;  // of the table, each stored and counted
        bool header_done;     // the three header words stored and the width saved
        uint16_t d1, d2;
        int64_t cycles_before;
        uint64_t instructions_before;
    };
    const Resume resumes[] = {
        {"at the offset's addition, A1 computed", ADD_HEADER, 0, false, 2, 1, 24, 2},
        // Header, reload and two words, the second's ADDQ done: its DBRA comes next.
        {"at the word loop's DBRA", WORD_COUNT, 2, true, 1, 1, 76 + 12 + 38 + 28, 7 + 1 + 3 + 2},
    };
    for (const Resume& r : resumes) {
        SCOPED_TRACE(r.name);
        GameMachine m;
        set_queue(m, START);
        set_inputs(m, block);
        m.a(1) = QUEUE + START;
        if (r.header_done) {
            const std::vector<uint16_t> head = expected_record(block);
            for (uint32_t i = 0; i < 3 + r.words_done; ++i) m.write16(m.a(1) + 2 * i, head[i]);
            m.a(1) += 2 * (3 + r.words_done);
            m.a(0) += 2 * r.words_done;
            m.write16(WIDTH_SAVE, 2);
            m.write16(OFFSET, START + 6 + 2 * r.words_done);
        }
        m.d(1) = (m.d(1) & 0xFFFF0000) | r.d1;
        m.d(2) = (m.d(2) & 0xFFFF0000) | r.d2;
        ASSERT_TRUE(m.call(r.entry));
        EXPECT_EQ(words_at(m, QUEUE, 0x40), queue);
        EXPECT_EQ(m.read16(OFFSET), offset);
        EXPECT_EQ(m.read16(WIDTH_SAVE), width_save);
        expect_registers_and_stacks_kept(regs, {});
        EXPECT_EQ(ccr(), 0x08);
        expect_added(zero, cost.cycles - r.cycles_before, cost.instructions - r.instructions_before);
    }
}

// Entered at $0016BE the writer takes A1 as it finds it: the record goes there, while the offset
// still grows by the whole record and the terminator stands behind it.
TEST(QueueTextBlock, EnteredAtTheOffsetAdditionWritesWhereA1Points) {
    const Block block = {0, 0x00000001, 0x00000000, 0x7200, {0x0ABC, 0x0DEF}};
    constexpr uint32_t ELSEWHERE = 0x107000;
    GameMachine m;
    set_queue(m, 0x0008);
    set_inputs(m, block);
    m.a(1) = ELSEWHERE;
    m.write16(ELSEWHERE + 12, STALE);
    push_return(m);
    const Counters start = counters();
    m.run_block(ADD_HEADER);
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);

    std::vector<uint16_t> want = expected_record(block);
    want.push_back(0xFFFF);
    want.push_back(STALE);
    EXPECT_EQ(words_at(m, ELSEWHERE, want.size()), want);
    EXPECT_EQ(m.read16(OFFSET), 0x0008 + 6 + 4);
    EXPECT_EQ(m.read16(QUEUE + 0x0008), 0xFFFF) << "the queue itself is not written";
    EXPECT_EQ(m.a(1), ELSEWHERE + 10);
    // The whole call's 108 + 38 x 2 + 26, less the 24 of the two instructions skipped.
    expect_added(start, 108 + 76 + 26 - 24, 9 + 8 - 2);
}

// $0016D4 is the displacement word $C1DA of the offset's ADDQ, run as MULS.W (A2)+,D0: the
// signed product of D0.w and the word at A2 in all of D0, N and Z from it, V and C cleared, X
// kept; then the word loop's DBRA, here taken into a budget exit at $0016D0.
TEST(QueueTextBlock, EntryInsideTheOffsetAdditionMultipliesThenCounts) {
    struct Product {
        uint32_t d0;
        uint16_t factor;
        uint32_t product;
        uint8_t ccr;  // X N Z V C
    };
    const Product cases[] = {
        {0x1234FFFE, 0x0003, 0xFFFFFFFA, 0x18},  // -2 x 3, the high word of D0 ignored
        {0x00008000, 0x8000, 0x40000000, 0x10},  // -32768 x -32768
        {0xFFFF0000, 0x7FFF, 0x00000000, 0x14},
    };
    for (const Product& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "D0 $" << c.d0 << " x $" << c.factor);
        GameMachine m;
        m.d(0) = c.d0;
        m.d(1) = 0xABCD0005;
        m.a(2) = RAM_TABLE;
        m.write16(RAM_TABLE, c.factor);
        set_ccr(m, 0x13);  // X, V and C set
        const Counters start = counters();
        m.run_block(MULTIPLY, 0);
        EXPECT_EQ(m.pc(), WORD_LOOP);
        EXPECT_EQ(m.d(0), c.product);
        EXPECT_EQ(m.a(2), RAM_TABLE + 2);
        EXPECT_EQ(m.d(1), 0xABCD0004u);
        EXPECT_EQ(ccr(), c.ccr);
        expect_added(start, 42 + 10, 2);
    }
}

}  // namespace
