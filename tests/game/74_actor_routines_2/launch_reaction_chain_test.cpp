// The launch reaction chain: the launch with one airborne step in its first pass, the fall, the
// landing and the stop after the landing animation; the related-type action that hands over to
// the release; the voice on action flag bit 1; and the second start with its branch back.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "field_write_order.h"
#include "hold_fixture.h"

namespace {

using namespace holds;

constexpr uint32_t START = 0x066F08, RELATED_START = 0x066F12, RELATED_STATE = 0x066F32, RELATED_END = 0x066F40;
constexpr uint32_t LAUNCH = 0x066F4A, AIRBORNE = 0x066F68, LANDED = 0x066FA8, VOICE = 0x066FBC;
constexpr uint32_t START_B = 0x0670BE, ACTION_TABLE = 0x067130;
const std::vector<uint32_t> UPDATE = {UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST};
// The order is the one in which the landing clears them, which the access log test checks. The
// height at +40 comes last.
constexpr uint32_t LANDING_LONGS[] = {52, 56, 60, 76, 80, 68, 40};

TEST(LaunchReaction, TheLaunchRunsItsFirstAirborneStepInTheSamePass) {
    for (uint32_t entry : {START, START_B}) {
        HoldRun r;
        r.start(entry);
        r.pass();
        SCOPED_TRACE(testing::Message() << std::hex << entry);
        // The second start differs only by the action it plays first; from the gravity set-up
        // onwards both entries make the same calls.
        std::vector<uint32_t> expected = entry == START_B ? std::vector<uint32_t>{SET_OBJECT_ACTION}
                                                          : std::vector<uint32_t>{};
        expected = concat(expected, {SET_GRAVITY_FOR_TYPE, SET_VELOCITY_BY_FACING, services::GRAVITY_STEP});
        EXPECT_EQ(r.s.targets(), concat(expected, UPDATE));
        EXPECT_EQ(r.m.read32(ACTOR + 68), 0x00070000u);
        EXPECT_EQ(r.s.first(SET_VELOCITY_BY_FACING).d0, 0xFFFD0000u);
        EXPECT_EQ(r.handler(), AIRBORNE);
        if (entry == START_B) {
            EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x014F}));
            EXPECT_TRUE(r.every_action_flagged());
        }
    }
}

// With no budget left, the branch back must not run on into the launch. The handler already names
// the launch at that point, so the stored state and the program counter agree.
TEST(LaunchReaction, TheSecondStartWithItsBudgetSpentStopsAtTheLaunch) {
    HoldRun r;
    r.m.run_block(START_B, 0);
    // The action start is a call: its return point runs the rest in the next block.
    r.m.run_block(0x0670CE, 0);
    EXPECT_EQ(r.m.pc(), LAUNCH);
    EXPECT_EQ(r.handler(), LAUNCH);
}

TEST(LaunchReaction, LandingOnZeroOrLessThenTheStopOnceTheAnimationHasEnded) {
    // The three results are the cases around the landing test: 1 stays in the air with all the
    // longs untouched, while 0 and -1 both land.
    for (int32_t result : {1, 0, -1}) {
        HoldRun r;
        r.gravity_result = result;
        for (uint32_t field : LANDING_LONGS) r.m.write32(ACTOR + field, 0x0F0F0F0F);
        r.end_animation();  // the flight's animation ended: the landing action clears the bit again
        r.start(AIRBORNE);
        r.pass();
        SCOPED_TRACE(result);
        const bool landed = result <= 0;
        for (uint32_t field : LANDING_LONGS) EXPECT_EQ(r.m.read32(ACTOR + field), landed ? 0u : 0x0F0F0F0Fu);
        if (!landed) {
            EXPECT_EQ(r.handler(), AIRBORNE);
            continue;
        }
        // The landed test of the landing pass finds the new action's flags cleared.
        EXPECT_EQ(r.s.targets(), concat({services::GRAVITY_STEP, SET_OBJECT_ACTION, QUEUE_OBJECT_TYPE_SOUND}, UPDATE));
        EXPECT_EQ(r.actions(), (std::vector<uint16_t>{9}));
        EXPECT_TRUE(r.every_action_flagged());
        EXPECT_EQ(r.handler(), LANDED);
        r.end_animation();
        // The stop repeats on every pass: the handler stays as it is, the same two calls are made
        // again, and the update and hit list calls are left out.
        for (int pass = 0; pass < 2; ++pass) {
            r.pass();
            EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{RESET_FIGHTER_MOTION, STOP_FIGHTER_MOTION}));
            EXPECT_EQ(r.handler(), LANDED);
        }
    }
}

