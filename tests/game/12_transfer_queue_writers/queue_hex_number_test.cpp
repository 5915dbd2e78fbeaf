// queue_hex_number: a row of digit tiles for the low nibbles of D7, right to left through the
// digit table, as one record of the transfer queue; what it leaves in the registers and the
// flags, its cost, a budget exit at the loop head resumed into the same record, and the entries
// that start inside its instructions or in front of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t QUEUE_HEX_NUMBER = 0x00187C, DIGIT_LOOP = 0x00189C, HEX_DIGIT_TILES = 0x0018B4;
constexpr uint32_t OFFSET = 0x1041DA, QUEUE = 0x1041DC;
constexpr uint16_t STALE = 0xA5A5;

// The digit table: "0123456789ABCDEF" as tile numbers.
uint8_t digit_tile(int nibble) { return static_cast<uint8_t>(nibble < 10 ? '0' + nibble : 'A' + nibble - 10); }

void place_digit_tiles(GameMachine& m) {
    for (int i = 0; i < 16; i += 2)
        m.patch_rom(HEX_DIGIT_TILES + static_cast<uint32_t>(i),
                    {static_cast<uint16_t>(digit_tile(i) << 8 | digit_tile(i + 1))});
}

void set_queue(GameMachine& m, uint16_t offset) {
    for (uint32_t a = QUEUE; a < QUEUE + 0x200; a += 2) m.write16(a, STALE);
    m.write16(OFFSET, offset);
    m.write16(QUEUE + offset, offset == 0 ? 0x0000 : 0xFFFF);
}

std::vector<uint16_t> words_at(const GameMachine& m, uint32_t address, size_t count) {
    std::vector<uint16_t> out;
    for (size_t i = 0; i < count; ++i) out.push_back(m.read16(address + 2 * static_cast<uint32_t>(i)));
    return out;
}

struct Number {
    const char* what;
    uint32_t d7;
    uint16_t digits_minus_1;
    uint16_t attribute_word;  // D0.w: the attribute in its high byte
    uint16_t start_offset;
};

const Number numbers[] = {
    {"one digit into the empty queue", 0x0000000B, 0, 0x1200, 0},
    {"four of eight nibbles", 0x12345678, 3, 0x7F00, 0},
    {"eight digits after a record", 0xFEDCBA98, 7, 0x0356, 0x0010},
    {"nibbles above 9 and zeros are shown like any other", 0x00A0F000, 5, 0x8000, 0x0006},
};

TEST(QueueHexNumber, QueuesOneRowOfDigitsRightToLeft) {
    for (const Number& n : numbers) {
        SCOPED_TRACE(n.what);
        GameMachine m;
        place_digit_tiles(m);
        set_queue(m, n.start_offset);
        const int digits = n.digits_minus_1 + 1;
        m.d(7) = n.d7;
        m.d(1) = 0x55550000u | n.digits_minus_1;
        m.d(0) = 0x66660000u | n.attribute_word;
        m.d(2) = 0x77770000;
        m.d(3) = 0x888870A3;
        set_ccr(m, 0x1F);
        std::vector<uint32_t> before = registers();
        Counters start = counters();
        ASSERT_TRUE(m.call(QUEUE_HEX_NUMBER));

        const uint32_t record = QUEUE + n.start_offset;
        std::vector<uint16_t> want = {0x70A3, n.digits_minus_1, 0};
        for (int i = digits - 1; i >= 0; --i)  // the leftmost tile shows the highest nibble
            want.push_back(static_cast<uint16_t>((n.attribute_word & 0xFF00) | digit_tile(n.d7 >> (4 * i) & 0xF)));
        want.push_back(0xFFFF);
        EXPECT_EQ(words_at(m, record, want.size()), want);
        if (n.start_offset) {
            EXPECT_EQ(m.read16(record - 2), STALE) << "nothing before the record";
        }
        EXPECT_EQ(m.read16(record + 2 * static_cast<uint32_t>(want.size())), STALE) << "nothing after it";
        EXPECT_EQ(m.read16(OFFSET), n.start_offset + 6 + 2 * digits) << "the terminator is not counted";

        const uint8_t leftmost = n.d7 >> (4 * (digits - 1)) & 0xF;
        EXPECT_EQ(m.d(7), digits == 8 ? 0u : n.d7 >> (4 * digits));
        EXPECT_EQ(m.d(1), 0x5555FFFFu);
        EXPECT_EQ(m.d(0), 0x66660000u | (n.attribute_word & 0xFF00) | digit_tile(leftmost));
        EXPECT_EQ(m.d(2) & 0xFFFF, leftmost);
        EXPECT_EQ(m.a(1), record + 6);
        expect_registers_kept(before, {0, 1, 2, 7, 9});
        // The flags of the last ADDQ.W #2 to the offset word.
        uint16_t offset = m.read16(OFFSET);
        EXPECT_EQ(ccr(), (offset & 0x8000 ? 0x08 : 0) | (offset == 0 ? 0x04 : 0));
        expect_added(start, 100 + 66 * digits + 10 * (digits - 1) + 30, 12 + 7 * digits);
    }
}

