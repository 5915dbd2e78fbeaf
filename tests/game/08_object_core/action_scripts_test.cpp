// Action script lookup: the object's kind and action resolved through the per-kind tables into
// the sequence and the two script pointers, after the anchor requests of object_flags are
// consumed. The tables are ROM data, so each test lays down a small set of its own.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <iterator>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "machine/bus.h"
#include "task_block.h"

namespace {

constexpr uint32_t LOAD_OBJECT_ACTION_SCRIPT = 0x00EABE;
constexpr uint32_t APPLY_ACTION_LOAD_FLAGS = 0x00EC14;

constexpr uint32_t KIND_BANK_OFFSET_TABLE = 0x00ECD2;
constexpr uint32_t KIND_ACTION_SEQUENCE_TABLE = 0x00EB30;
constexpr uint32_t KIND_ACTION_TIMING_TABLE = 0x00EB7C;
constexpr uint32_t KIND_SCRIPT_TABLES = 0x200080;
constexpr uint32_t KIND_SEQUENCE_TABLES = 0x200100;

constexpr uint32_t OBJECT = 0x100300;        // A4
constexpr uint32_t OTHER_OBJECT = 0x100600;  // A3: the anchor of bit 7
constexpr uint32_t STACK_TOP = 0x10F000;
constexpr uint32_t CALLER = 0x0F0000;  // a return address with no routine; never run

using Block = std::array<uint8_t, task_block::SIZE>;

// ---- ROM fixtures ---------------------------------------------------------------------------

// Where a window address of the given bank lies in the program image.
uint32_t banked(int bank, uint32_t window_address) {
    return 0x100000u * static_cast<uint32_t>(bank + 1) + (window_address - BANKED_ROM_WINDOW);
}

void patch_word(GameMachine& m, uint32_t at, uint16_t value) { m.patch_rom(at, {value}); }

void patch_long(GameMachine& m, uint32_t at, uint32_t value) {
    m.patch_rom(at, {static_cast<uint16_t>(value >> 16), static_cast<uint16_t>(value)});
}

// One kind's rows in all five tables, and one action of it. Addresses are as the code reads
// them; the banked ones are laid into the given bank.
struct KindFixture {
    uint16_t kind;
    uint16_t slot;              // kind_bank_offset_table row
    uint32_t action_map;        // kind_action_sequence_table row
    uint32_t timing_base;       // kind_action_timing_table row, long +0
    uint32_t timing_offsets;    // kind_action_timing_table row, long +4
    uint32_t script_base;       // kind_script_tables long of the slot
    uint32_t sequence_table;    // kind_sequence_tables long of the slot
    uint16_t action;
    uint16_t sequence;          // the action map's word for the action
    uint16_t record;            // word +0 of the sequence's entry
    uint16_t timing_offset;     // the offset list's word for the action
};

void lay_down(GameMachine& m, const KindFixture& f, int bank = 0) {
    patch_word(m, KIND_BANK_OFFSET_TABLE + 2u * f.kind, f.slot);
    patch_long(m, KIND_ACTION_SEQUENCE_TABLE + 4u * f.kind, f.action_map);
    patch_long(m, KIND_ACTION_TIMING_TABLE + 8u * f.kind, f.timing_base);
    patch_long(m, KIND_ACTION_TIMING_TABLE + 8u * f.kind + 4, f.timing_offsets);
    patch_long(m, banked(bank, KIND_SCRIPT_TABLES + f.slot), f.script_base);
    patch_long(m, banked(bank, KIND_SEQUENCE_TABLES + f.slot), f.sequence_table);
    patch_word(m, (f.action_map + 2u * f.action) & 0xFFFFFF, f.sequence);
    const uint32_t entry = (f.sequence_table + 4u * f.sequence) & 0xFFFFFF;
    patch_word(m, entry >= BANKED_ROM_WINDOW ? banked(bank, entry) : entry, f.record);
    patch_word(m, (f.timing_offsets + 2u * f.action) & 0xFFFFFF, f.timing_offset);
}

// Kind 5 in slot $24: action 2 plays sequence 3, whose first record is number 7; its timing
// list lies $30 bytes into the kind's timing data.
constexpr KindFixture plain_kind = {5,          0x0024,     0x000E0000, 0x000E1000,
                                    0x000E2000, 0x00241000, 0x00242000, 2,
                                    3,          7,          0x0030};

// ---- Object and state -----------------------------------------------------------------------

// A block whose every byte is non-zero, so that any stray write shows.
Block used_object(uint16_t kind, uint16_t action, uint8_t object_flags) {
    Block b{};
    for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(0x5A + 7 * i) | 0x01;
    b[task_block::TYPE] = static_cast<uint8_t>(kind >> 8);
    b[task_block::TYPE + 1] = static_cast<uint8_t>(kind);
    b[task_block::ACTION] = static_cast<uint8_t>(action >> 8);
    b[task_block::ACTION + 1] = static_cast<uint8_t>(action);
    b[task_block::LOADED_SEQUENCE] = 0xFF;
    b[task_block::LOADED_SEQUENCE + 1] = 0xFF;
    b[task_block::OBJECT_FLAGS] = object_flags;
    return b;
}

void put16(Block& b, uint32_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v >> 8);
    b[at + 1] = static_cast<uint8_t>(v);
}

