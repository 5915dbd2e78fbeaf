// The dispatch by the target's player index and state, and the mark sequencer's timed children.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "effect_fixture.h"

namespace {

using namespace effects;

constexpr uint32_t TARGET_PLAYER_ENTRY = 0x068F4A, DISPATCH_BY_STATE = 0x068FAE;
constexpr uint32_t SPAWN_SEQUENCER = 0x068FF8, SEQUENCER_START = 0x06928C, SEQUENCER_STEP = 0x06929A;
constexpr uint32_t ROUTINES_BY_PLAYER = 0x068F76, BITS_BY_STATE = 0x068FC4, ROUTINES_BY_BIT = 0x068FF0;
constexpr uint32_t KINDS_BY_STATE = 0x069344, CHILD_HANDLERS = 0x0692FE, DELAYS = 0x069312;
constexpr uint32_t ROUTINE_0 = 0x0F1000;  // stand-ins the tables name, 16 bytes apart
constexpr uint32_t SEQUENCER = FIRST_FREE;

TEST(TargetPlayerEntry, CallsTheRoutineOfTheTargetsPlayerIndexLowBits) {
    // Only the low two bits choose the row: 5 takes routine 1 and $FE takes routine 2.
    for (uint8_t index : {0, 1, 2, 3, 5, 0xFE}) {
        SCOPED_TRACE(int(index));
        EffectRun r;
        for (uint32_t i = 0; i < 4; ++i) {
            r.patch_long(ROUTINES_BY_PLAYER + 4 * i, ROUTINE_0 + 16 * i);
            r.s.stand_in(ROUTINE_0 + 16 * i);
        }
        r.m.write32(ACTOR + RELATED_OBJECT, RELATED);
        r.m.write32(ACTOR + LINKED_OBJECT, TARGET);
        r.m.write8(TARGET + PLAYER_INDEX, index);
        r.m.a(3) = 0x00ABCDEF;
        r.m.d(0) = 0xFFFF0000;  // the index is D0.W: the caller's upper word stays out of it
        ASSERT_TRUE(r.m.call(TARGET_PLAYER_ENTRY));
        ASSERT_EQ(r.s.routines(), std::vector<uint32_t>{ROUTINE_0 + 16 * (index & 3u)});
        const services::ServiceCall& c = r.s.calls().front();
        EXPECT_EQ(c.a(3), TARGET);
        EXPECT_EQ(c.word(REG_D0), (index & 3) * 4);
        // The return address lies inside the entry, so the routine is called, not jumped to. That
        // lets the entry give the caller's A3 back after lending it to the target.
        EXPECT_EQ(c.return_address, 0x068F70u);
        EXPECT_EQ(r.m.a(3), 0x00ABCDEFu);
    }
    // Bit 5 of the related object's hold flags stops the entry before any routine is called.
    EffectRun gated;
    gated.m.write32(ACTOR + RELATED_OBJECT, RELATED);
    gated.m.write8(RELATED + HOLD_FLAGS, 0x20);
    ASSERT_TRUE(gated.m.call(TARGET_PLAYER_ENTRY));
    EXPECT_TRUE(gated.s.calls().empty());
}

TEST(DispatchByTargetState, JumpsToTheRoutineOfBitZeroOfTheStatesByte) {
    // $FE and $FF differ from $00 and $01 in the upper seven bits, which must not affect the
    // choice.
    for (uint8_t bits : {0x00, 0x01, 0xFE, 0xFF}) {
        EffectRun r;
        r.patch_long(ROUTINES_BY_BIT, ROUTINE_0);
        r.patch_long(ROUTINES_BY_BIT + 4, ROUTINE_0 + 16);
        r.s.stand_in(ROUTINE_0);
        r.s.stand_in(ROUTINE_0 + 16);
        r.patch_byte(BITS_BY_STATE + 5, bits);
        r.m.write16(TARGET + STATE_INDEX, 5);
        r.m.a(3) = TARGET;
        r.m.d(0) = 0xFFFF0000;  // both indexes are D0.W: the caller's upper word stays out of them
        ASSERT_TRUE(r.m.call(DISPATCH_BY_STATE));
        ASSERT_EQ(r.s.routines(), std::vector<uint32_t>{ROUTINE_0 + 16 * (bits & 1u)});
        EXPECT_EQ(r.s.calls().front().word(REG_D0), (bits & 1) * 4);
    }
}

TEST(MarkSequencer, SpawnerHandsTheTargetAndItsStateToTheSequencer) {
    EffectRun r;
    r.m.write16(TARGET + STATE_INDEX, 0x0007);
    r.m.a(3) = TARGET;
    ASSERT_TRUE(r.m.call(SPAWN_SEQUENCER));
    EXPECT_EQ(r.created(), std::vector<uint32_t>{SEQUENCER_START});
    EXPECT_EQ(r.priorities(), std::vector<uint16_t>{0x6000});
    EXPECT_EQ(r.m.read16(SEQUENCER + STATE_INDEX), 0x0007);
    EXPECT_EQ(r.m.read32(SEQUENCER + LINKED_OBJECT), TARGET);
}

// A sequencer of the target state 7, whose kind is `kind`, with the delays of its steps.
struct Sequencer : EffectRun {
    Sequencer(uint8_t kind, std::initializer_list<uint8_t> delays, std::initializer_list<uint32_t> blocks)
        : EffectRun(blocks) {
        patch_byte(KINDS_BY_STATE + 7, kind);
        patch_long(CHILD_HANDLERS + 4 * kind, 0x069BEA);
        uint32_t step = 0;
        // Each kind owns eight delay bytes, so kind 2 starts at DELAYS + 16.
        for (uint8_t d : delays) patch_byte(DELAYS + 8 * kind + step++, d);
        m.write16(SEQUENCER + STATE_INDEX, 7);
        // The start has to set up these bytes itself; a leftover $55 in the step count at 169
        // would index far beyond the kind's row.
        m.write8(SEQUENCER + 174, 0x55);
        m.write8(SEQUENCER + 169, 0x55);
        m.write32(SEQUENCER + LINKED_OBJECT, TARGET);
        m.write32(SEQUENCER + HANDLER, SEQUENCER_START);
    }
    // The pass numbers (from 1) that made a child.
    std::vector<int> passes_with_children(int passes) {
        std::vector<int> out;
        for (int p = 1; p <= passes && m.read32(SEQUENCER + HANDLER) != REMOVE_TASK; ++p) {
            // Calls to CREATE_TASK are counted, not children, so an attempt that finds no free
            // block also marks its pass.
            const size_t before = s.calls_to(CREATE_TASK).size();
            next_pass(SEQUENCER);
            if (s.calls_to(CREATE_TASK).size() > before) out.push_back(p);
        }
        return out;
    }
};

TEST(MarkSequencer, StepsAtTheDelaysOfItsKindAndEndsOnANegativeDelay) {
    Sequencer r(2, {3, 0, 0x80}, {SECOND_FREE, THIRD_FREE, 0x101600});
    // The first child comes at once. The delay 3 puts the second three passes later, in pass 4,
    // and 0 puts the third in the very next pass. $80 is negative as a byte and ends the sequence,
    // but only after the third child has been made.
    EXPECT_EQ(r.passes_with_children(10), (std::vector<int>{1, 4, 5}));
    EXPECT_EQ(r.m.read32(SEQUENCER + HANDLER), REMOVE_TASK);
    for (uint32_t row = 0; row < 3; ++row) {
        const uint32_t child = SECOND_FREE + 0x200 * row;
        EXPECT_EQ(r.m.read8(child + 184), 2) << row;    // attach_kind
        EXPECT_EQ(r.m.read8(child + 169), row) << row;  // attach_row: the step before the count
        EXPECT_EQ(r.m.read32(child + HANDLER), 0x069BEAu);
        // The parent is kept as a word, the offset of its address from $100000.
        EXPECT_EQ(r.m.read16(child + PARENT_WORD), SEQUENCER - 0x100000);
    }
    EXPECT_EQ(r.m.read8(SEQUENCER + 169), 3);
}

// The kind's index is the state word alone (D0.W): what the task's caller leaves in D0's upper
// word stays out of it.
TEST(MarkSequencer, TheKindIndexIsTheStateWordAlone) {
    Sequencer r(2, {3, 0, 0x80}, {SECOND_FREE});
    // A full 32-bit index of $FFFF0007 would read the byte $10000 below the right one. If that
    // byte also held 2, the test could not tell the two apart.
    ASSERT_NE(r.m.read8(KINDS_BY_STATE + 7 - 0x10000), 2);
    r.m.a(4) = SEQUENCER;
    r.m.d(0) = 0xFFFF0000;
    ASSERT_TRUE(r.m.call(SEQUENCER_START));
    EXPECT_EQ(r.created(), std::vector<uint32_t>{0x069BEA});
    EXPECT_EQ(r.m.read8(SECOND_FREE + 184), 2);
}

TEST(MarkSequencer, KindZeroAndAFullTaskListStillCountTheSteps) {
    Sequencer none(0, {1, 0xFF}, {SECOND_FREE});
    // Kind 0 makes no child, yet it runs through its delays, so the count reaches 2 before $FF
    // ends it.
    EXPECT_TRUE(none.passes_with_children(5).empty());
    EXPECT_EQ(none.m.read8(SEQUENCER + 169), 2);
    EXPECT_EQ(none.m.read32(SEQUENCER + HANDLER), REMOVE_TASK);

    Sequencer full(1, {0, 0, 0xC0}, {SECOND_FREE});  // one block only: the second child is lost
    EXPECT_EQ(full.passes_with_children(5), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(full.m.read8(SECOND_FREE + 169), 0);
    // The failed creations are not repeated: the step count moves on to 3 as if the children
    // existed.
    EXPECT_EQ(full.m.read8(SEQUENCER + 169), 3);
}

}  // namespace
