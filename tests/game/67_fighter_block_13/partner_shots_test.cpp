// The held, big and copied partner shots: the fighter's chains, and the partner's attach, growth
// by its scale step, launch, flight, release and fade; and the entries inside instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "67_fighter_block_13/block13_fixture.h"

namespace {

using namespace block13;

// These are code addresses in the machine's memory. A test passes one to turn() to run a handler
// and compares it with the handler field to see which step is installed next. In the expected call
// lists, the second number of each pair is the return address of the call, so it also shows which
// routine made the call.
constexpr uint32_t HELD_START = 0x0578BE, HELD_WINDUP = 0x0578FE, HELD_HOLD_START = 0x057938, HELD_HOLD = 0x05797E,
                   HELD_RECOVER = 0x0579BC, PARTNER_HELD_START = 0x0579E6, PARTNER_HELD_GROW = 0x057A1C,
                   PARTNER_HELD_FLY = 0x057A7E, SHOT_FADE = 0x057AB6;
constexpr uint32_t BIG_START = 0x057AD8, BIG_WINDUP = 0x057B28, BIG_THROW_START = 0x057B62, BIG_THROW = 0x057B8C,
                   BIG_RECOVER = 0x057BC4, PARTNER_BIG_START = 0x057BEC, PARTNER_BIG_GROW = 0x057C22,
                   PARTNER_BIG_LAUNCH = 0x057C6E, PARTNER_BIG_FLY = 0x057C7A;
// The last two are data, not code: tables of words indexed by the partner's move table row, so row
// r lies at 2 * r from the base.
constexpr uint32_t COPY_START = 0x057640, COPY_WAIT = 0x05774E, PARTNER_COPY_START = 0x0577D4, PARTNER_COPY_FLY = 0x057868,
                   ACTION_TABLE = 0x05777E, OFFSET_TABLE = 0x05786E;

// Appends the calls that end a frame, given the return address of their update call. The list is
// taken by value, so the caller's own list is not changed. The comparison is between whole
// vectors, so order matters and an extra call fails the test.
std::vector<RecordedCall> with_tail(std::vector<RecordedCall> calls, uint32_t update_return) {
    for (const RecordedCall& r : frame_tail(update_return)) calls.push_back(r);
    return calls;
}

// Follows the fighter's chain from the start to the hold. Each turn runs one handler, and the
// handler field read afterwards gives the entry for the next turn.
TEST(B13HeldShot, TheFighterWindsUpHandsOverAndHolds) {
    Block13 b;
    // Stage and substage begin at 1 so that the zeros read after the turn prove they were cleared
    // by the start.
    b.m.write8(FIGHTER + MOVE_STAGE, 1);
    b.m.write8(FIGHTER + MOVE_SUBSTAGE, 1);
    ASSERT_TRUE(b.turn(HELD_START));
    EXPECT_EQ(b.m.read8(FIGHTER + MOVE_STAGE), 0);
    EXPECT_EQ(b.m.read8(FIGHTER + MOVE_SUBSTAGE), 0);
    // The tail's return address lies beyond HELD_WINDUP, so the start runs on into the windup's
    // first frame in the same turn. The windup's own turn below ends with the same address.
    EXPECT_EQ(b.recorded(), with_tail({{RESET_FIGHTER_ACTION, 0x0578C4}, {SET_ATTACK_DATA, 0x0578D0},
                                       {SET_ACTION, 0x0578EE}, {QUEUE_SOUND, 0x0578F8}}, 0x057924));
    // D7 is read as it stood at the call to SET_ATTACK_DATA. One entry in the list means there was
    // exactly one such call.
    EXPECT_EQ(b.s.registers(SET_ATTACK_DATA, REG_D0 + 7), (std::vector<uint32_t>{0x8000}));
    EXPECT_EQ(b.m.read8(FIGHTER + HIT_CODE), 62);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{202}));
    EXPECT_TRUE(services::every_action_flagged(b.s));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1ED2}));
    EXPECT_EQ(b.handler(), HELD_WINDUP);

    b.m.write32(PARTNER + PENDING, 0x80012345);  // a switch already pending is replaced
    b.end_animation();
    ASSERT_TRUE(b.turn(HELD_WINDUP));
    // The pending word is PARTNER_HELD_START with bit 31 set: 0x80000000 | 0x0579E6.
    EXPECT_EQ(b.pending(PARTNER), 0x800579E6u);
    EXPECT_EQ(b.handler(), HELD_HOLD_START);
    EXPECT_EQ(b.recorded(), frame_tail(0x057924));

    ASSERT_TRUE(b.turn(HELD_HOLD_START));
    // The tail returns to 0x05796A, which is below HELD_HOLD at 0x05797E. This frame therefore
    // does not run the hold, and the timer still reads 300 afterwards.
    EXPECT_EQ(b.recorded(), with_tail({{QUEUE_SOUND, 0x057942}, {SET_ACTION, 0x05795E}}, 0x05796A));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1ED3}));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{203}));
    EXPECT_TRUE(services::every_action_flagged(b.s));
    EXPECT_EQ(b.m.read8(FIGHTER + MOVE_STAGE), 1);
    EXPECT_EQ(b.m.read16(FIGHTER + MOVE_TIMER), 300);
    EXPECT_EQ(b.handler(), HELD_HOLD);
}

