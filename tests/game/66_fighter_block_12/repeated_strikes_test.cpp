// The repeated-strike move at $055D22 with its event sounds and the input follow-up.
#include <gtest/gtest.h>

#include "block_12_fixture.h"

namespace {

using namespace block12;

constexpr uint32_t START = 0x055D22, PLAYS = 0x055D98, FOLLOW_UP = 0x055E38, EVENT_SOUND = 0x055DEE,
                   INPUT_TEST = 0x055E8C;
constexpr uint32_t SOUND_TABLE = 0x055E16, BUTTON_CLASSES = 0x031EE8, DIRECTIONS_FACING = 0x03212A,
                   DIRECTIONS = 0x03213A;

// The ROM's tables with values of the tests: sounds $1E94-$1E96; button nibble 5 is class 3;
// direction nibble 2 is class 3 and nibble 6 class 4 in the table for bit 7 of +88 clear, the
// other way round in the table for it set.
void patch_tables(Block12& f) {
    f.m.patch_rom(SOUND_TABLE, {0x1E94, 0x1E95, 0x1E96});
    std::vector<uint16_t> buttons(8, 0x0000);
    buttons[2] = 0x0003;  // bytes 4 and 5: nibble 5 is class 3
    f.m.patch_rom(BUTTON_CLASSES, buttons);
    std::vector<uint16_t> clear(8, 0x0101), set(8, 0x0101);
    clear[1] = 0x0301;  // nibble 2: 3
    clear[3] = 0x0401;  // nibble 6: 4
    set[1] = 0x0401;
    set[3] = 0x0301;
    f.m.patch_rom(DIRECTIONS_FACING, set);
    f.m.patch_rom(DIRECTIONS, clear);
}

// get_object_slot_entry answers the control input: the direction nibble in D7, the buttons in D6.
void answer_input(Block12& f, uint8_t buttons, uint8_t direction) {
    f.s.stand_in(SLOT_ENTRY, [buttons, direction](services::ServiceContext& g) {
        g.d(6) = buttons;
        g.d(7) = 0x00F0u | direction;
    });
}

TEST(RepeatedStrikes, StartPlaysB2AndRunsTheFirstUpdate) {
    Block12 f;
    f.m.write8(P1 + B182, 0x55);
    f.m.write8(P1 + 186, 0x55);
    f.set_start_bytes();
    f.pass(START);
    EXPECT_EQ(f.calls(), (std::vector<Call>{{RESET_ACTION, 0x055D28, 0},
                                            {SET_ATTACK_DATA, 0x055D34, 0},
                                            {SET_ACTION, 0x055D52, 0x00B2},
                                            {UPDATE, 0x055D6C, 0x00B2},
                                            {HIT_LIST, 0x055D72, 0x00B2}}));
    EXPECT_EQ(f.s.calls_to(SET_ATTACK_DATA).at(0).d(7), 0x00200000u);
    f.expect_start_clears();
    EXPECT_EQ(f.s.calls_to(SET_ACTION).at(0).memory8(HIT_CODE), 70);
    EXPECT_EQ(f.m.read16(P1 + COUNT_164), 6);
    EXPECT_EQ(f.m.read8(P1 + B182), 0);
    EXPECT_EQ(f.m.read8(P1 + 186), 0);
    EXPECT_EQ(f.handler(), PLAYS);
}

// Five taken events queue the table's words 0, 1 and 2 at the first, third and fifth; from a step
// of 3 on the event bit is left set.
TEST(RepeatedStrikes, EveryOtherEventQueuesTheNextSound) {
    Block12 f;
    patch_tables(f);
    f.m.write32(P1 + HANDLER, PLAYS);
    std::vector<uint16_t> sounds;
    for (int event = 0; event < 7; ++event) {
        f.m.write8(P1 + ACTION_FLAGS, 0x01);
        f.next_pass();
        for (uint16_t s : f.sounds()) sounds.push_back(s);
        EXPECT_EQ(f.m.read8(P1 + ACTION_FLAGS), event < 5 ? 0 : 1) << event;
    }
    EXPECT_EQ(sounds, (std::vector<uint16_t>{0x1E94, 0x1E95, 0x1E96}));
    EXPECT_EQ(f.m.read8(P1 + B182), 3);
}

// The step byte is compared as signed: a step of $80 and up is below 3 and takes the event.
TEST(RepeatedStrikes, TheStepTestIsSigned) {
    struct Case {
        uint8_t step;
        bool taken;
    };
    for (const Case& c : {Case{0x02, true}, Case{0x03, false}, Case{0x7F, false}, Case{0x80, true}}) {
        SCOPED_TRACE(int(c.step));
        Block12 f;
        patch_tables(f);
        f.m.write8(P1 + B182, c.step);
        f.m.write8(P1 + 186, 0x01);  // the next event is the one that gives no sound
        f.m.write8(P1 + ACTION_FLAGS, 0x01);
        f.pass(PLAYS);
        EXPECT_EQ(f.m.read8(P1 + ACTION_FLAGS), c.taken ? 0 : 1);
        EXPECT_EQ(f.m.read8(P1 + 186), c.taken ? 0 : 1);
    }
}

TEST(RepeatedStrikes, EventSoundReadsTheTableByTheStep) {
    Block12 f;
    patch_tables(f);
    f.m.write8(P1 + B182, 2);
    f.m.write8(P1 + 186, 0x00);
    f.m.d(0) = 0xFFFFFFFF;
    f.pass(EVENT_SOUND);
    EXPECT_EQ(f.calls(), (std::vector<Call>{{QUEUE_SOUND, 0x055E14, 0x00001E96}}));
    EXPECT_EQ(f.m.read8(P1 + B182), 3);
    EXPECT_EQ(f.m.read8(P1 + 186), 1);
    // The second translation loads only the low byte of D0.
    f.m.write8(P1 + B182, 1);
    f.m.d(0) = 0xABCD0000;
    f.pass(0x055E00);
    EXPECT_EQ(f.s.calls_to(QUEUE_SOUND).at(0).d(0), 0xABCD1E95u);
}

// At each animation end a play is used; the last one closes with $B4 without testing the input.
// The count is tested signed after its decrement (SUBQ.W then BGT): $8000 overflows into the close.
TEST(RepeatedStrikes, AnimationEndsCountThePlays) {
    struct Case {
        uint16_t left;
        std::vector<uint32_t> targets;
        uint16_t left_after;
        uint16_t action;
    };
    const std::vector<uint32_t> again{SET_ACTION, SLOT_ENTRY, UPDATE, HIT_LIST}, close{SET_ACTION, END_AFTER_ANIMATION};
    const Case cases[] = {
        {2, again, 1, 0x00B2},          {1, close, 0, 0x00B4},           {0, close, 0xFFFF, 0x00B4},
        {0x8000, close, 0x7FFF, 0x00B4}, {0x8001, close, 0x8000, 0x00B4}, {0x7FFF, again, 0x7FFE, 0x00B2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        Block12 f;
        patch_tables(f);
        f.m.write32(P1 + HANDLER, PLAYS);
        f.m.write16(P1 + COUNT_164, c.left);
        f.m.write8(P1 + ANIM, 0x80);
        f.pass(PLAYS);
        EXPECT_EQ(f.targets(), c.targets);
        EXPECT_EQ(f.actions(), std::vector<uint16_t>{c.action});
        EXPECT_EQ(f.m.read16(P1 + COUNT_164), c.left_after);
        EXPECT_EQ(f.handler(), PLAYS);
        EXPECT_TRUE(f.actions_flagged());
    }
}

// Button class 3 with direction class 3 or 4 starts the follow-up ($B3/71 or $B7/72); the
// direction table follows bit 7 of the facing byte.
TEST(RepeatedStrikes, InputChoosesTheFollowUp) {
    struct Case {
        uint8_t buttons, direction, facing;
        uint16_t action;  // 0: no follow-up
        uint8_t hit_code;
    };
    const Case cases[] = {
        {0x50, 0x02, 0x00, 0x00B3, 71}, {0x50, 0x06, 0x00, 0x00B7, 72}, {0x50, 0x02, 0x80, 0x00B7, 72},
        {0x50, 0x06, 0x7F, 0x00B7, 72}, {0x50, 0x01, 0x00, 0x0000, 70}, {0x40, 0x02, 0x00, 0x0000, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.buttons) << " " << int(c.direction) << " " << int(c.facing));
        Block12 f;
        patch_tables(f);
        answer_input(f, c.buttons, c.direction);
        f.m.write32(P1 + HANDLER, PLAYS);
        f.m.write8(P1 + HIT_CODE, 70);
        f.m.write8(P1 + FACING, c.facing);
        f.m.write8(P1 + 168, 0x55);
        f.pass(PLAYS);
        if (c.action) {
            EXPECT_EQ(f.calls(), (std::vector<Call>{{SLOT_ENTRY, 0x055DCC, 0},
                                                    {SET_ACTION, 0x055E28, c.action},
                                                    {QUEUE_SOUND, 0x055E32, 0x1A53},
                                                    {UPDATE, 0x055E62, 0x1A53},
                                                    {HIT_LIST, 0x055E68, 0x1A53}}));
            EXPECT_EQ(f.handler(), FOLLOW_UP);
            EXPECT_EQ(f.m.read8(P1 + 168), 0);
            EXPECT_TRUE(f.actions_flagged());
        } else {
            EXPECT_EQ(f.targets(), (std::vector<uint32_t>{SLOT_ENTRY, UPDATE, HIT_LIST}));
            EXPECT_EQ(f.handler(), PLAYS);
        }
        EXPECT_EQ(f.m.read8(P1 + HIT_CODE), c.hit_code);
    }
}

// The input test reduces only the low words of D6 and D7 (the tables are indexed by the whole
// longs) and leaves D7 and D5 alone when the button class is not 3.
TEST(RepeatedStrikes, InputTestRegisters) {
    Block12 f;
    patch_tables(f);
    f.m.d(5) = 0x99999999;
    f.m.d(6) = 0x00000045;
    f.m.d(7) = 0x000000F2;
    f.pass(INPUT_TEST);
    EXPECT_EQ(f.m.d(6), 0x00000004u);
    EXPECT_EQ(f.m.d(7), 0x000000F2u);
    EXPECT_EQ(f.m.d(5), 0x99999999u);
    EXPECT_EQ(f.m.flag(FLAG_Z), 0);
    f.m.d(6) = 0x00000055;
    f.pass(INPUT_TEST);
    EXPECT_EQ(f.m.d(6), 0x00000005u);
    EXPECT_EQ(f.m.d(7), 0x00000002u);
    EXPECT_EQ(f.m.d(5), 3u);
    EXPECT_EQ(f.m.a(0), DIRECTIONS + 2);
    EXPECT_EQ(f.m.flag(FLAG_Z), 1);
    // Entered inside the first table load: D3's low byte ORed with $2A, A0 kept with bit 7 set.
    f.m.d(3) = 0x00000001;
    f.m.d(7) = 0x00000006;
    f.m.a(0) = DIRECTIONS_FACING;
    f.m.write8(P1 + FACING, 0x80);
    f.pass(0x055EA6);
    EXPECT_EQ(f.m.d(3), 0x2Bu);
    EXPECT_EQ(f.m.d(5), 3u);
    EXPECT_EQ(f.m.flag(FLAG_Z), 1);
}

// The tables are indexed by the whole longs D6 and D7 after the word reductions: a high word of
// 4 moves each read 256 KB further on (to bytes no code overlays, unlike 1 to 3).
TEST(RepeatedStrikes, InputTestIndexesByTheWholeLongs) {
    Block12 f;
    patch_tables(f);
    f.m.patch_rom(BUTTON_CLASSES + 0x40004, {0x0300});  // nibble 4 (class 0 in the table) four high words on: 3
    f.m.patch_rom(DIRECTIONS + 0x40000, {0x0004});      // nibble 1 (class 1) four high words on: class 4
    f.m.d(6) = 0x00040044;
    f.m.d(7) = 0x000400F1;
    f.pass(INPUT_TEST);
    EXPECT_EQ(f.m.d(6), 0x00040004u);
    EXPECT_EQ(f.m.d(7), 0x00040001u);
    EXPECT_EQ(f.m.a(0), DIRECTIONS + 0x40001);
    EXPECT_EQ(f.m.d(5), 4u);
    EXPECT_EQ(f.m.flag(FLAG_Z), 1);
}

// Each pass that steps the fighter ends with +183 := 1 while +175 is 0 and leaves +183 alone
// otherwise: the start, a play pass without a follow-up, a pass of the follow-up.
TEST(RepeatedStrikes, PassTailsMark183While175IsZero) {
    struct Case {
        uint32_t entry;
        uint8_t b175, b183_after;
    };
    for (const Case& c : {Case{START, 0x00, 1}, Case{START, 0x01, 0x55}, Case{PLAYS, 0x00, 1},
                          Case{PLAYS, 0x80, 0x55}, Case{FOLLOW_UP, 0x00, 1}, Case{FOLLOW_UP, 0x01, 0x55}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " " << int(c.b175));
        Block12 f;
        patch_tables(f);
        f.m.write16(P1 + COUNT_164, 6);
        f.m.write8(P1 + B175, c.b175);
        f.m.write8(P1 + B183, 0x55);
        f.pass(c.entry);
        EXPECT_EQ(f.targets().back(), HIT_LIST);
        EXPECT_EQ(f.m.read8(P1 + B183), c.b183_after);
    }
}

TEST(RepeatedStrikes, FollowUpPlaysItsEventSoundAndEnds) {
    Block12 f;
    f.m.write32(P1 + HANDLER, FOLLOW_UP);
    f.m.write8(P1 + ACTION_FLAGS, 0x01);
    f.m.write8(P1 + ANIM, 0x80);
    f.pass(FOLLOW_UP);
    EXPECT_EQ(f.calls(), (std::vector<Call>{{QUEUE_SOUND, 0x055E4C, 0x1E97},
                                            {END_MOVE, GameMachine::RETURN_SENTINEL, 0x1E97}}));
    EXPECT_EQ(f.m.read8(P1 + ACTION_FLAGS), 0);
}

}  // namespace
