// The phase gliders: what each first handler sets up, the wait for the parent's phase (drawn in
// place), the 32-frame glide of 8 pixels whose direction follows the facing bit, the stop, and the
// entry inside the phase-4 glider's handler store.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "40_screen_objects/phase_glider_slider_services.h"

namespace {

using namespace stage_objects;
using namespace presentation_objects;

// Drives each glider turn by turn through ObjectRun: a test stores a handler address in the task
// block, sets the phase word in the parent's block, runs a turn and compares the routines called
// and the fields left behind. The handler long is the glider's state, moving from set-up to wait
// to glide to rest, and both gliders share the last two handlers. Because pass_calls() forgets
// earlier calls first, each of its comparisons covers one turn.
constexpr uint32_t GLIDER_2_INIT = 0x020D92, GLIDER_2_WAIT = 0x020DBA, GLIDER_4_INIT = 0x020DDC,
                   GLIDER_4_WAIT = 0x020E06, GLIDER_GLIDE = 0x020E42, GLIDER_REST = 0x020E54;

struct GliderCase {
    uint32_t init, wait, record;
    uint8_t display_byte;
    uint16_t phase;
    uint32_t fighter_global;
};

const GliderCase kGliders[] = {
    {GLIDER_2_INIT, GLIDER_2_WAIT, 0x020E62, 0, 2, FIGHTER_NUMBER_1},
    {GLIDER_4_INIT, GLIDER_4_WAIT, 0x020E70, 5, 4, FIGHTER_NUMBER_2},
};

TEST(PhaseGliders, FirstHandlerSetsUpAndWaitsDrawnInPlace) {
    for (const GliderCase& c : kGliders) {
        SCOPED_TRACE(c.init);
        ObjectRun t;
        // A non-zero start value makes the 0 expected of the phase-2 glider prove a store.
        t.m.write8(TASK + DISPLAY_BYTE, 0x77);
        t.m.write16(c.fighter_global, 9);
        // The two addresses added, less the one in use, give the other side's word: $10561C +
        // $10561E - $10561C = $10561E. A read from the wrong side would ask for action 59 instead
        // of 65.
        t.m.write16(FIGHTER_NUMBER_1 + FIGHTER_NUMBER_2 - c.fighter_global, 3);  // the other side
        t.phase(static_cast<uint16_t>(c.phase - 1));
        t.start(c.init);
        EXPECT_EQ(t.pass_calls(), (std::vector<uint32_t>{INIT_OBJECT, SET_ACTION, UPDATE, DISPLAY}));
        EXPECT_EQ(t.s.records(), (std::vector<uint32_t>{c.record}));
        EXPECT_EQ(t.s.actions(), (std::vector<uint16_t>{56 + 9}));
        EXPECT_FALSE(t.s.action_without_bit_6());
        EXPECT_EQ(t.m.read8(TASK + DISPLAY_BYTE), c.display_byte);
        EXPECT_EQ(t.handler(), c.wait);
        // Any other phase keeps it waiting, drawn and still.
        for (uint16_t other : {uint16_t{0}, uint16_t(c.phase + 1), uint16_t(c.phase ^ 6), uint16_t(c.phase + 0x100)}) {
            // The XOR swaps 2 and 4, so each glider also sees the other's phase; $0102 and $0104
            // keep the awaited low byte and show that the whole word is compared.
            t.phase(other);
            EXPECT_EQ(t.pass_calls(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
            EXPECT_EQ(t.handler(), c.wait);
            EXPECT_EQ(t.m.read32(TASK + SPEED_X), 0u);
        }
    }
}

TEST(PhaseGliders, GlideLasts32FramesAndFollowsTheFacingBit) {
    for (const GliderCase& c : kGliders) {
        for (bool facing : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.init << (facing ? " facing" : ""));
            ObjectRun t;
            t.start(c.init);
            t.pass();
            if (facing) t.m.write8(TASK + FACING, 0x80);
            t.m.write32(TASK + POS_X, 100u << 16);
            t.phase(c.phase);
            EXPECT_EQ(t.pass_calls(), (std::vector<uint32_t>{VELOCITY_FROM_SPEED, UPDATE, DISPLAY}));
            // $FFFFC000 is -0.25 in 16.16 fixed point, the same for both facings; only the
            // velocity made from it changes sign. The starting turn's update and the 31 below give
            // 32 * 0.25 = 8 pixels.
            EXPECT_EQ(t.m.read32(TASK + SPEED_X), 0xFFFFC000u);
            EXPECT_EQ(t.m.read32(TASK + VEL_X), facing ? 0x00004000u : 0xFFFFC000u);
            EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), 31);  // 32 stored and one step taken at once
            EXPECT_EQ(t.handler(), GLIDER_GLIDE);
            // The phase staying at its value does not start the glide again.
            for (int frame = 2; frame <= 32; ++frame) {
                EXPECT_EQ(t.pass_calls(), (std::vector<uint32_t>{UPDATE, DISPLAY})) << frame;
                EXPECT_EQ(t.handler(), GLIDER_GLIDE) << frame;
            }
            // Zero does not stop the glide yet; the next step, from 0 to $FFFF, borrows and does.
            EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), 0);
            const int32_t moved = static_cast<int32_t>(t.m.read32(TASK + POS_X) - (100u << 16));
            EXPECT_EQ(moved, facing ? 8 << 16 : -(8 << 16));
            // The 33rd frame stops it and still draws it.
            EXPECT_EQ(t.pass_calls(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
            EXPECT_EQ(t.m.read32(TASK + VEL_X), 0u);
            EXPECT_EQ(t.handler(), GLIDER_REST);
            EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), 0xFFFF);
            const uint32_t rest_x = t.m.read32(TASK + POS_X);
            t.m.write32(TASK + VEL_X, 0);
            for (int frame = 0; frame < 3; ++frame)
                EXPECT_EQ(t.pass_calls(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
            EXPECT_EQ(t.m.read32(TASK + POS_X), rest_x);
            EXPECT_EQ(t.handler(), GLIDER_REST);
        }
    }
}

