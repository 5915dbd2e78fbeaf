// Play-once animations: the ten one-shot constructors, the handler that ends an object once its
// action's script has ended (nothing drawn on that pass), the variant that draws that last pass,
// and the owner-placed effect's last constructor steps.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "34_object_initialisation_and_spawners/scenery_object_services.h"

namespace {

using namespace scenery_objects;

constexpr uint32_t ONESHOT_HANDLER = 0x0184B8, ANIM_THEN_END = 0x0187A8, OWNER_EFFECT_TAIL = 0x018020,
                   OWNER_EFFECT_HANDLER = 0x018032;
constexpr uint32_t OWNER = 0x100C00;

struct Fixture {
    GameMachine m;
    ServiceLog log;
    Fixture() {
        stand_in_object_services(m, log);
        m.a(4) = BLOCK;
    }
    // The address to run is read afresh from the first long of BLOCK, so writing a constructor or
    // handler there selects what runs next. A failed assertion here leaves only this helper; the
    // caller's checks still run.
    void pass() { ASSERT_TRUE(m.call(m.read32(BLOCK))); }
};

TEST(OneshotAnims, ConstructorsInitStartActionC1AndWaitAPass) {
    for (uint32_t k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        Fixture f;
        // Constructors lie 32 bytes apart and their records 14 bytes apart: k = 3 enters $0183B8
        // and expects record $0187E4.
        f.m.write32(BLOCK, 0x018378 + 32 * (k - 1));
        f.pass();
        EXPECT_EQ(f.log.records(), std::vector<uint32_t>{0x0187C8 + 14 * (k - 1)});
        EXPECT_EQ(f.log.actions(), std::vector<uint16_t>{0x00C1});
        EXPECT_TRUE(f.log.action_flag_set());
        EXPECT_EQ(f.m.read32(BLOCK), ONESHOT_HANDLER);
        EXPECT_EQ(f.log.updates() + f.log.displays(), 0);
    }
}

TEST(OneshotAnims, HandlersDrawUntilTheScriptEnds) {
    struct Case {
        uint32_t handler;
        uint8_t anim_flags;
        int drawn;
        bool removed;
    };
    // Only bit 7 of the byte at +126 ends the script, which is why $7F must still draw. Removal
    // shows as REMOVE_TASK replacing the handler in the first long of the block.
    for (const Case& c : {
             Case{ONESHOT_HANDLER, 0x00, 1, false},
             Case{ONESHOT_HANDLER, 0x80, 0, true},  // ended: nothing drawn on this pass
             Case{ONESHOT_HANDLER, 0x7F, 1, false},
             Case{OWNER_EFFECT_HANDLER, 0x00, 1, false},
             Case{OWNER_EFFECT_HANDLER, 0x80, 0, true},
             Case{ANIM_THEN_END, 0x00, 1, false},
             Case{ANIM_THEN_END, 0x80, 1, true},  // the last pass is still drawn
         }) {
        SCOPED_TRACE(testing::Message() << std::hex << c.handler << " " << int{c.anim_flags});
        Fixture f;
        f.m.write32(BLOCK, c.handler);
        f.m.write8(BLOCK + 126, c.anim_flags);
        f.pass();
        EXPECT_EQ(f.log.updates(), c.drawn);
        EXPECT_EQ(f.log.displays(), c.drawn);
        EXPECT_EQ(f.m.read32(BLOCK), c.removed ? REMOVE_TASK : c.handler);
    }
}

TEST(OneshotAnims, AnimThenEndSeesTheFlagThatTheUpdateSets) {
    Fixture f;
    // The flag is raised from within the update call, so a handler that read it before updating
    // would miss the end on this pass.
    f.m.stand_in(UPDATE_OBJECT, [](GameMachine& g) { g.write8(BLOCK + 126, 0x80); });
    f.m.write32(BLOCK, ANIM_THEN_END);
    f.pass();
    EXPECT_EQ(f.log.displays(), 1);
    EXPECT_EQ(f.m.read32(BLOCK), REMOVE_TASK);
}

TEST(OwnerPlacedEffect, StartsThirtyTwoAboveItsOwnerAndRunsItsHandler) {
    // The sum wraps at 16 bits: $FFF0 + 32 gives $0010.
    for (uint16_t height : {0x0000, 0x0040, 0xFFF0}) {
        SCOPED_TRACE(height);
        Fixture f;
        f.m.a(3) = OWNER;
        f.m.write16(OWNER + 40, height);
        // The word after the height must arrive unchanged; 32 added to the whole long instead
        // would turn it into $8020.
        f.m.write16(OWNER + 42, 0x8000);
        f.m.write32(BLOCK, OWNER_EFFECT_TAIL);
        f.pass();
        EXPECT_EQ(f.m.read16(BLOCK + 40), static_cast<uint16_t>(height + 32));
        EXPECT_EQ(f.m.read16(BLOCK + 42), 0x8000);
        EXPECT_EQ(f.m.read32(BLOCK), OWNER_EFFECT_HANDLER);
        // One display in the constructor's own pass shows that it runs on into its handler without
        // waiting.
        EXPECT_EQ(f.log.displays(), 1);
    }
}

TEST(OwnerPlacedEffect, EntryInsideTheHeightCopyEndsTheObject) {
    Fixture f;
    // A marker value, so REMOVE_TASK in this long can only come from the run below.
    f.m.write32(BLOCK, 0x01234567);
    f.m.a(0) = 0x100E00;
    f.m.a(2) = 0x100F00;
    f.m.d(0) = 0;
    ASSERT_TRUE(f.m.call(0x018024));
    EXPECT_EQ(f.m.read32(BLOCK), REMOVE_TASK);
    EXPECT_EQ(f.m.read8(0x100E00 + 32), 0x6C);
    EXPECT_EQ(f.m.read8(0x100E00 + 1), 0xBC);
    EXPECT_EQ(f.log.updates() + f.log.displays(), 0);
}

TEST(OneshotAnims, EntryInsideMemberFivesCallStartsTheActionOnly) {
    Fixture f;
    f.m.a(6) = 0x1000;
    f.m.d(2) = 0x0100;
    // Member five starts at $018378 + 32 * 4 = $0183F8, so this enters six bytes in: no record is
    // initialised, and A6 drops by the $0100 held in D2.
    ASSERT_TRUE(f.m.call(0x0183FE));
    EXPECT_EQ(f.m.a(6), 0x0F00u);
    EXPECT_TRUE(f.log.records().empty());
    EXPECT_EQ(f.log.actions(), std::vector<uint16_t>{0x00C1});
    EXPECT_EQ(f.m.read32(BLOCK), ONESHOT_HANDLER);
}

}  // namespace
