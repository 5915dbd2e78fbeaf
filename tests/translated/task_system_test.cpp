// The pilot routines of the task system, run through the entry table from one entry to their
// caller's return: task creation by priority, the end-of-pass switch, a scheduler pass (also cut
// by the cycle budget and resumed), removal and frame waits, with the costs their paths state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "conformance.h"
#include "core/entry_table.h"
#include "machine/bus.h"

extern const EntryRecord entry_table[];
extern const size_t entry_table_count;

namespace {

constexpr uint32_t RETURN = 0x00FFF0;  // the caller's return address: no routine there
// Links inside a block are 16-bit offsets from 0x100000, so the tests write HEAD as 0x0100 and
// TAIL as 0x0200; 0xFFFF stands for no neighbour.
constexpr uint32_t HEAD = 0x100100, TAIL = 0x100200;
// The ring is 64 words, 0x80 bytes, so the take index lies directly behind its last word. Both
// indices count words, not bytes.
constexpr uint32_t FREE_RING = 0x104100, FREE_TAKE = 0x104180, FREE_PUT = 0x104182, TASK_COUNT = 0x104184;
constexpr uint32_t NULL_HANDLER = 0x00122C;

// The binary search needs entry_table sorted by ascending m68k_addr. Only an exact match counts:
// an address between two entries gives nullptr, not the routine before it.
NativeRoutine routine_at(uint32_t pc) {
    const EntryRecord* end = entry_table + entry_table_count;
    const EntryRecord* it = std::lower_bound(entry_table, end, pc,
                                             [](const EntryRecord& e, uint32_t a) { return e.m68k_addr < a; });
    return it != end && it->m68k_addr == pc ? it->routine : nullptr;
}

// Cycles and instructions are differences over one call(), so separate calls can be compared.
// blocks counts the native routines run, which rises when a loop is cut by the budget.
struct Call {
    int64_t cycles;
    uint64_t instructions;
    int blocks;
};

class TaskSystem : public ::testing::Test {
protected:
    // The bus must be set up before the first mem_write. A failed load is a fatal failure, after
    // which gtest skips the test body.
    void SetUp() override {
        std::string message;
        ASSERT_TRUE(load_conformance_images(MG_CONFORMANCE_PROG_IMAGE, MG_CONFORMANCE_SYS_IMAGE, images, message))
            << message;
        setup_conformance_bus(images);
        std::memset(get_work_ram(), 0, 0x10000);
        cpu = CpuState{};
        cpu.m68k_flags[FLAG_S] = 1;
        // A5 sits in the middle of the 64 KB at 0x100000, so signed 16-bit displacements reach all
        // of it: -0x7F00(A5) is HEAD.
        cpu.m68k_regs[REG_A0 + 5] = 0x108000;
        cpu.m68k_regs[REG_A7] = 0x10F000;
        // With this budget no loop is cut; the test of a cut pass sets its own.
        cpu.cycle_budget = INT64_MAX;
        // The state the task system's initialisation leaves before its first creation.
        for (uint32_t i = 0; i < 64; ++i) mem_write16(FREE_RING + 2 * i, static_cast<uint16_t>(0x100 * (i + 1)));
        // Ring slots 0 and 1 hold 0x0100 and 0x0200, the head and tail blocks already in use.
        // Taking therefore starts at slot 2, whose 0x0300 makes 0x100300 the first block handed
        // out, and the count starts at 2.
        mem_write16(FREE_TAKE, 2);
        mem_write16(FREE_PUT, 0);
        mem_write16(TASK_COUNT, 2);
        // Priority 0 at the head and 0xFFFF at the tail keep the tasks created in these tests
        // between the two.
        write_block(HEAD, 0x001228, 0x0200, 0xFFFF, 0x0000);
        write_block(TAIL, 0x00122A, 0xFFFF, 0x0100, 0xFFFF);
    }

    // Further fields the tests use: the parent word at +10, the requested handler with its flag
    // bits at +12 and the frame count byte at +20.
    static void write_block(uint32_t block, uint32_t handler, uint16_t next, uint16_t prev, uint16_t priority) {
        mem_write32(block, handler);
        mem_write16(block + 4, next);
        mem_write16(block + 6, prev);
        mem_write16(block + 8, priority);
    }

