// The task system at its edges: both free-ring indexes wrap from 63 to 0 (creation takes ring
// word 63, removal puts into it); a scheduler pass steps over the blocks of paused bands, with
// the values the game stores ($FFFE: only band 0 runs; $7FFE: bands 0 and 15 run), while the
// pending handler switches of stepped-over blocks are still committed at the end; and a handler
// change waits while a switch is pending.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_machine.h"

namespace {

constexpr uint32_t RUN_TASKS = 0x0011BC, CREATE_TASK = 0x00126E, REMOVE_TASK = 0x001326;
constexpr uint32_t HEAD = 0x100100, TAIL = 0x100200;
constexpr uint32_t FREE_RING = 0x104100, FREE_TAKE = 0x104180, FREE_PUT = 0x104182, TASK_COUNT = 0x104184;
constexpr uint32_t PAUSED_BANDS = 0x10418A, BAND_SKIP = 0x1056BE;
constexpr uint32_t HEAD_HANDLER = 0x001228, TAIL_HANDLER = 0x00122A, NULL_HANDLER = 0x00122C;

void write_block(GameMachine& m, uint32_t block, uint32_t handler, uint16_t next, uint16_t prev,
                 uint16_t priority) {
    m.write32(block, handler);
    m.write16(block + 4, next);
    m.write16(block + 6, prev);
    m.write16(block + 8, priority);
}

// The state that the task system's initialisation leaves before its first creation.
void fresh_task_system(GameMachine& m) {
    for (uint32_t i = 0; i < 64; ++i) m.write16(FREE_RING + 2 * i, static_cast<uint16_t>(0x100 * (i + 1)));
    m.write16(FREE_TAKE, 2);
    m.write16(FREE_PUT, 0);
    m.write16(TASK_COUNT, 2);
    write_block(m, HEAD, HEAD_HANDLER, 0x0200, 0xFFFF, 0x0000);
    write_block(m, TAIL, TAIL_HANDLER, 0xFFFF, 0x0100, 0xFFFF);
}

void create(GameMachine& m, uint32_t handler, uint16_t priority) {
    m.a(6) = handler;
    m.d(7) = priority;
    m.d(6) = 0;
    ASSERT_TRUE(m.call(CREATE_TASK));
}

std::vector<uint32_t> active_list(const GameMachine& m) {
    std::vector<uint32_t> out;
    for (uint32_t b = HEAD;; b = 0x100000 + m.read16(b + 4)) {
        out.push_back(b);
        if (m.read16(b + 4) == 0xFFFF || out.size() > 70) break;
    }
    return out;
}

TEST(TaskFreeRing, BothIndexesWrapFrom63To0) {
    {
        SCOPED_TRACE("creation takes ring word 63");
        GameMachine m;
        fresh_task_system(m);
        m.write16(FREE_TAKE, 63);
        m.write16(FREE_PUT, 5);  // not empty
        m.write16(FREE_RING + 2 * 63, 0x0700);
        create(m, NULL_HANDLER, 0x1500);
        EXPECT_EQ(m.a(1), 0x100700u) << "the block of ring word 63";
        EXPECT_EQ(active_list(m), (std::vector<uint32_t>{HEAD, 0x100700, TAIL}));
        EXPECT_EQ(m.read16(FREE_TAKE), 0);
        EXPECT_EQ(m.read16(FREE_PUT), 5);
        EXPECT_EQ(m.read16(TASK_COUNT), 3);
    }
    {
        SCOPED_TRACE("removal puts into ring word 63");
        GameMachine m;
        fresh_task_system(m);
        create(m, NULL_HANDLER, 0x1500);
        m.write16(FREE_PUT, 63);
        m.a(4) = 0x100300;
        ASSERT_TRUE(m.call(REMOVE_TASK));
        EXPECT_EQ(active_list(m), (std::vector<uint32_t>{HEAD, TAIL}));
        EXPECT_EQ(m.read16(FREE_RING + 2 * 63), 0x0300);
        EXPECT_EQ(m.read16(FREE_PUT), 0);
        EXPECT_EQ(m.a(0), FREE_RING + 2 * 63) << "A0: the ring word written";
        EXPECT_EQ(m.d(0) & 0xFFFF, 2u * 63) << "D0: twice the index";
    }
}

// A pass over head (band 0), tasks of bands 1 and 8, and tail (band 15). Every handler is stood
// in for and records its block; the band-1 task has a handler switch pending.
TEST(TaskPausedBands, APassCallsOnlyTheHandlersOfRunningBands) {
    constexpr uint32_t BAND1_HANDLER = 0x0FE000, BAND8_HANDLER = 0x0FE100, SWITCHED_HANDLER = 0x0FE200;
    constexpr uint32_t BAND1 = 0x100300, BAND8 = 0x100400;
    struct Case {
        uint16_t paused;
        std::vector<uint32_t> called;
        uint16_t band_skip_after;  // $FFFF when the pass ends stepping over the tail's band
    };
    const Case cases[] = {
        {0x0000, {HEAD, BAND1, BAND8, TAIL}, 0},
        {0xFFFE, {HEAD}, 0xFFFF},
        {0x7FFE, {HEAD, TAIL}, 0},
        {0x0002, {HEAD, BAND8, TAIL}, 0},
        {0x8100, {HEAD, BAND1}, 0xFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "task_paused_bands $" << std::hex << c.paused);
        GameMachine m;
        fresh_task_system(m);
        create(m, BAND1_HANDLER, 0x1500);
        create(m, BAND8_HANDLER, 0x8100);
        ASSERT_EQ(active_list(m), (std::vector<uint32_t>{HEAD, BAND1, BAND8, TAIL}));
        m.write32(BAND1 + 12, 0x80000000u | SWITCHED_HANDLER);
        m.write16(PAUSED_BANDS, c.paused);
        std::vector<uint32_t> called;
        for (uint32_t handler : {HEAD_HANDLER, TAIL_HANDLER, BAND1_HANDLER, BAND8_HANDLER})
            m.stand_in(handler, [&called](GameMachine& g) { called.push_back(g.a(4)); });
        ASSERT_TRUE(m.call(RUN_TASKS));
        EXPECT_EQ(called, c.called);
        EXPECT_EQ(m.read16(BAND_SKIP), c.band_skip_after);
        EXPECT_EQ(m.read32(BAND1), SWITCHED_HANDLER) << "the pending switch is committed, paused or not";
        EXPECT_EQ(m.a(4), TAIL);
    }
}

TEST(TaskHandlerSwitch, SetTaskHandlerWritesNothingWhileASwitchIsPending) {
    constexpr uint32_t SET_TASK_HANDLER = 0x0012E8, BLOCK = 0x100300;
    struct Case {
        const char* what;
        uint32_t pending;          // the long at +12 before
        uint32_t handler, pending_after;
    };
    const Case cases[] = {
        {"bit 31 set: nothing written", 0x80012345u, 0x00122C, 0x80012345u},
        {"bit 31 clear: continuation, then handler", 0x40012345u, 0x023456, 0x034567},
        {"nothing pending", 0, 0x023456, 0x034567},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        write_block(m, BLOCK, 0x00122C, 0x0200, 0x0100, 0x1500);
        m.write16(BLOCK + 10, 0x8000);  // a parent word with its top bit set next to +12
        m.write32(BLOCK + 12, c.pending);
        m.a(4) = BLOCK;
        m.d(0) = 0x023456;
        m.d(1) = 0x034567;
        ASSERT_TRUE(m.call(SET_TASK_HANDLER));
        EXPECT_EQ(m.read32(BLOCK), c.handler);
        EXPECT_EQ(m.read32(BLOCK + 12), c.pending_after);
    }
}

}  // namespace
