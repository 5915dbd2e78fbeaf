// Emitted effect: placed at its creator's X word plus the offset in the creator's +130 (negated by
// facing), its depth and the height in +132; drawn until its animation has ended, then removed.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "36_object_handlers_2/fighter_spawned_family_services.h"

namespace {

using namespace fighter_spawned_family;

constexpr uint32_t START = 0x01689A, HANDLER = 0x0168E8, DECODE_016904 = 0x016904;

struct Effect {
    GameMachine m;
    ServiceLog log;
    Effect() {
        stand_in_services(m, log);
        m.a(4) = BLOCK;
        m.write16(BLOCK + 10, link_to(PARENT));
    }
};

TEST(EmittedEffect, FirstTurnPlacesItBesideTheCreatorByFacingAndDrawsIt) {
    struct Case {
        uint8_t facing;
        uint16_t offset, height;
        uint16_t x;
    };
    for (const Case& c : {Case{0x00, 24, 76, 0x0218}, Case{0x80, 24, 76, 0x01E8}, Case{0x00, 20, 24, 0x0214},
                          Case{0x80, 20, 24, 0x01EC}}) {
        SCOPED_TRACE(testing::Message() << int{c.facing} << " " << c.offset);
        Effect e;
        e.m.write8(PARENT + 88, c.facing);
        e.m.write32(PARENT + 32, 0x02005555);
        e.m.write32(PARENT + 36, 0x00407777);
        e.m.write16(PARENT + 130, c.offset);
        e.m.write16(PARENT + 132, c.height);
        e.m.write8(BLOCK + 126, 0x80);   // cleared by the action start: drawn at least once
        e.m.d(0) = 0x00001234;           // the action number is loaded, not inherited
        ASSERT_TRUE(e.m.call(START));
        EXPECT_EQ(e.log.records(), std::vector<uint32_t>{0x016A0C});
        EXPECT_EQ(e.log.actions(), std::vector<uint16_t>{0});
        EXPECT_TRUE(e.log.action_flag_set());
        EXPECT_EQ(e.m.read8(BLOCK + 88), c.facing);
        EXPECT_EQ(e.m.read16(BLOCK + 32), c.x);
        EXPECT_EQ(e.m.read16(BLOCK + 36), 0x0040);
        EXPECT_EQ(e.m.read16(BLOCK + 40), c.height);
        EXPECT_EQ(e.m.read32(BLOCK), HANDLER);
        EXPECT_EQ(e.log.displays(), 1);
    }
}

TEST(EmittedEffect, RemovedInTheTurnThatFindsTheAnimationEnded) {
    Effect e;
    e.m.write32(BLOCK, HANDLER);
    ASSERT_TRUE(e.m.call(HANDLER));
    EXPECT_EQ(e.m.read32(BLOCK), HANDLER);
    EXPECT_EQ(e.log.displays(), 1);
    e.m.write8(BLOCK + 126, 0x80);
    ASSERT_TRUE(e.m.call(HANDLER));
    EXPECT_EQ(e.m.read32(BLOCK), REMOVE_TASK);
    EXPECT_EQ(e.log.updates(), 1);
    EXPECT_EQ(e.log.displays(), 1);
    EXPECT_EQ(e.m.read16(BLOCK + 32), 0);
}

// Entered inside the removal store: MOVE.B -(A6),-(A1), then the RTS.
TEST(EmittedEffect, EntryInsideTheRemovalStoreCopiesAByteDownwards) {
    Effect e;
    e.m.a(6) = 0x102001;
    e.m.a(1) = 0x103001;
    e.m.write8(0x102000, 0x9C);
    ASSERT_TRUE(e.m.call(DECODE_016904));
    EXPECT_EQ(e.m.a(6), 0x102000u);
    EXPECT_EQ(e.m.a(1), 0x103000u);
    EXPECT_EQ(e.m.read8(0x103000), 0x9C);
    EXPECT_EQ(ccr() & 0x0F, 0x08);   // N from the byte, V and C clear
    EXPECT_EQ(e.m.read32(BLOCK), 0u);
}

}  // namespace
