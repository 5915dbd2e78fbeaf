// The WINNER figure of the result scene: its row from the pair or type tables, its set-up with
// the overlays, the invisible wait for phase 2, the 33-turn walk with its report, the quote with
// its status word and the hurry, the report -3, and the choice of its message.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "42_scene_objects_1/result_scene_fixture.h"

namespace {

using namespace result_scene;

constexpr uint32_t SETUP = 0x023552, WAIT_PHASE = 0x023634, WALK = 0x02365C, AWAIT = 0x02368C,
                   MESSAGE = 0x0236CC, REST = 0x023722, CHOOSE = 0x023BA8;
constexpr uint32_t PAIR_TABLE = 0x023730, TYPE_TABLE = 0x023838, RECORD = 0x02394C,
                   SET_1_NUMBERS = 0x023BEE, SET_4_NUMBERS = 0x023CBE;
constexpr uint32_t LOOP_OVERLAY = 0x02395A, MESSAGE_OVERLAY = 0x023A40, FOLLOWER = 0x022892;
constexpr uint32_t SHOWN = 0x1056A8, DELAY = 0x1056AA, REVEAL_COUNT = 0x10E050;
constexpr uint32_t PAIR_BYTES = 0x0FE000, TYPE_BYTES = 0x0FE400;

struct Winner : Scene {
    SceneMessages msg;
    Winner() { msg.install(s); }
};

// Pointer tables: entry i of each points to 16 bytes of its own; byte j there is a function of
// (i, j), so the expected row tells which table, entry and index were read.
void patch_row_tables(GameMachine& m) {
    std::vector<uint16_t> pair(2 * 66), type(2 * 31);
    for (int i = 0; i < 66; ++i) {
        pair[2 * i] = (PAIR_BYTES + 16 * i) >> 16;
        pair[2 * i + 1] = (PAIR_BYTES + 16 * i) & 0xFFFF;
    }
    for (int i = 0; i < 31; ++i) {
        type[2 * i] = (TYPE_BYTES + 16 * i) >> 16;
        type[2 * i + 1] = (TYPE_BYTES + 16 * i) & 0xFFFF;
    }
    m.patch_rom(PAIR_TABLE, pair);
    m.patch_rom(TYPE_TABLE, type);
    std::vector<uint16_t> bytes(8 * 66), type_bytes(8 * 31);
    for (int k = 0; k < 16 * 66; k += 2) bytes[k / 2] = static_cast<uint16_t>(((0x80 + k) << 8) | ((0x81 + k) & 0xFF));
    for (int k = 0; k < 16 * 31; k += 2) type_bytes[k / 2] = static_cast<uint16_t>(((k & 0x7F) << 8) | ((k + 1) & 0x7F));
    m.patch_rom(PAIR_BYTES, bytes);
    m.patch_rom(TYPE_BYTES, type_bytes);
}
uint16_t pair_row(int type, int second) { return (0x80 + 16 * type + second) & 0xFF; }
uint16_t type_row(int t, int column) { return (16 * t + column) & 0x7F; }

struct RowCase {
    uint16_t sides;
    uint8_t b2c, b2d, flag;
    uint16_t opponent, player, second;
    uint8_t column_0, column_1;
    uint16_t row;
};

// The figure row: the pair table only when neither sides nor byte $10002C is 3, $107FC1 is 0
// and the type is below 11; else the type table by T (+13 for a type of 2 or less, signed,
// against type 5 when byte $10002C is 3) and the column byte ($1056A1 when $10002D is 1).
TEST(WinnerFigure, RowChoice) {
    const RowCase cases[] = {
        {3, 3, 0, 0, 4, 5, 2, 3, 9, type_row(4, 3)},
        {1, 3, 1, 0, 2, 5, 2, 3, 9, type_row(15, 9)},
        {1, 3, 0, 0, 3, 5, 2, 6, 9, type_row(3, 6)},
        {1, 3, 0, 0, 1, 4, 2, 6, 9, type_row(1, 6)},
        {2, 3, 0, 0, 0, 5, 2, 1, 9, type_row(13, 1)},
        {1, 0, 0, 0, 4, 5, 2, 1, 9, pair_row(4, 2)},
        {1, 0, 1, 0, 10, 5, 12, 1, 9, pair_row(10, 12)},
        {1, 0, 0, 0, 11, 5, 2, 1, 9, type_row(11, 1)},
        {1, 0, 0, 1, 4, 5, 2, 5, 9, type_row(4, 5)},
        {1, 2, 1, 0, 0, 5, 2, 1, 9, pair_row(0, 2)},
    };
    for (const RowCase& c : cases) {
        Winner t;
        patch_row_tables(t.m);
        t.m.write16(MATCH_PLAYER_SIDES, c.sides);
        t.m.write8(GLOBALS_2C, c.b2c);
        t.m.write8(GLOBALS_2D, c.b2d);
        t.m.write8(FLAG_107FC1, c.flag);
        t.m.write16(OPPONENT_TYPE, c.opponent);
        t.m.write16(PLAYER_TYPE, c.player);
        t.m.write16(SECOND_INDEX, c.second);
        t.m.write8(COLUMN_0, c.column_0);
        t.m.write8(COLUMN_1, c.column_1);
        t.m.write32(FIGURE, SETUP);
        t.pass(FIGURE);
        EXPECT_EQ(t.m.read16(FIGURE + 128), c.row) << c.sides << " " << int(c.b2c) << " " << c.opponent;
    }
}

// A type of $FFFF counts as 2 or less: T = 12, read 4 x 12 into the type table.
TEST(WinnerFigure, RowChoiceSignedTypeCompare) {
    Winner t;
    patch_row_tables(t.m);
    t.m.write16(MATCH_PLAYER_SIDES, 1);
    t.m.write8(GLOBALS_2C, 3);
    t.m.write16(OPPONENT_TYPE, 0xFFFF);
    t.m.write16(PLAYER_TYPE, 5);
    t.m.write8(COLUMN_0, 2);
    t.m.write32(FIGURE, SETUP);
    t.pass(FIGURE);
    EXPECT_EQ(t.m.read16(FIGURE + 128), type_row(12, 2));
}

// The set-up: tag, record, side flags, the loop overlay; for row 3 also +130 := 0 and the
// follower piece; the placement from the WINNER row table; not drawn.
TEST(WinnerFigure, SetUpCreatesItsOverlaysAndPlacesItself) {
    for (uint16_t row : {3, 4}) {
        Winner t;
        t.m.write16(MATCH_PLAYER_SIDES, 3);
        t.m.write16(OPPONENT_TYPE, 1);
        std::vector<uint16_t> type = {0, 0, TYPE_BYTES >> 16, TYPE_BYTES & 0xFFFF};
        t.m.patch_rom(TYPE_TABLE, type);
        t.m.patch_rom(TYPE_BYTES, {static_cast<uint16_t>(row << 8)});
        t.m.patch_rom(0x0238B4 + 8 * row, {0x0100, 0xFFC0, 0x0ABC, 0x0077});
        t.m.write8(FIGHTER_FLAGS, 0xA1);
        t.m.write16(FIGURE + REPORT, 0x5555);
        t.m.write32(FIGURE, SETUP);
        t.pass(FIGURE);
        std::string tag;
        for (int i = 0; i < 8; ++i) tag += static_cast<char>(t.m.read8(FIGURE + TAG + i));
        EXPECT_EQ(tag, " WINNER ");
        EXPECT_EQ(t.s.records(), std::vector<uint32_t>{RECORD});
        EXPECT_EQ(t.m.read8(FIGURE + 112), 0xA1);
        std::vector<Created> created = {{LOOP_OVERLAY, 0x8211, FIGURE}};
        if (row == 3) created.push_back({FOLLOWER, 0x9FFF, FIGURE});
        EXPECT_EQ(t.s.created(), created);
        EXPECT_EQ(t.m.read16(FIGURE + REPORT), row == 3 ? 0 : 0x5555);
        EXPECT_EQ(t.m.read32(FIGURE + POS_X), 0x00C00000u);
        EXPECT_EQ(t.m.read32(FIGURE + SPEED_X), 0xFFFE0000u);
        EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x0077});
        EXPECT_EQ(t.s.count(UPDATE) + t.s.count(DISPLAY), 0);
        EXPECT_EQ(t.handler(FIGURE), WAIT_PHASE);
    }
}

