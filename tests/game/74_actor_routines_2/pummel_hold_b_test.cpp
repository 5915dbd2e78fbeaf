// The second pummel hold: the grab with the actor attached and the separation step, the strikes
// and their decision, the jump back after the release or finishing blow, the landing, the end
// state, frame tail B and the entries inside the code.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "15_arcade_text_display_lists/logged_accesses.h"
#include "hold_fixture.h"

namespace {

using namespace holds;

constexpr uint32_t SETUP = 0x0662F4, GRAB_START = 0x066352, GRAB = 0x066376, STRIKE_START = 0x0663B8;
constexpr uint32_t STRIKE = 0x0663D8, RELEASE_START = 0x066494, FINISH_START = 0x0664A8;
constexpr uint32_t AIRBORNE = 0x0664E6, JUMP_BACK_AIRBORNE = 0x066502, LANDED = 0x066548, END_STATE = 0x06655C;
constexpr uint32_t SEPARATION = 0x066594;
constexpr uint32_t HELD_GRAB_ENDED = 0x06707A, HELD_STRIKE = 0x0670A0, HELD_CUT_SHORT = 0x0670BE;
constexpr uint32_t HELD_FULL = 0x0670D8, HELD_RELEASED = 0x066F40;
const std::vector<uint32_t> TAIL = {SPAWN_EFFECT_BY_FLAG, UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST};
constexpr uint32_t LANDING_LONGS[] = {52, 56, 60, 76, 80, 68, 40};

TEST(PummelB, SetUpContinuesWithTheGrabOfThisHold) {
    HoldRun r(2);
    r.strike_count(3);
    r.m.write8(ACTOR + FACING, 0x80);
    for (uint32_t field : {235u, 182u, 186u, 245u, DONE, TIMER}) r.m.write8(ACTOR + field, 0x55);
    ASSERT_TRUE(r.m.call(SETUP));
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{ADD_TO_DISPLAY_LIST, QUEUE_TYPE_SOUND_LIST_B, SET_TASK_HANDLER}));
    EXPECT_EQ(r.m.read8(ACTOR + 133), 0x80);
    EXPECT_EQ(r.m.read8(ACTOR + 175), 0xFF);
    for (uint32_t field : {235u, 182u, 186u, 245u, DONE, TIMER}) EXPECT_EQ(r.m.read8(ACTOR + field), 0) << field;
    EXPECT_EQ(r.handler(), REACT_STATE_HANDLER_B);
    EXPECT_EQ(r.m.read32(ACTOR + PENDING), GRAB_START);
    EXPECT_EQ(r.m.read8(ACTOR + 89), 0x80);
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), 0x02000000u);
    EXPECT_EQ(r.m.read8(ACTOR + TOTAL), 3);
    EXPECT_EQ(r.m.read8(ACTOR + LIMIT), 3);
}

TEST(PummelB, GrabStartLinksTheHeldObjectAndAttachesTheActor) {
    HoldRun r;
    r.m.write16(HELD + TYPE, 1);
    r.m.write16(HELD + 32, 500);
    r.m.patch_rom(POSITION_TABLE + 16, {24, 6, 24, 6, 24, 6, 24, 6});
    r.start(GRAB_START);
    r.pass();
    EXPECT_EQ(r.s.targets(), concat({SPAWN_MOVE_CHILD, SET_OBJECT_ACTION}, TAIL));
    EXPECT_EQ(r.spawned_children(), (std::vector<uint32_t>{1}));
    EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x00E8}));
    EXPECT_TRUE(r.every_action_flagged());
    EXPECT_EQ(r.m.read32(ACTOR + RELATED), HELD);
    EXPECT_EQ(r.handler(), GRAB);
    EXPECT_EQ(r.m.read16(ACTOR + 32), 524);  // attached
    EXPECT_EQ(r.m.read16(ACTOR + 40), 6);
    EXPECT_EQ(r.s.first(SPAWN_EFFECT_BY_FLAG).return_address, 0x066584u);
}

