// The palette copy queue (appending, clearing and the runner with its resume points and inner
// entries) and the palette-bank flip step. The palette-slot update the flip step calls belongs
// to other code; the tests stand in for it and record where it returns to.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "05_game_startup/game_globals.h"
#include "game_machine.h"
#include "machine/bus.h"

namespace {

using namespace game_globals;

// Entry addresses of the code under test. RUN_QUEUE_BRANCH and the COPY_LOOP names lie inside the
// runner that starts at RUN_QUEUE: OUTER begins a record, INNER begins a palette, MID is the
// seventh long move of a palette, and COUNT decides whether another record follows.
constexpr uint32_t CLEAR_QUEUE = 0x009A2E;
constexpr uint32_t RUN_QUEUE = 0x009A34;
constexpr uint32_t RUN_QUEUE_BRANCH = 0x009A38;
constexpr uint32_t COPY_LOOP_OUTER = 0x009A46;
constexpr uint32_t COPY_LOOP_INNER = 0x009A52;
constexpr uint32_t COPY_LOOP_MID = 0x009A5E;
constexpr uint32_t COPY_LOOP_COUNT = 0x009A6C;
constexpr uint32_t QUEUE_COPY = 0x009A72;
constexpr uint32_t BANK_FLIP = 0x009D44;
constexpr uint32_t BANK_FLIP_END = 0x009D82;
constexpr uint32_t UPDATE_PALETTE_SLOTS = 0x072FBE;

constexpr uint32_t ROM_PALETTES = 0x0D0000;
constexpr uint32_t PALETTE_RAM_BASE = 0x400000;
constexpr uint32_t CARD_TIMEOUT = 0x107FC4;  // the word behind the queue
constexpr uint32_t CALLER = 0x012344;       // a return address nothing else uses

// A palette is 32 bytes, sixteen colour words, in ROM as well as in palette RAM: rom_palette(2) is
// $0D0040 and palette_slot(9) is $400120.
uint32_t rom_palette(uint32_t n) { return ROM_PALETTES + 32 * n; }
uint32_t palette_slot(uint32_t n) { return PALETTE_RAM_BASE + 32 * n; }

// The word that the test's palette data hold at byte offset `at` of ROM palette n.
uint16_t palette_word(uint32_t n, uint32_t at) { return static_cast<uint16_t>(n << 8 | at); }

// Palette data in program ROM for palettes first .. first + count - 1.
void put_rom_palettes(GameMachine& m, uint32_t first, uint32_t count) {
    // Each word names its own place: palette 7 holds $0704 at offset 4. A copy from the wrong
    // palette or offset therefore cannot match, as long as palette numbers stay within $FF and fit
    // the upper byte.
    for (uint32_t n = first; n < first + count; ++n)
        for (uint32_t at = 0; at < 32; at += 2) m.patch_rom(rom_palette(n) + at, {palette_word(n, at)});
}

// Runs a routine that ends in one block with its RTS, as a subroutine of CALLER.
void run_one_block(GameMachine& m, uint32_t entry) {
    // The long pushed here is what the RTS pops, so afterwards PC must be CALLER and A7 must be
    // back at its old value. Only one block is run, so a routine that left at a loop head would
    // stop with another PC.
    m.a(7) -= 4;
    m.write32(m.a(7), CALLER);
    m.run_block(entry);
}

// A record is ten bytes: source long, destination long, number of palettes as a word. The queue's
// record count is not touched, so a caller that wants the runner to see the record must set
// palette_copy_count itself.
void write_record(GameMachine& m, int index, uint32_t source, uint32_t destination, uint16_t palettes) {
    const uint32_t record = palette_copy_queue + 10 * static_cast<uint32_t>(index);
    m.write32(record, source);
    m.write32(record + 4, destination);
    m.write16(record + 8, palettes);
}

// ---- queue_palette_copy ---------------------------------------------------------------------

struct AppendCase {
    const char* what;
    uint16_t old_count;
    // Inputs of the append routine: D5 the number of palettes, D6 the ROM palette number, D7 the
    // palette slot.
    uint32_t d5, d6, d7;
    uint32_t source, destination;
    // Expected N and Z. In the cases below they follow the low word of D5: a palette count of 0
    // sets Z, and $8000 sets N.
    bool n, z;
};

// Palette and slot numbers act as signed words times 32. $FFFF is -1, so the source becomes
// $0D0000 - $20 = $0CFFE0; slot $8000 is -32768, so the destination becomes $400000 - $100000 =
// $300000.
const AppendCase APPEND_CASES[] = {
    {"first record", 0, 0x00000001, 0x00000003, 0x00000005, 0x0D0060, 0x4000A0, false, false},
    {"behind three records", 3, 0x00000002, 0x00000010, 0x00000020, 0x0D0200, 0x400400, false, false},
    {"palette number $FFFF reaches below the table", 0, 0x00000000, 0x0000FFFF, 0x00000000, 0x0CFFE0,
     0x400000, false, true},
    {"only the low words count", 1, 0xFFFF8000, 0x12340002, 0xABCD0001, 0x0D0040, 0x400020, true, false},
    {"slot $8000 is negative too", 2, 0x00000003, 0x00000000, 0x00008000, 0x0D0000, 0x300000, false, false},
    {"the tenth record", 9, 0x00000004, 0x00000001, 0x000000FF, 0x0D0020, 0x401FE0, false, false},
};

TEST(PaletteCopyQueue, AppendStoresOneRecordBehindTheOthers) {
    for (const AppendCase& c : APPEND_CASES) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        // A known pattern from the first record through the word behind the queue, so that a store
        // outside the one new record shows up in the check below.
        for (uint32_t a = palette_copy_queue; a < CARD_TIMEOUT + 2; ++a) m.write8(a, 0xA5);
        m.write16(palette_copy_count, c.old_count);
        // Junk in the upper word: the routine must leave the whole of D0 as the record offset, not
        // just its low half.
        m.d(0) = 0xDEAD0000;
        m.d(5) = c.d5;
        m.d(6) = c.d6;
        m.d(7) = c.d7;
        // X, V and C start set, so finding them clear afterwards proves that the routine cleared
        // them.
        m.flag(FLAG_X) = 1;
        m.flag(FLAG_V) = 1;
        m.flag(FLAG_C) = 1;
        const uint32_t sp = m.a(7);

        run_one_block(m, QUEUE_COPY);

        // The old count picks the record: with three records queued the new one begins 30 bytes
        // into the table, and D0 must come back as 30.
        const uint32_t record = palette_copy_queue + 10u * c.old_count;
        EXPECT_EQ(m.read32(record), c.source);
        EXPECT_EQ(m.read32(record + 4), c.destination);
        EXPECT_EQ(m.read16(record + 8), static_cast<uint16_t>(c.d5));
        for (uint32_t a = palette_copy_queue; a < CARD_TIMEOUT + 2; ++a) {
            if (a >= record && a < record + 10) continue;
            EXPECT_EQ(m.read8(a), 0xA5) << std::hex << a;
        }
        EXPECT_EQ(m.read16(palette_copy_count), c.old_count + 1);
        EXPECT_EQ(m.d(6), c.source);
        EXPECT_EQ(m.d(7), c.destination);
        EXPECT_EQ(m.d(0), 10u * c.old_count);
        EXPECT_EQ(m.a(0), palette_copy_queue);
        EXPECT_EQ(m.flag(FLAG_X), 0);
        EXPECT_EQ(m.flag(FLAG_N), c.n ? 1 : 0);
        EXPECT_EQ(m.flag(FLAG_Z), c.z ? 1 : 0);
        EXPECT_EQ(m.flag(FLAG_V), 0);
        EXPECT_EQ(m.flag(FLAG_C), 0);
        EXPECT_EQ(m.pc(), CALLER);
        EXPECT_EQ(m.a(7), sp);
        // The same totals hold for all cases, so the path may not depend on the data. They are
        // compared without a baseline, which needs counters that start at zero with the new
        // machine.
        EXPECT_EQ(cpu.cycles, 212);
        EXPECT_EQ(cpu.instr_count, 14u);
    }
}

