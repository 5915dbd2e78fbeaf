// The last step of an output: the finished file takes its name (a rename), or is copied over the
// earlier file there in place; the check that a name still holds the file the run wrote there; and
// an output whose name was lost during the run, kept beside the name, with its one line. Each
// step replaces only the file the run holds at the name (host/output/hold.h), and acts in the
// folder the run found (host/output/folder.h).
#pragma once

#include <string>

#include "host/output/folder.h"  // name_holds

// What rename_into_place did, or what in_place_allowed found.
enum class Renamed {
    done,          // part is at target now, held by this run in target's stead (in place: may be written)
    earlier_kept,  // replace_earlier was false and target is an earlier file: nothing done
    held,          // target is a file or a name another run holds: nothing done
    taken,         // another file than the one the run found or put there is at target: nothing done
    failed,        // errno set: nothing done (in place: see *intact)
    not_kept_aside,  // in place: errno set, the earlier content could not be copied aside: nothing done
};
// The reason a result other than done gives in an "error: cannot write FILE: REASON" line
// (failed: errno's).
std::string renamed_reason(Renamed renamed);

// Renames part, a file written beside target, over target: only where target is no file (held
// by no other run's hold file), or the file this run found at its hold or put there since; for
// a name the run does not hold, over any file no other run holds. The held file is exchanged
// with part and removed only once the file that left the name is known to be it: one swapped
// onto the name meanwhile is exchanged back, and stays there (taken), part beside it. On a file
// system that exchanges no names, the rename follows the look. With replace_earlier false,
// only where there is no file or an empty one (this run's or a killed run's), which is no
// earlier file to keep.
Renamed rename_into_place(const std::string& part, const std::string& target, bool replace_earlier);

// Whether the file at target may be written over in place (done): it is the file this run found
// at its hold (or put there), or, for a name the run does not hold, one no other run holds;
// else held or taken. Where no file is at target (removed during the run) nothing is held
// either: done, and the writer opens what it writes into by the name.
Renamed in_place_allowed(const std::string& target);
bool may_write_in_place(const std::string& target);

// Copies the whole file part over the content of target, a file that is written in place, with
// copy_over (host/output/file_system.h), unless the file at target is not one the run may write
// over now (in_place_allowed: held or taken, nothing done). Before the first byte of target
// changes, its content is kept whole beside it (host/output/undo_copy.h; not_kept_aside where it
// cannot be, nothing done) and the room the output takes there reserved (failed where it is not
// there, nothing done). part goes only once the copy is whole and synced, the kept content just
// before it. A copy that fails midway is undone from the kept content: failed, errno set, and
// *intact tells whether target is as it was; where it could not be put back, *earlier_in (where
// given) names the file beside target that holds it, else it is empty.
Renamed copy_into_place(const std::string& part, const std::string& target, bool* intact,
                        std::string* earlier_in = nullptr);
// The reason in the line of an output that copy_into_place (or a rename in its stead) did not put
// in place: renamed_reason's, ", and it is incomplete" where target is not as it was, and where
// its earlier content is kept beside it, "; what it held before is in .FILE.earlierPID-N".
std::string copy_failure_reason(Renamed copied, bool intact, const std::string& earlier_in);

// Whether fd, opened at target's name to be written in place, is open on the file the run holds
// there (by its device and inode, as the hold found it or the run put it there): a file swapped
// onto the name between a look and the open is never written. For a name the run does not hold,
// any file.
bool writes_held_file(int fd, const std::string& target);

// An output written at its name (or in place) whose name another file took during the run, or
// that was removed: the whole content of the file fd is open on (open for writing only, or no
// longer at any name) is copied into a new temporary file beside target, which then takes the
// name where no file is there now (rename_into_place, no earlier file replaced). renamed is what
// that rename did; copy is empty (errno in error) where no copy could be made, and nothing is
// left behind then.
struct KeptCopy {
    std::string copy;
    Renamed renamed = Renamed::failed;
    int error = 0;
    bool name_removed = false;  // no file was at target when the copy was tried: it would have gone back there
};
KeptCopy keep_lost_name(int fd, const std::string& target);

// The line of an output that did not take its name but is whole in part:
// "error: cannot write PATH: REASON; the WHAT was left in PART" (WHAT: "picture", "sound",
// "recording"; PART named where it really is, host/output/folder.h).
void say_left_in(const char* path, const std::string& reason, const char* what, const std::string& part);
// The line of an output whose name was lost and of which no copy could be made (kept.copy empty):
// "error: cannot write PATH: another file took its name during the run, and the WHAT could not be
// kept beside it: REASON", or, where the name was only removed, "error: cannot write PATH: its
// name was removed during the run, and the WHAT could not be put back at it: REASON".
void say_not_kept(const char* path, const char* what, const KeptCopy& kept);
