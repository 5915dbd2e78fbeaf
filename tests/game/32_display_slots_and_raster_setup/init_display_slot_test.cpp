// The display-slot set-up: an empty slot's early return, the record filled from its parameter
// block, the slot's mask bit and raster record, the set-up counter, and the later entries of the
// routine, each running on with the registers it finds until the call or the return.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

// Runs the display-slot set-up from its start and from its later addresses, and checks the slot
// record, the mask, the counter and the raster list it changes. prepare builds an empty raster
// list and a slot record full of a marker value, and put_block writes the parameters that A0
// points to. Tests using call run the routine through to its return. Those using run_block push a
// return address first and stop at the call of append_raster_record or at the return, so that the
// routine's own cycles can be counted apart. raster_list then reads back the linked records for
// comparison.
constexpr uint32_t INIT_DISPLAY_SLOT = 0x01007A, RESUME = 0x01011E, APPEND_RASTER_RECORD = 0x0023A6;
constexpr uint32_t PROGRAM_RASTER_TIMER = 0x002344;
constexpr uint32_t SCROLL_BLOCK = 0x100A00, SLOT_2 = 0x100D00, BLOCKS = 0x106000;
constexpr uint32_t DISPLAY_SLOT_MASK = 0x1051E2, DISPLAY_SLOT_OFFSET = 0x1051E6;
constexpr uint32_t RASTER_RECORDS = 0x1056D4;

struct RasterRecord {
    uint16_t key, index, kind;
    uint32_t object;
    // Lets whole lists be compared with one EXPECT_EQ, so order and length are checked along with
    // the contents.
    bool operator==(const RasterRecord&) const = default;
};

// GoogleTest finds this overload through the argument's namespace and uses it to print records in
// hex when a comparison fails.
void PrintTo(const RasterRecord& r, std::ostream* os) {
    *os << std::hex << "{key $" << r.key << " index $" << r.index << " kind $" << r.kind << " object $" << r.object
        << "}";
}

// The records between the two end records, in list order.
std::vector<RasterRecord> raster_list(GameMachine& m) {
    std::vector<RasterRecord> list;
    // Links are byte offsets from RASTER_RECORDS, held in each record's second word. The walk
    // starts from the link of the end record at offset 0 and stops at the one at offset 14. The
    // limit of ten keeps a damaged, circular list from hanging the test.
    for (uint16_t at = m.read16(RASTER_RECORDS + 2); at != 14 && list.size() < 10; at = m.read16(RASTER_RECORDS + at + 2)) {
        const uint32_t r = RASTER_RECORDS + at;
        list.push_back({m.read16(r), m.read16(r + 6), m.read16(r + 8), m.read32(r + 10)});
    }
    return list;
}

// The parameter block in memory order, 24 bytes in all. The defaults describe a slot that is
// really set up, since column_data is non-zero, and a column length of 16 gives the small positive
// height excess 16 * 16 - 240 = 16.
struct SlotBlock {
    uint32_t column_data = 0x00123456, behaviour = 0x00010574;
    uint16_t word_8 = 0x1111, column_length = 16, raster_key = 0x0300;
    uint16_t x = 0x0140, y = 0x0020, x_mask = 0x0FFF, x_factor = 0x0010, y_factor = 0x0008;
};

void put_block(GameMachine& m, uint32_t at, const SlotBlock& b) {
    m.write32(at, b.column_data);
    m.write32(at + 4, b.behaviour);
    // This order is what the routine expects: the words end up in the slot record at +72, +74,
    // +70, +32, +36, +90, +92 and +94.
    const uint16_t words[] = {b.word_8, b.column_length, b.raster_key, b.x, b.y, b.x_mask, b.x_factor, b.y_factor};
    for (uint32_t i = 0; i < 8; ++i) m.write16(at + 8 + 2 * i, words[i]);
}

