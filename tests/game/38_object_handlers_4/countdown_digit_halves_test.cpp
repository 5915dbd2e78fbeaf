// The digit halves of the continue countdown: per digit they slide to X 160, hold 21 passes and
// shrink, hurried by the controller's button flag; each finish sets the controller's +134, and
// with the controller run first in every pass the scene counts 9 down to 0 and ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "38_object_handlers_4/continue_scene_services.h"

namespace {

using namespace stage_objects;
using namespace continue_scene;

constexpr uint32_t HALF_A = 0x01B6F4, HALF_B = 0x01B762, LAUNCH_SOUND = 0x01B7D0, LAUNCH = 0x01B7DA,
                   SLIDE = 0x01B7E6, HOLD = 0x01B82A, SHRINK = 0x01B850, TEST_FLAG = 0x01B884;
constexpr uint32_t RECORD_A = 0x01B916, RECORD_B = 0x01B924, ACTIONS_A = 0x01B74E, ACTIONS_B = 0x01B7BC;
constexpr uint32_t COUNT = 0x01B5E4;
constexpr uint32_t CONTROLLER = 0x100400, GAME_FLOW = 0x100300, HALF_A_BLOCK = 0x100500,
                   HALF_B_BLOCK = 0x100600;
constexpr uint32_t SCALE = 114;

struct Halves {
    GameMachine m;
    SceneServices s;
    uint16_t start_x_a = 320, start_x_b = 0;  // where init_object_from_record puts the halves
    uint8_t start_scale = 21;

    Halves() {
        std::vector<uint16_t> a, b;
        for (int digit = 0; digit < 10; ++digit) {
            a.push_back(static_cast<uint16_t>(0x200 + digit));
            b.push_back(static_cast<uint16_t>(0x280 + digit));
        }
        m.patch_rom(ACTIONS_A, a);
        m.patch_rom(ACTIONS_B, b);
        s.install(m);
        // The records give the start position and the scale byte.
        s.stand_in(INIT_OBJECT, [this](services::ServiceContext& g) {
            const uint32_t t = g.a(4);
            g.write32(t + POS_X, static_cast<uint32_t>(g.a(0) == RECORD_A ? start_x_a : start_x_b) << 16);
            g.write8(t + SCALE, start_scale);
            g.write32(t + VEL_X, 0);
        }, 16, true);
        for (uint32_t half : {HALF_A_BLOCK, HALF_B_BLOCK}) m.write16(half + 10, CONTROLLER - 0x100000);
        m.write16(CONTROLLER + 10, GAME_FLOW - 0x100000);
        m.write32(HALF_A_BLOCK, HALF_A);
        m.write32(HALF_B_BLOCK, HALF_B);
    }
    void pass(uint32_t block) {
        m.a(4) = block;
        ASSERT_TRUE(m.call(m.read32(block)));
    }
    void digit(uint16_t d) { m.write16(CONTROLLER + 128, d); }
    void button(bool pressed) { m.write16(CONTROLLER + 132, pressed ? 0xFFFF : 0); }
};

TEST(CountdownDigitHalves, ConstructorsTakeTheDigitsActionAndKeepThemselvesForTheNextDigit) {
    struct Case {
        uint32_t constructor, block, record, speed, next;
        uint16_t action_base;
    };
    for (const Case& c : {Case{HALF_A, HALF_A_BLOCK, RECORD_A, 0xFFF00000, LAUNCH_SOUND, 0x200},
                          Case{HALF_B, HALF_B_BLOCK, RECORD_B, 0x00100000, LAUNCH, 0x280}}) {
        for (uint16_t digit : {9, 0, 4}) {
            SCOPED_TRACE(testing::Message() << c.constructor << " digit " << digit);
            Halves t;
            t.digit(digit);
            t.pass(c.block);
            std::string tag;
            for (int i = 0; i < 8; ++i) tag += static_cast<char>(t.m.read8(c.block + 24 + i));
            EXPECT_EQ(tag, "CONT CNT");
            EXPECT_EQ(t.s.records(), std::vector<uint32_t>{c.record});
            EXPECT_EQ(t.m.read32(c.block + SPEED_X), c.speed);
            EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{static_cast<uint16_t>(c.action_base + digit)});
            EXPECT_FALSE(t.s.action_without_bit_6());
            EXPECT_EQ(t.m.read32(c.block), c.next);
            EXPECT_EQ(t.m.read32(c.block + 12), c.constructor);
            EXPECT_EQ(t.s.count(DISPLAY), 0);
        }
    }
}

TEST(CountdownDigitHalves, ANegativeDigitRemovesTheHalfWithoutShowingIt) {
    for (uint32_t block : {HALF_A_BLOCK, HALF_B_BLOCK}) {
        for (uint16_t digit : {0xFFFF, 0x8000}) {
            Halves t;
            t.digit(digit);
            t.pass(block);
            EXPECT_EQ(t.m.read32(block), REMOVE_TASK);
            EXPECT_TRUE(t.s.actions().empty());
            EXPECT_EQ(t.s.count(DISPLAY), 0);
        }
    }
}

