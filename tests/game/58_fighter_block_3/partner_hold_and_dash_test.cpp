// The partner hold move ($04949E) and the partner dash move ($049746): the fighter's actions
// and its switch request, the hold's wait for the partner, the dash's latch, and the partners'
// holds, run-off, stands and releases with their counts.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_3_fixture.h"

namespace {

using namespace block3;

// The first five are the fighter's own states, run with A4 at P1; the rest belong to the partner
// object, run with A4 at PARTNER. HOLD_RELEASE is never expected in a handler field: the partner's
// states branch to it within a pass, and it shows up only as the PC in ReleaseAfterSpentBudget.
constexpr uint32_t HOLD = 0x04949E, HOLD_OPENING = 0x0494D4, HOLD_SECOND = 0x049524, HOLD_THIRD = 0x049544,
                   HOLD_WAITING = 0x049590, HOLD_PARTNER = 0x0495C6, HOLD_PARTNER_OPENING = 0x0495EC,
                   HOLD_HELD = 0x049634, HOLD_RELEASE = 0x0496AE, HOLD_PARTNER_WAIT = 0x049730;
// Laid out as for the hold: the fighter's states through DASH_THIRD, then the partner's.
// DASH_RELEASE lies below DASH_STANDING but above DASH_RUNNING, so only the stand reaches it by a
// backward branch, which matters once the cycle budget is spent.
constexpr uint32_t DASH = 0x049746, DASH_FIRST = 0x04978C, DASH_SECOND_START = 0x0497DC, DASH_SECOND = 0x0497FC,
                   DASH_THIRD = 0x04984A, DASH_PARTNER = 0x049892, DASH_PARTNER_OPENING = 0x0498B8,
                   DASH_RUNNING = 0x04991C, DASH_RELEASE = 0x049952, DASH_STANDING = 0x0499D4;

// Calls both start addresses directly and checks the whole opening: the service calls in order,
// the values handed to them, and the handler left for the next pass.
TEST(Block3PartnerHoldAndDash, Starts) {
    Block3 h;
    ASSERT_TRUE(h.m.call(HOLD));
    EXPECT_EQ(h.routines(), then_tail({RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_OBJECT_ACTION}));
    EXPECT_EQ(h.attack_values(), (std::vector<uint32_t>{0x00008000}));
    EXPECT_TRUE(h.new_hit_code(0x5E));
    EXPECT_EQ(h.actions(), (std::vector<uint16_t>{0xCA}));
    EXPECT_EQ(h.m.read32(P1 + HANDLER), HOLD_OPENING);

    for (uint8_t player : {0, 1}) {  // the dash marks its own player's latch byte only
        SCOPED_TRACE(int(player));
        Block3 d;
        d.m.write8(P1 + PLAYER, player);
        d.m.write16(MOVE_LATCH, 0x1234);
        // D0 enters with every bit set, so the latch byte must come out right whatever the caller
        // left in the register.
        d.m.d(0) = 0xFFFFFFFF;
        ASSERT_TRUE(d.m.call(DASH));
        // The dash expects RESET_FIGHTER_STATE where the hold expects RESET_FIGHTER_ACTION; the
        // two starts are not interchangeable here.
        EXPECT_EQ(d.routines(), then_tail({RESET_FIGHTER_STATE, SET_ATTACK_DATA, SET_OBJECT_ACTION}));
        EXPECT_EQ(d.attack_values(), (std::vector<uint32_t>{0x00004000}));
        EXPECT_TRUE(d.new_hit_code(0x62));
        EXPECT_EQ(d.actions(), (std::vector<uint16_t>{0xCE}));
        // The word is big-endian, so player 0 owns the high byte and player 1 the low one: $1234
        // becomes $FF34 or $12FF, and the other player's half must survive.
        EXPECT_EQ(d.m.read16(MOVE_LATCH), player ? 0x12FF : 0xFF34);
        EXPECT_EQ(d.m.read32(P1 + HANDLER), DASH_FIRST);
        EXPECT_TRUE(d.closed());
    }
}

// The first actions: a cue sounds first; the end asks the partner to switch to its start.
TEST(Block3PartnerHoldAndDash, FirstActions) {
    // One row per move: the state under test, the fighter state that follows it, the partner
    // routine it requests and the sound of its cue.
    struct Case {
        uint32_t state, next, partner_start;
        uint16_t sound;
    };
    for (const Case& c : {Case{HOLD_OPENING, HOLD_SECOND, HOLD_PARTNER, 0x1C6F},
                          Case{DASH_FIRST, DASH_SECOND_START, DASH_PARTNER, 0x1C71}}) {
        for (uint8_t anim : {0x00, 0x80}) {
            SCOPED_TRACE(testing::Message() << std::hex << c.state << " " << int(anim));
            Block3 b;
            b.m.write8(P1 + ACTION_FLAGS, 0x01);
            b.m.write8(P1 + ANIM_FLAGS, anim);
            // A recognisable old value: it must stay untouched while the animation runs, and be
            // replaced as a whole long at the end, its bit 30 included.
            b.m.write32(PARTNER + PENDING, 0x40012345);
            ASSERT_TRUE(b.pass(c.state));
            // The same calls are expected with and without bit 7, so the next state must wait for
            // the following pass. Had HOLD_SECOND run at once with bit 7 still up, a
            // SET_OBJECT_ACTION would appear here.
            EXPECT_EQ(b.routines(), then_tail({QUEUE_SOUND_COMMAND}));
            EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{c.sound}));
            // The request is the partner's start address with bit 31 set, so the hold leaves
            // $800495C6 and the dash $80049892.
            EXPECT_EQ(b.m.read32(PARTNER + PENDING), anim ? 0x80000000u | c.partner_start : 0x40012345u);
            EXPECT_EQ(b.m.read32(P1 + HANDLER), anim ? c.next : c.state);
            EXPECT_TRUE(b.closed());
        }
    }
}

