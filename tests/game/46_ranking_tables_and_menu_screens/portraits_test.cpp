// The portraits of the fight display: each side's strip (record 1, the blank tile, record 2)
// and its window, and the hit animation that a drop of the actual gauge value starts, with the
// refresh of the remembered value after frame 3 and record 0 once the value has fallen below $20.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fight_display_fixture.h"

namespace {

using namespace fight_display;

constexpr uint32_t PORTRAITS = 0x02E53A, RECORDS = 0x02E600, OFFSETS = 0x02DF52, DURATIONS = 0x02DF62;

struct Side {
    const char* name;
    uint32_t init, hit_step, object, strip;
    uint16_t at, mask;
    uint32_t last, wait, step;  // task fields
};
const Side SIDES[] = {
    {"first side", 0x02DD7C, 0x02DE72, SIDE_1, P1_STRIP, 0x7064, 0xE0, 34, 38, 40},
    {"second side", 0x02DDAA, 0x02DEE2, SIDE_2, P2_STRIP, 0x7444, 0xF0, 35, 42, 44},
};

// Type 1's records at RECORDS: record n has attribute byte n + 1 and tiles $n0-$n8 + $10. The
// window of frame s is at byte offset 6 x (s mod 3) and lasts s mod 2 frames more.
struct Portraits : Display {
    Portraits() {
        m.patch_rom(PORTRAITS + 4, {0x0002, 0xE600});
        std::vector<uint8_t> rec;
        for (uint8_t n = 0; n < 3; ++n) {
            rec.push_back(static_cast<uint8_t>(n + 1));
            for (uint8_t t = 0; t < 9; ++t) rec.push_back(static_cast<uint8_t>(0x10 * (n + 1) + t));
        }
        std::vector<uint16_t> words;
        for (size_t i = 0; i < rec.size(); i += 2) words.push_back(static_cast<uint16_t>(rec[i] << 8 | rec[i + 1]));
        m.patch_rom(RECORDS, words);
        m.patch_rom(OFFSETS, {0, 6, 12, 0, 6, 12, 0, 6, 0, 1, 0, 1, 0, 1, 0, 1});
        for (uint32_t side : {SIDE_1, SIDE_2}) m.write16(side + 16, 1);
    }
    uint16_t tile(const Side& s, int row, int col) const { return m.read16(s.strip + 18 * row + 2 * col); }
};

uint16_t record_tile(const Side& s, int rec, int row, int col) {
    return static_cast<uint16_t>(((rec + 1) | s.mask) << 8 | (0x10 * (rec + 1) + 3 * row + col));
}

TEST(FightDisplayPortraits, TheStripHoldsRecordOneTheBlankTileAndRecordTwoAndShowsItsLastColumns) {
    for (const Side& side : SIDES) {
        SCOPED_TRACE(side.name);
        Portraits p;
        p.m.write8(side.object + 137, 0x44);
        p.m.write16(TASK + side.wait, 7);
        p.m.write16(TASK + side.step, 3);
        p.m.a(3) = side.object;
        p.call(side.init);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                EXPECT_EQ(p.tile(side, r, c), record_tile(side, 1, r, c));
                EXPECT_EQ(p.tile(side, r, 3 + c), 0x0CD8);
                EXPECT_EQ(p.tile(side, r, 6 + c), record_tile(side, 2, r, c));
            }
        EXPECT_EQ(p.m.read16(TASK + side.wait), 0);
        EXPECT_EQ(p.m.read16(TASK + side.step), 0);
        EXPECT_EQ(p.m.read8(TASK + side.last), 0x44);
        if (side.strip == P1_STRIP) {
            EXPECT_EQ(p.m.read16(P2_STRIP), 0);  // nothing past the strip
        }
        EXPECT_EQ(p.take(), std::vector<Queued>{block(2, 2, side.at, WINDOW)});
        std::vector<uint16_t> window;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) window.push_back(record_tile(side, 2, r, c));
        EXPECT_EQ(p.words(WINDOW, 9), window);
    }
}

TEST(FightDisplayPortraits, WithThreeSidesNothingIsBuiltOrAnimated) {
    for (const Side& side : SIDES) {
        Portraits p;
        p.m.write16(MATCH_PLAYER_SIDES, 3);
        p.m.write8(side.object + 137, 0x10);
        p.m.write8(TASK + side.last, 0x40);
        p.m.a(3) = side.object;
        p.call(side.init);
        p.call(side.hit_step);
        EXPECT_TRUE(p.take().empty()) << side.name;
        EXPECT_EQ(p.m.read16(side.strip), 0) << side.name;
        EXPECT_EQ(p.m.read16(TASK + side.step), 0) << side.name;
        EXPECT_EQ(p.m.read8(TASK + side.last), 0x40) << side.name;
    }
}

// Runs the hit step from a gauge of `from` that has dropped to `to`, frame by frame until the
// animation is over; returns the windows' frames in the order shown, one per queued window.
struct Animation {
    std::vector<int> shown_steps;
    std::vector<int> calls_per_step;
    uint8_t last_after_step_4 = 0;
    bool rebuilt = false;
};