// A fresh raster record list, slot record A3 (number `slot` in +68, every other byte $A5), the
// running block A4 and the parameter block at A0.
void prepare(GameMachine& m, uint32_t record, uint16_t slot) {
    // A failed assertion here leaves only prepare; the calling test still runs on.
    ASSERT_TRUE(m.call(PROGRAM_RASTER_TIMER));
    for (uint32_t off = 0; off < 128; off += 4) m.write32(record + off, 0xA5A5A5A5);
    // Must follow the fill, which covers +68 as well. The remaining marker bytes show which fields
    // were left alone and also serve as the raster key $A5A5 when a late entry skips the load of
    // +70.
    m.write16(record + 68, slot);
    // Any non-zero value would do: the set-up clears this word, and an untouched 6 shows that the
    // clear was not reached.
    m.write16(SCROLL_BLOCK + 68, 6);  // scroll_block_counter
    m.write16(DISPLAY_SLOT_OFFSET, 0);
    m.a(0) = BLOCKS;
    m.a(3) = record;
    m.a(4) = SCROLL_BLOCK;
}

// Needed before run_block, which starts at an address without pushing anything. Tests that use
// call do without it.
void push_return(GameMachine& m) {
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
}

TEST(InitDisplaySlot, EmptySlotConsumesOnlyItsFirstLong) {
    GameMachine m;
    prepare(m, SLOT_2, 2);
    m.write32(BLOCKS, 0);
    m.write32(BLOCKS + 4, 0x00010574);
    m.d(1) = 0x12345678;
    // Z starts clear and the other four flags set, so the final $14 proves that loading a zero
    // long sets Z, clears N, V and C and leaves X alone.
    set_ccr(m, 0x1B);  // X N V C set
    push_return(m);
    const std::vector<uint32_t> regs = registers();
    const Counters before = counters();
    m.run_block(INIT_DISPLAY_SLOT);
    // The load takes 12 cycles, the untaken branch 8 and the return 16.
    expect_added(before, 36, 3);
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    // An empty slot uses up 4 bytes of parameters where a filled one uses 24, so the following
    // block must start directly behind the zero long.
    EXPECT_EQ(m.a(0), BLOCKS + 4);
    EXPECT_EQ(m.d(1), 0u);
    EXPECT_EQ(ccr(), 0x14);  // Z, X kept
    // Registers 1 and 8 are D1 and A0, the two that the load changes.
    expect_registers_kept(regs, {1, 8});
    for (uint32_t off = 0; off < 128; off += 4) {
        if (off != 68) {
            EXPECT_EQ(m.read32(SLOT_2 + off), 0xA5A5A5A5u) << off;
        }
    }
    EXPECT_EQ(m.read16(SCROLL_BLOCK + 68), 6);
    EXPECT_EQ(m.read8(DISPLAY_SLOT_MASK), 0);
    EXPECT_EQ(m.read16(DISPLAY_SLOT_OFFSET), 0);
    EXPECT_TRUE(raster_list(m).empty());
}

