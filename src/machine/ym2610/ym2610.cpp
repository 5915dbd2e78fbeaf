/*
 * Routes register writes to the FM, SSG, ADPCM-A and ADPCM-B units and mixes them into output
 * frames. An even offset latches a register number for one of two banks, and an odd one sends data
 * to the unit owning that number. Rendering goes block by block: FM runs first because ADPCM-A
 * needs its envelope ticks, and the ADPCM units share its left and right buffers. The SSG has a
 * buffer of its own.
 */
#include "machine/ym2610/ym2610.h"

ym2610::ym2610(ym2610_host& host, uint8_t fm_channel_mask) : host_(host) {
    fm_init(fm_, fm_channel_mask);
    reset();
}

void ym2610::reset() {
    // The frame phase (envelope thirds, SSG averaging) and the address latches keep running.
    fm_reset(fm_);
    ssg_reset(ssg_);
    adpcm_a_reset(adpcm_a_);
    adpcm_b_reset(adpcm_b_);
    flag_mask_ = 0;
    end_flags_ = 0;
}

// Bit 1 of the offset picks the bank and bit 0 data over address, so offset 3 is bank 1 data. The
// latch survives a data write, so repeated data reaches the same register.
void ym2610::write(unsigned offset, uint8_t data) {
    unsigned bank = (offset >> 1) & 1;
    if (!(offset & 1)) {
        address_[bank] = data;
        return;
    }
    write_register(bank, address_[bank], data);
}

void ym2610::write_register(unsigned bank, uint8_t reg, uint8_t data) {
    if (bank == 0) {
        if (reg < 0x10) {
            ssg_write(ssg_, reg, data);
        } else if (reg < 0x1c) {
            adpcm_b_write(adpcm_b_, static_cast<uint8_t>(reg - 0x10), data);
        } else if (reg == 0x1c) {
            flag_mask_ = data & 0xbf;
            end_flags_ &= static_cast<uint8_t>(~data);
            // generate rebuilds bit 7 from this flag after each block, so clearing end_flags_
            // alone would let the bit come back.
            if (data & 0x80) adpcm_b_.end_flag = 0;
        } else if (reg >= 0x20) {
            fm_write(fm_, 0, reg, data);
        }
    } else {
        if (reg < 0x30) adpcm_a_write(adpcm_a_, reg, data);
        else fm_write(fm_, 1, reg, data);
    }
}

uint8_t ym2610::read(unsigned offset) {
    switch (offset & 3) {
    case 2: return static_cast<uint8_t>(end_flags_ & ~flag_mask_);
    default: return 0;
    }
}

void ym2610::generate(ym2610_output* out, uint32_t frames) {
    // Unit by unit over a block, the ADPCM-A voices on the envelope clock FM reports. The
    // flags are only read between calls, so the block's end is soon enough to update them.
    int32_t left[fm_max_block], right[fm_max_block], ssg[fm_max_block];
    uint8_t env_ticked[fm_max_block];
    while (frames) {
        uint32_t block = frames < fm_max_block ? frames : fm_max_block;
        for (uint32_t n = 0; n < block; ++n) left[n] = right[n] = 0;
        fm_render(fm_, left, right, env_ticked, block);
        end_flags_ |= adpcm_a_render(adpcm_a_, host_, env_ticked, left, right, block);
        adpcm_b_render(adpcm_b_, host_, left, right, block);
        end_flags_ = static_cast<uint8_t>((end_flags_ & 0x3f) | (adpcm_b_.end_flag << 7));
        // The index advances only after the block, so its parity is that of the block's first
        // frame.
        ssg_render(ssg_, ssg, block, (frame_index_ & 1) != 0);
        for (uint32_t n = 0; n < block; ++n) {
            int32_t l = left[n], r = right[n];
            out[n].left = l < -32768 ? -32768 : (l > 32767 ? 32767 : l);
            out[n].right = r < -32768 ? -32768 : (r > 32767 ? 32767 : r);
            out[n].ssg = ssg[n];
        }
        frame_index_ += block;
        out += block;
        frames -= block;
    }
}
