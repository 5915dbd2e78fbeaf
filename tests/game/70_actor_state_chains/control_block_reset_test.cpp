// The routines every command chain shares: the reset and its partial forms, the end of a
// sequence with its done, done-mask and halt flags, the command start through the command-state
// table, and the test of the other fighter's attack fields.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "game_checks.h"
#include "game_machine.h"
#include "game_services.h"

namespace {

// Checks which bytes the control-block reset, its partial forms and the sequence ends clear, set
// or leave alone, and what each costs. Reset fills the block with a known pattern before a routine
// runs, so comparing all 128 bytes afterwards shows stray writes as well as missing ones. Further
// tests follow a command code through the state table and find which bits of the other fighter's
// fields count as an attack. The order inside the ends matters, since the done flag they raise is
// one of the bytes the reset has just cleared.
constexpr uint32_t FIGHTER = 0x100400, OTHER = 0x100500, BLOCK = 0x108BE6, SLOT_TABLE = 0x1041AA;
constexpr uint32_t READ_OTHER_ATTACK_FIELDS = 0x05F582, ENTER_COMMAND_STATE = 0x05F5FE,
                   HALT_AND_END = 0x05F60C, END_CONTROL_SEQUENCE = 0x05F61A, END_RETURN = 0x05F61C,
                   CLEAR_FIELDS = 0x05F624, RESET_CONTROL_BLOCK = 0x05F648, RELEASE_CONTROLS = 0x05F66E,
                   INSTALL_COMMAND_STATE = 0x05B488, COMMAND_STATE_TABLE = 0x05CD8C;

struct Reset {
    GameMachine m;
    services::GameServices s{m};

