// The CHESSMAN object's set-up: the side in play's fighter number and flags, the action chosen by
// the squares and the flow state, the start and target squares from scene_position_table, a 64th
// of the horizontal distance as speed with the facing, and the hand-over to the phase-2 wait.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "41_scene_helpers/chessman_fixture.h"

namespace {

using namespace chessman;

struct Game {
    uint16_t sides, fighter_1, fighter_2, previous, stage, flow;
};

struct ActionCase {
    Game game;
    uint16_t action;
    uint8_t side_flags;
};

void set_game(Board& t, const Game& g) {
    t.m.write16(SIDES, g.sides);
    t.m.write16(FIGHTER_1, g.fighter_1);
    t.m.write16(FIGHTER_2, g.fighter_2);
    t.m.write8(FLAGS_1, 0x11);
    t.m.write8(FLAGS_2, 0x22);
    t.m.write16(PREVIOUS_STAGE, g.previous);
    t.m.write16(STAGE, g.stage);
    t.m.write16(FLOW, g.flow);
    t.m.write16(SCENE_STAGE, g.stage);
}

TEST(ChessmanObject, ActionAndSideFlagsFromTheSideInPlayAndTheFlowState) {
    const ActionCase cases[] = {
        {{1, 5, 9, 2, 3, 0}, 0x0046 + 5, 0x11},    // side 1 only when match_player_sides is 1
        {{0, 5, 9, 2, 3, 0}, 0x0046 + 9, 0x22},
        {{2, 5, 9, 2, 3, 0}, 0x0046 + 9, 0x22},
        {{3, 5, 9, 2, 3, 0}, 0x0046 + 9, 0x22},
        {{1, 5, 9, 4, 4, 0}, 0x0132 + 5, 0x11},    // the same square
        {{0, 5, 9, 15, 15, 6}, 0x0132 + 9, 0x22},
        {{1, 3, 9, 2, 3, 12}, 0x018E, 0x00},       // state 12, fighters 0 to 3
        {{1, 0, 9, 4, 4, 12}, 0x018E, 0x00},
        {{1, 4, 9, 2, 3, 12}, 0x0046 + 4, 0x11},   // state 12, fighter above 3
        {{0, 1, 13, 4, 4, 12}, 0x0132 + 13, 0x22}, // side 2's number decides
        {{1, 0xFFFF, 9, 2, 3, 12}, 0x018E, 0x00},  // the test is signed
        {{1, 9, 2, 2, 3, 13}, 0x018F, 0x00},       // state 13, any fighter
        {{0, 2, 9, 6, 6, 13}, 0x018F, 0x00},
        {{1, 9, 2, 2, 3, 5}, 0x0046 + 9, 0x11},
        {{1, 9, 2, 2, 3, 14}, 0x0046 + 9, 0x11},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "sides " << c.game.sides << " fighters " << c.game.fighter_1 << "/"
                                        << c.game.fighter_2 << " squares " << c.game.previous << "/"
                                        << c.game.stage << " flow " << c.game.flow);
        Board t;
        set_game(t, c.game);
        t.m.write8(CHESSMAN + SIDE_FLAGS, 0x7F);
        t.start(SETUP);
        t.pass();
        EXPECT_EQ(t.s.records(), std::vector<uint32_t>{0x021CCC});
        EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{c.action});
        EXPECT_FALSE(t.s.action_without_bit_6());
        EXPECT_EQ(t.m.read8(CHESSMAN + SIDE_FLAGS), c.side_flags);
        EXPECT_EQ(t.m.read32(CHESSMAN + 24), 0x43484553u);  // "CHES"
        EXPECT_EQ(t.m.read32(CHESSMAN + 28), 0x534D414Eu);  // "SMAN"
    }
}

struct PlaceCase {
    uint16_t previous, target;
};

