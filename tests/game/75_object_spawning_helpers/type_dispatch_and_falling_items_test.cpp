// The per-type dispatchers, the item spawners and the falling cap and sensu.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "effect_fixture.h"

namespace {

using namespace effects;

// Checks the code that leads from an object's type to an item falling beside it. Two dispatchers
// jump through tables indexed by type, two spawners create the cap and the sensu, and each item
// then goes through a start, a fall and a rest state. The spawners hand over only the parent link,
// so the start reads position, facing and side flag from the parent. Some entries lie inside a
// routine or a table; they are run as code to pin down what they do to registers and memory before
// they join the ordinary path.
constexpr uint32_t DISPATCH_B = 0x06A08C, DISPATCH_A = 0x06A0E8, ROUTINES_B = 0x06A09A, ROUTINES_A = 0x06A0F6;
constexpr uint32_t BARE_RETURN = 0x06A0D2, SPAWN_CAP = 0x06A0D4, SPAWN_SENSU = 0x06A12E;
constexpr uint32_t CAP_DECODE = 0x06A0DC, CARD_FILL = 0x06CCEC, TABLE_DECODE = 0x06A10A;
constexpr uint32_t CAP_START = 0x06A144, CAP_FALL = 0x06A1D2, CAP_REST = 0x06A20C, CAP_DECODE_START = 0x06A164;
constexpr uint32_t SENSU_START = 0x06A21C, SENSU_FALL = 0x06A2B2, SENSU_REST = 0x06A2EC, FALL_STEP = 0x06A2FA;
constexpr uint32_t ROUTINE = 0x0F1000, ITEM = FIRST_FREE;

TEST(TypeDispatch, JumpsThroughTheTypesRowWithTheTypeTimesFourInD0) {
    for (bool a : {false, true}) {
        for (uint16_t type : {0, 5, 13}) {
            EffectRun r;
            r.patch_long((a ? ROUTINES_A : ROUTINES_B) + 4 * type, ROUTINE);
            r.s.stand_in(ROUTINE);
            r.m.write16(ACTOR + TYPE, type);
            r.m.d(0) = 0xABCD0000;
            ASSERT_TRUE(r.m.call(a ? DISPATCH_A : DISPATCH_B));
            ASSERT_EQ(r.s.routines(), std::vector<uint32_t>{ROUTINE}) << a << " " << type;
            // The index is built in D0's low word, so type 5 gives $ABCD0014 with the caller's
            // upper word intact.
            EXPECT_EQ(r.s.calls().front().d(0), 0xABCD0000u + 4 * type);
            EXPECT_EQ(r.s.calls().front().a(0), ROUTINE);
            // The sentinel is still the return address, so the dispatcher jumps and the routine
            // returns straight to the dispatcher's caller.
            EXPECT_EQ(r.s.calls().front().return_address, GameMachine::RETURN_SENTINEL);
        }
    }
    EffectRun bare;
    ASSERT_TRUE(bare.m.call(BARE_RETURN));
}

TEST(ItemSpawners, CreateTheItemWithTheCallerAsParentAndNoPosition) {
    for (uint32_t entry : {SPAWN_CAP, SPAWN_SENSU}) {
        EffectRun r;
        ASSERT_TRUE(r.m.call(entry));
        EXPECT_EQ(r.created(), std::vector<uint32_t>{entry == SPAWN_CAP ? CAP_START : SENSU_START});
        EXPECT_EQ(r.priorities(), std::vector<uint16_t>{0x6000});
        EXPECT_EQ(r.parents(), std::vector<uint32_t>{ACTOR});
        // The caller gets the new item in A1 and success as 0 in D7.
        EXPECT_EQ(r.m.a(1), ITEM);
        EXPECT_EQ(r.m.d(7), 0u);
        EXPECT_EQ(r.m.read16(ITEM + SPAWN_X), 0);
    }
}

TEST(ItemSpawners, TheDecodeInsideTheCapSpawnerStoresD6AndFillsTheCardScreensBlank) {
    EffectRun r;
    r.s.stand_in(services::QUEUE_FILL_BLANK);
    r.m.a(3) = 0x10C000;
    r.m.d(6) = 0x123456A5;
    r.m.d(1) = 0xFFFF0000;
    r.m.write8(0x10C000, 0);
    // The block stops at the call into the fill routine, so the arguments can be read from the
    // registers and the return address from the stack before anything uses them.
    r.m.run_block(CAP_DECODE);
    EXPECT_EQ(r.m.read8(0x10C000), 0xA5);
    EXPECT_EQ(r.m.pc(), services::QUEUE_FILL_BLANK);
    // Only the low word of D1 is loaded; the caller's upper word remains.
    EXPECT_EQ(r.m.d(1), 0xFFFF001Bu);
    EXPECT_EQ(static_cast<uint16_t>(r.m.d(2)), 0);
    EXPECT_EQ(static_cast<uint16_t>(r.m.d(3)), 0x70D7);
    EXPECT_EQ(r.m.read32(r.m.a(7)), 0x06CCFEu);

    EffectRun second;  // entered at the card screens' code: only the second half
    second.m.a(3) = 0x10C000;
    second.m.write8(0x10C000, 0x77);
    second.m.run_block(CARD_FILL);
    EXPECT_EQ(second.m.read8(0x10C000), 0x77);
    EXPECT_EQ(second.m.pc(), services::QUEUE_FILL_BLANK);
}

TEST(ItemSpawners, TheTableRowsTakenAsCodeRunIntoTheSensuSpawner) {
    EffectRun r;
    // The entry is ROUTINES_A + 20, which is row 5. Fourteen rows of four bytes end at $06A12E,
    // exactly where the sensu spawner begins, so execution leaves the table straight into it.
    for (uint32_t row = 5; row < 14; ++row) r.patch_long(ROUTINES_A + 4 * row, 0x0006A000 + 2 * row);
    r.m.run_block(TABLE_DECODE);
    EXPECT_EQ(r.m.pc(), CREATE_TASK);
    EXPECT_EQ(r.m.a(6), SENSU_START);
    EXPECT_EQ(static_cast<uint16_t>(r.m.d(7)), 0x6000);
    // D6 holds the actor at the call, so the spawner loads it after the rows have run.
    EXPECT_EQ(r.m.d(6), ACTOR);
    EXPECT_EQ(r.m.read32(r.m.a(7)), 0x06A140u);
}

// An item whose parent stands at (100, 20, 30) with the side flag $5A.
struct Item : EffectRun {
    // Only the parent is filled in. Whatever the item holds after its start was copied or computed
    // by the start itself.
    explicit Item(uint8_t facing) {
        set_parent(ITEM, ACTOR);
        m.write8(ACTOR + FACING, facing);
        m.write16(ACTOR + POS_X, 100);
        m.write16(ACTOR + POS_Y, 20);
        m.write16(ACTOR + HEIGHT, 30);
        m.write8(ACTOR + SIDE_FLAG, 0x5A);
    }
};

TEST(FallingItems, StartAtTheParentWithTheirOffsetsSpeedsAndAirAction) {
    struct Case {
        uint32_t entry;
        uint8_t facing;
        int16_t x, height;
        uint32_t vel_x, vspeed, gravity;
        uint16_t action;
        uint32_t next;
    };
    // The cap starts at 100 - 5 = 95 and 30 + 96 = 126, the sensu at 100 - 8 = 92 and 30 + 16 =
    // 46. Facing does not mirror these offsets; it only turns the sensu's sideways speed from -1.0
    // to 1.0. Speeds and gravity are 16.16 values: $00050000 is 5 pixels per pass, and $2800 takes
    // off 0.15625 of a pixel each pass.
    const Case cases[] = {
        {CAP_START, 0x00, 95, 126, 0, 0x00050000, 0x2800, 0x00AB, CAP_FALL},
        {CAP_START, 0x01, 95, 126, 0, 0x00050000, 0x2800, 0x00AB, CAP_FALL},  // D0 was 0
        {SENSU_START, 0x00, 92, 46, 0xFFFF0000, 0x00040000, 0x1800, 0x00E8, SENSU_FALL},
        {SENSU_START, 0x40, 92, 46, 0x00010000, 0x00040000, 0x1800, 0x00E8, SENSU_FALL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.entry << " " << int(c.facing));
        Item r(c.facing);
        r.pass(c.entry, ITEM);
        // Cap and sensu share one record, so the difference between them lies in the action and
        // the motion values.
        EXPECT_EQ(r.s.registers(INIT_OBJECT, REG_A0), std::vector<uint32_t>{0x06A32C});
        EXPECT_EQ(r.m.read8(ITEM + FACING), c.facing);
        EXPECT_EQ(static_cast<int16_t>(r.m.read16(ITEM + POS_X)), c.x);
        EXPECT_EQ(r.m.read16(ITEM + POS_Y), 20);
        EXPECT_EQ(static_cast<int16_t>(r.m.read16(ITEM + HEIGHT)), c.height);
        EXPECT_EQ(r.m.read8(ITEM + SIDE_FLAG), 0x5A);
        EXPECT_EQ(r.m.read32(ITEM + VEL_X), c.vel_x);
        EXPECT_EQ(r.m.read32(ITEM + VSPEED), c.vspeed);
        EXPECT_EQ(r.m.read32(ITEM + GRAVITY), c.gravity);
        EXPECT_EQ(r.actions(), std::vector<uint16_t>{c.action});
        EXPECT_TRUE(services::every_action_flagged(r.s));
        EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{INIT_OBJECT, SET_OBJECT_ACTION, UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
        EXPECT_EQ(r.m.read32(ITEM + HANDLER), c.next);
    }
    Item sensu(0);
    sensu.pass(SENSU_START, ITEM);
    EXPECT_EQ(sensu.tag(ITEM), " sensu  ");
}

TEST(FallingItems, TheDecodeInsideTheCapStartUsesTheCallersA3) {
    Item r(0);
    r.m.a(0) = 0x10C000;
    r.m.write8(0x10C000, 0x42);
    // This entry comes after the parent lookup. The x of 295 is 300 - 5 from the object in A3; the
    // item's real parent stands at 100 and would have given 95.
    r.m.a(3) = PARENT;
    r.m.write16(PARENT + POS_X, 300);
    r.m.a(4) = ITEM;
    r.m.d(0) = 0;
    ASSERT_TRUE(r.m.call(CAP_DECODE_START));
    EXPECT_EQ(r.m.read8(0x10C000), 0x42);
    EXPECT_EQ(r.m.read16(ITEM + POS_X), 295);
    EXPECT_EQ(r.m.read32(ITEM + HANDLER), CAP_FALL);
}

TEST(FallingItems, FallStepAppliesGravityFirstAndLandsAtExactlyZero) {
    EffectRun r;
    r.m.a(4) = ITEM;
    r.m.write32(ITEM + VSPEED, 0x00050000);
    r.m.write32(ITEM + GRAVITY, 0x00002800);
    r.m.write32(ITEM + HEIGHT, 0x00100000);
    ASSERT_TRUE(r.m.call(FALL_STEP));
    // The new speed is 5.0 - 0.15625 = 4.84375, or $0004D800. D0 returns the height this speed
    // leads to, 16 + 4.84375 = 20.84375, for the caller to judge the landing by.
    EXPECT_EQ(r.m.read32(ITEM + VSPEED), 0x0004D800u);
    EXPECT_EQ(r.m.read32(ITEM + VEL_HEIGHT), 0x0004D800u);
    EXPECT_EQ(r.m.d(0), 0x0014D800u);

    struct Case {
        uint32_t entry, rest;
        int32_t height;
        bool lands;
        uint16_t action;
    };
    // One pass takes off exactly 1.0. A height of $00010000 reaches 0 and lands, $00010001 keeps
    // the smallest fraction and stays in the air, and $0000FFFF goes below 0 and lands.
    const Case cases[] = {{CAP_FALL, CAP_REST, 0x00010000, true, 0x00AC}, {CAP_FALL, CAP_REST, 0x00010001, false, 0},
                          {CAP_FALL, CAP_REST, 0x0000FFFF, true, 0x00AC},
                          {SENSU_FALL, SENSU_REST, 0x00000000, true, 0x00E9}, {SENSU_FALL, SENSU_REST, 0x00020000, false, 0},
                          {SENSU_FALL, SENSU_REST, 0x00010000, true, 0x00E9},
                          {SENSU_FALL, SENSU_REST, 0x0000FFFF, true, 0x00E9}};  // a fraction of height left
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.entry << " " << c.height);
        EffectRun f;
        f.m.write32(ITEM + VSPEED, 0);
        f.m.write32(ITEM + GRAVITY, 0x00010000);  // vspeed + height after the step: height - 1.0
        f.m.write32(ITEM + HEIGHT, static_cast<uint32_t>(c.height));
        const uint32_t motion[] = {VEL_X, VEL_Y, AUX_VEL_X, AUX_ACCEL_X};
        // Filling the motion fields and their neighbours with patterns shows that a landing clears
        // just the intended longs, and that a pass in the air clears none of them.
        for (uint32_t field : motion) f.m.write32(ITEM + field, 0x11111111);
        f.m.write16(ITEM + 38, 0x3838);  // the words beside the cleared longs
        f.m.write32(ITEM + 84, 0x84848484);
        f.m.write32(ITEM + 44, 0x44444444);
        f.pass(c.entry, ITEM);
        EXPECT_EQ(f.actions(), c.lands ? std::vector<uint16_t>{c.action} : std::vector<uint16_t>{});
        EXPECT_TRUE(services::every_action_flagged(f.s));
        // A landing sets the height to 0 and drops any fraction. In the air the fall state leaves
        // the height alone; the stored speed is there for UPDATE_OBJECT to apply.
        EXPECT_EQ(f.m.read32(ITEM + HEIGHT), c.lands ? 0u : static_cast<uint32_t>(c.height));
        for (uint32_t field : motion) EXPECT_EQ(f.m.read32(ITEM + field), c.lands ? 0u : 0x11111111u) << field;
        EXPECT_EQ(f.m.read16(ITEM + 38), 0x3838);
        EXPECT_EQ(f.m.read32(ITEM + 84), 0x84848484u);
        EXPECT_EQ(f.m.read32(ITEM + 44), 0x44444444u);
        EXPECT_EQ(f.m.read32(ITEM + VSPEED), c.lands ? 0u : 0xFFFF0000u);
        // The handler is 0 before the pass and stays so in the air, because the fall state writes
        // it only on landing.
        EXPECT_EQ(f.m.read32(ITEM + HANDLER), c.lands ? c.rest : 0u);
        // A landing runs on into the resting step in the same pass, yet the item must still be
        // updated and displayed just once.
        EXPECT_EQ(f.s.calls_to(UPDATE_OBJECT).size(), 1u);
        EXPECT_EQ(f.s.calls_to(ADD_TO_DISPLAY_LIST).size(), 1u);
    }
}

}  // namespace
