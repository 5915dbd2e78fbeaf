// The operations of translated code on a few cases each, through the routine contract of the
// hand-written routines (flags in the processor state).
#include "translated/runtime/handwritten.h"

#include <gtest/gtest.h>

#include "bus_fixture.h"

namespace {

// The order X, N, Z, V, C is that of the low five bits of the status register, and the braces in
// the case tables below rely on it.
struct Flags {
    int x, n, z, v, c;
};

Flags flags() {
    const uint8_t* f = cpu.m68k_flags;
    return {f[FLAG_X], f[FLAG_N], f[FLAG_Z], f[FLAG_V], f[FLAG_C]};
}

// Writes just the condition codes; S, T and the interrupt mask keep whatever the state held.
void set_flags(Flags in) {
    uint8_t* f = cpu.m68k_flags;
    f[FLAG_X] = static_cast<uint8_t>(in.x);
    f[FLAG_N] = static_cast<uint8_t>(in.n);
    f[FLAG_Z] = static_cast<uint8_t>(in.z);
    f[FLAG_V] = static_cast<uint8_t>(in.v);
    f[FLAG_C] = static_cast<uint8_t>(in.c);
}

// Flags are compared one at a time, so a failure names the flag that differs.
void expect_flags(Flags want) {
    Flags got = flags();
    EXPECT_EQ(got.x, want.x) << "X";
    EXPECT_EQ(got.n, want.n) << "N";
    EXPECT_EQ(got.z, want.z) << "Z";
    EXPECT_EQ(got.v, want.v) << "V";
    EXPECT_EQ(got.c, want.c) << "C";
}

// One operation on the processor state's flags, as a hand-written routine's contract runs it.
template <class Op>
uint32_t on_state_flags(Op op) {
    // The operation works on the local copy f, so its flags reach the processor state only through
    // the store below; without that, expect_flags would still see the flags set before it.
    TrFlags f = tr_load_flags();
    uint32_t r = op(f);
    tr_store_flags(f);
    return r;
}

}  // namespace

