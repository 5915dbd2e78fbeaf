// The set-34 master's story: the first two pages with their holds, the scroll to 80.0, the recast
// after the removal of $9000-$9FFF, the three timed pages with their page timer and
// continuations, the cleared box, the hand-back and the report $FFF6.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "42_scene_objects_1/result_scene_fixture.h"

namespace {

using namespace result_scene;

constexpr uint32_t BEGIN_STORY = 0x02547C, FIRST_PAGE = 0x025492, FIRST_HOLD = 0x0254B0,
                   SCROLL_START = 0x0254C6, SCROLL_WAIT = 0x0254DA, SECOND_PAGE_START = 0x0254FC,
                   SECOND_PAGE = 0x025512, SECOND_HOLD = 0x025530, RECAST = 0x025554,
                   FOURTH_PAGE_START = 0x0255B2, TIMED_PAGE = 0x0255DA, TIMED_HOLD = 0x0255FA,
                   FIFTH_PAGE_START = 0x025620, STORY_END = 0x025654, CLEAR_BOX = 0x025660,
                   HAND_BACK = 0x02568A, AWAIT_HELPER = 0x0256B2, IDLE = 0x0256D2;
constexpr uint32_t SCROLL_POS = 0x100A28, SCROLL_SPEED = 0x100A38;
constexpr uint32_t PAGE_TIMER = 192, TIMER_FLAG = 196, STATUS = 198, PENDING = 12;

struct Story : SceneMaster {
    Story() {
        s.stand_in(services::REQUEST_REMOVAL);
    }
};

// Pages 1 and 2 with their holds (the second cut by a button), the scroll, the removal and the
// recast with the first timed page's set-up.
TEST(Set34Story, PagesScrollAndRecast) {
    Story t;
    t.m.write32(MASTER, BEGIN_STORY);
    t.m.write8(DISPLAY_SLOT_MASK, 0x83);
    t.msg.steps = {{1, 0}, {0xFFFE, 0}, {0xFFFE, 1}};
    EXPECT_EQ(t.run_to(FIRST_HOLD), 3);
    EXPECT_EQ(t.phase(), 2);
    EXPECT_EQ(t.msg.started(), std::vector<uint32_t>{0x0000000D});
    EXPECT_EQ(t.run_to(SCROLL_START), 3 + 61);
    t.m.write32(SCROLL_POS, 0x004FFFFF);
    t.turn_pass();
    EXPECT_EQ(t.phase(), 3);
    EXPECT_EQ(t.m.read32(SCROLL_SPEED), 0x00018000u);
    EXPECT_EQ(t.handler(), SCROLL_WAIT);
    t.m.write32(SCROLL_POS, 0x00520000);
    t.turn_pass();
    EXPECT_EQ(t.m.read32(SCROLL_POS), 0x00500000u);
    EXPECT_EQ(t.m.read32(SCROLL_SPEED), 0u);
    EXPECT_EQ(t.handler(), SECOND_PAGE_START);
    t.msg.steps = {{0xFFFF, 0xFFFF}};
    t.turn_pass();
    EXPECT_EQ(t.phase(), 4);
    EXPECT_EQ(t.s.sounds(), std::vector<uint16_t>{0x195F});
    EXPECT_EQ(t.handler(), SECOND_HOLD);
    t.msg.pressed_turns = {t.msg.turn + 5};
    const int press = t.msg.turn + 5;
    EXPECT_EQ(t.run_to(RECAST), press);
    EXPECT_EQ(t.removals(), std::vector<uint32_t>{0x90009FFF});
    t.turn_pass();
    EXPECT_EQ(t.phase(), 5);
    EXPECT_EQ(t.m.read8(LATCHED), 0x02);
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{0x025766, 0x9020, MASTER}, {0x0257BE, 0x9021, MASTER}}));
    EXPECT_EQ(t.s.sounds(), (std::vector<uint16_t>{0x195F, 0x1960}));
    EXPECT_EQ(t.m.read16(MASTER + PAGE_TIMER), 294);
    EXPECT_EQ(t.m.read16(MASTER + TIMER_FLAG), 0);
    EXPECT_EQ(t.handler(), TIMED_PAGE);
    EXPECT_EQ(t.m.read32(MASTER + PENDING), FOURTH_PAGE_START);
}

