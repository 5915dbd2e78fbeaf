// The alternate-bank palette reload: bank 0 filled over seven task passes with only band 0
// running and the continuation on the eighth; the bus writes of each step in their order (the
// fills from the top down, low word before high word); budget exits inside every loop; and the
// resume copies and the decode inside the first step's store.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/addresses.h"
#include "machine/bus.h"
#include "machine/palette.h"

namespace {

constexpr uint32_t ALT_RELOAD_HANDLER = 0x00E7FA;
constexpr uint32_t STEP_1 = 0x00E810, STEP_2 = 0x00E83C, STEP_3 = 0x00E868, STEP_4 = 0x00E8A4,
                   STEP_5 = 0x00E8D0, STEP_6 = 0x00E918;

constexpr uint32_t task_paused_bands = 0x10418A;
constexpr uint32_t screen_state_request = 0x1041D8;
constexpr uint32_t screen_state = 0x1041D9;
constexpr uint32_t palette_swap_count = 0x1056B8;
constexpr uint32_t palette_bank_select = 0x1056B9;

constexpr uint32_t BLOCK = 0x100100;         // the running task's block
constexpr uint32_t CONTINUATION = 0x00AD26;  // what the start-up code leaves in +12; stood in
constexpr uint32_t ROM_PALETTES = 0x0D0000;

uint16_t rom_colour(uint32_t palette, uint32_t colour) {
    return static_cast<uint16_t>(0x4000 | palette << 4 | colour);
}
uint16_t bank_0_before(uint32_t index) { return static_cast<uint16_t>(0x9000 | index); }
uint16_t bank_1_before(uint32_t index) { return static_cast<uint16_t>(0x1000 | index); }
uint16_t fill_colour(uint32_t colour) { return colour == 0 ? 0x0000 : 0x7FFF; }

// All 256 ROM palettes and both banks with patterns that tell every source apart; bank 1
// selected, as palette_reload_handler leaves it on the start-up path.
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
    palette_select_bank(1);
}

// What one step does to bank 0: palettes [first, first + count) from ROM or filled, or colour
// 15 of palette 255 := $7FFF.
enum class Kind { none, copy, fill, last_colour };
struct Effect {
    Kind kind;
    uint32_t first, count;
};

// The colours of bank 0 as a model updated step by step.
struct Bank0Model {
    std::vector<uint16_t> colour;
    Bank0Model() : colour(PALETTE_COLOURS) {
        for (uint32_t i = 0; i < PALETTE_COLOURS; ++i) colour[i] = bank_0_before(i);
    }
    void apply(const Effect& e) {
        if (e.kind == Kind::last_colour) colour[255 * 16 + 15] = 0x7FFF;
        for (uint32_t n = e.first; n < e.first + e.count; ++n)
            for (uint32_t c = 0; c < 16; ++c)
                colour[16 * n + c] = e.kind == Kind::copy ? rom_colour(n, c) : fill_colour(c);
    }
};

