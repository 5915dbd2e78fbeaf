// The palette-slot transfer of the vertical-blank frame work (capture requests served from
// palette RAM, write-back requests into it, every record visited in order) and the colour-cycle
// step of the update pass (countdown, rotation of colours 0..span, write-back request), with
// their resume points at the cycle budget.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "access_recorder.h"
#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/bus.h"
#include "machine/palette.h"

namespace {

constexpr uint32_t TRANSFER = 0x073224;
constexpr uint32_t TRANSFER_WALK = 0x07322C;
constexpr uint32_t TRANSFER_WRITE_BACK = 0x07323C;
constexpr uint32_t TRANSFER_NEXT_RECORD = 0x073260;
constexpr uint32_t CYCLE_STEP = 0x0731EE;
constexpr uint32_t ROTATE = 0x073200;
constexpr uint32_t ROTATE_LOOP = 0x07320E;

constexpr uint32_t BUFFERS = 0x1090A6;
constexpr uint32_t SLOTS = 0x1094A6;
constexpr uint32_t BANK_0_SELECT = 0x3A001F;
constexpr uint32_t BANK_1_SELECT = 0x3A000F;

enum { D0 = 0, D1, D2, D3, D4, D5, D6, D7, A0, A1, A2 };

uint32_t record(int n) { return SLOTS + 8 * static_cast<uint32_t>(n); }
uint32_t mode_byte(int n) { return record(n) + 4; }
uint32_t buffer(int n) { return BUFFERS + 32 * static_cast<uint32_t>(n); }
uint32_t palette(uint16_t key) { return PALETTE_RAM + 32 * static_cast<uint32_t>(key); }

// Distinct colour words, some with the dark bit, so that a word in the wrong place shows.
uint16_t buffer_colour(int n, int c) { return static_cast<uint16_t>((c & 1) << 15 | n << 8 | c << 4 | 0x5); }
uint16_t ram_colour(int bank, uint16_t key, int c) {
    return static_cast<uint16_t>((c & 2) << 14 | bank << 12 | (key & 0xFF) << 4 | c);
}

// Colour c of palette `key` in palette RAM bank `bank`, whichever bank is selected.
uint16_t ram_word(int bank, uint16_t key, int c) {
    return palette_state.palette_raw[bank][(key * 16 + c) & (PALETTE_COLOURS - 1)];
}

// Every record free with mode 0, every buffer and both banks of palette RAM filled with their
// fixture colours, bank 0 selected.
void fill_service(GameMachine& m) {
    for (int n = 0; n < 32; ++n) {
        m.write32(record(n), 0x0000FFFF);
        m.write32(record(n) + 4, 0);
        for (int c = 0; c < 16; ++c) m.write16(buffer(n) + 2 * c, buffer_colour(n, c));
    }
    for (int bank : {1, 0}) {
        m.write8(bank ? BANK_1_SELECT : BANK_0_SELECT, 0xFF);
        for (uint16_t key = 0; key < 256; ++key)
            for (int c = 0; c < 16; ++c) m.write16(palette(key) + 2 * c, ram_colour(bank, key, c));
    }
}

void hold(GameMachine& m, int n, uint16_t key, uint8_t mode) {
    m.write16(record(n) + 2, key);
    m.write8(mode_byte(n), mode);
}

// Calls entry as a subroutine and returns its accesses in bus order, the stack's left out.
std::vector<Access> call_logged(GameMachine& m, uint32_t entry) {
    const uint32_t stack_top = m.a(7);
    access_log_begin();
    EXPECT_TRUE(m.call(entry));
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);
    std::vector<Access> seen;
    for (size_t i = 0; i < count; ++i)
        if (log[i].addr < stack_top - 16 || log[i].addr >= stack_top)
            seen.push_back({log[i].is_write != 0, log[i].size, log[i].addr, log[i].value});
    return seen;
}

void mark_registers(GameMachine& m) {
    for (int r = 0; r < 8; ++r) m.d(r) = 0xA5A50000u | static_cast<uint32_t>(r * 0x1111);
    for (int r = 0; r < 5; ++r) m.a(r) = 0x00C00000u + static_cast<uint32_t>(r * 0x10);
    m.a(5) = 0x108000;
}

