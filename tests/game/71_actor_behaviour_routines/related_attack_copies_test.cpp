// actor_player_record_entry and actor_take_move_index_from_a3: what the related object is doing
// copied into the actor and into the record of the actor's player side.
#include <gtest/gtest.h>

#include <cstdint>

#include "actor_services.h"

namespace {

using namespace actor;

// Checks two short copy routines by giving the related object a distinct value in each source
// field and looking for those values in the actor and in a 16-byte record per player side. The
// condition codes are compared too, since they show which copy came last. Entries further in skip
// the earlier steps, so the tests supply A0 themselves.
constexpr uint32_t RECORD_ENTRY = 0x060166, TAKE_MOVE_INDEX = 0x06018A, RECORDS = 0x108CE6;

void related_object(GameMachine& m) {
    m.a(4) = ACTOR;
    m.a(3) = OTHER;
    m.write8(OTHER + HIT_CODE, 0x00);
    m.write8(OTHER + 205, 0x5B);
    m.write32(OTHER + 194, 0x11112222);
    m.write32(OTHER + 198, 0x33334444);
    m.write16(OTHER + ACTION, 0x8123);
    m.write16(OTHER + 188, 0x0246);
    // A stale value, so that copying a zero hit code or clearing the byte shows as a change.
    m.write8(ACTOR + 233, 0x99);
}

TEST(RelatedAttackCopies, RecordEntryCopiesIntoTheActorAndItsSidesRecord) {
    for (uint8_t side : {0, 1}) {
        SCOPED_TRACE(int(side));
        GameMachine m;
        related_object(m);
        m.write8(ACTOR + PLAYER_INDEX, side);
        m.d(0) = 0xCAFEF00D;
        ASSERT_TRUE(m.call(RECORD_ENTRY));
        // Side 1 gives $108CE6 + 16 = $108CF6; the longs from +194 and +198 go to its offsets 8
        // and 12.
        const uint32_t record = RECORDS + 16u * side;
        EXPECT_EQ(m.a(0), record);
        EXPECT_EQ(m.read32(record + 8), 0x11112222u);
        EXPECT_EQ(m.read32(record + 12), 0x33334444u);
        EXPECT_EQ(m.read8(ACTOR + 233), 0x00);  // a zero hit code is copied too
        EXPECT_EQ(m.read8(ACTOR + 251), 0x5B);
        EXPECT_EQ(m.read16(ACTOR + 254), 0x8123);
        EXPECT_EQ(m.d(0), 0xCAFEF00Du);
        EXPECT_EQ(ccr() & 0x0F, 0x08);  // N from the word copied last
    }
}

TEST(RelatedAttackCopies, LaterEntriesSkipTheEarlierCopies) {
    GameMachine m;
    related_object(m);
    // The step that derives A0 from the player side is skipped from here on, so A0 as found
    // selects the record.
    m.a(0) = RECORDS;
    m.write8(OTHER + HIT_CODE, 0x12);
    ASSERT_TRUE(m.call(0x060170));
    EXPECT_EQ(m.read8(ACTOR + 233), 0x99);
    EXPECT_EQ(m.read8(ACTOR + 251), 0x5B);
    m.write8(ACTOR + 251, 0);
    m.a(0) = RECORDS + 16;
    ASSERT_TRUE(m.call(0x060176));
    EXPECT_EQ(m.read8(ACTOR + 251), 0);
    EXPECT_EQ(m.read32(RECORDS + 16 + 8), 0x11112222u);
    // $060184: ORI.W #$00FE,-(A0) and return; the actor is not touched
    m.a(0) = 0x100302;
    // $8001 OR $00FE is $80FF, and the predecrement moves A0 from $100302 to $100300 first.
    m.write16(0x100300, 0x8001);
    m.write16(ACTOR + 254, 0x7777);
    ASSERT_TRUE(m.call(0x060184));
    EXPECT_EQ(m.a(0), 0x100300u);
    EXPECT_EQ(m.read16(0x100300), 0x80FF);
    EXPECT_EQ(m.read16(ACTOR + 254), 0x7777);
}

TEST(RelatedAttackCopies, TakeMoveIndexClearsTheHitCodeCopy) {
    GameMachine m;
    related_object(m);
    m.write8(OTHER + HIT_CODE, 0x44);
    ASSERT_TRUE(m.call(TAKE_MOVE_INDEX));
    EXPECT_EQ(m.read8(ACTOR + 233), 0x00);
    EXPECT_EQ(m.read16(ACTOR + 254), 0x0246);
    // No flag is set because the last write is the positive word $0246; had the clear come last, Z
    // would be set.
    EXPECT_EQ(ccr() & 0x0F, 0x00);
    m.write8(ACTOR + 233, 0x55);
    // Entering after the clear leaves the $55 in +233, and a zero move index is copied like any
    // other, setting Z.
    m.write16(OTHER + 188, 0x0000);
    ASSERT_TRUE(m.call(0x06018E));
    EXPECT_EQ(m.read8(ACTOR + 233), 0x55);
    EXPECT_EQ(m.read16(ACTOR + 254), 0x0000);
    EXPECT_EQ(ccr() & 0x0F, 0x04);
}

}  // namespace
