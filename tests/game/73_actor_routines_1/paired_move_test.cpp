// The paired move: its two set-ups, the paired action of type 9 and its alignment, the follow-up
// and phase-2 endings, the slide and turn of type 9 and the frame tail.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "move_chains_fixture.h"

namespace {

using namespace actor_routines;

// Runs the paired move's ROM routines by address on the emulated machine and checks what they
// leave: the services called and their order, fields of the two objects, the installed handler and
// the switch left for the related object. Set-ups and mid-routine entries go through call.
// Per-frame handlers are installed with start and advanced one pass at a time, with bit 7 of ACTOR
// + 126 raised first when a pass should see an animation end. Control goes from a set-up to phase
// 1, then to the follow-up handler, the slide and turn, or phase 2. The alignment is tested apart,
// with offsets patched into ROM.
constexpr uint32_t SETUP = 0x065D38, SETUP_DIRECT = 0x065D88, PHASE1_START = 0x065DF4, PHASE1 = 0x065E28;
constexpr uint32_t SLIDE_START = 0x065ECC, SLIDE = 0x065EEA, SLIDE_SECOND_NEG = 0x065F0A, TURN = 0x065F1A;
constexpr uint32_t TURN_WAIT = 0x065F3E, PHASE2_START = 0x065F52, PHASE2 = 0x065F70, PHASE2_END = 0x065F7C;
constexpr uint32_t END_POSE_C = 0x065F84, ALIGN = 0x065FC8, OFFSETS = 0x06601E;
// The services that close a pass, in call order. The vectors are compared whole, so a swapped pair
// fails as surely as a missing call.
const std::vector<uint32_t> TAIL_3 = {UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST, SPAWN_EFFECT_BY_FLAG};

TEST(PairedMove, SetUpHandsOverToTheSharedHandler) {
    MoveRun r(9);
    r.m.write8(ACTOR + FACING, 0x80);
    // Seeded non-zero so that the zeros expected below prove a write by the set-up.
    for (uint32_t field : {182u, 186u, 235u, 245u}) r.m.write8(ACTOR + field, 0x55);
    ASSERT_TRUE(r.m.call(SETUP));
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{ADD_TO_DISPLAY_LIST, QUEUE_MOVE_SOUND_B, QUEUE_TYPE_SOUND_LIST,
                                                    SET_TASK_HANDLER}));
    EXPECT_EQ(r.m.read8(ACTOR + 89), 0x80);
    EXPECT_EQ(r.m.read8(ACTOR + 133), 0x80);
    EXPECT_EQ(r.m.read8(ACTOR + 175), 0xFF);
    for (uint32_t field : {182u, 186u, 235u, 245u}) EXPECT_EQ(r.m.read8(ACTOR + field), 0);
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), 0x20000000u);
    // The shared handler is installed first and the move's own start waits in PENDING. The direct
    // set-up below differs: it installs PHASE1_START at once.
    EXPECT_EQ(r.handler(), REACT_STATE_HANDLER_B);
    EXPECT_EQ(r.m.read32(ACTOR + PENDING), PHASE1_START);
}