// The hold takes 1 off the timer each frame and ends when the subtraction borrows. From 300, run
// 300 leaves 0 and still holds; run 301 goes from 0 to 0xFFFF and ends it.
TEST(B13HeldShot, TheHoldRunsAtMost301Times) {
    Block13 b;
    b.m.write8(FIGHTER + ATTACH_STATE, 1);
    b.m.write16(FIGHTER + MOVE_TIMER, 300);
    b.m.write32(FIGHTER + HANDLER, HELD_HOLD);
    int runs = 0;
    // The limit of 400 keeps a hold that does not end from hanging the test; the exact count is
    // checked after the loop.
    while (b.handler() == HELD_HOLD && runs < 400) {
        ASSERT_TRUE(b.turn(HELD_HOLD));
        ++runs;
        if (b.handler() == HELD_HOLD) {
            EXPECT_EQ(b.recorded(), frame_tail(0x057992));
        }
    }
    EXPECT_EQ(runs, 301);
    EXPECT_EQ(b.m.read16(FIGHTER + MOVE_TIMER), 0xFFFF);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{204}));
    EXPECT_TRUE(services::every_action_flagged(b.s));
    EXPECT_EQ(b.handler(), HELD_RECOVER);
    // The frame that ends the hold sets action 204 and runs on into the recovery, whose update
    // call returns to 0x0579D0, past HELD_RECOVER.
    EXPECT_EQ(b.recorded(), with_tail({{SET_ACTION, 0x0579B6}}, 0x0579D0));

    // 0x8000 becomes 0x7FFF and 0x8001 becomes 0x8000, so neither the old nor the new sign bit
    // ends the hold. 1 becomes 0, which shows that reaching zero does not end it either.
    for (uint16_t timer : {0x8000, 0x8001, 1}) {  // only a borrow ends it: unsigned
        Block13 t;
        t.m.write8(FIGHTER + ATTACH_STATE, 1);
        t.m.write16(FIGHTER + MOVE_TIMER, timer);
        ASSERT_TRUE(t.turn(HELD_HOLD));
        EXPECT_EQ(t.recorded(), frame_tail(0x057992)) << timer;
        EXPECT_EQ(t.m.read16(FIGHTER + MOVE_TIMER), timer - 1);
    }

    Block13 d;  // a detached partner ends the hold at once, the timer untouched
    d.m.write16(FIGHTER + MOVE_TIMER, 300);
    ASSERT_TRUE(d.turn(HELD_HOLD));
    EXPECT_EQ(d.actions(), (std::vector<uint16_t>{204}));
    EXPECT_TRUE(services::every_action_flagged(d.s));
    EXPECT_EQ(d.m.read16(FIGHTER + MOVE_TIMER), 300);

    d.end_animation();
    ASSERT_TRUE(d.turn(HELD_RECOVER));
    // FINISH_MOVE is recorded with the sentinel as its return address: it was reached by a jump,
    // so it returns straight to the turn's caller and no frame tail follows.
    EXPECT_EQ(d.recorded(), (std::vector<RecordedCall>{{FINISH_MOVE, GameMachine::RETURN_SENTINEL}}));
}

