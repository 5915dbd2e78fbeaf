// The animation frame load: the timing word and the frame record of frame frame_index are
// copied into the object, the graphic number is looked up in the kind's graphic table (reached
// through the kind's slot offset and the banked pointer table) and the graphic record's header,
// long, piece list and tail address are stored. The per-kind tables are ROM data the images do
// not hold; each case patches the rows it needs into its own copy.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <ostream>
#include <vector>

#include "access_recorder.h"
#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/bus.h"
#include "routine_index.h"
#include "task_block.h"

namespace {

namespace tb = task_block;

constexpr uint32_t LOAD_FRAME = 0x00EC50;
constexpr uint32_t KIND_BANK_OFFSET_TABLE = 0x00ECD2;
constexpr uint32_t KIND_GRAPHIC_TABLES = 0x200000;

constexpr uint32_t OBJECT = 0x100700;    // A4
constexpr uint32_t TIMING = 0x105000;    // the action's timing list
constexpr uint32_t FRAMES = 0x105400;    // the sequence's frame records
constexpr uint32_t RAM_TABLE = 0x106000; // a graphic table in work RAM
constexpr uint32_t ROM_TABLE = 0x200400; // one in the banked window, for offsets past 64 KB
constexpr uint32_t SCRATCH = 0x10A000;   // what A6 and A0 point at for the decoded entries
constexpr uint32_t STACK_TOP = 0x10F000;

constexpr uint16_t KIND = 5;
constexpr uint16_t SLOT = 0x000C;
constexpr uint8_t OLD_FLAGS = 0xA5;  // top byte of frame_data_ptr before the load

using Block = std::array<uint8_t, tb::SIZE>;

struct Graphic {
    const char* name;
    uint8_t index;      // frame_index
    uint16_t number;    // g, from the frame record
    uint32_t table;     // G
    uint16_t offset;    // w at G + 2 * g: the record lies at G + 2 * w
    uint16_t header;
    uint16_t timing;    // action flags and duration
    uint8_t flags;      // frame flags of the record
};

uint32_t record_of(const Graphic& g) { return g.table + 2u * g.offset; }
uint32_t pieces_of(const Graphic& g) { return g.header >> 13; }
uint32_t piece_bytes(const Graphic& g) { return pieces_of(g) ? (5 * pieces_of(g) + 1) & ~1u : 0; }
uint32_t tail_of(const Graphic& g) { return record_of(g) + 6 + piece_bytes(g); }
uint32_t graphic_long(const Graphic& g) { return 0x7E000000u ^ record_of(g); }

// Work RAM directly; a window address into bank 0 of the second program ROM, which follows
// the first ROM in the program image.
void put16(GameMachine& m, uint32_t at, uint16_t value) {
    if (at >= 0x200000 && at < 0x300000)
        m.patch_rom(0x100000 + (at - 0x200000), {value});
    else
        m.write16(at, value);
}

void put32(GameMachine& m, uint32_t at, uint32_t value) {
    put16(m, at, static_cast<uint16_t>(value >> 16));
    put16(m, at + 2, static_cast<uint16_t>(value));
}

Block object_before(const Graphic& g) {
    Block b{};
    for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(0x31 + 11 * i) | 0x01;
    b[tb::TYPE] = 0;
    b[tb::TYPE + 1] = KIND;
    b[tb::FRAME_PTR] = g.index;
    b[tb::FRAME_PTR + 1] = FRAMES >> 16;
    b[tb::FRAME_PTR + 2] = FRAMES >> 8 & 0xFF;
    b[tb::FRAME_PTR + 3] = FRAMES & 0xFF;
    b[tb::FRAME_DATA_PTR] = OLD_FLAGS;
    b[tb::FRAME_DATA_PTR + 1] = TIMING >> 16;
    b[tb::FRAME_DATA_PTR + 2] = TIMING >> 8 & 0xFF;
    b[tb::FRAME_DATA_PTR + 3] = TIMING & 0xFF;
    return b;
}

void put_block(GameMachine& m, const Block& b) {
    for (size_t i = 0; i < b.size(); ++i) m.write8(OBJECT + static_cast<uint32_t>(i), b[i]);
}

Block get_block(const GameMachine& m) {
    Block b{};
    for (size_t i = 0; i < b.size(); ++i) b[i] = m.read8(OBJECT + static_cast<uint32_t>(i));
    return b;
}

void expect_block(const Block& got, const Block& want) {
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << "byte +" << i;
}

void set_word(Block& b, uint32_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v >> 8);
    b[at + 1] = static_cast<uint8_t>(v);
}

