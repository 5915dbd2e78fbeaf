// Two runs never write one output file at once. Every name a run will write is held by it from
// its check before the first frame to its end: an existing file with a lock on it, a new name
// with a lock on a hidden hold file beside it (hold_file_name), so that no file a user or a
// program would take for the output appears at the name before the output does. A run that
// finds a name held by another is refused: by the lock on its file, or by the lock on its hold
// file, which a run whose name has a file (one another run put there since it took the hold of
// the new name) takes over as well where it is there; a killed run's hold file is taken over so
// and removed at that run's end. Each hold file is removed by the run that holds it alone, while
// it still holds its lock, and a run that opened it meanwhile finds, after its own lock, that
// the name leads elsewhere and looks again. A file written beside its target takes the name
// only over the file this run found or put there (or where there is none), never over one
// another run holds; an output written in place likewise.
//
// The holds are open-file-description locks (fcntl F_OFD_SETLK), apart from the lock that runs
// merging one miss list take in turn (core/miss_list_lock.h): such runs share their hold, and
// keep it until their merge is done. Open-file-description locks meet even within one process:
// the run's own holds are told apart by the files they are on.
#pragma once

#include <cstddef>
#include <string>

// What an output's open returns when another run holds its file (the run ends with status 2).
constexpr int OUTPUT_HELD = -2;

enum class Hold {
    sole,    // the run's alone: any other hold on the file is refused
    shared,  // a list runs merge into in turn: shared with other such holds, no other
};

// Takes the run's hold on the file path leads to (its symlinks followed as output_name.h
// allows), by the file's own lock and by its hold file where there is one, or by a hold file
// made beside a new name; nothing is held for what is no regular file or cannot be opened, nor
// for a new name whose folder takes no new file (the output's check then says why), and on a
// file system that keeps no locks the file is not held either: "warning: FILE is not held
// against other runs: its file system keeps no locks", and the run goes on (a hold file is still
// made, and removed at the end). A name the run already holds passes. Returns 0, OUTPUT_HELD
// after "error: cannot write FILE: another run is writing it", or -1 after "error: cannot write
// FILE: it keeps being replaced".
int hold_output(const char* path, Hold kind);
// Prints "error: cannot write FILE: another run is writing it" and returns OUTPUT_HELD.
int refuse_held_output(const char* path);
// Whether target (a name with no link left in it) is one this run holds for an output of its
// own: a symlink that leads to such a name that has no file yet leads to that output.
bool run_holds_name(const std::string& target);

// The hidden file beside target that holds its name while it has no file: ".NAME.hold", NAME
// cut to 64 bytes as the temporary files' names are, and a longer one marked with a hash of the
// whole name (".NAME64-HASH.hold") so that names sharing those bytes have hold files apart.
std::string hold_file_name(const std::string& target);

// What rename_into_place did, or what in_place_allowed found.
enum class Renamed {
    done,          // part is at target now, held by this run in target's stead (in place: may be written)
    earlier_kept,  // replace_earlier was false and target is an earlier file: nothing done
    held,          // target is a file or a name another run holds: nothing done
    taken,         // another file than the one the run found or put there is at target: nothing done
    failed,        // errno set: nothing done
};
// The reason a result other than done gives in an "error: cannot write FILE: REASON" line
// (failed: errno's).
std::string renamed_reason(Renamed renamed);

// Renames part, a file written beside target, over target: only where target is no file (held
// by no other run's hold file), or the file this run found at its hold or put there since; for
// a name the run does not hold, over any file no other run holds. With replace_earlier false,
// only where there is no file or an empty one (this run's or a killed run's), which is no
// earlier file to keep.
Renamed rename_into_place(const std::string& part, const std::string& target, bool replace_earlier);

// Whether the file at target may be written over in place (done): it is the file this run found
// at its hold (or put there), or, for a name the run does not hold, one no other run holds;
// else held or taken. Where no file is at target (removed during the run) nothing is held
// either: done, and the writer opens what it writes into by the name.
Renamed in_place_allowed(const std::string& target);
bool may_write_in_place(const std::string& target);

// Notes the file fd is open on, which this run has just made at target, as the file the run's
// hold on target is on (it takes the hold's lock).
void note_own_file(const std::string& target, int fd);

// Ends the run's holds of one kind: each hold file goes where no other run holds it too.
void release_output_holds(Hold kind);
// Ends every hold the run has (an early end of the run).
void release_all_output_holds();
// How many descriptors the run's holds keep open: one for each file or hold file held.
size_t output_holds_open();
