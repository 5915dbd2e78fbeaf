// The card fill routine: saves of the 64-byte record with file numbers counting up to 15 and
// the game ID's low byte after each wrap, until the card answers an error; then the error
// routine and the endless loop. The card command and error routines are stand-ins.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_machine.h"

namespace {

constexpr uint32_t CARD_FILL_TEST = 0xC132C2;
constexpr uint32_t HALT_LOOP = 0xC1330A;
constexpr uint32_t CARD_COMMAND = 0xC1334C;
constexpr uint32_t CARD_ERROR = 0xC133C0;

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t CARD_COMMAND_BYTE = 0x10FDC4;
constexpr uint32_t CARD_ANSWER = 0x10FDC6;
constexpr uint32_t CARD_BUFFER = 0x10FDC8;
constexpr uint32_t CARD_SIZE = 0x10FDCC;
constexpr uint32_t CARD_GAME_ID = 0x10FDCE;
constexpr uint32_t CARD_FILE_NUMBER = 0x10FDD0;
constexpr uint32_t FILE_COUNTER = 0x108000;
constexpr uint32_t RECORD = 0x100000;

// What the card command stand-in saw at each call.
struct Save {
    uint16_t command_word, size, game_id;
    uint32_t buffer;
    uint8_t file, record_first, record_count;
};

struct FillFixture {
    GameMachine m;
    std::vector<Save> saves;
    int errors = 0;
    uint8_t error_answer = 0;

    // The card accepts `accepted` saves, then answers `failure`.
    FillFixture(int accepted, uint8_t failure, uint8_t counter) {
        m.patch_rom(0xC13338, {0x5245, 0x4331, 0x5245, 0x4332, 0x5245, 0x4333, 0x5245, 0x4334,
                               0x5245, 0x4300});
        m.a(5) = SYS_A5;
        m.write8(FILE_COUNTER, counter);
        for (uint32_t i = 20; i < 64; ++i) m.write8(RECORD + i, uint8_t(0xA0 + i));
        m.stand_in(CARD_COMMAND, [this, accepted, failure](GameMachine& g) {
            saves.push_back(Save{g.read16(CARD_COMMAND_BYTE), g.read16(CARD_SIZE),
                                 g.read16(CARD_GAME_ID), g.read32(CARD_BUFFER),
                                 g.read8(CARD_FILE_NUMBER), g.read8(RECORD), g.read8(RECORD + 19)});
            g.write8(CARD_ANSWER, int(saves.size()) <= accepted ? 0 : failure);
        });
        m.stand_in(CARD_ERROR, [this](GameMachine& g) {
            ++errors;
            error_answer = g.read8(CARD_ANSWER);
        });
    }
};

TEST(CardFillTest, EmptySlotStopsInTheEndlessLoop) {
    FillFixture f(0, 0x80, 0x05);
    f.m.pc() = CARD_FILL_TEST;
    ASSERT_TRUE(f.m.run_until(HALT_LOOP, 100'000));
    ASSERT_EQ(f.saves.size(), 1u);
    const Save& s = f.saves[0];
    EXPECT_EQ(s.command_word, 0x0300);
    EXPECT_EQ(s.buffer, 0x00100000u);
    EXPECT_EQ(s.size, 0x40);
    EXPECT_EQ(s.game_id, 0x1234);
    EXPECT_EQ(s.file, 0x05);
    EXPECT_EQ(f.errors, 1);
    EXPECT_EQ(f.error_answer, 0x80);
    EXPECT_EQ(f.m.read8(RECORD + 19), 0x00) << "no save counted";
    EXPECT_EQ(f.m.read8(FILE_COUNTER), 0x05);
    // The ROM bytes are in the buffer, the rest of the record untouched.
    EXPECT_EQ(f.m.read32(RECORD), 0x52454331u);
    EXPECT_EQ(f.m.read32(RECORD + 16), 0x52454300u);
    EXPECT_EQ(f.m.read8(RECORD + 20), 0xA0 + 20);
    EXPECT_EQ(f.m.a(0), 0x100014u);
    EXPECT_EQ(f.m.a(1), 0xC1334Cu);
    EXPECT_EQ(f.m.d(7) & 0xFFFF, 0xFFFFu);

    // The loop stays where it is, 10 cycles a pass.
    const int64_t before = cpu.cycles;
    f.m.run_block(HALT_LOOP, cpu.cycles);
    EXPECT_EQ(f.m.pc(), HALT_LOOP);
    EXPECT_EQ(cpu.cycles - before, 10);
}

// File numbers and game IDs across wraps of the counter.
TEST(CardFillTest, FileNumbersWrapIntoTheNextGameId) {
    struct Case {
        uint8_t counter;
        int accepted;
        uint8_t counter_after, game_id_low_after;
        uint8_t last_file;
    };
    for (Case c : {Case{0x00, 3, 0x03, 0x34, 0x03}, Case{0x0F, 1, 0x00, 0x35, 0x00},
                   Case{0x20, 1, 0x00, 0x35, 0x00}, Case{0x0E, 18, 0x00, 0x36, 0x00},
                   Case{0xFF, 1, 0x00, 0x34, 0x00}}) {
        FillFixture f(c.accepted, 0x83, c.counter);
        f.m.pc() = CARD_FILL_TEST;
        ASSERT_TRUE(f.m.run_until(HALT_LOOP, 1'000'000));
        ASSERT_EQ(int(f.saves.size()), c.accepted + 1);
        EXPECT_EQ(f.m.read8(FILE_COUNTER), c.counter_after) << int(c.counter);
        EXPECT_EQ(f.m.read16(CARD_GAME_ID), 0x1200 | c.game_id_low_after) << int(c.counter);
        EXPECT_EQ(f.saves.back().file, c.last_file) << int(c.counter);
        EXPECT_EQ(f.m.read8(RECORD + 19), uint8_t(c.accepted)) << "saves counted";
        const bool wrapped = c.game_id_low_after != 0x34;
        EXPECT_EQ(f.m.read8(RECORD), wrapped ? 0xC4 : 0x52) << int(c.counter);
        EXPECT_EQ(f.errors, 1);
        EXPECT_EQ(f.error_answer, 0x83);
        // Every save carries the saves made so far in byte 19.
        for (size_t i = 0; i < f.saves.size(); ++i) EXPECT_EQ(f.saves[i].record_count, i);
    }
}

// The game ID's low byte wraps without a carry into the high byte.
TEST(CardFillTest, GameIdLowByteWrapsAlone) {
    FillFixture f(1, 0x81, 0x0F);
    f.m.stand_in(CARD_COMMAND, [&f](GameMachine& g) {
        if (f.saves.empty()) g.write16(CARD_GAME_ID, 0x12FF);
        f.saves.push_back(Save{});
        g.write8(CARD_ANSWER, f.saves.size() == 1 ? 0 : 0x81);
    });
    f.m.pc() = CARD_FILL_TEST;
    ASSERT_TRUE(f.m.run_until(HALT_LOOP, 100'000));
    EXPECT_EQ(f.m.read16(CARD_GAME_ID), 0x1200);
}

}  // namespace
