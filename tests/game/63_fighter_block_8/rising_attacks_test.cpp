// The rising attacks 178 and 182: wind-up with move_effect_8, the launch with move_effect_4,
// the rise whose X speed follows the vertical speed, the descent and the landing.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_8_fixture.h"

namespace {

using namespace block8;

// The tests take the four action numbers of a move from wind_up_action: the rise is +1, the
// descent +2 and the landing +3, so 178 runs through 179, 180 and 181. The four addresses serve
// both as entry points and as the values expected in the handler field. The two hit codes belong
// to the wind-up and the rise; the descent and landing keep whatever code is there.
struct Move {
    const char* name;
    uint32_t start, wind_up, rise, descent;
    uint32_t attack_data;
    uint8_t wind_up_hit, rise_hit;
    uint16_t wind_up_action;
    uint32_t gravity, vspeed, descent_gravity;
    // Right shift that turns the vertical speed into the X speed: 2 gives a quarter, 1 a half.
    // WindUpEventOnlyInMove182 also uses shift == 1 to pick out move 182, so a new row with that
    // shift would be expected to have the event too.
    int shift;
    // True where a pass that stays in the rise writes 1 to byte +183. The descent writes it in
    // both moves.
    bool rise_sets_183;
};
const Move MOVES[] = {
    {"178", 0x051B74, 0x051BC4, 0x051C2E, 0x051CA4, 0x00200000, 70, 71, 178, 0x6000, 0x4E000, 0x5800, 2, false},
    {"182", 0x051D16, 0x051D66, 0x051DE4, 0x051E66, 0x00100000, 74, 75, 182, 0x7000, 0x7E000, 0x4800, 1, true},
};

// gravity_step leaving `vspeed` in +68 as well as its answer in D0.
void gravity_leaves(Block8& b, uint32_t vspeed) {
    // The lambda holds b by reference, so b must outlive the machine's run, and gravity_result is
    // read when the step is called: a test may set it before or after this line. vspeed is fixed
    // here. The same answer is given to each gravity step of a pass, including the descent's own.
    b.s.stand_in(GRAVITY_STEP, [&b, vspeed](services::ServiceContext& g) {
        g.write32(P1 + VSPEED, vspeed);
        g.d(0) = static_cast<uint32_t>(b.gravity_result);
    });
}

TEST(Block8RisingAttacks, StartCreatesTheWindUpEffect) {
    for (const Move& mv : MOVES) {
        SCOPED_TRACE(mv.name);
        Block8 b;
        b.set_marks();
        // Starts from a known zero, so that the check at the end can tell a write from a leftover.
        b.m.write8(P1 + BYTE_183, 0x00);
        ASSERT_TRUE(b.m.call(mv.start));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_OBJECT_ACTION,
                                                       CREATE_TASK, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.s.calls_to(SET_ATTACK_DATA).at(0).d(7), mv.attack_data);
        // The recorded call keeps memory as it was on entry, addressed by field offset without P1.
        // Reading the hit code and attack bits from it proves that they were stored before the
        // action was set, which the final memory could not show.
        const services::ServiceCall action = b.s.calls_to(SET_OBJECT_ACTION).at(0);
        EXPECT_EQ(action.memory8(HIT_CODE), mv.wind_up_hit);
        EXPECT_EQ(action.memory16(ATTACK_BITS) << 16 | action.memory16(ATTACK_BITS + 2), 0x00800000u);
        EXPECT_TRUE(b.marks_cleared_at_actions());
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{mv.wind_up_action}));
        EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{0x0408F4}));
        EXPECT_TRUE(b.tasks_owned_by_fighter());
        EXPECT_EQ(b.m.read32(P1 + HANDLER), mv.wind_up);
        EXPECT_EQ(b.m.read8(P1 + BYTE_183), 0);  // the wind-up's tail leaves +183 alone
    }
}

TEST(Block8RisingAttacks, WindUpEventOnlyInMove182) {
    for (const Move& mv : MOVES) {
        Block8 b;
        // Bits 0 and 1 are both set: move 182 takes bit 0 and leaves 0x02, while move 178 has no
        // event here and leaves 0x03 untouched.
        b.m.write8(P1 + ACTION_FLAGS, 0x03);
        ASSERT_TRUE(b.pass(mv.wind_up));
        EXPECT_EQ(b.sounds(), mv.shift == 1 ? std::vector<uint16_t>{0x1E4B} : std::vector<uint16_t>{}) << mv.name;
        EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), mv.shift == 1 ? 0x02 : 0x03) << mv.name;
        EXPECT_EQ(b.m.read32(P1 + HANDLER), mv.wind_up) << mv.name;
    }
}

