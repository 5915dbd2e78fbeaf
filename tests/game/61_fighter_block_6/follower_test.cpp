// The per-player follower bytes (bit 4, the numbered bit, the advance without a follower) and the
// follower object that trails its owner until its animation ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "57_fighter_block_2/block_2_fixture.h"

namespace {

using namespace block2;

// Drives the follower routines at their entry addresses and checks memory, registers and recorded
// calls. One byte pair holds each player's bits and another marks an active follower; the side
// byte of the fighter's +152 object picks the byte in both pairs. A non-zero active byte stops all
// three entry routines. Otherwise two of them test a bit, move it on and create the follower task,
// while the advance only rewrites the bits. The follower then trails its owner and, once its
// animation ends, clears the active byte, which lets the entry routines work again.
constexpr uint32_t BIT_4 = 0x04EA4E, NUMBERED_BIT = 0x04EAAA, ADVANCE = 0x04EB12, FOLLOWER = 0x04EB54,
                   FOLLOWER_FRAME = 0x04EB9C;
constexpr uint32_t FOLLOWER_BITS = 0x108BB2, FOLLOWER_ACTIVE = 0x108BB4, FOLLOWER_BLOCK = 0x100700;
constexpr uint32_t BIT_NUMBER = 182, COPY_PARENT_POSITION = 0x046C82, OBJECT_RECORD_INIT = 0x0121C0;

// The fighter at A4 whose +152 object is player `side`, with both players' bytes set apart.
struct Followers : Block2 {
    // Both bit bytes start as $5A, so a write to the wrong player's byte shows. A4 is left at the
    // fighter; tests of the follower object itself must move it to FOLLOWER_BLOCK.
    explicit Followers(uint8_t side = 1) {
        m.write8(SECOND + SIDE, side);
        m.write16(FOLLOWER_BITS, 0x5A5A);
        m.write16(FOLLOWER_ACTIVE, 0x0000);
        m.a(4) = P1;
        m.write16(FOLLOWER_BLOCK + PARENT, static_cast<uint16_t>(P1 - 0x100000));
        for (uint32_t r : {services::UPDATE_OBJECT, services::ADD_TO_DISPLAY_LIST, services::REMOVE_TASK,
                           OBJECT_RECORD_INIT})
            s.stand_in(r);
        // Gives the follower its owner's X and facing, so the test can measure the offset the
        // follower adds afterwards.
        s.stand_in(COPY_PARENT_POSITION, [](services::ServiceContext& g) {
            owner_in_a3(g);
            g.write16(g.a(4) + POS_X, g.read16(g.a(3) + POS_X));
            g.write8(g.a(4) + FACING, g.read8(g.a(3) + FACING));
        });
    }
    uint8_t bits(uint8_t side) const { return m.read8(FOLLOWER_BITS + side); }
    uint8_t active(uint8_t side) const { return m.read8(FOLLOWER_ACTIVE + side); }
};

TEST(Block6Followers, AnActiveFollowerKeepsEveryByte) {
    for (uint32_t routine : {BIT_4, NUMBERED_BIT, ADVANCE}) {
        Followers f;
        // $80 instead of the 1 the start routines write: the check is for non-zero, not for bit 0
        // or the value 1.
        f.m.write8(FOLLOWER_ACTIVE + 1, 0x80);
        f.m.write8(FOLLOWER_BITS + 1, 0xFF);
        ASSERT_TRUE(f.m.call(routine));
        EXPECT_EQ(f.bits(1), 0xFF);
        EXPECT_EQ(f.active(1), 0x80);
        EXPECT_TRUE(f.routines().empty());
        EXPECT_EQ(f.m.flag(FLAG_Z), 0);
        EXPECT_EQ(f.m.d(0), 1u);
        EXPECT_EQ(f.m.a(0), FOLLOWER_ACTIVE);
        EXPECT_EQ(f.m.a(3), SECOND);
    }
}

TEST(Block6Followers, BitFourBecomesBitZeroWithAFollower) {
    for (uint8_t side : {0, 1}) {
        Followers f(side);
        // $92 has bits 7, 4 and 1 set. Bit 4 is cleared and bit 0 set, the rest stay: $83.
        f.m.write8(FOLLOWER_BITS + side, 0x92);
        f.m.d(7) = 0x12340000;
        ASSERT_TRUE(f.m.call(BIT_4));
        EXPECT_EQ(f.bits(side), 0x83);
        EXPECT_EQ(f.bits(1 - side), 0x5A);
        EXPECT_EQ(f.active(side), 1);
        EXPECT_EQ(f.active(1 - side), 0);
        EXPECT_EQ(f.sounds(), (std::vector<uint16_t>{0x1AC4}));
        ASSERT_EQ(f.task_handlers(), (std::vector<uint32_t>{FOLLOWER}));
        // Only the low word of D7 is replaced, by $6000; the caller's high word $1234 goes through
        // to the new task.
        EXPECT_EQ(f.s.calls_to(CREATE_TASK).at(0).d(7), 0x12346000u);
        EXPECT_EQ(f.s.calls_to(CREATE_TASK).at(0).d(6), P1);
        EXPECT_EQ(f.m.a(1), FOLLOWER_BITS);
        EXPECT_EQ(f.m.d(0), side);
    }
}

TEST(Block6Followers, AClearBitMakesNoFollower) {
    for (uint32_t routine : {BIT_4, NUMBERED_BIT, ADVANCE}) {
        Followers f;
        f.m.write8(FOLLOWER_BITS + 1, 0xEE);  // bits 0 and 4 clear
        // Number 0 makes the two numbered routines test bit 0, which $EE has clear, just as it has
        // bit 4 clear for the first routine.
        f.m.write8(P1 + BIT_NUMBER, 0x00);
        ASSERT_TRUE(f.m.call(routine));
        EXPECT_EQ(f.bits(1), 0xEE);
        EXPECT_EQ(f.active(1), 0);
        EXPECT_TRUE(f.routines().empty());
    }
}

TEST(Block6Followers, TheNumberedBitMovesOnAndWraps) {
    // The numbered bit is cleared and the next one set, others kept: $0A with number 3 loses bit 3
    // and gains bit 4, giving $12. Number 5 goes on to 6 and wraps to 0. Bit numbers count modulo
    // 8, so $FF tests bit 7 and its successor is 0, while $80 tests bit 0 and moves on to $81, bit
    // 1.
    struct Case {
        uint8_t number, before, after;
    } cases[] = {{0x02, 0x04, 0x08}, {0x05, 0x21, 0x01}, {0xFF, 0x80, 0x01}, {0x80, 0x41, 0x42}, {0x03, 0x0A, 0x12}};
    for (const Case& c : cases) {
        Followers f;
        f.m.write8(FOLLOWER_BITS + 1, c.before);
        f.m.write8(P1 + BIT_NUMBER, c.number);
        ASSERT_TRUE(f.m.call(NUMBERED_BIT));
        EXPECT_EQ(f.bits(1), c.after) << int(c.number);
        EXPECT_EQ(f.active(1), 1);
        EXPECT_EQ(f.sounds(), (std::vector<uint16_t>{0x1AC4}));
        EXPECT_EQ(f.task_handlers(), (std::vector<uint32_t>{FOLLOWER}));
        EXPECT_EQ(f.m.a(1), FOLLOWER_BITS);
    }
}

TEST(Block6Followers, TheAdvanceClearsTheOtherBitsWithoutAFollower) {
    // Here the whole byte is replaced by the next bit: $F4 with number 2 becomes $08, where the
    // numbered-bit routine would have kept bits 4 to 7.
    struct Case {
        uint8_t number, before, after;
    } cases[] = {{0x02, 0xF4, 0x08}, {0x05, 0x21, 0x01}, {0xFF, 0x81, 0x01}};
    for (const Case& c : cases) {
        Followers f;
        f.m.write8(FOLLOWER_BITS + 1, c.before);
        f.m.write8(P1 + BIT_NUMBER, c.number);
        ASSERT_TRUE(f.m.call(ADVANCE));
        EXPECT_EQ(f.bits(1), c.after) << int(c.number);
        EXPECT_EQ(f.bits(0), 0x5A);
        EXPECT_EQ(f.active(1), 0);
        EXPECT_TRUE(f.routines().empty());
    }
}

TEST(Block6Followers, ActiveIsSetEvenWhenNoTaskWasFree) {
    Followers f;
    // Plays a failed creation: D7 comes back as -1 and A1 points elsewhere. The routine must still
    // load A1 with FOLLOWER_BITS afterwards and leave the -1 in D7.
    f.s.stand_in(CREATE_TASK, [](services::ServiceContext& g) {
        g.d(7) = 0xFFFFFFFF;
        g.a(1) = 0x100900;
    });
    f.m.write8(FOLLOWER_BITS + 1, 0x10);
    ASSERT_TRUE(f.m.call(BIT_4));
    EXPECT_EQ(f.active(1), 1);
    EXPECT_EQ(f.bits(1), 0x01);
    EXPECT_EQ(f.m.d(7), 0xFFFFFFFFu);
    EXPECT_EQ(f.m.a(1), FOLLOWER_BITS);
}

TEST(Block6Followers, TheFollowerStartsAndTrailsItsOwnerByEight) {
    for (uint8_t facing : {0x00, 0x80, 0x01}) {
        Followers f;
        f.m.write8(P1 + FACING, facing);
        f.m.write16(P1 + POS_X, 0x0200);
        f.m.a(4) = FOLLOWER_BLOCK;
        // Non-zero motion values make the clearing at the start visible.
        for (uint32_t l : motion_longs()) f.m.write32(FOLLOWER_BLOCK + l, 0x11111111);
        f.m.write32(FOLLOWER_BLOCK + HANDLER, FOLLOWER);
        ASSERT_TRUE(f.m.call(FOLLOWER));
        EXPECT_EQ(f.s.calls_to(OBJECT_RECORD_INIT).at(0).a(0), 0x04EA3Eu);
        EXPECT_TRUE(f.motion_cleared_of(FOLLOWER_BLOCK));
        EXPECT_EQ(f.actions(), (std::vector<uint16_t>{0x0118}));
        EXPECT_EQ(f.m.read32(FOLLOWER_BLOCK + HANDLER), FOLLOWER_FRAME);
        // Any non-zero facing puts the follower eight to the left, $0200 - 8 = $01F8; zero puts it
        // at $0208.
        EXPECT_EQ(f.m.read16(FOLLOWER_BLOCK + POS_X), facing ? 0x01F8 : 0x0208);
        EXPECT_EQ(f.routines().back(), services::ADD_TO_DISPLAY_LIST);
    }
}

TEST(Block6Followers, TheEndedFollowerClearsItsPlayersActiveByteAndGoes) {
    for (uint8_t side : {0, 1}) {
        Followers f(side);
        // Both players are active, so clearing the wrong byte, or both, would fail.
        f.m.write16(FOLLOWER_ACTIVE, 0x0101);
        f.m.a(4) = FOLLOWER_BLOCK;
        f.m.write8(FOLLOWER_BLOCK + ANIM_FLAGS, 0x80);
        f.m.write16(FOLLOWER_BLOCK + POS_X, 0x0300);
        ASSERT_TRUE(f.m.call(FOLLOWER_FRAME));
        EXPECT_EQ(f.active(side), 0);
        EXPECT_EQ(f.active(1 - side), 1);
        EXPECT_EQ(f.routines(), (std::vector<uint32_t>{services::REMOVE_TASK}));
        // The X position is untouched because the end is tested before the owner's position is
        // copied.
        EXPECT_EQ(f.m.read16(FOLLOWER_BLOCK + POS_X), 0x0300);
    }
}

}  // namespace
