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

// "its folder was removed during the run" ("unmounted", for a folder whose mount was unmounted);
// gone is not FolderGone::no.
inline std::string folder_gone_phrase(FolderGone gone) {
    return std::string("its folder was ") + (gone == FolderGone::unmounted ? "unmounted" : "removed") +
           " during the run";
}

// What becomes of the file of a folder that no path reaches, its mount unmounted (the words after
// its subject): it is still in its file system, which may be mounted nowhere, or only where none of
// its mounts holds that folder. A file system held in memory alone (tmpfs, ramfs) that is mounted
// nowhere frees its files once no descriptor is open on it, which the run's last do at its end.
inline std::string unreached_fate(const FolderNow& now) {
    if (now.file_system_mounted) return "is in that file system, in a folder none of its mounts reaches now";
    if (!now.in_memory.empty())
        return "goes with that file system, a " + now.in_memory + " mounted nowhere now, at the end of the run";
    return "is in that file system, which is mounted nowhere now";
}

// The words for the run's WHAT in a folder that left its name, now (folder_now), the file shown
// at where (empty where no path reaches it):
// "its folder was moved during the run; the WHAT is in WHERE",
// "its folder was removed during the run, and the WHAT with it",
// "its folder was unmounted during the run; the WHAT is in WHERE" (another mount of its file
// system reaches it), "...; the WHAT is in that file system, which is mounted nowhere now", or
// "...; the WHAT goes with that file system, a tmpfs mounted nowhere now, at the end of the run".
inline std::string folder_left_phrase(const std::string& what, const FolderNow& now, const std::string& where) {
    switch (now.gone) {
    case FolderGone::no: return folder_moved_phrase(what, where);
    case FolderGone::removed: return folder_gone_phrase(now.gone) + ", and the " + what + " with it";
    case FolderGone::unmounted: break;
    }
    return folder_gone_phrase(now.gone) + "; the " + what + " " + (where.empty() ? unreached_fate(now) : "is in " + where);
}
