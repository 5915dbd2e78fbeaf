// Fighter selection screen: the start subroutine with its two tasks, the scene task's set-up for
// the ten- and thirteen-entry rosters, the wait for a clear text layer, the arcade countdown with
// its restart on a join, the completion test and its two endings, the wait for the transition
// task, and the roster code-entry task.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "39_screen_sequences/fighter_select_services.h"

namespace {

using namespace fighter_select;

// The two other entries lie two and four bytes before SPAWN and run into it, so the earliest one
// performs both extra byte copies and the middle one performs one.
constexpr uint32_t SPAWN = 0x01F2EE, SPAWN_TEXT_ENTRY = 0x01F2EC, SPAWN_CONT = 0x01F2EA;
// The MID_ENTRY and COMPARE addresses below are points inside a routine. Tests that use them load
// the registers which the skipped steps would have set.
constexpr uint32_t SETUP = 0x01F314, SETUP_MID_ENTRY = 0x01F506, START_CYCLE_HANDLER = 0x01F574;
constexpr uint32_t WAIT_CLEAR = 0x01F59A, WATCH_JOINS = 0x01F5BE, TICK = 0x01F5DA,
                   FINISH_MID_ENTRY = 0x01F608, POLL_DONE = 0x01F616, WAIT_TRANSITION = 0x01F69C,
                   IDLE = 0x01F6BE;
constexpr uint32_t CODE_TASK = 0x01F6C0, CODE_READ = 0x01F6E6, CODE_MID_ENTRY = 0x01F6FE,
                   CODE_COMPARE_A = 0x01F704, CODE_COMPARE_B = 0x01F70A, CODE_COMPARE_C = 0x01F70E;
constexpr uint32_t FADE_TASK = 0x007A8C, TRANSITION_TASK = 0x01B1B0;
constexpr uint16_t BUTTON_B = 0x0020;

// The lists are compared as vectors, so the order of the claims counts as well as their content.
// The three extra claims follow the ten and the 0xD0 one.
const std::vector<Claim> TEN_CLAIMS = {{0x11, 0xABF}, {0x15, 0xB02}, {0x19, 0xB03}, {0x1D, 0xB06},
                                       {0x35, 0xB12}, {0x31, 0xB0F}, {0x29, 0xB0B}, {0x25, 0xB0A},
                                       {0x2D, 0xB0E}, {0x21, 0xB07}, {0xD0, 0xD0}};
const std::vector<Claim> EXTRA_CLAIMS = {{0x39, 0xB13}, {0x41, 0xB17}, {0x3D, 0xB16}};

// Expected children in creation order: the code-entry task, the two cursors, then the portraits.
// The portraits' second value rises by 0x10, from 0x8210 to 0x82A0 for ten entries and to 0x82D0
// for thirteen.
std::vector<Created> children(bool unlocked) {
    std::vector<Created> out = {{0x01F6C0, 0x8100, TASK}, {0x01F772, 0x8110, TASK}, {0x01F80A, 0x8120, TASK}};
    const uint32_t portraits[] = {0x01FB72, 0x01FB9A, 0x01FBC2, 0x01FBEA, 0x01FC12, 0x01FC3A, 0x01FC62,
                                  0x01FC8A, 0x01FCB2, 0x01FCDA, 0x01FD02, 0x01FD2A, 0x01FD52};
    for (int i = 0; i < (unlocked ? 13 : 10); ++i)
        out.push_back({portraits[i], static_cast<uint16_t>(0x8210 + 0x10 * i), TASK});
    return out;
}

// Creation order matters to the registers left behind: the scene task comes last, so A6 holds its
// handler and D6 the block that A4 pointed to, which became its parent.
TEST(FighterSelectSpawn, CreatesTheFadeTaskThenTheSceneTaskAsTheCallersChild) {
    struct Case {
        uint32_t entry;
        bool copies_a4_byte, copies_a2_byte;
    };
    for (const Case& c : {Case{SPAWN, false, false}, Case{SPAWN_TEXT_ENTRY, false, true},
                          Case{SPAWN_CONT, true, true}}) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        SelectServices s;
        s.install(m);
        m.a(4) = 0x100700;
        m.write8(0x100700, 0x5A);
        m.a(2) = 0x100800;
        m.write8(0x100800, 0xC3);
        // A1 and A0 start one byte above their targets because the copies step the pointer down
        // before storing: A1 goes from 0x100901 to 0x100900, where the byte from A4 arrives. An
        // entry that skips a copy leaves both the pointer and the target byte alone.
        m.a(1) = 0x100901;
        m.a(0) = 0x100A01;
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(s.created(), (std::vector<Created>{{FADE_TASK, 0x8000, 0}, {SETUP, 0x8000, 0x100700}}));
        EXPECT_EQ(m.a(6), SETUP);
        EXPECT_EQ(m.d(6), 0x100700u);
        EXPECT_EQ(m.a(1), c.copies_a4_byte ? 0x100900u : 0x100901u);
        EXPECT_EQ(m.read8(0x100900), c.copies_a4_byte ? 0x5A : 0);
        EXPECT_EQ(m.a(0), c.copies_a2_byte ? 0x100A00u : 0x100A01u);
        EXPECT_EQ(m.read8(0x100A00), c.copies_a2_byte ? 0xC3 : 0);
    }
}

