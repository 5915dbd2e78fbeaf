// The scenery object chosen by flow_selector: record b and action $12 for 2, removal without a
// set-up for 3, record a and action $11 for every other word.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "stage_object_services.h"

namespace {

using namespace stage_objects;

// Runs the constructor at CREATE once per selector value on a fresh machine, so nothing carries
// over between cases. The handler long left in the task block shows which way it went:
// REMOVE_TASK, or the shared drawing handler after a set-up.
constexpr uint32_t CREATE = 0x015EC8, FLOW_SELECTOR = 0x10562C, ANIMATE_AND_DISPLAY = 0x017900;
constexpr uint32_t RECORD_A = 0x0164F6, RECORD_B = 0x016504;

TEST(SelectorSceneryObject, SelectorPicksTheRecordOrRemoves) {
    struct Case {
        uint16_t selector;
        uint32_t record;  // 0: removed
        uint16_t action;
    };
    // The selector is compared as a whole word: $0102 and $8002 end in 2 and $0103 ends in 3, yet
    // all three take record a.
    const Case cases[] = {
        {0, RECORD_A, 0x11},      {1, RECORD_A, 0x11},      {2, RECORD_B, 0x12},
        {3, 0, 0},                {4, RECORD_A, 0x11},      {0xFFFF, RECORD_A, 0x11},
        {0x0102, RECORD_A, 0x11}, {0x0103, RECORD_A, 0x11}, {0x8002, RECORD_A, 0x11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selector);
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write32(TASK + HANDLER, CREATE);
        m.write16(FLOW_SELECTOR, c.selector);
        ASSERT_TRUE(m.call(CREATE));
        EXPECT_EQ(m.read16(FLOW_SELECTOR), c.selector);
        if (c.record == 0) {
            EXPECT_TRUE(s.routines().empty()) << "neither set up nor drawn";
            EXPECT_EQ(m.read32(TASK + HANDLER), REMOVE_TASK);
        } else {
            // The exact list also proves that the creating pass neither updates nor displays the
            // object.
            EXPECT_EQ(s.routines(), (std::vector<uint32_t>{INIT_OBJECT, SET_ACTION}));
            EXPECT_EQ(s.records(), std::vector<uint32_t>{c.record});
            EXPECT_EQ(s.actions(), std::vector<uint16_t>{c.action});
            // False means bit 6 of +127 was already set when the action started.
            EXPECT_FALSE(s.action_without_bit_6());
            EXPECT_EQ(m.read32(TASK + HANDLER), ANIMATE_AND_DISPLAY);
        }
    }
}

}  // namespace