TEST(PairedMove, DirectSetUpTakesOverTheRelatedObject) {
    MoveRun r(9);
    // A facing other than 0 or 0x80 shows that +89 receives the whole byte, not just bit 7.
    r.m.write8(ACTOR + FACING, 0x01);
    for (uint32_t field : {161u, 162u, 182u, 186u, 235u, 245u}) r.m.write8(ACTOR + field, 0x55);
    // A switch already waiting on the related object; the direct set-up must replace it, not
    // respect it.
    r.m.write32(OTHER + PENDING, 0x00001111);
    ASSERT_TRUE(r.m.call(SETUP_DIRECT));
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{QUEUE_MOVE_SOUND_B, ADD_TO_DISPLAY_LIST}));
    for (uint32_t field : {161u, 162u, 182u, 186u, 235u, 245u}) EXPECT_EQ(r.m.read8(ACTOR + field), 0) << field;
    EXPECT_EQ(r.m.read8(ACTOR + 89), 0x01);
    EXPECT_EQ(r.m.read8(ACTOR + 175), 0xFF);
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 0x80000000u);
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), 0x20000000u);
    // Hit code 0x3A, action 0xDC and the two attack longs are the values the reach starter at
    // 0x064C4A also leaves, so both ways into the move agree.
    EXPECT_EQ(r.m.read8(ACTOR + HIT_CODE), 0x3A);
    EXPECT_EQ(r.m.read16(ACTOR + ACTION), 0x00DC);
    EXPECT_EQ(r.handler(), PHASE1_START);
    // Bit 31 is set above the routine address 0x066D0A, as in the other switches expected in these
    // tests. A related object without a switch reads 0.
    EXPECT_EQ(r.related_switch(), 0x80066D0Au);
    EXPECT_EQ(r.m.a(3), OTHER);
}

TEST(PairedMove, PhaseOneStartPlaysThePairedActionForType9) {
    struct Case {
        uint16_t type, action;
        uint16_t played;
        bool saved;
    };
    // The start normally plays the current action plus one. For type 9 a result of 0xDD is put
    // aside in +248 and 0x89 is played in its place: 0xDC + 1 = 0xDD is swapped, 0xDD + 1 = 0xDE
    // is not, and type 8 plays 0xDD itself.
    const Case cases[] = {{9, 0xDC, 0x89, true}, {9, 0xDD, 0xDE, false}, {8, 0xDC, 0xDD, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type << " " << c.action);
        MoveRun r(c.type);
        r.m.write16(ACTOR + ACTION, c.action);
        r.m.write16(ACTOR + 248, 0x1234);
        // Junk in the upper half of D0; the child number must still arrive as the full long 1.
        r.m.d(0) = 0xABCD0000;
        r.start(PHASE1_START);
        r.pass();
        // CHECK_FLAG_235 and the tail appear in the same pass as the action start, so the start
        // runs on into the phase 1 body without waiting a frame.
        EXPECT_EQ(r.s.targets(), concat({SPAWN_MOVE_CHILD, SET_OBJECT_ACTION, CHECK_FLAG_235}, TAIL_3));
        EXPECT_EQ(r.s.first(SPAWN_MOVE_CHILD).d0, 1u);
        EXPECT_EQ(r.actions(), std::vector<uint16_t>{c.played});
        EXPECT_EQ(r.m.read16(ACTOR + 248), c.saved ? 0xDD : 0x1234);
        EXPECT_EQ(r.handler(), PHASE1);
    }
}

TEST(PairedMove, EndOfThePairedActionStartsBothSavedActions) {
    MoveRun r(9);
    r.start(PHASE1);
    r.follow_up = true;  // not examined in this pass
    r.m.write16(ACTOR + ACTION, 0x89);
    r.m.write16(ACTOR + 248, 0xDD);
    r.m.write16(OTHER + 248, 0x0155);
    // Bit 7 of +126 signals the animation end. With action 0x89 that end starts the saved actions
    // and does not finish the phase.
    r.m.write8(ACTOR + 126, 0x80);
    r.pass();
    EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0xDD, 0x0155}));
    // A4 selects the object whose action is started: first the actor with its own +248, then the
    // related object with the word from its +248.
    EXPECT_EQ(r.s.recorder.calls()[1].a(4), ACTOR);
    EXPECT_EQ(r.s.recorder.calls()[2].a(4), OTHER);
    EXPECT_EQ(r.m.read8(OTHER + OBJECT_FLAGS) & 0x80, 0x80);
    EXPECT_TRUE(r.actor_actions_flagged());
    // A4 was switched to the related object for the second start, so it has to be restored before
    // the pass finishes.
    EXPECT_EQ(r.m.a(4), ACTOR);
    // Phase 1 stays installed and no switch is written; the endings are decided at a later
    // animation end, once the action is no longer 0x89.
    EXPECT_EQ(r.handler(), PHASE1);
    EXPECT_EQ(r.related_switch(), 0u);
}

