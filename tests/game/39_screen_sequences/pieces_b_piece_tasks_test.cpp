// Piece tasks of variant B and the piece set-up family: every family member's record, action
// and next handler; the follower's three stages through its parent link; the delayed piece's
// colour sequence; the repeating piece's play, pause and restart, also across a budget exit.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "39_screen_sequences/piece_sequence_services.h"

namespace {

using namespace stage_objects;
using namespace scene_menu;

constexpr uint32_t LEAD = 0x100800, LEAD_MOVING = 128, PARENT = 10;
constexpr uint32_t FOLLOWER_WAIT = 0x01EE88, FOLLOWER_MEET = 0x01EEA0, FOLLOWER_RIDE = 0x01EECC;
constexpr uint32_t DELAYED = 0x01EEEA, DELAYED_WAIT = 0x01EF10, DELAYED_IDLE = 0x01EF30;
constexpr uint32_t REPEATING = 0x01EF3E, REPEATING_PLAY = 0x01EF5E, REPEATING_PAUSE = 0x01EF82;

struct Pieces {
    GameMachine m;
    SceneServices s;

    Pieces() {
        piece_sequence::install(m, s);
        m.a(4) = TASK;
        m.write8(TASK + OBJECT_FLAGS, 0);
        m.write16(TASK + PARENT, static_cast<uint16_t>(LEAD - 0x100000));
    }
    void pass() {
        m.a(4) = TASK;
        ASSERT_TRUE(m.call(m.read32(TASK + HANDLER)));
    }
    uint32_t handler() { return m.read32(TASK + HANDLER); }
};

// Each member sets itself up in its first pass without moving or drawing, then its next handler
// updates and draws it every pass.
TEST(PieceSetUpFamily, RecordActionAndNextHandler) {
    struct Member {
        uint32_t entry, record;
        uint16_t action;
        uint32_t next;
    };
    for (const Member f : {Member{0x01EE66, 0x01EFEC, 0x165, FOLLOWER_WAIT},
                           Member{0x01EF8C, 0x01F016, 0x168, 0x01EFD0},
                           Member{0x01EFAE, 0x01F016, 0x169, 0x01EFD0},
                           Member{0x01F1A6, 0x01F280, 0x160, 0x01F272},
                           Member{0x01F1C8, 0x01F280, 0x162, 0x01F272},
                           Member{0x01F1EA, 0x01F280, 0x161, 0x01F272},
                           Member{0x01F20C, 0x01F28E, 0x163, 0x01F272},
                           Member{0x01F22E, 0x01F28E, 0x164, 0x01F272},
                           Member{0x01F250, 0x01F28E, 0x166, 0x01F272}}) {
        SCOPED_TRACE(f.entry);
        Pieces p;
        p.m.write32(TASK + HANDLER, f.entry);
        p.pass();
        EXPECT_EQ(p.s.records(), (std::vector<uint32_t>{f.record}));
        EXPECT_EQ(p.s.actions(), (std::vector<uint16_t>{f.action}));
        EXPECT_FALSE(p.s.action_without_bit_6());
        EXPECT_EQ(p.s.count(UPDATE) + p.s.count(DISPLAY), 0);
        EXPECT_EQ(p.handler(), f.next);
        if (f.next == FOLLOWER_WAIT) continue;  // the follower's later passes are below
        p.pass();
        p.pass();
        EXPECT_EQ(p.s.count(UPDATE), 2);
        EXPECT_EQ(p.s.count(DISPLAY), 2);
        EXPECT_EQ(p.handler(), f.next);
        EXPECT_EQ(p.s.actions().size(), 1u);
    }
}

TEST(PiecesBFollower, WaitsForTheLeadToMoveThenForEqualXWordsThenRides) {
    Pieces p;
    p.m.write32(TASK + HANDLER, FOLLOWER_WAIT);
    p.m.write16(LEAD + LEAD_MOVING, 0);
    p.m.write32(LEAD + POS_X, 0x00800000);  // equal words do not matter before the lead moves
    p.m.write32(TASK + POS_X, 0x00801234);
    p.pass();
    p.pass();
    EXPECT_EQ(p.handler(), FOLLOWER_WAIT);
    EXPECT_EQ(p.s.count(DISPLAY), 2);
    EXPECT_TRUE(p.s.actions().empty());

    p.m.write16(LEAD + LEAD_MOVING, 0xFFFF);
    p.m.write32(LEAD + POS_X, 0x00100000);
    p.pass();  // goes on to the meet test in the same pass: words differ
    EXPECT_EQ(p.handler(), FOLLOWER_MEET);
    EXPECT_TRUE(p.s.actions().empty());
    EXPECT_EQ(p.s.count(DISPLAY), 3);

    p.m.write32(LEAD + POS_X, 0x0080FFFF);  // only the integer words are compared
    p.pass();
    EXPECT_EQ(p.s.actions(), (std::vector<uint16_t>{0x166}));
    EXPECT_FALSE(p.s.action_without_bit_6());
    EXPECT_EQ(p.handler(), FOLLOWER_RIDE);
    EXPECT_EQ(p.m.read32(TASK + POS_X), 0x00801234u);
    EXPECT_EQ(p.s.count(DISPLAY), 4);

    p.m.write32(LEAD + POS_X, 0x00A00000);
    p.pass();
    EXPECT_EQ(p.m.read32(TASK + POS_X), 0x00A01234u) << "the x word taken, its fraction kept";
    EXPECT_EQ(p.s.count(UPDATE), 5);
    EXPECT_EQ(p.s.count(DISPLAY), 5);
    EXPECT_EQ(p.handler(), FOLLOWER_RIDE);
    EXPECT_EQ(p.s.actions().size(), 1u);
}

TEST(PiecesBFollower, ANeverEqualXWordKeepsItWaiting) {
    Pieces p;
    p.m.write32(TASK + HANDLER, FOLLOWER_MEET);
    p.m.write16(LEAD + LEAD_MOVING, 0xFFFF);
    p.m.write32(TASK + POS_X, 0x00810000);
    p.m.write32(LEAD + POS_X, 0x00800000);
    for (int i = 0; i < 5; ++i) p.pass();
    EXPECT_EQ(p.handler(), FOLLOWER_MEET);
    EXPECT_TRUE(p.s.actions().empty());
    EXPECT_EQ(p.s.count(DISPLAY), 5);
}

TEST(PiecesBDelayedPiece, StartsItsSequenceInTheSixthPassAfterItsFirst) {
    Pieces p;
    p.m.write32(TASK + HANDLER, DELAYED);
    p.pass();
    EXPECT_EQ(p.s.records(), (std::vector<uint32_t>{0x01EFFA}));
    EXPECT_EQ(p.s.actions(), (std::vector<uint16_t>{0x164}));
    EXPECT_FALSE(p.s.action_without_bit_6());
    EXPECT_EQ(p.handler(), DELAYED_WAIT);
    EXPECT_EQ(p.m.read16(TASK + COUNTDOWN), 5);
    EXPECT_EQ(p.s.count(DISPLAY), 1) << "the count is stepped and the piece drawn in its first pass";
    for (int i = 1; i <= 5; ++i) {
        p.pass();
        EXPECT_TRUE(p.s.palette.empty()) << i;
    }
    p.pass();
    EXPECT_EQ(p.s.palette, (std::vector<PaletteCall>{{START_SEQUENCE, 0xBD, 4, 0xBD}}));
    EXPECT_EQ(p.handler(), DELAYED_IDLE);
    EXPECT_EQ(p.s.count(DISPLAY), 7);
    p.pass();
    EXPECT_EQ(p.s.palette.size(), 1u);
    EXPECT_EQ(p.s.count(DISPLAY), 8);
}

// Only the borrow of the count starts the sequence ($8000 steps to $7FFF with an overflow).
TEST(PiecesBDelayedPiece, WaitEndsOnTheBorrowOnly) {
    for (const uint16_t count : {uint16_t{0}, uint16_t{1}, uint16_t{0x8000}}) {
        SCOPED_TRACE(count);
        Pieces p;
        p.m.write32(TASK + HANDLER, DELAYED_WAIT);
        p.m.write16(TASK + COUNTDOWN, count);
        p.pass();
        EXPECT_EQ(p.s.palette.size(), count == 0 ? 1u : 0u);
        EXPECT_EQ(p.handler(), count == 0 ? DELAYED_IDLE : DELAYED_WAIT);
        EXPECT_EQ(p.s.count(DISPLAY), 1);
    }
}

TEST(PiecesRepeatingPiece, PlaysPausesUnseenFor120PassesAndRestartsFromItsRecord) {
    Pieces p;
    p.m.write32(TASK + HANDLER, REPEATING);
    p.pass();
    EXPECT_EQ(p.handler(), REPEATING_PLAY);
    EXPECT_EQ(p.s.count(DISPLAY), 1) << "the play test runs in the first pass";
    p.pass();
    p.pass();
    EXPECT_EQ(p.s.count(DISPLAY), 3);

    p.m.write8(TASK + ANIM_FLAGS, 0x80);  // the object core ends the animation
    p.m.write32(TASK + POS_X, 0x00420000);
    p.pass();
    EXPECT_EQ(p.handler(), REPEATING_PAUSE);
    EXPECT_EQ(p.m.read16(TASK + COUNTDOWN), 119);
    EXPECT_EQ(p.s.count(DISPLAY), 3) << "not drawn from the end of the animation on";
    int pauses = 0;
    while (p.handler() == REPEATING_PAUSE && pauses < 200) {
        p.pass();
        ++pauses;
    }
    EXPECT_EQ(pauses, 120);
    EXPECT_EQ(p.s.records(), (std::vector<uint32_t>{0x01F008, 0x01F008}));
    EXPECT_EQ(p.s.actions(), (std::vector<uint16_t>{0x167, 0x167}));
    EXPECT_FALSE(p.s.action_without_bit_6());
    EXPECT_EQ(p.handler(), REPEATING_PLAY);
    EXPECT_EQ(p.s.count(DISPLAY), 4) << "drawn again in the restart pass";
    EXPECT_EQ(p.m.read16(TASK + COUNTDOWN), 0xFFFF);
}

// With the budget used up the back-edge stores the restart as the next PC; the next call starts
// there with the count at $FFFF and sets the piece up again.
TEST(PiecesRepeatingPiece, BudgetExitAtTheRestartResumesThere) {
    Pieces p;
    p.m.write32(TASK + HANDLER, REPEATING_PAUSE);
    p.m.write16(TASK + COUNTDOWN, 0);
    p.m.a(4) = TASK;
    p.m.run_block(REPEATING_PAUSE, 0);
    EXPECT_EQ(p.m.pc(), REPEATING);
    EXPECT_EQ(p.m.read16(TASK + COUNTDOWN), 0xFFFF);
    EXPECT_TRUE(p.s.records().empty());

    p.m.run_block(REPEATING);
    EXPECT_EQ(pending_call(p.m), (RecordedCall{INIT_OBJECT, 0x01EF48}));
    EXPECT_EQ(p.m.a(0), 0x01F008u);
    EXPECT_EQ(p.m.read16(TASK + COUNTDOWN), 0xFFFF);

    // With the budget open the borrow runs on into the restart in the same call.
    p.m.write16(TASK + COUNTDOWN, 0);
    p.m.run_block(REPEATING_PAUSE);
    EXPECT_EQ(pending_call(p.m), (RecordedCall{INIT_OBJECT, 0x01EF48}));
    EXPECT_EQ(p.m.read16(TASK + COUNTDOWN), 0xFFFF);
}

// Only the borrow of the count ends the pause ($8000 steps to $7FFF with an overflow).
TEST(PiecesRepeatingPiece, PauseEndsOnTheBorrowOnly) {
    struct Case {
        uint16_t count;
        bool restarts;
    };
    for (const Case c : {Case{0, true}, Case{1, false}, Case{0x8000, false}, Case{0xFFFF, false}}) {
        SCOPED_TRACE(c.count);
        Pieces p;
        p.m.write32(TASK + HANDLER, REPEATING_PAUSE);
        p.m.write16(TASK + COUNTDOWN, c.count);
        p.pass();
        EXPECT_EQ(p.m.read16(TASK + COUNTDOWN), static_cast<uint16_t>(c.count - 1));
        EXPECT_EQ(p.handler(), c.restarts ? REPEATING_PLAY : REPEATING_PAUSE);
        EXPECT_EQ(p.s.records().size(), c.restarts ? 1u : 0u);
        EXPECT_EQ(p.s.count(DISPLAY), c.restarts ? 1 : 0);
    }
}

}  // namespace
