// The casts of scenes 27, 35 and 36 load the fighter's flag byte with MOVE.B into D1 and never
// clear D1 first, so its upper bytes reach the create_task calls after them as they were; the
// speaker set-up of scene 37 clears D1 with MOVEQ #0 before its MOVE.B.
#include <gtest/gtest.h>

#include <cstdint>

#include "43_scene_objects_2/scene_controller_fixture.h"

namespace {

using namespace scene_controllers;

TEST(SceneCasts, FlagByteLoadKeepsTheUpperBytesOfD1) {
    struct Case {
        uint32_t cast;
        uint32_t d1_at_first_creation;
        uint32_t first_claim;  // D1.w << 16 | D2.w: each claim loads its own key
    };
    const Case cases[] = {
        {0x0259FE, 0x12345620, 0x0070000E},  // scene 35: the flag byte of the second side
        {0x026104, 0x12345620, 0x0070000E},  // scene 36
        {0x0272AA, 0x12345620, 0x00B0000E},  // scene 27
        {0x026AEE, 0x00000071, 0x00A0000E},  // scene 37: cleared first, then the claims' keys
    };
    for (const Case& c : cases) {
        Controller t;
        t.m.write8(FLAGS_INIT_1, 0x10);
        t.m.write8(FLAGS_INIT_2, 0x20);
        t.m.write16(MATCH_PLAYER_SIDES, 2);
        t.m.write16(0x108016, 0);  // scene 37's countdown runs out in this pass
        t.m.d(1) = 0x12345678;
        t.start(c.cast);
        t.pass();
        const std::vector<services::ServiceCall> creations = t.s.calls_to(services::CREATE_TASK);
        ASSERT_FALSE(creations.empty()) << std::hex << c.cast;
        EXPECT_EQ(creations.front().d(1), c.d1_at_first_creation) << std::hex << c.cast;
        EXPECT_EQ(t.m.read8(FIGHTER_FLAGS), 0x20) << std::hex << c.cast;
        ASSERT_FALSE(t.claims().empty()) << std::hex << c.cast;
        EXPECT_EQ(t.claims().front(), c.first_claim) << std::hex << c.cast;
    }
}

}  // namespace