Animation animate(const Side& side, uint8_t from, uint8_t to) {
    Portraits p;
    p.m.write8(side.object + 137, from);
    p.m.a(3) = side.object;
    p.call(side.init);
    p.take();
    p.m.write8(side.object + 137, to);
    p.m.write16(TASK + side.wait, 5);  // a wait left over: the drop's first frame shows at once
    Animation a;
    int calls = 0;
    for (int frame = 0; frame < 40; ++frame) {
        const int step = p.m.read16(TASK + side.step);
        p.m.a(3) = side.object;
        p.call(side.hit_step);
        ++calls;
        const std::vector<Queued> queued = p.take();
        if (!queued.empty()) {
            EXPECT_EQ(queued, std::vector<Queued>{block(2, 2, side.at, WINDOW)});
            a.shown_steps.push_back(step == 0 ? 1 : step);
            a.calls_per_step.push_back(calls);
            calls = 0;
            if (p.m.read16(TASK + side.step) == 4) {
                a.last_after_step_4 = p.m.read8(TASK + side.last);
                a.rebuilt = p.tile(side, 0, 6) == record_tile(side, 0, 0, 0);
            }
        }
        if (p.m.read16(TASK + side.step) == 0 && frame > 0) break;
    }
    return a;
}

TEST(FightDisplayPortraits, ADropPlaysFramesOneToSevenAndRefreshesTheRememberedValueAfterFrameThree) {
    struct Case { uint8_t from, to; bool rebuilt; };
    for (const Side& side : SIDES)
        for (Case c : {Case{40, 30, true}, Case{30, 20, false}, Case{0x60, 0x20, false}, Case{0x20, 0x80, true}}) {
            SCOPED_TRACE(testing::Message() << side.name << " " << int(c.from) << " to " << int(c.to));
            const Animation a = animate(side, c.from, c.to);
            EXPECT_EQ(a.shown_steps, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
            // frame s lasts s mod 2 more calls; the first shows in the call of the drop
            EXPECT_EQ(a.calls_per_step, (std::vector<int>{1, 2, 1, 2, 1, 2, 1}));
            EXPECT_EQ(a.last_after_step_4, c.to);
            EXPECT_EQ(a.rebuilt, c.rebuilt);
        }
}

TEST(FightDisplayPortraits, ARiseOrAnEqualValueNeverStartsTheAnimation) {
    for (const Side& side : SIDES)
        for (uint8_t to : {0x30, 0x31, 0x7F}) {
            Portraits p;
            p.m.write8(side.object + 137, 0x30);
            p.m.a(3) = side.object;
            p.call(side.init);
            p.take();
            p.m.write8(side.object + 137, to);
            for (int i = 0; i < 3; ++i) p.call(side.hit_step);
            EXPECT_TRUE(p.take().empty()) << side.name << " " << int(to);
            EXPECT_EQ(p.m.read8(TASK + side.last), 0x30);  // a rise leaves the older, lower value
        }
}

TEST(FightDisplayPortraits, AWaitOf8000AndMoreCountsDownWithoutShowingAFrame) {
    for (const Side& side : SIDES) {
        Portraits p;
        p.m.write8(side.object + 137, 0x30);
        p.m.write8(TASK + side.last, 0x30);
        p.m.write16(TASK + side.step, 2);
        p.m.write16(TASK + side.wait, 0x8001);
        p.m.a(3) = side.object;
        p.call(side.hit_step);
        EXPECT_TRUE(p.take().empty()) << side.name;
        EXPECT_EQ(p.m.read16(TASK + side.wait), 0x8000) << side.name;
        EXPECT_EQ(p.m.read16(TASK + side.step), 2) << side.name;
    }
}

TEST(FightDisplayPortraits, TheWindowOfAFrameIsTheStripAtItsOffset) {
    Portraits p;
    const Side& side = SIDES[0];
    p.m.a(3) = side.object;
    p.m.write8(side.object + 137, 0x44);
    p.call(side.init);
    p.take();
    p.m.write16(TASK + side.step, 1);  // frame 1: the blank columns 3-5
    p.m.a(1) = TASK + side.wait;
    p.m.a(2) = side.strip;
    p.m.d(3) = 0x7064;
    p.call(0x02DF74);
    EXPECT_EQ(p.words(WINDOW, 9), std::vector<uint16_t>(9, 0x0CD8));
    EXPECT_EQ(p.m.read16(TASK + side.wait), 1);
    EXPECT_EQ(p.m.read16(TASK + side.step), 2);
    p.m.write16(TASK + side.step, 7);  // the step wraps to 0
    p.call(0x02DF74);
    EXPECT_EQ(p.m.read16(TASK + side.step), 0);
    EXPECT_EQ(p.take(), (std::vector<Queued>{block(2, 2, 0x7064, WINDOW), block(2, 2, 0x7064, WINDOW)}));
    p.m.write16(TASK + side.step, 2);  // frame 2: columns 6-8, nine different tiles
    p.call(0x02DF74);
    std::vector<uint16_t> window;
    for (int r = 0; r < 3; ++r)
        for (int c = 6; c < 9; ++c) window.push_back(p.tile(side, r, c));
    EXPECT_EQ(p.words(WINDOW, 9), window);
}

}  // namespace
