// mg_rom_images: the translator's images from a user's ROM files, for a translation run over
// the user's own bytes.
//
//   mg_rom_images --rom-path <dir> [--bios-path <dir>] [--bios <file>] --prog <out> --sys <out>
#include <cstdio>
#include <string>

#include "common/text_util.h"
#include "rom_images.h"

int main(int argc, char** argv) {
    tools::RomFileSet files;
    std::string prog_out, sys_out;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string* target = arg == "--rom-path"    ? &files.rom_path
                              : arg == "--bios-path" ? &files.bios_path
                              : arg == "--bios"      ? &files.bios
                              : arg == "--prog"      ? &prog_out
                              : arg == "--sys"       ? &sys_out
                                                     : nullptr;
        if (!target || i + 1 >= argc) {
            std::fprintf(stderr, "error: mg_rom_images: unexpected argument '%s'\n", arg.c_str());
            return 1;
        }
        *target = argv[++i];
    }
    if (files.rom_path.empty() || prog_out.empty() || sys_out.empty()) {
        std::fprintf(stderr, "usage: mg_rom_images --rom-path DIR [--bios-path DIR] [--bios FILE] --prog OUT --sys OUT\n");
        return 1;
    }
    std::vector<uint8_t> prog, sys;
    std::string error;
    if (!tools::images_from_rom_files(files, prog, sys, error)) {
        std::fputs(error.c_str(), stderr);
        return 1;
    }
    return tools::write_file_if_changed(prog_out, std::string(prog.begin(), prog.end())) &&
                   tools::write_file_if_changed(sys_out, std::string(sys.begin(), sys.end()))
               ? 0
               : 1;
}
