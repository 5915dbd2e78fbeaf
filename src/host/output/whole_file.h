// An output made whole in memory before it is written (a screenshot), put at its name in one go.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "host/output/left_by_failure.h"

// Writes the n bytes of data as the file at path. The symlinks along path are followed where
// open() would follow them (host/output/name.h; else EACCES), as the run looked them up at its
// hold. The bytes are written under a temporary name beside the file, and that file goes to the
// name through the last step every output takes (host/output/finished_output.h): renamed into
// place, an earlier file's mode and owner given to it, or, where such a rename would not replace
// the file whole (host/output/opening.h), copied over the file itself, so that a run killed at any
// point leaves the earlier file or the new one whole. Only where the folder takes no new file are
// the bytes written straight over the file. Only the file the run found at its hold
// (host/output/hold.h) is replaced or written over: where another file is at the name now, or
// one another run holds, it is kept and the bytes are written beside it. Where something that is
// no regular file is at the name now ("it is a pipe", "it is a symbolic link", ...) the output
// is kept beside it likewise.
//
// Returns 0 where the output is at its name, in the folder still at its path; else -1 with
// errno set, after the line that says why and where the output is, where what (the output in
// the lines' words: "picture") is given: the last step's (host/output/finished_output.h:
// say_not_at_name, also for a folder moved, removed or unmounted during the run), or "error:
// cannot write PATH: REASON" where the output is nowhere but, as far as it was written, at its
// name. Without what nothing is said, and nothing is kept beside the name. Where left is given,
// the files beside the name that such a line names, and whether the file at the name was left
// incomplete, are added to it (host/output/left_by_failure.h), for a later output at the name to end.
int write_whole_file(const char* path, const uint8_t* data, size_t n, const char* what = nullptr,
                     LeftByFailure* left = nullptr);

// The line of an output that is nowhere but, as far as it was written, at its name: "error:
// cannot write PATH: REASON", where what is given. -1, errno as it was.
int say_not_written(const char* path, const char* what, const std::string& reason);
