// The request windows of the attack bodies and of the move rows count byte +166 down once per frame
// in which their request test runs, and close on the borrow alone: a count of $80 or more is no
// negative number here, so the window stays open from $80, $81 and $FF as from 1.
#include <gtest/gtest.h>

#include <cstdint>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

constexpr uint32_t REQUEST = 0x0448A8, WINDOW_CHECK = 0x035202, SCAN = 0x0352CC, LATCHED_TEST = 0x034B4E,
                   MOTION = 0x037D1C, GRAVITY = 0x00EFCE, UPDATE = 0x00EA14, HIT_LIST = 0x031120;

struct Window {
    const char* name;
    uint32_t entry;    // the handler whose frame runs the countdown
    uint8_t move_class, action_flags;
    uint32_t closed;   // the handler once the count has borrowed
};

// Each window with the state that takes its frame to the countdown without a request served:
// bit 5 of +126 set, no request pending (or none of the type's), class 3 where the class is
// rechecked, the extra X velocity left non-zero where a slide could end.
const Window windows[] = {
    {"stationary body", 0x03447C, 1, 0x00, 0x0344B4},
    {"stationary body, moving variant", 0x0377DC, 1, 0x00, 0x037814},
    {"stationary body 2", 0x0345DE, 3, 0x00, 0x03462A},
    {"advancing follow-up", 0x03789A, 3, 0x00, 0x0378E6},
    {"advancing window step", 0x037804, 1, 0x00, 0x037814},
    {"follow-up move", 0x0348A2, 2, 0x00, 0x0348DA},
    {"row request window", 0x035264, 0, 0x00, 0x03527E},
    {"airborne request window", 0x03512A, 0, 0x04, 0x03514C},
};

TEST(RequestWindowCountdown, ClosesOnlyOnTheBorrow) {
    for (const Window& w : windows) {
        for (unsigned count : {0x00u, 0x01u, 0x80u, 0x81u, 0xFFu}) {
            SCOPED_TRACE(testing::Message() << w.name << ", +166 = " << std::hex << count);
            Fighters f;
            f.record(REQUEST, [](GameMachine& g) { set_ccr(g, 0x04); });  // no request
            f.record(LATCHED_TEST, [](GameMachine& g) { set_ccr(g, 0); });  // no row waiting
            f.record(GRAVITY, [](GameMachine& g) { g.d(0) = 1; });         // still rising
            f.record({WINDOW_CHECK, SCAN, MOTION, UPDATE, HIT_LIST});
            f.m.write32(P1, w.entry);
            f.m.write8(P1 + 126, 0x20);
            f.m.write8(P1 + 110, w.action_flags);
            f.m.write8(P1 + 173, w.move_class);
            f.m.write32(P1 + 216, 0x00010000);
            f.m.write8(P1 + 166, uint8_t(count));
            ASSERT_TRUE(f.m.call(w.entry));
            EXPECT_EQ(f.m.read8(P1 + 166), uint8_t(count - 1));
            EXPECT_EQ(f.m.read32(P1), count == 0 ? w.closed : w.entry);
            EXPECT_EQ(f.calls.back().target, HIT_LIST);  // the frame's steps ran to their tail
        }
    }
}

}  // namespace
