#include "host/output/wav.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/shown_text.h"
#include "core/write_all_at.h"

namespace {

void put16(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

void put32(uint8_t* p, uint32_t v) {
    put16(p, v);
    put16(p + 2, v >> 16);
}

int64_t steady_ms() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Appends n bytes to the file; false, with the reason kept, when that fails (a short write,
// a full disk, a file size limit, an I/O error).
bool write_out(WavWriter* wav, const uint8_t* data, size_t n) {
    while (n > 0) {
        ssize_t done = write(wav->file.fd, data, n);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) {
            wav->error = done < 0 ? errno : EIO;
            return false;
        }
        wav->on_disk += static_cast<uint64_t>(done);
        data += done;
        n -= static_cast<size_t>(done);
    }
    return true;
}

bool flush_buffer(WavWriter* wav) {
    size_t n = wav->buffered;
    wav->buffered = 0;
    return wav->error == 0 && write_out(wav, wav->buffer, n);
}

// Rewrites the header for data_bytes of samples in place. 0, or the errno of the failure.
int put_header(WavWriter* wav, uint64_t data_bytes) {
    uint8_t header[WAV_HEADER_BYTES];
    wav_header(header, static_cast<uint32_t>(data_bytes));
    return write_all_at(wav->file.fd, header, sizeof header, 0) ? 0 : errno;
}

// The header with the sizes of the samples taken so far, the samples themselves written out
// first, so that the file on disk is whole up to here.
void refresh_header(WavWriter* wav) {
    wav->header_due_ms = steady_ms() + WAV_HEADER_INTERVAL_MS;
    wav->header_due_bytes = wav->bytes + WAV_HEADER_INTERVAL_BYTES;
    if (!flush_buffer(wav)) return;
    if (int error = put_header(wav, wav->bytes)) wav->error = error;
}

}  // namespace

void wav_header(uint8_t out[WAV_HEADER_BYTES], uint32_t data_bytes) {
    std::memcpy(out, "RIFF", 4);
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
    wav->limit = WAV_MAX_DATA_BYTES / 4 * 4;
    wav->header_due_ms = steady_ms() + WAV_HEADER_INTERVAL_MS;
    wav->header_due_bytes = WAV_HEADER_INTERVAL_BYTES;
    if (open_streamed_file(path, &wav->file) != 0) return -1;
    uint8_t header[WAV_HEADER_BYTES];
    wav_header(header, 0);
    if (!write_out(wav, header, sizeof header)) {
        // Not even the header: no file is left behind to look like a recording of silence.
        drop_streamed_file(&wav->file, wav->error);
        return -1;
    }
    take_free_name(&wav->file);
    return 0;
}

void wav_append(WavWriter* wav, const int16_t* samples, size_t frames) {
    if (wav->file.fd < 0 || wav->error || wav->full || frames == 0) return;
    uint64_t room = (wav->limit - wav->bytes) / 4;
    if (frames > room) {
        frames = static_cast<size_t>(room);
        wav->full = true;
        std::fprintf(stderr,
                     "error: %s has reached the WAV size limit of 4 GiB (5 hours 22 minutes of "
                     "sound); the rest of the sound is not written\n",
                     shown_name(wav->file.path).c_str());
    }
    size_t done = 0;
    while (done < frames) {
        if (wav->buffered + 4 > sizeof wav->buffer && !flush_buffer(wav)) return;
        size_t n = frames - done;
        size_t space = (sizeof wav->buffer - wav->buffered) / 4;
        if (n > space) n = space;
        uint8_t* out = wav->buffer + wav->buffered;
        for (size_t i = 0; i < 2 * n; ++i)
            put16(out + 2 * i, static_cast<uint16_t>(samples[2 * done + i]));
        wav->buffered += 4 * n;
        wav->bytes += 4 * n;
        done += n;
    }
    if (wav->bytes >= wav->header_due_bytes || steady_ms() >= wav->header_due_ms)
        refresh_header(wav);
}

int wav_close(WavWriter* wav) {
    if (wav->file.fd < 0) return 0;
    flush_buffer(wav);
    // After a failure the header counts the whole frames that reached the file, and a frame cut
    // short at its end is dropped: the file plays what it holds.
    uint64_t kept = wav->bytes;
    if (wav->error) kept = (wav->on_disk - WAV_HEADER_BYTES) / 4 * 4;
    int header_error = put_header(wav, kept);
    if (header_error && !wav->error) wav->error = header_error;
    struct stat st;
    if (wav->error && fstat(wav->file.fd, &st) == 0 && uint64_t(st.st_size) > WAV_HEADER_BYTES + kept) {
        int ignored = ftruncate(wav->file.fd, static_cast<off_t>(WAV_HEADER_BYTES + kept));
        (void)ignored;  // the header counts only the whole frames either way
    }
    char holds[64];
    std::snprintf(holds, sizeof holds, "the first %.1f seconds of sound", double(kept) / (AUDIO_FRAMES_PER_SECOND * 4.0));
    return finish_streamed_file(&wav->file, StreamedEnd{wav->error, wav->full, holds, "sound"});
}
