// The SDL audio device, fed in queue mode through a converting audio stream.
#pragma once

#include <cstddef>
#include <cstdint>

// Queue levels in bytes of device data: the whole part of 250, 60 and 8 ms of it, which need not
// be whole device frames (the cut to the aim and the silence up to it are whole frames).
struct QueueMarks {
    uint32_t high;  // 250 ms: above it the oldest audio is dropped
    uint32_t aim;   // 60 ms: the level playback starts at and recovery returns to
    uint32_t low;   // 8 ms: below it silence is added
};
QueueMarks queue_marks(int rate, uint32_t bytes_per_frame);

// Opens the default device (paused) and the stream; on failure prints "warning: no sound"
// and leaves the run without sound.
void sdl_audio_open();
// Queues n stereo frames of signed 16-bit samples at the machine's rate. An SDL call that fails
// here is said in one "warning: sound:" line, the first time only.
void sdl_queue_audio(const int16_t* frames, size_t n);
void sdl_audio_close();
