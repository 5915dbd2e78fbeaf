// States 10 and 11 of the start-up screen loop: the backup-RAM clear offer. The frame wait is a
// stand-in that plays the input reader, giving the previous-frame byte of each frame in turn.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "game_machine.h"
#include "game_services.h"
#include "machine/bus.h"

namespace {

// The first two are the state handlers under test, then come two routines the fixture can replace,
// and last the screen record whose address the init state queues.
constexpr uint32_t CLEAR_INIT = 0xC17AB6;
constexpr uint32_t CLEAR_STEP = 0xC17AD8;
constexpr uint32_t BACKUP_RAM_INIT = 0xC125F4;
constexpr uint32_t WAIT_FRAME = 0xC1870C;
constexpr uint32_t SCREEN_RECORD = 0xC17B10;

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t STARTUP_SCREEN_STATE = 0x10FCD8;
constexpr uint32_t P1_INPUT_PREVIOUS = 0x10FD95;
constexpr uint32_t P1_INPUT_HELD = 0x10FD96;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST_LOCK = 0x10FDC2;
constexpr uint32_t START_SELECT_PRESSED = 0x10FEDD;
constexpr uint32_t MESSAGE_LIST = 0x10FF00;
constexpr uint32_t BACKUP_SAMPLE = 0x500;  // offset into backup RAM

// Bits of the held-input byte. START_1 belongs to a different byte, START_SELECT_PRESSED.
constexpr uint8_t KEY_A = 0x10, KEY_B = 0x20, KEY_C = 0x40, KEY_D = 0x80;
constexpr uint8_t START_1 = 0x01;
constexpr int MASK = 7;  // index of the interrupt mask in m68k_flags

// Machine placed in state 11 with the frame wait replaced. Each wait stores the next byte from
// previous, which is how a test scripts the release of the buttons after a clear.
struct ClearFixture {
    GameMachine m;
    // Built from m, so it has to be declared after it.
    services::GameServices record{m};
    // By default nothing is held, which ends the release wait on its first frame.
    std::function<uint8_t(int)> previous = [](int) { return 0; };

