// The virtual pad: the stick and button codes become the fighter's pad byte, with the newly set
// bits and a button latch of four more frames.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "decision_fixture.h"
#include "game_checks.h"

namespace {

using namespace decision;

constexpr uint32_t DIRECTIONS = 0x05B662, MIRRORED = 0x05B66B;
constexpr uint8_t SLOT = 3;
constexpr uint32_t RECORD = PAD_RECORDS + 4 * SLOT;

struct PadMachine : DecisionMachine {
    PadMachine() {
        rom_bytes(DIRECTIONS, {0x00, 0x01, 0x02, 0x04, 0x08, 0x05, 0x06, 0x09, 0x0A,    // by stick code
                               0x00, 0x01, 0x02, 0x08, 0x04, 0x09, 0x0A, 0x05, 0x06});  // mirrored
        m.write8(FIGHTER + tb::SLOT, SLOT);
    }
    // One frame with these codes; the record afterwards.
    std::array<uint8_t, 4> frame(uint8_t stick, uint8_t button) {
        set_block8(cb::STICK, stick);
        set_block8(cb::BUTTON, button);
        EXPECT_TRUE(m.call(WRITE_CONTROL_BLOCK_PAD));
        return {m.read8(RECORD), m.read8(RECORD + 1), m.read8(RECORD + 2), m.read8(RECORD + 3)};
    }
};

TEST(VirtualPad, ByteFromTheTablesByFacing) {
    struct Case { uint8_t facing, stick, button, pad; };
    // Button codes 1 and 3 are A and C (the table's first bytes are fixed by the entry inside it).
    const Case cases[] = {{0, 3, 1, 0x14}, {1, 3, 1, 0x18}, {0x01, 4, 3, 0x44}, {0x80, 4, 0, 0x04}, {0, 0, 5, 0x30}};
    for (const Case& c : cases) {
        PadMachine f;
        f.m.write8(FIGHTER + tb::FACING, c.facing);
        auto r = f.frame(c.stick, c.button);
        EXPECT_EQ(r[0], c.pad) << int(c.facing) << " " << int(c.stick);
        EXPECT_EQ(f.m.a(0), RECORD);
        EXPECT_EQ(f.m.a(1), 0x05B674u);
    }
}

TEST(VirtualPad, LatchLastsFourFramesAfterThePress) {
    PadMachine f;
    auto first = f.frame(0, 1);  // A
    EXPECT_EQ(first, (std::array<uint8_t, 4>{0x10, 0x10, 0x10, 4}));
    for (uint8_t timer : {3, 2, 1, 0}) {
        auto r = f.frame(0, 1);
        EXPECT_EQ(r, (std::array<uint8_t, 4>{0x10, 0x10, 0x00, timer}));
    }
    auto fifth = f.frame(0, 1);  // the timer wraps: the latch is gone
    EXPECT_EQ(fifth, (std::array<uint8_t, 4>{0x10, 0x00, 0x00, 0xFF}));
    auto sixth = f.frame(0, 1);
    EXPECT_EQ(sixth, (std::array<uint8_t, 4>{0x10, 0x00, 0x00, 0xFE}));
}

TEST(VirtualPad, SecondButtonReplacesTheLatch) {
    PadMachine f;
    f.frame(0, 1);                        // A
    f.frame(0, 1);
    auto r = f.frame(2, 5);               // A and B held, B new, with down newly pressed
    EXPECT_EQ(r, (std::array<uint8_t, 4>{0x32, 0x22, 0x22, 4}));
}

TEST(VirtualPad, NewDirectionWithoutButton) {
    PadMachine f;
    f.frame(0, 1);
    auto r = f.frame(1, 1);  // up newly pressed, A still held
    EXPECT_EQ(r, (std::array<uint8_t, 4>{0x11, 0x11, 0x01, 3}));
    auto later = f.frame(2, 0);  // down new, the latch's directions are this frame's only
    EXPECT_EQ(later, (std::array<uint8_t, 4>{0x02, 0x12, 0x02, 2}));
}

TEST(VirtualPad, EntriesInsideTheRoutineAndTheButtonTable) {
    {  // $05B61E: the record update alone, D0 = the pad byte, D1 = 4 x slot
        PadMachine f;
        f.m.d(0) = 0x40;
        f.m.d(1) = 4 * SLOT;
        ASSERT_TRUE(f.m.call(0x05B61E));
        EXPECT_EQ(f.m.read8(RECORD), 0x40);
        EXPECT_EQ(f.m.read8(RECORD + 3), 4);
    }
    {  // $05B608: from the button code on, with D0.w and A0 as found
        PadMachine f;
        f.m.a(0) = 0x05B662;
        f.m.a(1) = 0x05B674;
        f.m.d(0) = 2;
        f.set_block8(cb::BUTTON, 3);
        ASSERT_TRUE(f.m.call(0x05B608));
        EXPECT_EQ(f.m.read8(RECORD), 0x42);
    }
    {  // $05B674: ORI.B #$40,(A0); the byte at A0 + D5 - 112 into D0; then on at $05B61E
        PadMachine f;
        f.m.a(0) = 0x109800;
        f.m.write8(0x109800, 0x01);
        f.m.d(5) = 0xFFFF0030;  // D5.W: the whole of D5 would read program ROM at $0F97C0
        f.m.write8(0x109800 + 0x30 - 112, 0x08);
        ASSERT_NE(f.m.read8(0x0F97C0) | 0x10, 0x18);
        f.m.d(0) = 0x10;
        f.m.d(1) = 4 * SLOT;
        ASSERT_TRUE(f.m.call(0x05B674));
        EXPECT_EQ(f.m.read8(0x109800), 0x41);
        EXPECT_EQ(f.m.read8(RECORD), 0x18);
    }
}

}  // namespace
