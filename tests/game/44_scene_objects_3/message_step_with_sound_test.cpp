// The message step with the typing sound: N set exactly at the text's end, the sound on every
// second character written with word +22 of the caller as the toggle.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "44_scene_objects_3/scene_services.h"

namespace {

using namespace scene_objects_3;

TEST(MessageStepWithSound, ResultsAndToggle) {
    struct Case {
        StepResult result;
        uint16_t toggle_before, toggle_after;
        bool sound;
        uint8_t n, z, x;
    };
    const Case cases[] = {
        {TEXT_END, 0, 0, false, 1, 0, 0},         // the end: N set, nothing else
        {WAITING, 0, 0, false, 0, 1, 0},          // no character: Z set, +22 unchanged
        {PAGE_DONE, 1, 1, false, 0, 1, 0},        // a page pause ran out: N clear
        {TYPED, 0, 1, true, 0, 0, 0},             // the first character clicks
        {TYPED, 1, 0, false, 0, 1, 0},            // the second does not
        {TYPED, 0xFFFF, 0, false, 0, 1, 1},       // a countdown's $FFFF: silent, X from the carry
        {TYPED, 0x0006, 1, false, 0, 0, 0},       // any other value: silent, plus one, bit 0
    };
    for (const Case& c : cases) {
        SceneServices t;
        t.m.write16(CONTROLLER + COUNTDOWN, c.toggle_before);
        t.steps = {c.result};
        t.m.a(4) = CONTROLLER;
        t.m.flag(FLAG_X) = 0;
        ASSERT_TRUE(t.m.call(STEP_WITH_SOUND));
        SCOPED_TRACE(::testing::Message() << std::hex << c.result.d0 << " " << c.toggle_before);
        std::vector<Event> expected{step()};
        if (c.sound) expected.push_back(sound(0x18CB));
        EXPECT_EQ(t.take(), expected);
        EXPECT_EQ(t.m.read16(CONTROLLER + COUNTDOWN), c.toggle_after);
        EXPECT_EQ(t.m.flag(FLAG_N) != 0, c.n != 0);
        EXPECT_EQ(t.m.flag(FLAG_Z) != 0, c.z != 0);
        if (c.result.d1) {
            EXPECT_EQ(t.m.flag(FLAG_X) != 0, c.x != 0);
            EXPECT_EQ(t.m.flag(FLAG_V), 0);
            EXPECT_EQ(t.m.flag(FLAG_C), 0);
        }
        EXPECT_EQ(static_cast<uint16_t>(t.m.d(0)), c.sound ? 0x18CB : static_cast<uint16_t>(c.result.d0));
        EXPECT_EQ(static_cast<uint16_t>(t.m.d(7)), static_cast<uint16_t>(c.result.d7));
    }
}

}  // namespace
