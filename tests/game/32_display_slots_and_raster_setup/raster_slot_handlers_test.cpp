// The raster task's slot handlers: they wait for bit 7 of display_slot_mask, pick a raster routine
// through a byte table and a list of routine addresses, call it, then write the timer mode to
// VIDEO_CONTROL, hand the pending sprite pass over and release the display slots.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"

namespace {

constexpr uint32_t SCROLL_BLOCK = 0x100A00;
constexpr uint32_t RASTER_TIMER_MODE = 0x1051DC, DISPLAY_SLOT_MASK = 0x1051E2, SPRITE_PASS_ENABLE = 0x1051EE;
constexpr uint32_t STAGE_NUMBER = 0x105626, FLOW_SELECTOR = 0x10562C, PALETTE_SET_NUMBER = 0x105698;
constexpr uint32_t HANDLER_B = 0x010126, HANDLER_A = 0x0101D8, PARKED_HANDLER = 0x010266;
constexpr uint32_t STAGE_INDEX_TABLE = 0x010168, PALETTE_INDEX_TABLE = 0x010210;
constexpr uint32_t HANDLER_LONG = 0, SLOT_RELEASE = 64, PENDING_SPRITE_PASS = 126;

// The index tables are the ROM's own data; a test puts the routine numbers it needs in place.
void put_rom_byte(GameMachine& m, uint32_t address, uint8_t value) {
    const uint16_t word = m.read16(address & ~1u);
    m.patch_rom(address & ~1u, {static_cast<uint16_t>(address & 1 ? (word & 0xFF00) | value
                                                                   : (word & 0x00FF) | value << 8)});
}

void prepare(GameMachine& m, uint8_t mask) {
    m.a(4) = SCROLL_BLOCK;
    m.write32(SCROLL_BLOCK + HANDLER_LONG, HANDLER_B);
    m.write8(SCROLL_BLOCK + SLOT_RELEASE, 0);
    m.write8(SCROLL_BLOCK + PENDING_SPRITE_PASS, 5);
    m.write8(DISPLAY_SLOT_MASK, mask);
    m.write16(RASTER_TIMER_MODE, 0x0008);
}

struct CalledRoutine {
    uint32_t a0 = 0, d0 = 0, d1 = 0;
    int calls = 0;
};

// A raster routine that records how it was called and leaves the handler long alone.
void watch(GameMachine& m, uint32_t address, CalledRoutine& seen) {
    m.stand_in(address, [&seen](GameMachine& g) {
        seen = {g.a(0), g.d(0), g.d(1), seen.calls + 1};
    });
}

TEST(RasterSlotHandlers, WaitWhileTheSlotsAreNotReady) {
    for (uint32_t handler : {HANDLER_B, HANDLER_A}) {
        SCOPED_TRACE(handler == HANDLER_B ? "handler b" : "handler a");
        GameMachine m;
        prepare(m, 0x7F);
        m.write32(SCROLL_BLOCK + HANDLER_LONG, handler);
        m.d(0) = 0x12345678;
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();
        ASSERT_TRUE(m.call(handler));
        expect_added(start, 36, 3);
        EXPECT_EQ(m.d(0), 0x1234567Fu);
        expect_registers_kept(before, {0});
        EXPECT_EQ(m.read32(SCROLL_BLOCK + HANDLER_LONG), handler);
        EXPECT_EQ(m.read8(SCROLL_BLOCK + SLOT_RELEASE), 0);
        EXPECT_EQ(m.read8(SPRITE_PASS_ENABLE), 0);
        EXPECT_EQ(m.read8(SCROLL_BLOCK + PENDING_SPRITE_PASS), 5);
    }
}

// Handler b: index = stage x 6 + flow selector as a word; the routine number picks one of
// park_raster_task, $010270, $0108D0 and $010268.
TEST(RasterSlotHandlers, HandlerBPicksTheRoutineByStageAndFlowSelector) {
    struct Case {
        const char* what;
        uint16_t stage, flow;
        uint8_t routine_number;
        uint32_t routine;
        uint32_t d0;  // after the call: the product's upper half survives the word add
    };
    const Case cases[] = {
        {"stage 0, selector 5: routine 1", 0, 5, 1, 0x010270, 5},
        {"stage 15, selector 5: last byte of the table, routine 2", 15, 5, 2, 0x0108D0, 95},
        {"stage $2AAB: product $10002, routine 3", 0x2AAB, 1, 3, 0x010268, 0x00010003},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        prepare(m, 0x80);
        m.write16(STAGE_NUMBER, c.stage);
        m.write16(FLOW_SELECTOR, c.flow);
        put_rom_byte(m, STAGE_INDEX_TABLE + (c.d0 & 0xFFFF), c.routine_number);
        CalledRoutine seen;
        for (uint32_t routine : {0x010270u, 0x0108D0u, 0x010268u}) {
            if (routine == c.routine) watch(m, routine, seen);
        }
        ASSERT_TRUE(m.call(HANDLER_B));
        EXPECT_EQ(seen.calls, 1);
        EXPECT_EQ(seen.a0, c.routine);
        EXPECT_EQ(seen.d0, c.d0);
        EXPECT_EQ(seen.d1, c.routine_number * 4u);
        EXPECT_EQ(m.read8(SPRITE_PASS_ENABLE), 5);
        EXPECT_EQ(m.read8(SCROLL_BLOCK + PENDING_SPRITE_PASS), 0);
        EXPECT_EQ(m.read8(SCROLL_BLOCK + SLOT_RELEASE), 0xFF);
    }
}

TEST(RasterSlotHandlers, RoutineZeroParksTheTask) {
    GameMachine m;
    prepare(m, 0x80);
    m.write16(STAGE_NUMBER, 2);
    m.write16(FLOW_SELECTOR, 3);
    put_rom_byte(m, 0x010177, 0);
    const Counters start = counters();
    ASSERT_TRUE(m.call(HANDLER_B));
    expect_added(start, 152 + 36 + 92, 12 + 2 + 5);
    EXPECT_EQ(m.read32(SCROLL_BLOCK + HANDLER_LONG), PARKED_HANDLER);
    EXPECT_EQ(m.d(0) & 0xFFFF, 15u);
    EXPECT_EQ(m.d(1), 0u);
    EXPECT_EQ(m.read8(SPRITE_PASS_ENABLE), 5);
    EXPECT_EQ(m.read8(SCROLL_BLOCK + PENDING_SPRITE_PASS), 0);
    EXPECT_EQ(m.read8(SCROLL_BLOCK + SLOT_RELEASE), 0xFF);

    // The parked handler only returns.
    const std::vector<uint32_t> before = registers();
    const Counters parked = counters();
    ASSERT_TRUE(m.call(PARKED_HANDLER));
    expect_added(parked, 16, 1);
    expect_registers_kept(before, {});
}

// The timer mode goes to VIDEO_CONTROL after the routine, so a mode the routine sets is the one
// written in the same pass.
TEST(RasterSlotHandlers, TimerModeIsWrittenAfterTheRoutine) {
    for (uint32_t handler : {HANDLER_B, HANDLER_A}) {
        SCOPED_TRACE(handler == HANDLER_B ? "handler b" : "handler a");
        GameMachine m;
        prepare(m, 0x80);
        put_rom_byte(m, STAGE_INDEX_TABLE, 1);
        put_rom_byte(m, PALETTE_INDEX_TABLE, 2);
        for (uint32_t routine : {0x010270u, 0x011A90u}) {
            m.stand_in(routine, [](GameMachine& g) { g.write16(RASTER_TIMER_MODE, 0x0390); });
        }
        ASSERT_TRUE(m.call(handler));
        EXPECT_EQ(video_state.lspc_mode, 0x90);
        EXPECT_EQ(video_state.auto_anim_speed, 3);
    }
}

// Handler a: only bits 0-6 of the palette set count; the pending sprite pass is copied and kept.
TEST(RasterSlotHandlers, HandlerAPicksTheRoutineByPaletteSet) {
    GameMachine m;
    prepare(m, 0xC0);
    m.write16(PALETTE_SET_NUMBER, 0x0182);
    m.write8(SCROLL_BLOCK + PENDING_SPRITE_PASS, 4);
    put_rom_byte(m, PALETTE_INDEX_TABLE + 2, 2);
    m.d(0) = 0xABCD0000;
    CalledRoutine seen;
    watch(m, 0x011A90, seen);
    const Counters start = counters();
    ASSERT_TRUE(m.call(HANDLER_A));
    EXPECT_EQ(cpu.cycles - start.cycles, 102 + 16 + 76);  // the stand-in charges 16
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.a0, 0x011A90u);
    EXPECT_EQ(seen.d0, 0xABCD0002u);
    EXPECT_EQ(seen.d1, 8u);
    EXPECT_EQ(m.read8(SPRITE_PASS_ENABLE), 4);
    EXPECT_EQ(m.read8(SCROLL_BLOCK + PENDING_SPRITE_PASS), 4);
    EXPECT_EQ(m.read8(SCROLL_BLOCK + SLOT_RELEASE), 0xFF);
}

// A routine that leaves the handler long alone runs again on every pass; handler b passes the
// cleared pending byte from the second pass on.
TEST(RasterSlotHandlers, RoutineThatKeepsTheHandlerRunsEveryPass) {
    GameMachine m;
    prepare(m, 0x80);
    put_rom_byte(m, STAGE_INDEX_TABLE, 1);
    CalledRoutine seen;
    watch(m, 0x010270, seen);
    ASSERT_TRUE(m.call(HANDLER_B));
    EXPECT_EQ(m.read8(SPRITE_PASS_ENABLE), 5);
    m.write8(SCROLL_BLOCK + SLOT_RELEASE, 0);
    ASSERT_TRUE(m.call(m.read32(SCROLL_BLOCK + HANDLER_LONG)));
    EXPECT_EQ(seen.calls, 2);
    EXPECT_EQ(m.read8(SPRITE_PASS_ENABLE), 0);
    EXPECT_EQ(m.read8(SCROLL_BLOCK + SLOT_RELEASE), 0xFF);
}

}  // namespace
