// The fragment series: each member's first frame (offset, random velocities, the negated
// vertical velocity of members 2, 6, 7 and 8, action $2D, ten frames), the signed countdown,
// set_random_velocity_from_tables, and the entries inside the series' instructions and tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "53_effect_and_child_objects/word_entry_fixture.h"

namespace {

using namespace effects;
using word_entries::pushed;
using word_entries::run_one;

constexpr uint32_t COUNTDOWN_STEP = 0x04057E, FRAMES_LEFT = 138;
constexpr uint32_t X_TABLE = 0x0405CA, Y_TABLE = 0x0405EA, RANDOM_VELOCITY = 0x040594;
constexpr uint32_t BYTES = 0x100A00;

// The velocity tables are the ROM's: stand-in values whose words still decode as the entries
// inside the vertical table say (4-byte instructions that change no register; its last three
// longs are placed).
const std::vector<uint32_t> X_SPEEDS = {0x00010000, 0x00012000, 0xFFFF4000, 0x00016000,
                                        0x00018000, 0xFFFE8000, 0x0001C000, 0x0001E000};
const std::vector<uint32_t> Y_SPEEDS = {0x00051000, 0x00052000, 0x00053000, 0x00051800,
                                        0x00052800, 0x00050000, 0x00054000, 0x00054A00};

void patch_tables(GameMachine& m) {
    std::vector<uint16_t> x;
    for (uint32_t v : X_SPEEDS) { x.push_back(static_cast<uint16_t>(v >> 16)); x.push_back(static_cast<uint16_t>(v)); }
    m.patch_rom(X_TABLE, x);
    std::vector<uint16_t> y;
    for (int i = 0; i < 5; ++i) { y.push_back(static_cast<uint16_t>(Y_SPEEDS[i] >> 16)); y.push_back(static_cast<uint16_t>(Y_SPEEDS[i])); }
    y.push_back(0x0005);
    m.patch_rom(Y_TABLE, y);
}

// A first handler's tag stores are the ROM's: stand-in stores of "FRAGMNT" and the digit.
void patch_tag(GameMachine& m, uint32_t first, int member) {
    m.patch_rom(first, {0x297C, 0x4652, 0x4147, 0x0018, 0x297C, 0x4D4E, static_cast<uint16_t>(0x5400 | ('0' + member)), 0x001C});
}

struct Member { uint32_t first, clear, velocity, placement; bool negated; int16_t dx, dy; };
const std::vector<Member> MEMBERS = {
    {0x04026E, 0x04028A, 0x0402B8, 0x0402BC, false, 0, 0x50},   {0x0402C8, 0x0402E4, 0x040312, 0x040316, true, 0, 0x10},
    {0x040326, 0x040342, 0x040370, 0x040374, false, 8, 0x44},   {0x040380, 0x04039C, 0x0403CA, 0x0403CE, false, -8, 0x3C},
    {0x0403DA, 0x0403F6, 0x040424, 0x040428, false, 16, 0x34},  {0x040434, 0x040450, 0x04047E, 0x040482, true, -16, 0x2C},
    {0x040492, 0x0404AE, 0x0404DC, 0x0404E0, true, 8, 0x24},    {0x0404F0, 0x04050C, 0x04053A, 0x04053E, true, -8, 0x1C}};

TEST(FragmentSeries, FirstFrameOfEachMember) {
    for (size_t n = 0; n < MEMBERS.size(); ++n) {
        const Member& k = MEMBERS[n];
        for (uint8_t facing : {uint8_t{0x00}, uint8_t{0x01}, uint8_t{0x80}}) {
            Effect e;
            patch_tables(e.m);
            patch_tag(e.m, k.first, static_cast<int>(n + 1));
            e.fill_motion();
            e.place_owner(100, 9, 30, facing);
            e.s.random_values = {static_cast<uint8_t>(n), static_cast<uint8_t>(0xF8 + (7 - n))};
            ASSERT_TRUE(e.run(k.first));
            SCOPED_TRACE(testing::Message() << "member " << n + 1 << " facing " << int(facing));
            EXPECT_EQ(static_cast<int16_t>(e.m.read16(EFFECT + POS_X)), 100 + (facing ? -k.dx : k.dx));
            EXPECT_EQ(e.m.read16(EFFECT + HEIGHT), 30 + k.dy);
            EXPECT_EQ(e.m.read16(EFFECT + HEIGHT + 2), 0);
            uint32_t vx = X_SPEEDS[n], vy = Y_SPEEDS[7 - n];
            EXPECT_EQ(e.m.read32(EFFECT + VEL_X), facing & 0x80 ? 0u - vx : vx);
            EXPECT_EQ(e.m.read32(EFFECT + VEL_HEIGHT), k.negated ? 0u - vy : vy);
            for (uint32_t field : {AUX_VEL_X, AUX_ACCEL_X, EXTRA_VEL_X, EXTRA_ACCEL_X, VEL_Y, VSPEED, GRAVITY})
                EXPECT_EQ(e.m.read32(EFFECT + field), 0u) << field;
            EXPECT_EQ(e.m.read8(EFFECT + FRAMES_LEFT), 9);
            EXPECT_EQ(e.m.read8(EFFECT + DISPLAY_BYTE), 0x84);
            EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0x2D}));
            EXPECT_TRUE(services::every_action_flagged(e.s));
            EXPECT_EQ(e.handler(), COUNTDOWN_STEP);
            EXPECT_EQ(e.m.read32(EFFECT + TAG), 0x46524147u);
            EXPECT_EQ(e.m.read32(EFFECT + TAG + 4), 0x4D4E5400u | ('0' + n + 1));
            EXPECT_EQ(e.s.registers(INIT_OBJECT_FROM_RECORD, REG_A0), (std::vector<uint32_t>{SHARED_EFFECT_RECORD}));
            EXPECT_EQ(e.recorded(), (std::vector<RecordedCall>{{INIT_OBJECT_FROM_RECORD, k.clear},
                                                               {COPY_PARENT_POSITION, k.velocity},
                                                               {RANDOM_BYTE, 0x04059A},
                                                               {RANDOM_BYTE, 0x0405B6},
                                                               {SET_OBJECT_ACTION, 0x040578},
                                                               {UPDATE_OBJECT, 0x04058C},
                                                               {ADD_TO_DISPLAY_LIST, 0x040592}}));
        }
    }
}

