#include "host/display_loss.h"

#include <dlfcn.h>
#include <pthread.h>

namespace {

// Xlib's handler type, with its Display pointer left opaque: this file needs no X headers, and
// SDL loads the library itself at run time.
using XIOErrorHandler = int (*)(void* display);
using XSetIOErrorHandlerFn = XIOErrorHandler (*)(XIOErrorHandler handler);

XIOErrorHandler previous_handler;
DisplayLostAction lost_action;
pthread_t action_thread;  // the thread that runs the frame loop
bool lost;

int on_x_io_error(void* display) {
    // The run can only be finished on its own thread; SDL calls Xlib on no other.
    if (lost_action && !lost && pthread_equal(pthread_self(), action_thread)) {
        lost = true;
        lost_action();  // ends the process
    }
    lost = true;
    // Xlib's own: its message, then it ends the process.
    return previous_handler ? previous_handler(display) : 0;
}

}  // namespace

void watch_for_display_loss() {
    // Only the library SDL already loaded: none means SDL's video is not on X11.
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib) return;
    auto set_handler = reinterpret_cast<XSetIOErrorHandlerFn>(dlsym(xlib, "XSetIOErrorHandler"));
    if (set_handler) {
        XIOErrorHandler old = set_handler(on_x_io_error);
        if (old != on_x_io_error) previous_handler = old;
    }
    dlclose(xlib);  // SDL keeps it loaded
}

void set_display_lost_action(DisplayLostAction action) {
    lost_action = action;
    action_thread = pthread_self();
}
