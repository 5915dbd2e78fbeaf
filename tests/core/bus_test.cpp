/*
 * Exercises the memory map by reading and writing through the bus functions and comparing with
 * image bytes derived from their own offsets, so that a wrongly mapped page reads back as a wrong
 * value. The page tables, ROM bank offset, RAMs and access log are global, so a test that touches
 * memory builds its own BusFixture first, whose constructor runs bus_init and clears both RAMs.
 * Within a test the order of calls matters, because bank, vector and lock changes stay in force
 * until the next one.
 */
#include "machine/bus.h"

#include <gtest/gtest.h>

#include "bus_fixture.h"

TEST(Bus, UnmappedReadsGiveAllOnes) {
    BusFixture machine;
    for (uint32_t address : {0x800000u, 0xE00000u, 0xFFFFFEu, 0x3A0000u}) {
        SCOPED_TRACE(address);
        EXPECT_EQ(mem_read8(address), 0xFF);
        EXPECT_EQ(mem_read16(address), 0xFFFF);
    }
}

TEST(Bus, WritesToRomCardAndUnmappedAreDropped) {
    BusFixture machine;
    for (uint32_t address : {0x000100u, 0x800000u, 0xC00100u, 0xE00000u}) {
        SCOPED_TRACE(address);
        // The old value is read, not assumed, because the places differ: $000100 holds 0x0001,
        // $C00100 holds 0xA5A4 and the other two read 0xFFFF. None equals 0x1234, so a write that
        // got through would show.
        uint16_t before = mem_read16(address);
        mem_write16(address, 0x1234);
        EXPECT_EQ(mem_read16(address), before);
    }
}

TEST(Bus, BankSwitchingSelectsOneMegabyteOfRom2) {
    struct Case {
        uint32_t address;
        bool word;
        uint32_t value;
        uint32_t window_offset;  // image offset that $200000 shows afterwards
    };
    // ROM 2 starts at image offset 0x100000, so bank n appears at 0x100000 + (n % 2) * 0x100000:
    // value 3 selects bank 1, offset 0x200000.
    const Case cases[] = {
        {0x2FFFF0, false, 1, 0x200000},
        {0x2FFFF0, false, 2, 0x100000},  // bank 2 wraps onto bank 0 of a 2 MB ROM 2
        {0x2FFFFE, true, 0x0001, 0x200000},
        {0x2FFFF0, false, 3, 0x200000},
    };
    for (const Case& c : cases) {
        BusFixture machine;
        SCOPED_TRACE(c.value);
        if (c.word) mem_write16(c.address, static_cast<uint16_t>(c.value));
        else mem_write8(c.address, static_cast<uint8_t>(c.value));
        // The window's first and last 64 KB pages are both compared. Bank 1 gives 0x2021 and
        // 0x2F2E, bank 0 gives 0x1011 and 0x1F1E.
        EXPECT_EQ(mem_read16(0x200000), machine.prog_word(c.window_offset));
        EXPECT_EQ(mem_read16(0x2F0000), machine.prog_word(c.window_offset + 0xF0000));
    }
}

TEST(Bus, BankRegisterAddressRules) {
    {
        BusFixture machine;
        mem_write8(0x2FFFEF, 1);
        EXPECT_EQ(rom2_bank_offset, 0u);
    }
    {
        BusFixture machine(0x300000, 0x2FFFF0);
        // With the register set to $2FFFF0, both bytes of that word switch but the next word does
        // not. The ignored write comes first, while the offset is still 0; rom2_bank_offset counts
        // from the start of ROM 2, not of the image.
        mem_write8(0x2FFFF2, 1);
        EXPECT_EQ(rom2_bank_offset, 0u);
        mem_write8(0x2FFFF1, 1);
        EXPECT_EQ(rom2_bank_offset, 0x100000u);
    }
}

TEST(Bus, SmallImageMirrorsRom1IntoTheWindow) {
    BusFixture machine(0x100000);
    // A 1 MB image has no ROM 2 to select from, so the bank write must leave the offset at 0.
    mem_write8(0x2FFFF0, 1);
    EXPECT_EQ(rom2_bank_offset, 0u);
    for (uint32_t offset : {0x0u, 0x12344u, 0xFFFFEu})
        EXPECT_EQ(mem_read16(0x200000 + offset), machine.prog_word(offset));
}

TEST(Bus, VectorPageSwap) {
    BusFixture machine;
    // Only the first 128 bytes are swapped: $0 reads 0xA5A4A7A6 from the system ROM, while $80
    // already reads the program's 0x8081.
    EXPECT_EQ(mem_read32(0), uint32_t{machine.sys_word(0)} << 16 | machine.sys_word(2));
    EXPECT_EQ(mem_read16(0x80), machine.prog_word(0x80));
    select_vectors(0);
    EXPECT_EQ(mem_read32(0), uint32_t{machine.prog_word(0)} << 16 | machine.prog_word(2));
    EXPECT_EQ(mem_read16(0x80), machine.prog_word(0x80));
    bus_reset();
    EXPECT_EQ(mem_read16(0), machine.sys_word(0));
}

