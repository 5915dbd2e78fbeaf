// The result routes of progress 13 to 15, run from the chooser as the game runs them.
#include <gtest/gtest.h>

#include <cstdint>

#include "game_machine.h"

namespace {

// Feeds the chooser at 0x00D3C6 with score, deduction, override, rank, opponent and variant, and
// reads where it leads. Each case gets a new machine, so no result carries over to the next.
// Progress 13 works out a rank and a grade from the score, while 14 and 15 route by the rank
// already stored.
constexpr uint32_t TASK = 0x100000;

// Values placed in memory before the call; the field order matters because the tests fill this by
// position.
struct Inputs {
    uint16_t progress;
    int16_t score;
    uint16_t deduction;
    uint8_t override_byte, rank;
    uint16_t opponent;
    uint8_t variant;
};
// What is read back after the call; the score is included because some routes overwrite it.
struct Outcome {
    uint32_t handler;
    uint8_t rank, route;
    int16_t score;
    uint16_t grade;
};

// Builds a machine, writes the inputs and runs the chooser once. Pass handler_d0 to catch the
// handler given to the service at 0x0012E8; it stays unwritten when that service is not reached.
Outcome run(const Inputs& in, uint32_t* handler_d0 = nullptr) {
    GameMachine m;
    m.stand_in(0x02591E);
    m.stand_in(0x022F2C);
    m.stand_in(0x00E164);
    m.stand_in(0x001362);
    m.stand_in(0x0012E8, [handler_d0](GameMachine& g) {
        if (handler_d0) *handler_d0 = g.d(0);
    });
    m.a(4) = TASK;
    m.write32(TASK, 0x00D3C6);
    m.write16(0x10562A, in.progress);
    // The cast keeps the bit pattern of a negative score, so -5 is stored as 0xFFFB and read back
    // as -5.
    m.write16(0x107FBE, static_cast<uint16_t>(in.score));
    m.write16(0x107FBA, in.deduction);
    m.write8(0x107FC3, in.override_byte);
    m.write8(0x107FC2, 0x07);  // result_override_value
    m.write8(0x1056AB, in.rank);
    m.write16(0x105662, in.opponent);
    m.write8(0x107FC1, in.variant);
    m.write16(0x105626, 1);
    // A fatal ASSERT cannot be used in a function that returns a value, so a failed call is
    // reported and the outcome is still read.
    EXPECT_TRUE(m.call(0x00D3C6));
    return {m.read32(TASK), m.read8(0x1056AB), m.read8(0x1056AC),
            static_cast<int16_t>(m.read16(0x107FBE)), m.read16(0x107FBC)};
}

TEST(ProgressResultRoutes, Progress13Grades) {
    // Ranks change at 160 and 180 after the deduction: 170 - 30 = 140 gives rank 1 and 215 - 30 =
    // 185 gives rank 3. With a deduction of 30, a score of 169 leaves for 0x00D770 and is
    // rewritten to 170, yet -5 without a deduction still gets rank 1. Override 0x80 forces that
    // same exit even from 200, and 0x01 takes rank 7 from the override value with grade 0.
    const struct {
        int16_t score;
        uint16_t deduction;
        uint8_t override_byte;
        Outcome out;
    } cases[] = {
        {159, 0, 0, {0x00D4CE, 1, 0, 159, 12}}, {160, 0, 0, {0x00D4CE, 2, 0, 160, 13}},
        {179, 0, 0, {0x00D4CE, 2, 0, 179, 13}}, {180, 0, 0, {0x00D4CE, 3, 0, 180, 14}},
        {169, 30, 0, {0x00D770, 0xFF, 0xFF, 170, 0}}, {170, 30, 0, {0x00D4CE, 1, 0, 170, 12}},
        {215, 30, 0, {0x00D4CE, 3, 0, 215, 14}},   {-5, 0, 0, {0x00D4CE, 1, 0, -5, 12}},
        {200, 0, 0x80, {0x00D770, 0xFF, 0xFF, 170, 0}}, {200, 0, 0x01, {0x00D4CE, 7, 0, 200, 0}},
    };
    for (const auto& c : cases) {
        Outcome o = run({13, c.score, c.deduction, c.override_byte, 0, 0, 0});
        EXPECT_EQ(o.handler, c.out.handler) << c.score << " " << c.deduction;
        EXPECT_EQ(o.rank, c.out.rank) << c.score << " " << c.deduction;
        EXPECT_EQ(o.route, c.out.route) << c.score;
        EXPECT_EQ(o.score, c.out.score) << c.score;
        EXPECT_EQ(o.grade, c.out.grade) << c.score;
    }
}

TEST(ProgressResultRoutes, Progress14And15Routes) {
    // A handler of 0 marks the route that goes through the stood-in service. Progress 15 rewrites
    // the rank to 0xFE, unless the override byte is set, which puts 7 there and takes the 0x00D7B8
    // route.
    const struct {
        uint16_t progress;
        uint8_t rank, override_byte;
        uint16_t opponent;
        uint8_t variant;
        uint32_t handler;
        uint8_t rank_after, route;
    } cases[] = {
        {14, 3, 0, 0, 0, 0, 3, 0},            // back to mode 9 through set_task_handler
        {14, 2, 0, 0, 0, 0x00D7B8, 2, 0xFF},
        {14, 0xFF, 0, 0xFFFF, 0, 0x00D7B8, 0xFF, 0xFF},
        {15, 2, 0, 11, 0, 0x00D83A, 0xFE, 0xFE},  // progress 14 with this opponent never gets here
        {15, 3, 0, 0, 1, 0x00D83A, 0xFE, 0xFE},
        {15, 3, 1, 0, 0, 0x00D7B8, 7, 0xFF},
    };
    for (const auto& c : cases) {
        uint32_t handler_d0 = 0;
        Outcome o = run({c.progress, 0, 0, c.override_byte, c.rank, c.opponent, c.variant},
                        &handler_d0);
        if (c.handler == 0) {
            EXPECT_EQ(handler_d0, 0x0000C40Cu);
        } else {
            EXPECT_EQ(o.handler, c.handler) << c.progress << " " << int(c.rank);
        }
        EXPECT_EQ(o.rank, c.rank_after) << c.progress << " " << int(c.rank);
        EXPECT_EQ(o.route, c.route) << c.progress << " " << int(c.rank);
    }
}

}  // namespace
