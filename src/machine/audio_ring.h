// The ring of stereo frames between the sound chip and the driver. When the reader falls behind,
// the newest frames are kept.
#pragma once

#include <cstddef>
#include <cstdint>

#include "machine/corvane_ym.h"

constexpr size_t AUDIO_RING_FRAMES = 16384;

struct AudioRing {
    YmFrame frames[AUDIO_RING_FRAMES];
    uint64_t fill;  // frames held
    uint64_t read;  // index of the oldest
};

using FrameSource = void (*)(YmFrame* out, size_t count);

// Has `source` write `count` frames after the newest, in blocks up to the end of the storage.
void audio_ring_produce(AudioRing& ring, uint64_t count, FrameSource source);
// Moves at most `max_frames` of the oldest frames into `out`; returns how many.
size_t audio_ring_take(AudioRing& ring, YmFrame* out, size_t max_frames);
