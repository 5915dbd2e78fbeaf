// Reading and dispatching the action request, the pending-flag transfer, the per-type byte
// look-up, and the request table words entered as code.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "56_shared_fighter_library_and_fighter_block_1/library_fixture.h"

namespace {

using namespace library;

// Checks how a fighter's request byte becomes a jump and how a player's pending flag is handed
// over. The dispatcher takes the fighter's type to pick a table, moves the pending flag into D7,
// reads the request and, if there is one, jumps through that table's entry. The tests patch long
// pointers in ROM so that both table levels lead to addresses they control, and put marker values
// in registers to show how much of each is written. The last tests run the pointer table itself as
// instructions.
constexpr uint32_t GET_REQUEST = 0x0448A8, TRANSFER = 0x04492A, LOOKUP_TYPE_BYTE = 0x044F3A;
constexpr uint32_t REQUEST_TABLES = 0x0448F2, TYPE_BYTE_TABLES = 0x044F52;
constexpr uint32_t PENDING = 0x108A9D, TAKEN = 0x108A9F;
constexpr uint32_t TABLE_AREA = 0x0FE000;

// Requests 1 to $1F and $80 to $FF pass through unchanged; 0 and everything from $20 to $7F give 0
// with Z set. The cases sit on both sides of each limit.
TEST(GetActionRequest, ThirtyTwoToOneTwentySevenReadAsNone) {
    struct Case {
        uint8_t request;
        uint32_t d1;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{0x1F, 0x1F}, Case{0x20, 0}, Case{0x7F, 0}, Case{0x80, 0x80},
                          Case{0xFF, 0xFF}}) {
        SCOPED_TRACE(int(c.request));
        Library l;
        l.m.write8(P1 + REQUEST, c.request);
        l.m.d(0) = 0x12345678;
        // All ones, so that a result such as $1F shows the whole of D1 was written and not just
        // its low byte.
        l.m.d(1) = 0xFFFFFFFF;
        ASSERT_TRUE(l.m.call(GET_REQUEST));
        EXPECT_EQ(l.m.d(1), c.d1);
        EXPECT_EQ(l.m.flag(FLAG_Z), c.d1 == 0 ? 1 : 0);
        EXPECT_EQ(l.m.d(0), 0x12345678u);
    }
}

// A fighter of type 3 whose request table is moved to free ROM. The type's entry is a long, so it
// lies 4 * 3 = 12 bytes into REQUEST_TABLES.
struct Dispatch : Library {
    static constexpr uint16_t TYPE_3 = 3;
    Dispatch() {
        m.write16(P1 + TYPE, TYPE_3);
        patch_long(REQUEST_TABLES + 4 * TYPE_3, TABLE_AREA);
    }
    // Request r of type 3 goes to `routine`, which stands in.
    void request_routine(uint32_t r, uint32_t routine) {
        // The table has no entry for request 0, so request 1 is at offset 0 and request 255 at 4 *
        // 254 = 1016.
        patch_long(TABLE_AREA + 4 * (r - 1), routine);
        recorder.stand_in(routine);
    }
};

TEST(DispatchActionRequest, JumpsThroughTheTypesTableWithItsRegisters) {
    // Values on both sides of the range that reads as no request; 32 to 127 would never reach the
    // table.
    for (uint32_t r : {1u, 2u, 31u, 200u, 255u}) {
        SCOPED_TRACE(r);
        Dispatch d;
        // A different address for each request, and always even, as 68000 code must be.
        const uint32_t routine = 0x0FF000 + 2 * r;
        d.request_routine(r, routine);
        d.m.write8(P1 + REQUEST, static_cast<uint8_t>(r));
        ASSERT_TRUE(d.m.call(DISPATCH_REQUEST));
        ASSERT_EQ(d.recorder.routines(), std::vector<uint32_t>{routine});
        const services::ServiceCall& c = d.recorder.calls()[0];
        EXPECT_EQ(c.return_address, GameMachine::RETURN_SENTINEL);  // a jump: our caller's RTS
        EXPECT_EQ(c.a(0), routine);
        EXPECT_EQ(c.d(1), 4 * (r - 1));
        EXPECT_EQ(c.d(0), 4u * Dispatch::TYPE_3);
    }
}

