// The words of a display slot's sprite strip: the first sprite's horizontal position (minus the
// pixel within the column), the 21 vertical words in the work-RAM table (the first with the
// height, the other twenty chained), the 21 full-size shrink words, the copies entered at later
// writes of the shrink run, and the copy entered inside a write that runs on into the raster
// record walk.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"

namespace {

constexpr uint32_t SET_X = 0x0053D0, SET_VPOS = 0x0053F0, FILL_SHRINK = 0x005436;
constexpr uint32_t TOGGLE = 0x1056D0, SLOT_OFFSET = 0x107660, VPOS_TABLE = 0x107368;
constexpr uint32_t RECORDS = 0x1056D4;
constexpr uint32_t SLOT = 0x100400;  // a display-slot task block
constexpr uint16_t FILLER = 0xEEEE;

uint16_t vram(uint16_t address) { return video_state.vram[vram_index(address)]; }

void fill_vram(uint16_t from, uint16_t to) {
    for (uint32_t a = from; a < to; ++a) video_state.vram[vram_index(static_cast<uint16_t>(a))] = FILLER;
}

void set_up(GameMachine& m, uint16_t toggle, uint16_t slot_offset) {
    m.write16(TOGGLE, toggle);
    m.write16(SLOT_OFFSET, slot_offset);
    m.a(4) = SLOT;
    m.a(6) = 0x3C0000;
}

// A block entered directly has no caller, so its return address is pushed by hand; the routine's
// return then pops the sentinel, which the tests look for in the program counter.
void push_return(GameMachine& m) {
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
}

// word is -(pos_x & 15) x 128 in 16 bits: low bits 15 give -1920, which is $F880. x is the
// expected X flag, which is clear here when those low bits are 0.
struct XCase {
    const char* what;
    uint16_t toggle, slot_offset, pos_x;
    uint16_t word;
    uint8_t x;
};

TEST(SetStripXPosition, WritesMinusThePixelWithinTheColumn) {
    const XCase cases[] = {
        {"low bits 0", 0, 0, 0x0120, 0x0000, 0},
        {"low bits 1", 0, 0, 0x0121, 0xFF80, 1},
        {"low bits 15", 0x00BE, 0, 0xFFFF, 0xF880, 1},
        {"other buffer, later slot", 0x00BE, 0x0030, 0x0007, 0xFC80, 1},
    };
    for (const XCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_up(m, c.toggle, c.slot_offset);
        m.write16(SLOT + 32, c.pos_x);
        m.d(7) = 0x12340000;
        m.d(1) = 0xFFFFFFFF;
        fill_vram(0x8400, 0x8600);
        push_return(m);
        const Counters before = counters();
        const auto regs = registers();
        m.run_block(SET_X);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        expect_added(before, 108, 10);
        const uint16_t address = static_cast<uint16_t>(0x8401 + c.toggle + c.slot_offset);
        EXPECT_EQ(vram(address), c.word);
        EXPECT_EQ(vram(static_cast<uint16_t>(address + 1)), FILLER);
        EXPECT_EQ(m.d(7), 0x12340000u | address) << "upper word kept";
        EXPECT_EQ(m.d(1), c.word) << "upper word cleared by the MOVEQ";
        EXPECT_EQ(ccr(), (c.x << 4) | (c.word & 0x8000 ? 0x08 : 0) | (c.word == 0 ? 0x04 : 0));
        expect_registers_kept(regs, {1, 7});
    }
}

// first is (pos_y + offset_84 - height_40) shifted left by 7 in 16 bits, with tiles_74 in the low
// bits. Position 3 and 5 tiles give $0180 + 5 = $0185; a sum of -1 and 32 tiles give $FF80 + $20 =
// $FFA0.
struct VCase {
    const char* what;
    uint16_t toggle, slot_offset;
    uint16_t pos_y, offset_84, height_40, tiles_74;
    uint16_t first;  // the first sprite's word
};

TEST(SetStripVposWords, StoresTheFirstWordAndTwentyChained) {
    const VCase cases[] = {
        {"position 0, 16 tiles", 0, 0, 0x0050, 0x0010, 0x0060, 16, 0x0010},
        {"other buffer", 0x00BE, 0, 0x0003, 0, 0, 5, 0x0185},
        {"later slot, negative position", 0, 0x0015, 0x0000, 0, 0x0001, 32, 0xFFA0},
        {"32 tiles and the position's bit 9 shifted out", 0x00BE, 0x002A, 0x0205, 0, 0, 32, 0x02A0},
    };
    for (const VCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_up(m, c.toggle, c.slot_offset);
        m.write16(SLOT + 36, c.pos_y);
        m.write16(SLOT + 84, c.offset_84);
        m.write16(SLOT + 40, c.height_40);
        m.write16(SLOT + 74, c.tiles_74);
        const uint32_t base = VPOS_TABLE + 2u * (c.toggle + c.slot_offset);
        // Filler covers the 21 words and at least one on either side, so a store outside the table
        // is caught by the checks at base - 2 and base + 42.
        for (uint32_t a = base - 2; a < base + 46; a += 2) m.write16(a, FILLER);
        push_return(m);
        const Counters before = counters();
        const auto regs = registers();
        m.run_block(SET_VPOS);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        expect_added(before, 284, 23);
        // Bit 6 marks a sprite as chained to the one before it. The tile counts here are at most
        // 32, so the bit is still clear in the first word.
        const uint16_t chained = c.first | 0x0040;
        EXPECT_EQ(m.read16(base - 2), FILLER);
        EXPECT_EQ(m.read16(base), c.first);
        for (uint32_t k = 1; k <= 20; ++k) EXPECT_EQ(m.read16(base + 2 * k), chained) << k;
        EXPECT_EQ(m.read16(base + 42), FILLER);
        // The twenty chained words are stored downwards, which is why A1 ends at the lowest of
        // them and not past the last.
        EXPECT_EQ(m.a(1), base + 2) << "left at the second sprite's word";
        const uint32_t both = uint32_t{chained} << 16 | chained;
        for (int r : {0, 1, 2, 3, 4}) EXPECT_EQ(m.d(r), both) << "D" << r;
        const uint16_t sum = static_cast<uint16_t>(c.pos_y + c.offset_84 - c.height_40);
        // X is the last bit lost in the shift by 7, which is bit 9 of the sum: $0205 sets it. Z
        // cannot be set because the chained word has bit 6.
        EXPECT_EQ(ccr(), (sum >> 9 & 1) << 4 | (chained & 0x8000 ? 0x08 : 0));
        expect_registers_kept(regs, {0, 1, 2, 3, 4, 9});
    }
}

// Entered at the register copies, the routine stores the long it forms from D1.w (lower
// addresses) and D2.w (higher addresses) twenty times below A1.
TEST(SetStripVposWords, CopyAtTheRegisterCopiesStoresTheWordsItFinds) {
    GameMachine m;
    const uint32_t top = 0x106040;
    m.a(1) = top;
    m.d(1) = 0xAAAA8123;
    m.d(2) = 0xBBBB0456;
    for (uint32_t a = top - 42; a < top + 2; a += 2) m.write16(a, FILLER);
    set_ccr(m, 0x10);
    push_return(m);
    const Counters before = counters();
    m.run_block(0x005420);
    expect_added(before, 136, 9);
    EXPECT_EQ(m.read16(top), FILLER);
    EXPECT_EQ(m.read16(top - 42), FILLER);
    // Going down from A1, the low half of a stored long comes first, so odd k finds $0456 from
    // D2.w and even k finds $8123 from D1.w.
    for (uint32_t k = 1; k <= 20; ++k) EXPECT_EQ(m.read16(top - 2 * k), k % 2 ? 0x0456 : 0x8123) << k;
    EXPECT_EQ(m.a(1), top - 40);
    EXPECT_EQ(ccr(), 0x18) << "N from the long $81230456, X unchanged";
}

// This entry comes after the load of A1, so the table address is whatever A1 held. Position 1 and
// 2 tiles give $0080 + 2 = $0082, and $00C2 once chained. Slot words +84 and +40 are not written
// here, so the expected value needs them to cancel out in a new machine.
TEST(SetStripVposWords, CopyAtThePositionReadUsesTheA1ItFinds) {
    GameMachine m;
    set_up(m, 0x00BE, 0);
    m.a(1) = VPOS_TABLE + 0x100;
    m.write16(SLOT + 36, 1);
    m.write16(SLOT + 74, 2);
    push_return(m);
    const Counters before = counters();
    m.run_block(0x005400);
    expect_added(before, 240, 18);
    EXPECT_EQ(m.read16(VPOS_TABLE + 0x100), 0x0082);
    EXPECT_EQ(m.read16(VPOS_TABLE + 0x102), 0x00C2);
    EXPECT_EQ(m.read16(VPOS_TABLE + 0x128), 0x00C2);
    EXPECT_EQ(m.a(1), VPOS_TABLE + 0x102u);
}

// For the three entries inside the run, a write costs 12 cycles and one instruction, and the
// return 16 cycles and one instruction: nineteen writes cost 19 x 12 + 16 = 244. A write takes 4
// bytes of code, so $00548A is 13 writes past $005456 and leaves 6.
struct ShrinkCase {
    const char* what;
    uint32_t entry;
    int writes;
    int64_t cycles;
    uint64_t instructions;
};

TEST(FillStripShrinkWords, WritesFullSizeFromEachEntry) {
    const ShrinkCase cases[] = {
        {"routine start", FILL_SHRINK, 21, 332, 28},
        {"address write", 0x005442, 21, 300, 25},
        {"third write", 0x005456, 19, 244, 20},
        {"fifth write", 0x00545E, 17, 220, 18},
        {"sixteenth write", 0x00548A, 6, 88, 7},
    };
    for (const ShrinkCase& c : cases) {
        for (uint16_t toggle : {uint16_t{0}, uint16_t{0x00BE}}) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(toggle);
            GameMachine m;
            set_up(m, toggle, 0x0004);
            const uint16_t first = static_cast<uint16_t>(0x8001 + toggle + 4);
            // The later entries take the address and the modulo as they find them.
            video_state.vram_addr = first;
            // A modulo of 1 moves the address on by one word per write, so the run fills
            // consecutive words and ends at first + writes.
            video_state.vram_modulo = 1;
            // From the routine start D1.w is loaded; the later entries write the D1.w they find.
            m.d(1) = c.entry <= 0x005442 ? 0xABCD0000 : 0xABCD0FFF;
            m.d(7) = 0x55550000u | first;
            fill_vram(0x8000, 0x8200);
            set_ccr(m, 0x10);
            push_return(m);
            const Counters before = counters();
            m.run_block(c.entry);
            EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
            expect_added(before, c.cycles, c.instructions);
            for (int k = 0; k < c.writes; ++k) EXPECT_EQ(vram(static_cast<uint16_t>(first + k)), 0x0FFF) << k;
            EXPECT_EQ(vram(static_cast<uint16_t>(first + c.writes)), FILLER);
            EXPECT_EQ(vram(static_cast<uint16_t>(first - 1)), FILLER);
            EXPECT_EQ(video_state.vram_addr, static_cast<uint16_t>(first + c.writes));
            EXPECT_EQ(m.d(7), 0x55550000u | first);
            EXPECT_EQ(m.d(1), 0xABCD0FFFu);
            // X is masked off because it depends on the entry: the routine start replaces it with
            // the carry of its address sum, which the next test checks.
            EXPECT_EQ(ccr() & 0x0F, 0) << "N and Z of $0FFF";
        }
    }
}

