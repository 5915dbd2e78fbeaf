#include "host/record_pipe.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "core/shown_text.h"
#include "host/output_file.h"
#include "host/encoder_log.h"
#include "host/output_lock.h"
#include "host/output_name.h"
#include "host/output_target.h"
#include "host/stop_signal.h"
#include "machine/render.h"
#include "machine/timing.h"

extern char** environ;

namespace {

std::string lower_case(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Whether text holds a frame number's place as the encoder reads one: "%d", or "%" and digits
// and "d" ("%03d"); "%%" is a "%" of the name itself.
bool has_frame_number(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        size_t j = i + 1;
        if (j < text.size() && text[j] == '%') {
            i = j;
            continue;
        }
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
        if (j < text.size() && text[j] == 'd') return true;
    }
    return false;
}

// The extensions for which the encoder picks its image-sequence writer when the name holds a
// frame number (of either case); a few of them only newer encoders know.
constexpr const char* IMAGE_SEQUENCE_EXTENSIONS[] = {
    "avif", "bmp",  "cri",  "dds",  "dng",    "dpx",    "exr",   "hdr",  "im1",   "im24", "im32",
    "im8",  "img",  "j2c",  "j2k",  "jls",    "jp2",    "jpc",   "jpeg", "jpg",   "jps",  "jxl",
    "ljpg", "mng",  "mpo",  "pam",  "pbm",    "pcd",    "pct",   "pcx",  "pfm",   "pgm",  "pgmyuv",
    "phm",  "pic",  "pict", "pix",  "png",    "pnm",    "pns",   "ppm",  "ptx",   "qoi",  "ras",
    "raw",  "rs",   "sgi",  "sun",  "sunras", "tga",    "tif",   "tiff", "vbn",   "wbmp", "webp",
    "xbm",  "xface", "xpm", "xwd",  "y",      "yuv10",
};
// The playlists whose segments the encoder writes as files of their own.
constexpr const char* PLAYLIST_EXTENSIONS[] = {"m3u8", "mpd"};

bool listed(const std::string& extension, const auto& list) {
    for (const char* entry : list)
        if (extension == entry) return true;
    return false;
}

}  // namespace

std::string other_files_written(const std::string& written) {
    std::string extension = name_extension(written.c_str());
    std::string key = lower_case(extension);
    if (listed(key, PLAYLIST_EXTENSIONS))
        return "the encoder would write the ." + shown_name(extension.c_str()) +
               " playlist's segments as other files beside it";
    if (listed(key, IMAGE_SEQUENCE_EXTENSIONS) && has_frame_number(written))
        return "the encoder would write an image file for each frame, numbered at the %d in its path";
    return {};
}

std::vector<std::string> record_command(const char* path, const char* cwd, const char* written) {
    char size[32];
    char rate[32];
    char scale[64];
    std::snprintf(size, sizeof size, "%dx%d", FRAME_WIDTH, FRAME_HEIGHT);
    std::snprintf(rate, sizeof rate, "%.6f", FRAMES_PER_SECOND);  // 59.185606
    std::snprintf(scale, sizeof scale, "scale=%d:%d:flags=neighbor", 2 * FRAME_WIDTH,
                  2 * FRAME_HEIGHT);
    if (!written) written = path;
    std::string output = "file:";
    if (written[0] != '/') {
        output += cwd;
        if (output.back() != '/') output += '/';
    }
    output += written;
    // -xerror: an error writing the end of the file (a full disk) is otherwise only printed, and
    // the encoder exits with success over a file that does not play.
    return {"ffmpeg", "-loglevel", "error",   "-xerror",  "-y",      "-f",       "rawvideo",
            "-pix_fmt", "bgra",    "-s",      size,       "-r",      rate,       "-i",
            "-",      "-vf",       scale,     "-c:v",     "libx264", "-pix_fmt", "yuv420p",
            "-crf",   "18",        output};
}

