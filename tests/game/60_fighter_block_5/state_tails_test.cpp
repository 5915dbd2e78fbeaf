// The state tails: every state that ends its pass through the update, the hit list and the
// closing step sets +183 only while +175 is clear (the bytes beside +175 set, so a test of the
// wrong byte shows), for the fighter and the partner alike.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_5_fixture.h"

namespace {

using namespace block5;

TEST(Block5StateTails, MarkOnlyWhile175IsClear) {
    struct Tail {
        uint32_t block, state;
        uint8_t anim;
    };
    const Tail tails[] = {
        // fighter states, on a pass that ends in the tail
        {P1, 0x04AFE0, 0x00}, {P1, 0x04AFE0, 0x80}, {P1, 0x04B046, 0x00}, {P1, 0x04B0A8, 0x00},
        {P1, 0x04B1A4, 0x00}, {P1, 0x04B20A, 0x00}, {P1, 0x04B268, 0x80}, {P1, 0x04B2CE, 0x00},
        {P1, 0x04B48E, 0x00}, {P1, 0x04B4E6, 0x00}, {P1, 0x04B7E0, 0x00}, {P1, 0x04B852, 0x00},
        {P1, 0x04B8B8, 0x00}, {P1, 0x04B92A, 0x00}, {P1, 0x04BA5E, 0x00}, {P1, 0x04BAB0, 0x00},
        {P1, 0x04BB26, 0x00}, {P1, 0x04BD82, 0x00}, {P1, 0x04C21E, 0x00}, {P1, 0x04C25C, 0x00},
        {P1, 0x04C2BA, 0x00}, {P1, 0x04B636, 0x00}, {P1, 0x04B68E, 0x00}, {P1, 0x04BE28, 0x00},
        {P1, 0x04C360, 0x00},
        // partner states
        {PARTNER, 0x04B128, 0x00}, {PARTNER, 0x04B344, 0x00}, {PARTNER, 0x04B9BA, 0x00},
        {PARTNER, 0x04BBF2, 0x00}, {PARTNER, 0x04BC64, 0x00}, {PARTNER, 0x04BEFE, 0x00},
        {PARTNER, 0x04BF62, 0x00}, {PARTNER, 0x04C44E, 0x00}, {PARTNER, 0x04C4A8, 0x00},
    };
    for (const Tail& t : tails) {
        for (uint8_t mark_block : {0x00, 0x01, 0x80}) {
            SCOPED_TRACE(testing::Message() << std::hex << t.state << " " << int(mark_block));
            Block5 b;
            b.m.write8(t.block + ANIM_FLAGS, t.anim);
            b.m.write8(t.block + CLOSING_CHECK, mark_block);
            b.m.write8(t.block + CLOSING_CHECK - 1, 0xFF);
            b.m.write8(t.block + CLOSING_CHECK + 1, 0xFF);
            b.m.write16(t.block + TIMER, 10);
            b.m.write32(t.block + HEIGHT, 0x00100000);
            b.m.write16(P1 + ACTION, t.state == 0x04BEFE || t.state == 0x04BF62 ? 0xCB : 0xCF);
            b.m.write8(P1 + LINK_STATE, 1);
            b.m.write8(0x1080AF, 0x01);  // +175 of A5's block, which no tail reads
            b.m.write8(0x1080B7, 0x55);
            if (t.block == P1) {
                ASSERT_TRUE(b.pass(t.state));
            } else {
                ASSERT_TRUE(b.partner_pass(t.state));
            }
            EXPECT_EQ(b.routines().back(), HIT_LIST);
            EXPECT_EQ(b.m.read8(t.block + CLOSING_MARK), mark_block ? 0x55 : 0x01);
            EXPECT_EQ(b.m.read8(0x1080B7), 0x55);
        }
    }
}

}  // namespace
