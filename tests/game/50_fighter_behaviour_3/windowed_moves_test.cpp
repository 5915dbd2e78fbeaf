// Moves $8A, $8B and $8C with their request windows and the wait for the animation end.
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

#include "fighter_move_fixture.h"

using namespace fighter_moves;

namespace {

constexpr uint32_t MOVE_8A = 0x0397FE, SETUP_8A = 0x039820, MOVE_8B = 0x03982C, WINDOW_8A = 0x039884,
                   PLAIN_8A = 0x0398BC, MOVE_8C_START = 0x0398EE, MOVE_8C = 0x039906, WINDOW_8C = 0x03998A,
                   WAIT_8C = 0x0399C2, RESET_MOVE_STATE_SHORT = 0x03BD66;

struct WindowRig : MoveRig {
    WindowRig() { s.stand_in(RESET_MOVE_STATE_SHORT); }
};

// One row per start. sound_back is the return address of the MOVE_SOUND call, and the addresses of
// the calls after it are derived from it; plain is the handler expected for class 0.
struct StartCase {
    uint32_t entry;
    uint16_t action;  // 0: none started
    uint8_t hit;
    uint32_t attack_data;
    uint32_t sound_back;
    uint32_t plain;
};

TEST(WindowedMoves, StartsSetTheMoveAndQueueTheSoundAndVoice) {
    for (const StartCase& c : {StartCase{MOVE_8A, 0x8A, 37, 0x80000000, 0x03985C, PLAIN_8A},
                               StartCase{MOVE_8B, 0x8B, 38, 0x40000000, 0x03985C, PLAIN_8A},
                               StartCase{MOVE_8C_START, 0x8C, 35, 0x00002000, 0x039962, WAIT_8C},
                               StartCase{MOVE_8C, 0x8C, 35, 0x00002000, 0x039962, WAIT_8C}}) {
        SCOPED_TRACE(c.entry);
        WindowRig r;
        r.m.write32(FIGHTER + ATTACK_EXTENT, 0xFFFFFFFF);
        r.m.write8(FIGHTER + HIT_STEP, 3);
        r.m.write8(FIGHTER + HIT_MARK, 3);
        // The handler is overwritten within the same pass, so its value has to be caught while
        // SET_MOVE_CLASS is being called.
        uint32_t handler_at_class = 0;
        r.s.stand_in(SET_MOVE_CLASS, [&handler_at_class](services::ServiceContext& g) {
            handler_at_class = g.read32(g.a(4) + HANDLER);
        });
        r.pass(c.entry);
        EXPECT_EQ(r.s.actions(), (std::vector<Action>{{c.action, 0x40}}));
        EXPECT_EQ(r.m.read8(FIGHTER + HIT_CODE), c.hit);
        EXPECT_EQ(r.m.read8(FIGHTER + HIT_STEP), 0);
        EXPECT_EQ(r.m.read8(FIGHTER + HIT_MARK), 0);
        EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_EXTENT), 0u);
        EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_DATA), c.attack_data);
        EXPECT_EQ(r.s.calls_to(MOVE_SOUND).at(0).return_address, c.sound_back);
        EXPECT_EQ(r.s.calls_to(RANDOM_VOICE).at(0).return_address, c.sound_back + 6);
        EXPECT_EQ(r.s.calls_to(SET_MOVE_CLASS).at(0).return_address, c.sound_back + 0x12);
        // The class handler is stored before the call (and replaced by the class result after it).
        EXPECT_EQ(handler_at_class, c.sound_back + 0xC);
        EXPECT_EQ(r.handler(), c.plain);  // class 0
        EXPECT_EQ(r.s.count(UPDATE), 1);
    }
}

// This entry comes after the store of the hit code, so the 99 must stay. The block then stops at
// the call to MOVE_SOUND with the return address already on the stack.
TEST(WindowedMoves, SetupEntryStoresTheAttackDataOnly) {
    WindowRig r;
    r.m.write8(FIGHTER + HIT_CODE, 99);
    r.block(SETUP_8A);
    EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_DATA), 0x80000000u);
    EXPECT_EQ(r.m.read8(FIGHTER + HIT_CODE), 99);
    EXPECT_EQ(r.m.pc(), MOVE_SOUND);
    EXPECT_EQ(r.m.read32(r.m.a(7)), 0x03985Cu);
}

