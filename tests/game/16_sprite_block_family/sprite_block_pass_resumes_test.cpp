// More resume points of build_sprite_blocks and of its second half: inside the zero stores and the
// re-send (the rest of the pass, the budget test at the loop head, then whole passes), and the
// second half entered at the constant of its first instruction. Also the budget's exact edge and
// a toggle word whose other half has bit 15 set.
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

struct PassEntry {
    uint32_t entry;
    bool copy;                 // the re-send run, else the zero stores
    uint32_t left;             // words written from the entry up to the DBF
    int64_t to_check;          // cycles and instructions up to the first budget test
    uint64_t to_check_instructions;
};

const PassEntry pass_entries[] = {
    {0x002880, false, 93, 1126, 94}, {0x002888, false, 91, 1102, 92}, {0x002930, false, 49, 598, 50},
    {0x002940, false, 45, 550, 46},  {0x0029F0, false, 1, 22, 2},     {0x002A7A, true, 72, 1162, 73},
    {0x002A82, true, 70, 1130, 71},  {0x002AA2, true, 62, 1002, 63},  {0x002AAA, true, 60, 970, 61},
    {0x002B02, true, 38, 618, 39},
};

// Toggle 0 (these paths do not flip it): the RAM clear zeroes slots 1-190 and the re-send reads
// from slot 191 on, which stays as filled. game_flags 0 and both display bytes 0: the return.
void set_pass_state(GameMachine& m, uint16_t d7_low) {
    fill_sprite_state(m);
    m.write16(TOGGLE, 0x0000);
    m.write8(GAME_FLAGS, 0x00);
    video_state.vram_addr = 0x8240;
    video_state.vram_modulo = 1;
    m.a(6) = 0x3C0000;
    m.a(0) = CONTROL_BUFFER + 2 * 190;
    m.d(0) = 0x00000000;
    m.d(7) = 0x5A5A0000u | d7_low;
    push_caller(m);
}

// Distinct words in program ROM where a source with bit 15 in its offset reads.
void patch_rom_below_the_copy(GameMachine& m) {
    std::vector<uint16_t> words;
    for (uint16_t i = 0; i < 190; ++i) words.push_back(static_cast<uint16_t>(0x2200 + i));
    m.patch_rom(0x0F7368, words);
}

uint16_t word_written(const PassEntry& e, uint32_t i) { return e.copy ? buffer_word(191 + i) : 0x0000; }

// Past the budget already: the rest of the pass, then the stop at the loop head, not the entry.
TEST(SpriteBlockPassResumes, TheBudgetStopsAtTheLoopHeadAfterTheRestOfThePass) {
    for (const PassEntry& e : pass_entries) {
        SCOPED_TRACE(::testing::Message() << std::hex << "$" << e.entry);
        GameMachine m;
        set_pass_state(m, 1);
        Counters start = counters();
        m.run_block(e.entry, start.cycles - 1);
        EXPECT_EQ(m.pc(), e.copy ? COPY_HEAD : CLEAR_HEAD);
        expect_added(start, e.to_check, e.to_check_instructions);
        EXPECT_EQ(m.d(7), 0x5A5A0000u);
        EXPECT_EQ(video_state.vram_addr, 0x8240 + e.left);
        for (uint32_t i = 0; i < e.left; ++i) ASSERT_EQ(vram(0x8240 + i), word_written(e, i)) << "word " << i;
        EXPECT_EQ(vram(0x8240 + e.left), vram_pattern(0x8240 + e.left)) << "the word after the pass";
        EXPECT_EQ(m.a(0), CONTROL_BUFFER + 2 * 190 + (e.copy ? 2 * e.left : 0));
    }
}

