// The fall states: the stage fall by the stage routine's result, the floor fall with its quartered
// motion, sinking and idle end, the impact freezes with their falls and bounce, the grounded start
// and the drop, bounce, launch and floor-landing chains, each pass ending in a draw tail.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "actor_routines_fixture.h"

namespace {

using namespace actor_routines;

constexpr uint32_t START_STAGE_FALL = 0x06385C, STAGE_FALL = 0x063868, UPDATE_AND_DRAW = 0x06389A;
constexpr uint32_t START_FLOOR_FALL = 0x0638B0, FLOOR_FALL = 0x0638B6, FLOOR_SINK = 0x063904;
constexpr uint32_t FLOOR_SINK_BRANCH = 0x063908, FLOOR_SINK_INSIDE_CALL = 0x06390C;
constexpr uint32_t FLOOR_SINK_STOP_76 = 0x063932, FLOOR_SINK_INSIDE_CLEAR = 0x063940, IDLE = 0x063950;
constexpr uint32_t IMPACT_START = 0x063952, IMPACT_FREEZE = 0x063996, IMPACT_FALL = 0x0639B8;
constexpr uint32_t BOUNCE_WAIT = 0x063A0A, BOUNCE_FALL = 0x063A28, IMPACT_START_B = 0x063A80;
constexpr uint32_t IMPACT_FREEZE_B = 0x063AA8, IMPACT_FALL_B = 0x063ACA, IMPACT_FALL_B_INSIDE = 0x063B08;
constexpr uint32_t DEPTH_VELOCITY = 0x063B22, START_FLOOR_FALL_B = 0x063B4A, FLOOR_FALL_B = 0x063B50;
constexpr uint32_t FLOOR_FALL_B_FROM_76 = 0x063B7C, IDLE_B = 0x063B9A, START_GROUNDED = 0x063B9C;
constexpr uint32_t STAGE_WAIT = 0x063BB6, DROP_FALL = 0x063BE8, LAUNCH_INSIDE = 0x063C0E;
constexpr uint32_t BOUNCE_DELAY = 0x063C18, BOUNCE_LAND = 0x063C4C, ANIM_FALL_START = 0x063CA8;
constexpr uint32_t ANIM_FALL = 0x063CBE, APEX_WAIT = 0x063CE6, FLOOR_LAND = 0x063D00;
constexpr uint32_t FLOOR_LAND_FROM_76 = 0x063D1A, IDLE_LAND = 0x063D4E;
constexpr uint32_t STAGE_ROUTINES = 0x063886, DEPTH_SPEEDS = 0x063B32;

constexpr uint32_t SET_SCALE_FROM_STAGE = 0x063DB8, SET_SCALE_FROM_DEPTH = 0x063D6C;
constexpr uint32_t STAGE_SELECTOR_VALUE = 0x017A0C, COMPARE_WITH_FLOOR = 0x063F64;
constexpr uint32_t UPDATE_OBJECT = services::UPDATE_OBJECT, ADJUST_X_TO_SCROLL = 0x00EDC6;
constexpr uint32_t CREATE_TASK = services::CREATE_TASK, RESET_FIGHTER_MOTION = 0x0637D8;
constexpr uint32_t QUEUE_SOUND_FOR_STAGE = 0x071B1C, EFFECT_TASK = 0x017DD2;

const std::vector<uint32_t> DRAW = {UPDATE_OBJECT, ADJUST_X_TO_SCROLL, ADD_TO_DISPLAY_LIST};

std::vector<uint32_t> then_draw(std::vector<uint32_t> calls) {
    calls.insert(calls.end(), DRAW.begin(), DRAW.end());
    return calls;
}

// The chains' services stood in. The floor test answers "above" while `above_floor`, the stage
// routine leaves `stage_result` in D7 and Z set when `stage_holds`.
struct FallRun {
    // The machine must be declared before the services, which are built with a reference to it.
    // The effects below capture this, so a FallRun must not be copied or moved.
    GameMachine m;
    ActorServices s{m, {DISPATCH_BY_TYPE_A, DISPATCH_BY_TYPE_B, SET_SCALE_FROM_STAGE, SET_SCALE_FROM_DEPTH,
                        STAGE_SELECTOR_VALUE, COMPARE_WITH_FLOOR, UPDATE_OBJECT, ADJUST_X_TO_SCROLL,
                        ADD_TO_DISPLAY_LIST, CREATE_TASK, TOGGLE_PHASE_BYTE, RESET_FIGHTER_MOTION,
                        QUEUE_SOUND_FOR_STAGE, QUEUE_SOUND, SPAWN_SMOKE_MANAGER, PUT_OBJECT_ON_GROUND,
                        SET_OBJECT_ACTION}};
    bool above_floor = true;
    // Takes precedence over above_floor, which may stay true while this is set.
    bool below_by_sign = false;  // the height under the floor as a signed word, above it unsigned
    bool stage_holds = true;
    uint32_t stage_result = 0;