// Invisible before phase 2; then 33 turns of walk, vel_x applied on 32, cleared and -2 reported
// on the 33rd.
TEST(WinnerFigure, InvisibleUntilPhase2ThenWalks33Turns) {
    Winner t;
    t.m.write32(FIGURE, WAIT_PHASE);
    t.m.write32(FIGURE + SPEED_X, 0x00030000);
    for (uint16_t phase : {0, 1, 3, 0xFFFF}) {
        t.m.write16(MASTER + PHASE, phase);
        t.pass(FIGURE);
    }
    EXPECT_EQ(t.s.count(UPDATE) + t.s.count(DISPLAY) + t.s.count(VELOCITY_FROM_SPEED), 0);
    EXPECT_EQ(t.handler(FIGURE), WAIT_PHASE);
    t.m.write16(MASTER + PHASE, 2);
    for (int turn = 1; turn <= 33; ++turn) {
        t.pass(FIGURE);
        EXPECT_EQ(t.s.count(DISPLAY), turn);
        if (turn < 33) {
            EXPECT_EQ(t.handler(FIGURE), WALK) << turn;
            EXPECT_EQ(t.m.read16(MASTER + REPORT), 0) << turn;
        }
    }
    EXPECT_EQ(t.m.read32(FIGURE + VEL_X), 0u);
    EXPECT_EQ(t.m.read32(FIGURE + POS_X), 32u * 0x00030000u);
    EXPECT_EQ(t.m.read16(MASTER + REPORT), 0xFFFE);
    EXPECT_EQ(t.handler(FIGURE), AWAIT);
}

