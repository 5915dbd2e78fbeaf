// The two ROM images that the reconstructed sources assemble into, and the map that says which
// source placed which bytes.
//
// Program image: 2 MB in the bus's layout, ROM 1 ($000000-$0FFFFF) then the banked window at
// $200000-$2FFFFF as bank 0 shows it. System image: the 128 KB at $C00000. Bytes that no source
// places read $FF.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

constexpr uint32_t PROG_IMAGE_SIZE = 0x200000;
constexpr uint32_t SYS_IMAGE_SIZE = 0x20000;

struct PlacedSection {
    uint32_t start;  // 68000 address
    uint32_t end;    // one past the last byte
    std::string source;
};

struct PlacedLabel {
    std::string name;
    uint32_t value;
    std::string source;
};

struct RomImages {
    std::vector<uint8_t> prog;
    std::vector<uint8_t> sys;
    std::vector<uint8_t> prog_placed;  // 1 where a source placed the byte
    std::vector<uint8_t> sys_placed;
    std::vector<PlacedSection> sections;
    std::vector<PlacedLabel> labels;
};

// Where a 68000 address lives in the images: image 0 (program) or 1 (system) at an offset.
struct ImageSlot {
    int image;  // -1: outside both images
    uint32_t offset;
};
ImageSlot image_slot(uint32_t address);

// Fresh images: every byte $FF and unplaced.
void init_images(RomImages& images);

uint8_t* image_byte(RomImages& images, uint32_t address);  // null outside the images
bool is_placed(const RomImages& images, uint32_t address);
uint16_t image_word(const RomImages& images, uint32_t address);  // $FFFF outside

// The files of one build: <dir>/prog_rom.bin, <dir>/sys_rom.bin and <dir>/image_map.txt.
bool save_images(const RomImages& images, const std::string& prog_path, const std::string& sys_path,
                 const std::string& map_path);
bool load_images(RomImages& images, const std::string& prog_path, const std::string& sys_path,
                 const std::string& map_path);

}  // namespace tools
