// The resume copies of build_sprite_blocks and of its second half: each runs from its own
// address (inside the set-up, inside one of the three unrolled runs, or inside the shadow clear)
// to the routine's exits, on the registers and the video-RAM address it finds, and a budget stop
// always leaves for the loop head.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/cpu_state.h"
#include "core/entry_lookup.h"
#include "game_checks.h"
#include "game_machine.h"
#include "sprite_block_fixture.h"

namespace {

using namespace sprite_blocks;

constexpr uint32_t CLEAR_HEAD = 0x002878, UPLOAD_HEAD = 0x002A1E, SECOND_HEAD = 0x002C26;
constexpr uint32_t SHADOW_SECOND_HALF = CONTROL_BUFFER + 2 * HALF;  // $1074E4

enum class Run { clear, upload, second };

struct Copy {
    uint32_t entry;
    Run run;
    int64_t cycles;  // from the entry to the return, D7.w = 1, upload on, budget far away
    uint64_t instructions;
};

// The totals: the rest of the pass, the taken DBF, a full pass, the expiry, then for the clear
// copies the upload test and set-up and both upload passes (3,168 and 203), and the shadow clear
// with the return (992 and 29; the second half's dispatch alone is 72 and 5).
const Copy copies[] = {
    {0x002950, Run::clear, 5816, 370},  {0x00296C, Run::clear, 5732, 363},  {0x00297C, Run::clear, 5684, 359},
    {0x0029E4, Run::clear, 5372, 333},  {0x002A2A, Run::upload, 4008, 218}, {0x002A62, Run::upload, 3784, 204},
    {0x002A9A, Run::upload, 3560, 190}, {0x002AA6, Run::upload, 3512, 187}, {0x002AAE, Run::upload, 3480, 185},
    {0x002AC6, Run::upload, 3384, 179}, {0x002AD6, Run::upload, 3320, 175}, {0x002AEE, Run::upload, 3224, 169},
    {0x002CBA, Run::second, 2544, 160}, {0x002CDA, Run::second, 2416, 152},
};

uint32_t head_of(Run r) { return r == Run::clear ? CLEAR_HEAD : r == Run::upload ? UPLOAD_HEAD : SECOND_HEAD; }
int64_t per_move(Run r) { return r == Run::clear ? 12 : 16; }
uint32_t first_move(const Copy& c) { return (c.entry - head_of(c.run)) / 4 + 1; }
uint32_t moves_left(const Copy& c) { return 96 - first_move(c); }

// The state the routine has just before the copy's move in pass 1, with toggle 0 (the active half
// is sprites 1-190, the inactive half 191-380): the clear at the active half's word, the upload
// at the inactive half's word and shadow word.
void set_copy_state(GameMachine& m, const Copy& c, uint16_t d7_low, uint8_t latched) {
    fill_sprite_state(m);
    m.write16(TOGGLE, 0x0000);
    m.write16(TOGGLE_2, 0x1234);
    m.write8(MASK_LATCHED, latched);
    m.write8(LIST_ENABLE, 0x00);
    m.write8(GAME_FLAGS, 0x00);
    m.a(6) = 0x3C0000;
    video_state.vram_modulo = 1;
    const uint32_t before = first_move(c) - 1;
    if (c.run == Run::clear) {
        m.d(0) = 0;
        video_state.vram_addr = static_cast<uint16_t>(0x8201 + before);
    } else {
        m.a(0) = SHADOW_SECOND_HALF + 2 * before;
        video_state.vram_addr = static_cast<uint16_t>(0x82BF + before);
    }
    m.d(7) = 0xABCD0000u | d7_low;
    push_caller(m);
}

TEST(BuildSpriteBlocksResumeCopies, EachCopyRunsTheRestOfTheRoutineToTheReturn) {
    for (const Copy& c : copies) {
        SCOPED_TRACE(::testing::Message() << std::hex << "$" << c.entry);
        GameMachine m;
        set_copy_state(m, c, 1, 0x01);
        const uint32_t stack = m.a(7);
        Counters start = counters();
        m.run_block(c.entry);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        EXPECT_EQ(m.a(7), stack + 4);
        expect_added(start, c.cycles, c.instructions);

        const uint32_t before = first_move(c) - 1;
        for (uint32_t k = 0; k < 190; ++k) {
            // Sprites 1-190: zeroed from the copy's move on, when the copy starts in the clear.
            const uint16_t active = c.run == Run::clear && k >= before ? 0 : vram_pattern(0x8201 + k);
            ASSERT_EQ(vram(0x8201 + k), active) << "active word " << k;
            // Sprites 191-380: uploaded from the shadow, from the copy's move on in an upload.
            const bool uploaded = c.run == Run::clear || k >= before;
            ASSERT_EQ(vram(0x82BF + k), uploaded ? buffer_word(191 + k) : vram_pattern(0x82BF + k))
                << "inactive word " << k;
        }
        EXPECT_EQ(vram(0x8200), vram_pattern(0x8200)) << "sprite 0";
        EXPECT_EQ(vram(0x837D), vram_pattern(0x837D)) << "after sprite 380";
        EXPECT_EQ(video_state.vram_addr, 0x837D);

        const bool clears = c.run != Run::second;
        for (uint32_t s = 1; s <= 380; ++s) {
            const uint16_t want = clears && s <= 190 ? 0 : buffer_word(s);
            ASSERT_EQ(m.read16(CONTROL_BUFFER + 2 * (s - 1)), want) << "shadow of sprite " << s;
        }
        EXPECT_EQ(m.read16(CONTROL_BUFFER - 2), 0xBEEF);
        EXPECT_EQ(m.read16(CONTROL_BUFFER + 760), 0xBEEF);
        EXPECT_EQ(m.read16(TOGGLE), 0x0000);
        EXPECT_EQ(m.read16(TOGGLE_2), 0x1234);
        if (clears) {
            for (int r = 0; r < 8; ++r) EXPECT_EQ(m.d(r), 0u) << "D" << r;
            EXPECT_EQ(m.a(0), CONTROL_BUFFER);
        } else {
            EXPECT_EQ(m.d(7), 0xABCDFFFFu);
            EXPECT_EQ(m.a(0), CONTROL_BUFFER + 760);
        }
    }
}

// A budget already reached: the copy still runs the rest of its pass, then leaves at the taken
// DBF for the loop head (never its own address), with D7.w decremented and bits 31-16 kept.
TEST(BuildSpriteBlocksResumeCopies, AReachedBudgetStopsAtTheLoopHeadAfterTheRestOfThePass) {
    for (const Copy& c : copies) {
        SCOPED_TRACE(::testing::Message() << std::hex << "$" << c.entry);
        GameMachine m;
        set_copy_state(m, c, 1, 0x01);
        const uint32_t a0 = m.a(0);
        const uint16_t address = video_state.vram_addr;
        Counters start = counters();
        m.run_block(c.entry, 0);
        const uint32_t n = moves_left(c);
        EXPECT_EQ(m.pc(), head_of(c.run));
        expect_added(start, per_move(c.run) * n + 10, n + 1);
        EXPECT_EQ(m.d(7), 0xABCD0000u);
        EXPECT_EQ(video_state.vram_addr, address + n);
        EXPECT_EQ(vram(address + n), vram_pattern(address + n)) << "nothing past the pass";
        if (c.run != Run::clear) {
            EXPECT_EQ(m.a(0), a0 + 2 * n);
        }
    }
}

// The stated stops and totals of single copies, counted from the entry.
TEST(BuildSpriteBlocksResumeCopies, StatedStopsAndLastPasses) {
    struct Case {
        uint32_t entry;
        uint16_t d7_low;
        int64_t budget_after;  // budget = start + this; INT64_MAX: far away
        uint32_t pc;           // 0: the caller's return
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {0x002AD6, 1, 0, UPLOAD_HEAD, 794, 50},
        {0x002AEE, 1, 0, UPLOAD_HEAD, 698, 44},
        {0x002CBA, 1, 0, SECOND_HEAD, 938, 59},
        {0x002CDA, 1, 0, SECOND_HEAD, 810, 51},
        {0x002A2A, 1, 0, UPLOAD_HEAD, 1482, 93},
        {0x002A62, 1, 0, UPLOAD_HEAD, 1258, 79},
        {0x00296C, 1, 0, CLEAR_HEAD, 418, 35},
        // The budget exactly at the counter after the taken DBF stops; one cycle more runs on.
        {0x002AD6, 1, 794, UPLOAD_HEAD, 794, 50},
        {0x002AD6, 1, 795, 0, 3320, 175},
        // With D7.w = 0 the pass ends in the expiry, with no budget test after it.
        {0x002AEE, 0, 0, 0, 1694, 73},
        {0x002CBA, 0, 0, 0, 1014, 64},
        {0x002CDA, 0, 0, 0, 886, 56},
        // With D7.w = 2 a budget far away runs two more passes.
        {0x002CBA, 2, INT64_MAX, 0, 4074, 256},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "$" << k.entry << " D7.w " << k.d7_low << std::dec
                                          << " budget +" << k.budget_after);
        const Copy* copy = nullptr;
        for (const Copy& c : copies)
            if (c.entry == k.entry) copy = &c;
        ASSERT_NE(copy, nullptr);
        GameMachine m;
        set_copy_state(m, *copy, k.d7_low, 0x01);
        Counters start = counters();
        m.run_block(k.entry, k.budget_after == INT64_MAX ? INT64_MAX : start.cycles + k.budget_after);
        EXPECT_EQ(m.pc(), k.pc ? k.pc : GameMachine::RETURN_SENTINEL);
        expect_added(start, k.cycles, k.instructions);
    }
}