    // Calls the code at entry as a subroutine and runs routine after routine until it returns.
    Call call(uint32_t entry) {
        // The return address is pushed by hand, so the call instruction itself adds nothing to the
        // measured cycles or instructions.
        cpu.m68k_regs[REG_A7] -= 4;
        mem_write32(cpu.m68k_regs[REG_A7], RETURN);
        cpu.m68k_regs[REG_PC] = entry;
        // The first two fields hold the starting counters until the loop ends, then become
        // differences.
        Call run{cpu.cycles, cpu.instr_count, 0};
        // Each routine leaves the next address in PC, which picks the routine to run next. The
        // limit ends a run that never gets back to RETURN.
        while (cpu.m68k_regs[REG_PC] != RETURN && run.blocks < 10000) {
            NativeRoutine r = routine_at(cpu.m68k_regs[REG_PC]);
            if (!r) {
                ADD_FAILURE() << "no routine at " << std::hex << cpu.m68k_regs[REG_PC];
                break;
            }
            r();
            ++run.blocks;
        }
        run.cycles = cpu.cycles - run.cycles;
        run.instructions = cpu.instr_count - run.instructions;
        return run;
    }

    // Passes the handler in A6, the priority in D7 and the parent's block offset in D6. D7 comes
    // back as 0 on success and as 0xFFFFFFFF when no block is free.
    Call create(uint32_t handler, uint16_t priority, uint16_t parent = 0) {
        cpu.m68k_regs[REG_A0 + 6] = handler;
        cpu.m68k_regs[REG_D0 + 7] = priority;
        cpu.m68k_regs[REG_D0 + 6] = parent;
        return call(0x00126E);
    }

    // The active list from the head, as block addresses.
    static std::vector<uint32_t> active_list() {
        std::vector<uint32_t> out;
        // The ring has only 64 blocks, so a list longer than 70 must run in a circle; the size
        // limit ends the walk then.
        for (uint32_t b = HEAD;; b = 0x100000 + mem_read16(b + 4)) {
            out.push_back(b);
            if (mem_read16(b + 4) == 0xFFFF || out.size() > 70) break;
        }
        return out;
    }

