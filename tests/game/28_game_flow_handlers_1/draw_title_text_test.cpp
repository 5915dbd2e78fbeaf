// draw_title_text: the string chosen by the flag bit, arcade_mode and the two record bytes, the
// position moved in game mode 2, and the MOVE.B displacement taken as a branch.
#include <gtest/gtest.h>

#include <cstdint>

#include "28_game_flow_handlers_1/attract_flow_machine.h"

namespace {

using namespace attract_flow;

constexpr uint32_t title_flags = 0x104196;  // bit 6: the first string
constexpr uint32_t arcade_mode = 0x10FD82;
constexpr uint32_t record_low = 0x10E006;
constexpr uint32_t record_high = 0x10E007;

struct TitleCase {
    bool bit6;
    uint8_t arcade, high, low;
    uint16_t mode;
    uint32_t text;
    uint16_t address;
};

TEST(DrawTitleText, ChoosesTheStringAndThePosition) {
    const TitleCase cases[] = {
        {true, 1, 1, 1, 4, 0x00B40E, 0x7178},   // bit 6 wins over everything
        {false, 0, 1, 1, 4, 0x00B421, 0x7178},  // not in the coin-operated mode
        {false, 1, 0, 0, 4, 0x00B434, 0x7178},  // record 0
        {false, 1, 1, 1, 4, 0x00B46D, 0x7178},  // record 2 × 1 + 1 = 3
        {false, 1, 0, 2, 4, 0x00B45A, 0x7178},  // record 2
        {false, 1, 0x80, 1, 4, 0x00B447, 0x7178},  // 2 × $80 wraps in 8 bits: record 1
        {true, 0, 0, 0, 2, 0x00B40E, 0x7174},   // game mode 2 moves the line
        {false, 1, 1, 1, 2, 0x00B46D, 0x7174},
    };
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bit6 << " " << int(c.arcade) << " " << int(c.high) << " "
                                        << int(c.low) << " mode " << c.mode);
        FlowMachine f({queue_text});
        GameMachine& m = f.m;
        m.write8(title_flags, c.bit6 ? 0x40 : 0xBF);
        m.write8(arcade_mode, c.arcade);
        m.write8(record_high, c.high);
        m.write8(record_low, c.low);
        m.write16(game_mode, c.mode);
        m.d(0) = 0xFFFFFFFF;
        m.d(1) = 0xAAAA0000;
        m.d(2) = 0xBBBB0000;
        m.d(3) = 0xCCCC0000;
        ASSERT_TRUE(m.call(draw_title_text));
        ASSERT_EQ(f.calls.size(), 1u);
        const ServiceCall& q = f.calls[0];
        EXPECT_EQ(q.return_address, 0x00B40Cu);
        EXPECT_EQ(q.a0, c.text);
        EXPECT_EQ(q.d3, 0xCCCC0000u | c.address);
        EXPECT_EQ(q.d0 & 0xFFFF, 0x8300u);
        EXPECT_EQ(q.d1, 0xAAAA0012u);
        EXPECT_EQ(q.d2, 0xBBBB0000u);
        if (!c.bit6 && c.arcade) {
            EXPECT_EQ(q.d0 >> 16, 0u);  // the record index was zero-extended
        }
    }
}

TEST(DrawTitleText, DisplacementWordBranchesToTheOddAddress) {
    GameMachine m;
    m.run_block(0x00B3D6);
    EXPECT_EQ(m.pc(), 0x00B3DFu);
}

}  // namespace