TEST(TranslatedOperations, AddSubCmp) {
    enum Op { ADD8, ADD16, ADD32, SUB8, SUB16, SUB32, CMP8, CMP32 };
    struct Case {
        Op op;
        uint32_t a, b;  // add: a + b; sub/cmp: src a, dst b
        Flags before;
        uint32_t result;
        Flags after;
    };
    // Subtraction is b - a. SUB16 of 1 from 0x8000 gives 0x7FFF: no borrow, but the sign flips
    // from negative to positive, so V alone is set. CMP32 computes 0x7FFFFFFF - 0x80000000 =
    // 0xFFFFFFFF, which borrows and overflows, setting N, V and C.
    const Case cases[] = {
        {ADD8, 0x7F, 0x01, {0, 0, 0, 0, 0}, 0x80, {0, 1, 0, 1, 0}},
        {ADD8, 0xFF, 0x01, {0, 0, 0, 0, 0}, 0x00, {1, 0, 1, 0, 1}},
        {ADD8, 0x1FF, 0x101, {0, 0, 0, 0, 0}, 0x00, {1, 0, 1, 0, 1}},  // only the low byte counts
        {ADD16, 0x8000, 0x8000, {0, 0, 0, 0, 0}, 0x0000, {1, 0, 1, 1, 1}},
        {ADD32, 0xFFFFFFFF, 2, {0, 0, 0, 0, 0}, 1, {1, 0, 0, 0, 1}},
        {ADD32, 0x7FFFFFFF, 1, {0, 0, 0, 0, 0}, 0x80000000, {0, 1, 0, 1, 0}},
        {SUB16, 0x0001, 0x8000, {1, 0, 0, 0, 1}, 0x7FFF, {0, 0, 0, 1, 0}},
        {SUB16, 0x0001, 0x0000, {0, 0, 0, 0, 0}, 0xFFFF, {1, 1, 0, 0, 1}},
        {SUB8, 0x05, 0x05, {1, 1, 0, 1, 1}, 0x00, {0, 0, 1, 0, 0}},
        {SUB32, 1, 0x80000000, {0, 0, 0, 0, 0}, 0x7FFFFFFF, {0, 0, 0, 1, 0}},
        {CMP8, 0x02, 0x01, {0, 0, 0, 0, 0}, 0, {0, 1, 0, 0, 1}},  // X left alone
        {CMP8, 0x01, 0x01, {1, 0, 0, 0, 0}, 0, {1, 0, 1, 0, 0}},
        {CMP32, 0x80000000, 0x7FFFFFFF, {0, 0, 0, 0, 0}, 0, {0, 1, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "op " << c.op << " " << std::hex << c.a << "," << c.b);
        set_flags(c.before);
        // Compares yield no result, so r stays 0 and their rows expect 0.
        uint32_t r = 0;
        switch (c.op) {
            case ADD8: r = add<8>(c.a, c.b); break;
            case ADD16: r = add<16>(c.a, c.b); break;
            case ADD32: r = add<32>(c.a, c.b); break;
            // The subtractions take their flags as an argument and so need the load and store
            // around them; add and compare update the processor state directly.
            case SUB8: r = on_state_flags([&](TrFlags& f) { return tr_sub<8>(f, c.a, c.b); }); break;
            case SUB16: r = on_state_flags([&](TrFlags& f) { return tr_sub<16>(f, c.a, c.b); }); break;
            case SUB32: r = on_state_flags([&](TrFlags& f) { return tr_sub<32>(f, c.a, c.b); }); break;
            case CMP8: compare<8>(c.a, c.b); break;
            case CMP32: compare<32>(c.a, c.b); break;
        }
        EXPECT_EQ(r, c.result);
        expect_flags(c.after);
    }
}

// The generated code reduces a register count modulo 64 before the shift.
TEST(TranslatedOperations, WordShiftsByRegisterCount) {
    struct Case {
        bool left;
        uint32_t value, count;
        uint32_t result;
        Flags after;  // X starts at 1 in every case
    };
    // C and X take the last bit shifted out. Shifting 0x8001 left by 16 pushes out bit 0 last, so
    // both are 1 although the result is 0; by 17 a zero follows it and both are 0.
    const Case cases[] = {
        {true, 0x8001, 1, 0x0002, {1, 0, 0, 0, 1}},
        {true, 0x8001, 16, 0x0000, {1, 0, 1, 0, 1}},
        {true, 0x8000, 16, 0x0000, {0, 0, 1, 0, 0}},
        {true, 0x8001, 17, 0x0000, {0, 0, 1, 0, 0}},
        {true, 0x8001, 64, 0x8001, {1, 1, 0, 0, 0}},  // count 0: X kept, C cleared
        {true, 0x0001, 65, 0x0002, {0, 0, 0, 0, 0}},
        {true, 0x4000, 1, 0x8000, {0, 1, 0, 0, 0}},
        {false, 0x0001, 1, 0x0000, {1, 0, 1, 0, 1}},
        {false, 0x8000, 16, 0x0000, {1, 0, 1, 0, 1}},
        {false, 0xFFFF8000, 15, 0x0001, {0, 0, 0, 0, 0}},  // upper bits of the value are ignored
        {false, 0x8000, 0, 0x8000, {1, 1, 0, 0, 0}},
        {false, 0xFFFF, 40, 0x0000, {0, 0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.left ? "lsl " : "lsr ") << std::hex << c.value
                                        << " by " << std::dec << c.count);
        // V and C start set so that the shift has to clear them, and X starts set so that a count
        // of 0 can be seen to keep it.
        set_flags({1, 0, 0, 1, 1});
        uint32_t r = on_state_flags([&](TrFlags& f) {
            // The mask turns 64 into 0 and 65 into 1, but leaves 40, which still shifts out the
            // whole word.
            return c.left ? tr_lsl<16>(f, c.value, c.count & 63) : tr_lsr<16>(f, c.value, c.count & 63);
        });
        EXPECT_EQ(r, c.result);
        expect_flags(c.after);
    }
}

TEST(TranslatedOperations, Bcd) {
    struct Case {
        bool add;
        uint32_t src, dst;
        Flags before;
        uint32_t result;
        int x_after, z_after;
    };
    // Bytes hold two decimal digits, and X takes part as carry or borrow: 45 + 55 = 100 leaves
    // 0x00 with X set, and 10 - 00 - 1 gives 0x09. A zero result leaves Z as it was and a nonzero
    // one clears it, so a chain of bytes ends with Z set only if all of them were zero.
    const Case cases[] = {
        {true, 0x45, 0x55, {0, 0, 1, 0, 0}, 0x00, 1, 1},  // Z kept when the result is 0
        {true, 0x45, 0x55, {0, 0, 0, 0, 0}, 0x00, 1, 0},
        {true, 0x09, 0x01, {0, 0, 1, 0, 0}, 0x10, 0, 0},
        {true, 0x99, 0x00, {1, 0, 1, 0, 0}, 0x00, 1, 1},
        {false, 0x01, 0x00, {0, 0, 1, 0, 0}, 0x99, 1, 0},
        {false, 0x01, 0x01, {0, 0, 1, 0, 0}, 0x00, 0, 1},
        {false, 0x00, 0x10, {1, 0, 1, 0, 0}, 0x09, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.add ? "abcd " : "sbcd ") << std::hex << c.src << ","
                                        << c.dst);
        set_flags(c.before);
        uint32_t r = on_state_flags(
            [&](TrFlags& f) { return c.add ? tr_abcd(f, c.src, c.dst) : tr_sbcd(f, c.src, c.dst); });
        EXPECT_EQ(r, c.result);
        // N and V are left out because the 68000 leaves them undefined after decimal arithmetic. C
        // is compared with x_after since both receive the same decimal carry.
        EXPECT_EQ(flags().x, c.x_after);
        EXPECT_EQ(flags().c, c.x_after);
        EXPECT_EQ(flags().z, c.z_after);
    }
}

