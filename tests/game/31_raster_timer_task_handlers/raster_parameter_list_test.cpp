// The raster parameter list applied after program_raster_timer: the mode word with the timer
// interrupt off, the raster-list set-up that bit 4 asks for, the view's position and the first
// display slot, up to the call of its set-up.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "15_arcade_text_display_lists/logged_accesses.h"
#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/addresses.h"

namespace {

// Drives the emulated routine one block at a time: the tests lay a word list at LIST, point A0 at
// it and A4 at the scroll block, run from a chosen address and compare the memory and registers
// left behind. State is seeded with non-zero filler first, so a field the routine should clear and
// one it should leave alone can be told apart. The full entry is $00FF54; other entries start
// inside its instructions and see only part of the set-up. The last test reads the access log
// instead, because final memory cannot show the order of register writes.
constexpr uint32_t SCROLL_BLOCK = 0x100A00, LIST = 0x106000;
constexpr uint32_t RASTER_TIMER_MODE = 0x1051DC, DISPLAY_SLOT_MASK = 0x1051E2, DISPLAY_SLOT_OFFSET = 0x1051E6;
constexpr uint32_t RASTER_IRQ_ROUTINE = 0x1051EA, SPRITE_PASS_ENABLE = 0x1051EE, RASTER_COUNTDOWN = 0x1051EF;
constexpr uint32_t RASTER_STEP_BYTE = 0x1051F0, RASTER_LIST_COUNT = 0x1051F4, RASTER_LIST_INDEX = 0x1051F6;
// HALF_1 lies $212 bytes after HALF_0, the same number the set-up is expected to leave in
// RASTER_LIST_INDEX.
constexpr uint32_t HALF_0 = 0x1051F8, HALF_1 = 0x10540A, RASTER_RELOAD_BASE = 0x10E05C;
constexpr uint32_t INIT_DISPLAY_SLOT = 0x01007A;

void put_list(GameMachine& m, const std::vector<uint16_t>& words) {
    // Words are stored back to back, so a list of n words moves A0 by 2n when it is read to its
    // end.
    for (size_t i = 0; i < words.size(); ++i) m.write16(LIST + 2 * static_cast<uint32_t>(i), words[i]);
}

void prepare(GameMachine& m) {
    m.a(0) = LIST;
    m.a(4) = SCROLL_BLOCK;
    // Fills +32 to +127 of the block with $A5, which exposes both missed clears and writes that
    // are too wide: a long write to +32 would destroy the filler at +34.
    for (uint32_t off = 32; off < 128; off += 4) m.write32(SCROLL_BLOCK + off, 0xA5A5A5A5);
    m.write16(DISPLAY_SLOT_OFFSET, 63);
    m.write16(DISPLAY_SLOT_MASK, 0xFFFF);
    m.write8(SPRITE_PASS_ENABLE, 9);
    m.write8(RASTER_COUNTDOWN, 7);
    m.write8(RASTER_STEP_BYTE, 7);
    m.write32(RASTER_IRQ_ROUTINE, 0x12345678);
    m.write16(HALF_0, 0x5555);
}

// Holds what both modes share. list_after is where A0 must stop, which proves how many list words
// were consumed.
void expect_view_and_slot_0(GameMachine& m, uint32_t list_after) {
    EXPECT_EQ(m.pc(), INIT_DISPLAY_SLOT);
    // The long on top of the stack is the return address, so the block ended by calling the slot
    // set-up and not by jumping to it.
    EXPECT_EQ(m.read32(m.a(7)), 0x010016u);
    EXPECT_EQ(m.a(0), list_after);
    EXPECT_EQ(m.a(3), 0x100B00u);
    EXPECT_EQ(m.read16(0x100B00 + 68), 0);
    EXPECT_EQ(m.read16(SCROLL_BLOCK + 32), 0x0140);
    EXPECT_EQ(m.read16(SCROLL_BLOCK + 34), 0xA5A5);  // fractions kept
    EXPECT_EQ(m.read16(SCROLL_BLOCK + 36), 0x0020);
    EXPECT_EQ(m.read16(SCROLL_BLOCK + 38), 0xA5A5);
    for (uint32_t off : {40u, 44u, 48u, 52u, 56u, 60u}) EXPECT_EQ(m.read32(SCROLL_BLOCK + off), 0u) << off;
    EXPECT_EQ(m.read16(SCROLL_BLOCK + 124), 0);
    EXPECT_EQ(m.read16(DISPLAY_SLOT_OFFSET), 0);
    EXPECT_EQ(m.read16(DISPLAY_SLOT_MASK), 0x6060);
}

TEST(RasterParameterList, ModeWithoutBit4LeavesTheRasterListAlone) {
    GameMachine m;
    prepare(m);
    // Without bit 4 the list is just mode, +32 word and +36 word: three words, hence LIST + 6
    // below.
    put_list(m, {0x0008, 0x0140, 0x0020});
    const Counters before = counters();
    m.run_block(0x00FF54);
    expect_added(before, 406, 23);
    expect_view_and_slot_0(m, LIST + 6);
    EXPECT_EQ(m.read16(RASTER_TIMER_MODE), 0x0008);
    EXPECT_EQ(m.read8(SPRITE_PASS_ENABLE), 0);
    // The low byte of the word at +126 was $A5 filler; this mode clears it, while the bit 4 mode
    // loads it from the list.
    EXPECT_EQ(m.read8(SCROLL_BLOCK + 126), 0);
    EXPECT_EQ(m.read32(RASTER_IRQ_ROUTINE), 0x12345678u);
    EXPECT_EQ(m.read8(RASTER_COUNTDOWN), 7);
    EXPECT_EQ(m.read16(HALF_0), 0x5555);
}

TEST(RasterParameterList, ModeWithBit4SetsUpBothHalvesAndTheTimer) {
    struct Case {
        const char* what;
        uint16_t reload_base;
        uint32_t reload;
    };
    // The reload is the line count times 384: 262 * 384 = 100608 = $18900. With $FFFF an unsigned
    // product gives $017FFE80, where a signed one would give $FFFFFE80.
    const Case cases[] = {
        {"262 lines", 262, 0x00018900},
        {"$FFFF lines: unsigned product", 0xFFFF, 0x017FFE80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        prepare(m);
        m.write16(RASTER_RELOAD_BASE, c.reload_base);
        // Bit 4 adds three words after the mode: the long $00012345 for RASTER_IRQ_ROUTINE and
        // $1234, of which only the low byte $34 is kept at +126. The position words follow, so A0
        // ends 12 bytes on.
        put_list(m, {0x00F8, 0x0001, 0x2345, 0x1234, 0x0140, 0x0020});
        const Counters before = counters();
        m.run_block(0x00FF54);
        expect_added(before, 758, 46);
        expect_view_and_slot_0(m, LIST + 12);
        // $00F8 with bits 4 and 7 cleared is $0068.
        EXPECT_EQ(m.read16(RASTER_TIMER_MODE), 0x0068);
        EXPECT_EQ(m.read8(SPRITE_PASS_ENABLE), 4);
        EXPECT_EQ(m.read16(RASTER_LIST_COUNT), 0);
        EXPECT_EQ(m.read16(RASTER_LIST_INDEX), 0x0212);
        for (uint32_t half : {HALF_0, HALF_1}) {
            // One long compare covers two counter words; in HALF_0 the first held $5555 from
            // prepare.
            EXPECT_EQ(m.read32(half), 0u);
            EXPECT_EQ(m.read32(half + 4), c.reload);
            EXPECT_EQ(m.read32(half + 8), c.reload);
        }
        EXPECT_EQ(m.read32(RASTER_IRQ_ROUTINE), 0x00012345u);
        EXPECT_EQ(m.read8(SCROLL_BLOCK + 126), 0x34);
        EXPECT_EQ(m.read8(RASTER_COUNTDOWN), 0);
        EXPECT_EQ(m.read8(RASTER_STEP_BYTE), 0);
    }
}

TEST(RasterParameterList, EntriesInsideInstructionsJoinLater) {
    {
        SCOPED_TRACE("$00FF50: ori.b #$44,D0, then as from $00FF54");
        GameMachine m;
        prepare(m);
        put_list(m, {0x0008, 0x0140, 0x0020});
        m.d(0) = 0;
        const Counters before = counters();
        m.run_block(0x00FF50);
        expect_added(before, 406 + 8, 24);
        expect_view_and_slot_0(m, LIST + 6);
        // The list's mode word replaces D0, so nothing of the $44 ORed in beforehand survives.
        EXPECT_EQ(m.d(0), 0x0008u);
    }
    {
        SCOPED_TRACE("$00FF7E: joins inside the raster-list set-up; sprite_pass_enable kept");
        GameMachine m;
        prepare(m);
        m.write8(SPRITE_PASS_ENABLE, 0);
        m.write16(RASTER_RELOAD_BASE, 262);
        // The mode word is left out because this entry lies past the point where it is read; A0
        // must already stand on the routine address.
        put_list(m, {0x0001, 0x2345, 0x1234, 0x0140, 0x0020});
        m.run_block(0x00FF7E);
        EXPECT_EQ(m.pc(), INIT_DISPLAY_SLOT);
        EXPECT_EQ(m.a(0), LIST + 10);
        EXPECT_EQ(m.read16(SCROLL_BLOCK + 32), 0x0140);
        EXPECT_EQ(m.read16(DISPLAY_SLOT_OFFSET), 63);  // the instructions before the join do not run
        EXPECT_EQ(m.read16(DISPLAY_SLOT_MASK), 0xFFFF);
        EXPECT_EQ(m.read8(SPRITE_PASS_ENABLE), 0);
        EXPECT_EQ(m.read32(HALF_1 + 4), 0x00018900u);
        EXPECT_EQ(m.read32(RASTER_IRQ_ROUTINE), 0x00012345u);
    }
    {
        SCOPED_TRACE("$00FF70: adda.l (A4)+,A0 moves every task-block write 4 bytes up");
        GameMachine m;
        prepare(m);
        // A0 becomes LIST + $10, so the eight zero words are skipped and reading starts at the
        // ninth, $0008.
        m.write32(SCROLL_BLOCK, 0x10);  // the long added to A0
        put_list(m, {0, 0, 0, 0, 0, 0, 0, 0, 0x0008, 0x0140, 0x0020});
        // The mode is supplied in D0, as its load is not run. Bit 4 is clear in $0068, so the
        // raster-list set-up is passed over.
        m.d(0) = 0x0068;
        m.run_block(0x00FF70);
        EXPECT_EQ(m.pc(), INIT_DISPLAY_SLOT);
        EXPECT_EQ(m.a(4), SCROLL_BLOCK + 4);
        EXPECT_EQ(m.a(0), LIST + 0x10 + 4);
        // With A4 advanced by 4, the word meant for +32 lands at +36 and the next at +40. They are
        // $0008 and $0140; the final $0020 stays unread.
        EXPECT_EQ(m.read16(SCROLL_BLOCK + 36), 0x0008);
        EXPECT_EQ(m.read16(SCROLL_BLOCK + 40), 0x0140);
    }
}

constexpr uint32_t SLOT_0_NUMBER = 0x100B00 + 68;

// Keeps the writes to $3C0000-$3C000F in their logged order, dropping RAM writes, so a comparison
// checks order, width and value together.
std::vector<LoggedAccess> video_register_writes(const std::vector<LoggedAccess>& accesses) {
    std::vector<LoggedAccess> out;
    for (const LoggedAccess& a : writes_of(accesses))
        if (a.addr >= 0x3C0000 && a.addr < 0x3C0010) out.push_back(a);
    return out;
}

TEST(RasterParameterList, VideoRegisterWritesAndSlot0Number) {
    struct Case {
        const char* what;
        std::vector<uint16_t> list;
        std::vector<LoggedAccess> writes;
    };
    const Case cases[] = {
        {"mode $0008: the control word only", {0x0008, 0x0140, 0x0020}, {{true, VIDEO_CONTROL, 0x0008, 2}}},
        {"mode $00F8: bits 4 and 7 cleared, then the reload of 262 lines, low word first",
         {0x00F8, 0x0001, 0x2345, 0x1234, 0x0140, 0x0020},
         {{true, VIDEO_CONTROL, 0x0068, 2}, {true, TIMER_RELOAD_LOW, 0x8900, 2}, {true, TIMER_RELOAD_HIGH, 0x0001, 2}}},
        {"mode $80F9: every other bit kept", {0x80F9, 0x0001, 0x2345, 0x1234, 0x0140, 0x0020},
         {{true, VIDEO_CONTROL, 0x8069, 2}, {true, TIMER_RELOAD_LOW, 0x8900, 2}, {true, TIMER_RELOAD_HIGH, 0x0001, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.a(0) = LIST;
        m.a(4) = SCROLL_BLOCK;
        m.d(1) = 0x0000BEEF;  // no part of the reload
        m.write16(RASTER_RELOAD_BASE, 262);
        m.write16(SLOT_0_NUMBER, 0x7777);
        m.write32(HALF_0, 0x5555AAAA);  // step counters and their reloads
        m.write32(HALF_1, 0x5555AAAA);
        for (size_t i = 0; i < c.list.size(); ++i) m.write16(LIST + 2 * static_cast<uint32_t>(i), c.list[i]);
        // Taken before the run, because the block's closing call pushes a return address and
        // lowers A7.
        const uint32_t stack = m.a(7);
        access_log_begin();
        m.run_block(0x00FF54);
        EXPECT_EQ(video_register_writes(end_access_log(stack, 4)), c.writes);
        // The RAM copy must equal the value sent to VIDEO_CONTROL, not the raw list word: $80F9 is
        // stored as $8069.
        EXPECT_EQ(m.read16(RASTER_TIMER_MODE), c.writes[0].value);
        EXPECT_EQ(m.pc(), 0x01007Au);
        EXPECT_EQ(m.a(3), 0x100B00u);
        EXPECT_EQ(m.read16(SLOT_0_NUMBER), 0);
        // Bit 4 clears both halves' step counter and counter reload; without it they stay.
        const uint32_t header = (c.list[0] & 0x10) ? 0u : 0x5555AAAAu;
        // The expected value follows bit 4 of the raw list word, since the stored mode has that
        // bit cleared in every case.
        EXPECT_EQ(m.read32(HALF_0), header);
        EXPECT_EQ(m.read32(HALF_1), header);
    }
}

}  // namespace
