// The words that say an output's folder was moved during the run, or left the tree of folders:
// the run wrote it in the folder it found, which is no longer where the output's name leads. The
// miss list says it in the same words as the host's outputs (host/output/moved_folder.cpp);
// header-only, so that either layer may use it.
#pragma once

#include <string>

#include "core/kept_folder.h"

// "its folder was moved during the run; the WHAT is in WHERE"
inline std::string folder_moved_phrase(const std::string& what, const std::string& where) {
    return "its folder was moved during the run; the " + what + " is in " + where;
}

// "its folder was removed during the run" ("unmounted", for a folder whose file system was
// unmounted); gone is not FolderGone::no.
inline std::string folder_gone_phrase(FolderGone gone) {
    return std::string("its folder was ") + (gone == FolderGone::unmounted ? "unmounted" : "removed") +
           " during the run";
}

// "its folder was removed during the run, and the WHAT with it" (or "unmounted")
inline std::string folder_gone_with_phrase(const std::string& what, FolderGone gone) {
    return folder_gone_phrase(gone) + ", and the " + what + " with it";
}
