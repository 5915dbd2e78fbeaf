// The raster interrupt steps: the line-write step writes one data word per interrupt to the
// half's video RAM address while raster_countdown stays above zero, then falls into the reload
// step, which loads the timer reload from a list header (the other half's unless the halves are
// kept) once its own decrement reaches zero or below.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/addresses.h"
#include "machine/bus.h"

namespace {

// The countdown is a signed byte. RASTER_DATA_OFFSET and RASTER_LIST_INDEX hold byte offsets, not
// element numbers: data offset 6 selects the fourth line word, and the list index is 0 or $212,
// the distance between the two halves.
constexpr uint32_t RASTER_COUNTDOWN = 0x1051EF, RASTER_STEP_BYTE = 0x1051F0;
constexpr uint32_t RASTER_DATA_OFFSET = 0x1051F2, RASTER_LIST_INDEX = 0x1051F6;
constexpr uint32_t RASTER_LIST = 0x1051F8, RASTER_SWAP_INHIBIT = 0x104190;

// The defaulted comparison lets EXPECT_EQ compare whole vectors, so a missing, extra or reordered
// device write fails as well as a wrong value.
struct Write {
    uint32_t addr;
    uint32_t value;
    bool operator==(const Write&) const = default;
};

// Both halves with distinct headers and line words, so a read from the wrong half shows.
void fill_list(GameMachine& m, uint16_t index, uint16_t data_offset) {
    // Words at +4 and +6 are the timer reload, +12 is the video RAM address, and line words start
    // at +18. The top digit names the half, A for the first and B for the second: $B003 can only
    // be line word 3 of the half at $212. The 32 words end at +82, well short of the second half.
    for (uint32_t half : {0u, 0x212u}) {
        const uint32_t base = RASTER_LIST + half;
        const uint16_t tag = half ? 0xB000 : 0xA000;
        m.write16(base + 4, tag | 0x0004);
        m.write16(base + 6, tag | 0x0006);
        m.write16(base + 12, tag | 0x0C00);
        for (uint32_t i = 0; i < 32; ++i) m.write16(base + 18 + 2 * i, tag | i);
    }
    m.write16(RASTER_LIST_INDEX, index);
    m.write16(RASTER_DATA_OFFSET, data_offset);
}

// Keeps only writes to the sixteen bytes from $3C0000, in log order, so the steps' own RAM updates
// and every read drop out. The entries are copied, so the result does not depend on the log buffer
// afterwards.
std::vector<Write> device_writes(size_t count, const AccessLogEntry* log) {
    std::vector<Write> writes;
    for (size_t i = 0; i < count; ++i)
        if (log[i].is_write && (log[i].addr & 0xFFFFF0) == 0x3C0000) writes.push_back({log[i].addr, log[i].value});
    return writes;
}

TEST(RasterLineWriteStep, WritesALineOrReloadsTheTimer) {
    struct Case {
        const char* what;
        uint8_t count;
        uint8_t inhibit;
        uint16_t index;
        uint8_t count_after;
        std::vector<Write> writes;
        uint16_t data_offset_after;
        int64_t cycles;
        uint64_t instructions;
    };
    // Both decrements are judged as signed results with overflow counted. Count 1 goes to 0, falls
    // through and ends at -1, reloading. Count -128 wraps to 127 but still counts as below zero,
    // so the line is skipped; the reload step then takes 127 to 126, plainly positive, and returns
    // without device writes. Count -127 reaches -128, then wraps to 127 and does reload.
    const std::vector<Case> cases = {
        {"count 2: one line from the read half", 2, 0, 0x212, 1,
         {{VRAM_ADDRESS, 0xBC00}, {VRAM_DATA, 0xB003}}, 8, 164, 11},
        {"count 1: no line, reload from the other half", 1, 0, 0, 0xFF,
         {{TIMER_RELOAD_HIGH, 0xB004}, {TIMER_RELOAD_LOW, 0xB006}}, 6, 192, 13},
        {"count 1, halves kept: reload from this half", 1, 0xFF, 0, 0xFF,
         {{TIMER_RELOAD_HIGH, 0xA004}, {TIMER_RELOAD_LOW, 0xA006}}, 6, 182, 12},
        {"count 0: the second decrement still reloads", 0, 0, 0x212, 0xFE,
         {{TIMER_RELOAD_HIGH, 0xA004}, {TIMER_RELOAD_LOW, 0xA006}}, 6, 192, 13},
        {"count -128: wraps to 127, the reload step returns at 126", 0x80, 0, 0, 0x7E, {}, 6, 86, 6},
        {"count -127: both decrements at or below zero", 0x81, 0, 0, 0x7F,
         {{TIMER_RELOAD_HIGH, 0xB004}, {TIMER_RELOAD_LOW, 0xB006}}, 6, 192, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        // Data offset 6 is line word 3. Only the case that writes a line moves it on, to 8; a
        // reload leaves it at 6.
        fill_list(m, c.index, 6);
        m.write8(RASTER_COUNTDOWN, c.count);
        // A marker in the byte just after the countdown: it must survive even when the countdown
        // wraps, which shows that the decrement is byte-sized.
        m.write8(RASTER_STEP_BYTE, 0x5A);
        m.write8(RASTER_SWAP_INHIBIT, c.inhibit);
        m.a(0) = 0x100000;  // the decode ORs $60 into the byte at A0 + $4E75
        m.write8(0x104E75, 0x05);
        const Counters before = counters();
        access_log_begin();
        // The result is held back until the log has been closed, because ASSERT_TRUE leaves the
        // test at once on failure.
        const bool returned = m.call(0x0107D4);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);
        ASSERT_TRUE(returned);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(device_writes(count, log), c.writes);
        EXPECT_EQ(m.read8(RASTER_COUNTDOWN), c.count_after);
        EXPECT_EQ(m.read16(RASTER_DATA_OFFSET), c.data_offset_after);
        EXPECT_EQ(m.read16(RASTER_LIST_INDEX), c.index);
        EXPECT_EQ(m.read8(RASTER_STEP_BYTE), 0x5A);
        EXPECT_EQ(m.read8(0x104E75), 0x65);
        // The reload path leaves A0 at the list base, and so does the line write; when neither
        // happens, A0 keeps the caller's value.
        EXPECT_EQ(m.a(0), c.writes.empty() ? 0x100000u : RASTER_LIST);
    }
}

// Successive lines of one frame: the address is written again before each data word.
TEST(RasterLineWriteStep, SuccessiveLinesWalkTheDataWords) {
    GameMachine m;
    fill_list(m, 0, 0);
    // A countdown of 4 gives three lines, not four: calls one to three leave 3, 2 and 1, and the
    // fourth reaches 0, falls through and reloads, ending at -1. The data offset therefore stops
    // at 3 * 2 = 6.
    m.write8(RASTER_COUNTDOWN, 4);
    std::vector<Write> all;
    for (int line = 0; line < 4; ++line) {
        access_log_begin();
        ASSERT_TRUE(m.call(0x0107D4));
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);
        for (const Write& w : device_writes(count, log)) all.push_back(w);
    }
    const std::vector<Write> expected = {
        {VRAM_ADDRESS, 0xAC00}, {VRAM_DATA, 0xA000}, {VRAM_ADDRESS, 0xAC00}, {VRAM_DATA, 0xA001},
        {VRAM_ADDRESS, 0xAC00}, {VRAM_DATA, 0xA002}, {TIMER_RELOAD_HIGH, 0xB004}, {TIMER_RELOAD_LOW, 0xB006},
    };
    EXPECT_EQ(all, expected);
    EXPECT_EQ(m.read16(RASTER_DATA_OFFSET), 6);
    EXPECT_EQ(static_cast<int8_t>(m.read8(RASTER_COUNTDOWN)), -1);
}