// With budget to spare at the test, the whole pass from the head follows, the entry is passed
// without a test, and the expiry runs on to the end even though the budget runs out meanwhile.
TEST(SpriteBlockPassResumes, PastTheTestTheWholePassAndTheRestOfTheRoutineFollow) {
    for (const PassEntry& e : pass_entries) {
        for (uint16_t d7 : {uint16_t{0}, uint16_t{1}}) {
            SCOPED_TRACE(::testing::Message() << std::hex << "$" << e.entry << " D7.w " << d7);
            GameMachine m;
            set_pass_state(m, d7);
            const uint32_t stack = m.a(7);
            Counters start = counters();
            m.run_block(e.entry, start.cycles + e.to_check + 1);
            EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
            EXPECT_EQ(m.a(7), stack + 4);
            const uint32_t written = e.left + 95u * d7;
            const int64_t per_word = e.copy ? 16 : 12;
            const int64_t loop = per_word * written + (d7 ? 10 : 0) + 14;
            // Then the display test (both bytes 0) for the zero stores, the RAM clear, the return.
            const int64_t rest = (e.copy ? 0 : 34) + 920 + 72;
            expect_added(start, loop + rest, written + 1 + d7 + (e.copy ? 0 : 3) + 24 + 5);
            EXPECT_EQ(video_state.vram_addr, 0x8240 + written);
            for (uint32_t i = 0; i < written; ++i) ASSERT_EQ(vram(0x8240 + i), word_written(e, i)) << "word " << i;
            EXPECT_EQ(vram(0x8240 + written), vram_pattern(0x8240 + written));
            EXPECT_EQ(m.d(7), 0u) << "cleared with the other data registers";
            EXPECT_EQ(m.read16(CONTROL_BUFFER), 0) << "the named half of the RAM copy cleared";
            EXPECT_EQ(m.read16(CONTROL_BUFFER + 2 * 190), buffer_word(191));
        }
    }
}

// The second half entered at its first instruction's constant ($003C $0000 run as ORI #0,CCR):
// the set-up and the re-send with A6 as found, 8 cycles more than from the start.
TEST(SpriteBlockPassResumes, TheSecondHalfFromItsConstantUsesA6AsFound) {
    struct Case {
        const char* what;
        uint8_t game_flags;
        uint32_t next_pc;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"bit 7: the object tail", 0x80, FILL_SPRITE_PALETTE, 3212, 205},
        {"bit 6: the player tail", 0x40, FILL_SPRITE_PALETTE, 3240, 207},
        {"neither: the return", 0x3F, GameMachine::RETURN_SENTINEL, 3240, 207},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        fill_sprite_state(m);
        m.write16(TOGGLE, 0x00BE);
        m.write8(GAME_FLAGS, c.game_flags);
        m.a(6) = 0x3C0000;
        m.d(7) = 0x77770000;
        set_ccr(m, 0x1F);
        push_caller(m);
        Counters start = counters();
        m.run_block(0x002C02);
        EXPECT_EQ(m.pc(), c.next_pc);
        expect_added(start, c.cycles, c.instructions);
        for (uint32_t s = 1; s <= 190; ++s) ASSERT_EQ(vram(0x8200 + s), buffer_word(s)) << "slot " << s;
        EXPECT_EQ(vram(0x82BF), vram_pattern(0x82BF));
        EXPECT_EQ(video_state.vram_addr, 0x8201 + 190);
        EXPECT_EQ(video_state.vram_modulo, 1);
        EXPECT_EQ(m.a(0), CONTROL_BUFFER + 380);
        EXPECT_EQ(m.d(7), 0x7777FFFFu);
        EXPECT_EQ(ccr() & 0x1B, 0x00) << "X from the addition, N from the last word, V = C = 0";
    }

    // A6 in work RAM: the address, the modulo and every word land there; the video registers
    // keep their values.
    GameMachine m;
    fill_sprite_state(m);
    m.write16(TOGGLE, 0x0000);
    m.write8(GAME_FLAGS, 0x00);
    m.a(6) = 0x106000;
    push_caller(m);
    m.run_block(0x002C02);
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    EXPECT_EQ(m.read16(0x106000), 0x82BF);
    EXPECT_EQ(m.read16(0x106004), 1);
    EXPECT_EQ(m.read16(0x106002), buffer_word(380)) << "each word over the one before";
    EXPECT_EQ(m.a(6), 0x106000u);
    EXPECT_EQ(video_state.vram_addr, 0x1234);
    EXPECT_EQ(video_state.vram_modulo, 7);
}

