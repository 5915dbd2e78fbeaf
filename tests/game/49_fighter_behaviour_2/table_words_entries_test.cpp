// The entries inside the tables beside the fighter moves' code: their words come from the ROM,
// so the test image gets stand-ins that fit what is known of them (the instructions they form,
// their cycles, where they meet the code), and each entry must replay without a difference.
#include <gtest/gtest.h>

#include <cstdint>

#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t FIGHTER = 0x100400;

struct FighterTableWords : ::testing::Test {
    GameMachine m;
    void SetUp() override {
        m.a(4) = FIGHTER;
        m.a(5) = 0x108000;
        m.a(7) = 0x10F000 - 4;
        m.write32(m.a(7), 0x00ABCDE0);
        // The move-index rows before the direction lookup: four instructions of 20 cycles, two
        // of 10, MOVE.L D4,D2, MOVE.L D0,D5, BTST D0,D4, BTST D1,-(A1), MOVE.L -(A1),D2,
        // MOVE.L -(A1),D5 and a NOP.
        m.patch_rom(0x037220, {0xB280, 0xB480, 0x4A43, 0x4A44, 0xB280, 0x4A42, 0x2404, 0x2A00, 0x0104, 0x0321,
                               0x2421, 0x2A21, 0x4E71});
        // The direction dispatch's longs: ORI.B #3,D0, MOVEQ #-76,D1, ORI.B #$E4,D3, ORI.B #$10,D3, NOP.
        m.patch_rom(0x0372A4, {0x0000, 0x0003, 0x72B4, 0x0003, 0x72E4, 0x0003, 0x7210, 0x4E71});
        // The request table's last word pair: MOVE.W #$1234,D1.
        m.patch_rom(0x0373CA, {0x323C, 0x1234});
        // The first per-type table: SUBQ.B #1,D0, ORI.B #$71,D1, CMPI.L #0,D2, CMPI.W #0,D3.
        m.patch_rom(0x036A5A, {0x5300, 0x0001, 0x0071, 0x0C82, 0x0000, 0x0000, 0x0C43, 0x0000});
    }
};

TEST_F(FighterTableWords, DirectionRowsRunIntoTheDirectionLookup) {
    struct Case {
        uint32_t entry;
        int64_t extra_cycles;
        uint64_t extra_instructions;
    };
    for (const Case& c : {Case{0x037220, 20 + 10 + 14 + 10 + 32, 4 + 2 + 4 + 3},
                          Case{0x037228, 10 + 14 + 10 + 32, 2 + 4 + 3}, Case{0x03722C, 14 + 10 + 32, 4 + 3},
                          Case{0x037234, 32, 3}}) {
        SCOPED_TRACE(c.entry);
        SetUp();
        m.a(1) = 0x102010;
        m.write8(FIGHTER + 88, 0x80);
        m.d(7) = 0x12;
        const Counters start = counters();
        m.run_block(c.entry);
        EXPECT_EQ(m.pc(), 0x00ABCDE0u);
        // The lookup itself: facing $80 (the branch taken, 10) and bit 2 of +205 clear (not taken, 12).
        expect_added(start, c.extra_cycles + 166, c.extra_instructions + 14);
        SetUp();
        m.a(1) = 0x102010;
        m.d(7) = 0x12;
        expect_verified_block(m, c.entry);
    }
}

TEST_F(FighterTableWords, DispatchLongsRunIntoTheSlideOutSetUp) {
    m.d(0) = 0x100;
    m.d(3) = 0x200;
    const Counters start = counters();
    m.run_block(0x0372A4);
    EXPECT_EQ(m.pc(), 0x00E9DCu);
    EXPECT_EQ(m.d(1), 0xFFFFFFB4u);
    EXPECT_EQ(m.d(3), 0x2F4u);
    EXPECT_EQ(m.read32(m.a(7)), 0x0372ECu);
    expect_added(start, 8 + 4 + 8 + 8 + 4 + 288, 18);

    SetUp();
    m.d(3) = 0;
    const Counters again = counters();
    m.run_block(0x0372A6);
    EXPECT_EQ(m.d(3) & 0xFF, 0xF4u);
    expect_added(again, 8 + 8 + 8 + 4 + 288, 17);

    for (uint32_t entry : {0x0372A4u, 0x0372A6u}) {
        SetUp();
        expect_verified_block(m, entry);
    }
}

TEST_F(FighterTableWords, RequestTableWordRunsIntoTheRequestCheck) {
    m.write16(FIGHTER + 16, 0);
    m.patch_rom(0x0373C0, {0x0500});
    m.write8(FIGHTER + 161, 5);
    m.d(1) = 0xAAAA0000;
    const Counters start = counters();
    m.run_block(0x0373CA);
    EXPECT_EQ(m.d(1), 0xAAAA0000u);
    EXPECT_EQ(m.d(0), 5u);
    EXPECT_EQ(ccr() & 0x04, 0x04);
    expect_added(start, 8 + 66, 7);
    SetUp();
    expect_verified_block(m, 0x0373CA);
}

TEST_F(FighterTableWords, FirstPerTypeTableRunsIntoTheMoveStart) {
    m.write16(FIGHTER + 16, 0);  // the byte before the table: $FF in the image, a pair of 255
    expect_verified_block(m, 0x036A5A);
    SetUp();
    m.d(0) = 0;
    m.write16(FIGHTER + 16, 0);
    m.run_block(0x036A5A);
    EXPECT_EQ(m.read8(FIGHTER + 133), 0x80);  // the move start's resets ran after the table's words
}

}  // namespace
