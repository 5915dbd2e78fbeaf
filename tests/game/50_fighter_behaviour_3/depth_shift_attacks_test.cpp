// The depth-shift attacks, written once as a family: every member through its whole chain in
// both lanes, the shift record and the velocity toward the other fighter (with its division),
// the common end and the move-state resets, and the entries inside the members' instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "fighter_move_fixture.h"

using namespace fighter_moves;

namespace {

constexpr uint32_t LOAD_SHIFT_RECORD = 0x03AFD8, SET_SHIFT_VELOCITY_X = 0x03BA74, RESET_MOVE_STATE = 0x03BD7C,
                   RESET_MOVE_STATE_SHORT = 0x03BD66, END_HANDLER = 0x03BA44;

struct Member {
    uint32_t start, wait, count, table;
    uint16_t first[2];  // lane 1, other lanes
    uint8_t hit[2];
    uint16_t second[2], third[2];
    uint32_t data;
};

const Member MEMBERS[] = {
    {0x03B008, 0x03B05C, 0x03B0C0, 0x03B108, {0x8E, 0x9A}, {0x27, 0x2B}, {0x8F, 0x9B}, {0x90, 0x9C}, 0x20000000},
    {0x03B194, 0x03B1E8, 0x03B24A, 0x03B292, {0x209, 0x215}, {0x27, 0x2B}, {0x20A, 0x216}, {0x20B, 0x217}, 0x20000000},
    {0x03B31E, 0x03B372, 0x03B3D4, 0x03B108, {0x91, 0x9D}, {0x28, 0x2C}, {0x92, 0x9E}, {0x93, 0x9F}, 0x10000000},
    {0x03B41C, 0x03B470, 0x03B4D2, 0x03B292, {0x20C, 0x218}, {0x28, 0x2C}, {0x20D, 0x219}, {0x20E, 0x21A}, 0x10000000},
    {0x03B51A, 0x03B56E, 0x03B5D2, 0x03B61A, {0x94, 0xA0}, {0x29, 0x2D}, {0x95, 0xA1}, {0x96, 0xA2}, 0x08000000},
    {0x03B6A6, 0x03B6FA, 0x03B75E, 0x03B7A6, {0x20F, 0x21B}, {0x29, 0x2D}, {0x210, 0x21C}, {0x211, 0x21D}, 0x08000000},
    {0x03B832, 0x03B886, 0x03B8E8, 0x03B61A, {0x97, 0xA3}, {0x2A, 0x2E}, {0x98, 0xA4}, {0x99, 0xA5}, 0x04000000},
    {0x03B930, 0x03B984, 0x03B9EA, 0x03B7A6, {0x212, 0x21E}, {0x2A, 0x2E}, {0x213, 0x21F}, {0x214, 0x220}, 0x04000000},
};

// The fighter of type 1 at x = 10 with the other fighter at x = 0; the type's record in every
// table: 3 frames and depth speed 1.5 in lane 1, 2 frames and 0.75 in the others.
struct ShiftRig : MoveRig {
    ShiftRig() {
        for (uint32_t table : {0x03AE34u, 0x03AF4Cu, 0x03B108u, 0x03B292u, 0x03B61Au, 0x03B7A6u})
            m.patch_rom(table + 10, {0x0302, 0x0001, 0x8000, 0x0000, 0xC000});
        m.write16(FIGHTER + TYPE, 1);
        m.write16(FIGHTER + POS_X, 10);
        m.write16(OTHER + POS_X, 0);
        s.stand_in(SET_ACTION, services::service_effects::starts_action(), 16, true);
    }
};

TEST(DepthShiftAttacks, EveryMemberRunsItsChainInBothLanes) {
    for (const Member& a : MEMBERS) {
        for (int other : {0, 1}) {
            SCOPED_TRACE(testing::Message() << std::hex << a.start << " lane " << (other ? 2 : 1));
            ShiftRig r;
            const uint8_t lane = other ? 2 : 1;
            r.m.write8(FIGHTER + LANE, lane);
            r.m.write8(FIGHTER + FACING, 0x80);
            r.m.write32(FIGHTER + ATTACK_EXTENT, 0xFFFFFFFF);
            r.m.write8(FIGHTER + HIT_STEP, 5);
            r.pass(a.start);
            EXPECT_EQ(r.s.actions(), (std::vector<Action>{{a.first[other], 0x40}}));
            EXPECT_EQ(r.m.read8(FIGHTER + HIT_CODE), a.hit[other]);
            EXPECT_EQ(r.m.read8(FIGHTER + HIT_STEP), 0);
            EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_EXTENT), 0u);
            EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_DATA), a.data);
            EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_BITS), 0x400u);
            EXPECT_EQ(r.handler(), a.wait);
            EXPECT_EQ(r.s.count(UPDATE), 1);
            EXPECT_EQ(r.m.read8(FIGHTER + FRAME_MARK), 1);

            // The animation ends: sound, voice, record, second action and the first count.
            r.m.write8(FIGHTER + ANIM_FLAGS, 0x80);
            r.s.clear();
            r.pass(a.wait);
            EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{MOVE_SOUND, RANDOM_VOICE, SET_ACTION, UPDATE, HIT_LIST}));
            EXPECT_EQ(r.s.actions()[0].number, a.second[other]);
            const uint8_t frames = other ? 2 : 3;
            EXPECT_EQ(r.m.read8(FIGHTER + SHIFT_COUNT), frames - 1);
            EXPECT_EQ(r.m.read32(FIGHTER + VEL_Y), other ? 0xFFFF4000u : 0xFFFE8000u);  // reversed
            // 10 / frames as 16.16 (quotient, remainder), negated by the facing.
            const uint32_t speed = (10u / frames) << 16 | (10u % frames);
            EXPECT_EQ(r.m.read32(FIGHTER + VEL_X), static_cast<uint32_t>(-static_cast<int32_t>(speed)));
            EXPECT_EQ(r.handler(), a.count);

            // The count runs out: the third action and the common end's first pass.
            for (int p = 1; p < frames - 1; ++p) r.pass(a.count);
            r.m.write8(FIGHTER + ANIM_FLAGS, 0);
            r.s.clear();
            r.pass(a.count);
            EXPECT_EQ(r.s.actions(), (std::vector<Action>{{a.third[other], 0x40}}));
            EXPECT_EQ(r.m.read32(FIGHTER + VEL_X), 0u);
            EXPECT_EQ(r.m.read32(FIGHTER + VEL_Y), 0u);
            EXPECT_EQ(r.m.read8(FIGHTER + LANE), 0);
            EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_BITS), 0x80000000u);
            EXPECT_EQ(r.handler(), END_HANDLER);

            // The end handler at the animation end: the move state cleared and the move ended.
            r.m.write8(FIGHTER + ANIM_FLAGS, 0x80);
            r.m.write8(FIGHTER + SPEED_STEP, 4);
            r.s.clear();
            r.pass(END_HANDLER);
            EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{END_FIGHTER_MOVE}));
            EXPECT_EQ(r.m.read8(FIGHTER + SPEED_STEP), 0);
        }
    }
}

