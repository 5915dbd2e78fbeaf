// set_up_display_slot_sprites: a disabled slot only forgets its set-up history; an enabled one
// records its strip's first vertical word, calls the four strip routines in order, marks the 21
// sprites' entries of both sprite-block caches invalid and advances both sprite counters by 21.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t START = 0x005224;
constexpr uint32_t TILE_BLOCKS = 0x0052A2, X_POSITION = 0x0053D0, VPOS_WORDS = 0x0053F0, SHRINK_WORDS = 0x005436;
constexpr uint32_t SLOT_MASK_LATCHED = 0x1051E3, SLOT_OFFSET = 0x107660, TABLE_INDEX = 0x107662;
// The key cache takes a long per entry and the byte cache a word. They start $5F0 bytes apart,
// which is 380 longs or two halves of 190 entries; a toggle of $BE (190) moves the fill into the
// second half.
constexpr uint32_t KEY_CACHE = 0x107666, BYTE_CACHE = 0x107C56, TOGGLE_2 = 0x107F5A;
constexpr uint32_t SLOT = 0x10C000;

// Needed by the tests that use run_block instead of call(): the handler's final return pops this
// long, so PC ends at the sentinel and A7 ends 4 above where it stood after the push.
void push_return(GameMachine& m) {
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
}

void set_slot(GameMachine& m, uint8_t mask, uint32_t d7) {
    m.write8(SLOT_MASK_LATCHED, mask);
    // The filler differs from $FFFF and from the words these tests expect to be stored, so an
    // untouched field can be told from a written one.
    for (uint32_t offset : {86u, 88u, 96u}) m.write16(SLOT + offset, 0x1357);
    m.a(4) = SLOT;
    m.a(6) = 0x3C0000;
    m.d(7) = d7;
}

// A bit test on a memory byte takes its bit number modulo 8, so D7 = 9 looks at bit 1: mask $02
// enables the slot and $FD disables it.
TEST(SetUpDisplaySlotSprites, TheSlotBitOfD7ModuloEightDecides) {
    struct Case {
        const char* what;
        uint8_t mask;
        uint32_t d7;
        bool enabled;
    };
    const Case cases[] = {
        {"slot 0 set", 0x01, 0, true},
        {"slot 0 clear, others set", 0xFE, 0, false},
        {"D7 = 9 tests bit 1", 0x02, 9, true},
        {"D7 = 9 with only bit 1 clear", 0xFD, 9, false},
        {"slot 7", 0x80, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_slot(m, c.mask, c.d7);
        m.write16(SLOT_OFFSET, 0x0010);
        m.write16(TABLE_INDEX, 0x0020);
        push_return(m);
        const uint32_t stack = m.a(7);
        // X and C are set beforehand so that the disabled path's $18 tells something: storing
        // $FFFF sets N, clears C and leaves X alone.
        set_ccr(m, 0x11);
        const std::vector<uint32_t> before = registers();
        Counters start = counters();
        m.run_block(START);
        // An enabled slot ends the block at its first call, with the return address pushed. Offset
        // $0010 gives $8200 + $10 + 1 = $8211, and the two history words still hold the filler.
        if (c.enabled) {
            expect_added(start, 74, 6);
            EXPECT_EQ(m.pc(), TILE_BLOCKS);
            EXPECT_EQ(m.a(7), stack - 4);
            EXPECT_EQ(m.read32(m.a(7)), 0x00523Cu);
            EXPECT_EQ(m.read16(SLOT + 96), 0x8211) << "$8200 + offset + 1";
            EXPECT_EQ(m.d(0) & 0xFFFF, 0x8211u);
            EXPECT_EQ(m.read16(SLOT + 86), 0x1357);
            EXPECT_EQ(m.read16(SLOT + 88), 0x1357);
            // D0 is exempt because it carries the computed word to the store.
            expect_registers_kept(before, {0});
        } else {
            expect_added(start, 70, 5);
            EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
            EXPECT_EQ(m.a(7), stack + 4);
            EXPECT_EQ(m.read16(SLOT + 86), 0xFFFF);
            EXPECT_EQ(m.read16(SLOT + 88), 0xFFFF);
            EXPECT_EQ(m.read16(SLOT + 96), 0x1357);
            EXPECT_EQ(ccr(), 0x18) << "X kept, N set by the stores";
            expect_registers_kept(before, {});
        }
        // Holds on both paths: a disabled slot returns without claiming sprites, and for an
        // enabled one the additions come after the four calls, which this block has not made yet.
        EXPECT_EQ(m.read16(SLOT_OFFSET), 0x0010);
        EXPECT_EQ(m.read16(TABLE_INDEX), 0x0020);
    }
}

TEST(SetUpDisplaySlotSprites, FirstVerticalWordAndItsFlags) {
    struct Case {
        uint16_t slot_offset, word;
        uint8_t ccr;  // X N Z V C at the first call
    };
    // $7DFF + $8201 = $10000 leaves 0 with a carry. The store that follows clears C but keeps X,
    // hence $14 (X and Z) and not $15. $7DFE gives $FFFF, with N alone.
    const Case cases[] = {
        {0x7DFF, 0x0000, 0x14},  // the addition carries: X set, Z set
        {0x7DFE, 0xFFFF, 0x08},  // no carry, N set
        {0x0000, 0x8201, 0x08},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "sprite_slot_offset $" << c.slot_offset);
        GameMachine m;
        set_slot(m, 0x01, 0);
        m.write16(SLOT_OFFSET, c.slot_offset);
        push_return(m);
        m.run_block(START);
        EXPECT_EQ(m.read16(SLOT + 96), c.word);
        EXPECT_EQ(ccr(), c.ccr);
    }
}

