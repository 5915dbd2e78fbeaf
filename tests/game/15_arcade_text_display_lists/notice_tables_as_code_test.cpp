// The notice's digit and label tables run as instructions from their three entries: the branches
// that leave at once for odd addresses, the two long moves, the zero long that goes on into the
// record fields of append_raster_record and its call of link_raster_record, and the set carry at
// $002340 that runs the whole of program_raster_timer.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "access_recorder.h"
#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/addresses.h"
#include "machine/bus.h"
#include "machine/video.h"

namespace {

constexpr uint32_t AT_DIGIT_6 = 0x002330, AT_LABEL_LOW = 0x002334, AT_LABEL_HIGH_4 = 0x002340;
constexpr uint32_t MOVE_TARGET = 0x108000 + 0x6162;  // $6162(A5) with the game's A5
constexpr uint32_t RASTER_RECORDS = 0x1056D4, RASTER_RECORDS_END = 0x105760, RASTER_TIMER_MODE = 0x1051DC;
constexpr uint32_t SLOT_AND_ENABLE_BYTES = 0x1051E2;
constexpr uint32_t LINK_RASTER_RECORD = 0x002412, APPEND_RETURN = 0x0023C8;
constexpr uint32_t SOURCE = 0x104000;  // A0 at entry: the moves read the longs below it

std::vector<Access> recorded_block(GameMachine& m, uint32_t entry) {
    access_log_begin();
    m.run_block(entry);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);
    std::vector<Access> seen;
    for (size_t i = 0; i < count; ++i) seen.push_back({log[i].is_write != 0, log[i].size, log[i].addr, log[i].value});
    return seen;
}

void set_other_registers(GameMachine& m) {
    for (int r = 0; r < 8; ++r) m.d(r) = 0x11111111u * static_cast<uint32_t>(r + 1);
    for (int r = 0; r < 5; ++r) m.a(r) = 0x00A00000u + 0x100u * static_cast<uint32_t>(r);
    m.a(0) = SOURCE;
}

// The long move as the 68000 makes it: two word reads below A0, high word first, then two word
// writes at $6162(A5), high word first.
void append_long_move(std::vector<Access>& want, uint32_t from, uint32_t value) {
    want.push_back({false, 2, from, value >> 16});
    want.push_back({false, 2, from + 2, value & 0xFFFF});
    want.push_back({true, 2, MOVE_TARGET, value >> 16});
    want.push_back({true, 2, MOVE_TARGET + 2, value & 0xFFFF});
}

// A BGE taken on N = V and a BCC taken on C clear leave for their odd targets and do nothing
// else, whatever the other flags say.
TEST(NoticeTablesAsCode, TakenBranchesLeaveForOddAddressesAtOnce) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint8_t ccr;
        uint32_t next_pc;
    };
    const Case cases[] = {
        {"BGE with N = V = 0", AT_DIGIT_6, 0x00, 0x00239F},
        {"BGE with N = V = 1, Z and C set", AT_DIGIT_6, 0x1F, 0x00239F},
        {"BCC with all flags clear", AT_LABEL_HIGH_4, 0x00, 0x0023A7},
        {"BCC with every flag but C set", AT_LABEL_HIGH_4, 0x1E, 0x0023A7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_other_registers(m);
        set_ccr(m, c.ccr);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();
        EXPECT_EQ(recorded_block(m, c.entry), std::vector<Access>{});
        EXPECT_EQ(m.pc(), c.next_pc);
        expect_registers_and_stacks_kept(before, {});
        EXPECT_EQ(ccr(), c.ccr);
        expect_added(start, 10, 1);
    }
}

