// The left dash (action $71 at -3.0 for 61 passes, then action $72 until it ends) and the
// delayed mover's unseen wait and its flight until the X word is 288 or less.
#include <gtest/gtest.h>

#include <cstdint>

#include "34_object_initialisation_and_spawners/scenery_object_services.h"

namespace {

using namespace scenery_objects;

// set_object_action for these tests: starting an action clears the animation's end flag as in
// the game; it also clears bit 6 of +127 so that each start must set it again.
void stand_in_action_clearing_end_flag(ServiceLog& log) {
    log.stand_in(SET_OBJECT_ACTION, services::service_effects::clears_end_and_action_flags(), 16, true);
}

// The constructor's own call counts as pass 1, so the totals below include it, and one object is
// followed from construction to removal. Counts and flags carry over from block to block, so the
// order of the calls matters.
TEST(LeftDashObject, RunsSixtyOnePassesThenWaitsForTheEndOfAction72) {
    GameMachine m;
    ServiceLog log;
    stand_in_object_services(m, log);
    stand_in_action_clearing_end_flag(log);
    m.a(4) = BLOCK;
    ASSERT_TRUE(m.call(0x014CDE));
    EXPECT_EQ(log.records(), std::vector<uint32_t>{0x015B4C});
    EXPECT_EQ(log.actions(), std::vector<uint16_t>{0x71});
    EXPECT_EQ(log.sounds(), std::vector<uint16_t>{0x18C5});
    // $FFFD0000 is -3.0 as a signed 16.16 value.
    EXPECT_EQ(m.read32(BLOCK + 52), 0xFFFD0000u);
    // With 59 left after pass 1, pass n leaves 60 - n: pass 60 leaves 0 without ending the dash,
    // and pass 61 borrows to $FFFF and starts action $72.
    EXPECT_EQ(m.read16(BLOCK + 22), 59);
    EXPECT_EQ(m.read32(BLOCK), 0x014D14u);
    EXPECT_EQ(log.updates(), 1);
    EXPECT_EQ(log.displays(), 1);

    int pass = 1;
    // The limit of 100 stops a handler that never changes from hanging the test; the check for 61
    // then fails instead.
    while (m.read32(BLOCK) == 0x014D14 && pass < 100) {
        ++pass;
        ASSERT_TRUE(m.call(0x014D14));
    }
    EXPECT_EQ(pass, 61);
    EXPECT_EQ(log.actions(), (std::vector<uint16_t>{0x71, 0x72}));
    EXPECT_TRUE(log.action_flag_set());
    EXPECT_EQ(m.read16(BLOCK + 22), 0xFFFF);
    EXPECT_EQ(m.read32(BLOCK), 0x014D40u);
    EXPECT_EQ(log.updates(), 61);  // the pass of action $72 is drawn too
    EXPECT_EQ(log.displays(), 61);

    // Starting action $72 left the end flag clear, so this pass only updates and draws, taking
    // both counts to 62. The next one finds bit 7 of +126 set and removes the object before either
    // service, so the counts stay there.
    ASSERT_TRUE(m.call(0x014D40));
    EXPECT_EQ(log.updates(), 62);
    m.write8(BLOCK + 126, 0x80);
    ASSERT_TRUE(m.call(0x014D40));
    EXPECT_EQ(m.read32(BLOCK), REMOVE_TASK);
    EXPECT_EQ(log.updates(), 62);
    EXPECT_EQ(log.displays(), 62);
    EXPECT_EQ(m.read32(BLOCK + 52), 0xFFFD0000u);
}

TEST(LeftDashObject, EndWaitRemovesOnlyOnBit7) {
    struct Case {
        uint8_t anim_flags;
        bool removed;
    };
    // $FF and $7F differ only in bit 7, so the pair shows that the other bits neither cause a
    // removal nor prevent one.
    const Case cases[] = {{0x80, true}, {0xFF, true}, {0x7F, false}, {0x00, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anim_flags);
        GameMachine m;
        ServiceLog log;
        stand_in_object_services(m, log);
        m.a(4) = BLOCK;
        m.write8(BLOCK + 126, c.anim_flags);
        // The handler slot is not written by the test, so the $014D40 found in the kept rows was
        // stored by entering at $014D3A.
        ASSERT_TRUE(m.call(0x014D3A));
        EXPECT_EQ(m.read32(BLOCK), c.removed ? REMOVE_TASK : 0x014D40u);
        EXPECT_EQ(log.updates(), c.removed ? 0 : 1);
        EXPECT_EQ(log.displays(), c.removed ? 0 : 1);
    }
}

// A count of 0 ends the state in that pass; the new action clears a stale end flag first.
TEST(LeftDashObject, CountOfZeroStartsAction72AndDrawsDespiteAStaleEndFlag) {
    GameMachine m;
    ServiceLog log;
    stand_in_object_services(m, log);
    stand_in_action_clearing_end_flag(log);
    m.a(4) = BLOCK;
    m.write16(BLOCK + 22, 0);
    // The borrow leads to the end wait within the same call. If the start of action $72 did not
    // clear this bit first, the object would be removed undrawn.
    m.write8(BLOCK + 126, 0x80);
    ASSERT_TRUE(m.call(0x014D0E));
    EXPECT_EQ(m.read16(BLOCK + 22), 0xFFFF);
    EXPECT_EQ(log.actions(), std::vector<uint16_t>{0x72});
    EXPECT_EQ(m.read32(BLOCK), 0x014D40u);
    EXPECT_EQ(log.updates(), 1);
    EXPECT_EQ(log.displays(), 1);
}

TEST(DelayedLeftMover, WaitsUnseenThenStartsAction6F) {
    struct Case {
        uint16_t count, count_after;
        bool launched;
    };
    // Reaching 0 is not enough: 1 becomes 0 and still waits, and only the pass that takes 0 to
    // $FFFF launches.
    const Case cases[] = {{30, 29, false}, {1, 0, false}, {0, 0xFFFF, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        GameMachine m;
        ServiceLog log;
        stand_in_object_services(m, log);
        bool launched = false;
        // The launch code is replaced by a flag, so a launching row stops there: it shows action
        // $6F but still has the waiting handler and no update or display.
        m.stand_in(0x014D86, [&launched](GameMachine&) { launched = true; });
        m.a(4) = BLOCK;
        m.write32(BLOCK, 0x014D6C);
        m.write16(BLOCK + 22, c.count);
        ASSERT_TRUE(m.call(0x014D6C));
        EXPECT_EQ(m.read16(BLOCK + 22), c.count_after);
        EXPECT_EQ(launched, c.launched);
        EXPECT_EQ(log.actions(), c.launched ? std::vector<uint16_t>{0x6F} : std::vector<uint16_t>{});
        EXPECT_TRUE(log.action_flag_set());
        EXPECT_EQ(log.updates() + log.displays(), 0);
        EXPECT_EQ(m.read32(BLOCK), 0x014D6Cu);
    }
}

TEST(DelayedLeftMover, FliesUntilTheXWordIs288OrLess) {
    struct Case {
        uint16_t x;
        bool removed;
    };
    // The X word is compared as signed: $FFF0 is -16 and is removed, while $7FFF is 32767 and
    // flies on. An unsigned test would keep $FFF0.
    const Case cases[] = {{288, true}, {289, false}, {0xFFF0, true}, {0x7FFF, false}, {0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        GameMachine m;
        ServiceLog log;
        stand_in_object_services(m, log);
        bool tail = false;
        // The flag replaces the code from $014DAE on, so a kept row proves only one update and the
        // arrival there, not a display.
        m.stand_in(0x014DAE, [&tail](GameMachine&) { tail = true; });
        m.a(4) = BLOCK;
        m.write32(BLOCK, 0x014D9E);
        m.write16(BLOCK + 32, c.x);
        ASSERT_TRUE(m.call(0x014D9E));
        EXPECT_EQ(m.read32(BLOCK), c.removed ? REMOVE_TASK : 0x014D9Eu);
        EXPECT_EQ(log.updates(), c.removed ? 0 : 1);
        EXPECT_EQ(tail, !c.removed);
    }
}

}  // namespace
