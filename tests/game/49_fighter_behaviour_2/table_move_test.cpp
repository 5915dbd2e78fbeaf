// The table move: the start handler's class test and request window, the step with its sounds,
// end of the move, table scan, next row and direction lookup; the set-up of the next row; the
// row handlers with the follow-up request of row 0's byte +5; and the end of a move.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "49_fighter_behaviour_2/move_fixture.h"

namespace {

using namespace moves;

constexpr uint32_t START = 0x0363E0, WINDOW_HANDLER = 0x0363FC, STEP = 0x036434, ROW_HANDLER = 0x03650A,
                   ROW_WINDOW = 0x03653C, ROW_STEP = 0x03658A, NEXT_ROW = 0x0364AC;
constexpr uint32_t CLASS_LOOKUP = 0x036736, SCAN = 0x0352CC, DIRECTION_LOOKUP = 0x034508,
                   DIRECTION_JUMP = 0x03456A, LOAD_RECORD = 0x034994, APPLY_PARAMS = 0x034AEC,
                   SCAN_AND_COMPARE = 0x034B2C;
// TABLE is RAM where a test builds its own rows, and +208 points at it. PENDING and TAKEN hold one
// byte per player; with +136 at 1 the tests work with the second, at + 1.
constexpr uint32_t TABLE = 0x102000, PENDING = 0x108A86, TAKEN = 0x108A88;

// Puts chosen answers in place of the lookups the table move depends on. The direction lookup and
// the compare answer through Z, set for yes, and LOAD_RECORD keeps the registers it was entered
// with, so that a test can check which row was picked.
struct TableMove : Mover {
    uint8_t move_class = 1;
    bool direction_admitted = false, scan_says_next = false;
    uint32_t record_a0 = 0, record_d0 = 0, record_d2 = 0;
    TableMove() {
        record(CLASS_LOOKUP, [this](GameMachine& g) { g.write8(P1 + CLASS, move_class); });
        record(DIRECTION_LOOKUP, [this](GameMachine& g) { set_ccr(g, direction_admitted ? 0x04 : 0); });
        record(SCAN_AND_COMPARE, [this](GameMachine& g) { set_ccr(g, scan_says_next ? 0x04 : 0); });
        record(LOAD_RECORD, [this](GameMachine& g) {
            record_a0 = g.a(0);
            record_d0 = g.d(0);
            record_d2 = g.d(2);
            g.a(0) += 2;
        });
        record({SCAN, APPLY_PARAMS, MOTION_STEP});
        m.write32(P1 + 208, TABLE);
        m.write8(P1 + 136, 1);
    }
};

TEST(TableMove, StartHandlerOpensTheWindowForClassTwoOnly) {
    // Class 3 is there to show that the window opens for 2 exactly and not for 2 and above; for
    // the other classes the seed $33 has to survive.
    for (uint8_t cls : {2, 1, 0, 3}) {
        SCOPED_TRACE(static_cast<int>(cls));
        TableMove t;
        t.move_class = cls;
        t.m.write8(P1 + WINDOW, 0x33);
        ASSERT_TRUE(t.pass(START));
        EXPECT_EQ(t.handler(), cls == 2 ? WINDOW_HANDLER : STEP);
        EXPECT_EQ(t.m.read8(P1 + WINDOW), cls == 2 ? 8 : 0x33);  // the window pass does not count
        EXPECT_EQ(t.targets(), (std::vector<uint32_t>{CLASS_LOOKUP, SCAN, UPDATE, HIT_LIST}));
        EXPECT_EQ(t.m.read8(P1 + B183), 1);
    }
}

TEST(TableMove, WindowTakesRequestsAndCountsWhileBitFiveOrFourIsSet) {
    struct Case {
        const char* name;
        uint8_t anim, window;
        bool request, takes;
        uint8_t window_after;
        uint32_t handler_after;
        std::vector<uint32_t> calls;
    };
    // The window closes on a borrow, not on the sign. From 0 the count wraps to $FF and the
    // handler becomes STEP, so a window of 8 lasts nine counted passes. $80 - 1 = $7F overflows as
    // a signed byte and $81 - 1 = $80 looks negative, yet neither borrows, so a signed or a
    // sign-bit test would close the window too early. A request that finds a move leaves before
    // the count, which stays at 2.
    const Case cases[] = {
        {"closed", 0x00, 5, true, true, 5, WINDOW_HANDLER, {SCAN, UPDATE, HIT_LIST}},
        {"bit 5, no request", 0x20, 5, false, false, 4, WINDOW_HANDLER, {GET_REQUEST, SCAN, UPDATE, HIT_LIST}},
        {"bit 4, count runs out", 0x10, 0, false, false, 0xFF, STEP, {GET_REQUEST, SCAN, UPDATE, HIT_LIST}},
        {"bit 4, count of $80: no borrow", 0x10, 0x80, false, false, 0x7F, WINDOW_HANDLER,
         {GET_REQUEST, SCAN, UPDATE, HIT_LIST}},
        {"bit 5, count of $81: no borrow", 0x20, 0x81, false, false, 0x80, WINDOW_HANDLER,
         {GET_REQUEST, SCAN, UPDATE, HIT_LIST}},
        {"request without a move", 0x30, 2, true, false, 1, WINDOW_HANDLER,
         {GET_REQUEST, LOOKUP_MOVE, SCAN, UPDATE, HIT_LIST}},
        {"request with a move", 0x10, 2, true, true, 2, WINDOW_HANDLER, {GET_REQUEST, LOOKUP_MOVE, RUN_REQUEST}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableMove t;
        t.request = c.request;
        t.lookup_takes = c.takes;
        t.record(RUN_REQUEST);
        t.m.write32(P1 + HANDLER, WINDOW_HANDLER);
        t.m.write8(P1 + ANIM, c.anim);
        t.m.write8(P1 + WINDOW, c.window);
        ASSERT_TRUE(t.pass(WINDOW_HANDLER));
        EXPECT_EQ(t.m.read8(P1 + WINDOW), c.window_after);
        EXPECT_EQ(t.handler(), c.handler_after);
        EXPECT_EQ(t.targets(), c.calls);
    }
}

TEST(TableMove, StepSoundsEndScanAndRows) {
    struct Case {
        const char* name;
        uint8_t flags110, anim, b174, row, rows, flags106;
        bool admitted;
        std::vector<uint32_t> calls;
    };
    // A new row shows as LOAD_RECORD and APPLY_PARAMS. It needs bit 2 of +110 and +167 below +187
    // as signed bytes: 0 < 1 starts one, 1 < 1 doesn't, and $FF counts as -1, so it starts one
    // even against 0. While +174 is set, bit 5 of +126 is needed as well. The sounds come before
    // the end-of-animation test, so a move that ends in this pass still plays them, and the scan
    // comes after it.
    const Case cases[] = {
        {"plain step", 0x00, 0, 0, 0, 0, 0, false, {SCAN, UPDATE, HIT_LIST}},
        {"both sounds", 0x03, 0, 0, 0, 0, 0, false, {MOVE_SOUND, MOVE_VOICE, SCAN, UPDATE, HIT_LIST}},
        {"animation ended", 0x01, 0x80, 0, 0, 0, 0, false, {MOVE_SOUND, CLEAR_ATTACK}},
        {"a row left", 0x04, 0, 0, 0, 1, 0, false, {SCAN, LOAD_RECORD, APPLY_PARAMS, UPDATE, HIT_LIST}},
        {"no row left", 0x04, 0, 0, 1, 1, 0, false, {SCAN, UPDATE, HIT_LIST}},
        {"row -1 below 0, signed", 0x04, 0, 0, 0xFF, 0, 0, false,
         {SCAN, LOAD_RECORD, APPLY_PARAMS, UPDATE, HIT_LIST}},
        {"+174 holds the rows", 0x04, 0, 1, 0, 1, 0, false, {SCAN, UPDATE, HIT_LIST}},
        {"+174 with bit 5", 0x04, 0x20, 1, 0, 1, 0, false, {SCAN, LOAD_RECORD, APPLY_PARAMS, UPDATE, HIT_LIST}},
        {"direction not admitted", 0x00, 0, 0, 0, 0, 0x08, false, {SCAN, DIRECTION_LOOKUP, UPDATE, HIT_LIST}},
        {"direction admitted", 0x00, 0, 0, 0, 0, 0x08, true, {SCAN, DIRECTION_LOOKUP, DIRECTION_JUMP}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableMove t;
        t.direction_admitted = c.admitted;
        t.m.write8(P1 + FLAGS_110, c.flags110);
        t.m.write8(P1 + ANIM, c.anim);
        t.m.write8(P1 + B174, c.b174);
        t.m.write8(P1 + ROW, c.row);
        t.m.write8(P1 + 187, c.rows);
        t.m.write8(P1 + 106, c.flags106);
        // The last expected call also decides how the case runs. CLEAR_ATTACK and DIRECTION_JUMP
        // are stops, not recorded routines, so the run ends on reaching them and the address is
        // added to the list by hand.
        const uint32_t stop = c.calls.back();
        if (stop == CLEAR_ATTACK || stop == DIRECTION_JUMP) {
            ASSERT_TRUE(t.pass_until(STEP, stop));
            t.calls.push_back({stop, 0});
        } else {
            ASSERT_TRUE(t.pass(STEP));
        }
        std::vector<uint32_t> got = t.targets();
        EXPECT_EQ(got, c.calls);
        EXPECT_EQ(t.m.read8(P1 + FLAGS_110) & 3, 0);
    }
}

TEST(TableMove, NextRowStartsTheRowThatPlus167Numbers) {
    for (uint8_t row : {0, 1, 0xFF}) {
        SCOPED_TRACE(static_cast<int>(row));
        TableMove t;
        // Rows are 26 bytes long and the number counts as unsigned: row 1 is at $10201A and row
        // $FF at TABLE + 6630 = $1039E6, not one row before the table.
        const uint32_t at = TABLE + 26u * row;
        t.m.write8(at + 2, 0x5A);
        t.m.write8(P1 + ROW, row);
        t.m.write8(P1 + B174, 7);
        t.m.write32(P1 + 202, 0xFFFFFFFF);
        t.m.d(0) = 0xFFFFFFFF;  // all 32 bits cleared before the row number and the multiply
        t.m.d(2) = 0xFFFFFFFF;
        const uint8_t b175 = row == 1 ? 1 : 0;  // +175 set: the closing step leaves +183
        t.m.write8(P1 + B175, b175);
        t.m.write8(P1 + B183, 0x33);
        ASSERT_TRUE(t.pass(NEXT_ROW));
        EXPECT_EQ(t.m.read8(P1 + B183), b175 ? 0x33 : 1);
        EXPECT_EQ(t.record_a0, at + 10);
        EXPECT_EQ(t.record_d0, 26u * row);
        EXPECT_EQ(t.record_d2, 0x5Au);
        EXPECT_EQ(t.m.read8(P1 + ROW), static_cast<uint8_t>(row + 1));
        // Starting from $FFFFFFFF, a 1 has to be a fresh store; adding one would have given 0.
        EXPECT_EQ(t.m.read32(P1 + 202), 1u);
        EXPECT_EQ(t.m.read8(P1 + B174), 0);
        EXPECT_EQ(t.handler(), ROW_HANDLER);
        EXPECT_EQ(t.targets(), (std::vector<uint32_t>{LOAD_RECORD, APPLY_PARAMS, UPDATE, HIT_LIST}));
    }
}

TEST(TableMove, RowHandlersAndTheFollowUpRequest) {
    struct Case {
        const char* name;
        uint8_t follow_up, taken, flags110, anim, request, window;
        bool scan_next;
        uint8_t pending_after, taken_after, window_after;
        uint32_t handler_after;
        std::vector<uint32_t> calls;
    };
    // ROW_HANDLER sets the window to 8, then looks at the follow-up. With none, or one already
    // taken, it goes on to ROW_STEP and leaves the pending byte at $11. Otherwise it writes $FF
    // there and waits in ROW_WINDOW: the same pass may already count 8 down to 7, and a request
    // must equal the follow-up, 9 and not 8, to end in RUN_REQUEST with $FF in the taken byte.
    // With bit 2 of +110 clear even a matching 9 is ignored and the count stands still.
    const Case cases[] = {
        {"no follow-up", 0, 0, 0x04, 0x20, 0, 0, false, 0x11, 0, 8, ROW_STEP,
         {SCAN_AND_COMPARE, MOTION_STEP, UPDATE, HIT_LIST}},
        {"follow-up already taken", 9, 1, 0x04, 0x20, 0, 0, false, 0x11, 1, 8, ROW_STEP,
         {SCAN_AND_COMPARE, MOTION_STEP, UPDATE, HIT_LIST}},
        {"awaited, no request", 9, 0, 0x04, 0x20, 0, 0, false, 0xFF, 0, 7, ROW_WINDOW,
         {SCAN_AND_COMPARE, MOTION_STEP, UPDATE, HIT_LIST}},
        {"awaited, another request", 9, 0, 0x04, 0x20, 8, 0, false, 0xFF, 0, 7, ROW_WINDOW,
         {SCAN_AND_COMPARE, MOTION_STEP, UPDATE, HIT_LIST}},
        {"awaited, window closed by +110", 9, 0, 0x00, 0x20, 9, 0, false, 0xFF, 0, 8, ROW_WINDOW,
         {SCAN_AND_COMPARE, MOTION_STEP, UPDATE, HIT_LIST}},
        {"the follow-up requested", 9, 0, 0x04, 0x20, 9, 0, false, 0xFF, 0xFF, 8, ROW_WINDOW, {RUN_REQUEST}},
        {"the next row", 0, 0, 0x04, 0x00, 0, 0, true, 0, 0, 8, ROW_HANDLER,
         {SCAN_AND_COMPARE, LOAD_RECORD, APPLY_PARAMS, UPDATE, HIT_LIST}},
        {"animation ended", 0, 0, 0x00, 0x80, 0, 0, false, 0, 0, 8, ROW_STEP, {CLEAR_ATTACK}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableMove t;
        t.scan_says_next = c.scan_next;
        t.record(RUN_REQUEST);
        t.m.write8(TABLE + 5, c.follow_up);
        t.m.write8(TAKEN + 1, c.taken);
        // Neither $FF nor 0, so the checks can tell a byte left alone from one marked as awaited
        // and from one cleared by the next row or the animation's end.
        t.m.write8(PENDING + 1, 0x11);
        t.m.write8(P1 + FLAGS_110, c.flags110);
        t.m.write8(P1 + ANIM, c.anim);
        t.m.write8(P1 + 161, c.request);
        const uint32_t stop = c.calls.back();
        if (stop == RUN_REQUEST || stop == CLEAR_ATTACK) {
            ASSERT_TRUE(t.pass_until(ROW_HANDLER, stop));
            t.calls.push_back({stop, 0});
        } else {
            ASSERT_TRUE(t.pass(ROW_HANDLER));
        }
        EXPECT_EQ(t.targets(), c.calls);
        EXPECT_EQ(t.m.read8(PENDING + 1), c.pending_after);
        EXPECT_EQ(t.m.read8(TAKEN + 1), c.taken_after);
        EXPECT_EQ(t.m.read8(PENDING), 0);  // the other player's bytes stay
        if (stop != CLEAR_ATTACK && stop != LOAD_RECORD) {
            EXPECT_EQ(t.m.read8(P1 + WINDOW), c.window_after);
        }
        if (stop != RUN_REQUEST) {
            EXPECT_EQ(t.handler(), c.handler_after);
        }
    }
}

// The row's window pass on its own: the counter borrows into the step; bit 5 of +126, bit 2 of
// +110 or a row 0 without a follow-up leave it where it is.
TEST(TableMove, RowWindowCountsDownAndBorrowsIntoTheStep) {
    struct Case {
        const char* name;
        uint8_t follow_up, flags110, anim, window, window_after;
        uint32_t handler_after;
    };
    // 1 goes to 0 and the window stays open; it takes one more pass, 0 to $FF, to borrow and move
    // on to ROW_STEP. With bit 5 of +126 clear a count of 0 stays 0 and nothing borrows. A row 0
    // without a follow-up skips the wait without touching the counter.
    const Case cases[] = {
        {"count of 1", 9, 0x04, 0x20, 1, 0, ROW_WINDOW},
        {"count of 0 borrows", 9, 0x04, 0x20, 0, 0xFF, ROW_STEP},
        {"count of $80: no borrow", 9, 0x04, 0x20, 0x80, 0x7F, ROW_WINDOW},
        {"count of $81: no borrow", 9, 0x04, 0x20, 0x81, 0x80, ROW_WINDOW},
        {"bit 5 of +126 clear", 9, 0x04, 0x00, 0, 0, ROW_WINDOW},
        {"no follow-up: the step at once", 0, 0x04, 0x20, 0, 0, ROW_STEP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableMove t;
        t.m.write8(TABLE + 5, c.follow_up);
        t.m.write8(PENDING + 1, 0x11);
        t.m.write32(P1 + HANDLER, ROW_WINDOW);
        t.m.write8(P1 + FLAGS_110, c.flags110);
        t.m.write8(P1 + ANIM, c.anim);
        t.m.write8(P1 + WINDOW, c.window);
        ASSERT_TRUE(t.pass(ROW_WINDOW));
        EXPECT_EQ(t.targets(), (std::vector<uint32_t>{SCAN_AND_COMPARE, MOTION_STEP, UPDATE, HIT_LIST}));
        EXPECT_EQ(t.m.read8(P1 + WINDOW), c.window_after);
        EXPECT_EQ(t.handler(), c.handler_after);
        EXPECT_EQ(t.m.read8(PENDING + 1), 0x11);
    }
}

TEST(TableMove, EndOfAMoveClearsTheMotionAndTheResumeEntriesClearTheRowBytes) {
    TableMove t;
    for (uint32_t f : {VEL_X, VEL_Y, VEL_H, AUX_VEL, AUX_ACCEL, EXTRA_VEL, EXTRA_ACCEL}) t.m.write32(P1 + f, 0x12345678);
    t.m.write8(P1 + 234, 5);
    t.m.write32(P1 + HEIGHT, 0x00050000);
    ASSERT_TRUE(t.pass_until(END_MOVE, CLEAR_ATTACK));
    for (uint32_t f : {VEL_X, VEL_Y, VEL_H, AUX_VEL, AUX_ACCEL, EXTRA_VEL, EXTRA_ACCEL}) EXPECT_EQ(t.m.read32(P1 + f), 0u);
    EXPECT_EQ(t.m.read8(P1 + 234), 0);
    EXPECT_EQ(t.m.read32(P1 + HEIGHT), 0x00050000u);
    // The run stops on entry to CLEAR_ATTACK, so the top of the stack still holds the return
    // address and shows which call led there.
    EXPECT_EQ(t.m.read32(t.m.a(7)), 0x0366D6u);

    struct Resume {
        uint32_t entry;
        uint8_t b186, b167;
    };
    // The three entries are successive starts in one run of clears, four bytes apart. $036700
    // clears both +186 and +167, $036704 misses +186, and $036708 misses both and keeps their 9s;
    // +187 and +202 are cleared from each entry.
    for (const Resume& r : {Resume{0x036700, 0, 0}, Resume{0x036704, 9, 0}, Resume{0x036708, 9, 9}}) {
        TableMove u;
        u.m.write8(P1 + 186, 9);
        u.m.write8(P1 + ROW, 9);
        u.m.write8(P1 + 187, 9);
        u.m.write32(P1 + 202, 9);
        ASSERT_TRUE(u.pass_until(r.entry, UPDATE));
        EXPECT_EQ(u.m.read8(P1 + 186), r.b186);
        EXPECT_EQ(u.m.read8(P1 + ROW), r.b167);
        EXPECT_EQ(u.m.read8(P1 + 187), 0);
        EXPECT_EQ(u.m.read32(P1 + 202), 0u);
        EXPECT_EQ(u.m.read32(u.m.a(7)), 0x036716u);
    }
}

TEST(TableMove, EntryInsideTheUpdateCallRotatesD4ThroughX) {
    struct Case {
        bool x;
        uint8_t d4, after;
        uint8_t ccr;
    };
    // The low byte and X turn as a ring of nine bits, which fits five places to the right. $10 has
    // bit 4 set, which ends up in X and leaves 0, so CCR is $15: X, Z and C. With D4's low byte at
    // 0 and X set, the bit comes in at bit 7 and travels on to bit 3, giving $08 and no flags. The
    // ABCD in the upper word must survive.
    for (const Case& c : {Case{false, 0x10, 0x00, 0x15}, Case{true, 0x00, 0x08, 0x00}}) {
        TableMove t;
        t.m.d(4) = 0xABCD0000u | c.d4;
        set_ccr(t.m, c.x ? 0x10 : 0);
        ASSERT_TRUE(t.pass_until(0x036714, HIT_LIST));
        EXPECT_EQ(t.m.d(4), 0xABCD0000u | c.after);
        EXPECT_EQ(ccr(), c.ccr);
        EXPECT_EQ(t.m.read32(t.m.a(7)), 0x03671Cu);
    }
}

}  // namespace