// A copy entered in the clear with both display bytes zero never reaches the upload, so a budget
// stop can only leave for the clear's head.
TEST(BuildSpriteBlocksResumeCopies, WithoutADisplayListAClearCopyGoesStraightToTheShadowClear) {
    for (const Copy& c : copies) {
        if (c.run != Run::clear) continue;
        SCOPED_TRACE(::testing::Message() << std::hex << "$" << c.entry);
        GameMachine m;
        set_copy_state(m, c, 0, 0x00);
        Counters start = counters();
        m.run_block(c.entry, 0);
        const uint32_t n = moves_left(c);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        expect_added(start, 12 * n + 14 + 34 + 992, n + 1 + 3 + 29);
        EXPECT_EQ(vram(0x82BF), vram_pattern(0x82BF)) << "no upload";
        EXPECT_EQ(m.read16(CONTROL_BUFFER), 0);
    }
}

// A run cut at the budget and finished from the loop head ends exactly as one uncut run.
TEST(BuildSpriteBlocksResumeCopies, ACutRunEndsAsAnUncutOne) {
    for (uint32_t entry : {0x002950u, 0x002A9Au, 0x002CDAu}) {
        SCOPED_TRACE(::testing::Message() << std::hex << "$" << entry);
        const Copy* copy = nullptr;
        for (const Copy& c : copies)
            if (c.entry == entry) copy = &c;
        ASSERT_NE(copy, nullptr);

        GameMachine whole;
        set_copy_state(whole, *copy, 1, 0x01);
        Counters start = counters();
        whole.run_block(entry);
        const Counters uncut{cpu.cycles - start.cycles, cpu.instr_count - start.instructions};
        const auto uncut_regs = registers();
        std::vector<uint16_t> uncut_vram, uncut_shadow;
        for (uint32_t a = 0x8200; a < 0x8380; ++a) uncut_vram.push_back(vram(a));
        for (uint32_t s = 0; s < 380; ++s) uncut_shadow.push_back(whole.read16(CONTROL_BUFFER + 2 * s));

        GameMachine cut;
        set_copy_state(cut, *copy, 1, 0x01);
        start = counters();
        cut.run_block(entry, 0);
        ASSERT_EQ(cut.pc(), head_of(copy->run));
        cut.run_block(cut.pc());  // the loop head's routine, as cpu_run would call it next
        EXPECT_EQ(cut.pc(), GameMachine::RETURN_SENTINEL);
        expect_added(start, uncut.cycles, uncut.instructions);
        EXPECT_EQ(registers(), uncut_regs);
        for (uint32_t a = 0x8200; a < 0x8380; ++a) ASSERT_EQ(vram(a), uncut_vram[a - 0x8200]) << std::hex << a;
        for (uint32_t s = 0; s < 380; ++s) ASSERT_EQ(cut.read16(CONTROL_BUFFER + 2 * s), uncut_shadow[s]) << s;
    }
}

