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

#include "host/output_lock.h"

// How many bytes of an output's name the files beside it keep (its temporary files, its hold
// file), so that the longest name a folder takes still leaves room for what they add.
constexpr size_t KEPT_NAME_BYTES = 64;

enum class Placement {
    beside,     // the temporary file part, renamed over target once whole
    in_place,   // target itself, an earlier file that a rename would not replace as a whole
    copied_in,  // the temporary file part, copied over such a file's content once whole
    at_name,    // target itself, where there is no earlier file to keep (none, or an empty one); with
                // WhenNew::moved_to_name the temporary file part, until put_at_name moves it there
};

// Where an output with no earlier file to keep (no file, or an empty one such as a killed run
// leaves) is written: beside its name like the others, at the name itself, or beside it until
// its writer has put its first bytes there and moves it to the name (put_at_name), so that the
// name never shows an empty file.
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
// target, ".NAME.partPID-N" or, with an extension, ".STEM.partPID-N.EXT" (the target's name less
// ".EXT" as STEM), made with an earlier file's mode and owner where it is renamed over it; or the
// target itself, open for writing and not truncated. The descriptor (not inherited by child
// processes), or -1 with errno set and nothing left behind (EINVAL: the target is no regular
// file; EACCES: a symlink along path that may not be followed, host/output_name.h).
int open_output_file(const char* path, OutputFile* file, const std::string& extension = "",
                     WhenNew when_new = WhenNew::beside, InPlace in_place = InPlace::written);

// Moves file's temporary file to its name (WhenNew::moved_to_name), where there is still no
// earlier file to keep and no other file has taken the name (host/output_lock.h): its
// placement is then at_name without a part, else beside, and the output goes on there. What
// rename_into_place did.
Renamed put_at_name(OutputFile* file);

// A new temporary file beside target, named as open_output_file names it. Its descriptor, or -1
// with errno set.
int open_beside(const std::string& target, const std::string& extension, std::string* part);

// Whether open_output_file can open what the output at path is written into, tried as it will
// be and leaving nothing behind (a folder that takes no new name fails here where there is no
// file to write in place). 0, or -1 with errno set.
int check_output_file(const char* path);

// Writes the n bytes of data over the content of the regular file fd is open on, keeping its
// inode. The part past the file's end is written first, so that a full disk or a file size
// limit is met before any of the old content is overwritten (the file is then cut back to its
// old size); only then is the rest written over the old content and the file cut to n bytes.
// False with errno set; *intact tells whether the old content is still there whole.
bool write_over(int fd, const uint8_t* data, size_t n, bool* intact);
// write_over with the whole content of the file from_fd is open on.
bool copy_over(int from_fd, int fd, bool* intact);

// Copies the whole file part over the content of target, a file that is written in place, with
// copy_over, unless the file at target is not one the run may write over now
// (in_place_allowed, host/output_lock.h: held or taken, nothing done); part goes only once the
// copy is whole. failed: errno set, and *intact tells whether target is as it was.
Renamed copy_into_place(const std::string& part, const std::string& target, bool* intact);

// Whether target's name still leads to the file fd is open on (no other file renamed over it,
// not removed).
bool name_holds(int fd, const std::string& target);
// Copies the whole content of the file fd is open on (open for writing only, or no longer at any
// name) into a new temporary file beside target, as open_output_file names it: what the run
// wrote is kept where another file took the name meanwhile. Its name, or empty with errno set
// (nothing is left behind).
std::string keep_copy_beside(int fd, const std::string& target);
