// The four choice panels' constructors: record, action, index, highlight byte, entry and exit
// velocities, slide count, the children they create and the shared handler they install.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "40_screen_objects/choice_panel_services.h"

namespace {

using namespace choice_panels;

constexpr uint32_t LEFTOVER = 0x5A5A5A5A;  // what the block held before the constructor ran

TEST(ChoicePanelConstructor, EachPanelSetsUpItsOwnFields) {
    struct Case {
        uint32_t first, record;
        uint16_t action, index;
        uint32_t vel_x, vel_height, exit_x, exit_height;
        std::vector<Created> children;
        uint16_t chosen;
    };
    const Case cases[] = {
        {0x0202C0, 0x0207B0, 0x12, 0, 0, 0xFFF00000, 0xFFF00000, 0, {{0x0205FE, 0x8111, TASK}}, 0x7777},
        {0x02031A, 0x0207BE, 0x14, 1, 0x00100000, 0, 0, 0xFFF00000,
         {{0x020562, 0x8121, TASK}, {0x020620, 0x8121, TASK}}, 0},
        // Panel 2 writes +136 twice and never +132: its horizontal exit velocity is a leftover.
        {0x02038A, 0x0207CC, 0x16, 2, 0xFFF00000, 0, LEFTOVER, 0x00100000, {{0x020642, 0x8131, TASK}}, 0x7777},
        {0x0203E4, 0x0207DA, 0x18, 3, 0, 0x00100000, 0x00100000, 0, {{0x020664, 0x8141, TASK}}, 0x7777},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        GameMachine m;
        Services s;
        install_panel_services(m, s);
        for (uint32_t off : {VEL_X, VEL_HEIGHT, EXIT_VEL_X, EXIT_VEL_HEIGHT}) m.write32(TASK + off, LEFTOVER);
        m.write16(TASK + CHOSEN, 0x7777);
        for (uint32_t off = 128; off < 140; off += 4) m.write32(m.a(5) + off, LEFTOVER);  // globals at A5
        m.write32(TASK + HANDLER, c.first);
        ASSERT_TRUE(m.call(c.first));
        EXPECT_EQ(s.records(), std::vector<uint32_t>{c.record});
        EXPECT_EQ(s.actions(), std::vector<uint16_t>{c.action});
        EXPECT_FALSE(s.action_without_bit_6());
        EXPECT_EQ(m.read16(TASK + PANEL_INDEX), c.index);
        EXPECT_EQ(m.read8(TASK + HIGHLIGHT), 0xF9);
        EXPECT_EQ(m.read32(TASK + VEL_X), c.vel_x);
        EXPECT_EQ(m.read32(TASK + VEL_HEIGHT), c.vel_height);
        EXPECT_EQ(m.read32(TASK + EXIT_VEL_X), c.exit_x);
        EXPECT_EQ(m.read32(TASK + EXIT_VEL_HEIGHT), c.exit_height);
        EXPECT_EQ(m.read16(TASK + COUNTDOWN), 11);
        EXPECT_EQ(m.read16(TASK + CHOSEN), c.chosen);
        EXPECT_EQ(s.created(), c.children);
        EXPECT_EQ(m.read32(TASK + HANDLER), 0x02043Eu);
        EXPECT_EQ(s.count(UPDATE), 0);  // not drawn in its first pass
        for (uint32_t off = 128; off < 140; off += 4) EXPECT_EQ(m.read32(m.a(5) + off), LEFTOVER);
    }
}

// With no free task block create_task reports failure in D7; nothing tests it, and the panel
// is built all the same.
TEST(ChoicePanelConstructor, AFailedChildCreationChangesNothing) {
    GameMachine m;
    Services s;
    install_panel_services(m, s);
    s.stand_in(CREATE_TASK, [](services::ServiceContext& g) { g.d(7) = 0xFFFFFFFF; });
    ASSERT_TRUE(m.call(0x02031A));
    EXPECT_EQ(s.created().size(), 2u);
    EXPECT_EQ(m.read16(TASK + PANEL_INDEX), 1);
    EXPECT_EQ(m.read32(TASK + EXIT_VEL_HEIGHT), 0xFFF00000u);
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x02043Eu);
}

// Later entries inside panel 3's stores: the ORs their words decode to, then the stores from
// there on (described effects on D0, D2 and D4).
TEST(ChoicePanelConstructor, Panel3InnerEntries) {
    struct Case {
        uint32_t entry;
        uint32_t d0_bits, d2_bits, d4_bits;
        bool sets_vel_height;
    };
    for (const Case& c : {Case{0x020402, 0x197C00FD, 0x297C0010, 0, false},
                          Case{0x02040A, 0, 0, 0, true},
                          Case{0x020414, 0, 0, 0x42AC0088, false},
                          Case{0x020418, 0, 0, 0x42AC0088, false},
                          Case{0x02041E, 0, 0, 0, false}}) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        Services s;
        install_panel_services(m, s);
        m.d(0) = m.d(2) = m.d(4) = 0;
        m.a(0) = 0x100900;
        m.write8(0x100900, 0x3C);
        for (uint32_t off : {VEL_HEIGHT, EXIT_VEL_X, EXIT_VEL_HEIGHT}) m.write32(TASK + off, LEFTOVER);
        m.run_block(c.entry);
        EXPECT_EQ(pending_call(m), (RecordedCall{CREATE_TASK, 0x020436}));
        EXPECT_EQ(m.a(6), 0x020664u);
        EXPECT_EQ(m.d(7) & 0xFFFF, 0x8141u);
        EXPECT_EQ(m.d(6), TASK);
        EXPECT_EQ(m.d(0), c.d0_bits);
        EXPECT_EQ(m.d(2), c.d2_bits);
        EXPECT_EQ(m.d(4), c.d4_bits);
        EXPECT_EQ(m.read8(0x100900), 0x3C);
        EXPECT_EQ(m.read16(TASK + COUNTDOWN), 11);
        EXPECT_EQ(m.read32(TASK + VEL_HEIGHT), c.sets_vel_height ? 0x00100000u : LEFTOVER);
        const bool from_top = c.entry <= 0x02040A;
        EXPECT_EQ(m.read32(TASK + EXIT_VEL_X), from_top ? 0x00100000u : LEFTOVER);
        EXPECT_EQ(m.read32(TASK + EXIT_VEL_HEIGHT), from_top ? 0u : LEFTOVER);
    }
}

}  // namespace
