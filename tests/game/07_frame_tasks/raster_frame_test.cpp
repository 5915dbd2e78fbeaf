// The per-frame raster timer set-up: the two dispatchers pick the routine of the raster mode,
// which samples or repeats values of the current raster entry and loads the timer reload; then
// the timer interrupt is enabled with reload on every firing.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "game_machine.h"
#include "machine/addresses.h"
#include "machine/bus.h"
#include "machine/video.h"

namespace {

constexpr uint32_t RUN_RASTER_FRAME_ROUTINE = 0x0010DA;
constexpr uint32_t RUN_RASTER_LAG_ROUTINE = 0x001152;

constexpr uint32_t RASTER_TIMER_MODE = 0x1051DC;
constexpr uint32_t SPRITE_PASS_ENABLE = 0x1051EE;
constexpr uint32_t RASTER_COUNTDOWN = 0x1051EF;
constexpr uint32_t RASTER_STEP_BYTE = 0x1051F0;
constexpr uint32_t RASTER_LIST_INDEX = 0x1051F6;
constexpr uint32_t RASTER_LIST = 0x1051F8;
constexpr uint32_t RASTER_SOURCE_A = 0x100A74;
constexpr uint32_t RASTER_SOURCE_B = 0x100A78;

// The fixture: the current entry at offset $20 of the raster list, the two sampled words in
// spare work RAM.
constexpr uint16_t ENTRY_OFFSET = 0x0020;
constexpr uint32_t ENTRY = RASTER_LIST + ENTRY_OFFSET;
constexpr uint32_t SAMPLE_A = 0x10E000, SAMPLE_B = 0x10E002;
constexpr uint16_t RELOAD_HIGH = 0x0001, RELOAD_LOW = 0x2345;
constexpr uint16_t OLD_CURRENT = 0x0C0C, STORED_FIRST = 0x1111, STORED_SECOND = 0x2222;
constexpr uint16_t NEW_A = 0xAAAA, NEW_B = 0x5555;
constexpr uint8_t STEP_BYTE = 3;

void set_up_raster_state(GameMachine& m, uint16_t timer_mode) {
    m.write16(RASTER_TIMER_MODE, timer_mode);
    m.write16(RASTER_LIST_INDEX, ENTRY_OFFSET);
    m.write16(ENTRY + 8, RELOAD_HIGH);
    m.write16(ENTRY + 10, RELOAD_LOW);
    m.write16(ENTRY + 12, OLD_CURRENT);
    m.write16(ENTRY + 14, STORED_FIRST);
    m.write16(ENTRY + 16, STORED_SECOND);
    m.write32(RASTER_SOURCE_A, SAMPLE_A);
    m.write32(RASTER_SOURCE_B, SAMPLE_B);
    m.write16(SAMPLE_A, NEW_A);
    m.write16(SAMPLE_B, NEW_B);
    m.write8(RASTER_STEP_BYTE, STEP_BYTE);
    m.write8(RASTER_COUNTDOWN, 0x77);
}

struct DeviceWrite {
    uint32_t addr;
    uint32_t value;
    bool operator==(const DeviceWrite&) const = default;
};

void PrintTo(const DeviceWrite& w, std::ostream* os) {
    *os << std::hex << "{$" << w.addr << " := $" << w.value << "}";
}

std::vector<DeviceWrite> device_writes(const AccessLogEntry* log, size_t count) {
    std::vector<DeviceWrite> writes;
    for (size_t i = 0; i < count; ++i) {
        if (log[i].is_write && log[i].addr >= 0x3C0000 && log[i].addr <= 0x3DFFFF) {
            EXPECT_EQ(log[i].size, 2);
            writes.push_back({log[i].addr, log[i].value});
        }
    }
    return writes;
}

// Each dispatcher with each mode, run as the frame work calls it, through to its return.
TEST(RasterFrameRoutines, EachModeOnCompletedAndLagFrames) {
    struct Case {
        const char* what;
        bool lag;
        uint8_t mode;
        uint32_t routine;  // what A0 holds afterwards
        int64_t cycles;
        uint64_t instructions;
        std::vector<DeviceWrite> writes;  // in order
        uint16_t current, first, second;  // entry +12, +14, +16 afterwards
        uint8_t countdown, step;
        uint32_t reload;
        uint32_t a6;  // 0: unchanged
    };
    const DeviceWrite control = {VIDEO_CONTROL, 0x0098};
    const uint32_t a6_before = 0x00A6A6A6;
    const Case cases[] = {
        {"mode 4, completed", false, 4, 0x001108, 54 + 16 + 52, 9, {control},
         OLD_CURRENT, STORED_FIRST, STORED_SECOND, 0x77, STEP_BYTE, 0, 0},
        {"mode 8, completed", false, 8, 0x001124, 54 + 168 + 52, 17,
         {{TIMER_RELOAD_HIGH, 0x0000}, {TIMER_RELOAD_LOW, 0x0600}, control},
         NEW_A, NEW_A, NEW_B, STEP_BYTE, STEP_BYTE, 0x00000600, SAMPLE_B},
        {"mode 12, completed", false, 12, 0x00110A, 54 + 102 + 52, 13,
         {{TIMER_RELOAD_LOW, RELOAD_LOW}, {TIMER_RELOAD_HIGH, RELOAD_HIGH}, control},
         NEW_A, STORED_FIRST, STORED_SECOND, 0x77, STEP_BYTE, 0x00012345, SAMPLE_A},
        {"mode 4, lag", true, 4, 0x001186, 70 + 16 + 52, 11, {control},
         OLD_CURRENT, STORED_FIRST, STORED_SECOND, 0x77, STEP_BYTE, 0, 0},
        {"mode 8, lag", true, 8, 0x00119A, 70 + 116 + 52, 16,
         {{TIMER_RELOAD_HIGH, 0x0000}, {TIMER_RELOAD_LOW, 0x05FC}, control},
         STORED_FIRST, STORED_FIRST, STORED_SECOND, STEP_BYTE, 0, 0x000005FC, 0},
        {"mode 12, lag", true, 12, 0x001188, 70 + 68 + 52, 13,
         {{TIMER_RELOAD_LOW, RELOAD_LOW}, {TIMER_RELOAD_HIGH, RELOAD_HIGH}, control},
         OLD_CURRENT, STORED_FIRST, STORED_SECOND, 0x77, STEP_BYTE, 0x00012345, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_up_raster_state(m, 0x0008);
        m.write8(SPRITE_PASS_ENABLE, c.mode);
        // The frame work hands over the mode zero-extended in D0; the lag dispatcher loads it.
        m.d(0) = c.lag ? 0xDEADBE00u : c.mode;
        m.d(1) = 0x12340000;
        m.a(6) = a6_before;
        m.flag(FLAG_X) = 1;

        access_log_begin();
        const bool returned = m.call(c.lag ? RUN_RASTER_LAG_ROUTINE : RUN_RASTER_FRAME_ROUTINE, 10000);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);
        ASSERT_TRUE(returned);

        EXPECT_EQ(cpu.cycles, c.cycles);
        EXPECT_EQ(cpu.instr_count, c.instructions);
        EXPECT_EQ(device_writes(log, count), c.writes);
        EXPECT_EQ(m.read16(ENTRY + 12), c.current);
        EXPECT_EQ(m.read16(ENTRY + 14), c.first);
        EXPECT_EQ(m.read16(ENTRY + 16), c.second);
        EXPECT_EQ(m.read8(RASTER_COUNTDOWN), c.countdown);
        EXPECT_EQ(m.read8(RASTER_STEP_BYTE), c.step);
        EXPECT_EQ(video_state.timer_reload, c.reload);
        EXPECT_EQ(video_state.lspc_mode, LSPC_TIMER_IRQ_ENABLE | LSPC_TIMER_REPEAT);

        // D0 and D1 keep their upper words; A1 points at the list, A0 at the mode's routine.
        EXPECT_EQ(m.d(0), 0x00000098u);
        EXPECT_EQ(m.d(1), 0x12340000u | ENTRY_OFFSET);
        EXPECT_EQ(m.a(1), RASTER_LIST);
        EXPECT_EQ(m.a(0), c.routine);
        EXPECT_EQ(m.a(6), c.a6 ? c.a6 : a6_before);
        EXPECT_EQ(m.a(5), 0x108000u);
        EXPECT_EQ(m.a(7), 0x10F000u);
        EXPECT_EQ(m.flag(FLAG_X), 1);
        EXPECT_EQ(m.flag(FLAG_N), 0);
        EXPECT_EQ(m.flag(FLAG_Z), 0);
        EXPECT_EQ(m.flag(FLAG_V), 0);
        EXPECT_EQ(m.flag(FLAG_C), 0);
    }
}

// The frame work's D0 upper bytes survive the completed-frame dispatch; the mode word decides
// VIDEO_CONTROL and the sign flag.
TEST(RasterFrameRoutines, VideoControlIsTheModeWordWithTheTimerBits) {
    struct Case {
        uint16_t timer_mode;
        uint16_t control;
        uint8_t n;
    };
    const Case cases[] = {{0x0008, 0x0098, 0}, {0x0000, 0x0090, 0}, {0x0320, 0x03B0, 0}, {0x8000, 0x8090, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer_mode);
        GameMachine m;
        set_up_raster_state(m, c.timer_mode);
        m.d(0) = 0xABCD0004;  // only the low word indexes the table
        access_log_begin();
        const bool returned = m.call(RUN_RASTER_FRAME_ROUTINE, 10000);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);
        ASSERT_TRUE(returned);
        EXPECT_EQ(m.d(0), 0xABCD0000u | c.control);
        EXPECT_EQ(device_writes(log, count), (std::vector<DeviceWrite>{{VIDEO_CONTROL, c.control}}));
        EXPECT_EQ(m.flag(FLAG_N), c.n);
        EXPECT_EQ(m.flag(FLAG_Z), 0);
    }
}