TEST(PairedMove, PhaseOneEndings) {
    struct Case {
        uint16_t type;
        bool follow;
        uint32_t handler, related_switch;
        bool speed;
    };
    // The follow-up wins for both types. Without it type 9 goes to the slide and type 3 to phase
    // 2, while the related object gets the same switch either way.
    const Case cases[] = {{9, true, 0x0668A2, 0x8006714C, false}, {3, true, 0x0668A2, 0x8006714C, false},
                          {9, false, SLIDE_START, 0x80066DD4, true}, {3, false, PHASE2_START, 0x80066DD4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type << " " << c.follow);
        MoveRun r(c.type);
        r.start(PHASE1);
        r.follow_up = c.follow;
        // Any action but 0x89 will do here: 0x89 would start the saved actions instead of ending
        // the phase.
        r.m.write16(ACTOR + ACTION, 0x88);
        r.m.write8(OTHER + 235, 0x80);
        r.m.write8(ACTOR + 126, 0x80);
        r.pass();
        EXPECT_EQ(r.handler(), c.handler);
        EXPECT_EQ(r.related_switch(), c.related_switch);
        // Taking the follow-up uses up bit 7 of the related object's +235; without it the byte is
        // left as it was.
        EXPECT_EQ(r.m.read8(OTHER + 235), c.follow ? 0x00 : 0x80);
        EXPECT_EQ(r.called(SET_VELOCITY_BY_FACING), c.speed);
        if (c.speed) {
            // In 16.16 fixed point this is 3.0, the size of the speed that the slide later puts in
            // +76.
            EXPECT_EQ(r.s.first(SET_VELOCITY_BY_FACING).d0, 0x00030000u);
        }
    }
}

TEST(PairedMove, SlideTurnAndEndPose) {
    // The value 0x01 separates two tests of the facing: the slide's direction depends on the whole
    // byte being non-zero, while the turn flips bit 7 alone, giving 0x81.
    for (uint8_t facing : {0x00, 0x80, 0x01}) {
        SCOPED_TRACE(int(facing));
        MoveRun r(9);
        r.m.write8(ACTOR + FACING, facing);
        r.m.write16(ACTOR + ACTION, 0x0300);
        r.m.write32(ACTOR + 52, 0x12345678);
        r.start(SLIDE_START);
        r.pass();
        EXPECT_EQ(r.s.first(SPAWN_MOVE_CHILD).d0, 2u);
        EXPECT_EQ(r.actions(), std::vector<uint16_t>{0x0301});
        EXPECT_EQ(r.handler(), SLIDE);
        // Ends the first action, which lets SLIDE go on; without it the handler would keep
        // waiting.
        r.m.write8(ACTOR + 126, 0x80);
        r.pass();  // the slide starts; the turn's first pass waits
        EXPECT_EQ(r.s.targets(), TAIL_3);
        EXPECT_EQ(r.m.read32(ACTOR + 52), 0u);
        // The speed and its change have opposite signs, and 0x30000 / 0x3000 = 16, so sixteen
        // additions of +80 bring +76 to exactly 0, the value that lets TURN go on.
        EXPECT_EQ(r.m.read32(ACTOR + 76), facing ? 0xFFFD0000u : 0x00030000u);
        EXPECT_EQ(r.m.read32(ACTOR + 80), facing ? 0x00003000u : 0xFFFFD000u);
        EXPECT_EQ(r.handler(), TURN);
        r.pass();
        EXPECT_EQ(r.handler(), TURN);
        // Two passes with a non-zero speed have left TURN installed; writing 0 by hand ends the
        // slide without simulating its motion.
        r.m.write32(ACTOR + 76, 0);
        r.pass();
        // The turn plays a fixed action, not the current one plus one as the phase starts do.
        EXPECT_EQ(r.actions(), std::vector<uint16_t>{0x01C6});
        EXPECT_EQ(r.m.read8(ACTOR + FACING), facing ^ 0x80);
        EXPECT_EQ(r.handler(), TURN_WAIT);
        r.pass();
        EXPECT_EQ(r.handler(), TURN_WAIT);
        // The end flag has to be raised again: the pass just before left TURN_WAIT installed, so
        // the flag set for the slide no longer counts.
        r.m.write8(ACTOR + 126, 0x80);
        r.pass();
        EXPECT_EQ(r.handler(), END_POSE_C);
        EXPECT_TRUE(r.actor_actions_flagged());  // the slide's and the turn's action starts
    }
}

