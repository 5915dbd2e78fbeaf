// mg_progress: prints how many of the game's routines and entries the routine lists build, per
// subsystem and in total; with --table, the whole built entry table instead.
//
//   mg_progress [--table] <routines.txt>...
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "common/entry_claims.h"
#include "common/routine_list.h"
#include "progress_figures.h"

int main(int argc, char** argv) {
    bool table_only = false;
    std::vector<tools::ListedRoutine> routines;
    bool ok = true;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--table") table_only = true;
        else ok = tools::parse_routine_list(arg, routines) && ok;
    }
    std::map<uint32_t, const tools::ListedRoutine*> table;
    ok = tools::resolve_entry_claims(routines, table) && ok;
    if (!ok) return 1;
    std::string text = table_only ? tools::entry_table_listing(table) : tools::progress_report(routines, table);
    std::fputs(text.c_str(), stdout);
    return 0;
}
