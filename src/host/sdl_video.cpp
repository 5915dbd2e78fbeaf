/*
 * Opens the window, draws the machine's frames in it, collects keyboard and gamepad input, and
 * holds the run to the machine's frame rate. After a successful sdl_init, one call to
 * sdl_present_and_poll per frame handles events, reads input, draws and then sleeps until the
 * frame is due. The window, renderer, pads and pacing deadline live in one shared record, which
 * sdl_shutdown releases even when start-up stopped halfway. Picture layout, pacing, pad mapping
 * and message texts are separate functions that take their inputs as arguments.
 */
#include "host/sdl_video.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>
#include <utility>

#include "core/shown_text.h"
#include "host/display_loss.h"
#include "host/environment.h"
#include "host/sdl_audio.h"
#include "machine/render.h"
#include "machine/timing.h"

namespace {

// SDL's stick axes run from -32768 to 32767, so a stick must move a little over a third of the way
// to count. The comparisons are strict: 12000 itself is still centred.
constexpr int STICK_THRESHOLD = 12000;

// Pointers stay null until their object exists, and initialised is set only after SDL_Init
// succeeds; sdl_shutdown relies on both to know what to release.
struct SdlFrontEnd {
    SDL_Window* window;
    SDL_Renderer* renderer;
    SDL_Texture* texture;
    bool fullscreen;
    bool initialised;
    int scaled_w, scaled_h;   // the --scale window
    bool scaled_size_pending;  // started in full screen: the first F11 gives the scale's size
    SDL_GameController* controllers[2];
    PaceState pace;
    int window_trace_count;
};

SdlFrontEnd front;

struct KeyBit {
    SDL_Scancode key;
    uint8_t bit;
};

// The bits must agree with those gamepad_apply sets, since keyboard and first pad are merged into
// the same p1 byte.
constexpr KeyBit p1_keys[] = {
    {SDL_SCANCODE_UP, 0x01}, {SDL_SCANCODE_DOWN, 0x02}, {SDL_SCANCODE_LEFT, 0x04},
    {SDL_SCANCODE_RIGHT, 0x08}, {SDL_SCANCODE_Z, 0x10}, {SDL_SCANCODE_X, 0x20},
    {SDL_SCANCODE_C, 0x40}, {SDL_SCANCODE_V, 0x80},
};

// Directions and buttons are added to p1, so bits already there survive, but the start, select,
// coin, service and test fields are overwritten. It therefore has to run before the pads are
// merged in. SDL refreshes the key array while events are pumped, so polling comes first.
void read_keyboard(InputState* input) {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    for (const KeyBit& k : p1_keys)
        if (keys[k.key]) input->p1 = static_cast<uint8_t>(input->p1 | k.bit);
    input->start1 = keys[SDL_SCANCODE_1];
    input->start2 = keys[SDL_SCANCODE_2];
    input->select1 = keys[SDL_SCANCODE_3];
    input->coin1 = keys[SDL_SCANCODE_5];
    input->coin2 = keys[SDL_SCANCODE_6];
    input->service = keys[SDL_SCANCODE_9];
    input->test = keys[SDL_SCANCODE_F2];
}

// Copies the pad's state into a plain sample and leaves the mapping to gamepad_apply, which needs
// no SDL device.
void gamepad_read(SDL_GameController* c, uint8_t* direction, uint8_t* start, uint8_t* coin,
                  uint8_t* select) {
    auto button = [c](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(c, b) != 0; };
    GamepadSample pad{};
    pad.dpad_up = button(SDL_CONTROLLER_BUTTON_DPAD_UP);
    pad.dpad_down = button(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    pad.dpad_left = button(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    pad.dpad_right = button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    pad.a = button(SDL_CONTROLLER_BUTTON_A);
    pad.b = button(SDL_CONTROLLER_BUTTON_B);
    pad.x = button(SDL_CONTROLLER_BUTTON_X);
    pad.y = button(SDL_CONTROLLER_BUTTON_Y);
    pad.start = button(SDL_CONTROLLER_BUTTON_START);
    pad.back = button(SDL_CONTROLLER_BUTTON_BACK);
    pad.left_shoulder = button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    pad.left_x = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX);
    pad.left_y = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY);
    gamepad_apply(pad, direction, start, coin, select);
}

// Takes the first free slot, so a third pad is ignored while both are in use. SDL also sends the
// added event for pads connected before start-up, so those arrive here too.
void controller_added(int device_index) {
    for (int slot = 0; slot < 2; ++slot) {
        if (front.controllers[slot]) continue;
        SDL_GameController* c = SDL_GameControllerOpen(device_index);
        if (!c) return;
        front.controllers[slot] = c;
        std::fputs(gamepad_line(SDL_GameControllerName(c), slot + 1).c_str(), stderr);
        return;
    }
}

// The other pad keeps its player number: if player 1's pad goes, player 2 stays in slot 1 and the
// next pad added becomes player 1.
void controller_removed(SDL_JoystickID id) {
    for (SDL_GameController*& c : front.controllers) {
        if (c && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id) {
            SDL_GameControllerClose(c);
            c = nullptr;
        }
    }
}

void toggle_fullscreen() {
    front.fullscreen = !front.fullscreen;
    SDL_SetWindowFullscreen(front.window, front.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Done once only, so a size the user later gives the window is not reset by another trip
    // through full screen.
    if (!front.fullscreen && front.scaled_size_pending) {
        SDL_SetWindowSize(front.window, front.scaled_w, front.scaled_h);
        SDL_SetWindowPosition(front.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        front.scaled_size_pending = false;
    }
}

void show_frame(const uint32_t* frame) {
    // The pitch is in bytes: ARGB8888 takes 4 a pixel.
    SDL_UpdateTexture(front.texture, nullptr, frame, FRAME_WIDTH * 4);
    SDL_RenderClear(front.renderer);
    int w = 0;
    int h = 0;
    // Asked again for each frame, since resizing or F11 changes the output size. The clear before
    // it blanks the bars around a full-screen picture.
    SDL_GetRendererOutputSize(front.renderer, &w, &h);
    DestRect r = picture_rect(w, h, front.fullscreen);
    if (run_environment.window_trace && front.window_trace_count++ == 0)
        std::fprintf(stderr, "[window] output %dx%d dst %d,%d %dx%d fullscreen=%d\n", w, h, r.x,
                     r.y, r.w, r.h, front.fullscreen ? 1 : 0);
    SDL_Rect dst{r.x, r.y, r.w, r.h};
    SDL_RenderCopy(front.renderer, front.texture, nullptr, &dst);
    SDL_RenderPresent(front.renderer);
}

// SDL_Init tries each video driver in turn, and the libraries of those that find no display
// print their own complaints (the Wayland client's about XDG_RUNTIME_DIR, for one), which say
// nothing about this run: what failed comes from SDL_GetError or the check after it.
int init_video_quietly() {
    std::fflush(stderr);
    int saved = dup(STDERR_FILENO);
    int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Redirects only when both descriptors were obtained; otherwise SDL_Init runs with its
    // messages visible. Standard error must be restored before returning, or the caller's own
    // error line would be lost.
    if (saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    int result = SDL_Init(SDL_INIT_VIDEO);
    if (saved >= 0 && null >= 0) dup2(saved, STDERR_FILENO);
    if (saved >= 0) close(saved);
    if (null >= 0) close(null);
    return result;
}

}  // namespace

// A window is filled whole, whatever its shape; full screen gets the largest centred 4:3 picture.
// For 1920x1080, c is 1440 and the result is 240,0 1440x1080. For 1280x1024, c is 1365, too wide,
// so d is 960 and the result is 0,32 1280x960.
DestRect picture_rect(int w, int h, bool fullscreen) {
    DestRect r{0, 0, w, h};
    if (!fullscreen || w <= 0 || h <= 0) return r;
    int c = static_cast<int>(4LL * h / 3);
    if (w < c) {
        int d = static_cast<int>(3LL * w / 4);
        return DestRect{0, (h - d) / 2, w, d};
    }
    return DestRect{(w - c) / 2, 0, c, h};
}

// True when SDL settled on a driver that shows nothing and the user did not name it. With driver
// "dummy", a request of "x11,dummy" gives false, while "x11" or null gives true. Lengths are
// compared first so that a mere prefix does not match; case is ignored.
bool window_unseen(const char* driver, const char* requested) {
    if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0))
        return false;
    // SDL_VIDEODRIVER may be a list of names separated by commas.
    size_t length = std::strlen(driver);
    for (const char* p = requested; p && *p;) {
        const char* comma = std::strchr(p, ',');
        size_t n = comma ? static_cast<size_t>(comma - p) : std::strlen(p);
        if (n == length && strncasecmp(p, driver, n) == 0) return false;
        p = comma ? comma + 1 : nullptr;
    }
    return true;
}

// Empty variables count as unset. With both set, the names are joined as '...' (DISPLAY) or '...'
// (WAYLAND_DISPLAY).
std::string no_window_message(const char* display, const char* wayland_display) {
    std::string named;
    for (auto [variable, value] :
         {std::pair{"DISPLAY", display}, std::pair{"WAYLAND_DISPLAY", wayland_display}}) {
        if (!value || !*value) continue;
        named += (named.empty() ? "'" : " or '") + shown_name(value) + "' (" + variable + ")";
    }
    if (named.empty()) return "error: no display to open a window on; use --headless\n";
    return "error: cannot open the display " + named + "; use --headless\n";
}

std::string gamepad_line(const char* name, int player) {
    std::string shown = name ? shown_name(name) : "?";
    return "gamepad: " + shown + " is player " + std::to_string(player) + "\n";
}

// Moves the deadline on by one frame and returns the milliseconds left until it. At 1000000000
// ticks a second, being 5500000 early gives 5; the lost half millisecond does not add up, because
// the deadline itself stays exact. When slightly late, the deadline is kept and the next frames
// wait less to catch up. More than a tenth of a second late, it restarts from now, so a long pause
// is not followed by a burst of fast frames.
uint32_t pace_step(PaceState* pace, uint64_t now, uint64_t frequency) {
    // The whole part of a frame's ticks, frequency / FRAMES_PER_SECOND, in integers: exact.
    pace->next_tick += frequency * CYCLES_PER_FRAME / CPU_CLOCK_HZ;
    if (now < pace->next_tick) return static_cast<uint32_t>((pace->next_tick - now) * 1000 / frequency);
    if (now - pace->next_tick > frequency / 10) pace->next_tick = now;
    return 0;
}

// Only adds bits to the outputs, so keys already held stay held. D-pad and stick are combined:
// D-pad up with button A gives 0x11, and D-pad left with the stick pushed right sets both 0x04 and
// 0x08. Negative left_y is up.
void gamepad_apply(const GamepadSample& pad, uint8_t* direction, uint8_t* start, uint8_t* coin,
                   uint8_t* select) {
    uint8_t d = 0;
    if (pad.dpad_up || pad.left_y < -STICK_THRESHOLD) d |= 0x01;
    if (pad.dpad_down || pad.left_y > STICK_THRESHOLD) d |= 0x02;
    if (pad.dpad_left || pad.left_x < -STICK_THRESHOLD) d |= 0x04;
    if (pad.dpad_right || pad.left_x > STICK_THRESHOLD) d |= 0x08;
    if (pad.a) d |= 0x10;
    if (pad.b) d |= 0x20;
    if (pad.x) d |= 0x40;
    if (pad.y) d |= 0x80;
    *direction = static_cast<uint8_t>(*direction | d);
    *start = static_cast<uint8_t>(*start | pad.start);
    *coin = static_cast<uint8_t>(*coin | pad.back);
    *select = static_cast<uint8_t>(*select | pad.left_shoulder);
}

// Returns 0, or -1 after printing the reason. On failure, what was already created stays in front
// for sdl_shutdown to release.
int sdl_init(const char* title, int scale, bool fullscreen) {
    if (init_video_quietly() != 0) {
        std::fprintf(stderr, "error: SDL_Init: %s\n", SDL_GetError());
        return -1;
    }
    front.initialised = true;
    watch_for_display_loss();
    // Checked before creating a window, because the dummy and offscreen drivers can create one
    // that nobody sees.
    if (window_unseen(SDL_GetCurrentVideoDriver(), std::getenv("SDL_VIDEODRIVER"))) {
        std::fputs(no_window_message(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY")).c_str(), stderr);
        return -1;
    }
    front.fullscreen = fullscreen;
    // The scale's size is the window's to come back to from full screen: the first switch to a
    // window sets it (a window started in full screen has the desktop's size).
    front.scaled_w = scale * FRAME_WIDTH;
    front.scaled_h = scale * FRAME_HEIGHT;
    front.scaled_size_pending = fullscreen;
    Uint32 flags = SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Full screen, the window is made the desktop's size: where no window manager makes it full
    // screen (a bare X server), it still covers the desktop that the picture is laid out for.
    int window_w = front.scaled_w;
    int window_h = front.scaled_h;
    SDL_Rect desktop{};
    // If the desktop's bounds cannot be had, the scale's size stands.
    if (fullscreen && SDL_GetDisplayBounds(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0) {
        window_w = desktop.w;
        window_h = desktop.h;
    }
    front.window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, window_w,
                                    window_h, flags);
    if (!front.window) {
        std::fprintf(stderr, "error: SDL_CreateWindow: %s\n", SDL_GetError());
        return -1;
    }
    front.renderer = SDL_CreateRenderer(front.window, -1, SDL_RENDERER_ACCELERATED);
    if (!front.renderer) {
        std::fprintf(stderr, "warning: no accelerated renderer (%s), using software\n", SDL_GetError());
        front.renderer = SDL_CreateRenderer(front.window, -1, SDL_RENDERER_SOFTWARE);
        if (!front.renderer) {
            std::fprintf(stderr, "error: SDL renderer: %s\n", SDL_GetError());
            return -1;
        }
    }
    // Always the machine's frame size; scaling to the window happens when the texture is drawn.
    front.texture = SDL_CreateTexture(front.renderer, SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STREAMING, FRAME_WIDTH, FRAME_HEIGHT);
    if (!front.texture) {
        std::fprintf(stderr, "error: SDL renderer: %s\n", SDL_GetError());
        return -1;
    }
    // Starts the pacing clock now, so the first frame falls due one frame's time later.
    front.pace.next_tick = SDL_GetPerformanceCounter();
    // Started apart from video so that a failure costs only the gamepads, not the run.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        std::fprintf(stderr, "warning: no gamepads: %s\n", SDL_GetError());
    return 0;
}

// Returns 0 when the user quits, before input is read or the frame drawn, and 1 otherwise. A null
// frame skips the drawing but is still paced.
int sdl_present_and_poll(const uint32_t* frame, InputState* input) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT: return 0;
        case SDL_KEYDOWN:
            if (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE) return 0;
            if (event.key.keysym.scancode == SDL_SCANCODE_F11) toggle_fullscreen();
            break;
        // The two events number pads differently: which is a device index when one is added, but
        // an instance id when one is removed.
        case SDL_CONTROLLERDEVICEADDED: controller_added(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: controller_removed(event.cdevice.which); break;
        default: break;
        }
    }
    read_keyboard(input);
    if (front.controllers[0])
        gamepad_read(front.controllers[0], &input->p1, &input->start1, &input->coin1, &input->select1);
    if (front.controllers[1])
        gamepad_read(front.controllers[1], &input->p2, &input->start2, &input->coin2, &input->select2);
    if (frame) show_frame(frame);
    // Measured after drawing, so the time spent on the frame comes off the sleep.
    uint32_t sleep_ms = pace_step(&front.pace, SDL_GetPerformanceCounter(), SDL_GetPerformanceFrequency());
    if (sleep_ms) SDL_Delay(sleep_ms);
    return 1;
}

// Without a window, returns false and leaves w and h untouched.
bool sdl_window_size(int* w, int* h) {
    if (!front.window) return false;
    SDL_GetWindowSize(front.window, w, h);
    return true;
}

// Pads and sound are closed while SDL is still running, and the texture, renderer and window go in
// reverse order of creation. SDL_Quit comes last. The reset lets a second call find nothing to
// release.
void sdl_shutdown() {
    for (SDL_GameController*& c : front.controllers) {
        if (c) SDL_GameControllerClose(c);
        c = nullptr;
    }
    sdl_audio_close();
    if (front.texture) SDL_DestroyTexture(front.texture);
    if (front.renderer) SDL_DestroyRenderer(front.renderer);
    if (front.window) SDL_DestroyWindow(front.window);
    if (front.initialised) SDL_Quit();
    front = SdlFrontEnd{};
}