// Move 182's wind-up event and the end of its animation in one pass: the event's sound first, then
// the launch sound, the second effect and the rise.
TEST(Block8RisingAttacks, WindUpEventAndLaunchInOnePassOfMove182) {
    Block8 b;
    b.m.write8(P1 + ACTION_FLAGS, 0x01);
    b.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(b.pass(0x051D66));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1E4B, 0x1A46}));
    EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{0x0409A8}));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{183}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x051DE4u);
}

// The launch pass: sound, the second effect, hit code, gravity and speed before the action, and
// the rise's first pass with its gravity step and motion.
TEST(Block8RisingAttacks, LaunchAtTheEndOfTheWindUp) {
    for (const Move& mv : MOVES) {
        SCOPED_TRACE(mv.name);
        Block8 b;
        b.m.write8(P1 + ANIM_FLAGS, 0x80);
        b.set_marks();
        ASSERT_TRUE(b.pass(mv.wind_up));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, CREATE_TASK, SET_OBJECT_ACTION, GRAVITY_STEP,
                                                       UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A46}));
        EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{0x0409A8}));
        EXPECT_TRUE(b.tasks_owned_by_fighter());
        // Gravity and speed are read as of the action call, because the rise's first pass follows
        // at once and its gravity step may change the speed.
        const services::ServiceCall action = b.s.calls_to(SET_OBJECT_ACTION).at(0);
        EXPECT_EQ(action.memory8(HIT_CODE), mv.rise_hit);
        EXPECT_EQ(action.memory16(GRAVITY) << 16 | action.memory16(GRAVITY + 2), mv.gravity);
        EXPECT_EQ(action.memory16(VSPEED) << 16 | action.memory16(VSPEED + 2), mv.vspeed);
        EXPECT_TRUE(b.marks_cleared_at_actions());
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{static_cast<uint16_t>(mv.wind_up_action + 1)}));
        // The rise has already run once in this pass, so the X speed is set from the launch speed:
        // 0x4E000 >> 2 = 0x13800 for move 178 and 0x7E000 >> 1 = 0x3F000 for move 182.
        EXPECT_EQ(b.m.read32(P1 + VEL_X), mv.vspeed >> mv.shift);
        EXPECT_EQ(b.m.read32(P1 + HANDLER), mv.rise);
    }
}

// The negation comes before the arithmetic shift: any non-zero facing byte negates.
TEST(Block8RisingAttacks, RiseSpeedFollowsTheVerticalSpeed) {
    // The row 0x00040001 with facing 0x40 fixes the order of the two steps. Negated first it is
    // 0xFFFBFFFF, and a shift by 2 rounds down to 0xFFFEFFFF; shifted first it would be 0x00010000
    // and then 0xFFFF0000. The last row shows that the shift keeps the sign: -8 gives -2 and -4.
    struct Case {
        uint32_t vspeed;
        uint8_t facing;
        uint32_t quarter, half;
    };
    const Case cases[] = {
        {0x00040000, 0x00, 0x00010000, 0x00020000}, {0x00040000, 0x80, 0xFFFF0000, 0xFFFE0000},
        {0x00040000, 0x01, 0xFFFF0000, 0xFFFE0000}, {0x00040001, 0x40, 0xFFFEFFFF, 0xFFFDFFFF},
        {0x00000003, 0x00, 0x00000000, 0x00000001}, {0xFFFFFFF8, 0x00, 0xFFFFFFFE, 0xFFFFFFFC},
    };
    for (const Move& mv : MOVES)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << mv.name << " " << std::hex << c.vspeed << " " << int(c.facing));
            Block8 b;
            b.m.write32(P1 + VSPEED, c.vspeed);
            b.m.write8(P1 + FACING, c.facing);
            // The speed left here differs from the case's own, so the expected X speed also proves
            // that it is taken before the gravity step. It must be above zero, or the pass would
            // go on into the descent, which clears the X speed.
            gravity_leaves(b, 0x00010000);
            b.m.write8(P1 + BYTE_183, 0);
            ASSERT_TRUE(b.pass(mv.rise));
            EXPECT_EQ(b.m.read32(P1 + VEL_X), mv.shift == 2 ? c.quarter : c.half);
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
            EXPECT_EQ(b.m.read8(P1 + BYTE_183), mv.rise_sets_183 ? 1 : 0);
        }
}

