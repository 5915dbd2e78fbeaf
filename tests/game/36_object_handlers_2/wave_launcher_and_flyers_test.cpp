// The wave launcher and its flyers: five launches 31 passes apart, each flyer set up from the
// table entry of the launcher's wave counter, the launcher's own flight, and the flight frame's
// visibility, sound countdown and left-edge exit.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "wave_launcher_and_take_off_services.h"

namespace {

using namespace wave_and_take_off;

constexpr uint32_t LAUNCHER_START = 0x017118, LAUNCHER_FINISH = 0x017196, FLYER_START = 0x0171AE,
                   FLIGHT = 0x017238, FLYER_RECORD = 0x01727E;

// The launch pass loads the countdown with 30, and the wait step, run in the same pass, already
// takes it to 29. Passes 1 to 29 bring it to 0, pass 30 borrows and puts the launch step back, and
// pass 31 launches again. The fifth launch, on pass 124, leaves the counter at 0, so the wait that
// ends on pass 154 is followed by the switch to flight on pass 155.
TEST(WaveLauncher, LaunchesFiveFlyersThirtyOnePassesApartThenFliesItself) {
    GameMachine m;
    WaveServices s;
    wave_machine(m, s);
    m.write32(TASK + HANDLER, LAUNCHER_START);
    std::vector<int> launch_passes;
    int flight_pass = -1;
    // The limit of 160 only stops a launcher that fails to reach flight; flight_pass then stays at
    // -1 and the check below fails.
    for (int p = 0; p < 160 && flight_pass < 0; ++p) {
        const size_t before = s.created().size();
        ASSERT_TRUE(pass(m));
        if (s.created().size() != before) launch_passes.push_back(p);
        if (m.read32(TASK + HANDLER) == FLIGHT) flight_pass = p;
    }
    EXPECT_EQ(launch_passes, (std::vector<int>{0, 31, 62, 93, 124}));
    ASSERT_EQ(s.created().size(), 5u);
    for (const Created& c : s.created()) EXPECT_EQ(c, (Created{FLYER_START, 0x5210, TASK}));
    EXPECT_EQ(flight_pass, 155);
    EXPECT_EQ(m.read16(TASK + WAVE_COUNTER), 0);
    EXPECT_EQ(s.records(), std::vector<uint32_t>{FLYER_RECORD});
    EXPECT_EQ(s.actions(), std::vector<uint16_t>{0x00BE});
    EXPECT_FALSE(s.action_without_bit_6());
    // Speeds are 16.16 fixed point: 0x00066000 is 6 + 0x6000 / 0x10000 = 6.375 per pass.
    EXPECT_EQ(m.read32(TASK + SPEED_X), 0x00066000u);
    EXPECT_EQ(m.read32(TASK + VEL_HEIGHT), 0u) << "the launcher does not rise";
    // The flight handler switches to the address in PENDING at the left edge, so this value is
    // what leads the launcher to its finish step.
    EXPECT_EQ(m.read32(TASK + PENDING), LAUNCHER_FINISH);
    EXPECT_EQ(m.read16(TASK + COUNTDOWN), 0xFFFF) << "left by the last wait";
    // The switch pass only sets the flight up; the first drawn frame belongs to the next pass.
    EXPECT_EQ(s.count(DISPLAY), 0);
}

// The wait between launches is a word that ends only on its borrow: $8000 and up wait on.
TEST(WaveLauncher, WaitEndsOnlyOnTheBorrow) {
    // 1 becomes 0, 0x8000 becomes 0x7FFF and 0xFFFF becomes 0xFFFE, all without a borrow. Only 0
    // wraps to 0xFFFF and ends the wait. A test of the result's sign would also end it for 0x8001
    // and 0xFFFF, whose results still have bit 15 set.
    for (uint16_t count : {uint16_t{0}, uint16_t{1}, uint16_t{0x8000}, uint16_t{0x8001}, uint16_t{0xFFFF}}) {
        SCOPED_TRACE(count);
        GameMachine m;
        WaveServices s;
        wave_machine(m, s);
        m.write32(TASK + HANDLER, 0x01714A);
        m.write16(TASK + COUNTDOWN, count);
        ASSERT_TRUE(pass(m));
        EXPECT_EQ(m.read16(TASK + COUNTDOWN), uint16_t(count - 1));
        // 0x017124 is the launch step. A finished wait only installs it, so the launch comes one
        // pass later.
        EXPECT_EQ(m.read32(TASK + HANDLER), count == 0 ? 0x017124u : 0x01714Au);
    }
}

TEST(WaveLauncher, DecodeEntriesOrIntoD1AndRunTheStepOrTheWait) {
    struct Case {
        uint32_t entry;
        uint8_t d1_bits;
        uint16_t counter_after, countdown_after;
    };
    // ORI.B with an immediate is four bytes long, so 0x017120 runs on into the launch step at
    // 0x017124, and 0x017146 into the wait step at 0x01714A. The launch takes the counter from 3
    // to 2 and replaces the 7 with 30 before the wait subtracts 1. The wait alone keeps the
    // counter at 3 and turns 7 into 6.
    const Case cases[] = {{0x017120, 0x24, 2, 30 - 1},  // ORI.B #$24,D1, then a launch
                          {0x017146, 0x4A, 3, 6}};      // ORI.B #$4A,D1, then a wait pass
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        WaveServices s;
        wave_machine(m, s);
        m.write16(TASK + WAVE_COUNTER, 3);
        m.write16(TASK + COUNTDOWN, 7);
        // The low byte 0x01 shares no bit with 0x24 or 0x4A, so the results 0x25 and 0x4B tell an
        // OR from a plain load. The upper bytes must survive a byte-sized operation.
        m.d(1) = 0x12345601;
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(m.d(1), 0x12345601u | c.d1_bits);
        EXPECT_EQ(m.read16(TASK + WAVE_COUNTER), c.counter_after);
        EXPECT_EQ(m.read16(TASK + COUNTDOWN), c.countdown_after);
    }
}

