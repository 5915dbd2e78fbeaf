// Whether a name still holds a file the run made or found, and the removal of that name only
// then: every file the program removes beside a user's file (a miss list's temporaries and copy,
// an output's copy of what a file held) goes this way, so that a file another hand put at the
// name since is kept.
#pragma once

#include <sys/stat.h>

#include <string>

bool same_file(const struct stat& a, const struct stat& b);

// Removes name in folder (a descriptor, or AT_FDCWD) only while it is the file own (its device
// and inode): a file put in its place since is left. False with errno set (EEXIST where another
// file is there).
bool remove_if_same(int folder, const std::string& name, const struct stat& own);
