// Whether a file the run writes (--record, --wav, --screenshot) can be written, asked before
// the first frame.
#pragma once

#include "host/output/table.h"

// What every output's name must pass first: 0 when it is new in a folder that exists, or leads
// to something (its symlinks followed only as host/output/name.h allows). Else -1 after
// "error: cannot write <path>: <reason>": it is a symbolic link owned by another user in a
// shared folder, it is a symbolic link to a file that does not exist, it is a pipe (a link of
// /proc such as /dev/stdout to one), no such folder, the name is too long, it has the form of the
// name this program gives KIND beside another file (host/output/made_beside_name.h), and the like.
int check_output_name(const char* path);
// 0 when path passes check_output_name and is a regular file that opens for writing, or a new
// name that can be created (tried as the writer will do it: an existing file is opened, not
// truncated; a new one is created and removed again). Anything else (a FIFO, which would block
// the run, a device, a folder, a name in a read-only folder) gives -1 after
// "error: cannot write <path>: <reason>" ("it is not a regular file", "permission denied").
int check_output_target(const char* path);
// check_output_target, and also that what a screenshot, the WAV file or the recording is written
// into can be had (host/output/opening.h): the temporary file beside it can be made, or, where it
// is written in place, the file itself opened. Else -1 after "error: cannot write <path>:
// <reason>".
int check_renamed_target(const char* path);
// The check the output table names for an output (for a miss list, check_output_name and then
// the list's own check): 0, or -1 (the list's MISS_LIST_FILE_IN_THE_WAY) after the message.
int check_target(TargetCheck check, const char* path);
