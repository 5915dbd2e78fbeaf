// The scene controller's event cascade: sound $F1, seven timed states that step
// stage_event_phase through 1, 3 and 2, the wait for $FFFF, and the scroll_block_signal pulses
// gated by a bit of the main loop's frame counter.
#include <gtest/gtest.h>

#include <cstdint>

#include "../35_object_handlers_1/stage_object_services.h"

namespace {

using namespace stage_objects;

constexpr uint32_t PHASE = 0x108008, FRAME_COUNT = 0x104196, SIGNAL = 0x100A48;
constexpr uint32_t START = 0x016BDE, STATE_1 = 0x016BFA, STATE_2 = 0x016C24, STATE_3 = 0x016C54,
                   STATE_4 = 0x016C68, STATE_5 = 0x016C94, STATE_6 = 0x016CBE, STATE_7 = 0x016CE8,
                   SCHEDULE_STEP = 0x016AB4;
constexpr uint16_t UNTOUCHED = 0x5A5A;

struct Controller {
    GameMachine m;
    Services s;
    explicit Controller(uint32_t handler) {
        object_machine(m, s);
        m.write32(TASK + HANDLER, handler);
        m.write16(SIGNAL, UNTOUCHED);
    }
    // One turn of the task with the frame counter at `frame`; the signal is reset first so
    // that a turn without a write shows as UNTOUCHED.
    void turn(uint8_t frame) {
        m.write8(FRAME_COUNT, frame);
        m.write16(SIGNAL, UNTOUCHED);
        m.d(0) = 0;
        ASSERT_TRUE(m.call(m.read32(TASK + HANDLER)));
    }
    uint32_t handler() { return m.read32(TASK + HANDLER); }
    uint8_t countdown() { return m.read8(TASK + COUNTDOWN); }
    uint16_t phase() { return m.read16(PHASE); }
    uint16_t signal() { return m.read16(SIGNAL); }
};

TEST(EventCascade, StartQueuesTheSoundArmsAndAlreadyRunsStateOne) {
    Controller c(START);
    c.turn(0x04);
    EXPECT_EQ(c.s.sounds(), (std::vector<uint16_t>{0x00F1}));
    EXPECT_EQ(c.handler(), STATE_1);
    EXPECT_EQ(c.countdown(), 44u);
    EXPECT_EQ(c.signal(), 1u);
}

// Each timed state writes its value only in turns whose tested counter bit is set.
TEST(EventCascade, SignalIsWrittenOnlyWhenTheTestedCounterBitIsSet) {
    struct Case {
        uint32_t handler;
        int bit;
        uint16_t value;
    };
    const Case cases[] = {{STATE_1, 2, 1}, {STATE_2, 1, 1}, {STATE_3, 1, 2}, {STATE_4, 1, 2},
                          {STATE_5, 1, 2}, {STATE_6, 1, 1}, {STATE_7, 2, 1}};
    for (const Case& k : cases) {
        for (int frame = 0; frame < 8; ++frame) {
            SCOPED_TRACE(testing::Message() << std::hex << k.handler << " frame " << frame);
            Controller c(k.handler);
            c.m.write8(TASK + COUNTDOWN, 10);
            c.m.write16(PHASE, 3);
            c.turn(static_cast<uint8_t>(frame));
            const bool set = frame >> k.bit & 1;
            EXPECT_EQ(c.signal(), set ? k.value : UNTOUCHED);
            EXPECT_EQ(c.handler(), k.handler);
            EXPECT_EQ(c.phase(), 3u);
            EXPECT_EQ(c.countdown(), k.handler == STATE_4 ? 10u : 9u);
            EXPECT_TRUE(c.s.routines().empty());
        }
    }
}

// The whole run, turn by turn, with the tested bits set in every frame (counter 6): the phase
// word's steps, the wait for $FFFF and the return to the schedule step.
// Every counted state ends on the borrow of its byte only: counts with the top bit set, or that
// the decrement makes negative, go on counting like small ones.
TEST(EventCascade, CountedStatesEndOnlyOnTheBorrowOfTheByte) {
    struct Case {
        uint32_t handler, next;
    };
    const Case states[] = {{STATE_1, STATE_2}, {STATE_2, STATE_3}, {STATE_3, STATE_4},
                           {STATE_5, STATE_6}, {STATE_6, STATE_7}, {STATE_7, SCHEDULE_STEP}};
    for (const Case& k : states) {
        for (const uint8_t count : {uint8_t{0x00}, uint8_t{0x01}, uint8_t{0x80}, uint8_t{0x81}, uint8_t{0xFF}}) {
            SCOPED_TRACE(testing::Message() << std::hex << k.handler << " " << int(count));
            Controller c(k.handler);
            c.m.write8(TASK + COUNTDOWN, count);
            c.turn(0x00);
            EXPECT_EQ(c.handler(), count == 0 ? k.next : k.handler);
        }
    }
}

TEST(EventCascade, TimelineFromStartToTheScheduleStep) {
    Controller c(START);
    c.m.write16(PHASE, 0);
    int turn = 0;
    auto run_to = [&](int last) {
        while (turn < last) {
            ++turn;
            c.turn(0x06);
        }
    };
    run_to(45);
    EXPECT_EQ(c.handler(), STATE_1);
    EXPECT_EQ(c.countdown(), 0u);
    run_to(46);
    EXPECT_EQ(c.handler(), STATE_2);
    EXPECT_EQ(c.countdown(), 44u);
    run_to(90);
    EXPECT_EQ(c.phase(), 0u);
    run_to(91);
    EXPECT_EQ(c.phase(), 1u);
    EXPECT_EQ(c.handler(), STATE_3);
    EXPECT_EQ(c.countdown(), 59u);
    EXPECT_EQ(c.signal(), 2u);  // state 3's first test, in state 4's code
    run_to(150);
    EXPECT_EQ(c.phase(), 1u);
    run_to(151);
    EXPECT_EQ(c.phase(), 3u);
    EXPECT_EQ(c.handler(), STATE_4);
    EXPECT_EQ(c.countdown(), 0xFFu);  // not reloaded
    EXPECT_EQ(c.signal(), 2u);

    // Only $FFFF ends the wait.
    for (uint16_t other : {uint16_t{0xFFFE}, uint16_t{0x8000}, uint16_t{0x7FFF}, uint16_t{0}}) {
        c.m.write16(PHASE, other);
        run_to(turn + 1);
        EXPECT_EQ(c.handler(), STATE_4);
        EXPECT_EQ(c.phase(), other);
        EXPECT_EQ(c.countdown(), 0xFFu);
    }
    c.m.write16(PHASE, 0xFFFF);
    const int t = turn + 1;
    run_to(t);
    EXPECT_EQ(c.handler(), STATE_5);
    EXPECT_EQ(c.countdown(), 44u);
    EXPECT_EQ(c.signal(), 2u);
    run_to(t + 44);
    EXPECT_EQ(c.handler(), STATE_5);
    run_to(t + 45);
    EXPECT_EQ(c.handler(), STATE_6);
    EXPECT_EQ(c.signal(), 1u);
    run_to(t + 90);
    EXPECT_EQ(c.handler(), STATE_7);
    EXPECT_EQ(c.signal(), 1u);
    run_to(t + 134);
    EXPECT_EQ(c.handler(), STATE_7);
    EXPECT_EQ(c.phase(), 0xFFFFu);
    run_to(t + 135);
    EXPECT_EQ(c.handler(), SCHEDULE_STEP);
    EXPECT_EQ(c.phase(), 2u);
    EXPECT_EQ(c.signal(), UNTOUCHED);  // the last run-out writes no signal
    EXPECT_EQ(c.s.sounds(), (std::vector<uint16_t>{0x00F1}));
}

TEST(EventCascade, SignalStoreEntryUsesA0AsFound) {
    Controller c(STATE_2);
    c.m.a(0) = 0x100500;
    c.m.write16(0x100548, 0);
    ASSERT_TRUE(c.m.call(0x016C3A));
    EXPECT_EQ(c.m.read16(0x100548), 1u);
    EXPECT_EQ(c.signal(), UNTOUCHED);
}

// Entered inside the BCS.W of state 1: ORI.B #$2D,(A0)+ and ORI.B #$96,D2, then the store of
// state 1 (Z is clear after the ORI with a non-zero immediate).
TEST(EventCascade, DecodeInsideStateOneBranchOrsAndSignals) {
    Controller c(STATE_1);
    c.m.a(0) = 0x100600;
    c.m.write8(0x100600, 0x40);
    c.m.d(2) = 0x12345600;
    ASSERT_TRUE(c.m.call(0x016C00));
    EXPECT_EQ(c.m.read8(0x100600), 0x6Du);
    EXPECT_EQ(c.m.d(2), 0x12345696u);
    EXPECT_EQ(c.m.a(0), 0x100A00u);
    EXPECT_EQ(c.signal(), 1u);
}

// Entered inside the BTST of state 1: AND.L D0,(A6), whose result decides the BEQ.W.
TEST(EventCascade, DecodeInsideStateOneTestAndsAndBranchesOnTheResult) {
    struct Case {
        uint32_t mem, d0, result;
        uint16_t signal;
    };
    const Case cases[] = {{0xF0F0F0F0, 0x0F0F0F0F, 0, UNTOUCHED}, {0xF0F0F0F0, 0x00000010, 0x10, 1}};
    for (const Case& k : cases) {
        Controller c(STATE_1);
        c.m.a(6) = 0x100700;
        c.m.write32(0x100700, k.mem);
        c.m.d(0) = k.d0;
        ASSERT_TRUE(c.m.call(0x016C06));
        EXPECT_EQ(c.m.read32(0x100700), k.result);
        EXPECT_EQ(c.signal(), k.signal);
    }
}

TEST(EventCascade, DecodesInsideStateSevenOnlyOrD1) {
    for (auto [entry, bits] : {std::pair{0x016D00u, 0x48u}, std::pair{0x016D0Eu, 0xB4u}}) {
        Controller c(STATE_7);
        c.m.d(1) = 0xABCD0001;
        c.m.write16(PHASE, 7);
        ASSERT_TRUE(c.m.call(entry));
        EXPECT_EQ(c.m.d(1), 0xABCD0001u | bits);
        EXPECT_EQ(c.handler(), STATE_7);
        EXPECT_EQ(c.phase(), 7u);
        EXPECT_EQ(c.signal(), UNTOUCHED);
    }
}

}  // namespace
