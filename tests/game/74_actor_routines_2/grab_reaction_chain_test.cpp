// The grab reaction chain: the set-up and its entries inside, the begin state, the hold state and
// the three states installed from outside.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "field_write_order.h"
#include "hold_fixture.h"

namespace {

using namespace holds;

constexpr uint32_t SETUP = 0x066FDC, BEGIN = 0x06704E, NEXT = 0x06707A, RESTART = 0x0670A0;
constexpr uint32_t RELATED_START = 0x0670D8, RELATED_STATE = 0x0670F4, HOLD = 0x067112, ACTION_TABLE = 0x067130;
const std::vector<uint32_t> UPDATE = {UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST};
constexpr uint32_t STOPPED[] = {52, 56, 60, 76, 80, 68};
// Register `reg` (D0-D7, A0-A7 as 0-15) as the first call of `routine` found it.
uint32_t register_at(const HoldRun& r, uint32_t routine, int reg) {
    for (const services::ServiceCall& c : r.s.recorder.calls())
        if (c.routine == routine) return c.d(reg);
    ADD_FAILURE() << "no call";
    return 0;
}
// A3 as the first call of `routine` found it.
uint32_t a3_at(const HoldRun& r, uint32_t routine) { return register_at(r, routine, 11); }
// A3 at each call of `routine`, in order.
std::vector<uint32_t> a3_at_each(const HoldRun& r, uint32_t routine) {
    std::vector<uint32_t> out;
    for (const services::ServiceCall& c : r.s.recorder.calls())
        if (c.routine == routine) out.push_back(c.d(11));
    return out;
}
const std::vector<uint32_t> SETUP_CALLS = {CLEAR_ATTACK_STATE, ADD_TO_DISPLAY_LIST, SET_TASK_HANDLER,
                                           ACTOR_SPAWN_CHILD_TASK};

TEST(GrabReaction, SetUpTurnsAgainstTheFightersFacingAndWaits) {
    for (uint8_t own : {0x00, 0x80}) {
        HoldRun r;
        r.m.write8(ACTOR + FACING, own);
        r.m.write8(HELD + FACING, 0x80);
        r.m.write8(ACTOR + FLAGS_235, 0xFF);
        for (uint32_t field : STOPPED) r.m.write32(ACTOR + field, 0x33333333);
        ASSERT_TRUE(r.m.call(SETUP));
        EXPECT_EQ(r.m.read8(ACTOR + 89), own);
        EXPECT_EQ(r.m.read8(ACTOR + FACING), 0x00);
        EXPECT_EQ(r.m.read8(ACTOR + 133), 0x80);
        EXPECT_EQ(r.m.read8(ACTOR + 234), 0xFF);
        EXPECT_EQ(r.m.read8(ACTOR + 168), 0xFF);
        EXPECT_EQ(r.m.read8(ACTOR + FLAGS_235), 0);
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), 0x00000200u);
        for (uint32_t field : STOPPED) EXPECT_EQ(r.m.read32(ACTOR + field), 0u);
        EXPECT_EQ(r.s.targets(), SETUP_CALLS);
        EXPECT_EQ(r.handler(), ACTOR_WAIT_HANDLER);
        EXPECT_EQ(r.own_switch(), BEGIN);
    }
}

TEST(GrabReaction, SetUpWritesItsFieldsInItsOrder) {
    HoldRun r;
    r.m.write8(HELD + FACING, 0x80);
    const std::vector<uint32_t> order = {89, 133, 234, 168, FLAGS_235, FACING, ATTACK_FLAGS, 52, 56, 60, 76, 80, 68};
    access_log_begin();
    ASSERT_TRUE(r.m.call(SETUP));
    EXPECT_EQ(field_write_order(end_access_log(0, 0), ACTOR, order), order);
}

TEST(GrabReaction, EntriesInsideTheSetUp) {
    // $067008: ORI.L #$19400058,D0, the facing left as it was; $06700A stores D0.b as the facing;
    // $067028: three ORs, then the wait and the child without the display list.
    struct Case {
        uint32_t entry;
        uint8_t facing;
        std::vector<uint32_t> targets;
    };
    const Case cases[] = {{0x067008, 0x11, concat({ADD_TO_DISPLAY_LIST}, {SET_TASK_HANDLER, ACTOR_SPAWN_CHILD_TASK})},
                          {0x06700A, 0x22, concat({ADD_TO_DISPLAY_LIST}, {SET_TASK_HANDLER, ACTOR_SPAWN_CHILD_TASK})},
                          {0x067028, 0x11, {SET_TASK_HANDLER, ACTOR_SPAWN_CHILD_TASK}}};
    for (const Case& c : cases) {
        HoldRun r;
        r.m.write8(ACTOR + FACING, 0x11);
        r.m.d(0) = 0x00000022;
        r.m.d(4) = 0;
        r.m.a(0) = 0x102000;
        ASSERT_TRUE(r.m.call(c.entry));
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        EXPECT_EQ(r.m.read8(ACTOR + FACING), c.facing);
        EXPECT_EQ(r.s.targets(), c.targets);
        EXPECT_EQ(r.handler(), ACTOR_WAIT_HANDLER);
        if (c.entry == 0x067008) {
            EXPECT_EQ(r.s.first(ADD_TO_DISPLAY_LIST).d0, 0x1940007Au);
        }
        if (c.entry == 0x067028) {
            EXPECT_EQ(r.m.read16(0x102000), 0x42AC);
            EXPECT_EQ(r.m.d(4) & 0xFFFF, 0x4EB9u);
        }
    }
}

