// The effects of fighter blocks 9 to 13 and of the move code: the growing effect, the
// owner-matched and follow-owner effects, the tagged effects, the sliding effect, the two-action
// matched effect and the smoke master, with the entries inside their instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "53_effect_and_child_objects/word_entry_fixture.h"
#include "access_recorder.h"

namespace {

using namespace effects;
using services::CREATE_TASK;
using word_entries::pushed;
using word_entries::run_one;

// The handler constants are code addresses compared with the long an effect installs as its next
// step. SCALE is an offset into the effect's own memory, the word that the growing effect raises
// each frame.
constexpr uint32_t TRACKING_HANDLER = 0x03F006, FOLLOW_OWNER_HANDLER = 0x03F0F2, SCALE = 114;
constexpr uint32_t HORIZONTAL_MOTION_STEP = 0x037D1C, BYTES = 0x100A00;

// Byte +200 is the third byte of the owner's attack long +198: its bit 7 is bit 15 of the long.
constexpr uint32_t VARIANT_BIT_7 = 0x00008000;

// Runs the first frame from its entry twice, once with and once without the owner's attack bit,
// then enters the growth step on its own with its state written by hand, so that the limit, the
// change of handler and the removal can be reached without running the frames between.
TEST(GrowingEffect, FirstFrameGrowthAndHold) {
    for (uint32_t attack : {VARIANT_BIT_7, 0u}) {
        Effect e;
        e.fill_motion();
        e.m.write32(OWNER + ATTACK_DATA, attack);
        // The old value $11 differs from both expected results, $00 and $84, so an effect that
        // left the byte alone would fail in either pass.
        e.m.write8(EFFECT + SIDE_BYTE, 0x11);
        // The record's start-up clears byte +112 on the machine, so a set bit 7 leaves it 0.
        e.s.stand_in(INIT_OBJECT_FROM_RECORD,
                     [](services::ServiceContext& c) { c.write8(c.a(4) + SIDE_BYTE, 0); });
        e.place_owner(50, 0, 6, 0x80);
        e.m.d(1) = 7;  // only D0's zero is added to the position
        ASSERT_TRUE(e.run(0x040E4E));
        EXPECT_EQ(e.s.registers(INIT_OBJECT_FROM_RECORD, REG_A0), (std::vector<uint32_t>{0x040F26}));
        EXPECT_EQ(e.s.words(QUEUE_SOUND_COMMAND, REG_D0), (std::vector<uint16_t>{0x1A3A}));
        // With the attack bit set the code leaves the byte as the record's start-up cleared it.
        // With the bit clear it writes $84 after that call, so this check also holds the order of
        // the two.
        EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), attack ? 0x00 : 0x84);
        EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0x102}));
        EXPECT_TRUE(services::every_action_flagged(e.s));
        EXPECT_EQ(e.m.read16(EFFECT + POS_X), 50);  // the offset is 0 in both facings
        EXPECT_EQ(e.m.read16(EFFECT + HEIGHT), 6 + 0x80);
        e.expect_motion_cleared();
        EXPECT_EQ(e.handler(), 0x040EE0u);
        EXPECT_EQ(e.recorded().back(), (RecordedCall{ADD_TO_DISPLAY_LIST, 0x040EDE}));
    }
    struct Case { uint8_t frame_bits; uint16_t scale, scale_after; uint8_t anim; uint32_t handler; std::vector<uint32_t> routines; };
    // Frame bit 3 selects growth by $1010: $1000 becomes $2010, and $EFEF becomes $FFFF without a
    // carry, so the handler stays. $EFF0 + $1010 is $10000, which carries, so the scale is held at
    // $FFFF and the hold handler is installed. With the bit clear the step goes straight to $FFFF
    // and the hold. In that case a set animation end bit removes the effect without updating or
    // showing it.
    for (const Case& k : std::vector<Case>{
             {0x08, 0x1000, 0x2010, 0x00, 0x040EE0, {UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}},
             {0x08, 0xEFEF, 0xFFFF, 0x00, 0x040EE0, {UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}},
             {0x08, 0xEFF0, 0xFFFF, 0x00, 0x040F0E, {UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}},  // carries
             {0x00, 0x1000, 0xFFFF, 0x00, 0x040F0E, {UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}},
             {0x00, 0x1000, 0xFFFF, 0x80, 0x040F0E, {REMOVE_TASK}}}) {
        Effect e;
        e.m.write32(EFFECT + HANDLER, 0x040EE0);
        e.m.write8(EFFECT + FRAME_FLAGS, k.frame_bits);
        e.m.write16(EFFECT + SCALE, k.scale);
        e.m.write8(EFFECT + ANIM_FLAGS, k.anim);
        ASSERT_TRUE(e.run(0x040EE0));
        SCOPED_TRACE(testing::Message() << std::hex << int(k.frame_bits) << " " << k.scale);
        EXPECT_EQ(e.m.read16(EFFECT + SCALE), k.scale_after);
        EXPECT_EQ(e.handler(), k.handler);
        EXPECT_EQ(e.routines(), k.routines);
    }
    {   // MOVE.B from the ROM byte at $042814 into D5 and two ORIs, then the action start.
        Effect e;
        // The upper three bytes are filled so that a byte move can be told from a wider one. Only
        // the low byte may change, while D4 and D7 start at zero and therefore show the ORI
        // operands themselves.
        e.m.d(5) = 0xAAAAAA00;
        e.m.d(4) = 0;
        e.m.d(7) = 0;
        run_one(e, 0x040E96);
        EXPECT_EQ(e.m.d(5), 0xAAAAAA00u | e.m.read8(0x042814));
        EXPECT_EQ(e.m.d(4), 0x00704EB9u);
        EXPECT_EQ(e.m.d(7), 0x02u);
        EXPECT_EQ(e.m.pc(), SET_OBJECT_ACTION);
        EXPECT_EQ(pushed(e.m), 0x040EB4u);
    }
}

