// Which files beside another are the program's own. A run leaves files beside the files it writes
// (an output's temporary and the copy of what it held before, a miss list's temporaries and the
// copy of its rewrite, a hold file), and a later run removes, merges, puts back or names what a
// killed run left there. In a folder others may write (a sticky one, as the system's temporary
// folder), anyone can put a file at such a name: only one the program could have made there is
// ever taken for its own, and any other is left alone and never named.
#pragma once

#include <sys/stat.h>

// Whether file (its lstat) can be one the program made beside the file beside (its stat; null
// where no file is there): a regular file of one link, owned by the user running or by the owner
// of the file it stands beside (whom a run of root's gives it). The callers check what their kind
// of file holds besides (its device, text or mode).
bool may_be_own_file_beside(const struct stat& file, const struct stat* beside);
