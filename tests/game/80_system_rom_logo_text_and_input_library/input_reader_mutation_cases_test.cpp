// Cases that the ports alone cannot show: the emulated ports ignore INPUT_SELECT, so all rows of
// a three-row controller read alike. These put distinct rows into the blocks and registers, or
// watch the selections written to INPUT_SELECT.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_machine.h"
#include "machine/bus.h"
#include "machine/io.h"

namespace {

constexpr uint32_t INPUT_SELECT = 0x380001;
constexpr uint32_t BLOCK1 = 0x10FD94;
constexpr uint32_t BLOCK3 = 0x10FDA0;
constexpr uint32_t START_SELECT_HELD = 0x10FEDC;
constexpr uint32_t START_SELECT_PRESSED = 0x10FEDD;

std::vector<uint8_t> selections_written(GameMachine& m, uint32_t entry) {
    access_log_begin();
    EXPECT_TRUE(m.call(entry));
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);
    std::vector<uint8_t> values;
    for (size_t i = 0; i < count; ++i)
        if (log[i].is_write && log[i].addr == INPUT_SELECT) values.push_back(static_cast<uint8_t>(log[i].value));
    return values;
}

TEST(InputReaderCases, SelectionsWrittenToInputSelect) {
    io_state.input_state = InputState{};
    {
        GameMachine m;
        EXPECT_EQ(selections_written(m, 0xC1850E), (std::vector<uint8_t>{0x12, 0x1B, 0x00}));
    }
    {
        GameMachine m;
        m.write8(BLOCK1 + 6, 3);
        EXPECT_EQ(selections_written(m, 0xC1850E), (std::vector<uint8_t>{0x12, 0x1B, 0x24, 0x09, 0x00}));
    }
    {
        GameMachine m;
        EXPECT_EQ(selections_written(m, 0xC18462), (std::vector<uint8_t>{0x00}));
    }
}

// The kinds are cleared whatever the registers hold, and only the DIP switches (all off here)
// decide kind 3: held controls of player 1 on the neighbouring port byte do not.
TEST(InputReaderCases, InitClearsTheKindsWhateverTheRegistersAndControlsHold) {
    GameMachine m;
    for (int r = 0; r < 8; ++r) m.d(r) = 0x01010101u * (r + 1);
    for (int b = 0; b < 4; ++b) m.write8(BLOCK1 + 6 * b, 9);
    InputState in;
    in.p1 = 0xFF;
    io_state.input_state = in;
    ASSERT_TRUE(m.call(0xC18462));
    io_state.input_state = InputState{};
    for (int b = 0; b < 4; ++b) EXPECT_EQ(m.read8(BLOCK1 + 6 * b), 0) << "block " << b + 1;
}

// Player 3's mask leaves player 4's bits alone: with block 3 unconnected and block 4 connected,
// select 2 shows in bits 3 and 7.
TEST(InputReaderCases, UnconnectedBlockThreeMasksOnlyPlayerThreesBits) {
    GameMachine m;
    m.write8(BLOCK1 + 18, 1);
    InputState in;
    in.select1 = in.select2 = 1;
    io_state.input_state = in;
    ASSERT_TRUE(m.call(0xC1850E));
    io_state.input_state = InputState{};
    EXPECT_EQ(m.read8(START_SELECT_HELD), 0x8A);
    EXPECT_EQ(m.read8(START_SELECT_PRESSED), 0x8A);
}

// Pressed start/select bits are new against the held byte of the previous frame, not its
// pressed byte: on the third frame of a held start nothing is new.
TEST(InputReaderCases, StartPressedAgainstThePreviousHeldByte) {
    GameMachine m;
    InputState in;
    in.start1 = 1;
    io_state.input_state = in;
    for (int f = 0; f < 3; ++f) {
        ASSERT_TRUE(m.call(0xC1850E));
        EXPECT_EQ(m.read8(START_SELECT_HELD), 0x01) << f;
        EXPECT_EQ(m.read8(START_SELECT_PRESSED), f == 0 ? 0x01 : 0x00) << f;
    }
    io_state.input_state = InputState{};
}

// The copy of a three-row block takes rows 1 and 2 from +1/+2 and their newly pressed bits
// from the partner block's +1/+2.
TEST(InputReaderCases, ThreeRowCopyTakesEachRowFromItsOwnByte) {
    GameMachine m;
    const uint8_t block[6] = {3, 0x25, 0x00, 0x77, 0x55, 0x66};
    for (int i = 0; i < 6; ++i) m.write8(BLOCK1 + i, block[i]);
    m.write8(BLOCK3 + 1, 0x4A);
    m.write8(BLOCK3 + 2, 0x01);
    m.write8(0x10FEE8 + 5, 0x99);
    m.a(0) = BLOCK1;
    m.a(1) = 0x10FEE8;
    ASSERT_TRUE(m.call(0xC185DE));
    // Row 1 $25: bits 3-0 5 to bits 7-4, bits 6-4 2 to bits 2-0; row 2 bit 0 to bit 3.
    const uint8_t expected[6] = {1, 0x52, 0x52, 0xAC, 0xAC, 0x99};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m.read8(0x10FEE8 + i), expected[i]) << i;
}

TEST(InputReaderCases, SuppressSelectLooksAtRowsOneAndTwo) {
    struct Case {
        const char* what;
        uint8_t row1, row2, row3;
        bool cleared;
    };
    for (Case c : {Case{"row 1 shares a bit", 0x01, 0x00, 0x01, true},
                   Case{"row 2 shares a bit", 0x00, 0x10, 0x10, true},
                   Case{"no shared bit", 0x02, 0x04, 0x09, false},
                   Case{"shared only above bit 4", 0x20, 0x20, 0x20, false}}) {
        GameMachine m;
        m.write8(BLOCK1, 3);
        m.write8(BLOCK1 + 1, c.row1);
        m.write8(BLOCK1 + 2, c.row2);
        m.write8(BLOCK1 + 3, c.row3);
        m.a(0) = BLOCK1;
        m.d(0) = 1;
        m.d(2) = 0x0F;
        m.d(3) = 0x03;
        ASSERT_TRUE(m.call(0xC1862E));
        EXPECT_EQ(m.d(2) & 0xFF, c.cleared ? 0x0Du : 0x0Fu) << c.what;
        EXPECT_EQ(m.d(3) & 0xFF, c.cleared ? 0x01u : 0x03u) << c.what;
    }
}

// A three-row controller's rows: row 1 from D6's low byte, row 2 from D5, row 3 from D6's
// second byte.
TEST(InputReaderCases, ThreeRowUpdateTakesEachRowFromItsRegister) {
    GameMachine m;
    m.write8(BLOCK1, 3);
    m.a(0) = BLOCK1;
    m.d(5) = 0xFFFFFFFE;  // row 2: bit 0
    m.d(6) = 0xFFFFFDFB;  // row 3 ($24 byte): bit 1, row 1 ($09 byte): bit 2
    m.d(7) = 0xCF;
    ASSERT_TRUE(m.call(0xC18656));
    EXPECT_EQ(m.read8(BLOCK1 + 1), 0x04);
    EXPECT_EQ(m.read8(BLOCK1 + 2), 0x01);
    EXPECT_EQ(m.read8(BLOCK1 + 3), 0x02);
    EXPECT_EQ(m.read8(BLOCK3 + 1), 0x04);
    EXPECT_EQ(m.read8(BLOCK3 + 2), 0x01);
    EXPECT_EQ(m.read8(BLOCK3 + 3), 0x02);
}

}  // namespace
