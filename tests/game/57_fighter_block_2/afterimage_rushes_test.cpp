// The two afterimage rushes: member A from $046F32 and member B from $0470FC, and the record
// words in front of member A read as code from $046EF6 and from the branch at $044308.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_2_fixture.h"

namespace {

using namespace block2;

// One afterimage rush as the tests see it: the addresses of its start and its states, then the
// values each state hands to helpers or stores. ending_action is 32 bits wide because the ending
// is checked against the whole of D0, not just its low word.
struct Member {
    uint32_t start, wind_up, dash, stopped, ending_action, attack_value, records;
    uint8_t hit_code;
    uint16_t wind_up_action, dash_action;
    // The value the wind-up's end stores in COUNT. With 14, the first dash pass leaves 13, the
    // fourteenth leaves 0, and the fifteenth borrows and ends the dash.
    uint16_t count;
    uint32_t speed;
    // Whether the stop cue zeroes the REQUEST byte. B must keep it, because its stopped state
    // reads it to decide on the slide.
    bool clears_request;
};
const Member A{0x046F32, 0x046FB6, 0x047014, 0x047082, 0x00AD, 0x00800000, 0x0470DA, 0x3E, 0x00AA, 0x00AB, 14,
               0x00080000, true};
const Member B{0x0470FC, 0x047180, 0x0471DE, 0x04724A, 0x00B0, 0x00400000, 0x04733E, 0x42, 0x00AE, 0x00AF, 17,
               0x000A0000, false};
// Entered from B's stopped state when the request is 2. Member A has no such state, so the address
// stands outside the table.
constexpr uint32_t SLIDE = 0x0472DE;

TEST(Block2AfterimageRush, StartStoresThePlayersAfterimageVariables) {
    for (const Member* member : {&A, &B}) {
        SCOPED_TRACE(member->start);
        Block2 b;
        // Side 1 selects the second entry of each per-player pair: offset +1 for the byte
        // variables, +4 for the longs.
        b.m.write8(P1 + SIDE, 1);
        // These bytes and the AUX byte start non-zero so that the clears made by the start can be
        // seen.
        b.m.write8(P1 + 168, 7);
        b.m.write8(P1 + 169, 7);
        b.m.write8(AFTERIMAGE_AUX + 1, 9);
        ASSERT_TRUE(b.m.call(member->start));
        // The order is part of the check. The closing UPDATE_FIGHTER and HIT_LIST are the same
        // pair that a waiting wind-up pass makes.
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_OBJECT_ACTION,
                                                       CREATE_TASK, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.attack_values(), (std::vector<uint32_t>{member->attack_value}));
        EXPECT_TRUE(b.new_hit_code(member->hit_code));
        // The OR is zero only if both bytes are zero.
        EXPECT_EQ(b.m.read8(P1 + 168) | b.m.read8(P1 + 169), 0);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{member->wind_up_action}));
        EXPECT_EQ(b.m.read8(AFTERIMAGE_STATE + 1), 2);
        EXPECT_EQ(b.m.read8(AFTERIMAGE_AUX + 1), 0);
        EXPECT_EQ(b.m.read32(AFTERIMAGE_RECORDS + 4), member->records);
        EXPECT_EQ(b.m.read32(AFTERIMAGE_ROUTINE + 4), 0x043160u);
        // Entry 0 must stay untouched; a store that ignored the side would show up here.
        EXPECT_EQ(b.m.read8(AFTERIMAGE_STATE), 0);  // the other player's
        EXPECT_EQ(b.m.read32(AFTERIMAGE_RECORDS), 0u);
        const services::ServiceCall task = b.s.calls_to(CREATE_TASK).at(0);
        EXPECT_EQ(task.a(6), AFTERIMAGE_TASK);
        EXPECT_EQ(task.a(0), AFTERIMAGE_WORK);
        EXPECT_TRUE(b.tasks_owned_by_fighter());
        EXPECT_EQ(b.m.read32(P1 + HANDLER), member->wind_up);
        EXPECT_TRUE(b.closed());
    }
}

