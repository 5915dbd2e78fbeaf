// The drift objects of phase $0102 and their followers: what each first handler stores and
// creates, the wait for the phase, the 100-pass cruise with its shake, the 32-pass braking that
// comes to rest exactly, the stop that signals $FEFE, the follower's copy of integer words, and
// the two entries inside the follower's set-up.
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

#include "39_screen_sequences/mode1_seq_end_services.h"

namespace {

using namespace stage_objects;
using namespace mode1_end;

// Both drift objects share the chain WAIT_0102, CRUISE, BRAKE and IDLE after their own start
// handlers; both followers go on to the common FOLLOWER.
constexpr uint32_t A_START = 0x01DBA6, B_START = 0x01DC12, FOLLOWER_A = 0x01DBF0, FOLLOWER_B = 0x01DC6E,
                   WAIT_0102 = 0x01DC90, CRUISE = 0x01DCDA, BRAKE = 0x01DCEE, IDLE = 0x01DD42,
                   FOLLOWER = 0x01DD50;
// The drift objects read their phase word from this task and write their end signal back to it.
constexpr uint32_t SEQUENCE_TASK = 0x100800;
// These fields change meaning on the way: the velocity longs hold the full drift speed until the
// phase arrives, then one thirty-second of it as the braking step. DRIFT_PASSES keeps the cruise
// length until the count starts.
constexpr uint32_t DRIFT_VEL_X = 128, DRIFT_VEL_HEIGHT = 132, DRIFT_PASSES = 136;

// The created list is compared in order, so it must name the tasks in the order the handler
// creates them.
struct FirstHandlerCase {
    uint32_t start;
    uint32_t record;
    uint16_t action;
    uint32_t vel_x, vel_height;
    std::vector<Created> created;
};

TEST(DriftObjects, FirstHandlersStoreTheirDriftValuesAndCreateTheirFollowers) {
    for (const FirstHandlerCase& c :
         {FirstHandlerCase{A_START, 0x01DFFC, 0x0140, 0xFFFF5000, 0x00008000, {{FOLLOWER_A, 0x9011, TASK}}},
          FirstHandlerCase{B_START, 0x01E00A, 0x0142, 0x0000B000, 0xFFFF8000,
                           {{FOLLOWER_B, 0x9021, TASK}, {0x01DE6A, 0x9022, TASK}}}}) {
        SCOPED_TRACE(c.start);
        TaskRun t(SEQUENCE_TASK);
        // A phase of $0102 in the creation pass is not tested until the next pass.
        t.m.write16(SEQUENCE_TASK + SEQ_PHASE, 0x0102);
        t.start(c.start);
        t.pass();
        EXPECT_EQ(t.s.records(), (std::vector<uint32_t>{c.record}));
        EXPECT_EQ(t.s.actions(), (std::vector<uint16_t>{c.action}));
        EXPECT_FALSE(t.s.action_without_bit_6());
        EXPECT_EQ(t.m.read32(TASK + DRIFT_VEL_X), c.vel_x);
        EXPECT_EQ(t.m.read32(TASK + DRIFT_VEL_HEIGHT), c.vel_height);
        EXPECT_EQ(t.m.read16(TASK + DRIFT_PASSES), 100);
        EXPECT_EQ(t.s.created(), c.created);
        // The creation pass neither moves nor draws the object; that starts with the wait handler.
        EXPECT_EQ(t.s.count(UPDATE) + t.s.count(DISPLAY), 0);
        EXPECT_EQ(t.handler(), WAIT_0102);
        // The speed is parked in the drift fields only. Were it put in the live velocity now, the
        // updates made while waiting would already move the object.
        EXPECT_EQ(t.m.read32(TASK + VEL_X), 0u);
    }
    // A follower uses the record of the object it follows and the action one above, such as $0141
    // beside $0140.
    for (const auto& [start, record, action] :
         {std::tuple{FOLLOWER_A, 0x01DFFCu, uint16_t{0x0141}}, std::tuple{FOLLOWER_B, 0x01E00Au, uint16_t{0x0143}}}) {
        SCOPED_TRACE(start);
        TaskRun t(SEQUENCE_TASK);
        t.start(start);
        t.pass();
        EXPECT_EQ(t.s.records(), (std::vector<uint32_t>{record}));
        EXPECT_EQ(t.s.actions(), (std::vector<uint16_t>{action}));
        EXPECT_FALSE(t.s.action_without_bit_6());
        EXPECT_EQ(t.handler(), FOLLOWER);
    }
}

// The totals are 115.5 times the velocity: $B000 * 115.5 = $4F6800 and $8000 * 115.5 = $39C000.
struct DriftCase {
    uint32_t vel_x, vel_height;
    int32_t total_x, total_height;  // 16.16 distance over the cruise and the braking
};

TEST(DriftObjects, CruiseShakeBrakeAndStop) {
    // 100 passes at the full velocity, then 32 moves of v - k/32 v (k = 1..32): 115.5 v in all.
    for (const DriftCase& c : {DriftCase{0xFFFF5000, 0x00008000, -0x4F6800, 0x39C000},
                               DriftCase{0x0000B000, 0xFFFF8000, 0x4F6800, -0x39C000}}) {
        SCOPED_TRACE(c.vel_x);
        GameMachine m;
        Services s;
        object_machine(m, s);
        // The task keeps only the low word of its parent's address, $0800 here; the handlers reach
        // the parent at $100800 from it.
        m.write16(TASK + 10, static_cast<uint16_t>(SEQUENCE_TASK - 0x100000));
        m.write32(TASK + DRIFT_VEL_X, c.vel_x);
        m.write32(TASK + DRIFT_VEL_HEIGHT, c.vel_height);
        m.write16(TASK + DRIFT_PASSES, 100);
        m.write32(TASK + POS_X, 0x00A00000);
        m.write32(TASK + HEIGHT, 0x00400000);
        m.write32(TASK + HANDLER, WAIT_0102);
        // A failed ASSERT_TRUE leaves only this lambda, so the calling loop would still run its
        // remaining passes.
        auto pass = [&] {
            m.a(4) = TASK;
            ASSERT_TRUE(m.call(m.read32(TASK + HANDLER)));
        };

        // Any other phase keeps the object in place, but it is still updated and displayed while
        // it waits.
        m.write16(SEQUENCE_TASK + SEQ_PHASE, 0x0101);
        pass();
        EXPECT_EQ(s.count(UPDATE), 1);
        EXPECT_EQ(s.count(DISPLAY), 1);
        EXPECT_EQ(m.read32(TASK + POS_X), 0x00A00000u);
        EXPECT_EQ(m.read32(TASK + HANDLER), WAIT_0102);

        // Pass 0: the velocities start, the count of 100 takes its first step (99: shake 2).
        m.write16(SEQUENCE_TASK + SEQ_PHASE, 0x0102);
        // The shake follows bit 1 of the count after its step: 99 and 98 give 2, 97 and 96 give 0,
        // 95 and 94 give 2, 93 gives 0.
        const uint16_t shakes[] = {2, 2, 0, 0, 2, 2, 0};
        for (int p = 0; p < 7; ++p) {
            pass();
            ASSERT_EQ(m.read16(TASK + POS_Y), shakes[p]) << p;
        }
        EXPECT_EQ(m.read32(TASK + VEL_X), c.vel_x);
        EXPECT_EQ(m.read32(TASK + VEL_HEIGHT), c.vel_height);
        // The shift is arithmetic, so the sign is kept: $FFFF5000 becomes $FFFFFA80. Both test
        // velocities divide evenly by 32, which is why the braking reaches exactly 0.
        EXPECT_EQ(m.read32(TASK + DRIFT_VEL_X), static_cast<uint32_t>(static_cast<int32_t>(c.vel_x) >> 5));
        EXPECT_EQ(m.read32(TASK + HANDLER), CRUISE);
        // The count was 99 after pass 0 and is 0 after pass 99, so the borrow falls in pass 100.
        for (int p = 7; p < 100; ++p) pass();
        EXPECT_EQ(m.read32(TASK + VEL_X), c.vel_x);
        pass();  // pass 100: the first braking step comes before the move
        EXPECT_EQ(m.read32(TASK + HANDLER), BRAKE);
        // One of the 32 steps is already taken in this pass, and 31 are left for passes 101 to
        // 131.
        EXPECT_EQ(m.read16(TASK + COUNTDOWN), 31);
        EXPECT_EQ(m.read32(TASK + VEL_X), c.vel_x - (static_cast<int32_t>(c.vel_x) >> 5));
        for (int p = 101; p < 132; ++p) pass();
        EXPECT_EQ(m.read32(TASK + VEL_X), 0u);
        EXPECT_EQ(m.read32(TASK + VEL_HEIGHT), 0u);
        // The object is at rest now, yet the signal waits for the next pass, when the count of 0
        // borrows.
        EXPECT_EQ(m.read16(SEQUENCE_TASK + SEQ_SIGNAL), 0);
        EXPECT_EQ(m.read32(TASK + HANDLER), BRAKE);

        // Both halves are set so that the stop has to clear the whole long, not just the shake's
        // integer word.
        m.write32(TASK + POS_Y, 0x00020001);
        const int displays = s.count(DISPLAY);
        pass();  // pass 132: the stop
        EXPECT_EQ(m.read16(SEQUENCE_TASK + SEQ_SIGNAL), 0xFEFE);
        EXPECT_EQ(m.read32(TASK + POS_Y), 0u);
        EXPECT_EQ(m.read32(TASK + HANDLER), IDLE);
        EXPECT_EQ(s.count(DISPLAY), displays + 1);
        EXPECT_EQ(m.read32(TASK + POS_X), 0x00A00000u + static_cast<uint32_t>(c.total_x));
        EXPECT_EQ(m.read32(TASK + HEIGHT), 0x00400000u + static_cast<uint32_t>(c.total_height));
        // A further pass in IDLE must leave the position as it is.
        pass();
        EXPECT_EQ(m.read32(TASK + HANDLER), IDLE);
        EXPECT_EQ(m.read32(TASK + POS_X), 0x00A00000u + static_cast<uint32_t>(c.total_x));
    }
}

// The cruise and the braking count a word down and end only on its borrow: $8000 and up go on.
TEST(DriftObjects, CruiseAndBrakeEndOnlyOnTheBorrow) {
    for (uint32_t handler : {CRUISE, BRAKE}) {
        // $8000 steps to $7FFF and $8001 to $8000, so neither the sign before the step nor the
        // sign after it may end the phase.
        for (uint16_t count : {uint16_t{0}, uint16_t{1}, uint16_t{0x8000}, uint16_t{0x8001}, uint16_t{0xFFFF}}) {
            SCOPED_TRACE(testing::Message() << std::hex << handler << " count " << count);
            GameMachine m;
            Services s;
            object_machine(m, s);
            m.write16(TASK + 10, static_cast<uint16_t>(SEQUENCE_TASK - 0x100000));
            m.write32(TASK + HANDLER, handler);
            m.write16(TASK + COUNTDOWN, count);
            ASSERT_TRUE(m.call(handler));
            if (count != 0) {
                EXPECT_EQ(m.read32(TASK + HANDLER), handler);
                EXPECT_EQ(m.read16(TASK + COUNTDOWN), uint16_t(count - 1));
            } else if (handler == CRUISE) {
                EXPECT_EQ(m.read32(TASK + HANDLER), BRAKE);
                EXPECT_EQ(m.read16(TASK + COUNTDOWN), 31u);
            } else {
                // Only the departure from BRAKE matters here; the stop itself is checked in the
                // neighbouring tests.
                EXPECT_NE(m.read32(TASK + HANDLER), BRAKE);
            }
        }
    }
}

TEST(DriftObjects, BrakingRemainderIsClearedAtTheStop) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.write16(TASK + 10, static_cast<uint16_t>(SEQUENCE_TASK - 0x100000));
    m.write32(TASK + VEL_X, 0x0000001F);  // a remainder that 32 steps of 0 leave
    m.write32(TASK + VEL_HEIGHT, 0xFFFFFFF3);
    m.write32(TASK + DRIFT_VEL_X, 0);
    m.write32(TASK + DRIFT_VEL_HEIGHT, 0);
    // A count of 0 sends the brake handler straight to its stop.
    m.write16(TASK + COUNTDOWN, 0);
    // The block is run only up to its first call, so the checks see what the stop wrote before the
    // update routine can act on it.
    m.run_block(BRAKE);
    EXPECT_EQ(m.read32(TASK + VEL_X), 0u);
    EXPECT_EQ(m.read32(TASK + VEL_HEIGHT), 0u);
    EXPECT_EQ(m.read16(SEQUENCE_TASK + SEQ_SIGNAL), 0xFEFE);
    EXPECT_EQ(m.a(3), SEQUENCE_TASK);
    // The return address lies six bytes past IDLE, the length of one long JSR: the stop runs on
    // into the idle step in the same pass.
    EXPECT_EQ(pending_call(m), (RecordedCall{UPDATE, 0x01DD48}));
}

