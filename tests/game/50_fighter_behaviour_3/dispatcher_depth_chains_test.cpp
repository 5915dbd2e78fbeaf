// The move dispatcher's chains after a move's animation: the stop and push away, and the two
// depth-shift chains by the facing, with their handlers and the move-byte reset.
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

#include "fighter_move_fixture.h"

using namespace fighter_moves;

namespace {

// Both chains go through start, wait and count to FINISH_HANDLER, and the HANDLER field carries
// the next address from one pass to the next.
constexpr uint32_t STOP_CONTINUE = 0x03AB4A, CHAIN_42 = 0x03ABA0, WAIT_42 = 0x03ABCE, COUNT_42 = 0x03AC24,
                   CHAIN_48 = 0x03ACA8, WAIT_48 = 0x03ACD6, COUNT_48 = 0x03AD2C, FINISH = 0x03AD90,
                   FINISH_HANDLER = 0x03ADA2, RESET = 0x03ADCA, RESET_MOVE_STATE = 0x03BD7C, FIGHTER_RESET = 0x031D1A;

struct ChainRig : MoveRig {
    ChainRig() {
        s.stand_in(SET_ACTION, services::service_effects::starts_action(), 16, true);
        for (uint32_t plain : {RESET_MOVE_STATE, FIGHTER_RESET}) s.stand_in(plain);
        // The record holds a count of 2 for each of two columns, then two 16.16 depth speeds of
        // 0x00004000, which is 0.25.
        m.patch_rom(0x03AF4C, {0x0202, 0x0000, 0x4000, 0x0000, 0x4000});
        m.patch_rom(0x039C24, {0x0001, 0x0000});
    }
};

// The ten motion longs that the end of a count clears.
constexpr uint32_t MOTION_LONGS[] = {AUX_VEL_X, AUX_ACCEL_X, EXTRA_VEL_X, EXTRA_ACCEL_X, VEL_X,
                                     VEL_Y,     VEL_HEIGHT,  HEIGHT,      VSPEED,        GRAVITY};

TEST(DispatcherChains, DepthShiftChainsByTheFacing) {
    struct Case {
        uint32_t start, wait, count;
        uint16_t second[2], third[2];
    };
    for (const Case& c : {Case{CHAIN_42, WAIT_42, COUNT_42, {0x43, 0x46}, {0x44, 0x47}},
                          Case{CHAIN_48, WAIT_48, COUNT_48, {0x49, 0x4C}, {0x4A, 0x4D}}}) {
        // This index picks the column of the expected actions and also the LANE value. In the 0x42
        // chain, lane 1 (index 0) starts 0x43 and then 0x44, and lane 0 (index 1) starts 0x46 and
        // then 0x47.
        for (int other : {0, 1}) {
            SCOPED_TRACE(testing::Message() << std::hex << c.start << " " << other);
            ChainRig r;
            r.m.write8(FIGHTER + LANE, other ? 0 : 1);
            r.m.write32(FIGHTER + VEL_X, 7);
            r.pass(c.start);
            EXPECT_EQ(r.m.read32(FIGHTER + VEL_X), 0u);
            EXPECT_EQ(r.handler(), c.wait);
            // Without the animation-end bit the fighter is only updated and checked for hits, and
            // the handler stays at the wait.
            EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
            r.s.clear();
            // Bit 7 of ANIM_FLAGS marks the end of the animation, which is what the wait handler
            // needs before it starts the shift.
            r.m.write8(FIGHTER + ANIM_FLAGS, 0x80);
            r.pass(c.wait);
            EXPECT_EQ(r.m.read32(FIGHTER + VEL_Y), 0xFFFFC000u);  // 0.25 reversed
            EXPECT_EQ(r.s.actions()[0].number, c.second[other]);
            EXPECT_EQ(r.handler(), c.count);
            // The count handler runs in the same pass that loads the record, so the 2 has already
            // dropped to 1 and the next count pass ends the shift.
            EXPECT_EQ(r.m.read8(FIGHTER + SHIFT_COUNT), 1);
            r.s.clear();
            // Refilled here because the wait pass has just set some of them; the zeros below must
            // come from the end of the count.
            for (uint32_t f : MOTION_LONGS) r.m.write32(FIGHTER + f, 0x05050505);
            r.pass(c.count);
            EXPECT_EQ(r.s.actions()[0].number, c.third[other]);
            for (uint32_t f : MOTION_LONGS) EXPECT_EQ(r.m.read32(FIGHTER + f), 0u) << f;
            EXPECT_EQ(r.m.read8(FIGHTER + LANE), 0);
            EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_BITS), 0x80000000u);
            EXPECT_EQ(r.handler(), FINISH_HANDLER);
        }
    }
}