// The end chosen by bits 7 and 6 of game_flags, bit 7 first; the other bits are not looked at.
TEST(BuildSpriteBlocksResumeCopies, GameFlagsChooseTheTailCallOrTheReturn) {
    struct Case {
        uint32_t entry;
        uint8_t game_flags;
        uint32_t pushed;  // 0: the return
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {0x002AD6, 0x80, OBJECT_TAIL_RETURN, 3292, 173}, {0x002AD6, 0xC0, OBJECT_TAIL_RETURN, 3292, 173},
        {0x002AD6, 0x40, PLAYER_TAIL_RETURN, 3320, 175}, {0x002AD6, 0x3F, 0, 3320, 175},
        {0x002CBA, 0x80, OBJECT_TAIL_RETURN, 2516, 158}, {0x002CBA, 0x40, PLAYER_TAIL_RETURN, 2544, 160},
        {0x002950, 0x80, OBJECT_TAIL_RETURN, 5788, 368},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "$" << k.entry << " game_flags $" << int{k.game_flags});
        const Copy* copy = nullptr;
        for (const Copy& c : copies)
            if (c.entry == k.entry) copy = &c;
        ASSERT_NE(copy, nullptr);
        GameMachine m;
        set_copy_state(m, *copy, 1, 0x01);
        m.write8(GAME_FLAGS, k.game_flags);
        const uint32_t stack = m.a(7);
        Counters start = counters();
        m.run_block(k.entry);
        expect_added(start, k.cycles, k.instructions);
        if (k.pushed) {
            EXPECT_EQ(m.pc(), FILL_SPRITE_PALETTE);
            EXPECT_EQ(m.a(7), stack - 4);
            EXPECT_EQ(m.read32(m.a(7)), k.pushed);
            EXPECT_EQ(ccr() & 0x04, 0x00) << "Z = 0";
        } else {
            EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
            EXPECT_EQ(m.a(7), stack + 4);
            EXPECT_EQ(ccr() & 0x04, 0x04) << "Z = 1";
        }
    }
}

