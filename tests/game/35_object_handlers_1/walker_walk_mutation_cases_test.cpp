// The walk's end sets bit 6 of the object flags itself before it starts the next action: an object
// whose flag was cleared while walking still gets it back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "walker_object_fixture.h"

namespace {

using namespace walker;

constexpr uint32_t WALK = 0x01516C;

TEST(WalkerWalkMutationCases, WalkEndSetsBitSixBeforeTheNextAction) {
    Object o;
    o.m.write32(BLOCK, WALK);
    o.m.write16(o.at(BASE_ACTION), 0x00B5);
    o.m.write16(o.at(POS_X), 0x0100);
    o.m.write16(o.at(COUNTDOWN), 0);
    o.m.write8(o.at(OBJECT_FLAGS), 0x81);
    o.m.write32(o.at(VEL_X), 0xFFFF0000);
    o.pass();
    ASSERT_FALSE(o.log.empty());
    EXPECT_EQ(o.log.front(), "action B6");
    EXPECT_EQ(o.m.read8(o.at(OBJECT_FLAGS)), 0xC1) << "only bit 6 added";
}

}  // namespace