    // Every byte of the control block and of the fighter's fields non-zero, the slot entry too.
    explicit Reset(uint8_t slot_index = 5) {
        m.a(4) = FIGHTER;
        m.a(3) = OTHER;
        m.a(6) = BLOCK;
        // The bytes run from $80 to $FF: none is zero and no two are equal, so both a cleared byte
        // and a byte moved from elsewhere show up.
        for (uint32_t i = 0; i < 128; ++i) m.write8(BLOCK + i, static_cast<uint8_t>(0x80 + i));
        m.write8(FIGHTER + 19, slot_index);
        // Bytes 188 and 212 get cleared by the full reset. Their neighbours 189 and 213 are there
        // to catch a clear that is a word wide.
        m.write8(FIGHTER + 188, 0x5A);
        m.write8(FIGHTER + 189, 0x5B);
        m.write8(FIGHTER + 212, 0x01);
        m.write8(FIGHTER + 213, 0x06);
        m.write32(slot(), 0x11223344);
        m.write32(slot() + 4, 0x55667788);
        // The longs on both sides of the slot entry catch a wrong scale or a clear that is too
        // wide.
        m.write32(slot() - 4, 0x99AABBCC);
        m.d(0) = 0xFFFFFFFF;
    }
    // The index is an unsigned byte and each entry a long, so index 255 reaches $1041AA + $3FC =
    // $1045A6, the address checked at the end of the first test.
    uint32_t slot() const { return SLOT_TABLE + 4 * m.read8(FIGHTER + 19); }
    // The control block's bytes that keep the value the constructor gave them.
    std::set<uint32_t> untouched(const std::set<uint32_t>& cleared) const {
        std::set<uint32_t> kept;
        for (uint32_t i = 0; i < 128; ++i)
            if (!cleared.count(i) && m.read8(BLOCK + i) == 0x80 + i) kept.insert(i);
        return kept;
    }
};

// Offsets in the control block that the full reset clears. Releasing the controls accounts for 40
// and 41 and the field clear for the rest except 50, which neither partial form touches.
const std::set<uint32_t> FULL_RESET = {0, 1, 2, 3, 23, 26, 28, 30, 40, 41, 42, 43, 50};

// The complement of a cleared set, for comparison with untouched(). Equality works in both
// directions: a byte changed without being listed is missing from the one set, and a listed byte
// is left out of both, which is why the tests check separately that it is zero.
std::set<uint32_t> others(const std::set<uint32_t>& cleared) {
    std::set<uint32_t> rest;
    for (uint32_t i = 0; i < 128; ++i)
        if (!cleared.count(i)) rest.insert(i);
    return rest;
}

TEST(ControlBlockReset, ClearsItsFieldsAndTheSlotEntryAndNothingElse) {
    for (uint8_t slot_index : {uint8_t{0}, uint8_t{5}, uint8_t{255}}) {
        SCOPED_TRACE(int{slot_index});
        Reset r(slot_index);
        Counters before = counters();
        ASSERT_TRUE(r.m.call(RESET_CONTROL_BLOCK));
        // The cost is the same for each slot index, so the path does not depend on the index.
        expect_added(before, 316 + 0, 23);
        for (uint32_t f : FULL_RESET) EXPECT_EQ(r.m.read8(BLOCK + f), 0) << f;
        EXPECT_EQ(r.untouched(FULL_RESET), others(FULL_RESET));
        EXPECT_EQ(r.m.read8(FIGHTER + 212), 0);
        EXPECT_EQ(r.m.read8(FIGHTER + 213), 0x06);
        EXPECT_EQ(r.m.read8(FIGHTER + 188), 0);
        EXPECT_EQ(r.m.read8(FIGHTER + 189), 0x5B);
        EXPECT_EQ(r.m.read32(r.slot()), 0u);
        EXPECT_EQ(r.m.read32(r.slot() + 4), 0x55667788u);
        EXPECT_EQ(r.m.read32(r.slot() - 4), 0x99AABBCCu);
        EXPECT_EQ(r.m.d(0), 4u * slot_index);  // the upper word cleared by the MOVEQ
        EXPECT_EQ(r.m.a(0), r.slot());
        EXPECT_EQ(ccr(), 0x04);  // Z from the last CLR, X from the ADD.W that never carries
    }
    Reset last(255);
    EXPECT_EQ(last.slot(), 0x1045A6u);
}

TEST(ControlBlockReset, PartialFormsLeaveTheirOtherFields) {
    {
        Reset r;
        Counters before = counters();
        ASSERT_TRUE(r.m.call(RELEASE_CONTROLS));
        expect_added(before, 152, 13);
        const std::set<uint32_t> released = {40, 41};
        EXPECT_EQ(r.untouched(released), others(released));
        EXPECT_EQ(r.m.read8(BLOCK + 40), 0);
        EXPECT_EQ(r.m.read8(BLOCK + 41), 0);
        EXPECT_EQ(r.m.read32(r.slot()), 0u);
        // The full reset clears this fighter byte, so releasing the controls must not.
        EXPECT_EQ(r.m.read8(FIGHTER + 212), 0x01);
    }
    {
        Reset r;
        // CLR leaves X alone, so X set beforehand has to come out as $10 beside the Z of the last
        // clear, $14 in all.
        r.m.flag(FLAG_X) = 1;
        Counters before = counters();
        ASSERT_TRUE(r.m.call(CLEAR_FIELDS));
        expect_added(before, 164, 10);
        const std::set<uint32_t> cleared = {0, 1, 2, 3, 23, 26, 28, 30, 42, 43};
        EXPECT_EQ(r.untouched(cleared), others(cleared));
        for (uint32_t f : cleared) EXPECT_EQ(r.m.read8(BLOCK + f), 0) << f;
        // This form does not go near the slot table: the entry survives, and D0, which would carry
        // the index, keeps its ones.
        EXPECT_EQ(r.m.read32(r.slot()), 0x11223344u);
        EXPECT_EQ(r.m.read8(FIGHTER + 212), 0);
        EXPECT_EQ(r.m.read8(FIGHTER + 188), 0);
        EXPECT_EQ(r.m.d(0), 0xFFFFFFFFu);
        EXPECT_EQ(ccr(), 0x14);  // X as it was
    }
}

TEST(ControlBlockReset, TheEndsRaiseDoneFlagAfterTheReset) {
    struct Case {
        uint32_t entry;
        int64_t cycles;
        uint64_t instructions;
        uint8_t halt;
    };
    // Byte 64 was filled with $80 + 64 = $C0. The plain end leaves it so, and the halting one
    // raises it to $FF. On top of the 23 instructions of the reset, the plain end takes 3 and the
    // halting end 2 more.
    for (const Case& k : {Case{END_CONTROL_SEQUENCE, 366, 26, 0xC0}, Case{HALT_AND_END, 392, 28, 0xFF}}) {
        SCOPED_TRACE(k.entry);
        Reset r;
        Counters before = counters();
        ASSERT_TRUE(r.m.call(k.entry));
        expect_added(before, k.cycles, k.instructions);
        EXPECT_EQ(r.m.read8(BLOCK + 30), 0xFF);  // done_flag, just cleared by the reset
        EXPECT_EQ(r.m.read32(BLOCK), 0u);
        EXPECT_EQ(r.m.read8(BLOCK + 29), 0x80 + 29);  // done_mask kept
        EXPECT_EQ(r.m.read8(BLOCK + 64), k.halt);
        EXPECT_EQ(ccr() & 0x0F, 0x08);  // N from $FF
    }
    Reset r;
    // The block stops at the call, so the PC is the reset's entry and the stack holds the way
    // back. END_RETURN is two bytes past the entry, where the done flag gets raised after the
    // reset returns.
    r.m.run_block(END_CONTROL_SEQUENCE);
    EXPECT_EQ(r.m.pc(), RESET_CONTROL_BLOCK);
    EXPECT_EQ(r.m.read32(r.m.a(7)), END_RETURN);
}

// The done-mask tail has no entry of its own: a wait of the second control-block part that runs
// out of time branches to it and carries it.
TEST(ControlBlockReset, TheDoneMaskTailRaisesDoneMaskBeforeTheEnd) {
    constexpr uint32_t WAIT_FOR_CLASS_FLAGGED = 0x05D316;
    Reset r;
    r.m.write16(BLOCK + 18, 1);  // hold_frames: the last frame
    // Zeroed in place of its filler $9D, so the $FF found afterwards is a fresh write. The reset
    // does not clear this byte, so it may be raised before the end runs.
    r.m.write8(BLOCK + 29, 0);
    ASSERT_TRUE(r.m.call(WAIT_FOR_CLASS_FLAGGED));
    EXPECT_EQ(r.m.read8(BLOCK + 29), 0xFF);
    EXPECT_EQ(r.m.read8(BLOCK + 30), 0xFF);
    EXPECT_EQ(r.m.read32(BLOCK), 0u);
    // The filler is still there, so the tail goes through the plain end and not the halting one.
    EXPECT_EQ(r.m.read8(BLOCK + 64), 0x80 + 64);
}

TEST(ControlBlockReset, EnterCommandStateLoadsTheTableEntryOfTheCommand) {
    // $C7 has its top bit set and shows that the code is taken as unsigned: 4 * $C7 = $31C, an
    // entry at $05D0A8, after the table's start and not before it.
    for (uint8_t code : {uint8_t{0}, uint8_t{3}, uint8_t{0xC7}}) {
        SCOPED_TRACE(int{code});
        Reset r;
        r.m.write8(BLOCK + 26, code);
        uint32_t entry = COMMAND_STATE_TABLE + 4u * code;
        // The planted long carries the code in its low byte, so a load from a wrong entry cannot
        // match. Code $C7 expects $000510C7.
        r.m.patch_rom(entry, {0x0005, static_cast<uint16_t>(0x1000 + code)});
        Counters before = counters();
        ASSERT_TRUE(r.m.call(ENTER_COMMAND_STATE));
        expect_added(before, 120, 10);
        EXPECT_EQ(r.m.read32(BLOCK), 0x00051000u + code);
        EXPECT_EQ(r.m.read8(BLOCK + 42), 0xFF);
        EXPECT_EQ(r.m.read8(BLOCK + 28), 0);
        EXPECT_EQ(r.m.d(0), 4u * code);
    }
    // The branch back stops at the budget with both flags already written.
    Reset r;
    Counters before = counters();
    r.m.run_block(ENTER_COMMAND_STATE, 0);
    expect_added(before, 42, 3);
    EXPECT_EQ(r.m.pc(), INSTALL_COMMAND_STATE);
    EXPECT_EQ(r.m.read8(BLOCK + 42), 0xFF);
    EXPECT_EQ(r.m.read8(BLOCK + 28), 0);
}

TEST(ControlBlockReset, OtherAttackFieldsCountOnlyTheirBits) {
    struct Case {
        uint32_t field;
        uint8_t size;
        uint32_t value;
        bool activity;
        uint32_t d1;
    };
    // The word at 202 is the upper half of a long masked with $EE000000, so $11FF counts as
    // nothing, while $0200 gives D1 = $02000000. The word at 204 is the lower half and is masked
    // away entirely. The fields at 160, 194 to 201 and 225 count as activity too, but leave D1 at
    // 0 because D1 reports the masked flags alone.
    for (const Case& k : {Case{0, 0, 0, false, 0}, Case{202, 2, 0x0020, false, 0},      // bit 5 alone
                          Case{202, 2, 0x11FF, false, 0}, Case{202, 2, 0x8000, true, 0x80000000},
                          Case{202, 2, 0x0200, true, 0x02000000}, Case{202, 2, 0xEE00, true, 0xEE000000},
                          Case{204, 2, 0xFFFF, false, 0}, Case{160, 1, 0x01, true, 0},
                          Case{225, 1, 0x40, true, 0}, Case{194, 4, 0x00010000, true, 0},
                          Case{196, 2, 0x0001, true, 0}, Case{198, 4, 0x80000000, true, 0}}) {
        SCOPED_TRACE(testing::Message() << k.field << ": " << k.value);
        Reset r;
        // All ones beforehand, so that a D1 of 0 proves the routine writes the register even when
        // it finds nothing.
        r.m.d(1) = 0xFFFFFFFF;
        if (k.size == 1) r.m.write8(OTHER + k.field, static_cast<uint8_t>(k.value));
        if (k.size == 2) r.m.write16(OTHER + k.field, static_cast<uint16_t>(k.value));
        if (k.size == 4) r.m.write32(OTHER + k.field, k.value);
        Counters before = counters();
        ASSERT_TRUE(r.m.call(READ_OTHER_ATTACK_FIELDS));
        // One cost for all the cases: the routine gathers its fields without leaving early at the
        // first hit.
        expect_added(before, 110, 8);
        // The answer comes back in Z, clear when there is activity.
        EXPECT_EQ(r.m.flag(FLAG_Z) == 0, k.activity);
        EXPECT_EQ(r.m.d(1), k.d1);
    }
}

}  // namespace
