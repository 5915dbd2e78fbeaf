// The follow effects of the timed attack: their starts ($04A5FE, $04A614), the three phases
// ($04A686, $04A6FA, $04A76E) and the wait ($04A7BE).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_4_fixture.h"

namespace {

using namespace block4;

constexpr uint32_t EFFECT = 0x100800;
constexpr uint32_t PHASE_1 = 0x04A686, PHASE_2 = 0x04A6FA, PHASE_3 = 0x04A76E, WAITING = 0x04A7BE,
                   REMOVE = 0x001326;

struct Follow : Block4 {
    Follow() {
        m.write16(EFFECT + PARENT, static_cast<uint16_t>(P1 - 0x100000));
        m.write16(P1 + POS_X, 100);
        m.write16(P1 + POS_Y, 50);
        // Offset tables: x then depth, each pair at step 0 and step 1 of a phase.
        m.patch_rom(0x04A6DA, {0x0A0B});  // phase 1 x: 10, 11
        m.patch_rom(0x04A6EA, {0xFDFC});  // phase 1 depth: -3, -4
        m.patch_rom(0x04A750, {0x0506});  // phase 2 x: 5, 6 ($04A75F holds its depth 7 at step 0)
        m.patch_rom(0x04A75E, {0x0007});
        m.patch_rom(0x04A7E0, {0x0102});  // phase 3 x: 1, 2
        m.patch_rom(0x04A7F0, {0x0304});  // phase 3 depth: 3, 4
    }
    int16_t x() const { return static_cast<int16_t>(m.read16(EFFECT + POS_X)); }
    int16_t depth() const { return static_cast<int16_t>(m.read16(EFFECT + POS_Y)); }
    bool drew_only() const { return routines() == std::vector<uint32_t>{ADD_TO_DISPLAY_LIST}; }
};

TEST(Block4FollowEffects, StartsSetUpAndRunTheFirstStep) {
    for (uint8_t variant : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(int(variant));
        Follow f;
        f.m.write8(P1 + SIDE_FLAGS, 0x03);
        f.m.write8(P1 + FACING, 0x80);
        f.m.write8(EFFECT + VARIANT, 0x55);
        f.m.write16(EFFECT + STEP, 9);
        for (uint32_t l : motion_longs()) f.m.write32(EFFECT + l, 0x11111111);
        ASSERT_TRUE(f.pass_in(EFFECT, variant ? 0x04A614 : 0x04A5FE));
        EXPECT_EQ(f.routines(), (std::vector<uint32_t>{INIT_OBJECT_FROM_RECORD, QUEUE_SOUND_COMMAND,
                                                       SET_OBJECT_ACTION, UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
        EXPECT_EQ(f.s.calls_to(INIT_OBJECT_FROM_RECORD).at(0).a(0), 0x04A840u);
        EXPECT_EQ(f.sounds(), (std::vector<uint16_t>{0x1A3B}));
        EXPECT_EQ(f.m.read8(EFFECT + VARIANT), variant);
        for (uint32_t l : motion_longs()) EXPECT_EQ(f.m.read32(EFFECT + l), 0u) << l;
        EXPECT_EQ(f.m.read8(EFFECT + SIDE_FLAGS), 1);
        EXPECT_EQ(f.m.read8(EFFECT + FACING), 0x80);
        EXPECT_EQ(f.s.calls_to(SET_OBJECT_ACTION).at(0).word(REG_D0), variant ? 0x0112 : 0x0113);
        // Step 0 placed (the variant negates both, the facing x again), then step 1.
        EXPECT_EQ(f.x(), variant ? 110 : 90);
        EXPECT_EQ(f.depth(), variant ? 53 : 47);
        EXPECT_EQ(f.m.read16(EFFECT + STEP), 1);
        EXPECT_EQ(f.m.read32(EFFECT + HANDLER), PHASE_1);
    }
}

TEST(Block4FollowEffects, PhasesStepAndHandOver) {
    // Phase 1 at its last step: phase 2 with its countdown and action.
    Follow a;
    a.m.write16(EFFECT + STEP, 15);
    a.m.write8(EFFECT + VARIANT, 1);
    ASSERT_TRUE(a.pass_in(EFFECT, PHASE_1));
    EXPECT_EQ(a.m.read16(EFFECT + STEP), 0);
    EXPECT_EQ(a.m.read16(EFFECT + COUNTDOWN), 62);
    EXPECT_EQ(a.s.calls_to(SET_OBJECT_ACTION).at(0).word(REG_D0), 0x0114);
    EXPECT_EQ(a.m.read32(EFFECT + HANDLER), PHASE_2);
    EXPECT_EQ(a.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));

    // Phase 2 wraps its step at 15 and ends when its countdown reaches 0.
    struct Case {
        uint16_t step, countdown, step_after, countdown_after;
        uint32_t handler;
    };
    for (const Case& c : {Case{0, 5, 1, 4, PHASE_2}, Case{14, 5, 0, 4, PHASE_2}, Case{3, 1, 15, 0, PHASE_3},
                          Case{3, 0, 4, 0xFFFF, PHASE_2}}) {
        SCOPED_TRACE(testing::Message() << c.step << " " << c.countdown);
        Follow b;
        b.m.write16(EFFECT + STEP, c.step);
        b.m.write16(EFFECT + COUNTDOWN, c.countdown);
        ASSERT_TRUE(b.pass_in(EFFECT, PHASE_2));
        EXPECT_EQ(b.m.read16(EFFECT + STEP), c.step_after);
        EXPECT_EQ(b.m.read16(EFFECT + COUNTDOWN), c.countdown_after);
        EXPECT_EQ(b.m.read32(EFFECT + HANDLER), c.handler);
        EXPECT_EQ(b.s.count(SET_OBJECT_ACTION), c.handler == PHASE_3 ? 1 : 0);
        if (c.handler == PHASE_3) {
            EXPECT_EQ(b.s.calls_to(SET_OBJECT_ACTION).at(0).word(REG_D0), 0x0117);
        }
    }
    Follow p;
    ASSERT_TRUE(p.pass_in(EFFECT, PHASE_2));
    EXPECT_EQ(p.x(), 105);
    EXPECT_EQ(p.depth(), 57);

    // Phases 1 and 2 read their offsets at the step word +184 (the countdown beside it differs).
    struct Placed {
        uint32_t phase;
        int16_t x, depth;
    };
    for (const Placed& c : {Placed{PHASE_1, 111, 46}, Placed{PHASE_2, 106, 58}}) {
        SCOPED_TRACE(c.phase);
        Follow q;
        q.m.patch_rom(0x04A760, {0x0800});  // phase 2 depth: 8 at step 1
        q.m.write16(EFFECT + STEP, 1);
        q.m.write16(EFFECT + COUNTDOWN, 5);
        q.m.write16(0x108000 + STEP, 0);  // the same offset from A5
        q.m.d(0) = 0xFFFF0000;            // the step indexes as D0.W: the upper word stays out
        ASSERT_TRUE(q.pass_in(EFFECT, c.phase));
        EXPECT_EQ(q.x(), c.x);
        EXPECT_EQ(q.depth(), c.depth);
        EXPECT_EQ(q.m.read16(EFFECT + STEP), 2);
    }

    // Phase 3 goes by the sign of the new step: $8000 down to $7FFF stays, 0 down to $FFFF ends.
    for (uint16_t step : {uint16_t{0x8000}, uint16_t{0x8001}}) {
        SCOPED_TRACE(step);
        Follow c;
        c.m.write16(EFFECT + STEP, step);
        ASSERT_TRUE(c.pass_in(EFFECT, PHASE_3));
        EXPECT_EQ(c.m.read16(EFFECT + STEP), static_cast<uint16_t>(step - 1));
        EXPECT_EQ(c.m.read32(EFFECT + HANDLER), step == 0x8000 ? PHASE_3 : REMOVE);
    }
    // Phase 3 mirrors the depth and walks back; below step 0 it removes itself.
    for (uint16_t step : {uint16_t{1}, uint16_t{0}}) {
        Follow c;
        c.m.write16(EFFECT + STEP, step);
        c.m.d(0) = 0xFFFF0000;  // as in phases 1 and 2, the step indexes as D0.W
        ASSERT_TRUE(c.pass_in(EFFECT, PHASE_3));
        EXPECT_EQ(c.x(), step ? 102 : 101);
        EXPECT_EQ(c.depth(), step ? 46 : 47);
        EXPECT_EQ(c.m.read16(EFFECT + STEP), static_cast<uint16_t>(step - 1));
        EXPECT_EQ(c.m.read32(EFFECT + HANDLER), step ? PHASE_3 : REMOVE);
        EXPECT_EQ(c.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
    }
}

TEST(Block4FollowEffects, OwnerHeldOrOffEndsThePhasesPass) {
    for (uint32_t phase : {PHASE_1, PHASE_2, PHASE_3}) {
        SCOPED_TRACE(phase);
        // Held: phases 1 and 2 place first, phase 3 keeps its position; the wait draws in place.
        Follow h;
        h.m.write8(P1 + CONTROL, 0x80);
        h.m.write16(EFFECT + POS_X, 7);
        h.m.write16(EFFECT + STEP, 0);
        ASSERT_TRUE(h.pass_in(EFFECT, phase));
        EXPECT_EQ(h.routines(), (std::vector<uint32_t>{SET_TASK_HANDLER, ADD_TO_DISPLAY_LIST}));
        EXPECT_EQ(h.s.calls_to(SET_TASK_HANDLER).at(0).d(0), WAITING);
        EXPECT_EQ(h.s.calls_to(SET_TASK_HANDLER).at(0).d(1), phase);
        EXPECT_EQ(h.x(), phase == PHASE_3 ? 7 : (phase == PHASE_1 ? 110 : 105));
        EXPECT_EQ(h.m.read16(EFFECT + STEP), 0);

        // Off: removal installed, still updated and drawn once, not placed.
        Follow o;
        o.m.write8(P1 + EFFECTS_OFF, 0x01);
        o.m.write8(P1 + CONTROL, 0x80);
        o.m.write16(EFFECT + POS_X, 7);
        ASSERT_TRUE(o.pass_in(EFFECT, phase));
        EXPECT_EQ(o.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
        EXPECT_EQ(o.m.read32(EFFECT + HANDLER), REMOVE);
        EXPECT_EQ(o.x(), 7);
    }

    // The wait: still held, nothing but the drawing; released, the kept phase comes back.
    Follow w;
    w.m.write8(P1 + CONTROL, 0x80);
    w.m.write8(P1 + EFFECTS_OFF, 0x01);
    w.m.write32(EFFECT + PENDING, PHASE_2);
    ASSERT_TRUE(w.pass_in(EFFECT, WAITING));
    EXPECT_TRUE(w.drew_only());
    EXPECT_EQ(w.m.read32(EFFECT + HANDLER), WAITING);
    Follow r;
    r.m.write8(P1 + CONTROL, 0x7F);
    r.m.write32(EFFECT + PENDING, PHASE_2);
    ASSERT_TRUE(r.pass_in(EFFECT, WAITING));
    EXPECT_TRUE(r.drew_only());
    EXPECT_EQ(r.m.read32(EFFECT + HANDLER), PHASE_2);
}

TEST(Block4FollowEffects, StrayEntryInTheFirstCall) {
    // $04A606: $C0 into D1, then start A from its variant store up to the sound call.
    Follow f;
    f.m.a(4) = EFFECT;
    f.m.d(1) = 0x1234560F;
    f.m.write8(EFFECT + VARIANT, 0x55);
    f.m.run_block(0x04A606);
    EXPECT_EQ(f.m.d(1), 0x123456CFu);
    EXPECT_EQ(f.m.read8(EFFECT + VARIANT), 0);
    EXPECT_EQ(f.m.d(0) & 0xFFFF, 0x1A3Bu);
    EXPECT_EQ(f.m.pc(), QUEUE_SOUND_COMMAND);
}

}  // namespace
