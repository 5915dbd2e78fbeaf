// The start of a reaction and the two chains on the object in A3: the calls in order, the
// strong path through the strong-reaction code, the ordinary path's +202 and the handler from
// reaction_handler_table through the per-move, per-action or per-type byte pairs.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "70_actor_state_chains/reaction_fixture.h"

namespace {

using namespace reaction;

constexpr uint32_t START = 0x05FA18, BY_ACTION_CHAIN = 0x05F930, A3_CHAIN = 0x05F9A8, BY_OPPONENT_TYPE = 0x05FDA6,
                   BY_ACTION = 0x05FEB4, BY_MOVE = 0x05FEFA, BY_MOVE_MISDECODE = 0x05FF0A, BY_MOVE_TABLE_READ = 0x05FF10,
                   BY_MOVE_SCALE = 0x05FF20;
constexpr uint32_t HANDLER_TABLE = 0x05FDE4, STRONG_HANDLERS = 0x0600B6, STRONG_LONGS = 0x0600DA,
                   STRONG_FLAGGED = 0x0600FE, LONG_202_ROWS = 0x2C0900, MOVE_PAIRS = 0x2C4426,
                   ACTION_ROWS = 0x2C354E, TYPE_ROWS = 0x2C0BA6;
constexpr uint32_t ROW = 0x2F0000, LONG_ROW = 0x2F1000;

// Handler n of reaction_handler_table is $00FF0000 + n.
// The table's 51 longs hold test handlers; the longs past them, up to index $3F, are placed code
// and keep the ROM's own.
constexpr uint16_t HANDLER_LONGS = 51;

void handler_table(ReactionMachine& r) {
    std::vector<uint16_t> words;
    for (uint16_t n = 0; n < HANDLER_LONGS; ++n) words.insert(words.end(), {0x00FF, n});
    r.m.patch_rom(HANDLER_TABLE, words);
}

uint32_t table_handler(const ReactionMachine& r, uint32_t index) {
    return index < HANDLER_LONGS ? 0x00FF0000u + index : r.m.read32(HANDLER_TABLE + 4 * index);
}

TEST(ReactionStart, ModeTwentySevenDoesNothing) {
    ReactionMachine r;
    r.set8(REACTION_MODE, 27);
    r.set32(HANDLER, 0x00123456);
    r.m.a(6) = 0x00ABCDEF;
    Counters before = counters();
    ASSERT_TRUE(r.run(START));
    expect_added(before, 40, 3);
    EXPECT_TRUE(r.routines().empty());
    EXPECT_EQ(r.handler(), 0x00123456u);
    EXPECT_EQ(r.m.a(6), 0x00ABCDEFu);
}

TEST(ReactionStart, TheOrdinaryPathTakesTheLongAndTheHandlerByMove) {
    ReactionMachine r;
    handler_table(r);
    r.s.stand_in(DECIDE_FLAG, [](services::ServiceContext& c) {
        c.write8(c.a(4) + REACTION_LEVEL, 1);
        c.d(7) = 0;
    });
    r.set8(REACTION_MODE, 4);
    r.set16(MOVE_INDEX, 0x0005, RELATED);
    r.set8(DEPTH_LANE, 1);  // stance class 3
    r.rom_long(LONG_202_ROWS + 12, LONG_ROW);
    r.rom_long(LONG_ROW + 20, 0x11223344);
    r.rom_byte(MOVE_PAIRS + 5 * 8 + 6, 0xC5);  // low six bits 5
    r.rom_long(0x05FB02, TYPE_ROUTINE);         // type 0's routine
    ASSERT_TRUE(r.run(START));
    EXPECT_EQ(r.routines(), (std::vector<uint32_t>{TAKE_MOVE_INDEX, DECIDE_FLAG, TYPE_ROUTINE, CALL_06334E, SET_BYTE_226}));
    EXPECT_EQ(r.s.calls_to(TAKE_MOVE_INDEX).at(0).a(3), RELATED);
    EXPECT_EQ(r.s.calls_to(TYPE_ROUTINE).at(0).return_address, 0x05FA6Eu);
    EXPECT_EQ(r.s.calls_to(SET_BYTE_226).at(0).return_address, 0x05FEFAu);
    EXPECT_EQ(r.f8(SITUATION), 3);
    EXPECT_EQ(r.f32(LONG_202), 0x11223344u);
    EXPECT_EQ(r.handler(), 0x00FF0005u);
    EXPECT_EQ(r.m.a(6), RELATED);  // not restored
    EXPECT_EQ(r.m.a(3), RELATED);  // loaded again from +156 by the handler choice
}

struct StrongCase {
    uint32_t height;
    uint8_t lane;
    uint32_t other_bits;
    uint8_t reaction_class;
    uint32_t strong_class;
};

// The strong path as the bytes at $060030 have it. For reaction class bits 3-5 = $20 on the near
// lane those bytes take class 7 when bits 1-2 are set and class 8 when they are clear.
const StrongCase STRONG_CASES[] = {
    {0x10000, 0, 0x00800000, 0x01, 5}, {0x10000, 0, 0x00800000, 0x00, 4}, {0x10000, 0, 0x01000000, 0x01, 4},
    {0, 1, 0, 0x18, 2},                {0, 1, 0, 0x10, 3},                {0, 0, 0, 0x18, 1},
    {0, 0, 0, 0x08, 0},                {0, 0, 0, 0x20, 8},                {0, 0, 0, 0x22, 7},
    {0, 0, 0, 0x24, 7}};

TEST(ReactionStart, TheStrongPathTakesTheHandlerOfItsClass) {
    for (const StrongCase& k : STRONG_CASES) {
        for (bool flagged : {true, false}) {
            SCOPED_TRACE(testing::Message() << k.height << " lane " << int{k.lane} << " bits " << k.other_bits
                                            << " class " << int{k.reaction_class} << " flagged " << flagged);
            ReactionMachine r;
            r.s.stand_in(SET_REACTION_CLASS, [&k](services::ServiceContext& c) {
                c.write8(c.a(4) + REACTION_CLASS, k.reaction_class);
            });
            r.s.stand_in(DECIDE_FLAG, [flagged](services::ServiceContext& c) {
                c.write8(c.a(4) + REACTION_LEVEL, 2);
                c.d(7) = flagged ? 4 : 0;
            });
            r.s.stand_in(CLASSIFY_STANCE, [](services::ServiceContext& c) { c.d(6) = 0; });
            r.set32(HEIGHT, k.height);
            r.set8(DEPTH_LANE, k.lane);
            r.set32(ATTACK_BITS, k.other_bits, OTHER);
            // The flagged handlers are placed, read here as data, and the ROM's own repeat
            // ($0606AE, $060842): test longs tell which class was taken.
            for (uint32_t n = 0; n < 9; ++n) {
                r.rom_long(STRONG_HANDLERS + 4 * n, 0x00AA0000 + n);
                r.rom_long(STRONG_LONGS + 4 * n, 0x00BB0000 + n);
                r.m.patch_placed_rom(STRONG_FLAGGED + 4 * n, {0x00CC, static_cast<uint16_t>(n)});
            }
            r.set32(LONG_202, 0x12345678);
            ASSERT_TRUE(r.run(START));
            EXPECT_EQ(r.m.d(7), 4 * k.strong_class);
            EXPECT_EQ(r.handler(), (flagged ? 0x00CC0000u : 0x00AA0000u) + k.strong_class);
            EXPECT_EQ(r.f32(LONG_202), flagged ? 0x12345678u : 0x00BB0000u + k.strong_class);
            EXPECT_EQ(r.m.a(3), OTHER);
            EXPECT_EQ(r.s.count(TYPE_ROUTINE) + r.s.count(CALL_06334E), 0);
        }
    }
}

TEST(ReactionStart, HandlerByMoveAndItsCopies) {
    struct Case {
        uint32_t entry;
        uint32_t d0, d1;
        uint8_t byte;
        uint32_t handler;
        int64_t cycles;
        uint64_t instructions;
    };
    // From $05FEFA: move 2, stance 1 -> byte 2 x 8 + 2; the copies take D0 and D1 as found.
    for (const Case& k : {Case{BY_MOVE, 0, 0, 0x07, 0x00FF0007, 160, 15}, Case{BY_MOVE, 0, 0, 0x7F, 0, 160, 15},
                          Case{BY_MOVE_TABLE_READ, 0x0010, 0, 0x09, 0x00FF0009, 92, 8},
                          Case{BY_MOVE_SCALE, 0, 0x0002, 0, 0x00FF0001, 54, 4},
                          Case{BY_MOVE_MISDECODE, 0x000E, 0x0002, 0x0B, 0x00FF000B, 104, 10}}) {
        SCOPED_TRACE(testing::Message() << k.entry << " byte " << int{k.byte});
        ReactionMachine r;
        handler_table(r);
        r.set16(MOVE_INDEX, 2, RELATED);
        r.set8(SITUATION, 0xF5);
        r.m.d(0) = k.d0;
        r.m.d(1) = k.d1;
        r.m.d(3) = 0x00000080;
        r.rom_byte(MOVE_PAIRS + 2 * 8 + 2, k.byte);
        r.rom_byte(MOVE_PAIRS + 0x10, k.byte);
        Counters before = counters();
        ASSERT_TRUE(r.run(k.entry));
        expect_added(before, k.cycles, k.instructions);
        if (k.byte == 0x7F) {
            EXPECT_EQ(r.handler(), table_handler(r, 0x3F));  // past the 51 longs
        } else {
            EXPECT_EQ(r.handler(), k.handler);
        }
        if (k.entry == BY_MOVE_MISDECODE) {
            EXPECT_EQ(r.m.d(3), 0x000000C1u);
        }
    }
}

TEST(ReactionStart, HandlerBySpecialActionOfTheOpponent) {
    struct Case {
        uint8_t situation, byte;
        uint32_t handler;
    };
    // The stance class is the situation's low two bits ($06: class 2), the index the byte's low six.
    for (const Case& k : {Case{0x02, 0x4C, 0x00FF000C}, Case{0x06, 0x4D, 0x00FF000D}}) {
        SCOPED_TRACE(int{k.situation});
        ReactionMachine r;
        handler_table(r);
        r.set16(TYPE, 3, OTHER);
        r.set16(ACTION, 575, OTHER);
        r.set8(SITUATION, k.situation);
        r.rom_long(ACTION_ROWS + 12, ROW);
        r.rom_byte(ROW + 3 * 8 + 4, k.byte);
        r.m.a(3) = 0;
        Counters before = counters();
        ASSERT_TRUE(r.run(BY_ACTION));
        expect_added(before, 206, 20);
        EXPECT_EQ(r.m.a(3), OTHER);
        EXPECT_EQ(r.handler(), k.handler);
    }
}

TEST(ReactionChains, TheCallsInOrderAndTheChoiceByTheRelatedState) {
    struct Case {
        uint32_t entry;
        bool related;
        std::vector<uint32_t> calls;
        uint32_t handler;
    };
    const std::vector<uint32_t> head = {PLAYER_RECORD, REACTION_FROM_ATTACK, DECIDE_FLAG, STORE_SITUATION};
    auto with = [&head](std::vector<uint32_t> tail) {
        std::vector<uint32_t> all = head;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    for (const Case& k : {Case{BY_ACTION_CHAIN, false, with({TYPE_ROUTINE, CHECK_RELATED_STATE, SET_BYTE_226}), 0x00FF0021},
                          Case{BY_ACTION_CHAIN, true, with({TYPE_ROUTINE, CHECK_RELATED_STATE, SET_BYTE_226}), 0x00FF0012},
                          Case{A3_CHAIN, false, with({TYPE_ROUTINE, CALL_06334E, SET_BYTE_226}), 0x00FF0021}}) {
        SCOPED_TRACE(testing::Message() << k.entry << " related " << k.related);
        ReactionMachine r;
        handler_table(r);
        for (uint32_t routine : {REACTION_FROM_ATTACK, STORE_SITUATION}) r.s.stand_in(routine);
        r.s.stand_in(DECIDE_FLAG, [](services::ServiceContext& c) { c.write8(c.a(4) + REACTION_LEVEL, 1); });
        r.related_state = k.related;
        r.rom_long(0x05FB02, TYPE_ROUTINE);
        r.set16(TYPE, 2, OTHER);
        r.set16(ACTION, 572, OTHER);
        r.set8(REACTION_SOURCE, 0x02);
        r.set8(SITUATION, 0x03);
        r.rom_long(TYPE_ROWS + 8, ROW);
        r.rom_byte(ROW + 2 * 8 + 6, 0xE1);  // by the opponent's type: $21
        r.rom_long(ACTION_ROWS + 8, ROW + 0x100);
        r.rom_byte(ROW + 0x100 + 6, 0x12);  // by its action: $12
        ASSERT_TRUE(r.run(k.entry));
        EXPECT_EQ(r.routines(), k.calls);
        EXPECT_EQ(r.handler(), k.handler);
        EXPECT_EQ(r.s.calls_to(SET_BYTE_226).at(0).return_address, k.related ? 0x05FEB4u : BY_OPPONENT_TYPE);
    }
}

TEST(ReactionChains, ModeTwentySevenAndTheStrongPath) {
    {
        ReactionMachine r;
        r.set8(REACTION_MODE, 27);
        Counters before = counters();
        ASSERT_TRUE(r.run(A3_CHAIN));
        expect_added(before, 40, 3);
        EXPECT_TRUE(r.routines().empty());
    }
    for (uint32_t entry : {BY_ACTION_CHAIN, A3_CHAIN}) {
        SCOPED_TRACE(entry);
        ReactionMachine r;
        for (uint32_t routine : {REACTION_FROM_ATTACK, STORE_SITUATION}) r.s.stand_in(routine);
        r.s.stand_in(DECIDE_FLAG, [](services::ServiceContext& c) { c.write8(c.a(4) + REACTION_LEVEL, 2); });
        r.set8(SITUATION, 0x04);
        // On the ground, near lane, reaction class 0: class 0, whose flagged handler is the ROM's
        // own placed long.
        const uint32_t handler = r.m.read32(STRONG_FLAGGED);
        ASSERT_NE(handler, r.m.read32(STRONG_HANDLERS));
        ASSERT_TRUE(r.run(entry));
        EXPECT_EQ(r.handler(), handler);
        EXPECT_EQ(r.s.count(TYPE_ROUTINE) + r.s.count(CHECK_RELATED_STATE) + r.s.count(CALL_06334E), 0);
    }
}

// A type of $40 or more (outside the kinds 0-13) leaves a high byte in D0.w, which the
// reaction source's ANDI.W clears.
TEST(ReactionChains, HandlerByOpponentTypeClearsTheHighByteOfTheIndex) {
    ReactionMachine r;
    handler_table(r);
    r.set16(TYPE, 0x0040, OTHER);
    r.set8(REACTION_SOURCE, 0x01);
    r.set8(SITUATION, 0x00);
    r.rom_long(TYPE_ROWS + 0x100, ROW);
    r.rom_byte(ROW + 8, 0x09);
    ASSERT_TRUE(r.run(BY_OPPONENT_TYPE));
    EXPECT_EQ(r.handler(), 0x00FF0009u);
}

TEST(ReactionChains, HandlerByOpponentTypeUsesTheLowSixBits) {
    for (uint8_t byte : {uint8_t{0x40}, uint8_t{0x3F}, uint8_t{0x81}}) {
        SCOPED_TRACE(int{byte});
        ReactionMachine r;
        handler_table(r);
        r.set16(TYPE, 5, OTHER);
        r.set8(REACTION_SOURCE, 0x80);  // zero-extended: row offset $400
        r.set8(SITUATION, 0x01);
        r.rom_long(TYPE_ROWS + 20, ROW);
        r.rom_byte(ROW + 0x400 + 2, byte);
        r.m.a(3) = 0;
        r.m.d(1) = 0xFFFF0000;  // the handler's index is D1.W: the caller's upper word stays out
        Counters before = counters();
        ASSERT_TRUE(r.run(BY_OPPONENT_TYPE));
        expect_added(before, 198, 19);
        EXPECT_EQ(r.m.a(3), OTHER);
        EXPECT_EQ(r.handler(), table_handler(r, byte & 0x3F));
        EXPECT_EQ(r.m.d(1), 0xFFFF0000u | (4u * (byte & 0x3F)));
    }
}

}  // namespace
