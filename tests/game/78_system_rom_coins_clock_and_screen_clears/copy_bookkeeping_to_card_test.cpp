// The bookkeeping copy to a memory card: the tests that make it return at once (most of all the
// empty slot of this machine) and, with a card mapped over the card window for the test, the
// record index handed out by the card and the record written.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "card_slot.h"
#include "game_machine.h"
#include "machine/bus.h"

namespace {

constexpr uint32_t COPY_BOOKKEEPING = 0xC12A18;
constexpr uint32_t READ_CALENDAR = 0xC12C78;
constexpr uint32_t VRAM_CLEAR_RUN = 0xC13A3C;
constexpr uint32_t RUN_MESSAGE_LIST = 0xC1871E;
constexpr uint32_t RETURN_TO_SYSTEM = 0xC112D2;

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t RETURN_ACTION = 0x10FD81;
constexpr uint32_t GAME_PHASE = 0x10FDAF;
constexpr uint32_t REGION_CODE = 0x10FD83;
constexpr uint32_t START_SELECT_PRESSED = 0x10FEDD;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t CARD_BOOK_ID = 0xD001AC;
constexpr uint32_t CARD_BOOK_INDEX = 0xD001B0;

constexpr uint32_t CARD = 0x800000;
constexpr uint32_t CARD_COUNT = 0x800074;
constexpr uint8_t SIGNATURE[8] = {'T', 'E', 'S', 'T', 'S', 'I', 'G', '!'};
constexpr uint32_t BOOK_ID = 0x5A17C0DE;

struct Seen {
    int calendar_reads = 0;
    int screen_clears = 0;
    int message_runs = 0;
    uint32_t first_message = 0;
    uint32_t list_end = 0;
};

// A machine with a signed card of this machine's identification, select 1 just pressed and
// the action that lets the copy run.
struct CopyFixture {
    GameMachine m;
    Seen seen;

    CopyFixture() {
        std::vector<uint16_t> table;
        for (int i = 0; i < 8; i += 2) table.push_back(uint16_t(SIGNATURE[i] << 8 | SIGNATURE[i + 1]));
        m.patch_rom(0xC12B98, table);
        m.a(5) = SYS_A5;
        m.write8(RETURN_ACTION, 1);
        m.write8(START_SELECT_PRESSED, 0x02);
        get_backup_ram()[0x01AC] = BOOK_ID >> 24;
        get_backup_ram()[0x01AD] = (BOOK_ID >> 16) & 0xFF;
        get_backup_ram()[0x01AE] = (BOOK_ID >> 8) & 0xFF;
        get_backup_ram()[0x01AF] = BOOK_ID & 0xFF;
        m.stand_in(READ_CALENDAR, [this](GameMachine& g) {
            ++seen.calendar_reads;
            for (int i = 0; i < 8; ++i) g.write8(0x10FDD2 + i, uint8_t(0x21 + i));
        });
        m.stand_in(VRAM_CLEAR_RUN, [this](GameMachine&) { ++seen.screen_clears; });
        m.stand_in(RUN_MESSAGE_LIST, [this](GameMachine& g) {
            ++seen.message_runs;
            seen.first_message = g.read32(0x10FF00);
            seen.list_end = g.read32(MESSAGE_LIST_END);
        });
    }