// Thirteen entries need unlock state 39 with arcade mode off. 0x84, the state in which the code
// can still be entered, gives ten, and so does 39 in arcade mode. Claims, children, sound, palette
// set and move table all have to follow the same decision, or cursors could reach entries that
// have no portrait.
TEST(FighterSelectSetup, RosterSizeFollowsUnlockStateOutsideArcadeMode) {
    struct Case {
        uint8_t arcade, unlock;
        bool unlocked;
    };
    for (const Case& c : {Case{0, 0, false}, Case{0, 0x84, false}, Case{0, 39, true}, Case{1, 39, false},
                          Case{0x80, 0, false}}) {
        SCOPED_TRACE(testing::Message() << int(c.arcade) << " " << int(c.unlock));
        SelectTask t(SETUP);
        t.m.write8(ARCADE_MODE, c.arcade);
        t.m.write8(UNLOCK_STATE, c.unlock);
        t.m.write8(JOINED_BITS, 0x02);
        // Values that are not zero are written first, so the zero checks after the pass prove that
        // the set-up clears these fields and does not rely on a fresh block.
        for (uint32_t f : {CHOSEN_SIDES, CODE_RESULT}) t.m.write8(TASK + f, 0xEE);
        for (uint32_t f : {CURSOR_1, CURSOR_2}) t.m.write16(TASK + f, 0xEEEE);
        t.m.write8(TASK + TIMER_FRAMES, 0x33);
        t.pass();
        std::vector<Claim> claims = TEN_CLAIMS;
        if (c.unlocked) claims.insert(claims.end(), EXTRA_CLAIMS.begin(), EXTRA_CLAIMS.end());
        EXPECT_EQ(t.s.claims, claims);
        // The screen state must already be 7 at the first claim and stay so until the last. The
        // pass then leaves it at 0xFF, as checked further down.
        EXPECT_EQ(t.s.screen_states_at_claims, std::vector<uint8_t>(claims.size(), 7));
        EXPECT_EQ(t.s.created(), children(c.unlocked));
        EXPECT_EQ(t.s.sounds(), std::vector<uint16_t>{static_cast<uint16_t>(c.unlocked ? 0x4B : 0x23)});
        EXPECT_EQ(t.s.sets_loaded, std::vector<uint16_t>{static_cast<uint16_t>(c.unlocked ? 6 : 5)});
        EXPECT_EQ(t.s.routines().back(), LOAD_PALETTE_SET);
        EXPECT_EQ(t.m.read32(TASK + MOVE_TABLE), c.unlocked ? 0x01FAC6u : 0x01FA6Eu);
        EXPECT_EQ(t.m.read8(TASK + CHOSEN_SIDES), 0);
        EXPECT_EQ(t.m.read8(TASK + CODE_RESULT), 0);
        EXPECT_EQ(t.m.read16(TASK + CURSOR_1), 0);
        EXPECT_EQ(t.m.read16(TASK + CURSOR_2), 0);
        EXPECT_EQ(t.m.read8(TASK + JOINED_LATCH), 0x02);
        // 0x10 is one above the first digit shown, in BCD. With a frame count of 0 the first tick
        // borrows at once, steps to 0x09 and draws the 9 without a wait.
        EXPECT_EQ(t.m.read8(TASK + TIMER_DIGIT), 0x10);
        EXPECT_EQ(t.m.read8(TASK + TIMER_FRAMES), 0);
        EXPECT_EQ(t.m.read8(SCREEN_STATE), 0xFF);
        EXPECT_EQ(t.m.read8(SCREEN_STATE_REQUEST), 0xFF);
        EXPECT_EQ(t.handler(), START_CYCLE_HANDLER);
    }
}