// Phase 3 starts the quote: the message, the message overlay, byte +255, and the first step in
// the same turn with its status in +130; with scene_exit_code -1 it reports -3 at once instead.
TEST(WinnerFigure, QuoteStartsAtPhase3) {
    {
        Winner t;
        t.m.write32(FIGURE, AWAIT);
        t.m.write16(MASTER + PHASE, 2);
        t.pass(FIGURE);
        EXPECT_EQ(t.handler(FIGURE), AWAIT);
        EXPECT_EQ(t.s.count(DISPLAY), 1);
        EXPECT_TRUE(t.msg.started().empty());
    }
    {
        Winner t;
        t.m.write32(FIGURE, AWAIT);
        t.m.write16(MASTER + PHASE, 3);
        t.m.write16(MATCH_PLAYER_SIDES, 3);  // set 4
        t.m.write8(FIGURE + 255, 0x12);
        t.msg.steps = {{1, 0}};
        t.pass(FIGURE);
        EXPECT_EQ(t.msg.started().size(), 1u);
        EXPECT_EQ(t.s.created(), (std::vector<Created>{{MESSAGE_OVERLAY, 0x8211, FIGURE}}));
        EXPECT_EQ(t.m.read8(FIGURE + 255), 0xFF);
        EXPECT_EQ(t.m.read16(FIGURE + REPORT), 1);
        EXPECT_EQ(t.s.count(DISPLAY), 1);
        EXPECT_EQ(t.handler(FIGURE), MESSAGE);
    }
    {
        Winner t;
        t.m.write32(FIGURE, AWAIT);
        t.m.write16(MASTER + PHASE, 3);
        t.m.write16(EXIT_CODE, 0xFFFF);
        t.m.write8(FIGURE + 255, 0x12);
        t.pass(FIGURE);
        EXPECT_TRUE(t.msg.started().empty());
        EXPECT_TRUE(t.s.created().empty());
        EXPECT_EQ(t.m.read8(FIGURE + 255), 0x12);
        EXPECT_EQ(t.m.read16(MASTER + REPORT), 0xFFFD);
        EXPECT_EQ(t.s.count(DISPLAY), 1);
        EXPECT_EQ(t.handler(FIGURE), REST);
    }
}