// The first frame clears the ten motion longs and nothing beside them: every other byte from
// +32 to +91 and from +212 to +227 keeps its value, apart from what the placement copies.
TEST(GrowingEffect, FirstFrameClearsExactlyTheMotionLongs) {
    Effect e;
    e.m.write32(OWNER + ATTACK_DATA, VARIANT_BIT_7);
    e.place_owner(50, 20, 6, 0x80);
    // The offsets used stay below 256, so each gets its own value, and the value would be zero
    // only at offset 160, which lies in neither range. A byte that reads zero afterwards was
    // therefore cleared, and a byte moved from elsewhere would be noticed.
    auto pattern = [](uint32_t offset) { return static_cast<uint8_t>(0xA0 ^ offset); };
    std::vector<uint32_t> offsets;
    for (uint32_t o = 32; o < 92; ++o) offsets.push_back(o);
    for (uint32_t o = 212; o < 228; ++o) offsets.push_back(o);
    for (uint32_t o : offsets) e.m.write8(EFFECT + o, pattern(o));
    ASSERT_TRUE(e.run(0x040E4E));
    // 228 bytes reach the highest offset checked, 227. The entries between the two ranges stay
    // zero and are never compared.
    std::vector<uint8_t> expected(228);
    for (uint32_t o : offsets) expected[o] = pattern(o);
    // The clears go into the expected image before the placement values. The height word is the
    // high half of one of these longs, so the other order would wipe the placed height, while its
    // low half has to stay zero.
    for (uint32_t field : MOTION_LONGS)
        for (uint32_t k = 0; k < 4; ++k) expected[field + k] = 0;
    // The image is compared byte by byte, so words are laid down high byte first, as the 68000
    // stores them.
    auto put16 = [&](uint32_t o, uint16_t v) {
        expected[o] = static_cast<uint8_t>(v >> 8);
        expected[o + 1] = static_cast<uint8_t>(v);
    };
    put16(POS_X, 50);
    put16(POS_Y, 20);
    put16(HEIGHT, 6 + 0x80);
    expected[FACING] = 0x80;
    for (uint32_t o : offsets) EXPECT_EQ(e.m.read8(EFFECT + o), expected[o]) << "+" << o;
}

// Step 5 tests the facing byte (a zero one skips the NEG: one instruction and 6 cycles less)
// and adds D0's 0 to the word +32, which is still read and written.
TEST(GrowingEffect, FacingTestAndThePositionWordOfStep5) {
    struct Case { uint8_t facing, beside; int64_t cycles; uint64_t instructions; };
    // The bytes on both sides of the facing byte hold the opposite kind of value. With facing 0
    // they are $FF, and with a nonzero facing they are 0, so a test of the wrong byte or of a
    // whole word would take the other path and miss the counts. Facing $01 shows that the test is
    // for zero and not for bit 7.
    for (const Case& c : {Case{0x00, 0xFF, 106, 7}, Case{0x80, 0x00, 112, 8}, Case{0x01, 0x00, 112, 8}}) {
        SCOPED_TRACE(int(c.facing));
        Effect e;
        e.m.write8(EFFECT + FACING - 1, c.beside);
        e.m.write8(EFFECT + FACING, c.facing);
        e.m.write8(EFFECT + FACING + 1, c.beside);
        e.m.write16(EFFECT + POS_X, 0x1234);
        const Counters before = counters();
        std::vector<Access> position_accesses;
        {
            AccessRecording recording;
            run_one(e, 0x040EB4);
            // The window runs from two bytes before the position word to two bytes after it, so a
            // long access or one to a neighbouring word would appear in the list as well.
            for (const AccessLogEntry& a : recording.entries())
                if (a.addr >= EFFECT + POS_X - 2 && a.addr < EFFECT + POS_X + 4) position_accesses.push_back(access_of(a));
        }
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(e.m.pc(), UPDATE_OBJECT);
        // Adding zero leaves $1234 in place, so memory alone could not show whether the write took
        // place. The access list does: a word read, then a word write of the same value.
        EXPECT_EQ(position_accesses, (std::vector<Access>{{0, 2, EFFECT + POS_X, 0x1234}, {1, 2, EFFECT + POS_X, 0x1234}}));
    }
}