TEST(WaveLauncher, FinishReportsToTheCreatorAndEnds) {
    GameMachine m;
    WaveServices s;
    wave_machine(m, s);
    // A value other than 0xFFFF is planted so that the store into the creator's block shows.
    m.write16(CREATOR + 146, 0x0001);
    m.write32(TASK + HANDLER, LAUNCHER_FINISH);
    ASSERT_TRUE(pass(m));
    EXPECT_EQ(m.read16(CREATOR + 146), 0xFFFF);
    EXPECT_EQ(m.read32(TASK + HANDLER), REMOVE_TASK);
    EXPECT_TRUE(s.routines().empty());
}

// The flyer table at $017208: entry n at $017208 + 8n (height word, action, speed long).
void patch_flyer_table(GameMachine& m) {
    // The last two words of an entry form one long: entry 5 gives 0x0000 and 0xE000, or
    // 0x0000E000. Six entries of 8 bytes end at 0x017208 + 48 = 0x017238, the address of FLIGHT,
    // which is why these words run straight into the flight handler when entered as code.
    m.patch_rom(0x017208, std::vector<uint16_t>{0x005A, 0x00BD, 0x0006, 0x0000,   // not read
                                                0x0090, 0x00BE, 0x0005, 0x8000,   // n = 1
                                                0x0064, 0x00BE, 0x0005, 0x0000,   // n = 2
                                                0x0070, 0x00BD, 0x0006, 0x8000,   // n = 3
                                                0x0060, 0x00BD, 0x0005, 0x8000,   // n = 4
                                                0x0080, 0x00BE, 0x0000, 0xE000}); // n = 5
}

