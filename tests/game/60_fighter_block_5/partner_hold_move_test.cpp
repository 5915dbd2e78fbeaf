// The partner hold move ($04BD4C): the fighter's opening, hold and end, and the holding
// partner's states ($04BE64) with its release.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_5_fixture.h"

namespace {

using namespace block5;

TEST(Block5PartnerHold, StartAndOpening) {
    Block5 b;
    ASSERT_TRUE(b.pass(0x04BD4C));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_OBJECT_ACTION,
                                                   UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.attack_values(), (std::vector<uint32_t>{0x00008000}));
    EXPECT_TRUE(b.new_hit_code(0x5E));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xCA}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x04BD82u);
    EXPECT_TRUE(b.closed());

    Block5 e;
    e.m.write8(P1 + ACTION_FLAGS, 0x01);
    e.m.write8(P1 + ANIM_FLAGS, 0x80);
    e.m.write32(PARTNER + PENDING, 0x00012345);
    ASSERT_TRUE(e.pass(0x04BD82));
    EXPECT_EQ(e.sounds(), (std::vector<uint16_t>{0x1E6D}));
    EXPECT_EQ(e.m.read32(P1 + HANDLER), 0x04BDD0u);
    EXPECT_TRUE(e.partner_switching_to(0x04BE64));
    EXPECT_TRUE(e.closed());
}

// The pass of $04BDD0: the $CA cue's sound still, action $CB, 34 passes, no update mark.
TEST(Block5PartnerHold, HoldStarts) {
    Block5 b;
    b.m.write8(P1 + ACTION_FLAGS, 0x01);
    ASSERT_TRUE(b.pass(0x04BDD0));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1E6E}));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xCB}));
    EXPECT_EQ(b.m.read16(P1 + TIMER), 34);
    EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x04BE0Eu);
    EXPECT_EQ(b.m.read8(P1 + CLOSING_MARK), 0x55);
}

// $04BE0E counts like $04BE28 and takes it as handler once the cue comes; the hold ends at once
// with link_state 0, or on the pass whose decrement leaves zero or less (the signed test of the
// subtraction, which $8000 less 1 fails by its overflow).
TEST(Block5PartnerHold, Holding) {
    struct Case {
        uint8_t link;
        uint16_t timer, timer_after;
        bool ends;
    };
    const Case cases[] = {{1, 34, 33, false}, {3, 2, 1, false}, {1, 1, 0, true},       {0, 5, 5, true},
                          {1, 0, 0xFFFF, true}, {1, 0x8000, 0x7FFF, true}, {1, 0x8001, 0x8000, true}, {1, 0x7FFF, 0x7FFE, false}};
    for (uint8_t cue : {0x00, 0x01}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << int(cue) << " " << int(c.link) << " " << c.timer);
            Block5 b;
            b.m.write8(P1 + ACTION_FLAGS, cue);
            b.m.write8(P1 + LINK_STATE, c.link);
            b.m.write16(P1 + TIMER, c.timer);
            ASSERT_TRUE(b.pass(0x04BE0E));
            EXPECT_EQ(b.sounds(), cue ? std::vector<uint16_t>{0x1E6E} : std::vector<uint16_t>{});
            EXPECT_EQ(b.m.read16(P1 + TIMER), c.timer_after);
            if (c.ends) {
                EXPECT_EQ(b.routines().back(), END_AFTER_ANIMATION);
                EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xCC}));
            } else {
                EXPECT_EQ(b.routines().back(), HIT_LIST);
                EXPECT_TRUE(b.closed());
                EXPECT_EQ(b.m.read32(P1 + HANDLER), cue ? 0x04BE28u : 0x04BE0Eu);
            }
        }
    }
}

