// The set-33 master's opening: backdrop and claims, the fighter of the side in play with its
// palette and the departing figure, the opening palettes, the waits, the first message, the
// send-off in phase 3 and the cleared message box once the departing figure has reported.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "42_scene_objects_1/result_scene_fixture.h"

namespace {

using namespace result_scene;

constexpr uint32_t START = 0x024662, FIGHTER_PALETTES = 0x0246EA, LATCH = 0x024752,
                   OPENING_PALETTES = 0x024766, WAIT_OPENING = 0x0247D6, BEGIN_MESSAGE = 0x0247E8,
                   MESSAGE_STEP = 0x0247F8, HOLD = 0x024816, SEND_OFF = 0x02484E,
                   AWAIT_DEPARTURE = 0x02486C, CLEAR_STAGE = 0x024892;
constexpr uint32_t FIGHTER_PALETTE_BYTES = 0x025872, FIGHTER_PALETTE_WORDS = 0x02589E,
                   FIRST_MESSAGES = 0x024842;
constexpr uint32_t SIDE_INDEX_1 = 0x10561C, SIDE_INDEX_2 = 0x10561E, FLAGS_INIT_1 = 0x105624,
                   FLAGS_INIT_2 = 0x105625;

struct Set33 : SceneMaster {
    Set33() { m.write32(MASTER, START); }
};

TEST(Set33Opening, FirstTurnBuildsTheBackdrop) {
    Set33 t;
    t.m.write16(PALETTE_SET, 0x8021);
    t.m.write16(EXIT_CODE, 0x1234);
    t.m.write16(MASTER + PHASE, 5);
    t.pass();
    EXPECT_EQ(t.palette_sets(), std::vector<uint16_t>{0x8021});
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{0x022D1A, 0x9FF1, 0}, {0x022D3C, 0x9FF2, 0},
                                                 {0x022D5E, 0x9FF3, 0}, {0x022D80, 0x9FF4, 0}}));
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 0xFB);
    EXPECT_EQ(t.m.read8(SCREEN_STATE_REQUEST), 0xFF);
    EXPECT_EQ(t.phase(), 0);
    EXPECT_EQ(t.claims(), (std::vector<uint32_t>{0x00000000, 0x0076000E}));
    EXPECT_EQ(t.m.read16(EXIT_CODE), 0x0034);
    EXPECT_EQ(t.handler(), FIGHTER_PALETTES);
}

// The side in play, the fighter's palette (table byte + flags, low byte only; the high byte of
// D1 as the handler found it), $A6 and $A7, and the departing figure.
TEST(Set33Opening, SecondTurnFighterPalettes) {
    struct Case {
        uint16_t sides, index_1, index_2;
        uint8_t flags_1, flags_2;
        uint32_t d1_before;
        uint16_t fighter, key;
    };
    const Case cases[] = {
        {1, 2, 5, 0x01, 0x02, 0x00000000, 2, 0x0031},
        {3, 2, 5, 0x01, 0x02, 0x00000000, 5, 0x0062},
        {0, 2, 5, 0x01, 0xF0, 0x00007700, 5, 0x7750},
    };
    for (const Case& c : cases) {
        Set33 t;
        t.m.patch_rom(FIGHTER_PALETTE_BYTES, {0x1020, 0x3040, 0x5060, 0x7080});
        t.m.write16(MATCH_PLAYER_SIDES, c.sides);
        t.m.write16(SIDE_INDEX_1, c.index_1);
        t.m.write16(SIDE_INDEX_2, c.index_2);
        t.m.write8(FLAGS_INIT_1, c.flags_1);
        t.m.write8(FLAGS_INIT_2, c.flags_2);
        t.m.d(1) = c.d1_before;
        t.m.write32(MASTER, FIGHTER_PALETTES);
        t.pass();
        EXPECT_EQ(t.m.read16(FIGHTER_INDEX), c.fighter);
        EXPECT_EQ(t.m.read8(FIGHTER_FLAGS), c.sides == 1 ? c.flags_1 : c.flags_2);
        EXPECT_EQ(t.claims(), (std::vector<uint32_t>{static_cast<uint32_t>(c.key) << 16 | 14, 0x00A6000E, 0x00A7000E}));
        EXPECT_EQ(t.s.created(), (std::vector<Created>{{0x024C96, 0x9010, MASTER}}));
        EXPECT_EQ(t.handler(), LATCH);
    }
}