void set_long(Block& b, uint32_t at, uint32_t v) {
    set_word(b, at, static_cast<uint16_t>(v >> 16));
    set_word(b, at + 2, static_cast<uint16_t>(v));
}

// The tables of the kind and the graphic's data: the timing word and the frame record at their
// frame index, the kind's slot, its graphic table, the offset word and the graphic record with
// distinct piece bytes and a tail after them.
void put_graphic(GameMachine& m, const Graphic& g) {
    m.patch_rom(KIND_BANK_OFFSET_TABLE + 2 * KIND, {SLOT});
    put32(m, KIND_GRAPHIC_TABLES + SLOT, g.table);
    m.write16(TIMING + 2u * g.index, g.timing);
    m.write16(FRAMES + 4u * g.index, g.number);
    m.write16(FRAMES + 4u * g.index + 2, static_cast<uint16_t>(g.flags << 8 | 0xEE));
    const uint32_t offset_at = g.table + static_cast<uint32_t>(static_cast<int16_t>(2 * g.number));
    put16(m, offset_at, g.offset);
    const uint32_t r = record_of(g);
    put16(m, r, g.header);
    put32(m, r + 2, graphic_long(g));
    for (uint32_t i = 0; i < 5 * pieces_of(g) + 1; i += 2) put16(m, r + 6 + i, 0xC0C1 + i);
}

// The object after a load from the start.
Block object_after(const Graphic& g) {
    Block b = object_before(g);
    set_word(b, tb::ACTION_FLAGS, g.timing);
    set_word(b, tb::GRAPHIC_NUMBER, g.number);
    b[tb::FRAME_FLAGS] = g.flags;
    set_word(b, tb::GRAPHIC_HEADER, g.header);
    set_long(b, tb::GRAPHIC_DATA, graphic_long(g));
    set_long(b, tb::SPRITE_LIST_PTR, pieces_of(g) ? pieces_of(g) << 24 | (record_of(g) + 6) : 0);
    set_long(b, tb::GRAPHIC_TAIL_PTR, tail_of(g));
    return b;
}

void set_start_registers(GameMachine& m) {
    for (int i = 0; i < 8; ++i) m.d(i) = 0x1357'0000u * static_cast<uint32_t>(i + 1) + 0x8421u;
    for (int i = 0; i < 7; ++i) m.a(i) = 0x0010'B000u + 0x100u * static_cast<uint32_t>(i);
    m.a(4) = OBJECT;
    m.a(5) = 0x108000;
    m.a(6) = SCRATCH;
}

uint32_t low_word(uint32_t reg, uint32_t value) { return (reg & 0xFFFF0000u) | (value & 0xFFFF); }

const Graphic ONE_PIECE{"one piece", 0, 3, RAM_TABLE, 0x0040, 0x2000, 0x0103, 0x00};
const Graphic TWO_PIECES{"two pieces", 1, 7, RAM_TABLE, 0x0100, 0x4000, 0x0206, 0x20};
const Graphic NO_PIECES{"no pieces, low bits set", 2, 1, RAM_TABLE, 0x0031, 0x1FFF, 0x0004, 0x40};

