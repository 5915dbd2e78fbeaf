// The paired moves: the mover's states of move A ($047DF0) and move B ($047FC4), and the held
// states they hand the second object ($047ECC, $0480A0).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_2_fixture.h"

namespace {

using namespace block2;

// Runs a state on a fresh Block2 and then compares the exact list of routines it called, so an
// added, dropped or reordered call fails as surely as a wrong value. The start only installs the
// mover's next handler. The second object is handed its state later, when the mover's action ends.
TEST(Block2PairedMoves, MoveAStartAndSwitch) {
    Block2 b;
    ASSERT_TRUE(b.m.call(0x047DF0));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_OBJECT_ACTION,
                                                   UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.attack_values(), (std::vector<uint32_t>{0x00020000}));
    EXPECT_TRUE(b.new_hit_code(0x56));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00C2}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x047E26u);
    // The start must leave the second object alone, so no switch may be pending yet.
    EXPECT_EQ(b.m.read32(SECOND + PENDING), 0u);

    // The end of the action: a pending switch of the second object is replaced as a whole.
    Block2 s;
    // Bit 7 is the end-of-action signal that lets the waiting state move on.
    s.m.write8(P1 + ANIM_FLAGS, 0x80);
    // An old request with other bits set shows up a merge. ORing 0x80047ECC into 0x40012345 would
    // give 0xC0057FCD instead of the clean request.
    s.m.write32(SECOND + PENDING, 0x40012345);
    ASSERT_TRUE(s.pass(0x047E26));
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_TRUE(s.object_switching_to(SECOND, 0x047ECC));
    EXPECT_EQ(s.m.read32(P1 + HANDLER), 0x047E60u);
    EXPECT_TRUE(s.closed());
}

// Second phases: the effect sound and action, then the handler's voice and end in one pass.
TEST(Block2PairedMoves, SecondPhases) {
    struct Member {
        uint32_t phase, handler;
        uint16_t action;
    };
    // Moves A and B differ here only in their addresses and the action. They share the sounds and
    // the closing action 0x00C4.
    for (const Member& p : {Member{0x047E60, 0x047E80, 0x00C3}, Member{0x048034, 0x048054, 0x00C7}}) {
        SCOPED_TRACE(p.phase);
        Block2 b;
        ASSERT_TRUE(b.pass(p.phase));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION, UPDATE_FIGHTER,
                                                       HIT_LIST}));
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A1A}));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{p.action}));
        EXPECT_EQ(b.m.read32(P1 + HANDLER), p.handler);

        Block2 e;
        // Bit 0 of the action flags requests the voice and bit 7 of the animation flags ends the
        // action. Setting both proves that one pass serves both, the voice first.
        e.m.write8(P1 + ACTION_FLAGS, 0x01);
        e.m.write8(P1 + ANIM_FLAGS, 0x80);
        ASSERT_TRUE(e.pass(p.handler));
        // END_AFTER_ANIMATION closes this pass, so the usual UPDATE_FIGHTER and HIT_LIST tail must
        // not run here.
        EXPECT_EQ(e.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION, END_AFTER_ANIMATION}));
        EXPECT_EQ(e.sounds(), (std::vector<uint16_t>{0x1C50}));
        EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0x00C4}));
        // The handler has to clear the request, or the voice would be queued again on the next
        // pass.
        EXPECT_EQ(e.m.read8(P1 + ACTION_FLAGS), 0);
    }
}

