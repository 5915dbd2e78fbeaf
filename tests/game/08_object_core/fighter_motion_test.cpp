// The fighter position step: the horizontal move made of the two horizontal velocities, the
// decay of the second one towards zero, the depth and vertical moves after it, the plain position
// step when no decay is in use, and the entries that resume inside the two routines. Every other
// byte of the object and every other register must come through unchanged.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "machine/bus.h"
#include "task_block.h"

namespace {

constexpr uint32_t FIGHTER_MOTION_STEP = 0x00ECFA;
constexpr uint32_t AUX_X_MOTION_STEP = 0x00ED28;

constexpr uint32_t OBJECT = 0x100300;  // A4: a task block of the pool
constexpr uint32_t STACK_TOP = 0x10F000;
constexpr uint32_t CALLER = 0x0F0000;  // a return address with no routine; never run

using Block = std::array<uint8_t, task_block::SIZE>;

// A block whose every byte is non-zero and differs from its neighbours, so that a stray or
// missing write shows.
Block used_object() {
    Block b{};
    for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(0x29 + 13 * i) | 0x01;
    return b;
}

void put32(Block& b, uint32_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) b[offset + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

uint32_t get32(const Block& b, uint32_t offset) {
    return static_cast<uint32_t>(b[offset] << 24 | b[offset + 1] << 16 | b[offset + 2] << 8 | b[offset + 3]);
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

// The horizontal fields of a fighter: a = aux_vel_x, b = vel_x.
struct Horizontal {
    uint32_t pos_x, a, b, accel;
};

Block fighter(const Horizontal& h) {
    Block b = used_object();
    put32(b, task_block::POS_X, h.pos_x);
    put32(b, task_block::AUX_VEL_X, h.a);
    put32(b, task_block::VEL_X, h.b);
    put32(b, task_block::AUX_ACCEL_X, h.accel);
    return b;
}

// Calls entry as a subroutine from the current state and checks its cost, the return and that
// the registers not named in `changed` (a bit per register, D0 = bit 0) kept their values.
void call_and_check(GameMachine& m, uint32_t entry, int64_t cycles, uint64_t instructions,
                    unsigned changed) {
    const std::vector<uint32_t> regs(cpu.m68k_regs, cpu.m68k_regs + 16);
    const int64_t cycles0 = cpu.cycles;
    const uint64_t instr0 = cpu.instr_count;
    ASSERT_TRUE(m.call(entry, 5000));
    EXPECT_EQ(cpu.cycles - cycles0, cycles);
    EXPECT_EQ(cpu.instr_count - instr0, instructions);
    for (int r = 0; r < 16; ++r) {
        if (!(changed >> r & 1)) {
            EXPECT_EQ(cpu.m68k_regs[r], regs[r]) << "register " << r;
        }
    }
}

constexpr unsigned D0 = 1u << 0, D1 = 1u << 1, A4 = 1u << 12;

// aux_x_motion_step called alone. The move is a + b when the velocities point different ways
// (zero counts as forward), else the one of larger magnitude; pos_x_copy follows pos_x always.
// Then a + accel is kept while it stays on a's side of zero (a's sign before the addition
// decides, and the signed test sees an overflowing sum as still positive), else both fields are
// cleared. D0 = a + accel, D1 = a ^ b; X = carry of the decay addition.
TEST(FighterMotionAuxStep, MoveAndDecay) {
    struct Case {
        const char* name;
        Horizontal in;
        uint32_t motion;
        bool kept;  // false: both fields cleared
        uint8_t ccr_out;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"forward, a larger", {0x00A08000, 0x00020000, 0x00010000, 0xFFFF0000}, 0x00020000, true, 0x10, 238, 16},
        {"back, b larger", {0x00A08000, 0xFFFE0000, 0xFFFD0000, 0x00010000}, 0xFFFD0000, true, 0x08, 258, 18},
        {"back, a larger", {0x00A08000, 0xFFFD0000, 0xFFFF0000, 0x00010000}, 0xFFFD0000, true, 0x08, 234, 16},
        {"forward, b larger, decays to zero", {0x00A08000, 0x00010000, 0x00030000, 0xFFFF0000}, 0x00030000, false, 0x14, 296, 19},
        {"opposite ways", {0x00A08000, 0x00020000, 0xFFFF0000, 0xFFFF0000}, 0x00010000, true, 0x10, 210, 13},
        {"both zero: only the copy", {0x00A08000, 0x00000000, 0x00000000, 0x00004000}, 0x00000000, true, 0x00, 238, 16},
        {"0.5 down by 1.0 goes below zero", {0x00A08000, 0x00008000, 0x00000000, 0xFFFF0000}, 0x00008000, false, 0x04, 268, 17},
        {"-0.5 up by 0.5 reaches zero", {0x00A08000, 0xFFFF8000, 0x00000000, 0x00008000}, 0xFFFF8000, false, 0x14, 238, 14},
        {"from zero a negative change clears", {0x00A08000, 0x00000000, 0x00010000, 0xFFFFC000}, 0x00010000, false, 0x04, 296, 19},
        {"equal and back: a", {0x00A08000, 0xFFFE0000, 0xFFFE0000, 0x00020000}, 0xFFFE0000, false, 0x14, 264, 17},
        {"position wraps", {0x7FFF8000, 0x00000000, 0x00010000, 0x00000100}, 0x00010000, true, 0x00, 266, 18},
        {"overflowing sum counts as positive", {0x00000000, 0x7FFF0000, 0x00000000, 0x00020000}, 0x7FFF0000, true, 0x08, 238, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameMachine m;
        const Block before = fighter(c.in);
        put_block(m, before);
        set_registers(m);
        set_ccr(m, 0x1F);

        call_and_check(m, AUX_X_MOTION_STEP, c.cycles, c.instructions, D0 | D1);

        const uint32_t decayed = c.in.a + c.in.accel;
        Block want = before;
        put32(want, task_block::POS_X, c.in.pos_x + c.motion);
        put32(want, task_block::POS_X_COPY, c.in.pos_x + c.motion);
        put32(want, task_block::AUX_VEL_X, c.kept ? decayed : 0);
        put32(want, task_block::AUX_ACCEL_X, c.kept ? c.in.accel : 0);
        expect_block(m, want);
        EXPECT_EQ(m.d(0), decayed);
        EXPECT_EQ(m.d(1), c.in.a ^ c.in.b);
        EXPECT_EQ(ccr(), c.ccr_out);
    }
}

// A velocity that starts at zero grows by a positive change on every step.
TEST(FighterMotionAuxStep, PositiveChangeFromZeroKeepsGrowing) {
    GameMachine m;
    put_block(m, fighter({0x00100000, 0x00000000, 0x00000000, 0x00004000}));
    set_registers(m);
    uint32_t pos_x = 0x00100000;
    for (uint32_t step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(m.call(AUX_X_MOTION_STEP, 1000));
        pos_x += 0x4000 * (step - 1);  // this step moves by the velocity before its decay
        EXPECT_EQ(m.read32(OBJECT + task_block::POS_X), pos_x);
        EXPECT_EQ(m.read32(OBJECT + task_block::AUX_VEL_X), 0x4000 * step);
        EXPECT_EQ(m.read32(OBJECT + task_block::AUX_ACCEL_X), 0x00004000u);
    }
}

// The routine is one block: its reads and writes in order, every long as two words, high word
// first, the additions to memory reading before they write.
TEST(FighterMotionAuxStep, BusAccessesInOrder) {
    GameMachine m;
    put_block(m, fighter({0x00A08000, 0x00020000, 0x00010000, 0xFFFF0000}));
    set_registers(m);
    m.a(7) = STACK_TOP - 4;
    m.write32(m.a(7), CALLER);

    access_log_begin();
    m.run_block(AUX_X_MOTION_STEP);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);
    EXPECT_EQ(m.pc(), CALLER);
    EXPECT_EQ(m.a(7), STACK_TOP);

    struct Access {
        uint8_t is_write;
        uint32_t offset, value;
    };
    using namespace task_block;
    const Access expected[] = {
        {0, AUX_VEL_X, 0x0002}, {0, AUX_VEL_X + 2, 0x0000},  // a
        {0, VEL_X, 0x0001},     {0, VEL_X + 2, 0x0000},      // b
        {0, VEL_X, 0x0001},     {0, VEL_X + 2, 0x0000},      // compared
        {0, POS_X, 0x00A0},     {0, POS_X + 2, 0x8000},      // pos_x += a
        {1, POS_X, 0x00A2},     {1, POS_X + 2, 0x8000},
        {0, POS_X, 0x00A2},     {0, POS_X + 2, 0x8000},      // copied
        {1, POS_X_COPY, 0x00A2}, {1, POS_X_COPY + 2, 0x8000},
        {0, AUX_VEL_X, 0x0002}, {0, AUX_VEL_X + 2, 0x0000},  // decay
        {0, AUX_ACCEL_X, 0xFFFF}, {0, AUX_ACCEL_X + 2, 0x0000},
        {1, AUX_VEL_X, 0x0001}, {1, AUX_VEL_X + 2, 0x0000},
    };
    ASSERT_EQ(count, std::size(expected) + 2);
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log[i].is_write, expected[i].is_write);
        EXPECT_EQ(log[i].size, 2);
        EXPECT_EQ(log[i].addr, OBJECT + expected[i].offset);
        EXPECT_EQ(log[i].value, expected[i].value);
    }
    EXPECT_EQ(log[count - 2].addr, STACK_TOP - 4);  // the return address
    EXPECT_EQ(log[count - 1].addr, STACK_TOP - 2);
}