// Runs the partner from attach to detach. Growth adds 0x0C0C to the scale each frame until the
// word overflows, and flight takes the same step off until it borrows. Both take 22 frames, the
// start counting as the first growth frame.
TEST(B13HeldShot, ThePartnerGrowsLaunchesAndFliesOff) {
    Block13 b;
    // The growth goes on while the owner's action is 203; with another action the partner is
    // released, as the release test shows.
    b.m.write16(FIGHTER + ACTION, 203);
    b.m.write8(PARTNER + SIDE_FLAGS, 0x12);
    ASSERT_TRUE(b.turn(PARTNER_HELD_START, PARTNER));
    // The last two calls before the tail belong to the growth routine, so the start already
    // performs one growth step.
    EXPECT_EQ(b.recorded(), with_tail({{ATTACH_TO_OWNER, 0x0579F2}, {QUEUE_SOUND, 0x0579FC}, {SET_ACTION, 0x057A16},
                                       {COPY_PARENT_POSITION, 0x057A5E}, {OFFSET_BY_TABLE, 0x057A64}}, 0x057A6A));
    EXPECT_EQ(b.m.read16(PARTNER + MOVE_TABLE_INDEX), 37);
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A5F}));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{39}));
    EXPECT_TRUE(services::every_action_flagged(b.s));
    EXPECT_EQ(b.m.read8(PARTNER + SIDE_FLAGS), 0);
    // The start scale 0x0010 plus one step of 0x0C0C.
    EXPECT_EQ(b.m.read16(PARTNER + SCALE), 0x0C1C);
    EXPECT_EQ(b.m.read8(FIGHTER + ATTACH_STATE), 1);
    EXPECT_EQ(b.handler(PARTNER), PARTNER_HELD_GROW);

    // The start has already made the first growth frame, so the count begins at 1.
    int frame = 1;
    b.m.write8(FIGHTER + FACING, 0x80);  // copied in the next growth frame: the launch goes left
    while (b.handler(PARTNER) == PARTNER_HELD_GROW && frame < 40) {
        ASSERT_TRUE(b.turn(PARTNER_HELD_GROW, PARTNER));
        ++frame;
        // Frame 21 gives 0x0010 + 21 * 0x0C0C = 0xFD0C. One more step would pass 0xFFFF, so frame
        // 22 pins the scale at 0xFFFF and launches; the formula no longer holds there.
        if (frame < 22) {
            EXPECT_EQ(b.m.read16(PARTNER + SCALE), 0x0010 + frame * 0x0C0C);
        }
    }
    EXPECT_EQ(frame, 22);
    EXPECT_EQ(b.m.read16(PARTNER + SCALE), 0xFFFF);
    // This is -0x40000 as a signed long; the sign comes from the facing 0x80 set before the growth
    // loop.
    EXPECT_EQ(b.m.read32(PARTNER + VEL_X), 0xFFFC0000u);
    EXPECT_EQ(b.handler(PARTNER), PARTNER_HELD_FLY);
    EXPECT_EQ(b.s.count(COPY_PARENT_POSITION), 1);  // the launch frame still follows the owner

    int flying = 0;
    while (b.handler(PARTNER) == PARTNER_HELD_FLY && flying < 40) {
        ASSERT_TRUE(b.turn(PARTNER_HELD_FLY, PARTNER));
        ++flying;
        // The frame that detaches makes neither the tail calls nor a visible shrink, so these
        // checks apply only while the flight handler is still installed.
        if (b.handler(PARTNER) == PARTNER_HELD_FLY) {
            EXPECT_EQ(b.recorded(), frame_tail(0x057A98));
            EXPECT_EQ(b.s.count(COPY_PARENT_POSITION), 0);
            EXPECT_EQ(b.m.read16(PARTNER + SCALE), 0xFFFF - flying * 0x0C0C);  // $0303 after the 21st
        }
    }
    EXPECT_EQ(flying, 22);
    EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{DETACH, GameMachine::RETURN_SENTINEL}}));
    // The last flight frame would take 0x0C0C from 0x0303. It borrows, and the scale is left at
    // full size rather than at the wrapped value.
    EXPECT_EQ(b.m.read16(PARTNER + SCALE), 0xFFFF);
    EXPECT_EQ(b.m.read8(FIGHTER + ATTACH_STATE), 0);
}

// Growth is broken off when the owner's action is not 203 or the detach request is not zero. The
// release clears the X velocity and does the first fade step in the same frame; each step takes
// 0x0C0C off the scale, and the one that borrows detaches.
TEST(B13HeldShot, AReleaseFadesInPlace) {
    struct Case {
        uint16_t owner_action;
        uint8_t request;
        uint16_t scale;
        int fade_frames;  // fade frames with the frame tail before the detaching one
    };
    // 0x0010 borrows at once, so there are 0 fade frames. 0x0C1C leaves 0x0010 and then borrows:
    // 1. 0x2428 goes 0x181C, 0x0C10, 0x0004: 3. Action 0x80CB is 203 with bit 15 set and still
    // releases, so the whole word is compared.
    for (const Case& c : {Case{202, 0, 0x0010, 0}, Case{203, 1, 0x0C1C, 1}, Case{0x80CB, 0, 0x2428, 3},
                          Case{203, 0x80, 0x0C0C, 1},
                          Case{203, 1, 0x8494, 11}}) {  // from $8000 up: a borrow, not the sign, ends the fade
        SCOPED_TRACE(testing::Message() << c.owner_action << " " << int(c.request) << " " << std::hex << c.scale);
        Block13 b;
        b.m.write8(FIGHTER + ATTACH_STATE, 1);
        b.m.write16(FIGHTER + ACTION, c.owner_action);
        b.m.write8(FIGHTER + DETACH_REQUEST, c.request);
        b.m.write16(PARTNER + SCALE, c.scale);
        // A velocity other than zero, so that the clearing by the release can be seen.
        b.m.write32(PARTNER + VEL_X, 0x30000);
        ASSERT_TRUE(b.turn(PARTNER_HELD_GROW, PARTNER));
        EXPECT_EQ(b.m.read32(PARTNER + VEL_X), 0u);
        for (int i = 0; i < c.fade_frames; ++i) {
            // Frame 0 of the fade was already run by the growth turn above, so a new turn is
            // needed from the second frame on.
            if (i > 0) {
                ASSERT_TRUE(b.turn(SHOT_FADE, PARTNER));
            }
            EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{UPDATE, 0x057AD0}, {HIT_LIST, 0x057AD6}}));
            EXPECT_EQ(b.handler(PARTNER), SHOT_FADE);
            EXPECT_EQ(b.m.read8(PARTNER + STEP_MARK), 0);
        }
        // With no fade frames the release turn has itself detached, and its calls are still the
        // ones recorded.
        if (c.fade_frames) {
            ASSERT_TRUE(b.turn(SHOT_FADE, PARTNER));
        }
        EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{DETACH, GameMachine::RETURN_SENTINEL}}));
        EXPECT_EQ(b.m.read16(PARTNER + SCALE), 0xFFFF);
        EXPECT_EQ(b.m.read8(FIGHTER + ATTACH_STATE), 0);
    }
}

