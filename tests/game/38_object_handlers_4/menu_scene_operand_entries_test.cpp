// Entries inside operands of the scene-11 figure and settings menu code: each runs its decoded
// instructions and rejoins the real code where the decode meets it.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t TASK = 0x100400, PARENT_BLOCK = 0x100700;

TEST(MenuSceneOperandEntries, FigureHandlerStoreImmediate) {
    GameMachine m;
    m.d(1) = 0x000000F0;
    set_ccr(m, 0x1F);
    m.a(7) -= 4;
    m.write32(m.a(7), 0x012344);
    m.run_block(0x01BBFE);
    EXPECT_EQ(m.d(1), 0xF4u);
    EXPECT_EQ(ccr(), 0x18);  // ORI.B: N from the byte, V and C cleared, X kept
    EXPECT_EQ(m.pc(), 0x012344u);
    EXPECT_EQ(m.read32(TASK), 0u);  // the handler store is not executed
}

TEST(MenuSceneOperandEntries, RangeTestDisplacementEndsAtTheOddAddress) {
    GameMachine m;
    m.d(6) = 0x12345600;
    m.write8(0x10E04F, 5);
    m.run_block(0x01BE06);
    EXPECT_EQ(m.d(6), 0x1234562Du);
    EXPECT_EQ(m.pc(), 0x01BE5Bu);
    EXPECT_EQ(m.read8(0x10E04F), 5);  // the clear is skipped
}

TEST(MenuSceneOperandEntries, LineZeroNameLoads) {
    GameMachine m;
    m.stand_in(0x001686);
    m.d(0) = 0xAAAA0001;
    m.d(1) = 0x12345678;
    m.run_block(0x01C000);
    EXPECT_EQ(m.d(0), 0xAAAA003Du);
    EXPECT_EQ(m.d(1), 0xFFFFFF8Au);  // MOVEQ #-118,D1
    EXPECT_EQ(m.pc(), 0x001686u);
    EXPECT_EQ(m.read32(m.a(7)), 0x01C00Cu);
}

TEST(MenuSceneOperandEntries, SoundTableRunsIntoTheMenuExit) {
    GameMachine m;
    m.a(4) = TASK;
    m.write16(TASK + 10, PARENT_BLOCK & 0xFFFF);
    m.a(0) = 0x100800;
    m.a(1) = 0x100820;
    m.a(2) = 0x100840;
    m.d(0) = 0xFFFF0010;  // the two indexes are D0.W: the whole of D0 would reach program ROM
    m.d(4) = 0x3;
    m.write8(0x100800 + 0x10 + 38, 0x01);
    m.write8(0x108000 + 39, 0x01);          // 39(A5), A5 = $108000
    m.write8(0x100820 + 0x10 + 51, 0x01);
    m.write8(0x100840 + 1, 0x01);
    m.write8(0x100840 + 3 + 117, 0xF3);     // AND.B D0 (= $10) into 117(A2,D4.L)
    m.a(7) -= 4;
    m.write32(m.a(7), 0x012344);
    m.run_block(0x01C104);
    EXPECT_EQ(m.read8(0x100800 + 0x10 + 38), 0x2F);
    EXPECT_EQ(m.read8(0x108000 + 39), 0x29);
    EXPECT_EQ(m.read8(0x100820 + 0x10 + 51), 0x33);
    EXPECT_EQ(m.read8(0x100840 + 1), 0xBD);
    EXPECT_EQ(m.read8(0x100840 + 3 + 117), 0x10);
    EXPECT_EQ(m.read16(PARENT_BLOCK + 34), 0xFFE8);
    EXPECT_EQ(m.read32(TASK), 0u);  // the handler store is not executed
    EXPECT_EQ(m.pc(), 0x012344u);
}

}  // namespace
