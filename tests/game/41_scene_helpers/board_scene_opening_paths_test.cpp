// Variant B's opening run by run, with its cycle and instruction totals: the six tests in their
// order, each of which either leads on, jumps to the sound or jumps past it. The totals tell
// apart exits that leave the same state (flow_progress 13 against any other value).
#include <gtest/gtest.h>

#include <cstdint>

#include "41_scene_helpers/board_scene_services.h"

namespace {

using namespace board_scene;

constexpr uint32_t OPEN_SCENE_B = 0x021324, SOUND_RETURN = 0x021374;

TEST(BoardSceneB, OpeningPathsAndTheirTotals) {
    struct Case {
        uint8_t request, flag;
        uint16_t progress, d0;
        bool sound;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {1, 1, 12, 0, true, 98, 7},    {0, 1, 6, 0, false, 130, 9},    {0, 0, 6, 0, true, 150, 11},
        {0, 0, 13, 0, false, 186, 13}, {0, 0, 0, 0, false, 214, 15},   {0, 0, 12, 4, false, 234, 17},
        {0, 0, 12, 3, true, 228, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.request) << " " << int(c.flag) << " " << c.progress
                                        << " d0 " << c.d0);
        SceneRun r;
        r.start(SCENE_B_FIRST);  // the first handler, whose run continues into the opening
        r.m.write8(SCENE_SOUND_REQUEST, c.request);
        r.m.write8(FLOW_FLAG, c.flag);
        r.m.write16(FLOW_PROGRESS, c.progress);
        r.m.a(4) = TASK;
        r.m.d(0) = c.d0;
        r.m.a(7) -= 4;
        r.m.write32(r.m.a(7), GameMachine::RETURN_SENTINEL);
        const Counters before = counters();
        r.m.run_block(OPEN_SCENE_B);
        expect_added(before, c.cycles, c.instructions);
        if (c.sound) {
            EXPECT_EQ(pending_call(r.m), (RecordedCall{QUEUE_SOUND, SOUND_RETURN}));
            EXPECT_EQ(r.m.d(0) & 0xFFFF, 0x0024u);
            EXPECT_EQ(r.m.read8(SCENE_SOUND_REQUEST), 0);
        } else {
            EXPECT_EQ(r.m.pc(), GameMachine::RETURN_SENTINEL);
            EXPECT_EQ(r.handler(), LATCH_SLOTS);
            EXPECT_EQ(r.phase(), 2);
            EXPECT_EQ(r.m.read8(SCENE_SOUND_REQUEST), c.request);
        }
    }
}

}  // namespace