TEST(PaletteCopyQueue, ClearEmptiesTheQueueWithoutCopying) {
    // Both values of X are tried because clearing memory on the 68000 sets Z, clears N, V and C,
    // and leaves X as it was.
    for (uint8_t x : {0, 1}) {
        GameMachine m;
        m.write16(palette_copy_count, 7);
        write_record(m, 0, 0x0D0000, 0x400000, 1);
        m.write16(PALETTE_RAM_BASE, 0x2468);
        m.flag(FLAG_X) = x;
        m.flag(FLAG_N) = 1;
        m.flag(FLAG_V) = 1;
        m.flag(FLAG_C) = 1;

        run_one_block(m, CLEAR_QUEUE);

        EXPECT_EQ(m.read16(palette_copy_count), 0);
        // Only the count is reset. The old record stays in the table and is simply no longer
        // counted.
        EXPECT_EQ(m.read32(palette_copy_queue), 0x0D0000u);
        EXPECT_EQ(m.read16(PALETTE_RAM_BASE), 0x2468);
        EXPECT_EQ(m.flag(FLAG_X), x);
        EXPECT_EQ(m.flag(FLAG_N), 0);
        EXPECT_EQ(m.flag(FLAG_Z), 1);
        EXPECT_EQ(m.flag(FLAG_V), 0);
        EXPECT_EQ(m.flag(FLAG_C), 0);
        EXPECT_EQ(m.pc(), CALLER);
        EXPECT_EQ(cpu.cycles, 32);
        EXPECT_EQ(cpu.instr_count, 2u);
    }
}