// The whole handler through the dispatcher: the four calls in order, each returning to the
// next one's resume point, then the cache fill and the counters.
TEST(SetUpDisplaySlotSprites, CallsTheStripRoutinesInOrderThenClaimsTwentyOneSprites) {
    GameMachine m;
    std::vector<RecordedCall> calls;
    // The target is captured by value because the loop variable is gone when the handler makes its
    // calls; the vector outlives the run and is taken by reference. At entry the top of the stack
    // is the return address, which identifies the call site.
    for (uint32_t target : {TILE_BLOCKS, X_POSITION, VPOS_WORDS, SHRINK_WORDS})
        m.stand_in(target, [&calls, target](GameMachine& g) { calls.push_back({target, g.read32(g.a(7))}); });
    set_slot(m, 0x04, 2);
    m.write16(SLOT_OFFSET, 0x0015);
    m.write16(TABLE_INDEX, 0x0030);
    m.write16(TOGGLE_2, 0x00BE);
    ASSERT_TRUE(m.call(START));
    const std::vector<RecordedCall> expected = {
        {TILE_BLOCKS, 0x00523C}, {X_POSITION, 0x005240}, {VPOS_WORDS, 0x005244}, {SHRINK_WORDS, 0x005248}};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(m.read16(SLOT + 96), 0x8216);
    EXPECT_EQ(m.read16(SLOT_OFFSET), 0x002A);
    EXPECT_EQ(m.read16(TABLE_INDEX), 0x0045);
    // The fill uses the table index as it was before its advance: $30 + $BE = 238. Key entries 238
    // to 258 become -1, while the neighbours 237 and 259 keep their zeros.
    const uint32_t s = 0x30 + 0xBE;
    EXPECT_EQ(m.read32(KEY_CACHE + 4 * s), 0xFFFFFFFFu);
    EXPECT_EQ(m.read32(KEY_CACHE + 4 * (s + 20)), 0xFFFFFFFFu);
    EXPECT_EQ(m.read32(KEY_CACHE + 4 * (s + 21)), 0u);
    EXPECT_EQ(m.read32(KEY_CACHE + 4 * (s - 1)), 0u);
}