    std::vector<bool> flagged;  // bit 6 of +127 at each action start, which takes the request

    FallRun() {
        m.a(4) = ACTOR;
        m.write32(ACTOR + PLAYER_1_OBJECT, OTHER);
        // Clearing bit 6 here makes every action start prove its own request. If the bit stayed
        // set, one early request would also cover later actions that forgot theirs.
        s.effects[SET_OBJECT_ACTION] = [this](GameMachine& g) {
            const uint8_t flags = g.read8(g.a(4) + OBJECT_FLAGS);
            flagged.push_back((flags & 0x40) != 0);
            g.write8(g.a(4) + OBJECT_FLAGS, static_cast<uint8_t>(flags & ~0x40));
        };
        // Above the floor all four flags are clear, at the floor Z is set. With below_by_sign N is
        // set but C and Z are clear, so an unsigned "higher" branch would still see the object
        // above the floor and only a signed one sees it below.
        s.effects[COMPARE_WITH_FLOOR] = [this](GameMachine& g) {
            g.flag(FLAG_Z) = !above_floor && !below_by_sign;
            g.flag(FLAG_N) = below_by_sign;
            g.flag(FLAG_V) = 0;
            g.flag(FLAG_C) = 0;
        };
        s.effects[STAGE_SELECTOR_VALUE] = [this](GameMachine& g) {
            g.d(7) = stage_result;
            g.flag(FLAG_Z) = stage_holds;
        };
    }
    void start(uint32_t handler) { m.write32(ACTOR + HANDLER, handler); }
    void pass() { s.frame(); }
    uint32_t handler() const { return m.read32(ACTOR + HANDLER); }
    // An empty list counts as failure, so a run that started no action cannot pass. The list grows
    // over the whole run and is not emptied between passes.
    bool every_action_flagged() const {
        return !flagged.empty() && std::find(flagged.begin(), flagged.end(), false) == flagged.end();
    }
    // Reads the first action of the latest pass, and only the low word of D0.
    uint16_t action() { return static_cast<uint16_t>(s.first(SET_OBJECT_ACTION).d0); }
    // Every update of this pass was called with D7 = 0.
    bool updates_with_d7_clear() const {
        for (const services::ServiceCall& c : s.recorder.calls())
            if (c.routine == UPDATE_OBJECT && c.d(7) != 0) return false;
        return true;
    }
    // Lands on this pass's gravity step (vspeed + height = 0) or stays in the air.
    void ground_next_step(bool lands) {
        m.write32(ACTOR + HEIGHT, 0x00010000);
        m.write32(ACTOR + 68, lands ? 0xFFFF0000 : 0x00010000);
    }
};

TEST(StageFall, TheStageRoutinesLowBitsPickTheContinuation) {
    // The low three bits form the index: 9 is binary 1001 and picks entry 1, while 4 still reaches
    // entry 4. The value 0xFFFF0000 shows that the upper word is ignored.
    const std::pair<uint32_t, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {9, 1}, {0xFFFF0000, 0}};
    for (auto [result, index] : cases) {
        SCOPED_TRACE(result);
        FallRun r;
        constexpr uint32_t targets[] = {0x0FE000, 0x0FE010, 0x0FE020, 0x0FE030, 0x0FE040};
        std::vector<uint16_t> words;
        for (uint32_t t : targets) words.insert(words.end(), {static_cast<uint16_t>(t >> 16), static_cast<uint16_t>(t)});
        // Five longs take 20 bytes, from 0x063886 up to 0x06389A, where UPDATE_AND_DRAW begins; a
        // sixth would overwrite its code.
        r.m.patch_rom(STAGE_ROUTINES, words);
        for (uint32_t t : targets) r.s.record(t);
        r.stage_result = result;
        r.start(START_STAGE_FALL);
        r.pass();
        EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{DISPATCH_BY_TYPE_B, SET_SCALE_FROM_STAGE, STAGE_SELECTOR_VALUE,
                                                        targets[index]}));
        EXPECT_EQ(r.handler(), STAGE_FALL);
        // The sentinel on top of the stack means no new return address was pushed, so the
        // continuation's own return ends the pass.
        EXPECT_EQ(r.s.calls().back().return_address, GameMachine::RETURN_SENTINEL);  // jumped to
    }
}

