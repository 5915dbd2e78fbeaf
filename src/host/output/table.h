// The files a run writes, one row per output option. The parser (which options name an output),
// the check of each target before the first frame and the check that no output is a file the
// run reads or another output all read this table: an output added here is parsed and guarded
// like the others.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/options.h"

// How an output's target is checked before the first frame (host/output/target.h).
enum class TargetCheck {
    renamed_into_place,  // a regular file that opens for writing, or a new name that can be made,
                         // and what it is written into can be had: the temporary file beside it,
                         // or the file itself where it is written in place (the recording, the
                         // WAV file, a screenshot; host/output/opening.h)
    miss_list,     // a regular file that holds a miss list, or a new name
};

// What the run does to an earlier file of the name, and so how it holds the file while it runs
// (host/output/hold.h).
enum class Writing {
    rewritten,  // replaced by this run's content: the run's alone
    merged,     // read, and this run's content added to it: shared with the runs that merge into
                // it too, which take turns at the end
};

struct OutputKind {
    const char* option;
    // The option's field; null for --screenshot, whose FRAME:FILE requests go to the screenshot
    // list and may be repeated. A later value of an option with a field replaces an earlier one.
    const char* DriverOptions::*file;
    TargetCheck check;
    Writing writing;
    const char* what;  // how a line names the output's content ("the picture was left in ...")
};

// In this order the overlap check names a clash: the later output is the same file as the
// earlier one.
inline constexpr OutputKind OUTPUT_KINDS[] = {
    {"--dump-misses", &DriverOptions::dump_misses, TargetCheck::miss_list, Writing::merged, "list"},
    {"--record", &DriverOptions::record, TargetCheck::renamed_into_place, Writing::rewritten, "recording"},
    {"--wav", &DriverOptions::wav, TargetCheck::renamed_into_place, Writing::rewritten, "sound"},
    {"--screenshot", nullptr, TargetCheck::renamed_into_place, Writing::rewritten, "picture"},
};

// The row of an option word, or null when it names no output.
const OutputKind* find_output_kind(const char* option);

// One file the options ask the run to write.
struct RequestedOutput {
    const OutputKind* kind;
    const char* path;
    int64_t frame;  // a screenshot's frame; -1 for the others
};

// Every output the options ask for, in the table's order (screenshots in the order given).
std::vector<RequestedOutput> requested_outputs(const DriverOptions& options);
// How messages name it: "--wav x.wav", "--screenshot 5:x.png" (the name escaped).
std::string shown_output(const RequestedOutput& output);