TEST(FragmentSeries, LaterStartsRunTheRestOfTheirStep) {
    // Each clear step entered at a later clear leaves the longs before it; the placement steps
    // entered past the negate or at the offsets use the registers as found.
    struct Case { uint32_t entry; uint32_t first_cleared; uint32_t returns_to; };
    for (const Case& k : std::vector<Case>{{0x040296, EXTRA_ACCEL_X, 0x0402B8}, {0x04029E, VEL_Y, 0x0402B8},
                                          {0x0402A2, VEL_HEIGHT, 0x0402B8}, {0x040300, HEIGHT, 0x040312},
                                          {0x040304, VSPEED, 0x040312}, {0x040308, GRAVITY, 0x040312},
                                          {0x040346, AUX_ACCEL_X, 0x040370}, {0x0403FA, AUX_ACCEL_X, 0x040424},
                                          {0x040402, EXTRA_ACCEL_X, 0x040424}, {0x040406, VEL_X, 0x040424},
                                          {0x04040A, VEL_Y, 0x040424}, {0x04040E, VEL_HEIGHT, 0x040424},
                                          {0x04041A, GRAVITY, 0x040424}, {0x0404B6, EXTRA_VEL_X, 0x0404DC},
                                          {0x040510, AUX_ACCEL_X, 0x04053A}, {0x04051C, VEL_X, 0x04053A},
                                          {0x040524, VEL_HEIGHT, 0x04053A}, {0x04052C, VSPEED, 0x04053A},
                                          {0x04028A, AUX_VEL_X, 0x0402B8}, {0x0402E4, AUX_VEL_X, 0x040312},
                                          {0x040342, AUX_VEL_X, 0x040370}, {0x04039C, AUX_VEL_X, 0x0403CA},
                                          {0x0403F6, AUX_VEL_X, 0x040424}, {0x040450, AUX_VEL_X, 0x04047E},
                                          {0x0404AE, AUX_VEL_X, 0x0404DC}, {0x04050C, AUX_VEL_X, 0x04053A}}) {
        Effect e;
        e.fill_motion();
        run_one(e, k.entry);
        SCOPED_TRACE(testing::Message() << std::hex << k.entry);
        EXPECT_EQ(e.m.pc(), COPY_PARENT_POSITION);
        EXPECT_EQ(pushed(e.m), k.returns_to);
        bool cleared = false;
        for (uint32_t field : MOTION_LONGS) {
            cleared = cleared || field == k.first_cleared;
            EXPECT_EQ(e.m.read32(EFFECT + field), cleared ? 0u : 0x11111111u) << field;
        }
    }
    // The record calls with A0 as found.
    for (uint32_t entry : {0x040284u, 0x0402DEu, 0x040504u, 0x040506u}) {
        Effect e;
        e.m.a(0) = BYTES;
        run_one(e, entry);
        EXPECT_EQ(e.m.pc(), INIT_OBJECT_FROM_RECORD);
        EXPECT_EQ(e.m.a(0), BYTES);
    }
    for (uint32_t entry : {0x040444u, 0x040500u}) {
        Effect e;
        run_one(e, entry);
        EXPECT_EQ(e.m.a(0), SHARED_EFFECT_RECORD);
        EXPECT_EQ(pushed(e.m), entry == 0x040444 ? 0x040450u : 0x04050Cu);
    }
    // Member 2's placement from its D0 load skips the negate; member 7's from the step negates.
    Effect e;
    e.m.write32(EFFECT + VEL_HEIGHT, 0x00020000);
    e.m.write8(EFFECT + FACING, 0x40);
    run_one(e, 0x04031A);
    EXPECT_EQ(e.m.read32(EFFECT + VEL_HEIGHT), 0x00020000u);
    EXPECT_EQ(e.m.read16(EFFECT + HEIGHT), 0x10);
    EXPECT_EQ(pushed(e.m), 0x040578u);
    Effect f;
    f.m.write32(EFFECT + VEL_HEIGHT, 0x00020000);
    run_one(f, 0x0404E0);
    EXPECT_EQ(f.m.read32(EFFECT + VEL_HEIGHT), 0xFFFE0000u);
    EXPECT_EQ(f.m.read16(EFFECT + POS_X), 8);
    EXPECT_EQ(f.m.read16(EFFECT + HEIGHT), 0x24);
}

