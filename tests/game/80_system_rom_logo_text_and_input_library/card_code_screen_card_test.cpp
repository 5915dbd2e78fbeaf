// The card code screen with a memory card in the slot: the card command it asks, the pattern
// test over the first 128 KB and the header it writes, and the pass at which a faulty card fails.
// The slot status and the card window are test memory: the card is two 64 KB pages, the second
// of which can drop its writes or show the first again.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "game_machine.h"
#include "game_services.h"
#include "page_override.h"

namespace {

constexpr uint32_t CARD_CODE_SCREEN = 0xC192AC;
constexpr uint32_t VRAM_CLEAR_RUN = 0xC13A3C;
constexpr uint32_t CARD_COMMAND_SERVICE = 0xC1334C;
constexpr uint32_t WAIT_FRAME = 0xC1870C;
constexpr uint32_t CARD_SIGNATURE = 0xC19558;

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t CARD_STATUS = 0x10FCF4;
constexpr uint32_t CARD_COMMAND = 0x10FDC4;
constexpr uint32_t CARD_ANSWER = 0x10FDC6;
constexpr uint32_t CARD_BUFFER = 0x10FDC8;
constexpr uint32_t CARD_SIZE = 0x10FDCC;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t P1_PRESSED_COPY = 0x10FEEB;
constexpr uint32_t MESSAGE_LIST = 0x10FF00;
constexpr uint32_t ROM_REGION_WORD = 0xC00400;
constexpr uint32_t BACKUP_CARD_CODE = 0xD001AC;
constexpr uint32_t BACKUP_CARD_CODE_MARK = 0xD001B0;
constexpr uint32_t SUCCESS_RECORD[2] = {0xC195B2, 0xC19668};
constexpr uint32_t FAILURE_RECORD[2] = {0xC195C4, 0xC1968A};
constexpr uint8_t KEY_A = 0x10, RIGHT = 0x08, KEY_D = 0x80;
constexpr uint32_t PAGE = 0x10000;

enum class SecondPage { Memory, DropsWritesReadsFFFF, DropsWritesReads5555, ShowsTheFirst };

using Bytes = std::vector<uint8_t>;

uint32_t long_at(const Bytes& b, uint32_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}
void put_word(Bytes& b, uint32_t at, uint16_t w) {
    b[at] = static_cast<uint8_t>(w >> 8);
    b[at + 1] = static_cast<uint8_t>(w);
}

struct CardInSlot {
    GameMachine m;
    services::GameServices record{m};
    Bytes slot_status = Bytes(PAGE, 0);  // bits 4-5 of $380000 clear: a card in the slot
    Bytes first = Bytes(PAGE, 0x77), second = Bytes(PAGE, 0x77), fixed = Bytes(PAGE, 0);
    std::unique_ptr<PageOverride> status_page, card_low, card_high;
    uint8_t answer = 1, status = 0x10;
    std::vector<uint32_t> records;

    int card_commands() const { return record.count(CARD_COMMAND_SERVICE); }
    // The command, buffer and size at the last card command (0, 0 and $FFFF without one).
    uint8_t command_seen() const { return card_commands() ? last_command().watched8(CARD_COMMAND) : 0; }
    uint32_t buffer_seen() const { return card_commands() ? last_command().watched32(CARD_BUFFER) : 0; }
    uint16_t size_seen() const { return card_commands() ? last_command().watched16(CARD_SIZE) : 0xFFFF; }
    services::ServiceCall last_command() const { return record.calls_to(CARD_COMMAND_SERVICE).back(); }