// ---- run_palette_copy_queue -----------------------------------------------------------------

TEST(PaletteCopyQueue, EmptyQueueWritesNothing) {
    GameMachine m;
    m.d(6) = 0x11112222;
    m.d(7) = 0x3333ABCD;
    access_log_begin();
    run_one_block(m, RUN_QUEUE);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);

    // The only write is the test's own return address.
    size_t writes = 0;
    for (size_t i = 0; i < count; ++i) writes += log[i].is_write;
    // The 32-bit push in run_one_block is logged as two word writes, so a total of two means that
    // the runner wrote nothing, not even a zero over a count that is already zero.
    EXPECT_EQ(writes, 2u);
    // The count is loaded as a word into D7: $3333ABCD keeps its upper half and gets 0 in the
    // lower one.
    EXPECT_EQ(m.d(7), 0x33330000u);
    EXPECT_EQ(m.d(6), 0x11112222u);
    EXPECT_EQ(m.read16(palette_copy_count), 0);
    EXPECT_EQ(m.pc(), CALLER);
    EXPECT_EQ(cpu.cycles, 38);
    EXPECT_EQ(cpu.instr_count, 3u);
}

TEST(PaletteCopyQueue, QueuedRecordsAreCopiedInQueueOrder) {
    GameMachine m;
    put_rom_palettes(m, 2, 1);
    put_rom_palettes(m, 7, 2);
    put_rom_palettes(m, 0x40, 1);
    struct Request {
        uint16_t palettes, rom_palette, slot;
    };
    // Three requests of different length with gaps between their slots. They fill slots 1, 4 to 5
    // and 9 from ROM palettes 2, 7 to 8 and $40.
    const Request requests[] = {{1, 2, 1}, {2, 7, 4}, {1, 0x40, 9}};
    for (const Request& r : requests) {
        m.d(5) = r.palettes;
        m.d(6) = r.rom_palette;
        m.d(7) = r.slot;
        ASSERT_TRUE(m.call(QUEUE_COPY));
    }
    ASSERT_EQ(m.read16(palette_copy_count), 3);
    m.write16(palette_slot(3), 0x1357);  // a slot between two destinations
    // The three appends above have already used cycles and instructions, so the runner is measured
    // from here.
    const int64_t cycles_before = cpu.cycles;
    const uint64_t instructions_before = cpu.instr_count;

    access_log_begin();
    ASSERT_TRUE(m.call(RUN_QUEUE));
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);

    // Each word arrives once, record after record, palette after palette.
    std::vector<uint32_t> expected_writes, palette_writes;
    for (const Request& r : requests)
        for (uint32_t at = 0; at < 32u * r.palettes; at += 2) expected_writes.push_back(palette_slot(r.slot) + at);
    // The log's length serves as "not seen yet", since no valid index can equal it. If the count
    // were never cleared, the order check below would fail.
    size_t count_cleared_at = count, first_palette_write_at = count;
    for (size_t i = 0; i < count; ++i) {
        if (!log[i].is_write) continue;
        if (log[i].addr >= PALETTE_RAM_BASE && log[i].addr < 0x800000) {
            if (first_palette_write_at == count) first_palette_write_at = i;
            palette_writes.push_back(log[i].addr);
        }
        if (log[i].addr == palette_copy_count && count_cleared_at == count) count_cleared_at = i;
    }
    EXPECT_EQ(palette_writes, expected_writes);
    EXPECT_LT(count_cleared_at, first_palette_write_at) << "the queue is emptied before it is copied";

    for (const Request& r : requests)
        for (uint32_t p = 0; p < r.palettes; ++p)
            for (uint32_t at = 0; at < 32; at += 2)
                EXPECT_EQ(m.read16(palette_slot(r.slot + p) + at), palette_word(r.rom_palette + p, at));
    EXPECT_EQ(m.read16(palette_slot(3)), 0x1357);
    EXPECT_EQ(m.read16(palette_copy_count), 0);
    // The pointers end just behind what they last used: three records of ten bytes, ROM palette
    // $40 and slot 9.
    EXPECT_EQ(m.a(0), palette_copy_queue + 30);
    EXPECT_EQ(m.a(1), rom_palette(0x41));
    EXPECT_EQ(m.a(2), palette_slot(10));
    // Both loop counters run down to -1, the value at which the 68000's decrement-and-branch stops
    // looping.
    EXPECT_EQ(m.d(6) & 0xFFFF, 0xFFFFu);
    EXPECT_EQ(m.d(7) & 0xFFFF, 0xFFFFu);
    // Head 52; a record of one palette 244 (or 248 as the last), of two 414; the RTS 16. The
    // call cuts the loops at every back-edge, which costs nothing.
    EXPECT_EQ(cpu.cycles - cycles_before, 52 + 244 + 414 + 248 + 16);
    // Five instructions for the head, 15 for a record of one palette, 24 for the record of two,
    // and the RTS: 5 + 15 + 24 + 15 + 1 = 60.
    EXPECT_EQ(cpu.instr_count - instructions_before, 60u);
}

