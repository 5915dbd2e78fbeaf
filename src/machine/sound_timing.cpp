// Lazy catch-up of the Z80 to the 68000's time, the YM2610's timers as seen by the Z80, and the
// sample generation into the audio ring.
#include <algorithm>
#include <cstdio>

#include "core/processor_port.h"
#include "machine/sound.h"
#include "machine/sound_state.h"

SoundTiming sound_timing;

namespace {

constexpr uint8_t REG_TIMER_A_HIGH = 0x24;
constexpr uint8_t REG_TIMER_A_LOW = 0x25;
constexpr uint8_t REG_TIMER_B = 0x26;
constexpr uint8_t REG_TIMER_CONTROL = 0x27;
constexpr uint8_t REG_KEY_ON = 0x28;

// The clear bits act only at the moment of a control write. They stay in the stored control byte,
// but ym_interrupt_line looks at the two IRQ bits alone.
enum : uint8_t {
    CTRL_RUN_A = 0x01,
    CTRL_RUN_B = 0x02,
    CTRL_IRQ_A = 0x04,
    CTRL_IRQ_B = 0x08,
    CTRL_CLEAR_A = 0x10,
    CTRL_CLEAR_B = 0x20,
};
// ym_port_in returns these bits unchanged as the status byte.
enum : uint8_t { FLAG_TIMER_A = 0x01, FLAG_TIMER_B = 0x02 };

constexpr long long TRACE_EVERY_FRAMES = 60;

uint8_t bank0_register(uint8_t reg) { return sound_timing.ym_shadow.registers[0][reg]; }

void trace_timer_control(uint8_t value) {
    const SoundTiming& t = sound_timing;
    std::fprintf(stderr,
                 "[ym] f=%lld timer ctrl %02X ctrl=%02X status=%02X ta=%02X%02X tb=%02X clock=%lld "
                 "da=%lld db=%lld\n",
                 sound_trace_frame_number(), value, t.ym_timer_ctrl, t.ym_timer_flags,
                 bank0_register(REG_TIMER_A_LOW), bank0_register(REG_TIMER_A_HIGH),
                 bank0_register(REG_TIMER_B), static_cast<long long>(t.z80_clock),
                 static_cast<long long>(t.ym_timer_a_due), static_cast<long long>(t.ym_timer_b_due));
}

// Expects ym_port_out to have run ym_timer_update first, so overflows up to now are already
// flagged and only the change of the run bits matters here.
void write_timer_control(uint8_t value) {
    SoundTiming& t = sound_timing;
    uint8_t old = t.ym_timer_ctrl;
    // Starting a timer schedules it from now; a timer already running keeps its schedule.
    if (!(value & CTRL_RUN_A)) t.ym_timer_a_due = TIMER_STOPPED;
    else if (!(old & CTRL_RUN_A)) t.ym_timer_a_due = t.z80_clock + ym_timer_a_period();
    if (!(value & CTRL_RUN_B)) t.ym_timer_b_due = TIMER_STOPPED;
    else if (!(old & CTRL_RUN_B)) t.ym_timer_b_due = t.z80_clock + ym_timer_b_period();
    // Clearing drops the flag but leaves the schedule alone, so a running timer raises it again at
    // its next overflow.
    if (value & CTRL_CLEAR_A) t.ym_timer_flags &= static_cast<uint8_t>(~FLAG_TIMER_A);
    if (value & CTRL_CLEAR_B) t.ym_timer_flags &= static_cast<uint8_t>(~FLAG_TIMER_B);
    // The next write compares its run bits with this value; a stale one would reschedule a timer
    // that is already running.
    t.ym_timer_ctrl = value;
}

// The program counter is read only when the Z80 has a context, so the line can be printed before
// the sound side is set up.
void trace_state_line(uint64_t fill) {
    const SoundTiming& t = sound_timing;
    const SoundCpuState& s = sound_cpu;
    std::fprintf(stderr,
                 "[audio] f=%lld pc=%04X bios=%d banks=%05X/%05X/%05X/%05X cmd=%02X rpy=%02X ring=%zu "
                 "n=%lld ym=%02X ctrl=%02X ip=%d w=%lld key=%lld irq=%lld nmi=%lld\n",
                 sound_trace_frame_number(), s.z80.context ? z80_pc(s.z80) : 0,
                 static_cast<int>(s.sound_rom_is_board), s.z80_bank_base[0], s.z80_bank_base[1],
                 s.z80_bank_base[2], s.z80_bank_base[3], s.sound_cmd, s.sound_reply,
                 static_cast<size_t>(fill), static_cast<long long>(t.samples_generated),
                 t.ym_timer_flags, t.ym_timer_ctrl, static_cast<int>(s.z80.irq_line),
                 static_cast<long long>(t.ym_bank0_writes), static_cast<long long>(t.ym_key_writes),
                 static_cast<long long>(t.z80_irq_entries), static_cast<long long>(t.z80_nmi_entries));
}

}  // namespace