TEST(PummelB, TheGrabsEndHandsTheHeldObjectItsStateAndRunsTailBWithoutAttaching) {
    HoldRun r;
    r.m.write16(ACTOR + 32, 77);
    r.m.write16(HELD + 32, 500);
    r.start(GRAB);
    r.m.write8(ACTOR + ACTION_FLAGS, 0x03);
    r.end_animation();
    r.pass();
    // Both grab sounds, then tail B, whose sound test finds bit 0 already served.
    EXPECT_EQ(r.s.targets(), concat({QUEUE_TYPE_SOUND_FROM_TABLE_B, QUEUE_TYPE_SOUND_FROM_TABLE}, TAIL));
    EXPECT_EQ(r.handler(), STRIKE_START);
    EXPECT_EQ(r.held_switch(), 0x80000000u | HELD_GRAB_ENDED);
    EXPECT_EQ(r.m.read16(ACTOR + 32), 77);
    EXPECT_EQ(r.s.first(SPAWN_EFFECT_BY_FLAG).return_address, 0x0665D2u);
}

TEST(PummelB, TheSeparationStepMovesTheHeldObjectOnlyForOffsetsFromMinus32767ToMinus16384) {
    struct Case {
        uint8_t flag_181, facing;
        int16_t offset;
        uint16_t held_x;  // expected, from 1000
    };
    const Case cases[] = {
        {0, 0, -20000, 1000},      // the step is skipped
        {1, 0, 0, 1000},           // distance 0 less 0: not negative
        {1, 0, 100, 1000},         // 100 - 100
        {1, 0, -10000, 1000},      // 10000 + 10000 = 20000: not negative
        {1, 0, -16383, 1000},      // 32766: not negative
        {1, 0, -16384, 33768},     // 32768 reads negative; NEG.W of $8000 is $8000 either way
        {1, 0x01, -16384, 33768},
        {1, 0, -20000, static_cast<uint16_t>(1000 + 40000)},
        {1, 0x80, -20000, static_cast<uint16_t>(1000 - 40000)},
    };
    for (const Case& c : cases) {
        HoldRun r;
        r.m.a(3) = HELD;
        r.m.write8(ACTOR + 181, c.flag_181);
        r.m.write8(HELD + FACING, c.facing);
        r.m.write16(HELD + 32, 1000);
        r.m.write16(HELD + 44, 0x1111);
        r.m.write16(ACTOR + 32, static_cast<uint16_t>(1000 + c.offset));  // as the attach left it
        r.m.d(2) = static_cast<uint16_t>(c.offset);
        ASSERT_TRUE(r.m.call(SEPARATION));
        SCOPED_TRACE(testing::Message() << int(c.flag_181) << " " << int(c.facing) << " " << c.offset);
        const bool moved = c.held_x != 1000;
        EXPECT_EQ(r.m.read16(HELD + 32), c.held_x);
        EXPECT_EQ(r.m.read16(HELD + 44), moved ? c.held_x : 0x1111);
    }
}

TEST(PummelB, StrikeStartSetsItsHandlerFirstAndTheStrikeStateDoesNotAttach) {
    HoldRun r;
    r.m.write16(ACTOR + 32, 77);
    r.start(STRIKE_START);
    r.m.write8(ACTOR + 245, 0x44);
    r.pass();
    EXPECT_EQ(r.s.targets(), concat({SPAWN_MOVE_CHILD, SET_OBJECT_ACTION}, TAIL));
    EXPECT_EQ(r.spawned_children(), (std::vector<uint32_t>{2}));
    EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x00E9}));
    EXPECT_EQ(r.handler(), STRIKE);
    EXPECT_EQ(r.m.read8(ACTOR + 245), 0);
    EXPECT_EQ(r.m.read16(ACTOR + 32), 77);
}

