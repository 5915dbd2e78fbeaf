// Catch-up of the Z80, the YM2610's timers and interrupt line, and the samples made per frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "machine/machine.h"
#include "sound_fixture.h"

namespace {

using SoundTimingTest = SoundTest;

// Bank-0 register write as the Z80 makes it.
void ym_register(uint8_t reg, uint8_t value) {
    z80_port_out(Z80_PORT_YM_ADDRESS_A, reg);
    z80_port_out(Z80_PORT_YM_DATA_A, value);
}

TEST_F(SoundTimingTest, TimerPeriodsFromTheRegisters) {
    start();
    struct Case {
        uint8_t r24, r25, r26;
        int64_t period_a, period_b;
    } cases[] = {
        {0x00, 0x00, 0x00, 73728, 294912},
        {0xFF, 0x03, 0xFF, 72, 1152},
        {0x80, 0x02, 0x80, (1024 - 514) * 72, 128 * 1152},
        {0x00, 0xFE, 0x01, (1024 - 2) * 72, 255 * 1152},  // only the low two bits of $25 count
    };
    for (const Case& c : cases) {
        ym_register(0x24, c.r24);
        ym_register(0x25, c.r25);
        ym_register(0x26, c.r26);
        EXPECT_EQ(ym_timer_a_period(), c.period_a) << int(c.r24) << " " << int(c.r25);
        EXPECT_EQ(ym_timer_b_period(), c.period_b) << int(c.r26);
    }
}

TEST_F(SoundTimingTest, TimerControlStartsKeepsAndStops) {
    start();
    sound_timing.z80_clock = 1000;
    ym_register(0x27, 0x15);  // run A, interrupt A, clear flag A
    EXPECT_EQ(sound_timing.ym_timer_a_due, 1000 + 73728);
    sound_timing.z80_clock = 5000;
    ym_register(0x27, 0x15);  // already running: keeps its schedule
    EXPECT_EQ(sound_timing.ym_timer_a_due, 1000 + 73728);
    EXPECT_EQ(sound_timing.ym_timer_b_due, TIMER_STOPPED);

    ym_register(0x26, 0xFF);
    ym_register(0x27, 0x17);  // B starts from now, A keeps going
    EXPECT_EQ(sound_timing.ym_timer_b_due, 5000 + 1152);
    EXPECT_EQ(sound_timing.ym_timer_a_due, 1000 + 73728);

    // Overflows: exactly at the due cycle, and several at once after a long instruction-free gap.
    sound_timing.z80_clock = 5000 + 1151;
    ym_timer_update();
    EXPECT_EQ(sound_timing.ym_timer_flags, 0);
    sound_timing.z80_clock = 5000 + 1152;
    ym_timer_update();
    EXPECT_EQ(sound_timing.ym_timer_flags, 2);
    EXPECT_EQ(sound_timing.ym_timer_b_due, 5000 + 2 * 1152);
    sound_timing.z80_clock = 1000 + 73728 + 10;
    ym_timer_update();
    EXPECT_EQ(sound_timing.ym_timer_flags, 3);
    EXPECT_EQ(sound_timing.ym_timer_a_due, 1000 + 2 * 73728);
    EXPECT_EQ(sound_timing.ym_timer_b_due, 5000 + 61 * 1152);

    // $3F keeps both schedules and clears both flags.
    ym_register(0x27, 0x3F);
    EXPECT_EQ(sound_timing.ym_timer_flags, 0);
    EXPECT_EQ(sound_timing.ym_timer_a_due, 1000 + 2 * 73728);
    EXPECT_EQ(sound_timing.ym_timer_b_due, 5000 + 61 * 1152);

    ym_register(0x27, 0x14);  // A stops; B stops too since its run bit is clear
    EXPECT_EQ(sound_timing.ym_timer_a_due, TIMER_STOPPED);
    EXPECT_EQ(sound_timing.ym_timer_b_due, TIMER_STOPPED);
    sound_timing.z80_clock = INT64_MAX / 2;
    ym_timer_update();
    EXPECT_EQ(sound_timing.ym_timer_flags, 0);
    // Port 4 reads the flags.
    EXPECT_EQ(z80_port_in(Z80_PORT_YM_STATUS_A), 0);
}

// A program whose timer interrupt counts itself and re-arms the timer through register $27.
struct TimerCase {
    const char* name;
    uint8_t reg_high, value_high;  // period register(s)
    uint8_t reg_low, value_low;
    uint8_t control;               // run, interrupt and clear bits of the timer
    int64_t period;
    int interrupts;
};

class TimerInterruptTest : public SoundTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerInterruptTest, OneInterruptPerPeriod) {
    const TimerCase& c = GetParam();
    system_code(0)
        .ld_sp(0xFFFF).im1()
        .ym_a(c.reg_high, c.value_high).ym_a(c.reg_low, c.value_low).ym_a(0x27, c.control)
        .ei().jr_self();
    system_code(0x38)
        .push_af().push_hl().ld_hl(RAM_COUNTER).inc_at_hl()
        .ym_a(0x27, c.control)
        .pop_hl().pop_af().ei().reti();
    start();
    // The timer starts within the first 200 cycles; the next overflow is a period later.
    run_z80(c.period * c.interrupts + 200);
    EXPECT_EQ(ram(RAM_COUNTER), c.interrupts);
    EXPECT_EQ(irq_entries(), static_cast<uint64_t>(c.interrupts));
}

