// sprite_writer_tail: after a writer's column it blanks the rest of the sprite's tile list with
// the pair ($00FF, $0000), as many words as column_fill_table gives for the group's last_tile
// (row) and (y_scale + 1) >> 4 (column), through a jump into the unrolled data-port run; it
// keeps every register but D6 and returns to the writer. At full height (y_scale = $FF) it
// writes nothing and returns at once.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"

namespace {

constexpr uint32_t TAIL = 0x004F70, RUN_END = 0x00501C, TABLE = 0x005022;
constexpr uint32_t GROUP = 0x105800;
constexpr uint16_t FIRST_WORD = 0x2346;
constexpr uint16_t UNTOUCHED = 0xABCD;
constexpr uint32_t D0_IN = 0x5555AAAA, D1_IN = 0x12345678, A0_IN = 0x00106000, A6_IN = 0x003C0002;

uint16_t vram(uint32_t address) { return video_state.vram[vram_index(static_cast<uint16_t>(address))]; }

void set_group(GameMachine& m, uint8_t y_scale, uint16_t last_tile) {
    m.a(4) = GROUP;
    m.write8(GROUP + 13, y_scale);
    m.write16(GROUP + 16, last_tile);
}

// The registers a writer holds at its call, and VRAM_ADDRESS behind its last tile.
void set_caller_state(GameMachine& m) {
    for (uint32_t i = 0; i < 0x40; ++i) video_state.vram[FIRST_WORD - 0x10 + i] = UNTOUCHED;
    video_state.vram_addr = FIRST_WORD;
    video_state.vram_modulo = 1;
    m.d(0) = D0_IN;
    m.d(1) = D1_IN;
    m.a(0) = A0_IN;
    m.a(6) = A6_IN;
    for (int r = 2; r < 8; ++r) m.d(r) = 0x01010101u * static_cast<uint32_t>(r);
    m.d(6) = 0xFFFFFFFF;
    for (int r = 1; r < 6; ++r) m.a(r) = 0x00100000u + 0x100u * static_cast<uint32_t>(r);
    m.a(4) = GROUP;
}

void expect_blank_words(int words) {
    for (int i = 0; i < words; ++i) {
        const bool tile = (words - i) % 2 == 0;  // the last word is always the attribute word
        EXPECT_EQ(vram(FIRST_WORD + i), tile ? 0x00FF : 0x0000) << "word " << i;
    }
    EXPECT_EQ(vram(FIRST_WORD + words), UNTOUCHED);
    EXPECT_EQ(vram(FIRST_WORD - 1), UNTOUCHED);
    EXPECT_EQ(video_state.vram_addr, FIRST_WORD + words);
}

// A whole call: the table word picks the landing point, and the call costs 240 + 12k cycles
// and 17 + k instructions. Landings without a routine of their own ($00501C, $004FB8) run
// their first steps in the interpreter, whose steps the instruction counter does not see, so
// only their cycles are compared.
TEST(SpriteWriterTail, FillsTheCountTheTableGivesAndKeepsTheCallersRegisters) {
    struct Case {
        const char* what;
        uint8_t y_scale;
        uint16_t last_tile;
        uint32_t table_word_at;
        uint16_t table_word;
        int words;
        bool native = true;
    };
    const Case cases[] = {
        {"worked case: row 2, column 8", 0x7F, 2, 0x005072, 0xFFD0, 12},
        {"no word: the restore at once", 0x7F, 2, 0x005072, 0x0000, 0, false},
        {"the whole run", 0x00, 0, 0x005022, 0xFF88, 30},
        {"an odd count starts with the attribute word", 0x30, 1, 0x005048, 0xFFDC, 9},
        {"y_scale $0E is column 0", 0x0E, 2, 0x005062, 0xFFF8, 2},
        {"y_scale $0F is column 1", 0x0F, 2, 0x005064, 0xFFF0, 4},
        {"y_scale $FE is column 15", 0xFE, 3, 0x005022 + 3 * 32 + 30, 0xFFEC, 5},
        {"a landing without a routine of its own", 0x50, 4, 0x0050AC, 0xFF9C, 25, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        // Every other word of the table's first rows holds a count of 1, so a wrong index shows.
        m.patch_rom(TABLE, std::vector<uint16_t>(16 * 6, 0xFFFC));
        m.patch_rom(c.table_word_at, {c.table_word});
        set_caller_state(m);
        set_group(m, c.y_scale, c.last_tile);
        set_ccr(m, 0x1F);
        const std::vector<uint32_t> before = registers();
        const uint32_t stack = m.a(7);
        Counters start = counters();
        ASSERT_TRUE(m.call(TAIL));
        EXPECT_EQ(cpu.cycles - start.cycles, 240 + 12 * c.words);
        if (c.native) {
            EXPECT_EQ(cpu.instr_count - start.instructions, 17 + static_cast<uint64_t>(c.words));
        }
        EXPECT_EQ(m.a(7), stack);
        expect_registers_kept(before, {6});
        EXPECT_EQ(m.d(6), c.table_word) << "upper word 0, lower word the table word";
        EXPECT_EQ(ccr(), 0x04) << "Z from the last word or the clear of D1; X from the index add";
        EXPECT_EQ(video_state.vram_modulo, 1);
        expect_blank_words(c.words);
    }
}

TEST(SpriteWriterTail, FullHeightReturnsAtOnceAndWritesNothing) {
    GameMachine m;
    set_caller_state(m);
    set_group(m, 0xFF, 2);
    m.a(7) -= 4;
    m.write32(m.a(7), 0x00004F60);
    const uint32_t stack = m.a(7);
    for (uint32_t i = 4; i <= 16; i += 4) m.write32(stack - i, 0xCAFEF00D);
    const std::vector<uint32_t> before = registers();
    Counters start = counters();
    m.run_block(TAIL);
    expect_added(start, 42, 4);
    EXPECT_EQ(m.pc(), 0x004F60u);
    EXPECT_EQ(m.a(7), stack + 4);
    expect_registers_kept(before, {6});
    EXPECT_EQ(m.d(6), 0u);
    EXPECT_EQ(ccr(), 0x15) << "X, Z and C set by the byte add that carried";
    for (uint32_t i = 4; i <= 16; i += 4) EXPECT_EQ(m.read32(stack - i), 0xCAFEF00Du) << "nothing saved";
    expect_blank_words(0);
}

// One block from the start: the registers saved below the return address in the order the run
// restores them, and the jump to $00501C + the table word with the fill values set.
TEST(SpriteWriterTail, SavesTheRegistersAndJumpsByTheTableWord) {
    GameMachine m;
    m.patch_rom(0x005022 + 5 * 32 + 2 * 3, {0xFFE0});
    set_caller_state(m);
    set_group(m, 0x3A, 5);
    m.a(7) -= 4;
    m.write32(m.a(7), 0x00004A06);
    const uint32_t stack = m.a(7);
    Counters start = counters();
    m.run_block(TAIL);
    expect_added(start, 180, 15);
    EXPECT_EQ(m.pc(), RUN_END - 0x20);
    EXPECT_EQ(m.a(7), stack - 16);
    EXPECT_EQ(m.read32(stack - 16), D0_IN);
    EXPECT_EQ(m.read32(stack - 12), D1_IN);
    EXPECT_EQ(m.read32(stack - 8), A0_IN);
    EXPECT_EQ(m.read32(stack - 4), A6_IN);
    EXPECT_EQ(m.d(0), (D0_IN & 0xFFFF0000u) | 0x00FF);
    EXPECT_EQ(m.d(1), 0u);
    EXPECT_EQ(m.a(0), TABLE);
    EXPECT_EQ(m.a(6), 0x3C0000u);
    EXPECT_EQ(m.d(6), 0xFFE0u);
    EXPECT_EQ(ccr(), 0x04);
}

// The later start points take the row offset in D0 and the column in D6 as they find them; the
// one inside the row load first ORs $48 into the byte at A0 and skips the row shift, and the
// lookup reads at A0 + index whatever A0 holds while the jump stays relative to the run.
TEST(SpriteWriterTail, LaterStartPointsUseTheRegistersTheyFind) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint32_t a0;
        uint16_t d0, d6;
        uint32_t word_at;
        int64_t cycles;
        uint64_t instructions;
    };
    constexpr uint32_t SCRATCH = 0x106000;
    const Case cases[] = {
        {"inside the row load", 0x004F86, SCRATCH, 0x0040, 0x0075, 0x005022 + 0x40 + 0x0E, 88, 9},
        {"the index add", 0x004F90, SCRATCH, 0x0060, 0x0004, 0x005022 + 0x64, 52, 6},
        {"the lookup, A0 elsewhere", 0x004F96, SCRATCH, 0x0000, 0x0010, SCRATCH + 0x10, 40, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        if (c.word_at < 0x100000) {
            m.patch_rom(c.word_at, {0xFFF4});
        } else {
            m.write16(c.word_at, 0xFFF4);
        }
        m.write8(SCRATCH, 0x21);
        m.a(0) = c.a0;
        m.d(0) = 0x77770000u | c.d0;
        m.d(6) = c.d6;
        Counters start = counters();
        m.run_block(c.entry);
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), RUN_END - 12);
        EXPECT_EQ(m.d(6), 0xFFF4u);
        EXPECT_EQ(m.d(0), 0x777700FFu);
        EXPECT_EQ(m.d(1), 0u);
        EXPECT_EQ(m.a(0), c.entry == 0x004F96 ? SCRATCH : TABLE);
        EXPECT_EQ(m.read8(SCRATCH), c.entry == 0x004F86 ? 0x69 : 0x21);
    }
}

}  // namespace
