// The players' input records: how each pass builds them from the system's player blocks under
// the three kinds of input_mode, the order of the copy's writes, the routines that begin
// inside the copy, and the five readers that game code calls. The per-object processing
// belongs to other code; the tests stand in for it, record the object and the return address
// and scramble the registers, so that each object's pointer is seen to be loaded afresh.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "05_game_startup/game_globals.h"
#include "game_machine.h"
#include "machine/bus.h"

namespace {

using namespace game_globals;

constexpr uint32_t P1_INPUT_BLOCK = 0x10FD94;  // +0 kind, +1 previous, +2 held, +3 pressed, +4 repeat
constexpr uint32_t P2_INPUT_BLOCK = 0x10FD9A;
constexpr uint32_t START_BUTTONS_HELD = 0x10FDAC;
constexpr uint32_t START_BUTTONS_PRESSED = 0x10FDAD;

constexpr uint32_t UPDATE_INPUT_RECORDS = 0x00A24E;
constexpr uint32_t COPY_SYSTEM_INPUTS = 0x00A28A;
constexpr uint32_t COPY_TAIL_A = 0x00A2A2;
constexpr uint32_t COPY_TAIL_B = 0x00A2A8;
constexpr uint32_t COPY_MISALIGNED = 0x00A2AA;
constexpr uint32_t PROCESS_OBJECT_INPUT = 0x00A2EC;
constexpr uint32_t READ_BY_SLOT = 0x00A428;
constexpr uint32_t READ_START_SELECT = 0x00A444;
constexpr uint32_t READ_ACTIVE = 0x00A458;
constexpr uint32_t READ_ACTIVE_ALT = 0x00A466;
constexpr uint32_t MERGE = 0x00A474;

constexpr uint32_t record(int slot) { return input_records + 4 * static_cast<uint32_t>(slot); }
constexpr uint32_t pair(int slot) { return start_select_bits + 2 * static_cast<uint32_t>(slot); }

struct ObjectCall {
    uint32_t a4;
    uint32_t return_address;
    bool operator==(const ObjectCall&) const = default;
};

void PrintTo(const ObjectCall& c, std::ostream* os) {
    *os << std::hex << "{a4 $" << c.a4 << " ret $" << c.return_address << "}";
}

struct Write {
    uint32_t addr;
    uint32_t value;
    bool operator==(const Write&) const = default;
};

void PrintTo(const Write& w, std::ostream* os) { *os << std::hex << "{$" << w.addr << " := $" << w.value << "}"; }

// A machine whose records, pairs and system blocks hold recognisable values.
class InputMachine {
public:
    GameMachine m;
    std::vector<ObjectCall> object_calls;

    InputMachine() {
        for (uint32_t i = 0; i < 16; ++i) m.write8(input_records + i, static_cast<uint8_t>(0xE0 + i));
        for (uint32_t i = 0; i < 8; ++i) m.write8(start_select_bits + i, static_cast<uint8_t>(0xB0 + i));
        m.write16(game_mode, 0x1234);  // follows the pairs; nothing here may touch it
        // Player 1: kind $81, previous $01, held $12, pressed $34, repeat $56, then $77.
        const uint8_t p1[6] = {0x81, 0x01, 0x12, 0x34, 0x56, 0x77};
        const uint8_t p2[6] = {0x82, 0x02, 0x9A, 0xBC, 0xDE, 0x88};
        for (uint32_t i = 0; i < 6; ++i) {
            m.write8(P1_INPUT_BLOCK + i, p1[i]);
            m.write8(P2_INPUT_BLOCK + i, p2[i]);
        }
        m.write8(START_BUTTONS_HELD, 0xC9);     // player 1 start, player 2 select, and bits 6-7
        m.write8(START_BUTTONS_PRESSED, 0x36);  // player 1 select, player 2 start, and bits 4-5
        m.stand_in(PROCESS_OBJECT_INPUT, [this](GameMachine& g) {
            object_calls.push_back({g.a(4), g.read32(g.a(7))});
            for (int i = 0; i < 8; ++i) g.d(i) = 0xA5A5A500u + static_cast<uint32_t>(i);
            for (int i : {0, 1, 2, 3, 4, 6}) g.a(i) = 0x5B5B0000u + static_cast<uint32_t>(i);
        });
    }

