// The starts that look at the other fighter (lane moves, attacks and the reaction bodies), the
// depth-shift start handlers, the step speeds and the depth move state with its end.
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

#include "fighter_move_fixture.h"

using namespace fighter_moves;

namespace {

constexpr uint32_t TYPE_CLASS_SOUND_B = 0x071BF4, TYPE_CLASS_SOUND = 0x071C24, SET_DECEL_BY_TYPE = 0x037784,
                   SET_STANCE_ACTION_22 = 0x039FB4, DISPATCH_MOVE = 0x0397A2, SELECT_MOVE_INDEX = 0x039722;

struct LaneRig : MoveRig {
    LaneRig() {
        for (uint32_t plain : {TYPE_CLASS_SOUND_B, TYPE_CLASS_SOUND, SET_DECEL_BY_TYPE, SET_STANCE_ACTION_22})
            s.stand_in(plain);
        // Records of type 0 in $03AE34: 4 frames, depth speed 1.0 in both columns.
        m.patch_rom(0x03AE34, {0x0404, 0x0001, 0x0000, 0x0001, 0x0000});
        // Three 16.16 speeds, 1.0, 2.0 and 3.0, indexed by SPEED_STEP times 4.
        m.patch_rom(0x039C24, {0x0001, 0x0000, 0x0002, 0x0000, 0x0003, 0x0000});
        // The second table holds 0.5, 0.75 and 1.25, so a routine that read the wrong table would
        // give a different speed at each of the three steps.
        m.patch_rom(0x039C64, {0x0000, 0x8000, 0x0000, 0xC000, 0x0001, 0x4000});
        s.stand_in(SET_ACTION, services::service_effects::starts_action(), 16, true);
    }
    // Sets the three fields of the other fighter that decide between a lane move and an attack.
    void other(uint16_t action, uint32_t attack_bits, uint8_t lane) {
        m.write16(OTHER + ACTION, action);
        m.write32(OTHER + ATTACK_BITS, attack_bits);
        m.write8(OTHER + LANE, lane);
    }
};

// One start with what it should give on either branch: lane_action, own_lane and shift_handler
// belong to the lane move, attack_action and hit to the attack. The variant ends in SPEED_STEP
// whichever branch is taken.
struct StartCase {
    uint32_t entry;
    uint8_t variant;
    uint16_t lane_action, attack_action;
    uint8_t own_lane, hit;
    // Whether the lane move also clears AUX_VEL_X; the attack clears it for every start.
    bool all_motion;
    uint32_t shift_handler;  // the depth-shift start handler the lane move installs
};

// The starts come in groups of three, ten bytes apart, that differ only in the variant. The first
// two groups move to lane 1 and the last two to lane 2, and only the group with action 0x27 leaves
// AUX_VEL_X alone.
const StartCase STARTS[] = {
    {0x0399EE, 0, 0x24, 0xA6, 1, 47, true, 0x039AC4},  {0x0399F8, 1, 0x24, 0xA6, 1, 47, true, 0x039AC4},
    {0x039A02, 2, 0x24, 0xA6, 1, 47, true, 0x039AC4},  {0x039A0C, 0, 0x54, 0xA8, 1, 49, true, 0x039BA6},
    {0x039A16, 1, 0x54, 0xA8, 1, 49, true, 0x039BA6},  {0x039A20, 2, 0x54, 0xA8, 1, 49, true, 0x039BA6},
    {0x039C70, 0, 0x27, 0xA7, 2, 48, false, 0x039D22}, {0x039C7A, 1, 0x27, 0xA7, 2, 48, false, 0x039D22},
    {0x039C84, 2, 0x27, 0xA7, 2, 48, false, 0x039D22}, {0x039C8E, 0, 0x56, 0xA9, 2, 50, true, 0x039E06},
    {0x039C98, 1, 0x56, 0xA9, 2, 50, true, 0x039E06},  {0x039CA2, 2, 0x56, 0xA9, 2, 50, true, 0x039E06},
};

TEST(LaneMoveOrAttack, TheOtherFighterDecides) {
    struct Other {
        uint16_t action;
        uint32_t bits;
        uint8_t lane;
        bool lane_move;
    };
    // Actions 0x2C and 0x2F give a lane move whatever the attack bits, here even with 0x1F38 set,
    // as long as the other fighter is in lane 0. For the remaining actions the bits decide:
    // 0x0008, 0x0010 and 0x1000 lie within 0x1F38 and give an attack, while 0x0001 and 0x0040 lie
    // outside it and give a lane move. In lane 1 even 0x2C gives an attack.
    const Other others[] = {{0x2C, 0x1F38, 0, true}, {0x2F, 0x0008, 0, true}, {0x12, 0x0001, 0, true},
                            {0x12, 0x0008, 0, false}, {0x12, 0x1000, 0, false}, {0x2C, 0, 1, false},
                            {0x32, 0x40, 0, true},    {0x32, 0x10, 0, false}};
    for (const StartCase& c : STARTS) {
        for (const Other& o : others) {
            SCOPED_TRACE(testing::Message() << std::hex << c.entry << " other " << o.action << "/" << o.bits << "/"
                                            << int(o.lane));
            LaneRig r;
            r.other(o.action, o.bits, o.lane);
            // FACING and FACING_TO_RELATED start out different, so the 0x80 found later in FACING,
            // FACING_SAVED and FACING_HOLD has to come from the start itself.
            r.m.write8(FIGHTER + FACING, 0x00);
            r.m.write8(FIGHTER + FACING_TO_RELATED, 0x80);
            for (uint32_t f : {AUX_VEL_X, VEL_X, VSPEED}) r.m.write32(FIGHTER + f, 0x5555);
            r.m.write8(FIGHTER + TIMER_167, 3);
            r.m.write8(FIGHTER + MOVE_STEP, 3);
            r.pass(c.entry);
            EXPECT_EQ(r.m.read8(FIGHTER + SPEED_STEP), c.variant);
            EXPECT_EQ(r.m.read8(FIGHTER + FACING), 0x80);
            EXPECT_EQ(r.m.read8(FIGHTER + FACING_SAVED), 0x80);
            EXPECT_EQ(r.m.read8(FIGHTER + FACING_HOLD), 0x80);
            EXPECT_EQ(r.m.read32(FIGHTER + VEL_X), 0u);
            // The other fighter is only looked at; its lane must come through unchanged on both
            // branches.
            EXPECT_EQ(r.m.read8(OTHER + LANE), o.lane);
            // Stops the case here if no action was started, since both branches below read element
            // 0.
            ASSERT_FALSE(r.s.actions().empty());
            if (o.lane_move) {
                EXPECT_EQ(r.s.actions()[0].number, c.lane_action);
                EXPECT_EQ(r.m.read8(FIGHTER + LANE), c.own_lane);
                EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_BITS), 0x1000u);
                EXPECT_EQ(r.m.read8(FIGHTER + TIMER_167), 0);
                EXPECT_EQ(r.m.read8(FIGHTER + MOVE_STEP), 0);
                EXPECT_EQ(r.m.read32(FIGHTER + AUX_VEL_X), c.all_motion ? 0u : 0x5555u);
                EXPECT_EQ(r.handler(), c.shift_handler);  // waiting for the animation end
            } else {
                EXPECT_EQ(r.s.actions()[0].number, c.attack_action);
                EXPECT_EQ(r.m.read8(FIGHTER + HIT_CODE), c.hit);
                EXPECT_EQ(r.m.read32(FIGHTER + AUX_VEL_X), 0u);
                EXPECT_EQ(r.m.read32(FIGHTER + VSPEED), 0u);
                EXPECT_EQ(r.s.count(MOVE_SOUND), 1);
            }
        }
    }
}