TEST(PummelB, TheDecisionAfterEachStrike) {
    struct Case {
        uint8_t done_before, total, limit;
        bool check_ends;
        uint32_t handler, held;
        uint8_t flags_235;
    };
    const Case cases[] = {
        {0, 1, 1, false, FINISH_START, HELD_FULL, 0x80},       {0, 0, 0, false, RELEASE_START, HELD_CUT_SHORT, 0x40},
        {0, 2, 2, false, STRIKE_START, HELD_STRIKE, 0x00},     {1, 4, 1, false, RELEASE_START, HELD_CUT_SHORT, 0x40},
        {3, 4, 2, false, FINISH_START, HELD_FULL, 0x80},       {0, 4, 4, true, RELEASE_START, HELD_RELEASED, 0x80},
        // Signed compares: +237 wrapping to -128 is below the limit; a limit lowered past 0 to -1 is not.
        {0x7F, 5, 5, false, STRIKE_START, HELD_STRIKE, 0x00},  {0, 3, 0xFF, false, RELEASE_START, HELD_CUT_SHORT, 0x40},
    };
    for (const Case& c : cases) {
        HoldRun r;
        r.start(STRIKE);
        r.check_ends_hold = c.check_ends;
        r.m.write8(ACTOR + DONE, c.done_before);
        r.m.write8(ACTOR + TOTAL, c.total);
        r.m.write8(ACTOR + LIMIT, c.limit);
        r.m.write8(ACTOR + ACTION_FLAGS, 0x01);
        r.end_animation();
        r.pass();
        SCOPED_TRACE(testing::Message() << int(c.done_before) << "/" << int(c.total) << "/" << int(c.limit));
        EXPECT_EQ(r.handler(), c.handler);
        EXPECT_EQ(r.held_switch(), 0x80000000u | c.held);
        EXPECT_EQ(r.m.read8(ACTOR + FLAGS_235), c.flags_235);
        EXPECT_EQ(r.checked, (std::vector<std::pair<uint32_t, uint32_t>>{{HELD, ACTOR}}));
        EXPECT_EQ(r.s.targets(), concat({QUEUE_TYPE_SOUND_C, SET_BYTE_141, CHECK_BYTES_137_141}, TAIL));
    }
}

TEST(PummelB, ReleaseAndFinishBothJumpBack) {
    struct Case {
        uint32_t start;
        std::vector<uint32_t> children;
        uint16_t action;
    };
    const Case cases[] = {{RELEASE_START, {}, 0x01E5}, {FINISH_START, {3}, 0x00EA}};
    for (const Case& c : cases) {
        HoldRun r;
        r.start(c.start);
        r.pass();
        EXPECT_EQ(r.spawned_children(), c.children);
        EXPECT_EQ(r.actions(), (std::vector<uint16_t>{c.action}));
        EXPECT_TRUE(r.every_action_flagged());
        std::vector<uint32_t> expected = c.children.empty() ? std::vector<uint32_t>{} : std::vector<uint32_t>{SPAWN_MOVE_CHILD};
        expected = concat(expected, {SET_OBJECT_ACTION, SET_GRAVITY_FOR_TYPE, SET_VELOCITY_BY_FACING,
                                     QUEUE_OBJECT_TYPE_SOUND_2});
        EXPECT_EQ(r.s.targets(), concat(expected, TAIL));
        EXPECT_EQ(r.m.read32(ACTOR + 68), 0x00070000u);
        EXPECT_EQ(r.s.first(SET_VELOCITY_BY_FACING).d0, 0xFFFD0000u);
        EXPECT_EQ(r.handler(), AIRBORNE);
    }
}

TEST(PummelB, AirborneUntilGravityStepReturnsZeroOrLess) {
    struct Case {
        uint32_t state;
        uint8_t action_flags;
        int32_t gravity;
        std::vector<uint32_t> before;
    };
    const Case cases[] = {
        {AIRBORNE, 0x03, 1, {QUEUE_STEP_SOUND_F, QUEUE_STEP_SOUND_E, services::GRAVITY_STEP}},
        {JUMP_BACK_AIRBORNE, 0x03, 1, {services::GRAVITY_STEP}},
        {AIRBORNE, 0x00, 0, {services::GRAVITY_STEP, SET_OBJECT_ACTION, QUEUE_OBJECT_TYPE_SOUND}},
        {AIRBORNE, 0x00, -5, {services::GRAVITY_STEP, SET_OBJECT_ACTION, QUEUE_OBJECT_TYPE_SOUND}},
    };
    for (const Case& c : cases) {
        HoldRun r;
        r.start(c.state);
        r.gravity_result = c.gravity;
        r.m.write8(ACTOR + ACTION_FLAGS, c.action_flags);
        for (uint32_t field : LANDING_LONGS) r.m.write32(ACTOR + field, 0x12345678);
        r.pass();
        SCOPED_TRACE(testing::Message() << std::hex << c.state << " " << std::dec << c.gravity);
        // The tail from $0665CC: no sound test of bit 0, even when it is still set.
        EXPECT_EQ(r.s.targets(), concat(c.before, TAIL));
        const bool landed = c.gravity <= 0;
        EXPECT_EQ(r.handler(), landed ? LANDED : c.state);
        for (uint32_t field : LANDING_LONGS) EXPECT_EQ(r.m.read32(ACTOR + field), landed ? 0u : 0x12345678u) << field;
        if (landed) {
            EXPECT_EQ(r.actions(), (std::vector<uint16_t>{9}));
            // D0.w := 9 keeps the upper word that gravity_step returned.
            EXPECT_EQ(r.s.first(SET_OBJECT_ACTION).d0, (static_cast<uint32_t>(c.gravity) & 0xFFFF0000u) | 9u);
            EXPECT_TRUE(r.every_action_flagged());
        }
    }
}