// With no budget left the loop leaves at its head after each digit; the record is already
// consistent there, and resuming at the head finishes it as an uncut call does.
TEST(QueueHexNumber, ABudgetExitAtTheLoopHeadResumesIntoTheSameRecord) {
    GameMachine m;
    place_digit_tiles(m);
    set_queue(m, 0x0008);
    m.d(7) = 0x0000C0DE;
    m.d(1) = 3;
    m.d(0) = 0x4400;
    m.d(3) = 0x7000;
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    m.run_block(QUEUE_HEX_NUMBER, cpu.cycles);
    ASSERT_EQ(m.pc(), DIGIT_LOOP);
    EXPECT_EQ(m.read16(OFFSET), 0x0008 + 6 + 2) << "the offset counts the one digit written";
    EXPECT_EQ(m.read16(QUEUE + 8 + 6 + 8), 0xFFFF) << "the terminator is already in place";
    EXPECT_EQ(m.read16(QUEUE + 8 + 6 + 6), 0x4400 | 'E');
    EXPECT_EQ(m.d(1) & 0xFFFF, 2u);
    for (int exits = 0; m.pc() == DIGIT_LOOP && exits < 8; ++exits) m.run_block(DIGIT_LOOP, cpu.cycles);
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    const std::vector<uint16_t> want = {0x7000, 3, 0, 0x4400 | 'C', 0x4400 | '0', 0x4400 | 'D', 0x4400 | 'E', 0xFFFF};
    EXPECT_EQ(words_at(m, QUEUE + 8, want.size()), want);
    EXPECT_EQ(m.read16(OFFSET), 0x0008 + 6 + 8);
}

// Entries inside instructions: at $001878 the closing MOVEM's mask and the LEA's words read as
// SUBI.L #$4E7543ED,D0 and MULS.W (A4)+,D0, and the call goes on from the ADDA on A1 as found;
// at $0018A6 the table read's extension word reads as MOVE.L A6,D0, whose low byte is stored.
TEST(QueueHexNumber, EntriesInsideInstructionsRunTheirDecodes) {
    GameMachine m;
    place_digit_tiles(m);
    set_queue(m, 0x0004);
    m.d(0) = 0x4E7543ED + 0x00000003;  // SUBI leaves 3
    m.a(4) = 0x106000;
    m.write16(0x106000, 0xFFFE);       // times -2
    m.a(1) = QUEUE;
    m.d(1) = 0;
    m.d(3) = 0x7100;
    m.d(7) = 0x5;
    ASSERT_TRUE(m.call(0x001878));
    EXPECT_EQ(m.a(4), 0x106002u);
    // D0 = 3 x -2 = -6 ($FFFFFFFA); the digit's tile goes into its low byte.
    EXPECT_EQ(m.d(0), 0xFFFFFF00u | '5');
    EXPECT_EQ(words_at(m, QUEUE + 4, 5), (std::vector<uint16_t>{0x7100, 0, 0, 0xFF00 | '5', 0xFFFF}));

    GameMachine n;
    set_queue(n, 0x0002);
    n.a(6) = 0x00ABCD12;
    n.a(1) = QUEUE + 0x40;
    n.d(1) = 0;
    ASSERT_TRUE(n.call(0x0018A6));
    EXPECT_EQ(n.d(0), 0x00ABCD12u);
    EXPECT_EQ(n.read16(QUEUE + 0x3E), 0xCD12) << "the word of A6 stored below A1";
    EXPECT_EQ(n.read16(OFFSET), 0x0004);
}

}  // namespace
