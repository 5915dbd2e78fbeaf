// The rise's sound delay is an unsigned countdown: the sound plays only on the borrow from 0,
// so once it has played the wrapped delay ($FFFF and below) keeps the rise silent, and a
// delay in the upper half counts down without a sound as well.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "wave_launcher_and_take_off_services.h"

namespace {

using namespace wave_and_take_off;

constexpr uint32_t RISE = 0x017496;

TEST(TakeOffRiseSoundDelay, PlaysOnceOnTheBorrowOnly) {
    struct Case {
        uint16_t delay;
        int passes;
        int sounds;
        uint16_t delay_after;
    };
    const Case cases[] = {{1, 4, 1, 0xFFFD}, {0, 3, 1, 0xFFFD}, {0x8000, 2, 0, 0x7FFE},
                          {0x8001, 1, 0, 0x8000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.delay);
        GameMachine m;
        WaveServices s;
        wave_machine(m, s);
        m.write16(TASK + SOUND_DELAY, c.delay);
        m.write32(TASK + HEIGHT, 100u << 16);
        m.write32(TASK + VEL_HEIGHT, 0x00010000);  // one pixel a pass: stays below 192
        m.write32(TASK + HANDLER, RISE);
        for (int i = 0; i < c.passes; ++i) ASSERT_TRUE(pass(m));
        EXPECT_EQ(s.sounds, std::vector<uint16_t>(c.sounds, 0x18CF));
        EXPECT_EQ(m.read16(TASK + SOUND_DELAY), c.delay_after);
        EXPECT_EQ(m.read32(TASK + HANDLER), RISE);
        EXPECT_EQ(s.count(DISPLAY), c.passes);
    }
}

}  // namespace
