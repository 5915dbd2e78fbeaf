/*
 * Wraps one lazily created sound chip behind free functions that stay silent or read 0 while it
 * does not exist. The chip fetches samples through read_sample_memory, and ym_generate turns its
 * output into 16-bit stereo frames with ym_mix.
 */
#include "machine/corvane_ym.h"

#include <cstdlib>
#include <new>

#include "core/fatal.h"

namespace {

corvane_ym* ym_chip = nullptr;  // created once, lives until ym_destroy or the process's end

}  // namespace

uint8_t corvane_ym::read_sample_memory(ym_memory_kind kind, uint32_t address) {
    if (kind != ym_memory_kind::adpcm_a && kind != ym_memory_kind::adpcm_b) return 0;
    uint64_t a = address;
    // Regions are searched as if laid end to end: with sizes 0x100000 and 0x80000, address
    // 0x120000 becomes offset 0x20000 of the second. Addresses past the last region read 0.
    for (int i = 0; i < region_count; ++i) {
        if (a < region_size[i]) return region_data[i][a];
        a -= region_size[i];
    }
    return 0;
}

void ym_create(const uint8_t* const* roms, const size_t* sizes, int count) {
    if (!ym_chip) {
        void* memory = checked_calloc(1, sizeof(corvane_ym), "sound chip");
        ym_chip = new (memory) corvane_ym();
    }
    ym_chip->region_count = count < corvane_ym::MAX_REGIONS ? count : corvane_ym::MAX_REGIONS;
    for (int i = 0; i < ym_chip->region_count; ++i) {
        // Only the pointers are kept, so the ROM images must outlive their use by the chip.
        ym_chip->region_data[i] = roms[i];
        ym_chip->region_size[i] = sizes[i];
    }
    ym_chip->chip.set_fidelity(ym_fidelity::medium);
    ym_chip->chip.reset();
}

void ym_destroy() {
    if (!ym_chip) return;
    // The object was built by placement new in calloc memory, so it needs an explicit destructor
    // call and then free, not delete.
    ym_chip->~corvane_ym();
    std::free(ym_chip);
    ym_chip = nullptr;
}

void ym_reset() {
    if (ym_chip) ym_chip->chip.reset();
}

void ym_write(unsigned offset, uint8_t data) {
    if (ym_chip) ym_chip->chip.write(offset, data);
}

uint8_t ym_read(unsigned offset) { return ym_chip ? ym_chip->chip.read(offset) : 0; }

int16_t ym_mix(int32_t fm_adpcm, int32_t ssg) {
    int32_t v = (fm_adpcm * 98 + ssg * 84) / 100;
    return static_cast<int16_t>(v < -32768 ? -32768 : (v > 32767 ? 32767 : v));
}

void ym_generate(YmFrame* out, size_t count) {
    if (!ym_chip) {
        for (size_t i = 0; i < count; ++i) out[i] = YmFrame{0, 0};
        return;
    }
    ym2610_output block[256];
    // Works through the stack block in pieces: 600 frames are made as 256, 256 and 88.
    while (count) {
        uint32_t n = count < 256 ? static_cast<uint32_t>(count) : 256u;
        ym_chip->chip.generate(block, n);
        for (uint32_t i = 0; i < n; ++i)
            out[i] = YmFrame{ym_mix(block[i].left, block[i].ssg), ym_mix(block[i].right, block[i].ssg)};
        out += n;
        count -= n;
    }
}

uint8_t ym_external_read(ym_memory_kind kind, uint32_t address) {
    if (!ym_chip) return 0;
    return ym_chip->read_sample_memory(kind, address);
}