// The whole fighter step with a decay in use: the horizontal move of the case "forward, a
// larger" (238 cycles, 16 instructions inside), then the depth and vertical moves. D0 ends as
// vel_height; X is the carry of the last addition made, which is the decay's when neither of the
// other velocities moves.
TEST(FighterMotionStep, DepthAndVerticalAfterTheHorizontalMove) {
    struct Case {
        const char* name;
        uint32_t pos_y, vel_y, height, vel_height;
        uint8_t ccr_out;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"no depth, no vertical move", 0x00500000, 0x00000000, 0x00010000, 0x00000000, 0x14, 352, 24},
        {"depth only", 0x00500000, 0x00008000, 0x00010000, 0x00000000, 0x04, 378, 25},
        {"vertical only", 0x00500000, 0x00000000, 0x00010000, 0xFFFF8000, 0x10, 406, 26},
        {"both, landing on zero", 0x00500000, 0xFFFF0000, 0x00008000, 0xFFFF8000, 0x14, 432, 27},
        {"both, the height's carry clear", 0x00500000, 0xFFFF0000, 0x00010000, 0x00004000, 0x00, 432, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameMachine m;
        Block before = fighter({0x00A08000, 0x00020000, 0x00010000, 0xFFFF0000});
        put32(before, task_block::POS_Y, c.pos_y);
        put32(before, task_block::VEL_Y, c.vel_y);
        put32(before, task_block::HEIGHT, c.height);
        put32(before, task_block::VEL_HEIGHT, c.vel_height);
        put_block(m, before);
        set_registers(m);
        set_ccr(m, 0x0F);

        call_and_check(m, FIGHTER_MOTION_STEP, c.cycles, c.instructions, D0 | D1);

        Block want = before;
        put32(want, task_block::POS_X, 0x00A28000);
        put32(want, task_block::POS_X_COPY, 0x00A28000);
        put32(want, task_block::AUX_VEL_X, 0x00010000);
        put32(want, task_block::POS_Y, c.pos_y + c.vel_y);
        put32(want, task_block::HEIGHT, c.height + c.vel_height);
        if (c.vel_height != 0) put32(want, task_block::HEIGHT_COPY, c.height + c.vel_height);
        expect_block(m, want);
        EXPECT_EQ(m.d(0), c.vel_height);
        EXPECT_EQ(m.d(1), 0x00030000u);
        EXPECT_EQ(ccr(), c.ccr_out);
    }
}

