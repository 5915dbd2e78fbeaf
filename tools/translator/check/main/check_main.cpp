// mg_recon_check: the build step that checks the reconstructed sources against their
// assertions. Fails (status 1) when any label or assertion does not hold.
//
//   mg_recon_check --prog <file> --sys <file> --map <file> [--stamp <file>] [--chosen <file>]
//                  [--list <routines.txt>]... <source.s>...
//
// --chosen writes the bytes the sources mark as chosen, for the translator and the progress
// figures (common/chosen_bytes.h).
#include <cstdio>
#include <string>
#include <vector>

#include "check_assertions.h"
#include "common/chosen_bytes.h"
#include "common/routine_list.h"
#include "common/text_util.h"
#include "common/tool_arguments.h"

int main(int argc, char** argv) {
    std::string prog, sys, map, stamp, chosen;
    std::vector<std::string> lists, sources;
    tools::ToolArguments arguments;
    arguments.value("--prog", prog).value("--sys", sys).value("--map", map);
    arguments.value("--stamp", stamp).value("--chosen", chosen).values("--list", lists);
    arguments.plain = [&](const std::string& arg) {
        if (arg.empty() || arg[0] == '-') return false;
        sources.push_back(arg);
        return true;
    };
    if (!tools::parse_tool_arguments("mg_recon_check", argc, argv, arguments)) return 1;
    tools::RomImages images;
    if (!tools::load_images(images, prog, sys, map)) return 1;
    bool ok = true;
    std::vector<tools::ListedRoutine> routines;
    for (const std::string& list : lists) ok = tools::parse_routine_list(list, routines) && ok;
    tools::OverrideMap overrides;
    for (const tools::ListedRoutine& r : routines)
        for (const tools::CycleOverride& o : r.overrides) overrides[o.address] = o.cycles;
    std::vector<tools::Assertion> assertions;
    for (const std::string& source : sources) ok = tools::parse_assertions(source, assertions) && ok;
    ok = tools::check_labels(images) && ok;
    bool all_hold = true;
    int held = tools::check_assertions(images, overrides, assertions, all_hold);
    if (!ok || !all_hold) {
        std::fprintf(stderr, "error: the reconstruction does not match its assertions (%d of %zu hold)\n",
                     held, assertions.size());
        return 1;
    }
    if (!chosen.empty()) {
        std::vector<tools::ChosenRange> ranges;
        for (const tools::Assertion& a : assertions)
            if (a.kind == tools::AssertionKind::chosen)
                ranges.push_back(tools::ChosenRange{a.address, a.other, tools::parent_name(a.file), a.ignored, a.bits});
        if (!tools::write_file(chosen, tools::chosen_listing(ranges))) return 1;
    }
    if (!stamp.empty() &&
        !tools::write_file(stamp, std::to_string(held) + " assertions hold\n"))
        return 1;
    return 0;
}
