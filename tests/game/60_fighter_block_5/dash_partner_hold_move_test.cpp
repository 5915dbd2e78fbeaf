// The dash and partner-hold move ($04C1B4) and its partner's attack chain ($04C3B0).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_5_fixture.h"

namespace {

using namespace block5;

constexpr uint32_t PLAYER_MOVE_FLAGS = 0x108A84, SCROLL_BLOCK_COUNTER = 0x100A44;

// With the player's byte set the move dashes; without it the attack starts in the first pass.
TEST(Block5DashHold, StartWithAndWithoutTheDash) {
    for (uint8_t player : {0, 1}) {
        for (uint8_t flag : {0x00, 0x01}) {
            SCOPED_TRACE(testing::Message() << int(player) << " " << int(flag));
            Block5 b;
            b.m.write8(P1 + PLAYER, player);
            b.m.write8(PLAYER_MOVE_FLAGS + player, flag);
            b.m.write8(PLAYER_MOVE_FLAGS + (player ^ 1), 0x01 ^ flag);
            b.m.write8(P1 + MOVE_FLAGS, 0xE7);
            b.m.write8(P1 + 170, 9);
            b.m.write8(P1 + 171, 9);
            ASSERT_TRUE(b.pass(0x04C1B4));
            if (flag) {
                EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_EXTRA_VEL, SET_EXTRA_ACCEL, SET_OBJECT_ACTION,
                                                               MOTION_STEP, UPDATE_FIGHTER, HIT_LIST}));
                EXPECT_TRUE(b.new_hit_code(8));
                EXPECT_EQ(b.m.read8(P1 + 170), 0);
                EXPECT_EQ(b.m.read8(P1 + 171), 0);
                EXPECT_EQ(b.m.read8(P1 + MOVE_FLAGS), 0x07);
                EXPECT_EQ(b.d0_values(SET_EXTRA_VEL), (std::vector<uint32_t>{0x00060000}));
                EXPECT_EQ(b.d0_values(SET_EXTRA_ACCEL), (std::vector<uint32_t>{0x00003000}));
                EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x025C}));
                EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x04C21Eu);
            } else {
                EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_STATE, SET_ATTACK_DATA, SET_OBJECT_ACTION,
                                                               UPDATE_FIGHTER, HIT_LIST}));
                EXPECT_EQ(b.m.read8(P1 + MOVE_FLAGS), 0xE7);
                EXPECT_EQ(b.m.read8(P1 + 170), 9);
                EXPECT_EQ(b.attack_values(), (std::vector<uint32_t>{0x00004000}));
                EXPECT_TRUE(b.new_hit_code(0x62));
                EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00CE}));
                EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x04C2BAu);
            }
            EXPECT_TRUE(b.closed());
        }
    }
}

// The dash: bit 5 first (the attack in the same pass once bit 7 is also set), bit 7 alone ends
// the move through finish_fighter_move.
TEST(Block5DashHold, DashPasses) {
    struct Case {
        uint32_t state;
        uint8_t anim;
        std::vector<uint32_t> calls;
        uint32_t handler;
    };
    const std::vector<Case> cases = {
        {0x04C21E, 0x00, {MOTION_STEP, UPDATE_FIGHTER, HIT_LIST}, 0x04C21E},
        {0x04C21E, 0x80, {FINISH_FIGHTER_MOVE}, 0x04C21E},
        {0x04C21E, 0x20, {MOTION_STEP, UPDATE_FIGHTER, HIT_LIST}, 0x04C25C},
        {0x04C21E, 0xA0, {RESET_FIGHTER_STATE, SET_ATTACK_DATA, SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}, 0x04C2BA},
        {0x04C25C, 0x20, {MOTION_STEP, UPDATE_FIGHTER, HIT_LIST}, 0x04C25C},
        {0x04C25C, 0x80, {RESET_FIGHTER_STATE, SET_ATTACK_DATA, SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}, 0x04C2BA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.state << " " << int(c.anim));
        Block5 b;
        b.m.write8(P1 + ANIM_FLAGS, c.anim);
        ASSERT_TRUE(b.pass(c.state));
        EXPECT_EQ(b.routines(), c.calls);
        EXPECT_EQ(b.m.read32(P1 + HANDLER), c.handler);
    }
}