void put32(Block& b, uint32_t at, uint32_t v) {
    put16(b, at, static_cast<uint16_t>(v >> 16));
    put16(b, at + 2, static_cast<uint16_t>(v));
}

uint32_t get32(const Block& b, uint32_t at) {
    return static_cast<uint32_t>(b[at] << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3]);
}

void put_block(GameMachine& m, uint32_t at, const Block& b) {
    for (size_t i = 0; i < b.size(); ++i) m.write8(at + static_cast<uint32_t>(i), b[i]);
}

Block get_block(const GameMachine& m, uint32_t at) {
    Block b{};
    for (size_t i = 0; i < b.size(); ++i) b[i] = m.read8(at + static_cast<uint32_t>(i));
    return b;
}

void expect_block(const Block& got, const Block& want) {
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << "byte +" << i;
}

// Distinct values in every register, with upper words that the lookup must keep.
void set_registers(GameMachine& m) {
    for (int i = 0; i < 8; ++i) m.d(i) = 0x11110000u * static_cast<uint32_t>(i + 1) + 0x0F0F;
    for (int i = 0; i < 7; ++i) m.a(i) = 0x00100000u + 0x0800u * static_cast<uint32_t>(i + 1);
    m.a(3) = OTHER_OBJECT;
    m.a(4) = OBJECT;
    m.a(5) = 0x108000;
}

// What a lookup of fixture f stores into the object.
void apply_lookup(Block& b, const KindFixture& f) {
    put16(b, task_block::SEQUENCE, f.sequence);
    put16(b, task_block::LOADED_SEQUENCE, f.sequence);
    const uint32_t record = static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(f.record)));
    const uint32_t record_x4 = (record & 0xFFFF0000u) | ((record << 2) & 0xFFFFu);
    put32(b, task_block::FRAME_PTR, f.script_base + record_x4);
    put32(b, task_block::FRAME_DATA_PTR, f.timing_base + f.timing_offset);
}

// Registers on return from a lookup of fixture f, from the values set_registers gave.
void expect_lookup_registers(GameMachine& m, const KindFixture& f) {
    EXPECT_EQ(m.d(0), 0x11110000u + static_cast<uint16_t>(2 * f.action));
    EXPECT_EQ(m.d(1), 0x22220000u + f.slot);
    EXPECT_EQ(m.d(2), 0x33330000u + static_cast<uint16_t>(8 * f.kind));
    EXPECT_EQ(m.d(3), f.timing_base + f.timing_offset);
    EXPECT_EQ(m.d(7), f.timing_offset);
    EXPECT_EQ(m.a(0), KIND_ACTION_TIMING_TABLE);
    EXPECT_EQ(m.a(1), f.timing_offsets);
}

// ---- The lookup -----------------------------------------------------------------------------