TEST(DepthShiftAttacks, RecordCountOfOneStartsTheThirdActionOnTheInstallingPass) {
    for (const Member& a : MEMBERS) {
        ShiftRig r;
        r.m.patch_rom(a.table + 10, {0x0101});
        r.m.write8(FIGHTER + ANIM_FLAGS, 0x80);
        r.pass(a.wait);
        EXPECT_EQ(r.s.actions().size(), 2u) << std::hex << a.start;
        EXPECT_EQ(r.s.actions().back().number, a.third[1]);  // lane 0
        EXPECT_EQ(r.handler(), END_HANDLER);
    }
}

TEST(DepthShiftAttacks, CountEndsAtZeroOrBelowAsASignedByte) {
    for (auto [count, ends] : {std::pair{2, false}, std::pair{1, true}, std::pair{0, true}, std::pair{0x80, true},
                               std::pair{0x81, true}, std::pair{0x7F, false}}) {
        for (const Member& a : MEMBERS) {
            ShiftRig r;
            r.m.write8(FIGHTER + SHIFT_COUNT, static_cast<uint8_t>(count));
            r.pass(a.count);
            EXPECT_EQ(r.s.count(SET_ACTION), ends ? 1 : 0) << std::hex << a.start << " " << count;
        }
    }
}

