// Block 11's first move: the opening, the second and third actions that bit 5 of anim_flags
// moves on and bit 4 closes, the fourth action's follow-up window (a request of 7, decided at
// the frame marked by bit 3 of byte +106), the hold that switches the opponent, the throw's
// impacts and pauses, and the entries inside its instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_fixture.h"
#include "game_checks.h"

namespace {

using namespace blocks;

// Checks the states of one move by running a single pass from a given address and comparing the
// recorded calls, sounds, actions, tasks and fields. A recorded call pairs a routine with its
// return address, so a list proves which call site ran as well as the order. The shared helpers
// expect_state_pass and expect_window take rows of inputs and expected results. States that have
// closed a window store a later entry address in the HANDLER, and the throw parks the fighter in
// COUNTDOWN_174 for its pauses.
constexpr uint32_t COUNTDOWN_174 = 0x037DAC;

TEST(Block11FirstMove, StartAndTheEndOfTheOpening) {
    {
        Block b;
        // Both bytes start at 1 so that the zeros below prove that the opening clears them.
        b.m.write8(P1 + B168, 1);
        b.m.write8(P1 + B169, 1);
        ASSERT_TRUE(b.pass(0x054FFE));
        EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{RESET, 0x055004}, {ATTACK_DATA, 0x055010}, {SET_ACTION, 0x05502E}} +
                            stepped(0x055044, 0x05504A)));
        EXPECT_EQ(b.m.read32(P1 + ATTACK_DATA_F), 0x00008000u);
        EXPECT_EQ(b.m.read8(P1 + HIT_CODE), 94);
        EXPECT_EQ(b.m.read8(P1 + B168), 0);
        EXPECT_EQ(b.m.read8(P1 + B169), 0);
        EXPECT_EQ(b.actions, (std::vector<uint16_t>{0xCA}));
        EXPECT_EQ(b.handler(), 0x055034u);
    }
    {
        Block b;
        // With the animation ended, the opening sets up the second action and also runs that
        // action's first steps: the last two return addresses are those of state $05508A.
        b.m.write8(P1 + ANIM, 0x80);
        ASSERT_TRUE(b.pass(0x055034));
        EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{SOUND, 0x055062}, {SET_ACTION, 0x055072}, {CREATE_TASK, 0x055084}} +
                            stepped(0x0550CA, 0x0550D0)));
        EXPECT_EQ(b.sounds, (std::vector<uint16_t>{0x1A21}));
        EXPECT_EQ(b.actions, (std::vector<uint16_t>{0xCB}));
        ASSERT_EQ(b.tasks.size(), 1u);
        EXPECT_EQ(b.tasks[0].handler, 0x0410CEu);
        EXPECT_EQ(b.handler(), 0x05508Au);
    }
}

