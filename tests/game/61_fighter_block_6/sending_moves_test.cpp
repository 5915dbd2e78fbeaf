// The three moves that send the +152 object to a handler of the block: actions $C6-$C9 (to
// $04F96A), $CA-$CD (to $04FB44) and $CE-$D1 (to $04FE18), each with a counted second phase
// and a third phase that ends through $0458FE.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "handed_over_moves_fixture.h"

namespace {

using namespace handed_over;

// Follows three moves through the same chain of handlers: a start that also runs the first phase's
// first frame, a first phase that lasts until its animation ends, a counted second phase and a
// third phase that waits for its animation. When the first phase ends, the move writes a handler
// address into PENDING of the LINKED object and stores its own next handler. Tests enter the chain
// at one handler, set the fighter's bytes beforehand and compare the routines, sounds, actions and
// stored handler afterwards.
constexpr uint32_t C6_START = 0x04F834, C6_FIRST = 0x04F86A, C6_SECOND_START = 0x04F8B0, C6_SECOND = 0x04F8F0,
                   C6_THIRD = 0x04F930;
constexpr uint32_t CA_START = 0x04FA1C, CA_FIRST = 0x04FA52, CA_SECOND_START = 0x04FAB6, CA_SECOND = 0x04FAD2,
                   CA_THIRD = 0x04FB0A;
// This move has two handlers more than the others: CE_WAIT, which holds the start back, and
// CE_SECOND_AFTER_SOUND, which goes on with the second phase once the sound has been queued and no
// longer counts +167.
constexpr uint32_t CE_TEST = 0x04FC84, CE_WAIT = 0x04FCA4, CE_FIRST = 0x04FD04, CE_SECOND_START = 0x04FD66,
                   CE_SECOND = 0x04FD88, CE_SECOND_AFTER_SOUND = 0x04FD9E, CE_THIRD = 0x04FDD4;

// The two calls that close a frame while a move goes on. Expected lists put sounds and action
// starts in front of them, because those come first in the pass.
const std::vector<uint32_t> frame = {UPDATE_FIGHTER, HIT_LIST};

TEST(SendingMoves, StartsSetTheAttackAndRunTheFirstPhase) {
    struct Case {
        uint32_t entry, attack, first;
        uint8_t hit;
        uint16_t action;
    };
    for (const Case& c : {Case{C6_START, 0x00010000, C6_FIRST, 0x5A, 0x00C6}, Case{CA_START, 0x00008000, CA_FIRST, 0x5E, 0x00CA},
                          Case{CE_TEST, 0x00004000, CE_FIRST, 0x62, 0x00CE}}) {
        SCOPED_TRACE(c.entry);
        HandedOver b;
        b.set_marks();
        b.m.write8(P1 + ANIM_FLAGS, 0x80);  // cleared by the action start
        // A non-zero value makes a clear visible: the $CE start leaves 0 in +117, while the other
        // two starts leave the $84 in place.
        b.m.write8(P1 + BYTE_117, 0x84);
        ASSERT_TRUE(b.pass(c.entry));
        expect_move_start(b, c.attack, c.hit, c.action, c.first);
        EXPECT_EQ(b.m.read8(P1 + BYTE_117), c.entry == CE_TEST ? 0 : 0x84);
    }
}

// The third move first waits for the current animation when any attack flag bit of $FF18 is
// set; D0 holds the masked flags.
TEST(SendingMoves, ThirdMoveWaitsOnTheAttackFlags) {
    // Only bits within $FF18 make the move wait. $FFFF00E7 has all its bits outside that mask,
    // since $00E7 & $FF18 is 0, so the move starts at once; each of the last four values sets a
    // single bit inside the mask and waits.
    for (uint32_t flags : {0x00000000u, 0xFFFF00E7u, 0x00000008u, 0x00000010u, 0x00000100u, 0x00008000u}) {
        SCOPED_TRACE(flags);
        HandedOver b;
        b.m.write32(P1 + ATTACK_FLAGS_L, flags);
        ASSERT_TRUE(b.pass(CE_TEST));
        const bool waits = (flags & 0xFF18) != 0;
        if (waits) {
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_MOTION, UPDATE_FIGHTER, HIT_LIST}));
            EXPECT_EQ(b.s.registers(RESET_FIGHTER_MOTION, REG_D0), (std::vector<uint32_t>{flags & 0xFF18}));
            EXPECT_EQ(b.m.read8(P1 + BYTE_117), 0x84);
            EXPECT_EQ(b.handler(), CE_WAIT);
            // A waiting pass leaves +183 at $55, whereas the frames of the three phases leave 1
            // there.
            EXPECT_EQ(b.m.read8(P1 + BYTE_183), 0x55);
        } else {
            EXPECT_EQ(b.s.registers(RESET_FIGHTER_ACTION, REG_D0), (std::vector<uint32_t>{0}));
            EXPECT_EQ(b.handler(), CE_FIRST);
        }
    }
    // With the animation ended, the waiting handler does the whole start and the first frame of
    // the first phase in the same pass. It does not reset the motion again.
    HandedOver b;
    b.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(b.pass(CE_WAIT));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_OBJECT_ACTION,
                                                   UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.handler(), CE_FIRST);
}

