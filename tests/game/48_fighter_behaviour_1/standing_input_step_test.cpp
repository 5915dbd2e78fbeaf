// The standing state's input step: hold timer, action requests, special states, the decoded input
// (command, direction handler or reactions by direction code) and the frame test; with the
// standing-state continuations and the entries inside its instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

// Drives the standing state's per-frame step through its exits: a dispatched request, a special
// state, a command, a direction handler or a plain frame. Standing replaces the called routines
// with hooks whose answers come from its fields, mostly through the Z flag, so a test picks a path
// by setting those fields before run(). Paths are told apart by the recorded targets and, where
// several share a target, by the return addresses. The last tests enter at a continuation or
// inside an instruction, and check the altered operation as well as the path that follows.
constexpr uint32_t INPUT_STEP = 0x031D88, TIMER = 0x031E4A, TAIL_INSIDE = 0x031E2E, LIST_INSIDE = 0x031E3A,
                   TYPE_22_INSIDE = 0x031E7C, CONT = 0x03234E, CONT_INSIDE = 0x032342, CONT_LIST_INSIDE = 0x03241A;
constexpr uint32_t GET_REQUEST = 0x0448A8, LOOKUP = 0x0311DC, DISPATCH = 0x0448C2, CODE_20 = 0x0398EE,
                   CODE_22_A = 0x0394E6, CODE_22_B = 0x039558, MOVE_INDEX_STATE = 0x044442,
                   SLOT_BYTES = 0x031E9A, BUTTON = 0x031ED4, DIRECTION = 0x0320D2, COMMAND = 0x031EFA,
                   SELECT = 0x03237C, SET_ACTION = 0x00E9DC, UPDATE = 0x00EA14, HIT_LIST = 0x031120,
                   DISPATCH_170 = 0x0328AE;
constexpr uint32_t HANDLER = 0x0FF000, HANDLER_3 = 0x0FF100;

struct Standing : Fighters {
    bool request = false, move_found = false;
    uint8_t button = 0, code = 0;
    bool changed = false;
    Standing() {
        // Z clear means that there is a request, Z set that there is none. The lookup, button and
        // direction hooks follow the same rule.
        record(GET_REQUEST, [this](GameMachine& g) { set_ccr(g, request ? 0 : 0x04); });
        record(LOOKUP, [this](GameMachine& g) { set_ccr(g, move_found ? 0 : 0x04); });
        record({DISPATCH, CODE_20, CODE_22_A, CODE_22_B, MOVE_INDEX_STATE, SLOT_BYTES, COMMAND, UPDATE, HIT_LIST,
                DISPATCH_170, HANDLER, HANDLER_3});
        // The button code is passed in +130, while Z only says whether it is nonzero.
        record(BUTTON, [this](GameMachine& g) {
            g.write8(g.a(4) + 130, button);
            set_ccr(g, button ? 0 : 0x04);
        });
        // Two separate answers: D0 carries the direction code, and Z is clear only if the
        // direction changed. The reaction tests rely on a code with no change.
        record(DIRECTION, [this](GameMachine& g) {
            g.d(0) = code;
            set_ccr(g, changed ? 0 : 0x04);
        });
        // Only the low word is replaced, as a word move would do. The fixed 0x50 lets tests choose
        // whether the selected action equals the one in +96.
        record(SELECT, [](GameMachine& g) { g.d(0) = (g.d(0) & 0xFFFF0000) | 0x0050; });
        record(SET_ACTION, [](GameMachine& g) {
            g.write16(g.a(4) + 96, static_cast<uint16_t>(g.d(0)));
            EXPECT_TRUE(g.read8(g.a(4) + 127) & 0x40);  // set before every action
        });
        // A button code runs the command dispatch inline: its grid table (stood in) names a grid
        // of zeros in work RAM, and command 0's routine is HANDLER.
        record(0x031F4A, [](GameMachine& g) { g.a(1) = 0x102000; });
        m.write32(0x102000, 0x102100);
        // patch_rom takes 16-bit words, so the 32-bit address 0x0FF000 is written as 0x000F and
        // then 0xF000.
        m.patch_rom(0x031F60, {static_cast<uint16_t>(HANDLER >> 16), static_cast<uint16_t>(HANDLER)});
        m.patch_rom(0x031E86, {0x0001});  // stand_type_jump_table: type 0 -> 0, type 1 -> 1
        m.write8(P1 + 136, 1);
        // These bytes start as 0xFF so that clearing shows. The step may clear 0x108A9E and
        // 0x108A8B, but must leave the neighbour at 0x108A8A.
        m.write8(0x108A9D, 0xFF);
        m.write8(0x108A9E, 0xFF);
        m.write16(0x108A8A, 0xFFFF);
        m.write8(P1 + 183, 0x55);
    }
    std::vector<uint32_t> run() {
        EXPECT_TRUE(m.call(INPUT_STEP));
        return targets();
    }
};

