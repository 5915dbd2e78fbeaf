// The display-only handler and the two board-scene starters: the parent each creates, the
// palette load of the second, and scene_stage_number with stage 15 taken as 5.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "41_scene_helpers/board_scene_services.h"

namespace {

using namespace board_scene;

constexpr uint32_t DISPLAY_ONLY = 0x021088, START_SCENE_A = 0x021096, START_SCENE_B = 0x0210BE;
constexpr uint32_t CALLER = 0x100C00;

TEST(DisplayOnlyHandler, MovesAndDrawsAndKeepsItsHandler) {
    SceneRun r;
    r.start(DISPLAY_ONLY);
    // The expected position equals this velocity because X starts at zero and one pass applies it
    // once.
    r.m.write32(TASK + VEL_X, 0x00020000);
    r.pass();
    EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
    EXPECT_EQ(r.m.read32(TASK + POS_X), 0x00020000u);
    EXPECT_EQ(r.handler(), DISPLAY_ONLY);

    // Resumed after the update: only the display call.
    r.s.forget_routines();
    // The entry lies six bytes into the handler, so pass(), which begins at the stored handler
    // address, can't be used and A4 is set by hand.
    r.m.a(4) = TASK;
    ASSERT_TRUE(r.m.call(0x02108E));
    EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{DISPLAY}));
}

TEST(BoardSceneStarters, CreateTheParentAndRecordTheStage) {
    struct Case {
        uint16_t stage, want;
    };
    for (uint32_t starter : {START_SCENE_A, START_SCENE_B}) {
        // 14 and 16 show that only 15 is replaced; $800F shows that the whole word is compared,
        // not its low byte.
        for (const Case& c : {Case{15, 5}, Case{5, 5}, Case{0, 0}, Case{14, 14}, Case{16, 16},
                              Case{0x800F, 0x800F}}) {
            SCOPED_TRACE(testing::Message() << std::hex << starter << " stage " << c.stage);
            SceneRun r;
            r.m.write16(STAGE_NUMBER, c.stage);
            // No case expects $AAAA, so a starter that failed to write the stage would be caught.
            r.m.write16(SCENE_STAGE_NUMBER, 0xAAAA);
            // An address other than TASK, so the recorded creation proves that the caller's own A4
            // is passed on.
            r.m.a(4) = CALLER;
            r.m.d(0) = 0x12340000;
            r.m.d(7) = 0x56780000;
            ASSERT_TRUE(r.m.call(starter));
            const uint32_t first = starter == START_SCENE_A ? SCENE_A_FIRST : SCENE_B_FIRST;
            EXPECT_EQ(r.s.created(), (std::vector<Created>{{first, 0x8000, CALLER}}));
            EXPECT_EQ(r.m.read16(SCENE_STAGE_NUMBER), c.want);
            EXPECT_EQ(r.m.d(0), 0x12340000u | c.want);  // upper word kept
            EXPECT_EQ(r.m.d(7) >> 16, 0x5678u);
            EXPECT_EQ(r.m.d(6), CALLER);  // the whole A4
            if (starter == START_SCENE_B) {
                // The list is compared in order, so the palette load must come before the
                // creation.
                EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{LOAD_PALETTE_SET, CREATE_TASK}));
            } else {
                EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{CREATE_TASK}));
            }
        }
    }
}

}  // namespace
