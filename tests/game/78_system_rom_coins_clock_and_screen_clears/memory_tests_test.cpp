// The power-on word tests of RAM and video RAM and the failure screen they end in: patterns
// left behind, the registers handed over on a mismatch, the text report with its detail line
// and the colour report.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_machine.h"
#include "machine/addresses.h"
#include "machine/bus.h"
#include "page_override.h"

namespace {

constexpr uint32_t TEST_VRAM_WORDS = 0xC130AA;
constexpr uint32_t TEST_RAM_WORDS = 0xC13134;
constexpr uint32_t TEST_FAILED = 0xC16ADA;
constexpr uint32_t ENDLESS_LOOP = 0xC16BAA;
constexpr uint32_t MESSAGES = 0xC16AB6;
constexpr uint32_t COLOURS = 0xC16BB2;

constexpr uint32_t FAILURE_RECORD = 0x10FD00;
constexpr uint32_t MESSAGE_LIST = 0x10FF00;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST_LOCK = 0x10FDC2;

uint16_t vram_word(GameMachine& m, uint16_t address) {
    m.write16(VRAM_ADDRESS, address);
    return m.read16(VRAM_DATA);
}

struct RamCase {
    uint32_t first;
    uint16_t last_index;  // D5.w
};

TEST(MemoryTests, RamPassLeavesEveryWordHoldingItsAddress) {
    // One word, a short run, and a run over the stack that holds the return address.
    for (RamCase c : {RamCase{0x100000, 0}, RamCase{0x102000, 0xFF}, RamCase{0x10EF00, 0xFF}}) {
        SCOPED_TRACE(c.first);
        GameMachine m;
        m.a(0) = c.first;
        m.d(5) = c.last_index;
        m.d(6) = 0;
        ASSERT_TRUE(m.call(TEST_RAM_WORDS, 20'000'000));
        const uint32_t words = c.last_index + 1u;
        for (uint32_t i = 0; i < words; ++i)
            ASSERT_EQ(m.read16(c.first + 2 * i), uint16_t(c.first + 2 * i)) << i;
        EXPECT_NE(m.read16(c.first + 2 * words), uint16_t(c.first + 2 * words)) << "one word too far";
        EXPECT_EQ(m.a(0), c.first + 2 * words);
        EXPECT_EQ(m.a(1), c.first);
        EXPECT_EQ(m.a(2), 0x300001u);
        EXPECT_EQ(m.a(6), GameMachine::RETURN_SENTINEL);
        EXPECT_EQ(m.a(7), 0x10F000u);
        EXPECT_EQ(m.d(0) & 0xFFFF, (c.first + 2 * (words - 1)) & 0xFFFF);
        EXPECT_EQ(m.d(1) & 0xFFFF, (c.first + 2 * (words - 1)) & 0xFFFF);
        EXPECT_EQ(m.d(7) & 0xFFFF, 0xFFFFu);
    }
}

TEST(MemoryTests, RamThatKeepsNothingFailsAtItsFirstWordWithTheFirstPattern) {
    GameMachine m;
    const uint32_t rom = 0x000200;  // program ROM: the writes are dropped
    m.a(0) = rom;
    m.d(5) = 0x10;
    m.d(6) = 0;
    m.pc() = TEST_RAM_WORDS;
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    ASSERT_NE(m.read16(rom), 0x5555);
    ASSERT_TRUE(m.run_until(TEST_FAILED, 100'000));
    EXPECT_EQ(m.a(0), rom);
    EXPECT_EQ(m.d(0) & 0xFFFF, 0x5555u);
    EXPECT_EQ(m.d(1) & 0xFFFF, m.read16(rom));
    EXPECT_EQ(m.a(6), GameMachine::RETURN_SENTINEL);
}

// Memory that drops its writes and reads back a fixed image of $5555: a bad word deep in the run
// stops the first pattern's check there (it covers every word), and an image without one stops
// the second pattern, $AAAA, at the first word; the test number stays in D6 for the screen.
TEST(MemoryTests, RamFaultsAreFoundByThePatternThatShowsThem) {
    struct Case {
        uint32_t bad_offset;  // 0: no bad word in the image
        uint32_t address;
        uint16_t expected, read;
    };
    for (Case c : {Case{0x1F0, 0x5001F0, 0x5555, 0x5455}, Case{0, 0x500000, 0xAAAA, 0x5555}}) {
        SCOPED_TRACE(c.address);
        GameMachine m;
        std::vector<uint8_t> image(0x10000, 0x55), dropped(0x10000);
        if (c.bad_offset) image[c.bad_offset] = 0x54;
        PageOverride faulty(0x50, image.data(), dropped.data());
        m.a(0) = 0x500000;
        m.d(5) = 0xFF;
        m.d(6) = 2;
        m.pc() = TEST_RAM_WORDS;
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        ASSERT_TRUE(m.run_until(TEST_FAILED, 1'000'000));
        EXPECT_EQ(m.a(0), c.address);
        EXPECT_EQ(m.d(0) & 0xFFFF, c.expected);
        EXPECT_EQ(m.d(1) & 0xFFFF, c.read);
        EXPECT_EQ(m.d(6) & 0xFFFF, 2u);
    }
}

TEST(MemoryTests, VramPassLeavesARunningCountFromTheFirstWord) {
    for (uint16_t first : {uint16_t(0x0000), uint16_t(0x8000)}) {
        SCOPED_TRACE(first);
        GameMachine m;
        m.write16(VRAM_MODULO, 1);
        m.a(1) = VRAM_DATA;
        m.a(2) = 0x300001;
        m.d(4) = first;
        m.d(5) = 0x1FF;
        m.d(6) = 4;
        ASSERT_TRUE(m.call(TEST_VRAM_WORDS, 20'000'000));
        for (uint16_t i = 0; i < 0x200; ++i) ASSERT_EQ(vram_word(m, uint16_t(first + i)), i) << i;
        EXPECT_EQ(m.a(0), first + 0x200u);
        EXPECT_EQ(m.d(0) & 0xFFFF, 0x200u);
        EXPECT_EQ(m.d(1) & 0xFFFF, 0x1FFu);
        EXPECT_EQ(m.d(7) & 0xFFFF, 0xFFFFu);
    }
}

// A pass over 32K words outlasts the watchdog period, so every pass of both tests kicks it once
// per word: six passes of D5.w + 1 words each.
TEST(MemoryTests, EveryPassKicksTheWatchdogOncePerWord) {
    for (bool vram : {false, true}) {
        SCOPED_TRACE(vram ? "video RAM" : "RAM");
        GameMachine m;
        m.write16(VRAM_MODULO, 1);
        m.a(0) = 0x102000;
        m.a(1) = VRAM_DATA;
        m.a(2) = 0x300001;
        m.a(3) = 0x104000;  // neither a kick nor memory under test
        m.d(4) = 0x1000;
        m.d(5) = 0x3F;
        m.d(6) = vram ? 4 : 0;
        access_log_begin();
        const bool returned = m.call(vram ? TEST_VRAM_WORDS : TEST_RAM_WORDS, 2'000'000);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);
        ASSERT_TRUE(returned);
        int kicks = 0;
        for (size_t i = 0; i < count; ++i)
            if (log[i].is_write && log[i].addr == 0x300001) ++kicks;
        EXPECT_EQ(kicks, 6 * 0x40);
    }
}

// The failure screen from one test's registers, run until it settles in its endless loop.
struct Failure {
    GameMachine m;
    int draws = 0;
    uint8_t lock_at_draw = 0xFF;
    uint32_t end_at_draw = 0;
    Failure(uint8_t mode_byte, uint16_t test, uint32_t address, uint16_t expected, uint16_t read) {
        const uint16_t word = uint16_t((mode_byte << 8) | (m.read16(0xC00400) & 0xFF));
        m.patch_placed_rom(0xC00400, {word});  // a system ROM of another type or region: read as data
        m.a(0) = address;
        m.d(0) = expected;
        m.d(1) = read;
        m.d(6) = test;
        // The hex-digit and list-drawing services belong to other code: stand-ins with their
        // effects, the list's draw only noted.
        m.stand_in(0xC16AAA, [](GameMachine& g) {
            const uint8_t byte = g.read8(g.a(1)++);
            const char* digits = "0123456789ABCDEF";
            g.write8(g.a(0)++, uint8_t(digits[byte >> 4]));
            g.write8(g.a(0)++, uint8_t(digits[byte & 15]));
        });
        m.stand_in(0xC1871E, [this](GameMachine& g) {
            ++draws;
            lock_at_draw = g.read8(MESSAGE_LIST_LOCK);
            end_at_draw = g.read32(MESSAGE_LIST_END);
            g.write32(MESSAGE_LIST_END, 0x0010FF00);
        });
        m.write16(VRAM_ADDRESS, 0x7000);  // a marker in the text layer
        m.write16(VRAM_DATA, 0xABCD);
        m.write16(VRAM_ADDRESS, 0x7500);  // and just past it
        m.write16(VRAM_DATA, 0xABCD);
        m.pc() = TEST_FAILED;
        EXPECT_TRUE(m.run_until(ENDLESS_LOOP, 5'000'000));
    }
};

TEST(MemoryTests, TextReportShowsTheMessageAndTheDetailLine) {
    Failure f(1, 0, 0x00100A2E, 0x5555, 0x5455);
    GameMachine& m = f.m;
    EXPECT_EQ(m.read32(FAILURE_RECORD), 0x00100A2Eu);
    EXPECT_EQ(m.read16(FAILURE_RECORD + 4), 0x5555);
    EXPECT_EQ(m.read16(FAILURE_RECORD + 6), 0x5455);
    EXPECT_EQ(m.read16(FAILURE_RECORD + 8), 0);
    EXPECT_EQ(m.a(5), 0x10F300u);
    // The list: the test's message, then the inline detail record.
    EXPECT_EQ(m.read32(MESSAGE_LIST), m.read32(MESSAGES));
    const uint16_t record[] = {0, 0, 0x0001, 0xF0FF, 0x2002, 0x0003, 0x708D, 0x0007};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(m.read16(MESSAGE_LIST + 4 + 2 * i), record[i]) << i;
    const char text[] = "00100A2E  5555  5455 ";
    for (int i = 0; i < 21; ++i) EXPECT_EQ(m.read8(MESSAGE_LIST + 20 + i), uint8_t(text[i])) << i;
    EXPECT_EQ(m.read8(MESSAGE_LIST + 41), 0xFF);
    EXPECT_EQ(m.read16(MESSAGE_LIST + 42), 0);
    // Drawn once, at once, unlocked and up to the record's end.
    EXPECT_EQ(f.draws, 1);
    EXPECT_EQ(f.lock_at_draw, 0);
    EXPECT_EQ(f.end_at_draw, MESSAGE_LIST + 44);
    EXPECT_EQ(vram_word(m, 0x7000), 0xF020) << "the whole map cleared to blanks";
    EXPECT_EQ(vram_word(m, 0x74FF), 0xF020);
    EXPECT_EQ(vram_word(m, 0x7500), 0xABCD) << "and no further";
    EXPECT_EQ(m.read32(0x4001E2), 0x0EEE0000u);
}

TEST(MemoryTests, TextReportForLaterChecksHasNoDetailLine) {
    for (uint16_t test : {uint16_t(5), uint16_t(8)}) {
        SCOPED_TRACE(test);
        Failure f(1, test, 0x12345678, 0x1111, 0x2222);
        EXPECT_EQ(f.m.read32(MESSAGE_LIST), f.m.read32(MESSAGES + 4u * test));
        EXPECT_EQ(f.draws, 1);
        EXPECT_EQ(f.end_at_draw, MESSAGE_LIST + 4) << "no inline record";
        EXPECT_EQ(f.m.read16(0x10FD08), test);
    }
}

TEST(MemoryTests, ColourReportFillsBothBanksAndLeavesTheScreenAlone) {
    for (uint16_t test : {uint16_t(0), uint16_t(4), uint16_t(5)}) {
        SCOPED_TRACE(test);
        Failure f(0, test, 0x100000, 0x5555, 0);
        GameMachine& m = f.m;
        const uint32_t colours = m.read32(COLOURS + 4u * test);
        EXPECT_EQ(m.read32(0x400000), colours & 0xFFFF) << "colour 0 of bank 0 is black";
        EXPECT_EQ(m.read32(0x401FFC), colours);
        m.write8(0x3A000F, 0);  // bank 1
        EXPECT_EQ(m.read32(0x400000), colours);
        EXPECT_EQ(m.read32(0x401FFC), colours);
        EXPECT_EQ(m.read32(FAILURE_RECORD), 0u);
        EXPECT_EQ(m.read32(MESSAGE_LIST), 0u);
        EXPECT_EQ(f.draws, 0);
        EXPECT_EQ(vram_word(m, 0x7000), 0xABCD);
    }
}

TEST(MemoryTests, TheEndlessLoopKeepsTheWatchdogFed) {
    Failure f(0, 2, 0x400000, 0x5555, 0);
    EXPECT_FALSE(f.m.run_until(0xFFFFFE, 8'000'000));
    EXPECT_EQ(f.m.pc(), ENDLESS_LOOP);
}

}  // namespace
