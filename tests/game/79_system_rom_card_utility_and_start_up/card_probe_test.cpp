// The card probe on cards built from plain RAM in the window: the signature shortcut, the empty
// slot, cards that keep whole words and wrap or end at the cap, an address pass that catches an
// aliased line, and a card that does not keep what is written to it. The unlock is a stand-in.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_machine.h"
#include "machine/bus.h"
#include "page_override.h"

namespace {

constexpr uint32_t PROBE = 0xC14A3A;
constexpr uint32_t WRITE_UNLOCK = 0xC14E86;
constexpr uint32_t UNLOCK_RETURN = 0xC14A64;
constexpr uint32_t ROM_SIGNATURE = 0xC144F0;

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t CARD_ACCESS_MODE = 0x10FD14;

// Map it after the machine and its ROM patches, which rebuild the page tables.
// Window pages $80 and $81 over one buffer, each page at an offset of its own into it, so a
// card can wrap or alias inside a page. Writes may go to a buffer of their own (a card that
// keeps nothing).
class WindowCard {
public:
    WindowCard(uint32_t page80_offset, uint32_t page81_offset, bool writes_kept = true)
        : writes_(writes_kept ? buffer_.data() : dropped_.data()),
          low_(0x80, buffer_.data() + page80_offset, writes_ + page80_offset),
          high_(0x81, buffer_.data() + page81_offset, writes_ + page81_offset) {}
    WindowCard(const WindowCard&) = delete;
    WindowCard& operator=(const WindowCard&) = delete;
    std::vector<uint8_t>& buffer() { return buffer_; }

private:
    std::vector<uint8_t> buffer_ = std::vector<uint8_t>(0x30000, 0);
    std::vector<uint8_t> dropped_ = std::vector<uint8_t>(0x30000, 0);
    uint8_t* writes_;
    PageOverride low_;
    PageOverride high_;
};

struct ProbeFixture {
    GameMachine m;
    std::vector<uint32_t> unlock_returns;

    explicit ProbeFixture(uint32_t base) {
        m.a(5) = SYS_A5;
        m.a(6) = base;
        m.write16(CARD_ACCESS_MODE, 0x7F7F);
        m.stand_in(WRITE_UNLOCK, [this](GameMachine& g) { unlock_returns.push_back(g.read32(g.a(7))); });
    }
    uint16_t size() { return static_cast<uint16_t>(m.d(6)); }
    uint16_t mode() { return m.read16(CARD_ACCESS_MODE); }
};

// The slot as the emulated machine has it: every read is $FFFF. Refused after the unlock.
TEST(CardProbe, EmptyWindowIsRefused) {
    ProbeFixture f(0x800000);
    f.m.patch_rom(ROM_SIGNATURE, {0x5041, 0x5254, 0x2D53, 0x4947});  // not all $FF
    f.m.d(6) = 0x12345678;
    ASSERT_TRUE(f.m.call(PROBE, 50'000'000));
    EXPECT_EQ(f.size(), 0);
    EXPECT_EQ(f.mode(), 0x0000);
    EXPECT_EQ(f.m.a(6), 0x800000u);
    EXPECT_EQ(f.unlock_returns, std::vector<uint32_t>{UNLOCK_RETURN});
}

// A card that already carries the partition signature: offset and mode come from the system
// ROM words after the signature (not from the card), and nothing is written. D6 is loaded
// twice: the word at $C144F8 decides whether to go on, and then the mode word replaces it.
TEST(CardProbe, SignedCardTakesTheRomWordsAndWritesNothing) {
    struct Case {
        const char* what;
        uint16_t size;
        uint32_t offset;
        uint16_t mode;
        uint16_t expected_d6, expected_mode;
        uint32_t expected_base;
    };
    for (Case c : {Case{"partition", 0x2000, 0x00000400, 0x0080, 0x0080, 0x0080, 0x800400},
                   Case{"size word 0", 0x0000, 0x00000400, 0x0080, 0x0000, 0x0000, 0x800000}}) {
        SCOPED_TRACE(c.what);
        ProbeFixture f(0x800000);
        const std::vector<uint16_t> rom = {0x5041, 0x5254, 0x2D53, 0x4947, c.size,
                                           uint16_t(c.offset >> 16), uint16_t(c.offset), c.mode};
        f.m.patch_rom(ROM_SIGNATURE, {rom.begin(), rom.begin() + 4});
        // The four words after the signature are the probe's input, and the sources place code
        // there ($C144F8 starts a chain-freeing routine): each case models a ROM whose words
        // there differ. The probe only reads them as data.
        f.m.patch_placed_rom(ROM_SIGNATURE + 8, {rom.begin() + 4, rom.end()});
        WindowCard card(0, 0x10000);
        for (int i = 0; i < 4; ++i) f.m.write16(0x800000 + 2 * i, rom[i]);
        // The card's own words after the signature differ from the ROM's.
        f.m.write16(0x800008, 0x1111);
        f.m.write32(0x80000A, 0x22222222);
        f.m.write16(0x80000E, 0x0001);
        const std::vector<uint8_t> before = card.buffer();
        ASSERT_TRUE(f.m.call(PROBE, 50'000'000));
        EXPECT_EQ(f.size(), c.expected_d6);
        EXPECT_EQ(f.mode(), c.expected_mode);
        EXPECT_EQ(f.m.a(6), c.expected_base);
        EXPECT_TRUE(f.unlock_returns.empty());
        EXPECT_TRUE(card.buffer() == before) << "the card was written";
    }
}

// Word-mode cards that keep whole words: the size is the first step at which a write lands on
// the base (the card's address lines wrap), or the cap; the passes then leave every word of the
// size holding the low word of its own address, and nothing at or past the size.
TEST(CardProbe, WordModeSizeByWrapOrCap) {
    struct Case {
        const char* what;
        uint32_t wrap;  // 0: no wrap below the cap
        uint16_t size;
    };
    for (Case c : {Case{"wrap at the first step", 0x800, 0x0800}, Case{"wrap at $2000", 0x2000, 0x2000},
                   Case{"wrap at $3800", 0x3800, 0x3800}, Case{"no wrap: the cap", 0, 0x4000}}) {
        SCOPED_TRACE(c.what);
        // A wrapping card sits at the end of page $80 and page $81 shows its start again.
        const uint32_t base = c.wrap ? 0x810000 - c.wrap : 0x800000;
        ProbeFixture f(base);
        WindowCard card(0, c.wrap ? 0x10000 - c.wrap : 0x10000);
        if (!c.wrap) f.m.write16(base + 0x4000, 0xBEEF);  // the cap's address is never tested
        ASSERT_TRUE(f.m.call(PROBE, 50'000'000));
        EXPECT_EQ(f.size(), c.size);
        EXPECT_EQ(f.mode(), 0x0001);
        EXPECT_EQ(f.m.a(6), base);
        EXPECT_EQ(f.unlock_returns, std::vector<uint32_t>{UNLOCK_RETURN});
        uint32_t first_wrong = 0;
        for (uint32_t a = base; a < base + c.size && !first_wrong; a += 2) {
            if (f.m.read16(a) != static_cast<uint16_t>(a)) first_wrong = a;
        }
        EXPECT_EQ(first_wrong, 0u) << "the first word not holding its address";
        if (!c.wrap) {
            EXPECT_EQ(f.m.read16(base + 0x4000), 0xBEEF);
        }
    }
}

std::vector<uint32_t> words_written(uint32_t address, const AccessLogEntry* log, size_t count) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < count; ++i)
        if (log[i].is_write && log[i].size == 2 && log[i].addr == address) out.push_back(log[i].value);
    return out;
}

