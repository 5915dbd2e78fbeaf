// The afterimage cue-action switch: wait for the parent's cue ($CB behind a copy; $AC or $B0
// behind the fighter by its attack bits), count the delay down signed, then start $DD or $DE by
// the linked fighter's attack bits; the countdown goes on after the switch.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "54_scripted_effects_and_afterimages/afterimage_fixture.h"

namespace {

using namespace afterimage;

constexpr uint32_t SWITCH = 0x043184, CHECK_CUE = 0x0431EA;
constexpr uint32_t HOLDER = 0x101800;  // what A2 points at for the first instruction

struct Cue : Afterimage {
    Cue() {
        m.a(2) = HOLDER;
        m.write16(EFFECT + ACTION, 0x0010);
    }
};

TEST(AfterimageCueAction, CueDependsOnTheCopyAndTheParentsAttackBits) {
    struct Case { uint8_t index; uint32_t attack; uint16_t cue; };
    for (const Case& k : std::vector<Case>{{1, 0x00000000, 0xCB}, {5, 0x00AA0000, 0xCB},
                                          {0, 0x00020000, 0xAC}, {0, 0x00800000, 0xAC},
                                          {0, 0xFF55FFFF, 0xB0}}) {
        SCOPED_TRACE(testing::Message() << int(k.index) << " " << std::hex << k.attack);
        for (bool shown : {false, true}) {
            Cue e;
            uint32_t parent = k.index ? OTHER : OWNER;
            if (k.index) e.m.write16(EFFECT + PARENT, static_cast<uint16_t>(OTHER - 0x100000));
            e.m.write8(EFFECT + INDEX, k.index);
            e.m.write32(parent + ATTACK_DATA, k.attack);
            e.m.write16(parent + ACTION, shown ? k.cue : static_cast<uint16_t>(k.cue + 1));
            e.m.d(0) = 0xFFFF0000;
            ASSERT_TRUE(e.run(CHECK_CUE));
            EXPECT_EQ(e.m.a(3), parent);
            EXPECT_EQ(e.m.d(0), 0xFFFF0000u | k.cue);
            EXPECT_EQ(e.m.flag(FLAG_Z), shown ? 1 : 0);
            if (k.index == 0) {
                EXPECT_EQ(e.m.d(7), k.attack & 0x00AA0000);
            }
        }
    }
}

TEST(AfterimageCueAction, WaitsForTheCueThenCountsTheDelay) {
    // Copy 2 behind a copy: the cue is $CB. The delay decides the calls until the switch.
    struct Case { uint8_t delay; int calls_to_switch; };
    for (const Case& k : std::vector<Case>{{0, 1}, {1, 2}, {3, 4}, {0x80, 1}}) {
        SCOPED_TRACE(int(k.delay));
        Cue e;
        e.m.write16(EFFECT + PARENT, static_cast<uint16_t>(OTHER - 0x100000));
        e.m.write8(EFFECT + INDEX, 1);
        e.m.write8(EFFECT + LINGER, k.delay);
        e.m.write16(OTHER + ACTION, 0xCA);
        ASSERT_TRUE(e.run(SWITCH));
        EXPECT_EQ(e.m.flag(FLAG_Z), 0);
        EXPECT_EQ(e.m.read8(EFFECT + CUE_ARMED), 0);
        EXPECT_EQ(e.m.read8(EFFECT + CUE_COUNTDOWN), 0);
        e.m.write16(OTHER + ACTION, 0xCB);
        for (int call = 1; call <= k.calls_to_switch; ++call) {
            SCOPED_TRACE(call);
            ASSERT_TRUE(e.run(SWITCH));
            EXPECT_EQ(e.m.read8(EFFECT + CUE_ARMED), 1);
            bool switched = call == k.calls_to_switch;
            EXPECT_EQ(e.actions(), switched ? std::vector<uint16_t>{0xDE} : std::vector<uint16_t>{});
            e.m.write16(OTHER + ACTION, 0x0001);  // once armed the parent no longer counts
        }
        EXPECT_TRUE(services::every_action_flagged(e.s));
        // Showing $DE: left alone from now on.
        ASSERT_TRUE(e.run(SWITCH));
        EXPECT_TRUE(e.routines().empty());
        EXPECT_EQ(e.m.flag(FLAG_Z), 1);
    }
}

TEST(AfterimageCueAction, SwitchesToDDByTheLinkedFightersBitsAndRestartsIt) {
    Cue e;
    e.m.write8(EFFECT + INDEX, 0);  // copy 1: parent = the fighter
    e.m.write32(OWNER + ATTACK_DATA, 0x00080000);
    e.m.write16(OWNER + ACTION, 0xAC);
    e.m.write8(EFFECT + LINGER, 1);
    ASSERT_TRUE(e.run(SWITCH));
    EXPECT_TRUE(e.actions().empty());
    EXPECT_EQ(e.m.read8(EFFECT + CUE_COUNTDOWN), 0);
    ASSERT_TRUE(e.run(SWITCH));
    EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0xDD}));
    EXPECT_EQ(e.m.d(7), 0x00080000u);
    EXPECT_EQ(e.m.a(3), OWNER);
    // $DD is not left alone: the countdown runs on below zero and restarts $DD each call
    // until the byte wraps from $80 to $7F.
    ASSERT_TRUE(e.run(SWITCH));
    EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0xDD}));
    EXPECT_EQ(e.m.read8(EFFECT + CUE_COUNTDOWN), 0xFE);
    e.m.write8(EFFECT + CUE_COUNTDOWN, 0x80);
    ASSERT_TRUE(e.run(SWITCH));  // $80 still counts as negative
    EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0xDD}));
    EXPECT_EQ(e.m.read8(EFFECT + CUE_COUNTDOWN), 0x7F);
    ASSERT_TRUE(e.run(SWITCH));
    EXPECT_TRUE(e.actions().empty());
    EXPECT_EQ(e.m.read8(EFFECT + CUE_COUNTDOWN), 0x7E);
}

