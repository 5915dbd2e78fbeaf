#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "host/sdl_audio.h"
#include "host/sdl_video.h"
#include "machine/timing.h"

TEST(Frontend, PictureRect) {
    struct Case {
        int w, h;
        bool fullscreen;
        DestRect expect;
    } cases[] = {
        {1280, 720, true, {160, 0, 960, 720}},
        {1024, 1024, true, {0, 128, 1024, 768}},
        {1024, 1024, false, {0, 0, 1024, 1024}},
        {960, 672, false, {0, 0, 960, 672}},
        {0, 0, true, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        DestRect r = picture_rect(c.w, c.h, c.fullscreen);
        EXPECT_EQ(r.x, c.expect.x) << c.w << "x" << c.h;
        EXPECT_EQ(r.y, c.expect.y) << c.w << "x" << c.h;
        EXPECT_EQ(r.w, c.expect.w) << c.w << "x" << c.h;
        EXPECT_EQ(r.h, c.expect.h) << c.w << "x" << c.h;
    }
}

// A display that is set but cannot be opened is named, its text escaped as every name is.
TEST(Frontend, NoWindowNamesTheDisplayThatCouldNotBeOpened) {
    struct Case {
        const char* display;
        const char* wayland;
        const char* line;
    } cases[] = {
        {nullptr, nullptr, "error: no display to open a window on; use --headless\n"},
        {"", "", "error: no display to open a window on; use --headless\n"},
        {":77", nullptr, "error: cannot open the display ':77' (DISPLAY); use --headless\n"},
        {nullptr, "wayland-9",
         "error: cannot open the display 'wayland-9' (WAYLAND_DISPLAY); use --headless\n"},
        {":77", "wayland-9",
         "error: cannot open the display ':77' (DISPLAY) or 'wayland-9' (WAYLAND_DISPLAY); use --headless\n"},
        {":7\n\x1b", "", "error: cannot open the display ':7\\x0A\\x1B' (DISPLAY); use --headless\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(no_window_message(c.display, c.wayland), c.line);
}

TEST(Frontend, GamepadNamesAreEscaped) {
    EXPECT_EQ(gamepad_line("Pad\x1b]0;x\a", 2), "gamepad: Pad\\x1B]0;x\\x07 is player 2\n");
    EXPECT_EQ(gamepad_line("Pad\\One", 1), "gamepad: Pad\\\\One is player 1\n");
    EXPECT_EQ(gamepad_line(nullptr, 1), "gamepad: ? is player 1\n");
}

// SDL falls back to drivers that show nothing where there is no display; asked for by name
// (tests run windowed that way) they are used.
TEST(Frontend, DriversThatShowNothingAreRefusedUnlessAskedFor) {
    struct Case {
        const char* driver;
        const char* requested;  // SDL_VIDEODRIVER, null when unset
        bool unseen;
    } cases[] = {
        {"offscreen", nullptr, true}, {"dummy", nullptr, true},        {"offscreen", "", true},
        {"offscreen", "x11", true},   {"dummy", "dummy", false},       {"offscreen", "OFFSCREEN", false},
        {"dummy", "x11,dummy", false}, {"dummy", "dumm", true},        {"x11", nullptr, false},
        {"wayland", nullptr, false},  {"KMSDRM", nullptr, false},     {nullptr, nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(window_unseen(c.driver, c.requested), c.unseen)
            << (c.driver ? c.driver : "null") << " / " << (c.requested ? c.requested : "unset");
}

// The marks are the whole part of 250, 60 and 8 ms of device data, whether or not that is a whole
// number of frames: at the machine's own rate the aim is 13,333 bytes of 4-byte frames.
TEST(Frontend, QueueMarksAreTheWholePartOfTheirBytes) {
    struct Case {
        int rate;
        uint32_t bytes_per_frame;
        uint32_t high, aim, low;
    } cases[] = {
        {48000, 8, 96000, 23040, 3072},
        {55555, 4, 55555, 13333, 1777},
        {44100, 2, 22050, 5292, 705},  // 705.6: the low mark is cut, not rounded
        {0, 4, 0, 0, 0},
        {48000, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        QueueMarks m = queue_marks(c.rate, c.bytes_per_frame);
        EXPECT_EQ(m.high, c.high) << c.rate << " Hz, B=" << c.bytes_per_frame;
        EXPECT_EQ(m.aim, c.aim) << c.rate << " Hz, B=" << c.bytes_per_frame;
        EXPECT_EQ(m.low, c.low) << c.rate << " Hz, B=" << c.bytes_per_frame;
    }
}

TEST(Frontend, GamepadThresholdsAndCombining) {
    uint8_t dir = 0x10, start = 0, coin = 0, select = 0;
    GamepadSample pad{};
    pad.left_x = 12000;
    pad.left_y = -12000;
    gamepad_apply(pad, &dir, &start, &coin, &select);
    EXPECT_EQ(dir, 0x10);  // exactly 12,000 is not a press; the key's bit stays
    pad.left_x = 12001;
    pad.left_y = -12001;
    pad.y = true;
    pad.start = true;
    pad.back = true;
    pad.left_shoulder = true;
    gamepad_apply(pad, &dir, &start, &coin, &select);
    EXPECT_EQ(dir, 0x10 | 0x08 | 0x01 | 0x80);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(coin, 1);
    EXPECT_EQ(select, 1);
    GamepadSample dpad{};
    dpad.dpad_down = dpad.dpad_left = dpad.a = dpad.b = dpad.x = true;
    dir = 0;
    gamepad_apply(dpad, &dir, &start, &coin, &select);
    EXPECT_EQ(dir, 0x02 | 0x04 | 0x10 | 0x20 | 0x40);
}

TEST(Frontend, PacingSleepsToTheScheduleAndRestartsWhenLate) {
    const uint64_t f = 1000000;  // ticks per second
    // A frame of the machine's clock in whole ticks: the pacing follows the line timing.
    const uint64_t period = f * uint64_t(CYCLES_PER_FRAME) / uint64_t(CPU_CLOCK_HZ);
    PaceState pace{0};
    EXPECT_EQ(pace_step(&pace, 0, f), period * 1000 / f);
    EXPECT_EQ(pace.next_tick, period);
    EXPECT_EQ(pace_step(&pace, 2 * period, f), 0u);  // exactly on time
    // 150 ms behind: the schedule restarts from now instead of racing.
    EXPECT_EQ(pace_step(&pace, 3 * period + 150000, f), 0u);
    EXPECT_EQ(pace.next_tick, 3 * period + 150000);
    // 50 ms behind: frames are made up.
    pace.next_tick = 0;
    EXPECT_EQ(pace_step(&pace, period + 50000, f), 0u);
    EXPECT_EQ(pace.next_tick, period);
}

// The window is the scale's size, however much larger than the screen (the dummy driver's is
// 1024 x 768); one SDL cannot make is its error.
TEST(Frontend, WindowTakesTheScaleAsGiven) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::internal::CaptureStderr();
    ASSERT_EQ(sdl_init("t", 16, false), 0);
    std::string err = testing::internal::GetCapturedStderr();
    int w = 0, h = 0;
    ASSERT_TRUE(sdl_window_size(&w, &h));
    EXPECT_EQ(w, 16 * 320);
    EXPECT_EQ(h, 16 * 224);
    EXPECT_EQ(err.find("scale"), std::string::npos) << err;
    sdl_shutdown();

    testing::internal::CaptureStderr();
    EXPECT_EQ(sdl_init("t", 6710886, false), -1);
    err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("error: SDL_CreateWindow: ", 0), 0u) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
    sdl_shutdown();
}

// Started in full screen, F11 gives the window of the --scale size (the dummy video driver
// keeps the sizes as a real one would).
TEST(Frontend, LeavingFullScreenGivesTheScaledWindow) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (bool fullscreen : {true, false}) {
        SCOPED_TRACE(fullscreen);
        ASSERT_EQ(sdl_init("t", 2, fullscreen), 0);
        SDL_Event f11{};
        f11.type = SDL_KEYDOWN;
        f11.key.keysym.scancode = SDL_SCANCODE_F11;
        InputState input{};
        if (fullscreen) {
            SDL_PushEvent(&f11);
            ASSERT_EQ(sdl_present_and_poll(nullptr, &input), 1);
        }
        // The window system answers in its own time: a second at most.
        int w = 0, h = 0;
        for (int i = 0; i < 50; ++i) {
            ASSERT_TRUE(sdl_window_size(&w, &h));
            if (w == 640 && h == 448) break;
            SDL_Delay(20);
            SDL_PumpEvents();
        }
        EXPECT_EQ(w, 640);
        EXPECT_EQ(h, 448);
        sdl_shutdown();
    }
}
