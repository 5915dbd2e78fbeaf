// run_until and the watchdog on a machine whose program only loops.
#include <gtest/gtest.h>

#include <vector>

#include "core/cpu_state.h"
#include "core/exec.h"
#include "machine/bus.h"
#include "machine/machine.h"
#include "machine/video.h"

namespace {

void put_long(std::vector<uint8_t>& image, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) image[at + i] = uint8_t(v >> (24 - 8 * i));
}

// Both ROMs hold a reset vector to a `bra.s *` at offset $400.
struct LoopMachine {
    std::vector<uint8_t> prog = std::vector<uint8_t>(0x300000);
    std::vector<uint8_t> sys = std::vector<uint8_t>(0x20000);
    LoopMachine() {
        for (std::vector<uint8_t>* image : {&prog, &sys}) {
            put_long(*image, 0, 0x0010F300);
            (*image)[0x400] = 0x60;
            (*image)[0x401] = 0xFE;
        }
        put_long(prog, 4, 0x400);
        put_long(sys, 4, 0xC00400);
        BusConfig config{prog.data(), prog.size(), sys.data(), WITH_BACKUP_RAM, 0};
        EXPECT_TRUE(bus_init(config));
        exec_init(nullptr, 0, 1);
        machine_power_on();
    }
};

}  // namespace

TEST(RunUntil, TargetInThePastDoesNothing) {
    LoopMachine m;
    run_until(1000);
    int64_t now = cpu.cycles;
    EXPECT_GE(now, 1000);
    video_state.timer_deadline = now - 10;  // overdue
    irq_pending = 0;
    run_until(now);
    run_until(now - 500);
    EXPECT_EQ(cpu.cycles, now);
    EXPECT_EQ(video_state.timer_deadline, now - 10);
    EXPECT_EQ(irq_pending, 0);
    video_state.timer_deadline = TIMER_OFF;
}

TEST(RunUntil, UnkickedWatchdogResetsTheMachineAndTimeRunsOn) {
    LoopMachine m;
    EXPECT_EQ(watchdog_deadline, WATCHDOG_PERIOD);
    run_until(100000);
    watchdog_kick();
    EXPECT_EQ(watchdog_deadline, cpu.cycles + WATCHDOG_PERIOD);

    int64_t due = watchdog_deadline;
    bank_write(ROM_BANK_SELECT, 1);
    select_vectors(0);
    irq_pending = IRQ_VBLANK | IRQ_TIMER;
    frame_start_cycle = 123;
    run_until(due + 5000);
    EXPECT_GE(cpu.cycles, due + 5000);
    EXPECT_EQ(frame_start_cycle, 123);              // the frame loop's time is untouched
    EXPECT_EQ(irq_pending, IRQ_RESET);              // only the reset interrupt is pending
    EXPECT_EQ(rom2_bank_offset, 0u);                // bank 0 again
    EXPECT_EQ(bus_peek16(0x000004), 0x00C0);        // system vectors again
    EXPECT_EQ(video_state.timer_deadline, TIMER_OFF);
    // The reset came at the first block boundary at or after the deadline and restarted the
    // watchdog from there.
    EXPECT_GE(watchdog_deadline, due + WATCHDOG_PERIOD);
    EXPECT_LT(watchdog_deadline, due + WATCHDOG_PERIOD + 64);
    EXPECT_EQ(cpu.m68k_regs[REG_PC] & 0xFFFFFF, 0xC00400u);
}
