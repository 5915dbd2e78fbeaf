// Card identification, the geometry lookups and the write latches, on a card of plain RAM in the
// window: the header decides the access mode, the capacity and the geometry record, and the
// system ROM's signature, identification bytes and geometry tables are patched in per test.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <cstdint>
#include <vector>

#include "game_machine.h"
#include "machine/bus.h"
#include "page_override.h"

namespace {

constexpr uint32_t IDENTIFY = 0xC149A6;
constexpr uint32_t GEOMETRY_LANE = 0xC14D30;
constexpr uint32_t GEOMETRY_WORD = 0xC14DE8;
constexpr uint32_t GEOMETRY_WORD_LOOKUP = 0xC14DEE;
constexpr uint32_t STORE_GEOMETRY = 0xC14D3A;
constexpr uint32_t WRITE_UNLOCK = 0xC14E86;
constexpr uint32_t WRITE_LOCK = 0xC14E94;

constexpr uint32_t ROM_IDENTIFICATION = 0xC144E8;
constexpr uint32_t ROM_SIGNATURE = 0xC144F0;
constexpr uint32_t TABLE_1 = 0xC14D58;
constexpr uint32_t TABLE_2 = 0xC14DF6;

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t CARD_TYPE = 0x10FCF4;
constexpr uint32_t CARD_DIR_START = 0x10FD04;
constexpr uint32_t CARD_LAST_ENTRY = 0x10FD08;
constexpr uint32_t CARD_FAT_START = 0x10FD0A;
constexpr uint32_t CARD_FAT_SIZE = 0x10FD0E;
constexpr uint32_t CARD_AREA3_START = 0x10FD10;
constexpr uint32_t CARD_ACCESS_MODE = 0x10FD14;
constexpr uint32_t CARD_CAPACITY = 0x10FD16;
constexpr uint32_t CARD_ANSWER = 0x10FDC6;

constexpr uint32_t CARD_BASE = 0x800000;

constexpr std::array<uint8_t, 8> IDENTIFICATION = {0x4D, 0x47, 0x2D, 0x43, 0x41, 0x52, 0x44, 0x31};
constexpr std::array<uint8_t, 8> SIGNATURE = {0x50, 0x41, 0x52, 0x54, 0x2D, 0x53, 0x49, 0x47};

// A geometry record of its own per table and record number, so a wrong index shows.
struct Geometry {
    uint32_t dir_offset;
    uint16_t last_entry;
    uint32_t fat_offset;
    uint16_t fat_size;
    uint32_t data_offset;
};

Geometry record(int table, int n) {
    const uint32_t t = static_cast<uint32_t>(table), k = static_cast<uint32_t>(n);
    return {0x80 + 0x1000 * t + 0x10 * k, static_cast<uint16_t>(3 * k + 1 + 0x40 * t), 0x200 + 0x20 * k + 2 * t,
            static_cast<uint16_t>(0x20 + k + 0x100 * t), 0x400 + 8 * k + 0x10000 * t};
}

std::vector<uint16_t> table_words(int table) {
    std::vector<uint16_t> words;
    for (int n = 0; n < 9; ++n) {
        const Geometry g = record(table, n);
        for (uint16_t w : {uint16_t(g.dir_offset >> 16), uint16_t(g.dir_offset), g.last_entry,
                           uint16_t(g.fat_offset >> 16), uint16_t(g.fat_offset), g.fat_size,
                           uint16_t(g.data_offset >> 16), uint16_t(g.data_offset)})
            words.push_back(w);
    }
    return words;
}

std::vector<uint16_t> byte_words(const std::array<uint8_t, 8>& bytes) {
    std::vector<uint16_t> words;
    for (size_t i = 0; i < bytes.size(); i += 2) words.push_back(uint16_t(bytes[i] << 8 | bytes[i + 1]));
    return words;
}

// Two pages of RAM in the window for as long as it lives.
class RamCard {
public:
    RamCard() = default;
    RamCard(const RamCard&) = delete;
    RamCard& operator=(const RamCard&) = delete;

private:
    std::vector<uint8_t> card_ = std::vector<uint8_t>(0x20000, 0);
    PageOverride low_{0x80, card_.data(), card_.data()};
    PageOverride high_{0x81, card_.data() + 0x10000, card_.data() + 0x10000};
};

struct IdentifyFixture {
    GameMachine m;
    std::optional<RamCard> card;  // mapped after the ROM patches, which rebuild the page tables

