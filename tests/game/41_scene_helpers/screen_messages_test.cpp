// The screen-message service: start_screen_message picks the text by set, number and variant;
// step_screen_message types it a character every fourth call, holds 60 calls at a page end and
// reports the end of the message. The drawer is a stand-in over a one-byte-per-character text
// in work RAM ($FD ends a page, $FE the message), which returns what the real drawer returns.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t STEP = 0x022B1E, START = 0x022BCC, MESSAGE_TABLE = 0x022BF6;
constexpr uint32_t FILL_BLANK = 0x001A00, DRAW_STRING = 0x001A2C;
constexpr uint32_t MESSAGE_PTR = 0x1056A2, MESSAGE_COUNT = 0x1056A8, MESSAGE_DELAY = 0x1056AA;
constexpr uint32_t SETTINGS_SELECTOR = 0x10E04F;
constexpr uint32_t TEXT = 0x104000;
constexpr uint8_t PAGE_END = 0xFD, MESSAGE_END = 0xFE;

struct Draw {
    uint32_t text;
    uint16_t count;
    std::string shown;
    bool operator==(const Draw&) const = default;
};

struct Result {
    uint32_t d0, d1;
    uint16_t d7;
    bool operator==(const Result&) const = default;
};

void PrintTo(const Result& r, std::ostream* os) {
    *os << std::hex << "{d0 " << r.d0 << " d1 " << r.d1 << " d7.w " << r.d7 << "}";
}

struct Messages {
    GameMachine m;
    std::vector<Draw> draws;
    int blanks = 0;

    Messages() {
        m.stand_in(FILL_BLANK, [this](GameMachine& g) {
            EXPECT_EQ(g.d(1) & 0xFFFF, 0x1Fu);
            EXPECT_EQ(g.d(2) & 0xFFFF, 5u);
            EXPECT_EQ(g.d(3) & 0xFFFF, 0x7096u);
            ++blanks;
        });
        // count + 1 characters, or up to a control code: D6.w 0, -3 or -2, A0 past the code.
        m.stand_in(DRAW_STRING, [this](GameMachine& g) {
            EXPECT_EQ(g.d(3) & 0xFFFF, 0x7096u);
            const uint32_t text = g.a(0);
            const uint16_t count = static_cast<uint16_t>(g.d(1));
            std::string shown;
            uint16_t result = 0;
            for (uint32_t i = 0; i <= count; ++i) {
                const uint8_t c = g.read8(text + i);
                if (c == PAGE_END || c == MESSAGE_END) {
                    result = c == PAGE_END ? 0xFFFD : 0xFFFE;
                    g.a(0) = text + i + 1;
                    break;
                }
                shown += static_cast<char>(c);
            }
            g.d(6) = (g.d(6) & 0xFFFF0000u) | result;
            draws.push_back({text, count, shown});
        });
    }
    void text(const std::string& s) {
        for (size_t i = 0; i < s.size(); ++i) m.write8(TEXT + static_cast<uint32_t>(i), static_cast<uint8_t>(s[i]));
    }
    void begin(uint32_t text_address) {
        m.write32(MESSAGE_PTR, text_address);
        m.write16(MESSAGE_COUNT, 0);
        m.write8(MESSAGE_DELAY, 0);
    }
    Result step() {
        m.d(7) = 0xABCD0000;
        EXPECT_TRUE(m.call(STEP));
        EXPECT_EQ(m.d(7) >> 16, 0xABCDu) << "D7's upper word is kept";
        return {m.d(0), m.d(1), static_cast<uint16_t>(m.d(7))};
    }
};

const Result IDLE_TYPING{0, 0, 0x0001}, IDLE_HOLDING{0, 0, 0xFFFE}, HOLD_OVER{1, 0, 0xFFFE},
    DRAWN{0, 0xFFFFFFFF, 0x0001}, PAGE_DONE{0, 0, 0xFFFE}, MESSAGE_DONE{0xFFFFFFFF, 0, 0xFFFF};

