// program_raster_timer: the raster record list emptied (head and tail linked, the next free record
// at 28, the records' other words kept), the slot and enable bytes cleared, the timer switched off
// with its reload written after the control word so that it does not restart, the order of the
// writes, and the entries that start later or inside the clear of $1051E4.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "logged_accesses.h"
#include "machine/addresses.h"
#include "machine/video.h"

namespace {

constexpr uint32_t PROGRAM_RASTER_TIMER = 0x002344;
constexpr uint32_t RECORDS = 0x1056D4, RECORDS_END = 0x105760;
constexpr uint32_t RASTER_TIMER_MODE = 0x1051DC, DISPLAY_SLOT_MASK = 0x1051E2, RASTER_SLOT_MASK = 0x1051E4;
constexpr uint16_t CONTROL_BEFORE = 0x05F0;       // speed 5, timer interrupt on, every reload mode
constexpr int64_t DEADLINE_BEFORE = 0x12345678;   // a timer event already due

// Every byte of the records and of the globals around them non-zero, a running timer.
void prepare(GameMachine& m) {
    for (uint32_t at = RECORDS; at < RECORDS_END + 2; ++at) m.write8(at, static_cast<uint8_t>(at | 0x80));
    for (uint32_t at = 0x1051DC; at < 0x1051F0; ++at) m.write8(at, static_cast<uint8_t>(at));
    m.write16(VIDEO_CONTROL, CONTROL_BEFORE);
    video_state.timer_reload = 0x1000;
    video_state.timer_deadline = DEADLINE_BEFORE;
}

const std::vector<LoggedAccess> RECORD_WRITES = {
    {true, RECORDS + 0, 0x0000, 2},  {true, RECORDS + 2, 0x000E, 2},  {true, RECORDS + 4, 0xFFFF, 2},
    {true, RECORDS + 6, 0x7FFF, 2},  {true, RECORDS + 14, 0xFFFF, 2}, {true, RECORDS + 16, 0xFFFF, 2},
    {true, RECORDS + 18, 0x0000, 2}, {true, RECORDS + 20, 0x7FFF, 2}, {true, RECORDS_END, 28, 2},
    {true, DISPLAY_SLOT_MASK, 0, 2}, {true, RASTER_SLOT_MASK, 0, 2},
};
const std::vector<LoggedAccess> TIMER_WRITES = {
    {true, VIDEO_CONTROL, 0x0008, 2},
    {true, RASTER_TIMER_MODE, 0x0008, 2},
    {true, TIMER_RELOAD_LOW, 0x8900, 2},
    {true, TIMER_RELOAD_HIGH, 0x0001, 2},
};

TEST(ProgramRasterTimer, EmptiesTheListAndSwitchesTheTimerOff) {
    GameMachine m;
    prepare(m);
    for (int r = 0; r < 15; ++r) cpu.m68k_regs[r] = 0x01010101u * static_cast<uint32_t>(r + 1);
    m.a(5) = 0x108000;
    set_ccr(m, 0x1F);
    const std::vector<uint32_t> before = registers();
    Counters start = counters();

    access_log_begin();
    ASSERT_TRUE(m.call(PROGRAM_RASTER_TIMER));
    const std::vector<LoggedAccess> accesses = end_access_log(before[15], 4);

    std::vector<LoggedAccess> expected = RECORD_WRITES;
    expected.insert(expected.end(), TIMER_WRITES.begin(), TIMER_WRITES.end());
    EXPECT_EQ(writes_of(accesses), expected);

    // The head's and tail's handler_index and target, the free records and the bytes around the
    // clears keep what they held.
    EXPECT_EQ(m.read16(RECORDS + 8), 0xDCDD);
    EXPECT_EQ(m.read16(RECORDS + 22), 0xEAEB);
    EXPECT_EQ(m.read32(RECORDS + 28), 0xF0F1F2F3u);
    EXPECT_EQ(m.read32(0x1051DE), 0xDEDFE0E1u);
    EXPECT_EQ(m.read16(0x1051E6), 0xE6E7);

    // Control word 8: auto-animation off at speed 0, every timer bit clear; the reload written
    // after it does not restart the timer.
    EXPECT_EQ(video_state.lspc_mode, 0);
    EXPECT_EQ(video_state.auto_anim_disable, 1);
    EXPECT_EQ(video_state.auto_anim_speed, 0);
    EXPECT_EQ(video_state.timer_reload, 0x00018900u);
    EXPECT_EQ(video_state.timer_deadline, DEADLINE_BEFORE);

    EXPECT_EQ(m.d(0), 0x0101000Eu);
    EXPECT_EQ(m.a(1), 0x001056D4u);
    expect_registers_kept(before, {0, 9});
    EXPECT_EQ(ccr(), 0x10) << "X kept, N Z V C clear";
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    expect_added(start, 284, 18);
}

// The entries after the list's reset, and the one inside the clear of $1051E4, whose word $D1E4
// runs as ADDA.L -(A4),A0 before the timer's writes. Entered past the control word, the reload
// bit found set restarts the timer.
TEST(ProgramRasterTimer, LaterEntriesRunTheRemainingSteps) {
    struct Case {
        uint32_t entry;
        size_t first_timer_write;  // index into TIMER_WRITES
        bool adds_to_a0;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {0x002384, 0, true, 108, 6},
        {0x002386, 0, false, 92, 5},
        {0x00238E, 1, false, 72, 4},
    };
    constexpr uint32_t A4_BEFORE = 0x10E204, A0_BEFORE = 0xFFFFFFF0, ADDEND = 0x00100020;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        prepare(m);
        m.a(4) = A4_BEFORE;
        m.a(0) = A0_BEFORE;
        m.write32(A4_BEFORE - 4, ADDEND);
        set_ccr(m, 0x1F);
        const uint32_t stack = m.a(7);
        Counters start = counters();

        access_log_begin();
        ASSERT_TRUE(m.call(c.entry));
        const std::vector<LoggedAccess> accesses = end_access_log(stack, 4);

        const std::vector<LoggedAccess> expected(TIMER_WRITES.begin() + static_cast<long>(c.first_timer_write),
                                          TIMER_WRITES.end());
        EXPECT_EQ(writes_of(accesses), expected);
        EXPECT_EQ(m.read16(RECORDS_END), 0xE0E1) << "the list is not reset";
        EXPECT_EQ(video_state.lspc_mode, c.first_timer_write == 0 ? 0x00 : (CONTROL_BEFORE & 0xF0));
        EXPECT_EQ(video_state.timer_reload, 0x00018900u);
        if (c.first_timer_write == 0) {
            EXPECT_EQ(video_state.timer_deadline, DEADLINE_BEFORE);
        } else {
            EXPECT_NE(video_state.timer_deadline, DEADLINE_BEFORE) << "the reload bit still set restarts the timer";
        }
        EXPECT_EQ(m.a(4), c.adds_to_a0 ? A4_BEFORE - 4 : A4_BEFORE);
        EXPECT_EQ(m.a(0), c.adds_to_a0 ? A0_BEFORE + ADDEND : A0_BEFORE);  // wraps to $00100010
        EXPECT_EQ(ccr(), 0x10);
        expect_added(start, c.cycles, c.instructions);
    }
}

}  // namespace
