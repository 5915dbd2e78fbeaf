// Video RAM ports, the line counter, the raster timer, vertical blank and acknowledge.
#include "machine/video.h"

#include <gtest/gtest.h>

#include "core/cpu_state.h"
#include "machine/addresses.h"
#include "machine/bus.h"
#include "machine/machine.h"

namespace {

class VideoTest : public ::testing::Test {
protected:
    void SetUp() override {
        cpu = CpuState{};
        cpu.cycle_budget = INT64_MAX;
        irq_pending = 0;
        frame_start_cycle = 0;
        video_reset();
    }
};

TEST_F(VideoTest, DataPortStepsAndWrapsWithinItsHalf) {
    struct Case {
        uint16_t start;
        uint16_t modulo;
        uint32_t stored_at;   // vram index written
        uint16_t next_addr;   // address after the write
    };
    const Case cases[] = {
        {0x0000, 1, 0x0000, 0x0001},
        {0x7FFF, 1, 0x7FFF, 0x0000},  // the lower half wraps onto itself
        {0x87FF, 1, 0x87FF, 0x8800},  // bit 15 stays; $8800 folds onto $8000
        {0xFFFF, 1, 0x87FF, 0x8000},
        {0x7000, 32, 0x7000, 0x7020},  // text-layer column step
        {0x8000, 0xFFFF, 0x8000, 0xFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        video_reset();
        bus_write16(VRAM_ADDRESS, c.start);
        bus_write16(VRAM_MODULO, c.modulo);
        bus_write16(VRAM_DATA, 0xBEEF);
        EXPECT_EQ(video_state.vram[c.stored_at], 0xBEEF);
        EXPECT_EQ(video_state.vram_addr, c.next_addr);
    }
    EXPECT_EQ(vram_index(0x8800), 0x8000u);
}

TEST_F(VideoTest, ReadsDoNotAdvanceAndRepeatEveryEightBytes) {
    video_state.vram[0x1234] = 0x5678;
    bus_write16(VRAM_ADDRESS, 0x1234);
    EXPECT_EQ(bus_read16(VRAM_DATA), 0x5678);
    EXPECT_EQ(bus_read16(VRAM_DATA), 0x5678);
    EXPECT_EQ(bus_read16(VRAM_ADDRESS), 0x5678);
    EXPECT_EQ(bus_read16(0x3C0008), 0x5678);  // $3C0008 reads as $3C0000
    EXPECT_EQ(bus_read16(0x3DFFF2), 0x5678);
    EXPECT_EQ(bus_read16(VRAM_MODULO), 1);
    EXPECT_EQ(bus_read16(IRQ_ACKNOWLEDGE), 1);  // reads as the modulo
    EXPECT_EQ(video_state.vram_addr, 0x1234);
    EXPECT_EQ(bus_read8(0x3C0003), 0x78);
}

TEST_F(VideoTest, ByteWriteStoresTheByteTwiceAndAdvances) {
    bus_write16(VRAM_ADDRESS, 0x0100);
    bus_write8(0x3C0003, 0x12);
    EXPECT_EQ(video_state.vram[0x0100], 0x1212);
    EXPECT_EQ(video_state.vram_addr, 0x0101);
}

TEST_F(VideoTest, WritesRepeatEverySixteenBytesAndTheLastRegisterIsIgnored) {
    bus_write16(0x3C0010, 0x0200);  // VRAM_ADDRESS again
    bus_write16(0x3DFFF2, 0xAAAA);  // VRAM_DATA at the top of the range
    EXPECT_EQ(video_state.vram[0x0200], 0xAAAA);
    VideoState before = video_state;
    bus_write16(0x3C000E, 0xFFFF);
    EXPECT_EQ(video_state.vram_addr, before.vram_addr);
    EXPECT_EQ(video_state.lspc_mode, before.lspc_mode);
    EXPECT_EQ(video_state.timer_reload, before.timer_reload);
}

TEST_F(VideoTest, ControlWriteSplitsIntoModeSpeedAndDisable) {
    bus_write16(VIDEO_CONTROL, 0x05F8);
    EXPECT_EQ(video_state.auto_anim_speed, 5);
    EXPECT_EQ(video_state.lspc_mode, 0xF0);
    EXPECT_EQ(video_state.auto_anim_disable, 1);
    bus_write16(VIDEO_CONTROL, 0x0007);
    EXPECT_EQ(video_state.lspc_mode, 0);
    EXPECT_EQ(video_state.auto_anim_disable, 0);
}

TEST_F(VideoTest, LineCounterFollowsTheFrame) {
    struct Case {
        int64_t since_frame_start;
        uint16_t counter;  // bits 7-15
    };
    const Case cases[] = {
        {0, 0x100},                 // line -16
        {-100, 0x100},              // less than a line before: still line 0 of the count
        {16 * 768, 0x110},          // picture line 0
        {184320 + 574, 0x1F0},      // where vertical blank is raised
        {255 * 768 + 767, 0x1FF},
        {256 * 768, 0x0F8},         // line 240
        {263 * 768 + 767, 0x0FF},   // not seen in a run: the frame start moves on before line 247
    };
    video_state.auto_anim_counter = 0x0D;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.since_frame_start);
        frame_start_cycle = 202752 * 3;
        cpu.cycles = frame_start_cycle + c.since_frame_start;
        EXPECT_EQ(bus_read16(VIDEO_CONTROL), c.counter << 7 | 5);
    }
}

