// Fixed-point trigonometry: the rounded signed product, the split product, the sine and cosine
// multiplies over their tables (signs, the factors 0 and 1, the quarter turn, the 512-step
// angle), and the angle and length of a vector with its halvings and quadrant mirroring.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

// Each test loads arguments into the machine's data registers, calls a routine by its address and
// compares the registers it leaves with values worked out in C++. The two sine routines and the
// fine-table one are expected to end in the same rounded product that the first tests check alone,
// so rounded_product serves both groups. For table-driven routines the test first patches
// patterned tables over the ROM, so a result shows which entry was read.
constexpr uint32_t MUL_LONG_BY_WORD_SIGNED = 0x072B5A;
constexpr uint32_t MUL_SPLIT_LONG_BY_WORD = 0x072B82;
constexpr uint32_t MULTIPLY_BY_COSINE = 0x072B8C;
constexpr uint32_t MULTIPLY_BY_SINE = 0x072B90;
constexpr uint32_t MULTIPLY_BY_SINE_TABLE = 0x072BC0;
constexpr uint32_t ANGLE_FROM_DELTA = 0x072DEE;

constexpr uint32_t SINE_TABLE = 0xC04000;
constexpr uint32_t FINE_SINE_TABLE = 0x072BEE;
constexpr uint32_t VECTOR_LENGTH_TABLE = 0xC03000;
constexpr uint32_t VECTOR_ANGLE_TABLE = 0xC02000;

// The rounded product as stated: sign(v) x ((|v| x m + $8000) >> 16).
uint32_t rounded_product(uint32_t value, uint16_t m) {
    // Widening to 64 bits first lets $80000000 be negated to its true magnitude of 2^31, which an
    // int32_t cannot hold.
    int64_t v = static_cast<int32_t>(value);
    uint64_t magnitude = static_cast<uint64_t>(v < 0 ? -v : v);
    // The half is added to the magnitude, before the sign returns, so ties move away from zero: 3
    // x $8000 + $8000 = $20000 gives 2, and -3 gives -2.
    uint64_t product = (magnitude * m + 0x8000) >> 16;
    return static_cast<uint32_t>(v < 0 ? -static_cast<int64_t>(product) : static_cast<int64_t>(product));
}

uint32_t call_mul(GameMachine& m, uint32_t value, uint16_t factor) {
    m.d(0) = value;
    // The filled high word would spoil the product if the routine multiplied by more than the low
    // word of D1. The call below uses EXPECT_TRUE because a fatal ASSERT cannot be used in a
    // function that returns a value.
    m.d(1) = 0xABCD0000u | factor;
    EXPECT_TRUE(m.call(MUL_LONG_BY_WORD_SIGNED));
    return m.d(0);
}

TEST(MulLongByWordSigned, RoundsHalvesAwayFromZero) {
    struct Case {
        uint32_t value;
        uint16_t factor;
        uint32_t product;
    };
    const Case cases[] = {
        {0x00010000, 0x8000, 0x00008000}, {0xFFFF0000, 0x8000, 0xFFFF8000},
        {3, 0x8000, 2},                   {static_cast<uint32_t>(-3), 0x8000, static_cast<uint32_t>(-2)},
        {1, 0x8000, 1},                   {0xFFFFFFFF, 0x8000, 0xFFFFFFFF},
        {0, 0x8000, 0},                   {0x7FFFFFFF, 0xFFFF, 0x7FFF7FFF},
        {0x80000000, 0xFFFF, 0x80008000},
    };
    GameMachine m;
    for (const Case& c : cases) EXPECT_EQ(call_mul(m, c.value, c.factor), c.product) << std::hex << c.value;
}

TEST(MulLongByWordSigned, MatchesTheStatedFormulaAndKeepsTheEntryFlagsInD3) {
    GameMachine m;
    // With a fixed seed the generator yields the same 200 pairs on each run, so a failure can be
    // repeated.
    std::mt19937 random(7);
    for (int i = 0; i < 200; ++i) {
        uint32_t value = random();
        uint16_t factor = static_cast<uint16_t>(random());
        set_ccr(m, 0x10);  // X set: it must come back in the image and stay
        m.d(3) = 0x55550000;
        m.d(0) = value;
        m.d(1) = 0xABCD0000u | factor;
        std::vector<uint32_t> before = registers();
        ASSERT_TRUE(m.call(MUL_LONG_BY_WORD_SIGNED));
        ASSERT_EQ(m.d(0), rounded_product(value, factor)) << std::hex << value << " " << factor;
        EXPECT_EQ(m.d(3) >> 16, 0x5555u) << "only the low word of D3 changes";
        // These are the flags of D0 as passed in, not of the product: a negative value gives $18,
        // zero $14, a positive one $10.
        EXPECT_EQ(m.d(3) & 0x1F, 0x10u | ((value >> 31) << 3) | (value == 0 ? 4u : 0u))
            << "X as it was, N and Z of D0, V and C clear";
        // D1 is not in the list, so it must come back whole, including its filled high word.
        expect_registers_kept(before, {0, 2, 3});
    }
}

