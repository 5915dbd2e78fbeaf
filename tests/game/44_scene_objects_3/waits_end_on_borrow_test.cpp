// Every wait of these scenes ends on the borrow of its SUBQ.W (the word was 0), not on a sign:
// $8000 and 1 count down and stay, 0 goes on. The one exception, scene 38's second message,
// goes on when the subtraction does not borrow.
#include <gtest/gtest.h>

#include <cstdint>

#include "44_scene_objects_3/scene_services.h"

namespace {

using namespace scene_objects_3;

struct Wait {
    uint32_t state, counter;  // the handler and the word it counts down
    bool on_borrow;           // goes on at the borrow (else when there is none)
};

const Wait WAITS[] = {
    {0x027522, COUNTDOWN, true}, {0x0275AC, COUNTDOWN, true}, {0x0275E0, COUNTDOWN, true}, {0x027652, 192, true},
    {0x0276DC, COUNTDOWN, true}, {0x027758, COUNTDOWN, true}, {0x027C10, COUNTDOWN, true}, {0x027C94, COUNTDOWN, true},
    {0x027CC2, COUNTDOWN, true}, {0x027D14, COUNTDOWN, true}, {0x027D48, COUNTDOWN, false}, {0x027D9E, COUNTDOWN, true},
    {0x027DE4, COUNTDOWN, true}, {0x027E7A, COUNTDOWN, true}, {0x027F5A, COUNTDOWN, true}, {0x027F9E, COUNTDOWN, true},
    {0x027FEA, COUNTDOWN, true}, {0x028308, COUNTDOWN, true}, {0x0283B6, COUNTDOWN, true}, {0x0283E6, COUNTDOWN, true},
    {0x02841E, COUNTDOWN, true}, {0x02846A, COUNTDOWN, true}, {0x028606, COUNTDOWN, true}, {0x0286C0, COUNTDOWN, true},
    {0x028724, COUNTDOWN, true}, {0x02874E, COUNTDOWN, true}, {0x0287AC, COUNTDOWN, true},
};

TEST(Scene3Waits, EndOnTheBorrow) {
    for (const Wait& w : WAITS) {
        for (uint16_t start : {0x8000, 0x0001, 0x0000, 0xFFFF}) {
            SceneServices t;
            t.m.write32(0x100900, 0x00808080);  // a message list for the states that read one
            t.m.write32(CONTROLLER + 192, 0x100900);
            t.m.write16(CONTROLLER + w.counter, start);
            t.start(w.state);
            SCOPED_TRACE(::testing::Message() << std::hex << "state $" << w.state << " from $" << start);
            const bool borrowed = start == 0;
            const bool goes_on = borrowed == w.on_borrow;
            EXPECT_EQ(t.handler() != w.state || !t.take().empty(), goes_on);
            if (!goes_on) {
                EXPECT_EQ(t.m.read16(CONTROLLER + w.counter), static_cast<uint16_t>(start - 1));
            }
        }
    }
}

// The speaker's leave: the controller is told at the borrow only.
TEST(Scene3Waits, SpeakerLeaveEndsOnTheBorrow) {
    for (uint16_t start : {0x8000, 0x0001, 0x0000}) {
        SceneServices t;
        t.m.write16(OBJECT + 10, static_cast<uint16_t>(CONTROLLER));
        t.m.write16(OBJECT + COUNTDOWN, start);
        t.start(0x02784A, OBJECT);
        EXPECT_EQ(t.m.read16(CONTROLLER + SIGNAL), start == 0 ? 0xFFFE : 0) << start;
        EXPECT_EQ(t.handler(OBJECT), start == 0 ? 0x027868u : 0x02784Au);
    }
}

}  // namespace
