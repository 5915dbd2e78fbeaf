// emit_table_piece_groups: which 24-byte record of the group table the two objects' types pick
// (16-bit index and record arithmetic included), the three group calls with their attribute
// words from the record's end, the emitter chosen by facing bit 7, and the natives entered at
// later steps, at the resume points and inside the first call's displacement word.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/addresses.h"
#include "machine/bus.h"

namespace {

constexpr uint32_t EMIT_TABLE_PIECE_GROUPS = 0x003148;
constexpr uint32_t EMIT_PIECE_GROUP = 0x003182, EMIT_PIECE_GROUP_MIRRORED = 0x0031FE;
constexpr uint32_t OBJECT = 0x100400, SECOND_OBJECT = 0x100500;  // player objects 1 and 2
constexpr uint32_t TYPE = 16, FACING_FLAGS = 88;
constexpr uint32_t SCROLL_BLOCK = 0x100A00;
constexpr uint32_t STACK_TOP = 0x10F000;
constexpr int64_t GROUP_EMITTER_CYCLES = 20;  // what each stand-in charges

// One call of a group emitter as it finds the registers: where it goes, where it returns to,
// A0, the attribute word and the group record's four words (from the record's start, A0 - 6).
struct GroupCall {
    uint32_t target, return_address, a0;
    uint16_t attribute, d7;
    std::array<uint16_t, 4> words;
    bool operator==(const GroupCall&) const = default;
};

void PrintTo(const GroupCall& c, std::ostream* os) {
    *os << std::hex << "{$" << c.target << " ret $" << c.return_address << " A0 $" << c.a0 << " D5 $"
        << c.attribute << " D7 $" << c.d7 << " words $" << c.words[0] << " $" << c.words[1] << " $" << c.words[2]
        << " $" << c.words[3] << "}";
}

// The group emitters stood in: each consumes one group record (A0 down by 8) and four sprites.
void record_group_calls(GameMachine& m, std::vector<GroupCall>& calls) {
    for (uint32_t target : {EMIT_PIECE_GROUP, EMIT_PIECE_GROUP_MIRRORED})
        m.stand_in(
            target,
            [&calls, target](GameMachine& g) {
                const uint32_t a0 = g.a(0);
                calls.push_back({target, g.read32(g.a(7)), a0, static_cast<uint16_t>(g.d(5)),
                                 static_cast<uint16_t>(g.d(7)),
                                 {g.read16(a0 - 6), g.read16(a0 - 4), g.read16(a0 - 2), g.read16(a0)}});
                g.a(0) -= 8;
                g.d(7) -= 4;
            },
            GROUP_EMITTER_CYCLES);
}

// The objects and the registers a caller hands over; upper words carry noise.
void prepare(GameMachine& m, uint16_t type, uint16_t record, uint8_t facing, uint32_t table) {
    for (int r = 0; r < 8; ++r) m.d(r) = 0x01010101u * static_cast<uint32_t>(r + 0x30);
    m.write16(OBJECT + TYPE, type);
    m.write8(OBJECT + FACING_FLAGS, facing);
    m.write16(SECOND_OBJECT + TYPE, record);
    m.a(0) = 0x00ABCDEF;
    m.a(1) = SCROLL_BLOCK;
    m.a(2) = table;
    m.a(3) = SECOND_OBJECT;
    m.a(4) = OBJECT;
    m.a(6) = VRAM_ADDRESS;
    m.d(7) = 0x77770000u | 380;
    m.a(7) = STACK_TOP;
}

// The 24 bytes of a record as twelve distinct words, so that a group read anywhere else shows.
void place_record(GameMachine& m, uint32_t start) {
    for (uint32_t i = 0; i < 12; ++i) m.write16(start + 2 * i, static_cast<uint16_t>(0x1100 + i));
}

TEST(EmitTablePieceGroups, DrawsTheThreeGroupsOfTheChosenRecordFromItsEnd) {
    struct Case {
        const char* what;
        uint16_t type, record;
        uint8_t facing;
        uint32_t table, entry, block;
        uint32_t record_start;  // pointer + 24 x (record - 1), by the low word of 24n - 2
        uint32_t d0;            // 24n - 2: the whole product with its low word lowered
    };
    const Case cases[] = {
        {"type 1, record 2", 1, 2, 0x00, 0x102000, 0x102004, 0x104000, 0x104018, 0x0000002E},
        {"mirrored: facing bit 7", 1, 2, 0x80, 0x102000, 0x102004, 0x104000, 0x104018, 0x0000002E},
        {"facing $7F: only bit 7 mirrors", 1, 2, 0x7F, 0x102000, 0x102004, 0x104000, 0x104018, 0x0000002E},
        {"record 0: the 24 bytes before the block", 0, 0, 0x00, 0x102000, 0x102000, 0x104000, 0x103FE8, 0x0000FFFE},
        {"record 1366: low word $800E, 32,754 bytes back", 2, 1366, 0x80, 0x102000, 0x102008, 0x10C000, 0x103FF8,
         0x0000800E},
        {"record $FFFF: unsigned product $17FFE8", 1, 0xFFFF, 0x00, 0x102000, 0x102004, 0x104000, 0x103FD0,
         0x0017FFE6},
        {"type $2000: the entry 32,768 bytes before A2", 0x2000, 1, 0x00, 0x10A000, 0x102000, 0x104000, 0x104000,
         0x00000016},
        {"type $4000: 4k wraps to 0, the entry at A2", 0x4000, 1, 0x80, 0x102000, 0x102000, 0x104000, 0x104000,
         0x00000016},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        std::vector<GroupCall> calls;
        record_group_calls(m, calls);
        prepare(m, c.type, c.record, c.facing, c.table);
        m.write32(c.entry, c.block);
        place_record(m, c.record_start);
        const bool mirrored = c.facing & 0x80;
        const std::vector<uint32_t> before = registers();
        std::vector<uint8_t> ram(get_work_ram(), get_work_ram() + 0x10000);
        const Counters start = counters();

        ASSERT_TRUE(m.call(EMIT_TABLE_PIECE_GROUPS));

        const uint32_t emitter = mirrored ? EMIT_PIECE_GROUP_MIRRORED : EMIT_PIECE_GROUP;
        const uint32_t last = c.record_start + 22;
        const std::vector<GroupCall> expected = {
            {emitter, mirrored ? 0x0031ECu : 0x003170u, last, 0xE700, 380, {0x1108, 0x1109, 0x110A, 0x110B}},
            {emitter, mirrored ? 0x0031F4u : 0x003178u, last - 8, 0xE500, 376, {0x1104, 0x1105, 0x1106, 0x1107}},
            {emitter, mirrored ? 0x0031FCu : 0x003180u, last - 16, 0xE400, 372, {0x1100, 0x1101, 0x1102, 0x1103}},
        };
        EXPECT_EQ(calls, expected);
        expect_added(start, (mirrored ? 222 : 224) + 3 * GROUP_EMITTER_CYCLES, 18);
        EXPECT_EQ(m.a(7), STACK_TOP);
        EXPECT_EQ(m.a(2), c.entry);
        EXPECT_EQ(m.a(0), c.record_start - 2);
        EXPECT_EQ(m.d(0), c.d0);
        EXPECT_EQ(m.d(5), 0x35350000u | 0xE400);
        EXPECT_EQ(m.d(7), 0x77770000u | 368);
        expect_registers_kept(before, {0, 5, 7, 8, 10});
        // Nothing written but the return addresses: the caller's and, below it, the routine's.
        for (uint32_t i = 0; i < 8; ++i) ram[STACK_TOP - 0x100000 - 8 + i] = get_work_ram()[STACK_TOP - 0x100000 - 8 + i];
        EXPECT_EQ(std::memcmp(ram.data(), get_work_ram(), ram.size()), 0);
    }
}

// Each native from its entry to its call or return, as the dispatcher enters it after an
// interrupt: the registers the earlier steps left, the call it makes, its costs.
TEST(EmitTablePieceGroups, EachEntryRunsToItsCallOrReturn) {
    constexpr uint32_t KEEP = 0xFFFFFFFF;  // the input is given back unchanged
    struct Case {
        uint32_t entry;
        bool mirrored;
        uint32_t d0_in, a0_in, a2_in;
        uint32_t pc, return_address;  // return_address 0: the routine returned
        uint32_t a0, a2, d0;
        uint16_t d5;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {0x003148, false, 0x12345678, 0x00ABCDEF, 0x102000, 0x003182, 0x003170, 0x10402E, 0x102004, 0x2E, 0xE700, 156, 13},
        {0x003148, true, 0x12345678, 0x00ABCDEF, 0x102000, 0x0031FE, 0x0031EC, 0x10402E, 0x102004, 0x2E, 0xE700, 154, 13},
        {0x003154, false, 0x12345678, 0x104000, 0x102004, 0x003182, 0x003170, 0x10402E, KEEP, 0x2E, 0xE700, 116, 8},
        {0x003154, true, 0x12345678, 0x104000, 0x102004, 0x0031FE, 0x0031EC, 0x10402E, KEEP, 0x2E, 0xE700, 114, 8},
        {0x003158, false, 0xABCD0002, 0x104000, 0x102004, 0x003182, 0x003170, 0x10402E, KEEP, 0x2E, 0xE700, 104, 7},
        {0x003158, true, 0xABCD0002, 0x104000, 0x102004, 0x0031FE, 0x0031EC, 0x10402E, KEEP, 0x2E, 0xE700, 102, 7},
        {0x00315C, false, 0x00000030, 0x104000, 0x102004, 0x003182, 0x003170, 0x10402E, KEEP, 0x2E, 0xE700, 62, 6},
        {0x00315C, true, 0x00000030, 0x104000, 0x102004, 0x0031FE, 0x0031EC, 0x10402E, KEEP, 0x2E, 0xE700, 60, 6},
        {0x003170, false, 0x2E, 0x104026, 0x102004, 0x003182, 0x003178, KEEP, KEEP, KEEP, 0xE500, 26, 2},
        {0x003178, false, 0x2E, 0x10401E, 0x102004, 0x003182, 0x003180, KEEP, KEEP, KEEP, 0xE400, 26, 2},
        {0x00317C, false, 0x2E, 0x10401E, 0x102004, 0x003182, 0x003180, KEEP, KEEP, KEEP, 0x3535, 18, 1},
        {0x003180, false, 0x2E, 0x104016, 0x102004, GameMachine::RETURN_SENTINEL, 0, KEEP, KEEP, KEEP, 0x3535, 16, 1},
        {0x0031EC, true, 0x2E, 0x104026, 0x102004, 0x0031FE, 0x0031F4, KEEP, KEEP, KEEP, 0xE500, 26, 2},
        {0x0031F4, true, 0x2E, 0x10401E, 0x102004, 0x0031FE, 0x0031FC, KEEP, KEEP, KEEP, 0xE400, 26, 2},
        {0x0031FC, true, 0x2E, 0x104016, 0x102004, GameMachine::RETURN_SENTINEL, 0, KEEP, KEEP, KEEP, 0x3535, 16, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry << (c.mirrored ? " mirrored" : ""));
        GameMachine m;
        prepare(m, 1, 2, c.mirrored ? 0x80 : 0x00, c.a2_in);
        m.write32(0x102004, 0x104000);
        m.d(0) = c.d0_in;
        m.a(0) = c.a0_in;
        m.a(7) = STACK_TOP - 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        set_ccr(m, 0x10);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();

        m.run_block(c.entry);

        EXPECT_EQ(m.pc(), c.pc);
        if (c.return_address != 0) {
            EXPECT_EQ(m.a(7), STACK_TOP - 8);
            EXPECT_EQ(m.read32(m.a(7)), c.return_address);
        } else {
            EXPECT_EQ(m.a(7), STACK_TOP);
        }
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(m.a(0), c.a0 == KEEP ? c.a0_in : c.a0);
        EXPECT_EQ(m.a(2), c.a2 == KEEP ? c.a2_in : c.a2);
        EXPECT_EQ(m.d(0), c.d0 == KEEP ? c.d0_in : c.d0);
        EXPECT_EQ(m.d(5), 0x35350000u | c.d5);
        if (c.d5 != 0x3535) {
            // The word move: N set, Z V C clear. X is the SUBQ's borrow (none) where the set-up
            // ran, else as it was.
            EXPECT_EQ(ccr(), c.entry <= 0x00315C ? 0x08 : 0x18);
        }
        expect_registers_kept(before, {0, 5, 8, 10});
    }
}

// $00316E lies in the first call's displacement word ($0014) and runs on as ORI.B #$3C,(A4)
// over the next load's opcode, ASL.B #2,D0 over its immediate, and the second call.
TEST(EmitTablePieceGroups, EnteredInsideTheFirstCallOrsTheObjectByteAndShiftsD0) {
    struct Case {
        uint8_t byte_in;
        uint32_t d0_in;
        uint8_t ccr_in;
        uint8_t byte_out;
        uint32_t d0_out;
        uint8_t ccr_out;  // X N Z V C of the shift
    };
    const Case cases[] = {
        {0x41, 0x12345641, 0x00, 0x7D, 0x12345604, 0x13},  // bit 6 out: C and X; the sign changes: V
        {0x80, 0x123456E1, 0x00, 0xBC, 0x12345684, 0x19},  // the sign stays: V clear; N
        {0x3C, 0xFFFFFF00, 0x1F, 0x3C, 0xFFFFFF00, 0x04},  // nothing shifted out: X and C cleared, Z
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "byte $" << int(c.byte_in) << " D0 $" << c.d0_in);
        GameMachine m;
        prepare(m, 1, 2, 0x00, 0x102000);
        m.write8(OBJECT, c.byte_in);
        m.d(0) = c.d0_in;
        set_ccr(m, c.ccr_in);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();

        m.run_block(0x00316E);

        EXPECT_EQ(m.read8(OBJECT), c.byte_out);
        EXPECT_EQ(m.d(0), c.d0_out);
        EXPECT_EQ(ccr(), c.ccr_out);
        EXPECT_EQ(m.pc(), EMIT_PIECE_GROUP);
        EXPECT_EQ(m.a(7), STACK_TOP - 4);
        EXPECT_EQ(m.read32(m.a(7)), 0x003178u);
        expect_added(start, 44, 3);
        expect_registers_kept(before, {0});
    }
}

}  // namespace