// With no change of the second velocity in use the step is the plain position step: the second
// velocity is neither applied nor changed, and pos_x_copy is refreshed only by a non-zero vel_x.
TEST(FighterMotionStep, NoDecayInUseIsThePlainPositionStep) {
    struct Case {
        const char* name;
        uint32_t vel_x, vel_y, vel_height;
        uint8_t ccr_in, ccr_out;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"nothing moves, X kept set", 0, 0, 0, 0x1B, 0x14, 120, 9},
        {"nothing moves, X kept clear", 0, 0, 0, 0x0B, 0x04, 120, 9},
        {"all three move", 0x00010000, 0x00008000, 0xFFFF0000, 0x00, 0x10, 254, 14},  // height carries
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameMachine m;
        Block before = fighter({0x00A08000, 0x00030000, c.vel_x, 0x00000000});
        put32(before, task_block::POS_X_COPY, 0x00123456);
        put32(before, task_block::POS_Y, 0x00500000);
        put32(before, task_block::VEL_Y, c.vel_y);
        put32(before, task_block::HEIGHT, 0x00200000);
        put32(before, task_block::HEIGHT_COPY, 0x00654321);
        put32(before, task_block::VEL_HEIGHT, c.vel_height);
        put_block(m, before);
        set_registers(m);
        set_ccr(m, c.ccr_in);

        call_and_check(m, FIGHTER_MOTION_STEP, c.cycles, c.instructions, D0);

        Block want = before;
        if (c.vel_x != 0) {
            put32(want, task_block::POS_X, 0x00A08000 + c.vel_x);
            put32(want, task_block::POS_X_COPY, 0x00A08000 + c.vel_x);
        }
        put32(want, task_block::POS_Y, 0x00500000 + c.vel_y);
        if (c.vel_height != 0) {
            put32(want, task_block::HEIGHT, 0x00200000 + c.vel_height);
            put32(want, task_block::HEIGHT_COPY, 0x00200000 + c.vel_height);
        }
        expect_block(m, want);
        EXPECT_EQ(m.d(0), c.vel_height);
        EXPECT_EQ(ccr(), c.ccr_out);
    }
}