TEST(GrabReaction, BeginStateGoesToDepth24AndPlaysTheHitCodesAction) {
    HoldRun r;
    r.m.d(2) = 0x5555;
    r.table_action = 0x0181;
    r.m.write8(ACTOR + 135, 0x77);
    r.start(BEGIN);
    r.pass();
    EXPECT_EQ(r.m.read8(ACTOR + 135), 0);
    EXPECT_EQ(r.m.read32(ACTOR + 36), 0x00180000u);
    EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x0181}));
    EXPECT_TRUE(r.every_action_flagged());
    EXPECT_EQ(r.handler(), HOLD);
    EXPECT_EQ(r.s.targets(), concat({STORE_REACTION_CODE_GET_ACTION, SET_OBJECT_ACTION}, UPDATE));
    // The lookup takes the hit code of the related fighter, loaded before it, with D2 = 0.
    EXPECT_EQ(a3_at(r, STORE_REACTION_CODE_GET_ACTION), HELD);
    EXPECT_EQ(register_at(r, STORE_REACTION_CODE_GET_ACTION, 2), 0u);
}

TEST(GrabReaction, TheStatesInstalledFromOutside) {
    struct Case {
        uint32_t entry;
        uint16_t action, played;
        uint8_t repeat;  // +237 from $33
    };
    const Case cases[] = {{NEXT, 0x0150, 0x0151, 8}, {NEXT, 0xFFFF, 0x0000, 8}, {RESTART, 0x0150, 0x0150, 0x33}};
    for (const Case& c : cases) {
        HoldRun r;
        r.m.write16(ACTOR + ACTION, c.action);
        r.m.write8(ACTOR + 237, 0x33);
        r.start(c.entry);
        r.pass();
        EXPECT_EQ(r.actions(), (std::vector<uint16_t>{c.played}));
        EXPECT_TRUE(r.every_action_flagged());
        EXPECT_EQ(r.m.read8(ACTOR + 237), c.repeat);
        EXPECT_EQ(r.handler(), HOLD);
        EXPECT_EQ(r.s.targets(), concat({SET_OBJECT_ACTION}, UPDATE));
        EXPECT_EQ(a3_at(r, SET_OBJECT_ACTION), HELD);  // the related fighter, loaded first
    }
}

TEST(GrabReaction, TheRelatedTypeActionUpdatesTwiceAPass) {
    HoldRun r;
    r.m.write16(HELD + TYPE, 5);
    r.m.patch_rom(ACTION_TABLE + 10, {0x0190});
    r.start(RELATED_START);
    r.pass();
    EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x0190}));
    EXPECT_TRUE(r.every_action_flagged());
    EXPECT_EQ(r.handler(), RELATED_STATE);
    EXPECT_EQ(r.s.targets(), concat(concat({SET_OBJECT_ACTION}, UPDATE), UPDATE));
    r.m.a(3) = 0;
    r.pass();
    EXPECT_EQ(r.s.targets(), concat(UPDATE, UPDATE));
    EXPECT_EQ(r.handler(), RELATED_STATE);
    // Each of the two updates is handed the related fighter, loaded by the state that calls it.
    EXPECT_EQ(a3_at_each(r, UPDATE_FIGHTER_OBJECT), (std::vector<uint32_t>{HELD, HELD}));
    r.end_animation();
    r.pass();
    EXPECT_EQ(r.handler(), RELEASE_REACTION);

    HoldRun none;  // no action for the type: the release at once, one update
    none.m.write16(HELD + TYPE, 5);
    none.m.patch_rom(ACTION_TABLE + 10, {0x0000});
    none.start(RELATED_START);
    none.pass();
    EXPECT_TRUE(none.actions().empty());
    EXPECT_EQ(none.handler(), RELEASE_REACTION);
    EXPECT_EQ(none.s.targets(), UPDATE);
}

TEST(GrabReaction, TheDecodeInsideTheHoldStatesLastCall) {
    HoldRun r;
    r.m.a(0) = 0x102004;
    r.m.write8(0x102003, 0x5E);
    ASSERT_TRUE(r.m.call(0x067120));
    EXPECT_EQ(r.m.a(0), 0x102002u);
    EXPECT_EQ(r.m.read8(0x102002), 0x5E);
    EXPECT_TRUE(r.s.targets().empty());
}

}  // namespace
