// The move in three stages: the starts and the three stage handlers.
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

#include "fighter_move_fixture.h"

using namespace fighter_moves;

namespace {

// Runs the entries of a three-stage fighter move and checks the calls recorded, their return
// addresses, the fields written and the handler left installed. A start leads to stage 1, which at
// the animation end either dispatches a follow-up index kept in MOVE_STEP or goes on to stage 2.
// Stage 2 counts TIMER_167 down and installs stage 3, which ends the move at its own animation
// end. The tests share StagedRig, whose selector answer steers the follow-up paths. Where one rig
// runs several passes, s.clear() drops the earlier calls so that the next expected list describes
// one pass only.
constexpr uint32_t STAGE_1 = 0x0395CA, STAGE_2 = 0x039656, STAGE_3 = 0x0396F6;
constexpr uint32_t SELECT_MOVE_INDEX = 0x039722, DISPATCH_MOVE = 0x0397A2, RESET_MOVE_STATE_SHORT = 0x03BD66;
constexpr uint32_t FOLLOW_UP = 0x07F000;  // the routine of index 1 in the first table

// The follow-up selector answers with the index the case asks for; the dispatcher's first table
// names FOLLOW_UP for index 1.
struct StagedRig : MoveRig {
    // Read when the selector is called, not when the rig is built, so a test may change it between
    // passes. The lambda holds this, so a rig has to stay where it was constructed.
    uint8_t index = 0;
    StagedRig() {
        s.stand_in(SELECT_MOVE_INDEX, [this](services::ServiceContext& g) {
            g.d(0) = index;
            g.flag(FLAG_Z) = index == 0;
        });
        s.stand_in(RESET_MOVE_STATE_SHORT);
        s.stand_in(FOLLOW_UP);
        // The table holds longwords: index 0 is $00000000 and index 1, at $03976C + 4 = $039770,
        // is $0007F000, the address of FOLLOW_UP. A test that lets the dispatcher run for real
        // must therefore use index 1.
        m.patch_rom(0x03976C, {0x0000, 0x0000, 0x0007, 0xF000});
    }
};

// Both starts have the same layout: r1 is the entry plus $34, and the later return addresses are
// offsets from r1. Fields that must come out as 0 are first given a non-zero value, so a missing
// clear would show.
TEST(StagedMove, StartsSetTheFieldsAndRunOnePassOfTheRequestCheck) {
    struct Case {
        uint32_t entry;
        uint16_t action;
        uint32_t attack, r1;
    };
    for (const Case& c : {Case{0x0394E6, 0x1C, 0x00800000, 0x03951A}, Case{0x039558, 0x1F, 0x00400000, 0x03958C}}) {
        StagedRig r;
        r.m.write8(FIGHTER + 214, 9);
        r.m.write8(FIGHTER + FACING, 0x80);
        r.m.write32(FIGHTER + VEL_X, 7);
        r.m.write8(FIGHTER + TIMER_167, 9);
        r.m.write8(FIGHTER + MOVE_STEP, 9);
        r.m.write8(FIGHTER + ANIM_FLAGS, 0x80);  // not looked at in this pass
        r.pass(c.entry);
        EXPECT_EQ(r.s.recorded(), (std::vector<RecordedCall>{{SET_ACTION, c.r1},
                                                             {GET_ACTION_REQUEST, c.r1 + 0x14},
                                                             {UPDATE, c.r1 + 0x2A},
                                                             {HIT_LIST, c.r1 + 0x30}}));
        EXPECT_EQ(r.s.actions(), (std::vector<Action>{{c.action, 0x40}}));
        EXPECT_EQ(r.m.read8(FIGHTER + 214), 0);
        EXPECT_EQ(r.m.read8(FIGHTER + FACING_SAVED), 0x80);
        EXPECT_EQ(r.m.read8(FIGHTER + FACING_HOLD), 0x80);
        EXPECT_EQ(r.m.read32(FIGHTER + VEL_X), 0u);
        EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_BITS), 0x8000u);
        EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_FLAGS), c.attack);
        EXPECT_EQ(r.m.read8(FIGHTER + TIMER_167), 0);
        EXPECT_EQ(r.m.read8(FIGHTER + MOVE_STEP), 0);
        EXPECT_EQ(r.handler(), STAGE_1);
        EXPECT_EQ(r.m.read8(FIGHTER + FRAME_MARK), 1);

        // A second rig takes the request path: the pass leaves through RUN_REQUEST, so UPDATE and
        // HIT_LIST are not reached.
        StagedRig q;
        q.s.request = 2;
        q.s.lookup_finds_move = false;
        q.pass(c.entry);
        EXPECT_EQ(q.s.routines(), (std::vector<uint32_t>{SET_ACTION, GET_ACTION_REQUEST, LOOKUP_MOVE, RUN_REQUEST}));
        EXPECT_EQ(q.s.calls_to(LOOKUP_MOVE)[0].return_address, c.r1 + 0x1C);
    }
}