// The colour index of the first word of `bank` that differs from `expected`, or -1.
template <typename Expected> int first_difference(int bank, Expected expected) {
    for (uint32_t i = 0; i < PALETTE_COLOURS; ++i)
        if (palette_state.palette_raw[bank][i] != expected(i)) return static_cast<int>(i);
    return -1;
}
int bank_0_differs_from(const Bank0Model& model) {
    return first_difference(0, [&](uint32_t i) { return model.colour[i]; });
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

// The steps as the handler sequence runs them, with what each does to bank 0.
struct Step {
    uint32_t entry, loop_head, next_handler;
    Effect effect;
};
const Step steps[] = {
    {ALT_RELOAD_HANDLER, 0, STEP_1, {Kind::none, 0, 0}},
    {STEP_1, 0x00E820, STEP_2, {Kind::copy, 0, 64}},
    {STEP_2, 0x00E84C, STEP_3, {Kind::copy, 64, 48}},
    {STEP_3, 0x00E890, STEP_4, {Kind::fill, 112, 106}},
    {STEP_4, 0x00E8B4, STEP_5, {Kind::copy, 218, 37}},
    {STEP_5, 0x00E8F8, STEP_6, {Kind::fill, 234, 6}},
    {STEP_6, 0, CONTINUATION, {Kind::last_colour, 0, 0}},
};

TEST(AltBankPaletteReload, FillsBank0OverSevenPassesAndTheContinuationRunsOnTheEighth) {
    GameMachine m;
    put_palettes(m);
    m.write32(BLOCK, ALT_RELOAD_HANDLER);
    m.write32(BLOCK + 12, CONTINUATION);  // as set_task_handler leaves D1
    m.write8(palette_swap_count, 3);       // both left alone until the last step
    m.write8(palette_bank_select, 0x90);
    struct SeenByContinuation {
        uint16_t bands;
        int bank;
    };
    std::vector<SeenByContinuation> seen;
    m.stand_in(CONTINUATION, [&](GameMachine& g) {
        seen.push_back({g.read16(task_paused_bands), palette_state.palette_bank});
    });

    Bank0Model model;
    for (size_t p = 0; p < std::size(steps); ++p) {
        SCOPED_TRACE(::testing::Message() << "pass " << p + 1);
        const Step& step = steps[p];
        const bool last = p + 1 == std::size(steps);
        ASSERT_EQ(m.read32(BLOCK), step.entry);
        run_pass(m);
        model.apply(step.effect);
        EXPECT_EQ(m.read32(BLOCK), step.next_handler);
        EXPECT_EQ(m.read16(task_paused_bands), last ? 0x0000 : 0xFFFE);
        EXPECT_EQ(palette_state.palette_bank, last ? 1 : 0);
        EXPECT_EQ(m.read8(palette_swap_count), last ? 0 : 3);
        EXPECT_EQ(m.read8(palette_bank_select), last ? 0 : 0x90);
        const bool text_layer_asked = step.entry >= STEP_5;
        EXPECT_EQ(m.read8(screen_state), text_layer_asked ? 0xFB : 0x00);
        EXPECT_EQ(m.read8(screen_state_request), text_layer_asked ? 0xFF : 0x00);
        EXPECT_EQ(bank_0_differs_from(model), -1);
        EXPECT_EQ(first_difference(1, bank_1_before), -1) << "bank 1 is not written";
        EXPECT_TRUE(seen.empty()) << "the continuation waits for the next pass";
    }

    // The whole of bank 0 as the sequence leaves it, palette by palette.
    auto expected = [](uint32_t i) {
        const uint32_t n = i / 16, c = i % 16;
        if (n <= 111 || (n >= 218 && n <= 233) || (n >= 240 && n <= 254)) return rom_colour(n, c);
        if ((n >= 112 && n <= 217) || (n >= 234 && n <= 239)) return fill_colour(c);
        return c == 15 ? uint16_t{0x7FFF} : bank_0_before(i);  // palette 255
    };
    EXPECT_EQ(first_difference(0, expected), -1);
    EXPECT_EQ(ccr() & 0x0F, 0x00) << "of the continuation's long moved into +0";

    run_pass(m);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].bands, 0x0000);
    EXPECT_EQ(seen[0].bank, 1);
}

// ---- bus writes in their order ---------------------------------------------------------------

struct Write {
    uint32_t addr;
    uint8_t size;
    uint32_t value;
    bool operator==(const Write&) const = default;
};
void PrintTo(const Write& w, std::ostream* os) {
    *os << std::hex << "{$" << w.addr << (w.size == 1 ? ".b $" : ".w $") << w.value << "}";
}

// The writes of the run from pc until the PC comes back to the return address on the stack.
std::vector<Write> writes_of_run(GameMachine& m, uint32_t pc) {
    push_sentinel(m);
    m.pc() = pc;
    access_log_begin();
    EXPECT_TRUE(m.run_until(GameMachine::RETURN_SENTINEL));
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);
    std::vector<Write> writes;
    for (size_t i = 0; i < count; ++i)
        if (log[i].is_write) writes.push_back({log[i].addr, log[i].size, log[i].value});
    return writes;
}

void add_long(std::vector<Write>& w, uint32_t addr, uint32_t value) {
    w.push_back({addr, 2, value >> 16});
    w.push_back({addr + 2, 2, value & 0xFFFF});
}
// A copy: long by long, the high word first, upwards.
void add_copy(std::vector<Write>& w, uint32_t to_palette, uint32_t from_rom, uint32_t colours) {
    for (uint32_t c = 0; c < colours; ++c)
        w.push_back({PALETTE_RAM + 32 * to_palette + 2 * c, 2, rom_colour(from_rom + c / 16, c % 16)});
}
// A fill: every word from the top down, each long's low word before its high word.
void add_fill(std::vector<Write>& w, uint32_t top, uint32_t palettes) {
    for (uint32_t at = top - 2; at + 32 * palettes >= top; at -= 2)
        w.push_back({at, 2, fill_colour((at & 31) / 2)});
}

