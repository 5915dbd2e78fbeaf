// The raster-split effect's motion subroutines: the decaying bounce, the steps through
// split_value_table, the accelerated and plain moves and the bob above the base position.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

// Runs the split's motion subroutines by ROM address on a GameMachine and checks what they leave
// in the object's RAM block and in D0. A case points A4 at the block, fills the fields the entry
// reads and calls it; the sine multiplications are stood in by lambdas that record their input
// registers. No state passes between cases, since each builds a new machine. Positions, velocities
// and products are 16.16 fixed point, so $00018000 is 1.5.
constexpr uint32_t BLOCK = 0x100A00;
constexpr uint32_t MULTIPLY_BY_SINE = 0x072B90, MULTIPLY_BY_SINE_TABLE = 0x072BC0;
constexpr uint32_t SPLIT_VALUE_TABLE = 0x010C9A;

struct MultiplyCall {
    uint32_t d0, d1;
    bool operator==(const MultiplyCall&) const = default;
};

TEST(SplitBounceStep, OffsetFromTheAmplitudeAndSineThenPhaseAndDecay) {
    struct Case {
        const char* what;
        uint8_t phase;
        uint16_t amplitude;
        uint8_t phase_after;
        uint16_t amplitude_after;
    };
    // The sine gets the phase from before the step; afterwards the phase becomes (phase + $10) &
    // $7F and the amplitude loses 4 as a word. $F8 + $10 = $108 is stored as $08, and amplitude
    // $0002 becomes $FFFE, with no clamp at 0.
    const Case cases[] = {
        {"first half-turn", 0x20, 0x0A80, 0x30, 0x0A7C},
        {"a phase of $F8 is used as it is, then folded to $08", 0xF8, 0x0300, 0x08, 0x02FC},
        {"phase $70 steps to $80 and folds to 0", 0x70, 0x0100, 0x00, 0x00FC},
        {"amplitude below 4 wraps", 0x00, 0x0002, 0x10, 0xFFFE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.a(4) = BLOCK;
        m.write8(BLOCK + 174, c.phase);
        m.write16(BLOCK + 170, c.amplitude);
        m.write16(BLOCK + 72, 0x7777);
        // D0 must be cleared before the amplitude byte goes in, while only the low byte of D1 is
        // replaced by the phase, so $ABCDEF survives above it.
        m.d(0) = 0xFFFFFFFF;
        m.d(1) = 0xABCDEF00;
        std::vector<MultiplyCall> calls;
        m.stand_in(MULTIPLY_BY_SINE, [&](GameMachine& g) {
            calls.push_back({g.d(0), g.d(1)});
            g.d(0) = 0xFFFD8000;  // -2.5: the integer word is $FFFD
        });
        ASSERT_TRUE(m.call(0x010C34));
        const std::vector<MultiplyCall> expected = {{uint32_t(c.amplitude >> 8) << 16, 0xABCDEF00u | c.phase}};
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(m.read16(BLOCK + 72), 0xFFFD);
        EXPECT_EQ(m.read8(BLOCK + 174), c.phase_after);
        EXPECT_EQ(m.read16(BLOCK + 170), c.amplitude_after);
    }
}

// The resume entries: $010C3A loads the amplitude byte without clearing D0 first; $010C40 calls
// with D0 and D1 as found.
TEST(SplitBounceStep, ResumeEntriesUseTheRegistersAsFound) {
    struct Case {
        uint32_t entry;
        uint32_t d0_at_call;
    };
    // At $010C3A the byte $05 replaces the low byte of $1234AB77 and the halves are swapped, which
    // gives $AB051234. $010C40 lies past both steps, so D0 arrives untouched.
    const Case cases[] = {{0x010C3A, 0xAB051234}, {0x010C40, 0x1234AB77}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        m.a(4) = BLOCK;
        m.write8(BLOCK + 170, 0x05);
        m.d(0) = 0x1234AB77;
        m.d(1) = 0x42;
        uint32_t seen = 0;
        m.stand_in(MULTIPLY_BY_SINE, [&](GameMachine& g) { seen = g.d(0); });
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(seen, c.d0_at_call);
    }
}

std::vector<uint16_t> table_words() {
    std::vector<uint16_t> words;
    // Word i is $1100 * (i + 1), so a value read back tells its offset: byte offset 8 is words 4
    // and 5, $5500 and $6600. Thirteen words take 26 bytes and end at $010CB4, the accelerate
    // entry; one more would overwrite its code.
    for (uint16_t i = 0; i < 13; ++i) words.push_back(static_cast<uint16_t>(0x1100 * (i + 1)));
    return words;
}

TEST(SplitTableSteps, StepOnRequestOnly) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint16_t request, offset;
        uint16_t offset_after;
        uint32_t value_after;
        uint16_t d0_after;
    };
    // Both 1 and $8000 count as a request. The offset is not limited at 0: a step back gives
    // $FFFC, an index of -4, so the long comes from the ROM in front of the patched table, where
    // $4E75 is the 68000's RTS.
    const Case cases[] = {
        {"next without a request changes nothing", 0x010C5E, 0, 4, 4, 0x99999999, 0},
        {"next steps 4 bytes on", 0x010C5E, 1, 4, 8, 0x55006600, 8},
        {"previous steps 4 bytes back", 0x010C7C, 0x8000, 8, 4, 0x33004400, 4},
        {"previous from 0 reads 4 bytes before the table", 0x010C7C, 1, 0, 0xFFFC,
         static_cast<uint32_t>(0x00A6) << 16 | 0x4E75, 0xFFFC},
        {"previous without a request changes nothing", 0x010C7C, 0, 8, 8, 0x99999999, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.patch_rom(SPLIT_VALUE_TABLE, table_words());
        m.a(4) = BLOCK;
        m.write16(BLOCK + 162, c.request);
        m.write16(BLOCK + 164, c.offset);
        m.write32(BLOCK + 166, 0x99999999);
        m.d(0) = 0xABCD1234;
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(m.read16(BLOCK + 162), 0);
        EXPECT_EQ(m.read16(BLOCK + 164), c.offset_after);
        EXPECT_EQ(m.read32(BLOCK + 166), c.value_after);
        // The upper half of D0 is left alone; the lower half ends as the new offset, or as the
        // request word 0 when there was none.
        EXPECT_EQ(m.d(0), 0xABCD0000u | c.d0_after);
        EXPECT_EQ(m.a(4), BLOCK);
    }
}