TEST(FragmentSeries, CountdownEndsAtZeroOrBelow) {
    struct Case { uint8_t count; bool ends; };
    for (const Case& k : std::vector<Case>{{10, false}, {2, false}, {1, true}, {0, true}, {0x81, true}, {0x80, true}}) {
        Effect e;
        e.m.write32(EFFECT + HANDLER, COUNTDOWN_STEP);
        e.m.write8(EFFECT + FRAMES_LEFT, k.count);
        ASSERT_TRUE(e.run(COUNTDOWN_STEP));
        EXPECT_EQ(e.m.read8(EFFECT + FRAMES_LEFT), static_cast<uint8_t>(k.count - 1)) << int(k.count);
        EXPECT_EQ(e.routines(), k.ends ? (std::vector<uint32_t>{REMOVE_TASK})
                                       : (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}))
            << int(k.count);
    }
    Effect e;
    e.m.write8(EFFECT + FRAMES_LEFT, 1);
    run_one(e, COUNTDOWN_STEP, 0);
    EXPECT_EQ(e.m.pc(), END_EFFECT);
}

TEST(FragmentSeries, RandomVelocityFromTheTables) {
    // Only bits 0-2 of each random byte pick; the vertical pick is never mirrored.
    struct Case { uint8_t first, second, facing; };
    for (const Case& k : std::vector<Case>{{0x00, 0xFF, 0x00}, {0xF8, 0x07, 0x80}, {0x0D, 0x32, 0x7F}}) {
        Effect e;
        patch_tables(e.m);
        e.m.write8(EFFECT + FACING, k.facing);
        e.s.random_values = {k.first, k.second};
        ASSERT_TRUE(e.run(RANDOM_VELOCITY));
        uint32_t vx = X_SPEEDS[k.first & 7];
        EXPECT_EQ(e.m.read32(EFFECT + VEL_X), k.facing & 0x80 ? 0u - vx : vx);
        EXPECT_EQ(e.m.read32(EFFECT + VEL_HEIGHT), Y_SPEEDS[k.second & 7]);
        EXPECT_EQ(e.m.d(0) & 0xFFFF, (k.second & 7u) * 4);  // the second index, not a velocity
        EXPECT_EQ(e.m.a(0), Y_TABLE);
    }
    // The masking step leaves Z set for index 0.
    Effect e;
    e.m.d(0) = 0x12345678;
    run_one(e, 0x04059A);
    EXPECT_EQ(e.m.d(0), e.m.read32(X_TABLE));
    EXPECT_EQ(pushed(e.m), 0x0405B0u);
    // Entered on the random call's address word: ORI.B #$80 into D7, then as $04059A.
    Effect f;
    patch_tables(f.m);
    f.m.d(7) = 0x01;
    f.m.d(0) = 0xFFFF0002;
    run_one(f, 0x040596);
    EXPECT_EQ(f.m.d(7), 0x81u);
    EXPECT_EQ(f.m.d(0), X_SPEEDS[2]);
    EXPECT_EQ(f.m.pc(), SET_VELOCITY_X_BY_FACING);
    EXPECT_EQ(f.m.flag(FLAG_N), 1);
}