TEST(StandingInputStep, HoldTimer) {
    struct Case {
        uint8_t flags, timer, after;
    };
    // Bit 1 of the flag byte sets the timer to 1 whatever it held, and 0xFD shows that no other
    // bit does so. Otherwise it counts down and stops at 0: 2 gives 1, and 0 stays 0. 0x80 also
    // gives 0, since as a signed byte it is already negative.
    const Case cases[] = {{0x02, 0, 1}, {0x02, 9, 1}, {0x00, 2, 1}, {0x00, 1, 0}, {0x00, 0, 0}, {0x00, 0x80, 0}, {0xFD, 3, 2}};
    for (const Case& c : cases) {
        Standing s;
        s.m.write8(0x10E003, c.flags);
        s.m.write8(P1 + 163, c.timer);
        ASSERT_TRUE(s.m.call(TIMER));
        EXPECT_EQ(s.m.read8(P1 + 163), c.after) << int(c.flags) << " " << int(c.timer);
    }
}

TEST(StandingInputStep, RequestsAndSpecialStates) {
    struct Case {
        const char* name;
        bool request, found;
        uint8_t timer, b214, b212, b188;
        uint32_t ends_at;  // the stood-in state the step jumps to, or UPDATE for the plain frame
    };
    const Case cases[] = {
        {"request without a move", true, false, 0, 0, 0, 0, DISPATCH},
        {"request whose move ran", true, true, 0, 0, 0, 0, UPDATE},
        {"code $20 with the timer", false, false, 3, 0x20, 0, 0, CODE_20},
        {"code $20 without the timer", false, false, 0, 0x20, 0, 0, UPDATE},
        {"code $22", false, false, 0, 0x22, 0, 0, CODE_22_A},
        {"+212 = 3 is ignored", false, false, 0, 0, 3, 0, UPDATE},
        {"+188 set", false, false, 0, 0, 0, 1, MOVE_INDEX_STATE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Standing s;
        s.request = c.request;
        s.move_found = c.found;
        s.m.write8(0x10E003, 0x02);  // the timer stays set
        s.m.write8(P1 + 163, c.timer);
        s.m.write8(P1 + 214, c.b214);
        s.m.write8(P1 + 212, c.b212);
        s.m.write8(P1 + 188, c.b188);
        s.m.write8(P1 + 163, c.timer);
        // The flag byte is 0 when the step runs, so the code $20 row depends on its own count of 3
        // and not on a timer set by bit 1.
        s.m.write8(0x10E003, 0);
        const std::vector<uint32_t> t = s.run();
        // The target is searched for anywhere in the list because a plain frame goes on from
        // UPDATE to HIT_LIST, so UPDATE is not the last call.
        EXPECT_NE(std::find(t.begin(), t.end(), c.ends_at), t.end());
        // A dispatched request leaves the step before the two bytes are cleared. When the lookup
        // ran a move instead, the step carries on and clears them.
        const bool cleared = c.ends_at != DISPATCH;
        EXPECT_EQ(s.m.read8(0x108A9D + 1), cleared ? 0 : 0xFF);
        EXPECT_EQ(s.m.read8(0x108A8A + 1), cleared ? 0 : 0xFF);
        EXPECT_EQ(s.m.read8(0x108A8A), 0xFF);
        // The value 3 must survive, while 1 and 2 are consumed, as SpecialActionsByByte212 checks.
        EXPECT_EQ(s.m.read8(P1 + 212), c.b212);
    }
}

TEST(StandingInputStep, Code22ChoosesByTheTypeTable) {
    for (uint8_t entry : {0, 1}) {
        Standing s;
        // The table has one byte per type, so type 4 reads offset 4. The patch is a big-endian
        // word, and the shift puts the entry in its first byte.
        s.m.patch_rom(0x031E86 + 4, {static_cast<uint16_t>(entry << 8)});
        s.m.write16(P1 + 16, 4);
        s.m.write8(P1 + 214, 0x22);
        const std::vector<uint32_t> t = s.run();
        EXPECT_EQ(t.back(), entry ? CODE_22_B : CODE_22_A);
    }
}

// +212 = 1 or 2: the special action's set-up, which runs on into the next state's code.
TEST(StandingInputStep, SpecialActionsByByte212) {
    for (uint8_t b212 : {1, 2}) {
        Standing s;
        s.m.write8(P1 + 212, b212);
        s.m.write8(P1 + 132, 0x80);
        s.m.write8(P1 + 88, 0x00);
        // A nonzero pattern in these longs separates fields that are cleared from fields left
        // alone: +52 is cleared for both values of +212, but +40 only for 2.
        for (uint32_t at : {40u, 52u, 56u, 60u, 68u, 72u, 76u, 80u, 216u, 220u}) s.m.write32(P1 + at, 0x1111);
        s.m.a(7) -= 4;
        // The call is built by hand, with a return address pushed and the program counter set,
        // because the set-up runs on into the next state's code. The run has to stop at SET_ACTION
        // and not wait for a return.
        s.m.write32(s.m.a(7), GameMachine::RETURN_SENTINEL);
        s.m.pc() = INPUT_STEP;
        ASSERT_TRUE(s.m.run_until(SET_ACTION));
        // Execution stopped on entry to SET_ACTION, so the top of the stack still holds its return
        // address, which tells the two set-ups apart.
        EXPECT_EQ(s.m.read32(s.m.a(7)), b212 == 1 ? 0x0370C0u : 0x0374D4u);
        EXPECT_EQ(s.m.d(0) & 0xFFFF, b212 == 1 ? 0x10u : 0x13u);
        EXPECT_EQ(s.m.read8(P1 + 212), 0);
        EXPECT_EQ(s.m.read8(P1 + 88), 0x80);
        EXPECT_EQ(s.m.read8(P1 + 89), 0x80);
        EXPECT_EQ(s.m.read8(P1 + 133), 0x80);
        EXPECT_EQ(s.m.read32(P1 + 190), b212 == 1 ? 0x01000000u : 0x02000000u);
        EXPECT_EQ(s.m.read32(P1 + 52), 0u);
        EXPECT_EQ(s.m.read32(P1 + 40), b212 == 1 ? 0x1111u : 0u);
        EXPECT_EQ(s.m.read8(P1 + 175), b212 == 1 ? 0 : 0xFF);
        EXPECT_TRUE(s.m.read8(P1 + 127) & 0x40);
    }
}

TEST(StandingInputStep, InputStartsACommandOrADirectionHandler) {
    struct Case {
        uint8_t button;
        bool changed;
        uint8_t code, b18;
        uint32_t target, ret;
    };
    // A button wins over a changed direction, as the second row shows. The first three rows reach
    // the same handler, so the return address is what separates the command dispatch from the
    // direction call.
    const Case cases[] = {
        {3, false, 0, 0, HANDLER, 0x031F48},
        {3, true, 4, 0, HANDLER, 0x031F48},
        {0, true, 4, 0, HANDLER, 0x0320C0},
        {0, true, 4, 3, HANDLER_3, 0x0320D0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.button) << " " << c.changed << " " << int(c.b18));
        Standing s;
        // Table entries are 4-byte addresses, so code 4 is at offset 16. Both tables are patched
        // in each case, so using the wrong one for +18 would reach the wrong handler.
        s.m.patch_rom(0x03214A + 16, {static_cast<uint16_t>(HANDLER >> 16), static_cast<uint16_t>(HANDLER)});
        s.m.patch_rom(0x03216E + 16, {static_cast<uint16_t>(HANDLER_3 >> 16), static_cast<uint16_t>(HANDLER_3)});
        s.button = c.button;
        s.changed = c.changed;
        s.code = c.code;
        s.m.write8(P1 + 18, c.b18);
        s.run();
        EXPECT_EQ(s.calls.back().target, c.target);
        EXPECT_EQ(s.calls.back().return_address, c.ret);
    }
}

