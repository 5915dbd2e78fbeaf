// The selector-gated display object, the left drifter and the rising drifter: their
// constructors, the flow_selector gates, the -320 limit and the end on the animation's end.
#include <gtest/gtest.h>

#include <cstdint>

#include "../35_object_handlers_1/stage_object_services.h"

namespace {

using namespace stage_objects;

// Runs the handlers of three game objects at their machine addresses and checks what they leave in
// the object's memory and which routines they call. Object pairs a GameMachine with recorded
// services, seeds the handler long and the selector word, and fakes the span test and the display
// call. turn() calls whatever routine the handler long names at that moment, so a state change
// shows as a new value from handler(). Speeds and positions are 16.16 fixed point, with the
// integer part in the upper word.
constexpr uint32_t FLOW_SELECTOR = 0x10562C, LAYER_TEST = 0x01799E;
constexpr uint32_t GATED_CONSTRUCTOR = 0x016D42, GATED_HANDLER = 0x016D68, DRIFTER_CONSTRUCTOR = 0x016D8C,
                   DRIFTER_HANDLER = 0x016DC4, RISING_START = 0x016E04, RISING_HANDLER = 0x016E2E;
constexpr uint32_t BYTE_117 = 117;

struct Object {
    GameMachine m;
    Services s;
    bool visible = true;
    bool end_on_display = false;
    // The faked routines capture this and read visible and end_on_display when they are called. A
    // test may therefore change either flag after construction, but an Object must not be copied
    // or moved.
    Object(uint32_t handler, uint16_t selector) {
        object_machine(m, s);
        m.write32(TASK + HANDLER, handler);
        m.write16(FLOW_SELECTOR, selector);
        // Within the visible span: Z set and D0 = 0; outside: D0 = -1, Z clear.
        s.stand_in(LAYER_TEST, [this](services::ServiceContext& g) {
            g.d(0) = visible ? 0 : 0xFFFFFFFF;
            set_ccr(g.m, visible ? 0x04 : 0x08);
        });
        // Bit 7 of the animation flags is raised from inside the display call, so a handler sees
        // it in the same turn only if it tests the flags after displaying.
        s.stand_in(DISPLAY, [this](services::ServiceContext& g) {
            if (end_on_display) g.write8(g.a(4) + ANIM_FLAGS, 0x80);
        }, 16, true);
    }
    void turn() {
        // Without this, routines() would also list the calls of earlier turns.
        s.forget_routines();
        m.d(0) = 0;
        // A failed ASSERT returns from turn() only; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(m.call(m.read32(TASK + HANDLER)));
    }
    uint32_t handler() { return m.read32(TASK + HANDLER); }
};

TEST(SelectorGatedObjects, ConstructorsInitialiseFromTheirRecords) {
    struct Case {
        uint32_t entry;
        uint32_t record;
        uint16_t action;
        uint32_t vel_x;
        uint32_t next;
    };
    // VEL_X is seeded with 0x12345678 before the run. The gated constructor must leave that value
    // alone, while the drifter's must replace it with 0xFFF80000, which is -8.0.
    const Case cases[] = {{GATED_CONSTRUCTOR, 0x01751C, 0x30, 0x12345678, GATED_HANDLER},
                          {DRIFTER_CONSTRUCTOR, 0x01750E, 0x31, 0xFFF80000, DRIFTER_HANDLER}};
    for (const Case& k : cases) {
        Object o(k.entry, 3);
        o.m.write32(TASK + VEL_X, 0x12345678);
        o.turn();
        EXPECT_EQ(o.s.records(), (std::vector<uint32_t>{k.record}));
        EXPECT_EQ(o.s.actions(), (std::vector<uint16_t>{k.action}));
        EXPECT_FALSE(o.s.action_without_bit_6());
        EXPECT_EQ(o.m.read8(TASK + BYTE_117), 0x84u);
        EXPECT_EQ(o.m.read32(TASK + VEL_X), k.vel_x);
        EXPECT_EQ(o.handler(), k.next);
    }
}

// The gated object is updated only while the selector is 3, and shown only within the span.
TEST(SelectorGatedObjects, GatedHandlerFollowsTheSelectorAndTheVisibleSpan) {
    struct Case {
        uint16_t selector;
        bool visible;
        std::vector<uint32_t> calls;
    };
    // The selector is compared as a whole word: 0x0103 has 3 in its low byte and must still count
    // as a mismatch.
    const Case cases[] = {{3, true, {UPDATE, LAYER_TEST, DISPLAY}},
                          {3, false, {UPDATE, LAYER_TEST}},
                          {2, true, {}},
                          {0xFFFF, true, {}},
                          {0x0103, true, {}}};
    for (const Case& k : cases) {
        Object o(GATED_HANDLER, k.selector);
        o.visible = k.visible;
        // A speed of 1.0 makes the update visible in memory: POS_X becomes 0x00010000 where UPDATE
        // is expected and stays 0 elsewhere.
        o.m.write32(TASK + VEL_X, 0x00010000);
        o.turn();
        EXPECT_EQ(o.s.routines(), k.calls) << k.selector;
        EXPECT_EQ(o.m.read32(TASK + POS_X), k.calls.empty() ? 0u : 0x00010000u);
        EXPECT_EQ(o.handler(), GATED_HANDLER);
    }
}

TEST(SelectorGatedObjects, DrifterMadeOutsideSelectorThreeIsRemovedUninitialised) {
    Object o(DRIFTER_CONSTRUCTOR, 1);
    // The marker 0x11 differs from the 0x84 that a completed constructor stores here, so its
    // survival shows that initialisation was skipped.
    o.m.write8(TASK + BYTE_117, 0x11);
    o.turn();
    EXPECT_TRUE(o.s.routines().empty());
    EXPECT_EQ(o.handler(), REMOVE_TASK);
    EXPECT_EQ(o.m.read8(TASK + BYTE_117), 0x11u);
    EXPECT_EQ(o.m.read32(TASK + VEL_X), 0u);
}

// Moves while the X word is above -320 (signed); at -320 or below it is removed unmoved.
TEST(SelectorGatedObjects, DrifterStopsAtMinus320) {
    struct Case {
        uint16_t x;
        bool moves;
    };
    // 0xFEC0 is -320 as a signed word, 0xFEC1 is -319 and 0xFEBF is -321. An unsigned comparison
    // would put 0x0000 below the limit and 0x8000 on the wrong side of 0x7FFF.
    const Case cases[] = {{0xFEC1, true}, {0x7FFF, true}, {0x0000, true}, {0xFEC0, false}, {0xFEBF, false},
                          {0x8000, false}};
    for (const Case& k : cases) {
        Object o(DRIFTER_HANDLER, 0);  // the selector is read only at creation
        o.m.write16(TASK + POS_X, k.x);
        o.m.write32(TASK + VEL_X, 0xFFF80000);
        o.turn();
        if (k.moves) {
            EXPECT_EQ(o.s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY})) << k.x;
            // The cast keeps the result to 16 bits, as in the object's memory: 0x0000 - 8 gives
            // 0xFFF8.
            EXPECT_EQ(o.m.read16(TASK + POS_X), static_cast<uint16_t>(k.x - 8));
            EXPECT_EQ(o.handler(), DRIFTER_HANDLER);
        } else {
            EXPECT_TRUE(o.s.routines().empty()) << k.x;
            EXPECT_EQ(o.m.read16(TASK + POS_X), k.x);
            EXPECT_EQ(o.handler(), REMOVE_TASK);
        }
    }
}

