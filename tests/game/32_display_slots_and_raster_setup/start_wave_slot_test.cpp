// start_wave_slot: clears the wave phase, sets the raster step byte to 31 and makes $010844 the
// slot's handler, then runs that handler's first instruction, the call of follow_parent_x.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

// Runs one block from the routine's start and one from just past its phase clear, then reads back
// the slot, the stacked return address and the bytes on both sides of the step byte.
constexpr uint32_t SLOT = 0x100B00;
constexpr uint32_t RASTER_COUNTDOWN = 0x1051EF, RASTER_STEP_BYTE = 0x1051F0;

TEST(StartWaveSlot, InstallsTheWaveHandlerAndCallsFollowParentX) {
    struct Case {
        uint32_t entry;
        uint16_t phase_after;
        int64_t cycles;
        uint64_t instructions;
    };
    // The later entry skips the clear, so the phase keeps $8081 and the block is one instruction
    // and 16 cycles shorter.
    const Case cases[] = {{0x010834, 0, 70, 4}, {0x010838, 0x8081, 54, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        m.a(4) = SLOT;
        m.write32(SLOT, 0x00010834);
        m.write16(SLOT + 128, 0x8081);
        m.write8(RASTER_COUNTDOWN, 0x44);
        m.write8(RASTER_STEP_BYTE, 0);
        m.write8(RASTER_STEP_BYTE + 1, 0x66);
        const uint32_t stack = m.a(7);
        const Counters before = counters();
        m.run_block(c.entry);
        EXPECT_EQ(m.pc(), 0x010544u);
        EXPECT_EQ(m.a(7), stack - 4);
        // The call sits at the new handler's start, $010844, and takes 4 bytes, so it returns to
        // $010848.
        EXPECT_EQ(m.read32(m.a(7)), 0x010848u);
        EXPECT_EQ(m.read32(SLOT), 0x00010844u);
        EXPECT_EQ(m.read16(SLOT + 128), c.phase_after);
        EXPECT_EQ(m.read8(RASTER_STEP_BYTE), 31);
        EXPECT_EQ(m.read8(RASTER_COUNTDOWN), 0x44);
        EXPECT_EQ(m.read8(RASTER_STEP_BYTE + 1), 0x66);
        EXPECT_EQ(m.flag(FLAG_N), 0);
        EXPECT_EQ(m.flag(FLAG_Z), 0);
        expect_added(before, c.cycles, c.instructions);
    }
}

}  // namespace