TEST(DriftObjects, FollowerCopiesTheIntegerWordsOnly) {
    // For a follower the parent link at +10 names its drift object, not the sequence task.
    constexpr uint32_t DRIFT = 0x100900;
    GameMachine m;
    m.a(4) = TASK;
    m.write16(TASK + 10, static_cast<uint16_t>(DRIFT - 0x100000));
    m.write32(DRIFT + POS_X, 0x01234567);
    m.write32(DRIFT + POS_Y, 0x00028888);
    m.write32(DRIFT + HEIGHT, 0xFFF09999);
    // Each fraction differs from the drift object's, so a long copy would show: X must become
    // $0123AAAA, not $01234567.
    m.write32(TASK + POS_X, 0x0000AAAA);
    m.write32(TASK + POS_Y, 0x0000BBBB);
    m.write32(TASK + HEIGHT, 0x0000CCCC);
    m.run_block(FOLLOWER);
    EXPECT_EQ(m.read32(TASK + POS_X), 0x0123AAAAu);
    EXPECT_EQ(m.read32(TASK + POS_Y), 0x0002BBBBu);
    EXPECT_EQ(m.read32(TASK + HEIGHT), 0xFFF0CCCCu);
    EXPECT_EQ(m.a(3), DRIFT);
    EXPECT_EQ(pending_call(m), (RecordedCall{UPDATE, 0x01DD72}));
}

