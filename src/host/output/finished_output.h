// The last step of every output (the screenshot, the WAV file, the recording): once the writing
// has ended, whole or not, where its file ends, chosen here for all kinds, and the lines that say
// where it is when that is not where its name leads. Each kind says a failed writing in words of
// its own ("it is incomplete, holding ...", the encoder's "FILE is incomplete"); the decision and
// its reasons are this step's.
#pragma once

#include <string>

#include "core/kept_folder.h"
#include "host/output/opening.h"
#include "host/output/placement.h"

struct WrittenOutput {
    const char* path = nullptr;  // the output's name as given
    std::string target;          // where the name leads, looked up at the run's hold
    std::string part;            // beside, copied_in: the temporary file it was written into
    Placement placement = Placement::beside;
    int fd = -1;            // the file written (at_name, in_place: the one at the name), open
    bool closes_fd = false;  // the step closes fd, the writer's own: a failed close fails the writing
    // There was no earlier file to keep at the start: a file at the name now that the output was
    // not written into is not replaced.
    bool new_name = false;
    const char* what = nullptr;  // the output in the lines' words: "picture", "sound", "recording"
};

// How far the writing got.
enum class Written {
    whole,
    incomplete,  // it failed part way: it replaces no earlier file
    nothing,     // nothing was written that is worth a name (an encoder that wrote no byte)
};

enum class Finish {
    at_name,       // the output, whole or as far as it was written, is at its name
    left_in,       // it is kept in another file, left_in, for the reason in reason
    earlier_kept,  // not whole, it replaced nothing: what is at the name is as it was, and what the
                   // output was written into is removed (never the file at the name)
    not_kept,      // its name was lost during the run, and no copy of it could be made (kept)
    folder_gone,   // its folder was removed during the run, and the output with it
};

struct FinishedOutput {
    Finish finish = Finish::at_name;
    std::string left_in;  // left_in: the file that holds the output
    std::string reason;   // left_in: why it is not at its name
    // left_in after a copy over the earlier file that failed part way and was not undone: the
    // file at the name is incomplete, and earlier_in (where not empty) holds what it held before
    bool name_incomplete = false;
    std::string earlier_in;
    KeptCopy kept;        // not_kept: why no copy was made
    int close_error = 0;  // errno of a failed close of fd (closes_fd), which made the writing incomplete
    // at_name, but in a folder no longer at the name's path: moved, or its mount unmounted (the
    // folder is still in its file system, maybe reached through another of its mounts)
    bool folder_left = false;
};

// Puts the written output where it goes, in the folder the run found wherever that is now:
// - its folder removed (core/kept_folder.h): nothing is done, folder_gone;
// - written at its name or in place, and that name lost during the run (another file took it, or
//   it was removed): a copy is kept beside the name, which takes the name where it is free
//   (keep_lost_name, host/output/placement.h): at_name, left_in or not_kept;
// - written at its name or in place: at_name;
// - whole, beside: renamed over the name (an earlier file replaced, unless new_name); copied_in:
//   copied over the earlier file's content, or renamed to the name where that file was removed;
// - incomplete: at the name only where there is no earlier file to keep (none, or an empty one),
//   else it is kept beside it (left_in), unless it is the earlier file the run found that stays at
//   the name (earlier_kept);
// - nothing written: what it was written into is removed (earlier_kept).
// A step that fails leaves the output where it was written (left_in). An output that ends at its
// name in a folder moved or unmounted during the run is folder_left.
FinishedOutput finish_written_output(const WrittenOutput& output, Written written);

// The line of an output that is not where its name leads (left_in, not_kept, folder_gone, and
// at_name where folder_left), the same for every kind: "error: cannot write PATH: REASON; the
// WHAT was left in PART" (host/output/placement.h: say_left_in, say_not_kept), "error: cannot
// write PATH: its folder was moved during the run; the WHAT is in WHERE", ... (host/output/
// moved_folder.h: say_folder_moved).
void say_not_at_name(const WrittenOutput& output, const FinishedOutput& finished);

// The lines of an output whose writing failed (error), in their words for a file that says what
// it holds: "error: cannot write PATH: REASON; it is incomplete, holding HOLDS" (at_name; where
// its folder left its name during the run, one line that says both: "..., holding HOLDS, and " and
// the words of folder_left, host/output/moved_folder.h), and "error: cannot write PATH: REASON; it
// was left as it was" (earlier_kept).
void say_incomplete(const char* path, int error, const std::string& holds, const std::string& folder_left = {});
void say_left_as_it_was(const char* path, int error);