    ConformanceImages images;
};

TEST_F(TaskSystem, CreationLinksByPriorityBehindEqualOnes) {
    Call first = create(NULL_HANDLER, 0x1500);
    EXPECT_EQ(cpu.m68k_regs[REG_A0 + 1], 0x100300u);
    EXPECT_EQ(first.cycles, 398);  // 398 + 38k with k = 0 tasks at or below the priority
    EXPECT_EQ(first.instructions, 31u);
    EXPECT_EQ(cpu.m68k_regs[REG_D0 + 7], 0u);
    Call second = create(NULL_HANDLER, 0x8100);
    EXPECT_EQ(second.cycles, 398 + 38);
    EXPECT_EQ(second.instructions, 31u + 3);
    // The new task goes past the equal 0x1500 one and stops before 0x8100, so k is 1 again and
    // block 0x100500 lands between 0x100300 and 0x100400.
    Call third = create(NULL_HANDLER, 0x1500, 0x0300);
    EXPECT_EQ(third.cycles, 398 + 38);
    EXPECT_EQ(active_list(), (std::vector<uint32_t>{HEAD, 0x100300, 0x100500, 0x100400, TAIL}));
    EXPECT_EQ(cpu.m68k_regs[REG_D0] & 0xFFFF, 0x0400u) << "D0: the block that follows the new one";
    EXPECT_EQ(cpu.m68k_regs[REG_D0 + 1] & 0xFFFF, 0x0300u) << "D1: the block that precedes it";
    EXPECT_EQ(cpu.m68k_regs[REG_A0 + 2], 0x100000u);
    EXPECT_EQ(mem_read16(0x100500 + 10), 0x0300) << "parent";
    EXPECT_EQ(mem_read16(FREE_TAKE), 5);
    EXPECT_EQ(mem_read16(TASK_COUNT), 5);
    EXPECT_EQ(cpu.m68k_flags[FLAG_Z], 1);
    EXPECT_EQ(cpu.m68k_flags[FLAG_X], 0);
}

TEST_F(TaskSystem, CreationFailsWhenNoBlockIsFree) {
    mem_write16(FREE_PUT, 2);  // take = put: empty ring
    Call run = create(NULL_HANDLER, 0x1500);
    EXPECT_EQ(cpu.m68k_regs[REG_D0 + 7], 0xFFFFFFFFu);
    EXPECT_EQ(cpu.m68k_regs[REG_D0] & 0xFFFF, 2u);
    EXPECT_EQ(cpu.m68k_flags[FLAG_N], 1);
    EXPECT_EQ(run.cycles, 54);
    EXPECT_EQ(run.instructions, 5u);
    EXPECT_EQ(active_list(), (std::vector<uint32_t>{HEAD, TAIL}));
}

TEST_F(TaskSystem, EndOfPassSwitchInstallsOrDropsRequests) {
    create(NULL_HANDLER, 0x1500);
    create(NULL_HANDLER, 0x1600);
    create(NULL_HANDLER, 0x1700);
    // Bit 31 of the long at +12 asks for a switch and bit 30 cancels it. The commit clears bit 31
    // in both cases but leaves bit 30, so 0xC0023456 becomes 0x40023456 and the old handler stays.
    mem_write32(0x100300 + 12, 0x80000000u | 0x012345);  // switch
    mem_write32(0x100400 + 12, 0xC0000000u | 0x023456);  // switch dropped
    mem_write32(0x100500 + 12, 0x034567);                // no request
    call(0x00122E);
    EXPECT_EQ(mem_read32(0x100300), 0x012345u);
    EXPECT_EQ(mem_read32(0x100300 + 12), 0x012345u);
    EXPECT_EQ(mem_read32(0x100400), NULL_HANDLER);
    EXPECT_EQ(mem_read32(0x100400 + 12), 0x40000000u | 0x023456);
    EXPECT_EQ(mem_read32(0x100500), NULL_HANDLER);
    EXPECT_EQ(cpu.m68k_regs[REG_A0 + 4], TAIL);
    EXPECT_EQ(cpu.m68k_regs[REG_D0], 0x0000FFFFu);
}

TEST_F(TaskSystem, APassOverHeadAndTailCommitsAndReturnsAtTheTail) {
    Call run = call(0x0011BC);
    EXPECT_EQ(cpu.m68k_regs[REG_A0 + 4], TAIL);
    EXPECT_EQ(cpu.m68k_regs[REG_D0], 0x0000FFFFu);
    EXPECT_EQ(cpu.m68k_flags[FLAG_Z], 1);
    EXPECT_EQ(cpu.m68k_regs[REG_A7], 0x10F000u);
    // Blocks end at each call and return: the pass, remove_requested_tasks, the pass, the head's
    // handler, the pass, the tail's handler, the pass, the commit, the pass's RTS.
    EXPECT_EQ(run.blocks, 9);
}

TEST_F(TaskSystem, APassCutByTheBudgetEndsWhereAnUncutOneDoes) {
    for (uint16_t p : {0x1500, 0x1500, 0x2000, 0x8100, 0x8100}) create(NULL_HANDLER, p);
    // Gives the commit loop a request to install, so the cut run also covers that path.
    mem_write32(0x100400 + 12, 0x80000000u | NULL_HANDLER);
    std::vector<uint8_t> ram(get_work_ram(), get_work_ram() + 0x10000);
    CpuState start = cpu;
    Call whole = call(0x0011BC);
    CpuState end = cpu;
    std::vector<uint8_t> end_ram(get_work_ram(), get_work_ram() + 0x10000);

    std::memcpy(get_work_ram(), ram.data(), ram.size());
    cpu = start;
    // The budget is part of CpuState, so it must be set after the saved state is copied back, or
    // the copy would undo it.
    cpu.cycle_budget = 0;  // every loop back-edge leaves and resumes at its head
    Call cut = call(0x0011BC);
    // Shows that the budget did cut the pass; without it the equalities below could hold for two
    // uncut runs.
    EXPECT_GT(cut.blocks, whole.blocks);
    EXPECT_EQ(cut.cycles, whole.cycles);
    EXPECT_EQ(cut.instructions, whole.instructions);
    // Registers and flags are compared rather than the whole CpuState, because the budgets of the
    // two runs differ.
    EXPECT_EQ(0, std::memcmp(cpu.m68k_regs, end.m68k_regs, sizeof end.m68k_regs));
    EXPECT_EQ(0, std::memcmp(cpu.m68k_flags, end.m68k_flags, sizeof end.m68k_flags));
    EXPECT_EQ(0, std::memcmp(get_work_ram(), end_ram.data(), end_ram.size()));
}

TEST_F(TaskSystem, RemovalUnlinksAndFreesTheBlock) {
    create(NULL_HANDLER, 0x1500);
    // Removal acts on the block in A4, here the one just created.
    cpu.m68k_regs[REG_A0 + 4] = 0x100300;
    Call run = call(0x001326);
    EXPECT_EQ(active_list(), (std::vector<uint32_t>{HEAD, TAIL}));
    EXPECT_EQ(mem_read16(TASK_COUNT), 2);
    EXPECT_EQ(mem_read16(FREE_RING + 0), 0x0300) << "stored at the old put index";
    EXPECT_EQ(mem_read16(FREE_PUT), 1);
    EXPECT_EQ(mem_read8(0x100300 + 21), 0);
    EXPECT_EQ(run.cycles, 196);
    EXPECT_EQ(run.instructions, 16u);
}

TEST_F(TaskSystem, RemovalByPriorityRangeKeepsTheBounds) {
    // The four tasks get blocks 0x100300 to 0x100600 in this order. The range includes both its
    // bounds, so the middle two go and the neighbours one step outside stay.
    for (uint16_t p : {0x8FFF, 0x9000, 0x9FFF, 0xA000}) create(NULL_HANDLER, p);
    cpu.m68k_regs[REG_D0] = 0x9000;
    cpu.m68k_regs[REG_D0 + 1] = 0x9FFF;
    // This call only records the range from D0 and D1; the next one, at 0x001372, removes the
    // tasks.
    EXPECT_EQ(call(0x001362).cycles, 60);
    call(0x001372);
    EXPECT_EQ(active_list(), (std::vector<uint32_t>{HEAD, 0x100300, 0x100600, TAIL}));
    EXPECT_EQ(cpu.m68k_regs[REG_A0 + 4], TAIL);
    Call again = call(0x001372);  // the request was consumed
    EXPECT_EQ(again.cycles, 46);
}

TEST_F(TaskSystem, FrameWaitCountsDownThenInstallsTheContinuation) {
    uint32_t block = 0x100300;
    cpu.m68k_regs[REG_A0 + 4] = block;
    cpu.m68k_regs[REG_A0] = 0x012340;  // continuation
    cpu.m68k_regs[REG_D0] = 0x0103;    // only the low byte counts
    EXPECT_EQ(call(0x0012FC).cycles, 90);
    EXPECT_EQ(mem_read8(block + 20), 3);
    EXPECT_EQ(mem_read32(block), 0x001318u);
    // The count of 3 needs three calls: two only count down, and the third reaches zero and puts
    // the continuation back as the handler, hence its higher cost.
    EXPECT_EQ(call(0x001318).cycles, 42);
    EXPECT_EQ(call(0x001318).cycles, 42);
    EXPECT_EQ(call(0x001318).cycles, 68);
    EXPECT_EQ(mem_read32(block), 0x012340u);
    // The 68000 is big-endian, so this byte holds bit 31 of the request long. The handler below
    // stays the continuation instead of becoming 0x001318 again.
    mem_write8(block + 12, 0x80);  // a pending switch: the service writes nothing
    EXPECT_EQ(call(0x0012FC).cycles, 40);
    EXPECT_EQ(mem_read32(block), 0x012340u);
}

}  // namespace
