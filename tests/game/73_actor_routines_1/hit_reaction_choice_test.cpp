// The jump by hit class, the reaction choice by +244, the side's hit count, +233 and the stage,
// the three stage reactions and the knock-down start with its entries inside instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "actor_routines_fixture.h"

namespace {

using namespace actor_routines;

// The doubled entries skip the first doubling of the index, so they expect twice the index in D0.
constexpr uint32_t JUMP_BY_CLASS = 0x06302A, JUMP_BY_CLASS_DOUBLED = 0x06302C;
// The first of these lies 4 bytes before the class table, on the last words of the jump itself;
// the other is the table's third long.
constexpr uint32_t CLASS_TABLE_WORDS = 0x063030, CLASS_TABLE_WORDS_THIRD = 0x06303C;
constexpr uint32_t CHOOSE = 0x063044, CHOOSE_DOUBLED = 0x06308C;
constexpr uint32_t STAGE_A = 0x0630B4, STAGE_A_STEP_2 = 0x0630BC, STAGE_A_INSIDE = 0x0630C0;
constexpr uint32_t STAGE_A_HANDLERS = 0x06310E, STAGE_B = 0x063122, STAGE_C = 0x063180;
constexpr uint32_t KNOCKDOWN = 0x0631F0, KNOCKDOWN_KEEPING_244 = 0x0631F6;
constexpr uint32_t KNOCKDOWN_INSIDE = 0x063208, KNOCKDOWN_FROM_60 = 0x06320A;
constexpr uint32_t KNOCKDOWN_INSIDE_D1 = 0x06322C, KNOCKDOWN_D1 = 0x063230, KNOCKDOWN_INSIDE_CALL = 0x063232;
// The tables sit among the code: the four longs of STAGE_REACTIONS end where STAGE_BYTES begins,
// and its 16 bytes end at STAGE_A.
constexpr uint32_t CLASS_TABLE = 0x063034, STAGE_REACTIONS = 0x063094, STAGE_BYTES = 0x0630A4;
constexpr uint32_t STATE_HANDLER_06050C = 0x06050C;
constexpr uint32_t START_KNOCKDOWN_FALL = 0x063492, START_STAGE_FALL = 0x06385C;
constexpr uint32_t START_GROUNDED_STATE = 0x063B9C, ANIM_FALL_START = 0x063CA8;

// Stand-in routines that the tables are pointed at.
constexpr uint32_t TARGETS[] = {0x0FE000, 0x0FE010, 0x0FE020, 0x0FE030};

// Writes four longs as pairs of words, high word first as the 68000 reads them, so that a jump
// through the table shows its index by the target it reaches.
void point_table_at_targets(GameMachine& m, uint32_t table) {
    std::vector<uint16_t> words;
    for (uint32_t t : TARGETS) {
        words.push_back(static_cast<uint16_t>(t >> 16));
        words.push_back(static_cast<uint16_t>(t));
    }
    m.patch_rom(table, words);
}

// The index is doubled twice to step over longs, class 3 going 3, 6, 12. The doubling works on a
// word, so the upper half of D0 stays $7777.
TEST(JumpByHitClass, JumpsThroughTheClassTable) {
    for (uint32_t cls = 0; cls < 4; ++cls) {
        for (uint32_t entry : {JUMP_BY_CLASS, JUMP_BY_CLASS_DOUBLED}) {
            SCOPED_TRACE(::testing::Message() << "class " << cls << " entry " << std::hex << entry);
            GameMachine m;
            point_table_at_targets(m, CLASS_TABLE);
            ActorServices s{m, {TARGETS[0], TARGETS[1], TARGETS[2], TARGETS[3]}};
            m.d(0) = 0x77770000u | (entry == JUMP_BY_CLASS ? cls : 2 * cls);
            ASSERT_TRUE(m.call(entry));
            ASSERT_EQ(s.targets(), std::vector<uint32_t>{TARGETS[cls]});
            EXPECT_EQ(s.calls()[0].return_address, GameMachine::RETURN_SENTINEL);  // a jump, not a call
            EXPECT_EQ(m.d(0), 0x77770000u | 4 * cls);
            EXPECT_EQ(m.a(0), TARGETS[cls]);
        }
    }
}

// The class table's longs run as ORI.B #imm,D6 (high words $0006) when entered inside it.
TEST(JumpByHitClass, TableEnteredAsCodeOrsItsLowBytesThenChooses) {
    for (uint32_t entry : {CLASS_TABLE_WORDS, CLASS_TABLE_WORDS_THIRD}) {
        SCOPED_TRACE(entry);
        GameMachine m;
        // The low byte of each long is the one that is ORed: $44, $38, $22 and $1C with the
        // starting $01 make $7F, while the last two alone make $3F. After the fourth long the run
        // goes straight on into CHOOSE.
        m.patch_rom(CLASS_TABLE, {0x0006, 0x3044, 0x0006, 0x3138, 0x0006, 0x3122, 0x0006, 0x321C});
        ActorServices s{m, {SET_OBJECT_ACTION, SET_TASK_HANDLER}};
        m.a(4) = ACTOR;
        m.d(4) = 0x11111101;
        m.d(6) = 0x22222201;
        m.write8(ACTOR + 244, 3);
        ASSERT_TRUE(m.call(entry));
        // The earlier entry first runs the jump's own words as ORI.B #imm,D4, where $D0 is the low
        // byte of JMP (A0). That turns $01 into $D1.
        EXPECT_EQ(m.d(4), entry == CLASS_TABLE_WORDS ? 0x111111D1u : 0x11111101u);
        EXPECT_EQ(m.d(6), entry == CLASS_TABLE_WORDS ? 0x2222227Fu : 0x2222223Fu);
        EXPECT_EQ(s.targets(), (std::vector<uint32_t>{SET_OBJECT_ACTION, SET_TASK_HANDLER}));
        EXPECT_EQ(m.read8(ACTOR + 244), 3);  // the knock-down at once

        // The verified block needs its own machine, as the first one has already run. No services
        // are set up on it, and the block ends on reaching the first call.
        GameMachine v;
        v.patch_rom(CLASS_TABLE, {0x0006, 0x3044, 0x0006, 0x3138, 0x0006, 0x3122, 0x0006, 0x321C});
        v.a(4) = ACTOR;
        v.write8(ACTOR + 244, 3);
        expect_verified_block(v, entry);
        EXPECT_EQ(v.pc(), SET_OBJECT_ACTION);
    }
}

struct ChoiceCase {
    uint8_t b244;
    uint16_t alternative;
    uint8_t side_hits;
    uint8_t b233;
    uint8_t stage_byte;
    int reaction;  // -1: the knock-down
};

// +244 equal to 3 knocks down at once. Otherwise the side needs exactly 2 hits, unless the word at
// $10567E is nonzero, which lifts that condition. A +233 of 47, 49 or 50 still knocks down, while
// 46 and 51 pass. What is left takes the low two bits of the stage byte as the reaction: 7 gives
// 3, $FE gives 2.
TEST(ChooseHitReaction, KnockDownOrTheStageReaction) {
    const ChoiceCase cases[] = {
        {3, 0, 2, 0, 1, -1},     {3, 1, 0, 48, 1, -1},    {0, 0, 1, 0, 1, -1},    {0, 0, 3, 0, 1, -1},
        {0, 0, 2, 0, 1, 1},      {0, 1, 0, 0, 2, 2},      {0, 0, 2, 47, 1, -1},   {0, 0, 2, 50, 1, -1},
        {0, 0, 2, 46, 0, 0},     {0, 0, 2, 51, 1, 1},     {0, 0, 2, 0x80, 1, 1},  {0, 0, 2, 0xFF, 7, 3},
        {4, 0x8000, 9, 49, 1, -1}, {5, 0x8000, 9, 45, 0xFE, 2},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "+244 " << int(c.b244) << " $10567E " << c.alternative << " hits "
                                          << int(c.side_hits) << " +233 " << int(c.b233) << " stage byte "
                                          << int(c.stage_byte));
        GameMachine m;
        point_table_at_targets(m, STAGE_REACTIONS);
        // Stage 5 is written below, so the byte to patch is the sixth. Patching comes after the
        // reaction table is filled and touches none of its longs.
        patch_byte(m, STAGE_BYTES + 5, c.stage_byte);
        ActorServices s{m, {SET_OBJECT_ACTION, SET_TASK_HANDLER, TARGETS[0], TARGETS[1], TARGETS[2], TARGETS[3]}};
        m.a(4) = ACTOR;
        m.write8(ACTOR + 244, c.b244);
        // Player 1 makes the hit count come from SIDE_HITS + 1.
        m.write8(ACTOR + PLAYER_INDEX, 1);
        m.write8(SIDE_HITS + 1, c.side_hits);
        m.write16(ALTERNATIVE_COLUMNS, c.alternative);
        m.write8(ACTOR + 233, c.b233);
        m.write16(STAGE_NUMBER, 5);
        m.write8(ACTOR + 247, 0xEE);
        ASSERT_TRUE(m.call(CHOOSE));
        if (c.reaction < 0) {
            EXPECT_EQ(s.targets(), (std::vector<uint32_t>{SET_OBJECT_ACTION, SET_TASK_HANDLER}));
            // A code of 3 survives the knock-down and any other becomes 4. +247 keeps its marker,
            // since the reaction is stored there just when one is chosen.
            EXPECT_EQ(m.read8(ACTOR + 244), c.b244 == 3 ? 3 : 4);
            EXPECT_EQ(m.read8(ACTOR + 247), 0xEE);
        } else {
            EXPECT_EQ(s.targets(), std::vector<uint32_t>{TARGETS[c.reaction]});
            EXPECT_EQ(m.read8(ACTOR + 247), c.reaction);
            EXPECT_EQ(m.read8(ACTOR + 244), c.b244);
        }
    }
}