// Move B takes the same path as move A with its own attack value, hit code and actions, and hands
// over 0x0480A0 instead of 0x047ECC.
TEST(Block2PairedMoves, MoveBStartAndSwitch) {
    Block2 b;
    ASSERT_TRUE(b.m.call(0x047FC4));
    EXPECT_EQ(b.attack_values(), (std::vector<uint32_t>{0x00010000}));
    EXPECT_TRUE(b.new_hit_code(0x5A));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00C6}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x047FFAu);
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_OBJECT_ACTION,
                                                   UPDATE_FIGHTER, HIT_LIST}));

    Block2 s;
    s.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(s.pass(0x047FFA));
    EXPECT_TRUE(s.object_switching_to(SECOND, 0x0480A0));
    EXPECT_EQ(s.m.read32(P1 + HANDLER), 0x048034u);
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));

    // Entered at the branch, the flags as found decide.
    for (uint8_t z : {0x04, 0x00}) {
        Block2 e;
        // 0x04 is the Z bit of the 68000 condition codes. The entry lies six bytes into the state
        // at 0x047FFA, past its own flag test, so the caller's Z takes the place of animation bit
        // 7.
        set_ccr(e.m, z);
        ASSERT_TRUE(e.pass(0x048000));
        // Z set means the action still runs: nothing is pending and the handler stays. Z clear
        // makes the switch although the test sets no animation flag. A pending switch is the
        // state's address with bit 31 set.
        EXPECT_EQ(e.m.read32(SECOND + PENDING), z ? 0u : 0x80000000u | 0x0480A0);
        EXPECT_EQ(e.m.read32(P1 + HANDLER), z ? 0x048000u : 0x048034u);
    }
}

// What differs between the two held states. The second object enters at start, waits in held, and
// counts down in released. Both later states can also leave early.
struct Held {
    uint32_t start, held, released;
    // index is the word stored at +188 on attaching. The release action follows animation bit 7,
    // the early action follows bit 4 or 5, and the end action follows a run-out countdown.
    uint16_t index, held_action, release_action, early_action, end_action, countdown;
};
const Held A{0x047ECC, 0x047EFE, 0x047F56, 5, 0x003A, 0x003B, 0x003C, 0x0127, 50};
const Held B{0x0480A0, 0x0480D2, 0x04812A, 6, 0x00C7, 0x00C8, 0x00C9, 0x0128, 42};

TEST(Block2HeldStates, AttachAndHold) {
    for (const Held* h : {&A, &B}) {
        for (uint8_t owner : {0xFF, 0xFE}) {  // only the owner's bit 0 is kept
            SCOPED_TRACE(testing::Message() << h->start << " " << int(owner));
            Block2 b;
            // The old value has its high bits set and bit 0 clear, so the byte must be overwritten
            // with 0 or 1 and not merged.
            b.m.write8(P1 + 112, 0xFE);
            b.m.write8(0x100700 + 112, owner);
            // The attach routine hands back the owner in a3. Pointing a3 at 0x100700 proves that
            // the byte at +112 is read through that register after the call.
            b.s.stand_in(ATTACH_TO_OWNER, [](services::ServiceContext& g) { g.a(3) = 0x100700; });
            ASSERT_TRUE(b.pass(h->start));
            EXPECT_EQ(b.routines(),
                      (std::vector<uint32_t>{ATTACH_TO_OWNER, SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
            EXPECT_EQ(b.m.read16(P1 + 188), h->index);
            EXPECT_EQ(b.m.read8(P1 + 112), owner & 1);
            EXPECT_EQ(b.m.read8(P1 + 117), 0x84);
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{h->held_action}));
            EXPECT_EQ(b.m.read32(P1 + HANDLER), h->held);
            EXPECT_TRUE(b.closed());
        }
    }
}

// A held pass: bit 5 (with an effect task) before bit 4 before bit 7; the release runs the first
// countdown step in its own pass.
TEST(Block2HeldStates, HeldPasses) {
    for (const Held* h : {&A, &B}) {
        // 0xA0 and 0x90 pair bit 7 with bit 5 or 4 to show that the early exit wins over the
        // release. 0x40 shows that bit 6 has no effect.
        for (uint8_t anim : {0x00, 0x40, 0xA0, 0x20, 0x90, 0x10, 0x80}) {
            SCOPED_TRACE(testing::Message() << h->start << " " << int(anim));
            Block2 b;
            b.m.write8(P1 + ANIM_FLAGS, anim);
            ASSERT_TRUE(b.pass(h->held));
            if (anim & 0x30) {
                // The early exit stops at FINISH_CHILD, without the update and hit list of a
                // normal pass.
                std::vector<uint32_t> routines{SET_OBJECT_ACTION, FINISH_CHILD};
                if (anim & 0x20) routines = {CREATE_TASK, SET_OBJECT_ACTION, FINISH_CHILD};
                EXPECT_EQ(b.routines(), routines);
                EXPECT_EQ(b.actions(), (std::vector<uint16_t>{h->early_action}));
                if (anim & 0x20) { EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{0x03F336})); }
                EXPECT_TRUE(b.tasks_owned_by_fighter());
            } else if (anim & 0x80) {
                EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, SET_X_VEL_FROM_TABLE,
                                                               UPDATE_FIGHTER, HIT_LIST}));
                EXPECT_EQ(b.actions(), (std::vector<uint16_t>{h->release_action}));
                // The release loads the count and falls through into the released state, so 50
                // already reads 49 here, and 42 reads 41.
                EXPECT_EQ(b.m.read16(P1 + COUNT), h->countdown - 1);
                EXPECT_EQ(b.m.read32(P1 + HANDLER), h->released);
            } else {
                EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
                EXPECT_TRUE(b.closed());
            }
        }
    }
}

