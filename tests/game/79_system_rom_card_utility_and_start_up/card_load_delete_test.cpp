// The load and delete commands with a card mapped over the card window. The identification,
// table check, directory search, block and chain routines are stand-ins that follow the card
// layout of each access mode; the tests show the handlers' own work: the checks they stop at,
// the file number they look for, the bytes they copy from each mode's lanes, where the copy
// stops, and what the delete writes and calls.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "card_format_load_delete_slot.h"
#include "game_machine.h"
#include "game_services.h"

namespace {

using namespace card_slot;

constexpr uint32_t CARD_LOAD = 0xC13DFA;
constexpr uint32_t CARD_DELETE = 0xC14220;

constexpr uint32_t IDENTIFY = 0xC149A6;
constexpr uint32_t CHECK_FAT = 0xC14754;
constexpr uint32_t FIND_FILE = 0xC146A2;
constexpr uint32_t FIND_FILE_MIRROR = 0xC1471C;
constexpr uint32_t NEXT_BLOCK_ODD = 0xC1463A;
constexpr uint32_t BLOCK_ADDRESS_ODD = 0xC14644;
constexpr uint32_t NEXT_BLOCK_WORD = 0xC14654;
constexpr uint32_t BLOCK_ADDRESS_WORD = 0xC1466A;
constexpr uint32_t NEXT_BLOCK_MIRROR = 0xC1467A;
constexpr uint32_t BLOCK_ADDRESS_MIRROR = 0xC14692;
constexpr uint32_t FREE_CHAIN_ODD = 0xC144F8;
constexpr uint32_t FREE_CHAIN_WORD = 0xC14512;
constexpr uint32_t FREE_CHAIN_MIRROR = 0xC1454C;
constexpr uint32_t WRITE_UNLOCK = 0xC14E86;
constexpr uint32_t COPY_FAT_ODD = 0xC147A4;
constexpr uint32_t COPY_FAT_WORD = 0xC14858;
constexpr uint32_t COPY_FAT_MIRROR = 0xC14916;

// The lines of HandlerFixture::calls.
const std::pair<uint32_t, const char*> NAMED[] = {
    {IDENTIFY, "identify"},       {CHECK_FAT, "check"},           {FIND_FILE, "find"},
    {FIND_FILE_MIRROR, "find mirror"}, {WRITE_UNLOCK, "unlock"}, {COPY_FAT_ODD, "commit odd"},
    {COPY_FAT_WORD, "commit word"}, {COPY_FAT_MIRROR, "commit mirror"},
};
const std::pair<uint32_t, const char*> FREES[] = {
    {FREE_CHAIN_ODD, "free odd"}, {FREE_CHAIN_WORD, "free word"}, {FREE_CHAIN_MIRROR, "free mirror"}};

constexpr uint32_t ENTRY = CARD + 0x88;  // the directory entry the search finds
constexpr uint32_t FAT = CARD + 0x100;
constexpr uint32_t BUFFER = 0x104000;

// A card in one access mode with the stand-ins of the routines the handlers call, on the shared
// record (game_services.h).
struct HandlerFixture {
    GameMachine m;
    services::GameServices record{m};
    Slot slot;
    Mode mode;
    uint8_t identify_answer = 0;
    uint8_t check_answer = 0;
    bool found = true;

    // The calls the handler made, one line each, but the block look-ups: "identify", "check",
    // "find", "find mirror", "free <mode> <D3.b>", "unlock", "commit <mode>".
    std::vector<std::string> calls() const {
        std::vector<std::string> lines;
        for (const services::ServiceCall& c : record.calls()) {
            for (const auto& [routine, name] : NAMED)
                if (c.routine == routine) lines.push_back(name);
            for (const auto& [routine, name] : FREES)
                if (c.routine == routine) lines.push_back(std::string(name) + " " + std::to_string(c.byte(REG_D0 + 3)));
        }
        return lines;
    }
    // card_file_number at the last search (the search sees it).
    uint8_t searched_number() const {
        for (auto c = record.calls().rbegin(); c != record.calls().rend(); ++c)
            if (c->routine == FIND_FILE || c->routine == FIND_FILE_MIRROR) return c->watched8(CARD_FILE_NUMBER);
        return 0xEE;
    }

