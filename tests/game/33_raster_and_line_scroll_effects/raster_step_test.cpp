// raster_step walks the current raster entry's cycle at interrupt time and swaps the entries at
// its end while the main loop is idle; fill_raster_entry puts the raster-split effect's split
// into the write entry.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/addresses.h"
#include "machine/bus.h"

namespace {

// Runs the interrupt routine at $01197C and the fill routine at $010DC6 on fresh machines, then
// checks the memory, registers and hardware writes they leave. The two routines meet in a pair of
// raster entries: the fill writes a reload word and two intervals where the write index points,
// and the interrupt plays the entry the list index names. For the interrupt tests, device_writes
// reduces the access log to an ordered list of writes; the fill tests compare memory and registers
// directly.
constexpr uint32_t RASTER_TIMER_MODE = 0x1051DC, RASTER_COUNTDOWN = 0x1051EF, RASTER_STEP_BYTE = 0x1051F0;
// Both indexes are byte offsets into RASTER_LIST, 0 or $212, so XOR with $212 turns one entry's
// offset into the other's.
constexpr uint32_t WRITE_INDEX = 0x1051F4, LIST_INDEX = 0x1051F6, RASTER_LIST = 0x1051F8;
constexpr uint32_t MAIN_LOOP_BUSY = 0x104190, RELOAD_BASE = 0x10E05C;
constexpr uint32_t TIMER_HIGH = 0x3C0008, TIMER_LOW = 0x3C000A;
constexpr uint32_t BLOCK = 0x100A00;

struct Write {
    uint32_t addr;
    uint32_t value;
    bool operator==(const Write&) const = default;
};

// Keeps log order and drops reads. The mask clears the low four address bits, so $3C000A becomes
// $3C0000 and passes, while accesses to the raster entries do not.
std::vector<Write> device_writes(size_t count, const AccessLogEntry* log) {
    std::vector<Write> writes;
    for (size_t i = 0; i < count; ++i)
        if (log[i].is_write && (log[i].addr & 0xFFFFF0) == 0x3C0000) writes.push_back({log[i].addr, log[i].value});
    return writes;
}

// Both entries with distinct words, so a read of the wrong one shows.
void fill_entries(GameMachine& m, uint16_t counter0, uint16_t counter1) {
    for (uint32_t off : {0u, 0x212u}) {
        const uint32_t e = RASTER_LIST + off;
        // The top digit names the entry and the low bits the word: $B006 in a timer write came
        // from +6 of the entry at $212.
        const uint16_t tag = off ? 0xB000 : 0xA000;
        m.write16(e + 0, off ? counter1 : counter0);
        m.write16(e + 2, tag | 0x0002);
        m.write16(e + 4, tag | 0x0004);
        m.write16(e + 6, tag | 0x0006);
        m.write16(e + 8, tag | 0x0008);
        m.write16(e + 10, tag | 0x000A);
        m.write16(e + 12, tag | 0x0C00);
        m.write16(e + 16, tag | 0x0160);
    }
}

// The counter at +0 picks the path. Any value but 0 drops by one and the timer gets +8 and +10; a
// 0 borrows and ends the cycle, which loads the counter from +2 and the timer from +4 and +6 of
// the entry played next.
TEST(RasterStep, LineInterruptsAndTheEndOfACycle) {
    struct Case {
        const char* what;
        uint16_t index;        // raster_list_index on entry (write index is its XOR)
        uint16_t counter;      // word +0 of the current entry
        uint16_t busy;         // main_loop_busy, both bytes
        uint8_t countdown;
        std::vector<Write> writes;
        uint16_t index_after;
        // A swap leaves $FFFF here from the borrow; if the same entry runs again, its reload word
        // shows instead, such as $B002.
        uint16_t counter_after_old;   // word +0 of the entry current on entry
        uint16_t counter_after_new;   // word +0 of the other entry
        // A line interrupt lowers this byte and writes video RAM if it was not 0 before; the end
        // of a cycle leaves it alone.
        uint8_t countdown_after;
        // Equals word +16 after a video RAM write, otherwise unchanged.
        uint16_t vram_next_after;     // word +12 of the entry current on entry
    };
    const std::vector<Case> cases = {
        {"line interrupt with the countdown running: one video RAM write", 0, 2, 0xFFFF, 3,
         {{VRAM_ADDRESS, 0xAC00}, {VRAM_DATA, 0x8000}, {TIMER_HIGH, 0xA008}, {TIMER_LOW, 0xA00A}},
         0, 1, 0x5555, 2, 0xA160},
        {"line interrupt with the countdown at 0: it wraps and nothing is written", 0x212, 1, 0, 0,
         {{TIMER_HIGH, 0xB008}, {TIMER_LOW, 0xB00A}}, 0x212, 0, 0x5555, 0xFF, 0xBC00},
        {"a counter of $8000 is no borrow: still a line interrupt", 0, 0x8000, 0xFFFF, 0,
         {{TIMER_HIGH, 0xA008}, {TIMER_LOW, 0xA00A}}, 0, 0x7FFF, 0x5555, 0xFF, 0xAC00},
        {"end of cycle, main loop idle: swap and first interval of the new entry", 0, 0, 0, 7,
         {{VIDEO_CONTROL, 0x1234}, {TIMER_HIGH, 0xB004}, {TIMER_LOW, 0xB006}}, 0x212, 0xFFFF, 0xB002, 7, 0xAC00},
        {"end of cycle inside a task pass: the same entry again", 0x212, 0, 0xFF00, 7,
         {{VIDEO_CONTROL, 0x1234}, {TIMER_HIGH, 0xB004}, {TIMER_LOW, 0xB006}}, 0x212, 0xB002, 0x5555, 7, 0xBC00},
        {"end of cycle with only the second busy byte set: no swap either", 0, 0, 0x00FF, 7,
         {{VIDEO_CONTROL, 0x1234}, {TIMER_HIGH, 0xA004}, {TIMER_LOW, 0xA006}}, 0, 0xA002, 0x5555, 7, 0xAC00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        const uint32_t cur = RASTER_LIST + c.index, other = RASTER_LIST + (c.index ^ 0x212);
        // The entry not being played gets $5555, so counting down the wrong one shows.
        fill_entries(m, c.index ? 0x5555 : c.counter, c.index ? c.counter : 0x5555);
        m.write16(LIST_INDEX, c.index);
        m.write16(WRITE_INDEX, c.index ^ 0x212);
        // Written as a word to cover both busy bytes: $FF00 and $00FF must each hold back the
        // swap.
        m.write16(MAIN_LOOP_BUSY, c.busy);
        m.write16(RASTER_TIMER_MODE, 0x1234);
        m.write8(RASTER_COUNTDOWN, c.countdown);
        m.d(0) = 0xCAFE0000;
        m.d(1) = 0x11111111;
        const std::vector<uint32_t> before = registers();
        access_log_begin();
        // The result is asserted after access_log_end, so a failed call still closes the log.
        const bool returned = m.call(0x01197C);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);
        ASSERT_TRUE(returned);
        EXPECT_EQ(device_writes(count, log), c.writes);
        EXPECT_EQ(m.read16(LIST_INDEX), c.index_after);
        // The indexes must stay opposite, or the fill would write into the entry being played.
        EXPECT_EQ(m.read16(WRITE_INDEX), c.index_after ^ 0x212);
        EXPECT_EQ(m.read16(cur), c.counter_after_old);
        EXPECT_EQ(m.read16(other), c.counter_after_new);
        EXPECT_EQ(m.read8(RASTER_COUNTDOWN), c.countdown_after);
        EXPECT_EQ(m.read16(cur + 12), c.vram_next_after);
        EXPECT_EQ(m.d(0) >> 16, 0xCAFEu);
        expect_registers_kept(before, {REG_D0, REG_A0});
    }
}

// A frame as fill_raster_entry leaves the entries (reload 2), the countdown from a step byte of 0:
// two line interrupts (the second writes video RAM), then the end of the cycle.
TEST(RasterStep, AFrameOfThreeInterrupts) {
    // The counter goes 2, 1, 0 and then borrows. The countdown wraps from 0 to $FF without a video
    // RAM write, then goes from $FF to $FE with one; the third interrupt does not touch it.
    GameMachine m;
    fill_entries(m, 2, 0);
    m.write16(LIST_INDEX, 0);
    m.write16(WRITE_INDEX, 0x212);
    m.write16(RASTER_TIMER_MODE, 0x0040);
    m.write8(RASTER_COUNTDOWN, 0);
    std::vector<Write> all;
    for (int i = 0; i < 3; ++i) {
        access_log_begin();
        ASSERT_TRUE(m.call(0x01197C));
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);
        for (const Write& w : device_writes(count, log)) all.push_back(w);
    }
    const std::vector<Write> expected = {
        {TIMER_HIGH, 0xA008}, {TIMER_LOW, 0xA00A},
        {VRAM_ADDRESS, 0xAC00}, {VRAM_DATA, 0x8000}, {TIMER_HIGH, 0xA008}, {TIMER_LOW, 0xA00A},
        {VIDEO_CONTROL, 0x0040}, {TIMER_HIGH, 0xB004}, {TIMER_LOW, 0xB006},
    };
    EXPECT_EQ(all, expected);
    EXPECT_EQ(m.read16(LIST_INDEX), 0x212);
    EXPECT_EQ(m.read16(RASTER_LIST + 12), 0xA160);
    EXPECT_EQ(m.read8(RASTER_COUNTDOWN), 0xFE);
}