// ---- copy_palette_slots_to_palette ---------------------------------------------------------

// The bus traffic the transfer is described to make for one record: the mode byte's
// read-modify-writes, and for a request the key and the 32 bytes as word pairs per long.
void expect_record_traffic(std::vector<Access>& out, int n, uint16_t key, uint8_t mode, int bank) {
    out.push_back({false, 1, mode_byte(n), mode});
    out.push_back({true, 1, mode_byte(n), mode & 0xDFu});
    if (mode & 0x20) {
        out.push_back({false, 2, record(n) + 2, key});
        for (int c = 0; c < 16; c += 2) {
            out.push_back({false, 2, palette(key) + 2 * c, ram_colour(bank, key, c)});
            out.push_back({false, 2, palette(key) + 2 * c + 2, ram_colour(bank, key, c + 1)});
            out.push_back({true, 2, buffer(n) + 2 * c, ram_colour(bank, key, c)});
            out.push_back({true, 2, buffer(n) + 2 * c + 2, ram_colour(bank, key, c + 1)});
        }
        out.push_back({false, 1, mode_byte(n), mode & 0xDFu});
        out.push_back({true, 1, mode_byte(n), (mode & 0xDFu) | 0x40u});
        return;
    }
    out.push_back({false, 1, mode_byte(n), mode});
    out.push_back({true, 1, mode_byte(n), mode & 0x7Fu});
    if (mode & 0x80) {
        out.push_back({false, 2, record(n) + 2, key});
        for (int c = 0; c < 16; c += 2) {
            out.push_back({false, 2, buffer(n) + 2 * c, buffer_colour(n, c)});
            out.push_back({false, 2, buffer(n) + 2 * c + 2, buffer_colour(n, c + 1)});
            out.push_back({true, 2, palette(key) + 2 * c, buffer_colour(n, c)});
            out.push_back({true, 2, palette(key) + 2 * c + 2, buffer_colour(n, c + 1)});
        }
    }
}

struct Request {
    int slot;
    uint16_t key;
    uint8_t mode, mode_after;
    bool captures, writes_back;
};

// One walk over a table that holds every kind of request at once; the other records are free.
const Request mixed_requests[] = {
    {0, 3, 0xA0, 0xC0, true, false},      // both: the capture now, the write-back kept
    {4, 7, 0x20, 0x40, true, false},      // a claim's capture: the fade starts
    {9, 5, 0x10, 0x10, false, false},     // a cycle with no write-back pending
    {17, 0x40, 0x90, 0x10, false, true},  // a cycle's write-back
    {31, 0xE5, 0x80, 0x00, false, true},  // a fade's write-back
};

TEST(CopyPaletteSlotsToPalette, ServesEachRecordsRequestInOneWalkOverAll32) {
    for (int bank : {0, 1}) {
        SCOPED_TRACE(bank ? "bank 1 selected" : "bank 0 selected");
        GameMachine m;
        fill_service(m);
        if (bank) m.write8(BANK_1_SELECT, 0xFF);
        for (const Request& r : mixed_requests) hold(m, r.slot, r.key, r.mode);
        mark_registers(m);
        const std::vector<uint32_t> before = registers();

        const std::vector<Access> seen = call_logged(m, TRANSFER);

        std::vector<Access> expected;
        for (int n = 0; n < 32; ++n) {
            const Request* r = nullptr;
            for (const Request& q : mixed_requests) r = q.slot == n ? &q : r;
            expect_record_traffic(expected, n, r ? r->key : 0xFFFF, r ? r->mode : 0, bank);
        }
        EXPECT_EQ(seen, expected);

        for (const Request& r : mixed_requests) {
            SCOPED_TRACE(r.slot);
            EXPECT_EQ(m.read8(mode_byte(r.slot)), r.mode_after);
            for (int c = 0; c < 16; ++c) {
                const uint16_t colour = r.captures ? ram_colour(bank, r.key, c) : buffer_colour(r.slot, c);
                EXPECT_EQ(m.read16(buffer(r.slot) + 2 * c), colour) << "buffer colour " << c;
                EXPECT_EQ(ram_word(bank, r.key, c), r.writes_back ? colour : ram_colour(bank, r.key, c))
                    << "selected bank, colour " << c;
                EXPECT_EQ(ram_word(1 - bank, r.key, c), ram_colour(1 - bank, r.key, c))
                    << "other bank, colour " << c;
            }
        }
        // Free records keep key $FFFF and mode 0: the walk reads the key only for a request.
        EXPECT_EQ(m.read32(record(1) + 4), 0u);

        // Each copy puts its key into D2's low word and shifts the whole long; the last copy
        // was record 31's write-back of key $E5.
        uint32_t d2 = before[D2];
        for (const Request& r : mixed_requests)
            if (r.captures || r.writes_back) d2 = ((d2 & 0xFFFF0000u) | r.key) << 5;
        EXPECT_EQ(m.d(0), 0x00000100u);
        EXPECT_EQ(m.d(1), 0x00000400u);
        EXPECT_EQ(m.a(2), SLOTS);
        EXPECT_EQ(m.d(2), d2);
        EXPECT_EQ(m.a(0), buffer(31) + 32);
        EXPECT_EQ(m.a(1), palette(0xE5) + 32);
        expect_registers_kept(before, {D0, D1, D2, A0, A1, A2});
    }
}