TEST(RasterReloadStep, CountsDownAndReloadsAtZeroOrBelow) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint8_t count;
        uint8_t count_after;
        bool reloads;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"count 5: only the decrement", 0x010804, 5, 4, false, 40, 3},
        {"count 1: reload", 0x010804, 1, 0, true, 146, 10},
        {"$01080E: the reload without a decrement", 0x01080E, 3, 3, true, 120, 8},
        {"$010816: the reload from D0 and A0 as found", 0x010816, 3, 3, true, 100, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        fill_list(m, 0x212, 0);
        m.write8(RASTER_COUNTDOWN, c.count);
        // A0 and D0 are preset to the list base and the current index for the entry at $010816,
        // which uses them as found. The index $212 is still switched to the other half there,
        // hence the $A004 and $A006 expected from every reloading case.
        m.a(0) = RASTER_LIST;
        m.d(0) = 0x212;
        const Counters before = counters();
        access_log_begin();
        const bool returned = m.call(c.entry);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);
        ASSERT_TRUE(returned);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.read8(RASTER_COUNTDOWN), c.count_after);
        const std::vector<Write> reload = {{TIMER_RELOAD_HIGH, 0xA004}, {TIMER_RELOAD_LOW, 0xA006}};
        EXPECT_EQ(device_writes(count, log), c.reloads ? reload : std::vector<Write>{});
    }
}