// Both types copy the owner's byte, start a fixed action and store the bound action before they
// compare it with the owner's. These results are therefore expected even when the owner does not
// match, and only the handler and the last call differ.
TEST(OwnerMatchedEffects, FixedActionBoundToTheOwner) {
    struct Type { uint32_t first; uint16_t action, bound; uint32_t display_return; };
    for (const Type& k : std::vector<Type>{{0x040F60, 0xFE, 0xD7, 0x040FA8}, {0x040FD6, 0xFD, 0xE9, 0x04101E}}) {
        for (bool stays : {true, false}) {
            Effect e;
            e.m.write8(OWNER + SIDE_BYTE, 0x81);
            e.m.write16(OWNER + ACTION, stays ? k.bound : k.bound + 1);
            ASSERT_TRUE(e.run(k.first));
            SCOPED_TRACE(testing::Message() << std::hex << k.first << " " << stays);
            EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), 0x81);
            EXPECT_EQ(e.actions(), (std::vector<uint16_t>{k.action}));
            EXPECT_EQ(e.m.read16(EFFECT + BOUND_ACTION), k.bound);
            if (stays) {
                EXPECT_EQ(e.handler(), TRACKING_HANDLER);
                EXPECT_EQ(e.recorded().back(), (RecordedCall{ADD_TO_DISPLAY_LIST, k.display_return}));
            } else {
                EXPECT_EQ(e.routines().back(), REMOVE_TASK);
                // The removal comes before the tracking handler is stored, so an effect that ends
                // here must not have it installed.
                EXPECT_NE(e.handler(), TRACKING_HANDLER);
            }
        }
    }
    // ORI.L into D0 leaves Z clear: always the end. ADD.L and ADD.W into D6: the handler store.
    Effect e;
    run_one(e, 0x041002);
    EXPECT_EQ(e.m.pc(), REMOVE_TASK);
    Effect f;
    f.m.a(0) = BYTES;
    // A2 is set so that A2 + $6600 is BYTES, and A0 points there too. D6 goes from $10000000 to
    // $10030002 with the long $00030002, then the word add takes the high word $0003 and gives
    // $10030005.
    f.m.a(2) = BYTES - 0x6600;
    f.m.write32(BYTES, 0x00030002);
    f.m.d(6) = 0x10000000;
    run_one(f, 0x041006);
    EXPECT_EQ(f.m.d(6), 0x10030005u);  // + the long at A2 + $6600, then + the word at A0
    EXPECT_EQ(f.handler(), TRACKING_HANDLER);
    EXPECT_EQ(pushed(f.m), 0x041018u);
    // Entered four bytes later, past the long add, only the word add is left: 1 + 7 is 8.
    Effect g;
    g.m.a(0) = BYTES;
    g.m.write16(BYTES, 0x0007);
    g.m.d(6) = 0x0001;
    run_one(g, 0x04100A);
    EXPECT_EQ(g.m.d(6), 8u);
    EXPECT_EQ(g.handler(), TRACKING_HANDLER);
}

TEST(FollowOwnerEffects, ByteAndActionThenTheFollowLoop) {
    // The byte clear is shorter than the copy: the action's return point is $26 on, not $28.
    struct Type { uint32_t first; bool copies; uint16_t action; uint32_t action_return; };
    for (const Type& k : std::vector<Type>{{0x040F34, true, 0x74, 0x040F5C}, {0x040FAA, true, 0xFC, 0x040FD2},
                                          {0x0412B4, false, 0x21, 0x0412DA}, {0x0412DE, false, 0x9A, 0x041304}}) {
        for (uint8_t anim : {uint8_t{0x00}, uint8_t{0x80}}) {
            Effect e;
            e.m.write8(OWNER + SIDE_BYTE, 0x81);
            // $42 is neither the owner's $81 nor zero, so both the copying types and the clearing
            // types have to write the byte to pass.
            e.m.write8(EFFECT + SIDE_BYTE, 0x42);
            e.m.write8(EFFECT + ANIM_FLAGS, anim);
            ASSERT_TRUE(e.run(k.first));
            SCOPED_TRACE(testing::Message() << std::hex << k.first << " " << int(anim));
            EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), k.copies ? 0x81 : 0x00);
            EXPECT_EQ(e.actions(), (std::vector<uint16_t>{k.action}));
            EXPECT_TRUE(services::every_action_flagged(e.s));
            // The animation end only changes which handler is installed. The effect is still moved
            // and shown in this frame, which is why the list of calls below is the same for both
            // animation values.
            EXPECT_EQ(e.handler(), anim ? REMOVE_TASK : FOLLOW_HANDLER);
            EXPECT_EQ(e.recorded(), (std::vector<RecordedCall>{{INIT_OBJECT_FROM_RECORD, k.first + 0x0C}, {COPY_PARENT_POSITION, k.first + 0x12},
                                                               {SET_OBJECT_ACTION, k.action_return}, {COPY_PARENT_POSITION, 0x03ECA2},
                                                               {UPDATE_OBJECT, 0x03ECA8}, {ADD_TO_DISPLAY_LIST, 0x03ECAE}}));
        }
        Effect f;
        // A budget of zero stops the run at the branch target, so the program counter shows where
        // the branch goes before the loop has run.
        run_one(f, k.action_return, 0);
        EXPECT_EQ(f.m.pc(), START_FOLLOW_OWNER);
    }
}

