// The format command with a card mapped over the card window: its two refusals, and the empty
// file system it writes in each access mode (header, free directory, both allocation-table
// copies with the system area marked 2, checksums). The probe and the geometry routines are
// stand-ins that hand the format a size, a mode and a small layout.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "card_format_load_delete_slot.h"
#include "game_machine.h"

namespace {

using namespace card_slot;

constexpr uint32_t CARD_FORMAT = 0xC13A74;
constexpr uint32_t CARD_PROBE = 0xC14A3A;
constexpr uint32_t GEOMETRY_LANE = 0xC14D30;
constexpr uint32_t GEOMETRY_WORD = 0xC14DE8;
constexpr uint32_t IDENTIFICATION = 0xC144E8;

// A card base moved into the window, as a partition signature moves it: every offset is taken
// from A6, never from the window's start.
constexpr uint32_t BASE = CARD + 0x400;
constexpr uint32_t DIR = BASE + 0x80;
constexpr uint32_t FAT = BASE + 0x100;
constexpr uint16_t FAT_SIZE = 0x40;
constexpr uint16_t LAST_ENTRY = 3;

struct Layout {
    Mode mode;
    uint16_t capacity;
    uint32_t area3;  // window offset of the data area
};

struct FormatFixture {
    GameMachine m;
    // Before the slot is mapped: patching the ROM re-maps the bus.
    int patched = (m.patch_rom(IDENTIFICATION, {0x4142, 0x4344, 0x4546, 0x4748}), 0);  // "ABCDEFGH"
    Slot slot;
    std::vector<std::string> calls;

    explicit FormatFixture(Layout layout) {
        enter_handler(m);
        m.a(6) = BASE;
        m.d(0) = 0x11111111;
        m.d(1) = 0x5A5A5A5A;
        fill(m, BASE, BASE + 0x400, 0xEE);
        m.stand_in(CARD_PROBE, [this, layout](GameMachine& g) {
            calls.push_back("probe");
            g.d(6) = (g.d(6) & 0xFFFF0000) | layout.capacity;
            g.write16(CARD_ACCESS_MODE, layout.mode);
        });
        auto geometry = [this, layout](const char* name) {
            return [this, layout, name](GameMachine& g) {
                calls.push_back(name);
                g.write32(CARD_DIR_START, DIR);
                g.write16(CARD_LAST_ENTRY, LAST_ENTRY);
                g.write32(CARD_FAT_START, FAT);
                g.write16(CARD_FAT_SIZE, FAT_SIZE);
                g.write32(CARD_AREA3_START, BASE + layout.area3);
                // As the geometry store leaves them: D0 the data area's address, A0 past the
                // record.
                g.d(0) = BASE + layout.area3;
                g.d(6) = 0x00F0;
                g.a(0) = 0xC14D68;
            };
        };
        m.stand_in(GEOMETRY_LANE, geometry("lane"));
        m.stand_in(GEOMETRY_WORD, geometry("word"));
    }

