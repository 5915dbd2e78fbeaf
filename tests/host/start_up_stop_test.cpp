// A stop signal at any moment of a run's start-up, from the moment its handlers are in place:
// the run ends as after a quit before its first frame, its lines given and every output
// finished, and no empty file is left at an output's name. One that finds the run waiting for
// its input script ends that wait, and the run, before any output is made.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

// Whether the process has a handler of its own for sig, as /proc tells (SigCgt).
bool catches(pid_t pid, int sig) {
    std::vector<uint8_t> status = read_file("/proc/" + std::to_string(pid) + "/status");
    std::string text(status.begin(), status.end());
    size_t at = text.find("SigCgt:");
    if (at == std::string::npos) return false;
    unsigned long long mask = std::strtoull(text.c_str() + at + 7, nullptr, 16);
    return mask & (1ULL << (sig - 1));
}

// Whether the process sleeps in a call that waits for a file's writer or bytes (an open, a read,
// a poll), as /proc tells: a sleep of its own choosing ('S'), not a disk's ('D').
bool waits_for_a_file(pid_t pid) {
    std::string proc = "/proc/" + std::to_string(pid);
    std::string stat = text_of(proc + "/stat");
    size_t name_end = stat.rfind(')');
    if (name_end == std::string::npos || stat.compare(name_end, 3, ") S") != 0) return false;
    // "running", or the number of the call it sleeps in.
    std::string call = text_of(proc + "/syscall");
    char* end = nullptr;
    long number = std::strtol(call.c_str(), &end, 10);
    if (end == call.c_str()) return false;
    for (long waiting : {long(SYS_openat), long(SYS_read), long(SYS_ppoll)})
        if (number == waiting) return true;
#ifdef SYS_poll
    if (number == SYS_poll) return true;
#endif
#ifdef SYS_open
    if (number == SYS_open) return true;
#endif
    return false;
}

}  // namespace

// An input script that nothing is written to keeps the start-up waiting for it: the first stop
// signal ends that wait, with a line, status 1, and nothing made at an output's name. A FIFO no
// process writes waits for its writer, a pipe (standard error's, as /dev/stderr) for its bytes;
// the FIFO written meanwhile is read as the script it holds.
TEST(StartUpStop, StopEndsTheWaitForTheInputScript) {
    ScratchDir out;
    ScratchDir logs;
    std::string fifo = out.file("ff");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::vector<std::string> outputs{"--headless", "--wav", "x.wav", "--screenshot", "0:x.png",
                                           "--dump-misses", "misses.txt"};
    struct Case {
        const char* script;
        bool into_pipe;  // standard output and error a pipe the test reads after the run
        int sig;         // 0: the test writes the FIFO instead
        const char* line;
    } cases[] = {
        {"ff", false, SIGTERM, "error: cannot read ff: a stop signal ended the wait for it\n"},
        {"ff", false, SIGINT, "error: cannot read ff: a stop signal ended the wait for it\n"},
        {"ff", false, SIGHUP, "error: cannot read ff: a stop signal ended the wait for it\n"},
        {"/dev/stderr", true, SIGTERM, "error: cannot read /dev/stderr: a stop signal ended the wait for it\n"},
        {"ff", false, 0, "ff:1: unknown button 'bogus'\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.script) + (c.sig ? std::string(" ") + strsignal(c.sig) : " written"));
        std::vector<std::string> args{"--rom-path", logs.file("no-roms"), "--input", c.script};
        args.insert(args.end(), outputs.begin(), outputs.end());
        std::string err = logs.file("err.txt");
        int reader = -1;
        pid_t pid = c.into_pipe ? start_program_into_pipe(MG_TEST_DRIVER, args, &reader, out.path)
                                : start_program(MG_TEST_DRIVER, args, err, out.path);
        ASSERT_GT(pid, 0);
        EXPECT_TRUE(wait_until([&] { return waits_for_a_file(pid) && catches(pid, SIGTERM); }))
            << "the run never waited for its script";
        EXPECT_FALSE(child_has_ended(pid));
        if (c.sig) {
            kill(pid, c.sig);
        } else {
            int writer = open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
            ASSERT_GE(writer, 0);
            const char text[] = "0 bogus\n";
            EXPECT_EQ(write(writer, text, sizeof text - 1), ssize_t(sizeof text - 1));
            close(writer);
        }
        RunResult r = wait_program(pid, err, 30000);
        if (c.into_pipe) {
            char chunk[4096];
            for (ssize_t n; (n = read(reader, chunk, sizeof chunk)) > 0;) r.err.append(chunk, size_t(n));
            close(reader);
        }
        std::remove(err.c_str());
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, c.line);
        EXPECT_EQ(names_in(out.path), std::vector<std::string>{"ff"});
    }
}

