#include "host/stop_signal.h"

#include <signal.h>

namespace {

volatile sig_atomic_t stop_flag;

void on_stop_signal(int sig) {
    if (stop_flag) {
        // The second signal: the default action, which ends the process now.
        signal(sig, SIG_DFL);
        raise(sig);
        return;
    }
    stop_flag = 1;
}

}  // namespace

void stop_signals_install() {
    stop_flag = 0;
    struct sigaction action {};
    action.sa_handler = on_stop_signal;
    sigemptyset(&action.sa_mask);
    // Restarted: a file or pipe write in progress must not fail because of the signal.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool stop_requested() { return stop_flag != 0; }