// From the start: every stored field, the registers the routine leaves (D5 = 4 × index, A0 =
// the whole frame pointer, word results in the low words of D7, D2, D1, A1 = the tail), the
// flags (X is cleared whatever it was) and the path totals.
TEST(FrameLoad, StoresTheFrameAndItsGraphic) {
    const Graphic cases[] = {
        ONE_PIECE,
        TWO_PIECES,
        {"seven pieces, header kept whole", 3, 9, RAM_TABLE, 0x0200, 0xE123, 0x1208, 0x60},
        NO_PIECES,
        // The timing word and frame record come from offsets 400 and 800; duration 0 is copied.
        {"frame 200", 200, 2, RAM_TABLE, 0x0044, 0x2000, 0x8300, 0x24},
        // The offset word is unsigned: the record lies 64 KB and more past the table, and the
        // doubled offset carries into D6's upper word.
        {"offset past 64 KB", 4, 5, ROM_TABLE, 0x8010, 0x0000, 0x0001, 0x00},
        // The graphic number is doubled as a signed word: $FFFF reads the word before the table.
        {"graphic number -1", 5, 0xFFFF, RAM_TABLE, 0x0300, 0x6000, 0x0002, 0x00},
    };
    for (const Graphic& g : cases) {
        SCOPED_TRACE(g.name);
        GameMachine m;
        put_graphic(m, g);
        put_block(m, object_before(g));
        set_start_registers(m);
        set_ccr(m, 0x1F);
        const std::vector<uint32_t> regs(cpu.m68k_regs, cpu.m68k_regs + 16);
        const int64_t cycles0 = cpu.cycles;
        const uint64_t instr0 = cpu.instr_count;

        ASSERT_TRUE(m.call(LOAD_FRAME, 2000));

        const bool pieces = pieces_of(g) != 0;
        EXPECT_EQ(cpu.cycles - cycles0, pieces ? 436 : 366);
        EXPECT_EQ(cpu.instr_count - instr0, pieces ? 35u : 30u);
        EXPECT_EQ(ccr(), pieces ? 0x00 : 0x04);
        expect_block(get_block(m), object_after(g));

        std::vector<uint32_t> want = regs;
        want[REG_D0 + 5] = 4u * g.index;
        want[REG_A0] = static_cast<uint32_t>(g.index) << 24 | FRAMES;
        want[REG_D0 + 7] = low_word(regs[REG_D0 + 7], 2u * g.number);
        want[REG_D0 + 2] = low_word(regs[REG_D0 + 2], 2u * KIND);
        want[REG_D0 + 1] = low_word(regs[REG_D0 + 1], SLOT);
        want[REG_A0 + 1] = tail_of(g);
        want[REG_D0 + 6] = pieces ? piece_bytes(g) : (g.offset >= 0x8000 ? 0x10000u : 0u);
        for (int r = 0; r < 16; ++r) EXPECT_EQ(cpu.m68k_regs[r], want[r]) << "register " << r;
    }
}

