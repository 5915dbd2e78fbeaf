// The settings page: left/right on the selected line with each setting kept in its range, the
// four names queued with the selected line highlighted, and data_base looked up through the
// pointer tree in the banked window.
#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace {

using namespace editor;
using Text = EditorMachine::Text;

// The pointer tree: level 2 tables at $201000 + $100 x kind, level 3 at $204000 + $40 x set + $800 x kind,
// level 4 at $208000 + $100 x set + $20 x kind + $10 x variant bit, whose longs read $AA00 and
// their own low word.
struct Page : EditorMachine {
    Page() {
        m.patch_rom(LEFTRIGHT_DELTAS, {0, 0, 0xFFFF, 0xFFFF, 0, 1, 0, 0x10});  // none, left -1, right +1, both $10
        std::vector<uint16_t> kinds;
        for (uint32_t k = 0; k < 5; ++k) kinds.insert(kinds.end(), {0x0020, uint16_t(0x1000 + 0x100 * k)});
        m.patch_rom(0x100010, kinds);
        for (uint32_t k = 0; k < 5; ++k) {
            std::vector<uint16_t> sets;
            for (uint32_t set = 0; set < 14; ++set)
                sets.insert(sets.end(), {0x0020, uint16_t(0x4000 + 0x40 * set + 0x800 * k)});
            m.patch_rom(0x101000 + 0x100 * k, sets);
            for (uint32_t set = 0; set < 14; ++set) {
                const uint32_t l3 = 0x104000 + 0x40 * set + 0x800 * k;
                m.patch_rom(l3, {0x0020, uint16_t(0x8000 + 0x100 * set + 0x20 * k), 0x0020,
                                 uint16_t(0x8010 + 0x100 * set + 0x20 * k)});
            }
        }
        // Leaves: every long of $208000-$20FFFF reads $AA00 + its own low word.
        std::vector<uint16_t> leaves;
        for (uint32_t a = 0x8000; a < 0x10000; a += 4) leaves.insert(leaves.end(), {0xAA00, uint16_t(a)});
        m.patch_rom(0x108000, leaves);
        m.write16(DATA_SET, 1);
        s.stand_in(QUEUE_TEXT);
    }
    void settings(uint16_t kind, uint16_t set, uint16_t subset, uint16_t variant, uint16_t choice) {
        m.write16(DATA_KIND, kind);
        m.write16(DATA_SET, set);
        m.write16(DATA_SUBSET, subset);
        m.write16(VARIANT, variant);
        m.write16(VARIANT_CHOICE, choice);
    }
    bool run(uint16_t line, uint8_t pressed) {
        m.write16(SETTINGS_LINE, line);
        m.d(1) = pressed;
        return m.call(SETTINGS_PAGE);
    }
    std::vector<uint16_t> values() const {
        return {m.read16(DATA_KIND), m.read16(DATA_SET), m.read16(DATA_SUBSET), m.read16(VARIANT),
                m.read16(VARIANT_CHOICE)};
    }
    // The leaf that the tree gives for the settings.
    static uint32_t leaf(uint16_t kind, uint16_t set, uint16_t subset, uint16_t variant) {
        return 0xAA000000u | (0x8000 + 0x100 * set + 0x20 * kind + 0x10 * (variant & 1) + 4 * subset);
    }
};

TEST(SettingsPage, EachSettingWrapsInItsRange) {
    struct Case {
        std::vector<uint16_t> from;  // kind, set, subset, variant, choice
        uint16_t line;
        uint8_t pressed;
        std::vector<uint16_t> to;
    };
    const Case cases[] = {
        {{0, 1, 0, 0, 0}, 0, RIGHT, {1, 1, 0, 0, 0}},
        {{4, 1, 0, 0, 0}, 0, RIGHT, {0, 1, 0, 0, 0}},      // kind 4 + 1: 0
        {{0, 1, 0, 0, 0}, 0, LEFT, {4, 1, 2, 2, 0}},       // kind 0 - 1: 4, subset forced, variant 2
        {{0, 13, 0, 0, 0}, 1, RIGHT, {0, 1, 0, 0, 0}},     // set 13 + 1: 1
        {{0, 12, 0, 0, 0}, 1, RIGHT, {0, 13, 0, 0, 0}},    // set 12 + 1: 13, the last one kept
        {{0, 1, 0, 0, 0}, 1, LEFT, {0, 13, 0, 0, 0}},      // set 1 - 1: 13
        {{0, 0, 0, 0, 0}, 1, 0, {0, 13, 0, 0, 0}},         // line 1 wraps with no step as well
        {{0, 6, 0, 0, 0}, 1, LEFT | RIGHT, {0, 1, 0, 0, 0}},   // both: the fourth entry, +$10: 22 wraps to 1
        {{0, 6, 0, 0, 0}, 1, 0xFF, {0, 1, 0, 0, 0}},           // every bit pressed: only left and right count
        {{0, 1, 6, 0, 0}, 2, RIGHT, {0, 1, 0, 0, 0}},      // kind 0: 0-6
        {{1, 1, 6, 0, 0}, 2, RIGHT, {1, 1, 7, 0, 0}},      // kind 1: 0-7
        {{3, 1, 0, 0, 0}, 2, LEFT, {3, 1, 7, 0, 0}},
        {{0, 1, 0, 0, 0}, 2, LEFT, {0, 1, 6, 0, 0}},
        {{2, 1, 2, 2, 0}, 2, RIGHT, {2, 1, 2, 2, 0}},      // kinds 2 and 4: 3 becomes 2
        {{4, 1, 1, 2, 0}, 2, LEFT, {4, 1, 2, 2, 0}},       // 0 becomes 2
        {{1, 1, 5, 0, 0}, 0, RIGHT, {2, 1, 2, 2, 0}},      // a subset above 2 from another kind
        {{0, 1, 0, 1, 1}, 3, RIGHT, {0, 1, 0, 0, 0}},      // variant 1 + 1: 0
        {{0, 1, 0, 0, 0}, 3, LEFT, {0, 1, 0, 1, 1}},
        {{2, 1, 1, 2, 0}, 3, LEFT, {2, 1, 1, 2, 1}},       // kind 2: shown as 2, the choice kept
        {{2, 1, 1, 2, 1}, 0, LEFT, {1, 1, 1, 1, 1}},       // the choice comes back
    };
    for (const Case& c : cases) {
        Page e;
        e.settings(c.from[0], c.from[1], c.from[2], c.from[3], c.from[4]);
        ASSERT_TRUE(e.run(c.line, c.pressed));
        EXPECT_EQ(e.values(), c.to) << "line " << c.line << " pressed " << int(c.pressed) << " kind " << c.from[0];
    }
}