TEST(WindowedMoves, Move8CStopsAllMotionAndSetsTheState) {
    for (uint32_t entry : {MOVE_8C_START, MOVE_8C}) {
        WindowRig r;
        for (uint32_t f : {AUX_VEL_X, AUX_ACCEL_X, EXTRA_VEL_X, EXTRA_ACCEL_X, VEL_X, VEL_Y, VEL_HEIGHT, HEIGHT, VSPEED,
                           GRAVITY})
            r.m.write32(FIGHTER + f, 0x12345678);
        r.m.write8(FIGHTER + 214, 1);
        r.m.write8(FIGHTER + 163, 1);
        r.m.write8(FIGHTER + FACING, 0x80);
        r.pass(entry);
        // MOVE_8C enters $18 bytes after MOVE_8C_START and misses the first clears: the four AUX
        // and EXTRA fields, +214 and +163 keep their values. The other six motion fields, the
        // facing copies and the attack bits are set from both entries.
        const bool whole = entry == MOVE_8C_START;
        for (uint32_t f : {AUX_VEL_X, AUX_ACCEL_X, EXTRA_VEL_X, EXTRA_ACCEL_X})
            EXPECT_EQ(r.m.read32(FIGHTER + f), whole ? 0u : 0x12345678u);
        for (uint32_t f : {VEL_X, VEL_Y, VEL_HEIGHT, HEIGHT, VSPEED, GRAVITY}) EXPECT_EQ(r.m.read32(FIGHTER + f), 0u);
        EXPECT_EQ(r.m.read8(FIGHTER + 214), whole ? 0 : 1);
        EXPECT_EQ(r.m.read8(FIGHTER + 163), whole ? 0 : 1);
        EXPECT_EQ(r.m.read8(FIGHTER + FACING_SAVED), 0x80);
        EXPECT_EQ(r.m.read8(FIGHTER + FACING_HOLD), 0x80);
        EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_BITS), 0x4000u);
    }
}

TEST(WindowedMoves, ClassTwoOpensAWindowOfNinePasses) {
    for (auto [start, window, plain] : {std::tuple{MOVE_8A, WINDOW_8A, PLAIN_8A}, std::tuple{MOVE_8C, WINDOW_8C, WAIT_8C}}) {
        WindowRig r;
        r.s.move_class = 2;
        // Bit 4 holds the window open; without it the timer would not move and the handler would
        // never change.
        r.m.write8(FIGHTER + ANIM_FLAGS, 0x10);
        r.pass(start);
        EXPECT_EQ(r.handler(), window);
        EXPECT_EQ(r.m.read8(FIGHTER + MOVE_TIMER), 7);  // the first count ran in line
        // The timer starts at 8 and is 8 - p after pass p, so it is 0 after pass 8 and the window
        // is still installed. Pass 9 borrows, leaves $FF and installs the plain handler, which
        // makes nine passes from a start value of 8.
        for (int p = 2; p <= 9; ++p) {
            r.pass(r.handler());
            EXPECT_EQ(r.handler(), p < 9 ? window : plain) << "pass " << p;
        }
        EXPECT_EQ(r.m.read8(FIGHTER + MOVE_TIMER), 0xFF);
        EXPECT_EQ(r.s.count(UPDATE), 9);
    }
}

TEST(WindowedMoves, WindowCountsOnlyWhileBit4Or5IsSet) {
    for (uint32_t window : {WINDOW_8A, WINDOW_8C}) {
        // $4F sets bits 0 to 3 and 6, showing that none of them opens the window. Bit 7 is left
        // out because it marks the animation end, which is another path.
        for (uint8_t flags : {0x00, 0x10, 0x20, 0x4F}) {
            WindowRig r;
            r.m.write32(FIGHTER + HANDLER, window);
            r.m.write8(FIGHTER + MOVE_TIMER, 4);
            r.m.write8(FIGHTER + ANIM_FLAGS, flags);
            r.pass(window);
            // Counting and asking for a request go together: a closed window does neither, and the
            // handler stays as it is.
            const bool open = (flags & 0x30) != 0;
            EXPECT_EQ(r.m.read8(FIGHTER + MOVE_TIMER), open ? 3 : 4);
            EXPECT_EQ(r.s.count(GET_ACTION_REQUEST), open ? 1 : 0);
            EXPECT_EQ(r.handler(), window);
        }
    }
}

