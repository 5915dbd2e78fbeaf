#include <gtest/gtest.h>

#include "game_machine.h"

// The fixture itself: a routine that only returns comes back to the caller, and a patched
// service address runs in the interpreter.
TEST(GameMachine, CallsReturnToTheCaller) {
    GameMachine m;
    const uint32_t sp = m.a(7);
    ASSERT_TRUE(m.call(0x00122C));  // a handler that only returns
    EXPECT_EQ(m.a(7), sp);
    EXPECT_EQ(cpu.cycles, 16);
}

TEST(GameMachine, PatchedWordsRunInTheInterpreter) {
    GameMachine m;
    m.patch_rom(0x0F0000, {0x7005, 0x4E75});  // moveq #5,d0; rts
    ASSERT_TRUE(m.call(0x0F0000));
    EXPECT_EQ(m.d(0), 5u);
}