TEST(Block11FirstMove, SecondAndThirdActionsByTheirMarks) {
    const std::vector<RecordedCall> cb_steps = stepped(0x0550CA, 0x0550D0), cc_steps = stepped(0x05515E, 0x055164);
    // The sound, the action and the task come first, then the third action's own steps, because
    // the change of state happens within one pass.
    const std::vector<RecordedCall> to_cc =
        std::vector<RecordedCall>{{SOUND, 0x0550E8}, {SET_ACTION, 0x055106}, {CREATE_TASK, 0x055118}} + cc_steps;
    // The rows fix the order of the tests. $20 moves on, and still does with $10 also set. $10
    // alone stores a later entry, $0550A2, from which $20 is no longer looked at. The voice of $02
    // is played before the end test, so $02 with $80 gives both the sound and END_MOVE. With $90
    // the later entry is stored although the move ends in the same pass.
    const StatePass cases[] = {
        {"$CB go on", 0x05508A, 0x00, 0x20, to_cc, {0x1A21}, {0xCC}, 0x05511E, 95},
        {"$CB go on wins over closed", 0x05508A, 0x00, 0x30, to_cc, {0x1A21}, {0xCC}, 0x05511E, 95},
        {"$CB closed", 0x05508A, 0x00, 0x10, cb_steps, {}, {}, 0x0550A2},
        {"$CB voice", 0x05508A, 0x02, 0x00, std::vector<RecordedCall>{{SOUND, 0x0550B6}} + cb_steps, {0x1C79}, {}, 0x05508A,
         0, 0x00},
        {"$CB ended", 0x05508A, 0x00, 0x80, {{END_MOVE, END}}, {}, {}, 0x05508A},
        {"$CB voice, then ended", 0x05508A, 0x02, 0x80, {{SOUND, 0x0550B6}, {END_MOVE, END}}, {0x1C79}, {}, 0x05508A},
        {"$CB closed and ended", 0x05508A, 0x00, 0x90, {{END_MOVE, END}}, {}, {}, 0x0550A2},
        {"$CB after the close: go on no longer looked at", 0x0550A2, 0x00, 0x20, cb_steps, {}, {}, 0x0550A2},
        {"$CC closed", 0x05511E, 0x00, 0x10, cc_steps, {}, {}, 0x055136},
        {"$CC voice", 0x05511E, 0x02, 0x00, std::vector<RecordedCall>{{SOUND, 0x05514A}} + cc_steps, {0x1C78}, {}, 0x05511E,
         0, 0x00},
        {"$CC ended", 0x05511E, 0x00, 0x80, {{END_MOVE, END}}, {}, {}, 0x05511E},
        {"$CC after the close", 0x055136, 0x00, 0x20, cc_steps, {}, {}, 0x055136},
    };
    for (const StatePass& c : cases) expect_state_pass(c);
}

TEST(Block11FirstMove, GoingOnFromTheThirdActionClearsTheLatchAndTheRequest) {
    // $30 repeats the rule of the second action: going on wins over closing.
    for (uint8_t anim : {0x20, 0x30}) {
        Block b;
        b.m.write8(P1 + ANIM, anim);
        b.m.write8(P1 + LATCH, 1);
        // 7 is the very request the fourth action accepts. If it survived the change of state, an
        // input made during the third action could open the follow-up at once.
        b.m.write8(P1 + REQUEST, 7);  // cleared before the fourth action looks at it
        ASSERT_TRUE(b.pass(0x05511E));
        EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{SET_ACTION, 0x05518A}} + stepped(0x0551E4, 0x0551EA)));
        EXPECT_EQ(b.m.read8(P1 + LATCH), 0);
        EXPECT_EQ(b.m.read8(P1 + REQUEST), 0);
        EXPECT_EQ(b.actions, (std::vector<uint16_t>{0xCD}));
        EXPECT_EQ(b.handler(), 0x055190u);
    }
}

TEST(Block11FirstMove, FourthActionFollowUpWindow) {
    const uint32_t entries[] = {0x055190, 0x0551A6, 0x0551BC};
    // Each row is taken by value because the loop rewrites it: entry starts as an index from 0 to
    // 2 into the addresses above and becomes the address itself, while the shared table stays as
    // it was.
    for (Window c : WINDOW_CASES) {
        // The request that must not count is exchanged for another one that is not 7, so these
        // rows still test a wrong request.
        if (c.request == 0x04) c.request = 1;  // the second move's request
        c.entry = entries[c.entry];
        expect_window(c, 7, 0x0551A6, 0x0551BC, 0x055216, 96, 0xC2, stepped(0x0551E4, 0x0551EA),
                      stepped(0x055244, 0x05524A));
    }
}

TEST(Block11FirstMove, FourthActionSoundAndEnd) {
    const StatePass cases[] = {
        {"voice", 0x0551BC, 0x02, 0x00, std::vector<RecordedCall>{{SOUND, 0x0551D0}} + stepped(0x0551E4, 0x0551EA), {0x1AD9},
         {}, 0x0551BC, 0, 0x00},
        {"voice, then ended", 0x055190, 0x02, 0x80, {{SOUND, 0x0551D0}, {END_MOVE, END}}, {0x1AD9}, {}, 0x055190},
    };
    for (const StatePass& c : cases) expect_state_pass(c);
}

