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

// The environment entry that turns a sanitizer build's leak check off for a windowed run: the
// display drivers SDL loads and unloads for an X window keep allocations that the checker cannot
// even name (their library is gone by the end). The headless runs check the program's own.
inline std::string display_library_leaks_allowed() { return "ASAN_OPTIONS=detect_leaks=0"; }

inline bool have_xvfb() { return have_program("Xvfb"); }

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
        std::string text = text_of(number_file);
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

// The few Xlib calls the tests make, loaded at run time (the tests need no X headers).
struct Xlib {
    using Display = void;
    using Window = unsigned long;
    using Atom = unsigned long;
    void* library = nullptr;
    Display* (*open_display)(const char*) = nullptr;
    Window (*root_window)(Display*) = nullptr;
    int (*query_tree)(Display*, Window, Window*, Window*, Window**, unsigned*) = nullptr;
    int (*get_geometry)(Display*, Window, Window*, int*, int*, unsigned*, unsigned*, unsigned*,
                        unsigned*) = nullptr;
    Atom (*intern_atom)(Display*, const char*, int) = nullptr;
    int (*send_event)(Display*, Window, int, long, void*) = nullptr;
    int (*x_free)(void*) = nullptr;
    int (*close_display)(Display*) = nullptr;
    Display* display = nullptr;

    // Connects to the display; display stays null when Xlib or the display is not there.
    explicit Xlib(const std::string& name) {
        library = dlopen("libX11.so.6", RTLD_LAZY);
        if (!library) return;
        load(open_display, "XOpenDisplay");
        load(root_window, "XDefaultRootWindow");
        load(query_tree, "XQueryTree");
        load(get_geometry, "XGetGeometry");
        load(intern_atom, "XInternAtom");
        load(send_event, "XSendEvent");
        load(x_free, "XFree");
        load(close_display, "XCloseDisplay");
        if (open_display && root_window && query_tree && get_geometry && intern_atom && send_event && x_free &&
            close_display)
            display = open_display(name.c_str());
    }
    ~Xlib() {
        if (display) close_display(display);  // flushes what was sent
        if (library) dlclose(library);
    }
    Xlib(const Xlib&) = delete;
    Xlib& operator=(const Xlib&) = delete;

    // The largest top-level window: its id, 0 when there is none, and its geometry in out.
    Window largest_window(WindowGeometry* out) const {
        Window root = 0, parent = 0, largest = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!query_tree(display, root_window(display), &root, &parent, &children, &count)) return 0;
        for (unsigned i = 0; i < count; ++i) {
            Window r = 0;
            WindowGeometry g{};
            unsigned border = 0, depth = 0;
            if (!get_geometry(display, children[i], &r, &g.x, &g.y, &g.w, &g.h, &border, &depth)) continue;
            if (!largest || uint64_t{g.w} * g.h > uint64_t{out->w} * out->h) *out = g, largest = children[i];
        }
        if (children) x_free(children);
        return largest;
    }

private:
    template <typename F>
    void load(F& call, const char* symbol) {
        call = reinterpret_cast<F>(dlsym(library, symbol));
    }
};

// The largest top-level window on the display, asked of the X server. False when there is none or
// Xlib is not there.
inline bool largest_window(const std::string& display, WindowGeometry* out) {
    Xlib x(display);
    return x.display && x.largest_window(out) != 0;
}

// A windowed run of program, ended by Ctrl-C once its first frame is shown (the window trace
// comes with it): whether it came in time, the largest window on the display then (found:
// whether there was one), and how the run ended.
struct ShownWindow {
    bool shown;
    bool found;
    WindowGeometry window;
    RunResult run;
};

inline ShownWindow run_until_window_shown(const std::string& display, const std::string& program,
                                          const std::vector<std::string>& args, const std::string& folder,
                                          const std::vector<std::string>& env) {
    ShownWindow result{};
    std::string err = folder + "/err.txt";
    pid_t pid = start_program(program, args, err, folder, env);
    if (pid <= 0) return result;
    result.shown = wait_for_text(err, "[window]", 20000);
    result.found = largest_window(display, &result.window);
    kill(pid, SIGINT);
    result.run = wait_program(pid, err, 20000);
    return result;
}

// Asks the largest top-level window on the display to close, as a window manager's close button
// does (a WM_DELETE_WINDOW message of the WM_PROTOCOLS kind). False when there is no window.
inline bool close_largest_window(const std::string& display) {
    struct ClientMessage {  // Xlib's XClientMessageEvent, padded to the size of an XEvent
        int type;
        unsigned long serial;
        int send_event;
        void* display;
        unsigned long window;
        unsigned long message_type;
        int format;
        long data[5];
        long pad[12];
    };
    Xlib x(display);
    WindowGeometry geometry{};
    Xlib::Window window = x.display ? x.largest_window(&geometry) : 0;
    if (!window) return false;
    constexpr int CLIENT_MESSAGE = 33;
    ClientMessage message{};
    message.type = CLIENT_MESSAGE;
    message.window = window;
    message.message_type = x.intern_atom(x.display, "WM_PROTOCOLS", 0);
    message.format = 32;
    message.data[0] = static_cast<long>(x.intern_atom(x.display, "WM_DELETE_WINDOW", 0));
    return x.send_event(x.display, window, 0, 0, &message) != 0;
}
