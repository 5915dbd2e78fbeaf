// Entered at $019904, inside the speed table of pick_random_speed: the ROM's words run as code
// whose only effect is D0.b OR 2, then the wait handler's set_random_countdown call. The test
// image gets stand-in words of that effect (a NOP and two ORI.B into D0).
#include <gtest/gtest.h>

#include <cstdint>

#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t ENTRY = 0x019904, SET_RANDOM_COUNTDOWN = 0x0188C6, RETURN_POINT = 0x019912;
constexpr uint32_t STACK = 0x10F000;

void prepare(GameMachine& m) {
    m.patch_rom(ENTRY, {0x4E71, 0x0000, 0x0000, 0x0000, 0x0002});
    m.a(7) = STACK;
    m.a(4) = 0x100400;
    m.d(0) = 0x12345640;
}

TEST(AmbientSceneSpeedTableWords, RunsTheTableWordsIntoTheCountdownCall) {
    GameMachine m;
    prepare(m);
    m.run_block(ENTRY);
    EXPECT_EQ(m.d(0), 0x12345642u);
    EXPECT_EQ(m.pc(), SET_RANDOM_COUNTDOWN);
    EXPECT_EQ(m.a(7), STACK - 4);
    EXPECT_EQ(m.read32(STACK - 4), RETURN_POINT);
    EXPECT_EQ(m.flag(FLAG_Z), 0);
    EXPECT_EQ(m.flag(FLAG_N), 0);
}

TEST(AmbientSceneSpeedTableWords, VerifiedReplayShowsNoDifference) {
    GameMachine m;
    prepare(m);
    expect_verified_block(m, ENTRY);
}

}  // namespace
