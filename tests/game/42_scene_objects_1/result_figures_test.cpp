// The LOSER and SUPPORT figures of the result scene and the placement from a row table: the row
// choice, standing while the master's phase is not 2, the 32-frame move and the removal.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "42_scene_objects_1/result_scene_fixture.h"

namespace {

using namespace result_scene;

constexpr uint32_t PLACE = 0x023B72, PLACE_AT_A1 = 0x023B7C;
constexpr uint32_t LOSER_SETUP = 0x023300, LOSER_WAIT = 0x0233B6, LOSER_WALK = 0x0233DC;
constexpr uint32_t LOSER_OFFSETS = 0x023366, LOSER_ROWS = 0x023376, LOSER_PLACEMENT = 0x0233FC,
                   LOSER_POS_Y = 0x023474, LOSER_RECORD = 0x023492;
constexpr uint32_t SUPPORT_SETUP = 0x0234A0, SUPPORT_WAIT = 0x023500, SUPPORT_WALK = 0x023526,
                   SUPPORT_RECORD = 0x023544;
constexpr uint32_t ROWS = 0x0FE000;

std::string tag(const GameMachine& m) {
    std::string out;
    for (int i = 0; i < 8; ++i) out += static_cast<char>(m.read8(FIGURE + TAG + i));
    return out;
}

// pos_x := X + d with fraction 0, speed_x := d x 2048, display attribute, bit 6 and the action;
// the row index is taken unsigned and times 8 in 16 bits.
TEST(FigurePlacement, PlacesFromTheRowOfWord128) {
    struct Case {
        uint16_t index, x, d;
        uint32_t row_at, pos_x, speed;
    };
    const Case cases[] = {
        {2, 100, 0xFFE0, ROWS + 16, 0x00440000, 0xFFFF0000},
        {0, 0x0150, 0x0000, ROWS, 0x01500000, 0x00000000},
        {1, 0x0010, 0x0040, ROWS + 8, 0x00500000, 0x00020000},
        {8193, 0xFFF0, 0x0020, ROWS + 8, 0x00100000, 0x00010000},
    };
    for (const Case& c : cases) {
        Scene t;
        t.m.patch_rom(c.row_at, {c.x, c.d, 0x1234, 0x0056});
        t.m.write16(FIGURE + 128, c.index);
        t.m.write32(FIGURE + POS_X, 0x7777FFFF);
        t.m.a(4) = FIGURE;
        t.m.a(1) = ROWS;
        ASSERT_TRUE(t.m.call(PLACE));
        EXPECT_EQ(t.m.read32(FIGURE + POS_X), c.pos_x) << c.index;
        EXPECT_EQ(t.m.read32(FIGURE + SPEED_X), c.speed);
        EXPECT_EQ(t.m.read16(FIGURE + DISPLAY_ATTR), 0x1234);
        EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x0056});
        EXPECT_FALSE(t.s.action_without_bit_6());
        EXPECT_EQ(t.m.a(1), c.row_at + 8);
        EXPECT_EQ(t.m.d(1), c.speed);
    }
}

TEST(FigurePlacement, SecondEntryTakesTheRowAtA1) {
    Scene t;
    t.m.patch_rom(ROWS + 40, {0x0080, 0x0008, 0x0002, 0x0003});
    t.m.write16(FIGURE + 128, 3);
    t.m.a(4) = FIGURE;
    t.m.a(1) = ROWS + 40;
    ASSERT_TRUE(t.m.call(PLACE_AT_A1));
    EXPECT_EQ(t.m.read32(FIGURE + POS_X), 0x00880000u);
    EXPECT_EQ(t.m.read32(FIGURE + SPEED_X), 0x00004000u);
    EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{3});
}