// The count handlers move on when the decrement gives zero or below as a signed byte: 1, 0 ($FF),
// $81 ($80) and $80 ($7F with V set) all end the shift; 2 and $7F count on.
TEST(DispatcherChains, CountHandlersEndTheShiftAtZeroOrBelowSigned) {
    for (uint32_t count : {COUNT_42, COUNT_48}) {
        for (uint8_t left : {0x01, 0x00, 0x81, 0x80, 0x02, 0x7F}) {
            ChainRig r;
            // HANDLER starts at the count address, so a shift that goes on is seen as an unchanged
            // field.
            r.m.write32(FIGHTER + HANDLER, count);
            r.m.write8(FIGHTER + LANE, 1);
            r.m.write8(FIGHTER + SHIFT_COUNT, left);
            r.pass(count);
            // The signed test takes N and V together. 0x80 - 1 stores 0x7F with N clear and V set,
            // which still reads as below zero, while 0x7F - 1 = 0x7E is plainly positive and
            // counts on.
            const bool ends = left == 0x01 || left == 0x00 || left >= 0x80;
            EXPECT_EQ(r.m.read8(FIGHTER + SHIFT_COUNT), static_cast<uint8_t>(left - 1));
            EXPECT_EQ(r.handler(), ends ? FINISH_HANDLER : count) << std::hex << count << " " << int(left);
            EXPECT_EQ(r.s.count(SET_ACTION), ends ? 1 : 0);
        }
    }
}

// The first pass installs the handler six bytes further on and waits for the animation. The second
// asks for a push of 0xFFFE0000, -2.0 in 16.16, and runs on into a depth-shift chain without
// waiting for another pass.
TEST(DispatcherChains, StopAndPushAwayIntoTheDepthShiftChain) {
    ChainRig r;
    r.pass(STOP_CONTINUE);
    EXPECT_EQ(r.handler(), 0x03AB50u);
    EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
    r.s.clear();
    r.m.write8(FIGHTER + ANIM_FLAGS, 0x80);
    r.m.write16(FIGHTER + ACTION, 0x2A);
    r.pass(0x03AB50);
    EXPECT_EQ(r.s.velocity_x_asked(), 0xFFFE0000u);
    EXPECT_EQ(r.m.read8(FIGHTER + SHIFT_COUNT), 1);  // the chain's first count ran in line
    EXPECT_EQ(r.s.actions()[0].number, 0x2B);
}

TEST(DispatcherChains, FinishResetsAndHandsBackToTheNeutralState) {
    ChainRig r;
    // With the end bit set beforehand, FINISH passes straight through its wait, which is why no
    // UPDATE or HIT_LIST appears among the calls.
    r.m.write8(FIGHTER + ANIM_FLAGS, 0x80);
    r.m.write8(FIGHTER + FACING_TO_RELATED, 0x80);
    r.m.write8(FIGHTER + FACING_HOLD, 0x80);
    for (uint32_t b : {DIRECTION_PREV, BUTTON, MOVE_CLASS, HIT_STEP, MOVE_STEP, SPEED_STEP, TIMER_167, SHIFT_COUNT})
        r.m.write8(FIGHTER + b, 3);
    for (uint32_t f : {AUX_VEL_X, AUX_ACCEL_X, EXTRA_VEL_X, EXTRA_ACCEL_X, VEL_X, VEL_Y, VEL_HEIGHT, HEIGHT, VSPEED, GRAVITY})
        r.m.write32(FIGHTER + f, 0x05050505);
    r.m.write32(FIGHTER + ATTACK_FLAGS, 0x05050505);
    r.pass(FINISH);
    for (uint32_t f : {AUX_VEL_X, AUX_ACCEL_X, EXTRA_VEL_X, EXTRA_ACCEL_X, VEL_X, VEL_Y, VEL_HEIGHT, HEIGHT, VSPEED, GRAVITY})
        EXPECT_EQ(r.m.read32(FIGHTER + f), 0u) << f;
    // Both resets are stood in without any effect, so the cleared fields checked here are the work
    // of the chain's own code and not of these routines.
    EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{RESET_MOVE_STATE, FIGHTER_RESET}));
    EXPECT_EQ(r.m.read8(FIGHTER + FACING), 0x80);
    EXPECT_EQ(r.m.read8(FIGHTER + FACING_SAVED), 0x80);
    EXPECT_EQ(r.m.read8(FIGHTER + FACING_HOLD), 0);
    EXPECT_EQ(r.m.read32(FIGHTER + AUX_VEL_X), 0u);
    EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_FLAGS), 0u);
    // DIRECTION ends at 0xFF while the bytes around it go to 0, so it cannot simply join the list
    // of cleared bytes.
    EXPECT_EQ(r.m.read8(FIGHTER + DIRECTION), 0xFF);
    for (uint32_t b : {DIRECTION_PREV, BUTTON, MOVE_CLASS, HIT_STEP, MOVE_STEP, SPEED_STEP, TIMER_167, SHIFT_COUNT})
        EXPECT_EQ(r.m.read8(FIGHTER + b), 0) << b;
}

