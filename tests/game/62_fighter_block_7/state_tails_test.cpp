// The standard tail of every state that has one: byte +183 := 1 while +175 is 0, kept
// otherwise; the bytes beside them are neither read nor written.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "leap_fixture.h"

namespace {

using namespace block7;

// One state handler whose pass must end in the tail; the count makes a state that counts passes
// run out instead of branching elsewhere.
struct Tail {
    const char* name;
    uint32_t state;
    uint16_t count;  // word +164 where the state counts passes
};

// Each address is a handler run by itself. The count stays 0 even in the last row, since that
// state must find it run out to reach the tail.
const Tail tails[] = {
    {"leap 186 ground", 0x050A0C, 0}, {"leap 186 air", 0x050A6C, 0},  {"leap 190 ground", 0x050B40, 0},
    {"leap 190 air", 0x050BA0, 0},    {"air attack fall", 0x050DC0, 0}, {"air attack landing", 0x050E40, 0},
    {"chain S1", 0x05109E, 0},        {"chain S2", 0x0510C0, 0},       {"chain S3", 0x05111C, 0},
    {"chain S4", 0x051178, 0},        {"chain S5", 0x05119A, 0},       {"chain S6", 0x0511F6, 0},
    {"chain S7", 0x051252, 0},        {"chain S8", 0x051274, 0},       {"chain S9", 0x0512AE, 0},
    {"chain S10", 0x0512EA, 0},       {"chain S11", 0x051338, 0},      {"push S1", 0x0513C0, 0},
    {"push S2", 0x0513E2, 0},         {"push S3", 0x051438, 0},        {"push S4", 0x051480, 0},
    {"push S5", 0x0514B6, 0},         {"push S6", 0x0514FA, 0},        {"push S7", 0x051534, 0},
    {"push S8", 0x051560, 0},         {"push S9", 0x05159A, 0},        {"push S10", 0x0515DE, 0},
    {"push S11", 0x051628, 0},        {"push S12", 0x051684, 0},       {"push S13", 0x0516FC, 0},
    {"push S14", 0x051734, 0},        {"jump air, count run out", 0x051868, 0},
};

// The values 0x01 and 0x80 show that a nonzero byte +175 counts whichever bit is set, not just the
// lowest or the sign.
TEST(Block7StateTails, Byte183FollowsByte175) {
    for (const Tail& t : tails)
        for (uint8_t marks : {0x00, 0x01, 0x80}) {
            SCOPED_TRACE(t.name);
            Block7Leaps b;
            b.m.write16(P1 + 164, t.count);
            // Bytes +174 and +176 stay 0 while +175 varies, so a state testing a neighbour by
            // mistake would write 1 where 0x55 must survive.
            b.m.write8(P1 + 174, 0x00);
            b.m.write8(P1 + BYTE_175, marks);
            b.m.write8(P1 + 176, 0x00);
            b.m.write8(P1 + 182, 0x66);
            // 0x55 is neither 0 nor 1, so a kept byte can't be mistaken for a cleared or a set
            // one.
            b.m.write8(P1 + BYTE_183, 0x55);
            b.m.write8(P1 + 184, 0x77);
            ASSERT_TRUE(b.pass(t.state));
            EXPECT_EQ(b.routines().back(), HIT_LIST);
            EXPECT_EQ(b.m.read8(P1 + BYTE_183), marks == 0 ? 1 : 0x55) << int(marks);
            EXPECT_EQ(b.m.read8(P1 + 182), 0x66);
            EXPECT_EQ(b.m.read8(P1 + 184), 0x77);
            // The handler is unchanged, so the tail was reached by waiting in the state, not by
            // moving to the next.
            EXPECT_EQ(b.handler(), t.state);
        }
}

}  // namespace
