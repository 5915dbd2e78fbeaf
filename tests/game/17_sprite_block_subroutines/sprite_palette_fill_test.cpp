// fill_sprite_palette: the gate on game_flags bits 7/6 and sprite_palette_fill_enable, the copy of
// the 22 table palettes into palettes $E0-$F5 of the selected bank, and the copy cut by the cycle
// budget at its loop head and resumed there.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/bus.h"
#include "machine/palette.h"

namespace {

constexpr uint32_t FILL = 0x003264, LOOP_HEAD = 0x003288;
constexpr uint32_t GAME_FLAGS = 0x10E000;                  // byte
constexpr uint32_t SPRITE_PALETTE_FILL_ENABLE = 0x1041D2;  // byte
constexpr uint32_t TABLE = 0x00331C, TABLE_END = 0x0035DC;
constexpr uint32_t FIRST_COLOUR = 0x401C00;  // palette $E0
constexpr uint32_t PALETTES = 22, WORDS = 16 * PALETTES;
constexpr uint32_t FIRST_INDEX = 0xE00;  // colour number of palette $E0, colour 0
constexpr uint16_t UNTOUCHED = 0x7BDE;

// Cost of the copy: the start to the loop head, a pass that loops, the last pass with the RTS.
constexpr int64_t START_CYCLES = 84, PASS_CYCLES = 170, LAST_PASS_CYCLES = 190;
constexpr uint64_t START_INSTRUCTIONS = 8, PASS_INSTRUCTIONS = 9, LAST_PASS_INSTRUCTIONS = 10;
constexpr int64_t COPY_CYCLES = START_CYCLES + 21 * PASS_CYCLES + LAST_PASS_CYCLES;  // 3844
constexpr uint64_t COPY_INSTRUCTIONS = START_INSTRUCTIONS + 21 * PASS_INSTRUCTIONS + LAST_PASS_INSTRUCTIONS;

// Word w (0..351) of the test table: palette w / 16, colour w % 16, all distinct and non-zero.
uint16_t table_word(uint32_t w) { return static_cast<uint16_t>(0x8000 | (w / 16) << 8 | (w % 16) << 4 | 5); }

uint16_t expected_word(uint32_t w, uint32_t last_long) {
    if (w == WORDS - 2) return static_cast<uint16_t>(last_long >> 16);
    if (w == WORDS - 1) return static_cast<uint16_t>(last_long);
    return table_word(w);
}

// The table in program ROM with its last long replaced by `last_long`, both palette banks set to a
// colour the routine never writes, the two gate bytes, and registers with values that show which
// ones the routine sets.
void set_up(GameMachine& m, uint8_t game_flags, uint8_t fill_enable, uint32_t last_long = 0x12345678, int bank = 0) {
    std::vector<uint16_t> words;
    for (uint32_t w = 0; w < WORDS; ++w) words.push_back(table_word(w));
    words[WORDS - 2] = static_cast<uint16_t>(last_long >> 16);
    words[WORDS - 1] = static_cast<uint16_t>(last_long);
    m.patch_rom(TABLE, words);
    palette_select_bank(bank);
    for (auto& colours : palette_state.palette_raw)
        for (uint16_t& c : colours) c = UNTOUCHED;
    m.write8(GAME_FLAGS, game_flags);
    m.write8(SPRITE_PALETTE_FILL_ENABLE, fill_enable);
    for (int r = 0; r < 7; ++r) m.d(r) = 0x5A5A0000u + 0x1111u * static_cast<uint32_t>(r);
    m.d(7) = 0x0000017C;
    for (int r = 0; r < 5; ++r) m.a(r) = 0x00100100u * static_cast<uint32_t>(r + 1);  // A5 stays the globals' base
    m.a(6) = 0x003C0000;
}

// Calls the routine and gives the addresses of its palette RAM writes in order.
std::vector<uint32_t> call_logging_palette_writes(GameMachine& m) {
    access_log_begin();
    EXPECT_TRUE(m.call(FILL));
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);
    std::vector<uint32_t> out;
    for (size_t i = 0; i < count; ++i)
        if (log[i].is_write && log[i].addr >= 0x400000 && log[i].addr < 0x800000) out.push_back(log[i].addr);
    return out;
}

// Pushes the return address that call() uses, for runs of single blocks.
void push_return(GameMachine& m) {
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
}

// ---- the gate --------------------------------------------------------------------------------

struct GateCase {
    uint8_t game_flags, fill_enable;
    uint16_t d0_word;
    int64_t cycles;
    uint64_t instructions;
};

TEST(SpritePaletteFill, ReturnsAtOnceUnlessBit7Or6IsSetAndTheFillIsEnabled) {
    const GateCase cases[] = {
        {0x20, 0x01, 0x0000, 44, 4},  // neither bit, the enable byte set
        {0x3F, 0xFF, 0x0000, 44, 4},  // every other bit
        {0x00, 0x00, 0x0000, 44, 4},
        {0x40, 0x00, 0x0040, 66, 6},  // a bit set, the enable byte zero
        {0x80, 0x00, 0x0080, 66, 6},
        {0xFF, 0x00, 0x00C0, 66, 6},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "game_flags $" << int{c.game_flags} << ", enable $"
                                          << int{c.fill_enable});
        GameMachine m;
        set_up(m, c.game_flags, c.fill_enable);
        set_ccr(m, 0x1B);  // X N V C set, Z clear
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();

        EXPECT_TRUE(call_logging_palette_writes(m).empty());
        EXPECT_EQ(palette_state.palette_raw[0][FIRST_INDEX], UNTOUCHED);
        EXPECT_EQ(m.d(0), (before[REG_D0] & 0xFFFF0000u) | c.d0_word);
        expect_registers_and_stacks_kept(before, {REG_D0});
        EXPECT_EQ(ccr(), 0x14);  // X kept; N = 0, Z = 1, V = C = 0
        expect_added(start, c.cycles, c.instructions);
    }
}