// Each block enters a routine part way through. The fields that keep their seeded values show
// which instructions lie before the entry, and those that change show what is still to run.
TEST(DispatcherChains, InnerEntries) {
    {
        ChainRig r;  // $03ADE0 keeps aux_vel_x and the facing
        r.m.write32(FIGHTER + AUX_VEL_X, 5);
        r.m.write32(FIGHTER + AUX_ACCEL_X, 5);
        r.m.write8(FIGHTER + FACING_HOLD, 0x80);
        r.pass(0x03ADE0);
        EXPECT_EQ(r.m.read32(FIGHTER + AUX_VEL_X), 5u);
        EXPECT_EQ(r.m.read32(FIGHTER + AUX_ACCEL_X), 0u);
        EXPECT_EQ(r.m.read8(FIGHTER + FACING_HOLD), 0x80);
    }
    {
        ChainRig r;  // $03ADF2 ORs $AC into the byte at $00003C
        r.m.write32(FIGHTER + VEL_HEIGHT, 5);
        r.m.write32(FIGHTER + HEIGHT, 5);
        r.pass(0x03ADF2);
        EXPECT_EQ(r.m.read32(FIGHTER + VEL_HEIGHT), 5u);
        EXPECT_EQ(r.m.read32(FIGHTER + HEIGHT), 0u);
        EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{FIGHTER_RESET}));
    }
    {
        ChainRig r;  // $03AC08: ORI.B #$87,D1 and always the other lanes' action
        r.m.write8(FIGHTER + LANE, 1);
        r.m.d(1) = 0;
        r.block(0x03AC08);
        EXPECT_EQ(r.m.d(1), 0x87u);
        // Lane 1 would give action 0x43 through the normal path; this entry lies past the lane
        // test, so 0x46 is loaded regardless.
        EXPECT_EQ(static_cast<uint16_t>(r.m.d(0)), 0x46);
        EXPECT_EQ(r.m.read32(r.m.a(7)), 0x03AC1Eu);
    }
    // ROXR turns nine bits, the byte plus X. With X = 1 and 0x00, the bit enters at bit 7 and
    // after five steps rests at bit 3, giving 0x08 and X = 0. With 0x10 and X = 0, bit 4 falls out
    // on the fifth step into X, leaving 0x00.
    for (auto [x, d4, out, x_out] : {std::tuple{1, 0x00, 0x08, 0}, std::tuple{0, 0x10, 0x00, 1}}) {
        ChainRig r;  // $03ADB0: ROXR.B #5,D4
        r.m.d(4) = static_cast<uint32_t>(d4);
        r.m.flag(FLAG_X) = static_cast<uint8_t>(x);
        r.block(0x03ADB0);
        EXPECT_EQ(r.m.d(4) & 0xFF, static_cast<uint32_t>(out));
        EXPECT_EQ(r.m.flag(FLAG_X), x_out);
        EXPECT_EQ(r.m.read32(r.m.a(7)), 0x03ADB8u);
    }
    {
        ChainRig r;  // $03AE8E: EORI.B #$FE,D7 and the branch to the odd address
        r.m.d(7) = 0xFE;
        const Counters start = counters();
        r.block(0x03AE8E);
        EXPECT_EQ(r.m.d(7), 0u);
        EXPECT_EQ(r.m.pc(), 0x03AE95u);
        // On the 68000 the byte EORI to a data register takes 8 cycles and the taken branch 10,
        // for two instructions. The block ends with PC on the odd address and does not fetch from
        // it.
        expect_added(start, 8 + 10, 2);
    }
    {
        // The entry is the call itself, 0x03AD20 + 6 = 0x03AD26, so nothing reloads D0 before
        // SET_ACTION is reached.
        ChainRig r;  // $03AD20: the action in D0
        r.m.d(0) = 0x0123;
        r.block(0x03AD20);
        EXPECT_EQ(r.m.pc(), SET_ACTION);
        EXPECT_EQ(r.m.read32(r.m.a(7)), 0x03AD26u);
    }
}

}  // namespace
