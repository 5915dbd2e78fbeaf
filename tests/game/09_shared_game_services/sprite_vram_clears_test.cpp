// The sprite video-RAM clears: the words each writes through the video ports and those it
// leaves, the registers and flags they return, the same result when every loop is cut at the
// budget, and the entries that start inside an instruction or resume part-way.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"

namespace {

constexpr uint32_t CLEAR_SPRITE_VRAM = 0x00E93A;
constexpr uint32_t FILL_SPRITE_CONTROL_8001 = 0x00E9BA;
constexpr uint32_t FILL_INSIDE_LEA = 0x00E9BE;

// A pattern that no routine writes, so that every written and every kept word shows.
uint16_t pattern(uint32_t index) { return static_cast<uint16_t>(0x5A00 | (index * 13 & 0xFF)) ^ 0x8000; }

void fill_vram() {
    for (uint32_t i = 0; i < 0x10000; ++i) video_state.vram[i] = pattern(i);
    video_state.vram_addr = 0x4321;
    video_state.vram_modulo = 7;
}

uint16_t vram(uint32_t address) { return video_state.vram[vram_index(static_cast<uint16_t>(address))]; }

// The words [first, last] hold `value` (or, with value < 0, $00FF at even and 0 at odd
// addresses) and the words just outside keep the pattern, unless `keep_before` is false.
void expect_range(uint32_t first, uint32_t last, int value, bool keep_before = true) {
    for (uint32_t a = first; a <= last; ++a) {
        uint16_t want = value >= 0 ? static_cast<uint16_t>(value) : (a & 1 ? 0x0000 : 0x00FF);
        ASSERT_EQ(vram(a), want) << "word $" << std::hex << a;
    }
    EXPECT_EQ(vram(last + 1), pattern(vram_index(static_cast<uint16_t>(last + 1))))
        << "the word after $" << std::hex << last;
    if (keep_before) {
        EXPECT_EQ(vram(first - 1), pattern(vram_index(static_cast<uint16_t>(first - 1))))
            << "the word before $" << std::hex << first;
    }
}

void expect_clear_sprite_vram_result() {
    expect_range(0x0000, 0x5F3F, -1, false);
    expect_range(0x8000, 0x817C, 0x0FFF, false);
    expect_range(0x8200, 0x837C, 0x0000);
    expect_range(0x8400, 0x857C, 0x0000);
    EXPECT_EQ(video_state.vram_modulo, 1);
}

TEST(SpriteVramClears, ClearSpriteVramWritesItsFourAreasAndNothingElse) {
    GameMachine m;
    fill_vram();
    m.d(0) = 0x11110000;
    m.d(1) = 0x22220000;
    m.d(6) = 0x66660000;
    m.d(7) = 0x77770000;
    set_ccr(m, 0x1B);
    std::vector<uint32_t> before = registers();
    ASSERT_TRUE(m.call(CLEAR_SPRITE_VRAM));
    expect_clear_sprite_vram_result();
    EXPECT_EQ(m.a(6), 0x003C0000u);
    EXPECT_EQ(m.d(0), 0x11110000u);
    EXPECT_EQ(m.d(1), 0x22220000u);
    EXPECT_EQ(m.d(6), 0x6666FFFFu);
    EXPECT_EQ(m.d(7), 0x7777FFFFu);
    expect_registers_kept(before, {0, 1, 6, 7, 14});
    EXPECT_EQ(ccr(), 0x14) << "X kept, Z from the last data write";
}

TEST(SpriteVramClears, FillSpriteControl8001RewritesOnlyItsWords) {
    GameMachine m;
    fill_vram();
    m.d(0) = 0x12340000;
    m.d(7) = 0x56780000;
    set_ccr(m, 0x0F);
    std::vector<uint32_t> before = registers();
    ASSERT_TRUE(m.call(FILL_SPRITE_CONTROL_8001));
    expect_range(0x8001, 0x817C, 0x0FFF);
    EXPECT_EQ(video_state.vram_addr, 0x817D);
    EXPECT_EQ(video_state.vram_modulo, 1);
    EXPECT_EQ(m.a(6), 0x003C0000u);
    EXPECT_EQ(m.d(0), 0x12340FFFu);
    EXPECT_EQ(m.d(7), 0x5678FFFFu);
    expect_registers_kept(before, {0, 7, 14});
    EXPECT_EQ(ccr() & 0x0F, 0) << "N Z V C clear after storing $0FFF";
}

// call() runs one pass at a time, so every loop leaves at its head at the budget and resumes
// through the routine that owns the head; one uncut block must end the same.
TEST(SpriteVramClears, UncutRunsEndAsRunsCutAtEveryLoopHead) {
    for (uint32_t entry : {CLEAR_SPRITE_VRAM, FILL_SPRITE_CONTROL_8001}) {
        SCOPED_TRACE(entry);
        GameMachine cut;
        fill_vram();
        ASSERT_TRUE(cut.call(entry));
        std::vector<uint16_t> cut_vram(video_state.vram, video_state.vram + 0x10000);
        std::vector<uint32_t> cut_regs = registers();
        const int64_t cut_cycles = cpu.cycles;

        GameMachine whole;
        fill_vram();
        whole.a(7) -= 4;
        whole.write32(whole.a(7), GameMachine::RETURN_SENTINEL);
        whole.run_block(entry);
        EXPECT_EQ(whole.pc(), GameMachine::RETURN_SENTINEL) << "one block runs to the return";
        EXPECT_EQ(std::vector<uint16_t>(video_state.vram, video_state.vram + 0x10000), cut_vram);
        EXPECT_EQ(registers(), cut_regs);
        EXPECT_EQ(cpu.cycles, cut_cycles);
    }
}

// Resume copies and the decode inside the fill's LEA, entered with the state the code before
// them leaves (or, for the decode, whatever the ports hold).
TEST(SpriteVramClears, LaterEntriesGoOnFromTheStateAsFound) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint16_t vram_addr;
        uint16_t d7;
        uint32_t first, last;  // the words written with `value` from vram_addr on
        uint16_t value;
    };
    const Case cases[] = {
        {"$00E974: the $8000 area and the rest", 0x00E974, 0x8000, 0, 0x8000, 0x817C, 0x0FFF},
        {"$00E988: after the $8200 address", 0x00E988, 0x8200, 0, 0x8200, 0x837C, 0x0000},
        {"$00E9B4: three more passes of the last loop", 0x00E9B4, 0x8500, 3, 0x8500, 0x8502, 0x0000},
        {"$00E9BE: 380 words from any address", FILL_INSIDE_LEA, 0x1234, 0, 0x1234, 0x1234 + 379, 0x0FFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        fill_vram();
        video_state.vram_addr = c.vram_addr;
        video_state.vram_modulo = 1;
        m.a(6) = 0x3C0000;
        m.d(0) = 0;
        m.d(7) = c.d7;
        ASSERT_TRUE(m.call(c.entry));
        expect_range(c.first, c.last, c.value);
        if (c.entry == 0x00E974) expect_range(0x8200, 0x837C, 0x0000);
        if (c.entry == 0x00E974 || c.entry == 0x00E988) expect_range(0x8400, 0x857C, 0x0000);
        EXPECT_EQ(m.d(7) & 0xFFFF, 0xFFFFu);
    }
}

TEST(SpriteVramClears, TheDecodeInsideTheFillOrsIntoD0BeforeReloadingIt) {
    // ORI.B #$BC,D0 and OR.B D1,D0 run first; D0.w is then reloaded with $0FFF, so only their
    // flags could show, and the MOVE.W that follows replaces those too.
    GameMachine m;
    fill_vram();
    video_state.vram_addr = 0x0100;
    m.a(6) = 0x3C0000;
    m.d(0) = 0xAB000001;
    m.d(1) = 0x00000042;
    ASSERT_TRUE(m.call(FILL_INSIDE_LEA));
    EXPECT_EQ(m.d(0), 0xAB000FFFu);
    EXPECT_EQ(video_state.vram_addr, 0x0100 + 380) << "the address register is not written";
}

}  // namespace
