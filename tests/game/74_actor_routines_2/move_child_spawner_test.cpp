// The move child spawner over a per-type table patched into program ROM, and the two overlap
// objects: the move child with its first-pass sound, its draw-only passes while the parent is
// held and its last pass, and the grab hold effect that lasts while the parent's +139 does.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "15_arcade_text_display_lists/logged_accesses.h"
#include "reaction_chain_fixture.h"

namespace {

using namespace reaction_chains;

// Runs the ROM routines that spawn a move child and that step the two child objects, one pass at a
// time, and checks the service calls, their return addresses and the values left in the child's
// block. Task creation is replaced by a stub that hands out one fixed block, so a child can come
// from the spawner or be set up by hand. Control moves through the handler long in that block: a
// start state initialises the child and goes on into its running state in the same pass, and the
// running state ends by storing the task-removal handler.
constexpr uint32_t MOVE_CHILD_START = 0x0682A4, MOVE_CHILD_STATE = 0x0682F4, MOVE_CHILD_SOUND_DECODE = 0x068384;
constexpr uint32_t HOLD_EFFECT_START = 0x0683AC, HOLD_EFFECT_STATE = 0x0683F8;
constexpr uint32_t CHILD_TABLES = 0x068C34, CHILD_RECORD = 0x068374, SPARE_ROM = 0x0F8200;
constexpr uint32_t UPDATE_OBJECT = services::UPDATE_OBJECT, INIT_OBJECT = services::INIT_OBJECT_FROM_RECORD;
constexpr uint32_t CHILD = THIRD;  // the child's block; its parent is the actor at offset $0400

// The create-task effect captures this object, so block_free can be changed after construction and
// up to the call. For the same reason a copied or moved run would still read the flag of the first
// one.
struct ChildRun : ChainRun {
    bool block_free = true;
    ChildRun() : ChainRun(false) {
        s.record(UPDATE_OBJECT);
        s.record(INIT_OBJECT);
        // Mimics the results of a task creation: with a block, A1 is the child, D7 is 0 and Z is
        // set; without one, D7 is -1, Z is clear and N is set. It writes nothing into the block,
        // so what a test finds there comes from the spawner or from the test itself.
        s.effects[CREATE_TASK] = [this](GameMachine& g) {
            if (block_free) {
                g.a(1) = CHILD;
                g.d(7) = 0;
                g.flag(FLAG_Z) = 1;
            } else {
                g.d(7) = 0xFFFFFFFF;
                g.flag(FLAG_Z) = 0;
                g.flag(FLAG_N) = 1;
            }
        };
        m.write16(ACTOR + TYPE, 3);
        // A table entry is a long, so type 3 sits 12 bytes in, and its address goes in as two
        // words, the high word first. The tests put the child words they need at SPARE_ROM.
        m.patch_rom(CHILD_TABLES + 3 * 4, {static_cast<uint16_t>(SPARE_ROM >> 16), static_cast<uint16_t>(SPARE_ROM)});
        // The parent link is a word holding the offset from $100000, so that base is taken off the
        // actor's address. It is preset because the replaced task creation does not write it.
        m.write16(CHILD + PARENT, ACTOR - 0x100000);
    }
    // One pass of the child.
    void child_pass() {
        // Calls of earlier passes are dropped so that a test sees one pass alone. The handler is
        // read from the block at call time, so a second pass runs whatever state the first one
        // stored.
        s.clear();
        m.a(4) = CHILD;
        ASSERT_TRUE(m.call(m.read32(CHILD + HANDLER)));
    }
};

TEST(MoveChild, SpawnerPicksTheWordByHitCodeRowAndColumn) {
    struct Case {
        uint8_t hit_code;
        uint16_t column;
    };
    // The low three bits of the hit code pick a row of eight bytes and the column picks a word in
    // it: 59 gives row 3, so column 3 lies at 3 * 8 + 3 * 2 = 30. Codes 58 and 2 both give row 2
    // and have to read the same word at 16.
    for (const Case& c : {Case{58, 0}, Case{2, 0}, Case{59, 3}, Case{0x3F, 2}}) {
        SCOPED_TRACE(testing::Message() << int(c.hit_code) << " column " << c.column);
        ChildRun r;
        const uint32_t offset = (c.hit_code & 7) * 8 + c.column * 2;
        r.m.patch_rom(SPARE_ROM + offset, {0x01A5});
        r.m.write8(ACTOR + HIT_CODE, c.hit_code);
        // Column 0 is among the cases, so the field starts with a different value to show that the
        // spawner really writes it.
        r.m.write16(CHILD + 248, 0xEEEE);
        r.m.d(0) = c.column;
        ASSERT_TRUE(r.m.call(SPAWN_MOVE_CHILD));
        EXPECT_EQ(r.s.calls(), (std::vector<ServiceCall>{{CREATE_TASK, 0x068294, offset, 12}}));
        const services::ServiceCall& create = r.s.recorder.calls()[0];
        EXPECT_EQ(create.a(6), MOVE_CHILD_START);
        EXPECT_EQ(create.word(REG_D0 + 7), 0x6000);
        EXPECT_EQ(create.d(6), ACTOR);
        EXPECT_EQ(r.m.read16(CHILD + 248), c.column);
        EXPECT_EQ(r.m.read16(CHILD + ACTION), 0x01A5);
        EXPECT_EQ(r.m.d(4) & 0xFFFF, c.column);
        EXPECT_EQ(r.m.d(5) & 0xFFFF, 0x01A5u);
        EXPECT_EQ(r.m.d(2) & 0xFFFF, (c.hit_code & 7) * 8u);
        EXPECT_EQ(r.m.d(1) & 0xFFFF, 3u * 4);
        EXPECT_EQ(r.m.a(0), SPARE_ROM);
        EXPECT_EQ(ccr() & 0x04, 0);
    }
}

TEST(MoveChild, SpawnerMakesNothingForAZeroWordOrWithoutAFreeBlock) {
    {
        ChildRun r;
        r.m.patch_rom(SPARE_ROM + 16, {0x0000});  // row 2, column 0: no child
        r.m.write8(ACTOR + HIT_CODE, 58);
        ASSERT_TRUE(r.m.call(SPAWN_MOVE_CHILD));
        // The word is tested before a block is asked for, so a zero word leads to no creation call
        // at all.
        EXPECT_EQ(r.targets(), std::vector<uint32_t>{});
        EXPECT_EQ(ccr() & 0x04, 0x04);
    }
    {
        ChildRun r;
        r.block_free = false;
        r.m.patch_rom(SPARE_ROM + 16, {0x0033});
        r.m.write8(ACTOR + HIT_CODE, 58);
        // This marker shows that the action is not stored when creation fails.
        r.m.write16(CHILD + ACTION, 0x7777);
        ASSERT_TRUE(r.m.call(SPAWN_MOVE_CHILD));
        EXPECT_EQ(r.targets(), (std::vector<uint32_t>{CREATE_TASK}));
        EXPECT_EQ(r.m.read16(CHILD + ACTION), 0x7777);
        EXPECT_EQ(r.m.d(7), 0xFFFFFFFFu);
    }
}

TEST(MoveChild, FirstPassTagsFollowsItsParentAndQueuesTheActionSound) {
    struct Case {
        uint16_t action;
        std::vector<uint16_t> sounds;
        uint32_t sound_return;
    };
    // 165 is $A5 and 152 is $98, so $01A5 and $0198 share their low bytes and would queue a sound
    // if just a byte were compared.
    for (const Case& c : {Case{165, {0x1A5B}, 0x068394}, Case{152, {0x1A39}, 0x0683A8}, Case{153, {}, 0},
                          Case{0x01A5, {}, 0}, Case{0x0198, {}, 0}}) {  // word compares
        SCOPED_TRACE(c.action);
        ChildRun r;
        r.m.write16(CHILD + ACTION, c.action);
        r.m.write8(ACTOR + FACING, 0x80);
        r.m.write8(ACTOR + 112, 0x03);
        r.m.write32(ACTOR + POS_X, 0x00500000);
        r.m.write32(ACTOR + POS_Y, 0x00180000);
        r.m.write32(ACTOR + HEIGHT, 0x00200000);
        r.m.write32(CHILD + POS_X, 0x0000AAAA);
        r.m.write32(CHILD + HANDLER, MOVE_CHILD_START);
        r.child_pass();
        std::vector<uint32_t> expected = {INIT_OBJECT, SET_OBJECT_ACTION};
        if (!c.sounds.empty()) expected.push_back(QUEUE_SOUND);
        // The first pass does not stop after the set-up: a new child is stepped and put on the
        // display list in the pass that starts it.
        expected.push_back(UPDATE_OBJECT);
        expected.push_back(ADD_TO_DISPLAY_LIST);
        EXPECT_EQ(r.targets(), expected);
        EXPECT_EQ(r.s.recorder.calls()[0].a(0), CHILD_RECORD);
        EXPECT_EQ(r.s.calls()[0].return_address, 0x0682BEu);
        EXPECT_EQ(r.s.calls()[1].return_address, 0x0682EAu);
        EXPECT_EQ(r.sounds(), c.sounds);
        if (!c.sounds.empty()) {
            EXPECT_EQ(r.s.calls()[2].return_address, c.sound_return);
        }
        EXPECT_EQ(r.m.read32(CHILD + 24), 0x6F766572u);
        EXPECT_EQ(r.m.read32(CHILD + 28), 0x6C617020u);
        EXPECT_EQ(r.m.read8(CHILD + FACING), 0x80);
        // The parent holds 3 here, so this byte is not a plain copy as the facing is.
        EXPECT_EQ(r.m.read8(CHILD + 112), 0x01);
        EXPECT_EQ(r.m.read32(CHILD + POS_X), 0x0050AAAAu);  // the integer word only
        EXPECT_EQ(r.m.read16(CHILD + POS_Y), 0x0018);
        EXPECT_EQ(r.m.read16(CHILD + HEIGHT), 0x0020);
        EXPECT_EQ(r.m.read8(CHILD + OBJECT_FLAGS) & 0x40, 0x40);
        EXPECT_EQ(r.m.read32(CHILD + HANDLER), MOVE_CHILD_STATE);
    }
}

TEST(MoveChild, HeldParentLeavesTheChildDrawnButStill) {
    ChildRun r;
    r.m.write8(ACTOR + HOLD_FLAGS, 0x80);
    r.m.write8(CHILD + ANIM_FLAGS, 0x80);  // the end test is skipped as well
    r.m.write32(CHILD + HANDLER, MOVE_CHILD_STATE);
    r.child_pass();
    // This draw returns to $068334, while the draw of a running child returns to $06832C: a held
    // pass takes a draw call of its own, with no step before it.
    EXPECT_EQ(r.s.calls(), (std::vector<ServiceCall>{{ADD_TO_DISPLAY_LIST, 0x068334, 0, 0}}));
    EXPECT_EQ(r.m.read32(CHILD + HANDLER), MOVE_CHILD_STATE);
}

TEST(MoveChild, LastPassGetsOneMoreStepOnlyInColumn2WithHitCode59Or60) {
    struct Case {
        uint16_t column;
        uint8_t parent_hit_code;
        bool steps;
    };
    // 58 and 61 lie just outside the pair of codes, and $0102 has a low byte of 2, which a byte
    // compare would take for column 2. The column is the word the spawner left at +248, while the
    // hit code is read from the parent during this pass.
    const Case cases[] = {{2, 59, true},  {2, 60, true},  {2, 58, false},     {2, 61, false},
                          {1, 59, false}, {0, 60, false}, {0x0102, 59, false}};  // the column is a word
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.column << " " << int(c.parent_hit_code));
        ChildRun r;
        r.m.write16(CHILD + 248, c.column);
        r.m.write8(ACTOR + HIT_CODE, c.parent_hit_code);
        r.m.write8(CHILD + ANIM_FLAGS, 0x80);
        r.m.write32(CHILD + HANDLER, MOVE_CHILD_STATE);
        r.child_pass();
        EXPECT_EQ(r.s.calls(), c.steps ? (std::vector<ServiceCall>{{UPDATE_OBJECT, 0x06836C, 0, 0},
                                                                   {ADD_TO_DISPLAY_LIST, 0x068372, 0, 0}})
                                       : std::vector<ServiceCall>{});
        // Removal is requested in either case: the extra step changes what the last pass does, not
        // how long the child lives.
        EXPECT_EQ(r.m.read32(CHILD + HANDLER), REMOVE_TASK);
    }
}