TEST(ShiftRecords, LaneOneTakesTheFirstColumn) {
    for (auto [lane, count, speed] : {std::tuple{1, 3, 0x00018000u}, std::tuple{0, 2, 0x0000C000u},
                                      std::tuple{2, 2, 0x0000C000u}, std::tuple{0xFF, 2, 0x0000C000u}}) {
        ShiftRig r;
        r.m.write8(FIGHTER + LANE, static_cast<uint8_t>(lane));
        r.m.a(0) = 0x03AE34;
        r.m.d(0) = 0x12345678;
        r.m.d(1) = 0xABCD0000;
        r.pass(LOAD_SHIFT_RECORD);
        EXPECT_EQ(r.m.read8(FIGHTER + SHIFT_COUNT), count);
        EXPECT_EQ(r.m.read32(FIGHTER + VEL_Y), speed);
        EXPECT_EQ(r.m.d(0), 0u);
        EXPECT_EQ(r.m.d(1), 10u);
        EXPECT_EQ(r.m.a(0), 0x03AE3Eu);
    }
    ShiftRig r;
    r.m.write16(FIGHTER + TYPE, 0xFFFF);  // unsigned: 655,350 bytes on
    r.m.a(0) = 0x000100;
    r.m.write8(FIGHTER + LANE, 0);
    r.pass(LOAD_SHIFT_RECORD);
    EXPECT_EQ(r.m.a(0), 0x000100u + 655350u);
}

TEST(ShiftVelocity, DistanceOverTheCountLimitedAndSignedByTheFacing) {
    struct Case {
        int16_t own, other;
        uint8_t count, facing;
        uint32_t vel_x;
    };
    // 44 / 8 is 5 with remainder 4: 5 in the integer word, 4 in the fraction word. 100 / 8 (12, 4)
    // is above 6.0 and limited.
    for (const Case& c : {Case{44, 0, 8, 0, 0x00050004}, Case{44, 0, 8, 0x80, 0xFFFAFFFC}, Case{0, 44, 8, 0, 0x00050004},
                          Case{100, 0, 8, 0, 0x00060000},
                          Case{1000, 0, 1, 0, 0x00060000}, Case{6, 0, 1, 0, 0x00060000}, Case{7, 0, 1, 1, 0xFFFA0000},
                          Case{-32768, 0, 1, 0, 0x80000000}, Case{5, 5, 0, 0x80, 0}}) {
        ShiftRig r;
        r.m.write16(FIGHTER + POS_X, static_cast<uint16_t>(c.own));
        r.m.write16(OTHER + POS_X, static_cast<uint16_t>(c.other));
        r.m.write8(FIGHTER + SHIFT_COUNT, c.count);
        r.m.write8(FIGHTER + FACING, c.facing);
        r.m.write32(FIGHTER + VEL_X, 0x12345678);
        r.pass(SET_SHIFT_VELOCITY_X);
        EXPECT_EQ(r.m.read32(FIGHTER + VEL_X), c.vel_x) << c.own << " " << int(c.count);
        EXPECT_EQ(r.m.a(3), OTHER);
    }
}

