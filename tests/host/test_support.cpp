/*
 * Gives tests temporary folders and file helpers, starts and watches programs, and checks the
 * sound, pictures and text they produce. A start function hands back a pid from spawn_program, and
 * wait_program later reaps it and turns its end into a status and its error text; run_program does
 * both in one call. Between the two, the polling helpers look at files or at /proc and leave the
 * child unreaped, so wait_program can still collect it. The stub encoder helpers write a shell
 * script named ffmpeg and return the PATH entry to pass in a start function's env.
 */
#include "test_support.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "synthetic_roms.h"

extern char** environ;

// mkdtemp replaces the X's in place, so it gets a writable copy ended by a null byte, and path is
// taken from that copy afterwards. The parent folder follows TMPDIR.
ScratchDir::ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mg-host-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) std::abort();
    path = buffer.data();
}

ScratchDir::~ScratchDir() {
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

void write_file(const std::string& path, const std::vector<uint8_t>& data) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (!data.empty()) std::fwrite(data.data(), 1, data.size(), f);
    std::fclose(f);
}

void write_text(const std::string& path, const std::string& text) {
    write_file(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// A file that cannot be opened reads as empty, so text_of gives "" and the WAV and PNG checks
// answer false instead of stopping the test.
std::vector<uint8_t> read_file(const std::string& path) { return read_binary(path.c_str()); }

// -1 marks a file that is not there, which lets wait_for_size with 0 bytes wait for the file to
// appear.
long file_size(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? long(st.st_size) : -1;
}

std::string text_of(const std::string& path) {
    std::vector<uint8_t> bytes = read_file(path);
    return std::string(bytes.begin(), bytes.end());
}

std::vector<std::string> names_in(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting lets a test compare the result with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

bool wait_for_size(const std::string& path, long bytes, int timeout_ms) {
    for (int waited_ms = 0; waited_ms < timeout_ms; waited_ms += 10) {
        if (file_size(path) >= bytes) return true;
        usleep(10000);
    }
    return false;
}

bool wait_for_text(const std::string& path, const std::string& what, int timeout_ms) {
    for (int waited = 0; waited < timeout_ms; waited += 20) {
        if (text_of(path).find(what) != std::string::npos) return true;
        usleep(20000);
    }
    return false;
}

// The condition is tried once more after the last sleep, so even a timeout of 0 tests it once. The
// time done() itself takes is not counted.
bool wait_until(const std::function<bool()>& done, int timeout_ms) {
    for (int waited_ms = 0; waited_ms < timeout_ms; waited_ms += 10) {
        if (done()) return true;
        usleep(10000);
    }
    return done();
}

// wchar counts the bytes passed to write calls, whatever they went to, pipes included. The 7 skips
// "wchar: " itself; -1 means the entry could not be read.
long bytes_written_by(pid_t pid) {
    std::string io = text_of("/proc/" + std::to_string(pid) + "/io");
    size_t at = io.find("wchar: ");
    return at == std::string::npos ? -1 : std::atol(io.c_str() + at + 7);
}

// WNOWAIT leaves the ended child to be reaped later, so its status is not lost to wait_program.
// With WNOHANG, waitid also returns 0 when nothing has ended, and then si_pid stays 0; hence the
// comparison with pid.
bool child_has_ended(pid_t pid) {
    siginfo_t info{};
    return waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

bool wait_for_written(pid_t pid, long bytes, int timeout_ms) {
    // One that has ended writes no more: the wait is over, written or not.
    bool done = wait_until([&] { return bytes_written_by(pid) >= bytes || child_has_ended(pid); }, timeout_ms);
    // done is also true for a child that ended short of the bytes, so the count decides.
    return done && bytes_written_by(pid) >= bytes;
}

// Reads the little-endian length at offset 40 of a 44-byte header: 00 10 00 00 gives 4096. The top
// byte is widened to unsigned before its shift, so a length of 2 GB or more does not turn negative
// in a 64-bit long.
long wav_data_length(const std::vector<uint8_t>& wav) {
    return wav.size() < 44 ? -1 : long(wav[40] | wav[41] << 8 | wav[42] << 16 | uint32_t(wav[43]) << 24);
}

// The header's length must match what follows it: 4096 needs a file of 4140 bytes. A header with
// no samples does not count as whole.
bool is_whole_wav(const std::vector<uint8_t>& wav) {
    return wav_data_length(wav) > 0 && wav_data_length(wav) == long(wav.size()) - 44;
}

bool is_whole_wav(const std::string& path) {
    return is_whole_wav(read_file(path));
}

bool is_picture(const std::string& path) {
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;
    return decode_png(read_file(path), &w, &h, &pixels) && w == 320 && h == 224;
}

std::string rest_of_line(const std::string& text, const std::string& prefix) {
    size_t at = text.find(prefix);
    if (at == std::string::npos) return {};
    at += prefix.size();
    // Without a newline, find gives npos and substr runs to the end of the text. For "frames:
    // 12\nok" and the prefix "frames: ", at is 8, the newline is at 10, and the 2 characters "12"
    // come back.
    return text.substr(at, text.find('\n', at) - at);
}

std::string link_of(const std::string& path) {
    char to[4096];
    ssize_t n = readlink(path.c_str(), to, sizeof to);
    // readlink adds no null byte, so the string is built from the returned length.
    return n < 0 ? std::string() : std::string(to, static_cast<size_t>(n));
}

void empty_folder(const std::string& folder) {
    std::error_code ignored;  // what cannot be removed stays, for the test to see
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}

namespace {

// start_program with its standard output and error on out_fd when that is not negative.
pid_t spawn_program(const std::string& program, const std::vector<std::string>& args,
                    const std::string& err_path, const std::string& cwd,
                    const std::vector<std::string>& env, bool own_group, int out_fd) {
    // argv points into these strings, so the list is complete before the pointers are taken; a
    // later push_back could move them. env_words and envp follow the same rule.
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::vector<std::string> env_words;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        bool replaced = false;
        // An entry "NAME=value" replaces the inherited variable and a bare "NAME" removes it,
        // since only entries with '=' are added back below. Comparing with the '=' included keeps
        // PATH from matching PATHS.
        for (const std::string& extra : env) {
            std::string name = extra.substr(0, extra.find('='));
            if (entry.compare(0, name.size() + 1, name + "=") == 0) replaced = true;
        }
        if (!replaced) env_words.push_back(entry);
    }
    for (const std::string& extra : env)
        if (extra.find('=') != std::string::npos) env_words.push_back(extra);
    std::vector<char*> envp;
    for (std::string& w : env_words) envp.push_back(w.data());
    envp.push_back(nullptr);

    // The child carries these actions out in the order they are added. The change of folder comes
    // last, so a relative err_path is resolved from this process's folder, while a relative
    // program path is looked up from cwd.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (out_fd >= 0) {
        // dup2 clears close-on-exec on the copies, so 1 and 2 stay open in the program while the
        // pipe's own descriptors close.
        posix_spawn_file_actions_adddup2(&actions, out_fd, 1);
        posix_spawn_file_actions_adddup2(&actions, out_fd, 2);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // The stop signals as a terminal's foreground job has them, whatever this test was started
    // with (nohup, a background job): the program keeps a signal it was started with ignored.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&stop_signals, sig);
    posix_spawnattr_setsigdefault(&attr, &stop_signals);
    short flags = POSIX_SPAWN_SETSIGDEF;
    if (own_group) {
        // Group 0 means a new group whose id is the child's pid, so a signal can be sent to that
        // group without reaching the test.
        posix_spawnattr_setpgroup(&attr, 0);
        flags |= POSIX_SPAWN_SETPGROUP;
    }
    posix_spawnattr_setflags(&attr, flags);
    pid_t pid;
    // posix_spawn returns its error number, and pid has no usable value after a failure.
    int rc = posix_spawn(&pid, program.c_str(), &actions, &attr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    return rc == 0 ? pid : -1;
}

}  // namespace

pid_t start_program(const std::string& program, const std::vector<std::string>& args,
                    const std::string& err_path, const std::string& cwd,
                    const std::vector<std::string>& env, bool own_group) {
    return spawn_program(program, args, err_path, cwd, env, own_group, -1);
}

pid_t start_program_into_pipe(const std::string& program, const std::vector<std::string>& args,
                              int* reader, const std::string& cwd,
                              const std::vector<std::string>& env) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return -1;
    pid_t pid = spawn_program(program, args, "", cwd, env, false, fds[1]);
    // The reader sees the end of the pipe only when every write end is closed, this process's copy
    // included. The caller owns *reader, which is set even when the program did not start.
    close(fds[1]);
    *reader = fds[0];
    return pid;
}

// A negative timeout blocks until the child ends; otherwise the child is polled every 10 ms and
// killed once the time is up. A signal is reported as 128 plus its number, so a SIGKILL gives 137.
// Status -1 means there was no child to wait for.
RunResult wait_program(pid_t pid, const std::string& err_path, int timeout_ms) {
    RunResult result{-1, ""};
    if (pid < 0) return result;
    int status = 0;
    for (int waited_ms = 0;; waited_ms += 10) {
        pid_t done = waitpid(pid, &status, timeout_ms < 0 ? 0 : WNOHANG);
        if (done == pid) break;
        if (done < 0 && errno != EINTR) return result;
        if (done == 0 && waited_ms >= timeout_ms) {
            kill(pid, SIGKILL);
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            break;
        }
        if (done == 0) usleep(10000);
    }
    // The error text is read only now, when the child can add nothing more to it.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::vector<uint8_t> err = read_file(err_path);
    result.err.assign(err.begin(), err.end());
    return result;
}

namespace {

// The processes that have a file in folder open.
std::vector<pid_t> processes_with_files_in(const std::string& folder) {
    std::vector<pid_t> found;
    DIR* proc = opendir("/proc");
    if (!proc) return found;
    while (dirent* entry = readdir(proc)) {
        // Entries of /proc that are not processes, such as "meminfo", give 0 here and are passed
        // over.
        pid_t pid = std::atoi(entry->d_name);
        if (pid <= 0) continue;
        std::error_code ec;
        for (const auto& fd : std::filesystem::directory_iterator("/proc/" + std::string(entry->d_name) + "/fd", ec)) {
            std::string target = std::filesystem::read_symlink(fd.path(), ec).string();
            // The added "/" keeps /tmp/a from matching files in /tmp/ab. Processes whose fd folder
            // cannot be opened yield no entries.
            if (!ec && target.rfind(folder + "/", 0) == 0) {
                found.push_back(pid);
                break;
            }
        }
    }
    closedir(proc);
    return found;
}

}  // namespace

// Finds the encoder by its open files, so it need not be a child of this process, which waitpid
// would require. After 3000 tries 10 ms apart, about 30 s plus the scans, whatever still holds a
// file there is killed and the answer is false.
bool wait_for_encoder_in(const std::string& folder) {
    for (int i = 0; i < 3000; ++i) {
        if (processes_with_files_in(folder).empty()) return true;
        usleep(10000);
    }
    for (pid_t pid : processes_with_files_in(folder)) kill(pid, SIGKILL);
    usleep(100000);
    return false;
}

RunResult run_program(const std::string& program, const std::vector<std::string>& args,
                      const std::string& cwd, const std::vector<std::string>& env) {
    // The folder must outlive wait_program, which copies the error text into the result before the
    // folder is removed.
    ScratchDir scratch;
    std::string err_path = scratch.file("stderr");
    return wait_program(start_program(program, args, err_path, cwd, env), err_path, -1);
}

RunResult run_program_with_file_limit(long max_file_bytes, const std::string& program,
                                      const std::vector<std::string>& args, const std::string& cwd,
                                      const std::vector<std::string>& env) {
    ScratchDir scratch;
    std::string err_path = scratch.file("stderr");
    // The child takes the limit with it; this process holds it only while it starts the child.
    struct rlimit before;
    if (getrlimit(RLIMIT_FSIZE, &before) != 0) std::abort();
    struct rlimit limited = before;
    // Only the soft limit is lowered; with the hard limit untouched, the old value can be restored
    // without privileges.
    limited.rlim_cur = rlim_t(max_file_bytes);
    if (setrlimit(RLIMIT_FSIZE, &limited) != 0) std::abort();
    pid_t pid = start_program(program, args, err_path, cwd, env);
    if (setrlimit(RLIMIT_FSIZE, &before) != 0) std::abort();
    return wait_program(pid, err_path, -1);
}

namespace {
uint32_t be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }
}  // namespace

// Reads only 8-bit RGB pictures whose rows use filter 0, and gives pixels as 0xAARRGGBB with full
// alpha. Width and height are set only on success, but pixels may already have been resized when a
// row is refused.
bool decode_png(const std::vector<uint8_t>& file, int* width, int* height,
                std::vector<uint32_t>* pixels) {
    static const uint8_t signature[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
    if (file.size() < 8 || std::memcmp(file.data(), signature, 8) != 0) return false;
    size_t pos = 8;
    std::vector<uint8_t> idat;
    int w = 0, h = 0;
    // Besides its data, a chunk takes 12 bytes: length, type and CRC, 4 each.
    while (pos + 12 <= file.size()) {
        uint32_t length = be32(&file[pos]);
        std::string type(reinterpret_cast<const char*>(&file[pos + 4]), 4);
        if (pos + 12 + length > file.size()) return false;
        const uint8_t* data = &file[pos + 8];
        // The CRC covers the type as well as the data, hence the start at pos + 4 and the length +
        // 4.
        uint32_t crc = uint32_t(crc32(crc32(0, nullptr, 0), &file[pos + 4], length + 4));
        if (crc != be32(data + length)) return false;
        if (type == "IHDR") {
            w = int(be32(data));
            h = int(be32(data + 4));
            if (data[8] != 8 || data[9] != 2) return false;
        } else if (type == "IDAT") {
            // The IDAT chunks are pieces of one zlib stream and can only be inflated once joined.
            idat.insert(idat.end(), data, data + length);
        }
        pos += 12 + length;
    }
    // Each row is a filter byte and 3 bytes a pixel: 320 x 224 takes 961 * 224 = 215264 bytes, and
    // any other inflated size is refused.
    std::vector<uint8_t> raw(size_t(3 * w + 1) * h);
    uLongf raw_len = raw.size();
    if (uncompress(raw.data(), &raw_len, idat.data(), idat.size()) != Z_OK || raw_len != raw.size())
        return false;
    pixels->assign(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = &raw[size_t(y) * (3 * w + 1)];
        if (row[0] != 0) return false;
        for (int x = 0; x < w; ++x)
            (*pixels)[size_t(y) * w + x] =
                0xFF000000u | uint32_t(row[1 + 3 * x]) << 16 | row[2 + 3 * x] << 8 | row[3 + 3 * x];
    }
    *width = w;
    *height = h;
    return true;
}

// Samples the picture's top line only, leftmost pixel as the highest bit. Column 5 covers pixels
// 40 to 47; text colour at 40, 42, 45 and 47 gives binary 10100101, or $A5.
int read_value_cell(const std::vector<uint32_t>& pixels, int column, uint32_t text_argb) {
    int value = 0;
    for (int px = 0; px < 8; ++px)
        value = value << 1 | (pixels[size_t(column) * 8 + px] == text_argb ? 1 : 0);
    return value;
}

bool make_rom_set(const std::string& dir, bool full_size, bool tone) {
    SyntheticRomOptions options;
    options.full_size = full_size;
    options.sound_tone = tone;
    return write_synthetic_roms(dir, options, MG_CART_BIN, MG_SYSBOOT_BIN);
}

bool have_program(const char* name) {
    // command -v is built into the shell, so it has to run through sh.
    return run_program("/usr/bin/env", {"sh", "-c", std::string("command -v ") + name}).status == 0;
}

long frames_in(const std::string& path) {
    // run_program keeps only standard error, so the count is sent there, and -v error keeps
    // ordinary log lines from preceding it. The path arrives as $0 and needs no quoting of its
    // own.
    RunResult probe = run_program("/usr/bin/env", {"sh", "-c",
                                                   "ffprobe -v error -count_frames -select_streams v:0 -show_entries "
                                                   "stream=nb_read_frames -of csv=p=0 \"$0\" >&2",
                                                   path});
    if (probe.status != 0) return -1;
    return std::atol(probe.err.c_str());
}

std::string stub_encoder(const ScratchDir& dir, const std::string& body) {
    std::string bin = dir.file("bin");
    mkdir(bin.c_str(), 0755);
    // The empty loop leaves the last argument in out, and a leading "file:" is cut off, so body
    // can write to "$out".
    write_text(bin + "/ffmpeg", "#!/bin/sh\nfor out; do :; done\nout=${out#file:}\n" + body + "\n");
    chmod((bin + "/ffmpeg").c_str(), 0755);
    return "PATH=" + bin + ":/usr/bin:/bin";
}

void GatedRun::end_run() {
    // The gate opens first because killing the program does not kill an encoder it started, which
    // would go on waiting for the file.
    if (!gate.empty()) write_text(gate, "");
    if (running > 0) {
        kill(running, SIGKILL);
        waitpid(running, nullptr, 0);
    }
    running = -1;
}

std::vector<std::string> preload_environment(const char* shim) {
    // The sanitizer's runtime would otherwise refuse to come after the shim.
    const char* asan_options = std::getenv("ASAN_OPTIONS");
    // An entry in env replaces the inherited variable, so the options already set are carried
    // over: detect_leaks=0 becomes detect_leaks=0:verify_asan_link_order=0.
    return {std::string("LD_PRELOAD=") + shim, std::string("ASAN_OPTIONS=") +
                                                    (asan_options ? asan_options + std::string(":") : "") +
                                                    "verify_asan_link_order=0"};
}

// The script runs first, creates the file named by READY, waits until the one named by GATE
// exists, then runs then. With either variable unset or empty, its step is skipped.
std::string gated_stub_encoder(const ScratchDir& dir, const std::string& then, const std::string& first) {
    return stub_encoder(dir, (first.empty() ? "" : first + "\n") + "[ -z \"$READY\" ] || : > \"$READY\"\n"
                             "while [ -n \"$GATE\" ] && [ ! -e \"$GATE\" ]; do sleep 0.02; done\n" +
                                 then);
}