TEST(UpdateAndDraw, ClearsD7ForTheUpdate) {
    FallRun r;
    r.m.d(7) = 0x12345678;
    ASSERT_TRUE(r.m.call(UPDATE_AND_DRAW));
    EXPECT_EQ(r.s.targets(), DRAW);
    EXPECT_EQ(r.s.recorder.calls()[0].d(7), 0u);
}

TEST(FloorFall, QuartersTheMotionAtTheFloorThenSinksFifteenPasses) {
    FallRun r;
    r.start(START_FLOOR_FALL);
    r.pass();
    EXPECT_EQ(r.s.targets(), then_draw({COMPARE_WITH_FLOOR}));
    EXPECT_EQ(r.handler(), FLOOR_FALL);

    // The values show an arithmetic shift by two: -1 stays -1, 3 becomes 0, and -4.0 in +72
    // becomes -1.0. The gravity step then subtracts +72 from the cleared +68, giving +1.0.
    r.m.write32(ACTOR + 52, 0xFFFFFFFF);
    r.m.write32(ACTOR + 56, 0x00000003);
    r.m.write32(ACTOR + 72, 0xFFFC0000);
    r.m.write32(ACTOR + 68, 0x00020000);
    r.above_floor = false;
    r.m.write8(FRAME_PACING, 0xFF);
    r.pass();
    EXPECT_EQ(r.s.targets(), then_draw({COMPARE_WITH_FLOOR, CREATE_TASK}));
    EXPECT_EQ(r.m.read32(ACTOR + 52), 0xFFFFFFFFu);
    EXPECT_EQ(r.m.read32(ACTOR + 56), 0u);
    EXPECT_EQ(r.m.read32(ACTOR + 72), 0xFFFF0000u);
    EXPECT_EQ(r.m.read32(ACTOR + 68), 0x00010000u);  // cleared, then this pass's gravity step
    const services::ServiceCall& task = r.s.recorder.calls()[1];
    EXPECT_EQ(task.a(6), EFFECT_TASK);
    EXPECT_EQ(task.d(7) & 0xFFFF, 0x6800u);
    EXPECT_EQ(task.d(6), ACTOR);
    EXPECT_EQ(r.m.read8(ACTOR + 139), 14);
    EXPECT_EQ(r.handler(), FLOOR_SINK);
    // The count goes from 14 to 0 in these passes and the sink goes on at 0. The fifteenth pass
    // makes it -1, and the negative result ends the sink.
    for (int pass = 1; pass <= 14; ++pass) {
        // Leaves a nonzero D7 so that the clear before the update shows in every pass.
        r.m.d(7) = 0x5555;
        r.pass();
        ASSERT_EQ(r.s.targets(), DRAW) << pass;
        EXPECT_TRUE(r.updates_with_d7_clear()) << pass;
    }
    r.pass();  // the fifteenth
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{TOGGLE_PHASE_BYTE, RESET_FIGHTER_MOTION}));
    EXPECT_EQ(motion(r.m), std::vector<uint32_t>(6, 0));
    EXPECT_EQ(r.m.read8(FRAME_PACING), 0);
    EXPECT_EQ(r.handler(), IDLE);
    r.pass();
    EXPECT_TRUE(r.s.targets().empty());
}