TEST(MulSplitLongByWord, AddsTheExchangedHighProductToTheLowOne) {
    struct Case {
        uint16_t h, l, m;
    };
    const Case cases[] = {{0x0001, 0x0002, 12}, {0x1234, 0xFFFF, 12}, {0x2000, 0x8000, 12}, {0xFFFF, 0xFFFF, 0xFFFF}};
    GameMachine m;
    for (const Case& c : cases) {
        // The high words are filler that must not reach the products, since only the low words are
        // factors.
        m.d(0) = 0x77770000u | c.h;
        m.d(1) = 0x88880000u | c.l;
        m.d(2) = 0x99990000u | c.m;
        ASSERT_TRUE(m.call(MUL_SPLIT_LONG_BY_WORD));
        uint32_t high = static_cast<uint32_t>(c.h) * c.m;
        uint32_t low = static_cast<uint32_t>(c.l) * c.m;
        // The sum wraps at 32 bits. For $1234, $FFFF and 12, high is $DA70, exchanged to
        // $DA700000, and low is $BFFF4, giving $DA7BFFF4. With $2000 the high product $18000
        // overflows its word, and the carried 1 lands in bit 0.
        uint32_t want = (high << 16 | high >> 16) + low;
        EXPECT_EQ(m.d(0), want) << std::hex << c.h << " " << c.l << " " << c.m;
        EXPECT_EQ(m.d(1), low);
        EXPECT_EQ(m.flag(FLAG_Z) != 0, want == 0);
        EXPECT_EQ(m.flag(FLAG_N) != 0, (want >> 31) != 0);
    }
}

// Table words: entry i holds a factor of our choosing; entries 3, 200 and $80 hold the special
// factors 1 and 0 where the cases need them.
uint16_t sine_word(int i) { return i == 3 || i == 200 ? 1 : i == 4 ? 0 : static_cast<uint16_t>(0x1000 + i * 0xA1); }
// The largest word is $2345 + 255 x $77 = 39374, so nothing wraps and each entry differs from the
// others.
uint16_t fine_word(int i) { return i == 5 ? 1 : static_cast<uint16_t>(0x2345 + i * 0x77); }

void place_sine_tables(GameMachine& m) {
    for (int i = 0; i < 256; ++i) {
        m.patch_rom(SINE_TABLE + 2 * static_cast<uint32_t>(i), {sine_word(i)});
        m.patch_rom(FINE_SINE_TABLE + 2 * static_cast<uint32_t>(i), {fine_word(i)});
    }
}

struct SineCase {
    const char* what;
    uint32_t routine;
    uint32_t d1;
    uint32_t value;
    uint16_t factor;  // the table word read
    bool negative;    // the sign applied before the product
};

TEST(MultiplyBySine, TakesTheTableWordWithTheSignOfTheAngle) {
    // The plain sine takes the low byte of D1 as entry and bit 7 as sign; the cosine adds $40
    // first, so $C0 wraps to 0. The fine table uses nine bits: the low byte is the entry and bit 8
    // the sign, so $0280 reads as $0080.
    const SineCase cases[] = {
        {"sine of 10", MULTIPLY_BY_SINE, 0xFFFFFF0A, 0x00123456, sine_word(10), false},
        {"sine of $8A: the second half turn", MULTIPLY_BY_SINE, 0x0000008A, 0x00123456, sine_word(0x8A), true},
        {"factor 1 with the sign bit: -D0 unrounded", MULTIPLY_BY_SINE, 200, 0x00012345, 1, true},
        {"factor 1 without it", MULTIPLY_BY_SINE, 3, 0x00012345, 1, false},
        {"factor 0 gives 0 whatever the sign", MULTIPLY_BY_SINE, 4, 0xFFFF1234, 0, false},
        {"cosine of $C0 reads angle 0", MULTIPLY_BY_COSINE, 0x000000C0, 0x00400000, sine_word(0), false},
        {"cosine of $40 reads 128, negative", MULTIPLY_BY_COSINE, 0x12345640, 0x00400000, sine_word(128), true},
        {"fine table: $0180 is entry $80, negative", MULTIPLY_BY_SINE_TABLE, 0x0180, 0x00200000, fine_word(0x80), true},
        {"fine table: $0280 as $0080", MULTIPLY_BY_SINE_TABLE, 0x0280, 0x00200000, fine_word(0x80), false},
        {"fine table: factor 1", MULTIPLY_BY_SINE_TABLE, 0xFFFFFE05, 0x00200003, 1, false},
    };
    for (const SineCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        place_sine_tables(m);
        m.a(6) = 0x00ABCDEF;
        m.d(0) = c.value;
        m.d(1) = c.d1;
        ASSERT_TRUE(m.call(c.routine));
        uint32_t signed_value = c.negative ? 0u - c.value : c.value;
        // A table word of 1 stands for the whole value, not 1/65536: $12345 must come back
        // unchanged, where the rounded product would give 1.
        uint32_t want = c.factor == 0 ? 0 : c.factor == 1 ? signed_value : rounded_product(signed_value, c.factor);
        EXPECT_EQ(m.d(0), want);
        EXPECT_EQ(m.d(1), c.factor) << "D1 is the table word as a whole long";
        EXPECT_EQ(m.a(6), c.routine == MULTIPLY_BY_SINE_TABLE ? 0x00ABCDEFu : SINE_TABLE);
    }
}

