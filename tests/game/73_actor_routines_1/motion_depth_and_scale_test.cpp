// The scale by depth and by the stage's or debug table, the floor compare, the phase toggle, the
// jump from the type's rows, the speed toward or away from A3, the depth speed by side, the stop
// on the depth line and the call through the linked object's tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "actor_routines_fixture.h"

namespace {

using namespace actor_routines;

// Calls the routines for scale, floor, jump and depth movement one at a time by address, with A4
// on the actor, and checks the RAM fields, registers and flags they leave. ROM tables are patched
// so that an expected value points to one cell, and JumpRun records the x velocity routine to
// catch the speed handed to it in D0. The byte at +135 links two routines: it gives the depth
// speed its sign and tells the stop on the depth line which side the actor comes from. Two tests
// enter partway through a routine with an index or condition flags already set.
constexpr uint32_t SCALE_FROM_DEPTH = 0x063D6C, SCALE_FROM_INDEX = 0x063D7C, SCALE_FROM_STAGE = 0x063DB8;
constexpr uint32_t COMPARE_WITH_FLOOR = 0x063F64, TOGGLE = 0x06417C, SET_JUMP = 0x064190;
constexpr uint32_t TOWARD_A3 = 0x0641C8, UNIT_SPEED = 0x0641E8, ON_GROUND = 0x06420A, ON_GROUND_COMPARE = 0x06422C;
constexpr uint32_t CALL_LINKED_AT = 0x064244, CALL_LINKED_JSR = 0x064258, CALL_LINKED_RETURN = 0x06425A;
constexpr uint32_t DEPTH_SCALES = 0x063D99, BUTTON_INDEX = 0x063DA8, DEBUG_TABLES = 0x063DF8;
constexpr uint32_t STAGE_TABLES = 0x063E0C, FLOORS = 0x063F7C, FIRST_ROUTINES = 0x064260, THEN_ROUTINES = 0x0642D0;
constexpr uint32_t GRAVITIES = 0x038638, VSPEEDS = 0x0627E2, PHASE = 0x10567B, DEBUG_FLAGS = 0x10E001;
constexpr uint32_t P1_INPUT_PREVIOUS = 0x10FD95, SET_VELOCITY_X_BY_FACING = 0x00EFA6;
constexpr uint32_t DEPTH_LINE = 0x00180000;

TEST(ScaleFromDepth, ClampsAtMinus64AndShiftsArithmetically) {
    // The depth word is raised to at least -64 and then shifted right by two with its sign. 0xFF9C
    // is -100, clamped to -64, index -16; 0xFFC1 is -63 and also rounds down to -16; 3 gives 0 and
    // 0x3F gives 15.
    const std::pair<uint16_t, int> cases[] = {{0xFF9C, -16}, {0xFFC0, -16}, {0xFFC1, -16}, {0x0000, 0},
                                              {0x0003, 0},   {0x0004, 1},   {0x003F, 15}, {0x8000, -16}};
    for (auto [pos, index] : cases) {
        SCOPED_TRACE(pos);
        GameMachine m;
        // The table is read on both sides of its base, so index -16 takes the byte 16 below
        // DEPTH_SCALES. The value 0x80 + index, here 0x70, tells the cells apart.
        patch_byte(m, DEPTH_SCALES + index, static_cast<uint8_t>(0x80 + index));
        m.a(4) = ACTOR;
        m.write16(ACTOR + 36, pos);
        // Preset to 0xFFFF so that a byte store would show: the scale has to be written as a word
        // with a zero high byte.
        m.write16(ACTOR + 114, 0xFFFF);
        ASSERT_TRUE(m.call(SCALE_FROM_DEPTH));
        EXPECT_EQ(m.read16(ACTOR + 114), 0x80 + index);
        EXPECT_EQ(static_cast<int16_t>(m.d(0)), index);
        EXPECT_EQ(m.d(1), static_cast<uint32_t>(0x80 + index));
    }
    GameMachine m;
    patch_byte(m, DEPTH_SCALES - 5, 0x42);
    m.a(4) = ACTOR;
    // Only the low word counts as the index: 0xFFFB is -5, and the 0x1234 above it is ignored.
    m.d(0) = 0x1234FFFB;  // the caller's index
    ASSERT_TRUE(m.call(SCALE_FROM_INDEX));
    EXPECT_EQ(m.read16(ACTOR + 114), 0x42);
}

TEST(ScaleFromStageTable, StageTableOrTheButtonsTable) {
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        GameMachine m;
        m.a(4) = ACTOR;
        m.write16(STAGE_NUMBER, 3);
        // Table pointers are four bytes each, so stage 3 is at 12. Pointing them into RAM lets the
        // test write the scale bytes directly.
        m.patch_rom(STAGE_TABLES + 12, {0x0010, 0x1000});   // stage 3's table at $101000 (work RAM)
        patch_byte(m, BUTTON_INDEX + 0xA, 2);                // buttons $A -> table 2
        m.patch_rom(DEBUG_TABLES + 8, {0x0010, 0x2000});
        // Bit 3 alone switches to the debug tables; 0xF7 sets every other bit and must still use
        // the stage's table.
        m.write8(DEBUG_FLAGS, debug ? 0x08 : 0xF7);
        // The high digit, $A, is the button code; the low digit 5 has to be dropped before the
        // lookup.
        m.write8(P1_INPUT_PREVIOUS, 0xA5);
        m.write16(ACTOR + 36, 20);  // index -4
        // The index is negative, so both tables are read four bytes below the address their
        // pointer gives.
        m.write8(0x101000 - 4, 0x31);
        m.write8(0x102000 - 4, 0x9C);
        ASSERT_TRUE(m.call(SCALE_FROM_STAGE));
        EXPECT_EQ(m.read16(ACTOR + 114), debug ? 0x9C : 0x31);
        EXPECT_EQ(m.a(0), debug ? 0x102000u : 0x101000u);
    }
}