// D0 = 4 is doubled once to 8, the offset of the third long. No actor is needed, because none of
// the conditions is tested from here on.
TEST(ChooseHitReaction, DoubledEntryJumpsByTheIndexInD0) {
    GameMachine m;
    point_table_at_targets(m, STAGE_REACTIONS);
    ActorServices s{m, {TARGETS[0], TARGETS[1], TARGETS[2], TARGETS[3]}};
    m.d(0) = 4;  // 2 x index 2
    ASSERT_TRUE(m.call(CHOOSE_DOUBLED));
    EXPECT_EQ(s.targets(), std::vector<uint32_t>{TARGETS[2]});
}

// What every reaction path leaves on the actor, and the calls it made.
struct ReactionRun {
    // The machine must be declared before the services, which are built on it: members are
    // initialised in the order of declaration.
    GameMachine m;
    ActorServices s{m, {SET_OBJECT_ACTION, SET_TASK_HANDLER, SET_VELOCITY_X_TOWARD_A3, SET_UNIT_SPEED,
                        ACTOR_UPDATE_AND_DRAW}};
    ReactionRun(uint32_t height, uint8_t stance) {
        m.a(4) = ACTOR;
        m.a(3) = OTHER;
        // Nonzero motion makes each cleared long visible; a start from zero would hide a clear
        // that did not happen.
        fill_motion(m, 0x01010101);
        m.write32(ACTOR + HEIGHT, height);
        m.write8(ACTOR + 226, stance);
        m.write8(ACTOR + 206, 0x41);
        m.write8(ACTOR + 135, 0x77);
        m.write32(ACTOR + ATTACK_BITS, 0x12345678);
        m.write8(ACTOR + 244, 0);
        // The record of stage 0, which is the stage on a fresh machine: $4000 for +56, $20000 for
        // +68, $3000 for +72 and $10000 to pass on in D0.
        m.patch_rom(0x063392, {0x0000, 0x4000, 0x0002, 0x0000, 0x0000, 0x3000, 0x0001, 0x0000});
        // Writes a value unlike the record's $4000, so +56 shows afterwards whether this call came
        // after the record was loaded.
        s.effects[SET_UNIT_SPEED] = [](GameMachine& g) { g.write32(ACTOR + 56, 0x00005555); };
    }
    // Checks what the stage reactions and the knock-down have in common. The handlers are checked
    // both as passed in D0 and D1 and as they end up on the actor. The action is compared as a
    // word, since D0's upper half is not part of it.
    void expect_reacted(uint16_t action, uint32_t immediate, uint32_t pending) {
        EXPECT_EQ(m.read8(ACTOR + 168), 0xFF);
        EXPECT_EQ(m.read8(ACTOR + 175), 0xFF);
        EXPECT_EQ(m.read8(ACTOR + 244), 4);
        EXPECT_EQ(m.read8(ACTOR + OBJECT_FLAGS) & 0x40, 0x40);
        EXPECT_EQ(s.first(SET_OBJECT_ACTION).d0 & 0xFFFF, action);
        EXPECT_EQ(s.first(SET_TASK_HANDLER).d0, immediate);
        EXPECT_EQ(s.first(SET_TASK_HANDLER).d1, pending);
        EXPECT_EQ(m.read32(ACTOR + HANDLER), immediate);
        EXPECT_EQ(m.read32(ACTOR + PENDING), pending);
    }
};

