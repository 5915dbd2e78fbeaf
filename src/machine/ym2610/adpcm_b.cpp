#include "machine/ym2610/adpcm_b.h"

#include "machine/ym2610/sample_memory.h"

namespace {

const int32_t step_scale[8] = {57, 57, 57, 57, 77, 102, 128, 153};

uint32_t reg16(const adpcm_b_engine& b, unsigned low) {
    return b.regs[low] | (static_cast<uint32_t>(b.regs[low + 1]) << 8);
}

void restart(adpcm_b_engine& b) {
    b.address = reg16(b, 0x2) << 9;
    b.position = 0;
    b.accumulator = 0;
    b.previous = 0;
    b.step = 127;
}

}  // namespace

void adpcm_b_reset(adpcm_b_engine& b) { b = adpcm_b_engine{}; }

void adpcm_b_write(adpcm_b_engine& b, uint8_t reg, uint8_t data) {
    reg &= 0x0f;
    b.regs[reg] = data;
    if (reg != 0) return;
    // Control: bit 7 starts from external memory (the record bit does nothing here), bit 0
    // resets the decoder. Any write clears the end flag.
    b.end_flag = 0;
    if (data & 0x01) {
        b.playing = 0;
        restart(b);
        return;
    }
    if (data & 0x80) {
        b.playing = 1;
        restart(b);
    } else {
        b.playing = 0;
    }
}

// Delta-N / 65,536 nibbles per frame. Start and end are 256-byte units, the end inclusive.
void adpcm_b_clock(adpcm_b_engine& b, ym2610_host& host) {
    if (!b.playing) return;
    b.position += reg16(b, 0x9);
    if (b.position < 0x10000) return;
    b.position &= 0xffff;
    // Nibble addresses start even and go up by one: a byte is read once, for its high nibble.
    if (!(b.address & 1)) b.byte = host.read_sample_memory(ym_memory_kind::adpcm_b, (b.address >> 1) & 0xffffff);
    uint32_t nibble = (b.address & 1) ? (b.byte & 15u) : (b.byte >> 4);
    b.address = (b.address + 1) & 0x1ffffff;
    bool at_end = b.address == (((reg16(b, 0x4) + 1) << 9) & 0x1ffffff);
    // Repeating, the decoder restarts before the block's last nibble is decoded, so that
    // nibble becomes the first value of the next pass.
    if (at_end && (b.regs[0] & 0x10)) restart(b);
    int32_t delta = (static_cast<int32_t>(2 * (nibble & 7) + 1) * b.step) >> 3;
    if (nibble & 8) delta = -delta;
    b.previous = b.accumulator;
    int32_t acc = b.accumulator + delta;
    b.accumulator = acc < -32768 ? -32768 : (acc > 32767 ? 32767 : acc);
    int32_t step = (b.step * step_scale[nibble & 7]) >> 6;
    b.step = step < 127 ? 127 : (step > 24576 ? 24576 : step);
    if (at_end && !(b.regs[0] & 0x10)) {
        restart(b);  // silent from here on
        b.playing = 0;
        b.end_flag = 1;
    }
}

// Interpolates between the last two decoded values by the position; a stopped unit keeps
// putting out where it stopped. The level register scales by level / 512.
void adpcm_b_output(const adpcm_b_engine& b, int32_t& left, int32_t& right) {
    int32_t pos = static_cast<int32_t>(b.position);
    int32_t value = (b.previous * (0x10000 - pos) + b.accumulator * pos) >> 16;
    value = (value * b.regs[0xb]) >> 9;
    if (b.regs[1] & 0x80) left += value;
    if (b.regs[1] & 0x40) right += value;
}

void adpcm_b_render(adpcm_b_engine& b, ym2610_host& host, int32_t* left, int32_t* right, uint32_t frames) {
    // Stopped at 0 (after its end, a reset or before a start) it adds nothing.
    if (!b.playing && b.previous == 0 && b.accumulator == 0) return;
    for (uint32_t n = 0; n < frames; ++n) {
        adpcm_b_clock(b, host);
        adpcm_b_output(b, left[n], right[n]);
    }
}