    std::vector<uint8_t> bytes(uint32_t address, uint32_t count) const {
        std::vector<uint8_t> v;
        for (uint32_t i = 0; i < count; ++i) v.push_back(m.read8(address + i));
        return v;
    }

    // Runs the routine at entry as a subroutine; returns the writes outside the stack.
    std::vector<Write> run(uint32_t entry) {
        access_log_begin();
        const bool returned = m.call(entry, 100'000);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);
        EXPECT_TRUE(returned) << "no return from $" << std::hex << entry;
        std::vector<Write> writes;
        for (size_t i = 0; i < count; ++i) {
            const AccessLogEntry& e = log[i];
            const bool on_stack = e.addr >= 0x10EF00 && e.addr < 0x10F000;
            if (e.is_write && !on_stack) writes.push_back({e.addr, e.value});
        }
        return writes;
    }
};

const std::vector<uint8_t> UNTOUCHED_SLOT_0 = {0xE0, 0xE1, 0xE2, 0xE3};
const std::vector<uint8_t> UNTOUCHED_SLOT_3 = {0xEC, 0xED, 0xEE, 0xEF};
// Record +0 held, +1 pressed, +2 repeat, +3 the block's previous state (not its kind byte).
const std::vector<uint8_t> COPIED_SLOT_1 = {0x12, 0x34, 0x56, 0x01};
const std::vector<uint8_t> COPIED_SLOT_2 = {0x9A, 0xBC, 0xDE, 0x02};
// Held $C9: player 1 bits 0-1 = 1, player 2 bits 2-3 = 2. Pressed $36: 2 and 1.
const std::vector<uint8_t> COPIED_PAIRS_1_2 = {0x01, 0x02, 0x02, 0x01};

// ---- update_input_records -------------------------------------------------------------------

struct ModeCase {
    uint8_t mode;
    bool copies;
    bool objects;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << std::hex << "mode $" << int{c.mode}; }

class UpdateInputRecordsMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(UpdateInputRecordsMode, BuildsTheRecordsOfThePass) {
    const ModeCase c = GetParam();
    InputMachine im;
    im.m.write8(input_mode, c.mode);
    im.m.a(4) = 0x00C0FFEE;
    im.run(UPDATE_INPUT_RECORDS);

    if (c.copies) {
        EXPECT_EQ(im.bytes(record(0), 4), UNTOUCHED_SLOT_0);
        EXPECT_EQ(im.bytes(record(1), 4), COPIED_SLOT_1);
        EXPECT_EQ(im.bytes(record(2), 4), COPIED_SLOT_2);
        EXPECT_EQ(im.bytes(record(3), 4), UNTOUCHED_SLOT_3);
        EXPECT_EQ(im.bytes(pair(1), 4), COPIED_PAIRS_1_2);
    } else {
        EXPECT_EQ(im.bytes(input_records, 16), std::vector<uint8_t>(16, 0));
        EXPECT_EQ(im.bytes(pair(1), 4), (std::vector<uint8_t>{0xB2, 0xB3, 0xB4, 0xB5}));
    }
    EXPECT_EQ(im.bytes(pair(0), 2), (std::vector<uint8_t>{0xB0, 0xB1}));
    EXPECT_EQ(im.m.read16(game_mode), 0x1234);  // where slot 3's pair would be