TEST(DispatchActionRequest, FromItsReturnPointTheTypeIsReadIntoAClearedD0) {
    Dispatch d;
    const uint32_t routine = 0x0FF002;
    d.request_routine(1, routine);
    d.m.write8(P1 + REQUEST, 1);
    // The upper word is dirty on purpose: the type is a word, and without a clear of the full
    // register it would be left in the offset.
    d.m.d(0) = 0xFFFF0000;
    ASSERT_TRUE(d.m.call(0x0448C6));
    ASSERT_EQ(d.recorder.routines(), std::vector<uint32_t>{routine});
    EXPECT_EQ(d.recorder.calls()[0].d(0), 4u * Dispatch::TYPE_3);
}

TEST(DispatchActionRequest, NoRequestReturnsAfterTheFlagTransfer) {
    Dispatch d;
    d.m.write8(PENDING, 3);
    ASSERT_TRUE(d.m.call(DISPATCH_REQUEST));
    EXPECT_TRUE(d.recorder.routines().empty());
    EXPECT_EQ(d.m.d(1), 0u);
    // A0 still points at the type's table, since no routine address was loaded over it.
    EXPECT_EQ(d.m.a(0), TABLE_AREA);
    EXPECT_EQ(d.m.d(0), 4u * Dispatch::TYPE_3);
    EXPECT_EQ(d.m.d(7), 3u);
    EXPECT_EQ(d.m.flag(FLAG_Z), 1);
    EXPECT_EQ(d.m.read8(PENDING), 0);
    // The taken flag is set to 1, whatever nonzero value was pending; the value itself, 3, is
    // passed on in D7.
    EXPECT_EQ(d.m.read8(TAKEN), 1);
}

