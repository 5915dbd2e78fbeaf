// raster_split_setup prepares the raster-split effect in the raster task's block, fills the first
// raster entry, installs the first stage and starts the driven sprite; raster_split_stage_one runs
// 61 passes and then sets up the second stage.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t BLOCK = 0x100A00;
constexpr uint32_t CREATE_TASK = 0x00126E, DISPLAY_SLOT_STEP = 0x010276;
constexpr uint32_t WRITE_INDEX = 0x1051F4, RASTER_LIST = 0x1051F8, RELOAD_BASE = 0x10E05C;
constexpr uint32_t SPLIT_VALUE_TABLE = 0x010C9A;
constexpr uint32_t STAGE_ONE = 0x010946, SPLIT_FORWARD_START = 0x01097E;

struct TaskRequest {
    uint32_t handler;
    uint16_t priority;
    uint32_t parent;
    bool operator==(const TaskRequest&) const = default;
};

void fill_block(GameMachine& m) {
    for (uint32_t off = 128; off < 180; off += 2) m.write16(BLOCK + off, 0x5A5A);
    m.write16(RELOAD_BASE, 262);
    m.write16(WRITE_INDEX, 0x212);
    m.patch_rom(SPLIT_VALUE_TABLE, {0x1234, 0x5678, 0x9ABC, 0xDEF0});
    m.a(4) = BLOCK;
}

TEST(RasterSplitSetup, PreparesTheEffect) {
    GameMachine m;
    fill_block(m);
    m.write16(BLOCK + 176, 100);  // left by an earlier effect: used by the first raster entry
    std::vector<TaskRequest> tasks;
    m.stand_in(CREATE_TASK, [&](GameMachine& g) {
        tasks.push_back({g.a(6), static_cast<uint16_t>(g.d(7)), g.d(6)});
        g.d(7) = 0;
    });
    ASSERT_TRUE(m.call(0x0108D0));
    for (uint32_t off : {128u, 132u, 136u, 140u, 148u, 152u, 156u}) EXPECT_EQ(m.read32(BLOCK + off), 0u) << off;
    EXPECT_EQ(m.read32(BLOCK + 144), 0x00020000u);
    EXPECT_EQ(m.read16(BLOCK + 160), 0);
    EXPECT_EQ(m.read16(BLOCK + 162), 0);
    EXPECT_EQ(m.read16(BLOCK + 164), 0);
    EXPECT_EQ(m.read32(BLOCK + 166), 0x12345678u);
    EXPECT_EQ(m.read16(BLOCK + 170), 0x5A5A);
    EXPECT_EQ(m.read16(BLOCK + 172), 60);
    EXPECT_EQ(m.read16(BLOCK + 176), 64);  // bit 3 of the VIDEO_CONTROL read is always 0 here
    EXPECT_EQ(m.read32(BLOCK), STAGE_ONE);
    EXPECT_EQ(m.read32(RASTER_LIST + 0x212 + 4), (262u - 100) * 384);
    EXPECT_EQ(m.read32(RASTER_LIST + 0x212 + 8), (100u - 4) * 384);
    const std::vector<TaskRequest> expected = {{0x0114F4, 0x5001, BLOCK}};
    EXPECT_EQ(tasks, expected);
    EXPECT_EQ(m.a(6), 0x0114F4u);
    EXPECT_EQ(m.d(6), BLOCK);
}

// No free block: create_task returns -1 and the set-up ends normally.
TEST(RasterSplitSetup, NoFreeBlockForTheSprite) {
    GameMachine m;
    fill_block(m);
    m.stand_in(CREATE_TASK, [](GameMachine& g) { g.d(7) = 0xFFFFFFFF; });
    ASSERT_TRUE(m.call(0x0108D0));
    EXPECT_EQ(m.read32(BLOCK), STAGE_ONE);
    EXPECT_EQ(m.d(7), 0xFFFFFFFFu);
}

// The resume in S12 loads only the priority word: D7's upper word reaches create_task as found.
TEST(RasterSplitSetup, ResumeAtThePriorityKeepsTheUpperWordOfD7) {
    GameMachine m;
    fill_block(m);
    m.a(6) = 0x0114F4;
    m.d(7) = 0xABCD0000;
    uint32_t d7_at_call = 0;
    m.stand_in(CREATE_TASK, [&](GameMachine& g) { d7_at_call = g.d(7); });
    ASSERT_TRUE(m.call(0x010936));
    EXPECT_EQ(d7_at_call, 0xABCD5001u);
}

