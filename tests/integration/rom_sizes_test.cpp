// ROM files larger than the machine can address: the run reads the part it addresses, and the
// picture is that part's, whatever follows it in the file.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

const std::string ROMS = MG_INTEGRATION_ROMS;
constexpr int SHOT_FRAME = 1200;
constexpr size_t TEXT_ROM_BYTES = 0x20000;  // the text layer's 4,096 tiles of 32 bytes

// Text tiles of every colour index in turn, so that whatever tiles the game shows can be seen.
std::vector<uint8_t> striped_text_rom(size_t size) {
    std::vector<uint8_t> rom(size);
    for (size_t i = 0; i < size; ++i) rom[i] = uint8_t(0x11 * ((i / 3 + i / 32) % 16));
    return rom;
}

// The integration set in a folder of its own with the given text ROM; the screenshot of frame
// SHOT_FRAME of a headless run on it.
std::vector<uint8_t> screenshot_with_text_rom(const std::vector<uint8_t>& text_rom) {
    ScratchDir dir;
    for (const auto& file : std::filesystem::directory_iterator(ROMS))
        std::filesystem::copy_file(file.path(), dir.file(file.path().filename().string()));
    write_file(dir.file("text.rom"), text_rom);
    std::string shot = dir.file("shot.png");
    RunResult r = run_program(MG_MARROWGATE, {"--rom-path", dir.path, "--headless", "--frames",
                                              std::to_string(SHOT_FRAME + 1), "--screenshot",
                                              std::to_string(SHOT_FRAME) + ":" + shot});
    EXPECT_EQ(r.status, 0) << r.err;
    return read_file(shot);
}

}  // namespace

// A text ROM of 128 KB and the same with 70,000 bytes more give the same picture; the picture
// shows the text ROM (it differs from the one of an empty text ROM).
TEST(RomSizes, ATextRomLongerThanTheTextLayerAddressesGivesThePictureOfItsFirst128Kb) {
    std::vector<uint8_t> text = striped_text_rom(TEXT_ROM_BYTES);
    std::vector<uint8_t> longer = text;
    longer.resize(TEXT_ROM_BYTES + 70000, 0xFF);
    std::vector<uint8_t> shot = screenshot_with_text_rom(text);
    ASSERT_FALSE(shot.empty());
    EXPECT_EQ(screenshot_with_text_rom(longer), shot);
    EXPECT_NE(screenshot_with_text_rom({}), shot);
}
