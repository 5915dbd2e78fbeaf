// The scale-pulse effect (grow until the scale carries, a 29-frame hold on a signed countdown,
// seven shrink frames and a removal without a last frame) and the rising effect (placement,
// frozen wait, the marker sounds, the owner's cue, the launch and the unsigned height end).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "54_scripted_effects_and_afterimages/scripted_effect_fixture.h"

namespace {

using namespace scripted;

// The pulse runs grow, hold, shrink; the rising effect runs wait, cue, launch, flight.
// PULSE_RECORD is the data record given to INIT_OBJECT_FROM_RECORD, not a state.
constexpr uint32_t PULSE = 0x04162C, PULSE_GROW = 0x04169A, PULSE_HOLD = 0x0416C2,
                   PULSE_SHRINK = 0x0416CE, PULSE_RECORD = 0x0416EA;
constexpr uint32_t RISING = 0x041BD2, RISING_WAIT = 0x041C44, RISING_CUE = 0x041C6C,
                   RISING_LAUNCH = 0x041CC2, RISING_FLIGHT = 0x041D0C;

TEST(ScalePulseEffect, PlacedAboveAndLeftWhateverTheOwnersFacing) {
    for (uint8_t facing : {uint8_t{0x00}, uint8_t{0x80}}) {
        // Player 0x80 sits beside 1 to show that the index is tested for non-zero, not for
        // equality with 1 or for its sign. With the owner at x 200, indexes 1 and 0x80 both give
        // 160, while 0 gives 176.
        for (uint8_t player : {uint8_t{0}, uint8_t{1}, uint8_t{0x80}}) {
            SCOPED_TRACE(testing::Message() << int(facing) << " " << int(player));
            ScriptedEffect e;
            e.fill_motion();
            e.place_owner(200, 80, 10, facing);
            e.m.write8(OWNER + PLAYER_INDEX, player);
            // The start scale is set here because construction does not load one: the expected
            // 0x1808 is this 0x1000 plus a growth step of 0x0808.
            e.m.write16(EFFECT + SCALE, 0x1000);
            ASSERT_TRUE(e.run(PULSE));
            EXPECT_EQ(e.s.calls_to(INIT_OBJECT_FROM_RECORD).at(0).a(0), PULSE_RECORD);
            EXPECT_EQ(e.m.read8(EFFECT + FACING), 0x80);
            EXPECT_EQ(e.m.read16(EFFECT + HEIGHT), 10 + 104);
            e.expect_motion_cleared();
            EXPECT_EQ(e.m.read16(EFFECT + POS_X), player ? 200 - 40 : 200 - 24);
            EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0x9B}));
            EXPECT_TRUE(services::every_action_flagged(e.s));
            EXPECT_EQ(e.m.read16(EFFECT + SCALE), 0x1808);  // the first growth step
            EXPECT_EQ(e.handler(), PULSE_GROW);
            EXPECT_EQ(e.recorded().back(), (RecordedCall{ADD_TO_DISPLAY_LIST, 0x0416C0}));
        }
    }
}

