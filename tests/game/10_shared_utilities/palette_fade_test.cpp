// The palette-slot pass and the fade step: which step each slot's mode runs, the fade of every
// channel towards the target palette by the row's step (falls at once, rises once the level is
// down to the target), the frame mask, the immediate load, the write-back bit and the end of
// the fade, checked against a model written from the description of the working form.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

// Each fade test keeps two copies of a slot: the record and buffer that Machine::put writes into
// the emulated memory, and a Fade on the host side. A test calls the ROM routine with A0 at the
// record and A1 at the buffer, advances the host copy with model_fade or states the result
// outright, and compares it with what Machine::get reads back. The tables the routine reads are
// patched in by the Machine constructor, so they must be in place before the first call. The slot
// pass is tested apart from the steps, on a bare GameMachine with both steps replaced by
// recorders.
constexpr uint32_t UPDATE_PALETTE_SLOTS = 0x072FBE, STEP_PALETTE_FADE = 0x073018, STEP_PALETTE_CYCLE = 0x0731EE;
constexpr uint32_t PALETTE_SLOTS = 0x1094A6, PALETTE_BUFFERS = 0x1090A6, PASS_COUNTER_LOW = 0x104195;
constexpr uint32_t FADE_STEP_SIZE = 0x1095A6, FADE_FRAME_MASK = 0x1095AA;
constexpr uint32_t FADE_SPEEDS = 0x0731D2, UNPACK_LOW_BITS = 0x0732A6, PALETTE_DATA = 0x0D0000;

using Colours = std::array<uint16_t, 16>;

// The working form: blue in bits 4-0, green 9-5, red 14-10; a channel's bits 4-1 are its
// nibble and bit 0 its low bit (colour bits 12, 13, 14 for blue, green, red).
uint16_t nibbles_form(uint16_t c) {
    return static_cast<uint16_t>((c >> 8 & 0xF) << 11 | (c >> 4 & 0xF) << 6 | (c & 0xF) << 1);
}
uint16_t low_bits_form(unsigned k) { return static_cast<uint16_t>((k >> 2 & 1) << 10 | (k >> 1 & 1) << 5 | (k & 1)); }
// Bit 15 is dropped here. For example $1234 gives $10C8 from its nibbles and 1 from its low bits,
// so $10C9, and pack turns that back into $1234.
uint16_t unpack(uint16_t c) { return nibbles_form(c) | low_bits_form(c >> 12 & 7); }
uint16_t pack(uint16_t w) {
    return static_cast<uint16_t>((w >> 11 & 0xF) << 8 | (w >> 10 & 1) << 14 | (w >> 6 & 0xF) << 4 |
                                 (w >> 5 & 1) << 13 | (w >> 1 & 0xF) | (w & 1) << 12);
}

// The 8 low-bit words come first and the 4096 nibble words follow directly, so the entry for a
// 12-bit colour c lies at UNPACK_LOW_BITS + 16 + 2 x c.
void place_unpack_tables(GameMachine& m) {
    std::vector<uint16_t> words;
    for (unsigned k = 0; k < 8; ++k) words.push_back(low_bits_form(k));
    for (unsigned c = 0; c < 4096; ++c) words.push_back(nibbles_form(static_cast<uint16_t>(c)));
    m.patch_rom(UNPACK_LOW_BITS, words);
}

// The default count $20 is one above the highest channel value, 31, so a fade starts with its
// level over every possible goal.
struct Slot {
    uint16_t target = 3;
    uint8_t mode = 0x40, rate = 0, count = 0x20;
};

struct Fade {
    Slot slot;
    Colours buffer;
};

