// The request windows of the stationary body 2, the advancing follow-up and the follow-up move hand
// a pending request to lookup_move_for_request by BSR.W after a word BEQ: from the return point of
// get_action_request, with Z clear, one block of two instructions (12 + 18 cycles) pushes the
// window's next return point and leaves for the lookup.
#include <gtest/gtest.h>

#include <cstdint>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

constexpr uint32_t LOOKUP = 0x0311DC;

TEST(RequestLookupCall, IsAWordBranchAndABsr) {
    struct Case {
        const char* name;
        uint32_t request_return, lookup_return;
    };
    const Case cases[] = {
        {"stationary body 2", 0x03460C, 0x034614},
        {"advancing follow-up", 0x0378C8, 0x0378D0},
        {"follow-up move", 0x0348BC, 0x0348C4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fighters f;
        const uint32_t sp = f.m.a(7);
        set_ccr(f.m, 0);  // a request is pending
        f.m.d(1) = 5;
        const int64_t cycles = cpu.cycles;
        const uint64_t instructions = cpu.instr_count;
        f.m.run_block(c.request_return);
        EXPECT_EQ(f.m.pc(), LOOKUP);
        EXPECT_EQ(f.m.a(7), sp - 4);
        EXPECT_EQ(f.m.read32(sp - 4), c.lookup_return);
        EXPECT_EQ(cpu.cycles - cycles, 30);
        EXPECT_EQ(cpu.instr_count - instructions, 2u);
    }
}

}  // namespace
