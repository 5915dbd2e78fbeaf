// set_sprite_attribute_mask and set_sprite_palette_byte: the attribute word with its high byte
// cleared, the row of sprite_palette_steps and the level taken from the chosen attribute byte,
// the palette byte with its two short cuts, its store and its clearing on a borrow, and the
// entries inside instructions.
#include <gtest/gtest.h>

#include <cstdint>

#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t ATTRIBUTE_MASK = 0x0076DE, PALETTE_BYTE = 0x007922;
constexpr uint32_t SPRITE_ATTRIBUTE = 0x107F4E;  // word; its high byte is the palette number
constexpr uint32_t STEPS = 0x007722;             // sprite_palette_steps, 32 bytes a row
constexpr uint32_t OBJECT = 0x100400;            // A4
constexpr uint32_t ROW = 0x100800;               // A0 for the palette byte tests
constexpr uint32_t SCRATCH = 0x100900;           // A2 for the decodes inside instructions
constexpr uint32_t RETURN_ADDRESS = 0x00012346;

void set_object(GameMachine& m, uint16_t attribute, bool bit7) {
    m.a(4) = OBJECT;
    m.write16(OBJECT + 12, attribute);
    m.write8(OBJECT + 31, bit7 ? 0x85 : 0x05);
}

// Pushes a return address for runs of single blocks.
void push_return(GameMachine& m) {
    m.a(7) -= 4;
    m.write32(m.a(7), RETURN_ADDRESS);
}

TEST(SpriteAttributeMask, TakesTheRowAndLevelFromTheChosenByte) {
    struct Case {
        bool bit7;
        uint32_t row_pointer;
        uint32_t level;
        int64_t cycles;
    } const cases[] = {
        {false, STEPS + 32 * 4, 3, 158},  // byte A4+13 = $34
        {true, STEPS + 32 * 2, 1, 156},   // byte A4+12 = $12
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bit7);
        GameMachine m;
        set_object(m, 0x1234, c.bit7);
        m.write16(SPRITE_ATTRIBUTE, 0xBEEF);
        m.d(3) = 0xFFFFFFFF;
        m.d(0) = 0x11111111;
        const Counters before = counters();
        ASSERT_TRUE(m.call(ATTRIBUTE_MASK));
        expect_added(before, c.cycles, 12);
        EXPECT_EQ(m.read16(SPRITE_ATTRIBUTE), 0x0034);
        EXPECT_EQ(m.a(0), c.row_pointer);
        EXPECT_EQ(m.d(3), c.level);
        EXPECT_EQ(m.d(0), c.bit7 ? 0x11111185u : 0x11111105u);
        EXPECT_EQ(ccr(), 0x00);  // N = Z = V = C = X = 0
    }
}

TEST(SpriteAttributeMask, LevelZeroSetsZ) {
    GameMachine m;
    set_object(m, 0xF00F, false);
    ASSERT_TRUE(m.call(ATTRIBUTE_MASK));
    EXPECT_EQ(m.a(0), STEPS + 32 * 15);
    EXPECT_EQ(m.d(3), 0u);
    EXPECT_EQ(ccr(), 0x04);
}

TEST(SpriteAttributeMask, EntryAtM2KeepsTheCallersAttributeWord) {
    GameMachine m;
    set_object(m, 0x1234, false);
    m.write16(SPRITE_ATTRIBUTE, 0xBE56);
    ASSERT_TRUE(m.call(0x0076E4));
    EXPECT_EQ(m.read16(SPRITE_ATTRIBUTE), 0x0056);
    m.write16(SPRITE_ATTRIBUTE, 0xBE56);
    ASSERT_TRUE(m.call(0x0076EA));
    EXPECT_EQ(m.read16(SPRITE_ATTRIBUTE), 0xBE56);
    EXPECT_EQ(m.a(0), STEPS + 32 * 4);
}

// $0076EC: ORI.B #0,(A7)+ lifts A7 by 2, ORI.B #$0F,(A2)+ marks A2, the AND uses the caller's D3,
// and the RTS takes the long two bytes above the entry A7.
TEST(SpriteAttributeMask, EntryInsideTheByteMoveRunsTheDecodedWords) {
    GameMachine m;
    set_object(m, 0x1234, false);
    m.a(7) -= 6;
    const uint32_t stack = m.a(7);
    m.write16(stack, 0x8000);
    m.write32(stack + 2, RETURN_ADDRESS);
    m.a(2) = SCRATCH;
    m.write8(SCRATCH, 0x40);
    m.d(3) = 0xFFFF0003;  // AND with $1234 gives row 0; the upper word is no part of the row's index
    const Counters before = counters();
    m.pc() = 0x0076EC;
    m.run_block(0x0076EC);
    expect_added(before, 122, 9);
    EXPECT_EQ(m.pc(), RETURN_ADDRESS);
    EXPECT_EQ(m.a(7), stack + 6);
    EXPECT_EQ(m.read16(stack), 0x8000);
    EXPECT_EQ(m.read8(SCRATCH), 0x4F);
    EXPECT_EQ(m.a(2), SCRATCH + 1);
    EXPECT_EQ(m.a(0), STEPS);
    EXPECT_EQ(m.d(3), 0xFFFF0003u);
}