// Mode 8 over lag frames: the first copies the step byte and uses it up, the next copies the 0;
// both repeat the stored first sample with the lag reload.
TEST(RasterFrameRoutines, ModeEightLagFramesUseUpTheStepByte) {
    GameMachine m;
    set_up_raster_state(m, 0x0008);
    m.write8(SPRITE_PASS_ENABLE, 8);
    const uint8_t countdowns[] = {STEP_BYTE, 0};
    for (uint8_t expected : countdowns) {
        m.write16(ENTRY + 12, OLD_CURRENT);  // the raster step moves the current value on
        access_log_begin();
        const bool returned = m.call(RUN_RASTER_LAG_ROUTINE, 10000);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);
        ASSERT_TRUE(returned);
        EXPECT_EQ(m.read8(RASTER_COUNTDOWN), expected);
        EXPECT_EQ(m.read8(RASTER_STEP_BYTE), 0);
        EXPECT_EQ(m.read16(ENTRY + 12), STORED_FIRST);
        const std::vector<DeviceWrite> writes = device_writes(log, count);
        ASSERT_GE(writes.size(), 2u);
        EXPECT_EQ(writes[0], (DeviceWrite{TIMER_RELOAD_HIGH, 0x0000}));
        EXPECT_EQ(writes[1], (DeviceWrite{TIMER_RELOAD_LOW, 0x05FC}));
    }
}