TEST(CompareHeightWithStageFloor, SwapsAndComparesWithTheFloorWord) {
    struct Case {
        uint32_t d0;
        int16_t floor;
        bool greater;
    };
    // Only the whole part is compared, as a signed word: 0x00048000 is 4.5 but counts as 4, not
    // above a floor of 4, and 0xFFFF is -1, above -2. The last row overflows: 0x8000 - 0x7FFF
    // leaves 1 with V set.
    const Case cases[] = {{0x00050000, 4, true}, {0x00048000, 4, false}, {0xFFFF0000, -2, true},
                          {0x00020000, -3, true}, {0x80000000, 0x7FFF, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d0);
        GameMachine m;
        m.a(4) = ACTOR;
        m.write16(STAGE_NUMBER, 2);
        m.write16(ACTOR + TYPE, 7);
        // Each stage has a row of 32 bytes with one word per type, so stage 2 and type 7 are at 64
        // + 14 = 78.
        m.patch_rom(FLOORS + 2 * 32 + 2 * 7, {static_cast<uint16_t>(c.floor)});
        m.d(0) = c.d0;
        ASSERT_TRUE(m.call(COMPARE_WITH_FLOOR));
        EXPECT_EQ(m.d(0), (c.d0 >> 16) | (c.d0 << 16));
        const bool n = m.flag(FLAG_N), z = m.flag(FLAG_Z), v = m.flag(FLAG_V);
        // This is the signed "greater" condition that callers branch on. N alone would be wrong in
        // the overflow row, where N is 0 and V is 1 although the height is far below the floor.
        EXPECT_EQ(!z && n == v, c.greater);
    }
}

TEST(TogglePhaseByte, EightyEightBecomesSixtySixEverythingElseEightyEight) {
    const std::pair<uint8_t, uint8_t> cases[] = {{0x88, 0x66}, {0x66, 0x88}, {0x00, 0x88}, {0x44, 0x88}};
    for (auto [before, after] : cases) {
        GameMachine m;
        m.write8(PHASE, before);
        m.d(0) = 0x12345600;
        ASSERT_TRUE(m.call(TOGGLE));
        EXPECT_EQ(m.read8(PHASE), after);
        // The new value is also returned in the low byte of D0, and the upper three bytes are
        // kept.
        EXPECT_EQ(m.d(0), 0x12345600u | after);
    }
}

