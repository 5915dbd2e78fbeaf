// The restart item and the DIP switch screen of the test menu. The switches read through a test
// page over the input ports (the machine's own switches always read all off); the switch-group
// table and the records are system-ROM data, so the tests put a small table in place.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "page_override.h"
#include "game_checks.h"
#include "game_machine.h"
#include "game_services.h"

namespace {

constexpr uint32_t RESTART_ITEM = 0xC196A8;
constexpr uint32_t DIP_SWITCH_SCREEN = 0xC196FA;
constexpr uint32_t DIP_SWITCH_DRAW = 0xC19748;
constexpr uint32_t COLD_START = 0xC11002;
constexpr uint32_t VRAM_CLEAR_RUN = 0xC13A3C;
constexpr uint32_t WAIT_FRAME = 0xC1870C;
constexpr uint32_t RESTART_MESSAGE = 0xC196E2;
constexpr uint32_t SWITCH_SCREEN_RECORD = 0xC19890;
constexpr uint32_t SWITCH_GROUP_TABLE = 0xC197C8;

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t DIP_SHOWN_STATE = 0x10FCDE;
constexpr uint32_t P1_INPUT_PRESSED = 0x10FD97;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST_LOCK = 0x10FDC2;
constexpr uint32_t MESSAGE_LIST = 0x10FF00;

constexpr uint8_t BUTTON_C = 0x40;

// Texts of the test table, named by the longs of its entries.
constexpr uint32_t TEXT_A0 = 0xC1A000, TEXT_A1 = 0xC1A010, TEXT_A2 = 0xC1A020, TEXT_A3 = 0xC1A030;
constexpr uint32_t TEXT_B_OFF = 0xC1A100, TEXT_B_ON = 0xC1A110;

void add_entry(std::vector<uint16_t>& table, uint16_t key, uint32_t text) {
    table.insert(table.end(), {key, static_cast<uint16_t>(text >> 16), static_cast<uint16_t>(text)});
}

// Group A: switches 1 and 2, one entry for each setting. Group B: switch 8 (high header byte
// unused), its two settings, ended by another word with bit 15 set.
std::vector<uint16_t> two_group_table() {
    std::vector<uint16_t> table{0x0003};
    add_entry(table, 0x0000, TEXT_A0);
    add_entry(table, 0x0001, TEXT_A1);
    add_entry(table, 0x0002, TEXT_A2);
    add_entry(table, 0x0003, TEXT_A3);
    table.push_back(0x8000);
    table.push_back(0x7F80);
    add_entry(table, 0x0000, TEXT_B_OFF);
    add_entry(table, 0x0080, TEXT_B_ON);
    table.push_back(0xFFFF);
    table.push_back(0x0000);
    return table;
}

struct SwitchFixture {
    SwitchFixture() : port(0x10000, 0xFF) {
        m.a(5) = SYS_A5;
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
        m.patch_rom(SWITCH_GROUP_TABLE, two_group_table());
        // After the ROM patch, which maps the bus again. Writes still reach the watchdog.
        reads = std::make_unique<PageOverride>(0x30, port.data(), nullptr);
        record.stand_in(VRAM_CLEAR_RUN, [](services::ServiceContext& g) { g.write32(MESSAGE_LIST_END, MESSAGE_LIST); });
        record.stand_in(WAIT_FRAME, [this](services::ServiceContext& g) {
            // Each frame: the switches as they now stand, then the keys newly pressed.
            uint8_t keys = BUTTON_C;
            if (!script.empty()) {
                dip_switches(script.front().first);
                keys = script.front().second;
                script.pop_front();
            }
            g.write8(P1_INPUT_PRESSED, keys);
        });
    }
    // DIP_SWITCHES is the odd byte at $300001; a 0 bit is a switch that is on.
    void dip_switches(uint8_t value) { port[1] = value; }

    std::vector<uint16_t> queued_words() const { return services::message_list(m); }
    int clears() const { return record.count(VRAM_CLEAR_RUN); }
    int frames() const { return record.count(WAIT_FRAME); }