    explicit HandlerFixture(Mode mode_) : mode(mode_) {
        enter_handler(m);
        m.write16(CARD_ACCESS_MODE, mode);
        m.write32(CARD_FAT_START, FAT);
        m.write8(CARD_ANSWER, 0);
        record.stand_in(IDENTIFY, [this](services::ServiceContext& g) { g.write8(CARD_ANSWER, identify_answer); });
        record.stand_in(CHECK_FAT, [this](services::ServiceContext& g) { g.write8(CARD_ANSWER, check_answer); });
        for (uint32_t find : {FIND_FILE, FIND_FILE_MIRROR}) {
            record.stand_in_watching(find, CARD_FILE_NUMBER, 1, [this](services::ServiceContext& g) {
                g.d(3) = (g.d(3) & 0xFFFF0000) | (found ? 0 : 0xFFFF);
                if (found) g.a(0) = ENTRY;
            });
        }
        for (uint32_t address : {BLOCK_ADDRESS_ODD, BLOCK_ADDRESS_WORD, BLOCK_ADDRESS_MIRROR})
            record.stand_in(address, [this](services::ServiceContext& g) { g.a(3) = block(g.d(3) & 0xFF); });
        for (uint32_t next : {NEXT_BLOCK_ODD, NEXT_BLOCK_WORD, NEXT_BLOCK_MIRROR}) {
            record.stand_in(next, [this](services::ServiceContext& g) {
                EXPECT_EQ(g.a(1), FAT) << "A1 holds card_fat_start";
                g.d(3) = entry(g.d(3) & 0xFF);
                g.a(3) = block(g.d(3) & 0xFF);
            });
        }
        for (uint32_t routine : {FREE_CHAIN_ODD, FREE_CHAIN_WORD, FREE_CHAIN_MIRROR, WRITE_UNLOCK, COPY_FAT_ODD,
                                 COPY_FAT_WORD, COPY_FAT_MIRROR})
            record.stand_in(routine);
    }

    uint32_t block(uint32_t n) const { return CARD + (mode == WORD ? 64 : 128) * n; }

