// The leaping attacks ($048198, $04839E), the reaction starters ($0485A2-$0485C0) with the
// words after their records read as code, and the third character's opening move ($04861C).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_2_fixture.h"
#include "field_write_log.h"

namespace {

using namespace block2;

struct Attack {
    uint32_t start, wind_up, rising, falling, reset, attack_value;
    uint8_t hit_code, apex_hit_code;
    uint16_t wind_up_voice, wind_up_action, take_off_action, rising_voice, apex_action, falling_voice,
        landing_action;
    uint32_t gravity, vspeed, speed;
};
const Attack A{0x048198, 0x0481CE, 0x04826E, 0x04832A, RESET_FIGHTER_ACTION, 0x00008000, 0x5E, 0x5F, 0x1C51,
               0xCA, 0xCB, 0x1C52, 0xCC, 0, 0xCD, 0x00004400, 0x00066000, 0x00048000};
const Attack B{0x04839E, 0x0483D4, 0x048460, 0x04852E, RESET_FIGHTER_STATE, 0x00004000, 0x62, 0x63, 0,
               0xCE, 0xCF, 0x1C53, 0xD0, 0x1C54, 0xD1, 0x00007000, 0x0007E000, 0x0003C000};
const std::vector<uint32_t> APEX_EFFECTS = {0x03F44C, 0x03F4E8, 0x03F500, 0x03F518, 0x03F530};

TEST(Block2LeapingAttack, StartAndWindUp) {
    for (const Attack* a : {&A, &B}) {
        SCOPED_TRACE(a->start);
        Block2 b;
        b.m.write8(P1 + ACTION_FLAGS, 0x01);
        ASSERT_TRUE(b.m.call(a->start));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{a->reset, SET_ATTACK_DATA, SET_OBJECT_ACTION, UPDATE_FIGHTER,
                                                       HIT_LIST}));
        EXPECT_EQ(b.attack_values(), (std::vector<uint32_t>{a->attack_value}));
        EXPECT_TRUE(b.new_hit_code(a->hit_code));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{a->wind_up_action}));
        EXPECT_EQ(b.m.read32(P1 + HANDLER), a->wind_up);

        Block2 v;  // a voice cue in the wind-up: A only
        v.m.write8(P1 + ACTION_FLAGS, 0x01);
        ASSERT_TRUE(v.pass(a->wind_up));
        EXPECT_EQ(v.sounds(), a->wind_up_voice ? std::vector<uint16_t>{a->wind_up_voice} : std::vector<uint16_t>{});
        EXPECT_EQ(v.m.read8(P1 + ACTION_FLAGS), a->wind_up_voice ? 0 : 1);
        EXPECT_TRUE(v.closed());
    }
}

TEST(Block2LeapingAttack, TakeOff) {
    for (const Attack* a : {&A, &B}) {
        for (uint8_t facing : {0x00, 0x02, 0x80}) {
            SCOPED_TRACE(testing::Message() << a->start << " " << int(facing));
            Block2 b;
            b.m.write8(P1 + ANIM_FLAGS, 0x80);
            b.m.write8(P1 + FACING, facing);
            b.m.write32(P1 + POS_X, 0x0010FFFF);
            ASSERT_TRUE(b.pass(a->wind_up));
            EXPECT_EQ(b.m.read32(P1 + VSPEED), a->vspeed);  // the rising state's first test reads it
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_VEL_X, SET_OBJECT_ACTION, QUEUE_SOUND_COMMAND,
                                                           CREATE_TASK, GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
            EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x00400000u);
            EXPECT_EQ(b.m.read32(P1 + GRAVITY), a->gravity);
            EXPECT_EQ(b.s.calls_to(SET_VEL_X).at(0).d(0), a->speed);
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{a->take_off_action}));
            EXPECT_EQ(b.m.read32(P1 + POS_X), facing ? 0x0000FFFFu : 0x0020FFFFu);
            EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A14}));
            EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{0x03F3B0}));
            EXPECT_TRUE(b.tasks_owned_by_fighter());
            EXPECT_EQ(b.m.read32(P1 + HANDLER), a->rising);
        }
    }
}

