#include "host/output/encoder.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "core/shown_text.h"
#include "host/output/encoder_log.h"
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
// The muxers that write a playlist (or manifest) and its segments as files of their own.
constexpr const char* PLAYLIST_MUXERS[] = {"dash", "hds", "hls", "smoothstreaming"};
// The muxers that send the stream over the network (to a server, with announcements to the
// network's listeners) and write nothing into the file.
constexpr const char* NETWORK_MUXERS[] = {"rtsp", "sap"};

bool listed(const std::string& name, const auto& list) {
    for (const char* entry : list)
        if (name == entry) return true;
    return false;
}

}  // namespace

std::string other_files_written(const std::string& written, const std::string& extension) {
    std::string key = lower_case(extension);
    std::string muxer = encoder_muxer(extension);
    std::string shown = shown_name(extension.c_str());
    if (listed(muxer, PLAYLIST_MUXERS))
        return "the encoder would write the ." + shown + " playlist's segments as other files beside it";
    // The packets alone, which no player takes without the description the encoder prints.
    if (muxer == "rtp")
        return "the encoder would write the ." + shown +
               " stream's session description apart from the file, which no player reads without it";
    // The transport stream wrapped in RTP packets, which no player reads from a file.
    if (muxer == "rtp_mpegts")
        return "the encoder would write the ." + shown + " stream as RTP packets, which no player reads from a file";
    if (listed(muxer, NETWORK_MUXERS))
        return "the encoder would send the ." + shown + " stream over the network, not into the file";
    if (listed(key, IMAGE_SEQUENCE_EXTENSIONS) && has_frame_number(written))
        return "the encoder would write an image file for each frame, numbered at the %d in its path";
    return {};
}

namespace {

// The muxer the encoder would pick by a file name's extension, for each extension whose muxer is
// not of its own name (the encoder is named the muxer, and an extension not here is that name
// itself). Where two muxers that take a video stream list one extension, the first by name, as
// the encoder finds them; the muxers that take none are here too, so that such a name fails as it
// would by its extension (the Matroska audio muxer takes a video stream too).
struct MuxerOfExtension {
    const char* extension;
    const char* muxer;
};
constexpr MuxerOfExtension MUXERS[] = {
    {"aif", "aiff"}, {"afc", "aiff"}, {"aifc", "aiff"}, {"wmv", "asf"}, {"wma", "asf"}, {"avs", "avs2"},
    {"cavs", "cavsvideo"}, {"mpd", "dash"}, {"drc", "dirac"}, {"vc2", "dirac"}, {"dnxhr", "dnxhd"},
    {"cpk", "film_cpk"}, {"flm", "filmstrip"}, {"264", "h264"}, {"h265", "hevc"}, {"265", "hevc"},
    {"m3u8", "hls"}, {"bmp", "image2"}, {"dpx", "image2"}, {"exr", "image2"}, {"jls", "image2"},
    {"jpeg", "image2"}, {"jpg", "image2"}, {"jxl", "image2"}, {"ljpg", "image2"}, {"pam", "image2"},
    {"pbm", "image2"}, {"pcx", "image2"}, {"pfm", "image2"}, {"pgm", "image2"}, {"pgmyuv", "image2"},
    {"phm", "image2"}, {"png", "image2"}, {"ppm", "image2"}, {"sgi", "image2"}, {"tga", "image2"},
    {"tif", "image2"}, {"tiff", "image2"}, {"jp2", "image2"}, {"j2c", "image2"}, {"j2k", "image2"},
    {"xwd", "image2"}, {"sun", "image2"}, {"ras", "image2"}, {"rs", "image2"}, {"im1", "image2"},
    {"im8", "image2"}, {"im24", "image2"}, {"sunras", "image2"}, {"vbn", "image2"}, {"xbm", "image2"},
    {"xface", "image2"}, {"pix", "image2"}, {"y", "image2"}, {"qoi", "image2"}, {"m4v", "ipod"},
    {"m4a", "ipod"}, {"m4b", "ipod"}, {"isma", "ismv"}, {"mkv", "matroska"}, {"mjpg", "mjpeg"},
    {"mpg", "mpeg"}, {"m1v", "mpeg1video"}, {"m2v", "mpeg2video"}, {"ts", "mpegts"}, {"m2t", "mpegts"},
    {"m2ts", "mpegts"}, {"mts", "mpegts"}, {"yuv", "rawvideo"}, {"rgb", "rawvideo"}, {"ra", "rm"},
    {"vob", "svcd"}, {"rcv", "vc1test"}, {"y4m", "yuv4mpegpipe"}, {"mka", "matroska"}, {"aac", "adts"},
    {"al", "alaw"}, {"tun", "alp"}, {"pcm", "alp"}, {"ssa", "ass"}, {"c2", "codec2"}, {"302", "daud"},
    {"ffmeta", "ffmetadata"}, {"tco", "g723_1"}, {"rco", "g723_1"}, {"lbc", "ilbc"}, {"sf", "ircam"},
    {"jss", "jacosub"}, {"js", "jacosub"}, {"vag", "kvag"}, {"loas", "latm"}, {"sub", "microdvd"},
    {"m2a", "mp2"}, {"mpa", "mp2"}, {"ul", "mulaw"}, {"sw", "s16le"}, {"sb", "s8"}, {"msbc", "sbc"},
    {"thd", "truehd"}, {"uw", "u16le"}, {"ub", "u8"}, {"chk", "webm_chunk"}, {"xml", "webm_dash_manifest"},
    {"vtt", "webvtt"}, {"aud", "wsaud"},
};

}  // namespace