struct JumpRun {
    GameMachine m;
    ActorServices s{m, {SET_VELOCITY_X_BY_FACING}};
    JumpRun() {
        m.a(4) = ACTOR;
        m.a(3) = OTHER;
        m.write16(ACTOR + TYPE, 2);
        // Type 2's eight-byte row starts at 16. The second long is a marker that would turn up in
        // +72 if D1 were applied to the gravity row as well.
        m.patch_rom(GRAVITIES + 16, {0x0000, 0x5000, 0x1111, 0x1111});
        // The row holds 4.0 and 2.5; D1 is a byte offset into it, 0 for the first and 4 for the
        // second.
        m.patch_rom(VSPEEDS + 16, {0x0004, 0x0000, 0x0002, 0x8000});
        s.effects[SET_VELOCITY_X_BY_FACING] = [](GameMachine& g) { g.write32(ACTOR + 52, g.d(0)); };
    }
};

TEST(SetJumpFromTypeTables, TypeRowAndSpeedAwayFromA3) {
    struct Case {
        uint32_t d1;
        uint32_t vspeed;
        bool horizontal;
    };
    const Case cases[] = {{0, 0x00040000, true}, {4, 0x00028000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d1);
        JumpRun r;
        r.m.d(1) = c.d1;
        r.m.d(0) = 0xABCD5A5A;  // the type row's index is a word: on the return for D1 = 4 the rest stays
        r.m.write32(ACTOR + 32, 0x00500000);
        r.m.write32(OTHER + 32, 0x00400000);
        ASSERT_TRUE(r.m.call(SET_JUMP));
        EXPECT_EQ(r.m.read32(ACTOR + 72), 0x00005000u);
        EXPECT_EQ(r.m.read32(ACTOR + 68), c.vspeed);
        EXPECT_EQ(r.s.calls().size(), c.horizontal ? 1u : 0u);
        if (c.horizontal) {
            EXPECT_EQ(r.s.calls()[0].d0, 0x00020000u);  // -(-2.0): away, A3 on the smaller side
        } else {
            EXPECT_EQ(r.m.d(0), 0xABCD0000u | 8u * r.m.read16(ACTOR + 16));
        }
    }
    JumpRun r;  // vspeed already set: nothing at all
    // The whole long is tested: a vspeed of 1 has a zero high word and still blocks the jump, so a
    // caller must clear +68 completely before asking for a new one.
    r.m.write32(ACTOR + 68, 0x00000001);
    r.m.write32(ACTOR + 72, 0x00000077);
    ASSERT_TRUE(r.m.call(SET_JUMP));
    EXPECT_EQ(r.m.read32(ACTOR + 72), 0x77u);
    EXPECT_EQ(r.m.read32(ACTOR + 68), 1u);
    EXPECT_TRUE(r.s.calls().empty());
}

TEST(SetVelocityTowardA3, SideAndFacingDecideTheSign) {
    struct Case {
        uint32_t own_x, other_x;
        uint8_t facing;
        uint32_t d0;
    };
    // With facing 0 the speed points toward A3: negative when the actor's x is greater or equal,
    // positive when it is less, compared with sign (-16 is left of 16). A non-zero facing reverses
    // it, and 0x01 does so just as 0x80 does.
    const Case cases[] = {
        {0x00500000, 0x00400000, 0x00, 0xFFFF0000}, {0x00500000, 0x00400000, 0x80, 0x00010000},
        {0x00300000, 0x00400000, 0x00, 0x00010000}, {0x00300000, 0x00400000, 0x80, 0xFFFF0000},
        {0x00400000, 0x00400000, 0x00, 0xFFFF0000}, {0xFFF00000, 0x00100000, 0x00, 0x00010000},
        {0x00300000, 0x00400000, 0x01, 0xFFFF0000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.own_x << " " << c.other_x << " " << int(c.facing));
        JumpRun r;
        r.m.write32(ACTOR + 32, c.own_x);
        r.m.write32(OTHER + 32, c.other_x);
        r.m.write8(ACTOR + FACING, c.facing);
        r.m.d(0) = 0x00010000;
        ASSERT_TRUE(r.m.call(TOWARD_A3));
        ASSERT_EQ(r.s.calls().size(), 1u);
        EXPECT_EQ(r.s.calls()[0].d0, c.d0);
        EXPECT_EQ(r.s.calls()[0].return_address, 0x0641E6u);
    }
}

