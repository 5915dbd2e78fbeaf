/*
 * Keeps the frames in a circular array described by the oldest index and a count, from which the
 * write position is derived; producing may overrun the oldest frames, taking never goes past the
 * count.
 */
#include "machine/audio_ring.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr uint64_t RING_MASK = AUDIO_RING_FRAMES - 1;
static_assert((AUDIO_RING_FRAMES & RING_MASK) == 0, "the ring wraps with a mask");
}  // namespace

void audio_ring_produce(AudioRing& ring, uint64_t count, FrameSource source) {
    while (count > 0) {
        uint64_t write = (ring.read + ring.fill) & RING_MASK;
        // Stops at the end of the storage, so source gets one contiguous block; the rest starts at
        // index 0 on the next pass.
        uint64_t n = std::min<uint64_t>(count, AUDIO_RING_FRAMES - write);
        source(ring.frames + write, n);
        count -= n;
        ring.fill += n;
        // With read 0 and a full ring, 100 new frames make fill 16484: read becomes 100 and fill
        // 16384 again.
        if (ring.fill > AUDIO_RING_FRAMES) {
            // The oldest frames were overwritten: the read index follows the write position.
            ring.read = (ring.read + ring.fill) & RING_MASK;
            ring.fill = AUDIO_RING_FRAMES;
        }
    }
}

size_t audio_ring_take(AudioRing& ring, YmFrame* out, size_t max_frames) {
    size_t n = static_cast<size_t>(std::min<uint64_t>(max_frames, ring.fill));
    if (n == 0) return 0;
    size_t first = std::min<size_t>(n, AUDIO_RING_FRAMES - ring.read);
    std::memcpy(out, ring.frames + ring.read, first * sizeof(YmFrame));
    std::memcpy(out + first, ring.frames, (n - first) * sizeof(YmFrame));
    ring.read = (ring.read + n) & RING_MASK;
    ring.fill -= n;
    return n;
}
