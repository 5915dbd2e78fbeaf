// The card probe on cards wired the three ways it tells apart (wired_card.h): the mode it
// picks, the size its size loop finds (a wrap, a step that does not read back, or the cap),
// what the pattern and address passes leave on the card, and which pass refuses a faulty card.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game_machine.h"
#include "machine/addresses.h"
#include "machine/bus.h"
#include "wired_card.h"

namespace {

constexpr uint32_t PROBE = 0xC14A3A;
constexpr uint32_t WRITE_UNLOCK = 0xC14E86;
constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t CARD_ACCESS_MODE = 0x10FD14;
constexpr uint32_t BASE = MEMORY_CARD_WINDOW;

struct ProbeRun {
    uint16_t size;
    uint16_t mode;
    uint32_t base_after;
    int unlocks;
    size_t kicks;
};

// Runs the probe from A6 = $800000 with the card in the window, counting the watchdog kicks.
ProbeRun run_probe(WiredCard& card) {
    GameMachine m;
    SlowPathHook hook(MEMORY_CARD_WINDOW, CARD_WINDOW_LAST, card);
    int unlocks = 0;
    m.stand_in(WRITE_UNLOCK, [&unlocks](GameMachine&) { ++unlocks; });
    m.a(5) = SYS_A5;
    m.a(6) = BASE;
    m.d(6) = 0xFFFFFFFF;
    m.write16(CARD_ACCESS_MODE, 0x7F7F);
    access_log_begin();
    const bool returned = m.call(PROBE, 200'000'000);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);
    EXPECT_TRUE(returned) << "the probe did not return";
    size_t kicks = 0;
    for (size_t i = 0; i < count; ++i) kicks += log[i].is_write && log[i].size == 1 && log[i].addr == WATCHDOG_KICK;
    return {static_cast<uint16_t>(m.d(6)), m.read16(CARD_ACCESS_MODE), m.a(6), unlocks, kicks};
}

uint32_t highest_offset_written(const WiredCard& card) {
    uint32_t highest = 0;
    for (const CardWrite& w : card.writes()) highest = std::max(highest, w.offset);
    return highest;
}

uint16_t mode_of(CardWiring wiring) {
    switch (wiring) {
    case CardWiring::OddLane: return 0x0000;
    case CardWiring::WholeWords: return 0x0001;
    case CardWiring::Mirrored: return 0x0080;
    }
    return 0xFFFF;
}

// The first window offset below `covered` whose card contents are not what the address pass
// wrote there: odd lane, pairs of words holding the high and low byte of the first word's
// address; whole words, each word its own address; mirrored, every fourth offset its own
// address. None: nullopt.
std::optional<uint32_t> first_wrong_address_word(WiredCard& card, CardWiring wiring, uint32_t covered) {
    for (uint32_t o = 0; o < covered; o += WiredCard::bytes_per_cell(wiring)) {
        const uint16_t address = static_cast<uint16_t>(BASE + o);
        const uint16_t read = card.read16(BASE + o);
        bool right = false;
        switch (wiring) {
        case CardWiring::OddLane:
            right = (read & 0xFF) == ((o & 2) ? (address - 2) & 0xFF : address >> 8);
            break;
        case CardWiring::WholeWords:
        case CardWiring::Mirrored: right = read == address; break;
        }
        if (!right) return o;
    }
    return std::nullopt;
}

const char* name_of(CardWiring wiring) {
    switch (wiring) {
    case CardWiring::OddLane: return "odd lane";
    case CardWiring::WholeWords: return "whole words";
    case CardWiring::Mirrored: return "mirrored";
    }
    return "?";
}