// One fade step as described, for a slot whose row has `step` and `mask`.
void model_fade(Fade& f, const Colours& target, uint8_t step, uint8_t mask, uint8_t pass) {
    // The immediate load is decided before the frame mask and leaves the count alone, so it
    // happens on any pass.
    if (step == 0x20) {
        f.buffer = target;
        f.slot.mode = static_cast<uint8_t>((f.slot.mode | 0x80) & ~0x40);
        return;
    }
    // A masked pass changes nothing, the level included; mask 3 lets through only passes whose
    // number is a multiple of 4.
    if (pass & mask) return;
    f.slot.count = static_cast<uint8_t>(f.slot.count - step);
    // Bit 7 marks a subtraction that went below zero: level 2 less step 3 gives $FF, which becomes
    // 0.
    if (f.slot.count & 0x80) f.slot.count = 0;
    for (int i = 0; i < 16; ++i) {
        // Whole words are compared, so a colour differing only in bit 15 is still rewritten by
        // pack without that bit, while the write-back bit stays as it was because no channel
        // differs.
        if (f.buffer[i] == target[i]) continue;
        uint16_t w = unpack(f.buffer[i]), t = unpack(target[i]), out = 0;
        for (int ch = 0; ch < 3; ++ch) {
            uint8_t now = w >> (5 * ch) & 31, goal = t >> (5 * ch) & 31;
            if (now > goal) {
                uint8_t v = static_cast<uint8_t>(now - step);
                // Both an underflow and an overshoot land on the goal: from 3 towards 0 by 4 gives
                // $FF, which counts as negative and becomes 0.
                now = (v & 0x80) || v <= goal ? goal : v;
                f.slot.mode |= 0x80;
            } else if (now < goal) {
                // The level has already been lowered for this pass. With step 2 from $20 it is 30
                // on the first pass, so a goal of 30 rises at once while a goal of 2 waits for the
                // fifteenth. From a full level, a rise thus completes no later than the pass that
                // brings the level to 0.
                if (goal >= f.slot.count) {
                    uint8_t v = static_cast<uint8_t>(now + step);
                    now = goal > v ? v : goal;
                }
                // This is set even while the channel is still waiting for the level.
                f.slot.mode |= 0x80;
            }
            out = static_cast<uint16_t>(out | now << (5 * ch));
        }
        f.buffer[i] = pack(out);
    }
    // The level alone ends the fade; the colours are not examined again.
    if (f.slot.count == 0) f.slot.mode &= ~0x40;
}

// Each speed row is one word, step in the high byte and frame mask in the low byte, picked by the
// slot's rate. The target number given here must match the one in the slot, since it places the
// 32-byte palette.
struct Machine {
    GameMachine m;
    Colours target{};
    Machine(const std::vector<uint16_t>& speed_rows, const Colours& target_colours, uint16_t target_number)
        : target(target_colours) {
        place_unpack_tables(m);
        m.patch_rom(FADE_SPEEDS, speed_rows);
        m.patch_rom(PALETTE_DATA + 32u * target_number, std::vector<uint16_t>(target.begin(), target.end()));
    }
    void put(uint32_t n, const Fade& f) {
        const uint32_t record = PALETTE_SLOTS + 8 * n, buffer = PALETTE_BUFFERS + 32 * n;
        m.write16(record, f.slot.target);
        m.write16(record + 2, 0x1234);
        m.write8(record + 4, f.slot.mode);
        m.write8(record + 5, f.slot.rate);
        m.write8(record + 6, f.slot.count);
        for (int i = 0; i < 16; ++i) m.write16(buffer + 2u * i, f.buffer[i]);
    }
    Fade get(uint32_t n) {
        const uint32_t record = PALETTE_SLOTS + 8 * n, buffer = PALETTE_BUFFERS + 32 * n;
        Fade f;
        f.slot = {m.read16(record), m.read8(record + 4), m.read8(record + 5), m.read8(record + 6)};
        for (int i = 0; i < 16; ++i) f.buffer[i] = m.read16(buffer + 2u * i);
        return f;
    }
};

void expect_same(const Fade& got, const Fade& want) {
    EXPECT_EQ(got.slot.mode, want.slot.mode);
    EXPECT_EQ(got.slot.count, want.slot.count);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(got.buffer[i], want.buffer[i]) << "colour " << i;
}