    // The allocation-table entry of block n in this mode's layout.
    uint8_t entry(uint32_t n) {
        switch (mode) {
        case ODD_LANE: return m.read8(FAT + 2 * n + 1);
        case WORD: return m.read8(FAT + n);
        default: return m.read8(FAT + 4 * (n / 2) + (n & 1));
        }
    }
    void set_entry(uint32_t n, uint8_t value) {
        switch (mode) {
        case ODD_LANE: m.write8(FAT + 2 * n + 1, value); break;
        case WORD: m.write8(FAT + n, value); break;
        default: m.write8(FAT + 4 * (n / 2) + (n & 1), value); break;
        }
    }
    // Card byte i of block n, where this mode shows it in the window.
    uint32_t byte_address(uint32_t n, uint32_t i) const {
        switch (mode) {
        case ODD_LANE: return block(n) + 2 * i + 1;
        case WORD: return block(n) + i;
        default: return block(n) + 4 * (i / 2) + (i & 1);
        }
    }
    // The entry's first-block word, where the handler of this mode reads it.
    void set_first_block(uint8_t n) {
        const uint32_t at = mode == ODD_LANE ? 6 : mode == WORD ? 2 : 4;
        m.write16(ENTRY + at, n);
    }
    // A file whose chain runs through `blocks`, each block's card bytes numbered from `seed`.
    void make_file(const std::vector<uint8_t>& blocks, uint8_t seed) {
        set_first_block(blocks.front());
        for (size_t b = 0; b < blocks.size(); ++b) {
            set_entry(blocks[b], b + 1 < blocks.size() ? blocks[b + 1] : 1);
            for (uint32_t i = 0; i < 64; ++i) {
                m.write8(byte_address(blocks[b], i), uint8_t(seed + 64 * b + i));
            }
        }
    }
    void run(uint32_t entry_point) {
        const uint32_t sp = m.a(7);
        ASSERT_TRUE(m.call(entry_point));
        EXPECT_EQ(m.a(7), sp);
    }
};

const char* mode_name(Mode mode) {
    return mode == ODD_LANE ? "odd-lane" : mode == WORD ? "word" : "mirrored";
}

// The bytes of a chain are stored in card order, up to card_size or the chain's end, and
// card_buffer is left just past the last byte stored.
TEST(CardLoad, CopiesTheChainUpToTheSizeOrItsEnd) {
    struct Case {
        const char* what;
        std::vector<uint8_t> blocks;
        uint16_t size;
        uint32_t copied;
    };
    for (Mode mode : {ODD_LANE, WORD, MIRRORED}) {
        for (const Case& c : {Case{"one block, the game's record", {5}, 0x3E, 0x3E},
                              Case{"one byte", {5}, 1, 1},
                              Case{"exactly one block", {5}, 64, 64},
                              Case{"into the second block", {5, 9}, 65, 65},
                              Case{"three blocks, odd size", {6, 13, 10}, 161, 161},
                              Case{"size beyond the chain", {5, 9}, 200, 128},
                              Case{"size 0 stands for 65,536", {7, 3}, 0, 128}}) {
            HandlerFixture f(mode);
            f.make_file(c.blocks, 0x10);
            f.m.write32(CARD_BUFFER, BUFFER);
            f.m.write16(CARD_SIZE, c.size);
            for (uint32_t i = 0; i < 0x200; ++i) f.m.write8(BUFFER + i, 0xCC);
            f.run(CARD_LOAD);
            const std::string what = std::string(mode_name(mode)) + ": " + c.what;
            EXPECT_EQ(f.m.read8(CARD_ANSWER), 0) << what;
            EXPECT_EQ(f.m.read32(CARD_BUFFER), BUFFER + c.copied) << what;
            for (uint32_t i = 0; i < c.copied; ++i) {
                ASSERT_EQ(f.m.read8(BUFFER + i), uint8_t(0x10 + i)) << what << " byte " << i;
            }
            EXPECT_EQ(f.m.read8(BUFFER + c.copied), 0xCC) << what << ": one byte too many";
            // The watchdog is kicked between blocks, once the chain goes on.
            EXPECT_EQ(f.m.read8(WATCHDOG_KICK) != 0xEE, c.blocks.size() > 1 && c.copied > 64) << what;
            EXPECT_EQ(f.m.read8(WATCHDOG_KICK - 1), 0xEE) << what;
        }
    }
}

// The file number is cut to its low four bits and written back before the search; a missing
// file answers $82 and stores nothing.
TEST(CardLoad, LooksForTheLowFourBitsAndAnswers82WhenMissing) {
    for (Mode mode : {ODD_LANE, WORD, MIRRORED}) {
        for (bool found : {true, false}) {
            HandlerFixture f(mode);
            f.found = found;
            f.make_file({5}, 0x20);
            f.m.write8(CARD_FILE_NUMBER, 0x12);
            f.m.write32(CARD_BUFFER, BUFFER);
            f.m.write16(CARD_SIZE, 4);
            f.run(CARD_LOAD);
            const std::string what = std::string(mode_name(mode)) + (found ? " found" : " missing");
            EXPECT_EQ(f.searched_number(), 2) << what;
            EXPECT_EQ(f.m.read8(CARD_FILE_NUMBER), 2) << what;
            EXPECT_EQ(f.m.read8(CARD_ANSWER), found ? 0 : 0x82) << what;
            EXPECT_EQ(f.m.read32(CARD_BUFFER), BUFFER + (found ? 4 : 0)) << what;
            EXPECT_EQ(f.m.read8(BUFFER), found ? 0x20 : 0) << what;
            const std::string search = mode == MIRRORED ? "find mirror" : "find";
            EXPECT_EQ(f.calls(), (std::vector<std::string>{"identify", "check", search})) << what;
        }
    }
}

// A failed identification or table check ends either command with its answer, before the
// search; the load does not test the status bit.
TEST(CardLoadDelete, StopAtTheFirstFailedCheck) {
    struct Case {
        uint8_t identify, check;
        std::vector<std::string> calls;
    };
    for (uint32_t handler : {CARD_LOAD, CARD_DELETE}) {
        for (const Case& c : {Case{0x81, 0, {"identify"}}, Case{0x85, 0, {"identify"}},
                              Case{0, 0x83, {"identify", "check"}}}) {
            HandlerFixture f(ODD_LANE);
            f.identify_answer = c.identify;
            f.check_answer = c.check;
            f.m.write32(CARD_BUFFER, BUFFER);
            f.m.write16(CARD_SIZE, 4);
            f.m.write16(ENTRY, 0x0003);
            f.run(handler);
            EXPECT_EQ(f.calls(), c.calls) << std::hex << handler;
            EXPECT_EQ(f.m.read8(CARD_ANSWER), c.identify | c.check) << std::hex << handler;
            EXPECT_EQ(f.m.read32(CARD_BUFFER), BUFFER) << std::hex << handler;
            EXPECT_EQ(f.m.read16(ENTRY), 0x0003) << std::hex << handler;
        }
    }
    HandlerFixture f(WORD);
    f.m.write8(START_SELECT_STATUS, 0x40);
    f.make_file({5}, 0x30);
    f.m.write32(CARD_BUFFER, BUFFER);
    f.m.write16(CARD_SIZE, 2);
    f.run(CARD_LOAD);
    EXPECT_EQ(f.m.read8(CARD_ANSWER), 0);
    EXPECT_EQ(f.m.read16(BUFFER), 0x3031);
}

// The delete frees the entry's file-number byte in each mode's layout, frees the chain from its
// first block, and commits copy 1 through the unlock call whose return is the copy routine.
TEST(CardDelete, FreesTheEntryAndCommitsTheTable) {
    struct Case {
        Mode mode;
        uint32_t first_block_at;
        uint16_t free_word;
        const char* free, *commit, *search;
    };
    for (const Case& c : {Case{ODD_LANE, 6, 0x00FF, "free odd 9", "commit odd", "find"},
                          Case{WORD, 2, 0xFF00, "free word 9", "commit word", "find"},
                          Case{MIRRORED, 4, 0xFF00, "free mirror 9", "commit mirror", "find mirror"}}) {
        HandlerFixture f(c.mode);
        for (uint32_t o = 0; o < 8; o += 2) f.m.write16(ENTRY + o, 0x1357);
        f.m.write16(ENTRY + c.first_block_at, 0x0009);
        f.m.write8(CARD_FILE_NUMBER, 0x03);
        f.m.a(1) = 0;
        f.run(CARD_DELETE);
        const char* what = mode_name(c.mode);
        EXPECT_EQ(f.m.read8(CARD_ANSWER), 0) << what;
        EXPECT_EQ(f.m.read16(ENTRY), c.free_word) << what;
        for (uint32_t o = 2; o < 8; o += 2) {
            EXPECT_EQ(f.m.read16(ENTRY + o), o == c.first_block_at ? 0x0009 : 0x1357) << what;
        }
        EXPECT_EQ(f.m.a(1), FAT) << what;
        EXPECT_EQ(f.calls(), (std::vector<std::string>{"identify", "check", c.search, "unlock",
                                                     c.free, "unlock", c.commit}))
            << what;
    }
}

// Refusals of the delete: status bit 6 before any card access ($85), a missing file after the
// search ($82); neither unlocks nor writes the card.
TEST(CardDelete, RefusalsWriteNothing) {
    struct Case {
        uint8_t status;
        bool found;
        uint8_t answer;
        size_t calls;
    };
    for (Mode mode : {ODD_LANE, WORD, MIRRORED}) {
        for (const Case& c : {Case{0x40, true, 0x85, 0}, Case{0xFF, true, 0x85, 0},
                              Case{0xBF, false, 0x82, 3}, Case{0x00, false, 0x82, 3}}) {
            HandlerFixture f(mode);
            f.m.write8(START_SELECT_STATUS, c.status);
            f.found = c.found;
            f.m.write16(ENTRY, 0x0304);
            f.run(CARD_DELETE);
            EXPECT_EQ(f.m.read8(CARD_ANSWER), c.answer) << mode_name(mode);
            EXPECT_EQ(f.calls().size(), c.calls) << mode_name(mode);
            EXPECT_EQ(f.m.read16(ENTRY), 0x0304) << mode_name(mode);
        }
    }
}

}  // namespace