// The attack: its cue's sound, and at its end the partner's chain; the hold starts next pass.
TEST(Block5DashHold, AttackAndHold) {
    for (uint8_t cue : {0x00, 0x01}) {
        Block5 b;
        b.m.write8(P1 + ACTION_FLAGS, cue | 0x40);
        b.m.write8(P1 + ANIM_FLAGS, 0x80);
        ASSERT_TRUE(b.pass(0x04C2BA));
        EXPECT_EQ(b.sounds(), cue ? std::vector<uint16_t>{0x1E6F} : std::vector<uint16_t>{});
        EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), 0x40);
        EXPECT_TRUE(b.partner_switching_to(0x04C3B0));
        EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x04C30Au);
        EXPECT_TRUE(b.closed());
    }
    Block5 h;
    h.m.write8(P1 + ACTION_FLAGS, 0x01);
    ASSERT_TRUE(h.pass(0x04C30A));
    EXPECT_EQ(h.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(h.sounds(), (std::vector<uint16_t>{0x1E70}));
    EXPECT_EQ(h.actions(), (std::vector<uint16_t>{0x00CF}));
    EXPECT_EQ(h.m.read16(P1 + TIMER), 90);
    EXPECT_EQ(h.m.read32(P1 + HANDLER), 0x04C348u);
    EXPECT_EQ(h.m.read8(P1 + CLOSING_MARK), 0x55);
}

// The hold counts only while link_state is non-zero; each counted pass keeps the scroll block
// counter at 2; the pass whose decrement leaves zero or less, or link_state 0, ends it. The test
// is the signed one of the subtraction: $8000 less 1 overflows and ends the hold too.
TEST(Block5DashHold, Holding) {
    struct Case {
        uint8_t link;
        uint16_t timer, timer_after;
        bool ends;
    };
    for (uint32_t state : {0x04C348u, 0x04C360u}) {
        for (const Case& c : {Case{1, 90, 89, false}, Case{3, 2, 1, false}, Case{1, 1, 0, true}, Case{0, 40, 40, true},
                              Case{1, 0x8000, 0x7FFF, true}, Case{1, 0x8002, 0x8001, true}, Case{1, 0x7FFF, 0x7FFE, false},
                              Case{1, 0, 0xFFFF, true}}) {
            SCOPED_TRACE(testing::Message() << std::hex << state << " " << int(c.link) << " " << c.timer);
            Block5 b;
            b.m.write8(P1 + LINK_STATE, c.link);
            b.m.write16(P1 + TIMER, c.timer);
            b.m.write16(SCROLL_BLOCK_COUNTER, 7);
            ASSERT_TRUE(b.pass(state));
            EXPECT_EQ(b.m.read16(P1 + TIMER), c.timer_after);
            EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x04C360u);
            if (c.ends) {
                EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_ATTACK_POINTER, SET_OBJECT_ACTION,
                                                               END_AFTER_ANIMATION}));
                EXPECT_EQ(b.d0_values(SET_ATTACK_POINTER), (std::vector<uint32_t>{0x80000000}));
                EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00D0}));
                EXPECT_EQ(b.m.read16(SCROLL_BLOCK_COUNTER), 7);
            } else {
                EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
                EXPECT_EQ(b.m.read16(SCROLL_BLOCK_COUNTER), 2);
                EXPECT_TRUE(b.closed());
            }
        }
    }
    // $04C348 with the cue: its sound once, the byte cleared.
    Block5 s;
    s.m.write8(P1 + ACTION_FLAGS, 0x03);
    s.m.write8(P1 + LINK_STATE, 1);
    s.m.write16(P1 + TIMER, 9);
    ASSERT_TRUE(s.pass(0x04C348));
    EXPECT_EQ(s.sounds(), (std::vector<uint16_t>{0x1E70}));
    EXPECT_EQ(s.m.read8(P1 + ACTION_FLAGS), 0x02);
}

