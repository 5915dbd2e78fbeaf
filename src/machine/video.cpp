/*
 * Carries out the 68000's reads and writes of video RAM and the video registers, and runs the
 * raster timer and the auto-animation counter. Register writes change video_state, which the
 * vertical blank and the timer then act on. The timer's deadline is set by a reload write, by the
 * vertical blank or by timer_fire itself, and goes to processor_stop_by each time. Interrupts are
 * bits in the shared irq_pending: video_vblank and timer_fire set them, an acknowledge write
 * clears them.
 */
#include "machine/video.h"

#include <cstring>

#include "core/processor_port.h"
#include "machine/addresses.h"
#include "machine/machine.h"
#include "machine/render_inputs.h"

VideoState video_state;

namespace {

constexpr uint32_t TIMER_RELOAD_DISABLED = 0xFFFFFFFF;

// The period counts pixel clocks, two 68000 cycles each.
int64_t timer_period() { return 2 * (static_cast<int64_t>(video_state.timer_reload) + 1); }

void timer_restart(int64_t base) {
    if (video_state.timer_reload == TIMER_RELOAD_DISABLED) {
        video_state.timer_deadline = TIMER_OFF;
        return;
    }
    video_state.timer_deadline = base + timer_period();
    processor_stop_by(video_state.timer_deadline);
}

// Lines -16 to 239 count $100-$1FF, lines 240 to 246 $F8-$FE. The frame start moves on before
// line 247 runs (machine_run_frame), so that line reads $FF at its first cycle and $100 after it,
// as line -16 of the next frame does.
uint16_t line_counter_word() {
    int64_t line = (processor_now() - frame_start_cycle) / CYCLES_PER_LINE;
    // Ten lines into the frame the counter is $10A, which reads as $8500 with the animation bits
    // at 0.
    int64_t counter = line + 256 <= 0x1FF ? line + 256 : line - 8;
    return static_cast<uint16_t>(static_cast<uint64_t>(counter) << 7 |
                                 (video_state.auto_anim_counter & 7));
}

// One write can acknowledge several interrupts; the processor is told afterwards, once irq_pending
// is final.
void acknowledge_irqs(uint16_t value) {
    if (value & 1) irq_pending &= static_cast<uint8_t>(~IRQ_RESET);
    if (value & 2) irq_pending &= static_cast<uint8_t>(~IRQ_TIMER);
    if (value & 4) irq_pending &= static_cast<uint8_t>(~IRQ_VBLANK);
    processor_interrupts_changed();
}

}  // namespace

uint16_t video_reg_read(uint32_t address) {
    switch (address & 6) {
        case VRAM_ADDRESS & 6:
        case VRAM_DATA & 6:
            // Reading leaves the address where it is; only a data write steps it.
            return video_state.vram[vram_index(video_state.vram_addr)];
        case VRAM_MODULO & 6:
            return video_state.vram_modulo;
        default:
            return line_counter_word();
    }
}

void video_reg_write(uint32_t address, uint16_t value) {
    VideoState& v = video_state;
    switch (address & 0xE) {
        case VRAM_ADDRESS & 0xE:
            v.vram_addr = value;
            break;
        case VRAM_DATA & 0xE: {
            uint32_t index = vram_index(v.vram_addr);
            // Rewriting the same value does not mark the picture as changed, though the sprite
            // version below still moves on.
            if (v.vram[index] != value) {
                v.vram[index] = value;
                render_inputs_changed();
            }
            if (index >= 0x8000) ++v.sprite_control_version;
            // The address wraps within its half; bit 15 never changes by stepping.
            v.vram_addr = static_cast<uint16_t>(((v.vram_addr + v.vram_modulo) & 0x7FFF) |
                                                (v.vram_addr & 0x8000));
            break;
        }
        case VRAM_MODULO & 0xE:
            // Works as a signed step because the sum wraps: $FFFF steps back by one, and takes
            // $8000 to $FFFF.
            v.vram_modulo = value;
            break;
        case VIDEO_CONTROL & 0xE:
            // A value of $0590 sets speed 5, mode $90 (interrupt and repeat) and leaves the
            // animation running.
            v.auto_anim_speed = static_cast<uint8_t>(value >> 8);
            v.lspc_mode = static_cast<uint8_t>(value & 0xF0);
            v.auto_anim_disable = static_cast<uint8_t>((value >> 3) & 1);
            break;
        case TIMER_RELOAD_HIGH & 0xE:
            v.timer_reload = (v.timer_reload & 0x0000FFFFu) | static_cast<uint32_t>(value) << 16;
            break;
        case TIMER_RELOAD_LOW & 0xE:
            v.timer_reload = (v.timer_reload & 0xFFFF0000u) | value;
            // Only the low half restarts the timer, so the high half has to be written first to
            // count in the new period.
            if (v.lspc_mode & LSPC_TIMER_RESTART_ON_RELOAD) timer_restart(processor_now());
            break;
        case IRQ_ACKNOWLEDGE & 0xE:
            acknowledge_irqs(value);
            break;
        default:
            break;
    }
}

void video_vblank() {
    VideoState& v = video_state;
    irq_pending |= IRQ_VBLANK;
    if (!v.auto_anim_disable) {
        // A speed of 5 steps the counter every sixth vertical blank, a speed of 0 at every one.
        if (v.auto_anim_countdown) {
            --v.auto_anim_countdown;
        } else {
            ++v.auto_anim_counter;
            render_inputs_changed();
            v.auto_anim_countdown = v.auto_anim_speed;
        }
    }
    if (v.lspc_mode & LSPC_TIMER_RESTART_ON_VBLANK) timer_restart(processor_now());
}

int64_t timer_deadline_get() { return video_state.timer_deadline; }

void timer_fire() {
    VideoState& v = video_state;
    int64_t previous = v.timer_deadline;
    // The timer is off from here unless it repeats. With a deadline of 10,000 and a period of 768,
    // service at 10,012 still sets the next one to 10,768.
    v.timer_deadline = TIMER_OFF;
    if (v.lspc_mode & LSPC_TIMER_IRQ_ENABLE) irq_pending |= IRQ_TIMER;
    // Measured from the previous deadline so that late service keeps the rhythm.
    if ((v.lspc_mode & LSPC_TIMER_REPEAT) && v.timer_reload != TIMER_RELOAD_DISABLED) {
        v.timer_deadline = previous + timer_period();
        processor_stop_by(v.timer_deadline);
    }
}

void video_reset() {
    VideoState& v = video_state;
    std::memset(v.vram, 0, sizeof v.vram);
    // The memset bypasses the data port, so the version is bumped by hand; it is not set back to
    // 0, which could match a version already seen.
    ++v.sprite_control_version;
    render_inputs_changed();
    v.vram_addr = 0;
    v.vram_modulo = 1;
    v.lspc_mode = 0;
    v.auto_anim_disable = 0;
    v.auto_anim_speed = 0;
    v.auto_anim_countdown = 0;
    v.auto_anim_counter = 0;
    render_inputs_changed();
    v.timer_reload = 0;
    v.timer_deadline = TIMER_OFF;
}