// The scroll ends at once when $100A28 is already at 80.0 or above (signed), not while negative.
TEST(Set34Story, ScrollTestIsSigned) {
    for (uint32_t pos : {0x00500000u, 0x7FFF0000u, 0xFFF00000u, 0x80000000u}) {
        Story t;
        t.m.write32(MASTER, SCROLL_START);
        t.m.write32(SCROLL_POS, pos);
        t.turn_pass();
        const bool arrived = static_cast<int32_t>(pos) >= 0x00500000;
        EXPECT_EQ(t.handler(), arrived ? SECOND_PAGE_START : SCROLL_WAIT) << std::hex << pos;
        EXPECT_EQ(t.m.read32(SCROLL_POS), arrived ? 0x00500000u : pos);
    }
}

// A timed page lasts until the later of its end and its timer: the continuation comes in the turn
// after the page ends or in the turn the timer passes zero (t + 1 turns after the start).
TEST(Set34Story, TimedPages) {
    struct Case {
        int page_done_turn;
        int continuation_turn;
    };
    const Case cases[] = {{10, 295}, {295, 296}, {400, 401}};
    for (const Case& c : cases) {
        Story t;
        t.m.write32(MASTER, TIMED_PAGE);
        t.m.write16(MASTER + PAGE_TIMER, 294);
        t.m.write32(MASTER + PENDING, FOURTH_PAGE_START);
        for (int i = 1; i < c.page_done_turn; ++i) t.msg.steps.push_back({static_cast<uint16_t>(i % 2 ? 1 : 0xFFFE), 0});
        t.msg.steps.push_back({0xFFFE, 1});
        EXPECT_EQ(t.run_to(FOURTH_PAGE_START), c.continuation_turn) << c.page_done_turn;
        EXPECT_EQ(t.m.read16(MASTER + STATUS), 0xFFFE);
    }
}

// The fourth and fifth page starts; the fifth sets the status to $FFFF for its turn.
TEST(Set34Story, PageStarts) {
    Story t;
    t.m.write32(MASTER, FOURTH_PAGE_START);
    t.m.write16(MASTER + TIMER_FLAG, 0xFFFF);
    t.turn_pass();
    EXPECT_EQ(t.s.sounds(), std::vector<uint16_t>{0x1961});
    EXPECT_EQ(t.m.read16(MASTER + PAGE_TIMER), 171);
    EXPECT_EQ(t.m.read16(MASTER + TIMER_FLAG), 0);
    EXPECT_EQ(t.handler(), TIMED_PAGE);
    EXPECT_EQ(t.m.read32(MASTER + PENDING), FIFTH_PAGE_START);
    t.m.write32(MASTER, FIFTH_PAGE_START);
    t.m.write16(MASTER + STATUS, 1);
    t.turn_pass();
    EXPECT_EQ(t.phase(), 6);
    EXPECT_EQ(t.s.sounds(), (std::vector<uint16_t>{0x1961, 0x1962}));
    EXPECT_EQ(t.m.read16(MASTER + STATUS), 0xFFFF);
    EXPECT_EQ(t.m.read16(MASTER + PAGE_TIMER), 135);
    EXPECT_EQ(t.m.read32(MASTER + PENDING), STORY_END);
}

// The end: 61 steps to the cleared box, the hand-back in the next turn, the report once the end
// helper has set the countdown.
TEST(Set34Story, EndAndHandBack) {
    Story t;
    t.m.write16(MASTER + PARENT, 0x0300);
    t.m.write32(MASTER, STORY_END);
    EXPECT_EQ(t.run_to(HAND_BACK), 61);
    EXPECT_EQ(t.msg.blanks(), std::vector<uint32_t>{0x70961F05});
    t.turn_pass();
    EXPECT_EQ(t.phase(), 7);
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 7);
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{0x01B1B0, 0x9000, MASTER}}));
    EXPECT_EQ(t.handler(), AWAIT_HELPER);
    t.turn_pass();
    EXPECT_EQ(t.m.read16(0x100322), 0);
    t.m.write16(MASTER + COUNTDOWN, 0xFFFF);
    t.turn_pass();
    EXPECT_EQ(t.m.read16(0x100322), 0xFFF6);
    EXPECT_EQ(t.handler(), IDLE);
    EXPECT_EQ(t.m.read16(0x1056B0), 0);  // only the early end marks the skip
}

TEST(Set34Story, EntryInsideThePhaseStore) {
    Story t;
    t.m.a(4) = MASTER;
    t.m.write16(MASTER + PHASE, 3);
    t.msg.steps = {{1, 0}};
    ASSERT_TRUE(t.m.call(0x0254FE));
    EXPECT_EQ(t.phase(), 3);
    EXPECT_EQ(t.s.sounds(), std::vector<uint16_t>{0x195F});
    EXPECT_EQ(t.handler(), SECOND_PAGE);
}

}  // namespace
