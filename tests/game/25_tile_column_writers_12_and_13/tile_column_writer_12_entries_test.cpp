// The routines of sprite_column_writer_12 entered inside its tile steps: each runs the rest of
// its step and every later step to the column end without stopping, whatever the budget; the
// entries in a branch's displacement keep their decoded effects (ORI.B #$1A,D6 skipping the
// flag byte load, ORI.B #$45,D4 staying in D4 for the rest of the run).
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "tile_column_writer_12_fixture.h"

namespace {

using namespace column_writer_12;

struct Entry {
    uint32_t address;
    int step;  // the tile step it lies in: the last one is 0
    int offset;  // from that step's start
};

const Entry entries[] = {
    {0x00624C, 12, 2},  {0x006284, 11, 6},  {0x006286, 11, 8},  {0x0062C4, 10, 18}, {0x0062C6, 10, 20},
    {0x0062E6, 9, 0},   {0x006310, 9, 42},  {0x006316, 9, 48},  {0x006320, 8, 6},   {0x006384, 6, 2},
    {0x006386, 6, 4},   {0x006388, 6, 6},   {0x00638A, 6, 8},   {0x00639A, 6, 24},  {0x0063C4, 5, 14},
    {0x0063C6, 5, 16},  {0x006400, 4, 22},  {0x006402, 4, 24},  {0x006420, 3, 2},   {0x00642C, 3, 14},
    {0x006432, 3, 20},  {0x006442, 3, 36},  {0x006462, 2, 16},  {0x006464, 2, 18},  {0x006466, 2, 20},
    {0x006484, 2, 50},  {0x006486, 1, 0},   {0x006488, 1, 2},   {0x006498, 1, 18},  {0x0064BA, 0, 0},
    {0x0064C4, 0, 10},  {0x0064C6, 0, 12},  {0x0064C8, 0, 14},  {0x0064E2, 0, 40},  {0x0064E4, 0, 42},
};

// From a column state with no flag byte due (D3 = 100), each routine reads the bytes of the
// tiles it reaches, steps the address twice per tile, loads flag bytes only where its entry
// sets D3 to 3 (at +2, +4 and +6), and calls the tail at the column end even with the budget
// already reached.
TEST(SpriteColumnWriter12Entries, RunToTheColumnEndWithoutStopping) {
    for (const Entry& e : entries) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << e.address);
        ASSERT_EQ(step(e.step) + e.offset, e.address);
        GameMachine m;
        clear_vram();
        Piece p;
        p.blank_code = 0x10;
        p.rows_minus_1 = 15;
        load_column_state(m, p, 4);
        m.write16(SPRITE_TABLE_INDEX, 0x0123);
        const uint32_t a0 = m.a(0), a1 = m.a(1), a2 = m.a(2), stack = m.a(7);
        m.run_block(e.address, cpu.cycles);

        expect_tail_reached(m, stack, RETURN, 0x11u, "MOVEQ #1,D6 and byte +13");
        EXPECT_EQ(m.read16(SPRITE_TABLE_INDEX), 0x0123) << "counted after the tail";

        const uint32_t tiles = e.step + (e.offset <= 18 ? 1 : 0);
        const uint32_t palettes = e.step + (e.offset <= 30 ? 1 : 0);
        const uint32_t address_steps = 2 * e.step + 1 + (e.offset <= 22 ? 1 : 0);
        uint32_t flag_loads = 0;
        if (e.offset == 2 || e.offset == 6) flag_loads = e.step / 4;
        if (e.offset == 4) flag_loads = 1 + e.step / 4;
        EXPECT_EQ(m.a(0) - a0, tiles);
        EXPECT_EQ(m.a(1) - a1, palettes);
        EXPECT_EQ(m.a(2) - a2, flag_loads);
        EXPECT_EQ(m.d(5) >> 16, 64 * 4 + address_steps);
        EXPECT_EQ(m.d(4), e.offset == 14 ? 0x00010045u : 0x00010000u);
    }
}

// ORI.B #$1A,D6 at +2: no flag byte load, D3 = 3, and the tile takes the bits left in D1.
TEST(SpriteColumnWriter12Entries, EntryInTheFlagCountBranchUsesTheBitsLeft) {
    GameMachine m;
    clear_vram();
    Piece p;
    p.blank_code = 0xFF;
    p.rows_minus_1 = 1;
    load_column_state(m, p, 4);
    m.d(1) = 0xC0;  // the pair 11 for step 1's tile, 00 for step 0's
    m.d(3) = 0;  // a load would be due at +0
    m.d(6) = 0x12345600;
    m.d(7) = 0;
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    const uint32_t a2 = m.a(2);
    const Counters before = counters();
    m.run_block(0x006488);
    EXPECT_EQ(m.a(2), a2);
    EXPECT_EQ(m.d(3), 2u) << "3 from MOVEQ, then step 0's count";
    EXPECT_EQ(vram(64 * 4), tile_byte(0)) << "first flag bit: high byte 0";
    EXPECT_EQ(vram(64 * 4 + 1), attribute_word(p, 0) + 2) << "second flag bit: + 2";
    EXPECT_EQ(vram(64 * 4 + 2), tile_number(p, 1));
    EXPECT_EQ(vram(64 * 4 + 3), attribute_word(p, 1));
    EXPECT_EQ(m.d(6), 0u) << "the column end's D6 replaces the ORI.B's";
    // ORI.B and MOVEQ, step 1's rest with both bits set, step 0, the column end without the
    // tail and the last column's loop step with the RTS.
    expect_added(before, 12 + (132 + 12) + 142 + 26 + 52, 2 + 16 + 15 + 3 + 4);
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
}

// ORI.B #$45,D4 at +14: the CLR.W is skipped, and the $45 that every later ADD.L D4,D5 adds
// to the low word carries into the address when the tile number is above $FFBA.
TEST(SpriteColumnWriter12Entries, EntryInTheFlagBitBranchKeepsItsOrInD4) {
    GameMachine m;
    clear_vram();
    Piece p;
    p.blank_code = 0xFF;
    load_column_state(m, p, 4);
    m.write8(DATA + 2, 0xC0);
    m.d(5) = (64 * 4) << 16 | 0xFF00;
    m.d(7) = 0;
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    set_ccr(m, 0x01);  // C set: the CLR.W would have run from the branch
    m.run_block(0x0064C8);
    EXPECT_EQ(m.d(4), 0x00010045u);
    EXPECT_EQ(vram(64 * 4), 0xFFC0) << "high byte kept";
    EXPECT_EQ(vram(64 * 4 + 1), 0) << "the address moved on by two";
    EXPECT_EQ(vram(64 * 4 + 2), attribute_word(p, 0));
    EXPECT_EQ(m.d(5) & 0xFFFF, (attribute_word(p, 0) + 0x45) & 0xFFFF);
}

}  // namespace