// A non-zero first long: both longs are moved to $6162(A5), A0 ends 8 lower, D2 = $74, and the
// BCC after the second move is always taken, even when that long is zero.
TEST(NoticeTablesAsCode, NonZeroFirstLongMovesTwoLongsAndLeavesAtTheBcc) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint8_t ccr;
        uint32_t first, second;
        uint8_t ccr_after;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"from $002330, N set and V clear", AT_DIGIT_6, 0x18, 0x12345678, 0x0BADF00D, 0x10, 90, 7},
        {"from $002330, V set and N clear", AT_DIGIT_6, 0x02, 0x80000000, 0xFEDCBA98, 0x08, 90, 7},
        {"from $002334, a negative first long", AT_LABEL_LOW, 0x1F, 0x80000001, 0x00000001, 0x10, 74, 5},
        {"from $002334, a zero second long", AT_LABEL_LOW, 0x00, 0x00010000, 0x00000000, 0x04, 74, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_other_registers(m);
        m.write32(SOURCE - 4, c.first);
        m.write32(SOURCE - 8, c.second);
        set_ccr(m, c.ccr);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();
        std::vector<Access> want;
        append_long_move(want, SOURCE - 4, c.first);
        append_long_move(want, SOURCE - 8, c.second);
        EXPECT_EQ(recorded_block(m, c.entry), want);
        EXPECT_EQ(m.pc(), 0x0023A7u);
        EXPECT_EQ(m.read32(MOVE_TARGET), c.second);
        EXPECT_EQ(m.a(0), SOURCE - 8);
        EXPECT_EQ(m.d(2), 0x74u);
        expect_registers_and_stacks_kept(before, {2, 8});
        EXPECT_EQ(ccr(), c.ccr_after) << "X kept; N and Z from the second long";
        expect_added(start, c.cycles, c.instructions);
    }
}

// A zero first long takes the BLS into append_raster_record: the end offset gets 14 (X is its
// carry), the record at A1 + D4.W takes D7, D6, D5 and A3, and link_raster_record is called with
// $0023C8 pushed. A1 and D4 are what they were at entry.
TEST(NoticeTablesAsCode, ZeroFirstLongFillsARecordAndCallsLinkRasterRecord) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint8_t ccr;
        uint32_t a1, d4;
        uint16_t end_before, end_after;
        uint32_t a3;
        uint8_t ccr_after;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"from $002330 with V set, the first free record", AT_DIGIT_6, 0x02, RASTER_RECORDS, 0xABCD001C, 28, 42,
         0x00105762, 0x00, 150, 10},
        {"from $002334, a negative index word", AT_LABEL_LOW, 0x1F, 0x105700, 0x1234FFF2, 126, 140, 0x80100A00,
         0x08, 134, 8},
        {"from $002334, an end offset that carries", AT_LABEL_LOW, 0x00, RASTER_RECORDS, 0x0000002A, 0xFFF8,
         0x0006, 0x00000000, 0x14, 134, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_other_registers(m);
        m.a(1) = c.a1;
        m.d(4) = c.d4;
        m.d(5) = 0x55550004;
        m.d(6) = 0x66660003;
        m.d(7) = 0x77770140;
        m.a(3) = c.a3;
        m.write32(SOURCE - 4, 0);
        m.write32(SOURCE - 8, 0xDEADBEEF);
        m.write16(RASTER_RECORDS_END, c.end_before);
        set_ccr(m, c.ccr);
        const std::vector<uint32_t> before = registers();
        const uint32_t sp = m.a(7);
        const uint32_t record = c.a1 + static_cast<uint32_t>(static_cast<int16_t>(c.d4 & 0xFFFF));
        const Counters start = counters();
        std::vector<Access> want;
        append_long_move(want, SOURCE - 4, 0);
        want.push_back({false, 2, RASTER_RECORDS_END, c.end_before});
        want.push_back({true, 2, RASTER_RECORDS_END, c.end_after});
        want.push_back({true, 2, record, 0x0140});
        want.push_back({true, 2, record + 6, 0x0003});
        want.push_back({true, 2, record + 8, 0x0004});
        want.push_back({true, 2, record + 10, c.a3 >> 16});
        want.push_back({true, 2, record + 12, c.a3 & 0xFFFF});
        want.push_back({true, 2, sp - 4, 0x0000});
        want.push_back({true, 2, sp - 2, APPEND_RETURN});
        EXPECT_EQ(recorded_block(m, c.entry), want);
        EXPECT_EQ(m.pc(), LINK_RASTER_RECORD);
        EXPECT_EQ(m.a(7), sp - 4);
        EXPECT_EQ(m.read32(sp - 4), APPEND_RETURN);
        EXPECT_EQ(m.read16(RASTER_RECORDS_END), c.end_after);
        EXPECT_EQ(m.a(0), SOURCE - 4) << "only one long moved";
        expect_registers_and_stacks_kept(before, {8, 15});
        EXPECT_EQ(ccr(), c.ccr_after) << "X the carry of the end offset; N and Z from A3";
        expect_added(start, c.cycles, c.instructions);
    }
}

