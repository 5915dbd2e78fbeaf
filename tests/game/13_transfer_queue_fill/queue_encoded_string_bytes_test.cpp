// queue_encoded_string with a non-zero settings_selector, the byte decoder: one record of
// one-by-two tile characters per line, the ways a call ends, full lines of 32, the results and
// flags, the stated costs, and a budget exit at the pass-1 head that counts only the header.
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

std::vector<uint8_t> bytes_from(uint8_t first, int count) {
    std::vector<uint8_t> out;
    for (int i = 0; i < count; ++i) out.push_back(static_cast<uint8_t>(first + i));
    return out;
}

std::vector<uint8_t> joined(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

std::vector<uint16_t> codes(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

struct ByteCall {
    const char* name;
    std::vector<uint8_t> string;
    uint16_t d1, d3, start_offset;
    std::vector<Line> lines;
    uint16_t d6;
    uint32_t consumed;
    uint16_t d1_after, d3_after, d2_after;
    uint8_t ccr;
    int64_t cycles;  // -1 where no total is stated
    uint64_t instructions;
};

const ByteCall byte_calls[] = {
    // One line of n characters, an end byte, a character byte: 342 + 172n, 33 + 20n.
    {"two characters and an end byte", {1, 2, 0xFE, 0x41}, 95, 0x7090, 0x0010,
     {{0x7090, {1, 2}}}, 0xFFFE, 3, 93, 0x7092, 29, 0x08, 342 + 172 * 2, 33 + 20 * 2},
    {"an end byte first: an empty record", {0x80, 0x00}, 95, 0x7090, 0,
     {{0x7090, {}}}, 0xFF80, 1, 95, 0x7092, 31, 0x08, 342, 33},
    {"two lines, the second ended by $FE before $00", {1, 2, 0xFF, 3, 0xFE, 0x00}, 95, 0x7090, 0x0030,
     {{0x7090, {1, 2}}, {0x7092, {3}}}, 0xFFFE, 5, 92, 0x7094, 30, 0x08, -1, 0},
    {"$FF first: an empty record, then the character", {0xFF, 4, 0xFD, 0x00}, 95, 0x7090, 0,
     {{0x7090, {}}, {0x7092, {4}}}, 0xFFFD, 3, 94, 0x7094, 30, 0x08, -1, 0},
    // Set-up 34, line 124, 60, 40, 80, the end 60.
    {"D1 = 0: one character whatever follows", {5, 6, 7}, 0, 0x7090, 0,
     {{0x7090, {5}}}, 0x0000, 1, 0xFFFF, 0x7090, 31, 0x14, 398, 40},
    {"D1 = $8000 counts as unsigned: no limit reached", {1, 2, 0xFE, 0x41}, 0x8000, 0x7090, 0x0010,
     {{0x7090, {1, 2}}}, 0xFFFE, 3, 0x7FFE, 0x7092, 29, 0x08, 342 + 172 * 2, 33 + 20 * 2},
    {"the limit runs out in a record behind others: its own width patched", {5, 6, 7}, 0, 0x7090, 0x0018,
     {{0x7090, {5}}}, 0x0000, 1, 0xFFFF, 0x7090, 31, 0x14, 398, 40},
    {"32 characters and $FE: $FE handed back, D3 kept", joined({bytes_from(0, 32), {0xFE}}), 95, 0x7090, 0,
     {{0x7090, codes(bytes_from(0, 32))}}, 0xFFFE, 33, 63, 0x7090, 0xFFFF, 0x18, -1, 0},
    {"32 characters and $FF: an empty line follows", joined({bytes_from(0, 32), {0xFF, 0xFE, 0x00}}), 95,
     0x7090, 0, {{0x7090, codes(bytes_from(0, 32))}, {0x7092, {}}}, 0xFFFE, 34, 63, 0x7092, 31, 0x08, -1, 0},
    {"D1 = 39: a full line, then 8 characters", bytes_from(0, 45), 39, 0x7090, 0,
     {{0x7090, codes(bytes_from(0, 32))}, {0x7092, codes(bytes_from(32, 8))}}, 0x0000, 40, 0xFFFF, 0x7092, 24,
     0x14, -1, 0},
    {"the limit runs out on the 32nd character", bytes_from(0, 33), 31, 0x7090, 0,
     {{0x7090, codes(bytes_from(0, 32))}}, 0x0000, 32, 0xFFFF, 0x7090, 0, 0x14, -1, 0},
    {"$FF then $FE: no new line", {7, 0xFF, 0xFE, 0x01}, 95, 0x7090, 0,
     {{0x7090, {7}}}, 0xFFFE, 3, 94, 0x7090, 30, 0x08, -1, 0},
    {"$FE then a character: D3 advanced, the character left", {0x41, 0xFE, 0x42}, 95, 0x7084, 0,
     {{0x7084, {0x41}}}, 0xFFFE, 2, 94, 0x7086, 30, 0x08, -1, 0},
};

// Every selector value other than 0 picks this decoder.
const uint8_t selectors[] = {0x01, 0x80, 0xFF};

class ByteDecoderCall : public ::testing::TestWithParam<ByteCall> {};

TEST_P(ByteDecoderCall, AppendsOneRecordPerLineAndReturnsTheEnd) {
    const ByteCall& c = GetParam();
    for (uint8_t selector : selectors) {
        SCOPED_TRACE(static_cast<int>(selector));
        GameMachine m;
        load_tables(m);
        m.write8(SELECTOR, selector);
        set_queue(m, c.start_offset);
        set_byte_string(m, c.string);
        set_registers(m, c.d1, c.d3);
        set_ccr(m, 0x1F);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();
        run_uncut(m);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        EXPECT_EQ(m.a(7), STACK);

        const uint32_t first = QUEUE + c.start_offset;
        const std::vector<uint16_t> want = byte_records(c.lines);
        EXPECT_EQ(words_at(m, first, want.size()), want);
        EXPECT_EQ(m.read16(first + 2 * static_cast<uint32_t>(want.size())), STALE) << "written past the end word";
        if (c.start_offset != 0) {
            EXPECT_EQ(m.read16(first - 2), STALE) << "written before the record";
        }
        uint16_t grown = 0, last_offset = c.start_offset;
        for (const Line& line : c.lines) {
            last_offset = static_cast<uint16_t>(c.start_offset + grown);
            grown = static_cast<uint16_t>(grown + 6 + 4 * line.codes.size());
        }
        EXPECT_EQ(m.read16(OFFSET), c.start_offset + grown);

        EXPECT_EQ(m.d(6) & 0xFFFF, c.d6);
        EXPECT_EQ(m.a(0), STRING + c.consumed);
        EXPECT_EQ(m.d(1), 0xABCD0000u | c.d1_after);
        EXPECT_EQ(m.d(3), 0x12340000u | c.d3_after);
        EXPECT_EQ(m.d(2) & 0xFFFF, c.d2_after);
        EXPECT_EQ(m.a(1), QUEUE + last_offset);
        EXPECT_EQ(m.d(7), (before[7] & 0xFFFF0000u) | last_offset);
        EXPECT_EQ(m.d(4) & 0xFFFF, static_cast<uint16_t>(c.lines.back().codes.size() - 1));
        EXPECT_EQ(m.a(2), TABLE_B);
        // D0: the caller's high word, $07, the last tile byte read in the last line.
        const std::vector<uint16_t>& last = c.lines.back().codes;
        const uint8_t tile = last.empty() ? 0 : lower_b(static_cast<uint8_t>(last.back()));
        EXPECT_EQ(m.d(0), (before[0] & 0xFFFF0000u) | 0x0700u | tile);
        if (c.d6 == 0) {
            EXPECT_EQ(m.d(6), 0u);
        }
        expect_registers_kept(before, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10});
        EXPECT_EQ(ccr(), c.ccr);
        if (c.cycles >= 0) expect_added(start, c.cycles, c.instructions);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ByteDecoderCall, ::testing::ValuesIn(byte_calls),
                         [](const auto& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

void set_call(GameMachine& m, const std::vector<uint8_t>& string, uint16_t offset) {
    load_tables(m);
    m.write8(SELECTOR, 1);
    set_queue(m, offset);
    set_byte_string(m, string);
    set_registers(m, 95, 0x7090);
}

// Cut at every back edge: the same records, registers and cost as one uncut call.
TEST(ByteDecoder, ResumedCallEndsLikeAnUncutCall) {
    const std::vector<uint8_t> string = joined({bytes_from(0, 32), {0xFF, 40, 41, 0xFF, 0xFF, 50, 0xFE, 0x00}});
    GameMachine uncut;
    set_call(uncut, string, 0x0010);
    run_uncut(uncut);
    const std::vector<uint16_t> queue = words_at(uncut, QUEUE, 0x100);
    const uint16_t offset = uncut.read16(OFFSET);
    const std::vector<uint32_t> regs = registers();
    const uint8_t flags = ccr();
    const Counters cost = counters();

    GameMachine m;
    set_call(m, string, 0x0010);
    ASSERT_TRUE(m.call(MAIN));
    EXPECT_EQ(words_at(m, QUEUE, 0x100), queue);
    EXPECT_EQ(m.read16(OFFSET), offset);
    expect_registers_and_stacks_kept(regs, {});
    EXPECT_EQ(ccr(), flags);
    expect_added({0, 0}, cost.cycles, cost.instructions);
}

// At the pass-1 head the open record has its header and the upper tiles so far, but the offset
// counts only the header; no end word yet; D1 and A0 wait on the stack.
TEST(ByteDecoder, BudgetExitAtThePassOneHeadCountsOnlyTheHeader) {
    GameMachine m;
    set_call(m, {1, 2, 3, 0xFE, 0x00}, 0x0008);
    const uint32_t d1 = m.d(1);
    push_return(m);
    m.run_block(MAIN, 0);

    EXPECT_EQ(m.pc(), 0x001B2Au);
    EXPECT_EQ(words_at(m, QUEUE + 8, 5), (std::vector<uint16_t>{0x7090, 0, 1, 0x0781, STALE}));
    EXPECT_EQ(m.read16(OFFSET), 8 + 6);
    EXPECT_EQ(m.a(7), STACK - 4 - 8);
    EXPECT_EQ(m.read32(m.a(7)), d1);
    EXPECT_EQ(m.read32(m.a(7) + 4), STRING);
    // Selector test and branch 22, table 12, line start 124, one character 76.
    expect_added({0, 0}, 22 + 12 + 124 + 76, 2 + 1 + 11 + 9);
}

// Entered at the pass-1 back edge with C set (the line full or the limit reached): 12 cycles,
// then pass 2 from the D1 and A0 found on the stack.
TEST(ByteDecoder, EnteredAtThePassOneBackEdgeWithCarry) {
    GameMachine m;
    set_call(m, {9, 0xFE, 0x00}, 0);
    // The record of the line at offset 0, its upper tile stored, as pass 1 leaves it.
    m.write16(QUEUE, 0x7090);
    m.write16(QUEUE + 2, 0);
    m.write16(QUEUE + 4, 1);
    m.write16(QUEUE + 6, 0x0789);
    m.write16(OFFSET, 6);
    m.a(1) = QUEUE + 8;
    m.a(2) = TABLE_B;
    m.d(7) = 0;
    m.d(0) = 0x51520789;  // $07 and the upper tile, as pass 1 leaves D0
    m.d(1) = 0x0000FFFF;  // pass 1's count, replaced from the stack
    m.a(0) = STRING + 1;
    push_return(m);
    m.a(7) -= 8;
    m.write32(m.a(7), 0xABCD0005);
    m.write32(m.a(7) + 4, STRING);
    set_ccr(m, 0x01);
    const Counters start = counters();
    m.run_block(0x001B40);

    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    EXPECT_EQ(words_at(m, QUEUE, 6), (std::vector<uint16_t>{0x7090, 0, 1, 0x0789, 0x0709, 0xFFFF}));
    EXPECT_EQ(m.read16(OFFSET), 10);
    EXPECT_EQ(m.d(1), 0xABCD0004u);
    EXPECT_EQ(m.d(6) & 0xFFFF, 0xFFFEu);
    EXPECT_EQ(m.a(0), STRING + 2);
    EXPECT_EQ(m.a(7), STACK);
    // 12, step 49 40, one character of pass 2 96, the end byte 18, line end 52 and its return 56.
    expect_added(start, 12 + 40 + 96 + 18 + 52 + 56, 1 + 4 + 11 + 2 + 5 + 6);
}

// Entries inside instructions that leave the routine at once: the stated PC and cost, nothing
// else changed.
TEST(EncodedString, EntriesThatBranchOutOfTheRoutine) {
    struct Case {
        uint32_t entry, pc;
    };
    const Case cases[] = {
        {0x001A2E, 0x001A7F},  // $604F as BRA.S
        {0x001A9E, 0xFFFBE8},  // $6000 as BRA.W
        {0x001B58, 0x001B5B},  // $6001 as BRA.S
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        set_registers(m, 5, 0x7090);
        set_ccr(m, 0x15);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();
        m.run_block(c.entry);
        EXPECT_EQ(m.pc() & 0xFFFFFF, c.pc);
        expect_registers_and_stacks_kept(before, {});
        EXPECT_EQ(ccr(), 0x15);
        expect_added(start, 10, 1);
    }
}

// The words inside instructions that touch memory: $001B84 ORs $43 into the string byte at A0,
// then tests D6 without the D3 advance; $001B02 clears bit D4 mod 8 of the byte before A0, then
// starts a line there.
TEST(EncodedString, EntriesInsideInstructionsThatWriteTheString) {
    {
        SCOPED_TRACE("$001B84");
        GameMachine m;
        set_call(m, {0x80}, 0);
        m.d(6) = 0x000000FE;
        const Counters start = counters();
        push_return(m);
        m.run_block(0x001B84);
        EXPECT_EQ(m.read8(STRING), 0xC3);
        EXPECT_EQ(m.d(3) & 0xFFFF, 0x7090u);
        EXPECT_EQ(m.d(6) & 0xFFFF, 0xFFFEu);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        // ORI.B 16, CMPI.B 8, BEQ.W not taken 12, EXT.W 4, RTS 16.
        expect_added(start, 16 + 8 + 12 + 4 + 16, 5);
    }
    {
        SCOPED_TRACE("$001B02");
        GameMachine m;
        set_call(m, {0xFF, 0xFE, 0x00}, 0);
        m.a(0) = STRING + 1;
        m.a(2) = TABLE_B;
        m.d(4) = 0x0000000F;  // bit 7
        const Counters start = counters();
        push_return(m);
        m.run_block(0x001B02);
        EXPECT_EQ(m.read8(STRING), 0x7F);
        // The cleared $FF is now the character $7F: one line of it, ended by $FE before $00.
        EXPECT_EQ(words_at(m, QUEUE, 6), (std::vector<uint16_t>{0x7090, 0, 1, 0x07FF, 0x077F, 0xFFFF}));
        EXPECT_EQ(m.d(6) & 0xFFFF, 0xFFFEu);
        EXPECT_EQ(m.d(3) & 0xFFFF, 0x7092u);
        // BCLR 14, then a line of one character as from the line head: 342 + 172 - 34.
        expect_added(start, 14 + 342 + 172 - 34, 1 + 33 + 20 - 3);
    }
}

}  // namespace
