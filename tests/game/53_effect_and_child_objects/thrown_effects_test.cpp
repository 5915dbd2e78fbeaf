// The thrown effects 4 to 8: their first frame from the first handler through the launch to the
// fall handler's first step, the landing that ends them in the same frame, the bounce step's
// signed countdown, and the entries that start inside their instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "53_effect_and_child_objects/word_entry_fixture.h"

namespace {

using namespace effects;
using word_entries::pushed;
using word_entries::run_one;

// The first two are addresses that the handler field at the effect's start is compared with;
// BOUNCE_COUNT is an offset from EFFECT. The landing stores a word at that offset, while the
// bounce step counts in its first byte alone.
constexpr uint32_t FALL_HANDLER = 0x0400FC, BOUNCE_HANDLER = 0x040142, BOUNCE_COUNT = 138;

// Runs a whole frame from each first handler, so the checks see the launch and one gravity step
// together. A value the launch stores and the step then changes can only be checked in its later
// state.
TEST(ThrownEffects, FirstFrameOfEachMember) {
    // dx is in whole units and dy goes into the upper word of the height long. speed, gravity and
    // up are longs on the scale where 0x10000 is one unit, so 0x14000 is 1.25.
    struct Member { uint32_t first; int16_t dx, dy; uint32_t speed, gravity, up; };
    // Only the first member starts with an upward speed; the other four start above the owner with
    // none and begin to fall in the first step.
    for (const Member& k : std::vector<Member>{{0x040002, -8, 0x40, 0x14000, 0x4000, 0x28000},
                                              {0x040020, 16, 0x30, 0x20000, 0x4000, 0},
                                              {0x04003A, -16, 0x30, 0x1C000, 0x4000, 0},
                                              {0x040054, 8, 0x20, 0x18000, 0x5000, 0},
                                              {0x04006E, -8, 0x20, 0x14000, 0x5000, 0}}) {
        // Any facing byte mirrors the offset; only bit 7 mirrors the speed.
        for (uint8_t facing : {uint8_t{0x00}, uint8_t{0x01}, uint8_t{0x80}}) {
            Effect e;
            // The motion fields must hold something other than zero beforehand, or the zero checks
            // below would pass even if the launch cleared nothing.
            e.fill_motion();
            e.place_owner(100, 7, 0, facing);
            // Unlike run_one, which stops at the first call, run carries on through the calls to
            // the end of the frame. The assertion stops the test if that fails, since the fields
            // would then mean nothing.
            ASSERT_TRUE(e.run(k.first));
            SCOPED_TRACE(testing::Message() << std::hex << k.first << " facing " << int(facing));
            // With dx -8 the piece starts at 92 for facing $00 and at 108 for both $01 and $80.
            EXPECT_EQ(static_cast<int16_t>(e.m.read16(EFFECT + POS_X)), 100 + (facing ? -k.dx : k.dx));
            EXPECT_EQ(e.m.read16(EFFECT + POS_Y), 7);
            EXPECT_EQ(e.m.read32(EFFECT + HEIGHT), static_cast<uint32_t>(k.dy) << 16);
            // The mirrored speed is the two's complement of the long: 0x14000 becomes 0xFFFEC000.
            // Facing $01 separates the two rules, as it mirrors the offset but keeps the speed
            // positive.
            EXPECT_EQ(e.m.read32(EFFECT + VEL_X), facing & 0x80 ? 0u - k.speed : k.speed);
            EXPECT_EQ(e.m.read32(EFFECT + GRAVITY), k.gravity);
            EXPECT_EQ(e.m.read32(EFFECT + VEL_HEIGHT), k.up);           // gravity_step's first step
            // The step hands on the old speed and then takes gravity off. The first member gives
            // 0x28000 and then 0x24000; a member without upward speed gives 0 and then 0xFFFFC000,
            // where the unsigned subtraction wraps just as the stored long does.
            EXPECT_EQ(e.m.read32(EFFECT + VSPEED), k.up - k.gravity);
            for (uint32_t field : {AUX_VEL_X, AUX_ACCEL_X, EXTRA_VEL_X, EXTRA_ACCEL_X, VEL_Y})
                EXPECT_EQ(e.m.read32(EFFECT + field), 0u) << field;
            EXPECT_EQ(e.m.read8(EFFECT + DISPLAY_BYTE), 0x84);
            EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0x2D}));
            EXPECT_TRUE(services::every_action_flagged(e.s));
            EXPECT_EQ(e.handler(), FALL_HANDLER);
            EXPECT_EQ(e.s.registers(INIT_OBJECT_FROM_RECORD, REG_A0), (std::vector<uint32_t>{SHARED_EFFECT_RECORD}));
            // Each pair is a routine and the return address of its call, in call order. The
            // velocity and gravity routines also run in this frame but are not in the record;
            // their effect shows in the fields checked above.
            EXPECT_EQ(e.recorded(), (std::vector<RecordedCall>{{INIT_OBJECT_FROM_RECORD, 0x040090},
                                                               {COPY_PARENT_POSITION, 0x0400BE},
                                                               {SET_OBJECT_ACTION, 0x0400F6},
                                                               {UPDATE_OBJECT, 0x04010E},
                                                               {ADD_TO_DISPLAY_LIST, 0x040114}}));
        }
    }
}