TEST(TranslatedOperations, MemoryAndStack) {
    BusFixture machine;
    write32(0x10FFFE, 0xA1B2C3D4);
    EXPECT_EQ(read16(0x10FFFE), 0xA1B2u);
    // The low half crosses $110000 and lands at the start of work RAM through its mirror.
    EXPECT_EQ(read16(0x100000), 0xC3D4u);
    EXPECT_EQ(read32(0x10FFFE), 0xA1B2C3D4u);
    // Values wider than the access are cut to its size: 0x1FF stores 0xFF, and 0x12345 stores
    // 0x2345, at the even address below $100007.
    write8(0x100005, 0x1FF);
    EXPECT_EQ(read8(0x100005), 0xFFu);
    write16(0x100007, 0x12345);
    EXPECT_EQ(read16(0x100006), 0x2345u);
    cpu.m68k_regs[REG_A7] = 0x10F000;
    // The push lowers A7 by 4 before storing, so the long sits at the new A7, and the pop restores
    // the pointer.
    push32(0xDEADBEEF);
    EXPECT_EQ(cpu.m68k_regs[REG_A7], 0x10EFFCu);
    EXPECT_EQ(read32(0x10EFFC), 0xDEADBEEFu);
    EXPECT_EQ(pop32(), 0xDEADBEEFu);
    EXPECT_EQ(cpu.m68k_regs[REG_A7], 0x10F000u);
    cpu.m68k_flags[FLAG_S] = 1;
    cpu.m68k_flags[FLAG_MASK] = 5;
    cpu.m68k_flags[FLAG_Z] = 1;
    // S contributes $2000, mask 5 $0500 and Z $0004; the other bits are 0 because the fixture
    // cleared the state.
    EXPECT_EQ(tr_sr(tr_load_flags()), 0x2504u);
}