// The attack data and the hold chain go together: 0x02000000 leads to the wait at 0x03BB7C and
// 0x01000000 to the one at 0x03BCD4.
TEST(LaneMoveOrAttack, AttackPathsSetTheAttackDataAndTheHoldChain) {
    struct Case {
        uint32_t entry;
        uint32_t data;
        bool voice_and_class;
        uint32_t wait;  // the hold chain's wait handler (move class 0)
    };
    for (const Case& c : {Case{0x0399EE, 0x02000000, false, 0x03BB7C}, Case{0x039A0C, 0x01000000, true, 0x03BCD4},
                          Case{0x039C70, 0x02000000, true, 0x03BB7C}, Case{0x039CA2, 0x01000000, true, 0x03BCD4}}) {
        LaneRig r;
        // Action 0x12 with bit 0x0008 in lane 0 is one of the combinations that selects the attack
        // branch.
        r.other(0x12, 0x0008, 0);
        r.m.write8(FIGHTER + STATE_TIMER, 9);
        // The two longs overlap. The second write, at 194, replaces the low half of this one,
        // leaving 0x1111 at 192 and ones from 194 to 197. A clear that began at 192 would take the
        // 0x1111 with it.
        r.m.write32(FIGHTER + 192, 0x11111111);
        r.m.write32(FIGHTER + ATTACK_EXTENT, 0xFFFFFFFF);
        r.pass(c.entry);
        EXPECT_EQ(r.m.read32(FIGHTER + 192) >> 16, 0x1111u);  // only the extent long is cleared
        EXPECT_EQ(r.handler(), c.wait);
        EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_DATA), c.data) << std::hex << c.entry;
        EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_EXTENT), 0u);
        if (c.voice_and_class) {
            EXPECT_EQ(r.s.count(RANDOM_VOICE), 1);
            EXPECT_EQ(r.s.count(SET_MOVE_CLASS), 1);
            EXPECT_EQ(r.m.read8(FIGHTER + STATE_TIMER), 0);
        }
    }
}