// The start is run once for each player index to prove which request byte it marks; the rest of
// the chain does not need that and runs on one machine.
TEST(B13BigShot, TheFighterPlaysThreeActions) {
    for (uint8_t side : {0, 1}) {
        Block13 b;
        b.m.write8(FIGHTER + PLAYER_INDEX, side);
        // The other player's byte gets a pattern of its own, so a write to the wrong index would
        // show.
        b.m.write8(PLAYER_REQUEST_TAKEN + (1 - side), 0x5A);
        b.m.write8(FIGHTER + MOVE_STAGE, 1);
        b.m.write8(FIGHTER + MOVE_SUBSTAGE, 1);
        ASSERT_TRUE(b.turn(BIG_START));
        EXPECT_EQ(b.m.read8(FIGHTER + MOVE_STAGE), 0);
        EXPECT_EQ(b.m.read8(FIGHTER + MOVE_SUBSTAGE), 0);
        EXPECT_EQ(b.recorded(), with_tail({{RESET_FIGHTER_ACTION, 0x057ADE}, {SET_ATTACK_DATA, 0x057AEA},
                                           {SET_ACTION, 0x057B08}, {QUEUE_SOUND, 0x057B12}}, 0x057B4E));
        EXPECT_EQ(b.s.registers(SET_ATTACK_DATA, REG_D0 + 7), (std::vector<uint32_t>{0x4000}));
        EXPECT_EQ(b.m.read8(FIGHTER + HIT_CODE), 98);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{206}));
        EXPECT_TRUE(services::every_action_flagged(b.s));
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1ED2}));
        EXPECT_EQ(b.m.read8(PLAYER_REQUEST_TAKEN + side), 0xFF);
        EXPECT_EQ(b.m.read8(PLAYER_REQUEST_TAKEN + (1 - side)), 0x5A);
        EXPECT_EQ(b.handler(), BIG_WINDUP);
    }
    Block13 b;
    b.end_animation();
    ASSERT_TRUE(b.turn(BIG_WINDUP));
    // PARTNER_BIG_START with bit 31 set, the same form of pending switch as in the held shot.
    EXPECT_EQ(b.pending(PARTNER), 0x80057BECu);
    EXPECT_EQ(b.handler(), BIG_THROW_START);
    ASSERT_TRUE(b.turn(BIG_THROW_START));
    // The update call returns to 0x057B9A, past BIG_THROW, so the throw's first frame runs in this
    // turn. The animation must be ended again before the next turn for the throw to move on.
    EXPECT_EQ(b.recorded(), with_tail({{QUEUE_SOUND, 0x057B6C}, {QUEUE_SOUND, 0x057B76}, {SET_ACTION, 0x057B86}}, 0x057B9A));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A5F, 0x1ED3}));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{207}));
    EXPECT_TRUE(services::every_action_flagged(b.s));
    EXPECT_EQ(b.handler(), BIG_THROW);
    b.end_animation();
    ASSERT_TRUE(b.turn(BIG_THROW));
    EXPECT_EQ(b.recorded(), with_tail({{SET_ACTION, 0x057BBE}}, 0x057BD8));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{208}));
    EXPECT_TRUE(services::every_action_flagged(b.s));
    EXPECT_EQ(b.handler(), BIG_RECOVER);
    b.end_animation();
    ASSERT_TRUE(b.turn(BIG_RECOVER));
    EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{FINISH_MOVE, GameMachine::RETURN_SENTINEL}}));
}