    IdentifyFixture() {
        m.patch_rom(ROM_IDENTIFICATION, byte_words(IDENTIFICATION));
        m.patch_rom(ROM_SIGNATURE, byte_words(SIGNATURE));
        m.patch_rom(TABLE_1, table_words(1));
        m.patch_rom(TABLE_2, table_words(2));
        card.emplace();
        m.a(5) = SYS_A5;
        m.a(6) = CARD_BASE;
    }

    // A header at `base` as the format command leaves it; the high byte of every word is junk
    // that only mirrored mode's capacity word may use.
    void header(uint32_t base, uint8_t mirrored, uint8_t word_mode, uint16_t capacity, uint8_t type) {
        m.write16(base + 0x0C, uint16_t(0xC300 | mirrored));
        m.write16(base + 0x10, uint16_t(0x9A00 | type));
        m.write16(base + 0x12, uint16_t(0x7700 | word_mode));
        if (mirrored) {
            m.write16(base + 0x14, capacity);
        } else {
            m.write16(base + 0x14, uint16_t(0x5A00 | capacity >> 8));
            m.write16(base + 0x16, uint16_t(0xA500 | (capacity & 0xFF)));
        }
        for (int i = 0; i < 8; ++i) m.write16(base + 0x40 + 4 * i, uint16_t(0xEE00 | IDENTIFICATION[i]));
    }

    void sign(uint32_t base, uint16_t word_08, uint32_t offset) {
        for (int i = 0; i < 8; i += 2) m.write16(base + i, uint16_t(SIGNATURE[i] << 8 | SIGNATURE[i + 1]));
        m.write16(base + 0x08, word_08);
        m.write32(base + 0x0A, offset);
    }

