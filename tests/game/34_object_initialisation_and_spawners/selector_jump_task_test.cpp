// selector_jump_task jumps through the table by 4 x flow_selector as a signed word index;
// object_end_handler makes remove_task the next handler.
#include <gtest/gtest.h>

#include <cstdint>

#include "scenery_object_services.h"

namespace {

using namespace scenery_objects;

constexpr uint32_t FLOW_SELECTOR = 0x10562C, TABLE = 0x012608;

TEST(SelectorJumpTask, JumpsToTheTablesLongForTheSelector) {
    struct Case {
        uint16_t selector;
        int32_t offset;  // from the table
    };
    const Case cases[] = {{0, 0}, {1, 4}, {3, 12}, {0x4000, 0}, {0x4001, 4}, {0x2000, -0x8000}, {0x3FFF, -4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selector);
        GameMachine m;
        // The table and the bytes around it are placed: the jumps go to the ROM's own longs,
        // which differ at every offset the cases reach.
        for (const Case& other : cases) {
            if (other.offset != c.offset) {
                ASSERT_NE(m.read32(TABLE + other.offset), m.read32(TABLE + c.offset));
            }
        }
        m.a(4) = BLOCK;
        m.write32(BLOCK, 0x0125FA);
        m.d(0) = 0xABCD0000;
        m.write16(FLOW_SELECTOR, c.selector);
        m.run_block(0x0125FA);
        uint32_t target = m.read32(TABLE + c.offset);
        EXPECT_EQ(m.pc(), target);
        EXPECT_EQ(m.a(0), target);
        EXPECT_EQ(m.d(0), 0xABCD0000u | static_cast<uint16_t>(c.selector * 4));
        EXPECT_EQ(m.read32(BLOCK), 0x0125FAu);  // the task's handler is left alone
    }
}

TEST(ObjectEndHandler, StoresRemoveTask) {
    GameMachine m;
    m.a(4) = BLOCK;
    m.write32(BLOCK, 0x012620);
    ASSERT_TRUE(m.call(0x012620));
    EXPECT_EQ(m.read32(BLOCK), REMOVE_TASK);
}

}  // namespace