// The LOSER's row: the offset byte of the opposing type (none with sides 3) plus its own type,
// read from $023376; placement row and pos_y from the tables after it. Not drawn on this turn.
TEST(LoserFigure, SetUpFromTheRowOfBothTypes) {
    struct Case {
        uint16_t sides, fighter, second;
        uint32_t row_word_at;
    };
    const Case cases[] = {
        {1, 2, 3, LOSER_ROWS + 2 * (5 + 3)},
        {2, 0, 1, LOSER_ROWS + 2 * (9 + 1)},
        {3, 2, 3, LOSER_ROWS + 2 * 3},
    };
    for (const Case& c : cases) {
        Scene t;
        std::vector<uint16_t> offsets = {0x0900, 0x0500, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000};
        t.m.patch_rom(LOSER_OFFSETS, offsets);  // type 0: 9, type 2: 5
        std::vector<uint16_t> rows(32, 0);
        rows[(c.row_word_at - LOSER_ROWS) / 2] = 4;
        t.m.patch_rom(LOSER_ROWS, rows);
        std::vector<uint16_t> placement(60, 0);
        placement[16] = 0x00A0;
        placement[17] = 0x0020;
        placement[18] = 0x0777;
        placement[19] = 0x0042;
        t.m.patch_rom(LOSER_PLACEMENT, placement);
        std::vector<uint16_t> pos_y(15, 0);
        pos_y[4] = 0x00B8;
        t.m.patch_rom(LOSER_POS_Y, pos_y);
        t.m.write16(MATCH_PLAYER_SIDES, c.sides);
        t.m.write16(FIGHTER_INDEX, c.fighter);
        t.m.write16(SECOND_INDEX, c.second);
        t.m.write8(SECOND_FLAGS, 0x5A);
        t.m.write32(FIGURE + POS_Y, 0x1111FFFF);
        t.m.write32(FIGURE, LOSER_SETUP);
        t.pass(FIGURE);
        EXPECT_EQ(tag(t.m), " LOSER  ");
        EXPECT_EQ(t.s.records(), std::vector<uint32_t>{LOSER_RECORD});
        EXPECT_EQ(t.m.read8(FIGURE + 112), 0x5A);
        EXPECT_EQ(t.m.read16(FIGURE + 128), 4) << c.sides << " " << c.fighter;
        EXPECT_EQ(t.m.read32(FIGURE + POS_X), 0x00C00000u);
        EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x0042});
        EXPECT_EQ(t.m.read32(FIGURE + POS_Y), 0x00B80000u);
        EXPECT_EQ(t.s.count(UPDATE) + t.s.count(DISPLAY), 0);
        EXPECT_EQ(t.handler(FIGURE), LOSER_WAIT);
    }
}

struct Turn {
    bool updated, displayed;
    uint32_t vel_x, handler;
};

// Runs the figure's handler once per turn with the master's phase given per turn.
std::vector<Turn> run_turns(Scene& t, const std::vector<uint16_t>& phases) {
    std::vector<Turn> out;
    for (uint16_t phase : phases) {
        t.m.write16(MASTER + PHASE, phase);
        const int updates = t.s.count(UPDATE), displays = t.s.count(DISPLAY);
        t.pass(FIGURE);
        out.push_back({t.s.count(UPDATE) > updates, t.s.count(DISPLAY) > displays,
                       t.m.read32(FIGURE + VEL_X), t.handler(FIGURE)});
    }
    return out;
}

// Phase 2 exactly starts the move (also from 1 straight to -1 it never moves); it moves on 32
// turns, is drawn once more with velocity 0, and is removed on the turn after.
TEST(LoserFigure, StandsUntilPhase2ThenMoves32Turns) {
    for (uint16_t other : {0, 1, 3, 0xFFFF}) {
        Scene t;
        t.m.write32(FIGURE, LOSER_WAIT);
        const std::vector<Turn> turns = run_turns(t, {other, other});
        for (const Turn& turn : turns) {
            EXPECT_TRUE(turn.updated && turn.displayed) << other;
            EXPECT_EQ(turn.handler, LOSER_WAIT);
        }
        EXPECT_EQ(t.s.count(VELOCITY_FROM_SPEED), 0);
    }
    Scene t;
    t.m.write32(FIGURE, LOSER_WAIT);
    t.m.write32(FIGURE + SPEED_X, 0xFFF80000);
    const std::vector<Turn> turns = run_turns(t, std::vector<uint16_t>(33, 2));
    for (int i = 0; i < 32; ++i) {
        EXPECT_TRUE(turns[i].updated && turns[i].displayed) << i;
        EXPECT_EQ(turns[i].vel_x, 0xFFF80000u) << i;
        EXPECT_EQ(turns[i].handler, LOSER_WALK) << i;
    }
    EXPECT_TRUE(turns[32].updated && turns[32].displayed);
    EXPECT_EQ(turns[32].vel_x, 0u);
    EXPECT_EQ(turns[32].handler, REMOVE_TASK);
    EXPECT_EQ(t.s.count(VELOCITY_FROM_SPEED), 1);
    EXPECT_EQ(t.m.read32(FIGURE + POS_X), 32u * 0xFFF80000u);
}

