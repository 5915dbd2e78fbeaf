/*
 * Streams 16-bit stereo samples into a WAV file whose header is rewritten as the file grows.
 * wav_open writes a header for zero bytes, wav_append adds samples and now and then has the header
 * refreshed, and wav_close writes the final sizes. The WavWriter carries the state between calls:
 * once failed is set, appends do nothing and wav_close reports the error.
 */
#include "host/wav_writer.h"

#include <chrono>
#include <cstring>

#include "core/shown_text.h"

namespace {

// Low byte first, whatever the host's byte order: 0x1234 is stored as 34 12.
void put16(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

void put32(uint8_t* p, uint32_t v) {
    put16(p, v);
    put16(p + 2, v >> 16);
}

void mark_failed(WavWriter* wav) { wav->failed = true; }

int64_t steady_ms() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The header with the sizes of the samples written so far, the samples themselves written out
// first, so that the file on disk is whole up to here.
void refresh_header(WavWriter* wav) {
    // Both due marks move on before anything can fail; whichever of time or size is reached first
    // brings the next refresh.
    wav->header_due_ms = steady_ms() + WAV_HEADER_INTERVAL_MS;
    wav->header_due_bytes = wav->bytes + WAV_HEADER_INTERVAL_BYTES;
    if (std::fflush(wav->file) != 0) {
        mark_failed(wav);
        return;
    }
    if (std::fseek(wav->file, 0, SEEK_SET) != 0) {
        wav->unseekable = true;  // wav_close tries once more and reports it
        return;
    }
    uint8_t header[WAV_HEADER_BYTES];
    wav_header(header, static_cast<uint32_t>(wav->bytes));
    // The seek back to the end matters: without it the next append would overwrite the first
    // samples.
    if (std::fwrite(header, 1, sizeof header, wav->file) != sizeof header ||
        std::fseek(wav->file, 0, SEEK_END) != 0 || std::fflush(wav->file) != 0)
        mark_failed(wav);
}

}  // namespace

void wav_header(uint8_t out[WAV_HEADER_BYTES], uint32_t data_bytes) {
    std::memcpy(out, "RIFF", 4);
    // The RIFF size leaves out its own 8-byte chunk head: 44 header bytes - 8 = 36, so 4000 data
    // bytes give 4036.
    put32(out + 4, data_bytes + 36);
    std::memcpy(out + 8, "WAVE", 4);
    std::memcpy(out + 12, "fmt ", 4);
    put32(out + 16, 16);
    put16(out + 20, 1);  // PCM
    put16(out + 22, 2);  // channels
    put32(out + 24, AUDIO_FRAMES_PER_SECOND);
    put32(out + 28, AUDIO_FRAMES_PER_SECOND * 4);
    put16(out + 32, 4);  // bytes per frame
    put16(out + 34, 16);
    std::memcpy(out + 36, "data", 4);
    put32(out + 40, data_bytes);
}

int wav_open(WavWriter* wav, const char* path) {
    *wav = WavWriter{};
    wav->path = path;
    // Rounded down to whole 4-byte frames, so the limit never splits a left/right pair.
    wav->limit = WAV_MAX_DATA_BYTES / 4 * 4;
    wav->header_due_ms = steady_ms() + WAV_HEADER_INTERVAL_MS;
    wav->header_due_bytes = WAV_HEADER_INTERVAL_BYTES;
    wav->file = std::fopen(path, "wb");
    uint8_t header[WAV_HEADER_BYTES];
    wav_header(header, 0);
    if (!wav->file || std::fwrite(header, 1, sizeof header, wav->file) != sizeof header) {
        std::fprintf(stderr, "error: cannot write %s\n", shown_name(path).c_str());
        if (wav->file) std::fclose(wav->file);
        wav->file = nullptr;
        return -1;
    }
    return 0;
}

void wav_append(WavWriter* wav, const int16_t* samples, size_t frames) {
    if (!wav->file || wav->failed || wav->full || frames == 0) return;
    uint64_t room = (wav->limit - wav->bytes) / 4;
    // Sound that fits exactly does not set full; the next non-empty append does, with room 0, and
    // the warning is printed that once.
    if (frames > room) {
        frames = static_cast<size_t>(room);
        wav->full = true;
        std::fprintf(stderr,
                     "warning: %s has reached the WAV size limit; the rest of the sound is "
                     "not written\n",
                     shown_name(wav->path).c_str());
    }
    uint8_t buffer[4096];
    size_t done = 0;
    while (done < frames) {
        size_t n = frames - done;
        // The buffer holds 1024 frames; 2500 frames go out as 1024, 1024 and 452.
        if (n > sizeof buffer / 4) n = sizeof buffer / 4;
        for (size_t i = 0; i < 2 * n; ++i)
            put16(buffer + 2 * i, static_cast<uint16_t>(samples[2 * done + i]));
        if (std::fwrite(buffer, 1, 4 * n, wav->file) != 4 * n) {
            mark_failed(wav);
            return;
        }
        // Counts only blocks written in full, as the header sizes are taken from it.
        wav->bytes += 4 * n;
        done += n;
    }
    if (!wav->unseekable && (wav->bytes >= wav->header_due_bytes || steady_ms() >= wav->header_due_ms))
        refresh_header(wav);
}

int wav_close(WavWriter* wav) {
    // Also the case after a failed wav_open or an earlier wav_close, so a repeated close is
    // harmless.
    if (!wav->file) return 0;
    if (!wav->failed) {
        uint8_t header[WAV_HEADER_BYTES];
        wav_header(header, static_cast<uint32_t>(wav->bytes));
        if (std::fseek(wav->file, 0, SEEK_SET) != 0 ||
            std::fwrite(header, 1, sizeof header, wav->file) != sizeof header)
            mark_failed(wav);
    }
    // Closing flushes what is still buffered, so a full disk may show only here; the file is
    // closed even after an earlier failure.
    if (std::fclose(wav->file) != 0) mark_failed(wav);
    wav->file = nullptr;
    if (wav->failed) std::fprintf(stderr, "error: cannot write %s\n", shown_name(wav->path).c_str());
    return wav->failed ? -1 : 0;
}
