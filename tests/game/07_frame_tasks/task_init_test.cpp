// init_task_system: the free ring, the head and tail blocks and the sixteen standing tasks in
// their fixed blocks; the ring loop cut by the cycle budget and resumed; each return point's
// piece of set-up up to its call of create_task.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_machine.h"

namespace {

constexpr uint32_t INIT = 0x0013B4, RING_LOOP = 0x0013C2, CREATE_TASK = 0x00126E;
constexpr uint32_t HEAD = 0x100100, TAIL = 0x100200;
constexpr uint32_t FREE_RING = 0x104100, FREE_TAKE = 0x104180, FREE_PUT = 0x104182, TASK_COUNT = 0x104184;

struct Standing {
    uint32_t block, handler;
    uint16_t priority, parent;
};

// The standing tasks in creation order, with the block each lands in on a fresh ring.
const Standing standing_tasks[] = {
    {0x100300, 0x031548, 0x1500, 0},      {0x100400, 0x00E162, 0x1600, 0},
    {0x100500, 0x00E162, 0x1610, 0},      {0x100600, 0x00122C, 0x1620, 0x0400},
    {0x100700, 0x00122C, 0x1630, 0x0500}, {0x100800, 0x0316C6, 0x1F00, 0},
    {0x100900, 0x02CC7E, 0x3000, 0},      {0x100A00, 0x00FF38, 0x4000, 0},
    {0x100B00, 0x00FF1C, 0x4100, 0x0A00}, {0x100C00, 0x00FF1C, 0x4200, 0x0A00},
    {0x100D00, 0x00FF1C, 0x4300, 0x0A00}, {0x100E00, 0x00FF1C, 0x4400, 0x0A00},
    {0x100F00, 0x00FF1C, 0x4500, 0x0A00}, {0x101000, 0x02FF2A, 0xF000, 0},
    {0x101100, 0x06AF68, 0xFFF0, 0},      {0x101200, 0x06C070, 0xE000, 0},
};

std::vector<uint32_t> active_list(const GameMachine& m) {
    std::vector<uint32_t> out;
    for (uint32_t b = HEAD;; b = 0x100000 + m.read16(b + 4)) {
        out.push_back(b);
        if (m.read16(b + 4) == 0xFFFF || out.size() > 70) break;
    }
    return out;
}

std::vector<uint8_t> task_memory(const GameMachine& m) {
    std::vector<uint8_t> out;
    for (uint32_t a = HEAD; a < TASK_COUNT + 2; ++a) out.push_back(m.read8(a));
    return out;
}

void expect_fresh_ring(const GameMachine& m) {
    for (uint32_t i = 0; i < 64; ++i)
        EXPECT_EQ(m.read16(FREE_RING + 2 * i), 0x100 * (i + 1)) << "ring word " << i;
}

// Every byte of the task pool, the ring and the globals set to a stale value.
void fill_task_memory(GameMachine& m, uint8_t value) {
    for (uint32_t a = HEAD; a < TASK_COUNT + 2; ++a) m.write8(a, value);
}

TEST(TaskInit, BuildsTheRingHeadTailAndStandingTasksInTheirBlocks) {
    GameMachine m;
    fill_task_memory(m, 0xA5);
    m.a(4) = 0x00100800;  // the caller's A4 comes back
    const uint32_t sp = m.a(7);
    ASSERT_TRUE(m.call(INIT));

    expect_fresh_ring(m);
    EXPECT_EQ(m.read16(FREE_TAKE), 18);
    EXPECT_EQ(m.read16(FREE_PUT), 0);
    EXPECT_EQ(m.read16(TASK_COUNT), 18);

    EXPECT_EQ(m.read32(HEAD), 0x00001228u);
    EXPECT_EQ(m.read16(HEAD + 6), 0xFFFF);
    EXPECT_EQ(m.read16(HEAD + 8), 0x0000);
    EXPECT_EQ(m.read32(TAIL), 0x0000122Au);
    EXPECT_EQ(m.read16(TAIL + 4), 0xFFFF);
    EXPECT_EQ(m.read16(TAIL + 8), 0xFFFF);
    // Nothing else of the head and tail is written.
    EXPECT_EQ(m.read16(HEAD + 10), 0xA5A5);
    EXPECT_EQ(m.read32(TAIL + 12), 0xA5A5A5A5u);

    for (const Standing& t : standing_tasks) {
        SCOPED_TRACE(::testing::Message() << "block $" << std::hex << t.block);
        EXPECT_EQ(m.read32(t.block), t.handler);
        EXPECT_EQ(m.read16(t.block + 8), t.priority);
        EXPECT_EQ(m.read16(t.block + 10), t.parent);
        EXPECT_EQ(m.read32(t.block + 24), 0u);           // first half of the tag cleared
        EXPECT_EQ(m.read32(t.block + 12), 0xA5A5A5A5u);  // kept from the previous owner
    }
    EXPECT_EQ(m.read32(0x101300), 0xA5A5A5A5u);  // the first block not handed out

    const std::vector<uint32_t> order = {HEAD,     0x100300, 0x100400, 0x100500, 0x100600, 0x100700,
                                         0x100800, 0x100900, 0x100A00, 0x100B00, 0x100C00, 0x100D00,
                                         0x100E00, 0x100F00, 0x101200, 0x101000, 0x101100, TAIL};
    EXPECT_EQ(active_list(m), order);
    for (size_t i = 1; i < order.size(); ++i)
        EXPECT_EQ(0x100000u + m.read16(order[i] + 6), order[i - 1]) << "prev link of block " << i;

    EXPECT_EQ(m.a(4), 0x00100800u);
    EXPECT_EQ(m.a(7), sp);
    EXPECT_EQ(m.a(6), 0x0006C070u);
    EXPECT_EQ(m.d(6), 0u);
    EXPECT_EQ(m.a(1), 0x00101200u);
    EXPECT_EQ(m.a(0), 0x00100200u);
    EXPECT_EQ(m.d(7), 0u);
    EXPECT_EQ(m.a(2), 0x00100000u);
    EXPECT_EQ(m.d(0), 0x00101000u);
    EXPECT_EQ(m.d(1) & 0xFFFF, 0x0F00u);
    EXPECT_EQ(m.flag(FLAG_N), 0);
    EXPECT_EQ(m.flag(FLAG_Z), 1);
    EXPECT_EQ(m.flag(FLAG_V), 0);
    EXPECT_EQ(m.flag(FLAG_C), 0);
    EXPECT_EQ(m.flag(FLAG_X), 0);

    // 1954 to the first call, 714 from the return points, 16 for the RTS, and 16 creations of
    // 398 + 38k cycles (31 + 3k instructions) with k = 0..12, 13, 14, 13 tasks walked over.
    EXPECT_EQ(cpu.cycles, 1954 + 714 + 16 + 16 * 398 + 38 * 118);
    EXPECT_EQ(cpu.instr_count, 214u + 67 + 1 + 16 * 31 + 3 * 118);
}

TEST(TaskInit, CallingAgainRebuildsTheSameStateWhateverTheListHeld) {
    GameMachine once;
    ASSERT_TRUE(once.call(INIT));

    GameMachine twice;
    ASSERT_TRUE(twice.call(INIT));
    // Some later game state: a block released, indices moved, blocks rewritten.
    twice.write16(FREE_TAKE, 40);
    twice.write16(FREE_PUT, 7);
    twice.write16(TASK_COUNT, 5);
    twice.write16(FREE_RING + 4, 0x0C00);
    twice.write16(0x100300 + 4, 0x0200);
    twice.write32(0x100900, 0x00001326);
    ASSERT_TRUE(twice.call(INIT));

    EXPECT_EQ(task_memory(twice), task_memory(once));
    EXPECT_EQ(twice.a(7), once.a(7));
}

// The first block on its own: the ring loop, the counters, head and tail, then the call that
// creates task 1.
TEST(TaskInit, FirstBlockEndsAtTheFirstCreation) {
    GameMachine m;
    const uint32_t sp = m.a(7);
    m.run_block(INIT);
    EXPECT_EQ(m.pc(), CREATE_TASK);
    EXPECT_EQ(m.a(7), sp - 4);
    EXPECT_EQ(m.read32(sp - 4), 0x0000142Cu);
    EXPECT_EQ(cpu.cycles, 1954);
    EXPECT_EQ(cpu.instr_count, 214u);

    expect_fresh_ring(m);
    EXPECT_EQ(m.read16(FREE_TAKE), 2);
    EXPECT_EQ(m.read16(FREE_PUT), 0);
    EXPECT_EQ(m.read16(TASK_COUNT), 2);
    EXPECT_EQ(m.read32(HEAD), 0x00001228u);
    EXPECT_EQ(m.read16(HEAD + 4), 0x0200);
    EXPECT_EQ(m.read16(HEAD + 6), 0xFFFF);
    EXPECT_EQ(m.read16(HEAD + 8), 0x0000);
    EXPECT_EQ(m.read32(TAIL), 0x0000122Au);
    EXPECT_EQ(m.read16(TAIL + 4), 0xFFFF);
    EXPECT_EQ(m.read16(TAIL + 6), 0x0100);
    EXPECT_EQ(m.read16(TAIL + 8), 0xFFFF);

    EXPECT_EQ(m.a(6), 0x00031548u);
    EXPECT_EQ(m.d(7), 0x00001500u);  // $FFFF from the loop, then task 1's priority
    EXPECT_EQ(m.d(6), 0u);
    EXPECT_EQ(m.d(0), 0x00100100u);
    EXPECT_EQ(m.a(0), 0x00100200u);
    EXPECT_EQ(m.flag(FLAG_N), 0);
    EXPECT_EQ(m.flag(FLAG_Z), 1);
    EXPECT_EQ(m.flag(FLAG_X), 0);
}

TEST(TaskInit, RingLoopCutByTheBudgetResumesToTheSameResult) {
    GameMachine whole;
    whole.run_block(INIT);

    GameMachine cut;
    // Stops after the fifth pass of the loop: 28 + 5 * 26 cycles.
    cut.run_block(INIT, 28 + 5 * 26);
    EXPECT_EQ(cut.pc(), RING_LOOP);
    EXPECT_EQ(cut.d(7) & 0xFFFF, 0x3Au);
    EXPECT_EQ(cut.a(6), FREE_RING + 10);
    EXPECT_EQ(cut.d(0), 0x00100600u);
    EXPECT_EQ(cpu.cycles, 158);
    EXPECT_EQ(cpu.instr_count, 18u);

    cut.run_block(RING_LOOP);
    EXPECT_EQ(cut.pc(), CREATE_TASK);
    EXPECT_EQ(cpu.cycles, 1954);
    EXPECT_EQ(cpu.instr_count, 214u);
    EXPECT_EQ(task_memory(cut), task_memory(whole));
    EXPECT_EQ(cut.read32(cut.a(7)), 0x0000142Cu);
}

// Entered at the loop head with D7 = k: k + 1 more ring words, then the rest of the block.
TEST(TaskInit, LoopHeadEntryCostsFollowTheCounter) {
    for (uint16_t k : {0, 1, 63}) {
        SCOPED_TRACE(k);
        GameMachine m;
        m.d(7) = 0xABCD0000u | k;
        m.d(0) = 0x00104000u - 0x100u * k;
        m.a(6) = FREE_RING + 2 * (63 - k);
        m.run_block(RING_LOOP);
        EXPECT_EQ(m.pc(), CREATE_TASK);
        EXPECT_EQ(cpu.cycles, 26 * k + 288);
        EXPECT_EQ(cpu.instr_count, 3u * k + 22);
        EXPECT_EQ(m.read16(FREE_RING + 2 * 63), 0x4000);
        EXPECT_EQ(m.read16(FREE_RING + 2 * (63 - k)), 0x4000 - 0x100 * k);
        EXPECT_EQ(m.d(7), 0xABCD1500u);  // the loop left $FFFF, task 1's priority replaced it
    }
}

// Inside the LEA: ABCD D0,D0 doubles D0's low byte in decimal with X as carry in, then the
// loop stores from there.
TEST(TaskInit, EntryInsideTheRingLeaRunsAbcdFirst) {
    struct Case {
        uint8_t x, byte, doubled;
    };
    for (const Case& c : {Case{0, 0x25, 0x50}, Case{1, 0x25, 0x51}, Case{0, 0x45, 0x90}}) {
        SCOPED_TRACE(::testing::Message() << "byte " << int(c.byte) << " X " << int(c.x));
        GameMachine m;
        m.d(0) = 0x00000100u | c.byte;
        m.d(7) = 0;
        m.a(6) = 0x105000;
        m.flag(FLAG_X) = c.x;
        m.run_block(0x0013C0);
        EXPECT_EQ(m.read16(0x105000), 0x0100 | c.doubled);
        EXPECT_EQ(m.pc(), CREATE_TASK);
        EXPECT_EQ(cpu.cycles, 6 + 288);
        EXPECT_EQ(cpu.instr_count, 23u);
    }
}

// Each return point sets up the next standing task and calls create_task.
TEST(TaskInit, ReturnPointsLoadTheNextTaskAndCallCreate) {
    enum A4Use { KEEP, LOAD, SAVE_AND_LOAD, POP_PUSH, FROM_A1, POP };
    struct Row {
        uint32_t entry, handler;
        uint16_t priority;
        bool parent_from_a4;
        A4Use a4;
        uint32_t new_a4;
        uint32_t returns_to;
        int64_t cycles;
        uint64_t instructions;
    };
    const Row rows[] = {
        {0x00142C, 0x00E162, 0x1600, false, KEEP, 0, 0x00143C, 42, 4},
        {0x00143C, 0x00E162, 0x1610, false, KEEP, 0, 0x00144C, 42, 4},
        {0x00144C, 0x00122C, 0x1620, true, SAVE_AND_LOAD, 0x100400, 0x001462, 62, 6},
        {0x001462, 0x00122C, 0x1630, true, LOAD, 0x100500, 0x001474, 46, 5},
        {0x001474, 0x0316C6, 0x1F00, false, KEEP, 0, 0x001484, 42, 4},
        {0x001484, 0x02CC7E, 0x3000, false, KEEP, 0, 0x001494, 42, 4},
        {0x001494, 0x00FF38, 0x4000, false, POP_PUSH, 0, 0x0014AC, 78, 6},
        {0x0014AC, 0x00FF1C, 0x4100, true, FROM_A1, 0, 0x0014BE, 46, 5},
        {0x0014BE, 0x00FF1C, 0x4200, true, KEEP, 0, 0x0014CE, 42, 4},
        {0x0014CE, 0x00FF1C, 0x4300, true, KEEP, 0, 0x0014DE, 42, 4},
        {0x0014DE, 0x00FF1C, 0x4400, true, KEEP, 0, 0x0014EE, 42, 4},
        {0x0014EE, 0x00FF1C, 0x4500, true, KEEP, 0, 0x0014FE, 42, 4},
        {0x0014FE, 0x02FF2A, 0xF000, false, POP, 0, 0x001512, 62, 5},
        {0x001512, 0x06AF68, 0xFFF0, false, KEEP, 0, 0x001522, 42, 4},
        {0x001522, 0x06C070, 0xE000, false, KEEP, 0, 0x001532, 42, 4},
    };
    constexpr uint32_t SP = 0x10F000, SAVED_A4 = 0x00100800, STALE = 0x12345678;
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "entry $" << std::hex << r.entry);
        GameMachine m;
        m.a(7) = SP;
        m.write32(SP, SAVED_A4);  // the caller's A4 as task 4 saved it
        // A4 with bit 31 set shows the flags of MOVE.L A4,D6 where the row keeps A4.
        m.a(4) = 0x80100A00u;
        m.a(1) = 0x00100A00u;
        m.a(6) = STALE;
        m.d(6) = STALE;
        m.d(7) = 0xABCD0000u;
        m.flag(FLAG_X) = 1;
        m.run_block(r.entry);