TEST(Block2HeldStates, ReleasedPasses) {
    struct Case {
        uint8_t anim;
        uint16_t count;
        enum { CLOSING, EARLY, END } outcome;
    };
    // The step's sign decides: $8000 gives $7FFF, not below zero.
    const Case cases[] = {{0x00, 1, Case::CLOSING}, {0x00, 0, Case::END},     {0x00, 0x8000, Case::CLOSING},
                          {0x00, 0x7FFF, Case::CLOSING}, {0x20, 5, Case::EARLY}, {0x10, 0, Case::EARLY},
                          {0x80, 3, Case::CLOSING}};
    for (const Held* h : {&A, &B}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << h->start << " " << int(c.anim) << " " << c.count);
            Block2 b;
            b.m.write8(P1 + ANIM_FLAGS, c.anim);
            b.m.write16(P1 + COUNT, c.count);
            ASSERT_TRUE(b.pass(h->released));
            switch (c.outcome) {
                case Case::CLOSING:
                    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
                    EXPECT_EQ(b.m.read16(P1 + COUNT), c.count - 1);
                    break;
                case Case::EARLY:
                    // Unlike the held state, bit 5 creates no effect task here.
                    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, FINISH_CHILD}));
                    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{h->early_action}));
                    // The untouched count shows that the early exit leaves before the countdown
                    // step.
                    EXPECT_EQ(b.m.read16(P1 + COUNT), c.count);
                    break;
                case Case::END:
                    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, FINISH_CHILD}));
                    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{h->end_action}));
                    break;
            }
        }
    }
}

// The countdown of a release lasts its count: the end comes in the pass whose step gives -1.
TEST(Block2HeldStates, CountdownLength) {
    for (const Held* h : {&A, &B}) {
        Block2 b;
        b.m.write8(P1 + ANIM_FLAGS, 0x80);
        ASSERT_TRUE(b.pass(h->held));
        int passes = 0;
        // The call log grows over the passes, so the loop stops once FINISH_CHILD appears. The
        // limit of 100 keeps a countdown that fails to end from hanging the test.
        while (b.s.calls_to(FINISH_CHILD).empty() && passes < 100) {
            ASSERT_TRUE(b.pass(h->released));
            ++passes;
        }
        // For move A the held pass leaves 49. Then 49 released passes reach 0 and the fiftieth
        // gives -1, so the passes equal the loaded count.
        EXPECT_EQ(passes, h->countdown);
        EXPECT_EQ(b.actions().back(), h->end_action);
    }
}

}  // namespace
