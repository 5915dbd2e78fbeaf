// The four small task types at $011AA8-$011B4A: slot motion, left drift, the parent report and
// the slide-in, each run for a pass through the dispatcher as the task runner would call it.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

// Both blocks lie in the $100000 bank because a task stores its parent as a 16-bit address at +10.
constexpr uint32_t TASK = 0x100400, PARENT = 0x100800;
// A start entry installs the matching step address as the task's handler, so it runs once and
// later passes enter at the step.
constexpr uint32_t SLOT_MOTION = 0x011AA8, DRIFT_LEFT_START = 0x011ACE, DRIFT_LEFT_STEP = 0x011AD4;
constexpr uint32_t REPORT_START = 0x011ADE, REPORT_STEP = 0x011AF4;
constexpr uint32_t SLIDE_IN_START = 0x011B0E, SLIDE_IN_STEP = 0x011B20, SLIDE_STEP = 0x011B40;

// The height word +40 is the integer word of +44 after its move, plus the offsets +70 and +74, in
// 16 bits. In the second case $0011 + 3 - 2 = $0012. The offset is written to +72 only, so that
// sum also shows that +72 is carried into +74 before the words are added.
TEST(SlotMotionHandler, AdvancesPositionAndComposesTheHeightWord) {
    struct Case {
        const char* what;
        uint32_t base, step_y;
        uint16_t offset_70, offset_72;
        uint16_t height;  // word +40 after
    };
    const Case cases[] = {
        {"no offsets: the integer word of the moved base", 0x00208000, 0x00008000, 0, 0, 0x0021},
        {"both offsets added", 0x00100000, 0x00010000, 0x0003, 0xFFFE, 0x0012},
        {"16-bit sum wraps", 0x7FFF0000, 0, 0x0001, 0x0000, 0x8000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.a(4) = TASK;
        m.write32(TASK + 32, 0x00500000);
        m.write32(TASK + 48, 0xFFFF4000);  // -0.75
        m.write32(TASK + 44, c.base);
        m.write32(TASK + 56, c.step_y);
        m.write16(TASK + 68, 0);  // no shake count: +70 keeps its value
        m.write16(TASK + 70, c.offset_70);
        m.write16(TASK + 72, c.offset_72);  // becomes +74 in the slot step
        ASSERT_TRUE(m.call(SLOT_MOTION));
        // 80 - 0.75 = 79.25, which is $004F4000 in 16.16 fixed point.
        EXPECT_EQ(m.read32(TASK + 32), 0x004F4000u);
        EXPECT_EQ(m.read32(TASK + 44), c.base + c.step_y);
        EXPECT_EQ(m.read16(TASK + 74), c.offset_72);
        EXPECT_EQ(m.read16(TASK + 40), c.height);
        EXPECT_EQ(m.d(0) & 0xFFFF, c.height);
    }
}

// Each pass moves the task by -0.25 ($FFFFC000). Starting from 0 makes the first move borrow
// through the integer word, so the position has to be handled as one long.
TEST(DriftLeft, StartInstallsTheStepAndMovesAtOnce) {
    GameMachine m;
    m.a(4) = TASK;
    m.write32(TASK + 32, 0x00000000);
    ASSERT_TRUE(m.call(DRIFT_LEFT_START));
    EXPECT_EQ(m.read32(TASK), DRIFT_LEFT_STEP);
    EXPECT_EQ(m.read32(TASK + 32), 0xFFFFC000u);
    ASSERT_TRUE(m.call(DRIFT_LEFT_STEP));
    EXPECT_EQ(m.read32(TASK + 32), 0xFFFF8000u);
    EXPECT_EQ(m.read32(TASK), DRIFT_LEFT_STEP);
}

// slot_position_test ($0107C4) is not built here: its stated effect, the slot's words stored in
// the parent's tables at 4 x slot.
void stand_in_slot_position_test(GameMachine& m) {
    // The caller must already have A3 on the parent and A4 on the task. Slot 1 gives offset 4, so
    // its words go to +$50 and +$64. The two tables are 20 bytes apart, room for slots 0 to 4. The
    // offset is also left in the low word of D0.
    m.stand_in(0x0107C4, [](GameMachine& g) {
        const uint16_t offset = static_cast<uint16_t>(4 * g.read16(g.a(4) + 68));
        g.d(0) = (g.d(0) & 0xFFFF0000) | offset;
        const uint32_t table = g.a(3) + static_cast<uint32_t>(static_cast<int16_t>(offset));
        g.write16(table + 0x4C, g.read16(g.a(4) + 32));
        g.write16(table + 0x60, g.read16(g.a(4) + 40));
    });
}

// The four position longs are cleared before the report. In the other order the parent would
// receive $1234 instead of 0, and the marks $AAAA and $BBBB show that the zeros really are
// written.
TEST(ReportToParent, StartClearsThePositionAndReportsZero) {
    GameMachine m;
    stand_in_slot_position_test(m);
    m.a(4) = TASK;
    for (uint32_t off : {32u, 36u, 40u, 44u}) m.write32(TASK + off, 0x12345678);
    m.write16(TASK + 10, static_cast<uint16_t>(PARENT - 0x100000));
    m.write16(TASK + 68, 1);
    m.write16(PARENT + 0x4C + 4, 0xAAAA);
    m.write16(PARENT + 0x60 + 4, 0xBBBB);
    ASSERT_TRUE(m.call(REPORT_START));
    for (uint32_t off : {32u, 36u, 40u, 44u}) EXPECT_EQ(m.read32(TASK + off), 0u) << off;
    EXPECT_EQ(m.read32(TASK), REPORT_STEP);
    EXPECT_EQ(m.read16(PARENT + 0x50), 0);
    EXPECT_EQ(m.read16(PARENT + 0x64), 0);
    // A3 is rebuilt from the 16-bit parent word at +10, and the slot routine depends on it.
    EXPECT_EQ(m.a(3), PARENT);
}

// Slot 2 adds 8 to each table base: $4C becomes $54 and $60 becomes $68. Only the integer words
// are reported, so the fraction $8000 of the X position is dropped.
TEST(ReportToParent, StepWritesTheSlotsWordsOfTheParent) {
    struct Case {
        uint16_t slot;
        uint32_t x_word, height_word;
    };
    for (const Case& c : {Case{0, 0x4C, 0x60}, Case{2, 0x54, 0x68}, Case{4, 0x5C, 0x70}}) {
        SCOPED_TRACE(c.slot);
        GameMachine m;
        stand_in_slot_position_test(m);
        m.a(4) = TASK;
        m.write16(TASK + 10, static_cast<uint16_t>(PARENT - 0x100000));
        m.write16(TASK + 68, c.slot);
        m.write32(TASK + 32, 0x00A18000);
        m.write32(TASK + 40, 0xFFF00000);
        ASSERT_TRUE(m.call(REPORT_STEP));
        EXPECT_EQ(m.read16(PARENT + c.x_word), 0x00A1);
        EXPECT_EQ(m.read16(PARENT + c.height_word), 0xFFF0);
        EXPECT_EQ(m.read32(TASK), 0u);  // the step keeps its handler
    }
}

// 544 is $0220 in the integer word. The old step of -2 is cleared, so the object stays at 544
// until a step is written to +48.
TEST(SlideIn, StartPlacesAt544AndWaitsForAStep) {
    GameMachine m;
    m.a(4) = TASK;
    m.write32(TASK + 48, 0xFFFE0000);
    ASSERT_TRUE(m.call(SLIDE_IN_START));
    EXPECT_EQ(m.read32(TASK + 32), 0x02200000u);
    EXPECT_EQ(m.read32(TASK + 48), 0u);
    EXPECT_EQ(m.read32(TASK), SLIDE_IN_STEP);
    EXPECT_EQ(m.read16(TASK + 90), 0);
}

// The limit is a signed compare on the integer word after the move, with the fraction ignored:
// 160.5 counts as 160 and switches, while 161.0 does not.
TEST(SlideIn, SwitchesWhenTheIntegerWordReaches160) {
    struct Case {
        const char* what;
        uint32_t x, step;
        bool switches;
    };
    const Case cases[] = {
        {"161.5 - 0.5 = 161.0 stays above 160", 0x00A18000, 0xFFFF8000, false},
        {"161.5 - 1.0 = 160.5 switches (integer word 160)", 0x00A18000, 0xFFFF0000, true},
        {"161.0 - 1.0 = exactly 160.0 switches", 0x00A10000, 0xFFFF0000, true},
        {"a step of 0 at 160 switches without moving", 0x00A00000, 0, true},
        {"a negative integer word is below 160", 0x80000000, 0x00010000, true},
        {"a step of 0 at 544 only returns", 0x02200000, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.a(4) = TASK;
        m.write32(TASK, SLIDE_IN_STEP);
        m.write32(TASK + 32, c.x);
        m.write32(TASK + 48, c.step);
        ASSERT_TRUE(m.call(SLIDE_IN_STEP));
        // A pass that switches runs on into the slide step and so moves twice: 161.5 - 1.0 = 160.5
        // switches and the pass ends at 159.5. A pass that does not switch moves once.
        EXPECT_EQ(m.read32(TASK + 32), c.switches ? c.x + 2 * c.step : c.x + c.step);
        EXPECT_EQ(m.read32(TASK), c.switches ? SLIDE_STEP : SLIDE_IN_STEP);
        // Word +90 changes from 0 to $01FF in the switching pass itself, not on the next one.
        EXPECT_EQ(m.read16(TASK + 90), c.switches ? 0x01FF : 0);
    }
}

// Two passes of -0.5 take 80 to 79. The slide step goes on moving below 160, with no limit at that
// position.
TEST(SlideIn, SlideStepMovesOncePerPass) {
    GameMachine m;
    m.a(4) = TASK;
    m.write32(TASK + 32, 0x00500000);
    m.write32(TASK + 48, 0xFFFF8000);
    ASSERT_TRUE(m.call(SLIDE_STEP));
    ASSERT_TRUE(m.call(SLIDE_STEP));
    EXPECT_EQ(m.read32(TASK + 32), 0x004F0000u);
}

// Entries inside the position store of slide_in_start: their own byte operations, then
// slide_in_start from the clear of +48 ($011B12) or slide_in_step with the handler kept.
TEST(SlideIn, EntriesInsideTheFirstStore) {
    // These addresses lie between slide_in_start at $011B0E and slide_in_step at $011B20, so the
    // 544 is not stored and X goes on from the 256 set below.
    for (uint32_t entry : {0x011B10u, 0x011B12u, 0x011B14u}) {
        SCOPED_TRACE(testing::Message() << std::hex << entry);
        GameMachine m;
        m.a(4) = TASK;
        m.a(0) = 0x100604;
        m.a(5) = 0x100704;
        m.d(0) = 0x00000010;
        // Filling the bytes with $01 makes each OR visible: $01 | $AC = $AD and $01 | $BC = $BD.
        // D0 holds $10 because it serves as the index of the second OR.
        for (uint32_t i = 0x100600; i < 0x100620; ++i) m.write8(i, 0x01);
        m.write32(TASK, 0x00ABCDE0);
        m.write32(TASK + 32, 0x01000000);
        m.write32(TASK + 48, 0xFFFF0000);
        ASSERT_TRUE(m.call(entry));
        if (entry == 0x011B12) {
            EXPECT_EQ(m.d(0), 0u);  // ORI #$20, then D0 := the cleared step
            EXPECT_EQ(m.read32(TASK), SLIDE_IN_STEP);
            EXPECT_EQ(m.read32(TASK + 48), 0u);
            EXPECT_EQ(m.read32(TASK + 32), 0x01000000u);
            EXPECT_EQ(m.a(0), 0x100604u);
            continue;
        }
        EXPECT_EQ(m.read32(TASK), 0x00ABCDE0u);
        // The step of -1 is still in place for these two entries, so 256 becomes 255. That is
        // above 160, so slide_in_step does not switch and the marker handler stays.
        EXPECT_EQ(m.read32(TASK + 32), 0x00FF0000u);
        const bool e1 = entry == 0x011B10;
        // E1: $100603 := 0; then ($100602) |= $AC; ($100602 + $10 + 1) |= $BC; ($100601) -> ($100703)
        // E3: ($100603) |= $AC; ($100603 + $11) |= $BC; ($100602) -> ($100703)
        const uint32_t or_ac = e1 ? 0x100602 : 0x100603;
        EXPECT_EQ(m.read8(or_ac), 0xAD);
        EXPECT_EQ(m.read8(or_ac + 0x11), 0xBD);
        if (e1) {
            EXPECT_EQ(m.read8(0x100603), 0x00);
        }
        // A0 ends one byte below the $AC target: three lower than it began for $011B10, two lower
        // for $011B14. A5 drops by one in both cases, and the byte at the final A0 is copied to
        // the one at the final A5.
        EXPECT_EQ(m.a(0), or_ac - 1);
        EXPECT_EQ(m.a(5), 0x100703u);
        EXPECT_EQ(m.read8(0x100703), m.read8(or_ac - 1));
    }
}

}  // namespace
