// The window-move handlers over the attack body's code: the request path while bit 5 or 4 of
// +126 is set, the motion step otherwise, and the entry inside the bit-4 test.
#include <gtest/gtest.h>

#include <cstdint>

#include "49_fighter_behaviour_2/move_fixture.h"

namespace {

using namespace moves;

TEST(WindowMoveHandlers, RequestPathOrMotionStepByTheWindowBits) {
    struct Case {
        const char* name;
        uint32_t entry;
        uint8_t anim;
        uint32_t first_call;
    };
    const Case cases[] = {
        {"both bits: request", 0x0377DC, 0x30, GET_REQUEST},
        {"bit 4: request", 0x0377DC, 0x10, GET_REQUEST},
        {"closed: motion step", 0x0377DC, 0x00, MOTION_STEP},
        {"inside the bit-4 test: always the request", 0x0377E8, 0x00, GET_REQUEST},
        {"step handler", 0x037814, 0x30, MOTION_STEP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mover t;
        t.m.write8(P1 + ANIM, c.anim);
        t.m.d(4) = 0x100;
        ASSERT_TRUE(t.pass_until(c.entry, c.first_call));
        if (c.entry == 0x0377E8) {
            EXPECT_EQ(t.m.d(4), 0x17Eu);
        }
    }
    Mover j;
    ASSERT_TRUE(j.pass_until(0x037800, RUN_REQUEST));
}

}  // namespace