// The cache fill from its resume point: which entries become -1 for a given
// sprite_table_index + sprite_buffer_toggle_2, and the counters' flags.
TEST(SetUpDisplaySlotSprites, CacheFillCoversTheStripsEntriesAndOneByteEntryBelow) {
    struct Case {
        const char* what;
        uint16_t table_index, toggle_2;
        uint32_t first;  // s
    };
    const Case cases[] = {
        {"s = 0: the word below the byte cache too", 0, 0, 0},
        {"second buffer half: byte entry 189 of the other half", 0, 0x00BE, 190},
        {"s = 100", 0x0064, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.write16(TABLE_INDEX, c.table_index);
        m.write16(TOGGLE_2, c.toggle_2);
        m.write16(SLOT_OFFSET, 0x0007);
        push_return(m);
        const uint32_t stack = m.a(7);
        Counters start = counters();
        m.run_block(0x005248);
        expect_added(start, 448, 23);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        EXPECT_EQ(m.a(7), stack + 4);
        // The byte-cache range starts one entry lower. 21 words would be 42 bytes, but 44 are
        // filled, entries s - 1 to s + 20. For s = 190 that takes in entry 189, and for s = 0 the
        // word at $107C54, just below the cache.
        const uint32_t key_first = KEY_CACHE + 4 * c.first, byte_first = BYTE_CACHE + 2 * (c.first - 1);
        // Below key entry 0 lies sprite_table_index itself: start the check one word down.
        for (uint32_t address = key_first - 2; address < key_first + 88; address += 2) {
            // The window holds one word before the range, the 84 bytes of 21 longs, and two words
            // after it, so a store too far at either end fails.
            const bool filled = address >= key_first && address < key_first + 84;
            EXPECT_EQ(m.read16(address), filled ? 0xFFFF : 0x0000) << std::hex << "key cache word $" << address;
        }
        for (uint32_t address = byte_first - 2; address < byte_first + 46; address += 2) {
            const bool filled = address >= byte_first && address < byte_first + 44;
            EXPECT_EQ(m.read16(address), filled ? 0xFFFF : 0x0000) << std::hex << "byte cache word $" << address;
        }
        // The fill runs downward, so both pointers finish on the lowest address written.
        EXPECT_EQ(m.a(0), key_first);
        EXPECT_EQ(m.a(1), byte_first);
        // The six fill registers are left at -1, so a caller cannot expect D0 to D5 to survive.
        for (int r = 0; r < 6; ++r) EXPECT_EQ(m.d(r), 0xFFFFFFFFu) << "D" << r;
        EXPECT_EQ(m.read16(TABLE_INDEX), c.table_index + 21);
        EXPECT_EQ(m.read16(SLOT_OFFSET), 0x001C);
    }
}

TEST(SetUpDisplaySlotSprites, CounterAdditionsWrapAndSetTheFlagsOfTheSecond) {
    struct Case {
        uint16_t slot_offset, result;
        uint8_t ccr;
    };
    // The table index goes from 0 to 21, which would leave the flags clear, so these values must
    // come from the slot offset, added second. For example $FFF0 + $15 = $10005 keeps $0005 and
    // sets X and C.
    const Case cases[] = {
        {0xFFF0, 0x0005, 0x11},  // carry out: X and C
        {0x7FF0, 0x8005, 0x0A},  // signed overflow: N and V
        {0xFFEB, 0x0000, 0x15},  // carry and zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "sprite_slot_offset $" << c.slot_offset);
        GameMachine m;
        m.write16(SLOT_OFFSET, c.slot_offset);
        // Entry $005280 begins with a 24-byte store below A1, so A1 has to point into RAM away
        // from the counters being checked.
        m.a(1) = 0x106100;
        push_return(m);
        m.run_block(0x005280);
        EXPECT_EQ(m.read16(SLOT_OFFSET), c.result);
        EXPECT_EQ(m.read16(TABLE_INDEX), 21);
        EXPECT_EQ(ccr(), c.ccr);
    }
}

// Entered at the last store with other register values: D5 lands highest, D0 lowest.
TEST(SetUpDisplaySlotSprites, LastStoreWritesD0ToD5DownFromA1) {
    GameMachine m;
    // Gives each register its own pattern, D0 = $1000AA00 up to D5 = $6000AA05, so a wrong
    // register order or exchanged word halves would show.
    for (int r = 0; r < 6; ++r) m.d(r) = 0x10000000u * static_cast<uint32_t>(r + 1) + 0x0000AA00u + static_cast<uint32_t>(r);
    m.a(1) = 0x106100;
    push_return(m);
    const uint32_t stack = m.a(7);
    Counters start = counters();
    m.run_block(0x005280);
    // The four instructions are the six-register store, the two counter additions and the return.
    expect_added(start, 112, 4);
    EXPECT_EQ(m.a(1), 0x106100u - 24);
    for (int r = 0; r < 6; ++r) EXPECT_EQ(m.read32(0x106100 - 24 + 4 * static_cast<uint32_t>(r)), m.d(r)) << "D" << r;
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    EXPECT_EQ(m.a(7), stack + 4);
}

// The resume points of the calls each push the next return address, flags untouched.
TEST(SetUpDisplaySlotSprites, ResumePointsMakeTheirCalls) {
    struct Case {
        uint32_t entry, target, pushed;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {0x005234, TILE_BLOCKS, 0x00523C, 30, 2},
        {0x00523C, X_POSITION, 0x005240, 18, 1},
        {0x005240, VPOS_WORDS, 0x005244, 18, 1},
        {0x005244, SHRINK_WORDS, 0x005248, 18, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        // A mask of 0 would send START down the disabled path; the calls are still made here
        // because the slot bit is not tested again after a resume.
        set_slot(m, 0, 0);
        m.d(0) = 0x00004321;
        push_return(m);
        const uint32_t stack = m.a(7);
        // With all five flags set, a flag cleared on the way to the call becomes visible.
        set_ccr(m, 0x1F);
        Counters start = counters();
        m.run_block(c.entry);
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), c.target);
        EXPECT_EQ(m.a(7), stack - 4);
        EXPECT_EQ(m.read32(m.a(7)), c.pushed);
        // This entry differs from the other three: it stores the low word of D0 before calling,
        // which accounts for its second instruction and 30 cycles instead of 18. Storing $4321,
        // positive and not zero, clears N, Z, V and C.
        if (c.entry == 0x005234) {
            EXPECT_EQ(m.read16(SLOT + 96), 0x4321);
            EXPECT_EQ(ccr(), 0x10) << "X kept, N Z V C from the stored word";
        } else {
            EXPECT_EQ(ccr(), 0x1F);
        }
    }
}

}  // namespace