TEST(InitDisplaySlot, FillsTheRecordAndAppendsItsRasterRecord) {
    GameMachine m;
    prepare(m, SLOT_2, 2);
    m.write32(SLOT_2 + 12, 0x4001FF1C);  // a pending handler with the keep bit: the set-up drops it
    SlotBlock block;
    block.column_data = 0x80000000;  // negative: still a slot (the test is for non-zero)
    put_block(m, BLOCKS, block);
    // Marked high words tell word-sized loads from long ones: D0, D6 and D7 keep theirs, while D5
    // is replaced completely by 4.
    m.d(0) = 0xABCD0000;
    m.d(5) = 0x55550000;
    m.d(6) = 0x66660000;
    m.d(7) = 0x77770000;
    m.a(2) = 0x107000;
    m.write32(0x10700C, 0x11223344);  // only A3's pending handler gets the switch bit
    m.a(6) = 0x6666;
    push_return(m);
    const Counters before = counters();
    m.run_block(INIT_DISPLAY_SLOT);
    // Measured up to and including the call, before append_raster_record adds its own cost.
    expect_added(before, 636, 39);
    EXPECT_EQ(m.pc(), APPEND_RASTER_RECORD);
    EXPECT_EQ(m.read32(m.a(7)), RESUME);
    // Finishes append_raster_record and the code behind the call; the registers below are
    // therefore checked after both.
    ASSERT_TRUE(m.run_until(GameMachine::RETURN_SENTINEL));

    EXPECT_EQ(m.a(0), BLOCKS + 24);
    EXPECT_EQ(m.d(1), 0x80000000u);
    EXPECT_EQ(m.d(0), 0xABCD0010u);  // the height excess, high word kept
    EXPECT_EQ(m.d(5), 4u);
    EXPECT_EQ(m.d(6), 0x66660002u);
    EXPECT_EQ(m.d(7), 0x77770300u);
    EXPECT_EQ(m.a(2), 0x107000u);
    EXPECT_EQ(m.read32(0x10700C), 0x11223344u);
    EXPECT_EQ(m.a(3), SLOT_2);
    EXPECT_EQ(m.a(4), SCROLL_BLOCK);
    EXPECT_EQ(m.a(6), 0x6666u);

    // The whole long is replaced, so neither the old address nor the $40000000 bit survives.
    EXPECT_EQ(m.read32(SLOT_2 + 12), 0x8001050Eu);
    EXPECT_EQ(m.read32(SLOT_2 + 32), 0x01400000u);
    EXPECT_EQ(m.read32(SLOT_2 + 36), 0x00200000u);
    EXPECT_EQ(m.read32(SLOT_2 + 40), 0u);
    // Together with +40 above, these longs are cleared in full, whatever the record held before.
    for (uint32_t off : {48u, 52u, 56u, 60u}) EXPECT_EQ(m.read32(SLOT_2 + off), 0u) << off;
    EXPECT_EQ(m.read32(SLOT_2 + 64), 0x00010574u);
    EXPECT_EQ(m.read16(SLOT_2 + 68), 2);
    EXPECT_EQ(m.read16(SLOT_2 + 70), 0x0300);
    EXPECT_EQ(m.read16(SLOT_2 + 72), 0x1111);
    EXPECT_EQ(m.read16(SLOT_2 + 74), 16);
    EXPECT_EQ(m.read32(SLOT_2 + 76), 0x80000000u);
    for (uint32_t off : {80u, 82u, 86u, 88u}) EXPECT_EQ(m.read16(SLOT_2 + off), 0xFFFF) << off;
    // The column length times 16 less 240: 256 - 240 = $10.
    EXPECT_EQ(m.read16(SLOT_2 + 84), 0x0010);
    EXPECT_EQ(m.read16(SLOT_2 + 90), 0x0FFF);
    EXPECT_EQ(m.read16(SLOT_2 + 92), 0x0010);
    EXPECT_EQ(m.read16(SLOT_2 + 94), 0x0008);
    EXPECT_EQ(m.read16(SLOT_2 + 124), 0);
    // Handler, links, priority, parent and the words between the fields are the block's own.
    for (uint32_t off : {0u, 4u, 8u, 16u, 20u, 24u, 28u, 96u, 120u})
        EXPECT_EQ(m.read32(SLOT_2 + off), 0xA5A5A5A5u) << off;
    EXPECT_EQ(m.read16(SLOT_2 + 126), 0xA5A5);

    EXPECT_EQ(m.read8(DISPLAY_SLOT_MASK), 0x04);
    EXPECT_EQ(m.read16(SCROLL_BLOCK + 68), 0);  // scroll_block_counter
    // Every completed set-up adds 21, whatever the slot number; an empty slot adds nothing.
    EXPECT_EQ(m.read16(DISPLAY_SLOT_OFFSET), 21);
    // The key comes from +70, the index from +68 and the object from A3; the kind is the constant
    // 4 left in D5.
    EXPECT_EQ(raster_list(m), (std::vector<RasterRecord>{{0x0300, 2, 4, SLOT_2}}));
}

