// The roaming object's own action starts each set bit 6 of object_flags themselves: a block whose
// flags byte is clear must hold exactly $40 when set_object_action is called (the fixture's
// stand-in checks the bit at the call).
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "roaming_object_fixture.h"

namespace {

using namespace roaming;

TEST(RoamingObjectMutationCases, EachActionStartSetsBitSixOfClearFlags) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint16_t selector;
        std::deque<uint8_t> randoms;
        const char* action;
    };
    const Case cases[] = {
        {"constructor, intro path: action $80", 0x012726, 1, {}, "action 80"},
        {"intro: action $85", 0x012778, 0, {}, "action 85"},
        {"idle: action $80", 0x0127D4, 0, {0x02}, "action 80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object o;
        o.m.write16(FLOW_SELECTOR, c.selector);
        o.m.write8(o.at(OBJECT_FLAGS), 0);
        o.randoms = c.randoms;
        o.pass(c.entry);
        ASSERT_FALSE(o.log.empty());
        EXPECT_NE(std::find(o.log.begin(), o.log.end(), c.action), o.log.end());
        EXPECT_EQ(o.m.read8(o.at(OBJECT_FLAGS)), 0x40);
    }
}

}  // namespace
