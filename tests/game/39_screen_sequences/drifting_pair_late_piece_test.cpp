// Stage-1 pieces of the mode-1 sequence created at phase $0104: the two drifting pieces, which
// drift with a depth shake for 256 passes from phase $0105 and then signal the sequence task, and
// the late piece, hidden until phase $0106.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace {

using namespace stage_objects;

// PIECE is the block whose handler is under test. SEQ is a second block that the piece reaches
// through the word at PIECE + 10, which holds an offset from 0x100000 rather than a full address.
constexpr uint32_t SEQ = 0x100800, PIECE = TASK;
// The SEQ_ offsets count from SEQ and the DRIFT_ offsets from the piece's own block, so the value
// 132 appearing twice refers to two different words in memory.
constexpr uint32_t SEQ_PHASE = 132, SEQ_SIGNAL = 134, DRIFT_VEL_X = 128, DRIFT_VEL_HEIGHT = 132;
constexpr uint32_t DRIFTING_A_START = 0x01E034, DRIFTING_A_ACTION_RETURN = 0x01E03E,
                   DRIFTING_B_START = 0x01E066, DRIFTING_WAIT = 0x01E098, DRIFTING_MOVE = 0x01E0D6,
                   DRIFTING_IDLE = 0x01E11A;
constexpr uint32_t LATE_START = 0x01E128, LATE_WAIT = 0x01E148, LATE_IDLE = 0x01E164;

struct Stage {
    GameMachine m;
    Services s;

    Stage() {
        s.install(m);
        m.write16(PIECE + 10, SEQ - 0x100000);
    }
    // Calls whatever handler the block's first long word holds, so a handler stored during one
    // pass is entered through this call on the next. A4 is loaded anew so that no pass depends on
    // what the previous one left in it. A failed ASSERT_TRUE leaves this helper but not the
    // calling test, which carries on.
    void pass() {
        m.a(4) = PIECE;
        ASSERT_TRUE(m.call(m.read32(PIECE)));
    }
    uint32_t handler() const { return m.read32(PIECE); }
    int drawn() const { return s.count(DISPLAY); }
};

struct Drifter {
    uint32_t start, record;
    uint16_t action;
    uint32_t vel_x, vel_height;
    int travel_x, travel_height;  // whole pixels over the drift
};

TEST(DriftingPieces, DrawnStillUntil0105ThenDrift256PassesWithTheShakeAndSignal) {
    // Velocities are 16.16 fixed point, so 256 steps shift them up by eight bits: 0x1F00 * 256 =
    // 0x1F0000, or 31 pixels, and 0xFFFFC800, which is -0x3800, gives -0x380000, or -56 pixels.
    // The travel columns follow from the velocity columns and must change with them.
    for (const Drifter& d : {Drifter{DRIFTING_A_START, 0x01E172, 0x145, 0x00001F00, 0xFFFFF800, 31, -8},
                             Drifter{DRIFTING_B_START, 0x01E180, 0x146, 0xFFFFC800, 0x00001200, -56, 18}}) {
        SCOPED_TRACE(d.action);
        Stage t;
        t.m.write32(PIECE, d.start);
        t.m.write16(SEQ + SEQ_PHASE, 0x0104);
        t.m.write32(PIECE + POS_X, 100u << 16);
        // A fraction that is not zero makes it visible whether the shake writes the whole-pixel
        // word alone or the full long word.
        t.m.write32(PIECE + POS_Y, 0x0007ABCD);
        t.m.write32(PIECE + HEIGHT, 50u << 16);

        t.pass();  // set-up only: not drawn
        EXPECT_EQ(t.s.records(), std::vector<uint32_t>{d.record});
        EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{d.action});
        EXPECT_FALSE(t.s.action_without_bit_6());
        EXPECT_EQ(t.m.read32(PIECE + DRIFT_VEL_X), d.vel_x);
        EXPECT_EQ(t.m.read32(PIECE + DRIFT_VEL_HEIGHT), d.vel_height);
        EXPECT_EQ(t.handler(), DRIFTING_WAIT);
        EXPECT_EQ(t.drawn(), 0);

        for (int i = 0; i < 3; ++i) t.pass();  // drawn in place
        EXPECT_EQ(t.drawn(), 3);
        EXPECT_EQ(t.m.read32(PIECE + POS_X), 100u << 16);

        // The pass that first sees phase 0x0105 already drifts: the loop expects the move handler
        // and a new depth from pass 1 on.
        t.m.write16(SEQ + SEQ_PHASE, 0x0105);
        std::vector<uint16_t> depth;
        for (int pass = 1; pass <= 256; ++pass) {
            t.pass();
            ASSERT_EQ(t.handler(), DRIFTING_MOVE) << pass;
            depth.push_back(t.m.read16(PIECE + POS_Y));
            ASSERT_EQ(t.m.read16(PIECE + POS_Y + 2), 0xABCD) << pass;  // fraction word kept
        }
        // The shake replaces the starting depth of 7 instead of adding to it, with two passes at 2
        // and two at 0. As 256 is a multiple of four, the last drifting pass ends on 0.
        EXPECT_EQ(std::vector<uint16_t>(depth.begin(), depth.begin() + 8),
                  (std::vector<uint16_t>{2, 2, 0, 0, 2, 2, 0, 0}));
        EXPECT_EQ(depth.back(), 0);
        EXPECT_EQ(t.m.read16(SEQ + SEQ_SIGNAL), 0);

        t.pass();  // pass 257: stop, no further move, signal
        EXPECT_EQ(t.handler(), DRIFTING_IDLE);
        // Stopping clears the whole long word, so the 0xABCD fraction kept through the drift is
        // gone as well.
        EXPECT_EQ(t.m.read32(PIECE + POS_Y), 0u);
        EXPECT_EQ(t.m.read32(PIECE + VEL_X), 0u);
        EXPECT_EQ(t.m.read32(PIECE + VEL_HEIGHT), 0u);
        EXPECT_EQ(t.m.read16(SEQ + SEQ_SIGNAL), 0xFEFA);
        EXPECT_EQ(t.m.read32(PIECE + POS_X), static_cast<uint32_t>((100 + d.travel_x) << 16));
        EXPECT_EQ(t.m.read32(PIECE + HEIGHT), static_cast<uint32_t>((50 + d.travel_height) << 16));

        // A marker in the signal word shows that the signal is sent once: an idle handler that
        // repeated it would put 0xFEFA back.
        t.m.write16(SEQ + SEQ_SIGNAL, 0x1234);
        t.pass();  // idle: drawn in place, the signal word left alone
        EXPECT_EQ(t.handler(), DRIFTING_IDLE);
        EXPECT_EQ(t.m.read16(SEQ + SEQ_SIGNAL), 0x1234);
        // Three waiting passes, 256 drifting ones, the stopping pass and one idle pass make 261
        // draws. The set-up pass adds none.
        EXPECT_EQ(t.drawn(), 3 + 256 + 2);
        EXPECT_EQ(t.s.count(UPDATE), t.drawn());
    }
}