namespace {

// The file execvp would run for name: the name itself when it holds a '/', else the first
// executable regular file of that name in a folder of the search path; empty when there is none.
std::string find_program(const char* name) {
    if (std::strchr(name, '/')) return name;
    const char* search = std::getenv("PATH");
    std::string folders = search ? search : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= folders.size()) {
        size_t colon = folders.find(':', start);
        if (colon == std::string::npos) colon = folders.size();
        std::string folder = folders.substr(start, colon - start);
        std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + name;
        struct stat st;
        if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = colon + 1;
    }
    return {};
}

// Starts the encoder with its standard input on input_fd; its pid, or -1 when it could not be
// started (the exec's failure comes back through a pipe). The encoder runs in a process group
// of its own, so that a Ctrl-C at the terminal reaches only this program, which then closes the
// pipe at the end of its frame and lets the encoder finish the file. However this program ends
// (a second signal, SIGKILL, a crash), the encoder is left to finish the file with the frames it
// was sent: it sees the end of its input and ends by itself. It gets the default SIGPIPE action
// and an empty signal mask back. Its standard error goes to error_fd, or stays the program's when
// that is -1.
pid_t start_encoder(const char* path, char* const* argv, int input_fd, int error_fd) {
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return -1;
    pid_t parent = getpid();
    pid_t pid = fork();
    if (pid == 0) {
        // Only async-signal-safe calls from here to the exec.
        setpgid(0, 0);
        if (getppid() != parent) _exit(127);  // the program has ended already: no frame will come
        dup2(input_fd, 0);
        if (error_fd >= 0) dup2(error_fd, 2);
        struct sigaction action {};
        action.sa_handler = SIG_DFL;
        sigaction(SIGPIPE, &action, nullptr);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        execve(path, argv, environ);
        int error = errno;
        ssize_t ignored = write(report[1], &error, sizeof error);
        (void)ignored;
        _exit(127);
    }
    close(report[1]);
    if (pid < 0) {
        close(report[0]);
        return -1;
    }
    setpgid(pid, pid);  // also here: whichever side comes first
    int error = 0;
    ssize_t n;
    do {
        n = read(report[0], &error, sizeof error);
    } while (n < 0 && errno == EINTR);
    close(report[0]);
    if (n > 0) {
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        return -1;
    }
    return pid;
}

// The finished recording takes the target's name (or, where it goes in place, is copied over
// the file there), unless another run holds the file there or that last step fails: the
// recording is then left under its temporary name, which the line names. One that was to take a
// new name never replaces a file that took the name during the run. Written in place or at its
// name by the encoder, it is there already. 0, or -1 after the "error: " line.
int put_in_place(const RecordPipe& pipe) {
    if (pipe.placement == Placement::in_place || pipe.placement == Placement::at_name) return 0;
    bool intact = true;
    Renamed renamed = pipe.placement == Placement::copied_in ? copy_into_place(pipe.part, pipe.target, &intact)
                                                             : rename_into_place(pipe.part, pipe.target, !pipe.to_name);
    if (renamed == Renamed::done) return 0;
    // A new name's recording keeps a file that took the name first: another file took it.
    std::string reason = renamed_reason(renamed == Renamed::earlier_kept ? Renamed::taken : renamed);
    if (!intact) reason += ", and it is incomplete";
    std::fprintf(stderr, "error: cannot write %s: %s; the recording was left in %s\n", shown_name(pipe.path).c_str(),
                 reason.c_str(), shown_name(pipe.part.c_str()).c_str());
    return -1;
}

// The file the encoder writes: the temporary file beside the target, or, written in place, the
// target itself.
const std::string& encoder_file(const RecordPipe& pipe) {
    return pipe.placement == Placement::in_place ? pipe.target : pipe.part;
}

// Whether the encoder left anything in its file. One that ends well leaving it empty or gone made
// no recording: it only read the frames, or its container wrote them to other files.
bool wrote_recording(const RecordPipe& pipe) {
    struct stat st;
    if (pipe.file_fd >= 0) return fstat(pipe.file_fd, &st) == 0 && st.st_size > 0;
    return stat(encoder_file(pipe).c_str(), &st) == 0 && st.st_size > 0;
}