TEST(InitDisplaySlot, HeightExcessAndMaskBit) {
    struct Case {
        uint16_t slot, column_length;
        uint16_t height_excess;
        uint8_t mask;
    };
    // Length 15 is the point where the excess is 0. Length 32 gives 512 - 240 = $110, and length 0
    // gives -240, stored as $FF10.
    const Case cases[] = {
        {0, 15, 0x0000, 0x01}, {1, 16, 0x0010, 0x02}, {4, 32, 0x0110, 0x10}, {3, 0, 0xFF10, 0x08},
        {9, 16, 0x0010, 0x02},  // the bit number is taken modulo 8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << ", column length " << c.column_length);
        GameMachine m;
        prepare(m, SLOT_2, c.slot);
        m.write8(DISPLAY_SLOT_MASK, 0x60);  // the bits the raster list keeps
        SlotBlock block;
        block.column_length = c.column_length;
        put_block(m, BLOCKS, block);
        ASSERT_TRUE(m.call(INIT_DISPLAY_SLOT));
        EXPECT_EQ(m.read16(SLOT_2 + 84), c.height_excess);
        EXPECT_EQ(m.read8(DISPLAY_SLOT_MASK), 0x60 | c.mask);
        // The record keeps the full slot number, so slot 9 is listed with index 9 although its
        // mask bit is that of slot 1.
        EXPECT_EQ(raster_list(m), (std::vector<RasterRecord>{{0x0300, c.slot, 4, SLOT_2}}));
    }
}

TEST(InitDisplaySlot, FiveSlotsInARowCountAndKeepKeyOrder) {
    GameMachine m;
    prepare(m, 0x100B00, 0);
    const uint16_t keys[] = {0x0200, 0x0100, 0x0200, 0x0050, 0x0100};
    for (uint32_t n = 0; n < 5; ++n) {
        SlotBlock block;
        block.raster_key = keys[n];
        // The blocks lie end to end because A0 is set only once, in prepare, and each call must
        // leave it at the next block.
        put_block(m, BLOCKS + 24 * n, block);
    }
    for (uint16_t n = 0; n < 5; ++n) {
        // A3 is not advanced by the routine, so it is pointed at the next record, $100 further on,
        // before each call.
        m.a(3) = 0x100B00 + 0x100u * n;
        m.write16(m.a(3) + 68, n);
        ASSERT_TRUE(m.call(INIT_DISPLAY_SLOT));
    }
    EXPECT_EQ(m.a(0), BLOCKS + 5 * 24);
    // Five set-ups of 21 each.
    EXPECT_EQ(m.read16(DISPLAY_SLOT_OFFSET), 105);
    EXPECT_EQ(m.read8(DISPLAY_SLOT_MASK), 0x1F);
    // Ascending keys; of two equal keys the slot set up later comes behind.
    EXPECT_EQ(raster_list(m), (std::vector<RasterRecord>{{0x0050, 3, 4, 0x100E00},
                                                         {0x0100, 1, 4, 0x100C00},
                                                         {0x0100, 4, 4, 0x100F00},
                                                         {0x0200, 0, 4, 0x100B00},
                                                         {0x0200, 2, 4, 0x100D00}}));
}

TEST(InitDisplaySlot, CounterAdditionLeavesItsFlags) {
    GameMachine m;
    prepare(m, SLOT_2, 2);
    m.write16(DISPLAY_SLOT_OFFSET, 0xFFF0);
    push_return(m);
    set_ccr(m, 0x00);
    const Counters before = counters();
    m.run_block(RESUME);
    expect_added(before, 36, 2);
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    // $FFF0 + 21 = $10005, of which the word keeps $0005; the bit carried out shows up in the
    // flags below.
    EXPECT_EQ(m.read16(DISPLAY_SLOT_OFFSET), 0x0005);
    EXPECT_EQ(ccr(), 0x11);  // X and C from the carry
}

