// mg_translate: generates the C++ routines of one folder of reconstructed sources, or the entry
// table and the routine index of all of them, from the assembled images and the routine lists.
//
//   mg_translate --prog <file> --sys <file> --map <file> --list <routines.txt>...
//                [--folder <name> --files <n> --out <stem>]
//                [--table <entry_table.cpp>] [--index <routine_index.cpp>]
//                [--records <source_records.cpp> --chosen <chosen_bytes.txt>]
//
// --records writes what each generated routine was translated from, less the chosen bytes
// whose value the processor never uses, from the reconstruction check's list (--chosen);
// with --detached-records they name no routine functions and leave out every chosen byte: the
// stated bytes that judge a user's ROM set before a build from it (mg_judge_roms).
//
// Over a user's ROM bytes in place of the reconstructed images (the images still give the
// extents; see user_bytes.h):
//                [--user-prog <file> --user-sys <file>] [--misses <list> --miss-folder <name>]
//                [--report <file>] [--stubs <file.cpp>] [--keep-handwritten <name>]...
// Hand-written routines and those on the ROM's words are translated from the user's bytes too,
// but for each --keep-handwritten routine (whose file the build compiles).
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/chosen_bytes.h"
#include "common/rom_image.h"
#include "common/routine_list.h"
#include "common/text_util.h"
#include "common/tool_arguments.h"
#include "generated_files.h"
#include "routine_code.h"
#include "shared_copies.h"
#include "source_records.h"
#include "user_bytes.h"

int main(int argc, char** argv) {
    std::string prog, sys, map, folder, out, table, index, records, chosen, report_path, stubs;
    tools::UserBytesOptions user;
    int files = 1;
    bool detached_records = false;
    std::vector<std::string> lists;
    tools::ToolArguments arguments;
    arguments.value("--prog", prog).value("--sys", sys).value("--map", map).values("--list", lists);
    arguments.value("--folder", folder).value("--out", out).value("--table", table).value("--index", index);
    arguments.value("--records", records).value("--chosen", chosen);
    arguments.flag("--detached-records", detached_records);
    arguments.value("--user-prog", user.prog).value("--user-sys", user.sys);
    arguments.value("--misses", user.misses).value("--miss-folder", user.miss_folder);
    arguments.value("--report", report_path).value("--stubs", stubs);
    arguments.value("--keep-handwritten",
                    [&](const std::string& name) { user.kept_handwritten.insert(name); });
    arguments.value("--files", [&](const std::string& number) { files = std::atoi(number.c_str()); });
    if (!tools::parse_tool_arguments("mg_translate", argc, argv, arguments)) return 1;
    bool from_user_bytes = !user.prog.empty() || !user.sys.empty();
    if (from_user_bytes && (user.prog.empty() || user.sys.empty())) {
        std::fprintf(stderr, "error: mg_translate: --user-prog and --user-sys go together\n");
        return 1;
    }
    if (!user.misses.empty() && (!from_user_bytes || tools::folder_subsystem(user.miss_folder) < 0)) {
        std::fprintf(stderr, "error: mg_translate: --misses needs the user's images and a --miss-folder "
                             "named NN_<name>\n");
        return 1;
    }
    tools::RomImages images;
    if (!tools::load_images(images, prog, sys, map)) return 1;
    std::vector<tools::ListedRoutine> routines;
    bool ok = true;
    for (const std::string& list : lists) ok = tools::parse_routine_list(list, routines) && ok;
    if (!ok) return 1;
    tools::UserBytesReport user_report;
    tools::UnfitBytes unfit;  // the user's bytes end paths early; the report has them already
    if (from_user_bytes) {
        tools::RomImages reconstruction = std::move(images);
        if (!tools::load_user_images(reconstruction, user, images) ||
            !tools::prepare_user_routines(reconstruction, images, user, routines, user_report))
            return 1;
        if (!report_path.empty() && !tools::write_file_if_changed(report_path, tools::user_bytes_report_text(user_report)))
            return 1;
        if (!stubs.empty() && !tools::write_file_if_changed(stubs, tools::dropped_routine_stubs(user_report))) return 1;
    }

    std::map<std::string, const tools::ListedRoutine*> by_name;
    tools::EntryOwners owners;
    for (const tools::ListedRoutine& r : routines) {
        auto [it, fresh] = by_name.emplace(r.name, &r);
        if (!fresh) {
            std::fprintf(stderr, "error: %s:%d: routine %s is also defined at %s:%d\n", r.list_path.c_str(), r.line,
                         r.name.c_str(), it->second->list_path.c_str(), it->second->line);
            ok = false;
        }
        for (uint32_t e : r.entries) owners.emplace(e, &r);
    }
    if (!ok) return 1;

    // The code of every routine the run needs: one folder's, or all for the index.
    // A folder's routines need every routine's code too, to find the copies they run through.
    std::vector<tools::RoutineCode> codes(routines.size());
    for (size_t i = 0; i < routines.size(); ++i) {
        const tools::ListedRoutine& r = routines[i];
        bool wanted = !index.empty() || !records.empty() || !folder.empty();
        if (!wanted) continue;
        if (!tools::translated_from_bytes(r)) {
            codes[i].listed = &r;
            continue;
        }
        ok = tools::find_routine_code(images, r, owners, codes[i], from_user_bytes ? &unfit : nullptr) && ok;
    }
    if (!ok) return 1;
    if (!folder.empty()) {
        std::vector<tools::RoutineCode> shared = codes;
        std::vector<int> host_of = tools::share_copies(shared);
        std::vector<tools::RoutineCode> folder_codes;
        for (size_t i = 0; i < routines.size(); ++i) {
            const tools::ListedRoutine& r = routines[i];
            if (r.folder != folder || (!tools::translated_from_bytes(r) && !r.rom_words)) continue;
            if (host_of[i] >= 0) shared[i].host = &shared[static_cast<size_t>(host_of[i])];
            folder_codes.push_back(shared[i]);
        }
        if (!tools::write_routine_files(folder_codes, folder, out, files)) return 1;
    }
    if (!table.empty() && !tools::write_entry_table(routines, table)) return 1;
    if (!index.empty() && !tools::write_routine_index(routines, codes, index)) return 1;
    if (!records.empty()) {
        std::vector<tools::ChosenRange> chosen_ranges;
        if (!chosen.empty() && !tools::read_chosen_listing(chosen, chosen_ranges)) return 1;
        std::set<uint32_t> skipped = detached_records ? tools::chosen_addresses(chosen_ranges)
                                                      : tools::ignored_addresses(chosen_ranges);
        if (!tools::write_source_records(images, codes, skipped, records, detached_records)) return 1;
    }
    return 0;
}