// A whole load from the routine's entry: anchor flags (none here), then the lookup. Object
// fields, registers, flags, cycles and instructions for table contents that probe the
// arithmetic: slot 0, a negative record number, an offset of $8000 and more, a carry out of the
// timing address, top bytes in the table longs.
TEST(ActionScriptLookup, ResolvesTheActionThroughTheKindTables) {
    struct Case {
        const char* name;
        KindFixture f;
        uint8_t ccr_in;
        uint8_t ccr_out;
    };
    KindFixture slot_zero = plain_kind;
    slot_zero.kind = 0;
    slot_zero.slot = 0;
    KindFixture negative_record = plain_kind;
    negative_record.record = 0xFFFE;  // -2: two records below the base
    KindFixture record_8001 = plain_kind;
    record_8001.record = 0x8001;  // the low word shifts alone: base + $FFFF0004
    KindFixture high_offset = plain_kind;
    high_offset.timing_offset = 0x9000;  // unsigned: $9000 bytes on, not back
    KindFixture carry = plain_kind;
    carry.timing_base = 0xFFFFFF00;
    carry.timing_offset = 0x0100;  // D3 wraps to 0: X and Z set
    KindFixture top_bytes = plain_kind;
    top_bytes.script_base = 0xAB241000;     // becomes the frame index
    top_bytes.timing_base = 0x800E1000;     // becomes the frame flags; N from the stored long
    top_bytes.sequence_table = 0xCD242000;  // read through 24 bits
    top_bytes.action_map = 0xEF0E0000;
    KindFixture last_row = plain_kind;
    last_row.kind = 16;     // the last row of the bank offset table,
    last_row.slot = 0x0040; // placed code: the ROM's own word
    last_row.action = 0x0041;
    last_row.sequence = 0x0120;
    const Case cases[] = {
        {"plain", plain_kind, 0x1F, 0x00},
        {"slot offset 0", slot_zero, 0x00, 0x00},
        {"negative record number", negative_record, 0x0F, 0x00},
        {"record number $8001", record_8001, 0x00, 0x00},
        {"timing offset $9000", high_offset, 0x00, 0x00},
        {"timing address carries out", carry, 0x00, 0x14},
        {"top bytes in the table longs", top_bytes, 0x00, 0x08},
        {"last row, action $41", last_row, 0x1F, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameMachine m;
        lay_down(m, c.f);
        const Block before = used_object(c.f.kind, c.f.action, 0x00);
        put_block(m, OBJECT, before);
        set_registers(m);
        set_ccr(m, c.ccr_in);
        const std::vector<uint32_t> regs(cpu.m68k_regs, cpu.m68k_regs + 16);
        const int64_t cycles0 = cpu.cycles;
        const uint64_t instr0 = cpu.instr_count;

        ASSERT_TRUE(m.call(LOAD_OBJECT_ACTION_SCRIPT, 2000));

        EXPECT_EQ(cpu.cycles - cycles0, 18 + 80 + 342) << "call, no anchor request, lookup";
        EXPECT_EQ(cpu.instr_count - instr0, 1u + 5u + 33u);
        EXPECT_EQ(ccr(), c.ccr_out);
        expect_lookup_registers(m, c.f);
        for (int r : {4, 5, 6, 8 + 2, 8 + 3, 8 + 4, 8 + 5, 8 + 6, 8 + 7})
            EXPECT_EQ(cpu.m68k_regs[r], regs[r]) << "register " << r;
        Block want = before;
        apply_lookup(want, c.f);
        expect_block(get_block(m, OBJECT), want);
    }
}

// The results written, worked out by hand for three fixtures, so that the expectation above
// is not only the code's own arithmetic restated.
TEST(ActionScriptLookup, PointersOfKnownFixtures) {
    struct Case {
        const char* name;
        uint16_t record;
        uint32_t timing_base;
        uint16_t timing_offset;
        uint32_t frame_ptr;
        uint32_t frame_data_ptr;
    };
    const Case cases[] = {
        {"record 7", 7, 0x000E1000, 0x0030, 0x0024101C, 0x000E1030},
        {"record -2", 0xFFFE, 0x000E1000, 0x0030, 0x00240FF8, 0x000E1030},
        {"record $8000", 0x8000, 0x000E1000, 0x0030, 0x00231000, 0x000E1030},  // base + $FFFF0000
        {"offset $FFFE", 0, 0x000E1000, 0xFFFE, 0x00241000, 0x000F0FFE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameMachine m;
        KindFixture f = plain_kind;
        f.record = c.record;
        f.timing_base = c.timing_base;
        f.timing_offset = c.timing_offset;
        lay_down(m, f);
        put_block(m, OBJECT, used_object(f.kind, f.action, 0x00));
        set_registers(m);
        ASSERT_TRUE(m.call(LOAD_OBJECT_ACTION_SCRIPT, 2000));
        EXPECT_EQ(m.read16(OBJECT + task_block::SEQUENCE), 3);
        EXPECT_EQ(m.read16(OBJECT + task_block::LOADED_SEQUENCE), 3);
        EXPECT_EQ(m.read32(OBJECT + task_block::FRAME_PTR), c.frame_ptr);
        EXPECT_EQ(m.read32(OBJECT + task_block::FRAME_DATA_PTR), c.frame_data_ptr);
    }
}

// Two actions that share a sequence get the same frame records but their own timing lists.
TEST(ActionScriptLookup, ActionsSharingASequenceKeepTheirOwnTiming) {
    GameMachine m;
    KindFixture first = plain_kind;
    KindFixture second = plain_kind;
    second.action = 6;
    second.timing_offset = 0x0054;
    lay_down(m, first);
    lay_down(m, second);
    uint32_t pointers[2][2] = {};
    for (int i = 0; i < 2; ++i) {
        put_block(m, OBJECT, used_object(plain_kind.kind, i == 0 ? first.action : second.action, 0));
        set_registers(m);
        ASSERT_TRUE(m.call(LOAD_OBJECT_ACTION_SCRIPT, 2000));
        pointers[i][0] = m.read32(OBJECT + task_block::FRAME_PTR);
        pointers[i][1] = m.read32(OBJECT + task_block::FRAME_DATA_PTR);
    }
    EXPECT_EQ(pointers[0][0], pointers[1][0]);
    EXPECT_EQ(pointers[0][1], 0x000E1030u);
    EXPECT_EQ(pointers[1][1], 0x000E1054u);
}

// The per-kind pointer tables and what they point to in the window are read through the bank
// that is selected at the time of the load.
TEST(ActionScriptLookup, BankedTablesFollowTheSelectedBank) {
    GameMachine m;
    KindFixture bank1 = plain_kind;
    bank1.script_base = 0x00251000;
    bank1.sequence_table = 0x00252000;
    bank1.record = 0x0011;
    lay_down(m, plain_kind, 0);
    lay_down(m, bank1, 1);
    for (int bank : {1, 0}) {
        SCOPED_TRACE(testing::Message() << "bank " << bank);
        put_block(m, OBJECT, used_object(plain_kind.kind, plain_kind.action, 0));
        set_registers(m);
        m.write8(ROM_BANK_SELECT, static_cast<uint8_t>(bank));
        ASSERT_TRUE(m.call(LOAD_OBJECT_ACTION_SCRIPT, 2000));
        EXPECT_EQ(m.read32(OBJECT + task_block::FRAME_PTR),
                  bank == 1 ? 0x00251000u + 4 * 0x11 : 0x00241000u + 4 * 7);
    }
}

// The lookup's accesses in order, from the return point of the flag call: ROM reads included,
// a long as two words, high first.
TEST(ActionScriptLookup, BusAccessesInOrder) {
    GameMachine m;
    const KindFixture& f = plain_kind;
    lay_down(m, f);
    put_block(m, OBJECT, used_object(f.kind, f.action, 0));
    set_registers(m);
    m.a(7) = STACK_TOP - 4;
    m.write32(m.a(7), CALLER);

    access_log_begin();
    m.run_block(0x00EAC2);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);
    EXPECT_EQ(m.pc(), CALLER);
    EXPECT_EQ(m.a(7), STACK_TOP);

    struct Access {
        uint8_t is_write;
        uint32_t addr, value;
    };
    const uint32_t frame_ptr = 0x0024101C;
    const uint32_t frame_data_ptr = 0x000E1030;
    const Access expected[] = {
        {0, OBJECT + task_block::TYPE, f.kind},
        {0, KIND_BANK_OFFSET_TABLE + 2 * 5, f.slot},
        {0, KIND_ACTION_SEQUENCE_TABLE + 4 * 5, 0x000E},
        {0, KIND_ACTION_SEQUENCE_TABLE + 4 * 5 + 2, 0x0000},
        {0, OBJECT + task_block::ACTION, f.action},
        {0, 0x0E0004, f.sequence},
        {1, OBJECT + task_block::SEQUENCE, f.sequence},
        {1, OBJECT + task_block::LOADED_SEQUENCE, f.sequence},
        {0, KIND_SEQUENCE_TABLES + 0x24, 0x0024},
        {0, KIND_SEQUENCE_TABLES + 0x26, 0x2000},
        {0, KIND_SCRIPT_TABLES + 0x24, 0x0024},
        {0, KIND_SCRIPT_TABLES + 0x26, 0x1000},
        {0, 0x24200C, f.record},
        {1, OBJECT + task_block::FRAME_PTR, frame_ptr >> 16},
        {1, OBJECT + task_block::FRAME_PTR + 2, frame_ptr & 0xFFFF},
        {0, KIND_ACTION_TIMING_TABLE + 8 * 5 + 4, 0x000E},  // the offset list first
        {0, KIND_ACTION_TIMING_TABLE + 8 * 5 + 6, 0x2000},
        {0, KIND_ACTION_TIMING_TABLE + 8 * 5, 0x000E},
        {0, KIND_ACTION_TIMING_TABLE + 8 * 5 + 2, 0x1000},
        {0, 0x0E2004, f.timing_offset},
        {1, OBJECT + task_block::FRAME_DATA_PTR, frame_data_ptr >> 16},
        {1, OBJECT + task_block::FRAME_DATA_PTR + 2, frame_data_ptr & 0xFFFF},
        {0, STACK_TOP - 4, CALLER >> 16},
        {0, STACK_TOP - 2, CALLER & 0xFFFF},
    };
    ASSERT_EQ(count, std::size(expected));
    for (size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log[i].is_write, expected[i].is_write);
        EXPECT_EQ(log[i].size, 2);
        EXPECT_EQ(log[i].addr, expected[i].addr);
        EXPECT_EQ(log[i].value, expected[i].value);
    }
}

