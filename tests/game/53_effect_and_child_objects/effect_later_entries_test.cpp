// The later starts and the entries inside instructions of the effects from move_effect_4 to the
// tagged effects: one block from each entry, with what it leaves (the fields it wrote or kept,
// the registers, the call it left through and its return address).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "53_effect_and_child_objects/word_entry_fixture.h"

namespace {

using namespace effects;
using word_entries::pushed;
using word_entries::run_one;

// Drives single blocks entered part-way through effect code and compares the state each one
// leaves. Most tests describe an entry as an EntryCase and pass it to run_case, which prepares a
// fresh Effect, runs one block, then compares the PC, the pushed return address and the case's own
// expectations. Tests that vary the budget or patch the ROM call run_one themselves and set up
// only what they need. FILLED marks the motion longs beforehand, so a long that was skipped
// differs from one that was cleared; BYTES is scratch memory for operands addressed through other
// registers.
constexpr uint32_t BYTES = 0x100A00, FILLED = 0x11111111;

// The motion longs in their clearing order, and how many of them a run entered at `from` keeps.
bool kept_by_clears_from(uint32_t field, uint32_t from) {
    // The walk stops at whichever of the two comes first. `from` is tested before `field`, so the
    // field the run starts at counts as cleared. With `from` = HEIGHT, VEL_HEIGHT is met first and
    // is kept, while GRAVITY lies beyond HEIGHT and is cleared.
    for (uint32_t f : MOTION_LONGS) {
        if (f == from) return false;
        if (f == field) return true;
    }
    // Reached only when neither value is in MOTION_LONGS; the caller then expects zero.
    return false;
}

// One entry and its expected outcome. set_up and check may be null; run_case then uses just the
// default preparation or just the PC and return address comparisons.
struct EntryCase {
    const char* what;
    uint32_t entry;
    std::function<void(Effect&)> set_up;
    uint32_t next_pc;       // where the block left to
    uint32_t return_point;  // 0: the block did not leave through a call
    std::function<void(Effect&)> check;
};

// Needs the motion longs to hold FILLED before the block runs, as run_case arranges; otherwise the
// kept fields fail the comparison.
void expect_clears_from(Effect& e, uint32_t from) {
    for (uint32_t field : MOTION_LONGS)
        EXPECT_EQ(e.m.read32(EFFECT + field), kept_by_clears_from(field, from) ? FILLED : 0u) << "field +" << field;
}

void run_case(const EntryCase& k) {
    SCOPED_TRACE(testing::Message() << std::hex << k.entry << " " << k.what);
    Effect e;
    // The defaults go in before set_up, so a case can override the fill or A3. Entries past the
    // code that loads the owner pointer still find it in A3.
    e.fill_motion(FILLED);
    e.m.a(3) = OWNER;
    if (k.set_up) k.set_up(e);
    run_one(e, k.entry);
    EXPECT_EQ(e.m.pc(), k.next_pc);
    // A zero return_point skips the stack comparison, since a block that leaves by a jump or RTS
    // pushes no return address.
    if (k.return_point) {
        EXPECT_EQ(pushed(e.m), k.return_point);
    }
    if (k.check) k.check(e);
}

TEST(EffectLaterEntries, ClearRunsFromTheirStatedField) {
    struct Clears { uint32_t entry, from, return_point; };
    // Each clear is a four-byte instruction, so entries into the same run differ by four bytes per
    // field while the return address stays the same: $040AC4 starts at EXTRA_VEL_X, $040AC8 one
    // field later, and both return to $040AEA.
    for (const Clears& k : std::vector<Clears>{
             {0x0409D0, EXTRA_ACCEL_X, 0x0409F2},                                  // move_effect_4
             {0x040AC4, EXTRA_VEL_X, 0x040AEA}, {0x040AC8, EXTRA_ACCEL_X, 0x040AEA},  // move_effect_5
             {0x040AD4, VEL_HEIGHT, 0x040AEA}, {0x040AD8, HEIGHT, 0x040AEA},
             {0x040BFC, AUX_VEL_X, 0x040C2A}, {0x040C00, AUX_ACCEL_X, 0x040C2A},     // move_effect_7
             {0x040C6C, EXTRA_ACCEL_X, 0x040C8E},                                  // move_effect_71
             {0x041102, VEL_HEIGHT, 0x041118}, {0x041106, HEIGHT, 0x041118},          // HB_EFCT
             {0x04110E, GRAVITY, 0x041118},
             {0x041328, AUX_ACCEL_X, 0x041352}}) {                                 // move_effect_81
        run_case({"clears", k.entry, nullptr, COPY_PARENT_POSITION, k.return_point,
                  [&](Effect& e) { expect_clears_from(e, k.from); }});
    }
}

TEST(EffectLaterEntries, ActionChoiceOfMoveEffect4FromItsLaterSteps) {
    // Entered after its first steps the choice keeps what those steps would have loaded.
    struct Choice { uint32_t entry; uint32_t attack; uint16_t d0, d1; uint32_t d7; };
    // D7 ends up with the attack bits that passed the test, and zero makes D1 $B7. Bit 17
    // ($00020000) and bit 23 ($00800000) pass; $00550000 has only bits 16, 18, 20 and 22 there, so
    // its result is 0 and D1 is replaced.
    for (const Choice& k : std::vector<Choice>{
             {0x040A16, 0x00020000, 0xD5, 0xB3, 0x00020000},  // D0 := $D5 whatever the attack bits
             {0x040A16, 0x00010000, 0xD5, 0xB7, 0},
             {0x040A1E, 0x00800000, 0x99, 0x77, 0x00800000},  // D0 and D1 as found
             {0x040A1E, 0x00550000, 0x99, 0xB7, 0}}) {
        run_case({"choice", k.entry,
                  [&](Effect& e) {
                      e.m.write32(OWNER + ATTACK_DATA, k.attack);
                      // $99 and $77 differ from the values the choice loads, so finding them
                      // afterwards proves the load was skipped.
                      e.m.d(0) = 0x99;
                      e.m.d(1) = 0x77;
                  },
                  SET_OBJECT_ACTION, 0x040A40,
                  [&](Effect& e) {
                      EXPECT_EQ(e.m.d(0) & 0xFFFF, k.d0);
                      EXPECT_EQ(e.m.d(1) & 0xFFFF, k.d1);
                      EXPECT_EQ(e.m.d(7), k.d7);
                      // D1 is the bound action, stored in the effect, while D0 carries the action
                      // into set_object_action.
                      EXPECT_EQ(e.m.read16(EFFECT + BOUND_ACTION), k.d1);
                      EXPECT_EQ(e.m.read8(EFFECT + OBJECT_FLAGS) & 0x40, 0x40);
                  }});
    }
    // The two branches of the choice entered with the flags as they are.
    for (bool z : {false, true}) {
        // With Z clear the branch is taken and D1 survives as $D0; with Z set the fall-through
        // replaces it with $B7.
        run_case({"BNE.W at $040A00", 0x040A00, [&](Effect& e) { e.m.flag(FLAG_Z) = z; e.m.d(0) = 0xD7; e.m.d(1) = 0xD0; },
                  SET_OBJECT_ACTION, 0x040A40,
                  [&](Effect& e) { EXPECT_EQ(e.m.read16(EFFECT + BOUND_ACTION), z ? 0xB7 : 0xD0); }});
        // Only D0 is compared: the fall-through loads $D5, the taken branch leaves $D3.
        run_case({"BNE.W at $040A12", 0x040A12, [&](Effect& e) { e.m.flag(FLAG_Z) = z; e.m.d(0) = 0xD3; },
                  SET_OBJECT_ACTION, 0x040A40,
                  [&](Effect& e) { EXPECT_EQ(e.m.d(0) & 0xFFFF, z ? 0xD5u : 0xD3u); }});
    }
}

TEST(EffectLaterEntries, HandlerStepsEnteredAsStatedEntries) {
    run_case({"move_effect_4 lets go", 0x040A66, nullptr, UPDATE_OBJECT, 0x040A98,
              [](Effect& e) { EXPECT_EQ(e.handler(), 0x040A88u); }});
    run_case({"move_effect_5 handler store", 0x040B12, nullptr, UPDATE_OBJECT, 0x040B1E,
              [](Effect& e) { EXPECT_EQ(e.handler(), 0x040B26u); }});
    // Six bytes past the previous entry, so the handler store is skipped and the $77 planted here
    // must survive.
    run_case({"move_effect_5 update", 0x040B18, [](Effect& e) { e.m.write32(EFFECT + HANDLER, 0x77); },
              UPDATE_OBJECT, 0x040B1E, [](Effect& e) { EXPECT_EQ(e.handler(), 0x77u); }});
    // The RTS pops the long planted at the stack top, so that value becomes the next PC and no
    // return point is expected.
    run_case({"HB_EFCT second first handler's RTS", 0x041200,
              [](Effect& e) { e.m.write32(word_entries::STACK_TOP, 0x00ABCDEE); }, 0x00ABCDEE, 0, nullptr});
    run_case({"PB_EFCT record", 0x041030, nullptr, INIT_OBJECT_FROM_RECORD, 0x04103C,
              [](Effect& e) { EXPECT_EQ(e.m.a(0), SHARED_EFFECT_RECORD); }});
    // The follow-owner branches meet the budget; move_effect_7's too.
    for (int64_t budget : {int64_t{0}, INT64_MAX}) {
        // With budget 0 the block stops with the PC at the branch target; otherwise it runs on
        // through the target to the copy call. The handler is stored past that stopping point, so
        // it is compared only in the second case.
        Effect e;
        run_one(e, 0x040C40, budget);
        EXPECT_EQ(e.m.pc(), budget == 0 ? START_FOLLOW_OWNER : COPY_PARENT_POSITION);
        if (budget) {
            EXPECT_EQ(e.handler(), FOLLOW_HANDLER);
        }
    }
}

TEST(EffectLaterEntries, EndBranchesMeetTheBudget) {
    // At or above the budget the PC is the common end; below it the jump to remove_task is run too.
    struct End { uint32_t entry; const char* what; std::function<void(Effect&)> set_up; };
    // Entries placed on a branch get their flag directly, Z clear meaning the owner test failed.
    // Entries placed before a test get the memory it reads: bit 7 of the animation flags, or the
    // word at $105626, which lies $29DA below the A5 given here.
    for (const End& k : std::vector<End>{
             {0x040F92, "owner-matched effect, owner test", [](Effect& e) { e.m.flag(FLAG_Z) = 0; }},
             {0x041008, "owner-matched effect 2, owner test", [](Effect& e) { e.m.flag(FLAG_Z) = 0; }},
             {0x041156, "HB_EFCT owner test", [](Effect& e) { e.m.flag(FLAG_Z) = 0; }},
             {0x0410BC, "PB_EFCT owner test", [](Effect& e) { e.m.flag(FLAG_Z) = 0; }},
             {0x040F0E, "grown effect, animation end", [](Effect& e) { e.m.write8(EFFECT + ANIM_FLAGS, 0x80); }},
             {0x0415BC, "smoke master on stage 10", [](Effect& e) { e.m.a(5) = 0x108000; e.m.write16(0x105626, 10); }},
             {0x0415EA, "smoke master, owner gone", [](Effect& e) { e.m.flag(FLAG_Z) = 0; }}}) {
        for (int64_t budget : {int64_t{0}, INT64_MAX}) {
            Effect e;
            k.set_up(e);
            run_one(e, k.entry, budget);
            EXPECT_EQ(e.m.pc(), budget == 0 ? END_EFFECT : REMOVE_TASK) << k.what;
        }
    }
}

TEST(EffectLaterEntries, EntriesInsideInstructions) {
    // Entering on an operand word makes the 68000 decode it as an opcode and swallow the following
    // words as operands. For example, $0028, the displacement of the clear of +40, reads as ORI.B
    // to d16(A0); the next clear's words $42AC and $0044 become its immediate $AC and offset 68.
    const std::vector<EntryCase> cases{
        {"ORI.B #$AC,68(A0), then the clear of +72", 0x0409E2,
         [](Effect& e) { e.m.a(0) = BYTES; e.m.write8(BYTES + 68, 0x01); }, COPY_PARENT_POSITION, 0x0409F2,
         [](Effect& e) {
             // $01 | $AC = $AD. The clear of +68 was consumed as operands, so VSPEED keeps its
             // fill and only the clear of +72 still runs.
             EXPECT_EQ(e.m.read8(BYTES + 68), 0xAD);
             EXPECT_EQ(e.m.read32(EFFECT + VSPEED), FILLED);
             EXPECT_EQ(e.m.read32(EFFECT + GRAVITY), 0u);
         }},
        {"ORI.L #$6600,6(A2), then D0 := $D5 and the second owner test", 0x040A0E,
         [](Effect& e) {
             e.m.a(2) = BYTES;
             e.m.write32(BYTES + 6, 0x10000001);
             e.m.write32(OWNER + ATTACK_DATA, 0);
         },
         SET_OBJECT_ACTION, 0x040A40,
         [](Effect& e) {
             // $10000001 | $00006600 = $10006601. The attack long is zero, so the second owner
             // test then picks $B7.
             EXPECT_EQ(e.m.read32(BYTES + 6), 0x10006601u);
             EXPECT_EQ(e.m.d(0) & 0xFFFF, 0xD5u);
             EXPECT_EQ(e.m.read16(EFFECT + BOUND_ACTION), 0xB7);
         }},
        {"ORI.B #$7E,D7 clears Z: the end", 0x040A8A, [](Effect& e) { e.m.d(7) = 0; }, 0x001326, 0,
         [](Effect& e) { EXPECT_EQ(e.m.d(7), 0x7Eu); }},
        {"ORI.B #$82,D4, then move_effect_6's action start", 0x040BA6,
         [](Effect& e) { e.m.d(4) = 0x01; e.m.write8(EFFECT + SIDE_BYTE, 0x55); }, SET_OBJECT_ACTION, 0x040BC4,
         [](Effect& e) {
             // $01 | $82 = $83. SIDE_BYTE was preset to $55 so that the zero must come from this
             // block.
             EXPECT_EQ(e.m.d(4), 0x83u);
             EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), 0);
             EXPECT_EQ(e.m.read16(EFFECT + BOUND_ACTION), 0xAB);
             EXPECT_EQ(e.m.d(0) & 0xFFFF, 0x75u);
         }},
        {"ORI.B #$7F,D6, then the call with the action as found", 0x040C9E,
         [](Effect& e) { e.m.d(6) = 0x80; e.m.d(0) = 0x1234; }, SET_OBJECT_ACTION, 0x040CA8,
         [](Effect& e) {
             // $80 | $7F = $FF, and D0 still holds $1234 because the action load is bypassed.
             EXPECT_EQ(e.m.d(6), 0xFFu);
             EXPECT_EQ(e.m.d(0), 0x1234u);
         }},
        {"ORI.B #$AC to the ROM byte $3C, then the clears from +40", 0x040C12, nullptr, COPY_PARENT_POSITION, 0x040C2A,
         [](Effect& e) { expect_clears_from(e, HEIGHT); }},
        {"ORI.W #$303C,0(A0,D0.W), then the action as found", 0x040E0C,
         [](Effect& e) {
             e.m.a(0) = BYTES;
             // D0 serves twice, as the index that puts the operand at BYTES + $10 and as the
             // action passed on unchanged.
             e.m.d(0) = 0x0010;
             e.m.write16(BYTES + 0x10, 0x0001);
         },
         SET_OBJECT_ACTION, 0x040E1E,
         [](Effect& e) {
             // $0001 | $303C = $303D. $303C is the opcode of MOVE.W #imm,D0, consumed here as the
             // immediate, which is why D0 is not reloaded.
             EXPECT_EQ(e.m.read16(BYTES + 0x10), 0x303Du);
             EXPECT_EQ(e.m.d(0), 0x0010u);
         }},
        {"ORI.B #$0E,D4, then the animation-end test", 0x040F0A, [](Effect& e) { e.m.d(4) = 0; }, UPDATE_OBJECT, 0x040F1E,
         [](Effect& e) { EXPECT_EQ(e.m.d(4), 0x0Eu); }},
        {"ORI.B #$F8,D0, then the display call", 0x0410C2, [](Effect& e) { e.m.d(0) = 0x01; }, ADD_TO_DISPLAY_LIST, 0x0410CC,
         [](Effect& e) { EXPECT_EQ(e.m.d(0), 0xF9u); }},
        {"ORI.B #$82,D4, then HB_EFCT's choice", 0x041114,
         [](Effect& e) { e.m.d(4) = 0; e.m.write32(OWNER + ATTACK_DATA, 0); }, SET_OBJECT_ACTION, 0x04114C,
         [](Effect& e) {
             EXPECT_EQ(e.m.d(4), 0x82u);
             // With no attack bits set the choice gives bound action $CF and action $F7.
             EXPECT_EQ(e.m.read16(EFFECT + BOUND_ACTION), 0xCF);
             EXPECT_EQ(e.m.d(0) & 0xFFFF, 0xF7u);
         }},
        {"ORI.B #$AC,68(A0), then SM_EFCT's clear of +72", 0x04123C,
         [](Effect& e) { e.m.a(0) = BYTES; e.m.write8(BYTES + 68, 0x00); }, COPY_PARENT_POSITION, 0x04124C,
         [](Effect& e) {
             EXPECT_EQ(e.m.read8(BYTES + 68), 0xAC);
             EXPECT_EQ(e.m.read32(EFFECT + VSPEED), FILLED);
             EXPECT_EQ(e.m.read32(EFFECT + GRAVITY), 0u);
         }},
    };
    for (const EntryCase& k : cases) run_case(k);
}

