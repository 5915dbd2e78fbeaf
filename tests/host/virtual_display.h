// An X server of the tests' own (Xvfb) for windowed runs, and what is on it.
#pragma once

#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "test_support.h"

inline std::string read_text(const std::string& path) {
    std::vector<uint8_t> bytes = read_file(path);
    return std::string(bytes.begin(), bytes.end());
}

// Waits (at most timeout_ms) until the file at path contains what.
inline bool wait_for_text(const std::string& path, const std::string& what, int timeout_ms) {
    for (int waited = 0; waited < timeout_ms; waited += 20) {
        if (read_text(path).find(what) != std::string::npos) return true;
        usleep(20000);
    }
    return false;
}

// The environment entry that turns a sanitizer build's leak check off for a windowed run: the
// display drivers SDL loads and unloads for an X window keep allocations that the checker cannot
// even name (their library is gone by the end). The headless runs check the program's own.
inline std::string display_library_leaks_allowed() { return "ASAN_OPTIONS=detect_leaks=0"; }

inline bool have_xvfb() { return run_program("/bin/sh", {"-c", "command -v Xvfb"}).status == 0; }

// An Xvfb server of width x height on a display number it picks itself, with no window manager;
// name is empty when it could not be started.
struct VirtualDisplay {
    pid_t pid = 0;
    std::string name;  // ":N"

    VirtualDisplay(const ScratchDir& dir, int width, int height) {
        std::string number_file = dir.file("display");
        std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        pid = start_program("/bin/sh",
                            {"-c", "exec Xvfb -displayfd 3 -nolisten tcp -screen 0 \"$1\" 3>\"$0\"",
                             number_file, screen},
                            dir.file("xvfb.txt"));
        if (pid <= 0) return;
        if (!wait_for_text(number_file, "\n", 10000)) {
            stop();
            return;
        }
        std::string text = read_text(number_file);
        name = std::string(":").append(text, 0, text.find('\n'));
    }
    void stop() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        pid = 0;
    }
    ~VirtualDisplay() { stop(); }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
};

struct WindowGeometry {
    int x, y;
    unsigned w, h;
};

// The largest top-level window on the display, asked of the X server through Xlib (loaded at
// run time: the tests need no X headers). False when there is none or Xlib is not there.
inline bool largest_window(const std::string& display, WindowGeometry* out) {
    using Display = void;
    using Window = unsigned long;
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY);
    if (!xlib) return false;
    auto open_display = reinterpret_cast<Display* (*)(const char*)>(dlsym(xlib, "XOpenDisplay"));
    auto root_window = reinterpret_cast<Window (*)(Display*)>(dlsym(xlib, "XDefaultRootWindow"));
    auto query_tree = reinterpret_cast<int (*)(Display*, Window, Window*, Window*, Window**, unsigned*)>(
        dlsym(xlib, "XQueryTree"));
    auto get_geometry = reinterpret_cast<int (*)(Display*, Window, Window*, int*, int*, unsigned*, unsigned*,
                                                 unsigned*, unsigned*)>(dlsym(xlib, "XGetGeometry"));
    auto x_free = reinterpret_cast<int (*)(void*)>(dlsym(xlib, "XFree"));
    auto close_display = reinterpret_cast<int (*)(Display*)>(dlsym(xlib, "XCloseDisplay"));
    bool found = false;
    Display* d = open_display && root_window && query_tree && get_geometry && x_free && close_display
                     ? open_display(display.c_str())
                     : nullptr;
    if (d) {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (query_tree(d, root_window(d), &root, &parent, &children, &count)) {
            for (unsigned i = 0; i < count; ++i) {
                Window r = 0;
                WindowGeometry g{};
                unsigned border = 0, depth = 0;
                if (!get_geometry(d, children[i], &r, &g.x, &g.y, &g.w, &g.h, &border, &depth)) continue;
                if (!found || uint64_t{g.w} * g.h > uint64_t{out->w} * out->h) *out = g;
                found = true;
            }
            if (children) x_free(children);
        }
        close_display(d);
    }
    dlclose(xlib);
    return found;
}

// Asks the largest top-level window on the display to close, as a window manager's close button
// does (a WM_DELETE_WINDOW message of the WM_PROTOCOLS kind). False when there is no window.
inline bool close_largest_window(const std::string& display) {
    using Display = void;
    using Window = unsigned long;
    using Atom = unsigned long;
    struct ClientMessage {  // Xlib's XClientMessageEvent, padded to the size of an XEvent
        int type;
        unsigned long serial;
        int send_event;
        Display* display;
        Window window;
        Atom message_type;
        int format;
        long data[5];
        long pad[12];
    };
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY);
    if (!xlib) return false;
    auto open_display = reinterpret_cast<Display* (*)(const char*)>(dlsym(xlib, "XOpenDisplay"));
    auto root_window = reinterpret_cast<Window (*)(Display*)>(dlsym(xlib, "XDefaultRootWindow"));
    auto query_tree = reinterpret_cast<int (*)(Display*, Window, Window*, Window*, Window**, unsigned*)>(
        dlsym(xlib, "XQueryTree"));
    auto get_geometry = reinterpret_cast<int (*)(Display*, Window, Window*, int*, int*, unsigned*, unsigned*,
                                                 unsigned*, unsigned*)>(dlsym(xlib, "XGetGeometry"));
    auto intern_atom = reinterpret_cast<Atom (*)(Display*, const char*, int)>(dlsym(xlib, "XInternAtom"));
    auto send_event = reinterpret_cast<int (*)(Display*, Window, int, long, void*)>(dlsym(xlib, "XSendEvent"));
    auto x_free = reinterpret_cast<int (*)(void*)>(dlsym(xlib, "XFree"));
    auto close_display = reinterpret_cast<int (*)(Display*)>(dlsym(xlib, "XCloseDisplay"));
    bool sent = false;
    Display* d = open_display && root_window && query_tree && get_geometry && intern_atom && send_event &&
                         x_free && close_display
                     ? open_display(display.c_str())
                     : nullptr;
    if (d) {
        Window root = 0, parent = 0, largest = 0;
        Window* children = nullptr;
        unsigned count = 0;
        uint64_t largest_area = 0;
        if (query_tree(d, root_window(d), &root, &parent, &children, &count)) {
            for (unsigned i = 0; i < count; ++i) {
                Window r = 0;
                WindowGeometry g{};
                unsigned border = 0, depth = 0;
                if (!get_geometry(d, children[i], &r, &g.x, &g.y, &g.w, &g.h, &border, &depth)) continue;
                if (uint64_t{g.w} * g.h > largest_area) largest = children[i], largest_area = uint64_t{g.w} * g.h;
            }
            if (children) x_free(children);
        }
        if (largest) {
            constexpr int CLIENT_MESSAGE = 33;
            ClientMessage message{};
            message.type = CLIENT_MESSAGE;
            message.window = largest;
            message.message_type = intern_atom(d, "WM_PROTOCOLS", 0);
            message.format = 32;
            message.data[0] = static_cast<long>(intern_atom(d, "WM_DELETE_WINDOW", 0));
            sent = send_event(d, largest, 0, 0, &message) != 0;
        }
        close_display(d);  // flushes the message
    }
    dlclose(xlib);
    return sent;
}
