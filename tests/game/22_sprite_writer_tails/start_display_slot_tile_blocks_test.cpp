// The display-slot tile-block start: the first column from the x position, the two-deep history
// of that column and of sprite_slot_offset that lets an unchanged strip skip its redraw, the
// registers handed to the column loop at the jump into the run, and the copies entered at later
// instruction starts and inside instructions.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"

namespace {

// The unrolled run uses 4 bytes of code per tile, so the jump lands at RUN_END - 4 x tiles: 32
// tiles give $53B8 - 128 = $5338, and 0 tiles land on RUN_END itself.
constexpr uint32_t START = 0x0052A2, RUN_END = 0x0053B8;
constexpr uint32_t SLOT_OFFSET = 0x107660, TABLE_INDEX = 0x107662, TOGGLE = 0x1056D0;
constexpr uint32_t SLOT = 0x100400, TILE_MAP = 0x104000, CALLER = 0x0000523C;

// A column is (x & mask) >> 4 and so at most $0FFF. The $FFFF defaults can never match one, which
// forces a redraw unless a test fills in the history.
struct Slot {
    uint16_t x, mask, tiles;
    uint16_t column_now = 0xFFFF, column_before = 0xFFFF;
    uint16_t offset_now = 0xFFFF, offset_before = 0xFFFF;
};

// The newer value of a pair comes first: the set-up moves +80 to +82 and +86 to +88 when it
// records the present column and slot offset.
void set_slot(GameMachine& m, const Slot& s) {
    m.write16(SLOT + 32, s.x);
    m.write16(SLOT + 74, s.tiles);
    m.write32(SLOT + 76, TILE_MAP);
    m.write16(SLOT + 80, s.column_now);
    m.write16(SLOT + 82, s.column_before);
    m.write16(SLOT + 86, s.offset_now);
    m.write16(SLOT + 88, s.offset_before);
    m.write16(SLOT + 90, s.mask);
}

// The block is entered without a call, so CALLER is put on the stack by hand, and a skipped redraw
// returns there. The marker address and modulo let a test tell whether the video registers were
// written.
void prepare(GameMachine& m) {
    m.a(4) = SLOT;
    m.a(6) = 0x3C0000;
    m.a(7) -= 4;
    m.write32(m.a(7), CALLER);
    video_state.vram_addr = 0x1234;
    video_state.vram_modulo = 7;
}

// With f = (x & mask) >> 4, D0.w is 4f, D4.w is the mask scaled the same way, D1 is the byte
// offset of column f in the map, and D2 is the address of the first tile block. For x $0135, mask
// $01F0 and 4 tiles, f is $13, D0.w $4C, D4.w $7C and D1 $13 x 4 x 4 = $130.
TEST(StartDisplaySlotTileBlocks, TheJumpHandsTheColumnLoopItsRegisters) {
    struct Case {
        const char* what;
        uint16_t x, mask, tiles, toggle, index;
        uint16_t d0, d4;
        uint32_t d1, d2, landing;
    };
    // D2 is (1 + toggle + index) x 64, so $BE and 3 give $C2 x 64 = $3080. The scaling by 4 works
    // on the low word of f x tiles alone: $200 x 32 = $4000 wraps to 0, while $FFF x 32 = $1FFE0
    // keeps its high 1 and becomes $1FF80.
    const Case cases[] = {
        {"x $0135 in a 512-pixel map: column $13", 0x0135, 0x01F0, 4, 0, 0, 0x004C, 0x007C, 4 * 0x13 * 4, 0x0040, RUN_END - 16},
        {"toggle $BE and index 3", 0x0010, 0x00FF, 1, 0x00BE, 3, 0x0004, 0x003C, 4, 0x3080, 0x0053B4},
        {"no tiles: the jump lands at the run's end", 0x0020, 0x00FF, 0, 0, 0, 0x0008, 0x003C, 0, 0x0040, RUN_END},
        {"32 tiles: the first pair of the run", 0x0020, 0x00FF, 32, 0, 0, 0x0008, 0x003C, 2 * 32 * 4, 0x0040, 0x005338},
        {"f x G of $4000 wraps the scaled low word", 0x2000, 0xFFFF, 32, 0, 0, 0x0800, 0x3FFC, 0x00000000, 0x0040, 0x005338},
        {"the product's high word stays unscaled", 0xFFF0, 0xFFFF, 32, 0, 0, 0x3FFC, 0x3FFC, 0x0001FF80, 0x0040, 0x005338},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_slot(m, {c.x, c.mask, c.tiles});
        m.write16(TOGGLE, c.toggle);
        m.write16(TABLE_INDEX, c.index);
        m.write16(SLOT_OFFSET, 0x0005);
        prepare(m);
        m.d(0) = 0xAAAA0000;
        m.d(3) = 0xBBBB0000;
        m.d(4) = 0xCCCC0000;
        m.d(7) = 0xDDDD0000;
        Counters before = counters();
        m.run_block(START);
        EXPECT_EQ(m.pc(), c.landing);
        EXPECT_EQ(m.d(0), 0xAAAA0000u | c.d0) << "4 f, high word kept";
        EXPECT_EQ(m.d(1), c.d1);
        EXPECT_EQ(m.d(2), c.d2);
        EXPECT_EQ(m.d(3), 0xBBBB0040u);
        EXPECT_EQ(m.d(4), 0xCCCC0000u | c.d4);
        // The count is 20 for 21 passes, since the loop runs until the word drops below 0.
        EXPECT_EQ(m.d(7), 0xDDDD0014u);
        EXPECT_EQ(m.a(1), TILE_MAP);
        EXPECT_EQ(m.a(0), TILE_MAP + c.d1);
        EXPECT_EQ(m.a(2), c.landing);
        // A6 is left two bytes past VRAM_ADDRESS, at the data port that the moves of the run write
        // to.
        EXPECT_EQ(m.a(6), 0x3C0002u);
        EXPECT_EQ(video_state.vram_modulo, 1);
        EXPECT_EQ(video_state.vram_addr, c.d2);
        EXPECT_EQ(m.read16(SLOT + 80), c.d0 / 4) << "the column recorded";
        EXPECT_EQ(m.read16(SLOT + 82), 0xFFFF);
        EXPECT_EQ(m.read16(SLOT + 86), 0x0005) << "the slot offset recorded";
        EXPECT_EQ(m.read16(SLOT + 88), 0xFFFF);
        EXPECT_EQ(ccr() & 0x10, 0) << "X from the shift of the mask";
        // MULU.W is charged flat, whatever G holds.
        expect_added(before, 396, 38);
    }
}

// The history of two set-ups: the redraw is skipped only when both the column and the slot
// offset equal the values recorded two set-ups before.
TEST(StartDisplaySlotTileBlocks, TheHistoryDecidesWhetherTheStripIsRedrawn) {
    // The comparison uses the older values, column_before and offset_before. The offset is looked
    // at once the columns agree, which shows in the cost: a differing column takes 396 cycles and
    // 38 instructions, a differing offset 432 and 41.
    struct Case {
        const char* what;
        Slot slot;
        uint16_t slot_offset;
        bool skips;
        int64_t cycles;
        uint64_t instructions;
    };
    // x $0135 with mask $01F0 gives column $13.
    const Case cases[] = {
        {"same column and offset as two set-ups ago", {0x0135, 0x01F0, 2, 0x0013, 0x0013, 0x0021, 0x0021}, 0x0021, true, 190, 14},
        {"same column, another offset", {0x0135, 0x01F0, 2, 0x0013, 0x0013, 0x0021, 0x0021}, 0x0000, false, 432, 41},
        {"another column", {0x0135, 0x01F0, 2, 0x0013, 0x0012, 0x0021, 0x0021}, 0x0021, false, 396, 38},
        {"history cleared by a disabled frame", {0x0135, 0x01F0, 2, 0x0013, 0x0013, 0xFFFF, 0xFFFF}, 0x0021, false, 432, 41},
        {"history cleared, offset $FFFF", {0x0135, 0x01F0, 2, 0x0013, 0x0013, 0xFFFF, 0xFFFF}, 0xFFFF, true, 190, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_slot(m, c.slot);
        m.write16(SLOT_OFFSET, c.slot_offset);
        prepare(m);
        const uint32_t stack = m.a(7);
        Counters before = counters();
        m.run_block(START);
        EXPECT_EQ(m.read16(SLOT + 80), 0x0013);
        EXPECT_EQ(m.read16(SLOT + 82), c.slot.column_now) << "shifted";
        EXPECT_EQ(m.read16(SLOT + 86), c.slot_offset);
        EXPECT_EQ(m.read16(SLOT + 88), c.slot.offset_now) << "shifted";
        if (c.skips) {
            EXPECT_EQ(m.pc(), CALLER);
            EXPECT_EQ(m.a(7), stack + 4);
            EXPECT_EQ(video_state.vram_addr, 0x1234) << "video registers untouched";
            EXPECT_EQ(video_state.vram_modulo, 7);
            EXPECT_EQ(ccr() & 0x0F, 0x04) << "Z from the comparison";
            // A skip ends on the offset comparison, so D1.w still holds the older offset.
            EXPECT_EQ(m.d(1) & 0xFFFF, c.slot.offset_before);
        } else {
            EXPECT_EQ(m.pc(), RUN_END - 8u);
            EXPECT_EQ(video_state.vram_modulo, 1);
        }
        expect_added(before, c.cycles, c.instructions);
    }
}

// Every entry: where it begins (some inside instructions, decoding as ORI.W #imm to (A2)+, (A2)
// or (A0)), the cost of its path, and the words it ORs.
TEST(StartDisplaySlotTileBlocks, EveryEntryRunsItsOwnPath) {
    // Two words here start at $0100 and serve as targets for the ORs through A2 and A0, as in
    // $0100 | $E848 = $E948.
    constexpr uint32_t WORDS = 0x105000;
    // An entry inside an instruction swallows the code after it as immediate data. Those at
    // $0052B4 and $0052B8 swallow the compare, $B041 at $0052BA, so the branch tests the OR's
    // nonzero result and the strip is redrawn although the history matches.
    struct Case {
        const char* what;
        uint32_t entry;
        bool skips;
        int64_t cycles;
        uint64_t instructions;
        uint16_t a2_word, a0_word;  // after the ORs (both start at $0100)
        uint32_t a2_after;
    };
    // Same column and offset as two set-ups ago, D0 = $13 on entry for the later entries.
    const Case cases[] = {
        {"$0052A2", 0x0052A2, true, 190, 14, 0x0100, 0x0100, WORDS},
        {"$0052A8: ORI.W #$E848,(A2)+", 0x0052A8, true, 168, 12, 0xE948, 0x0100, WORDS + 2},
        {"$0052AA: D0 as found", 0x0052AA, true, 166, 12, 0x0100, 0x0100, WORDS},
        {"$0052AC", 0x0052AC, true, 152, 11, 0x0100, 0x0100, WORDS},
        {"$0052AE: ORI.W #$396C,(A2), ORI.W #$0052,(A0)", 0x0052AE, true, 152, 11, 0x396C, 0x0152, WORDS},
        {"$0052B0", 0x0052B0, true, 140, 10, 0x0100, 0x0100, WORDS},
        {"$0052B2: ORI.W #$0052,(A0)", 0x0052B2, true, 136, 10, 0x0100, 0x0152, WORDS},
        {"$0052B4: ORI.W #$3940,(A2), ORI.W #$B041,(A0): always redraws", 0x0052B4, false, 342, 33, 0x3940, 0xB141, WORDS},
        {"$0052B6", 0x0052B6, true, 120, 9, 0x0100, 0x0100, WORDS},
        {"$0052B8: ORI.W #$B041,(A0): always redraws", 0x0052B8, false, 326, 32, 0x0100, 0xB141, WORDS},
        {"$0052BA: D0 and D1 compared as found", 0x0052BA, true, 108, 8, 0x0100, 0x0100, WORDS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_slot(m, {0x0135, 0x01F0, 2, 0x0013, 0x0013, 0x0021, 0x0021});
        m.write16(SLOT_OFFSET, 0x0021);
        m.write16(WORDS, 0x0100);
        m.write16(WORDS + 0x10, 0x0100);
        prepare(m);
        m.a(2) = WORDS;
        m.a(0) = WORDS + 0x10;
        // $0052AA still runs the shift, which turns $0130 into $13. The entries after it need the
        // column already shifted, and so does $0052A8, whose OR swallows that shift. The routine
        // start loads D0 itself.
        m.d(0) = c.entry == 0x0052AA ? 0x0130 : 0x0013;  // before or after the shift by 4
        m.d(1) = 0x0013;
        Counters before = counters();
        m.run_block(c.entry);
        EXPECT_EQ(m.pc(), c.skips ? CALLER : RUN_END - 8u);
        EXPECT_EQ(m.read16(WORDS), c.a2_word);
        EXPECT_EQ(m.read16(WORDS + 0x10), c.a0_word);
        if (c.skips) {
            // The redraw path overwrites A2 with the landing point, so the effect of the OR on A2
            // can be seen only on a skip.
            EXPECT_EQ(m.a(2), c.a2_after);
        }
        expect_added(before, c.cycles, c.instructions);
    }
}

// The OR at $0052A8 must still step A2 by 2 and carry on to the skip when its target is ROM.
TEST(StartDisplaySlotTileBlocks, AnOrIntoRomReadsButDropsTheWrite) {
    GameMachine m;
    set_slot(m, {0x0135, 0x01F0, 2, 0x0013, 0x0013, 0x0021, 0x0021});
    m.write16(SLOT_OFFSET, 0x0021);
    prepare(m);
    m.a(2) = 0x001000;
    m.d(0) = 0x0013;
    const uint16_t rom_word = m.read16(0x001000);
    m.run_block(0x0052A8);
    EXPECT_EQ(m.read16(0x001000), rom_word);
    EXPECT_EQ(m.a(2), 0x001002u);
    EXPECT_EQ(m.pc(), CALLER);
}

}  // namespace
