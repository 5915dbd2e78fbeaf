// The chip's path to its external sample memory.
#pragma once

#include <cstdint>

// Which unit reads: the board may serve each from a different space.
enum class ym_memory_kind : uint8_t { io = 0, adpcm_a = 1, adpcm_b = 2 };

// What the chip needs from the board: its external sample memory.
class ym2610_host {
public:
    virtual ~ym2610_host() = default;
    virtual uint8_t read_sample_memory(ym_memory_kind kind, uint32_t address) = 0;
};