// What a word-mode card of $800 bytes sees: the mode test, the size test that finds the wrap,
// then every word gets $5555, $AAAA and its own address, one watchdog kick per loop pass.
TEST(CardProbe, WordModePassesWriteBothPatternsThenTheAddresses) {
    ProbeFixture f(0x80F800);
    WindowCard card(0, 0xF800);
    access_log_begin();
    const bool returned = f.m.call(PROBE, 50'000'000);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);
    ASSERT_TRUE(returned);
    EXPECT_EQ(f.size(), 0x0800);
    using Words = std::vector<uint32_t>;
    EXPECT_EQ(words_written(0x80F800, log, count), (Words{0xAAAA, 0x5555, 0x0000, 0x5555, 0xAAAA, 0xF800}));
    EXPECT_EQ(words_written(0x80F802, log, count), (Words{0x5555, 0x5555, 0xAAAA, 0xF802}));
    EXPECT_EQ(words_written(0x80FFFE, log, count), (Words{0x5555, 0xAAAA, 0xFFFE}));
    EXPECT_EQ(words_written(0x810000, log, count), (Words{0xAAAA})) << "the size step that wraps";
    size_t kicks = 0;
    for (size_t i = 0; i < count; ++i) kicks += log[i].is_write && log[i].addr == 0x300001;
    EXPECT_EQ(kicks, 1u + 6u * 0x400u);
}

// A card whose address line aliases the word at $800 onto $1000: every pattern and size test
// passes, but the address pass reads back the later address and refuses the card.
TEST(CardProbe, AddressPassCatchesAnAliasedLine) {
    ProbeFixture f(0x80F000);
    WindowCard card(0, 0xF800);  // $810000 shows the word at $80F800
    ASSERT_TRUE(f.m.call(PROBE, 50'000'000));
    EXPECT_EQ(f.size(), 0);
    EXPECT_EQ(f.mode(), 0x0001) << "the mode test's choice stays";
}

// A card that keeps nothing written to it, by what its first word reads.
TEST(CardProbe, CardThatKeepsNothingIsRefused) {
    struct Case {
        const char* what;
        uint16_t first_word;
    };
    for (Case c : {Case{"reads $12AA: odd lane, then the $55 does not read back", 0x12AA},
                   Case{"reads $AAAA: whole words, then the $5555 does not read back", 0xAAAA},
                   Case{"reads $5555: neither", 0x5555}}) {
        SCOPED_TRACE(c.what);
        ProbeFixture f(0x800000);
        WindowCard card(0, 0x10000, false);
        card.buffer()[0] = static_cast<uint8_t>(c.first_word >> 8);
        card.buffer()[1] = static_cast<uint8_t>(c.first_word);
        f.m.d(6) = 0xFFFFFFFF;
        ASSERT_TRUE(f.m.call(PROBE, 50'000'000));
        EXPECT_EQ(f.size(), 0);
        EXPECT_EQ(f.mode(), 0x0000);
    }
}

}  // namespace