TEST(WaveFlyer, StartTakesHeightActionAndSpeedFromTheLaunchersEntry) {
    struct Case {
        uint16_t counter;
        uint8_t facing;
        uint16_t height, action;
        uint32_t speed, vel_x;
    };
    // Facing 0x80 negates the speed, so 0x0000E000 becomes 0xFFFF2000, while facing 0 in the third
    // case keeps the sign.
    const Case cases[] = {
        {5, 0x80, 0x0080, 0x00BE, 0x0000E000, 0xFFFF2000},
        {4, 0x80, 0x0060, 0x00BD, 0x00058000, 0xFFFA8000},
        {3, 0x00, 0x0070, 0x00BD, 0x00068000, 0x00068000},
        {2, 0x80, 0x0064, 0x00BE, 0x00050000, 0xFFFB0000},
        {1, 0x80, 0x0090, 0x00BE, 0x00058000, 0xFFFA8000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        GameMachine m;
        WaveServices s;
        wave_machine(m, s);
        patch_flyer_table(m);
        // The counter goes into the creator's block, because the flyer picks its entry by the
        // launcher's count and not by one of its own.
        m.write16(CREATOR + WAVE_COUNTER, c.counter);
        m.write8(TASK + FACING, c.facing);
        // Only the upper word is replaced: entry 5 turns 0x1234C000 into 0x0080C000.
        m.write32(TASK + HEIGHT, 0x1234C000);
        m.write32(TASK + VEL_HEIGHT, 0xABCD1111);  // cleared by the init before the rise is set
        m.write32(TASK + HANDLER, FLYER_START);
        ASSERT_TRUE(pass(m));
        EXPECT_EQ(s.records(), std::vector<uint32_t>{FLYER_RECORD});
        EXPECT_EQ(m.read32(TASK + HEIGHT), (uint32_t{c.height} << 16) | 0xC000u) << "fraction kept";
        EXPECT_EQ(s.actions(), std::vector<uint16_t>{c.action});
        EXPECT_FALSE(s.action_without_bit_6());
        EXPECT_EQ(m.read32(TASK + SPEED_X), c.speed);
        EXPECT_EQ(m.read32(TASK + VEL_X), c.vel_x);
        EXPECT_EQ(m.read32(TASK + VEL_HEIGHT), 0x00004000u);
        EXPECT_EQ(m.read16(TASK + COUNTDOWN), 45);
        EXPECT_EQ(m.read32(TASK + HANDLER), FLIGHT);
        EXPECT_EQ(m.read32(TASK + PENDING), REMOVE_TASK);
        // The order matters: the init clears the velocities, so the rise and the X velocity have
        // to be written after it.
        EXPECT_EQ(s.routines(), (std::vector<uint32_t>{INIT_OBJECT, SET_ACTION, VELOCITY_FROM_SPEED}))
            << "not displayed in its first pass";
    }
}

// The top bit of PENDING marks a switch that is already waiting, and set_task_handler then leaves
// both addresses alone. The start step therefore cannot put FLIGHT or REMOVE_TASK over it.
TEST(WaveFlyer, StartWithASwitchPendingKeepsTheEarlierHandlers) {
    GameMachine m;
    WaveServices s;
    wave_machine(m, s);
    patch_flyer_table(m);
    m.write16(CREATOR + WAVE_COUNTER, 2);
    m.write32(TASK + PENDING, 0x80012345);
    m.write32(TASK + HANDLER, FLYER_START);
    ASSERT_TRUE(pass(m));
    EXPECT_EQ(m.read32(TASK + HANDLER), FLYER_START);
    EXPECT_EQ(m.read32(TASK + PENDING), 0x80012345u);
}

TEST(WaveFlyer, FlightFrameByPositionVisibilityAndCountdown) {
    struct Case {
        const char* what;
        int16_t x;
        bool visible;
        uint16_t countdown, countdown_after;
        std::vector<uint32_t> calls;
        std::vector<uint16_t> sounds;
    };
    // The edge test comes first and uses the position left by the previous pass: at -24 the
    // handler switches with no move, count or draw. At -23 the object still moves, to -24, and
    // only the next pass would let it go. The countdown runs whether or not the object is visible;
    // visibility decides the sound and the draw.
    const std::vector<Case> cases = {
        {"X -24 leaves unmoved and unseen", -24, true, 0, 0, {}, {}},
        {"X -23 flies on", -23, true, 5, 4, {UPDATE, APPLY_LAYER_SCROLL_X, DISPLAY}, {}},
        {"visible at 0 sounds and reloads", 100, true, 0, 225,
         {UPDATE, APPLY_LAYER_SCROLL_X, QUEUE_SOUND, DISPLAY}, {0x18CF}},
        {"hidden at 0 reloads silently", 100, false, 0, 225, {UPDATE, APPLY_LAYER_SCROLL_X}, {}},
        {"hidden still counts", 100, false, 3, 2, {UPDATE, APPLY_LAYER_SCROLL_X}, {}},
        {"$8000 is no borrow: no reload", 100, false, 0x8000, 0x7FFF, {UPDATE, APPLY_LAYER_SCROLL_X}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        WaveServices s;
        wave_machine(m, s);
        s.visible = c.visible;
        // Going through uint16_t keeps sign extension out of the shift: -24 becomes 0xFFE8 and
        // then 0xFFE80000.
        m.write32(TASK + POS_X, static_cast<uint32_t>(static_cast<uint16_t>(c.x)) << 16);
        m.write32(TASK + VEL_X, 0xFFFF0000);
        m.write16(TASK + COUNTDOWN, c.countdown);
        m.write32(TASK + PENDING, LAUNCHER_FINISH);
        m.write32(TASK + HANDLER, FLIGHT);
        ASSERT_TRUE(pass(m));
        EXPECT_EQ(s.routines(), c.calls);
        EXPECT_EQ(s.sounds(), c.sounds);
        EXPECT_EQ(m.read16(TASK + COUNTDOWN), c.countdown_after);
        const bool left = c.calls.empty();
        EXPECT_EQ(m.read32(TASK + HANDLER), left ? LAUNCHER_FINISH : FLIGHT);
        EXPECT_EQ(m.read16(TASK + POS_X), static_cast<uint16_t>(left ? c.x : c.x - 1));
    }
}

TEST(WaveFlyer, OnScreenSoundInThe46thFlightPassThenEvery226) {
    GameMachine m;
    WaveServices s;
    wave_machine(m, s);
    m.write32(TASK + POS_X, 0x01000000);
    m.write16(TASK + COUNTDOWN, 45);
    m.write32(TASK + HANDLER, FLIGHT);
    std::vector<int> sound_passes;
    // The count of 45 reaches 0 on pass 45, and pass 46 borrows, sounds and reloads 225, which
    // makes the period 225 + 1 = 226. The loop ends on pass 498, exactly the third sound.
    for (int p = 1; p <= 46 + 226 * 2; ++p) {
        const size_t before = s.sounds().size();
        ASSERT_TRUE(pass(m));
        if (s.sounds().size() != before) sound_passes.push_back(p);
    }
    EXPECT_EQ(sound_passes, (std::vector<int>{46, 46 + 226, 46 + 2 * 226}));
}

// The flyer table's words entered as code, with the words of the table above: from $017204
// MOVE.B $4E75(A0),(A1)+ and ten more (ORI forms, OR.B D0,D0, ASR.B #8,D0), from $017220 the
// last five; both then run the flight handler with the A4 they leave.
TEST(WaveFlyerTableDecode, WordsRunIntoTheFlightHandler) {
    struct Case {
        uint32_t entry;
        uint32_t a4_after;
        uint32_t a1_after, a2_after;
    };
    constexpr uint32_t A0 = 0x104000, A1 = 0x104800, A2 = 0x104A00;
    // The later entry is 0x017208 + 8 * 3, the start of entry 3, so it skips the byte move through
    // A1 and entries 0 to 2. Among the skipped words, 0x005A is an ORI.W to (A2)+ and 0x0064 an
    // ORI.W to -(A4), which leaves A4 two bytes low.
    const Case cases[] = {{0x017204, TASK - 2, A1 + 1, A2 + 2}, {0x017220, TASK, A1, A2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        WaveServices s;
        wave_machine(m, s);
        patch_flyer_table(m);
        m.a(0) = A0;
        m.a(1) = A1;
        m.a(2) = A2;
        // 0x80 serves twice: as the index of the ORI.W that hits A0 + 0x80 + 6, and as the sign
        // bit that ASR.B #8 spreads over the low byte to give 0xFF.
        m.d(0) = 0x00000080;
        m.write8(A0 + 0x4E75, 0x5A);
        // The position is written for both values that A4 can end with. The two longs overlap by a
        // word, yet both upper words hold 16, so neither entry takes the left-edge exit.
        m.write32(TASK - 2 + POS_X, 0x00100000);
        m.write32(TASK + POS_X, 0x00100000);
        m.a(7) = 0x10F000;
        m.run_block(c.entry);
        // A pending UPDATE that returns to 0x017248 shows that the words ran on into the handler
        // at 0x017238 and got past its edge test.
        EXPECT_EQ(pending_call(m), (RecordedCall{UPDATE, 0x017248}));
        EXPECT_EQ(m.a(4), c.a4_after);
        EXPECT_EQ(m.a(0), A0 - 2);
        EXPECT_EQ(m.a(1), c.a1_after);
        EXPECT_EQ(m.a(2), c.a2_after);
        EXPECT_EQ(m.d(0), 0x00BE00FFu) << "ORed, then the low byte filled from its bit 7";
        EXPECT_EQ(m.read16(A0 + 0x80 + 6), 0x00BD);
        EXPECT_EQ(m.read16(A0 - 2), 0x00BD);
        if (c.entry == 0x017204) {
            EXPECT_EQ(m.read8(A1), 0x5A);
            EXPECT_EQ(m.read16(A2), 0x00BD);
            EXPECT_EQ(m.read32(A0), 0x00BE0005u);
            EXPECT_EQ(m.read16(TASK - 2), 0x00BE);
        }
    }
    for (uint32_t entry : {0x017204u, 0x017220u}) {
        SCOPED_TRACE(entry);
        GameMachine m;
        WaveServices s;
        wave_machine(m, s);
        patch_flyer_table(m);
        m.a(0) = A0;
        m.a(1) = A1;
        m.a(2) = A2;
        m.a(7) = 0x10F000;
        expect_verified_block(m, entry);
    }
}

}  // namespace
