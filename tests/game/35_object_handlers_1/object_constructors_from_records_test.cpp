// The basic object constructors: each loads its own record, starts its own action with bit 6
// of the object flags set and installs its own next handler, in one pass.
#include <gtest/gtest.h>

#include <cstdint>

#include "stage_object_services.h"

namespace {

using namespace stage_objects;

struct Member {
    uint32_t start, record;
    uint16_t action;
    uint32_t next_handler;
};

constexpr Member kMembers[] = {
    {0x013DE2, 0x014280, 0x005B, 0x013E02}, {0x01455A, 0x014648, 0x009E, 0x017900},
    {0x014664, 0x0146C4, 0x006B, 0x017900}, {0x014684, 0x0146D2, 0x006C, 0x017900},
    {0x0146A4, 0x0146E0, 0x006B, 0x017900}, {0x014DD6, 0x015B76, 0x0070, 0x014E4E},
    {0x014DF6, 0x015B84, 0x0070, 0x014E4E}, {0x014E16, 0x015B92, 0x0070, 0x014E36},
    {0x015D94, 0x015E58, 0x003F, 0x015E14}, {0x015DB4, 0x015E66, 0x0040, 0x015E14},
    {0x015DD4, 0x015E66, 0x0041, 0x015E14}, {0x015DF4, 0x015E66, 0x0042, 0x015E14},
    {0x015F24, 0x016512, 0x0015, 0x017900}, {0x015F44, 0x016520, 0x0016, 0x017900},
    {0x015F64, 0x01652E, 0x000D, 0x017900}, {0x015F84, 0x01653C, 0x000E, 0x017900},
    {0x015FA4, 0x01654A, 0x000D, 0x017900}, {0x015FC4, 0x016558, 0x000E, 0x017900},
    {0x016180, 0x01659E, 0x0014, 0x017900}, {0x0161A0, 0x0165AC, 0x0014, 0x017900},
    {0x016D14, 0x01752A, 0x002F, 0x016D34}, {0x017562, 0x017582, 0x0066, 0x017900},
};

TEST(ObjectConstructorsFromRecords, EachMemberInitsStartsItsActionAndInstallsItsHandler) {
    for (const Member& member : kMembers) {
        SCOPED_TRACE(member.start);
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.d(0) = 0xABCD0000;
        m.write32(TASK + HANDLER, member.start);
        ASSERT_TRUE(m.call(member.start));
        EXPECT_EQ(s.routines(), (std::vector<uint32_t>{INIT_OBJECT, SET_ACTION}));
        EXPECT_EQ(s.records(), (std::vector<uint32_t>{member.record}));
        EXPECT_EQ(s.actions(), (std::vector<uint16_t>{member.action}));
        EXPECT_FALSE(s.action_without_bit_6());
        EXPECT_EQ(m.read32(TASK + HANDLER), member.next_handler);
        EXPECT_EQ(m.d(0), 0xABCD0000u | member.action);  // only the low word takes the action
    }
}

// Entered at the returns of its two calls, as the dispatcher resumes it, a member does the rest
// of its steps alone.
TEST(ObjectConstructorsFromRecords, ResumePointsRunTheRemainingSteps) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.run_block(0x015DD4);
    EXPECT_EQ(pending_call(m), (RecordedCall{INIT_OBJECT, 0x015DDC}));
    EXPECT_EQ(m.a(0), 0x015E66u);
    m.a(7) += 4;
    m.run_block(0x015DDC);
    EXPECT_EQ(pending_call(m), (RecordedCall{SET_ACTION, 0x015DEC}));
    EXPECT_EQ(m.d(0) & 0xFFFF, 0x0041u);
    EXPECT_TRUE(m.read8(TASK + OBJECT_FLAGS) & 0x40);
    m.a(7) += 4;
    ASSERT_TRUE(m.call(0x015DEC));
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x015E14u);
}

}  // namespace