TEST(FighterSelectSetup, EntryInsideTheLastClaimOrsD7AndCreatesThePortraitsElevenToThirteen) {
    // Starts with no handler, since the call goes straight to an inner address; A5 and D7 are
    // therefore loaded by hand. The claims and the first children are already behind this point,
    // so just portraits 11 to 13 are created, followed by the thirteen-entry sound.
    SelectTask t(0);
    t.m.d(7) = 0x12345601;
    t.m.a(5) = 0x108000;
    ASSERT_TRUE(t.m.call(SETUP_MID_ENTRY));
    EXPECT_EQ(t.s.claims, std::vector<Claim>{});
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{0x01FD02, 0x82B0, TASK}, {0x01FD2A, 0x82C0, TASK},
                                                 {0x01FD52, 0x82D0, TASK}}));
    EXPECT_EQ(t.s.sounds(), std::vector<uint16_t>{0x4B});
    EXPECT_EQ(t.handler(), START_CYCLE_HANDLER);
}

TEST(FighterSelectStartCycle, StartsTheColourCycleAndLatchesTheMask) {
    SelectTask t(START_CYCLE_HANDLER);
    t.m.write8(SLOT_MASK, 0x15);
    t.pass();
    EXPECT_EQ(t.s.cycles, (std::vector<Cycle>{{0xD0, 4, 5}}));
    // The latched copy is taken before bit 7 is set in the mask: 0x15 is saved, and the live mask
    // becomes 0x95. In the opposite order the copy would carry bit 7 too.
    EXPECT_EQ(t.m.read8(SLOT_MASK_LATCHED), 0x15);
    EXPECT_EQ(t.m.read8(SLOT_MASK), 0x95);
    EXPECT_EQ(t.handler(), WAIT_CLEAR);
}

TEST(FighterSelectWaitClear, WaitsForTheTextLayerThenPicksTheCountdownOrThePoll) {
    struct Case {
        uint8_t screen_state, arcade;
        uint32_t want_handler;
        bool draws;
    };
    // Any set bit in the screen state holds the scene back, as 0x01 and 0x80 both show, although
    // the request is written again in the waiting passes. Once the state is 0, arcade mode selects
    // the countdown and other modes go straight to polling.
    for (const Case& c : {Case{0x01, 1, WAIT_CLEAR, false}, Case{0x80, 0, WAIT_CLEAR, false},
                          Case{0, 0, POLL_DONE, false}, Case{0, 1, WATCH_JOINS, true}}) {
        SCOPED_TRACE(testing::Message() << int(c.screen_state) << " " << int(c.arcade));
        SelectTask t(WAIT_CLEAR);
        t.m.write8(SCREEN_STATE, c.screen_state);
        t.m.write8(ARCADE_MODE, c.arcade);
        t.m.write8(TASK + TIMER_DIGIT, 0x10);
        // One side is expected and none has chosen. The completion test runs in the same pass as
        // the first tick, so a match here would move the handler on past WATCH_JOINS.
        t.m.write8(PARENT + PARENT_EXPECTED, 0x01);
        t.pass();
        EXPECT_EQ(t.m.read8(SCREEN_STATE_REQUEST), 0xFF);
        EXPECT_EQ(t.m.read8(TEXT_CLEAR_FLAG), c.screen_state == 0 ? 0xFF : 0);
        EXPECT_EQ(t.handler(), c.want_handler);
        // The countdown's first tick runs in the same pass and draws the 9.
        EXPECT_EQ(t.s.digits.size(), c.draws ? 1u : 0u);
    }
}