// The owner's action is set to the value the effect will bind to, so the effects survive their
// first frame and the installed handler can be checked. The rows come in pairs that differ in the
// attack long, which selects both the bound action and the started action.
TEST(TaggedEffects, ActionsFromTheOwner) {
    struct Type { uint32_t entry; uint32_t tag0, tag1; uint32_t attack; uint16_t bound, action; uint32_t handler; };
    // The second row of a pair sets many bits that must not count. $FF55FFFF has none of the bits
    // of $00AA0000, so it picks $C0 and not $BC. $00AA7FFF has bit 15 clear, so it picks $CF
    // whatever its other bits hold. A zero first tag skips the tag check for that row.
    for (const Type& k : std::vector<Type>{
             {0x041020, 0x20504220, 0x45464354, 0x00020000, 0xBC, 0x129, TRACKING_HANDLER},
             {0x041020, 0x20504220, 0x45464354, 0xFF55FFFF, 0xC0, 0x12A, TRACKING_HANDLER},
             {0x0410CE, 0x20484220, 0x45464354, VARIANT_BIT_7, 0xCB, 0xDF, FOLLOW_OWNER_HANDLER},
             {0x0410CE, 0x20484220, 0x45464354, 0x00AA7FFF, 0xCF, 0xF7, FOLLOW_OWNER_HANDLER},
             {0x041168, 0x20484220, 0x45464354, VARIANT_BIT_7, 0xCC, 0xE0, FOLLOW_OWNER_HANDLER},
             {0x041168, 0x20484220, 0x45464354, 0, 0xD0, 0xF8, FOLLOW_OWNER_HANDLER},
             {0x041324, 0, 0, VARIANT_BIT_7, 0xCA, 0xC4, TRACKING_HANDLER},
             {0x041324, 0, 0, 0, 0xCE, 0xC5, TRACKING_HANDLER}}) {
        Effect e;
        e.fill_motion();
        e.m.write32(OWNER + ATTACK_DATA, k.attack);
        e.m.write8(OWNER + SIDE_BYTE, 0xFF);
        e.m.write16(OWNER + ACTION, k.bound);
        ASSERT_TRUE(e.run(k.entry));
        SCOPED_TRACE(testing::Message() << std::hex << k.entry << " " << k.attack);
        if (k.tag0) {
            EXPECT_EQ(e.m.read32(EFFECT + TAG), k.tag0);
            EXPECT_EQ(e.m.read32(EFFECT + TAG + 4), k.tag1);
        }
        e.expect_motion_cleared();
        EXPECT_EQ(e.m.read16(EFFECT + BOUND_ACTION), k.bound);
        EXPECT_EQ(e.actions(), (std::vector<uint16_t>{k.action}));
        EXPECT_TRUE(services::every_action_flagged(e.s));
        EXPECT_EQ(e.handler(), k.handler);
        EXPECT_EQ(e.routines().back(), ADD_TO_DISPLAY_LIST);
        if (k.entry == 0x041020) {
            EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), 1);  // only bit 0 of the owner's byte
        }
    }
    // SM_EFCT: bound to $AC and $AE; an owner in neither ends it in its first frame.
    for (uint16_t owner_action : {uint16_t{0xAC}, uint16_t{0xAE}, uint16_t{0xAD}}) {
        Effect e;
        e.fill_motion();
        e.m.write16(OWNER + ACTION, owner_action);
        ASSERT_TRUE(e.run(0x041202));
        e.expect_motion_cleared();
        EXPECT_TRUE(services::every_action_flagged(e.s));
        EXPECT_EQ(e.m.read32(EFFECT + TAG), 0x20534D20u);
        EXPECT_EQ(e.m.read16(EFFECT + BOUND_ACTION), 0xAC);
        EXPECT_EQ(e.m.read16(EFFECT + BOUND_ACTION_2), 0xAE);
        EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0x1E}));
        EXPECT_EQ(e.routines().back(), owner_action == 0xAD ? REMOVE_TASK : ADD_TO_DISPLAY_LIST) << owner_action;
        if (owner_action != 0xAD) {
            EXPECT_EQ(e.handler(), 0x041284u);
        }
    }
    // The owner already out of the bound action: the end after the action start.
    Effect e;
    // The list shows the order: the action is started before the owner is compared, and the
    // removal then replaces the update and the display.
    e.m.write16(OWNER + ACTION, 1);
    ASSERT_TRUE(e.run(0x0410CE));
    EXPECT_EQ(e.routines(), (std::vector<uint32_t>{INIT_OBJECT_FROM_RECORD, COPY_PARENT_POSITION, SET_OBJECT_ACTION, REMOVE_TASK}));
}