TEST(SplitMoves, AccelerateAndMove) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint32_t position, velocity, acceleration;
        uint32_t position_after, velocity_after, d0_after;
    };
    // $20000 + $3000 = $23000 uses the velocity before it grows to $3080; the other order would
    // give $23080. In the wrap case $FFFF0000 + $18000 drops the carry and leaves $8000.
    const Case cases[] = {
        {"accelerate adds the old velocity first", 0x010CB4, 0x00020000, 0x00003000, 0x00000080,
         0x00023000, 0x00003080, 0x00000080},
        {"accelerate wraps modulo 2^32", 0x010CB4, 0xFFFF0000, 0x00018000, 0xFFFFFF00, 0x00008000, 0x00017F00,
         0xFFFFFF00},
        {"move adds the velocity and keeps it", 0x010CC6, 0x00100000, 0xFFFF8000, 0x00000080, 0x000F8000,
         0xFFFF8000, 0xFFFF8000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.a(4) = BLOCK;
        m.write32(BLOCK + 144, c.position);
        m.write32(BLOCK + 152, c.velocity);
        m.write32(BLOCK + 156, c.acceleration);
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(m.read32(BLOCK + 144), c.position_after);
        EXPECT_EQ(m.read32(BLOCK + 152), c.velocity_after);
        EXPECT_EQ(m.read32(BLOCK + 156), c.acceleration);
        EXPECT_EQ(m.d(0), c.d0_after);
    }
}

// $010CCA adds D0 as found.
TEST(SplitMoves, MoveResumeAddsD0AsFound) {
    GameMachine m;
    m.a(4) = BLOCK;
    m.write32(BLOCK + 144, 0x00010000);
    // If this entry reloaded the velocity from the block, the sum would be $8000FFFF instead of
    // $00018000.
    m.write32(BLOCK + 152, 0x7FFFFFFF);
    m.d(0) = 0x00008000;
    ASSERT_TRUE(m.call(0x010CCA));
    EXPECT_EQ(m.read32(BLOCK + 144), 0x00018000u);
}

TEST(SplitBob, TwelveTimesTheTableValueAboveTheBase) {
    struct Case {
        const char* what;
        uint32_t phase;
        uint32_t angle;
    };
    // The angle is (phase >> 15) & $FF: $00128000 gives $25, and $00FFFFFF gives $1FF, from which
    // bit 8 is cut.
    const Case cases[] = {
        {"angle from bits 15-22", 0x00128000, 0x25},
        {"bit 23 and the low bits are ignored", 0x00FFFFFF, 0xFF},
        {"bits above 23 are ignored", 0xFF000000, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.a(4) = BLOCK;
        m.write32(BLOCK + 136, c.phase);
        // The base is 64.0 and the stood-in product 6.5, so the position must come out as 70.5,
        // $00468000.
        m.write32(BLOCK + 148, 0x00400000);
        std::vector<MultiplyCall> calls;
        m.stand_in(MULTIPLY_BY_SINE_TABLE, [&](GameMachine& g) {
            calls.push_back({g.d(0), g.d(1)});
            g.d(0) = 0x00068000;
        });
        ASSERT_TRUE(m.call(0x010CD0));
        const std::vector<MultiplyCall> expected = {{0x000C0000, c.angle}};
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(m.read32(BLOCK + 144), 0x00468000u);
        EXPECT_EQ(m.d(0), 0x00468000u);
        EXPECT_EQ(m.read32(BLOCK + 136), c.phase);
    }
}

}  // namespace