// Passes of the arcade countdown, from the state the set-up leaves, until it has run out.
TEST(FighterSelectCountdown, DrawsNineToZeroSixtyOnePassesApartThenRunsOut) {
    // A drawn digit reloads the frame count with 60. Sixty passes bring it down to 0 and the next
    // one borrows, which makes 61 passes per digit: draws come at passes 1, 62 and so on up to
    // 550, and the countdown runs out at pass 611, within the loop's limit of 700.
    SelectTask t(WATCH_JOINS);
    t.m.write8(TASK + TIMER_DIGIT, 0x10);
    t.m.write8(TASK + TIMER_FRAMES, 0);
    t.m.write8(JOINED_BITS, 1);
    // The latch equals the joined bits, so no join is seen and the handler stays WATCH_JOINS until
    // the end.
    t.m.write8(TASK + JOINED_LATCH, 1);
    t.m.write8(PARENT + PARENT_EXPECTED, 0x03);
    std::vector<int> drawn_at;
    int ran_out_at = 0;
    for (int pass = 1; pass <= 700 && ran_out_at == 0; ++pass) {
        const size_t before = t.s.digits.size();
        t.pass();
        if (t.s.digits.size() != before) drawn_at.push_back(pass);
        if (t.handler() == POLL_DONE) ran_out_at = pass;
        else ASSERT_EQ(t.handler(), WATCH_JOINS) << "pass " << pass;  // no join: still watching
    }
    ASSERT_EQ(drawn_at.size(), 10u);
    for (size_t i = 0; i < drawn_at.size(); ++i) {
        EXPECT_EQ(drawn_at[i], 1 + 61 * static_cast<int>(i));
        EXPECT_EQ(t.s.digits[i], (Digit{static_cast<uint8_t>(9 - i), 0x8000, 0, 0x7479}));
    }
    EXPECT_EQ(ran_out_at, drawn_at.back() + 61);
    // The BCD step below 0x00 wraps to 0x99. The cursor tasks read this same byte and take 0x99 as
    // the order to confirm by themselves.
    EXPECT_EQ(t.m.read8(TASK + TIMER_DIGIT), 0x99);
    EXPECT_TRUE(t.s.blanks.empty());  // the 0 stays until the completion steps erase it
    EXPECT_EQ(t.handler(), POLL_DONE);
}

// The frame count of a digit step is a byte that ends the step only on its borrow: $80 and up
// count on without drawing.
TEST(FighterSelectCountdown, FrameCountEndsTheStepOnlyOnTheBorrow) {
    // 0x80 becomes 0x7F and 0x81 becomes 0x80, and neither ends the step. Just the count 0
    // borrows, steps the digit from 0x10 to 0x09 and reloads 60.
    for (uint8_t frames : {uint8_t{0}, uint8_t{1}, uint8_t{0x80}, uint8_t{0x81}, uint8_t{0xFF}}) {
        SCOPED_TRACE(int(frames));
        SelectTask t(TICK);
        t.m.write8(TASK + TIMER_DIGIT, 0x10);
        t.m.write8(TASK + TIMER_FRAMES, frames);
        t.m.write8(PARENT + PARENT_EXPECTED, 0x03);
        t.pass();
        if (frames != 0) {
            EXPECT_TRUE(t.s.digits.empty());
            EXPECT_EQ(t.m.read8(TASK + TIMER_FRAMES), uint8_t(frames - 1));
            EXPECT_EQ(t.m.read8(TASK + TIMER_DIGIT), 0x10);
        } else {
            EXPECT_EQ(t.s.digits.size(), 1u);
            EXPECT_EQ(t.m.read8(TASK + TIMER_FRAMES), 60);
            EXPECT_EQ(t.m.read8(TASK + TIMER_DIGIT), 0x09);
        }
    }
}

