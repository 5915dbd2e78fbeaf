// The temporary files (host/output/temporary.h) that a run killed or crashed (SIGKILL, a crash, a
// second stop signal) leaves beside its screenshots, WAV file and recording may hold that run's
// sound or pictures, and the copy of an earlier file it kept aside while it copied its output over
// that file in place, what the file held before: a later run of the same names says where they are,
// and removes none of them but the empty ones, which hold nothing.
#pragma once

#include <string>
#include <vector>

#include "host/options.h"

// The files in target's folder that are temporaries of target (in either form, the extension
// that of the output's name as given) whose process is gone and that no process still writes (the
// encoder of a killed run, which holds the file's writer's lock, host/output/temporary.h), sorted
// by name: regular files of one link, owned by the user running or by target's owner
// (core/own_file_beside.h); another user's file at such a name is left alone. Such a file that is
// empty is removed instead.
std::vector<std::string> leftovers_beside(const std::string& target, const std::string& extension);

// The copies of an earlier file (host/output/undo_copy.h) beside target that a run that is gone
// left, sorted by name: each may hold what target held before that run's output was copied over
// it. Only a file that can be one the program made counts: a regular file with one link, owned by
// target's owner or by the user running, with no mode bit target has not (where no file is at
// target: the user's own, no set-id bit); another file at such a name is left alone. An empty
// one holds nothing (its making was cut short) and is removed instead.
std::vector<std::string> earlier_copies_beside(const std::string& target);

// One "warning:" line for each leftover beside a file that a --record, --wav or --screenshot of
// the run writes (the one its name's symlinks lead to), each file once.
void warn_of_leftovers(const DriverOptions& options);