TEST(UnitSpeedBySide, DepthModeGivesTheSign) {
    // Mode 0 stands still and 1 moves at +1.0; 2 and 0xFF both give -1.0, so a non-zero mode need
    // not be exactly 2 to move the other way.
    const std::pair<uint8_t, uint32_t> cases[] = {{0, 0}, {1, 0x00010000}, {2, 0xFFFF0000}, {0xFF, 0xFFFF0000}};
    for (auto [mode, vel] : cases) {
        GameMachine m;
        m.a(4) = ACTOR;
        m.write8(ACTOR + 135, mode);
        m.write32(ACTOR + 56, 0x12345678);
        ASSERT_TRUE(m.call(UNIT_SPEED));
        EXPECT_EQ(m.read32(ACTOR + 56), vel) << int(mode);
    }
}

TEST(PutObjectOnGround, StopsAtTheDepthLineFromEitherSide) {
    struct Case {
        uint32_t entry;
        uint8_t mode;
        uint32_t pos_y;
        bool stops;
    };
    // Mode 1 approaches from below and stops once the depth is at or past the line; the other
    // non-zero modes approach from above and stop at or below it. Both compares are signed:
    // 0xFFF00000 is still short of the line for mode 1, but past it for mode 0x80.
    const Case cases[] = {
        {ON_GROUND, 0, 0x00300000, true},         {ON_GROUND, 1, DEPTH_LINE - 1, false},
        {ON_GROUND, 1, DEPTH_LINE, true},         {ON_GROUND, 1, 0x00200000, true},
        {ON_GROUND, 1, 0xFFF00000, false},        {ON_GROUND, 0xFF, DEPTH_LINE, true},
        {ON_GROUND, 2, DEPTH_LINE + 1, false},    {ON_GROUND, 2, 0x00100000, true},
        {ON_GROUND, 0x80, 0xFFF00000, true},      {ON_GROUND, 2, 0x80000000, true},
        {ON_GROUND, 2, 0x7FFFFFFF, false},        {ON_GROUND, 1, 0x7FFFFFFF, true},
        {ON_GROUND, 1, 0x80000000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.entry << " mode " << int(c.mode) << " y " << c.pos_y);
        GameMachine m;
        m.a(4) = ACTOR;
        m.d(1) = 0x12345678;
        m.write8(ACTOR + 135, c.mode);
        m.write32(ACTOR + 36, c.pos_y);
        m.write32(ACTOR + 56, 0x00018000);
        ASSERT_TRUE(m.call(c.entry));
        // Clearing the mode together with the velocity makes the stop last, since the depth speed
        // routine turns mode 0 into speed 0. The depth itself snaps to the line, which removes an
        // overshoot.
        EXPECT_EQ(m.read8(ACTOR + 135), c.stops ? 0 : c.mode);
        EXPECT_EQ(m.read32(ACTOR + 56), c.stops ? 0u : 0x00018000u);
        EXPECT_EQ(m.read32(ACTOR + 36), c.stops ? DEPTH_LINE : c.pos_y);
        EXPECT_EQ(m.d(1), 0x12345678u);  // the callers' D1 (the grounded state's 0) is kept
    }
}

