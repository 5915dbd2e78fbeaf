// --fullscreen on an X server with no window manager to make the window full screen: the window
// itself covers the desktop, so that the letterboxed picture laid out for the desktop is seen
// whole rather than cropped to a window of the --scale size.
#include <gtest/gtest.h>

#include <string>

#include "test_support.h"
#include "virtual_display.h"

namespace {

TEST(Fullscreen, WithoutAWindowManagerTheWindowCoversTheDesktop) {
    if (!have_xvfb()) GTEST_SKIP() << "Xvfb is not installed (Debian: apt-get install xvfb)";
    ScratchDir roms, out;
    ASSERT_TRUE(make_rom_set(roms.path));
    VirtualDisplay display(out, 800, 600);
    ASSERT_FALSE(display.name.empty()) << text_of(out.file("xvfb.txt"));

    ShownWindow shown = run_until_window_shown(
        display.name, MG_TEST_DRIVER, {"--rom-path", roms.path, "--fullscreen", "--scale", "2"}, out.path,
        {"DISPLAY=" + display.name, display_library_leaks_allowed(), "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=x11",
         "SDL_AUDIODRIVER=dummy", "CV_WINDOW_TRACE=1"});
    EXPECT_TRUE(shown.shown) << shown.run.err;
    const RunResult& r = shown.run;
    const WindowGeometry& window = shown.window;
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("[window] output 800x600 dst 0,0 800x600 fullscreen=1\n"), std::string::npos)
        << r.err;
    ASSERT_TRUE(shown.found) << "no window on " << display.name;
    EXPECT_EQ(window.x, 0);
    EXPECT_EQ(window.y, 0);
    EXPECT_EQ(window.w, 800u);
    EXPECT_EQ(window.h, 600u);
}

}  // namespace