// The second and third actions of both fighters up to their closing actions.
TEST(Block3PartnerHoldAndDash, FighterActions) {
    struct Case {
        uint32_t state;
        uint8_t action_flags, anim_flags;
        std::vector<uint32_t> calls;
        std::vector<uint16_t> sounds, actions;
        uint32_t handler;
    };
    // Rows with bit 7 in anim_flags end an action, the others stay in their state. DASH_THIRD
    // ignores its cue, and its end is the one row that leaves through END_AFTER_ANIMATION instead
    // of the state tail.
    const Case cases[] = {
        {HOLD_SECOND, 0x01, 0x80, then_tail({QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION}), {0x1A1C}, {0xCB}, HOLD_THIRD},
        {HOLD_THIRD, 0x01, 0x00, then_tail({QUEUE_SOUND_COMMAND}), {0x1C70}, {}, HOLD_THIRD},
        // the third action's end goes on into the wait, which finds the partner attached
        {HOLD_THIRD, 0x00, 0x80, then_tail({SET_OBJECT_ACTION}), {}, {0xCC}, HOLD_WAITING},
        {DASH_SECOND_START, 0x01, 0x80, then_tail({QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION}), {0x1A1D}, {0xCF},
         DASH_SECOND},
        {DASH_SECOND, 0x01, 0x00, then_tail({QUEUE_SOUND_COMMAND}), {0x1C72}, {}, DASH_SECOND},
        {DASH_SECOND, 0x00, 0x80, then_tail({SET_OBJECT_ACTION}), {}, {0xD0}, DASH_THIRD},
        {DASH_THIRD, 0x01, 0x00, then_tail({}), {}, {}, DASH_THIRD},
        {DASH_THIRD, 0x00, 0x80, {SET_ATTACK_POINTER, SET_OBJECT_ACTION, END_AFTER_ANIMATION}, {}, {0xD1}, DASH_THIRD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.state << " " << int(c.action_flags) << " " << int(c.anim_flags));
        Block3 b;
        b.m.write8(P1 + ACTION_FLAGS, c.action_flags);
        b.m.write8(P1 + ANIM_FLAGS, c.anim_flags);
        // Keeps the wait waiting when HOLD_THIRD goes on into it. With zero here the same pass
        // would also start action $CD and call END_AFTER_ANIMATION.
        b.m.write8(P1 + LINK_STATE, 1);
        ASSERT_TRUE(b.pass(c.state));
        EXPECT_EQ(b.routines(), c.calls);
        // then_tail puts HIT_LIST last, so the last expected call tells whether the pass went
        // through the tail and must have left its closing mark.
        EXPECT_EQ(b.closed(), c.calls.back() == HIT_LIST);
        EXPECT_EQ(b.sounds(), c.sounds);
        EXPECT_EQ(b.actions(), c.actions);
        EXPECT_EQ(b.m.read32(P1 + HANDLER), c.handler);
        if (c.calls.front() == SET_ATTACK_POINTER) { EXPECT_EQ(b.d0_at(SET_ATTACK_POINTER), 0x80000000u); }
    }
}

