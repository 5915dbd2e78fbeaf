#include "host/output/streamed_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/shown_text.h"
#include "host/output/finished_output.h"
#include "host/output/folder.h"
#include "host/output/moved_folder.h"
#include "host/output/placement.h"

namespace {

// 0 for an output written whole, -1 for one cut at the size limit (its line said).
int whole(const StreamedEnd& end) {
    return end.cut ? -1 : 0;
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
    // A failed file takes the name only where there was none; a whole one (also one cut at the
    // size limit, whose error line has been printed) replaces an earlier file.
    WrittenOutput output;
    output.path = file->path;
    output.target = file->target;
    output.part = file->part;
    output.placement = file->placement;
    output.fd = file->fd;
    output.closes_fd = true;
    output.what = end.what;
    FinishedOutput finished = finish_written_output(output, end.error ? Written::incomplete : Written::whole);
    file->fd = -1;
    int error = end.error ? end.error : finished.close_error;
    switch (finished.finish) {
    case Finish::at_name:
        // One line for the output, also where it is incomplete in a folder that left its name.
        if (error)
            say_incomplete(file->path, error, end.holds,
                           finished.folder_left ? folder_left_words(end.what, file->target) : std::string());
        else if (finished.folder_left)
            say_not_at_name(output, finished);
        if (!finished.folder_left) return error ? -1 : whole(end);
        return -1;
    case Finish::earlier_kept: say_left_as_it_was(file->path, error); return -1;
    case Finish::left_in:
        // Left beside the name, and cut short: one line says both.
        if (error) {
            say_incomplete(file->path, error, end.holds,
                           finished.reason + "; the " + end.what + " was left in " + shown_where(finished.left_in));
            return -1;
        }
        [[fallthrough]];
    case Finish::not_kept:
    case Finish::folder_gone: say_not_at_name(output, finished); return -1;
    }
    return -1;
}
