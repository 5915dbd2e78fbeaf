// set_fighter_side_flags: nothing in game mode 6; elsewhere the table byte at 6 x stage_number +
// flow_selector is ORed into flag byte +112 of the fighter, keeping the bits already set.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t SET_FIGHTER_SIDE_FLAGS = 0x00FABA, AFTER_MODE_TEST = 0x00FAC6;
constexpr uint32_t SIDE_FLAG_TABLE = 0x00FADE;
constexpr uint32_t GAME_MODE = 0x1041D0, STAGE_NUMBER = 0x105626, FLOW_SELECTOR = 0x10562C;
constexpr uint32_t FIGHTER = 0x100400;

// Table byte i is i + 1 shifted into distinct bits where possible, so each index shows itself.
uint8_t table_byte(uint32_t i) { return static_cast<uint8_t>(i == 7 ? 0 : 0x80 | i); }

void set_up(GameMachine& m, uint16_t mode, uint16_t stage, uint16_t selector, uint8_t flags) {
    std::vector<uint16_t> words;
    for (uint32_t i = 0; i < 48; i += 2) words.push_back(static_cast<uint16_t>(table_byte(i) << 8 | table_byte(i + 1)));
    m.patch_rom(SIDE_FLAG_TABLE, words);
    m.write16(GAME_MODE, mode);
    m.write16(STAGE_NUMBER, stage);
    m.write16(FLOW_SELECTOR, selector);
    m.write8(FIGHTER + 112, flags);
    m.a(4) = FIGHTER;
    m.d(0) = 0xAAAA0000;
    m.d(1) = 0xBBBB0000;
}

TEST(SetFighterSideFlags, ModeSixChangesNothing) {
    GameMachine m;
    set_up(m, 6, 2, 3, 0x11);
    const auto before = registers();
    const auto start = counters();
    ASSERT_TRUE(m.call(SET_FIGHTER_SIDE_FLAGS));
    expect_added(start, 40, 3);
    EXPECT_EQ(m.read8(FIGHTER + 112), 0x11);
    EXPECT_EQ(m.d(0), before[0]);
    EXPECT_EQ(m.d(1), before[1]);
}

TEST(SetFighterSideFlags, OrsTheTableByteOfStageAndColumn) {
    struct Case { uint16_t mode, stage, selector; uint8_t flags; uint32_t index; };
    for (const Case& c : {Case{0, 0, 0, 0x00, 0}, Case{7, 2, 3, 0x00, 15}, Case{5, 1, 4, 0x41, 10},
                          Case{1, 1, 1, 0x24, 7}}) {  // index 7 holds 0: the flags stay as they were
        GameMachine m;
        set_up(m, c.mode, c.stage, c.selector, c.flags);
        const auto start = counters();
        ASSERT_TRUE(m.call(SET_FIGHTER_SIDE_FLAGS));
        expect_added(start, 142, 9);
        const uint8_t result = static_cast<uint8_t>(c.flags | table_byte(c.index));
        EXPECT_EQ(m.read8(FIGHTER + 112), result);
        EXPECT_EQ(m.d(0), c.index);  // the product as a long plus the column in the low word
        EXPECT_EQ(m.d(1), 0xBBBB0000u | table_byte(c.index));
        EXPECT_EQ(ccr() & 0x0F, (result & 0x80 ? 0x08 : 0) | (result == 0 ? 0x04 : 0));
    }
}

TEST(SetFighterSideFlags, EntryAfterTheModeTestIgnoresTheMode) {
    GameMachine m;
    set_up(m, 6, 3, 5, 0x00);
    const auto start = counters();
    ASSERT_TRUE(m.call(AFTER_MODE_TEST));
    expect_added(start, 116, 7);
    EXPECT_EQ(m.read8(FIGHTER + 112), table_byte(23));
}

}  // namespace