// The third move's start marks the player's byte at $108A88, indexed forwards for any side.
TEST(SendingMoves, ThirdMoveMarksThePlayersByte) {
    // $80 is the telling case: taken as a signed byte it would index $80 bytes below the table.
    // The byte at that place is therefore filled with $55 as well and must keep it.
    for (uint8_t side : {uint8_t{0}, uint8_t{1}, uint8_t{0x80}}) {
        SCOPED_TRACE(int(side));
        HandedOver b;
        b.m.write8(P1 + SIDE, side);
        for (uint32_t i : {0u, 1u, 0x80u}) b.m.write8(PLAYER_BYTES + i, 0x55);
        b.m.write8(PLAYER_BYTES - 0x80, 0x55);
        ASSERT_TRUE(b.pass(CE_TEST));
        for (uint32_t i : {0u, 1u, 0x80u}) EXPECT_EQ(b.m.read8(PLAYER_BYTES + i), i == side ? 0xFF : 0x55);
        EXPECT_EQ(b.m.read8(PLAYER_BYTES - 0x80), 0x55);
    }
}

// A first-phase frame: the sounds on bits 1 and 0 of +110 ($CA and $CE moves; $1CD0 or $1CD1
// first), and at the end of the animation the hand-over of the +152 object.
TEST(SendingMoves, FirstPhaseFrames) {
    struct Case {
        const char* name;
        uint32_t entry;
        uint8_t anim, action_flags;
        std::vector<uint16_t> sounds;
        uint32_t next, pending;
    };
    // $7F sets all animation bits except bit 7, so the phase must go on; $80 sets bit 7 alone and
    // ends it. A pending value is the new handler's address with bit 31 set, for example $8004F96A
    // for $04F96A.
    const Case cases[] = {
        {"$C6 plays", C6_FIRST, 0x7F, 0x03, {}, C6_FIRST, 0},
        {"$C6 ends", C6_FIRST, 0x80, 0x03, {0x1A34}, C6_SECOND_START, 0x8004F96A},
        {"$CA plays", CA_FIRST, 0x00, 0x00, {}, CA_FIRST, 0},
        {"$CA bit 1", CA_FIRST, 0x00, 0x02, {0x1CD0}, CA_FIRST, 0},
        {"$CA bit 0", CA_FIRST, 0x00, 0x01, {0x1A34}, CA_FIRST, 0},
        {"$CA ends with both", CA_FIRST, 0x80, 0x03, {0x1CD0, 0x1A34}, CA_SECOND_START, 0x8004FB44},
        {"$CE plays", CE_FIRST, 0x00, 0x00, {}, CE_FIRST, 0},
        {"$CE bit 1", CE_FIRST, 0x00, 0x02, {0x1CD1}, CE_FIRST, 0},
        {"$CE ends with both", CE_FIRST, 0x80, 0x03, {0x1CD1, 0x1A34}, CE_SECOND_START, 0x8004FE18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandedOver b;
        b.m.write8(P1 + ANIM_FLAGS, c.anim);
        b.m.write8(P1 + ACTION_FLAGS, c.action_flags);
        ASSERT_TRUE(b.pass(c.entry));
        std::vector<uint32_t> expected(c.sounds.size(), QUEUE_SOUND_COMMAND);
        expected.insert(expected.end(), frame.begin(), frame.end());
        // The ending pass still closes with the normal frame, so the second phase starts on the
        // next pass and not in this one.
        EXPECT_EQ(b.routines(), expected);
        EXPECT_EQ(b.sounds(), c.sounds);
        EXPECT_EQ(b.handler(), c.next);
        EXPECT_EQ(b.m.read32(LINKED + PENDING), c.pending);
        EXPECT_EQ(b.m.read8(P1 + BYTE_183), 1);
        // The $C6 phase does not consume the bits of +110: with 3 it plays silently, and 3 is
        // still there after the ending pass. The other two phases clear the bits they answer with
        // a sound.
        EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), c.entry == C6_FIRST ? c.action_flags : 0);
    }
}