// The full-size ROM set makes start-up long enough (its loading and conversion) for the early
// moments to fall in it; the later ones may fall in the first frames, which end the same way.
// Which it was shows in the lines: a stop before the first frame leaves frame 0's screenshot
// untaken.
TEST(StartUpStop, StopDuringStartUpEndsTheRunAsAQuitBeforeItsFirstFrame) {
    ScratchDir roms;
    ASSERT_TRUE(make_rom_set(roms.path, true));
    ScratchDir out;
    std::string path_entry = stub_encoder(out, "cat > \"$out\"");
    const char* outputs[] = {"x.wav", "x.mp4", "x.png", "misses.txt"};
    int in_start_up = 0;
    for (int sig : {SIGTERM, SIGINT}) {
        for (int moment_ms : {0, 10, 30, 60, 100, 200}) {
            SCOPED_TRACE(std::string(strsignal(sig)) + " at " + std::to_string(moment_ms) + " ms");
            for (const char* name : outputs) std::remove(out.file(name).c_str());
            write_text(out.file("misses.txt"), "00a000\n");
            std::string err = roms.file("err.txt");
            pid_t pid = start_program(MG_TEST_DRIVER,
                                      {"--rom-path", roms.path, "--headless", "--wav", "x.wav", "--record", "x.mp4",
                                       "--screenshot", "0:x.png", "--dump-misses", "misses.txt"},
                                      err, out.path, {path_entry});
            ASSERT_GT(pid, 0);
            bool caught = false;
            for (int i = 0; i < 500000 && !caught; ++i) caught = catches(pid, sig);
            EXPECT_TRUE(caught) << "the handler was never installed";
            usleep(useconds_t(moment_ms) * 1000);
            kill(pid, sig);
            RunResult r = wait_program(pid, err, 30000);
            std::remove(err.c_str());
            ASSERT_EQ(r.status, 0) << r.err;
            EXPECT_NE(r.err.find("[exec] native blocks "), std::string::npos) << r.err;
            EXPECT_NE(r.err.find("misses.txt now lists 1\n"), std::string::npos) << r.err;
            EXPECT_EQ(text_of(out.file("misses.txt")), "00A000\n");
            bool before_first_frame =
                r.err.find("warning: the run never reached frame 0; x.png was not written\n") != std::string::npos;
            in_start_up += before_first_frame;
            for (const char* name : outputs) EXPECT_NE(file_size(out.file(name)), 0) << name << " left empty";
            EXPECT_EQ(file_size(out.file("x.png")) > 0, !before_first_frame) << r.err;
            std::vector<uint8_t> wav = read_file(out.file("x.wav"));
            EXPECT_EQ(wav_data_length(wav), long(wav.size()) - 44);
            // The frame shown once more at the end is recorded, whenever the stop came.
            long video = file_size(out.file("x.mp4"));
            EXPECT_GT(video, 0);
            EXPECT_EQ(video % (320 * 224 * 4), 0);
        }
    }
    EXPECT_GT(in_start_up, 0) << "no stop came during start-up";
}