// After a failed recording: what the encoder wrote takes the target's place only where there is
// no earlier file to keep (none, or an empty one), so that an earlier file stays as it was;
// else, or when the encoder wrote nothing, it is removed. Written in place by the encoder, the
// file is what the encoder left there. Where what it wrote cannot take a name that is free for it
// (a rename that fails, a name another run holds), it stays under its temporary name. The words
// that end the run's line about it.
std::string keep_incomplete(const RecordPipe& pipe) {
    struct stat st;
    if (pipe.placement == Placement::at_name) {
        if (wrote_recording(pipe)) return "is incomplete";
        unlink(pipe.target.c_str());  // the encoder's own empty file, still at the name (checked before)
        return "was not written";
    }
    if (pipe.placement == Placement::in_place) {
        bool changed = stat(pipe.target.c_str(), &st) == 0 && st.st_size > 0 &&
                       (st.st_size != pipe.earlier_size || st.st_mtim.tv_sec != pipe.earlier_change.tv_sec ||
                        st.st_mtim.tv_nsec != pipe.earlier_change.tv_nsec);
        return changed ? "is incomplete" : "was not written";
    }
    bool wrote = stat(pipe.part.c_str(), &st) == 0 && st.st_size > 0;
    Renamed placed = Renamed::earlier_kept;
    if (wrote && pipe.placement == Placement::copied_in) {
        bool intact;
        if (stat(pipe.target.c_str(), &st) == 0 && st.st_size == 0)
            placed = copy_into_place(pipe.part, pipe.target, &intact);
    } else if (wrote) {
        placed = rename_into_place(pipe.part, pipe.target, false);
    }
    if (placed == Renamed::done) return "is incomplete";
    // Where it could not take a name that was free for it, what the encoder wrote stays: only an
    // earlier file kept at the name is a reason to remove it (not one that took a new name during
    // the run).
    bool earlier_file = lstat(pipe.target.c_str(), &st) == 0 && S_ISREG(st.st_mode) && !pipe.to_name;
    if (wrote && (placed == Renamed::held || placed == Renamed::failed || !earlier_file))
        return "was not written; what the encoder wrote was left in " + shown_name(pipe.part.c_str());
    unlink(pipe.part.c_str());
    return "was not written";
}

// Written at its name, the recording would be lost with the file should another file have taken
// the name during the run, or the name been removed: a copy of what the encoder wrote goes beside
// the name, and takes the name where no file is there now. failure, when not null, is what went
// wrong with the encoder. 0, or -1 after the "error: " line.
int keep_recording_of_lost_name(const RecordPipe& pipe, const char* failure) {
    std::string shown = shown_name(pipe.path);
    if (!wrote_recording(pipe)) {
        std::fprintf(stderr, "error: the video encoder %s; %s was not written\n", failure ? failure : "wrote nothing",
                     shown.c_str());
        return -1;
    }
    std::string copy = keep_copy_beside(pipe.file_fd, pipe.target);
    if (copy.empty()) {
        std::fprintf(stderr, "error: cannot write %s: another file took its name during the run, and the recording "
                             "could not be kept beside it: %s\n",
                     shown.c_str(), std::strerror(errno));
        return -1;
    }
    Renamed renamed = rename_into_place(copy, pipe.target, false);
    if (renamed == Renamed::done) {
        if (!failure) return 0;
        std::fprintf(stderr, "error: the video encoder %s; %s is incomplete\n", failure, shown.c_str());
        return -1;
    }
    std::string left = shown_name(copy.c_str());
    if (failure)
        std::fprintf(stderr, "error: the video encoder %s; %s was not written; what the encoder wrote was left in %s\n",
                     failure, shown.c_str(), left.c_str());
    else
        std::fprintf(stderr, "error: cannot write %s: %s; the recording was left in %s\n", shown.c_str(),
                     renamed_reason(renamed == Renamed::held ? renamed : Renamed::taken).c_str(),
                     left.c_str());
    return -1;
}

