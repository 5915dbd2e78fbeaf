// The hit class by +204 and +205, the stance tests of +226, the look-up by +233 and +254 with its
// per-player copy, the motion by stage, the down variant and the delayed hit sounds.
#include <gtest/gtest.h>

#include <cstdint>

#include "actor_routines_fixture.h"

namespace {

using namespace actor_routines;

// These are ROM addresses run directly through GameMachine::call, so each must be exact to the
// word. STANCE_2_ONLY lies 10 bytes into GROUNDED_STANCE_2, past its height test. STANCE_4_INSIDE
// lies 2 bytes into GROUNDED_STANCE_4, where operand words are run as opcodes.
constexpr uint32_t SET_DOWN_VARIANT = 0x06323E;
constexpr uint32_t DELAYED_SOUND = 0x06324C, DELAYED_SOUND_B = 0x063260, DELAYED_SOUND_FALL = 0x063274;
constexpr uint32_t DISPATCH_ON_204 = 0x0632A0, DISPATCH_ON_204_RESUME = 0x0632BC, DISPATCH_ON_204_INSIDE = 0x0632C0;
constexpr uint32_t GROUNDED_STANCE_2 = 0x0632FC, STANCE_2_ONLY = 0x063306, STANCE_BITS_20 = 0x063314;
constexpr uint32_t GROUNDED_STANCE_4 = 0x063322, STANCE_4_INSIDE = 0x063324;
constexpr uint32_t LOOKUP_ENTRY = 0x06333A, LOOKUP = 0x06334E, MOTION_BY_STAGE = 0x063374;
constexpr uint32_t FIRST_TABLE = 0x2C0B14, SECOND_TABLE = 0x2C0B7A, STAGE_RECORDS = 0x063392;
constexpr uint32_t KNOCKDOWN_DOWN_START = 0x063564;

// Bits of the 68000 condition codes. The tests mask with $0F, which leaves out X (bit 4) and keeps
// N, Z, V and C.
constexpr uint8_t CCR_Z = 0x04, CCR_N = 0x08, CCR_C = 0x01;

struct ClassCase {
    uint8_t b204, b205;
    uint32_t cls;
};

// In +204, bits 7 to 4 give class 0, bits 3 and 2 class 3, bit 1 class 2 and bit 0 class 1, the
// highest set bit winning: $03 gives 2. With +204 zero, bit 4 of +205 gives class 0 before bit 3
// can give 3, so $18 gives 0 and $EF, with bit 4 clear, gives 3.
TEST(HitClass, FirstSetBitOf204DecidesThenBits4And3Of205) {
    const ClassCase cases[] = {
        {0x00, 0x00, 0}, {0x80, 0x00, 0}, {0x40, 0x08, 0}, {0x20, 0x08, 0}, {0x10, 0x08, 0},
        {0x0C, 0x00, 3}, {0x08, 0x00, 3}, {0x04, 0x10, 3}, {0x03, 0x00, 2}, {0x02, 0x08, 2},
        {0x01, 0x00, 1}, {0x00, 0x18, 0}, {0x00, 0x08, 3}, {0x00, 0xE7, 0}, {0x00, 0xEF, 3},
    };
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "+204 $" << int(c.b204) << " +205 $" << int(c.b205));
        GameMachine m;
        m.a(4) = ACTOR;
        // Filled with a pattern so that the comparison of the whole register shows the upper bytes
        // are cleared too.
        m.d(0) = 0xA5A5A5A5;
        m.write8(ACTOR + 204, c.b204);
        m.write8(ACTOR + 205, c.b205);
        ASSERT_TRUE(m.call(DISPATCH_ON_204));
        EXPECT_EQ(m.d(0), c.cls);
        // The flags describe the class as well: Z alone for class 0, all four clear otherwise, so
        // a caller can branch without testing D0.
        EXPECT_EQ(ccr() & 0x0F, c.cls == 0 ? CCR_Z : 0);
    }
}

// Entered here, the routine relies on the Z flag left by a test it has not made itself. Z set
// means the tested bit was clear, so the tests go on down to bit 0 and class 1; Z clear ends at
// once with class 0.
TEST(HitClass, ResumePointBranchesOnTheFlagsItFinds) {
    for (bool z : {true, false}) {
        GameMachine m;
        m.a(4) = ACTOR;
        m.d(0) = 0x12345601;  // bit 0: class 1 when the tests go on
        m.flag(FLAG_Z) = z;
        ASSERT_TRUE(m.call(DISPATCH_ON_204_RESUME));
        EXPECT_EQ(m.d(0), z ? 1u : 0u);
    }
}

