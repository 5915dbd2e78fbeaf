// Two runs never write one output file at once: each file a run writes in place (the WAV file,
// the recording's target while the finished recording is renamed over it) is held with an
// exclusive lock, and a file another process holds is refused.
#pragma once

// What an output's open returns when another process holds its file (the run ends with status 2).
constexpr int OUTPUT_HELD = -2;

// Takes fd's exclusive lock without waiting; it is held for as long as fd is open. False when
// another process holds it (a file system that has no locks holds none).
bool lock_output(int fd);
// Whether another process holds the lock of the existing file at path.
bool output_held(const char* path);
// Prints "error: cannot write FILE: another run is writing it" and returns OUTPUT_HELD.
int refuse_held_output(const char* path);