TEST(SendingMoves, SecondPhaseStarts) {
    struct Case {
        uint32_t entry;
        std::vector<uint32_t> routines;
        std::vector<uint16_t> sounds, actions;
        uint16_t count;
        uint32_t next;
    };
    // The starting pass stores the count and runs a frame without decrementing it. A count of 89
    // that ends on a borrow therefore lasts 90 more passes, while 300 in the $C6 move ends on the
    // 300th pass after the start, when it reaches 0, unless +160 clears earlier.
    const Case cases[] = {
        {C6_SECOND_START, with({QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION}, frame), {0x1CBE}, {0x00C7}, 300, C6_SECOND},
        {CA_SECOND_START, with({SET_OBJECT_ACTION}, frame), {}, {0x00CB}, 89, CA_SECOND},
        {CE_SECOND_START, with({SET_OBJECT_ACTION}, frame), {}, {0x00CF}, 89, CE_SECOND},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        HandedOver b;
        ASSERT_TRUE(b.pass(c.entry));
        EXPECT_EQ(b.routines(), c.routines);
        EXPECT_EQ(b.sounds(), c.sounds);
        EXPECT_EQ(b.actions(), c.actions);
        EXPECT_EQ(b.m.read16(P1 + COUNTDOWN), c.count);
        EXPECT_EQ(b.handler(), c.next);
        if (c.entry == CE_SECOND_START) {
            EXPECT_EQ(b.m.read8(P1 + BYTE_167), 29);
        }
    }
}

