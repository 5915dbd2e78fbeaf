// The frame wait: sets sys_frame_flag and spins until the vertical-blank service clears it.
#include <gtest/gtest.h>

#include <cstdint>

#include "game_machine.h"

namespace {

constexpr uint32_t WAIT_FRAME = 0xC1870C;
constexpr uint32_t LOOP_HEAD = 0xC18714;
constexpr uint32_t SYS_FRAME_FLAG = 0x10FE8C;
constexpr uint32_t CALLER = 0xC17000;

// Pushes a return address as a caller's BSR would.
void push_return(GameMachine& m) {
    m.a(7) -= 4;
    m.write32(m.a(7), CALLER);
}

TEST(WaitFrame, ResumeWithTheFlagAlreadyClearReturnsAtOnce) {
    GameMachine m;
    push_return(m);
    m.write8(SYS_FRAME_FLAG, 0);
    for (int f : {FLAG_N, FLAG_V, FLAG_C}) m.flag(f) = 1;
    m.flag(FLAG_Z) = 0;
    const uint32_t d0 = m.d(0) = 0x12345678;
    m.run_block(LOOP_HEAD);
    EXPECT_EQ(m.pc(), CALLER);
    EXPECT_EQ(m.read8(SYS_FRAME_FLAG), 0);
    EXPECT_EQ(m.flag(FLAG_Z), 1);
    EXPECT_EQ(m.flag(FLAG_N), 0);
    EXPECT_EQ(m.flag(FLAG_V), 0);
    EXPECT_EQ(m.flag(FLAG_C), 0);
    EXPECT_EQ(m.d(0), d0);
}

// A blank that came before the call does not count: the flag is set again on entry, and the
// loop gives the dispatcher its turn at the loop head until the service clears it.
TEST(WaitFrame, AnEarlierBlankDoesNotCountAndTheLoopYieldsAtItsHead) {
    GameMachine m;
    push_return(m);
    const uint32_t sp = m.a(7);
    m.write8(SYS_FRAME_FLAG, 0);
    m.run_block(WAIT_FRAME, 0);
    EXPECT_EQ(m.pc(), LOOP_HEAD);
    EXPECT_EQ(m.read8(SYS_FRAME_FLAG), 1);
    m.run_block(LOOP_HEAD, 0);
    EXPECT_EQ(m.pc(), LOOP_HEAD) << "still waiting";
    EXPECT_EQ(m.read8(SYS_FRAME_FLAG), 1) << "a resume does not set the flag again";
    m.write8(SYS_FRAME_FLAG, 0);  // the vertical-blank service
    m.run_block(LOOP_HEAD, 0);
    EXPECT_EQ(m.pc(), CALLER);
    EXPECT_EQ(m.a(7), sp + 4);
}

// A caller whose work took two frames finds the flag cleared by the service before the call;
// it still waits for the next blank.
TEST(WaitFrame, ACallerWhoseWorkSpannedBlanksStillWaitsForTheNextOne) {
    GameMachine m;
    m.write8(SYS_FRAME_FLAG, 0);
    EXPECT_FALSE(m.call(WAIT_FRAME, 20'000)) << "no blank after the call: still waiting";
    EXPECT_EQ(m.pc(), LOOP_HEAD);
    m.write8(SYS_FRAME_FLAG, 0);  // the next blank
    EXPECT_TRUE(m.run_until(GameMachine::RETURN_SENTINEL));
}

}  // namespace
