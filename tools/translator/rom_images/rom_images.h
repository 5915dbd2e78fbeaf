// The translator's images made from a user's ROM files, so that the routine lists can be
// translated over the user's own bytes: program ROM 1, bank 0 of program ROM 2 (the banked
// window as the reconstructed image holds it) and the system ROM, each stored low byte first in
// its file and turned to the 68000's byte order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

struct RomFileSet {
    std::string rom_path;   // holds prog1.rom and prog2.rom
    std::string bios_path;  // holds the system ROM (the ROM path when empty)
    std::string bios = "sysmain.rom";  // in bios_path, or as it is when absolute
};

// Reads the files into a program image (2 MB) and a system image (128 KB). False with every
// problem in `error` (one line each: a file that cannot be read, one that is too short).
bool images_from_rom_files(const RomFileSet& files, std::vector<uint8_t>& prog, std::vector<uint8_t>& sys,
                           std::string& error);

}  // namespace tools