TEST(SettingsPage, AKindChangeResetsTheTopRowAndCursor) {
    for (const uint8_t pressed : {uint8_t(0), RIGHT}) {
        Page e;
        e.cursor(5, 4, 3);
        ASSERT_TRUE(e.run(0, pressed));
        EXPECT_EQ(e.top(), pressed ? 0 : 5);
        EXPECT_EQ(e.row(), pressed ? 0 : 4);
        EXPECT_EQ(e.column(), pressed ? 0 : 3);
    }
}

TEST(SettingsPage, QueuesTheFourNamesWithTheSelectedLineHighlighted) {
    Page e;
    e.settings(1, 3, 4, 1, 1);
    ASSERT_TRUE(e.run(2, 0));
    EXPECT_EQ(e.texts(), (std::vector<Text>{{0x06D834 + 6 * 1, 0x1000, 5, 0, 0x71C7, 0x06CFCC},
                                            {0x06D4AA + 13 * 3, 0x1000, 12, 0, 0x71C9, 0x06D020},
                                            {0x06D852 + 5 * 4, 0xF000, 4, 0, 0x71CA, 0x06D0C0},
                                            {0x06D889 + 3 * 1, 0x1000, 2, 0, 0x71CB, 0x06D138}}));
}

TEST(SettingsPage, OnlyTheSelectedLineIsInPaletteFifteen) {
    for (uint16_t line = 0; line < 4; ++line) {
        Page e;
        e.settings(1, 3, 4, 1, 1);
        ASSERT_TRUE(e.run(line, 0));
        const auto t = e.texts();
        ASSERT_EQ(t.size(), 4u);
        for (uint16_t i = 0; i < 4; ++i) EXPECT_EQ(t[i].attribute, i == line ? 0xF000 : 0x1000) << line << " " << i;
    }
}

TEST(SettingsPage, KindsTwoAndFourShowTheirOwnSubsetNamesAndTheThirdVariant) {
    Page e;
    e.settings(4, 2, 1, 0, 1);
    ASSERT_TRUE(e.run(3, 0));
    const auto t = e.texts();
    EXPECT_EQ(t.at(2).text, 0x06D87Au + 5);
    EXPECT_EQ(t.at(3).text, 0x06D889u + 6);
    EXPECT_EQ(t.at(3).attribute, 0xF000);
    EXPECT_EQ(e.field32(DATA_BASE), Page::leaf(4, 2, 1, 0));  // variant 2 looks up as 0
}

TEST(SettingsPage, DataBaseFromThePointerTree) {
    struct Case {
        uint16_t kind, set, subset, variant;
    };
    for (const Case& c : {Case{0, 1, 0, 0}, Case{1, 13, 7, 1}, Case{3, 7, 5, 0}, Case{2, 4, 2, 2}}) {
        Page e;
        e.settings(c.kind, c.set, c.subset, c.variant, c.variant & 1);
        ASSERT_TRUE(e.run(0, 0));
        EXPECT_EQ(e.field32(DATA_BASE), Page::leaf(c.kind, c.set, c.subset, c.variant)) << c.kind << " " << c.set;
        EXPECT_EQ(e.m.d(7), 0u);
    }
}

TEST(SettingsPage, LastLevelEntryUsesA1AsFound) {
    Page e;
    e.m.write16(DATA_SUBSET, 3);
    e.m.a(1) = 0x208100;
    ASSERT_TRUE(e.m.call(0x06D16C));
    EXPECT_EQ(e.field32(DATA_BASE), 0xAA00810Cu);
}

}  // namespace
