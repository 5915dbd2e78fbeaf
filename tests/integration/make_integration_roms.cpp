// Writes the integration ROM set: the reconstructed program and system ROM images with the
// test tree's stand-ins laid over the bytes they leave unplaced, the system ROM's byte sum,
// and the synthetic files of the host tests for everything else.
//
//   make_integration_roms DIR PROG SYS MAP STAND_IN_PROG STAND_IN_SYS STAND_IN_MAP
#include <cstdio>
#include <string>
#include <vector>

#include "common/rom_image.h"
#include "synthetic_roms.h"
#include "system_byte_sum.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Lays every byte a stand-in places over the product image. A stand-in on a byte that the
// reconstruction places is an error: the subsystem that now places it must remove it.
bool overlay_stand_ins(tools::RomImages& product, const tools::RomImages& stand_ins) {
    bool ok = true;
    for (const tools::PlacedSection& s : stand_ins.sections) {
        for (uint32_t a = s.start; a < s.end; ++a) {
            tools::ImageSlot slot = tools::image_slot(a);
            if (slot.image < 0) continue;
            if (tools::is_placed(product, a)) {
                std::fprintf(stderr,
                             "error: the stand-in of %s at $%06X covers a byte the reconstruction "
                             "places (from $%06X); remove the stand-in\n",
                             s.source.c_str(), a, s.start);
                ok = false;
                break;
            }
            Bytes& image = slot.image == 0 ? product.prog : product.sys;
            const Bytes& from = slot.image == 0 ? stand_ins.prog : stand_ins.sys;
            image[slot.offset] = from[slot.offset];
        }
    }
    return ok;
}

Bytes stored_low_byte_first(Bytes image) {
    for (size_t i = 0; i + 1 < image.size(); i += 2) std::swap(image[i], image[i + 1]);
    return image;
}

// The synthetic sound program answers a command with its complement; the system's start-up
// waits for the sound processor to answer command 1 with 1, as the real sound driver does. Its
// command handler (the NMI at $0066) answers that command with itself and every other one as
// before.
void answer_start_up_handshake(Bytes& sound) {
    const Bytes handler = {
        0xF5,        // push af
        0xDB, 0x00,  // in a,($00): the command
        0xFE, 0x01,  // cp 1
        0x28, 0x01,  // jr z,+1
        0x2F,        // cpl
        0xD3, 0x0C,  // out ($0C),a: the reply
        0xF1,        // pop af
        0xED, 0x45,  // retn
    };
    std::copy(handler.begin(), handler.end(), sound.begin() + 0x66);
}

bool write_file(const std::string& path, const Bytes& data) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = data.empty() || std::fwrite(data.data(), 1, data.size(), f) == data.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 8) {
        std::fprintf(stderr,
                     "usage: %s DIR PROG SYS MAP STAND_IN_PROG STAND_IN_SYS STAND_IN_MAP\n",
                     argv[0]);
        return 2;
    }
    std::string dir = argv[1];
    tools::RomImages product, stand_ins;
    if (!tools::load_images(product, argv[2], argv[3], argv[4]) ||
        !tools::load_images(stand_ins, argv[5], argv[6], argv[7])) {
        std::fprintf(stderr, "error: cannot read the ROM images\n");
        return 1;
    }
    if (!overlay_stand_ins(product, stand_ins)) return 1;
    if (tools::is_placed(product, 0xC00080)) {
        std::fprintf(stderr, "error: the byte sum at $C00080 is placed by the reconstruction\n");
        return 1;
    }
    product.sys[0x80] = system_byte_sum(product.sys);

    // Program ROM 2: bank 0 as the image shows it, then a bank 1 that holds only its
    // identification word.
    Bytes rom1(product.prog.begin(), product.prog.begin() + 0x100000);
    Bytes rom2(0x200000, 0xFF);
    std::copy(product.prog.begin() + 0x100000, product.prog.end(), rom2.begin());
    rom2[0x100002] = 0x00;
    rom2[0x100003] = 0x01;

    SyntheticRomOptions options;
    options.sound_tone = false;
    Bytes none;
    for (auto& [name, data] : synthetic_rom_files(options, none, none)) {
        if (name == "prog1.rom") data = stored_low_byte_first(rom1);
        else if (name == "prog2.rom") data = stored_low_byte_first(rom2);
        else if (name == "sysmain.rom") data = stored_low_byte_first(product.sys);
        else if (name == "syssound.rom" || name == "sound.rom") answer_start_up_handshake(data);
        if (!write_file(dir + "/" + name, data)) {
            std::fprintf(stderr, "error: cannot write %s/%s\n", dir.c_str(), name.c_str());
            return 1;
        }
    }
    return 0;
}
