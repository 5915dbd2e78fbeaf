// The three landing effects: their set-ups and flight, the landing action two above the current
// one, the lie of 24 decrements and the action $30 whose call returns into the JMP to
// run_animation_then_remove; and the entries inside the first set-up.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "split_fixture.h"

namespace {

using namespace split6;

// Follows the effects from set-up to removal. Each of the three set-ups loads the same record, an
// action and a throw, then runs its first flight frame in the same pass. FLYING repeats until the
// gravity step reports zero or less, then LYING counts down and hands over to the routine that
// plays the animation out and removes the object. CHILD is the effect, and P1 supplies the facing
// and, for the first set-up alone, the side bits.
constexpr uint32_t FLYING = 0x04DA86, LYING = 0x04DAE4;

TEST(Block6LandingEffects, SetUpsThrowEachCopyByTheFacing) {
    struct Case {
        uint32_t entry;
        bool takes_side;
        uint16_t action;
        uint32_t speed, gravity, vspeed;
    };
    // The third speed is negative, -$12000, so that effect flies the opposite way to the other two
    // for the same facing; with facing $80 it becomes +$12000.
    const Case cases[] = {{0x04D966, true, 0x0148, 0x00010000, 0x5000, 0x37000},
                          {0x04D9C0, false, 0x0147, 0x00010000, 0x5000, 0x37000},
                          {0x04DA14, false, 0x0147, 0xFFFEE000, 0x5800, 0x2C000}};
    for (const Case& c : cases) {
        for (uint8_t facing : {0x00, 0x80}) {
            SCOPED_TRACE(testing::Message() << std::hex << c.entry << " " << int(facing));
            Split b;
            b.m.write8(P1 + FACING, facing);
            b.m.write8(P1 + SIDE_BITS, 0x03);
            // The first flight frame belongs to the set-up's pass, so the effect must stay in the
            // air for the handler to remain FLYING.
            b.gravity_result = 1;
            b.m.write8(CHILD + OBJ_FLAGS, 0x00);
            ASSERT_TRUE(b.child_pass(c.entry));
            EXPECT_TRUE(services::every_action_flagged(b.s));
            // The first set-up copies the owner's byte whole, $03 and not just bit 0; the other
            // two leave it at 0.
            EXPECT_EQ(b.m.read8(CHILD + SIDE_BITS), c.takes_side ? 0x03 : 0x00);
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{c.action}));
            EXPECT_EQ(b.m.read32(CHILD + VEL_X), facing ? 0u - c.speed : c.speed);
            EXPECT_EQ(b.m.read32(CHILD + GRAVITY), c.gravity);
            EXPECT_EQ(b.m.read32(CHILD + VSPEED), c.vspeed);
            EXPECT_EQ(b.handler_of(CHILD), FLYING);
            EXPECT_EQ(b.s.registers(INIT_FROM_RECORD, REG_A0), (std::vector<uint32_t>{0x043222}));
            const std::vector<uint32_t> r = b.routines();
            EXPECT_EQ(std::vector<uint32_t>(r.end() - 3, r.end()),
                      (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_OBJECT, DISPLAY}));
            // These effects finish a frame with the display call, where the fighters' objects use
            // the hit list.
            EXPECT_EQ(b.s.count(HIT_LIST), 0);
        }
    }
}

TEST(Block6LandingEffects, LandingPlaysTheActionTwoAbove) {
    // Zero and negative results must both count as a landing, so a check for zero alone would fail
    // on -3.
    for (int32_t result : {0, -3}) {
        Split b;
        b.m.write16(CHILD + ACTION, 0x0147);
        // Motion is seeded with a nonzero value so that the clearing on landing can be seen.
        b.set_motion_of(CHILD, 0x42);
        b.gravity_result = result;
        b.m.write8(CHILD + OBJ_FLAGS, 0x00);
        ASSERT_TRUE(b.child_pass(FLYING));
        EXPECT_TRUE(services::every_action_flagged(b.s));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0149}));
        EXPECT_TRUE(b.motion_cleared_of(CHILD));
        // From $17 the count reaches 0 after 23 decrements and the 24th borrows, which ends the
        // lie.
        EXPECT_EQ(b.m.read16(CHILD + COUNT), 0x0017);
        EXPECT_EQ(b.handler_of(CHILD), LYING);
    }
}

TEST(Block6LandingEffects, LieEndsWithTheCallThatReturnsIntoTheJump) {
    struct Case {
        uint16_t count;
        bool ends;
    };
    // Only the borrow ends the lie: 1 goes to 0 and stays, 0 goes to $FFFF and ends. $8000 goes to
    // $7FFF, a signed overflow without a borrow, so it stays as well.
    for (const Case c : {Case{1, false}, Case{0, true}, Case{0x8000, false}}) {
        Split b;
        b.m.write16(CHILD + COUNT, c.count);
        ASSERT_TRUE(b.child_pass(LYING));
        if (c.ends) {
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0030}));
            EXPECT_EQ(b.s.calls_to(SET_OBJECT_ACTION).at(0).return_address, 0x04DB08u);
            // The ending frame makes no update or display call of its own; the routine reached by
            // the jump takes over in the same pass.
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, ANIMATE_THEN_REMOVE}));
        } else {
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, DISPLAY}));
        }
    }
}

TEST(Block6LandingEffects, EntriesInsideTheFirstSetUp) {
    struct Case {
        uint32_t entry;
        uint32_t d0, d1;
        uint16_t action;
        uint32_t speed;
    };
    // The later the entry, the more registers come from the caller. $04D9AC and $04D9B4 lie past
    // the load of D1, so its value becomes the speed; $04D9A4 lies before it, so the speed is
    // $00010000 although D1 starts at 0.
    const Case cases[] = {
        {0x04D9AC, 0x0000014C, 0x00000777, 0x014C, 0x00000777},  // D0 and D1 as found
        {0x04D9B4, 0x000000F8, 0x00000555, 0x0000, 0x00000555},  // ADDQ.B #8: $F8 wraps to 0
        {0x04D9A4, 0x00000150, 0x00000000, 0x0150, 0x00010000},  // ORI.W into memory, D0 kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        Split b;
        b.m.a(4) = CHILD;
        // A0 gives the ORI.W a target in work RAM: $101000 + $48 + $150 = $101198.
        b.m.a(0) = 0x101000;
        b.m.d(0) = c.d0;
        b.m.d(1) = c.d1;
        b.gravity_result = 1;
        ASSERT_TRUE(b.m.call(c.entry));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{c.action}));
        EXPECT_EQ(b.s.registers(SET_VEL_X, REG_D0), (std::vector<uint32_t>{c.speed}));
        if (c.entry == 0x04D9A4) {
            // $303C is the opcode word of MOVE.W #imm,D0. Entered here it is consumed as the ORI's
            // immediate, so the action number is never loaded and D0 keeps $0150.
            EXPECT_EQ(b.m.read16(0x101000 + 0x48 + 0x150), 0x303C);
        }
    }
}

}  // namespace