// What a run leaves behind, copied out at its end so that a cut run can be compared with an uncut
// one after a second machine has been used.
struct RunEnd {
    uint32_t regs[8];  // D6, D7, A0, A1, A2, A7, PC, count
    std::vector<uint16_t> destination;
    int64_t cycles;
    uint64_t instructions;
};

// Two records in work RAM (two palettes, then one), run from the runner's entry with the
// given budget, block after block through the entry table; returns where each block left.
std::vector<uint32_t> run_two_records(GameMachine& m, int64_t budget, RunEnd& end) {
    // Three palettes of source data, $8000 to $805E. The first record takes the first 64 bytes and
    // the second record the last 32.
    for (uint32_t at = 0; at < 96; at += 2) m.write16(0x102000 + at, static_cast<uint16_t>(0x8000 | at));
    write_record(m, 0, 0x102000, 0x400100, 2);
    write_record(m, 1, 0x102040, 0x400300, 1);
    m.write16(palette_copy_count, 2);
    m.a(7) -= 4;
    m.write32(m.a(7), CALLER);
    std::vector<uint32_t> exits;
    uint32_t pc = RUN_QUEUE;
    // The limit of 16 exits keeps the test from hanging if a resume point never leads back to
    // CALLER.
    while (pc != CALLER && exits.size() < 16) {
        // A budget of 0 stands for the current cycle count, which is used up at once, so the block
        // leaves at its first loop back-edge. Other budgets are passed on as they are.
        m.run_block(pc, budget == 0 ? cpu.cycles : budget);
        pc = m.pc();
        exits.push_back(pc);
    }
    end = RunEnd{{m.d(6), m.d(7), m.a(0), m.a(1), m.a(2), m.a(7), m.pc(), m.read16(palette_copy_count)}, {}, cpu.cycles,
                 cpu.instr_count};
    // Joins the two destinations into one list of 48 words. From offset 64 on the base is $4002C0,
    // because $4002C0 + 64 is $400300, where the second record goes.
    for (uint32_t at = 0; at < 96; at += 2) end.destination.push_back(m.read16((at < 64 ? 0x400100 : 0x4002C0) + at));
    return exits;
}

