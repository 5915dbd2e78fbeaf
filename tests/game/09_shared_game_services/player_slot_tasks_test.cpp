// The player-slot blocks' handler switches: start_player_slot_tasks and park_player_slot_tasks
// only request a switch in +12, which the end-of-pass commit carries out; their copies entered
// later or inside instructions; and task_idle_handler.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t START_SLOT_TASKS = 0x00E0CE, PARK_SLOT_TASKS = 0x00E118, TASK_IDLE = 0x00E162;
constexpr uint32_t INIT_TASK_SYSTEM = 0x0013B4, COMMIT_PENDING = 0x00122E;

// The four blocks in the order both routines visit them, with the set-up handlers.
constexpr uint32_t SLOT_BLOCKS[4] = {0x100400, 0x100600, 0x100500, 0x100700};
constexpr uint32_t SETUP_HANDLERS[4] = {0x030CCE, 0x031084, 0x030D3C, 0x0310D2};
constexpr uint32_t SWITCH = 0x80000000, KEEP = 0x40000000;

constexpr uint32_t SCRATCH = 0x105000;  // a block for the copies that store through A3 as found

std::vector<uint32_t> pending(const GameMachine& m) {
    std::vector<uint32_t> out;
    for (uint32_t b : SLOT_BLOCKS) out.push_back(m.read32(b + 12));
    return out;
}

std::vector<uint32_t> handlers(const GameMachine& m) {
    std::vector<uint32_t> out;
    for (uint32_t b : SLOT_BLOCKS) out.push_back(m.read32(b));
    return out;
}

std::vector<uint32_t> requested(const uint32_t (&h)[4]) {
    std::vector<uint32_t> out;
    for (uint32_t x : h) out.push_back(SWITCH | x);
    return out;
}

