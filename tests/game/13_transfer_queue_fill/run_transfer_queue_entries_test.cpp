// The entries of run_transfer_queue one block at a time: the moves at every translated position
// of the run, the two back edges with the budget left or spent, the resume points, and the
// entries inside instructions (a move's second word, the final clear's displacement, and the
// byte decoder's last words just ahead of the routine).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "queue_consumer_fixture.h"

namespace {

using namespace queue_consumer;

constexpr uint32_t WORDS = 0x106000;  // queue words for entries that start inside the walk

void push_return(GameMachine& m) {
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
}

// Every translated move position: the words of the rest of the row go out, and with the
// queue's end behind them the routine clears the mark and returns: 16 x n + 74 cycles,
// n + 6 instructions.
TEST(RunTransferQueueEntries, EachMovePositionCopiesTheRestOfTheRowAndEnds) {
    const uint32_t positions[] = {0x001BF0, 0x001C00, 0x001C0C, 0x001C10, 0x001C14, 0x001C18,
                                  0x001C1C, 0x001C20, 0x001C24, 0x001C28, 0x001C2C, 0x001C34,
                                  0x001C3C, 0x001C58, 0x001C60, 0x001C68, 0x001C74, LAST_MOVE};
    for (uint32_t entry : positions) {
        const uint32_t n = (LAST_MOVE - entry) / 4 + 1;
        SCOPED_TRACE(::testing::Message() << std::hex << "entry $" << entry << std::dec << ", " << n << " words");
        GameMachine m;
        fill_vram();
        m.write16(0x3C0004, 0x0020);
        m.write16(0x3C0000, 0x7005);
        std::vector<BusWrite> want;
        for (uint32_t k = 0; k < n; ++k) {
            const uint16_t w = static_cast<uint16_t>(0x1100 + k);
            m.write16(WORDS + 2 * k, w);
            want.push_back({VRAM_DATA, w});
        }
        m.write16(WORDS + 2 * n, 0xFFFF);
        m.write16(QUEUE, 0x7005);
        m.a(3) = WORDS;
        m.a(6) = 0x3C0000;
        m.a(0) = entry;
        m.d(2) = 0x55550000;
        m.d(3) = 0x66667005;
        push_return(m);
        const Counters start = counters();
        std::vector<AccessLogEntry> log = recorded([&] { m.run_block(entry); });

        EXPECT_EQ(video_writes_in(log), want);
        EXPECT_EQ(vram(0x7005 + 32 * (n - 1)), 0x1100 + n - 1);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        EXPECT_EQ(m.a(3), WORDS + 2 * n);
        EXPECT_EQ(m.d(2), 0x5555FFFFu);
        EXPECT_EQ(m.d(3), 0x66667006u);
        EXPECT_EQ(m.read16(QUEUE), 0x0000);
        expect_added(start, 16 * n + 74, n + 6);
    }
}

// A back edge with budget left goes on in the same block to the next row's address and jump;
// with the budget spent it leaves at its loop head, the state of the walk in the registers.
struct BackEdge {
    const char* name;
    uint32_t entry;
    uint16_t d2, d3;
    std::vector<uint16_t> words;  // from A3
    int64_t budget;
    uint32_t pc;
    uint32_t a3_advance;
    uint16_t d2_out, d3_out;
    uint8_t ccr_out;
    std::vector<BusWrite> writes;
    int64_t cycles;
    uint64_t instructions;
};

TEST(RunTransferQueueEntries, BackEdgesGoOnOrLeaveAtTheirLoopHeads) {
    const BackEdge cases[] = {
        {"row edge, budget left", 0x001C74, 1, 0x7100, {1, 2, 3}, INT64_MAX, 0x001C74, 6, 0, 0x7101, 0x00,
         {{VRAM_DATA, 1}, {VRAM_DATA, 2}, {VRAM_DATA, 3}, {VRAM_ADDRESS, 0x7101}}, 62 + 16, 5 + 2},
        {"row edge, budget spent", 0x001C74, 1, 0x7100, {1, 2, 3}, 0, ROW_LOOP, 6, 0, 0x7101, 0x00,
         {{VRAM_DATA, 1}, {VRAM_DATA, 2}, {VRAM_DATA, 3}}, 62, 5},
        {"row address $FFFF wraps to 0", LAST_MOVE, 1, 0xFFFF, {9}, 0, ROW_LOOP, 2, 0, 0x0000, 0x15,
         {{VRAM_DATA, 9}}, 30, 3},
        // The end test reads the next record's address $7200: C = 1 for any word but $FFFF.
        {"record edge, budget left", LAST_MOVE, 0, 0x7100, {4, 0x7200, 0, 0, 5}, INT64_MAX, LAST_MOVE, 8, 0,
         0x7200, 0x00, {{VRAM_DATA, 4}, {VRAM_ADDRESS, 0x7200}}, 56 + 68, 5 + 10},
        {"record edge, budget spent", LAST_MOVE, 0, 0x7100, {4, 0x7200, 0, 0, 5}, 0, RECORD_LOOP, 2, 0xFFFF,
         0x7101, 0x01, {{VRAM_DATA, 4}}, 56, 5},
    };
    for (const BackEdge& c : cases) {
        SCOPED_TRACE(c.name);
        GameMachine m;
        fill_vram();
        for (size_t i = 0; i < c.words.size(); ++i) m.write16(WORDS + 2 * static_cast<uint32_t>(i), c.words[i]);
        m.a(3) = WORDS;
        m.a(6) = 0x3C0000;
        m.a(0) = c.entry;
        m.d(2) = 0xABCD0000u | c.d2;
        m.d(3) = 0x12340000u | c.d3;
        set_ccr(m, 0x0A);
        const Counters start = counters();
        std::vector<AccessLogEntry> log = recorded([&] { m.run_block(c.entry, c.budget); });

        EXPECT_EQ(video_writes_in(log), c.writes);
        EXPECT_EQ(m.pc(), c.pc);
        EXPECT_EQ(m.a(3), WORDS + c.a3_advance);
        EXPECT_EQ(m.d(2), 0xABCD0000u | c.d2_out);
        EXPECT_EQ(m.d(3), 0x12340000u | c.d3_out);
        if (c.budget == 0) {
            EXPECT_EQ(m.a(0), c.entry) << "the jump target is kept for the resume";
        }
        EXPECT_EQ(ccr(), c.ccr_out);
        expect_added(start, c.cycles, c.instructions);
    }
}

// The resume points inside the routine, each with the state its entry takes as found.
struct Resume {
    const char* name;
    uint32_t entry;
    std::function<void(GameMachine&)> set;
    uint32_t pc;
    std::vector<BusWrite> writes;
    std::function<void(GameMachine&)> check;
    int64_t cycles;
    uint64_t instructions;
};

TEST(RunTransferQueueEntries, ResumePointsRunTheRestOfTheWalk) {
    const Resume cases[] = {
        {"first-word test, empty queue", 0x001BBE,
         [](GameMachine& m) { m.write16(QUEUE, 0); m.a(3) = QUEUE; },
         GameMachine::RETURN_SENTINEL, {},
         [](GameMachine& m) { EXPECT_EQ(m.read16(QUEUE), 0); EXPECT_EQ(ccr(), 0x14); }, 50, 4},
        {"first-word test, one record", 0x001BBE,
         [](GameMachine& m) { put_records(m, QUEUE, {{0x7044, 0, 0, {0x1234}}}); m.a(3) = QUEUE; },
         LAST_MOVE, {{VRAM_MODULO, 0x20}, {VRAM_ADDRESS, 0x7044}},
         [](GameMachine& m) { EXPECT_EQ(m.a(3), QUEUE + 6); EXPECT_EQ(m.a(0), LAST_MOVE); EXPECT_EQ(ccr(), 0x00); }, 104, 13},
        // Width 40: the jump lands on the first move, whose position runs in the interpreter.
        {"record loop head", RECORD_LOOP,
         [](GameMachine& m) { put_records(m, WORDS, {{0x7000, 39, 0, std::vector<uint16_t>(40, 7)}}); m.a(3) = WORDS; },
         0x001BE0, {{VRAM_ADDRESS, 0x7000}},
         [](GameMachine& m) {
             EXPECT_EQ(m.d(0) & 0xFFFF, 0xFF64u);
             EXPECT_EQ(m.d(2) & 0xFFFF, 0u);
             EXPECT_EQ(m.a(3), WORDS + 6);
             EXPECT_EQ(ccr(), 0x10);  // X from the negation of a non-zero word
         },
         68, 10},
        {"from the first doubling", 0x001BD4,
         [](GameMachine& m) { m.a(0) = LAST_MOVE; m.d(0) = 0x00000002; m.d(3) = 0x7050; },
         0x001C74, {{VRAM_ADDRESS, 0x7050}},
         [](GameMachine& m) { EXPECT_EQ(m.d(0), 0x0000FFF8u); EXPECT_EQ(m.a(0), 0x001C74u); }, 36, 6},
        {"from the addition to A0", 0x001BDA,
         [](GameMachine& m) { m.a(0) = LAST_MOVE; m.d(0) = 0x0000FFE0; m.d(3) = 0x7051; },
         0x001C5C, {{VRAM_ADDRESS, 0x7051}},
         [](GameMachine& m) { EXPECT_EQ(m.a(0), 0x001C5Cu); }, 24, 3},
        {"row loop head", ROW_LOOP,
         [](GameMachine& m) { m.a(0) = 0x001C68; m.d(3) = 0x7321; },
         0x001C68, {{VRAM_ADDRESS, 0x7321}}, [](GameMachine&) {}, 16, 2},
        {"row count, more rows", 0x001C82,
         [](GameMachine& m) { m.d(2) = 3; m.a(0) = 0x001C60; m.d(3) = 0x7400; },
         0x001C60, {{VRAM_ADDRESS, 0x7400}},
         [](GameMachine& m) { EXPECT_EQ(m.d(2), 2u); }, 10 + 16, 1 + 2},
        {"row count, last row, queue ends", 0x001C82,
         [](GameMachine& m) { m.d(2) = 0; m.write16(WORDS, 0xFFFF); m.a(3) = WORDS; m.write16(QUEUE, 0x7400); },
         GameMachine::RETURN_SENTINEL, {},
         [](GameMachine& m) { EXPECT_EQ(m.read16(QUEUE), 0); EXPECT_EQ(ccr(), 0x14); }, 70, 5},
        {"final clear", 0x001C8E,
         [](GameMachine& m) { m.write16(QUEUE, 0x7400); },
         GameMachine::RETURN_SENTINEL, {},
         [](GameMachine& m) { EXPECT_EQ(m.read16(QUEUE), 0); EXPECT_EQ(ccr(), 0x14); }, 32, 2},
    };
    for (const Resume& c : cases) {
        SCOPED_TRACE(c.name);
        GameMachine m;
        fill_vram();
        push_return(m);
        m.a(6) = 0x3C0000;
        c.set(m);
        set_ccr(m, 0x1B);
        const Counters start = counters();
        std::vector<AccessLogEntry> log = recorded([&] { m.run_block(c.entry); });
        EXPECT_EQ(m.pc(), c.pc);
        EXPECT_EQ(video_writes_in(log), c.writes);
        c.check(m);
        expect_added(start, c.cycles, c.instructions);
    }
}

// Entered at a move's second word, the rest of the run reads as ORI.B #$5B,D2 (the last as
// ORI.B #$43,D2, the row advance its immediate): 8 x n + 10 cycles with the row count, which
// always loops, no bus access, X kept. With budget left the row loop head follows in the block.
TEST(RunTransferQueueEntries, SecondWordOfAMoveReadsAsByteOrsIntoD2) {
    struct Case {
        uint32_t entry;
        uint32_t ors;
        uint32_t d2_in, d2_out;
        int64_t budget;
    };
    const Case cases[] = {
        {0x001C02, 32, 0x00000000, 0x0000005A, 0},        {0x001C16, 27, 0x12340080, 0x123400DA, 0},
        {0x001C1A, 26, 0x0000FFFF, 0x0000FFFE, 0},        {0x001C32, 20, 0xFFFF0100, 0xFFFF015A, 0},
        {0x001C36, 19, 0x000000A4, 0x000000FE, 0},        {0x001C3E, 17, 0x00000001, 0x0000005A, 0},
        {0x001C52, 12, 0x00000024, 0x0000007E, 0},        {0x001C56, 11, 0x00000000, 0x0000005A, INT64_MAX},
        {0x001C5A, 10, 0x00000000, 0x0000005A, 0},        {0x001C62, 8, 0x00000000, 0x0000005A, 0},
        {0x001C72, 4, 0x00000080, 0x000000DA, INT64_MAX}, {0x001C76, 3, 0x00000000, 0x0000005A, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        fill_vram();
        m.d(2) = c.d2_in;
        m.d(3) = 0x7777;
        m.a(0) = 0x001C68;
        m.a(3) = WORDS;
        m.a(6) = 0x3C0000;
        set_ccr(m, 0x17);
        const Counters start = counters();
        std::vector<AccessLogEntry> log = recorded([&] { m.run_block(c.entry, c.budget); });

        EXPECT_EQ(m.d(2), c.d2_out);
        EXPECT_EQ(m.a(3), WORDS);
        EXPECT_EQ(m.d(3), 0x7777u);
        const uint8_t n = (c.d2_out & 0x80) ? 0x08 : 0x00;
        if (c.budget == 0) {
            EXPECT_TRUE(log.empty());
            EXPECT_EQ(m.pc(), ROW_LOOP);
            EXPECT_EQ(ccr(), 0x10 | n);
            expect_added(start, 8 * c.ors + 10, c.ors + 1);
        } else {
            EXPECT_EQ(video_writes_in(log), (std::vector<BusWrite>{{VRAM_ADDRESS, 0x7777}}));
            EXPECT_EQ(m.pc(), 0x001C68u);
            EXPECT_EQ(ccr(), 0x10);  // N, Z, V, C of the address move
            expect_added(start, 8 * c.ors + 10 + 16, c.ors + 1 + 2);
        }
    }
}

// The final clear's displacement $C1DC read as MULS.W (A4)+,D0 (a fixed 42 cycles), then the
// return.
TEST(RunTransferQueueEntries, ClearDisplacementReadsAsSignedMultiply) {
    struct Case {
        uint32_t d0_in;
        uint16_t factor;
        uint32_t d0_out;
        uint8_t ccr_out;
    };
    const Case cases[] = {
        {0x1234FFFF, 0x0002, 0xFFFFFFFE, 0x18},
        {0x00007FFF, 0x7FFF, 0x3FFF0001, 0x10},
        {0xFFFF0000, 0x8000, 0x00000000, 0x14},
    };
    for (const Case& c : cases) {
        GameMachine m;
        push_return(m);
        m.write16(WORDS, c.factor);
        m.a(4) = WORDS;
        m.d(0) = c.d0_in;
        set_ccr(m, 0x13);
        const Counters start = counters();
        m.run_block(0x001C90);
        EXPECT_EQ(m.d(0), c.d0_out);
        EXPECT_EQ(m.a(4), WORDS + 2);
        EXPECT_EQ(ccr(), c.ccr_out);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        expect_added(start, 42 + 16, 2);
    }
}

// Just ahead of the routine: the byte decoder's MOVEQ #0,D6 and return, and the displacement
// word before them read as ORI.B #$00,D2, a test of D2's low byte that runs into the return.
TEST(RunTransferQueueEntries, ByteDecoderEndClearsD6OrTestsD2) {
    struct Case {
        const char* name;
        uint32_t entry;
        uint32_t d2;
        uint32_t d6_out;
        uint8_t ccr_out;
        int64_t cycles;
    };
    const Case cases[] = {
        {"MOVEQ #0,D6", 0x001BA8, 0x00000080, 0x00000000, 0x14, 20},
        {"test of a negative byte", 0x001BA6, 0x00000080, 0xCAFEF00D, 0x18, 24},
        {"test of a zero byte", 0x001BA6, 0x12345600, 0xCAFEF00D, 0x14, 24},
        {"test of a positive byte", 0x001BA6, 0x0000FF7F, 0xCAFEF00D, 0x10, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameMachine m;
        push_return(m);
        m.d(2) = c.d2;
        m.d(6) = 0xCAFEF00D;
        set_ccr(m, 0x1B);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();
        m.run_block(c.entry);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        EXPECT_EQ(m.d(6), c.d6_out);
        expect_registers_kept(before, {6});
        EXPECT_EQ(ccr(), c.ccr_out);
        expect_added(start, c.cycles, 2);
    }
}

}  // namespace
