// The object chosen by flow_selector: record $0164E8 and action $10 for 2, removal without a
// set-up for 3, record $0164DA and action $0F for every other word.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "stage_object_services.h"

namespace {

using namespace stage_objects;

constexpr uint32_t START = 0x015E74, FLOW_SELECTOR = 0x10562C, ANIMATE_AND_DISPLAY = 0x017900;
constexpr uint32_t RECORD_OTHER = 0x0164DA, RECORD_2 = 0x0164E8;

TEST(SelectorObjectStart, SelectorPicksTheRecordOrRemoves) {
    struct Case {
        uint16_t selector;
        uint32_t record;  // 0: removed
        uint16_t action;
    };
    const Case cases[] = {
        {0, RECORD_OTHER, 0x0F},      {1, RECORD_OTHER, 0x0F},      {2, RECORD_2, 0x10},
        {3, 0, 0},                    {4, RECORD_OTHER, 0x0F},      {0xFFFF, RECORD_OTHER, 0x0F},
        {0x0102, RECORD_OTHER, 0x0F}, {0x0003 | 0x8000, RECORD_OTHER, 0x0F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selector);
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write32(TASK + HANDLER, START);
        m.write16(FLOW_SELECTOR, c.selector);
        ASSERT_TRUE(m.call(START));
        if (c.record == 0) {
            EXPECT_TRUE(s.calls.empty()) << "neither set up nor drawn";
            EXPECT_EQ(m.read32(TASK + HANDLER), REMOVE_TASK);
        } else {
            EXPECT_EQ(s.calls, (std::vector<uint32_t>{INIT_OBJECT, SET_ACTION}));
            EXPECT_EQ(s.records, std::vector<uint32_t>{c.record});
            EXPECT_EQ(s.actions, std::vector<uint16_t>{c.action});
            EXPECT_FALSE(s.action_without_bit_6);
            EXPECT_EQ(m.read32(TASK + HANDLER), ANIMATE_AND_DISPLAY);
        }
    }
}

}  // namespace
