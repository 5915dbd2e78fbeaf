// The position step, the facing velocity setters and the gravity steps: what each entry changes
// in the object at A4, in the registers and the flags, in which order it touches memory, and what
// it costs. Every other byte of the object and every other register must come through unchanged.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "access_recorder.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/bus.h"
#include "routine_index.h"
#include "task_block.h"

namespace {

constexpr uint32_t MOVE_OBJECT_BY_VELOCITY = 0x00ED92;
constexpr uint32_t SET_VELOCITY_X_FROM_SPEED = 0x00EFA2;
constexpr uint32_t SET_VELOCITY_X_BY_FACING = 0x00EFA6;
constexpr uint32_t NEGATE_BY_FACING = 0x00EFB6;
constexpr uint32_t SET_D4_BIT_7 = 0x00EFC8;
constexpr uint32_t GRAVITY_STEP = 0x00EFCE;
constexpr uint32_t GRAVITY_STEP_RESUME = 0x00EFD6;
constexpr uint32_t APPLY_GRAVITY = 0x00EFEE;
constexpr uint32_t APPLY_GRAVITY_INSIDE = 0x00EFF0;
constexpr uint32_t APPLY_GRAVITY_RTS = 0x00EFFC;

constexpr uint32_t OBJECT = 0x100300;  // A4: a task block of the pool
constexpr uint32_t STACK_TOP = 0x10F000;
constexpr uint32_t CALLER = 0x0F0000;  // a return address with no routine; never run

using Block = std::array<uint8_t, task_block::SIZE>;

// A block whose every byte is non-zero and differs from its neighbours, so that a stray or
// missing write shows.
Block used_object() {
    Block b{};
    for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(0x3C + 11 * i) | 0x01;
    return b;
}

void put32(Block& b, uint32_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) b[offset + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

void put_block(GameMachine& m, const Block& b) {
    for (size_t i = 0; i < b.size(); ++i) m.write8(OBJECT + static_cast<uint32_t>(i), b[i]);
}

void expect_block(const GameMachine& m, const Block& want) {
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_EQ(m.read8(OBJECT + static_cast<uint32_t>(i)), want[i]) << "byte +" << i;
}

void set_registers(GameMachine& m) {
    for (int i = 0; i < 8; ++i) m.d(i) = 0x10101010u * static_cast<uint32_t>(i + 1) + 0x0F;
    for (int i = 0; i < 7; ++i) m.a(i) = 0x00100000u + 0x0800u * static_cast<uint32_t>(i + 1);
    m.a(4) = OBJECT;
    m.a(5) = 0x108000;
}

// Runs entry as a subroutine and checks its cost; returns the registers from before the call.
struct CallResult {
    std::vector<uint32_t> regs_before;
    int64_t cycles = 0;
    uint64_t instructions = 0;
};

CallResult call(GameMachine& m, uint32_t entry) {
    CallResult r;
    r.regs_before.assign(cpu.m68k_regs, cpu.m68k_regs + 16);
    const int64_t cycles0 = cpu.cycles;
    const uint64_t instr0 = cpu.instr_count;
    EXPECT_TRUE(m.call(entry, 1000));
    r.cycles = cpu.cycles - cycles0;
    r.instructions = cpu.instr_count - instr0;
    return r;
}

// Registers other than those named in `changed` (a bit per register, D0 = bit 0) are as before.
void expect_other_registers(const CallResult& r, unsigned changed) {
    for (int i = 0; i < 16; ++i)
        if (!(changed >> i & 1)) {
            EXPECT_EQ(cpu.m68k_regs[i], r.regs_before[i]) << "register " << i;
        }
}

// ---- move_object_by_velocity --------------------------------------------------------------

// Each velocity is applied only when its whole long is non-zero; the x and height moves refresh
// their base copies, the depth move has none. The flags come from the last move or test.
TEST(MotionStepsPosition, AppliesEachNonZeroVelocity) {
    struct Case {
        const char* what;
        uint32_t pos_x, pos_y, height;
        uint32_t vel_x, vel_y, vel_height;
        uint8_t ccr_in;
        uint32_t want_x, want_y, want_height;
        uint8_t ccr_out;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"all zero, X kept", 0x00400000, 0x00300000, 0, 0, 0, 0, 0x1B,
         0x00400000, 0x00300000, 0, 0x14, 94, 7},
        {"all zero, X clear", 0x00400000, 0x00300000, 0, 0, 0, 0, 0x0B,
         0x00400000, 0x00300000, 0, 0x04, 94, 7},
        {"all three", 0x00A08000, 0x00508000, 0x00100000, 0x00018000, 0xFFFF0000, 0xFFFF8000, 0x00,
         0x00A20000, 0x004F8000, 0x000F8000, 0x10, 228, 12},
        {"1/65536 horizontally", 0x00A00000, 0x00500000, 0, 0x00000001, 0, 0, 0x1F,
         0x00A00001, 0x00500000, 0, 0x04, 94 + 54, 7 + 2},
        {"x wraps past $7FFF.FFFF", 0x7FFF8000, 0, 0, 0x00010000, 0, 0, 0x00,
         0x80008000, 0, 0, 0x04, 94 + 54, 7 + 2},
        {"x carry is the X left", 0xFFFF0000, 0, 0, 0x00010000, 0, 0, 0x00,
         0x00000000, 0, 0, 0x14, 94 + 54, 7 + 2},
        {"depth fraction alone, with carry", 0, 0xFFFF8000, 0, 0, 0x00008000, 0, 0x00,
         0, 0x00000000, 0, 0x14, 94 + 26, 7 + 1},
        {"-0.5 from the ground", 0, 0, 0, 0, 0, 0xFFFF8000, 0x1F,
         0, 0, 0xFFFF8000, 0x08, 94 + 54, 7 + 2},
        {"landing on 0 with carry", 0, 0, 0x00010000, 0, 0, 0xFFFF0000, 0x00,
         0, 0, 0x00000000, 0x14, 94 + 54, 7 + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        Block before = used_object();
        put32(before, task_block::POS_X, c.pos_x);
        put32(before, task_block::POS_Y, c.pos_y);
        put32(before, task_block::HEIGHT, c.height);
        put32(before, task_block::POS_X_COPY, 0x12345678);
        put32(before, task_block::HEIGHT_COPY, 0x9ABCDEF0);
        put32(before, task_block::VEL_X, c.vel_x);
        put32(before, task_block::VEL_Y, c.vel_y);
        put32(before, task_block::VEL_HEIGHT, c.vel_height);
        put_block(m, before);
        set_registers(m);
        set_ccr(m, c.ccr_in);

        const CallResult r = call(m, MOVE_OBJECT_BY_VELOCITY);

        EXPECT_EQ(r.cycles, c.cycles);
        EXPECT_EQ(r.instructions, c.instructions);
        EXPECT_EQ(ccr(), c.ccr_out);
        EXPECT_EQ(m.d(0), c.vel_height);
        expect_other_registers(r, 1u << 0);
        Block want = before;
        put32(want, task_block::POS_X, c.want_x);
        put32(want, task_block::POS_Y, c.want_y);
        put32(want, task_block::HEIGHT, c.want_height);
        if (c.vel_x != 0) put32(want, task_block::POS_X_COPY, c.want_x);
        if (c.vel_height != 0) put32(want, task_block::HEIGHT_COPY, c.want_height);
        expect_block(m, want);
    }
}

// ---- the facing helpers -------------------------------------------------------------------

// A speed meant for an unmirrored object is negated when bit 7 of facing_flags is set; only the
// two setters store it. D1's low byte takes the flag byte.
TEST(MotionStepsFacing, SpeedIsNegatedForAMirroredObject) {
    struct Case {
        uint32_t entry;
        uint8_t facing;
        uint32_t d0_in;  // for the setter from speed_x: the speed_x long
        uint8_t ccr_in;
        uint32_t d0_out;
        uint8_t ccr_out;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {SET_VELOCITY_X_BY_FACING, 0x00, 0x00018000, 0x1F, 0x00018000, 0x10, 54, 4},
        {SET_VELOCITY_X_BY_FACING, 0x7F, 0x80000000, 0x07, 0x80000000, 0x08, 54, 4},
        {SET_VELOCITY_X_BY_FACING, 0x80, 0x00018000, 0x00, 0xFFFE8000, 0x18, 62, 5},
        {SET_VELOCITY_X_BY_FACING, 0x80, 0x00000000, 0x1F, 0x00000000, 0x04, 62, 5},  // X = 0
        {SET_VELOCITY_X_FROM_SPEED, 0x01, 0x00024000, 0x0F, 0x00024000, 0x00, 70, 5},
        {SET_VELOCITY_X_FROM_SPEED, 0xFF, 0x00024000, 0x00, 0xFFFDC000, 0x18, 78, 6},
        {NEGATE_BY_FACING, 0x00, 0x12345678, 0x1B, 0x12345678, 0x14, 38, 3},
        {NEGATE_BY_FACING, 0x01, 0x12345678, 0x0F, 0x12345678, 0x00, 38, 3},
        {NEGATE_BY_FACING, 0x80, 0x12345678, 0x00, 0xEDCBA988, 0x19, 46, 4},
        {NEGATE_BY_FACING, 0xC0, 0x00000000, 0x1B, 0x00000000, 0x04, 46, 4},
        {NEGATE_BY_FACING, 0x80, 0x80000000, 0x00, 0x80000000, 0x1B, 46, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "entry $" << std::hex << c.entry << " facing $"
                                        << int{c.facing} << " d0 $" << c.d0_in);
        const bool from_speed = c.entry == SET_VELOCITY_X_FROM_SPEED;
        GameMachine m;
        Block before = used_object();
        before[task_block::FACING] = c.facing;
        if (from_speed) put32(before, task_block::SPEED_X, c.d0_in);
        put_block(m, before);
        set_registers(m);
        if (!from_speed) m.d(0) = c.d0_in;
        m.d(1) = 0xA5A5A5A5;
        set_ccr(m, c.ccr_in);

        const CallResult r = call(m, c.entry);

        EXPECT_EQ(r.cycles, c.cycles);
        EXPECT_EQ(r.instructions, c.instructions);
        EXPECT_EQ(ccr(), c.ccr_out);
        EXPECT_EQ(m.d(0), c.d0_out);
        EXPECT_EQ(m.d(1), 0xA5A5A500u | c.facing);
        expect_other_registers(r, 1u << 0 | 1u << 1);
        Block want = before;
        if (c.entry != NEGATE_BY_FACING) put32(want, task_block::VEL_X, c.d0_out);
        expect_block(m, want);
    }
}

// The entry after the facing helpers that nothing in the game calls: D4's low byte gains bit 7.
TEST(MotionStepsFacing, UncalledEntrySetsBit7OfD4) {
    GameMachine m;
    const Block before = used_object();
    put_block(m, before);
    set_registers(m);
    m.d(4) = 0x12345601;
    set_ccr(m, 0x17);

    const CallResult r = call(m, SET_D4_BIT_7);

    EXPECT_EQ(r.cycles, 24);
    EXPECT_EQ(r.instructions, 2u);
    EXPECT_EQ(m.d(4), 0x12345681u);
    EXPECT_EQ(ccr(), 0x18);
    expect_other_registers(r, 1u << 4);
    expect_block(m, before);
}

// ---- gravity_step ---------------------------------------------------------------------------

// The speed becomes this frame's vertical velocity and loses the gravity. A rising object gets
// its old speed back with GT; any other gets the height that the next position step will make,
// with the flags of that sum (LE: it has come down).
TEST(MotionStepsGravity, GravityStepReportsTheComingHeight) {
    struct Case {
        const char* what;
        uint32_t vspeed, gravity, height;
        uint8_t ccr_in;
        uint32_t d0_out;
        uint8_t ccr_out;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"rising", 0x00030000, 0x00004000, 0x00200000, 0x1F, 0x00030000, 0x00, 98, 8},
        {"rising by 1/65536", 0x00000001, 0x00004000, 0x00200000, 0x0F, 0x00000001, 0x10, 98, 8},
        {"at the top, on the ground", 0x00000000, 0x00004800, 0x00000000, 0x1B, 0x00000000, 0x04,
         118, 9},
        {"at the top, in the air", 0x00000000, 0x00004800, 0x00050000, 0x04, 0x00050000, 0x00,
         118, 9},
        {"falling, still above", 0xFFFE0000, 0x00006800, 0x00030000, 0x00, 0x00010000, 0x11,
         118, 9},
        {"falling, lands exactly", 0xFFFF0000, 0x00006800, 0x00010000, 0x00, 0x00000000, 0x15,
         118, 9},
        {"falling, below the ground", 0xFFFE0000, 0x00006800, 0x00010000, 0x1F, 0xFFFF0000, 0x08,
         118, 9},
        {"sum overflows", 0x80000000, 0x00004000, 0x80000000, 0x00, 0x00000000, 0x17, 118, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        Block before = used_object();
        put32(before, task_block::VSPEED, c.vspeed);
        put32(before, task_block::GRAVITY, c.gravity);
        put32(before, task_block::HEIGHT, c.height);
        put_block(m, before);
        set_registers(m);
        set_ccr(m, c.ccr_in);

        const CallResult r = call(m, GRAVITY_STEP);

        const uint32_t new_vspeed = c.vspeed - c.gravity;
        EXPECT_EQ(r.cycles, c.cycles);
        EXPECT_EQ(r.instructions, c.instructions);
        EXPECT_EQ(ccr(), c.ccr_out);
        EXPECT_EQ(m.d(0), c.d0_out);
        EXPECT_EQ(m.d(1), new_vspeed);
        expect_other_registers(r, 1u << 0 | 1u << 1);
        Block want = before;
        put32(want, task_block::VEL_HEIGHT, c.vspeed);
        put32(want, task_block::VSPEED, new_vspeed);
        expect_block(m, want);
    }
}

// Resumed after the store of the vertical velocity, the step works on D0 as found: vel_height
// is left alone and vspeed := D0 - gravity.
TEST(MotionStepsGravity, ResumeEntryWorksOnD0AsFound) {
    struct Case {
        uint32_t d0_in, height;
        uint32_t d0_out;
        uint8_t ccr_out;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {0x00020000, 0x00400000, 0x00020000, 0x00, 66, 6},
        {0xFFFF8000, 0x00008000, 0x00000000, 0x15, 86, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "d0 $" << std::hex << c.d0_in);
        GameMachine m;
        Block before = used_object();
        put32(before, task_block::VSPEED, 0x00070000);
        put32(before, task_block::GRAVITY, 0x00004000);
        put32(before, task_block::HEIGHT, c.height);
        put_block(m, before);
        set_registers(m);
        m.d(0) = c.d0_in;
        set_ccr(m, 0x0F);

        const CallResult r = call(m, GRAVITY_STEP_RESUME);

        EXPECT_EQ(r.cycles, c.cycles);
        EXPECT_EQ(r.instructions, c.instructions);
        EXPECT_EQ(ccr(), c.ccr_out);
        EXPECT_EQ(m.d(0), c.d0_out);
        EXPECT_EQ(m.d(1), c.d0_in - 0x4000);
        expect_other_registers(r, 1u << 0 | 1u << 1);
        Block want = before;
        put32(want, task_block::VSPEED, c.d0_in - 0x4000);
        expect_block(m, want);
    }
}

// A jump as object code runs it: each frame the gravity step, then the position step. The frame
// whose gravity step reports LE is the one whose position step brings the object to (or below)
// the ground, at exactly the height the gravity step returned.
TEST(MotionStepsGravity, JumpLandsWhereTheGravityStepSaid) {
    GameMachine m;
    Block start = used_object();
    put32(start, task_block::POS_X, 0x00800000);
    put32(start, task_block::HEIGHT, 0);
    put32(start, task_block::VEL_X, 0);
    put32(start, task_block::VEL_Y, 0);
    put32(start, task_block::VEL_HEIGHT, 0);
    put32(start, task_block::VSPEED, 0x00030000);
    put32(start, task_block::GRAVITY, 0x00004000);
    put_block(m, start);
    set_registers(m);

    int frames = 0;
    bool landed = false;
    while (!landed && frames < 100) {
        ++frames;
        call(m, GRAVITY_STEP);
        const uint32_t coming = m.d(0);
        landed = m.flag(FLAG_Z) || m.flag(FLAG_N) != m.flag(FLAG_V);  // LE
        call(m, MOVE_OBJECT_BY_VELOCITY);
        if (landed) {
            EXPECT_EQ(m.read32(OBJECT + task_block::HEIGHT), coming);
        } else {
            EXPECT_GT(static_cast<int32_t>(m.read32(OBJECT + task_block::HEIGHT)), 0);
        }
    }
    // 3.0 rising, 0.25 less each frame: up for 12 frames, back down on frame 25.
    EXPECT_TRUE(landed);
    EXPECT_EQ(frames, 25);
    EXPECT_EQ(m.read32(OBJECT + task_block::HEIGHT), 0u);
    EXPECT_EQ(m.read32(OBJECT + task_block::HEIGHT_COPY), 0u);
    EXPECT_EQ(m.read32(OBJECT + task_block::VSPEED), 0xFFFCC000u);
    EXPECT_EQ(m.read32(OBJECT + task_block::POS_X), 0x00800000u);
}

// ---- apply_gravity_to_vertical_speed --------------------------------------------------------

// Only the speed changes; vel_height is not touched. The entry inside the first MOVE.L ORs $2001
// into D4 and subtracts the gravity from D0 as found; the last entry is the RTS alone.
TEST(MotionStepsGravity, ApplyGravityEntries) {
    struct Case {
        uint32_t entry;
        uint32_t vspeed, d0_in;
        uint32_t want_vspeed, d0_out, d1_out, d4_out;
        uint8_t ccr_in, ccr_out;
        int64_t cycles;
        uint64_t instructions;
    };
    const uint32_t d1 = 0x2020202F;  // as set_registers leaves them
    const uint32_t d4 = 0x5050505F;
    const uint32_t gravity = 0x00004800;
    const Case cases[] = {
        {APPLY_GRAVITY, 0x00010000, 0x11111111, 0x0000B800, 0x0000B800, 0x00010000, d4, 0x1F,
         0x00, 70, 5},
        {APPLY_GRAVITY, 0x00000000, 0x11111111, 0xFFFFB800, 0xFFFFB800, 0x00000000, d4, 0x00,
         0x18, 70, 5},
        {APPLY_GRAVITY, 0x00004800, 0x11111111, 0x00000000, 0x00000000, 0x00004800, d4, 0x1B,
         0x04, 70, 5},
        {APPLY_GRAVITY_INSIDE, 0x00090000, 0x00020000, 0x0001B800, 0x0001B800, d1, d4 | 0x2001,
         0x1F, 0x00, 58, 4},
        {APPLY_GRAVITY_RTS, 0x00090000, 0x11111111, 0x00090000, 0x11111111, d1, d4, 0x15, 0x15,
         16, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "entry $" << std::hex << c.entry << " vspeed $"
                                        << c.vspeed);
        GameMachine m;
        Block before = used_object();
        put32(before, task_block::VSPEED, c.vspeed);
        put32(before, task_block::GRAVITY, gravity);
        put_block(m, before);
        set_registers(m);
        m.d(0) = c.d0_in;
        set_ccr(m, c.ccr_in);

        const CallResult r = call(m, c.entry);

        EXPECT_EQ(r.cycles, c.cycles);
        EXPECT_EQ(r.instructions, c.instructions);
        EXPECT_EQ(ccr(), c.ccr_out);
        EXPECT_EQ(m.d(0), c.d0_out);
        EXPECT_EQ(m.d(1), c.d1_out);
        EXPECT_EQ(m.d(4), c.d4_out);
        expect_other_registers(r, 1u << 0 | 1u << 1 | 1u << 4);
        Block want = before;
        put32(want, task_block::VSPEED, c.want_vspeed);
        expect_block(m, want);
    }
}

// ---- bus accesses ---------------------------------------------------------------------------

// Every long field is two word accesses, high word first; an addition to memory reads both
// words, then writes both; the copies read the sum back. Then the return address is popped.
TEST(MotionStepsBus, AccessesInOrder) {
    struct Access {
        uint8_t is_write;
        uint32_t offset;  // from the object; a long as two words
        uint32_t value;
    };
    struct Case {
        const char* what;
        uint32_t entry;
        std::vector<Access> accesses;
    };
    // Field values of the fixture below.
    const uint32_t pos_x = 0x00A00000, pos_y = 0x00500000, height = 0x00100000;
    const uint32_t vel_x = 0x00018000, vel_y = 0x00004000, vel_height = 0xFFFF0000;
    const uint32_t speed_x = 0x00020000, vspeed = 0xFFFE0000, gravity = 0x00006800;
    const Case cases[] = {
        {"move_object_by_velocity", MOVE_OBJECT_BY_VELOCITY,
         {{0, task_block::VEL_X, vel_x},
          {0, task_block::POS_X, pos_x},
          {1, task_block::POS_X, pos_x + vel_x},
          {0, task_block::POS_X, pos_x + vel_x},
          {1, task_block::POS_X_COPY, pos_x + vel_x},
          {0, task_block::VEL_Y, vel_y},
          {0, task_block::POS_Y, pos_y},
          {1, task_block::POS_Y, pos_y + vel_y},
          {0, task_block::VEL_HEIGHT, vel_height},
          {0, task_block::HEIGHT, height},
          {1, task_block::HEIGHT, height + vel_height},
          {0, task_block::HEIGHT, height + vel_height},
          {1, task_block::HEIGHT_COPY, height + vel_height}}},
        {"set_velocity_x_from_speed", SET_VELOCITY_X_FROM_SPEED,
         {{0, task_block::SPEED_X, speed_x},
          {0, task_block::FACING, 0x80},
          {1, task_block::VEL_X, 0u - speed_x}}},
        {"gravity_step", GRAVITY_STEP,
         {{0, task_block::VSPEED, vspeed},
          {1, task_block::VEL_HEIGHT, vspeed},
          {0, task_block::GRAVITY, gravity},
          {1, task_block::VSPEED, vspeed - gravity},
          {0, task_block::HEIGHT, height}}},
        {"apply_gravity_to_vertical_speed", APPLY_GRAVITY,
         {{0, task_block::VSPEED, vspeed},
          {0, task_block::GRAVITY, gravity},
          {1, task_block::VSPEED, vspeed - gravity}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        Block b = used_object();
        put32(b, task_block::POS_X, pos_x);
        put32(b, task_block::POS_Y, pos_y);
        put32(b, task_block::HEIGHT, height);
        put32(b, task_block::VEL_X, vel_x);
        put32(b, task_block::VEL_Y, vel_y);
        put32(b, task_block::VEL_HEIGHT, vel_height);
        put32(b, task_block::SPEED_X, speed_x);
        put32(b, task_block::VSPEED, vspeed);
        put32(b, task_block::GRAVITY, gravity);
        b[task_block::FACING] = 0x80;
        put_block(m, b);
        set_registers(m);
        m.a(7) = STACK_TOP - 4;
        m.write32(m.a(7), CALLER);

        access_log_begin();
        m.run_block(c.entry);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);
        EXPECT_EQ(m.pc(), CALLER);
        EXPECT_EQ(m.a(7), STACK_TOP);

        struct Expected {
            uint8_t is_write, size;
            uint32_t addr, value;
        };
        std::vector<Expected> expected;
        for (const Access& a : c.accesses) {
            const uint32_t at = OBJECT + a.offset;
            if (a.offset == task_block::FACING) {
                expected.push_back({a.is_write, 1, at, a.value});
                continue;
            }
            expected.push_back({a.is_write, 2, at, a.value >> 16});
            expected.push_back({a.is_write, 2, at + 2, a.value & 0xFFFF});
        }
        expected.push_back({0, 2, STACK_TOP - 4, CALLER >> 16});
        expected.push_back({0, 2, STACK_TOP - 2, CALLER & 0xFFFF});
        expect_log(log, count, expected);
    }
}

// ---- entries ----------------------------------------------------------------------------------

const TranslatedRoutine* routine_named(const char* name) {
    for (size_t i = 0; i < translated_routine_count; ++i)
        if (std::strcmp(translated_routines[i].name, name) == 0) return &translated_routines[i];
    return nullptr;
}

// An instruction start that is not one of a routine's entries stops the program; this holds for
// the setter from speed_x at the start of the code it shares with the facing setter.
TEST(MotionStepsDeathTest, WrongEntryIsFatal) {
    struct Case {
        const char* routine;
        uint32_t pc;
        const char* message;
    };
    const Case cases[] = {
        {"move_object_by_velocity", 0x00EDA4, "entered at \\$00EDA4, which it does not contain"},
        {"set_velocity_x_from_speed", 0x00EFA6, "entered at \\$00EFA6, which it does not contain"},
        {"gravity_step", 0x00EFD2, "entered at \\$00EFD2, which it does not contain"},
        {"apply_gravity_to_vertical_speed", 0x00EFF4,
         "entered at \\$00EFF4, which it does not contain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.routine);
        const TranslatedRoutine* r = routine_named(c.routine);
        ASSERT_NE(r, nullptr);
        EXPECT_DEATH(
            {
                cpu.m68k_regs[REG_PC] = c.pc;
                r->routine();
            },
            c.message);
    }
}

}  // namespace
