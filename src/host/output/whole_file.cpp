#include "host/output/whole_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/write_all_at.h"
#include "host/output/file_system.h"
#include "host/output/folder.h"
#include "host/output/hold.h"
#include "host/output/opening.h"
#include "host/output/placement.h"
#include "host/output/temporary.h"

namespace {

// What is at target in the output's way, in the words of the error line; errno's text where it
// is a regular file (or nothing) that still could not be written.
std::string what_is_in_the_way(const std::string& target, int error) {
    struct stat st;
    if (folder_lstat(target, &st) == 0 && !S_ISREG(st.st_mode)) {
        if (S_ISLNK(st.st_mode)) return "it is a symbolic link";
        if (S_ISFIFO(st.st_mode)) return "it is a pipe";
        if (S_ISSOCK(st.st_mode)) return "it is a socket";
        if (S_ISDIR(st.st_mode)) return "it is a folder";
        if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "it is a device";
        return "it is not a regular file";
    }
    errno = error;
    return renamed_reason(Renamed::failed);
}

// Writes the n bytes into the new file fd is open on (closing it), synced to the disk where
// synced: false with errno set.
bool write_new_file(int fd, const uint8_t* data, size_t n, bool synced) {
    bool ok = write_all_at(fd, data, n, 0) && (!synced || fsync(fd) == 0);
    int error = errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    errno = error;
    return ok;
}

// The picture could not be opened at its name, its check before the first frame passed: what is
// there now (a pipe, a link, a folder moved onto it) is left alone, and the picture is kept whole
// in a temporary file beside the name instead, for the error line to name. -1 with errno set
// (and *why), *left_in the temporary where one was made.
int keep_beside_the_name(const char* path, int error, const uint8_t* data, size_t n, std::string* left_in,
                         std::string* why) {
    std::string target;
    if (left_in == nullptr || output_target_of(path, &target) != LinkWalk::followed) {
        errno = error;
        return -1;
    }
    if (why) *why = what_is_in_the_way(target, error);
    std::string part;
    int fd = open_beside(target, "", &part);
    if (fd >= 0 && write_new_file(fd, data, n, false))
        *left_in = part;
    else if (fd >= 0)
        folder_unlink(part);
    errno = error;
    return -1;
}

// Where the folder takes no new file: the bytes go straight over the earlier file, which the run
// found there, the room they take beyond its size written first.
int write_over_in_place(int fd, const OutputFile& out, const uint8_t* data, size_t n, std::string* why) {
    Renamed allowed = in_place_allowed(out.target);
    bool ok = allowed == Renamed::done && writes_held_file(fd, out.target) && name_holds(fd, out.target);
    int error = errno;
    if (ok) {
        bool intact;
        ok = write_over(fd, data, n, &intact);
        error = errno;
    } else if (why) {
        // Another file than the one the run found is at the name (or none is): it is kept.
        *why = renamed_reason(allowed == Renamed::done ? Renamed::taken : allowed);
    }
    if (close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    errno = error;
    return ok ? 0 : -1;
}

}  // namespace

int write_whole_file(const char* path, const uint8_t* data, size_t n, std::string* left_in, std::string* why) {
    if (left_in) left_in->clear();
    if (why) why->clear();
    // Written beside the file and renamed into place, so that the file is whole or as it was;
    // or, where that rename would not replace the file whole (host/output/opening.h), written
    // beside it, synced, and copied over it, the temporary removed only once the copy is whole
    // and synced: a run killed at any point leaves the earlier picture or the new one whole.
    OutputFile out;
    int fd = open_output_file(path, &out, "", WhenNew::beside, InPlace::copied);
    if (fd < 0) return keep_beside_the_name(path, errno, data, n, left_in, why);
    if (out.placement == Placement::in_place) return write_over_in_place(fd, out, data, n, why);
    bool copied_in = out.placement == Placement::copied_in;
    if (!write_new_file(fd, data, n, copied_in)) {
        int error = errno;
        folder_unlink(out.part);
        errno = error;
        return -1;
    }
    bool intact = true;
    std::string earlier_in;
    struct stat st;
    Renamed placed = Renamed::failed;
    if (copied_in && (folder_lstat(out.target, &st) == 0 || errno != ENOENT))
        placed = copy_into_place(out.part, out.target, &intact, &earlier_in);
    else  // a file renamed over the earlier one, or the earlier one removed during the run
        placed = rename_into_place(out.part, out.target, true);
    if (placed == Renamed::done) return 0;
    int error = errno;
    if (why) *why = copy_failure_reason(placed, intact, earlier_in);
    // The whole output stays where it is, for the error line to name.
    if (left_in)
        *left_in = out.part;
    else
        folder_unlink(out.part);
    errno = error;
    return -1;
}