// Stray entries: $04C1D0 and $04C1E0 start the dash part way (the latter masks the D1 it finds);
// $04C2A8 starts the action in D0; $04C2C4 queues the attack's sound without a test; $04C34A
// queues the hold's sound without a test; $04C278 ORs two longs into the stack, moves A4 down
// a byte and adds 3 there before the attack start.
TEST(Block5DashHold, StrayEntries) {
    Block5 m;
    m.m.d(1) = 0x12345678;
    m.m.write8(P1 + 170, 9);
    m.m.write8(P1 + 169, 9);
    ASSERT_TRUE(m.pass(0x04C1E0));
    EXPECT_EQ(m.m.read8(P1 + MOVE_FLAGS), 0x18);
    EXPECT_EQ(m.m.read8(P1 + 170), 9);
    EXPECT_EQ(m.m.read8(P1 + 169), 9);
    EXPECT_EQ(m.actions(), (std::vector<uint16_t>{0x025C}));

    Block5 c;
    c.m.write8(P1 + 169, 9);
    c.m.write8(P1 + 168, 9);
    c.m.write8(P1 + HIT_CODE, 0x77);
    ASSERT_TRUE(c.pass(0x04C1D0));
    EXPECT_EQ(c.m.read8(P1 + 169), 9);
    EXPECT_EQ(c.m.read8(P1 + 168), 0);
    EXPECT_EQ(c.m.read8(P1 + HIT_CODE), 0x77);

    Block5 a;
    a.m.d(0) = 0x0123;
    ASSERT_TRUE(a.pass(0x04C2A8));
    EXPECT_EQ(a.actions(), (std::vector<uint16_t>{0x0123}));
    EXPECT_EQ(a.m.read32(P1 + HANDLER), 0x04C2BAu);

    for (uint32_t entry : {0x04C2C4u, 0x04C34Au}) {
        Block5 s;
        ASSERT_TRUE(s.m.call(entry));
        EXPECT_EQ(s.sounds(), (std::vector<uint16_t>{entry == 0x04C2C4 ? uint16_t{0x1E6F} : uint16_t{0x1E70}}));
    }

    // One block from $04C278: the longs at A7 (+1, a long access with bit 0 of the address
    // cleared) and at A7 + D0.w + 4, then A4 one byte down and 3 added there.
    Block5 k;
    k.m.a(4) = P1 + 1;
    k.m.write8(P1, 0x05);
    k.m.a(7) = 0x10F000;
    k.m.write32(0x10F000, 0x00000001);
    k.m.write32(0x10F00C, 0x00000000);
    k.m.d(0) = 8;
    k.m.run_block(0x04C278);
    EXPECT_EQ(k.m.read32(0x10F000), 0x6606197Du);
    EXPECT_EQ(k.m.read32(0x10F00C), 0x4E754EB9u);
    EXPECT_EQ(k.m.a(4), P1);
    EXPECT_EQ(k.m.read8(P1), 0x08);
    EXPECT_EQ(k.m.pc(), 0x04C28Au);
}

TEST(Block5PartnerHoldB, StartCreatesTheEffects) {
    Block5 b;
    b.m.write16(P1 + ACTION, 0xCE);
    b.m.write8(PARTNER + SIDE_FLAGS, 0x00);
    ASSERT_TRUE(b.partner_pass(0x04C3B0));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A4C}));
    EXPECT_EQ(b.m.read16(PARTNER + VARIANT), 22);
    EXPECT_EQ(b.m.read8(PARTNER + SIDE_FLAGS), 17);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x014F}));
    EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{0x04C506, 0x04C510, 0x04C51A, 0x04C524, 0x04C52E, 0x04C538}));
    EXPECT_TRUE(fighter::tasks_owned_by(b.s, PARTNER));
    EXPECT_EQ(b.m.read32(PARTNER + HANDLER), 0x04C44Eu);
    EXPECT_EQ(b.routines().back(), HIT_LIST);
    EXPECT_TRUE(b.closed_at(PARTNER));
}

// The first phase keeps the partner while the fighter plays $CE or $CF; the second only while
// it plays $CF, for 300 counted passes; the release sets the fighter's link_state to 3.
TEST(Block5PartnerHoldB, Phases) {
    struct Case {
        uint32_t state;
        uint16_t fighter_action, timer;
        uint8_t anim;
        bool released;
        uint16_t timer_after;
    };
    const Case cases[] = {
        {0x04C44E, 0xCE, 5, 0x00, false, 5},   {0x04C44E, 0xCF, 5, 0x00, false, 5},
        {0x04C44E, 0xD0, 5, 0x00, true, 5},    {0x04C44E, 0xCF, 5, 0x80, false, 299},
        {0x04C44E, 0xCE, 5, 0x80, true, 300},  {0x04C4A8, 0xCF, 1, 0x00, false, 0},
        {0x04C4A8, 0xCF, 0, 0x00, true, 0xFFFF}, {0x04C4A8, 0xCE, 9, 0x00, true, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.state << " " << c.fighter_action << " " << c.timer);
        Block5 b;
        b.m.write16(P1 + ACTION, c.fighter_action);
        b.m.write16(PARTNER + TIMER, c.timer);
        b.m.write8(PARTNER + ANIM_FLAGS, c.anim);
        b.m.write8(P1 + LINK_STATE, 1);
        ASSERT_TRUE(b.partner_pass(c.state));
        EXPECT_EQ(b.m.read16(PARTNER + TIMER), c.timer_after);
        EXPECT_EQ(b.m.read8(P1 + LINK_STATE), c.released ? 3 : 1);
        EXPECT_EQ(b.routines().back(), c.released ? PARTNER_ATTACK : HIT_LIST);
        // The end of the first phase's animation installs the second phase.
        if (!c.released) {
            EXPECT_EQ(b.m.read32(PARTNER + HANDLER), c.anim ? 0x04C4A8u : c.state);
        }
        std::vector<uint16_t> actions;
        if (c.anim) actions.push_back(0x0150);
        if (c.released) actions.push_back(0x0151);
        EXPECT_EQ(b.actions(), actions);
    }
}

}  // namespace
