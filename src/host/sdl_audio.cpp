/*
 * Takes the machine's 16-bit stereo samples, converts them to whatever format the opened device
 * runs at, and holds the device queue near a fixed delay. Opening fills one shared record with the
 * device, the converting stream and the queue levels; feeding then passes samples through the
 * stream into the queue, trims or pads that queue, and starts playback once it is deep enough. A
 * copy of the newest queued bytes makes the trimming possible. A failed open leaves device 0,
 * which turns later feeding into a no-op.
 */
#include "host/sdl_audio.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/fatal.h"
#include "host/environment.h"
#include "host/output/wav.h"

namespace {

constexpr size_t MOVE_CHUNK = 16384;
constexpr size_t SILENCE_CHUNK = 4096;

// Sizes and queue levels here are in bytes of the device's format, while frames_fed counts source
// frames. stalls counts cuts of an overfull queue, underruns the refills with silence. recent_len
// never exceeds recent_cap.
struct SdlAudio {
    SDL_AudioDeviceID device;  // 0: no sound
    SDL_AudioSpec obtained;
    SDL_AudioStream* stream;
    bool playing;
    bool trace;
    int64_t frames_fed;
    int64_t queued_max;
    int stalls;
    int underruns;
    uint32_t bytes_per_frame;
    QueueMarks marks;
    // The newest bytes queued on the device, oldest first, up to the aim in whole device frames
    // (recent_cap), so that an overfull queue can be cut back to them without splitting a frame.
    uint8_t* recent;
    uint32_t recent_len;
    uint32_t recent_cap;
    // A call that fails while the sound plays is said once: the run goes on, with a gap in the
    // sound or none, and a failing device would otherwise fill the terminal.
    bool stream_put_failed;
    bool stream_get_failed;
    bool queue_failed;
};

SdlAudio audio;

void warn_once(bool& said, const char* call) {
    if (said) return;
    said = true;
    std::fprintf(stderr, "warning: sound: %s failed: %s (not repeated)\n", call, SDL_GetError());
}

// Slides the kept tail down and appends the new bytes. With a cap of 11520, 10000 bytes held and
// 4000 arriving, keep is 7520: the oldest 2480 go and the copy is full again. A block as large as
// the cap replaces everything. The move overlaps itself, hence memmove.
void remember_queued(const uint8_t* data, uint32_t n) {
    uint32_t cap = audio.recent_cap;
    if (cap == 0) return;
    if (n >= cap) {
        std::memcpy(audio.recent, data + (n - cap), cap);
        audio.recent_len = cap;
        return;
    }
    uint32_t keep = audio.recent_len + n > cap ? cap - n : audio.recent_len;
    std::memmove(audio.recent, audio.recent + (audio.recent_len - keep), keep);
    std::memcpy(audio.recent + keep, data, n);
    audio.recent_len = keep + n;
}

// Bytes enter the copy only after the device accepts them, so recent never holds sound that was
// not queued.
bool queue_bytes(const uint8_t* data, uint32_t n) {
    if (SDL_QueueAudio(audio.device, data, n) != 0) {
        warn_once(audio.queue_failed, "SDL_QueueAudio");
        return false;
    }
    remember_queued(data, n);
    return true;
}

// Prints before closing, because what may point at SDL's error text, which a further SDL call can
// change. Device 0 is what sdl_queue_audio tests.
void fail_open(const char* what) {
    std::fprintf(stderr, "warning: no sound: %s\n", what);
    if (audio.device) SDL_CloseAudioDevice(audio.device);
    audio.device = 0;
}

double queued_ms(int64_t bytes) {
    return double(bytes) * 1000.0 / (double(audio.obtained.freq) * audio.bytes_per_frame);
}

}  // namespace

// At 44100 Hz and 4 bytes a frame, a second is 176400 bytes, giving high 44100, aim 10584 and low
// 1411; that low is 352.75 frames. A rate or frame size of zero gives zero marks.
QueueMarks queue_marks(int rate, uint32_t bytes_per_frame) {
    if (rate <= 0 || bytes_per_frame == 0) return QueueMarks{};
    // In whole bytes, by integer arithmetic: 0.06 x R x B in floating point can come out just
    // under a whole number and lose a byte.
    uint64_t second = static_cast<uint64_t>(rate) * bytes_per_frame;
    return QueueMarks{static_cast<uint32_t>(second * 25 / 100), static_cast<uint32_t>(second * 6 / 100),
                      static_cast<uint32_t>(second * 8 / 1000)};
}

