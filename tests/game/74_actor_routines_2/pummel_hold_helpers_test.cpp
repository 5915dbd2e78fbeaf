// The helpers of the pummel holds: the actor placed at the held object's offset for its type and
// frame, the strike count of the actor's type, the count of frames with held-object input, and
// the entries inside their code and tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "hold_fixture.h"

namespace {

using namespace holds;

// One row of the position table: four entries of x offset and height.
void patch_position_row(GameMachine& m, uint16_t type, const std::vector<uint16_t>& entries) {
    m.patch_rom(POSITION_TABLE + type * 16u, entries);
}

TEST(PummelAttach, TheFrameCounterPicksOneOfFourEntriesAndAnyFacingByteMirrors) {
    struct Case {
        uint8_t frame, facing;
        uint16_t x, height;  // expected words +32 and +40
        uint16_t offset;     // D2.w: the offset as stored
    };
    // Row of type 5: offsets 10, -20, 30, 0x7000; heights 1, 2, 3, 4. The held object is at x 200.
    const Case cases[] = {
        {0, 0x00, 210, 1, 10},     {4, 0x00, 210, 1, 10},       {1, 0x00, 180, 2, 0xFFEC},
        {5, 0x00, 180, 2, 0xFFEC}, {2, 0x00, 230, 3, 30},       {7, 0x00, 0x70C8, 4, 0x7000},
        {0, 0x80, 190, 1, 10},     {0, 0x01, 190, 1, 10},       {1, 0x01, 220, 2, 0xFFEC},
        {0xFE, 0x00, 230, 3, 30},
    };
    for (const Case& c : cases) {
        HoldRun r;
        patch_position_row(r.m, 5, {10, 1, 0xFFEC, 2, 30, 3, 0x7000, 4});
        r.m.a(3) = HELD;
        r.m.write16(HELD + TYPE, 5);
        r.m.write16(HELD + 32, 200);
        r.m.write8(HELD + FACING, c.facing);
        r.m.write8(ACTOR + 102, c.frame);
        r.m.write16(ACTOR + 34, 0x1234);  // fraction words stay
        r.m.write16(ACTOR + 42, 0x5678);
        r.m.d(0) = 0xAAAA0000;
        r.m.d(1) = 0xBBBB0000;
        r.m.d(2) = 0xCCCC0000;
        ASSERT_TRUE(r.m.call(ATTACH_TO_HELD));
        SCOPED_TRACE(testing::Message() << "frame " << int(c.frame) << " facing " << int(c.facing));
        EXPECT_EQ(r.m.read16(ACTOR + 32), c.x);
        EXPECT_EQ(r.m.read16(ACTOR + 40), c.height);
        EXPECT_EQ(r.m.read16(ACTOR + 44), c.x);
        EXPECT_EQ(r.m.read16(ACTOR + 48), c.height);
        EXPECT_EQ(r.m.read16(ACTOR + 34), 0x1234);
        EXPECT_EQ(r.m.read16(ACTOR + 42), 0x5678);
        EXPECT_EQ(r.m.d(0), 0xAAAA0000u | c.x);
        EXPECT_EQ(r.m.d(1), 0xBBBB0000u | c.height);
        EXPECT_EQ(r.m.d(2), 0xCCCC0000u | c.offset);
    }
}

TEST(PummelAttach, TheRowIndexIsASignedWord) {
    // Type $0FFF: LSL.W #4 gives $FFF0, so entry 0 is read 16 bytes before the table, from the
    // routine's own words at $066610: x offset $0028, height $396C.
    HoldRun r;
    r.m.a(3) = HELD;
    r.m.write16(HELD + TYPE, 0x0FFF);
    r.m.write16(HELD + 32, 200);
    r.m.write8(HELD + FACING, 0);
    r.m.write8(ACTOR + 102, 0);
    ASSERT_TRUE(r.m.call(ATTACH_TO_HELD));
    EXPECT_EQ(r.m.read16(ACTOR + 32), 200 + 0x28);
    EXPECT_EQ(r.m.read16(ACTOR + 40), 0x396C);
}

TEST(PummelAttach, EntriesInsideTheRoutine) {
    // $066600 ORs $6702 into the word at A0 (A0 advances) and negates unconditionally; $066606
    // adds the held object's x to D0 as given; $06660E stores D1 as the height only.
    struct Case {
        uint32_t entry;
        uint16_t x;  // expected +32; 0 means left alone
        bool or_at_a0;
    };
    const Case cases[] = {{0x066600, 200 - 10, true}, {0x066606, 200 + 10, false}, {0x06660E, 0, false}};
    for (const Case& c : cases) {
        HoldRun r;
        r.m.a(3) = HELD;
        r.m.a(0) = 0x102000;
        r.m.write16(0x102000, 0x0011);
        r.m.write16(HELD + 32, 200);
        r.m.write8(HELD + FACING, 0);  // the negation at $066600 happens whatever the facing
        r.m.write16(ACTOR + 32, 0);
        r.m.write16(ACTOR + 44, 0x1111);
        r.m.d(0) = 10;
        r.m.d(1) = 7;
        ASSERT_TRUE(r.m.call(c.entry));
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        EXPECT_EQ(r.m.read16(ACTOR + 32), c.x);
        EXPECT_EQ(r.m.read16(ACTOR + 40), 7);
        EXPECT_EQ(r.m.read16(ACTOR + 44), c.x);
        EXPECT_EQ(r.m.read16(ACTOR + 48), 7);
        EXPECT_EQ(r.m.read16(0x102000), c.or_at_a0 ? 0x6713 : 0x0011);
        EXPECT_EQ(r.m.a(0), c.or_at_a0 ? 0x102002u : 0x102000u);
    }
}

TEST(PummelCount, TheCountByteOfTheTypeWithTheTypesHighByteAbove) {
    struct Case {
        uint16_t type;
        uint8_t count;
        uint32_t d0;
        uint8_t nz;  // N and Z of the byte
    };
    const Case cases[] = {{3, 4, 0xFFFF0004, 0x0}, {0, 0, 0xFFFF0000, 0x4}, {13, 0x90, 0xFFFF0090, 0x8}};
    for (const Case& c : cases) {
        HoldRun r(c.type);
        r.strike_count(c.count);
        r.m.d(0) = 0xFFFF1234;
        set_ccr(r.m, 0x03);
        ASSERT_TRUE(r.m.call(GET_PUMMEL_COUNT));
        EXPECT_EQ(r.m.d(0), c.d0) << c.type;
        EXPECT_EQ(ccr() & 0x0F, c.nz) << c.type;
    }
}

TEST(PummelCount, TheTypeWordIsASignedIndex) {
    HoldRun r(0xFFFF);  // reads the byte before the table: the low byte of the routine's RTS
    ASSERT_TRUE(r.m.call(GET_PUMMEL_COUNT));
    EXPECT_EQ(r.m.d(0) & 0xFFFF, 0xFF75u);
}

// A held object's slot record with the given direction and button bytes.
void put_record(GameMachine& m, uint32_t address, uint8_t byte1, uint8_t byte2) {
    m.write8(address + 1, byte1);
    m.write8(address + 2, byte2);
}

TEST(PummelHeldInput, OnlyTheDirectionAndButtonNibblesCount) {
    struct Case {
        uint8_t byte1, byte2;
        bool counted;
        uint8_t d1;
    };
    const Case cases[] = {{0x00, 0x00, false, 0x00}, {0xF0, 0x0F, false, 0x00}, {0x01, 0x00, true, 0x01},
                          {0x08, 0x00, true, 0x08},  {0x00, 0x10, true, 0x10},  {0xF4, 0x8F, true, 0x84}};
    for (const Case& c : cases) {
        HoldRun r;
        r.m.a(3) = HELD;
        r.m.write8(HELD + 19, 2);
        r.m.d(0) = 0;
        put_record(r.m, SLOT_TABLE + 8, c.byte1, c.byte2);
        r.m.write8(ACTOR + TIMER, 40);
        r.m.write8(ACTOR + LIMIT, 9);
        ASSERT_TRUE(r.m.call(COUNT_HELD_INPUT));
        SCOPED_TRACE(testing::Message() << std::hex << int(c.byte1) << " " << int(c.byte2));
        EXPECT_EQ(r.m.read8(ACTOR + TIMER), c.counted ? 41 : 40);
        EXPECT_EQ(r.m.read8(ACTOR + LIMIT), c.counted ? 8 : 9);
        EXPECT_EQ(r.m.a(0), SLOT_TABLE + 8);
        EXPECT_EQ(r.m.d(1) & 0xFF, c.d1);
        EXPECT_EQ(r.m.d(0) & 0xFF, c.byte2 & 0xF0u);
    }
}

TEST(PummelHeldInput, TheLimitFallsWhileTheCountedFramesLieFrom30To157) {
    struct Case {
        uint8_t before;
        bool lowered;
    };
    const Case cases[] = {{0, false},   {28, false},  {29, true},   {30, true},  {156, true},
                          {157, false}, {200, false}, {255, false}};
    for (const Case& c : cases) {
        HoldRun r;
        r.m.a(3) = HELD;
        r.m.write8(HELD + 19, 0);
        r.m.d(0) = 0;
        put_record(r.m, SLOT_TABLE, 0x02, 0x00);
        r.m.write8(ACTOR + TIMER, c.before);
        r.m.write8(ACTOR + LIMIT, 0);  // no floor: 0 becomes $FF
        ASSERT_TRUE(r.m.call(COUNT_HELD_INPUT));
        EXPECT_EQ(r.m.read8(ACTOR + TIMER), static_cast<uint8_t>(c.before + 1)) << int(c.before);
        EXPECT_EQ(r.m.read8(ACTOR + LIMIT), c.lowered ? 0xFF : 0x00) << int(c.before);
    }
}

TEST(PummelHeldInput, TheSecondByteOfD0IsPartOfTheRecordIndex) {
    HoldRun r;
    r.m.a(3) = HELD;
    r.m.write8(HELD + 19, 3);
    r.m.d(0) = 0x00000102;
    put_record(r.m, SLOT_TABLE + 12, 0x0F, 0xF0);      // slot 3's own record: not read
    put_record(r.m, SLOT_TABLE + 0x040C, 0x00, 0x00);  // $0103 * 4
    ASSERT_TRUE(r.m.call(COUNT_HELD_INPUT));
    EXPECT_EQ(r.m.a(0), SLOT_TABLE + 0x040C);
    EXPECT_EQ(r.m.read8(ACTOR + TIMER), 0);
}

// Stand-in words for the count table taken as code: ORI.B #$07,D0; ADDI.B #6,D0; ORI.B #0,D0; and
// the opcode of ORI.B #$2B,D0, whose immediate is the first word of count_held_object_input.
const std::vector<uint16_t> COUNT_TABLE_AS_CODE = {0x0000, 0x0007, 0x0600, 0x0006, 0x0000, 0x0000, 0x0000};

TEST(PummelCountTableWords, EachEntryRunsIntoTheInputCountWithOneDoubling) {
    struct Case {
        uint32_t entry;
        bool or_at_a0, or_d4;
    };
    const Case cases[] = {{0x066702, true, true}, {0x066706, false, true}, {0x06670A, false, false}};
    for (const Case& c : cases) {
        HoldRun r;
        r.m.patch_rom(COUNT_TABLE, COUNT_TABLE_AS_CODE);
        r.m.a(3) = HELD;
        r.m.write8(HELD, 0x01);  // ORI.B #$40,(A3) lands on the held object's first byte
        r.m.a(0) = 0x102000;
        r.m.write8(0x102000, 0x80);
        r.m.d(4) = 0;
        // D0.b = 1: (1 | 7) + 6 = $0D, | $2B = $2F; doubled once: $5E, the record at $1041AA + $5E.
        r.m.d(0) = 0x00000001;
        put_record(r.m, SLOT_TABLE + 0x5E, 0x04, 0x00);
        r.m.write8(ACTOR + TIMER, 5);
        ASSERT_TRUE(r.m.call(c.entry));
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        EXPECT_EQ(r.m.read8(0x102000), c.or_at_a0 ? 0xBB : 0x80);
        EXPECT_EQ(r.m.d(4) & 0xFF, c.or_d4 ? 0x75u : 0u);
        EXPECT_EQ(r.m.read8(HELD), 0x41);
        EXPECT_EQ(r.m.a(0), SLOT_TABLE + 0x5E);
        EXPECT_EQ(r.m.read8(ACTOR + TIMER), 6);
    }
}

TEST(PummelCountTableWords, AReplayOfEachEntryShowsNoDifference) {
    for (uint32_t entry : {0x066702u, 0x066706u, 0x06670Au}) {
        HoldRun r;
        r.m.patch_rom(COUNT_TABLE, COUNT_TABLE_AS_CODE);
        r.m.a(3) = HELD;
        r.m.a(0) = 0x102000;
        r.m.a(7) -= 4;
        r.m.write32(r.m.a(7), GameMachine::RETURN_SENTINEL);
        expect_verified_block(r.m, entry);
    }
}

// Every exit of the helpers returns from their own translated code: one native run from the
// entry ends at the caller's return address with the return popped, not at a PC for the
// interpreter to finish.
TEST(PummelHelpersNative, EveryExitReturnsFromTheTranslatedRoutine) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint8_t byte1, timer;
    };
    const Case cases[] = {
        {"attach", ATTACH_TO_HELD, 0x00, 0},
        {"strike count", GET_PUMMEL_COUNT, 0x00, 0},
        {"no input", COUNT_HELD_INPUT, 0x00, 40},
        {"input below 30", COUNT_HELD_INPUT, 0x01, 5},
        {"input lowers the limit", COUNT_HELD_INPUT, 0x01, 40},
    };
    for (const Case& c : cases) {
        HoldRun r;
        r.m.a(3) = HELD;
        r.m.write8(HELD + 19, 0);
        r.m.d(0) = 0;
        put_record(r.m, SLOT_TABLE, c.byte1, 0x00);
        r.m.write8(ACTOR + TIMER, c.timer);
        r.m.a(7) -= 4;
        r.m.write32(r.m.a(7), GameMachine::RETURN_SENTINEL);
        const uint32_t stack = r.m.a(7);
        NativeRoutine routine = lookup_entry(c.entry);
        ASSERT_NE(routine, nullptr) << c.what;
        r.m.pc() = c.entry;
        routine();
        EXPECT_EQ(r.m.pc(), GameMachine::RETURN_SENTINEL) << c.what;
        EXPECT_EQ(r.m.a(7), stack + 4) << c.what;
    }
}

}  // namespace
