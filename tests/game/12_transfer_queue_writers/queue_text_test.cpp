// queue_text: one record of attribute:character words appended to the video-RAM transfer queue,
// the bookkeeping around it (offset, terminator, saved width), what it leaves in the registers,
// its cost, and the budget exits at its two loop heads resuming into the same record.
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

constexpr uint32_t QUEUE_TEXT = 0x001686, STORE_ROWS = 0x00169A, ROW_LOOP = 0x00169C,
                   CHAR_LOOP = 0x0016A0;

struct Text {
    uint32_t d0, d1, d2, d3;  // D1 and D2 carry a high word the writer must keep
    std::vector<uint8_t> chars;
};

void set_inputs(GameMachine& m, const Text& t, uint32_t source = STRING) {
    write_string(m, source, t.chars);
    set_call_registers(m, t.d0, t.d1, t.d2, t.d3, source);
}

// The record the writer must produce: header, then attribute:character words in string order.
std::vector<uint16_t> expected_record(const Text& t) {
    std::vector<uint16_t> words = {static_cast<uint16_t>(t.d3), static_cast<uint16_t>(t.d1),
                                   static_cast<uint16_t>(t.d2)};
    for (uint8_t c : t.chars) words.push_back(static_cast<uint16_t>((t.d0 & 0xFF00) | c));
    return words;
}

// Runs one whole call in a single block (no budget exit) and returns to the sentinel.
void run_uncut(GameMachine& m) {
    push_return(m);
    m.run_block(QUEUE_TEXT);
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
}

struct WholeCall {
    const char* name;
    Text text;
    uint16_t start_offset;
};

const WholeCall whole_calls[] = {
    {"one character into the empty queue", {0x00001234, 0xFFFF0000, 0xFFFF0000, 0x000070A3, {'A'}}, 0},
    {"a row of 19 after earlier records",
     {0x77778300, 0x00010012, 0x00020000, 0x0000723D,
      {'P', 'U', 'S', 'H', ' ', 'S', 'T', 'A', 'R', 'T', ' ', 'B', 'U', 'T', 'T', 'O', 'N', '!', '?'}},
     0x0010},
    {"three rows of two, zero bytes queued like any other",
     {0x0000E0FF, 0xABCD0001, 0x12340002, 0xFFFF707D, {0x31, 0x00, 0x00, 0x32, 0xFF, 0x00}},
     0x0122},
};

class QueueTextCall : public ::testing::TestWithParam<WholeCall> {};

TEST_P(QueueTextCall, AppendsTheRecordAndKeepsTheQueueTerminated) {
    const WholeCall& c = GetParam();
    const Text& t = c.text;
    const uint32_t width = (t.d1 & 0xFFFF) + 1, rows = (t.d2 & 0xFFFF) + 1;
    ASSERT_EQ(t.chars.size(), width * rows);

    GameMachine m;
    set_queue(m, c.start_offset);
    set_inputs(m, t);
    set_ccr(m, 0x17);  // X Z V C set, N clear: each must come out as the writer's own
    const std::vector<uint32_t> before = registers();
    const Counters start = counters();
    run_uncut(m);

    const uint32_t terminator = expect_record(m, c.start_offset, expected_record(t), "terminator");
    EXPECT_EQ(m.read16(OFFSET), c.start_offset + 6 + 2 * width * rows);
    EXPECT_EQ(m.read16(WIDTH_SAVE), t.d1 & 0xFFFF);

    EXPECT_EQ(m.a(0), STRING + width * rows);
    EXPECT_EQ(m.a(1), terminator);
    EXPECT_EQ(m.d(0), (t.d0 & 0xFFFFFF00) | t.chars.back());
    EXPECT_EQ(m.d(1), t.d1 | 0xFFFF);
    EXPECT_EQ(m.d(2), t.d2 | 0xFFFF);
    expect_registers_kept(before, {0, 1, 2, 8, 9});
    EXPECT_EQ(ccr(), 0x08);  // N from the $FFFF; X from the last offset addition, no carry

    // 108 + rows x (42 x width + 26) cycles; 9 + rows x (4 x width + 2) instructions.
    expect_added(start, 108 + rows * (42 * width + 26), 9 + rows * (4 * width + 2));
}

INSTANTIATE_TEST_SUITE_P(Cases, QueueTextCall, ::testing::ValuesIn(whole_calls),
                         [](const auto& info) { return test_name(info.param.name); });

// Two writers in one pass: the second header lands on the first $FFFF, one $FFFF ends the queue.
TEST(QueueText, SecondRecordOverwritesTheFirstTerminator) {
    GameMachine m;
    set_queue(m, 0);
    const Text first = {0x00000E00, 0, 0, 0x715D, {'7'}};
    const Text second = {0x00006F00, 4, 1, 0x723D, {'L', 'E', 'V', 'E', 'L', 'H', 'A', 'R', 'D', '!'}};

    set_inputs(m, first);
    run_uncut(m);
    set_inputs(m, second, STRING + 0x100);
    run_uncut(m);

    std::vector<uint16_t> want = expected_record(first);
    const std::vector<uint16_t> tail = expected_record(second);
    want.insert(want.end(), tail.begin(), tail.end());
    want.push_back(0xFFFF);
    EXPECT_EQ(words_at(m, QUEUE, want.size()), want);
    EXPECT_EQ(m.read16(OFFSET), 8 + 26);
    EXPECT_EQ(m.a(1), QUEUE + 8 + 26);
    EXPECT_EQ(m.read16(WIDTH_SAVE), 4);
}