// Each case has height zero and a stance that passes its own test, so the whole reaction runs. The
// order of calls is compared too: the motion is loaded first, then the action and the handlers are
// set.
TEST(StageReactions, EachStopsTheActorAndInstallsItsHandlers) {
    struct Case {
        uint32_t entry;
        uint8_t stance;
        uint16_t action;
        uint32_t immediate, pending;
        uint8_t depth_mode;
        bool marks_depth;
        std::vector<uint32_t> calls;
    };
    const Case cases[] = {
        {STAGE_A, 0x02, 0x198, REACT_STATE_HANDLER, START_STAGE_FALL, 2, true,
         {SET_VELOCITY_X_TOWARD_A3, SET_OBJECT_ACTION, SET_TASK_HANDLER}},
        {STAGE_B, 0x20, 0x1E2, REACT_STATE_HANDLER, START_GROUNDED_STATE, 0x77, false,
         {SET_VELOCITY_X_TOWARD_A3, SET_UNIT_SPEED, SET_OBJECT_ACTION, SET_TASK_HANDLER}},
        {STAGE_C, 0x04, 0x221, STATE_HANDLER_06050C, ANIM_FALL_START, 1, true,
         {SET_VELOCITY_X_TOWARD_A3, SET_OBJECT_ACTION, SET_TASK_HANDLER, ACTOR_UPDATE_AND_DRAW}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        ReactionRun r(0, c.stance);
        ASSERT_TRUE(r.m.call(c.entry));
        EXPECT_EQ(r.s.targets(), c.calls);
        r.expect_reacted(c.action, c.immediate, c.pending);
        // B calls SET_UNIT_SPEED after the record is loaded, so $5555 replaces the record's $4000
        // in +56. The other longs come out alike in all three.
        const uint32_t depth = c.entry == STAGE_B ? 0x00005555 : 0x00004000;  // B's from the side
        EXPECT_EQ(motion(r.m), (std::vector<uint32_t>{0, depth, 0, 0, 0, 0x00020000}));
        EXPECT_EQ(r.m.read32(ACTOR + 72), 0x00003000u);
        EXPECT_EQ(r.s.first(SET_VELOCITY_X_TOWARD_A3).d0, 0x00010000u);
        EXPECT_EQ(r.m.read8(ACTOR + 135), c.depth_mode);
        // A and C replace the whole long of attack bits but add just bit 3 to +206, $41 to $49. B
        // leaves both, and +135, as they were.
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), c.marks_depth ? 0x00200000u : 0x12345678u);
        EXPECT_EQ(r.m.read8(ACTOR + 206), c.marks_depth ? 0x49 : 0x41);
        if (c.entry == STAGE_C) {
            // C ends by jumping to the update, so that routine returns straight to C's caller.
            EXPECT_EQ(r.s.first(ACTOR_UPDATE_AND_DRAW).return_address, GameMachine::RETURN_SENTINEL);
        }
    }
}