// Covers both sides of the landing test by choosing speed and height, then checks that the
// landing, the switch to the bounce handler and that handler's first step all happen in one run.
TEST(ThrownEffects, LandingEndsThePieceInTheSameFrame) {
    // gravity_step's result: the old vspeed when above zero, else that plus the height; zero lands.
    struct Case { uint32_t vspeed, height; bool lands; };
    // Speed 0x8000 is above zero, so height 0 does not land. From -0x10000 the height decides:
    // 0x10000 sums to 0 and lands, 0x18000 leaves 0x8000 and keeps falling. The last case gives a
    // negative result, which lands too.
    for (const Case& k : std::vector<Case>{{0x8000, 0, false}, {0, 0, true}, {0xFFFF0000, 0x10000, true},
                                          {0xFFFF0000, 0x18000, false}, {0x80000000, 0, true}}) {
        Effect e;
        // The fall handler does not store its own address, so the field is set here; otherwise the
        // check that a falling piece keeps its handler would have nothing to compare.
        e.m.write32(EFFECT + HANDLER, FALL_HANDLER);
        e.m.write32(EFFECT + VSPEED, k.vspeed);
        e.m.write32(EFFECT + HEIGHT, k.height);
        // Differs from the 0x4000 that the landing stores, so the later gravity check proves the
        // store took place.
        e.m.write32(EFFECT + GRAVITY, 0x1000);
        // Both bytes start nonzero, which shows that the landing writes the whole word and not
        // just its low byte.
        e.m.write16(EFFECT + BOUNCE_COUNT, 0x1234);
        e.m.write32(EFFECT + AUX_VEL_X, 0x11111111);  // beside gravity: the landing's clears leave it
        // Marks the same four offsets from another base address, so that a clear or store made
        // through the wrong address register would show up.
        for (uint32_t field : {VEL_HEIGHT, HEIGHT, VSPEED, GRAVITY}) e.m.write32(0x108000 + field, 0x22222222);
        ASSERT_TRUE(e.run(FALL_HANDLER));
        SCOPED_TRACE(testing::Message() << std::hex << k.vspeed << " " << k.height);
        if (!k.lands) {
            EXPECT_EQ(e.recorded(), (std::vector<RecordedCall>{{UPDATE_OBJECT, 0x04010E}, {ADD_TO_DISPLAY_LIST, 0x040114}}));
            EXPECT_EQ(e.handler(), FALL_HANDLER);
            // A piece still in the air has no landing state, so the checks below do not apply to
            // it.
            continue;
        }
        // The word store leaves byte +138 at 0: the bounce step's decrement ends the piece at once.
        EXPECT_EQ(e.routines(), (std::vector<uint32_t>{REMOVE_TASK}));
        EXPECT_EQ(e.handler(), BOUNCE_HANDLER);
        // The word 6 is stored high byte first: +138 gets 0 and +139 gets 6. The decrement takes
        // the 0 to $FF and leaves the 6 as it was.
        EXPECT_EQ(e.m.read8(EFFECT + BOUNCE_COUNT), 0xFF);
        EXPECT_EQ(e.m.read8(EFFECT + BOUNCE_COUNT + 1), 6);
        EXPECT_EQ(e.m.read32(EFFECT + GRAVITY), 0x4000u);
        // The landing sets an upward speed of 0x18000; one step passes that on and leaves 0x18000
        // - 0x4000 = 0x14000 for the next.
        EXPECT_EQ(e.m.read32(EFFECT + VEL_HEIGHT), 0x18000u);  // the bounce handler's gravity step
        EXPECT_EQ(e.m.read32(EFFECT + VSPEED), 0x14000u);
        EXPECT_EQ(e.m.read32(EFFECT + HEIGHT), 0u);
        EXPECT_EQ(e.m.read32(EFFECT + AUX_VEL_X), 0x11111111u);
        for (uint32_t field : {VEL_HEIGHT, HEIGHT, VSPEED, GRAVITY})  // the globals at A5 are not the effect's
            EXPECT_EQ(e.m.read32(0x108000 + field), 0x22222222u) << field;
    }
}