TEST(FragmentSeries, EntriesInsideInstructions) {
    // MOVE.L -(A2) into A7 + D4 + $71: an odd address is taken as the even one below.
    for (uint32_t d4 : {0xFFFF1A10u, 0xFFFF1A0Fu}) {
        Effect e;
        e.m.a(2) = BYTES + 4;
        e.m.write32(BYTES, 0xCAFEBABE);
        e.m.a(0) = 0x1234;
        e.m.d(4) = d4;
        run_one(e, 0x040280);
        EXPECT_EQ(e.m.read32(BYTES + 0x80), 0xCAFEBABEu) << std::hex << d4;
        EXPECT_EQ(e.m.a(2), BYTES);
        EXPECT_EQ(e.m.a(0), 0x1234u);
        EXPECT_EQ(pushed(e.m), 0x04028Au);
    }
    {   // ORI.B into the byte at A0 + $44, then the clear of +72 only.
        Effect e;
        e.fill_motion();
        e.m.a(0) = BYTES;
        run_one(e, 0x040302);
        EXPECT_EQ(e.m.read8(BYTES + 0x44), 0xAC);
        EXPECT_EQ(e.m.read32(EFFECT + VSPEED), 0x11111111u);
        EXPECT_EQ(e.m.read32(EFFECT + GRAVITY), 0u);
        EXPECT_EQ(pushed(e.m), 0x040312u);
    }
    {   // ORI.B into the byte at A4 + $38 + D0.w, then the clears from +60.
        Effect e;
        e.fill_motion();
        e.m.d(0) = 1;
        run_one(e, 0x040408);
        EXPECT_EQ(e.m.read32(EFFECT + VEL_Y), 0x11BD1111u);
        EXPECT_EQ(e.m.read32(EFFECT + VEL_X), 0x11111111u);
        EXPECT_EQ(e.m.read32(EFFECT + VEL_HEIGHT), 0u);
        EXPECT_EQ(pushed(e.m), 0x040424u);
    }
    {   // ORI.B to the absolute word address $3C, then the clears from +40.
        Effect e;
        e.fill_motion();
        run_one(e, 0x04040C);
        EXPECT_EQ(e.m.read32(EFFECT + VEL_HEIGHT), 0x11111111u);
        EXPECT_EQ(e.m.read32(EFFECT + HEIGHT), 0u);
        EXPECT_EQ(pushed(e.m), 0x040424u);
    }
    {   // ORI.B #$82 into D4 on the copy call's address word, then the velocity step.
        Effect e;
        e.m.d(4) = 0x100;
        run_one(e, 0x040420);
        EXPECT_EQ(e.m.d(4), 0x182u);
        EXPECT_EQ(e.m.pc(), RANDOM_VELOCITY);
        EXPECT_EQ(pushed(e.m), 0x040428u);
    }
    {   // ORI.B #$C0 into D1, then member 8's ten clears.
        Effect e;
        e.fill_motion();
        e.m.d(1) = 0x00000001;
        run_one(e, 0x040508);
        EXPECT_EQ(e.m.d(1), 0xC1u);
        for (uint32_t field : MOTION_LONGS) EXPECT_EQ(e.m.read32(EFFECT + field), 0u) << field;
        EXPECT_EQ(pushed(e.m), 0x04053Au);
    }
    // The illegal word inside member 3's clear of +216, and the BGE.S to it from member 4's call.
    {
        Effect e;
        run_one(e, 0x04034C);
        word_entries::expect_illegal_instruction_at(e.m, 0x04034C);
    }
    struct Branch { bool n, v; int64_t budget; uint32_t next_pc; };
    for (const Branch& k : std::vector<Branch>{{true, false, INT64_MAX, RANDOM_VELOCITY}, {false, false, 0, 0x04034C},
                                              {true, true, 0, 0x04034C}}) {
        Effect e;
        e.m.flag(FLAG_N) = k.n;
        e.m.flag(FLAG_V) = k.v;
        run_one(e, 0x0403C8, k.budget);
        EXPECT_EQ(e.m.pc(), k.next_pc);
        if (k.next_pc == RANDOM_VELOCITY) {
            EXPECT_EQ(pushed(e.m), 0x0403CEu);
        }
    }
    Effect e;
    e.m.flag(FLAG_N) = 0;
    e.m.flag(FLAG_V) = 0;
    run_one(e, 0x0403C8);
    word_entries::expect_illegal_instruction_at(e.m, 0x04034C);
}