// $0004 is both the bit number 4 of a BTST and the opcode of ORI.B #imm,D4, so entering at that
// word turns the test into an OR. D4's low byte goes from $01 to $29 and its upper bytes stay.
TEST(HitClass, InsideEntryOrsD4AndSkipsTheTestOfBit4) {
    GameMachine m;
    m.a(4) = ACTOR;
    m.d(0) = 0x00000011;  // bit 4 would give class 0; on this path bit 0 decides
    m.d(4) = 0x12345601;
    ASSERT_TRUE(m.call(DISPATCH_ON_204_INSIDE));
    EXPECT_EQ(m.d(4), 0x12345629u);
    EXPECT_EQ(m.d(0), 1u);
}

struct StanceCase {
    uint32_t entry;
    uint32_t height;
    uint8_t b226;
    bool passes;
};

// The stance is masked before it is compared, so unrelated bits do not matter: $FA & 6 is 2 and
// passes, $06 & 6 is 6 and fails. STANCE_BITS_20 masks with $38, so $E7 gives $20 and passes while
// $28 fails. The answer comes back in Z.
TEST(StanceTests, HeightAndMaskedStance) {
    const StanceCase cases[] = {
        {GROUNDED_STANCE_2, 0, 0x02, true},          {GROUNDED_STANCE_2, 0, 0xFA, true},
        {GROUNDED_STANCE_2, 0, 0x06, false},         {GROUNDED_STANCE_2, 0, 0x04, false},
        {GROUNDED_STANCE_2, 0x00000001, 0x02, false}, {GROUNDED_STANCE_2, 0x80000000, 0x02, false},
        {STANCE_2_ONLY, 0x00010000, 0x02, true},     {STANCE_2_ONLY, 0, 0x04, false},
        {STANCE_BITS_20, 0x00010000, 0x20, true},    {STANCE_BITS_20, 0, 0xE7, true},
        {STANCE_BITS_20, 0, 0x28, false},            {STANCE_BITS_20, 0, 0x00, false},
        {GROUNDED_STANCE_4, 0, 0x04, true},          {GROUNDED_STANCE_4, 0, 0xFC, true},
        {GROUNDED_STANCE_4, 0, 0x06, false},         {GROUNDED_STANCE_4, 0x00000001, 0x04, false},
    };
    for (const StanceCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "entry $" << c.entry << " height $" << c.height
                                          << " +226 $" << int(c.b226));
        GameMachine m;
        m.a(4) = ACTOR;
        m.d(0) = 0x5A5A5A00;
        m.write32(ACTOR + HEIGHT, c.height);
        m.write8(ACTOR + 226, c.b226);
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ((ccr() & CCR_Z) != 0, c.passes);
        // Two of the four entries test the height first, and a height other than zero returns
        // before +226 is read. D0 then still holds its pattern and the flags are those of the
        // height.
        const bool height_tested = c.entry == GROUNDED_STANCE_2 || c.entry == GROUNDED_STANCE_4;
        if (height_tested && c.height != 0) {
            EXPECT_EQ(m.d(0), 0x5A5A5A00u);  // returned at once
            EXPECT_EQ(ccr() & 0x0F, (c.height & 0x80000000u) ? CCR_N : 0);
        } else {
            // The mask is applied to a byte, so the upper 24 bits of D0 survive a stance test.
            const uint8_t mask = c.entry == STANCE_BITS_20 ? 0x38 : 6;
            EXPECT_EQ(m.d(0), 0x5A5A5A00u | (c.b226 & mask));
        }
    }
}

// The stance is compared by subtraction: 2 - 4 borrows and gives $FE, hence C and N. Callers that
// look at more than Z can tell a lower stance from a higher one.
TEST(StanceTests, BelowTheComparedValueSetsCarry) {
    GameMachine m;
    m.a(4) = ACTOR;
    m.write8(ACTOR + 226, 0x02);
    ASSERT_TRUE(m.call(GROUNDED_STANCE_4));
    EXPECT_EQ(ccr() & 0x0F, CCR_C | CCR_N);
}

TEST(StanceTests, InsideEntryOrsTheByteAtA0AndTestsOnlyTheStance) {
    GameMachine m;
    m.a(4) = ACTOR;
    m.a(0) = 0x101000;
    // $4E75 is the opcode of RTS, taken here as the displacement from A0. The byte gains bit 2,
    // $31 to $35, and the run goes on into the stance test that follows.
    m.write8(0x101000 + 0x4E75, 0x31);
    m.write32(ACTOR + HEIGHT, 0x00050000);  // not tested on this path
    m.write8(ACTOR + 226, 0x04);
    ASSERT_TRUE(m.call(STANCE_4_INSIDE));
    EXPECT_EQ(m.read8(0x101000 + 0x4E75), 0x35);
    EXPECT_EQ(ccr() & CCR_Z, CCR_Z);
}

