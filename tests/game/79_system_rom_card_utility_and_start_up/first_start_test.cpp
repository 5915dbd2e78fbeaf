// sys_first_start: the clears of work RAM and both palette banks, the system variables it sets,
// the choice of the first start-up state by bit 7 of the backup byte $D0005E, and the frame loop
// that waits one frame and then calls the routine of the current state from the table at $C17160.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_machine.h"
#include "machine/bus.h"
#include "machine/palette.h"

namespace {

constexpr uint32_t FIRST_START = 0xC17062;
constexpr uint32_t WAIT_FRAME = 0xC1870C;
constexpr uint32_t STATE_TABLE = 0xC17160;
constexpr uint32_t REGION_WORD = 0xC00400;  // arcade flag, then the region byte
constexpr uint32_t STATE_ROUTINES = 0x0FFE00;  // where the patched table sends each state

constexpr uint32_t WORK_RAM = 0x100000;
constexpr uint32_t WORK_RAM_SIZE = 0x10000;
constexpr uint32_t STARTUP_SCREEN_STATE = 0x10FCD8;
constexpr uint32_t BACKUP_START_FLAGS = 0xD0005E;

uint32_t state_routine(int state) { return STATE_ROUTINES + 4 * static_cast<uint32_t>(state); }

struct FirstStartRun {
    GameMachine m;
    std::vector<int> states_called;
    int frames = 0;
    std::vector<uint8_t> work_ram_at_first_frame;

    FirstStartRun(uint8_t backup_flags, uint8_t region) {
        for (uint32_t address = WORK_RAM; address < WORK_RAM + WORK_RAM_SIZE; address += 4)
            m.write32(address, 0xA55A0000u | address);
        for (int bank = 0; bank < 2; ++bank)
            for (int i = 0; i < PALETTE_COLOURS; ++i) palette_state.palette_raw[bank][i] = 0x1234;
        palette_state.palette_bank = 1;
        get_backup_ram()[BACKUP_START_FLAGS & 0xFFFF] = backup_flags;
        m.patch_placed_rom(REGION_WORD, {static_cast<uint16_t>(0x0100 | region)});  // a system ROM of another type or region: read as data
        std::vector<uint16_t> table;
        for (int state = 0; state < 14; ++state) {
            table.push_back(static_cast<uint16_t>(state_routine(state) >> 16));
            table.push_back(static_cast<uint16_t>(state_routine(state)));
        }
        m.patch_rom(STATE_TABLE, table);

        m.stand_in(WAIT_FRAME, [this](GameMachine& g) {
            if (frames++ == 0)
                for (uint32_t i = 0; i < WORK_RAM_SIZE; ++i) work_ram_at_first_frame.push_back(g.read8(WORK_RAM + i));
        });
        for (int state = 0; state < 14; ++state)
            m.stand_in(state_routine(state), [this, state](GameMachine& g) {
                states_called.push_back(state);
                g.write16(STARTUP_SCREEN_STATE, static_cast<uint16_t>((state + 1) % 14));
            });
        m.pc() = FIRST_START;
    }
};

// Work RAM as the loop first waits for a frame: all zero but the variables set here and the
// return address $C1714A that the call of sys_wait_frame pushed below sp.
std::vector<uint8_t> expected_work_ram(uint32_t sp, uint8_t region) {
    std::vector<uint8_t> expected(WORK_RAM_SIZE, 0);
    expected[0xFD82] = 0x80;  // arcade_mode
    expected[0xFD83] = region;  // region_code from the system ROM
    expected[0xFDBF] = 0x10;  // message_list_end = $0010FF00
    expected[0xFDC0] = 0xFF;
    expected[0xFE8D] = 0xFF;
    expected[0xFEBC] = 0x01;  // bookkeeping_off
    expected[(sp - 3) & 0xFFFF] = 0xC1;
    expected[(sp - 2) & 0xFFFF] = 0x71;
    expected[(sp - 1) & 0xFFFF] = 0x4A;
    return expected;
}

void expect_work_ram(const std::vector<uint8_t>& actual, const std::vector<uint8_t>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (uint32_t i = 0; i < actual.size(); ++i)
        ASSERT_EQ(actual[i], expected[i]) << std::hex << "at $" << (WORK_RAM + i);
}

void expect_palettes_clear_and_bank_0_selected() {
    for (int bank = 0; bank < 2; ++bank)
        for (int i = 0; i < PALETTE_COLOURS; ++i)
            ASSERT_EQ(palette_state.palette_raw[bank][i], 0) << "bank " << bank << " colour " << i;
    EXPECT_EQ(palette_state.palette_bank, 0);
}

TEST(SysFirstStart, LeavesWorkRamZeroButForTheSystemVariablesAndTheReturnAddress) {
    FirstStartRun run(0xFF, 0x02);
    ASSERT_TRUE(run.m.run_until(state_routine(0), 5'000'000));
    expect_work_ram(run.work_ram_at_first_frame, expected_work_ram(run.m.a(7) + 4, 0x02));
    expect_palettes_clear_and_bank_0_selected();
    EXPECT_EQ(run.m.flag(7), 0) << "interrupts unmasked";
    EXPECT_EQ(run.m.flag(5), 1) << "supervisor state";
    EXPECT_EQ(run.m.a(5), 0x10F300u);
}

// The latches in their order (vectors and interrupt sources from the system, palette bank 1, then
// bank 0, then system latch 0), the acknowledge of every pending interrupt, and the watchdog kicked
// once per 128 bytes of work RAM and once between the palette clears.
TEST(SysFirstStart, SwitchesTheLatchesInOrderAndKicksTheWatchdog) {
    FirstStartRun run(0xFF, 0x02);
    access_log_begin();
    const bool reached = run.m.run_until(WAIT_FRAME, 5'000'000);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);
    ASSERT_TRUE(reached);
    std::vector<uint32_t> latches;
    size_t kicks = 0;
    size_t below_palette = 0;  // the palette clears stop at $400000
    for (size_t i = 0; i < count; ++i) {
        if (!log[i].is_write) continue;
        below_palette += log[i].addr >= 0x3E0000 && log[i].addr < PALETTE_RAM;
        if (log[i].size == 1 && (log[i].addr >> 16) == 0x3A) latches.push_back(log[i].addr);
        if (log[i].size == 2 && log[i].addr == 0x3C000C) latches.push_back(log[i].addr << 8 | log[i].value);
        kicks += log[i].size == 1 && log[i].addr == 0x300001;
    }
    EXPECT_EQ(latches, (std::vector<uint32_t>{0x3A0003, 0x3A000B, 0x3A000F, 0x3A001F, 0x3A0001, 0x3C000C07}));
    EXPECT_EQ(kicks, 513u);
    EXPECT_EQ(below_palette, 0u);
}

