// Whether a file the run writes (--record, --wav, --screenshot) can be written, asked before
// the first frame.
#pragma once

// 0 when path is a regular file that opens for writing, or a new name that can be created (tried
// as the writer will do it: an existing file is opened, not truncated; a new one is created and
// removed again). Anything else (a FIFO, which would block the run, a device, a folder, a name in
// a missing or read-only folder) gives -1 after "error: cannot write <path>", with
// ": it is not a regular file" where that is why.
int check_output_target(const char* path);
// check_output_target, and for a screenshot also that the picture's temporary file can be made
// beside it (it is renamed into place): else -1 after "error: cannot write <path>: <reason>".
int check_screenshot_target(const char* path);
