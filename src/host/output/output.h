// Where the run's pictures and sound go: the window and audio device, the recording pipe and
// the WAV file.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/output/recording.h"
#include "host/output/wav.h"
#include "machine/input_state.h"

struct OutputSinks {
    RecordPipe record_pipe;
    bool recording;
    WavWriter wav;
    bool wav_open;
    bool headless;
    bool mute;
    bool sdl_open;
    bool files_failed;  // the recording or the WAV file failed when closed
};

extern OutputSinks output_sinks;

// Opens, in this order, the recording pipe (with a record path), SDL (unless headless; its audio
// device unless set_mute came first) and the WAV file (with a wav path). An encoder that cannot
// start ends the run before any SDL set-up. The recording and the WAV file each write a
// temporary file of their own beside an earlier file of their name, so that it stays as it was
// whatever fails here; but an earlier file that is written in place (host/output/opening.h) is
// replaced once the encoder starts, and the WAV file, opened last, writes a new name or an empty
// file at its name. Returns 0, or -1 after the message; on failure everything already
// started has been closed again (a started encoder stopped, its file removed).
int output_init(const char* title, int scale, bool fullscreen, bool headless, const char* wav,
                const char* record);
// Sends frame (when not null) to the recording and, in a window, shows it, handles events,
// reads the keyboard and controllers into input and paces. 1 to go on, 0 to quit.
int present_frame(const uint32_t* frame, InputState* input);
void set_mute();
// n stereo frames (left, right) to the WAV file and, unless headless or muted, the device.
void audio_output(const int16_t* frames, size_t n);
// Closes the recording (waiting for the encoder) and completes the WAV file, once. Returns 0, or
// -1 when either failed (the message has been printed), also on later calls.
int output_close_files();
// The display is gone: closes the audio device, and nothing touches SDL's video from now on.
void output_display_lost();
// output_close_files, then shuts SDL down. Returns what output_close_files returns.
int output_shutdown();
