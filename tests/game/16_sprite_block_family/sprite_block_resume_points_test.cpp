// The resume points of build_sprite_blocks and of its second half: inside the three unrolled runs
// (the rest of the pass, then the budget test at the loop head or the expiry), at the two
// branches that decide on Z as found, inside the set-ups (words of an instruction taken as an
// instruction of their own), and at the second half's set-up.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "core/entry_lookup.h"
#include "game_checks.h"
#include "game_machine.h"
#include "sprite_block_fixture.h"

namespace {

using namespace sprite_blocks;

constexpr uint32_t CLEAR_HEAD = 0x002878, COPY_HEAD = 0x002A1E, SECOND_HEAD = 0x002C26;

enum class Run { clear, copy, second };

struct RunEntry {
    uint32_t entry;
    Run run;
};

uint32_t head_of(Run r) { return r == Run::clear ? CLEAR_HEAD : r == Run::copy ? COPY_HEAD : SECOND_HEAD; }
int64_t per_word(Run r) { return r == Run::clear ? 12 : 16; }
uint32_t moves_left(const RunEntry& e) { return 95 - (e.entry - head_of(e.run)) / 4; }

const RunEntry run_entries[] = {
    {0x0028BC, Run::clear}, {0x0028D8, Run::clear}, {0x002900, Run::clear},  {0x002948, Run::clear},
    {0x002954, Run::clear}, {0x002974, Run::clear}, {0x002998, Run::clear},  {0x0029E0, Run::clear},
    {0x0029E8, Run::clear}, {0x002A86, Run::copy},  {0x002ACA, Run::copy},   {0x002ADE, Run::copy},
    {0x002B0A, Run::copy},  {0x002B96, Run::copy},  {0x002C76, Run::second}, {0x002CA6, Run::second},
    {0x002CBA, Run::second}, {0x002CDA, Run::second}, {0x002D76, Run::second},
};

// Toggle 0 (not flipped on these paths): the RAM clear zeroes slots 1-190, the copies read from
// slot 191 on, which stays as filled.
void set_run_state(GameMachine& m, uint16_t d7_low) {
    fill_sprite_state(m);
    m.write16(TOGGLE, 0x0000);
    m.write8(GAME_FLAGS, 0x00);
    video_state.vram_addr = 0x8240;
    video_state.vram_modulo = 1;
    m.a(6) = 0x3C0000;
    m.a(0) = CONTROL_BUFFER + 2 * 190;
    m.d(0) = 0x12340000;
    m.d(7) = 0xABCD0000u | d7_low;
    push_caller(m);
}

uint16_t word_written(const RunEntry& e, uint32_t i) { return e.run == Run::clear ? 0x0000 : buffer_word(191 + i); }

TEST(SpriteBlockResumePoints, InsideARunTheBudgetStopsAtTheLoopHeadAfterTheRestOfThePass) {
    for (const RunEntry& e : run_entries) {
        SCOPED_TRACE(::testing::Message() << std::hex << "$" << e.entry);
        GameMachine m;
        set_run_state(m, 1);
        Counters start = counters();
        m.run_block(e.entry, 0);
        const uint32_t n = moves_left(e);
        EXPECT_EQ(m.pc(), head_of(e.run));
        expect_added(start, per_word(e.run) * n + 10, n + 1);
        EXPECT_EQ(m.d(7), 0xABCD0000u);
        EXPECT_EQ(video_state.vram_addr, 0x8240 + n);
        for (uint32_t i = 0; i < n; ++i) ASSERT_EQ(vram(0x8240 + i), word_written(e, i)) << "word " << i;
        EXPECT_EQ(vram(0x8240 + n), vram_pattern(0x8240 + n)) << "the word after the pass";
        if (e.run != Run::clear) {
            EXPECT_EQ(m.a(0), CONTROL_BUFFER + 2 * 190 + 2 * n);
        }
        EXPECT_EQ(ccr() & 0x0F, e.run == Run::clear ? 0x04 : 0x00) << "N and Z of the last word, V = C = 0";
    }
}

// With the counter at 0 the pass ends in the expiry and the routine runs to its return, however
// far the budget is exceeded.
TEST(SpriteBlockResumePoints, InsideTheLastPassNoBudgetStopsTheRestOfTheRoutine) {
    for (const RunEntry& e : run_entries) {
        SCOPED_TRACE(::testing::Message() << std::hex << "$" << e.entry);
        GameMachine m;
        set_run_state(m, 0);
        const uint32_t stack = m.a(7);
        Counters start = counters();
        m.run_block(e.entry, 0);
        const uint32_t n = moves_left(e);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        EXPECT_EQ(m.a(7), stack + 4);
        const int64_t loop = per_word(e.run) * n + 14;
        switch (e.run) {
            case Run::clear:  // the display test (both bytes 0), the RAM clear, the end test
                expect_added(start, loop + 34 + 920 + 72, n + 1 + 3 + 24 + 5);
                break;
            case Run::copy:
                expect_added(start, loop + 920 + 72, n + 1 + 24 + 5);
                break;
            case Run::second:
                expect_added(start, loop + 72, n + 1 + 5);
                break;
        }
        EXPECT_EQ(video_state.vram_addr, 0x8240 + n);
        for (uint32_t i = 0; i < n; ++i) ASSERT_EQ(vram(0x8240 + i), word_written(e, i)) << "word " << i;
        const bool cleared = e.run != Run::second;
        EXPECT_EQ(m.read16(CONTROL_BUFFER), cleared ? 0 : buffer_word(1));
        EXPECT_EQ(m.read16(CONTROL_BUFFER + 2 * 190), buffer_word(191));
        EXPECT_EQ(m.d(7), cleared ? 0u : 0xABCDFFFFu);
    }
}

TEST(SpriteBlockResumePoints, TheClearLoopWritesD0AsFound) {
    GameMachine m;
    set_run_state(m, 1);
    m.d(0) = 0x00008000;
    m.run_block(0x0029E8, 0);
    EXPECT_EQ(m.pc(), CLEAR_HEAD);
    for (uint32_t i = 0; i < 3; ++i) EXPECT_EQ(vram(0x8240 + i), 0x8000);
    EXPECT_EQ(ccr() & 0x0F, 0x08) << "N = 1, Z = 0";
}

// $002A00 decides on Z as the OR.B before it left it; the display bytes are not read again.
TEST(SpriteBlockResumePoints, AtTheDisplayTestBranchZDecides) {
    struct Case {
        uint16_t toggle;
        uint8_t z;
    };
    for (const Case c : {Case{0x0000, 0}, Case{0x00BE, 0}, Case{0x0000, 1}, Case{0x00BE, 1}}) {
        SCOPED_TRACE(::testing::Message() << std::hex << "toggle $" << c.toggle << " Z " << int{c.z});
        GameMachine m;
        fill_sprite_state(m);
        m.write16(TOGGLE, c.toggle);
        m.write8(MASK_LATCHED, c.z ? 0x01 : 0x00);  // the opposite of Z: only Z counts
        m.write8(GAME_FLAGS, 0x00);
        m.a(6) = 0x3C0000;
        video_state.vram_modulo = 1;
        m.a(0) = 0x00100000;
        m.d(7) = 0x0001FFFF;
        set_ccr(m, c.z ? 0x04 : 0x00);
        push_caller(m);
        Counters start = counters();
        m.run_block(0x002A00, 0);
        const uint16_t p = c.toggle ^ HALF;
        if (c.z) {
            EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
            expect_added(start, 10 + 920 + 72, 1 + 24 + 5);
            EXPECT_EQ(video_state.vram_addr, 0x1234) << "no video register written";
            EXPECT_EQ(m.read16(CONTROL_BUFFER + 2 * c.toggle), 0) << "the named half cleared";
            EXPECT_EQ(m.read16(CONTROL_BUFFER + 2 * p), buffer_word(p + 1u)) << "the other half kept";
        } else {
            EXPECT_EQ(m.pc(), COPY_HEAD);
            expect_added(start, 1610, 105);
            EXPECT_EQ(m.a(0), CONTROL_BUFFER + 2u * p + 190);
            EXPECT_EQ(m.d(7), 0x00010000u);
            EXPECT_EQ(video_state.vram_addr, 0x8201 + p + 95);
            EXPECT_EQ(vram(0x8201 + p), buffer_word(p + 1u));
            EXPECT_EQ(ccr() & 0x10, 0x00) << "X of the addition of $8201";
        }
    }
}

// Entries inside the copy set-up, each stopped by the budget after the first pass. The
// displacement word at $002A02 runs as BCLR D0,(A4)+, the one at $002A0A as ADDA.W (A0),A3.
TEST(SpriteBlockResumePoints, InsideTheCopySetUpTheWordsRunAsTheyDecode) {
    struct Case {
        uint32_t entry;
        int64_t cycles;      // up to the loop head
        uint64_t instructions;
        uint32_t a0_before;  // A0 at the additions: the LEA's value or the one found
    };
    const uint32_t found = CONTROL_BUFFER + 0x20;
    const Case cases[] = {
        {0x002A02, 80, 9, CONTROL_BUFFER},
        {0x002A08, 60, 7, found},
        {0x002A0A, 60, 7, found},
        {0x002A10, 40, 5, found},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "$" << c.entry);
        GameMachine m;
        fill_sprite_state(m);
        m.write16(TOGGLE, 0x0000);
        m.write16(found, 0xFFF0);  // the word ADDA.W (A0),A3 adds, sign-extended
        m.write8(0x106000, 0xFF);  // the byte BCLR D0,(A4)+ works on
        m.a(6) = 0x3C0000;
        video_state.vram_modulo = 1;
        m.a(0) = found;
        m.a(3) = 0x00101000;
        m.a(4) = 0x00106000;
        m.d(0) = 0x0000000B;  // bit 3 of a byte
        m.d(6) = 0x66660000u | (c.entry == 0x002A10 ? HALF : 0x0042);
        push_caller(m);
        Counters start = counters();
        m.run_block(c.entry, 0);
        EXPECT_EQ(m.pc(), COPY_HEAD);
        expect_added(start, c.cycles + 1530, c.instructions + 96);
        // Entered before the toggle load, P comes from the toggle; at $002A10 D6 holds it.
        const uint16_t p = c.entry == 0x002A0A ? 0x0042 ^ HALF : HALF;
        EXPECT_EQ(m.d(6), 0x66660000u | (0x8201u + p));
        EXPECT_EQ(m.a(0), c.a0_before + 2u * p + 190);
        EXPECT_EQ(video_state.vram_addr, 0x8201 + p + 95);
        EXPECT_EQ(m.d(7), 0x00000000u);
        EXPECT_EQ(m.read8(0x106000), c.entry == 0x002A02 ? 0xF7 : 0xFF);
        EXPECT_EQ(m.a(4), c.entry == 0x002A02 ? 0x00106001u : 0x00106000u);
        EXPECT_EQ(m.a(3), c.entry == 0x002A0A ? 0x00100FF0u : 0x00101000u);
    }
}