// The look-up reads the actor's fields through A4, so A4 is set here before a test patches table
// bytes or calls an entry.
struct LookupMachine {
    GameMachine m;
    LookupMachine() {
        give_banks_their_ids(m);
        m.a(4) = ACTOR;
    }
};

// +233 indexes the first table as an unsigned byte: $FF reads 255 bytes on. A result of 4 is not
// returned but sends the look-up to the second table, indexed by +254 as a signed word, so $FFFF
// reads the byte before the table.
TEST(Lookup233And254, FirstTableThenSecondOnFour) {
    struct Case {
        uint8_t b233;
        uint8_t first;
        uint16_t w254;
        uint32_t second_address;
        uint32_t d0;
    };
    const Case cases[] = {
        {0x00, 0x07, 0x0003, 0, 0x00000007},
        {0xFF, 0x83, 0x0003, 0, 0x00000083},
        {0x10, 0x04, 0x0003, SECOND_TABLE + 3, 0x000000C3},
        {0x10, 0x04, 0xFFFF, SECOND_TABLE - 1, 0x0000FFC3},
        {0x10, 0x04, 0x8000, SECOND_TABLE - 0x8000, 0x000080C3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "+233 $" << int(c.b233) << " +254 $" << c.w254);
        LookupMachine r;
        patch_byte(r.m, FIRST_TABLE + c.b233, c.first, 0);
        if (c.second_address) patch_byte(r.m, c.second_address, 0xC3, 0);
        r.m.d(0) = 0xFFFFFFFF;
        r.m.write8(ACTOR + 233, c.b233);
        r.m.write16(ACTOR + 254, c.w254);
        ASSERT_TRUE(r.m.call(LOOKUP));
        EXPECT_EQ(r.m.d(0), c.d0);
        EXPECT_EQ(r.m.a(0), c.second_address ? SECOND_TABLE : FIRST_TABLE);
    }
}

// The same address holds $11 in bank 0 and $22 in bank 1, so the result shows which bank was
// selected when the look-up ran.
TEST(Lookup233And254, ReadsTheSelectedBank) {
    LookupMachine r;
    patch_byte(r.m, FIRST_TABLE + 5, 0x11, 0);
    patch_byte(r.m, FIRST_TABLE + 5, 0x22, 1);
    r.m.write8(ACTOR + 233, 5);
    r.m.write16(ROM_BANK_SELECT, 1);
    ASSERT_TRUE(r.m.call(LOOKUP));
    EXPECT_EQ(r.m.d(0), 0x22u);
}

TEST(Lookup233And254, EntryCopiesTheResultForThePlayer) {
    for (uint8_t player : {0, 1, 2, 3}) {
        SCOPED_TRACE(int(player));
        LookupMachine r;
        patch_byte(r.m, FIRST_TABLE + 9, 0x5C, 0);
        r.m.write8(ACTOR + 233, 9);
        r.m.write8(ACTOR + PLAYER_INDEX, player);
        r.m.d(1) = 0xABCD00FF;
        r.m.write16(LOOKUP_COPY, 0xEEEE);
        ASSERT_TRUE(r.m.call(LOOKUP_ENTRY));
        EXPECT_EQ(r.m.d(0), 0x5Cu);
        // Players 2 and 3 share the copies of 0 and 1, since only bit 0 picks the byte. D1's low
        // word is replaced by that bit and its upper word stays.
        EXPECT_EQ(r.m.d(1), 0xABCD0000u | (player & 1));
        EXPECT_EQ(r.m.read8(LOOKUP_COPY + (player & 1)), 0x5C);
        // The $EE written to both bytes beforehand shows that the other side's copy is left alone.
        EXPECT_EQ(r.m.read8(LOOKUP_COPY + 1 - (player & 1)), 0xEE);
    }
}

TEST(MotionByStage, LoadsTheStageRecordAndPassesItsSpeedOn) {
    for (uint16_t stage : {0, 15}) {
        SCOPED_TRACE(stage);
        GameMachine m;
        ActorServices s{m, {SET_VELOCITY_X_TOWARD_A3}};
        // A record is 16 bytes, four longs with the high word first. The first three go to +56,
        // +68 and +72, and the fourth is passed in D0; stage 15 reads from $063482.
        const uint32_t record = STAGE_RECORDS + 16u * stage;
        m.patch_rom(record, {0x0001, 0x8000, 0xFFFE, 0x4000, 0x0000, 0x6000, 0x0003, 0x0000});
        m.a(4) = ACTOR;
        m.a(3) = OTHER;
        m.write16(STAGE_NUMBER, stage);
        ASSERT_TRUE(m.call(MOTION_BY_STAGE));
        EXPECT_EQ(m.read32(ACTOR + 56), 0x00018000u);
        EXPECT_EQ(m.read32(ACTOR + 68), 0xFFFE4000u);
        EXPECT_EQ(m.read32(ACTOR + 72), 0x00006000u);
        ASSERT_EQ(s.calls().size(), 1u);
        EXPECT_EQ(s.calls()[0].d0, 0x00030000u);
        EXPECT_EQ(s.calls()[0].return_address, 0x063390u);
        EXPECT_EQ(m.a(3), OTHER);
    }
}

