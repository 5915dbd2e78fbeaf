// The entries inside the box jump tables: the table longs from each entry run as ORI.B #imm,D0
// (their high words are zero), then the handler behind the table from its first instruction. The
// tables' words come from the ROM; the test image gets stand-in longs that fit what is known of
// them (high words zero, low bytes whose OR from each entry is the byte the members leave in D0).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t STACK = 0x10F000, RETURN_ADDRESS = 0x00ABCDE0;
constexpr uint32_t CURRENT = 0x100800, CURRENT_RECORD = 0x102000, OTHER_RECORD = 0x102100;

// Stand-in longs $0000_10xx from `from` to `to`, xx = low_byte, apart from those listed.
void patch_table(GameMachine& m, uint32_t from, uint32_t to, uint8_t low_byte,
                 std::initializer_list<std::pair<uint32_t, uint8_t>> others = {}) {
    std::vector<uint16_t> words;
    for (uint32_t at = from; at < to; at += 4) {
        uint8_t low = low_byte;
        for (const auto& [address, value] : others) {
            if (address == at) low = value;
        }
        words.push_back(0x0000);
        words.push_back(static_cast<uint16_t>(0x1000 | low));
    }
    m.patch_rom(from, words);
}

void patch_tables(GameMachine& m) {
    patch_table(m, 0x00F064, 0x00F0D4, 0x44);                        // box_pair_table
    patch_table(m, 0x00F114, 0x00F21C, 0xDE, {{0x00F168, 0xFE}});     // side_row_table's region
    patch_table(m, 0x00F236, 0x00F28A, 0x5C);                        // other_code_table_1
    patch_table(m, 0x00F2A8, 0x00F2FC, 0xFE);                        // other_code_table_2
    patch_table(m, 0x00F31A, 0x00F36E, 0x7C, {{0x00F336, 0xFE}});     // other_code_table_3
    patch_table(m, 0x00F38C, 0x00F3E0, 0x7C, {{0x00F3DC, 0x5C}});     // other_code_table_4
    patch_table(m, 0x00F3FE, 0x00F452, 0x7C, {{0x00F3FE, 0x82}});     // other_code_table_5
}

struct Member {
    uint32_t entry;
    uint32_t longs;
    uint8_t ored;      // the byte ORed into D0 (0: lost to test_box_record's MOVEQ)
    uint32_t table;    // the table the handler calls through (0: test_box_record)
    uint32_t return_point;
};

