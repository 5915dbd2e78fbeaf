#include "host/stop_signal.h"

#include <signal.h>
#include <time.h>

namespace {

// SIGHUP comes when the terminal is closed: the run's files are completed as on a Ctrl-C.
constexpr int STOP_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int STOP_SIGNAL_COUNT = sizeof STOP_SIGNALS / sizeof STOP_SIGNALS[0];

volatile sig_atomic_t stop_flag;
timespec first_signal;  // set before stop_flag, read only once it is set
volatile sig_atomic_t waiting;     // a wait that a signal ends is under way
volatile sig_atomic_t wait_ended;  // a signal ended it

bool inherited_noted;
bool ignored_at_start[STOP_SIGNAL_COUNT];

// A signal this soon after the first is the same request: `timeout` and a terminal's job control
// signal the program and then its whole process group, so one request often comes twice.
constexpr long SAME_REQUEST_NS = 1000000000L;

long nanoseconds_since(const timespec& then) {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (now.tv_sec - then.tv_sec) * 1000000000L + (now.tv_nsec - then.tv_nsec);
}

void on_stop_signal(int sig) {
    if (stop_flag && nanoseconds_since(first_signal) < SAME_REQUEST_NS) return;
    if (waiting) {
        wait_ended = 1;
        if (!stop_flag) {
            clock_gettime(CLOCK_MONOTONIC, &first_signal);
            stop_flag = 1;
        }
        return;
    }
    if (stop_flag) {
        // A second request: the default action, which ends the process now.
        signal(sig, SIG_DFL);
        raise(sig);
        return;
    }
    clock_gettime(CLOCK_MONOTONIC, &first_signal);
    stop_flag = 1;
}

void install_handlers() {
    stop_signals_note_inherited();
    struct sigaction action {};
    action.sa_handler = on_stop_signal;
    // Each handler runs with all three signals held, so that the first one is recorded whole.
    sigemptyset(&action.sa_mask);
    for (int sig : STOP_SIGNALS) sigaddset(&action.sa_mask, sig);
    // Restarted: a file or pipe write in progress must not fail because of the signal.
    action.sa_flags = SA_RESTART;
    // Whoever started the program with a signal ignored (nohup, a shell's background job) meant
    // the run to outlive it.
    for (int i = 0; i < STOP_SIGNAL_COUNT; ++i)
        if (!ignored_at_start[i]) sigaction(STOP_SIGNALS[i], &action, nullptr);
}

}  // namespace

void stop_signals_note_inherited() {
    if (inherited_noted) return;
    inherited_noted = true;
    for (int i = 0; i < STOP_SIGNAL_COUNT; ++i) {
        struct sigaction current {};
        ignored_at_start[i] = sigaction(STOP_SIGNALS[i], nullptr, &current) == 0 &&
                              !(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_IGN;
    }
}

void stop_signals_install() { install_handlers(); }

void stop_signals_begin_wait() {
    // Again, whatever the window's library did to the handlers when it shut down.
    install_handlers();
    wait_ended = 0;
    waiting = 1;
}

void stop_signals_end_wait() { waiting = 0; }

bool stop_wait_ended() { return wait_ended != 0; }

bool stop_requested() { return stop_flag != 0; }