// A rising pass: the apex comes when the vertical speed after the step is zero or less, and the
// apex pass runs the falling state's first step.
TEST(Block2LeapingAttack, RisingAndApex) {
    for (const Attack* a : {&A, &B}) {
        for (int32_t after : {1, 0x10000, 0, -1}) {
            SCOPED_TRACE(testing::Message() << a->start << " " << after);
            Block2 b;
            b.m.write8(P1 + ACTION_FLAGS, 0x01);
            b.steps_vspeed = true;
            b.vspeed_after = after;
            b.m.write32(P1 + GRAVITY, 0x1234);
            ASSERT_TRUE(b.pass(a->rising));
            EXPECT_EQ(b.sounds().at(0), a->rising_voice);
            if (after > 0) {
                EXPECT_EQ(b.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, GRAVITY_STEP, UPDATE_FIGHTER,
                                                               HIT_LIST}));
                continue;
            }
            std::vector<uint32_t> routines{QUEUE_SOUND_COMMAND, GRAVITY_STEP};
            if (a == &B) routines.push_back(SET_VEL_X);
            for (uint32_t r : {SET_OBJECT_ACTION, CREATE_TASK, CREATE_TASK, CREATE_TASK, CREATE_TASK, CREATE_TASK,
                               GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST})
                routines.push_back(r);
            EXPECT_EQ(b.routines(), routines);
            EXPECT_TRUE(b.new_hit_code(a->apex_hit_code));
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{a->apex_action}));
            EXPECT_EQ(b.task_handlers(), APEX_EFFECTS);
            EXPECT_TRUE(b.tasks_owned_by_fighter());
            EXPECT_EQ(b.m.read32(P1 + GRAVITY), a == &B ? 0x00008000u : 0x1234u);
            if (a == &B) { EXPECT_EQ(b.d0_at(SET_VEL_X), 0x00060000u); }
            EXPECT_EQ(b.m.read32(P1 + HANDLER), a->falling);
        }
    }
}

TEST(Block2LeapingAttack, FallingAndLanding) {
    for (const Attack* a : {&A, &B}) {
        for (int32_t gravity : {1, 0, -1}) {
            SCOPED_TRACE(testing::Message() << a->start << " " << gravity);
            Block2 b;
            b.gravity_result = gravity;
            b.m.write8(P1 + ACTION_FLAGS, 0x01);
            b.set_motion(0x11111111);
            ASSERT_TRUE(b.pass(a->falling));
            std::vector<uint32_t> routines;
            if (a->falling_voice) routines.push_back(QUEUE_SOUND_COMMAND);
            routines.push_back(GRAVITY_STEP);
            if (gravity > 0) {
                for (uint32_t r : {UPDATE_FIGHTER, HIT_LIST}) routines.push_back(r);
                EXPECT_EQ(b.routines(), routines);
                continue;
            }
            for (uint32_t r : {TYPE_SOUND, SET_ATTACK_POINTER, SET_OBJECT_ACTION, END_AFTER_ANIMATION})
                routines.push_back(r);
            EXPECT_EQ(b.routines(), routines);
            if (a->falling_voice) { EXPECT_EQ(b.sounds().at(0), a->falling_voice); }
            EXPECT_EQ(b.d0_at(SET_ATTACK_POINTER), 0x80000000u);
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{a->landing_action}));
            for (uint32_t f : {60u, 40u, 68u, 72u, 52u}) EXPECT_EQ(b.m.read32(P1 + f), 0u) << f;
            for (uint32_t f : {76u, 80u, 216u, 220u, 56u})
                EXPECT_EQ(b.m.read32(P1 + f), a == &A ? 0u : 0x11111111u) << f;
        }
    }
}

// The take-offs store gravity before the vertical speed; the landings clear their motion longs in
// their stated orders.
TEST(Block2LeapingAttack, StoresInOrder) {
    for (const Attack* a : {&A, &B}) {
        SCOPED_TRACE(a->start);
        {
            Block2 b;
            b.m.write8(P1 + ANIM_FLAGS, 0x80);
            FieldWriteLog log(b.m, P1);
            ASSERT_TRUE(b.pass(a->wind_up));
            EXPECT_EQ(log.order_of({GRAVITY, VSPEED}), (std::vector<uint32_t>{GRAVITY, VSPEED}));
        }
        Block2 b;
        b.gravity_result = 0;
        b.set_motion(0x11111111);
        FieldWriteLog log(b.m, P1);
        ASSERT_TRUE(b.pass(a->falling));
        const std::vector<uint32_t> cleared =
            a == &A ? std::vector<uint32_t>{76, 80, EXTRA_VEL_X, EXTRA_ACCEL_X, VEL_X, VEL_Y, VEL_HEIGHT, HEIGHT, VSPEED, GRAVITY}
                    : std::vector<uint32_t>{VEL_HEIGHT, HEIGHT, VSPEED, GRAVITY, VEL_X};
        EXPECT_EQ(log.order_of({76, 80, EXTRA_VEL_X, EXTRA_ACCEL_X, VEL_X, VEL_Y, VEL_HEIGHT, HEIGHT, VSPEED, GRAVITY}), cleared);
    }
}

