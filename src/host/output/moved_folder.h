// An output whose folder was moved, removed or unmounted during the run: the run wrote it in the
// folder it found (host/output/folder.h), which is no longer where the output's name leads.
#pragma once

#include <string>

// Where the run's output at path (WHAT: "picture", "sound", "recording") is at its name in a
// folder that is no longer at path's: prints "error: cannot write PATH: its folder was moved
// during the run; the WHAT is in WHERE" (or "...: its folder was removed during the run, and the
// WHAT with it", where it went with that folder, "unmounted" where its file system was) and
// returns true. False, printing nothing, where
// the folder is still at its name or the run's file is not at the name (a line about it was
// printed already).
bool say_output_folder_moved(const char* path, const char* what);

// The line itself, for the run's output at target (a name in the folder the run found) whose
// folder is no longer at its name: for an output that says where it went itself.
void say_folder_moved(const char* path, const char* what, const std::string& target);

// Where the folder the run found for the output at path was removed (or unmounted) during the
// run: prints "error: cannot write PATH: its folder was removed during the run, and the WHAT with
// it" (or "unmounted") and returns true, for an output that could not be finished there. False,
// printing nothing, else.
bool say_if_folder_gone(const char* path, const char* what);
