// Whether a file at the name of a list's rewrite copy is one this program made. A rewrite's copy
// is the list's new text: the list with addresses added, its comments and blank lines kept as
// they stood. The file must be that: a regular file of one link on the list's file system, owned
// by the user running or by the list's owner (core/own_file_beside.h), that reads as a miss
// list, whose lines other than addresses are the list's, in their order (a copy a run left before
// other runs added to the list still is), save the blank line a rewrite stopped before its last
// cut leaves at the list's end where the mark was (core/miss_list_mark.h). Any other file at that
// name, a user's notes, a file linked elsewhere or another user's file, is no copy: it is neither
// read as one nor removed.
#pragma once

#include <sys/stat.h>

#include <string>

#include "core/miss_list_merge.h"

// file: what fstat gave for the open copy.
bool is_own_copy_text(const struct stat& file, const MissListText& copy, const struct stat& list_st,
                      const MissListText& list);

// Opens and reads name in folder and answers as is_own_copy_text; *file: its identity, for the
// removal, and *text (where given) what it holds. False also where there is no such file.
bool is_own_copy(int folder, const std::string& name, const struct stat& list_st, const MissListText& list,
                 struct stat* file, MissListText* text = nullptr);

// Whether a copy of the list's own holds every address the list holds: the new list of a
// rewrite of it, cut short, rather than a copy left before the list was changed since.
bool holds_every_address_of(const MissListText& copy, const MissListText& list);
