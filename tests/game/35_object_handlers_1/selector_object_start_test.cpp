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
            EXPECT_TRUE(s.routines().empty()) << "neither set up nor drawn";
            EXPECT_EQ(m.read32(TASK + HANDLER), REMOVE_TASK);
        } else {
            EXPECT_EQ(s.routines(), (std::vector<uint32_t>{INIT_OBJECT, SET_ACTION}));
            EXPECT_EQ(s.records(), std::vector<uint32_t>{c.record});
            EXPECT_EQ(s.actions(), std::vector<uint16_t>{c.action});
            EXPECT_FALSE(s.action_without_bit_6());
            EXPECT_EQ(m.read32(TASK + HANDLER), ANIMATE_AND_DISPLAY);
        }
    }
}

// The record before the constructor is ROM data: the test image gets words that fit what is
// known of them (an ORI.B #0 to (A0), then instructions whose only register effect ORs D0 with
// $0C6D00FF together with the constructor's first compare taken as ORI.L's operand), and the
// decode runs on through the placed constructor into its call of init_object_from_record.
TEST(ObjectRecordDecode015E66, RunsIntoTheInitCallWithTheStatedEffects) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.patch_rom(0x015E66, {0x0010, 0x0000,    // ORI.B #0,(A0)
                           0x0000, 0x00FD,    // ORI.B #$FD,D0
                           0x4E71, 0x4E71,    // NOP, NOP
                           0x0080});          // ORI.L #$0C6D0002,D0 with the constructor's words
    constexpr uint32_t BYTES = 0x10C000, LONG = 0x10D000;
    m.a(0) = BYTES;
    m.a(6) = LONG;
    m.d(0) = 0x80000000;
    m.d(3) = 0x11223344;
    m.write8(BYTES, 0x80);
    m.write8(TASK + 0x6700, 0x10);
    m.write8(TASK + 3, 0x02);
    m.write32(LONG, 0x00000001);
    m.run_block(0x015E66);
    EXPECT_EQ(pending_call(m), (RecordedCall{INIT_OBJECT, 0x015E90}));
    EXPECT_EQ(m.read8(BYTES), 0x80);
    EXPECT_EQ(m.d(0), 0x8C6D00FFu);
    EXPECT_EQ(m.d(3), 0x11223364u);  // $44 + $10 + $10
    EXPECT_EQ(m.read8(TASK + 3), 0x6F);
    EXPECT_EQ(m.read32(LONG), 0x41FA0651u);
}

}  // namespace