    ClearFixture() {
        m.a(5) = SYS_A5;
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
        m.write16(STARTUP_SCREEN_STATE, 11);
        // The previous inputs of the frame (numbered from 0).
        record.stand_in(WAIT_FRAME, [this](services::ServiceContext& g) {
            // The wait in progress is already counted when this runs, so subtracting one numbers
            // the first frame 0.
            g.write8(P1_INPUT_PREVIOUS, previous(frames() - 1));
        });
    }
    // Replaces the real clear so that it is only recorded. A test that wants backup RAM really
    // changed must leave this out.
    void observe_clear() { record.stand_in(BACKUP_RAM_INIT); }
    int frames() const { return record.count(WAIT_FRAME); }
    int clears() const { return record.count(BACKUP_RAM_INIT); }
    // The interrupt mask at the last clear (-1 without one).
    int mask_at_clear() const { return clears() ? record.calls_to(BACKUP_RAM_INIT).back().flags[MASK] : -1; }
};

TEST(SysStartupBackupClear, InitClearsTheLayerQueuesTheScreenAndMovesToState11) {
    GameMachine m;
    m.a(5) = SYS_A5;
    m.write32(MESSAGE_LIST_END, MESSAGE_LIST + 8);  // stale records, dropped by the clear
    m.write8(MESSAGE_LIST_LOCK, 0);
    m.write16(STARTUP_SCREEN_STATE, 10);
    ASSERT_TRUE(m.call(CLEAR_INIT));
    // The list holds the address of a record in ROM, a single long, so the end pointer finishes 4
    // bytes past the start. The 8 stale bytes are gone, otherwise it would finish at 12.
    EXPECT_EQ(m.read32(MESSAGE_LIST), SCREEN_RECORD);
    EXPECT_EQ(m.read32(MESSAGE_LIST_END), MESSAGE_LIST + 4);
    EXPECT_EQ(m.read8(MESSAGE_LIST_LOCK), 0);
    EXPECT_EQ(m.read16(STARTUP_SCREEN_STATE), 11);
}

// clears is also the expected number of frame waits, because the default release takes one frame
// after a clear and no frame is waited without one.
struct StepCase {
    const char* what;
    uint8_t start_pressed, held;
    uint16_t state_after;
    int clears;
};

TEST(SysStartupBackupClear, OneFrameOfTheOffer) {
    const StepCase cases[] = {
        {"nothing pressed", 0, 0, 11, 0},
        {"A and B without C", 0, KEY_A | KEY_B, 11, 0},
        {"A and C without B", 0, KEY_A | KEY_C, 11, 0},
        {"B and C without A", 0, KEY_B | KEY_C, 11, 0},
        {"D with A and B does not stand in for C", 0, KEY_A | KEY_B | KEY_D, 11, 0},
        {"start 1 skips without a clear", START_1, 0, 12, 0},
        {"start 1 wins over A+B+C held", START_1, KEY_A | KEY_B | KEY_C, 12, 0},
        {"start 2 or a select button is not start 1", 0x0E, 0, 11, 0},
        {"A+B+C held clears", 0, KEY_A | KEY_B | KEY_C, 12, 1},
        {"A+B+C with D and directions still clears", 0, 0xFF, 12, 1},
    };
    // A new fixture for each row, since the state word and the call counts carry over between
    // calls.
    for (const auto& c : cases) {
        ClearFixture f;
        f.observe_clear();
        f.m.write8(START_SELECT_PRESSED, c.start_pressed);
        f.m.write8(P1_INPUT_HELD, c.held);
        ASSERT_TRUE(f.m.call(CLEAR_STEP)) << c.what;
        EXPECT_EQ(f.m.read16(STARTUP_SCREEN_STATE), c.state_after) << c.what;
        EXPECT_EQ(f.clears(), c.clears) << c.what;
        EXPECT_EQ(f.frames(), c.clears) << c.what;  // the release wait runs only after a clear
    }
}

TEST(SysStartupBackupClear, ClearRunsMaskedAndThenWaitsForTheRelease) {
    ClearFixture f;
    f.observe_clear();
    f.m.flag(MASK) = 0;
    f.m.write8(P1_INPUT_HELD, KEY_A | KEY_B | KEY_C);
    // Held for 30 more frames; the one after shows only D (not one of the three).
    f.previous = [](int n) { return static_cast<uint8_t>(n < 30 ? (n % 2 ? KEY_A : KEY_A | KEY_B | KEY_C) : KEY_D); };
    ASSERT_TRUE(f.m.call(CLEAR_STEP));
    EXPECT_EQ(f.clears(), 1);
    EXPECT_EQ(f.mask_at_clear(), 7);
    EXPECT_EQ(f.frames(), 31);
    // The mask is back at its value from before the call, having been 7 while the clear ran.
    EXPECT_EQ(f.m.flag(MASK), 0);
    EXPECT_EQ(f.m.read16(STARTUP_SCREEN_STATE), 12);
}

TEST(SysStartupBackupClear, TheClearZeroesBackupRamAndWritesItsInitialValues) {
    ClearFixture f;
    // observe_clear is not called here, so the real routine works on this memory. The two bytes
    // are filled with nonzero values first, the second at the very end of the 64 KB, so reading
    // zero proves they were cleared.
    uint8_t* backup = get_backup_ram();
    backup[BACKUP_SAMPLE] = 0xAB;
    backup[0xFFFF] = 0xCD;
    f.m.write8(P1_INPUT_HELD, KEY_A | KEY_B | KEY_C);
    ASSERT_TRUE(f.m.call(CLEAR_STEP, 20'000'000));
    // These initial values must be written after the zeroing, which would otherwise wipe them.
    EXPECT_EQ(f.m.read8(0xD00122), 0x23);
    EXPECT_EQ(f.m.read32(0xD001AC), 0xF0F0F0F0u);
    EXPECT_EQ(backup[BACKUP_SAMPLE], 0);
    EXPECT_EQ(backup[0xFFFF], 0);
    EXPECT_EQ(f.m.read16(STARTUP_SCREEN_STATE), 12);
}

}  // namespace
