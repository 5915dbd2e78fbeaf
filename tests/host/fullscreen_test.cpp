// --fullscreen on an X server with no window manager to make the window full screen: the window
// itself covers the desktop, so that the letterboxed picture laid out for the desktop is seen
// whole rather than cropped to a window of the --scale size.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <string>

#include "test_support.h"
#include "virtual_display.h"

namespace {

TEST(Fullscreen, WithoutAWindowManagerTheWindowCoversTheDesktop) {
    if (!have_xvfb()) GTEST_SKIP() << "Xvfb is not installed (Debian: apt-get install xvfb)";
    ScratchDir roms, out;
    ASSERT_TRUE(make_rom_set(roms.path));
    VirtualDisplay display(out, 800, 600);
    ASSERT_FALSE(display.name.empty()) << read_text(out.file("xvfb.txt"));

    std::string err = out.file("err.txt");
    pid_t pid = start_program(MG_TEST_DRIVER, {"--rom-path", roms.path, "--fullscreen", "--scale", "2"}, err,
                              out.path,
                              {"DISPLAY=" + display.name, display_library_leaks_allowed(), "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=x11",
                               "SDL_AUDIODRIVER=dummy", "CV_WINDOW_TRACE=1"});
    ASSERT_GT(pid, 0);
    // The trace comes with the first frame shown.
    EXPECT_TRUE(wait_for_text(err, "[window]", 20000)) << read_text(err);
    WindowGeometry window{};
    bool found = largest_window(display.name, &window);
    kill(pid, SIGINT);
    RunResult r = wait_program(pid, err, 20000);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("[window] output 800x600 dst 0,0 800x600 fullscreen=1\n"), std::string::npos)
        << r.err;
    ASSERT_TRUE(found) << "no window on " << display.name;
    EXPECT_EQ(window.x, 0);
    EXPECT_EQ(window.y, 0);
    EXPECT_EQ(window.w, 800u);
    EXPECT_EQ(window.h, 600u);
}

}  // namespace