    static void sign(uint8_t* card, uint16_t count) {
        for (int i = 0; i < 8; ++i) card[0x41 + 4 * i] = SIGNATURE[i];
        card[0x11] = 0x2B;  // type $2x
        card[0x70] = BOOK_ID >> 24;
        card[0x71] = (BOOK_ID >> 16) & 0xFF;
        card[0x72] = (BOOK_ID >> 8) & 0xFF;
        card[0x73] = BOOK_ID & 0xFF;
        card[0x74] = uint8_t(count >> 8);
        card[0x75] = uint8_t(count);
    }
    void set_index(uint16_t index) {
        get_backup_ram()[0x01B0] = uint8_t(index >> 8);
        get_backup_ram()[0x01B1] = uint8_t(index);
    }
    uint16_t index() const { return uint16_t(get_backup_ram()[0x01B0] << 8 | get_backup_ram()[0x01B1]); }
};

// Every test that fails returns to the caller with nothing written.
TEST(CopyBookkeepingToCard, EmptySlotReturnsAtOnce) {
    CopyFixture f;
    f.m.a(4) = 0;
    const int64_t before = cpu.cycles;
    ASSERT_TRUE(f.m.call(COPY_BOOKKEEPING));
    EXPECT_EQ(f.m.a(4), 0u);
    EXPECT_EQ(f.m.read8(START_SELECT_PRESSED), 0x02);
    EXPECT_EQ(f.seen.calendar_reads + f.seen.screen_clears + f.seen.message_runs, 0);
    EXPECT_LT(cpu.cycles - before, 200);
}

TEST(CopyBookkeepingToCard, EitherActionOrPhaseLetsTheTestsGoOn) {
    struct Case {
        uint8_t action, phase;
        bool goes_on;
    };
    for (Case c : {Case{1, 0, true}, Case{0, 1, true}, Case{2, 1, true}, Case{2, 0, false},
                   Case{0, 2, false}}) {
        CopyFixture f;
        CardSlot slot;
        f.sign(slot.card(), 10);  // a full card: returns at the count test, before any write
        f.set_index(0x8000);
        f.m.write8(RETURN_ACTION, c.action);
        f.m.write8(GAME_PHASE, c.phase);
        // Past the first tests the card checks load A4 and run the signature loop out.
        f.m.a(4) = 0;
        f.m.d(7) = 0x12345678;
        ASSERT_TRUE(f.m.call(COPY_BOOKKEEPING));
        EXPECT_EQ(f.m.a(4) == 0xD08000, c.goes_on) << int(c.action) << " " << int(c.phase);
        EXPECT_EQ(f.m.d(7) == 0xFFFF, c.goes_on) << int(c.action) << " " << int(c.phase);
        EXPECT_EQ(f.index(), 0x8000);
    }
}

TEST(CopyBookkeepingToCard, RefusalsWriteNothing) {
    struct Case {
        const char* what;
        uint16_t index, count;
        int spoil;  // 0 none, 1 last signature byte, 2 type, 3 identification, 4 select not pressed
    };
    for (Case c : {Case{"signature", 0, 3, 1}, Case{"type", 0, 3, 2}, Case{"identification", 0, 3, 3},
                   Case{"select", 0, 3, 4}, Case{"full card", 0x8000, 10, 0},
                   Case{"index above count", 4, 3, 0}}) {
        CopyFixture f;
        CardSlot slot;
        f.sign(slot.card(), c.count);
        f.set_index(c.index);
        if (c.spoil == 1) slot.card()[0x5D] ^= 1;
        if (c.spoil == 2) slot.card()[0x11] = 0x3B;
        if (c.spoil == 3) slot.card()[0x73] ^= 1;
        if (c.spoil == 4) f.m.write8(START_SELECT_PRESSED, 0x0D);
        std::vector<uint8_t> card_before(slot.card(), slot.card() + 0x20000);
        ASSERT_TRUE(f.m.call(COPY_BOOKKEEPING)) << c.what;
        EXPECT_EQ(f.index(), c.index) << c.what;
        EXPECT_TRUE(std::memcmp(card_before.data(), slot.card(), 0x20000) == 0) << c.what;
        EXPECT_NE(f.m.read8(START_SELECT_PRESSED), 0) << c.what;
        EXPECT_EQ(f.seen.calendar_reads + f.seen.message_runs, 0) << c.what;
        if (c.spoil == 1) {
            EXPECT_EQ(f.m.d(7) & 0xFFFF, 0u) << "gives up in the eighth pass";
        }
    }
}

// A full copy: the index the card hands out (or the one the machine has), the record with the
// calendar bytes and the three backup areas, the message and the re-entry of the system.
TEST(CopyBookkeepingToCard, WritesTheMachinesRecord) {
    struct Case {
        uint16_t index, count;
        uint8_t region;
        uint16_t record, count_after;
    };
    for (Case c : {Case{0x8000, 9, 0, 9, 10}, Case{0x8000, 0, 1, 0, 1}, Case{3, 3, 0, 3, 3},
                   Case{1, 5, 0, 1, 5}}) {
        CopyFixture f;
        CardSlot slot;
        f.sign(slot.card(), c.count);
        f.set_index(c.index);
        f.m.write8(REGION_CODE, c.region);
        uint8_t* backup = get_backup_ram();
        for (uint32_t i = 0; i < 74; ++i) backup[0x011A + i] = uint8_t(0x80 + i);
        for (uint32_t i = 0; i < 288; ++i) backup[0x0200 + i] = uint8_t(i * 3);
        for (uint32_t i = 0; i < 8672; ++i) backup[0x8320 + i] = uint8_t(i * 7 + 1);
        f.m.pc() = COPY_BOOKKEEPING;
        ASSERT_TRUE(f.m.run_until(RETURN_TO_SYSTEM, 40'000'000)) << c.record;
        EXPECT_EQ(f.index(), c.record);
        const uint8_t* card = slot.card();
        EXPECT_EQ(card[0x74] << 8 | card[0x75], c.count_after);
        const uint32_t record = 0x100 + c.record * 0x2800u;
        for (int i = 0; i < 8; ++i) EXPECT_EQ(card[record + i], 0x21 + i);
        EXPECT_EQ(0, std::memcmp(card + record + 8, backup + 0x011A, 74));
        EXPECT_EQ(0, std::memcmp(card + record + 82, backup + 0x0200, 288));
        EXPECT_EQ(0, std::memcmp(card + record + 370, backup + 0x8320, 8672));
        EXPECT_EQ(card[record + 9042], 0) << "writes end with the last area";
        EXPECT_EQ(card[record - 1], 0);
        EXPECT_EQ(f.m.read8(START_SELECT_PRESSED), 0);
        EXPECT_EQ(f.seen.screen_clears, 1);
        EXPECT_EQ(f.seen.message_runs, 1);
        EXPECT_EQ(f.seen.first_message, c.region ? 0xC12BB0u : 0xC12BA0u);
        EXPECT_EQ(f.seen.list_end, 0x0010FF04u);
        EXPECT_EQ(f.m.read32(0x400002), 0x0EEE0000u);
        EXPECT_EQ(cpu.m68k_flags[7], 7) << "interrupts stay masked";
    }
}

// The card latches around the record: the card's bank and write latches opened (and for a new
// index first around the count's update), every record byte written while they are open, and
// the card locked before the message. Each latch write is the byte 0.
TEST(CopyBookkeepingToCard, CardLatchesAreOpenWhileTheRecordIsWritten) {
    const std::vector<uint32_t> open = {0x3A0019, 0x380011, 0x3A0005, 0x3A0017};
    struct Case {
        uint16_t index;
        bool new_index;
    };
    for (Case c : {Case{0x8000, true}, Case{2, false}}) {
        SCOPED_TRACE(c.index);
        CopyFixture f;
        CardSlot slot;
        f.sign(slot.card(), 5);
        f.set_index(c.index);
        f.m.d(6) = 0x5A5A5A5A;  // the byte written is D7's 0, not a neighbour's
        f.m.pc() = COPY_BOOKKEEPING;
        access_log_begin();
        const bool reached = f.m.run_until(0xC12B58, 40'000'000);  // back from the screen clear
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);
        ASSERT_TRUE(reached);
        std::vector<uint32_t> latches;
        size_t record_writes = 0;
        for (size_t i = 0; i < count; ++i) {
            const AccessLogEntry& e = log[i];
            if (!e.is_write) continue;
            if ((e.addr & 0xFF0000) == 0x3A0000 || e.addr == 0x380011) {
                latches.push_back(e.addr);
                EXPECT_EQ(e.value, 0u) << std::hex << e.addr;
            } else if (e.addr >= CARD + 0x100 && e.addr < CARD + 0x20000) {
                if (record_writes++ == 0) {
                    ASSERT_GE(latches.size(), open.size());
                    const std::vector<uint32_t> last(latches.end() - 4, latches.end());
                    EXPECT_EQ(last, open) << "opened just before the record";
                }
            }
        }
        std::vector<uint32_t> expected;
        if (c.new_index) {
            expected = open;
            expected.insert(expected.end(), {0x3A001D, 0x3A000D});  // backup RAM for the index
        }
        expected.insert(expected.end(), open.begin(), open.end());
        expected.insert(expected.end(), {0x3A0007, 0x3A0015});
        EXPECT_EQ(latches, expected);
        EXPECT_EQ(record_writes, 9042u / 2) << "the record's words";
    }
}

// The final wait: 1,000,000 passes of 34 cycles with a watchdog kick each.
TEST(CopyBookkeepingToCard, WaitsAboutThreeSecondsBeforeReEntry) {
    CopyFixture f;
    CardSlot slot;
    f.sign(slot.card(), 0);
    f.set_index(0x8000);
    f.m.pc() = COPY_BOOKKEEPING;
    ASSERT_TRUE(f.m.run_until(0xC12B78, 1'000'000));
    const int64_t before = cpu.cycles;
    ASSERT_TRUE(f.m.run_until(RETURN_TO_SYSTEM, 40'000'000));
    EXPECT_EQ(cpu.cycles - before, 12 + 999'999 * 34 + 32 + 12);
}

}  // namespace