// Each voice cue clears only bit 0 of +110, in the rising passes and in B's falling passes (no
// action is started in these passes, which would clear the byte anyway).
TEST(Block2LeapingAttack, TheVoiceCuesClearOnlyTheirBit) {
    struct Case {
        uint32_t state;
        uint16_t voice;
    };
    for (const Case& c : {Case{A.rising, A.rising_voice}, Case{B.rising, B.rising_voice}, Case{B.falling, B.falling_voice}}) {
        for (uint8_t flags : {0x01, 0x03, 0x02}) {
            SCOPED_TRACE(testing::Message() << std::hex << c.state << " " << int(flags));
            Block2 b;
            b.m.write8(P1 + ACTION_FLAGS, flags);
            b.steps_vspeed = true;
            b.vspeed_after = 1;  // still rising, still falling
            ASSERT_TRUE(b.pass(c.state));
            EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), flags & 0xFE);
            EXPECT_EQ(b.sounds(), (flags & 1) ? std::vector<uint16_t>{c.voice} : std::vector<uint16_t>{});
        }
    }
}

// The entries at later steps of the take-offs and of B's apex run from their own instruction with
// the registers they find.
TEST(Block2LeapingAttack, EntriesInsideTheSteps) {
    {
        SCOPED_TRACE("$048220: the long load's last words as an OR of $00 into D4, then the speed call");
        Block2 b;
        b.m.d(0) = 0x12345678;
        b.m.d(4) = 0xABCDEF80;
        b.m.write32(P1 + VSPEED, 0x10000);  // the skipped store: still rising after the take-off
        ASSERT_TRUE(b.pass(0x048220));
        EXPECT_EQ(b.d0_at(SET_VEL_X), 0x12345678u);
        EXPECT_EQ(b.s.calls_to(SET_VEL_X).at(0).d(4), 0xABCDEF80u);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{A.take_off_action}));
        EXPECT_EQ(b.m.read32(P1 + HANDLER), A.rising);
    }
    {
        SCOPED_TRACE("$048408: B's vertical speed and X speed, the earlier stores skipped");
        Block2 b;
        b.m.write32(P1 + ATTACK_BITS, 0x11111111);
        b.m.write32(P1 + GRAVITY, 0x22222222);
        ASSERT_TRUE(b.pass(0x048408));
        EXPECT_EQ(b.d0_at(SET_VEL_X), B.speed);
        EXPECT_EQ(b.m.read32(P1 + VSPEED), B.vspeed);
        EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x11111111u);
        EXPECT_EQ(b.m.read32(P1 + GRAVITY), 0x22222222u);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{B.take_off_action}));
        EXPECT_EQ(b.m.read32(P1 + HANDLER), B.rising);
    }
    {
        SCOPED_TRACE("$048420: bit 6 set and the action the caller's D0 names");
        Block2 b;
        b.m.d(0) = 0x5555ABCD;
        b.m.write32(P1 + VSPEED, 0x10000);
        ASSERT_TRUE(b.pass(0x048420));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xABCD}));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, QUEUE_SOUND_COMMAND, CREATE_TASK, GRAVITY_STEP,
                                                       UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.m.read32(P1 + HANDLER), B.rising);
    }
    {
        SCOPED_TRACE("$048520: D6 := A4 and the fifth creation with the A6 and D7 found");
        Block2 b;
        b.m.a(6) = 0x00054320;
        b.m.d(7) = 0xABCD1234;
        b.m.d(6) = 0x99999999;
        ASSERT_TRUE(b.pass(0x048520));
        EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{0x00054320}));
        EXPECT_EQ(b.s.calls_to(CREATE_TASK).at(0).d(7), 0xABCD1234u);
        EXPECT_EQ(b.s.calls_to(CREATE_TASK).at(0).d(6), P1);
        EXPECT_EQ(b.m.read32(P1 + HANDLER), B.falling);
    }
    {
        SCOPED_TRACE("$048524: the call's address word as an OR of $6E into D0, then B's falling state");
        Block2 b;
        b.m.d(0) = 0x12340100;
        ASSERT_TRUE(b.pass(0x048524));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.d0_at(GRAVITY_STEP), 0x1234016Eu);
        EXPECT_EQ(b.m.read32(P1 + HANDLER), B.falling);
    }
}

