// The two dash moves at $056508 and $05663C, the data in front of the first, and the second
// translations inside them.
#include <gtest/gtest.h>

#include "block_12_fixture.h"

namespace {

using namespace block12;

// What differs between the two moves.
struct Dash {
    const char* name;
    uint32_t start, dash, stopped, follow_up;
    uint32_t attack_data;
    uint8_t hit_code;
    uint16_t action;
    uint32_t speed_type_12, speed_other;
    std::vector<Call> follow_up_calls;  // the follow-up's start, after the motion is cleared
    uint16_t last_action;
    uint32_t last_action_return;
    uint32_t start_returns[6];  // reset, attack data, action, type sound, speed, sound $1AB6
    uint32_t update_return;     // the dash passes' update call
};

const Dash DASHES[] = {
    {"$056508", 0x056508, 0x056574, 0x056596, 0x056610, 0x00800000, 62, 0x00AA, 0x00040000, 0x00060000,
     {{SET_ACTION, 0x056600, 0x00AB}, {QUEUE_SOUND, 0x05660A, 0x1A94}, {UPDATE, 0x05661E, 0x1A94},
      {HIT_LIST, 0x056624, 0x1A94}},
     0x00AC, 0x056636, {0x05650E, 0x05651A, 0x056538, 0x05655C, 0x056564, 0x05656E}, 0x0565AA},
    {"$05663C", 0x05663C, 0x0566A8, 0x0566D0, 0x05674C, 0x00400000, 66, 0x00AE, 0x00058000, 0x00078000,
     {{QUEUE_SOUND, 0x056736, 0x1A94}, {SET_ACTION, 0x056746, 0x00AF}, {UPDATE, 0x05675A, 0x00AF},
      {HIT_LIST, 0x056760, 0x00AF}},
     0x00B0, 0x056772, {0x056642, 0x05664E, 0x05666C, 0x056690, 0x056698, 0x0566A2}, 0x0566E6},
};

TEST(DashMoves, StartChoosesSoundAndSpeedByType) {
    for (const Dash& d : DASHES) {
        for (uint16_t type : {12, 11, 13, 0x800C}) {
            SCOPED_TRACE(testing::Message() << d.name << " type " << type);
            Block12 f;
            f.m.write16(P1 + TYPE, type);
            f.set_start_bytes();
            f.pass(d.start);
            const bool twelve = type == 12;
            const uint32_t speed = twelve ? d.speed_type_12 : d.speed_other;
            const uint16_t voice = twelve ? 0x1EB4 : 0x1ECD;
            EXPECT_EQ(f.targets(), (std::vector<uint32_t>{RESET_ACTION, SET_ATTACK_DATA, SET_ACTION, QUEUE_SOUND,
                                                          SET_VEL_BY_FACING, QUEUE_SOUND, UPDATE, HIT_LIST}));
            std::vector<uint32_t> returns;
            for (const services::ServiceCall& c : f.s.calls()) returns.push_back(c.return_address);
            EXPECT_EQ(std::vector<uint32_t>(returns.begin(), returns.begin() + 6),
                      std::vector<uint32_t>(d.start_returns, d.start_returns + 6));
            EXPECT_EQ(f.s.calls_to(SET_ATTACK_DATA).at(0).d(7), d.attack_data);
            f.expect_start_clears();
            EXPECT_EQ(f.s.calls_to(SET_ACTION).at(0).memory8(HIT_CODE), d.hit_code);
            EXPECT_EQ(f.actions(), std::vector<uint16_t>{d.action});
            EXPECT_TRUE(f.actions_flagged());
            EXPECT_EQ(f.sounds(), (std::vector<uint16_t>{voice, 0x1AB6}));
            EXPECT_EQ(f.s.calls_to(SET_VEL_BY_FACING).at(0).d(0), speed);
            EXPECT_EQ(f.handler(), d.dash);
        }
    }
}

// The marks of a dash pass: the pause mark wins over the catch mark; the event mark stops the
// dash; the catch mark clears all motion and starts the follow-up only with the opponent's
// height exactly 0; the follow-up's passes leave +183 alone.
TEST(DashMoves, DashMarks) {
    struct Case {
        uint8_t anim, frame;
        uint32_t opponent_height;
        enum { RUNS, STOPS, CLEARED, FOLLOWS } outcome;
    };
    const Case cases[] = {
        {0x00, 0x00, 0, Case::RUNS},           {0x10, 0x00, 0, Case::STOPS},
        {0x30, 0x00, 0, Case::STOPS},          {0x00, 0x08, 0, Case::STOPS},
        {0x20, 0x00, 0x00010000, Case::CLEARED}, {0x20, 0x00, 0xFFFFFFFF, Case::CLEARED},
        {0x20, 0x00, 0x00000001, Case::CLEARED},
        {0x20, 0x08, 0, Case::FOLLOWS},
    };
    for (const Dash& d : DASHES) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << d.name << " anim " << int(c.anim) << " frame " << int(c.frame)
                                            << " height " << c.opponent_height);
            Block12 f;
            f.m.write32(P1 + HANDLER, d.dash);
            f.m.write8(P1 + ANIM, c.anim);
            f.m.write8(P1 + FRAME_FLAGS, c.frame);
            f.m.write32(P2 + HEIGHT, c.opponent_height);
            f.set_motion(0x77777777);
            f.m.write8(P1 + B183, 0x55);
            f.pass(d.dash);
            switch (c.outcome) {
            case Case::RUNS:
                EXPECT_EQ(f.handler(), d.dash);
                EXPECT_EQ(f.m.read32(P1 + VEL_X), 0x77777777u);
                break;
            case Case::STOPS:
                EXPECT_EQ(f.handler(), d.stopped);
                EXPECT_EQ(f.m.read32(P1 + VEL_X), 0u);
                EXPECT_EQ(f.m.read32(P1 + HEIGHT), 0x77777777u);
                break;
            case Case::CLEARED:
                EXPECT_EQ(f.handler(), d.stopped);
                f.expect_motion_cleared();
                break;
            case Case::FOLLOWS:
                EXPECT_EQ(f.calls(), d.follow_up_calls);
                EXPECT_EQ(f.handler(), d.follow_up);
                EXPECT_EQ(f.m.read8(P1 + B183), 0x55);
                f.expect_motion_cleared();
                break;
            }
            if (c.outcome != Case::FOLLOWS) {
                EXPECT_EQ(f.calls(), (std::vector<Call>{{UPDATE, d.update_return, 0}, {HIT_LIST, d.update_return + 6, 0}}));
                EXPECT_EQ(f.m.read8(P1 + B183), 1);
            }
        }
    }
}

