#include "progress_figures.h"

#include <cstdio>

#include "common/entry_claims.h"

namespace tools {

namespace {

std::string share(int part, int whole) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%d of %d (%.2f%%)", part, whole, whole ? 100.0 * part / whole : 0.0);
    return buffer;
}

}  // namespace

std::string progress_report(const std::vector<ListedRoutine>& routines,
                            const std::map<uint32_t, const ListedRoutine*>& table) {
    struct Counts {
        int routines = 0;
        int handwritten = 0;
        int entries = 0;
    };
    std::map<int, Counts> by_subsystem;
    for (const ListedRoutine& r : routines) {
        Counts& c = by_subsystem[r.subsystem];
        c.routines += 1;
        c.handwritten += r.handwritten ? 1 : 0;
    }
    int rom1 = 0, banked = 0, system = 0;
    for (const auto& [address, owner] : table) {
        by_subsystem[owner->subsystem].entries += 1;
        if (address < 0x100000) ++rom1;
        else if (address >= 0x200000 && address < 0x300000) ++banked;
        else if (address >= 0xC00000 && address < 0xD00000) ++system;
    }
    std::string out = "subsystem  routines  hand-written  entries\n";
    int total_routines = 0, total_entries = 0;
    for (const auto& [subsystem, c] : by_subsystem) {
        char line[96];
        std::snprintf(line, sizeof line, "%9d  %8d  %12d  %7d\n", subsystem, c.routines, c.handwritten, c.entries);
        out += line;
        total_routines += c.routines;
        total_entries += c.entries;
    }
    out += "routines: " + share(total_routines, GAME_ROUTINES) + "\n";
    out += "entries: " + share(total_entries, GAME_ENTRIES) + "\n";
    out += "  $000000-$0FFFFF: " + share(rom1, GAME_ENTRIES_ROM1) + "\n";
    out += "  $200000-$2FFFFF: " + share(banked, GAME_ENTRIES_BANKED) + "\n";
    out += "  $C00000-$C1FFFF: " + share(system, GAME_ENTRIES_SYSTEM) + "\n";
    return out;
}

std::string entry_table_listing(const std::map<uint32_t, const ListedRoutine*>& table) {
    std::string out;
    for (const auto& [address, owner] : table) {
        char line[32];
        std::snprintf(line, sizeof line, "%06X %06X\n", address, routine_start(*owner));
        out += line;
    }
    return out;
}

}  // namespace tools