TEST(SelectorGatedObjects, RisingDrifterTakesItsDepthAndRisesLeftFromTheFirstFrame) {
    Object o(RISING_START, 0);
    o.m.a(3) = 0x100800;
    o.m.write16(0x100800 + POS_Y, 0x0123);
    // A0 starts one above the byte at 0x100900 and must end on it, and that byte must go from 0x41
    // to 0x61.
    o.m.a(0) = 0x100901;
    o.m.write8(0x100900, 0x41);
    o.m.write16(TASK + HEIGHT + 2, 0x8000);
    o.m.d(0) = 0xAABBCC00;
    // Called directly because turn() clears D0, and here the upper three bytes of D0 must come
    // through unchanged.
    ASSERT_TRUE(o.m.call(RISING_START));
    EXPECT_EQ(o.m.d(0), 0xAABBCC6Bu);
    EXPECT_EQ(o.m.a(0), 0x100900u);
    EXPECT_EQ(o.m.read8(0x100900), 0x61u);
    EXPECT_EQ(o.m.read16(TASK + POS_Y), 0x0123u);
    // -1.0 to the left and 0.25 upward; with X starting at 0, one update leaves the X word at
    // 0xFFFF.
    EXPECT_EQ(o.m.read32(TASK + VEL_X), 0xFFFF0000u);
    EXPECT_EQ(o.m.read32(TASK + VEL_HEIGHT), 0x00004000u);
    // Height word 16, its fraction kept, then one update's rise.
    EXPECT_EQ(o.m.read32(TASK + HEIGHT), 0x00108000u + 0x4000u);
    EXPECT_EQ(o.m.read16(TASK + POS_X), 0xFFFFu);
    EXPECT_EQ(o.s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
    EXPECT_EQ(o.handler(), RISING_HANDLER);
}

// The frame in which the animation ends is still displayed; remove_task is stored after it.
TEST(SelectorGatedObjects, RisingDrifterEndsAfterDisplayingItsLastFrame) {
    Object o(RISING_HANDLER, 0);
    o.turn();
    EXPECT_EQ(o.s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
    EXPECT_EQ(o.handler(), RISING_HANDLER);
    o.end_on_display = true;
    o.turn();
    EXPECT_EQ(o.s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
    EXPECT_EQ(o.handler(), REMOVE_TASK);
}

}  // namespace
