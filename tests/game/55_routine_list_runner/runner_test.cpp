// play_routine_list, its three stages and routine_list_end: the saved handler and the cursor by
// player side, the timed records with their routines, counters and repeat counts, the sound cues
// of each action's first play, the final routine and the return of the fighter's own handler.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "55_routine_list_runner/runner_fixture.h"

namespace {

using namespace runner;

// Runs the routine-list code on lists patched into ROM and checks the order of its calls, the
// handler left in the block and the cursor. A record is an action word, a routine long, a counter
// word, a selector byte and a repeat byte; action 0, or reaching the fourth record, ends the list.
// Starting a list saves the fighter's handler in its side's slot and installs the first stage;
// when a record's plays are used up, the next pass moves to the next stage or puts the saved
// handler back. A test drives this by setting the animation-ended bit and then making one pass.
constexpr uint32_t PLAY = 0x04398C, STAGE1 = 0x043A12, STAGE1_REPEAT = 0x043A32, STAGE2 = 0x043ACA;
constexpr uint32_t STAGE2_REPEAT = 0x043AEA, STAGE3 = 0x043B80, STAGE3_REPEAT = 0x043BA0;
constexpr uint32_t TRIPLE = 0x043D20, EFFECT_SEQUENCE = 0x043DB8;
constexpr uint32_t LIST = TEST_ROM, R1 = TEST_ROM + 0x1000, R2 = TEST_ROM + 0x1010, R3 = TEST_ROM + 0x1020;
constexpr uint32_t OWN = 0x00ABCDEF;  // the fighter's own handler

struct List : Runner {
    std::vector<uint32_t> a0_at;  // A0 at each call of R1, R2, R3
    explicit List(std::initializer_list<Record> records, uint8_t side = 0) {
        m.patch_rom(LIST, list_words(records));
        // A0 is copied at the moment of the call, because it differs by case: a timed record's
        // routine gets a pointer into the list, the final routine gets its own address.
        for (uint32_t r : {R1, R2, R3}) record(r, [this](GameMachine& g) { a0_at.push_back(g.a(0)); });
        // Both selector targets are stood in, so a jump to one shows up as a single recorded call
        // and none of its own work mixes with the list's.
        record({TRIPLE, EFFECT_SEQUENCE});
        m.write32(P1, OWN);
        m.write8(P1 + PLAYER_INDEX, side);
        // Nonzero values, so that the zeros expected after play() can only come from a store.
        m.write8(P1 + 186, 0x55);
        m.write8(P1 + 187, 0x66);
    }
    // Loads the two registers the entry needs: A0 for the list and A4 for the fighter's block.
    // Later passes need no A0 from the test, since the stages read the list position from the
    // cursor.
    bool play() {
        m.a(0) = LIST;
        m.a(4) = P1;
        return m.call(PLAY);
    }
};

// Record 1 has repeat count 1 and so plays twice; record 2 has 0 and plays once; record 3 has
// action 0 and ends the list. Three animation ends therefore take the fighter from the first stage
// back to its own handler.
TEST(RoutineListRunner, PlaysTwoRecordsAndTheFinalRoutine) {
    List l({{0x123, R1, 0x4455, 0, 1}, {0x124, 0, 0x0007, 0x33, 0}, {0, R2, 0, 0, 0}});
    ASSERT_TRUE(l.play());
    EXPECT_EQ(l.m.read32(SAVED_HANDLER), OWN);
    EXPECT_EQ(l.m.read32(CURSOR), LIST + 10);
    EXPECT_EQ(l.m.read32(P1), STAGE1);
    EXPECT_EQ(l.m.read16(P1 + ACTION), 0x123);
    EXPECT_EQ(l.m.read16(P1 + MOVE_COUNTER), 0x4455);
    EXPECT_EQ(l.m.read8(P1 + LIST_TIMER), 1);
    EXPECT_EQ(l.m.read8(P1 + 186), 0);
    EXPECT_EQ(l.m.read8(P1 + 187), 0);
    EXPECT_EQ(l.m.d(7), OWN);
    // Record 1's routine runs before its action is set, unlike the routines of later records. The
    // update and the hit list still follow in the same call, so the first frame is not lost.
    EXPECT_EQ(l.targets(), (std::vector<uint32_t>{R1, SET_ACTION, UPDATE, HIT_LIST}));
    // Six bytes in: the action word and the routine long have been read, and A0 points at the
    // counter word.
    EXPECT_EQ(l.a0_at, std::vector<uint32_t>{LIST + 6});
    EXPECT_EQ(l.flagged, std::vector<bool>{true});

    size_t from = l.calls.size();
    ASSERT_TRUE(l.pass());  // the animation runs
    EXPECT_EQ(l.targets_since(from), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
    EXPECT_EQ(l.m.read32(P1), STAGE1);

    l.end_animation();  // first play over: the action restarts
    from = l.calls.size();
    ASSERT_TRUE(l.pass());
    EXPECT_EQ(l.targets_since(from), (std::vector<uint32_t>{SET_ACTION, UPDATE, HIT_LIST}));
    // The first restart moves the handler to the repeat entry, just past the part of the stage
    // that serves the sound cues. The count goes from 1 to 0, so the next end moves on to record
    // 2.
    EXPECT_EQ(l.m.read32(P1), STAGE1_REPEAT);
    EXPECT_EQ(l.m.read8(P1 + LIST_TIMER), 0);

    l.end_animation();  // second play over: record 2, its action before its (absent) routine
    from = l.calls.size();
    ASSERT_TRUE(l.pass());
    EXPECT_EQ(l.targets_since(from), (std::vector<uint32_t>{SET_ACTION, UPDATE, HIT_LIST}));
    EXPECT_EQ(l.m.read32(P1), STAGE2);
    EXPECT_EQ(l.m.read32(CURSOR), LIST + 20);
    EXPECT_EQ(l.m.read16(P1 + ACTION), 0x124);
    EXPECT_EQ(l.m.read16(P1 + MOVE_COUNTER), 7);
    EXPECT_EQ(l.m.read8(P1 + LIST_TIMER), 0);

    l.end_animation();  // record 3 is the terminator: R2 with A0 = R2, then the own handler
    from = l.calls.size();
    ASSERT_TRUE(l.pass());
    EXPECT_EQ(l.targets_since(from), (std::vector<uint32_t>{R2, UPDATE, HIT_LIST}));
    EXPECT_EQ(l.a0_at.back(), R2);
    EXPECT_EQ(l.m.read32(P1), OWN);
    EXPECT_EQ(l.m.d(7), OWN);
    // Stage 2 steps the cursor over the terminator as well: three records of ten bytes give LIST +
    // 30.
    EXPECT_EQ(l.m.read32(CURSOR), LIST + 30);
    EXPECT_EQ(l.actions_set, (std::vector<uint16_t>{0x123, 0x123, 0x124}));
    EXPECT_EQ(l.flagged, (std::vector<bool>{true, true, true}));
}

// A record plays once plus its repeat count, and a count with the top bit set is negative and adds
// nothing. So 127 gives 128 plays, while $80 (-128) and $FF (-1) give one play each, the same as
// 0.
TEST(RoutineListRunner, RepeatCountsAreSignedBytes) {
    struct Case {
        uint8_t repeats;
        int plays;
    };
    const Case cases[] = {{0, 1}, {1, 2}, {3, 4}, {127, 128}, {0x80, 1}, {0xFF, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.repeats));
        List l({{0x140, 0, 0, 0, c.repeats}, {0, 0, 0, 0, 0}});
        ASSERT_TRUE(l.play());
        int passes = 0;
        // The limit is above the longest case, 128 passes, so a handler that never returns fails
        // the counts below instead of looping forever.
        while (l.m.read32(P1) != OWN && passes < 300) {
            l.end_animation();
            ASSERT_TRUE(l.pass());
            ++passes;
        }
        EXPECT_EQ(static_cast<int>(l.actions_set.size()), c.plays);
        // Each pass ends one play, and the pass that ends the last one also restores the handler,
        // so passes and plays come out equal.
        EXPECT_EQ(passes, c.plays);
    }
}

// Gives all three stages a repeat count, so each repeat entry is used, and does so for both sides.
// The fourth record is the terminator that stage 3 reaches.
TEST(RoutineListRunner, RepeatsInEveryStage) {
    for (uint8_t side : {0, 1}) {
        SCOPED_TRACE(int(side));
        List l({{0x131, 0, 0, 0, 1}, {0x132, 0, 0, 0, 2}, {0x133, 0, 0, 0, 1}, {0, R3, 0, 0, 0}}, side);
        ASSERT_TRUE(l.play());
        int passes = 0;
        while (l.m.read32(P1) != OWN && passes < 20) {
            l.end_animation();
            ASSERT_TRUE(l.pass());
            ++passes;
        }
        // One pass for each play: 2 for the first record, 3 for the second and 2 for the third.
        EXPECT_EQ(passes, 7);
        EXPECT_EQ(l.actions_set, (std::vector<uint16_t>{0x131, 0x131, 0x132, 0x132, 0x132, 0x133, 0x133}));
        EXPECT_TRUE(l.every_call_flagged());
        EXPECT_EQ(l.a0_at, std::vector<uint32_t>{R3});
        // The cursor was last moved when record 3 was read; the final record is read from it in
        // place, so it stays at LIST + 30 and not LIST + 40.
        EXPECT_EQ(l.m.read32(CURSOR + 4 * side), LIST + 30);
        EXPECT_EQ(l.m.read32(CURSOR + 4 * (1 - side)), 0u);
    }
}

// A list may end at its first record. The fighter then keeps its own handler when play() returns,
// and its frame is still done in that call.
TEST(RoutineListRunner, FirstRecordTerminators) {
    {  // routine 0: the handler is stored and at once restored, the action untouched
        List l({{0, 0, 0, 0, 0}});
        // A marker in the action word: it would be lost if the terminator's action 0 were set like
        // any other.
        l.m.write16(P1 + ACTION, 0x0777);
        ASSERT_TRUE(l.play());
        EXPECT_EQ(l.targets(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
        EXPECT_EQ(l.m.read32(P1), OWN);
        EXPECT_EQ(l.m.read16(P1 + ACTION), 0x0777);
    }
    {  // a final routine, called with A0 = its own address
        List l({{0, R3, 0, 0, 0}});
        ASSERT_TRUE(l.play());
        EXPECT_EQ(l.targets(), (std::vector<uint32_t>{R3, UPDATE, HIT_LIST}));
        EXPECT_EQ(l.a0_at, std::vector<uint32_t>{R3});
        EXPECT_EQ(l.m.read32(P1), OWN);
    }
}

// Record 1's action reaches its routine in D0 and is set from D0 afterwards, so the routine can
// replace it: $123 goes in and $155 is set. This depends on the routine running first, which holds
// for record 1 alone.
TEST(RoutineListRunner, RecordOneRoutineChoosesTheAction) {
    List l({{0x123, R1, 0, 0, 0}, {0, 0, 0, 0, 0}});
    l.record(R1, [](GameMachine& g) { g.d(0) = 0x0155; });
    ASSERT_TRUE(l.play());
    EXPECT_EQ(l.actions_set, std::vector<uint16_t>{0x155});
    EXPECT_EQ(l.recorder.calls().front().d(0), 0x123u);
    EXPECT_EQ(l.recorder.calls().front().d(1), R1);
    EXPECT_EQ(l.recorder.calls().front().a(1), R1);
}

// In the second and third records the action is set first and the routine follows, so such a
// routine can work on the new action but cannot choose it through D0.
TEST(RoutineListRunner, LaterRecordsSetTheActionBeforeTheirRoutine) {
    List l({{0x130, 0, 0, 0, 0}, {0x131, R1, 0x99, 0, 0}, {0x132, R2, 0x98, 0, 0}, {0x1FF, R3, 0, 0, 0}});
    ASSERT_TRUE(l.play());
    for (int i = 0; i < 3; ++i) {
        l.end_animation();
        ASSERT_TRUE(l.pass());
    }
    // Record 4 has an action but is the terminator: only its routine runs.
    EXPECT_EQ(l.targets(), (std::vector<uint32_t>{SET_ACTION, UPDATE, HIT_LIST, SET_ACTION, R1, UPDATE, HIT_LIST,
                                                  SET_ACTION, R2, UPDATE, HIT_LIST, R3, UPDATE, HIT_LIST}));
    EXPECT_EQ(l.actions_set, (std::vector<uint16_t>{0x130, 0x131, 0x132}));
    EXPECT_TRUE(l.every_call_flagged());
    // Records 2 and 3 start at LIST + 10 and LIST + 20, and each routine sees A0 six bytes
    // further, at the counter word. The final routine gets its own address.
    EXPECT_EQ(l.a0_at, (std::vector<uint32_t>{LIST + 16, LIST + 26, R3}));
    EXPECT_EQ(l.m.read16(P1 + MOVE_COUNTER), 0x98);
    EXPECT_EQ(l.m.read32(P1), OWN);
    EXPECT_EQ(l.m.read32(CURSOR), LIST + 30);  // stage 3 reads the cursor without advancing it
}

// Bit 0 queues one sound and bit 1 the other, in that order when both are set. The cues are served
// before the update, and only at a stage's main entry, so a repeated action does not sound again.
TEST(RoutineListRunner, SoundCuesOnlyDuringTheFirstPlay) {
    struct Case {
        uint8_t flags;
        std::vector<uint32_t> sounds;
    };
    const Case cases[] = {{0x00, {}}, {0x01, {QUEUE_STEP_SOUND_B}}, {0x02, {QUEUE_STEP_SOUND}},
                          {0x03, {QUEUE_STEP_SOUND_B, QUEUE_STEP_SOUND}}};
    for (const Case& c : cases) {
        for (uint32_t stage : {STAGE1, STAGE2, STAGE3}) {
            SCOPED_TRACE(testing::Message() << int(c.flags) << " " << std::hex << stage);
            List l({{0x140, 0, 0, 0, 2}, {0, 0, 0, 0, 0}});
            ASSERT_TRUE(l.play());
            // Each stage is entered by storing its address as the handler. No animation end is
            // set, so the pass reads no record and the list's contents do not matter.
            l.m.write32(P1, stage);
            // The upper four bits are set too, to show that serving the cues clears bits 0 and 1
            // and leaves the rest alone.
            l.m.write8(P1 + ACTION_FLAGS, c.flags | 0xF0);
            size_t from = l.calls.size();
            ASSERT_TRUE(l.pass());
            std::vector<uint32_t> want = c.sounds;
            want.push_back(UPDATE);
            want.push_back(HIT_LIST);
            EXPECT_EQ(l.targets_since(from), want);
            EXPECT_EQ(l.m.read8(P1 + ACTION_FLAGS), 0xF0);
            // At the repeat entry the cue bits stay unserved.
            l.m.write32(P1, stage == STAGE1 ? STAGE1_REPEAT : stage == STAGE2 ? STAGE2_REPEAT : STAGE3_REPEAT);
            l.m.write8(P1 + ACTION_FLAGS, c.flags);
            from = l.calls.size();
            ASSERT_TRUE(l.pass());
            EXPECT_EQ(l.targets_since(from), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
            EXPECT_EQ(l.m.read8(P1 + ACTION_FLAGS), c.flags);
        }
    }
}

TEST(RoutineListRunner, SecondSideUsesTheSecondSlots) {
    // Side $80 must use the same slots as side 1: the byte is tested for nonzero and not
    // multiplied into an offset.
    for (uint8_t side : {1, 0x80}) {
        List l({{0x150, 0, 0, 0, 0}, {0x151, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}, side);
        // Markers in side 0's slots; they must still be there when the whole list has been played.
        l.m.write32(SAVED_HANDLER, 0x11111111);
        l.m.write32(CURSOR, 0x22222222);
        ASSERT_TRUE(l.play());
        EXPECT_EQ(l.m.read32(SAVED_HANDLER + 4), OWN);
        EXPECT_EQ(l.m.read32(CURSOR + 4), LIST + 10);
        l.end_animation();
        ASSERT_TRUE(l.pass());
        EXPECT_EQ(l.m.read32(CURSOR + 4), LIST + 20);
        l.end_animation();
        ASSERT_TRUE(l.pass());
        EXPECT_EQ(l.m.read32(P1), OWN);
        EXPECT_EQ(l.m.read32(SAVED_HANDLER), 0x11111111u);
        EXPECT_EQ(l.m.read32(CURSOR), 0x22222222u);
    }
}

// A nonzero selector leaves the list code for another routine. By then the own handler is saved
// and the counter stored, but the repeat count and the action are not, so LIST_TIMER keeps $44
// although the record says 5.
TEST(RoutineListRunner, SelectorJumpsThroughTheTable) {
    struct Case {
        uint8_t selector;
        uint32_t target;
    };
    for (const Case& c : {Case{1, TRIPLE}, Case{2, EFFECT_SEQUENCE}}) {
        SCOPED_TRACE(int(c.selector));
        List l({{0x160, 0, 0x0102, c.selector, 5}, {0, 0, 0, 0, 0}});
        l.m.write8(P1 + LIST_TIMER, 0x44);
        ASSERT_TRUE(l.play());  // the target's RTS returns to play_routine_list's caller
        EXPECT_EQ(l.targets(), std::vector<uint32_t>{c.target});
        EXPECT_EQ(l.m.read32(P1), PLAY);
        EXPECT_EQ(l.m.read16(P1 + MOVE_COUNTER), 0x0102);
        EXPECT_EQ(l.m.read8(P1 + LIST_TIMER), 0x44);
        EXPECT_TRUE(l.actions_set.empty());
        EXPECT_EQ(l.m.read32(SAVED_HANDLER), OWN);
    }
}

// The end of an animation is acted on at the start of the next pass, before its update.
TEST(RoutineListRunner, ActsOnAnAnimationEndOnePassLate) {
    List l({{0x170, 0, 0, 0, 0}, {0, R2, 0, 0, 0}});
    l.record(UPDATE, [](GameMachine& g) { g.write8(P1 + ANIM_FLAGS, 0x80); });  // the last frame
    ASSERT_TRUE(l.play());
    EXPECT_EQ(l.m.read32(P1), STAGE1);
    // The end bit was already set by the update inside play(), yet the handler was still stage 1
    // afterwards; this pass is the first to see it.
    size_t from = l.calls.size();
    ASSERT_TRUE(l.pass());
    EXPECT_EQ(l.targets_since(from), (std::vector<uint32_t>{R2, UPDATE, HIT_LIST}));
    EXPECT_EQ(l.m.read32(P1), OWN);
}

// Entries inside instructions: ORI.B #$DC,D0 then the stage 2 restart's return point, and
// ORI.B #$80,D4 then stage 3; the selector table's two longs OR $B8 into D4 and clear V and C.
TEST(RoutineListRunner, EntriesInsideInstructionsAndTheSelectorTable) {
    {
        // The list is never started in this test, so the block still holds OWN until the entered
        // code stores a handler.
        List l({{0x140, 0, 0, 0, 0}, {0, 0, 0, 0, 0}});
        l.m.d(0) = 0x12340001;
        l.m.a(4) = P1;
        ASSERT_TRUE(l.m.call(0x043B08));
        // $01 OR $DC is $DD, and the upper three bytes of D0 stay as they were.
        EXPECT_EQ(l.m.d(0), 0x123400DDu);
        EXPECT_EQ(l.m.read32(P1), STAGE2_REPEAT);
        EXPECT_EQ(l.targets(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
    }
    {
        List l({{0x140, 0, 0, 0, 0}, {0, 0, 0, 0, 0}});
        l.m.d(4) = 0x01;
        l.m.a(4) = P1;
        ASSERT_TRUE(l.m.call(0x043B7C));
        EXPECT_EQ(l.m.d(4), 0x81u);
        EXPECT_EQ(l.m.read32(P1), OWN);  // the handler store is skipped
        EXPECT_EQ(l.targets(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
    }
    {
        List l({{0x140, 0, 0, 0, 0}});
        l.m.d(4) = 0xFFFFFF01;
        // V and C are set beforehand, so finding them clear shows that the table words ran as
        // instructions.
        set_ccr(l.m, 0x03);
        l.m.pc() = 0x043C28;
        // One block is run instead of a call, because execution leaves the table at $043C30
        // without returning.
        l.m.run_block(0x043C28);
        EXPECT_EQ(l.m.d(4), 0xFFFFFFB9u);
        EXPECT_EQ(l.m.pc(), 0x043C30u);
        EXPECT_EQ(ccr() & 0x03, 0);
    }
}

}  // namespace
