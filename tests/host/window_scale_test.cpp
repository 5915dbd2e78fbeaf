// The --scale window on an X server: made as large as the scale asks, however much larger than
// the screen, and a size SDL cannot make ends the run with SDL's own error. Needs Xvfb.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"
#include "virtual_display.h"

namespace {

TEST(WindowScale, TheWindowIsTheScalesSizeOrSdlsError) {
    if (!have_xvfb()) GTEST_SKIP() << "Xvfb is not installed (Debian: apt-get install xvfb)";
    ScratchDir roms, out;
    ASSERT_TRUE(make_rom_set(roms.path));
    VirtualDisplay display(out, 640, 480);
    ASSERT_FALSE(display.name.empty()) << text_of(out.file("xvfb.txt"));
    std::vector<std::string> env{"DISPLAY=" + display.name, display_library_leaks_allowed(), "WAYLAND_DISPLAY",
                                 "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "CV_WINDOW_TRACE=1"};

    // Four times the screen's width and height.
    ShownWindow shown =
        run_until_window_shown(display.name, MG_TEST_DRIVER, {"--rom-path", roms.path, "--scale", "8"}, out.path, env);
    EXPECT_TRUE(shown.shown) << shown.run.err;
    RunResult r = shown.run;
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("scale"), std::string::npos) << r.err;
    ASSERT_TRUE(shown.found) << "no window on " << display.name;
    EXPECT_EQ(shown.window.w, 8u * 320);
    EXPECT_EQ(shown.window.h, 8u * 224);

    // Wider than any window SDL makes.
    r = run_program(MG_TEST_DRIVER, {"--rom-path", roms.path, "--scale", "60", "--frames", "3"}, out.path, env);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("error: SDL_CreateWindow: ", 0), 0u) << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    WindowGeometry window{};
    EXPECT_FALSE(largest_window(display.name, &window));
}

}  // namespace
