// --record: raw frames piped into an ffmpeg child process that encodes the video.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct RecordPipe {
    int fd;           // write end of the encoder's standard input; -1 when closed
    pid_t pid;        // the encoder; 0 when none
    const char* path; // the --record path as given
    bool write_failed;
    bool existed;        // a file of the name was there when the encoder started
    struct stat before;  // that file as it was then
};

// The encoder's name of the container for an output path, from its extension (any case):
// "mp4" unless the extension names another single-file video container.
const char* record_container(const char* path);
// The encoder's argument list for an output path; the path is made absolute and marked as a
// plain file so that no name can be taken for an option or a protocol, and the container is
// given, so that exactly the named file is written whatever the name looks like.
std::vector<std::string> record_command(const char* path, const char* cwd);

// Starts the encoder (found through the search path) with program; pass nullptr for ffmpeg. The
// encoder is killed should this program end before record_close waits for it. Returns 0, or -1
// after the message of check_output_target (anything but a regular file that opens for writing
// or a new name that can be created) or "error: cannot start ffmpeg for --record".
int record_open(RecordPipe* pipe, const char* path, const char* program = nullptr);
// Whether the encoder (ffmpeg, or program) is on the search path, asked before anything that a
// recording that cannot start would leave changed.
bool record_encoder_found(const char* program = nullptr);
// Writes one 320 x 224 frame of $AARRGGBB pixels. After a failed write nothing more is sent.
void record_frame(RecordPipe* pipe, const uint32_t* pixels, size_t pixel_count);
// Closes the pipe and waits for the encoder. Returns 0, or -1 after an "error: " line when a
// write failed ("the video encoder stopped taking frames") or the encoder did not exit
// successfully ("the video encoder failed"), followed by "FILE is incomplete" when the encoder
// wrote into the file, or "FILE was not written" when it left an earlier file as it was or
// wrote nothing (an empty file it left is removed).
int record_close(RecordPipe* pipe);