TEST(SpritePaletteByte, ShortCutsStoreAndClear) {
    struct Case {
        const char* what;
        bool bit7;
        uint8_t attribute_low;  // byte A4+13
        uint16_t level;         // D3
        uint8_t row_byte;
        uint8_t palette;
        uint32_t advance;
        uint8_t ccr;  // X N Z V C at the return, entered with X = 0
        int64_t cycles;
        uint64_t instructions;
    } const cases[] = {
        {"byte $FF gives 15", false, 0xFF, 5, 2, 15, 0, 0x00, 82, 6},
        {"level 0 gives 0", false, 0x12, 0, 2, 0, 0, 0x04, 98, 8},
        {"borrow clears", false, 0x12, 5, 7, 0, 1, 0x14, 118, 10},
        {"level minus row byte", false, 0x12, 5, 2, 3, 1, 0x00, 116, 10},
        {"bit 7 set: no short cut for $FF", true, 0xFF, 5, 2, 3, 1, 0x00, 74, 7},
        {"bit 7 set: zero difference stored", true, 0x12, 0, 0, 0, 1, 0x04, 74, 7},
        {"bit 7 set: borrow clears", true, 0x12, 5, 7, 0, 1, 0x14, 76, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_object(m, static_cast<uint16_t>(0x3400 | c.attribute_low), c.bit7);
        m.write16(SPRITE_ATTRIBUTE, 0xAA34);
        m.write8(ROW, c.row_byte);
        m.a(0) = ROW;
        m.d(3) = c.level;
        set_ccr(m, 0x00);
        const Counters before = counters();
        ASSERT_TRUE(m.call(PALETTE_BYTE));
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.read8(SPRITE_ATTRIBUTE), c.palette);
        EXPECT_EQ(m.read8(SPRITE_ATTRIBUTE + 1), 0x34);
        EXPECT_EQ(m.a(0), ROW + c.advance);
        EXPECT_EQ(ccr(), c.ccr);
    }
}

// The high-byte path's borrow branches backward: with the budget spent it stops at the
// clearing tail, and entering there finishes the call.
TEST(SpritePaletteByte, BudgetStopAtTheClearingTail) {
    GameMachine m;
    set_object(m, 0x1234, true);
    m.write16(SPRITE_ATTRIBUTE, 0xAA34);
    m.write8(ROW, 7);
    m.a(0) = ROW;
    m.d(3) = 5;
    push_return(m);
    const Counters before = counters();
    m.pc() = PALETTE_BYTE;
    m.run_block(PALETTE_BYTE, 0);
    EXPECT_EQ(m.pc(), 0x007946u);
    expect_added(before, 44, 5);
    m.run_block(0x007946);
    EXPECT_EQ(m.pc(), RETURN_ADDRESS);
    expect_added(before, 76, 7);
    EXPECT_EQ(m.read8(SPRITE_ATTRIBUTE), 0);
}

// $007932: ORI.B #3,(A2)+ leaves Z clear, so the BEQ.W falls through to the SUB.B with the
// caller's D0.
TEST(SpritePaletteByte, EntryInsideTheBranchSubtractsFromTheCallersD0) {
    GameMachine m;
    m.a(2) = SCRATCH;
    m.write8(SCRATCH, 0x80);
    m.write8(ROW, 2);
    m.a(0) = ROW;
    m.d(0) = 0x1234560A;
    m.write16(SPRITE_ATTRIBUTE, 0xAA34);
    push_return(m);
    const Counters before = counters();
    m.pc() = 0x007932;
    m.run_block(0x007932);
    EXPECT_EQ(m.pc(), RETURN_ADDRESS);
    expect_added(before, 36 + 24 + 16, 6);
    EXPECT_EQ(m.read8(SCRATCH), 0x83);
    EXPECT_EQ(m.a(2), SCRATCH + 1);
    EXPECT_EQ(m.read8(SPRITE_ATTRIBUTE), 0x08);
    EXPECT_EQ(m.a(0), ROW + 1);
}

}  // namespace
