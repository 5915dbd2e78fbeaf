// The countdowns of the action request and of the pair +212/+213 (SUBQ.B with a signed
// greater-than: only 2-127 go on), and the special request's draw and keep tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "56_shared_fighter_library_and_fighter_block_1/library_fixture.h"

namespace {

using namespace library;

// Checks the countdowns that let a pending action request expire, and the routine that may turn a
// request into its special form. AGE runs the hold counter first and reaches the request's
// lifetime once no hold is left; COUNT_DOWN_212 treats a flag and its count in a similar way.
// SPECIAL compares the request with a value t looked up by type: two random bytes may raise t to t
// + 1, a set of flags keeps or clears t + 1, and the other requests tested pass through.
constexpr uint32_t AGE = 0x044950, COUNT_DOWN_212 = 0x0449B0, SPECIAL = 0x0449D0;
constexpr uint32_t HOLD = 214, HOLD_COUNT = 215, NO_AGEING = 206, FLAG_212 = 212, COUNT_213 = 213;
constexpr uint32_t SPECIAL_VALUES = 0x0449F2;

// A non-zero hold blocks ageing while its count stays above zero. When the count runs out, hold
// and count are cleared and the same call goes on to the request, so lifetime 5 is already 4 on
// return.
TEST(AgeActionRequest, HoldThenLifetime) {
    struct Case {
        const char* what;
        uint8_t hold, hold_count, request, life, no_ageing;
        uint8_t hold_after, hold_count_after, request_after, life_after;
        uint32_t d0;
    };
    // $80 - 1 = $7F sets the overflow flag, so the signed greater-than fails although the result
    // looks positive. 0 - 1 = $FF and $81 - 1 = $80 are negative. In these cases request and
    // lifetime are both cleared, not left at the wrapped value.
    const Case cases[] = {
        {"held: no ageing", 1, 3, 4, 5, 0, 1, 2, 4, 5, 1},
        {"hold count 1 runs out and the request ages", 1, 1, 4, 5, 0, 0, 0, 4, 4, 4},
        {"hold count 0 wraps and runs out", 9, 0, 4, 5, 0, 0, 0, 4, 4, 4},
        {"no request", 0, 0, 0, 5, 0, 0, 0, 0, 5, 0},
        {"bit 7 of +206: no ageing", 0, 0, 4, 5, 0x80, 0, 0, 4, 5, 4},
        {"lifetime 2 goes on", 0, 0, 4, 2, 0, 0, 0, 4, 1, 4},
        {"lifetime 1 runs out", 0, 0, 4, 1, 0, 0, 0, 0, 0, 4},
        {"lifetime 0 wraps to $FF and runs out", 0, 0, 4, 0, 0, 0, 0, 0, 0, 4},
        {"lifetime $80 becomes $7F and runs out", 0, 0, 4, 0x80, 0, 0, 0, 0, 0, 4},
        {"lifetime $81 runs out as negative", 0, 0, 0x90, 0x81, 0x7F, 0, 0, 0, 0, 0x90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Library l;
        l.m.write8(P1 + HOLD, c.hold);
        l.m.write8(P1 + HOLD_COUNT, c.hold_count);
        l.m.write8(P1 + REQUEST, c.request);
        l.m.write8(P1 + REQUEST_LIFE, c.life);
        l.m.write8(P1 + NO_AGEING, c.no_ageing);
        // All ones beforehand show that D0 comes back zero-extended. It returns the hold while
        // that blocks, otherwise the request as it stood before ageing, so $90 is returned even
        // when the request has just been cleared.
        l.m.d(0) = 0xFFFFFFFF;
        ASSERT_TRUE(l.m.call(AGE));
        EXPECT_EQ(l.m.read8(P1 + HOLD), c.hold_after);
        EXPECT_EQ(l.m.read8(P1 + HOLD_COUNT), c.hold_count_after);
        EXPECT_EQ(l.m.read8(P1 + REQUEST), c.request_after);
        EXPECT_EQ(l.m.read8(P1 + REQUEST_LIFE), c.life_after);
        EXPECT_EQ(l.m.d(0), c.d0);
    }
}

TEST(CountDownTimer212, CountsWhileTheFlagIsSet) {
    struct Case {
        uint8_t flag, count, flag_after, count_after;
    };
    for (const Case& c : {Case{0, 5, 0, 5}, Case{2, 3, 2, 2}, Case{2, 1, 0, 0}, Case{2, 0x80, 0, 0}, Case{2, 0x7F, 2, 0x7E}}) {
        SCOPED_TRACE(testing::Message() << int(c.flag) << "/" << int(c.count));
        Library l;
        l.m.write8(P1 + FLAG_212, c.flag);
        l.m.write8(P1 + COUNT_213, c.count);
        l.m.d(0) = 0xFFFFFFFF;
        ASSERT_TRUE(l.m.call(COUNT_DOWN_212));
        EXPECT_EQ(l.m.read8(P1 + FLAG_212), c.flag_after);
        EXPECT_EQ(l.m.read8(P1 + COUNT_213), c.count_after);
        // D0 returns the flag as it was read, so the caller still sees 2 on the call that clears
        // it.
        EXPECT_EQ(l.m.d(0), c.flag);
    }
}

constexpr uint16_t TYPE_6 = 6;
constexpr uint8_t T = 0x0C;  // type 6's request that may turn special

// SPECIAL_VALUES has one byte per type, so the patch at +6 makes T this fighter's value. PLAYER is
// 1, which is why flags() writes the second byte of each flag.
struct Special : Library {
    Special() {
        recorder.random_services();
        m.write16(P1 + TYPE, TYPE_6);
        patch_byte(SPECIAL_VALUES + TYPE_6, T);
        m.write8(P1 + PLAYER, 1);
    }
    void flags(uint8_t request, uint8_t condition, uint8_t block) {
        m.write8(SPECIAL_REQUEST_FLAG + 1, request);
        m.write8(SPECIAL_CONDITION_FLAG + 1, condition);
        m.write8(SPECIAL_BLOCK_FLAG + 1, block);
    }
};

TEST(UpdateSpecialRequest, TheDrawFiresOnlyForFirstOneAndSecondBit0WithoutBit4) {
    struct Case {
        const char* what;
        uint8_t gate;  // +137
        uint8_t request_flag;
        std::vector<uint32_t> draws;
        uint8_t request_after;
        int draws_taken;
    };
    // Two bytes are drawn even when the first already fails, as 0 then $01 shows. The second needs
    // bit 0 set and bit 4 clear: $ED = 1110 1101 passes, $11 = 0001 0001 does not. The gate is
    // compared as signed, so 31 and $90 (-112) allow the draw, while 32 clears the request without
    // one.
    const Case cases[] = {
        {"1 then $01: fires", 0, 0, {1, 0x01}, T + 1, 2},
        {"1 then $ED: fires", 31, 0, {1, 0xED}, T + 1, 2},
        {"1 then $11: no", 0, 0, {1, 0x11}, T, 2},
        {"0 then $01: no", 0, 0, {0, 0x01}, T, 2},
        {"3 then $01: no", 0, 0, {3, 0x01}, T, 2},
        {"gate $90 counts as negative: draws", 0x90, 0, {1, 0x01}, T + 1, 2},
        {"gate 32: cleared", 32, 0, {1, 0x01}, 0, 0},
        {"special request flag already set: nothing", 0, 0xFF, {1, 0x01}, T, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Special s;
        // The condition flag is 0 here and the draw can still fire; that flag matters once the
        // request is T + 1.
        s.flags(c.request_flag, 0, 0);
        s.m.write8(P1 + REQUEST, T);
        s.m.write8(P1 + GATE_137, c.gate);
        s.recorder.random_values = {c.draws.begin(), c.draws.end()};
        ASSERT_TRUE(s.m.call(SPECIAL));
        EXPECT_EQ(s.m.read8(P1 + REQUEST), c.request_after);
        EXPECT_EQ(s.recorder.count(RANDOM_BYTE), c.draws_taken);
        const bool fired = c.request_after == T + 1;
        EXPECT_EQ(s.m.read8(SPECIAL_REQUEST_FLAG + 1), fired ? 0xFF : c.request_flag);
        // The other player's byte must stay 0 even when the draw fires.
        EXPECT_EQ(s.m.read8(SPECIAL_REQUEST_FLAG), 0);
    }
}

TEST(UpdateSpecialRequest, TheSpecialRequestStaysWhileTheFlagsAllow) {
    struct Case {
        const char* what;
        uint16_t type;
        uint8_t gate, request_flag, condition, block;
        bool kept;
    };
    // Four things must hold at once: gate below 32 as a signed byte, request flag set, block flag
    // clear, and condition flag set unless the type is 9. Each failing case breaks just one of
    // them.
    const Case cases[] = {
        {"all allow", TYPE_6, 0, 0xFF, 1, 0, true},
        {"gate 32", TYPE_6, 32, 0xFF, 1, 0, false},
        {"gate $FF passes", TYPE_6, 0xFF, 0xFF, 1, 0, true},
        {"no special request flag", TYPE_6, 0, 0, 1, 0, false},
        {"no special condition", TYPE_6, 0, 0xFF, 0, 0, false},
        {"type 9 needs no condition", 9, 0, 0xFF, 0, 0, true},
        {"blocked", TYPE_6, 0, 0xFF, 1, 1, false},
        {"type 9 blocked", 9, 0, 0xFF, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Special s;
        s.m.write16(P1 + TYPE, c.type);
        s.patch_byte(SPECIAL_VALUES + c.type, T);
        s.flags(c.request_flag, c.condition, c.block);
        s.m.write8(P1 + REQUEST, T + 1);
        s.m.write8(P1 + GATE_137, c.gate);
        ASSERT_TRUE(s.m.call(SPECIAL));
        EXPECT_EQ(s.m.read8(P1 + REQUEST), c.kept ? T + 1 : 0);
        EXPECT_EQ(s.recorder.count(RANDOM_BYTE), 0);
        EXPECT_EQ(s.m.read8(SPECIAL_REQUEST_FLAG + 1), c.request_flag);
    }
}

TEST(UpdateSpecialRequest, OtherRequestsReturnWithD1One) {
    // $0B and $0E are the nearest values outside the pair $0C and $0D; $80 would come back as
    // $FFFFFF80 if D0 were sign-extended.
    for (uint8_t request : {uint8_t(T - 1), uint8_t(T + 2), uint8_t(0x80)}) {
        SCOPED_TRACE(int(request));
        Special s;
        s.m.write8(P1 + REQUEST, request);
        s.m.d(0) = 0xFFFFFFFF;
        s.m.d(1) = 0xFFFFFFFF;
        s.m.d(2) = 0xFFFFFFFF;
        ASSERT_TRUE(s.m.call(SPECIAL));
        EXPECT_EQ(s.m.d(0), request);      // the request, zero-extended
        EXPECT_EQ(s.m.d(2), T + 1u);       // t + 1, zero-extended
        EXPECT_EQ(s.m.d(1), 1u);
        EXPECT_EQ(s.m.read8(P1 + REQUEST), request);
        EXPECT_EQ(s.recorder.count(RANDOM_BYTE), 0);
    }
}

TEST(UpdateSpecialRequest, DrawEntriesAndTheOperandDecode) {
    {
        SCOPED_TRACE("$044A10: A0 as the caller left it");
        Special s;
        s.m.a(0) = 0x10C000;
        s.m.write8(0x10C001, 0xFF);  // player 1's byte there is set: no draw
        s.m.write8(P1 + REQUEST, T);
        ASSERT_TRUE(s.m.call(0x044A10));
        EXPECT_EQ(s.recorder.count(RANDOM_BYTE), 0);
        EXPECT_EQ(s.m.d(7), 1u);
    }
    {
        SCOPED_TRACE("$044A2C: MOVE.L D0,(A7), then the draw test");
        Special s;
        s.m.write8(P1 + REQUEST, T);
        s.m.a(0) = SPECIAL_REQUEST_FLAG;
        s.m.d(7) = 1;
        s.m.d(1) = 1;
        // The stored D0 replaces $11111111 as the return address, so the RTS goes to $00000001 and
        // A7 ends one long higher.
        s.m.d(0) = 0x00000001;
        s.m.a(7) -= 4;
        s.m.write32(s.m.a(7), 0x11111111);
        const uint32_t sp = s.m.a(7);
        s.m.run_block(0x044A2C);
        EXPECT_EQ(s.m.read8(P1 + REQUEST), T + 1);
        EXPECT_EQ(s.m.pc(), 0x00000001u);  // the RTS takes the stored D0
        EXPECT_EQ(s.m.a(7), sp + 4);
    }
}

}  // namespace
