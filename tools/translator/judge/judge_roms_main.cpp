// mg_judge_roms: the run's own ROM loading and ROM check over a ROM set, before a build translates
// its routines from it (tools/build-from-roms.sh). A ROM set the run would refuse is refused here
// with the run's lines; one of whose ROMs most routines differ (a byte order problem, another game
// or revision) gets the run's warning and is refused unless --force is given, since translating
// from it makes routines of bytes that are not this game's code.
//
//   mg_judge_roms --rom-path DIR [--bios-path DIR] [--bios FILE] [--force]
//
// Program ROM 2 is judged by the bank numbers the game looks for, as the run warns about them.
//
// Exit status: 0 when the build may go on, 1 when it may not, 2 on a usage error. Built without
// the reconstruction's records (MG_JUDGE_FILES_ONLY, mg_check_rom_files) it only loads the files
// and judges program ROM 2, which it can do seconds into a new build folder, long before the
// records are made; it says nothing of a set it passes, leaving the warnings to mg_judge_roms.
#include <cstdio>
#include <string>

#include "host/game_layout.h"
#include "host/rom_loader.h"
#ifndef MG_JUDGE_FILES_ONLY
#include "core/source_check.h"

extern const SourceRecordSet translated_sources;  // the reconstruction's, naming no routines
#endif

int main(int argc, char** argv) {
    std::string rom_path = "roms", bios_path, bios = "sysmain.rom";
    bool force = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string* value = arg == "--rom-path"    ? &rom_path
                             : arg == "--bios-path" ? &bios_path
                             : arg == "--bios"      ? &bios
                                                    : nullptr;
        if (arg == "--force") {
            force = true;
        } else if (value && i + 1 < argc) {
            *value = argv[++i];
        } else {
            std::fprintf(stderr, "error: mg_judge_roms: unexpected argument '%s'\n", arg.c_str());
            return 2;
        }
    }
    if (bios_path.empty()) bios_path = rom_path;

    const GameLayout& layout = duskhold_layout;
    RomSet roms{};
    if (load_rom_set(rom_path.c_str(), bios_path.c_str(), bios.c_str(), layout, &roms) != 0) return 1;
    // Program ROM 2 is judged by the bank numbers the game looks for, which need only its bytes.
    std::string warnings = program_rom2_warning(roms.prog, layout);
#ifdef MG_JUDGE_FILES_ONLY
    // With --force the set goes on to mg_judge_roms, which gives every warning once.
    if (force) warnings.clear();
#else
    LoadedRoms loaded{roms.prog, layout.prog_space_size, roms.sys_rom, roms.sys_rom_size,
                      layout.prog_pieces[0].file, layout.prog_pieces[1].file, bios.c_str()};
    SourceCheck check = check_translated_sources(&translated_sources, loaded, nullptr, 0);
    warnings += source_check_report(check, false);
#endif
    free_rom_set(&roms);
    std::fputs(warnings.c_str(), stderr);
    if (warnings.empty()) return 0;
    if (force) {
        std::fprintf(stderr, "warning: translating from these ROM files all the same (--force)\n");
        return 0;
    }
    std::fprintf(stderr,
                 "error: the routines would be translated from ROM files that are not the game's code as "
                 "its routine lists describe it; check the files (docs/running.md), or give --force to "
                 "build from them anyway\n");
    return 1;
}
