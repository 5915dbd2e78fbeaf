// Translating the routine lists over a user's ROM bytes in place of the reconstructed images.
//
// The routines keep the reconstruction's extents (a routine without one gets the extent the
// reconstruction's placed bytes give it), while every byte of the user's ROMs may be read. Where
// the user's bytes do not fit a routine list, the routine ends in front of them and its successor
// becomes an exit that the dispatcher runs, or the entry is left to the interpreter; a loop that
// goes back to an address no routine is entered at makes that address an entry of the routine's
// own, so that the loop stays in it. A cycle
// override stays only where the user's instruction is the reconstruction's. The entries of a miss
// list (marrowgate --dump-misses) that no routine list holds become routines of their own,
// decoded from the entry up to their first exit. Routines that run the ROM's own words and
// hand-written ones stand for words the reconstruction does not know, which the user's ROM holds:
// they are translated from those words like the rest, but for the hand-written routines the build
// keeps (their files compiled) and the words of the banked window that every bank shows. The
// report counts what came of every entry.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "common/rom_image.h"
#include "common/routine_list.h"

namespace tools {

struct UserBytesOptions {
    std::string prog;         // the user's program image (translator layout, 68000 byte order)
    std::string sys;          // the user's system ROM image
    std::string misses;       // a miss list, or empty
    std::string miss_folder;  // the folder name the miss list's routines are generated under
    std::set<std::string> kept_handwritten;  // hand-written routines whose files the build compiles
};

struct NotedAddress {
    uint32_t address;
    std::string routine;  // empty for a miss list's address that became no routine
    std::string why;
};

// A line of a miss list that holds no address, with its number (from 1).
struct UnreadLine {
    int number;
    std::string text;
};

struct UserBytesReport {
    size_t routines = 0;            // translated from bytes, miss routines included
    size_t entries_translated = 0;  // in the entry table from those routines
    size_t miss_routines = 0;
    size_t rom_words_taken = 0;    // routines on the ROM's words translated from the user's bytes
    size_t handwritten_taken = 0;  // hand-written routines translated from them
    std::vector<NotedAddress> kept;  // routines left as they are, at their first entry
    std::vector<NotedAddress> left_out;           // entries left to the interpreter
    std::vector<NotedAddress> cuts;               // paths that end early
    std::vector<NotedAddress> loop_heads;         // made entries of the routine's own
    std::vector<NotedAddress> runs_on;            // loops that go on in another routine
    std::vector<NotedAddress> overrides_dropped;  // cycle overrides that no longer apply
    std::vector<NotedAddress> misses_skipped;     // miss list addresses that became no routine
    std::vector<UnreadLine> miss_lines_unread;    // miss list lines that are no address
    std::vector<std::string> dropped_routines;    // every entry left out: only a stub remains
};

// The user's images over the reconstruction's: the same layout, every byte placed.
bool load_user_images(const RomImages& reconstruction, const UserBytesOptions& options, RomImages& out);

// Readies the routine lists for the user's bytes (extents fixed, overrides checked, miss routines
// added, entries without code left out, routines without entries dropped) and fills the report.
// False after printing when a file cannot be read.
bool prepare_user_routines(const RomImages& reconstruction, const RomImages& user, const UserBytesOptions& options,
                           std::vector<ListedRoutine>& routines, UserBytesReport& report);

// The report as text: totals first, then every address noted, with its reason.
std::string user_bytes_report_text(const UserBytesReport& report);

// A C++ file that defines the functions of the dropped routines, which hand-written routines may
// name: entering one ends the run as an unknown entry does.
std::string dropped_routine_stubs(const UserBytesReport& report);

}  // namespace tools
