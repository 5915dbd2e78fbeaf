// The ambient spawners: each wait handler sets a random countdown and switches the block to the
// countdown wait with its picker as continuation; the kind starts mark the block's kind first;
// the pickers jump through their ROM table to the slot the random number chooses, on the same
// block.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ambient_figure_services.h"

namespace {

using namespace ambient_figures;

TEST(AmbientSpawners, WaitHandlersArmTheCountdownWithTheirPicker) {
    struct Case {
        uint32_t entry, continuation;
        uint16_t kind;  // word +128 afterwards (0: left alone)
    };
    for (const Case& c : {Case{0x018910, 0x018928, 0}, Case{0x018978, 0x018990, 0},
                          Case{0x018F9C, 0x018FB4, 0}, Case{0x018FF4, 0x01900C, 0},
                          Case{0x018F90, 0x018FB4, 1}, Case{0x018FE8, 0x01900C, 2}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        GameMachine m;
        AmbientServices s;
        s.countdown = 0xFF;
        s.install(m);
        m.a(4) = BLOCK;
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(m.read16(BLOCK + 22), 0xFF);
        EXPECT_EQ(m.read32(BLOCK), COUNTDOWN_WAIT_HANDLER);
        EXPECT_EQ(m.read32(BLOCK + 12), c.continuation);
        EXPECT_EQ(m.read16(BLOCK + 128), c.kind);
        EXPECT_EQ(s.objects.updates() + s.objects.displays(), 0);  // nothing is drawn while waiting
    }
}

// With a switch pending, set_task_handler leaves +0 alone: a kind start's own store shows.
TEST(AmbientSpawners, PendingSwitchKeepsTheHandlerTheSpawnerStored) {
    struct Case {
        uint32_t entry, handler_after;
    };
    for (const Case& c : {Case{0x018910, 0x018910}, Case{0x018F90, 0x018F9C}, Case{0x018FE8, 0x018FF4}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        GameMachine m;
        AmbientServices s;
        s.install(m);
        m.a(4) = BLOCK;
        m.write32(BLOCK, c.entry);
        m.write32(BLOCK + 12, 0x80012345);
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(m.read32(BLOCK), c.handler_after);
        EXPECT_EQ(m.read32(BLOCK + 12), 0x80012345u);
    }
}

TEST(AmbientSpawners, PickersJumpToTheChosenSlotOnTheirOwnBlock) {
    struct Case {
        uint32_t entry, table, random_service, random;
        int slot;
    };
    for (const Case& c : {Case{0x018928, 0x018938, RANDOM_NIBBLE, 0, 0},
                          Case{0x018928, 0x018938, RANDOM_NIBBLE, 15, 15},
                          Case{0x018928, 0x018938, RANDOM_NIBBLE, 9, 9},
                          Case{0x018990, 0x0189A4, RANDOM_BYTE, 0xFD, 5},  // low three bits only
                          Case{0x018990, 0x0189A4, RANDOM_BYTE, 0x08, 0},
                          Case{0x0189C4, 0x0189D8, RANDOM_BYTE, 0x07, 7},
                          Case{0x0189C4, 0x0189D8, RANDOM_BYTE, 0xF2, 2},
                          Case{0x018FB4, 0x018FC8, RANDOM_BYTE, 0xFF, 7},
                          Case{0x018FB4, 0x018FC8, RANDOM_BYTE, 0x03, 3}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " " << c.random);
        GameMachine m;
        const int slots = c.table == 0x018938 ? 16 : 8;
        std::vector<uint16_t> table;
        for (int i = 0; i < slots; ++i) {
            table.push_back(0x000A);
            table.push_back(static_cast<uint16_t>(0x1000 + 16 * i));
        }
        m.patch_rom(c.table, table);
        int reached = -1;
        uint32_t block_there = 0;
        for (int i = 0; i < slots; ++i) {
            m.stand_in(0x0A1000 + 16 * i, [&reached, &block_there, i](GameMachine& g) {
                reached = i;
                block_there = g.a(4);
            });
        }
        m.stand_in(c.random_service, [&c](GameMachine& g) { g.d(0) = c.random; });
        m.a(4) = BLOCK;
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(reached, c.slot);
        EXPECT_EQ(block_there, BLOCK);
    }
}

TEST(AmbientSpawners, RejoinStoresSpawnerA) {
    GameMachine m;
    m.a(4) = BLOCK;
    m.write32(BLOCK, 0x018E30);
    ASSERT_TRUE(m.call(0x018908));
    EXPECT_EQ(m.read32(BLOCK), WAIT_A);
}

// Slots 8-15 of table a run as eight ORI.B #imm,D1 (the low bytes of the constructor addresses)
// before the wait of spawner b; stand-in slots whose low bytes together give $F6.
TEST(AmbientSpawners, EntryInsideTableARunsItsSlotsIntoWaitB) {
    GameMachine m;
    const std::vector<uint16_t> slots{0x0001, 0x8A02, 0x0001, 0x8A04, 0x0001, 0x8A10, 0x0001, 0x8A20,
                                      0x0001, 0x8A40, 0x0001, 0x8A80, 0x0001, 0x8A02, 0x0001, 0x8A04};
    m.patch_rom(0x018958, slots);
    m.a(4) = BLOCK;
    m.d(1) = 0x12345601;
    m.pc() = 0x018958;
    const Counters before = counters();
    m.run_block(0x018958);
    EXPECT_EQ(m.d(1), 0x123456F7u);
    EXPECT_EQ(m.pc(), SET_RANDOM_COUNTDOWN);
    EXPECT_EQ(m.read32(m.a(7)), 0x01897Cu);
    expect_added(before, 8 * 8 + 18, 9);
    EXPECT_EQ(ccr() & 0x0F, 0x08);  // N set, Z V C clear by the last OR
    GameMachine v;
    v.patch_rom(0x018958, slots);
    v.a(4) = BLOCK;
    expect_verified_block(v, 0x018958);
}

}  // namespace
