// The sprite-block routine's tail: which path two bits of game_flags choose, the fixed blocks
// drawn in order from the first sprite number down, and the resume copies and decodes inside
// its instructions, each leaving at its call or return with the stated costs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

// The tests set PC straight to an address in the tail instead of calling it. Each therefore pushes
// RETURN_SENTINEL by hand first, so that the routine's own return lands on a PC the test can
// recognise.
constexpr uint32_t TAIL = 0x002DA6;
constexpr uint32_t FILL_SPRITE_PALETTE = 0x003264, EMIT_OBJECT = 0x002E54, EMIT_FIGHTER = 0x002DFC;
constexpr uint32_t GAME_FLAGS = 0x10E000, SPRITE_BUFFER_TOGGLE = 0x1056D0;

// One call as its callee sees it: the block is A4, the return address is the long at A7, and d7 is
// the low word of D7. The defaulted comparison lets a whole vector of calls be checked for order
// and contents at once.
struct Call {
    uint32_t target, block, return_address;
    uint16_t d7;
    bool operator==(const Call&) const = default;
};

// Replaces the three callees with recorders. They hold a reference to the caller's vector, so it
// must stay alive while the machine runs.
void record_calls(GameMachine& m, std::vector<Call>& calls) {
    for (uint32_t target : {FILL_SPRITE_PALETTE, EMIT_OBJECT, EMIT_FIGHTER})
        m.stand_in(target, [&calls, target](GameMachine& g) {
            calls.push_back({target, g.a(4), g.read32(g.a(7)), static_cast<uint16_t>(g.d(7))});
            // Comes after the push, so each entry holds the D7 the call received. Six emitter
            // calls from 380 thus read 380, 377, 374, 371, 368, 365; the fill leaves D7 alone.
            if (target != FILL_SPRITE_PALETTE) g.d(7) -= 3;  // three sprites written
        });
}

TEST(SpriteBlockTail, TwoBitsOfGameFlagsChooseThePath) {
    struct Case {
        const char* what;
        uint8_t flags;
        uint16_t toggle;
        std::vector<Call> calls;
    };
    // The first sprite number is (toggle XOR $BE) + $BE: toggle 0 gives $17C = 380, and toggle $BE
    // gives 0 + $BE = 190.
    const Case cases[] = {
        {"bit 7: fill, then the four blocks from 380", 0x80, 0x0000,
         {{FILL_SPRITE_PALETTE, 0, 0x002DC2, 0}, {EMIT_OBJECT, 0x100400, 0x002DDA, 380}, {EMIT_FIGHTER, 0x100400, 0x002DDE, 377},
          {EMIT_OBJECT, 0x100500, 0x002DE6, 374}, {EMIT_FIGHTER, 0x100500, 0x002DEA, 371},
          {EMIT_OBJECT, 0x100600, 0x002DF2, 368}, {EMIT_OBJECT, 0x100700, 0x002DFA, 365}}},
        {"bits 7 and 6: bit 7 wins; toggle $BE gives 190", 0xC0, 0x00BE,
         {{FILL_SPRITE_PALETTE, 0, 0x002DC2, 0}, {EMIT_OBJECT, 0x100400, 0x002DDA, 190}, {EMIT_FIGHTER, 0x100400, 0x002DDE, 187},
          {EMIT_OBJECT, 0x100500, 0x002DE6, 184}, {EMIT_FIGHTER, 0x100500, 0x002DEA, 181},
          {EMIT_OBJECT, 0x100600, 0x002DF2, 178}, {EMIT_OBJECT, 0x100700, 0x002DFA, 175}}},
        {"bit 6: fill, returning into the two-player path", 0x40, 0x0000, {{FILL_SPRITE_PALETTE, 0, 0x002F9C, 0}}},
        {"neither: nothing", 0x00, 0x0000, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        std::vector<Call> calls;
        record_calls(m, calls);
        m.write8(GAME_FLAGS, c.flags);
        m.write16(SPRITE_BUFFER_TOGGLE, c.toggle);
        m.a(4) = 0;
        m.d(7) = 0;
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        m.pc() = TAIL;
        // The bit-6 path goes on in the sprite-block routine at $002F9C, not built here: stop there.
        const uint32_t stop = c.flags == 0x40 ? 0x002F9C : GameMachine::RETURN_SENTINEL;
        // Flags $C0 also stop at the sentinel, because bit 7 is taken first and that path returns
        // normally.
        ASSERT_TRUE(m.run_until(stop));
        // A4 and D7 carry no drawing arguments at the fill, so both are zeroed to match the table.
        // Its target and return address are still compared.
        for (Call& call : calls)
            if (call.target == FILL_SPRITE_PALETTE) call.block = 0, call.d7 = 0;
        EXPECT_EQ(calls, c.calls);
        if (!c.calls.empty() && c.flags & 0x80) {
            EXPECT_EQ(m.a(1), 0x100A00u) << "scroll_block for the emitters";
        }
    }
}

// Starts at the fill's return address, so no fill is recorded and calls[0] is the first emitter.
// Toggle 1 tells the orders apart: XOR first gives $BF + $BE = $17D, addition first would give $BF
// XOR $BE = 1.
TEST(SpriteBlockTail, TheXorComesBeforeTheAddition) {
    GameMachine m;
    std::vector<Call> calls;
    record_calls(m, calls);
    m.write16(SPRITE_BUFFER_TOGGLE, 0x0001);
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    m.pc() = 0x002DC2;
    ASSERT_TRUE(m.run_until(GameMachine::RETURN_SENTINEL));
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].d7, 0x017D) << "$00BF + $00BE";
}