    if (c.objects) {
        const std::vector<ObjectCall> both = {{player_object_1, 0x00A26E}, {player_object_2, 0x00A276}};
        EXPECT_EQ(im.object_calls, both);  // the second pointer loaded afresh after a scrambled A4
    } else {
        EXPECT_TRUE(im.object_calls.empty());
        EXPECT_EQ(im.m.a(4), 0x00C0FFEEu);
    }
}

INSTANTIATE_TEST_SUITE_P(InputRecords, UpdateInputRecordsMode,
                         ::testing::Values(ModeCase{0x00, false, false}, ModeCase{0x80, true, false},
                                           ModeCase{0x01, true, false}, ModeCase{0xF1, true, false},
                                           ModeCase{0xF0, true, true}));

// ---- copy_system_inputs and the entries inside it ------------------------------------------

TEST(InputRecords, CopyWritesInItsOrderAndLeavesA0AndD0) {
    InputMachine im;
    im.m.d(0) = 0xFFFFFFFF;
    const std::vector<Write> writes = im.run(COPY_SYSTEM_INPUTS);
    const std::vector<Write> expected = {
        {0x10419E, 0x0000}, {0x1041A0, 0x0000},  // slot 1 cleared (a long as two words)
        {0x1041A1, 0x01},   {0x10419E, 0x12},   {0x10419F, 0x34}, {0x1041A0, 0x56},
        {0x1041CC, 0xC9},   {0x1041CC, 0x01},   {0x1041CD, 0x36}, {0x1041CD, 0x02},
        {0x1041A2, 0x0000}, {0x1041A4, 0x0000},  // slot 2 cleared
        {0x1041A5, 0x02},   {0x1041A2, 0x9A},   {0x1041A3, 0xBC}, {0x1041A4, 0xDE},
        {0x1041CE, 0x02},   {0x1041CF, 0x01},
    };
    EXPECT_EQ(writes, expected);
    EXPECT_EQ(im.m.a(0), 0x10FD9Fu);
    EXPECT_EQ(im.m.d(0), 0x00000001u);  // player 2's pressed start/select, as a long
}

struct TailCase {
    uint32_t entry;
    uint8_t pair_1_held;  // $1041CC afterwards (prefilled $B2)
    uint8_t d3;           // D3's low byte afterwards (prefilled $11)
    bool misaligned;
};

void PrintTo(const TailCase& c, std::ostream* os) { *os << std::hex << "entry $" << c.entry; }

class CopyTail : public ::testing::TestWithParam<TailCase> {};

TEST_P(CopyTail, RunsTheRestOfTheCopy) {
    const TailCase c = GetParam();
    InputMachine im;
    im.m.d(3) = 0x76543211;
    const std::vector<Write> writes = im.run(c.entry);

    // Slot 1's record is not rebuilt; player 1's pair from the entry on; slot 2 and its pair.
    EXPECT_EQ(im.bytes(record(1), 4), (std::vector<uint8_t>{0xE4, 0xE5, 0xE6, 0xE7}));
    EXPECT_EQ(im.m.read8(pair(1)), c.pair_1_held);
    EXPECT_EQ(im.m.read8(pair(1) + 1), 0x02);
    EXPECT_EQ(im.bytes(record(2), 4), COPIED_SLOT_2);
    EXPECT_EQ(im.bytes(pair(2), 2), (std::vector<uint8_t>{0x02, 0x01}));
    EXPECT_EQ(im.m.d(3), 0x76543200u | c.d3);
    ASSERT_FALSE(writes.empty());
    if (c.misaligned) {
        EXPECT_EQ(writes.front(), (Write{0x1041CD, 0x36}));  // player 1's held pair is not written
    }
}

INSTANTIATE_TEST_SUITE_P(InputRecords, CopyTail,
                         ::testing::Values(TailCase{COPY_TAIL_A, 0x01, 0x11, false},
                                           TailCase{COPY_TAIL_B, 0x02, 0x11, false},  // $B2 AND 3
                                           TailCase{COPY_MISALIGNED, 0xB2, 0xDD, true}));

// ---- the readers ----------------------------------------------------------------------------

struct SlotCase {
    uint8_t slot;
};

void PrintTo(const SlotCase& c, std::ostream* os) { *os << "slot " << int{c.slot}; }

class ReadBySlot : public ::testing::TestWithParam<SlotCase> {};

TEST_P(ReadBySlot, ReturnsTheSlotsRecordBytes) {
    const int slot = GetParam().slot;
    InputMachine im;
    im.m.a(4) = player_object_1;
    im.m.write8(player_object_1 + 19, static_cast<uint8_t>(slot));
    im.m.d(0) = 0xFFFFFFFF;
    for (int r : {5, 6, 7}) im.m.d(r) = 0x11223300u + static_cast<uint32_t>(r);
    im.m.flag(FLAG_X) = 1;
    im.m.flag(FLAG_C) = 1;
    im.m.flag(FLAG_V) = 1;
    im.run(READ_BY_SLOT);

    const uint32_t base = record(slot);
    EXPECT_EQ(im.m.d(0), 4u * static_cast<uint32_t>(slot));
    EXPECT_EQ(im.m.a(0), base);
    EXPECT_EQ(im.m.d(5), 0x11223300u | im.m.read8(base + 2));
    EXPECT_EQ(im.m.d(6), 0x11223300u | im.m.read8(base + 1));
    EXPECT_EQ(im.m.d(7), 0x11223300u | im.m.read8(base));
    EXPECT_EQ(im.m.flag(FLAG_X), 0);
    EXPECT_EQ(im.m.flag(FLAG_C), 0);
    EXPECT_EQ(im.m.flag(FLAG_V), 0);
    EXPECT_EQ(im.m.flag(FLAG_N) != 0, (im.m.read8(base) & 0x80) != 0);  // from the held byte
}

INSTANTIATE_TEST_SUITE_P(InputRecords, ReadBySlot,
                         ::testing::Values(SlotCase{0}, SlotCase{1}, SlotCase{2}, SlotCase{3}));

TEST(InputRecords, ReadBySlotTakesZFromTheHeldByte) {
    InputMachine im;
    im.m.a(4) = player_object_2;
    im.m.write8(player_object_2 + 19, 2);
    im.m.write8(record(2), 0x00);
    im.run(READ_BY_SLOT);
    EXPECT_EQ(im.m.a(0), 0x1041A2u);
    EXPECT_EQ(im.m.d(7) & 0xFF, 0u);
    EXPECT_EQ(im.m.flag(FLAG_Z), 1);
    EXPECT_EQ(im.m.flag(FLAG_N), 0);
}

TEST(InputRecords, ReadStartSelectReturnsTheSlotsPair) {
    for (uint8_t slot : {1, 2}) {
        SCOPED_TRACE(slot);
        InputMachine im;
        im.m.a(4) = player_object_1;
        im.m.write8(player_object_1 + 19, slot);
        im.m.d(0) = 0xFFFFFFFF;
        im.m.d(6) = 0x66666666;
        im.m.d(7) = 0x77777777;
        im.run(READ_START_SELECT);
        EXPECT_EQ(im.m.d(0), 2u * slot);
        EXPECT_EQ(im.m.a(0), 0x1041CBu + 2u * slot);
        EXPECT_EQ(im.m.d(7), 0x77777700u | im.m.read8(pair(slot)));
        EXPECT_EQ(im.m.d(6), 0x66666600u | im.m.read8(pair(slot) + 1));
    }
}

// The records of player 1 and 2 and start_buttons_pressed as the merge tests use them.
constexpr uint8_t P1_HELD = 0x12, P1_PRESSED = 0x34, P1_REPEAT = 0x56;
constexpr uint8_t P2_HELD = 0x81, P2_PRESSED = 0x48, P2_REPEAT = 0x0C;
constexpr uint8_t PRESSED_START_SELECT = 0xFF;  // all bits: the masks decide

struct MergeCase {
    uint8_t bits;  // bit 0 player 1, bit 1 player 2 (upper bits set in the byte too)
    uint32_t d4, d5, d6, d7;
    bool d0_changed;
};

void PrintTo(const MergeCase& c, std::ostream* os) { *os << "bits " << int{c.bits}; }

class MergeInputs : public ::testing::TestWithParam<MergeCase> {
protected:
    static void prepare(InputMachine& im) {
        const uint8_t r1[4] = {P1_HELD, P1_PRESSED, P1_REPEAT, 0xF1};
        const uint8_t r2[4] = {P2_HELD, P2_PRESSED, P2_REPEAT, 0xF2};
        for (uint32_t i = 0; i < 4; ++i) {
            im.m.write8(record(1) + i, r1[i]);
            im.m.write8(record(2) + i, r2[i]);
        }
        im.m.write8(START_BUTTONS_PRESSED, PRESSED_START_SELECT);
        for (int r = 4; r <= 7; ++r) im.m.d(r) = 0xDEADBE00u + static_cast<uint32_t>(r);
        im.m.d(0) = 0xCAFEF00D;
        im.m.d(1) = 0x99999900;
    }