// A stop on a negative result would wrongly end the glide at $FFFF, which becomes $FFFE, and a
// signed less-than would also end it at $8000.
TEST(PhaseGliders, GlideCountdownEndsOnTheBorrowOnly) {
    // A countdown word above $7FFF still counts as unsigned: no stop until it was 0.
    for (const auto& [count, stops] : {std::pair{uint16_t{0}, true}, std::pair{uint16_t{1}, false},
                                       std::pair{uint16_t{0x8000}, false}, std::pair{uint16_t{0xFFFF}, false}}) {
        SCOPED_TRACE(count);
        ObjectRun t;
        t.start(GLIDER_GLIDE);
        t.m.write16(TASK + COUNTDOWN, count);
        t.m.write32(TASK + VEL_X, 0x00012345);
        EXPECT_EQ(t.pass_calls(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
        EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), static_cast<uint16_t>(count - 1));
        EXPECT_EQ(t.handler(), stops ? GLIDER_REST : GLIDER_GLIDE);
        EXPECT_EQ(t.m.read32(TASK + VEL_X), stops ? 0u : 0x00012345u);
    }
}

// The wait compares for equality once a turn, so a 4 set and replaced between two turns is lost,
// and a later 5 or 15 does not make up for it.
TEST(PhaseGliders, PhaseThatPassesItsValueBetweenTurnsNeverStartsTheGlide) {
    ObjectRun t;
    t.start(GLIDER_4_INIT);
    for (uint16_t phase : {0, 1, 2, 3, 5, 15}) {
        t.phase(phase);
        t.pass();
    }
    EXPECT_EQ(t.handler(), GLIDER_4_WAIT);
    EXPECT_EQ(t.s.count(VELOCITY_FROM_SPEED), 0);
}

// The long store of $00020E06 has its immediate at $020E02, where the words $0002 $0E06 read as
// ORI.B #$06,D2: $81 becomes $87 and the upper bytes stay. The store itself is skipped, so with
// phase 3 the handler remains $020E02.
TEST(PhaseGliders, EntryInsideTheHandlerStoreOrsSixIntoD2AndWaits) {
    for (const auto& [phase, calls] :
         {std::pair{uint16_t{3}, std::vector<uint32_t>{UPDATE, DISPLAY}},
          std::pair{uint16_t{4}, std::vector<uint32_t>{VELOCITY_FROM_SPEED, UPDATE, DISPLAY}}}) {
        SCOPED_TRACE(phase);
        ObjectRun t;
        t.start(0x020E02);
        t.phase(phase);
        t.m.d(2) = 0x12345681;
        EXPECT_EQ(t.pass_calls(), calls);
        EXPECT_EQ(t.m.d(2), 0x12345687u);
        EXPECT_EQ(t.handler(), phase == 4 ? GLIDER_GLIDE : 0x020E02u);
    }
}

}  // namespace