// Sound cards of each wiring: the size is the first step at which the card's address lines
// wrap onto the base or a write does not read back, or the cap; the passes then leave each
// word holding its address over the size (mirrored: twice the size at a stride of 4), and every
// loop pass kicks the watchdog once. The odd-lane card's unwired high byte is never compared.
TEST(CardProbeSize, SoundCardsOfEachWiring) {
    struct Case {
        const char* what;
        CardWiring wiring;
        uint32_t span;
        bool wraps;
        uint8_t high_lane;
        uint16_t size;
        uint32_t highest_write;  // the size loop's wrapping or dead step, or the passes' last word
    };
    const Case cases[] = {
        {"wraps at the first step", CardWiring::OddLane, 0x1000, true, 0xFF, 0x1000, 0x1000},
        {"wraps at $3000, high lane $00", CardWiring::OddLane, 0x3000, true, 0x00, 0x3000, 0x3000},
        {"nothing past $2000", CardWiring::OddLane, 0x2000, false, 0xFF, 0x2000, 0x2000},
        {"wraps at the cap: not tested there", CardWiring::OddLane, 0x8000, true, 0x12, 0x8000, 0x7FFE},
        {"larger than the cap", CardWiring::OddLane, 0x10000, true, 0xFF, 0x8000, 0x7FFE},
        {"nothing past $1800", CardWiring::WholeWords, 0x1800, false, 0, 0x1800, 0x1800},
        {"larger than the cap", CardWiring::WholeWords, 0x8000, false, 0, 0x4000, 0x3FFE},
        {"wraps at twice the cap: the passes cover it once", CardWiring::Mirrored, 0x10000, true, 0, 0x8000,
         0xFFFC},
        {"larger than twice the cap", CardWiring::Mirrored, 0x20000, false, 0, 0x8000, 0xFFFC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(name_of(c.wiring)) + ": " + c.what);
        WiredCard card(c.wiring, c.span, c.wraps, c.high_lane);
        const ProbeRun run = run_probe(card);
        EXPECT_EQ(run.size, c.size);
        EXPECT_EQ(run.mode, mode_of(c.wiring));
        EXPECT_EQ(run.base_after, BASE);
        EXPECT_EQ(run.unlocks, 1);
        const uint32_t covered = c.wiring == CardWiring::Mirrored ? 2u * c.size : c.size;
        EXPECT_EQ(first_wrong_address_word(card, c.wiring, covered), std::nullopt);
        EXPECT_EQ(highest_offset_written(card), c.highest_write);
        const uint32_t step = c.wiring == CardWiring::WholeWords ? 0x800 : 0x1000;
        const uint32_t pass_words = c.size / 2u;
        const uint32_t address_passes = c.wiring == CardWiring::OddLane ? c.size / 4u : pass_words;
        EXPECT_EQ(run.kicks, c.size / step + 4u * pass_words + 2u * address_passes);
    }
}

// Mirrored cards that wrap below twice the cap: the size loop finds the wrap, but the passes run
// over twice that, so the address pass's second lap overwrites the first and the card is
// refused; `card_access_mode` keeps $0080. A card that ends instead fails the first compare.
TEST(CardProbeSize, SmallMirroredCardsAreRefusedByTheirDoubleLengthPasses) {
    struct Case {
        const char* what;
        uint32_t span;
        bool wraps;
        uint32_t highest_write;  // 2 x the size found - 4
        uint16_t first_word;     // what the refusing pass left at the base
    };
    const Case cases[] = {
        {"wraps at the first step", 0x1000, true, 0x1FFC, 0x1000},
        {"wraps at $3000", 0x3000, true, 0x5FFC, 0x3000},
        {"wraps at $C000, above the cap", 0xC000, true, 0xFFFC, 0xC000},
        {"nothing past $2000", 0x2000, false, 0x3FFC, 0x5555},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WiredCard card(CardWiring::Mirrored, c.span, c.wraps);
        const ProbeRun run = run_probe(card);
        EXPECT_EQ(run.size, 0);
        EXPECT_EQ(run.mode, 0x0080);
        EXPECT_EQ(highest_offset_written(card), c.highest_write);
        EXPECT_EQ(card.read16(BASE), c.first_word);
        EXPECT_EQ(card.read16(BASE + 2), c.first_word) << "window offset 2 is the same card word";
    }
}

