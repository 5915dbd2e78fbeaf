// The per-frame input reader: the input blocks, the start/select bytes, the three-row
// controllers and the copies for the game. The emulated ports ignore INPUT_SELECT, so every
// selection reads the same bytes.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "game_machine.h"
#include "machine/addresses.h"
#include "machine/bus.h"
#include "machine/io.h"

namespace {

constexpr uint32_t READ_INPUTS = 0xC1850E;
constexpr uint32_t DELAY_B = 0xC184F4;
constexpr uint32_t BLOCK[4] = {0x10FD94, 0x10FD9A, 0x10FDA0, 0x10FDA6};
constexpr uint32_t START_SELECT_HELD = 0x10FEDC;
constexpr uint32_t START_SELECT_PRESSED = 0x10FEDD;
constexpr uint32_t START_BUTTONS_HELD = 0x10FDAC;
constexpr uint32_t START_BUTTONS_PRESSED = 0x10FDAD;
constexpr uint32_t COPY[2] = {0x10FEE8, 0x10FEEE};

using Bytes = std::array<uint8_t, 6>;

struct Reader {
    GameMachine m;
    Reader() { io_state.input_state = InputState{}; }
    ~Reader() { io_state.input_state = InputState{}; }
    void frame(const InputState& in) {
        io_state.input_state = in;
        ASSERT_TRUE(m.call(READ_INPUTS));
    }
    Bytes bytes(uint32_t at) const {
        Bytes b{};
        for (int i = 0; i < 6; ++i) b[i] = m.read8(at + i);
        return b;
    }
    void fill(uint32_t at, const Bytes& b) {
        for (int i = 0; i < 6; ++i) m.write8(at + i, b[i]);
    }
    uint8_t at(uint32_t address) const { return m.read8(address); }
};

InputState players(uint8_t p1, uint8_t p2) {
    InputState in;
    in.p1 = p1;
    in.p2 = p2;
    return in;
}

TEST(ReadInputs, HeldPressedAndPreviousFollowTheControls) {
    struct Step {
        uint8_t p1, p2;
        Bytes block1, block2;  // kind, previous, held, pressed, repeat, timer
    };
    Reader r;
    for (const Step& s : {Step{0x11, 0x80, {0, 0x00, 0x11, 0x11, 0x11, 16}, {0, 0, 0x80, 0x80, 0x80, 16}},
                          Step{0x11, 0x80, {0, 0x11, 0x11, 0x00, 0x00, 15}, {0, 0x80, 0x80, 0, 0, 15}},
                          Step{0x01, 0x80, {0, 0x11, 0x01, 0x00, 0x01, 16}, {0, 0x80, 0x80, 0, 0, 14}},
                          Step{0x03, 0x81, {0, 0x01, 0x03, 0x02, 0x03, 16}, {0, 0x80, 0x81, 0x01, 0x81, 16}},
                          Step{0x00, 0x00, {0, 0x03, 0x00, 0x00, 0x00, 16}, {0, 0x81, 0, 0, 0, 16}}}) {
        r.frame(players(s.p1, s.p2));
        EXPECT_EQ(r.bytes(BLOCK[0]), s.block1) << "p1 " << int(s.p1);
        EXPECT_EQ(r.bytes(BLOCK[1]), s.block2) << "p2 " << int(s.p2);
        EXPECT_EQ(r.bytes(COPY[0]), s.block1) << "p1 " << int(s.p1);
        EXPECT_EQ(r.bytes(COPY[1]), s.block2) << "p2 " << int(s.p2);
    }
}

TEST(ReadInputs, RepeatPulsesOnTheChangeAfter17FramesAndThenEvery9) {
    Reader r;
    std::vector<int> pulses;
    for (int f = 0; f < 46; ++f) {
        r.frame(players(0x04, 0));
        uint8_t repeat = r.at(BLOCK[0] + 4);
        if (repeat) {
            EXPECT_EQ(repeat, 0x04) << "frame " << f;
            pulses.push_back(f);
        }
    }
    EXPECT_EQ(pulses, (std::vector<int>{0, 17, 26, 35, 44}));
    EXPECT_EQ(r.at(BLOCK[0] + 5), 7) << "reloaded with 8 at frame 44, then one frame down";
}

struct StartCase {
    const char* what;
    uint8_t start1, select1, start2, select2;
    uint8_t held;
    uint8_t buttons;
};

InputState start_select(const StartCase& c) {
    InputState in;
    in.start1 = c.start1;
    in.select1 = c.select1;
    in.start2 = c.start2;
    in.select2 = c.select2;
    return in;
}

// Blocks 3 and 4 not connected: their start and select bits are masked off.
TEST(ReadInputs, StartAndSelectBytesOfTwoPlayers) {
    for (const StartCase& c : {StartCase{"start 1", 1, 0, 0, 0, 0x01, 0x01},
                               StartCase{"select 1", 0, 1, 0, 0, 0x02, 0x00},
                               StartCase{"start 2", 0, 0, 1, 0, 0x04, 0x04},
                               StartCase{"select 2", 0, 0, 0, 1, 0x08, 0x00},
                               StartCase{"all", 1, 1, 1, 1, 0x0F, 0x05}}) {
        Reader r;
        r.fill(BLOCK[2], {0, 9, 9, 9, 9, 9});
        r.fill(BLOCK[3], {0, 9, 9, 9, 9, 9});
        r.frame(start_select(c));
        EXPECT_EQ(r.at(START_SELECT_HELD), c.held) << c.what;
        EXPECT_EQ(r.at(START_SELECT_PRESSED), c.held) << c.what;
        EXPECT_EQ(r.at(START_BUTTONS_HELD), c.buttons) << c.what;
        EXPECT_EQ(r.at(START_BUTTONS_PRESSED), c.buttons) << c.what;
        EXPECT_EQ(r.bytes(BLOCK[2]), (Bytes{0, 0, 0, 0, 0, 0})) << c.what << ": unconnected block cleared";
        EXPECT_EQ(r.bytes(BLOCK[3]), (Bytes{0, 0, 0, 0, 0, 0})) << c.what;
        r.frame(start_select(c));
        EXPECT_EQ(r.at(START_SELECT_HELD), c.held) << c.what;
        EXPECT_EQ(r.at(START_SELECT_PRESSED), 0) << c.what << ": pressed only on the first frame";
        EXPECT_EQ(r.at(START_BUTTONS_PRESSED), 0) << c.what;
        r.frame(InputState{});
        EXPECT_EQ(r.at(START_SELECT_HELD), 0) << c.what;
        EXPECT_EQ(r.at(START_BUTTONS_HELD), 0) << c.what;
    }
}

// With blocks 3 and 4 connected they read the same bytes as blocks 1 and 2, and the start and
// select bits of players 3 and 4 come through in bits 4-7.
TEST(ReadInputs, ConnectedPartnerBlocksReadTheSameBytes) {
    for (const StartCase& c : {StartCase{"start 1", 1, 0, 0, 0, 0x11, 0x11},
                               StartCase{"select 1", 0, 1, 0, 0, 0x22, 0x00},
                               StartCase{"start 2", 0, 0, 1, 0, 0x44, 0x44},
                               StartCase{"select 1 and 2", 0, 1, 0, 1, 0xAA, 0x00}}) {
        Reader r;
        r.m.write8(BLOCK[2], 1);
        r.m.write8(BLOCK[3], 2);
        InputState in = start_select(c);
        in.p1 = 0x21;
        in.p2 = 0x42;
        r.frame(in);
        EXPECT_EQ(r.bytes(BLOCK[2]), (Bytes{1, 0, 0x21, 0x21, 0x21, 16})) << c.what;
        EXPECT_EQ(r.bytes(BLOCK[3]), (Bytes{2, 0, 0x42, 0x42, 0x42, 16})) << c.what;
        EXPECT_EQ(r.at(START_SELECT_HELD), c.held) << c.what;
        EXPECT_EQ(r.at(START_SELECT_PRESSED), c.held) << c.what;
        EXPECT_EQ(r.at(START_BUTTONS_HELD), c.buttons) << c.what;
        EXPECT_EQ(r.at(START_BUTTONS_PRESSED), c.buttons) << c.what;
    }
}

uint8_t merged(uint8_t row1, uint8_t row2) {
    return static_cast<uint8_t>((row1 & 0x0F) << 4 | (row2 & 1) << 3 | (row1 >> 4 & 7));
}

// A three-row controller fills its block with the three rows and puts their newly pressed bits
// in the partner block; the copy shows it as an ordinary controller.
TEST(ReadInputs, ThreeRowControllerInEitherBlock) {
    for (int player = 0; player < 2; ++player) {
        Reader r;
        const uint32_t block = BLOCK[player];
        const uint32_t partner = BLOCK[player + 2];
        const uint32_t other = BLOCK[1 - player];
        r.fill(block, {3, 0, 0, 0, 0x55, 0x66});
        r.fill(partner, {0, 0, 0, 0, 0x77, 0x44});
        r.m.write8(COPY[player] + 5, 0x99);
        const uint8_t own = player ? 0x93 : 0x13;
        const uint8_t others = player ? 0x13 : 0x93;
        InputState in = player ? players(others, own) : players(own, others);
        in.start1 = in.start2 = 1;
        r.frame(in);
        EXPECT_EQ(r.bytes(block), (Bytes{3, own, own, own, 0x55, 0x66})) << player;
        EXPECT_EQ(r.bytes(partner), (Bytes{0, own, own, own, 0x77, 0x44})) << player;
        EXPECT_EQ(r.bytes(other), (Bytes{0, 0, others, others, others, 16})) << player;
        const uint8_t m = merged(own, own);
        EXPECT_EQ(r.bytes(COPY[player]), (Bytes{1, m, m, m, m, 0x99})) << player;
        EXPECT_EQ(r.at(START_SELECT_HELD), 0x05) << player;

        r.frame(in);
        EXPECT_EQ(r.bytes(block), (Bytes{3, own, own, own, 0x55, 0x66})) << player;
        EXPECT_EQ(r.bytes(partner), (Bytes{0, 0, 0, 0, 0x77, 0x44})) << player << ": nothing new";
        EXPECT_EQ(r.bytes(COPY[player]), (Bytes{1, m, m, 0, 0, 0x99})) << player;
    }
}

// A three-row controller's partner block keeps its kind but the start and select bits of that
// player are masked off.
TEST(ReadInputs, ThreeRowControllerMasksThePartnersStartAndSelect) {
    Reader r;
    r.m.write8(BLOCK[0], 3);
    r.m.write8(BLOCK[2], 1);
    r.m.write8(BLOCK[3], 1);
    InputState in;
    in.start1 = in.start2 = 1;
    r.frame(in);
    EXPECT_EQ(r.at(START_SELECT_HELD), 0x45);
    EXPECT_EQ(r.at(START_BUTTONS_HELD), 0x45);
    EXPECT_EQ(r.at(BLOCK[2]), 1);
}

TEST(ReadInputs, ThreeRowSelectIsSuppressedWhileARowThreeButtonIsHeld) {
    struct Case {
        const char* what;
        int player;
        uint8_t kind;
        uint8_t controls;
        bool select_kept;
    };
    for (Case c : {Case{"row 3 bit 0", 0, 3, 0x01, false},
                   Case{"row 3 bit 4", 0, 3, 0x10, false},
                   Case{"row 3 bits 5-7 only", 0, 3, 0xE0, true},
                   Case{"nothing held", 0, 3, 0x00, true},
                   Case{"ordinary controller", 0, 0, 0x01, true},
                   Case{"player 2, bit 2", 1, 3, 0x04, false},
                   Case{"player 2, bit 7", 1, 3, 0x80, true}}) {
        Reader r;
        r.m.write8(BLOCK[c.player], c.kind);
        InputState in = c.player ? players(0, c.controls) : players(c.controls, 0);
        in.select1 = in.select2 = 1;
        r.frame(in);
        const uint8_t own = c.player ? 0x08 : 0x02;
        const uint8_t expected = static_cast<uint8_t>(c.select_kept ? 0x0A : 0x0A & ~own);
        EXPECT_EQ(r.at(START_SELECT_HELD), expected) << c.what;
        EXPECT_EQ(r.at(START_SELECT_PRESSED), expected) << c.what;
    }
}

TEST(ReadInputs, ExtraRowsAreReadOnlyForAThreeRowController) {
    for (int kinds : {0x0000, 0x0300, 0x0003, 0x0303, 0x0102}) {
        Reader r;
        int delays = 0;
        r.m.stand_in(DELAY_B, [&delays](GameMachine&) { ++delays; }, 214);
        r.m.write8(BLOCK[0], static_cast<uint8_t>(kinds >> 8));
        r.m.write8(BLOCK[1], static_cast<uint8_t>(kinds));
        r.frame(InputState{});
        const bool three_row = (kinds >> 8) == 3 || (kinds & 0xFF) == 3;
        EXPECT_EQ(delays, three_row ? 4 : 2) << std::hex << kinds;
        EXPECT_EQ(r.m.a(5), 0x10F300u);
    }
}

TEST(ReadInputs, MergeRowBits) {
    struct Case {
        uint32_t entry;
        uint8_t d0, d1, result;
    };
    for (Case c : {Case{0xC1861C, 0xFF, 0x00, 0xF7}, Case{0xC1861C, 0x80, 0x00, 0x00},
                   Case{0xC1861C, 0x01, 0x01, 0x18}, Case{0xC1861C, 0x7E, 0xFE, 0xE7},
                   Case{0xC18620, 0x80, 0x00, 0x08}, Case{0xC18620, 0x05, 0x01, 0x58}}) {
        GameMachine m;
        m.d(0) = 0xAAAA0000u | c.d0;
        m.d(1) = c.d1;
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(m.d(0), 0xAAAA0000u | c.result) << std::hex << c.entry << " " << int(c.d0);
    }
}

// Three-row controllers: the emulated ports ignore INPUT_SELECT, so all rows of a three-row
// controller read alike there. These tests put distinct rows into the blocks and registers, or
// watch the selections written to INPUT_SELECT.
constexpr uint32_t BLOCK1 = 0x10FD94;
constexpr uint32_t BLOCK3 = 0x10FDA0;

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

TEST(ReadInputs, SelectionsWrittenToInputSelect) {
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
TEST(ReadInputs, InitClearsTheKindsWhateverTheRegistersAndControlsHold) {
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
TEST(ReadInputs, UnconnectedBlockThreeMasksOnlyPlayerThreesBits) {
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
TEST(ReadInputs, StartPressedAgainstThePreviousHeldByte) {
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
TEST(ReadInputs, ThreeRowCopyTakesEachRowFromItsOwnByte) {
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

TEST(ReadInputs, SuppressSelectLooksAtRowsOneAndTwo) {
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
TEST(ReadInputs, ThreeRowUpdateTakesEachRowFromItsRegister) {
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
