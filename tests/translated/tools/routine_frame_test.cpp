// Which registers a routine keeps in locals and which it names in the processor state.
#include <gtest/gtest.h>

#include "emit_routine.h"
#include "image_fixture.h"
#include "routine_code.h"

namespace {

struct Case {
    const char* what;
    std::initializer_list<uint16_t> words;  // at $001000, ending in rts
    unsigned reg;                            // the data register looked at
    bool in_state;
    uint32_t loop_head = 0;                  // a second entry, when set
};

TEST(RoutineFrame, ARegisterNamedFewTimesOutsideLoopsStaysInTheProcessorState) {
    const Case cases[] = {
        {"written once", {0x7001, 0x4E75}, 0, true},                                  // moveq #1,d0
        {"named in a loop", {0x5340, 0x66FC, 0x4E75}, 0, false},                      // subq.w #1,d0 / bne.s $001000
        {"named often without a loop", {0x5240, 0x5240, 0x5240, 0x4E75}, 0, false},  // addq.w #1,d0 thrice
        // moveq #1,d1 / subq.w #1,d0 / bne.s $001002 / rts
        {"written in front of a loop", {0x7201, 0x5340, 0x66FC, 0x4E75}, 1, true, 0x1002},
        {"the loop's counter", {0x7201, 0x5340, 0x66FC, 0x4E75}, 0, false, 0x1002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tools::RomImages images = empty_images();
        place_words(images, 0x1000, c.words);
        tools::ListedRoutine listed;
        listed.name = "frame";
        listed.list_path = "routines.txt";
        listed.entries = {0x1000};
        if (c.loop_head) listed.entries.push_back(c.loop_head);
        listed.has_extent = true;
        listed.extent_lo = 0x1000;
        listed.extent_hi = 0x1000 + 2 * static_cast<uint32_t>(c.words.size());
        tools::EntryOwners owners;
        tools::RoutineCode code;
        ASSERT_TRUE(tools::find_routine_code(images, listed, owners, code));
        std::string text = tools::emit_routine(code);
        // The placeholders of registers never reach the C++ text.
        EXPECT_EQ(text.find('\x02'), std::string::npos) << text;
        std::string name = "d" + std::to_string(c.reg), slot = "cpu.m68k_regs[" + std::to_string(c.reg) + "]";
        bool local = text.find("uint32_t " + name + " = 0;") != std::string::npos;
        bool loaded = text.find(name + " = " + slot + ";") != std::string::npos;
        bool stored = text.find(slot + " = " + name + ";") != std::string::npos;
        if (c.in_state) {
            EXPECT_FALSE(local || loaded || stored) << text;
            EXPECT_NE(text.find(slot + " = "), std::string::npos) << text;
        } else {
            EXPECT_TRUE(local && loaded && stored) << text;
        }
    }
}

}  // namespace
