// What the translator records of each routine for the ROM check: the bytes of the instructions
// on its paths, without the words it branches over and without the chosen bytes whose value is
// never used, each with the entries whose paths run over it.
#include <gtest/gtest.h>

#include "image_fixture.h"
#include "routine_code.h"
#include "source_records.h"

namespace {

tools::RoutineCode code_of(const tools::RomImages& images, const char* name, std::vector<uint32_t> entries) {
    tools::ListedRoutine r;
    r.name = name;
    r.list_path = "routines.txt";
    r.entries = std::move(entries);
    tools::EntryOwners owners;
    for (uint32_t e : r.entries) owners.emplace(e, &r);
    tools::RoutineCode code;
    EXPECT_TRUE(tools::find_routine_code(images, r, owners, code));
    code.listed = nullptr;  // r ends here; the ranges need only the instructions and entries
    return code;
}

// $001000: MOVEQ #1,D0 / BRA.S $001008 / two data words / $001008: ADDQ.W #1,D0 / RTS
TEST(SourceRecords, TheBytesOfTheInstructionsOnThePathsLessTheIgnoredOnes) {
    tools::RomImages images = empty_images();
    place_words(images, 0x1000, {0x7001, 0x6004, 0x1234, 0x5678, 0x5240, 0x4E75});
    const tools::RoutineCode code = code_of(images, "sample", {0x1000});

    struct Case {
        const char* what;
        std::set<uint32_t> ignored;
        std::vector<tools::SourceByteRange> ranges;
    };
    const Case cases[] = {
        {"nothing ignored: the data words are left out", {},
         {{0x1000, {0x70, 0x01, 0x60, 0x04}, {0x1000}}, {0x1008, {0x52, 0x40, 0x4E, 0x75}, {0x1000}}}},
        {"MOVEQ's value ignored", {0x1001},
         {{0x1000, {0x70}, {0x1000}}, {0x1002, {0x60, 0x04}, {0x1000}}, {0x1008, {0x52, 0x40, 0x4E, 0x75}, {0x1000}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<tools::SourceByteRange> ranges = tools::routine_source_ranges(images, code, c.ignored);
        ASSERT_EQ(ranges.size(), c.ranges.size());
        for (size_t i = 0; i < ranges.size(); ++i) {
            EXPECT_EQ(ranges[i].address, c.ranges[i].address) << i;
            EXPECT_EQ(ranges[i].bytes, c.ranges[i].bytes) << i;
            EXPECT_EQ(ranges[i].entries, c.ranges[i].entries) << i;
        }
    }
}

// $002000: MOVEQ #1,D0 / JSR $3000.W / $002006 (return point): MOVEQ #2,D0 / BRA.S $002000 /
// $00200A: RTS, entered on its own. The return point's path loops back through the first
// entry's code; the lone RTS is reached by its own entry only.
TEST(SourceRecords, EachRangeNamesTheEntriesThatReachIt) {
    tools::RomImages images = empty_images();
    place_words(images, 0x2000, {0x7001, 0x4EB8, 0x3000, 0x7002, 0x60F6, 0x4E75});
    const tools::RoutineCode code = code_of(images, "looping", {0x2000, 0x2006, 0x200A});
    std::vector<tools::SourceByteRange> ranges = tools::routine_source_ranges(images, code, {});
    ASSERT_EQ(ranges.size(), 3u);
    EXPECT_EQ(ranges[0].address, 0x2000u);
    EXPECT_EQ(ranges[0].bytes.size(), 6u);
    EXPECT_EQ(ranges[0].entries, (std::vector<uint32_t>{0x2000, 0x2006}));
    EXPECT_EQ(ranges[1].address, 0x2006u);
    EXPECT_EQ(ranges[1].entries, (std::vector<uint32_t>{0x2006}));
    EXPECT_EQ(ranges[2].address, 0x200Au);
    EXPECT_EQ(ranges[2].entries, (std::vector<uint32_t>{0x200A}));
}

}  // namespace