// Each turn of the quote publishes the step's D7; a negative D0 ends it with -3 to the master.
// A hurry code (-2) reveals the page before that turn's step and is cleared.
TEST(WinnerFigure, QuoteStepsAndTheHurry) {
    Winner t;
    t.m.write32(FIGURE, MESSAGE);
    t.m.write16(REVEAL_COUNT, 95);
    t.m.write16(SHOWN, 7);
    t.m.write8(DELAY, 3);
    t.msg.steps = {{1, 0}, {0xFFFE, 1}, {0xFFFE, 0}, {0xFFFF, 0xFFFF}};
    t.pass(FIGURE);
    EXPECT_EQ(t.m.read16(FIGURE + REPORT), 1);
    EXPECT_EQ(t.msg.shown_at_step(), 7);
    t.m.write16(EXIT_CODE, 0xFFFE);
    t.pass(FIGURE);
    EXPECT_EQ(t.msg.shown_at_step(), 95);
    EXPECT_EQ(t.msg.delay_at_step(), 0);
    EXPECT_EQ(t.msg.exit_at_step(), 0);
    EXPECT_EQ(t.m.read16(FIGURE + REPORT), 0xFFFE);
    EXPECT_EQ(t.handler(FIGURE), MESSAGE);
    t.pass(FIGURE);
    EXPECT_EQ(t.m.read16(MASTER + REPORT), 0);
    t.m.write16(EXIT_CODE, 0xFFFF);  // only -2 hurries
    t.pass(FIGURE);
    EXPECT_EQ(t.m.read16(EXIT_CODE), 0xFFFF);
    EXPECT_EQ(t.m.read16(FIGURE + REPORT), 0xFFFF);
    EXPECT_EQ(t.m.read16(MASTER + REPORT), 0xFFFD);
    EXPECT_EQ(t.handler(FIGURE), REST);
    EXPECT_EQ(t.s.count(DISPLAY), 4);
    t.pass(FIGURE);
    EXPECT_EQ(t.s.count(DISPLAY), 5);
    EXPECT_EQ(t.handler(FIGURE), REST);
}

struct MessageCase {
    uint16_t sides;
    uint8_t b2c, b2d, flag;
    uint16_t fighter, second, opponent, player;
    uint8_t column_0, column_1;
    uint32_t set;
    uint32_t byte_at;
};

// Set 1 by 11 x (fighter - 1) + (second - 1); set 4 by 4 x (T - 1) + column, the +13 rule only
// on the path of byte $10002C = 3. Set 1 clears D7 first, set 4 loads only its low byte.
TEST(WinnerMessage, ChoosesTheSetAndTheNumber) {
    const MessageCase cases[] = {
        {1, 0, 0, 0, 2, 3, 9, 9, 0, 0, 1, SET_1_NUMBERS + 11 + 2},
        {1, 0, 0, 0, 10, 11, 9, 9, 0, 0, 1, SET_1_NUMBERS + 99 + 10},
        {3, 0, 0, 0, 2, 3, 4, 9, 2, 3, 4, SET_4_NUMBERS + 12 + 2},
        {1, 3, 1, 0, 2, 3, 1, 5, 2, 3, 4, SET_4_NUMBERS + 52 + 3},
        {3, 3, 0, 0, 2, 3, 1, 5, 2, 3, 4, SET_4_NUMBERS + 0 + 2},
        {1, 0, 0, 1, 2, 3, 6, 5, 1, 3, 4, SET_4_NUMBERS + 20 + 1},
        {1, 0, 0, 0, 11, 3, 6, 5, 1, 3, 4, SET_4_NUMBERS + 20 + 1},
    };
    for (const MessageCase& c : cases) {
        Winner t;
        t.m.patch_rom(c.byte_at & ~1u, {static_cast<uint16_t>((c.byte_at & 1) ? 0x00E7 : 0xE700)});
        t.m.write16(MATCH_PLAYER_SIDES, c.sides);
        t.m.write8(GLOBALS_2C, c.b2c);
        t.m.write8(GLOBALS_2D, c.b2d);
        t.m.write8(FLAG_107FC1, c.flag);
        t.m.write16(FIGHTER_INDEX, c.fighter);
        t.m.write16(SECOND_INDEX, c.second);
        t.m.write16(OPPONENT_TYPE, c.opponent);
        t.m.write16(PLAYER_TYPE, c.player);
        t.m.write8(COLUMN_0, c.column_0);
        t.m.write8(COLUMN_1, c.column_1);
        t.m.d(7) = 0xABCD1200;
        ASSERT_TRUE(t.m.call(CHOOSE));
        ASSERT_EQ(t.msg.started().size(), 1u);
        EXPECT_EQ(t.msg.started()[0] >> 16, c.set) << std::hex << c.byte_at;
        EXPECT_EQ(t.msg.started_d7()[0], c.set == 1 ? 0x000000E7u : 0xABCD12E7u) << std::hex << c.byte_at;
    }
}