// The entries of fighter_motion_step other than its start. $00ECF2 ends exactly as a call at
// $00ECFA does; $00ED00 ORs a long at A2 and joins the return point; $00ED04 steps A4 back by one
// and joins the depth addition with D0 as found, so the later word accesses land on the even
// addresses below the odd ones.
TEST(FighterMotionStep, EntriesBeforeAndInsideTheCall) {
    constexpr uint32_t LONG_AT_A2 = 0x100800;
    {
        SCOPED_TRACE("$00ECF2");
        GameMachine m;
        Block before = fighter({0x00A08000, 0x00020000, 0x00010000, 0xFFFF0000});
        put32(before, task_block::VEL_Y, 0);
        put32(before, task_block::VEL_HEIGHT, 0);
        put_block(m, before);
        set_registers(m);
        Block want = before;
        put32(want, task_block::POS_X, 0x00A28000);
        put32(want, task_block::POS_X_COPY, 0x00A28000);
        put32(want, task_block::AUX_VEL_X, 0x00010000);
        call_and_check(m, 0x00ECF2, 16 + 352, 2 + 24, D0 | D1);
        expect_block(m, want);
        EXPECT_EQ(m.d(0), 0u);
        EXPECT_EQ(ccr(), 0x14);
    }
    {
        SCOPED_TRACE("$00ED00");
        GameMachine m;
        Block before = used_object();
        put32(before, task_block::VEL_Y, 0);
        put32(before, task_block::VEL_HEIGHT, 0);
        put_block(m, before);
        m.write32(LONG_AT_A2, 0x80000001);
        set_registers(m);
        m.a(2) = LONG_AT_A2;
        set_ccr(m, 0x1F);
        call_and_check(m, 0x00ED00, 28 + 26 + 26 + 16, 1 + 2 + 2 + 1, D0);
        expect_block(m, before);
        EXPECT_EQ(m.read32(LONG_AT_A2), 0xE1000025u);
        EXPECT_EQ(m.d(0), 0u);
        EXPECT_EQ(ccr(), 0x14);
    }
    {
        SCOPED_TRACE("$00ED04");
        GameMachine m;
        const Block before = used_object();
        put_block(m, before);
        const uint8_t byte_before = 0x41;
        m.write8(OBJECT - 1, byte_before);
        set_registers(m);
        m.d(0) = 0x00010002;
        call_and_check(m, 0x00ED04, 18 + 20 + 24 + 80 + 16, 2 + 1 + 4 + 1, D0 | A4);
        EXPECT_EQ(m.a(4), OBJECT - 1);
        EXPECT_EQ(m.read8(OBJECT - 1), byte_before | 0x2C);
        // A4 + 36 -> +34; A4 + 60 -> +58; A4 + 40 -> +38; A4 + 48 -> +46.
        Block want = before;
        put32(want, 34, get32(before, 34) + 0x00010002);
        const uint32_t vertical = get32(before, 58);
        put32(want, 38, get32(before, 38) + vertical);
        put32(want, 46, get32(want, 38));
        expect_block(m, want);
        EXPECT_EQ(m.d(0), vertical);
    }
}