// The partner attaches with variant $15, plays $3F and creates the six tagged effects in their
// order, each with priority $6000 and itself as parent (a failed creation changes nothing).
TEST(Block5PartnerHold, PartnerStart) {
    Block5 b;
    b.s.stand_in(CREATE_TASK, [](services::ServiceContext& g) { g.d(7) = 0xFFFFFFFF; });
    b.m.write8(P1 + SIDE_FLAGS, 0x0D);
    b.m.write16(P1 + ACTION, 0xCA);
    ASSERT_TRUE(b.partner_pass(0x04BE64));
    EXPECT_EQ(b.m.read16(PARTNER + VARIANT), 0x15);
    EXPECT_EQ(b.m.read8(PARTNER + SIDE_FLAGS), 1);
    EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{0x04BFBA, 0x04BFD4, 0x04BFEE, 0x04C008, 0x04C022, 0x04C03C}));
    EXPECT_TRUE(fighter::tasks_owned_by(b.s, PARTNER));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x3F}));
    EXPECT_EQ(b.m.read32(PARTNER + HANDLER), 0x04BEFEu);
    EXPECT_EQ(b.routines().back(), HIT_LIST);
    EXPECT_TRUE(b.closed_at(PARTNER));

    // $04BE72 reads the copy's words as two ORs and leaves the side flags as they were.
    Block5 s;
    s.m.a(4) = PARTNER;
    s.m.a(0) = 0x101000;
    s.m.d(0) = 4;
    s.m.d(1) = 0x0101;
    s.m.write16(0x101000 + 4 + 44, 0x8001);
    s.m.write8(PARTNER + SIDE_FLAGS, 0xFE);
    s.m.write16(P1 + ACTION, 0xCB);
    ASSERT_TRUE(s.m.call(0x04BE72));
    EXPECT_EQ(s.m.read16(0x101000 + 4 + 44), 0x8071);
    EXPECT_EQ(s.m.d(1), 0x0171u);
    EXPECT_EQ(s.m.read8(PARTNER + SIDE_FLAGS), 0xFE);
    EXPECT_EQ(s.actions(), (std::vector<uint16_t>{0x3F}));
    EXPECT_EQ(s.task_handlers().size(), 6u);
}

// Attached: only $CA or $CB keeps the partner; at its animation's end $40 starts and its first
// count runs in the same pass, where only $CB keeps it.
TEST(Block5PartnerHold, PartnerAttached) {
    struct Case {
        uint16_t owner_action;
        uint8_t anim;
        bool released;
        uint16_t timer;
    };
    for (const Case& c : {Case{0xCA, 0x00, false, 7}, Case{0xCB, 0x00, false, 7}, Case{0xCC, 0x00, true, 7},
                          Case{0xCB, 0x80, false, 199}, Case{0xCA, 0x80, true, 200}}) {
        SCOPED_TRACE(testing::Message() << c.owner_action << " " << int(c.anim));
        Block5 b;
        b.m.write16(P1 + ACTION, c.owner_action);
        b.m.write8(PARTNER + ANIM_FLAGS, c.anim);
        b.m.write16(PARTNER + TIMER, 7);
        ASSERT_TRUE(b.partner_pass(0x04BEFE));
        EXPECT_EQ(b.m.read16(PARTNER + TIMER), c.timer);
        std::vector<uint16_t> actions;
        if (c.anim) actions.push_back(0x40);
        if (c.released) actions.push_back(0x41);
        EXPECT_EQ(b.actions(), actions);
        EXPECT_EQ(b.sounds(), c.anim ? std::vector<uint16_t>{0x1A4B} : std::vector<uint16_t>{});
        EXPECT_EQ(b.m.read8(P1 + LINK_STATE), c.released ? 3 : 0);
        EXPECT_EQ(b.routines().back(), c.released ? PARTNER_ATTACK : HIT_LIST);
        if (!c.released) {
            EXPECT_EQ(b.m.read32(PARTNER + HANDLER), c.anim ? 0x04BF62u : 0x04BEFEu);
        }
    }
}

TEST(Block5PartnerHold, PartnerHeld) {
    struct Case {
        uint16_t owner_action, timer;
        bool released;
    };
    for (const Case& c : {Case{0xCB, 2, false}, Case{0xCB, 1, true}, Case{0xCB, 0x8001, true}, Case{0xCB, 0x8000, true},
                          Case{0xCA, 50, true}}) {
        SCOPED_TRACE(testing::Message() << c.owner_action << " " << c.timer);
        Block5 b;
        b.m.write16(P1 + ACTION, c.owner_action);
        b.m.write16(PARTNER + TIMER, c.timer);
        ASSERT_TRUE(b.partner_pass(0x04BF62));
        EXPECT_EQ(b.m.read8(P1 + LINK_STATE), c.released ? 3 : 0);
        EXPECT_EQ(b.routines().back(), c.released ? PARTNER_ATTACK : HIT_LIST);
        if (c.released) {
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x41}));
        } else {
            EXPECT_TRUE(b.closed_at(PARTNER));
        }
    }
}

}  // namespace