    void expect_geometry(uint32_t base, const Geometry& g) {
        const uint32_t dir = base + g.dir_offset, fat = dir + g.fat_offset;
        EXPECT_EQ(m.read32(CARD_DIR_START), dir);
        EXPECT_EQ(m.read16(CARD_LAST_ENTRY), g.last_entry);
        EXPECT_EQ(m.read32(CARD_FAT_START), fat);
        EXPECT_EQ(m.read16(CARD_FAT_SIZE), g.fat_size);
        EXPECT_EQ(m.read32(CARD_AREA3_START), fat + g.data_offset);
    }
};

// A formatted card of each mode: the mode, the capacity and the record of the right table.
TEST(CardIdentify, ModesCapacitiesAndGeometryRecords) {
    struct Case {
        const char* what;
        uint8_t mirrored, word_mode;
        uint16_t capacity, mode;
        int table, record;
    };
    for (Case c : {Case{"odd-lane $1000", 0, 0, 0x1000, 0x0000, 1, 1},
                   Case{"odd-lane $8000", 0, 0, 0x8000, 0x0000, 1, 8},
                   Case{"word $800", 0, 0x01, 0x0800, 0x0001, 2, 1},
                   Case{"word $2000, mode byte $45", 0, 0x45, 0x2000, 0x0045, 2, 4},
                   Case{"word $4000", 0, 0x01, 0x4000, 0x0001, 2, 8},
                   Case{"mirrored, whatever +$12 says", 0x01, 0x01, 0x3000, 0x0080, 1, 3},
                   Case{"mirrored $8000", 0x80, 0x00, 0x8000, 0x0080, 1, 8}}) {
        SCOPED_TRACE(c.what);
        IdentifyFixture f;
        f.header(CARD_BASE, c.mirrored, c.word_mode, c.capacity, 0x0F);
        f.m.write16(CARD_ACCESS_MODE, 0x5555);
        ASSERT_TRUE(f.m.call(IDENTIFY));
        EXPECT_EQ(f.m.read8(CARD_ANSWER), 0x00);
        EXPECT_EQ(f.m.read8(CARD_TYPE), 0x0F);
        EXPECT_EQ(f.m.read16(CARD_CAPACITY), c.capacity);
        EXPECT_EQ(f.m.read16(CARD_ACCESS_MODE), c.mode);
        EXPECT_EQ(f.m.a(6), CARD_BASE);
        f.expect_geometry(CARD_BASE, record(c.table, c.record));
    }
}

// A partition signature with a non-zero +$08 moves the base by the long at +$0A: the header,
// the identification and every geometry address are then read relative to the new base.
TEST(CardIdentify, SignatureMovesTheBase) {
    IdentifyFixture f;
    f.sign(CARD_BASE, 0x0001, 0x00002400);
    f.header(CARD_BASE + 0x2400, 0, 0x01, 0x1000, 0x03);
    ASSERT_TRUE(f.m.call(IDENTIFY));
    EXPECT_EQ(f.m.read8(CARD_ANSWER), 0x00);
    EXPECT_EQ(f.m.a(6), CARD_BASE + 0x2400);
    EXPECT_EQ(f.m.read8(CARD_TYPE), 0x03);
    EXPECT_EQ(f.m.read16(CARD_ACCESS_MODE), 0x0001);
    f.expect_geometry(CARD_BASE + 0x2400, record(2, 2));
}

// The refusals, with what each leaves behind.
TEST(CardIdentify, Refusals) {
    struct Case {
        const char* what;
        int spoil;  // 0 signature +$08 = 0, 1 type $10, 2 type $FF, 3 an identification byte, 4 signature differs
        int byte;   // the identification byte spoilt
        uint8_t answer;
        uint8_t card_type;  // $77: not written
    };
    for (Case c : {Case{"signed, +$08 zero", 0, 0, 0x85, 0x77}, Case{"type $10", 1, 0, 0x85, 0x10},
                   Case{"type $FF", 2, 0, 0x85, 0xFF}, Case{"first identification byte", 3, 0, 0x81, 0x77},
                   Case{"last identification byte", 3, 7, 0x81, 0x77},
                   Case{"last signature word differs: a plain header", 4, 0, 0x00, 0x0F}}) {
        SCOPED_TRACE(c.what);
        IdentifyFixture f;
        f.m.write8(CARD_TYPE, 0x77);
        f.header(CARD_BASE, 0, 0, 0x2000, c.spoil == 1 ? 0x10 : c.spoil == 2 ? 0xFF : 0x0F);
        if (c.spoil == 0) f.sign(CARD_BASE, 0x0000, 0x1000);
        if (c.spoil == 4) {
            // Three words of the signature match; the header's own fields follow at +$08.
            for (int i = 0; i < 6; i += 2) f.m.write16(CARD_BASE + i, uint16_t(SIGNATURE[i] << 8 | SIGNATURE[i + 1]));
            f.m.write16(CARD_BASE + 6, uint16_t(SIGNATURE[6] << 8 | (SIGNATURE[7] ^ 1)));
        }
        if (c.spoil == 3) f.m.write16(CARD_BASE + 0x40 + 4 * c.byte, uint16_t(IDENTIFICATION[c.byte] ^ 0x80));
        ASSERT_TRUE(f.m.call(IDENTIFY));
        EXPECT_EQ(f.m.read8(CARD_ANSWER), c.answer);
        EXPECT_EQ(f.m.read8(CARD_TYPE), c.card_type);
        EXPECT_EQ(f.m.a(6), CARD_BASE);
    }
}

// Only the low byte of an identification word counts, and only every fourth window byte.
TEST(CardIdentify, IdentificationReadsTheLowByteOfEveryOtherWord) {
    IdentifyFixture f;
    f.header(CARD_BASE, 0, 0, 0x1000, 0x00);
    for (int i = 0; i < 8; ++i) f.m.write16(CARD_BASE + 0x42 + 4 * i, 0x1234);  // the words between
    ASSERT_TRUE(f.m.call(IDENTIFY));
    EXPECT_EQ(f.m.read8(CARD_ANSWER), 0x00);
    EXPECT_EQ(f.m.read16(CARD_CAPACITY), 0x1000);
}

// The emulated slot: the window reads $FF everywhere, so the card is not formatted.
TEST(CardIdentify, EmptyWindowAnswersNotFormatted) {
    GameMachine m;
    m.patch_rom(ROM_IDENTIFICATION, byte_words(IDENTIFICATION));
    m.patch_rom(ROM_SIGNATURE, byte_words(SIGNATURE));
    m.a(5) = SYS_A5;
    m.a(6) = CARD_BASE;
    ASSERT_TRUE(m.call(IDENTIFY));
    EXPECT_EQ(m.read8(CARD_ANSWER), 0x81);
    EXPECT_EQ(m.a(6), CARD_BASE);
}

// The lookups the format command calls: the record index from the capacity, or given.
TEST(CardGeometry, LookupsPickTheRecord) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint16_t d6;
        int table, record;
    };
    for (Case c : {Case{"lane $1000", GEOMETRY_LANE, 0x1000, 1, 1}, Case{"lane $5FFF", GEOMETRY_LANE, 0x5FFF, 1, 5},
                   Case{"lane $8000", GEOMETRY_LANE, 0x8000, 1, 8}, Case{"word $800", GEOMETRY_WORD, 0x0800, 2, 1},
                   Case{"word $1FFF", GEOMETRY_WORD, 0x1FFF, 2, 3}, Case{"word $4000", GEOMETRY_WORD, 0x4000, 2, 8},
                   Case{"word lookup $50", GEOMETRY_WORD_LOOKUP, 0x0050, 2, 5},
                   Case{"store record 6 of table 1", STORE_GEOMETRY, 0, 1, 6}}) {
        SCOPED_TRACE(c.what);
        IdentifyFixture f;
        f.m.a(6) = 0x00812340;
        f.m.d(6) = 0xABCD0000u | c.d6;
        if (c.entry == STORE_GEOMETRY) f.m.a(0) = TABLE_1 + 16 * 6;
        ASSERT_TRUE(f.m.call(c.entry));
        f.expect_geometry(0x00812340, record(c.table, c.record));
        EXPECT_EQ(f.m.a(0), (c.table == 1 ? TABLE_1 : TABLE_2) + 16u * c.record + 16u);
    }
}

