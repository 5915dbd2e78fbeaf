#include "host/record_pipe.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "machine/render.h"

extern char** environ;

namespace {

struct ContainerName {
    const char* extension;  // lower case, without the dot
    const char* format;     // the encoder's name of the container
};

// Containers that hold the H.264 stream in the one named file. Anything else, a playlist or
// segment list or image sequence among them, is written as mp4 under the name as given.
constexpr ContainerName single_file_containers[] = {
    {"mp4", "mp4"}, {"m4v", "mp4"}, {"mov", "mov"}, {"mkv", "matroska"},
    {"avi", "avi"}, {"flv", "flv"}, {"ts", "mpegts"},
};

bool equal_ignoring_case(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (std::tolower(static_cast<unsigned char>(*a)) != *b) return false;
    return *a == *b;
}

}  // namespace

const char* record_container(const char* path) {
    const char* slash = std::strrchr(path, '/');
    const char* name = slash ? slash + 1 : path;
    const char* dot = std::strrchr(name, '.');
    if (dot)
        for (const ContainerName& c : single_file_containers)
            if (equal_ignoring_case(dot + 1, c.extension)) return c.format;
    return "mp4";
}

std::vector<std::string> record_command(const char* path, const char* cwd) {
    char size[32];
    char scale[64];
    std::snprintf(size, sizeof size, "%dx%d", FRAME_WIDTH, FRAME_HEIGHT);
    std::snprintf(scale, sizeof scale, "scale=%d:%d:flags=neighbor", 2 * FRAME_WIDTH,
                  2 * FRAME_HEIGHT);
    std::string output = "file:";
    if (path[0] != '/') {
        output += cwd;
        if (output.back() != '/') output += '/';
    }
    output += path;
    return {"ffmpeg", "-loglevel", "error", "-y",       "-f",       "rawvideo", "-pix_fmt",
            "bgra",   "-s",        size,    "-r",       "59.185606", "-i",      "-",
            "-vf",    scale,       "-c:v",  "libx264",  "-pix_fmt", "yuv420p",  "-crf",
            "18",     "-f",        record_container(path), output};
}

namespace {

// Whether the encoder will be able to make the file, tried as it will do it: an existing file
// is opened for writing (not truncated, so it stays as it was), a new one is created and removed
// again. The encoder would otherwise only fail once running, after the frames sent to it.
bool output_writable(const char* path) {
    struct stat st;
    if (stat(path, &st) == 0) {
        if (S_ISDIR(st.st_mode)) return false;
        if (!S_ISREG(st.st_mode)) return true;  // a device or FIFO: the encoder's to open
        int fd = open(path, O_WRONLY | O_CLOEXEC);
        if (fd < 0) return false;
        close(fd);
        return true;
    }
    int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    close(fd);
    unlink(path);
    return true;
}

bool file_has_bytes(const char* path) {
    struct stat st;
    return stat(path, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
}

}  // namespace

int record_open(RecordPipe* pipe_out, const char* path, const char* program) {
    *pipe_out = RecordPipe{-1, 0, path, false};
    if (!output_writable(path)) {
        std::fprintf(stderr, "error: cannot write %s\n", path);
        return -1;
    }
    // A write into the pipe of an encoder that has gone must fail, not end the process.
    signal(SIGPIPE, SIG_IGN);

    std::string cwd;
    if (path[0] != '/') {
        char buffer[4096];
        if (!getcwd(buffer, sizeof buffer)) {
            std::fprintf(stderr, "error: cannot start ffmpeg for --record\n");
            return -1;
        }
        cwd = buffer;
    }
    std::vector<std::string> words = record_command(path, cwd.c_str());
    if (program) words[0] = program;
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        std::fprintf(stderr, "error: cannot start ffmpeg for --record\n");
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
    // The child gets the default SIGPIPE action back. It runs in a process group of its own,
    // so that a Ctrl-C at the terminal reaches only this program, which then closes the pipe
    // at the end of its frame and lets the encoder finish the file.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    pid_t pid = 0;
    int err = posix_spawnp(&pid, argv[0], &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    close(fds[0]);
    if (err != 0) {
        close(fds[1]);
        std::fprintf(stderr, "error: cannot start ffmpeg for --record\n");
        return -1;
    }
    pipe_out->fd = fds[1];
    pipe_out->pid = pid;
    return 0;
}

void record_frame(RecordPipe* pipe, const uint32_t* pixels, size_t pixel_count) {
    if (pipe->fd < 0 || pipe->write_failed) return;
    // The frame buffer's words in little-endian order are the bytes B, G, R, A.
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(pixels);
    size_t left = pixel_count * 4;
    while (left > 0) {
        ssize_t n = write(pipe->fd, bytes, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            pipe->write_failed = true;
            return;
        }
        bytes += n;
        left -= static_cast<size_t>(n);
    }
}

int record_close(RecordPipe* pipe) {
    if (pipe->pid == 0) return 0;
    if (pipe->fd >= 0) close(pipe->fd);
    pipe->fd = -1;
    int status = 0;
    pid_t waited;
    do {
        waited = waitpid(pipe->pid, &status, 0);
    } while (waited < 0 && errno == EINTR);
    pipe->pid = 0;
    bool encoder_ok = waited > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // An encoder that stopped before writing anything left no file to call incomplete.
    if (pipe->write_failed && (encoder_ok || file_has_bytes(pipe->path))) {
        std::fprintf(stderr, "error: the video encoder stopped taking frames; %s is incomplete\n",
                     pipe->path);
        return -1;
    }
    if (!encoder_ok) {
        std::fprintf(stderr, "error: the video encoder failed; %s was not written\n", pipe->path);
        return -1;
    }
    return 0;
}
