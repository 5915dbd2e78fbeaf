// What an output that failed at its name left beside it (the temporary holding it whole, the copy
// of what the file held before) and whether it left the file at the name incomplete, kept until a
// later output at that name (a screenshot of a later frame) is written whole: what the failure
// left is stale then, and a copy of the earlier content put back would go over the new output.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

struct LeftFile {
    std::string path;  // beside the output's name, in the folder the run found
    dev_t device = 0;
    ino_t inode = 0;
};

struct LeftByFailure {
    bool name_incomplete = false;  // the latest failure left the file at the name incomplete
    std::vector<LeftFile> files;
};

// Notes the file at path (beside an output's name) as one a failure left, as it is now: only that
// file is removed later, never one moved onto its name meanwhile. Nothing where no file is there.
void note_left_file(LeftByFailure* left, const std::string& path);

// Ends what the failures noted in left left, once the output at their name is whole: removes each
// noted file whose name still leads to it, and clears left. The names removed.
std::vector<std::string> end_left_by_failure(LeftByFailure* left);
