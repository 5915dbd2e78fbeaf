// The request check by fighter type: the choice of the check routine through the type's row and
// the address table, the check routines that keep or cancel the request, the close-range check
// with its limit-$38 gate, and the entries that decode from inside their instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "56_shared_fighter_library_and_fighter_block_1/library_fixture.h"
#include "task_block.h"

namespace {

using namespace library;

// The check numbers lie in rows of 16 bytes per type, and $044DD4 - $044CF4 is 224 bytes, so 14
// rows fit before the address table. That table in turn has room for 15 longs and one word before
// the start check at $044E12.
constexpr uint32_t RUN_CHECK = 0x044CBA, CHECK_NUMBERS = 0x044CF4, CHECK_ROUTINES = 0x044DD4;
constexpr uint32_t START = 0x044E12, GROUND = 0x044E54, BIT_205 = 0x044E5E, GROUND_ATTACK = 0x044E6A;
constexpr uint32_t HIGH_ATTACK = 0x044E8A, HEIGHT_CHECK = 0x044EB2, BIT_202 = 0x044EC4;
constexpr uint32_t CLOSE_4A = 0x044ED0, CLOSE_FROM_D7 = 0x044ED4, CLOSE_38 = 0x04553A;
constexpr uint32_t DISTANCE = 0x031346, LOOKUP = 0x044F3A, TYPE_TABLES = 0x044F52, COMPARE_142 = 0x0659FE;
constexpr uint32_t SPECIAL_START_FLAG = 0x108A8A;
using task_block::HEIGHT, task_block::POS_X, task_block::HIT_CODE;
constexpr uint32_t BYTE_132 = 132, BYTE_135 = 135, CHILD = 160;
using task_block::ATTACK_BITS;
constexpr uint32_t FLAGS_205 = 205;
constexpr uint8_t REQUEST_VALUE = 0x0C;
// Free addresses that the tests patch into the tables: one for a recorded check routine, the other
// for a byte table with known contents.
constexpr uint32_t CHECK_STAND_IN = 0x0F1000, BYTE_TABLE = 0x0F2000;

struct Check : Library {
    Check() { m.write8(P1 + REQUEST, REQUEST_VALUE); }
    bool kept() const { return m.read8(P1 + REQUEST) == REQUEST_VALUE; }
};

TEST(RunRequestCheckByType, CallsTheRoutineOfTheTypesRowWithoutBound) {
    struct Case {
        const char* what;
        uint16_t type;
        uint8_t request;
        bool called;
        uint32_t number_at;  // the byte of the row that is read
    };
    // The number is read at CHECK_NUMBERS + 16 * type + request - 1, so request 3 of type 2 reads
    // $044CF4 + 34 = $044D16. Request $1F passes, $20 and $7F do not, and $80 passes again, as a
    // signed byte compare gives it; the index then uses the byte unsigned. Type 22 with $FF lands
    // 606 bytes on, at $044F52.
    const Case cases[] = {
        {"no request", 2, 0x00, false, 0},
        {"request $20 reads as none", 2, 0x20, false, 0},
        {"request $7F reads as none", 2, 0x7F, false, 0},
        {"request 1 of type 0", 0, 0x01, true, CHECK_NUMBERS},
        {"request 3 of type 2", 2, 0x03, true, CHECK_NUMBERS + 16 * 2 + 2},
        {"request 31 reads past the row", 1, 0x1F, true, CHECK_NUMBERS + 16 + 30},
        {"request $80 is passed on", 1, 0x80, true, CHECK_NUMBERS + 16 + 0x7F},
        {"request $FF", 22, 0xFF, true, CHECK_NUMBERS + 16 * 22 + 0xFE},  // type 13's byte is placed code
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Check k;
        k.record(CHECK_STAND_IN);
        k.m.write16(P1 + TYPE, c.type);
        k.m.write8(P1 + REQUEST, c.request);
        k.m.d(0) = 0xFFFFFF00;  // the index is built in a cleared D0
        if (c.called) {
            // The number 9 is planted in the one byte the row should lead to, and the long at 4 *
            // 9 = 36 bytes into the address table is pointed at the recorded routine. A wrong
            // index would read another number and miss the recorder.
            k.patch_byte(c.number_at, 9);
            k.patch_long(CHECK_ROUTINES + 4 * 9, CHECK_STAND_IN);
        }
        ASSERT_TRUE(k.m.call(RUN_CHECK));
        if (c.called) {
            ASSERT_EQ(k.calls.size(), 1u);
            EXPECT_EQ(k.calls[0].target, CHECK_STAND_IN);
            // A return address inside the dispatcher shows that the check is called as a
            // subroutine, not jumped to.
            EXPECT_EQ(k.calls[0].return_address, 0x044CF2u);
        } else {
            EXPECT_TRUE(k.calls.empty());
        }
        // The dispatcher itself must leave the request as it was, also for values it treats as
        // none; cancelling is left to the check routine.
        EXPECT_EQ(k.m.read8(P1 + REQUEST), c.request);
    }
}

TEST(RequestChecksByType, KeepOrCancel) {
    using Setup = std::function<void(Check&)>;
    struct Case {
        const char* what;
        uint32_t entry;
        Setup setup;
        bool kept;
    };
    auto height = [](uint32_t h) { return [=](Check& c) { c.m.write32(P1 + HEIGHT, h); }; };
    auto attack = [](uint32_t bits, uint32_t h) {
        return [=](Check& c) { c.m.write32(P1 + ATTACK_BITS, bits); c.m.write32(P1 + HEIGHT, h); };
    };
    // $FF03FFFF is every bit outside 18 to 23, so the ground attack keeps with it and the high
    // attack cancels with it. The high attack compares the whole height unsigned with $00200000.
    // The height check looks at the low word alone, unsigned against 32: $00050010 fails on its
    // $0010 despite the larger upper word, while $00008000 passes.
    const Case cases[] = {
        {"ground check on the ground", GROUND, height(0), true},
        {"ground check one unit up", GROUND, height(1), false},
        {"bit 0 of +205 set", BIT_205, [](Check& c) { c.m.write8(P1 + FLAGS_205, 0x01); }, true},
        {"bit 0 of +205 clear", BIT_205, [](Check& c) { c.m.write8(P1 + FLAGS_205, 0xFE); }, false},
        {"ground attack without those bits", GROUND_ATTACK, attack(0xFF03FFFF, 0), true},
        {"ground attack with bit 18", GROUND_ATTACK, attack(0x00040000, 0), false},
        {"ground attack with bit 23", GROUND_ATTACK, attack(0x00800000, 0), false},
        {"ground attack in the air", GROUND_ATTACK, attack(0, 0x00010000), false},
        {"ground attack with a child", GROUND_ATTACK, [](Check& c) { c.m.write8(P1 + CHILD, 1); }, false},
        {"high attack at $00200000", HIGH_ATTACK, attack(0x00040000, 0x00200000), true},
        {"high attack at $80000000", HIGH_ATTACK, attack(0x00800000, 0x80000000), true},
        {"high attack at $001FFFFF", HIGH_ATTACK, attack(0x00040000, 0x001FFFFF), false},
        {"high attack without the bits", HIGH_ATTACK, attack(0xFF03FFFF, 0x00300000), false},
        {"high attack against the opponent's +135", HIGH_ATTACK,
         [](Check& c) { c.m.write32(P1 + ATTACK_BITS, 0x00100000); c.m.write32(P1 + HEIGHT, 0x00300000); c.m.write8(P2 + BYTE_135, 1); },
         false},
        {"height $00010020", HEIGHT_CHECK, height(0x00010020), true},
        {"height $00008000 (low word counts)", HEIGHT_CHECK, height(0x00008000), true},
        {"height $00050010", HEIGHT_CHECK, height(0x00050010), false},
        {"height $0000001F", HEIGHT_CHECK, height(0x0000001F), false},
        {"height 0", HEIGHT_CHECK, height(0), false},
        {"bit 7 of +202 set", BIT_202, [](Check& c) { c.m.write8(P1 + ATTACK_FLAGS, 0x80); }, true},
        {"bit 7 of +202 clear", BIT_202, [](Check& c) { c.m.write8(P1 + ATTACK_FLAGS, 0x7F); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Check k;
        c.setup(k);
        ASSERT_TRUE(k.m.call(c.entry));
        EXPECT_EQ(k.kept(), c.kept);
    }
}

TEST(RequestChecksByType, HighAttackLeavesTheOpponentInA3AndHeightCheckTheLongInD0) {
    Check k;
    // All of the low 24 bits go in, and $00FC0000 must come out in D0, which pins the mask to bits
    // 18 to 23 within them.
    k.m.write32(P1 + ATTACK_BITS, 0x00FFFFFF);
    k.m.write32(P1 + HEIGHT, 0x00200000);
    ASSERT_TRUE(k.m.call(HIGH_ATTACK));
    EXPECT_EQ(k.m.a(3), P2);
    EXPECT_EQ(k.m.d(0), 0x00FC0000u);
    Check h;
    h.m.write32(P1 + HEIGHT, 0x00010020);
    ASSERT_TRUE(h.m.call(HEIGHT_CHECK));
    // The compare uses just the low word, but the load is a full long, so D0 keeps the upper word
    // $0001 as well.
    EXPECT_EQ(h.m.d(0), 0x00010020u);
}

TEST(RequestStartCheck, SetsTheSpecialFlagsOrCancels) {
    struct Case {
        const char* what;
        uint8_t player, request_flag, block_flag;
        uint32_t height;
        bool kept;
    };
    // Three conditions must hold together: a zero long at +40, a nonzero request flag for the
    // fighter's player ($01 does as well as $FF), and a clear block flag. Each cancelling row
    // breaks exactly one of them.
    const Case cases[] = {
        {"player 0 on the ground", 0, 0xFF, 0, 0, true},
        {"player 1 on the ground", 1, 0x01, 0, 0, true},
        {"one unit of height", 0, 0xFF, 0, 1, false},
        {"no special request", 1, 0, 0, 0, false},
        {"blocked", 1, 0xFF, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Check k;
        k.m.write8(P1 + PLAYER, c.player);
        k.m.write32(P1 + 40, c.height);
        k.m.write8(SPECIAL_REQUEST_FLAG + c.player, c.request_flag);
        k.m.write8(SPECIAL_BLOCK_FLAG + c.player, c.block_flag);
        ASSERT_TRUE(k.m.call(START));
        EXPECT_EQ(k.kept(), c.kept);
        // Both flags are set to $FF on the kept path alone, so a cancelled start must leave no
        // trace that later code could take for a started special.
        EXPECT_EQ(k.m.read8(SPECIAL_START_FLAG + c.player), c.kept ? 0xFF : 0);
        EXPECT_EQ(k.m.read8(SPECIAL_CONDITION_FLAG + c.player), c.kept ? 0xFF : 0);
        EXPECT_EQ(k.m.read8(SPECIAL_START_FLAG + (c.player ^ 1)), 0);      // only the fighter's own player
        EXPECT_EQ(k.m.read8(SPECIAL_CONDITION_FLAG + (c.player ^ 1)), 0);
        if (c.kept) {
            EXPECT_EQ(k.m.d(0), c.player);
            // A0 is left at the base of the flag pair and not at the player's own byte; the player
            // number stays apart in D0 as the index.
            EXPECT_EQ(k.m.a(0), SPECIAL_CONDITION_FLAG);
        }
    }
}

// Both fighters side by side on the ground, facing as +132 says, the opponent idle.
struct Close : Check {
    // The default state passes the whole check at exactly the limit: 174 - 100 = $4A. Each row
    // then spoils one thing, so a cancelled request can be traced to that one condition.
    Close() {
        m.write16(P1 + POS_X, 100);
        m.write16(P2 + POS_X, 100 + 0x4A);
        m.write8(P1 + FACING, 0x80);
        m.write8(P1 + BYTE_132, 0x80);
        patch_long(TYPE_TABLES, BYTE_TABLE);  // type 0's byte table
        m.write8(0x108000 + BYTE_135, 0x5A);   // a global at A5's offset, so that a wrong base shows
    }
};

TEST(CloseRangeCheck, KeepsOnlyCloseIdleOpponentsOnTheGround) {
    using Setup = std::function<void(Close&)>;
    struct Case {
        const char* what;
        Setup setup;
        bool kept;
        bool looked_up;
    };
    // Distance counts the same on both sides, and the limit itself still passes. Any bit that
    // matters in the opponent's long +202 lies within $0001FF18, the complement of the $FFFE00E7
    // that passes; bits 3 and 16 are tried singly. The byte table is consulted only in the last
    // two rows, after the earlier tests have passed and with a nonzero hit code.
    const Case cases[] = {
        {"at the limit", [](Close&) {}, true, false},
        {"at the limit on the left", [](Close& c) { c.m.write16(P2 + POS_X, 100 - 0x4A); }, true, false},
        {"one beyond the limit", [](Close& c) { c.m.write16(P2 + POS_X, 100 + 0x4B); }, false, false},
        {"the own +135 set", [](Close& c) { c.m.write8(P1 + BYTE_135, 1); }, false, false},
        {"the own +134 and +136 set around a clear +135",
         [](Close& c) { c.m.write8(P1 + BYTE_135 - 1, 1); c.m.write8(P1 + BYTE_135 + 1, 1); }, true, false},
        {"the opponent's +135 set", [](Close& c) { c.m.write8(P2 + BYTE_135, 1); }, false, false},
        {"both +135 set alike", [](Close& c) { c.m.write8(P1 + BYTE_135, 1); c.m.write8(P2 + BYTE_135, 1); }, false, false},
        {"own in the air", [](Close& c) { c.m.write32(P1 + HEIGHT, 1); }, false, false},
        {"opponent in the air", [](Close& c) { c.m.write32(P2 + HEIGHT, 0x00010000); }, false, false},
        {"opponent's flags within the mask", [](Close& c) { c.m.write32(P2 + ATTACK_FLAGS, 0x00010000); }, false, false},
        {"opponent's flags within the mask, bit 3", [](Close& c) { c.m.write32(P2 + ATTACK_FLAGS, 0x00000008); }, false, false},
        {"opponent's flags outside the mask", [](Close& c) { c.m.write32(P2 + ATTACK_FLAGS, 0xFFFE00E7); }, true, false},
        {"facing apart from +132", [](Close& c) { c.m.write8(P1 + BYTE_132, 0x00); }, false, false},
        {"hit code with a zero byte", [](Close& c) { c.m.write8(P2 + HIT_CODE, 0x21); }, true, true},
        {"hit code with a set byte", [](Close& c) { c.m.write8(P2 + HIT_CODE, 0x22); }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Close k;
        // Hit code $21 finds a zero byte and keeps the request, $22 finds a set byte and cancels
        // it. The two entries are neighbours, so an index that is off by one would swap or lose
        // the results.
        k.patch_byte(BYTE_TABLE + 0x21, 0x00);
        k.patch_byte(BYTE_TABLE + 0x22, 0x01);
        // The upper word of D7 is marked because the limit is loaded as a word: $ABCD0000 must
        // become $ABCD004A.
        k.m.d(7) = 0xABCD0000;
        // A marker for A0, which the table lookup overwrites with the table's address. If it is
        // still there at the end, the check decided without the lookup.
        k.m.a(0) = 0x00012340;
        c.setup(k);
        ASSERT_TRUE(k.m.call(CLOSE_4A));
        EXPECT_EQ(k.kept(), c.kept);
        EXPECT_EQ(k.m.d(7), 0xABCD004Au);
        EXPECT_EQ(k.m.a(3), P2);
        EXPECT_EQ(k.m.a(0), c.looked_up ? BYTE_TABLE : 0x00012340u);  // lookup_type_byte ran or not
    }
}

// The gate of the limit-$38 entry: bit 6 of +203, bit 6 of +192 and the answer of $0659FE in Z.
TEST(CloseRangeCheck, Limit38GateLeadsBackIntoTheCheck) {
    struct Case {
        const char* what;
        uint8_t flags_203, bits_192;
        bool z, asked, kept;
        uint16_t distance;
    };
    // The two bit tests come before the call, so $0659FE is asked only when both pass, and Z must
    // then be set for the check to go on. The closed-gate rows use distance $10, well within
    // range, so that the distance cannot be what cancels them.
    const Case cases[] = {
        {"gate open, at $38", 0x40, 0x40, true, true, true, 0x38},
        {"gate open, at $39", 0x40, 0x40, true, true, false, 0x39},
        {"compare answers Z clear", 0x40, 0x40, false, true, false, 0x10},
        {"bit 6 of +192 clear", 0x40, 0xBF, true, false, false, 0x10},
        {"bit 6 of +203 clear", 0xBF, 0x40, true, false, false, 0x10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Close k;
        const bool z = c.z;
        // The branch after the call tests Z, so the replacement sets the flag itself as well as
        // D0.
        k.record(COMPARE_142, [z](GameMachine& m) { m.d(0) = z ? 0 : 1; m.flag(FLAG_Z) = z ? 1 : 0; });
        k.m.write16(P2 + POS_X, 100 + c.distance);
        k.m.write8(P1 + ATTACK_FLAGS + 1, c.flags_203);
        // ATTACK_BITS + 2 is the byte +192, so its bit 6 is bit 14 of the attack long. Both gate
        // bytes belong to the fighter and not to the opponent.
        k.m.write8(P1 + ATTACK_BITS + 2, c.bits_192);
        ASSERT_TRUE(k.m.call(CLOSE_38));
        EXPECT_EQ(k.kept(), c.kept);
        ASSERT_EQ(k.calls.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(k.calls[0].return_address, 0x045554u);
        }
        // The limit $38 is loaded after the gate has opened, so D7 means nothing on the cancelling
        // paths and is not checked there.
        if (c.z && c.asked) {
            EXPECT_EQ(k.m.d(7) & 0xFFFF, 0x38u);
        }
    }
}

TEST(CloseRangeCheck, BranchBackToTheCheckStopsAtItsHeadWhenTheBudgetIsSpent) {
    Close k;
    k.m.a(7) -= 4;
    k.m.write32(k.m.a(7), 0x00ABCDEE);
    set_ccr(k.m, 0x04);  // Z set: $0659FE let the check go on
    // With a budget of 0 the backward branch must hand control back at the check's head with D7
    // already loaded. The second run has the default budget and goes on to the distance call,
    // whose return address is then on top of the stack.
    k.m.run_block(0x045554, 0);
    EXPECT_EQ(k.m.pc(), CLOSE_FROM_D7);
    EXPECT_EQ(k.m.d(7) & 0xFFFF, 0x38u);
    set_ccr(k.m, 0x04);
    k.m.run_block(0x045554);
    EXPECT_EQ(k.m.pc(), DISTANCE);  // ran on into the check
    EXPECT_EQ(k.m.read32(k.m.a(7)), 0x044EDEu);
}

TEST(RequestCheckDecodes, EntriesInsideInstructions) {
    // $044E4A: EORI.L #$11BC00FF,D6 and ORI.B #$75,D0, then the ground check.
    {
        Check k;
        // Worked out: $00FF0000 exclusive-or $11BC00FF is $114300FF, and $00 or $75 is $75 in the
        // low byte of D0. The height of 1 makes the ground check cancel, which proves that control
        // ran on into it.
        k.m.d(6) = 0x00FF0000;
        k.m.d(0) = 0x12345600;
        k.m.write32(P1 + HEIGHT, 1);
        ASSERT_TRUE(k.m.call(0x044E4A));
        EXPECT_EQ(k.m.d(6), 0x114300FFu);
        EXPECT_EQ(k.m.d(0), 0x12345675u);
        EXPECT_FALSE(k.kept());
    }
    // $044EB8: BCHG D3,-(A6), then the low-word compare of D0 with 32.
    {
        Check k;
        // The predecrement brings A6 to $10C000 before the access. A bit number from a register is
        // taken modulo 8 for memory, so 9 means bit 1 and $0F becomes $0D.
        k.m.a(6) = 0x10C001;
        k.m.write8(0x10C000, 0x0F);
        k.m.d(3) = 9;  // bit 1 of the byte
        k.m.d(0) = 0x00000020;
        ASSERT_TRUE(k.m.call(0x044EB8));
        EXPECT_EQ(k.m.read8(0x10C000), 0x0D);
        EXPECT_EQ(k.m.a(6), 0x10C000u);
        EXPECT_TRUE(k.kept());
        Check c;
        c.m.a(6) = 0x10C001;
        // The low word $001F is 31 and cancels, although the whole long is far above 32: the
        // compare is of word size here too.
        c.m.d(0) = 0xFFFF001F;
        ASSERT_TRUE(c.m.call(0x044EB8));
        EXPECT_FALSE(c.kept());
    }
    // $044ED6: ORI.L #$4EB90003,(A4) and MOVE.B D6,-$4FB9(A1), then the distance test on the
    // store's flags: a negative byte keeps going, a positive one cancels.
    for (const uint8_t stored : {0x80, 0x01}) {
        SCOPED_TRACE(static_cast<int>(stored));
        Close k;
        // A4 points at the fighter, so the ORI.L changes the first long of its block. The old
        // value is kept here to work out the expected result.
        const uint32_t handler = k.m.read32(P1);
        k.m.a(3) = P2;  // as the load before the call leaves it
        // Chosen so that the displacement -$4FB9 puts the store at $10C000. From this entry the
        // words of the call to $031346 and of the compare after it are used up as operands, so no
        // distance is computed.
        k.m.a(1) = 0x10C000 + 0x4FB9;
        k.m.d(6) = stored;
        k.m.d(0) = 0x7FFF;  // the compare is not run: only the store's flags count
        ASSERT_TRUE(k.m.call(0x044ED6));
        EXPECT_EQ(k.m.read32(P1), handler | 0x4EB90003u);
        EXPECT_EQ(k.m.read8(0x10C000), stored);
        EXPECT_EQ(k.kept(), stored == 0x80);
    }
    // $044F04: ORI.B #0,$716(A0) leaves its byte and sets Z from it, then the tests from the
    // mask of the opponent's long +202.
    for (const uint32_t flags : {0x00000000u, 0x00000010u}) {
        SCOPED_TRACE(flags);
        Close k;
        k.m.a(3) = P2;
        // Points the OR at free memory. The nonzero $5A must survive the OR with 0, and the
        // opponent's flags alone then decide: 0 keeps, and $10, a bit inside the mask, cancels.
        k.m.a(0) = 0x10C000;
        k.m.write8(0x10C000 + 0x716, 0x5A);
        k.m.write32(P2 + ATTACK_FLAGS, flags);
        ASSERT_TRUE(k.m.call(0x044F04));
        EXPECT_EQ(k.m.read8(0x10C000 + 0x716), 0x5A);
        EXPECT_EQ(k.kept(), flags == 0);
    }
}

TEST(RequestCheckDecodes, JumpInsideTheAddressTable) {
    Check k;
    // The entry in the middle of the table ends in a jump through A0, so A0 picks the target. A
    // height of 1 makes the ground check cancel, and the cleared request is the proof of arrival.
    k.m.a(0) = 0x044E54;  // the ground check
    k.m.write32(P1 + HEIGHT, 1);
    ASSERT_TRUE(k.m.call(0x044DEE));
    EXPECT_FALSE(k.kept());
}

// Stand-in words for the address table: fifteen ORI.B #imm,D4 whose bytes OR to $FE (the last
// two to $F6), among them the placed entry $00044ED0, and a NOP at $044E10.
std::vector<uint16_t> table_words() {
    std::vector<uint16_t> w;
    // An ORI.B takes just the low byte of its second word, so the $4E halves have no effect. The
    // low bytes $02, $04, $08, $10, $20, $40 and $D0 already make $FE together, and the last pair
    // gives $76 or $80 = $F6.
    const uint16_t lows[15] = {0x4E02, 0x4E04, 0x4E08, 0x4E10, 0x4E20, 0x4E40, 0x4ED0, 0x4E80,
                               0x4E02, 0x4E04, 0x4E08, 0x4E10, 0x4E20, 0x4E76, 0x4E80};
    for (uint16_t low : lows) {
        w.push_back(0x0004);
        w.push_back(low);
    }
    w.push_back(0x4E71);
    return w;
}

TEST(RequestCheckDecodes, AddressTableRunAsCodeIntoTheStartCheck) {
    // $044E08 is 52 bytes in, at the fourteenth long, so only the last two ORs run. With $01 in D4
    // the full run gives $FF and the short one $F7, which tells the two entries apart.
    for (const uint32_t entry : {0x044DD4u, 0x044E08u}) {
        SCOPED_TRACE(entry);
        Check k;
        k.m.patch_rom(CHECK_ROUTINES, table_words());
        k.m.d(4) = 0x12345601;
        // The start check follows directly after the table. Its request flag is set so that it
        // keeps the request and sets its start flag, which shows that control got there.
        k.m.write8(SPECIAL_REQUEST_FLAG, 0xFF);
        ASSERT_TRUE(k.m.call(entry));
        EXPECT_EQ(k.m.d(4), entry == 0x044DD4 ? 0x123456FFu : 0x123456F7u);
        EXPECT_TRUE(k.kept());
        EXPECT_EQ(k.m.read8(SPECIAL_START_FLAG), 0xFF);
    }
    Check v;
    v.m.patch_rom(CHECK_ROUTINES, table_words());
    v.m.a(7) -= 4;
    expect_verified_block(v.m, 0x044DD4);
}

}  // namespace
