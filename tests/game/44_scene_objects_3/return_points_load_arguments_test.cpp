// The chains of palette calls load every argument before each call: entered at the return point
// of the call before with other values in D0-D2, the next call still gets its key, word and
// sequence number. (The palette services keep D1 and D2, so a load left out or sent to another
// register shows only when the registers differ at the return point.)
#include <gtest/gtest.h>

#include <cstdint>

#include "44_scene_objects_3/scene_services.h"

namespace {

using namespace scene_objects_3;

struct NextCall {
    uint32_t entry;
    Event call;
};

const NextCall CALLS[] = {
    // scene 27's closing
    {0x027442, claim(112, 14)}, {0x02746A, claim(166, 14)}, {0x027478, claim(167, 14)}, {0x027486, claim(15, 14)},
    {0x027552, sequence(167, 0x0B3B, 6)}, {0x027564, sequence(112, 0x00C6, 6)}, {0x0276F8, sequence(166, 14, 5)},
    {0x02770A, sequence(167, 14, 5)}, {0x02771C, sequence(112, 14, 5)},
    // scene 38's opening
    {0x027AD4, claim(0, 0x0B46)}, {0x027AE2, claim(196, 14)}, {0x027AF0, claim(197, 14)}, {0x027AFE, claim(198, 14)},
    {0x027B0C, claim(122, 14)}, {0x027B1A, claim(123, 14)}, {0x027BBC, sequence(197, 0x0076, 6)},
    {0x027BCE, sequence(198, 0x0B37, 6)}, {0x027BE0, sequence(122, 122, 6)}, {0x027BF2, sequence(123, 123, 6)},
    {0x027C76, sequence(196, 14, 5)},
    // scene 38's paths and last state
    {0x027D2A, sequence(196, 0x0CAD, 6)}, {0x027E02, sequence(0, 14, 6)}, {0x027E14, sequence(196, 14, 6)},
    {0x027E26, sequence(197, 14, 6)}, {0x027E38, sequence(198, 14, 6)}, {0x027E4A, sequence(122, 14, 6)},
    {0x027E5C, sequence(123, 14, 6)}, {0x027ED4, claim(0xAC, 14)}, {0x027EE2, claim(0xAD, 14)},
    {0x027F3C, sequence(0xAD, 0x0AA6, 6)}, {0x027FBA, sequence(0xAC, 14, 6)}, {0x027FCC, sequence(0xAD, 14, 6)},
    {0x02802C, claim(0, 0)},
    // the set-34 variant and scene 34
    {0x0282CC, claim(0x76, 14)}, {0x0282DA, claim(0x7B, 14)}, {0x028398, sequence(0x7B, 0x0B30, 7)},
    {0x02843A, sequence(0x76, 14, 6)}, {0x02844C, sequence(0x7B, 14, 6)}, {0x0285BC, claim(0x76, 14)},
    {0x0285CA, claim(0x7A, 0x0B2C)}, {0x0285D8, claim(0x7B, 14)}, {0x0286A2, sequence(0x7B, 0x0B30, 7)},
    {0x02876A, sequence(0x76, 14, 6)}, {0x02877C, sequence(0x7B, 14, 6)}, {0x02878E, sequence(0x7A, 14, 6)},
};

TEST(Scene3ReturnPoints, LoadEveryArgumentOfTheNextCall) {
    for (const NextCall& c : CALLS) {
        SceneServices t;
        t.m.a(4) = CONTROLLER;
        t.m.a(5) = 0x108000;
        t.m.d(0) = 0x5A5A5A5A;
        t.m.d(1) = 0x3C3C3C3C;
        t.m.d(2) = 0x69696969;
        ASSERT_TRUE(t.m.call(c.entry)) << std::hex << c.entry;
        const std::vector<Event> events = t.take();
        ASSERT_FALSE(events.empty()) << std::hex << c.entry;
        EXPECT_EQ(events.front(), c.call) << std::hex << "entry $" << c.entry;
    }
}

}  // namespace
