// init_display_slot entered at its later words: the block it fills, the pending start gate, the
// height excess, the mask bit and the raster record's registers at the call; and the entries
// on extension words, which decode first and then run on with what they left.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

// Enters a slot set-up routine part-way through and checks memory, registers, the exit address and
// the cycles and instructions added. slot_set_up supplies what the caller or the skipped
// instructions would have left: A0, A3 and A4 as pointers and a return address on the stack.
// write_params lays out the input words for the cases that read them. run_block then stops at the
// call of APPEND_RASTER_RECORD or at the return, so the raster list itself is not examined here.
// Each case builds its own GameMachine, so nothing carries over between cases.
constexpr uint32_t TASK = 0x100A00, SLOT = 0x100C00;
constexpr uint32_t APPEND_RASTER_RECORD = 0x0023A6;
constexpr uint32_t DISPLAY_SLOT_MASK = 0x1051E2, DISPLAY_SLOT_OFFSET = 0x1051E6;
constexpr uint32_t PARAMS = 0x106000;

// The argument becomes the seventh word, which the routine copies to slot +70 and leaves in D7.
// The word that drives the height excess is the sixth, $1234 here. The routine consumes 24 bytes,
// so the thirteenth word at +24 is never read and A0 ends up pointing at it.
void write_params(GameMachine& m, uint16_t column_length) {
    const uint16_t words[] = {0x0002, 0x3000, 0x1111, 0x2222, 0x0002, 0x1234, column_length,
                              0x0077, 0x0140, 0x0010, 0x01FF, 0x0008, 0x000C};
    for (unsigned i = 0; i < 13; ++i) m.write16(PARAMS + 2 * i, words[i]);
}

GameMachine& slot_set_up(GameMachine& m) {
    m.a(0) = PARAMS;
    m.a(3) = SLOT;
    m.a(4) = TASK;
    m.a(7) -= 4;
    // run_block pushes no return address, so the rts needs this one. Call cases leave it in place,
    // with the call's own return address four bytes below.
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    m.write16(SLOT + 68, 1);
    m.write16(TASK + 68, 0x4444);
    // The non-zero fill makes clears visible. In +32 and +36 it also shows that the low word is
    // zeroed when only a 16-bit parameter arrives.
    for (uint32_t f : {32u, 36u, 40u, 48u, 52u, 56u, 60u}) m.write32(SLOT + f, 0xAAAAAAAA);
    return m;
}

TEST(InitDisplaySlotLateEntries, FromTheSkippedWordFillsTheWholeSlot) {
    GameMachine m;
    slot_set_up(m);
    write_params(m, 0x0012);
    m.d(1) = 0x00023000;  // the first long, as the skipped test would leave it
    // The first long is already in D1, so A0 must start behind it; otherwise every later field
    // would be filled from four bytes too early.
    m.a(0) = PARAMS + 4;
    m.write32(SLOT + 12, 0x4000FFFF);
    m.write8(DISPLAY_SLOT_MASK, 0x60);
    m.a(2) = 0x106100;  // nothing is written through other registers
    const Counters before = counters();
    m.run_block(0x010080);
    EXPECT_EQ(m.read32(0x106100 + 12), 0u);
    // This is one instruction and 4 cycles more than the 37 and 614 of an entry at $010082, which
    // is the cost of the skipped word itself.
    expect_added(before, 618, 38);
    EXPECT_EQ(m.pc(), APPEND_RASTER_RECORD);
    EXPECT_EQ(m.read32(m.a(7)), 0x01011Eu);
    EXPECT_EQ(m.read32(SLOT + 76), 0x00023000u);
    EXPECT_EQ(m.read32(SLOT + 64), 0x11112222u);
    EXPECT_EQ(m.read32(SLOT + 12), 0x8001050Eu);
    EXPECT_EQ(m.read16(SLOT + 72), 0x0002);
    EXPECT_EQ(m.read16(SLOT + 74), 0x1234);
    EXPECT_EQ(m.read16(SLOT + 70), 0x0012);
    EXPECT_EQ(m.read32(SLOT + 32), 0x00770000u);
    EXPECT_EQ(m.read32(SLOT + 36), 0x01400000u);
    EXPECT_EQ(m.read32(SLOT + 40), 0u);
    EXPECT_EQ(m.read16(SLOT + 90), 0x0010);
    EXPECT_EQ(m.read16(SLOT + 92), 0x01FF);
    EXPECT_EQ(m.read16(SLOT + 94), 0x0008);
    for (uint32_t f : {48u, 52u, 56u, 60u}) EXPECT_EQ(m.read32(SLOT + f), 0u);
    // Sixteen times the length less 240, cut to a word: $12340 - $F0 = $12250, stored as $2250.
    EXPECT_EQ(m.read16(SLOT + 84), static_cast<uint16_t>(0x1234 * 16 - 240));
    for (uint32_t f : {80u, 82u, 86u, 88u}) EXPECT_EQ(m.read16(SLOT + f), 0xFFFF);
    // Slot 1 sets bit 1 and leaves the two bits already there: $60 | $02 = $62.
    EXPECT_EQ(m.read8(DISPLAY_SLOT_MASK), 0x62);
    EXPECT_EQ(m.read16(TASK + 68), 0);
    EXPECT_EQ(m.d(7) & 0xFFFF, 0x0012u);
    EXPECT_EQ(m.d(6) & 0xFFFF, 1u);
    EXPECT_EQ(m.d(5), 4u);
    EXPECT_EQ(m.a(3), SLOT);
    EXPECT_EQ(m.a(0), PARAMS + 24);
}

