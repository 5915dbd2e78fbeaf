// The one-frame commands by kind and command code, and the partner-distance guards with
// distance_to_opponent_partner.
#include <gtest/gtest.h>

#include <cstdint>

#include "69_control_block_module_2/command_state_fixture.h"
#include "task_block.h"

namespace {

using namespace command_states;

// Checks in an emulated machine how a command code is turned into a stick and button pair, and how
// four guard states end by the distance to the other fighter's partner object. PairCommand places
// a list of distinguishable pairs in ROM for one kind, and Guard links the partner to the other
// fighter and places both positions. The tests then run one frame, or the distance routine alone,
// and compare fields, registers and, for the pair and distance routines, exact cost.
constexpr uint32_t SET_COMMAND_PAIR = 0x05F2AC, COMMAND_PAIR_LISTS = 0x05F2FE, END_CONTROL_SEQUENCE = 0x05F61A,
                   DISTANCE = 0x05F56C, PARTNER = 0x100700;
constexpr uint32_t LIST = 0x0FF100;  // a pair list in unused program ROM
using task_block::POS_X;
constexpr uint32_t ATTACHED = 160, PARTNER_OBJECT = 152;

// Points the kind's list pointer at LIST and fills the ROM around it. Word k sits at LIST - 8 +
// 2k, so pair 0 is word 4, $1020 + $0404 = $1424: stick $14, buttons $24. Steps of $0101 change
// both bytes from one word to the next, so a neighbouring pair cannot pass for the right one. The
// request fields get markers that the copying path must leave alone.
struct PairCommand : CommandStateMachine {
    explicit PairCommand(uint16_t type) {
        set_f16(tb::TYPE, type);
        rom_long(COMMAND_PAIR_LISTS + 4u * type, LIST);
        std::vector<uint16_t> pairs;
        for (uint16_t k = 0; k < 24; ++k) pairs.push_back(static_cast<uint16_t>(0x1020 + 0x0101 * k));
        m.patch_rom(LIST - 8, pairs);  // four bytes before the list and 20 pairs on
        set_state(SOME_STATE);
        set_f8(tb::ACTION_REQUEST, 0x33);
        set_f16(tb::REQUEST_FRAMES, 0x4455);
    }
};

TEST(CommandPairs, KindSevenWithB8PostsTheRequestInstead) {
    PairCommand c(7);
    c.set_cb8(26, 0xB8);
    Counters before = counters();
    ASSERT_TRUE(c.state(SET_COMMAND_PAIR));
    expect_added(before, 122, 9);
    EXPECT_EQ(c.f8(tb::ACTION_REQUEST), 0x10);
    EXPECT_EQ(c.f8(tb::REQUEST_FRAMES), 0x00);
    EXPECT_EQ(c.f8(tb::REQUEST_FRAMES + 1), 0x20);
    EXPECT_EQ(c.state_long(), END_CONTROL_SEQUENCE);
    // The low word still holds the kind: this path leaves before the code is turned into a list
    // offset.
    EXPECT_EQ(c.m.d(0) & 0xFFFF, 7u);
}

TEST(CommandPairs, OtherCombinationsCopyThePairOfTheCode) {
    struct Case {
        uint16_t type;
        uint8_t code;
        int pair;  // index into the list, -2 for the bytes before it
        int64_t cycles;
        uint64_t instructions;
    };
    // $B7 and $B9 lie on either side of the special code for kind 7, and $B8 with kind 0 shows
    // that the kind matters as much as the code. Kind 7 pays two more instructions for the extra
    // code test. $B5 lies below the first code, and its negative offset is followed all the same.
    for (const Case& k : {Case{7, 0xB7, 0, 194, 17}, Case{7, 0xB9, 2, 194, 17}, Case{0, 0xB8, 1, 172, 15},
                          Case{13, 0xCA, 19, 172, 15}, Case{2, 0xCB, 20, 172, 15}, Case{3, 0xB5, -2, 172, 15}}) {
        SCOPED_TRACE(testing::Message() << k.type << "/" << int{k.code});
        PairCommand c(k.type);
        c.set_cb8(26, k.code);
        Counters before = counters();
        ASSERT_TRUE(c.state(SET_COMMAND_PAIR));
        expect_added(before, k.cycles, k.instructions);
        // The index may be negative: -2 gives -4, and the unsigned addition wraps round to LIST -
        // 4.
        uint32_t pair = LIST + static_cast<uint32_t>(2 * k.pair);
        EXPECT_EQ(c.cb8(cb::STICK), c.m.read8(pair));
        EXPECT_EQ(c.cb8(cb::BUTTONS), c.m.read8(pair + 1));
        EXPECT_EQ(c.state_long(), END_CONTROL_SEQUENCE);
        EXPECT_EQ(c.f8(tb::ACTION_REQUEST), 0x33);
        EXPECT_EQ(c.m.a(0), LIST);
        // The offset is a zero-extended word, so code $B5 leaves $0000FFFC in D0, not a
        // sign-extended long.
        EXPECT_EQ(c.m.d(0), static_cast<uint32_t>(static_cast<uint16_t>(2 * (k.code - 0xB7))));
    }
}

// Builds the chain a guard follows: the other fighter's attached byte and its pointer to the
// partner object, then the X positions to compare. Stick 9 is a marker that tells a guard which
// writes the stick from one which does not.
struct Guard : CommandStateMachine {
    Guard(uint16_t own_x, uint16_t partner_x) {
        set_f8(ATTACHED, 1, OPPONENT);
        set_f32(PARTNER_OBJECT, PARTNER, OPPONENT);
        set_f16(POS_X, own_x);
        set_f16(POS_X, partner_x, PARTNER);
        set_state(0x05F516);
        set_cb8(cb::STICK, 9);
    }
};

TEST(PartnerDistanceGuards, EndWhenDetachedOrWithinTheLimit) {
    struct GuardEntry {
        uint32_t entry;
        uint16_t limit;
        bool stick;
    };
    struct Case {
        int distance;  // signed: the partner to the left for negative values
        bool ends_beyond;
    };
    for (const GuardEntry& g : {GuardEntry{0x05F516, 64, false}, GuardEntry{0x05F52A, 96, false},
                                GuardEntry{0x05F53E, 48, false}, GuardEntry{0x05F552, 64, true}}) {
        // The limit itself still ends: for 64, distances 63 and 64 end and 65 keeps the state.
        // Both sides give the same positive distance in D0.
        for (int offset : {0, 1, -1}) {
            for (int side : {1, -1}) {
                int d = (g.limit + offset) * side;
                SCOPED_TRACE(testing::Message() << g.entry << " distance " << d);
                Guard c(0x4000, static_cast<uint16_t>(0x4000 + d));
                c.set_state(g.entry);
                ASSERT_TRUE(c.state(g.entry));
                bool ends = offset <= 0;
                EXPECT_EQ(c.ended(), ends);
                EXPECT_EQ(c.m.d(0) & 0xFFFF, static_cast<uint32_t>(g.limit + offset));
                if (!ends) {
                    EXPECT_EQ(c.state_long(), g.entry);
                    // Of the four guards, just the last one writes the stick while it stays, so
                    // the others keep the 9.
                    EXPECT_EQ(c.cb8(cb::STICK), g.stick ? 3 : 9);
                }
            }
        }
        SCOPED_TRACE(g.entry);
        // As a signed word $8000 is -32768, which is below each limit, so the guard ends although
        // the two are far apart.
        Guard c(0x1000, 0x9000);  // $8000 apart: negative as a signed word
        ASSERT_TRUE(c.state(g.entry));
        EXPECT_TRUE(c.ended());
        Guard detached(0x1000, 0x2000);
        detached.set_f8(ATTACHED, 0, OPPONENT);
        // The distance routine loads the partner into A2, so an unchanged A2 proves that the
        // attached test comes first.
        detached.m.a(2) = 0x00ABCDEF;
        ASSERT_TRUE(detached.state(g.entry));
        EXPECT_TRUE(detached.ended());
        EXPECT_EQ(detached.m.a(2), 0x00ABCDEFu);  // the partner was never looked up
    }
}

// A borrow is what decides the NEG: $0000 - $FFFF leaves 1 with the borrow, which turns into $FFFF.
TEST(PartnerDistanceGuards, DistanceIsTheDifferenceNegatedOnABorrow) {
    struct Case {
        uint16_t own_x, partner_x;
        uint16_t d0;
        uint8_t ccr;
        int64_t cycles;
        uint64_t instructions;
    };
    // The subtraction is partner less own. $1000 - $1040 = $FFC0 borrows, and NEG turns it into
    // $0040 with X and C set, $11. $0000 - $8000 borrows too, but negating $8000 gives $8000 again
    // and adds N and V, $1B. In the other direction, $8000 - $0000, nothing borrows, NEG is
    // skipped and just N is set.
    for (const Case& k : {Case{0x1000, 0x1040, 0x0040, 0x00, 64, 5}, Case{0x1040, 0x1000, 0x0040, 0x11, 70, 6},
                          Case{0x2000, 0x2000, 0x0000, 0x04, 64, 5}, Case{0x0000, 0x8000, 0x8000, 0x08, 64, 5},
                          Case{0x8000, 0x0000, 0x8000, 0x1B, 70, 6}, Case{0xFFFF, 0x0000, 0xFFFF, 0x19, 70, 6}}) {
        SCOPED_TRACE(testing::Message() << k.own_x << " " << k.partner_x);
        Guard c(k.own_x, k.partner_x);
        // The arithmetic is on words, so the upper half of D0 has to come back unchanged.
        c.m.d(0) = 0xABCD0000;
        Counters before = counters();
        ASSERT_TRUE(c.run(DISTANCE));
        expect_added(before, k.cycles, k.instructions);
        EXPECT_EQ(c.m.d(0), 0xABCD0000u | k.d0);
        EXPECT_EQ(c.m.a(2), PARTNER);
        EXPECT_EQ(ccr(), k.ccr);
    }
}

}  // namespace
