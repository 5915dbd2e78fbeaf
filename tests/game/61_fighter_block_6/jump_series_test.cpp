// The jumps by the table at $04DE3C: the first from row 0, the landings that count into +164 and
// the next jump from the row they select, the zero row that ends the series, and the exits on the
// owner's +140 and the animation bits in the order each handler tests them.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "split_fixture.h"

namespace {

using namespace split6;

// Drives the jump handlers over a patched table, so the expected speeds do not depend on the ROM's
// own rows. A jump takes gravity and vertical speed from the row its count selects and runs its
// first air frame in the same pass. A landing raises the count and plays action $34, whose end
// starts the next jump, until a row with zero gravity closes the series. The tests set
// gravity_result to steer the gravity step: 1 keeps the object in the air, 0 lands it.
constexpr uint32_t FIRST_JUMP = 0x04DD1C, FIRST_FRAME = 0x04DD54, NEXT_JUMP = 0x04DDAA, NEXT_FRAME = 0x04DDE6,
                   AFTER_LANDING = 0x04DE9E, APPROACH = 0x04DEFC, STOP_AND_RISE = 0x04DFEC;
constexpr uint32_t JUMP_TABLE = 0x04DE3C;

// Rows {gravity, vertical speed}: 1 and 2 jump, row 3 ends the series.
void load_rows(GameMachine& m) {
    // A row is two big-endian longs, 8 bytes: row 1 reads as gravity $00002000 and speed
    // $00050000. Row 3 has a speed of $00070000 beside its zero gravity, so loading that speed by
    // mistake would show.
    m.patch_rom(JUMP_TABLE, {0x0000, 0x1000, 0x0004, 0x0000, 0x0000, 0x2000, 0x0005, 0x0000, 0x0000, 0x3000,
                             0x0006, 0x0000, 0x0000, 0x0000, 0x0007, 0x0000});
}

TEST(Block6JumpSeries, FirstJumpTakesRowZero) {
    Split b;
    load_rows(b.m);
    b.m.write16(SECOND + COUNT, 2);  // not looked at
    ASSERT_TRUE(b.partner_pass(FIRST_JUMP));
    EXPECT_EQ(b.m.read32(SECOND + GRAVITY), 0x1000u);
    EXPECT_EQ(b.m.read32(SECOND + VSPEED), 0x40000u);
    EXPECT_EQ(b.s.registers(SET_VEL_X, REG_D0), (std::vector<uint32_t>{0x00030000}));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0032}));
    EXPECT_EQ(b.handler_of(SECOND), FIRST_FRAME);
    EXPECT_TRUE(b.closed_at(SECOND));  // the first frame in the air followed
}

TEST(Block6JumpSeries, LandingCountsAndTheNextJumpTakesItsRow) {
    Split b;
    load_rows(b.m);
    b.gravity_result = 0;
    ASSERT_TRUE(b.partner_pass(FIRST_FRAME));
    EXPECT_EQ(b.m.read16(SECOND + COUNT), 1);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0034}));
    EXPECT_EQ(b.handler_of(SECOND), AFTER_LANDING);
    // Drops the first pass's calls so the checks below see only the second pass; the count of 1
    // stays in memory and selects row 1.
    b.s.clear();
    b.m.write8(SECOND + ANIM_FLAGS, 0x80);
    // The next jump runs an air frame in this same pass, so a result still at 0 would land it at
    // once and the handler would not be NEXT_FRAME.
    b.gravity_result = 1;
    ASSERT_TRUE(b.partner_pass(AFTER_LANDING));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0032}));
    EXPECT_EQ(b.m.read32(SECOND + GRAVITY), 0x2000u);
    EXPECT_EQ(b.m.read32(SECOND + VSPEED), 0x50000u);
    EXPECT_EQ(b.s.registers(SET_VEL_X, REG_D0), (std::vector<uint32_t>{0x00030000}));
    EXPECT_EQ(b.handler_of(SECOND), NEXT_FRAME);
}

TEST(Block6JumpSeries, ZeroRowEndsTheSeriesWithoutItsSpeed) {
    Split b;
    load_rows(b.m);
    b.m.write16(SECOND + COUNT, 3);
    // A nonzero speed tells a real clear from a field that was never touched. Action $32 has
    // already started when the zero gravity is found, hence the two actions expected below.
    b.m.write32(SECOND + VSPEED, 0x99);
    ASSERT_TRUE(b.partner_pass(NEXT_JUMP));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0032, 0x0030}));
    EXPECT_EQ(b.m.read32(SECOND + VSPEED), 0u);  // cleared by the end, never loaded
    EXPECT_EQ(b.s.count(SET_VEL_X), 0);
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A2F}));
}

