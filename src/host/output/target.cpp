#include "host/output/target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/exec.h"
#include "core/shown_text.h"
#include "host/descriptor_limit.h"
#include "host/output/hold.h"
#include "host/output/made_beside_name.h"
#include "host/output/opening.h"
#include "host/output/name.h"
#include "host/output/temporary.h"

namespace {

int refuse(const char* path, const std::string& why) {
    std::fprintf(stderr, "error: cannot write %s: %s\n", shown_name(path).c_str(), why.c_str());
    return -1;
}

// Why a name could not be looked up or made, in the words of the message.
std::string failure(int error) {
    switch (error) {
    case ENOENT: return "no such folder";
    case ENOTDIR: return "a part of its path is not a folder";
    case ENAMETOOLONG: return "the name is too long";
    case EACCES:
    case EPERM: return "permission denied";
    case ELOOP: return "a symlink loop";
    case EISDIR: return "it is a folder";
    case EMFILE: return "too many open files (" + descriptors_used_up(output_holds_open()) + ")";
    default: return std::strerror(error);
    }
}

// What a file that is not a regular one is, in the words of the message.
std::string not_a_file(mode_t mode) {
    if (S_ISFIFO(mode)) return "it is a pipe";
    if (S_ISSOCK(mode)) return "it is a socket";
    if (S_ISDIR(mode)) return "it is a folder";
    return "it is not a regular file";
}

// Whether a new file of path's name can be made in its folder, tried without the name: a run
// killed during the check must leave no empty file that looks like its output. A file with no
// name (O_TMPFILE), or, on a file system without those, an empty one at a name of the output's
// temporary files, removed at once: one a killed check leaves is an empty leftover, which the next
// run of that name removes unsaid (host/output/leftovers.h). False with errno set.
bool folder_takes_the_name(const char* path) {
    std::string target, folder, name;
    if (output_target_of(path, &target) != LinkWalk::followed) return false;
    split_name(target.c_str(), &folder, &name);
    long longest = pathconf(folder.c_str(), _PC_NAME_MAX);
    if (longest > 0 && name.size() > static_cast<size_t>(longest)) {
        errno = ENAMETOOLONG;
        return false;
    }
    int fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    for (int attempt = 0; fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EEXIST) && attempt < NAME_TRIES;
         ++attempt) {
        std::string probe = path_beside(target, temporary_name(name, name_extension(path), getpid(),
                                                               attempt_of_try(attempt)));
        fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) unlink(probe.c_str());
    }
    if (fd < 0) return false;
    close(fd);
    return true;
}

// Why an output may not be written at path, or where its links lead (target): a name of the form
// of the files the program makes beside another, which a later run may remove or take for its
// own. Empty where neither is.
std::string why_name_is_the_programs(const char* path, const std::string& target) {
    for (const std::string& at : {std::string(path), target}) {
        std::string folder, name;
        split_name(at.c_str(), &folder, &name);
        if (const char* kind = kind_named_so(name))
            return std::string("it has the form of the name this program gives ") + kind +
                   " beside another file, which a later run may remove or take for its own; write another name";
    }
    return {};
}

}  // namespace

int check_output_name(const char* path) {
    if (!*path) return refuse(path, "the name is empty");
    std::string target;
    bool to_nothing = false;
    switch (output_target_of(path, &target, &to_nothing)) {
    case LinkWalk::followed: break;
    case LinkWalk::refused: return refuse(path, "it is a symbolic link owned by another user in a shared folder");
    case LinkWalk::failed: return refuse(path, failure(errno));
    }
    if (std::string why = why_name_is_the_programs(path, target); !why.empty()) return refuse(path, why);
    struct stat st;
    if (lstat(target.c_str(), &st) == 0) return 0;
    if (errno != ENOENT) return refuse(path, failure(errno));
    if (to_nothing) {
        // A link of /proc (/dev/stdout, /proc/self/fd/N) names a pipe or socket by a text such as
        // "pipe:[1234]" that is no path: the kernel still opens what it stands for.
        if (stat(path, &st) == 0 && !S_ISREG(st.st_mode)) return refuse(path, not_a_file(st.st_mode));
        // Another screenshot of the run writes the name it leads to.
        if (run_holds_name(target)) return 0;
        // A symlink that leads nowhere would make a file somewhere else.
        return refuse(path, "it is a symbolic link to a file that does not exist");
    }
    return 0;  // a new name in a folder that is there
}

int check_output_target(const char* path) {
    if (check_output_name(path) != 0) return -1;
    struct stat st;
    if (stat(path, &st) == 0) {
        if (!S_ISREG(st.st_mode)) return refuse(path, "it is not a regular file");
        // Non-blocking: should the file have been swapped for a FIFO, the open must not wait.
        int fd = open(path, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return refuse(path, failure(errno));
        close(fd);
        return 0;
    }
    if (errno != ENOENT) return refuse(path, failure(errno));
    // The folder is there (check_output_name): a file system such as /proc makes no new names.
    if (!folder_takes_the_name(path)) return refuse(path, errno == ENOENT ? "its folder takes no new files" : failure(errno));
    return 0;
}

int check_renamed_target(const char* path) {
    if (check_output_target(path) != 0) return -1;
    if (check_output_file(path) == 0) return 0;
    int error = errno;
    return refuse(path, error == EMFILE ? failure(error) : std::strerror(error));
}

int check_target(TargetCheck check, const char* path) {
    switch (check) {
    case TargetCheck::renamed_into_place: return check_renamed_target(path);
    case TargetCheck::miss_list: return check_output_name(path) == 0 ? check_miss_list_target(path) : -1;
    }
    return -1;
}
