// The choice controller's first child: it waits for $FFDC, sets itself up, grows its scale byte
// by $10 a pass and, on the pass whose add carries, takes the full scale and the display-only
// handler. Also the entry inside its init record.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "40_screen_objects/choice_panel_services.h"

namespace {

using namespace choice_panels;

constexpr uint32_t SCALE_IN = 0x020258, SCALE_STEP = 0x02028E, DISPLAY_ONLY = 0x0202A4;

TEST(ChoiceScaleIn, WaitsForTheStartSignal) {
    for (uint16_t phase : {0x0000, 0xFFDB, 0xFFDD, 0xFFE8, 0xFFE4}) {
        SCOPED_TRACE(phase);
        GameMachine m;
        Services s;
        install_panel_services(m, s);
        m.write16(CONTROLLER + CHOICE_PHASE, phase);
        m.write32(TASK + HANDLER, SCALE_IN);
        ASSERT_TRUE(m.call(SCALE_IN));
        EXPECT_TRUE(s.routines().empty());
        EXPECT_EQ(m.read32(TASK + HANDLER), SCALE_IN);
    }
}

TEST(ChoiceScaleIn, SetsUpAndTakesItsFirstGrowthStep) {
    GameMachine m;
    Services s;
    install_panel_services(m, s);
    m.write16(CONTROLLER + CHOICE_PHASE, PHASE_START);
    m.write16(TASK + SCALE, 0x0020);
    ASSERT_TRUE(m.call(SCALE_IN));
    EXPECT_EQ(s.records(), std::vector<uint32_t>{0x0202B2});
    EXPECT_EQ(s.actions(), std::vector<uint16_t>{0x1B});
    EXPECT_FALSE(s.action_without_bit_6());
    EXPECT_EQ(m.read16(TASK + SCALE), 0x0030);
    EXPECT_EQ(m.read32(TASK + HANDLER), SCALE_STEP);
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{INIT_OBJECT, SET_ACTION, UPDATE, DISPLAY}));
}

// The low byte grows by $10; the pass whose add carries sets the whole word to $FFFF and
// installs the display-only handler; the object is shown on every pass.
TEST(ChoiceScaleIn, GrowthEndsOnTheCarry) {
    struct Case {
        uint16_t scale_before, scale_after;
        uint32_t next;
    };
    for (const Case& c : {Case{0x0000, 0x0010, SCALE_STEP}, Case{0x12E0, 0x12F0, SCALE_STEP},
                          Case{0x0EEF, 0x0EFF, SCALE_STEP}, Case{0x00F0, 0xFFFF, DISPLAY_ONLY},
                          Case{0x34F8, 0xFFFF, DISPLAY_ONLY}}) {
        SCOPED_TRACE(c.scale_before);
        GameMachine m;
        Services s;
        install_panel_services(m, s);
        m.write16(TASK + SCALE, c.scale_before);
        m.write32(TASK + HANDLER, SCALE_STEP);
        ASSERT_TRUE(m.call(SCALE_STEP));
        EXPECT_EQ(m.read16(TASK + SCALE), c.scale_after);
        EXPECT_EQ(m.read32(TASK + HANDLER), c.next);
        EXPECT_EQ(s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
    }
}

TEST(ChoiceScaleIn, DisplayOnlyHandlerLeavesScaleAndFlags) {
    GameMachine m;
    Services s;
    install_panel_services(m, s);
    m.write16(TASK + SCALE, 0x1234);
    m.write8(TASK + OBJECT_FLAGS, 0x81);
    m.write32(TASK + HANDLER, DISPLAY_ONLY);
    ASSERT_TRUE(m.call(DISPLAY_ONLY));
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
    EXPECT_EQ(m.read16(TASK + SCALE), 0x1234);
    EXPECT_EQ(m.read8(TASK + OBJECT_FLAGS), 0x81);
    EXPECT_EQ(m.read32(TASK + HANDLER), DISPLAY_ONLY);
}

// $02025C forms the parent from the A3 it finds; $020282 starts the action in D0 as found.
TEST(ChoiceScaleIn, LaterEntriesUseTheRegistersTheyFind) {
    {
        GameMachine m;
        Services s;
        install_panel_services(m, s);
        m.a(3) = 0x0800;
        m.write16(0x100800 + CHOICE_PHASE, PHASE_START);
        m.run_block(0x02025C);
        EXPECT_EQ(pending_call(m), (RecordedCall{INIT_OBJECT, 0x020278}));
        EXPECT_EQ(m.a(0), 0x0202B2u);
    }
    {
        GameMachine m;
        Services s;
        install_panel_services(m, s);
        m.d(0) = 0x0042;
        ASSERT_TRUE(m.call(0x020282));
        EXPECT_EQ(s.actions(), std::vector<uint16_t>{0x42});
        EXPECT_EQ(m.read32(TASK + HANDLER), SCALE_STEP);
    }
}

// The last word of the init record runs as a 6-cycle test of D0 (here BTST D1,D0, a word that
// fits), then the first panel's constructor loads its record and calls init_object_from_record.
TEST(ChoiceScaleIn, InitRecordEntryRunsIntoTheFirstPanel) {
    {
        GameMachine m;
        m.patch_rom(0x0202BE, {0x0300});
        m.a(4) = TASK;
        m.d(0) = 0x00000002;
        m.d(1) = 1;
        const Counters before = counters();
        m.run_block(0x0202BE);
        expect_added(before, 34, 3);
        EXPECT_EQ(pending_call(m), (RecordedCall{INIT_OBJECT, 0x0202CA}));
        EXPECT_EQ(m.a(0), 0x0207B0u);
        EXPECT_EQ(ccr() & 0x04, 0);  // bit 1 of D0 is set
    }
    GameMachine v;
    v.patch_rom(0x0202BE, {0x0300});
    v.a(4) = TASK;
    expect_verified_block(v, 0x0202BE);
}

}  // namespace