TEST(StandingInputStep, ReactionsByDirectionCode) {
    struct Case {
        const char* name;
        uint8_t code;
        uint32_t bits;
        uint8_t b171, anim;
        std::vector<RecordedCall> calls;  // after the input routines
        uint32_t bits_after;
    };
    // For code 0 the state bits are tested in order: 0x88000080 has bits 31, 27 and 7 set, yet it
    // takes the bit 31 path and stays unchanged. In the bit 27, class and bit 7 cases, bit 7 of
    // +126 marks the animation end. Ended, a new action is selected and the bits become
    // 0x80000000; running, only the update and hit list are called and the bits stay.
    const Case cases[] = {
        {"other code", 3, 0, 0, 0, {{UPDATE, 0x031E36}, {HIT_LIST, 0x031E3C}}, 0},
        {"code 0, bit 31", 0, 0x88000080, 0, 0x80,
         {{SELECT, 0x03234E}, {SET_ACTION, 0x032362}, {UPDATE, 0x032368}, {HIT_LIST, 0x03236E}}, 0x88000080},
        {"code 0, bit 27 ended", 0, 0x08000000, 0, 0x80,
         {{SELECT, 0x032404}, {SET_ACTION, 0x032410}, {UPDATE, 0x032416}, {HIT_LIST, 0x03241C}}, 0x80000000},
        {"code 0, bit 27 running", 0, 0x08000000, 0, 0, {{UPDATE, 0x032416}, {HIT_LIST, 0x03241C}}, 0x08000000},
        {"code 0, bit 27 with bit 0", 0, 0x08000001, 0, 0, {{UPDATE, 0x032416}, {HIT_LIST, 0x03241C}}, 0x08000001},
        {"code 0, class ended", 0, 0, 4, 0x80,
         {{SELECT, 0x03245C}, {SET_ACTION, 0x032468}, {UPDATE, 0x03246E}, {HIT_LIST, 0x032474}}, 0x80000000},
        {"code 0, class running", 0, 0, 4, 0, {{UPDATE, 0x03246E}, {HIT_LIST, 0x032474}}, 0},
        {"code 0, bit 7 ended", 0, 0x80, 0, 0x80,
         {{SELECT, 0x0324B4}, {SET_ACTION, 0x0324C0}, {UPDATE, 0x0324C6}, {HIT_LIST, 0x0324CC}}, 0x80000000},
        {"code 0, bit 7 running", 0, 0x80, 0, 0, {{UPDATE, 0x0324C6}, {HIT_LIST, 0x0324CC}}, 0x80},
        {"code 0, attack bit 8 only", 0, 0x00000100, 0, 0x80,
         {{SELECT, 0x03234E}, {SET_ACTION, 0x032362}, {UPDATE, 0x032368}, {HIT_LIST, 0x03236E}}, 0x100},
        {"code 0, nothing", 0, 0, 0, 0,
         {{SELECT, 0x03234E}, {SET_ACTION, 0x032362}, {UPDATE, 0x032368}, {HIT_LIST, 0x03236E}}, 0},
        {"code 2, running hit state", 2, 0x40, 0, 0, {{UPDATE, 0x03263A}, {HIT_LIST, 0x032640}}, 0x40},
        {"code 2, no hit state", 2, 0, 0, 0,
         {{SELECT, 0x032628}, {SET_ACTION, 0x032634}, {UPDATE, 0x03263A}, {HIT_LIST, 0x032640}}, 0x10000000},
        {"code 6", 6, 0, 0, 0, {{UPDATE, 0x032898}, {HIT_LIST, 0x03289E}}, 0},
        {"code 8", 8, 0, 0, 0, {{UPDATE, 0x032898}, {HIT_LIST, 0x03289E}}, 0},
        {"code 5, nothing", 5, 0, 0, 0x80, {{UPDATE, 0x0327C4}, {HIT_LIST, 0x0327CA}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Standing s;
        s.code = c.code;
        s.m.write32(P1 + 190, c.bits);
        s.m.write8(P1 + 171, c.b171);
        s.m.write8(P1 + 126, c.anim);
        // This must differ from the 0x50 that the select hook returns, or the rows that expect
        // SET_ACTION would find the action already running and skip it.
        s.m.write16(P1 + 96, 0x0077);
        s.run();
        // Fewer than four calls would put begin() + 4 past the end of the vector, so the test must
        // stop here before building the tail.
        ASSERT_GE(s.calls.size(), 4u);
        const std::vector<RecordedCall> tail(s.calls.begin() + 4, s.calls.end());  // after request and input
        EXPECT_EQ(tail, c.calls);
        EXPECT_EQ(s.m.read32(P1 + 190), c.bits_after);
        EXPECT_EQ(s.m.read8(P1 + 183), 1);
    }
}

TEST(StandingInputStep, RunningActionIsNotRestarted) {
    Standing s;
    s.m.write16(P1 + 96, 0x0050);
    s.m.d(0) = 0x0050;
    // CONT is the address that SELECT returns to, so D0 already holds the chosen action. As it
    // equals +96, SET_ACTION is skipped and bit 6 of +127 stays clear.
    ASSERT_TRUE(s.m.call(CONT));
    EXPECT_EQ(s.targets(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
    EXPECT_EQ(s.m.read8(P1 + 127), 0);
}

TEST(StandingInputStep, EntriesInsideInstructions) {
    {
        Standing s;  // BCHG D4,(A0), then the plain frame
        s.m.a(0) = 0x102000;
        s.m.write8(0x102000, 0x01);
        // The bit number counts modulo 8 for a byte in memory, so 8 flips bit 0 and 0x01 becomes
        // 0x00.
        s.m.d(4) = 8;  // bit 0
        ASSERT_TRUE(s.m.call(TAIL_INSIDE));
        EXPECT_EQ(s.m.read8(0x102000), 0x00);
        EXPECT_EQ(s.targets(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
    }
    for (uint32_t entry : {LIST_INSIDE, CONT_LIST_INSIDE}) {
        Standing s;  // MOVE.B -(A0),-(A0), then the frame test
        // Each predecrement takes one byte: the read is at 0x102001 and the write at 0x102000,
        // where A0 ends.
        s.m.a(0) = 0x102002;
        s.m.write8(0x102001, 0x5A);
        s.m.write8(P1 + 175, 0);
        ASSERT_TRUE(s.m.call(entry));
        EXPECT_EQ(s.m.read8(0x102000), 0x5A);
        EXPECT_EQ(s.m.a(0), 0x102000u);
        EXPECT_EQ(s.m.read8(P1 + 183), 1);
        // Both entries are two bytes before HIT_LIST's return address, inside the call instruction
        // itself, so neither call is made and only the frame test runs.
        EXPECT_TRUE(s.calls.empty());
    }
    {
        Standing s;  // ORI.B #$E6,D3, then the jump to the second type-22 state
        s.m.d(3) = 0x01;
        ASSERT_TRUE(s.m.call(TYPE_22_INSIDE));
        EXPECT_EQ(s.m.d(3), 0xE7u);
        EXPECT_EQ(s.targets(), std::vector<uint32_t>{CODE_22_B});
    }
    for (uint8_t anim : {0x00, 0x80}) {
        Standing s;  // ORI.B #$80,D0, then the attack-bit-7 case by the animation end
        s.m.d(0) = 0x01;
        s.m.write8(P1 + 126, anim);
        // 0x55 has bit 7 clear, so the bit 7 case is reached through the entry point and not
        // through this field. The value also shows whether the bits were replaced.
        s.m.write32(P1 + 190, 0x55);
        ASSERT_TRUE(s.m.call(CONT_INSIDE));
        if (anim) {
            EXPECT_EQ(s.targets(), (std::vector<uint32_t>{SELECT, SET_ACTION, UPDATE, HIT_LIST}));
            EXPECT_EQ(s.m.read32(P1 + 190), 0x80000000u);
        } else {
            EXPECT_EQ(s.calls, (std::vector<RecordedCall>{{UPDATE, 0x0324C6}, {HIT_LIST, 0x0324CC}}));
            EXPECT_EQ(s.m.read32(P1 + 190), 0x55u);
        }
    }
}

}  // namespace