TEST(Block11FirstMove, HoldSwitchesTheOpponentWhenC2Ends) {
    for (uint8_t anim : {0x00, 0x80}) {
        Block b;
        b.m.write32(P1 + HANDLER, 0x05521C);
        // The old value has to survive while $C2 is playing, which shows that the switch is
        // written at the end and not on every pass.
        b.m.write32(P2 + PENDING, 0x00001111);
        b.m.write8(P1 + ANIM, anim);
        ASSERT_TRUE(b.pass(0x05521C));
        EXPECT_EQ(b.calls, stepped(0x055244, 0x05524A));  // stepped under $C2 in both passes
        // The posted value is the address $03E15E with the top bit set.
        EXPECT_EQ(b.m.read32(P2 + PENDING), anim ? 0x8003E15Eu : 0x00001111u);
        // The throw's address is stored but not run in this pass: the calls are still those of the
        // hold.
        EXPECT_EQ(b.handler(), anim ? 0x05524Cu : 0x05521Cu);
        EXPECT_EQ(b.m.read8(P1 + B183), 0);  // no exit steps in the hold and throw
    }
}

TEST(Block11FirstMove, ThrowStart) {
    for (uint8_t facing : {0x00, 0x80}) {
        Block b;
        b.m.write8(P1 + FACING, facing);
        ASSERT_TRUE(b.pass(0x05524C));
        EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{SOUND, 0x055256}, {VEL_BY_FACING, 0x055262}, {SET_ACTION, 0x055272}} +
                            stepped(0x0552D6, 0x0552DC)));
        EXPECT_EQ(b.sounds, (std::vector<uint16_t>{0x1C89}));
        // Any facing but zero negates the speed here: 2.0 for $00 and -2.0, $FFFE0000, for $80.
        EXPECT_EQ(b.m.read32(P1 + VEL_X), facing ? 0xFFFE0000u : 0x00020000u);
        EXPECT_EQ(b.m.read8(P1 + TIMER_167), 7);
        EXPECT_EQ(b.actions, (std::vector<uint16_t>{0xC3}));
        EXPECT_EQ(b.handler(), 0x05527Eu);
    }
}