TEST(PummelB, LandedStateWaitsForTheAnimationAndTheEndStateRunsNoUpdate) {
    HoldRun r;
    r.start(LANDED);
    r.m.write8(ACTOR + ACTION_FLAGS, 0x01);
    r.pass();
    EXPECT_EQ(r.s.targets(), TAIL);
    EXPECT_EQ(r.handler(), LANDED);
    r.end_animation();
    r.pass();
    EXPECT_EQ(r.handler(), END_STATE);
    r.m.write8(ACTOR + 175, 0xFF);
    r.pass();
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{START_ANIMATION_BY_MOVE, CLEAR_ATTACK_STATE, STOP_FIGHTER_MOTION}));
    EXPECT_EQ(r.handler(), END_STATE);
    EXPECT_EQ(r.m.read8(ACTOR + 175), 0);
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 0x80000000u);
}

TEST(PummelB, ResumeEntriesOfTheDecision) {
    // $066412 compares D0.b as given with +239; $066464 stores the full count's held state.
    HoldRun r;
    r.m.a(3) = HELD;
    r.m.d(0) = 0x00000001;
    r.m.write8(ACTOR + DONE, 1);
    r.m.write8(ACTOR + TOTAL, 1);
    r.m.write8(ACTOR + LIMIT, 2);
    ASSERT_TRUE(r.m.call(0x066412));
    EXPECT_EQ(r.handler(), STRIKE_START);
    EXPECT_EQ(r.held_switch(), 0x80000000u | HELD_STRIKE);
    EXPECT_EQ(r.m.read8(ACTOR + DONE), 1);

    HoldRun s;
    s.m.a(3) = HELD;
    ASSERT_TRUE(s.m.call(0x066464));
    EXPECT_EQ(s.held_switch(), 0x80000000u | HELD_FULL);
    EXPECT_EQ(s.handler(), 0u);
}

TEST(PummelB, EntriesInsideInstructions) {
    // $066428: D7 OR $0C, tail B without the held object's switch.
    {
        HoldRun r;
        r.m.a(3) = HELD;
        r.m.d(7) = 0x100;
        ASSERT_TRUE(r.m.call(0x066428));
        EXPECT_EQ(r.m.d(7), 0x10Cu);
        EXPECT_EQ(r.held_switch(), 0u);
        EXPECT_EQ(r.s.targets(), TAIL);
    }
    // $0664C6: D0 OR $44, then the velocity without the vertical-speed store.
    {
        HoldRun r;
        r.m.write32(ACTOR + 68, 0x11);
        ASSERT_TRUE(r.m.call(0x0664C6));
        EXPECT_EQ(r.m.read32(ACTOR + 68), 0x11u);
        EXPECT_EQ(r.s.first(SET_VELOCITY_BY_FACING).d0, 0xFFFD0000u);
        EXPECT_EQ(r.handler(), AIRBORNE);
    }
    // $0664F8: OR.W #$6706 into the word at A6 + $4EB9, D7 OR $C0, then gravity_step.
    {
        HoldRun r;
        r.m.a(6) = 0x101000;
        r.m.write16(0x101000 + 0x4EB8, 0x0001);
        r.m.d(7) = 0;
        ASSERT_TRUE(r.m.call(0x0664F8));
        EXPECT_EQ(r.m.read16(0x101000 + 0x4EB8), 0x6707);
        EXPECT_EQ(r.m.d(7), 0xC0u);
        EXPECT_EQ(r.s.targets(), concat({services::GRAVITY_STEP}, TAIL));
    }
    // $0665AE: the facing branch with Z as given; $0665B4: two ORs through -(A0); $0665BC: RTS.
    {
        HoldRun r;
        r.m.a(3) = HELD;
        r.m.write16(HELD + 32, 100);
        r.m.d(0) = 5;
        set_ccr(r.m, 0x00);  // Z clear: negated
        ASSERT_TRUE(r.m.call(0x0665AE));
        EXPECT_EQ(r.m.read16(HELD + 32), 95);
        EXPECT_EQ(r.m.read16(HELD + 44), 95);
    }
    {
        HoldRun r;
        r.m.a(0) = 0x102002;
        r.m.write16(0x102000, 0x0101);
        ASSERT_TRUE(r.m.call(0x0665B4));
        EXPECT_EQ(r.m.a(0), 0x102000u);
        EXPECT_EQ(r.m.read8(0x102001), 0x6B);
        EXPECT_EQ(r.m.read8(0x102000), 0x2D);
    }
}

