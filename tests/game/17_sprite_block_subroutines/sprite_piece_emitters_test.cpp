// The object and fighter sprite-piece emitters: a marker sprite and four one-tile sprites per box
// of the object's list, or one box from a fighter's ROM table. The sprite writer and the two
// offset scalers are stood in: the writer records what it is handed and lowers the slot, the
// scalers scale by the object's scale byte. The stand-ins charge nothing, so the totals are the
// emitters' own.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "machine/addresses.h"
#include "task_block.h"

namespace {

// Runs two 68000 sprite-emitting routines on an emulated machine and checks the sprites they hand
// over, the registers they leave and their cycle and instruction counts. An Emitter holds a
// machine whose writer and scaler calls are replaced. A test lays out the object and its boxes,
// runs the code and compares the recorded sprites with the list that expect_box builds. Both
// emitters go through the same pair of box loops, one for X offsets as stored and one for negated
// ones, so one expectation serves both. The last two tests start blocks at chosen addresses, with
// registers and stack prepared by hand.
constexpr uint32_t EMIT_FIGHTER = 0x002DFC;
constexpr uint32_t EMIT_OBJECT = 0x002E54;
constexpr uint32_t WRITE_ONE_TILE_SPRITE = 0x00329E;
constexpr uint32_t SCALE_X = 0x0032F8;
constexpr uint32_t SCALE_Y = 0x00330A;

constexpr uint32_t OBJECT = 0x100400;  // A4: player_object_1
constexpr uint32_t BOX_LIST = 0x102000;
constexpr uint32_t SCROLL_BLOCK = 0x100A00;
constexpr uint16_t FIRST_SLOT = 380;
constexpr uint32_t SCRATCH = 0x101000;   // A0 for the entries inside instructions
constexpr uint32_t STACKED = 0x13572468; // a long on the stack under them

// Fields of the object.
using task_block::TYPE, task_block::POS_X, task_block::POS_Y, task_block::HEIGHT, task_block::FACING,
      task_block::ATTACK_BITS, task_block::ATTACK_DATA;
// Byte offsets from OBJECT. Bit 7 at FRAME_TOP is weighed against bit 7 of FACING: when the two
// are equal the X offsets are negated, when they differ they are used as stored. LIST is a long
// with the box count in its top byte and the address in the low 24 bits.
constexpr uint32_t FRAME_TOP = 106, SCALE = 115, LIST = 122;

// One call of the sprite writer, taken from the low words of D0, D1, D5, D6 and D7. The return
// address is part of the comparison, so a sprite with the right values drawn from the wrong loop
// or corner still fails.
struct Sprite {
    uint16_t x, y, attr, tile, slot;
    uint32_t return_address;
    bool operator==(const Sprite&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Sprite. Slots print in decimal to match FIRST_SLOT, the rest in hex.
void PrintTo(const Sprite& s, std::ostream* os) {
    *os << std::hex << "{x $" << s.x << " y $" << s.y << " attr $" << s.attr << " tile $" << s.tile
        << " slot " << std::dec << s.slot << std::hex << " ret $" << s.return_address << "}";
}

// The members stand in the order of the five bytes in memory, both Y offsets before both X
// offsets. Offsets are signed and count in steps of four pixels before scaling.
struct Box {
    uint8_t attr;
    int8_t dy1, dy2, dx1, dx2;
};

// The negation comes before the scaling because the arithmetic shift rounds down. Offset 1 at
// scale $40 gives 4 * 65 >> 8 = 1, but negated it gives -260 >> 8 = -2, not -1. Scale $FF would
// multiply by 256 / 256, so skipping it changes nothing.
uint16_t scaled(int8_t offset, uint8_t scale, bool negate) {
    int32_t v = offset * 4;
    if (negate) v = -v;
    if (scale != 0xFF) v = v * (scale + 1) >> 8;
    return static_cast<uint16_t>(v);
}

// The four sprites of one box as the emitters are to write them, from the slot given on.
void expect_box(std::vector<Sprite>& out, const Box& b, bool negated, uint16_t x0, uint16_t y0,
                uint8_t scale, uint16_t& slot) {
    // Only the low five bits of the box's byte count, and the low byte of the word is zero: $25
    // gives $E500 and $FF gives $FF00.
    const uint16_t attr = static_cast<uint16_t>((0xE0 + (b.attr & 0x1F)) << 8);
    const uint16_t x1 = static_cast<uint16_t>(scaled(b.dx1, scale, negated) + x0);
    const uint16_t x2 = static_cast<uint16_t>(scaled(b.dx2, scale, negated) + x0);
    const uint16_t y1 = static_cast<uint16_t>(scaled(b.dy1, scale, false) + y0);
    const uint16_t y2 = static_cast<uint16_t>(scaled(b.dy2, scale, false) + y0);
    // The addresses the four writer calls return to, one set for each loop. They change whenever
    // the emitted code is moved.
    const uint32_t r1 = negated ? 0x002F4E : 0x002EC8, r2 = negated ? 0x002F68 : 0x002EE0,
                   r3 = negated ? 0x002F84 : 0x002EFC, r4 = negated ? 0x002F90 : 0x002F08;
    // The corners run around the box: (x1,y1), (x2,y1), (x2,y2), (x1,y2). Negating X swaps the two
    // sides, so the tiles swap in pairs as well, $3C with $3D and $3E with $3F. The slot is a
    // reference, so the next box goes on where this one stopped.
    out.push_back({x1, y1, attr, static_cast<uint16_t>(negated ? 0x3D : 0x3C), slot--, r1});
    out.push_back({x2, y1, attr, static_cast<uint16_t>(negated ? 0x3C : 0x3D), slot--, r2});
    out.push_back({x2, y2, attr, static_cast<uint16_t>(negated ? 0x3E : 0x3F), slot--, r3});
    out.push_back({x1, y2, attr, static_cast<uint16_t>(negated ? 0x3F : 0x3E), slot--, r4});
}

// A machine with the three services stood in; `sprites` receives every sprite written.
struct Emitter {
    GameMachine m;
    std::vector<Sprite> sprites;

    // The writer's lambda holds this object's address, so an Emitter has to stay where it was
    // constructed.
    Emitter() {
        m.stand_in(
            WRITE_ONE_TILE_SPRITE,
            [this](GameMachine& g) {
                // On entry the top of the stack holds the return address the call pushed, which
                // names the call site.
                sprites.push_back({static_cast<uint16_t>(g.d(0)), static_cast<uint16_t>(g.d(1)),
                                   static_cast<uint16_t>(g.d(5)), static_cast<uint16_t>(g.d(6)),
                                   static_cast<uint16_t>(g.d(7)), g.read32(g.a(7))});
                // Only the low word counts down. From slot 0 it goes to $FFFF and the upper word
                // stays as it was, which the runs with 255 boxes depend on.
                g.d(7) = (g.d(7) & 0xFFFF0000u) | ((g.d(7) - 1) & 0xFFFF);
            },
            0);
        m.stand_in(SCALE_X, [](GameMachine& g) { scale_low_word(g, g.d(0)); }, 0);
        m.stand_in(SCALE_Y, [](GameMachine& g) { scale_low_word(g, g.d(1)); }, 0);
        // The upper words carry a pattern so that a word operation can be told from a long one: D0
        // has to keep $D0D0 on top, while D2 is expected to come back with its upper word cleared.
        m.d(0) = 0xD0D00000;
        m.d(1) = 0xD1D10000;
        m.d(2) = 0xD2D2D2D2;
        m.d(5) = 0xD5D5D5D5;
        m.d(6) = 0xD6D6D6D6;
        m.d(7) = 0xD7D70000u | FIRST_SLOT;
        m.a(1) = SCROLL_BLOCK;
        m.a(2) = 0x00A2A2A2;
        m.a(6) = VRAM_ADDRESS;
        m.a(4) = OBJECT;
    }

    // Works as the expected values do, but on a register: the low word is taken as signed and the
    // upper word is kept. At scale $7F, $0014 becomes $000A and $FFEC becomes $FFF6. A4 must point
    // at the object, since the scale byte is read through it.
    static void scale_low_word(GameMachine& g, uint32_t& reg) {
        const uint8_t s = g.read8(g.a(4) + SCALE);
        if (s == 0xFF) return;
        const int32_t v = static_cast<int16_t>(reg) * (s + 1) >> 8;
        reg = (reg & 0xFFFF0000u) | (static_cast<uint32_t>(v) & 0xFFFF);
    }

    // The height is written as a word here, the upper half of a long. A test that needs the
    // fraction below it has to write the whole long afterwards.
    void place(uint16_t x0, uint16_t pos_y, uint16_t height, uint8_t facing, uint8_t frame_top,
               uint8_t scale) {
        m.write16(OBJECT + POS_X, x0);
        m.write16(OBJECT + POS_X + 2, 0x1234);  // fractions, never read
        m.write16(OBJECT + POS_Y, pos_y);
        m.write16(OBJECT + HEIGHT, height);
        m.write8(OBJECT + FACING, facing);
        m.write8(OBJECT + FRAME_TOP, frame_top);
        m.write8(OBJECT + SCALE, scale);
    }

    // Records are packed five bytes apart with no padding, so every second one starts at an odd
    // address. The count has one byte: 255 boxes is the limit, and 256 would be shifted out and
    // read as none.
    void list(const std::vector<Box>& boxes, uint32_t address) {
        for (size_t i = 0; i < boxes.size(); ++i) {
            const Box& b = boxes[i];
            const uint8_t bytes[5] = {b.attr, static_cast<uint8_t>(b.dy1), static_cast<uint8_t>(b.dy2),
                                      static_cast<uint8_t>(b.dx1), static_cast<uint8_t>(b.dx2)};
            for (int k = 0; k < 5; ++k) m.write8(address + 5 * static_cast<uint32_t>(i) + k, bytes[k]);
        }
        m.write32(OBJECT + LIST, static_cast<uint32_t>(boxes.size()) << 24 | address);
    }
};

// Values run past the signed byte range on purpose and wrap: box 100 has dy1 0, dy2 100, dx1 -100
// and dx2 300 - 256 = 44. dy2 differs in each of up to 256 boxes, so a skipped or repeated record
// shows.
std::vector<Box> many_boxes(int n) {
    std::vector<Box> boxes;
    for (int i = 0; i < n; ++i) {
        boxes.push_back({static_cast<uint8_t>(i * 7), static_cast<int8_t>(i - 100), static_cast<int8_t>(i),
                         static_cast<int8_t>(-i), static_cast<int8_t>(i * 3)});
    }
    return boxes;
}

// The object emitter over its orientations, scales, offset extremes and counts: the sprites in
// order, the registers it leaves, the stack and its own cycles and instructions.
TEST(EmitObjectSpritePieces, DrawsTheMarkerThenFourCornersPerBox) {
    struct Case {
        const char* what;
        uint8_t facing, frame_top, scale;
        uint16_t x0, pos_y, height;
        std::vector<Box> boxes;
        // Has to agree with the two bytes above: true exactly when bit 7 of facing equals bit 7 of
        // frame_top.
        bool negated;
    };
    const Case cases[] = {
        {"facing bit set, frame bit clear: as stored", 0x80, 0x7F, 0xFF, 160, 100, 20,
         {{0x25, -3, 4, 5, -6}}, false},
        {"facing bit clear, frame bit set: as stored", 0x01, 0x90, 0xFF, 160, 100, 0xFFF0,
         {{0x05, 1, 2, 3, 4}, {0xFF, -1, -2, -3, -4}}, false},
        {"both bits clear: negated", 0x7F, 0x00, 0xFF, 200, 50, 0,
         {{0x1F, -3, 4, 5, -6}, {0xE0, 0, 0, 0, 0}}, true},
        {"both bits set, half scale: 5 becomes 10 pixels", 0x80, 0xFF, 0x7F, 200, 50, 8,
         {{0x03, 5, -5, 5, -5}}, true},
        {"offset $80 as stored: -512", 0x80, 0x00, 0xFF, 0, 0, 0, {{0x00, -128, 127, -128, 127}}, false},
        {"offset $80 negated: 512", 0x00, 0x00, 0xFF, 0, 0, 0, {{0x00, -128, 127, -128, 127}}, true},
        {"positions wrap in 16 bits", 0x00, 0x80, 0xFF, 0x7FFF, 0xFFFE, 0x0004,
         {{0x11, 100, -100, 100, -100}}, false},
        {"255 boxes, 1,021 sprites", 0x00, 0x80, 0x40, 300, 120, 0, many_boxes(255), false},
        {"255 boxes negated", 0x80, 0x80, 0xFF, 300, 120, 0, many_boxes(255), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Emitter e;
        e.place(c.x0, c.pos_y, c.height, c.facing, c.frame_top, c.scale);
        e.list(c.boxes, BOX_LIST);
        // The sum is kept to 16 bits, so a height of $FFF0 works as -16: 100 + $FFF0 gives 84.
        const uint16_t y0 = static_cast<uint16_t>(c.pos_y + c.height);
        std::vector<Sprite> expected{{c.x0, y0, 0xE000, 0x3A, FIRST_SLOT, 0x002E6C}};
        // The marker has used FIRST_SLOT, so the first box starts at 379.
        uint16_t slot = FIRST_SLOT - 1;
        for (const Box& b : c.boxes) expect_box(expected, b, c.negated, c.x0, y0, c.scale, slot);
        const std::vector<uint32_t> before = registers();
        const uint32_t sp = e.m.a(7);
        const Counters start = counters();

        ASSERT_TRUE(e.m.call(EMIT_OBJECT));

        EXPECT_EQ(e.sprites, expected);
        const auto k = static_cast<uint32_t>(c.boxes.size());
        if (c.negated) {
            // A negated box costs 8 cycles and two instructions more than a stored one, while the
            // fixed part is 2 cycles less. These formulas hold from one box up; with none the
            // routine leaves early at 114 cycles.
            expect_added(start, 174 + 460 * k, 16 + 40 * k);
        } else {
            expect_added(start, 176 + 452 * k, 16 + 38 * k);
        }
        EXPECT_EQ(e.m.a(7), sp);
        EXPECT_EQ(e.m.d(7), (0xD7D70000u | static_cast<uint16_t>(FIRST_SLOT - 1 - 4 * k)));
        // With two boxes A2 ends at $0210200A. The 68000 puts only 24 address bits on its bus, so
        // the count byte on top does not disturb the reads.
        EXPECT_EQ(e.m.a(2), (k << 24 | BOX_LIST) + 5 * k) << "the count byte stays on top";
        // The loop counter starts at the count less one and stops when it passes zero, which
        // leaves $FFFF in the low word.
        EXPECT_EQ(e.m.d(2), 0x0000FFFFu);
        const Sprite& last = expected.back();
        EXPECT_EQ(e.m.d(0) & 0xFFFF, last.x) << "X1 of the last box, popped";
        EXPECT_EQ(e.m.d(1) & 0xFFFF, last.y) << "Y2 of the last box";
        EXPECT_EQ(e.m.d(5) & 0xFFFF, last.attr);
        EXPECT_EQ(e.m.d(6) & 0xFFFF, c.negated ? 0x3Fu : 0x3Eu);
        // Numbers 0 to 7 stand for D0 to D7 and 8 upward for the address registers, so 10 lets A2
        // change.
        expect_registers_kept(before, {0, 1, 2, 5, 6, 7, 10});
    }
}

// No boxes: the marker alone, A2 not loaded, and the flags of the borrow.
TEST(EmitObjectSpritePieces, CountZeroDrawsOnlyTheMarker) {
    Emitter e;
    e.place(0x0123, 0x0100, 0xFF00, 0x80, 0x00, 0xFF);
    // The address part is valid and only the count byte is zero, so an A2 left alone shows that
    // the count is tested before the list is loaded.
    e.m.write32(OBJECT + LIST, 0x00102000);
    const std::vector<uint32_t> before = registers();
    const Counters start = counters();

    ASSERT_TRUE(e.m.call(EMIT_OBJECT));

    EXPECT_EQ(e.sprites, (std::vector<Sprite>{{0x0123, 0x0000, 0xE000, 0x3A, FIRST_SLOT, 0x002E6C}}));
    expect_added(start, 114, 11);
    EXPECT_EQ(e.m.a(2), 0x00A2A2A2u);
    EXPECT_EQ(e.m.d(2), 0x0000FFFFu);
    EXPECT_EQ(e.m.d(0), 0xD0D00123u);
    EXPECT_EQ(e.m.d(1), 0xD1D10000u);
    EXPECT_EQ(e.m.d(5), 0xD5D5E000u);
    EXPECT_EQ(e.m.d(6), 0xD6D6003Au);
    EXPECT_EQ(e.m.d(7), 0xD7D70000u | (FIRST_SLOT - 1));
    // Counting down from 0 gives $FFFF with a borrow: X is $10, N is $08 and C is $01.
    EXPECT_EQ(ccr(), 0x19) << "X N C set, Z V clear";
    expect_registers_kept(before, {0, 1, 2, 5, 6, 7});
}

// The fighter emitter's table choice, with the attack longs and the height tested whole, and
// the row index formed in 16 bits. Each table gets a row of its own so the sprites tell them
// apart.
TEST(EmitFighterSpritePieces, ChoosesTheTableAndDrawsOneBox) {
    struct Case {
        const char* what;
        uint32_t height, attack_data, attack_bits;
        uint16_t type;
        uint32_t table;
        int64_t choice_cycles;  // from the height test to the row arithmetic
        uint64_t choice_instructions;
        uint8_t facing;
    };
    // Attack bits are all ones in the first case and attack data all ones in the fourth, where
    // they must not affect the choice: the first counts only on the ground, the second only off
    // it. The tables lie $70 bytes apart.
    const Case cases[] = {
        {"off the ground, attack data masked out", 0x00010000, 0x80000000, 0xFFFFFFFF, 3, 0x0649CE, 64, 5, 0x80},
        {"off the ground by a fraction", 0x00000001, 0x00000000, 0, 3, 0x0649CE, 64, 5, 0x80},
        {"off the ground, attack data $4000", 0x00010000, 0x00004000, 0, 3, 0x064AAE, 84, 7, 0x80},
        {"on the ground, attack bits 4", 0, 0xFFFFFFFF, 0x00000004, 2, 0x06495E, 82, 7, 0x80},
        {"on the ground, attack bits $4000", 0, 0, 0x00004000, 2, 0x064A3E, 116, 10, 0x00},
        {"on the ground, attack bits $10000", 0, 0, 0x00010000, 1, 0x0648EE, 126, 11, 0x80},
        {"type $1000: the row lies $8000 below", 0, 0, 0, 0x1000, 0x0648EE, 126, 11, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Emitter e;
        e.place(96, 150, static_cast<uint16_t>(c.height >> 16), c.facing, 0x00, 0xFF);
        // Replaces the word that place wrote, since the ground test looks at all 32 bits while the
        // position uses the upper half only. A height of $00000001 is off the ground yet adds
        // nothing to Y.
        e.m.write32(OBJECT + HEIGHT, c.height);
        e.m.write32(OBJECT + ATTACK_DATA, c.attack_data);
        e.m.write32(OBJECT + ATTACK_BITS, c.attack_bits);
        e.m.write16(OBJECT + TYPE, c.type);
        // The shifted type is cut to 16 bits and sign-extended: type 3 gives +$18, but $1000 gives
        // $8000, which is -32,768, so the row is at $05C8EE.
        const uint32_t row = c.table + static_cast<uint32_t>(static_cast<int16_t>(c.type << 3));
        // The attribute and dx1 come from the table's address, which gives each of the five tables
        // its own pair. For $0649CE they are $9C, drawn as $FC00, and $4E.
        const Box box{static_cast<uint8_t>(c.table >> 4), -8, 9, static_cast<int8_t>(c.table & 0x7F), 10};
        // Big-endian words for one eight-byte row: attribute, dy1 -8 as $F8, dy2 9, dx1, dx2 10,
        // then three filler bytes the routine does not consume.
        e.m.patch_rom(row, {static_cast<uint16_t>(box.attr << 8 | 0xF8), static_cast<uint16_t>(0x09 << 8 | (c.table & 0x7F)),
                            0x0AFF, 0xFFFF});
        std::vector<Sprite> expected;
        // This emitter draws no marker, so the box itself takes FIRST_SLOT.
        uint16_t slot = FIRST_SLOT;
        // Enough of a test here because place was given a frame_top of 0: facing $00 matches its
        // bit 7 and facing $80 does not.
        const bool negated = c.facing == 0x00;
        expect_box(expected, box, negated, 96, static_cast<uint16_t>(150 + (c.height >> 16)), 0xFF, slot);
        const uint32_t sp = e.m.a(7);
        const Counters start = counters();

        ASSERT_TRUE(e.m.call(EMIT_FIGHTER));

        EXPECT_EQ(e.sprites, expected);
        if (negated) {
            expect_added(start, 580 + c.choice_cycles, 51 + c.choice_instructions);
        } else {
            expect_added(start, 574 + c.choice_cycles, 49 + c.choice_instructions);
        }
        EXPECT_EQ(e.m.a(2), row + 5);
        EXPECT_EQ(e.m.d(2), 0x0000FFFFu);
        EXPECT_EQ(e.m.d(7), 0xD7D70000u | (FIRST_SLOT - 4));
        EXPECT_EQ(e.m.a(7), sp);
        EXPECT_EQ(e.m.a(4), OBJECT);
    }
}

// The loops' back edges and the count branch, run as one block: with the budget spent the block
// stops at the loop head with A2 on the next record and D2 counted down; with budget left it draws
// on into the next box's first call; when the count runs out it returns.
TEST(EmitBoxSpriteLoops, BackEdgesStopAtTheBudgetAndReturnAtTheEnd) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint16_t d2;
        uint8_t c_flag;  // for the count branch
        int64_t budget;
        uint32_t next_pc;
        uint32_t pushed;  // the return address on top of the stack, 0 when it returned
        int64_t cycles;
        uint64_t instructions;
    };
    constexpr uint32_t CALLER = 0x004000;
    const Case cases[] = {
        {"as stored, budget spent", 0x002F08, 3, 0, 0, 0x002E8C, 0, 18, 2},
        {"as stored, on to the next box", 0x002F08, 3, 0, INT64_MAX, SCALE_X, 0x002EA4, 18 + 90, 10},
        {"as stored, last box", 0x002F08, 0, 0, INT64_MAX, CALLER, 0, 38, 3},
        {"negated, budget spent", 0x002F90, 1, 0, 0, 0x002F10, 0, 18, 2},
        {"negated, on to the next box", 0x002F90, 1, 0, INT64_MAX, SCALE_X, 0x002F2A, 18 + 94, 11},
        {"negated, last box", 0x002F90, 0, 0, INT64_MAX, CALLER, 0, 38, 3},
        {"count branch on a borrow: return", 0x002E74, 0xFFFF, 1, INT64_MAX, CALLER, 0, 24, 2},
        {"count branch without one: into the loop", 0x002E74, 0, 0, INT64_MAX, SCALE_X, 0x002EA4,
         10 + 16 + 40 + 90, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Emitter e;
        // These bytes select offsets as stored, which the count branch follows. The negated rows
        // enter their loop directly and stay in it, because the orientation is not looked at again
        // between boxes.
        e.place(10, 10, 0, 0x80, 0x00, 0xFF);
        e.list(many_boxes(4), BOX_LIST);
        e.m.a(2) = 0x04000000 | BOX_LIST;
        e.m.d(2) = 0xD2D20000u | c.d2;
        e.m.flag(FLAG_C) = c.c_flag;
        // run_block enters without a call, so the return address is pushed by hand for the final
        // return to pop.
        e.m.a(7) -= 4;
        e.m.write32(e.m.a(7), CALLER);
        const uint32_t sp = e.m.a(7);
        const Counters start = counters();

        e.m.run_block(c.entry, c.budget);

        EXPECT_EQ(e.m.pc(), c.next_pc);
        expect_added(start, c.cycles, c.instructions);
        if (c.entry == 0x002E74) {
            if (c.pushed != 0) {
                EXPECT_EQ(e.m.a(2), e.m.read32(OBJECT + LIST)) << "the list loaded";
            }
        } else {
            // One step of five bytes even when the block goes on into the next box, because A2
            // moves once per box, at the loop's end.
            EXPECT_EQ(e.m.a(2), (0x04000000 | BOX_LIST) + 5);
            EXPECT_EQ(e.m.d(2), 0xD2D20000u | static_cast<uint16_t>(c.d2 - 1));
        }
        // Three ways to stop: at a call, with its return address pushed; at the caller, with
        // CALLER popped; or at the loop head, with the stack untouched.
        if (c.pushed != 0) {
            EXPECT_EQ(e.m.a(7), sp - 4);
            EXPECT_EQ(e.m.read32(e.m.a(7)), c.pushed);
        } else if (c.next_pc == CALLER) {
            EXPECT_EQ(e.m.a(7), sp + 4);
        } else {
            EXPECT_EQ(e.m.a(7), sp);
        }
    }
}

// The entries inside instructions run the words from there as a 68000 does: one block each, up
// to the call it reaches.
TEST(EmitBoxSpriteDecodes, EntriesInsideInstructionsRunTheirWords) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint32_t next_pc, pushed;
        int64_t cycles;
        uint64_t instructions;
        int sp_change;
        void (*check)(Emitter&);
    };
    const Case cases[] = {
        {"$002E44: ORI.B #$EE,D6, row relative to A2 as found", 0x002E44, SCALE_X, 0x002EA4,
         8 + 38 + 40 + 90, 1 + 4 + 4 + 8, -4,
         [](Emitter& e) {
             EXPECT_EQ(e.m.d(6), 0xD6D6D6FEu);
             EXPECT_EQ(e.m.a(2), BOX_LIST + 0x18) << "type 3 times 8 from the A2 found";
             // A counter of 0 means one pass through the shared loop, which is how the fighter
             // emitter draws a single box.
             EXPECT_EQ(e.m.d(2), 0u);
         }},
        {"$002F2C: ORI.B #$E7,-(A0), OR.B D0,D0, nothing pushed", 0x002F2C, SCALE_Y, 0x002F3E, 66, 6, -4,
         [](Emitter& e) {
             EXPECT_EQ(e.m.a(0), SCRATCH - 1);
             EXPECT_EQ(e.m.read8(SCRATCH - 1), 0x15 | 0xE7);
             // $FFF8 is -8, the value the test put there.
             EXPECT_EQ(e.m.d(0), 0xD0D0FFF8u) << "not advanced by the position";
             EXPECT_EQ(e.m.d(1), 0xD1D10000u | static_cast<uint16_t>(-3 * 4));
         }},
        {"$002F50: ORI.B #$80,D4, D0 not loaded", 0x002F50, SCALE_X, 0x002F5C, 40, 4, -4,
         [](Emitter& e) {
             EXPECT_EQ(e.m.d(4), 0x444444C4u);
             EXPECT_EQ(e.m.d(0), 0xD0D00000u | static_cast<uint16_t>(-(-8 * 4)));
         }},
        {"$002F6A: ORI.B #$81,D2, D1 neither loaded nor extended", 0x002F6A, SCALE_Y, 0x002F74, 36, 3, -4,
         [](Emitter& e) {
             EXPECT_EQ(e.m.d(2), 0xD2D2D2D3u);
             EXPECT_EQ(e.m.d(1), 0xD1D10000u | 0x03FC);
         }},
        {"$002F7A: ORI.B #$3C,62(A0), D6 not set", 0x002F7A, WRITE_ONE_TILE_SPRITE, 0x002F84, 38, 2, -4,
         [](Emitter& e) {
             EXPECT_EQ(e.m.read8(SCRATCH + 62), 0x41 | 0x3C);
             EXPECT_EQ(e.m.d(6), 0xD6D6D6D6u);
         }},
        {"$002F82: BTST D1,(A4)+, then the last corner", 0x002F82, WRITE_ONE_TILE_SPRITE, 0x002F90, 54, 4, 0,
         [](Emitter& e) {
             EXPECT_EQ(e.m.a(4), OBJECT + 1) << "A4 stays one higher";
             // The pop takes four bytes and the call that follows pushes four, so the stack
             // pointer ends where it began.
             EXPECT_EQ(e.m.d(0), STACKED) << "the long on the stack is popped";
             EXPECT_EQ(e.m.d(6), 0xD6D6003Fu);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Emitter e;
        e.place(10, 10, 0, 0x80, 0x00, 0xFF);
        e.list({{0x02, -3, 0x7F, -8, 4}}, BOX_LIST);
        e.m.a(2) = BOX_LIST;
        e.m.a(0) = SCRATCH;
        // The two bytes the misaligned ORI instructions change, with bits of their own so that an
        // OR can be told from a store: $15 becomes $F7 and $41 becomes $7D.
        e.m.write8(SCRATCH - 1, 0x15);
        e.m.write8(SCRATCH + 62, 0x41);
        // D0: the type (at $002E44) or the extended dx of the record; D1: byte +2 not extended.
        e.m.d(0) = c.entry == 0x002E44 ? 0xD0D00003u : 0xD0D0FFF8u;
        // $FF shows whether the byte is sign-extended: taken as it is, times 4, it gives $03FC,
        // while an extended -1 would give $FFFC.
        e.m.d(1) = 0xD1D100FF;
        e.m.d(4) = 0x44444444;
        e.m.a(7) -= 4;
        e.m.write32(e.m.a(7), STACKED);
        const uint32_t sp = e.m.a(7);
        const Counters start = counters();

        e.m.run_block(c.entry);

        EXPECT_EQ(e.m.pc(), c.next_pc);
        expect_added(start, c.cycles, c.instructions);
        // The change is negative for a call, and the cast makes the unsigned sum wrap to sp - 4.
        EXPECT_EQ(e.m.a(7), sp + static_cast<uint32_t>(c.sp_change));
        EXPECT_EQ(e.m.read32(e.m.a(7)), c.pushed);
        c.check(e);
    }
}

}  // namespace