// The joined bits differ from the latch, so the countdown starts over whatever was left: digit 4
// with 30 frames to go turns into a drawn 9 with 60 frames in the same pass. The handler then
// becomes TICK, which no longer compares the two.
TEST(FighterSelectCountdown, AJoinRestartsAtNineInThatPassAndIsNotWatchedAfterwards) {
    SelectTask t(WATCH_JOINS);
    t.m.write8(TASK + TIMER_DIGIT, 0x04);
    t.m.write8(TASK + TIMER_FRAMES, 30);
    t.m.write8(TASK + JOINED_LATCH, 1);
    t.m.write8(JOINED_BITS, 3);
    t.m.write8(PARENT + PARENT_EXPECTED, 0x03);
    t.pass();
    EXPECT_EQ(t.s.digits, (std::vector<Digit>{{0x09, 0x8000, 0, 0x7479}}));
    EXPECT_EQ(t.m.read8(TASK + TIMER_FRAMES), 60);
    EXPECT_EQ(t.handler(), TICK);
    t.m.write8(JOINED_BITS, 1);
    // A frame count of 0 makes the next pass step the digit at once. Had the changed joined bits
    // been noticed, the result would be 9 again and not 8.
    t.m.write8(TASK + TIMER_FRAMES, 0);
    t.pass();
    EXPECT_EQ(t.m.read8(TASK + TIMER_DIGIT), 0x08);  // a tick, no restart
    EXPECT_EQ(t.handler(), TICK);
}

