// Small images built in memory for the tests of the tools: words placed at chosen addresses.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>

#include <unistd.h>

#include <gtest/gtest.h>

#include "common/rom_image.h"

inline void place_words(tools::RomImages& images, uint32_t address, std::initializer_list<uint16_t> words) {
    for (uint16_t w : words) {
        for (int i = 0; i < 2; ++i, ++address) {
            *tools::image_byte(images, address) = static_cast<uint8_t>(i == 0 ? w >> 8 : w);
            tools::ImageSlot slot = tools::image_slot(address);
            (slot.image == 0 ? images.prog_placed : images.sys_placed)[slot.offset] = 1;
        }
    }
}

inline tools::RomImages empty_images() {
    tools::RomImages images;
    tools::init_images(images);
    return images;
}

// A scratch folder of this test process (tests run in parallel processes), removed with what it
// holds when the process ends, whatever its tests' checks found.
inline std::string scratch_dir() {
    struct OwnedFolder {
        std::string path;
        ~OwnedFolder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static const OwnedFolder folder{std::string(::testing::TempDir()) + "mg_translator_tools_" +
                                    std::to_string(getpid())};
    return folder.path;
}