// The reload step's branch test alone: the flags found decide.
TEST(RasterReloadStep, BranchEntryDecidesOnTheFlagsFound) {
    for (const bool at_or_below : {false, true}) {
        SCOPED_TRACE(at_or_below);
        GameMachine m;
        fill_list(m, 0, 0);
        // With N and V clear, Z alone decides: set means reload, clear means return after two
        // instructions. No decrement runs from this entry, so the countdown plays no part.
        m.flag(FLAG_Z) = at_or_below;
        m.flag(FLAG_N) = 0;
        m.flag(FLAG_V) = 0;
        m.write8(RASTER_SWAP_INHIBIT, 1);
        const Counters before = counters();
        ASSERT_TRUE(m.call(0x010808));
        expect_added(before, at_or_below ? 120 : 24, at_or_below ? 8 : 2);
        // A0 tells the two paths apart, since only the reload loads the list base into it.
        EXPECT_EQ(m.a(0), at_or_below ? RASTER_LIST : 0u);
    }
}

TEST(RasterInterruptSteps, EntriesInsideInstructionsDecodeThenJoin) {
    {
        SCOPED_TRACE("$0107F6: adda.l $70(A2,D3.l),A0; ori.b #2,(A2); then the next-line add");
        GameMachine m;
        fill_list(m, 0, 4);
        m.a(0) = 0x100;
        m.a(2) = 0x106000;
        m.d(3) = 0x10;
        // The operand address is $106000 + $10 + $70 = $106080, so A0 becomes $100 + $12340 =
        // $12440.
        m.write32(0x106080, 0x00012340);
        m.write8(0x106000, 0x40);
        const Counters before = counters();
        ASSERT_TRUE(m.call(0x0107F6));
        EXPECT_EQ(m.a(0), 0x12440u);
        EXPECT_EQ(m.read8(0x106000), 0x42);
        EXPECT_EQ(m.read16(RASTER_DATA_OFFSET), 6);
        expect_added(before, 68, 4);
    }
    {
        SCOPED_TRACE("$010800: adda.l from an odd address takes the even words, then the reload step");
        GameMachine m;
        fill_list(m, 0, 0);
        m.a(0) = 0x1000;
        m.a(2) = 0x106000;
        m.d(4) = 0x10;  // long at $106085: words at $106084 and $106086
        // The long is laid across the two even words actually read, giving $1000 + $20030 = $21030
        // in A0. The countdown of 9 then makes the joined reload step return after its decrement,
        // before it could overwrite A0.
        m.write32(0x106084, 0x00020030);
        m.write8(RASTER_COUNTDOWN, 9);
        const Counters before = counters();
        ASSERT_TRUE(m.call(0x010800));
        EXPECT_EQ(m.a(0), 0x21030u);
        EXPECT_EQ(m.read8(RASTER_COUNTDOWN), 8);
        expect_added(before, 60, 4);
    }
    {
        SCOPED_TRACE("$010806: adda.l $6F04(A7),A0, then the rts");
        GameMachine m;
        m.a(7) = 0x108000;
        m.a(0) = 0x10;
        // The call pushes a four-byte return address first, so A7 is $107FFC when the operand is
        // fetched and the long must sit at $107FFC + $6F04 = $10EF00.
        m.write32(0x107FFC + 0x6F04, 0x00000300);
        const Counters before = counters();
        ASSERT_TRUE(m.call(0x010806));
        EXPECT_EQ(m.a(0), 0x310u);
        expect_added(before, 34, 2);
    }
}

}  // namespace