TEST(ScreenMessages, TypesEveryFourthCallHoldsSixtyCallsAtAPageEndAndReportsTheEnd) {
    Messages t;
    t.text(std::string("AB") + char(PAGE_END) + "C" + char(MESSAGE_END));
    t.begin(TEXT);
    std::vector<Result> results;
    for (int call = 0; call < 75; ++call) results.push_back(t.step());

    std::vector<Result> expected;
    auto add = [&](const Result& r, int n) { expected.insert(expected.end(), n, r); };
    add(DRAWN, 1);          // at once after the start: "A"
    add(IDLE_TYPING, 3);
    add(DRAWN, 1);          // "AB"
    add(IDLE_TYPING, 3);
    add(PAGE_DONE, 1);      // "AB" and the page end
    add(IDLE_HOLDING, 60);
    add(HOLD_OVER, 1);      // the 61st call ends the hold
    add(DRAWN, 1);          // the 62nd draws "C"
    add(IDLE_TYPING, 3);
    add(MESSAGE_DONE, 1);
    EXPECT_EQ(results, expected);

    const std::vector<Draw> draws = {
        {TEXT, 0, "A"}, {TEXT, 1, "AB"}, {TEXT, 2, "AB"}, {TEXT + 3, 0, "C"}, {TEXT + 3, 1, "C"}};
    EXPECT_EQ(t.draws, draws);
    EXPECT_EQ(t.blanks, 5);
    // The end stores nothing: the page address, its count and the delay after its borrow.
    EXPECT_EQ(t.m.read32(MESSAGE_PTR), TEXT + 3);
    EXPECT_EQ(t.m.read16(MESSAGE_COUNT), 1);
    EXPECT_EQ(t.m.read8(MESSAGE_DELAY), 0xFF);
}

TEST(ScreenMessages, AfterTheEndThe256thCallDrawsTheLastPageAgain) {
    Messages t;
    t.text(std::string("C") + char(MESSAGE_END));
    t.begin(TEXT);
    EXPECT_EQ(t.step(), DRAWN);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t.step(), IDLE_TYPING);
    EXPECT_EQ(t.step(), MESSAGE_DONE);
    for (int i = 0; i < 255; ++i) ASSERT_EQ(t.step(), IDLE_TYPING) << "call " << i;
    EXPECT_EQ(t.step(), MESSAGE_DONE);
    EXPECT_EQ(t.draws.size(), 3u);
}

TEST(ScreenMessages, StateAfterAPageEndAndAfterTheHold) {
    Messages t;
    t.text(std::string("XY") + char(PAGE_END) + "Z");
    t.begin(TEXT);
    t.m.write16(MESSAGE_COUNT, 2);  // the step that finds the code asks for 3 of 2 characters
    EXPECT_EQ(t.step(), PAGE_DONE);
    EXPECT_EQ(t.m.read32(MESSAGE_PTR), 0xFF000000u | (TEXT + 3));
    EXPECT_EQ(t.m.read16(MESSAGE_COUNT), 0);
    EXPECT_EQ(t.m.read8(MESSAGE_DELAY), 60);
    // The hold's end clears only the top byte.
    t.m.write8(MESSAGE_DELAY, 0);
    t.m.write16(MESSAGE_COUNT, 0x1234);
    EXPECT_EQ(t.step(), HOLD_OVER);
    EXPECT_EQ(t.m.read32(MESSAGE_PTR), TEXT + 3);
    EXPECT_EQ(t.m.read8(MESSAGE_DELAY), 0);
    EXPECT_EQ(t.m.read16(MESSAGE_COUNT), 0x1234);
    EXPECT_TRUE(t.draws.size() == 1);
}