TEST(MoveChild, RunningChildStepsAndDraws) {
    ChildRun r;
    r.m.write32(CHILD + HANDLER, MOVE_CHILD_STATE);
    r.child_pass();
    EXPECT_EQ(r.s.calls(), (std::vector<ServiceCall>{{UPDATE_OBJECT, 0x068326, 0, 0},
                                                     {ADD_TO_DISPLAY_LIST, 0x06832C, 0, 0}}));
}

TEST(MoveChild, DecodeInsideTheSoundTestOrsIntoThePredecrementedLong) {
    ChildRun r;
    r.m.a(5) = 0x100904;
    // Bits 31 and 0 are preset so that an OR can be told from a store: $80000001 OR $0060660C
    // gives $8060660D.
    r.m.write32(0x100900, 0x80000001);
    ASSERT_TRUE(r.m.call(MOVE_CHILD_SOUND_DECODE));
    EXPECT_EQ(r.m.a(5), 0x100900u);
    EXPECT_EQ(r.m.read32(0x100900), 0x8060660Du);
    // The code then runs on into the sound call of action 165, past its compare, so the sound is
    // queued without the child's action being set.
    EXPECT_EQ(r.s.calls(), (std::vector<ServiceCall>{{QUEUE_SOUND, 0x068394, 0x1A5B, 0}}));
}