TEST(Block2ReactionStarters, RecordsAndVoice) {
    struct Case {
        uint32_t entry, record;
        bool voice;
    };
    for (const Case& c : {Case{0x0485A2, 0x0485D4, false}, Case{0x0485AC, 0x0485D8, false},
                          Case{0x0485B6, 0x0485DC, false}, Case{0x0485C0, 0x0485E0, true}}) {
        SCOPED_TRACE(c.entry);
        Block2 b;
        b.m.d(0) = 0x12345678;
        set_ccr(b.m, 0x0A);
        ASSERT_TRUE(b.m.call(c.entry));
        EXPECT_EQ(b.routines(), c.voice ? (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, START_FROM_RECORD})
                                        : (std::vector<uint32_t>{START_FROM_RECORD}));
        const services::ServiceCall start = b.s.calls_to(START_FROM_RECORD).at(0);
        EXPECT_EQ(start.a(0), c.record);
        EXPECT_EQ(start.d(0), c.voice ? 0x12341C51u : 0x12345678u);
        if (c.voice) { EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1C51})); }
        else { EXPECT_EQ(start.flags[FLAG_N] * 8 + start.flags[FLAG_V] * 2, 0x0A); }  // flags as found
    }
}

// The last record and the data after it, with stand-in words that decode as the record routine
// says: SUBI.B #$D5,D0, then ORs into D4 that make $FE, up to the call at $04861C.
TEST(Block2ReactionStarters, RecordWordsReadAsCode) {
    struct Case {
        uint32_t entry;
        int64_t cycles;
        uint64_t instructions;
    };
    for (const Case& c : {Case{0x0485E0, 140, 16}, Case{0x0485E4, 132, 15}}) {
        SCOPED_TRACE(c.entry);
        Block2 b;
        std::vector<uint16_t> words{0x0400, 0x00D5};
        for (int i = 0; i < 14; ++i) words.insert(words.end(), {0x0004, static_cast<uint16_t>(i ? 0x0002 : 0x00FC)});
        b.m.patch_rom(0x0485E0, words);
        b.m.d(0) = 0x000000D4;
        b.m.d(4) = 0x00000001;
        b.m.a(7) = 0x10F000;
        const Counters before = counters();
        b.m.run_block(c.entry);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(b.m.pc(), RESET_FIGHTER_ACTION);
        EXPECT_EQ(b.m.read32(b.m.a(7)), 0x048622u);
        EXPECT_EQ(b.m.d(4), 0xFFu);
        EXPECT_EQ(b.m.d(0), c.entry == 0x0485E0 ? 0xFFu : 0xD4u);
        EXPECT_EQ(ccr() & 0x0F, 0x08);
        Block2 v;
        v.m.patch_rom(0x0485E0, words);
        v.m.a(7) = 0x10F000;
        expect_verified_block(v.m, c.entry);
    }
}

constexpr uint32_t OPENING = 0x04861C, OPENING_WIND_UP = 0x04865C, COUNTDOWN = 0x0486DC, RISE = 0x0486F2,
                   DIVE = 0x048758;

