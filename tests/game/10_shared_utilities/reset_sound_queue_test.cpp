// reset_sound_queue: the whole block cleared, whatever it held, and the start-up commands
// $0004, $0003 and $0007 queued and sent on the next three output runs; every loop of the
// three routines resumes at its head where the cycle budget cut it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "10_shared_utilities/sound_queue.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

using namespace sound_queue;
using Bytes = std::vector<uint8_t>;

// Every byte of the block and the bytes either side of it set to $A5: requests off, queue full,
// indexes and count out of range.
void fill_block_and_neighbours(GameMachine& m) {
    for (uint32_t at = SOUND_RING - 2; at < BLOCK_END + 2; ++at) m.write8(at, 0xA5);
}

TEST(ResetSoundQueue, ClearsTheBlockAndQueuesTheStartUpCommands) {
    GameMachine m;
    fill_block_and_neighbours(m);
    m.d(0) = 0xFFFFFFFF;
    m.d(1) = 0x12345678;
    m.d(7) = 0x0BADF00D;
    const std::vector<uint32_t> before = registers();
    const uint32_t sp = m.a(7);
    ASSERT_TRUE(m.call(RESET_SOUND_QUEUE));

    EXPECT_EQ(m.d(0), 0x00000007u);
    EXPECT_EQ(m.a(0), BLOCK_END);
    EXPECT_EQ(m.a(7), sp);
    expect_registers_kept(before, {0, 8});

    EXPECT_EQ(queued_words(m), (std::vector<uint16_t>{0x0004, 0x0003, 0x0007}));
    for (uint32_t at = SOUND_RING; at < SOUND_QUEUE; ++at) ASSERT_EQ(m.read8(at), 0) << std::hex << at;
    for (uint32_t at = SOUND_QUEUE + 6; at < SOUND_QUEUE_COUNT; ++at) ASSERT_EQ(m.read8(at), 0) << std::hex << at;
    EXPECT_EQ(m.read16(SOUND_RING_READ), 0);
    EXPECT_EQ(m.read16(SOUND_RING_WRITE), 0);
    EXPECT_EQ(m.read8(SOUND_STATUS), 0);
    EXPECT_EQ(m.read8(SOUND_LAST_BYTE), 0);
    EXPECT_EQ(m.read16(SOUND_RING - 2), 0xA5A5);
    EXPECT_EQ(m.read16(BLOCK_END), 0xA5A5);

    EXPECT_EQ(output_run(m), Bytes{0x04});
    EXPECT_EQ(output_run(m), Bytes{0x03});
    EXPECT_EQ(output_run(m), Bytes{0x07});
    EXPECT_EQ(output_run(m), Bytes{});
}

// Run through the dispatcher, each routine leaves at every loop head (the budget is the next
// cycle) and resumes there; run in whole blocks without a budget it never does. Both end alike.
TEST(ResetSoundQueue, LoopsCutByTheBudgetResumeAtTheirHeads) {
    struct Case {
        const char* what;
        uint32_t entry;
        std::function<void(GameMachine&)> setup;
    };
    const Case cases[] = {
        {"reset_sound_queue's clearing loop", RESET_SOUND_QUEUE, fill_block_and_neighbours},
        {"queue_sound_command's duplicate scan", QUEUE_SOUND_COMMAND,
         [](GameMachine& m) {
             fill_queue(m, {0x0001, 0x0002, 0x0003, 0x0004, 0x0005});
             m.d(0) = 0x0006;
         }},
        {"sound_command_output's copy and feed", SOUND_COMMAND_OUTPUT,
         [](GameMachine& m) {
             fill_queue(m, {0x0001, 0x0002, 0x0003});
             m.write16(SOUND_RING_READ, 0x00FC);  // two empty high bytes to skip
             m.write16(SOUND_RING_WRITE, 0x00FC);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine cut;
        c.setup(cut);
        ASSERT_TRUE(cut.call(c.entry));
        const std::vector<uint32_t> cut_registers = registers();
        const int64_t cut_cycles = cpu.cycles;

        GameMachine whole;
        c.setup(whole);
        run_uncut(whole, c.entry);
        EXPECT_EQ(block_bytes(whole), block_bytes(cut));
        EXPECT_EQ(registers(), cut_registers);
        EXPECT_EQ(cpu.cycles, cut_cycles);
    }
}

}  // namespace