// The big shot grows by 0x1414 a frame, so it fills the scale word in 13 frames where the held
// shot needs 22. It launches in a frame of its own after the growth.
TEST(B13BigShot, ThePartnerGrowsWhateverTheFighterDoesAndLaunches) {
    Block13 b;
    b.m.write16(FIGHTER + ACTION, 0x1111);  // not looked at
    b.m.write8(PARTNER + SIDE_FLAGS, 0x12);
    ASSERT_TRUE(b.turn(PARTNER_BIG_START, PARTNER));
    EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{ATTACH_TO_OWNER, 0x057BF8}, {QUEUE_SOUND, 0x057C02},
                                                       {SET_ACTION, 0x057C1C}, {COPY_PARENT_POSITION, 0x057C4E},
                                                       {OFFSET_BY_TABLE, 0x057C54}, {UPDATE, 0x057C5A}, {HIT_LIST, 0x057C60}}));
    EXPECT_EQ(b.m.read16(PARTNER + MOVE_TABLE_INDEX), 42);
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A5F}));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{39}));
    EXPECT_TRUE(services::every_action_flagged(b.s));
    EXPECT_EQ(b.m.read16(PARTNER + SCALE), 0x1424);
    EXPECT_EQ(b.m.read8(PARTNER + SIDE_FLAGS), 0);
    EXPECT_EQ(b.m.read8(PARTNER + STEP_MARK), 1);
    int frame = 1;
    while (b.handler(PARTNER) == PARTNER_BIG_GROW && frame < 40) {
        ASSERT_TRUE(b.turn(PARTNER_BIG_GROW, PARTNER));
        ++frame;
        // Frame 12 gives 0x0010 + 12 * 0x1414 = 0xF100. The 13th step would overflow, so the scale
        // is pinned at 0xFFFF and the launch handler is installed.
        if (frame <= 12) {
            EXPECT_EQ(b.m.read16(PARTNER + SCALE), 0x0010 + frame * 0x1414);
        }
    }
    EXPECT_EQ(frame, 13);
    EXPECT_EQ(b.m.read16(PARTNER + SCALE), 0xFFFF);
    EXPECT_EQ(b.handler(PARTNER), PARTNER_BIG_LAUNCH);
    ASSERT_TRUE(b.turn(PARTNER_BIG_LAUNCH, PARTNER));
    // FLY_OFF_SCREEN is reached by a jump, so the launch frame already flies; the fly handler
    // makes the same jump without setting the velocity again.
    EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{X_VELOCITY_FROM_TABLE, 0x057C74},
                                                       {FLY_OFF_SCREEN, GameMachine::RETURN_SENTINEL}}));
    EXPECT_EQ(b.handler(PARTNER), PARTNER_BIG_FLY);
    ASSERT_TRUE(b.turn(PARTNER_BIG_FLY, PARTNER));
    EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{FLY_OFF_SCREEN, GameMachine::RETURN_SENTINEL}}));
}

// The release is shared with the held shot, so the scale now falls by 0x0C0C, not by the big
// shot's own 0x1414. The first step is 0x2838 - 0x0C0C = 0x1C2C.
TEST(B13BigShot, ADetachRequestReleasesThroughTheHeldShotsFade) {
    Block13 b;
    b.m.write8(FIGHTER + ATTACH_STATE, 1);
    b.m.write8(FIGHTER + DETACH_REQUEST, 1);
    // The scale after two growth frames: 0x0010 + 2 * 0x1414.
    b.m.write16(PARTNER + SCALE, 0x2838);
    b.m.write32(PARTNER + VEL_X, 0x10000);
    ASSERT_TRUE(b.turn(PARTNER_BIG_GROW, PARTNER));
    EXPECT_EQ(b.m.read32(PARTNER + VEL_X), 0u);
    EXPECT_EQ(b.m.read16(PARTNER + SCALE), 0x2838 - 0x0C0C);
    EXPECT_EQ(b.handler(PARTNER), SHOT_FADE);
    EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{UPDATE, 0x057AD0}, {HIT_LIST, 0x057AD6}}));
    // With no budget the branch back leaves the routine at the release.
    Block13 c;
    c.m.write8(FIGHTER + DETACH_REQUEST, 1);
    // run_block is called directly here, so the test itself puts the partner in A4. The program
    // counter then stops at 0x057AAC, the release code ten bytes before SHOT_FADE.
    c.m.a(4) = PARTNER;
    c.m.run_block(PARTNER_BIG_GROW, 0);
    EXPECT_EQ(c.m.pc(), 0x057AACu);
}