    void run() {
        const uint32_t sp = m.a(7);
        ASSERT_TRUE(m.call(CARD_FORMAT));
        EXPECT_EQ(m.a(7), sp);
    }
    uint16_t word(uint32_t offset) { return m.read16(BASE + offset); }
};

// Both refusals answer $85 and leave the card as it was; bit 6 is tested before the probe.
TEST(CardFormat, RefusalsAnswer85AndWriteNothing) {
    struct Case {
        const char* what;
        uint8_t status;
        uint16_t capacity;
        std::vector<std::string> calls;
    };
    for (const Case& c : {Case{"status bit 6", 0x40, 0x2000, {}},
                          Case{"status bit 6 among others", 0xFF, 0x2000, {}},
                          Case{"no usable card", 0x00, 0, {"probe"}},
                          Case{"no usable card, other status bits", 0xBF, 0, {"probe"}}}) {
        FormatFixture f({ODD_LANE, c.capacity, 0x200});
        f.m.write8(START_SELECT_STATUS, c.status);
        f.run();
        EXPECT_EQ(f.m.read8(CARD_ANSWER), 0x85) << c.what;
        EXPECT_EQ(f.calls, c.calls) << c.what;
        for (uint32_t a = BASE; a < BASE + 0x400; a += 2) {
            ASSERT_EQ(f.m.read16(a), 0xEEEE) << c.what << " " << std::hex << a;
        }
        EXPECT_EQ(f.m.read8(WATCHDOG_KICK), 0xEE) << c.what;
    }
}

// Odd-lane mode: one card byte per window word; k blocks of 128 window bytes in the system area.
TEST(CardFormat, OddLaneModeWritesHeaderDirectoryAndTables) {
    for (uint32_t k : {1u, 5u, 8u}) {
        FormatFixture f({ODD_LANE, 0x2345, 128 * k});
        f.m.write8(CARD_ANSWER, 0);
        f.run();
        EXPECT_EQ(f.calls, (std::vector<std::string>{"probe", "lane"}));
        EXPECT_EQ(f.m.read8(CARD_ANSWER), 0);
        EXPECT_EQ(f.m.read16(CARD_CAPACITY), 0x2345);
        for (uint32_t o = 0; o < 0x14; o += 2) EXPECT_EQ(f.word(o), 0) << o;
        EXPECT_EQ(f.word(0x14), 0x0023);
        EXPECT_EQ(f.word(0x16), 0x2345);
        EXPECT_EQ(f.word(0x18), f.m.read16(0xC11000));
        EXPECT_EQ(f.word(0x1A), 2 * k);
        EXPECT_EQ(f.word(0x1C), 2 * k);
        EXPECT_EQ(f.word(0x1E), 0);
        for (uint32_t o = 0x20; o < 0x40; o += 2) EXPECT_EQ(f.word(o), 0x0020) << o;
        for (uint32_t i = 0; i < 8; ++i) {
            EXPECT_EQ(f.word(0x40 + 4 * i), 0x41 + i) << i;
            EXPECT_EQ(f.word(0x42 + 4 * i), 0xEEEE) << "between the identification words";
        }
        EXPECT_EQ(f.word(0x60), f.m.read8(0xC00401));
        for (uint32_t e = 0; e <= LAST_ENTRY; ++e) {
            EXPECT_EQ(f.m.read16(DIR + 8 * e), 0x00FF) << e;
            EXPECT_EQ(f.m.read16(DIR + 8 * e + 2), 0xEEEE) << "only the file-number word";
        }
        EXPECT_EQ(f.m.read16(DIR + 8 * (LAST_ENTRY + 1)), 0xEEEE) << "one entry too many";
        for (uint32_t copy = 0; copy < 2; ++copy) {
            const uint32_t base = FAT + copy * FAT_SIZE;
            for (uint32_t n = 0; n < FAT_SIZE / 2; ++n) {
                EXPECT_EQ(f.m.read16(base + 2 * n), n < k ? 2 : 0) << copy << " " << n;
            }
        }
        EXPECT_EQ(f.m.read16(FAT + 2 * FAT_SIZE), 0xEEEE) << "past copy 2";
        EXPECT_EQ(f.m.read8(WATCHDOG_KICK), 0xFF) << "the kick after the directory";
        EXPECT_EQ(f.m.read8(WATCHDOG_KICK - 1), 0xEE);
    }
}

// Word mode: one table entry per 64 window bytes, two entries per word; a count of 1 writes a
// single $0200 and an odd count above 1 still ends (at zero or below).
TEST(CardFormat, WordModeMarksTwoEntriesPerWord) {
    struct Case {
        uint32_t count;  // entries of the system area
        std::vector<uint16_t> marks;
        uint32_t sum;
    };
    for (const Case& c : {Case{1, {0x0200}, 2}, Case{2, {0x0202}, 4},
                          Case{6, {0x0202, 0x0202, 0x0202}, 12},
                          Case{3, {0x0202, 0x0202}, 8}}) {
        FormatFixture f({WORD, 0x1234, 64 * c.count});
        f.run();
        EXPECT_EQ(f.calls, (std::vector<std::string>{"probe", "word"}));
        EXPECT_EQ(f.word(0x12), 1) << "word-mode mark";
        EXPECT_EQ(f.word(0x14), 0x0012);
        EXPECT_EQ(f.word(0x16), 0x1234);
        EXPECT_EQ(f.word(0x0C), 0);
        for (uint32_t e = 0; e <= LAST_ENTRY; ++e) EXPECT_EQ(f.m.read16(DIR + 4 * e), 0xFF00) << e;
        EXPECT_EQ(f.m.read16(DIR + 2), 0xEEEE);
        for (uint32_t copy = 0; copy < 2; ++copy) {
            const uint32_t base = FAT + copy * FAT_SIZE;
            for (uint32_t w = 0; w < FAT_SIZE / 2; ++w) {
                const uint16_t want = w < c.marks.size() ? c.marks[w] : 0;
                EXPECT_EQ(f.m.read16(base + 2 * w), want) << c.count << " " << copy << " " << w;
            }
        }
        EXPECT_EQ(f.word(0x1A), c.sum) << c.count;
        EXPECT_EQ(f.word(0x1C), c.sum) << c.count;
        EXPECT_EQ(f.m.read8(WATCHDOG_KICK), 0x00) << "the kick after the directory";
        EXPECT_EQ(f.m.read8(WATCHDOG_KICK - 1), 0xEE);
    }
}

// Mirrored mode: words at stride 4, two entries per 128-byte block, both checksums in $1C
// (copy 1 high); the second sum runs on from where the first stopped (table + 2 x size).
TEST(CardFormat, MirroredModeKeepsBothChecksumsInOneWord) {
    for (uint32_t k : {1u, 3u}) {
        FormatFixture f({MIRRORED, 0x4000, 128 * k});
        f.m.write8(CARD + 0x12, 0x77);
        f.run();
        EXPECT_EQ(f.calls, (std::vector<std::string>{"probe", "lane"}));
        for (uint32_t o = 0; o < 0x14; o += 2) EXPECT_EQ(f.word(o), o == 0x0C ? 1 : 0) << o;
        EXPECT_EQ(f.word(0x14), 0x4000);
        EXPECT_EQ(f.word(0x16), 0xEEEE);
        EXPECT_EQ(f.word(0x18), f.m.read8(0xC11001));
        EXPECT_EQ(f.word(0x1A), 0xEEEE);
        EXPECT_EQ(f.word(0x1E), 0xEEEE);
        for (uint32_t i = 0; i < 8; ++i) {
            EXPECT_EQ(f.word(0x20 + 4 * i), 0x2020) << i;
            EXPECT_EQ(f.word(0x22 + 4 * i), 0xEEEE) << i;
            EXPECT_EQ(f.word(0x40 + 4 * i), 0x2041 + i) << i;
        }
        EXPECT_EQ(f.word(0x60), 0x2000 | f.m.read8(0xC00401));
        for (uint32_t e = 0; e <= LAST_ENTRY; ++e) {
            EXPECT_EQ(f.m.read16(DIR + 8 * e), 0xFF00) << e;
            EXPECT_EQ(f.m.read16(DIR + 8 * e + 4), 0xEEEE) << e;
        }
        EXPECT_EQ(f.m.read16(DIR + 8 * (LAST_ENTRY + 1)), 0xEEEE);
        // Copy 2 starts fat_size window bytes on and is written at stride 4 over copy 1's second
        // half; its marks are k words $0202 from there.
        const uint32_t copy2 = FAT + FAT_SIZE;
        for (uint32_t w = 0; w < FAT_SIZE / 2; ++w) {
            EXPECT_EQ(f.m.read16(copy2 + 4 * w), w < k ? 0x0202 : 0) << k << " " << w;
            EXPECT_EQ(f.m.read16(copy2 + 4 * w + 2), 0xEEEE) << "mirror words untouched";
        }
        for (uint32_t w = 0; w < k; ++w) EXPECT_EQ(f.m.read16(FAT + 4 * w), 0x0202) << w;
        auto sum = [&](uint32_t from) {
            uint32_t s = 0;
            for (uint32_t w = 0; w < FAT_SIZE / 2; ++w) {
                const uint16_t v = f.m.read16(from + 4 * w);
                s += (v >> 8) + (v & 0xFF);
            }
            return s & 0xFF;
        };
        EXPECT_EQ(f.word(0x1C), sum(FAT) << 8 | sum(FAT + 2 * FAT_SIZE)) << k;
        EXPECT_EQ(sum(FAT), 8 * k) << "copy 1's marks and copy 2's, which lie in its range";
        EXPECT_EQ(f.m.read8(WATCHDOG_KICK), 0x00) << "the kick after the directory";
        EXPECT_EQ(f.m.read8(WATCHDOG_KICK - 1), 0xEE);
    }
}

// The format writes only the system area: the data area keeps its bytes.
TEST(CardFormat, DataAreaIsLeftAlone) {
    for (Mode mode : {ODD_LANE, WORD, MIRRORED}) {
        FormatFixture f({mode, 0x2000, 0x200});
        f.run();
        for (uint32_t a = BASE + 0x200; a < BASE + 0x400; a += 2) {
            ASSERT_EQ(f.m.read16(a), 0xEEEE) << mode << " " << std::hex << a;
        }
    }
}

}  // namespace

