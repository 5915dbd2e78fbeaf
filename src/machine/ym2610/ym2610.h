// A YM2610 (OPNB): four FM channels, the SSG, six ADPCM-A voices and the ADPCM-B unit.
// One generated frame is 144 master clocks; sample memory is read through the host.
#pragma once

#include <cstdint>

#include "machine/ym2610/adpcm_a.h"
#include "machine/ym2610/adpcm_b.h"
#include "machine/ym2610/fm.h"
#include "machine/ym2610/sample_memory.h"
#include "machine/ym2610/ssg.h"

// How finely the SSG is resampled to the output rate. Only `medium` (4.5 SSG steps averaged
// into every output frame) is implemented; the other settings behave the same.
enum class ym_fidelity { minimum, low, medium, high, maximum };

struct ym2610_output {
    int32_t left;   // FM + ADPCM, clamped to 16 bits
    int32_t right;
    int32_t ssg;    // SSG, mono
};

class ym2610 {
public:
    // `fm_channel_mask` selects which of the six OPN channel slots exist; the YM2610 has $36.
    ym2610(ym2610_host& host, uint8_t fm_channel_mask);

    void set_fidelity(ym_fidelity fidelity) { fidelity_ = fidelity; }
    void reset();
    void write(unsigned offset, uint8_t data);
    uint8_t read(unsigned offset);
    void generate(ym2610_output* out, uint32_t frames);

private:
    void write_register(unsigned bank, uint8_t reg, uint8_t data);

    ym2610_host& host_;
    ym_fidelity fidelity_ = ym_fidelity::medium;
    uint8_t address_[2] = {0, 0};
    // $1C: flags written there are cleared and stay hidden until a later write shows them.
    uint8_t flag_mask_ = 0;
    uint8_t end_flags_ = 0;      // bits 0-5 ADPCM-A voices, bit 7 ADPCM-B
    uint64_t frame_index_ = 0;   // counts from construction; reset does not restart it
    fm_engine fm_;
    ssg_engine ssg_;
    adpcm_a_engine adpcm_a_;
    adpcm_b_engine adpcm_b_;
};
