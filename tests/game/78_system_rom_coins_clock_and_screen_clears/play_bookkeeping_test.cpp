// Credits taken at a start, the play counters and the play time in backup RAM: which players
// are charged and counted, the empty purse, the switch that turns charging off, and the play
// second that runs only while a player was in play.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "game_machine.h"
#include "machine/bus.h"

namespace {

// Calls system ROM routines by address on an emulated machine and compares backup RAM, registers
// and the write lock afterwards with worked-out values. A case first builds a PlayFixture, which
// sets A5 and the record pointers, then pokes the purse, player states or counters, runs the
// routine and reads the results back. The expected counts are totals, not differences, so they
// rely on counters that start at zero in a new fixture.
constexpr uint32_t TAKE_START_CREDITS = 0xC12912;
constexpr uint32_t TAKE_REQUESTED_CREDITS = 0xC1299A;
constexpr uint32_t STORE_BACKUP_D00048 = 0xC12BE6;
constexpr uint32_t ADD_PLAY_TIME = 0xC12C24;

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t CREDIT_REQUEST = 0x10FDB0;
constexpr uint32_t PLAYERS_STARTING = 0x10FDB4;
constexpr uint32_t PLAYER_STATE = 0x10FDB6;
constexpr uint32_t PLAYER_STATE_PREVIOUS = 0x10FDBA;
constexpr uint32_t BACKUP_KEEP_UNLOCKED = 0x10FEBF;

// Offsets into backup RAM ($D00000).
constexpr uint32_t CREDITS = 0x34;
constexpr uint32_t PLAY_SECONDS = 0x48;
// Counts frames down from 59. The frame that would take it below zero reloads 59 and adds one play
// second, so a second lasts 60 frames.
constexpr uint32_t PLAY_SECOND_FRAMES = 0x4C;
// Holds the hour already multiplied by 4, so it serves directly as the byte offset of a 32-bit
// entry in the hour table.
constexpr uint32_t OPERATING_CLOCK = 0x5A;

// The five play records and the hour table, where the pointers of the fixture put them.
constexpr std::array<uint32_t, 5> PLAY_RECORDS = {0x9000, 0x9010, 0x9020, 0x9BA0 + 576, 0xA020 + 192};
constexpr uint32_t HOUR_TABLE = 0x9100;

// Assembles the bytes high byte first, the 68000's order, so the result does not depend on the
// host. The casts come before the shifts because a promoted int could overflow at << 24.
uint32_t backup32(uint32_t offset) {
    const uint8_t* b = get_backup_ram() + offset;
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
}
void set_backup32(uint32_t offset, uint32_t value) {
    uint8_t* b = get_backup_ram() + offset;
    for (int i = 0; i < 4; ++i) b[i] = uint8_t(value >> (24 - 8 * i));
}

struct PlayFixture {
    GameMachine m;