// MOVE_STEP is both the stored index and the mark that the choice is made. While it is 0 the
// selector is asked again on the next pass; once it holds 3, the third pass skips GET_SLOT_ENTRY
// and SELECT_MOVE_INDEX.
TEST(StagedMove, StageOnePicksTheFollowUpIndexOnce) {
    StagedRig r;
    r.index = 0;
    r.pass(STAGE_1);
    EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{GET_ACTION_REQUEST, GET_SLOT_ENTRY, SELECT_MOVE_INDEX, UPDATE, HIT_LIST}));
    EXPECT_EQ(r.m.read8(FIGHTER + MOVE_STEP), 0);
    r.index = 3;
    r.s.clear();
    r.pass(STAGE_1);
    EXPECT_EQ(r.m.read8(FIGHTER + MOVE_STEP), 3);
    r.s.clear();
    r.pass(STAGE_1);
    EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{GET_ACTION_REQUEST, UPDATE, HIT_LIST}));
}

// The dispatcher is not stood in here: the return address $0397D4 lies inside its own code, so
// index 1 really goes through the patched table. MOVE_STEP must be cleared on the way, or the old
// index would still count as chosen in a later stage 1.
TEST(StagedMove, StageOneAtTheAnimationEndDispatchesTheFollowUp) {
    StagedRig r;
    r.m.write8(FIGHTER + ANIM_FLAGS, 0x80);
    r.m.write8(FIGHTER + MOVE_STEP, 1);
    r.pass(STAGE_1);
    EXPECT_EQ(r.s.recorded(), (std::vector<RecordedCall>{{GET_ACTION_REQUEST, 0x0395D0}, {FOLLOW_UP, 0x0397D4}}));
    EXPECT_EQ(r.m.read8(FIGHTER + MOVE_STEP), 0);
    EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_BITS), 0x4000u);
}

TEST(StagedMove, StageOneAtTheAnimationEndStartsStageTwo) {
    // Only bit 7 of +203 picks the action: $80 gives $1D, while $7F, with the seven other bits
    // set, still gives $20.
    for (uint8_t bits : {0x80, 0x7F}) {
        StagedRig r;
        r.m.write8(FIGHTER + ANIM_FLAGS, 0x80);
        r.m.write8(FIGHTER + 203, bits);
        r.pass(STAGE_1);
        EXPECT_EQ(r.s.actions(), (std::vector<Action>{{static_cast<uint16_t>(bits & 0x80 ? 0x1D : 0x20), 0x40}}));
        EXPECT_EQ(r.s.calls_to(SET_ACTION)[0].return_address, 0x03964Au);
        EXPECT_EQ(r.handler(), STAGE_2);
        EXPECT_EQ(r.m.read8(FIGHTER + TIMER_167), 15);  // stage 2's first pass ran in line
        // Two stages ran in this one pass, yet UPDATE must be called once only, by the stage that
        // finishes the pass.
        EXPECT_EQ(r.s.count(UPDATE), 1);
    }
}

TEST(StagedMove, StageOneEndClearsD0BeforeTakingTheFollowUpIndex) {
    StagedRig r;
    r.m.write8(FIGHTER + ANIM_FLAGS, 0x80);
    r.m.write8(FIGHTER + 203, 0x80);
    // The upper bits are filled so that the clear can be seen: a byte and a word move alone would
    // leave $FFFF001D, and the test wants $0000001D in the full register.
    r.m.d(0) = 0xFFFFFFFF;
    r.m.flag(FLAG_Z) = false;  // lookup_move_for_request found no move
    const Counters start = counters();
    r.block(0x0395D8);
    EXPECT_EQ(r.m.pc(), SET_ACTION);
    EXPECT_EQ(r.m.d(0), 0x0000001Du);
    // BNE.S 10, BTST 16, BNE.W 10, MOVE.L # 24, CLR.L D0 6, MOVE.B 12, BNE.W not taken 12,
    // MOVE.W # 8, BTST 16, BNE.W 10, BSET 20, JSR 20.
    expect_added(start, 10 + 16 + 10 + 24 + 6 + 12 + 12 + 8 + 16 + 10 + 20 + 20, 12);
}

TEST(StagedMove, StageTwoLastsUntilTheCountReachesZero) {
    StagedRig r;
    // pass() runs the address it is given, so the handler field is set here as well; otherwise the
    // check for STAGE_2 on the first 14 passes would have nothing to find.
    r.m.write32(FIGHTER + HANDLER, STAGE_2);
    r.m.write8(FIGHTER + TIMER_167, 15);
    for (int p = 1; p <= 15; ++p) {
        r.pass(STAGE_2);
        EXPECT_EQ(r.handler(), p < 15 ? STAGE_2 : STAGE_3) << "pass " << p;
    }
    EXPECT_EQ(r.s.count(SET_ACTION), 1);
    // Passes 1 to 14 take the count from 15 to 1 and ask for the slot entry. Pass 15 reaches 0 and
    // starts stage 3 before asking, hence 14 calls and not 15.
    EXPECT_EQ(r.s.count(GET_SLOT_ENTRY), 14);
    EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_BITS), 0x2000u);
}

