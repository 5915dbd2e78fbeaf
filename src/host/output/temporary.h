// The temporary file beside an output's name, that its content is written into before it takes
// the name (or is copied over the file there): the format of its name, made and read back here
// side by side, and its making.
#pragma once

#include <cstddef>
#include <string>

// How many bytes of an output's name the files beside it keep (its temporary files, its hold
// file), so that the longest name a folder takes still leaves room for what they add.
constexpr size_t KEPT_NAME_BYTES = 64;

// The name of a temporary file of the file called base, made by process pid at its attempt:
// ".BASE.partPID-N", or, with an extension (which the encoder picks its container from),
// ".STEM.partPID-N.EXT", STEM being base less ".EXT"; BASE or STEM cut to KEPT_NAME_BYTES.
std::string temporary_name(const std::string& base, const std::string& extension, long pid, int attempt);

// Whether name is a temporary file of the file called base, in either form temporary_name makes
// (with extension, and without one); *pid is the process that made it.
bool is_temporary_of(const std::string& name, const std::string& base, const std::string& extension, long* pid);

// A new temporary file beside target, named by temporary_name, open for writing and not inherited
// by child processes (made in the folder the run keeps, host/output/folder.h). Its descriptor, with
// its path in *part, or -1 with errno set.
int open_beside(const std::string& target, const std::string& extension, std::string* part);
