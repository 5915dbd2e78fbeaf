// Stage-2 pieces of the mode-1 sequence: the hovering, standing and sliding pieces, the two
// actors that act at the sequence task's phase $0204, and the height follower.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"
#include "39_screen_sequences/piece_action_check.h"

namespace {

using namespace stage_objects;

constexpr uint32_t SEQ = 0x100800, PIECE = TASK;
constexpr uint32_t SEQ_PHASE = 132, BYTE_117 = 117;
constexpr uint32_t HOVER = 0x01E3C0;
constexpr uint32_t HOVERING_START = 0x01E19C, HOVERING_IDLE = 0x01E1CE, STANDING_START = 0x01E1E0,
                   STANDING_IDLE = 0x01E206, SLIDING_START = 0x01E214, SLIDING_IDLE = 0x01E23C,
                   ACTOR_H_START = 0x01E24A, ACTOR_H_WAIT = 0x01E27C, ACTOR_H_PLAY = 0x01E2B8,
                   ACTOR_H_FINAL = 0x01E2DC, ACTOR_H_IDLE = 0x01E2F2, ACTOR_S_START = 0x01E304,
                   ACTOR_S_WAIT = 0x01E32A, ACTOR_S_PLAY = 0x01E362, FOLLOWER_START = 0x01E382,
                   FOLLOW_PARENT_HEIGHT = 0x01E3A2;

struct Stage {
    GameMachine m;
    Services s;

    Stage() {
        s.install(m);
        check_bit_6_at_every_action(s);
        // The height pick: its own routine; here it records the call and picks height 2.
        s.stand_in(HOVER, [this](services::ServiceContext& g) {
            g.write16(g.a(4) + HEIGHT, 2);
        });
        m.write16(PIECE + 10, static_cast<uint16_t>(SEQ - 0x100000));
    }
    void pass() {
        m.a(4) = PIECE;
        ASSERT_TRUE(m.call(m.read32(PIECE)));
    }
    void start(uint32_t handler) {
        m.write32(PIECE, handler);
        pass();
    }
    uint32_t handler() const { return m.read32(PIECE); }
    void end_animation() { m.write8(PIECE + ANIM_FLAGS, 0x80); }
};

struct FirstPass {
    uint32_t start, record;
    uint16_t action;
    bool creates_follower, hovers;
    uint8_t byte_117;
    uint32_t vel_x, next;
};

// Every piece is set up and drawn in its first pass; the hovering ones make their follower
// (priority $9013, parent = the piece) and hover already then.
TEST(StageTwoPieces, FirstPassSetsUpDrawsAndHandsOnToTheNextHandler) {
    const FirstPass cases[] = {
        {HOVERING_START, 0x01E3EA, 0x148, true, true, 0, 0, HOVERING_IDLE},
        {STANDING_START, 0x01E3F8, 0x14C, false, false, 0x84, 0, STANDING_IDLE},
        {SLIDING_START, 0x01E414, 0x14E, false, false, 0, 0xFFFFE000, SLIDING_IDLE},
        {ACTOR_H_START, 0x01E3EA, 0x148, true, true, 0, 0, ACTOR_H_WAIT},
        {ACTOR_S_START, 0x01E3F8, 0x14C, false, false, 0x84, 0, ACTOR_S_WAIT},
    };
    for (const FirstPass& c : cases) {
        SCOPED_TRACE(c.start);
        Stage t;
        t.m.write16(SEQ + SEQ_PHASE, 0x0203);
        t.m.d(0) = 0xABCD0000;
        t.start(c.start);
        EXPECT_EQ(t.s.records(), std::vector<uint32_t>{c.record});
        EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{c.action});
        EXPECT_FALSE(t.s.action_without_bit_6());
        EXPECT_EQ(t.m.d(0) >> 16, 0xABCDu);  // only the low word takes the action
        if (c.creates_follower) {
            EXPECT_EQ(t.s.created(), (std::vector<Created>{{FOLLOWER_START, 0x9013, PIECE}}));
        } else {
            EXPECT_TRUE(t.s.created().empty());
        }
        EXPECT_EQ(t.s.count(HOVER), c.hovers ? 1 : 0);
        EXPECT_EQ(t.m.read8(PIECE + BYTE_117), c.byte_117);
        EXPECT_EQ(t.m.read32(PIECE + VEL_X), c.vel_x);
        EXPECT_EQ(t.s.count(UPDATE), 1);
        EXPECT_EQ(t.s.count(DISPLAY), 1);
        EXPECT_EQ(t.handler(), c.next);
    }
}

// The plain pieces keep their handler and are drawn every pass; they never read the parent, so a
// parent word naming any block (a timed sequence's task) changes nothing. The sliding piece moves
// one pixel left per eight passes.
TEST(StageTwoPieces, PlainPiecesRepeatTheirPassWhateverTheParent) {
    for (uint32_t start : {HOVERING_START, STANDING_START, SLIDING_START}) {
        SCOPED_TRACE(start);
        Stage t;
        t.m.write16(PIECE + 10, 0x0204);  // a parent block whose +132 is not a phase
        t.m.write32(PIECE + POS_X, 100u << 16);
        t.start(start);
        const uint32_t idle = t.handler();
        for (int i = 0; i < 7; ++i) t.pass();
        EXPECT_EQ(t.handler(), idle);
        EXPECT_EQ(t.s.count(DISPLAY), 8);
        EXPECT_EQ(t.s.count(HOVER), start == HOVERING_START ? 8 : 0);
        EXPECT_EQ(t.m.read32(PIECE + POS_X), start == SLIDING_START ? 99u << 16 : 100u << 16);
    }
}

