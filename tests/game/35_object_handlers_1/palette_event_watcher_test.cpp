// The palette-event watcher and its four effect objects, run for a pass each with the services
// stood in.
#include <gtest/gtest.h>

#include <cstdint>

#include "stage_object_services.h"

namespace {

using namespace stage_objects;

// Checks a watcher that polls a flag word and, when it is non-zero, clears it, queues one sound
// and creates four effect objects. The effects' constructors load a record, start an action and
// install a placement step; the play step at 0x0138A2 then draws until bit 7 of ANIM_FLAGS reports
// the end of the action. The tests call single steps directly and read the log of stood-in
// services, so the steps are checked apart from each other.
constexpr uint32_t PALETTE_EVENT_FLAG = 0x107F5C;

TEST(PaletteEventWatcher, AnyNonZeroFlagQueuesTheSoundAndCreatesTheFourEffects) {
    // The whole word counts: 0x0001 has an empty high byte, 0x8000 an empty low byte, and the last
    // two are negative.
    for (uint16_t flag : {uint16_t{0x0001}, uint16_t{0xFFFF}, uint16_t{0x8000}}) {
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write32(TASK + HANDLER, 0x013784);
        m.write16(PALETTE_EVENT_FLAG, flag);
        ASSERT_TRUE(m.call(0x013784));
        // The flag must be cleared here because the watcher keeps its handler; left set, it would
        // create four more effects on the next pass.
        EXPECT_EQ(m.read16(PALETTE_EVENT_FLAG), 0);
        EXPECT_EQ(s.sounds(), (std::vector<uint16_t>{0x18BD}));
        EXPECT_EQ(s.created(), (std::vector<Created>{{0x0137E6, 0x6511, 0},
                                                   {0x013806, 0x6512, 0},
                                                   {0x013826, 0x6513, 0},
                                                   {0x013846, 0x6514, 0}}));
        EXPECT_EQ(m.read32(TASK + HANDLER), 0x013784u);
    }
}

TEST(PaletteEventWatcher, ZeroFlagDoesNothing) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.write32(TASK + HANDLER, 0x013784);
    ASSERT_TRUE(m.call(0x013784));
    EXPECT_TRUE(s.routines().empty());
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x013784u);
}

TEST(PaletteEffect, ConstructorsTakeRecordActionAndPlacementStep) {
    struct Case {
        uint32_t entry, record;
        uint16_t action;
        uint32_t placement;
    };
    // The effects come in pairs: the first two share record, action and placement step, and so do
    // the last two.
    const Case cases[] = {{0x0137E6, 0x0138E2, 0x39, 0x013866},
                          {0x013806, 0x0138E2, 0x39, 0x013866},
                          {0x013826, 0x0138F0, 0x3A, 0x013884},
                          {0x013846, 0x0138F0, 0x3A, 0x013884}};
    for (const Case& c : cases) {
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write32(TASK + HANDLER, c.entry);
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(s.records(), (std::vector<uint32_t>{c.record})) << std::hex << c.entry;
        EXPECT_EQ(s.actions(), (std::vector<uint16_t>{c.action}));
        EXPECT_FALSE(s.action_without_bit_6());
        EXPECT_EQ(m.read32(TASK + HANDLER), c.placement);
        EXPECT_EQ(s.routines(), (std::vector<uint32_t>{INIT_OBJECT, SET_ACTION}));
    }
}

TEST(PaletteEffect, ResumeOfEffectCStartsTheActionInD0) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    // This entry lies past the load of D0, so the low word 0x0045 is taken as the action in place
    // of the constructor's own 0x3A.
    m.d(0) = 0x00120045;
    ASSERT_TRUE(m.call(0x013832));
    EXPECT_EQ(s.actions(), (std::vector<uint16_t>{0x45}));
    EXPECT_FALSE(s.action_without_bit_6());
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x013884u);
}

TEST(PaletteEffect, EntryInsideTheHandlerStoreOrsIntoD1) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    // The entry falls on the address operand of the store, whose low byte 0x66 becomes the OR
    // value: 0x11 OR 0x66 = 0x77. The store itself is skipped, so the handler stays unchanged.
    m.d(1) = 0xAAAA0011;
    m.write32(TASK + HANDLER, 0x0138A2);
    ASSERT_TRUE(m.call(0x013800));
    EXPECT_EQ(m.d(1), 0xAAAA0077u);
    EXPECT_EQ(ccr() & 0x0F, 0x00);
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x0138A2u);
}

TEST(PaletteEffect, PlayDrawsUntilTheActionHasEndedThenRemovesWithoutDrawing) {
    for (bool ended : {false, true}) {
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write32(TASK + HANDLER, 0x0138A2);
        // 0x7F sets every bit except bit 7, so the play step must go on drawing whatever the lower
        // bits say.
        m.write8(TASK + ANIM_FLAGS, ended ? 0x80 : 0x7F);
        ASSERT_TRUE(m.call(0x0138A2));
        EXPECT_EQ(m.read32(TASK + HANDLER), ended ? REMOVE_TASK : 0x0138A2u);
        const std::vector<uint32_t> drawn{UPDATE, DISPLAY};
        EXPECT_EQ(s.routines(), ended ? std::vector<uint32_t>() : drawn);
    }
}

// Entered on the branch's displacement: OR.B #$B9 into (A0), OR.B #$F8 into D0, then display.
TEST(PaletteEffect, PlayTailEntryInsideTheBranchOrsThenDisplays) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.a(0) = 0x100200;
    // 0x02 OR 0xB9 = 0xBB in memory, and 0x01 OR 0xF8 = 0xF9 in D0 below; the update call is
    // passed over.
    m.write8(0x100200, 0x02);
    m.d(0) = 0x12345601;
    ASSERT_TRUE(m.call(0x0138AA));
    EXPECT_EQ(m.read8(0x100200), 0xBB);
    EXPECT_EQ(m.d(0), 0x123456F9u);
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{DISPLAY}));
}

}  // namespace