TEST(TaggedEffects, EntriesInsideInstructions) {
    {   // MOVE.L from A0 + D4 + 113 to the ROM's word address $4EB9, ORI.B #$C0 into D1, the clears.
        Effect e;
        e.fill_motion();
        e.m.a(0) = BYTES;
        // The source address is BYTES + 15 + 113, which is BYTES + 128, an even address in work
        // RAM as a long read needs.
        e.m.d(4) = 0x0F;
        e.m.d(1) = 0;
        run_one(e, 0x041032);
        EXPECT_EQ(e.m.d(1), 0xC0u);
        EXPECT_EQ(e.m.read32(EFFECT + AUX_VEL_X), 0u);
        EXPECT_EQ(pushed(e.m), 0x04106Au);
    }
    {   // ORI.B #$7F into D6: the action as the caller left it, +128 not written.
        Effect e;
        e.m.d(0) = 0x1234;
        e.m.d(6) = 0;
        // $5555 marks the bound action word, so a store that was not skipped would show.
        e.m.write16(EFFECT + BOUND_ACTION, 0x5555);
        run_one(e, 0x041142);
        EXPECT_EQ(e.m.d(6), 0x7Fu);
        EXPECT_EQ(e.m.read16(EFFECT + BOUND_ACTION), 0x5555);
        EXPECT_EQ(e.m.d(0), 0x1234u);
        EXPECT_EQ(pushed(e.m), 0x04114Cu);
    }
    // Each row names a long whose clear comes before the entry and which must keep its fill.
    // GRAVITY is cleared from all four entries, so the run still goes through to the end of the
    // clears.
    struct Clear { uint32_t entry; uint32_t kept; };
    for (const Clear& k : std::vector<Clear>{{0x041100, VEL_HEIGHT}, {0x041104, VSPEED}, {0x041108, VSPEED}, {0x0410FC, VEL_X}}) {
        Effect e;
        e.fill_motion();
        e.m.a(0) = BYTES;
        e.m.d(0) = 0;
        run_one(e, k.entry);
        EXPECT_EQ(e.m.read32(EFFECT + k.kept), k.kept == VEL_X ? 0x11111111u : 0x11111111u) << std::hex << k.entry;
        EXPECT_EQ(e.m.read32(EFFECT + GRAVITY), 0u);
        EXPECT_EQ(pushed(e.m), 0x041118u);
    }
    {   // ADDX.L D0,D4, then move_effect_81's first handler, whose tag stores are the ROM's.
        Effect e;
        // Two MOVE.L immediates to A4 plus a displacement: $4D4F5645 goes to +$18 and $46583831 to
        // +$1C, the second half of the tag, which is read back below.
        e.m.patch_rom(0x041308, {0x297C, 0x4D4F, 0x5645, 0x0018, 0x297C, 0x4658, 0x3831, 0x001C});
        e.m.d(0) = 5;
        e.m.d(4) = 6;
        // The extend flag takes part in ADDX, so the sum is 6 + 5 + 1 = 12. With the flag clear it
        // would be 11.
        e.m.flag(FLAG_X) = 1;
        run_one(e, 0x041306);
        EXPECT_EQ(e.m.d(4), 12u);
        EXPECT_EQ(e.m.read32(EFFECT + TAG + 4), 0x46583831u);
        EXPECT_EQ(pushed(e.m), 0x041324u);
        for (uint32_t entry : {0x041306u, 0x041308u}) {
            Effect f;
            f.m.patch_rom(0x041308, {0x297C, 0x4D4F, 0x5645, 0x0018, 0x297C, 0x4658, 0x3831, 0x001C});
            f.m.a(7) = word_entries::STACK_TOP;
            expect_verified_block(f.m, entry);
        }
    }
}

