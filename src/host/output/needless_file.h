// A file the run made beside an output that it needs no longer once the output is whole at its
// name (its temporary, the copy of what the file held before, the earlier file a rename took the
// name from), or once a failed copy put the earlier content back. It goes; where its removal fails,
// it is emptied, which later runs remove without a word (host/output/leftovers.h), so that none of
// them takes it for what a killed run left, and a warning names it.
#pragma once

#include <string>

enum class Dropped {
    removed,  // gone, or another file had been moved onto its name (kept)
    emptied,  // its removal failed (error); it is empty now
    left,     // its removal failed (error), and so did its emptying, or it has other links: as it was
};

struct DroppedFile {
    Dropped how = Dropped::removed;
    int error = 0;  // the removal's errno
};

// Removes path where it still leads to the file fd is open on; where that fails, empties the file
// through fd (which must be open for writing) where it has no other link. errno as it was.
DroppedFile drop_needless_file(int fd, const std::string& path);

// The same, for the file at path that is the one identified by device and inode, opened here.
DroppedFile drop_needless_file_at(const std::string& path, dev_t device, ino_t inode);

// The warning of a file drop_needless_file did not remove, beside target: "warning: TARGET IS, but
// FILE beside it cannot be removed: REASON; it was emptied, and a later run removes it", or, where
// it was left, "...; it holds HOLDS: remove it once it is not needed". is: "is whole", ...
void warn_not_removed(const DroppedFile& dropped, const std::string& path, const std::string& target, const char* is,
                      const char* holds);
