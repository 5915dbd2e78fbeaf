// States that store the next state's handler and run on into its code in the same pass, and
// landings that run on into the resting state's step: each is one block from its entry up to
// the next call or return, and the neighbouring state's entry on the way does not cut it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "effect_fixture.h"

namespace {

using namespace effects;

constexpr uint32_t RETURN_ADDRESS = 0x00ABCDEF, MANAGER = PARENT;
constexpr uint32_t UPDATE_FIGHTER = 0x00EA14;

struct Case {
    const char* what;
    uint32_t entry;
    std::function<void(EffectRun&)> setup;
    uint32_t next_pc, pushed;  // pushed 0: the block ends at the caller's return
    uint32_t handler;          // the handler the block leaves in +0
};

TEST(StateHandOver, RunsIntoTheNextStateInTheSameBlock) {
    const auto managed = [](EffectRun& r) { r.set_parent(FIRST_FREE, MANAGER); };
    const auto greater = [](EffectRun& r) {
        r.m.flag(FLAG_Z) = 0;
        r.m.flag(FLAG_N) = 0;
        r.m.flag(FLAG_V) = 0;
    };
    const Case cases[] = {
        {"VOICE's first pass waits for phase 2", 0x06AA4A, managed, RETURN_ADDRESS, 0, 0x06AA68},
        {"FIX MESS after its message start", 0x06A9D6, managed, RETURN_ADDRESS, 0, 0x06A9DC},
        {"an actor after its action start", 0x06AC32, managed, RETURN_ADDRESS, 0, 0x06AC38},
        {"the picked action after its start", 0x06A53A, nullptr, UPDATE_FIGHTER, 0x06A56C, 0x06A540},
        {"the actor's hold", 0x06A5DC, nullptr, ADD_TO_DISPLAY_LIST, 0x06A5F4, 0x06A5EE},
        {"the parent's hold", 0x06A608, nullptr, ADD_TO_DISPLAY_LIST, 0x06A620, 0x06A61A},
        {"the cap after its landed action", 0x06A1EA, nullptr, UPDATE_OBJECT, 0x06A212, 0x06A20C},
        {"the cap still in the air", 0x06A1D6, greater, UPDATE_OBJECT, 0x06A212, 0},
        {"the sensu after its landed action", 0x06A2CA, nullptr, UPDATE_OBJECT, 0x06A2F2, 0x06A2EC},
        {"the sensu still in the air", 0x06A2B6, greater, UPDATE_OBJECT, 0x06A2F2, 0},
        {"a puff after its record", 0x069FF6, managed, SET_OBJECT_ACTION, 0x06A06A, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EffectRun r;
        r.m.a(4) = FIRST_FREE;
        r.m.a(7) -= 4;
        r.m.write32(r.m.a(7), RETURN_ADDRESS);
        const uint32_t stack = r.m.a(7);
        if (c.setup) c.setup(r);
        r.m.run_block(c.entry);
        EXPECT_EQ(r.m.pc(), c.next_pc);
        if (c.pushed) {
            EXPECT_EQ(r.m.a(7), stack - 4);
            EXPECT_EQ(r.m.read32(stack - 4), c.pushed);
        } else if (c.next_pc == RETURN_ADDRESS) {
            EXPECT_EQ(r.m.a(7), stack + 4);
        }
        if (c.handler) {
            EXPECT_EQ(r.m.read32(FIRST_FREE + HANDLER), c.handler);
        }
    }
}

}  // namespace
