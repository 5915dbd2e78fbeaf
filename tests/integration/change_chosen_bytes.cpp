// Copies a ROM set with every byte that the reconstruction chose changed (the lowest of its
// chosen bits flipped), and the system ROM's byte sum brought up to date: a ROM set whose code the
// reconstruction does not match, for a translation run over the user's own bytes.
//
//   change_chosen_bytes FROM_DIR TO_DIR CHOSEN_BYTES_TXT
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/chosen_bytes.h"
#include "common/text_util.h"
#include "system_byte_sum.h"

namespace {

// Where a 68000 address lies in the ROM files (stored low byte first): the file and offset.
bool file_offset(uint32_t address, std::string& file, size_t& offset) {
    if (address < 0x100000) file = "prog1.rom", offset = address;
    else if (address >= 0x200000 && address < 0x300000) file = "prog2.rom", offset = address - 0x200000;  // bank 0
    else if (address >= 0xC00000 && address < 0xC20000) file = "sysmain.rom", offset = address - 0xC00000;
    else return false;
    offset ^= 1;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: change_chosen_bytes FROM_DIR TO_DIR CHOSEN_BYTES_TXT\n");
        return 1;
    }
    std::string from = argv[1], to = argv[2];
    std::vector<tools::ChosenRange> chosen;
    if (!tools::read_chosen_listing(argv[3], chosen)) return 1;
    std::error_code error;
    std::filesystem::create_directories(to, error);
    for (const auto& entry : std::filesystem::directory_iterator(from, error))
        if (entry.is_regular_file())
            std::filesystem::copy_file(entry.path(), to + "/" + entry.path().filename().string(),
                                       std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        std::fprintf(stderr, "error: cannot copy %s to %s: %s\n", from.c_str(), to.c_str(), error.message().c_str());
        return 1;
    }
    std::vector<uint8_t> prog1, prog2, sys;
    if (!tools::read_binary(to + "/prog1.rom", prog1) || !tools::read_binary(to + "/prog2.rom", prog2) ||
        !tools::read_binary(to + "/sysmain.rom", sys))
        return 1;
    size_t changed = 0;
    for (const tools::ChosenRange& r : chosen)
        for (uint32_t a = r.address; a < r.address + r.count; ++a) {
            std::string file;
            size_t offset;
            if (!file_offset(a, file, offset)) continue;
            std::vector<uint8_t>& bytes = file == "prog1.rom" ? prog1 : file == "prog2.rom" ? prog2 : sys;
            if (offset >= bytes.size()) continue;
            bytes[offset] ^= static_cast<uint8_t>(r.bits & -r.bits);
            ++changed;
        }
    // The byte sum over the system ROM in the 68000's order, stored at $C00080.
    std::vector<uint8_t> in_order(sys.size());
    for (size_t i = 0; i + 1 < sys.size(); i += 2) in_order[i] = sys[i + 1], in_order[i + 1] = sys[i];
    in_order.resize(0x20000);
    sys[0x80 ^ 1] = system_byte_sum(in_order);
    if (!tools::write_binary(to + "/prog1.rom", prog1) || !tools::write_binary(to + "/prog2.rom", prog2) ||
        !tools::write_binary(to + "/sysmain.rom", sys))
        return 1;
    std::printf("%zu chosen bytes changed\n", changed);
    return 0;
}