std::string encoder_muxer(const std::string& extension) {
    std::string key = lower_case(extension);
    for (const MuxerOfExtension& entry : MUXERS)
        if (key == entry.extension) return entry.muxer;
    return key;
}

std::vector<std::string> record_command(const std::string& muxer) {
    char size[32];
    char rate[32];
    char scale[64];
    std::snprintf(size, sizeof size, "%dx%d", FRAME_WIDTH, FRAME_HEIGHT);
    std::snprintf(rate, sizeof rate, "%.6f", FRAMES_PER_SECOND);  // 59.185606
    std::snprintf(scale, sizeof scale, "scale=%d:%d:flags=neighbor", 2 * FRAME_WIDTH,
                  2 * FRAME_HEIGHT);
    std::string output = ENCODER_OUTPUT_URL;
    // -xerror: an error writing the end of the file (a full disk) is otherwise only printed, and
    // the encoder exits with success over a file that does not play.
    return {"ffmpeg", "-loglevel", "error",   "-xerror",  "-y",      "-f",       "rawvideo",
            "-pix_fmt", "bgra",    "-s",      size,       "-r",      rate,       "-i",
            "-",      "-vf",       scale,     "-c:v",     "libx264", "-pix_fmt", "yuv420p",
            "-crf",   "18",        "-f",      muxer,      output};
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

// One more than the highest descriptor the process may open: where close_range is missing, the
// descriptors up to it are marked one by one. Asked before the fork.
int descriptor_bound() {
    struct rlimit limit;
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur > rlim_t{INT_MAX}) return INT_MAX;
    return static_cast<int>(limit.rlim_cur);
}

