// find_action_in_list searches the eight words at $05AA12 for the action word; match_fixed_actions
// compares it with eight constants. Both answer in Z.
#include <gtest/gtest.h>

#include "decision_fixture.h"
#include "game_checks.h"

namespace {

using namespace decision;

constexpr uint32_t ACTION_LIST = 0x05AA12;

struct ListCase {
    uint16_t action;
    bool found;
    uint32_t d6;
};

TEST(ActionListTests, FindsTheFirstMatchingWordOrAnswersOne) {
    const ListCase cases[] = {
        {0x0100, true, 0},    // the first word
        {0x0107, true, 14},   // the eighth
        {0x0103, true, 6},    // the fourth and the sixth: the first position wins
        {0x0042, false, 16},  // none: D0 = 1 though it held the action
    };
    for (const ListCase& c : cases) {
        DecisionMachine f;
        f.m.patch_rom(ACTION_LIST, {0x0100, 0x0101, 0x0102, 0x0103, 0x0104, 0x0103, 0x0106, 0x0107});
        f.m.write16(FIGHTER + tb::ACTION, c.action);
        f.m.d(0) = 0xABCD0000;
        ASSERT_TRUE(f.m.call(FIND_ACTION_IN_LIST));
        EXPECT_EQ(f.m.flag(FLAG_Z) != 0, c.found) << c.action;
        EXPECT_EQ(f.m.d(6), c.d6) << c.action;
        EXPECT_EQ(f.m.a(0), ACTION_LIST);
        if (c.found) {
            EXPECT_EQ(f.m.d(0) & 0xFFFF, c.action);
        } else {
            EXPECT_EQ(f.m.d(0), 1u);
            EXPECT_EQ(f.m.d(7) & 0xFFFF, 0xFFFFu);  // the count ran out
        }
    }
}

TEST(ActionListTests, FixedActionsAnswerInZAndChangeNoRegister) {
    for (uint16_t action : {0x2C, 0x2D, 0x2F, 0x44, 0x47, 0x4A, 0x4D, 0x224, 0x227, 0x228, 0x0000}) {
        DecisionMachine f;
        f.m.write16(FIGHTER + tb::ACTION, action);
        for (int i = 0; i < 8; ++i) f.m.d(i) = 0x11111111u * static_cast<uint32_t>(i + 1);
        f.m.a(0) = 0x00123456;
        ASSERT_TRUE(f.m.call(MATCH_FIXED_ACTIONS));
        bool member = action == 0x2C || action == 0x2F || action == 0x44 || action == 0x47 || action == 0x4A ||
                      action == 0x4D || action == 0x224 || action == 0x227;
        EXPECT_EQ(f.m.flag(FLAG_Z) != 0, member) << action;
        for (int i = 0; i < 8; ++i) EXPECT_EQ(f.m.d(i), 0x11111111u * static_cast<uint32_t>(i + 1));
        EXPECT_EQ(f.m.a(0), 0x00123456u);
    }
}

}  // namespace