// A count of 1 drops to 0 and the piece lives on; it ends only once the signed result is below
// zero. For $80 the stored byte is $7F, yet the piece ends, because -128 - 1 is judged as -129 and
// not by the sign of the byte.
TEST(ThrownEffects, BounceStepCountsDownSigned) {
    struct Case { uint8_t count; bool ends; };
    for (const Case& k : std::vector<Case>{{6, false}, {1, false}, {0, true}, {0x80, true}, {0xFF, true}, {0x7F, false}}) {
        Effect e;
        e.m.write32(EFFECT + HANDLER, BOUNCE_HANDLER);
        e.m.write8(EFFECT + BOUNCE_COUNT, k.count);
        e.m.write8(EFFECT + BOUNCE_COUNT + 1, 0x80);  // the byte after is not read
        ASSERT_TRUE(e.run(BOUNCE_HANDLER));
        EXPECT_EQ(e.m.read8(EFFECT + BOUNCE_COUNT), static_cast<uint8_t>(k.count - 1)) << int(k.count);
        EXPECT_EQ(e.routines(), k.ends ? (std::vector<uint32_t>{REMOVE_TASK})
                                       : (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}))
            << int(k.count);
    }
    // The end is a backward branch: at the budget the block stops at end_effect.
    for (int64_t budget : {int64_t{0}, INT64_MAX}) {
        Effect e;
        e.m.write8(EFFECT + BOUNCE_COUNT, 0);
        // The entry is the return point of the bounce handler's gravity call, so the block begins
        // at the countdown. A count of 0 makes the ending branch taken.
        run_one(e, 0x040148, budget);
        // With no budget the block stops on the branch target before running it; with an unlimited
        // one it goes on through end_effect to the call of REMOVE_TASK.
        EXPECT_EQ(e.m.pc(), budget == 0 ? END_EFFECT : REMOVE_TASK);
    }
}

// Entries inside instructions, each run as one block: the registers and memory it leaves, the
// next PC and the return address its call pushed.
struct DecodeCase {
    // Goes into the trace message, so a failure names the decode and not just an address.
    const char* what;
    uint32_t entry;
    std::function<void(Effect&)> set_up;
    // The block stops on reaching the called routine, before any of it runs. next_pc is that
    // routine's address and returns_to the address just after the call.
    uint32_t next_pc, returns_to;
    std::function<void(Effect&)> check;
};