TEST_F(VideoTest, RasterTimerKeepsItsRhythmFromEachDeadline) {
    bus_write16(VIDEO_CONTROL, 0x00B0);
    bus_write16(TIMER_RELOAD_HIGH, 0);
    cpu.cycles = 1000;
    bus_write16(TIMER_RELOAD_LOW, 383);
    EXPECT_EQ(timer_deadline_get(), 1000 + 768);
    EXPECT_LE(cpu.cycle_budget, 1000 + 768);

    int64_t expected = 1000 + 768;
    for (int i = 0; i < 4; ++i) {
        cpu.cycles = expected + 37 * i;  // served late: the rhythm does not drift
        irq_pending = 0;
        timer_fire();
        EXPECT_EQ(irq_pending, IRQ_TIMER);
        expected += 768;
        EXPECT_EQ(timer_deadline_get(), expected);
    }
}

TEST_F(VideoTest, RasterTimerStartAndStopConditions) {
    // Without the reload-restart bit a reload does not start the timer.
    bus_write16(VIDEO_CONTROL, 0x0090);
    bus_write16(TIMER_RELOAD_LOW, 383);
    EXPECT_EQ(timer_deadline_get(), TIMER_OFF);

    // Vertical blank restarts it with $40; without $80 it fires once.
    bus_write16(VIDEO_CONTROL, 0x0050);
    cpu.cycles = 5000;
    video_vblank();
    EXPECT_EQ(timer_deadline_get(), 5768);
    irq_pending = 0;
    timer_fire();
    EXPECT_EQ(irq_pending, IRQ_TIMER);
    EXPECT_EQ(timer_deadline_get(), TIMER_OFF);

    // Interrupts disabled: it still runs but raises nothing.
    bus_write16(VIDEO_CONTROL, 0x00A0);
    bus_write16(TIMER_RELOAD_LOW, 9);
    EXPECT_EQ(timer_deadline_get(), 5000 + 20);
    irq_pending = 0;
    timer_fire();
    EXPECT_EQ(irq_pending, 0);
    EXPECT_EQ(timer_deadline_get(), 5020 + 20);

    // A reload of $FFFFFFFF turns it off at restart.
    bus_write16(TIMER_RELOAD_HIGH, 0xFFFF);
    bus_write16(TIMER_RELOAD_LOW, 0xFFFF);
    EXPECT_EQ(timer_deadline_get(), TIMER_OFF);

    // The largest usable reload is computed in 64 bits.
    bus_write16(TIMER_RELOAD_LOW, 0xFFFE);
    EXPECT_EQ(timer_deadline_get(), 5000 + 2 * int64_t{0xFFFFFFFF});
}

TEST_F(VideoTest, AcknowledgeClearsTheChosenBits) {
    struct Case {
        uint16_t value;
        uint8_t left;
    };
    const Case cases[] = {{7, 0}, {4, IRQ_TIMER | IRQ_RESET}, {2, IRQ_VBLANK | IRQ_RESET},
                          {1, IRQ_VBLANK | IRQ_TIMER}, {0, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        irq_pending = IRQ_VBLANK | IRQ_TIMER | IRQ_RESET;
        bus_write16(IRQ_ACKNOWLEDGE, c.value);
        EXPECT_EQ(irq_pending, c.left);
    }
}

TEST_F(VideoTest, VblankRaisesLevelOneAndStepsAnimation) {
    bus_write16(VIDEO_CONTROL, 0x0500);  // speed 5
    for (int frame = 1; frame <= 12; ++frame) {
        irq_pending = 0;
        video_vblank();
        EXPECT_EQ(irq_pending, IRQ_VBLANK);
        // The first blank steps at once, then every sixth.
        EXPECT_EQ(video_state.auto_anim_counter, (frame + 5) / 6) << "frame " << frame;
    }
    bus_write16(VIDEO_CONTROL, 0x0508);  // disabled
    for (int i = 0; i < 12; ++i) video_vblank();
    EXPECT_EQ(video_state.auto_anim_counter, 2);
}

TEST_F(VideoTest, ResetRestoresThePortsAndStopsTheTimer) {
    bus_write16(VIDEO_CONTROL, 0x07B8);
    bus_write16(VRAM_MODULO, 5);
    bus_write16(TIMER_RELOAD_LOW, 10);
    bus_write16(VRAM_ADDRESS, 0x4000);
    irq_pending = IRQ_VBLANK;
    video_reset();
    EXPECT_EQ(timer_deadline_get(), TIMER_OFF);
    EXPECT_EQ(video_state.lspc_mode, 0);
    EXPECT_EQ(irq_pending, IRQ_VBLANK);
    bus_write16(VRAM_DATA, 0x1111);
    bus_write16(VRAM_DATA, 0x2222);
    EXPECT_EQ(video_state.vram[0], 0x1111);
    EXPECT_EQ(video_state.vram[1], 0x2222);
}

}  // namespace