// The high register gives the upper eight bits of a 10-bit count, the low register its last two.
// $FF and 3 make 1023, one count or 72 cycles; all zeros make 1024 counts, 73,728 cycles. The
// result is never 0, which lets the loop in ym_timer_update end.
int64_t ym_timer_a_period() {
    int64_t ta = bank0_register(REG_TIMER_A_HIGH) << 2 | (bank0_register(REG_TIMER_A_LOW) & 3);
    return (1024 - ta) * Z80_CYCLES_PER_TIMER_A_COUNT;
}

// Register $FF gives 1,152 cycles and 0 gives 294,912; like timer A's, the period is never 0.
int64_t ym_timer_b_period() {
    return (256 - int64_t{bank0_register(REG_TIMER_B)}) * Z80_CYCLES_PER_TIMER_B_COUNT;
}

void sound_timing_reset() {
    SoundTiming& t = sound_timing;
    t.ym_shadow = YmRegisterShadow{};
    t.ym_timer_ctrl = 0;
    t.ym_timer_flags = 0;
    t.ym_timer_a_due = TIMER_STOPPED;
    t.ym_timer_b_due = TIMER_STOPPED;
    // The clock joins the 68000's present time instead of starting at 0, so sound_catch_up has no
    // past to run through.
    t.z80_clock = processor_now() / M68K_CYCLES_PER_Z80_CYCLE;
    ym_reset();
    // Counted from the same clock, so no samples are made for the time before the reset.
    t.samples_generated = t.z80_clock / Z80_CYCLES_PER_SAMPLE;
}

// Steps from the old due time and not from the clock, so late calls cause no drift. Due at 1000
// with a period of 72 and the clock at 1100, timer A moves on to 1072, then 1144, and its flag is
// set. The period is read at each overflow, so new timer registers take effect from the next
// reload. A stopped timer relies on TIMER_STOPPED lying beyond the clock.
void ym_timer_update() {
    SoundTiming& t = sound_timing;
    while (t.z80_clock >= t.ym_timer_a_due) {
        t.ym_timer_a_due += ym_timer_a_period();
        t.ym_timer_flags |= FLAG_TIMER_A;
    }
    while (t.z80_clock >= t.ym_timer_b_due) {
        t.ym_timer_b_due += ym_timer_b_period();
        t.ym_timer_flags |= FLAG_TIMER_B;
    }
}

// A level, not a pulse: it stays at 1 until the flag is cleared or its IRQ bit is taken away. With
// that bit off the flag still shows in the status byte for polling.
uint8_t ym_interrupt_line() {
    uint8_t flags = sound_timing.ym_timer_flags;
    uint8_t ctrl = sound_timing.ym_timer_ctrl;
    return ((flags & FLAG_TIMER_A) && (ctrl & CTRL_IRQ_A)) || ((flags & FLAG_TIMER_B) && (ctrl & CTRL_IRQ_B));
}

void ym_generate_to_now() {
    SoundTiming& t = sound_timing;
    // Whole samples only: at clock 7,250 the target is 100, and the 50 cycles left over count
    // towards the next one.
    int64_t target = t.z80_clock / Z80_CYCLES_PER_SAMPLE;
    // Also keeps the difference below from going negative, which the unsigned cast would turn into
    // a huge count.
    if (t.samples_generated >= target) return;
    audio_ring_produce(t.audio_ring, static_cast<uint64_t>(target - t.samples_generated), ym_generate);
    t.samples_generated = target;
}