// Marks every descriptor from first on close-on-exec (bound from descriptor_bound), between the
// fork and the exec: marked, not closed, so that the pipe that reports a failed exec still takes
// the report. Async-signal-safe.
void close_on_exec_from(int first, int bound) {
#ifdef CLOSE_RANGE_CLOEXEC
    if (close_range(static_cast<unsigned>(first), ~0U, CLOSE_RANGE_CLOEXEC) == 0) return;
#endif
    // An older kernel (before 5.11, or without close_range): one by one.
    for (int fd = first; fd < bound; ++fd) {
        int flags = fcntl(fd, F_GETFD);
        if (flags >= 0 && !(flags & FD_CLOEXEC)) fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
}

// Starts the encoder with its standard input on input_fd; its pid, or -1 when it could not be
// started (the exec's failure comes back through a pipe). The encoder runs in a process group
// of its own, so that a Ctrl-C at the terminal reaches only this program, which then closes the
// pipe at the end of its frame and lets the encoder finish the file. However this program ends
// (a second signal, SIGKILL, a crash), the encoder is left to finish the file with the frames it
// was sent: it sees the end of its input and ends by itself. It gets the default SIGPIPE action
// and an empty signal mask back. Its standard error goes to error_fd, or stays the program's when
// that is -1; output_fd, 3 or above, becomes its ENCODER_OUTPUT_FD.
//
// It inherits no other descriptor of the program's: its standard output is /dev/null, so that what
// it prints there (a stream's session description) goes into none of the user's files (the
// program's standard output may be one, or an output of the run such as --wav /dev/stdout), and
// the descriptors the program was started with or opened without close-on-exec stay the program's.
pid_t start_process(const char* path, char* const* argv, int input_fd, int error_fd, int output_fd) {
    int null_fd = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null_fd < 0) return -1;
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        close(null_fd);
        return -1;
    }
    int bound = descriptor_bound();
    pid_t parent = getpid();
    pid_t pid = fork();
    if (pid == 0) {
        // Only async-signal-safe calls from here to the exec.
        setpgid(0, 0);
        if (getppid() != parent) _exit(127);  // the program has ended already: no frame will come
        dup2(input_fd, 0);
        dup2(null_fd, 1);
        if (error_fd >= 0) dup2(error_fd, 2);
        // Last, and from above it: a descriptor dup2 gives is inherited, one already there is not.
        dup2(output_fd, ENCODER_OUTPUT_FD);
        close_on_exec_from(ENCODER_OUTPUT_FD + 1, bound);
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
    close(null_fd);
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

long milliseconds_since(const timespec& then) {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (now.tv_sec - then.tv_sec) * 1000L + (now.tv_nsec - then.tv_nsec) / 1000000L;
}

// The bytes the pipe takes now without waiting: its size less the pages its data fill (a page
// the encoder has read in part still takes a page of the pipe).
size_t room_in_pipe(const Encoder& pipe) {
    int queued = 0;
    if (ioctl(pipe.fd, FIONREAD, &queued) != 0 || queued < 0) return pipe.pipe_size;  // the write tells
    size_t page = page_size();
    size_t used = (static_cast<size_t>(queued) + page - 1) / page * page;
    return used < pipe.pipe_size ? pipe.pipe_size - used : 0;
}

// Waits until the encoder's pipe takes bytes again, or, with wanted, until it has room for that
// many at once: true then, false when a quit has come and the wait has lasted
// RECORD_QUIT_WAIT_MS; while_waiting is called in each slice. A stalled encoder (one that never reads, or writes to a file system that
// hangs) must not keep the run from ending.
bool wait_for_room(Encoder* pipe, size_t wanted, const std::function<void()>& while_waiting) {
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
        while_waiting();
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

// Waits for the encoder to exit once its pipe is closed. At a normal end that is for as long as
// it takes to finish the file: a slow encoder is never cut off, and a stop signal during the wait
// stops it at once. A run a quit ended gives it RECORD_FINISH_MS (RECORD_STALLED_FINISH_MS after
// a stalled write), so that an encoder that never ends cannot hold up a quit.
Ending wait_for_encoder(Encoder* pipe, const char* path, int* status) {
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
                             shown_name(path).c_str(), RECORD_FINISH_MS / 1000);
            stop_encoder(pipe->pid, SIGTERM, status);
            ending = Ending::stopped;
            break;
        }
        if (waited_ms >= RECORD_WAIT_NOTICE_MS && !announced && !pipe->stalled) {
            std::fprintf(stderr, "[exec] waiting for the video encoder to finish %s; Ctrl-C stops it\n",
                         shown_name(path).c_str());
            announced = true;
        }
        usleep(10000);
    }
    stop_signals_end_wait();
    return ending;
}

}  // namespace

