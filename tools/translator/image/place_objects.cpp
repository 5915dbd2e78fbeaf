/*
 * Gives each object its final addresses by running the linker on it alone, then copies the bytes
 * of its placed sections into the ROM images. The section names carry the addresses, so the same
 * name parser serves both to build the linker's arguments and to check its result. An owner table
 * beside the images tells which object last placed each byte, which is how overlaps between
 * sources are found. Problems are printed and the work goes on where it can, so one run shows as
 * many as possible.
 */
#include "place_objects.h"

#include <cstdio>
#include <unistd.h>

#include "common/elf_reader.h"
#include "common/run_process.h"
#include "common/text_util.h"

namespace tools {

namespace {

constexpr int NO_OWNER = -1;

// For each image byte, the index in the object list of the last object that placed it, or
// NO_OWNER. at() gives null for an address outside both images, so place_objects checks a
// section's range before it uses the pointer.
struct Owners {
    std::vector<int> prog = std::vector<int>(PROG_IMAGE_SIZE, NO_OWNER);
    std::vector<int> sys = std::vector<int>(SYS_IMAGE_SIZE, NO_OWNER);

    int* at(uint32_t address) {
        ImageSlot slot = image_slot(address);
        if (slot.image == 0) return &prog[slot.offset];
        if (slot.image == 1) return &sys[slot.offset];
        return nullptr;
    }
};

// Reads the relocatable object first to learn its section names, links it with one start address
// per placed section, and reads the result back into placed. The temporary output is removed
// whether or not that succeeds.
bool link_object(const std::string& linker, const PlacedObject& obj, ElfFile& placed) {
    ElfFile raw;
    if (!read_elf(obj.object, raw)) return false;
    // Named after this process, so that two placements of one object never share the file.
    const std::string output = obj.object + ".placed." + std::to_string(getpid());
    // The explicit entry address keeps the linker from looking for a start symbol, which these
    // objects need not have.
    std::vector<std::string> argv = {linker, "-o", output, "-e", "0", "--no-warn-rwx-segments"};
    bool ok = true;
    for (const ElfSection& s : raw.sections) {
        // Sections that take no memory at run time, such as debug data, need no address.
        if (!(s.flags & ELF_SECTION_ALLOC)) continue;
        uint32_t address;
        if (placed_section_address(s.name, address)) {
            char flag[80];
            // The buffer is large enough because parse_hex limits the name: at most 14 characters
            // (".at_0x" and eight digits), so the flag needs 16 + 14 + 3 + 6 characters and the
            // final null, 40 in all.
            std::snprintf(flag, sizeof flag, "--section-start=%s=0x%X", s.name.c_str(), address);
            argv.push_back(flag);
        } else if (s.size > 0) {
            std::fprintf(stderr,
                         "error: %s: bytes in section %s, which has no address; put them under "
                         ".section .at_XXXXXX,\"ax\"\n",
                         obj.source.c_str(), s.name.c_str());
            ok = false;
        }
    }
    if (!ok) return false;
    argv.push_back(obj.object);
    if (run_process(argv) != 0) {
        std::fprintf(stderr, "error: %s: placing its sections failed\n", obj.source.c_str());
        std::remove(output.c_str());
        return false;
    }
    bool read = read_elf(output, placed);
    std::remove(output.c_str());
    return read;
}

}  // namespace

bool placed_section_address(const std::string& name, uint32_t& address) {
    if (!starts_with(name, ".at_")) return false;
    auto value = parse_hex(std::string_view(name).substr(4));
    // Addresses are 24 bits wide: ".at_0011BC" gives 0x0011BC, while ".at_1000000" is refused.
    if (!value || *value > 0xFFFFFF) return false;
    address = *value;
    return true;
}

bool place_objects(const std::string& linker, const std::vector<PlacedObject>& objects,
                   RomImages& images) {
    init_images(images);
    Owners owners;
    bool ok = true;
    for (size_t index = 0; index < objects.size(); ++index) {
        const PlacedObject& obj = objects[index];
        ElfFile placed;
        if (!link_object(linker, obj, placed)) {
            ok = false;
            continue;
        }
        for (const ElfSection& s : placed.sections) {
            uint32_t wanted;
            // Skipping empty sections also keeps end - 1 from falling below start in the range
            // check.
            if (!placed_section_address(s.name, wanted) || s.bytes.empty()) continue;
            uint32_t start = s.address;
            uint32_t end = start + static_cast<uint32_t>(s.bytes.size());
            if (start != wanted) {
                std::fprintf(stderr, "error: %s: section %s landed at %s\n", obj.source.c_str(),
                             s.name.c_str(), hex6(start).c_str());
                ok = false;
                continue;
            }
            // Both ends must lie in the same image, and as far apart there as their addresses are.
            // The offset test catches a section that starts in one area and ends in another of the
            // same image, with a gap between them.
            if (image_slot(start).image < 0 || image_slot(end - 1).image != image_slot(start).image ||
                image_slot(end - 1).offset - image_slot(start).offset != end - 1 - start) {
                std::fprintf(stderr,
                             "error: %s: section %s (%s-%s) does not lie inside one ROM area "
                             "($000000-$0FFFFF, $200000-$2FFFFF, $C00000-$C1FFFF)\n",
                             obj.source.c_str(), s.name.c_str(), hex6(start).c_str(),
                             hex6(end - 1).c_str());
                ok = false;
                continue;
            }
            images.sections.push_back(PlacedSection{start, end, obj.source});
            // Limits the messages to one for a run of conflicting bytes with the same owner, not
            // one per byte.
            int reported_owner = NO_OWNER;
            for (uint32_t a = start; a < end; ++a) {
                int* owner = owners.at(a);
                uint8_t* byte = image_byte(images, a);
                uint8_t value = s.bytes[a - start];
                // Equal bytes from two sources are allowed, and the later object becomes the
                // owner. On a conflict the first byte and its owner stay.
                if (*owner != NO_OWNER && *byte != value) {
                    if (*owner != reported_owner) {
                        std::fprintf(stderr,
                                     "error: %s: %s places $%02X where %s placed $%02X\n",
                                     hex6(a).c_str(), obj.source.c_str(), value,
                                     objects[*owner].source.c_str(), *byte);
                        reported_owner = *owner;
                    }
                    ok = false;
                    continue;
                }
                *owner = static_cast<int>(index);
                *byte = value;
                ImageSlot slot = image_slot(a);
                (slot.image == 0 ? images.prog_placed : images.sys_placed)[slot.offset] = 1;
            }
        }
        for (const ElfSymbol& sym : placed.symbols)
            if (starts_with(sym.name, "at_"))
                images.labels.push_back(PlacedLabel{sym.name, sym.value, obj.source});
    }
    // After a failure the images hold whatever could be placed, so a caller must not use them when
    // this is false.
    return ok;
}

}  // namespace tools