TEST(PaletteCopyQueue, BudgetExitsResumeAtTheLoopHeads) {
    GameMachine whole;
    RunEnd uncut;
    EXPECT_EQ(run_two_records(whole, INT64_MAX, uncut), std::vector<uint32_t>{CALLER});

    GameMachine cut;
    RunEnd resumed;
    // The first cut falls between the two palettes of record one, the second between the records.
    // Record two has a single palette and so no further back-edge, and its block runs through to
    // the return.
    EXPECT_EQ(run_two_records(cut, 0, resumed), (std::vector<uint32_t>{COPY_LOOP_INNER, COPY_LOOP_OUTER, CALLER}));

    EXPECT_EQ(std::vector<uint32_t>(resumed.regs, resumed.regs + 8), std::vector<uint32_t>(uncut.regs, uncut.regs + 8));
    EXPECT_EQ(resumed.destination, uncut.destination);
    EXPECT_EQ(resumed.cycles, uncut.cycles);
    EXPECT_EQ(resumed.instructions, uncut.instructions);
    EXPECT_EQ(uncut.destination[0], 0x8000);
    EXPECT_EQ(uncut.destination[47], 0x805E);
    EXPECT_EQ(uncut.regs[7], 0u);
}

// ---- entries inside the runner --------------------------------------------------------------

struct InnerEntryCase {
    const char* what;
    uint32_t entry;
    // Z on entry. It matters to the branch entry, which tests the flag that the skipped load of
    // the count would have set.
    uint8_t z;
    uint32_t d6, d7, a0, a1, a2;
    // The queue's count word before and after. It becomes 0 only where the entry still passes
    // through the head of the runner; the later entries leave it alone.
    uint16_t count_before, count_after;
    uint32_t bytes_copied;  // from $102000 to $400100
    uint32_t a0_after;
    uint16_t d7_after;
    // The sums in the table read: 12 + 8 + 16 + 4 for the head, 44 to set up a record, 160 for a
    // palette, 10 for a loop that repeats or 14 for one that ends, 16 to step A0 to the next
    // record, 16 for the RTS.
    int64_t cycles;
    uint64_t instructions;
};

// One record in the queue (a palette from $102000 to $400100) and a second one behind it
// (from $102040 to $400140) for the cases that run on.
const InnerEntryCase INNER_ENTRY_CASES[] = {
    {"branch entry with Z set returns at once", RUN_QUEUE_BRANCH, 1, 0, 0x00001234, 0, 0, 0, 2, 2, 0, 0,
     0x1234, 26, 2},
    {"branch entry with Z clear takes D7 as the record count", RUN_QUEUE_BRANCH, 0, 0, 0x00000001, 0, 0, 0, 2, 0,
     32, palette_copy_queue + 10, 0xFFFF, 12 + 8 + 16 + 4 + 44 + 160 + 14 + 16 + 14 + 16, 20},
    {"seventh move: two longs, then the record ends", COPY_LOOP_MID, 0, 0, 0, 0x107000, 0x102018, 0x400118, 2, 2, 8,
     0x10700A, 0xFFFF, 40 + 14 + 16 + 14 + 16, 6},
    {"seventh move with a palette still to come", COPY_LOOP_MID, 0, 1, 0, 0x107000, 0x102018, 0x400118, 2, 2, 40,
     0x10700A, 0xFFFF, 40 + 10 + 160 + 14 + 16 + 14 + 16, 15},
    {"outer count step at its last record", COPY_LOOP_COUNT, 0, 0, 0, 0x107000, 0, 0, 2, 2, 0, 0x107000, 0xFFFF, 30,
     2},
    {"outer count step with one more record", COPY_LOOP_COUNT, 0, 0, 1, palette_copy_queue + 10, 0, 0, 2, 2, 0,
     palette_copy_queue + 20, 0xFFFF, 10 + 44 + 160 + 14 + 16 + 14 + 16, 17},
};

