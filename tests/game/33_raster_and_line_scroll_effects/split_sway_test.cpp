// The raster-split effect's sway: split_sway_step turns the phase, stores amplitude x sine and
// runs the handler of the sway state; the handlers move the amplitude toward their targets.
// split_sway_swell takes its angle from D1 and grows the amplitude without limit.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

// Checks how the split's sway turns a phase into an offset and how its amplitude changes from step
// to step. A step leads from the phase at +136 to an angle in D1, through the stood-in sine
// multiplication to the offset at +140, then through a table of addresses indexed by the state at
// +160 to a handler for the amplitude at +128. The tests that take this path patch the table into
// ROM first; the resume entries and the swell are called without it.
constexpr uint32_t BLOCK = 0x100A00;
constexpr uint32_t MULTIPLY_BY_SINE_TABLE = 0x072BC0;
constexpr uint32_t SPLIT_SWAY_STATES = 0x010D58;

struct MultiplyCall {
    uint32_t d0, d1;
    bool operator==(const MultiplyCall&) const = default;
};

// The state table as the handlers lie after it: idle, grow, shrink, build.
void patch_state_table(GameMachine& m) {
    // Each pair of words is one long address, high word first, so state 1 reads $00010D6A. The
    // four longs take 16 bytes and end at $010D68, where the idle handler begins.
    m.patch_rom(SPLIT_SWAY_STATES, {0x0001, 0x0D68, 0x0001, 0x0D6A, 0x0001, 0x0D86, 0x0001, 0x0DA0});
}