// The order of the stores of both pummel holds, read from the bus's access log: the set-ups'
// fields, the handler stored before the held object's state in every hand-over, the landing's
// clears, and the handler of this hold's strike stored before the move child is spawned. Also
// the call that closes the first hold's strike start in one native run of its translated code.
// A write as the order tests compare it: the address and its width.
struct Store {
    uint32_t addr;
    uint8_t size;
    bool operator==(const Store&) const = default;
};

void PrintTo(const Store& s, std::ostream* os) { *os << std::hex << "{$" << s.addr << " (" << int(s.size) << ")}"; }

// Runs `entry` with the access log on and returns the writes that fall in one of `watched`
// (address ranges [first, last)), in order.
std::vector<Store> stores_of(HoldRun& r, uint32_t entry, const std::vector<std::pair<uint32_t, uint32_t>>& watched) {
    const uint32_t stack = r.m.a(7);
    access_log_begin();
    const bool returned = r.m.call(entry);
    const std::vector<LoggedAccess> log = end_access_log(stack, 64);
    EXPECT_TRUE(returned);
    std::vector<Store> out;
    for (const LoggedAccess& a : writes_of(log))
        for (const auto& [first, last] : watched)
            if (a.addr >= first && a.addr < last) out.push_back({a.addr, a.size});
    return out;
}

// A long store as the bus carries it: two word writes, the high word first.
void add_long(std::vector<Store>& stores, uint32_t addr) {
    stores.push_back({addr, 2});
    stores.push_back({addr + 2, 2});
}

std::vector<Store> actor_bytes(std::initializer_list<uint32_t> offsets) {
    std::vector<Store> out;
    for (uint32_t offset : offsets) out.push_back({ACTOR + offset, 1});
    return out;
}

TEST(PummelOrder, BothSetUpsWriteTheirFieldsInOrder) {
    // +89, +133, +175, then +235, +182, +186, +245, the long +202; after the calls the strike
    // total and limit, the strikes done and the input counter.
    std::vector<Store> expected = actor_bytes({89, 133, 175, 235, 182, 186, 245});
    add_long(expected, ACTOR + 202);
    const std::vector<Store> after = actor_bytes({TOTAL, LIMIT, DONE, TIMER});
    expected.insert(expected.end(), after.begin(), after.end());
    for (uint32_t setup : {0x066096u, 0x0662F4u}) {
        HoldRun r;
        r.strike_count(2);
        // The actor's fields past its pending handler; set_task_handler's stores are left out.
        EXPECT_EQ(stores_of(r, setup, {{ACTOR + 16, ACTOR + 256}}), expected) << std::hex << setup;
    }
}