TEST(CopyPaletteSlotsToPalette, WithoutRequestsCopiesNothingAndKeepsD2A0A1) {
    GameMachine m;
    fill_service(m);
    hold(m, 12, 0x22, 0x50);  // fading and cycling, nothing to copy
    mark_registers(m);
    const std::vector<uint32_t> before = registers();

    const std::vector<Access> seen = call_logged(m, TRANSFER);

    for (const Access& a : seen) EXPECT_TRUE(a.size == 1 && (a.addr - SLOTS) % 8 == 4) << ::testing::PrintToString(a);
    EXPECT_EQ(seen.size(), 32u * 4);
    EXPECT_EQ(m.read8(mode_byte(12)), 0x50);
    EXPECT_EQ(m.d(0), 0x00000100u);
    EXPECT_EQ(m.d(1), 0x00000400u);
    EXPECT_EQ(m.a(2), SLOTS);
    expect_registers_kept(before, {D0, D1, A2});
}

// A record with both requests: the first transfer captures and keeps bit 7, the second writes
// the captured colours back (here changed in between, as a fade step would).
TEST(CopyPaletteSlotsToPalette, BothRequestsCaptureFirstAndWriteBackAtTheNextTransfer) {
    GameMachine m;
    fill_service(m);
    hold(m, 6, 0x31, 0xA0);

    ASSERT_TRUE(m.call(TRANSFER));
    EXPECT_EQ(m.read8(mode_byte(6)), 0xC0);
    EXPECT_EQ(m.read16(buffer(6) + 30), ram_colour(0, 0x31, 15));
    m.write16(buffer(6), 0x0ABC);

    ASSERT_TRUE(m.call(TRANSFER));
    EXPECT_EQ(m.read8(mode_byte(6)), 0x40);
    EXPECT_EQ(ram_word(0, 0x31, 0), 0x0ABC);
    EXPECT_EQ(ram_word(0, 0x31, 15), ram_colour(0, 0x31, 15));
}

// The walk's two backward branches test the budget: the end of a capture leaves at the step to
// the next record, the loop's back edge at its head. The write-back entry copies the record
// that D0.w and D1.w select and walks on from there.
TEST(CopyPaletteSlotsToPalette, BudgetExitsAndTheWriteBackEntry) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint16_t d0, d1;
        uint32_t pc;    // after one block with the budget spent
        uint16_t d0_after;
    };
    const Case cases[] = {
        {"record 0 captures: out at the step to the next record", TRANSFER, 0, 0, TRANSFER_NEXT_RECORD, 0},
        {"from the step: out at the loop head with record 1 next", TRANSFER_NEXT_RECORD, 0, 0, TRANSFER_WALK, 8},
        {"record 1 has nothing: out at the loop head with record 2 next", TRANSFER_WALK, 8, 32, TRANSFER_WALK, 16},
        {"the write-back entry for record 3", TRANSFER_WRITE_BACK, 24, 96, TRANSFER_WALK, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        fill_service(m);
        hold(m, 0, 0x10, 0x20);
        hold(m, 3, 0x13, 0x00);  // bit 7 already cleared, as at the entry
        m.d(0) = 0xFFFF0000u | c.d0;
        m.d(1) = 0xFFFF0000u | c.d1;
        m.a(2) = SLOTS;

        m.run_block(c.entry, 0);

        EXPECT_EQ(m.pc(), c.pc);
        EXPECT_EQ(m.d(0) & 0xFFFF, c.d0_after);
        if (c.entry == TRANSFER_WRITE_BACK)
            for (int k = 0; k < 16; ++k) EXPECT_EQ(ram_word(0, 0x13, k), buffer_colour(3, k)) << k;
        else
            EXPECT_EQ(ram_word(0, 0x13, 0), ram_colour(0, 0x13, 0)) << "record 3 has no request";
    }
}