// Every later entry of the routine: where it leaves and what it adds on the way.
TEST(InitDisplaySlotEntries, EachLeavesByTheCallOrTheReturn) {
    struct Case {
        uint32_t entry;
        int64_t cycles;
        uint64_t instructions;
        bool calls;  // leaves by the call of append_raster_record, else by the return
    };
    // The counts do not fall steadily, because some addresses lie inside an instruction and decode
    // into something else: $0100B4 costs 396 cycles but $0100B6, two bytes on, costs 398. The rows
    // marked false start inside or behind the call and so never make it.
    const Case cases[] = {
        {0x01007C, 624, 38, true}, {0x010082, 614, 37, true}, {0x01008E, 566, 35, true}, {0x010092, 550, 34, true},
        {0x010094, 538, 34, true}, {0x01009A, 518, 33, true}, {0x01009E, 510, 32, true}, {0x0100A2, 494, 31, true},
        {0x0100A8, 470, 29, true}, {0x0100AA, 462, 28, true}, {0x0100AE, 446, 27, true}, {0x0100B2, 422, 26, true},
        {0x0100B4, 396, 25, true}, {0x0100B6, 398, 25, true}, {0x0100B8, 378, 24, true}, {0x0100BA, 374, 24, true},
        {0x0100BC, 352, 23, true}, {0x0100C0, 334, 22, true}, {0x0100C4, 316, 21, true}, {0x0100C6, 326, 21, true},
        {0x0100CA, 310, 20, true}, {0x0100CC, 284, 19, true}, {0x0100CE, 294, 19, true}, {0x0100D0, 268, 18, true},
        {0x0100D4, 244, 17, true}, {0x0100D8, 218, 16, true}, {0x0100E0, 194, 14, true}, {0x0100E6, 172, 12, true},
        {0x0100EA, 160, 11, true}, {0x010100, 96, 7, true},   {0x010108, 76, 6, true},   {0x01010A, 68, 5, true},
        {0x01010C, 68, 5, true},   {0x01010E, 52, 4, true},   {0x010110, 44, 3, true},   {0x010112, 40, 3, true},
        {0x010114, 36, 2, true},   {0x01011A, 44, 3, false},  {0x01011C, 60, 3, false},  {0x010120, 32, 2, false},
        {0x010122, 32, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        prepare(m, SLOT_2, 2);
        put_block(m, BLOCKS, SlotBlock{});
        // Some of the odd decodes read or write through A1, A2 and A6, so these point at known
        // work memory and D0 is zero wherever it serves as an index.
        m.a(1) = RASTER_RECORDS;
        m.a(2) = 0x107000;
        m.a(6) = 0x107100;
        m.d(0) = 0;
        set_ccr(m, 0x00);  // Z clear: the branch at $01007C goes on with the set-up
        push_return(m);
        const uint32_t stack = m.a(7);
        const Counters before = counters();
        m.run_block(c.entry);
        expect_added(before, c.cycles, c.instructions);
        if (c.calls) {
            EXPECT_EQ(m.pc(), APPEND_RASTER_RECORD);
            // The call has pushed one return address on top of the one from push_return; on the
            // other path the rts has popped that one instead.
            EXPECT_EQ(m.a(7), stack - 4);
            EXPECT_EQ(m.read32(m.a(7)), RESUME);
        } else {
            EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
            EXPECT_EQ(m.a(7), stack + 4);
        }
    }
}

// The entry is the branch itself, so the flags decide and not D1: with Z set the routine returns
// even though D1 is non-zero, and D1 is not stored.
TEST(InitDisplaySlotEntries, BranchEntryReturnsOnZero) {
    GameMachine m;
    prepare(m, SLOT_2, 2);
    set_ccr(m, 0x04);
    m.d(1) = 0x00BADBAD;
    push_return(m);
    const Counters before = counters();
    m.run_block(0x01007C);
    expect_added(before, 24, 2);
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    EXPECT_EQ(m.read32(SLOT_2 + 76), 0xA5A5A5A5u);
}

TEST(InitDisplaySlotEntries, LaterStartsUseTheRegistersTheyFind) {
    {
        SCOPED_TRACE("$01007C with Z clear stores D1 whatever it holds");
        GameMachine m;
        prepare(m, SLOT_2, 2);
        put_block(m, BLOCKS, SlotBlock{});
        m.d(1) = 0;
        set_ccr(m, 0x00);
        ASSERT_TRUE(m.call(0x01007C));
        EXPECT_EQ(m.read32(SLOT_2 + 76), 0u);
        // A0 was not advanced past the first long, so every field takes its value from four bytes
        // earlier than usual and the first long lands in +64.
        EXPECT_EQ(m.read32(SLOT_2 + 64), 0x00123456u);  // the block is read from its first long on
    }
    {
        SCOPED_TRACE("$0100E0: the height excess from D0 as found");
        GameMachine m;
        prepare(m, SLOT_2, 2);
        // D0 is taken as the column length: $20 * 16 - 240 = 512 - 240 = $110.
        m.d(0) = 0x00000020;
        ASSERT_TRUE(m.call(0x0100E0));
        EXPECT_EQ(m.read16(SLOT_2 + 84), 0x0110);
        EXPECT_EQ(m.read16(SLOT_2 + 80), 0xFFFF);
        EXPECT_EQ(raster_list(m), (std::vector<RasterRecord>{{0xA5A5, 2, 4, SLOT_2}}));
    }
    {
        SCOPED_TRACE("$01010A: the mask bit of D6 as found");
        GameMachine m;
        prepare(m, SLOT_2, 2);
        // Differs from the 2 in +68, so mask bit 5 and index 5 prove that the slot number is not
        // loaded again after this entry.
        m.d(6) = 0x0005;
        ASSERT_TRUE(m.call(0x01010A));
        EXPECT_EQ(m.read8(DISPLAY_SLOT_MASK), 0x20);
        EXPECT_EQ(raster_list(m), (std::vector<RasterRecord>{{0xA5A5, 5, 4, SLOT_2}}));
        EXPECT_EQ(m.read16(DISPLAY_SLOT_OFFSET), 21);
    }
    {
        SCOPED_TRACE("$010114: key, index and kind as found");
        GameMachine m;
        prepare(m, SLOT_2, 2);
        // With kind, index and key already loaded by earlier instructions, arbitrary values here
        // go into the record unchanged, and the skipped mask update leaves the mask at 0.
        m.d(5) = 7;
        m.d(6) = 1;
        m.d(7) = 0x0042;
        ASSERT_TRUE(m.call(0x010114));
        EXPECT_EQ(m.read8(DISPLAY_SLOT_MASK), 0);
        EXPECT_EQ(raster_list(m), (std::vector<RasterRecord>{{0x0042, 1, 7, SLOT_2}}));
        // The clear of this word comes after the entry, directly before the call, so it still
        // happens.
        EXPECT_EQ(m.read16(SCROLL_BLOCK + 68), 0);
    }
}

TEST(InitDisplaySlotEntries, DecodesInsideInstructions) {
    {
        SCOPED_TRACE("$0100B4: A4 goes odd, so +68 is cleared one word lower");
        GameMachine m;
        prepare(m, SLOT_2, 2);
        put_block(m, BLOCKS, SlotBlock{});
        m.a(0) = BLOCKS + 16;  // the y word of the block next
        m.write16(SCROLL_BLOCK - 2, 0x0000);
        // A4 drops to SCROLL_BLOCK - 1, so +68 means SCROLL_BLOCK + 67, and the word access falls
        // on the even address +66. The real counter at +68 keeps its 6.
        m.write16(SCROLL_BLOCK + 66, 0x1234);
        m.write8(BLOCKS + 16 + 32, 0x01);
        ASSERT_TRUE(m.call(0x0100B4));
        EXPECT_EQ(m.a(4), SCROLL_BLOCK - 1);
        EXPECT_EQ(m.read8(SCROLL_BLOCK - 1), 0xAB);
        EXPECT_EQ(m.read8(BLOCKS + 16 + 32), 0x59);
        EXPECT_EQ(m.read16(SCROLL_BLOCK + 66), 0);  // the word at (A4 + 68) with bit 0 cleared
        EXPECT_EQ(m.read16(SCROLL_BLOCK + 68), 6);
        EXPECT_EQ(m.read16(SLOT_2 + 36), 0x0020);
        EXPECT_EQ(m.read16(SLOT_2 + 94), 0x0008);
        EXPECT_EQ(m.a(0), BLOCKS + 24);
    }
    {
        SCOPED_TRACE("$0100D0: ori.b #$AB,52(A0,D0.w)");
        GameMachine m;
        prepare(m, SLOT_2, 2);
        m.a(0) = 0x100000;
        // The index is sign-extended from a word: $FFFE is -2, so the byte at $100000 + 52 - 2 =
        // $100032 is changed, from $10 to $10 | $AB = $BB.
        m.d(0) = 0xFFFE;
        m.write8(0x100032, 0x10);
        ASSERT_TRUE(m.call(0x0100D0));
        EXPECT_EQ(m.read8(0x100032), 0xBB);
        EXPECT_EQ(m.read32(SLOT_2 + 56), 0u);
    }
    {
        SCOPED_TRACE("$010108: D6 as found, no mask bit, A0 moved by the long below A2");
        GameMachine m;
        prepare(m, SLOT_2, 2);
        m.a(2) = 0x107004;
        m.write32(0x107000, 0x40);
        m.d(4) = 0x00010000;
        m.d(6) = 3;
        push_return(m);
        // Stops at the call so that D4 can be read in time; run_until below completes the routine
        // for the list check.
        m.run_block(0x010108);
        EXPECT_EQ(m.d(4), 0x00010DEDu);  // before append_raster_record takes D4
        EXPECT_EQ(m.a(2), 0x107000u);
        EXPECT_EQ(m.a(0), BLOCKS + 0x40);
        ASSERT_TRUE(m.run_until(GameMachine::RETURN_SENTINEL));
        EXPECT_EQ(m.read8(DISPLAY_SLOT_MASK), 0);
        EXPECT_EQ(raster_list(m), (std::vector<RasterRecord>{{0xA5A5, 3, 4, SLOT_2}}));
    }
    {
        SCOPED_TRACE("$010110: the index word is D6 as found ORed with $7A04, the kind D5 as found");
        GameMachine m;
        prepare(m, SLOT_2, 2);
        m.d(5) = 9;
        m.d(6) = 3;
        m.d(7) = 0x0042;
        ASSERT_TRUE(m.call(0x010110));
        EXPECT_EQ(m.read8(DISPLAY_SLOT_MASK), 0);
        // 3 | $7A04 = $7A07. The usual load of kind 4 does not take place, which is why D5's 9
        // reaches the record.
        EXPECT_EQ(raster_list(m), (std::vector<RasterRecord>{{0x0042, 0x7A07, 9, SLOT_2}}));
    }
    {
        SCOPED_TRACE("$01011A: no raster record, the counter still advances");
        GameMachine m;
        prepare(m, SLOT_2, 2);
        // Only the low byte takes the OR with $A6, so the $12 above it must survive.
        m.d(0) = 0x1200;
        ASSERT_TRUE(m.call(0x01011A));
        EXPECT_EQ(m.d(0), 0x12A6u);
        EXPECT_EQ(m.read16(DISPLAY_SLOT_OFFSET), 21);
        EXPECT_TRUE(raster_list(m).empty());
    }
    {
        SCOPED_TRACE("$01011C: a long moved from below A6, (A5) ORed, the counter left");
        GameMachine m;
        prepare(m, SLOT_2, 2);
        m.a(6) = 0x107104;
        m.write32(0x107100, 0xCAFEF00D);
        m.a(1) = 0x107200;
        m.d(0) = 0x0002;
        m.write8(0x108000, 0x01);
        ASSERT_TRUE(m.call(0x01011C));
        EXPECT_EQ(m.a(6), 0x107100u);
        EXPECT_EQ(m.read32(0x107200 + 2 + 108), 0xCAFEF00Du);  // odd address 0x10726F: the even one below
        EXPECT_EQ(m.read8(0x108000), 0xE7);
        // Execution rejoins at the final return, behind the addition, so the counter stays at 0.
        EXPECT_EQ(m.read16(DISPLAY_SLOT_OFFSET), 0);
    }
    {
        SCOPED_TRACE("$010120: (A5) ORed with $E6, the counter left");
        GameMachine m;
        prepare(m, SLOT_2, 2);
        m.write8(0x108000, 0x01);
        ASSERT_TRUE(m.call(0x010120));
        EXPECT_EQ(m.read8(0x108000), 0xE7);
        EXPECT_EQ(m.read16(DISPLAY_SLOT_OFFSET), 0);
    }
    {
        SCOPED_TRACE("$010122: A0 moved by the long below A6");
        GameMachine m;
        prepare(m, SLOT_2, 2);
        m.a(6) = 0x107104;
        // Added as a signed long, this is -16, so A0 moves backwards; the addition to the counter
        // is lost.
        m.write32(0x107100, 0xFFFFFFF0);
        ASSERT_TRUE(m.call(0x010122));
        EXPECT_EQ(m.a(0), BLOCKS - 0x10);
        EXPECT_EQ(m.read16(DISPLAY_SLOT_OFFSET), 0);
    }
}

}  // namespace