// Entered at the branch after the compare of the other side, the flags as they stand decide.
TEST(PutObjectOnGround, BranchEntryStopsOnLessOrEqualFlags) {
    struct Case {
        uint8_t n, z, v;
        bool stops;
    };
    // The branch stops on signed "less or equal", which is Z set or N different from V. N and V
    // both set mean "greater" and do not stop, while V alone does.
    const Case cases[] = {{0, 0, 0, false}, {1, 0, 1, false}, {0, 1, 0, true}, {1, 0, 0, true}, {0, 0, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "N " << int(c.n) << " Z " << int(c.z) << " V " << int(c.v));
        GameMachine m;
        m.a(4) = ACTOR;
        m.d(1) = 0x12345678;
        m.write8(ACTOR + 135, 2);
        // A new compare in mode 2 would find this depth above the line and never stop, so the rows
        // that do stop show that the given flags were used.
        m.write32(ACTOR + 36, 0x00300000);  // not compared again
        m.write32(ACTOR + 56, 0x00018000);
        m.flag(FLAG_N) = c.n;
        m.flag(FLAG_Z) = c.z;
        m.flag(FLAG_V) = c.v;
        m.flag(FLAG_C) = 0;
        ASSERT_TRUE(m.call(ON_GROUND_COMPARE));
        EXPECT_EQ(m.read8(ACTOR + 135), c.stops ? 0 : 2);
        EXPECT_EQ(m.read32(ACTOR + 56), c.stops ? 0u : 0x00018000u);
        EXPECT_EQ(m.read32(ACTOR + 36), c.stops ? DEPTH_LINE : 0x00300000u);
        EXPECT_EQ(m.d(1), 0x12345678u);
    }
}

TEST(CallLinkedObjectRoutine, FirstTableThenJumpThroughTheSecond) {
    // Only the low five bits index the tables: 0xE3 becomes 3, offset 12. 0x1B is 27, the last
    // entry before the second table, as 0x064260 + 28 * 4 = 0x0642D0.
    for (uint8_t code : {0x00, 0x05, 0x1B, 0xE3}) {
        SCOPED_TRACE(int(code));
        GameMachine m;
        const uint32_t index = code & 0x1F;
        m.patch_rom(FIRST_ROUTINES + 4 * index, {0x000F, 0xE000});
        m.patch_rom(THEN_ROUTINES + 4 * index, {0x000F, 0xE010});
        ActorServices s{m, {0x0FE000, 0x0FE010}};
        m.a(4) = ACTOR;
        m.write32(ACTOR + RELATED, OTHER);
        m.write8(OTHER + 231, code);
        ASSERT_TRUE(m.call(CALL_LINKED_AT));
        EXPECT_EQ(s.targets(), (std::vector<uint32_t>{0x0FE000, 0x0FE010}));
        EXPECT_EQ(s.calls()[0].return_address, CALL_LINKED_RETURN);
        // The second routine is reached by a jump, so it returns straight to the caller; only the
        // first comes back to CALL_LINKED_RETURN.
        EXPECT_EQ(s.calls()[1].return_address, GameMachine::RETURN_SENTINEL);
        EXPECT_EQ(s.recorder.calls()[0].a(3), OTHER);
        EXPECT_EQ(s.calls()[0].d0 & 0xFFFF, 4 * index);
    }
    // The second table is indexed with D0 as the first routine left it.
    GameMachine m;
    m.patch_rom(FIRST_ROUTINES, {0x000F, 0xE000});
    m.patch_rom(THEN_ROUTINES + 8, {0x000F, 0xE020});
    ActorServices s{m, {0x0FE000, 0x0FE020}};
    // The first routine leaves 8 in D0, so the second lookup takes entry 2 although the code
    // selected entry 0. A first routine must therefore keep D0 or set it to a valid offset.
    s.effects[0x0FE000] = [](GameMachine& g) { g.d(0) = 8; };
    m.a(4) = ACTOR;
    m.write32(ACTOR + RELATED, OTHER);
    ASSERT_TRUE(m.call(CALL_LINKED_AT));
    EXPECT_EQ(s.targets(), (std::vector<uint32_t>{0x0FE000, 0x0FE020}));
}

}  // namespace