// Cards with one faulty cell (a bit stuck at 1 or 0) or address lines that alias: a fault at a
// size step ends the size loop there, at the first or the second pattern, and the smaller card
// passes; anywhere else the pass that shows it refuses the card, and what that pass wrote is
// what the card holds. A fault in the first word fails the mode test before any size is tried.
TEST(CardProbeSize, FaultsEndTheSizeOrRefuseTheCard) {
    struct Case {
        const char* what;
        CardWiring wiring;
        uint32_t span;
        CardFault fault;
        uint16_t size;
        std::optional<uint8_t> first_byte;  // refused: the low byte at the base
        uint16_t mode;
    };
    constexpr uint16_t BIT1 = 0x0002;  // set in $AA and $AAAA, clear in $55 and $5555
    const Case cases[] = {
        {"$55 does not read back in the mode test", CardWiring::OddLane, 0x2000, {0, BIT1, 0}, 0, std::nullopt, 0},
        {"step $1000 loses $AA", CardWiring::OddLane, 0x2000, {0x1000, 0, BIT1}, 0x1000, std::nullopt, 0},
        {"step $1000 loses $55", CardWiring::OddLane, 0x2000, {0x1000, BIT1, 0}, 0x1000, std::nullopt, 0},
        {"$55 pass", CardWiring::OddLane, 0x2000, {0x0802, BIT1, 0}, 0, 0x55, 0},
        {"$AA pass", CardWiring::OddLane, 0x2000, {0x0802, 0, BIT1}, 0, 0xAA, 0},
        {"last byte, $AA pass", CardWiring::OddLane, 0x2000, {0x1FFE, 0, BIT1}, 0, 0xAA, 0},
        {"wraps at $1800: the address pass", CardWiring::OddLane, 0x1800, {}, 0, 0x18, 0},
        {"$5555 does not read back in the mode test", CardWiring::WholeWords, 0x2000, {0, BIT1, 0}, 0,
         std::nullopt, 0},
        {"step $800 loses $AAAA", CardWiring::WholeWords, 0x2000, {0x800, 0, BIT1}, 0x800, std::nullopt, 1},
        {"step $800 loses $5555", CardWiring::WholeWords, 0x2000, {0x800, BIT1, 0}, 0x800, std::nullopt, 1},
        {"$5555 pass", CardWiring::WholeWords, 0x2000, {0x0402, BIT1, 0}, 0, 0x55, 1},
        {"$AAAA pass", CardWiring::WholeWords, 0x2000, {0x0402, 0, BIT1}, 0, 0xAA, 1},
        {"last word, $AAAA pass", CardWiring::WholeWords, 0x2000, {0x1FFE, 0, BIT1}, 0, 0xAA, 1},
        {"$5555 pass", CardWiring::Mirrored, 0x10000, {0x4, BIT1, 0}, 0, 0x55, 0x80},
        {"$AAAA pass", CardWiring::Mirrored, 0x10000, {0x4, 0, BIT1}, 0, 0xAA, 0x80},
        {"last word, $AAAA pass", CardWiring::Mirrored, 0x10000, {0xFFFC, 0, BIT1}, 0, 0xAA, 0x80},
        {"step $1000 loses $AAAA: its passes reach the step", CardWiring::Mirrored, 0x10000, {0x1000, 0, BIT1}, 0,
         0xAA, 0x80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(name_of(c.wiring)) + ": " + c.what);
        WiredCard card(c.wiring, c.span, true, 0xFF, c.fault);
        const ProbeRun run = run_probe(card);
        EXPECT_EQ(run.size, c.size);
        EXPECT_EQ(run.mode, c.mode);
        if (c.size) {
            EXPECT_EQ(first_wrong_address_word(card, c.wiring, c.size), std::nullopt);
            EXPECT_EQ(highest_offset_written(card), c.size) << "the step that failed";
        }
        if (c.first_byte) {
            EXPECT_EQ(card.read16(BASE) & 0xFF, *c.first_byte);
        }
    }
}

// A refusal in the mode test writes nothing after the mode test's own words.
TEST(CardProbeSize, ModeTestRefusalWritesOnlyItsTestWords) {
    struct Case {
        const char* what;
        CardWiring wiring;
        std::vector<CardWrite> writes;
    };
    const Case cases[] = {
        {"odd lane, $55 lost", CardWiring::OddLane, {{0, 0xAAAA}, {4, 0x5555}, {0, 0x0055}}},
        {"whole words, $5555 lost", CardWiring::WholeWords, {{0, 0xAAAA}, {4, 0x5555}, {2, 0x5555}, {0, 0x5555}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WiredCard card(c.wiring, 0x2000, true, 0xFF, CardFault{0, 0x0002, 0});
        const ProbeRun run = run_probe(card);
        EXPECT_EQ(run.size, 0);
        EXPECT_EQ(run.mode, 0x0000);
        ASSERT_EQ(card.writes().size(), c.writes.size());
        for (size_t i = 0; i < c.writes.size(); ++i) {
            EXPECT_EQ(card.writes()[i].offset, c.writes[i].offset) << i;
            EXPECT_EQ(card.writes()[i].value, c.writes[i].value) << i;
        }
    }
}

}  // namespace
