// The result sequence: judge_result's signed comparison, the draw of both fighters through
// result_phase, the winner's waits, win count and winning actions, the loser's loss count,
// losing actions and hold, and the stray entries inside their instructions and tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "55_routine_list_runner/runner_fixture.h"

namespace {

using namespace runner;

// Runs the ROM's result code on fresh machines and checks the memory, registers and calls it
// leaves. A test either calls a ROM address directly or stores it in the long at the start of a
// fighter's object and runs a frame with pass; the long found there afterwards is the next state.
// The fighters meet through RESULT_PHASE: the loser's end writes $88, the waiting winner answers
// $55, waits for $66 and ends with $77, while a draw goes through $55, $99 and $68. Each step
// therefore needs its phase, cue or animation end set up before the pass.
constexpr uint32_t JUDGE = 0x043E58, DRAW_START = 0x043E8C, JOIN_DRAW = 0x043EA8, DRAW_ACTION = 0x043EC2;
constexpr uint32_t DRAW_SECOND = 0x044240, DRAW_HOLD = 0x044256;
// The winner's handlers in the order they are reached: the wait for $88, the wait for $66, the
// winning action, and the hold it stays in.
constexpr uint32_t WINNER_WAIT = 0x043F18, WINNER_SIGNAL = 0x043F5E, WINNER_ACTION = 0x043F82, WINNER_HOLD = 0x044282;
constexpr uint32_t COUNT_WIN = 0x044096, CALL_TYPE_ROUTINE = 0x0440F0;
constexpr uint32_t LOSER_ACTION = 0x044166, LOSER_SECOND = 0x0442BE, LOSER_HOLD = 0x0442DE;
constexpr uint32_t COUNT_LOSS = 0x044190, CALL_LOSS_ROUTINE = 0x0441D2;
constexpr uint32_t WINNER_CODE = 0x10002D, LOSER_CODE = 0x10002E, WINNER_BYTE = 0x10002C;
// Both counts are one byte per side, indexed by PLAYER_INDEX: wins in $105666 and $105667, losses
// in $105668 and $105669.
constexpr uint32_t WIN_COUNT = 0x105666, LOSS_COUNT = 0x105668, FINAL_RESULT_FLAG = 0x10567E;
constexpr uint32_t TYPE_ROUTINE = TEST_ROM + 0x2000;

struct Result : Runner {
    Result() {
        record(GET_RELATED_STATE, [](GameMachine& g) { g.d(0) = 0x0010; });
        record(TYPE_ROUTINE);
        m.write16(P1 + 16, 3);
        m.write16(P2 + 16, 4);
        // Seven words are the 14 type bytes of one table. The first table ends at $04411E, where
        // the second starts, and that one ends at $04412C, where the routine table starts, so
        // zeroing them leaves the routine longs alone.
        const std::vector<uint16_t> no_routines(7, 0);  // every type: index 0
        for (uint32_t table : {0x044110u, 0x04411Eu, 0x0441F2u}) m.patch_rom(table, no_routines);
    }
    // The type's byte of an index table, and the long of a routine table.
    void index_of(uint32_t index_table, uint16_t type, uint8_t index) {
        // The ROM is patched in words, so the byte is placed in the half its address selects: type
        // 3 with index 2 writes $0002 at table + 2, type 2 would write $0200 there. The
        // neighbouring type's byte becomes 0, so two types sharing a word cannot both be given an
        // index this way.
        m.patch_rom(index_table + (type & ~1u), {static_cast<uint16_t>(type & 1 ? index : index << 8)});
    }
    void route(uint32_t index_table, uint32_t routine_table, uint16_t type, uint8_t index, uint32_t routine) {
        index_of(index_table, type, index);
        // A routine's address is a long, written high word first at four bytes per index: index 2
        // of the table at $04412C lands at $044134.
        m.patch_rom(routine_table + 4 * index, {static_cast<uint16_t>(routine >> 16), static_cast<uint16_t>(routine)});
    }
};

// The first call made tells which branch was taken, so no later state has to be examined. Equal
// values reach the frame update without any call before it.
TEST(ResultSequence, JudgementIsSigned) {
    struct Case {
        uint8_t own, other;
        uint32_t first_call;  // get_related_object_state for the winner, set_object_action for the loser
    };
    // The pairs around the sign bit separate a signed from an unsigned comparison: $00 beats $FF
    // because 0 > -1, and $7F beats $80 because 127 > -128. Unsigned, both results would turn
    // round.
    const Case cases[] = {{5, 4, GET_RELATED_STATE}, {0x00, 0xFF, GET_RELATED_STATE}, {0x7F, 0x80, GET_RELATED_STATE},
                          {4, 5, SET_ACTION},        {0x80, 0x7F, SET_ACTION},        {0xFF, 0x00, SET_ACTION},
                          {9, 9, UPDATE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.own) << " " << int(c.other));
        Result r;
        r.m.write8(P1 + 137, c.own);
        r.m.write8(P2 + 137, c.other);
        ASSERT_TRUE(r.m.call(JUDGE));
        ASSERT_FALSE(r.calls.empty());
        EXPECT_EQ(r.calls.front().target, c.first_call);
    }
}