// From the ninth MOVEM.L of the shadow clear: the data registers as found go below A0 as found,
// three times D7..D0 and once D6..D0, each register's high word at the lower address. No loop,
// so a reached budget changes nothing; only Z changes among the flags.
TEST(BuildSpriteBlocksResumeCopies, TheShadowClearCopyStoresTheRegistersAsFound) {
    struct Case {
        uint8_t game_flags;
        uint32_t pushed;
        int64_t cycles;
        uint64_t instructions;
        uint8_t ccr_before, ccr_after;
    };
    const Case cases[] = {
        {0x00, 0, 352, 9, 0x1B, 0x1F},
        {0x80, OBJECT_TAIL_RETURN, 324, 7, 0x04, 0x00},
        {0x40, PLAYER_TAIL_RETURN, 352, 9, 0x15, 0x11},
    };
    constexpr uint32_t top = 0x107500;
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "game_flags $" << int{k.game_flags});
        GameMachine m;
        m.write8(GAME_FLAGS, k.game_flags);
        m.write16(top, 0x5555);
        m.write16(top - 126, 0x6666);
        for (int r = 0; r < 8; ++r) m.d(r) = 0x11110000u * static_cast<uint32_t>(r + 1) + 0x0101u * static_cast<uint32_t>(r);
        m.a(0) = top;
        set_ccr(m, k.ccr_before);
        push_caller(m);
        const uint32_t stack = m.a(7);
        Counters start = counters();
        m.run_block(0x002BDA, 0);
        expect_added(start, k.cycles, k.instructions);
        EXPECT_EQ(m.pc(), k.pushed ? FILL_SPRITE_PALETTE : GameMachine::RETURN_SENTINEL);
        EXPECT_EQ(m.a(7), k.pushed ? stack - 4 : stack + 4);
        if (k.pushed) {
            EXPECT_EQ(m.read32(m.a(7)), k.pushed);
        }
        EXPECT_EQ(m.a(0), top - 124);
        EXPECT_EQ(ccr(), k.ccr_after);
        for (int block = 0; block < 3; ++block)
            for (int r = 0; r < 8; ++r)
                EXPECT_EQ(m.read32(top - 32u * block - 32 + 4u * r), m.d(r)) << "block " << block << " D" << r;
        for (int r = 0; r < 7; ++r) EXPECT_EQ(m.read32(top - 124 + 4u * r), m.d(r)) << "last block D" << r;
        EXPECT_EQ(m.read16(top), 0x5555) << "the word at A0";
        EXPECT_EQ(m.read16(top - 126), 0x6666) << "the word below the last store";
    }
}