TEST(Block11FirstMove, ThrowImpactsAndMarkedFramesPause) {
    // A row gives the fighter's frame and animation bytes, whether a switch is already waiting,
    // and what the pass must leave in the opponent's frame byte and the handler.
    struct Case {
        const char* what;
        uint32_t entry;
        uint8_t frame, anim;
        bool pending;
        std::vector<RecordedCall> calls;
        uint8_t opponent_frame;
        uint32_t handler;
    };
    // An impact creates a task before the pause, a marked frame of $C8 does not. Both still update
    // the fighter and list its hits in the pass that starts the pause.
    const std::vector<RecordedCall> impact = {{CREATE_TASK, 0x05529A}, {SET_TASK_HANDLER, 0x0552B8}, {UPDATE, 0x0552BE},
                                              {HIT_LIST, 0x0552C4}};
    const std::vector<RecordedCall> marked = {{SET_TASK_HANDLER, 0x055326}, {UPDATE, 0x05532C}, {HIT_LIST, 0x055332}};
    // $C3 reacts to bit 3 and $C8 to bit 4; the two running rows set the other state's bit and
    // nothing happens. The same bit is passed to the opponent, whose frame byte starts at $01: $01
    // | $08 = $09 and $01 | $10 = $11. The impact is tested before the end of the animation.
    const Case cases[] = {
        {"$C3 impact", 0x05527E, 0x08, 0x00, false, impact, 0x09, COUNTDOWN_174},
        {"$C3 impact wins over the end", 0x05527E, 0x08, 0x80, false, impact, 0x09, COUNTDOWN_174},
        {"$C3 impact with a switch pending", 0x05527E, 0x08, 0x00, true, impact, 0x09, 0x05527E},
        {"$C3 running", 0x05527E, 0x10, 0x00, false, stepped(0x0552D6, 0x0552DC), 0x01, 0x05527E},
        {"$C8 marked frame", 0x0552FE, 0x10, 0x00, false, marked, 0x11, COUNTDOWN_174},
        {"$C8 running", 0x0552FE, 0x08, 0x00, false, stepped(0x055344, 0x05534A), 0x01, 0x0552FE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Block b;
        b.m.write32(P1 + HANDLER, c.entry);
        b.m.write8(P1 + FRAME, c.frame);
        b.m.write8(P1 + ANIM, c.anim);
        b.m.write8(P2 + FRAME, 0x01);
        b.m.write32(P1 + PENDING, c.pending ? 0x80001234 : 0);
        ASSERT_TRUE(b.pass(c.entry));
        EXPECT_EQ(b.calls, c.calls);
        EXPECT_EQ(b.m.read8(P2 + FRAME), c.opponent_frame);
        EXPECT_EQ(b.handler(), c.handler);
        // The impact list has four calls and the marked list three, so the length picks out the
        // rows that pause.
        if (c.calls.size() > 2) {
            const uint8_t bit = c.entry == 0x05527E ? 0x08 : 0x10;
            // The fighter's own mark is cleared; otherwise the same frame would start another
            // pause when the state resumes.
            EXPECT_EQ(b.m.read8(P1 + FRAME) & bit, 0);
            EXPECT_EQ(b.m.read8(P1 + PAUSE), 12);
            // With nothing waiting, PENDING receives the interrupted state as the place to return
            // to and the countdown becomes the handler. A switch already waiting is not
            // overwritten: $80001234 stays and the handler keeps its address, though the pause of
            // 12 is still set.
            EXPECT_EQ(b.m.read32(P1 + PENDING), c.pending ? 0x80001234u : c.entry);
            if (c.entry == 0x05527E) {
                ASSERT_EQ(b.tasks.size(), 1u);
                EXPECT_EQ(b.tasks[0].handler, 0x03EC30u);
            }
        }
    }
}

TEST(Block11FirstMove, EndsOfC3AndC8) {
    {
        Block b;
        // No impact bit is set here, so the end of $C3 is reached; it starts $C8 and runs that
        // state's steps in the same pass.
        b.m.write8(P1 + ANIM, 0x80);
        ASSERT_TRUE(b.pass(0x05527E));
        EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{SOUND, 0x0552E8}, {SET_ACTION, 0x0552F8}} + stepped(0x055344, 0x05534A)));
        EXPECT_EQ(b.sounds, (std::vector<uint16_t>{0x1C8A}));
        EXPECT_EQ(b.actions, (std::vector<uint16_t>{0xC8}));
        EXPECT_EQ(b.handler(), 0x0552FEu);
    }
    for (uint8_t anim : {0x00, 0x80}) {
        Block b;
        b.m.write8(P1 + ANIM, anim);
        // The speed of 2.5 must last while $C8 plays and be cleared once it ends, so the same
        // starting value serves both runs.
        b.m.write32(P1 + VEL_X, 0x00028000);
        ASSERT_TRUE(b.pass(0x0552FE));
        if (anim) {
            EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{SET_ACTION, 0x055360}, {END_AFTER, END}}));
            EXPECT_EQ(b.actions, (std::vector<uint16_t>{0xC4}));
            EXPECT_EQ(b.m.read32(P1 + VEL_X), 0u);
        } else {
            EXPECT_EQ(b.m.read32(P1 + VEL_X), 0x00028000u);
        }
    }
}