// ---- Entries inside the lookup --------------------------------------------------------------

// Resume entries run the rest of the lookup with the registers as found: given the state that
// the whole lookup has at that point, each ends with the whole lookup's registers and stores
// the fields of the steps from there on. The entry at $00EAD8 lies inside the action map read
// and decodes to MOVE.L D0,D0 first, with A0 already the map.
TEST(ActionScriptEntries, ResumeEntriesFinishTheLookup) {
    const KindFixture& f = plain_kind;
    enum Stores { all, from_frame_ptr, timing_only };
    struct Case {
        uint32_t entry;
        uint32_t a0, a1;
        uint16_t d0, d2;  // low words; D1.w is the slot offset throughout
        uint32_t d7;
        Stores stores;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {0x00EAC2, 0, 0, 0, 0, 0, all, 342, 33},
        {0x00EAD6, KIND_ACTION_SEQUENCE_TABLE, 0, 0, 20, 0, all, 292, 27},
        {0x00EAD8, f.action_map, 0, 0, 20, 0, all, 278, 27},
        {0x00EAE0, f.action_map, 0, 4, 20, 0, all, 258, 24},
        {0x00EB02, f.sequence_table, f.script_base, 4, 20, 6, from_frame_ptr, 156, 16},
        {0x00EB04, f.sequence_table, f.script_base, 4, 20, 12, from_frame_ptr, 152, 15},
        {0x00EB0C, 0, f.script_base, 4, 20, 14, from_frame_ptr, 130, 12},
        {0x00EB18, KIND_ACTION_TIMING_TABLE, 0, 4, 20, 0, timing_only, 96, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "entry $" << std::hex << c.entry);
        GameMachine m;
        lay_down(m, f);
        const Block before = used_object(f.kind, f.action, 0xC0);
        put_block(m, OBJECT, before);
        set_registers(m);
        m.d(0) = (m.d(0) & 0xFFFF0000u) | c.d0;
        m.d(1) = (m.d(1) & 0xFFFF0000u) | f.slot;
        m.d(2) = (m.d(2) & 0xFFFF0000u) | c.d2;
        m.d(7) = c.d7;
        if (c.a0) m.a(0) = c.a0;
        if (c.a1) m.a(1) = c.a1;
        if (c.entry == 0x00EB18) m.d(3) = 0xDEADBEEF;
        m.a(7) = STACK_TOP - 4;
        m.write32(m.a(7), CALLER);
        const int64_t cycles0 = cpu.cycles;
        const uint64_t instr0 = cpu.instr_count;

        m.run_block(c.entry);

        EXPECT_EQ(m.pc(), CALLER);
        EXPECT_EQ(m.a(7), STACK_TOP);
        EXPECT_EQ(cpu.cycles - cycles0, c.cycles);
        EXPECT_EQ(cpu.instr_count - instr0, c.instructions);
        EXPECT_EQ(m.d(0) & 0xFFFF, 4u);
        EXPECT_EQ(m.d(1) & 0xFFFF, f.slot);
        EXPECT_EQ(m.d(2) & 0xFFFF, 40u);
        EXPECT_EQ(m.d(3), f.timing_base + f.timing_offset);
        EXPECT_EQ(m.d(7), f.timing_offset);
        EXPECT_EQ(m.a(0), KIND_ACTION_TIMING_TABLE);
        EXPECT_EQ(m.a(1), f.timing_offsets);
        Block want = before;  // the anchor requests stay: no flag call on these paths
        Block looked_up = before;
        apply_lookup(looked_up, f);
        const uint32_t first = c.stores == all              ? task_block::SEQUENCE
                               : c.stores == from_frame_ptr ? task_block::FRAME_PTR
                                                            : task_block::FRAME_DATA_PTR;
        for (uint32_t i = first; i < task_block::FRAME_DATA_PTR + 4; ++i) want[i] = looked_up[i];
        expect_block(get_block(m, OBJECT), want);
    }
}