// The hold's fighter waits while its link_state is non-zero.
TEST(Block3PartnerHoldAndDash, HoldWaitsForThePartner) {
    // $03 and $80 are there to show that the whole byte is tested, not just the 1 that the attach
    // writes.
    for (uint8_t link : {0x00, 0x01, 0x03, 0x80}) {
        SCOPED_TRACE(int(link));
        Block3 b;
        b.m.write8(P1 + LINK_STATE, link);
        ASSERT_TRUE(b.pass(HOLD_WAITING));
        if (link) {
            EXPECT_EQ(b.routines(), then_tail({}));
            EXPECT_TRUE(b.closed());
        } else {
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, END_AFTER_ANIMATION}));
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xCD}));
        }
    }
}

// The partner's start routines attach it to the fighter, record which move holds it and start its
// first action.
TEST(Block3PartnerHoldAndDash, PartnerStarts) {
    struct Case {
        uint32_t start, next;
        uint16_t variant, action;
    };
    for (const Case& c : {Case{HOLD_PARTNER, HOLD_PARTNER_OPENING, 11, 0x8A},
                          Case{DASH_PARTNER, DASH_PARTNER_OPENING, 12, 0x93}}) {
        SCOPED_TRACE(c.start);
        Block3 b;
        // Both objects begin with all side flags set, so the zero expected in the partner can be
        // neither a leftover nor a copy of the owner's byte.
        b.m.write8(P1 + SIDE_FLAGS, 0xFF);
        b.m.write8(PARTNER + SIDE_FLAGS, 0xFF);
        ASSERT_TRUE(b.partner_pass(c.start));
        EXPECT_EQ(b.routines(), then_tail({ATTACH_TO_OWNER, SET_OBJECT_ACTION}));
        EXPECT_EQ(b.m.read16(PARTNER + VARIANT), c.variant);
        EXPECT_EQ(b.m.read8(PARTNER + SIDE_FLAGS), 0);
        // The 1 comes from the attach service in the fixture, which writes through A3; finding it
        // in P1 shows that A3 pointed at the fighter and that the start did not overwrite the mark
        // afterwards.
        EXPECT_EQ(b.m.read8(P1 + LINK_STATE), 1);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{c.action}));
        EXPECT_EQ(b.m.read32(PARTNER + HANDLER), c.next);
        EXPECT_TRUE(b.partner_closed());
    }
}