TEST(FloorFall, SinkEntriesInsideItsInstructions) {
    for (bool negative : {true, false}) {
        // The entry is at the branch itself, so the flags set here replace the result of the
        // count. With V set, a signed less-than branch would choose the opposite way in both
        // cases.
        FallRun r;
        r.m.flag(FLAG_N) = negative;
        r.m.flag(FLAG_V) = true;  // N alone decides, not N against V
        ASSERT_TRUE(r.m.call(FLOOR_SINK_BRANCH));
        EXPECT_EQ(r.s.targets(), negative ? (std::vector<uint32_t>{TOGGLE_PHASE_BYTE, RESET_FIGHTER_MOTION}) : DRAW);
    }
    {
        FallRun r;
        // The entry skips the calls that end the sink. The low byte of D0 becomes 0xCE, the rest
        // of the register is kept, and the pass goes to the draw tail.
        r.m.d(0) = 0x00000100;
        ASSERT_TRUE(r.m.call(FLOOR_SINK_INSIDE_CALL));
        EXPECT_EQ(r.m.d(0), 0x000001CEu);
        EXPECT_EQ(r.s.targets(), DRAW);
    }
    {
        FallRun r;
        fill_motion(r.m, 7);
        r.m.write8(FRAME_PACING, 0xFE);
        // The clears run in the order of MOTION, so entering at the one for +76 leaves +52, +56
        // and +60 at 7 and zeroes +76, +80 and +68.
        ASSERT_TRUE(r.m.call(FLOOR_SINK_STOP_76));
        EXPECT_EQ(motion(r.m), (std::vector<uint32_t>{7, 7, 7, 0, 0, 0}));
        EXPECT_EQ(r.m.read8(FRAME_PACING), 0);
        EXPECT_EQ(r.handler(), IDLE);
    }
    {
        FallRun r;
        r.m.a(3) = 0x101000;
        r.m.write32(0x101000, 0xF0F0F0F0);
        r.m.d(0) = 0x3C3C3C3C;
        r.m.write8(FRAME_PACING, 0xFE);
        // Here the bytes of the FRAME_PACING clear act as an AND of D0 into the long at A3: 0xF0 &
        // 0x3C = 0x30 in each byte. The pacing byte therefore keeps 0xFE.
        ASSERT_TRUE(r.m.call(FLOOR_SINK_INSIDE_CLEAR));
        EXPECT_EQ(r.m.read32(0x101000), 0x30303030u);
        EXPECT_EQ(r.m.read8(FRAME_PACING), 0xFE);
        EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{TOGGLE_PHASE_BYTE, RESET_FIGHTER_MOTION}));
    }
}

// Six 16.16 speeds from 1.5 to 6.5, entry i being i + 1.5, so a wrong index shows at once. The 24
// bytes fill the table from 0x063B32 exactly up to START_FLOOR_FALL_B at 0x063B4A.
std::vector<uint16_t> depth_speeds() {
    std::vector<uint16_t> words;
    for (uint16_t i = 0; i < 6; ++i) words.insert(words.end(), {static_cast<uint16_t>(i + 1), 0x8000});
    return words;
}

TEST(ImpactChain, FreezeFallLandPauseHopAndLieDown) {
    FallRun r;
    r.m.patch_rom(DEPTH_SPEEDS, depth_speeds());
    fill_motion(r.m, 0x00050000);
    // Only the low word is stored as the depth index in +248. The upper word is filled to show
    // that it is dropped.
    r.m.d(2) = 0xFFFF0003;
    r.start(IMPACT_START);
    r.pass();
    EXPECT_EQ(r.m.read16(ACTOR + 248), 3);
    EXPECT_EQ(motion(r.m), std::vector<uint32_t>(6, 0));
    EXPECT_EQ(r.action(), 0x19E);
    EXPECT_EQ(r.m.read16(SCROLL_BLOCK_COUNTER), 6);
    EXPECT_EQ(r.s.targets(), then_draw({SET_OBJECT_ACTION, QUEUE_SOUND_FOR_STAGE}));
    EXPECT_EQ(r.handler(), IMPACT_FREEZE);
    for (int pass = 2; pass <= 11; ++pass) {
        r.pass();
        ASSERT_EQ(r.s.targets(), DRAW) << pass;
    }
    r.m.write32(ACTOR + HEIGHT, 0x00020000);  // still in the air when the fall starts
    r.pass();                                  // the twelfth
    EXPECT_EQ(r.action(), 0x19F);
    EXPECT_EQ(r.m.read32(ACTOR + 56), 0x00048000u);  // the fourth depth speed
    EXPECT_EQ(r.handler(), IMPACT_FALL);
    EXPECT_EQ(r.s.targets(), then_draw({SET_OBJECT_ACTION}));
    // Both halves of each long are nonzero, so clearing just one word would be noticed. The call
    // after it must come second, because it puts the landing speed into +68.
    fill_motion(r.m, 0x00010001);
    r.ground_next_step(true);
    r.pass();
    EXPECT_EQ(motion(r.m), std::vector<uint32_t>(6, 0));
    EXPECT_EQ(r.action(), 0x1A1);
    EXPECT_EQ(r.m.read32(ACTOR + HEIGHT), 0u);
    EXPECT_EQ(r.m.read16(SCROLL_BLOCK_COUNTER), 9);
    EXPECT_EQ(r.s.targets(), then_draw({SET_OBJECT_ACTION, QUEUE_SOUND_FOR_STAGE}));
    EXPECT_EQ(r.handler(), BOUNCE_WAIT);
    for (int pass = 1; pass <= 3; ++pass) {
        r.pass();
        ASSERT_EQ(r.handler(), BOUNCE_WAIT) << pass;
    }
    r.pass();  // the hop: vspeed 6.0 less the gravity of this pass's step
    EXPECT_EQ(r.m.read32(ACTOR + 72), 0x00006000u);
    EXPECT_EQ(r.m.read32(ACTOR + 68), 0x0005A000u);
    EXPECT_EQ(r.handler(), BOUNCE_FALL);
    r.m.write8(FRAME_PACING, 0xFF);
    fill_motion(r.m, 0x00010001);
    r.ground_next_step(true);
    r.pass();
    EXPECT_EQ(r.s.targets(), then_draw({TOGGLE_PHASE_BYTE, RESET_FIGHTER_MOTION, SET_OBJECT_ACTION,
                                        QUEUE_SOUND_FOR_STAGE}));
    EXPECT_EQ(motion(r.m), std::vector<uint32_t>(6, 0));
    EXPECT_EQ(r.action(), 0x23B);
    EXPECT_EQ(r.m.read8(FRAME_PACING), 0);
    EXPECT_EQ(r.m.read32(ACTOR + HEIGHT), 0u);
    EXPECT_EQ(r.handler(), UPDATE_AND_DRAW);
    // Covers the whole chain, since the flags were collected from the first pass on.
    EXPECT_TRUE(r.every_action_flagged());
}