// ---- step_palette_cycle ----------------------------------------------------------------------

constexpr int CYCLE_SLOT = 9;

struct StepCase {
    const char* what;
    uint32_t entry;
    uint8_t count, rate, span;
    uint32_t a1;          // the buffer, or for the second entry the first colour to rotate
    uint16_t d0;          // the second entry's last colour index
    uint8_t count_after;
    int first, last;      // colours rotated, -1 none
};

const StepCase step_cases[] = {
    {"count 3: only the countdown", CYCLE_STEP, 3, 5, 15, buffer(CYCLE_SLOT), 0, 2, -1, -1},
    {"count 0, rate 1, span 15: the whole palette, count reloaded", CYCLE_STEP, 0, 1, 15, buffer(CYCLE_SLOT), 0, 1,
     0, 15},
    {"span 3: colours 0-3 only", CYCLE_STEP, 0, 6, 3, buffer(CYCLE_SLOT), 0, 6, 0, 3},
    {"rate 0: count stays 0 and the colours rotate", CYCLE_STEP, 0, 0, 1, buffer(CYCLE_SLOT), 0, 0, 0, 1},
    {"the second entry: colours 4-6, no countdown", ROTATE, 0x44, 1, 15, buffer(CYCLE_SLOT) + 8, 2, 0x44, 4, 6},
};

TEST(StepPaletteCycle, CountsDownThenRotatesColoursZeroToSpanAndAsksForAWriteBack) {
    for (const StepCase& c : step_cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        fill_service(m);
        const uint8_t fields[8] = {0x01, 0x23, 0x00, 0x42, 0x10, c.rate, c.count, c.span};
        for (int i = 0; i < 8; ++i) m.write8(record(CYCLE_SLOT) + i, fields[i]);
        mark_registers(m);
        m.a(0) = record(CYCLE_SLOT);
        m.a(1) = c.a1;
        if (c.entry == ROTATE) m.d(0) = 0xFFFF0000u | c.d0;
        const std::vector<uint32_t> before = registers();

        const std::vector<Access> seen = call_logged(m, c.entry);

        const bool rotates = c.first >= 0;
        std::vector<uint16_t> expected;
        for (int k = 0; k < 16; ++k) {
            int from = k;
            if (rotates && k >= c.first && k <= c.last) from = k == c.first ? c.last : k - 1;
            expected.push_back(buffer_colour(CYCLE_SLOT, from));
        }
        for (int k = 0; k < 16; ++k) EXPECT_EQ(m.read16(buffer(CYCLE_SLOT) + 2 * k), expected[k]) << "colour " << k;
        EXPECT_EQ(m.read16(buffer(CYCLE_SLOT) - 2), buffer_colour(CYCLE_SLOT - 1, 15)) << "the buffer below";
        EXPECT_EQ(m.read16(buffer(CYCLE_SLOT + 1)), buffer_colour(CYCLE_SLOT + 1, 0)) << "the buffer above";
        const uint8_t fields_after[8] = {0x01, 0x23, 0x00, 0x42, static_cast<uint8_t>(rotates ? 0x90 : 0x10),
                                         c.rate, c.count_after, c.span};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(m.read8(record(CYCLE_SLOT) + i), fields_after[i]) << "record byte " << i;

        if (!rotates) {
            expect_registers_kept(before, {});
            continue;
        }
        // The write-back request is the last write, after the whole run is stored.
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back(), (Access{true, 1, mode_byte(CYCLE_SLOT), 0x90}));
        const int run = c.last - c.first;
        // The step loads span as a whole long; the second entry keeps D0's upper word.
        const uint32_t d0_upper = c.entry == ROTATE ? before[D0] & 0xFFFF0000u : 0;
        EXPECT_EQ(m.d(0), d0_upper | static_cast<uint32_t>(2 * run + 2));
        EXPECT_EQ(m.d(1), (before[D1] & 0xFFFF0000u) | 0xFFFF);
        EXPECT_EQ(m.d(2), (before[D2] & 0xFFFF0000u) | buffer_colour(CYCLE_SLOT, c.last));
        EXPECT_EQ(m.a(1), c.a1);
        EXPECT_EQ(m.a(2), c.a1);
        expect_registers_kept(before, {D0, D1, D2, A2});
    }
}