// The partners' openings: bit 5 wins over bit 7 and starts the wait (the stand), bit 7 the hold
// (the run-off); each new state's first pass runs in the same pass.
TEST(Block3PartnerHoldAndDash, PartnerOpenings) {
    struct Case {
        bool dash;
        uint8_t anim;
        std::vector<uint32_t> calls;
        uint32_t handler;
        uint16_t timer;
        bool motion_cleared;
    };
    // The timers are one below the stored counts because the new state's first pass already counts
    // down: 48 gives 47, 60 gives 59, 65 gives 64 and 90 gives 89. The $7777 rows show that an
    // opening still running leaves the timer alone.
    const Case cases[] = {
        {false, 0x00, then_tail({}), HOLD_PARTNER_OPENING, 0x7777, false},
        {false, 0x80, then_tail({SET_OBJECT_ACTION}), HOLD_HELD, 47, false},
        {false, 0x20, {SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}, HOLD_PARTNER_WAIT, 59, true},
        {false, 0xA0, {SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}, HOLD_PARTNER_WAIT, 59, true},
        {true, 0x00, then_tail({}), DASH_PARTNER_OPENING, 0x7777, false},
        {true, 0x80, then_tail({SET_SECONDARY_VEL, SET_SECONDARY_ACCEL, SET_OBJECT_ACTION}), DASH_RUNNING, 64, false},
        {true, 0x20, {SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}, DASH_STANDING, 89, true},
        {true, 0xA0, {SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}, DASH_STANDING, 89, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dash << " " << int(c.anim));
        Block3 b;
        b.m.write8(PARTNER + ANIM_FLAGS, c.anim);
        b.m.write16(PARTNER + TIMER, 0x7777);
        b.m.write16(P1 + ACTION, 0x00C0);  // outside the hold window
        b.set_motion_of(PARTNER, 0x11111111);
        ASSERT_TRUE(b.partner_pass(c.dash ? DASH_PARTNER_OPENING : HOLD_PARTNER_OPENING));
        EXPECT_EQ(b.routines(), c.calls);
        EXPECT_EQ(b.m.read32(PARTNER + HANDLER), c.handler);
        EXPECT_EQ(b.m.read16(PARTNER + TIMER), c.timer);
        EXPECT_EQ(b.motion_cleared_of(PARTNER), c.motion_cleared);
        // Bits 5 and 7 start the same action within a move, $8B for the hold and $94 for the dash;
        // only the state entered, its count and the clearing of the motion differ.
        if (c.anim) {
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{static_cast<uint16_t>(c.dash ? 0x94 : 0x8B)}));
        }
        if (c.anim == 0x80 && c.dash) {
            // In 16.16 fixed point these are a speed of 4.5 and an acceleration of 0.0625.
            EXPECT_EQ(b.d0_at(SET_SECONDARY_VEL), 0x00048000u);
            EXPECT_EQ(b.d0_at(SET_SECONDARY_ACCEL), 0x00001000u);
        }
        // the wait and the stand end their passes without the mark
        EXPECT_EQ(b.partner_closed(), !c.motion_cleared);
    }
}

// Held 96 pixels in front of the owner while its action is $CA-$CC, compared signed (an action of
// $8000 is below $CA although its difference from $CA is positive); the count runs either way and
// a borrow releases.
TEST(Block3PartnerHoldAndDash, Hold) {
    struct Case {
        uint16_t timer, owner_action;
        uint8_t facing, anim;
        bool placed, released, early;
    };
    // $80CB has the low byte of an action inside the window, so it catches a compare of the byte
    // alone. A timer of 1 reaches 0 and still holds; 0 borrows and releases; $8000 becomes $7FFF
    // without a borrow and holds on. The last row shows bit 5 winning even when the count has run
    // out.
    const Case cases[] = {
        {5, 0xCA, 0x00, 0x00, true, false, false},  {5, 0xCC, 0x80, 0x00, true, false, false},
        {5, 0xCB, 0x01, 0x00, true, false, false},  {5, 0xC9, 0x00, 0x00, false, false, false},
        {5, 0xCD, 0x00, 0x00, false, false, false}, {5, 0x80CB, 0x00, 0x00, false, false, false},
        {5, 0x8000, 0x00, 0x00, false, false, false},
        {1, 0xCA, 0x00, 0x00, true, false, false},  {0, 0xCA, 0x00, 0x00, false, true, false},
        {0x8000, 0xCA, 0x00, 0x00, true, false, false},
        {5, 0xCA, 0x00, 0x20, false, false, true},  {0, 0xCA, 0x00, 0x20, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.timer << " " << std::hex << c.owner_action << " " << int(c.facing));
        Block3 b;
        b.m.write16(PARTNER + TIMER, c.timer);
        b.m.write16(P1 + ACTION, c.owner_action);
        b.m.write8(PARTNER + FACING, c.facing);
        b.m.write8(PARTNER + ANIM_FLAGS, c.anim);
        // Owner and partner get different low words, so a copy of the full long, or a carry out of
        // the fraction, would show in the results.
        b.m.write32(P1 + POS_X, 0x0100FFFF);
        b.m.write32(P1 + POS_Y, 0x0020FFFF);
        b.m.write32(P1 + HEIGHT, 0x0030FFFF);
        b.m.write32(PARTNER + POS_X, 0x0050ABCD);
        b.m.write32(PARTNER + POS_Y, 0x0051ABCD);
        b.m.write32(PARTNER + HEIGHT, 0x0052ABCD);
        ASSERT_TRUE(b.partner_pass(HOLD_HELD));
        if (c.early) {
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
            EXPECT_EQ(b.m.read32(PARTNER + HANDLER), HOLD_PARTNER_WAIT);
            continue;
        }
        if (c.released) {
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, FINISH_CHILD}));
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x8C}));
            EXPECT_TRUE(b.motion_cleared_of(PARTNER));
            continue;
        }
        EXPECT_EQ(b.routines(), then_tail({}));
        EXPECT_EQ(b.m.read16(PARTNER + TIMER), static_cast<uint16_t>(c.timer - 1));
        // The 96 pixels ($60) go by the partner's own facing byte, any non-zero value counting as
        // the other side: $0100 + $60 = $0160, $0100 - $60 = $00A0. Only the high word is
        // replaced; the partner's fraction $ABCD stays.
        EXPECT_EQ(b.m.read32(PARTNER + POS_X), !c.placed ? 0x0050ABCDu : c.facing ? 0x00A0ABCDu : 0x0160ABCDu);
        EXPECT_EQ(b.m.read32(PARTNER + POS_Y), c.placed ? 0x0020ABCDu : 0x0051ABCDu);
        EXPECT_EQ(b.m.read32(PARTNER + HEIGHT), c.placed ? 0x0030ABCDu : 0x0052ABCDu);
        EXPECT_EQ(b.m.read32(PARTNER + HANDLER), HOLD_HELD);
    }
}

