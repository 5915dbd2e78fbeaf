// The random byte and nibble: a byte of the system ROM's random table at the raster line / 8 plus
// a counter that each call advances (read first, then incremented), with the flags of that
// increment; the nibble is the same byte cut to 0-15.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/machine.h"
#include "machine/video.h"

namespace {

constexpr uint32_t RANDOM_NIBBLE = 0x072E76;
constexpr uint32_t RANDOM_BYTE = 0x072E80;
constexpr uint32_t RANDOM_COUNTER = 0x10E0B8;
constexpr uint32_t RANDOM_TABLE = 0xC04200;

// A table whose bytes all differ, so that the byte returned names the index used.
uint8_t table_byte(int index) { return static_cast<uint8_t>(index * 7 + 0x35); }

void place_table(GameMachine& m) {
    for (int i = 0; i < 256; i += 2)
        m.patch_rom(RANDOM_TABLE + static_cast<uint32_t>(i),
                    {static_cast<uint16_t>(table_byte(i) << 8 | table_byte(i + 1))});
}

// Puts the raster in the middle of the line whose line counter reads `counter` (the word at
// $3C0006 is the counter shifted left by 7), so that a read a few dozen cycles later sees it.
void set_line_counter(uint32_t counter) {
    int64_t line = counter >= 0x100 ? counter - 0x100 : counter + 8;
    frame_start_cycle = cpu.cycles - line * CYCLES_PER_LINE - CYCLES_PER_LINE / 2;
}

struct Case {
    const char* what;
    uint32_t line_counter;  // the raster word read is this shifted left by 7
    uint8_t counter;
    int index;
};

const Case cases[] = {
    {"counter $FF at line counter $100", 0x100, 0xFF, (0x100 / 8 + 0xFF) & 0xFF},
    {"raster word $FF80, counter 5", 0x1FF, 0x05, 68},
    {"raster word $7C00, counter $E0", 0x0F8, 0xE0, 255},
    {"raster word $7C00, counter $E1: the sum wraps", 0x0F8, 0xE1, 0},
    {"counter 0 at the top line", 0x100, 0x00, 32},
};

TEST(RandomByte, IndexesTheTableByLineAndCounterAndAdvancesTheCounter) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        place_table(m);
        m.write8(RANDOM_COUNTER, c.counter);
        m.d(0) = 0xDEADBEEF;
        m.a(6) = 0x00123456;
        std::vector<uint32_t> before = registers();
        set_line_counter(c.line_counter);
        ASSERT_TRUE(m.call(RANDOM_BYTE));
        EXPECT_EQ(m.d(0), table_byte(c.index)) << "a whole long, upper 24 bits clear";
        EXPECT_EQ(m.read8(RANDOM_COUNTER), static_cast<uint8_t>(c.counter + 1));
        expect_registers_and_stacks_kept(before, {0});
        // The flags are those of the counter's increment, whatever D0 holds.
        bool wrapped = c.counter == 0xFF;
        EXPECT_EQ(m.flag(FLAG_Z) != 0, wrapped);
        EXPECT_EQ(m.flag(FLAG_C) != 0, wrapped);
        EXPECT_EQ(m.flag(FLAG_N) != 0, ((c.counter + 1) & 0x80) != 0);
    }
}

TEST(RandomByte, SuccessiveCallsUseSuccessiveCounters) {
    GameMachine m;
    place_table(m);
    m.write8(RANDOM_COUNTER, 0x10);
    for (int call = 0; call < 3; ++call) {
        set_line_counter(0x100 + 8 * 3);  // line counter / 8 = 35
        ASSERT_TRUE(m.call(RANDOM_BYTE));
        EXPECT_EQ(m.d(0), table_byte(35 + 0x10 + call)) << "call " << call;
    }
    EXPECT_EQ(m.read8(RANDOM_COUNTER), 0x13);
}

TEST(RandomNibble, IsTheLowFourBitsOfTheByteOfThatMoment) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        place_table(m);
        m.write8(RANDOM_COUNTER, c.counter);
        m.d(0) = 0xFFFFFFFF;
        std::vector<uint32_t> before = registers();
        set_line_counter(c.line_counter);
        ASSERT_TRUE(m.call(RANDOM_NIBBLE));
        uint32_t nibble = table_byte(c.index) & 0xF;
        EXPECT_EQ(m.d(0), nibble);
        EXPECT_EQ(m.read8(RANDOM_COUNTER), static_cast<uint8_t>(c.counter + 1));
        expect_registers_and_stacks_kept(before, {0});
        EXPECT_EQ(m.flag(FLAG_Z) != 0, nibble == 0);
        EXPECT_EQ(m.flag(FLAG_N) | m.flag(FLAG_V) | m.flag(FLAG_C), 0);
    }
}

TEST(RandomNibble, ZeroSetsZ) {
    GameMachine m;
    place_table(m);
    // Index 32 + 0 at the top line: pick a counter whose table byte has a zero low nibble.
    int counter = 0;
    while ((table_byte(32 + counter) & 0xF) != 0) ++counter;
    m.write8(RANDOM_COUNTER, static_cast<uint8_t>(counter));
    set_line_counter(0x100);
    ASSERT_TRUE(m.call(RANDOM_NIBBLE));
    EXPECT_EQ(m.d(0), 0u);
    EXPECT_NE(m.flag(FLAG_Z), 0);
}

}  // namespace
