#include "host/output/streamed_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/shown_text.h"
#include "host/output/folder.h"
#include "host/output/moved_folder.h"
#include "host/output/placement.h"

namespace {

void say_incomplete(const StreamedFile& file, const StreamedEnd& end) {
    std::fprintf(stderr, "error: cannot write %s: %s; it is incomplete, holding %s\n", shown_name(file.path).c_str(),
                 std::strerror(end.error), end.holds.c_str());
}

void say_left_as_it_was(const StreamedFile& file, int error) {
    std::fprintf(stderr, "error: cannot write %s: %s; it was left as it was\n", shown_name(file.path).c_str(),
                 std::strerror(error));
}

// 0 for an output written whole, -1 for one cut at the size limit (its line said).
int whole(const StreamedEnd& end) {
    return end.cut ? -1 : 0;
}

// The file written at the name (or in place) is no longer at it: a copy of what it holds goes
// beside the name, and takes the name where no file is there now (host/output/placement.h). -1
// after the "error: " line, or 0 when the copy took the name.
int keep_output_of_lost_name(StreamedFile* file, const StreamedEnd& end) {
    KeptCopy kept = keep_lost_name(file->fd, file->target);
    close(file->fd);
    file->fd = -1;
    if (kept.copy.empty()) {
        say_not_kept(file->path, end.what, kept);
        return -1;
    }
    file->at_target = kept.renamed == Renamed::done;
    if (kept.renamed == Renamed::done && end.error) say_incomplete(*file, end);
    if (kept.renamed == Renamed::done) return end.error ? -1 : whole(end);
    errno = kept.error;
    say_left_in(file->path, renamed_reason(kept.renamed == Renamed::earlier_kept ? Renamed::taken : kept.renamed),
                end.what, kept.copy);
    return -1;
}

// The whole output, written beside an earlier file that a rename would not replace whole, is
// copied over that file's content, the part past its old end first (host/output/opening.h); only
// then does the temporary file go, so that a run killed during the copy leaves the whole output
// there. An output whose writing failed leaves a file with content as it was. -1 after the
// "error: " line, or 0.
int copy_into_earlier(StreamedFile* file, const StreamedEnd& end) {
    struct stat st;
    // An empty earlier file has nothing to keep: it takes what the output holds, as a new name would.
    bool empty = folder_lstat(file->target, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0;
    if (end.error && !empty) {
        folder_unlink(file->part);
        say_left_as_it_was(*file, end.error);
        return -1;
    }
    if (folder_lstat(file->target, &st) != 0 && errno == ENOENT) {
        // The earlier file was removed during the run: the output takes the free name.
        Renamed renamed = rename_into_place(file->part, file->target, true);
        file->at_target = renamed == Renamed::done;
        if (renamed == Renamed::done) return whole(end);
        say_left_in(file->path, renamed_reason(renamed), end.what, file->part);
        return -1;
    }
    bool intact = true;
    Renamed copied = copy_into_place(file->part, file->target, &intact);
    file->at_target = copied == Renamed::done;
    if (copied == Renamed::done && end.error) {
        say_incomplete(*file, end);
        return -1;
    }
    if (copied == Renamed::done) return whole(end);
    std::string why = renamed_reason(copied);
    if (!intact) why += ", and it is incomplete";
    say_left_in(file->path, why, end.what, file->part);
    return -1;
}

}  // namespace

int open_streamed_file(const char* path, StreamedFile* file) {
    *file = StreamedFile{};
    file->path = path;
    // Where an earlier file is, the output is written beside it and renamed into place at the
    // end (or copied over it, where a rename would not replace it whole), so that the file stays
    // as it was until then and after a failure; with none to keep, at the name itself, which it
    // takes with its first bytes already in (take_free_name).
    OutputFile opened;
    file->fd = open_output_file(path, &opened, "", WhenNew::moved_to_name, InPlace::copied);
    if (file->fd < 0) {
        if (errno == ENOENT)
            std::fprintf(stderr, "error: cannot write %s\n", shown_name(path).c_str());
        else
            std::fprintf(stderr, "error: cannot write %s: %s\n", shown_name(path).c_str(),
                         errno == EINVAL ? "it is not a regular file" : std::strerror(errno));
        return -1;
    }
    file->target = opened.target;
    file->placement = opened.placement;
    file->part = opened.part;
    // Only where the output goes into the file at the name itself is an earlier content emptied:
    // only the file the run holds there, never one swapped onto the name since its hold.
    bool into_target = opened.part.empty();
    if (into_target && !opened.made && !writes_held_file(file->fd, opened.target)) {
        close(file->fd);
        file->fd = -1;
        std::fprintf(stderr, "error: cannot write %s: %s\n", shown_name(path).c_str(),
                     renamed_reason(Renamed::taken).c_str());
        return -1;
    }
    if (into_target && ftruncate(file->fd, 0) != 0) {
        drop_streamed_file(file, errno);
        return -1;
    }
    return 0;
}

void drop_streamed_file(StreamedFile* file, int error) {
    if (file->part.empty()) {
        int ignored = ftruncate(file->fd, 0);
        (void)ignored;  // emptied where it can be: the line says the file was not written
    }
    close(file->fd);
    file->fd = -1;
    if (!file->part.empty()) folder_unlink(file->part);
    std::fprintf(stderr, "error: cannot write %s: %s\n", shown_name(file->path).c_str(), std::strerror(error));
}

void take_free_name(StreamedFile* file) {
    if (file->placement != Placement::at_name || file->part.empty()) return;
    OutputFile opened{file->target, file->part, file->placement, false, false};
    put_at_name(&opened);
    file->placement = opened.placement;
    file->part = opened.part;
}

int finish_streamed_file(StreamedFile* file, const StreamedEnd& end) {
    if (file->fd < 0) return 0;
    if (folder_gone(file->target) != FolderGone::no) {
        // The folder the run found went (removed, or unmounted), and the file with it: there is
        // nowhere to keep it.
        close(file->fd);
        file->fd = -1;
        say_folder_moved(file->path, end.what, file->target);
        return -1;
    }
    // Written at its name or in place, the output is lost with the file should another file have
    // taken the name during the run: it is copied beside the name instead.
    bool into_target = file->placement == Placement::at_name || file->placement == Placement::in_place;
    if (into_target && !name_holds(file->fd, file->target)) return keep_output_of_lost_name(file, end);
    int error = end.error;
    if (close(file->fd) != 0 && !error) error = errno;
    file->fd = -1;
    StreamedEnd ended = end;
    ended.error = error;
    if (into_target) {
        file->at_target = true;
        if (!error) return whole(end);
        say_incomplete(*file, ended);
        return -1;
    }
    if (file->placement == Placement::copied_in) return copy_into_earlier(file, ended);
    // A failed file takes the name only where there was none; a whole one (also one cut at the
    // size limit, whose error line has been printed) replaces an earlier file.
    Renamed renamed = rename_into_place(file->part, file->target, !error);
    file->at_target = renamed == Renamed::done;
    if (renamed == Renamed::held || renamed == Renamed::taken || (renamed == Renamed::failed && !error)) {
        // The output is not thrown away for a last step that failed, nor for a file it must not replace.
        say_left_in(file->path, renamed_reason(renamed), end.what, file->part);
        return -1;
    }
    if (renamed != Renamed::done) folder_unlink(file->part);
    if (error) {
        if (renamed == Renamed::done)
            say_incomplete(*file, ended);
        else
            say_left_as_it_was(*file, error);
        return -1;
    }
    return whole(end);
}