    PlayFixture() {
        m.a(5) = SYS_A5;
        set_backup32(0x10A, 0xD09000);
        set_backup32(0x10E, 0xD09010);
        set_backup32(0x1A4, 0xD09020);
        // This pointer and the next address tables rather than records: the records checked lie
        // 576 and 192 bytes into them, at 0x9DE0 and 0xA0E0. The other three records sit exactly
        // where their pointers say. Moving a pointer means moving its PLAY_RECORDS entry too.
        set_backup32(0x112, 0xD09BA0);
        set_backup32(0x116, 0xD0A020);
        set_backup32(0x1A8, 0xD00000 + HOUR_TABLE);
    }
    // `players` is a bit mask, bit 0 for player 1 and bit 1 for player 2. `credits` is packed
    // decimal, so 0x10 means ten.
    void starts(uint8_t players, uint8_t credits) {
        m.write8(PLAYERS_STARTING, players);
        get_backup_ram()[CREDITS] = credits;
    }
    // Every play record must hold `starts` at +4 and `in_play` at +8.
    void expect_counts(uint32_t starts, uint32_t in_play, const char* what) const {
        for (uint32_t record : PLAY_RECORDS) {
            EXPECT_EQ(backup32(record + 4), starts) << what << " record " << std::hex << record;
            EXPECT_EQ(backup32(record + 8), in_play) << what << " record " << std::hex << record;
        }
    }
};

// The bus has no write page for bank $D0 while backup RAM is locked. The helpers above write
// through the array pointer and so work in either state.
bool backup_locked() { return write_pages[0xD0] == nullptr; }

TEST(TakeStartCredits, ChargesAndCountsEachStartingPlayer) {
    struct Case {
        const char* what;
        uint8_t players, credits, previous1, previous2;
        uint8_t credits_after;
        uint32_t starts, in_play;
    };
    // Credits are subtracted in decimal: 0x10 less one is 0x09, not 0x0F. The purse stops at zero,
    // yet the start still counts, so two players on 0x01 leave 0x00 and two starts. A start also
    // counts as in play when that same player's previous state was 1 or 2; in "player 2 only" the
    // 2 belongs to player 1 and adds nothing.
    for (Case c : {Case{"both start", 3, 0x02, 0, 0, 0x00, 2, 0},
                   Case{"player 1 only", 1, 0x10, 0, 0, 0x09, 1, 0},
                   Case{"player 2 only", 2, 0x10, 2, 0, 0x09, 1, 0},
                   Case{"player 2 in play", 2, 0x10, 0, 1, 0x09, 1, 1},
                   Case{"player 1 in play", 1, 0x10, 2, 0, 0x09, 1, 1},
                   Case{"empty purse", 1, 0x00, 0, 0, 0x00, 1, 0},
                   Case{"one short for two", 3, 0x01, 0, 0, 0x00, 2, 0},
                   Case{"nobody", 0, 0x05, 1, 1, 0x05, 0, 0},
                   Case{"high bits ignored", 0xF0, 0x05, 0, 0, 0x05, 0, 0}}) {
        PlayFixture f;
        f.starts(c.players, c.credits);
        f.m.write8(PLAYER_STATE_PREVIOUS, c.previous1);
        f.m.write8(PLAYER_STATE_PREVIOUS + 1, c.previous2);
        f.m.a(0) = 0x1000;
        ASSERT_TRUE(f.m.call(TAKE_START_CREDITS)) << c.what;
        EXPECT_EQ(get_backup_ram()[CREDITS], c.credits_after) << c.what;
        f.expect_counts(c.starts, c.in_play, c.what);
        // The clock byte was not set, so the starts fall into hour 0, and two players starting
        // together add two to the same entry.
        EXPECT_EQ(backup32(HOUR_TABLE), c.starts) << c.what;
        EXPECT_EQ(f.m.a(0), 0x1008u) << c.what << ": A0 steps 4 per player, started or not";
        EXPECT_EQ(f.m.a(1), PLAYER_STATE_PREVIOUS + 2) << c.what;
        EXPECT_EQ(f.m.a(4), 0xD08000u) << c.what;
        EXPECT_TRUE(backup_locked()) << c.what;
    }
}

TEST(TakeStartCredits, CountsTheCurrentHourOfTheOperatingClock) {
    // These are hours 0, 1, 13 and 23 times 4. The table has 24 entries of 4 bytes, hence the
    // bound of 96 in the loop below, which shows that no neighbouring hour was touched.
    for (uint8_t hours_x4 : {0, 4, 52, 92}) {
        PlayFixture f;
        f.starts(1, 0x03);
        get_backup_ram()[OPERATING_CLOCK] = hours_x4;
        set_backup32(HOUR_TABLE + hours_x4, 0xFFFFFFFF);  // the count wraps
        ASSERT_TRUE(f.m.call(TAKE_START_CREDITS));
        EXPECT_EQ(backup32(HOUR_TABLE + hours_x4), 0u) << int(hours_x4);
        for (uint32_t other = 0; other < 96; other += 4) {
            if (other != hours_x4) {
                EXPECT_EQ(backup32(HOUR_TABLE + other), 0u) << int(hours_x4);
            }
        }
    }
}

TEST(TakeStartCredits, StaysUnlockedWhileAskedTo) {
    PlayFixture f;
    f.starts(1, 0x01);
    f.m.write8(BACKUP_KEEP_UNLOCKED, 1);
    ASSERT_TRUE(f.m.call(TAKE_START_CREDITS));
    EXPECT_FALSE(backup_locked());
    EXPECT_EQ(get_backup_ram()[CREDITS], 0x00);
}

// With bit 6 of the switches reading 0 the start is counted but no credit taken.
TEST(TakeStartCredits, SwitchOffTakesNoCredit) {
    PlayFixture f;
    static std::array<uint8_t, 0x10000> switches{};
    switches.fill(0xFF);
    // 0xBF clears bit 6 alone, at address $300001. The remaining switches read 1 from the fill, so
    // nothing but this bit can explain the untouched purse.
    switches[1] = 0xBF;
    uint8_t* const saved = read_pages[0x30];
    read_pages[0x30] = switches.data();
    f.starts(3, 0x07);
    const bool ran = f.m.call(TAKE_START_CREDITS);
    // The page goes back before the assertion, because a failing ASSERT_TRUE returns from the test
    // at once and would leave the altered switches mapped for later tests.
    read_pages[0x30] = saved;
    ASSERT_TRUE(ran);
    EXPECT_EQ(get_backup_ram()[CREDITS], 0x07);
    f.expect_counts(2, 0, "switch off");
}

TEST(TakeRequestedCredits, ChargesTheRequestedAmounts) {
    struct Case {
        const char* what;
        uint8_t request1, request2, credits, previous1;
        uint8_t credits_after;
        uint32_t starts, in_play;
    };
    // Amounts are packed decimal as well: 0x12 less 0x02 and then 0x05 leaves 0x05, and asking
    // 0x20 of 0x15 empties the purse instead of wrapping. A request of any size other than zero
    // counts as one start, so asking for 3 still adds 1.
    for (Case c : {Case{"player 1 asks 3", 0x03, 0x00, 0x10, 0, 0x07, 1, 0},
                   Case{"more than there is", 0x20, 0x00, 0x15, 0, 0x00, 1, 0},
                   Case{"both ask", 0x02, 0x05, 0x12, 1, 0x05, 2, 1},
                   Case{"player 2 only", 0x00, 0x01, 0x01, 1, 0x00, 1, 0},
                   Case{"nobody asks", 0x00, 0x00, 0x09, 1, 0x09, 0, 0}}) {
        PlayFixture f;
        f.m.write8(CREDIT_REQUEST, c.request1);
        f.m.write8(CREDIT_REQUEST + 1, c.request2);
        f.m.write8(PLAYER_STATE_PREVIOUS, c.previous1);
        get_backup_ram()[CREDITS] = c.credits;
        f.m.a(0) = 0x2000;
        ASSERT_TRUE(f.m.call(TAKE_REQUESTED_CREDITS)) << c.what;
        EXPECT_EQ(get_backup_ram()[CREDITS], c.credits_after) << c.what;
        f.expect_counts(c.starts, c.in_play, c.what);
        EXPECT_EQ(f.m.a(0), 0x2008u) << c.what;
        EXPECT_EQ(f.m.a(3), CREDIT_REQUEST + 2) << c.what;
        EXPECT_EQ(f.m.read8(CREDIT_REQUEST), c.request1) << c.what << ": the request is left as it was";
        EXPECT_TRUE(backup_locked()) << c.what;
    }
}

// One frame of play per call, with this frame's state bytes copied for the next.
TEST(StoreBackupD00048, CountsPlaySecondsWhileAPlayerWasInPlay) {
    struct Case {
        const char* what;
        uint8_t state1, state2;
        uint32_t seconds;
    };
    // Here state 1 alone runs the clock, whereas a previous state of 2 did count as in play at a
    // start. Two players in play share one clock, so "both" gives 2 seconds and not 4.
    for (Case c : {Case{"player 1 in play", 1, 0, 2}, Case{"player 2 in play", 0, 1, 2},
                   Case{"both", 1, 1, 2}, Case{"state 2", 2, 0, 0}, Case{"state 3", 3, 3, 0},
                   Case{"nobody", 0, 0, 0}}) {
        PlayFixture f;
        get_backup_ram()[PLAY_SECOND_FRAMES] = 59;
        f.m.write8(PLAYER_STATE, c.state1);
        f.m.write8(PLAYER_STATE + 1, c.state2);
        // Two distinct bytes behind the player states let the 32-bit comparison below show that
        // all four state bytes are copied.
        f.m.write8(PLAYER_STATE + 2, 0x5A);
        f.m.write8(PLAYER_STATE + 3, 0xA5);
        for (int frame = 0; frame < 121; ++frame) {
            f.m.a(5) = 0;  // loads A4 and A5 itself
            ASSERT_TRUE(f.m.call(STORE_BACKUP_D00048)) << c.what;
        }
        // The first frame sees the cleared previous states, so 120 frames of play follow.
        EXPECT_EQ(backup32(PLAY_SECONDS), c.seconds) << c.what;
        EXPECT_EQ(f.m.read32(PLAYER_STATE_PREVIOUS), f.m.read32(PLAYER_STATE)) << c.what;
        EXPECT_EQ(f.m.a(5), SYS_A5) << c.what;
        EXPECT_TRUE(backup_locked()) << c.what;
    }
}

// The previous state is set directly, so the first call already counts. With the countdown at 0
// that single frame completes a second, and the seconds wrap from 0xFFFFFFFF to 0.
TEST(StoreBackupD00048, ReloadsTheSecondBelowZero) {
    PlayFixture f;
    f.m.write8(PLAYER_STATE_PREVIOUS, 1);
    get_backup_ram()[PLAY_SECOND_FRAMES] = 0;
    set_backup32(PLAY_SECONDS, 0xFFFFFFFF);
    ASSERT_TRUE(f.m.call(STORE_BACKUP_D00048));
    EXPECT_EQ(get_backup_ram()[PLAY_SECOND_FRAMES], 59);
    EXPECT_EQ(backup32(PLAY_SECONDS), 0u);
}

TEST(AddPlayTime, MovesTheSecondsIntoTheFivePlayRecords) {
    PlayFixture f;
    set_backup32(PLAY_SECONDS, 1234);
    get_backup_ram()[PLAY_SECOND_FRAMES] = 17;
    for (uint32_t record : PLAY_RECORDS) set_backup32(record + 12, 100);
    set_backup32(PLAY_RECORDS[4] + 12, 0xFFFFFFFF);  // wraps
    f.m.write8(BACKUP_KEEP_UNLOCKED, 0);
    ASSERT_TRUE(f.m.call(ADD_PLAY_TIME));
    for (size_t i = 0; i + 1 < PLAY_RECORDS.size(); ++i) EXPECT_EQ(backup32(PLAY_RECORDS[i] + 12), 1334u) << i;
    // 0xFFFFFFFF + 1234 wraps to 1233, while the four records above go from 100 to 1334.
    EXPECT_EQ(backup32(PLAY_RECORDS[4] + 12), 1233u);
    EXPECT_EQ(backup32(PLAY_SECONDS), 0u);
    // The countdown restarts at 59 from 17, so the part of a second already played is dropped and
    // not carried over.
    EXPECT_EQ(get_backup_ram()[PLAY_SECOND_FRAMES], 59);
    EXPECT_EQ(f.m.read8(BACKUP_KEEP_UNLOCKED), 0);
    EXPECT_EQ(f.m.d(0), 1234u);
    EXPECT_TRUE(backup_locked());
}

}  // namespace
