// Where a screenshot's, the WAV file's and the recording's bytes go. An earlier file is kept
// until the new content is whole by writing that content beside it under a temporary name and
// renaming it over the file at the end, wherever that rename is allowed and replaces the file as
// a whole. Where it would not (another user's file in a sticky folder, a file that is a mount
// point, a folder that takes no new file while the file itself may be written, a file with other
// hard links, which would go on showing the old content, or one whose owner cannot be given to
// a new file), the output is written into the existing file itself: the file's content is
// replaced, its links, owner and mode stay. The choice is made when the output is opened, before
// anything is written, so that a run never learns at its end that its output cannot be put in
// place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "host/output/placement.h"

enum class Placement {
    beside,     // the temporary file part, renamed over target once whole
    in_place,   // target itself, an earlier file that a rename would not replace as a whole
    copied_in,  // the temporary file part, copied over such a file's content once whole
    at_name,    // target itself, where there is no earlier file to keep (none, or an empty one that a
                // rename would replace whole); with WhenNew::moved_to_name the temporary file
                // part, until put_at_name moves it there
};

// Where an output with no earlier file to keep (no file, or an empty one such as a killed run
// leaves, where a rename would replace it whole) is written: beside its name like the others, at
// the name itself, or beside it until its writer has put its first bytes there and moves it to
// the name (put_at_name), so that the name never shows an empty file.
enum class WhenNew { beside, at_name, moved_to_name };

// How an output that goes in place gets there: written into the file as it goes, or, where the
// folder takes a new file, written beside it and copied over its content once whole (for a
// writer that cannot open the file itself the way it is there, such as an encoder that would
// create it).
enum class InPlace { written, copied };

struct OutputFile {
    std::string target;  // path, or the regular file the symlinks along it lead to
    std::string part;    // the temporary file beside it (beside, copied_in)
    Placement placement;
    bool existed;  // target is an earlier file
    bool made;     // at_name: no file was there, and this open made it at the name
};

// Opens what the output at path is written into, chosen as above: the temporary file beside the
// target (host/output/temporary.h), given an earlier file's rights (core/new_file_rights.h: its
// owner and group too where it is renamed over it); or the target itself, open for writing and
// not truncated. The descriptor (not inherited by child processes), or -1 with errno set and
// nothing left behind (EINVAL: the target is no regular file; EACCES: a symlink along path that
// may not be followed, host/output/name.h).
int open_output_file(const char* path, OutputFile* file, const std::string& extension = "",
                     WhenNew when_new = WhenNew::beside, InPlace in_place = InPlace::written);

// Moves file's temporary file to its name (WhenNew::moved_to_name), where there is still no
// earlier file to keep and no other file has taken the name (host/output/hold.h): its
// placement is then at_name without a part, else beside, and the output goes on there. What
// rename_into_place did (host/output/placement.h).
Renamed put_at_name(OutputFile* file);

// Whether open_output_file can open what the output at path is written into, tried as it will
// be and leaving nothing behind (a folder that takes no new name fails here where there is no
// file to write in place). 0, or -1 with errno set.
int check_output_file(const char* path);
