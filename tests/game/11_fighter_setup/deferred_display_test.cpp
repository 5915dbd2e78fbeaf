// add_object_to_deferred_display: the object at A4 goes into the next free entry of the list in
// block $100800 unless the count says 15 or more; the owner task walks the entries in order.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighter_setup_fixture.h"

namespace {

using fighter_setup::fill_block;
using fighter_setup::filler;

constexpr uint32_t ADD_OBJECT_TO_DEFERRED_DISPLAY = 0x031120;
constexpr uint32_t LIST_BLOCK = 0x100800, COUNT = 0x100880, ENTRIES = 0x100882;
constexpr uint32_t OBJECT = 0x100400;
constexpr uint32_t CALLER_A1 = 0x00ABCDEF;

// The list block with every byte recognisable (stale entries included), the count in place and
// registers that show which ones the routine changes.
void prepare(GameMachine& m, uint8_t count) {
    fill_block(m, LIST_BLOCK);
    m.write8(COUNT, count);
    m.a(4) = OBJECT;
    m.a(0) = 0xA0A0A0A0;
    m.a(1) = CALLER_A1;
    for (int r = 0; r < 8; ++r) m.d(r) = 0xD0D0D000u + static_cast<uint32_t>(r);
    set_ccr(m, 0x1F);
}

// The compare with 15 is signed: a count of 15 to $7F means full, $80 to $FF (the walk leaves
// $FF) means room; the entry goes to old count x 4 and the count is folded into 0-15.
TEST(DeferredDisplay, AppendStoresAtTheOldCountUnlessFull) {
    struct Case {
        uint8_t count;
        bool listed;
        uint8_t count_after;
        uint32_t d0;
        uint8_t ccr;  // X N Z V C
    };
    const Case cases[] = {
        {0, true, 1, 0, 0x00},          // N, Z of A4 from the store; X of the second ADD.W
        {1, true, 2, 4, 0x00},
        {14, true, 15, 56, 0x00},       // the fifteenth entry, at $1008BA
        {15, false, 15, 15, 0x14},      // X kept, Z of the compare
        {16, false, 16, 16, 0x10},
        {0x7F, false, 0x7F, 0x7F, 0x10},
        {0xFF, true, 0x00, 0x3FC, 0x00},  // $FF + 1 AND $0F; the entry lands past the block
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << +c.count);
        GameMachine m;
        prepare(m, c.count);
        const std::vector<uint32_t> regs = registers();
        const Counters before = counters();
        const uint32_t entry = ENTRIES + 4u * c.count;
        const uint32_t old_entry = c.listed ? m.read32(entry) : 0;

        ASSERT_TRUE(m.call(ADD_OBJECT_TO_DEFERRED_DISPLAY));
        if (c.listed)
            expect_added(before, 130, 12);
        else
            expect_added(before, 58, 6);
        EXPECT_EQ(m.read8(COUNT), c.count_after);
        EXPECT_EQ(m.d(0), c.d0);
        EXPECT_EQ(m.a(0), LIST_BLOCK);
        EXPECT_EQ(m.a(1), c.listed ? ENTRIES : CALLER_A1);
        expect_registers_kept(regs, {0, 8, 9});
        EXPECT_EQ(ccr(), c.ccr);
        if (c.listed) {
            EXPECT_NE(old_entry, OBJECT);
            EXPECT_EQ(m.read32(entry), OBJECT);
        }
        for (uint32_t i = 0; i < 256; ++i) {
            const uint32_t at = LIST_BLOCK + i;
            if (at == COUNT || (c.listed && at >= entry && at < entry + 4)) continue;
            EXPECT_EQ(m.read8(at), filler(i)) << std::hex << "+" << i;
        }
    }
}

// Appends from an empty list fill the entries in the order of the calls, the same object once
// per call, until the fifteenth; the sixteenth object is not listed anywhere.
TEST(DeferredDisplay, AppendsFillTheListInCallOrderUpToFifteen) {
    GameMachine m;
    prepare(m, 0);
    std::vector<uint32_t> objects = {0x100400, 0x100500, 0x100400};
    for (uint32_t k = 0; objects.size() < 16; ++k) objects.push_back(0x100A00 + 0x100 * k);

    for (uint32_t object : objects) {
        m.a(4) = object;
        ASSERT_TRUE(m.call(ADD_OBJECT_TO_DEFERRED_DISPLAY));
    }
    EXPECT_EQ(m.read8(COUNT), 15);
    for (uint32_t i = 0; i < 15; ++i) EXPECT_EQ(m.read32(ENTRIES + 4 * i), objects[i]) << "entry " << i;
    for (uint32_t i = 190; i < 256; ++i) EXPECT_EQ(m.read8(LIST_BLOCK + i), filler(i)) << std::hex << "+" << i;
    EXPECT_EQ(m.read8(LIST_BLOCK + 129), filler(129));
}

}  // namespace
