// The debug monitor's frame loop: the page chosen at entry, the value each page entry loads,
// the cursor and records it queues, and button A stepping through the seven pages.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_machine.h"
#include "machine/machine.h"
#include "machine/video.h"

namespace {

constexpr uint32_t MONITOR_MAIN = 0xC162C4;
constexpr uint32_t FRAME_POINT = 0xC16354;
constexpr uint32_t RUN_MESSAGE_LIST = 0xC1871E;
constexpr uint32_t READ_INPUTS = 0xC1850E;
constexpr uint32_t PAGE_CURSORS = 0xC16330;
constexpr uint32_t PAGE_RECORDS = 0xC16338;
constexpr uint32_t PAGE_ROUTINES = 0xC163AC;
constexpr uint32_t PAGE_FRAME_RECORD = 0xC16FF4;
constexpr uint32_t TEST_PAGE_ROUTINE = 0xC1F900;  // test-only page routines, 16 bytes apart
constexpr uint32_t TEST_PAGE_RECORD = 0xC1F000;   // and records, one apart

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t REGISTER_SAVE = 0x10FD00;
constexpr uint32_t VRAM_EDIT_ADDRESS = 0x10FD6A;
constexpr uint32_t EDIT_ADDRESS = 0x10FD66;
constexpr uint32_t REGISTER_INDEX = 0x10FD6E;
constexpr uint32_t MONITOR_VALUE = 0x10FD70;
constexpr uint32_t MONITOR_PAGE = 0x10FD74;
constexpr uint32_t MONITOR_CURSOR = 0x10FD76;
constexpr uint32_t FRAME_COUNT = 0x10FD78;
constexpr uint32_t INPUT_REPEAT = 0x10FD98;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST = 0x10FF00;

constexpr uint8_t BUTTON_A = 0x10;
constexpr int Z = 2;  // m68k_flags order: x, n, z, v, c, s, t, mask

struct PageCall {
    int page;
    uint8_t d3;
    int draws_before;
    uint32_t a5;
};

struct MonitorLoop {
    GameMachine m;
    std::vector<uint8_t> inputs;  // p1_input_repeat of each frame, then 0
    int frames = 0;
    int draws = 0;
    std::vector<std::vector<uint32_t>> drawn;  // the list's longs at each draw
    std::vector<PageCall> calls;
    std::vector<int64_t> deadlines;  // the watchdog's deadline at each draw
    uint32_t a5_left_by_page = SYS_A5;

    explicit MonitorLoop(uint16_t page) {
        m.a(5) = SYS_A5;
        m.write16(MONITOR_PAGE, page);
        m.write16(MONITOR_CURSOR, 0xFFFF);
        m.write32(MONITOR_VALUE, 0xDEADBEEF);
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
        m.patch_rom(PAGE_CURSORS, {0x0102, 0x0304, 0x0506, 0x07FF});
        std::vector<uint16_t> records, routines;
        for (uint32_t p = 0; p < 7; ++p) {
            records.insert(records.end(), {uint16_t((TEST_PAGE_RECORD + p) >> 16), uint16_t(TEST_PAGE_RECORD + p)});
            const uint32_t routine = TEST_PAGE_ROUTINE + 16 * p;
            routines.insert(routines.end(), {uint16_t(routine >> 16), uint16_t(routine)});
            m.stand_in(routine, [this, p](GameMachine& g) {
                calls.push_back({int(p), uint8_t(g.d(3)), draws, g.a(5)});
                g.a(5) = a5_left_by_page;
            });
        }
        m.patch_rom(PAGE_RECORDS, records);
        m.patch_rom(PAGE_ROUTINES, routines);
        m.stand_in(RUN_MESSAGE_LIST, [this](GameMachine& g) {
            ++draws;
            deadlines.push_back(watchdog_deadline);
            std::vector<uint32_t> list;
            for (uint32_t a = MESSAGE_LIST; a < g.read32(MESSAGE_LIST_END); a += 4) list.push_back(g.read32(a));
            drawn.push_back(list);
            g.write32(MESSAGE_LIST_END, MESSAGE_LIST);
        });
        m.stand_in(READ_INPUTS, [this](GameMachine& g) {
            g.write8(INPUT_REPEAT, size_t(frames) < inputs.size() ? inputs[size_t(frames)] : 0);
            ++frames;
        });
    }

