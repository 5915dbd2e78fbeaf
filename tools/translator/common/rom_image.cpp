/*
 * Maps 68000 addresses onto two byte arrays and moves those arrays to and from disk. image_slot
 * holds the address layout, and the byte, word and placed lookups go through it. save_images
 * writes the two binaries and a text map of sections and labels; load_images reads them back and
 * rebuilds the placed flags from the map's section lines, since the flags themselves are not
 * saved.
 */
#include "rom_image.h"

#include <cstdio>
#include <sstream>

#include "text_util.h"

namespace tools {

// The banked window follows ROM 1 directly in the program image, so $100000 is subtracted from its
// addresses: $212345 becomes offset $112345. $C00010 becomes offset $10 of the system image.
// Addresses from $100000 to $1FFFFF belong to neither image.
ImageSlot image_slot(uint32_t address) {
    if (address < 0x100000) return ImageSlot{0, address};
    if (address >= 0x200000 && address < 0x300000) return ImageSlot{0, address - 0x100000};
    if (address >= 0xC00000 && address < 0xC00000 + SYS_IMAGE_SIZE)
        return ImageSlot{1, address - 0xC00000};
    return ImageSlot{-1, 0};
}

void init_images(RomImages& images) {
    images.prog.assign(PROG_IMAGE_SIZE, 0xFF);
    images.sys.assign(SYS_IMAGE_SIZE, 0xFF);
    images.prog_placed.assign(PROG_IMAGE_SIZE, 0);
    images.sys_placed.assign(SYS_IMAGE_SIZE, 0);
    images.sections.clear();
    images.labels.clear();
}

// Writing through the pointer leaves the placed flag as it was, and init_images or load_images
// makes the pointer invalid.
uint8_t* image_byte(RomImages& images, uint32_t address) {
    ImageSlot slot = image_slot(address);
    if (slot.image == 0) return &images.prog[slot.offset];
    if (slot.image == 1) return &images.sys[slot.offset];
    return nullptr;
}

bool is_placed(const RomImages& images, uint32_t address) {
    ImageSlot slot = image_slot(address);
    if (slot.image == 0) return images.prog_placed[slot.offset] != 0;
    if (slot.image == 1) return images.sys_placed[slot.offset] != 0;
    return false;
}

uint16_t image_word(const RomImages& images, uint32_t address) {
    // Reduces the address to 24 bits and makes it even. Both images have an even size, so the
    // second byte at offset + 1 stays in range: $2FFFFF becomes $2FFFFE, whose bytes are the last
    // two of the program image.
    address &= 0xFFFFFE;
    ImageSlot slot = image_slot(address);
    const std::vector<uint8_t>* bytes = slot.image == 0   ? &images.prog
                                        : slot.image == 1 ? &images.sys
                                                          : nullptr;
    if (!bytes) return 0xFFFF;
    return static_cast<uint16_t>((*bytes)[slot.offset] << 8 | (*bytes)[slot.offset + 1]);
}

bool save_images(const RomImages& images, const std::string& prog_path, const std::string& sys_path,
                 const std::string& map_path) {
    std::ostringstream map;
    map << "# Placed sections and address labels of the reconstructed sources.\n";
    // load_images wants exactly four blank-separated words on a section or label line, so sources
    // and label names must contain no blanks.
    for (const PlacedSection& s : images.sections) {
        char line[64];
        std::snprintf(line, sizeof line, "section %06X %06X ", s.start, s.end);
        map << line << s.source << "\n";
    }
    for (const PlacedLabel& l : images.labels) {
        char line[32];
        std::snprintf(line, sizeof line, " %06X ", l.value);
        map << "label " << l.name << line << l.source << "\n";
    }
    // The writes run in this order and stop at the first failure, so the map is not written when a
    // binary could not be.
    return write_binary(prog_path, images.prog) && write_binary(sys_path, images.sys) &&
           write_file_if_changed(map_path, map.str());
}

bool load_images(RomImages& images, const std::string& prog_path, const std::string& sys_path,
                 const std::string& map_path) {
    // Clears sections, labels and placed flags first, because the map lines below add to them. A
    // load that fails later leaves images reset or partly filled.
    init_images(images);
    std::vector<uint8_t> prog, sys;
    std::string map;
    if (!read_binary(prog_path, prog) || !read_binary(sys_path, sys) || !read_file(map_path, map))
        return false;
    // Offsets from image_slot are used as indexes without a further check, so both arrays must
    // have their full size.
    if (prog.size() != PROG_IMAGE_SIZE || sys.size() != SYS_IMAGE_SIZE) {
        std::fprintf(stderr, "error: %s or %s has the wrong size\n", prog_path.c_str(),
                     sys_path.c_str());
        return false;
    }
    images.prog = std::move(prog);
    images.sys = std::move(sys);
    std::istringstream lines(map);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::vector<std::string> w = split_blanks(line);
        if (w.empty() || w[0][0] == '#') continue;
        bool ok = false;
        if (w[0] == "section" && w.size() == 4) {
            auto start = parse_hex(w[1]), end = parse_hex(w[2]);
            if (start && end && *start <= *end) {
                images.sections.push_back(PlacedSection{*start, *end, w[3]});
                // The end is exclusive: a section from $100 to $104 marks $100 to $103, and one
                // whose start equals its end marks nothing. Addresses outside both images are
                // passed over.
                for (uint32_t a = *start; a < *end; ++a) {
                    ImageSlot slot = image_slot(a);
                    if (slot.image == 0) images.prog_placed[slot.offset] = 1;
                    if (slot.image == 1) images.sys_placed[slot.offset] = 1;
                }
                ok = true;
            }
        } else if (w[0] == "label" && w.size() == 4) {
            auto value = parse_hex(w[2]);
            if (value) {
                images.labels.push_back(PlacedLabel{w[1], *value, w[3]});
                ok = true;
            }
        }
        if (!ok) {
            std::fprintf(stderr, "error: %s:%d: unreadable line\n", map_path.c_str(), number);
            return false;
        }
    }
    return true;
}

}  // namespace tools
