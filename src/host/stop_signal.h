// Ending a run by SIGINT, SIGTERM or SIGHUP: the first one asks the frame loop to stop at the next
// frame boundary, so that the run ends as at its last frame (every output completed); one during
// start-up ends it as a quit before its first frame, save where the input script then has
// nothing to read at once: the request ends the wait for its bytes, and the run with it, as a
// start-up that failed (host/input_script.h). Another
// signal within a second of the first is the same request and changes nothing; one after that
// ends the process at once, by that signal. At the end of the run, a wait that the user may
// end (for the encoder to finish, for the miss list's lock) takes every signal after the first
// request as its end instead. A signal the program was started with ignored (SIGHUP under
// nohup, SIGINT in a background job of a shell without job control) stays ignored.
#pragma once

// Notes which of the three signals the program was started with ignored. Call it before anything
// can change their handling; the first install does it otherwise.
void stop_signals_note_inherited();
// Installs the handlers of SIGINT, SIGTERM and SIGHUP (again, should a library have taken them
// over), keeping an earlier request: one that came during start-up still ends the run.
void stop_signals_install();
// True once a first signal has come.
bool stop_requested();
// From now on, until stop_signals_end_wait, a signal (other than the first request again within
// its second) ends the wait under way instead of the process; installs the handlers (again),
// keeping an earlier request.
void stop_signals_begin_wait();
// A signal ends the process again, as in the frame loop.
void stop_signals_end_wait();
// True once a signal ended the wait under way (or the latest one).
bool stop_wait_ended();
