// test_box_overlap: the depth test, the strict height and width bounds, the 8-bit height
// difference, the mirror rule of each side and the scaling by A4's size byte; then the starts
// inside its instructions and the entries that branch on the flags found at entry.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t TEST_BOX_OVERLAP = 0x00F490;
constexpr uint32_t CURRENT = 0x100800, OTHER = 0x100500;  // A4, A3
constexpr uint32_t CURRENT_RECORD = 0x102000, OTHER_RECORD = 0x102100;  // A2, A1
constexpr uint32_t FAIL = 0xFFFFFFFF;

struct Side {
    int16_t x = 100, depth = 50, height = 0;
    uint16_t frame_word = 0;     // +106: only its sign is looked at
    uint8_t not_mirrored = 0;    // +113: only bit 0
    int8_t top = 10, bottom = -10, left = -5, right = 5;
};

// Two boxes 20 apart on x, level and at the same depth: they meet. A4's scale byte $FF leaves
// the offsets as they are.
struct Scene {
    Side current, other{.x = 120};
    uint8_t scale = 0xFF;
};

void place(GameMachine& m, uint32_t block, uint32_t record, const Side& s) {
    m.write16(block + 32, static_cast<uint16_t>(s.x));
    m.write16(block + 36, static_cast<uint16_t>(s.depth));
    m.write16(block + 40, static_cast<uint16_t>(s.height));
    m.write16(block + 106, s.frame_word);
    m.write8(block + 113, s.not_mirrored);
    m.write8(record + 1, static_cast<uint8_t>(s.top));
    m.write8(record + 2, static_cast<uint8_t>(s.bottom));
    m.write8(record + 3, static_cast<uint8_t>(s.left));
    m.write8(record + 4, static_cast<uint8_t>(s.right));
}

void set_up(GameMachine& m, const Scene& scene) {
    place(m, CURRENT, CURRENT_RECORD, scene.current);
    place(m, OTHER, OTHER_RECORD, scene.other);
    m.write8(CURRENT + 115, scene.scale);
    m.a(4) = CURRENT;
    m.a(3) = OTHER;
    m.a(2) = CURRENT_RECORD;
    m.a(1) = OTHER_RECORD;
}

Scene with(void (*change)(Scene&)) {
    Scene s;
    change(s);
    return s;
}

