// The temporary file beside an output's name, that its content is written into before it takes
// the name (or is copied over the file there): the format of its name, made and read back here
// side by side, and its making.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "host/output/file_system.h"

// How many bytes of an output's name the files beside it keep (its temporary files, its hold
// file), so that the longest name a folder takes still leaves room for what they add.
constexpr size_t KEPT_NAME_BYTES = 64;

// 64-bit FNV-1a of a whole name: the files beside a name longer than KEPT_NAME_BYTES keep it, so
// that long names whose first bytes are the same have files apart.
uint64_t name_hash(const std::string& name);

// What the files beside a name keep of part (the name base itself, or its stem): part, or where it
// is longer than KEPT_NAME_BYTES, those bytes of it followed by "-" and the 16 hexadecimal digits
// of base's hash.
std::string kept_part_of(const std::string& part, const std::string& base);

// The name of a temporary file of the file called base, made by process pid at its attempt:
// ".BASE.partPID-N", or, with an extension (which the encoder picks its container from),
// ".STEM.partPID-N.EXT", STEM being base less ".EXT". A BASE or STEM longer than KEPT_NAME_BYTES
// is cut to them and followed by the hash of the whole of base (".BASE64-HASH.partPID-N"), so
// that a leftover is found beside its own name only.
std::string temporary_name(const std::string& base, const std::string& extension, long pid, int attempt);

// Whether name is a temporary file of the file called base, in either form temporary_name makes
// (with extension, and without one); *pid is the process that made it. A long name's temporary
// without the hash (as runs before it was kept made them) is no one's: it cannot be told from
// that of another name sharing its first bytes.
bool is_temporary_of(const std::string& name, const std::string& base, const std::string& extension, long* pid);

// How many names a file beside an output tries before it gives up: MAX_LOOKS in order of their
// attempt ("-0", "-1", ...), then as many whose attempt is a random number, so that the names of
// its form that another user made ahead in a shared folder cannot take them all. The parsers
// below read either as the program's, with its process's id.
constexpr int NAME_TRIES = 2 * MAX_LOOKS;
// The attempt a name of try (0 .. NAME_TRIES - 1) carries: try itself, then a random number from
// MAX_LOOKS to INT_MAX.
int attempt_of_try(int attempt);

// The name of the copy of what the file called base held before an output was copied over it in
// place (host/output/undo_copy.h), made by process pid at its attempt: ".BASE.earlierPID-N", BASE
// kept as temporary_name keeps it (cut and hashed where long), beside the temporaries' names.
std::string earlier_copy_name(const std::string& base, long pid, int attempt);
// Whether name is such a copy of the file called base; *pid is the process that made it.
bool is_earlier_copy_of(const std::string& name, const std::string& base, long* pid);

// Whether name is of either form above, beside any name: a temporary file (".K.partPID-N", or
// with ".EXT" after it) or the copy of what a file held (".K.earlierPID-N").
bool is_any_temporary_name(const std::string& name);
bool is_any_earlier_copy_name(const std::string& name);

// The byte of a temporary file that its writer locks (an open-file-description lock for writing)
// for as long as it writes the file. The lock is taken on the descriptor the file is written
// through, so that the encoder, handed that descriptor, keeps it after a killed run has gone, until
// it has finished the file: a later run then tells the file from a leftover. The holds lock only
// the bytes before it (host/output/hold.h), so that the run's own hold, which the file takes
// through another open file description as it takes its name, never meets it. Within 31 bits, as
// any lock protocol takes, and below the miss list's turn byte (core/miss_list_lock.h).
constexpr off_t TEMPORARY_WRITER_BYTE = 0x7FFFFFFE;

// target's last name (all of it where it has no folder).
std::string last_name(const std::string& target);
// The path of the file called name in target's folder, as target names that folder.
std::string path_beside(const std::string& target, const std::string& name);

// A new temporary file beside target, named by temporary_name, of mode (less the umask), open for
// reading and writing (the copy of an earlier file is read back through it), its writer's lock
// taken (not on a file system that keeps no locks), and not inherited by child processes (made in
// the folder the run keeps, host/output/folder.h). Its descriptor, with its path in *part, or -1
// with errno set.
int open_beside(const std::string& target, const std::string& extension, std::string* part, mode_t mode = 0666);

// Whether a process (this one included) still writes the temporary file at path, in the folder
// the run keeps: one holds its writer's lock. False where that cannot be told (a file system that
// keeps no locks, a file this user may not open).
bool temporary_being_written(const std::string& path);