// Chosen sides must equal expected ones exactly: expected 0x02 with chosen 0x03 is no match. That
// comparison comes first, so a code result of 20 is ignored when the sides agree, and without
// agreement 20 ends the scene while 19 does not.
TEST(FighterSelectCompletion, AllChosenWinsOverTheRosterCodeAndNeitherWaits) {
    struct Case {
        uint8_t expected, chosen, code_result;
        char ending;  // 'c' complete, 'r' roster code, '-' none
    };
    for (const Case& c : {Case{0x03, 0x03, 0, 'c'}, Case{0x01, 0x01, 20, 'c'}, Case{0x03, 0x01, 20, 'r'},
                          Case{0x03, 0x01, 19, '-'}, Case{0x02, 0x03, 0, '-'}}) {
        SCOPED_TRACE(testing::Message() << int(c.expected) << " " << int(c.chosen) << " " << int(c.code_result));
        SelectTask t(POLL_DONE);
        t.m.write8(PARENT + PARENT_EXPECTED, c.expected);
        // The set bit shows that the chosen sides are merged into the parent's byte: 0x40 with
        // 0x03 gives 0x43.
        t.m.write8(PARENT + PARENT_COLLECTED, 0x40);
        t.m.write8(TASK + CHOSEN_SIDES, c.chosen);
        t.m.write8(TASK + CODE_RESULT, c.code_result);
        t.m.write8(TASK + TIMER_DIGIT, 0x05);
        // Completion has to clear this word before the transition task starts, because the next
        // handler reads its top bit as the sign that the transition is over.
        t.m.write16(TASK + COUNTDOWN, 0x1234);
        t.m.write16(GAME_MODE, 7);
        // The poll handler does not load D7 before erasing the digit, so the low byte found here
        // ends up in the timer digit. The marker 0x42 makes that visible.
        t.m.d(7) = 0xABCDEF42;
        t.pass();
        if (c.ending == 'c') {
            EXPECT_EQ(t.s.blanks, (std::vector<Blank>{{0, 1, 0x7479}}));
            EXPECT_EQ(t.m.read8(TASK + TIMER_DIGIT), 0x42);  // the low byte of D7 as found
            EXPECT_EQ(t.m.read8(PARENT + PARENT_COLLECTED), 0x40 | c.chosen);
            EXPECT_EQ(t.m.read16(GAME_MODE), 8);
            EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), 0);
            EXPECT_EQ(t.s.created(), (std::vector<Created>{{TRANSITION_TASK, 0x9000, TASK}}));
            EXPECT_EQ(t.s.sounds(), std::vector<uint16_t>{0x0A60});
            EXPECT_EQ(t.m.read16(PARENT + PARENT_RESULT), 0);
            // On this path the parent is not told yet; its done word is written later, by the wait
            // for the transition.
            EXPECT_EQ(t.m.read16(PARENT + PARENT_DONE), 0);
            EXPECT_EQ(t.handler(), WAIT_TRANSITION);
        } else if (c.ending == 'r') {
            EXPECT_EQ(t.m.read16(PARENT + PARENT_RESULT), 0x1255);
            // The roster code reports to the parent in the same pass and with the same done value
            // that the transition wait uses. It creates no transition task, leaves the game mode
            // alone and goes straight to the idle handler.
            EXPECT_EQ(t.m.read16(PARENT + PARENT_DONE), 0xFFF9);
            EXPECT_EQ(t.m.read8(TASK + TIMER_DIGIT), 0);
            EXPECT_TRUE(t.s.blanks.empty());
            EXPECT_TRUE(t.s.created().empty());
            EXPECT_EQ(t.m.read16(GAME_MODE), 7);
            EXPECT_EQ(t.handler(), IDLE);
        } else {
            // Without an ending the pass calls no service at all, so polling has no visible effect
            // on the screen.
            EXPECT_TRUE(t.s.routines().empty());
            EXPECT_EQ(t.m.read16(PARENT + PARENT_DONE), 0);
            EXPECT_EQ(t.m.read8(TASK + TIMER_DIGIT), 0x05);
            EXPECT_EQ(t.handler(), POLL_DONE);
        }
    }
}

TEST(FighterSelectCompletion, DigitPassStoresTheDrawnDigitAndTheEntryInsideTheDrawOrsD0) {
    // The pass that draws the 9 and completes: the erased digit's byte is the 9 itself.
    SelectTask t(TICK);
    // One pass does it all here: the tick steps 0x10 to 9 and draws it, then the completion test
    // finds the expected side chosen and erases the digit again. D7 still holds the 9, which is
    // why 0x09 is stored.
    t.m.write8(TASK + TIMER_DIGIT, 0x10);
    t.m.write8(PARENT + PARENT_EXPECTED, 0x01);
    t.m.write8(TASK + CHOSEN_SIDES, 0x01);
    t.pass();
    EXPECT_EQ(t.s.digits.size(), 1u);
    EXPECT_EQ(t.m.read8(TASK + TIMER_DIGIT), 0x09);
    EXPECT_EQ(t.handler(), WAIT_TRANSITION);

    // Entered inside the draw call, the ORI on D0 is lost to the completion test's own load.
    SelectTask u(0);
    u.m.a(5) = 0x108000;
    u.m.d(0) = 0x11111101;
    // The inner entry has drawn nothing, so the erase step stores this value in the timer digit in
    // place of a drawn digit.
    u.m.d(7) = 0x33;
    ASSERT_TRUE(u.m.call(FINISH_MID_ENTRY));
    EXPECT_EQ(u.s.blanks, (std::vector<Blank>{{0, 1, 0x7479}}));
    EXPECT_EQ(u.m.read8(TASK + TIMER_DIGIT), 0x33);
}