constexpr Member MEMBERS[] = {
    {0x00F068, 27, 0, 0, 0x00F0E6}, {0x00F070, 25, 0, 0, 0x00F0E6}, {0x00F080, 21, 0, 0, 0x00F0E6},
    {0x00F08C, 18, 0, 0, 0x00F0E6}, {0x00F0B0, 9, 0, 0, 0x00F0E6},
    {0x00F120, 63, 0xFE, 0x00F236, 0x00F230}, {0x00F15C, 48, 0xFE, 0x00F236, 0x00F230},
    {0x00F168, 45, 0xFE, 0x00F236, 0x00F230}, {0x00F174, 42, 0xDE, 0x00F236, 0x00F230},
    {0x00F184, 38, 0xDE, 0x00F236, 0x00F230}, {0x00F194, 34, 0xDE, 0x00F236, 0x00F230},
    {0x00F1A0, 31, 0xDE, 0x00F236, 0x00F230}, {0x00F1A4, 30, 0xDE, 0x00F236, 0x00F230},
    {0x00F1A8, 29, 0xDE, 0x00F236, 0x00F230}, {0x00F1BC, 24, 0xDE, 0x00F236, 0x00F230},
    {0x00F1C8, 21, 0xDE, 0x00F236, 0x00F230}, {0x00F1D4, 18, 0xDE, 0x00F236, 0x00F230},
    {0x00F1D8, 17, 0xDE, 0x00F236, 0x00F230}, {0x00F1E0, 15, 0xDE, 0x00F236, 0x00F230},
    {0x00F1FC, 8, 0xDE, 0x00F236, 0x00F230}, {0x00F200, 7, 0xDE, 0x00F236, 0x00F230},
    {0x00F204, 6, 0xDE, 0x00F236, 0x00F230}, {0x00F208, 5, 0xDE, 0x00F236, 0x00F230},
    {0x00F214, 2, 0xDE, 0x00F236, 0x00F230},
    {0x00F256, 13, 0x5C, 0x00F2A8, 0x00F29E}, {0x00F262, 10, 0x5C, 0x00F2A8, 0x00F29E},
    {0x00F26A, 8, 0x5C, 0x00F2A8, 0x00F29E}, {0x00F276, 5, 0x5C, 0x00F2A8, 0x00F29E},
    {0x00F2B4, 18, 0xFE, 0x00F31A, 0x00F310}, {0x00F2BC, 16, 0xFE, 0x00F31A, 0x00F310},
    {0x00F2C4, 14, 0xFE, 0x00F31A, 0x00F310},
    {0x00F336, 14, 0xFE, 0x00F38C, 0x00F382}, {0x00F346, 10, 0x7C, 0x00F38C, 0x00F382},
    {0x00F34A, 9, 0x7C, 0x00F38C, 0x00F382}, {0x00F362, 3, 0x7C, 0x00F38C, 0x00F382},
    {0x00F398, 18, 0x7C, 0x00F3FE, 0x00F3F4}, {0x00F3D0, 4, 0x7C, 0x00F3FE, 0x00F3F4},
    {0x00F3DC, 1, 0x5C, 0x00F3FE, 0x00F3F4},
};

void prepare(GameMachine& m, uint8_t code) {
    patch_tables(m);
    m.a(4) = CURRENT;
    m.a(2) = CURRENT_RECORD;
    m.a(1) = OTHER_RECORD;
    m.write8(CURRENT_RECORD, code);
    m.write8(OTHER_RECORD, code);
    m.write8(CURRENT + 135, 0);
    m.d(0) = 0xAABBCC01;
    m.a(7) = STACK - 4;
    m.write32(STACK - 4, RETURN_ADDRESS);
}

// A code the handler passes on: the block ends at its call with the handler's return address
// pushed; for the dispatchers the handler is the table's long for code 7 and D0 keeps the ORs.
TEST(BoxTableWords, RunTheLongsAsOrsIntoTheHandlerUpToItsCall) {
    for (const Member& c : MEMBERS) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        GameMachine m;
        prepare(m, c.table ? 7 : 0);
        const auto start = counters();
        m.run_block(c.entry);
        const int64_t step_1 = 8 * c.longs + 12;
        if (c.table == 0) {
            // BNE.W, MOVE.B, BNE.W, BSR.W to test_box_overlap.
            expect_added(start, step_1 + 12 + 8 + 12 + 18, c.longs + 2 + 4);
            EXPECT_EQ(m.pc(), 0x00F490u);
            EXPECT_EQ(m.d(0), 0u);
        } else {
            // SUBQ, BLT.W, two ADD.W, MOVEA, JSR (A0).
            expect_added(start, step_1 + 58, c.longs + 2 + 6);
            EXPECT_EQ(m.pc(), 0x1000u | m.read8(c.table + 3));
            EXPECT_EQ(m.d(0), 0xAABBCC01u | c.ored);
        }
        EXPECT_EQ(m.a(7), STACK - 8);
        EXPECT_EQ(m.read32(STACK - 8), c.return_point);
    }
}

