// Turning walkers: an untested walk of 60-123 passes, then a column lookup every pass; in a turn
// column the turn action steers the X velocity by the frame's angle, and when it ends the walker
// faces the other way and goes on in chain a. Out of -31..911 the block returns to spawner a.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ambient_figure_services.h"

namespace {

using namespace ambient_figures;

constexpr uint32_t START = 0x018E48, COUNT = 0x018E60, WALK = 0x018E7C, TURN_STEP = 0x018EB2,
                   COLUMNS = 0x018F1E, PROFILES = 0x018F64;

struct Walker {
    GameMachine m;
    AmbientServices s;
    Walker() {
        s.install(m);
        m.a(4) = BLOCK;
        // Turn-column table: column 5 (X 160-191) is a turn column, all others are not.
        std::vector<uint16_t> columns(14, 0x0101);
        columns[2] = 0x0100;
        m.patch_rom(COLUMNS, columns);
    }
};

TEST(TurningWalkers, StartCountsSixtyPlusTheLowSixBits) {
    for (uint32_t random : {0x00u, 0xFFu, 0x41u}) {
        SCOPED_TRACE(random);
        Walker w;
        stand_in_random(w.m, RANDOM_BYTE, random);
        w.m.write32(BLOCK, START);
        ASSERT_TRUE(w.m.call(START));
        EXPECT_EQ(w.m.read16(BLOCK + 22), 60 + (random & 63) - 1);  // counted once in the same pass
        EXPECT_EQ(w.m.read32(BLOCK), COUNT);
        EXPECT_EQ(w.s.objects.updates(), 1);
        EXPECT_EQ(w.s.objects.displays(), 1);
    }
}

// The untested walk counts unsigned: $8000 and 1 still walk untested, only 0 goes on to the walk.
TEST(TurningWalkers, CountStepEndsOnTheBorrow) {
    struct Case {
        uint16_t count, after;
        uint32_t handler;
    };
    for (const Case& c : {Case{0x8000, 0x7FFF, COUNT}, Case{1, 0, COUNT}, Case{0, 0xFFFF, WALK}}) {
        SCOPED_TRACE(c.count);
        Walker w;
        w.m.write16(BLOCK + 32, 100);  // not a turn column
        w.m.write16(BLOCK + 22, c.count);
        w.m.write32(BLOCK, COUNT);
        ASSERT_TRUE(w.m.call(COUNT));
        EXPECT_EQ(w.m.read16(BLOCK + 22), c.after);
        EXPECT_EQ(w.m.read32(BLOCK), c.handler);
        EXPECT_EQ(w.s.objects.updates(), 1);
    }
}

// One pass of the walk from the count step (countdown 0: borrow) or the walk step, by X.
TEST(TurningWalkers, ColumnLookupTurnsOrRecyclesByX) {
    struct Case {
        uint32_t entry;
        int16_t x;
        uint32_t handler_after;
        std::vector<uint16_t> actions;
        int draws;
    };
    for (const Case& c : {
             Case{COUNT, 100, WALK, {}, 1},
             Case{WALK, 160, TURN_STEP, {0x32}, 1},   // a turn column: turn action = walk + 2
             Case{WALK, 191, TURN_STEP, {0x32}, 1},
             Case{WALK, 159, WALK, {}, 1},
             Case{WALK, 192, WALK, {}, 1},
             Case{WALK, 911, WALK, {}, 1},            // index 28: the code's first byte, not zero
             Case{WALK, -32, WAIT_A, {}, 1},          // recycled, moved and drawn once more
             Case{WALK, 912, WAIT_A, {}, 1},
         }) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << std::dec << " " << c.x);
        Walker w;
        w.m.write16(BLOCK + 32, static_cast<uint16_t>(c.x));
        w.m.write16(BLOCK + 96, 0x30);
        w.m.write32(BLOCK, c.entry);
        w.m.write16(BLOCK + 128, 1);
        w.m.patch_rom(PROFILES + 4, {0x0001, 0x8F70});  // profile of row 1: zeros
        ASSERT_TRUE(w.m.call(c.entry));
        EXPECT_EQ(w.m.read32(BLOCK), c.handler_after);
        EXPECT_EQ(w.s.objects.actions(), c.actions);
        EXPECT_EQ(w.s.objects.updates(), c.draws);
        if (c.handler_after == TURN_STEP) {
            EXPECT_EQ(w.m.read32(BLOCK + 56), 0x2400u);
            EXPECT_TRUE(w.s.objects.action_flag_set());
        }
    }
}

// X from -31 to -1 shifts to index 2047, the byte 2047 bytes after the table's start.
TEST(TurningWalkers, NegativeXReadsIndex2047) {
    for (uint16_t byte_there : {0x00, 0x01}) {
        Walker w;
        // Index 2047 is the low byte of a JSR's address in the phase handlers ($01971D): the
        // case with 1 models a ROM whose byte there differs; only the walk reads it, as data.
        w.m.patch_placed_rom(COLUMNS + 2046, {byte_there});
        w.m.write16(BLOCK + 32, static_cast<uint16_t>(-31));
        w.m.write32(BLOCK, WALK);
        w.m.write16(BLOCK + 128, 1);
        w.m.patch_rom(PROFILES + 4, {0x0001, 0x8F70});
        ASSERT_TRUE(w.m.call(WALK));
        EXPECT_EQ(w.m.read32(BLOCK), byte_there == 0 ? TURN_STEP : WALK);
    }
}

