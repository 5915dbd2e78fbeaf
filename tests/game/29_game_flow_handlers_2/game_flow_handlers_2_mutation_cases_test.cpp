// Cases for the game-flow handlers that their own tests leave open: every group of both sides'
// totals (a plain decimal sum, a sum of 80 or more without carry, a saturating sum), the sound
// commands of mode 20, the frame strips of both notice boxes and the store of the second one,
// the display-slot mask bit the ranking entry sets, and chain A's 30 passes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "28_game_flow_handlers_1/attract_flow_machine.h"

namespace {

using namespace attract_flow;

constexpr uint32_t TASK = flow_block;

// One group of add_side_1_totals or add_side_2_totals: source byte S added into total byte T.
TEST(SideTotalsMutationCases, EveryGroupAddsItsSourceInDecimalAndSaturatesOnCarryOnly) {
    struct Group {
        uint32_t routine, source, total;
    };
    const Group groups[] = {
        {0x00D2EA, 0x105666, 0x10566C}, {0x00D2EA, 0x105668, 0x10566D}, {0x00D2EA, 0x10566A, 0x10566E},
        {0x00D33A, 0x105667, 0x105670}, {0x00D33A, 0x105669, 0x105671}, {0x00D33A, 0x10566A, 0x105672},
    };
    struct Sum {
        uint8_t total, source, expected;
    };
    const Sum sums[] = {
        {0x12, 0x34, 0x46},  // the source, not the total twice
        {0x45, 0x40, 0x85},  // bit 7 set, no decimal carry: stored as it is
        {0x95, 0x07, 0x99},  // decimal carry: saturates
    };
    for (const Group& g : groups) {
        for (const Sum& s : sums) {
            SCOPED_TRACE(testing::Message() << std::hex << "total $" << g.total << ": $" << int(s.total) << " + $"
                                            << int(s.source));
            GameMachine m;
            m.write8(g.source, s.source);
            m.write8(g.total, s.total);
            m.d(0) = 0x000000AA;
            m.d(1) = 0x000000BB;
            ASSERT_TRUE(m.call(g.routine));
            EXPECT_EQ(m.read8(g.total), s.expected);
        }
    }
}

// Mode 20 queues the sound commands 4, 3 and 7, in that order, before the scene starts and again
// when the cleared screen hands over to mode 7.
TEST(Mode20ScreenMutationCases, SoundCommandsBeforeTheSceneAndBeforeTheHandOver) {
    struct Case {
        const char* what;
        uint32_t entry;
    };
    const Case cases[] = {
        {"start_scene_10_step", 0x00D692},
        {"await_clear_then_mode_7 with the screen cleared", 0x00D708},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        std::vector<uint16_t> sounds;
        m.stand_in(0x075302, [&sounds](GameMachine& g) { sounds.push_back(static_cast<uint16_t>(g.d(0))); });
        for (uint32_t a : {0x01B370u, 0x001362u, 0x00E164u, 0x0012E8u}) m.stand_in(a);
        m.a(4) = TASK;
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(sounds, (std::vector<uint16_t>{4, 3, 7}));
    }
}

// Both notice boxes frame their inside with four strips of attribute $AF00: two rows 24 wide
// (D1 = $17) and two columns 8 high (D2 = 7).
TEST(NoticeBoxesMutationCases, FrameStripsOfBothBoxes) {
    constexpr uint32_t queue_fill_blank = 0x001A00, queue_text_font_b = 0x00174E;
    const ServiceCall strips[] = {
        {queue_text, 0, 0xAF00, 0x17, 0, 0x710C, 0x00DF8F},
        {queue_text, 0, 0xAF00, 0x17, 0, 0x7115, 0x00DFA7},
        {queue_text, 0, 0xAF00, 0, 7, 0x710D, 0x00DFBF},
        {queue_text, 0, 0xAF00, 0, 7, 0x73ED, 0x00DFC7},
    };
    for (uint32_t box : {0x00DCCAu, 0x00DE60u}) {
        SCOPED_TRACE(testing::Message() << std::hex << "box $" << box);
        FlowMachine f({queue_sound_command, queue_fill_blank, queue_text, queue_text_font_b});
        f.m.write32(flow_handler, box);
        f.run_pass();
        ASSERT_GE(f.calls.size(), 7u);
        for (size_t i = 0; i < 4; ++i) {
            ServiceCall call = f.calls[3 + i];
            call.return_address = 0;
            call.d0 &= 0xFFFF;
            call.d1 &= 0xFFFF;
            call.d2 &= 0xFFFF;
            call.d3 &= 0xFFFF;
            EXPECT_EQ(call, strips[i]) << i;
        }
    }
}

// Entered on the AND.L word before it, the store still names the second notice box.
TEST(NoticeBoxesMutationCases, OddEntryStoresTheSecondBox) {
    GameMachine m;
    m.a(4) = TASK;
    m.a(0) = 0x104000;
    m.write32(0x104000, 0xFFFF00FF);
    m.d(0) = 0x0F0F0F0F;
    ASSERT_TRUE(m.call(0x00DE56));
    EXPECT_EQ(m.read32(0x104000), 0x0F0F000Fu);
    EXPECT_EQ(m.a(0), 0x104004u);
    EXPECT_EQ(m.read32(TASK), 0x00DE60u);
}

// The ranking entry latches display_slot_mask and then sets its bit 7 only.
TEST(RankingEntryMutationCases, DisplaySlotMaskGetsBit7Only) {
    constexpr uint32_t display_slot_mask = 0x1051E2, display_slot_mask_latched = 0x1051E3;
    FlowMachine f({0x072EDE, queue_sound_command, reset_raster_effects, request_task_removal_by_priority,
                   0x02C1CE, create_task});
    f.m.write32(flow_handler, 0x00D9A8);
    f.m.write8(display_slot_mask, 0x20);
    f.run_pass();
    EXPECT_EQ(f.m.read8(display_slot_mask_latched), 0x20);
    EXPECT_EQ(f.m.read8(display_slot_mask), 0xA0);
}

// Chain A stays 30 passes after its entry: the count runs 30 times down to 0 and borrows on the
// 31st pass, which asks for the clear.
TEST(ScreenLeaveChainsMutationCases, ChainAStaysThirtyPasses) {
    GameMachine m;
    m.stand_in(end_game_flow_screen);
    m.write32(TASK, 0x00D1C0);
    int passes = 0;
    while (m.read32(TASK) != 0x00D1E2 && passes < 100) {
        m.a(4) = TASK;
        ASSERT_TRUE(m.call(m.read32(TASK)));
        ++passes;
    }
    EXPECT_EQ(passes, 31);
    EXPECT_EQ(m.read16(TASK + 22), 0xFFFF);
    EXPECT_EQ(m.read8(screen_state), 0xFE);
}

}  // namespace