// Each block enters at an address where the operand words of an instruction are decoded as
// instructions of their own. Registers are preset so that the effect of those stray instructions
// can be told from the normal steps that follow.
TEST(B13BigShot, EntriesInsideInstructions) {
    {   // $057B20: D0 OR $BC and D5 OR $28, then the windup's steps without installing it.
        Block13 b;
        b.m.d(0) = 0x00000001;
        b.m.d(5) = 0x00000001;
        // A marker that is not a handler address: it survives because this entry lies past the
        // code that installs the windup.
        b.m.write32(FIGHTER + HANDLER, 0x1234);
        ASSERT_TRUE(b.turn(0x057B20));
        EXPECT_EQ(b.m.d(5), 0x29u);
        // 0x01 OR 0xBC is 0xBD. D0 is taken as the first UPDATE call saw it, not from the end of
        // the turn.
        EXPECT_EQ(b.s.calls_to(UPDATE).at(0).d(0), 0xBDu);
        EXPECT_EQ(b.handler(), 0x1234u);
        EXPECT_EQ(b.recorded(), frame_tail(0x057B4E));
    }
    {   // $057C00: D2.b minus 1, then the scale, the side flags and action 39.
        Block13 b;
        // The low byte is 0, so subtracting 1 borrows. The result 0xABFF shows that the borrow
        // stays inside the byte and does not reach 0xAB.
        b.m.d(2) = 0xAB00;
        ASSERT_TRUE(b.turn(0x057C00, PARTNER));
        EXPECT_EQ(b.m.d(2), 0xABFFu);
        EXPECT_EQ(b.s.count(QUEUE_SOUND), 0);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{39}));
        EXPECT_TRUE(services::every_action_flagged(b.s));
        EXPECT_EQ(b.m.read16(PARTNER + SCALE), 0x1424);
    }
    {   // $057C20: D6 := $22, then the growth step.
        Block13 b;
        // All bits are set, so reading 0x22 proves that the whole long was replaced and not just
        // its low byte.
        b.m.d(6) = 0xFFFFFFFF;
        b.m.write16(PARTNER + SCALE, 0x0010);
        ASSERT_TRUE(b.turn(0x057C20, PARTNER));
        EXPECT_EQ(b.s.calls_to(COPY_PARENT_POSITION).at(0).d(6), 0x22u);
        EXPECT_EQ(b.m.read16(PARTNER + SCALE), 0x1424);
    }
}

// The fighter copies the row, height, side flags and one more byte from the opponent's partner
// into its own, then installs the partner's handler directly instead of leaving a pending switch.
TEST(B13CopyShot, TheFighterCopiesTheOpponentsPartner) {
    Block13 b;
    b.m.write16(OPPONENT_PARTNER + MOVE_TABLE_INDEX, 7);
    // The two height longs have different low words, 0x1234 and 0xABCD, so the result tells which
    // half was copied.
    b.m.write32(OPPONENT_PARTNER + HEIGHT, 0x00450000 | 0x1234);
    b.m.write8(OPPONENT_PARTNER + SIDE_FLAGS, 0x21);
    b.m.write8(OPPONENT_PARTNER + BYTE_117, 0x43);
    b.m.write32(PARTNER + HEIGHT, 0x0000ABCD);
    b.m.write32(PARTNER + PENDING, 0x80046A8E);
    b.m.write8(FIGHTER + STATE_FLAGS, 0x10);
    b.m.write8(FIGHTER + STEP_MARK, 0);
    ASSERT_TRUE(b.turn(COPY_START));
    EXPECT_EQ(b.recorded(), with_tail({{QUEUE_SOUND, 0x05764A}, {QUEUE_SOUND, 0x057654}, {SET_ACTION, 0x057698}}, 0x0576A4));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1ED1, 0x1A5D}));
    EXPECT_EQ(b.m.read16(PARTNER + MOVE_TABLE_INDEX), 7);
    EXPECT_EQ(b.m.read32(PARTNER + HEIGHT), 0x0045ABCDu);  // the integer word only
    EXPECT_EQ(b.m.read8(PARTNER + SIDE_FLAGS), 0x21);
    EXPECT_EQ(b.m.read8(PARTNER + BYTE_117), 0x43);
    EXPECT_EQ(b.handler(PARTNER), PARTNER_COPY_START);
    EXPECT_EQ(b.pending(PARTNER), 0x80046A8Eu);  // a pending switch stays
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{200}));
    EXPECT_TRUE(services::every_action_flagged(b.s));
    EXPECT_EQ(b.m.read8(FIGHTER + STEP_MARK_HOLD), 0xFF);
    EXPECT_EQ(b.m.read8(FIGHTER + STATE_FLAGS), 0);
    // The hold byte was set to 0xFF before the frame tail ran, so the tail left the mark at 0.
    EXPECT_EQ(b.m.read8(FIGHTER + STEP_MARK), 0);
    EXPECT_EQ(b.handler(), COPY_WAIT);

    ASSERT_TRUE(b.turn(COPY_WAIT));
    EXPECT_EQ(b.recorded(), frame_tail(0x05776A));
    // Set so that the clearing at the end of the move can be seen. The hold byte is released in
    // the same frame.
    b.m.write16(FIGHTER + ACTOR_PARAM, 5);
    b.end_animation();
    ASSERT_TRUE(b.turn(COPY_WAIT));
    EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{FINISH_MOVE, GameMachine::RETURN_SENTINEL}}));
    EXPECT_EQ(b.m.read16(FIGHTER + ACTOR_PARAM), 0);
    EXPECT_EQ(b.m.read8(FIGHTER + STEP_MARK_HOLD), 0);
}