// The word-mode and mirrored table writers change only D0's low word: the zero they clear the
// table with and the marking word after it ($0202, or $0200 for a count of 1) leave D0's upper
// word as it was. The mirrored writer puts its words at stride 4 and leaves the words between.
TEST(CardFormat, TableWritersChangeOnlyD0sLowWord) {
    constexpr uint32_t TABLE = 0x100400;
    const struct {
        const char* name;
        uint32_t entry;
        uint32_t stride;
    } writers[] = {{"word", 0xC13C02, 2}, {"mirror", 0xC13CFE, 4}};
    for (const auto& wr : writers) {
        for (uint16_t count : {1, 2}) {
            GameMachine m;
            enter_handler(m);
            m.write16(CARD_FAT_SIZE, 8);
            fill(m, TABLE, TABLE + 0x20, 0xEE);
            m.a(0) = TABLE;
            m.d(0) = 0x12345678;
            m.d(6) = count;
            ASSERT_TRUE(m.call(wr.entry)) << wr.name;
            EXPECT_EQ(m.d(0), count == 1 ? 0x12340200u : 0x12340202u) << wr.name << " " << count;
            EXPECT_EQ(m.read16(TABLE), count == 1 ? 0x0200 : 0x0202) << wr.name << " " << count;
            for (uint32_t w = 1; w < 4; ++w) {
                EXPECT_EQ(m.read16(TABLE + wr.stride * w), 0) << wr.name << " " << count << " " << w;
            }
            EXPECT_EQ(m.read16(TABLE + wr.stride * 4), 0xEEEE) << wr.name << " past the table";
            if (wr.stride == 4) {
                EXPECT_EQ(m.read16(TABLE + 2), 0xEEEE) << "the word between";
            }
        }
    }
}