INSTANTIATE_TEST_SUITE_P(
    Timers, TimerInterruptTest,
    ::testing::Values(TimerCase{"A_TA0", 0x24, 0x00, 0x25, 0x00, 0x15, 73728, 10},
                      TimerCase{"A_TA1000", 0x24, 0xFA, 0x25, 0x00, 0x15, 1728, 100},
                      TimerCase{"B_TB255", 0x26, 0xFF, 0x26, 0xFF, 0x2A, 1152, 200},
                      TimerCase{"B_TB0", 0x26, 0x00, 0x26, 0x00, 0x2A, 294912, 3}),
    [](const ::testing::TestParamInfo<TimerCase>& info) { return std::string(info.param.name); });

// The interrupt is a level: it stays requested while flag and enable are set.
TEST_F(SoundTimingTest, InterruptHeldUntilTheFlagIsCleared) {
    system_code(0)
        .ld_sp(0xFFFF).im1().di()
        .ym_a(0x26, 0xFF).ym_a(0x27, 0x0A)  // run B with its interrupt, flag not cleared
        .wait_for(RAM_GO)
        .ym_a(0x27, 0x20)                   // clear flag B and stop B
        .jr_self();
    start();
    run_z80(1152 + 300);
    EXPECT_EQ(sound_timing.ym_timer_flags, 2);
    EXPECT_EQ(sound_cpu.z80.irq_line, 1);
    for (int i = 0; i < 5; ++i) {
        run_z80(5000);
        EXPECT_EQ(sound_cpu.z80.irq_line, 1);
    }
    EXPECT_EQ(irq_entries(), 0u);  // interrupts are disabled
    ram(RAM_GO) = 1;
    run_z80(200);
    EXPECT_EQ(sound_timing.ym_timer_flags, 0);
    EXPECT_EQ(sound_cpu.z80.irq_line, 0);
}

TEST_F(SoundTimingTest, HandlerThatLeavesTheFlagIsEnteredAgainAndAgain) {
    system_code(0).ld_sp(0xFFFF).im1().ym_a(0x26, 0xFF).ym_a(0x27, 0x0A).ei().jr_self();
    system_code(0x38).push_af().push_hl().ld_hl(RAM_COUNTER).inc_at_hl().pop_hl().pop_af().ei().reti();
    start();
    run_z80(1152 + 100);
    uint64_t first = irq_entries();
    EXPECT_GE(first, 1u);
    run_z80(1000);
    // A pass through the handler and back in takes under 100 cycles.
    EXPECT_GE(irq_entries() - first, 10u);
}

