// Block 1's throw with three releases: the mover's seven actions, the releases of stages 0, 1 and
// 2 through the second object's pending handler, the held state that moves the object by its
// stage's release distance and detaches it, and the entries inside the instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_1_fixture.h"
#include "task_block.h"

namespace {

using namespace block1;

using task_block::PENDING, task_block::POS_X;
constexpr uint32_t SECOND = 0x100600, STAGE = 164, ATTACH = 0x04693C;
constexpr uint32_t DISTANCES = 0x04687A, HELD = 0x0467D4, HELD_LAST = 0x04682E, REQUEST_BYTE = 161;

struct Throw : Block1 {
    Throw() : Block1({ATTACH}) {
        m.write32(P1 + 152, SECOND);
        m.write32(SECOND, 0x012344);
        m.write16(SECOND + STAGE, 0x1234);
    }
    bool released() const { return m.read32(SECOND + PENDING) == 0x800467D4u; }
};

TEST(ThrowWithThreeReleases, StartRunsTheFirstState) {
    Throw t;
    t.m.write16(P1 + 184, 0x5555);
    t.m.write8(P1 + 168, 0x11);
    t.m.write8(P1 + 169, 0x22);  // the state reset leaves +169: only the start clears it
    ASSERT_TRUE(t.m.call(0x0465A2));
    EXPECT_EQ(t.m.read8(P1 + 168), 0);
    EXPECT_EQ(t.m.read8(P1 + 169), 0);
    EXPECT_EQ(t.routines(), (std::vector<uint32_t>{SET_ATTACK_DATA, SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(t.s.calls_to(SET_ATTACK_DATA).at(0).d(7), 0x00004000u);
    EXPECT_EQ(t.m.read16(P1 + 184), 0);  // reset_fighter_state
    EXPECT_EQ(t.m.read8(P1 + HIT_CODE), 0x62);
    EXPECT_EQ(t.actions(), (std::vector<uint16_t>{0xCE}));
    EXPECT_EQ(t.m.read32(P1 + HANDLER), 0x0465D6u);
}

// Each state of the mover: what it does at the end of its action and, where it has one, its cue.
TEST(ThrowWithThreeReleases, MoverStates) {
    struct Case {
        const char* what;
        uint32_t state;
        uint8_t cue, anim_flags;
        std::vector<uint16_t> sounds, actions;
        uint32_t next;
        int stage;  // the stage released, or -1
        uint8_t cue_left;
    };
    const Case cases[] = {
        {"first, playing, cue", 0x0465D6, 0x01, 0x00, {0x1C30}, {}, 0x0465D6, -1, 0},
        {"first, ended: stage 0, the cue left", 0x0465D6, 0x01, 0x80, {}, {}, 0x046646, 0, 1},
        {"second: $CF", 0x046646, 0x00, 0x80, {}, {0xCF}, 0x04665C, -1, 0},
        {"$04665C, cue", 0x04665C, 0x01, 0x00, {0x1C31}, {}, 0x04665C, -1, 0},
        {"$04665C, ended: $D0", 0x04665C, 0x01, 0x80, {0x1C31}, {0xD0}, 0x0466AA, -1, 0},
        {"$0466AA, ended: stage 1", 0x0466AA, 0x01, 0x80, {}, {}, 0x0466EC, 1, 1},
        {"$0466AA, playing", 0x0466AA, 0x00, 0x00, {}, {}, 0x0466AA, -1, 0},
        {"$0466EC: $D1", 0x0466EC, 0x00, 0x80, {}, {0xD1}, 0x046706, -1, 0},
        {"$046706, ended: $C5", 0x046706, 0x01, 0x80, {}, {0xC5}, 0x046740, -1, 1},
        {"$046740, ended: stage 2", 0x046740, 0x00, 0x80, {}, {}, 0x046782, 2, 0},
        {"$046782: $C9", 0x046782, 0x00, 0x80, {}, {0xC9}, 0x04679C, -1, 0},
        {"$04679C, playing", 0x04679C, 0x01, 0x00, {}, {}, 0x04679C, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Throw t;
        t.m.write8(P1 + ACTION_FLAGS, c.cue);
        t.m.write8(P1 + ANIM_FLAGS, c.anim_flags);
        ASSERT_TRUE(t.pass(c.state));
        EXPECT_EQ(t.sounds(), c.sounds);
        EXPECT_EQ(t.actions(), c.actions);
        EXPECT_EQ(t.m.read32(P1 + HANDLER), c.next);
        EXPECT_EQ(t.released(), c.stage >= 0);
        EXPECT_EQ(t.m.read16(SECOND + STAGE), c.stage >= 0 ? c.stage : 0x1234);
        EXPECT_EQ(t.m.read32(SECOND), 0x012344u);  // only the pending handler
        EXPECT_EQ(t.m.read8(P1 + ACTION_FLAGS) & 1, c.cue_left);
        EXPECT_EQ(t.routines().back(), HIT_LIST);
        EXPECT_EQ(t.m.read8(P1 + CLOSING_MARK), 1);
    }
}

TEST(ThrowWithThreeReleases, FlagResetsOfTheRunOnceStates) {
    for (const uint32_t state : {0x0466ECu, 0x046782u}) {
        SCOPED_TRACE(state);
        Throw t;
        t.m.write8(P1 + FACING, 0x80);
        t.m.write8(P1 + REQUEST_BYTE, 0x0C);
        t.m.write8(P1 + 205, 0xFF);
        ASSERT_TRUE(t.pass(state));
        EXPECT_EQ(t.m.read8(P1 + 89), 0x80);
        EXPECT_EQ(t.m.read8(P1 + 133), 0x80);
        EXPECT_EQ(t.m.read8(P1 + REQUEST_BYTE), 0);
        EXPECT_EQ(t.m.read8(P1 + 205), 0x1F);
    }
}

TEST(ThrowWithThreeReleases, LastStateEndsTheMoveAtFinishAction) {
    Throw t;
    t.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(t.pass(0x04679C));
    EXPECT_EQ(t.actions(), (std::vector<uint16_t>{0xCD}));
    EXPECT_EQ(t.m.read32(P1 + HANDLER), FINISH_WAIT);
    // The branch leaves the routine whatever the budget.
    Throw b;
    b.m.a(7) -= 4;
    b.m.run_block(0x0467D0);
    EXPECT_EQ(b.m.pc(), FINISH_ACTION);
}

// The held state moves the object by the distance of its stage, against its facing when the
// facing byte is non-zero; a stage above 2 reads past the three distances, into placed code: the
// ROM's own long there is its distance.
TEST(ThrowWithThreeReleases, HeldStateMovesByTheStagesDistance) {
    struct Case {
        uint16_t stage;
        uint8_t facing;
        int32_t moved;  // stage 3: the ROM's long
    };
    const Case cases[] = {{0, 0x00, 0x00100000}, {1, 0x00, 0x00200000}, {2, 0x80, -0x00300000},
                          {1, 0x01, -0x00200000}, {3, 0x00, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stage << " " << int(c.facing));
        Throw t;
        t.s.stand_in(ATTACH, [](services::ServiceContext& g) { g.a(3) = P1; });
        t.m.patch_rom(DISTANCES, {0x0010, 0x0000, 0x0020, 0x0000, 0x0030, 0x0000});
        const int32_t moved = c.stage < 3 ? c.moved : static_cast<int32_t>(t.m.read32(DISTANCES + 12));
        t.m.a(4) = SECOND;
        t.m.write16(SECOND + STAGE, c.stage);
        t.m.write8(SECOND + FACING, c.facing);
        t.m.write32(SECOND + POS_X, 0x01000000);
        t.m.write8(P1 + 112, 0x03);
        t.m.write8(SECOND + ANIM_FLAGS, 0x08);
        t.m.write32(SECOND, HELD);
        ASSERT_TRUE(t.m.call(HELD));
        EXPECT_EQ(t.m.read16(SECOND + 188), 4);
        EXPECT_EQ(t.m.read32(SECOND + POS_X), 0x01000000u + static_cast<uint32_t>(moved));
        EXPECT_EQ(t.m.read8(SECOND + 112), 0x01);
        EXPECT_EQ(t.m.read8(SECOND + 117), 0x84);
        EXPECT_EQ(t.sounds(), (std::vector<uint16_t>{0x1A14}));
        EXPECT_EQ(t.actions(), (std::vector<uint16_t>{0x90}));  // bit 6 of +127 set first
        EXPECT_EQ(t.m.read32(SECOND), HELD_LAST);
        EXPECT_EQ(t.routines().back(), HIT_LIST);
    }
}

TEST(ThrowWithThreeReleases, HeldObjectsLastState) {
    struct Case {
        uint8_t anim_flags;
        bool marks, ends;
    };
    const Case cases[] = {{0x00, false, false}, {0x08, true, false}, {0x80, false, true}, {0x88, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anim_flags));
        Throw t;
        t.m.a(4) = SECOND;
        t.m.write16(SECOND + PARENT, 0x0400);
        t.m.write8(P1 + CHILD, 1);
        t.m.write8(SECOND + ANIM_FLAGS, c.anim_flags);
        t.m.write8(SECOND + 168, 0x11);
        t.m.write32(SECOND, HELD_LAST);
        ASSERT_TRUE(t.m.call(HELD_LAST));
        EXPECT_EQ(t.m.read8(SECOND + ANIM_FLAGS), c.anim_flags);  // bit 3 only tested
        if (c.ends) {
            EXPECT_EQ(t.task_handlers(), (std::vector<uint32_t>{0x03F1E0}));
            EXPECT_EQ(t.s.calls_to(CREATE_TASK).at(0).d(6), SECOND);
            EXPECT_EQ(t.m.read16(SECOND + STAGE), 0);
            EXPECT_EQ(t.m.read8(P1 + CHILD), 0);
            EXPECT_EQ(t.m.read8(SECOND + 168), 0);  // detach_from_owner clears the mark again
            EXPECT_EQ(t.m.read32(SECOND), PARKED);
        } else {
            EXPECT_EQ(t.m.read8(SECOND + 168), c.marks ? 0xFF : 0x11);
            EXPECT_EQ(t.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
            EXPECT_EQ(t.m.read16(SECOND + STAGE), 0x1234);
        }
    }
}

TEST(ThrowWithThreeReleases, EntriesInsideInstructions) {
    // $04665A: BNE.S on Z as found; clear, the release of stage 1 with A3 as found.
    {
        Throw t;
        t.m.a(3) = SECOND;
        set_ccr(t.m, 0x00);
        t.m.a(7) -= 4;
        t.m.run_block(0x04665A);
        EXPECT_TRUE(t.released());
        EXPECT_EQ(t.m.read16(SECOND + STAGE), 1);
        EXPECT_EQ(t.m.read32(P1 + HANDLER), 0x0466ECu);
        EXPECT_EQ(t.m.pc(), UPDATE_FIGHTER);
        EXPECT_EQ(t.m.read32(t.m.a(7)), 0x0466D8u);
    }
    // $046708: ORI.B #$7E,D7 leaves Z clear, so $C5 starts whatever bit 7.
    {
        Throw t;
        t.m.d(7) = 0;
        t.m.a(7) -= 4;
        t.m.run_block(0x046708);
        EXPECT_EQ(t.m.d(7), 0x7Eu);
        EXPECT_EQ(t.m.pc(), SET_OBJECT_ACTION);
        EXPECT_EQ(t.m.d(0) & 0xFFFF, 0xC5u);
    }
    // $046766: ORI.L #$4EB90000,-(A4) and ROXR.B #5,D4, then the hit list call with A4 lowered.
    {
        Throw t;
        t.m.write32(P1 - 4, 0x00001234);
        t.m.d(4) = 0x20;
        set_ccr(t.m, 0x00);
        t.m.a(7) -= 4;
        t.m.run_block(0x046766);
        EXPECT_EQ(t.m.a(4), P1 - 4);
        EXPECT_EQ(t.m.read32(P1 - 4), 0x4EB91234u);
        EXPECT_EQ(t.m.d(4) & 0xFF, 0x01u);
        EXPECT_EQ(t.m.pc(), HIT_LIST);
        EXPECT_EQ(t.m.read32(t.m.a(7)), 0x046774u);
    }
    // $046806: ORI.W #$6700,(A0)+ and ORI.B #$80,D4, then the addition without the facing test.
    {
        Throw t;
        t.m.a(4) = SECOND;
        t.m.a(0) = 0x10C000;
        t.m.write16(0x10C000, 0x0011);
        t.m.d(0) = 0x00010000;
        t.m.d(4) = 0;
        t.m.write8(SECOND + FACING, 0x80);
        t.m.write32(SECOND + POS_X, 0x00100000);
        t.m.a(7) -= 4;
        t.m.run_block(0x046806);
        EXPECT_EQ(t.m.read16(0x10C000), 0x6711);
        EXPECT_EQ(t.m.a(0), 0x10C002u);
        EXPECT_EQ(t.m.d(4), 0x80u);
        EXPECT_EQ(t.m.read32(SECOND + POS_X), 0x00110000u);
        EXPECT_EQ(t.m.pc(), SET_OBJECT_ACTION);
    }
    // $046624: MOVE.B -$47(A0,D4.L),D6 and ORI.B #$2,D7, then the update call.
    {
        Throw t;
        t.m.a(0) = 0x10C000;
        t.m.d(4) = 0x47;
        t.m.write8(0x10C000, 0x9C);
        t.m.d(6) = 0;
        t.m.d(7) = 0;
        t.m.a(7) -= 4;
        t.m.run_block(0x046624);
        EXPECT_EQ(t.m.d(6), 0x9Cu);
        EXPECT_EQ(t.m.d(7), 0x02u);
        EXPECT_EQ(t.m.pc(), UPDATE_FIGHTER);
        EXPECT_EQ(t.m.read32(t.m.a(7)), 0x046632u);
    }
}

TEST(ThrowWithThreeReleases, ClosingMarkReadsOnly175) { expect_closing_mark_from_175(0x04660A); }

}  // namespace
