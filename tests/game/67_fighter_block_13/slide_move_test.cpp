// The slide move: the effect task, the extra velocity and counter-acceleration by the facing, the
// sounds and bytes, action 200 and the motion step every frame until the animation ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "67_fighter_block_13/block13_fixture.h"

namespace {

using namespace block13;

// Runs the move's code on a test machine from two addresses: its start, with the facing varied,
// and the later entry that sets the action. A turn logs the routines reached with their return
// addresses, so a comparison pins both the order of the calls and the place they come from. The
// handler address left in the fighter's memory is what carries the move on to the wait.
constexpr uint32_t START = 0x0576B8, ACTION_START = 0x057700, WAIT = 0x057716;

TEST(B13Slide, TheStartSetsTheVelocitiesByTheFacing) {
    struct Case {
        uint8_t facing;
        uint32_t velocity, acceleration;
    };
    // The velocity turns positive on the top bit of the facing byte, the acceleration turns
    // negative on a nonzero byte. So $00 gives -$2C000 against +$1800 and $80 the reverse, while
    // $01 gives two negative values, which tells the two tests apart.
    for (const Case& c : {Case{0x00, 0xFFFD4000, 0x00001800}, Case{0x80, 0x0002C000, 0xFFFFE800},
                          Case{0x01, 0xFFFD4000, 0xFFFFE800}}) {
        SCOPED_TRACE(int(c.facing));
        Block13 b;
        b.m.write8(FIGHTER + FACING, c.facing);
        // Nonzero beforehand, so that the 0 expected below proves the store.
        b.m.write8(FIGHTER + STATE_FLAGS, 0x77);
        b.m.write8(FIGHTER + STEP_MARK, 0);
        ASSERT_TRUE(b.turn(START));
        EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{CREATE_TASK, 0x0576CA}, {SET_EXTRA_X_VELOCITY, 0x0576D6},
                                                           {SET_EXTRA_X_ACCELERATION, 0x0576E2}, {QUEUE_SOUND, 0x0576EC},
                                                           {QUEUE_SOUND, 0x0576F6}, {SET_ACTION, 0x057710},
                                                           {HORIZONTAL_MOTION_STEP, 0x057732}, {UPDATE, 0x057738},
                                                           {HIT_LIST, 0x05773E}}));
        const services::ServiceCall task = b.s.calls_to(CREATE_TASK).at(0);
        EXPECT_EQ(task.a(6), SLIDE_EFFECT_TASK);
        EXPECT_EQ(task.word(REG_D0 + 7), 0x6000);
        EXPECT_EQ(task.d(6), FIGHTER);
        EXPECT_EQ(b.m.read32(FIGHTER + EXTRA_VEL_X), c.velocity);
        EXPECT_EQ(b.m.read32(FIGHTER + EXTRA_ACCEL_X), c.acceleration);
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1ED1, 0x1A5D}));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{200}));
        EXPECT_TRUE(services::every_action_flagged(b.s));
        EXPECT_EQ(b.m.read8(FIGHTER + STEP_MARK_HOLD), 0xFF);
        EXPECT_EQ(b.m.read8(FIGHTER + STATE_FLAGS), 0);
        EXPECT_EQ(b.m.read8(FIGHTER + STEP_MARK), 0);
        EXPECT_EQ(b.handler(), WAIT);
    }
}

TEST(B13Slide, TheActionEntryAndTheEnd) {
    Block13 b;
    b.m.write8(FIGHTER + STEP_MARK_HOLD, 0);
    ASSERT_TRUE(b.turn(ACTION_START));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_ACTION, HORIZONTAL_MOTION_STEP, UPDATE, HIT_LIST}));
    EXPECT_EQ(b.m.read8(FIGHTER + STEP_MARK), 1);  // the bytes were not stored on this entry
    EXPECT_EQ(b.handler(), WAIT);

    b.m.write16(FIGHTER + ACTOR_PARAM, 9);
    b.m.write8(FIGHTER + STEP_MARK_HOLD, 0xFF);
    b.end_animation();
    ASSERT_TRUE(b.turn(WAIT));
    // FINISH_MOVE is reached by a jump, so the return address is still the turn's own. The earlier
    // turn's four calls are absent: the log covers one turn.
    EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{FINISH_MOVE, GameMachine::RETURN_SENTINEL}}));
    EXPECT_EQ(b.m.read16(FIGHTER + ACTOR_PARAM), 0);
    EXPECT_EQ(b.m.read8(FIGHTER + STEP_MARK_HOLD), 0);
}

}  // namespace