// A second-phase frame. $C6: the count must stay positive (BLE: zero, or N apart from V, so
// $8000 - 1 ends too) and +160 non-zero; $CA and
// $CE: the count ends when its decrement borrows; $CE also counts +167 to its sound.
TEST(SendingMoves, SecondPhaseFrames) {
    // The state goes to +160 and the timer to +167. A pass can both queue the sound and end the
    // phase, so the two flags are independent.
    struct Case {
        const char* name;
        uint32_t entry;
        uint16_t count, count_after;
        uint8_t state, timer, timer_after;
        bool ends, sound;
        uint32_t next;
    };
    // The same count can act differently in each move: 1 becomes 0 and ends $C6, but $CA goes on
    // until 0 becomes $FFFF. $8000 does not borrow, so $CA and $CE count on from it. The timer of
    // $CE sounds on a result of zero or below as a signed byte: 1 gives 0, $81 gives $80 and 0
    // gives $FF.
    const Case cases[] = {
        {"$C6 counts", C6_SECOND, 2, 1, 1, 0, 0, false, false, C6_SECOND},
        {"$C6 count reaches 0", C6_SECOND, 1, 0, 1, 0, 0, true, false, C6_THIRD},
        {"$C6 count $8000 overflows", C6_SECOND, 0x8000, 0x7FFF, 1, 0, 0, true, false, C6_THIRD},
        {"$C6 count $8001", C6_SECOND, 0x8001, 0x8000, 1, 0, 0, true, false, C6_THIRD},
        {"$C6 count 0", C6_SECOND, 0, 0xFFFF, 1, 0, 0, true, false, C6_THIRD},
        {"$C6 +160 clear", C6_SECOND, 5, 4, 0, 0, 0, true, false, C6_THIRD},
        {"$CA counts", CA_SECOND, 1, 0, 0, 0, 0, false, false, CA_SECOND},
        {"$CA count $8000", CA_SECOND, 0x8000, 0x7FFF, 0, 0, 0, false, false, CA_SECOND},
        {"$CA borrows", CA_SECOND, 0, 0xFFFF, 0, 0, 0, true, false, CA_THIRD},
        {"$CE counts both", CE_SECOND, 5, 4, 0, 2, 1, false, false, CE_SECOND},
        {"$CE timer ends", CE_SECOND, 5, 4, 0, 1, 0, false, true, CE_SECOND_AFTER_SOUND},
        {"$CE timer $81", CE_SECOND, 5, 4, 0, 0x81, 0x80, false, true, CE_SECOND_AFTER_SOUND},
        {"$CE timer 0", CE_SECOND, 5, 4, 0, 0, 0xFF, false, true, CE_SECOND_AFTER_SOUND},
        {"$CE sound and borrow", CE_SECOND, 0, 0xFFFF, 0, 1, 0, true, true, CE_THIRD},
        {"$CE after the sound", CE_SECOND_AFTER_SOUND, 5, 4, 0, 1, 1, false, false, CE_SECOND_AFTER_SOUND},
        {"$CE after the sound borrows", CE_SECOND_AFTER_SOUND, 0, 0xFFFF, 0, 1, 1, true, false, CE_THIRD},
        {"$CE count $8000", CE_SECOND_AFTER_SOUND, 0x8000, 0x7FFF, 0, 1, 1, false, false, CE_SECOND_AFTER_SOUND},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandedOver b;
        b.m.write16(P1 + COUNTDOWN, c.count);
        b.m.write8(P1 + BYTE_160, c.state);
        b.m.write8(P1 + BYTE_167, c.timer);
        b.m.write8(P1 + ANIM_FLAGS, 0x80);  // the third phase's first test sees it cleared
        ASSERT_TRUE(b.pass(c.entry));
        EXPECT_EQ(b.m.read16(P1 + COUNTDOWN), c.count_after);
        // Once the sound handler has been replaced, the timer must stay as it was; the cases that
        // enter at CE_SECOND_AFTER_SOUND expect 1 before and after.
        EXPECT_EQ(b.m.read8(P1 + BYTE_167), c.timer_after);
        EXPECT_EQ(b.handler(), c.next);
        // The order matters: the sound is queued before the count is tested, so a pass that does
        // both queues it ahead of the new action. The third phase then runs its first frame in
        // that same pass.
        std::vector<uint32_t> expected;
        if (c.sound) expected.push_back(QUEUE_SOUND_COMMAND);
        if (c.ends) expected.push_back(SET_OBJECT_ACTION);
        expected.insert(expected.end(), frame.begin(), frame.end());
        EXPECT_EQ(b.routines(), expected);
        EXPECT_EQ(b.sounds(), c.sound ? std::vector<uint16_t>{0x1CD2} : std::vector<uint16_t>{});
        if (c.ends) {
            const uint16_t action = c.entry == C6_SECOND ? 0x00C8 : c.entry == CA_SECOND ? 0x00CC : 0x00D0;
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{action}));
        }
        EXPECT_EQ(b.m.read8(P1 + BYTE_183), 1);
    }
}

// The third phase waits for the animation; the $CE move then sets the attack pointer.
TEST(SendingMoves, ThirdPhases) {
    struct Case {
        uint32_t entry;
        std::vector<uint32_t> end;
        uint16_t action;
    };
    const Case cases[] = {
        {C6_THIRD, {SET_OBJECT_ACTION, END_AFTER_ANIMATION}, 0x00C9},
        {CA_THIRD, {SET_OBJECT_ACTION, END_AFTER_ANIMATION}, 0x00CD},
        {CE_THIRD, {SET_ATTACK_POINTER, SET_OBJECT_ACTION, END_AFTER_ANIMATION}, 0x00D1},
    };
    for (const Case& c : cases)
        for (uint8_t anim : {uint8_t{0x7F}, uint8_t{0x80}}) {
            SCOPED_TRACE(testing::Message() << std::hex << c.entry << " " << int(anim));
            HandedOver b;
            b.m.write8(P1 + ANIM_FLAGS, anim);
            ASSERT_TRUE(b.pass(c.entry));
            if (anim & 0x80) {
                // The ending pass hands over to END_AFTER_ANIMATION in place of the normal frame,
                // which is why neither closing call appears and +183 keeps its $55.
                EXPECT_EQ(b.routines(), c.end);
                EXPECT_EQ(b.actions(), (std::vector<uint16_t>{c.action}));
                EXPECT_EQ(b.m.read8(P1 + BYTE_183), 0x55);
                if (c.entry == CE_THIRD) {
                    EXPECT_EQ(b.s.registers(SET_ATTACK_POINTER, REG_D0), (std::vector<uint32_t>{0x80000000}));
                }
            } else {
                EXPECT_EQ(b.routines(), frame);
                EXPECT_EQ(b.handler(), c.entry);
                EXPECT_EQ(b.m.read8(P1 + BYTE_183), 1);
            }
        }
}