TEST(InitDisplaySlotLateEntries, HeightExcessAndMaskBit) {
    struct Case {
        uint16_t column_length;
        uint16_t excess;
    };
    // A length of 15 gives 15 * 16 - 240 = 0. Anything shorter goes negative and is stored in
    // two's complement, so length 0 gives -240 = $FF10.
    for (const Case c : {Case{0, 0xFF10}, Case{15, 0}, Case{16, 0x0010}, Case{32, 0x0110}}) {
        SCOPED_TRACE(c.column_length);
        GameMachine m;
        slot_set_up(m);
        write_params(m, 0);
        // Overwrites the sixth word, the one this entry reads first through A0.
        m.write16(PARAMS + 10, c.column_length);
        m.a(0) = PARAMS + 10;
        m.run_block(0x0100A4);
        EXPECT_EQ(m.read16(SLOT + 84), c.excess);
    }
    for (const uint16_t slot_number : {uint16_t{4}, uint16_t{9}}) {
        SCOPED_TRACE(slot_number);
        GameMachine m;
        slot_set_up(m);
        m.write16(SLOT + 68, slot_number);
        const Counters before = counters();
        m.run_block(0x010106);
        expect_added(before, 80, 6);
        // The slot number is loaded from +68 after this entry, and the bit number wraps at 8, so
        // slot 9 sets bit 1.
        EXPECT_EQ(m.read8(DISPLAY_SLOT_MASK), 1 << (slot_number & 7));
    }
}

TEST(InitDisplaySlotLateEntries, EntriesLeaveAtTheCallOrReturn) {
    struct Case {
        uint32_t entry;
        int64_t cycles;
        uint64_t instructions;
    };
    // The counts cover the rest of the routine up to and including the call, so they shrink as the
    // entry moves on. The last row is the call alone.
    const Case calls[] = {{0x010098, 530, 33}, {0x0100A4, 486, 30}, {0x0100BE, 358, 23}, {0x0100C2, 342, 22},
                          {0x0100DA, 222, 16}, {0x0100EE, 144, 10}, {0x0100F4, 128, 9},  {0x0100FA, 112, 8},
                          {0x010106, 80, 6},   {0x010118, 20, 1}};
    for (const Case& c : calls) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        slot_set_up(m);
        write_params(m, 1);
        const uint32_t stack = m.a(7);
        const Counters before = counters();
        m.run_block(c.entry);
        EXPECT_EQ(m.pc(), APPEND_RASTER_RECORD);
        EXPECT_EQ(m.a(7), stack - 4);
        EXPECT_EQ(m.read32(m.a(7)), 0x01011Eu);
        expect_added(before, c.cycles, c.instructions);
    }
    // Both addresses hold just the rts, one for the empty slot and one at the routine's end, so no
    // call is made.
    for (const Case& c : {Case{0x01007E, 16, 1}, Case{0x010124, 16, 1}}) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        slot_set_up(m);
        const Counters before = counters();
        m.run_block(c.entry);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        expect_added(before, c.cycles, c.instructions);
    }
}

