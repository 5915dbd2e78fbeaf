// The extra-motion move starts (by type and fixed) with their handlers, and the four-stage move
// through its stages.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "49_fighter_behaviour_2/move_fixture.h"

namespace {

using namespace moves;

// Drives two families of moves one pass at a time on patched ROM tables and checks the fighter's
// fields, the subroutine calls and the installed handler. An extra-motion start looks up a record,
// loads action, velocity and acceleration from it and installs a handler, or returns with Z set
// when no move results. The four-stage move goes from stage to stage by replacing the handler
// long, on the end of the animation or, in stage 2, on a countdown. A pass that ends a stage also
// runs the next one's first pass, so the expected call lists often span two stages.
constexpr uint32_t BY_TYPE = 0x036C34, BY_TYPE_FIRST = 0x036CE2, BY_TYPE_HANDLER = 0x036CF6, FIXED = 0x036D82,
                   FIXED_HANDLER = 0x036E2E;

// Fighter of type 2 with one usable move in the tables. The values that reach the velocity and
// acceleration routines in D0 are collected in call order, so a test checks what the start passed
// on rather than what those routines do with it.
struct ExtraMove : Mover {
    std::vector<uint32_t> extra_vel, extra_accel;
    ExtraMove() {
        record(MOTION_STEP);
        record(SET_EXTRA_VEL, [this](GameMachine& g) { extra_vel.push_back(g.d(0)); });
        record(SET_EXTRA_ACCEL, [this](GameMachine& g) { extra_accel.push_back(g.d(0)); });
        m.write16(P1 + 16, 2);
        m.write8(P1 + FACE_TO, 0x80);
        m.write8(P1 + 205, 0xFF);
        // Type 2's record 1 of $036D3C: move record 3, velocity $00028000, acceleration $FF00.
        m.patch_rom(0x036C24, {0xEE01});
        m.patch_rom(0x036D3C, {0x0003, 0x0002, 0x8000, 0xFF00});
        // Move record 3: the first two words form the long $00000042 for +198, $0031 is the
        // action, and the high byte of $1700 is the move code $17.
        m.patch_rom(0x036BF2, {0x0000, 0x0042, 0x0031, 0x1700});
    }
};

// The record's words $0002 and $8000 join into the velocity $00028000, while the acceleration is a
// single word that is sign-extended: $FF00 becomes $FFFFFF00. Byte +205 goes from $FF to $1F,
// losing its top three bits. Z clear at the end tells the caller that a move has started.
TEST(ExtraMotionMove, StartByTypeLoadsTheRecordsAndRunsTheFirstPass) {
    ExtraMove t;
    ASSERT_TRUE(t.pass(BY_TYPE));
    EXPECT_EQ(t.actions, (std::vector<uint16_t>{0x0031}));
    EXPECT_EQ(t.m.read32(P1 + 198), 0x42u);
    EXPECT_EQ(t.m.read8(P1 + MOVE_CODE), 0x17);
    EXPECT_EQ(t.extra_vel, (std::vector<uint32_t>{0x00028000}));
    EXPECT_EQ(t.extra_accel, (std::vector<uint32_t>{0xFFFFFF00}));
    EXPECT_EQ(t.handler(), BY_TYPE_FIRST);
    EXPECT_EQ(t.m.read8(P1 + 205), 0x1F);
    EXPECT_EQ(t.m.read32(P1 + ATTACK), 0x80000000u);
    EXPECT_EQ(t.targets(), (std::vector<uint32_t>{SET_ACTION, SET_EXTRA_VEL, SET_EXTRA_ACCEL, MOTION_STEP, UPDATE,
                                                  HIT_LIST}));
    EXPECT_EQ(ccr() & 0x04, 0);
}

// The type's second record of $036D3C, 8 bytes in, with the resets of the start.
TEST(ExtraMotionMove, StartByTypeReadsTheTypesRecordEightBytesARecord) {
    ExtraMove t;
    // The low byte of this word is the record number, here 2, and the high byte $EE must not
    // count. Record 2 starts at $036D3C + 8. Record 1 is zeroed, so reading it by mistake would
    // give move record 0, which starts nothing.
    t.m.patch_rom(0x036C24, {0xEE02});
    t.m.patch_rom(0x036D3C, {0x0000, 0x0000, 0x0000, 0x0000, 0x0003, 0x0001, 0x4000, 0x0100});
    for (uint32_t f : {168u, 169u, 170u, 171u}) t.m.write8(P1 + f, 0x55);
    t.m.write8(P1 + OBJ_FLAGS, 0);
    ASSERT_TRUE(t.pass(BY_TYPE));
    EXPECT_EQ(t.actions, (std::vector<uint16_t>{0x0031}));
    EXPECT_EQ(t.extra_vel, (std::vector<uint32_t>{0x00014000}));
    // A positive acceleration word keeps its value when extended: $0100 becomes $00000100, the
    // counterpart of $FF00 in the test before.
    EXPECT_EQ(t.extra_accel, (std::vector<uint32_t>{0x00000100}));
    for (uint32_t f : {168u, 169u, 170u, 171u}) EXPECT_EQ(t.m.read8(P1 + f), 0) << f;
    EXPECT_EQ(t.m.read8(P1 + OBJ_FLAGS), 0x40);
}

// Three ways to end without a move: the type itself, a record number of 0 (low byte of $EE00) and
// a move record number of 0. The attack long and the lock byte are written even so, which means a
// caller that gets Z set does not get the fighter back unchanged. The handler, preset to $1234,
// must survive.
TEST(ExtraMotionMove, StartByTypeWithoutAMoveReturnsZSetAfterTheResets) {
    struct Case {
        const char* name;
        uint16_t type, table_word, record_word;
    };
    const Case cases[] = {{"type 0", 0, 0xEE01, 3}, {"no record for the type", 2, 0xEE00, 3}, {"record 0", 2, 0xEE01, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExtraMove t;
        t.m.write16(P1 + 16, c.type);
        t.m.patch_rom(0x036C24, {c.table_word});
        t.m.patch_rom(0x036D3C, {c.record_word});
        t.m.write32(P1 + HANDLER, 0x1234);
        ASSERT_TRUE(t.pass(BY_TYPE));
        EXPECT_TRUE(t.calls.empty());
        EXPECT_EQ(ccr() & 0x04, 0x04);
        EXPECT_EQ(t.handler(), 0x1234u);
        EXPECT_EQ(t.m.read32(P1 + ATTACK), 0x80000000u);
        EXPECT_EQ(t.m.read8(P1 + LOCK), 0x80);
    }
}

// Bit 0 of the +110 flags makes the first handler queue the move sound and install
// BY_TYPE_HANDLER, which queues the object type sound instead; that is how the move sound comes
// once. With flags 0 the first handler stays installed and keeps waiting. The fixed move has a
// single handler, so it can queue its move sound again on a later pass.
TEST(ExtraMotionMove, HandlersQueueTheMoveSoundOnceThenTheTypeSound) {
    struct Case {
        const char* name;
        uint32_t entry;
        uint8_t flags110, anim;
        uint32_t handler_after;
        std::vector<uint32_t> calls;
    };
    const Case cases[] = {
        {"first pass, no sound", BY_TYPE_FIRST, 0, 0, BY_TYPE_FIRST, {MOTION_STEP, UPDATE, HIT_LIST}},
        {"first sound", BY_TYPE_FIRST, 1, 0, BY_TYPE_HANDLER, {MOVE_SOUND, MOTION_STEP, UPDATE, HIT_LIST}},
        {"later sound", BY_TYPE_HANDLER, 3, 0, BY_TYPE_HANDLER,
         {OBJECT_TYPE_SOUND, TYPE_SOUND, MOTION_STEP, UPDATE, HIT_LIST}},
        {"fixed move sounds", FIXED_HANDLER, 3, 0, FIXED_HANDLER, {MOVE_SOUND, TYPE_SOUND, MOTION_STEP, UPDATE, HIT_LIST}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExtraMove t;
        t.m.write32(P1 + HANDLER, c.entry);
        t.m.write8(P1 + FLAGS_110, c.flags110);
        ASSERT_TRUE(t.pass(c.entry));
        EXPECT_EQ(t.targets(), c.calls);
        EXPECT_EQ(t.handler(), c.handler_after);
    }
    // Once bit 7 of the animation byte is set, these entries go to the attack clearing without a
    // motion step, so the fighter is not moved in the pass that ends the move.
    for (uint32_t entry : {BY_TYPE_FIRST, FIXED_HANDLER, 0x036D14u}) {
        ExtraMove t;
        t.m.write8(P1 + ANIM, 0x80);
        ASSERT_TRUE(t.pass_until(entry, CLEAR_ATTACK));
        EXPECT_FALSE(t.called(MOTION_STEP));
    }
}

TEST(ExtraMotionMove, HandlersEndTheFrameWithTheClosingStep) {
    for (uint32_t entry : {BY_TYPE_HANDLER, FIXED_HANDLER}) {
        for (uint8_t b175 : {0, 1}) {
            ExtraMove t;
            t.m.write8(P1 + B175, b175);
            t.m.write8(P1 + B183, 0);
            t.m.write8(P1 + 176, 0);
            ASSERT_TRUE(t.pass(entry));
            EXPECT_EQ(t.m.read8(P1 + B183), b175 ? 0 : 1);
        }
    }
}

TEST(ExtraMotionMove, FixedStartCreatesTheEffectTaskAndQueuesItsSound) {
    ExtraMove t;
    uint32_t task_handler = 0, priority = 0, parent = 0, sound = 0;
    // The task call takes its handler in A6, its priority in the low word of D7 and the parent
    // object in D6. The answer -1 in D7 reports failure, and the sound and handler checks below
    // then show that the move does not depend on the effect task.
    t.record(CREATE_TASK, [&](GameMachine& g) {
        task_handler = g.a(6);
        priority = g.d(7) & 0xFFFF;
        parent = g.d(6);
        g.d(7) = 0xFFFFFFFF;  // no free block: the start goes on
    });
    t.record(QUEUE_SOUND, [&](GameMachine& g) { sound = g.d(0) & 0xFFFF; });
    // Same layout as a by-type record: move record 3, velocity $00010000, then the acceleration
    // word $8000, which extends to $FFFF8000.
    t.m.patch_rom(0x036E74, {0x0003, 0x0001, 0x0000, 0x8000});
    ASSERT_TRUE(t.pass(FIXED));
    EXPECT_EQ(t.actions, (std::vector<uint16_t>{0x0031}));
    EXPECT_EQ(t.extra_vel, (std::vector<uint32_t>{0x00010000}));
    EXPECT_EQ(t.extra_accel, (std::vector<uint32_t>{0xFFFF8000}));
    EXPECT_EQ(task_handler, 0x04154Eu);
    EXPECT_EQ(priority, 0x6000u);
    EXPECT_EQ(parent, P1);
    EXPECT_EQ(sound, 0x1AD8u);
    EXPECT_EQ(t.handler(), FIXED_HANDLER);

    ExtraMove none;
    // A leading word of 0 means no move here too: Z is set and none of the recorded routines is
    // called, so neither task nor sound is created.
    none.m.patch_rom(0x036E74, {0x0000});
    ASSERT_TRUE(none.pass(FIXED));
    EXPECT_TRUE(none.calls.empty());
    EXPECT_EQ(ccr() & 0x04, 0x04);
}

constexpr uint32_t FOUR_STAGE = 0x036E7C, STAGE_1 = 0x036F10, STAGE_2 = 0x036F78, STAGE_3 = 0x036FFA,
                   STAGE_4 = 0x037062;

// The ten motion longs are filled first so that a skipped clear shows. The pass makes one update
// and no motion step: the fighter stands still while stage 1 waits for its animation.
TEST(FourStageMove, StartClearsTheMotionAndStandsInStageOne) {
    ExtraMove t;
    for (uint32_t f : {HEIGHT, VEL_X, VEL_Y, VEL_H, VSPEED, GRAVITY, AUX_VEL, AUX_ACCEL, EXTRA_VEL, EXTRA_ACCEL})
        t.m.write32(P1 + f, 0x11111111);
    ASSERT_TRUE(t.pass(FOUR_STAGE));
    for (uint32_t f : {HEIGHT, VEL_X, VEL_Y, VEL_H, VSPEED, GRAVITY, AUX_VEL, AUX_ACCEL, EXTRA_VEL, EXTRA_ACCEL})
        EXPECT_EQ(t.m.read32(P1 + f), 0u) << f;
    EXPECT_EQ(t.actions, (std::vector<uint16_t>{0x89}));
    EXPECT_EQ(t.m.read32(P1 + ATTACK), 0x10000000u);
    EXPECT_EQ(t.m.read32(P1 + 194), 0u);
    EXPECT_EQ(t.m.read32(P1 + 198), 0x10u);
    EXPECT_EQ(t.m.read8(P1 + MOVE_CODE), 0x22);
    EXPECT_EQ(t.handler(), STAGE_1);
    EXPECT_EQ(t.targets(), (std::vector<uint32_t>{SET_ACTION, UPDATE, HIT_LIST}));
}

// The start clears bits 7, 6 and 5 of byte +205 through D1.b; the rest of D1 stays.
TEST(FourStageMove, StartClearsTheTopBitsOfPlus205ThroughD1) {
    ExtraMove t;
    t.m.write8(P1 + 205, 0xFF);
    t.m.write8(P1 + 206, 0x00);
    // The low byte is 0 beforehand, so $1F can only come from +205 ($FF with the top three bits
    // cleared), and $123456 above it shows that the operation is byte-sized.
    t.m.d(1) = 0x12345600;
    ASSERT_TRUE(t.pass(FOUR_STAGE));
    EXPECT_EQ(t.m.read8(P1 + 205), 0x1F);
    EXPECT_EQ(t.m.read8(P1 + 206), 0x00);
    EXPECT_EQ(t.m.d(1), 0x1234561Fu);
}

// Stages 1 and 2 end a pass that does not change stage with the closing step: byte +183 := 1
// when byte +175 is 0, else it stays.
TEST(FourStageMove, StageOneAndTwoPassesEndWithTheClosingStep) {
    for (uint32_t stage : {STAGE_1, STAGE_2}) {
        for (uint8_t b175 : {0, 1}) {
            // Packs both loop values into one number: halve it for the stage address, and the
            // lowest bit is +175.
            SCOPED_TRACE(stage * 2 + b175);
            ExtraMove t;
            t.m.write32(P1 + HANDLER, stage);
            // A count of 5 keeps stage 2 from ending in this pass, as it only drops to 4.
            t.m.write16(P1 + 164, 5);
            t.m.write8(P1 + B175, b175);
            // $33 is neither 0 nor 1, so a byte left alone can be told from one that was written.
            t.m.write8(P1 + B183, 0x33);
            ASSERT_TRUE(t.pass(stage));
            EXPECT_EQ(t.handler(), stage);
            EXPECT_EQ(t.targets(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
            EXPECT_EQ(t.m.read8(P1 + B183), b175 ? 0x33 : 1);
        }
    }
}

// Follows one machine through the whole move, so each step starts from the state the previous one
// left. The task, sound and action lists keep growing across passes, while the call list is
// cleared where a single pass is to be checked.
TEST(FourStageMove, StagesFollowEachOtherInTheSamePass) {
    ExtraMove t;
    std::vector<uint32_t> tasks;
    uint32_t velocity = 0;
    t.record(CREATE_TASK, [&](GameMachine& g) { tasks.push_back(g.a(6)); });
    t.record(SET_VEL_BY_FACING, [&](GameMachine& g) { velocity = g.d(0); });
    std::vector<uint16_t> sounds;
    t.record(QUEUE_SOUND, [&](GameMachine& g) { sounds.push_back(static_cast<uint16_t>(g.d(0))); });
    // Stage 1 ends: stage 2 starts and its first pass counts 15 to 14.
    t.m.write32(P1 + HANDLER, STAGE_1);
    t.m.write8(P1 + ANIM, 0x80);
    t.m.write8(P1 + OBJ_FLAGS, 0);
    ASSERT_TRUE(t.pass(STAGE_1));
    EXPECT_EQ(t.m.read8(P1 + OBJ_FLAGS), 0x40);  // bit 6 set for action $D9, no other
    EXPECT_EQ(sounds, (std::vector<uint16_t>{0x1A93}));
    EXPECT_EQ(t.handler(), STAGE_2);
    EXPECT_EQ(t.m.read16(P1 + 164), 14);
    EXPECT_EQ(velocity, 0x00030000u);
    EXPECT_EQ(t.actions, (std::vector<uint16_t>{0xD9}));
    // Fourteen passes later the count reaches 0: stage 3 starts and runs the motion step.
    int updates = 0;
    t.m.write8(P1 + OBJ_FLAGS, 0);
    // The count stands at 14. Thirteen passes leave 13 down to 1 and update within stage 2; the
    // fourteenth leaves 0 and installs stage 3, so it is not counted. The limit of 20 stops the
    // loop if the handler never changes.
    for (int pass = 0; pass < 20 && t.handler() == STAGE_2; ++pass) {
        t.calls.clear();
        ASSERT_TRUE(t.pass(STAGE_2));
        if (t.handler() == STAGE_2) updates += t.called(UPDATE);
    }
    EXPECT_EQ(updates, 13);
    EXPECT_EQ(t.m.read8(P1 + OBJ_FLAGS), 0x40);  // and for action $DA
    EXPECT_EQ(t.handler(), STAGE_3);
    EXPECT_EQ(t.extra_vel, (std::vector<uint32_t>{0x00030000}));
    EXPECT_EQ(t.extra_accel, (std::vector<uint32_t>{0x00001000}));
    EXPECT_EQ(tasks, (std::vector<uint32_t>{0x041530, 0x04153A}));
    EXPECT_TRUE(t.called(MOTION_STEP));
    // Stage 3 ends: everything cleared, action $DB, stage 4's pass updates once.
    t.calls.clear();
    // A non-zero height makes the clearing at the end of stage 3 visible.
    t.m.write32(P1 + HEIGHT, 5);
    t.m.write8(P1 + ANIM, 0x80);
    ASSERT_TRUE(t.pass(STAGE_3));
    EXPECT_EQ(t.handler(), STAGE_4);
    EXPECT_EQ(t.m.read32(P1 + HEIGHT), 0u);
    EXPECT_EQ(t.targets(), (std::vector<uint32_t>{SET_ACTION, UPDATE, HIT_LIST}));
    // Stage 4 ends the move.
    t.m.write8(P1 + ANIM, 0x80);
    ASSERT_TRUE(t.pass_until(STAGE_4, CLEAR_ATTACK));
}

// Stage 2's count on +164 ends when the decrement leaves zero or below as a signed word: $8000
// becomes $7FFF with the overflow set, which the signed test also counts as below zero.
TEST(FourStageMove, StageTwoCountEndsAtZeroOrBelowSigned) {
    struct Case {
        uint16_t count, after;
        bool stage_3;
        uint8_t flags110;
    };
    // After $8000 - 1 = $7FFF the negative flag is clear but overflow is set, and the 68000's
    // signed "less or equal" holds when the two differ, so stage 3 starts. $7FFF, the largest
    // positive count, goes on. A plain test of the stored result would get $8000 wrong. The last
    // three cases vary the sound flags on a count that goes on.
    for (const Case& c : {Case{2, 1, false, 0}, Case{1, 0, true, 0}, Case{0, 0xFFFF, true, 0},
                          Case{0x8000, 0x7FFF, true, 0}, Case{0x8001, 0x8000, true, 0}, Case{0x7FFF, 0x7FFE, false, 0},
                          Case{5, 4, false, 0x03}, Case{5, 4, false, 0x01}, Case{5, 4, false, 0x02}}) {
        SCOPED_TRACE(c.count);
        ExtraMove t;
        t.m.write32(P1 + HANDLER, STAGE_2);
        t.m.write16(P1 + 164, c.count);
        t.m.write8(P1 + FLAGS_110, c.flags110);
        ASSERT_TRUE(t.pass(STAGE_2));
        if (!c.stage_3) {
            std::vector<uint32_t> calls;
            // Bit 0 asks for the move sound and bit 1 for the voice, in that order and before the
            // update. The flag byte must read 0 afterwards, or the same request would sound again
            // in the next pass.
            if (c.flags110 & 1) calls.push_back(MOVE_SOUND);
            if (c.flags110 & 2) calls.push_back(MOVE_VOICE);
            calls.insert(calls.end(), {UPDATE, HIT_LIST});
            EXPECT_EQ(t.targets(), calls);
            EXPECT_EQ(t.m.read8(P1 + FLAGS_110), 0);
        }
        EXPECT_EQ(t.m.read16(P1 + 164), c.after);
        EXPECT_EQ(t.handler(), c.stage_3 ? STAGE_3 : STAGE_2);
        EXPECT_EQ(t.called(SET_EXTRA_VEL), c.stage_3);
    }
}

// With the animation still running, stage 4 makes no motion step: it updates, enters the hit list
// and applies the same closing rule as stages 1 and 2.
TEST(FourStageMove, StageFourPassSetsPlus183OnlyWhilePlus175IsClear) {
    for (uint8_t b175 : {0, 1}) {
        ExtraMove t;
        t.m.write32(P1 + HANDLER, STAGE_4);
        t.m.write8(P1 + B175, b175);
        t.m.write8(P1 + B183, 0x33);
        ASSERT_TRUE(t.pass(STAGE_4));
        EXPECT_EQ(t.targets(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
        EXPECT_EQ(t.m.read8(P1 + B183), b175 ? 0x33 : 1);
    }
}

TEST(FourStageMove, EntriesInsideTheStageFourStart) {
    struct Case {
        uint32_t entry;
        uint16_t d0;
        uint16_t action;
    };
    // The entry at $03704C loads $DB over whatever D0 holds, so 7 is lost. The other two lie 4 and
    // 10 bytes further on, past that load, and the caller's D0 becomes the action. From all three
    // the pass ends with stage 4 installed.
    for (const Case& c : {Case{0x037050, 0x0007, 0x0007}, Case{0x037056, 0x0009, 0x0009}, Case{0x03704C, 0x0007, 0x00DB}}) {
        ExtraMove t;
        t.m.d(0) = c.d0;
        ASSERT_TRUE(t.pass(c.entry));
        EXPECT_EQ(t.actions, (std::vector<uint16_t>{c.action}));
        EXPECT_EQ(t.handler(), STAGE_4);
    }
}

}  // namespace