TEST(ImpactChain, BounceWaitCountsToZeroUnsigned) {
    // Only a result of exactly zero ends this wait, unlike the floor sink, which ends on a
    // negative one. A count of 0 wraps to 0xFF and keeps waiting, and 0x81 becomes 0x80, negative
    // but not zero.
    const std::pair<uint8_t, bool> cases[] = {{1, true}, {2, false}, {0, false}, {0x81, false}};
    for (auto [count, hops] : cases) {
        FallRun r;
        r.start(BOUNCE_WAIT);
        r.m.write8(ACTOR + 139, count);
        r.pass();
        EXPECT_EQ(r.handler(), hops ? BOUNCE_FALL : BOUNCE_WAIT) << int(count);
    }
}

TEST(ImpactChain, SecondChainKeepsTheDepthIndexAndEndsLanded) {
    FallRun r;
    r.m.patch_rom(DEPTH_SPEEDS, depth_speeds());
    // This chain takes the index already in +248 and its start leaves the motion alone, whereas
    // the first chain stores the index from D2 and clears the motion.
    r.m.write16(ACTOR + 248, 5);
    fill_motion(r.m, 0x00000004);
    r.start(IMPACT_START_B);
    r.pass();
    EXPECT_EQ(r.action(), 0x19E);
    EXPECT_EQ(r.m.read16(SCROLL_BLOCK_COUNTER), 9);
    EXPECT_EQ(motion(r.m), std::vector<uint32_t>(6, 4));
    EXPECT_EQ(r.m.read8(ACTOR + 139), 7);
    // Six passes take the count from 7 to 1. The eighth pass brings it to 0 and starts the fall.
    for (int pass = 2; pass <= 7; ++pass) r.pass();
    EXPECT_EQ(r.handler(), IMPACT_FREEZE_B);
    r.ground_next_step(false);
    r.pass();  // the eighth
    EXPECT_EQ(r.m.read32(ACTOR + 56), 0x00068000u);
    EXPECT_EQ(r.handler(), IMPACT_FALL_B);
    // The start already left 9 in this counter, so it is zeroed to show that the landing stores 9
    // again.
    r.m.write16(SCROLL_BLOCK_COUNTER, 0);
    r.ground_next_step(true);
    fill_motion(r.m, 0x11111111);
    // fill_motion has just overwritten +68, so the -1.0 that lands the object on this pass must be
    // written again.
    r.m.write32(ACTOR + 68, 0xFFFF0000);
    r.pass();
    EXPECT_EQ(r.s.targets(), then_draw({TOGGLE_PHASE_BYTE, RESET_FIGHTER_MOTION, SET_OBJECT_ACTION,
                                        QUEUE_SOUND_FOR_STAGE}));
    EXPECT_EQ(motion(r.m), std::vector<uint32_t>(6, 0));  // reset_fighter_motion is stood in
    EXPECT_EQ(r.m.read32(ACTOR + HEIGHT), 0u);
    EXPECT_EQ(r.action(), 0x1A1);
    EXPECT_EQ(r.m.read16(SCROLL_BLOCK_COUNTER), 9);
    EXPECT_EQ(r.handler(), UPDATE_AND_DRAW);
}

