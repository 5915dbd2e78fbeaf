// Ending a run by SIGINT, SIGTERM or SIGHUP: the first one asks the frame loop to stop at the next
// frame boundary, so that the run ends as at its last frame (every output completed). Another
// signal within a second of the first is the same request and changes nothing; one after that
// ends the process at once, by that signal.
#pragma once

// Installs the handlers of SIGINT, SIGTERM and SIGHUP and clears any earlier request.
void stop_signals_install();
// True once a first signal has come.
bool stop_requested();