    static void check(InputMachine& im, const MergeCase& c) {
        EXPECT_EQ(im.m.d(4), c.d4);
        EXPECT_EQ(im.m.d(5), c.d5);
        EXPECT_EQ(im.m.d(6), c.d6);
        EXPECT_EQ(im.m.d(7), c.d7);
        if (c.d0_changed) {
            EXPECT_EQ(im.m.d(0), 0xCAFE000Cu);  // player 2's bits, upper word kept
        } else {
            EXPECT_EQ(im.m.d(0), 0xCAFEF00Du);
        }
        EXPECT_EQ(im.m.a(1), 0x1041A2u);
    }
};

TEST_P(MergeInputs, ReadActivePlayersUsesActivePlayerBits) {
    const MergeCase c = GetParam();
    InputMachine im;
    prepare(im);
    im.m.write8(active_player_bits, static_cast<uint8_t>(0xFC | c.bits));
    im.m.write8(player_selector_bits, static_cast<uint8_t>(0xFC | (~c.bits & 3)));
    im.run(READ_ACTIVE);
    check(im, c);
    EXPECT_EQ(im.m.a(0), game_globals_block);
    EXPECT_EQ(im.m.d(1), 0x999999FCu | c.bits);
}

TEST_P(MergeInputs, ReadActivePlayersAltUsesPlayerSelectorBits) {
    const MergeCase c = GetParam();
    InputMachine im;
    prepare(im);
    im.m.write8(player_selector_bits, static_cast<uint8_t>(0xFC | c.bits));
    im.m.write8(active_player_bits, static_cast<uint8_t>(0xFC | (~c.bits & 3)));
    im.run(READ_ACTIVE_ALT);
    check(im, c);
    EXPECT_EQ(im.m.a(0), game_globals_block);
    EXPECT_EQ(im.m.d(1), 0x999999FCu | c.bits);
}

TEST_P(MergeInputs, MergeTakesD1) {
    const MergeCase c = GetParam();
    InputMachine im;
    prepare(im);
    im.m.d(1) = c.bits;
    im.run(MERGE);
    check(im, c);
}

INSTANTIATE_TEST_SUITE_P(
    InputRecords, MergeInputs,
    ::testing::Values(MergeCase{0, 0, 0, 0, 0, false},
                      MergeCase{1, 0x03, P1_REPEAT, P1_PRESSED, P1_HELD, false},
                      MergeCase{2, 0x0C, P2_REPEAT, P2_PRESSED, P2_HELD, true},
                      MergeCase{3, 0x0F, P1_REPEAT | P2_REPEAT, P1_PRESSED | P2_PRESSED, P1_HELD | P2_HELD, true}));

TEST(InputRecords, TwoReadsOfOnePassAgree) {
    InputMachine im;
    im.m.write8(input_mode, 0x80);
    im.run(UPDATE_INPUT_RECORDS);
    im.m.write8(active_player_bits, 3);
    im.run(READ_ACTIVE);
    const uint32_t first[4] = {im.m.d(4), im.m.d(5), im.m.d(6), im.m.d(7)};
    im.run(READ_ACTIVE);
    EXPECT_EQ(im.m.d(4), first[0]);
    EXPECT_EQ(im.m.d(5), first[1]);
    EXPECT_EQ(im.m.d(6), first[2]);
    EXPECT_EQ(im.m.d(7), first[3]);
    EXPECT_EQ(first[3], 0x12u | 0x9Au);   // both players' held bytes from the system's blocks
    EXPECT_EQ(first[0], 0x36u & 0x0Fu);   // start/select pressed of both
}

}  // namespace