TEST(PairedMove, SlideFromItsSecondNegation) {
    MoveRun r(9);
    r.m.d(0) = 0x00050000;
    r.m.d(1) = 0x00001000;
    // Entered between the two negations: D0 is stored as it stands, while D1 is still negated,
    // 0x1000 becoming 0xFFFFF000.
    ASSERT_TRUE(r.m.call(SLIDE_SECOND_NEG));
    EXPECT_EQ(r.m.read32(ACTOR + 76), 0x00050000u);
    EXPECT_EQ(r.m.read32(ACTOR + 80), 0xFFFFF000u);
    EXPECT_EQ(r.handler(), TURN);
}

TEST(PairedMove, PhaseTwoAndItsInstallEntry) {
    MoveRun r(4);
    r.m.write16(ACTOR + ACTION, 0x0400);
    r.start(PHASE2_START);
    r.pass();
    // No CHECK_FLAG_235 here: unlike phase 1, phase 2 does not look for a follow-up.
    EXPECT_EQ(r.s.targets(), concat({SPAWN_MOVE_CHILD, SET_OBJECT_ACTION}, TAIL_3));
    EXPECT_EQ(r.s.first(SPAWN_MOVE_CHILD).d0, 2u);
    EXPECT_EQ(r.actions(), std::vector<uint16_t>{0x0401});
    EXPECT_EQ(r.handler(), PHASE2);
    r.m.write8(ACTOR + 110, 0x01);
    // A due sound and the animation end fall in the same pass; the sound must still be queued,
    // ahead of the tail.
    r.m.write8(ACTOR + 126, 0x80);
    r.pass();
    EXPECT_EQ(r.s.targets(), concat({QUEUE_MOVE_SOUND_PAIR}, TAIL_3));
    EXPECT_EQ(r.handler(), END_POSE_C);
    MoveRun e(4);
    // Called directly, with no end flag raised, this entry installs the end pose unconditionally
    // and still runs the frame tail.
    ASSERT_TRUE(e.m.call(PHASE2_END));
    EXPECT_EQ(e.handler(), END_POSE_C);
    EXPECT_EQ(e.s.targets(), TAIL_3);
}

