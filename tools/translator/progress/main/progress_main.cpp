// mg_progress: prints how many of the game's routines and entries the routine lists build, per
// subsystem and in total, with the placed and chosen bytes of each subsystem (from the image map
// and the chosen bytes that the reconstruction check lists) and the translated entries whose
// paths run over chosen bytes; with --table, the whole built entry table instead.
//
//   mg_progress [--table] [--prog <file> --sys <file> --map <file> --chosen <file>] <routines.txt>...
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/entry_claims.h"
#include "common/routine_list.h"
#include "chosen_paths.h"
#include "progress_figures.h"

int main(int argc, char** argv) {
    bool table_only = false;
    std::string prog, sys, map, chosen;
    std::vector<tools::ListedRoutine> routines;
    bool ok = true;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--table") table_only = true;
        else if (arg == "--prog" && i + 1 < argc) prog = argv[++i];
        else if (arg == "--sys" && i + 1 < argc) sys = argv[++i];
        else if (arg == "--map" && i + 1 < argc) map = argv[++i];
        else if (arg == "--chosen" && i + 1 < argc) chosen = argv[++i];
        else ok = tools::parse_routine_list(arg, routines) && ok;
    }
    std::map<uint32_t, const tools::ListedRoutine*> table;
    ok = tools::resolve_entry_claims(routines, table) && ok;
    if (!ok) return 1;
    tools::SubsystemBytes bytes;
    std::set<uint32_t> over_chosen;
    if (!map.empty()) {
        tools::RomImages images;
        std::vector<tools::ChosenRange> chosen_ranges;
        if (!tools::load_images(images, prog, sys, map)) return 1;
        if (!chosen.empty() && !tools::read_chosen_listing(chosen, chosen_ranges)) return 1;
        bytes = tools::subsystem_bytes(images.sections, chosen_ranges);
        if (!table_only && !tools::entries_over_chosen_bytes(images, routines, table, chosen_ranges, over_chosen))
            return 1;
    }
    std::string text = table_only ? tools::entry_table_listing(table)
                                  : tools::progress_report(routines, table, bytes, over_chosen);
    std::fputs(text.c_str(), stdout);
    return 0;
}