// The first budget exit of a call with the budget already spent: the back edge of the character
// loop, or of the row loop when a row is one character wide. Everything stored so far is counted.
struct FirstExit {
    const char* name;
    Text text;
    uint32_t pc;
    uint16_t d1, d2;
    uint32_t chars_done;
    int64_t cycles;
    uint64_t instructions;
};

TEST(QueueText, BudgetExitLeavesTheQueueConsistent) {
    const FirstExit cases[] = {
        // 76 header, 12 width reload, one character 42 with its taken DBRA.
        {"character loop", {0x00002200, 2, 1, 0x7044, {'a', 'b', 'c', 'd', 'e', 'f'}}, CHAR_LOOP, 1, 1, 1,
         76 + 12 + 42, 7 + 1 + 4},
        // A row of one: the character with its expired DBRA (46), the rows DBRA taken (10).
        {"row loop", {0x00002200, 0, 2, 0x7044, {'x', 'y', 'z'}}, ROW_LOOP, 0xFFFF, 1, 1,
         76 + 12 + 46 + 10, 7 + 1 + 4 + 1},
    };
    for (const FirstExit& c : cases) {
        SCOPED_TRACE(c.name);
        GameMachine m;
        set_queue(m, 0);
        set_inputs(m, c.text);
        m.run_block(QUEUE_TEXT, 0);

        EXPECT_EQ(m.pc(), c.pc);
        EXPECT_EQ(m.d(1) & 0xFFFF, c.d1);
        EXPECT_EQ(m.d(2) & 0xFFFF, c.d2);
        EXPECT_EQ(m.a(0), STRING + c.chars_done);
        EXPECT_EQ(m.a(1), QUEUE + 6 + 2 * c.chars_done);
        EXPECT_EQ(m.read16(OFFSET), 6 + 2 * c.chars_done);
        std::vector<uint16_t> want = expected_record(c.text);
        want.resize(3 + c.chars_done);
        EXPECT_EQ(words_at(m, QUEUE, want.size()), want);
        EXPECT_EQ(m.read16(m.a(1)), STALE) << "no terminator before the call ends";
        EXPECT_EQ(cpu.cycles, c.cycles);
        EXPECT_EQ(cpu.instr_count, c.instructions);
    }
}

// Cut at every back edge (the dispatcher resuming at each loop head in turn), or entered at the
// store of the rows count with the header half written: the same record, registers and cost as
// one uncut call.
TEST(QueueText, ResumedCallsEndLikeAnUncutCall) {
    const Text text = {0x0000C300, 0x00000003, 0x00000002, 0x7123,
                       {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B'}};
    GameMachine uncut;
    set_queue(uncut, 0x0040);
    set_inputs(uncut, text);
    run_uncut(uncut);
    // Taken now: every machine works on the same work RAM and processor state.
    const std::vector<uint16_t> queue = words_at(uncut, QUEUE, 0x40);
    const uint16_t offset = uncut.read16(OFFSET), width_save = uncut.read16(WIDTH_SAVE);
    const std::vector<uint32_t> regs = registers();
    const Counters cost = counters();

    auto expect_same = [&](GameMachine& m) {
        EXPECT_EQ(words_at(m, QUEUE, 0x40), queue);
        EXPECT_EQ(m.read16(OFFSET), offset);
        EXPECT_EQ(m.read16(WIDTH_SAVE), width_save);
        expect_registers_and_stacks_kept(regs, {});
        EXPECT_EQ(ccr(), 0x08);
    };
    {
        SCOPED_TRACE("cut at every back edge");
        GameMachine m;
        set_queue(m, 0x0040);
        set_inputs(m, text);
        ASSERT_TRUE(m.call(QUEUE_TEXT));
        expect_same(m);
        expect_added({0, 0}, cost.cycles, cost.instructions);
    }
    {
        SCOPED_TRACE("entered at the store of the rows count");
        GameMachine m;
        set_queue(m, 0x0040);
        set_inputs(m, text);
        // What the first six instructions leave (68 cycles).
        m.write16(QUEUE + 0x40, 0x7123);
        m.write16(QUEUE + 0x42, 0x0003);
        m.write16(WIDTH_SAVE, 0x0003);
        m.write16(OFFSET, 0x0046);
        m.a(1) = QUEUE + 0x44;
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        m.run_block(STORE_ROWS);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        expect_same(m);
        expect_added({0, 0}, cost.cycles - 68, cost.instructions - 6);
    }
}

}  // namespace