// The same routine holds the loop head as its second entry: budget stop there after the first
// pass, and from the head with one pass left the re-send and the return.
TEST(SpriteBlockPassResumes, TheSecondHalfFromItsConstantStopsAtTheLoopHead) {
    GameMachine m;
    fill_sprite_state(m);
    m.write16(TOGGLE, 0x0000);
    m.write8(GAME_FLAGS, 0x00);
    m.a(6) = 0x3C0000;
    push_caller(m);
    Counters start = counters();
    m.run_block(0x002C02, start.cycles + 1634);
    EXPECT_EQ(m.pc(), SECOND_HEAD);
    expect_added(start, 1634, 106);
    EXPECT_EQ(m.d(7) & 0xFFFF, 0u);
    EXPECT_EQ(m.a(0), CONTROL_BUFFER + 2u * (190 + 95));

    NativeRoutine routine = lookup_entry(0x002C02);
    ASSERT_NE(routine, nullptr);
    start = counters();
    m.pc() = SECOND_HEAD;
    cpu.cycle_budget = start.cycles - 1;
    routine();
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    expect_added(start, 1606, 101);
    for (uint32_t s = 191; s <= 380; ++s) ASSERT_EQ(vram(0x8200 + s), buffer_word(s)) << "slot " << s;
}

// The budget test is `cycles >= cycle_budget`: a budget met exactly by the first DBF stops the
// run, one cycle more lets it run on to the end without another test.
TEST(SpriteBlockPassResumes, ABudgetMetExactlyAtTheFirstTestStops) {
    struct Case {
        uint32_t entry, head;
        int64_t to_check;
        uint64_t instructions;
        int64_t whole;
    };
    const Case cases[] = {
        {0x002A02, COPY_HEAD, 1610, 105, 1610 + 1534 + 920 + 72},  // then the RAM clear and the return
        {SECOND_HALF, SECOND_HEAD, 1626, 106, 3232},
    };
    for (const Case& c : cases) {
        for (int64_t over : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << std::hex << "$" << c.entry << std::dec << " budget +" << over);
            GameMachine m;
            fill_sprite_state(m);
            m.write16(TOGGLE, 0x00BE);
            m.write8(GAME_FLAGS, 0x00);
            m.a(6) = 0x3C0000;
            m.a(4) = 0x106000;
            video_state.vram_modulo = 1;
            push_caller(m);
            Counters start = counters();
            m.run_block(c.entry, start.cycles + c.to_check + over);
            if (over == 0) {
                EXPECT_EQ(m.pc(), c.head);
                expect_added(start, c.to_check, c.instructions);
                EXPECT_EQ(video_state.vram_addr, 0x8201 + 95);
            } else {
                EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
                EXPECT_EQ(cpu.cycles - start.cycles, c.whole);
                EXPECT_EQ(video_state.vram_addr, 0x8201 + 190);
            }
        }
    }
}

// A toggle word whose other half has bit 15 set ($80BE, other half $8000): the sign-extended
// offset puts the source $10000 below the RAM copy (program ROM from $0F7368), the address sum
// carries out and overflows (video RAM from $0201), and X keeps that carry to the exit.
TEST(SpriteBlockPassResumes, AnOtherHalfWithBitFifteenSetReadsBelowTheRamCopy) {
    GameMachine m;
    fill_sprite_state(m);
    m.write16(TOGGLE, 0x80BE);
    m.write8(GAME_FLAGS, 0x00);
    patch_rom_below_the_copy(m);
    push_caller(m);
    Counters start = counters();
    m.run_block(SECOND_HALF, start.cycles + 1626);
    EXPECT_EQ(m.pc(), SECOND_HEAD);
    EXPECT_EQ(m.d(6) & 0xFFFF, 0x0201u);
    EXPECT_EQ(m.a(0), 0x0F7368u + 190);
    EXPECT_EQ(video_state.vram_addr, 0x0201 + 95);
    for (uint32_t i = 0; i < 95; ++i) ASSERT_EQ(vram(0x0201 + i), 0x2200 + i) << "word " << i;
    EXPECT_EQ(ccr() & 0x10, 0x10) << "X from the carry of the addition of $8201";
}