// The frame's angle from the row's profile plus the facing byte, times the base speed.
TEST(TurningWalkers, TurnStepSteersBySpeedRowFrameAndFacing) {
    struct Case {
        uint16_t row;
        uint8_t frame, facing, angle;
    };
    for (const Case& c : {Case{1, 0, 0x00, 0x10}, Case{1, 3, 0x00, 0x40}, Case{2, 3, 0x00, 0x90},
                          Case{1, 3, 0x80, 0xC0}, Case{2, 3, 0x80, 0x10},  // facing adds 128, wrapping
                          Case{0x43, 3, 0x00, 0x90}}) {  // row x 4 above a byte: the frame index is cleared first
        SCOPED_TRACE(testing::Message() << c.row << " " << int(c.frame) << " " << int(c.facing));
        Walker w;
        w.m.patch_rom(PROFILES + 4, {0x0001, 0x8F70, 0x0001, 0x8F78});
        w.m.patch_rom(0x018F70, {0x1020, 0x3040, 0x5060, 0x7080, 0x1020, 0x3090, 0x5060, 0x7080});
        w.m.patch_rom(PROFILES + 0x10C, {0x0001, 0x8F78});  // row $43 (row $40 is placed code)
        w.m.write16(BLOCK + 128, c.row);
        w.m.write8(BLOCK + 102, c.frame);
        w.m.write8(BLOCK + 88, c.facing);
        w.m.write32(BLOCK + 64, 0x00018000);
        w.m.write32(BLOCK, TURN_STEP);
        ASSERT_TRUE(w.m.call(TURN_STEP));
        ASSERT_FALSE(w.s.helpers.cosine_angles().empty());
        EXPECT_EQ(w.s.helpers.cosine_angles()[0], c.angle);
        EXPECT_EQ(w.s.helpers.cosine_values()[0], 0x00018000u);
        EXPECT_EQ(w.m.read32(BLOCK + 52), w.s.cosine_result);
        EXPECT_EQ(w.m.read32(BLOCK), TURN_STEP);  // animation still running
        EXPECT_EQ(w.s.objects.updates(), 1);
    }
}

TEST(TurningWalkers, TurnEndFacesBackAndJoinsChainA) {
    Walker w;
    w.m.patch_rom(PROFILES + 4, {0x0001, 0x8F70});
    w.m.write16(BLOCK + 128, 1);
    w.m.write8(BLOCK + 88, 0x81);
    w.m.write16(BLOCK + 96, 0x32);
    w.m.write8(BLOCK + 126, 0x80);
    w.m.write32(BLOCK + 56, 0x2400);
    w.m.write32(BLOCK + 64, 0x00020000);
    w.s.cosine_result = 0x11111111;
    ASSERT_TRUE(w.m.call(TURN_STEP));
    EXPECT_EQ(w.m.read8(BLOCK + 88), 0x01);
    EXPECT_EQ(w.s.objects.actions(), std::vector<uint16_t>{0x31});
    EXPECT_TRUE(w.s.objects.action_flag_set());
    EXPECT_EQ(w.m.read32(BLOCK + 56), 0u);
    ASSERT_EQ(w.s.helpers.cosine_angles().size(), 2u);
    EXPECT_EQ(w.s.helpers.cosine_angles()[1], 120);
    EXPECT_EQ(w.s.helpers.cosine_values()[1], 0x00020000u);
    EXPECT_EQ(w.m.read32(BLOCK + 64), 0x11111111u);
    EXPECT_EQ(w.m.read32(BLOCK + 52), 0x11111111u);  // the last step's velocity, not re-applied
    EXPECT_EQ(w.m.read32(BLOCK), 0x018E16u);
}

// Inside the turn's handler store: ORI.B #$B2,D1, then the turn step.
TEST(TurningWalkers, EntryInsideTheHandlerStoreOrsD1) {
    Walker w;
    w.m.d(1) = 0xABCD0001;
    w.m.pc() = 0x018EAE;
    const Counters before = counters();
    w.m.run_block(0x018EAE);
    EXPECT_EQ(w.m.d(1), 0xABCD00B3u);
    EXPECT_EQ(w.m.pc(), 0x018F3Au);
    EXPECT_EQ(w.m.read32(w.m.a(7)), 0x018EB6u);
    expect_added(before, 8 + 18, 2);
    EXPECT_EQ(ccr() & 0x0F, 0x08);
}

// Inside the column table: the table's bytes (stand-ins: six ORI.B #0,D1 and the word $0001)
// and the routine's first words run as ORs (D0 |= $D040D040, so the profile index is that
// word, not the speed row), then the A0 load and the rest up to the cosine.
TEST(TurningWalkers, EntryInsideTheColumnTableRunsIntoTheAngleLoad) {
    const std::vector<uint16_t> table{0x0001, 0x0000, 0x0001, 0x0000, 0x0001, 0x0000, 0x0001, 0x0000,
                                      0x0001, 0x0000, 0x0001, 0x0000, 0x0001};
    auto prepare = [&table](GameMachine& m) {
        m.patch_rom(0x018F20, table);
        m.a(4) = BLOCK;
        m.d(0) = 0;
        m.d(1) = 0x01;
        m.write32(BLOCK + 64, 0x00030000);
    };
    Walker w;
    prepare(w.m);
    w.m.pc() = 0x018F20;
    w.m.run_block(0x018F20);
    EXPECT_EQ(w.m.pc(), MULTIPLY_BY_COSINE);
    EXPECT_EQ(w.m.read32(w.m.a(7)), 0x018F5Eu);
    EXPECT_EQ(w.m.d(0), 0x00030000u);
    GameMachine v;
    prepare(v);
    expect_verified_block(v, 0x018F20);
}

}  // namespace
