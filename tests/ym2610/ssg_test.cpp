// The SSG leaves the tone, noise and envelope counters that nobody can hear behind and
// advances them in one go when they matter again: what is heard afterwards must be exactly
// what an SSG that stepped them all along puts out.
#include <gtest/gtest.h>

#include <vector>

#include "machine/ym2610/ssg.h"

namespace {

struct reg_write {
    uint8_t reg, data;
};

struct catch_up_case {
    const char* what;
    std::vector<reg_write> setup;        // both SSGs
    std::vector<reg_write> while_muted;  // both SSGs, at `MUTED_FRAMES` / 2
    uint8_t level_reg;                   // 8-10: the channel that is muted on one of them
    uint8_t level;                       // its level when heard
};

// Long enough for the noise sequence (2^17 - 1 shifts) to wrap at the shortest period, and
// not a whole number of any period used. Even, so that the first frame heard does not
// average in the last step of a muted one.
constexpr uint32_t MUTED_FRAMES = 70000;
constexpr uint32_t HEARD_FRAMES = 3000;

std::vector<int32_t> run(const catch_up_case& c, bool muted_first) {
    ssg_engine ssg;
    ssg_reset(ssg);
    for (const reg_write& w : c.setup) ssg_write(ssg, w.reg, w.data);
    ssg_write(ssg, c.level_reg, muted_first ? 0 : c.level);
    uint64_t frame = 0;
    for (; frame < MUTED_FRAMES; ++frame) {
        if (frame == MUTED_FRAMES / 2)
            for (const reg_write& w : c.while_muted) ssg_write(ssg, w.reg, w.data);
        ssg_frame(ssg, frame & 1);
    }
    ssg_write(ssg, c.level_reg, c.level);
    std::vector<int32_t> heard;
    for (; frame < MUTED_FRAMES + HEARD_FRAMES; ++frame) heard.push_back(ssg_frame(ssg, frame & 1));
    return heard;
}

TEST(Ssg, SourcesLeftBehindWhileMutedCatchUpExactly) {
    const catch_up_case cases[] = {
        {"noise at period 1 on A", {{6, 0x01}, {7, 0x37}}, {}, 8, 0x0f},
        {"noise at period 19 on B", {{6, 0x13}, {7, 0x2f}}, {}, 9, 0x0c},
        {"tone B, period $123", {{2, 0x23}, {3, 0x01}, {7, 0x3d}}, {}, 9, 0x0f},
        {"tone A lowered below its count while muted", {{0, 0x00}, {1, 0x08}, {7, 0x3e}},
         {{1, 0x00}, {0, 0x10}}, 8, 0x0f},
        {"tone and noise on C", {{4, 0x77}, {6, 0x05}, {7, 0x1b}}, {}, 10, 0x0a},
        {"envelope $0E (alternating) at period 3 on C", {{11, 0x03}, {12, 0x00}, {13, 0x0e}, {7, 0x3f}}, {}, 10,
         0x10},
        {"envelope $08 (saw) at period 1 on A", {{11, 0x01}, {12, 0x00}, {13, 0x08}, {7, 0x3f}}, {}, 8, 0x10},
        {"envelope $0D, held, then restarted while muted", {{11, 0x05}, {12, 0x00}, {13, 0x0d}, {7, 0x3f}},
         {{13, 0x0a}}, 8, 0x10},
    };
    for (const catch_up_case& c : cases) {
        std::vector<int32_t> stepped = run(c, false);
        std::vector<int32_t> caught_up = run(c, true);
        int differing = 0, first = -1;
        for (size_t i = 0; i < stepped.size(); ++i)
            if (stepped[i] != caught_up[i] && differing++ == 0) first = static_cast<int>(i);
        EXPECT_EQ(differing, 0) << c.what << ": first difference " << first << " frames after unmuting";
        int32_t lowest = stepped[0], highest = stepped[0];
        for (int32_t v : stepped) lowest = std::min(lowest, v), highest = std::max(highest, v);
        EXPECT_LT(lowest, highest) << c.what << ": the heard part must change to show anything";
    }
}

}  // namespace
