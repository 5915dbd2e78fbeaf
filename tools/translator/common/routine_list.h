// The routine list of a folder of reconstructed sources: which routines the translator builds,
// where each can be entered, how far its code reaches and where it departs from the plain rules.
//
//   routine <name>                      starts a routine; names are [a-z0-9_], unique in the game
//   entries <addr> ...                  entry addresses (the first is the routine's start)
//   extent <lo> <hi>                    its code lies in [lo, hi); control leaving it exits
//   wins <addr> ...                     takes these addresses where another routine claims them
//   override <addr> cycles <n> : <why>  the instruction at addr costs n where the table says else
//   handwritten : <why>                 the body is written by hand in <name>.cpp of the folder
//
// and, a routine in one row, for entries whose words are known only by what they do as code:
//
//   rom_words <name> [data|banked] <addr> ... : <what the words are>
//
// The translator generates its body, which runs the loaded ROM's own words from the entries
// through the interpreter core (src/translated/runtime/rom_words_runner.h): in the paths of the game's
// code by default, "data" for data words that no code reaches (a branch back tests the budget),
// "banked" for words of the banked window.
// Addresses are hexadecimal (an optional "$" or "0x" prefix); '#' starts a comment, except in
// the text after ':', which runs to the end of the line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

struct CycleOverride {
    uint32_t address;
    int cycles;
    std::string reason;
};

struct ListedRoutine {
    std::string name;
    std::string list_path;
    int line = 0;
    std::string folder;  // e.g. "07_frame_tasks"
    int subsystem = 0;   // the folder's number
    std::vector<uint32_t> entries;
    bool has_extent = false;
    uint32_t extent_lo = 0;
    uint32_t extent_hi = 0;
    std::vector<uint32_t> wins;
    std::vector<CycleOverride> overrides;
    bool handwritten = false;
    std::string handwritten_reason;
    bool rom_words = false;
    std::string rom_words_area;  // "", "data" or "banked"
    std::string rom_words_note;  // what the words are
};

// False for routines whose body is not generated from assembled bytes (hand-written or run on
// the ROM's words): they have no code for the conformance test or the ROM check.
inline bool translated_from_bytes(const ListedRoutine& routine) {
    return !routine.handwritten && !routine.rom_words;
}

// Parses one list file; the folder's name gives the subsystem number. Appends to out and
// returns false after printing every problem found.
bool parse_routine_list(const std::string& path, std::vector<ListedRoutine>& out);

// The number at the front of a folder name such as "07_frame_tasks", or -1.
int folder_subsystem(const std::string& folder);

// The C++ function name of a routine.
std::string routine_function_name(const ListedRoutine& routine);

}  // namespace tools