// The resume copies and decodes: where each leaves, what it pushed, and its cost.
TEST(SpriteBlockTail, EntriesLeaveAtTheirCallsWithTheStatedCosts) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint8_t flags, d7_low;
        uint32_t next_pc, pushed;  // pushed 0: a return
        int64_t cycles;
        uint64_t instructions;
    };
    // Entries at $002DA8 test the D7 they find, not bit 7 of the flags: D7.b = 1 reaches the fill
    // with flags 0, and D7.b = 0 returns with flags $80.
    const Case cases[] = {
        {"$002DA8, D7.b not 0: the fill", 0x002DA8, 0x00, 0x01, FILL_SPRITE_PALETTE, 0x002DC2, 36, 3},
        {"$002DA8, D7.b 0, bit 6: the two-player fill", 0x002DA8, 0x40, 0x00, FILL_SPRITE_PALETTE, 0x002F9C, 64, 5},
        {"$002DA8, D7.b 0, bit 7 alone: a return", 0x002DA8, 0x80, 0x00, GameMachine::RETURN_SENTINEL, 0, 64, 5},
        {"$002DB0, bit 6", 0x002DB0, 0x40, 0, FILL_SPRITE_PALETTE, 0x002F9C, 44, 3},
        {"$002DB0, no bit 6", 0x002DB0, 0x80, 0, GameMachine::RETURN_SENTINEL, 0, 44, 3},
        {"$002DB8: BSET D0,-(A0), then the return", 0x002DB8, 0, 0, GameMachine::RETURN_SENTINEL, 0, 30, 2},
        {"$002DBE", 0x002DBE, 0, 0, FILL_SPRITE_PALETTE, 0x002DC2, 18, 1},
        {"$002DCA", 0x002DCA, 0, 0, EMIT_OBJECT, 0x002DDA, 42, 4},
        {"$002DDC: ORI.B #$ED,-(A0) and SBCD D0,D2", 0x002DDC, 0, 0, EMIT_OBJECT, 0x002DE6, 42, 3},
        {"$002DEE", 0x002DEE, 0, 0, EMIT_OBJECT, 0x002DF2, 18, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.write8(GAME_FLAGS, c.flags);
        // The upper 24 bits are non-zero, so a test of D7 wider than a byte would fail the D7.b =
        // 0 cases.
        m.d(7) = 0x12345600u | c.d7_low;
        // One above the byte at $106010, since -(A0) steps down before the access. With D0 = 3,
        // BSET turns $10 into $18.
        m.a(0) = 0x106011;
        m.write8(0x106010, 0x10);
        m.d(0) = 3;
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        // Taken after the sentinel is pushed, so a block that leaves by a call must end exactly 4
        // lower.
        const uint32_t stack = m.a(7);
        Counters start = counters();
        m.run_block(c.entry);
        EXPECT_EQ(m.pc(), c.next_pc);
        if (c.pushed) {
            EXPECT_EQ(m.read32(m.a(7)), c.pushed);
            EXPECT_EQ(m.a(7), stack - 4);
        }
        expect_added(start, c.cycles, c.instructions);
        if (c.entry == 0x002DB8) {
            EXPECT_EQ(m.read8(0x106010), 0x18) << "bit 3 set at A0 - 1";
        }
        if (c.entry == 0x002DDC) {
            EXPECT_EQ(m.read8(0x106010), 0xFD) << "$10 OR $ED";
        }
    }
}

}  // namespace
