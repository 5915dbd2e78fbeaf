#include "host/output/recording.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/moved_folder_phrase.h"
#include "core/shown_text.h"
#include "host/output/finished_output.h"
#include "host/output/folder.h"
#include "host/output/moved_folder.h"
#include "host/output/name.h"
#include "host/output/placement.h"
#include "host/output/target.h"

namespace {

// The file the encoder writes: the temporary file beside the target, or, written in place, the
// target itself.
const std::string& encoder_file(const RecordPipe& pipe) {
    return pipe.placement == Placement::in_place ? pipe.target : pipe.part;
}

// Whether the encoder left anything in its file. One that ends well leaving it empty or gone made
// no recording: it only read the frames, or its container wrote them to other files.
bool wrote_recording(const RecordPipe& pipe) {
    struct stat st;
    return fstat(pipe.file_fd, &st) == 0 && st.st_size > 0;
}

// How the run's line ends where what the encoder wrote is at the target's name: FILE is
// incomplete, or, its folder moved or unmounted, where that name is now.
std::string incomplete_at_name(const RecordPipe& pipe, const FinishedOutput& finished) {
    if (!finished.folder_left) return "is incomplete";
    return "was not written; " + folder_left_words("incomplete recording", pipe.target);
}

// Whether the encoder changed the earlier file it wrote in place: one that failed before it wrote
// anything left it as it was.
bool changed_in_place(const RecordPipe& pipe) {
    struct stat st;
    return fstat(pipe.file_fd, &st) == 0 && st.st_size > 0 &&
           (st.st_size != pipe.earlier_size || st.st_mtim.tv_sec != pipe.earlier_change.tv_sec ||
            st.st_mtim.tv_nsec != pipe.earlier_change.tv_nsec);
}

// The recording's file, for the last step (host/output/finished_output.h).
WrittenOutput written_output_of(const RecordPipe& pipe) {
    WrittenOutput output;
    output.path = pipe.path;
    output.target = pipe.target;
    output.part = pipe.part;
    output.placement = pipe.placement;
    output.fd = pipe.file_fd;
    output.new_name = pipe.to_name;
    output.what = "recording";
    return output;
}

// How far the encoder got: failure, when not null, is what went wrong with it. An encoder that
// left its file empty, or the earlier file it wrote in place as it was, wrote nothing.
Written how_written(const RecordPipe& pipe, const char* failure) {
    if (!wrote_recording(pipe) || (failure && pipe.placement == Placement::in_place && !changed_in_place(pipe)))
        return Written::nothing;
    return failure ? Written::incomplete : Written::whole;
}

// The line of a recording whose encoder failed: the encoder's words (host/output/encoder.h),
// ended with what became of the file. -1.
int say_failed_recording(const RecordPipe& pipe, const char* failure, const FinishedOutput& finished) {
    switch (finished.finish) {
    case Finish::at_name: say_encoder_end(failure, pipe.path, incomplete_at_name(pipe, finished)); break;
    case Finish::left_in:
        say_encoder_end(failure, pipe.path,
                        "was not written; what the encoder wrote was left in " + shown_where(finished.left_in));
        break;
    case Finish::earlier_kept: say_encoder_end(failure, pipe.path, "was not written"); break;
    case Finish::not_kept: say_not_kept(pipe.path, "recording", finished.kept); break;
    case Finish::folder_gone:
        say_encoder_end(failure, pipe.path, "was not written; " + folder_gone_phrase(FolderGone::removed));
        break;
    }
    return -1;
}

// The file the encoder writes as an absolute path ("" when the current folder, which a relative
// name is made absolute with, cannot be found).
std::string absolute_encoder_file(const RecordPipe& pipe) {
    const std::string& written = encoder_file(pipe);
    if (written[0] == '/') return written;
    char buffer[4096];
    if (!getcwd(buffer, sizeof buffer)) return {};
    std::string cwd = buffer;
    if (cwd.back() != '/') cwd += '/';
    return cwd + written;
}

// A name for which the encoder would write other files than the one it is given is refused
// before the first frame. 0, or -1 after "error: cannot write FILE: REASON".
int refuse_other_files(const RecordPipe& pipe) {
    std::string why = other_files_written(absolute_encoder_file(pipe), name_extension(pipe.path));
    if (why.empty()) return 0;
    std::fprintf(stderr, "error: cannot write %s: %s\n", shown_name(pipe.path).c_str(), why.c_str());
    return -1;
}

// Starts the encoder writing the file the run holds open (file_fd), in the container the extension
// of FILE's own name names (which the temporary file keeps; a name with none, "-" or "pipe:1"
// say, names none, and the encoder refuses it as it does an extension it does not know). 0, or -1.
int start_recording(RecordPipe* pipe_out, const char* program) {
    std::vector<std::string> words = record_command(encoder_muxer(name_extension(pipe_out->path)));
    if (program) words[0] = program;
    // The encoder is given no name, so prints none: its lines name the file as the user does.
    return start_encoder(&pipe_out->encoder, std::move(words), {}, pipe_out->file_fd, pipe_out->path);
}

// With no earlier file to keep, the recording takes its name once the encoder has written its
// first bytes, so that the name never shows an empty file. Tried once: where the name cannot be
// had (another file or run took it meanwhile), the recording stays beside it, and the end of the
// run says so.
void take_name_once_made(RecordPipe* pipe) {
    if (!pipe->to_name || pipe->name_tried || !wrote_recording(*pipe)) return;
    pipe->name_tried = true;
    if (rename_into_place(pipe->part, pipe->target, false) == Renamed::done) pipe->placement = Placement::at_name;
}

}  // namespace

