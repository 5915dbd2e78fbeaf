// The control block's frame driver: the idle path outside scene phase $44, the order of the
// steps in $44 and the frames that a reset or the reaction countdown cuts short, the block and
// parameter-table selection and the table lookup.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "68_control_block_module_1/card_slot_reader.h"
#include "68_control_block_module_1/control_block_fixture.h"
#include "slow_path_device.h"

namespace {

using namespace control_block;

// The phases $43 and $45 on either side of $44 show that the test is for equality and not for a
// range.
TEST(ControlDriver, OutsidePhase44OnlyThePadRecordAndTheWorkingFieldsAreCleared) {
    for (uint8_t phase : {0x43, 0x45, 0x00}) {
        SCOPED_TRACE(int(phase));
        ControlBlockMachine c;
        c.m.write8(SCENE_PHASE, phase);
        c.m.write8(FIGHTER + SLOT_INDEX, 2);
        // Slot 2 takes the long at 2 x 4 = 8 in the table.
        c.m.write32(SLOT_TABLE + 8, 0x0F5A3301);
        c.m.write32(SLOT_TABLE + 4, 0x11223344);  // the neighbouring record stays
        // The pattern runs from $80 to $FF and so contains no zero, which makes every cleared byte
        // stand out. Field 28 starts as $9C, so its change to $FF shows too.
        for (uint32_t f = 0; f < 128; ++f) c.set_cb8(f, static_cast<uint8_t>(0x80 + f));
        c.m.d(1) = 0xABCD0000;  // bits 8-15 clear
        ASSERT_TRUE(c.run(RUN_CONTROL_BLOCK));
        // None of the stood-in steps is called, not even CLEAR_CONTROL_BLOCK_FIELDS, so the idle
        // path does its clears itself.
        EXPECT_TRUE(c.routines().empty());
        EXPECT_EQ(c.m.a(6), BLOCK_0);
        EXPECT_EQ(c.m.read32(SLOT_TABLE + 8), 0u);
        EXPECT_EQ(c.m.read32(SLOT_TABLE + 4), 0x11223344u);
        for (uint32_t f = 0; f < 128; ++f) {
            SCOPED_TRACE(f);
            uint8_t want = static_cast<uint8_t>(0x80 + f);
            // These are the state and timer words (16-19), the opponent hit record (46-49) and
            // single bytes such as the reaction mark and countdown. The stick and button at 40 and
            // 41 are not in the list and keep their old values.
            if (f == 16 || f == 17 || f == 18 || f == 19 || f == 50 || f == 64 || f == 23 || f == 46 || f == 47 ||
                f == 48 || f == 49 || f == 51 || f == 55)
                want = 0;
            if (f == CB_DECISION_REQUEST) want = 0xFF;
            EXPECT_EQ(c.cb8(f), want);
        }
    }
}

TEST(ControlDriver, TheIdlePathFormsThePadAddressFromTheLowWordOfD1) {
    // Bits 8-13 of D1 as found take part in the record's address.
    ControlBlockMachine c;
    c.m.write8(SCENE_PHASE, 0);
    c.m.write8(FIGHTER + SLOT_INDEX, 1);
    // The slot index replaces just the low byte of D1, so a caller that leaves bits 8-13 set moves
    // the clear away from the slot's own record.
    c.m.d(1) = 0x00000100;  // the word becomes $0101 x 4 = $0404
    c.m.write32(SLOT_TABLE + 0x404, 0xFFFFFFFF);
    c.m.write32(SLOT_TABLE + 4, 0x12345678);
    ASSERT_TRUE(c.run(RUN_CONTROL_BLOCK));
    EXPECT_EQ(c.m.read32(SLOT_TABLE + 0x404), 0u);
    // The record that slot 1 would normally use, at offset 4, stays untouched.
    EXPECT_EQ(c.m.read32(SLOT_TABLE + 4), 0x12345678u);
}

// The pad write and the monitor run on all three paths. A reset skips the countdown and everything
// after it up to the pad write; a running countdown skips the state dispatch and the response
// steps.
TEST(ControlDriver, Phase44RunsTheStepsInOrderAndAResetOrTheCountdownEndsTheFrameEarly) {
    struct Case {
        bool reset, countdown;
        std::vector<uint32_t> after_steps;
    };
    const std::vector<uint32_t> steps = {TRACK_OPPONENT_HITS, UPDATE_DISTANCE_CLASS, UPDATE_DISTANCE_CLASS_B,
                                         UPDATE_POSITION_ZONE, UPDATE_ATTACK_ACTIVE, CHECK_HIT_RESET};
    for (const Case& k : {Case{false, false,
                               {RUN_REACTION_COUNTDOWN, DISPATCH_CONTROL_STATE, CHOOSE_WEIGHTED_RESPONSE,
                                START_RESPONSE_STEP, RUN_COMMAND_ROUTINE, FINISH_RESPONSE, WRITE_CONTROL_BLOCK_PAD,
                                DRAW_MONITOR}},
                          Case{true, false, {WRITE_CONTROL_BLOCK_PAD, DRAW_MONITOR}},
                          Case{false, true, {RUN_REACTION_COUNTDOWN, WRITE_CONTROL_BLOCK_PAD, DRAW_MONITOR}}}) {
        SCOPED_TRACE(k.reset * 2 + k.countdown);
        ControlBlockMachine c;
        c.m.write8(SCENE_PHASE, 0x44);
        // Player index 1 calls for BLOCK_1 while the fixture leaves A6 at BLOCK_0, so the driver
        // has to select the block itself.
        c.m.write8(FIGHTER + PLAYER_INDEX, 1);
        // With A3 emptied, the opponent seen by the steps must come from the fighter's own object
        // pointer.
        c.m.a(3) = 0;
        auto answer = [](bool clear) {
            return [clear](services::ServiceContext& g) {
                g.d(0) = clear ? 1 : 0;
                g.flag(FLAG_Z) = clear ? 0 : 1;
            };
        };
        for (uint32_t r : {TRACK_OPPONENT_HITS, UPDATE_DISTANCE_CLASS, UPDATE_DISTANCE_CLASS_B, UPDATE_POSITION_ZONE,
                           UPDATE_ATTACK_ACTIVE, DISPATCH_CONTROL_STATE})
            c.s.stand_in(r);
        c.s.stand_in(CHECK_HIT_RESET, answer(k.reset));
        c.s.stand_in(RUN_REACTION_COUNTDOWN, answer(k.countdown));
        ASSERT_TRUE(c.run(RUN_CONTROL_BLOCK));
        std::vector<uint32_t> want = steps;
        want.insert(want.end(), k.after_steps.begin(), k.after_steps.end());
        EXPECT_EQ(c.routines(), want);
        for (const services::ServiceCall& call : c.s.calls()) {
            EXPECT_EQ(call.a(3), OPPONENT);  // loaded before the first step
            EXPECT_EQ(call.a(6), BLOCK_1);
        }
        // The block and table selection are not stood in. They run for real, leave no entry in the
        // record and show through A6 and this field.
        EXPECT_EQ(c.m.read32(BLOCK_1 + CB_PARAM_TABLE), PARAM_TABLE);  // the emulated slot is empty
        EXPECT_EQ(c.s.recorded().front(), (RecordedCall{TRACK_OPPONENT_HITS, 0x05A472}));
    }
}

// The player index replaces the low byte of D0, and the word is multiplied by $80, cut to 16 bits
// and added as a signed offset. With D0 = $0100 and player 1 the word $0101 becomes $8080, which
// is negative and lands $8000 below BLOCK_1. Callers need bits 8-15 of D0 clear to get the right
// block.
TEST(ControlDriver, TheBlockOfASideComesFromItsPlayerIndexAndTheLowWordOfD0) {
    struct Case {
        uint8_t player;
        uint32_t d0, block;
    };
    for (const Case& k : {Case{0, 0xFFFF0000, BLOCK_0}, Case{1, 0x12340000, BLOCK_1},
                          Case{1, 0x00000100, BLOCK_1 - 0x8000}, Case{0, 0x00000300, BLOCK_0 - 0x8000}}) {
        SCOPED_TRACE(k.d0);
        ControlBlockMachine c;
        c.m.write8(FIGHTER + PLAYER_INDEX, k.player);
        ASSERT_TRUE(c.run_with_d0(SELECT_CONTROL_BLOCK, k.d0));
        EXPECT_EQ(c.m.a(6), k.block);
        EXPECT_EQ(c.m.d(0) >> 16, k.d0 >> 16);  // only the low word is changed
    }
}

TEST(ControlDriver, WithTheSlotEmptyTheNormalParameterTableIsTaken) {
    ControlBlockMachine c;
    // The field starts with the other table, so the expected value can appear only if the routine
    // writes it.
    c.m.write32(BLOCK_0 + CB_PARAM_TABLE, CARD_PARAM_TABLE);
    ASSERT_TRUE(c.run(SELECT_PARAM_TABLE));
    EXPECT_EQ(c.m.read32(BLOCK_0 + CB_PARAM_TABLE), PARAM_TABLE);
    EXPECT_EQ(c.m.a(2), PARAM_TABLE);
    // Both detect bits read as set when the slot is empty.
    EXPECT_EQ(c.m.d(0) & 0xFFFF, 0x30u);
}

// The card's table needs both detect bits clear and the full long to match. $CF passes because its
// bits 4 and 5 are clear, while one wrong bit at either end of the long, or either detect bit
// alone, falls back to the normal table.
TEST(ControlDriver, ACardThatReadsCompSelectsTheOtherParameterTable) {
    struct Case {
        uint8_t status;
        uint32_t id, table;
    };
    for (const Case& k : {Case{0x00, 0x434F4D50, CARD_PARAM_TABLE}, Case{0xCF, 0x434F4D50, CARD_PARAM_TABLE},
                          Case{0x00, 0x434F4D51, PARAM_TABLE}, Case{0x00, 0xC34F4D50, PARAM_TABLE},
                          Case{0x10, 0x434F4D50, PARAM_TABLE}, Case{0x20, 0x434F4D50, PARAM_TABLE}}) {
        // The multiplication puts the status above the 32 bits of the id, so the trace number
        // identifies both.
        SCOPED_TRACE(k.status * 0x100000000ull + k.id);
        ControlBlockMachine c;
        CardSlotReader slot;
        slot.status = k.status;
        slot.id = k.id;
        // The range spans the status port and the card's long, so one reader answers for both. The
        // reader is declared first and so outlives the hook that refers to it.
        SlowPathHook hook(0x380000, 0x8001FF, slot);
        ASSERT_TRUE(c.run(SELECT_PARAM_TABLE));
        EXPECT_EQ(c.m.read32(BLOCK_0 + CB_PARAM_TABLE), k.table);
        EXPECT_EQ(c.m.a(2), k.table);
        // D0 keeps the masked status whichever table is chosen, for example $10 for status $10 and
        // 0 for $CF.
        EXPECT_EQ(c.m.d(0) & 0xFFFF, k.status & 0x30u);
    }
}

TEST(ControlDriver, AParameterEntryIsTheLongAtFourTimesItsNumber) {
    ControlBlockMachine c;
    c.m.write32(BLOCK_0 + CB_PARAM_TABLE, PARAM_TABLE);
    c.bank_1_long(PARAM_TABLE + 20, 0x00201234);
    // Entry 6 holds a different long, so an index that is off by one would be caught.
    c.bank_1_long(PARAM_TABLE + 24, 0x00205678);
    ASSERT_TRUE(c.run_with_d0(GET_PARAM_ENTRY, 5));
    EXPECT_EQ(c.m.a(0), 0x00201234u);
    // The low word of D0 is left as the byte offset, 5 x 4 = 20, and no longer holds the entry
    // number.
    EXPECT_EQ(c.m.d(0) & 0xFFFF, 20u);
}

}  // namespace