TEST(ScalePulseEffect, GrowsUntilTheScaleCarries) {
    struct Case { uint16_t before, after; bool holds; };
    // The carry out of 16 bits decides, not reaching the maximum. 0xF7F7 + 0x0808 is exactly
    // 0xFFFF and keeps growing; 0xF7F8 + 0x0808 wraps to 0, so the scale is set to 0xFFFF and the
    // hold begins.
    for (const Case& k : std::vector<Case>{{0xF7F7, 0xFFFF, false}, {0xF7F8, 0xFFFF, true}, {0xFFFF, 0xFFFF, true},
                                          {0x7000, 0x7808, false}}) {
        ScriptedEffect e;
        e.m.write32(EFFECT + HANDLER, PULSE_GROW);
        e.m.write16(EFFECT + SCALE, k.before);
        // A marker value: 0x55 must survive each pass that goes on growing, which shows that the
        // timer is loaded with 30 at the carry and not before.
        e.m.write8(EFFECT + HOLD_TIMER, 0x55);
        ASSERT_TRUE(e.run(PULSE_GROW));
        EXPECT_EQ(e.m.read16(EFFECT + SCALE), k.after) << k.before;
        EXPECT_EQ(e.m.read8(EFFECT + HOLD_TIMER), k.holds ? 30 : 0x55) << k.before;
        EXPECT_EQ(e.handler(), k.holds ? PULSE_HOLD : PULSE_GROW) << k.before;
        EXPECT_EQ(e.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
    }
}

TEST(ScalePulseEffect, HoldCountsDownSignedAndShrinksAway) {
    // From the carry: 29 drawn hold frames, then seven drawn shrink frames from $FFFF and a
    // removal without a last frame.
    ScriptedEffect e;
    e.m.write32(EFFECT + HANDLER, PULSE_GROW);
    e.m.write16(EFFECT + SCALE, 0xFFFF);
    std::vector<uint16_t> shown;
    int hold_frames = 0;
    // The expected course is 38 passes: one for the carry, 29 holding, seven shrinking and one for
    // the removal. The limit of 60 only stops the loop if the removal never comes.
    for (int frame = 0; frame < 60; ++frame) {
        uint32_t state = e.handler();
        ASSERT_TRUE(e.run(state));
        // The shrink calls REMOVE_TASK directly within its pass, while the other effects here
        // store it as the next handler after a last draw. That is why this pass must have no draw.
        if (e.s.count(REMOVE_TASK)) {
            EXPECT_EQ(e.s.count(ADD_TO_DISPLAY_LIST), 0);
            break;
        }
        // Both checks are needed: the carry pass also leaves PULSE_HOLD as handler but was run as
        // PULSE_GROW, and the last hold pass is run as PULSE_HOLD but leaves PULSE_SHRINK. Neither
        // is a hold frame, so a timer of 30 gives 29.
        if (e.handler() == PULSE_HOLD && state == PULSE_HOLD) ++hold_frames;
        if (e.handler() == PULSE_SHRINK) shown.push_back(e.m.read16(EFFECT + SCALE));
        EXPECT_EQ(e.s.count(ADD_TO_DISPLAY_LIST), 1);
    }
    EXPECT_EQ(hold_frames, 29);
    EXPECT_EQ(shown, (std::vector<uint16_t>{0xDFDF, 0xBFBF, 0x9F9F, 0x7F7F, 0x5F5F, 0x3F3F, 0x1F1F}));

    struct Case { uint8_t timer; bool holds; };
    // The timer drops by one and the hold lasts while the result is above zero as a signed number:
    // 2 leaves 1 and holds, 1 leaves 0 and ends. 0x80 is the delicate row: -128 - 1 overflows to
    // 0x7F, yet the hold must end, so the sign bit of the result alone would give the wrong
    // answer.
    for (const Case& k : std::vector<Case>{{1, false}, {2, true}, {0, false}, {0x7F, true}, {0x80, false}, {0x81, false}}) {
        ScriptedEffect h;
        h.m.write32(EFFECT + HANDLER, PULSE_HOLD);
        h.m.write8(EFFECT + HOLD_TIMER, k.timer);
        h.m.write16(EFFECT + SCALE, 0xFFFF);
        ASSERT_TRUE(h.run(PULSE_HOLD));
        EXPECT_EQ(h.handler(), k.holds ? PULSE_HOLD : PULSE_SHRINK) << int(k.timer);
        // The pass that ends the hold already makes the first shrink step, 0xFFFF - 0x2020 =
        // 0xDFDF.
        EXPECT_EQ(h.m.read16(EFFECT + SCALE), k.holds ? 0xFFFF : 0xDFDF) << int(k.timer);
    }
    // Removal needs a borrow. 0x2020 - 0x2020 reaches 0 without one and is still updated and
    // drawn; 0x201F borrows and is removed with no other routine called.
    for (uint16_t scale : {uint16_t{0x2020}, uint16_t{0x201F}}) {
        ScriptedEffect s;
        s.m.write32(EFFECT + HANDLER, PULSE_SHRINK);
        s.m.write16(EFFECT + SCALE, scale);
        ASSERT_TRUE(s.run(PULSE_SHRINK));
        EXPECT_EQ(s.routines(), scale == 0x2020 ? (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST})
                                                : (std::vector<uint32_t>{REMOVE_TASK}));
    }
}

