// The view block's vertical offsets: the posted one-frame offset that applies for one call, and
// the shake that shows the count on the passes with bit 1 of the pass counter clear.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t VIEW = 0x100A00;
constexpr uint32_t SHAKE_COUNT = VIEW + 68, SHAKE_OFFSET = VIEW + 70;
constexpr uint32_t HEIGHT_OFFSET_REQUEST = VIEW + 72, HEIGHT_OFFSET = VIEW + 74;
constexpr uint32_t PASS_COUNTER = 0x104194;
constexpr uint32_t DISPLAY_SLOT_MOTION_STEP = 0x010468;

TEST(DisplaySlotMotionStep, OnePassPerCase) {
    struct Case {
        const char* what;
        uint16_t count;
        uint8_t pass;
        uint16_t shake_before;
        uint16_t count_after, shake_after;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"count 0: the shake keeps its value", 0, 0x00, 0x0033, 0, 0x0033, 72, 5},
        {"count 1, bit 1 set: shake 0, count kept", 1, 0x02, 0x0033, 1, 0, 114, 8},
        {"count 1, bit 1 clear: shake 1, count 0", 1, 0x05, 0x0033, 0, 1, 152, 11},
        {"count $8000 is counted down like any other", 0x8000, 0xF1, 0, 0x7FFF, 0x8000, 152, 11},
        {"bit 1 is the only bit of the pass counter that counts", 4, 0xFD, 0, 3, 4, 152, 11},
        {"bit 1 set in a high pass value", 4, 0x7E, 9, 4, 0, 114, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.a(4) = VIEW;
        m.d(0) = 0x12340000;
        m.write16(PASS_COUNTER, static_cast<uint16_t>(0x0A00 | c.pass));
        m.write16(SHAKE_COUNT, c.count);
        m.write16(SHAKE_OFFSET, c.shake_before);
        const std::vector<uint32_t> before_regs = registers();
        const Counters before = counters();
        ASSERT_TRUE(m.call(DISPLAY_SLOT_MOTION_STEP));
        EXPECT_EQ(m.read16(SHAKE_COUNT), c.count_after);
        EXPECT_EQ(m.read16(SHAKE_OFFSET), c.shake_after);
        EXPECT_EQ(m.d(0), 0x12340000u | c.count);
        expect_registers_kept(before_regs, {0});
        expect_added(before, c.cycles, c.instructions);
    }
}

// With the pass counter advancing by one per call from a multiple of 4, a count of 3 shows as
// 3, 2, 0, 0, 1; the count is then 0 and the last value stays until the count is set again.
TEST(DisplaySlotMotionStep, ShakeSequenceOverSuccessivePasses) {
    GameMachine m;
    m.a(4) = VIEW;
    m.write16(SHAKE_COUNT, 3);
    const uint16_t expected[] = {3, 2, 0, 0, 1, 1, 1, 1};
    for (uint16_t pass = 0; pass < 8; ++pass) {
        SCOPED_TRACE(pass);
        m.write16(PASS_COUNTER, static_cast<uint16_t>(0x0104 + pass));
        ASSERT_TRUE(m.call(DISPLAY_SLOT_MOTION_STEP));
        EXPECT_EQ(m.read16(SHAKE_OFFSET), expected[pass]);
    }
    EXPECT_EQ(m.read16(SHAKE_COUNT), 0);
}

TEST(DisplaySlotMotionStep, PostedOffsetAppliesForOneCall) {
    GameMachine m;
    m.a(4) = VIEW;
    m.write16(HEIGHT_OFFSET_REQUEST, 0xFFF9);
    m.write16(HEIGHT_OFFSET, 0x0101);
    ASSERT_TRUE(m.call(DISPLAY_SLOT_MOTION_STEP));
    EXPECT_EQ(m.read16(HEIGHT_OFFSET), 0xFFF9);
    EXPECT_EQ(m.read16(HEIGHT_OFFSET_REQUEST), 0);
    ASSERT_TRUE(m.call(DISPLAY_SLOT_MOTION_STEP));
    EXPECT_EQ(m.read16(HEIGHT_OFFSET), 0);
}

TEST(DisplaySlotMotionStep, LastReturnIsAnEntry) {
    GameMachine m;
    const Counters before = counters();
    ASSERT_TRUE(m.call(0x010496));
    expect_added(before, 16, 1);
}

}  // namespace
