// The frame display offsets and the depth scale. apply_frame_display_offsets finds the kind's
// sequence entry through kind_bank_offset_table and the banked kind_sequence_tables; when the
// entry names an offset list, the current frame's pair of signed bytes (doubled, x mirrored for
// an unmirrored object) is added to the base position - the object's own, or the linked object's
// while bit 5 of object_flags is clear - and written to the integer words of pos_x and height.
// set_scale_from_depth stores the depth_scale_table byte for pos_y - 8 as the scale, except for
// kind 14. The tables are ROM data the images do not hold; each case patches them into its own
// copy. Every case is called as a subroutine and checked in every register, the flags, cycles,
// instructions and both task blocks byte for byte.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "routine_index.h"
#include "task_block.h"

namespace {

namespace tb = task_block;

constexpr uint32_t APPLY_FRAME_DISPLAY_OFFSETS = 0x00EEFE;
constexpr uint32_t SET_SCALE_FROM_DEPTH = 0x00EEB0;
constexpr uint32_t KIND_BANK_OFFSET_TABLE = 0x00ECD2;
constexpr uint32_t KIND_SEQUENCE_TABLES = 0x200100;
constexpr uint32_t KIND_FRAME_OFFSET_TABLES = 0x200180;

constexpr uint32_t OBJECT = 0x100300;   // A4
constexpr uint32_t LINKED = 0x100400;   // the block in linked_object
constexpr uint32_t SCRATCH = 0x100800;  // A0 for the entry inside the kind test

constexpr uint16_t KIND = 5;
constexpr uint16_t BANK_OFFSET = 0x0010;     // the kind's row in the banked pointer tables
constexpr uint32_t SEQ_TABLE = 0x203000;     // the kind's sequence table
constexpr uint32_t FRAME_DATA = 0x204000;    // the kind's frame-offset data
constexpr uint16_t SEQ = 7;
constexpr uint32_t SEQ_ENTRY = SEQ_TABLE + 4 * SEQ;
constexpr uint16_t LIST = 0x0040;            // the sequence's list within the frame-offset data
constexpr uint16_t NO_LIST = 0xFFFF;

constexpr uint16_t OWN_BASE_X = 0x0100;      // integer words of pos_x_copy and height_copy
constexpr uint16_t OWN_BASE_H = 0x0020;
constexpr uint16_t LINKED_BASE_X = 0x0200;
constexpr uint16_t LINKED_BASE_H = 0x0030;

constexpr int D(int n) { return REG_D0 + n; }
constexpr int A(int n) { return REG_A0 + n; }

using Block = std::array<uint8_t, tb::SIZE>;
using Regs = std::vector<std::pair<int, uint32_t>>;

Block patterned(uint8_t seed) {
    Block b{};
    for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(seed + 13 * i) | 0x40;
    return b;
}

void put_word(Block& b, uint32_t offset, uint16_t value) {
    b[offset] = static_cast<uint8_t>(value >> 8);
    b[offset + 1] = static_cast<uint8_t>(value);
}

void put_long(Block& b, uint32_t offset, uint32_t value) {
    put_word(b, offset, static_cast<uint16_t>(value >> 16));
    put_word(b, offset + 2, static_cast<uint16_t>(value));
}

void put_block(GameMachine& m, uint32_t at, const Block& b) {
    for (size_t i = 0; i < b.size(); ++i) m.write8(at + static_cast<uint32_t>(i), b[i]);
}

void expect_block(const GameMachine& m, uint32_t at, const Block& want, const char* which) {
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_EQ(m.read8(at + static_cast<uint32_t>(i)), want[i]) << which << " byte +" << i;
}

// ROM words: the banked window shows bank 0 of the second program ROM, which follows the first
// ROM in the program image.
void rom16(GameMachine& m, uint32_t at, uint16_t value) {
    m.patch_rom(at >= 0x200000 ? 0x100000 + (at - 0x200000) : at, {value});
}

void rom32(GameMachine& m, uint32_t at, uint32_t value) {
    rom16(m, at, static_cast<uint16_t>(value >> 16));
    rom16(m, at + 2, static_cast<uint16_t>(value));
}

void rom8(GameMachine& m, uint32_t at, uint8_t value) {
    const uint16_t word = m.read16(at & ~1u);
    rom16(m, at & ~1u,
          at & 1 ? static_cast<uint16_t>((word & 0xFF00) | value)
                 : static_cast<uint16_t>((word & 0x00FF) | value << 8));
}

// Registers D0-D7 = $D0D0D0D0..$D7D7D7D7, A0-A6 patterned, A4 = the object, A5 = $108000.
void set_registers(GameMachine& m, const Regs& overrides) {
    for (int i = 0; i < 8; ++i) m.d(i) = 0x01010101u * static_cast<uint32_t>(0xD0 + i);
    for (int i = 0; i < 7; ++i) m.a(i) = 0x00A0A0A0u + 0x01010100u * static_cast<uint32_t>(i);
    m.a(4) = OBJECT;
    m.a(5) = 0x108000;
    for (const auto& [reg, value] : overrides) cpu.m68k_regs[reg] = value;
}

// Runs one call and compares everything; the blocks and registers want what they had, with
// the stated changes.
void call_and_check(GameMachine& m, uint32_t entry, const Regs& regs_out, uint8_t want_ccr,
                    int64_t want_cycles, uint64_t want_instructions) {
    std::vector<uint32_t> want_regs(cpu.m68k_regs, cpu.m68k_regs + 16);
    for (const auto& [reg, value] : regs_out) want_regs[reg] = value;
    const int64_t cycles0 = cpu.cycles;
    const uint64_t instr0 = cpu.instr_count;

    ASSERT_TRUE(m.call(entry, 5000));

    EXPECT_EQ(cpu.cycles - cycles0, want_cycles);
    EXPECT_EQ(cpu.instr_count - instr0, want_instructions);
    EXPECT_EQ(ccr(), want_ccr);
    for (int r = 0; r < 16; ++r)
        EXPECT_EQ(cpu.m68k_regs[r], want_regs[r]) << std::hex << "register " << r;
}

struct OffsetCase {
    const char* name;
    uint32_t entry = APPLY_FRAME_DISPLAY_OFFSETS;
    // the object and its tables
    uint16_t kind = KIND;
    uint16_t bank_offset = BANK_OFFSET;
    uint16_t sequence = SEQ;
    uint16_t list = LIST;
    uint8_t frame_index = 2;
    uint32_t pair_at = FRAME_DATA + LIST + 4;
    uint16_t pair = 0xFD05;  // x byte, height byte
    uint8_t facing = 0x00;
    uint8_t object_flags = 0x20;
    uint16_t base_h = OWN_BASE_H;
    Regs regs_in{};
    uint8_t ccr_in = 0x00;
    // results; an absent value means "as before"
    Regs regs_out{};
    std::optional<uint16_t> pos_x{};
    std::optional<uint16_t> height{};
    uint8_t ccr = 0;
    int64_t cycles = 0;
    uint64_t instructions = 0;
};

void run_case(const OffsetCase& c) {
    SCOPED_TRACE(c.name);
    GameMachine m;
    const int32_t row = static_cast<int16_t>(c.bank_offset);
    // Only kind 5's row: a case with another kind shows that its entry does not read the type.
    rom16(m, KIND_BANK_OFFSET_TABLE + 2u * KIND, c.bank_offset);
    rom32(m, static_cast<uint32_t>(static_cast<int32_t>(KIND_SEQUENCE_TABLES) + row), SEQ_TABLE);
    rom32(m, static_cast<uint32_t>(static_cast<int32_t>(KIND_FRAME_OFFSET_TABLES) + row),
          FRAME_DATA);
    rom16(m, SEQ_TABLE + (4u * c.sequence & 0xFFFF) + 2, c.list);
    rom16(m, c.pair_at, c.pair);

    Block object = patterned(0x11);
    put_word(object, tb::TYPE, c.kind);
    put_word(object, tb::POS_X_COPY, OWN_BASE_X);
    put_word(object, tb::HEIGHT_COPY, c.base_h);
    object[tb::FACING] = c.facing;
    put_word(object, tb::SEQUENCE, c.sequence);
    object[tb::FRAME_INDEX] = c.frame_index;
    object[tb::OBJECT_FLAGS] = c.object_flags;
    put_long(object, tb::LINKED_OBJECT, LINKED);
    Block linked = patterned(0x77);
    put_word(linked, tb::POS_X_COPY, LINKED_BASE_X);
    put_word(linked, tb::HEIGHT_COPY, LINKED_BASE_H);
    put_block(m, OBJECT, object);
    put_block(m, LINKED, linked);
    set_registers(m, c.regs_in);
    set_ccr(m, c.ccr_in);

    call_and_check(m, c.entry, c.regs_out, c.ccr, c.cycles, c.instructions);

    if (c.pos_x) put_word(object, tb::POS_X, *c.pos_x);
    if (c.height) put_word(object, tb::HEIGHT, *c.height);
    expect_block(m, OBJECT, object, "object");
    expect_block(m, LINKED, linked, "linked object");
}

// Registers of a pass that finds the entry of kind 5, sequence 7.
const Regs LOOKUP = {{D(1), 0xD1D10010}, {D(2), 0xD2D2000A}, {A(1), SEQ_ENTRY}};

Regs with(Regs regs, const Regs& more) {
    regs.insert(regs.end(), more.begin(), more.end());
    return regs;
}

// From the routine's entry. X after the early return is the carry of the second doubling of
// the sequence; after a rebuild the flags are those of the addition to the height word.
TEST(DisplayOffsets, WholeCall) {
    const OffsetCase cases[] = {
        {.name = "no offset list: D5-D7 cleared, nothing written", .list = NO_LIST,
         .regs_out = with(LOOKUP, {{D(0), 0x1C}, {D(5), 0}, {D(6), 0}, {D(7), 0}}),
         .ccr = 0x04, .cycles = 150, .instructions = 17},
        {.name = "sequence $4007: the entry at 4 x sequence modulo $10000", .sequence = 0x4007,
         .list = NO_LIST,
         .regs_out = with(LOOKUP, {{D(0), 0x1C}, {D(5), 0}, {D(6), 0}, {D(7), 0}}),
         .ccr = 0x14, .cycles = 150, .instructions = 17},
        {.name = "$FD,$05 unmirrored, own base: +6 and +10", .facing = 0x7F,
         .regs_out = with(LOOKUP, {{D(0), 0x7F}, {D(5), 6}, {D(6), 10}, {D(7), 0xFFFFFFFF},
                                   {A(2), FRAME_DATA + LIST + 6}}),
         .pos_x = 0x0106, .height = 0x002A, .ccr = 0x00, .cycles = 394, .instructions = 42},
        {.name = "$FD,$05 mirrored, own base: -6 and +10", .facing = 0x80,
         .regs_out = with(LOOKUP, {{D(0), 0x80}, {D(5), 0xFFFA}, {D(6), 10},
                                   {D(7), 0xFFFFFFFF}, {A(2), FRAME_DATA + LIST + 6}}),
         .pos_x = 0x00FA, .height = 0x002A, .ccr = 0x00, .cycles = 388, .instructions = 41},
        {.name = "bit 5 clear: the linked object's base, written to the object only",
         .object_flags = 0xDF,
         .regs_out = with(LOOKUP, {{D(0), 0x00}, {D(5), 6}, {D(6), 10}, {D(7), 0xFFFFFFFF},
                                   {A(2), FRAME_DATA + LIST + 6}, {A(3), LINKED}}),
         .pos_x = 0x0206, .height = 0x003A, .ccr = 0x00, .cycles = 408, .instructions = 43},
        {.name = "frame 255: the pair 510 bytes into the list, the sums wrap in the words",
         .frame_index = 255, .pair_at = FRAME_DATA + LIST + 510, .pair = 0x7F80,
         .regs_out = with(LOOKUP, {{D(0), 0x0200}, {D(5), 0xFF02}, {D(6), 0xFF00},
                                   {D(7), 0xFFFFFFFF}, {A(2), FRAME_DATA + LIST + 512}}),
         .pos_x = 0x0002, .height = 0xFF20, .ccr = 0x08, .cycles = 394, .instructions = 42},
        {.name = "list offset + 2 x index taken modulo $10000", .list = 0xFFC0,
         .frame_index = 40, .pair_at = FRAME_DATA + 0x10, .pair = 0x0102, .facing = 0x80,
         .regs_out = with(LOOKUP, {{D(0), 0x80}, {D(5), 2}, {D(6), 4}, {D(7), 0xFFFFFFFF},
                                   {A(2), FRAME_DATA + 0x12}}),
         .pos_x = 0x0102, .height = 0x0024, .ccr = 0x00, .cycles = 388, .instructions = 41},
        {.name = "height overflows into the sign", .pair = 0x0001, .base_h = 0x7FFF,
         .regs_out = with(LOOKUP, {{D(0), 0x00}, {D(5), 0}, {D(6), 2}, {D(7), 0xFFFFFFFF},
                                   {A(2), FRAME_DATA + LIST + 6}}),
         .pos_x = 0x0100, .height = 0x8001, .ccr = 0x0A, .cycles = 394, .instructions = 42},
        {.name = "height carries out, not into the fraction word", .pair = 0x0001,
         .base_h = 0xFFFF,
         .regs_out = with(LOOKUP, {{D(0), 0x00}, {D(5), 0}, {D(6), 2}, {D(7), 0xFFFFFFFF},
                                   {A(2), FRAME_DATA + LIST + 6}}),
         .pos_x = 0x0100, .height = 0x0001, .ccr = 0x11, .cycles = 394, .instructions = 42},
        {.name = "kind offset $FFF8 reaches below both pointer tables", .bank_offset = 0xFFF8,
         .regs_out = {{D(0), 0x00}, {D(1), 0xD1D1FFF8}, {D(2), 0xD2D2000A}, {D(5), 6},
                      {D(6), 10}, {D(7), 0xFFFFFFFF}, {A(1), SEQ_ENTRY},
                      {A(2), FRAME_DATA + LIST + 6}},
         .pos_x = 0x0106, .height = 0x002A, .ccr = 0x00, .cycles = 394, .instructions = 42},
    };
    for (const OffsetCase& c : cases) run_case(c);
}

// The resume entries run on the registers and flags as found; $EF10 and $EF3C first run the
// MOVE their words decode to.
TEST(DisplayOffsets, OtherEntries) {
    const OffsetCase cases[] = {
        {.name = "$EF00: D7 as found, also on the early return", .entry = 0x00EF00,
         .list = NO_LIST, .regs_in = {{D(7), 0x12345678}},
         .regs_out = with(LOOKUP, {{D(0), 0x1C}, {D(5), 0}, {D(6), 0}}), .ccr = 0x04,
         .cycles = 146, .instructions = 16},
        {.name = "$EF08: the kind in D2 as found, not the type field", .entry = 0x00EF08,
         .kind = 9, .list = NO_LIST, .regs_in = {{D(2), 0xD2D20005}},
         .regs_out = with(LOOKUP, {{D(0), 0x1C}}), .ccr = 0x04, .cycles = 126,
         .instructions = 13},
        {.name = "$EF10: MOVE.L D0,D0, then the tables through D1 as found", .entry = 0x00EF10,
         .kind = 9, .list = NO_LIST, .regs_in = {{D(0), 0x80000000}, {D(1), 0xD1D10010}},
         .regs_out = {{D(0), 0x1C}, {A(1), SEQ_ENTRY}}, .ccr = 0x04, .cycles = 104,
         .instructions = 11},
        {.name = "$EF32: NOP, then the offset data through D1 and A1 as found",
         .entry = 0x00EF32, .kind = 9, .facing = 0x80,
         .regs_in = {{D(1), 0xD1D10010}, {A(1), SEQ_ENTRY}},
         .regs_out = {{D(0), 0x80}, {D(5), 0xFFFA}, {D(6), 10}, {D(7), 0xFFFFFFFF},
                      {A(2), FRAME_DATA + LIST + 6}},
         .pos_x = 0x00FA, .height = 0x002A, .ccr = 0x00, .cycles = 256, .instructions = 26},
        {.name = "$EF3C: MOVE.B D0,D0, then the pair through A1 and A2 as found",
         .entry = 0x00EF3C, .kind = 9, .facing = 0x80,
         .regs_in = {{A(1), SEQ_ENTRY}, {A(2), FRAME_DATA}},
         .regs_out = {{D(0), 0x80}, {D(5), 0xFFFA}, {D(6), 10}, {D(7), 0xFFFFFFFF},
                      {A(2), FRAME_DATA + LIST + 6}},
         .pos_x = 0x00FA, .height = 0x002A, .ccr = 0x00, .cycles = 226, .instructions = 24},
        {.name = "$EF4C: the pair offset in D0 and the data in A2 as found; D7 kept",
         .entry = 0x00EF4C, .kind = 9, .facing = 0x80,
         .regs_in = {{D(0), LIST + 4}, {A(2), FRAME_DATA}},
         .regs_out = {{D(0), 0x80}, {D(5), 0xFFFA}, {D(6), 10}, {A(2), FRAME_DATA + LIST + 6}},
         .pos_x = 0x00FA, .height = 0x002A, .ccr = 0x00, .cycles = 184, .instructions = 18},
        {.name = "$EF50: the pair at A2; D5's high word as found", .entry = 0x00EF50,
         .kind = 9, .facing = 0x80, .regs_in = {{A(2), FRAME_DATA + LIST + 4}},
         .regs_out = {{D(0), 0xD0D0D080}, {D(5), 0xD5D5FFFA}, {D(6), 10},
                      {A(2), FRAME_DATA + LIST + 6}},
         .pos_x = 0x00FA, .height = 0x002A, .ccr = 0x00, .cycles = 174, .instructions = 16},
        {.name = "$EF62 on N set: the offset as found, own base", .entry = 0x00EF62, .kind = 9,
         .regs_in = {{D(5), 0xD5D50003}, {D(6), 0xD6D60004}}, .ccr_in = 0x08,
         .pos_x = 0x0103, .height = 0x0024, .ccr = 0x00, .cycles = 126, .instructions = 8},
        {.name = "$EF62 on N clear: negated, linked base", .entry = 0x00EF62, .kind = 9,
         .facing = 0x80, .object_flags = 0x00,
         .regs_in = {{D(5), 0xD5D50003}, {D(6), 0xD6D60004}}, .ccr_in = 0x17,
         .regs_out = {{D(5), 0xD5D5FFFD}, {A(3), LINKED}}, .pos_x = 0x01FD, .height = 0x0034,
         .ccr = 0x00, .cycles = 146, .instructions = 10},
    };
    for (const OffsetCase& c : cases) run_case(c);
}

// depth_scale_table bytes that the cases read, by address.
constexpr std::pair<uint32_t, uint8_t> DEPTH_BYTES[] = {
    {0x00EED5, 0x11},  // depth 0
    {0x00EED8, 0x33},  // depth 3
    {0x00EEDD, 0x80},  // depth 8
    {0x00EEDE, 0x00},  // depth 9
};  // depth $8007 reads $016EDC, placed code: the ROM's own $4E

struct DepthCase {
    const char* name;
    uint32_t entry = SET_SCALE_FROM_DEPTH;
    uint16_t kind = KIND;
    uint16_t pos_y = 8;
    uint8_t ccr_in = 0x00;
    uint8_t scratch = 0x00;  // the byte at A0
    // results
    Regs regs_out{};
    std::optional<uint16_t> scale{};
    uint8_t scratch_out = 0x00;
    uint8_t ccr = 0;
    int64_t cycles = 0;
    uint64_t instructions = 0;
};

void run_case(const DepthCase& c) {
    SCOPED_TRACE(c.name);
    GameMachine m;
    for (const auto& [at, value] : DEPTH_BYTES) rom8(m, at, value);
    Block object = patterned(0x23);
    put_word(object, tb::TYPE, c.kind);
    put_word(object, tb::POS_Y, c.pos_y);
    put_block(m, OBJECT, object);
    m.write8(SCRATCH, c.scratch);
    set_registers(m, {{A(0), SCRATCH}});
    set_ccr(m, c.ccr_in);

    call_and_check(m, c.entry, c.regs_out, c.ccr, c.cycles, c.instructions);

    if (c.scale) put_word(object, tb::SCALE, *c.scale);
    expect_block(m, OBJECT, object, "object");
    EXPECT_EQ(m.read8(SCRATCH), c.scratch_out);
}

// X is the borrow of pos_y - 8; N, Z and V come from the store of the zero-extended byte.
TEST(DepthScale, Cases) {
    const DepthCase cases[] = {
        {.name = "kind 14 keeps its scale", .kind = 14, .ccr_in = 0x1B, .ccr = 0x14,
         .cycles = 40, .instructions = 3},
        {.name = "depth 8 reads $EEDD; $80 is stored as a positive word", .kind = 0x010E,
         .regs_out = {{D(0), 0xD0D00000}, {D(1), 0x80}}, .scale = 0x0080, .ccr = 0x00,
         .cycles = 92, .instructions = 8},
        {.name = "depth 3 reads $EED8 and borrows", .pos_y = 3,
         .regs_out = {{D(0), 0xD0D0FFFB}, {D(1), 0x33}}, .scale = 0x0033, .ccr = 0x10,
         .cycles = 92, .instructions = 8},
        {.name = "depth 0 reads $EED5", .pos_y = 0, .ccr_in = 0x0F,
         .regs_out = {{D(0), 0xD0D0FFF8}, {D(1), 0x11}}, .scale = 0x0011, .ccr = 0x10,
         .cycles = 92, .instructions = 8},
        {.name = "a zero byte sets Z", .pos_y = 9, .ccr_in = 0x1F,
         .regs_out = {{D(0), 0xD0D00001}, {D(1), 0x00}}, .scale = 0x0000, .ccr = 0x04,
         .cycles = 92, .instructions = 8},
        {.name = "depth $8007: index $7FFF, the overflow of the subtraction not kept",
         .pos_y = 0x8007, .regs_out = {{D(0), 0xD0D07FFF}, {D(1), 0x4E}}, .scale = 0x004E,
         .ccr = 0x00, .cycles = 92, .instructions = 8},
        {.name = "$EEB8: the return alone", .entry = 0x00EEB8, .ccr_in = 0x1F, .ccr = 0x1F,
         .cycles = 16, .instructions = 1},
        {.name = "$EEB4: ORI.B #$04,(A0), then the return", .entry = 0x00EEB4, .ccr_in = 0x13,
         .scratch = 0x81, .scratch_out = 0x85, .ccr = 0x18, .cycles = 32, .instructions = 2},
    };
    for (const DepthCase& c : cases) run_case(c);
}

const TranslatedRoutine* routine_named(const char* name) {
    for (size_t i = 0; i < translated_routine_count; ++i)
        if (std::strcmp(translated_routines[i].name, name) == 0) return &translated_routines[i];
    return nullptr;
}

// Instruction starts that are not entries, and the unknown word the kind test steps over.
TEST(DisplayOffsetsDeathTest, WrongEntryIsFatal) {
    const std::pair<const char*, uint32_t> wrong[] = {
        {"apply_frame_display_offsets", 0x00EF02},
        {"apply_frame_display_offsets", 0x00EF88},
        {"set_scale_from_depth", 0x00EEBA},
        {"set_scale_from_depth", 0x00EEBC},
    };
    for (const auto& [name, pc] : wrong) {
        const TranslatedRoutine* r = routine_named(name);
        ASSERT_NE(r, nullptr) << name;
        char message[64];
        std::snprintf(message, sizeof message, "entered at \\$%06X, which it does not contain",
                      pc);
        EXPECT_DEATH(
            {
                cpu.m68k_regs[REG_PC] = pc;
                r->routine();
            },
            message);
    }
}

}  // namespace
