// The palette reload handler: bank 1 reloaded from the ROM palettes over nine task passes with
// only band 0 running, the continuation on the pass after; the first pass's state before it
// resets the palette slots; the decode inside its call; step 3 entered at its call; budget exits
// inside every step's copy; and the copy routine on its own.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/palette.h"

namespace {

constexpr uint32_t RELOAD_HANDLER = 0x00E6E8;
constexpr uint32_t INSIDE_CALL = 0x00E700;
constexpr uint32_t STEP_3_CALL = 0x00E748;
constexpr uint32_t COPY_PALETTE_BLOCK = 0x00E7E0;
constexpr uint32_t COPY_PALETTE_RUN = 0x00E7E4;
constexpr uint32_t CLEAR_PALETTE_SLOTS = 0x072F84;

constexpr uint32_t task_paused_bands = 0x10418A;
constexpr uint32_t palette_swap_count = 0x1056B8;
constexpr uint32_t palette_bank_select = 0x1056B9;

constexpr uint32_t BLOCK = 0x100100;         // the running task's block
constexpr uint32_t CONTINUATION = 0x012340;  // where the installer goes on; stood in
constexpr uint32_t ROM_PALETTES = 0x0D0000;
constexpr uint32_t PALETTE_RAM = 0x400000;

uint16_t rom_colour(uint32_t palette, uint32_t colour) {
    return static_cast<uint16_t>(0x5000 | palette << 4 | colour);
}
uint16_t bank_0_before(uint32_t index) { return static_cast<uint16_t>(0xB000 | index); }
uint16_t bank_1_before(uint32_t index) { return static_cast<uint16_t>(0x3000 | index); }

// All 256 ROM palettes (palette 255's too, which must not be read) and both palette banks with
// patterns that tell every source apart; bank 0 selected, as after a reset.
void put_palettes(GameMachine& m) {
    for (uint32_t n = 0; n < 256; ++n) {
        auto c = [n](uint32_t colour) { return rom_colour(n, colour); };
        m.patch_rom(ROM_PALETTES + 32 * n, {c(0), c(1), c(2), c(3), c(4), c(5), c(6), c(7), c(8), c(9),
                                            c(10), c(11), c(12), c(13), c(14), c(15)});
    }
    for (uint32_t i = 0; i < PALETTE_COLOURS; ++i) {
        palette_state.palette_raw[0][i] = bank_0_before(i);
        palette_state.palette_raw[1][i] = bank_1_before(i);
    }
    palette_select_bank(0);
}

// The colour index of the first word of `bank` that differs from `expected`, or -1.
template <typename Expected> int first_difference(int bank, Expected expected) {
    for (uint32_t i = 0; i < PALETTE_COLOURS; ++i)
        if (palette_state.palette_raw[bank][i] != expected(i)) return static_cast<int>(i);
    return -1;
}

// Bank 1 with ROM palettes [from_rom, from_rom + count) copied to its palettes [to, to + count).
auto bank_1_with_copy(uint32_t to, uint32_t count, uint32_t from_rom) {
    return [=](uint32_t i) {
        const uint32_t n = i / 16;
        return n >= to && n < to + count ? rom_colour(from_rom + n - to, i % 16) : bank_1_before(i);
    };
}

void push_sentinel(GameMachine& m) {
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
}

// One task pass of the block: run_tasks calls the handler in +0 with A4 = the block.
void run_pass(GameMachine& m) {
    m.a(4) = BLOCK;
    ASSERT_TRUE(m.call(m.read32(BLOCK)));
}

TEST(PaletteReload, ReloadsBank1OverNinePassesAndTheContinuationRunsOnTheTenth) {
    GameMachine m;
    put_palettes(m);
    m.write32(BLOCK, RELOAD_HANDLER);
    m.write32(BLOCK + 12, CONTINUATION);  // as set_task_handler leaves D1
    m.write8(palette_swap_count, 3);
    m.write8(palette_bank_select, 0x90);
    m.stand_in(CLEAR_PALETTE_SLOTS);
    std::vector<uint16_t> bands_seen_by_continuation;
    m.stand_in(CONTINUATION,
               [&](GameMachine& g) { bands_seen_by_continuation.push_back(g.read16(task_paused_bands)); });

    struct Pass {
        uint32_t next_handler;
        uint32_t palettes_copied;  // bank-1 palettes 0 .. n-1 hold the ROM's after the pass
        uint16_t bands;
    };
    const Pass passes[] = {
        {0x00E70C, 0, 0xFFFE},   {0x00E724, 32, 0xFFFE},  {0x00E73C, 64, 0xFFFE},
        {0x00E754, 96, 0xFFFE},  {0x00E76C, 128, 0xFFFE}, {0x00E784, 160, 0xFFFE},
        {0x00E79C, 192, 0xFFFE}, {0x00E7B4, 224, 0xFFFE}, {CONTINUATION, 255, 0x0000},
    };
    for (size_t p = 0; p < std::size(passes); ++p) {
        SCOPED_TRACE(::testing::Message() << "pass " << p + 1);
        const Pass& pass = passes[p];
        run_pass(m);
        EXPECT_EQ(m.read32(BLOCK), pass.next_handler);
        EXPECT_EQ(m.read16(task_paused_bands), pass.bands);
        EXPECT_EQ(m.read8(palette_swap_count), 0);
        EXPECT_EQ(m.read8(palette_bank_select), 0);
        EXPECT_EQ(palette_state.palette_bank, 1);
        EXPECT_TRUE(bands_seen_by_continuation.empty());
        if (p + 1 < std::size(passes)) {
            EXPECT_EQ(first_difference(1, bank_1_with_copy(0, pass.palettes_copied, 0)), -1);
        }
        EXPECT_EQ(first_difference(0, bank_0_before), -1) << "bank 0 is not written";
    }

    // Palettes 0-254 from ROM; of palette 255 colours 0-14 kept and colour 15 cleared.
    auto reloaded = [](uint32_t i) {
        if (i < 255 * 16) return rom_colour(i / 16, i % 16);
        return i == 255 * 16 + 15 ? uint16_t{0} : bank_1_before(i);
    };
    EXPECT_EQ(first_difference(1, reloaded), -1);
    EXPECT_EQ(m.a(0), ROM_PALETTES + 32 * 255);
    EXPECT_EQ(m.a(1), PALETTE_RAM + 32 * 255);
    EXPECT_EQ(m.d(7) & 0xFFFF, 0xFFFFu);
    EXPECT_EQ(ccr() & 0x0F, 0x00) << "of the continuation's long moved into +0";

    run_pass(m);
    EXPECT_EQ(bands_seen_by_continuation, std::vector<uint16_t>{0x0000});
}

TEST(PaletteReload, FirstPassPausesAllButBand0AndSelectsBank1BeforeResettingTheSlots) {
    GameMachine m;
    put_palettes(m);
    m.write8(palette_swap_count, 1);
    m.write8(palette_bank_select, 0x80);
    m.a(4) = BLOCK;
    m.d(7) = 0x12345678;
    set_ccr(m, 0x1F);
    struct AtCall {
        RecordedCall call;
        uint16_t bands;
        uint8_t swap_count, bank_select;
        int bank;
    };
    std::vector<AtCall> calls;
    m.stand_in(CLEAR_PALETTE_SLOTS, [&](GameMachine& g) {
        calls.push_back({{CLEAR_PALETTE_SLOTS, g.read32(g.a(7))}, g.read16(task_paused_bands),
                         g.read8(palette_swap_count), g.read8(palette_bank_select), palette_state.palette_bank});
    });
    const uint32_t stack = m.a(7);
    ASSERT_TRUE(m.call(RELOAD_HANDLER));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].call, (RecordedCall{CLEAR_PALETTE_SLOTS, 0x00E704}));
    EXPECT_EQ(calls[0].bands, 0xFFFE);
    EXPECT_EQ(calls[0].swap_count, 0);
    EXPECT_EQ(calls[0].bank_select, 0);
    EXPECT_EQ(calls[0].bank, 1);
    EXPECT_EQ(m.read32(BLOCK), 0x00E70Cu);
    EXPECT_EQ(m.d(7), 0x12345678u);
    EXPECT_EQ(m.a(7), stack);
    EXPECT_EQ(ccr(), 0x10) << "X kept; N Z V C of the store";
    EXPECT_EQ(first_difference(0, bank_0_before), -1);
    EXPECT_EQ(first_difference(1, bank_1_before), -1);
}

