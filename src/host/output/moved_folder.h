// An output whose folder was moved, removed or unmounted during the run: the run wrote it in the
// folder it found (host/output/folder.h), which is no longer where the output's name leads.
#pragma once

#include <string>

// Where the run's output at path (WHAT: "picture", "sound", "recording"), at its name in the
// folder the run found, is now that that folder is no longer at path's folder: prints the line of
// say_folder_moved and returns true. False, printing nothing, where the folder is still at its
// name or the run's file is not at the name (a line about it was printed already).
bool say_output_folder_moved(const char* path, const char* what);

// The words for the run's output at target (a name in the folder the run found) whose folder is
// no longer at its name (core/moved_folder_phrase.h: folder_left_phrase): "its folder was moved
// during the run; the WHAT is in WHERE", "its folder was removed during the run, and the WHAT
// with it", "its folder was unmounted during the run; the WHAT is in WHERE" (another mount of its
// file system reaches it), "...; the WHAT is in that file system, which is mounted nowhere now", or
// "...; the WHAT goes with that file system, a tmpfs mounted nowhere now, at the end of the run".
std::string folder_left_words(const char* what, const std::string& target);

// The line itself: "error: cannot write PATH: " and the words of folder_left_words.
void say_folder_moved(const char* path, const char* what, const std::string& target);