// The resume at S11's branch: a clear zero flag adds 16 to the reference word.
TEST(RasterSplitSetup, ReferenceWordFromTheZeroFlag) {
    struct Case {
        uint8_t ccr;
        uint16_t reference;
    };
    const Case cases[] = {{0x04, 64}, {0x00, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        GameMachine m;
        fill_block(m);
        m.write16(BLOCK + 176, 64);
        m.stand_in(CREATE_TASK);
        set_ccr(m, c.ccr);
        ASSERT_TRUE(m.call(0x010928));
        EXPECT_EQ(m.read16(BLOCK + 176), c.reference);
    }
}

// The decodes at $010900 and $010906 skip the first raster entry; $010904 fills it.
TEST(RasterSplitSetup, EntriesInsideInstructions) {
    struct Case {
        uint32_t entry;
        bool fills;
    };
    const Case cases[] = {{0x010900, false}, {0x010904, true}, {0x010906, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        fill_block(m);
        m.write16(BLOCK + 176, 64);
        m.a(6) = 0x100D04;
        m.a(0) = 0x100D14;
        m.stand_in(CREATE_TASK);
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(m.read32(RASTER_LIST + 0x212 + 8) == (60u * 384), c.fills);
        EXPECT_EQ(m.read32(BLOCK), STAGE_ONE);
        EXPECT_EQ(m.read16(BLOCK + 172), 60);
        if (c.entry == 0x010900) {
            EXPECT_EQ(m.read16(0x100D00), 0x397C);
        }
        if (c.entry != 0x010904) {
            EXPECT_EQ(m.read32(0x100D10), 0x610004BCu);
        }
    }
}

TEST(RasterSplitStageOne, SixtyOnePassesThenTheSecondStage) {
    GameMachine m;
    fill_block(m);
    m.write32(BLOCK, STAGE_ONE);
    m.write16(BLOCK + 172, 60);
    m.write16(BLOCK + 176, 64);
    m.write16(WRITE_INDEX, 0);
    int steps = 0;
    m.stand_in(DISPLAY_SLOT_STEP, [&](GameMachine&) { ++steps; });
    for (int pass = 1; pass <= 60; ++pass) {
        m.a(4) = BLOCK;
        ASSERT_TRUE(m.call(m.read32(BLOCK)));
        ASSERT_EQ(m.read16(BLOCK + 172), 60 - pass);
        ASSERT_EQ(m.read32(BLOCK), STAGE_ONE);
    }
    EXPECT_EQ(m.read32(BLOCK + 152), 0x5A5A5A5Au);
    m.write32(RASTER_LIST + 8, 0);
    m.a(4) = BLOCK;
    ASSERT_TRUE(m.call(m.read32(BLOCK)));
    EXPECT_EQ(steps, 61);
    EXPECT_EQ(m.read32(RASTER_LIST + 8), 60u * 384);
    EXPECT_EQ(m.read16(BLOCK + 172), 0xFFFF);
    EXPECT_EQ(m.read32(BLOCK), SPLIT_FORWARD_START);
    EXPECT_EQ(m.read32(BLOCK + 152), 0x00003000u);
    EXPECT_EQ(m.read32(BLOCK + 156), 0x00000080u);
    EXPECT_EQ(m.read32(BLOCK + 128), 0x00200000u);
    EXPECT_EQ(m.read16(BLOCK + 160), 1);
    EXPECT_EQ(m.read32(BLOCK + 144), 0x5A5A5A5Au);
}

// A count written during the stage goes on from that value: only a count of 0 (the borrow)
// makes the pass switch, however large the count or whatever its sign bit.
TEST(RasterSplitStageOne, CountSwitchesOnlyOnTheBorrow) {
    struct Case {
        uint16_t count;
        bool switches;
    };
    const Case cases[] = {{0, true}, {1, false}, {0x8000, false}, {0x8001, false}, {0xFFFF, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        GameMachine m;
        fill_block(m);
        m.write32(BLOCK, STAGE_ONE);
        m.write16(BLOCK + 172, c.count);
        m.stand_in(DISPLAY_SLOT_STEP);
        ASSERT_TRUE(m.call(STAGE_ONE));
        EXPECT_EQ(m.read16(BLOCK + 172), static_cast<uint16_t>(c.count - 1));
        EXPECT_EQ(m.read32(BLOCK), c.switches ? SPLIT_FORWARD_START : STAGE_ONE);
    }
}

}  // namespace
