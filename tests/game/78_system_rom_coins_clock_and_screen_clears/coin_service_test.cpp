// The per-frame coin service: coin recognition over three samples, credits by the slot ratio,
// the service credit, the bookkeeping records, the coin counter pulses, the coin sound and the
// operating clock. Each test runs the service once per frame with its inputs set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game_machine.h"
#include "machine/bus.h"
#include "machine/io.h"
#include "machine/machine.h"
#include "page_override.h"

namespace {

constexpr uint32_t COIN_SERVICE = 0xC126B4;
constexpr uint32_t COPY_BOOKKEEPING = 0xC12A18;
constexpr uint32_t BACKUP_RAM_LOCK = 0xC121C6;
constexpr uint32_t CART_COIN_SOUND = 0x000134;
constexpr uint32_t ENTER_TEST_MODE = 0xC18F74;

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t RETURN_ACTION = 0x10FD81;
constexpr uint32_t ARCADE_MODE = 0x10FD82;
constexpr uint32_t START_COUNTDOWN = 0x10FDDA;
constexpr uint32_t FRAME_COUNTER_LOW = 0x10FE8B;
constexpr uint32_t SCREENS_ACTIVE = 0x10FE8D;
constexpr uint32_t OUTPUTS_HELD = 0x10FEBB;
constexpr uint32_t BOOKKEEPING_OFF = 0x10FEBC;
constexpr uint32_t TEST_BUTTON_PRESSED = 0x10FEDF;
constexpr uint32_t HOLD_COUNT = 0x10FEE1;
constexpr uint32_t SOUND_RESET_BUSY = 0x10FEDB;
constexpr uint32_t COIN_SOUNDS_PENDING = 0x10FEE2;

// Offsets into backup RAM ($D00000).
constexpr uint32_t COIN_COUNT = 0x24;
constexpr uint32_t COUNTER_PENDING = 0x2C;
constexpr uint32_t CREDITS = 0x34;
constexpr uint32_t CREDITS_2 = 0x35;
constexpr uint32_t COUNTER_TIMER = 0x38;
constexpr uint32_t COUNTER_SLOT = 0x39;
constexpr uint32_t RATIO = 0x3A;
constexpr uint32_t COUNTDOWN_PRESET = 0x44;
constexpr uint32_t CLOCK = 0x5A;
constexpr uint32_t DAY_RECORD = 0x300;
constexpr uint32_t MONTH_RECORD = 0x310;

uint32_t long_at(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

struct CoinFixture {
    GameMachine m;
    uint8_t* backup = get_backup_ram();
    int copies = 0, locks = 0, cart_sounds = 0;

    CoinFixture() {
        m.stand_in(COPY_BOOKKEEPING, [this](GameMachine&) { ++copies; });
        m.stand_in(BACKUP_RAM_LOCK, [this](GameMachine&) { ++locks; });
        m.stand_in(CART_COIN_SOUND, [this](GameMachine&) { ++cart_sounds; });
        m.write8(ARCADE_MODE, 0x80);
        backup[RATIO] = 1;  // one coin, one credit in both slots
        backup[RATIO + 1] = 0x01;
        backup[RATIO + 2] = 1;
        backup[RATIO + 3] = 0x01;
        backup[CLOCK + 3] = 60;
        const uint8_t pointers[8] = {0x00, 0xD0, 0x03, 0x00,   // day_record_ptr = $D00300
                                     0x00, 0xD0, 0x03, 0x10};  // month_record_ptr = $D00310
        for (int i = 0; i < 8; ++i) backup[0x112 + i] = pointers[i];
    }

    void frame(bool coin1 = false, bool coin2 = false, bool service = false) {
        io_state.input_state.coin1 = coin1;
        io_state.input_state.coin2 = coin2;
        io_state.input_state.service = service;
        m.a(5) = SYS_A5;
        ASSERT_TRUE(m.call(COIN_SERVICE));
        io_state.input_state = InputState{};
    }
};

TEST(CoinService, OutsideArcadeModeDoesNothing) {
    CoinFixture f;
    f.m.write8(ARCADE_MODE, 0);
    f.frame(true);
    f.frame(false, false, true);
    EXPECT_EQ(f.backup[CREDITS], 0);
    EXPECT_EQ(f.backup[CLOCK + 3], 60) << "the clock does not run";
    EXPECT_EQ(f.backup[0x21], 0) << "no sample stored";
    EXPECT_EQ(f.locks, 0);
}

// A coin counts when the input is active now and was inactive in both samples before.
TEST(CoinService, CoinRecognitionOverThreeSamples) {
    struct Case {
        const char* name;
        std::string samples;  // one character per frame: 1 active
        uint8_t credits;
    } cases[] = {
        {"held for many frames counts once", "11111111", 0x01},
        {"a one-frame gap does not re-arm", "1101101", 0x01},
        {"a two-frame gap does", "1100110", 0x02},
        {"three separated pulses", "100100100", 0x03},
    };
    for (const Case& c : cases) {
        CoinFixture f;
        for (char s : c.samples) f.frame(s == '1');
        EXPECT_EQ(f.backup[CREDITS], c.credits) << c.name;
        EXPECT_EQ(long_at(f.backup + DAY_RECORD + 4), c.credits) << c.name;
        EXPECT_EQ(long_at(f.backup + MONTH_RECORD + 4), c.credits) << c.name;
    }
}

TEST(CoinService, ServiceButtonCountsOnEachNewPress) {
    CoinFixture f;
    for (char s : std::string("110101")) f.frame(false, false, s == '1');
    EXPECT_EQ(f.backup[CREDITS], 0x03) << "active now, inactive in the previous sample";
    EXPECT_EQ(long_at(f.backup + DAY_RECORD + 12), 3u);
    EXPECT_EQ(long_at(f.backup + MONTH_RECORD + 12), 3u);
}

TEST(CoinService, ServiceCreditAddsInDecimalAndStopsAt99) {
    struct Case {
        uint8_t before, after;
    } cases[] = {{0x09, 0x10}, {0x98, 0x99}, {0x99, 0x99}};
    for (Case c : cases) {
        CoinFixture f;
        f.backup[CREDITS] = c.before;
        f.frame(false, false, true);
        EXPECT_EQ(f.backup[CREDITS], c.after) << int(c.before);
        EXPECT_EQ(long_at(f.backup + DAY_RECORD + 12), 1u) << int(c.before);
    }
}

TEST(CoinService, CreditsByTheSlotRatio) {
    struct Case {
        const char* name;
        uint8_t coins_per_unit, credits_per_unit, credits_before;
        int coins;
        uint8_t coin_count_after, credits_after;
    } cases[] = {
        {"3 coins for 2 credits, two coins", 3, 0x02, 0x00, 2, 2, 0x00},
        {"3 coins for 2 credits, three coins", 3, 0x02, 0x00, 3, 0, 0x02},
        {"a decimal carry between digits", 1, 0x05, 0x07, 1, 0, 0x12},
        {"$98 plus 2 stops at $99", 1, 0x02, 0x98, 1, 0, 0x99},
        {"$99 plus 1 stays $99", 1, 0x01, 0x99, 1, 0, 0x99},
        {"0 coins per unit: every coin pays, the count grows", 0, 0x01, 0x00, 3, 3, 0x03},
        {"$80 coins per unit: one coin is fewer (unsigned)", 0x80, 0x01, 0x00, 1, 1, 0x00},
    };
    for (const Case& c : cases) {
        CoinFixture f;
        f.backup[RATIO + 2] = c.coins_per_unit;  // slot 2
        f.backup[RATIO + 3] = c.credits_per_unit;
        f.backup[CREDITS] = c.credits_before;
        for (int i = 0; i < c.coins; ++i) {
            f.frame(false, true);
            f.frame();
            f.frame();
        }
        EXPECT_EQ(f.backup[COIN_COUNT + 1], c.coin_count_after) << c.name;
        EXPECT_EQ(f.backup[COIN_COUNT], 0) << c.name << ": slot 1 untouched";
        EXPECT_EQ(f.backup[CREDITS], c.credits_after) << c.name;
        EXPECT_EQ(long_at(f.backup + DAY_RECORD + 8), uint32_t(c.coins)) << c.name;
    }
}

TEST(CoinService, BothSlotsInOneFrameAddOneSoundAndReloadTheCountdown) {
    CoinFixture f;
    f.backup[COUNTDOWN_PRESET] = 0x12;
    f.backup[COUNTDOWN_PRESET + 1] = 0x34;
    f.frame(true, true);
    EXPECT_EQ(f.backup[CREDITS], 0x02);
    EXPECT_EQ(f.m.read16(START_COUNTDOWN), 0x1234);
    EXPECT_EQ(f.m.read8(COIN_SOUNDS_PENDING), 1) << "action 0 starts no sound";
    EXPECT_EQ(f.backup[COUNTER_PENDING] + f.backup[COUNTER_PENDING + 1] +
                  (f.backup[COUNTER_TIMER] ? 1 : 0),
              2);
}

TEST(CoinService, BookkeepingOffStillCountsCredits) {
    CoinFixture f;
    f.m.write8(BOOKKEEPING_OFF, 1);
    f.frame(true);
    f.frame();
    f.frame();
    f.frame(false, false, true);
    EXPECT_EQ(f.backup[CREDITS], 0x02);
    EXPECT_EQ(long_at(f.backup + DAY_RECORD + 4), 0u);
    EXPECT_EQ(long_at(f.backup + MONTH_RECORD + 12), 0u);
    EXPECT_EQ(f.backup[COUNTER_PENDING], 1) << "the pulse stays pending";
    EXPECT_EQ(f.backup[COUNTER_TIMER], 0);
    EXPECT_EQ(f.backup[CLOCK + 3], 56) << "the clock still runs";
}

// Two coins in slot 1 and one in slot 2: pulses of 32 frames, slot 1's first.
TEST(CoinService, CoinCounterPulsesOneAtATime) {
    CoinFixture f;
    f.frame(true, true);
    f.frame();
    f.frame();
    f.frame(true);
    // The first coin frame armed slot 1; three frames of it have run since.
    EXPECT_EQ(f.backup[COUNTER_SLOT], 0);
    EXPECT_EQ(f.backup[COUNTER_TIMER], 31 - 3);
    EXPECT_EQ(f.backup[COUNTER_PENDING], 1);
    EXPECT_EQ(f.backup[COUNTER_PENDING + 1], 1);
    std::vector<int> armed_slots;
    for (int i = 0; i < 100; ++i) {
        f.frame();
        if (f.backup[COUNTER_TIMER] == 31) armed_slots.push_back(i + 4);
        if (f.backup[COUNTER_TIMER] == 31) armed_slots.push_back(-1 - f.backup[COUNTER_SLOT]);
    }
    // Armed at frames 32 and 64 after the first arming (frame 0): slot 1, then slot 2.
    EXPECT_EQ(armed_slots, (std::vector<int>{32, -1, 64, -2}));
    EXPECT_EQ(f.backup[COUNTER_PENDING], 0);
    EXPECT_EQ(f.backup[COUNTER_PENDING + 1], 0);
}

TEST(CoinService, OperatingClockWrapsAfterADay) {
    CoinFixture f;
    f.backup[CLOCK] = 92;
    f.backup[CLOCK + 1] = 59;
    f.backup[CLOCK + 2] = 59;
    f.backup[CLOCK + 3] = 1;
    f.frame();
    EXPECT_EQ(f.backup[CLOCK], 0);
    EXPECT_EQ(f.backup[CLOCK + 1], 0);
    EXPECT_EQ(f.backup[CLOCK + 2], 0);
    EXPECT_EQ(f.backup[CLOCK + 3], 60);
    f.backup[CLOCK + 3] = 1;
    f.frame();
    EXPECT_EQ(f.backup[CLOCK + 2], 1);
    EXPECT_EQ(f.backup[CLOCK + 1], 0);
    // Each carry tests its own counter: the hour's end early in the day, a minute's end late in it.
    struct Case {
        uint8_t hours4, minutes, hours4_after, minutes_after;
    };
    for (Case c : {Case{4, 59, 8, 0}, Case{64, 58, 64, 59}}) {
        f.backup[CLOCK] = c.hours4;
        f.backup[CLOCK + 1] = c.minutes;
        f.backup[CLOCK + 2] = 59;
        f.backup[CLOCK + 3] = 1;
        f.frame();
        EXPECT_EQ(f.backup[CLOCK], c.hours4_after) << int(c.hours4);
        EXPECT_EQ(f.backup[CLOCK + 1], c.minutes_after) << int(c.hours4);
        EXPECT_EQ(f.backup[CLOCK + 2], 0);
    }
}

// The clock's compares are unsigned: a counter at $80 or above has passed its limit.
TEST(CoinService, OperatingClockComparesUnsigned) {
    struct Case {
        const char* name;
        uint8_t hours4, minutes, seconds;
        uint8_t hours4_after, minutes_after, seconds_after;
    } cases[] = {
        {"seconds reaching $80", 8, 10, 0x7F, 8, 11, 0},
        {"minutes reaching $80", 8, 0x7F, 59, 12, 0, 0},
        {"hours x 4 reaching $80", 0x7C, 59, 59, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CoinFixture f;
        f.backup[CLOCK] = c.hours4;
        f.backup[CLOCK + 1] = c.minutes;
        f.backup[CLOCK + 2] = c.seconds;
        f.backup[CLOCK + 3] = 1;
        f.frame();
        EXPECT_EQ(f.backup[CLOCK], c.hours4_after) << c.name;
        EXPECT_EQ(f.backup[CLOCK + 1], c.minutes_after) << c.name;
        EXPECT_EQ(f.backup[CLOCK + 2], c.seconds_after) << c.name;
        EXPECT_EQ(f.backup[CLOCK + 3], 60) << c.name;
    }
}

TEST(CoinService, CoinSoundConditions) {
    struct Case {
        const char* name;
        uint8_t action, screens_active;
        uint8_t pending_after;
        int cart_sounds;
        uint8_t hold_count = 0, sound_reset_busy = 0;
    } cases[] = {
        {"action 1 keeps the sound pending", 1, 0, 1, 0},
        {"the game's sound entry", 2, 0, 0, 1},
        {"an action above 2 as well", 0x80, 0, 0, 1},
        {"the system's own command while its screens run", 2, 0xFF, 0, 0},
        {"a hold count keeps it pending", 2, 0, 1, 0, 0x01},
        {"a sound reset keeps it pending", 2, 0, 1, 0, 0x00, 0x01},
    };
    for (const Case& c : cases) {
        CoinFixture f;
        f.m.write8(RETURN_ACTION, c.action);
        f.m.write8(SCREENS_ACTIVE, c.screens_active);
        f.m.write8(HOLD_COUNT, c.hold_count);
        f.m.write8(SOUND_RESET_BUSY, c.sound_reset_busy);
        f.backup[COUNTER_TIMER] = 0x10;  // keeps the card copy out of the way
        f.frame(true);
        EXPECT_EQ(f.m.read8(COIN_SOUNDS_PENDING), c.pending_after) << c.name;
        EXPECT_EQ(f.cart_sounds, c.cart_sounds) << c.name;
        EXPECT_EQ(f.copies, 0) << c.name;
    }
}

// While the system runs its own screens the coin sound is the byte $7F on SOUND_COMMAND.
TEST(CoinService, SystemScreensSendSoundCommand7F) {
    CoinFixture f;
    std::vector<uint8_t> sound_writes(0x10000, 0xAA);
    PageOverride sound_page(0x32, nullptr, sound_writes.data());  // the status port still reads
    f.m.write8(RETURN_ACTION, 2);
    f.m.write8(SCREENS_ACTIVE, 0xFF);
    f.backup[COUNTER_TIMER] = 0x10;
    f.frame(true);
    EXPECT_EQ(sound_writes[0x0000], 0x7F);
    EXPECT_EQ(sound_writes[0x0001], 0xAA) << "nothing written to the status port";
    EXPECT_EQ(f.backup[CREDITS], 0x01);
}

TEST(CoinService, CardCopyRunsWhileAnActionIsSetAndNoPulseBlocksIt) {
    CoinFixture f;
    f.m.write8(RETURN_ACTION, 1);
    f.frame();
    EXPECT_EQ(f.copies, 1);
    EXPECT_EQ(f.locks, 1);
}

// The counter outputs of one pulse for slot 2: $10 to its COIN_COUNTER_SET ($3800E3) in the 15
// frames after the arming frame, then 0 to its COIN_COUNTER_CLEAR ($380063) for 16 frames.
TEST(CoinService, CoinCounterPulseWritesSetThenClearOfItsSlot) {
    CoinFixture f;
    std::vector<uint8_t> outputs(0x10000);
    PageOverride output_writes(0x38, nullptr, outputs.data());
    struct Written {
        int set1 = -1, set2 = -1, clear1 = -1, clear2 = -1;
        bool operator==(const Written&) const = default;
    };
    auto frame = [&](bool coin2) {
        std::fill(outputs.begin(), outputs.end(), 0xAA);
        f.frame(false, coin2);
        auto at = [&](uint32_t offset) { return outputs[offset] == 0xAA ? -1 : int(outputs[offset]); };
        return Written{at(0xE1), at(0xE3), at(0x61), at(0x63)};
    };
    EXPECT_EQ(frame(true), Written{}) << "the arming frame writes nothing";
    for (int i = 1; i <= 15; ++i) EXPECT_EQ(frame(false), (Written{-1, 0x10, -1, -1})) << i;
    for (int i = 16; i <= 31; ++i) EXPECT_EQ(frame(false), (Written{-1, -1, -1, 0x00})) << i;
    EXPECT_EQ(frame(false), Written{}) << "no pulse pending";
}

// Bit 7 of the DIP switches reading 0 holds the machine after the card copy step, interrupts
// masked and the watchdog kicked, until the switch reads off; then the frame goes on.
TEST(CoinService, DipSwitchFreezeKicksTheWatchdogUntilReleased) {
    CoinFixture f;
    f.m.write8(RETURN_ACTION, 1);
    std::vector<uint8_t> port(0x10000, 0xFF);  // test button released
    port[0x01] = 0x7F;                          // DIP_SWITCHES: switch 8 on
    PageOverride port_reads(0x30, port.data(), nullptr);  // writes still kick the watchdog
    f.m.flag(7) = 1;
    f.m.a(5) = SYS_A5;
    io_state.input_state.coin1 = true;
    watchdog_deadline = 0;
    EXPECT_FALSE(f.m.call(COIN_SERVICE, 50'000)) << "held";
    EXPECT_EQ(f.m.flag(7), 7);
    EXPECT_GT(watchdog_deadline, cpu.cycles) << "kicked while held";
    EXPECT_EQ(f.copies, 1);
    EXPECT_EQ(f.backup[CREDITS], 0);
    port[0x01] = 0xFF;
    ASSERT_TRUE(f.m.run_until(GameMachine::RETURN_SENTINEL));
    io_state.input_state = InputState{};
    EXPECT_EQ(f.m.flag(7), 1) << "the mask as before";
    EXPECT_EQ(f.backup[CREDITS], 0x01);
    EXPECT_EQ(f.locks, 1);
}

// Even frames show backup_credits with COIN_OUTPUT_1 = $EF, odd frames backup_credits_2 with
// $DF, each as its one's complement on COIN_OUTPUT_2; held outputs are never written and the
// backup RAM is then left unlocked. COIN_OUTPUT_1 goes back to $FF at the start of every frame,
// before the display sets it (seen at the backup RAM lock, which comes between the two). Only
// D1's low byte carries the strobe: its upper bytes are the caller's on return.
TEST(CoinService, CreditDisplayAlternatesUnlessTheOutputsAreHeld) {
    struct Case {
        const char* name;
        uint8_t frame_low, held;
        int output_1_at_lock, output_1, output_2, locks;  // -1: not written
        uint32_t d1_after;                                // of held outputs: the upper bytes only
    } cases[] = {
        {"even frame", 0x10, 0, 0xFF, 0xEF, 0xFF - 0x42, 1, 0x123456EF},
        {"odd frame", 0x11, 0, 0xFF, 0xDF, 0xFF - 0x07, 1, 0x123456DF},
        {"held outputs", 0x10, 1, -1, -1, -1, 0, 0x12345600},
    };
    for (const Case& c : cases) {
        CoinFixture f;
        std::vector<uint8_t> outputs(0x10000, 0xAA);
        PageOverride output_writes(0x38, nullptr, outputs.data());
        int output_1_at_lock = -2;
        f.m.stand_in(BACKUP_RAM_LOCK, [&](GameMachine&) {
            ++f.locks;
            output_1_at_lock = outputs[0x31] == 0xAA ? -1 : int(outputs[0x31]);
        });
        f.backup[CREDITS] = 0x42;
        f.backup[CREDITS_2] = 0x07;
        f.m.write8(FRAME_COUNTER_LOW, c.frame_low);
        f.m.write8(OUTPUTS_HELD, c.held);
        f.m.d(1) = 0x12345699;
        f.frame();
        auto at = [&](uint32_t offset) { return outputs[offset] == 0xAA ? -1 : int(outputs[offset]); };
        EXPECT_EQ(at(0x31), c.output_1) << c.name;
        EXPECT_EQ(at(0x41), c.output_2) << c.name;
        EXPECT_EQ(f.locks, c.locks) << c.name;
        if (c.locks) {
            EXPECT_EQ(output_1_at_lock, c.output_1_at_lock) << c.name;
        }
        const uint32_t d1_mask = c.held ? 0xFFFFFF00u : 0xFFFFFFFFu;
        EXPECT_EQ(f.m.d(1) & d1_mask, c.d1_after) << c.name;
    }
}

// A new press of the test button enters the test mode only while a return action is set; the
// press is recorded either way and the backup RAM stays unlocked on the way out.
TEST(CoinService, TestButtonEntersTestModeOnlyWithAReturnAction) {
    for (uint8_t action : {0, 1}) {
        CoinFixture f;
        int entered = 0;
        f.m.stand_in(ENTER_TEST_MODE, [&](GameMachine&) { ++entered; });
        f.m.write8(RETURN_ACTION, action);
        f.backup[COUNTER_TIMER] = 0x10;  // keeps the card copy out of the way
        io_state.input_state.test = 1;
        f.frame(true);
        EXPECT_EQ(f.m.read8(TEST_BUTTON_PRESSED) & 0x80, 0x80) << int(action);
        EXPECT_EQ(entered, action) << int(action);
        EXPECT_EQ(f.backup[CREDITS], action ? 0x00 : 0x01) << "test mode leaves before the coins";
        EXPECT_EQ(f.locks, action ? 0 : 1) << int(action);
        io_state.input_state.test = 1;
        f.frame();
        EXPECT_EQ(f.m.read8(TEST_BUTTON_PRESSED), 0) << "held is no new press";
    }
}

}  // namespace