// The sign bit of the word is the signal: 0x7FFF keeps the scene waiting, and 0x8000 ends it.
TEST(FighterSelectWaitTransition, EndsWhenTheTransitionTaskMarksTheCountdown) {
    for (uint16_t countdown : {0x0000, 0x7FFF, 0x8000, 0xFFFF}) {
        SCOPED_TRACE(countdown);
        SelectTask t(WAIT_TRANSITION);
        t.m.write16(TASK + COUNTDOWN, countdown);
        t.pass();
        const bool done = countdown & 0x8000;
        EXPECT_EQ(t.m.read16(PARENT + PARENT_DONE), done ? 0xFFF9 : 0);
        EXPECT_EQ(t.handler(), done ? IDLE : WAIT_TRANSITION);
    }
}

// The code-entry task over a patched ten-entry code.
struct CodeTask : SelectTask {
    static constexpr uint32_t SCENE = PARENT;  // the code task's parent is the scene task
    // 0x84 is the unlock state that lets the code task run. The patched code holds the entries 1,
    // 4, 7 and so on up to 28, all different, so a press checked against the wrong step cannot
    // match by chance.
    CodeTask() : SelectTask(CODE_TASK) {
        m.write8(UNLOCK_STATE, 0x84);
        std::vector<uint16_t> code;
        for (uint16_t i = 0; i < 10; ++i) code.push_back(static_cast<uint16_t>(i * 3 + 1));
        m.patch_rom(CODE_TABLE, code);
    }
    // Repeats the formula of the patched table; the two have to change together.
    uint16_t entry(int step) const { return static_cast<uint16_t>(step * 3 + 1); }
};

TEST(RosterCode, FirstHandlerEndsTheTaskUnlessEntryIsPossibleOutsideArcadeMode) {
    struct Case {
        uint8_t arcade, unlock;
        bool runs;
    };
    for (const Case& c : {Case{0, 0x84, true}, Case{1, 0x84, false}, Case{0, 39, false}, Case{0, 0, false}}) {
        SCOPED_TRACE(testing::Message() << int(c.arcade) << " " << int(c.unlock));
        CodeTask t;
        t.m.write8(ARCADE_MODE, c.arcade);
        t.m.write8(UNLOCK_STATE, c.unlock);
        // The marker tells a started task from a refused one: starting sets the step to 0, while a
        // refused task leaves the 7 in place.
        t.m.write16(TASK + CODE_STEP, 7);
        t.pass();
        EXPECT_EQ(t.handler(), c.runs ? CODE_READ : REMOVE_TASK);
        // The first handler runs on into the reading step, so the input is read in the very pass
        // that starts the task.
        EXPECT_EQ(t.s.count(READ_INPUT), c.runs ? 1 : 0);
        EXPECT_EQ(t.m.read16(TASK + CODE_STEP), c.runs ? 0 : 7);
        EXPECT_EQ(t.m.read8(UNLOCK_STATE), c.unlock);
    }
}

TEST(RosterCode, TenRightPressesOnEitherCursorUnlockTheRoster) {
    CodeTask t;
    t.pass();
    for (int step = 0; step < 10; ++step) {
        SCOPED_TRACE(step);
        // Alternate the cursor that stands on the expected entry; other buttons are ignored.
        t.m.write16(CodeTask::SCENE + (step % 2 ? CURSOR_2 : CURSOR_1), t.entry(step));
        // 0x00FF is not among the patched entries, so the match comes from the one cursor placed
        // above.
        t.m.write16(CodeTask::SCENE + (step % 2 ? CURSOR_1 : CURSOR_2), 0x00FF);
        // Two passes' worth of input. 0x00DF has all the low bits except button B's 0x20 and must
        // not count as a press; 0x30 has B along with another button and must.
        t.s.inputs = {0x00DF, static_cast<uint16_t>(BUTTON_B | 0x10)};
        t.pass();
        EXPECT_EQ(t.m.read16(TASK + CODE_STEP), step);
        t.pass();
        EXPECT_EQ(t.m.read16(TASK + CODE_STEP), step + 1);
        // The tenth press, step 9, completes the code and removes the task in that same pass.
        EXPECT_EQ(t.handler(), step < 9 ? CODE_READ : REMOVE_TASK);
    }
    EXPECT_EQ(t.s.sounds(), std::vector<uint16_t>(10, 0x63));
    // 20 is the value the scene's completion test takes as the roster ending, and 39 the unlock
    // state from which its set-up builds thirteen entries.
    EXPECT_EQ(t.m.read8(CodeTask::SCENE + CODE_RESULT), 20);
    EXPECT_EQ(t.m.read8(UNLOCK_STATE), 39);
}