// One load as the bus sees it: the reads through the two pointers, the slot and table reads
// (the graphic table long from the banked window), then the stores, the piece list pointer
// twice before its count byte is ORed in, and the return.
TEST(FrameLoad, BusAccessesInOrder) {
    const Graphic& g = TWO_PIECES;
    const uint32_t r = record_of(g);
    const uint32_t list = 2u << 24 | (r + 6);
    const uint32_t tail = tail_of(g);
    const uint32_t glong = graphic_long(g);
    const Access want_pieces[] = {
        {0, 1, OBJECT + tb::FRAME_INDEX, g.index},
        {0, 2, OBJECT + tb::FRAME_DATA_PTR, OLD_FLAGS << 8 | TIMING >> 16},
        {0, 2, OBJECT + tb::FRAME_DATA_PTR + 2, TIMING & 0xFFFF},
        {0, 2, TIMING + 2u * g.index, g.timing},
        {1, 2, OBJECT + tb::ACTION_FLAGS, g.timing},
        {0, 2, OBJECT + tb::FRAME_PTR, static_cast<uint32_t>(g.index) << 8 | FRAMES >> 16},
        {0, 2, OBJECT + tb::FRAME_PTR + 2, FRAMES & 0xFFFF},
        {0, 2, FRAMES + 4u * g.index, g.number},
        {1, 2, OBJECT + tb::GRAPHIC_NUMBER, g.number},
        {0, 1, FRAMES + 4u * g.index + 2, g.flags},
        {1, 1, OBJECT + tb::FRAME_FLAGS, g.flags},
        {0, 2, OBJECT + tb::TYPE, KIND},
        {0, 2, KIND_BANK_OFFSET_TABLE + 2 * KIND, SLOT},
        {0, 2, KIND_GRAPHIC_TABLES + SLOT, RAM_TABLE >> 16},
        {0, 2, KIND_GRAPHIC_TABLES + SLOT + 2, RAM_TABLE & 0xFFFF},
        {0, 2, RAM_TABLE + 2u * g.number, g.offset},
        {0, 2, r, g.header},
        {1, 2, OBJECT + tb::GRAPHIC_HEADER, g.header},
        {0, 2, r + 2, glong >> 16},
        {0, 2, r + 4, glong & 0xFFFF},
        {1, 2, OBJECT + tb::GRAPHIC_DATA, glong >> 16},
        {1, 2, OBJECT + tb::GRAPHIC_DATA + 2, glong & 0xFFFF},
        {1, 2, OBJECT + tb::SPRITE_LIST_PTR, (r + 6) >> 16},
        {1, 2, OBJECT + tb::SPRITE_LIST_PTR + 2, (r + 6) & 0xFFFF},
        {1, 2, OBJECT + tb::SPRITE_LIST_PTR, (r + 6) >> 16},
        {1, 2, OBJECT + tb::SPRITE_LIST_PTR + 2, (r + 6) & 0xFFFF},
        {0, 1, OBJECT + tb::SPRITE_LIST_PTR, 0x00},
        {1, 1, OBJECT + tb::SPRITE_LIST_PTR, list >> 24},
        {1, 2, OBJECT + tb::GRAPHIC_TAIL_PTR, tail >> 16},
        {1, 2, OBJECT + tb::GRAPHIC_TAIL_PTR + 2, tail & 0xFFFF},
        {0, 2, STACK_TOP - 4, GameMachine::RETURN_SENTINEL >> 16},
        {0, 2, STACK_TOP - 2, GameMachine::RETURN_SENTINEL & 0xFFFF},
    };

    GameMachine m;
    put_graphic(m, g);
    put_block(m, object_before(g));
    set_start_registers(m);
    m.a(7) = STACK_TOP - 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);

    access_log_begin();
    m.run_block(LOAD_FRAME);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    ASSERT_EQ(count, std::size(want_pieces));
    for (size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(testing::Message() << "access " << i);
        EXPECT_EQ(log[i].is_write, want_pieces[i].is_write);
        EXPECT_EQ(log[i].size, want_pieces[i].size);
        EXPECT_EQ(log[i].addr, want_pieces[i].addr);
        EXPECT_EQ(log[i].value, want_pieces[i].value);
    }
}

// The registers a run from the start holds when it reaches the instruction at `at`: the resume
// entries go on with the registers as found.
void set_registers_at(GameMachine& m, const Graphic& g, uint32_t at) {
    set_start_registers(m);
    const uint32_t r = record_of(g);
    if (at > 0xEC50) m.d(5) = 0;
    if (at > 0xEC52) m.d(5) = g.index;
    if (at > 0xEC56) m.d(5) = 2u * g.index;
    if (at > 0xEC58) m.a(0) = static_cast<uint32_t>(OLD_FLAGS) << 24 | TIMING;
    if (at > 0xEC62) m.d(5) = 4u * g.index;
    if (at > 0xEC64) m.a(0) = static_cast<uint32_t>(g.index) << 24 | FRAMES;
    if (at > 0xEC68) m.d(7) = low_word(m.d(7), g.number);
    if (at > 0xEC76) m.d(2) = low_word(m.d(2), KIND);
    if (at > 0xEC7A) m.d(2) = low_word(m.d(2), 2u * KIND);
    if (at > 0xEC7C) m.d(1) = low_word(m.d(1), SLOT);
    if (at > 0xEC86) m.a(1) = g.table;
    if (at > 0xEC8A) m.d(7) = low_word(m.d(7), 2u * g.number);
    if (at > 0xEC8E) m.d(6) = g.offset;
    if (at > 0xEC92) m.d(6) = 2u * g.offset;
    if (at > 0xEC94) m.a(1) = r;
    if (at > 0xEC96) m.d(6) = low_word(m.d(6), g.header);
    if (at > 0xEC9C) m.a(1) = r + 6;
    if (at > 0xECA4) m.d(6) = low_word(m.d(6), g.header & 0xE000);
    if (at > 0xECA8) m.d(6) = low_word(m.d(6), pieces_of(g));
    if (at > 0xECB6) m.d(6) = low_word(m.d(6), 5 * pieces_of(g));
    if (at > 0xECBA) m.d(6) = low_word(m.d(6), 5 * pieces_of(g) + 1);
    if (at > 0xECBC) m.d(6) = low_word(m.d(6), piece_bytes(g));
}

