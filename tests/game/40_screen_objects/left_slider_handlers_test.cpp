// The left slider: its set-up, the invisible wait for phase 2, the slide (+16.0, then 4 less on
// every frame once X is beyond 80) and the arrival at X = 80 with its palette sequences and sound,
// and the entries at later instructions and inside its branch.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "40_screen_objects/phase_glider_slider_services.h"

namespace {

using namespace stage_objects;
using namespace presentation_objects;

constexpr uint32_t INIT = 0x020E7E, WAIT = 0x020EB0, APPROACH = 0x020EE4, ACCELERATE = 0x020EF4,
                   FLASH = 0x020F3E, REST = 0x020F56;
constexpr Slider LEFT = {INIT, WAIT, ACCELERATE, FLASH, REST, 0xF0, 2};

// A slider past its first handler, with sound words of its own in the table.
ObjectRun& set_up(ObjectRun& t, uint16_t fighter = 2) {
    return set_up_slider(t, LEFT, {0x0101, 0x0202, 0x0A33, 0x0404}, fighter, 1);
}

TEST(LeftSlider, FirstHandlerClaimsSlotF0AndStaysInvisible) {
    ObjectRun t;
    t.m.write16(FIGHTER_NUMBER_1, 7);
    t.m.write16(FIGHTER_NUMBER_2, 1);
    t.start(INIT);
    expect_first_handler(t, LEFT, 0x02106C, 7, {0, 1, 3, 4, 0x0102});
}

TEST(LeftSlider, SlideTurnsBackAndArrivesAtEighty) {
    ObjectRun t;
    set_up(t);
    // Start frame: 16 set, 4 taken at once, moved by the update.
    const Slide slide = slide_from(t, LEFT, 90, 0x0A33);
    // The test comes before the frame's move: at 74 the slider arrives and is set to exactly 80.
    EXPECT_EQ(slide.velocities, (std::vector<int16_t>{12, 8, 4, 0, -4, -8, -12, -16, 0}));
    EXPECT_EQ(slide.xs, (std::vector<int16_t>{102, 110, 114, 114, 110, 102, 90, 74, 80}));
    expect_arrival_then_rest(t, LEFT, 0x0A33, 80);
}

TEST(LeftSlider, StartAtOrBelowEightyOnlyFliesRight) {
    for (int16_t x : {80, 79, -5}) {
        SCOPED_TRACE(x);
        ObjectRun t;
        set_up(t, 0);
        t.set_x(x);
        t.phase(2);
        EXPECT_EQ(t.pass_calls(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
        EXPECT_EQ(t.handler(), APPROACH);
        EXPECT_EQ(t.vel_word(), 16);
        EXPECT_EQ(t.m.read16(TASK + SOUND_CODE), 0x0101);
        EXPECT_EQ(t.x(), x + 16);
        t.phase(0);  // the approach no longer looks at the phase
        t.pass();
        if (x + 16 > 80) {
            EXPECT_EQ(t.handler(), ACCELERATE);
        }
        EXPECT_TRUE(t.sequences.empty());
        EXPECT_TRUE(t.s.sounds().empty());
    }
    // Staying at or below 80 keeps it in the approach: drawn, no sound, no palette sequence.
    ObjectRun t;
    set_up(t);
    t.set_x(-100);
    t.phase(2);
    for (int frame = 0; frame < 4; ++frame) t.pass();
    EXPECT_EQ(t.handler(), APPROACH);
    EXPECT_EQ(t.x(), -100 + 4 * 16);
    EXPECT_TRUE(t.s.sounds().empty());
    EXPECT_TRUE(t.sequences.empty());
}

TEST(LeftSlider, SoundTableIsIndexedBySignedWordWithoutRangeCheck) {
    ObjectRun t;
    const uint16_t before_table = t.m.read16(SOUND_TABLE - 2);  // placed code: the ROM's own word
    t.m.write16(FIGHTER_NUMBER_1, 0xFFFF);
    t.start(WAIT);
    t.phase(2);
    t.pass();
    EXPECT_EQ(t.m.read16(TASK + SOUND_CODE), before_table);
}

TEST(LeftSlider, LaterAndInnerEntries) {
    // $020E8C claims with the D1 it is given.
    {
        ObjectRun t;
        t.start(0x020E8C);
        t.m.d(1) = 0x0033;
        t.pass();
        EXPECT_EQ(t.claims, (std::vector<PaletteCall>{{0x33, 0xF0, 0}}));
        EXPECT_EQ(t.handler(), WAIT);
    }
    // $020F00 is the arrival test's branch: beyond 80 (Z clear, N = V) draws, else arrives.
    for (const auto& [ccr, arrives] : {std::pair{uint8_t{0x00}, false}, std::pair{uint8_t{0x0A}, false},
                                       std::pair{uint8_t{0x04}, true}, std::pair{uint8_t{0x08}, true},
                                       std::pair{uint8_t{0x02}, true}}) {
        SCOPED_TRACE(int(ccr));
        ObjectRun t;
        t.start(0x020F00);
        t.m.write16(TASK + SOUND_CODE, 0x0055);
        set_ccr(t.m, ccr);
        t.pass();
        EXPECT_EQ(t.sequences.size(), arrives ? 1u : 0u);
        EXPECT_EQ(t.handler(), arrives ? FLASH : 0x020F00u);
        EXPECT_EQ(t.s.sounds(), arrives ? std::vector<uint16_t>{0x0055} : std::vector<uint16_t>{});
    }
    // $020F02 takes the branch's displacement as ORI.B #$3C,240(A6) and arrives with D0 as it is.
    {
        ObjectRun t;
        t.start(0x020F02);
        t.m.a(6) = 0x100900;
        t.m.write8(0x100900 + 240, 0x41);
        t.m.d(0) = 0x00C3;
        t.pass();
        EXPECT_EQ(t.m.read8(0x100900 + 240), 0x7D);
        EXPECT_EQ(t.sequences, (std::vector<PaletteCall>{{0xC3, 0x0F, 0}}));
        EXPECT_EQ(t.handler(), FLASH);
        EXPECT_EQ(t.x(), 80);
    }
}

}  // namespace
