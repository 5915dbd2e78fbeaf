// A windowed run ended by closing its window: the recording holds every frame the run finished
// once and the last one a second time, presented again at the end of the run. Needs Xvfb, a
// display server of its own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "test_support.h"
#include "virtual_display.h"

namespace {

constexpr size_t FRAME_BYTES = 320 * 224 * 4;  // one frame as the encoder reads it

TEST(WindowClose, TheRecordingEndsWithTheLastFrameTwice) {
    if (!have_xvfb()) GTEST_SKIP() << "Xvfb is not installed (Debian: apt-get install xvfb)";
    ScratchDir roms, out, tools;
    ASSERT_TRUE(make_rom_set(roms.path));
    VirtualDisplay display(out, 800, 600);
    ASSERT_FALSE(display.name.empty()) << text_of(out.file("xvfb.txt"));
    // An encoder in place of ffmpeg that keeps the raw frames it is given.
    std::string path_entry = stub_encoder(tools, "exec cat > \"$out\"");

    std::string err = out.file("err.txt");
    pid_t pid = start_program(MG_TEST_DRIVER, {"--rom-path", roms.path, "--record", "v.raw"}, err, out.path,
                              {"DISPLAY=" + display.name, display_library_leaks_allowed(), "WAYLAND_DISPLAY",
                               "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "CV_WINDOW_TRACE=1",
                               path_entry});
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(wait_for_text(err, "[window]", 20000)) << text_of(err);
    // Some frames recorded (the recording takes its name once it holds bytes), the window is closed.
    ASSERT_TRUE(wait_for_size(out.file("v.raw"), 2 * FRAME_BYTES)) << text_of(err);
    ASSERT_TRUE(close_largest_window(display.name));
    RunResult r = wait_program(pid, err, 20000);
    ASSERT_EQ(r.status, 0) << r.err;

    // The test program changes its picture every frame, so no two frames in a row are alike.
    std::vector<uint8_t> video = read_file(out.file("v.raw"));
    ASSERT_EQ(video.size() % FRAME_BYTES, 0u);
    size_t frames = video.size() / FRAME_BYTES;
    ASSERT_GE(frames, 3u) << r.err;
    for (size_t i = 1; i < frames; ++i) {
        bool same = std::equal(video.begin() + (i - 1) * FRAME_BYTES, video.begin() + i * FRAME_BYTES,
                               video.begin() + i * FRAME_BYTES);
        if (i + 1 == frames)
            EXPECT_TRUE(same) << "the last frame of " << frames << " is not written a second time";
        else
            EXPECT_FALSE(same) << "frames " << i - 1 << " and " << i << " of " << frames << " are one frame twice";
    }
}

}  // namespace