// Each resume entry at an instruction start finishes the load as a run from the start does:
// the same registers, flags and stored fields from that instruction on, at the stated cost.
TEST(FrameLoad, ResumeEntriesFinishTheLoad) {
    struct Field {
        uint32_t offset, size, last_store_pieces, last_store_none;
    };
    const Field fields[] = {
        {tb::ACTION_FLAGS, 2, 0xEC5C, 0xEC5C},   {tb::GRAPHIC_NUMBER, 2, 0xEC6C, 0xEC6C},
        {tb::FRAME_FLAGS, 1, 0xEC70, 0xEC70},    {tb::GRAPHIC_HEADER, 2, 0xEC98, 0xEC98},
        {tb::GRAPHIC_DATA, 4, 0xEC9C, 0xEC9C},   {tb::SPRITE_LIST_PTR, 4, 0xECB2, 0xECCC},
        {tb::GRAPHIC_TAIL_PTR, 4, 0xECC2, 0xECC8},
    };
    struct Case {
        uint32_t entry;
        int64_t cycles_pieces;
        uint64_t instr_pieces;
        int64_t cycles_none;  // 0: the entry lies on the path with pieces only
        uint64_t instr_none;
    };
    const Case cases[] = {
        {0xEC50, 436, 35, 366, 30}, {0xEC52, 432, 34, 362, 29}, {0xEC5C, 400, 31, 330, 26},
        {0xEC6C, 344, 27, 274, 22}, {0xEC8C, 246, 19, 176, 14}, {0xEC96, 216, 15, 146, 10},
        {0xECA8, 148, 10, 78, 5},   {0xECB6, 92, 6, 0, 0},      {0xECBA, 50, 5, 0, 0},
        {0xECBC, 46, 4, 0, 0},      {0xECC8, 0, 0, 56, 3},
    };
    for (const Graphic* g : {&TWO_PIECES, &NO_PIECES}) {
        const bool pieces = pieces_of(*g) != 0;
        GameMachine ref;
        put_graphic(ref, *g);
        put_block(ref, object_before(*g));
        set_start_registers(ref);
        set_ccr(ref, 0x1B);
        ASSERT_TRUE(ref.call(LOAD_FRAME, 2000));
        const std::vector<uint32_t> ref_regs(cpu.m68k_regs, cpu.m68k_regs + 16);
        const uint8_t ref_ccr = ccr();
        const Block ref_block = get_block(ref);

        for (const Case& c : cases) {
            const int64_t cycles = pieces ? c.cycles_pieces : c.cycles_none;
            if (cycles == 0) continue;
            SCOPED_TRACE(testing::Message() << g->name << ", entry $" << std::hex << c.entry);
            GameMachine m;
            put_graphic(m, *g);
            const Block before = object_before(*g);
            put_block(m, before);
            set_registers_at(m, *g, c.entry);
            set_ccr(m, 0x1B);
            const int64_t cycles0 = cpu.cycles;
            const uint64_t instr0 = cpu.instr_count;

            ASSERT_TRUE(m.call(c.entry, 2000));

            EXPECT_EQ(cpu.cycles - cycles0, cycles);
            EXPECT_EQ(cpu.instr_count - instr0, pieces ? c.instr_pieces : c.instr_none);
            // X comes from the ADDQ.W (with pieces) or the ADD.L (without): cleared there,
            // kept as found from an entry past it.
            const uint32_t last_x = pieces ? 0xECBA : 0xEC92;
            EXPECT_EQ(ccr(), ref_ccr | (c.entry > last_x ? 0x10 : 0x00));
            for (int r = 0; r < 16; ++r)
                EXPECT_EQ(cpu.m68k_regs[r], ref_regs[r]) << "register " << r;
            Block want = before;
            for (const Field& f : fields) {
                if (c.entry > (pieces ? f.last_store_pieces : f.last_store_none)) continue;
                std::memcpy(&want[f.offset], &ref_block[f.offset], f.size);
            }
            expect_block(get_block(m), want);
        }
    }
}

