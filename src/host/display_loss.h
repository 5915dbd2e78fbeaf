// A display that goes away under a windowed run (the X server killed or shut down) must end the
// run as a closed window does, with every output written. Xlib reports a lost connection to its
// I/O error handler and then ends the process itself, from inside whatever call found the loss:
// the run cannot come back to its frame loop, so the handler finishes it there and exits.
#pragma once

// What a lost display does once the run is under way: finishes the run and ends the process.
using DisplayLostAction = void (*)();

// Called once SDL's video is up: when it runs on X11, routes Xlib's I/O errors here.
void watch_for_display_loss();
// Sets (or clears, with null) what a lost display found on the calling thread does; without one
// Xlib's own handling stays (its message, status 1), as before the run has anything to finish.
void set_display_lost_action(DisplayLostAction action);