TEST(ImpactChain, InsideTheActionCallOfTheSecondFall) {
    FallRun r;
    r.m.d(0) = 0x00000100;
    // Entering inside the call means no action is set: 0x00 in the low byte of D0 becomes 0xDC
    // instead. The rest of the landing still follows, with its sound, the scroll counter and the
    // handler.
    ASSERT_TRUE(r.m.call(IMPACT_FALL_B_INSIDE));
    EXPECT_EQ(r.m.d(0), 0x000001DCu);
    EXPECT_EQ(r.s.targets(), then_draw({QUEUE_SOUND_FOR_STAGE}));
    EXPECT_EQ(r.m.read16(SCROLL_BLOCK_COUNTER), 9);
    EXPECT_EQ(r.handler(), UPDATE_AND_DRAW);
}

TEST(ImpactChain, DepthVelocityBySignedIndex) {
    GameMachine m;
    m.patch_rom(DEPTH_SPEEDS, depth_speeds());
    m.a(4) = ACTOR;
    m.write16(ACTOR + 248, 2);
    ASSERT_TRUE(m.call(DEPTH_VELOCITY));
    EXPECT_EQ(m.read32(ACTOR + 56), 0x00038000u);
    // D0 is left holding the byte offset into the table of longs, 2 * 4 = 8.
    EXPECT_EQ(m.d(0) & 0xFFFF, 8u);
}

TEST(FloorFallB, AtTheFloorKeepsTheHeightAndIdles) {
    FallRun r;
    r.start(START_FLOOR_FALL_B);
    r.pass();
    EXPECT_EQ(r.s.targets(), then_draw({COMPARE_WITH_FLOOR}));
    r.above_floor = false;
    r.m.write32(ACTOR + HEIGHT, 0x00123456);
    r.m.write32(ACTOR + 68, 0x00000000);
    fill_motion(r.m, 0x00090009);
    // This variant neither quarters the motion nor sinks. It creates the same effect task as the
    // first floor fall, stops the actor in the same pass and makes no draw calls.
    r.pass();
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{COMPARE_WITH_FLOOR, CREATE_TASK, TOGGLE_PHASE_BYTE,
                                                    RESET_FIGHTER_MOTION}));
    const services::ServiceCall& task = r.s.recorder.calls()[1];
    EXPECT_EQ(task.a(6), EFFECT_TASK);
    EXPECT_EQ(task.d(7) & 0xFFFF, 0x6800u);
    EXPECT_EQ(task.d(6), ACTOR);
    EXPECT_EQ(motion(r.m), std::vector<uint32_t>(6, 0));
    EXPECT_EQ(r.m.read32(ACTOR + HEIGHT), 0x00123456u);  // not changed here
    EXPECT_EQ(r.handler(), IDLE_B);
    r.pass();
    EXPECT_TRUE(r.s.targets().empty());

    FallRun e;
    fill_motion(e.m, 0x00090009);
    ASSERT_TRUE(e.m.call(FLOOR_FALL_B_FROM_76));
    EXPECT_EQ(motion(e.m), (std::vector<uint32_t>{0x00090009, 0x00090009, 0x00090009, 0, 0, 0}));
    EXPECT_EQ(e.handler(), IDLE_B);
}

