// Whether a file the run writes is one it reads, or one that another of its outputs writes:
// asked before anything is read, so that a ROM, a script or one output is never written over.
#pragma once

#include <sys/types.h>

#include <string>

#include "host/game_layout.h"
#include "host/options.h"

// Which file a path names. An existing regular file is known by its device and inode, so that
// links and other spellings of its name are the same file; a name that does not exist yet by the
// device and inode of the folder it would be made in and its last name there, the symlinks along
// it followed first (host/output/name.h), so that a folder reached two ways (a symlink, a bind
// mount) holds one new file and a link to a new name is that name; in a folder that does not exist
// either, by its resolved path (absolute, the existing part's links followed, "." and ".." taken
// out). A pipe or socket is known by its device and inode too, so that an output named
// /dev/stderr is standard error when that is a pipe. Anything else (a folder, a device such as
// /dev/null, a name that cannot be looked up) is refused by the checks of the outputs themselves
// and never counts as the same file.
struct FileIdentity {
    enum class Kind { regular, stream, absent, other };
    Kind kind = Kind::other;
    dev_t device = 0;  // of the file, or of the folder of a new name (0 when that is missing)
    ino_t inode = 0;
    std::string name;  // of a new name: its last name in the folder, or its resolved path
};

FileIdentity identify_file(const char* path);
// What an open descriptor writes to, as identify_file tells files apart.
FileIdentity identify_descriptor(int fd);
bool same_file(const FileIdentity& a, const FileIdentity& b);

// 0 when every output of the output table is a file of its own: none is a ROM file of the run,
// the --input script, the file standard error goes to (its messages would go into the output),
// or another output. Screenshots to one file pass: they are written in the order asked for and
// the later picture stands. Otherwise -1 after one line,
// "error: --wav x is the same file as --record x".
int check_outputs_apart(const DriverOptions& options, const GameLayout& layout);