// Entered at the immediate word of the ADDI.W: $8201 runs as OR.B D1,D1, so D6 goes to
// VRAM_ADDRESS as found and the toggles stay; X is not touched before the first budget stop.
TEST(BuildSpriteBlocksResumeCopies, TheSetUpCopyWritesD6AsFoundAndFlipsNothing) {
    GameMachine m;
    fill_sprite_state(m);
    m.write16(TOGGLE, 0x00BE);
    m.write16(TOGGLE_2, 0x1234);
    video_state.vram[vram_index(static_cast<uint16_t>(0x7777 + 95))] = 0x5A5A;
    m.a(6) = 0x3C0000;
    m.d(0) = 0x12345678;
    m.d(1) = 0x000000F0;
    m.d(6) = 0x5A5A7777;
    m.d(7) = 0xABCD0009;
    set_ccr(m, 0x10);
    Counters start = counters();
    m.run_block(0x002868, 0);
    EXPECT_EQ(m.pc(), CLEAR_HEAD);
    expect_added(start, 40 + 1150, 5 + 96);
    for (uint32_t k = 0; k < 95; ++k) ASSERT_EQ(vram(0x7777 + k), 0) << "word " << k;
    EXPECT_EQ(vram(0x7777 + 95), 0x5A5A);
    EXPECT_EQ(video_state.vram_addr, 0x7777 + 95);
    EXPECT_EQ(video_state.vram_modulo, 1);
    EXPECT_EQ(m.d(0), 0u);
    EXPECT_EQ(m.d(1), 0x000000F0u);
    EXPECT_EQ(m.d(6), 0x5A5A7777u);
    EXPECT_EQ(m.d(7), 0xABCD0000u);
    EXPECT_EQ(m.read16(TOGGLE), 0x00BE);
    EXPECT_EQ(m.read16(TOGGLE_2), 0x1234);
    EXPECT_EQ(ccr(), 0x14) << "X kept, Z of the zero stores";
}