TEST(MoveChild, HoldEffectPlaysAction94AndLastsWhileTheParentCounts) {
    ChildRun r;
    r.m.write8(ACTOR + TIMER, 15);
    r.m.write8(ACTOR + FACING, 0x80);
    r.m.write8(ACTOR + 112, 0x03);
    r.m.write32(ACTOR + POS_Y, 0x00181111);
    r.m.write32(ACTOR + HEIGHT, 0x00302222);
    r.m.a(3) = OTHER;  // the parent comes from +10, whatever A3 held
    r.m.write32(CHILD + HANDLER, HOLD_EFFECT_START);
    r.child_pass();
    EXPECT_EQ(r.s.calls(), (std::vector<ServiceCall>{{INIT_OBJECT, 0x0683C6, 0, 0},
                                                     {SET_OBJECT_ACTION, 0x0683F2, 94, 0},
                                                     {UPDATE_OBJECT, 0x068428, 94, 0},
                                                     {ADD_TO_DISPLAY_LIST, 0x06842E, 94, 0}}));
    EXPECT_EQ(r.m.read32(CHILD + 24), 0x6F766572u);
    EXPECT_EQ(r.m.read8(CHILD + FACING), 0x80);
    EXPECT_EQ(r.m.read8(CHILD + 112), 0x01);
    EXPECT_EQ(r.m.read16(CHILD + POS_Y), 0x0018);
    EXPECT_EQ(r.m.read16(CHILD + HEIGHT), 0x0030);
    EXPECT_EQ(r.m.read16(CHILD + HEIGHT + 2), 0);  // the fraction words stay
    EXPECT_EQ(r.m.read32(CHILD + HANDLER), HOLD_EFFECT_STATE);

    r.m.write8(ACTOR + TIMER, 0);
    // The parent moves before the last pass to show that the position is still copied then,
    // although the effect is neither stepped nor drawn.
    r.m.write16(ACTOR + POS_X, 0x0042);
    r.child_pass();
    EXPECT_EQ(r.targets(), std::vector<uint32_t>{});  // gone without being drawn
    EXPECT_EQ(r.m.read16(CHILD + POS_X), 0x0042);
    EXPECT_EQ(r.m.read32(CHILD + HANDLER), REMOVE_TASK);
}