// Bit 1 is set by OR, so the other bits of +236 survive: $81 becomes $83. +244 is overwritten with
// 5.
TEST(DownVariant, SetsBit1And244) {
    GameMachine m;
    m.a(4) = ACTOR;
    m.write8(ACTOR + 236, 0x81);
    ASSERT_TRUE(m.call(SET_DOWN_VARIANT));
    EXPECT_EQ(m.read8(ACTOR + 236), 0x83);
    EXPECT_EQ(m.read8(ACTOR + 244), 5);
}

// Zero means no sound is waiting, and the count must not wrap below it. Other values count as
// unsigned: $80 becomes $7F without a sound, and just the step from 1 to 0 queues one.
TEST(DelayedHitSound, CountsDownAndQueuesOnceAtZero) {
    struct Case {
        uint8_t count;
        uint8_t after;
        bool queued;
    };
    const Case cases[] = {{0, 0, false}, {1, 0, true}, {2, 1, false}, {0x80, 0x7F, false}, {0xFF, 0xFE, false}};
    for (uint32_t entry : {DELAYED_SOUND, DELAYED_SOUND_B, DELAYED_SOUND_FALL}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << std::hex << "entry $" << entry << " count $" << int(c.count));
            GameMachine m;
            ActorServices s{m, {QUEUE_TYPE_SOUND_BY_PLAYER_STATE}};
            m.a(4) = ACTOR;
            m.write8(ACTOR + 167, c.count);
            ASSERT_TRUE(m.call(entry));
            EXPECT_EQ(m.read8(ACTOR + 167), c.after);
            ASSERT_EQ(s.calls().size(), c.queued ? 1u : 0u);
            if (c.queued) {
                EXPECT_EQ(s.calls()[0].return_address, entry + 0x12);
            }
            // +203 is zero on this machine, so the fall entry leaves the handler alone like the
            // other two.
            EXPECT_EQ(m.read32(ACTOR + HANDLER), 0u);
        }
    }
}

TEST(DelayedHitSound, QueuedOnTheCallThatReachesZero) {
    GameMachine m;
    ActorServices s{m, {QUEUE_TYPE_SOUND_BY_PLAYER_STATE}};
    m.a(4) = ACTOR;
    m.write8(ACTOR + 167, 0xFF);
    // From $FF the 255th call reaches zero and queues the sound. The 256th finds zero and must not
    // queue it again.
    for (int call = 1; call <= 256; ++call) {
        ASSERT_TRUE(m.call(DELAYED_SOUND));
        EXPECT_EQ(s.calls().size(), call >= 255 ? 1u : 0u) << call;
    }
}

// The fall check does not depend on the count: it runs with no sound waiting, on the call that
// queues one and before that. Only bit 0 of +203 matters, so $FE does not start the fall and $01
// does; a fall sets +244 to 4 and installs the knock-down's handler.
TEST(DelayedHitSound, FallCheckOnEveryCallByBit0Of203) {
    for (uint8_t count : {0, 1, 3}) {
        for (uint8_t b203 : {0x00, 0x01, 0xFE, 0xFF}) {
            SCOPED_TRACE(::testing::Message() << "count " << int(count) << " +203 " << int(b203));
            GameMachine m;
            ActorServices s{m, {QUEUE_TYPE_SOUND_BY_PLAYER_STATE}};
            m.a(4) = ACTOR;
            m.write8(ACTOR + 167, count);
            m.write8(ACTOR + 203, b203);
            m.write8(ACTOR + 244, 0x33);
            m.write32(ACTOR + HANDLER, 0x11112222);
            ASSERT_TRUE(m.call(DELAYED_SOUND_FALL));
            const bool falls = b203 & 1;
            EXPECT_EQ(m.read8(ACTOR + 244), falls ? 4 : 0x33);
            EXPECT_EQ(m.read32(ACTOR + HANDLER), falls ? KNOCKDOWN_DOWN_START : 0x11112222u);
            EXPECT_EQ(s.calls().size(), count == 1 ? 1u : 0u);
        }
    }
}

}  // namespace