// The countdowns: the hold's wait and the dash's run-off release on the borrow, the stand on a
// result of zero or less.
TEST(Block3PartnerHoldAndDash, Countdowns) {
    struct Case {
        uint32_t state, release_action;
        uint16_t timer;
        bool released;
    };
    // The timer of 1 tells the tests apart: 1 - 1 = 0 has no borrow, so the wait and run-off go
    // on, while the stand releases. $8000 splits them too: no borrow, but as a signed number it is
    // already below zero.
    const Case cases[] = {
        {HOLD_PARTNER_WAIT, 0x8C, 1, false}, {HOLD_PARTNER_WAIT, 0x8C, 0, true},
        {HOLD_PARTNER_WAIT, 0x8C, 0x8000, false},
        {DASH_RUNNING, 0x95, 1, false},      {DASH_RUNNING, 0x95, 0, true},      {DASH_RUNNING, 0x95, 0x8000, false},
        {DASH_STANDING, 0x95, 2, false},     {DASH_STANDING, 0x95, 1, true},     {DASH_STANDING, 0x95, 0, true},
        {DASH_STANDING, 0x95, 0x8000, true}, {DASH_STANDING, 0x95, 0x8001, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.state << " " << c.timer);
        Block3 b;
        b.m.write16(PARTNER + TIMER, c.timer);
        b.set_motion_of(PARTNER, 0x11111111);
        ASSERT_TRUE(b.partner_pass(c.state));
        if (c.released) {
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, FINISH_CHILD}));
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{static_cast<uint16_t>(c.release_action)}));
            EXPECT_TRUE(b.motion_cleared_of(PARTNER));
            continue;
        }
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.m.read16(PARTNER + TIMER), static_cast<uint16_t>(c.timer - 1));
        // All three states make the same two tail calls, but only the run-off leaves the closing
        // mark.
        EXPECT_EQ(b.partner_closed(), c.state == DASH_RUNNING);
        EXPECT_EQ(b.m.read32(PARTNER + HANDLER), c.state);
    }
    Block3 e;  // bit 5 in the run-off: the stand, the run-off's motion cleared with the rest
    e.m.write8(PARTNER + ANIM_FLAGS, 0x20);
    e.set_motion_of(PARTNER, 0x11111111);
    ASSERT_TRUE(e.partner_pass(DASH_RUNNING));
    EXPECT_TRUE(e.motion_cleared_of(PARTNER));
    // The stand starts with 90 and takes its first count in this same pass.
    EXPECT_EQ(e.m.read16(PARTNER + TIMER), 89);
    EXPECT_EQ(e.m.read32(PARTNER + HANDLER), DASH_STANDING);
}

