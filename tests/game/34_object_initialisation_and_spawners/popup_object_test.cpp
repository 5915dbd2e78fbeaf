// The pop-up object: a hidden wait of (random AND 6) << 6 plus one passes, a random even height
// and X, action 7 whatever the random byte, drawn until the animation has ended.
#include <gtest/gtest.h>

#include <cstdint>

#include "scenery_object_services.h"

namespace {

using namespace scenery_objects;

// The four handlers form a cycle. RESTART stores WAIT, the end of the wait stores APPEAR, APPEAR
// stores SHOWN, and the end of the animation stores RESTART.
constexpr uint32_t RESTART = 0x0126AA, WAIT = 0x0126C2, APPEAR = 0x0126E0, SHOWN = 0x012706;

TEST(PopupObject, RestartSetsTheHiddenTime) {
    struct Case {
        uint32_t random;
        uint16_t countdown;
    };
    // Only bits 1 and 2 count, so the possible waits are 0, 128, 256 and 384. $0C AND 6 is 4, and
    // 4 << 6 is 256; $FFFFFFF9 shows that the upper register bits have no effect.
    for (const Case& c : {Case{0xFF, 384}, Case{0x01, 0}, Case{0x02, 128}, Case{0x0C, 256}, Case{0xFFFFFFF9, 0}}) {
        SCOPED_TRACE(c.random);
        GameMachine m;
        ServiceLog log;
        stand_in_object_services(m, log);
        stand_in_random(m, RANDOM_BYTE, c.random);
        m.a(4) = BLOCK;
        // The old count is non-zero, so the cases that expect 0 prove that the word was written.
        m.write16(BLOCK + 22, 0x7777);
        ASSERT_TRUE(m.call(RESTART));
        EXPECT_EQ(m.read16(BLOCK + 22), c.countdown);
        EXPECT_EQ(m.read32(BLOCK), WAIT);
        EXPECT_EQ(log.displays() + log.updates(), 0);
    }
}

TEST(PopupObject, ConstructorReadsItsRecordAndRestarts) {
    GameMachine m;
    ServiceLog log;
    stand_in_object_services(m, log);
    stand_in_random(m, RANDOM_BYTE, 0x04);
    m.a(4) = BLOCK;
    ASSERT_TRUE(m.call(0x0126A2));
    EXPECT_EQ(log.records(), std::vector<uint32_t>{0x0133B6});
    EXPECT_EQ(m.read16(BLOCK + 22), 256);
    EXPECT_EQ(m.read32(BLOCK), WAIT);
}

TEST(PopupObject, WaitEndsOnTheBorrow) {
    struct Case {
        uint16_t countdown, after;
        uint32_t handler;
    };
    // Unsigned: counts with the sign bit set go on waiting.
    for (const Case& c : {Case{0, 0xFFFF, APPEAR}, Case{1, 0, WAIT}, Case{384, 383, WAIT}, Case{0x8000, 0x7FFF, WAIT},
                          Case{0x8001, 0x8000, WAIT}, Case{0xFFFF, 0xFFFE, WAIT}}) {
        SCOPED_TRACE(c.countdown);
        GameMachine m;
        ServiceLog log;
        stand_in_object_services(m, log);
        // The nibble is doubled into the height: 15 becomes 30, or $1E, in the integer word.
        stand_in_random(m, RANDOM_NIBBLE, 15);
        m.a(4) = BLOCK;
        m.write32(BLOCK, WAIT);
        m.write16(BLOCK + 22, c.countdown);
        m.write32(BLOCK + 40, 0x00111234);
        ASSERT_TRUE(m.call(WAIT));
        EXPECT_EQ(m.read16(BLOCK + 22), c.after);
        EXPECT_EQ(m.read32(BLOCK), c.handler);
        // The height is changed only in the pass that ends the wait, and its fraction $1234 stays.
        EXPECT_EQ(m.read32(BLOCK + 40), c.handler == APPEAR ? 0x001E1234u : 0x00111234u);
        EXPECT_EQ(log.displays() + log.updates(), 0);
    }
}

TEST(PopupObject, AppearsAtARandomXWithAction7AndIsDrawnAtOnce) {
    for (uint32_t random : {0xFFu, 0x80u, 0x00u, 0x7Fu}) {
        SCOPED_TRACE(random);
        GameMachine m;
        ServiceLog log;
        stand_in_object_services(m, log);
        stand_in_random(m, RANDOM_BYTE, random);
        m.a(4) = BLOCK;
        m.write32(BLOCK, APPEAR);
        m.write32(BLOCK + 32, 0x0000ABCD);
        ASSERT_TRUE(m.call(APPEAR));
        // The doubled byte can need nine bits: $FF becomes $01FE, so the whole integer word must
        // be written. The fraction $ABCD is kept.
        EXPECT_EQ(m.read32(BLOCK + 32), (2 * random) << 16 | 0xABCD);
        EXPECT_EQ(log.actions(), std::vector<uint16_t>{7});
        EXPECT_TRUE(log.action_flag_set());
        EXPECT_EQ(m.read32(BLOCK), SHOWN);
        EXPECT_EQ(log.updates(), 1);
        EXPECT_EQ(log.displays(), 1);
    }
}

// The ended bit is read after the display: the last frame is still drawn.
TEST(PopupObject, ShownUntilTheAnimationEnds) {
    for (bool ended : {false, true}) {
        SCOPED_TRACE(ended);
        GameMachine m;
        ServiceLog log;
        stand_in_object_services(m, log);
        log.stand_in(ADD_TO_DISPLAY_LIST, [ended](services::ServiceContext& g) {
            // $7F sets every bit except the top one, so the first case shows that bit 7 alone ends
            // the animation.
            g.write8(BLOCK + 126, ended ? 0x80 : 0x7F);
        }, 16, true);
        m.a(4) = BLOCK;
        m.write32(BLOCK, SHOWN);
        ASSERT_TRUE(m.call(SHOWN));
        EXPECT_EQ(log.updates(), 1);
        EXPECT_EQ(log.displays(), 1);
        // The restart is only stored here; the new hidden time is drawn in the following pass.
        EXPECT_EQ(m.read32(BLOCK), ended ? RESTART : SHOWN);
    }
}

}  // namespace