TEST(ShiftVelocity, ZeroCountRaisesTheDivideByZeroExceptionAfterTheDivision) {
    ShiftRig r;
    r.m.write16(FIGHTER + POS_X, 40);
    r.m.write8(FIGHTER + SHIFT_COUNT, 0);
    r.m.a(7) = STACK_TOP;
    r.m.d(1) = 0xAAAA5555;
    const Counters start = counters();
    r.m.run_block(SET_SHIFT_VELOCITY_X);
    EXPECT_EQ(r.m.pc(), r.m.read32(0x000014));
    EXPECT_EQ(r.m.read32(r.m.a(7) + 2), 0x03BA94u);  // the instruction after the DIVU
    EXPECT_EQ(r.m.d(1), 40u);                        // the dividend, not divided
    // MOVEA.L 16, MOVEQ 4, MOVE.W 12, SUB.W 12, BEQ.W not taken 12, BPL.W taken 10, MOVEQ 4,
    // MOVE.B 12, DIVU 140, the exception's entry 34.
    expect_added(start, 16 + 4 + 12 + 12 + 12 + 10 + 4 + 12 + 140 + 34, 9);
    EXPECT_EQ(r.m.read32(FIGHTER + VEL_X), 0u);
}

TEST(ShiftVelocity, EntryAfterTheDivisionSwapsWhatD1Holds) {
    ShiftRig r;
    r.m.d(1) = 0x00040002;  // remainder 4, quotient 2
    r.m.write8(FIGHTER + FACING, 0);
    r.block(0x03BA94);
    EXPECT_EQ(r.m.read32(FIGHTER + VEL_X), 0x00020004u);
    EXPECT_EQ(r.m.pc(), CALLER);
}

TEST(MoveStateResets, ClearTheMoveBytes) {
    for (uint32_t entry : {RESET_MOVE_STATE, 0x03BD84u, RESET_MOVE_STATE_SHORT}) {
        ShiftRig r;
        for (uint32_t b : {TIMER_167, SHIFT_COUNT, MOVE_STEP, SPEED_STEP, LANE}) r.m.write8(FIGHTER + b, 7);
        r.m.write32(FIGHTER + ATTACK_FLAGS, 0x11112222);
        r.m.write32(FIGHTER + ATTACK_BITS, 0x00000400);
        r.pass(entry);
        const bool whole = entry != RESET_MOVE_STATE_SHORT;
        EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_BITS), entry == 0x03BD84u ? 0x400u : 0x80000000u);
        EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_FLAGS), 0u);
        EXPECT_EQ(r.m.read8(FIGHTER + TIMER_167), 0);
        EXPECT_EQ(r.m.read8(FIGHTER + MOVE_STEP), 0);
        for (uint32_t b : {SHIFT_COUNT, SPEED_STEP, LANE}) EXPECT_EQ(r.m.read8(FIGHTER + b), whole ? 0 : 7);
        EXPECT_EQ(r.m.flag(FLAG_Z), 1);
    }
}

TEST(DepthShiftAttacks, EndHandlerMarksTheFrameWhileTheAnimationRuns) {
    for (auto [inhibit, mark] : {std::pair{0, 1}, std::pair{1, 0}}) {
        ShiftRig r;
        r.m.write8(FIGHTER + MARK_INHIBIT, static_cast<uint8_t>(inhibit));
        r.m.write8(FIGHTER + 174, 0x33);
        r.m.write8(FIGHTER + 184, 0x33);
        r.m.write8(FIGHTER + 176, 0x33);
        r.m.write8(FIGHTER + 182, 0x33);
        r.pass(END_HANDLER);
        EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
        EXPECT_EQ(r.m.read8(FIGHTER + FRAME_MARK), mark);
        for (uint32_t other : {174u, 182u, 184u}) EXPECT_EQ(r.m.read8(FIGHTER + other), 0x33) << other;
    }
}

TEST(DepthShiftAttacks, CommonEndFromTheFirstMember) {
    ShiftRig r;
    r.m.write32(FIGHTER + VEL_X, 9);
    r.m.write32(FIGHTER + VEL_Y, 9);
    r.m.write8(FIGHTER + LANE, 1);
    r.pass(0x03B100);
    EXPECT_EQ(r.m.read32(FIGHTER + VEL_X), 9u);  // only the paths through $03B0FC clear it
    EXPECT_EQ(r.m.read32(FIGHTER + VEL_Y), 0u);
    EXPECT_EQ(r.m.read8(FIGHTER + LANE), 0);
    EXPECT_EQ(r.handler(), END_HANDLER);
    EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
}