TEST(LaunchReaction, TheLandingClearsTheMotionLongsInItsOrderBeforeTheAction) {
    HoldRun r;
    r.gravity_result = 0;
    for (uint32_t field : LANDING_LONGS) r.m.write32(ACTOR + field, 0x0F0F0F0F);
    r.start(AIRBORNE);
    access_log_begin();
    r.pass();
    const std::vector<LoggedAccess> log = end_access_log(0, 0);
    // The flags byte comes last, so the motion is already cleared when the action is flagged and
    // started.
    EXPECT_EQ(field_write_order(log, ACTOR, {52, 56, 60, 76, 80, 68, 40, OBJECT_FLAGS}),
              (std::vector<uint32_t>{52, 56, 60, 76, 80, 68, 40, OBJECT_FLAGS}));
}

TEST(LaunchReaction, TheRelatedTypeActionHandsOverToTheRelease) {
    for (uint16_t word : {0x0000, 0x0161}) {
        HoldRun r;
        r.m.write16(HELD + TYPE, 4);
        // The table holds one word per type, so type 4 reads at offset 4 * 2 = 8. A word of 0
        // means no action, and the release becomes the handler in the same pass.
        r.m.patch_rom(ACTION_TABLE + 8, {word});
        uint8_t flags_at_start = 0;
        r.s.effects[SET_OBJECT_ACTION] = [&](GameMachine& g) { flags_at_start = g.read8(ACTOR + OBJECT_FLAGS); };
        r.start(RELATED_START);
        r.pass();
        SCOPED_TRACE(word);
        if (word == 0) {
            EXPECT_EQ(r.s.targets(), UPDATE);
            EXPECT_EQ(r.handler(), RELEASE_REACTION);
        } else {
            EXPECT_EQ(r.actions(), (std::vector<uint16_t>{word}));
            EXPECT_EQ(flags_at_start & 0xC0, 0x80);
            EXPECT_EQ(r.handler(), RELATED_STATE);
            // A pass without the ended bit changes nothing; only the end of the animation lets the
            // release take over.
            r.pass();
            EXPECT_EQ(r.handler(), RELATED_STATE);
            r.end_animation();
            r.pass();
            EXPECT_EQ(r.handler(), RELEASE_REACTION);
            EXPECT_EQ(r.s.targets(), UPDATE);
        }
    }
}

TEST(LaunchReaction, TheVoiceStateServesBit1AndKeepsItsHandler) {
    for (uint8_t flags : {0x00, 0x02, 0x03}) {
        HoldRun r;
        r.start(VOICE);
        r.m.write8(ACTOR + ACTION_FLAGS, flags);
        r.pass();
        EXPECT_EQ(r.s.targets(), concat(flags & 2 ? std::vector<uint32_t>{RANDOM_PICK_VOICE} : std::vector<uint32_t>{},
                                        UPDATE));
        // Bit 1 is used up when it is served, so one request gives one voice, and bit 0 survives:
        // $03 leaves $01.
        EXPECT_EQ(r.m.read8(ACTOR + ACTION_FLAGS), flags & 0x01);
        EXPECT_EQ(r.handler(), VOICE);
        // This return address lies just behind $066FCA, so the voice state ends in the common
        // update tail.
        EXPECT_EQ(r.s.first(UPDATE_FIGHTER_OBJECT).return_address, 0x066FD4u);
    }
}

// The animation has not ended here, yet the handler changes at once: this entry lies past the wait
// and loads the partner into A3 itself.
TEST(LaunchReaction, EndRelatedTypeActionGoesToTheReleaseAtOnce) {
    HoldRun r;
    r.start(RELATED_END);
    r.pass();
    EXPECT_EQ(r.handler(), RELEASE_REACTION);
    EXPECT_EQ(r.s.targets(), UPDATE);
    EXPECT_EQ(r.m.a(3), HELD);
}

}  // namespace