// The output word of the encoder's command line as a path.
std::string plain_path(const std::string& output) {
    return output.rfind("file:", 0) == 0 ? output.substr(std::strlen("file:")) : output;
}

// The encoder's argument list for pipe, writing encoder_file(pipe); empty when the current
// folder, which a relative name is made absolute with, cannot be found.
std::vector<std::string> encoder_command(const RecordPipe& pipe) {
    const std::string& written = encoder_file(pipe);
    std::string cwd;
    if (written[0] != '/') {
        char buffer[4096];
        if (!getcwd(buffer, sizeof buffer)) return {};
        cwd = buffer;
    }
    return record_command(pipe.path, cwd.c_str(), written.c_str());
}

// The file the encoder writes, absolute as its command line names it ("" when the current
// folder cannot be found).
std::string encoder_output(const RecordPipe& pipe) {
    std::vector<std::string> words = encoder_command(pipe);
    return words.empty() ? std::string() : plain_path(words.back());
}

// A name for which the encoder would write other files than the one it is given is refused
// before the first frame. 0, or -1 after "error: cannot write FILE: REASON".
int refuse_other_files(const RecordPipe& pipe) {
    std::string why = other_files_written(encoder_output(pipe));
    if (why.empty()) return 0;
    std::fprintf(stderr, "error: cannot write %s: %s\n", shown_name(pipe.path).c_str(), why.c_str());
    return -1;
}

// The names the encoder may print (the path given, the file it writes, absolute as it gets it):
// a line feed in one of them ends none of its lines.
std::vector<std::string> printed_names(const RecordPipe& pipe, const std::string& written) {
    return {pipe.path, pipe.part, written};
}

// The encoder's standard error: a pipe whose lines the log copies to the program's, escaped.
// The log and the pipe's write end (for the encoder), or a null log and -1 when no thread can
// copy them: the encoder then prints to the program's standard error itself.
EncoderLog* start_log(const RecordPipe& pipe, const std::string& written, int* write_end) {
    *write_end = -1;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return nullptr;
    EncoderLog* log = start_encoder_log(fds[0], printed_names(pipe, written));
    if (!log) {
        close(fds[0]);
        close(fds[1]);
        return nullptr;
    }
    *write_end = fds[1];
    return log;
}

// Asked once: the room for each frame is measured in pages.
size_t page_size() {
    static const size_t size = [] {
        long asked = sysconf(_SC_PAGESIZE);
        return asked > 0 ? static_cast<size_t>(asked) : size_t{4096};
    }();
    return size;
}

// The room a frame of bytes needs in the pipe to go in one write: the pipe stores data in whole
// pages, and the last page written may be filled only in part.
size_t whole_write_room(size_t bytes) {
    size_t page = page_size();
    return (bytes + page - 1) / page * page + page;
}

constexpr size_t FRAME_BYTES = size_t{FRAME_WIDTH} * FRAME_HEIGHT * 4;

// Makes the pipe to the encoder hold a whole frame with room to spare. Its size then, or 0 where
// it cannot be made that large (a lowered fs.pipe-max-size, a user past the pipes' page limit).
size_t enlarge_pipe(int fd) {
    for (int size : {1 << 20, 1 << 19})
        if (fcntl(fd, F_SETPIPE_SZ, size) >= 0) break;
    int size = fcntl(fd, F_GETPIPE_SZ);
    return size > 0 && static_cast<size_t>(size) >= whole_write_room(FRAME_BYTES) ? static_cast<size_t>(size) : 0;
}

