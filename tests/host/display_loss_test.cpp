// A windowed run whose X server goes away: the run ends as a closed window ends it, with the
// miss list merged and the WAV file completed, also when its messages can no longer be written. Needs Xvfb, a display server of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "test_support.h"
#include "virtual_display.h"

namespace {

// Waits (at most 20 s) until the file at path has grown to at least bytes.
bool wait_for_size(const std::string& path, long bytes) {
    for (int i = 0; i < 2000; ++i) {
        if (file_size(path) >= bytes) return true;
        usleep(10000);
    }
    return false;
}

long wav_data_length(const std::vector<uint8_t>& wav) {
    return wav.size() < 44 ? -1 : long(wav[40] | wav[41] << 8 | wav[42] << 16 | uint32_t(wav[43]) << 24);
}

TEST(DisplayLoss, LostXServerEndsTheRunAsAClosedWindow) {
    if (!have_xvfb()) GTEST_SKIP() << "Xvfb is not installed (Debian: apt-get install xvfb)";
    ScratchDir roms;
    ASSERT_TRUE(make_rom_set(roms.path));
    struct Case {
        const char* name;
        bool reader_goes;  // messages into a pipe whose reader goes away before the display
    } cases[] = {{"messages into a file", false}, {"messages into a pipe whose reader has gone", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir out;
        VirtualDisplay display(out, 800, 600);
        ASSERT_FALSE(display.name.empty()) << read_text(out.file("xvfb.txt"));

        write_text(out.file("misses.txt"), "# kept\n00a000\n");
        std::string err = c.reader_goes ? std::string() : out.file("err.txt");
        const std::vector<std::string> args{"--rom-path", roms.path, "--wav", "w.wav", "--dump-misses", "misses.txt"};
        const std::vector<std::string> env{"DISPLAY=" + display.name, display_library_leaks_allowed(),
                                           "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"};
        int reader = -1;
        pid_t pid = c.reader_goes ? start_program_into_pipe(MG_TEST_DRIVER, args, &reader, out.path, env)
                                  : start_program(MG_TEST_DRIVER, args, err, out.path, env);
        ASSERT_GT(pid, 0);
        // Under way: the banner comes just before the first frame; some frames later the server goes.
        if (c.reader_goes) {
            // A WAV file of a new name is written at its name.
            ASSERT_TRUE(wait_for_size(out.file("w.wav"), 44 + 4 * 5000));
            close(reader);
        } else {
            ASSERT_TRUE(wait_for_text(err, "[marrowgate]", 20000)) << read_text(err);
        }
        usleep(500000);
        display.stop();
        RunResult r = wait_program(pid, err, 20000);

        EXPECT_EQ(r.status, 0) << r.err;
        if (!c.reader_goes) {
            EXPECT_NE(r.err.find("warning: the display was lost; the run ends as if its window had been closed\n"),
                      std::string::npos)
                << r.err;
            EXPECT_NE(r.err.find("[exec] native blocks "), std::string::npos) << r.err;
            EXPECT_NE(r.err.find("misses.txt now lists 1\n"), std::string::npos) << r.err;
        }
        EXPECT_EQ(read_text(out.file("misses.txt")), "# kept\n00A000\n");
        std::vector<uint8_t> wav = read_file(out.file("w.wav"));
        EXPECT_GT(wav_data_length(wav), 0);
        EXPECT_EQ(wav_data_length(wav), long(wav.size()) - 44) << "the header counts every sample written";
    }
}

}  // namespace
