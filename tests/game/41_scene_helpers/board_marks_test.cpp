// The board marks: the thirteen first handlers, the set-up that places a mark on its square and
// chooses its look, and the display handler that plays the animation's sound cue.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace {

using namespace stage_objects;

constexpr uint32_t MARK = TASK;
constexpr uint32_t MARK_NUMBER = 136, SIDE_BYTE = 112, ACTION_FLAGS = 110, TARGET_X = 128,
                   TARGET_Y = 132, TAG = 24;
constexpr uint32_t FIRST_START = 0x021AC4, MARK_TASK = 0x021B7C, DISPLAY_HANDLER = 0x021BEE,
                   LOAD_TABLE_TARGET = 0x02187C, MARK_RECORD = 0x021CCC;
constexpr uint32_t SCENE_STAGE_NUMBER = 0x10E06C, DONE_FLAGS = 0x105642, OBJECT_FLAGS_TABLE = 0x105652;
constexpr uint16_t MARK_SOUND = 0x0063;

uint32_t start_of(int n) { return FIRST_START + 14u * static_cast<uint32_t>(n - 1); }

struct Board {
    GameMachine m;
    Services s;
    std::vector<uint16_t> squares_loaded;

    Board() {
        s.install(m);
        // load_table_target: the square's position as 16.16 longs from the index in D0.w.
        m.stand_in(LOAD_TABLE_TARGET, [this](GameMachine& g) {
            const uint16_t n = static_cast<uint16_t>(g.d(0));
            squares_loaded.push_back(n);
            g.write32(g.a(4) + TARGET_X, (0x20u + n * 16u) << 16);
            g.write32(g.a(4) + TARGET_Y, (0x30u + n * 8u) << 16);
        }, 100);
    }
    void pass() {
        m.a(4) = MARK;
        ASSERT_TRUE(m.call(m.read32(MARK)));
    }
    uint32_t handler() const { return m.read32(MARK); }
};

// Every first handler stores its own number and hands over to the set-up, touching nothing else.
TEST(BoardMarks, EachFirstHandlerStoresItsNumberOnly) {
    for (int n = 1; n <= 13; ++n) {
        Board t;
        t.m.write32(MARK, start_of(n));
        t.pass();
        EXPECT_EQ(t.m.read16(MARK + MARK_NUMBER), n);
        EXPECT_EQ(t.handler(), MARK_TASK) << n;
        EXPECT_TRUE(t.s.routines().empty()) << n;
    }
}

struct LookCase {
    int number;
    uint16_t scene_square;
    uint8_t done_flag;
    uint16_t action;      // 0: removed, no action
    uint8_t side_byte;    // byte +112 afterwards
};

// The look of a mark: the scene's square (also 12 and 13) takes action 97 and keeps byte +112;
// a done square 1-11 takes $127 + N, another 98, both with the square's object flag byte; squares
// 12 and 13 off the scene's square remove themselves.
TEST(BoardMarks, SetUpChoosesTheLookOfItsSquare) {
    const LookCase cases[] = {
        {3, 3, 0x00, 97, 0x00},      {12, 12, 0x00, 97, 0x00},  {13, 13, 0xFF, 97, 0x00},
        {5, 2, 0xFF, 0x012C, 0x5A},  {1, 2, 0x01, 0x0128, 0x5A}, {11, 2, 0x00, 98, 0x5A},
        {4, 9, 0x00, 98, 0x5A},      {12, 3, 0xFF, 0, 0x00},     {13, 3, 0x00, 0, 0x00},
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(c.number);
        Board t;
        t.m.write16(SCENE_STAGE_NUMBER, c.scene_square);
        t.m.write8(DONE_FLAGS + c.number, c.done_flag);
        t.m.write8(OBJECT_FLAGS_TABLE + c.number, 0x5A);
        t.m.write8(DONE_FLAGS + c.number + 1, 0xFF);       // neighbours must not count
        t.m.write8(OBJECT_FLAGS_TABLE + c.number - 1, 0x77);
        t.m.write32(MARK, start_of(c.number));
        t.pass();
        t.pass();

        EXPECT_EQ(t.m.read32(MARK + TAG), 0x4D41524Bu);  // "MARK"
        EXPECT_EQ(t.s.records(), std::vector<uint32_t>{MARK_RECORD});
        EXPECT_EQ(t.squares_loaded, std::vector<uint16_t>{static_cast<uint16_t>(c.number)});
        EXPECT_EQ(t.m.read32(MARK + POS_X), t.m.read32(MARK + TARGET_X));
        EXPECT_EQ(t.m.read32(MARK + POS_Y), t.m.read32(MARK + TARGET_Y));
        EXPECT_EQ(t.m.read8(MARK + SIDE_BYTE), c.side_byte);
        if (c.action == 0) {
            EXPECT_TRUE(t.s.actions().empty());
            EXPECT_EQ(t.handler(), REMOVE_TASK);
            EXPECT_EQ(t.s.count(DISPLAY), 0);
        } else {
            EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{c.action});
            EXPECT_FALSE(t.s.action_without_bit_6());
            EXPECT_EQ(t.handler(), DISPLAY_HANDLER);
            EXPECT_EQ(t.s.count(UPDATE), 1);  // drawn from the set-up's turn on
            EXPECT_EQ(t.s.count(DISPLAY), 1);
        }
    }
}

// The sound cue: one sound $63 for each turn that finds bit 0 of the action flags set, the bit
// cleared in that turn and the other bits kept; update and display every turn.
TEST(BoardMarks, DisplayHandlerPlaysOneSoundPerCue) {
    Board t;
    t.m.write32(MARK, DISPLAY_HANDLER);
    const uint8_t flags[] = {0x00, 0x01, 0x81, 0x80, 0x01};
    for (uint8_t f : flags) {
        t.m.write8(MARK + ACTION_FLAGS, f);
        t.pass();
        EXPECT_EQ(t.m.read8(MARK + ACTION_FLAGS), f & 0xFE);
    }
    EXPECT_EQ(t.s.sounds(), (std::vector<uint16_t>{MARK_SOUND, MARK_SOUND, MARK_SOUND}));
    EXPECT_EQ(t.s.count(UPDATE), 5);
    EXPECT_EQ(t.s.count(DISPLAY), 5);
    EXPECT_EQ(t.handler(), DISPLAY_HANDLER);
}

// The entries inside instructions: $021B06 stores mark 6's handler without its number (and the
// byte $75 at $10B97C); $021C0C ends in the removal.
TEST(BoardMarks, EntriesInsideInstructions) {
    Board t;
    t.m.write16(MARK + MARK_NUMBER, 0x1234);
    t.m.a(5) = 0x108000;
    t.m.write32(MARK, 0x021B06);
    t.pass();
    EXPECT_EQ(t.handler(), MARK_TASK);
    EXPECT_EQ(t.m.read16(MARK + MARK_NUMBER), 0x1234);
    EXPECT_EQ(t.m.read8(0x10B97C), 0x75);

    t.m.a(6) = 0x100001;  // the long at A6 + $4E75 must lie at an even address
    t.m.a(2) = 0x100800;
    t.m.write32(0x100001 + 0x4E75, 0xCAFEF00D);
    t.m.write32(MARK, 0x021C0C);
    t.pass();
    EXPECT_EQ(t.handler(), REMOVE_TASK);
    EXPECT_EQ(t.m.read32(0x100800), 0xCAFEF00Du);
    EXPECT_EQ(t.m.a(2), 0x100804u);
}

}  // namespace
