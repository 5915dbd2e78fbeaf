// The trail leader: its four constructors, the follower tasks, the speeds of both variants,
// the 60-frame countdown with its sound, the limit test in both directions and the report to
// the creator's completion word.
#include <gtest/gtest.h>

#include <cstdint>

#include "../35_object_handlers_1/stage_object_services.h"

namespace {

using namespace stage_objects;

constexpr uint32_t SET_VEL_BY_FACING = 0x00EFA6;
constexpr uint32_t CONSTRUCTOR_A = 0x016E5C, CONSTRUCTOR_RANDOM = 0x016E82, CONSTRUCTOR_B = 0x016F1A,
                   CONSTRUCTOR_C = 0x016F40, SPAWN_A = 0x016EBE, LAUNCH_A = 0x016EE2, SPAWN_B = 0x016F66,
                   START_RUN = 0x01703E, COUNTDOWN_STATE = 0x01704A, RUN = 0x017062, REPORT = 0x01709E,
                   NEAR = 0x016FBE, FAR = 0x016FD2;
constexpr uint32_t SPEED_TABLE = 0x016F12;
constexpr uint32_t FIELD_128 = 128, LIMIT = 132, END_FLAG = 136, VARIANT = 138, COMPLETION = 146;
constexpr uint32_t CREATOR = 0x100200;

struct Leader {
    GameMachine m;
    Services s;
    explicit Leader(uint32_t handler, uint8_t facing = 0) {
        object_machine(m, s);
        m.write32(TASK + HANDLER, handler);
        m.write8(TASK + FACING, facing);
        m.write16(TASK + 10, static_cast<uint16_t>(CREATOR - 0x100000));
        s.stand_in(SET_VEL_BY_FACING, [this](services::ServiceContext& g) {
            uint32_t v = g.d(0);
            if (g.read8(g.a(4) + FACING) & 0x80) v = 0u - v;
            g.write32(g.a(4) + VEL_X, v);
        });
        m.patch_rom(SPEED_TABLE, {0x0001, 0x2000, 0x0003, 0x4000});
    }
    void turn() {
        s.forget_routines();
        m.d(0) = 0;
        ASSERT_TRUE(m.call(m.read32(TASK + HANDLER)));
    }
    uint32_t handler() { return m.read32(TASK + HANDLER); }
};

TEST(TrailLeader, ConstructorsSetRecordActionVariantAndNextState) {
    struct Case {
        uint32_t entry, record;
        uint16_t action, variant;
        uint32_t next;
    };
    const Case cases[] = {{CONSTRUCTOR_A, 0x017538, 0x33, 0, SPAWN_A},
                          {CONSTRUCTOR_B, 0x017546, 0x33, 0, SPAWN_B},
                          {CONSTRUCTOR_C, 0x017546, 0x34, 2, SPAWN_B},
                          {CONSTRUCTOR_RANDOM, 0x017538, 0x34, 2, SPAWN_A}};
    for (const Case& k : cases) {
        Leader o(k.entry);
        o.m.write16(TASK + VARIANT, 0x7777);
        o.s.random = {0x01};
        o.turn();
        EXPECT_EQ(o.s.records(), (std::vector<uint32_t>{k.record}));
        EXPECT_EQ(o.s.actions(), (std::vector<uint16_t>{k.action}));
        EXPECT_FALSE(o.s.action_without_bit_6());
        EXPECT_EQ(o.m.read16(TASK + VARIANT), k.variant);
        EXPECT_EQ(o.handler(), k.next) << std::hex << k.entry;
    }
}

// A random byte with its low four bits 0 skips the follower-creating state for good.
TEST(TrailLeader, RandomConstructorSkipsTheFollowersOnceInSixteen) {
    for (auto [byte, next] : {std::pair<uint8_t, uint32_t>{0x00, LAUNCH_A}, {0xF0, LAUNCH_A}, {0x01, SPAWN_A},
                              {0x08, SPAWN_A}, {0xFF, SPAWN_A}}) {
        Leader o(CONSTRUCTOR_RANDOM);
        o.s.random = {byte};
        o.turn();
        EXPECT_EQ(o.handler(), next) << int(byte);
    }
}

// Both variants make the near and far follower with this leader as parent, then launch in the
// same frame: variant A from the speed table by bit 0, variant B 1.5 or 2.0, signed by facing.
TEST(TrailLeader, SpawnAndLaunchBothVariants) {
    struct Case {
        uint32_t entry;
        uint8_t random, facing;
        uint32_t vel_x, limit;
    };
    const Case cases[] = {{SPAWN_A, 0x02, 0x00, 0x00012000, 0x04B00000}, {SPAWN_A, 0x03, 0x00, 0x00034000, 0x04B00000},
                          {SPAWN_A, 0xFF, 0x80, 0xFFFCC000, 0x04B00000}, {SPAWN_B, 0x02, 0x00, 0x00018000, 0xFDD00000},
                          {SPAWN_B, 0xFF, 0x00, 0x00020000, 0xFDD00000}, {SPAWN_B, 0x00, 0x80, 0xFFFE8000, 0xFDD00000}};
    for (const Case& k : cases) {
        Leader o(k.entry, k.facing);
        o.s.random = {k.random};
        o.m.write32(TASK + FIELD_128, 0x11111111);
        o.m.write16(TASK + END_FLAG, 0xFFFF);
        o.turn();
        EXPECT_EQ(o.s.created(), (std::vector<Created>{{NEAR, 0x5200, TASK}, {FAR, 0x5300, TASK}}));
        EXPECT_EQ(o.m.read32(TASK + VEL_X), k.vel_x) << std::hex << k.entry << " " << int(k.random);
        EXPECT_EQ(o.m.read32(TASK + LIMIT), k.limit);
        EXPECT_EQ(o.m.read32(TASK + FIELD_128), 0u);
        EXPECT_EQ(o.m.read16(TASK + END_FLAG), 0u);
        EXPECT_EQ(o.handler(), START_RUN);
    }
}

// The countdown of 60 borrows in the 61st frame, which queues the sound and then already moves,
// shows and tests the leader; every frame before it is moved and shown as well.
TEST(TrailLeader, CountdownQueuesTheSoundInTheSixtyFirstFrame) {
    Leader o(START_RUN);
    o.m.write32(TASK + LIMIT, 0x7FFF0000);
    o.m.write32(TASK + VEL_X, 0x00010000);
    for (int frame = 1; frame <= 60; ++frame) {
        o.turn();
        EXPECT_EQ(o.s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
        EXPECT_EQ(o.handler(), COUNTDOWN_STATE);
    }
    EXPECT_EQ(o.m.read16(TASK + COUNTDOWN), 0u);
    o.turn();
    EXPECT_EQ(o.s.routines(), (std::vector<uint32_t>{QUEUE_SOUND, UPDATE, DISPLAY}));
    EXPECT_EQ(o.s.sounds(), (std::vector<uint16_t>{0x18D9}));
    EXPECT_EQ(o.handler(), RUN);
    EXPECT_EQ(o.m.read16(TASK + POS_X), 61u);
}

// The countdown ends on the borrow of its decrement only, never on the sign of the word.
TEST(TrailLeader, CountdownEndsOnlyOnTheBorrow) {
    for (const uint16_t count : {uint16_t{0x0000}, uint16_t{0x0001}, uint16_t{0x8000}, uint16_t{0x8001},
                                 uint16_t{0xFFFF}}) {
        SCOPED_TRACE(count);
        Leader o(COUNTDOWN_STATE);
        o.m.write32(TASK + LIMIT, 0x7FFF0000);
        o.m.write16(TASK + COUNTDOWN, count);
        o.turn();
        const bool ends = count == 0;
        EXPECT_EQ(o.s.sounds(), ends ? std::vector<uint16_t>{0x18D9} : std::vector<uint16_t>{});
        EXPECT_EQ(o.handler(), ends ? RUN : COUNTDOWN_STATE);
        EXPECT_EQ(o.s.routines(), ends ? (std::vector<uint32_t>{QUEUE_SOUND, UPDATE, DISPLAY})
                                       : (std::vector<uint32_t>{UPDATE, DISPLAY}));
    }
}

TEST(TrailLeader, LimitReachedWithinTheCountdownNeverQueuesTheSound) {
    Leader o(START_RUN);
    o.m.write32(TASK + LIMIT, 0x00050000);
    o.m.write32(TASK + VEL_X, 0x00010000);
    o.m.write16(CREATOR + COMPLETION, 1);
    for (int frame = 1; frame <= 4; ++frame) o.turn();
    EXPECT_EQ(o.handler(), COUNTDOWN_STATE);
    o.turn();
    EXPECT_EQ(o.handler(), REPORT);
    for (int frame = 0; frame < 70; ++frame) o.turn();
    EXPECT_TRUE(o.s.sounds().empty());
    EXPECT_TRUE(o.s.routines().empty());
}

// The limit compare uses the whole 16.16 position; equality counts as reached either way. The
// frame that reaches it is still shown, and the report runs in it.
TEST(TrailLeader, LimitTestByFacing) {
    struct Case {
        uint8_t facing;
        uint32_t pos_after_update, limit;
        bool reached;
    };
    const Case cases[] = {{0x00, 0x04AFFFFF, 0x04B00000, false}, {0x00, 0x04B00000, 0x04B00000, true},
                          {0x00, 0x04B00001, 0x04B00000, true},  {0x7F, 0xFDCFFFFF, 0xFDD00000, false},
                          {0x80, 0xFDD00001, 0xFDD00000, false}, {0x80, 0xFDD00000, 0xFDD00000, true},
                          {0x80, 0xFDCFFFFF, 0xFDD00000, true},  {0x80, 0x04B00000, 0xFDD00000, false}};
    for (const Case& k : cases) {
        Leader o(RUN, k.facing);
        o.m.write32(TASK + POS_X, k.pos_after_update);
        o.m.write32(TASK + LIMIT, k.limit);
        o.m.write16(CREATOR + COMPLETION, 0);
        o.turn();
        EXPECT_EQ(o.s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
        EXPECT_EQ(o.m.read16(TASK + END_FLAG), k.reached ? 0xFFFFu : 0u) << std::hex << k.pos_after_update;
        EXPECT_EQ(o.handler(), k.reached ? REMOVE_TASK : RUN);
        EXPECT_EQ(o.m.read16(CREATOR + COMPLETION), k.reached ? 0xFFFFu : 0u);
    }
}

// The report state waits, unseen, until the creator's word reads 0, and only then writes $FFFF.
TEST(TrailLeader, ReportWaitsForTheCreatorsWordToBeZero) {
    Leader o(REPORT);
    o.m.write16(CREATOR + COMPLETION, 0x8000);
    o.turn();
    o.turn();
    EXPECT_TRUE(o.s.routines().empty());
    EXPECT_EQ(o.handler(), REPORT);
    EXPECT_EQ(o.m.read16(CREATOR + COMPLETION), 0x8000u);
    o.m.write16(CREATOR + COMPLETION, 0);
    o.turn();
    EXPECT_EQ(o.m.read16(CREATOR + COMPLETION), 0xFFFFu);
    EXPECT_EQ(o.handler(), REMOVE_TASK);
}

TEST(TrailLeader, ReportWithoutCreatorTestsTheWordAt100092) {
    Leader o(REPORT);
    o.m.write16(TASK + 10, 0);
    o.turn();
    EXPECT_EQ(o.m.read16(0x100092), 0xFFFFu);
    EXPECT_EQ(o.handler(), REMOVE_TASK);
}

TEST(TrailLeader, DecodeInsideTheLaunchStoreLoadsD0) {
    Leader o(LAUNCH_A);
    o.m.d(0) = 0xFFFFFFFF;
    ASSERT_TRUE(o.m.call(0x016F0E));
    EXPECT_EQ(o.m.d(0), 0x3Eu);
    EXPECT_EQ(ccr() & 0x0Fu, 0u);
    EXPECT_EQ(o.handler(), LAUNCH_A);
}

}  // namespace