// With C set the BCC at $002340 falls through: D2 = $74, then program_raster_timer empties the
// raster record list, clears $1051E2-$1051E5, sets raster_timer_mode to 8, switches the timer
// interrupt off before it writes the reload value (so the timer does not restart), and returns.
TEST(NoticeTablesAsCode, CarrySetAtTheBccRunsProgramRasterTimerToItsReturn) {
    constexpr uint32_t CALLER = 0x0ABCDE;
    GameMachine m;
    set_other_registers(m);
    for (uint32_t a = RASTER_RECORDS; a < RASTER_RECORDS + 140; a += 2) m.write16(a, static_cast<uint16_t>(a * 3));
    m.write16(RASTER_RECORDS_END, 0x0054);
    m.write32(SLOT_AND_ENABLE_BYTES, 0xFFFFFFFF);
    m.write16(RASTER_TIMER_MODE, 0x1234);
    video_state.lspc_mode = LSPC_TIMER_IRQ_ENABLE | LSPC_TIMER_RESTART_ON_RELOAD;
    video_state.timer_deadline = TIMER_OFF;
    m.a(7) -= 4;
    m.write32(m.a(7), CALLER);
    set_ccr(m, 0x11);
    const std::vector<uint32_t> before = registers();
    const Counters start = counters();
    std::vector<Access> video_writes;
    for (const Access& a : recorded_block(m, AT_LABEL_HIGH_4)) {
        if (a.addr >= 0x3C0000 && a.addr < 0x3E0000) video_writes.push_back(a);
    }
    const std::vector<Access> want = {
        {true, 2, VIDEO_CONTROL, 0x0008},
        {true, 2, TIMER_RELOAD_LOW, 0x8900},
        {true, 2, TIMER_RELOAD_HIGH, 0x0001},
    };
    EXPECT_EQ(video_writes, want);
    EXPECT_EQ(m.pc(), CALLER);
    EXPECT_EQ(m.a(7), before[15] + 4);

    const std::vector<uint16_t> head = {m.read16(RASTER_RECORDS), m.read16(RASTER_RECORDS + 2),
                                        m.read16(RASTER_RECORDS + 4), m.read16(RASTER_RECORDS + 6)};
    const std::vector<uint16_t> tail = {m.read16(RASTER_RECORDS + 14), m.read16(RASTER_RECORDS + 16),
                                        m.read16(RASTER_RECORDS + 18), m.read16(RASTER_RECORDS + 20)};
    EXPECT_EQ(head, (std::vector<uint16_t>{0x0000, 0x000E, 0xFFFF, 0x7FFF}));
    EXPECT_EQ(tail, (std::vector<uint16_t>{0xFFFF, 0xFFFF, 0x0000, 0x7FFF}));
    EXPECT_EQ(m.read16(RASTER_RECORDS + 8), static_cast<uint16_t>((RASTER_RECORDS + 8) * 3))
        << "the head's handler index is not written";
    EXPECT_EQ(m.read16(RASTER_RECORDS + 22), static_cast<uint16_t>((RASTER_RECORDS + 22) * 3))
        << "nor the tail's";
    EXPECT_EQ(m.read16(RASTER_RECORDS + 28), static_cast<uint16_t>((RASTER_RECORDS + 28) * 3))
        << "old records stay as they were";
    EXPECT_EQ(m.read16(RASTER_RECORDS_END), 28);
    EXPECT_EQ(m.read32(SLOT_AND_ENABLE_BYTES), 0u);
    EXPECT_EQ(m.read16(RASTER_TIMER_MODE), 8);

    EXPECT_EQ(video_state.lspc_mode, 0);
    EXPECT_EQ(video_state.auto_anim_disable, 1);
    EXPECT_EQ(video_state.auto_anim_speed, 0);
    EXPECT_EQ(video_state.timer_reload, 0x00018900u);
    EXPECT_EQ(video_state.timer_deadline, TIMER_OFF);

    EXPECT_EQ(m.d(0), 0x1111000Eu);
    EXPECT_EQ(m.d(2), 0x74u);
    EXPECT_EQ(m.a(1), RASTER_RECORDS);
    expect_registers_and_stacks_kept(before, {0, 2, 9, 15});
    EXPECT_EQ(ccr(), 0x10) << "X kept, N Z V C clear";
    expect_added(start, 296, 20);
}

}  // namespace