// A and C fail on a height or on a stance, B on the stance bits alone. The test must come before
// any store of the stage reaction, or +135, the attack bits and +206 would be changed on an actor
// that is only knocked down. The motion is all zero here, with no record loaded.
TEST(StageReactions, FailedStanceKnocksDownLeavingTheStageFields) {
    struct Case {
        uint32_t entry;
        uint32_t height;
        uint8_t stance;
    };
    const Case cases[] = {{STAGE_A, 0x00000001, 0x02}, {STAGE_A, 0, 0x06}, {STAGE_B, 0, 0x28},
                          {STAGE_C, 0x00010000, 0x04}, {STAGE_C, 0, 0x02}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.entry << " height " << c.height);
        ReactionRun r(c.height, c.stance);
        ASSERT_TRUE(r.m.call(c.entry));
        EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{SET_OBJECT_ACTION, SET_TASK_HANDLER}));
        r.expect_reacted(0x196, REACT_STATE_HANDLER, START_KNOCKDOWN_FALL);
        EXPECT_EQ(r.s.first(SET_OBJECT_ACTION).return_address, 0x06322Au);
        EXPECT_EQ(motion(r.m), std::vector<uint32_t>(6, 0));
        EXPECT_EQ(r.m.read8(ACTOR + 135), 0x77);
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 0x12345678u);
        EXPECT_EQ(r.m.read8(ACTOR + 206), 0x41);
    }
}

