// The mode-1 sequence's scene pieces: one action each from a record, then update and draw; some
// follow the sequence task's scale, the signal piece tells the sequence task that its animation
// has ended, the sound piece plays a second action and a sound, the vanishing piece ends itself.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "39_screen_sequences/piece_sequence_a_services.h"

namespace {

using namespace stage_objects;
using piece_sequence_a::PieceServices;

constexpr uint32_t PIECE = 0x100400, SEQUENCE = 0x100600;
constexpr uint32_t SCALE = 114, SEQ_SIGNAL = 134;
constexpr uint32_t SCROLL_BLOCK_COUNTER = 0x100A44;
constexpr uint32_t SIGNAL_WAIT = 0x01E764, SIGNAL_IDLE = 0x01E784;
constexpr uint32_t SOUND_FIRST_PLAY = 0x01E7B2, SOUND_SECOND_ACTION = 0x01E7E2, SOUND_SECOND_PLAY = 0x01E7F8,
                   SOUND_IDLE = 0x01E838;
constexpr uint32_t VANISHING_PLAY = 0x01E876;

struct Piece {
    GameMachine m;
    PieceServices s;

    Piece() {
        s.install(m);
        m.write16(PIECE + 10, SEQUENCE - 0x100000);
        m.write16(SEQUENCE + SCALE, 0x00C3);
    }
    void pass() {
        m.a(4) = PIECE;
        ASSERT_TRUE(m.call(m.read32(PIECE)));
    }
    void end_animation() { m.write8(PIECE + ANIM_FLAGS, m.read8(PIECE + ANIM_FLAGS) | 0x80); }
};

struct Start {
    const char* name;
    uint32_t entry, record;
    uint16_t action;
    uint32_t handler;
    bool drawn_first_pass, follows_scale;
    uint32_t handler_when_ended_at_once;  // after a first pass whose update ends the animation
};

constexpr Start STARTS[] = {
    {"trio 1", 0x01E6C2, 0x01E736, 0x155, 0x01E728, false, false, 0x01E728},
    {"trio 2", 0x01E6E4, 0x01E736, 0x156, 0x01E728, false, false, 0x01E728},
    {"trio 3", 0x01E706, 0x01E736, 0x16E, 0x01E728, false, false, 0x01E728},
    {"signal", 0x01E744, 0x01E950, 0x157, SIGNAL_WAIT, true, false, SIGNAL_WAIT},
    {"sound", 0x01E792, 0x01E95E, 0x15D, SOUND_FIRST_PLAY, true, true, SOUND_SECOND_ACTION},
    {"vanishing", 0x01E856, 0x01E95E, 0x15C, VANISHING_PLAY, true, true, REMOVE_TASK},
    {"quad 1", 0x01E8A6, 0x01E96C, 0x158, 0x01E932, true, true, 0x01E932},
    {"quad 2", 0x01E8CA, 0x01E96C, 0x159, 0x01E932, true, true, 0x01E932},
    {"quad 3", 0x01E8EE, 0x01E96C, 0x15A, 0x01E932, true, true, 0x01E932},
    {"quad 4", 0x01E912, 0x01E96C, 0x15B, 0x01E932, true, true, 0x01E932},
    {"single", 0x01E97A, 0x01E9A8, 0x15F, 0x01E99A, true, false, 0x01E99A},
};

TEST(Mode1ScenePieces, FirstPassStartsTheActionAndDrawsAllButTheTrio) {
    for (const Start& c : STARTS) {
        SCOPED_TRACE(c.name);
        Piece t;
        t.m.write32(PIECE, c.entry);
        t.m.write16(PIECE + SCALE, 0x0040);
        t.pass();
        EXPECT_EQ(t.s.records(), std::vector<uint32_t>{c.record});
        EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{c.action});
        EXPECT_FALSE(t.s.action_without_bit_6());
        EXPECT_EQ(t.m.read32(PIECE), c.handler);
        const int drawn = c.drawn_first_pass ? 1 : 0;
        EXPECT_EQ(t.s.count(UPDATE), drawn);
        EXPECT_EQ(t.s.count(DISPLAY), drawn);
        EXPECT_EQ(t.m.read16(PIECE + SCALE), c.follows_scale ? 0x00C3 : 0x0040);
        EXPECT_EQ(t.m.read16(SEQUENCE + SEQ_SIGNAL), 0);
        // Every later pass is update and draw, with the same scale rule.
        t.m.write16(SEQUENCE + SCALE, 0x00D0);
        t.pass();
        EXPECT_EQ(t.s.count(UPDATE), drawn + 1);
        EXPECT_EQ(t.s.count(DISPLAY), drawn + 1);
        EXPECT_EQ(t.m.read16(PIECE + SCALE), c.follows_scale ? 0x00D0 : 0x0040);
    }
}