// The entries inside instructions run what their words decode to and rejoin the routine.
TEST(FrameLoad, EntriesInsideInstructions) {
    const Graphic frame3{"frame 3", 3, 6, RAM_TABLE, 0x0080, 0x2000, 0x0305, 0x20};

    {
        SCOPED_TRACE("$EC54: ORI.W #$DA45,-(A6), D5 neither loaded nor doubled first");
        GameMachine m;
        put_graphic(m, frame3);
        Block before = object_before(frame3);
        before[tb::FRAME_INDEX] = 9;  // not looked at: D5 as found picks the frame
        put_block(m, before);
        set_start_registers(m);
        m.d(5) = 6;  // the timing offset of frame 3; doubled once for its record
        m.write16(SCRATCH - 2, 0x0102);
        const int64_t cycles0 = cpu.cycles;
        const uint64_t instr0 = cpu.instr_count;
        ASSERT_TRUE(m.call(0xEC54, 2000));
        EXPECT_EQ(cpu.cycles - cycles0, 434);
        EXPECT_EQ(cpu.instr_count - instr0, 33u);
        EXPECT_EQ(m.a(6), SCRATCH - 2);
        EXPECT_EQ(m.read16(SCRATCH - 2), 0xDB47);
        EXPECT_EQ(m.d(5), 12u);
        EXPECT_EQ(m.a(0), 9u << 24 | FRAMES);
        Block want = object_after(frame3);
        want[tb::FRAME_INDEX] = 9;
        expect_block(get_block(m), want);
    }
    {
        SCOPED_TRACE("$EC5E: ADDQ.B, two ORI.W through A6, ADDQ.B, then the number store");
        GameMachine m;
        put_graphic(m, frame3);
        const Block before = object_before(frame3);
        put_block(m, before);
        set_start_registers(m);
        m.d(0) = 0x123456F8;
        m.a(0) = 3u << 24 | FRAMES;
        m.d(5) = 12;
        m.d(7) = low_word(m.d(7), frame3.number);
        m.write16(SCRATCH + 0x206C, 0x0001);
        m.write16(SCRATCH - 2, 0x8000);
        const int64_t cycles0 = cpu.cycles;
        const uint64_t instr0 = cpu.instr_count;
        ASSERT_TRUE(m.call(0xEC5E, 2000));
        EXPECT_EQ(cpu.cycles - cycles0, 390);
        EXPECT_EQ(cpu.instr_count - instr0, 31u);
        EXPECT_EQ(m.d(0), 0x12345608u);
        EXPECT_EQ(m.read16(SCRATCH + 0x206C), 0xDA45);
        EXPECT_EQ(m.read16(SCRATCH - 2), 0xBE30);
        EXPECT_EQ(m.a(6), SCRATCH - 2);
        Block want = object_after(frame3);
        set_word(want, tb::ACTION_FLAGS, static_cast<uint16_t>(before[tb::ACTION_FLAGS] << 8 |
                                                               before[tb::FRAME_TIMER]));
        expect_block(get_block(m), want);
    }
    {
        SCOPED_TRACE("$EC78: ORI.B #$42,(A0), D2 used as found");
        GameMachine m;
        put_graphic(m, frame3);
        const Block before = object_before(frame3);
        put_block(m, before);
        set_start_registers(m);
        m.a(0) = SCRATCH + 0x100;
        m.write8(SCRATCH + 0x100, 0x81);
        m.d(2) = 0xFFFF0000u | (2u * KIND);  // the upper word does not reach the index
        m.d(7) = low_word(m.d(7), frame3.number);
        const int64_t cycles0 = cpu.cycles;
        const uint64_t instr0 = cpu.instr_count;
        ASSERT_TRUE(m.call(0xEC78, 2000));
        EXPECT_EQ(cpu.cycles - cycles0, 310);
        EXPECT_EQ(cpu.instr_count - instr0, 24u);
        EXPECT_EQ(m.read8(SCRATCH + 0x100), 0xC3);
        EXPECT_EQ(m.d(1), low_word(0x1357'0000u * 2 + 0x8421u, SLOT));
        Block want = before;
        for (uint32_t f : {tb::GRAPHIC_HEADER + 0, tb::GRAPHIC_HEADER + 1u})
            want[f] = object_after(frame3)[f];
        for (uint32_t i = 0; i < 4; ++i) {
            want[tb::GRAPHIC_DATA + i] = object_after(frame3)[tb::GRAPHIC_DATA + i];
            want[tb::SPRITE_LIST_PTR + i] = object_after(frame3)[tb::SPRITE_LIST_PTR + i];
            want[tb::GRAPHIC_TAIL_PTR + i] = object_after(frame3)[tb::GRAPHIC_TAIL_PTR + i];
        }
        expect_block(get_block(m), want);
    }
    {
        SCOPED_TRACE("$ECA8: the header's low bits are rotated too");
        GameMachine m;
        const Block before = object_before(frame3);
        put_block(m, before);
        set_start_registers(m);
        m.a(1) = 0x104006;
        m.d(6) = 0x00002005;  // ROL.W #3 gives $0029: count byte $29, 205 bytes rounded to 206
        const int64_t cycles0 = cpu.cycles;
        const uint64_t instr0 = cpu.instr_count;
        ASSERT_TRUE(m.call(0xECA8, 2000));
        EXPECT_EQ(cpu.cycles - cycles0, 148);
        EXPECT_EQ(cpu.instr_count - instr0, 10u);
        EXPECT_EQ(m.d(6), 206u);
        EXPECT_EQ(m.a(1), 0x104006u + 206);
        Block want = before;
        set_long(want, tb::SPRITE_LIST_PTR, 0x29104006);
        set_long(want, tb::GRAPHIC_TAIL_PTR, 0x104006 + 206);
        expect_block(get_block(m), want);
    }
    {
        SCOPED_TRACE("$ECC4: ORI.W #$4E75,$49(A6,D2.L) and ORI.W #$42AC,$7A(A6,D0.W), then RTS");
        GameMachine m;
        const Block before = object_before(frame3);
        put_block(m, before);
        set_start_registers(m);
        m.d(2) = 0x00000101;
        m.d(0) = 0xFFFF0010;  // only the low word indexes
        m.write16(SCRATCH + 0x101 + 0x49, 0x8001);
        m.write16(SCRATCH + 0x10 + 0x7A, 0x0100);
        set_ccr(m, 0x1F);
        const std::vector<uint32_t> regs(cpu.m68k_regs, cpu.m68k_regs + 16);
        const int64_t cycles0 = cpu.cycles;
        const uint64_t instr0 = cpu.instr_count;
        ASSERT_TRUE(m.call(0xECC4, 2000));
        EXPECT_EQ(cpu.cycles - cycles0, 60);
        EXPECT_EQ(cpu.instr_count - instr0, 3u);
        EXPECT_EQ(m.read16(SCRATCH + 0x101 + 0x49), 0xCE75);
        EXPECT_EQ(m.read16(SCRATCH + 0x10 + 0x7A), 0x43AC);
        EXPECT_EQ(ccr(), 0x10);
        for (int r = 0; r < 16; ++r) EXPECT_EQ(cpu.m68k_regs[r], regs[r]) << "register " << r;
        expect_block(get_block(m), before);
    }
}

const TranslatedRoutine* routine_named(const char* name) {
    for (size_t i = 0; i < translated_routine_count; ++i)
        if (std::strcmp(translated_routines[i].name, name) == 0) return &translated_routines[i];
    return nullptr;
}

// An instruction start that is not one of its entries stops the program.
TEST(FrameLoadDeathTest, WrongEntryIsFatal) {
    const TranslatedRoutine* r = routine_named("load_animation_frame");
    ASSERT_NE(r, nullptr);
    EXPECT_DEATH(
        {
            cpu.m68k_regs[REG_PC] = 0x00EC56;
            r->routine();
        },
        "entered at \\$00EC56, which it does not contain");
}

}  // namespace