TEST(StageReactions, StageBRunsWhateverTheHeight) {
    // The height is far from zero, yet B reacts, because its test looks at the stance bits of +226
    // and not at the height.
    ReactionRun r(0x00200000, 0x20);
    ASSERT_TRUE(r.m.call(STAGE_B));
    r.expect_reacted(0x1E2, REACT_STATE_HANDLER, START_GROUNDED_STATE);
}

TEST(StageReactions, InnerEntriesOfStageA) {
    {
        ReactionRun r(0x00010000, 0x00);  // no stance test from step 2
        ASSERT_TRUE(r.m.call(STAGE_A_STEP_2));
        r.expect_reacted(0x198, REACT_STATE_HANDLER, START_STAGE_FALL);
    }
    {
        ReactionRun r(0, 0);
        r.m.a(0) = 0x101000;
        r.m.write32(0x101000 + 174, 0x00000001);  // the long at A0 + 175, at the even address
        // The words of the skipped stores serve as operands: $197C00FF is the value ORed and
        // $00AF, 175, the displacement from A0. Bit 0 was set already and is also in that value,
        // so the result equals it. After that the reaction runs on as usual.
        ASSERT_TRUE(r.m.call(STAGE_A_INSIDE));
        EXPECT_EQ(r.m.read32(0x101000 + 174), 0x197C00FFu);
        EXPECT_EQ(r.m.read8(ACTOR + 168), 0x00);  // the two $FF stores are skipped
        EXPECT_EQ(r.m.read8(ACTOR + 175), 0x00);
        EXPECT_EQ(motion(r.m), (std::vector<uint32_t>{0, 0x00004000, 0, 0, 0, 0x00020000}));
        EXPECT_EQ(r.m.read8(ACTOR + 244), 4);
    }
    {
        ReactionRun r(0, 0);
        // From this entry D0 is no longer loaded, so whatever the caller has in it is passed as
        // the immediate handler. D1 is still loaded with the pending one.
        r.m.d(0) = 0x00ABCDEF;
        ASSERT_TRUE(r.m.call(STAGE_A_HANDLERS));
        EXPECT_EQ(r.s.first(SET_TASK_HANDLER).d0, 0x00ABCDEFu);
        EXPECT_EQ(r.s.first(SET_TASK_HANDLER).d1, START_STAGE_FALL);
        EXPECT_EQ(r.m.read8(ACTOR + 244), 4);
    }
}

// The first entry stores 4 in +244 and the second starts just past that store. Paths that must
// keep a code of 3 have to use the second; the rest is the same for both.
TEST(StartKnockdown, KeepsA3rdReactionCodeOnlyFromItsSecondEntry) {
    for (uint32_t entry : {KNOCKDOWN, KNOCKDOWN_KEEPING_244}) {
        ReactionRun r(0, 0);
        r.m.write8(ACTOR + 244, 3);
        ASSERT_TRUE(r.m.call(entry));
        EXPECT_EQ(r.m.read8(ACTOR + 244), entry == KNOCKDOWN ? 4 : 3);
        EXPECT_EQ(motion(r.m), std::vector<uint32_t>(6, 0));
        EXPECT_EQ(r.s.first(SET_TASK_HANDLER).d1, START_KNOCKDOWN_FALL);
    }
}