TEST(DepthShiftAttacks, EntriesInsideInstructions) {
    // $03B02C: two ORI.L into memory, then set_object_action with D0 as it was.
    {
        ShiftRig r;
        r.m.d(4) = 0x10;
        r.m.a(0) = 0x101000;
        r.m.d(0) = 0x4321;
        r.block(0x03B02C);
        EXPECT_EQ(r.m.read32(FIGHTER + 0x10 + 44), 0x422C00A9u);
        EXPECT_EQ(r.m.read32(0x101000 + 126), 0x08EC0006u);  // 127 made even
        EXPECT_EQ(r.m.pc(), SET_ACTION);
        EXPECT_EQ(r.m.read32(r.m.a(7)), 0x03B042u);
    }
    // ORI.B into D6 or D7 and on to the member's next step.
    for (auto [entry, reg, bits, next] : {std::tuple{0x03B49C, 6, 0x4E, RANDOM_VOICE}, std::tuple{0x03B9B4, 6, 0x4E, RANDOM_VOICE},
                                          std::tuple{0x03B596, 7, 0xFA, RANDOM_VOICE}, std::tuple{0x03B706, 0, 0x14, HIT_LIST}}) {
        ShiftRig r;
        r.m.d(reg) = 0x12345601;
        r.block(static_cast<uint32_t>(entry));
        EXPECT_EQ(r.m.d(reg), 0x12345601u | static_cast<uint32_t>(bits)) << std::hex << entry;
        if (next == RANDOM_VOICE) {
            EXPECT_EQ(r.m.pc(), entry == 0x03B596 ? RANDOM_VOICE : LOAD_SHIFT_RECORD);
        } else {
            EXPECT_EQ(r.m.pc(), HIT_LIST);
        }
    }
    // $03B708: ROXR.B #5,D4, then add_object_to_hit_list returning to $03B710.
    {
        ShiftRig r;
        r.m.d(4) = 0x00;
        r.m.flag(FLAG_X) = 1;
        r.block(0x03B708);
        EXPECT_EQ(r.m.d(4) & 0xFF, 0x08u);
        EXPECT_EQ(r.m.flag(FLAG_X), 0);
        EXPECT_EQ(r.m.read32(r.m.a(7)), 0x03B710u);
    }
    // $03B73E: ORI.B #$87,D1 and always the second action of the other lanes.
    {
        ShiftRig r;
        r.m.write8(FIGHTER + LANE, 1);
        r.m.d(1) = 0;
        r.block(0x03B73E);
        EXPECT_EQ(r.m.d(1), 0x87u);
        EXPECT_EQ(static_cast<uint16_t>(r.m.d(0)), 0x21C);
        EXPECT_EQ(r.m.read32(r.m.a(7)), 0x03B754u);
    }
    // $03BA06: ORI.L into the stack area, then the third action by the lane.
    for (int lane : {1, 0}) {
        ShiftRig r;
        r.m.write8(FIGHTER + LANE, static_cast<uint8_t>(lane));
        r.m.d(0) = 0x0010;
        r.block(0x03BA06);
        EXPECT_EQ(static_cast<uint16_t>(r.m.d(0)), lane == 1 ? 0x0010 : 0x0220);
        EXPECT_EQ(r.m.read32(r.m.a(7)), 0x03BA26u);
    }
    // $03B348: the last clear of the other-lanes path, then the action in D0.
    {
        ShiftRig r;
        r.m.d(0) = 0x77;
        r.m.write8(FIGHTER + HIT_CODE, 3);
        r.block(0x03B348);
        EXPECT_EQ(r.m.read8(FIGHTER + HIT_CODE), 3);
        EXPECT_EQ(r.m.pc(), SET_ACTION);
        EXPECT_EQ(r.m.read32(r.m.a(7)), 0x03B358u);
    }
    // $03AFA0: a record word read as BRA.S to the odd address after it.
    {
        ShiftRig r;
        const Counters start = counters();
        r.block(0x03AFA0);
        EXPECT_EQ(r.m.pc(), 0x03AFA3u);
        expect_added(start, 10, 1);
    }
}

}  // namespace
