// The --wav file: 16-bit stereo PCM at the machine's sample rate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "host/output/streamed_file.h"
#include "machine/timing.h"

constexpr size_t WAV_HEADER_BYTES = 44;
// The most sample bytes whose sizes the 32-bit header fields can still hold.
constexpr uint64_t WAV_MAX_DATA_BYTES = 0xFFFFFFFFull - 36;

constexpr size_t WAV_BUFFER_BYTES = 16384;

struct WavWriter {
    StreamedFile file;  // the file the sound is written into, and its way to the name
    uint64_t bytes;    // sample bytes taken so far (buffered or on disk)
    uint64_t on_disk;  // bytes of the file written, header included
    uint64_t limit;    // sample bytes at which the file stops growing
    int error;         // errno of the first failed write: nothing more is written; 0 while none
    bool full;         // the limit was reached
    // The header is next brought up to date at this steady-clock time, or once the samples reach
    // this many bytes, whichever comes first.
    int64_t header_due_ms;
    uint64_t header_due_bytes;
    size_t buffered;  // bytes waiting in buffer
    uint8_t buffer[WAV_BUFFER_BYTES];
};

// How often the header is brought up to date while the sound is written: every second of real
// time and every second of sound (a headless run makes many a second), so that a run that is
// killed leaves a file that plays all but its last second.
constexpr int64_t WAV_HEADER_INTERVAL_MS = 1000;
constexpr uint64_t WAV_HEADER_INTERVAL_BYTES = uint64_t{AUDIO_FRAMES_PER_SECOND} * 4;

// The 44-byte header for data_bytes of samples.
void wav_header(uint8_t out[WAV_HEADER_BYTES], uint32_t data_bytes);

// Opens the file the sound is written into (open_streamed_file: the file at path itself where
// there is no earlier file to keep, else a temporary file beside it or, where the folder takes no
// new file, the earlier file itself) and writes a provisional header, so that a run that is
// killed leaves a file that plays what it holds. Returns 0, or -1 after "error: cannot write
// <path>" (with the reason when the folder is there; nothing is left behind).
int wav_open(WavWriter* wav, const char* path);
// Appends n stereo frames (left, right) as little-endian samples, and brings the header up to
// date when it is due. After a failed write nothing more is written; the failure is reported by
// wav_close. Reaching the size limit prints "error: <path> has reached the WAV size limit ..."
// once, and the rest of the sound is not written.
void wav_append(WavWriter* wav, const int16_t* samples, size_t frames);
// Rewrites the header with the final sizes (after a failed write or close it counts the whole
// frames that reached the file) and puts the file at its name (finish_streamed_file, whose lines
// say "holding the first N seconds of sound" of a file written in part). Returns 0, or -1 when
// path was not written whole; at the size limit, the error line was printed when it was reached.
int wav_close(WavWriter* wav);