TEST(StagedMove, StageTwoStartsStageThreeAtOnceFromZeroOrBelow) {
    // After the decrement the timers are $FF (-1), 0 and $80 (-128), none of them positive as a
    // signed byte. Bit 7 of +203 again picks the action, $1E when set and $21 when clear.
    for (auto [timer, bits, action] : {std::tuple{0, 0x80, 0x1E}, std::tuple{1, 0x00, 0x21}, std::tuple{0x81, 0x80, 0x1E}}) {
        StagedRig r;
        r.m.write8(FIGHTER + TIMER_167, static_cast<uint8_t>(timer));
        r.m.write8(FIGHTER + 203, static_cast<uint8_t>(bits));
        r.pass(STAGE_2);
        // UPDATE and HIT_LIST return to addresses below STAGE_3, so stage 2 finishes this pass
        // itself. Stage 3 is only installed and first runs on the next pass, unlike the step from
        // stage 1 to stage 2.
        EXPECT_EQ(r.s.recorded(), (std::vector<RecordedCall>{{SET_ACTION, 0x0396CE}, {UPDATE, 0x0396E2}, {HIT_LIST, 0x0396E8}}));
        EXPECT_EQ(r.s.actions()[0].number, action);
        EXPECT_EQ(r.handler(), STAGE_3);
    }
    // $80 - 1 = $7F sets V, so N differs from V and stage 3 starts too; 2 - 1 goes on.
    StagedRig r;
    r.m.write8(FIGHTER + TIMER_167, 0x80);
    r.pass(STAGE_2);
    EXPECT_EQ(r.s.count(SET_ACTION), 1);
    StagedRig q;
    q.m.write8(FIGHTER + TIMER_167, 2);
    q.pass(STAGE_2);
    EXPECT_EQ(q.s.count(SET_ACTION), 0);
    EXPECT_EQ(q.m.read8(FIGHTER + TIMER_167), 1);
}

TEST(StagedMove, StageTwoTakesRequestsOnlyForType9WithRequest7) {
    struct Case {
        uint16_t type;
        uint8_t request;
        bool asks;
    };
    // Type $109 has 9 in its low byte but must not match, which shows that the whole word is
    // compared. The slot entry is asked for in all four cases, so the condition guards the request
    // check alone.
    for (const Case& c : {Case{9, 7, true}, Case{9, 6, false}, Case{8, 7, false}, Case{0x109, 7, false}}) {
        StagedRig r;
        r.m.write8(FIGHTER + TIMER_167, 5);
        r.m.write16(FIGHTER + TYPE, c.type);
        r.m.write8(FIGHTER + REQUEST, c.request);
        r.pass(STAGE_2);
        EXPECT_EQ(r.s.count(GET_ACTION_REQUEST), c.asks ? 1 : 0);
        EXPECT_EQ(r.s.count(GET_SLOT_ENTRY), 1);
    }
    StagedRig r;
    r.m.write8(FIGHTER + TIMER_167, 5);
    r.m.write16(FIGHTER + TYPE, 9);
    r.m.write8(FIGHTER + REQUEST, 7);
    r.s.request = 7;
    r.s.lookup_finds_move = false;
    r.pass(STAGE_2);
    // The request check comes before the slot entry: once RUN_REQUEST is taken, neither
    // GET_SLOT_ENTRY nor the update calls follow.
    EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{GET_ACTION_REQUEST, LOOKUP_MOVE, RUN_REQUEST}));
}

// Stage 2 acts on the index in the same pass, where stage 1 keeps it until the animation end. The
// pass then ends in the follow-up without UPDATE or HIT_LIST.
TEST(StagedMove, StageTwoDispatchesANonZeroIndex) {
    StagedRig r;
    r.m.write8(FIGHTER + TIMER_167, 5);
    r.index = 1;
    r.pass(STAGE_2);
    EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{GET_SLOT_ENTRY, SELECT_MOVE_INDEX, FOLLOW_UP}));
}

TEST(StagedMove, StageThreeEndsThroughTheMoveResetAndStopFighterMotion) {
    StagedRig r;
    r.pass(STAGE_3);
    EXPECT_EQ(r.s.recorded(), (std::vector<RecordedCall>{{UPDATE, 0x03970E}, {HIT_LIST, 0x039714}}));
    StagedRig q;
    q.m.write8(FIGHTER + ANIM_FLAGS, 0x80);
    q.pass(STAGE_3);
    EXPECT_EQ(q.s.routines(), (std::vector<uint32_t>{RESET_MOVE_STATE_SHORT, STOP_FIGHTER_MOTION}));
    EXPECT_EQ(q.s.calls()[0].return_address, 0x039704u);
    // The ending path skips the tail that sets FRAME_MARK, so the mark stays 0.
    EXPECT_EQ(q.m.read8(FIGHTER + FRAME_MARK), 0);
}

TEST(StagedMove, TailEntriesUpdateAndReturn) {
    StagedRig r;
    r.block(0x039720);
    EXPECT_EQ(r.m.pc(), CALLER);
    // $039714 is the return address of stage 3's HIT_LIST call; entering there runs just the part
    // that sets the frame mark.
    r.block(0x039714);
    EXPECT_EQ(r.m.read8(FIGHTER + FRAME_MARK), 1);
}

}  // namespace