// A pending switch protects the handler pair alone: the action is still set and +244 still becomes
// 4.
TEST(StartKnockdown, HandlersUnchangedWhileASwitchIsPending) {
    ReactionRun r(0, 0);
    r.m.write32(ACTOR + PENDING, 0x80012345);
    r.m.write32(ACTOR + HANDLER, 0x00054321);
    ASSERT_TRUE(r.m.call(KNOCKDOWN));
    EXPECT_EQ(r.m.read32(ACTOR + PENDING), 0x80012345u);
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), 0x00054321u);
    EXPECT_EQ(r.m.read8(ACTOR + 244), 4);
    EXPECT_EQ(r.s.first(SET_OBJECT_ACTION).d0 & 0xFFFF, 0x196u);
}

TEST(StartKnockdown, EntriesInsideAndBetweenItsInstructions) {
    {
        ReactionRun r(0, 0);
        patch_byte(r.m, 0x00003C, 0x01);
        // The clear of +60 is used up as operands of this OR, so the third long keeps its filling
        // while the last three are cleared. The $FF stores lie before the entry, so +168 stays 0.
        ASSERT_TRUE(r.m.call(KNOCKDOWN_INSIDE));  // the OR goes to ROM and is dropped
        EXPECT_EQ(r.m.read8(0x00003C), 0x01);
        EXPECT_EQ(motion(r.m), (std::vector<uint32_t>{0x01010101, 0x01010101, 0x01010101, 0, 0, 0}));
        EXPECT_EQ(r.m.read8(ACTOR + 168), 0);
        EXPECT_EQ(r.s.first(SET_OBJECT_ACTION).d0 & 0xFFFF, 0x196u);
    }
    {
        ReactionRun r(0, 0);
        // Two bytes further on the clear of +60 is a whole instruction again, and just the first
        // two longs keep their filling.
        ASSERT_TRUE(r.m.call(KNOCKDOWN_FROM_60));
        EXPECT_EQ(motion(r.m), (std::vector<uint32_t>{0x01010101, 0x01010101, 0, 0, 0, 0}));
        EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{SET_OBJECT_ACTION, SET_TASK_HANDLER}));
    }
    struct Case {
        uint32_t entry;
        uint32_t d6;
        uint32_t d1;
    };
    // The first two entries lie past the load of D0 and still load D1. The third starts inside the
    // load of D1, whose value $063492 runs as ORI.B #$92,D6: D6 goes from $01 to $93 and D1 keeps
    // the caller's value.
    const Case cases[] = {{KNOCKDOWN_INSIDE_D1, 0x01, START_KNOCKDOWN_FALL},
                          {KNOCKDOWN_D1, 0x00, START_KNOCKDOWN_FALL},
                          {KNOCKDOWN_INSIDE_CALL, 0x93, 0x00CAFE00}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        ReactionRun r(0, 0);
        r.m.d(0) = 0x00012340;
        r.m.d(1) = 0x00CAFE00;
        r.m.d(6) = 0x01;
        ASSERT_TRUE(r.m.call(c.entry));
        EXPECT_EQ(r.s.targets(), std::vector<uint32_t>{SET_TASK_HANDLER});
        EXPECT_EQ(r.s.first(SET_TASK_HANDLER).d0, 0x00012340u);
        EXPECT_EQ(r.s.first(SET_TASK_HANDLER).d1, c.d1);
        EXPECT_EQ(r.m.d(6), c.entry == KNOCKDOWN_INSIDE_D1 ? 0x23u : (c.entry == KNOCKDOWN_D1 ? 0x01u : 0x93u));
        // These entries come after the action call and after the store to +244, so the field stays
        // 0 and the one call left is that of the handlers.
        EXPECT_EQ(r.m.read8(ACTOR + 244), 0);
    }
}

}  // namespace