TEST(Block2AfterimageRush, EndOfTheWindUpStartsTheDash) {
    for (const Member* member : {&A, &B}) {
        SCOPED_TRACE(member->start);
        // With bit 7 of the animation flags not set the action is still playing, so the pass makes
        // just the closing calls and the handler stays.
        Block2 w;
        ASSERT_TRUE(w.pass(member->wind_up));
        EXPECT_EQ(w.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(w.m.read32(P1 + HANDLER), member->wind_up);

        Block2 b;
        b.m.write8(P1 + ANIM_FLAGS, 0x80);
        ASSERT_TRUE(b.pass(member->wind_up));
        // The last two calls belong to the first dash pass, which runs in the same frame as the
        // end of the wind-up.
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, QUEUE_SOUND_COMMAND, SET_VEL_X,
                                                       SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1C4A, 0x1A11}));
        EXPECT_EQ(b.d0_at(SET_VEL_X), member->speed);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{member->dash_action}));
        // A's 14 therefore reads 13 here, and B's 17 reads 16.
        EXPECT_EQ(b.m.read16(P1 + COUNT), member->count - 1);  // the first dash pass ran at once
        EXPECT_EQ(b.m.read32(P1 + HANDLER), member->dash);
    }
}

// A dash pass: the stop cue (either bit, in either order), the count running out, or the closing
// step. With no stop cue the count stored as n lasts n passes and ends in pass n + 1; a count of $8000
// tells the borrow that ends the dash from the sign.
TEST(Block2AfterimageRush, DashPasses) {
    struct Case {
        const Member* member;
        uint8_t anim;
        uint16_t count;
        enum { CLOSING, STOP, ENDING } outcome;
    };
    // A count of 0 with a cue gives STOP, so the cue is tested before the count. Flags 0x80 and
    // 0x4F hold no cue bit (0x10 or 0x20) and let the dash go on, even at the end of the action.
    // 0x8000 steps to 0x7FFF without a borrow and the pass closes; 0 steps to 0xFFFF with one.
    const Case cases[] = {
        {&A, 0x00, 1, Case::CLOSING}, {&A, 0x00, 0x8000, Case::CLOSING}, {&A, 0x00, 0, Case::ENDING},
        {&A, 0x20, 0, Case::STOP},
        {&A, 0x10, 5, Case::STOP},    {&A, 0x80, 3, Case::CLOSING}, {&B, 0x00, 0x8000, Case::CLOSING},
        {&B, 0x00, 0, Case::ENDING},  {&B, 0x10, 0, Case::STOP},    {&B, 0x20, 5, Case::STOP},
        {&B, 0x4F, 2, Case::CLOSING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.member->start << " " << int(c.anim) << " " << c.count);
        Block2 b;
        b.m.write8(P1 + SIDE, 1);
        b.m.write8(P1 + ANIM_FLAGS, c.anim);
        b.m.write16(P1 + COUNT, c.count);
        // Request 2 separates the members on a stop: A clears it, while B keeps it and goes
        // straight into the slide.
        b.m.write8(P1 + REQUEST, 2);
        // A non-zero pattern in the motion longs tells a cleared one from one left alone.
        b.set_motion(0x11111111);
        ASSERT_TRUE(b.pass(c.member->dash));
        switch (c.outcome) {
            case Case::CLOSING:
                EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
                EXPECT_EQ(b.m.read16(P1 + COUNT), static_cast<uint16_t>(c.count - 1));
                EXPECT_TRUE(b.closed());
                break;
            case Case::ENDING:
                EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_ATTACK_POINTER, SET_OBJECT_ACTION,
                                                               END_AFTER_ANIMATION}));
                EXPECT_EQ(b.d0_at(SET_ATTACK_POINTER), 0x80000000u);
                // The start zeroed this byte; the ending writes 2 to it, in the entry of the
                // fighter's own side.
                EXPECT_EQ(b.m.read8(AFTERIMAGE_AUX + 1), 2);
                // Running out of count clears the horizontal velocity and leaves the vertical one,
                // whereas the stop cue clears all the motion longs.
                EXPECT_EQ(b.m.read32(P1 + VEL_X), 0u);
                EXPECT_EQ(b.m.read32(P1 + VEL_Y), 0x11111111u);
                EXPECT_EQ(b.actions(), (std::vector<uint16_t>{static_cast<uint16_t>(c.member->ending_action)}));
                // D0 last carried 0x80000000 to SET_ATTACK_POINTER. Loading just the low word over
                // that would give 0x800000AD for member A, hence the comparison of the full long.
                EXPECT_EQ(b.d0_at(SET_OBJECT_ACTION), c.member->ending_action);  // D0 cleared before p
                // The decremented count is stored even in the pass that ends the dash: 0 wraps to
                // 0xFFFF.
                EXPECT_EQ(b.m.read16(P1 + COUNT), 0xFFFF);
                break;
            case Case::STOP: {
                EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1511}));
                // The cue leaves before the decrement, so the count keeps its value.
                EXPECT_EQ(b.m.read16(P1 + COUNT), c.count);
                EXPECT_EQ(b.m.read8(P1 + REQUEST), c.member->clears_request ? 0 : 2);
                if (c.member == &A) {  // the stopped state's closing step in the same pass
                    EXPECT_TRUE(b.motion_cleared());
                    EXPECT_EQ(b.m.read32(P1 + HANDLER), A.stopped);
                    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, UPDATE_FIGHTER, HIT_LIST}));
                } else {  // the request 2 kept starts the slide in the same pass
                    EXPECT_EQ(b.m.read32(P1 + HANDLER), SLIDE);
                    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00B1}));
                }
                break;
            }
        }
    }
}