// $00EAD4 lies inside the LEA of the action map: ORI.W #$2070,(A4)+ then MOVE.L D0,D0, with A0
// taken as found. From there on every field of the object is read and written 2 bytes higher.
TEST(ActionScriptEntries, InsideTheMapLeaShiftsTheObjectByTwo) {
    const KindFixture& f = plain_kind;
    GameMachine m;
    lay_down(m, f);
    Block before = used_object(f.kind, f.action, 0);
    put16(before, 0, 0x0102);
    put16(before, task_block::ACTION + 2, f.action);  // read at +98
    put_block(m, OBJECT, before);
    set_registers(m);
    m.a(0) = f.action_map;
    m.d(1) = 0x22220000u | f.slot;
    m.d(2) = 0x33330000u | 20;
    m.a(7) = STACK_TOP - 4;
    m.write32(m.a(7), CALLER);
    const int64_t cycles0 = cpu.cycles;
    const uint64_t instr0 = cpu.instr_count;

    m.run_block(0x00EAD4);

    EXPECT_EQ(m.pc(), CALLER);
    EXPECT_EQ(cpu.cycles - cycles0, 294);
    EXPECT_EQ(cpu.instr_count - instr0, 28u);
    EXPECT_EQ(m.a(4), OBJECT + 2);
    Block want = before;
    put16(want, 0, 0x0102 | 0x2070);
    put16(want, task_block::SEQUENCE + 2, f.sequence);
    put16(want, task_block::LOADED_SEQUENCE + 2, f.sequence);
    put32(want, task_block::FRAME_PTR + 2, f.script_base + 4 * f.record);
    put32(want, task_block::FRAME_DATA_PTR + 2, f.timing_base + f.timing_offset);
    expect_block(get_block(m, OBJECT), want);
}