TEST(EffectLaterEntries, DisplayCallWordsIntoMoveEffect5sFirstHandler) {
    // MOVE.L $4E75(A6),(A2)+ from the display call's address word and the RTS, then move_effect_5's
    // first handler, whose tag stores are the ROM's: stand-in stores.
    const std::vector<uint16_t> tag_stores{0x297C, 0x4D4F, 0x5645, 0x0018, 0x297C, 0x4658, 0x3035, 0x001C};
    Effect e;
    e.m.patch_rom(0x040AA0, tag_stores);
    // The RTS opcode $4E75 is read as the displacement, so A6 is set that far below BYTES to make
    // the source address BYTES itself.
    e.m.a(6) = BYTES - 0x4E75;
    e.m.a(2) = BYTES + 0x20;
    e.m.write32(BYTES, 0x0BADF00D);
    run_one(e, 0x040A9C);
    EXPECT_EQ(e.m.read32(BYTES + 0x20), 0x0BADF00Du);
    // The post-increment of a long move advances A2 by 4, from BYTES + $20 to BYTES + $24.
    EXPECT_EQ(e.m.a(2), BYTES + 0x24);
    EXPECT_EQ(e.m.read32(EFFECT + TAG), 0x4D4F5645u);
    EXPECT_EQ(e.m.read32(EFFECT + TAG + 4), 0x46583035u);
    EXPECT_EQ(e.m.pc(), INIT_OBJECT_FROM_RECORD);
    EXPECT_EQ(pushed(e.m), 0x040ABCu);
    // The verification gets a fresh machine with the same words and registers, because the first
    // run has already advanced A2 and pushed a return address.
    Effect f;
    f.m.patch_rom(0x040AA0, tag_stores);
    f.m.a(6) = BYTES - 0x4E75;
    f.m.a(2) = BYTES + 0x20;
    f.m.a(7) = word_entries::STACK_TOP;
    expect_verified_block(f.m, 0x040A9C);
}

}  // namespace
