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
    if (folder_gone(target) != FolderGone::no) {
        say_folder_moved(path, what, target);
        return true;
    }
    struct stat st;
    if (folder_lstat(target, &st) != 0 || owner_of_file_at(target, st) != NameOwner::this_run) return false;
    say_folder_moved(path, what, target);
    return true;
}

void say_folder_moved(const char* path, const char* what, const std::string& target) {
    FolderGone gone = folder_gone(target);
    if (gone != FolderGone::no)
        std::fprintf(stderr, "error: cannot write %s: %s\n", shown_name(path).c_str(),
                     folder_gone_with_phrase(what, gone).c_str());
    else
        std::fprintf(stderr, "error: cannot write %s: %s\n", shown_name(path).c_str(),
                     folder_moved_phrase(what, shown_where(target)).c_str());
}

bool say_if_folder_gone(const char* path, const char* what) {
    std::string target;
    if (output_target_of(path, &target) != LinkWalk::followed || folder_gone(target) == FolderGone::no) return false;
    say_folder_moved(path, what, target);
    return true;
}