TEST(PaletteReload, TheDecodeInsideTheCallOrsIntoD7AndStoresStep1) {
    struct Case {
        uint32_t d7_before, d7_after;
    };
    const Case cases[] = {{0x12345600, 0x12345684}, {0xFFFFFF7B, 0xFFFFFFFF}, {0x00000084, 0x00000084}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "D7 $" << c.d7_before);
        GameMachine m;
        m.a(4) = BLOCK;
        m.d(7) = c.d7_before;
        m.write16(task_paused_bands, 0x1234);
        set_ccr(m, 0x1F);
        std::vector<uint32_t> before = registers();
        ASSERT_TRUE(m.call(INSIDE_CALL));
        EXPECT_EQ(m.d(7), c.d7_after);
        EXPECT_EQ(m.read32(BLOCK), 0x00E70Cu);
        EXPECT_EQ(m.read16(task_paused_bands), 0x1234) << "the steps before the call are not run";
        expect_registers_kept(before, {7});
        EXPECT_EQ(ccr(), 0x10);
    }
}

// Each step left at a budget exit inside its copy: the return point waits on the stack, the
// loop head finishes the copy and the step still stores its next handler.
TEST(PaletteReload, ABudgetExitInsideAnyStepsCopyResumesAtTheLoopHead) {
    struct Step {
        uint32_t entry, return_point, next_handler, first_palette, palettes;
    };
    const Step steps[] = {
        {0x00E70C, 0x00E71C, 0x00E724, 0, 32},   {0x00E724, 0x00E734, 0x00E73C, 32, 32},
        {0x00E73C, 0x00E74C, 0x00E754, 64, 32},  {0x00E754, 0x00E764, 0x00E76C, 96, 32},
        {0x00E76C, 0x00E77C, 0x00E784, 128, 32}, {0x00E784, 0x00E794, 0x00E79C, 160, 32},
        {0x00E79C, 0x00E7AC, 0x00E7B4, 192, 32}, {0x00E7B4, 0x00E7C8, CONTINUATION, 224, 31},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << std::hex << "step at $" << s.entry);
        GameMachine m;
        put_palettes(m);
        palette_select_bank(1);
        m.a(4) = BLOCK;
        m.write32(BLOCK + 12, CONTINUATION);
        push_sentinel(m);
        const uint32_t stack = m.a(7);
        m.run_block(s.entry);
        if (m.pc() == COPY_PALETTE_BLOCK) m.run_block(COPY_PALETTE_BLOCK);
        ASSERT_EQ(m.pc(), COPY_PALETTE_RUN);
        m.run_block(COPY_PALETTE_RUN, cpu.cycles + 1000);
        ASSERT_EQ(m.pc(), COPY_PALETTE_RUN) << "left at the loop head";
        const uint32_t done = (m.a(1) - PALETTE_RAM) / 32 - s.first_palette;
        EXPECT_GT(done, 0u);
        EXPECT_LT(done, s.palettes);
        EXPECT_EQ(m.d(7) & 0xFFFF, s.palettes - 1 - done);
        EXPECT_EQ(m.a(7), stack - 4);
        EXPECT_EQ(m.read32(m.a(7)), s.return_point) << "the return address stays on the stack";
        EXPECT_EQ(first_difference(1, bank_1_with_copy(s.first_palette, done, s.first_palette)), -1);

        m.run_block(COPY_PALETTE_RUN);
        ASSERT_EQ(m.pc(), s.return_point);
        m.run_block(s.return_point);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        EXPECT_EQ(m.read32(BLOCK), s.next_handler);
        EXPECT_EQ(m.d(7) & 0xFFFF, 0xFFFFu);
        const bool last_step = s.palettes == 31;  // it also clears colour 15 of palette 255
        auto copied = bank_1_with_copy(s.first_palette, s.palettes, s.first_palette);
        auto expected = [&](uint32_t i) { return last_step && i == 4095 ? uint16_t{0} : copied(i); };
        EXPECT_EQ(first_difference(1, expected), -1);
    }
}

