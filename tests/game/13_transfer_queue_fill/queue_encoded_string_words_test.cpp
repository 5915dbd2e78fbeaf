// queue_encoded_string with settings_selector 0, the word decoder: one record of 2 x 2 tile
// characters per line, the ways a call ends (count used up, end code, end code after the line),
// the lines that new-line codes and full lines start, the results in the registers and flags,
// the stated costs, and budget exits that resume into the same records.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "encoded_string_fixture.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

using namespace encoded_string;

std::vector<uint16_t> codes_from(uint16_t first, uint16_t count) {
    std::vector<uint16_t> out;
    for (uint16_t c = first; c < first + count; ++c) out.push_back(c);
    return out;
}

std::vector<uint16_t> joined(std::initializer_list<std::vector<uint16_t>> parts) {
    std::vector<uint16_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

struct WordCall {
    const char* name;
    std::vector<uint16_t> string;
    uint16_t d1, d3, start_offset;
    std::vector<Line> lines;  // the records the call must append
    uint16_t d6;              // the result
    uint32_t consumed;        // code units A0 moves past
    uint16_t d1_after, d3_after, d2_after;
    uint8_t ccr;              // X N Z V C on return
    int64_t cycles;           // -1 where no total is stated
    uint64_t instructions;
};

const WordCall word_calls[] = {
    // One line of n characters, an end code, a code not below -1: 328 + 388n, 30 + 31n.
    {"three characters and an end code", {1, 2, 3, 0xFFFE, 0x0041}, 47, 0x7090, 0x0010,
     {{0x7090, {1, 2, 3}}}, 0xFFFE, 4, 44, 0x7092, 12, 0x09, 328 + 388 * 3, 30 + 31 * 3},
    {"an end code first: an empty record", {0xFFFE, 0x0000}, 5, 0x7084, 0,
     {{0x7084, {}}}, 0xFFFE, 1, 5, 0x7086, 15, 0x09, 328, 30},
    // Set-up 36, line 112, the character that uses up the count 176, 36, 180, the end 64.
    {"D1 = 0 draws one character", {5, 6, 0xFFFE}, 0, 0x7096, 0,
     {{0x7096, {5}}}, 0x0000, 1, 0xFFFF, 0x7096, 15, 0x04, 604, 49},
    {"the count runs out in a record behind others: its own width patched", {5, 6, 0xFFFE}, 0, 0x7096, 0x0018,
     {{0x7096, {5}}}, 0x0000, 1, 0xFFFF, 0x7096, 15, 0x04, 604, 49},
    {"D1 = $8000 counts as unsigned: no limit reached", {1, 2, 3, 0xFFFE, 0x0041}, 0x8000, 0x7090, 0x0010,
     {{0x7090, {1, 2, 3}}}, 0xFFFE, 4, 0x7FFD, 0x7092, 12, 0x09, 328 + 388 * 3, 30 + 31 * 3},
    // 36 + 112 + 15 x 192 + 194 + 36 + 15 x 196 + 202 + 56 + 34.
    {"sixteen characters and $FFFD: a full line, the $FFFD handed back",
     joined({codes_from(0, 16), {0xFFFD}}), 47, 0x7090, 0,
     {{0x7090, codes_from(0, 16)}}, 0xFFFD, 17, 31, 0x7090, 0xFFFF, 0x08, 6490, 521},
    // 36 + 112 + 15 x 192 + 176 + 36 + 15 x 196 + 180 + 64.
    {"the count runs out on the 16th character", codes_from(0, 17), 15, 0x7090, 0,
     {{0x7090, codes_from(0, 16)}}, 0x0000, 16, 0xFFFF, 0x7090, 0, 0x04, 6424, 514},
    {"sixteen characters, $FFFF, more: an empty line between",
     joined({codes_from(16, 16), {0xFFFF, 40, 41, 0xFFFE, 0x0000}}), 47, 0x7090, 0,
     {{0x7090, codes_from(16, 16)}, {0x7092, {}}, {0x7094, {40, 41}}}, 0xFFFE, 20, 29, 0x7096, 13, 0x09,
     -1, 0},
    {"sixteen characters and a 17th: the next line starts with it",
     joined({codes_from(0, 17), {0xFFFE, 0x0000}}), 47, 0x7090, 0,
     {{0x7090, codes_from(0, 16)}, {0x7092, {16}}}, 0xFFFE, 18, 30, 0x7094, 14, 0x09, -1, 0},
    {"characters, $FFFF, $FFFE: no new line", {7, 8, 0xFFFF, 0xFFFE, 0x0001}, 47, 0x7090, 0,
     {{0x7090, {7, 8}}}, 0xFFFE, 4, 45, 0x7090, 13, 0x08, -1, 0},
    {"characters, $FFFE, $FFFD: the $FFFD handed back", {9, 0xFFFE, 0xFFFD}, 47, 0x7090, 0,
     {{0x7090, {9}}}, 0xFFFD, 3, 46, 0x7090, 14, 0x08, -1, 0},
    {"two lines: the second header on the first end word", {1, 2, 0xFFFF, 3, 0xFFFE, 0x0000}, 95, 0x7090,
     0x0022, {{0x7090, {1, 2}}, {0x7092, {3}}}, 0xFFFE, 5, 92, 0x7094, 14, 0x09, -1, 0},
    {"code $199A reads its entry below the table", {FAR_CODE, 0xFFFE, 0x0000}, 47, 0x71C6, 0,
     {{0x71C6, {FAR_CODE}}}, 0xFFFE, 2, 46, 0x71C8, 14, 0x09, -1, 0},
    {"a negative queue offset puts the record below the queue", {3, 0xFFFE, 0x0000}, 47, 0x7098, 0xFFC0,
     {{0x7098, {3}}}, 0xFFFE, 2, 46, 0x709A, 14, 0x09, -1, 0},
};

class WordDecoderCall : public ::testing::TestWithParam<WordCall> {};

TEST_P(WordDecoderCall, AppendsOneRecordPerLineAndReturnsTheEnd) {
    const WordCall& c = GetParam();
    GameMachine m;
    load_tables(m);
    set_queue(m, c.start_offset);
    set_word_string(m, c.string);
    set_registers(m, c.d1, c.d3);
    set_ccr(m, 0x1F);
    const std::vector<uint32_t> before = registers();
    const Counters start = counters();
    run_uncut(m);
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    EXPECT_EQ(m.a(7), STACK);

    const uint32_t first = QUEUE + static_cast<uint32_t>(static_cast<int16_t>(c.start_offset));
    const std::vector<uint16_t> want = word_records(c.lines);
    EXPECT_EQ(words_at(m, first, want.size()), want);
    EXPECT_EQ(m.read16(first + 2 * static_cast<uint32_t>(want.size())), STALE) << "written past the end word";
    if (c.start_offset != 0) {
        EXPECT_EQ(m.read16(first - 2), STALE) << "written before the record";
    }
    uint16_t grown = 0, last_offset = c.start_offset;
    for (const Line& line : c.lines) {
        last_offset = static_cast<uint16_t>(c.start_offset + grown);
        grown = static_cast<uint16_t>(grown + 6 + 8 * line.codes.size());
    }
    EXPECT_EQ(m.read16(OFFSET), static_cast<uint16_t>(c.start_offset + grown));

    EXPECT_EQ(m.d(6) & 0xFFFF, c.d6);
    EXPECT_EQ(m.a(0), STRING + 2 * c.consumed);
    EXPECT_EQ(m.d(1), 0xABCD0000u | c.d1_after);
    EXPECT_EQ(m.d(3), 0x12340000u | c.d3_after);
    EXPECT_EQ(m.d(2) & 0xFFFF, c.d2_after);
    EXPECT_EQ(m.a(1), QUEUE + static_cast<uint32_t>(static_cast<int16_t>(last_offset)));
    EXPECT_EQ(m.d(7) & 0xFFFF, last_offset);
    EXPECT_EQ(m.d(4) & 0xFFFF, static_cast<uint16_t>(2 * c.lines.back().codes.size() - 1));
    EXPECT_EQ(m.a(2), TABLE_A);
    // D0: the last tile word formed, high word 0; the caller's with the selector's 0 in its low
    // byte when the call drew nothing.
    uint32_t d0 = before[0] & 0xFFFFFF00u;
    for (const Line& line : c.lines)
        if (!line.codes.empty()) {
            const auto e = entry_a(line.codes.back());
            d0 = static_cast<uint32_t>(e[0] << 8 | e[4]);
        }
    EXPECT_EQ(m.d(0), d0);
    if (c.d6 == 0) {
        EXPECT_EQ(m.d(6), 0u);
    }
    expect_registers_kept(before, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10});
    EXPECT_EQ(ccr(), c.ccr);
    if (c.cycles >= 0) expect_added(start, c.cycles, c.instructions);
}