// $00EAF6 lies inside the LEA of kind_script_tables: ORI.L #$20701000,D0 swallows the sequence
// table read, so A0 and A1 are used as found, and the timing offset is read with D0.w | $1000.
TEST(ActionScriptEntries, InsideTheScriptLeaSkipsTheSequenceTableRead) {
    const KindFixture& f = plain_kind;
    GameMachine m;
    lay_down(m, f);
    patch_word(m, f.timing_offsets + 0x1004, 0x0140);
    const Block before = used_object(f.kind, f.action, 0);
    put_block(m, OBJECT, before);
    set_registers(m);
    m.d(0) = 0x00000004;
    m.d(1) = 0x22220000u | f.slot;
    m.d(2) = 0x33330000u | 20;
    m.d(7) = 0x77770000u | f.sequence;
    m.a(0) = f.sequence_table;
    m.a(1) = KIND_SCRIPT_TABLES;
    m.a(7) = STACK_TOP - 4;
    m.write32(m.a(7), CALLER);
    const int64_t cycles0 = cpu.cycles;
    const uint64_t instr0 = cpu.instr_count;

    m.run_block(0x00EAF6);

    EXPECT_EQ(m.pc(), CALLER);
    EXPECT_EQ(cpu.cycles - cycles0, 194);
    EXPECT_EQ(cpu.instr_count - instr0, 19u);
    EXPECT_EQ(m.d(0), 0x20701004u);
    EXPECT_EQ(m.d(7), 0x0140u);
    EXPECT_EQ(m.d(3), f.timing_base + 0x0140);
    Block want = before;
    put32(want, task_block::FRAME_PTR, f.script_base + 4 * f.record);
    put32(want, task_block::FRAME_DATA_PTR, f.timing_base + 0x0140);
    expect_block(get_block(m, OBJECT), want);
}