TEST(ThrownEffects, EntriesInsideInstructions) {
    const uint32_t BYTES = 0x100A00;
    const std::vector<DecodeCase> cases = {
        {"ORI.W into D0, D1's flags, then the launch without D2", 0x040008,
         [](Effect& e) { e.m.d(0) = 0; e.m.d(1) = 0x12345678; e.m.d(2) = 0xCAFEF00D; },
         INIT_OBJECT_FROM_RECORD, 0x040090,
         [](Effect& e) {
             // The $0040 in D1's load is read as ORI.W to D0 and takes the next opcode word,
             // $243C, as its operand. D2's load is lost that way, while those of D3 and D4 run as
             // usual.
             EXPECT_EQ(e.m.d(0), 0x243Cu); EXPECT_EQ(e.m.d(1), 0x12345678u); EXPECT_EQ(e.m.d(2), 0xCAFEF00Du);
             EXPECT_EQ(e.m.d(3), 0x4000u); EXPECT_EQ(e.m.d(4), 0x28000u); EXPECT_EQ(e.m.a(0), SHARED_EFFECT_RECORD);
         }},
        {"NEGX.B D0 with X set", 0x040014,
         [](Effect& e) { e.m.d(0) = 0x11111100; e.m.flag(FLAG_X) = 1; },
         INIT_OBJECT_FROM_RECORD, 0x040090,
         [](Effect& e) { EXPECT_EQ(e.m.d(0), 0x111111FFu); EXPECT_EQ(e.m.flag(FLAG_X), 1); EXPECT_EQ(e.m.d(4), 0x28000u); }},
        {"ORI.L into D4 from the word before the first handler", 0x040000,
         [](Effect& e) { e.m.d(4) = 0x00000001; },
         INIT_OBJECT_FROM_RECORD, 0x040090,
         [](Effect& e) { EXPECT_EQ(e.m.d(4), 0x28000u); EXPECT_EQ(e.m.d(1), 0x40u); EXPECT_EQ(e.m.d(2), 0x14000u); }},
        {"ORI.B into the byte at 1 + A0 + D0.w", 0x040040,
         [BYTES](Effect& e) { e.m.a(0) = BYTES; e.m.d(0) = 0xFFFF0010; e.m.write8(BYTES + 0x11, 0x41); },
         INIT_OBJECT_FROM_RECORD, 0x040090,
         [BYTES](Effect& e) { EXPECT_EQ(e.m.read8(BYTES + 0x11), 0x7D); EXPECT_EQ(e.m.d(1), 0u); EXPECT_EQ(e.m.d(2), 0u);
                             // 0x41 | 0x3C is 0x7D. The index is D0's low word alone, so $FFFF0010
                             // adds $10 and, with the displacement 1, reaches BYTES + $11. The
                             // loads of D1 and D2 are used up as operands and leave both at 0.
                             EXPECT_EQ(e.m.d(3), 0x4000u); }},
        {"ORI.B #$3C,-(A0), then thrown_effect_7 from its D3 load", 0x04005A,
         [BYTES](Effect& e) { e.m.a(0) = BYTES + 1; e.m.d(2) = 0x77; },
         INIT_OBJECT_FROM_RECORD, 0x040090,
         [BYTES](Effect& e) { EXPECT_EQ(e.m.read8(BYTES), 0x3C); EXPECT_EQ(e.m.d(2), 0x77u); EXPECT_EQ(e.m.d(3), 0x5000u);
                              // A0 is reloaded with the record's address before the call, so the
                              // step back by one shows only in where the byte was written.
                              EXPECT_EQ(e.m.a(0), SHARED_EFFECT_RECORD); }},
        {"ADDQ.B #8 into D0", 0x040080,
         [](Effect& e) { e.m.d(0) = 0x123456FC; },
         INIT_OBJECT_FROM_RECORD, 0x040090,
         [](Effect& e) { EXPECT_EQ(e.m.d(0), 0x12345604u); EXPECT_EQ(e.m.d(4), 0u); }},
        {"MOVE.W (A4)+ into A0 + D4 + $71, then the call with A0 unchanged", 0x040086,
         [BYTES](Effect& e) { e.m.a(0) = BYTES; e.m.d(4) = 0x10; e.m.write16(EFFECT, 0xBEEF); },
         INIT_OBJECT_FROM_RECORD, 0x040090,
         [BYTES](Effect& e) { EXPECT_EQ(e.m.read16(BYTES + 0x80), 0xBEEF); EXPECT_EQ(e.m.a(4), EFFECT + 2);
                              // $10 + $71 makes the odd offset $81, and the word goes to the even
                              // address below, $80. A4 moves on by 2, and A0 is left alone because
                              // the load of the record's address is not run.
                              EXPECT_EQ(e.m.a(0), BYTES); }},
        {"ORI.B into D1 skips init_object_from_record", 0x04008C,
         [](Effect& e) { e.m.d(1) = 0x100; e.fill_motion(); },
         COPY_PARENT_POSITION, 0x0400BE,
         [](Effect& e) { EXPECT_EQ(e.m.d(1), 0x1C0u); EXPECT_EQ(e.m.read32(EFFECT + GRAVITY), 0u); }},
        {"ORI.B into the byte at A4 + 56 + D0.w skips the clear of +56", 0x0400A2,
         [](Effect& e) { e.fill_motion(); e.m.d(0) = 2; },
         COPY_PARENT_POSITION, 0x0400BE,
         [](Effect& e) { EXPECT_EQ(e.m.read32(EFFECT + VEL_Y), 0x1111BD11u); EXPECT_EQ(e.m.read32(EFFECT + VEL_HEIGHT), 0u); }},
        {"ORI.B into D4 skips copy_parent_position", 0x0400BA,
         [](Effect& e) { e.m.d(4) = 0; e.m.d(2) = 0x30000; },
         SET_VELOCITY_X_BY_FACING, 0x0400DE,
         [](Effect& e) { EXPECT_EQ(e.m.d(4), 0x82u); EXPECT_EQ(e.m.d(0), 0x30000u); EXPECT_EQ(e.m.read8(EFFECT + DISPLAY_BYTE), 0x84); }},
        {"BGE.S not taken runs on as the return point", 0x0400BC,
         [](Effect& e) { e.m.flag(FLAG_N) = 1; e.m.flag(FLAG_V) = 0; },
         SET_VELOCITY_X_BY_FACING, 0x0400DE,
         [](Effect& e) { EXPECT_EQ(e.m.read8(EFFECT + DISPLAY_BYTE), 0x84); }},
        {"BGE.S taken runs the decode of $040040 and thrown_effect_6", 0x0400BC,
         [BYTES](Effect& e) { e.m.flag(FLAG_N) = 1; e.m.flag(FLAG_V) = 1; e.m.a(0) = BYTES; e.m.d(0) = 0; },
         INIT_OBJECT_FROM_RECORD, 0x040090,
         [BYTES](Effect& e) { EXPECT_EQ(e.m.read8(BYTES + 1), 0x3C); EXPECT_EQ(e.m.d(3), 0x4000u); EXPECT_EQ(e.m.d(4), 0u); }},
        {"the offsets skipped: ORI.B #$02 into the byte at A0 + $4EB9", 0x0400D4,
         [BYTES](Effect& e) { e.m.a(0) = BYTES - 0x4EB9; e.m.d(3) = 0x3000; e.m.d(4) = 0x5000; e.m.d(0) = 0x7700; },
         SET_OBJECT_ACTION, 0x0400F6,
         [BYTES](Effect& e) { EXPECT_EQ(e.m.read8(BYTES), 0x02); EXPECT_EQ(e.m.read32(EFFECT + GRAVITY), 0x3000u);
                              // The opcode word of the speed routine's call serves as the
                              // displacement $4EB9, so that call never happens. Gravity and upward
                              // speed are still stored from D3 and D4, and D0 is replaced by the
                              // action number.
                              EXPECT_EQ(e.m.read32(EFFECT + VSPEED), 0x5000u); EXPECT_EQ(e.m.d(0), 0x2Du); }},
        {"ORI.B #$FC into D4 skips the handler store", 0x0400F8,
         [](Effect& e) { e.m.write32(EFFECT, 0x12345678); e.m.d(4) = 0; },
         services::GRAVITY_STEP, 0x040102,
         [](Effect& e) { EXPECT_EQ(e.handler(), 0x12345678u); EXPECT_EQ(e.m.d(4), 0xFCu); }},
        {"ORI.B #$CE into D0, bit 31 clear: the fall step", 0x0400FE,
         [](Effect& e) { e.m.d(0) = 0; },
         UPDATE_OBJECT, 0x04010E,
         [](Effect& e) { EXPECT_EQ(e.m.d(0), 0xCEu); }},
        {"ORI.B #$CE into D0, bit 31 set: the landing", 0x0400FE,
         [](Effect& e) { e.m.d(0) = 0x80000000; },
         services::GRAVITY_STEP, 0x040148,
         [](Effect& e) { EXPECT_EQ(e.m.d(0), 0x800000CEu); EXPECT_EQ(e.handler(), BOUNCE_HANDLER);
                         // Without the gravity call, D0 itself stands as the result and its bit 31
                         // picks the landing. The count is still the full word 6, since the block
                         // stops at the bounce handler's gravity call, ahead of the decrement.
                         EXPECT_EQ(e.m.read16(EFFECT + BOUNCE_COUNT), 6); }},
        {"MOVE.L $4E75(A6),(A2)+ at odd addresses uses the even ones below", 0x040112,
         [BYTES](Effect& e) { e.m.a(6) = BYTES + 1 - 0x4E75; e.m.a(2) = BYTES + 0x101; e.m.write32(BYTES, 0xA1B2C3D4); },
         services::GRAVITY_STEP, 0x040148,
         [BYTES](Effect& e) { EXPECT_EQ(e.m.read32(BYTES + 0x100), 0xA1B2C3D4u); EXPECT_EQ(e.m.a(2), BYTES + 0x105); }},
        {"ORI #$AC,CCR, then ORI.B into the byte at A0 + 68 and the rest of the landing", 0x040118,
         [BYTES](Effect& e) { e.m.a(0) = BYTES; e.fill_motion(); },
         services::GRAVITY_STEP, 0x040148,
         [BYTES](Effect& e) { EXPECT_EQ(e.m.read8(BYTES + 68), 0xAC); EXPECT_EQ(e.m.read32(EFFECT + HEIGHT), 0x11111111u);
                              // The clear of the height is swallowed, so the filled value remains.
                              // The speed is read before the bounce's gravity step and therefore
                              // still holds the full 0x18000.
                              EXPECT_EQ(e.m.read32(EFFECT + VSPEED), 0x18000u); }},
        {"BCHG D0,D2 before the bounce handler", 0x040140,
         [](Effect& e) { e.m.d(0) = 33; e.m.d(2) = 0; e.m.write32(EFFECT, 0x0400FC); },
         services::GRAVITY_STEP, 0x040148,
         [](Effect& e) { EXPECT_EQ(e.m.d(2), 2u); EXPECT_EQ(e.m.flag(FLAG_Z), 1); EXPECT_EQ(e.handler(), FALL_HANDLER); }},
        {"ORI.B #$F8 into D0, then the display and the RTS", 0x040152,
         [](Effect& e) { e.m.d(0) = 1; },
         ADD_TO_DISPLAY_LIST, 0x04015C,
         [](Effect& e) { EXPECT_EQ(e.m.d(0), 0xF9u); }},
    };
    for (const DecodeCase& k : cases) {
        SCOPED_TRACE(k.what);
        // A new machine for each case, because the decodes write to registers and memory that
        // later cases expect untouched.
        Effect e;
        k.set_up(e);
        run_one(e, k.entry);
        EXPECT_EQ(e.m.pc(), k.next_pc);
        // The routine alone does not tell which call was reached: the gravity step is called from
        // the fall handler with return $040102 and from the bounce handler with return $040148.
        EXPECT_EQ(pushed(e.m), k.returns_to);
        k.check(e);
    }
}