TEST(Block8RisingAttacks, RiseEventSound) {
    for (const Move& mv : MOVES) {
        Block8 b;
        b.m.write8(P1 + ACTION_FLAGS, 0x03);
        // A positive speed keeps the pass in the rise, so the sound list holds the event's sound
        // alone.
        gravity_leaves(b, 0x00010000);
        ASSERT_TRUE(b.pass(mv.rise));
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1E4C})) << mv.name;
        EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), 0x02) << mv.name;
    }
}

// The top of the rise, on +68 after the gravity step: zero or below starts the descent, whose
// own gravity step runs in the same pass and may already land.
TEST(Block8RisingAttacks, TopOfTheRiseAndTheDescent) {
    // The two values decide different things: vspeed_after, left in the field, decides whether the
    // rise ends, and d0, the step's answer, decides whether the descent lands. The row with
    // 0x80000000 and 0 separates them: it descends but does not land.
    struct Case {
        uint32_t vspeed_after;
        int32_t d0;
        bool descends, lands;
    };
    // $00010000 has a clear low word: the whole long is tested, not its halves.
    const Case cases[] = {{0x00000001, 1, false, false}, {0x00010000, 1, false, false},
                          {0x00000000, 1, true, false},  {0x80000000, 0, true, false},
                          {0xFFFF0000, -1, true, true}};
    for (const Move& mv : MOVES)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << mv.name << " " << std::hex << c.vspeed_after << " " << c.d0);
            Block8 b;
            b.m.write32(P1 + VSPEED, 0x00020000);
            // A marker that is neither move's hit code, so a store by the descent would show.
            b.m.write8(P1 + HIT_CODE, 0x33);
            b.gravity_result = c.d0;
            gravity_leaves(b, c.vspeed_after);
            ASSERT_TRUE(b.pass(mv.rise));
            if (!c.descends) {
                EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
                EXPECT_EQ(b.m.read32(P1 + HANDLER), mv.rise);
                continue;
            }
            // The second gravity step is the descent's first pass, reached through the change of
            // action without waiting for the next frame.
            std::vector<uint32_t> expected = {GRAVITY_STEP, SET_ATTACK_POINTER, SET_OBJECT_ACTION, GRAVITY_STEP};
            if (c.lands)
                expected.insert(expected.end(), {TYPE_SOUND, SET_OBJECT_ACTION, END_AFTER_ANIMATION});
            else
                expected.insert(expected.end(), {UPDATE_FIGHTER, HIT_LIST});
            EXPECT_EQ(b.routines(), expected);
            EXPECT_EQ(b.d0_at(SET_ATTACK_POINTER), 0x00800000u);
            // This is the descent's action; in the landing row a second one follows it, so index 0
            // matters.
            const services::ServiceCall action = b.s.calls_to(SET_OBJECT_ACTION).at(0);
            EXPECT_EQ(action.word(REG_D0), mv.wind_up_action + 2);
            EXPECT_EQ(action.memory16(GRAVITY) << 16 | action.memory16(GRAVITY + 2), mv.descent_gravity);
            EXPECT_EQ(action.memory16(VEL_X) << 16 | action.memory16(VEL_X + 2), 0u);
            // Holds for the landing row as well: the handler still reads the descent when
            // END_AFTER_ANIMATION is called.
            EXPECT_EQ(b.m.read32(P1 + HANDLER), mv.descent);
            EXPECT_EQ(b.m.read8(P1 + HIT_CODE), 0x33);  // no hit code of its own
        }
}

