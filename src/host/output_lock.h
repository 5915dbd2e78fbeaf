// Two runs never write one output file at once. Every file a run will write is held by it from
// its check before the first frame to its end: an existing file with a lock on it, a new name
// with a lock on an empty placeholder that the run makes there (the WAV file is written into it;
// the run removes it again when nothing was, and only while it is still that empty file at the
// name). A run that finds a name held by another is refused, and a file written beside its
// target is renamed into place only over a file that no other run holds.
//
// The holds are open-file-description locks (fcntl F_OFD_SETLK), apart from the lock that runs
// merging one miss list take in turn (core/miss_list_lock.h): such runs share their hold, and
// keep it until their merge is done.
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
// allows), making an empty placeholder where there is none; nothing is held for what is no
// regular file or cannot be opened or made (the output's check then says why), and on a file
// system that keeps no locks the file is not held either: "warning: FILE is not held against
// other runs: its file system keeps no locks", and the run goes on. A file the run already holds
// passes. Returns 0, OUTPUT_HELD after "error: cannot write FILE: another run is writing it", or
// -1 after "error: cannot write FILE: it keeps being replaced".
int hold_output(const char* path, Hold kind);
// Prints "error: cannot write FILE: another run is writing it" and returns OUTPUT_HELD.
int refuse_held_output(const char* path);

// What rename_into_place did.
enum class Renamed {
    done,          // part is at target now, held by this run in target's stead
    earlier_kept,  // replace_earlier was false and target is an earlier file: nothing done
    held,          // target is a file another run holds: nothing done
    failed,        // errno set: nothing done
};
// Renames part, a file written beside target, over target: only where target is the file this
// run holds, is no file, or is a file no other run holds; with replace_earlier false, only where
// there is no file or an empty one (this run's placeholder, or one a killed run left), which is
// no earlier file to keep.
Renamed rename_into_place(const std::string& part, const std::string& target, bool replace_earlier);

// Whether the file at target may be written over in place: it is the file this run holds at
// that name, or one no other run holds.
bool may_write_in_place(const std::string& target);

// Ends the run's holds of one kind: placeholders that nothing was written into are removed (a
// file that has taken the name meanwhile never is).
void release_output_holds(Hold kind);
// Ends every hold the run has (an early end of the run).
void release_all_output_holds();
// How many descriptors the run's holds keep open: one for each file held.
size_t output_holds_open();