// The row picks an action and a signed X offset from the two tables, and facing 0x80 negates the
// offset: 500 + 20 = 520, 500 - 20 = 480, 500 - 8 = 492. A row whose action is 0 detaches the
// partner instead of launching it.
TEST(B13CopyShot, ThePartnerFliesWithTheRowsActionAndOffset) {
    struct Case {
        uint16_t row, action;
        int16_t offset;
        uint8_t facing;
        int16_t x;
    };
    for (const Case& c : {Case{3, 0x0155, 20, 0x00, 520}, Case{3, 0x0155, 20, 0x80, 480}, Case{39, 0x0160, -8, 0x00, 492},
                          Case{5, 0, 20, 0x00, 0}}) {
        SCOPED_TRACE(testing::Message() << c.row << " facing " << int(c.facing));
        Block13 b;
        b.m.patch_rom(ACTION_TABLE + 2 * c.row, {c.action});
        // For row 39 this writes the word at 0x05786E + 78 = 0x0578BC, the last one before the
        // code at HELD_START. A higher row would overwrite that code.
        b.m.patch_rom(OFFSET_TABLE + 2 * c.row, {static_cast<uint16_t>(c.offset)});
        b.m.write16(PARTNER + MOVE_TABLE_INDEX, c.row);
        b.m.write16(PARTNER + TYPE, 0x0021);
        b.m.write16(FIGHTER + ACTION, 200);
        b.m.write8(FIGHTER + FACING, c.facing);
        b.m.write16(FIGHTER + POS_X, 500);
        b.m.write16(FIGHTER + POS_Y, 60);
        b.m.write16(FIGHTER + HEIGHT, 90);
        b.m.write16(PARTNER + HEIGHT, 33);
        // Five longs are filled with a pattern. The launch clears four of them and must leave
        // VSPEED alone, which the checks below tell apart.
        for (uint32_t f : {EXTRA_VEL_X, EXTRA_ACCEL_X, VEL_Y, VEL_HEIGHT, VSPEED}) b.m.write32(PARTNER + f, 0x77777777);
        b.m.write8(PARTNER + DISPLAY_FLAGS, 0x20);
        b.m.write8(PARTNER + MOVE_STAGE, 4);
        b.m.write8(PARTNER + MOVE_SUBSTAGE, 5);
        // Attached beforehand, so that the row without an action has something to clear.
        b.m.write8(FIGHTER + ATTACH_STATE, 1);
        ASSERT_TRUE(b.turn(PARTNER_COPY_START, PARTNER));
        if (c.action == 0) {
            EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{DETACH, GameMachine::RETURN_SENTINEL}}));
            EXPECT_EQ(b.m.read8(FIGHTER + ATTACH_STATE), 0);
            continue;
        }
        EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{SET_ACTION, 0x0577EE}, {X_VELOCITY_FROM_TABLE, 0x057862},
                                                           {FLY_OFF_SCREEN, GameMachine::RETURN_SENTINEL}}));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{c.action}));
        EXPECT_TRUE(services::every_action_flagged(b.s));
        EXPECT_EQ(b.m.read8(PARTNER + MOVE_STAGE), 0);
        EXPECT_EQ(b.m.read8(PARTNER + MOVE_SUBSTAGE), 0);
        EXPECT_EQ(b.m.read8(PARTNER + FACING), c.facing);
        EXPECT_EQ(static_cast<int16_t>(b.m.read16(PARTNER + POS_X)), c.x);
        EXPECT_EQ(b.m.read16(PARTNER + POS_Y), 60);
        EXPECT_EQ(b.m.read16(PARTNER + HEIGHT), 33);  // the copied height stays
        for (uint32_t f : {EXTRA_VEL_X, EXTRA_ACCEL_X, VEL_Y, VEL_HEIGHT}) EXPECT_EQ(b.m.read32(PARTNER + f), 0u) << f;
        EXPECT_EQ(b.m.read32(PARTNER + VSPEED), 0x77777777u);
        EXPECT_EQ(b.m.read8(FIGHTER + ATTACH_STATE), 1);
        EXPECT_EQ(b.m.read16(PARTNER + OWNER_ACTION_COPY), 200);
        EXPECT_EQ(b.m.read16(PARTNER + TYPE_COPY), 0x0021);
        EXPECT_EQ(b.m.read8(PARTNER + DISPLAY_FLAGS), 0);
        EXPECT_EQ(b.m.read16(PARTNER + SCALE), 0xFFFF);
        EXPECT_EQ(b.handler(PARTNER), PARTNER_COPY_FLY);
        ASSERT_TRUE(b.turn(PARTNER_COPY_FLY, PARTNER));
        EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{FLY_OFF_SCREEN, GameMachine::RETURN_SENTINEL}}));
    }
}

