/*
 * Words and prints the error line for an output whose folder is no longer where its name leads.
 * say_output_folder_moved decides whether the line is due, and say_folder_moved prints it with the
 * phrase folder_left_words builds from the folder's present state.
 */
#include "host/output/moved_folder.h"

#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "core/moved_folder_phrase.h"
#include "core/shown_text.h"
#include "host/output/folder.h"
#include "host/output/hold.h"

bool say_output_folder_moved(const char* path, const char* what) {
    std::string target;
    if (output_target_of(path, &target) != LinkWalk::followed || folder_still_at_name(target)) return false;
    // A removed folder has no file left to look up, so the ownership check is passed over for it.
    if (folder_gone(target) != FolderGone::removed) {
        struct stat st;
        if (folder_lstat(target, &st) != 0 || owner_of_file_at(target, st) != NameOwner::this_run) return false;
    }
    say_folder_moved(path, what, target);
    return true;
}

std::string folder_left_words(const char* what, const std::string& target) {
    FolderNow now = folder_now(target);
    // No path reaches a file in an unmounted folder where none of its file system's mounts does.
    std::string where = now.gone == FolderGone::unmounted && file_path_now(target).empty() ? "" : shown_where(target);
    return folder_left_phrase(what, now, where);
}

void say_folder_moved(const char* path, const char* what, const std::string& target) {
    std::fprintf(stderr, "error: cannot write %s: %s\n", shown_name(path).c_str(), folder_left_words(what, target).c_str());
}