// $002BFA decides on Z as the BTST #6 before it left it, whatever game_flags holds now.
TEST(SpriteBlockResumePoints, AtTheBitSixBranchZDecides) {
    for (uint8_t z : {0, 1}) {
        SCOPED_TRACE(::testing::Message() << "Z " << int{z});
        GameMachine m;
        m.write8(GAME_FLAGS, z ? 0x40 : 0x00);
        set_ccr(m, z ? 0x1F : 0x1B);
        push_caller(m);
        const uint32_t stack = m.a(7);
        Counters start = counters();
        m.run_block(0x002BFA);
        expect_added(start, 28, 2);
        EXPECT_EQ(ccr(), z ? 0x1F : 0x1B) << "no flag changes";
        if (z) {
            EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
            EXPECT_EQ(m.a(7), stack + 4);
        } else {
            EXPECT_EQ(m.pc(), FILL_SPRITE_PALETTE);
            EXPECT_EQ(m.a(7), stack - 4);
            EXPECT_EQ(m.read16(stack - 4), 0x0000);
            EXPECT_EQ(m.read16(stack - 2), 0x2F9C);
        }
    }
}

// The second half from its additions to A0: the set-up on A0, A6 and D6 as found.
TEST(SpriteBlockResumePoints, TheSecondHalfSetUpWorksOnTheRegistersAsFound) {
    struct Case {
        const char* what;
        uint32_t a6;
        uint32_t d6;
        uint32_t a0_at_loop, vram_address;
        uint8_t x;
    };
    const Case cases[] = {
        {"toggle $BE", 0x3C0000, 0x00030000, CONTROL_BUFFER, 0x8201, 0},
        {"toggle 0", 0x3C0000, 0x000300BE, CONTROL_BUFFER + 380, 0x82BF, 0},
        {"offset with bit 15: A0 below the buffer, a carry", 0x3C0000, 0x0003FF00, CONTROL_BUFFER - 512, 0x8101, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        fill_sprite_state(m);
        m.a(6) = c.a6;
        m.a(0) = CONTROL_BUFFER;
        m.d(6) = c.d6;
        m.d(7) = 0x00010000;
        Counters start = counters();
        m.run_block(0x002C12, 0);
        EXPECT_EQ(m.pc(), SECOND_HEAD);
        expect_added(start, 1586, 102);
        EXPECT_EQ(m.d(6), 0x00030000u | c.vram_address);
        EXPECT_EQ(m.d(7), 0x00010000u);
        EXPECT_EQ(m.a(0), c.a0_at_loop + 190);
        EXPECT_EQ(video_state.vram_modulo, 1);
        EXPECT_EQ(video_state.vram_addr, c.vram_address + 95);
        EXPECT_EQ(vram(c.vram_address), m.read16(c.a0_at_loop));
        EXPECT_EQ(ccr() >> 4, c.x) << "X of the addition of $8201, kept through the pass";
    }
}

// With A6 in work RAM every register write and data write lands there and video RAM is not
// touched.
TEST(SpriteBlockResumePoints, TheSecondHalfWritesWhereA6Points) {
    GameMachine m;
    fill_sprite_state(m);
    m.write8(GAME_FLAGS, 0x00);
    m.a(6) = 0x100000;
    m.a(0) = CONTROL_BUFFER;
    m.d(6) = 0x000000BE;
    push_caller(m);
    Counters start = counters();
    m.run_block(0x002C12);
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    expect_added(start, 3136 + 12 + 16 + 12 + 16, 199 + 4);  // up to the flag read, then the return
    EXPECT_EQ(m.read16(0x100000), 0x82BF);
    EXPECT_EQ(m.read16(0x100002), buffer_word(380)) << "each word over the one before";
    EXPECT_EQ(m.read16(0x100004), 1);
    EXPECT_EQ(video_state.vram_addr, 0x1234);
    EXPECT_EQ(video_state.vram_modulo, 7);
    EXPECT_EQ(vram(0x82BF), vram_pattern(0x82BF));
}

// $002C0C: the toggle load's displacement word runs as ADDA.W (A0),A3, then the XOR on D6 as found.
TEST(SpriteBlockResumePoints, AtTheSecondHalfToggleLoadsDisplacementA3TakesTheWordAtA0) {
    GameMachine m;
    fill_sprite_state(m);
    m.write16(TOGGLE, 0x0000);  // not read on this path
    m.a(6) = 0x3C0000;
    m.a(0) = CONTROL_BUFFER;
    m.a(3) = 0x00200000;
    m.d(6) = 0x000000BE;  // P = 0
    Counters start = counters();
    m.run_block(0x002C0C, 0);
    EXPECT_EQ(m.pc(), SECOND_HEAD);
    expect_added(start, 76 + 1530, 8 + 96);
    EXPECT_EQ(m.a(3), 0x00200000u + buffer_word(1)) << "the first buffer word, positive";
    EXPECT_EQ(video_state.vram_addr, 0x8201 + 95);
    EXPECT_EQ(m.a(0), CONTROL_BUFFER + 190);
}

TEST(SpriteBlockResumePointsDeathTest, AnAddressThatIsNoEntryStopsTheRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        uint32_t entry, wrong_pc;
    };
    for (const Case c : {Case{0x002948, 0x002879}, Case{0x002A00, 0x002A04}, Case{0x002BFA, 0x002BFE},
                         Case{0x002C12, 0x002C14}, Case{0x002D76, 0x002D7A}}) {
        GameMachine m;
        NativeRoutine routine = lookup_entry(c.entry);
        ASSERT_NE(routine, nullptr);
        m.pc() = c.wrong_pc;
        EXPECT_DEATH(routine(), "recompiled routine entered at \\$00");
    }
}

}  // namespace