int record_open(RecordPipe* pipe_out, const char* path, const char* program) {
    *pipe_out = RecordPipe{};
    pipe_out->path = path;
    if (check_output_target(path) != 0) return -1;
    // A write into the pipe of an encoder that has gone must fail, not end the process.
    signal(SIGPIPE, SIG_IGN);
    // The encoder opens the file it is handed again, emptying it, which a file of another user
    // in a shared folder may not be opened to do: one that goes in place is written beside it
    // where possible.
    OutputFile file;
    int fd = open_output_file(path, &file, name_extension(path), WhenNew::beside, InPlace::copied);
    if (fd < 0) {
        std::fprintf(stderr, "error: cannot write %s: %s\n", shown_name(path).c_str(), std::strerror(errno));
        return -1;
    }
    if (file.placement == Placement::in_place && !writes_held_file(fd, file.target)) {
        // Only the file the run holds is emptied for the encoder, never one swapped onto the name since.
        close(fd);
        std::fprintf(stderr, "error: cannot write %s: %s\n", shown_name(path).c_str(),
                     renamed_reason(Renamed::taken).c_str());
        return -1;
    }
    pipe_out->target = file.target;
    pipe_out->part = file.part;
    pipe_out->placement = file.placement;
    // No earlier file to keep (none, or an empty one such as a killed run leaves): the file the
    // encoder makes takes the name while it is written, and stays known through a descriptor.
    struct stat at_target;
    pipe_out->to_name = file.placement == Placement::beside &&
                        (!file.existed || (folder_lstat(file.target, &at_target) == 0 && at_target.st_size == 0));
    struct stat earlier;
    if (file.placement == Placement::in_place && fstat(fd, &earlier) == 0) {
        pipe_out->earlier_change = earlier.st_mtim;
        pipe_out->earlier_size = earlier.st_size;
    }
    pipe_out->file_fd = fd;
    if (refuse_other_files(*pipe_out) != 0) {
        if (!file.part.empty()) folder_unlink(file.part);
        close(fd);
        pipe_out->file_fd = -1;
        return -1;
    }
    // The encoder is handed this very file: it writes it wherever its name or folder goes.
    if (start_recording(pipe_out, program) == 0) return 0;
    if (!file.part.empty()) folder_unlink(file.part);
    close(fd);
    pipe_out->file_fd = -1;
    std::fprintf(stderr, "error: cannot start ffmpeg for --record\n");
    return -1;
}

void record_discard(RecordPipe* pipe) {
    if (pipe->encoder.pid == 0) return;
    discard_encoder(&pipe->encoder);
    if (pipe->placement == Placement::at_name) {
        if (name_holds(pipe->file_fd, pipe->target)) folder_unlink(pipe->target);
    } else if (!pipe->part.empty()) {
        folder_unlink(pipe->part);
    }
    if (pipe->file_fd >= 0) close(pipe->file_fd);
    pipe->file_fd = -1;
}

void record_frame(RecordPipe* pipe, const uint32_t* pixels, size_t pixel_count) {
    // The frame buffer's words in little-endian order are the bytes B, G, R, A.
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(pixels);
    // The encoder may make its file while the run waits for it to take the first frames.
    send_frame(&pipe->encoder, bytes, pixel_count * 4, [pipe] { take_name_once_made(pipe); });
    take_name_once_made(pipe);
}

namespace {

// What became of the recording once the encoder has ended: 0, or -1 after the "error: " line. In
// a folder moved (or replaced) during the run, each step is made in the folder the run found,
// never in the one the name leads to now: the lines name where the files are there.
int finish_recording(const RecordPipe& pipe, Ending ending, int status) {
    bool encoder_ok = ending == Ending::exited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    bool wrote = wrote_recording(pipe);
    const Encoder& encoder = pipe.encoder;
    const char* what = nullptr;
    if (!encoder_ok || encoder.write_failed || !wrote)
        what = encoder.stalled             ? "stopped taking frames"
               : ending == Ending::stopped ? "did not finish"
               : !encoder_ok               ? "failed"
               : encoder.write_failed      ? "stopped taking frames"
                                           : "wrote nothing";
    WrittenOutput output = written_output_of(pipe);
    FinishedOutput finished = finish_written_output(output, how_written(pipe, what));
    if (what) return say_failed_recording(pipe, what, finished);
    if (finished.finish == Finish::at_name && !finished.folder_left) return 0;
    say_not_at_name(output, finished);
    return -1;
}

}  // namespace

int record_close(RecordPipe* pipe) {
    if (pipe->encoder.pid == 0) return 0;
    int status = 0;
    Ending ending = finish_encoder(&pipe->encoder, pipe->path, &status);
    int result = finish_recording(*pipe, ending, status);
    if (pipe->file_fd >= 0) close(pipe->file_fd);
    pipe->file_fd = -1;
    return result;
}
