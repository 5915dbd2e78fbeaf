// The stage-scroll, countdown and random-placement helpers: the layer scroll added to X, the
// word countdown that switches to the pending handler, the random countdown and height, and the
// ambient parameter block with its random speed from the speed table.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "34_object_initialisation_and_spawners/scenery_object_services.h"

namespace {

using namespace scenery_objects;

constexpr uint32_t ADD_STAGE_SCROLL_X = 0x0188A8, COUNTDOWN_WAIT = 0x0188B6, SET_RANDOM_COUNTDOWN = 0x0188C6,
                   ADD_RANDOM_HEIGHT = 0x0188D2, APPLY_AMBIENT_PARAMS = 0x0188E0,
                   SET_RANDOM_AMBIENT_SPEED = 0x018DC4, SPEED_TABLE = 0x018DE6, PARAM_BLOCK = 0x018A7C;
constexpr uint32_t LAYER_SCROLL_X = 0x100A4C;

TEST(AddStageScrollX, AddsTheChosenLayerLong) {
    struct Case {
        uint16_t offset;
        uint32_t x, layer, sum;
        uint8_t ccr;  // X N Z V C
    };
    // The flag byte is X 0x10, N 0x08, Z 0x04, V 0x02, C 0x01. 0x00100000 + 0xFFF00000 wraps to 0
    // and sets X, Z and C, or 0x15. 0x7FFF0000 + 0x00010000 turns negative and sets N and V, or
    // 0x0A.
    for (const Case& c : {
             Case{0, 0x00100000, 0x00020000, 0x00120000, 0x00},
             Case{4, 0x00100000, 0xFFF00000, 0x00000000, 0x15},  // carry out, zero
             Case{8, 0x7FFF0000, 0x00010000, 0x80000000, 0x0A},  // signed overflow
             Case{12, 0x00000000, 0x80000000, 0x80000000, 0x08},
         }) {
        SCOPED_TRACE(c.offset);
        GameMachine m;
        // The four layers get different values before the chosen one is overwritten, so reading
        // the wrong layer gives a wrong sum. D0 is a byte offset, not an index: 8 selects the
        // third long.
        for (uint32_t k = 0; k < 4; ++k) m.write32(LAYER_SCROLL_X + 4 * k, 0x11110000 * (k + 1));
        m.write32(LAYER_SCROLL_X + c.offset, c.layer);
        m.a(4) = BLOCK;
        m.write32(BLOCK + 32, c.x);
        m.d(0) = c.offset;
        const auto before = registers();
        ASSERT_TRUE(m.call(ADD_STAGE_SCROLL_X));
        EXPECT_EQ(m.read32(BLOCK + 32), c.sum);
        EXPECT_EQ(m.d(1), c.layer);
        EXPECT_EQ(m.a(0), 0x100A00u);
        EXPECT_EQ(ccr(), c.ccr);
        // Only D1, which holds the layer long, and A0 may change; a caller can rely on the rest,
        // D0 included.
        expect_registers_kept(before, {1, 8});
    }
}

TEST(CountdownWaitHandler, SwitchesOnTheRunAfterZero) {
    struct Case {
        uint16_t count;
        int runs_before_switch;  // runs that only count down
    };
    // A count of 2 goes to 1, then 0, and the third run borrows and switches. 0x8001 needs 32769
    // counting runs first, which shows that the word is treated as unsigned.
    for (const Case& c : {Case{0, 0}, Case{2, 2}, Case{0x8001, 0x8001}}) {
        SCOPED_TRACE(c.count);
        GameMachine m;
        m.a(4) = BLOCK;
        m.write32(BLOCK, COUNTDOWN_WAIT);
        m.write32(BLOCK + 12, 0x80012345);  // switch bit and all, copied whole
        m.write16(BLOCK + 22, c.count);
        const auto before = registers();
        for (int run = 0; run < c.runs_before_switch; ++run) {
            ASSERT_TRUE(m.call(COUNTDOWN_WAIT));
            ASSERT_EQ(m.read32(BLOCK), COUNTDOWN_WAIT) << "run " << run;
        }
        ASSERT_TRUE(m.call(COUNTDOWN_WAIT));
        EXPECT_EQ(m.read32(BLOCK), 0x80012345u);
        EXPECT_EQ(m.read16(BLOCK + 22), 0xFFFF);
        expect_registers_kept(before, {});
    }
}

TEST(SetRandomCountdown, StoresTheRandomByteAsAWord) {
    for (uint32_t value : {0x00u, 0xABu, 0xFFu}) {
        GameMachine m;
        stand_in_random(m, RANDOM_BYTE, value);
        m.a(4) = BLOCK;
        // The old 0x7777 shows that the whole word is written: a byte store would leave 0x77 in
        // one half.
        m.write16(BLOCK + 22, 0x7777);
        m.d(0) = 0xFFFFFFFF;
        ASSERT_TRUE(m.call(SET_RANDOM_COUNTDOWN));
        EXPECT_EQ(m.read16(BLOCK + 22), value);
        EXPECT_EQ(m.d(0), value);
        // The mask drops X. N stays clear even for 0xAB and 0xFF, because the flags describe the
        // zero-extended word and not the byte.
        EXPECT_EQ(ccr() & 0x0F, value == 0 ? 0x04 : 0x00);
    }
}

TEST(AddRandomHeight, AddsTheMaskedByteToTheHeightWord) {
    struct Case {
        uint32_t random;
        uint16_t mask, height, result;
    };
    // The mask is applied before the add: 0xFF & 0x3F = 0x3F, and 0x10 + 0x3F = 0x4F. In the last
    // case 0xFFF0 + 0xFF = 0x100EF, of which the word keeps 0x00EF.
    for (const Case& c : {
             Case{0xFF, 0x003F, 0x0010, 0x004F},
             Case{0x5A, 0x000F, 0x0000, 0x000A},
             Case{0xFF, 0x00FF, 0xFFF0, 0x00EF},  // the carry out of the word is lost
         }) {
        SCOPED_TRACE(c.height);
        GameMachine m;
        stand_in_random(m, RANDOM_BYTE, c.random);
        m.a(4) = BLOCK;
        m.write16(BLOCK + 40, c.height);
        // The words on both sides are guards. A long-sized add would carry into the word at +38 or
        // disturb the one at +42.
        m.write16(BLOCK + 42, 0x1234);
        m.write16(BLOCK + 38, 0x5678);
        m.d(1) = c.mask;
        ASSERT_TRUE(m.call(ADD_RANDOM_HEIGHT));
        EXPECT_EQ(m.read16(BLOCK + 40), c.result);
        EXPECT_EQ(m.read16(BLOCK + 42), 0x1234);
        EXPECT_EQ(m.read16(BLOCK + 38), 0x5678);
        EXPECT_EQ(m.d(0), c.random & c.mask);
    }
}

// A speed table whose longs say their row and column, so the entry read is visible.
void patch_speed_table(GameMachine& m) {
    // Rows count from 1, so row 1 is the first 16 bytes. Row 2, column 3 holds 0x0002 and 0x4000,
    // read as 0x00024000.
    std::vector<uint16_t> words;
    for (uint16_t row = 0; row < 3; ++row)
        for (uint16_t col = 0; col < 4; ++col) {
            words.push_back(static_cast<uint16_t>(row + 1));
            words.push_back(static_cast<uint16_t>(0x1000 * (col + 1)));
        }
    m.patch_rom(SPEED_TABLE, words);
}

TEST(SetRandomAmbientSpeed, ReadsRowAndColumnAndSetsVelocityByFacing) {
    struct Case {
        uint16_t row;
        uint32_t random;
        uint8_t facing;
        uint32_t speed, velocity;
    };
    // The random byte masked with 0x0C is already the byte offset of a long in the row: 0xF7 gives
    // 4, the second column, and 0x0C gives 12, the fourth. The speed at +64 stays positive; only
    // the velocity at +52 takes the sign of the facing.
    for (const Case& c : {
             Case{1, 0x00, 0x00, 0x00011000, 0x00011000},
             Case{1, 0xF7, 0x00, 0x00012000, 0x00012000},  // only bits 2-3 pick the column
             Case{2, 0x0C, 0x00, 0x00024000, 0x00024000},
             Case{3, 0x08, 0x80, 0x00033000, 0xFFFCD000},  // facing the other way: negated
         }) {
        SCOPED_TRACE(testing::Message() << c.row << " " << c.random);
        GameMachine m;
        patch_speed_table(m);
        stand_in_random(m, RANDOM_BYTE, c.random);
        m.a(4) = BLOCK;
        m.write16(BLOCK + 128, c.row);
        m.write8(BLOCK + 88, c.facing);
        // A marker value, because the routine must hand A0 back unchanged although it reads a
        // table.
        m.a(0) = 0x00123456;
        ASSERT_TRUE(m.call(SET_RANDOM_AMBIENT_SPEED));
        EXPECT_EQ(m.read32(BLOCK + 64), c.speed);
        EXPECT_EQ(m.read32(BLOCK + 52), c.velocity);
        EXPECT_EQ(m.d(0), c.velocity);
        EXPECT_EQ(m.a(0), 0x00123456u);
    }
}

TEST(ApplyAmbientParams, StoresTheBlockStartsTheActionAndPlacesTheObject) {
    GameMachine m;
    patch_speed_table(m);
    // The words are, in order, the speed row, the word for +130, the action and the height mask.
    m.patch_rom(PARAM_BLOCK, {0x0002, 0x0005, 0x0031, 0x001F});
    ServiceLog log;
    stand_in_object_services(m, log);
    // One byte answers both draws: 0x2C & 0x1F = 0x0C is added to the height 0x0100, and 0x2C &
    // 0x0C = 12 selects the fourth long of row 2, 0x00024000. The row has to be in the block
    // before the speed is picked, since the speed routine reads it from +128.
    stand_in_random(m, RANDOM_BYTE, 0x2C);  // height 0x0C after the mask, column 3
    m.a(4) = BLOCK;
    m.a(0) = PARAM_BLOCK;
    m.write16(BLOCK + 40, 0x0100);
    m.write8(BLOCK + 88, 0x00);
    ASSERT_TRUE(m.call(APPLY_AMBIENT_PARAMS));
    EXPECT_EQ(m.read16(BLOCK + 128), 2);
    EXPECT_EQ(m.read16(BLOCK + 130), 5);
    EXPECT_EQ(log.actions(), std::vector<uint16_t>{0x0031});
    EXPECT_TRUE(log.action_flag_set());
    EXPECT_EQ(m.read16(BLOCK + 40), 0x010C);
    EXPECT_EQ(m.read32(BLOCK + 64), 0x00024000u);
    EXPECT_EQ(m.read32(BLOCK + 52), 0x00024000u);
    // A0 moves past three words and is left on the mask, not behind the block.
    EXPECT_EQ(m.a(0), PARAM_BLOCK + 6);
    EXPECT_EQ(m.d(0), 0x00024000u);
}

}  // namespace