// The three facings separate two tests. The offset and the acceleration depend on whether the byte
// is zero, while the velocity's sign depends on bit 7 alone. Facing $01 therefore shares the +36
// and $4000 of $80 but keeps the positive velocity of $00.
TEST(SlidingEffect, FacingDecidesOffsetSlideAndSlowdown) {
    struct Case { uint8_t facing; int16_t dx; uint32_t velocity, acceleration; };
    for (const Case& k : std::vector<Case>{{0x00, -28, 0x40000, 0xFFFFC000}, {0x80, 36, 0xFFFC0000, 0x4000}, {0x01, 36, 0x40000, 0x4000}}) {
        Effect e;
        e.fill_motion();
        // The motion step is replaced here, so its own work does not enter the checks: the
        // position shows the placement offset, and the velocity and acceleration show their
        // starting values.
        e.s.stand_in(HORIZONTAL_MOTION_STEP);
        e.place_owner(100, 0, 0, k.facing);
        ASSERT_TRUE(e.run(0x0413A2));
        SCOPED_TRACE(int(k.facing));
        EXPECT_EQ(static_cast<int16_t>(e.m.read16(EFFECT + POS_X)), 100 + k.dx);
        EXPECT_EQ(e.m.read32(EFFECT + EXTRA_VEL_X), k.velocity);
        EXPECT_EQ(e.m.read32(EFFECT + EXTRA_ACCEL_X), k.acceleration);
        for (uint32_t field : MOTION_LONGS) {  // the slide's two longs are set again after the clears
            if (field != EXTRA_VEL_X && field != EXTRA_ACCEL_X) {
                // The high word of the height holds the placed position after the clears, so only
                // its low word can show that the long was cleared.
                EXPECT_EQ(field == HEIGHT ? e.m.read16(EFFECT + HEIGHT + 2) : e.m.read32(EFFECT + field), 0u) << field;
            }
        }
        EXPECT_EQ(e.m.read8(EFFECT + DISPLAY_BYTE), 0x84);
        EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), 0);
        EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0xF6}));
        EXPECT_TRUE(services::every_action_flagged(e.s));
        EXPECT_EQ(e.handler(), 0x04142Cu);
        EXPECT_EQ(e.routines().back(), ADD_TO_DISPLAY_LIST);
    }
    // The animation's end: shown once more, remove_task on the next turn.
    Effect e;
    e.s.stand_in(HORIZONTAL_MOTION_STEP);
    e.m.write8(EFFECT + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(e.run(0x04142C));
    EXPECT_EQ(e.handler(), REMOVE_TASK);
    EXPECT_EQ(e.routines(), (std::vector<uint32_t>{HORIZONTAL_MOTION_STEP, UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
    Effect f;
    f.m.write8(EFFECT + ANIM_FLAGS, 0x80);
    // Stopping with no budget left shows the jump to the shared final-frame code itself, before
    // that code runs.
    run_one(f, 0x041432, 0);
    EXPECT_EQ(f.m.pc(), FINAL_FRAME_AND_REMOVE);
    // ORI.B #0 into D4, then the velocity call with D0 as found.
    Effect g;
    g.m.d(0) = 0x77;
    // ORI.B #0 does not change D4 but sets the flags from its low byte. $80 has bit 7 set, so N is
    // expected to be 1 at the call.
    g.m.d(4) = 0x80;
    run_one(g, 0x041400);
    EXPECT_EQ(g.m.d(0), 0x77u);
    EXPECT_EQ(g.m.flag(FLAG_N), 1);
    EXPECT_EQ(pushed(g.m), 0x04140Au);
}

TEST(TwoActionMatchedEffect, ActionsByAttackBitsAndOwnerType) {
    struct Case { uint32_t attack; uint16_t type, action, bound, bound2; };
    // Two choices are independent. The attack bits within $00AA0000 pick the bound pair: $00020000
    // gives $B2 and $B3, while $00010000 lies outside the mask and gives $B6 and $B7. The owner's
    // word +16 then picks the action, with 12 on one side and 13 or 0 on the other.
    for (const Case& k : std::vector<Case>{{0x00020000, 12, 0x12D, 0xB2, 0xB3}, {0x00020000, 13, 0x131, 0xB2, 0xB3},
                                          {0x00010000, 12, 0x12F, 0xB6, 0xB7}, {0x00010000, 0, 0x133, 0xB6, 0xB7}}) {
        Effect e;
        e.fill_motion();
        e.m.write32(OWNER + ATTACK_DATA, k.attack);
        e.m.write16(OWNER + 16, k.type);
        e.m.write8(EFFECT + SIDE_BYTE, 0x42);
        ASSERT_TRUE(e.run(0x04144A));
        SCOPED_TRACE(testing::Message() << std::hex << k.attack << " " << k.type);
        EXPECT_EQ(e.actions(), (std::vector<uint16_t>{k.action}));
        EXPECT_TRUE(services::every_action_flagged(e.s));
        // The action is loaded as a word over the masked attack long, so the high word survives
        // into the call. For $00020000 and action $12D, D0 is $0002012D.
        EXPECT_EQ(e.s.registers(SET_OBJECT_ACTION, REG_D0), (std::vector<uint32_t>{(k.attack & 0x00AA0000) | k.action}));
        EXPECT_EQ(e.m.read16(EFFECT + BOUND_ACTION), k.bound);
        EXPECT_EQ(e.m.read16(EFFECT + BOUND_ACTION_2), k.bound2);
        EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), 0);
        e.expect_motion_cleared();
        EXPECT_EQ(e.handler(), 0x0414F6u);
        EXPECT_EQ(e.routines().back(), ADD_TO_DISPLAY_LIST);  // no owner test in the first frame
    }
    struct Frame { uint16_t owner_action; uint8_t anim; bool ends; };
    // Either bound action keeps the effect and $B4 matches neither. The last row has a matching
    // owner and still ends, because the animation's end is enough by itself.
    for (const Frame& k : std::vector<Frame>{{0xB2, 0, false}, {0xB3, 0, false}, {0xB4, 0, true}, {0xB2, 0x80, true}}) {
        Effect e;
        e.m.write16(EFFECT + BOUND_ACTION, 0xB2);
        e.m.write16(EFFECT + BOUND_ACTION_2, 0xB3);
        e.m.write16(OWNER + ACTION, k.owner_action);
        e.m.write8(EFFECT + ANIM_FLAGS, k.anim);
        ASSERT_TRUE(e.run(0x0414F6));
        EXPECT_EQ(e.routines().back(), k.ends ? REMOVE_TASK : ADD_TO_DISPLAY_LIST) << k.owner_action << " " << int(k.anim);
    }
    Effect e;
    run_one(e, 0x041500);
    EXPECT_EQ(e.m.pc(), REMOVE_TASK);
}

// The entries differ in the action they bind to and then share the stage test, the tag, the owner
// test and the countdown. Later blocks enter the countdown handler directly, and the last one
// enters the field copy partway through.
TEST(SmokeMaster, BoundActionsStageTenAndTheCountdown) {
    constexpr uint32_t STAGE_NUMBER = 0x105626, SMOKE = 0x100C00;
    struct First { uint32_t entry; uint32_t attack; uint16_t bound; };
    // Two entries choose by the attack long masked with $00AA0000. $00800000 leaves a bit and
    // gives $BC or $BB, while $00550000 leaves nothing and gives $C0 or $BF.
    for (const First& k : std::vector<First>{{0x041526, 0, 0xDA}, {0x041530, 0, 0xD9}, {0x04153A, 0, 0xDA}, {0x041544, 0, 0x13B},
                                            {0x04154E, 0, 0x86}, {0x041558, 0x00800000, 0xBC}, {0x041558, 0x00550000, 0xC0},
                                            {0x041580, 0, 0xB5}, {0x04158A, 0x00800000, 0xBB}, {0x04158A, 0x00550000, 0xBF},
                                            {0x0415BC, 0, 0xC8}}) {
        Effect e;
        e.m.write32(OWNER + ATTACK_DATA, k.attack);
        e.m.write16(OWNER + ACTION, k.bound);
        e.m.write16(EFFECT + 138, 0x7705);
        ASSERT_TRUE(e.run(k.entry));
        SCOPED_TRACE(testing::Message() << std::hex << k.entry);
        EXPECT_EQ(e.m.read16(EFFECT + BOUND_ACTION), k.bound);
        EXPECT_EQ(e.m.read32(EFFECT + TAG), 0x534D4B20u);
        EXPECT_EQ(e.m.read32(EFFECT + TAG + 4), 0x4D535420u);
        EXPECT_EQ(e.handler(), 0x0415E6u);
        EXPECT_EQ(e.m.read16(EFFECT + 138), 0x0004);  // the high byte cleared, then one count
        // The first frame goes on into the countdown: $7705 becomes $0005, then $0004. That is not
        // negative, so no object is created and no service is called.
        EXPECT_EQ(e.routines(), (std::vector<uint32_t>{}));
        if (k.entry == 0x041558 || k.entry == 0x04158A) {
            EXPECT_EQ(e.m.d(7), k.attack & 0x00AA0000);  // the masked attack long stays in D7
        }
    }
    {   // Stage 10: removed at once, nothing written.
        Effect e;
        e.m.write16(STAGE_NUMBER, 10);
        e.m.write16(EFFECT + 138, 0x7705);
        ASSERT_TRUE(e.run(0x041544));
        EXPECT_EQ(e.routines(), (std::vector<uint32_t>{REMOVE_TASK}));
        // The stage test comes before the tag and the countdown are written, so the zero tag and
        // the untouched $7705 show that nothing ran after it.
        EXPECT_EQ(e.m.read32(EFFECT + TAG), 0u);
        EXPECT_EQ(e.m.read16(EFFECT + 138), 0x7705);
    }
    // The countdown word: a creation each time it goes negative, then 15 into its high byte.
    for (bool created : {true, false}) {
        Effect e;
        // The replaced creation call reports its result in both D7 and the Z flag. A1 points at
        // SMOKE even when it fails, so a copy made in spite of the failure would show up in the
        // fields checked below.
        e.s.stand_in(CREATE_TASK, [created](services::ServiceContext& c) {
            c.a(1) = SMOKE;
            c.d(7) = created ? 0 : 0xFFFFFFFF;
            c.flag(FLAG_Z) = created;
        });
        e.m.write32(EFFECT + HANDLER, 0x0415E6);
        e.m.write16(EFFECT + BOUND_ACTION, 0x13B);
        e.m.write16(OWNER + ACTION, 0x13B);
        e.place_owner(11, 22, 33, 0);
        e.m.write8(OWNER + 135, 0x44);
        // Zero minus one is $FFFF, which is negative and asks for a creation at once. Writing 15
        // over the high byte then leaves $0FFF, and this happens whether or not the creation
        // succeeded.
        e.m.write16(EFFECT + 138, 0x0000);
        ASSERT_TRUE(e.run(0x0415E6));
        // A6 carries the address handed to the creation call and D6 the effect that makes it. Both
        // are set up before the result is known, so they are the same in the two passes.
        EXPECT_EQ(e.s.registers(CREATE_TASK, REG_A0 + 6), (std::vector<uint32_t>{0x069FDC}));
        EXPECT_EQ(e.s.registers(CREATE_TASK, REG_D0 + 6), (std::vector<uint32_t>{EFFECT}));
        EXPECT_EQ(e.m.read16(EFFECT + 138), 0x0FFF);
        EXPECT_EQ(e.m.read16(SMOKE + 34), created ? 11 : 0);
        EXPECT_EQ(e.m.read16(SMOKE + 38), created ? 22 : 0);
        EXPECT_EQ(e.m.read16(SMOKE + 42), created ? 33 : 0);
        EXPECT_EQ(e.m.read8(SMOKE + 135), created ? 0x44 : 0);
    }
    {   // The owner already out of the bound action: tag, countdown and handler written, then the end.
        Effect e;
        e.m.write16(OWNER + ACTION, 0x55);
        e.m.write16(EFFECT + 138, 0x7705);
        ASSERT_TRUE(e.run(0x041530));
        EXPECT_EQ(e.routines(), (std::vector<uint32_t>{REMOVE_TASK}));
        EXPECT_EQ(e.m.read32(EFFECT + TAG), 0x534D4B20u);
        EXPECT_EQ(e.handler(), 0x0415E6u);
        // The count is still $0005 and not $0004, because the owner is tested before the countdown
        // is stepped.
        EXPECT_EQ(e.m.read16(EFFECT + 138), 0x0005);
    }
    // Not negative: nothing but the count ($8000 - 1 tells the sign from a signed compare); the
    // owner gone: removed.
    for (uint16_t count : {uint16_t{0x0F00}, uint16_t{0x8000}}) {
        Effect e;
        e.m.write16(EFFECT + BOUND_ACTION, 5);
        e.m.write16(OWNER + ACTION, 5);
        // $8000 - 1 is $7FFF, whose sign bit is clear although the subtraction overflows. A signed
        // less-than test, which also uses the overflow flag, would create an object here.
        e.m.write16(EFFECT + 138, count);
        ASSERT_TRUE(e.run(0x0415E6));
        EXPECT_EQ(e.m.read16(EFFECT + 138), count - 1);
        EXPECT_EQ(e.routines(), (std::vector<uint32_t>{}));
    }
    {
        Effect f;
        f.m.write16(OWNER + ACTION, 6);
        f.m.write16(EFFECT + BOUND_ACTION, 5);
        ASSERT_TRUE(f.run(0x0415E6));
        EXPECT_EQ(f.routines(), (std::vector<uint32_t>{REMOVE_TASK}));
    }
    // The copy entered later copies only the later fields.
    struct Tail { uint32_t entry; bool y, height; };
    for (const Tail& k : std::vector<Tail>{{0x041612, true, true}, {0x041618, false, true}, {0x04161E, false, false}}) {
        Effect e;
        // The entries lie past the point where the copy's registers are set, so the target in A1
        // and the owner in A3 are supplied by hand.
        e.m.a(1) = SMOKE;
        e.m.a(3) = OWNER;
        e.place_owner(11, 22, 33, 0);
        e.m.write8(OWNER + 135, 0x44);
        e.m.a(7) = word_entries::STACK_TOP - 4;
        // A return address is placed on the stack because the block ends by returning to its
        // caller. Reaching $ABCDEE shows that the stack was left balanced from each of the three
        // entries.
        e.m.write32(e.m.a(7), 0x00ABCDEE);
        e.m.run_block(k.entry);
        EXPECT_EQ(e.m.read16(SMOKE + 38), k.y ? 22 : 0);
        EXPECT_EQ(e.m.read16(SMOKE + 42), k.height ? 33 : 0);
        EXPECT_EQ(e.m.read8(SMOKE + 135), 0x44);
        // The reload of the countdown byte follows the copies, so it takes place from each of
        // these entries, even the one that skips y and height.
        EXPECT_EQ(e.m.read8(EFFECT + 138), 15);
        EXPECT_EQ(e.m.pc(), 0x00ABCDEEu);
    }
}

}  // namespace
