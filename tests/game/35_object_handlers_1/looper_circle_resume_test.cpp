// The looping object's circle: 64 frames on a circle of radius 32 above the lowest point, then
// the exit set-up whose first climbing step runs in the frame that closes the circle.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "group_object_services.h"

namespace {

using namespace group_objects;

// Drives the circle handler pass by pass and compares the task's fields and the logged service
// calls with values worked out in the test. The COUNTDOWN word serves as the angle: it starts at
// 192, grows by 4 a frame, and its low byte goes to the sine and cosine routines. The handler
// stays CIRCLE until the angle reaches 448, when EXIT takes over within the same pass. Looper
// supplies the anchor, speeds and handler, while the tests set the angle themselves before
// running.
constexpr uint32_t CIRCLE = 0x01577E, EXIT = 0x0157EC;
constexpr uint32_t CIRCLE_X = 128, CIRCLE_HEIGHT = 132;

struct Looper {
    GameMachine m;
    GroupServices s;
    Looper() {
        group_machine(m, s);
        m.write32(TASK + CIRCLE_X, 0x00800000);
        m.write32(TASK + CIRCLE_HEIGHT, 0x00100000);
        m.write32(TASK + VEL_X, 0xFFFD8000);
        m.write32(TASK + GRAVITY, 0xFFFFFC00);
        m.write32(TASK + HANDLER, CIRCLE);
    }
};

TEST(LooperCircle, EachFrameIsAPointOnTheCircleDrawnWithTheMoveAdded) {
    // The last value is 440 because 444 would step to 448 and hand over to EXIT, while 440 steps
    // to 444 and stays on the circle.
    for (uint16_t angle : {192, 256, 320, 384, 444 - 4}) {
        SCOPED_TRACE(angle);
        Looper l;
        l.m.write16(TASK + COUNTDOWN, angle);
        ASSERT_TRUE(pass(l.m));
        const auto a = static_cast<uint8_t>(angle);
        EXPECT_EQ(l.s.sines, (std::vector<Trig>{{0x00200000, a}}));
        // The cosine is given -32.0 in 16.16 form, so X comes out as the anchor minus 32 times the
        // cosine; the expectation below writes that cosine as a sine 64 steps, a quarter turn,
        // ahead.
        EXPECT_EQ(l.s.cosines, (std::vector<Trig>{{0xFFE00000, a}}));
        EXPECT_EQ(l.m.read32(TASK + HEIGHT),
                  static_cast<uint32_t>(0x00300000 + times_sine(0x00200000, a)));
        EXPECT_EQ(l.m.read32(TASK + POS_X),
                  static_cast<uint32_t>(0x00800000 - times_sine(0x00200000, static_cast<uint8_t>(a + 64)) +
                                        0xFFFD8000))
            << "update_object adds vel_x after the circle set pos_x";
        EXPECT_EQ(l.m.read16(TASK + COUNTDOWN), angle + 4);
        EXPECT_EQ(l.s.routines(), (std::vector<uint32_t>{MULTIPLY_BY_SINE, MULTIPLY_BY_COSINE, UPDATE, DISPLAY}));
        EXPECT_EQ(l.m.read32(TASK + HANDLER), CIRCLE);
    }
}

TEST(LooperCircle, SixtyFourFramesThenTheExitStartsInTheClosingFrame) {
    Looper l;
    l.m.write16(TASK + COUNTDOWN, 192);
    int frames = 0;
    while (l.m.read32(TASK + HANDLER) == CIRCLE && frames < 200) {
        ASSERT_TRUE(pass(l.m));
        ++frames;
    }
    // From 192 in steps of 4, the limit of 448 is reached after 256 / 4 frames.
    EXPECT_EQ(frames, 64);
    EXPECT_EQ(l.m.read32(TASK + HANDLER), EXIT);
    EXPECT_EQ(l.m.read32(TASK + VEL_X), 0xFFFD0000u);
    EXPECT_EQ(l.m.read8(TASK + FLAGS_117), 0x84);
    EXPECT_EQ(l.m.read16(TASK + COUNTDOWN), 59) << "the exit's first step ran";
    EXPECT_EQ(l.m.read32(TASK + VEL_HEIGHT), 0u) << "the climb starts from vspeed 0";
    const std::vector<uint32_t> routines = l.s.routines();
    const std::vector<uint32_t> last_frame(routines.end() - 5, routines.end());
    EXPECT_EQ(last_frame, (std::vector<uint32_t>{MULTIPLY_BY_SINE, MULTIPLY_BY_COSINE, GRAVITY_STEP,
                                                 UPDATE, DISPLAY}));
}

TEST(LooperCircle, TheCompareWith448IsUnsigned) {
    Looper l;
    // The step makes this 0xFFF4, far above 448 when unsigned; read as -12 it would lie below and
    // the circle would go on.
    l.m.write16(TASK + COUNTDOWN, 0xFFF0);  // negative as a signed word
    ASSERT_TRUE(pass(l.m));
    EXPECT_EQ(l.m.read32(TASK + HANDLER), EXIT);
}

TEST(LooperCircle, EntryInsideTheAngleStore) {
    Looper l;  // ORI.B #$BC,(A6) and ORI.B #$7E,D1, then the circle code
    l.m.a(6) = 0x100300;
    l.m.write8(0x100300, 0x01);
    l.m.d(1) = 0x00000001;
    l.m.write16(TASK + COUNTDOWN, 192);
    l.m.run_block(0x015776);
    EXPECT_EQ(l.m.read8(0x100300), 0xBD);
    EXPECT_EQ(pending_call(l.m), (RecordedCall{MULTIPLY_BY_SINE, 0x01578E}));
    EXPECT_EQ(l.m.d(1) & 0xFFFF, 192u) << "the circle reloads the angle";
}

}  // namespace
