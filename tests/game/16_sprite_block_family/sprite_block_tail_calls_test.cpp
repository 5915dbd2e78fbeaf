// The return points of the tails' calls: each runs to the next call of an emitter (pushing its
// own return point) or to the routine's return, loading only the object registers of that call.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "core/entry_lookup.h"
#include "game_checks.h"
#include "game_machine.h"
#include "sprite_block_fixture.h"

namespace {

using namespace sprite_blocks;

TEST(SpriteBlockTailCalls, EachReturnPointRunsToItsCall) {
    struct Case {
        uint32_t entry;
        uint32_t next_pc, pushed;  // pushed 0: the return
        uint32_t a4, a3, d1;       // as left: the values the test puts there
        int64_t cycles;
        uint64_t instructions;
    };
    const uint32_t A4 = 0x00100444, A3 = 0x00100333, D1 = 0xFFFFFFFF;
    const Case cases[] = {
        {0x002DDA, EMIT_FIGHTER, 0x002DDE, A4, A3, D1, 18, 1},
        {0x002DDE, EMIT_OBJECT, 0x002DE6, 0x100500, A3, D1, 26, 2},
        {0x002DE6, EMIT_FIGHTER, 0x002DEA, A4, A3, D1, 18, 1},
        {0x002DEA, EMIT_OBJECT, 0x002DF2, 0x100600, A3, D1, 26, 2},
        {0x002DF2, EMIT_OBJECT, 0x002DFA, 0x100700, A3, D1, 26, 2},
        {0x002DFA, GameMachine::RETURN_SENTINEL, 0, A4, A3, D1, 16, 1},
        {0x002FBA, SELECT_ROM2_BANK_1, 0x002FC8, 0x100500, 0x100400, 0x00000048, 38, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "$" << c.entry);
        GameMachine m;
        m.a(1) = 0x00100A00;
        m.a(3) = A3;
        m.a(4) = A4;
        m.d(1) = D1;
        m.d(7) = 0x1234016F;
        set_ccr(m, 0x1F);
        push_caller(m);
        const std::vector<uint32_t> before = registers();
        const uint32_t stack = m.a(7);
        Counters start = counters();
        m.run_block(c.entry);
        EXPECT_EQ(m.pc(), c.next_pc);
        expect_added(start, c.cycles, c.instructions);
        if (c.pushed) {
            EXPECT_EQ(m.a(7), stack - 4);
            EXPECT_EQ(m.read32(m.a(7)), c.pushed);
        } else {
            EXPECT_EQ(m.a(7), stack + 4);
        }
        EXPECT_EQ(m.a(4), c.a4);
        EXPECT_EQ(m.a(3), c.a3);
        EXPECT_EQ(m.d(1), c.d1);
        expect_registers_kept(before, {1, 11, 12});
        // MOVEQ clears N, Z, V and C; X and every flag elsewhere stay.
        EXPECT_EQ(ccr(), c.entry == 0x002FBA ? 0x10 : 0x1F);
    }
}

// The first sprite number, (T XOR $BE) + $BE, with its flags, for both tails.
TEST(SpriteBlockTailCalls, TheFirstSpriteNumberComesFromTheToggle) {
    struct Case {
        uint16_t toggle, d7;
        uint8_t ccr;
    };
    const Case cases[] = {
        {0x0000, 0x017C, 0x00},
        {0x00BE, 0x00BE, 0x00},
        {0xFF42, 0x00BA, 0x11},  // a carry out of bit 15: X = C = 1
        {0x7F42, 0x80BA, 0x0A},  // an overflow: N = V = 1
    };
    for (uint32_t entry : {OBJECT_TAIL_RETURN, PLAYER_TAIL_RETURN}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << std::hex << "$" << entry << " T $" << c.toggle);
            GameMachine m;
            m.write16(TOGGLE, c.toggle);
            m.d(7) = 0x55550000;
            m.d(1) = 0xFFFFFFFF;
            set_ccr(m, 0x1F);
            push_caller(m);
            m.run_block(entry);
            EXPECT_EQ(m.d(7), 0x55550000u | c.d7);
            EXPECT_EQ(m.a(1), 0x00100A00u);
            EXPECT_EQ(m.a(4), 0x00100400u);
            if (entry == PLAYER_TAIL_RETURN) {
                EXPECT_EQ(m.a(3), 0x00100500u);
                EXPECT_EQ(m.d(1), 0x00000040u);
                EXPECT_EQ(ccr(), c.ccr & 0x10) << "MOVEQ #64 clears N, Z, V and C";
            } else {
                EXPECT_EQ(ccr(), c.ccr);
            }
        }
    }
}

TEST(SpriteBlockTailCallsDeathTest, AnAddressInsideTheStretchesIsNoEntry) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        uint32_t entry, wrong_pc;
    };
    for (const Case c : {Case{0x002DDA, 0x002DEE}, Case{0x002DDA, 0x002DCA}, Case{0x002FBA, 0x002FC4},
                         Case{0x002FBA, 0x002FC8}}) {
        GameMachine m;
        NativeRoutine routine = lookup_entry(c.entry);
        ASSERT_NE(routine, nullptr);
        m.pc() = c.wrong_pc;
        EXPECT_DEATH(routine(), "recompiled routine entered at \\$00");
    }
}

}  // namespace