TEST(PaletteCopyQueue, EntriesInsideTheRunnerContinueFromThere) {
    for (const InnerEntryCase& c : INNER_ENTRY_CASES) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        for (uint32_t at = 0; at < 128; at += 2) {
            m.write16(0x102000 + at, static_cast<uint16_t>(0x4000 | at));
            m.write16(0x400100 + at, 0);  // palette RAM outlives the machine of a case
        }
        write_record(m, 0, 0x102000, 0x400100, 1);
        write_record(m, 1, 0x102040, 0x400140, 1);
        m.write16(palette_copy_count, c.count_before);
        m.flag(FLAG_Z) = c.z;
        m.d(6) = c.d6;
        m.d(7) = c.d7;
        m.a(0) = c.a0;
        m.a(1) = c.a1;
        m.a(2) = c.a2;

        ASSERT_TRUE(m.call(c.entry));

        for (uint32_t at = 0; at < 64; at += 2) {
            // The seventh move starts six longs, or $18 bytes, into the palette, and A1 and A2 are
            // preset to match.
            const uint32_t offset = c.entry == COPY_LOOP_MID ? 0x18 : 0;  // where the copy starts
            // With offset $18 and 8 bytes copied, only the words at $18 to $1E may have changed;
            // the rest must still be the zeros written above.
            const bool copied = at >= offset && at - offset < c.bytes_copied;
            EXPECT_EQ(m.read16(0x400100 + at), copied ? static_cast<uint16_t>(0x4000 | at) : 0) << std::hex << at;
        }
        // This entry moves on to the second record, whose destination lies behind the 64 bytes
        // checked above, so its first word is looked at here.
        if (c.entry == COPY_LOOP_COUNT && c.d7 == 1) {
            EXPECT_EQ(m.read16(0x400140), 0x4040);
        }
        EXPECT_EQ(m.read16(palette_copy_count), c.count_after);
        EXPECT_EQ(m.a(0), c.a0_after);
        EXPECT_EQ(m.d(7) & 0xFFFF, c.d7_after);
        EXPECT_EQ(cpu.cycles, c.cycles);
        EXPECT_EQ(cpu.instr_count, c.instructions);
    }
}

// ---- step_palette_bank_flip -----------------------------------------------------------------

struct FlipCase {
    const char* what;
    uint32_t entry;
    uint8_t count, select;
    uint8_t count_after, select_after;
    // The flip step has two call sites. $009D60 marks the update of a pass without flips and
    // $009D7E the one that ends a flip cycle.
    std::vector<uint32_t> updates;  // return addresses of the palette-slot updates
    int64_t cycles;                 // the stand-in for the update charges 16
    uint64_t instructions;
};

// With a positive count a pass toggles bit 4 of the select byte and sets bit 7; if the toggle left
// zero, the cycle ends and the count drops. With count 0 a non-zero select becomes $80. A negative
// count only sets bit 7.
const FlipCase FLIP_CASES[] = {
    {"no flip, bank 1 selected: no latch request", BANK_FLIP, 0x00, 0x00, 0x00, 0x00, {0x009D60}, 66 + 16 + 32, 7},
    {"no flip, bank 0 selected: latch bank 1", BANK_FLIP, 0x00, 0x10, 0x00, 0x80, {0x009D60}, 84 + 16 + 32, 8},
    {"no flip, a latch still pending", BANK_FLIP, 0x00, 0x90, 0x00, 0x80, {0x009D60}, 84 + 16 + 32, 8},
    {"flip from bank 1 to bank 0", BANK_FLIP, 0x01, 0x00, 0x01, 0x90, {}, 100, 7},
    {"flip back to bank 1 ends a cycle", BANK_FLIP, 0x01, 0x10, 0x00, 0x80, {0x009D7E}, 102 + 16 + 52, 10},
    {"several cycles to go", BANK_FLIP, 0x7F, 0x10, 0x7E, 0x80, {0x009D7E}, 102 + 16 + 52, 10},
    {"a latch the frame work has not taken: no cycle ends", BANK_FLIP, 0x01, 0x90, 0x01, 0x80, {}, 100, 7},
    {"negative count holds bank 0", BANK_FLIP, 0xFF, 0x10, 0xFF, 0x90, {}, 68, 5},
    {"negative count holds bank 1", BANK_FLIP, 0x80, 0x00, 0x80, 0x80, {}, 68, 5},
    {"the end entered by itself", BANK_FLIP_END, 0x03, 0x05, 0x03, 0x85, {}, 36, 2},
};