// When the player's flag is nonzero it goes to D7, its byte is cleared and the player's taken byte
// becomes 1. When it is zero nothing is stored, even if the other player's flag is set. A0 tells
// the paths apart: it ends at the base of the taken bytes after a transfer and at the pending
// bytes otherwise.
TEST(DispatchFlagTransfer, MovesThePlayersPendingFlagOnly) {
    struct Case {
        const char* what;
        uint8_t player;
        uint8_t pending0, pending1;
        uint32_t d7;
        uint8_t after0, after1, taken0, taken1;
        uint32_t a0;
    };
    const Case cases[] = {
        {"player 0 pending", 0, 0x42, 0, 0x42, 0, 0, 1, 0, TAKEN},
        {"player 1's flag only", 0, 0, 1, 0, 0, 1, 0, 0, PENDING},
        {"player 1 pending", 1, 0, 0xFF, 0xFF, 0, 0, 0, 1, TAKEN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Library l;
        l.m.write8(P1 + PLAYER, c.player);
        l.m.write8(PENDING, c.pending0);
        l.m.write8(PENDING + 1, c.pending1);
        // All ones, so that $42 in the first case proves the byte was extended with zeros.
        l.m.d(7) = 0xFFFFFFFF;
        ASSERT_TRUE(l.m.call(TRANSFER));
        EXPECT_EQ(l.m.d(7), c.d7);
        EXPECT_EQ(l.m.d(0), c.player);
        EXPECT_EQ(l.m.a(0), c.a0);
        EXPECT_EQ(l.m.read8(PENDING), c.after0);
        EXPECT_EQ(l.m.read8(PENDING + 1), c.after1);
        EXPECT_EQ(l.m.read8(TAKEN), c.taken0);
        EXPECT_EQ(l.m.read8(TAKEN + 1), c.taken1);
    }
}

// The index is a signed word, so $FFFF reads the byte just before the table's start. Only the low
// byte of D0 is replaced: $ABCD0002 becomes $ABCD0035.
TEST(LookupTypeByte, ReadsTheTypesByteAtASignedIndex) {
    struct Case {
        uint16_t index;
        uint8_t byte;
        bool negative;
    };
    for (const Case& c : {Case{2, 0x35, false}, Case{0, 0x00, false}, Case{0xFFFF, 0x81, true}}) {
        SCOPED_TRACE(c.index);
        Library l;
        l.m.write16(P1 + TYPE, 6);
        // The table starts $10 into the free area, which leaves room below it for index -1.
        l.patch_long(TYPE_BYTE_TABLES + 4 * 6, TABLE_AREA + 0x10);
        l.patch_byte(static_cast<uint32_t>(TABLE_AREA + 0x10 + static_cast<int16_t>(c.index)), c.byte);
        l.m.d(0) = 0xABCD0000u | c.index;
        ASSERT_TRUE(l.m.call(LOOKUP_TYPE_BYTE));
        EXPECT_EQ(l.m.d(0), ((0xABCD0000u | c.index) & 0xFFFFFF00u) | c.byte);
        EXPECT_EQ(l.m.d(1), 24u);
        EXPECT_EQ(l.m.a(0), TABLE_AREA + 0x10);
        EXPECT_EQ(l.m.flag(FLAG_Z), c.byte == 0 ? 1 : 0);
        EXPECT_EQ(l.m.flag(FLAG_N), c.negative ? 1 : 0);
    }
}

// Stand-in addresses for types 5-13: ORI.B on D4 (5, 6) and D5 (7-13), the low word of type 9's
// at $044918 as placed.
TEST(RequestTableWords, FromTypeFiveNineOrsRunIntoTheFlagTransfer) {
    Library l;
    // Each pair of words is an ORI.B whose second word holds the byte. D4 collects $01, $7E and
    // $80, which makes $FF. D5 collects $01, $02, $04, $80, $40, $30 and $0E, also $FF, whatever
    // the unpatched word at $044918 adds.
    l.m.patch_rom(0x044906, {0x0004, 0x057E, 0x0004, 0x0480, 0x0005, 0x0002, 0x0005, 0x0004, 0x0005});
    l.m.patch_rom(0x04491A, {0x0005, 0x0580, 0x0005, 0x0540, 0x0005, 0x0530, 0x0005, 0x050E});
    l.m.write8(PENDING, 2);
    l.m.d(4) = 0x00000001;
    l.m.d(5) = 0x00000001;
    ASSERT_TRUE(l.m.call(0x044906));
    EXPECT_EQ(l.m.d(4), 0xFFu);
    EXPECT_EQ(l.m.d(5), 0xFFu);
    EXPECT_EQ(l.m.read8(TAKEN), 1);
}

// Entered one word later, the word that was an operand is now an instruction, and the four ORs
// after it are unchanged: $80, $40, $30 and $0E make $FE in a cleared D5.
TEST(RequestTableWords, FromTypeNinesLowWordALongMoveThenFourOrs) {
    Library k;
    k.m.patch_rom(0x04491A, {0x0005, 0x0580, 0x0005, 0x0540, 0x0005, 0x0530, 0x0005, 0x050E});
    k.m.a(2) = 0x10C000;
    k.m.write32(0x10C000, 0xCAFEF00D);
    // Four above the checked address, because the move lowers A4 by a long before it stores.
    k.m.a(4) = 0x10C104;
    k.m.d(5) = 0;
    k.m.run_block(0x044918);
    EXPECT_EQ(k.m.a(4), 0x10C100u);
    EXPECT_EQ(k.m.read32(0x10C100), 0xCAFEF00Du);  // MOVE.L (A2),-(A4)
    EXPECT_EQ(k.m.d(5), 0xFEu);
    EXPECT_EQ(k.m.read8(TAKEN), 0);
}

}  // namespace