// Sums wrap at 16 bits, so a large step walks downwards: $7FFF + $F111 gives $7110.
Colours ramp(uint16_t base, uint16_t step) {
    Colours c{};
    for (int i = 0; i < 16; ++i) c[i] = static_cast<uint16_t>(base + step * i);
    return c;
}

TEST(StepPaletteFade, MovesEveryChannelTowardsTheTargetPassByPass) {
    struct Case {
        const char* what;
        Colours start, target;
        uint8_t step;
    };
    const Case cases[] = {
        {"down to black by 4", ramp(0x7FFF, 0xF111), Colours{}, 4},
        {"up from black by 2: rises wait for the level", Colours{}, ramp(0x0F0F, 0x1101), 2},
        {"mixed, step 7", ramp(0x1234, 0x2F1D), ramp(0x4321, 0x1E3C), 7},
        {"the dark bit only: rewritten without it", ramp(0x8123, 0x0011), ramp(0x0123, 0x0011), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The slot's rate is 1, so row 0 holds a step of 6 that no case uses and a routine reading
        // the wrong row would show.
        Machine mc({static_cast<uint16_t>(0x0600), static_cast<uint16_t>(c.step << 8 | 0x00)}, c.target, 9);
        Fade f{{9, 0x40, 1, 0x20}, c.start};
        mc.put(5, f);
        // The slot is written once and never refreshed, so a difference carries into later passes.
        // The cases need 8, 16, 5 and 11 passes, well under the limit of 40.
        for (int pass = 0; pass < 40 && (f.slot.mode & 0x40); ++pass) {
            SCOPED_TRACE(pass);
            mc.m.write8(PASS_COUNTER_LOW, static_cast<uint8_t>(pass));
            // The pointers are set again for each pass because the step leaves A1 at the next
            // slot's buffer.
            mc.m.a(0) = PALETTE_SLOTS + 8 * 5;
            mc.m.a(1) = PALETTE_BUFFERS + 32 * 5;
            mc.m.d(7) = 0x7777;
            ASSERT_TRUE(mc.m.call(STEP_PALETTE_FADE));
            model_fade(f, c.target, c.step, 0, static_cast<uint8_t>(pass));
            expect_same(mc.get(5), f);
            EXPECT_EQ(mc.m.a(0), PALETTE_SLOTS + 8 * 5);
            EXPECT_EQ(mc.m.a(1), PALETTE_BUFFERS + 32 * 6);
            EXPECT_EQ(mc.m.d(7), 0x7777u);
            EXPECT_EQ(mc.m.read8(FADE_STEP_SIZE), c.step);
        }
        EXPECT_EQ(f.slot.mode & 0x40, 0) << "the fade ended";
        // Bit 15 is masked off because a colour rebuilt by pack cannot carry it, even where the
        // target has it.
        for (int i = 0; i < 16; ++i) EXPECT_EQ(f.buffer[i], c.target[i] & 0x7FFF) << i;
    }
}

TEST(StepPaletteFade, TheFrameMaskSkipsPassesAndAStepOf32LoadsAtOnce) {
    const Colours target = ramp(0x0F00, 0x0010);
    // Row 0: step 3 every fourth pass; row 1: the immediate load.
    Machine mc({0x0303, 0x2007}, target, 2);
    Fade skipped{{2, 0x40, 0, 0x20}, ramp(0x7FFF, 0)};
    mc.put(0, skipped);
    // Pass 6 AND mask 3 is 2, so this pass is skipped; the row's step and mask are still stored
    // and A1 still moves on.
    mc.m.write8(PASS_COUNTER_LOW, 0x06);
    mc.m.a(0) = PALETTE_SLOTS;
    mc.m.a(1) = PALETTE_BUFFERS;
    ASSERT_TRUE(mc.m.call(STEP_PALETTE_FADE));
    expect_same(mc.get(0), skipped);
    EXPECT_EQ(mc.m.a(1), PALETTE_BUFFERS + 32);
    EXPECT_EQ(mc.m.read8(FADE_FRAME_MASK), 0x03);
    EXPECT_EQ(mc.m.read8(FADE_STEP_SIZE), 0x03);

    // The pass counter is not rewritten: 6 AND this row's mask 7 is not zero, so the load must go
    // ahead despite the mask. Mode $50 becomes $D0 with bit 7 set, then $90 with bit 6 cleared.
    Fade loaded{{2, 0x50, 1, 0x11}, ramp(0x7FFF, 0)};
    mc.put(1, loaded);
    mc.m.write8(FADE_STEP_SIZE, 0x99);
    mc.m.a(0) = PALETTE_SLOTS + 8;
    mc.m.a(1) = PALETTE_BUFFERS + 32;
    ASSERT_TRUE(mc.m.call(STEP_PALETTE_FADE));
    Fade got = mc.get(1);
    EXPECT_EQ(got.buffer, target);
    EXPECT_EQ(got.slot.mode, 0x90) << "write-back set, fade cleared, cycle bit kept";
    EXPECT_EQ(got.slot.count, 0x11) << "the level untouched";
    EXPECT_EQ(mc.m.read8(FADE_STEP_SIZE), 0x99) << "the step size untouched";
    EXPECT_EQ(mc.m.read8(FADE_FRAME_MASK), 0x07);
    EXPECT_EQ(mc.m.a(1), PALETTE_BUFFERS + 64);
}

// The pass fades a slot with bit 6, cycles one with bit 4 alone, and passes the others by; the
// steps are stood in to see which ran with which record and buffer.
TEST(UpdatePaletteSlots, RunsTheStepEachSlotsModeAsksFor) {
    GameMachine m;
    // Slot 2 has both bits and must only fade; $80 and $20 must run neither step. Slots 30 and 31
    // show that the pass reaches the end of the table.
    const uint8_t modes[32] = {0x40, 0x10, 0x50, 0x00, 0x80, 0x20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                               0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x10, 0x40};
    for (uint32_t n = 0; n < 32; ++n) m.write8(PALETTE_SLOTS + 8 * n + 4, modes[n]);
    std::vector<std::pair<char, uint32_t>> calls;
    m.stand_in(STEP_PALETTE_FADE, [&](GameMachine& g) {
        calls.push_back({'f', (g.a(0) - PALETTE_SLOTS) / 8});
        EXPECT_EQ(g.a(1), PALETTE_BUFFERS + 32 * ((g.a(0) - PALETTE_SLOTS) / 8));
        g.a(1) += 32;  // the step moves the buffer pointer on itself
    });
    m.stand_in(STEP_PALETTE_CYCLE, [&](GameMachine& g) {
        calls.push_back({'c', (g.a(0) - PALETTE_SLOTS) / 8});
        EXPECT_EQ(g.a(1), PALETTE_BUFFERS + 32 * ((g.a(0) - PALETTE_SLOTS) / 8));
    });
    m.d(7) = 0x12340000;
    ASSERT_TRUE(m.call(UPDATE_PALETTE_SLOTS));
    const std::vector<std::pair<char, uint32_t>> want = {{'f', 0}, {'c', 1}, {'f', 2}, {'c', 30}, {'f', 31}};
    EXPECT_EQ(calls, want);
    // After 32 slots A0 has moved 32 x 8 = $100 bytes and A1 32 x 32 = $400 bytes, each to the end
    // of its table.
    EXPECT_EQ(m.a(0), 0x1095A6u);
    EXPECT_EQ(m.a(1), 0x1094A6u);
    // A DBRA loop counter ends at -1 in its low word.
    EXPECT_EQ(m.d(7) & 0xFFFF, 0xFFFFu);
}

}  // namespace