uint8_t ym_port_in(uint8_t port) {
    ym_timer_update();
    switch (port) {
    case Z80_PORT_YM_STATUS_A:
        return sound_timing.ym_timer_flags;
    case Z80_PORT_YM_DATA_A:
        return bank0_register(sound_timing.ym_shadow.selected[0]);
    default:
        // The chip must reach the present before it is read; the two ports above are answered from
        // state kept here and need no samples.
        ym_generate_to_now();
        return ym_read(port & 3);
    }
}

void ym_port_out(uint8_t port, uint8_t value) {
    SoundTiming& t = sound_timing;
    // Comes before the registers change, so that overflows already due use the old periods and
    // control.
    ym_timer_update();
    // Bit 1 of the port picks the bank, bit 0 address or data: port 6 selects a register in bank
    // 1.
    unsigned bank = (port & 3) >> 1;
    if (!(port & 1)) {
        t.ym_shadow.selected[bank] = value;
    } else {
        uint8_t reg = t.ym_shadow.selected[bank];
        t.ym_shadow.registers[bank][reg] = value;
        if (bank == 0) {
            ++t.ym_bank0_writes;
            if (reg == REG_KEY_ON) ++t.ym_key_writes;
            if (reg == REG_TIMER_CONTROL) {
                // Traced before the write takes effect, so the line shows the new value beside the
                // old control byte and due times.
                if (t.audio_trace) trace_timer_control(value);
                write_timer_control(value);
            }
        }
    }
    // The chip sees the write at its own sample position.
    ym_generate_to_now();
    ym_write(port & 3, value);
}

void sound_catch_up() {
    SoundTiming& t = sound_timing;
    // The last instruction may run past the target. With the 68000 at 3,000 the target is 1,000; a
    // Z80 that ends at 1,009 then waits until the 68000 reaches 3,030.
    int64_t target = processor_now() / M68K_CYCLES_PER_Z80_CYCLE;
    if (t.z80_clock >= target) return;
    Z80Core& z80 = sound_cpu.z80;
    if (!z80.context) {
        // Nothing to run before the sound side is set up.
        t.z80_clock = target;
        return;
    }
    uint16_t pc = z80_pc(z80);
    while (t.z80_clock < target) {
        // Refreshed before every step, so an overflow or a control write during the last one is
        // seen by the next.
        z80.irq_line = ym_interrupt_line();
        if (!t.step_idle_halts && z80_idle_in_halt(z80)) {
            // Nothing can wake a halted core before the target or a timer's overflow: skip there.
            int64_t until = std::min({target, t.ym_timer_a_due, t.ym_timer_b_due});
            // A halted Z80 spends four cycles a step, so the distance is rounded up: 10 cycles
            // left make 3 steps. At least one step keeps the loop moving.
            int64_t steps = std::max<int64_t>(1, (until - t.z80_clock + 3) / 4);
            t.z80_clock += static_cast<int64_t>(z80_skip_halt(z80, static_cast<uint64_t>(steps)));
            ym_timer_update();
            continue;
        }
        uint32_t tstates = z80_step(z80);
        uint16_t now = z80_pc(z80);
        // Counts arrivals only: an instruction that leaves the program counter on the entry
        // address is not counted again.
        if (now != pc) {
            if (now == Z80_IRQ_YM_TIMERS) ++t.z80_irq_entries;
            else if (now == Z80_NMI_ENTRY) ++t.z80_nmi_entries;
        }
        pc = now;
        t.z80_clock += tstates;
        ym_timer_update();
    }
}

size_t audio_drain(YmFrame* out, size_t max_frames) {
    SoundTiming& t = sound_timing;
    // The Z80 must catch up first, because ym_generate_to_now measures its target from the Z80's
    // clock.
    sound_catch_up();
    ym_generate_to_now();
    if (t.audio_trace) {
        long long frame = sound_trace_frame_number();
        // Several drains within one frame print a single line.
        if (frame != t.audio_trace_frame && frame % TRACE_EVERY_FRAMES == 0) {
            trace_state_line(t.audio_ring.fill);
            t.audio_trace_frame = frame;
        }
    }
    return audio_ring_take(t.audio_ring, out, max_frames);
}