TEST(Block8RisingAttacks, Landing) {
    struct Case {
        int32_t d0;
        bool lands;
    };
    for (const Move& mv : MOVES)
        for (const Case& c : {Case{1, false}, Case{0, false}, Case{-1, true}, Case{INT32_MIN, true}}) {
            SCOPED_TRACE(testing::Message() << mv.name << " " << c.d0);
            Block8 b;
            b.gravity_result = c.d0;
            // Fills the motion fields with a non-zero pattern, without which motion_cleared would
            // prove nothing.
            b.set_motion(0x11111111);
            b.m.write8(P1 + HIT_CODE, 0x33);
            b.m.write8(P1 + BYTE_183, 0);
            ASSERT_TRUE(b.pass(mv.descent));
            if (!c.lands) {
                EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
                EXPECT_EQ(b.m.read8(P1 + BYTE_183), 1);
                continue;
            }
            // The landing pass leaves through END_AFTER_ANIMATION, so the usual UPDATE_FIGHTER and
            // HIT_LIST pair is absent.
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, TYPE_SOUND, SET_OBJECT_ACTION, END_AFTER_ANIMATION}));
            EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x80000000u);
            EXPECT_TRUE(b.motion_cleared());
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{static_cast<uint16_t>(mv.wind_up_action + 3)}));
            EXPECT_EQ(b.m.read8(P1 + HIT_CODE), 0x33);
        }
}

TEST(Block8Move178, EntriesInsideInstructions) {
    // $051B7C: ORI.B #0,-(A0), then set_attack_data with D7 as it is.
    Block8 b;
    // The predecrement of a byte access takes A0 from 0x100901 to 0x100900. OR with 0 keeps 0x85,
    // yet the access is still visible in A0 and in the flags.
    b.m.a(0) = 0x100901;
    b.m.write8(0x100900, 0x85);
    b.m.d(7) = 0x12345678;
    ASSERT_TRUE(b.m.call(0x051B7C));
    EXPECT_EQ(b.m.a(0), 0x100900u);
    EXPECT_EQ(b.m.read8(0x100900), 0x85);
    EXPECT_EQ(b.s.calls_to(SET_ATTACK_DATA).at(0).d(7), 0x12345678u);
    // The OR result 0x85 has bit 7 set, giving N alone; the mask 0x0F drops X, which ORI does not
    // change.
    EXPECT_EQ(b.s.calls_to(SET_ATTACK_DATA).at(0).ccr() & 0x0F, 0x08);

    // $051C4A: ORI.W #$6700,(A0)+ and ORI.B #$80,D4, then the shift of D0 as it is.
    Block8 c;
    c.m.a(0) = 0x100900;
    c.m.write16(0x100900, 0x0012);
    c.m.d(4) = 0x11111101;
    // The entry lies past the speed load and the negation, so D0 is shifted as given: 0xFFFF0000
    // >> 2 = 0xFFFFC000. The speed 0x00040000 with facing 0x80 would have given 0xFFFF0000
    // instead, so the two paths cannot be confused.
    c.m.d(0) = 0xFFFF0000;
    c.m.write8(P1 + FACING, 0x80);
    c.m.write32(P1 + VSPEED, 0x00040000);
    gravity_leaves(c, 0x00010000);
    c.m.write32(P1 + HANDLER, 0x051C2E);
    ASSERT_TRUE(c.m.call(0x051C4A));
    // 0x0012 | 0x6700 = 0x6712, and the postincrement moves A0 on by one word.
    EXPECT_EQ(c.m.read16(0x100900), 0x6712);
    EXPECT_EQ(c.m.a(0), 0x100902u);
    EXPECT_EQ(c.m.d(4), 0x11111181u);
    EXPECT_EQ(c.m.read32(P1 + VEL_X), 0xFFFFC000u);

    // $051D0C: ORI.B #$DC,D0, then the jump to finish_animation_then_neutral.
    Block8 d;
    d.m.d(0) = 0x12345601;
    ASSERT_TRUE(d.m.call(0x051D0C));
    EXPECT_EQ(d.routines(), (std::vector<uint32_t>{END_AFTER_ANIMATION}));
    // Only the low byte takes part: 0x01 | 0xDC = 0xDD.
    EXPECT_EQ(d.m.d(0), 0x123456DDu);

    // $051C92: the descent's action from D0 as it is.
    Block8 e;
    // No action of the table has this number, so seeing it recorded shows that the entry is past
    // the load of D0.
    e.m.d(0) = 0x00AB;
    ASSERT_TRUE(e.m.call(0x051C92));
    EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0x00AB}));
    EXPECT_EQ(e.m.read32(P1 + HANDLER), 0x051CA4u);
}

}  // namespace
