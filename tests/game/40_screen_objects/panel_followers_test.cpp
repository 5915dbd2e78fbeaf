// The four panel followers: each construction pass takes the shared init record and its panel's
// action and draws nothing; every later pass puts the follower on its panel and draws it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "40_screen_objects/choice_followers_fixture.h"

namespace {

using namespace choice_followers;

constexpr uint32_t FOLLOWER_RECORD = 0x0206B0, FOLLOWER_HANDLER = 0x020686;

TEST(PanelFollowers, ConstructionThenFollowingItsPanel) {
    struct Member {
        uint32_t start;
        uint16_t action;
    };
    for (const Member& c : {Member{0x0205FE, 0x7D}, Member{0x020620, 0x7E}, Member{0x020642, 0x7F},
                            Member{0x020664, 0x80}}) {
        SCOPED_TRACE(c.start);
        ChildRun t;
        t.owner_at(0x00600000, 0x00100000, 0x00280000);
        t.start(c.start);
        t.pass();
        EXPECT_EQ(t.s.records(), (std::vector<uint32_t>{FOLLOWER_RECORD}));
        EXPECT_EQ(t.s.actions(), (std::vector<uint16_t>{c.action}));
        EXPECT_FALSE(t.s.action_without_bit_6());
        EXPECT_EQ(t.handler(), FOLLOWER_HANDLER);
        EXPECT_TRUE(t.untouched());
        EXPECT_EQ(t.m.read32(TASK + POS_X), 0u);

        t.pass();
        EXPECT_EQ(t.m.read32(TASK + POS_X), 0x00600000u);
        EXPECT_EQ(t.m.read32(TASK + POS_Y), 0x00100000u);
        EXPECT_EQ(t.m.read32(TASK + HEIGHT), 0x00280000u);
        EXPECT_TRUE(t.drawn());
        EXPECT_EQ(t.s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
        EXPECT_EQ(t.handler(), FOLLOWER_HANDLER);
    }
}

TEST(PanelFollowers, KeepsFollowingWhateverTheOwnerBlockHolds) {
    ChildRun t;
    t.start(FOLLOWER_HANDLER);
    // A removed panel (handler remove_task, word +128 $FFFF) does not end its follower.
    t.m.write32(OWNER + HANDLER, REMOVE_TASK);
    t.m.write16(OWNER + WORD_128, 0xFFFF);
    for (uint32_t x : {0x00010000u, 0xFFFF8000u}) {
        t.owner_at(x, x + 1, x + 2);
        t.pass();
        EXPECT_EQ(t.m.read32(TASK + POS_X), x);
        EXPECT_EQ(t.m.read32(TASK + POS_Y), x + 1);
        EXPECT_EQ(t.m.read32(TASK + HEIGHT), x + 2);
        EXPECT_TRUE(t.drawn());
        EXPECT_EQ(t.handler(), FOLLOWER_HANDLER);
    }
}

}  // namespace
