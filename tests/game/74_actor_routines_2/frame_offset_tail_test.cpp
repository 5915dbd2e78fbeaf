// The entries in the tail of the paired-move alignment: the byte load of +181 decoded from its
// second word, the test of bit 1, and the actor's move to the related object's x plus the offset.
#include <gtest/gtest.h>

#include <cstdint>

#include "hold_fixture.h"

namespace {

using namespace holds;

struct Tail {
    HoldRun r;
    Tail(uint16_t d0, uint8_t d1) {
        r.m.a(3) = HELD;
        r.m.write16(ACTOR + 32, 100);
        r.m.write16(HELD + 32, 300);
        r.m.write16(ACTOR + 34, 0x4444);
        r.m.write16(ACTOR + 44, 0x5555);
        r.m.d(0) = 0xABCD0000u | d0;
        r.m.d(1) = 0x12345600u | d1;
    }
};

TEST(HoldsFrameOffsetTail, TheBitTestMovesOneObjectOrTheOther) {
    struct Case {
        uint32_t entry;
        uint8_t d1;
        uint16_t actor_x, held_x;
    };
    const Case cases[] = {
        {0x066002, 0x02, 100, 100 - 20}, {0x066002, 0xFF, 100, 80},  {0x066002, 0xFD, 320, 300},
        {0x066002, 0x00, 320, 300},      {0x066008, 0x02, 320, 300},
    };
    for (const Case& c : cases) {
        Tail t(20, c.d1);
        ASSERT_TRUE(t.r.m.call(c.entry));
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " d1 " << int(c.d1));
        EXPECT_EQ(t.r.m.read16(ACTOR + 32), c.actor_x);
        EXPECT_EQ(t.r.m.read16(HELD + 32), c.held_x);
        EXPECT_EQ(t.r.m.read16(ACTOR + 34), 0x4444);
        EXPECT_EQ(t.r.m.read16(ACTOR + 44), 0x5555);
    }
}

TEST(HoldsFrameOffsetTail, TheDecodeFromTheByteLoadWritesWorkRamBeforeTheActorMoves) {
    Tail t(20, 0x02);  // bit 1 is not tested on this path
    t.r.m.d(6) = 0xFFF0;  // -16: the long at A5 + 10 - 16
    const uint32_t target = 0x108000 + 10 - 16;
    t.r.m.write32(target, 0x80000000);
    ASSERT_TRUE(t.r.m.call(0x066000));
    EXPECT_EQ(t.r.m.read32(target), 0x82010002u);
    EXPECT_EQ(t.r.m.read16(ACTOR + 32), 320);
    EXPECT_EQ(t.r.m.read16(HELD + 32), 300);

    Tail plain(20, 0x00);
    plain.r.m.d(6) = 0xFFF0;
    plain.r.m.write32(target, 0x80000000);
    ASSERT_TRUE(plain.r.m.call(0x066008));
    EXPECT_EQ(plain.r.m.read32(target), 0x80000000u);
}

// Both exits of the bit test return from the translated code in one native run: neither path is
// left for the interpreter to finish.
TEST(HoldsFrameOffsetTail, BothExitsOfTheBitTestReturnFromTheTranslatedRoutine) {
    struct Case {
        uint8_t d1;
        uint16_t actor_x, held_x;
    };
    const Case cases[] = {{0x02, 100, 80}, {0x00, 320, 300}};
    for (const Case& c : cases) {
        Tail t(20, c.d1);
        t.r.m.a(7) -= 4;
        t.r.m.write32(t.r.m.a(7), GameMachine::RETURN_SENTINEL);
        const uint32_t stack = t.r.m.a(7);
        NativeRoutine routine = lookup_entry(0x066002);
        ASSERT_NE(routine, nullptr);
        t.r.m.pc() = 0x066002;
        routine();
        SCOPED_TRACE(int(c.d1));
        EXPECT_EQ(t.r.m.pc(), GameMachine::RETURN_SENTINEL);
        EXPECT_EQ(t.r.m.a(7), stack + 4);
        EXPECT_EQ(t.r.m.read16(ACTOR + 32), c.actor_x);
        EXPECT_EQ(t.r.m.read16(HELD + 32), c.held_x);
    }
}

}  // namespace
