// actor_check_related_state and actor_lookup_251: D0 = 0 for a flagged action in 572-591 or
// 603-607 (signed), else -1; one reads the related object, the other the actor's copies.
#include <gtest/gtest.h>

#include <cstdint>

#include "actor_services.h"

namespace {

using namespace actor;

struct RangeCase {
    uint8_t flags;
    uint16_t action;
    uint32_t d0;
};

constexpr RangeCase CASES[] = {
    {0x01, 571, 0xFFFFFFFF}, {0x01, 572, 0}, {0x01, 591, 0}, {0x01, 592, 0xFFFFFFFF},
    {0x01, 602, 0xFFFFFFFF}, {0x01, 603, 0}, {0x01, 607, 0}, {0x01, 608, 0xFFFFFFFF},
    {0x01, 0x8000, 0xFFFFFFFF}, {0xFF, 580, 0}, {0xFE, 580, 0xFFFFFFFF}, {0x00, 605, 0xFFFFFFFF},
};

TEST(RelatedMoveRangeTests, BothTestsAnswerAlike) {
    for (const RangeCase& c : CASES) {
        SCOPED_TRACE(::testing::Message() << int(c.flags) << " " << c.action);
        GameMachine m;
        m.a(4) = ACTOR;
        m.a(3) = OTHER;
        m.write8(OTHER + 205, c.flags);
        m.write16(OTHER + ACTION, c.action);
        m.write8(ACTOR + 251, c.flags);
        m.write16(ACTOR + 254, c.action);
        m.d(0) = 0x12345678;
        set_ccr(m, 0x1F);
        ASSERT_TRUE(m.call(0x060196));
        EXPECT_EQ(m.d(0), c.d0);
        EXPECT_EQ(ccr(), c.d0 ? 0x18 : 0x14);
        m.d(0) = 0x12345678;
        ASSERT_TRUE(m.call(0x0601C6));
        EXPECT_EQ(m.d(0), c.d0);
        EXPECT_EQ(ccr(), c.d0 ? 0x18 : 0x14);
        // entered at the bit-number words the flag test is skipped: the action alone decides
        const bool in_range = (c.action >= 572 && c.action <= 591) || (c.action >= 603 && c.action <= 607);
        ASSERT_TRUE(m.call(0x060198));
        EXPECT_EQ(m.d(0), in_range ? 0u : 0xFFFFFFFFu);
        ASSERT_TRUE(m.call(0x0601C8));
        EXPECT_EQ(m.d(0), in_range ? 0u : 0xFFFFFFFFu);
    }
}

TEST(RelatedMoveRangeTests, LaterStartsFollowTheCallersFlags) {
    GameMachine m;
    m.a(4) = ACTOR;
    m.a(3) = OTHER;
    m.write16(OTHER + ACTION, 700);
    m.write16(ACTOR + 254, 700);
    set_ccr(m, 0x04);  // Z: "less or equal" holds at $0601AC and $0601DC
    ASSERT_TRUE(m.call(0x0601AC));
    EXPECT_EQ(m.d(0), 0u);
    set_ccr(m, 0x04);
    ASSERT_TRUE(m.call(0x0601DC));
    EXPECT_EQ(m.d(0), 0u);
    set_ccr(m, 0x00);  // BGT taken at $0601BC and $0601EC
    ASSERT_TRUE(m.call(0x0601BC));
    EXPECT_EQ(m.d(0), 0xFFFFFFFFu);
    set_ccr(m, 0x04);
    ASSERT_TRUE(m.call(0x0601EC));
    EXPECT_EQ(m.d(0), 0u);
    set_ccr(m, 0x08);  // N: BLT taken at $0601B4 and $0601D4
    ASSERT_TRUE(m.call(0x0601B4));
    EXPECT_EQ(m.d(0), 0xFFFFFFFFu);
    set_ccr(m, 0x08);
    ASSERT_TRUE(m.call(0x0601D4));
    EXPECT_EQ(m.d(0), 0xFFFFFFFFu);
    m.d(0) = 0;
    ASSERT_TRUE(m.call(0x0601F2));
    EXPECT_EQ(m.d(0), 0xFFFFFFFFu);
}

}  // namespace