TEST(Block2OpeningMove, StartAndTakeOff) {
    Block2 b;
    ASSERT_TRUE(b.m.call(OPENING));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_OBJECT_ACTION,
                                                   QUEUE_SOUND_COMMAND, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.attack_values(), (std::vector<uint32_t>{0x00800000}));
    EXPECT_TRUE(b.new_hit_code(0x3E));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00AA}));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1C68}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), OPENING_WIND_UP);

    Block2 t;
    t.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(t.pass(OPENING_WIND_UP));
    EXPECT_EQ(t.m.read32(P1 + VSPEED), 0x00030000u);
    EXPECT_EQ(t.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION, SET_VEL_X, CREATE_TASK,
                                                   GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(t.sounds(), (std::vector<uint16_t>{0x1A11}));
    EXPECT_EQ(t.m.read32(P1 + ATTACK_BITS), 0x00400000u);
    EXPECT_EQ(t.actions(), (std::vector<uint16_t>{0x00AB}));
    EXPECT_EQ(t.m.read32(P1 + GRAVITY), 0x00004000u);
    EXPECT_EQ(t.d0_at(SET_VEL_X), 0x00068000u);
    EXPECT_EQ(t.task_handlers(), (std::vector<uint32_t>{0x03F5FE}));
    EXPECT_TRUE(t.tasks_owned_by_fighter());
    EXPECT_EQ(t.m.read16(P1 + COUNT), 9);
    EXPECT_EQ(t.m.read32(P1 + HANDLER), COUNTDOWN);
}

// The countdown: ten passes counting the take-off's, the voice in the tenth before its step.
TEST(Block2OpeningMove, Countdown) {
    Block2 b;
    b.m.write16(P1 + COUNT, 10);
    b.steps_vspeed = true;
    b.vspeed_after = 1;
    int passes = 0;
    while (b.sounds().empty() && passes < 20) {
        ASSERT_TRUE(b.pass(b.m.read32(P1 + HANDLER) == RISE ? RISE : COUNTDOWN));
        ++passes;
    }
    EXPECT_EQ(passes, 10);
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1C69}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), RISE);
    EXPECT_EQ(b.routines().at(b.routines().size() - 4), QUEUE_SOUND_COMMAND);
    EXPECT_EQ(b.routines().at(b.routines().size() - 3), GRAVITY_STEP);
    for (uint16_t count : {0x8000, 0x0000}) {  // below 1: the voice at once
        Block2 c;
        c.m.write16(P1 + COUNT, count);
        ASSERT_TRUE(c.pass(COUNTDOWN));
        EXPECT_EQ(c.sounds(), (std::vector<uint16_t>{0x1C69}));
    }
}

// The dive starts while falling at a height of 40 or less, also while the countdown runs.
TEST(Block2OpeningMove, DiveTest) {
    struct Case {
        int32_t vspeed;
        uint16_t height;
        bool dive;
    };
    const Case cases[] = {{-1, 40, true},    {-1, 41, false}, {0, 0, false},     {1, 0, false},
                          {-1, 0xFFFF, true}, {-0x8000, 0x8000, true}, {0x8000, 0, false}};
    for (uint32_t state : {COUNTDOWN, RISE}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << state << " " << c.vspeed << " " << c.height);
            Block2 b;
            b.m.write16(P1 + COUNT, 5);
            b.steps_vspeed = true;
            b.vspeed_after = c.vspeed;
            b.m.write16(P1 + HEIGHT, c.height);
            ASSERT_TRUE(b.pass(state));
            if (!c.dive) {
                EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
                EXPECT_EQ(b.m.read32(P1 + HANDLER), state);
                continue;
            }
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, QUEUE_SOUND_COMMAND, SET_ATTACK_POINTER,
                                                           SET_VEL_X, SET_OBJECT_ACTION, GRAVITY_STEP, UPDATE_FIGHTER,
                                                           HIT_LIST}));
            EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1511}));
            EXPECT_EQ(b.d0_at(SET_ATTACK_POINTER), 0x00400000u);
            EXPECT_EQ(b.d0_at(SET_VEL_X), 0x00024000u);
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00AC}));
            EXPECT_EQ(b.m.read32(P1 + HANDLER), DIVE);
        }
    }
}

// The landing needs a negative D0 from gravity_step.
TEST(Block2OpeningMove, DiveAndLanding) {
    for (int32_t gravity : {1, 0, -1}) {
        SCOPED_TRACE(gravity);
        Block2 b;
        b.gravity_result = gravity;
        b.set_motion(0x11111111);
        ASSERT_TRUE(b.pass(DIVE));
        if (gravity >= 0) {
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
            EXPECT_TRUE(b.closed());
            continue;
        }
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, TYPE_SOUND, SET_OBJECT_ACTION,
                                                       END_AFTER_ANIMATION}));
        EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x80000000u);
        EXPECT_TRUE(b.motion_cleared());
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00AD}));
    }
}

}  // namespace