// ---- The anchor requests --------------------------------------------------------------------

// Bit 7 takes the base x from the object at A3 and grounds the base height (bit 6 waits for
// the next load); bit 6 anchors at the own position and sets bit 5; without either only Z
// changes. X is kept on every path. $00EC40, inside the BCLR #5, is ORI.B #$7F,D5 and then the
// copy from A3 with object_flags untouched.
TEST(ActionScriptLoadFlags, AnchorRequests) {
    enum Anchor { none, here, from_a3 };
    struct Case {
        const char* name;
        uint32_t entry;
        uint8_t flags_in, flags_out;
        int32_t height;
        uint8_t ccr_in, ccr_out;
        Anchor anchor;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"no request", APPLY_ACTION_LOAD_FLAGS, 0x00, 0x00, 0x10000, 0x1B, 0x1F, none, 80, 5},
        {"no request, other bits", APPLY_ACTION_LOAD_FLAGS, 0x3F, 0x3F, 0x10000, 0x00, 0x04, none,
         80, 5},
        {"bit 6", APPLY_ACTION_LOAD_FLAGS, 0x40, 0x20, 0x00288000, 0x1F, 0x10, here, 154, 8},
        {"bit 6, anchored already", APPLY_ACTION_LOAD_FLAGS, 0x61, 0x21, 0, 0x03, 0x04, here, 154,
         8},
        {"bit 6, below the ground", APPLY_ACTION_LOAD_FLAGS, 0x40, 0x20, -0x8000, 0x00, 0x08, here,
         154, 8},
        {"bit 7", APPLY_ACTION_LOAD_FLAGS, 0x80, 0x00, 0x10000, 0x1B, 0x14, from_a3, 118, 6},
        {"bit 7, anchored", APPLY_ACTION_LOAD_FLAGS, 0xA1, 0x01, 0x10000, 0x0B, 0x04, from_a3, 118,
         6},
        {"bits 7 and 6", APPLY_ACTION_LOAD_FLAGS, 0xE0, 0x40, 0x10000, 0x00, 0x04, from_a3, 118,
         6},
        {"inside the BCLR #5", 0x00EC40, 0xE0, 0xE0, 0x10000, 0x1B, 0x14, from_a3, 76, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameMachine m;
        Block before = used_object(5, 2, c.flags_in);
        put32(before, task_block::POS_X, 0x00A08000);
        put32(before, task_block::HEIGHT, static_cast<uint32_t>(c.height));
        put32(before, task_block::POS_X_COPY, 0x11112222);
        put32(before, task_block::HEIGHT_COPY, 0x33334444);
        put_block(m, OBJECT, before);
        Block other = used_object(9, 9, 0);
        put32(other, task_block::POS_X_COPY, 0x01234000);
        put_block(m, OTHER_OBJECT, other);
        set_registers(m);
        set_ccr(m, c.ccr_in);
        const std::vector<uint32_t> regs(cpu.m68k_regs, cpu.m68k_regs + 16);
        const int64_t cycles0 = cpu.cycles;
        const uint64_t instr0 = cpu.instr_count;

        ASSERT_TRUE(m.call(c.entry, 1000));

        EXPECT_EQ(cpu.cycles - cycles0, c.cycles);
        EXPECT_EQ(cpu.instr_count - instr0, c.instructions);
        EXPECT_EQ(ccr(), c.ccr_out);
        for (int r = 0; r < 16; ++r) {
            const uint32_t want = c.entry == 0x00EC40 && r == 5 ? regs[r] | 0x7F : regs[r];
            EXPECT_EQ(cpu.m68k_regs[r], want) << "register " << r;
        }
        Block want = before;
        want[task_block::OBJECT_FLAGS] = c.flags_out;
        if (c.anchor == here) {
            put32(want, task_block::POS_X_COPY, 0x00A08000);
            put32(want, task_block::HEIGHT_COPY, static_cast<uint32_t>(c.height));
        }
        if (c.anchor == from_a3) {
            put32(want, task_block::POS_X_COPY, 0x01234000);
            put32(want, task_block::HEIGHT_COPY, 0);
        }
        expect_block(get_block(m, OBJECT), want);
        expect_block(get_block(m, OTHER_OBJECT), other);
    }
}

