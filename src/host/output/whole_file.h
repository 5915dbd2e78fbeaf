// An output made whole in memory before it is written (a screenshot), put at its name in one go.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Writes the n bytes of data as the file at path. The symlinks along path are followed where
// open() would follow them (host/output/name.h; else EACCES), as the run looked them up at its
// hold. The bytes are written under a temporary name beside the file and renamed into place, an
// earlier file's mode and owner given to it; where such a rename would not replace the file whole
// (host/output/opening.h) the temporary is synced and copied over the file itself, the room it
// takes beyond the earlier file's size written first, and removed only once that copy is whole
// and synced, so that a run killed at any point leaves the earlier file or the new one whole.
// Only where the folder takes no new file are the bytes written straight over the file. Only the
// file the run found at its hold (host/output/hold.h) is replaced or written over: where another
// file is at the name now, or one another run holds, it is kept and the bytes are written beside
// it. Returns 0, or -1 with errno set when the file cannot be created or written completely, or
// did not take the name; *why (where given) then gets a reason that errno does not tell
// ("another file took its name during the run", "another run is writing it", "it is a pipe", "it
// is a symbolic link": what is at the name now where it is no regular file). Where the whole
// output did not take the name (also where something that is no file is at it now), it is kept
// under its temporary name, which *left_in gets (without left_in it is removed). On failure path
// is as it was before, but for a copy in place that failed past its first step (*why then ends
// ", and it is incomplete"), or a write straight over the file.
int write_whole_file(const char* path, const uint8_t* data, size_t n, std::string* left_in = nullptr,
                     std::string* why = nullptr);
