// The ranking entry of mode 23: records of the marked sides, one ranking screen task per row
// taken, the wait for the tasks and the display time.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "28_game_flow_handlers_1/attract_flow_machine.h"

namespace {

using namespace attract_flow;

// Follows the ranking entry from the marked sides to the closing scene. A marked side first costs
// a palette slot and a one-frame wait; then each side's record is offered for insertion, and a row
// taken creates a screen task. The flow waits until the done bits match the side bits, holds the
// display and tears it down. When no side is marked or no row is taken, it runs straight through
// to the closing step in the same pass.
constexpr uint32_t START_RANKING_ENTRY = 0x00D980, ENTER_SIDE_RECORDS = 0x00D9A8;
constexpr uint32_t WAIT_RANKING_SCREENS = 0x00DA62, HOLD_RANKING_DISPLAY = 0x00DA78;
constexpr uint32_t END_RANKING_DISPLAY = 0x00DA9C, START_CLOSING_SCENE = 0x00DABC;
constexpr uint32_t claim_palette_slot = 0x072EFE, start_palette_cycle = 0x072EDE;
constexpr uint32_t insert_ranking_entry = 0x02C1CE;
constexpr uint32_t ranking_screen_task = 0x02C2C8, ranking_screen_task_b = 0x02C574;
constexpr uint32_t ranking_done = 0x100026, ranking_sides = 0x100029;
constexpr uint32_t flow_signal_word = 0x100022, notice_timer = 0x107FB0;
constexpr uint32_t display_slot_mask = 0x1051E2, display_slot_mask_latched = 0x1051E3;
constexpr uint32_t side_1_record = 0x10E008, side_2_record = 0x10E00C;
constexpr uint32_t new_block_1 = 0x101000, new_block_2 = 0x101200;

// Runs the pass of enter_side_records with insert_ranking_entry giving each side's row (-1: none,
// and then it clears the side's bit as the real one does) and create_task handing out blocks.
struct RankingMachine : FlowMachine {
    // Row given to each side, indexed by side number; set these before the pass runs. A negative
    // value means the record did not make the list.
    int16_t rows[2] = {-1, -1};
    std::vector<uint32_t> created;  // handler, priority
    RankingMachine() : FlowMachine({start_palette_cycle, queue_sound_command, reset_raster_effects,
                                    request_task_removal_by_priority}) {
        m.stand_in(insert_ranking_entry, [this](GameMachine& g) {
            const int side = g.d(1) & 1;
            // The row is widened with its sign, so -1 reaches the caller as 0xFFFFFFFF and tests
            // negative as a word or a long.
            g.d(7) = static_cast<uint32_t>(static_cast<int32_t>(rows[side]));
            // Clearing the bit matters to the later wait: with sides 3 and side 0 refused, 2
            // remains, so only the other task is waited for.
            if (rows[side] < 0) g.write8(ranking_sides, g.read8(ranking_sides) & ~(1 << side));
        });
        m.stand_in(create_task, [this](GameMachine& g) {
            created.push_back(g.a(6));
            created.push_back(g.d(7) & 0xFFFF);
            EXPECT_EQ(g.d(6), flow_block);
            // Each call adds two entries, so a size of 2 means the first task created, whichever
            // side it belongs to.
            g.a(1) = created.size() == 2 ? new_block_1 : new_block_2;
            g.d(7) = 0;
        });
    }
};

// ranking_sides is left at zero, so neither the palette slot nor the frame wait may appear in the
// calls.
TEST(RankingEntry, NoSideMarkedEndsTheDisplayInTheSamePass) {
    FlowMachine f({claim_palette_slot, task_wait_frames, reset_raster_effects,
                   request_task_removal_by_priority});
    f.m.write32(flow_handler, START_RANKING_ENTRY);
    f.run_pass();
    EXPECT_EQ(f.targets(), (std::vector<uint32_t>{reset_raster_effects, request_task_removal_by_priority}));
    // The two ranking task priorities used in this file, 0x8810 and 0x8820, lie between these
    // bounds.
    EXPECT_EQ(f.calls[1].d0 & 0xFFFF, 0x5000u);
    EXPECT_EQ(f.calls[1].d1 & 0xFFFF, 0x8FFFu);
    EXPECT_EQ(f.m.read8(screen_state), 7);
    EXPECT_EQ(f.m.read32(flow_handler), START_CLOSING_SCENE);
}

TEST(RankingEntry, MarkedSideClaimsASlotAndWaitsAFrame) {
    FlowMachine f({claim_palette_slot, task_wait_frames});
    f.m.write32(flow_handler, START_RANKING_ENTRY);
    f.m.write8(ranking_sides, 2);
    f.run_pass();
    ASSERT_EQ(f.targets(), (std::vector<uint32_t>{claim_palette_slot, task_wait_frames}));
    EXPECT_EQ(f.calls[0].d1 & 0xFFFF, 0xE5u);
    EXPECT_EQ(f.calls[0].d2 & 0xFFFF, 0x1DDu);
    EXPECT_EQ(f.calls[1].d0 & 0xFFFF, 1u);
    EXPECT_EQ(f.calls[1].a0, ENTER_SIDE_RECORDS);
}

TEST(RankingEntry, EachRowTakenGetsARankingScreenTask) {
    // Row 0 counts as taken, so the test for refusal must be on the sign and not on zero. With
    // both sides refused, no task exists to wait for and the pass goes on to the closing step.
    const struct { uint8_t sides; int16_t row_1, row_2; std::vector<uint32_t> created; uint32_t next; } cases[] = {
        {3, 4, 7, {ranking_screen_task, 0x8810, ranking_screen_task_b, 0x8820}, WAIT_RANKING_SCREENS},
        {2, 4, 7, {ranking_screen_task_b, 0x8820}, WAIT_RANKING_SCREENS},
        {3, -1, 2, {ranking_screen_task_b, 0x8820}, WAIT_RANKING_SCREENS},
        {1, 0, -1, {ranking_screen_task, 0x8810}, WAIT_RANKING_SCREENS},
        {3, -1, -1, {}, START_CLOSING_SCENE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sides * 256 + c.row_1 * 16 + c.row_2);
        RankingMachine f;
        GameMachine& m = f.m;
        m.write32(flow_handler, ENTER_SIDE_RECORDS);
        m.write8(ranking_sides, c.sides);
        // Left over on purpose: done bits from an earlier run would otherwise end the wait too
        // soon, so the step must clear them.
        m.write8(ranking_done, 0x55);
        m.write8(display_slot_mask, 0x21);
        m.write32(side_1_record, 0x11111101);
        m.write32(side_2_record, 0x22222202);
        f.rows[0] = c.row_1;
        f.rows[1] = c.row_2;
        f.run_pass();
        EXPECT_EQ(f.created, c.created);
        EXPECT_EQ(m.read8(ranking_done), 0);
        EXPECT_EQ(m.read8(display_slot_mask_latched), 0x21);
        // 0x21 with bit 7 set is 0xA1; the latched copy keeps the value from before the change.
        EXPECT_EQ(m.read8(display_slot_mask), 0xA1);
        EXPECT_EQ(m.read8(screen_state), 7);
        EXPECT_EQ(m.read32(flow_handler), c.next);
        if (c.created.size() == 4) {
            // Each task finds its row at offset 144 of its own block. Only the rows with two tasks
            // check this, where block 1 belongs to side 1 and block 2 to side 2.
            EXPECT_EQ(m.read16(new_block_1 + 144), 4);
            EXPECT_EQ(m.read16(new_block_2 + 144), 7);
        }
        // The sound belongs to the ranking screens, so it is queued once when at least one exists
        // and not per task.
        const bool sound = c.next == WAIT_RANKING_SCREENS;
        EXPECT_EQ(f.count(queue_sound_command), sound ? 1u : 0u);
    }
}

TEST(RankingEntry, WaitsForTheTasksThenHoldsTheDisplaySixtyOnePasses) {
    FlowMachine f({queue_sound_command});
    GameMachine& m = f.m;
    m.write32(flow_handler, WAIT_RANKING_SCREENS);
    m.write8(ranking_sides, 3);
    // One of the two sides is done, which must not be enough; 3 then covers both.
    m.write8(ranking_done, 1);
    f.run_pass();
    EXPECT_EQ(m.read32(flow_handler), WAIT_RANKING_SCREENS);
    m.write8(ranking_done, 3);
    f.run_pass();
    EXPECT_EQ(m.read32(flow_handler), HOLD_RANKING_DISPLAY);
    int passes = 0;
    // The limit of 100 ends the loop if the handler never changes, so a fault shows as a wrong
    // count and not as a hang.
    while (m.read32(flow_handler) != END_RANKING_DISPLAY && passes < 100) {
        f.run_pass();
        ++passes;
    }
    EXPECT_EQ(passes, 61);
    EXPECT_EQ(m.read16(flow_signal_word), 0xF7CC);
}

// The ranking entry latches display_slot_mask and then sets its bit 7 only.
TEST(RankingEntry, DisplaySlotMaskGetsBit7Only) {
    constexpr uint32_t display_slot_mask = 0x1051E2, display_slot_mask_latched = 0x1051E3;
    // No side is marked here, so the latch and the bit are shown not to depend on a record being
    // entered.
    FlowMachine f({0x072EDE, queue_sound_command, reset_raster_effects, request_task_removal_by_priority,
                   0x02C1CE, create_task});
    f.m.write32(flow_handler, 0x00D9A8);
    f.m.write8(display_slot_mask, 0x20);
    f.run_pass();
    EXPECT_EQ(f.m.read8(display_slot_mask_latched), 0x20);
    EXPECT_EQ(f.m.read8(display_slot_mask), 0xA0);
}

}  // namespace
