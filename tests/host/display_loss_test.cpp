// A windowed run whose X server goes away: the run ends as a closed window ends it, with the
// miss list merged and the WAV file completed, also when its messages can no longer be written. Needs Xvfb, a display server of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "test_support.h"
#include "virtual_display.h"

namespace {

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
        ASSERT_FALSE(display.name.empty()) << text_of(out.file("xvfb.txt"));

        write_text(out.file("misses.txt"), "# kept\n00a000\n");
        std::string err = c.reader_goes ? std::string() : out.file("err.txt");
        const std::vector<std::string> args{"--rom-path", roms.path, "--wav", "w.wav", "--dump-misses", "misses.txt"};
        const std::vector<std::string> env{"DISPLAY=" + display.name, display_library_leaks_allowed(),
                                           "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"};
        int reader = -1;
        pid_t pid = c.reader_goes ? start_program_into_pipe(MG_TEST_DRIVER, args, &reader, out.path, env)
                                  : start_program(MG_TEST_DRIVER, args, err, out.path, env);
        ASSERT_GT(pid, 0);
        // Some frames into the run (a WAV file of a new name is written at its name), the server goes.
        bool under_way = wait_for_size(out.file("w.wav"), 44 + 4 * 5000);
        if (c.reader_goes) close(reader);
        ASSERT_TRUE(under_way) << (c.reader_goes ? std::string() : text_of(err));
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
        EXPECT_EQ(text_of(out.file("misses.txt")), "# kept\n00A000\n");
        std::vector<uint8_t> wav = read_file(out.file("w.wav"));
        EXPECT_GT(wav_data_length(wav), 0);
        EXPECT_EQ(wav_data_length(wav), long(wav.size()) - 44) << "the header counts every sample written";
    }
}

}  // namespace