TEST(CountdownDigitHalves, OnlyHalfASoundsItsLaunchAndBothSlideToExactly160) {
    struct Case {
        uint32_t block;
        std::vector<uint16_t> sounds;
    };
    for (const Case& c : {Case{HALF_A_BLOCK, {0x1A58}}, Case{HALF_B_BLOCK, {}}}) {
        SCOPED_TRACE(c.block);
        Halves t;
        t.digit(3);
        t.pass(c.block);  // constructor
        int passes = 0;
        while (t.m.read32(c.block) != HOLD && passes < 50) {
            t.pass(c.block);
            ++passes;
        }
        EXPECT_EQ(passes, 10);  // 160 pixels at 16 a pass
        EXPECT_EQ(t.s.sounds(), c.sounds);
        EXPECT_EQ(t.s.count(DISPLAY), 10);
        EXPECT_EQ(t.m.read32(c.block + POS_X), 0x00A00000u);
        EXPECT_EQ(t.m.read32(c.block + VEL_X), 0u);
        EXPECT_EQ(t.m.read16(c.block + 22), 20);
    }
}

TEST(CountdownDigitHalves, AHalfThatMissesSixtyKeepsSlidingAndAButtonSnapsIt) {
    Halves t;
    t.m.write32(HALF_B_BLOCK, SLIDE);
    t.m.write32(HALF_B_BLOCK + POS_X, 150u << 16);
    t.m.write32(HALF_B_BLOCK + VEL_X, 0x00100000);
    t.pass(HALF_B_BLOCK);  // 166: past 160, not equal
    EXPECT_EQ(t.m.read32(HALF_B_BLOCK), SLIDE);
    t.button(true);
    t.pass(HALF_B_BLOCK);
    EXPECT_EQ(t.s.sounds(), std::vector<uint16_t>{0x1558});
    EXPECT_EQ(t.m.read32(HALF_B_BLOCK + POS_X), 0x00A00000u);
    EXPECT_EQ(t.m.read32(HALF_B_BLOCK + VEL_X), 0u);
    EXPECT_EQ(t.m.read16(HALF_B_BLOCK + 22), 20);
    EXPECT_EQ(t.m.read32(HALF_B_BLOCK), HOLD);

    // A fraction in the velocity's low word is cleared with it.
    t.button(false);
    t.m.write32(HALF_B_BLOCK, SLIDE);
    t.m.write32(HALF_B_BLOCK + POS_X, 159u << 16);
    t.m.write32(HALF_B_BLOCK + VEL_X, 0x00018000);  // 160.5: the word is exactly 160
    t.pass(HALF_B_BLOCK);
    EXPECT_EQ(t.m.read32(HALF_B_BLOCK), HOLD);
    EXPECT_EQ(t.m.read32(HALF_B_BLOCK + POS_X), 0x00A00000u);
    EXPECT_EQ(t.m.read32(HALF_B_BLOCK + VEL_X), 0u);
    EXPECT_EQ(t.s.sounds(), std::vector<uint16_t>{0x1558});  // no sound without a button
}

TEST(CountdownDigitHalves, HoldLasts21PassesOrEndsOnAButton) {
    Halves t;
    t.m.write32(HALF_A_BLOCK, HOLD);
    t.m.write16(HALF_A_BLOCK + 22, 20);
    int passes = 0;
    while (t.m.read32(HALF_A_BLOCK) == HOLD && passes < 50) {
        t.pass(HALF_A_BLOCK);
        ++passes;
    }
    EXPECT_EQ(passes, 21);
    EXPECT_EQ(t.m.read32(HALF_A_BLOCK), SHRINK);
    EXPECT_EQ(t.s.count(DISPLAY), 21);

    Halves u;
    u.m.write32(HALF_A_BLOCK, HOLD);
    u.m.write16(HALF_A_BLOCK + 22, 20);
    u.pass(HALF_A_BLOCK);
    u.button(true);
    u.pass(HALF_A_BLOCK);
    EXPECT_EQ(u.m.read32(HALF_A_BLOCK), SHRINK);
}

