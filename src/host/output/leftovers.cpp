#include "host/output/leftovers.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <set>

#include "core/own_file_beside.h"
#include "core/shown_text.h"
#include "host/output/folder.h"
#include "host/output/hold.h"
#include "host/output/name.h"
#include "host/output/table.h"
#include "host/output/temporary.h"

namespace {

// No process of that id: the run that made the file is gone. One that is there (another run
// writing now, or one of another user) may still be writing it.
bool process_gone(long pid) { return pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

// The files in target's folder whose name left_by says a process made (its id in *pid), whose
// process is gone, that may be the program's own beside target (core/own_file_beside.h: one link,
// the user's or target's owner's) and that may_be_made (given their lstat and target's, null where
// no file is there) finds the program could have made, sorted by name; an empty one holds nothing
// of that run's (a check's trial, or a file killed before its first byte) and goes without a
// word. One that a process still writes (a killed run's encoder, which finishes its file after the
// run) is none; another file at such a name, another user's above all, is left alone and not named.
template <typename LeftBy, typename MayBeMade>
std::vector<std::string> left_by_gone_runs(const std::string& target, LeftBy left_by, MayBeMade may_be_made) {
    std::string folder, base;
    split_name(target.c_str(), &folder, &base);
    std::vector<std::string> found;
    struct stat file;
    bool file_there = folder_lstat(target, &file) == 0 && S_ISREG(file.st_mode);
    const struct stat* beside = file_there ? &file : nullptr;
    DIR* dir = folder_list_of(target);
    if (!dir) return found;
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        long pid = 0;
        if (!left_by(name, base, &pid) || !process_gone(pid)) continue;
        std::string path = folder == "/" ? "/" + name : folder + "/" + name;
        struct stat st;
        if (folder_lstat(path, &st) != 0 || !may_be_own_file_beside(st, beside) || !may_be_made(st, beside) ||
            temporary_being_written(path))
            continue;
        if (st.st_size == 0) {
            folder_unlink(path);
            continue;
        }
        found.push_back(path);
    }
    closedir(dir);
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

std::vector<std::string> leftovers_beside(const std::string& target, const std::string& extension) {
    return left_by_gone_runs(
        target,
        [&extension](const std::string& name, const std::string& base, long* pid) {
            return is_temporary_of(name, base, extension, pid);
        },
        [](const struct stat&, const struct stat*) { return true; });
}

std::vector<std::string> earlier_copies_beside(const std::string& target) {
    // As keep_earlier_aside (host/output/undo_copy.h) makes a copy: besides the owner and the
    // link, no mode bit the file has not (and no set-id or sticky bit). Whatever else is at such
    // a name (another user's file, a hard link to one) is never vouched for as the file's earlier
    // content.
    return left_by_gone_runs(target, is_earlier_copy_of, [](const struct stat& st, const struct stat* file) {
        mode_t allowed = file ? file->st_mode & 0777 : 0777;
        return (st.st_mode & 07777 & ~allowed) == 0;
    });
}

namespace {

// The line of an earlier file's copy that a killed run left beside target. It gives no advice to
// copy it back: read once this run has written target, that would put stale bytes over the run's
// own output.
void warn_of_earlier_copy(const std::string& path, const std::string& target) {
    std::string folder, name, shown_target = shown_name(target.c_str());
    split_name(path.c_str(), &folder, &name);
    std::fprintf(stderr, "warning: %s beside %s holds what %s held before a run that was killed or crashed began to "
                 "copy its output over it; this run leaves it as it is, and it may be removed once it is not needed\n",
                 shown_name(name.c_str()).c_str(), shown_target.c_str(), shown_target.c_str());
}

}  // namespace

void warn_of_leftovers(const DriverOptions& options) {
    std::set<std::string> warned;
    for (const RequestedOutput& output : requested_outputs(options)) {
        // The miss list writes beside itself under names of another kind, and a rewrite of it cut
        // short is finished by the list's own check.
        if (output.kind->check != TargetCheck::renamed_into_place) continue;
        std::string target;
        if (output_target_of(output.path, &target) != LinkWalk::followed) continue;
        for (const std::string& path : leftovers_beside(target, name_extension(output.path))) {
            if (!warned.insert(path).second) continue;
            std::string folder, name;
            split_name(path.c_str(), &folder, &name);
            std::fprintf(stderr, "warning: %s beside %s was left by a run that was killed or crashed, or whose last "
                         "step failed; it may hold that run's output: keep it under another name, or remove it\n",
                         shown_name(name.c_str()).c_str(), shown_name(target.c_str()).c_str());
        }
        for (const std::string& path : earlier_copies_beside(target))
            if (warned.insert(path).second) warn_of_earlier_copy(path, target);
    }
}