TEST(PairedAlign, KeepsTheTwoObjectsAtTheTablesOffset) {
    struct Case {
        uint16_t type, action;
        uint8_t counter, facing, b181;
        int16_t actor_x, related_x;  // afterwards
    };
    // Offsets of type 9: 10 + counter (low 3 bits).
    const Case cases[] = {
        {9, 0x89, 0x00, 0x80, 0x00, 0x0200 + 10, 0x0200},  // the actor moves
        {9, 0x89, 0x0B, 0x80, 0x00, 0x0200 + 13, 0x0200},  // counter $0B: index 3
        {9, 0x89, 0x02, 0x00, 0x00, 0x0200 - 12, 0x0200},  // facing 0: negated
        {9, 0x89, 0x02, 0x80, 0x02, 0x0100, 0x0100 - 12},  // bit 1 of +181: the related object moves
        {9, 0x88, 0x02, 0x80, 0x00, 0x0100, 0x0200},       // not the paired action
        {8, 0x89, 0x02, 0x80, 0x00, 0x0100, 0x0200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type << " " << c.action << " " << int(c.counter) << " "
                                          << int(c.facing) << " " << int(c.b181));
        GameMachine m;
        std::vector<uint16_t> offsets;
        for (uint16_t i = 0; i < 8; ++i) offsets.push_back(static_cast<uint16_t>(10 + i));
        // Type 9's row starts 8 * 9 = 72 bytes into the table. Its entries are words, so counter
        // 0x0B, masked to 3, reads the 13 at byte 78.
        m.patch_rom(OFFSETS + 8 * 9, offsets);
        m.a(4) = ACTOR;
        m.a(3) = OTHER;
        m.write16(ACTOR + TYPE, c.type);
        m.write16(ACTOR + ACTION, c.action);
        m.write8(ACTOR + 102, c.counter);
        m.write8(ACTOR + FACING, c.facing);
        m.write8(ACTOR + 181, c.b181);
        m.write32(ACTOR + 32, 0x0100ABCD);
        m.write32(OTHER + 32, 0x02001234);
        ASSERT_TRUE(m.call(ALIGN));
        EXPECT_EQ(static_cast<int16_t>(m.read16(ACTOR + 32)), c.actor_x);
        EXPECT_EQ(static_cast<int16_t>(m.read16(OTHER + 32)), c.related_x);
        EXPECT_EQ(m.read16(ACTOR + 34), 0xABCD);  // the fractions stay
        EXPECT_EQ(m.read16(OTHER + 34), 0x1234);
        // The register checks apply where the alignment ran; the last two cases leave before any
        // sum is made.
        if (c.type == 9 && c.action == 0x89) {
            // The bit of +181 is tested in D1, and the sum for the actor is made in D0.
            if (c.b181 & 2) {
                EXPECT_EQ(static_cast<int16_t>(m.d(1)), c.related_x);
            } else {
                EXPECT_EQ(m.d(1) & 0xFF, 0u);
                EXPECT_EQ(static_cast<int16_t>(m.d(0)), c.actor_x);
            }
        }
    }
}

// Three entries resume the alignment's last instructions with the registers as the caller left
// them; the first starts inside the byte load of +181 and ORs a long into work RAM on the way.
TEST(PairedAlign, ResumeEntriesRunTheLastInstructions) {
    struct Case {
        uint32_t entry;
        uint8_t d1;
        int16_t actor_x, related_x;
    };
    const Case cases[] = {
        {0x066000, 0x02, 0x0200 + 5, 0x0200},  // the OR, then the actor moves whatever D1 holds
        {0x066002, 0x02, 0x0100, 0x0100 - 5},  // bit 1 set: the related object moves
        {0x066002, 0xFD, 0x0200 + 5, 0x0200},  // bit 1 clear: the actor moves
        {0x066008, 0x02, 0x0200 + 5, 0x0200},
    };
    // D6 holds 0xFFE0, which as a word is -32, so the long lies at 0x108000 + 10 - 32 = 0x107FEA.
    // Taken as an unsigned word the index would point far above it.
    constexpr uint32_t RAM_LONG = 0x108000 + 10 - 0x20;  // A5 + D6.w + 10, D6.w negative
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.entry << " " << int(c.d1));
        GameMachine m;
        m.a(4) = ACTOR;
        m.a(3) = OTHER;
        // D0 carries the offset 5 in its low word. The junk in the upper halves of D0 and D1 must
        // not affect the word sum or the bit test.
        m.d(0) = 0xAAAA0005;
        m.d(1) = 0xBBBB0000 | c.d1;
        m.d(6) = 0x0000FFE0;
        m.write32(RAM_LONG, 0x10000100);
        m.write16(ACTOR + 32, 0x0100);
        m.write16(OTHER + 32, 0x0200);
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(static_cast<int16_t>(m.read16(ACTOR + 32)), c.actor_x);
        EXPECT_EQ(static_cast<int16_t>(m.read16(OTHER + 32)), c.related_x);
        // The OR sets 0x02010002 and keeps the bits already there, which a plain store would lose;
        // the other entries start past it.
        EXPECT_EQ(m.read32(RAM_LONG), c.entry == 0x066000 ? 0x12010102u : 0x10000100u);
    }
}

}  // namespace