TEST(TestBoxOverlap, AnswersByTheStrictBoundsOfBothBoxes) {
    struct Case { const char* what; Scene scene; uint32_t d0; };
    const Case cases[] = {
        {"boxes 20 apart meet", Scene{}, 0},
        {"other depth", with([](Scene& s) { s.other.depth = 51; }), FAIL},
        // Width bounds: A4.x - 40 < A3.x < A4.x + 40.
        {"x on the right bound", with([](Scene& s) { s.other.x = 140; }), FAIL},
        {"x inside the right bound", with([](Scene& s) { s.other.x = 139; }), 0},
        {"x on the left bound", with([](Scene& s) { s.other.x = 60; }), FAIL},
        {"x inside the left bound", with([](Scene& s) { s.other.x = 61; }), 0},
        {"same place", with([](Scene& s) { s.other.x = 100; }), 0},
        // Height bounds: A4.height - 80 < A3.height < A4.height + 80.
        {"height on the upper bound", with([](Scene& s) { s.other.height = 80; }), FAIL},
        {"height inside the upper bound", with([](Scene& s) { s.other.height = 79; }), 0},
        {"height on the lower bound", with([](Scene& s) { s.current.height = 80; }), FAIL},
        {"height above, inside", with([](Scene& s) { s.current.height = 79; }), 0},
        // 100 - (-100) wraps to -56 in 8 bits: the upper bound falls below A3.
        {"top minus bottom wraps", with([](Scene& s) { s.current.top = 100; s.other.bottom = -100; }), FAIL},
        // Boxes wholly on one side of their x: negative rights, extended to words.
        {"A3's box left of its x, on the bound", with([](Scene& s) {
             s.other.left = -15;
             s.other.right = -5;
             s.other.x = 100;
         }), FAIL},
        {"A3's box left of its x, inside", with([](Scene& s) {
             s.other.left = -15;
             s.other.right = -5;
             s.other.x = 101;
         }), 0},
        {"A4's box left of its x, on the bound", with([](Scene& s) {
             s.current.left = -15;
             s.current.right = -5;
             s.other.x = 100;
         }), FAIL},
        {"A4's box left of its x, inside", with([](Scene& s) {
             s.current.left = -15;
             s.current.right = -5;
             s.other.x = 99;
         }), 0},
        // Left and right are extended first: -400 - 400 does not wrap.
        {"wide boxes do not wrap", with([](Scene& s) {
             s.current.left = s.other.left = -100;
             s.current.right = s.other.right = 100;
             s.other.x = 799;
         }), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_up(m, c.scene);
        ASSERT_TRUE(m.call(TEST_BOX_OVERLAP));
        EXPECT_EQ(m.d(0), c.d0);
        EXPECT_EQ(m.flag(FLAG_Z), c.d0 == 0 ? 1 : 0);
        EXPECT_EQ(m.flag(FLAG_N), c.d0 == 0 ? 0 : 1);
    }
}

TEST(TestBoxOverlap, DifferentDepthsFailAtOnce) {
    GameMachine m;
    set_up(m, with([](Scene& s) { s.other.depth = -50; }));
    const auto before = registers();
    const auto start = counters();
    ASSERT_TRUE(m.call(TEST_BOX_OVERLAP));
    expect_added(start, 54, 5);
    EXPECT_EQ(m.d(0), FAIL);
    expect_registers_kept(before, {0, 1});
}

// A box is mirrored (left, right := -right, -left) when the frame word's sign differs from bit 0
// of not_mirrored. A4's box reaches 20 left and 60 right of its x (100); mirrored, 60 left and 20
// right. A3 (a point wide) at 50 meets only the mirrored box, at 150 only the stored one, at 110
// both (the mirrored box reaches past 80 only with both its sides negated).
TEST(TestBoxOverlap, MirrorsTheCurrentBoxByItsFlags) {
    struct Case { uint16_t frame_word; uint8_t not_mirrored; bool mirrored; };
    for (const Case& c : {Case{0x0000, 0x00, false}, Case{0x0000, 0x01, true}, Case{0x8000, 0x00, true},
                          Case{0x8000, 0x01, false}, Case{0x7FFF, 0xFE, false}, Case{0xFFFF, 0xFF, false}}) {
        for (int16_t other_x : {int16_t{50}, int16_t{110}, int16_t{150}}) {
            SCOPED_TRACE(testing::Message() << c.frame_word << " " << int(c.not_mirrored) << " " << other_x);
            GameMachine m;
            Scene s;
            s.current.right = 15;
            s.current.frame_word = c.frame_word;
            s.current.not_mirrored = c.not_mirrored;
            s.other.left = s.other.right = 0;
            s.other.x = other_x;
            set_up(m, s);
            ASSERT_TRUE(m.call(TEST_BOX_OVERLAP));
            const bool meets = other_x == 110 || c.mirrored == (other_x == 50);
            EXPECT_EQ(m.d(0), meets ? 0u : FAIL);
        }
    }
}

// The same rule for A3: its box reaches 20 left and 60 right of its x; A4 (a point wide at 100)
// is inside A3's stored box when A3 is at 60, inside the mirrored one when A3 is at 140, inside
// both when A3 is at 90.
TEST(TestBoxOverlap, MirrorsTheOtherBoxByItsOwnFlags) {
    struct Case { uint16_t frame_word; uint8_t not_mirrored; bool mirrored; };
    for (const Case& c : {Case{0x0000, 0x00, false}, Case{0x0000, 0x01, true}, Case{0x8000, 0x00, true},
                          Case{0x8000, 0x01, false}}) {
        for (int16_t other_x : {int16_t{60}, int16_t{90}, int16_t{140}}) {
            SCOPED_TRACE(testing::Message() << c.frame_word << " " << int(c.not_mirrored) << " " << other_x);
            GameMachine m;
            Scene s;
            s.current.left = s.current.right = 0;
            s.other.right = 15;
            s.other.frame_word = c.frame_word;
            s.other.not_mirrored = c.not_mirrored;
            s.other.x = other_x;
            set_up(m, s);
            ASSERT_TRUE(m.call(TEST_BOX_OVERLAP));
            const bool meets = other_x == 90 || c.mirrored == (other_x == 140);
            EXPECT_EQ(m.d(0), meets ? 0u : FAIL);
        }
    }
}

// $7F halves the offsets (k = 128): the width bound 40 becomes 20, the height bound 80 becomes
// 40. A scale byte of 0 (k = 1) shrinks the height bounds to 0, which nothing is strictly between.
TEST(TestBoxOverlap, ScalesTheOffsetsByTheCurrentObjectsSize) {
    struct Case { uint8_t scale; int16_t other_x, other_height; uint32_t d0; };
    for (const Case& c : {Case{0xFF, 125, 0, 0}, Case{0x7F, 125, 0, FAIL}, Case{0x7F, 119, 0, 0},
                          Case{0xFF, 100, 50, 0}, Case{0x7F, 100, 50, FAIL}, Case{0x7F, 100, 39, 0},
                          Case{0x00, 100, 0, FAIL}}) {
        SCOPED_TRACE(testing::Message() << int(c.scale) << " " << c.other_x << " " << c.other_height);
        GameMachine m;
        Scene s;
        s.scale = c.scale;
        s.other.x = c.other_x;
        s.other.height = c.other_height;
        set_up(m, s);
        ASSERT_TRUE(m.call(TEST_BOX_OVERLAP));
        EXPECT_EQ(m.d(0), c.d0);
    }
}

// Blocks entered inside the routine: where each ends (the call of scale_box_offsets with its
// return address, or a return with the answer), and what the words run inside instructions do.
TEST(TestBoxOverlap, LaterEntriesRunToTheNextCallOrReturn) {
    constexpr uint32_t STACK = 0x10F000, RETURN_ADDRESS = 0x00ABCDE0, SCALE = 0x00F560;
    struct Case { const char* what; uint32_t entry; uint8_t ccr; uint32_t next_pc, pushed; int64_t cycles; uint64_t instructions; };
    const Case cases[] = {
        {"inside the height loads", 0x00F4A2, 0, SCALE, 0x00F4BC, 62, 9},
        {"inside the second subtraction", 0x00F4AA, 0, SCALE, 0x00F4BC, 46, 7},
        {"height part", 0x00F4AC, 0, SCALE, 0x00F4BC, 42, 7},
        // N = V: the BGE.W fails at once.
        {"height bound on Z", 0x00F4CA, 0x04, RETURN_ADDRESS, 0, 30, 3},
        // N != V: on to the lower bound, where D2 = D3 = 0 fails.
        {"height bound on N", 0x00F4CA, 0x08, RETURN_ADDRESS, 0, 46, 5},
        {"width scaling", 0x00F538, 0, SCALE, 0x00F540, 26, 3},
        {"fail exit", 0x00F55C, 0, RETURN_ADDRESS, 0, 20, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_up(m, Scene{});
        m.a(7) = STACK - 4;
        m.write32(STACK - 4, RETURN_ADDRESS);
        set_ccr(m, c.ccr);
        const auto start = counters();
        m.run_block(c.entry);
        EXPECT_EQ(m.pc(), c.next_pc);
        if (c.pushed) {
            EXPECT_EQ(m.a(7), STACK - 8);
            EXPECT_EQ(m.read32(STACK - 8), c.pushed);
        } else {
            EXPECT_EQ(m.a(7), STACK);
            EXPECT_EQ(m.d(0), FAIL);
        }
        expect_added(start, c.cycles, c.instructions);
    }
}

TEST(TestBoxOverlap, WordsRunInsideInstructionsChangeWhatTheyAddress) {
    constexpr uint32_t BYTES = 0x103000;
    GameMachine m;
    set_up(m, Scene{});
    m.a(0) = BYTES;
    m.write8(BYTES + 40, 0x81);
    m.a(7) -= 4;
    m.write32(m.a(7), 0x00ABCDE0);
    // $00F4BE: ORI.B #$6C,40(A0); D1 and D2 do not get A4's height.
    m.d(1) = 0x1234;
    m.d(2) = 0x5678;
    m.run_block(0x00F4BE);
    EXPECT_EQ(m.read8(BYTES + 40), 0xEDu);
    EXPECT_EQ(m.pc(), 0x00ABCDE0u);  // A3's height 0 is not above D2 = $5678
    EXPECT_EQ(m.d(0), FAIL);

    // $00F51E: ORI.W #$6C00,4(A2), then the MOVEQ #1,D0 that the BGE.W skips.
    GameMachine n;
    set_up(n, Scene{});
    n.write16(CURRENT_RECORD + 4, 0x0005);
    n.d(1) = 0;
    n.d(2) = 0;
    n.run_block(0x00F51E);
    EXPECT_EQ(n.read16(CURRENT_RECORD + 4), 0x6C05u);
    EXPECT_EQ(n.pc(), 0x00F560u);

    // $00F53E: ORI.B to -(A2), then three times to -(A0); then the BLE.W on the last OR's flags.
    GameMachine k;
    set_up(k, Scene{});
    k.a(0) = BYTES + 3;
    k.write8(CURRENT_RECORD - 1, 0x00);
    k.write8(BYTES, 0x80);
    k.a(7) -= 4;
    k.write32(k.a(7), 0x00ABCDE0);
    k.run_block(0x00F53E);
    EXPECT_EQ(k.a(2), CURRENT_RECORD - 1);
    EXPECT_EQ(k.a(0), BYTES);
    EXPECT_EQ(k.read8(CURRENT_RECORD - 1), 0x6Cu);
    EXPECT_EQ(k.read8(BYTES + 2), 0x6Cu);
    EXPECT_EQ(k.read8(BYTES + 1), 0x2Bu);
    EXPECT_EQ(k.read8(BYTES), 0xC1u);  // N set, Z clear: the BLE.W fails
    EXPECT_EQ(k.d(0), FAIL);
}

TEST(TestBoxOverlap, ShowsNoDifferenceUnderVerification) {
    for (uint32_t entry : {0x00F490u, 0x00F4A2u, 0x00F4BCu, 0x00F4DAu, 0x00F540u, 0x00F55Cu}) {
        SCOPED_TRACE(entry);
        GameMachine m;
        set_up(m, Scene{});
        m.a(0) = 0x103000;
        m.a(7) -= 4;
        m.write32(m.a(7), 0x00ABCDE0);
        expect_verified_block(m, entry);
    }
}

// test_box_overlap compares heights as signed words: with the two heights far apart on either side
// of zero the difference overflows, and the answer must still follow the signed order.

// Both boxes span -10..10 (x4 = -40..40) high and -5..5 wide, 20 apart on x at one depth:
// only the heights decide. The upper bound is A4's height + 80, the lower A4's height - 80.
void place(GameMachine& m, uint32_t block, uint32_t record, int16_t x, int16_t height) {
    m.write16(block + 32, static_cast<uint16_t>(x));
    m.write16(block + 36, 50);
    m.write16(block + 40, static_cast<uint16_t>(height));
    m.write8(record + 1, 10);
    m.write8(record + 2, static_cast<uint8_t>(-10));
    m.write8(record + 3, static_cast<uint8_t>(-5));
    m.write8(record + 4, 5);
}

TEST(TestBoxOverlapSignedHeights, FarApartHeightsFailWhenTheDifferenceOverflows) {
    struct Case { int16_t current, other; uint32_t d0; };
    for (const Case& c : {Case{-0x7000, 0x7000, 0xFFFFFFFF}, Case{0x7000, -0x7000, 0xFFFFFFFF},
                          Case{0x7000, 0x7000, 0}, Case{-0x7000, -0x7000, 0}}) {
        GameMachine m;
        place(m, CURRENT, CURRENT_RECORD, 100, c.current);
        place(m, OTHER, OTHER_RECORD, 120, c.other);
        m.write8(CURRENT + 115, 0xFF);  // scale byte $FF: offsets as they are
        m.a(4) = CURRENT;
        m.a(3) = OTHER;
        m.a(2) = CURRENT_RECORD;
        m.a(1) = OTHER_RECORD;
        ASSERT_TRUE(m.call(TEST_BOX_OVERLAP));
        EXPECT_EQ(m.d(0), c.d0) << "heights " << c.current << ", " << c.other;
    }
}

}  // namespace
