// Every state's tail: update_fighter_object, add_object_to_hit_list, then the closing mark +183
// set only while +175 is clear (its neighbours and the byte at A5 + 175 set, so that a test of
// the wrong byte shows).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_4_fixture.h"

namespace {

using namespace block4;

// One row per state: the address to run, the object whose bytes are seeded and checked, and the
// animation flags it enters with.
struct Tail {
    uint32_t state, block;
    uint8_t anim;  // +126 as the pass finds it
};

const Tail TAILS[] = {
    {0x049AA0, P1, 0x00},      {0x049B04, P1, 0x00},      {0x049C60, P1, 0x00},      {0x049CC6, P1, 0x00},
    {0x049B8C, PARTNER, 0x00}, {0x049D50, PARTNER, 0x00}, {0x049BC0, PARTNER, 0x00}, {0x049D86, PARTNER, 0x00},
    {0x049E26, P1, 0x00},      {0x049E78, P1, 0x00},      {0x049F34, P1, 0x00},      {0x049F86, P1, 0x00},
    {0x04A042, P1, 0x00},      {0x04A090, P1, 0x00},      {0x04A0FA, P1, 0x00},      {0x04A1FE, P1, 0x00},
    {0x04A268, P1, 0x00},      {0x04A282, P1, 0x00},      {0x04A34C, P1, 0x00},      {0x04A3AC, P1, 0x00},
    {0x04A3C6, P1, 0x00},      {0x04A472, P1, 0x00},      {0x04A4F0, P1, 0x00},      {0x04A508, P1, 0x00},
    {0x04A532, P1, 0x00},      {0x04A58A, P1, 0x00},      {0x04A9A4, P1, 0x80},      {0x04A9F2, P1, 0x00},
    {0x04AA66, P1, 0x00},      {0x04AAC4, P1, 0x00},      {0x04AADC, P1, 0x00},      {0x04AAE6, P1, 0x00},
    {0x04AC28, P1, 0x80},      {0x04AC76, P1, 0x00},      {0x04ACEE, P1, 0x00},      {0x04AD64, P1, 0x00},
    {0x04AD7E, P1, 0x00},      {0x04AE36, P1, 0x00},      {0x04AE9A, P1, 0x00},      {0x04AEDE, P1, 0x00},
    {0x04AF48, P1, 0x00},
};

TEST(Block4Tails, ClosingMarkOnlyWhileTheBlockByteIsClear) {
    for (const Tail& t : TAILS) {
        // 1 and 0x80 both have to block, so a test of only the low bit or only the sign would fail
        // one of them.
        for (uint8_t blocked : {uint8_t{0}, uint8_t{1}, uint8_t{0x80}}) {
            // The state prints in decimal: 0x049AA0 appears as 301728.
            SCOPED_TRACE(testing::Message() << t.state << " +175 " << int(blocked));
            Block4 b;
            b.steps_vspeed = true;
            b.vspeed_after = 0x10000;
            // The action goes to P1 even for PARTNER rows.
            b.m.write16(P1 + ACTION, t.state == 0x049B8C ? 0xAB : 0xAF);
            b.m.write16(P1 + HEIGHT, 20);
            // The low byte, 0x20, is a trail count that creates no trail.
            b.m.write16(P1 + TIMER, 0x0520);  // the high byte is $04A532's count
            // From 5 the countdown states only step to 4; at 1 they would restart an action.
            b.m.write8(P1 + LIST_TIMER, 5);
            // A count of 0 would borrow in $04A58A and leave through END_AFTER_ANIMATION instead
            // of this tail.
            b.m.write8(P1 + PHASE_COUNTDOWN, 5);
            b.m.write8(0x108000 + CLOSING_CHECK, 0xFF);  // the same offset from A5
            b.m.write8(t.block + CLOSING_CHECK - 1, 0xFF);
            b.m.write8(t.block + CLOSING_CHECK + 1, 0xFF);
            b.m.write8(t.block + CLOSING_CHECK, blocked);
            // 0x55 is neither 0 nor 1, so an untouched mark differs from a cleared or a set one.
            b.m.write8(t.block + CLOSING_MARK, 0x55);
            // The 0x66 on each side shows a write wider than a byte.
            b.m.write8(t.block + CLOSING_MARK - 1, 0x66);
            b.m.write8(t.block + CLOSING_MARK + 1, 0x66);
            b.m.write8(t.block + ANIM_FLAGS, t.anim);
            ASSERT_TRUE(b.pass_in(t.block, t.state));
            const std::vector<uint32_t> r = b.routines();
            // Guards the size() - 2 index below, which would wrap on a shorter list.
            ASSERT_GE(r.size(), 2u);
            // Only the last two calls are compared, as what runs before them depends on the state.
            EXPECT_EQ(r[r.size() - 2], UPDATE_FIGHTER);
            EXPECT_EQ(r.back(), HIT_LIST);
            EXPECT_EQ(b.m.read8(t.block + CLOSING_MARK), blocked ? 0x55 : 0x01);
            EXPECT_EQ(b.m.read8(t.block + CLOSING_MARK - 1), 0x66);
            EXPECT_EQ(b.m.read8(t.block + CLOSING_MARK + 1), 0x66);
            // Never written here, so a mark stored relative to A5 would show as non-zero.
            EXPECT_EQ(b.m.read8(0x108000 + CLOSING_MARK), 0x00);
            // Whichever handler is installed, its long must fit in 24 bits.
            EXPECT_EQ(b.m.read32(t.block + HANDLER) & 0xFF000000u, 0u);
        }
    }
}

}  // namespace