TEST(HoveringActor, WaitsForPhase0204PlaysItOnceThenKeepsTheLastAction) {
    Stage t;
    t.m.write16(SEQ + SEQ_PHASE, 0x0203);
    t.start(ACTOR_H_START);
    for (int i = 0; i < 3; ++i) t.pass();
    EXPECT_EQ(t.handler(), ACTOR_H_WAIT);
    EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x148});

    t.m.write16(SEQ + SEQ_PHASE, 0x0204);
    t.pass();  // the one-off action starts in this pass and the piece is still drawn
    EXPECT_EQ(t.s.actions(), (std::vector<uint16_t>{0x148, 0x149}));
    EXPECT_EQ(t.handler(), ACTOR_H_PLAY);
    t.pass();
    EXPECT_EQ(t.handler(), ACTOR_H_PLAY);

    t.end_animation();
    t.pass();  // the end is seen after drawing; $14A waits for the next pass
    EXPECT_EQ(t.handler(), ACTOR_H_FINAL);
    EXPECT_EQ(t.s.actions().size(), 2u);
    t.pass();
    EXPECT_EQ(t.s.actions(), (std::vector<uint16_t>{0x148, 0x149, 0x14A}));
    EXPECT_EQ(t.handler(), ACTOR_H_IDLE);
    t.end_animation();
    t.pass();
    EXPECT_EQ(t.handler(), ACTOR_H_IDLE);
    // Every pass hovered and drew: set-up, 3 waits, 0204, play, end, final, idle.
    EXPECT_EQ(t.s.count(HOVER), 9);
    EXPECT_EQ(t.s.count(DISPLAY), 9);
    EXPECT_FALSE(t.s.action_without_bit_6());
}

TEST(StandingActor, PlaysItsActionAtPhase0204AndEndsTheNextPassAfterTheAnimation) {
    Stage t;
    t.m.write16(SEQ + SEQ_PHASE, 0x0204);  // already at $0204 in its first pass
    t.start(ACTOR_S_START);
    EXPECT_EQ(t.s.actions(), (std::vector<uint16_t>{0x14C, 0x14D}));
    EXPECT_EQ(t.handler(), ACTOR_S_PLAY);
    EXPECT_EQ(t.s.count(DISPLAY), 1);
    t.pass();
    EXPECT_EQ(t.handler(), ACTOR_S_PLAY);
    t.end_animation();
    t.pass();
    EXPECT_EQ(t.handler(), REMOVE_TASK);
    EXPECT_EQ(t.s.count(DISPLAY), 3);  // drawn in the pass in which the end was seen
    EXPECT_EQ(t.s.count(HOVER), 0);
    EXPECT_FALSE(t.s.action_without_bit_6());
}

TEST(StandingActor, KeepsItsFirstActionWhileThePhaseIsNot0204) {
    Stage t;
    t.m.write16(SEQ + SEQ_PHASE, 0x0203);
    t.start(ACTOR_S_START);
    t.end_animation();  // the end of the first action means nothing while waiting
    for (int i = 0; i < 4; ++i) t.pass();
    EXPECT_EQ(t.handler(), ACTOR_S_WAIT);
    EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x14C});
    EXPECT_EQ(t.s.count(DISPLAY), 5);
}

TEST(HeightFollower, FirstPassCopiesTheParentsWholeHeightLong) {
    Stage t;
    constexpr uint32_t PARENT = 0x100600;
    t.m.write16(PIECE + 10, static_cast<uint16_t>(PARENT - 0x100000));
    t.m.write32(PARENT + HEIGHT, 0x0002ABCD);
    t.start(FOLLOWER_START);
    EXPECT_EQ(t.s.records(), std::vector<uint32_t>{0x01E406});
    EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x14B});
    EXPECT_FALSE(t.s.action_without_bit_6());
    EXPECT_EQ(t.m.read32(PIECE + HEIGHT), 0x0002ABCDu);
    EXPECT_EQ(t.handler(), FOLLOW_PARENT_HEIGHT);
    EXPECT_EQ(t.s.count(DISPLAY), 1);
}

// Inside the display call at $01E2FC: a long from (A6 + $4E75), taken at the even address, goes
// to (A2)+, then the standing actor's set-up starts with the A4 at hand.
TEST(HoveringActorMidEntry, MovesALongToA2AndStartsTheStandingActorSetUp) {
    Stage t;
    t.m.a(4) = PIECE;
    t.m.a(6) = 0x10C001 - 0x4E75;
    t.m.a(2) = 0x10D000;
    t.m.write32(0x10C000, 0x80112233);
    t.m.run_block(0x01E300);
    EXPECT_EQ(t.m.read32(0x10D000), 0x80112233u);
    EXPECT_EQ(t.m.a(2), 0x10D004u);
    EXPECT_EQ(t.m.a(0), 0x01E3F8u);
    EXPECT_EQ(pending_call(t.m), (RecordedCall{INIT_OBJECT, 0x01E30E}));
}

}  // namespace
