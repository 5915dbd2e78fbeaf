// dispatch_by_other_code_1 to _5: the handler of the other record's code from each table, the
// failure for codes below 7 (signed), and the failure of _5 cut by the budget at its backward branch.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t OTHER_RECORD = 0x102100;
// Each table gets its own 0x100 bytes, and 21 handlers of 4 bytes fill only 0x54 of them, so a
// handler address tells both table and entry.
constexpr uint32_t HANDLERS = 0x0FE000;  // handler k of table t at HANDLERS + 0x100 t + 4 k

struct Dispatcher { uint32_t entry, table; };
constexpr Dispatcher DISPATCHERS[] = {
    {0x00F21C, 0x00F236}, {0x00F28A, 0x00F2A8}, {0x00F2FC, 0x00F31A}, {0x00F36E, 0x00F38C}, {0x00F3E0, 0x00F3FE}};

TEST(DispatchByOtherCode, CallsTheHandlerOfTheCodeOrFails) {
    for (uint32_t t = 0; t < 5; ++t) {
        // The passing codes are the first entry (7), one in the middle (12) and the last (27 - 7 =
        // 20, the 21st). The others fail: 6 just under the limit, 0, and 0x80, which is negative
        // as a signed byte.
        for (uint8_t code : {uint8_t{7}, uint8_t{12}, uint8_t{27}, uint8_t{6}, uint8_t{0}, uint8_t{0x80}}) {
            GameMachine m;
            for (uint32_t k = 0; k < 21; ++k) {
                const uint32_t handler = HANDLERS + 0x100 * t + 4 * k;
                m.patch_rom(DISPATCHERS[t].table + 4 * k, {static_cast<uint16_t>(handler >> 16), static_cast<uint16_t>(handler)});
                // A failing code must reach no handler: 6 - 7 wraps to 0xFFFFFFFF and 0x80 - 7 is
                // 121, so no k below 21 matches and a call would be reported.
                m.stand_in(handler, [k, code](GameMachine& g) {
                    EXPECT_EQ(k, static_cast<uint32_t>(code - 7));
                    g.d(0) = 0;
                });
            }
            m.write8(OTHER_RECORD, code);
            m.a(1) = OTHER_RECORD;
            // Neither outcome leaves this value, so both 0 and 0xFFFFFFFF have to be written by
            // the call.
            m.d(0) = 0x12345678;
            const auto start = counters();
            ASSERT_TRUE(m.call(DISPATCHERS[t].entry));
            const bool passes = code >= 7 && code < 0x80;
            EXPECT_EQ(m.d(0), passes ? 0u : 0xFFFFFFFFu) << t << " " << int(code);
            if (passes) {
                // A0 still holds the handler address: table 2 with code 12 gives 0x0FE000 + 0x200
                // + 4 * 5 = 0x0FE214.
                EXPECT_EQ(m.a(0), HANDLERS + 0x100 * t + 4u * (code - 7));
            } else {
                expect_added(start, 46, 6);
            }
        }
    }
}

TEST(DispatchByOtherCode, ReturnPointPassesTheHandlerResultOn) {
    for (uint32_t result : {0u, 1u, 0xFFFFFFFFu}) {
        GameMachine m;
        m.d(0) = result;
        // Z has to agree with D0 as a handler would leave it, since the path taken from here costs
        // 28 cycles for zero and 26 otherwise.
        set_ccr(m, result == 0 ? 0x04 : 0x08);
        const auto start = counters();
        ASSERT_TRUE(m.call(0x00F310));
        expect_added(start, result == 0 ? 28 : 26, 2);
        EXPECT_EQ(m.d(0), result);
    }
}

TEST(DispatchByOtherCode, FifthFailureCutByTheBudgetResumesAtTheSharedExit) {
    GameMachine m;
    m.write8(OTHER_RECORD, 3);
    m.a(1) = OTHER_RECORD;
    m.run_block(0x00F3E0, 0);
    EXPECT_EQ(m.pc(), 0x00F388u);
    // The return address is needed only now: the first block stopped at the branch, before the
    // exit's RTS.
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    ASSERT_TRUE(m.run_until(GameMachine::RETURN_SENTINEL));
    EXPECT_EQ(m.d(0), 0xFFFFFFFFu);
}

}  // namespace
