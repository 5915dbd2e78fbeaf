// The request check routines with their cancel tail, and the action resets with the common
// flag reset they share.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "56_shared_fighter_library_and_fighter_block_1/library_fixture.h"
#include "task_block.h"

namespace {

using namespace library;

using task_block::HEIGHT, task_block::HIT_CODE, task_block::ATTACK_BITS;
constexpr uint32_t CHILD = 160, BYTE_163 = 163, FLAGS_205 = 205;
// One byte per player starting here: the $0455DA cases set +0 for player 0 and +1 for player 1,
// and a byte set for the other player must not keep the request.
constexpr uint32_t PENDING = 0x108A9D;
constexpr uint8_t REQUEST_VALUE = 0x0C;

// Seeds the fighter's request with a nonzero value, so a routine that leaves it alone can be told
// from one that runs the cancel tail. Any change to the byte counts as cancelled, not just a
// clear.
struct Check : Library {
    Check() { m.write8(P1 + REQUEST, REQUEST_VALUE); }
    bool kept() const { return m.read8(P1 + REQUEST) == REQUEST_VALUE; }
};

TEST(RequestChecks, KeepOrCancel) {
    using Setup = std::function<void(Check&)>;
    struct Case {
        const char* what;
        uint32_t entry;
        Setup setup;
        bool kept;
    };
    auto height = [](uint32_t h) { return [=](Check& c) { c.m.write32(P1 + HEIGHT, h); }; };
    // The three $045560 boundary rows pin an unsigned compare of the height's upper word with $28:
    // $00280000 passes, $00278000 has the word $27 and fails, and $8000 passes although it would
    // be negative as a signed word. The rows with one bit pattern and its complement, such as $02
    // and $FD, show that the neighbouring bits do not count.
    const Case cases[] = {
        {"$045560 at height $00280000", 0x045560, height(0x00280000), true},
        {"$045560 at an integer word of $8000", 0x045560, height(0x80000000), true},
        {"$045560 at height $00278000", 0x045560, height(0x00278000), false},
        {"$045560 at height $0000FFFF", 0x045560, height(0x0000FFFF), false},
        {"$045560 on the ground", 0x045560, height(0), false},
        {"$045560 with a child", 0x045560, [](Check& c) { c.m.write32(P1 + HEIGHT, 0x00300000); c.m.write8(P1 + CHILD, 1); }, false},
        {"$04557C on the ground with +163", 0x04557C, [](Check& c) { c.m.write8(P1 + BYTE_163, 1); }, true},
        {"$04557C without +163", 0x04557C, [](Check&) {}, false},
        {"$04557C in the air", 0x04557C, [](Check& c) { c.m.write8(P1 + BYTE_163, 1); c.m.write32(P1 + HEIGHT, 1); }, false},
        {"$04558E with bit 1 of $10E003", 0x04558E, [](Check& c) { c.m.write8(GAME_FLAGS_3, 0x02); }, true},
        {"$04558E with the opponent's child", 0x04558E, [](Check& c) { c.m.write8(P2 + CHILD, 1); }, true},
        {"$04558E with neither", 0x04558E, [](Check& c) { c.m.write8(GAME_FLAGS_3, 0xFD); }, false},
        {"$04558E in the air", 0x04558E, [](Check& c) { c.m.write8(GAME_FLAGS_3, 0x02); c.m.write32(P1 + HEIGHT, 1); }, false},
        {"$0455B6 against an idle opponent", 0x0455B6, [](Check& c) { c.m.write32(P2 + ATTACK_BITS, 0xFFFFE0C7); }, true},
        {"$0455B6 against an attacking opponent", 0x0455B6, [](Check& c) { c.m.write32(P2 + ATTACK_BITS, 0x00000008); }, false},
        {"$0455B6 with the opponent's +135", 0x0455B6, [](Check& c) { c.m.write8(P2 + 135, 1); }, false},
        {"$0455B6 in the air", 0x0455B6, height(0x00010000), false},
        {"$0455DA with a dispatch pending", 0x0455DA, [](Check& c) { c.m.write8(P1 + PLAYER, 1); c.m.write8(PENDING + 1, 1); }, true},
        {"$0455DA with the other player's pending", 0x0455DA, [](Check& c) { c.m.write8(P1 + PLAYER, 1); c.m.write8(PENDING, 1); }, false},
        {"$0455DA in the air", 0x0455DA, [](Check& c) { c.m.write8(PENDING, 1); c.m.write32(P1 + HEIGHT, 1); }, false},
        {"$0455F6 with bit 1 of +205 and hit code 5", 0x0455F6, [](Check& c) { c.m.write8(P1 + FLAGS_205, 2); c.m.write8(P1 + HIT_CODE, 5); }, false},
        {"$0455F6 with bit 1 of +205 and hit code 7", 0x0455F6, [](Check& c) { c.m.write8(P1 + FLAGS_205, 2); c.m.write8(P1 + HIT_CODE, 7); }, false},
        {"$0455F6 with hit code 5 and 7 in the bytes around it and at A5's +180", 0x0455F6, [](Check& c) {
             c.m.write8(P1 + FLAGS_205, 2);
             c.m.write8(P1 + HIT_CODE, 5);
             c.m.write8(P1 + HIT_CODE - 1, 7);
             c.m.write8(P1 + HIT_CODE + 1, 7);
             c.m.write8(c.m.a(5) + HIT_CODE, 7);  // both compares read the fighter's own byte
         }, false},
        {"$0455F6 without bit 1", 0x0455F6, [](Check&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new machine for each row, because the setups write only the fields they care about and
        // rely on the rest being as the fixture left it.
        Check k;
        c.setup(k);
        ASSERT_TRUE(k.m.call(c.entry));
        EXPECT_EQ(k.kept(), c.kept);
        if (!c.kept) {
            EXPECT_EQ(k.m.flag(FLAG_Z), 1);  // the tail's CLR.B
        }
    }
}

TEST(RequestChecks, OpponentNotAttackingLeavesTheMaskedBitsInD0) {
    Check k;
    // The idle row above shows that no bit of $FFFFE0C7 counts, so the mask lies within $00001F38.
    // Here the upper word is dropped and bit 3 stays, which leaves $00000008 in D0 for the caller
    // to see.
    k.m.write32(P2 + ATTACK_BITS, 0xFFFF0008);
    ASSERT_TRUE(k.m.call(0x0455B6));
    EXPECT_EQ(k.m.d(0), 0x00000008u);
    EXPECT_EQ(k.m.a(3), P2);
}

TEST(RequestChecks, CompareOperandsReadAsAnOrThatWritesItsByteBack) {
    Check k;
    k.m.a(0) = 0x10C000;
    k.m.write8(0x10C000 + 166, 0x5A);
    // run_block starts in the middle of a routine, so the return address is put on the stack by
    // hand. Finding it in the program counter afterwards proves that the block ran through to its
    // RTS.
    k.m.a(7) -= 4;
    k.m.write32(k.m.a(7), 0x00ABCDEE);
    k.m.run_block(0x045574);
    // The OR writes back what it read, so the byte at A0+166 must come out unchanged; the request
    // must survive as well, since this path does not reach the cancel tail.
    EXPECT_EQ(k.m.read8(0x10C000 + 166), 0x5A);
    EXPECT_EQ(k.m.pc(), 0x00ABCDEEu);
    EXPECT_TRUE(k.kept());
}

// Gives every field the resets may touch a nonzero start value that differs from its expected
// result, so that a missed clear and an unwanted clear both show up.
struct Reset : Library {
    static constexpr uint32_t MOTION[] = {76, 80, 216, 220, 52, 56, 60, 40, 68, 72};
    Reset() {
        m.write8(P1 + FACING, 0x80);
        m.write8(P1 + FACING_SAVED, 0x11);
        m.write8(P1 + FACING_VALUE, 0x01);
        for (uint32_t f : {168u, 161u, 170u, 171u}) m.write8(P1 + f, 0x77);
        // $F5 has bits 5 to 7 set along with bits 0, 2 and 4. The reset drops the top three and
        // keeps the rest: $F5 and $1F give $15, which is also left in the low byte of D1.
        m.write8(P1 + FLAGS_205, 0xF5);
        m.write16(P1 + 184, 0x1234);
        for (uint32_t f : MOTION) m.write32(P1 + f, 0x01010101);
        m.write32(P1 + ATTACK_BITS, 0x00000042);
        m.d(1) = 0xAABBCCDD;
    }
    static constexpr uint32_t FACING_VALUE = 132;
};

TEST(ActionResets, FlagsFacingMotionAndAttackLong) {
    struct Case {
        const char* what;
        uint32_t entry;
        bool motion;        // clears the motion and sets the attack long
        bool clears_184;
        uint8_t facing, facing_saved;
    };
    // The four entries do less and less: the first also clears the word +184, the second still
    // clears the motion and sets the attack long, the third takes the facing from +132, and the
    // last leaves the facing alone and copies it to the saved byte.
    const Case cases[] = {
        {"reset_fighter_state", 0x045624, true, true, 0x01, 0x01},
        {"reset_fighter_action", 0x045628, true, false, 0x01, 0x01},
        {"reset_action_flags", 0x045676, false, false, 0x01, 0x01},
        {"the common flag reset", 0x045694, false, false, 0x80, 0x80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset r;
        ASSERT_TRUE(r.m.call(c.entry));
        EXPECT_EQ(r.m.read8(P1 + FACING), c.facing);
        EXPECT_EQ(r.m.read8(P1 + FACING_SAVED), c.facing_saved);
        // The facing held on entry ends up in +133 for all four entries, even where FACING itself
        // is then replaced by the $01 from +132. Reading it after the replacement would give $01
        // here.
        EXPECT_EQ(r.m.read8(P1 + 133), 0x80);
        for (uint32_t f : {168u, 161u, 170u, 171u}) EXPECT_EQ(r.m.read8(P1 + f), 0) << f;
        EXPECT_EQ(r.m.read8(P1 + FLAGS_205), 0x15);
        // The upper three bytes of D1 must survive, which shows that the flags are handled as a
        // byte and not as a word or long.
        EXPECT_EQ(r.m.d(1), 0xAABBCC15u);
        EXPECT_EQ(r.m.read16(P1 + 184), c.clears_184 ? 0 : 0x1234);
        for (uint32_t f : Reset::MOTION) EXPECT_EQ(r.m.read32(P1 + f), c.motion ? 0u : 0x01010101u) << f;
        EXPECT_EQ(r.m.read32(P1 + ATTACK_BITS), c.motion ? 0x80000000u : 0x00000042u);
        if (c.motion) {
            // The flags on return match the $80000000 of the attack long, negative and not zero,
            // rather than the zero of the motion clears.
            EXPECT_EQ(r.m.flag(FLAG_N), 1);
            EXPECT_EQ(r.m.flag(FLAG_Z), 0);
        }
    }
}

}  // namespace