TEST(Block6JumpSeries, ExitsInEachHandlersOrder) {
    // The ways out of a frame, told apart by the sound and the last routine: end is the $1A2F
    // exit, the two sounds lead on to APPROACH or STOP_AND_RISE, and flies is an ordinary air
    // frame.
    enum Exit { end, air_sound, landing_sound, flies };
    struct Case {
        uint32_t entry;
        uint8_t owner_end, anim;
        Exit exit;
    };
    // Two bits set at once reveal the test order. With $30 the first jump's frame takes bit 5
    // before bit 4, while the later jumps and the landing take bit 4 first and end. With $28 the
    // landing takes bit 5 before bit 3.
    const Case cases[] = {
        {FIRST_FRAME, 1, 0x00, end},      {FIRST_FRAME, 0, 0x30, air_sound}, {FIRST_FRAME, 0, 0x10, end},
        {FIRST_FRAME, 0, 0x08, end},      {FIRST_FRAME, 0, 0x00, flies},     {NEXT_FRAME, 0, 0x30, end},
        {NEXT_FRAME, 0, 0x20, air_sound}, {NEXT_FRAME, 0, 0x08, end},        {NEXT_FRAME, 1, 0x20, end},
        {AFTER_LANDING, 0, 0x30, end},    {AFTER_LANDING, 0, 0x20, landing_sound},
        {AFTER_LANDING, 0, 0x28, landing_sound}, {AFTER_LANDING, 0, 0x08, end}, {AFTER_LANDING, 1, 0x00, end},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " " << int(c.owner_end) << " " << int(c.anim));
        Split b;
        // Replacing both targets keeps their own calls and sounds out of the record, so each shows
        // up as the last routine.
        b.s.stand_in(APPROACH);
        b.s.stand_in(STOP_AND_RISE);
        b.m.write8(P1 + OWNER_END, c.owner_end);
        b.m.write8(SECOND + ANIM_FLAGS, c.anim);
        b.gravity_result = 1;
        ASSERT_TRUE(b.partner_pass(c.entry));
        const std::vector<uint16_t> sounds = b.sounds();
        switch (c.exit) {
        case end:
            EXPECT_EQ(sounds, (std::vector<uint16_t>{0x1A2F}));
            // The ending comes before any movement, so the gravity step must not have run.
            EXPECT_EQ(b.s.count(GRAVITY_STEP), 0);
            break;
        case air_sound:
            EXPECT_EQ(sounds, (std::vector<uint16_t>{0x1A2B}));
            EXPECT_EQ(b.routines().back(), APPROACH);
            break;
        case landing_sound:
            EXPECT_EQ(sounds, (std::vector<uint16_t>{0x152A}));
            EXPECT_EQ(b.routines().back(), STOP_AND_RISE);
            break;
        case flies:
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
            EXPECT_TRUE(b.closed_at(SECOND));
            break;
        }
    }
}

// Entering at the branch skips the bit test before it, so the caller's Z decides: Z set means bit
// 5 clear and the jump goes on silently, Z clear plays $1A2B.
TEST(Block6JumpSeries, EntryAtTheBit5BranchTakesZAsFound) {
    for (uint8_t z : {0, 1}) {
        Split b;
        b.s.stand_in(APPROACH);
        b.m.a(4) = SECOND;
        b.m.flag(FLAG_Z) = z;
        b.gravity_result = 1;
        ASSERT_TRUE(b.m.call(0x04DE08));
        EXPECT_EQ(b.sounds(), z ? std::vector<uint16_t>{} : std::vector<uint16_t>{0x1A2B});
    }
}

TEST(Block6JumpSeries, RowIndexWrapsInTheShift) {
    Split b;
    // $2001 times 8 is $10008, which a word shift cuts to $0008, the offset of row 1. A long shift
    // would read $10000 bytes further on.
    b.m.write16(SECOND + COUNT, 0x2001);  // row 1 after the 16-bit shift
    load_rows(b.m);
    ASSERT_TRUE(b.partner_pass(NEXT_JUMP));
    EXPECT_EQ(b.m.read32(SECOND + GRAVITY), 0x2000u);
}

TEST(Block6JumpSeries, TheRowAddressIgnoresTheUpperWordOfD0) {
    Split b;
    load_rows(b.m);
    b.m.write16(SECOND + COUNT, 1);
    // D0's upper word as found, were it kept, would move row 1 to $10DE44 in work RAM.
    b.m.d(0) = 0x000C0000;
    // Row 1 lies at $04DE3C + 8 = $04DE44, and adding $0C0000 gives $10DE44. The value planted
    // there would turn up as the gravity if the upper word were used.
    b.m.write32(0x10DE44, 0x11111111);
    ASSERT_TRUE(b.partner_pass(NEXT_JUMP));
    EXPECT_EQ(b.m.read32(SECOND + GRAVITY), 0x2000u);
    EXPECT_EQ(b.m.read32(SECOND + VSPEED), 0x50000u);
}

}  // namespace