TEST(DashMoves, EndsWithTheAnimation) {
    for (const Dash& d : DASHES) {
        SCOPED_TRACE(d.name);
        for (uint32_t state : {d.dash, d.stopped}) {
            Block12 f;
            f.m.write8(P1 + ANIM, 0x80);
            f.pass(state);
            EXPECT_EQ(f.targets(), std::vector<uint32_t>{END_MOVE});
        }
        Block12 f;
        f.m.write8(P1 + ANIM, 0x80);
        f.pass(d.follow_up);
        EXPECT_EQ(f.calls(), (std::vector<Call>{{SET_ACTION, d.last_action_return, d.last_action},
                                                {END_AFTER_ANIMATION, GameMachine::RETURN_SENTINEL, d.last_action}}));
        EXPECT_TRUE(f.actions_flagged());
        f.m.write8(P1 + B183, 0x55);
        f.pass(d.follow_up);
        EXPECT_EQ(f.targets(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
        EXPECT_EQ(f.m.read8(P1 + B183), 0x55);
    }
}

// The data in front of the first move run as the ROM has them: stand-in words with the stated
// effect (the low bytes of D5 and D4 ORed with $FE and $A6; then ORI.B #$70,D5 and ORI.B #$A6,D4
// from $056500) end in the move's call of reset_fighter_action, resuming at $05650E.
TEST(DashMoves, DataInFrontRunsIntoTheMove) {
    // Six TST.W 0(A4), which change no register, then the four ORs.
    const std::vector<uint16_t> words = {0x4A6C, 0x0000, 0x4A6C, 0x0000, 0x4A6C, 0x0000, 0x4A6C, 0x0000, 0x4A6C, 0x0000,
             0x4A6C, 0x0000, 0x0005, 0x00FE, 0x0004, 0x00A6, 0x0005, 0x0070, 0x0004, 0x00A6};
    struct Case {
        uint32_t entry, d5;
    };
    for (const Case& c : {Case{0x0564E0, 0xFE}, Case{0x056500, 0x70}}) {
        SCOPED_TRACE(c.entry);
        Block12 f;
        f.m.patch_rom(0x0564E0, words);
        f.m.d(4) = 0x11111100;
        f.m.d(5) = 0x22222200;
        f.m.run_block(c.entry);
        EXPECT_EQ(f.m.pc(), RESET_ACTION);
        EXPECT_EQ(f.m.read32(f.m.a(7)), 0x05650Eu);
        EXPECT_EQ(f.m.d(4), 0x111111A6u);
        EXPECT_EQ(f.m.d(5), 0x22222200u | c.d5);
        EXPECT_EQ(f.m.flag(FLAG_N), 1);
        EXPECT_EQ(f.m.flag(FLAG_Z), 0);
        expect_verified_block(f.m, c.entry);
    }
}

TEST(DashMoves, SecondTranslationsOfTheFirst) {
    Block12 f;
    f.actions_need_flag = false;
    // $05652A: ORI.L #$08EC0006 into A2 + $7F, done as two word ORs at even addresses; no bit 6.
    f.m.a(2) = 0x100801;
    f.m.write32(0x100880, 0x00000000);
    f.m.write8(P1 + OBJ_FLAGS, 0);
    f.m.d(0) = 0x000012AB;
    f.pass(0x05652A);
    EXPECT_EQ(f.calls().at(0), (Call{SET_ACTION, 0x056538, 0x12AB}));
    EXPECT_EQ(f.m.read32(0x100880), 0x08EC0006u);
    EXPECT_EQ(f.s.calls_to(SET_ACTION).at(0).memory8(OBJ_FLAGS) & 0x40, 0);
    // $056604, $056608, $05660C, $056616, $056620, $056622.
    f.m.d(0) = 0x00005555;
    f.pass(0x056604);
    EXPECT_EQ(f.calls().at(0), (Call{QUEUE_SOUND, 0x05660A, 0x5555}));
    EXPECT_EQ(f.handler(), 0x056610u);
    f.m.d(2) = 0x00000000;
    f.pass(0x056608);
    EXPECT_EQ(f.m.d(2), 0x000000FFu);
    EXPECT_EQ(f.m.flag(FLAG_X), 1);
    f.m.d(5) = 0x00000001;
    f.pass(0x05660C);
    EXPECT_EQ(f.m.d(5), 0x11u);
    for (uint8_t z : {0, 1}) {
        f.m.flag(FLAG_Z) = z;
        f.pass(0x056616);
        EXPECT_EQ(f.targets(), z ? (std::vector<uint32_t>{UPDATE, HIT_LIST})
                                 : (std::vector<uint32_t>{SET_ACTION, END_AFTER_ANIMATION}));
    }
    f.m.d(3) = 0;
    f.pass(0x056620);
    EXPECT_EQ(f.m.d(3), 0x20u);
    EXPECT_TRUE(f.calls().empty());
}

TEST(DashMoves, SecondTranslationsOfTheSecond) {
    Block12 f;
    f.actions_need_flag = false;
    f.m.d(6) = 0;
    f.m.d(0) = 0x00001200;
    f.pass(0x056662);  // ORI.B #$7F,D6, then the action call
    EXPECT_EQ(f.m.d(6), 0x7Fu);
    EXPECT_EQ(f.calls().at(0), (Call{SET_ACTION, 0x05666C, 0x1200}));
    f.m.d(0) = 0;
    f.m.write16(P1 + TYPE, 12);
    f.pass(0x056668);  // ORI.B #$DC,D0, then the type's sound and speed
    EXPECT_EQ(f.calls().at(0), (Call{QUEUE_SOUND, 0x056690, 0x1EB4}));
    // The clears entered at +216, +220 and +40 clear from there on; at $05670C the OR replaces the
    // clear of +56.
    struct Case {
        uint32_t entry;
        std::vector<uint32_t> cleared, kept;
    };
    const Case cases[] = {
        {0x056702, {216, 220, 52, 56, 60, 40, 68, 72}, {76, 80}},
        {0x056706, {220, 52, 56, 60, 40, 68, 72}, {76, 80, 216}},
        {0x05670C, {60, 40, 68, 72}, {76, 80, 216, 220, 52, 56}},
        {0x056716, {40, 68, 72}, {76, 80, 216, 220, 52, 56, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Block12 g;
        g.set_motion(0x01010101);
        g.m.d(0) = 0;
        g.m.write32(P2 + HEIGHT, 0);
        g.pass(c.entry);
        for (uint32_t field : c.cleared) EXPECT_EQ(g.m.read32(P1 + field), 0u) << field;
        for (uint32_t field : c.kept)
            EXPECT_EQ(g.m.read32(P1 + field), field == 56 && c.entry == 0x05670C ? 0xAD010101u : 0x01010101u) << field;
        EXPECT_EQ(g.handler(), 0x05674Cu);  // the opponent on the ground: the follow-up
    }
    // $05674E: ORI.B #$7E,D7 leaves Z clear, so the last action always starts.
    f.m.d(7) = 0;
    f.pass(0x05674E);
    EXPECT_EQ(f.m.d(7), 0x7Eu);
    EXPECT_EQ(f.targets(), (std::vector<uint32_t>{SET_ACTION, END_AFTER_ANIMATION}));
    EXPECT_EQ(f.actions(), std::vector<uint16_t>{0x00B0});
}

}  // namespace
