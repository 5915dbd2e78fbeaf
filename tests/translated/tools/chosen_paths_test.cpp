// Which translated entries rest on chosen bytes: those whose own paths run an instruction over a
// chosen byte that the processor uses; words branched over, ignored bytes and routines without
// translated bytes do not count.
#include <gtest/gtest.h>

#include "chosen_paths.h"
#include "common/entry_claims.h"
#include "image_fixture.h"

namespace {

// $001000: MOVEQ #1,D0 / BRA.S $001008 / two data words / $001008: ADDQ.W #1,D0 / $00100A: RTS,
// entered at $001000 and at the RTS; $002000 is served by hand.
TEST(ChosenPaths, AnEntryRestsOnTheChosenBytesOfItsOwnPaths) {
    tools::RomImages images = empty_images();
    place_words(images, 0x1000, {0x7001, 0x6004, 0x1234, 0x5678, 0x5240, 0x4E75});
    place_words(images, 0x2000, {0x4E75});
    std::vector<tools::ListedRoutine> routines(2);
    routines[0].name = "sample";
    routines[0].list_path = "routines.txt";
    routines[0].entries = {0x1000, 0x100A};
    routines[1].name = "by_hand";
    routines[1].list_path = "routines.txt";
    routines[1].entries = {0x2000};
    routines[1].handwritten = true;
    std::map<uint32_t, const tools::ListedRoutine*> table;
    ASSERT_TRUE(tools::resolve_entry_claims(routines, table));

    struct Case {
        const char* what;
        uint32_t address;
        uint32_t count;
        bool ignored;
        std::set<uint32_t> expected;
    };
    const Case cases[] = {
        {"a data word branched over", 0x1004, 2, false, {}},
        {"the ADDQ after the branch", 0x1008, 1, false, {0x1000}},
        {"the RTS that both reach", 0x100B, 1, false, {0x1000, 0x100A}},
        {"MOVEQ's value, used", 0x1001, 1, false, {0x1000}},
        {"MOVEQ's value, marked as never used", 0x1001, 1, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The hand-written routine's byte is chosen in every case and never counts.
        std::vector<tools::ChosenRange> chosen(2);
        chosen[0] = {c.address, c.count, "07_tasks", c.ignored};
        chosen[1] = {0x2000, 2, "07_tasks", false};
        std::set<uint32_t> over_chosen;
        ASSERT_TRUE(tools::entries_over_chosen_bytes(images, routines, table, chosen, over_chosen));
        EXPECT_EQ(over_chosen, c.expected);
    }
}

}  // namespace