TEST(FragmentSeries, EntryOnMemberFiveCallRunsTheRomWords) {
    // BCHG D0,$303C(A6); ORI.B #$3C,(A0); ORI.B #0 of the byte at A4 + $18 + D0.w; then member
    // 6's first handler, whose tag stores are the ROM's.
    Effect e;
    patch_tag(e.m, 0x040434, 6);
    e.m.d(0) = 9;
    e.m.a(6) = BYTES - 0x303C;
    e.m.write8(BYTES, 0x01);
    e.m.a(0) = BYTES + 0x10;
    run_one(e, 0x040426);
    EXPECT_EQ(e.m.read8(BYTES), 0x03);
    EXPECT_EQ(e.m.read8(BYTES + 0x10), 0x3C);
    EXPECT_EQ(e.m.read32(EFFECT + TAG + 4), 0x4D4E5436u);
    EXPECT_EQ(e.m.a(0), SHARED_EFFECT_RECORD);
    EXPECT_EQ(pushed(e.m), 0x040450u);
    Effect f;
    patch_tag(f.m, 0x040434, 6);
    f.m.a(6) = BYTES - 0x303C;
    f.m.a(0) = BYTES + 0x10;
    f.m.a(7) = word_entries::STACK_TOP;
    expect_verified_block(f.m, 0x040426);
    for (size_t n = 0; n < MEMBERS.size(); ++n) {
        Effect g;
        patch_tag(g.m, MEMBERS[n].first, static_cast<int>(n + 1));
        g.m.a(7) = word_entries::STACK_TOP;
        expect_verified_block(g.m, MEMBERS[n].first);
    }
}

}  // namespace