// The split line is +176 less +40 and +124. With 80, 10 and 6 it is 64, so the intervals are (262
// - 64) * 384 = 76032 and (64 - 4) * 384 = 23040.
TEST(FillRasterEntry, SplitIntervalsInTheWriteEntry) {
    struct Case {
        const char* what;
        uint16_t reference, height, word124, write_index;
        uint32_t first, line;
    };
    // Differences are cut to 16 bits before an unsigned multiplication: 3 - 4 becomes 65535 and
    // 262 - 300 becomes 65498.
    const Case cases[] = {
        {"reference 64 at the top", 64, 0, 0, 0x212, (262 - 64) * 384, (64 - 4) * 384},
        {"height and +124 move the split down", 80, 10, 6, 0, (262 - 64) * 384, (64 - 4) * 384},
        {"reference below 4 + height: the difference wraps", 3, 0, 0, 0x212, (262 - 3) * 384, 65535u * 384},
        {"reference far above the base: the first interval wraps", 300, 0, 0, 0, (65536 + 262 - 300) * 384u,
         296 * 384},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.a(4) = BLOCK;
        m.write16(RELOAD_BASE, 262);
        m.write16(BLOCK + 176, c.reference);
        m.write16(BLOCK + 40, c.height);
        m.write16(BLOCK + 124, c.word124);
        m.write16(WRITE_INDEX, c.write_index);
        // Not an entry offset: the fill must go by the write index and leave this word alone.
        m.write16(LIST_INDEX, 0x7777);
        m.write8(RASTER_STEP_BYTE, 31);
        const uint32_t e = RASTER_LIST + c.write_index, other = RASTER_LIST + (c.write_index ^ 0x212);
        for (uint32_t off = 0; off < 20; off += 2) {
            m.write16(e + off, 0x6666);
            m.write16(other + off, 0x6666);
        }
        ASSERT_TRUE(m.call(0x010DC6));
        EXPECT_EQ(m.read32(e + 4), c.first);
        EXPECT_EQ(m.read32(e + 8), c.line);
        // Two line interrupts, then the end of the cycle. Word +0 stays unwritten because
        // raster_step loads it from here when it takes up the entry.
        EXPECT_EQ(m.read16(e + 2), 2);
        EXPECT_EQ(m.read8(RASTER_STEP_BYTE), 0);
        EXPECT_EQ(m.d(1), c.line);
        EXPECT_EQ(m.a(1), RASTER_LIST);
        EXPECT_EQ(m.d(0) & 0xFFFF, c.write_index);
        // The mask drops the extend flag; of the other four, zero alone must be set.
        EXPECT_EQ(ccr() & 0x0F, 0x04);
        for (uint32_t off : {0u, 12u, 14u, 16u}) EXPECT_EQ(m.read16(e + off), 0x6666) << off;
        for (uint32_t off = 0; off < 20; off += 2) EXPECT_EQ(m.read16(other + off), 0x6666) << off;
        EXPECT_EQ(m.read16(WRITE_INDEX), c.write_index);
        EXPECT_EQ(m.read16(LIST_INDEX), 0x7777);
    }
}

// $010DD6 resumes at the first multiplication with the low word of D1 as found.
TEST(FillRasterEntry, ResumeAtTheFirstMultiplication) {
    GameMachine m;
    m.a(4) = BLOCK;
    m.write16(BLOCK + 176, 64);
    m.write16(WRITE_INDEX, 0);
    // The upper $FFFF must not enter the product, $0100 * 384 = 98304. The reload base is not set,
    // as its subtraction lies before this entry.
    m.d(1) = 0xFFFF0100;
    ASSERT_TRUE(m.call(0x010DD6));
    EXPECT_EQ(m.read32(RASTER_LIST + 4), 0x100u * 384);
    EXPECT_EQ(m.read32(RASTER_LIST + 8), 60u * 384);
}

}  // namespace
