// The translator's images from a user's ROM files: the 68000's byte order, the layout (program
// ROM 1, then bank 0 of program ROM 2; the system ROM apart) and the errors for files that are
// missing or too short.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "image_fixture.h"
#include "rom_images.h"

namespace {

// A file of `size` bytes, stored low byte first, whose 68000 word at each even offset o is
// (tag << 8) | (o >> 16 & 0xFF): each 64 KB page tells where it came from.
void write_rom(const std::string& path, size_t size, uint8_t tag) {
    std::string bytes(size, '\0');
    for (size_t o = 0; o + 1 < size; o += 2) {
        bytes[o] = static_cast<char>(o >> 16 & 0xFF);  // the low byte first
        bytes[o + 1] = static_cast<char>(tag);
    }
    std::ofstream(path, std::ios::binary) << bytes;
}

struct RomFolder {
    std::string dir = scratch_dir() + "_rom_images";
    RomFolder() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir + "/bios");
        write_rom(dir + "/prog1.rom", 0x100000, 0x11);
        write_rom(dir + "/prog2.rom", 0x200000, 0x22);
        write_rom(dir + "/bios/other.rom", 0x20000, 0x33);
    }
    ~RomFolder() { std::filesystem::remove_all(dir); }
};

TEST(RomImages, WordsComeInTheProcessorsOrderWithBankZeroInTheWindow) {
    RomFolder roms;
    std::vector<uint8_t> prog, sys;
    std::string error;
    ASSERT_TRUE(tools::images_from_rom_files({roms.dir, roms.dir + "/bios", "other.rom"}, prog, sys, error)) << error;
    ASSERT_EQ(prog.size(), tools::PROG_IMAGE_SIZE);
    ASSERT_EQ(sys.size(), tools::SYS_IMAGE_SIZE);
    struct Case {
        const std::vector<uint8_t>* image;
        size_t offset;
        uint8_t high, low;
    } cases[] = {
        {&prog, 0x000000, 0x11, 0x00}, {&prog, 0x0F0000, 0x11, 0x0F},  // program ROM 1
        {&prog, 0x100000, 0x22, 0x00}, {&prog, 0x1F0002, 0x22, 0x0F},  // bank 0 of program ROM 2, not bank 1
        {&sys, 0x000000, 0x33, 0x00},  {&sys, 0x01FFFE, 0x33, 0x01},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((*c.image)[c.offset], c.high) << std::hex << c.offset;
        EXPECT_EQ((*c.image)[c.offset + 1], c.low) << std::hex << c.offset;
    }
}

TEST(RomImages, AnAbsoluteSystemRomIsUsedAsGiven) {
    RomFolder roms;
    std::vector<uint8_t> prog, sys;
    std::string error;
    ASSERT_TRUE(tools::images_from_rom_files({roms.dir, roms.dir + "/absent", roms.dir + "/bios/other.rom"}, prog,
                                             sys, error))
        << error;
    EXPECT_EQ(sys[0], 0x33);
}

TEST(RomImages, NamesEveryFileMissingOrTooShort) {
    RomFolder roms;
    write_rom(roms.dir + "/prog2.rom", 0x100000, 0x22);  // one bank: the runtime wants two
    std::filesystem::remove(roms.dir + "/prog1.rom");
    std::vector<uint8_t> prog, sys;
    std::string error;
    EXPECT_FALSE(tools::images_from_rom_files({roms.dir, "", "sysmain.rom"}, prog, sys, error));
    EXPECT_NE(error.find("error: cannot open " + roms.dir + "/prog1.rom\n"), std::string::npos) << error;
    EXPECT_NE(error.find("error: " + roms.dir + "/prog2.rom is smaller than the layout expects (1048576 bytes, at "
                         "least 2097152)\n"),
              std::string::npos)
        << error;
    EXPECT_NE(error.find("error: cannot open " + roms.dir + "/sysmain.rom\n"), std::string::npos) << error;
}

}  // namespace