TEST(AltBankPaletteReload, StepsWriteInTheirStatedOrder) {
    struct Case {
        const char* what;
        uint32_t entry;
        std::vector<Write> writes;
    };
    std::vector<Case> cases;
    {
        std::vector<Write> w = {{task_paused_bands, 2, 0xFFFE}, {PALETTE_BANK_0_SELECT, 1, 0xFF}};
        add_long(w, BLOCK, STEP_1);
        cases.push_back({"first step", ALT_RELOAD_HANDLER, w});
    }
    {
        std::vector<Write> w;
        add_copy(w, 0, 0, 64 * 16);
        add_long(w, BLOCK, STEP_2);
        cases.push_back({"step 1", STEP_1, w});
    }
    {
        std::vector<Write> w;
        add_fill(w, 0x401B40, 106);
        add_long(w, BLOCK, STEP_4);
        cases.push_back({"step 3", STEP_3, w});
    }
    {
        std::vector<Write> w;
        add_fill(w, 0x401E00, 6);
        w.push_back({screen_state, 1, 0xFB});
        w.push_back({screen_state_request, 1, 0xFF});
        add_long(w, BLOCK, STEP_6);
        cases.push_back({"step 5", STEP_5, w});
    }
    {
        // Colour 15 of palette 255 before the bank-1 latch: it lands in bank 0.
        std::vector<Write> w = {{0x401FFE, 2, 0x7FFF},        {PALETTE_BANK_1_SELECT, 1, 0xFF},
                                {palette_bank_select, 1, 0x00}, {palette_swap_count, 1, 0x00},
                                {task_paused_bands, 2, 0x0000}};
        add_long(w, BLOCK, CONTINUATION);
        cases.push_back({"step 6", STEP_6, w});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        put_palettes(m);
        m.a(4) = BLOCK;
        m.write32(BLOCK + 12, CONTINUATION);
        EXPECT_EQ(writes_of_run(m, c.entry), c.writes);
    }
}

// ---- budget exits -------------------------------------------------------------------------------

// Each loop left at a budget exit: the step's block leaves at the loop head, the dispatcher
// re-enters there and the same step ends as an uncut one does.
TEST(AltBankPaletteReload, ABudgetExitInsideAnyLoopResumesAtItsHead) {
    for (const Step& s : steps) {
        if (s.loop_head == 0) continue;
        SCOPED_TRACE(::testing::Message() << std::hex << "step at $" << s.entry);
        GameMachine m;
        put_palettes(m);
        palette_select_bank(0);
        m.a(4) = BLOCK;
        push_sentinel(m);
        const uint32_t stack = m.a(7);
        m.run_block(s.entry, cpu.cycles + 300);
        ASSERT_EQ(m.pc(), s.loop_head) << "left at the loop head";
        const uint32_t counter = s.effect.kind == Kind::copy ? m.d(0) : m.d(7);
        const uint32_t left = (counter & 0xFFFF) + 1;
        EXPECT_GT(left, 0u);
        EXPECT_LT(left, s.effect.count) << "some palettes done";
        EXPECT_EQ(m.read32(BLOCK), 0u) << "the next handler is not stored yet";
        EXPECT_EQ(m.a(7), stack);

        Bank0Model partial;
        const Effect done = s.effect.kind == Kind::copy
                                ? Effect{Kind::copy, s.effect.first, s.effect.count - left}
                                : Effect{Kind::fill, s.effect.first + left, s.effect.count - left};
        partial.apply(done);
        EXPECT_EQ(bank_0_differs_from(partial), -1) << "copies run upwards, fills downwards";

        ASSERT_TRUE(m.run_until(GameMachine::RETURN_SENTINEL));
        Bank0Model whole;
        whole.apply(s.effect);
        EXPECT_EQ(bank_0_differs_from(whole), -1);
        EXPECT_EQ(m.read32(BLOCK), s.next_handler);
        EXPECT_EQ((s.effect.kind == Kind::copy ? m.d(0) : m.d(7)) & 0xFFFF, 0xFFFFu);
    }
}

// ---- resume copies and the decode -----------------------------------------------------------