TEST(SysFirstStart, ResumesItsClearsAtTheLoopHeadsAfterABudgetCut) {
    FirstStartRun run(0xFF, 0x05);
    int blocks = 0;
    while (run.m.pc() != WAIT_FRAME && blocks < 100'000) {
        run.m.run_block(run.m.pc(), cpu.cycles + 300);
        ++blocks;
    }
    ASSERT_EQ(run.m.pc(), WAIT_FRAME);
    EXPECT_GT(blocks, 100) << "the clears were cut and resumed";
    std::vector<uint8_t> ram;
    for (uint32_t i = 0; i < WORK_RAM_SIZE; ++i) ram.push_back(run.m.read8(WORK_RAM + i));
    expect_work_ram(ram, expected_work_ram(run.m.a(7) + 4, 0x05));
    expect_palettes_clear_and_bank_0_selected();
}

TEST(SysFirstStart, Bit7OfTheBackupFlagsChoosesTheFirstState) {
    struct Case {
        uint8_t backup_flags;
        int first_state;
    };
    for (const Case c : {Case{0xFF, 0}, Case{0x80, 0}, Case{0x7F, 12}, Case{0x00, 12}}) {
        FirstStartRun run(c.backup_flags, 0);
        ASSERT_TRUE(run.m.run_until(0xC1715E, 5'000'000)) << int(c.backup_flags);
        ASSERT_EQ(run.states_called.size(), 1u);
        EXPECT_EQ(run.states_called.front(), c.first_state) << int(c.backup_flags);
    }
}

TEST(SysFirstStart, CallsOneStateRoutinePerFrameInTheOrderTheStateSays) {
    FirstStartRun run(0xFF, 0);
    ASSERT_TRUE(run.m.run_until(state_routine(4), 5'000'000));
    EXPECT_EQ(run.states_called, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(run.frames, 5);  // one wait before each of the five state calls
}

}  // namespace