// Starts the encoder writing pipe's temporary file. 0, or -1.
int start_recording(RecordPipe* pipe_out, const char* program) {
    std::vector<std::string> words = encoder_command(*pipe_out);
    if (words.empty()) return -1;
    if (program) words[0] = program;
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    std::string program_path = find_program(argv[0]);
    int fds[2];
    if (program_path.empty() || pipe2(fds, O_CLOEXEC) != 0) return -1;
    int error_fd;
    EncoderLog* log = start_log(*pipe_out, plain_path(words.back()), &error_fd);
    pid_t pid = start_encoder(program_path.c_str(), argv.data(), fds[0], error_fd);
    close(fds[0]);
    if (error_fd >= 0) close(error_fd);
    if (pid < 0) {
        finish_encoder_log(log);
        close(fds[1]);
        return -1;
    }
    pipe_out->log = log;
    pipe_out->pipe_size = enlarge_pipe(fds[1]);
    // Our end only, so that a write can wait for room and still see a quit.
    fcntl(fds[1], F_SETFL, fcntl(fds[1], F_GETFL) | O_NONBLOCK);
    pipe_out->fd = fds[1];
    pipe_out->pid = pid;
    return 0;
}

long milliseconds_since(const timespec& then) {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (now.tv_sec - then.tv_sec) * 1000L + (now.tv_nsec - then.tv_nsec) / 1000000L;
}

// With no earlier file to keep, the recording takes its name once the encoder has made its file
// (it makes it when the first frame has come, by name: the name must not be taken from under it
// before). Tried once: where the name cannot be had (another file or run took it meanwhile), the
// recording stays beside it, and the end of the run says so.
void take_name_once_made(RecordPipe* pipe) {
    if (!pipe->to_name || pipe->name_tried) return;
    int fd = open(pipe->part.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;  // not yet made
    struct stat st;
    pipe->name_tried = true;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return;
    }
    pipe->file_fd = fd;
    if (rename_into_place(pipe->part, pipe->target, false) == Renamed::done) pipe->placement = Placement::at_name;
}

// The bytes the pipe takes now without waiting: its size less the pages its data fill (a page
// the encoder has read in part still takes a page of the pipe).
size_t room_in_pipe(const RecordPipe& pipe) {
    int queued = 0;
    if (ioctl(pipe.fd, FIONREAD, &queued) != 0 || queued < 0) return pipe.pipe_size;  // the write tells
    size_t page = page_size();
    size_t used = (static_cast<size_t>(queued) + page - 1) / page * page;
    return used < pipe.pipe_size ? pipe.pipe_size - used : 0;
}

// Waits until the encoder's pipe takes bytes again, or, with wanted, until it has room for that
// many at once: true then, false when a quit has come and the wait has lasted
// RECORD_QUIT_WAIT_MS. A stalled encoder (one that never reads, or writes to a file system that
// hangs) must not keep the run from ending.
bool wait_for_room(RecordPipe* pipe, size_t wanted) {
    timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (;;) {
        // In slices, so that a stop signal is seen soon whenever it comes; short ones while the
        // pipe has room but not yet enough, which poll does not wait for.
        pollfd room{pipe->fd, POLLOUT, 0};
        if (poll(&room, 1, wanted ? 1 : 100) > 0) {
            if (room.revents != POLLOUT) return true;  // an error the write will report
            if (room_in_pipe(*pipe) >= wanted) return true;
            if (wanted) usleep(1000);
        }
        // The encoder may make its file while the run waits for it to take the first frames.
        take_name_once_made(pipe);
        long waited = milliseconds_since(start);
        if (stop_requested() && waited >= RECORD_QUIT_WAIT_MS) return false;
        if (waited >= RECORD_WAIT_NOTICE_MS && !pipe->wait_announced) {
            std::fprintf(stderr, "[exec] waiting for the video encoder to take frames; Ctrl-C ends the run\n");
            pipe->wait_announced = true;
        }
    }
}

// Reaps the encoder once it has exited, for at most timeout_ms. Whether it did (status filled).
bool reap_within(pid_t pid, int* status, long timeout_ms) {
    timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (;;) {
        pid_t waited = waitpid(pid, status, WNOHANG);
        if (waited == pid) return true;
        if (waited < 0 && errno != EINTR) return false;
        if (milliseconds_since(start) >= timeout_ms) return false;
        usleep(10000);
    }
}

// How long a stopped encoder gets to exit after each signal: one held up in a file system that
// hangs may never go, and the run does not wait for it for ever.
constexpr long STOP_WAIT_MS = 2000;