// The second step expects entry 4, but the cursors stand on 1 and 7. A miss plays 0x65 and sets
// the unlock state to 0, from which the first handler refuses to start, so the code cannot be
// tried again in that state.
TEST(RosterCode, APressWithNeitherCursorOnTheEntryEndsTheCodeEntry) {
    CodeTask t;
    t.pass();
    t.m.write16(CodeTask::SCENE + CURSOR_1, t.entry(0));
    t.s.inputs = {BUTTON_B};
    t.pass();
    t.m.write16(CodeTask::SCENE + CURSOR_1, t.entry(0));  // the old entry, not the second
    t.m.write16(CodeTask::SCENE + CURSOR_2, t.entry(2));
    t.s.inputs = {BUTTON_B};
    t.pass();
    EXPECT_EQ(t.s.sounds(), (std::vector<uint16_t>{0x63, 0x65}));
    EXPECT_EQ(t.m.read8(UNLOCK_STATE), 0);
    EXPECT_EQ(t.m.read8(CodeTask::SCENE + CODE_RESULT), 0);
    EXPECT_EQ(t.handler(), REMOVE_TASK);
}

TEST(RosterCode, LaterEntriesIntoTheCodeCheck) {
    // D0 holds the entry to compare, A3 the scene block's offset or address, Z the last result.
    struct Case {
        uint32_t entry;
        uint32_t a3;
        uint8_t z;
        uint16_t d0;
        uint16_t want_sound;
    };
    // The first two entries still add the base address, so A3 holds an offset there and a full
    // address in the other three. The comparison is D0 against cursor 1, which is 4, then cursor
    // 2. COMPARE_C comes after the first comparison and takes its result from Z: with Z set, entry
    // 5 is accepted although no cursor stands on it.
    for (const Case& c : {Case{CODE_MID_ENTRY, PARENT - 0x100000, 0, 0x0004, 0x63},
                          Case{CODE_COMPARE_A, PARENT - 0x100000, 0, 0x0005, 0x65},
                          Case{CODE_COMPARE_B, PARENT, 0, 0x0004, 0x63},
                          Case{CODE_COMPARE_C, PARENT, 1, 0x0005, 0x63},
                          Case{CODE_COMPARE_C, PARENT, 0, 0x0005, 0x65}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " z " << int(c.z));
        CodeTask t;
        t.m.a(5) = 0x108000;
        t.m.a(3) = c.a3;
        t.m.a(2) = 0x100800;
        t.m.d(0) = c.d0;
        t.m.flag(FLAG_Z) = c.z;
        t.m.write16(PARENT + CURSOR_1, 0x0004);
        // The byte at A2 + D0 + 10 is the target of an OR that runs from CODE_MID_ENTRY alone:
        // there 0x01 becomes 0x6D, and the later entries leave it unchanged.
        t.m.write8(0x100800 + c.d0 + 10, 0x01);
        ASSERT_TRUE(t.m.call(c.entry));
        EXPECT_EQ(t.s.sounds(), std::vector<uint16_t>{c.want_sound});
        EXPECT_EQ(t.m.read8(0x100800 + c.d0 + 10), c.entry == CODE_MID_ENTRY ? 0x6D : 0x01);
    }
}

}  // namespace