// ---- the copy ------------------------------------------------------------------------------

struct CopyCase {
    uint8_t game_flags, fill_enable;
    uint32_t last_long;  // sets N and Z of the exit
    uint8_t x_in;
    uint8_t ccr_out;
};

TEST(SpritePaletteFill, CopiesTheTableIntoPalettesE0ToF5InAscendingOrder) {
    const CopyCase cases[] = {
        {0x80, 0x01, 0x12345678, 0, 0x00},
        {0x40, 0xFF, 0x80000000, 1, 0x08},  // negative last long; X kept
        {0xC1, 0x01, 0x00000000, 0, 0x04},  // a zero last long
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "game_flags $" << int{c.game_flags} << ", last long $"
                                          << c.last_long);
        GameMachine m;
        set_up(m, c.game_flags, c.fill_enable, c.last_long);
        set_ccr(m, static_cast<uint8_t>(c.x_in << 4 | 0x0B));
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();

        std::vector<uint32_t> expected_writes;
        for (uint32_t w = 0; w < WORDS; ++w) expected_writes.push_back(FIRST_COLOUR + 2 * w);
        EXPECT_EQ(call_logging_palette_writes(m), expected_writes);
        for (uint32_t w = 0; w < WORDS; ++w)
            EXPECT_EQ(palette_state.palette_raw[0][FIRST_INDEX + w], expected_word(w, c.last_long)) << "word " << w;
        EXPECT_EQ(palette_state.palette_raw[0][FIRST_INDEX - 1], UNTOUCHED);      // palette $DF
        EXPECT_EQ(palette_state.palette_raw[0][FIRST_INDEX + WORDS], UNTOUCHED);  // palette $F6
        EXPECT_EQ(palette_state.palette_raw[1][FIRST_INDEX], UNTOUCHED);

        EXPECT_EQ(m.d(0), (before[REG_D0] & 0xFFFF0000u) | (c.game_flags & 0xC0u));
        EXPECT_EQ(m.d(1), 0x0000FFFFu);
        EXPECT_EQ(m.a(0), FIRST_COLOUR + 704);
        EXPECT_EQ(m.a(1), TABLE_END);
        expect_registers_and_stacks_kept(before, {REG_D0, REG_D0 + 1, REG_A0, REG_A0 + 1});
        EXPECT_EQ(ccr(), c.ccr_out | c.x_in << 4);
        expect_added(start, COPY_CYCLES, COPY_INSTRUCTIONS);
    }
}

TEST(SpritePaletteFill, WritesTheBankThatIsSelected) {
    GameMachine m;
    set_up(m, 0x80, 0x01, 0x12345678, 1);
    ASSERT_TRUE(m.call(FILL));
    for (uint32_t w = 0; w < WORDS; ++w) {
        EXPECT_EQ(palette_state.palette_raw[1][FIRST_INDEX + w], expected_word(w, 0x12345678)) << "word " << w;
        EXPECT_EQ(palette_state.palette_raw[0][FIRST_INDEX + w], UNTOUCHED) << "word " << w;
    }
    palette_select_bank(0);
}

// ---- the budget exit at the loop head and the resume -------------------------------------------

TEST(SpritePaletteFill, ACopyCutAfterAnyPassResumesToTheSameEnd) {
    GameMachine reference;
    set_up(reference, 0x80, 0x01);
    push_return(reference);
    reference.run_block(FILL);
    ASSERT_EQ(reference.pc(), GameMachine::RETURN_SENTINEL);
    const std::vector<uint32_t> end_registers = registers();
    const std::vector<uint16_t> end_colours(palette_state.palette_raw[0] + FIRST_INDEX,
                                            palette_state.palette_raw[0] + FIRST_INDEX + WORDS);
    const uint8_t end_ccr = ccr();

    for (uint32_t k : {1u, 2u, 11u, 21u}) {
        SCOPED_TRACE(::testing::Message() << "cut after pass " << k);
        GameMachine m;
        set_up(m, 0x80, 0x01);
        push_return(m);
        const Counters start = counters();

        // The counter reaches the budget exactly at the back edge of pass k.
        m.run_block(FILL, start.cycles + START_CYCLES + PASS_CYCLES * k);
        EXPECT_EQ(m.pc(), LOOP_HEAD);
        EXPECT_EQ(m.d(1) & 0xFFFF, 21 - k);
        EXPECT_EQ(m.a(0), FIRST_COLOUR + 32 * k);
        EXPECT_EQ(m.a(1), TABLE + 32 * k);
        expect_added(start, START_CYCLES + PASS_CYCLES * k, START_INSTRUCTIONS + PASS_INSTRUCTIONS * k);
        EXPECT_EQ(palette_state.palette_raw[0][FIRST_INDEX + 16 * k - 1], table_word(16 * k - 1));
        EXPECT_EQ(palette_state.palette_raw[0][FIRST_INDEX + 16 * k], UNTOUCHED);

        m.run_block(LOOP_HEAD);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        EXPECT_EQ(registers(), end_registers);
        EXPECT_EQ(ccr(), end_ccr);
        for (uint32_t w = 0; w < WORDS; ++w)
            EXPECT_EQ(palette_state.palette_raw[0][FIRST_INDEX + w], end_colours[w]) << "word " << w;
        expect_added(start, COPY_CYCLES, COPY_INSTRUCTIONS);
    }
}

}  // namespace