TEST_F(SoundTimingTest, CatchUpRunsWholeInstructionsToAThirdOfThe68000Clock) {
    // A loop of instructions of many lengths, with an interrupt now and then.
    system_code(0).ld_sp(0xFFFF).im1().ym_a(0x26, 0xF0).ym_a(0x27, 0x2A).ei();
    uint16_t loop = system_code(0).pc + 22;
    system_code(loop).db({0xDD, 0x21, 0x00, 0xF9, 0xDD, 0x34, 0x05, 0xE3, 0xED, 0xB0}).jp(loop);
    system_code(0x38).push_af().ym_a(0x27, 0x2A).pop_af().ei().reti();
    start();
    uint32_t step = 1;
    for (int i = 0; i < 3000; ++i) {
        step = step * 1103515245u + 12345u;
        cpu.cycles += (step >> 16) % 400;
        sound_catch_up();
        int64_t target = cpu.cycles / 3;
        ASSERT_GE(sound_timing.z80_clock, target);
        ASSERT_LT(sound_timing.z80_clock, target + 23 + 13);  // longest instruction and an interrupt entry
    }
    EXPECT_GT(irq_entries(), 0u);
    // A 68000 clock that has not moved on runs nothing.
    int64_t clock = sound_timing.z80_clock;
    sound_catch_up();
    EXPECT_EQ(sound_timing.z80_clock, clock);
}

// Samples are made up to the Z80's time before every chip write, and nowhere else until drained.
TEST_F(SoundTimingTest, ChipWritesLandAtTheirSamplePosition) {
    Z80Asm code = system_code(0);
    for (int i = 0; i < 1000; ++i) code.db({0x00});  // 4,000 cycles of NOPs
    code.ld_a(0x28).out_a(4)                          // OUT at cycle 4,007: 55 frames
        .ld_a(0x00).out_a(5)                          // OUT at cycle 4,025: still 55
        .jr_self();
    start();
    uint64_t key_writes = sound_timing.ym_key_writes;
    uint64_t bank0_writes = sound_timing.ym_bank0_writes;
    run_z80(6000);
    EXPECT_EQ(sound_timing.samples_generated, 55);
    EXPECT_EQ(sound_timing.audio_ring.fill, 55u);
    EXPECT_EQ(sound_timing.ym_key_writes - key_writes, 1u);
    EXPECT_EQ(sound_timing.ym_bank0_writes - bank0_writes, 1u);
    std::vector<YmFrame> out(4096);
    size_t n = audio_drain(out.data(), out.size());
    EXPECT_EQ(static_cast<int64_t>(n), sound_timing.z80_clock / 72);
}

TEST_F(SoundTimingTest, FramesOfSamples) {
    // A busy program that writes the chip all the time.
    uint16_t loop = 6;
    system_code(0).ld_sp(0xFFFF).im1().di();
    system_code(loop).ym_a(0x10, 0x55).ym_b(0x01, 0x10).jp(loop);
    start();
    std::vector<YmFrame> out(4096);
    size_t total = 0;
    for (int frame = 1; frame <= 120; ++frame) {
        cpu.cycles += CYCLES_PER_FRAME;
        size_t n = audio_drain(out.data(), out.size());
        EXPECT_TRUE(n == 938 || n == 939) << "frame " << frame << ": " << n;
        total += n;
        EXPECT_EQ(static_cast<int64_t>(total), sound_timing.z80_clock / 72);
    }
    EXPECT_EQ(total, static_cast<size_t>(120 * 67584 / 72));
}

TEST_F(SoundTimingTest, UndrainedSoundKeepsTheNewestRingful) {
    system_code(0).jr_self();
    start();
    run_z80(20000 * 72);
    std::vector<YmFrame> out(AUDIO_RING_FRAMES + 100);
    EXPECT_EQ(audio_drain(out.data(), 4096), 4096u);
    EXPECT_EQ(audio_drain(out.data(), out.size()), AUDIO_RING_FRAMES - 4096);
    EXPECT_EQ(audio_drain(out.data(), out.size()), 0u);
}

}  // namespace