// The SUPPORT figure is shown only for type 7 against a type of 4 or less (signed), when neither
// match_player_sides nor byte $10002C is 3; otherwise it removes itself, tag written.
TEST(SupportFigure, ShownForOnePairingOnly) {
    struct Case {
        uint16_t sides;
        uint8_t b2c;
        uint16_t fighter, second;
        bool shown;
    };
    const Case cases[] = {
        {1, 0, 4, 7, true},       {2, 0, 0xFFFF, 7, true}, {1, 0, 5, 7, false},
        {1, 0, 4, 6, false},      {3, 0, 4, 7, false},     {1, 3, 4, 7, false},
        {1, 2, 0x8000, 7, true},  {0, 0, 1, 7, true},
    };
    for (const Case& c : cases) {
        Scene t;
        t.m.write16(MATCH_PLAYER_SIDES, c.sides);
        t.m.write8(GLOBALS_2C, c.b2c);
        t.m.write16(FIGHTER_INDEX, c.fighter);
        t.m.write16(SECOND_INDEX, c.second);
        t.m.write32(FIGURE, SUPPORT_SETUP);
        t.pass(FIGURE);
        SCOPED_TRACE(c.fighter);
        EXPECT_EQ(tag(t.m), "SUPPORT ");
        if (!c.shown) {
            EXPECT_EQ(t.handler(FIGURE), REMOVE_TASK);
            EXPECT_TRUE(t.s.records().empty());
            EXPECT_EQ(t.s.count(DISPLAY), 0);
            continue;
        }
        EXPECT_EQ(t.s.records(), std::vector<uint32_t>{SUPPORT_RECORD});
        EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x00D5});
        EXPECT_FALSE(t.s.action_without_bit_6());
        EXPECT_EQ(t.m.read32(FIGURE + SPEED_X), 0xFFF70000u);
        EXPECT_EQ(t.s.count(UPDATE), 1);  // drawn from its first turn
        EXPECT_EQ(t.s.count(DISPLAY), 1);
        EXPECT_EQ(t.handler(FIGURE), SUPPORT_WAIT);
    }
}

// It moves on turns 1 to 32 of phase 2, is not drawn on turn 33 and is removed after it.
TEST(SupportFigure, MovesFor32TurnsAndLeavesUndrawn) {
    Scene t;
    t.m.write32(FIGURE, SUPPORT_WAIT);
    t.m.write32(FIGURE + SPEED_X, 0xFFF70000);
    std::vector<uint16_t> phases = {1, 0xFFFF, 3};
    phases.resize(3 + 33, 2);
    const std::vector<Turn> turns = run_turns(t, phases);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(turns[i].updated && turns[i].displayed);
        EXPECT_EQ(turns[i].handler, SUPPORT_WAIT);
    }
    for (int i = 3; i < 35; ++i) {
        EXPECT_TRUE(turns[i].updated && turns[i].displayed) << i;
        EXPECT_EQ(turns[i].handler, SUPPORT_WALK) << i;
    }
    EXPECT_FALSE(turns[35].updated || turns[35].displayed);
    EXPECT_EQ(turns[35].handler, REMOVE_TASK);
    EXPECT_EQ(t.m.read32(FIGURE + POS_X), 32u * 0xFFF70000u);
}

// Entries inside instructions: $0233BC tests the A3 it is entered with; $023508 draws.
TEST(ResultFigures, EntriesInsideInstructions) {
    {
        Scene t;
        t.m.write16(MASTER + PHASE, 2);
        t.m.a(4) = FIGURE;
        t.m.a(3) = MASTER;
        t.m.a(0) = 0x100900;
        t.m.write8(0x100900, 0x3C);
        ASSERT_TRUE(t.m.call(0x0233BC));
        EXPECT_EQ(t.m.read8(0x100900), 0x3C);
        EXPECT_EQ(t.s.count(VELOCITY_FROM_SPEED), 1);
        EXPECT_EQ(t.handler(FIGURE), LOSER_WALK);
    }
    {
        Scene t;
        t.m.write16(MASTER + PHASE, 2);
        t.m.a(4) = FIGURE;
        ASSERT_TRUE(t.m.call(0x023508));
        EXPECT_EQ(t.s.count(VELOCITY_FROM_SPEED), 0);
        EXPECT_EQ(t.s.count(UPDATE), 1);
        EXPECT_EQ(t.s.count(DISPLAY), 1);
    }
}

}  // namespace