// The opening palettes: the fighter's palette and word with the flags added into their low
// bytes, $A6 and $A7 by sequence 6, sound $37 and the first countdown step.
TEST(Set33Opening, OpeningPalettes) {
    Set33 t;
    t.m.patch_rom(FIGHTER_PALETTE_BYTES, {0x1020, 0x30F0});
    t.m.patch_rom(FIGHTER_PALETTE_WORDS, {0x0100, 0x0200, 0x0300, 0x04FF});
    t.m.write16(FIGHTER_INDEX, 3);
    t.m.write8(FIGHTER_FLAGS, 0x11);
    t.m.write32(MASTER, OPENING_PALETTES);
    t.pass();
    EXPECT_EQ(t.phase(), 1);
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 7);
    EXPECT_EQ(t.sequences(), (std::vector<Sequence>{{0x0001, 0x0410, 6}, {0xA6, 0x0B3A, 6}, {0xA7, 0x0B3B, 6}}));
    EXPECT_EQ(t.s.sounds(), std::vector<uint16_t>{0x0037});
    EXPECT_EQ(t.countdown(), 59);
    EXPECT_EQ(t.handler(), WAIT_OPENING);
}

// Turn 4 runs the first countdown step, the message begins in turn 65; the hold ends 61 turns
// after the message's end without a button, or at once with one; then phase 3 and the wait for -3.
TEST(Set33Opening, TimelineFromTheOpeningToTheDeparture) {
    for (bool button : {false, true}) {
        Set33 t;
        t.m.patch_rom(FIRST_MESSAGES, {0x0A0B, 0x0C0D});
        t.m.write16(MATCH_PLAYER_SIDES, 1);
        t.m.write16(SIDE_INDEX_1, 2);
        t.msg.message_ending_after(2);
        EXPECT_EQ(t.run_to(WAIT_OPENING), 4);
        EXPECT_EQ(t.run_to(BEGIN_MESSAGE) + 1, 65);
        t.run_to(MESSAGE_STEP);
        EXPECT_EQ(t.phase(), 2);
        EXPECT_EQ(t.msg.started(), std::vector<uint32_t>{0x0005000C});
        EXPECT_EQ(t.run_to(HOLD), 67);
        EXPECT_EQ(t.msg.hurries(), 3);
        EXPECT_EQ(t.countdown(), 60);
        if (button) t.msg.pressed_turns = {80};
        const int send_off = t.run_to(AWAIT_DEPARTURE);
        EXPECT_EQ(send_off, button ? 80 : 67 + 61 + 1);
        EXPECT_EQ(t.phase(), 3);
        EXPECT_EQ(t.sequences().back(), (Sequence{0x00, 0x0E, 5}));
        t.m.write16(MASTER + REPORT, 0xFFFE);
        t.pass();
        EXPECT_EQ(t.handler(), AWAIT_DEPARTURE);
        EXPECT_TRUE(t.msg.blanks().empty());
        t.m.write16(MASTER + REPORT, 0xFFFD);
        t.pass();
        EXPECT_EQ(t.msg.blanks(), std::vector<uint32_t>{0x70961F05});
        EXPECT_EQ(t.handler(), CLEAR_STAGE);
    }
}

// Entries inside instructions and resume copies.
TEST(Set33Opening, EntriesInsideTheHandlers) {
    {
        Set33 t;
        t.m.a(4) = MASTER;
        t.m.a(2) = 0x100A00;
        t.m.d(0) = 7;
        t.m.d(1) = 0x66;
        t.m.write16(FIGHTER_INDEX, 0x1234);
        ASSERT_TRUE(t.m.call(0x024706));  // scene_fighter_index is not stored
        EXPECT_EQ(t.m.read16(FIGHTER_INDEX), 0x1234);
        EXPECT_EQ(t.m.read8(FIGHTER_FLAGS), 0x66);
        EXPECT_EQ(t.handler(), LATCH);
    }
    {
        Set33 t;
        t.m.a(4) = MASTER;
        t.m.d(1) = 0x0055;
        ASSERT_TRUE(t.m.call(0x0246C6));
        EXPECT_EQ(t.claims(), (std::vector<uint32_t>{0x00550000, 0x0076000E}));
    }
}

}  // namespace