// A tie only stores DRAW_START as the next handler and finishes the frame; the running action $42
// must survive until that handler runs. Byte +183 becomes 1 only when +175 is 0.
TEST(ResultSequence, EqualValuesStartTheDrawNextFrame) {
    for (uint8_t b175 : {0, 1}) {
        Result r;
        r.m.write8(P1 + 137, 3);
        r.m.write8(P2 + 137, 3);
        r.m.write8(P1 + 175, b175);
        r.m.write16(P1 + ACTION, 0x0042);
        ASSERT_TRUE(r.m.call(JUDGE));
        EXPECT_EQ(r.targets(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
        EXPECT_EQ(r.m.read32(P1), DRAW_START);
        EXPECT_EQ(r.m.read16(P1 + ACTION), 0x0042);
        EXPECT_EQ(r.m.read8(P1 + 183), b175 == 0 ? 1 : 0);
    }
}

// Follows a draw from its start to the hold. The phase byte alone decides who is first and who is
// second, so the order of the passes matters, not which fighter makes them.
TEST(ResultSequence, DrawHandsOverThroughResultPhase) {
    Result r;
    r.m.write8(RESULT_PHASE, 0x44);
    r.m.write8(WINNER_CODE, 0x77);
    r.m.write8(P1 + LIST_VARIANT, 2);
    r.m.write32(P1, DRAW_START);
    ASSERT_TRUE(r.pass(P1));  // the first fighter writes $55, 0 and 3 and starts $1BC
    EXPECT_EQ(r.m.read8(RESULT_PHASE), 0x55);
    EXPECT_EQ(r.m.read8(WINNER_CODE), 0);
    EXPECT_EQ(r.m.read8(LOSER_CODE), 3);
    EXPECT_EQ(r.m.read8(P1 + LIST_VARIANT), 0);
    EXPECT_EQ(r.m.read32(P1), DRAW_ACTION);
    // A marker: if the second fighter ran the first one's writes again, this would go back to 3.
    r.m.write8(LOSER_CODE, 0x99);
    r.m.write32(P2, DRAW_START);
    ASSERT_TRUE(r.pass(P2));  // the second finds $55 and writes nothing
    EXPECT_EQ(r.m.read8(LOSER_CODE), 0x99);
    EXPECT_EQ(r.actions_set, (std::vector<uint16_t>{0x1BC, 0x1BC}));
    // The first to end $1BC writes $99, the second $68, a third end $99 again.
    for (uint8_t want : {0x99, 0x68, 0x99}) {
        // The same fighter is put back at DRAW_ACTION each round to play both parts. The handler
        // writes $99 unless it finds $99, and then $68: $55 gives $99, $99 gives $68, $68 gives
        // $99.
        r.m.write32(P1, DRAW_ACTION);
        r.end_animation(P1);
        ASSERT_TRUE(r.pass(P1));
        EXPECT_EQ(r.m.read8(RESULT_PHASE), want);
        EXPECT_EQ(r.m.read32(P1), DRAW_SECOND);
    }
    EXPECT_EQ(r.actions_set.back(), 0x1BD);
    EXPECT_TRUE(r.every_call_flagged());
    // The first cue of $1BD is served and leads to the hold, whose cues are not.
    ASSERT_TRUE(r.pass(P1));
    EXPECT_EQ(r.m.read32(P1), DRAW_SECOND);
    // Without a cue the pass above stayed in DRAW_SECOND, so the cue is what moves the handler on.
    // Taking the call count before the pass limits the comparison to that one frame.
    r.m.write8(P1 + ACTION_FLAGS, 1);
    size_t from = r.calls.size();
    ASSERT_TRUE(r.pass(P1));
    EXPECT_EQ(r.targets_since(from), (std::vector<uint32_t>{QUEUE_STEP_SOUND_G, UPDATE, HIT_LIST}));
    EXPECT_EQ(r.m.read32(P1), DRAW_HOLD);
    r.m.write8(P1 + ACTION_FLAGS, 1);
    from = r.calls.size();
    ASSERT_TRUE(r.pass(P1));
    EXPECT_EQ(r.targets_since(from), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
    // The hold does not even clear the cue; it stays at 1 where a serving handler would have
    // queued a sound.
    EXPECT_EQ(r.m.read8(P1 + ACTION_FLAGS), 1);
}

// JOIN_DRAW lies behind the phase test and the code writes of DRAW_START, so entering there starts
// $1BC without touching either. The odd values $99 and $12 would show any write.
TEST(ResultSequence, JoiningTheDrawLeavesThePhaseAlone) {
    Result r;
    r.m.write8(RESULT_PHASE, 0x99);
    r.m.write8(WINNER_CODE, 0x12);
    r.m.write8(P1 + ACTION_FLAGS, 0x01);
    ASSERT_TRUE(r.m.call(JOIN_DRAW));
    EXPECT_EQ(r.m.read8(RESULT_PHASE), 0x99);
    EXPECT_EQ(r.m.read8(WINNER_CODE), 0x12);
    EXPECT_EQ(r.actions_set, std::vector<uint16_t>{0x1BC});
    EXPECT_EQ(r.m.read32(P1), DRAW_ACTION);
    // set_object_action cleared the cue, so the draw's first frame queues no sound
    EXPECT_EQ(r.targets(), (std::vector<uint32_t>{SET_ACTION, UPDATE, HIT_LIST}));
}

// Walks the winner through all four handlers for both sides. The fixed values prove where results
// come from: 3 is the fighter's type at +16, and $5A is its byte at +18.
TEST(ResultSequence, WinnerWaitsForTheLoserAndTheSignal) {
    for (uint8_t side : {0, 1}) {
        SCOPED_TRACE(int(side));
        Result r;
        r.m.write8(P1 + PLAYER_INDEX, side);
        r.m.write8(P1 + 137, 2);
        r.m.write8(P1 + 18, 0x5A);
        // Non-zero so that the clearing of +133 and +186 by the judgement can be seen.
        r.m.write8(P1 + 133, 7);
        r.m.write8(P1 + 186, 7);
        r.m.write32(P1 + 190, 0x80000000);  // no standing choice while bit 31 is set
        r.m.write8(RESULT_PHASE, 0x44);
        ASSERT_TRUE(r.m.call(JUDGE));
        EXPECT_EQ(r.targets(), (std::vector<uint32_t>{GET_RELATED_STATE, SET_ACTION, UPDATE, HIT_LIST}));
        EXPECT_EQ(r.actions_set, std::vector<uint16_t>{0x0010});
        EXPECT_EQ(r.m.read8(P1 + 133), 0);
        EXPECT_EQ(r.m.read8(P1 + 186), 0);
        EXPECT_EQ(r.m.read32(P1), WINNER_WAIT);
        for (uint8_t phase : {0x44, 0x55, 0x66, 0x99}) {  // only $88 lets it take the result
            r.m.write8(RESULT_PHASE, phase);
            ASSERT_TRUE(r.pass());
            EXPECT_EQ(r.m.read32(P1), WINNER_WAIT);
            EXPECT_EQ(r.m.read8(RESULT_PHASE), phase);
        }
        // This is the value the loser writes when its first losing action ends, so the winner
        // cannot take the result earlier. Taking it replaces $88 with $55.
        r.m.write8(RESULT_PHASE, 0x88);
        ASSERT_TRUE(r.pass());
        EXPECT_EQ(r.m.read8(RESULT_PHASE), 0x55);
        EXPECT_EQ(r.m.read16(0x105662), 3);
        // The codes are the side plus 1: side 0 winning gives 1 and 2, side 1 winning gives 2 and
        // 1. In a draw they are 0 and 3.
        EXPECT_EQ(r.m.read8(WINNER_CODE), side ? 2 : 1);
        EXPECT_EQ(r.m.read8(LOSER_CODE), side ? 1 : 2);
        EXPECT_EQ(r.m.read8(WINNER_BYTE), 0x5A);
        EXPECT_EQ(r.m.read32(P1), WINNER_SIGNAL);
        // The phase is still the $55 it wrote itself, so this pass must leave it waiting.
        ASSERT_TRUE(r.pass());
        EXPECT_EQ(r.m.read32(P1), WINNER_SIGNAL);
        r.m.write8(RESULT_PHASE, 0x66);
        ASSERT_TRUE(r.pass());
        // The win is counted only after $66 arrives. The count goes from 0 to 1, which selects
        // $1AC; a second win would select $1AE.
        EXPECT_EQ(r.m.read8(WIN_COUNT + side), 1);
        EXPECT_EQ(r.actions_set.back(), 0x1AC);
        EXPECT_EQ(r.m.read32(P1), WINNER_ACTION);
        r.m.write8(P1 + ACTION_FLAGS, 1);
        size_t from = r.calls.size();
        ASSERT_TRUE(r.pass());
        EXPECT_EQ(r.targets_since(from), (std::vector<uint32_t>{QUEUE_STEP_SOUND_C, UPDATE, HIT_LIST}));
        r.end_animation();
        ASSERT_TRUE(r.pass());
        EXPECT_EQ(r.m.read8(RESULT_PHASE), 0x77);
        EXPECT_EQ(r.actions_set.back(), 0x1AD);
        EXPECT_EQ(r.m.read32(P1), WINNER_HOLD);
        r.m.write8(P1 + ACTION_FLAGS, 1);
        from = r.calls.size();
        ASSERT_TRUE(r.pass());
        EXPECT_EQ(r.targets_since(from), (std::vector<uint32_t>{QUEUE_STEP_SOUND_C, UPDATE, HIT_LIST}));
        // Unlike the draw's hold, this one goes on serving cues, and serving one does not leave
        // the handler.
        EXPECT_EQ(r.m.read32(P1), WINNER_HOLD);
        EXPECT_TRUE(r.every_call_flagged());
    }
}

// While the winner waits it still chooses its standing action each frame. A turn comes first, then
// bit 31 blocks the choice, an ended animation can force a reset, and otherwise the state from the
// related object is taken when it differs from the current action.
TEST(ResultSequence, StandingStepWhileWaiting) {
    struct Case {
        uint8_t facing, saved;
        uint32_t attack;
        uint8_t b171;
        uint32_t d2;
        bool ended;
        uint16_t action;          // the action before
        std::vector<uint16_t> set;  // the actions set
        uint32_t attack_after;
    };
    // The related state is $10 throughout, from the fixture. Action $33 is therefore replaced and
    // $10 is kept, except after a reset, which sets $10 again even though it is already running.
    const Case cases[] = {
        {0x80, 0x00, 0, 0, 0, false, 0x10, {0x58}, 0x80},            // a turn
        {0x00, 0x00, 0x80000000, 0, 0, false, 0x33, {}, 0x80000000},  // bit 31: frame only
        {0x00, 0x00, 0, 0, 0, false, 0x33, {0x10}, 0},               // re-chosen
        {0x00, 0x00, 0, 0, 0, false, 0x10, {}, 0},                   // the same action kept
        {0x00, 0x00, 0x08000000, 0, 0, false, 0x33, {}, 0x08000000},  // bit 27, running
        {0x00, 0x00, 0x08000000, 0, 0, true, 0x10, {0x10}, 0x80000000},  // bit 27, ended: reset
        {0x00, 0x00, 0, 1, 0, true, 0x10, {0x10}, 0x80000000},       // +171 set, ended
        {0x00, 0x00, 0, 0, 0x80, false, 0x33, {}, 0},                // D2 bit 7 as found
        {0x00, 0x00, 0, 0, 0x7F, false, 0x33, {0x10}, 0},            // other D2 bits do not count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.facing) << " " << std::hex << c.attack << " " << int(c.b171) << " "
                                        << c.d2 << " " << c.ended);
        Result r;
        r.m.write32(P1, WINNER_WAIT);
        // Anything but $88 keeps the handler in WINNER_WAIT, so the test sees only the standing
        // step.
        r.m.write8(RESULT_PHASE, 0x44);
        r.m.write8(P1 + 88, c.facing);
        r.m.write8(P1 + 89, c.saved);
        r.m.write32(P1 + 190, c.attack);
        r.m.write8(P1 + 171, c.b171);
        // The 9 here and the $FF below are markers; a reset turns them into 0 and $1F.
        r.m.write8(P1 + 170, 9);
        r.m.write8(P1 + 205, 0xFF);
        r.m.write16(P1 + ACTION, c.action);
        if (c.ended) r.end_animation();
        r.m.a(4) = P1;
        // D2 is loaded by hand because the step reads bit 7 of whatever the register holds: $80
        // suppresses the choice, $7F does not.
        r.m.d(2) = c.d2;
        ASSERT_TRUE(r.m.call(WINNER_WAIT));
        EXPECT_EQ(r.actions_set, c.set);
        EXPECT_TRUE(r.every_call_flagged());
        EXPECT_EQ(r.m.read32(P1 + 190), c.attack_after);
        // A reset is a turn, or a long at +190 that became $80000000 during the call. The second
        // row already starts with that value and keeps it, so it must not count as one.
        const bool reset = c.facing != c.saved || (c.attack_after == 0x80000000u && c.attack != 0x80000000u);
        EXPECT_EQ(r.m.read8(P1 + 205), reset ? 0x1F : 0xFF);
        EXPECT_EQ(r.m.read8(P1 + 170), reset ? 0 : 9);
        EXPECT_EQ(r.m.read32(P1), WINNER_WAIT);
        EXPECT_EQ(r.targets().back(), HIT_LIST);
    }
}

// COUNT_WIN adds the win first and then tests the new count, returning the action in D0 and the
// index table for CALL_TYPE_ROUTINE in A0.
TEST(ResultSequence, WinCountPicksTheAction) {
    struct Case {
        uint8_t side;
        uint8_t count_before;
        uint16_t flag;
        uint16_t action;
        uint32_t table;
        uint8_t variant;
    };
    // The new count must be exactly 2, or the flag word non-zero, for $1AE: 1 becomes 2 and picks
    // it, 2 becomes 3 and falls back to $1AC. The byte wraps, so $FF becomes 0 and also gives
    // $1AC. Flag $8000 shows that the high byte of the word counts too.
    const Case cases[] = {{0, 0, 0, 0x1AC, 0x044110, 0}, {0, 1, 0, 0x1AE, 0x04411E, 2}, {0, 2, 0, 0x1AC, 0x044110, 0},
                          {0, 0, 1, 0x1AE, 0x04411E, 2}, {1, 1, 0, 0x1AE, 0x04411E, 2}, {1, 0, 0x8000, 0x1AE, 0x04411E, 2},
                          {1, 0xFF, 0, 0x1AC, 0x044110, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.side) << " " << int(c.count_before) << " " << c.flag);
        Result r;
        r.m.write8(P1 + PLAYER_INDEX, c.side);
        r.m.write8(WIN_COUNT + c.side, c.count_before);
        r.m.write8(WIN_COUNT + 1 - c.side, 0x02);  // the other side's count decides nothing
        r.m.write16(FINAL_RESULT_FLAG, c.flag);
        r.m.write8(P1 + LIST_VARIANT, 5);
        ASSERT_TRUE(r.m.call(COUNT_WIN));
        EXPECT_EQ(r.m.read8(WIN_COUNT + c.side), static_cast<uint8_t>(c.count_before + 1));
        EXPECT_EQ(r.m.d(0) & 0xFFFF, c.action);
        EXPECT_EQ(r.m.a(0), c.table);
        EXPECT_EQ(r.m.read8(P1 + LIST_VARIANT), c.variant);
    }
}

TEST(ResultSequence, TypeRoutinesThroughTheTables) {
    {  // call_type_routine: the index of the type, the routine with A0 = its address
        Result r;
        // Type 3 reads index 2 from $044113, and index 2 reads the routine's address from $044134.
        r.route(0x044110, 0x04412C, 3, 2, TYPE_ROUTINE);
        r.m.a(0) = 0x044110;
        ASSERT_TRUE(r.m.call(CALL_TYPE_ROUTINE));
        EXPECT_EQ(r.targets(), std::vector<uint32_t>{TYPE_ROUTINE});
        const services::ServiceCall& c = r.recorder.calls().front();
        EXPECT_EQ(c.a(0), TYPE_ROUTINE);
        // The routine sees the registers the lookup left behind: 8 is the table offset, 4 * 2, and
        // 3 is the type.
        EXPECT_EQ(c.word(1), 8);
        EXPECT_EQ(c.word(0), 3);
    }
    {  // index 0: no call
        Result r;
        r.route(0x044110, 0x04412C, 3, 0, 0);
        r.m.a(0) = 0x044110;
        ASSERT_TRUE(r.m.call(CALL_TYPE_ROUTINE));
        EXPECT_TRUE(r.calls.empty());
    }
    // The loser's routine table is placed from its second long on: index 2 calls the ROM's own
    // routine, stood in.
    for (uint8_t before : {0, 1, 0xFF}) {  // the loser's routine only from the second loss on
        SCOPED_TRACE(int(before));
        Result r;
        const uint32_t routine = r.m.read32(0x044200 + 4 * 2);
        r.index_of(0x0441F2, 3, 2);
        // The routine may replace the losing action: it receives $1B8 in D0, and the $1BA it
        // leaves there is what COUNT_LOSS returns.
        r.record(routine, [](GameMachine& g) { g.d(0) = 0x1BA; });
        r.m.write8(LOSS_COUNT, before);
        ASSERT_TRUE(r.m.call(COUNT_LOSS));
        EXPECT_EQ(r.m.read8(LOSS_COUNT), static_cast<uint8_t>(before + 1));
        // Only a new count of 1 skips the routine. From $FF the byte wraps to 0, which is not 1,
        // so the call is still made.
        const bool called = before != 0;
        EXPECT_EQ(r.targets(), called ? std::vector<uint32_t>{routine} : std::vector<uint32_t>{});
        EXPECT_EQ(r.m.d(0) & 0xFFFF, called ? 0x1BAu : 0x1B8u);
        if (called) {
            const services::ServiceCall& c = r.recorder.calls().front();
            EXPECT_EQ(c.word(0), 0x1B8);
            EXPECT_EQ(c.word(1), 8);
            EXPECT_EQ(c.word(2), 3);
            EXPECT_EQ(c.a(0), routine);
        }
    }
    for (uint8_t before : {0, 1}) {  // side 1 counts in $105669
        Result r;
        r.index_of(0x0441F2, 3, 2);
        r.record(r.m.read32(0x044200 + 4 * 2));
        r.m.write8(P1 + PLAYER_INDEX, 1);
        // Side 0's count is kept at 0 to show that side 1 neither changes it nor decides by it.
        r.m.write8(LOSS_COUNT, 0);
        r.m.write8(LOSS_COUNT + 1, before);
        ASSERT_TRUE(r.m.call(COUNT_LOSS));
        EXPECT_EQ(r.m.read8(LOSS_COUNT + 1), before + 1);
        EXPECT_EQ(r.m.read8(LOSS_COUNT), 0);
        EXPECT_EQ(r.calls.size(), before ? 1u : 0u);
    }
}

// The counterpart of the winner's walk. It is the first loss and the fixture's index is 0, so no
// type routine runs and the action stays $1B8.
TEST(ResultSequence, LoserPlaysAndReportsTheEnd) {
    Result r;
    r.m.write8(P1 + 137, 1);
    r.m.write8(P2 + 137, 2);
    r.m.write8(P1 + 186, 3);
    r.m.write8(P1 + LIST_VARIANT, 1);
    ASSERT_TRUE(r.m.call(JUDGE));
    EXPECT_EQ(r.m.read16(0x105664), 3);
    EXPECT_EQ(r.m.read8(LOSS_COUNT), 1);
    EXPECT_EQ(r.actions_set, std::vector<uint16_t>{0x1B8});
    EXPECT_EQ(r.m.read8(P1 + 186), 0);
    EXPECT_EQ(r.m.read8(P1 + LIST_VARIANT), 0);
    EXPECT_EQ(r.m.read32(P1), LOSER_ACTION);
    r.m.write8(P1 + ACTION_FLAGS, 1);
    size_t from = r.calls.size();
    ASSERT_TRUE(r.pass());
    EXPECT_EQ(r.targets_since(from), (std::vector<uint32_t>{QUEUE_STEP_SOUND_D, UPDATE, HIT_LIST}));
    // The phase is overwritten whatever it held: the end of $1B8 reports $88, the value that
    // releases the waiting winner.
    r.m.write8(RESULT_PHASE, 0x66);
    r.end_animation();
    ASSERT_TRUE(r.pass());
    EXPECT_EQ(r.m.read8(RESULT_PHASE), 0x88);
    EXPECT_EQ(r.actions_set.back(), 0x1B9);
    EXPECT_EQ(r.m.read32(P1), LOSER_SECOND);
    ASSERT_TRUE(r.pass());
    EXPECT_EQ(r.m.read32(P1), LOSER_SECOND);
    r.m.write8(P1 + 106, 0x40);  // the animation's flag: the hold from the next frame
    // The cue is raised in the same frame as the flag to show the order: it is still served, and
    // only the next handler, LOSER_HOLD, ignores cues.
    r.m.write8(P1 + ACTION_FLAGS, 1);
    from = r.calls.size();
    ASSERT_TRUE(r.pass());
    EXPECT_EQ(r.targets_since(from), (std::vector<uint32_t>{QUEUE_STEP_SOUND_D, UPDATE, HIT_LIST}));
    EXPECT_EQ(r.m.read32(P1), LOSER_HOLD);
    r.m.write8(P1 + ACTION_FLAGS, 1);
    from = r.calls.size();
    ASSERT_TRUE(r.pass());
    EXPECT_EQ(r.targets_since(from), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
    EXPECT_TRUE(r.every_call_flagged());
}

// Entries inside instructions of the result code.
TEST(ResultSequence, EntriesInsideInstructions) {
    {  // $043F24: ORI.W #$D67B,(A5), then the type and the codes; result_phase untouched
        Result r;
        // The ORI works on this word: $0100 | $D67B = $D77B. The entry lies past the phase
        // handling, so $88 is not replaced by $55 as in the normal path.
        r.m.write16(0x108000, 0x0100);
        r.m.write8(RESULT_PHASE, 0x88);
        ASSERT_TRUE(r.m.call(0x043F24));
        EXPECT_EQ(r.m.read16(0x108000), 0xD77B);
        EXPECT_EQ(r.m.read8(RESULT_PHASE), 0x88);
        EXPECT_EQ(r.m.read8(WINNER_CODE), 1);
        EXPECT_EQ(r.m.read32(P1), WINNER_SIGNAL);
    }
    {  // $04426C: ORI.W #$5240,-(A0), then set_object_action with D0 as found
        Result r;
        // A word access with predecrement lowers A0 by 2 before it reads, so the word changed is
        // at $100800: $0001 | $5240 = $5241.
        r.m.a(0) = 0x100802;
        r.m.write16(0x100800, 0x0001);
        r.m.d(0) = 0x0123;
        ASSERT_TRUE(r.m.call(0x04426C));
        EXPECT_EQ(r.m.a(0), 0x100800u);
        EXPECT_EQ(r.m.read16(0x100800), 0x5241);
        EXPECT_EQ(r.actions_set, std::vector<uint16_t>{0x123});
        EXPECT_EQ(r.m.read32(P1), WINNER_HOLD);
    }
    {  // $044106: ORI.B #$C1,-(A6), then the table call with A0 as found
        Result r;
        // A byte access lowers A6 by 1 only, hence the odd start address.
        r.m.a(6) = 0x100801;
        r.m.a(0) = TEST_ROM + 0x2100;
        r.m.patch_rom(TEST_ROM + 0x2100, {static_cast<uint16_t>(TYPE_ROUTINE >> 16), static_cast<uint16_t>(TYPE_ROUTINE)});
        ASSERT_TRUE(r.m.call(0x044106));
        EXPECT_EQ(r.m.a(6), 0x100800u);
        EXPECT_EQ(r.m.read8(0x100800), 0xC1);
        EXPECT_EQ(r.targets(), std::vector<uint32_t>{TYPE_ROUTINE});
    }
    {  // $044230: ORI.B #$7F,D6 and set_object_action without bit 6 set
        Result r;
        // The byte operation leaves the upper part of D6 alone: $100 | $7F = $17F.
        r.m.d(6) = 0x100;
        r.m.d(0) = 0x1BD;
        ASSERT_TRUE(r.m.call(0x044230));
        EXPECT_EQ(r.m.d(6), 0x17Fu);
        EXPECT_EQ(r.flagged, std::vector<bool>{false});
        EXPECT_EQ(r.m.read32(P1), DRAW_SECOND);
    }
    {  // $04420A: NEG.B of the handler's top byte, ORI.B #$26,D4, then the draw end
        Result r;
        // NEG.B turns the top byte $01 into $FF, but the draw end then stores its own handler over
        // the whole long, so only DRAW_SECOND is visible afterwards.
        r.m.write32(P1, 0x01000000);
        r.m.d(4) = 0;
        r.m.write8(RESULT_PHASE, 0x99);
        ASSERT_TRUE(r.m.call(0x04420A));
        EXPECT_EQ(r.m.d(4), 0x26u);
        EXPECT_EQ(r.m.read8(RESULT_PHASE), 0x68);
        EXPECT_EQ(r.m.read32(P1), DRAW_SECOND);
        EXPECT_EQ(r.actions_set, std::vector<uint16_t>{0x1BD});
    }
    // CHK takes the word as signed and traps below 0 or above 4, so $FFFF traps as -1. The
    // unsigned test d1 > 4 covers both cases at once.
    for (uint16_t d1 : {0x0000, 0x0004, 0x0005, 0xFFFF}) {  // $044206: CHK of D1 against 4
        SCOPED_TRACE(d1);
        Result r;
        r.m.d(1) = d1;
        r.m.pc() = 0x044206;
        // A single block is run because a trap does not return to a caller. It continues at the
        // address in vector 6, and the stacked return address lies 2 bytes above A7, behind the
        // status word.
        r.m.run_block(0x044206);
        const bool trap = d1 > 4;
        if (trap) {
            EXPECT_EQ(r.m.pc(), r.m.read32(6 * 4));
            EXPECT_EQ(r.m.read32(r.m.a(7) + 2), 0x04420Au);
        } else {
            EXPECT_NE(r.m.pc(), r.m.read32(6 * 4));
        }
    }
}

// Each entry gets a new fixture, so what one block changes cannot reach the next. A4 is the
// fighter's object and A0 the first win table, for blocks that use them as found.
TEST(ResultSequence, VerifiedReplays) {
    for (uint32_t entry : {JUDGE, DRAW_START, WINNER_WAIT, WINNER_SIGNAL, COUNT_WIN, COUNT_LOSS, CALL_LOSS_ROUTINE,
                           LOSER_ACTION, 0x044206u, 0x04420Au}) {
        SCOPED_TRACE(entry);
        Result r;
        r.m.a(4) = P1;
        r.m.a(0) = 0x044110;
        expect_verified_block(r.m, entry);
    }
}

}  // namespace
