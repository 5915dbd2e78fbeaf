#include "host/output/whole_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/shown_text.h"
#include "core/write_all_at.h"
#include "host/output/file_system.h"
#include "host/output/finished_output.h"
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
// synced: false with errno set (*whole: all of them were written, and only the sync failed).
bool write_new_file(int fd, const uint8_t* data, size_t n, bool synced, bool* whole = nullptr) {
    bool written = write_all_at(fd, data, n, 0);
    bool ok = written && (!synced || fsync(fd) == 0);
    int error = errno;
    bool closed = close(fd) == 0;
    if (whole) *whole = written && !ok && closed;
    if (!closed && ok) {
        ok = false;
        error = errno;
    }
    errno = error;
    return ok;
}

// The picture could not be opened at its name, its check before the first frame passed: what is
// there now (a pipe, a link, a folder moved onto it) is left alone, and the picture is kept whole
// in a temporary file beside the name instead, for the line to name; its folder removed, it is
// nowhere. -1 with errno set.
int keep_beside_the_name(const char* path, int error, const uint8_t* data, size_t n, const char* what,
                         LeftByFailure* left) {
    std::string target;
    if (!what || output_target_of(path, &target) != LinkWalk::followed) {
        errno = error;
        return say_not_written(path, what, std::strerror(error));
    }
    WrittenOutput output;
    output.path = path;
    output.target = target;
    output.what = what;
    FinishedOutput finished;
    if (folder_gone(target) == FolderGone::removed) {
        finished.finish = Finish::folder_gone;
    } else {
        std::string why = what_is_in_the_way(target, error);
        std::string part;
        int fd = open_beside(target, "", &part);
        bool kept = fd >= 0 && write_new_file(fd, data, n, false);
        if (fd >= 0 && !kept) folder_unlink(part);
        errno = error;
        if (!kept) return say_not_written(path, what, why);
        finished.finish = Finish::left_in;
        finished.left_in = part;
        finished.reason = why;
        if (left) note_left_file(left, part);
    }
    say_not_at_name(output, finished);
    errno = error;
    return -1;
}

// Where the folder takes no new file: the bytes go straight over the earlier file, which the run
// found there, the room they take beyond its size written first. fd stays open for the last step;
// false, fd closed, with errno set (and *why, where another file is at the name, which is kept).
bool write_over_in_place(int fd, const OutputFile& out, const uint8_t* data, size_t n, std::string* why) {
    Renamed allowed = in_place_allowed(out.target);
    bool ok = allowed == Renamed::done && writes_held_file(fd, out.target) && name_holds(fd, out.target);
    int error = errno;
    if (ok) {
        bool intact;
        ok = write_over(fd, data, n, &intact);
        error = errno;
    } else {
        *why = renamed_reason(allowed == Renamed::done ? Renamed::taken : allowed);
    }
    if (!ok) close(fd);
    errno = error;
    return ok;
}

}  // namespace

int say_not_written(const char* path, const char* what, const std::string& reason) {
    int error = errno;
    if (what) std::fprintf(stderr, "error: cannot write %s: %s\n", shown_name(path).c_str(), reason.c_str());
    errno = error;
    return -1;
}

int write_whole_file(const char* path, const uint8_t* data, size_t n, const char* what, LeftByFailure* left) {
    // Written beside the file and renamed into place, so that the file is whole or as it was;
    // or, where that rename would not replace the file whole (host/output/opening.h), written
    // beside it, synced, and copied over it, the temporary removed only once the copy is whole
    // and synced: a run killed at any point leaves the earlier picture or the new one whole.
    OutputFile out;
    int fd = open_output_file(path, &out, "", WhenNew::beside, InPlace::copied);
    if (fd < 0) return keep_beside_the_name(path, errno, data, n, what, left);
    WrittenOutput output;
    output.path = path;
    output.target = out.target;
    output.part = out.part;
    output.placement = out.placement;
    output.what = what ? what : "picture";
    if (out.placement == Placement::in_place) {
        std::string why;
        if (!write_over_in_place(fd, out, data, n, &why))
            return say_not_written(path, what, why.empty() ? std::strerror(errno) : why);
        output.fd = fd;
        output.closes_fd = true;
    } else if (bool whole; !write_new_file(fd, data, n, out.placement == Placement::copied_in, &whole)) {
        int error = errno;
        // Written whole but not synced: the picture is kept where it is, the earlier one untouched.
        if (whole && what) {
            if (left) note_left_file(left, out.part);
            say_left_in(path, std::strerror(error), what, out.part);
            errno = error;
            return -1;
        }
        folder_unlink(out.part);
        errno = error;
        return say_not_written(path, what, std::strerror(errno));
    }
    // The last step, as the WAV file's and the recording's.
    FinishedOutput finished = finish_written_output(output, Written::whole);
    if (finished.close_error) {
        errno = finished.close_error;
        return say_not_written(path, what, std::strerror(errno));
    }
    if (finished.finish == Finish::at_name && !finished.folder_left) return 0;
    if (finished.finish == Finish::earlier_kept) return say_not_written(path, what, std::strerror(errno));
    int error = errno;
    if (what && left && finished.finish == Finish::left_in) {
        note_left_file(left, finished.earlier_in);
        note_left_file(left, finished.left_in);
        left->name_incomplete = left->name_incomplete || finished.name_incomplete;
    }
    if (what)
        say_not_at_name(output, finished);
    else if (finished.finish == Finish::left_in)
        folder_unlink(finished.left_in);  // no line names it
    errno = error;
    return -1;
}
