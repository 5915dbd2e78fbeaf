// Scene 27's speaker with its jitter and talk overlays, and the three closing pieces.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "44_scene_objects_3/scene_services.h"

namespace {

using namespace scene_objects_3;

// The speaker's states in running order: set-up, wait for the controller's step 2, talk while the
// text runs, the 60-pass leave, then shown for good. The tests start a state by its address, so
// each can be checked without playing the ones before it.
constexpr uint32_t SPEAKER_INIT = 0x02778E, SPEAKER_WAIT = 0x0277C6, SPEAKER_TALK = 0x027808,
                   SPEAKER_LEAVE = 0x02784A, SPEAKER_SHOWN = 0x027868;
constexpr uint32_t JITTER_INIT = 0x027876, JITTER_STEP = 0x027896, TALK_INIT = 0x0278E6, TALK_WAIT = 0x0278F6,
                   TALK_PLAY = 0x027920;
constexpr uint32_t PIECE_A_INIT = 0x027988, PIECE_B_INIT = 0x0279B6, PIECE_C_INIT = 0x0279FA, PIECE_SHOW = 0x027A42;
constexpr uint32_t SPEAKER_RECORD = 0x027978, SPEAKER_MESSAGES = 0x02782A, PIECE_RECORD = 0x027A58,
                   ACTIONS_B = 0x0279E4, ACTIONS_C = 0x027A2C;
// The speaker is the object, its parent the controller; the overlays' parent is the speaker.
constexpr uint32_t SPEAKER = OBJECT, OVERLAY = SECOND_OBJECT;

// Links the three blocks before a state runs: the speaker takes its step from the controller, and
// the overlays take position and status from the speaker. The link at +10 is a word, hence the
// cast to the low half of the address.
struct Scene27Objects : SceneServices {
    Scene27Objects() {
        m.write16(SPEAKER + 10, static_cast<uint16_t>(CONTROLLER));
        m.write16(OVERLAY + 10, static_cast<uint16_t>(SPEAKER));
    }
};

TEST(Scene27Speaker, InitAndWaitForStep2) {
    Scene27Objects t;
    // A value that is not 0 beforehand, so the 0 read below must have been written by the set-up.
    t.m.write16(SPEAKER + STEP, 0x4444);
    t.start(SPEAKER_INIT, SPEAKER);
    EXPECT_EQ(t.take(), (std::vector<Event>{init(SPEAKER_RECORD), action(0x170), create(JITTER_INIT, 0x9020, SPEAKER)}));
    EXPECT_EQ(t.m.read16(SPEAKER + STEP), 0);
    EXPECT_EQ(t.handler(SPEAKER), SPEAKER_WAIT);
    // Steps other than 2 (also 3, which the speaker may never have seen as 2) keep it waiting, shown.
    for (uint16_t step : {0, 1, 3, 0x8002}) {
        // $8002 has the low byte 2, so a compare of the byte alone would start the line too early.
        t.m.write16(CONTROLLER + STEP, step);
        t.pass(SPEAKER);
        EXPECT_EQ(t.take(), (std::vector<Event>{update(), display()})) << step;
        EXPECT_EQ(t.handler(SPEAKER), SPEAKER_WAIT);
    }
}

TEST(Scene27Speaker, LineAndLeave) {
    Scene27Objects t;
    t.m.write16(FIGHTER_TYPE, 4);
    // Type 4 picks byte 4 of the table, so the patched $1D must come back as the message number.
    patch_byte(t.m, SPEAKER_MESSAGES + 4, 0x1D);
    t.m.write16(CONTROLLER + STEP, 2);
    t.m.write16(SKIP_REQUEST, 0xFFFF);
    // One result is used per pass, the first already in the pass that starts the message. SIGNAL
    // follows them: 1 while typing, $FFFE in a page pause, $FFFF at the text's end. The talk
    // overlay reads this word, so the values are a contract between the two objects.
    t.steps = {TYPED, PAUSING, PAGE_DONE, TEXT_END};
    t.start(SPEAKER_WAIT, SPEAKER);
    EXPECT_EQ(t.m.read16(SKIP_REQUEST), 0);
    EXPECT_EQ(t.take(), (std::vector<Event>{message(3, 0x1D), create(TALK_INIT, 0x9030, SPEAKER), service(READ_INPUTS),
                                            step(), update(), display()}));
    EXPECT_EQ(t.m.read16(SPEAKER + SIGNAL), 1);
    EXPECT_EQ(t.handler(SPEAKER), SPEAKER_TALK);
    t.pass(SPEAKER);
    EXPECT_EQ(t.m.read16(SPEAKER + SIGNAL), 0xFFFE);
    t.pass(SPEAKER);  // a page pause that runs out keeps the talk
    EXPECT_EQ(t.handler(SPEAKER), SPEAKER_TALK);
    t.take();
    t.pass(SPEAKER);
    EXPECT_EQ(t.m.read16(SPEAKER + SIGNAL), 0xFFFF);
    EXPECT_EQ(t.m.read32(SPEAKER + 56), 0xFFFF0000u);
    EXPECT_EQ(t.m.read16(SPEAKER + COUNTDOWN), 59);
    EXPECT_EQ(t.handler(SPEAKER), SPEAKER_LEAVE);
    EXPECT_EQ(t.take(), (std::vector<Event>{service(READ_INPUTS), step(), update(), display()}));
    // The count of 59 reaches 0 after these 59 passes, and the controller must not have been told
    // yet. The next pass borrows and writes $FFFE to the controller's SIGNAL.
    for (int n = 1; n < 60; ++n) t.pass(SPEAKER);
    EXPECT_EQ(t.m.read16(CONTROLLER + SIGNAL), 0);
    t.take();
    t.pass(SPEAKER);
    EXPECT_EQ(t.m.read16(CONTROLLER + SIGNAL), 0xFFFE);
    EXPECT_EQ(t.handler(SPEAKER), SPEAKER_SHOWN);
    EXPECT_EQ(t.take(), (std::vector<Event>{update(), display()}));
    t.pass(SPEAKER);
    EXPECT_EQ(t.take(), (std::vector<Event>{update(), display()}));
    // The speaker's own SIGNAL stays at the end value while it is shown, so the talk overlay
    // cannot start again.
    EXPECT_EQ(t.m.read16(SPEAKER + SIGNAL), 0xFFFF);
}

// The speaker's line number is read with a signed word index.
TEST(Scene27Speaker, MessageIndexIsSigned) {
    Scene27Objects t;
    t.m.write16(FIGHTER_TYPE, 0xFFFE);  // the byte two in front: the RTS's $4E
    t.m.write16(CONTROLLER + STEP, 2);
    t.start(SPEAKER_WAIT, SPEAKER);
    EXPECT_EQ(t.take().at(0), message(3, 0x4E));
}

// The phases advance by 128 before they are read; bit 8 of each is the x offset and the height.
TEST(Scene27Overlays, JitterPattern) {
    Scene27Objects t;
    t.m.write16(SPEAKER + 32, 0x0050);
    t.m.write16(SPEAKER + 36, 0x0060);
    // Marks the word right behind x. It must survive, which shows that x is stored as a word and
    // not as a long.
    t.m.write16(OVERLAY + 34, 0x1234);
    // Phase 1 starts at $100 and phase 2 at $80. The first step makes them $180 and $100, both
    // with bit 8 set, so x is $50 + 1 and the height 1. One step later phase 1 goes from $180 to
    // $200, which is 0 in 9 bits, and x falls back to $50.
    t.m.write16(OVERLAY + STEP, 0x0100);
    t.m.write16(OVERLAY + SIGNAL, 0x0080);
    t.start(JITTER_INIT, OVERLAY);
    EXPECT_EQ(t.take(), (std::vector<Event>{init(SPEAKER_RECORD), action(0x171), update(), display()}));
    EXPECT_EQ(t.handler(OVERLAY), JITTER_STEP);
    const uint16_t xs[] = {0x51, 0x50, 0x50, 0x51}, heights[] = {1, 1, 0, 0};
    const uint16_t phases_1[] = {0x180, 0x000, 0x080, 0x100}, phases_2[] = {0x100, 0x180, 0x000, 0x080};
    for (int n = 0; n < 4; ++n) {
        // The set-up runs on into the first jitter step, so round 0 checks that pass and runs none
        // of its own.
        if (n) t.pass(OVERLAY);
        EXPECT_EQ(t.m.read16(OVERLAY + 32), xs[n]) << n;
        EXPECT_EQ(t.m.read16(OVERLAY + 40), heights[n]) << n;
        EXPECT_EQ(t.m.read16(OVERLAY + 36), 0x60);
        EXPECT_EQ(t.m.read16(OVERLAY + STEP), phases_1[n]) << n;
        EXPECT_EQ(t.m.read16(OVERLAY + SIGNAL), phases_2[n]) << n;
    }
    EXPECT_EQ(t.m.read16(OVERLAY + 34), 0x1234);
    // Phases beyond 9 bits count only in their low 9 bits.
    t.m.write16(OVERLAY + STEP, 0xFF80);
    t.pass(OVERLAY);
    EXPECT_EQ(t.m.read16(OVERLAY + STEP), 0);
    EXPECT_EQ(t.m.read16(OVERLAY + 32), 0x50);
}

TEST(Scene27Overlays, TalkOverlayFollowsTheSpeakersStatus) {
    Scene27Objects t;
    t.m.write16(SPEAKER + 32, 0x0011);
    t.m.write16(SPEAKER + 36, 0x0022);
    t.m.write16(SPEAKER + 40, 0x0033);
    // With the speaker in a page pause the set-up ends in the wait, with no action started and
    // nothing displayed.
    t.m.write16(SPEAKER + SIGNAL, 0xFFFE);
    t.start(TALK_INIT, OVERLAY);
    EXPECT_EQ(t.take(), (std::vector<Event>{init(SPEAKER_RECORD)}));
    EXPECT_EQ(t.handler(OVERLAY), TALK_WAIT);
    t.m.write16(SPEAKER + SIGNAL, 1);
    // Status 1 starts the action and copies x, +36 and the height from the speaker in the same
    // pass, so the overlay is in place when it is first displayed.
    t.pass(OVERLAY);
    EXPECT_EQ(t.take(), (std::vector<Event>{action(0x172), update(), display()}));
    EXPECT_EQ(t.m.read16(OVERLAY + 32), 0x11);
    EXPECT_EQ(t.m.read16(OVERLAY + 36), 0x22);
    EXPECT_EQ(t.m.read16(OVERLAY + 40), 0x33);
    EXPECT_EQ(t.handler(OVERLAY), TALK_PLAY);
    // An action that ends in a page pause sends it back to waiting; at the text's end it goes.
    struct Case {
        uint16_t status;
        uint8_t anim;
        uint32_t next;
    };
    // Bit 7 of byte +126 marks the action's end, and until it is set the status is ignored: $7F
    // and $00 both keep playing, even with the text over. Once it is set, $FFFF removes the task
    // and the other two statuses lead back to the wait, where a status of 1 starts the action
    // again.
    for (const Case& c : {Case{1, 0x7F, TALK_PLAY}, Case{0xFFFE, 0x80, TALK_WAIT}, Case{1, 0x80, TALK_WAIT},
                          Case{0xFFFF, 0x80, REMOVE_TASK}, Case{0xFFFF, 0x00, TALK_PLAY}}) {
        // The round before may have left the wait or REMOVE_TASK as the handler, so the state is
        // put back each time.
        t.m.write32(OVERLAY, TALK_PLAY);
        t.m.write16(SPEAKER + SIGNAL, c.status);
        // The byte is written from inside the update, so a state that tested it before the call
        // would see the value of the round before and fail the second case.
        t.calls.stand_in(UPDATE_OBJECT, [&](services::ServiceContext& g) {
            t.events.push_back(update());
            g.write8(OVERLAY + 126, c.anim);
        });
        t.pass(OVERLAY);
        EXPECT_EQ(t.handler(OVERLAY), c.next) << c.status << " " << int(c.anim);
    }
    // Waiting with the text ended: never plays again, never shown.
    t.m.write32(OVERLAY, TALK_WAIT);
    t.take();
    t.pass(OVERLAY);
    EXPECT_TRUE(t.take().empty());
    EXPECT_EQ(t.handler(OVERLAY), TALK_WAIT);
}

TEST(Scene27ClosingPieces, ActionsByFighterType) {
    struct Case {
        uint16_t type, b, c;
        std::vector<Event> c_events;
        uint32_t c_next;
    };
    // Type 5 has a zero word in piece c's table: the object is initialised but gets no action, and
    // its task is removed. Piece a uses no table; its action is $DE plus the type, so $E0 for type
    // 2 and $E3 for type 5.
    const Case cases[] = {{2, 0x0150, 0x0160, {init(PIECE_RECORD), action(0x160)}, PIECE_SHOW},
                          {5, 0x0151, 0x0000, {init(PIECE_RECORD)}, REMOVE_TASK}};
    for (const Case& c : cases) {
        Scene27Objects t;
        t.m.write16(FIGHTER_TYPE, c.type);
        t.m.write8(FIGHTER_FLAGS, 0x5A);
        t.m.patch_rom(ACTIONS_B + 2 * c.type, {c.b});
        t.m.patch_rom(ACTIONS_C + 2 * c.type, {c.c});
        t.m.write8(OBJECT + 112, 0x77);
        t.start(PIECE_A_INIT, OBJECT);
        EXPECT_EQ(t.take(), (std::vector<Event>{init(PIECE_RECORD), action(static_cast<uint16_t>(0xDE + c.type))}));
        EXPECT_EQ(t.m.read8(OBJECT + 112), 0x5A);
        EXPECT_EQ(t.handler(OBJECT), PIECE_SHOW);
        // Cleared before the next piece starts, so the flags read later were copied by that piece
        // and not left over from piece a.
        t.m.write8(OBJECT + 112, 0);
        // A marker in the byte behind the flags: a word store at +112 would overwrite it.
        t.m.write8(OBJECT + 113, 0x66);
        t.start(PIECE_B_INIT, OBJECT);
        EXPECT_EQ(t.take(), (std::vector<Event>{init(PIECE_RECORD), action(c.b)}));
        EXPECT_EQ(t.m.read8(OBJECT + 112), 0x5A);
        EXPECT_EQ(t.m.read8(OBJECT + 113), 0x66);
        EXPECT_EQ(t.handler(OBJECT), PIECE_SHOW);
        t.m.write8(OBJECT + 112, 0);
        t.start(PIECE_C_INIT, OBJECT);
        EXPECT_EQ(t.take(), c.c_events) << c.type;
        // The flags are copied even when the piece is about to be removed, so the copy comes
        // before the zero entry ends it.
        EXPECT_EQ(t.m.read8(OBJECT + 112), 0x5A);
        EXPECT_EQ(t.handler(OBJECT), c.c_next);
        t.start(PIECE_SHOW, OBJECT);
        EXPECT_EQ(t.take(), (std::vector<Event>{update(), display()}));
    }
}

// The action tables' index is twice the type as a word, sign-extended.
TEST(Scene27ClosingPieces, TableIndexIsSigned) {
    Scene27Objects t;
    // Doubled as a word, $FFFF is $FFFE, an offset of -2 bytes.
    t.m.write16(FIGHTER_TYPE, 0xFFFF);  // the word in front: piece b's RTS
    t.start(PIECE_B_INIT, OBJECT);
    EXPECT_EQ(t.take().at(1), action(0x4E75));
    t.m.write16(FIGHTER_TYPE, 0x8001);  // doubled: $0002
    t.m.patch_rom(ACTIONS_C + 2, {0x0124});
    t.start(PIECE_C_INIT, OBJECT);
    EXPECT_EQ(t.take().at(1), action(0x0124));
}

TEST(Scene27Objects, EntriesInsideInstructions) {
    Scene27Objects t;
    expect_entries_verified(t, {0x0277A4u, 0x027804u, 0x027866u, 0x027904u, 0x027A00u});
}

}  // namespace