// The drift counts a word down and ends only on its borrow: $8000 and up drift on.
TEST(DriftingPieces, DriftEndsOnlyOnTheBorrow) {
    // Count 0 borrows at once and ends the drift. 0x8000 becomes 0x7FFF and 0x8001 becomes 0x8000,
    // and both go on, so a test of the sign instead of the borrow would fail here.
    for (uint16_t count : {uint16_t{0}, uint16_t{1}, uint16_t{0x8000}, uint16_t{0x8001}, uint16_t{0xFFFF}}) {
        SCOPED_TRACE(count);
        Stage t;
        t.m.write32(PIECE, DRIFTING_MOVE);
        t.m.write16(PIECE + COUNTDOWN, count);
        t.pass();
        if (count != 0) {
            EXPECT_EQ(t.handler(), DRIFTING_MOVE);
            EXPECT_EQ(t.m.read16(PIECE + COUNTDOWN), uint16_t(count - 1));
            EXPECT_EQ(t.drawn(), 1);
        } else {
            EXPECT_NE(t.handler(), DRIFTING_MOVE);
        }
    }
}

// Enters the first piece's set-up behind the step that sets its record, hence the empty record
// list. What remains works through A4 alone: the action, both velocities and the next handler land
// in the block given there.
TEST(DriftingPieces, ActionReturnPointWorksOnAnyBlock) {
    Stage t;
    constexpr uint32_t OTHER = 0x100700;  // some other task block
    t.m.a(4) = OTHER;
    ASSERT_TRUE(t.m.call(DRIFTING_A_ACTION_RETURN));
    EXPECT_TRUE(t.s.records().empty());
    EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x145});
    EXPECT_EQ(t.m.read32(OTHER + DRIFT_VEL_X), 0x00001F00u);
    EXPECT_EQ(t.m.read32(OTHER + DRIFT_VEL_HEIGHT), 0xFFFFF800u);
    EXPECT_EQ(t.m.read32(OTHER), DRIFTING_WAIT);
}

TEST(LatePiece, HiddenUntilPhase0106ThenDrawnInPlace) {
    Stage t;
    t.m.write32(PIECE, LATE_START);
    t.m.write16(SEQ + SEQ_PHASE, 0x0105);
    t.pass();
    EXPECT_EQ(t.s.records(), std::vector<uint32_t>{0x01E18E});
    EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x147});
    EXPECT_FALSE(t.s.action_without_bit_6());
    EXPECT_EQ(t.handler(), LATE_WAIT);
    // The late piece compares the whole phase word for equality. 0x0107 is past the wanted value
    // and 0x0206 shares its low byte, yet neither reveals the piece.
    for (uint16_t phase : {0x0105, 0x0107, 0x0206}) {
        t.m.write16(SEQ + SEQ_PHASE, phase);
        t.pass();
    }
    EXPECT_EQ(t.s.count(UPDATE) + t.drawn(), 0);

    t.m.write16(SEQ + SEQ_PHASE, 0x0106);
    t.pass();
    EXPECT_EQ(t.handler(), LATE_IDLE);
    EXPECT_EQ(t.drawn(), 1);
    t.m.write16(SEQ + SEQ_PHASE, 0x0107);
    t.pass();  // stays drawn whatever the phase
    EXPECT_EQ(t.drawn(), 2);
    EXPECT_EQ(t.s.count(UPDATE), 2);
}

}  // namespace
