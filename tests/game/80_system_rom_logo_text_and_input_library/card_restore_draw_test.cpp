// The page screen of the backup restore: the drawer queues the fixed screen with the page digit
// and runs the engine at once (a stand-in that keeps what it was given), then queues the slot
// lines, which the slot lister builds from the page's slot table and name table.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "card_backup_card.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

using namespace card_backup;

constexpr uint32_t DRAW = 0xC1B670;
constexpr uint32_t LIST_SLOTS = 0xC1B742;
constexpr uint32_t RUN_MESSAGE_LIST = 0xC1871E;

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t RESTORE_PAGE = 0x10FCD8;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST_LOCK = 0x10FDC2;
constexpr uint32_t MESSAGE_LIST = 0x10FF00;

using Bytes = std::vector<uint8_t>;

void append16(Bytes& b, uint16_t w) {
    b.push_back(static_cast<uint8_t>(w >> 8));
    b.push_back(static_cast<uint8_t>(w));
}
void append32(Bytes& b, uint32_t l) {
    append16(b, static_cast<uint16_t>(l >> 16));
    append16(b, static_cast<uint16_t>(l));
}

Bytes read_bytes(GameMachine& m, uint32_t from, uint32_t to) {
    Bytes b;
    for (uint32_t a = from; a < to; ++a) b.push_back(m.read8(a));
    return b;
}

std::string name_of_block(int i) {
    std::string s = "GAME NUMBER  " + std::to_string(10 + i) + "!";
    s.resize(16, '.');
    return s;
}

// A card whose page `n` lists games in the given slots; slot k uses block index 7 - k, with a
// high byte in the block word that must not count.
struct PageCard {
    GameMachine m;
    SignedCard card{m, 12};
    std::vector<Bytes> engine_runs;

    PageCard() {
        m.a(5) = SYS_A5;
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
        m.stand_in(RUN_MESSAGE_LIST, [this](GameMachine& g) {
            engine_runs.push_back(read_bytes(g, MESSAGE_LIST, g.read32(MESSAGE_LIST_END)));
            g.write32(MESSAGE_LIST_END, MESSAGE_LIST);
        });
    }
    void fill_page(uint32_t n, const std::vector<int>& used_slots) {
        const uint32_t p = SignedCard::page(n);
        for (uint32_t k = 0; k < 8; ++k) card.put16(p + BLOCK_WORDS + 4 * k, static_cast<uint16_t>(0xC300 + 7 - k));
        for (int k : used_slots) card.put16(p + SLOT_WORDS + 4 * k, static_cast<uint16_t>(0x0100 * (k + 1)));
        for (int i = 0; i < 8; ++i) {
            const std::string name = name_of_block(i);
            for (int j = 0; j < 16; ++j) card.put8(p + NAMES + 16 * i + j, static_cast<uint8_t>(name[j]));
        }
    }
};

Bytes slot_lines(const std::vector<int>& used_slots) {
    Bytes b;
    append16(b, 0x0003);
    append16(b, 0x70CA);
    for (int k : used_slots) {
        append32(b, 0x00050001);
        append16(b, 0x0108);
        for (char c : std::string("SLOT")) b.push_back(static_cast<uint8_t>(c));
        b.push_back(static_cast<uint8_t>('1' + k));
        b.push_back(0x20);
        for (char c : name_of_block(7 - k)) b.push_back(static_cast<uint8_t>(c));
        b.push_back(0xFF);
        b.push_back(0x00);
    }
    return b;
}

Bytes page_screen(uint8_t digit) {
    Bytes b;
    append32(b, 0x00C1B6EA);
    append32(b, 0);
    append16(b, 0x0003);
    append16(b, 0x72C6);
    append16(b, 0x0108);
    b.push_back(digit);
    b.push_back(0xFF);
    append16(b, 0x0000);
    return b;
}

struct DrawCase {
    const char* what;
    uint16_t page;
    std::vector<int> used_slots;
    uint8_t digit;
};

TEST(SysCardRestoreDraw, PageScreenAtOnceAndSlotLinesForTheNextFrame) {
    const DrawCase cases[] = {
        {"page 0, slots 1 and 3", 0, {0, 2}, '0'},
        {"every slot", 1, {0, 1, 2, 3, 4, 5, 6, 7}, '1'},
        {"no slot in use: the page number only", 2, {}, '2'},
        {"page 9", 9, {7}, '9'},
        {"page 10 shows the code after the digits", 10, {3}, 0x3A},
    };
    for (const auto& c : cases) {
        PageCard f;
        f.fill_page(c.page, c.used_slots);
        f.m.write16(RESTORE_PAGE, c.page);
        f.m.write32(MESSAGE_LIST, 0xDEADBEEF);  // a stale record past the end is overwritten
        ASSERT_TRUE(f.m.call(DRAW)) << c.what;
        ASSERT_EQ(f.engine_runs.size(), 1u) << c.what;
        EXPECT_EQ(f.engine_runs[0], page_screen(c.digit)) << c.what;
        Bytes pending;
        append32(pending, 0);
        for (uint8_t b : slot_lines(c.used_slots)) pending.push_back(b);
        append16(pending, 0x0000);
        EXPECT_EQ(read_bytes(f.m, MESSAGE_LIST, f.m.read32(MESSAGE_LIST_END)), pending) << c.what;
        EXPECT_EQ(f.m.read8(MESSAGE_LIST_LOCK), 0) << c.what;
    }
}

// The lister alone: A0 is the write pointer and is left past the last line; D5 ends at $20.
TEST(SysCardListSlots, LinesOfThePageShownFromTheWritePointer) {
    PageCard f;
    f.fill_page(4, {1, 5, 6});
    f.fill_page(3, {0, 2, 4, 7});  // a neighbouring page must not be read
    f.m.write16(RESTORE_PAGE, 4);
    f.m.a(0) = 0x10E000;
    const auto before = registers();
    ASSERT_TRUE(f.m.call(LIST_SLOTS));
    const Bytes expected = slot_lines({1, 5, 6});
    EXPECT_EQ(read_bytes(f.m, 0x10E000, 0x10E000 + static_cast<uint32_t>(expected.size())), expected);
    EXPECT_EQ(f.m.a(0), 0x10E000 + expected.size());
    EXPECT_EQ(f.m.d(5) & 0xFFFF, 0x20u);
    EXPECT_EQ(f.m.a(6), CARD + SignedCard::page(4));  // A6 rests on the page start
    expect_registers_kept(before, {0, 1, 5, 8, 9, 14});
}

}  // namespace