    // Enters the monitor and runs until the first page routine has returned to the frame point.
    void enter(bool z) {
        m.pc() = MONITOR_MAIN;
        m.flag(Z) = z ? 1 : 0;
        ASSERT_TRUE(m.run_until(FRAME_POINT, 5'000'000));
        ASSERT_EQ(calls.size(), 1u);
    }
};

TEST(MonitorMain, EntryChoosesThePageAndLoadsItsValue) {
    struct Case {
        bool z;
        uint16_t page;
        int shown;
        uint32_t value;  // monitor_value after the entry
    };
    const Case cases[] = {
        {false, 3, 5, 0xDEADBEEF},  // Z clear: the step page, no value loaded
        {false, 6, 5, 0xDEADBEEF},
        {true, 0, 0, 0xDEADBEEF},
        {true, 1, 1, 0xDEADBEEF},
        {true, 2, 2, 0xBEEFBEEF},  // the word at the edit address, bit 0 cleared
        {true, 3, 3, 0x5A5ABEEF},  // the video word at the low word of the edit address
        {true, 4, 4, 0x01234567},  // the saved D0, whatever register the page last showed
        {true, 5, 5, 0xDEADBEEF},
        {true, 6, 6, 0xDEADBEEF},
    };
    for (const Case& c : cases) {
        MonitorLoop t(c.page);
        t.m.write32(EDIT_ADDRESS, 0x0010F201);
        t.m.write16(0x10F200, 0xBEEF);
        t.m.write32(VRAM_EDIT_ADDRESS, 0x00017123);
        video_state.vram[vram_index(0x7123)] = 0x5A5A;
        t.m.write32(REGISTER_SAVE, 0x01234567);
        t.m.write16(REGISTER_INDEX, 9);
        t.inputs = {0x4C};
        t.enter(c.z);
        EXPECT_EQ(t.m.read16(MONITOR_PAGE), c.shown) << c.page;
        EXPECT_EQ(t.m.read32(MONITOR_VALUE), c.value) << c.page;
        EXPECT_EQ(t.m.read16(MONITOR_CURSOR), c.shown + 1) << c.page;
        ASSERT_EQ(t.drawn.size(), 1u);
        EXPECT_EQ(t.drawn[0], (std::vector<uint32_t>{PAGE_FRAME_RECORD, TEST_PAGE_RECORD + uint32_t(c.shown)}));
        EXPECT_EQ(t.calls[0].page, c.shown);
        EXPECT_EQ(t.calls[0].d3, 0x4C);  // the page sees the controls in D3
        EXPECT_EQ(t.calls[0].draws_before, 1);
        EXPECT_EQ(t.m.read16(FRAME_COUNT), 1);
        if (c.shown == 3) {
            EXPECT_EQ(video_state.vram_addr, 0x7123);
        }
    }
}

TEST(MonitorMain, ButtonAMovesToTheNextPageWithoutRunningOne) {
    struct Case {
        uint16_t page;
        int next;
    };
    for (const Case& c : {Case{6, 0}, Case{5, 6}, Case{0, 1}, Case{3, 4}}) {
        MonitorLoop t(c.page);
        t.m.write32(REGISTER_SAVE, 0x76543210);
        t.inputs = {uint8_t(BUTTON_A | 0x41)};  // A with up and C: only the page changes
        t.enter(true);
        EXPECT_EQ(t.m.read16(MONITOR_PAGE), c.next) << c.page;
        EXPECT_EQ(t.calls[0].page, c.next);
        EXPECT_EQ(t.calls[0].draws_before, 2);  // run in the frame after the change
        EXPECT_EQ(t.m.read16(MONITOR_CURSOR), c.next + 1);
        ASSERT_EQ(t.drawn.size(), 2u);
        EXPECT_EQ(t.drawn[1], (std::vector<uint32_t>{PAGE_FRAME_RECORD, TEST_PAGE_RECORD + uint32_t(c.next)}));
        EXPECT_EQ(t.m.read16(FRAME_COUNT), 2);
        EXPECT_EQ(t.m.read32(MONITOR_VALUE), c.next == 4 ? 0x76543210u : 0xDEADBEEFu);
    }
}

// Each frame kicks the watchdog before its draw, and sets A5 again whatever the page left in it.
TEST(MonitorMain, ThePageRoutineRunsOncePerFrameWithThatFramesControls) {
    MonitorLoop t(1);
    t.inputs = {0x02, 0x08, 0x40};
    t.a5_left_by_page = 0x123456;
    watchdog_deadline = -1;  // unkicked
    t.enter(true);
    for (size_t frame = 2; frame <= 3; ++frame) {
        // To the next call of the page routine, through it and back to the frame point.
        ASSERT_TRUE(t.m.run_until(TEST_PAGE_ROUTINE + 16, 1'000'000));
        ASSERT_TRUE(t.m.run_until(FRAME_POINT, 1'000'000));
        ASSERT_EQ(t.calls.size(), frame);
        EXPECT_EQ(t.calls.back().d3, t.inputs[frame - 1]);
        EXPECT_EQ(t.calls.back().draws_before, int(frame));
        EXPECT_EQ(t.calls.back().a5, SYS_A5);
        EXPECT_EQ(t.m.read16(FRAME_COUNT), frame);
    }
    ASSERT_EQ(t.deadlines.size(), 3u);
    EXPECT_GE(t.deadlines[0], WATCHDOG_PERIOD);
    EXPECT_GT(t.deadlines[1], t.deadlines[0]);
    EXPECT_GT(t.deadlines[2], t.deadlines[1]);
    EXPECT_EQ(t.m.read16(MONITOR_PAGE), 1);
    EXPECT_EQ(t.m.read16(MONITOR_CURSOR), 2);  // the page entry ran only once
    EXPECT_EQ(t.drawn[1], std::vector<uint32_t>{});
}

}  // namespace