    GameMachine m;
    services::GameServices record{m};
    std::vector<uint8_t> port;
    std::unique_ptr<PageOverride> reads;
    std::deque<std::pair<uint8_t, uint8_t>> script;
};

void append_long(std::vector<uint16_t>& words, uint32_t value) {
    words.insert(words.end(), {static_cast<uint16_t>(value >> 16), static_cast<uint16_t>(value)});
}

// The switch record of the two-group table for the shown state (1 bits = switches on).
std::vector<uint16_t> two_group_record(uint8_t shown) {
    std::vector<uint16_t> words{0, 0};
    const uint8_t a = shown & 3;
    // Group A's row: switches 1 and 2 as digits, the others as full stops.
    words.insert(words.end(), {0x0003, 0x724C, 0x0308, static_cast<uint16_t>(('0' + (a & 1)) << 8 | ('0' + (a >> 1))),
                               0x2E2E, 0x2E2E, 0x2E2E, 0xFF00, 0x0003, 0x738C, 0x000A});
    const uint32_t a_texts[4] = {TEXT_A0, TEXT_A1, TEXT_A2, TEXT_A3};
    append_long(words, a_texts[a]);
    // Group B two rows lower: only switch 8.
    const bool b = shown & 0x80;
    words.insert(words.end(), {0x0003, 0x724E, 0x0308, 0x2E2E, 0x2E2E, 0x2E2E,
                               static_cast<uint16_t>(0x2E00 | ('0' + b)), 0xFF00, 0x0003, 0x738E, 0x000A});
    append_long(words, b ? TEXT_B_ON : TEXT_B_OFF);
    words.push_back(0x0000);
    return words;
}

TEST(SysRestartItem, SwitchOneOffRestartsAtOnceWithoutDrawing) {
    for (uint8_t switches : {0xFF, 0x01}) {  // all off; all on but switch 1
        SwitchFixture f;
        f.dip_switches(switches);
        f.m.pc() = RESTART_ITEM;
        ASSERT_TRUE(f.m.run_until(COLD_START, 100'000));
        EXPECT_EQ(f.clears(), 0);
        EXPECT_EQ(f.m.read32(MESSAGE_LIST_END), MESSAGE_LIST) << "nothing queued";
    }
}

TEST(SysRestartItem, SwitchOneOnShowsTheMessageAndWaitsUntilItIsTurnedOff) {
    SwitchFixture f;
    f.dip_switches(0xFE);
    f.m.pc() = RESTART_ITEM;
    EXPECT_FALSE(f.m.run_until(COLD_START, 200'000)) << "held while switch 1 is on";
    EXPECT_EQ(f.clears(), 1);
    EXPECT_EQ(f.frames(), 0) << "no frame waits inside the switch wait";
    std::vector<uint16_t> expected;
    append_long(expected, RESTART_MESSAGE);
    EXPECT_EQ(f.queued_words(), expected);
    EXPECT_EQ(f.m.read8(MESSAGE_LIST_LOCK), 0);

    f.dip_switches(0xFF);
    ASSERT_TRUE(f.m.run_until(COLD_START, 100'000));
    EXPECT_EQ(f.clears(), 1);
}

TEST(SysDipSwitchDraw, ShowsEachGroupsSwitchesAndTheMatchingSettingsText) {
    for (uint8_t shown : {0x00, 0x01, 0x02, 0x83, 0x7C, 0xFF}) {
        SwitchFixture f;
        f.m.write8(DIP_SHOWN_STATE, shown);
        ASSERT_TRUE(f.m.call(DIP_SWITCH_DRAW));
        EXPECT_EQ(f.queued_words(), two_group_record(shown)) << std::hex << int(shown);
        EXPECT_EQ(f.m.read8(MESSAGE_LIST_LOCK), 0);
    }
}

TEST(SysDipSwitchDraw, GroupWithoutAMatchKeepsTheRowAndOneWithTwoMatchesTakesBoth) {
    SwitchFixture f;
    std::vector<uint16_t> table{0x0001};  // switch 1: no entry for "on"
    add_entry(table, 0x0000, TEXT_A0);
    table.push_back(0x8000);
    table.push_back(0x0002);  // switch 2: two entries for "off"
    add_entry(table, 0x0000, TEXT_A1);
    add_entry(table, 0x0002, TEXT_A2);
    add_entry(table, 0x0000, TEXT_A3);
    table.push_back(0x8000);
    table.push_back(0x0004);  // switch 3, two rows below the second group's first match
    add_entry(table, 0x0000, TEXT_B_OFF);
    table.push_back(0x8000);
    table.push_back(0x0000);
    f.m.patch_rom(SWITCH_GROUP_TABLE, table);
    f.m.write8(DIP_SHOWN_STATE, 0x01);
    ASSERT_TRUE(f.m.call(DIP_SWITCH_DRAW));

    std::vector<uint16_t> expected{0, 0,
                                   0x0003, 0x724C, 0x0308, 0x312E, 0x2E2E, 0x2E2E, 0x2E2E, 0xFF00,
                                   0x0003, 0x738C, 0x000A,  // no operand, no row advance
                                   0x0003, 0x724C, 0x0308, 0x2E30, 0x2E2E, 0x2E2E, 0x2E2E, 0xFF00,
                                   0x0003, 0x738C, 0x000A};
    append_long(expected, TEXT_A1);
    append_long(expected, TEXT_A3);
    expected.insert(expected.end(), {0x0003, 0x7250, 0x0308, 0x2E2E, 0x302E, 0x2E2E, 0x2E2E, 0xFF00,
                                     0x0003, 0x7390, 0x000A});
    append_long(expected, TEXT_B_OFF);
    expected.push_back(0x0000);
    EXPECT_EQ(f.queued_words(), expected);
}

TEST(SysDipSwitchScreen, DrawsOnEntryAndAgainOnlyWhenASwitchChanges) {
    SwitchFixture f;
    f.dip_switches(0xFF);
    f.script = {{0xFF, 0}, {0xFE, 0}, {0xFE, 0}, {0x7E, 0}, {0x7E, BUTTON_C}};
    ASSERT_TRUE(f.m.call(DIP_SWITCH_SCREEN, 1'000'000));
    EXPECT_EQ(f.clears(), 1);
    EXPECT_EQ(f.frames(), 5);
    EXPECT_EQ(f.m.read8(DIP_SHOWN_STATE), 0x81);
    EXPECT_EQ(f.m.read8(MESSAGE_LIST_LOCK), 0);
    std::vector<uint16_t> expected;
    append_long(expected, SWITCH_SCREEN_RECORD);
    for (uint8_t shown : {0x00, 0x01, 0x81}) {
        const auto record = two_group_record(shown);
        expected.insert(expected.end(), record.begin(), record.end());
    }
    EXPECT_EQ(f.queued_words(), expected);
}

TEST(SysDipSwitchScreen, ButtonCOnTheFirstFrameReturnsToTheMenu) {
    SwitchFixture f;
    f.dip_switches(0xFD);
    f.script = {{0xFD, BUTTON_C}};
    ASSERT_TRUE(f.m.call(DIP_SWITCH_SCREEN, 1'000'000));
    EXPECT_EQ(f.frames(), 1);
    EXPECT_EQ(f.m.read8(DIP_SHOWN_STATE), 0x02);
    std::vector<uint16_t> expected;
    append_long(expected, SWITCH_SCREEN_RECORD);
    const auto record = two_group_record(0x02);
    expected.insert(expected.end(), record.begin(), record.end());
    EXPECT_EQ(f.queued_words(), expected);
}

TEST(SysDipSwitchScreen, ButtonCIsHonouredBeforeASwitchChangeOfTheSameFrame) {
    SwitchFixture f;
    f.script = {{0x00, BUTTON_C}};
    ASSERT_TRUE(f.m.call(DIP_SWITCH_SCREEN, 1'000'000));
    EXPECT_EQ(f.m.read8(DIP_SHOWN_STATE), 0x00) << "the change is not drawn";
    EXPECT_EQ(f.queued_words().size(), 2u + two_group_record(0).size());
}

}  // namespace
