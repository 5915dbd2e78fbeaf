// --record: raw frames piped into an ffmpeg child process that encodes the video. Over an
// earlier file the encoder writes a temporary file beside the target, which takes the target's
// name once the encoder has finished well: until then the earlier file stays as it was. Where
// such a rename would not replace the earlier file whole (host/output_file.h), the finished
// recording is copied over the file's content instead, or, in a folder that takes no new file,
// the encoder writes the file itself. With no earlier file to keep (none, or an empty one), the
// recording takes the target's name as soon as the encoder has begun writing it, so that a run
// that is killed leaves it there: the encoder outlives the program and finishes the file with
// the whole frames it was sent.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "host/output_file.h"

struct EncoderLog;

struct RecordPipe {
    int fd;           // write end of the encoder's standard input; -1 when closed
    pid_t pid;        // the encoder; 0 when none
    const char* path; // the --record path as given
    bool write_failed;
    std::string target;  // the file the recording replaces: path, or where a symlink at path leads
    std::string part;    // the temporary file beside it that the encoder writes, with path's extension
    // Where the encoder's file goes (host/output_file.h): beside, renamed over target; copied_in,
    // beside, copied over target's content; in_place, target itself, part empty; at_name, part
    // renamed to target once the encoder has made it (to_name).
    Placement placement = Placement::beside;
    bool to_name = false;     // no earlier file to keep: the recording takes the name while it is written
    bool name_tried = false;  // the move to the name has been tried
    int file_fd = -1;         // to_name: the file the encoder made, opened once it is there, so that it is known at the name
    size_t pipe_size = 0;     // the pipe's size where it takes a whole frame, written at once; 0: piecewise
    struct timespec earlier_change {};  // in_place: when the earlier file was last changed
    off_t earlier_size = 0;
    bool stalled = false;         // a quit came while the encoder took no frames: none is sent more
    bool wait_announced = false;  // the run has said that it waits for the encoder
    EncoderLog* log = nullptr;    // the copier of the encoder's standard error (host/encoder_log.h)
};

// The encoder's argument list for an output path, writing the file written (path itself when
// null); that is made absolute and marked as a plain file so that no name can be taken for an
// option or a protocol. The encoder picks the container from the written file's extension, which
// is path's (the temporary file is ".STEM.partPID-N.EXT").
std::vector<std::string> record_command(const char* path, const char* cwd, const char* written = nullptr);

// Why the encoder, given written (an absolute path), would write files other than that one, or
// "" when it writes just that: a frame-number pattern (%d, %03d) in a name whose extension takes
// the encoder's image-sequence writer, which writes each frame to a file of its own, numbered
// there (in any part of the path, the run's folder included); a playlist (.m3u8, .mpd), whose
// segments are files of their own beside it. Such a name is refused: the files would be named
// after the temporary file and not be held or checked, and one of them could be a file of the
// user's.
std::string other_files_written(const std::string& written);

// Makes the temporary file (or opens the file itself, where it is written in place; where there
// is no earlier file to keep, the temporary file is only tried, and the encoder makes it) and
// starts the encoder (found through the search path) with program writing it; pass nullptr for
// ffmpeg. Should this program end before record_close waits for the encoder, the encoder sees
// its input end and finishes the file. Returns 0, or -1 after the message of check_output_target
// (anything but a regular file that opens for writing or a new name that can be created),
// "error: cannot write FILE: REASON" (a name other_files_written refuses, or neither a temporary
// file can be made beside it nor the file itself be written) or "error: cannot start ffmpeg for
// --record". The encoder's standard error reaches the run's through an EncoderLog.
int record_open(RecordPipe* pipe, const char* path, const char* program = nullptr);
// Stops the encoder at once and removes its temporary file: the run ends before its first frame.
void record_discard(RecordPipe* pipe);
// Writes one 320 x 224 frame of $AARRGGBB pixels, waiting while the encoder is slow to take it;
// after RECORD_WAIT_NOTICE_MS of waiting the run says once that it waits. The pipe is made large
// enough to hold a whole frame, which is written in one piece once it fits, so that a run killed
// at any moment never leaves the encoder a frame cut short, which would make it give up the file
// (where the pipe cannot be enlarged, the frame goes in pieces as the pipe takes them). With no
// earlier file to keep, the recording takes its name after the frame that finds the encoder
// writing it. A quit (a stop signal)
// never waits on an encoder that takes nothing: once one has come and the encoder has taken
// nothing for RECORD_QUIT_WAIT_MS, the frame is given up and the pipe marked stalled. After a
// failed or given-up write nothing more is sent.
void record_frame(RecordPipe* pipe, const uint32_t* pixels, size_t pixel_count);
constexpr int RECORD_WAIT_NOTICE_MS = 3000;
constexpr int RECORD_QUIT_WAIT_MS = 2000;
// Closes the pipe, waits for the encoder and, when it finished well, renames the recording into
// place (refused, with the recording left under its temporary name, where another run holds
// the file there, host/output_lock.h, where another file took a new name during the run, or
// where the rename itself fails: "error: cannot write FILE: REASON; the recording was left in
// PART"). A recording written at its name whose name another file took during the run is copied
// beside it ("error: cannot write FILE: another file took its name during the run; the
// recording was left in .FILE.partPID-N"), or back to the name where it was removed. The
// encoder is waited for as long as it takes, saying "[exec] waiting for the video encoder to
// finish FILE; Ctrl-C stops it" once the wait has lasted RECORD_WAIT_NOTICE_MS; it is stopped
// when a stop signal comes during the wait, or, in a run that a quit ended, when it has not ended
// RECORD_FINISH_MS after the pipe closed (RECORD_STALLED_FINISH_MS after a stalled write). Returns 0, or -1
// after an "error: " line when a write failed ("the video encoder stopped taking frames"), the
// encoder was stopped ("the video encoder did not finish"), did not exit successfully ("the video
// encoder failed") or exited successfully leaving its file empty or gone ("the video encoder
// wrote nothing"), followed by "FILE is incomplete" when what the encoder wrote took the name
// where there was no earlier file (none, or an empty one), or is the file written in place and
// changed, or "FILE was not written" when an earlier file was left as it was or the encoder
// wrote nothing (its file is removed, also one at FILE's name).
int record_close(RecordPipe* pipe);
constexpr int RECORD_FINISH_MS = 10000;
constexpr int RECORD_STALLED_FINISH_MS = 2000;