TEST(DropChain, WaitsForTheStageThenDropsBouncesAndLiesDown) {
    FallRun r;
    // A nonzero pattern shows that the start replaces the whole long and does not OR its bit into
    // it.
    r.m.write32(ACTOR + ATTACK_BITS, 0x11111111);
    r.start(START_GROUNDED);
    r.pass();
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 0x00200000u);
    EXPECT_EQ(r.s.targets(), then_draw({DISPATCH_BY_TYPE_B, PUT_OBJECT_ON_GROUND, STAGE_SELECTOR_VALUE}));
    EXPECT_EQ(r.s.recorder.calls()[1].a(3), OTHER);
    EXPECT_EQ(r.s.recorder.calls()[1].d(1), 0u);
    EXPECT_EQ(r.handler(), STAGE_WAIT);
    r.pass();
    EXPECT_EQ(r.handler(), STAGE_WAIT);
    // Z clear from the stage routine releases the wait. The height of 3.0 keeps the actor in the
    // air during the pass that starts the drop.
    r.stage_holds = false;
    r.m.write32(ACTOR + HEIGHT, 0x00030000);
    r.pass();
    EXPECT_EQ(r.action(), 0x1E3);
    EXPECT_EQ(r.m.read32(ACTOR + 72), 0x00006800u);
    EXPECT_EQ(r.handler(), DROP_FALL);
    // A stale count, so that the 2 read after the landing must come from the landing itself.
    r.m.write8(ACTOR + 139, 0x55);
    r.ground_next_step(true);
    r.m.write32(ACTOR + 60, 0x12345678);
    r.pass();
    EXPECT_EQ(r.s.targets(), then_draw({PUT_OBJECT_ON_GROUND, SPAWN_SMOKE_MANAGER, QUEUE_SOUND_FOR_STAGE}));
    EXPECT_EQ(r.m.read32(ACTOR + 60), 0u);
    EXPECT_EQ(r.m.read16(SCROLL_BLOCK_COUNTER), 6);
    EXPECT_EQ(r.m.read8(ACTOR + 139), 2);  // set to 3 and counted once in the landing pass
    EXPECT_EQ(r.handler(), BOUNCE_DELAY);
    // The count goes from 2 to 1 and the state holds; the next pass reaches 0 and launches the
    // bounce.
    r.pass();
    EXPECT_EQ(r.handler(), BOUNCE_DELAY);
    r.pass();  // two passes after the landing pass
    EXPECT_EQ(r.action(), 0x1A1);
    EXPECT_EQ(r.m.read32(ACTOR + 68), 0x00060000u - 0x6800u);
    EXPECT_EQ(r.s.targets(), then_draw({SET_OBJECT_ACTION, DISPATCH_BY_TYPE_A}));
    EXPECT_EQ(r.handler(), BOUNCE_LAND);
    r.ground_next_step(false);
    r.pass();
    EXPECT_EQ(r.s.targets(), DRAW);
    fill_motion(r.m, 0x00010001);  // both words set: each clear is seen whole
    r.m.write8(FRAME_PACING, 0xFF);
    r.m.write16(SCROLL_BLOCK_COUNTER, 0);
    r.ground_next_step(true);
    r.pass();
    // The final landing pass has no draw calls, unlike the last landing of the impact chains.
    // Drawing resumes on the next pass through the new handler.
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{SPAWN_SMOKE_MANAGER, TOGGLE_PHASE_BYTE, RESET_FIGHTER_MOTION,
                                                    SET_OBJECT_ACTION, QUEUE_SOUND_FOR_STAGE}));
    EXPECT_EQ(motion(r.m), std::vector<uint32_t>(6, 0));
    EXPECT_EQ(r.m.read32(ACTOR + HEIGHT), 0u);
    EXPECT_EQ(r.m.read8(FRAME_PACING), 0);
    EXPECT_EQ(r.m.read16(SCROLL_BLOCK_COUNTER), 6);
    EXPECT_EQ(r.action(), 0x23B);
    EXPECT_EQ(r.handler(), UPDATE_AND_DRAW);
}

TEST(DropChain, LaunchEntryInsideTheHandlerStore) {
    FallRun r;
    r.m.d(6) = 0x00000001;
    r.m.write8(ACTOR + 139, 2);
    // The operand 0x00063C18 of the handler store reads as ORI.B #$18,D6 from here, and 0x01 |
    // 0x18 = 0x19. The handler is never stored and stays 0, but the delay still counts from 2 to
    // 1.
    ASSERT_TRUE(r.m.call(LAUNCH_INSIDE));
    EXPECT_EQ(r.m.d(6), 0x19u);
    EXPECT_EQ(r.m.read16(SCROLL_BLOCK_COUNTER), 6);
    EXPECT_EQ(r.m.read8(ACTOR + 139), 1);
    EXPECT_EQ(r.s.targets(), DRAW);
    EXPECT_EQ(r.handler(), 0u);
}