TEST(B13CopyShot, EntriesInsideInstructions) {
    {   // $0577EA: D0 OR $DC, then the partner's steps from the owner's position on.
        Block13 b;
        b.m.d(0) = 0x0100;
        b.m.write16(FIGHTER + POS_X, 77);
        ASSERT_TRUE(b.turn(0x0577EA, PARTNER));
        // The entry is four bytes before SET_ACTION's return address, inside that call
        // instruction, so the action is skipped while the rest of the launch runs.
        EXPECT_EQ(b.s.calls_to(X_VELOCITY_FROM_TABLE).size(), 1u);
        EXPECT_EQ(b.m.read8(FIGHTER + ATTACH_STATE), 1);
        EXPECT_EQ(b.s.count(SET_ACTION), 0);
    }
    {   // $057800: A0 minus 1 and its byte OR $20, then from the pos_y copy on with A3 as found.
        Block13 b;
        b.m.a(0) = 0x100901;
        // The normal path has the owner in A3 by this point. Pointing it at the opponent shows
        // that these steps use the register as it is: pos_y is read from there and the attach
        // state is stored there.
        b.m.a(3) = OPPONENT;
        b.m.write16(OPPONENT + POS_Y, 44);
        b.m.write16(OPPONENT + POS_X, 999);
        ASSERT_TRUE(b.turn(0x057800, PARTNER));
        EXPECT_EQ(b.m.read8(0x100900), 0x20);
        EXPECT_EQ(b.m.read16(PARTNER + POS_Y), 44);
        EXPECT_EQ(b.m.read8(OPPONENT + ATTACH_STATE), 1);
        // The X position is copied before this entry, so the 999 must not arrive.
        EXPECT_NE(b.m.read16(PARTNER + POS_X), 999);
    }
    {   // $057820: the long at A1 + 160 OR $177C0001, then from the owner's action copy on.
        Block13 b;
        b.m.a(1) = 0x100900;
        b.m.a(3) = FIGHTER;
        b.m.write16(FIGHTER + ACTION, 0x00C8);
        ASSERT_TRUE(b.turn(0x057820, PARTNER));
        EXPECT_EQ(b.m.read32(0x100900 + 160), 0x177C0001u);
        EXPECT_EQ(b.m.read8(FIGHTER + ATTACH_STATE), 0);  // the attach store was the OR's immediate
        EXPECT_EQ(b.m.read16(PARTNER + OWNER_ACTION_COPY), 0x00C8);
    }
}

// A wait frame ends in the fighter frame tail, which sets the step mark only while the hold is 0:
// during the move the hold is $FF and the mark is left as it is.
TEST(B13CopyShot, AWaitFrameSetsTheStepMarkOnlyWithoutTheHold) {
    struct Case {
        uint8_t hold, mark;
    };
    // Hold 0x01 blocks the mark just as 0xFF does, so the byte is tested for nonzero.
    for (const Case& c : {Case{0xFF, 0}, Case{0x01, 0}, Case{0x00, 1}}) {
        SCOPED_TRACE(int(c.hold));
        Block13 b;
        b.m.write8(FIGHTER + STEP_MARK_HOLD, c.hold);
        b.m.write8(FIGHTER + STEP_MARK, 0);
        ASSERT_TRUE(b.turn(COPY_WAIT));
        EXPECT_EQ(b.recorded(), frame_tail(0x05776A));
        EXPECT_EQ(b.m.read8(FIGHTER + STEP_MARK), c.mark);
        EXPECT_EQ(b.m.read8(FIGHTER + STEP_MARK_HOLD), c.hold);
    }
}

// The action table is indexed by the doubled row taken as a signed word: row $4000 reads the word
// $8000 bytes below the table, whatever D0's upper word held. (The words there are other code;
// the test reads them from the image rather than placing its own.)
TEST(B13CopyShot, TheDoubledRowIndexesTheActionTableSigned) {
    // The second value leaves 1 in D0's upper word. If the index were taken as a long, that word
    // would move the read to 0x18000 above the table.
    for (const uint32_t d0 : {0x00000000u, 0x00015555u}) {
        SCOPED_TRACE(testing::Message() << std::hex << d0);
        Block13 b;
        const uint16_t below = b.m.read16(ACTION_TABLE - 0x8000);
        // These guards keep the test meaningful: a zero action would detach instead of launching,
        // and equal words at the other two addresses would hide an unsigned or a long index.
        ASSERT_NE(below, 0);
        ASSERT_NE(below, b.m.read16(ACTION_TABLE + 0x8000));
        ASSERT_NE(below, b.m.read16(ACTION_TABLE + 0x18000));
        b.m.write16(PARTNER + MOVE_TABLE_INDEX, 0x4000);
        b.m.d(0) = d0;
        ASSERT_TRUE(b.turn(PARTNER_COPY_START, PARTNER));
        EXPECT_EQ(b.actions(), std::vector<uint16_t>{below});
        EXPECT_EQ(b.handler(PARTNER), PARTNER_COPY_FLY);
    }
}

}  // namespace