TEST(RisingEffect, PlacedAheadAndFrozenUntilTheEntranceEnds) {
    // Facing 0x01 shows that a non-zero byte counts as turned, not bit 7 alone: the offset of 31
    // is then taken away, giving 69 instead of 131.
    for (uint8_t facing : {uint8_t{0x00}, uint8_t{0x01}}) {
        for (uint8_t phase : {ENTRANCE_PHASE, uint8_t{0x33}}) {
            SCOPED_TRACE(testing::Message() << int(facing) << " " << int(phase));
            ScriptedEffect e;
            e.fill_motion();
            // Needed for the 0x33 phase, where actions 0xAD and 0xB2 start in one pass and each
            // must have its flag set anew.
            e.s.stand_in(SET_OBJECT_ACTION, services::service_effects::clears_end_and_action_flags(), 16, true);
            e.m.write8(SCENE_PHASE, phase);
            e.place_owner(100, 70, 5, facing);
            e.m.write8(EFFECT + SIDE_BYTE, 0x44);
            ASSERT_TRUE(e.run(RISING));
            EXPECT_EQ(e.s.calls_to(INIT_OBJECT_FROM_RECORD).at(0).a(0), SHARED_EFFECT_RECORD);
            EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), 0);
            EXPECT_EQ(static_cast<int16_t>(e.m.read16(EFFECT + POS_X)), facing ? 100 - 31 : 100 + 31);
            EXPECT_EQ(e.m.read16(EFFECT + HEIGHT), 5 + 99);
            e.expect_motion_cleared();
            EXPECT_TRUE(services::every_action_flagged(e.s));
            if (phase == ENTRANCE_PHASE) {
                EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0xAD}));
                EXPECT_EQ(e.handler(), RISING_WAIT);
                EXPECT_EQ(e.recorded().back(), (RecordedCall{ADD_TO_DISPLAY_LIST, 0x041C54}));
            } else {
                EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0xAD, 0xB2}));
                EXPECT_EQ(e.handler(), RISING_CUE);
                // One update goes with each of the two actions, because the wait passes straight
                // into the cue state when the entrance is over.
                EXPECT_EQ(e.s.count(UPDATE_OBJECT), 2);
            }
        }
    }
}

TEST(RisingEffect, WaitsForTheOwnersCueAfterTheMarkerSound) {
    struct Case { uint8_t marker; uint16_t owner_action; std::vector<uint16_t> sounds; bool cued; };
    // Bit 0 of ACTION_FLAGS asks for sound 0x18BB and is cleared once seen; the other bits stay,
    // so 0x81 becomes 0x80 and 0x80 alone is silent. The cue, owner action 0x1C2 exactly, needs no
    // marker, and when both fall in one pass the marker's sound comes first.
    for (const Case& k : std::vector<Case>{{0x01, 0x1C1, {0x18BB}, false}, {0x00, 0x1C2, {0x18CF}, true},
                                          {0x81, 0x1C2, {0x18BB, 0x18CF}, true}, {0x80, 0x1C3, {}, false}}) {
        SCOPED_TRACE(testing::Message() << int(k.marker) << " " << k.owner_action);
        ScriptedEffect e;
        e.m.write32(EFFECT + HANDLER, RISING_CUE);
        e.m.write8(EFFECT + ACTION_FLAGS, k.marker);
        e.m.write16(OWNER + ACTION, k.owner_action);
        ASSERT_TRUE(e.run(RISING_CUE));
        EXPECT_EQ(e.m.read8(EFFECT + ACTION_FLAGS), k.marker & 0xFE);
        EXPECT_EQ(e.sounds(), k.sounds);
        EXPECT_EQ(e.actions(), k.cued ? std::vector<uint16_t>{0xB0} : std::vector<uint16_t>{});
        EXPECT_EQ(e.handler(), k.cued ? RISING_LAUNCH : RISING_CUE);
        EXPECT_EQ(e.m.a(3), OWNER);
    }
}