// Stops the encoder's whole process group with sig (SIGTERM lets ffmpeg finish its file), then,
// should it still be there, with SIGKILL. Whether it was reaped (status filled when not null).
bool stop_encoder(pid_t pid, int sig, int* status) {
    int ignored;
    if (!status) status = &ignored;
    auto send = [pid](int s) {
        if (kill(-pid, s) != 0) kill(pid, s);  // the encoder alone, should it have no group
    };
    send(sig);
    if (reap_within(pid, status, STOP_WAIT_MS)) return true;
    if (sig != SIGKILL) {
        send(SIGKILL);
        if (reap_within(pid, status, STOP_WAIT_MS)) return true;
    }
    return false;
}

enum class Ending { exited, stopped };

// Waits for the encoder to exit once its pipe is closed. At a normal end that is for as long as
// it takes to finish the file: a slow encoder is never cut off, and a stop signal during the wait
// stops it at once. A run a quit ended gives it RECORD_FINISH_MS (RECORD_STALLED_FINISH_MS after
// a stalled write), so that an encoder that never ends cannot hold up a quit.
Ending wait_for_encoder(RecordPipe* pipe, int* status) {
    const bool bounded = stop_requested() || pipe->stalled;
    long allowed = pipe->stalled ? RECORD_STALLED_FINISH_MS : RECORD_FINISH_MS;
    timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    stop_signals_begin_wait();
    bool announced = false;
    Ending ending = Ending::exited;
    for (;;) {
        pid_t waited = waitpid(pipe->pid, status, WNOHANG);
        if (waited == pipe->pid) break;
        if (waited < 0 && errno != EINTR) {
            *status = -1;  // not our child any more: nothing to wait for
            break;
        }
        long waited_ms = milliseconds_since(start);
        if (stop_wait_ended() || (bounded && waited_ms >= allowed)) {
            if (!stop_wait_ended() && !pipe->stalled)
                std::fprintf(stderr, "warning: the video encoder had not finished %s %d seconds after the run was ended; it was stopped\n",
                             shown_name(pipe->path).c_str(), RECORD_FINISH_MS / 1000);
            stop_encoder(pipe->pid, SIGTERM, status);
            ending = Ending::stopped;
            break;
        }
        if (waited_ms >= RECORD_WAIT_NOTICE_MS && !announced && !pipe->stalled) {
            std::fprintf(stderr, "[exec] waiting for the video encoder to finish %s; Ctrl-C stops it\n",
                         shown_name(pipe->path).c_str());
            announced = true;
        }
        usleep(10000);
    }
    stop_signals_end_wait();
    return ending;
}

}  // namespace

int record_open(RecordPipe* pipe_out, const char* path, const char* program) {
    *pipe_out = RecordPipe{-1, 0, path, false, {}, {}};
    if (check_output_target(path) != 0) return -1;
    // A write into the pipe of an encoder that has gone must fail, not end the process.
    signal(SIGPIPE, SIG_IGN);
    // An encoder creates the file it writes, which a file of another user in a shared folder
    // may not be opened to do: one that goes in place is written beside it where possible.
    OutputFile file;
    int fd = open_output_file(path, &file, name_extension(path), WhenNew::beside, InPlace::copied);
    if (fd < 0) {
        std::fprintf(stderr, "error: cannot write %s: %s\n", shown_name(path).c_str(), std::strerror(errno));
        return -1;
    }
    pipe_out->target = file.target;
    pipe_out->part = file.part;
    pipe_out->placement = file.placement;
    // No earlier file to keep (none, or an empty one such as a killed run leaves): the file the
    // encoder makes takes the name while it is written, and stays known through a descriptor.
    struct stat at_target;
    pipe_out->to_name = file.placement == Placement::beside &&
                        (!file.existed || (lstat(file.target.c_str(), &at_target) == 0 && at_target.st_size == 0));
    struct stat earlier;
    if (file.placement == Placement::in_place && fstat(fd, &earlier) == 0) {
        pipe_out->earlier_change = earlier.st_mtim;
        pipe_out->earlier_size = earlier.st_size;
    }
    if (refuse_other_files(*pipe_out) != 0) {
        if (!file.part.empty()) unlink(file.part.c_str());
        close(fd);
        return -1;
    }
    close(fd);
    // The encoder makes the file itself, once the first frame has come: that it is there then
    // tells that the encoder has it open, and that the name may be moved under it.
    if (pipe_out->to_name) unlink(file.part.c_str());
    if (start_recording(pipe_out, program) == 0) return 0;
    if (!file.part.empty()) unlink(file.part.c_str());
    std::fprintf(stderr, "error: cannot start ffmpeg for --record\n");
    return -1;
}