// After start_palette_cycle (count = rate) the first rotation comes on pass rate + 1, and then
// every rate + 1 passes; each rotation moves the whole run one place.
TEST(StepPaletteCycle, RotatesEveryRatePlusOnePasses) {
    for (uint8_t rate : {0, 1, 3}) {
        SCOPED_TRACE(static_cast<int>(rate));
        GameMachine m;
        fill_service(m);
        const uint8_t fields[8] = {0, 0, 0, 0x42, 0x10, rate, rate, 15};
        for (int i = 0; i < 8; ++i) m.write8(record(CYCLE_SLOT) + i, fields[i]);
        int rotations = 0;
        for (int pass = 1; pass <= 8; ++pass) {
            m.a(0) = record(CYCLE_SLOT);
            m.a(1) = buffer(CYCLE_SLOT);
            ASSERT_TRUE(m.call(CYCLE_STEP));
            const bool rotated = m.read8(mode_byte(CYCLE_SLOT)) == 0x90;
            EXPECT_EQ(rotated, pass % (rate + 1) == 0) << "pass " << pass;
            rotations += rotated;
            m.write8(mode_byte(CYCLE_SLOT), 0x10);  // the transfer's write-back
        }
        for (int k = 0; k < 16; ++k)
            EXPECT_EQ(m.read16(buffer(CYCLE_SLOT) + 2 * k), buffer_colour(CYCLE_SLOT, (k - rotations + 16) % 16))
                << "colour " << k;
    }
}

// The word moves' loop head is where both the step and the second entry leave at the budget;
// resumed there, the rotation ends as an uncut one does.
TEST(StepPaletteCycle, LeavesAtTheLoopHeadAtTheBudgetAndResumes) {
    for (uint32_t entry : {CYCLE_STEP, ROTATE}) {
        SCOPED_TRACE(entry == CYCLE_STEP ? "the step" : "the second entry");
        GameMachine m;
        fill_service(m);
        const uint8_t fields[8] = {0, 0, 0, 0x42, 0x10, 2, 0, 5};
        for (int i = 0; i < 8; ++i) m.write8(record(CYCLE_SLOT) + i, fields[i]);
        m.a(0) = record(CYCLE_SLOT);
        m.a(1) = buffer(CYCLE_SLOT);
        m.d(0) = 5;
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);

        m.run_block(entry, 0);
        EXPECT_EQ(m.pc(), ROTATE_LOOP);
        EXPECT_EQ(m.read8(mode_byte(CYCLE_SLOT)), 0x10) << "no write-back request before the run is stored";
        ASSERT_TRUE(m.run_until(GameMachine::RETURN_SENTINEL));

        EXPECT_EQ(m.read16(buffer(CYCLE_SLOT)), buffer_colour(CYCLE_SLOT, 5));
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(m.read16(buffer(CYCLE_SLOT) + 2 * k), buffer_colour(CYCLE_SLOT, k - 1));
        EXPECT_EQ(m.read16(buffer(CYCLE_SLOT) + 12), buffer_colour(CYCLE_SLOT, 6));
        EXPECT_EQ(m.read8(mode_byte(CYCLE_SLOT)), 0x90);
        EXPECT_EQ(m.d(1) & 0xFFFF, 0xFFFFu);
    }
}

}  // namespace