TEST(DriftObjects, EntriesInsideTheFollowerSetUp) {
    struct Case {
        uint32_t entry;
        uint32_t d1_in, d1_out;
        uint32_t d6_out;
        bool bit_6;
    };
    // $01DBFC: BCHG D0,D1 (bit D0 AND 31; Z from the bit before), then the bit set.
    // $01DC00: ORI.B #$7F,D6, straight to the call without the bit set.
    for (const Case& c : {Case{0x01DBFC, 0x00000000, 0x00000020, 0x11223344, true},
                          Case{0x01DBFC, 0x00000020, 0x00000000, 0x11223344, true},
                          Case{0x01DC00, 0x00000020, 0x00000020, 0x1122337F, false}}) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        m.a(4) = TASK;
        // The first two cases flip bit 5 of D1 both ways, $00 to $20 and back, and bit 6 of the
        // flags must be set after either.
        m.d(0) = 0x00000045;  // bit 69 AND 31 = 5
        m.d(1) = c.d1_in;
        // The OR touches the low byte alone: $44 OR $7F gives $7F and the upper three bytes stay.
        m.d(6) = 0x11223344;
        m.run_block(c.entry);
        EXPECT_EQ(m.d(1), c.d1_out);
        EXPECT_EQ(m.d(6), c.d6_out);
        EXPECT_EQ((m.read8(TASK + OBJECT_FLAGS) & 0x40) != 0, c.bit_6);
        EXPECT_EQ(pending_call(m), (RecordedCall{SET_ACTION, 0x01DC0A}));
        // D0 reaches the SET_ACTION call unchanged, since these entries lie past the point where
        // the normal path has its action ready.
        EXPECT_EQ(m.d(0), 0x00000045u);
    }
}

}  // namespace