void record_discard(RecordPipe* pipe) {
    if (pipe->pid == 0) return;
    if (pipe->fd >= 0) close(pipe->fd);
    pipe->fd = -1;
    stop_encoder(pipe->pid, SIGKILL, nullptr);
    pipe->pid = 0;
    finish_encoder_log(pipe->log);
    pipe->log = nullptr;
    if (pipe->placement == Placement::at_name) {
        if (name_holds(pipe->file_fd, pipe->target)) unlink(pipe->target.c_str());
    } else if (!pipe->part.empty()) {
        unlink(pipe->part.c_str());
    }
    if (pipe->file_fd >= 0) close(pipe->file_fd);
    pipe->file_fd = -1;
}

void record_frame(RecordPipe* pipe, const uint32_t* pixels, size_t pixel_count) {
    if (pipe->fd < 0 || pipe->write_failed) return;
    // The frame buffer's words in little-endian order are the bytes B, G, R, A.
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(pixels);
    size_t left = pixel_count * 4;
    // A write that fits the pipe is never cut short by a signal, not even SIGKILL: the pipe only
    // stops a write at one while the write waits for room.
    size_t whole = whole_write_room(left);
    if (pipe->pipe_size >= whole && room_in_pipe(*pipe) < whole && !wait_for_room(pipe, whole)) {
        pipe->stalled = true;
        pipe->write_failed = true;
        return;
    }
    while (left > 0) {
        ssize_t n = write(pipe->fd, bytes, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) {
            if (wait_for_room(pipe, 0)) continue;
            pipe->stalled = true;
            pipe->write_failed = true;
            return;
        }
        if (n <= 0) {
            pipe->write_failed = true;
            return;
        }
        bytes += n;
        left -= static_cast<size_t>(n);
    }
    take_name_once_made(pipe);
}

namespace {

// What became of the recording once the encoder has ended: 0, or -1 after the "error: " line.
int finish_recording(const RecordPipe& pipe, Ending ending, int status) {
    bool encoder_ok = ending == Ending::exited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    bool wrote = wrote_recording(pipe);
    const char* what = nullptr;
    if (!encoder_ok || pipe.write_failed || !wrote)
        what = pipe.stalled                ? "stopped taking frames"
               : ending == Ending::stopped ? "did not finish"
               : !encoder_ok               ? "failed"
               : pipe.write_failed         ? "stopped taking frames"
                                           : "wrote nothing";
    if (pipe.placement == Placement::at_name && !name_holds(pipe.file_fd, pipe.target))
        return keep_recording_of_lost_name(pipe, what);
    if (!what) return put_in_place(pipe);
    std::fprintf(stderr, "error: the video encoder %s; %s %s\n", what, shown_name(pipe.path).c_str(),
                 keep_incomplete(pipe).c_str());
    return -1;
}

}  // namespace

int record_close(RecordPipe* pipe) {
    if (pipe->pid == 0) return 0;
    if (pipe->fd >= 0) close(pipe->fd);
    pipe->fd = -1;
    int status = 0;
    Ending ending = wait_for_encoder(pipe, &status);
    pipe->pid = 0;
    // Its last lines before the run's own about it.
    finish_encoder_log(pipe->log);
    pipe->log = nullptr;
    int result = finish_recording(*pipe, ending, status);
    if (pipe->file_fd >= 0) close(pipe->file_fd);
    pipe->file_fd = -1;
    return result;
}
