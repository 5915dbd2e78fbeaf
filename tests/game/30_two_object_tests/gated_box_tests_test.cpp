// The gated box tests: the code of A3's record (20-127, signed), A4 on the ground and bit 4 of
// A3's animation-flag byte in front of test_box_overlap; the return through two RTSes, and the
// starts inside the code test's BSR and at the exit in front of the grounded test.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t CODE_20 = 0x00F452, GROUNDED = 0x00F46C, GROUNDED_FLAG = 0x00F474, FLAGGED = 0x00F482;
constexpr uint32_t CURRENT = 0x100800, OTHER = 0x100500;
constexpr uint32_t CURRENT_RECORD = 0x102000, OTHER_RECORD = 0x102100;
constexpr uint32_t FAIL = 0xFFFFFFFF;

struct Inputs {
    uint8_t code = 20;          // A3's record, byte 0
    int16_t height = 0;         // A4's height word
    uint8_t flags = 0x10;       // A3's byte +106
    int16_t other_depth = 50;   // A4's depth is 50
};

// Two boxes that meet (as in the overlap tests: 20 apart, level) unless the inputs say otherwise.
void set_up(GameMachine& m, const Inputs& in) {
    for (uint32_t block : {CURRENT, OTHER}) {
        m.write16(block + 36, 50);
        m.write16(block + 106, 0);
    }
    m.write16(CURRENT + 32, 100);
    m.write16(OTHER + 32, 120);
    m.write16(CURRENT + 40, static_cast<uint16_t>(in.height));
    m.write16(OTHER + 36, static_cast<uint16_t>(in.other_depth));
    m.write8(OTHER + 106, in.flags);
    m.write8(CURRENT + 115, 0xFF);
    for (uint32_t record : {CURRENT_RECORD, OTHER_RECORD}) {
        m.write8(record + 1, 10);
        m.write8(record + 2, 0xF6);
        m.write8(record + 3, 0xFB);
        m.write8(record + 4, 5);
    }
    m.write8(OTHER_RECORD, in.code);
    m.a(4) = CURRENT;
    m.a(3) = OTHER;
    m.a(2) = CURRENT_RECORD;
    m.a(1) = OTHER_RECORD;
}

TEST(GatedBoxTests, ConditionsInFrontOfTheOverlapTest) {
    struct Case { const char* what; uint32_t entry; Inputs in; uint32_t d0; int64_t cycles; uint64_t instructions; };
    const Case cases[] = {
        {"grounded: on the ground, flagged", GROUNDED, {}, 0, 0, 0},
        {"grounded: height 1", GROUNDED, {.height = 1}, FAIL, 42, 4},
        {"grounded: flag clear", GROUNDED, {.flags = 0xEF}, FAIL, 72, 6},
        {"from the flag test: height 1 still meets", GROUNDED_FLAG, {.height = 1}, 0, 0, 0},
        {"from the flag test: flag clear", GROUNDED_FLAG, {.flags = 0x00}, FAIL, 48, 4},
        {"grounded: other depth", GROUNDED, {.other_depth = 49}, FAIL, 0, 0},
        {"flagged: meets", FLAGGED, {}, 0, 0, 0},
        {"flagged: other depth still meets", FLAGGED, {.other_depth = 49}, 0, 0, 0},
        {"flagged: flag clear", FLAGGED, {.flags = 0xEF}, FAIL, 48, 4},
        {"code 20", CODE_20, {.code = 20}, 0, 0, 0},
        {"code 127", CODE_20, {.code = 127}, 0, 0, 0},
        {"code 19", CODE_20, {.code = 19}, FAIL, 50, 6},
        {"code 128", CODE_20, {.code = 128}, FAIL, 50, 6},
        {"code 20, flag clear", CODE_20, {.code = 20, .flags = 0}, FAIL, 50 + 48 + 16, 5 + 4 + 1},
        {"code 20, height 1 still meets", CODE_20, {.code = 20, .height = 1}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_up(m, c.in);
        m.d(0) = 0x12345678;
        const auto start = counters();
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(m.d(0), c.d0);
        EXPECT_EQ(m.flag(FLAG_Z), c.d0 == 0 ? 1 : 0);
        if (c.cycles) expect_added(start, c.cycles, c.instructions);
        if (c.entry == CODE_20 && c.cycles) {
            EXPECT_EQ(m.d(1) & 0xFF, (c.in.code - 20) & 0xFF) << "the code less 20, when no box was read";
        }
        EXPECT_EQ(m.a(7), 0x10F000u);
    }
}

// Once the code passes, the answer comes back through the RTS of the overlap test to $00F462
// and the RTS there.
TEST(GatedBoxTests, CodeTestReturnsThroughItsOwnReturnPoint) {
    GameMachine m;
    set_up(m, Inputs{});
    m.a(7) -= 4;
    m.write32(m.a(7), 0x00ABCDE0);
    m.run_block(CODE_20);
    EXPECT_EQ(m.pc(), 0x00F474u);
    EXPECT_EQ(m.read32(m.a(7)), 0x00F462u);
    ASSERT_TRUE(m.run_until(0x00F462));
    EXPECT_EQ(m.d(0), 0u);
    const auto start = counters();
    m.run_block(0x00F462);
    expect_added(start, 16, 1);
    EXPECT_EQ(m.pc(), 0x00ABCDE0u);
    EXPECT_EQ(m.d(0), 0u);
}

TEST(GatedBoxTests, StartsInsideTheCodeTestAndAtTheExitBeforeTheGroundedTest) {
    GameMachine m;
    set_up(m, Inputs{});
    m.write8(CURRENT, 0x80);
    m.d(0) = 0;
    auto start = counters();
    ASSERT_TRUE(m.call(0x00F460));  // ORI.B #$75,(A4), then the exit after the RTS
    expect_added(start, 36, 3);
    EXPECT_EQ(m.read8(CURRENT), 0xF5u);
    EXPECT_EQ(m.d(0), FAIL);

    m.d(0) = 0;
    start = counters();
    ASSERT_TRUE(m.call(0x00F468));
    expect_added(start, 20, 2);
    EXPECT_EQ(m.d(0), FAIL);

    start = counters();
    ASSERT_TRUE(m.call(0x00F48E));
    expect_added(start, 16, 1);
}

TEST(GatedBoxTests, ShowNoDifferenceUnderVerification) {
    for (uint32_t entry : {CODE_20, 0x00F460u, 0x00F462u, 0x00F468u, GROUNDED, GROUNDED_FLAG, FLAGGED, 0x00F48Eu}) {
        SCOPED_TRACE(entry);
        GameMachine m;
        set_up(m, Inputs{});
        m.a(7) -= 4;
        m.write32(m.a(7), 0x00ABCDE0);
        expect_verified_block(m, entry);
    }
}

}  // namespace