// With a budget of 0 the block stops on its backward branch. ATTACK_DATA is already non-zero
// there, so the store comes before the branch and is not lost when the run is cut short.
TEST(LaneMoveOrAttack, StruckReturnsBranchBackAtTheBudget) {
    for (auto [entry, target] : {std::pair{0x03BC08u, 0x03BB12u}, std::pair{0x03BD56u, 0x03BC6Au}}) {
        LaneRig r;
        r.block(entry, 0);
        EXPECT_EQ(r.m.pc(), target);
        EXPECT_NE(r.m.read32(FIGHTER + ATTACK_DATA), 0u);
    }
}

// The first pass finds no animation end and only updates. The second sets the speed, starts the
// action and its sounds, then runs on into the depth move state, so only the first four calls are
// compared.
TEST(DepthShiftStarts, WaitForTheAnimationEndThenStartTheShift) {
    struct Case {
        uint32_t handler;
        uint16_t action;
        uint32_t sound;
        uint32_t vel_x;  // variant 1 from the table of the step-speed routine it calls
    };
    for (const Case& c : {Case{0x039AC4, 0x25, TYPE_CLASS_SOUND_B, 0x00020000}, Case{0x039BA6, 0x55, TYPE_CLASS_SOUND_B, 0x0000C000},
                          Case{0x039D22, 0x28, TYPE_CLASS_SOUND, 0x00020000}, Case{0x039E06, 0x57, TYPE_CLASS_SOUND, 0x0000C000}}) {
        SCOPED_TRACE(c.handler);
        LaneRig r;
        // Step 1 picks the second long of the table, 0x00020000 or 0x0000C000 depending on which
        // step-speed routine the handler calls.
        r.m.write8(FIGHTER + SPEED_STEP, 1);
        r.pass(c.handler);
        EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
        r.s.clear();
        r.m.write8(FIGHTER + ANIM_FLAGS, 0x80);
        // Stood in again so that the speed asked for lands in VEL_X as it is, without a sign from
        // the facing, and can be read back from the fighter.
        r.s.stand_in(SET_VELOCITY_X_BY_FACING, [](services::ServiceContext& g) { g.write32(g.a(4) + VEL_X, g.d(0)); });
        r.pass(c.handler);
        const std::vector<uint32_t> calls = r.s.routines();
        // Guards the begin() + 4 range below against a shorter list.
        ASSERT_GE(calls.size(), 4u);
        EXPECT_EQ(std::vector<uint32_t>(calls.begin(), calls.begin() + 4),
                  (std::vector<uint32_t>{SET_VELOCITY_X_BY_FACING, SET_ACTION, c.sound, TYPE_SOUND_B}));
        EXPECT_EQ(r.s.actions()[0].number, c.action);
        EXPECT_EQ(r.m.read32(FIGHTER + VEL_X), c.vel_x);
        EXPECT_EQ(r.m.read32(FIGHTER + VEL_Y), 0x00010000u);
        EXPECT_EQ(r.handler(), 0x039E5Eu);
        // The patched record gives 4 frames, and the count in the same pass leaves 3.
        EXPECT_EQ(r.m.read8(FIGHTER + SHIFT_COUNT), 3);  // the depth move's first count ran in line
    }
}

