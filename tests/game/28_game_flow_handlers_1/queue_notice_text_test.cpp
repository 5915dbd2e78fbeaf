// queue_notice_text: the single block for region_code 0, the five pieces for any other value,
// each a queue_text call with its own registers; and the entries inside the routine's last
// call and in its text.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "28_game_flow_handlers_1/attract_flow_machine.h"

namespace {

using namespace attract_flow;

constexpr uint32_t RETURN_POINT = 0x00B078;  // where the notice screen's call comes back

// What queue_text was given: attribute word, width - 1, rows - 1, VRAM address, string.
struct Piece {
    uint16_t d0, d1, d2, d3;
    uint32_t a0;
};

const std::vector<Piece> SINGLE_BLOCK = {{0x1F00, 11, 5, 0x7357, 0x00B200}};
const std::vector<Piece> FIVE_PIECES = {
    {0x2F00, 10, 0, 0x7377, 0x00B248}, {0x2F00, 11, 0, 0x7358, 0x00B253}, {0x2E00, 11, 2, 0x7359, 0x00B25F},
    {0x2E00, 4, 0, 0x737C, 0x00B283},  {0x2C00, 3, 0, 0x741C, 0x00B288},
};

void expect_pieces(const FlowMachine& f, const std::vector<Piece>& want) {
    ASSERT_EQ(f.calls.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        const ServiceCall& c = f.calls[i];
        EXPECT_EQ(c.target, queue_text);
        // Only the low words are loaded: the high words are what the caller left.
        EXPECT_EQ(c.d0, 0xAAAA0000u | want[i].d0);
        EXPECT_EQ(c.d1, 0xBBBB0000u | want[i].d1);
        EXPECT_EQ(c.d2, 0xCCCC0000u | want[i].d2);
        EXPECT_EQ(c.d3, 0xDDDD0000u | want[i].d3);
        EXPECT_EQ(c.a0, want[i].a0);
    }
}

TEST(QueueNoticeText, RegionCodeChoosesTheBlockOrTheFivePieces) {
    for (uint8_t region : {0x00, 0x01, 0x02, 0x80}) {
        SCOPED_TRACE(region);
        FlowMachine f({queue_text});
        GameMachine& m = f.m;
        m.write8(region_code, region);
        m.d(0) = 0xAAAA0000;
        m.d(1) = 0xBBBB0000;
        m.d(2) = 0xCCCC0000;
        m.d(3) = 0xDDDD0000;
        m.a(0) = 0x00123456;
        m.a(7) -= 4;
        m.write32(m.a(7), RETURN_POINT);
        const uint32_t sp = m.a(7);
        m.pc() = queue_notice_text;
        ASSERT_TRUE(m.run_until(RETURN_POINT));
        expect_pieces(f, region == 0 ? SINGLE_BLOCK : FIVE_PIECES);
        EXPECT_EQ(m.a(7), sp + 4);
        // The caller's A0 is gone: it holds the last string's address (the stand-in leaves it).
        EXPECT_EQ(m.a(0), region == 0 ? 0x00B200u : 0x00B288u);
    }
}

TEST(QueueNoticeText, PathTotals) {
    for (uint8_t region : {0x00, 0x07}) {
        FlowMachine f({});
        f.m.write8(region_code, region);
        f.run_one_block(queue_notice_text);
        EXPECT_EQ(f.m.pc(), queue_text);
        EXPECT_EQ(f.m.read32(f.m.a(7)), region == 0 ? 0x00B170u : 0x00B18Eu);
        EXPECT_EQ(cpu.cycles, region == 0 ? 88 : 86);
        EXPECT_EQ(cpu.instr_count, 9u);
    }
}

// Entered at the load of D3 of the fourth piece: D0-D2 as found.
TEST(QueueNoticeText, EntryAtTheFourthPiecesAddressLoad) {
    FlowMachine f({});
    GameMachine& m = f.m;
    m.d(0) = 0x11111111;
    m.d(1) = 0x22222222;
    m.d(2) = 0x33333333;
    f.run_one_block(0x00B1B6);
    EXPECT_EQ(m.d(0), 0x11111111u);
    EXPECT_EQ(m.d(1), 0x22222222u);
    EXPECT_EQ(m.d(2), 0x33333333u);
    EXPECT_EQ(m.d(3) & 0xFFFF, 0x7359u);
    EXPECT_EQ(m.a(0), 0x00B25Fu);
    EXPECT_EQ(m.pc(), queue_text);
    EXPECT_EQ(m.read32(m.a(7)), 0x00B1C6u);
    EXPECT_EQ(cpu.cycles, 40);
}

TEST(QueueNoticeText, EntriesInsideTheLastCallAndTheText) {
    {
        // The last JSR's low address word: MOVE.B D6,(A3), then the return.
        FlowMachine f({});
        f.m.d(6) = 0x123456C7;
        f.m.a(3) = 0x104200;
        f.run_one_block(0x00B1FC);
        EXPECT_EQ(f.m.read8(0x104200), 0xC7);
        EXPECT_EQ(f.m.flag(FLAG_N), 1);
        EXPECT_EQ(f.m.pc(), CALLER);
        EXPECT_EQ(cpu.cycles, 24);
    }
    {
        // The text's first bytes: four MOVE.L -(A0),D0, then a BRA.S into the text.
        FlowMachine f({});
        GameMachine& m = f.m;
        m.a(0) = 0x104310;
        m.write32(0x104300, 0x80000001);
        m.run_block(0x00B200);
        EXPECT_EQ(m.a(0), 0x104300u);
        EXPECT_EQ(m.d(0), 0x80000001u);  // the last long read
        EXPECT_EQ(m.flag(FLAG_N), 1);
        EXPECT_EQ(m.pc(), 0x00B26Bu);
        EXPECT_EQ(cpu.cycles, 66);
        EXPECT_EQ(cpu.instr_count, 5u);
    }
}

}  // namespace