TEST(ThrownEffects, BackBranchesInsideTheRunMeetTheBudget) {
    // $0400BC's BGE.S to $040040 and $040170's BGE.S to the illegal word at $0400F4.
    for (uint32_t entry : {0x0400BCu, 0x040170u}) {
        Effect e;
        // BGE is taken when N equals V, so clearing both forces the branch.
        e.m.flag(FLAG_N) = 0;
        e.m.flag(FLAG_V) = 0;
        run_one(e, entry, 0);
        EXPECT_EQ(e.m.pc(), entry == 0x0400BC ? 0x040040u : 0x0400F4u);
        // An unmoved stack pointer shows that the block stopped at the branch target without
        // making a call.
        EXPECT_EQ(e.m.a(7), word_entries::STACK_TOP);
    }
    // The illegal word is reached both directly and through the branch, and must be reported at
    // its own address either way. The flags are not set here, so the branch case relies on a new
    // Effect starting with N equal to V.
    for (uint32_t entry : {0x0400F4u, 0x040170u}) {
        Effect e;
        run_one(e, entry);
        word_entries::expect_illegal_instruction_at(e.m, 0x0400F4);
    }
}

TEST(ThrownEffects, LaterStartsOfTheLaunchClearTheRestOfTheMotion) {
    // Each later start clears the longs from its own on and leaves the globals at A5 alone.
    struct Case { uint32_t entry; uint32_t first_cleared; };
    for (const Case& k : std::vector<Case>{{0x040090, AUX_VEL_X}, {0x040094, AUX_ACCEL_X}, {0x040098, EXTRA_VEL_X},
                                          {0x04009C, EXTRA_ACCEL_X}, {0x0400A0, VEL_X}, {0x0400A4, VEL_Y},
                                          {0x0400A8, VEL_HEIGHT}, {0x0400AC, HEIGHT}, {0x0400B4, GRAVITY}}) {
        Effect e;
        e.fill_motion();
        for (uint32_t field : MOTION_LONGS) e.m.write32(0x108000 + field, 0x22222222);
        // The block stops at the call that follows the clears, before the launch stores its own
        // speed and gravity, so every cleared long still reads 0.
        run_one(e, k.entry);
        SCOPED_TRACE(testing::Message() << std::hex << k.entry);
        EXPECT_EQ(e.m.pc(), COPY_PARENT_POSITION);
        EXPECT_EQ(pushed(e.m), 0x0400BEu);
        bool cleared = false;
        for (uint32_t field : MOTION_LONGS) {
            // Stays true once set, so MOTION_LONGS has to list the fields in the order the code
            // clears them. From $0400A4, the longs ahead of VEL_Y keep 0x11111111, while VEL_Y and
            // those after it read 0.
            cleared = cleared || field == k.first_cleared;
            EXPECT_EQ(e.m.read32(EFFECT + field), cleared ? 0u : 0x11111111u) << field;
            EXPECT_EQ(e.m.read32(0x108000 + field), 0x22222222u) << field;
        }
    }
}

}  // namespace