// Vector tables: length and angle bytes of our choosing for each index.
uint8_t length_byte(uint32_t index) { return static_cast<uint8_t>(index * 5 + 3); }
// The odd multipliers here and in length_byte make any 256 consecutive entries distinct, so
// reading a neighbouring column or row changes the result.
uint8_t angle_byte(uint32_t index) { return static_cast<uint8_t>(index * 11 + 7); }

void place_vector_tables(GameMachine& m) {
    for (uint32_t i = 0; i < 4096; i += 2) {
        // ROM is patched in big-endian words, so the even index goes into the high byte.
        m.patch_rom(VECTOR_LENGTH_TABLE + i, {static_cast<uint16_t>(length_byte(i) << 8 | length_byte(i + 1))});
        m.patch_rom(VECTOR_ANGLE_TABLE + i, {static_cast<uint16_t>(angle_byte(i) << 8 | angle_byte(i + 1))});
    }
}

TEST(AngleFromDelta, HalvesMirrorsAndScalesAsStated) {
    struct Case {
        const char* what;
        uint32_t px, py, qx, qy;  // 16.16
        uint32_t x, index, quadrant, halvings;
    };
    // The delta is Q - P. Both whole magnitudes are halved together until they are below 64, then
    // index = y x 64 + x. For (1000, 700), four halvings give 62 and 43, so index 2814. Quadrant
    // adds 1 for negative y and 2 for negative x, taken from the full fraction, so (-0.5, -0.25)
    // still gives 3.
    const Case cases[] = {
        {"(3.5, 0)", 0x00010000, 0x00020000, 0x00048000, 0x00020000, 3, 3, 0, 0},
        {"(-100, 0)", 0x00640000, 0, 0, 0, 50, 50, 2, 1},
        {"(0, -64)", 0, 0x00400000, 0, 0, 0, 2048, 1, 1},
        {"P = Q", 0x12345678, 0x9ABC0000, 0x12345678, 0x9ABC0000, 0, 0, 0, 0},
        {"(-0.5, -0.25): index 0, mirrored", 0x00008000, 0x00004000, 0, 0, 0, 0, 3, 0},
        {"(1000, 700): four halvings", 0, 0, 1000 << 16, 700 << 16, 1000 >> 4, (700 >> 4) * 64 + (1000 >> 4), 0, 4},
        {"from 32767 to -32767: a magnitude of 65534, ten halvings", 0x7FFF0000, 0, 0x80010000, 0x00010000,
         65534 >> 10, 65534 >> 10, 2, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        place_vector_tables(m);
        m.d(0) = c.px;
        m.d(1) = c.py;
        m.d(2) = c.qx;
        m.d(3) = c.qy;
        ASSERT_TRUE(m.call(ANGLE_FROM_DELTA));
        uint8_t a = angle_byte(c.index);
        // A full turn is 256, so byte arithmetic wraps as angles do. For (-100, 0), entry 50 holds
        // 45 and quadrant 2 gives 128 - 45 = 83.
        const uint8_t mirrored[] = {a, static_cast<uint8_t>(-a), static_cast<uint8_t>(128 - a),
                                    static_cast<uint8_t>(128 + a)};
        EXPECT_EQ(m.d(0), mirrored[c.quadrant]);
        // The shift undoes the halvings, and the length lands in the high word as 16.16 without a
        // fraction: for (-100, 0), byte 253 shifted once is 506, or $01FA0000.
        EXPECT_EQ(m.d(1), static_cast<uint32_t>(static_cast<uint16_t>(length_byte(c.index) << c.halvings)) << 16);
        EXPECT_EQ(m.d(2), c.x);
        EXPECT_EQ(m.d(3), c.index);
        EXPECT_EQ(m.d(4), c.quadrant);
        EXPECT_EQ(m.a(6), VECTOR_ANGLE_TABLE);
    }
}

}  // namespace