TEST(ScreenMessages, AnyOtherDrawerResultCountsOnAndTheFlagsFollowTheResult) {
    struct Case {
        uint16_t drawer_d6;
        uint8_t delay, top_byte;
        Result result;
        uint8_t nz;  // N and Z at the RTS: 8 N, 4 Z
        uint16_t count_after;
        uint8_t delay_after;
    };
    const Case cases[] = {
        {0x0000, 0, 0x00, DRAWN, 8, 6, 3},
        {0xFFFC, 0, 0x00, DRAWN, 8, 6, 3},       // another control code: like a run-out count
        {0x0001, 0, 0x00, DRAWN, 8, 6, 3},
        {0xFFFE, 0, 0x00, MESSAGE_DONE, 4, 5, 0xFF},
        {0xFFFD, 0, 0x00, PAGE_DONE, 4, 0, 60},
        {0x0000, 1, 0x00, IDLE_TYPING, 4, 5, 0},  // a delay of 1 or more: no step
        {0x0000, 0x80, 0x00, IDLE_TYPING, 4, 5, 0x7F},
        {0x0000, 1, 0xFF, IDLE_HOLDING, 4, 5, 0},
        {0x0000, 1, 0x80, IDLE_HOLDING, 4, 5, 0},  // any negative top byte holds
        {0x0000, 0, 0x80, HOLD_OVER, 8, 5, 0},
    };
    for (const Case& c : cases) {
        GameMachine m;
        m.stand_in(FILL_BLANK);
        m.stand_in(DRAW_STRING, [&c](GameMachine& g) { g.d(6) = c.drawer_d6; });
        m.write32(MESSAGE_PTR, static_cast<uint32_t>(c.top_byte) << 24 | TEXT);
        m.write16(MESSAGE_COUNT, 5);
        m.write8(MESSAGE_DELAY, c.delay);
        m.d(0) = 0x5555AAAA;  // D0 and D1 are written whole on every path
        m.d(1) = 0x3333CCCC;
        m.d(7) = 0x12340000;
        ASSERT_TRUE(m.call(STEP));
        EXPECT_EQ((Result{m.d(0), m.d(1), static_cast<uint16_t>(m.d(7))}), c.result) << c.drawer_d6;
        EXPECT_EQ(ccr() & 0x0C, c.nz) << std::hex << c.drawer_d6 << " delay " << +c.delay;
        EXPECT_EQ(m.read16(MESSAGE_COUNT), c.count_after) << std::hex << c.drawer_d6;
        EXPECT_EQ(m.read8(MESSAGE_DELAY), c.delay_after) << std::hex << c.drawer_d6;
    }
}

TEST(ScreenMessages, StartPicksTheTextBySetVariantAndNumber) {
    struct Case {
        uint16_t set, number;
        uint8_t variant;
    };
    const Case cases[] = {{0, 0, 0}, {0, 3, 1}, {2, 1, 2}, {5, 7, 2}, {4, 0, 1}, {1, 2, 0}};
    for (const Case& c : cases) {
        GameMachine m;
        // Set tables in work RAM: the one for set S and variant V at $104800 + $40 x (3S + V),
        // its message N's text at $105000 + $100 x (3S + V) + N.
        std::vector<uint16_t> table;
        for (uint32_t k = 0; k < 18; ++k) {
            const uint32_t set_table = 0x104800 + 0x40 * k;
            table.push_back(static_cast<uint16_t>(set_table >> 16));
            table.push_back(static_cast<uint16_t>(set_table));
            for (uint32_t n = 0; n < 8; ++n) m.write32(set_table + 4 * n, 0x105000 + 0x100 * k + n);
        }
        m.patch_rom(MESSAGE_TABLE, table);
        m.write8(SETTINGS_SELECTOR, c.variant);
        m.write32(MESSAGE_PTR, 0xFF001234);
        m.write16(MESSAGE_COUNT, 9);
        m.write8(MESSAGE_DELAY, 44);
        m.d(0) = 0xFFFFFFFF;
        m.d(6) = 0x77770000u | c.set;
        m.d(7) = 0x55550000u | c.number;
        ASSERT_TRUE(m.call(START));
        const uint32_t k = 3u * c.set + c.variant;
        EXPECT_EQ(m.read32(MESSAGE_PTR), 0x105000 + 0x100 * k + c.number);
        EXPECT_EQ(m.read16(MESSAGE_COUNT), 0);
        EXPECT_EQ(m.read8(MESSAGE_DELAY), 0);
        EXPECT_EQ(m.d(0), c.variant);                    // zero-extended variant
        EXPECT_EQ(m.d(6), 4 * k);                        // product's high half 0 here
        EXPECT_EQ(m.d(7), 0x55550000u | (4u * c.number));
        EXPECT_EQ(m.a(0), 0x105000 + 0x100 * k + c.number);
    }
}

TEST(ScreenMessages, StartUsesOnlyTheLowWordOfTheSetAndKeepsTheProductsHighHalf) {
    GameMachine m;
    m.patch_rom(MESSAGE_TABLE, std::vector<uint16_t>(36, 0x0010));  // every set table at $100010
    m.write32(0x100010 + 4, 0x104444);
    m.write8(SETTINGS_SELECTOR, 1);
    m.d(6) = 0xFFFF8000;  // 3 x $8000 = $18000
    m.d(7) = 1;
    ASSERT_TRUE(m.call(START));
    EXPECT_EQ(m.d(6), 0x00010000u | ((0x8000u + 1u) * 4u & 0xFFFFu));
    EXPECT_EQ(m.read32(MESSAGE_PTR), 0x104444u);
}

}  // namespace