TEST(FillStripShrinkWords, StartLeavesTheCarryOfTheSpriteNumber) {
    GameMachine m;
    set_up(m, 0x00BE, 0x7F41);  // $8001 + $BE + $7F41 carries out of 16 bits
    set_ccr(m, 0x00);
    push_return(m);
    m.run_block(FILL_SHRINK);
    // The sum is exactly $10000, so the address wraps to 0. The flags checked next show that the
    // $0FFF writes which follow leave the carry in X alone.
    EXPECT_EQ(m.d(7) & 0xFFFF, 0x0000u);
    EXPECT_EQ(ccr(), 0x10);
    EXPECT_EQ(video_state.vram_modulo, 1);
}

// Entered inside the write to sprite s1 + 10: no video access, D2.b ORed with $75, then the
// raster record walk from its start.
TEST(FillStripShrinkWords, CopyInsideAWriteRunsTheRecordWalk) {
    {
        SCOPED_TRACE("empty list");
        GameMachine m;
        set_up(m, 0, 0);
        // An offset of 14 at +2 compares equal and ends the walk at once, with D0.w left at 14.
        // D2.b shows the OR that ran first: $02 | $75 = $77.
        m.write16(RECORDS + 2, 14);
        m.d(2) = 0x12345602;
        m.d(0) = 0xFFFF0000;
        video_state.vram_addr = 0x1234;
        set_ccr(m, 0x11);
        push_return(m);
        const Counters before = counters();
        m.run_block(0x005478);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        expect_added(before, 142, 16);
        EXPECT_EQ(m.d(2), 0x12345677u);
        EXPECT_EQ(m.d(0), 0xFFFF000Eu);
        EXPECT_EQ(m.a(3), RECORDS);
        EXPECT_EQ(ccr(), 0x14) << "Z from the compare, X unchanged";
        EXPECT_EQ(video_state.vram_addr, 0x1234);
    }
    {
        SCOPED_TRACE("a display-slot record");
        GameMachine m;
        set_up(m, 0, 0);
        // Offset $1C selects the record at RECORDS + $1C. Its word at +6 ends up in D7.w, its word
        // at +8 chooses the jump target, and its long at +10 goes to A4.
        m.write16(RECORDS + 2, 0x001C);
        m.write16(RECORDS + 0x1C + 6, 0x0003);
        m.write16(RECORDS + 0x1C + 8, 4);
        m.write32(RECORDS + 0x1C + 10, 0x00100700);
        // These are two longs, $1000 and $2000, put over the jump table. The record's word of 4 is
        // a byte offset that picks the second, so control goes to $2000.
        m.patch_rom(0x0054D2, {0x0000, 0x1000, 0x0000, 0x2000});
        m.d(2) = 0x000000FF;
        push_return(m);
        const uint32_t sp = m.a(7);
        const Counters before = counters();
        m.run_block(0x005478);
        expect_added(before, 218, 22);
        EXPECT_EQ(m.pc(), 0x002000u);
        // The target is entered by a call, so the return address $54CC lies on top of the sentinel
        // pushed above.
        EXPECT_EQ(m.a(7), sp - 4);
        EXPECT_EQ(m.read32(m.a(7)), 0x000054CCu);
        EXPECT_EQ(m.a(3), RECORDS + 0x1C);
        EXPECT_EQ(m.a(4), 0x00100700u);
        EXPECT_EQ(m.d(7) & 0xFFFF, 3u);
        EXPECT_EQ(m.a(0), 0x002000u);
        EXPECT_EQ(m.d(2), 0x000000FFu);
    }
}

}  // namespace