    CardInSlot(uint8_t region, SecondPage second_page) {
        m.a(5) = SYS_A5;
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
        m.patch_placed_rom(ROM_REGION_WORD, {static_cast<uint16_t>((m.read16(ROM_REGION_WORD) & 0xFF00) | region)});  // a system ROM of another type or region: read as data
        m.patch_rom(CARD_SIGNATURE, {0x5445, 0x5354, 0x5349, 0x474E});  // "TESTSIGN"
        m.write8(0x3A001D, 0);
        m.write32(BACKUP_CARD_CODE, 0xF1F2F3F5);  // high nibbles the code drops
        m.write16(BACKUP_CARD_CODE_MARK, 0x1234);
        m.write8(0x3A000D, 0);
        m.write8(CARD_COMMAND, 0xEE);  // the screen sets all three
        m.write32(CARD_BUFFER, 0xEEEEEEEE);
        m.write16(CARD_SIZE, 0xEEEE);
        record.stand_in(VRAM_CLEAR_RUN, [](services::ServiceContext& g) { g.write32(MESSAGE_LIST_END, MESSAGE_LIST); });
        // The card sees the command block (the command byte to card_size).
        record.stand_in_watching(CARD_COMMAND_SERVICE, CARD_COMMAND, CARD_SIZE + 2 - CARD_COMMAND,
                                 [this](services::ServiceContext& g) {
            g.write8(CARD_ANSWER, answer);
            g.write8(CARD_STATUS, status);
        });
        int frame = 0;
        record.stand_in(WAIT_FRAME, [this, frame](services::ServiceContext& g) mutable {
            // The addressed records but the screen record; a digit record (a null entry, four
            // digits of 8 bytes and the end word) is skipped.
            for (uint32_t at = MESSAGE_LIST; at < g.read32(MESSAGE_LIST_END);) {
                const uint32_t e = g.read32(at);
                at += e == 0 ? 4 + 32 + 2 : 4;
                if (e != 0 && e != 0xC19560 && e != 0xC195DA) records.push_back(e);  // not the screen record
            }
            g.write32(MESSAGE_LIST_END, MESSAGE_LIST);
            const uint8_t presses[] = {0, RIGHT, KEY_A, KEY_D};
            g.write8(P1_PRESSED_COPY, frame < 4 ? presses[frame] : 0);
            ++frame;
        });
        status_page = std::make_unique<PageOverride>(0x38, slot_status.data(), nullptr);
        card_low = std::make_unique<PageOverride>(0x80, first.data(), first.data());
        switch (second_page) {
        case SecondPage::Memory: card_high = std::make_unique<PageOverride>(0x81, second.data(), second.data()); break;
        case SecondPage::DropsWritesReadsFFFF:
            fixed.assign(PAGE, 0xFF);
            card_high = std::make_unique<PageOverride>(0x81, fixed.data(), nullptr);
            break;
        case SecondPage::DropsWritesReads5555:
            for (uint32_t i = 0; i < PAGE; i += 2) put_word(fixed, i, 0x5555);
            card_high = std::make_unique<PageOverride>(0x81, fixed.data(), nullptr);
            break;
        case SecondPage::ShowsTheFirst: card_high = std::make_unique<PageOverride>(0x81, first.data(), first.data()); break;
        }
    }