// With the timer set to restart on a reload write, the mode-12 low-word write restarts it at once
// with the new low word and the old high word, counted from the end of the writing instruction.
TEST(RasterFrameRoutines, ReloadLowWriteRestartsWithTheOldHighWord) {
    struct Case {
        uint32_t entry;
        int64_t cycles_at_low_write;
    };
    const Case cases[] = {{0x00110A, 16 + 18 + 26}, {0x001188, 26}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        set_up_raster_state(m, 0x0008);
        m.write16(VIDEO_CONTROL, LSPC_TIMER_RESTART_ON_RELOAD);
        m.write16(TIMER_RELOAD_HIGH, 0x0005);
        m.d(1) = ENTRY_OFFSET;
        m.a(1) = RASTER_LIST;
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        m.run_block(c.entry);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        EXPECT_EQ(video_state.timer_deadline, c.cycles_at_low_write + 2 * (0x00052345 + 1));
        EXPECT_EQ(video_state.timer_reload, 0x00012345u);
    }
}

// One block from every entry: cost, instruction count and where it goes. The entries inside
// instructions and tables run what their words decode to.
TEST(RasterFrameRoutines, EveryEntryCostsAndEndsAsStated) {
    constexpr uint32_t A4 = 0x10E101, A0 = 0x10E201;
    struct Case {
        uint32_t entry;
        int64_t cycles;
        uint64_t instructions;
        uint32_t next_pc;  // 0: the popped return address
        uint8_t d0_low;    // D0.B afterwards, D0 = $00000008 and raster_timer_mode = $0008 before
    };
    const uint32_t RET = GameMachine::RETURN_SENTINEL;
    const Case cases[] = {
        {0x0010DA, 54, 4, 0x001124, 0x08},  {0x0010E8, 52, 4, RET, 0x98},
        {0x0010F0, 32, 2, RET, 0x08},       {0x0010F6, 16, 1, RET, 0x08},
        {0x001152, 70, 6, 0x001188, 0x0C},  {0x001158, 54, 4, 0x00119A, 0x08},
        {0x001166, 52, 4, RET, 0x98},       {0x001108, 16, 1, RET, 0x08},
        {0x00110A, 102, 5, RET, 0x08},      {0x00110E, 86, 4, RET, 0x08},
        {0x001124, 168, 9, RET, 0x08},      {0x001130, 118, 6, RET, 0x08},
        {0x001134, 100, 5, RET, 0x08},      {0x00114A, 36, 2, RET, 0x08},
        {0x001186, 16, 1, RET, 0x08},       {0x001188, 68, 3, RET, 0x08},
        {0x00119A, 116, 6, RET, 0x08},      {0x0011A8, 72, 4, RET, 0x08},
        {0x0010FC, 40, 4, RET, 0x2E},       {0x001100, 32, 3, RET, 0x2E},
        {0x001102, 38, 3, RET, 0x0A},       {0x001116, 62, 3, RET, 0x08},
        {0x00113E, 76, 4, RET, 0x08},       {0x001156, 124, 8, RET, 0x98},
        {0x00115A, 106, 7, RET, 0x98},      {0x00115E, 86, 6, RET, 0x98},
        {0x00117A, 40, 4, RET, 0x9E},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "entry $" << std::hex << c.entry);
        GameMachine m;
        set_up_raster_state(m, 0x0008);
        m.write8(SPRITE_PASS_ENABLE, 12);
        m.d(0) = 8;
        m.d(1) = ENTRY_OFFSET;
        m.d(4) = 0;
        m.a(0) = A0;
        m.a(1) = RASTER_LIST;
        m.a(4) = A4;
        m.a(6) = 0x100100;  // the sampled word is 0; the decoded ADDAs read near it
        m.write8(A4, 0x01);
        m.a(7) -= 4;
        m.write32(m.a(7), RET);
        m.run_block(c.entry);
        EXPECT_EQ(cpu.cycles, c.cycles);
        EXPECT_EQ(cpu.instr_count, c.instructions);
        EXPECT_EQ(m.pc(), c.next_pc);
        EXPECT_EQ(m.d(0) & 0xFF, c.d0_low);
        if (c.next_pc != RET) {
            EXPECT_EQ(m.read32(m.a(7)), c.entry < 0x001152 ? 0x0010E8u : 0x001166u);
        }
    }
}