TEST(StepSpeeds, FixedSpeedWithMoveFlagsBit2ElseTheTable) {
    // Both routines share the fixed speed 0x00038000, 3.5 in 16.16, and differ only in the table
    // they use otherwise. The value 0xFB has every bit of the byte set except bit 2, so it must
    // still go to the table.
    for (uint32_t routine : {0x039BF0u, 0x039C30u}) {
        for (auto [flags, step, speed, clears] : {std::tuple{0x04, 2, 0x00038000u, true}, std::tuple{0x00, 2, 0u, false},
                                                  std::tuple{0xFB, 0, 0u, false}}) {
            LaneRig r;
            // The 0x1234 in the upper half shows that the fixed-speed path clears the whole long,
            // while the table path leaves all of it.
            r.m.write32(FIGHTER + ATTACK_FLAGS, 0x00000000 | static_cast<uint32_t>(flags) << 0 | 0x12340000);
            r.m.write8(FIGHTER + SPEED_STEP, static_cast<uint8_t>(step));
            r.pass(routine);
            const uint32_t table = routine == 0x039BF0u ? 0x039C24u : 0x039C64u;
            // A speed of 0 in the case means "take it from the table". Step 2 reads at +8, which
            // is 0x00030000 in the first table and 0x00014000 in the second.
            const uint32_t expected = speed ? speed : r.m.read32(table + 4 * step);
            EXPECT_EQ(r.s.velocity_x_asked(), expected) << std::hex << routine << " " << flags;
            EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_FLAGS), clears ? 0u : (0x12340000u | flags));
        }
    }
    // Speed step $FF: D0.W = $03FC, the long at the table + $3FC.
    LaneRig r;
    r.m.write8(FIGHTER + SPEED_STEP, 0xFF);
    const uint32_t rom_long = r.m.read32(0x039C24 + 0x3FC);  // placed code: the ROM's own long
    // If the two longs happened to be equal, the check below could not tell an unsigned step from
    // a sign-extended one.
    ASSERT_NE(rom_long, r.m.read32(0x039C24 - 4));            // what a sign-extended step would read
    r.pass(0x039BF0);
    EXPECT_EQ(r.s.velocity_x_asked(), rom_long);
}

// The first entry lies past the load of the fixed speed, so D0 reaches the velocity call as it
// was. D3 is only tested: 0x80 sets N and the register keeps its value.
TEST(StepSpeeds, EntriesInsideAndAfterTheFixedSpeed) {
    LaneRig r;
    r.m.d(3) = 0x80;
    r.m.d(0) = 0x12345678;
    r.block(0x039BFC);
    EXPECT_EQ(r.m.d(3), 0x80u);
    EXPECT_EQ(r.m.flag(FLAG_N), 1);
    EXPECT_EQ(r.m.pc(), SET_VELOCITY_X_BY_FACING);
    EXPECT_EQ(r.m.read32(r.m.a(7)), 0x039C06u);
    EXPECT_EQ(r.m.d(0), 0x12345678u);
    // These are the return points after the velocity call, each 0x16 into its routine. What is
    // left from there is the clear of ATTACK_FLAGS and the return to the caller.
    for (uint32_t entry : {0x039C06u, 0x039C46u}) {
        LaneRig q;
        q.m.write32(FIGHTER + ATTACK_FLAGS, 0xFFFFFFFF);
        q.block(entry);
        EXPECT_EQ(q.m.read32(FIGHTER + ATTACK_FLAGS), 0u);
        EXPECT_EQ(q.m.pc(), CALLER);
    }
}

// Adds a move index chosen by the case. Z is set for index 0, which the state takes as no move
// yet, so it goes on polling.
struct DepthRig : LaneRig {
    uint8_t index = 0;
    DepthRig() {
        s.stand_in(SELECT_MOVE_INDEX, [this](services::ServiceContext& g) {
            g.d(0) = index;
            g.flag(FLAG_Z) = index == 0;
        });
        s.stand_in(DISPATCH_MOVE);
    }
};

// The count goes 4, 3, 2, 1, 0 over four passes. The first polls and gets 0, the second stores 5
// in MOVE_STEP, the third no longer polls because an index is held, and the fourth reaches zero
// and hands 5 to DISPATCH_MOVE in D0.
TEST(DepthMoveState, CountsDownAndPollsAMoveIndexUntilOneIsHeld) {
    DepthRig r;
    r.m.write8(FIGHTER + SHIFT_COUNT, 4);
    r.pass(0x039E5E);
    EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{GET_SLOT_ENTRY, SELECT_MOVE_INDEX, UPDATE, HIT_LIST}));
    r.index = 5;
    r.s.clear();
    r.pass(0x039E5E);
    EXPECT_EQ(r.m.read8(FIGHTER + MOVE_STEP), 5);
    r.s.clear();
    r.pass(0x039E5E);
    EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
    EXPECT_EQ(r.m.read8(FIGHTER + SHIFT_COUNT), 1);
    r.s.clear();
    // Made non-zero so that the stop before the dispatch can be seen.
    r.m.write32(FIGHTER + VEL_X, 1);
    r.pass(0x039E5E);
    EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{DISPATCH_MOVE}));
    EXPECT_EQ(r.m.read32(FIGHTER + VEL_X), 0u);
    EXPECT_EQ(r.s.calls()[0].d(0), 5u);
}

