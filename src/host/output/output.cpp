/*
 * Passes each picture and each block of sound on to whichever sinks are open, with all state in
 * the one global output_sinks. output_init sets a flag for each sink it opens, present_frame and
 * audio_output test those flags, and the closing functions clear them so that no sink is closed
 * twice. The WAV file gets its sound even when the run is muted or headless.
 */
#include "host/output/output.h"

#include <cstdio>

#include "host/sdl_audio.h"
#include "host/sdl_video.h"
#include "machine/render.h"

OutputSinks output_sinks;

int output_init(const char* title, int scale, bool fullscreen, bool headless, const char* wav,
                const char* record) {
    OutputSinks& o = output_sinks;
    o.headless = headless;
    // The encoder first, before any SDL set-up: one that cannot start ends the run before the
    // window opens; and it writes a file of its own, so a run that cannot record leaves an
    // earlier WAV file as it was.
    if (record) {
        if (int status = record_open(&o.record_pipe, record)) return status;
        o.recording = true;
    }
    if (!headless) {
        // Set before sdl_init, so that output_shutdown also calls sdl_shutdown after a set-up that
        // failed part way.
        o.sdl_open = true;
        if (sdl_init(title, scale, fullscreen) != 0) {
            record_discard(&o.record_pipe);
            // Cleared so that output_shutdown does not call record_close on a pipe already
            // discarded.
            o.recording = false;
            output_shutdown();
            return -1;
        }
        if (!o.mute) sdl_audio_open();
    }
    if (wav) {
        if (int status = wav_open(&o.wav, wav)) {
            record_discard(&o.record_pipe);
            o.recording = false;
            output_shutdown();
            return status;
        }
        o.wav_open = true;
    }
    return 0;
}

int present_frame(const uint32_t* frame, InputState* input) {
    OutputSinks& o = output_sinks;
    if (frame && o.recording) record_frame(&o.record_pipe, frame, size_t{FRAME_WIDTH} * FRAME_HEIGHT);
    // Without a window, input stays untouched and the answer is always to go on.
    if (o.headless) return 1;
    return sdl_present_and_poll(frame, input);
}

void set_mute() { output_sinks.mute = true; }

void audio_output(const int16_t* frames, size_t n) {
    OutputSinks& o = output_sinks;
    if (o.wav_open) wav_append(&o.wav, frames, n);
    if (!o.headless && !o.mute) sdl_queue_audio(frames, n);
}

int output_close_files() {
    OutputSinks& o = output_sinks;
    // A failure here is only noted, so that the WAV file is still completed.
    if (o.recording && record_close(&o.record_pipe) != 0) o.files_failed = true;
    o.recording = false;
    if (o.wav_open && wav_close(&o.wav) != 0) o.files_failed = true;
    o.wav_open = false;
    return o.files_failed ? -1 : 0;
}

void output_display_lost() {
    OutputSinks& o = output_sinks;
    if (o.sdl_open) sdl_audio_close();
    // With this cleared, a later output_shutdown skips sdl_shutdown.
    o.sdl_open = false;
}

int output_shutdown() {
    OutputSinks& o = output_sinks;
    int status = output_close_files();
    if (o.sdl_open) sdl_shutdown();
    o.sdl_open = false;
    return status;
}
