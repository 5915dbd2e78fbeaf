// refill_column_ends: rewrites only the blank ends of a group's columns. It takes the group's
// sprites from sprite_table_index, and for each column points VRAM_ADDRESS just behind the
// column's last tile and calls sprite_writer_tail; a column whose address falls in the text
// layer ($7000-$7FFF) stops it, with the word at $000000 loaded into D1.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"

namespace {

constexpr uint32_t REFILL = 0x004F1E, LOOP_HEAD = 0x004F46, TAIL = 0x004F70, TAIL_RETURN = 0x004F60;
constexpr uint32_t TOGGLE = 0x1056D0, TABLE_INDEX = 0x107662, GROUP = 0x105800;
constexpr uint32_t CALLER = 0x0037D4;
constexpr uint16_t UNTOUCHED = 0xABCD;

uint16_t vram(uint32_t address) { return video_state.vram[vram_index(static_cast<uint16_t>(address))]; }

// A group of last_column + 1 columns of last_tile + 1 tiles whose y_scale selects a table word
// of -16: four blank words behind the tiles of each column.
void set_group(GameMachine& m, uint16_t last_tile, uint8_t last_column) {
    const uint8_t y_scale = 0x47;  // column (0x48 >> 4) = 4
    m.patch_rom(0x005022 + 32 * last_tile + 2 * 4, {0xFFF0});
    m.a(4) = GROUP;
    m.write8(GROUP + 13, y_scale);
    m.write16(GROUP + 16, last_tile);
    m.write8(GROUP + 18, last_column);
    m.a(6) = 0x3C0000;
}

void mark_sprites(uint32_t first_sprite, uint32_t count) {
    for (uint32_t i = 0; i < 64 * count; ++i) video_state.vram[vram_index(static_cast<uint16_t>(64 * first_sprite + i))] = UNTOUCHED;
}

TEST(RefillColumnEnds, BlanksTheEndOfEveryColumnAndTakesTheSprites) {
    GameMachine m;
    set_group(m, 2, 2);  // three columns of three tiles
    m.write16(TOGGLE, 0x00BE);
    m.write16(TABLE_INDEX, 5);
    const uint32_t first = 0xBE + 1 + 5;
    mark_sprites(first, 4);
    video_state.vram_modulo = 3;
    m.d(0) = 0x77770003;
    m.d(1) = 0x12345678;
    m.d(3) = m.d(4) = m.d(5) = 0x55550000;
    m.d(7) = 0xFFFFFFFF;
    Counters start = counters();
    ASSERT_TRUE(m.call(REFILL));
    // The set-up, then per column the body, the tail with four words and the loop step; the
    // first two instructions run in the interpreter, so only the cycles are compared.
    EXPECT_EQ(cpu.cycles - start.cycles, 122 + 3 * (70 + 240 + 12 * 4) + 2 * 14 + 34);
    EXPECT_EQ(video_state.vram_modulo, 1);
    EXPECT_EQ(m.read16(TABLE_INDEX), 5 + 3);
    for (uint32_t column = 0; column < 4; ++column) {
        SCOPED_TRACE(testing::Message() << "column " << column);
        const uint32_t fill = 64 * (first + column) + 6;
        EXPECT_EQ(vram(fill - 1), UNTOUCHED) << "the tiles are left alone";
        for (uint32_t i = 0; i < 4; ++i) {
            EXPECT_EQ(vram(fill + i), column < 3 ? (i % 2 ? 0x0000 : 0x00FF) : UNTOUCHED) << "word " << i;
        }
        EXPECT_EQ(vram(fill + 4), UNTOUCHED);
    }
    EXPECT_EQ(m.d(3), 0x55550006u);
    EXPECT_EQ(m.d(4), 0x55550040u);
    EXPECT_EQ(m.d(5), 0x55550000u | (64 * first + 3 * 0x40 + 6));
    EXPECT_EQ(m.d(7), 0x0000FFFFu);
    EXPECT_EQ(m.d(0), 0x77773000u) << "D5 & $F000 of the last column";
    EXPECT_EQ(m.d(1), 0x12345678u);
    EXPECT_EQ(m.d(6), 0xFFF0u);
}

// A column whose fill address lies in the text layer stops the loop: the columns before it are
// blanked, the sprites are already taken, and D1 gets the first word of program ROM.
TEST(RefillColumnEnds, StopsAtTheTextLayer) {
    GameMachine m;
    set_group(m, 2, 3);  // four columns; the second one starts at sprite $1C0, word $7000
    m.write16(TOGGLE, 0);
    m.write16(TABLE_INDEX, 0x1BE);
    mark_sprites(0x1BF, 2);
    m.d(0) = 4;
    m.d(1) = 0x12340000;
    ASSERT_TRUE(m.call(REFILL));
    EXPECT_EQ(m.read16(TABLE_INDEX), 0x1BE + 4);
    EXPECT_EQ(vram(0x6FC6), 0x00FF) << "the column below the text layer is blanked";
    EXPECT_EQ(vram(0x6FC9), 0x0000);
    for (uint32_t i = 0; i < 0x40; ++i) EXPECT_EQ(vram(0x7000 + i), UNTOUCHED) << "word " << i;
    EXPECT_EQ(m.d(1), 0x12340000u | m.read16(0x000000));
    EXPECT_EQ(m.d(7), 2u) << "the columns after the one that stopped it";
    EXPECT_EQ(m.d(5) & 0xFFFF, 0x7006u);
}

// Each start point, one block: its cost to the tail call or to the stop's return, and its exit.
TEST(RefillColumnEnds, EachStartPointRunsToTheTailCallOrTheStop) {
    struct Case {
        const char* what;
        uint32_t entry;
        std::function<void(GameMachine&)> set;
        int64_t cycles;
        uint64_t instructions;
        bool stops;
    };
    // Registers as the set-up leaves them: sprite $20, three tiles a column, two columns left.
    auto in_loop = [](GameMachine& m) {
        m.d(5) = 0x0800;
        m.d(3) = 6;
        m.d(4) = 0x40;
        m.d(7) = 1;
    };
    // Inside the column, after the fill offset has been added.
    auto in_column = [](GameMachine& m) {
        m.d(5) = 0x0806;
        m.d(3) = 6;
        m.d(4) = 0x40;
        m.d(7) = 1;
    };
    auto text_layer = [](GameMachine& m) {
        m.d(5) = 0x7000;
        m.d(3) = 6;
        m.d(4) = 0x40;
    };
    const Case cases[] = {
        {"inside the modulo write", 0x004F20, nullptr, 184, 20, false},
        {"the + 1", 0x004F28, [](GameMachine& m) { m.d(5) = 0x001F; }, 164, 18, false},
        {"the shift", 0x004F2E, [](GameMachine& m) { m.d(5) = 0x0020; }, 148, 16, false},
        {"the shift, into the text layer", 0x004F2E, [](GameMachine& m) { m.d(5) = 0x01C0; }, 148, 16, true},
        {"the sprite take", 0x004F30, [](GameMachine& m) { m.d(5) = 0x0800; }, 130, 15, false},
        {"the sprite step", 0x004F42, in_loop, 78, 9, false},
        {"the loop head", LOOP_HEAD, in_loop, 70, 8, false},
        {"the loop head, into the text layer", LOOP_HEAD, text_layer, 70, 8, true},
        {"the guard", 0x004F4C, in_column, 58, 6, false},
        {"inside the compare", 0x004F54, in_column, 42, 4, true},
        {"the guard's branch, Z clear", 0x004F56, [&](GameMachine& m) { in_column(m); m.flag(FLAG_Z) = 0; }, 38, 3, false},
        {"the guard's branch, Z set", 0x004F56, [&](GameMachine& m) { in_column(m); m.flag(FLAG_Z) = 1; }, 38, 3, true},
        {"inside the guard's branch", 0x004F58, in_column, 34, 2, false},
        {"the address write", 0x004F5A, in_column, 26, 2, false},
        {"the return point, last column", TAIL_RETURN, [&](GameMachine& m) { in_loop(m); m.d(7) = 0; }, 34, 3, true},
        {"the return point, a further column", TAIL_RETURN, in_loop, 84, 10, false},
        {"the return", 0x004F66, nullptr, 16, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_group(m, 2, 1);
        m.write16(TOGGLE, 0);
        m.write16(TABLE_INDEX, 0x1F);
        m.d(0) = 2;
        m.d(1) = 0xAAAA0000;
        m.a(0) = 0x106000;
        m.write8(0x106000, 0x02);
        video_state.vram_modulo = 3;
        video_state.vram_addr = 0x1234;
        m.a(7) -= 4;
        m.write32(m.a(7), CALLER);
        const uint32_t stack = m.a(7);
        if (c.set) c.set(m);
        Counters start = counters();
        m.run_block(c.entry);
        expect_added(start, c.cycles, c.instructions);
        if (c.stops) {
            EXPECT_EQ(m.pc(), CALLER);
            EXPECT_EQ(m.a(7), stack + 4);
            EXPECT_EQ(video_state.vram_addr, 0x1234) << "no address written";
        } else {
            EXPECT_EQ(m.pc(), TAIL);
            EXPECT_EQ(m.a(7), stack - 4);
            EXPECT_EQ(m.read32(m.a(7)), TAIL_RETURN);
            if (c.entry == 0x004F58) {
                EXPECT_EQ(video_state.vram_addr, 0x1234) << "the address write was the OR's immediate";
            } else {
                EXPECT_EQ(video_state.vram_addr, m.d(5) & 0xFFFF);
                EXPECT_EQ(video_state.vram_addr & 0x3F, 6) << "just behind the column's three tiles";
            }
        }
        EXPECT_EQ(video_state.vram_modulo, 3) << "only the start of the routine writes the modulo";
        EXPECT_EQ(m.read8(0x106000), c.entry == 0x004F58 ? 0x87 : 0x02);
        uint32_t d1 = 0xAAAA0000;
        if (c.entry == 0x004F20) d1 |= 0x0004;                   // the OR decoded from the modulo write
        if (c.stops && c.entry < TAIL_RETURN) d1 |= m.read16(0);  // the text-layer stop
        EXPECT_EQ(m.d(1), d1);
        if (c.entry == 0x004F54) {
            EXPECT_EQ(m.d(0), 0u);
        }
    }
}

// The loop's branch back tests the budget: once it is reached the routine stops at the loop
// head with D5 already moved on and D7 already counted down.
TEST(RefillColumnEnds, TheBudgetStopsAtTheLoopHead) {
    GameMachine m;
    set_group(m, 2, 1);
    m.d(5) = 0x0806;
    m.d(4) = 0x40;
    m.d(7) = 1;
    Counters start = counters();
    m.run_block(TAIL_RETURN, 0);
    expect_added(start, 14, 2);
    EXPECT_EQ(m.pc(), LOOP_HEAD);
    EXPECT_EQ(m.d(5), 0x0846u);
    EXPECT_EQ(m.d(7), 0u);
}

}  // namespace