// A capacity past record 8 is not checked: the lane lookup reads the code after table 1.
TEST(CardGeometry, CapacityPastTheTableReadsWhatFollows) {
    IdentifyFixture f;
    f.m.d(6) = 0x9000;
    ASSERT_TRUE(f.m.call(GEOMETRY_LANE));
    const uint32_t past = TABLE_1 + 0x90;
    EXPECT_EQ(f.m.read32(CARD_DIR_START), CARD_BASE + f.m.read32(past));
    EXPECT_EQ(f.m.read16(CARD_LAST_ENTRY), f.m.read16(past + 4));
    EXPECT_EQ(f.m.read16(CARD_FAT_SIZE), f.m.read16(past + 10));
}

std::vector<std::pair<uint32_t, uint32_t>> byte_writes(const AccessLogEntry* log, size_t count) {
    std::vector<std::pair<uint32_t, uint32_t>> out;
    for (size_t i = 0; i < count; ++i)
        if (log[i].is_write && log[i].size == 1 && log[i].addr >= 0x3A0000 && log[i].addr < 0x3B0000)
            out.emplace_back(log[i].addr, log[i].value);
    return out;
}

// The latches: D0's byte to both addresses, in their order; no register changes.
TEST(CardLatches, UnlockAndLockWriteD0ToBothLatches) {
    using Writes = std::vector<std::pair<uint32_t, uint32_t>>;
    for (auto [entry, expected] : {std::pair{WRITE_UNLOCK, Writes{{0x3A0005, 0x5A}, {0x3A0017, 0x5A}}},
                                   std::pair{WRITE_LOCK, Writes{{0x3A0007, 0x5A}, {0x3A0015, 0x5A}}}}) {
        GameMachine m;
        m.d(0) = 0x1234565A;
        std::vector<uint32_t> before(cpu.m68k_regs, cpu.m68k_regs + 16);
        access_log_begin();
        const bool returned = m.call(entry);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);
        ASSERT_TRUE(returned);
        EXPECT_EQ(byte_writes(log, count), expected) << std::hex << entry;
        EXPECT_EQ(std::vector<uint32_t>(cpu.m68k_regs, cpu.m68k_regs + 16), before);
    }
}

}  // namespace