TEST(Mode1ScenePieces, AnAnimationEndingInTheFirstUpdateMovesOnlyThePiecesThatTestAfterIt) {
    // The signal piece tests before update_object, so it never tells its parent in its first
    // pass; the sound and vanishing pieces test after the draw and move on at once.
    for (const Start& c : STARTS) {
        SCOPED_TRACE(c.name);
        Piece t;
        t.s.animation_ends_in_update = true;
        t.m.write32(PIECE, c.entry);
        t.pass();
        EXPECT_EQ(t.m.read32(PIECE), c.handler_when_ended_at_once);
        EXPECT_EQ(t.m.read16(SEQUENCE + SEQ_SIGNAL), 0);
    }
}

TEST(Mode1ScenePieces, SignalPieceTellsItsParentOnceWhenItsAnimationHasEnded) {
    Piece t;
    t.m.write32(PIECE, SIGNAL_WAIT);
    t.pass();  // still running
    EXPECT_EQ(t.m.read16(SEQUENCE + SEQ_SIGNAL), 0);
    EXPECT_EQ(t.m.read32(PIECE), SIGNAL_WAIT);
    EXPECT_EQ(t.s.count(DISPLAY), 1);

    t.end_animation();
    t.pass();
    EXPECT_EQ(t.m.read16(SEQUENCE + SEQ_SIGNAL), 0xFCFE);
    EXPECT_EQ(t.m.read32(PIECE), SIGNAL_IDLE);
    EXPECT_EQ(t.s.count(UPDATE), 2);  // drawn in the pass that tells, too
    EXPECT_EQ(t.s.count(DISPLAY), 2);

    t.m.write16(SEQUENCE + SEQ_SIGNAL, 0);
    t.pass();
    EXPECT_EQ(t.m.read16(SEQUENCE + SEQ_SIGNAL), 0);
    EXPECT_EQ(t.s.count(DISPLAY), 3);
}

TEST(Mode1ScenePieces, SoundPiecePlaysTwoActionsThenQueuesItsSoundAndSetsTheScrollCounter) {
    Piece t;
    t.m.write32(PIECE, SOUND_FIRST_PLAY);
    t.pass();
    EXPECT_EQ(t.m.read32(PIECE), SOUND_FIRST_PLAY);
    t.end_animation();
    t.pass();
    EXPECT_EQ(t.m.read32(PIECE), SOUND_SECOND_ACTION);
    EXPECT_TRUE(t.s.actions().empty());

    t.m.write16(SEQUENCE + SCALE, 0x00E0);
    t.pass();  // second action, then follow, draw and the end test of the new action
    EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x15E});
    EXPECT_FALSE(t.s.action_without_bit_6());
    EXPECT_EQ(t.m.read32(PIECE), SOUND_SECOND_PLAY);
    EXPECT_EQ(t.m.read16(PIECE + SCALE), 0x00E0);
    EXPECT_EQ(t.s.count(UPDATE), 3);
    EXPECT_EQ(t.s.count(DISPLAY), 3);

    t.pass();
    EXPECT_TRUE(t.s.sounds().empty());
    EXPECT_EQ(t.m.read16(SCROLL_BLOCK_COUNTER), 0);
    t.end_animation();
    t.pass();
    EXPECT_EQ(t.s.sounds(), std::vector<uint16_t>{0x1EEC});
    EXPECT_EQ(t.m.read16(SCROLL_BLOCK_COUNTER), 0x0010);
    EXPECT_EQ(t.m.read32(PIECE), SOUND_IDLE);
    EXPECT_EQ(t.s.count(DISPLAY), 5);  // the sound comes after the draw

    t.m.write16(SEQUENCE + SCALE, 0x00FF);
    t.pass();
    EXPECT_EQ(t.s.sounds().size(), 1u);
    EXPECT_EQ(t.m.read16(PIECE + SCALE), 0x00FF);
    EXPECT_EQ(t.s.count(DISPLAY), 6);
}

TEST(Mode1ScenePieces, SoundPieceKeepsTheUpperHalfOfD0) {
    Piece t;
    t.m.write32(PIECE, SOUND_SECOND_PLAY);
    t.m.d(0) = 0xABCD0000;
    t.end_animation();
    t.pass();
    EXPECT_EQ(t.m.d(0), 0xABCD1EECu);
}

TEST(Mode1ScenePieces, VanishingPieceEndsItselfAfterTheDrawOfThePassItsAnimationEnds) {
    Piece t;
    t.m.write32(PIECE, VANISHING_PLAY);
    t.pass();
    EXPECT_EQ(t.m.read32(PIECE), VANISHING_PLAY);
    t.end_animation();
    t.pass();
    EXPECT_EQ(t.m.read32(PIECE), REMOVE_TASK);
    EXPECT_EQ(t.s.count(DISPLAY), 2);
    EXPECT_EQ(t.s.count(REMOVE_TASK), 0);
}

TEST(Mode1ScenePieces, SignalGoesToTheBlockThatTheParentWordNames) {
    // A parent word of $0600 names $100600; the signal lands there and nowhere else.
    Piece t;
    t.m.write16(PIECE + 10, 0x0800);
    t.m.write32(PIECE, SIGNAL_WAIT);
    t.end_animation();
    t.pass();
    EXPECT_EQ(t.m.read16(0x100800 + SEQ_SIGNAL), 0xFCFE);
    EXPECT_EQ(t.m.read16(SEQUENCE + SEQ_SIGNAL), 0);
}

}  // namespace
