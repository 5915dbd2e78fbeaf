// The closing step of every state of the block that closes with its mark: update, hit list, and
// +183 := 1 only while +175 is zero.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_2_fixture.h"

namespace {

using namespace block2;

TEST(Block2ClosingSteps, MarkOnlyWhile175IsClear) {
    struct State {
        uint32_t entry;
        uint16_t count;  // +164, for the states that count
    };
    const State states[] = {
        {0x046FB6, 0}, {0x047014, 5}, {0x047082, 0}, {0x047180, 0}, {0x0471DE, 5}, {0x04724A, 0}, {0x0472DE, 0},
        {0x047396, 0}, {0x047406, 0}, {0x047460, 0}, {0x0477C2, 0}, {0x0478A8, 1}, {0x047932, 0}, {0x047A66, 1},
        {0x047AF0, 0}, {0x047C2A, 0}, {0x047CD0, 0}, {0x047D4C, 0}, {0x047E26, 0}, {0x047E80, 0}, {0x047FFA, 0},
        {0x048054, 0}, {0x047EFE, 0}, {0x047F56, 5}, {0x0480D2, 0}, {0x04812A, 5}, {0x0481CE, 0}, {0x04826E, 0},
        {0x04832A, 0}, {0x0483D4, 0}, {0x048460, 0}, {0x04852E, 0}, {0x04865C, 0}, {0x0486DC, 5}, {0x0486F2, 0},
        {0x048758, 0},
    };
    for (const State& st : states) {
        for (uint8_t check : {0x00, 0x01}) {
            SCOPED_TRACE(testing::Message() << std::hex << st.entry << " " << int(check));
            Block2 b;
            b.steps_vspeed = true;
            b.vspeed_after = 1;
            b.m.write16(P1 + COUNT, st.count);
            b.m.write8(P1 + CLOSING_CHECK, check);
            ASSERT_TRUE(b.pass(st.entry));
            const std::vector<uint32_t> r = b.routines();
            ASSERT_GE(r.size(), 2u);
            EXPECT_EQ(r[r.size() - 2], UPDATE_FIGHTER);
            EXPECT_EQ(r.back(), HIT_LIST);
            EXPECT_EQ(b.m.read8(P1 + CLOSING_MARK), check ? 0x55 : 1);
        }
    }
}

}  // namespace