TEST(MoveChild, AnyNonZeroWordIsTheActionAndAnyNonZeroCountKeepsTheHoldEffect) {
    // $8000 and $FFFF are negative as signed words, so a test for greater than zero would lose
    // them. The counts $80 and $FF below probe the same for a byte.
    for (uint16_t word : {0x0001, 0x8000, 0xFFFF}) {
        SCOPED_TRACE(word);
        ChildRun r;
        r.m.patch_rom(SPARE_ROM + 16, {word});  // row 2 (hit code 58), column 0
        r.m.write8(ACTOR + HIT_CODE, 58);
        ASSERT_TRUE(r.m.call(SPAWN_MOVE_CHILD));
        EXPECT_EQ(r.targets(), (std::vector<uint32_t>{CREATE_TASK}));
        EXPECT_EQ(r.m.read16(CHILD + ACTION), word);
    }
    for (uint8_t count : {0x01, 0x80, 0xFF}) {
        SCOPED_TRACE(int(count));
        ChildRun r;
        r.m.write8(ACTOR + TIMER, count);
        r.m.write32(CHILD + HANDLER, HOLD_EFFECT_STATE);
        r.child_pass();
        EXPECT_EQ(r.targets(), (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
        EXPECT_EQ(r.m.read32(CHILD + HANDLER), HOLD_EFFECT_STATE);
    }
}

TEST(MoveChild, TheTypeIndexIsASignExtendedWord) {
    // type x 4 is formed in a word: $4003 indexes as type 3, $2003 as -$7FF4 from the table.
    struct Case {
        uint16_t type;
        uint32_t table_long, per_type_table;
    };
    // $4003 * 4 is $1000C, of which the word keeps $000C, or 12. $2003 * 4 is $800C, which
    // sign-extends to -$7FF4. The second case has its own table at SPARE_ROM + $100, so A0 tells
    // which pointer was read.
    const Case cases[] = {{0x4003, CHILD_TABLES + 12, SPARE_ROM}, {0x2003, CHILD_TABLES - 0x7FF4, SPARE_ROM + 0x100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ChildRun r;
        r.m.write16(ACTOR + TYPE, c.type);
        // -$7FF4 from the table is placed code, read here as a table long: the ROM's own
        // ($4EB90000) points off the ROM, so a test long leads to a table the case fills.
        r.m.patch_placed_rom(c.table_long, {static_cast<uint16_t>(c.per_type_table >> 16), static_cast<uint16_t>(c.per_type_table)});
        r.m.patch_rom(c.per_type_table + 16, {0x0042});  // row 2 (hit code 58), column 0
        r.m.write8(ACTOR + HIT_CODE, 58);
        r.m.d(1) = 0;
        ASSERT_TRUE(r.m.call(SPAWN_MOVE_CHILD));
        EXPECT_EQ(r.m.a(0), c.per_type_table);
        EXPECT_EQ(r.m.read16(CHILD + ACTION), 0x0042);
    }
}

TEST(MoveChild, FollowsTheParentsIntegerWordsInTheOrderXDepthHeight) {
    ChildRun r;
    r.m.write32(CHILD + HANDLER, MOVE_CHILD_STATE);
    // The state is called directly and not through child_pass, so A4 has to be set here.
    r.m.a(4) = CHILD;
    const uint32_t stack = r.m.a(7);
    access_log_begin();
    ASSERT_TRUE(r.m.call(MOVE_CHILD_STATE));
    std::vector<uint32_t> copied;
    // The range runs to the last byte of the height long, so a write to a fraction word would show
    // up as an extra offset in the list.
    for (const LoggedAccess& a : writes_of(end_access_log(stack, 64)))
        if (a.addr >= CHILD + POS_X && a.addr < CHILD + HEIGHT + 4) copied.push_back(a.addr - CHILD);
    EXPECT_EQ(copied, (std::vector<uint32_t>{POS_X, POS_Y, HEIGHT}));
}

}  // namespace