        uint32_t a4 = 0x80100A00u, sp_after_setup = SP;
        switch (r.a4) {
        case KEEP: break;
        case LOAD: a4 = r.new_a4; break;
        case SAVE_AND_LOAD:
            a4 = r.new_a4;
            sp_after_setup = SP - 4;
            EXPECT_EQ(m.read32(SP - 4), 0x80100A00u);  // the caller's A4 on the stack
            break;
        case POP_PUSH:
            a4 = SAVED_A4;
            EXPECT_EQ(m.read32(SP), SAVED_A4);  // taken and put back: it stays saved
            break;
        case FROM_A1: a4 = 0x00100A00u; break;
        case POP:
            a4 = SAVED_A4;
            sp_after_setup = SP + 4;
            break;
        }
        EXPECT_EQ(m.a(4), a4);
        EXPECT_EQ(m.a(6), r.handler);
        EXPECT_EQ(m.d(7), 0xABCD0000u | r.priority);
        EXPECT_EQ(m.d(6), r.parent_from_a4 ? a4 : 0u);
        EXPECT_EQ(int(m.flag(FLAG_N)), r.parent_from_a4 ? int(a4 >> 31) : 0);
        EXPECT_EQ(m.flag(FLAG_Z), r.parent_from_a4 ? 0 : 1);
        EXPECT_EQ(m.flag(FLAG_V), 0);
        EXPECT_EQ(m.flag(FLAG_C), 0);
        EXPECT_EQ(m.flag(FLAG_X), 1);
        EXPECT_EQ(m.pc(), CREATE_TASK);
        EXPECT_EQ(m.a(7), sp_after_setup - 4);
        EXPECT_EQ(m.read32(sp_after_setup - 4), r.returns_to);
        EXPECT_EQ(cpu.cycles, r.cycles);
        EXPECT_EQ(cpu.instr_count, r.instructions);
    }
}

}  // namespace