// The $CE move's second phase: the sound on its 30th frame, the end on its 91st.
TEST(SendingMoves, ThirdMovesSecondPhaseTimings) {
    HandedOver b;
    ASSERT_TRUE(b.pass(CE_SECOND_START));
    // The starting pass has already run a frame, so counting begins at 1.
    int frames = 1, sound_frame = 0;
    while (b.handler() != CE_THIRD && frames < 200) {
        if (sound_frame == 0 && b.s.count(QUEUE_SOUND_COMMAND) != 0) sound_frame = frames;
        ASSERT_TRUE(b.next_pass());
        ++frames;
    }
    // The loop looks for the sound before each pass, so a sound from the final pass would be
    // missed without this second look.
    if (sound_frame == 0 && b.s.count(QUEUE_SOUND_COMMAND) != 0) sound_frame = frames;
    // The timer starts at 29 in frame 1 and reaches 0 at the 29th decrement, in frame 30. The
    // count of 89 is 0 in frame 90 and borrows in frame 91.
    EXPECT_EQ(sound_frame, 30);
    EXPECT_EQ(frames, 91);
    // The change of handler keeps the sound from repeating during the remaining 61 frames.
    EXPECT_EQ(b.s.count(QUEUE_SOUND_COMMAND), 1);
}

// Entries inside instructions: each ORs its constant into a register, then runs on.
TEST(SendingMoves, EntriesInsideInstructions) {
    struct Case {
        uint32_t entry;
        int reg;
        uint32_t before, after;
        std::vector<uint32_t> routines;
    };
    const Case cases[] = {
        {0x04F908, 3, 0x12345600, 0x12345620, {}},
        {0x04FCEA, 0, 0x12345600, 0x00000000, frame},  // D0 reloaded with the side after the ORI
        {0x04FDF0, 1, 0x12345600, 0x123456B7, {}},
        {0x04FE08, 6, 0x12345600, 0x1234567F, {SET_OBJECT_ACTION, END_AFTER_ANIMATION}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        HandedOver b;
        // The routine is called directly here and not through a pass, so the test has to point A4
        // at the fighter itself.
        b.m.a(4) = P1;
        b.m.d(c.reg) = c.before;
        b.m.write8(P1 + BYTE_175, 1);
        ASSERT_TRUE(b.m.call(c.entry));
        EXPECT_EQ(b.routines(), c.routines);
        // D0 cannot show the OR in this case, so the player's mark and the stored handler prove
        // that the rest of the start ran.
        if (c.entry == 0x04FCEA) {
            EXPECT_EQ(b.m.read8(PLAYER_BYTES), 0xFF);
            EXPECT_EQ(b.handler(), CE_FIRST);
        } else {
            EXPECT_EQ(b.m.d(c.reg), c.after);
        }
    }
    // $04FCFC: ORI.B #$BC,D0 and ORI.B #$04,D4, then the first phase without the handler store.
    HandedOver b;
    b.m.a(4) = P1;
    b.m.d(0) = 0x12345600;
    b.m.d(4) = 0xABCDEF00;
    // This entry lies behind the instruction that stores the handler, so the planted value must
    // survive the call.
    b.m.write32(P1 + HANDLER, 0x00012345);
    ASSERT_TRUE(b.m.call(0x04FCFC));
    // The registers are taken as they were at the first routine called, before later code can
    // change D0 or D4.
    const services::ServiceCall update = b.s.calls_to(UPDATE_FIGHTER).at(0);
    EXPECT_EQ(update.d(0), 0x123456BCu);
    EXPECT_EQ(update.d(4), 0xABCDEF04u);
    EXPECT_EQ(b.handler(), 0x00012345u);
}

}  // namespace
