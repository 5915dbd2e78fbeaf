// Every airborne step of the move rows lands on the height that gravity_step returns: zero or
// negative as a signed long (1 and $7FFFFFFF still rise; 0, -1 and $80000000 land), each step
// through its own landing sound and landing reset, the hop's rising step included.
#include <gtest/gtest.h>

#include <cstdint>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

constexpr uint32_t GRAVITY = 0x00EFCE, TYPE_SOUND = 0x071AEC, SET_ACTION = 0x00E9DC, PENDING = 0x034B2C,
                   LATCHED = 0x034B4E, UPDATE = 0x00EA14, HIT_LIST = 0x031120;

TEST(AirborneLanding, LandsOnZeroOrANegativeHeight) {
    struct Step {
        const char* name;
        uint32_t entry, recovery;
    };
    const Step steps[] = {
        {"launch row", 0x034C44, 0x034CDC},         {"jump row", 0x034D28, 0x034DAE},
        {"vertical jump", 0x034DF6, 0x034EE0},      {"hop", 0x034E72, 0x034EE0},
        {"latched launch row", 0x034FE2, 0x034CDC}, {"window launch row", 0x03514C, 0x0351DC},
    };
    for (const Step& s : steps) {
        for (uint32_t height : {1u, 0x7FFFFFFFu, 0u, 0xFFFFFFFFu, 0x80000000u}) {
            SCOPED_TRACE(testing::Message() << s.name << ", height " << std::hex << height);
            const bool landed = static_cast<int32_t>(height) <= 0;
            Fighters f;
            f.record(GRAVITY, [height](GameMachine& g) { g.d(0) = height; });
            f.record(PENDING, [](GameMachine& g) { set_ccr(g, 0); });  // no row waiting
            f.record(LATCHED, [](GameMachine& g) { set_ccr(g, 0); });
            f.record({TYPE_SOUND, SET_ACTION, UPDATE, HIT_LIST});
            f.m.write32(P1, s.entry);
            ASSERT_TRUE(f.m.call(s.entry));
            EXPECT_EQ(f.m.read32(P1), landed ? s.recovery : s.entry);
            const std::vector<uint32_t> t = f.targets();
            EXPECT_EQ(t.size() > 1 && t[1] == TYPE_SOUND, landed);
            EXPECT_EQ(t.back(), HIT_LIST);
        }
    }
}

}  // namespace