    bool run() { return m.call(CARD_CODE_SCREEN, 400'000'000); }
};

TEST(SysCardCodeScreenWithCard, AGoodCardIsTestedAndGetsTheHeaderAndTheCode) {
    for (uint8_t region : {0, 1}) {
        SCOPED_TRACE(int(region));
        CardInSlot f(region, SecondPage::Memory);
        Bytes beyond(2 * PAGE, 0x77);  // the card past the test area
        PageOverride third(0x82, beyond.data(), beyond.data()), fourth(0x83, beyond.data() + PAGE, beyond.data() + PAGE);
        ASSERT_TRUE(f.run());
        EXPECT_EQ(beyond, Bytes(2 * PAGE, 0x77));
        EXPECT_EQ(f.card_commands(), 1);
        EXPECT_EQ(f.command_seen(), 5);
        EXPECT_EQ(f.buffer_seen(), 0x0010F300u);
        EXPECT_EQ(f.size_seen(), 0);
        // Every long of the test area holds its own address, then the header and the code.
        Bytes low(PAGE), high(PAGE);
        for (uint32_t at = 0; at < PAGE; at += 4) {
            for (int i = 0; i < 4; ++i) {
                low[at + i] = static_cast<uint8_t>((0x800000 + at) >> (24 - 8 * i));
                high[at + i] = static_cast<uint8_t>((0x810000 + at) >> (24 - 8 * i));
            }
        }
        put_word(low, 0x10, 0x0020);
        put_word(low, 0x18, 0x0000);
        const uint8_t signature[8] = {'T', 'E', 'S', 'T', 'S', 'I', 'G', 'N'};
        for (uint32_t n = 0; n < 8; ++n) put_word(low, 0x40 + 4 * n, signature[n]);
        put_word(low, 0x60, region);
        put_word(low, 0x70, 0x0103);  // the code 1, 3 (right, then A on digit 1), 3, 5
        put_word(low, 0x72, 0x0305);
        put_word(low, 0x74, 0x0000);
        for (uint32_t at = 0; at < PAGE; at += 4) {
            ASSERT_EQ(long_at(f.first, at), long_at(low, at)) << std::hex << 0x800000 + at;
            ASSERT_EQ(long_at(f.second, at), long_at(high, at)) << std::hex << 0x810000 + at;
        }
        EXPECT_EQ(f.records, std::vector<uint32_t>{SUCCESS_RECORD[region]});
        EXPECT_EQ(f.m.read32(BACKUP_CARD_CODE), 0x01030305u);
        EXPECT_EQ(f.m.read16(BACKUP_CARD_CODE_MARK), 0xFFFF);
    }
}

TEST(SysCardCodeScreenWithCard, ACardThatOnlyTakesTheCodeIsNotTested) {
    CardInSlot f(0, SecondPage::Memory);
    f.status = 0x2F;
    ASSERT_TRUE(f.run());
    for (uint32_t at = 0; at < PAGE; ++at) {
        const bool code = at >= 0x70 && at < 0x76;
        if (!code) {
            ASSERT_EQ(f.first[at], 0x77) << std::hex << at;
        }
        ASSERT_EQ(f.second[at], 0x77) << std::hex << at;
    }
    EXPECT_EQ(long_at(f.first, 0x70), 0x01030305u);
    EXPECT_EQ(long_at(f.first, 0x74) >> 16, 0u);
    EXPECT_EQ(f.records, std::vector<uint32_t>{SUCCESS_RECORD[0]});
    EXPECT_EQ(f.m.read32(BACKUP_CARD_CODE), 0x01030305u);
}

// A faulty second half fails the pass that first reads it back; the first half shows how far
// the test went, and nothing is stored.
TEST(SysCardCodeScreenWithCard, AFaultyCardFailsAtThePassThatFindsIt) {
    struct Case {
        const char* what;
        SecondPage second;
        uint32_t first_half_long;  // at offset 0; the others follow the same pattern
        bool address_pattern;
    };
    const Case cases[] = {
        {"no memory: the $5555 pass", SecondPage::DropsWritesReadsFFFF, 0x55555555, false},
        {"stuck at $5555: the $AAAA pass", SecondPage::DropsWritesReads5555, 0xAAAAAAAA, false},
        {"a mirror of the first half: the address pass", SecondPage::ShowsTheFirst, 0x00810000, true},
    };
    for (uint8_t region : {0, 1})
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            CardInSlot f(region, c.second);
            ASSERT_TRUE(f.run());
            for (uint32_t at = 0; at < PAGE; at += 4)
                ASSERT_EQ(long_at(f.first, at), c.first_half_long + (c.address_pattern ? at : 0)) << std::hex << at;
            EXPECT_EQ(f.records, std::vector<uint32_t>{FAILURE_RECORD[region]});
            EXPECT_EQ(f.m.read32(BACKUP_CARD_CODE), 0xF1F2F3F5u);
            EXPECT_EQ(f.m.read16(BACKUP_CARD_CODE_MARK), 0x1234);
        }
}

// The card is opened by byte writes of 0 to the latches and the bank select before the test and
// again before the code, and each pass kicks the watchdog. The writes to the latch, status and
// watchdog pages are caught here (so backup RAM stays locked and nothing is stored).
TEST(SysCardCodeScreenWithCard, OpensTheCardAndKicksTheWatchdog) {
    struct Case {
        const char* what;
        SecondPage second;
        uint8_t status;
        uint8_t last_kick;  // the low byte of D0 at the last kick
    };
    const Case cases[] = {
        {"a card that fails its first pass", SecondPage::DropsWritesReadsFFFF, 0x10, 0x55},
        {"a card that only takes the code", SecondPage::Memory, 0x20, 0xEE},
        {"a good card", SecondPage::Memory, 0x10, 0xF8},  // the long read before the last
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CardInSlot f(0, c.second);
        f.status = c.status;
        Bytes latches(PAGE, 0xEE), status_writes(PAGE, 0xEE), watchdog(PAGE, 0xEE);
        f.status_page.reset();
        PageOverride status_page(0x38, f.slot_status.data(), status_writes.data());
        PageOverride latch_page(0x3A, nullptr, latches.data());
        PageOverride watchdog_page(0x30, nullptr, watchdog.data());
        ASSERT_TRUE(f.run());
        for (uint32_t latch : {0x19u, 0x05u, 0x17u}) EXPECT_EQ(latches[latch], 0) << std::hex << latch;
        EXPECT_EQ(status_writes[0x11], 0);  // CARD_BANK_SELECT
        EXPECT_EQ(watchdog[0x01], c.last_kick);
        const bool stored = c.second == SecondPage::Memory;
        EXPECT_EQ(latches[0x1D] != 0xEE, stored);  // BACKUP_RAM_UNLOCK: any byte
        for (uint32_t at = 0; at < PAGE; ++at)
            if (at != 0x19 && at != 0x05 && at != 0x17 && at != 0x1D) {
                ASSERT_EQ(latches[at], 0xEE) << std::hex << at;
            }
    }
}

}  // namespace