TEST(Block11FirstMove, EntriesInsideItsInstructions) {
    {
        Block b;  // the reset call's operand words: ORI.B #$28,D4, then the rest of the start
        b.m.d(4) = 0x00000001;
        ASSERT_TRUE(b.pass(0x055000));
        EXPECT_EQ(b.m.d(4), 0x00000029u);
        EXPECT_EQ(b.calls.front(), (RecordedCall{ATTACK_DATA, 0x055010}));
        EXPECT_EQ(b.m.read32(P1 + ATTACK_DATA_F), 0x00008000u);
    }
    {
        Block b;  // the last word of the MOVE.L: OR.B D0,D0, then the call of set_attack_data
        b.m.d(0) = 0x12345680;
        // The block ends in a call, which pushes its return address, so A7 needs to point at
        // usable memory. run_block() stops before the called routine, leaving the pushed $055010
        // to be read.
        b.m.a(7) = 0x10F000;
        b.m.run_block(0x055008);
        EXPECT_EQ(b.m.d(0), 0x12345680u);
        // The OR of $80 with itself changes no data but sets N and clears Z, V and C, giving $08.
        // The mask leaves out X, which OR does not affect.
        EXPECT_EQ(ccr() & 0x0F, 0x08);
        EXPECT_EQ(b.m.pc(), ATTACK_DATA);
        EXPECT_EQ(b.m.read32(b.m.a(7)), 0x055010u);
    }
    {
        Block b;  // the sound call's operand word: SUBQ.B #1,D2, then the end test
        // The low byte is 0, so the subtraction wraps to $FF without borrowing from the byte
        // above: $0100 becomes $01FF. The sound call has been used up as this instruction, so no
        // sound is recorded.
        b.m.d(2) = 0x00000100;
        ASSERT_TRUE(b.pass(0x0551CE));
        EXPECT_EQ(b.m.d(2), 0x000001FFu);
        EXPECT_EQ(b.calls, stepped(0x0551E4, 0x0551EA));
    }
    // For $0551F2 the words are those of a store of 1 to offset 183: 1 reads as the ORI into D1
    // and 183 is its immediate, $B7. The other two are address words of hit list calls. The $100
    // in both registers shows that just the low byte changes.
    for (uint32_t entry : {0x0551F2u, 0x055246u, 0x05532Eu}) {
        Block b;  // operand words of a byte store or a call: an ORI.B into D1 or D3, then RTS
        b.m.d(1) = 0x00000100;
        b.m.d(3) = 0x00000100;
        ASSERT_TRUE(b.pass(entry));
        EXPECT_EQ(b.m.d(1), entry == 0x0551F2 ? 0x000001B7u : 0x00000100u) << entry;
        EXPECT_EQ(b.m.d(3), entry == 0x0551F2 ? 0x00000100u : 0x00000120u) << entry;
        EXPECT_TRUE(b.calls.empty());
    }
    {
        Block b;  // ORI.L #$303C00C2,$8EC(A0), ORI.B #$7F,D6, then the hold with D0 as found
        const uint32_t x = 0x106400;
        // A0 is set back by the displacement so that the ORI hits x: $01010101 | $303C00C2 =
        // $313D01C3. That immediate is the hold's own load of action $C2, which is therefore never
        // executed, and the $33 already in D0 becomes the action.
        b.m.a(0) = x - 0x8EC;
        b.m.write32(x, 0x01010101);
        b.m.d(6) = 0;
        b.m.d(0) = 0x00000033;
        b.m.write8(P1 + HIT_CODE, 0x11);
        b.m.write8(P1 + OBJ_FLAGS, 0x40);  // this entry runs no BSET of its own
        ASSERT_TRUE(b.pass(0x055204));
        EXPECT_EQ(b.m.read32(x), 0x313D01C3u);
        EXPECT_EQ(b.m.d(6), 0x7Fu);
        EXPECT_EQ(b.actions, (std::vector<uint16_t>{0x33}));
        EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{SET_ACTION, 0x055216}} + stepped(0x055244, 0x05524A)));
        EXPECT_EQ(b.handler(), 0x05521Cu);
    }
    {
        Block b;  // at the action load: $C2 without the hit code
        // These bytes are written ahead of this entry on the normal path, so the values placed
        // here have to come through unchanged.
        b.m.write8(P1 + HIT_CODE, 0x11);
        b.m.write8(P1 + B168, 0x22);
        b.m.write8(P1 + B169, 0x33);
        ASSERT_TRUE(b.pass(0x055206));
        EXPECT_EQ(b.actions, (std::vector<uint16_t>{0xC2}));
        EXPECT_EQ(b.m.read8(P1 + HIT_CODE), 0x11);
        EXPECT_EQ(b.m.read8(P1 + B168), 0x22);
        EXPECT_EQ(b.m.read8(P1 + B169), 0x33);
    }
}

}  // namespace