TEST(PlayerSlotTasks, RequestASwitchOfEachBlockDroppingAnEarlierKeep) {
    const uint32_t park[4] = {TASK_IDLE, TASK_IDLE, TASK_IDLE, TASK_IDLE};
    struct Case {
        uint32_t entry;
        const uint32_t (&handlers)[4];
    };
    for (const Case& c : {Case{START_SLOT_TASKS, SETUP_HANDLERS}, Case{PARK_SLOT_TASKS, park}}) {
        SCOPED_TRACE(::testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        for (uint32_t b : SLOT_BLOCKS) {
            m.write32(b, 0x00001234);
            m.write32(b + 12, KEEP | 0x00ABCDEF);  // a keep request of an earlier switch
        }
        set_ccr(m, 0x13);
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(pending(m), requested(c.handlers));
        EXPECT_EQ(handlers(m), std::vector<uint32_t>(4, 0x00001234));  // until the commit
        EXPECT_EQ(m.a(3), 0x100700u);
        EXPECT_EQ(ccr(), 0x14);  // N = 0, Z = 1, V = 0, C = 0; X kept
    }
}

// Through the task system's own commit at the end of a pass: the last request wins.
TEST(PlayerSlotTasks, CommitInstallsTheLastRequestOfThePass) {
    struct Case {
        const char* what;
        std::vector<uint32_t> calls;
        std::vector<uint32_t> installed;
    };
    const Case cases[] = {
        {"start", {START_SLOT_TASKS}, {SETUP_HANDLERS[0], SETUP_HANDLERS[1], SETUP_HANDLERS[2], SETUP_HANDLERS[3]}},
        {"start then park", {START_SLOT_TASKS, PARK_SLOT_TASKS}, std::vector<uint32_t>(4, TASK_IDLE)},
        {"park then start", {PARK_SLOT_TASKS, START_SLOT_TASKS},
         {SETUP_HANDLERS[0], SETUP_HANDLERS[1], SETUP_HANDLERS[2], SETUP_HANDLERS[3]}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        ASSERT_TRUE(m.call(INIT_TASK_SYSTEM));
        for (uint32_t b : SLOT_BLOCKS) m.write32(b + 12, KEEP);
        for (uint32_t entry : c.calls) ASSERT_TRUE(m.call(entry));
        ASSERT_TRUE(m.call(COMMIT_PENDING));
        EXPECT_EQ(handlers(m), c.installed);
        EXPECT_EQ(pending(m), c.installed);  // the request bit cleared, the rest kept
    }
}

// The copies entered later or inside an instruction: what they store through the A3 found on
// entry, which of the four blocks they still switch, and the decoded ORI.B #$0C,D7.
struct ResumeCase {
    uint32_t entry;
    uint32_t scratch_after;  // +12 of the block A3 points at on entry
    std::vector<int> blocks;  // indexes into SLOT_BLOCKS that get a request
    bool parks;
    bool ors_d7;
};

constexpr uint32_t SCRATCH_BEFORE = 0x00112233;

TEST(PlayerSlotTasks, LaterEntriesFinishTheRemainingBlocks) {
    const ResumeCase cases[] = {
        {0x00E0D2, SWITCH | 0x030CCE, {1, 2, 3}, false, false},
        {0x00E0DC, SCRATCH_BEFORE, {1, 2, 3}, false, true},
        {0x00E0E0, SCRATCH_BEFORE, {1, 2, 3}, false, false},
        {0x00E0E4, SWITCH | 0x031084, {2, 3}, false, false},
        {0x00E0F2, SCRATCH_BEFORE, {2, 3}, false, false},
        {0x00E108, SWITCH | 0x0310D2, {}, false, false},
        {0x00E12E, SWITCH | TASK_IDLE, {2, 3}, true, false},
        {0x00E13E, SWITCH | TASK_IDLE, {3}, true, false},
        {0x00E148, SWITCH | SCRATCH_BEFORE, {3}, true, false},
        {0x00E14A, SCRATCH_BEFORE, {3}, true, true},
    };
    for (const ResumeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        m.a(3) = SCRATCH;
        m.d(7) = 0x12345670;
        m.write32(SCRATCH + 12, SCRATCH_BEFORE);
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(m.read32(SCRATCH + 12), c.scratch_after);
        std::vector<uint32_t> expected(4, 0);
        for (int i : c.blocks) expected[i] = SWITCH | (c.parks ? TASK_IDLE : SETUP_HANDLERS[i]);
        EXPECT_EQ(pending(m), expected);
        EXPECT_EQ(m.d(7), c.ors_d7 ? 0x1234567Cu : 0x12345670u);
        // A copy that still reaches block 4 loads its address; $00E108 keeps the A3 it found.
        EXPECT_EQ(m.a(3), c.blocks.empty() ? SCRATCH : 0x100700u);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    }
}

// $00E13E decodes as SBCD D0,D2; the rest of the path leaves X alone, so X ends as the borrow.
TEST(PlayerSlotTasks, Entry13ESubtractsInDecimal) {
    struct Case {
        uint32_t d2, d0;
        uint8_t x;
        uint32_t d2_after;
        uint8_t x_after;
    };
    const Case cases[] = {
        {0xABCD1245, 0x17, 0, 0xABCD1228, 0},
        {0x00000045, 0x17, 1, 0x00000027, 0},
        {0x00000010, 0x20, 0, 0x00000090, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "$" << c.d2 << " - $" << c.d0 << " - " << int(c.x));
        GameMachine m;
        m.a(3) = SCRATCH;
        m.d(0) = c.d0;
        m.d(2) = c.d2;
        m.flag(FLAG_X) = c.x;
        ASSERT_TRUE(m.call(0x00E13E));
        EXPECT_EQ(m.d(2), c.d2_after);
        EXPECT_EQ(m.flag(FLAG_X), c.x_after);
        EXPECT_EQ(m.d(0), c.d0);
    }
}

TEST(PlayerSlotTasks, IdleHandlerReturnsAndChangesNothing) {
    GameMachine m;
    for (int i = 0; i < 8; ++i) m.d(i) = 0x01010101u * static_cast<uint32_t>(i + 1);
    m.a(4) = SLOT_BLOCKS[0];
    set_ccr(m, 0x15);
    const std::vector<uint32_t> before = registers();
    ASSERT_TRUE(m.call(TASK_IDLE));
    expect_registers_kept(before, {});
    EXPECT_EQ(ccr(), 0x15);
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
}

}  // namespace
