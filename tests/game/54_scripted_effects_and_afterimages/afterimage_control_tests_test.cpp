// The afterimage control tests: the player's end test by afterimage_routine, the drop test
// (afterimage_aux 1), the wind-up test (aux 2 for copy 1, the copy in front ended for the
// others), the pause test on bit 7 of the fighter's byte +206, and the two end tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "54_scripted_effects_and_afterimages/afterimage_fixture.h"

namespace {

using namespace afterimage;

TEST(AfterimageControlTests, EndTestIsChosenPerPlayer) {
    // Player 0 ends on the fighter's state, player 1 never: the same fighter state both times.
    for (uint8_t player : {0, 1}) {
        SCOPED_TRACE(int(player));
        Afterimage e(player);
        e.m.write32(ROUTINE, END_ON_FIGHTER_STATE);
        e.m.write32(ROUTINE + 4, NO_END_TEST);
        e.m.write32(OWNER + FIGHTER_STATE, 0x00000008);
        e.m.d(0) = 0x55555555;
        ASSERT_TRUE(e.run(RUN_END_TEST));
        EXPECT_EQ(e.m.a(2), OWNER);
        EXPECT_EQ(e.m.a(0), player == 0 ? END_ON_FIGHTER_STATE : NO_END_TEST);
        EXPECT_EQ(e.m.flag(FLAG_Z), player == 0 ? 0 : 1);
        EXPECT_EQ(e.m.d(0), player == 0 ? 8u : 0u);
    }
    // Whatever the long holds is jumped to, with D0 = 4 x player.
    Afterimage e(1);
    constexpr uint32_t PROBE = 0x0FFE00;
    e.s.stand_in(PROBE);
    e.m.write32(ROUTINE + 4, PROBE);
    ASSERT_TRUE(e.run(RUN_END_TEST));
    ASSERT_EQ(e.s.calls_to(PROBE).size(), 1u);
    EXPECT_EQ(e.s.calls_to(PROBE)[0].d(0), 4u);
    EXPECT_EQ(e.s.calls_to(PROBE)[0].return_address, GameMachine::RETURN_SENTINEL);
}

TEST(AfterimageControlTests, EndOnFighterStateCountsBits3And4And8To15OfWord204) {
    struct Case { uint8_t end_byte; uint32_t state; bool ends; uint32_t d0; };
    for (const Case& k : std::vector<Case>{{0x00, 0x00000000, false, 0},
                                          {0x00, 0xFFFF00E7, false, 0},  // word +202, bits 0-2, 5-7
                                          {0x00, 0x00000008, true, 0x08},
                                          {0x00, 0x00000010, true, 0x10},
                                          {0x00, 0x00000100, true, 0x100},
                                          {0x00, 0x0000FFFF, true, 0xFF18},
                                          {0x80, 0x00000000, true, 0x77777777},  // D0 unchanged
                                          {0x01, 0x0000FF18, true, 0x77777777}}) {
        SCOPED_TRACE(testing::Message() << int(k.end_byte) << " " << std::hex << k.state);
        Afterimage e;
        e.m.a(2) = OWNER;
        e.m.write8(OWNER + END_SIGNAL, k.end_byte);
        e.m.write32(OWNER + FIGHTER_STATE, k.state);
        e.m.d(0) = 0x77777777;
        ASSERT_TRUE(e.run(END_ON_FIGHTER_STATE));
        EXPECT_EQ(e.m.flag(FLAG_Z), k.ends ? 0 : 1);
        EXPECT_EQ(e.m.d(0), k.d0);
    }
    Afterimage e;
    e.m.d(0) = 0x77777777;
    e.m.flag(FLAG_C) = 1;
    ASSERT_TRUE(e.run(NO_END_TEST));
    EXPECT_EQ(e.m.d(0), 0u);
    EXPECT_EQ(e.m.flag(FLAG_Z), 1);
}

TEST(AfterimageControlTests, AuxOneDropsTheCopiesAuxTwoWindsUpTheFirst) {
    for (uint8_t player : {0, 1}) {
        for (uint8_t aux : {0x00, 0x01, 0x02, 0x03, 0x81}) {
            SCOPED_TRACE(testing::Message() << int(player) << " " << int(aux));
            Afterimage e(player);
            e.m.write8(AUX + (player ^ 1), 0x01);  // the other player's byte counts for nothing
            e.aux(aux);
            e.m.d(0) = 0xFFFFFFFF;
            ASSERT_TRUE(e.run(TEST_AUX_ONE));
            EXPECT_EQ(e.m.flag(FLAG_Z), aux == 1 ? 1 : 0);
            EXPECT_EQ(e.m.a(2), OWNER);
            EXPECT_EQ(e.m.a(0), AUX);
            EXPECT_EQ(e.m.d(0), player);

            e.m.write8(AUX + (player ^ 1), 0x02);
            e.m.write8(EFFECT + INDEX, 0);
            e.m.d(0) = 0xFFFFFFFF;
            e.m.a(0) = EFFECT;  // the table's address is loaded, not found
            ASSERT_TRUE(e.run(CHECK_OWNER_OR_PLAYER));
            EXPECT_EQ(e.m.flag(FLAG_Z), aux == 2 ? 0 : 1);
            EXPECT_EQ(e.m.d(0), aux == 2 ? 1u : 0u);
            EXPECT_EQ(e.m.a(0), AUX);
        }
    }
}

TEST(AfterimageControlTests, LaterCopiesWindUpWhenTheCopyInFrontHasEnded) {
    for (uint8_t ended : {0x00, 0x01, 0x80}) {
        SCOPED_TRACE(int(ended));
        Afterimage e;
        e.m.write16(EFFECT + PARENT, static_cast<uint16_t>(OTHER - 0x100000));
        e.m.write8(EFFECT + INDEX, 3);
        e.aux(2);  // only copy 1 reads it
        e.m.write8(OTHER + END_SIGNAL, ended);
        e.m.d(0) = 0x99999999;
        ASSERT_TRUE(e.run(CHECK_OWNER_OR_PLAYER));
        EXPECT_EQ(e.m.flag(FLAG_Z), ended ? 0 : 1);
        EXPECT_EQ(e.m.a(3), OTHER);
        EXPECT_EQ(e.m.d(0), 0x99999999u);
    }
    // Entered in the byte test's operand: ORI.L #$67000012,D2, then the same path.
    Afterimage e;
    e.m.write16(EFFECT + PARENT, static_cast<uint16_t>(OTHER - 0x100000));
    e.m.write8(OTHER + END_SIGNAL, 1);
    e.m.d(2) = 0x00000100;
    ASSERT_TRUE(e.run(0x0430BC));
    EXPECT_EQ(e.m.d(2), 0x67000112u);
    EXPECT_EQ(e.m.a(3), OTHER);
    EXPECT_EQ(e.m.flag(FLAG_Z), 0);
}

TEST(AfterimageControlTests, PauseBitSwitchesToThePauseEntry) {
    struct Case { bool bit; uint32_t pending; uint32_t handler_after, pending_after; };
    for (const Case& k : std::vector<Case>{{false, 0, DELAY_HANDLER, 0},
                                          {true, 0, PAUSE_INSTALL, DELAY_HANDLER},
                                          {true, FOLLOW_STATE, DELAY_HANDLER, FOLLOW_STATE}}) {
        SCOPED_TRACE(testing::Message() << k.bit << " " << std::hex << k.pending);
        Afterimage e;
        e.pause_bit(k.bit);
        e.m.write32(EFFECT + HANDLER, DELAY_HANDLER);
        e.m.write32(EFFECT + PENDING, k.pending);
        e.m.d(0) = 0x44444444;
        ASSERT_TRUE(e.run(SET_HANDLER_IF_LINKED));
        EXPECT_EQ(e.m.a(2), OWNER);
        EXPECT_EQ(e.m.flag(FLAG_Z), k.bit ? 0 : 1);  // a pending switch still answers Z clear
        EXPECT_EQ(e.handler(), k.handler_after);
        EXPECT_EQ(e.m.read32(EFFECT + PENDING), k.pending_after);
        if (k.bit) {
            ASSERT_EQ(e.s.calls_to(SET_TASK_HANDLER).size(), 1u);
            EXPECT_EQ(e.s.calls_to(SET_TASK_HANDLER)[0].d(0), PAUSE_INSTALL);
            EXPECT_EQ(e.s.calls_to(SET_TASK_HANDLER)[0].d(1), DELAY_HANDLER);
            EXPECT_EQ(e.m.d(0), 1u);
        } else {
            EXPECT_TRUE(e.routines().empty());
            EXPECT_EQ(e.m.d(0), 0x44444444u);
        }
    }
    // The resume points: the branch with its Z flag, and the return of set_task_handler.
    Afterimage e;
    e.m.flag(FLAG_Z) = 1;
    ASSERT_TRUE(e.run(0x04303C));
    EXPECT_TRUE(e.routines().empty());
    EXPECT_EQ(e.m.flag(FLAG_Z), 1);
    e.m.flag(FLAG_Z) = 0;
    e.m.write32(EFFECT + HANDLER, FOLLOW_STATE);
    ASSERT_TRUE(e.run(0x04303C));
    EXPECT_EQ(e.s.calls_to(SET_TASK_HANDLER).at(0).d(1), FOLLOW_STATE);
    ASSERT_TRUE(e.run(0x043050));
    EXPECT_EQ(e.m.d(0), 1u);
    EXPECT_EQ(e.m.flag(FLAG_Z), 0);
}

}  // namespace
