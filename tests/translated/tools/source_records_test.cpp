// What the translator records of each routine for the ROM check: the bytes of the instructions
// on its paths, without the words it branches over and without the chosen bytes.
#include <gtest/gtest.h>

#include "image_fixture.h"
#include "routine_code.h"
#include "source_records.h"

namespace {

// $001000: MOVEQ #1,D0 / BRA.S $001008 / two data words / $001008: ADDQ.W #1,D0 / RTS
TEST(SourceRecords, TheBytesOfTheInstructionsOnThePathsLessTheChosenOnes) {
    tools::RomImages images = empty_images();
    place_words(images, 0x1000, {0x7001, 0x6004, 0x1234, 0x5678, 0x5240, 0x4E75});
    tools::ListedRoutine r;
    r.name = "sample";
    r.list_path = "routines.txt";
    r.entries = {0x1000};
    tools::EntryOwners owners{{0x1000, &r}};
    tools::RoutineCode code;
    ASSERT_TRUE(tools::find_routine_code(images, r, owners, code));

    struct Case {
        const char* what;
        std::set<uint32_t> chosen;
        std::vector<tools::SourceByteRange> ranges;
    };
    const Case cases[] = {
        {"nothing chosen: the data words are left out", {},
         {{0x1000, {0x70, 0x01, 0x60, 0x04}}, {0x1008, {0x52, 0x40, 0x4E, 0x75}}}},
        {"MOVEQ's value chosen", {0x1001},
         {{0x1000, {0x70}}, {0x1002, {0x60, 0x04}}, {0x1008, {0x52, 0x40, 0x4E, 0x75}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<tools::SourceByteRange> ranges = tools::routine_source_ranges(images, code, c.chosen);
        ASSERT_EQ(ranges.size(), c.ranges.size());
        for (size_t i = 0; i < ranges.size(); ++i) {
            EXPECT_EQ(ranges[i].address, c.ranges[i].address) << i;
            EXPECT_EQ(ranges[i].bytes, c.ranges[i].bytes) << i;
        }
    }
}

}  // namespace
