// The exchange codes of the four fixed fighter objects: the drop of an outgoing code 1 while
// reacting, the clash rules of the two main fighters, and the handlers of the code tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "game_services.h"

namespace {

// The four objects lie 0x100 bytes apart, so one set of field offsets serves them all.
constexpr uint32_t P1 = 0x100400, P2 = 0x100500, P3 = 0x100600, P4 = 0x100700;
// Byte offsets into a fighter object. OUTGOING is even and INCOMING follows it directly, so a word
// read at OUTGOING yields both codes, with the outgoing one in the high byte.
constexpr uint32_t OUTGOING = 228, INCOMING = 229, REACTION_LEVEL = 140, RELATED_OBJECT = 156;
constexpr uint32_t SETUP_STEPS = 0x05F69A, DROP_BOTH = 0x05F6B0, DROP_ONE = 0x05F6BA, RESOLVE = 0x05F6D6,
                   CLASH_A = 0x05F71A, CLASH_A_RETURN = 0x05F732, CLASH_B = 0x05F74E, APPLY_P1 = 0x05F76C,
                   APPLY_P2 = 0x05F776, APPLY_P3 = 0x05F780, APPLY_P4 = 0x05F78A;
// The tables hold 32-bit addresses, so the entry of code n lies at 4n. Seven entries take 28
// bytes: the clash table patched here ends at 0x05F717, just short of CLASH_A at 0x05F71A, and the
// rule code stays intact.
constexpr uint32_t CLASH_TABLE = 0x05F6FC, OUTGOING_TABLE = 0x05F7B8, INCOMING_TABLE = 0x05F7EA;
// Handlers in unused program ROM: outgoing code n at OUT_HANDLER + 16n, incoming at IN_HANDLER + 16n.
constexpr uint32_t OUT_HANDLER = 0x0FF200, IN_HANDLER = 0x0FF300, OTHER_RULE = 0x0FF400;

struct Exchange {
    GameMachine m;
    // Built from m, so it has to stay declared after it: members are initialised in declaration
    // order.
    services::GameServices s{m};