TEST(AnimFallChain, LaunchSoundAnimationApexAndFloor) {
    // Stage 14 alone sets bit 12 of the word at +90, turning 0x0203 into 0x1203; stage 13 is the
    // neighbour that must leave it as it was.
    for (uint16_t stage : {14, 13}) {
        SCOPED_TRACE(stage);
        FallRun r;
        r.m.write16(STAGE_NUMBER, stage);
        r.m.write16(ACTOR + 90, 0x0203);
        r.m.write32(ACTOR + 68, 0x00040000);
        r.start(ANIM_FALL_START);
        r.pass();
        EXPECT_EQ(r.s.targets(), then_draw({QUEUE_SOUND, DISPATCH_BY_TYPE_A}));
        EXPECT_EQ(r.s.first(QUEUE_SOUND).d0 & 0xFFFF, 0x1AA9u);
        EXPECT_EQ(r.handler(), ANIM_FALL);
        r.m.write8(ACTOR + 126, 0x80);
        r.pass();
        EXPECT_EQ(r.s.targets(), then_draw({SET_OBJECT_ACTION, SET_SCALE_FROM_DEPTH}));
        EXPECT_EQ(r.action(), 0x1A0);
        EXPECT_EQ(r.handler(), APEX_WAIT);
        r.m.write32(ACTOR + 68, 0x00020000);  // vel_height still rising
        r.pass();
        EXPECT_EQ(r.handler(), APEX_WAIT);
        EXPECT_EQ(r.s.targets(), then_draw({COMPARE_WITH_FLOOR, SET_SCALE_FROM_DEPTH}));
        // Just under 1.0 in 16.16, so the whole part is already zero. The apex does not wait for
        // the fraction to run out.
        r.m.write32(ACTOR + 60, 0x0000FFFF);  // a fraction: the apex
        r.pass();
        EXPECT_EQ(r.handler(), FLOOR_LAND);
        EXPECT_EQ(r.m.read16(ACTOR + 90), stage == 14 ? 0x1203 : 0x0203);
        // A second pass above the floor must not touch +90 again; adding the same amount twice
        // would give 0x2203.
        r.pass();
        EXPECT_EQ(r.m.read16(ACTOR + 90), stage == 14 ? 0x1203 : 0x0203);  // set once only
        r.above_floor = false;
        r.m.write32(ACTOR + HEIGHT, 0x00070000);
        // With no vertical speed a gravity step adds nothing to the height, so 7.0 must still be
        // there after the landing. A landing that cleared the height would show.
        r.m.write32(ACTOR + 68, 0);
        r.m.write16(SCROLL_BLOCK_COUNTER, 0);
        r.pass();
        EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{COMPARE_WITH_FLOOR, TOGGLE_PHASE_BYTE, RESET_FIGHTER_MOTION,
                                                        QUEUE_SOUND, QUEUE_SOUND_FOR_STAGE}));
        EXPECT_EQ(r.s.first(QUEUE_SOUND).d0 & 0xFFFF, 0x1AA2u);
        EXPECT_EQ(r.m.read32(ACTOR + HEIGHT), 0x00070000u);  // kept
        EXPECT_EQ(r.m.read16(SCROLL_BLOCK_COUNTER), 6);
        EXPECT_EQ(r.handler(), IDLE_LAND);
        r.pass();
        EXPECT_TRUE(r.s.targets().empty());
    }
}

// "Greater (signed)": a height under the floor by sign (N set, no borrow) lands.
TEST(AnimFallChain, TheFloorTestIsSigned) {
    FallRun r;
    r.below_by_sign = true;
    r.start(FLOOR_LAND);
    r.pass();
    EXPECT_EQ(r.handler(), IDLE_LAND);
}

TEST(AnimFallChain, FloorLandingFromTheClearOf76) {
    FallRun r;
    fill_motion(r.m, 3);
    // As in the floor sink, the entry comes after the first three clears, so just the last three
    // fields of MOTION are zeroed before the idle handler is installed.
    ASSERT_TRUE(r.m.call(FLOOR_LAND_FROM_76));
    EXPECT_EQ(motion(r.m), (std::vector<uint32_t>{3, 3, 3, 0, 0, 0}));
    EXPECT_EQ(r.handler(), IDLE_LAND);
}

}  // namespace