// Passes from the storing pass to the release: hold 49, wait 61, run-off 66, stand 90.
TEST(Block3PartnerHoldAndDash, PassCounts) {
    struct Case {
        uint32_t opening;
        uint8_t anim;
        int passes;
    };
    // A borrow needs one pass more than the stored count: 48 reaches 0 on pass 48 and releases on
    // pass 49, likewise 60 gives 61 and 65 gives 66. The stand releases on zero itself, so 90
    // gives 90.
    for (const Case& c : {Case{HOLD_PARTNER_OPENING, 0x80, 49}, Case{HOLD_PARTNER_OPENING, 0x20, 61},
                          Case{DASH_PARTNER_OPENING, 0x80, 66}, Case{DASH_PARTNER_OPENING, 0x20, 90}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.opening << " " << int(c.anim));
        Block3 b;
        b.m.write8(PARTNER + ANIM_FLAGS, c.anim);
        b.m.a(4) = PARTNER;
        b.m.write32(PARTNER + HANDLER, c.opening);
        int pass = 0;
        // The limit lies well above the longest count of 90, so a state that never releases fails
        // the comparison instead of hanging the test.
        while (b.s.calls_to(FINISH_CHILD).empty() && pass < 200) {
            // The handler is read again before each pass because the opening replaces it. The
            // animation flags stay set throughout, so the counts also show that the new states do
            // not start over on the same bit.
            ASSERT_TRUE(b.m.call(b.m.read32(PARTNER + HANDLER)));
            ++pass;
        }
        EXPECT_EQ(pass, c.passes);
    }
}

// The waits' countdowns branch back to the release: with the budget spent the block ends there,
// with the release's address as the PC and none of its work done.
TEST(Block3PartnerHoldAndDash, ReleaseAfterSpentBudget) {
    struct Case {
        uint32_t state, release;
        uint16_t timer;
    };
    // Each timer is one that releases under its state's own rule: 0 borrows in the wait, 1 reaches
    // zero in the stand.
    for (const Case& c : {Case{HOLD_PARTNER_WAIT, HOLD_RELEASE, 0}, Case{DASH_STANDING, DASH_RELEASE, 1}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.state);
        Block3 b;
        b.m.a(4) = PARTNER;
        b.m.write16(PARTNER + TIMER, c.timer);
        b.set_motion_of(PARTNER, 0x11111111);
        b.m.run_block(c.state, 0);
        EXPECT_EQ(b.m.pc(), c.release);
        // The count is taken before the branch, so it is already stored when the block stops; a
        // resumed run must enter at the release and not repeat the countdown.
        EXPECT_EQ(b.m.read16(PARTNER + TIMER), static_cast<uint16_t>(c.timer - 1));
        EXPECT_TRUE(b.routines().empty());
        EXPECT_EQ(b.m.read32(PARTNER + VEL_X), 0x11111111u);
    }
}

// Enters at addresses inside instructions, where the bytes decode differently, and checks the
// register and memory effects before the code rejoins the normal path.
TEST(Block3PartnerHoldAndDash, StrayEntries) {
    Block3 a;  // $049506: an OR of $24 into D4, then the tail
    a.m.d(4) = 0x00000100;
    ASSERT_TRUE(a.m.call(0x049506));
    EXPECT_EQ(a.routines(), then_tail({}));
    EXPECT_EQ(a.s.calls_to(UPDATE_FIGHTER).at(0).d(4), 0x124u);
    EXPECT_TRUE(a.closed());

    Block3 c;  // $049608: a byte copied down through A0, then the mark step
    c.m.a(4) = PARTNER;
    // A0 is decremented before the read and again before the write: the byte $81 at $102001 is
    // copied to $102000, giving $8181 with A0 two lower.
    c.m.a(0) = 0x102002;
    c.m.write16(0x102000, 0x0081);
    ASSERT_TRUE(c.m.call(0x049608));
    EXPECT_EQ(c.m.a(0), 0x102000u);
    EXPECT_EQ(c.m.read16(0x102000), 0x8181);
    EXPECT_TRUE(c.partner_closed());

    Block3 w;  // $049720: an OR into D0, then the wait start
    w.m.a(4) = PARTNER;
    w.m.d(0) = 0x00000001;
    ASSERT_TRUE(w.m.call(0x049720));
    // D0 is read at the first service call, which shows that the wait's start leaves the register
    // alone after the OR.
    EXPECT_EQ(w.s.calls_to(UPDATE_FIGHTER).at(0).d(0), 0xDDu);
    EXPECT_EQ(w.m.read16(PARTNER + TIMER), 59);
    EXPECT_EQ(w.m.read32(PARTNER + HANDLER), HOLD_PARTNER_WAIT);
    EXPECT_FALSE(w.partner_closed());
}

}  // namespace
