// Input and status ports, the watchdog-kick decoding and the system latches.
#include "machine/io.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/cpu_state.h"
#include "machine/bus.h"
#include "machine/gfx.h"
#include "machine/machine.h"
#include "machine/palette.h"

namespace {

class IoTest : public ::testing::Test {
protected:
    // The CPU state is global, so it goes back to its defaults for each test. The board type
    // matters too, since it decides bit 7 of the byte at $380000.
    void SetUp() override {
        cpu = CpuState{};
        sysio_init(ARCADE_BOARD);
    }
    // Each call replaces the whole input set: a field left out of the braces is zero and so
    // released.
    void press(InputState inputs) { latch_inputs(inputs); }
};

TEST_F(IoTest, PlayerPortsReadActiveLow) {
    // A pressed button reads as 0, so the byte is the complement: 0x18 gives 0xE7 and 0x81 gives
    // 0x7E.
    press({.p1 = 0x18, .p2 = 0x81});
    EXPECT_EQ(bus_read8(0x300000), 0xE7);
    EXPECT_EQ(bus_read16(0x300000), 0xE7FF);  // DIP switches all off
    EXPECT_EQ(bus_read8(0x31FFFE), 0xE7);     // the port repeats through its block
    EXPECT_EQ(bus_read8(0x340000), 0x7E);
    EXPECT_EQ(bus_read8(0x340001), 0xFF);
}

TEST_F(IoTest, TestButtonSharesTheOddByteWithTheDipSwitches) {
    EXPECT_EQ(bus_read8(0x300081), 0xBF);
    // The button pulls bit 7 low, turning 0xBF into 0x3F, but only at the address with $80 added;
    // $300001 still shows the switches alone.
    press({.test = 1});
    EXPECT_EQ(bus_read8(0x300081), 0x3F);
    EXPECT_EQ(bus_read8(0x300001), 0xFF);
}

TEST_F(IoTest, CoinAndStartStatus) {
    struct Case {
        InputState inputs;
        uint32_t address;
        uint8_t value;
    };
    // Each input clears its own bit. Coin 1 is bit 0 and service bit 2, so 0x3F becomes 0x3A;
    // start 2, select 1 and select 2 together clear bits 1 to 3, so 0xFF becomes 0xF1.
    const Case cases[] = {
        {{}, 0x320001, 0x3F},
        {{.coin1 = 1, .service = 1}, 0x320001, 0x3A},
        {{.coin2 = 1}, 0x320001, 0x3D},
        {{}, 0x380000, 0xFF},
        {{.start1 = 1}, 0x380000, 0xFE},
        {{.start1 = 1}, 0x380001, 0xFF},
        {{.start2 = 1, .select1 = 1, .select2 = 1}, 0x380000, 0xF1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        press(c.inputs);
        EXPECT_EQ(bus_read8(c.address), c.value);
    }
    // The last case held three buttons, and 0x7F requires that none of them shows after
    // sysio_init.
    sysio_init(OTHER_BOARD);
    EXPECT_EQ(bus_read8(0x380000), 0x7F);  // not the arcade board
}

TEST_F(IoTest, PortlessAddressesReadFF) {
    for (uint32_t address : {0x360000u, 0x37FFFFu, 0x3A0000u, 0x3A0003u, 0x3E0000u, 0x3FFFFFu})
        EXPECT_EQ(bus_read8(address), 0xFF) << std::hex << address;
}

TEST_F(IoTest, WatchdogIsKickedByOddByteWritesOfItsBlock) {
    struct Case {
        uint32_t address;
        bool word;
        bool kicks;
    };
    const Case cases[] = {
        {0x300001, false, true}, {0x31FFFF, false, true}, {0x300000, false, false},
        {0x300000, true, true},  // the low byte reaches $300001
        {0x320001, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        cpu.cycles = 1000;
        // A kick sets the deadline to the current cycle plus 1622015, here 1623015, so a remaining
        // 5 proves that nothing was kicked.
        watchdog_deadline = 5;
        if (c.word)
            bus_write16(c.address, 0);
        else
            bus_write8(c.address, 0);
        EXPECT_EQ(watchdog_deadline, c.kicks ? 1000 + 1622015 : 5);
    }
}

TEST_F(IoTest, SystemLatchesSwitchSources) {
    // Each ROM is filled with one value, so a single read at address 0 tells which one is mapped.
    std::vector<uint8_t> prog(0x10000, 0x11), sys(0x20000, 0x22);
    ASSERT_TRUE(bus_init(BusConfig{prog.data(), prog.size(), sys.data(), WITH_BACKUP_RAM, 0}));

    // The address alone works a latch and the data byte is ignored. Bits 1 to 3 pick the latch and
    // bit 4 its state: $3A001D and $3A000D are both latch 6, the first unlocking backup RAM and
    // the second locking it.
    bus_write8(0x3A0013, 0);  // vectors from the cartridge
    EXPECT_EQ(mem_read8(0), 0x11);
    bus_write8(0x3A0003, 0x55);
    EXPECT_EQ(mem_read8(0), 0x22);

    bus_write8(0x3A001D, 0);  // backup RAM unlocked
    mem_write8(0xD00000, 0x99);
    EXPECT_EQ(mem_read8(0xD00000), 0x99);
    bus_write8(0x3A000D, 0);
    // A locked write is dropped without error, while reads still return the old 0x99.
    mem_write8(0xD00000, 0x77);
    EXPECT_EQ(mem_read8(0xD00000), 0x99);

    bus_write8(0x3A001B, 0);
    EXPECT_EQ(gfx_cache.fix_use_board_rom, 0);
    bus_write8(0x3A000B, 0);
    EXPECT_EQ(gfx_cache.fix_use_board_rom, 1);

    bus_write8(0x3BFFEF, 0);  // latch 7 set, mirrored near the top of the block
    EXPECT_EQ(palette_state.palette_bank, 1);
    bus_write8(0x3A001E, 0);  // even addresses are not latches
    EXPECT_EQ(palette_state.palette_bank, 1);
    bus_write8(0x3A001F, 0);
    EXPECT_EQ(palette_state.palette_bank, 0);
}

}  // namespace