TEST(WindowedMoves, RequestAnsweredWithZSetGoesToTheRequestRoutine) {
    for (uint32_t window : {WINDOW_8A, WINDOW_8C}) {
        WindowRig r;
        r.m.write8(FIGHTER + MOVE_TIMER, 4);
        r.m.write8(FIGHTER + ANIM_FLAGS, 0x20);
        r.s.request = 1;
        r.s.lookup_finds_move = false;
        r.pass(window);
        EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{GET_ACTION_REQUEST, LOOKUP_MOVE, RUN_REQUEST}));
        // The request is answered before the count, so a pass that leaves through RUN_REQUEST does
        // not use up a window pass.
        EXPECT_EQ(r.m.read8(FIGHTER + MOVE_TIMER), 4);
    }
}

TEST(WindowedMoves, AnimationEndEndsTheMove) {
    WindowRig r;
    r.m.write8(FIGHTER + ANIM_FLAGS, 0x80);
    r.pass(PLAIN_8A);
    // The wait shared by $8A and $8B clears the attack state before the reset. The two $8C
    // handlers below go straight to the reset, so the lists differ by that first call.
    EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{CLEAR_ATTACK_STATE, RESET_MOVE_STATE_SHORT, END_FIGHTER_MOVE}));
    EXPECT_EQ(r.s.calls()[0].return_address, 0x0398CAu);
    EXPECT_EQ(r.s.calls()[1].return_address, 0x0398CEu);
    EXPECT_EQ(r.m.read8(FIGHTER + FRAME_MARK), 0);
    // The window handler sees the animation end as well: the move ends from there at once, without
    // first passing through WAIT_8C.
    for (uint32_t entry : {WINDOW_8C, WAIT_8C}) {
        WindowRig q;
        q.m.write8(FIGHTER + ANIM_FLAGS, 0x80);
        q.pass(entry);
        EXPECT_EQ(q.s.routines(), (std::vector<uint32_t>{RESET_MOVE_STATE_SHORT, END_FIGHTER_MOVE}));
        EXPECT_EQ(q.s.calls()[0].return_address, 0x0399CEu);
    }
}

TEST(WindowedMoves, EndJumpAndTailEntries) {
    WindowRig r;
    const Counters start = counters();
    // This is the address the reset returns to. What is left is one jump of 12 cycles to
    // END_FIGHTER_MOVE.
    r.block(0x0399CE);
    EXPECT_EQ(r.m.pc(), END_FIGHTER_MOVE);
    expect_added(start, 12, 1);
    // The mark is only expected with the inhibit field at 0, so the test sets that explicitly.
    r.m.write8(FIGHTER + MARK_INHIBIT, 0);
    r.block(0x0399E0);
    EXPECT_EQ(r.m.read8(FIGHTER + FRAME_MARK), 1);
    EXPECT_EQ(r.m.pc(), CALLER);
}

// Every request window of the folder counts +166 down with SUBQ.B and leaves on the borrow: a
// count of $80 or more stays in the window (no borrow, though the result is not positive).
TEST(WindowedMoves, RequestWindowsLeaveOnTheBorrowNotTheSign) {
    struct Window {
        uint32_t entry, next;
    };
    for (const Window& w : {Window{0x038F68, 0x038FA0}, Window{0x039080, 0x0390CC}, Window{WINDOW_8A, PLAIN_8A},
                            Window{WINDOW_8C, WAIT_8C}, Window{0x03BB44, 0x03BB7C}, Window{0x03BC9C, 0x03BCD4}}) {
        // $80 becomes $7F and $81 becomes $80; both stay, although a signed test like the one in
        // stage 2 of the staged move would leave. $01 becomes 0 and stays for one more pass. Only
        // $00 borrows, wraps to $FF and installs the next handler.
        for (uint8_t count : {0x80, 0x81, 0x01, 0x00}) {
            WindowRig r;
            r.m.write32(FIGHTER + HANDLER, w.entry);
            r.m.write8(FIGHTER + MOVE_CLASS, 3);
            r.m.write8(FIGHTER + MOVE_TIMER, count);
            r.m.write8(FIGHTER + ANIM_FLAGS, 0x10);
            r.pass(w.entry);
            EXPECT_EQ(r.m.read8(FIGHTER + MOVE_TIMER), static_cast<uint8_t>(count - 1)) << std::hex << w.entry;
            EXPECT_EQ(r.handler(), count == 0 ? w.next : w.entry) << std::hex << w.entry << " " << int(count);
        }
    }
}

}  // namespace