TEST(AfterimageCueAction, TheLinkedFighterNotTheParentPicksTheAction) {
    // Copy 3 behind a copy without the bits: the fighter's bits give $DD.
    Cue e;
    e.m.write16(EFFECT + PARENT, static_cast<uint16_t>(OTHER - 0x100000));
    e.m.write8(EFFECT + INDEX, 2);
    e.m.write16(OTHER + ACTION, 0xCB);
    e.m.write32(OTHER + ATTACK_DATA, 0);
    e.m.write32(OWNER + ATTACK_DATA, 0x00200000);
    e.m.d(7) = 0;
    ASSERT_TRUE(e.run(SWITCH));
    EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0xDD}));
    EXPECT_EQ(e.m.a(3), OWNER);
    EXPECT_EQ(e.m.d(7), 0x00200000u);
}

TEST(AfterimageCueAction, WordsInFrontOfTheBodyAndInsideTheCueLoad) {
    // $043184: ORI.L #$00006600,6(A2) before the body.
    Cue e;
    e.m.write32(HOLDER + 6, 0x11110011);
    e.m.write16(EFFECT + ACTION, 0xDE);
    ASSERT_TRUE(e.run(SWITCH));
    EXPECT_EQ(e.m.read32(HOLDER + 6), 0x11116611u);
    EXPECT_EQ(e.m.flag(FLAG_Z), 1);

    // $043208: ORI.L into the long at A4 + $286, the same ORI.L at A2 + 6, D0.w := $B0, compare.
    for (uint16_t action : {0xB0, 0xAC}) {
        Cue f;
        f.m.a(3) = OTHER;
        f.m.write16(OTHER + ACTION, action);
        f.m.write32(EFFECT + 0x286, 0x00000000);
        f.m.write32(HOLDER + 6, 0);
        f.m.d(0) = 0x12340000;
        ASSERT_TRUE(f.run(0x043208));
        EXPECT_EQ(f.m.read32(EFFECT + 0x286), 0x2E2B00C6u);
        EXPECT_EQ(f.m.read32(HOLDER + 6), 0x00006600u);
        EXPECT_EQ(f.m.d(0), 0x123400B0u);
        EXPECT_EQ(f.m.flag(FLAG_Z), action == 0xB0 ? 1 : 0);
    }
    for (uint32_t entry : {0x043184u, 0x0431A6u, 0x0431E8u, 0x0431EAu, 0x043206u, 0x043208u}) {
        SCOPED_TRACE(testing::Message() << std::hex << entry);
        Cue g;
        g.m.a(3) = OTHER;
        expect_verified_block(g.m, entry);
    }
}

}  // namespace
