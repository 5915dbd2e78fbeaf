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
// A hold file is the program's own only where it is a regular, empty file with one link: what
// else is at its name (a link, a folder, a FIFO, a user's file, a hard link to one) is never
// opened for writing, locked, changed or removed, and a run that needs the hold file of a new
// name where such a thing is in its way, or where a hold file left there is one this user may not
// write, is refused before anything is written (status 2), with a line that names it.
//
// The holds are open-file-description locks (fcntl F_OFD_SETLK) on the bytes before a temporary
// file's writer's byte (host/output/temporary.h), apart from the lock that runs merging one miss
// list take in turn (core/miss_list_lock.h): such runs share their hold, and keep it until their
// merge is done. Open-file-description locks meet even within one process:
// the run's own holds are told apart by the files they are on.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <string>

#include "host/output/name.h"

// What an output's hold or open returns when another run holds its file, or when its name cannot
// be held for what is at its hold file's name (the run ends with status 2).
constexpr int OUTPUT_HELD = -2;

enum class Hold {
    sole,    // the run's alone: any other hold on the file is refused
    shared,  // a list runs merge into in turn: shared with other such holds, no other
};

// Takes the run's hold on the file path leads to (its symlinks followed as host/output/name.h
// allows), by the file's own lock and by its hold file where there is one, or by a hold file
// made beside a new name; nothing is held for what is no regular file or cannot be opened, nor
// for a new name whose folder takes no new file (the output's check then says why), and on a
// file system that keeps no locks the file is not held either: "warning: FILE is not held
// against other runs: its file system keeps no locks", and the run goes on (a hold file is still
// made, and removed at the end). A name the run already holds passes. Returns 0, OUTPUT_HELD
// after "error: cannot write FILE: another run is writing it", or -1 after "error: cannot write
// FILE: it keeps being replaced". A new name whose hold file cannot be used returns OUTPUT_HELD
// after "error: cannot write FILE: .FILE.hold beside it is not a hold file of this program (a
// symbolic link); move it away, or write another name" (or a folder, a FIFO, a socket, a device, a
// file that is not empty, a file with other hard links), or after "error: cannot write FILE:
// .FILE.hold beside it is another user's hold file, which this run does not take over; its owner
// can remove it, or write another name" (core/own_file_beside.h: anyone who may write the folder
// could have made it), or "... a hold file, which this run may not write; move it away, or write
// another name". An existing file is held by its own lock whatever is there.
int hold_output(const char* path, Hold kind);
// Where the output's name path leads (host/output/name.h): as the run looked it up at its hold,
// where it holds path; else looked up now.
LinkWalk output_target_of(const char* path, std::string* target, bool* to_nothing = nullptr);
// Prints "error: cannot write FILE: another run is writing it" and returns OUTPUT_HELD.
int refuse_held_output(const char* path);
// Whether target (a name with no link left in it) is one this run holds for an output of its
// own: a symlink that leads to such a name that has no file yet leads to that output.
bool run_holds_name(const std::string& target);

// The hidden file beside target that holds its name while it has no file: ".NAME.hold", NAME
// cut to 64 bytes as the temporary files' names are, and a longer one marked with a hash of the
// whole name (".NAME64-HASH.hold") so that names sharing those bytes have hold files apart.
std::string hold_file_name(const std::string& target);
// Whether name (a last name) is of a hold file's form beside any name: ".K.hold".
bool is_any_hold_file_name(const std::string& name);

// Who the file at target (found by lstat as st) is to the run: the file it found at its hold or
// put there since; a file another run holds, or a name another run holds by its hold file; or,
// for a name this run holds, another file than its own. A name the run does not hold leaves any
// file no other run holds to it (this_run).
enum class NameOwner { this_run, another_run, another_file };
NameOwner owner_of_file_at(const std::string& target, const struct stat& st);
// Whether another run holds target, a name with no file, by its hold file.
bool new_name_held_by_another(const std::string& target);
// The device and inode of the file the run holds at target (found at its hold or put there
// since): false where it holds no file there (a new name, or a name it does not hold).
bool held_file_identity(const std::string& target, dev_t* device, ino_t* inode);

// Opens part, a file written beside a name, and takes the run's lock on it, so that it holds the
// name the moment it takes it. The descriptor (st filled), or -1 where it cannot be locked.
int lock_for_name(const std::string& part, struct stat* st);
// part (part_fd, from lock_for_name, or -1; part_st) has just taken target's name: the run's hold
// on target is on it now. Takes part_fd.
void hold_file_put_at_name(const std::string& target, int part_fd, const struct stat& part_st);

// Notes the file fd is open on, which this run has just made at target, as the file the run's
// hold on target is on (it takes the hold's lock).
void note_own_file(const std::string& target, int fd);

// Ends the run's holds of one kind: each hold file goes where no other run holds it too (one that
// cannot be removed: "warning: cannot remove .FILE.hold beside FILE, this run's hold file: REASON;
// it holds nothing, and may be removed"). With the last hold the folders the run kept
// (host/output/folder.h) are closed and its names forgotten.
void release_output_holds(Hold kind);
// Ends every hold the run has (an early end of the run).
void release_all_output_holds();
// How many descriptors the run's holds keep open: one for each file or hold file held.
size_t output_holds_open();