TEST(PummelOrder, EveryHandOverStoresTheActorsHandlerBeforeTheHeldObjectsState) {
    struct Case {
        const char* what;
        uint32_t state;
        bool check_ends;
        uint8_t done, total, limit;
        std::vector<Store> before_handler;  // the actor's byte stores ahead of the handler
    };
    const std::vector<Store> none;
    const std::vector<Store> counted = actor_bytes({DONE});
    const std::vector<Store> counted_flagged = actor_bytes({DONE, FLAGS_235});
    const std::vector<Store> flagged = actor_bytes({FLAGS_235});
    const Case cases[] = {
        {"first hold, grab ended", 0x066110, false, 0, 3, 3, none},
        {"first hold, next strike", 0x066172, false, 0, 3, 3, counted},
        {"first hold, full count", 0x066172, false, 0, 1, 1, counted_flagged},
        {"first hold, cut short", 0x066172, false, 0, 0, 0, counted_flagged},
        {"first hold, damage check", 0x066172, true, 0, 3, 3, flagged},
        {"second hold, grab ended", 0x066376, false, 0, 3, 3, none},
        {"second hold, next strike", 0x0663D8, false, 0, 3, 3, counted},
        {"second hold, full count", 0x0663D8, false, 0, 1, 1, counted_flagged},
        {"second hold, cut short", 0x0663D8, false, 0, 0, 0, counted_flagged},
        {"second hold, damage check", 0x0663D8, true, 0, 3, 3, flagged},
    };
    for (const Case& c : cases) {
        HoldRun r;
        r.check_ends_hold = c.check_ends;
        r.m.write8(ACTOR + DONE, c.done);
        r.m.write8(ACTOR + TOTAL, c.total);
        r.m.write8(ACTOR + LIMIT, c.limit);
        r.end_animation();
        r.start(c.state);
        std::vector<Store> expected = c.before_handler;
        add_long(expected, ACTOR + HANDLER);
        add_long(expected, HELD + PENDING);
        expected.push_back({HELD + PENDING, 1});  // the switch request, set last
        const std::vector<Store> stores = stores_of(
            r, c.state,
            {{ACTOR + HANDLER, ACTOR + 4}, {ACTOR + DONE, ACTOR + DONE + 1}, {ACTOR + FLAGS_235, ACTOR + FLAGS_235 + 1},
             {HELD + PENDING, HELD + PENDING + 4}});
        EXPECT_EQ(stores, expected) << c.what;
    }
}

TEST(PummelOrder, TheLandingClearsItsSevenLongsInOrder) {
    HoldRun r;
    r.gravity_result = 0;
    r.start(0x0664E6);
    const uint32_t longs[] = {52, 56, 60, 76, 80, 68, 40};
    std::vector<std::pair<uint32_t, uint32_t>> watched;
    std::vector<Store> expected;
    for (uint32_t offset : longs) {
        watched.push_back({ACTOR + offset, ACTOR + offset + 4});
        add_long(expected, ACTOR + offset);
    }
    EXPECT_EQ(stores_of(r, 0x0664E6, watched), expected);
}

TEST(PummelOrder, OnlyTheSecondHoldsStrikeStartStoresItsHandlerBeforeTheMoveChild) {
    struct Case {
        uint32_t start;
        uint32_t handler_at_spawn;
    };
    const Case cases[] = {{0x066152, 0x066152}, {0x0663B8, 0x0663D8}};
    for (const Case& c : cases) {
        HoldRun r;
        uint32_t at_spawn = 0;
        r.s.effects[SPAWN_MOVE_CHILD] = [&at_spawn](GameMachine& g) { at_spawn = g.read32(ACTOR + HANDLER); };
        r.start(c.start);
        r.pass();
        EXPECT_EQ(at_spawn, c.handler_at_spawn) << std::hex << c.start;
    }
}

// One native run from an entry ends at the call that closes it, with that call's return point
// pushed: the translated code runs the whole instruction, not a part left to the interpreter.
TEST(PummelNative, TheFirstHoldsStrikeStartEndsAtItsActionStart) {
    HoldRun r;
    r.m.a(7) -= 4;
    r.m.write32(r.m.a(7), GameMachine::RETURN_SENTINEL);
    const uint32_t stack = r.m.a(7);
    NativeRoutine routine = lookup_entry(0x066158);
    ASSERT_NE(routine, nullptr);
    r.m.pc() = 0x066158;
    routine();
    EXPECT_EQ(r.m.pc(), SET_OBJECT_ACTION);
    EXPECT_EQ(r.m.a(7), stack - 4);
    EXPECT_EQ(r.m.read32(r.m.a(7)), 0x06616Eu);
    EXPECT_EQ(r.handler(), 0x066172u);
}

}  // namespace