INSTANTIATE_TEST_SUITE_P(Cases, WordDecoderCall, ::testing::ValuesIn(word_calls),
                         [](const auto& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

// Cut at every back edge (each budget exit resumes at its loop head in the routine that wins
// it): the same records, registers and cost as one uncut call.
TEST(WordDecoder, ResumedCallEndsLikeAnUncutCall) {
    const std::vector<uint16_t> string = joined({codes_from(0, 16), {0xFFFF, 20, 21, 22, 0xFFFF, 0xFFFF, 30,
                                                                     0xFFFE, 0x0000}});
    GameMachine uncut;
    load_tables(uncut);
    set_queue(uncut, 0x0010);
    set_word_string(uncut, string);
    set_registers(uncut, 47, 0x7090);
    run_uncut(uncut);
    const std::vector<uint16_t> queue = words_at(uncut, QUEUE, 0x100);
    const uint16_t offset = uncut.read16(OFFSET);
    const std::vector<uint32_t> regs = registers();
    const uint8_t flags = ccr();
    const Counters cost = counters();

    GameMachine m;
    load_tables(m);
    set_queue(m, 0x0010);
    set_word_string(m, string);
    set_registers(m, 47, 0x7090);
    ASSERT_TRUE(m.call(MAIN));
    EXPECT_EQ(words_at(m, QUEUE, 0x100), queue);
    EXPECT_EQ(m.read16(OFFSET), offset);
    expect_registers_and_stacks_kept(regs, {});
    EXPECT_EQ(ccr(), flags);
    expect_added({0, 0}, cost.cycles, cost.instructions);
}

// The first budget exit, at the pass-1 head: the open record has its header with width - 1 = 0
// and the upper tiles so far, the offset counts them, no end word yet, D1 and A0 on the stack.
TEST(WordDecoder, BudgetExitAtThePassOneHead) {
    GameMachine m;
    load_tables(m);
    set_queue(m, 0x0008);
    set_word_string(m, {4, 5, 0xFFFE, 0x0000});
    set_registers(m, 47, 0x7090);
    const uint32_t d1 = m.d(1);
    push_return(m);
    m.run_block(MAIN, 0);

    EXPECT_EQ(m.pc(), 0x001A5Au);
    const uint32_t record = QUEUE + 8;
    const auto e = entry_a(4);
    const std::vector<uint16_t> want = {0x7090, 0, 1, static_cast<uint16_t>(e[0] << 8 | e[1]),
                                        static_cast<uint16_t>(e[0] << 8 | e[2]), STALE};
    EXPECT_EQ(words_at(m, record, want.size()), want);
    EXPECT_EQ(m.read16(OFFSET), 8 + 6 + 4);
    EXPECT_EQ(m.a(7), STACK - 4 - 8);
    EXPECT_EQ(m.read32(m.a(7)), d1);
    EXPECT_EQ(m.read32(m.a(7) + 4), STRING);
    EXPECT_EQ(m.a(0), STRING + 2);
    EXPECT_EQ(m.d(2) & 0xFFFF, 14u);
    // Set-up 36, line start 112, one character 192.
    expect_added({0, 0}, 36 + 112 + 192, 3 + 9 + 15);
}

// Entered inside pass 1 of a line whose header is stored at offset 0, with D1 and A0 saved on the
// stack: $001A5C branches on the N flag as found (not on D6), $001A82 with D2.w = 0 ends the
// pass, $001A58 negates D0 with X and skips the save. Each then finishes the line from the saved
// A0 and D1.
TEST(WordDecoder, EnteredInsideThePassOne) {
    const auto e = entry_a(2);
    const uint16_t ul = static_cast<uint16_t>(e[0] << 8 | e[1]), ur = static_cast<uint16_t>(e[0] << 8 | e[2]),
                   ll = static_cast<uint16_t>(e[0] << 8 | e[3]), lr = static_cast<uint16_t>(e[0] << 8 | e[4]);
    struct Case {
        const char* name;
        uint32_t entry;
        std::vector<uint16_t> string;
        bool upper_stored;  // pass 1 has stored the character's upper tiles
        std::vector<uint16_t> queue;
        uint16_t d1_after, d3_after;
        uint32_t d0_after;
        int64_t cycles;
    };
    const Case cases[] = {
        // BMI.W taken 10, step 8 36, one lower character 196, its end 18, line end 56, return 24 + 28.
        {"N set with a character in D6", 0x001A5C, {2, 0xFFFE, 0x0000}, false,
         {0x7090, 1, 1, ll, lr, 0xFFFF}, 46, 0x7092, lr, 10 + 36 + 196 + 18 + 56 + 24 + 28},
        // SUBQ.W 4 and BCC.W not taken 12, then as above.
        {"D2.w = 0 ends the pass", 0x001A82, {2, 0xFFFE, 0x0000}, true,
         {0x7090, 1, 1, ul, ur, ll, lr, 0xFFFF}, 46, 0x7092, lr, 16 + 36 + 196 + 18 + 56 + 24 + 28},
        // NEGX.L 6, the end code 18, step 8 36, 18, 56, 24 + 28.
        {"NEGX.L D0 before an empty line", 0x001A58, {0xFFFE, 0x0000}, false,
         {0x7090, 0xFFFF, 1, 0xFFFF}, 47, 0x7092, 0xFFFFFFFAu, 6 + 18 + 36 + 18 + 56 + 24 + 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameMachine m;
        load_tables(m);
        set_queue(m, 0);
        set_word_string(m, c.string);
        set_registers(m, 0, 0x7090);
        m.write16(QUEUE, 0x7090);
        m.write16(QUEUE + 2, 0);
        m.write16(QUEUE + 4, 1);
        m.write16(OFFSET, 6);
        m.a(1) = QUEUE + 6;
        if (c.upper_stored) {
            m.write16(QUEUE + 6, ul);
            m.write16(QUEUE + 8, ur);
            m.write16(OFFSET, 10);
            m.a(1) = QUEUE + 10;
        }
        m.a(2) = TABLE_A;
        m.d(0) = 5;
        m.d(2) = c.entry == 0x001A82 ? 0 : 15;
        m.d(6) = 2;
        m.d(7) = 0;
        m.a(0) = c.entry == 0x001A58 ? STRING : STRING + 2;
        push_return(m);
        m.a(7) -= 8;
        m.write32(m.a(7), 0xABCD0000u | 47);
        m.write32(m.a(7) + 4, STRING);
        set_ccr(m, 0x18);  // X and N
        const Counters start = counters();
        m.run_block(c.entry);

        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        EXPECT_EQ(m.a(7), STACK);
        EXPECT_EQ(words_at(m, QUEUE, c.queue.size()), c.queue);
        EXPECT_EQ(m.d(1), 0xABCD0000u | c.d1_after);
        EXPECT_EQ(m.d(3) & 0xFFFF, c.d3_after);
        EXPECT_EQ(m.d(6) & 0xFFFF, 0xFFFEu);
        EXPECT_EQ(m.d(0), c.d0_after);
        EXPECT_EQ(cpu.cycles - start.cycles, c.cycles);
    }
}

}  // namespace
