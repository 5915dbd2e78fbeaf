// Cases that pin down what the main tests of the result screens left open: the flow-5 branch of
// the tally's bonus choice (reached only from its return points), the borrow tests of the waits
// with counts of $8000 and more, and stray stores of their handler switches.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "38_object_handlers_4/result_screen_writers.h"

namespace {

using namespace stage_objects;
using namespace result_screens;

constexpr uint32_t OWN = 0x100700, PARENT = 0x100800;
constexpr uint32_t FLOW_SELECTOR = 0x10562C, BONUS_A = 0x10801A, BONUS_B = 0x10801C, FLOW_BONUS = 0x10801E,
                   TOTAL = 0x108022, FLOW2_COUNT = 0x10802A;

// Entered after the two vitality figures with flow_selector 5, the bonus stays 0, the count is
// kept, the caption is the table's fourth and no flow-2 figure is printed.
TEST(ResultScreenCases, TallyBonusChoiceForFlowFive) {
    GameMachine m;
    Services s;
    Writers w;
    s.install(m);
    w.install(m);
    m.patch_rom(0x01ACBE, {0x0001, 0xE200, 0x0001, 0xE300, 0x0001, 0xE400, 0x0001, 0xE500});
    m.a(4) = OWN;
    m.write16(FLOW_SELECTOR, 5);
    m.write16(BONUS_A, 0x1200);
    m.write16(BONUS_B, 0x3400);
    m.write32(FLOW_BONUS, 0x12345678);
    m.write16(FLOW2_COUNT, 7);
    ASSERT_TRUE(m.call(0x01ABCE));
    EXPECT_EQ(m.read32(FLOW_BONUS), 0u);
    EXPECT_EQ(m.read16(FLOW2_COUNT), 7);
    ASSERT_EQ(w.texts.size(), 2u);
    EXPECT_EQ(w.texts[0], (Text{FONT_A, 0xD000, 29, 1, 0x70D4, 0x0001E500}));
    EXPECT_EQ(w.texts[1].address, 0x7356);
    EXPECT_EQ(m.read32(TOTAL), 0x00004600u);
}

// The waits count down a word and act on its borrow only: a count of $8000 or more is not yet due.
TEST(ResultScreenCases, WaitsActOnTheBorrowOnly) {
    struct Case {
        uint32_t step;
        uint16_t signal;
    };
    const Case steps[] = {{0x01AA20, 0xFFF0}, {0x01AAAA, 0xFFF0}, {0x01AD1A, 0xFFF1}, {0x01B022, 0xFFF1}};
    for (const Case& c : steps) {
        for (uint16_t count : {uint16_t{0}, uint16_t{1}, uint16_t{0x8000}, uint16_t{0x8001}, uint16_t{0xFFFF}}) {
            SCOPED_TRACE(testing::Message() << std::hex << c.step << " count " << count);
            GameMachine m;
            Services s;
            s.install(m);
            m.a(4) = OWN;
            m.write16(OWN + 10, static_cast<uint16_t>(PARENT));
            m.write16(OWN + COUNTDOWN, count);
            m.write32(OWN + HANDLER, c.step);
            m.write32(0x108000, 0x5A5A5A5A);
            ASSERT_TRUE(m.call(c.step));
            EXPECT_EQ(m.read16(OWN + COUNTDOWN), static_cast<uint16_t>(count - 1));
            EXPECT_EQ(m.read16(PARENT + 34), count == 0 ? c.signal : 0);
            const bool ends = count == 0 && c.step != 0x01AAAA;  // the centre presenter stays
            EXPECT_EQ(m.read32(OWN + HANDLER), ends ? REMOVE_TASK : c.step);
            EXPECT_EQ(m.read32(0x108000), 0x5A5A5A5Au);
        }
    }
}

}  // namespace
