// lookup_move_for_request: the byte for (kind, request) sits at $03121C + (kind x 16 mod $10000)
// + (request - 1 mod 256); 0 means no routine, any other b calls the long at $031210 + 4 x b.
// Each case puts its byte at the one address that rule gives and the other routine's byte on
// both sides of it, so reading a neighbour shows as the wrong call.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighter_setup_fixture.h"

namespace {

using fighter_setup::fill_block;
using fighter_setup::patch_long;

constexpr uint32_t LOOKUP_MOVE_FOR_REQUEST = 0x0311DC;
constexpr uint32_t MOVE_ROUTINE_TABLE = 0x031210, MOVE_REQUEST_TABLE = 0x03121C;
constexpr uint32_t CALL_RETURN = 0x03120A;
constexpr uint32_t TYPE = 16, ACTION_REQUEST = 161;

constexpr uint32_t OBJECT = 0x100500;
// Where the two table longs send the call; stand-ins record it there.
constexpr uint32_t ROUTINE_1 = 0x0F8000, ROUTINE_2 = 0x0F8100;

// From $E0 on, the bytes the table index reaches are placed code (request 0's byte 255 and the
// row $FFF0 on), which the lookup reads as data: the cases need their bytes there.
void patch_byte(GameMachine& m, uint32_t at, uint8_t value) {
    const uint32_t word_at = at & ~1u;
    const uint16_t word = m.read16(word_at);
    const uint16_t patched = static_cast<uint16_t>(at & 1 ? (word & 0xFF00) | value : (word & 0x00FF) | value << 8);
    if (at < MOVE_REQUEST_TABLE + 0xE0) {
        m.patch_rom(word_at, {patched});
    } else {
        m.patch_placed_rom(word_at, {patched});
    }
}

struct Seen {
    std::vector<RecordedCall> calls;
    uint32_t d0 = 0, d2 = 0, a0 = 0, a4 = 0;
    Counters at_call{};
};

// The called routine leaves its own result: D0, A0 and the flags change, and the lookup passes
// them on to its caller.
constexpr uint32_t ROUTINE_D0 = 0x0000CAFE, ROUTINE_A0 = 0x00ABCDEF;
constexpr uint8_t ROUTINE_CCR = 0x0B;

void stand_in_routines(GameMachine& m, Seen& seen) {
    for (uint32_t routine : {ROUTINE_1, ROUTINE_2}) {
        m.stand_in(routine, [&seen, routine](GameMachine& g) {
            seen.calls.push_back({routine, g.read32(g.a(7))});
            seen.d0 = g.d(0);
            seen.d2 = g.d(2);
            seen.a0 = g.a(0);
            seen.a4 = g.a(4);
            seen.at_call = counters();
            g.d(0) = ROUTINE_D0;
            g.a(0) = ROUTINE_A0;
            set_ccr(g, ROUTINE_CCR);
        });
    }
}

// The two table longs, the byte at byte_at with `neighbours` on both sides, and the object.
void prepare(GameMachine& m, uint16_t kind, uint8_t request, uint32_t byte_at, uint8_t byte, uint8_t neighbours) {
    patch_long(m, MOVE_ROUTINE_TABLE + 4, ROUTINE_1);
    patch_long(m, MOVE_ROUTINE_TABLE + 8, ROUTINE_2);
    patch_byte(m, byte_at - 1, neighbours);
    patch_byte(m, byte_at + 1, neighbours);
    patch_byte(m, byte_at, byte);
    fill_block(m, OBJECT);
    m.write16(OBJECT + TYPE, kind);
    m.write8(OBJECT + ACTION_REQUEST, request);
    for (int r = 0; r < 8; ++r) m.d(r) = 0xD0D0D000u + static_cast<uint32_t>(r);
    for (int r = 0; r < 4; ++r) m.a(r) = 0xA0A0A000u + static_cast<uint32_t>(r);
    m.a(4) = OBJECT;
    set_ccr(m, 0x00);
}

struct Index {
    const char* what;
    uint16_t kind;
    uint8_t request;
    uint32_t byte_at;
};
const Index indexes[] = {
    {"kind 3, request 1", 3, 1, 0x03124C},
    {"request 17 reads kind 4's row", 3, 17, 0x03125C},
    {"request 16, last of row 0", 0, 16, 0x03122B},
    {"request 0 reads byte 255", 0, 0, MOVE_REQUEST_TABLE + 255},
    {"kind x 16 wraps in a word", 0x1001, 2, MOVE_REQUEST_TABLE + 0x10 + 1},
    {"row offset $FFF0 is added unsigned", 0x0FFF, 1, MOVE_REQUEST_TABLE + 0xFFF0},
};

TEST(MoveLookup, CallsTheRoutineOfTheKindsByteAndPassesItsResultOn) {
    for (const Index& x : indexes) {
        for (uint8_t b : {uint8_t{1}, uint8_t{2}}) {
            SCOPED_TRACE(testing::Message() << x.what << ", byte " << int{b});
            const uint32_t routine = b == 1 ? ROUTINE_1 : ROUTINE_2;
            GameMachine m;
            Seen seen;
            stand_in_routines(m, seen);
            prepare(m, x.kind, x.request, x.byte_at, b, static_cast<uint8_t>(3 - b));
            const std::vector<uint32_t> regs = registers();
            const uint32_t stack = m.a(7);
            const Counters before = counters();

            ASSERT_TRUE(m.call(LOOKUP_MOVE_FOR_REQUEST, 2000));
            ASSERT_EQ(seen.calls, (std::vector<RecordedCall>{{routine, CALL_RETURN}}));
            EXPECT_EQ(seen.d0, 4u * b);
            EXPECT_EQ(seen.d2, static_cast<uint32_t>(x.kind * 16) & 0xFFFF);
            EXPECT_EQ(seen.a0, routine);
            EXPECT_EQ(seen.a4, OBJECT);
            // 138 cycles and 16 instructions to the call; then the routine's RTS (the stand-in's
            // 16 cycles) and the RTS at $03120A (16).
            EXPECT_EQ(seen.at_call.cycles - before.cycles, 138);
            EXPECT_EQ(seen.at_call.instructions - before.instructions, 16u);
            EXPECT_EQ(cpu.cycles - before.cycles, 138 + 16 + 16);
            EXPECT_EQ(m.d(0), ROUTINE_D0);
            EXPECT_EQ(m.a(0), ROUTINE_A0);
            EXPECT_EQ(m.d(2), seen.d2);
            EXPECT_EQ(ccr(), ROUTINE_CCR);
            EXPECT_EQ(m.a(7), stack);
            expect_registers_kept(regs, {0, 2, 8});
        }
    }
}

TEST(MoveLookup, AZeroByteCallsNothingAndReturnsZero) {
    for (const Index& x : indexes) {
        SCOPED_TRACE(x.what);
        GameMachine m;
        Seen seen;
        stand_in_routines(m, seen);
        prepare(m, x.kind, x.request, x.byte_at, 0, 2);
        const std::vector<uint32_t> regs = registers();
        const uint32_t stack = m.a(7);
        const Counters before = counters();

        ASSERT_TRUE(m.call(LOOKUP_MOVE_FOR_REQUEST, 2000));
        EXPECT_TRUE(seen.calls.empty());
        expect_added(before, 102, 11);
        EXPECT_EQ(m.d(0), 0u);
        const uint32_t row = static_cast<uint32_t>(x.kind * 16) & 0xFFFF;
        EXPECT_EQ(m.d(2), row);
        EXPECT_EQ(m.a(0), MOVE_REQUEST_TABLE + row);
        // Z from the byte; X is the borrow of request - 1, so set only for request 0.
        EXPECT_EQ(ccr(), x.request == 0 ? 0x14 : 0x04);
        EXPECT_EQ(m.a(7), stack);
        expect_registers_kept(regs, {0, 2, 8});
    }
}

}  // namespace
