// An output written into its file as it comes (the WAV file): which file it goes into, chosen
// when it is opened, and how that file reaches its name once the output is whole. Its writer
// keeps only its format and calls these.
#pragma once

#include <string>

#include "host/output/opening.h"

struct StreamedFile {
    int fd = -1;  // of the file the output is written into; -1 when closed
    const char* path = nullptr;
    std::string target;  // path, or where the symlinks along it lead
    Placement placement = Placement::at_name;  // where it is written (host/output/opening.h)
    std::string part;  // beside, copied_in: the temporary file ".NAME.partPID-N", put in place at the end
};

// Opens the file the output is written into: where there is no earlier file to keep (no file,
// or an empty one such as a killed run leaves that a rename would replace whole: an empty file
// with other links, or another user's in a sticky folder, is an earlier file here, and each of
// its names holds the output at the end), the file at path itself, emptied, so that a run that
// is killed leaves its output there; where an earlier file is, a temporary file beside it (an
// earlier file's mode and owner given to it), copied over that file's content at the end where a
// rename would not replace it whole, or, where the folder takes no new file, the file itself,
// emptied, where it is still the file the run holds (host/output/hold.h; else "error: cannot
// write <path>: another file took its name during the run", nothing written). None of them is
// inherited by child processes. 0, or -1 after "error: cannot write <path>" (with the reason
// when the folder is there; nothing left behind). file->fd is then open at offset 0.
int open_streamed_file(const char* path, StreamedFile* file);

// The output's first bytes could not be written (error): no file is left to look like an output,
// the file at the name emptied, a temporary file removed; after "error: cannot write <path>:
// <reason>".
void drop_streamed_file(StreamedFile* file, int error);

// Where the output may take its name, a file written beside the name is moved there (a file that
// another took the name of meanwhile goes on beside it, and is said so at the end).
void take_free_name(StreamedFile* file);

// How the writing ended.
struct StreamedEnd {
    int error;  // errno of the first failed write or close, 0 when none
    bool cut;   // stopped at a size limit, whose line has been printed
    std::string holds;  // what a file written in part holds, for its line ("the first 2.0 seconds of sound")
    const char* what;   // the output in the lines' words ("sound")
};

// Closes the file and puts it at its name, as the last step of host/output/finished_output.h
// chooses: renamed into place, or copied over the earlier file's content and removed (only over
// the file the run found at the name; another file is kept, "...: another file took its name
// during the run; the <what> was left in <temporary file>"). 0, or -1 when path was not written
// whole where its name leads: where the folder the run found was moved, removed or unmounted
// during the run, the line of host/output/moved_folder.h ("error: cannot write <path>: its folder
// was removed during the run, and the <what> with it", ...); after a failed write the file at
// path, or an empty earlier one, or a free name, holds what was written ("error: cannot write <path>: <reason>; it is incomplete, holding
// <holds>"), a full earlier file being left as it was ("...; it was left as it was"); a file
// another run holds is not replaced ("...: another run is writing it; the <what> was left in
// <temporary file>"), nor is anything when the rename itself fails ("...: <reason>; the <what>
// was left in <temporary file>"); at a size limit the line was printed when it was reached.
int finish_streamed_file(StreamedFile* file, const StreamedEnd& end);