TEST(Bus, BackupRamLock) {
    BusFixture machine;
    mem_write16(0xD00000, 0x1234);
    // The lock is on after bus_init, so the cleared RAM still reads 0.
    EXPECT_EQ(mem_read16(0xD00000), 0);
    set_backup_lock(0);
    mem_write16(0xD00000, 0x1234);
    EXPECT_EQ(mem_read16(0xDF0000), 0x1234);  // the 64 KB repeat through $DFFFFF
    set_backup_lock(1);
    mem_write16(0xD00000, 0x5678);
    EXPECT_EQ(mem_read16(0xD00000), 0x1234);
}

TEST(Bus, MirrorsOfWorkRamAndSystemRom) {
    BusFixture machine;
    mem_write16(0x10FFFE, 0xBEEF);
    EXPECT_EQ(mem_read16(0x1FFFFE), 0xBEEF);
    EXPECT_EQ(mem_read8(0xC00003), mem_read8(0xC20003));
    EXPECT_EQ(mem_read16(0xC10000), machine.sys_word(0x10000));
}

TEST(Bus, LongAccessCrossesPages) {
    BusFixture machine;
    mem_write32(0x10FFFE, 0x11223344);
    EXPECT_EQ(mem_read16(0x10FFFE), 0x1122);
    EXPECT_EQ(mem_read16(0x110000), 0x3344);  // work-RAM offset 0 through the mirror
    EXPECT_EQ(mem_read16(0x100000), 0x3344);
    EXPECT_EQ(mem_read32(0x10FFFE), 0x11223344u);
}

TEST(Bus, OddWordAddressUsesTheEvenAddressBelow) {
    BusFixture machine;
    mem_write16(0x100011, 0xCAFE);
    EXPECT_EQ(mem_read16(0x100010), 0xCAFE);
    EXPECT_EQ(mem_read16(0x100011), 0xCAFE);
}

TEST(Bus, RecordingLogsEveryAccessAndKeepsMappingChanges) {
    BusFixture machine;
    mem_write16(0x100040, 0x4321);
    access_log_begin();
    EXPECT_EQ(mem_read16(0x100040), 0x4321);
    mem_write8(0x100043, 0x77);
    mem_write8(0x2FFFF0, 1);
    EXPECT_EQ(mem_read8(0x800000), 0xFF);
    const AccessLogEntry* log = nullptr;
    size_t len = access_log_end(&log);
    // An assertion, not an expectation: with fewer entries the indexing below would run past the
    // log.
    ASSERT_EQ(len, 4u);
    EXPECT_EQ(log[0].is_write, 0);
    EXPECT_EQ(log[0].size, 2);
    EXPECT_EQ(log[0].addr, 0x100040u);
    EXPECT_EQ(log[0].value, 0x4321u);
    EXPECT_EQ(log[1].is_write, 1);
    EXPECT_EQ(log[1].addr, 0x100043u);
    EXPECT_EQ(log[1].value, 0x77u);
    EXPECT_EQ(log[2].addr, 0x2FFFF0u);
    EXPECT_EQ(log[3].value, 0xFFu);
    EXPECT_EQ(mem_read8(0x100043), 0x77);
    EXPECT_EQ(mem_read16(0x200000), machine.prog_word(0x200000));  // bank 1 still selected
    // Entries are indexed by address >> 16, so 0x10 is work RAM at $100000; its direct mapping
    // must be back once recording ends.
    EXPECT_NE(read_pages[0x10], nullptr);
}

TEST(Bus, PeekHasNoSideEffects) {
    BusFixture machine;
    EXPECT_EQ(bus_peek16(0x3C0000), 0xFFFF);
    EXPECT_EQ(bus_peek16(0xC00001), machine.sys_word(0));
    access_log_begin();
    EXPECT_EQ(bus_peek16(0x000200), machine.prog_word(0x200));
    const AccessLogEntry* log = nullptr;
    EXPECT_EQ(access_log_end(&log), 0u);
}

TEST(Bus, InitRefusesImagesThatAreNotWholePages) {
    // 0x18000 bytes is one and a half 64 KB pages.
    std::vector<uint8_t> prog(0x18000), sys(0x20000);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(bus_init(BusConfig{prog.data(), prog.size(), sys.data(), WITH_BACKUP_RAM, 0}));
    EXPECT_FALSE(bus_init(BusConfig{prog.data(), 0, sys.data(), WITH_BACKUP_RAM, 0}));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("error: "), std::string::npos);
}
