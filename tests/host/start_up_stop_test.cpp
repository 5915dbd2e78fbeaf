// A stop signal at any moment of a run's start-up, from the moment its handlers are in place:
// the run ends as after a quit before its first frame, its lines given and every output
// finished, and no empty file is left at an output's name.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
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

}  // namespace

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
