// The SDL window: picture, keyboard, game controllers and frame pacing.
#pragma once

#include <cstdint>
#include <string>

#include "machine/input_state.h"

struct DestRect {
    int x, y, w, h;
};

// Where the picture goes in an output of w x h: all of it in a window, a 4:3 letterbox in
// full screen.
DestRect picture_rect(int w, int h, bool fullscreen);

// True when SDL's video driver shows nothing (its off-screen or dummy driver, which it falls back
// to where there is no display) and requested, the SDL_VIDEODRIVER setting, does not name it.
bool window_unseen(const char* driver, const char* requested);

// The error line (with its line feed) for a run whose window would show nothing: the display
// that could not be opened (display and wayland_display: the DISPLAY and WAYLAND_DISPLAY
// settings, null or empty when unset), or that there is none.
std::string no_window_message(const char* display, const char* wayland_display);

// The line that names a game controller taken for a player; name may be null.
std::string gamepad_line(const char* name, int player);

// Frame pacing on the performance counter: one frame period per call.
struct PaceState {
    uint64_t next_tick;
};
// Advances the schedule and returns the milliseconds to sleep (0 when late; more than 100 ms
// late restarts the schedule from now).
uint32_t pace_step(PaceState* pace, uint64_t now, uint64_t frequency);

// One game controller's state as gamepad_read sees it.
struct GamepadSample {
    bool dpad_up, dpad_down, dpad_left, dpad_right;
    bool a, b, x, y, start, back, left_shoulder;
    int left_x, left_y;  // -32768 to 32767
};
// ORs one controller into a player's direction/button byte and its start, coin and select.
void gamepad_apply(const GamepadSample& pad, uint8_t* direction, uint8_t* start, uint8_t* coin,
                   uint8_t* select);

// Opens the window, renderer, texture and controllers (the audio device is sdl_audio_open's). 0, or -1 after an
// "error: " line (also where there is no display to show the window on). The window is
// scale x 320 by scale x 224, however large that is beside the screen.
int sdl_init(const char* title, int scale, bool fullscreen);
// Shows frame (when not null), handles the host's events, reads the keyboard and the
// controllers into input and paces. 1 to go on, 0 when asked to quit.
int sdl_present_and_poll(const uint32_t* frame, InputState* input);
// The window's size in screen coordinates; false when there is no window.
bool sdl_window_size(int* w, int* h);
void sdl_shutdown();
