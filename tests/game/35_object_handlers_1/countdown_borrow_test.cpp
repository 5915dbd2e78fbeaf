// The word countdowns of the stage objects end only on the borrow of the decrement: a count of
// $8000 or more goes on exactly as a count of 1 does (the same handler, the same calls), and only
// 0 takes the object into its next state.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "stage_object_services.h"

namespace {

using namespace stage_objects;

struct Pass {
    uint32_t handler;
    std::vector<uint32_t> calls;
    bool operator==(const Pass&) const = default;
};

// One pass of the handler with the count given; what it left and which services it called. The
// random spawner's next state runs on beyond the pass in this bare machine: for 0 the pass need not
// return, the calls it made up to then tell it apart.
Pass run(uint32_t handler, uint16_t count, uint16_t* count_after) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.write32(TASK + HANDLER, handler);
    m.write16(TASK + COUNTDOWN, count);
    m.write16(TASK + POS_X, 0x0200);  // well inside the screen: no removal by position
    m.write32(TASK + HEIGHT, 0);
    const bool returned = m.call(handler, 200'000);
    if (count != 0) {
        EXPECT_TRUE(returned);
    }
    *count_after = m.read16(TASK + COUNTDOWN);
    return {m.read32(TASK + HANDLER), s.routines()};
}

TEST(StageObjectCountdowns, EndOnlyOnTheBorrow) {
    const struct {
        const char* name;
        uint32_t handler;
    } rows[] = {
        {"side sinker wait", 0x014BA8},    {"left dash countdown", 0x014D14}, {"delayed left mover", 0x014D6C},
        {"flier drift", 0x014E72},         {"flier swoop", 0x014EAE},         {"flier sink", 0x014EF8},
        {"random spawner wait", 0x014FE4}, {"walker walk", 0x01516C},         {"walker run", 0x0151EC},
        {"leaping walker", 0x0152DE},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        uint16_t left = 0;
        const Pass one = run(row.handler, 1, &left);
        EXPECT_EQ(one.handler, row.handler);
        EXPECT_EQ(left, 0u);
        for (uint16_t count : {uint16_t{0x8000}, uint16_t{0x8001}, uint16_t{0xFFFF}}) {
            EXPECT_EQ(run(row.handler, count, &left), one) << std::hex << count;
            EXPECT_EQ(left, uint16_t(count - 1));
        }
        EXPECT_NE(run(row.handler, 0, &left), one) << "0 borrows and ends the state";
    }
}

}  // namespace
