// Places assembled objects at their absolute addresses and merges them into the ROM images.
#pragma once

#include <string>
#include <vector>

#include "common/rom_image.h"

namespace tools {

struct PlacedObject {
    std::string object;  // assembler output (relocatable ELF)
    std::string source;  // the .s file it came from, for messages
};

// Links every object on its own with its ".at_XXXXXX" sections at XXXXXX (through the given
// linker, writing <object>.placed next to it) and merges the results into images. Prints every
// problem: code outside a placed section, a section outside the images, and two sources that
// put different bytes at one address. Returns false when there was any.
bool place_objects(const std::string& linker, const std::vector<PlacedObject>& objects,
                   RomImages& images);

// The address a section name such as ".at_0011BC" asks for; false for other names.
bool placed_section_address(const std::string& name, uint32_t& address);

}  // namespace tools
