#include "host/output/finished_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/shown_text.h"
#include "host/output/folder.h"
#include "host/output/moved_folder.h"

namespace {

FinishedOutput left_in(const std::string& file, const std::string& reason) {
    FinishedOutput finished;
    finished.finish = Finish::left_in;
    finished.left_in = file;
    finished.reason = reason;
    return finished;
}

FinishedOutput ended(Finish finish) {
    FinishedOutput finished;
    finished.finish = finish;
    return finished;
}

// Why an output that did not take its name was kept beside it (errno's text for a step that
// failed; intact false: a copy over the earlier file that failed part way, earlier_in then where
// what it held is kept). An earlier file kept at a name the output was to take as a new one is a
// file that took that name during the run.
std::string why_left(Renamed copied, bool intact, const std::string& earlier_in = {}) {
    if (copied == Renamed::earlier_kept) copied = Renamed::taken;
    return copy_failure_reason(copied, intact, earlier_in);
}

// The output at the name was lost with its file: a copy goes beside the name, and takes it where
// it is free.
FinishedOutput keep_copy_of_lost_name(const WrittenOutput& output) {
    KeptCopy kept = keep_lost_name(output.fd, output.target);
    if (kept.copy.empty()) {
        FinishedOutput finished = ended(Finish::not_kept);
        finished.kept = kept;
        return finished;
    }
    if (kept.renamed == Renamed::done) return ended(Finish::at_name);
    errno = kept.error;
    return left_in(kept.copy, why_left(kept.renamed, true));
}

// The output written into part, beside the name, goes to the name: renamed over it, or, copied_in,
// copied over the content of the earlier file there. Where that file was removed during the run
// the name is free, and taken as a new one. An incomplete output takes only a name with no earlier
// file to keep (none, or an empty file); the earlier file the run found stays, and what was written
// goes.
FinishedOutput put_part_at_name(const WrittenOutput& output, bool whole) {
    struct stat st{};
    bool removed = folder_lstat(output.target, &st) != 0 && errno == ENOENT;
    bool copied_over = output.placement == Placement::copied_in && !removed;
    bool intact = true;
    std::string earlier_in;
    Renamed copied;
    if (!copied_over)
        copied = rename_into_place(output.part, output.target, whole && !output.new_name);
    else if (whole || (S_ISREG(st.st_mode) && st.st_size == 0))
        copied = copy_into_place(output.part, output.target, &intact, &earlier_in);
    else if ((copied = in_place_allowed(output.target)) == Renamed::done)
        copied = Renamed::earlier_kept;  // the file the run found, which an incomplete output leaves as it was
    if (copied == Renamed::done) return ended(Finish::at_name);
    if (copied == Renamed::earlier_kept && !output.new_name) {
        folder_unlink(output.part);
        return ended(Finish::earlier_kept);
    }
    FinishedOutput finished = left_in(output.part, why_left(copied, intact, earlier_in));
    finished.name_incomplete = !intact;
    finished.earlier_in = earlier_in;
    return finished;
}

// Nothing worth a name was written: what it was written into goes, never a file the run found.
FinishedOutput drop_nothing_written(const WrittenOutput& output) {
    if (output.placement == Placement::at_name && name_holds(output.fd, output.target))
        folder_unlink(output.target);
    else if (output.placement == Placement::beside || output.placement == Placement::copied_in)
        folder_unlink(output.part);
    return ended(Finish::earlier_kept);
}

// An output at its name in a folder no longer at the name's path (moved, or its mount unmounted)
// is not where the name leads: its line says where it is.
FinishedOutput with_folder_looked_at(const WrittenOutput& output, FinishedOutput finished) {
    int error = errno;
    finished.folder_left = finished.finish == Finish::at_name && !folder_still_at_name(output.target);
    errno = error;
    return finished;
}

}  // namespace

FinishedOutput finish_written_output(const WrittenOutput& output, Written written) {
    FinishedOutput finished;
    if (folder_gone(output.target) == FolderGone::removed) {
        // The folder the run found went, and the output with it: there is nowhere to keep it. One
        // whose mount was unmounted is still in its file system, and is finished there.
        finished = ended(Finish::folder_gone);
    } else if (written == Written::nothing) {
        finished = drop_nothing_written(output);
    } else {
        bool into_target = output.placement == Placement::at_name || output.placement == Placement::in_place;
        if (into_target && !name_holds(output.fd, output.target)) {
            finished = keep_copy_of_lost_name(output);
        } else {
            int close_error = 0;
            if (output.closes_fd && close(output.fd) != 0) close_error = errno;
            if (close_error && written == Written::whole) written = Written::incomplete;
            finished = into_target ? ended(Finish::at_name) : put_part_at_name(output, written == Written::whole);
            finished.close_error = close_error;
            return with_folder_looked_at(output, finished);
        }
    }
    if (output.closes_fd) close(output.fd);
    return with_folder_looked_at(output, finished);
}

void say_not_at_name(const WrittenOutput& output, const FinishedOutput& finished) {
    switch (finished.finish) {
    case Finish::left_in: say_left_in(output.path, finished.reason, output.what, finished.left_in); break;
    case Finish::not_kept: say_not_kept(output.path, output.what, finished.kept); break;
    case Finish::folder_gone: say_folder_moved(output.path, output.what, output.target); break;
    case Finish::at_name:
        if (finished.folder_left) say_folder_moved(output.path, output.what, output.target);
        break;
    case Finish::earlier_kept: break;
    }
}

void say_incomplete(const char* path, int error, const std::string& holds, const std::string& folder_left) {
    std::fprintf(stderr, "error: cannot write %s: %s; it is incomplete, holding %s%s%s\n", shown_name(path).c_str(),
                 std::strerror(error), holds.c_str(), folder_left.empty() ? "" : ", and ", folder_left.c_str());
}

void say_left_as_it_was(const char* path, int error) {
    std::fprintf(stderr, "error: cannot write %s: %s; it was left as it was\n", shown_name(path).c_str(),
                 std::strerror(error));
}