// The entries of aux_x_motion_step other than its start, each with the registers and flags it is
// entered with. Fields: a = $00020000, b = $00010000, change = $FFFF0000, pos_x = $00A08000.
TEST(FighterMotionAuxStep, ResumeAndInsideEntries) {
    struct Extra {
        uint32_t address;
        uint8_t or_value;
    };
    struct Case {
        uint32_t entry;
        uint32_t d0_in;
        uint8_t ccr_in;
        std::optional<uint32_t> motion;  // none: pos_x and its copy are not touched
        std::optional<Extra> extra;      // a byte ORed outside the horizontal fields
        uint32_t d0_out;
        bool kept;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        // Byte at A0 + $4E75, the NOP, then the whole routine: "forward, a larger".
        {0x00ED20, 0x12345678, 0x00, 0x00020000, Extra{0x100800 + 0x4E75, 0x30}, 0x00010000, true, 24 + 238, 2 + 16},
        // LT on the flags at entry: D0 + b.
        {0x00ED32, 0x00001234, 0x08, 0x00011234, std::nullopt, 0x00010000, true, 28 + 68 + 74, 2 + 3 + 5},
        // GE at entry (N = V = 1): D0 tested and compared with b, which is larger.
        {0x00ED32, 0x00000100, 0x0A, 0x00010000, std::nullopt, 0x00010000, true, 84 + 68 + 74, 7 + 3 + 5},
        // D0 < 0 and at or below b: D0 itself.
        {0x00ED36, 0xFFFF0000, 0x00, 0xFFFF0000, std::nullopt, 0x00010000, true, 4 + 10 + 18 + 10 + 68 + 74, 4 + 3 + 5},
        // The branch to the move with D0 as found.
        {0x00ED48, 0x00000003, 0x00, 0x00000003, std::nullopt, 0x00010000, true, 10 + 68 + 74, 1 + 3 + 5},
        // Byte at A4 + 32 + D0.W (-2 here), then the copy; pos_x itself stays.
        {0x00ED58, 0x0000FFFE, 0x00, 0x00000000, Extra{OBJECT + 30, 0xAC}, 0x00010000, true, 22 + 28 + 16 + 74, 1 + 2 + 5},
        // The decay alone.
        {0x00ED64, 0x00000000, 0x00, std::nullopt, std::nullopt, 0x00010000, true, 16 + 74, 1 + 5},
        // The decay addition on D0 as found: 0.5 - 1.0 clears.
        {0x00ED6C, 0x00008000, 0x00, std::nullopt, std::nullopt, 0xFFFF8000, false, 18 + 10 + 24 + 24 + 16, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "entry $" << std::hex << c.entry << " ccr $" << int{c.ccr_in});
        GameMachine m;
        const Block before = fighter({0x00A08000, 0x00020000, 0x00010000, 0xFFFF0000});
        put_block(m, before);
        set_registers(m);
        m.a(0) = 0x100800;
        m.d(0) = c.d0_in;
        set_ccr(m, c.ccr_in);
        uint8_t extra_before = 0;
        if (c.extra && (c.extra->address < OBJECT || c.extra->address >= OBJECT + task_block::SIZE)) {
            extra_before = 0x41;
            m.write8(c.extra->address, extra_before);
        }

        const bool whole_routine = c.entry < AUX_X_MOTION_STEP;  // runs into its start: D1 = a ^ b
        call_and_check(m, c.entry, c.cycles, c.instructions, whole_routine ? D0 | D1 : D0);
        if (whole_routine) {
            EXPECT_EQ(m.d(1), 0x00030000u);
        }

        Block want = before;
        if (c.motion) {
            put32(want, task_block::POS_X, 0x00A08000 + *c.motion);
            put32(want, task_block::POS_X_COPY, 0x00A08000 + *c.motion);
        }
        put32(want, task_block::AUX_VEL_X, c.kept ? c.d0_out : 0);
        put32(want, task_block::AUX_ACCEL_X, c.kept ? 0xFFFF0000 : 0);
        if (c.extra && c.extra->address >= OBJECT && c.extra->address < OBJECT + task_block::SIZE) {
            want[c.extra->address - OBJECT] |= c.extra->or_value;
        } else if (c.extra) {
            EXPECT_EQ(m.read8(c.extra->address), extra_before | c.extra->or_value);
        }
        expect_block(m, want);
        EXPECT_EQ(m.d(0), c.d0_out);
    }
}

}  // namespace