// A run from $002850 and one from $002868 with the toggle already flipped and D6 already added
// do the same work; the copy costs 68 cycles and 4 instructions less.
TEST(BuildSpriteBlocksResumeCopies, TheSetUpCopyFinishesAsTheWholeRoutine) {
    for (uint16_t t : {uint16_t{0x0000}, HALF}) {
        SCOPED_TRACE(::testing::Message() << "toggle " << t);
        auto prepare = [](GameMachine& m, uint16_t toggle) {
            fill_sprite_state(m);
            m.write16(TOGGLE, toggle);
            m.write8(MASK_LATCHED, 0x01);
            m.write8(GAME_FLAGS, 0x00);
            push_caller(m);
        };
        GameMachine whole;
        prepare(whole, static_cast<uint16_t>(t ^ HALF));
        Counters start = counters();
        whole.run_block(BUILD_SPRITE_BLOCKS);
        const Counters from_start{cpu.cycles - start.cycles, cpu.instr_count - start.instructions};
        const auto whole_regs = registers();
        const uint8_t whole_ccr = ccr();
        std::vector<uint16_t> whole_vram, whole_shadow;
        for (uint32_t a = 0x8200; a < 0x8380; ++a) whole_vram.push_back(vram(a));
        for (uint32_t s = 0; s < 380; ++s) whole_shadow.push_back(whole.read16(CONTROL_BUFFER + 2 * s));

        GameMachine copy;
        prepare(copy, t);
        copy.a(6) = 0x3C0000;
        copy.d(6) = 0x8201u + t;
        start = counters();
        copy.run_block(0x002868);
        EXPECT_EQ(copy.pc(), GameMachine::RETURN_SENTINEL);
        expect_added(start, 6504, 429);
        EXPECT_EQ(from_start.cycles - 6504, 68);
        EXPECT_EQ(from_start.instructions - 429, 4u);
        EXPECT_EQ(registers(), whole_regs);
        EXPECT_EQ(ccr(), whole_ccr);
        EXPECT_EQ(copy.read16(TOGGLE), t);
        for (uint32_t a = 0x8200; a < 0x8380; ++a) ASSERT_EQ(vram(a), whole_vram[a - 0x8200]) << std::hex << a;
        for (uint32_t s = 0; s < 380; ++s) ASSERT_EQ(copy.read16(CONTROL_BUFFER + 2 * s), whole_shadow[s]) << s;
    }
}

// Under --verify each copy's run replays in the interpreter with the same accesses in the same
// order and the same counters.
TEST(BuildSpriteBlocksResumeCopies, EachCopyMatchesTheInterpreterUnderVerify) {
    for (const Copy& c : copies) {
        SCOPED_TRACE(::testing::Message() << std::hex << "$" << c.entry);
        GameMachine m;
        set_copy_state(m, c, 1, 0x01);
        m.write8(GAME_FLAGS, 0x40);
        expect_verified_block(m, c.entry);
    }
    for (uint32_t entry : {0x002868u, 0x002BDAu}) {
        SCOPED_TRACE(::testing::Message() << std::hex << "$" << entry);
        GameMachine m;
        fill_sprite_state(m);
        m.write8(MASK_LATCHED, 0x01);
        m.write8(GAME_FLAGS, 0x80);
        m.a(6) = 0x3C0000;
        m.a(0) = SHADOW_SECOND_HALF;
        m.d(6) = 0x8201;
        for (int r = 0; r < 8; ++r) m.d(r) |= 0x01010000u * static_cast<uint32_t>(r + 1);
        push_caller(m);
        expect_verified_block(m, entry);
    }
}

TEST(BuildSpriteBlocksResumeCopiesDeathTest, AnotherPcStopsTheRunBeforeAnythingChanges) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        uint32_t entry, wrong_pc;
        const char* named;
    };
    const Case cases[] = {
        {0x002AD6, 0x002AD8, "\\$002AD8"}, {0x002AD6, 0x01002AD6, "\\$1002AD6"}, {0x002950, 0x00296C, "\\$00296C"},
        {0x002A2A, 0x002A62, "\\$002A62"}, {0x002BDA, 0x002BDE, "\\$002BDE"},   {0x002868, 0x002866, "\\$002866"},
        {0x002CBA, 0x002CDA, "\\$002CDA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "$" << c.entry << " at $" << c.wrong_pc);
        GameMachine m;
        NativeRoutine routine = lookup_entry(c.entry);
        ASSERT_NE(routine, nullptr);
        m.pc() = c.wrong_pc;
        EXPECT_DEATH(routine(), std::string("recompiled routine entered at ") + c.named + ", which it does not contain");
    }
}

}  // namespace
