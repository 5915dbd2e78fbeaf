// Fighter-spawned object after the scene phase turns $33: action $21 with the first effect and
// sound, action $22 twice, action $23 with the second effect, sound and the child's release, then
// hops by facing until its X word leaves $0111-$02AF.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "36_object_handlers_2/fighter_spawned_family_services.h"

namespace {

using namespace fighter_spawned_family;

constexpr uint32_t EMIT_START = 0x0166F8, FIRST_EMIT = 0x01670E, FIRST_END = 0x016746,
                   BODY_BEQ = 0x016714, REPEAT_START = 0x016764, REPEAT = 0x01677A,
                   SECOND_EMIT = 0x0167B6, SECOND_END = 0x0167F4, CREATE_CALL_DECODE = 0x0167D4,
                   HOP_START = 0x01680C, TAKE_OFF = 0x01683A, FLIGHT = 0x016856, EFFECT = 0x01689A;

struct Fighter {
    GameMachine m;
    ServiceLog log;
    explicit Fighter(uint8_t facing = 0, uint16_t x = 0x200) {
        stand_in_services(m, log);
        m.a(4) = BLOCK;
        m.write8(BLOCK + 88, facing);
        m.write32(BLOCK + 32, uint32_t{x} << 16);
    }
    uint32_t handler() const { return m.read32(BLOCK); }
    // The task runner leaves the creation registers undefined between turns.
    bool turn() {
        m.d(6) = m.d(7) = m.a(6) = 0;
        return m.call(handler());
    }
    void trigger_frame() { m.write8(BLOCK + 106, 0x08); }
    void animation_end() { m.write8(BLOCK + 126, 0x80); }
};

TEST(FighterSpawnedObjectLaterStates, PlaysItsSequenceEmitsBothEffectsAndReleasesTheChild) {
    Fighter f;
    f.m.write16(BLOCK + 128, 0x0012);
    ASSERT_TRUE(f.m.call(EMIT_START));
    EXPECT_EQ(f.handler(), FIRST_EMIT);
    EXPECT_EQ(f.log.displays(), 1);   // the trigger is cleared with the action: drawn by the end wait

    f.trigger_frame();
    ASSERT_TRUE(f.turn());
    EXPECT_EQ(f.log.sounds(), std::vector<uint16_t>{0x1A85});
    ASSERT_EQ(f.log.tasks().size(), 1u);
    EXPECT_EQ(f.log.tasks()[0], (CreatedTask{EFFECT, 0x6202, BLOCK, 24, 76}));
    EXPECT_EQ(f.handler(), FIRST_END);

    ASSERT_TRUE(f.turn());
    EXPECT_EQ(f.log.tasks().size(), 1u);   // no second effect while waiting for the end

    f.animation_end();
    ASSERT_TRUE(f.turn());
    EXPECT_EQ(f.m.read16(BLOCK + 22), 1);
    EXPECT_EQ(f.handler(), REPEAT);

    f.animation_end();
    ASSERT_TRUE(f.turn());   // first end of $22: restart next turn
    EXPECT_EQ(f.handler(), REPEAT_START);
    ASSERT_TRUE(f.turn());
    EXPECT_EQ(f.handler(), REPEAT);

    f.animation_end();
    ASSERT_TRUE(f.turn());   // second end of $22: action $23 in the same turn
    EXPECT_EQ(f.handler(), SECOND_EMIT);
    EXPECT_EQ(f.m.read8(BLOCK + 128), 0x00);

    f.trigger_frame();
    ASSERT_TRUE(f.turn());
    ASSERT_EQ(f.log.tasks().size(), 2u);
    EXPECT_EQ(f.log.tasks()[1], (CreatedTask{EFFECT, 0x6202, BLOCK, 20, 24}));
    EXPECT_EQ(f.log.sounds(), (std::vector<uint16_t>{0x1A85, 0x18DB}));
    EXPECT_EQ(f.m.read16(BLOCK + 128), 0xFF12);   // only the byte +128
    EXPECT_EQ(f.handler(), SECOND_END);

    f.animation_end();
    ASSERT_TRUE(f.turn());
    EXPECT_EQ(f.handler(), TAKE_OFF);

    EXPECT_EQ(f.log.actions(), (std::vector<uint16_t>{0x21, 0x22, 0x22, 0x23, 0x24}));
    EXPECT_TRUE(f.log.action_flag_set());
    EXPECT_EQ(f.log.order(), (std::vector<std::string>{"sound", "task", "task", "sound"}));
    EXPECT_EQ(f.log.updates(), 9);   // every turn moved and drawn
    EXPECT_EQ(f.log.displays(), 9);
}

// The repeat count of action $22 ends on the borrow of its decrement only: a count with the
// sign bit set, or one the decrement turns negative, restarts the action like any other.
TEST(FighterSpawnedObjectLaterStates, RepeatCountEndsOnlyOnTheBorrow) {
    struct Case {
        uint16_t count;
        bool ends;
    };
    for (const Case& c : {Case{0x0000, true}, Case{0x0001, false}, Case{0x8000, false}, Case{0x8001, false},
                          Case{0xFFFF, false}}) {
        SCOPED_TRACE(c.count);
        Fighter f;
        f.m.write32(BLOCK, REPEAT);
        f.m.write16(BLOCK + 22, c.count);
        f.animation_end();
        ASSERT_TRUE(f.turn());
        EXPECT_EQ(f.m.read16(BLOCK + 22), uint16_t(c.count - 1));
        EXPECT_EQ(f.handler(), c.ends ? SECOND_EMIT : REPEAT_START);
        EXPECT_EQ(f.log.actions(), c.ends ? std::vector<uint16_t>{0x23} : std::vector<uint16_t>{});
    }
}

// An animation that ends without a trigger frame skips its emission.
TEST(FighterSpawnedObjectLaterStates, AnimationEndingWithoutTriggerSkipsTheEmission) {
    Fighter f;
    ASSERT_TRUE(f.m.call(EMIT_START));
    f.animation_end();
    ASSERT_TRUE(f.turn());
    EXPECT_EQ(f.handler(), REPEAT);

    f.m.write32(BLOCK, SECOND_EMIT);
    f.animation_end();
    ASSERT_TRUE(f.turn());
    EXPECT_EQ(f.handler(), TAKE_OFF);
    EXPECT_TRUE(f.log.sounds().empty());
    EXPECT_TRUE(f.log.tasks().empty());
    EXPECT_EQ(f.m.read8(BLOCK + 128), 0);
}

// Entered at the BEQ.W of the first emission wait, the Z flag it finds decides the emission.
TEST(FighterSpawnedObjectLaterStates, EntryAtTheFirstWaitBranchActsOnTheFlagItFinds) {
    for (const bool z : {true, false}) {
        SCOPED_TRACE(z);
        Fighter f;
        f.m.write8(BLOCK + 106, 0x08);   // ignored: the test is not run again
        set_ccr(f.m, z ? 0x04 : 0x00);
        ASSERT_TRUE(f.m.call(BODY_BEQ));
        EXPECT_EQ(f.log.tasks().size(), z ? 0u : 1u);
        EXPECT_EQ(f.log.sounds().size(), z ? 0u : 1u);
        EXPECT_EQ(f.handler(), z ? 0u : FIRST_END);
    }
}

// Entered inside MOVE.W #$6202,D7: BHI.S skips the parent load when C and Z are both clear.
TEST(FighterSpawnedObjectLaterStates, EntryInsideThePriorityLoadMaySkipTheParent) {
    struct Case {
        uint8_t ccr;
        uint32_t parent;
    };
    for (const Case& c : {Case{0x00, 0x12345678}, Case{0x01, BLOCK}, Case{0x04, BLOCK}}) {
        SCOPED_TRACE(c.ccr);
        Fighter f;
        f.m.d(6) = 0x12345678;
        f.m.a(6) = EFFECT;
        f.m.d(7) = 0x6202;
        set_ccr(f.m, c.ccr);
        ASSERT_TRUE(f.m.call(CREATE_CALL_DECODE));
        ASSERT_EQ(f.log.tasks().size(), 1u);
        EXPECT_EQ(f.log.tasks()[0].parent, c.parent);
        EXPECT_EQ(f.log.sounds(), std::vector<uint16_t>{0x18DB});
        EXPECT_EQ(f.m.read8(BLOCK + 128), 0xFF);
    }
}

// One hop: stands until the trigger frame, then nine flight turns at 0.875 by facing; the landing
// turn still moves X, and the next hop start stops it.
TEST(FighterSpawnedObjectLaterStates, HopTakesOffAtTheTriggerAndLandsOnTheNinthTurn) {
    for (const uint8_t facing : {uint8_t{0x00}, uint8_t{0x80}}) {
        SCOPED_TRACE(facing);
        Fighter f(facing, 0x200);
        f.m.write32(BLOCK + 52, 0x12345678);
        f.m.write32(BLOCK + 60, 0x12345678);
        ASSERT_TRUE(f.m.call(HOP_START));
        EXPECT_EQ(f.handler(), TAKE_OFF);
        EXPECT_EQ(f.m.read32(BLOCK + 52), 0u);
        EXPECT_EQ(f.m.read32(BLOCK + 68), 0x00010000u);
        EXPECT_EQ(f.m.read32(BLOCK + 72), 0x00004000u);
        ASSERT_TRUE(f.turn());   // no trigger: stands, drawn
        EXPECT_EQ(f.handler(), TAKE_OFF);
        EXPECT_EQ(f.m.read32(BLOCK + 32), 0x02000000u);

        const uint32_t heights[] = {0x10000, 0x1C000, 0x24000, 0x28000, 0x28000, 0x24000, 0x1C000, 0x10000, 0};
        const int32_t step = facing ? 0x0000E000 : -0x0000E000;
        f.trigger_frame();
        for (int t = 0; t < 9; ++t) {
            SCOPED_TRACE(t);
            ASSERT_TRUE(f.turn());
            EXPECT_EQ(f.m.read32(BLOCK + 40), heights[t]);
            EXPECT_EQ(f.m.read32(BLOCK + 32), 0x02000000u + static_cast<uint32_t>(step * (t + 1)));
            EXPECT_EQ(f.handler(), t < 8 ? FLIGHT : HOP_START);
        }
        EXPECT_EQ(f.m.read32(BLOCK + 60), 0u);
        EXPECT_EQ(f.log.displays(), 11);
    }
}

// The range test comes before the move: $0110 and $02B0 remove at once, unmoved and undrawn.
TEST(FighterSpawnedObjectLaterStates, FlightRemovesOutsideTheXRange) {
    struct Case {
        uint16_t x;
        bool removed;
    };
    for (const Case& c : {Case{0x0110, true}, Case{0x0111, false}, Case{0x02AF, false}, Case{0x02B0, true},
                          Case{0x8000, true}}) {
        SCOPED_TRACE(c.x);
        Fighter f(0, c.x);
        f.m.write32(BLOCK, FLIGHT);
        f.m.write32(BLOCK + 52, 0x00010000);
        f.m.write32(BLOCK + 68, 0x00010000);
        f.m.write32(BLOCK + 72, 0x00004000);
        ASSERT_TRUE(f.turn());
        EXPECT_EQ(f.handler(), c.removed ? REMOVE_TASK : FLIGHT);
        EXPECT_EQ(f.log.displays(), c.removed ? 0 : 1);
        EXPECT_EQ(f.m.read32(BLOCK + 68), c.removed ? 0x00010000u : 0x0000C000u);
        EXPECT_EQ(f.m.read16(BLOCK + 32), c.removed ? c.x : c.x + 1);
    }
}

}  // namespace