TEST(InitDisplaySlotLateEntries, EntriesOnExtensionWordsDecodeFirst) {
    for (const uint32_t entry : {0x0100ACu, 0x0100B0u}) {
        SCOPED_TRACE("A0 and A4 lowered to odd addresses: the words land one byte lower");
        GameMachine m;
        slot_set_up(m);
        m.a(0) = PARAMS + 2;
        const uint16_t words[] = {0x0A0A, 0x0B0B, 0x0C0C, 0x0D0D, 0x0E0E};
        // A different value in each word shows which address every store took its data from.
        for (unsigned i = 0; i < 5; ++i) m.write16(PARAMS + 2 * i, words[i]);
        m.write8(PARAMS + 33, 0x01);  // A0 + 32 after the decrement: ORed with $58
        m.write16(TASK + 66, 0x6666);
        m.d(6) = 0x00000001;
        const Counters before = counters();
        m.run_block(entry);
        // The earlier entry runs one more instruction, worth 8 cycles, and otherwise leaves the
        // same results.
        expect_added(before, entry == 0x0100AC ? 422 : 414, entry == 0x0100AC ? 27 : 26);
        EXPECT_EQ(m.read16(SLOT + 36), 0x0AAB);  // the even word below A0 - 1, its low byte ORed with $AB
        EXPECT_EQ(m.read16(SLOT + 90), 0x0B0B);
        EXPECT_EQ(m.read16(SLOT + 92), 0x0C0C);
        EXPECT_EQ(m.read16(SLOT + 94), 0x0D0D);
        EXPECT_EQ(m.a(0), PARAMS + 1 + 8);
        EXPECT_EQ(m.a(4), TASK - 1);
        EXPECT_EQ(m.read16(TASK + 66), 0);  // clr.w 68(A4) with A4 one lower
        EXPECT_EQ(m.read16(TASK + 68), 0x4444);
        EXPECT_EQ(m.read8(PARAMS + 33), 0x59);
        EXPECT_EQ(m.read8(PARAMS + 1), 0xAB);
        EXPECT_EQ(m.read8(TASK - 1), 0xAB);
    }
    {
        SCOPED_TRACE("$010104: no mask bit; A0 from the long below A2; the record still appended");
        GameMachine m;
        slot_set_up(m);
        m.a(0) = PARAMS;
        m.write16(PARAMS, 0x0001);
        m.a(2) = 0x106104;
        m.write32(0x106100, 0x00000300);
        m.d(4) = 0x00010000;
        const Counters before = counters();
        m.run_block(0x010104);
        expect_added(before, 92, 7);
        EXPECT_EQ(m.read16(PARAMS), 0x3C2B);
        EXPECT_EQ(m.a(0), PARAMS + 2 + 0x300);
        EXPECT_EQ(m.a(2), 0x106100u);
        // The OR affects only the low word of D4; the high word stays as it was set above.
        EXPECT_EQ(m.d(4), 0x00010DEDu);
        EXPECT_EQ(m.read8(DISPLAY_SLOT_MASK), 0);
        EXPECT_EQ(m.pc(), APPEND_RASTER_RECORD);
    }
    {
        SCOPED_TRACE("$010116: two ORs, then the offset += 21 and the return, no record");
        GameMachine m;
        slot_set_up(m);
        m.d(4) = 0x12340000;
        m.d(0) = 0x00000001;
        m.write16(DISPLAY_SLOT_OFFSET, 100);
        const Counters before = counters();
        // The call itself is at $010118, so starting two bytes earlier uses up its words as OR
        // data and execution carries on behind it.
        m.run_block(0x010116);
        expect_added(before, 52, 4);
        EXPECT_EQ(m.d(4), 0x12344EB9u);
        EXPECT_EQ(m.d(0), 0xA7u);
        EXPECT_EQ(m.read16(DISPLAY_SLOT_OFFSET), 121);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    }
}

}  // namespace
