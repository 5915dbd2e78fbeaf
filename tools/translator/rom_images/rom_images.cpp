#include "rom_images.h"

#include <fstream>
#include <iterator>

#include "common/rom_image.h"

namespace tools {

namespace {

constexpr uint32_t ROM1_BYTES = 0x100000;
constexpr uint32_t ROM2_BYTES = 0x200000;  // two banks; the runtime asks for both

// Appends the first `used` bytes of a file, of which at least `least` must be there, swapping
// each pair of bytes into the 68000's order.
bool append_swapped(const std::string& path, uint32_t least, uint32_t used, std::vector<uint8_t>& out,
                    std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes;
    if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
        error += "error: cannot open " + path + "\n";
        return false;
    }
    if (bytes.size() < least) {
        error += "error: " + path + " is smaller than the layout expects (" + std::to_string(bytes.size()) +
                 " bytes, at least " + std::to_string(least) + ")\n";
        return false;
    }
    for (uint32_t i = 0; i < used; i += 2) {
        out.push_back(bytes[i + 1]);
        out.push_back(bytes[i]);
    }
    return true;
}

}  // namespace

bool images_from_rom_files(const RomFileSet& files, std::vector<uint8_t>& prog, std::vector<uint8_t>& sys,
                           std::string& error) {
    prog.clear();
    sys.clear();
    error.clear();
    std::string bios_dir = files.bios_path.empty() ? files.rom_path : files.bios_path;
    bool ok = append_swapped(files.rom_path + "/prog1.rom", ROM1_BYTES, ROM1_BYTES, prog, error);
    ok = append_swapped(files.rom_path + "/prog2.rom", ROM2_BYTES, PROG_IMAGE_SIZE - ROM1_BYTES, prog, error) && ok;
    // An absolute system ROM name is used as given, as the program does.
    std::string bios_file = files.bios.starts_with('/') ? files.bios : bios_dir + "/" + files.bios;
    ok = append_swapped(bios_file, SYS_IMAGE_SIZE, SYS_IMAGE_SIZE, sys, error) && ok;
    return ok;
}

}  // namespace tools