// Entered at a later address, each copy runs the rest of its step from the registers as found.
TEST(AltBankPaletteReload, ResumeCopiesRunTheRestOfTheirStepFromTheRegistersAsFound) {
    using DataRegisters = std::array<uint32_t, 8>;  // D0-D7 as found
    const DataRegisters fill_registers = {0x00007FFF, 0x7FFF7FFF, 0x7FFF7FFF, 0x7FFF7FFF, 0x7FFF7FFF, 0, 0, 0};
    struct Case {
        const char* what;
        uint32_t entry;
        uint32_t a0, a1;
        DataRegisters d;
        std::vector<Write> writes;
    };
    auto with_d7 = [](DataRegisters d, uint32_t d7) {
        d[7] = d7;
        return d;
    };
    std::vector<Case> cases;
    auto add = [&](const char* what, uint32_t entry, uint32_t a0, uint32_t a1, DataRegisters d, auto build) {
        std::vector<Write> w;
        build(w);
        cases.push_back({what, entry, a0, a1, d, w});
    };
    add("$00E800: the latch write and the store", 0x00E800, 0, 0, {}, [](std::vector<Write>& w) {
        w.push_back({PALETTE_BANK_0_SELECT, 1, 0xFF});
        add_long(w, BLOCK, STEP_1);
    });
    add("$00E808: the store alone", 0x00E808, 0, 0, {},
        [](std::vector<Write>& w) { add_long(w, BLOCK, STEP_1); });
    add("$00E81C: 64 palettes from A0 to A1", 0x00E81C, ROM_PALETTES + 32 * 10, PALETTE_RAM + 32 * 100,
        {0xABCD0000}, [](std::vector<Write>& w) {
            add_copy(w, 100, 10, 64 * 16);
            add_long(w, BLOCK, STEP_2);
        });
    add("$00E858: the last two longs, then one palette more", 0x00E858, ROM_PALETTES + 32 * 5 + 24,
        PALETTE_RAM + 32 * 7 + 24, {0x00000001}, [](std::vector<Write>& w) {
            for (uint32_t c = 12; c < 32; ++c)
                w.push_back({PALETTE_RAM + 32 * 7 + 2 * c, 2, rom_colour(5 + c / 16, c % 16)});
            add_long(w, BLOCK, STEP_3);
        });
    // D3 down to D0 below A1, each low word first; D4 is not stored.
    add("$00E894: the second store of D3-D0", 0x00E894, 0, 0x400310,
        {0x00010002, 0x00030004, 0x00050006, 0x00070008, 0x0009000A, 0, 0, 0}, [](std::vector<Write>& w) {
            for (uint32_t k = 0; k < 8; ++k) w.push_back({0x40030E - 2 * k, 2, 8 - k});
            add_long(w, BLOCK, STEP_4);
        });
    add("$00E900, D7.w = 1: one palette more below A1", 0x00E900, 0, 0x400A00,
        with_d7(fill_registers, 0x00000001), [](std::vector<Write>& w) {
            add_fill(w, 0x400A00, 1);
            w.push_back({screen_state, 1, 0xFB});
            w.push_back({screen_state_request, 1, 0xFF});
            add_long(w, BLOCK, STEP_6);
        });
    add("$00E900, D7.w = 0: the tail alone", 0x00E900, 0, 0x400A00,
        with_d7(fill_registers, 0x00000000), [](std::vector<Write>& w) {
        w.push_back({screen_state, 1, 0xFB});
        w.push_back({screen_state_request, 1, 0xFF});
        add_long(w, BLOCK, STEP_6);
    });
    add("$00E904: the tail", 0x00E904, 0, 0, {}, [](std::vector<Write>& w) {
        w.push_back({screen_state, 1, 0xFB});
        w.push_back({screen_state_request, 1, 0xFF});
        add_long(w, BLOCK, STEP_6);
    });
    add("$00E920: step 6 but colour 15 of palette 255", 0x00E920, 0, 0, {}, [](std::vector<Write>& w) {
        w.push_back({PALETTE_BANK_1_SELECT, 1, 0xFF});
        w.push_back({palette_bank_select, 1, 0x00});
        w.push_back({palette_swap_count, 1, 0x00});
        w.push_back({task_paused_bands, 2, 0x0000});
        add_long(w, BLOCK, CONTINUATION);
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        put_palettes(m);
        palette_select_bank(0);
        m.a(4) = BLOCK;
        m.write32(BLOCK + 12, CONTINUATION);
        m.a(0) = c.a0;
        m.a(1) = c.a1;
        for (int r = 0; r < 8; ++r) m.d(r) = c.d[r];
        EXPECT_EQ(writes_of_run(m, c.entry), c.writes);
    }
}

// Two bytes into the first step's store its words decode as ORI.B #$10,D0, then RTS: +0 and
// everything else stay as they were.
TEST(AltBankPaletteReload, TheDecodeInsideTheStoreOrsIntoD0AndStoresNothing) {
    struct Case {
        uint32_t d0_before, d0_after;
        uint8_t ccr;  // X kept (set), N from bit 7 of the result byte, Z V C clear
    };
    const Case cases[] = {{0x12345600, 0x12345610, 0x10}, {0xFFFFFFE0, 0xFFFFFFF0, 0x18}, {0x00000010, 0x00000010, 0x10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "D0 $" << c.d0_before);
        GameMachine m;
        m.a(4) = BLOCK;
        m.write32(BLOCK, 0x00E7FA);
        m.d(0) = c.d0_before;
        set_ccr(m, 0x17);
        const std::vector<uint32_t> before = registers();
        EXPECT_EQ(writes_of_run(m, 0x00E80A), std::vector<Write>{});
        EXPECT_EQ(m.d(0), c.d0_after);
        expect_registers_kept(before, {0});
        EXPECT_EQ(ccr(), c.ccr);
        EXPECT_EQ(m.read32(BLOCK), 0x00E7FAu);
    }
}

}  // namespace