// No index is held here, so the end of the count starts an action instead of a dispatch. Counts 1,
// 0 and 0x80 all end at once by the signed rule, as 0x80 - 1 overflows. Lane 1 snaps the depth
// long at +36 to 8.0 with action 0x26; lanes 0 and 2 snap it to 34.0 with action 0x29.
TEST(DepthMoveState, EndsWithTheDepthSnapAndTheRequestWait) {
    struct Case {
        uint8_t count, lane;
        uint16_t action;
        uint32_t depth;
    };
    for (const Case& c : {Case{1, 1, 0x26, 0x00080000}, Case{0, 0, 0x29, 0x00220000}, Case{0x80, 2, 0x29, 0x00220000}}) {
        DepthRig r;
        r.m.write8(FIGHTER + SHIFT_COUNT, c.count);
        r.m.write8(FIGHTER + LANE, c.lane);
        r.pass(0x039E5E);
        EXPECT_EQ(r.s.actions()[0].number, c.action);
        EXPECT_EQ(r.m.read32(FIGHTER + 36), c.depth);
        EXPECT_EQ(r.handler(), 0x039EE4u);
        EXPECT_EQ(r.s.count(SELECT_MOVE_INDEX), 0);
    }
}

// Requests 1 and 2 leave the wait with attack bits 0x200 and 0x100, while 0 and 3 are ignored and
// keep the seeded 0x77. The last case sets the animation end and request 1 together to show which
// is tested first.
TEST(StanceRequestWait, RequestsStartTheStanceBranchesAndTheEndStops) {
    struct Case {
        uint8_t anim, request;
        uint32_t last;
        uint32_t bits;
    };
    for (const Case& c : {Case{0, 0, HIT_LIST, 0x77}, Case{0, 3, HIT_LIST, 0x77}, Case{0, 1, SET_DECEL_BY_TYPE, 0x200},
                          Case{0, 2, SET_DECEL_BY_TYPE, 0x100}, Case{0x80, 1, SET_STANCE_ACTION_22, 0x800}}) {
        DepthRig r;
        // These are the return points of the two services, stood in so that the pass ends there.
        // Each is then recorded as a call of its own.
        for (uint32_t back : {0x03A46Au, 0x03A5E4u, 0x039F30u}) r.s.stand_in(back);  // the stance code goes on there
        r.m.write8(FIGHTER + ANIM_FLAGS, c.anim);
        r.m.write8(FIGHTER + CONTROL_REQUEST, c.request);
        r.m.write32(FIGHTER + ATTACK_BITS, 0x77);
        r.m.write32(FIGHTER + VEL_Y, 3);
        r.pass(0x039EE4);
        const std::vector<uint32_t> calls = r.s.routines();
        // When the wait is left, the last record is the return point stood in above, so the
        // service is the one before it. While waiting, HIT_LIST is itself the last call.
        EXPECT_EQ(calls.size() > 1 && c.last != HIT_LIST ? calls[calls.size() - 2] : calls.back(), c.last) << int(c.request);
        EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_BITS), c.bits);
        if (c.last == SET_DECEL_BY_TYPE) {
            EXPECT_EQ(r.m.read8(FIGHTER + CONTROL_REQUEST), 0);
            const services::ServiceCall call = r.s.calls_to(SET_DECEL_BY_TYPE).at(0);
            // A0 carries a different address for each request, and the return address shows which
            // branch made the call.
            EXPECT_EQ(call.a(0), c.request == 1 ? 0x03A4B6u : 0x03A630u);
            EXPECT_EQ(call.return_address, c.request == 1 ? 0x03A46Au : 0x03A5E4u);
        }
        if (c.anim) {
            EXPECT_EQ(r.m.read8(FIGHTER + CONTROL_REQUEST), 1);  // the animation end wins
            EXPECT_EQ(r.m.read32(FIGHTER + VEL_Y), 0u);
            EXPECT_EQ(r.s.calls_to(SET_STANCE_ACTION_22).at(0).return_address, 0x039F30u);
        }
    }
}

}  // namespace