// What the words decoded inside the lag dispatcher's instructions leave behind before joining it:
// three longs added to A0 (odd addresses read from the even word below) and a byte ORed at A4.
TEST(RasterFrameRoutines, EntriesInTheLagDispatcherDecodeTheirWords) {
    constexpr uint32_t A6 = 0x100100, A4 = 0x10E100;
    const uint32_t from_rom = GameMachine().read32(0x00207A);
    struct Case {
        uint32_t entry;
        uint32_t added;
    };
    const Case cases[] = {{0x001156, 0x10 + 0x200 + from_rom}, {0x00115A, 0x200 + from_rom}, {0x00115E, from_rom}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "entry $" << std::hex << c.entry);
        GameMachine m;
        set_up_raster_state(m, 0x0008);
        m.write32(A6 + 0x322C, 0x00000010);      // $322D(A6)
        m.write32(A6 + 0x40 - 0x14, 0x00000200);  // -$13(A6,D4.W), D4.W = $40
        m.a(6) = A6;
        m.d(4) = 0xFFFF0040;
        m.a(4) = A4;
        m.write8(A4, 0x01);
        m.a(0) = 0x00000100;
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        m.run_block(c.entry);
        EXPECT_EQ(m.a(0), 0x00000100u + c.added);
        EXPECT_EQ(m.read8(A4), 0x91);
        EXPECT_EQ(m.d(0) & 0xFFFF, 0x0098u);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    }
}

}  // namespace
