// The linked object: its launch (attachment, sound $1A4F, action $31, the throw, four children)
// and its three bounces, each landing relaunching it lower in the same frame, the rest of 60
// frames and the detach; with the entries inside the relaunch and the countdown.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "linked_object_fixture.h"

namespace {

using namespace block6;

constexpr uint32_t LAUNCH = 0x04C804, LAUNCH_OR_D4 = 0x04C800, BOUNCE_1 = 0x04C898, BOUNCE_2 = 0x04C912,
                   BOUNCE_3 = 0x04C98C, REST = 0x04C9FC;

TEST(LinkedObject, LaunchThrowsTheObjectAndCreatesFourChildren) {
    for (uint32_t entry : {LAUNCH, LAUNCH_OR_D4}) {
        SCOPED_TRACE(entry);
        Block6 b;
        b.m.d(4) = 0xAABBCC01;
        b.m.d(7) = 0x12340000;
        b.m.write8(LINKED + BYTE_167, 0x33);
        b.gravity_result = 0x10000;  // still in the air after the first step
        ASSERT_TRUE(b.pass_of(LINKED, entry));
        EXPECT_EQ(b.m.d(4), entry == LAUNCH_OR_D4 ? 0xAABBCCFFu : 0xAABBCC01u);
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{ATTACH_TO_OWNER, QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION,
                                                       SET_VEL_X, CREATE_TASK, CREATE_TASK, CREATE_TASK, CREATE_TASK,
                                                       GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.m.read16(LINKED + OFFSET_ROW), 0x0017);
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A4F}));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0031}));
        EXPECT_EQ(b.m.read32(LINKED + GRAVITY), 0x00004800u);
        EXPECT_EQ(b.m.read32(LINKED + VSPEED), 0x00024000u);
        EXPECT_EQ(b.d0s(SET_VEL_X), (std::vector<uint32_t>{0x00030000}));
        EXPECT_EQ(b.m.read8(LINKED + BYTE_167), 0);
        EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{0x04CA18, 0x04CA22, 0x04CA2C, 0x04CA36}));
        EXPECT_TRUE(b.tasks_owned_by(LINKED, 0x1234));
        EXPECT_EQ(b.handler_of(LINKED), BOUNCE_1);
    }
}

// Each child's creation sets D7.w := $6000 and D6 := A4 again, also after create_task has left
// D7 = -1 for an empty free ring.
TEST(LinkedObject, EachChildCreationLoadsThePriorityAgain) {
    Block6 b;
    b.s.stand_in(CREATE_TASK, [](services::ServiceContext& g) {
        g.d(7) = 0xFFFFFFFF;
        g.d(6) = 0;
    });
    b.gravity_result = 1;
    ASSERT_TRUE(b.pass_of(LINKED, LAUNCH));
    EXPECT_EQ(b.s.count(CREATE_TASK), 4);
    for (const services::ServiceCall& c : b.s.calls_to(CREATE_TASK)) {
        EXPECT_EQ(c.word(REG_D0 + 7), 0x6000);
        EXPECT_EQ(c.d(6), LINKED);
    }
}

// The offset row is in place when the attachment runs.
TEST(LinkedObject, OffsetRowIsSetBeforeTheAttachment) {
    Block6 b;
    b.s.stand_in(ATTACH_TO_OWNER, nullptr, 16, true);
    ASSERT_TRUE(b.pass_of(LINKED, LAUNCH));
    EXPECT_EQ(b.s.calls_to(ATTACH_TO_OWNER).at(0).memory16(OFFSET_ROW), 0x0017);
}