// The stop cue clears the ten motion longs for either member, before B's stopped state looks at
// the request.
TEST(Block2AfterimageRush, StopCueClearsTheMotion) {
    for (const Member* member : {&A, &B}) {
        SCOPED_TRACE(member->start);
        Block2 b;
        // Both cue bits at once act as one stop: a single sound is queued. REQUEST is not set to 2
        // here, so B stays in its stopped state instead of sliding.
        b.m.write8(P1 + ANIM_FLAGS, 0x30);
        b.m.write16(P1 + COUNT, 3);
        b.set_motion(0x11111111);
        ASSERT_TRUE(b.pass(member->dash));
        EXPECT_TRUE(b.motion_cleared());
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.m.read32(P1 + HANDLER), member->stopped);
    }
    // B's stop entered at its clears of +80 and of +216.
    for (uint32_t entry : {0x047220u, 0x047224u}) {
        // Entering at $047220 misses the clear of +76, and $047224 misses +80 as well. Those longs
        // keep the pattern while the rest become zero, and the code still goes on to store the
        // stopped handler.
        Block2 b;
        b.set_motion(0x11111111);
        ASSERT_TRUE(b.m.call(entry));
        for (uint32_t f : motion_longs())
            EXPECT_EQ(b.m.read32(P1 + f), f == 76 || (entry == 0x047224u && f == 80) ? 0x11111111u : 0u) << f;
        EXPECT_EQ(b.m.read32(P1 + HANDLER), B.stopped);
    }
}

TEST(Block2AfterimageRush, StoppedStates) {
    // 0x7F sets every bit except 7, which shows that bit 7 alone ends the stopped state.
    for (uint8_t anim : {0x00, 0x7F, 0x80}) {
        Block2 b;
        b.m.write8(P1 + ANIM_FLAGS, anim);
        ASSERT_TRUE(b.pass(A.stopped));
        EXPECT_EQ(b.routines(), anim & 0x80 ? (std::vector<uint32_t>{SET_ATTACK_POINTER, SET_OBJECT_ACTION,
                                                                      END_AFTER_ANIMATION})
                                            : (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
    }
    // Member B: only request 2 starts the slide; otherwise the end of the action ends the move.
    for (uint8_t request : {0, 1, 2, 3, 0x82}) {
        // Requests 3 and 0x82 contain the bit of 2 but do not start the slide, so the whole byte
        // is compared rather than one bit.
        for (uint8_t anim : {0x00, 0x80}) {
            SCOPED_TRACE(testing::Message() << int(request) << " " << int(anim));
            Block2 b;
            b.m.write8(P1 + REQUEST, request);
            b.m.write8(P1 + ANIM_FLAGS, anim);
            b.set_motion(0x11111111);
            ASSERT_TRUE(b.pass(B.stopped));
            // The request is looked at before the end of the action: with 2 the slide starts even
            // when bit 7 is set.
            if (request == 2) {
                // MOTION_STEP and the two calls after it are the slide's own first pass, run in
                // the same frame.
                EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_EXTRA_VEL, SET_EXTRA_ACCEL, SET_OBJECT_ACTION,
                                                               MOTION_STEP, UPDATE_FIGHTER, HIT_LIST}));
                EXPECT_TRUE(b.motion_cleared());
                EXPECT_TRUE(b.new_hit_code(0x43));
                EXPECT_EQ(b.d0_at(SET_EXTRA_VEL), 0x00060000u);
                EXPECT_EQ(b.d0_at(SET_EXTRA_ACCEL), 0x00008000u);
                EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00B1}));
                EXPECT_EQ(b.m.read32(P1 + HANDLER), SLIDE);
            } else if (anim) {
                // The same ending action as when B's count runs out.
                EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00B0}));
                EXPECT_EQ(b.routines().back(), END_AFTER_ANIMATION);
            } else {
                EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
                EXPECT_TRUE(b.closed());
            }
        }
    }
}

