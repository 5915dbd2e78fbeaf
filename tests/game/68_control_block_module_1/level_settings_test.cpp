// The level settings picked from their tables, the idle countdown, the picked settings' record
// choice, the weighted option and the test-mode adjustment.
#include <gtest/gtest.h>

#include <string>

#include "decision_fixture.h"
#include "game_checks.h"

namespace {

using namespace decision;

// Calls the routines that pick, use and adjust the two level settings, with known values patched
// into the ROM tables and the random numbers supplied by the test. The pick routines look a
// setting up by level and flow progress and store it in A or B. Setting A then chooses the row of
// the idle countdown and setting B the 8-byte record, and both users mask the stored setting to
// three bits and write it back. The adjustment moves either setting by player 2's buttons and
// prints both.
constexpr uint32_t TABLE_A = 0x05CA7C, TABLE_B = 0x05C95C, COUNTDOWNS = 0x05CB9C;

TEST(LevelSettings, PickReadsTheRowAndColumn) {
    struct Case { uint16_t level, flow; uint8_t side_byte, player; uint32_t offset; uint8_t stored; uint16_t setting; };
    // The offset is 32 * row + column, and the column is twice the flow progress plus the player's
    // side byte. For the first row that is 32 * 3 + 2 * 5 + 1 = 107. In the last, 2 * 15 + $FF =
    // $11D, which wraps to $1D = 29. The setting is the stored byte less one, cut to three bits: 4
    // gives 3, 0 gives 7 and 9 gives 0.
    const Case cases[] = {
        {0x0013, 5, 1, 0, 107, 4, 3},  // row 3, column 11
        {0x00F0, 0x0010, 0, 1, 0, 0, 7},  // a stored 0 gives 7
        {0x0001, 0x000F, 0xFF, 1, 32 + 29, 9, 0},  // the column wraps as a byte; 9 gives 0
    };
    for (const Case& c : cases) {
        for (bool table_b : {false, true}) {
            DecisionMachine f;
            f.m.write16(LEVEL_SETTING, c.level);
            f.m.write16(FLOW_PROGRESS, c.flow);
            f.m.write8(FIGHTER + tb::PLAYER_INDEX, c.player);
            f.m.write8(PLAYER_SIDE_BYTES + c.player, c.side_byte);
            f.rom_bytes((table_b ? TABLE_B : TABLE_A) + c.offset, {c.stored});
            // Both settings start with a value that neither pick can give, so a write to the wrong
            // one shows.
            f.m.write16(PICKED_SETTING_A, 0x5555);
            f.m.write16(PICKED_SETTING_B, 0x5555);
            ASSERT_TRUE(f.m.call(table_b ? PICK_SETTING_B : PICK_SETTING_A));
            EXPECT_EQ(f.m.read16(table_b ? PICKED_SETTING_B : PICKED_SETTING_A), c.setting) << c.offset;
            EXPECT_EQ(f.m.read16(table_b ? PICKED_SETTING_A : PICKED_SETTING_B), 0x5555) << c.offset;
        }
    }
}

TEST(LevelSettings, PickDoesNothingWhileBit4OfTheFlagsIsSet) {
    for (uint32_t entry : {PICK_SETTING_A, PICK_SETTING_B}) {
        DecisionMachine f;
        f.m.write8(GAME_FLAGS, 0x10);
        f.m.write16(PICKED_SETTING_A, 0x0102);
        f.m.write16(PICKED_SETTING_B, 0x0304);
        // Each register gets its own value, to show that the early return comes before any of them
        // is used.
        for (int i = 0; i < 8; ++i) f.m.d(i) = 0x1000u + static_cast<uint32_t>(i);
        f.m.a(0) = 0x4444;
        f.m.a(1) = 0x5555;
        ASSERT_TRUE(f.m.call(entry));
        EXPECT_EQ(f.m.read16(PICKED_SETTING_A), 0x0102);
        EXPECT_EQ(f.m.read16(PICKED_SETTING_B), 0x0304);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(f.m.d(i), 0x1000u + static_cast<uint32_t>(i));
        EXPECT_EQ(f.m.a(0), 0x4444u);
        EXPECT_EQ(f.m.a(1), 0x5555u);
    }
}

struct CountdownCase {
    std::string name;
    uint16_t setting;
    int8_t own_gauge, opponent_gauge;
    uint8_t clock, random;
    uint32_t row, column;
};

TEST(LevelSettings, IdleCountdownByTheSetting) {
    // A fighter whose gauge is lower (signed) while the clock is below $20 (unsigned) gets a row
    // two further on, but never past 7: setting 3 gives row 5, 5 gives 7, and 6 also gives 7. The
    // column is the low two bits of the random value, so $FE gives 2.
    const CountdownCase cases[] = {
        {"$0105 masked, trailing late: row 7", 0x0105, 1, 2, 0x19, 0, 7, 0},
        {"$0105, clock $20: row 5", 0x0105, 1, 2, 0x20, 0, 5, 0},
        {"$000D masked to 5", 0x000D, 4, 4, 0, 0, 5, 0},
        {"clock $1F: adjusted", 0x0003, -5, 0, 0x1F, 1, 5, 1},
        {"level gauges: not adjusted", 0x0003, 4, 4, 0, 2, 3, 2},
        {"clock $A0: not late (unsigned)", 0x0003, -5, 0, 0xA0, 0, 3, 0},
        {"gauge compared signed", 0x0003, -1, 0x7F, 0, 3, 5, 3},
        {"setting 6: plus one", 0x0006, 0, 1, 0, 0xFE, 7, 2},
        {"setting 7: never adjusted", 0x0007, 0, 1, 0, 0, 7, 0},
    };
    for (const CountdownCase& c : cases) {
        DecisionMachine f;
        f.m.write16(PICKED_SETTING_A, c.setting);
        f.m.write8(FIGHTER + tb::GAUGE, static_cast<uint8_t>(c.own_gauge));
        f.m.write8(OPPONENT + tb::GAUGE, static_cast<uint8_t>(c.opponent_gauge));
        f.m.write8(SECONDS_CLOCK, c.clock);
        std::vector<uint16_t> words;
        // Each word holds its own index, so the timer shows which row and column was read: row 7,
        // column 2 gives $1000 + 30 = $101E.
        for (uint16_t i = 0; i < 32; ++i) words.push_back(static_cast<uint16_t>(0x1000 + i));
        f.m.patch_rom(COUNTDOWNS, words);
        f.s.random_values = {c.random};
        ASSERT_TRUE(f.m.call(CHOOSE_IDLE_COUNTDOWN));
        EXPECT_EQ(f.block16(cb::STATE_TIMER), 0x1000 + 4 * c.row + c.column) << c.name;
        // Only the masked setting is written back, without the step for trailing: setting 6 reads
        // row 7 but stays 6.
        EXPECT_EQ(f.m.read16(PICKED_SETTING_A), c.setting & 7) << c.name;
    }
}

TEST(PickedSettings, RecordBySettingB) {
    struct Case { uint16_t setting; int8_t own, opponent; uint8_t clock; uint32_t index; };
    // Trailing late moves one record on, except from 7. The mask comes first: 8 becomes 0 and then
    // 1. In the last two rows the difference does not fit a byte: -128 - 1 would wrap to 127 and
    // look like a lead, yet it must count as trailing.
    const Case cases[] = {{3, 0, 0, 0, 3}, {3, -1, 0, 0x1F, 4}, {3, -1, 0, 0x20, 3}, {3, -1, 0, 0xA0, 3}, {7, -1, 0, 0, 7},
                          {8, -1, 0, 0, 1}, {0x000F, 0, 0, 0, 7},
                          {3, -128, 1, 0, 4}, {3, 127, -1, 0, 3}};  // signed, also where the difference overflows
    for (const Case& c : cases) {
        DecisionMachine f;
        f.m.write16(PICKED_SETTING_B, c.setting);
        f.m.write8(FIGHTER + tb::GAUGE, static_cast<uint8_t>(c.own));
        f.m.write8(OPPONENT + tb::GAUGE, static_cast<uint8_t>(c.opponent));
        f.m.write8(SECONDS_CLOCK, c.clock);
        f.m.a(0) = 0x10A000;
        ASSERT_TRUE(f.m.call(SELECT_RECORD_BY_SETTING_B));
        EXPECT_EQ(f.m.a(0), 0x10A000 + 8 * c.index) << c.setting;
        EXPECT_EQ(f.m.read16(PICKED_SETTING_B), c.setting & 7) << c.setting;
    }
}

TEST(PickedSettings, WeightedOption) {
    struct Case { std::vector<uint8_t> weights; uint8_t random; uint8_t option; };
    // The limits are running sums of the weights. With 4, 6 and 6, the values 4 to 9 give option
    // 1, while 3 and everything from 10 up give option 2. A value beyond the whole sum, such as 15
    // against 1 + 1 + 1, also gives 2.
    const Case cases[] = {{{4, 6, 6}, 3, 2}, {{4, 6, 6}, 4, 1}, {{4, 6, 6}, 9, 1}, {{4, 6, 6}, 10, 2},
                          {{4, 6, 6}, 15, 2}, {{0, 5, 0}, 4, 1}, {{1, 1, 1}, 15, 2}};
    for (const Case& c : cases) {
        DecisionMachine f;
        f.m.write16(FIGHTER + tb::TYPE, 2);
        // The rows are four bytes apart, so type 2 starts at offset 8; the three weights are the
        // first bytes of its row.
        f.rom_bytes(0x05C4B8 + 8, c.weights);
        f.s.random_values = {c.random};
        ASSERT_TRUE(f.m.call(PICK_WEIGHTED_OPTION));
        EXPECT_EQ(f.block8(cb::WEIGHTED_OPTION), c.option) << int(c.random);
    }
}

TEST(PickedSettings, ResetToThree) {
    DecisionMachine f;
    f.m.write16(PICKED_SETTING_A, 7);
    f.m.write16(PICKED_SETTING_B, 0);
    ASSERT_TRUE(f.m.call(RESET_PICKED_SETTINGS));
    EXPECT_EQ(f.m.read16(PICKED_SETTING_A), 3);
    EXPECT_EQ(f.m.read16(PICKED_SETTING_B), 3);
}

struct AdjustCase {
    std::string name;
    uint8_t gate, flags, buttons;
    uint16_t a, b;
    uint16_t a_after, b_after;
    bool shown;
};

TEST(PickedSettings, AdjustWithPlayerTwosButtons) {
    // $10 raises setting A and $20 lowers it; $40 and $80 do the same for setting B. The raise is
    // tried first: at 7 it does nothing and the lowering gives 6, where the other order would end
    // at 7 again. A raise needs a value below 7 and a lowering one other than 0, so 9 can still go
    // down to 8.
    const AdjustCase cases[] = {
        {"A and B at 7", 0xFF, 0x10, 0x30, 7, 3, 6, 3, true},
        {"A and B at 0", 0xFF, 0x10, 0x30, 0, 3, 0, 3, true},
        {"C at 7, D at 0", 0xFF, 0x10, 0xC0, 0, 7, 0, 6, true},
        {"C and D at 6", 0xFF, 0x10, 0xC0, 0, 6, 0, 6, true},
        {"above 7: A nothing, B down", 0xFF, 0x10, 0x30, 9, 9, 8, 9, true},
        {"$8000 is below 7 (signed): A and C up", 0xFF, 0x10, 0x50, 0x8000, 0x8000, 0x8001, 0x8001, true},
        {"no button: shown all the same", 0xFF, 0x10, 0x0F, 2, 5, 2, 5, true},
        {"gate closed", 0x00, 0x10, 0x10, 2, 5, 2, 5, false},
        {"flag clear", 0xFF, 0xEF, 0x10, 2, 5, 2, 5, false},
    };
    for (const AdjustCase& c : cases) {
        DecisionMachine f;
        f.m.write8(ADJUST_GATE, c.gate);
        f.m.write8(GAME_FLAGS, c.flags);
        f.m.write8(P2_INPUT_PRESSED, c.buttons);
        f.m.write16(PICKED_SETTING_A, c.a);
        f.m.write16(PICKED_SETTING_B, c.b);
        f.m.d(0) = 0xABCD5A5A;  // only D0's low word is formed: the buttons, then the attribute
        ASSERT_TRUE(f.m.call(ADJUST_PICKED_SETTINGS));
        EXPECT_EQ(f.m.read16(PICKED_SETTING_A), c.a_after) << c.name;
        EXPECT_EQ(f.m.read16(PICKED_SETTING_B), c.b_after) << c.name;
        if (!c.shown) {
            EXPECT_TRUE(f.s.routines().empty()) << c.name;
            continue;
        }
        EXPECT_EQ(f.s.routines(), (std::vector<uint32_t>{services::QUEUE_TEXT, QUEUE_HEX_NUMBER, QUEUE_HEX_NUMBER}));
        auto text = f.s.calls_to(services::QUEUE_TEXT).at(0);
        EXPECT_EQ(text.d(0), 0xABCD7F00u) << c.name;
        EXPECT_EQ(text.word(REG_D0 + 1), 6);
        EXPECT_EQ(text.word(REG_D0 + 2), 1);
        EXPECT_EQ(text.word(REG_D0 + 3), 0x7210);
        EXPECT_EQ(text.a(0), 0x05B778u);
        auto numbers = f.s.calls_to(QUEUE_HEX_NUMBER);
        // The numbers are printed one higher than they are stored, so settings 0 to 7 appear as 1
        // to 8.
        EXPECT_EQ(numbers[0].word(REG_D0 + 7), c.a_after + 1) << c.name;
        EXPECT_EQ(numbers[1].word(REG_D0 + 7), c.b_after + 1) << c.name;
        EXPECT_EQ(numbers[0].word(REG_D0 + 3), 0x72F0);
        EXPECT_EQ(numbers[1].word(REG_D0 + 3), 0x72F1);
        for (const auto& n : numbers) {
            EXPECT_EQ(n.word(REG_D0), 0x8F00);
            EXPECT_EQ(n.word(REG_D0 + 1), 0);
        }
    }
}

// Entering here passes over the gate, the flag and the button tests as well, so 0 wraps to $FFFF.
// The routine then carries on into the same three print calls as a normal run.
TEST(PickedSettings, EntryInsideTheStepOfD) {
    DecisionMachine f;
    f.m.d(0) = 0x00000001;
    f.m.write16(PICKED_SETTING_B, 0);  // lowered with no zero test
    ASSERT_TRUE(f.m.call(0x05B720));
    EXPECT_EQ(f.m.read16(PICKED_SETTING_B), 0xFFFF);
    EXPECT_EQ(f.s.routines(), (std::vector<uint32_t>{services::QUEUE_TEXT, QUEUE_HEX_NUMBER, QUEUE_HEX_NUMBER}));
}

}  // namespace