// Overwrites the record without releasing anything, so an earlier device must be closed first.
void sdl_audio_open() {
    audio = SdlAudio{};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        fail_open(SDL_GetError());
        return;
    }
    // No callback is set, which puts SDL in queue mode.
    SDL_AudioSpec want{};
    want.freq = AUDIO_FRAMES_PER_SECOND;
    want.format = AUDIO_S16LSB;
    want.channels = 2;
    want.samples = 1024;
    audio.device = SDL_OpenAudioDevice(nullptr, 0, &want, &audio.obtained,
                                       SDL_AUDIO_ALLOW_FREQUENCY_CHANGE |
                                           SDL_AUDIO_ALLOW_FORMAT_CHANGE |
                                           SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (!audio.device) {
        fail_open(SDL_GetError());
        return;
    }
    // The device may have settled on another rate, format or channel count, so the stream converts
    // to what was obtained, not to what was asked for.
    audio.stream = SDL_NewAudioStream(AUDIO_S16LSB, 2, AUDIO_FRAMES_PER_SECOND, audio.obtained.format,
                                      audio.obtained.channels, audio.obtained.freq);
    if (!audio.stream) {
        fail_open(SDL_GetError());
        return;
    }
    audio.bytes_per_frame = SDL_AUDIO_BITSIZE(audio.obtained.format) / 8 * audio.obtained.channels;
    audio.marks = queue_marks(audio.obtained.freq, audio.bytes_per_frame);
    // Rounded down to whole frames, so refilling the queue from the copy starts on a frame
    // boundary.
    audio.recent_cap = audio.marks.aim / audio.bytes_per_frame * audio.bytes_per_frame;
    audio.recent = static_cast<uint8_t*>(checked_calloc(audio.recent_cap, 1, "audio queue copy"));
    audio.trace = run_environment.audio_trace;
    if (audio.trace) {
        std::fprintf(stderr,
                     "[audio-sdl] device %d Hz, %d ch, %d-bit, %u-sample chunks; source %d Hz stereo\n",
                     audio.obtained.freq, audio.obtained.channels,
                     int(SDL_AUDIO_BITSIZE(audio.obtained.format)), unsigned(audio.obtained.samples),
                     int(AUDIO_FRAMES_PER_SECOND));
        std::fflush(stderr);
    }
}

void sdl_queue_audio(const int16_t* frames, size_t n) {
    if (!audio.device || n == 0 || !audio.stream) return;
    // The length is in bytes: two channels of two bytes make 4 a frame.
    if (SDL_AudioStreamPut(audio.stream, frames, static_cast<int>(n * 4)) != 0) {
        warn_once(audio.stream_put_failed, "SDL_AudioStreamPut");
        return;
    }
    audio.frames_fed += static_cast<int64_t>(n);
    uint32_t b = audio.bytes_per_frame;
    if (b == 0 || audio.obtained.freq <= 0) return;
    const QueueMarks& m = audio.marks;

    static uint8_t chunk[MOVE_CHUNK];
    while (static_cast<uint32_t>(SDL_AudioStreamAvailable(audio.stream)) >= b) {
        size_t want = static_cast<size_t>(SDL_AudioStreamAvailable(audio.stream));
        if (want > MOVE_CHUNK) want = MOVE_CHUNK;
        // Whole frames only; with 12-byte frames a full chunk is 16380 bytes, not 16384.
        want = want / b * b;
        if (want == 0) break;
        int got = SDL_AudioStreamGet(audio.stream, chunk, static_cast<int>(want));
        if (got < 0) warn_once(audio.stream_get_failed, "SDL_AudioStreamGet");
        if (got <= 0) break;
        if (!queue_bytes(chunk, static_cast<uint32_t>(got))) break;
    }

    uint32_t q = SDL_GetQueuedAudioSize(audio.device);
    // The lock keeps the device from draining the queue between the clear and the refill. The
    // refill bypasses queue_bytes, since those bytes are already in recent and would be recorded a
    // second time.
    if (q > m.high) {
        // Keep only the newest aim's worth of whole frames: clear the queue and put them back.
        SDL_LockAudioDevice(audio.device);
        SDL_ClearQueuedAudio(audio.device);
        if (SDL_QueueAudio(audio.device, audio.recent, audio.recent_len) != 0)
            warn_once(audio.queue_failed, "SDL_QueueAudio");
        SDL_UnlockAudioDevice(audio.device);
        ++audio.stalls;
        q = SDL_GetQueuedAudioSize(audio.device);
    }
    // Before playback starts a low queue is just filling up, so silence is added only while
    // playing. From 1000 bytes to an aim of 11520 with 4-byte frames, the pieces are 4096, 4096
    // and 2328. A remainder smaller than a frame ends the loop.
    if (q < m.low && audio.playing) {
        static const uint8_t silence[SILENCE_CHUNK] = {};
        while (q < m.aim) {
            uint32_t piece = m.aim - q;
            if (piece > SILENCE_CHUNK) piece = SILENCE_CHUNK;
            piece = piece / b * b;
            if (piece == 0 || !queue_bytes(silence, piece)) break;
            q += piece;
        }
        ++audio.underruns;
        q = SDL_GetQueuedAudioSize(audio.device);
    }
    if (q >= m.aim && !audio.playing) {
        SDL_PauseAudioDevice(audio.device, 0);
        audio.playing = true;
    }
    if (audio.trace) {
        int64_t queued = SDL_GetQueuedAudioSize(audio.device);
        if (queued > audio.queued_max) audio.queued_max = queued;
        // The remainder falls below n when this call crossed a whole second of source frames, so
        // the line appears about once a second of sound.
        if (audio.frames_fed % AUDIO_FRAMES_PER_SECOND < static_cast<int64_t>(n))
            std::fprintf(stderr,
                         "[audio-sdl] fed %lld frames, queued %.1f ms, max %.1f ms, stalls %d, "
                         "underruns %d\n",
                         static_cast<long long>(audio.frames_fed), queued_ms(queued),
                         queued_ms(audio.queued_max), audio.stalls, audio.underruns);
    }
}

// Also works after a failed or absent open: null and 0 are skipped, and the reset makes a repeated
// call do nothing.
void sdl_audio_close() {
    if (audio.stream) SDL_FreeAudioStream(audio.stream);
    if (audio.device) SDL_CloseAudioDevice(audio.device);
    std::free(audio.recent);
    audio = SdlAudio{};
}