TEST(RisingEffect, LaunchAndFlightEndAboveHeight192Unsigned) {
    for (uint8_t facing : {uint8_t{0x00}, uint8_t{0x80}}) {
        ScriptedEffect e;
        e.m.write32(EFFECT + HANDLER, RISING_LAUNCH);
        e.m.write8(EFFECT + FACING, facing);
        e.animation_ended(true);
        ASSERT_TRUE(e.run(RISING_LAUNCH));
        EXPECT_EQ(e.m.read32(EFFECT + GRAVITY), 0x4000u);
        // The launch pass also makes the first flight step: 6.75 - 0.25 = 6.5, or 0x68000.
        EXPECT_EQ(e.m.read32(EFFECT + VSPEED), 0x6C000u - 0x4000u);  // the first flight step
        // Facing 0x80 gives -5.0 and facing 0 gives +5.0, the reverse of the signs the thrown drop
        // uses.
        EXPECT_EQ(e.m.read32(EFFECT + VEL_X), facing ? 0xFFFB0000u : 0x00050000u);
        EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0xB1}));
        EXPECT_TRUE(services::every_action_flagged(e.s));
        EXPECT_EQ(e.handler(), RISING_FLIGHT);
    }
    struct Case { uint16_t height; uint8_t marker; bool ends; };
    // The limit is strict, so 192 flies on and 193 ends, and 0xFFFF ends as 65535 and not as -1.
    // The rows also need the height compared before the step: at a speed of -1.0, 193 would drop
    // to 192 and 0 would wrap to 0xFFFF, turning both answers round. The marker's sound plays even
    // in an ending pass.
    for (const Case& k : std::vector<Case>{{192, 0, false}, {193, 1, true}, {0xFFFF, 0, true}, {0, 1, false}}) {
        ScriptedEffect e;
        e.m.write32(EFFECT + HANDLER, RISING_FLIGHT);
        e.m.write16(EFFECT + HEIGHT, k.height);
        e.m.write8(EFFECT + ACTION_FLAGS, k.marker);
        e.m.write32(EFFECT + VSPEED, 0xFFFF0000);  // gravity_step's answer is not looked at
        ASSERT_TRUE(e.run(RISING_FLIGHT));
        EXPECT_EQ(e.handler(), k.ends ? REMOVE_TASK : RISING_FLIGHT) << k.height;
        EXPECT_EQ(e.sounds(), k.marker ? std::vector<uint16_t>{0x18CF} : std::vector<uint16_t>{});
        EXPECT_EQ(e.routines().back(), ADD_TO_DISPLAY_LIST);
    }
}

TEST(RisingEffect, EntriesInsideInstructions) {
    // Inside the call of copy_parent_position: no call, A3 as it was.
    ScriptedEffect e;
    e.m.a(3) = 0x100900;
    e.m.d(4) = 0x12345600;
    e.m.write8(SCENE_PHASE, ENTRANCE_PHASE);
    ASSERT_TRUE(e.run(0x041C08));
    // Only the low byte of D4 changes, from 0x00 to 0x82, in place of the call that was entered
    // half way.
    EXPECT_EQ(e.m.d(4), 0x12345682u);
    EXPECT_EQ(e.s.count(COPY_PARENT_POSITION), 0);
    EXPECT_EQ(e.handler(), RISING_WAIT);
    // Inside the facing test: D0 is added as it stands.
    ScriptedEffect f;
    f.m.write8(SCENE_PHASE, ENTRANCE_PHASE);
    f.m.a(0) = 0x100A00;
    f.m.write16(0x100A00, 0x0011);
    f.m.d(0) = 7;
    f.m.write16(EFFECT + POS_X, 50);
    ASSERT_TRUE(f.run(0x041C16));
    // The stray instruction turns the word's high byte from 0x00 to 0x67, keeps the low 0x11 and
    // moves A0 on by two. D0 is untouched, so the position becomes 50 + 7 = 57 instead of moving
    // by 31.
    EXPECT_EQ(f.m.read16(0x100A00), 0x6711);
    EXPECT_EQ(f.m.a(0), 0x100A02u);
    EXPECT_EQ(f.m.read16(EFFECT + POS_X), 57);
    // Inside the load of the horizontal speed: D0 is used as it stands.
    ScriptedEffect g;
    g.m.d(0) = 0x00012345;
    ASSERT_TRUE(g.run(0x041CEC));
    // D0 goes into the speed whole, in place of the usual 5.0 either way; action 0xB1 shows that
    // the rest of the launch still runs.
    EXPECT_EQ(g.m.read32(EFFECT + VEL_X), 0x00012345u);
    EXPECT_EQ(g.actions(), (std::vector<uint16_t>{0xB1}));
}

}  // namespace
