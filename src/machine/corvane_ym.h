// The YM2610 sound chip behind the Z80's ports 4-7.
#pragma once

#include <cstddef>
#include <cstdint>

#include "machine/ym2610/ym2610.h"

// One output frame of the chip, as the sound path stores it.
struct YmFrame {
    int16_t left;
    int16_t right;
};

// The board around the chip: it owns the YM2610 and serves its sample-memory reads from the
// game's sample ROMs, which form one address space in layout order.
class corvane_ym final : public ym2610_host {
public:
    static constexpr int MAX_REGIONS = 8;

    corvane_ym() : chip(*this, 0x36) {}
    uint8_t read_sample_memory(ym_memory_kind kind, uint32_t address) override;

    ym2610 chip;
    const uint8_t* region_data[MAX_REGIONS] = {};
    uint64_t region_size[MAX_REGIONS] = {};
    int32_t region_count = 0;
};

// Creates the chip on first use (later calls only replace the sample regions), keeps at most
// eight regions, selects the medium output fidelity and resets the chip.
void ym_create(const uint8_t* const* roms, const size_t* sizes, int count);
// Destroys the chip: the wrapper is as before the first ym_create (silent, no regions).
void ym_destroy();
void ym_reset();
void ym_write(unsigned offset, uint8_t data);
uint8_t ym_read(unsigned offset);
// Fills `count` frames; silence while there is no chip.
void ym_generate(YmFrame* out, size_t count);

// The chip's sample-memory read: ADPCM-A and ADPCM-B share the regions; other kinds read 0.
uint8_t ym_external_read(ym_memory_kind kind, uint32_t address);
// One output side: FM+ADPCM at 98 % plus the SSG at 84 %, truncated toward zero and clamped.
int16_t ym_mix(int32_t fm_adpcm, int32_t ssg);