// The data and mid-instruction entries: verified replays, and where the runs end.
TEST(WinnerFigure, EntriesInDataAndInsideInstructions) {
    {
        Winner t;
        patch_row_tables(t.m);
        t.m.patch_rom(0x023544, {0x0011, 0x0090, 0x0000, 0x0040, 0x0010, 0x00FF, 0x4080});
        t.m.a(4) = FIGURE;
        t.m.a(0) = 0x100900;
        t.m.a(1) = 0x100902;
        t.m.write16(MATCH_PLAYER_SIDES, 3);
        t.m.run_block(0x023544);
        EXPECT_EQ(t.m.pc(), INIT_OBJECT);
        EXPECT_EQ(t.m.a(0), RECORD);
        EXPECT_EQ(t.m.read8(0x100902), 0x90);
        EXPECT_EQ(t.m.read8(0x100900), 0xFF);
    }
    {
        Winner t;
        patch_row_tables(t.m);
        t.m.patch_rom(0x023544, {0x0011, 0x0090, 0x0000, 0x0040, 0x0010, 0x00FF, 0x4080});
        t.m.a(4) = FIGURE;
        t.m.a(0) = 0x100900;
        t.m.a(1) = 0x100902;
        expect_verified_block(t.m, 0x023544);
    }
    for (uint16_t stacked : {0x0000, 0x8003}) {
        Winner t;
        t.m.patch_rom(0x023C3C, {0x5A54, 0x595E, 0x5C55, 0x5B57, 0x565F, 0x6867, 0x6064});
        t.m.a(4) = 0x100900;
        t.m.a(6) = 0x100910;
        t.m.a(7) = 0x10E000;
        t.m.write16(0x10E000, stacked);
        t.m.d(0) = 2;
        t.m.d(1) = 4;
        t.m.run_block(0x023C3C);
        if (stacked == 0) {
            EXPECT_EQ(t.m.pc(), 0x023CAFu);
        } else {
            EXPECT_EQ(t.m.pc(), SceneMessages::START_MESSAGE);
            EXPECT_EQ(t.m.read32(t.m.a(7)), 0x023CBCu);
            EXPECT_EQ(t.m.d(6), 4u);
            EXPECT_EQ(t.m.d(1) & 0xFFFF, 6u);
        }
    }
    {
        Winner t;
        t.m.write16(MASTER + PHASE, 2);
        t.m.a(4) = FIGURE;
        t.m.a(3) = MASTER;
        ASSERT_TRUE(t.m.call(0x02363C));  // the BEQ.W is not taken: no walk
        EXPECT_EQ(t.s.count(VELOCITY_FROM_SPEED), 0);
        t.m.a(3) = MASTER - 0x100000;
        ASSERT_TRUE(t.m.call(0x02366C));  // A3 gets $100000 added
        EXPECT_EQ(t.m.read16(MASTER + REPORT), 0xFFFE);
        EXPECT_EQ(t.handler(FIGURE), AWAIT);
        t.m.a(2) = 0x100A00;
        t.m.a(6) = 0x100000;
        ASSERT_TRUE(t.m.call(0x023708));  // the end of the quote
        EXPECT_EQ(t.m.read16(MASTER + REPORT), 0xFFFD);
        EXPECT_EQ(t.handler(FIGURE), REST);
    }
}

}  // namespace
