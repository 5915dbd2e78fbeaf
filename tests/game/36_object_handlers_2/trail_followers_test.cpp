// Trail followers: the set-up copied once from the leader, the action by the leader's variant,
// the per-frame place behind the leader (negated by facing, scaled by the scale byte with its
// fraction dropped) and the end on the leader's negative end flag.
#include <gtest/gtest.h>

#include <cstdint>

#include "../35_object_handlers_1/stage_object_services.h"

namespace {

using namespace stage_objects;

constexpr uint32_t NEGATE_BY_FACING = 0x00EFB6;
constexpr uint32_t NEAR_START = 0x016FBE, FAR_START = 0x016FD2, HANDLER_ENTRY = 0x0170C0;
constexpr uint32_t ACTION_TABLE = 0x01703A;
constexpr uint32_t SCALE = 114, SCALE_BYTE = 115, DISTANCE = 128, END_FLAG = 136, VARIANT = 138;
constexpr uint32_t LEADER = 0x100200;

struct Follower {
    GameMachine m;
    Services s;
    Follower() {
        object_machine(m, s);
        m.write16(TASK + 10, static_cast<uint16_t>(LEADER - 0x100000));
        s.stand_in(NEGATE_BY_FACING, [this](services::ServiceContext& g) {
            if (g.read8(g.a(4) + FACING) & 0x80) g.d(0) = 0u - g.d(0);
        });
        m.patch_rom(ACTION_TABLE, {0x0051, 0x0052});
    }
    void turn(uint32_t handler) {
        m.write32(TASK + HANDLER, handler);
        s.forget_routines();
        m.d(0) = 0;  // as the task runner enters every handler
        ASSERT_TRUE(m.call(handler));
    }
};

TEST(TrailFollowers, FirstFrameCopiesFromTheLeaderAndPicksTheActionByVariant) {
    struct Case {
        uint32_t entry;
        uint16_t variant, action;
        uint32_t distance;
    };
    const Case cases[] = {{NEAR_START, 0, 0x51, 0x00800000}, {NEAR_START, 2, 0x52, 0x00800000},
                          {FAR_START, 0, 0x51, 0x01100000}, {FAR_START, 2, 0x52, 0x01100000}};
    for (const Case& k : cases) {
        Follower f;
        f.m.write16(LEADER + SCALE, 0x007F);
        f.m.write32(LEADER + POS_X, 0x0123ABCD);
        f.m.write16(LEADER + POS_Y, 0x0045);
        f.m.write8(LEADER + FACING, 0x81);
        f.m.write16(LEADER + VARIANT, k.variant);
        f.turn(k.entry);
        EXPECT_EQ(f.s.records(), (std::vector<uint32_t>{0x017554}));
        EXPECT_EQ(f.s.actions(), (std::vector<uint16_t>{k.action}));
        EXPECT_FALSE(f.s.action_without_bit_6());
        EXPECT_EQ(f.s.routines(), (std::vector<uint32_t>{INIT_OBJECT, SET_ACTION}));  // not shown
        EXPECT_EQ(f.m.read16(TASK + SCALE), 0x007Fu);
        EXPECT_EQ(f.m.read32(TASK + POS_X), 0x01230000u);  // the integer word only
        EXPECT_EQ(f.m.read16(TASK + POS_Y), 0x0045u);
        EXPECT_EQ(f.m.read8(TASK + FACING), 0x81u);
        EXPECT_EQ(f.m.read32(TASK + DISTANCE), k.distance);
        EXPECT_EQ(f.m.read32(TASK + HANDLER), HANDLER_ENTRY);
    }
}

// pos_x := leader's pos_x - distance', distance' being the distance negated by facing and, for
// a scale byte other than $FF, ((word × (byte + 1)) >> 8) of its upper word taken unsigned.
TEST(TrailFollowers, PlaceBehindTheLeaderByFacingAndScale) {
    struct Case {
        uint8_t facing, scale;
        uint32_t distance, subtracted;
    };
    const Case cases[] = {
        {0x00, 0xFF, 0x00800000, 0x00800000}, {0x00, 0xFF, 0x01100000, 0x01100000},
        {0x80, 0xFF, 0x00800000, 0xFF800000}, {0x00, 0x7F, 0x00800000, 0x00400000},
        {0x00, 0x7F, 0x00808000, 0x00400000},  // the fraction is dropped
        {0x80, 0x7F, 0x00800000, 0x7FC00000},  // the negated word scaled as unsigned
        {0x00, 0x00, 0x01100000, 0x00010000}, {0x00, 0xFE, 0x01100000, 0x010E0000},
    };
    for (const Case& k : cases) {
        Follower f;
        f.m.write32(LEADER + POS_X, 0x02000000);
        f.m.write8(TASK + FACING, k.facing);
        f.m.write8(TASK + SCALE_BYTE, k.scale);
        f.m.write32(TASK + DISTANCE, k.distance);
        f.turn(HANDLER_ENTRY);
        EXPECT_EQ(f.m.read32(TASK + POS_X), 0x02000000u - k.subtracted)
            << int(k.facing) << " " << int(k.scale) << " " << std::hex << k.distance;
        EXPECT_EQ(f.s.routines(), (std::vector<uint32_t>{NEGATE_BY_FACING, UPDATE, DISPLAY}));
        EXPECT_EQ(f.m.read32(TASK + HANDLER), HANDLER_ENTRY);
    }
}

TEST(TrailFollowers, NegativeEndFlagRemovesTheFollowerBeforeAnythingElse) {
    for (uint16_t flag : {uint16_t{0xFFFF}, uint16_t{0x8000}, uint16_t{0x7FFF}, uint16_t{0}}) {
        Follower f;
        f.m.write16(LEADER + END_FLAG, flag);
        f.m.write32(LEADER + POS_X, 0x01000000);
        f.m.write8(TASK + SCALE_BYTE, 0xFF);
        f.turn(HANDLER_ENTRY);
        const bool ends = flag & 0x8000;
        EXPECT_EQ(f.m.read32(TASK + HANDLER), ends ? REMOVE_TASK : HANDLER_ENTRY) << flag;
        EXPECT_EQ(f.s.routines().empty(), ends);
        EXPECT_EQ(f.m.read32(TASK + POS_X), ends ? 0u : 0x01000000u);
    }
}

// Entered inside the parent address's ADDA.L: the copies and variant read use A3 as found.
TEST(TrailFollowers, DecodeEntriesInsideTheSetUp) {
    Follower f;
    constexpr uint32_t OTHER = 0x100300;
    f.m.write16(OTHER + POS_Y, 0x0077);
    f.m.write16(OTHER + VARIANT, 2);
    f.m.write16(LEADER + POS_Y, 0x0011);
    f.m.a(3) = OTHER;
    f.m.a(0) = 0x100900;
    f.m.write8(0x100900, 0x90);
    f.m.d(0) = 0;
    ASSERT_TRUE(f.m.call(0x017000));
    EXPECT_EQ(f.m.read8(0x100900), 0x90u);
    EXPECT_EQ(f.m.read16(TASK + POS_Y), 0x0077u);
    EXPECT_EQ(f.s.actions(), (std::vector<uint16_t>{0x52}));

    // Inside the facing copy: ORI.W #$0058,(A0)+, then the variant read with D0 as found.
    Follower g;
    g.m.a(3) = OTHER;
    g.m.write16(OTHER + VARIANT, 0);
    g.m.a(0) = 0x100900;
    g.m.write16(0x100900, 0x1200);
    g.m.d(0) = 2;
    ASSERT_TRUE(g.m.call(0x017020));
    EXPECT_EQ(g.m.read16(0x100900), 0x1258u);
    EXPECT_EQ(g.m.a(0), 0x100902u);
    EXPECT_EQ(g.s.actions(), (std::vector<uint16_t>{0x52}));
    EXPECT_EQ(g.s.routines(), (std::vector<uint32_t>{SET_ACTION}));
}

TEST(TrailFollowers, DisplayTailEntryInsideTheUpdateCall) {
    Follower f;
    f.m.d(0) = 0x12345601;
    ASSERT_TRUE(f.m.call(0x017104));
    EXPECT_EQ(f.m.d(0), 0x123456F9u);
    EXPECT_EQ(f.s.routines(), (std::vector<uint32_t>{DISPLAY}));
}

}  // namespace
