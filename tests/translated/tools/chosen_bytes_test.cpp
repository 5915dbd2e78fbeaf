// The list of chosen bytes that the reconstruction check writes: it reads back as written, and
// only the bytes whose value is never used may be skipped by the ROM check; a byte only some of
// whose bits were chosen is compared whole, and judging a ROM set skips every chosen byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/chosen_bytes.h"
#include "image_fixture.h"

namespace {

TEST(ChosenBytes, TheListingReadsBackAndOnlyIgnoredBytesMaySkipTheComparison) {
    const std::vector<tools::ChosenRange> written = {
        {0x00A514, 1, "05_game_startup", true},
        {0x009EAE, 2, "05_game_startup", false},
        {0xC11F70, 4, "04_system_boot", false},
        {0x030FC2, 1, "11_fighter_setup", true, 0x07},  // the scale bits of an index word
    };
    std::filesystem::create_directories(scratch_dir());
    std::string path = (std::filesystem::path(scratch_dir()) / "chosen_bytes.txt").string();
    std::ofstream(path) << tools::chosen_listing(written);
    std::vector<tools::ChosenRange> read;
    ASSERT_TRUE(tools::read_chosen_listing(path, read));
    ASSERT_EQ(read.size(), written.size());
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].address, written[i].address);
        EXPECT_EQ(read[i].count, written[i].count);
        EXPECT_EQ(read[i].folder, written[i].folder);
        EXPECT_EQ(read[i].ignored, written[i].ignored);
        EXPECT_EQ(read[i].bits, written[i].bits);
    }
    EXPECT_EQ(tools::ignored_addresses(read), std::set<uint32_t>{0x00A514});
    EXPECT_EQ(tools::chosen_addresses(read).size(), 8u);

    for (const char* line : {"00A514 1 05_game_startup unused\n", "030FC2 1 11_fighter_setup bits 00\n",
                             "030FC2 1 11_fighter_setup bits 107\n", "030FC2 1 11_fighter_setup bits\n",
                             "030FC2 1 11_fighter_setup ignored bits 07\n"}) {
        std::ofstream(path) << line;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(tools::read_chosen_listing(path, read)) << line;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("chosen_bytes.txt:1:"), std::string::npos) << line;
    }
}

}  // namespace
