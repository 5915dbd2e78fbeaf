// The screen-edge clamp: an object of kind 13 or lower is kept between 40.0 and 280.0 pixels
// right of the first horizontal scroll long while scene_phase is $44 or above. With D7.W = 0 the
// limits are inclusive and edge_flags records the edge state; with D7.W <> 0 (a frame offset in
// D5.W was applied) the limits are exclusive and the base position follows, also in the linked
// object unless bit 5 of object_flags is set. Each case is called as a subroutine and checked
// byte for byte in both blocks, in every register, the flags, cycles and instructions.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "routine_index.h"
#include "task_block.h"

namespace {

// Default entry of a Case. The cases in OtherEntries override it with addresses further into the
// same routine, from $EDE8 to the final return at $EE7A.
constexpr uint32_t ADJUST_OBJECT_X_TO_SCROLL = 0x00EDC6;
constexpr uint32_t OBJECT = 0x100300;          // A4
constexpr uint32_t LINKED = 0x100400;          // the block in linked_object
constexpr uint32_t LAYER_SCROLL_X = 0x100A4C;  // long 16.16
constexpr uint32_t SCENE_PHASE = 0x10567A;     // byte
constexpr uint32_t SCRATCH = 0x100800;         // A0, for the entry inside the BLE.W

// Both limits are 16.16 offsets from the scroll long, not world positions. With SCROLL, an object
// put on the left limit ends at $01234567 + $00280000 = $014B4567 and one put on the right limit
// at $01234567 + $01180000 = $023B4567, the two values that recur in the tables below.
constexpr uint32_t LEFT = 0x00280000;   // 40.0
constexpr uint32_t RIGHT = 0x01180000;  // 280.0
// The fraction $4567 is non-zero on purpose of the checks: a moved object takes over the scroll's
// fraction, so losing it or keeping the object's own would show in pos_x.
constexpr uint32_t SCROLL = 0x01234567;

// IN_D1 and IN_D2 are only expected values, never loaded. They must equal what the fill loop in
// run_case gives D1 and D2, $01010101 times $D1 and $D2. D0, D5 and A3 are loaded explicitly
// there.
constexpr uint32_t IN_D0 = 0xD0D0D0D0;
constexpr uint32_t IN_D1 = 0xD1D1D1D1;
constexpr uint32_t IN_D2 = 0xD2D2D2D2;
// The routine moves the low word up to make a 16.16 offset, so $5555FFFA becomes $FFFA0000, which
// is -6.0. The $5555 has to disappear, and a result that still holds it is wrong.
constexpr uint32_t IN_D5 = 0x5555FFFA;  // frame offset -6
constexpr uint32_t IN_A3 = 0x00A3A3A2;
constexpr uint32_t OWN_BASE = 0x13572468;   // pos_x_copy before the call
constexpr uint32_t LINKED_X = 0x0F0F0F0E;   // the linked object's pos_x before the call
constexpr uint32_t LINKED_BASE = 0x0E0E0E0C;

using Block = std::array<uint8_t, task_block::SIZE>;

struct MemLong {
    // Address 0 marks an unused slot, which lets the two-slot array in Case default to no extra
    // memory. It also means that a long at address 0 cannot be checked this way.
    uint32_t address = 0;  // 0: none
    uint32_t before = 0;
    uint32_t after = 0;
};

// The tables use designated initializers, which C++ accepts only in declaration order, so moving a
// field here breaks every case that names it out of order. A field left out keeps the default
// given here.
struct Case {
    const char* name;
    uint32_t entry = ADJUST_OBJECT_X_TO_SCROLL;
    // inputs
    uint16_t kind = 0;
    // $44 is the lowest phase at which the clamp runs. The byte is compared as signed, so $80 and
    // above switch the clamp off just as $43 does.
    uint8_t phase = 0x44;
    uint32_t scroll = SCROLL;
    // Added to scroll modulo 2^32, so positions left of the screen are written as large values:
    // $FFFB0000 puts the object 5.0 pixels left of the scroll position.
    uint32_t rel = 0;  // pos_x - layer_scroll_x
    uint32_t d0 = IN_D0;
    uint32_t d5 = IN_D5;
    // The high word is non-zero while the low word is 0, so the default still has to select the
    // first variant. A test of the whole long would pick the other one.
    uint32_t d7 = 0x12340000;  // only the low word selects the variant
    uint8_t object_flags = 0x00;
    uint8_t edge = 0x00;
    // Bits from the top are X, N, Z, V, C = $10, $08, $04, $02, $01. The default enters with X
    // alone set. It matters most for entries that land directly on a conditional branch.
    uint8_t ccr_in = 0x10;
    // results; an absent value means "as before"
    std::optional<uint32_t> pos_x{};
    std::optional<uint32_t> base{};
    std::optional<uint32_t> linked{};  // the linked object's pos_x and pos_x_copy
    std::optional<uint8_t> edge_out{};
    std::optional<uint32_t> out_d0{};
    std::optional<uint32_t> out_d1{};
    std::optional<uint32_t> out_d2{};
    std::optional<uint32_t> out_d5{};
    std::optional<uint32_t> out_a3{};
    // The flags, cycles and instructions have no "as before" state and are compared in each case.
    // A case that leaves out the cycles or instructions expects 0 and fails.
    uint8_t ccr = 0;
    // Counts the routine up to and including its return, as the entry at $EE7A shows: the return
    // alone is 16 cycles and one instruction.
    int64_t cycles = 0;
    uint64_t instructions = 0;
    std::array<MemLong, 2> memory{};
};

// Setting bit 6 keeps each byte non-zero. Steps of 13 make neighbours differ, as in $51, $5E for
// seed $11. With the two seeds used here the blocks also differ from each other at every offset,
// so a byte copied from one to the other is noticed.
Block patterned(uint8_t seed) {
    Block b{};
    for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(seed + 13 * i) | 0x40;
    return b;
}

// Stores the high byte first, the 68000's order: $014B4567 becomes 01 4B 45 67. The offset is not
// checked, so offset + 3 must lie inside the block.
void put_long(Block& b, uint32_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) b[offset + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

void put_block(GameMachine& m, uint32_t at, const Block& b) {
    for (size_t i = 0; i < b.size(); ++i) m.write8(at + static_cast<uint32_t>(i), b[i]);
}

// Uses EXPECT, so one run lists each differing byte with its offset instead of stopping at the
// first.
void expect_block(const GameMachine& m, uint32_t at, const Block& want, const char* which) {
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_EQ(m.read8(at + static_cast<uint32_t>(i)), want[i]) << which << " byte +" << i;
}

// Runs one case in three stages: build the blocks and registers, call the entry, then turn the
// same blocks into the expected result and compare. What a case does not name is therefore checked
// as unchanged.
void run_case(const Case& c) {
    SCOPED_TRACE(c.name);
    // Each case gets its own machine, so the order of the table rows carries no meaning.
    GameMachine m;
    Block object = patterned(0x11);
    object[task_block::TYPE] = static_cast<uint8_t>(c.kind >> 8);
    object[task_block::TYPE + 1] = static_cast<uint8_t>(c.kind);
    put_long(object, task_block::POS_X, c.scroll + c.rel);
    put_long(object, task_block::POS_X_COPY, OWN_BASE);
    object[task_block::OBJECT_FLAGS] = c.object_flags;
    // The pointer is valid in each case, also where the linked object must stay untouched. A wrong
    // write through it then lands in a block that is compared at the end.
    put_long(object, task_block::LINKED_OBJECT, LINKED);
    object[task_block::EDGE_FLAGS] = c.edge;
    Block linked = patterned(0x77);
    put_long(linked, task_block::POS_X, LINKED_X);
    put_long(linked, task_block::POS_X_COPY, LINKED_BASE);
    put_block(m, OBJECT, object);
    put_block(m, LINKED, linked);
    m.write32(LAYER_SCROLL_X, c.scroll);
    m.write8(SCENE_PHASE, c.phase);
    for (const MemLong& l : c.memory) {
        if (l.address != 0) m.write32(l.address, l.before);
    }

    // Gives each data register a distinct value first; D0, D5 and D7 are then replaced from the
    // case. D1 and D2 keep the fill, which is why IN_D1 and IN_D2 have to match it.
    for (int i = 0; i < 8; ++i) m.d(i) = 0x01010101u * static_cast<uint32_t>(0xD0 + i);
    m.d(0) = c.d0;
    m.d(5) = c.d5;
    m.d(7) = c.d7;
    // Stops before A7, so the machine's own stack pointer stays in place for the call.
    for (int i = 0; i < 7; ++i) m.a(i) = 0x00A0A0A0u + 0x01010100u * static_cast<uint32_t>(i);
    m.a(0) = SCRATCH;
    m.a(3) = IN_A3;
    m.a(4) = OBJECT;
    // Base of the indexed accesses in two of the odd entries. For $EE06 with D0.W = $0101 the
    // target is $108000 + $101 - $4B = $1080B6.
    m.a(5) = 0x108000;
    set_ccr(m, c.ccr_in);
    // Taken after the last register is set, so it holds the exact entry state. Only the registers
    // a case may change are overwritten below; the rest, A7 included, must come back the same,
    // which also checks that the stack is balanced.
    std::vector<uint32_t> want_regs(cpu.m68k_regs, cpu.m68k_regs + 16);
    want_regs[REG_D0 + 0] = c.out_d0.value_or(c.d0);
    want_regs[REG_D0 + 1] = c.out_d1.value_or(IN_D1);
    want_regs[REG_D0 + 2] = c.out_d2.value_or(IN_D2);
    want_regs[REG_D0 + 5] = c.out_d5.value_or(c.d5);
    want_regs[REG_A0 + 3] = c.out_a3.value_or(IN_A3);
    // Both counters are read right before the call, because they run on and only the difference
    // belongs to the routine.
    const int64_t cycles0 = cpu.cycles;
    const uint64_t instr0 = cpu.instr_count;

    // ASSERT leaves run_case only. A call that fails skips its own checks, which would mean
    // nothing, and the loop goes on with the next case.
    ASSERT_TRUE(m.call(c.entry, 5000));

    EXPECT_EQ(cpu.cycles - cycles0, c.cycles);
    EXPECT_EQ(cpu.instr_count - instr0, c.instructions);
    EXPECT_EQ(ccr(), c.ccr);
    for (int r = 0; r < 16; ++r)
        EXPECT_EQ(cpu.m68k_regs[r], want_regs[r]) << std::hex << "register " << r;
    // From here on the two blocks hold the expected state and no longer the input. They were
    // already copied to the machine, so changing them does not affect the run.
    if (c.pos_x) put_long(object, task_block::POS_X, *c.pos_x);
    if (c.base) put_long(object, task_block::POS_X_COPY, *c.base);
    if (c.edge_out) object[task_block::EDGE_FLAGS] = *c.edge_out;
    // One value serves both longs, since the linked object's position and base receive the same
    // number.
    if (c.linked) {
        put_long(linked, task_block::POS_X, *c.linked);
        put_long(linked, task_block::POS_X_COPY, *c.linked);
    }
    expect_block(m, OBJECT, object, "object");
    expect_block(m, LINKED, linked, "linked object");
    // The scroll long and the phase are inputs only, so a write to either is an error.
    EXPECT_EQ(m.read32(LAYER_SCROLL_X), c.scroll);
    EXPECT_EQ(m.read8(SCENE_PHASE), c.phase);
    for (const MemLong& l : c.memory) {
        if (l.address == 0) continue;
        EXPECT_EQ(m.read32(l.address), l.after) << std::hex << l.address;
    }
}

// The whole routine from its entry: the guards, then each variant at, inside and beyond each limit.
// X is the borrow of the subtraction that forms the screen position, unless a later ADD or SUB
// sets it.
TEST(EdgeClamp, WholeCall) {
    // In the first variant bit 0 of edge_flags means at or beyond a limit and bit 1 means moved.
    // $0027FFFF lies one 65536th of a pixel left of 40.0, so $F0 becomes $F3; exactly on the limit
    // $F2 becomes $F1. When the second variant clamps it leaves the flags alone and sets the base
    // to the new position minus the offset: $014B4567 - $FFFA0000 = $01514567 for -6.0, and
    // $023B4567 - $00060000 = $02354567 for +6.0.
    const Case cases[] = {
        {.name = "kind 14: nothing, even far off screen", .kind = 14, .rel = 0xFF000000,
         .ccr = 0x10, .cycles = 40, .instructions = 3},
        {.name = "kind $FFFF counts as low; phase $43 clears the edge bits", .kind = 0xFFFF,
         .phase = 0x43, .rel = 0xFFF00000, .edge = 0xFF, .edge_out = 0xFC, .ccr = 0x19,
         .cycles = 108, .instructions = 7},
        {.name = "phase $80 is negative: clamp off", .kind = 13, .phase = 0x80, .rel = 0x7FFF0000,
         .edge = 0x03, .edge_out = 0x00, .ccr = 0x12, .cycles = 108, .instructions = 7},
        {.name = "phase below $44 in the second variant too", .phase = 0x00, .rel = 0x00200000,
         .d7 = 0xFFFFFFFF, .edge = 0x03, .edge_out = 0x00, .ccr = 0x19, .cycles = 108,
         .instructions = 7},

        {.name = "first variant, exactly on the left limit", .rel = LEFT, .edge = 0xF2,
         .edge_out = 0xF1, .out_d0 = LEFT, .out_d1 = LEFT, .ccr = 0x00, .cycles = 200,
         .instructions = 15},
        {.name = "first variant, just left of the left limit: moved, fraction lost",
         .rel = 0x0027FFFF, .edge = 0xF0, .pos_x = 0x014B4567, .base = 0x014B4567,
         .edge_out = 0xF3, .out_d0 = LEFT, .out_d1 = 0x0027FFFF, .out_d2 = 0x014B4567,
         .ccr = 0x00, .cycles = 252, .instructions = 19},
        {.name = "first variant, just inside the left limit", .rel = 0x00280001, .edge = 0xF3,
         .edge_out = 0xF0, .out_d0 = RIGHT, .out_d1 = 0x00280001, .ccr = 0x00, .cycles = 220,
         .instructions = 17},
        {.name = "first variant, exactly on the right limit", .rel = RIGHT, .edge = 0x00,
         .edge_out = 0x01, .out_d0 = RIGHT, .out_d1 = RIGHT, .ccr = 0x04, .cycles = 230,
         .instructions = 18},
        {.name = "first variant, just right of the right limit", .rel = 0x01180001,
         .edge = 0x01, .pos_x = 0x023B4567, .base = 0x023B4567, .edge_out = 0x03,
         .out_d0 = RIGHT, .out_d1 = 0x01180001, .out_d2 = 0x023B4567, .ccr = 0x00,
         .cycles = 282, .instructions = 22},
        {.name = "first variant, left of the screen (negative)", .kind = 0xFFFF,
         .rel = 0xFFFB0000, .pos_x = 0x014B4567, .base = 0x014B4567, .edge_out = 0x03,
         .out_d0 = LEFT, .out_d1 = 0xFFFB0000, .out_d2 = 0x014B4567, .ccr = 0x00,
         .cycles = 252, .instructions = 19},
        {.name = "first variant, the new position wraps past zero", .scroll = 0xFFF00000,
         .rel = 0, .pos_x = 0x00180000, .base = 0x00180000, .edge_out = 0x03, .out_d0 = LEFT,
         .out_d1 = 0, .out_d2 = 0x00180000, .ccr = 0x10, .cycles = 252, .instructions = 19},

        {.name = "second variant, exactly on the left limit: nothing", .rel = LEFT,
         .d7 = 0xFFFFFFFF, .edge = 0x03, .out_d0 = RIGHT, .out_d1 = LEFT, .ccr = 0x09,
         .cycles = 178, .instructions = 15},
        {.name = "second variant, exactly on the right limit: nothing", .rel = RIGHT,
         .d7 = 0x0000FFFF, .edge = 0x02, .out_d0 = RIGHT, .out_d1 = RIGHT, .ccr = 0x04,
         .cycles = 178, .instructions = 15},
        {.name = "second variant, left, offset -6, base given to the linked object",
         .rel = 0x00200000, .d5 = 0x5555FFFA, .d7 = 0xFFFFFFFF, .edge = 0x02,
         .pos_x = 0x014B4567, .base = 0x01514567, .linked = 0x01514567, .out_d0 = 0x01514567,
         .out_d1 = 0x00200000, .out_d5 = 0xFFFA0000, .out_a3 = LINKED, .ccr = 0x10,
         .cycles = 284, .instructions = 23},
        {.name = "second variant, left, object keeps its own base", .rel = 0x00200000,
         .d5 = 0x5555FFFA, .d7 = 0xFFFFFFFF, .object_flags = 0x20, .edge = 0x02,
         .pos_x = 0x014B4567, .base = 0x01514567, .out_d0 = 0x01514567, .out_d1 = 0x00200000,
         .out_d5 = 0xFFFA0000, .ccr = 0x10, .cycles = 234, .instructions = 20},
        {.name = "second variant, right, offset +6, other object flags set", .rel = 0x01180001,
         .d5 = 0xAAAA0006, .d7 = 0xFFFFFFFF, .object_flags = 0xDF, .edge = 0x01,
         .pos_x = 0x023B4567, .base = 0x02354567, .linked = 0x02354567, .out_d0 = 0x02354567,
         .out_d1 = 0x01180001, .out_d5 = 0x00060000, .out_a3 = LINKED, .ccr = 0x00,
         .cycles = 314, .instructions = 26},
    };
    for (const Case& c : cases) run_case(c);
}

// The resume entries run on the registers and flags as found; the entries inside instructions
// run the OR instructions their words decode to before they rejoin.
TEST(EdgeClamp, OtherEntries) {
    // Inputs are chosen so that recomputing them would show. At $EDE8 the object is at 44.0, right
    // of the real limit, but D0 holds 48.0, so it moves to $01234567 + $00300000 = $01534567. For
    // branches entered directly, ccr_in makes the choice: $14 has Z set (equal), $19 and $08 have
    // N without V (less), $10 has none of these (greater). At $EE1E the low word $0101 of D0
    // serves as index and as part of the limit, giving $01234567 + $00280101 = $014B4668.
    const Case cases[] = {
        {.name = "$EDE8: the comparison against the limit already in D0",
         .entry = 0x00EDE8, .rel = 0x002C0000, .d0 = 0x00300000, .pos_x = 0x01534567,
         .base = 0x01534567, .edge_out = 0x03, .out_d1 = 0x002C0000, .out_d2 = 0x01534567,
         .ccr = 0x00, .cycles = 170, .instructions = 12},
        {.name = "$EDFE on LE and not LT: at the limit", .entry = 0x00EDFE, .edge = 0xF0,
         .ccr_in = 0x14, .edge_out = 0xF1, .ccr = 0x14, .cycles = 78, .instructions = 5},
        {.name = "$EDFE on LT: moved onto D0", .entry = 0x00EDFE, .d0 = RIGHT, .ccr_in = 0x19,
         .pos_x = 0x023B4567, .base = 0x023B4567, .edge_out = 0x03, .out_d2 = 0x023B4567,
         .ccr = 0x00, .cycles = 130, .instructions = 9},
        {.name = "$EDFE on GT: inside", .entry = 0x00EDFE, .edge = 0xF3, .ccr_in = 0x10,
         .edge_out = 0xF0, .ccr = 0x10, .cycles = 68, .instructions = 4},
        {.name = "$EE02: both edge bits cleared", .entry = 0x00EE02, .edge = 0xFF,
         .ccr_in = 0x1F, .edge_out = 0xFC, .ccr = 0x1B, .cycles = 56, .instructions = 3},
        {.name = "$EE4E on LT: moved onto D0, own base", .entry = 0x00EE4E, .d0 = 0x00300000,
         .d5 = 0x00000004, .object_flags = 0x20, .ccr_in = 0x08, .pos_x = 0x01534567,
         .base = 0x014F4567, .out_d0 = 0x014F4567, .out_d5 = 0x00040000, .ccr = 0x00,
         .cycles = 114, .instructions = 10},
        {.name = "$EE4E on GE: D1 below the right limit", .entry = 0x00EE4E, .ccr_in = 0x00,
         .out_d0 = RIGHT, .ccr = 0x08, .cycles = 58, .instructions = 5},
        {.name = "$EE60: D0 and D5 as found", .entry = 0x00EE60, .d0 = 0x00100000,
         .d5 = 0x1234FFFE, .pos_x = 0x01334567, .base = 0x01354567, .linked = 0x01354567,
         .out_d0 = 0x01354567, .out_d5 = 0xFFFE0000, .out_a3 = LINKED, .ccr = 0x10,
         .cycles = 154, .instructions = 12},
        {.name = "$EE72: D0 handed to the linked object", .entry = 0x00EE72, .d0 = 0x00ABCDEF,
         .ccr_in = 0x1F, .linked = 0x00ABCDEF, .out_a3 = LINKED, .ccr = 0x10, .cycles = 90,
         .instructions = 6},
        {.name = "$EE7A: the return alone", .entry = 0x00EE7A, .ccr_in = 0x1F, .ccr = 0x1F,
         .cycles = 16, .instructions = 1},
        {.name = "$EE00: ORI.B #$AC,(A0), ORI.B #$B5,D0, then BCLR #1", .entry = 0x00EE00,
         .d0 = 0xD0D0D000, .edge = 0x02, .edge_out = 0x00, .out_d0 = 0xD0D0D0B5, .ccr = 0x18,
         .cycles = 60, .instructions = 4,
         .memory = {{{SCRATCH, 0x01000000, 0xAD000000}}}},
        {.name = "$EE06: ORI.L #$08AC0001,-75(A5,D0.W)", .entry = 0x00EE06, .d0 = 0xD0D00101,
         .ccr = 0x10, .cycles = 50, .instructions = 2,
         .memory = {{{0x1080B6, 0x00000000, 0x08AC0001}}}},
        // A5 + D0.W is odd here: the long goes to the even address below.
        {.name = "$EE1E: two ORI.L, then the move without the edge bits", .entry = 0x00EE1E,
         .d0 = 0x00280101, .edge = 0x03, .pos_x = 0x014B4668, .base = 0x014B4668,
         .out_d2 = 0x014B4668, .ccr = 0x00, .cycles = 138, .instructions = 7,
         .memory = {{{0x108100, 0x11111111, 0x5F7519FD}, {0x1080B6, 0x00000000, 0x08EC0001}}}},
    };
    for (const Case& c : cases) run_case(c);
}

// Linear search by exact name. The result points into the routine table and is not owned by the
// caller; it is null when no entry has that name.
const TranslatedRoutine* routine_named(const char* name) {
    for (size_t i = 0; i < translated_routine_count; ++i)
        if (std::strcmp(translated_routines[i].name, name) == 0) return &translated_routines[i];
    return nullptr;
}

// Instruction starts that are not entries, and the unknown word the first branch steps over.
TEST(EdgeClampDeathTest, WrongEntryIsFatal) {
    const TranslatedRoutine* r = routine_named("adjust_object_x_to_scroll");
    // Has to be ASSERT: with a null pointer the calls below would crash, and the test would fail
    // on an unrelated message.
    ASSERT_NE(r, nullptr);
    for (const uint32_t pc : {0x00EDCCu, 0x00EDD0u, 0x00EE3Eu}) {
        char message[64];
        // EXPECT_DEATH treats the message as a regular expression, where a bare $ is an end
        // anchor, hence the escape. The text takes 46 characters and fits the buffer with its
        // terminator.
        std::snprintf(message, sizeof message, "entered at \\$%06X, which it does not contain",
                      pc);
        // The statement runs in a child process, so the program counter set there does not reach
        // this process, and each of the three addresses is tried even if an earlier one fails.
        EXPECT_DEATH(
            {
                cpu.m68k_regs[REG_PC] = pc;
                r->routine();
            },
            message);
    }
}

}  // namespace
