// The creeping object's display tail, and its entry inside the step's add instruction, whose
// words act as ORI.B #$B9,-(A0) and ORI.B #$F8,D0 before the display call.
#include <gtest/gtest.h>

#include <cstdint>

#include "34_object_initialisation_and_spawners/scenery_object_services.h"

namespace {

using namespace scenery_objects;

TEST(CreepingObjectDisplayTail, EntryInsideTheAddOrsTheByteBelowA0AndTheLowByteOfD0) {
    struct Case {
        uint8_t byte_before, byte_after;
        uint32_t d0_before, d0_after;
    };
    const Case cases[] = {
        {0x41, 0xF9, 0xABCDEF12, 0xABCDEFFA},
        {0x00, 0xB9, 0x00000000, 0x000000F8},
        {0xFF, 0xFF, 0x123456FF, 0x123456FF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byte_before);
        GameMachine m;
        ServiceLog log;
        stand_in_object_services(m, log);
        uint8_t ccr_at_display = 0;
        log.stand_in(ADD_TO_DISPLAY_LIST, [&](services::ServiceContext&) {
            ccr_at_display = ccr();
        }, 16, true);
        m.a(4) = BLOCK;
        m.a(0) = 0x100001;
        m.write8(0x100000, c.byte_before);
        m.d(0) = c.d0_before;
        ASSERT_TRUE(m.call(0x014C10));
        EXPECT_EQ(m.read8(0x100000), c.byte_after);
        EXPECT_EQ(m.a(0), 0x100000u);
        EXPECT_EQ(m.d(0), c.d0_after);
        EXPECT_EQ(ccr_at_display & 0x0F, 0x08);  // N from the byte result, Z V C clear
        EXPECT_EQ(log.displays(), 1);
        EXPECT_EQ(log.updates(), 0);
    }
}

TEST(CreepingObjectDisplayTail, ReturnOfTheUpdateDisplaysAndReturns) {
    GameMachine m;
    ServiceLog log;
    stand_in_object_services(m, log);
    m.a(4) = BLOCK;
    m.a(0) = 0x100001;
    m.d(0) = 0x12;
    m.write8(0x100000, 0x41);
    ASSERT_TRUE(m.call(0x014C18));
    EXPECT_EQ(log.displays(), 1);
    EXPECT_EQ(m.read8(0x100000), 0x41);
    EXPECT_EQ(m.a(0), 0x100001u);
    EXPECT_EQ(m.d(0), 0x12u);
}

}  // namespace
