// mg_rom_images: the translator's images from a user's ROM files, for a translation run over
// the user's own bytes.
//
//   mg_rom_images --rom-path <dir> [--bios-path <dir>] [--bios <file>] --prog <out> --sys <out>
#include <cstdio>
#include <string>

#include "common/text_util.h"
#include "common/tool_arguments.h"
#include "rom_images.h"

int main(int argc, char** argv) {
    tools::RomFileSet files;
    std::string prog_out, sys_out;
    tools::ToolArguments arguments;
    arguments.value("--rom-path", files.rom_path).value("--bios-path", files.bios_path);
    arguments.value("--bios", files.bios).value("--prog", prog_out).value("--sys", sys_out);
    if (!tools::parse_tool_arguments("mg_rom_images", argc, argv, arguments)) return 1;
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