// One bounce frame: in the air a fighter frame; at D0 zero or below the landing sound and the
// relaunch, whose own gravity step decides again in the same frame.
TEST(LinkedObject, BounceFrames) {
    struct Case {
        const char* name;
        uint32_t entry;
        std::vector<int32_t> gravity;
        std::vector<uint32_t> routines;
        uint32_t next;
        std::vector<uint32_t> speeds;
        uint32_t vspeed;
        int sounds;
    };
    const std::vector<uint32_t> flying = {GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST};
    const std::vector<uint32_t> landing = {GRAVITY_STEP, QUEUE_SOUND_COMMAND, SET_VEL_X};
    auto joined = [](std::vector<uint32_t> a, const std::vector<uint32_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Case cases[] = {
        {"first bounce in the air", BOUNCE_1, {1}, flying, BOUNCE_1, {}, 0x11111111, 0},
        {"first bounce lands at 0", BOUNCE_1, {0, 1}, joined(landing, flying), BOUNCE_2, {0x0002C000}, 0x00036000, 1},
        {"first bounce lands below 0", BOUNCE_1, {-1, 1}, joined(landing, flying), BOUNCE_2, {0x0002C000}, 0x00036000, 1},
        {"second bounce lands below 0", BOUNCE_2, {-1, 0x7FFFFFFF}, joined(landing, flying), BOUNCE_3, {0x00028000},
         0x0001F800, 1},
        {"third bounce in the air", BOUNCE_3, {0x00000001}, flying, BOUNCE_3, {}, 0x11111111, 0},
        {"all three landings in one frame", BOUNCE_1, {0, 0, int32_t(0x80000000)},
         joined(joined(landing, landing), {GRAVITY_STEP, QUEUE_SOUND_COMMAND, ADD_TO_DISPLAY_LIST}), REST,
         {0x0002C000, 0x00028000}, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Block6 b;
        b.gravity_results.assign(c.gravity.begin(), c.gravity.end());
        b.set_motion_of(LINKED, 0x11111111);
        ASSERT_TRUE(b.pass_of(LINKED, c.entry));
        EXPECT_EQ(b.routines(), c.routines);
        EXPECT_EQ(b.handler_of(LINKED), c.next);
        EXPECT_EQ(b.d0s(SET_VEL_X), c.speeds);
        EXPECT_EQ(b.m.read32(LINKED + VSPEED), c.vspeed);
        EXPECT_EQ(b.sounds(), std::vector<uint16_t>(c.sounds, 0x1A28));
        if (!c.speeds.empty()) {
            // The relaunch found the motion cleared and the new gravity and speed in place.
            const services::ServiceCall set = b.s.calls_to(SET_VEL_X).at(0);
            for (uint32_t f : {AUX_VEL_X, AUX_ACCEL_X, EXTRA_VEL_X, EXTRA_ACCEL_X, VEL_X, VEL_Y, VEL_HEIGHT, HEIGHT})
                EXPECT_EQ(static_cast<uint32_t>(set.memory16(f)) << 16 | set.memory16(f + 2), 0u) << f;
            EXPECT_EQ(static_cast<uint32_t>(set.memory16(GRAVITY)) << 16 | set.memory16(GRAVITY + 2), 0x00004800u);
        }
    }
}

TEST(LinkedObject, ThirdLandingRestsAndCountsTheFirstFrame) {
    Block6 b;
    b.gravity_result = 0;
    b.set_motion_of(LINKED, 0x11111111);
    ASSERT_TRUE(b.pass_of(LINKED, BOUNCE_3));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, QUEUE_SOUND_COMMAND, ADD_TO_DISPLAY_LIST}));
    EXPECT_TRUE(b.motion_cleared_of(LINKED));
    EXPECT_EQ(b.m.read8(LINKED + BYTE_168), 1);
    EXPECT_EQ(b.m.read16(LINKED + COUNTDOWN), 59);
    EXPECT_EQ(b.m.read8(LINKED + BYTE_117), 0x84);
    EXPECT_EQ(b.handler_of(LINKED), REST);
}

