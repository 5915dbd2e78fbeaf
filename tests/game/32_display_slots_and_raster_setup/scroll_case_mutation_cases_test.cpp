// The centre case's sign test entered at $01038C looks at N alone: with V set as well the result
// must still follow N (a signed "greater or equal" test would read N and V together).
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t VIEW = 0x100A00, SIGN_TEST = 0x01038C;

TEST(ScrollCaseSignTest, OverflowFlagDoesNotTurnTheSign) {
    struct Case { uint8_t ccr; uint32_t speed; };
    // X N Z V C
    for (const Case& c : {Case{0x02, 0x00003000}, Case{0x0A, 0xFFFFD000}, Case{0x13, 0x00003000}}) {
        SCOPED_TRACE(int(c.ccr));
        GameMachine m;
        m.a(4) = VIEW;
        m.d(0) = 0x80;  // an angle byte that would negate: the branch looks at the flags only
        m.d(1) = 0x3000;
        set_ccr(m, c.ccr);
        ASSERT_TRUE(m.call(SIGN_TEST));
        EXPECT_EQ(m.read32(VIEW + 48), c.speed);
    }
}

}  // namespace
