// Scene and mode hand-over: the scene signal wait, the band removal before mode 23, and the
// choice between mode 20 and mode 23 after the screen's end.
#include <gtest/gtest.h>

#include <cstdint>

#include "game_machine.h"
#include "29_game_flow_handlers_2/game_mode_dispatch_machine.h"

using namespace game_mode_dispatch;

TEST(SceneAndModeHandOver, SceneSignalThenBandRemoval) {
    DispatchMachine f;
    f.m.write16(flow_signal, 0xFFEF);
    f.run_one_block(0x00D024);
    EXPECT_EQ(f.m.pc(), CALLER);
    EXPECT_EQ(cpu.cycles, 40);
    f.m.write16(flow_signal, 0xFFEE);
    f.run_one_block(0x00D024);
    EXPECT_EQ(f.m.pc(), 0x001362u);
    EXPECT_EQ(f.m.d(0) & 0xFFFF, 0x8000u);
    EXPECT_EQ(f.m.d(1) & 0xFFFF, 0x9FFFu);
    f.m.run_block(0x00D042);
    EXPECT_EQ(f.m.read32(flow_handler), 0x00D8EEu);
}

TEST(SceneAndModeHandOver, ModeAfterTheScreenEnd) {
    for (uint16_t skip : {uint16_t(0), uint16_t(1)}) {
        DispatchMachine f;
        f.m.stand_in(0x00D38A);
        f.m.write16(0x10E052, skip);
        f.m.write8(0x1041D9, 0);
        ASSERT_TRUE(f.m.call(0x00D056));
        EXPECT_EQ(f.m.read8(0x1041D8), 0xFFu);
        EXPECT_EQ(f.m.read32(flow_handler), skip ? 0x00D8EAu : 0x00D63Au);
    }
}

TEST(SceneAndModeHandOver, OddEntries) {
    {
        // $00D040: MOVE.B -(A4),-(A0), then the handler store at the lowered A4.
        DispatchMachine f;
        f.m.a(4) = flow_block + 0x101;
        f.m.a(0) = 0x100301;
        f.m.write8(flow_block + 0x100, 0x5A);
        f.run_one_block(0x00D040);
        EXPECT_EQ(f.m.a(4), flow_block + 0x100);
        EXPECT_EQ(f.m.a(0), 0x100300u);
        EXPECT_EQ(f.m.read8(0x100300), 0x5Au);
        EXPECT_EQ(f.m.read32(flow_block + 0x100), 0x0000D8EEu);
    }
    {
        DispatchMachine f;
        f.m.d(0) = 0x01;
        f.m.write8(0x1041D9, 1);
        f.run_one_block(0x00D052);
        EXPECT_EQ(f.m.d(0) & 0xFF, 0x57u);
        EXPECT_EQ(f.m.pc(), CALLER);
    }
}
