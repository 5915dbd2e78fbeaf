// Which translated copies run through another routine's code.
#include <gtest/gtest.h>

#include "image_fixture.h"
#include "routine_code.h"
#include "shared_copies.h"

namespace {

// $001000: tst.w d0 / beq.s $001008 / addq.w #1,d0 / rts / $001008: moveq #1,d0 / rts
tools::RomImages branchy() {
    tools::RomImages images = empty_images();
    place_words(images, 0x1000, {0x4A40, 0x6704, 0x5240, 0x4E75, 0x7001, 0x4E75});
    return images;
}

// The extent runs from lo up to but not including hi: $1008 to $100C holds the MOVEQ at $1008 and
// the RTS at $100A.
struct Listed {
    const char* name;
    std::vector<uint32_t> entries;
    uint32_t lo, hi;          // extent
    uint32_t override_at = 0;  // an override of 2 cycles there, when set
};

// The hosts list has one number for each routine, in the same order: the index of the routine
// whose code it runs through, or -1 when it keeps its own.
struct Case {
    const char* what;
    std::vector<Listed> routines;
    std::vector<int> hosts;  // expected share_copies result
};

// Sharing needs more than equal instructions. The head case stops at $1006, where whole goes on to
// the RTS, so running through whole would execute code that head leaves out. An instruction
// charged with other cycles also rules sharing out. Size picks the host whatever the list order,
// and between equal codes the earlier one is taken.
TEST(SharedCopies, ACopyRunsThroughTheRoutineThatHoldsItsCodeUnchanged) {
    const Case cases[] = {
        {"a resume copy of the tail", {{"whole", {0x1000}, 0x1000, 0x100C}, {"tail", {0x1008}, 0x1008, 0x100C}}, {-1, 0}},
        {"the copy listed first still goes to the larger routine",
         {{"tail", {0x1008}, 0x1008, 0x100C}, {"whole", {0x1000}, 0x1000, 0x100C}}, {1, -1}},
        {"the copy leaves where the other runs on", {{"whole", {0x1000}, 0x1000, 0x100C}, {"head", {0x1000}, 0x1000, 0x1006}},
         {-1, -1}},
        {"the copy charges an instruction otherwise",
         {{"whole", {0x1000}, 0x1000, 0x100C}, {"tail", {0x1008}, 0x1008, 0x100C, 0x1008}}, {-1, -1}},
        {"of two equal codes the first listed hosts", {{"one", {0x1000}, 0x1000, 0x100C}, {"two", {0x1000}, 0x1000, 0x100C}},
         {-1, 0}},
    };
    tools::RomImages images = branchy();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The vector gets its full size at once, because the codes refer to its elements and
        // growing it later could move them.
        std::vector<tools::ListedRoutine> listed(c.routines.size());
        // The owners stay empty, so that the extents alone bound the code. With tail's entry $1008
        // recorded, whole could end there as at the start of another routine, and the overlap
        // under test would be gone.
        tools::EntryOwners owners;
        for (size_t i = 0; i < c.routines.size(); ++i) {
            tools::ListedRoutine& r = listed[i];
            r.name = c.routines[i].name;
            r.list_path = "routines.txt";
            r.entries = c.routines[i].entries;
            r.has_extent = true;
            r.extent_lo = c.routines[i].lo;
            r.extent_hi = c.routines[i].hi;
        }
        std::vector<tools::RoutineCode> codes(listed.size());
        for (size_t i = 0; i < listed.size(); ++i) {
            ASSERT_TRUE(tools::find_routine_code(images, listed[i], owners, codes[i]));
            // This writes the difference in cycles straight into the found code, after the search,
            // instead of going through the listed overrides.
            if (c.routines[i].override_at) codes[i].cycle_deltas[c.routines[i].override_at] = 2;
        }
        EXPECT_EQ(tools::share_copies(codes), c.hosts);
        for (size_t i = 0; i < codes.size(); ++i) {
            if (c.hosts[i] < 0) continue;
            // A host must accept the entries of its copies too: whole lists only $1000, but has to
            // hold $1008 once tail runs through it.
            for (uint32_t e : listed[i].entries)
                EXPECT_TRUE(codes[static_cast<size_t>(c.hosts[i])].entries.count(e)) << "host lacks entry " << e;
        }
    }
}

// The copy keeps its public function tr_tail, which checks the entry and then calls trc_whole, the
// shared body. An address that is not in the copy's own list ends in fatal_bad_entry, even if the
// host could start there. The names suffice for this text, so neither code holds any instructions.
TEST(SharedCopies, ARoutineHandsOnlyItsOwnEntriesToTheSharedCode) {
    tools::ListedRoutine host_listed, copy_listed;
    host_listed.name = "whole";
    copy_listed.name = "tail";
    tools::RoutineCode host, copy;
    host.listed = &host_listed;
    copy.listed = &copy_listed;
    std::string text = tools::emit_entry_check(copy, {0x1008, 0x100A}, host);
    EXPECT_NE(text.find("void trc_whole();"), std::string::npos) << text;
    EXPECT_NE(text.find("void tr_tail() {"), std::string::npos) << text;
    EXPECT_NE(text.find("case 0x1008u:\n    case 0x100Au:\n        trc_whole();\n        return;"), std::string::npos)
        << text;
    EXPECT_NE(text.find("default: fatal_bad_entry(cpu.m68k_regs[REG_PC]);"), std::string::npos) << text;
}

}  // namespace
