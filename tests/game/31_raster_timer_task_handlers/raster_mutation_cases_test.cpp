// Cases that pin what the raster handlers write to the video registers and where they decide:
// the mode word reaches VIDEO_CONTROL and raster_timer_mode with only the timer bits cleared,
// the reload reaches the timer low word first and then the high word, slot 0's record is named 0
// over what it held, both halves' counter words are cleared over what they held, and the
// request test entered at its branch decides on N alone, whatever V holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "15_arcade_text_display_lists/logged_accesses.h"

namespace {

constexpr uint32_t SCROLL_BLOCK = 0x100A00, SLOT_0_NUMBER = 0x100B00 + 68, LIST = 0x106000;
constexpr uint32_t RASTER_TIMER_MODE = 0x1051DC, RASTER_RELOAD_BASE = 0x10E05C;
constexpr uint32_t HALF_0 = 0x1051F8, HALF_1 = 0x10540A;
constexpr uint32_t VIDEO_CONTROL = 0x3C0006, TIMER_RELOAD_HIGH = 0x3C0008, TIMER_RELOAD_LOW = 0x3C000A;

std::vector<LoggedAccess> video_register_writes(const std::vector<LoggedAccess>& accesses) {
    std::vector<LoggedAccess> out;
    for (const LoggedAccess& a : writes_of(accesses))
        if (a.addr >= 0x3C0000 && a.addr < 0x3C0010) out.push_back(a);
    return out;
}

TEST(RasterParameterListMutationCases, VideoRegisterWritesAndSlot0Number) {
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
        const uint32_t stack = m.a(7);
        access_log_begin();
        m.run_block(0x00FF54);
        EXPECT_EQ(video_register_writes(end_access_log(stack, 4)), c.writes);
        EXPECT_EQ(m.read16(RASTER_TIMER_MODE), c.writes[0].value);
        EXPECT_EQ(m.pc(), 0x01007Au);
        EXPECT_EQ(m.a(3), 0x100B00u);
        EXPECT_EQ(m.read16(SLOT_0_NUMBER), 0);
        // Bit 4 clears both halves' step counter and counter reload; without it they stay.
        const uint32_t header = (c.list[0] & 0x10) ? 0u : 0x5555AAAAu;
        EXPECT_EQ(m.read32(HALF_0), header);
        EXPECT_EQ(m.read32(HALF_1), header);
    }
}

// An entry at the bmi.s: a request is pending exactly when N is set; V plays no part.
TEST(RasterTimerTaskHandlerMutationCases, BranchEntryDecidesOnNAlone) {
    struct Case {
        const char* what;
        uint8_t ccr;
        uint32_t exit_pc;
    };
    const Case cases[] = {
        {"N and V set: pending", 0x0A, 0x010054},
        {"N clear, V set: no request", 0x02, GameMachine::RETURN_SENTINEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.d(0) = 0xFF000000;  // a request without a list
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        set_ccr(m, c.ccr);
        m.run_block(0x00FF3C);
        EXPECT_EQ(m.pc(), c.exit_pc);
    }
}

}  // namespace
