// The closing phases of actions $B5 and $B9: the attack and the motion cleared, the action, the
// type sound on the action's first event, and the hand-over to the neutral state at its end.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "dust_attack_fixture.h"

namespace {

using namespace block7;

struct Closing {
    const char* name;
    uint32_t event_handler, running_handler;
};
const Closing CLOSINGS[] = {{"$B5", 0x05068C, 0x0506A0}, {"$B9", 0x05099A, 0x0509AE}};

TEST(Block7ClosingPhases, HaltAndRecoverStopsEverything) {
    Block7 b;
    b.set_motion(0x01010101);
    b.m.write8(P1 + ACTION_FLAGS, 0);
    ASSERT_TRUE(b.m.call(HALT_AND_RECOVER));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_ATTACK_POINTER, SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.s.calls_to(SET_ATTACK_POINTER).at(0).d(0), 0x80000000u);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xB5}));
    for (uint32_t f : motion_longs()) EXPECT_EQ(b.s.calls_to(SET_OBJECT_ACTION).at(0).memory8(f), 0) << f;
    EXPECT_TRUE(b.motion_cleared());
    EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x05068Cu);
}

// From $050986 and $050990 the decoded words join the store of the $B9 event handler.
TEST(Block7ClosingPhases, B9StartEntries) {
    for (uint32_t entry : {0x050986u, 0x050990u}) {
        SCOPED_TRACE(testing::Message() << std::hex << entry);
        Block7 b;
        b.m.d(0) = 0x0100;
        ASSERT_TRUE(b.m.call(entry));
        EXPECT_EQ(b.m.d(0) & 0xFF, 0xDCu);
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x05099Au);
    }
}

TEST(Block7ClosingPhases, EventBitQueuesTheSoundOnce) {
    for (const Closing& c : CLOSINGS) {
        SCOPED_TRACE(c.name);
        Block7 b;
        b.m.write8(P1 + ACTION_FLAGS, 0x03);
        ASSERT_TRUE(b.pass(c.event_handler));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{TYPE_SOUND, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), 0x02);
        EXPECT_EQ(b.m.read32(P1 + HANDLER), c.running_handler);

        b.s.clear();
        b.m.write8(P1 + ACTION_FLAGS, 0x01);
        ASSERT_TRUE(b.pass(c.running_handler));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), 0x01);
    }
}

TEST(Block7ClosingPhases, WaitsForTheEventBit) {
    for (uint8_t byte_175 : {0, 1})
        for (const Closing& c : CLOSINGS) {
            SCOPED_TRACE(testing::Message() << c.name << " +175 " << int(byte_175));
            Block7 b;
            b.m.write8(P1 + ACTION_FLAGS, 0xFE);
            b.m.write8(P1 + BYTE_175, byte_175);
            ASSERT_TRUE(b.pass(c.event_handler));
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
            EXPECT_EQ(b.m.read32(P1 + HANDLER), c.event_handler);
            EXPECT_EQ(b.m.read8(P1 + BYTE_183), byte_175 ? 0 : 1);
        }
}

// The end of the animation hands over to return_to_neutral, from either handler; when the
// event bit never came the sound is never queued.
TEST(Block7ClosingPhases, AnimationEndReturnsToNeutral) {
    for (const Closing& c : CLOSINGS)
        for (uint32_t handler : {c.event_handler, c.running_handler}) {
            SCOPED_TRACE(testing::Message() << c.name << " " << std::hex << handler);
            Block7 b;
            b.end_animation();
            ASSERT_TRUE(b.pass(handler));
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RETURN_TO_NEUTRAL}));
        }
}

}  // namespace
