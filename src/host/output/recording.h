// --record: raw frames piped into an ffmpeg child process that encodes the video. Over an
// earlier file the encoder writes a temporary file beside the target, which takes the target's
// name once the encoder has finished well: until then the earlier file stays as it was. Where
// such a rename would not replace the earlier file whole (host/output/opening.h), the finished
// recording is copied over the file's content instead, or, in a folder that takes no new file,
// the encoder writes the file itself. The run makes (or opens) the file the encoder writes and
// hands it over as a descriptor, so that the encoder writes that file whatever becomes of its
// name or folder during the run. With no earlier file to keep (none, or an empty one), the
// recording takes the target's name as soon as the encoder has written its first bytes, so that
// a run that is killed leaves it there: the encoder outlives the program and finishes the file
// with the whole frames it was sent. Where the folder the run found is no longer at its name at
// the end, the recording stays in that folder, which the line names.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "host/output/encoder.h"
#include "host/output/opening.h"

struct RecordPipe {
    Encoder encoder;
    const char* path = nullptr;  // the --record path as given
    std::string target;  // the file the recording replaces: path, or where a symlink at path leads
    std::string part;    // the temporary file beside it that the encoder writes, with path's extension
    // Where the encoder's file goes (host/output/opening.h): beside, renamed over target; copied_in,
    // beside, copied over target's content; in_place, target itself, part empty; at_name, part
    // renamed to target once the encoder has written into it (to_name).
    Placement placement = Placement::beside;
    bool to_name = false;     // no earlier file to keep: the recording takes the name while it is written
    bool name_tried = false;  // the move to the name has been tried
    int file_fd = -1;         // the file the encoder writes (part, or target in place), held for the whole run
    struct timespec earlier_change {};  // in_place: when the earlier file was last changed
    off_t earlier_size = 0;
};

// Makes the temporary file (or opens the file itself, where it is written in place) and starts
// the encoder (found through the search path) with program writing it, handed to it as
// ENCODER_OUTPUT_FD (host/output/encoder.h); pass nullptr for ffmpeg. Should this program end before record_close waits for the encoder, the encoder sees
// its input end and finishes the file. Returns 0, or -1 after the message of check_output_target
// (anything but a regular file that opens for writing or a new name that can be created),
// "error: cannot write FILE: REASON" (a name other_files_written refuses, or neither a temporary
// file can be made beside it nor the file itself be written) or "error: cannot start ffmpeg for
// --record". The encoder's standard error reaches the run's through an EncoderLog.
int record_open(RecordPipe* pipe, const char* path, const char* program = nullptr);
// Stops the encoder at once and removes its temporary file: the run ends before its first frame.
void record_discard(RecordPipe* pipe);
// Sends one 320 x 224 frame of $AARRGGBB pixels to the encoder (send_frame, host/output/
// encoder.h). With no earlier file to keep, the recording takes its name after the frame that
// finds the encoder writing it.
void record_frame(RecordPipe* pipe, const uint32_t* pixels, size_t pixel_count);
// Closes the pipe, waits for the encoder and puts its file where the last step of
// host/output/finished_output.h chooses: when it finished well, the recording renamed into place
// (refused, with the recording left under its temporary name, where another run holds the file
// there, host/output/hold.h, where another file took a new name during the run, or where the
// rename itself fails: "error: cannot write FILE: REASON; the recording was left in PART"). A
// recording written at its name (or in place) whose name another file took during the run is
// copied beside it ("error: cannot write FILE: another file took its name during the run; the
// recording was left in .FILE.partPID-N"), or back to the name where it was removed (where no
// copy can be made, host/output/placement.h: say_not_kept). The encoder is waited for as finish_encoder says (host/output/encoder.h). Returns 0, or -1
// after an "error: " line when a write failed ("the video encoder stopped taking frames"), the
// encoder was stopped ("the video encoder did not finish"), did not exit successfully ("the video
// encoder failed") or exited successfully leaving its file empty or gone ("the video encoder
// wrote nothing"), followed by "FILE is incomplete" when what the encoder wrote took the name
// where there was no earlier file (none, or an empty one), or is the file written in place and
// changed, or "FILE was not written" when an earlier file was left as it was or the encoder
// wrote nothing (its file is removed, also one at FILE's name). Where the recording's folder was
// moved or unmounted during the run, the recording ends as above in the folder the run found, and
// a recording at FILE's name there is said as host/output/moved_folder.h says ("error: cannot
// write FILE: its folder was moved during the run; the recording is in WHERE", "...: its folder
// was unmounted during the run; the recording is in WHERE", ...); an incomplete one ends the
// encoder's line with "was not written; " and those words for "the incomplete recording"; every
// other line names WHERE where the file is now (host/output/folder.h, shown_where). Where the
// folder was removed: "error: cannot write FILE: its folder was removed during the run, and the
// recording with it", or the encoder's line ending "was not written; its folder was removed
// during the run"; -1.
int record_close(RecordPipe* pipe);
