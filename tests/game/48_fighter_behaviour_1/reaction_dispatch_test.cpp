// Reaction state dispatch through reaction_state_table and the two reaction action routines.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

// Checks how the reaction state in +170 chooses a handler or an action. The dispatch turns the
// state into an offset into a table of addresses and calls the handler found there with the other
// fighter in A3. The action routines turn it into an action number instead, one by adding it to a
// base that the CHOOSE routine returns, the other by reading a word table indexed by the class in
// +171 and the state. Both set bit 6 of +127 and pass the number on in D0.
constexpr uint32_t DISPATCH = 0x0328AE, CALL_LONG = 0x0328BC, BY_DIRECTION_CALL = 0x0329CC,
                   FROM_TABLE_CALL = 0x0329D2, BY_DIRECTION = 0x032ABC, FROM_TABLE = 0x032B2C;
constexpr uint32_t STATE_TABLE = 0x0328C8, ACTION_TABLE = 0x03313C, HANDLER = 0x0FF000;
constexpr uint32_t CHOOSE = 0x060236, SET_ACTION = 0x00E9DC;

TEST(ReactionDispatch, HandlerOfTheStateWithTheOtherFighterInA3) {
    for (uint8_t state : {0, 1, 2, 3}) {
        SCOPED_TRACE(int(state));
        Fighters f;
        // The table is placed: the ROM's own four handlers, each stood in.
        uint32_t handlers[4];
        for (uint32_t s = 0; s < 4; ++s) handlers[s] = f.m.read32(STATE_TABLE + 4 * s);
        uint32_t d0 = 0, a3 = 0;
        for (uint32_t handler : handlers)
            f.record(handler, [&d0, &a3](GameMachine& g) {
                d0 = g.d(0);
                a3 = g.a(3);
            });
        f.m.write8(P1 + 170, state);
        // All ones, so that D0 = 4 * state at the handler also shows the upper bits being cleared.
        f.m.d(0) = 0xFFFFFFFF;
        ASSERT_TRUE(f.m.call(DISPATCH));
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].target, handlers[state]);
        EXPECT_EQ(f.calls[0].return_address, 0x0328C6u);
        EXPECT_EQ(d0, 4u * state);
        EXPECT_EQ(a3, P2);
    }
}

TEST(ReactionDispatch, LongTableEntryCallsTheIndexedLong) {
    Fighters f;
    f.record(HANDLER);
    f.m.write32(0x102008, HANDLER);
    f.m.a(0) = 0x102000;
    f.m.d(0) = 2;  // the whole D0 is added to A0 after the doubling
    ASSERT_TRUE(f.m.call(CALL_LONG));
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.m.a(0), HANDLER);
}

struct Reactions : Fighters {
    uint16_t base = 0x0100;
    Reactions() {
        record(CHOOSE, [this](GameMachine& g) {
            // The high word is a marker: adding the state must leave it intact.
            g.d(0) = 0xABCD0000u | base;
            g.write8(g.a(4) + 171, 5);
        });
        record(SET_ACTION, [](GameMachine& g) { g.write16(g.a(4) + 96, static_cast<uint16_t>(g.d(0))); });
    }
};

TEST(ReactionDispatch, ActionByDirectionAddsTheStateMinusOne) {
    struct Case {
        uint8_t state;
        uint16_t base;
        bool set;
        uint16_t action;
    };
    // State 0 sets no action. From 1 on the action is base + state - 1, a word sum: $FFFF + 2
    // wraps to $0001 with no carry into the high word.
    const Case cases[] = {{0, 0x100, false, 0}, {1, 0x100, true, 0x100}, {2, 0x100, true, 0x101},
                          {3, 0x100, true, 0x102}, {3, 0xFFFF, true, 0x0001}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.state));
        Reactions r;
        r.base = c.base;
        r.m.write8(P1 + 170, c.state);
        r.m.write8(P1 + 127, 0);
        ASSERT_TRUE(r.m.call(BY_DIRECTION_CALL));
        EXPECT_EQ(r.calls.size(), c.set ? 2u : 1u);
        EXPECT_EQ(r.m.read8(P1 + 127), c.set ? 0x40 : 0);
        if (c.set) {
            EXPECT_EQ(r.m.read16(P1 + 96), c.action);
            EXPECT_EQ(r.m.d(0), 0xABCD0000u | c.action);
            EXPECT_EQ(r.calls[1].return_address, 0x032ADEu);
        } else {
            EXPECT_EQ(r.m.d(0), 0xABCD0000u | c.base);
        }
    }
}

TEST(ReactionDispatch, ActionFromTableByClassAndState) {
    struct Case {
        uint8_t cls, state;
        uint32_t offset;
        bool placed;  // the word is placed code: the ROM's own is the action
    };
    // The offset is class * 8 + state * 2, so class 5 and state 3 give 46. State 0 is an ordinary
    // column here, and class $1F reaches offset 250 without being limited.
    const Case cases[] = {{0, 0, 0, false}, {5, 3, 46, false}, {1, 2, 12, false}, {0x1F, 1, 0xFA, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.cls) << " " << int(c.state));
        Reactions r;
        // The word carries its own offset, $402E for 46, so a read from the wrong entry shows in
        // the action.
        uint16_t action = static_cast<uint16_t>(0x4000 + c.offset);
        if (c.placed) {
            action = r.m.read16(ACTION_TABLE + c.offset);
        } else {
            r.m.patch_rom(ACTION_TABLE + c.offset, {action});
        }
        r.m.write8(P1 + 171, c.cls);
        r.m.write8(P1 + 170, c.state);
        r.m.d(0) = 0x12340000;
        // Zeroed so that P2 can only come from the routine itself.
        r.m.a(3) = 0;
        r.m.write8(P1 + 125, 0);
        r.m.write8(P1 + 127, 0x81);
        ASSERT_TRUE(r.m.call(FROM_TABLE_CALL));
        EXPECT_EQ(r.m.read8(P1 + 127), 0xC1);  // bit 6 set before the action
        EXPECT_EQ(r.m.read8(P1 + 125), 0);
        EXPECT_EQ(r.m.read16(P1 + 96), action);
        EXPECT_EQ(r.m.d(0), 0x12340000u | action);
        EXPECT_EQ(r.m.a(3), P2);
        EXPECT_EQ(r.m.a(0), ACTION_TABLE);
        EXPECT_EQ(r.calls.back().return_address, 0x032B50u);
    }
}

}  // namespace