TEST(SplitSwayStep, PhaseStepSineAndState) {
    struct Case {
        const char* what;
        uint32_t phase;
        uint32_t angle;   // D1 at the call: angle in bits 0-7, sign in bit 8
        uint32_t phase_after;
    };
    // D1 is the phase doubled with its halves swapped, and the stored phase is (phase + $8000) &
    // $FF8000. $7F027FFF doubles to $FE04FFFE and swaps to $FFFEFE04, but $00028000 is stored, so
    // the stray bits are gone by the next step.
    const Case cases[] = {
        {"phase 0", 0x00000000, 0x000, 0x00008000},
        {"bit 23 gives the sign", 0x00818000, 0x103, 0x00820000},
        {"$FF8000 is angle 255 negated, and the phase wraps to 0", 0x00FF8000, 0x1FF, 0x00000000},
        {"bits outside 15-23 count for this call only", 0x7F027FFF, 0xFFFEFE04, 0x00028000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        patch_state_table(m);
        m.a(4) = BLOCK;
        m.write32(BLOCK + 136, c.phase);
        m.write32(BLOCK + 128, 0x00200000);
        m.write16(BLOCK + 160, 0);
        std::vector<MultiplyCall> calls;
        m.stand_in(MULTIPLY_BY_SINE_TABLE, [&](GameMachine& g) {
            calls.push_back({g.d(0), g.d(1)});
            g.d(0) = 0xFFF38000;
        });
        ASSERT_TRUE(m.call(0x010D24));
        const std::vector<MultiplyCall> expected = {{0x00200000, c.angle}};
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(m.read32(BLOCK + 136), c.phase_after);
        EXPECT_EQ(m.read32(BLOCK + 140), 0xFFF38000u);
        EXPECT_EQ(m.read32(BLOCK + 128), 0x00200000u);
        // A0 still holds the handler address taken from the table, here that of idle.
        EXPECT_EQ(m.a(0), 0x010D68u);
    }
}

// One step in each state: the amplitude's move and the state it leaves.
TEST(SplitSwayStep, StateHandlers) {
    struct Case {
        const char* what;
        uint16_t state;
        uint32_t amplitude;
        uint16_t position;
        uint32_t amplitude_after;
        uint16_t state_after;
    };
    // Grow adds $1000, shrink takes off $0E80 and build adds $0E80; the new integer word is then
    // compared with the limit. $00810000 - $0E80 = $0080F180 has the word 128 and ends the shrink
    // despite its fraction. The cases at -32768 need the overflow flag: -32768 - 240 wraps to
    // 32528, so the sign bit alone would call it greater.
    const Case cases[] = {
        {"idle keeps everything", 0, 0x00500000, 0, 0x00500000, 0},
        {"grow below 160", 1, 0x009EF000, 0, 0x009F0000, 1},
        {"grow reaching 160 turns to shrink", 1, 0x009FF000, 0, 0x00A00000, 2},
        {"grow: only the integer word counts", 1, 0x009FE000, 0, 0x009FF000, 1},
        {"shrink above 128", 2, 0x00820000, 0, 0x0081F180, 2},
        {"shrink reaching 128 (and a fraction) turns idle", 2, 0x00810000, 0, 0x0080F180, 0},
        {"build below 240", 3, 0x00100000, 959, 0x00100E80, 3},
        {"build reaching 240 turns idle", 3, 0x00EFF180, 100, 0x00F00000, 0},
        {"build with the split at 960 or below it does nothing", 3, 0x00100000, 960, 0x00100000, 3},
        {"build compares the position signed", 3, 0x00100000, 0x8000, 0x00100E80, 3},
        {"grow compares the amplitude signed", 1, 0xFFF00000, 0, 0xFFF01000, 1},
        {"shrink compares the amplitude signed", 2, 0xFFF00E80, 0, 0xFFF00000, 0},
        {"build compares the amplitude signed", 3, 0xFF000000, 0, 0xFF000E80, 3},
        {"build: an amplitude word of -32768 is below 240", 3, 0x7FFFF180, 0, 0x80000000, 3},
        {"grow: an amplitude word of -32768 is below 160", 1, 0x7FFFF000, 0, 0x80000000, 1},
        {"shrink: an amplitude word of 32767 is above 128", 2, 0x80000E7F, 0, 0x7FFFFFFF, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        patch_state_table(m);
        m.a(4) = BLOCK;
        m.write32(BLOCK + 128, c.amplitude);
        m.write16(BLOCK + 160, c.state);
        // The 68000 keeps the high word of a long first, so this sets the integer part of the
        // position.
        m.write16(BLOCK + 144, c.position);
        m.stand_in(MULTIPLY_BY_SINE_TABLE, [](GameMachine& g) { g.d(0) = 0x1234; });
        ASSERT_TRUE(m.call(0x010D24));
        EXPECT_EQ(m.read32(BLOCK + 128), c.amplitude_after);
        EXPECT_EQ(m.read16(BLOCK + 160), c.state_after);
        EXPECT_EQ(m.read32(BLOCK + 140), 0x1234u);
    }
}

// The handlers' resume entries run on the flags as found.
TEST(SplitSwayStep, ResumeEntries) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint8_t ccr;
        uint32_t amplitude;
        uint16_t state_after;
    };
    // $08 is the N flag. Grow's branch goes by the flags alone: the amplitude word 16 is far below
    // 160, yet clear flags turn the state to 2. $010DB4 makes its own comparison, so the same
    // flags give both results.
    const Case cases[] = {
        {"grow's branch, greater or equal", 0x010D78, 0x00, 0x00100000, 2},
        {"grow's branch, less", 0x010D78, 0x08, 0x00100000, 1},
        {"shrink's RTS", 0x010D96, 0x00, 0x00100000, 1},
        {"build's second comparison", 0x010DB4, 0x00, 0x00F00000, 0},
        {"build's second comparison, below 240", 0x010DB4, 0x00, 0x00EF0000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.a(4) = BLOCK;
        m.write32(BLOCK + 128, c.amplitude);
        m.write16(BLOCK + 160, 1);
        set_ccr(m, c.ccr);
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(m.read16(BLOCK + 160), c.state_after);
        EXPECT_EQ(m.read32(BLOCK + 128), c.amplitude);
    }
}

TEST(SplitSwaySwell, AngleFromD1AndUnboundedGrowth) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint32_t d1;
        uint32_t angle;
        uint32_t phase_after;
    };
    // $010D00 cuts the stored phase to bits 15-23 without advancing it: $FF12FFFF becomes
    // $00128000. The angle comes from D1 instead, $00C08000 doubled to $01810000 and swapped to
    // $181.
    const Case cases[] = {
        {"angle and sign from bits 15-23 of D1", 0x010D00, 0x00C08000, 0x181, 0x00128000},
        {"$010D08 leaves the phase unmasked", 0x010D08, 0x00008000, 0x001, 0xFF12FFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.a(4) = BLOCK;
        m.write32(BLOCK + 136, 0xFF12FFFF);
        m.write32(BLOCK + 128, 0x7FFFF000);
        m.write16(BLOCK + 160, 3);
        m.d(1) = c.d1;
        std::vector<MultiplyCall> calls;
        m.stand_in(MULTIPLY_BY_SINE_TABLE, [&](GameMachine& g) {
            calls.push_back({g.d(0), g.d(1)});
            g.d(0) = 0x00054000;
        });
        ASSERT_TRUE(m.call(c.entry));
        // The product uses the amplitude from before the growth; then $7FFFF000 + $1C00 =
        // $80000C00 passes the signed limit with no clamp.
        const std::vector<MultiplyCall> expected = {{0x7FFFF000, c.angle}};
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(m.read32(BLOCK + 136), c.phase_after);
        EXPECT_EQ(m.read32(BLOCK + 140), 0x00054000u);
        EXPECT_EQ(m.read32(BLOCK + 128), 0x80000C00u);
        // The swell grows the amplitude itself, so a pending build state must come through
        // unchanged.
        EXPECT_EQ(m.read16(BLOCK + 160), 3);
    }
}

}  // namespace