TEST(ChessmanObject, StandsOnThePreviousSquareFacingTheTarget) {
    const PlaceCase cases[] = {{2, 6}, {9, 1}, {15, 0}, {0, 15}, {5, 5}};
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.previous << " -> " << c.target);
        Board t;
        set_game(t, {1, 5, 9, c.previous, 3, 0});
        t.m.write16(SCENE_STAGE, c.target);  // the target comes from scene_stage_number
        for (uint32_t field : {POS_X, POS_Y, TARGET_X, TARGET_Y}) t.m.write32(CHESSMAN + field, 0x5555AAAA);
        t.m.write8(CHESSMAN + FACING, 0x80);
        t.start(SETUP);
        t.pass();
        EXPECT_EQ(t.m.read32(CHESSMAN + POS_X), uint32_t{square_x(c.previous)} << 16);
        EXPECT_EQ(t.m.read32(CHESSMAN + POS_Y), uint32_t{square_y(c.previous)} << 16);
        EXPECT_EQ(t.m.read32(CHESSMAN + TARGET_X), uint32_t{square_x(c.target)} << 16);
        EXPECT_EQ(t.m.read32(CHESSMAN + TARGET_Y), uint32_t{square_y(c.target)} << 16);
        const int32_t distance = (square_x(c.target) - square_x(c.previous)) * 65536;
        EXPECT_EQ(t.m.read32(CHESSMAN + SPEED_X), static_cast<uint32_t>((distance < 0 ? -distance : distance) / 64));
        EXPECT_EQ(t.m.read8(CHESSMAN + FACING), distance < 0 ? 0x80 : 0x00);
        // The scale is taken once, from the start square, and the wait for phase 2 installed;
        // nothing is drawn in this first pass.
        EXPECT_EQ(t.scale_returns, std::vector<uint32_t>{0x021834});
        EXPECT_EQ(t.m.read16(CHESSMAN + SCALE), square_y(c.previous));
        EXPECT_EQ(t.handler(), WAIT_PHASE_2);
        EXPECT_TRUE(t.untouched());
    }
}

// The speed is shifted before its sign is removed: a distance left that is not a multiple of 64
// units comes out one unit larger than the same distance right.
TEST(ChessmanObject, SpeedIsTheShiftedDistanceWithItsSignRemoved) {
    struct Case {
        uint32_t start_x, target_x, speed;
        uint8_t facing;
    };
    const Case cases[] = {
        {0x00200000, 0x00600000, 0x00010000, 0x00},
        {0x00600000, 0x00200000, 0x00010000, 0x80},
        {0x00200000, 0x00200041, 0x00000001, 0x00},
        {0x00200041, 0x00200000, 0x00000002, 0x80},
        {0x00200000, 0x00200000, 0x00000000, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.start_x << " -> " << c.target_x);
        Board t;
        t.m.write32(CHESSMAN + POS_X, c.start_x);
        t.m.write32(CHESSMAN + TARGET_X, c.target_x);
        t.m.a(4) = CHESSMAN;
        t.m.run_block(0x02180C);  // ORI.L into D4, then from the facing's clear
        EXPECT_EQ(t.m.read32(CHESSMAN + SPEED_X), c.speed);
        EXPECT_EQ(t.m.read8(CHESSMAN + FACING), c.facing);
        EXPECT_EQ(t.m.pc(), SET_SCALE);
    }
}

TEST(ChessmanObject, LoadTableTargetTakesTheLowWordAsASignedSquare) {
    struct Case {
        uint32_t d0;
        uint32_t x, y, d0_after;
    };
    const Case cases[] = {
        {0x00000003, uint32_t{square_x(3)} << 16, uint32_t{square_y(3)} << 16, 0x0000000C},
        {0xABCD000F, uint32_t{square_x(15)} << 16, uint32_t{square_y(15)} << 16, 0xABCD003C},
        // Square -1 reads the four bytes before the table: the handler store's low word and RTS.
        {0x0000FFFF, 0x18960000, 0x4E750000, 0x0000FFFC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.d0);
        Board t;
        for (uint32_t field : {TARGET_X, TARGET_Y}) t.m.write32(CHESSMAN + field, 0x5555AAAA);
        t.m.a(4) = CHESSMAN;
        t.m.d(0) = c.d0;
        ASSERT_TRUE(t.m.call(LOAD_TABLE_TARGET));
        EXPECT_EQ(t.m.read32(CHESSMAN + TARGET_X), c.x);
        EXPECT_EQ(t.m.read32(CHESSMAN + TARGET_Y), c.y);
        EXPECT_EQ(t.m.d(0), c.d0_after);
    }
}

// The square and scale look-ups are called with JSR through the PC (the four-byte, 18-cycle
// form), from the set-up, the walk, the arrival and the board marks.
TEST(ChessmanObject, TableRoutinesAreCalledByJsrThroughThePc) {
    GameMachine m;
    struct Site {
        uint32_t at, target;
    };
    for (const Site s : {Site{0x021830, SET_SCALE}, Site{0x021956, SET_SCALE}, Site{0x021974, SET_SCALE},
                         Site{0x021B92, LOAD_TABLE_TARGET}}) {
        SCOPED_TRACE(testing::Message() << std::hex << s.at);
        EXPECT_EQ(m.read16(s.at), 0x4EBA);  // JSR d16(PC)
        EXPECT_EQ(s.at + 2 + static_cast<uint32_t>(static_cast<int16_t>(m.read16(s.at + 2))), s.target);
    }
}

}  // namespace
