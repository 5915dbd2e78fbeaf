// The walker object: constructor and variant choice, the run after the speed-up and its two hops.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "walker_object_fixture.h"

namespace {

using namespace walker;

// Checks the walker's creation and its run by reading the block after each turn. Creation goes
// through the handler long and pass(), while the run's set-up and an inner entry are called by
// address because no handler points at them yet. The hops are checked only at their start: each
// stores its speeds, leaves the shared airborne handler in the block and puts the routine that
// follows the landing in PENDING.
constexpr uint32_t CREATE = 0x0150DA, VARIANTS = 0x015108, RUN_SETUP = 0x0151D8, RUN_STEP = 0x0151EC,
                   SECOND_HOP = 0x01522C;
const std::vector<uint32_t> VARIANT_STARTS = {0x00FFFFF0, 0x015128, 0x015136, 0x015266,
                                              0x01527E,   0x015296, 0x0152AE, 0x015394};

TEST(WalkerObject, ConstructorRaisesTheDepthAndPicksAVariant) {
    // The low five bits of the first random byte are added to the depth: 0xFF adds 31 (100 to
    // 131), 0x20 adds 0. The low three bits of the second choose the variant, so 0x09 acts like
    // 0x01 and 0x08 like 0x00, which removes the object.
    struct Case {
        uint8_t depth_random, variant_random;
        uint16_t depth_before, depth_after;
        uint32_t handler;
        uint16_t base_action;
    };
    for (const Case& c : {Case{0xFF, 0x01, 100, 131, WALK_CYCLE, 0x00B5}, Case{0x20, 0x02, 100, 100, WALK_CYCLE, 0x0056},
                          Case{0x1F, 0x09, 0x7FF0, 0x800F, WALK_CYCLE, 0x00B5},
                          Case{0x05, 0x08, 100, 105, REMOVE_TASK, 0x7777},
                          Case{0x05, 0x00, 100, 105, REMOVE_TASK, 0x7777}}) {
        SCOPED_TRACE(testing::Message() << int(c.depth_random) << " " << int(c.variant_random));
        Object o;
        o.patch_table(VARIANTS, VARIANT_STARTS);
        o.m.write32(BLOCK, CREATE);
        o.m.write16(o.at(POS_Y), c.depth_before);
        // A removed object must still hold this value, which shows that no variant stored its
        // action.
        o.m.write16(o.at(BASE_ACTION), 0x7777);
        o.randoms = {c.depth_random, c.variant_random};
        o.pass();
        EXPECT_EQ(o.records(), std::vector<uint32_t>{0x015BCA});
        EXPECT_EQ(o.m.read16(o.at(POS_Y)), c.depth_after) << "a 16-bit add that wraps";
        EXPECT_EQ(o.handler(), c.handler);
        EXPECT_EQ(o.m.read16(o.at(BASE_ACTION)), c.base_action);
        EXPECT_TRUE(o.log().empty()) << "not drawn in the creation pass";
    }
}

TEST(WalkerObject, RunLastsSixtyPassesThenTheFirstHop) {
    Object o;
    // Starts at -1.5625 in 16.16 fixed point, so the -1.5 expected below must have been stored by
    // the set-up.
    o.m.write32(o.at(VEL_X), 0xFFFE7000);
    o.m.write32(o.at(GRAVITY), 0x12345678);
    o.forget_log();
    ASSERT_TRUE(o.m.call(RUN_SETUP));
    EXPECT_EQ(o.m.read32(o.at(VEL_X)), 0xFFFE8000u);
    EXPECT_EQ(o.m.read16(o.at(COUNTDOWN)), 59) << "set to 60 and decremented in the same pass";
    EXPECT_EQ(o.handler(), RUN_STEP);
    EXPECT_EQ(o.log(), FRAME_TAIL);
    // The set-up call already ran one step, so counting starts at 1. The countdown reaches 0 in
    // the 60th pass and borrows in the 61st; the bound of 100 stops a run that never ends.
    int passes = 1;
    while (o.handler() == RUN_STEP && passes < 100) {
        o.pass();
        ++passes;
        EXPECT_EQ(o.log(), FRAME_TAIL);
    }
    EXPECT_EQ(passes, 61) << "the first hop starts in the 61st pass of the run";
    EXPECT_EQ(o.handler(), AIRBORNE_STEP);
    EXPECT_EQ(o.m.read32(o.at(PENDING)), SECOND_HOP);
    EXPECT_EQ(o.m.read32(o.at(VEL_X)), 0xFFFEC000u);
    EXPECT_EQ(o.m.read32(o.at(VSPEED)), 0x00020000u);
    EXPECT_EQ(o.m.read32(o.at(GRAVITY)), 0x00002000u);
}

TEST(WalkerObject, SecondHopReturnsToTheWalkCycleOnLanding) {
    Object o;
    o.m.write32(BLOCK, SECOND_HOP);
    o.pass();
    // Speed -1.125, upward speed 1.0 and gravity 0.125: half the upward speed of the first hop
    // under the same gravity.
    EXPECT_EQ(o.m.read32(o.at(VEL_X)), 0xFFFEE000u);
    EXPECT_EQ(o.m.read32(o.at(VSPEED)), 0x00010000u);
    EXPECT_EQ(o.m.read32(o.at(GRAVITY)), 0x00002000u);
    EXPECT_EQ(o.handler(), AIRBORNE_STEP);
    EXPECT_EQ(o.m.read32(o.at(PENDING)), WALK_CYCLE);
    // No gravity call yet: the pass that sets up the hop only updates and draws.
    EXPECT_EQ(o.log(), FRAME_TAIL);
}

// Entered inside the store of the first hop's vertical speed: ORI.B #$44,D0, then the gravity
// store on; speed and vertical speed stay.
TEST(WalkerObject, EntryInsideTheHopStoresOnlyTheGravity) {
    Object o;
    // Values the hop would overwrite if it were entered from its start.
    o.m.write32(o.at(VEL_X), 0x11111111);
    o.m.write32(o.at(VSPEED), 0x22222222);
    o.m.d(0) = 0x12345601;
    ASSERT_TRUE(o.m.call(0x015200));
    EXPECT_EQ(o.m.read32(o.at(VEL_X)), 0x11111111u);
    EXPECT_EQ(o.m.read32(o.at(VSPEED)), 0x22222222u);
    EXPECT_EQ(o.m.read32(o.at(GRAVITY)), 0x00002000u);
    EXPECT_EQ(o.handler(), AIRBORNE_STEP);
    EXPECT_EQ(o.m.read32(o.at(PENDING)), SECOND_HOP);
}

}  // namespace