int start_encoder(Encoder* encoder, std::vector<std::string> words, std::vector<std::string> printed_names,
                  int output_fd, const std::string& output_name) {
    *encoder = Encoder{};
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::string program_path = find_program(argv[0]);
    // Above the descriptor it becomes in the encoder, so that the one moved there is inherited.
    int output = fcntl(output_fd, F_DUPFD_CLOEXEC, ENCODER_OUTPUT_FD + 1);
    int fds[2];
    if (program_path.empty() || output < 0 || pipe2(fds, O_CLOEXEC) != 0) {
        if (output >= 0) close(output);
        return -1;
    }
    // Its standard error: a pipe whose lines the log copies to the program's, escaped; where no
    // thread can copy them, the encoder prints to the program's standard error itself.
    int error_fds[2] = {-1, -1};
    EncoderLog* log = nullptr;
    if (pipe2(error_fds, O_CLOEXEC) == 0) {
        log = start_encoder_log(error_fds[0], std::move(printed_names), {ENCODER_OUTPUT_URL, output_name});
        if (!log) {
            close(error_fds[0]);
            close(error_fds[1]);
            error_fds[1] = -1;
        }
    }
    pid_t pid = start_process(program_path.c_str(), argv.data(), fds[0], error_fds[1], output);
    close(output);
    close(fds[0]);
    if (error_fds[1] >= 0) close(error_fds[1]);
    if (pid < 0) {
        finish_encoder_log(log);
        close(fds[1]);
        return -1;
    }
    encoder->log = log;
    encoder->pipe_size = enlarge_pipe(fds[1]);
    // Our end only, so that a write can wait for room and still see a quit.
    fcntl(fds[1], F_SETFL, fcntl(fds[1], F_GETFL) | O_NONBLOCK);
    encoder->fd = fds[1];
    encoder->pid = pid;
    return 0;
}

void send_frame(Encoder* encoder, const uint8_t* bytes, size_t left, const std::function<void()>& while_waiting) {
    if (encoder->fd < 0 || encoder->write_failed) return;
    // A write that fits the pipe is never cut short by a signal, not even SIGKILL: the pipe only
    // stops a write at one while the write waits for room.
    size_t whole = whole_write_room(left);
    if (encoder->pipe_size >= whole && room_in_pipe(*encoder) < whole && !wait_for_room(encoder, whole, while_waiting)) {
        encoder->stalled = true;
        encoder->write_failed = true;
        return;
    }
    while (left > 0) {
        ssize_t n = write(encoder->fd, bytes, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) {
            if (wait_for_room(encoder, 0, while_waiting)) continue;
            encoder->stalled = true;
            encoder->write_failed = true;
            return;
        }
        if (n <= 0) {
            encoder->write_failed = true;
            return;
        }
        bytes += n;
        left -= static_cast<size_t>(n);
    }
}

Ending finish_encoder(Encoder* encoder, const char* path, int* status) {
    if (encoder->fd >= 0) close(encoder->fd);
    encoder->fd = -1;
    *status = 0;
    Ending ending = wait_for_encoder(encoder, path, status);
    encoder->pid = 0;
    // Its last lines before the run's own about it.
    finish_encoder_log(encoder->log);
    encoder->log = nullptr;
    return ending;
}

void discard_encoder(Encoder* encoder) {
    if (encoder->pid == 0) return;
    if (encoder->fd >= 0) close(encoder->fd);
    encoder->fd = -1;
    stop_encoder(encoder->pid, SIGKILL, nullptr);
    encoder->pid = 0;
    finish_encoder_log(encoder->log);
    encoder->log = nullptr;
}

void say_encoder_end(const char* failure, const char* path, const std::string& rest) {
    std::fprintf(stderr, "error: the video encoder %s; %s %s\n", failure, shown_name(path).c_str(), rest.c_str());
}