// A whole load with both requests: the A3 anchor is taken and bit 6 waits; the next load then
// anchors at the own position. Each load costs its call, its flag path and the lookup.
TEST(ActionScriptLoadFlags, BitSixWaitsForTheNextLoad) {
    GameMachine m;
    lay_down(m, plain_kind);
    Block b = used_object(plain_kind.kind, plain_kind.action, 0xC0);
    put32(b, task_block::POS_X, 0x00500000);
    put32(b, task_block::HEIGHT, 0x00080000);
    put_block(m, OBJECT, b);
    Block other = used_object(9, 9, 0);
    put32(other, task_block::POS_X_COPY, 0x00700000);
    put_block(m, OTHER_OBJECT, other);
    set_registers(m);

    struct Load {
        uint8_t flags;
        uint32_t pos_x_copy, height_copy;
        int64_t cycles;
        uint64_t instructions;
    };
    const Load loads[] = {
        {0x40, 0x00700000, 0, 18 + 118 + 342, 1 + 6 + 33},
        {0x20, 0x00500000, 0x00080000, 18 + 154 + 342, 1 + 8 + 33},
        {0x20, 0x00500000, 0x00080000, 18 + 80 + 342, 1 + 5 + 33},
    };
    for (const Load& load : loads) {
        SCOPED_TRACE(testing::Message() << "flags after $" << std::hex << int{load.flags});
        const int64_t cycles0 = cpu.cycles;
        const uint64_t instr0 = cpu.instr_count;
        ASSERT_TRUE(m.call(LOAD_OBJECT_ACTION_SCRIPT, 2000));
        EXPECT_EQ(cpu.cycles - cycles0, load.cycles);
        EXPECT_EQ(cpu.instr_count - instr0, load.instructions);
        const Block got = get_block(m, OBJECT);
        EXPECT_EQ(got[task_block::OBJECT_FLAGS], load.flags);
        EXPECT_EQ(get32(got, task_block::POS_X_COPY), load.pos_x_copy);
        EXPECT_EQ(get32(got, task_block::HEIGHT_COPY), load.height_copy);
        EXPECT_EQ(get32(got, task_block::FRAME_PTR), 0x0024101Cu);
        m.a(0) = 0x00100800;  // the lookup's registers are not inputs of the next load
        m.a(3) = OTHER_OBJECT;
    }
}

}  // namespace