TEST(CountdownDigitHalves, ShrinkLastsScaleOverSevenPlusOnePassesThenTellsTheController) {
    struct Case {
        uint8_t scale;
        int passes;
    };
    for (const Case& c : {Case{0, 1}, Case{6, 1}, Case{7, 2}, Case{13, 2}, Case{14, 3}, Case{255, 37}}) {
        SCOPED_TRACE(int(c.scale));
        Halves t;
        t.m.write32(HALF_B_BLOCK, SHRINK);
        t.m.write32(HALF_B_BLOCK + 12, HALF_B);
        t.m.write8(HALF_B_BLOCK + SCALE, c.scale);
        int passes = 0;
        while (t.m.read32(HALF_B_BLOCK) == SHRINK && passes < 100) {
            EXPECT_EQ(t.m.read16(CONTROLLER + 134), 0);
            t.pass(HALF_B_BLOCK);
            ++passes;
        }
        EXPECT_EQ(passes, c.passes);
        EXPECT_EQ(t.m.read16(CONTROLLER + 134), 0xFFFF);
        EXPECT_EQ(t.m.read32(HALF_B_BLOCK), HALF_B);
        EXPECT_EQ(t.s.count(DISPLAY), c.passes);
    }
    Halves t;
    t.m.write32(HALF_A_BLOCK, SHRINK);
    t.m.write32(HALF_A_BLOCK + 12, HALF_A);
    t.m.write8(HALF_A_BLOCK + SCALE, 200);
    t.button(true);
    t.pass(HALF_A_BLOCK);  // a button finishes the digit at once, the scale untouched
    EXPECT_EQ(t.m.read8(HALF_A_BLOCK + SCALE), 200);
    EXPECT_EQ(t.m.read16(CONTROLLER + 134), 0xFFFF);
    EXPECT_EQ(t.m.read32(HALF_A_BLOCK), HALF_A);
}

TEST(CountdownDigitHalves, ButtonFlagTestGivesTheControllerInA3AndTheFlagsOfItsWord) {
    struct Case {
        uint16_t flag;
        uint8_t ccr;  // X kept clear, N and Z from the word, V and C cleared
    };
    for (const Case& c : {Case{0, 0x04}, Case{0xFFFF, 0x08}, Case{0x0001, 0x00}}) {
        Halves t;
        t.m.a(4) = HALF_A_BLOCK;
        t.m.write16(CONTROLLER + 132, c.flag);
        set_ccr(t.m, 0x03);
        ASSERT_TRUE(t.m.call(TEST_FLAG));
        EXPECT_EQ(t.m.a(3), CONTROLLER);
        EXPECT_EQ(ccr() & 0x0F, c.ccr) << c.flag;
    }
}

// The whole count with the controller first in every pass, as their priorities order them.
struct Count {
    Halves h;
    std::vector<uint16_t> shown_a;  // the action of each digit half A started

    Count() {
        h.m.write32(CONTROLLER, COUNT);
        h.m.write16(CONTROLLER + 128, 9);
    }
    int run(int max_passes, const std::function<bool(int)>& button_on_pass) {
        int pass = 0;
        for (; pass < max_passes; ++pass) {
            if (h.m.read32(CONTROLLER) == REMOVE_TASK && h.m.read32(HALF_A_BLOCK) == REMOVE_TASK &&
                h.m.read32(HALF_B_BLOCK) == REMOVE_TASK)
                break;
            h.s.buttons = button_on_pass(pass) ? 0x10 : 0;
            for (uint32_t block : {CONTROLLER, HALF_A_BLOCK, HALF_B_BLOCK}) {
                if (h.m.read32(block) == REMOVE_TASK) continue;
                const size_t before = h.s.actions().size();
                h.pass(block);
                if (block == HALF_A_BLOCK && h.s.actions().size() > before) shown_a.push_back(h.s.actions().back());
            }
        }
        return pass;
    }
};

TEST(ContinueCountdownScene, CountsTenDigitsAndSignalsTheGameFlowTask) {
    Count c;
    const int passes = c.run(2000, [](int) { return false; });
    std::vector<uint16_t> expected;
    for (int digit = 9; digit >= 0; --digit) expected.push_back(static_cast<uint16_t>(0x200 + digit));
    EXPECT_EQ(c.shown_a, expected);
    EXPECT_EQ(c.h.m.read16(GAME_FLOW + 34), 0xFFEC);
    EXPECT_EQ(c.h.m.read16(CONTROLLER + 128), 0xFFFF);
    // Per digit: constructor 1, slide 10, hold 21, shrink 4 passes; the controller steps the
    // digit in the pass of the next constructor. After the digit 0: one pass to see it, one to
    // write the end code.
    EXPECT_EQ(passes, 10 * 36 + 2);
    EXPECT_EQ(c.h.s.count(SET_ACTION), 20);
}

TEST(ContinueCountdownScene, AButtonOnEveryPassHurriesEveryDigit) {
    int slow_passes = 0;
    {
        Count slow;  // one machine at a time: they share the processor state
        slow_passes = slow.run(2000, [](int) { return false; });
    }
    Count fast;
    const int fast_passes = fast.run(2000, [](int) { return true; });
    EXPECT_EQ(fast.h.m.read16(GAME_FLOW + 34), 0xFFEC);
    EXPECT_EQ(fast.shown_a.size(), 10u);
    // Each digit: constructor, snap, hold ended, shrink finished: 4 passes against 36.
    EXPECT_EQ(slow_passes, 10 * 36 + 2);
    EXPECT_EQ(fast_passes, 10 * 4 + 2);
    // Both halves snap on their first slide pass: the one sound per half A launch and per snap.
    int snaps = 0;
    for (uint16_t sound : fast.h.s.sounds()) snaps += sound == 0x1558;
    EXPECT_EQ(snaps, 20);
}

}  // namespace