TEST(Block2AfterimageRush, SlidePasses) {
    Block2 b;
    ASSERT_TRUE(b.pass(SLIDE));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{MOTION_STEP, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_TRUE(b.closed());
    Block2 e;
    e.m.write8(P1 + ANIM_FLAGS, 0x80);
    // Side 0 covers the first AUX entry; the dash endings above use side 1.
    e.m.write8(P1 + SIDE, 0);
    ASSERT_TRUE(e.pass(SLIDE));
    // MOTION_STEP is absent, so the end of the action is tested before the slide moves the
    // fighter.
    EXPECT_EQ(e.routines(), (std::vector<uint32_t>{SET_ATTACK_POINTER, SET_OBJECT_ACTION, END_AFTER_ANIMATION}));
    EXPECT_EQ(e.m.read8(AFTERIMAGE_AUX), 2);
}

// The record words ORed into D4 on the way to member A's first call, from either entry.
TEST(Block2AfterimageRush, RecordWordsRunIntoMemberA) {
    // The cycles and instructions are the exact amounts each entry must add to the counters up to
    // the first call. The entry at $044308 takes seven instructions fewer.
    struct Case {
        uint32_t entry;
        int64_t cycles;
        uint64_t instructions;
    };
    for (const Case& c : {Case{0x046EF6, 140, 16}, Case{0x044308, 86, 9}}) {
        SCOPED_TRACE(c.entry);
        Block2 b;
        // The ORs are byte-sized: the low byte goes from 0x01 to 0xFF and the upper 0x123456 must
        // survive.
        b.m.d(4) = 0x12345601;
        b.m.a(7) = 0x10F000;
        const Counters before = counters();
        b.m.run_block(c.entry);
        EXPECT_EQ(b.m.pc(), RESET_FIGHTER_ACTION);
        // The pushed return address is A's start plus 6, the length of a JSR with a long absolute
        // address.
        EXPECT_EQ(b.m.read32(b.m.a(7)), 0x046F38u);
        EXPECT_EQ(b.m.d(4), 0x123456FFu);
        // The mask leaves X out. N is set because bit 7 of the resulting 0xFF is set.
        EXPECT_EQ(ccr() & 0x0F, 0x08);  // N set; Z, V, C clear
        expect_added(before, c.cycles, c.instructions);
    }
    Block2 v;
    v.m.a(7) = 0x10F000;
    expect_verified_block(v.m, 0x046EF6);
}

// Entries inside instructions: the long OR at A3 + 127 and the skipped set_attack_data.
TEST(Block2AfterimageRush, EntriesInsideInstructions) {
    Block2 b;
    b.m.a(3) = 0x100800;
    b.m.write32(0x100800 + 126, 0x00000000);
    b.m.write32(0x100800 + 130, 0x00000000);
    b.m.d(0) = 0x77;
    ASSERT_TRUE(b.m.call(0x047000));
    // Address +127 acts as +126: over zeroed memory the long 0x08EC0006 appears as 0x08EC at +126
    // and 0x0006 at +128.
    EXPECT_EQ(b.m.read16(0x100800 + 126), 0x08EC);  // the long at an odd address, as two word ORs
    EXPECT_EQ(b.m.read16(0x100800 + 128), 0x0006);
    // This entry lies past the load of the action number, so D0 reaches the call as found.
    EXPECT_EQ(b.s.calls_to(SET_OBJECT_ACTION).at(0).word(REG_D0), 0x77);

    Block2 s;
    s.m.d(0) = 0x1100;
    s.m.d(3) = 0;
    ASSERT_TRUE(s.m.call(0x047106));
    // Compared with B's normal start, RESET_FIGHTER_ACTION and SET_ATTACK_DATA are missing; the
    // hit code and everything after it still run.
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, CREATE_TASK, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_TRUE(s.new_hit_code(0x42));
    EXPECT_EQ(s.m.d(3) & 0xFF, 0x96u);

    // 0x04 is the Z flag. The branch takes Z as found: set, the mark is written; clear, it is
    // skipped.
    for (uint8_t z : {0x04, 0x00}) {  // the closing mark entered at its branch
        Block2 c;
        set_ccr(c.m, z);
        ASSERT_TRUE(c.m.call(0x047206));
        EXPECT_EQ(c.closed(), z != 0);
    }
}

}  // namespace
