// The motion subroutines beside the air-move code, and the entry inside the air-move call's
// address table.
#include <gtest/gtest.h>

#include <cstdint>

#include "fighter_move_fixture.h"

using namespace fighter_moves;

namespace {

constexpr uint32_t SET_XY_MOTION_B = 0x038BA0, SET_VELOCITY_X_FROM_TYPE = 0x038D28;

struct MotionRig : MoveRig {
    MotionRig() {
        // set_y_motion_from_table leaves 4 x the type in D7.w.
        s.stand_in(SET_Y_MOTION, [](services::ServiceContext& g) {
            g.d(7) = (g.d(7) & 0xFFFF0000u) | static_cast<uint16_t>(g.read16(g.a(4) + TYPE) * 4);
        });
        m.patch_rom(0x038BC2, {0x0001, 0x0000, 0x0002, 0x8000, 0x0003, 0x4000, 0x0000, 0x0000});
        m.patch_rom(0x038D3E, {0x0000, 0x1000, 0x0000, 0x2000, 0x0000, 0x3000, 0x0004, 0x5000});
    }
};

TEST(MotionTables, SpeedOfTheTypeNegatedByBits18And21) {
    struct Case {
        uint32_t attack_bits;
        uint32_t d1, speed;
    };
    for (const Case& c : {Case{0x00000000, 0, 0x00034000}, Case{0x00040000, 0x00040000, 0xFFFCC000},
                          Case{0x00200000, 0x00200000, 0xFFFCC000}, Case{0x00100000, 0, 0x00034000},
                          Case{0xFFFFFFFF, 0x00240000, 0xFFFCC000}}) {
        SCOPED_TRACE(c.attack_bits);
        MotionRig t;
        t.m.write16(FIGHTER + TYPE, 2);
        t.m.d(7) = 0x12345678;  // whatever the caller passed: the type decides
        t.m.write32(FIGHTER + ATTACK_BITS, c.attack_bits);
        t.pass(SET_XY_MOTION_B);
        EXPECT_EQ(t.s.routines(), (std::vector<uint32_t>{SET_Y_MOTION, SET_VELOCITY_X_BY_FACING}));
        EXPECT_EQ(t.s.velocity_x_asked(), c.speed);
        EXPECT_EQ(t.s.registers(SET_VELOCITY_X_BY_FACING, REG_D0 + 1).at(0), c.d1);
        EXPECT_EQ(t.s.recorded().at(0).return_address, 0x038BA4u);
        EXPECT_EQ(t.s.recorded().at(1).return_address, 0x038BBEu);
    }
}

TEST(MotionTables, ZeroSpeedStaysZeroAndNegationClearsCarry) {
    MotionRig r;
    GameMachine& m = r.m;
    Services& s = r.s;
    m.write16(FIGHTER + TYPE, 3);
    m.write32(FIGHTER + ATTACK_BITS, 0x00040000);
    s.stand_in(SET_VELOCITY_X_BY_FACING, [](services::ServiceContext& g) {
        EXPECT_EQ(g.d(0), 0u);
        EXPECT_EQ(g.flag(FLAG_C), 0);
        EXPECT_EQ(g.flag(FLAG_X), 0);
    });
    m.flag(FLAG_X) = 1;
    r.pass(SET_XY_MOTION_B);
    EXPECT_EQ(s.count(SET_VELOCITY_X_BY_FACING), 1);
}

TEST(MotionTables, SpeedFromTheTypeTable) {
    MotionRig r;
    GameMachine& m = r.m;
    Services& s = r.s;
    m.write16(FIGHTER + TYPE, 3);
    m.d(0) = 0xAAAA0000;
    r.pass(SET_VELOCITY_X_FROM_TYPE);
    EXPECT_EQ(s.velocity_x_asked(), 0x00045000u);  // the long at $038D4A
    EXPECT_EQ(s.recorded().at(0).return_address, 0x038D3Au);
    s.clear();
    m.write16(FIGHTER + TYPE, 0);
    r.pass(SET_VELOCITY_X_FROM_TYPE);
    EXPECT_EQ(s.velocity_x_asked(), 0x00001000u);
}

// The long at $038C20 of the air-move call's table, entered as code: ORI.B #$F6,D6 and TST.B D3,
// then (standing in for the instruction without effect) MOVEM.W of no registers, and the request poll's JSR.
TEST(AirMoveTableEntry, OrsD6TestsD3AndCallsTheRequestCheck) {
    GameMachine m;
    m.patch_rom(0x038C20, {0x0006, 0x00F6, 0x4A03, 0x48B8, 0x0000, 0x0000});
    m.a(4) = FIGHTER;
    m.a(7) = STACK_TOP;
    m.d(6) = 0x12345601;
    m.d(3) = 0x80;
    const Counters start = counters();
    m.run_block(0x038C20);
    EXPECT_EQ(m.d(6), 0x123456F7u);
    EXPECT_EQ(m.pc(), GET_ACTION_REQUEST);
    EXPECT_EQ(m.read32(m.a(7)), AFTER_APEX_POLL);
    EXPECT_EQ(m.flag(FLAG_N), 1);
    EXPECT_EQ(m.flag(FLAG_Z), 0);
    expect_added(start, 44, 4);
    m.a(7) = STACK_TOP;
    expect_verified_block(m, 0x038C20);
}

}  // namespace