TEST(PaletteBankFlip, OnePassFlipsHoldsOrUpdatesAsTheCountSays) {
    for (const FlipCase& c : FLIP_CASES) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        std::vector<uint32_t> updates;
        m.stand_in(UPDATE_PALETTE_SLOTS, [&updates](GameMachine& g) { updates.push_back(g.read32(g.a(7))); });
        m.write8(palette_flip_count, c.count);
        m.write8(palette_bank_select, c.select);
        // Starting at $00FF makes one update carry into the upper byte, which shows that the
        // counter is stepped as a word.
        m.write16(palette_update_counter, 0x00FF);

        ASSERT_TRUE(m.call(c.entry));

        EXPECT_EQ(m.read8(palette_flip_count), c.count_after);
        EXPECT_EQ(m.read8(palette_bank_select), c.select_after);
        EXPECT_EQ(updates, c.updates);
        EXPECT_EQ(m.read16(palette_update_counter), 0x00FF + static_cast<int>(c.updates.size()));
        EXPECT_EQ(m.a(7), 0x10F000u);
        EXPECT_EQ(cpu.cycles, c.cycles);
        EXPECT_EQ(cpu.instr_count, c.instructions);
    }
}

// The frame work of every vertical blank between the passes: a non-zero select byte loses
// bit 7 and latches bank 0 (bits 0-6 set) or bank 1.
int take_latch(GameMachine& m) {
    // For example $90 is stored back as $10 and latches bank 0, while $80 becomes $00 and latches
    // bank 1. A zero byte means that nothing was requested.
    const uint8_t select = m.read8(palette_bank_select);
    if (select == 0) return -1;
    m.write8(palette_bank_select, select & 0x7F);
    return (select & 0x7F) != 0 ? 0 : 1;
}

// The select byte goes $00, $90, latched to $10, then $80, latched to $00, which is one cycle of
// two passes. Two cycles use up the count, and from the fifth pass on each pass only updates the
// slots.
TEST(PaletteBankFlip, CountOfTwoAlternatesForFourPassesStartingWithBank0) {
    GameMachine m;
    int updates = 0;
    m.stand_in(UPDATE_PALETTE_SLOTS, [&updates](GameMachine&) { ++updates; });
    m.write8(palette_flip_count, 2);

    struct Pass {
        int bank_latched;  // -1: no latch
        uint8_t count_after;
        int updates_after;
    };
    const Pass passes[] = {{0, 2, 0}, {1, 1, 1}, {0, 1, 1}, {1, 0, 2}, {-1, 0, 3}, {-1, 0, 4}};
    for (const Pass& p : passes) {
        SCOPED_TRACE(&p - passes);
        ASSERT_TRUE(m.call(BANK_FLIP));
        // The latch must be taken between passes. If bit 7 stayed set, toggling $90 would give $80
        // instead of zero and the cycle would not end.
        EXPECT_EQ(take_latch(m), p.bank_latched);
        EXPECT_EQ(m.read8(palette_flip_count), p.count_after);
        EXPECT_EQ(updates, p.updates_after);
        EXPECT_EQ(m.read16(palette_update_counter), p.updates_after);
    }
}

}  // namespace