// A code the handler refuses: D0 = -1 and the return; the members behind other_code_table_4 run
// the backward branch of dispatch_by_other_code_5, which at the budget ends the block at $00F388.
TEST(BoxTableWords, RefusedCodesFailAndTheBackwardBranchKeepsItsBudgetTest) {
    for (const Member& c : MEMBERS) {
        for (int64_t budget : {INT64_MAX, int64_t{0}}) {
            SCOPED_TRACE(testing::Message() << std::hex << c.entry << " " << budget);
            GameMachine m;
            prepare(m, 3);
            const auto start = counters();
            m.run_block(c.entry, budget);
            const int64_t step_1 = 8 * c.longs + 12;
            if (c.table == 0) {
                expect_added(start, step_1 + 30, c.longs + 2 + 3);
                EXPECT_EQ(m.d(0), 0xFFFFFFFFu);
                EXPECT_EQ(m.pc(), RETURN_ADDRESS);
            } else if (c.table == 0x00F3FE && budget == 0) {
                expect_added(start, step_1 + 14, c.longs + 2 + 2);
                EXPECT_EQ(m.pc(), 0x00F388u);
                EXPECT_EQ(m.d(0), 0xAABBCC01u | c.ored);
            } else {
                expect_added(start, step_1 + 34, c.longs + 2 + 4);
                EXPECT_EQ(m.d(0), 0xFFFFFFFFu);
                EXPECT_EQ(m.pc(), RETURN_ADDRESS);
            }
        }
    }
}

TEST(BoxTableWords, OtherCodeTable5RunsIntoTheCodeTest) {
    struct Case { uint32_t entry; uint32_t longs; uint8_t ored; };
    for (const Case& c : {Case{0x00F3FE, 21, 0xFE}, Case{0x00F43E, 5, 0x7C}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        GameMachine m;
        prepare(m, 20);
        const auto start = counters();
        m.run_block(c.entry);
        // Then MOVEQ, MOVE.B, SUBI.B, BLT.W not taken and the BSR to the flag test.
        expect_added(start, 8 * c.longs + 12 + 8 + 12 + 18, c.longs + 5);
        EXPECT_EQ(m.pc(), 0x00F474u);
        EXPECT_EQ(m.read32(m.a(7)), 0x00F462u);
        EXPECT_EQ(m.d(0), 0xAABBCC01u | c.ored);
        EXPECT_EQ(m.d(1), 0u);
    }
}

TEST(BoxTableWords, ReturnPointsPassTheHandlersAnswerOn) {
    struct Case { uint32_t entry; int64_t cycles_z, cycles_nz; uint64_t instructions; };
    for (const Case& c : {Case{0x00F230, 16, 16, 1}, Case{0x00F29E, 28, 26, 2}, Case{0x00F382, 28, 26, 2},
                          Case{0x00F3F4, 28, 26, 2}}) {
        for (uint32_t answer : {0u, 0xFFFFFFFFu}) {
            SCOPED_TRACE(testing::Message() << std::hex << c.entry << " " << answer);
            GameMachine m;
            prepare(m, 7);
            m.d(0) = answer;
            set_ccr(m, answer == 0 ? 0x04 : 0x08);
            const auto start = counters();
            m.run_block(c.entry);
            expect_added(start, answer == 0 ? c.cycles_z : c.cycles_nz, c.instructions);
            EXPECT_EQ(m.pc(), RETURN_ADDRESS);
            EXPECT_EQ(m.d(0), answer);
        }
    }
}

TEST(BoxTableWords, ShowNoDifferenceUnderVerification) {
    for (uint32_t entry : {0x00F068u, 0x00F120u, 0x00F1FCu, 0x00F230u, 0x00F276u, 0x00F2C4u, 0x00F362u,
                           0x00F398u, 0x00F3DCu, 0x00F3F4u, 0x00F3FEu, 0x00F43Eu, 0x00F462u}) {
        for (uint8_t code : {uint8_t{3}, uint8_t{7}}) {
            SCOPED_TRACE(testing::Message() << std::hex << entry << " " << int(code));
            GameMachine m;
            prepare(m, code);
            expect_verified_block(m, entry);
        }
    }
}

}  // namespace