// The rest countdown displays while the decremented count stays above zero (signed) and then
// sets +167 and detaches; $04CA00 decides on the flags it is entered with.
TEST(LinkedObject, RestCountdown) {
    struct Case {
        uint16_t count;
        bool displayed;
    };
    for (const Case c : {Case{60, true}, Case{2, true}, Case{1, false}, Case{0, false}, Case{0x8000, false},
                         Case{0x8001, false}, Case{0x7FFF, true}}) {
        SCOPED_TRACE(c.count);
        Block6 b;
        b.m.write16(LINKED + COUNTDOWN, c.count);
        ASSERT_TRUE(b.pass_of(LINKED, REST));
        EXPECT_EQ(b.m.read16(LINKED + COUNTDOWN), static_cast<uint16_t>(c.count - 1));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{c.displayed ? ADD_TO_DISPLAY_LIST : DETACH}));
        EXPECT_EQ(b.m.read8(LINKED + BYTE_167), c.displayed ? 0 : 1);
    }
    for (const uint8_t flags : {uint8_t{0x00}, uint8_t{0x04}, uint8_t{0x08}, uint8_t{0x0A}}) {
        SCOPED_TRACE(int(flags));
        Block6 b;
        b.m.a(4) = LINKED;
        set_ccr(b.m, flags);
        ASSERT_TRUE(b.m.call(0x04CA00));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{flags == 0x00 || flags == 0x0A ? ADD_TO_DISPLAY_LIST : DETACH}));
    }
}

// $04C9FE: ORI.L #$6E00000E,-(A4), then +167 of the lowered A4 and the detach.
TEST(LinkedObject, CountdownDisplacementWordEntry) {
    Block6 b;
    b.m.write32(LINKED - 4, 0x01020304);
    b.m.a(4) = LINKED;
    ASSERT_TRUE(b.m.call(0x04C9FE));
    EXPECT_EQ(b.m.a(4), LINKED - 4);
    EXPECT_EQ(b.m.read32(LINKED - 4), 0x6F02030Eu);
    EXPECT_EQ(b.m.read8(LINKED - 4 + BYTE_167), 1);
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{DETACH}));
}

// The entries inside the first relaunch: $04C8FC branches to the second landing, $04C902 calls
// the facing setter with D0 as found, $04C908 ORs $A6 into D0 and installs the second bounce.
TEST(LinkedObject, EntriesInsideTheFirstRelaunch) {
    {
        Block6 b;
        b.m.write32(LINKED + AUX_VEL_X, 0x11111111);
        b.gravity_result = 1;
        b.m.a(4) = LINKED;
        ASSERT_TRUE(b.m.call(0x04C8FC));
        EXPECT_EQ(b.m.read32(LINKED + AUX_VEL_X), 0u);
        EXPECT_EQ(b.m.read32(LINKED + VSPEED), 0x0001F800u);
        EXPECT_EQ(b.d0s(SET_VEL_X), (std::vector<uint32_t>{0x00028000}));
        EXPECT_EQ(b.handler_of(LINKED), BOUNCE_3);
    }
    {
        Block6 b;
        b.gravity_result = 1;
        b.m.a(4) = LINKED;
        b.m.d(0) = 0x00012345;
        b.m.d(2) = 0xFFFFFF80;
        ASSERT_TRUE(b.m.call(0x04C902));
        EXPECT_EQ(b.d0s(SET_VEL_X), (std::vector<uint32_t>{0x00012345}));
        EXPECT_EQ(b.s.calls_to(SET_VEL_X).at(0).flags[FLAG_N], 1);  // from D2's low byte
        EXPECT_EQ(b.m.d(2), 0xFFFFFF80u);
        EXPECT_EQ(b.handler_of(LINKED), BOUNCE_2);
    }
    {
        Block6 b;
        b.gravity_result = 1;
        b.m.a(4) = LINKED;
        b.m.d(0) = 0x12345601;
        ASSERT_TRUE(b.m.call(0x04C908));
        EXPECT_EQ(b.s.calls_to(GRAVITY_STEP).at(0).d(0), 0x123456A7u);
        EXPECT_EQ(b.s.calls_to(GRAVITY_STEP).at(0).return_address, 0x04C918u);
        EXPECT_EQ(b.handler_of(LINKED), BOUNCE_2);
    }
}

}  // namespace