// copy_palette_run on its own: D7.w + 1 palettes, the high word of D7 kept, and the flags of
// the last long moved with X left alone.
TEST(PaletteReload, CopyPaletteRunMovesD7PlusOnePalettes) {
    struct Case {
        const char* what;
        uint16_t count_minus_one;
        uint32_t last_long;  // the last long of the last ROM palette copied
        uint8_t ccr;
    };
    const Case cases[] = {
        {"one palette, a plain long", 0, 0x12345678, 0x10},
        {"three palettes, a zero long", 2, 0x00000000, 0x14},
        {"two palettes, bit 31 set", 1, 0x80000001, 0x18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        put_palettes(m);
        palette_select_bank(1);
        const uint32_t first = 40, palettes = c.count_minus_one + 1u;
        const uint32_t last = ROM_PALETTES + 32 * (first + palettes) - 4;
        m.patch_rom(last, {static_cast<uint16_t>(c.last_long >> 16), static_cast<uint16_t>(c.last_long)});
        m.a(0) = ROM_PALETTES + 32 * first;
        m.a(1) = PALETTE_RAM + 32 * 100;
        m.d(7) = 0x55AA0000u | c.count_minus_one;
        set_ccr(m, 0x13);
        ASSERT_TRUE(m.call(COPY_PALETTE_RUN));
        EXPECT_EQ(m.a(0), ROM_PALETTES + 32 * (first + palettes));
        EXPECT_EQ(m.a(1), PALETTE_RAM + 32 * (100 + palettes));
        EXPECT_EQ(m.d(7), 0x55AAFFFFu);
        auto copied = bank_1_with_copy(100, palettes, first);
        const uint32_t last_long_at = 16 * (100 + palettes) - 2;  // colour index of its high word
        auto expected = [&](uint32_t i) {
            if (i == last_long_at) return static_cast<uint16_t>(c.last_long >> 16);
            if (i == last_long_at + 1) return static_cast<uint16_t>(c.last_long);
            return copied(i);
        };
        EXPECT_EQ(first_difference(1, expected), -1);
        EXPECT_EQ(ccr(), c.ccr);
    }
}

// The 32-palette copies from A0 and A1 as found: copy_palette_block sets the count whatever
// D7.w held, and step 3 entered at its call goes on as step 3 does.
TEST(PaletteReload, ThirtyTwoPaletteCopiesFromA0AndA1AsFound) {
    struct Case {
        const char* what;
        uint32_t entry, from_rom, to, d7;
        uint32_t handler_after;  // +0 of the block, which holds 0 before
    };
    const Case cases[] = {
        {"copy_palette_block", COPY_PALETTE_BLOCK, 200, 3, 0x00010003, 0},
        {"step 3 from its call", STEP_3_CALL, 128, 16, 0xABCD0005, 0x00E754},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        put_palettes(m);
        palette_select_bank(1);
        m.a(4) = BLOCK;
        m.a(0) = ROM_PALETTES + 32 * c.from_rom;
        m.a(1) = PALETTE_RAM + 32 * c.to;
        m.d(7) = c.d7;
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(first_difference(1, bank_1_with_copy(c.to, 32, c.from_rom)), -1);
        EXPECT_EQ(m.a(0), ROM_PALETTES + 32 * (c.from_rom + 32));
        EXPECT_EQ(m.a(1), PALETTE_RAM + 32 * (c.to + 32));
        EXPECT_EQ(m.d(7), (c.d7 & 0xFFFF0000u) | 0xFFFF);
        EXPECT_EQ(m.read32(BLOCK), c.handler_after);
    }
}

// The last step of the palette reload clears the bank-select and swap bytes itself, whatever
// the frame work left in them since the first step cleared them.
TEST(PaletteReloadLastStep, ClearsBankSelectAndSwapCountThatWereSetMeanwhile) {
    constexpr uint32_t STEP_8 = 0x00E7B4;
    constexpr uint32_t BLOCK = 0x100100;
    constexpr uint32_t CONTINUATION = 0x012340;
    constexpr uint32_t task_paused_bands = 0x10418A;
    constexpr uint32_t palette_swap_count = 0x1056B8;
    constexpr uint32_t palette_bank_select = 0x1056B9;

    GameMachine m;
    m.write32(BLOCK, STEP_8);
    m.write32(BLOCK + 12, CONTINUATION);
    m.write16(task_paused_bands, 0xFFFE);
    m.write8(palette_swap_count, 0x05);
    m.write8(palette_bank_select, 0x90);
    m.write8(palette_bank_select + 1, 0x77);
    m.a(4) = BLOCK;
    ASSERT_TRUE(m.call(STEP_8));
    EXPECT_EQ(m.read8(palette_bank_select), 0);
    EXPECT_EQ(m.read8(palette_swap_count), 0);
    EXPECT_EQ(m.read8(palette_bank_select + 1), 0x77) << "the byte after is kept";
    EXPECT_EQ(m.read16(task_paused_bands), 0);
    EXPECT_EQ(m.read32(BLOCK), CONTINUATION);
}

}  // namespace
