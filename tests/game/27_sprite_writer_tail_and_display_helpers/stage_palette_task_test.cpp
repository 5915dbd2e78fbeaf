// stage_palette_task and stage_palette_handler_b: the tag, the enable byte by flow and stage,
// the slot list found through the two tables of longs, and the handlers installed after each
// pass. The slot list loops are stood in so that the test sees the list each handler passes.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t TASK = 0x100600;  // A4
constexpr uint32_t STAGE_NUMBER = 0x105626, FLOW_SELECTOR = 0x10562C;
constexpr uint32_t ENABLE = 0x0079E6, LISTS = 0x007BEC;
constexpr uint32_t CLAIM_LIST = 0x007B30, START_CYCLES = 0x007B48;
constexpr uint32_t STAGE_TABLE = 0x100A00;  // the stage's table of longs, in work RAM
constexpr uint32_t LIST = 0x100B00;         // a slot list

struct Seen {
    uint32_t a6 = 0, a0 = 0, d0 = 0, d1 = 0;
    int calls = 0;
};

// Enable byte `enable` for (flow, stage), every other byte of the table 0, and the lists so that
// (flow, stage) leads to LIST + flow (distinct per flow).
void set_up(GameMachine& m, uint16_t flow, uint16_t stage, uint8_t enable) {
    std::vector<uint16_t> table(40, 0);
    const uint32_t at = static_cast<uint32_t>((flow - 1) << 4) + stage;
    table[at / 2] = static_cast<uint16_t>(at % 2 ? enable : enable << 8);
    m.patch_rom(ENABLE, table);
    m.patch_rom(LISTS + 4 * stage, {static_cast<uint16_t>(STAGE_TABLE >> 16), static_cast<uint16_t>(STAGE_TABLE)});
    for (uint32_t f = 1; f <= 5; ++f) m.write32(STAGE_TABLE + 4 * (f - 1), LIST + f);
    m.write16(STAGE_NUMBER, stage);
    m.write16(FLOW_SELECTOR, flow);
    m.a(4) = TASK;
    m.a(6) = 0x00ABCDE0;
}

void watch(GameMachine& m, uint32_t service, Seen& seen) {
    m.stand_in(service, [&seen](GameMachine& g) {
        seen = {g.a(6), g.a(0), g.d(0), g.d(1), seen.calls + 1};
    });
}

TEST(StagePaletteTask, EnableByteZeroHandsOverToTheFadeHandlerAtOnce) {
    GameMachine m;
    set_up(m, 2, 3, 0);
    Seen seen;
    watch(m, CLAIM_LIST, seen);
    const Counters before = counters();
    ASSERT_TRUE(m.call(0x007962));
    expect_added(before, 162, 11);
    EXPECT_EQ(seen.calls, 0);
    EXPECT_EQ(m.read32(TASK), 0x00007A36u);
    EXPECT_EQ(m.read32(TASK + 24), 0x50414C20u);  // "PAL "
    EXPECT_EQ(m.read32(TASK + 28), 0x474F4420u);  // "GOD "
    EXPECT_EQ(m.a(6), 0x00ABCDE0u);
    EXPECT_EQ(ccr() & 0x0F, 0);
}

TEST(StagePaletteTask, ClaimsTheStagesListThenStartsItsCycles) {
    struct Case {
        uint16_t flow, stage;
    } const cases[] = {{1, 0}, {5, 15}, {3, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flow " << c.flow << " stage " << c.stage);
        GameMachine m;
        set_up(m, c.flow, c.stage, 0x01);
        Seen claimed, started;
        watch(m, CLAIM_LIST, claimed);
        watch(m, START_CYCLES, started);
        const int64_t before = cpu.cycles;
        ASSERT_TRUE(m.call(0x007962));
        EXPECT_EQ(cpu.cycles - before, 238 + 16 + 36);  // up to the call, the stood-in list, the return point
        EXPECT_EQ(claimed.calls, 1);
        EXPECT_EQ(claimed.a6, LIST + c.flow);
        EXPECT_EQ(claimed.a0, STAGE_TABLE + 4u * (c.flow - 1));
        EXPECT_EQ(claimed.d0 & 0xFFFF, 4u * (c.flow - 1));
        EXPECT_EQ(claimed.d1 & 0xFFFF, static_cast<uint32_t>(c.flow - 1) << 4);
        EXPECT_EQ(m.read32(TASK), 0x000079B4u);

        const int64_t second = cpu.cycles;
        ASSERT_TRUE(m.call(0x0079B4));
        EXPECT_EQ(cpu.cycles - second, 110 + 16 + 36);
        EXPECT_EQ(started.calls, 1);
        EXPECT_EQ(started.a6, LIST + c.flow);
        EXPECT_EQ(m.read32(TASK), 0x00007A36u);
    }
}

// The enable byte's index is D1.W: with D1's upper word $0010 on entry the whole of D1 would
// read the byte from work RAM, where it is 0.
TEST(StagePaletteTask, TheEnableIndexIsTheLowWordOfD1) {
    GameMachine m;
    set_up(m, 3, 7, 0x01);
    Seen claimed;
    watch(m, CLAIM_LIST, claimed);
    m.d(1) = 0x00100000;
    ASSERT_TRUE(m.call(0x007962));
    EXPECT_EQ(claimed.calls, 1);
    EXPECT_EQ(claimed.d1, 0x00100000u | (2u << 4));
}

// The second pass looks the list up again from the selectors as they are then.
TEST(StagePaletteTask, SecondPassFollowsTheCurrentSelectors) {
    GameMachine m;
    set_up(m, 2, 4, 0x01);
    Seen started;
    watch(m, CLAIM_LIST, started);
    watch(m, START_CYCLES, started);
    ASSERT_TRUE(m.call(0x007962));
    m.write16(FLOW_SELECTOR, 4);
    ASSERT_TRUE(m.call(0x0079B4));
    EXPECT_EQ(started.a6, LIST + 4);
}

// $0079AA: the JSR's displacement read as BCLR D0,D6, then the return point's store.
TEST(StagePaletteTask, EntryInsideTheCallClearsABitOfD6) {
    GameMachine m;
    m.a(4) = TASK;
    m.d(0) = 35;  // bit 3
    m.d(6) = 0xFFFFFFFF;
    m.a(7) -= 4;
    m.write32(m.a(7), 0x00012346);
    const Counters before = counters();
    m.run_block(0x0079AA);
    expect_added(before, 46, 3);
    EXPECT_EQ(m.d(6), 0xFFFFFFF7u);
    EXPECT_EQ(m.read32(TASK), 0x000079B4u);
    EXPECT_EQ(m.pc(), 0x00012346u);
}

}  // namespace