// The first entry on the same toggle word ($8000 before the flip, $80BE after): the zero stores
// start at $02BF, the re-send reads from $0F7368 to $0201, the doubled toggle carries out, so the
// RAM clear takes $1074E4-$10765F and X is 1 at the return.
TEST(SpriteBlockPassResumes, TheFirstEntryOnAToggleWithBitFifteenSet) {
    GameMachine m;
    fill_sprite_state(m);
    m.write16(TOGGLE, 0x8000);
    m.write8(LIST_ENABLE, 0x01);
    patch_rom_below_the_copy(m);
    m.write8(GAME_FLAGS, 0x00);
    for (uint32_t a = 0x0200; a < 0x0380; ++a) video_state.vram[a] = 0x1111;
    push_caller(m);
    Counters start = counters();
    m.run_block(BUILD_SPRITE_BLOCKS);
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    expect_added(start, 6572, 433);
    EXPECT_EQ(m.read16(TOGGLE), 0x80BE);
    for (uint32_t i = 0; i < 190; ++i) {
        ASSERT_EQ(vram(0x0201 + i), 0x2200 + i) << "re-sent word " << i;
        ASSERT_EQ(vram(0x02BF + i), 0) << "zero word " << i;
    }
    EXPECT_EQ(vram(0x0200), 0x1111);
    EXPECT_EQ(vram(0x037D), 0x1111);
    for (uint32_t s = 1; s <= 380; ++s) {
        ASSERT_EQ(m.read16(CONTROL_BUFFER + 2 * (s - 1)), s > 190 ? 0 : buffer_word(s)) << "slot " << s;
    }
    EXPECT_EQ(vram(0x8201), vram_pattern(0x8201)) << "no sprite control word touched";
    EXPECT_EQ(ccr(), 0x14) << "X from the doubled toggle, Z from the bit-6 test";
}

// Cut at both budget tests, the first entry leaves the registers and flags of the 68000 code:
// the high words of D6 and D7 kept, D0 the display test's byte, N and Z of the last word moved.
TEST(SpriteBlockPassResumes, AtEachBudgetStopTheRegistersAndFlagsAreTheCodes) {
    for (uint16_t toggle_before : {uint16_t{0x0000}, uint16_t{0x00BE}}) {
        SCOPED_TRACE(::testing::Message() << "toggle before $" << std::hex << toggle_before);
        const uint16_t t = toggle_before ^ HALF, p = toggle_before;
        GameMachine m;
        fill_sprite_state(m);
        m.write16(TOGGLE, toggle_before);
        m.write8(MASK_LATCHED, 0x80);
        m.write8(GAME_FLAGS, 0x00);
        m.write16(CONTROL_BUFFER + 2u * p + 2 * 94, 0x8000);  // the 95th word re-sent: N = 1
        m.d(0) = 0xFFFFFFFF;
        m.d(6) = 0x66660000;
        m.d(7) = 0x77770000;
        set_ccr(m, 0x1F);
        push_caller(m);
        Counters start = counters();
        m.run_block(BUILD_SPRITE_BLOCKS, start.cycles - 1);
        EXPECT_EQ(m.pc(), CLEAR_HEAD);
        EXPECT_EQ(m.d(0), 0u);
        EXPECT_EQ(m.d(6), 0x66660000u | (0x8201u + t));
        EXPECT_EQ(m.d(7), 0x77770000u);
        EXPECT_EQ(m.a(6), 0x3C0000u);
        EXPECT_EQ(video_state.vram_modulo, 1);
        EXPECT_EQ(ccr(), 0x04) << "the zero writes: Z; the address sum: X = 0";

        m.run_block(m.pc(), cpu.cycles - 1);
        EXPECT_EQ(m.pc(), COPY_HEAD);
        expect_added(start, 1258 + 1154 + 104 + 1530, 105 + 96 + 11 + 96);
        EXPECT_EQ(m.d(0), 0x00000080u) << "the display test's byte; the rest as the MOVEQ left it";
        EXPECT_EQ(m.d(6), 0x66660000u | (0x8201u + p));
        EXPECT_EQ(m.d(7), 0x77770000u);
        EXPECT_EQ(m.a(0), CONTROL_BUFFER + 2u * p + 190);
        EXPECT_EQ(video_state.vram_addr, 0x8201 + p + 95);
        EXPECT_EQ(ccr(), 0x08) << "N of the 95th word, X = 0";
    }
}

TEST(SpriteBlockPassResumesDeathTest, AnAddressThatIsNoEntryStopsTheRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        uint32_t entry, wrong_pc;
    };
    for (const Case c : {Case{0x002880, 0x002884}, Case{0x0029F0, 0x0029F4}, Case{0x002A7A, 0x002A7E},
                         Case{0x002B02, 0x002C26}, Case{0x002C02, 0x002C04}, Case{0x002C02, 0x002C00}}) {
        GameMachine m;
        NativeRoutine routine = lookup_entry(c.entry);
        ASSERT_NE(routine, nullptr);
        m.pc() = c.wrong_pc;
        EXPECT_DEATH(routine(), "recompiled routine entered at \\$00");
    }
}

}  // namespace