    Exchange() {
        s.random_services();
        m.a(5) = 0x108000;
        std::vector<uint16_t> out, in, rules;
        // Builds the entries for codes 0 to 6 as high word, low word. Code 3 gives 0x000F, 0xF230,
        // which is 0x000FF230 or OUT_HANDLER + 48.
        for (uint16_t n = 0; n < 7; ++n) {
            out.insert(out.end(), {0x000F, static_cast<uint16_t>(0xF200 + 16 * n)});
            in.insert(in.end(), {0x000F, static_cast<uint16_t>(0xF300 + 16 * n)});
            s.stand_in(OUT_HANDLER + 16 * n);
            s.stand_in(IN_HANDLER + 16 * n);
            rules.insert(rules.end(), {0x000F, 0xF400});
        }
        m.patch_rom(OUTGOING_TABLE, out);
        m.patch_rom(INCOMING_TABLE, in);
        m.patch_rom(CLASH_TABLE, rules);
        // This and the next patch must follow the one that writes the whole clash table, which
        // would otherwise put OTHER_RULE back into both entries.
        m.patch_rom(CLASH_TABLE + 4, {0x0005, 0xF71A});  // code 1: rule a
        m.patch_rom(CLASH_TABLE + 8, {0x0005, 0xF74E});  // code 2: rule b
        s.stand_in(OTHER_RULE);
    }
    void codes(uint32_t object, uint8_t outgoing, uint8_t incoming) {
        m.write8(object + OUTGOING, outgoing);
        m.write8(object + INCOMING, incoming);
    }
    // Reads both codes as one word: outgoing 1 with incoming 5 comes back as 0x0105.
    uint16_t codes(uint32_t object) const { return m.read16(object + OUTGOING); }
};

// The drop needs an outgoing code of exactly 1 and a reaction level other than 0. Level 0x80 is
// there to show that a level with its top bit set counts as reacting too.
TEST(ExchangeCodes, AnOutgoingOneIsDroppedWhileReacting) {
    struct Case {
        uint8_t outgoing, level;
        bool dropped;
    };
    for (const Case& k : {Case{1, 0, false}, Case{1, 1, true}, Case{1, 0x80, true}, Case{2, 1, false},
                          Case{0, 2, false}}) {
        SCOPED_TRACE(testing::Message() << int{k.outgoing} << " level " << int{k.level});
        Exchange e;
        e.codes(P1, k.outgoing, 5);
        e.m.write8(P1 + REACTION_LEVEL, k.level);
        // The related object is P3 and not the P2 held in A3, so the test can tell which of the
        // two loses its incoming code.
        e.m.write32(P1 + RELATED_OBJECT, P3);
        e.codes(P3, 4, 6);
        e.m.a(4) = P1;
        e.m.a(3) = P2;
        Counters before = counters();
        ASSERT_TRUE(e.m.call(DROP_ONE));
        // Three paths: a code other than 1 leaves after 3 instructions, a code of 1 with level 0
        // after 5, and the full drop takes 8.
        expect_added(before, k.dropped ? 108 : k.outgoing != 1 ? 42 : 62, k.dropped ? 8 : k.outgoing != 1 ? 3 : 5);
        EXPECT_EQ(e.codes(P1), k.dropped ? 0x0005 : (k.outgoing << 8 | 5));
        // The drop clears just the incoming half of the related object: 0x0406 becomes 0x0400, and
        // its own outgoing 4 survives.
        EXPECT_EQ(e.codes(P3), k.dropped ? 0x0400 : 0x0406);
        // A drop leaves A3 on the related object; without one A3 keeps the value the caller gave
        // it.
        EXPECT_EQ(e.m.a(3), k.dropped ? P3 : P2);
    }
    // Both main fighters in turn, and A4 left at the second.
    Exchange e;
    e.codes(P1, 1, 0);
    e.codes(P2, 1, 0);
    e.m.write8(P2 + REACTION_LEVEL, 1);
    e.m.write32(P2 + RELATED_OBJECT, P1);
    // Gives P1 an incoming code for P2's drop to clear. P1 has no reaction level set here, so its
    // outgoing 1 stays and its word ends as 0x0100, while P2 ends with 0.
    e.m.write8(P1 + INCOMING, 3);
    ASSERT_TRUE(e.m.call(DROP_BOTH));
    EXPECT_EQ(e.codes(P1), 0x0100);
    EXPECT_EQ(e.codes(P2), 0x0000);
    EXPECT_EQ(e.m.a(4), P2);
}

// P1's outgoing code alone selects the table entry, even when it is 0 and only P2 has a code: 0/3
// takes entry 0, and 3/1 takes entry 3 with D0 = 12.
TEST(ExchangeCodes, TheClashRuleComesFromTheFirstFightersCode) {
    struct Case {
        uint8_t p1_out, p2_out;
        uint32_t rule;  // 0: no rule runs
    };
    for (const Case& k : {Case{0, 0, 0}, Case{0, 3, OTHER_RULE}, Case{1, 0, CLASH_A}, Case{2, 0, CLASH_B},
                          Case{3, 1, OTHER_RULE}}) {
        SCOPED_TRACE(testing::Message() << int{k.p1_out} << "/" << int{k.p2_out});
        Exchange e;
        e.codes(P1, k.p1_out, 0);
        e.codes(P2, k.p2_out, 0);
        // Rules a and b are replaced here so that the test records which one is reached without
        // their effect on the codes.
        e.s.stand_in(CLASH_A);
        e.s.stand_in(CLASH_B);
        Counters before = counters();
        ASSERT_TRUE(e.m.call(RESOLVE));
        if (k.rule == 0) {
            expect_added(before, 64, 6);
            EXPECT_TRUE(e.s.routines().empty());
        } else {
            EXPECT_EQ(e.s.routines(), std::vector<uint32_t>{k.rule});
            // The rule finds the return address of RESOLVE's own caller on the stack, so it is
            // reached by a jump and its return ends RESOLVE as well.
            EXPECT_EQ(e.s.calls_to(k.rule).at(0).return_address, GameMachine::RETURN_SENTINEL);
            EXPECT_EQ(e.m.d(0), 4u * k.p1_out);
        }
        EXPECT_EQ(e.m.a(4), P1);
        EXPECT_EQ(e.m.a(3), P2);
    }
    // An incoming code alone counts too.
    Exchange e;
    // P1's outgoing code is still 0, so the rule that runs is the one in entry 0.
    e.codes(P2, 0, 1);
    ASSERT_TRUE(e.m.call(RESOLVE));
    EXPECT_EQ(e.s.routines(), std::vector<uint32_t>{OTHER_RULE});
}

// The loser's outgoing code is cleared together with the winner's incoming one, and the other two
// halves stay. If P1 loses with 0x0111 it keeps 0x0011, and P2 goes from 0x0222 to 0x0200.
TEST(ExchangeCodes, ClashRulesClearTheLosingSide) {
    enum Loser { NONE, FIRST, SECOND };
    struct Case {
        uint32_t rule;
        uint8_t p2_out;
        uint32_t random;
        Loser loser;
    };
    // Rule a makes P1 lose to a code of 2 or more, draws a random byte on 1 and does nothing on 0
    // or below; rule b acts on 1 alone, against P2. The codes are signed bytes: 0x7F is 127 and
    // beats P1, 0x80 is -128 and does not.
    for (const Case& k : {Case{CLASH_A, 2, 0, FIRST}, Case{CLASH_A, 0x7F, 0, FIRST}, Case{CLASH_A, 0, 0, NONE},
                          Case{CLASH_A, 0x80, 0, NONE}, Case{CLASH_A, 0xFF, 0, NONE}, Case{CLASH_A, 1, 0xFE, FIRST},
                          Case{CLASH_A, 1, 0x01, SECOND}, Case{CLASH_B, 2, 0, NONE}, Case{CLASH_B, 1, 0, SECOND},
                          Case{CLASH_B, 0, 0, NONE}, Case{CLASH_B, 0x80, 0, NONE}}) {
        SCOPED_TRACE(testing::Message() << k.rule << ": " << int{k.p2_out} << " random " << k.random);
        Exchange e;
        e.m.a(4) = P1;
        e.m.a(3) = P2;
        // The rules are entered directly and not through the table, so P1 can hold code 1 even in
        // the cases for rule b.
        e.codes(P1, 1, 0x11);
        e.codes(P2, k.p2_out, 0x22);
        e.s.random_values = {k.random};
        ASSERT_TRUE(e.m.call(k.rule));
        EXPECT_EQ(e.codes(P1), k.loser == FIRST ? 0x0011 : k.loser == SECOND ? 0x0100 : 0x0111);
        uint16_t p2 = static_cast<uint16_t>(k.p2_out << 8 | 0x22);
        EXPECT_EQ(e.codes(P2), k.loser == FIRST ? (p2 & 0xFF00) : k.loser == SECOND ? 0x0022 : p2);
        // The random byte is drawn only for rule a against a code of 1. A draw on another path
        // would shift the random sequence for everything that runs later.
        EXPECT_EQ(e.s.count(services::RANDOM_BYTE), k.rule == CLASH_A && k.p2_out == 1 ? 1 : 0);
    }
}

// Cycles and instructions are both checked because one alone does not separate the paths: rule a
// takes 74 cycles for code 3 and for code 0, but 5 instructions against 6.
TEST(ExchangeCodes, ClashRulePathTotals) {
    struct Case {
        uint32_t entry;
        uint8_t p2_out;
        uint32_t d0;
        int64_t cycles;
        uint64_t instructions;
    };
    for (const Case& k : {Case{CLASH_A, 3, 0, 74, 5}, Case{CLASH_A, 0, 0, 74, 6}, Case{CLASH_A_RETURN, 1, 0, 66, 5},
                          Case{CLASH_A_RETURN, 1, 1, 64, 5}, Case{CLASH_B, 2, 0, 42, 3}, Case{CLASH_B, 1, 0, 98, 7},
                          Case{CLASH_B, 0, 0, 74, 6},
                          // $80 - 2 overflows: the signed compares count $80 as negative.
                          Case{CLASH_A, 0x80, 0, 74, 6}, Case{CLASH_B, 0x80, 0, 74, 6}}) {
        SCOPED_TRACE(testing::Message() << k.entry << ": " << int{k.p2_out});
        Exchange e;
        e.m.a(4) = P1;
        e.m.a(3) = P2;
        e.codes(P2, k.p2_out, 0);
        // CLASH_A_RETURN is entered with the random value already in D0, which keeps the random
        // service out of the totals. The two results differ by 2 cycles.
        e.m.d(0) = k.d0;
        Counters before = counters();
        ASSERT_TRUE(e.m.call(k.entry));
        expect_added(before, k.cycles, k.instructions);
    }
}

// An outgoing code takes precedence: with 2/5 the outgoing handler 2 runs, and the incoming 5 is
// cleared without a handler of its own.
TEST(ExchangeCodes, EachObjectRunsOneHandlerAndLosesBothCodes) {
    struct Head {
        uint32_t entry, object, opponent;
    };
    struct Case {
        uint8_t outgoing, incoming;
        uint32_t handler;  // 0: none
    };
    // The main fighters face one another, while P3 is paired with P2 and P4 with P1. A handler
    // relies on finding its object in A4 and that opponent in A3.
    for (const Head& h : {Head{APPLY_P1, P1, P2}, Head{APPLY_P2, P2, P1}, Head{APPLY_P3, P3, P2},
                          Head{APPLY_P4, P4, P1}}) {
        for (const Case& k : {Case{0, 0, 0}, Case{3, 0, OUT_HANDLER + 48}, Case{2, 5, OUT_HANDLER + 32},
                              Case{0, 6, IN_HANDLER + 96}}) {
            SCOPED_TRACE(testing::Message() << h.entry << ": " << int{k.outgoing} << "/" << int{k.incoming});
            Exchange e;
            e.codes(h.object, k.outgoing, k.incoming);
            e.m.d(0) = 0x1234FF00;  // the whole of D0.w is cleared before the code goes in
            ASSERT_TRUE(e.m.call(h.entry));
            EXPECT_EQ(e.m.a(4), h.object);
            EXPECT_EQ(e.m.a(3), h.opponent);
            EXPECT_EQ(e.codes(h.object), 0);
            if (k.handler == 0) {
                EXPECT_TRUE(e.s.routines().empty());
            } else {
                ASSERT_EQ(e.s.routines(), std::vector<uint32_t>{k.handler});
                auto call = e.s.calls_to(k.handler).at(0);
                EXPECT_EQ(call.a(4), h.object);
                EXPECT_EQ(call.a(3), h.opponent);
                // Outgoing and incoming handlers are called from different places, so the return
                // address shows which of the two tables was used.
                EXPECT_EQ(call.return_address, k.outgoing ? 0x05F7B2u : 0x05F7E4u);
            }
        }
    }
}

// P1 and P2 hold no codes, so neither a handler for them nor OTHER_RULE may appear in the list.
// The two entries that remain also fix the order, P3 before P4.
TEST(ExchangeCodes, ThePassHandlesAllFourAndEndsOnTheLastPair) {
    Exchange e;
    e.codes(P1, 0, 0);
    e.codes(P2, 0, 0);
    e.codes(P3, 4, 0);
    e.codes(P4, 0, 2);
    ASSERT_TRUE(e.m.call(SETUP_STEPS));
    EXPECT_EQ(e.s.routines(), (std::vector<uint32_t>{OUT_HANDLER + 64, IN_HANDLER + 32}));
    EXPECT_EQ(e.codes(P3), 0);
    EXPECT_EQ(e.codes(P4), 0);
    EXPECT_EQ(e.m.a(4), P4);
    EXPECT_EQ(e.m.a(3), P1);
}

}  // namespace
