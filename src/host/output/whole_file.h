// An output made whole in memory before it is written (a screenshot), put at its name in one go.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Writes the n bytes of data as the file at path. The symlinks along path are followed where
// open() would follow them (host/output/name.h; else EACCES), as the run looked them up at its
// hold. The bytes are written under a temporary name beside the file and renamed into place, an
// earlier file's mode and owner given to it; where such a rename would not replace the file whole
// (host/output/opening.h) they are written over the file itself, the room they take beyond the
// earlier file's size written first. Only the file the run found at its hold (host/output/hold.h)
// is replaced or written over: where another file is at the name now, or one another run holds,
// it is kept and the bytes are written beside it. Returns 0, or -1 with errno set when the file
// cannot be created or written completely, or did not take the name; *why (where given) then
// gets a reason that errno does not tell ("another file took its name during the run", "another
// run is writing it"). On failure path is as it was before, but for an in-place write that failed
// past its first step; and where the whole output did not take the name, it is kept under its
// temporary name, which *left_in gets (without left_in it is removed).
int write_whole_file(const char* path, const uint8_t* data, size_t n, std::string* left_in = nullptr,
                     std::string* why = nullptr);
