// Facing toward the related object, the depth clamp by byte +135, the depth limit in D0 and the
// step of the second phase code.
#include <gtest/gtest.h>

#include <cstdint>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

// Checks how a fighter is turned toward its opponent, how its depth long at +36 is bounded, and
// how the second phase code advances. Cases seed fields directly, call an entry address, then read
// back memory and registers. The facing compares X words as unsigned, while the depth comparisons
// are signed. Other tests enter inside a routine, where just the remaining instructions run on the
// caller's registers.
constexpr uint32_t FACE = 0x031772, CLAMP = 0x0317C2, STORE_24 = 0x0317D6, LIMIT = 0x03180A;
constexpr uint32_t PHASE_B_STEP = 0x03184A, ADD_ENTRY = 0x03184E, WORD_100022 = 0x100022;

TEST(FacingAndDepth, FacingFollowsTheUnsignedXOrder) {
    struct Case {
        uint16_t mine, other;
        uint8_t lock, facing;
        uint8_t to_related, new_facing, saved;  // expected
    };
    // A smaller X writes 0x00 to +132 and a larger one 0x80. With +133 zero, the old facing moves
    // to +89 and the new one goes to +88; a nonzero +133 leaves both alone. Equal X writes none of
    // the three, so 0x22 and 0x11 survive in the last row. The pair 0x7FFF and 0x8000 would order
    // the other way if compared signed.
    const Case cases[] = {
        {10, 20, 0, 0x80, 0x00, 0x00, 0x80},       {20, 10, 0, 0x00, 0x80, 0x80, 0x00},
        {0x7FFF, 0x8000, 0, 0x80, 0x00, 0x00, 0x80}, {0x8000, 0x7FFF, 0, 0x00, 0x80, 0x80, 0x00},
        {10, 20, 1, 0x80, 0x00, 0x80, 0x11},       {20, 10, 0x80, 0x00, 0x80, 0x00, 0x11},
        {20, 10, 0, 0x80, 0x80, 0x80, 0x80},       {15, 15, 0, 0x80, 0x22, 0x80, 0x11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mine << " " << c.other << " " << int(c.lock));
        Fighters f;
        f.m.write16(P1 + 32, c.mine);
        f.m.write16(P2 + 32, c.other);
        f.m.write8(P1 + 133, c.lock);
        f.m.write8(P1 + 88, c.facing);
        f.m.write8(P1 + 89, 0x11);
        f.m.write8(P1 + 132, 0x22);
        f.m.d(1) = 0xABCD0000;
        ASSERT_TRUE(f.m.call(FACE));
        EXPECT_EQ(f.m.read8(P1 + 132), c.to_related);
        EXPECT_EQ(f.m.read8(P1 + 88), c.new_facing);
        EXPECT_EQ(f.m.read8(P1 + 89), c.saved);
        EXPECT_EQ(f.m.d(1), 0xABCD0000u | c.mine);
        EXPECT_EQ(f.m.a(3), P2);
    }
}

TEST(FacingAndDepth, DepthClampByByte135) {
    struct Case {
        uint8_t byte135;
        uint32_t attack_bits;
        int32_t depth, result;
    };
    const int32_t D8 = 0x80000, D24 = 0x180000, D34 = 0x220000;
    // With +135 at 0 the depth becomes 24.0 whatever it was; 1 bounds it to 8.0 through 24.0, and
    // 2 to 24.0 through 34.0. The bounds themselves are kept, and one unit past them is pulled
    // back: 0x180001 becomes 0x180000. Rows with bits set at +190 expect results that fit the same
    // ranges.
    const Case cases[] = {
        {0, 0, 0x50000, D24},         {0, 0x100, -1, D24},           {0, 0, D24, D24},
        {1, 0, 0x7FFFF, D8},          {1, 0, D8, D8},                {1, 0, D24, D24},
        {1, 0, D24 + 1, D24},         {1, 0x1F38, 0x100000, 0x100000}, {1, 0, -0x10000, D8},
        {2, 0, D34 + 1, D34},         {2, 0, D34, D34},              {2, 0, D24, D24},
        {2, 0, D24 - 1, D24},         {0xFF, 0x8, 0x1C0000, 0x1C0000}, {0x80, 0, 0, D24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.byte135) << " " << std::hex << c.depth);
        Fighters f;
        f.m.write8(P1 + 135, c.byte135);
        f.m.write32(P1 + 190, c.attack_bits);
        f.m.write32(P1 + 36, static_cast<uint32_t>(c.depth));
        ASSERT_TRUE(f.m.call(CLAMP));
        EXPECT_EQ(f.m.read32(P1 + 36), static_cast<uint32_t>(c.result));
    }
    // The full clamp would turn depth 7 with +135 at 1 into 8.0, so 24.0 shows that the selection
    // was skipped.
    Fighters f;
    f.m.write32(P1 + 36, 7);
    f.m.write8(P1 + 135, 1);  // the store entry stores whatever +135 holds
    ASSERT_TRUE(f.m.call(STORE_24));
    EXPECT_EQ(f.m.read32(P1 + 36), 0x180000u);
}

TEST(FacingAndDepth, LimitCapsTheDepthAtD0) {
    struct Case {
        int32_t limit, depth, result;
    };
    // The last row needs a signed comparison: as an unsigned limit, -1 would be the largest value
    // and depth 0 would stay.
    const Case cases[] = {{0x100000, 0x200000, 0x100000}, {0x100000, 0x100000, 0x100000},
                          {0x100000, 0x80000, 0x80000},   {-1, 0, -1}};
    for (const Case& c : cases) {
        Fighters f;
        f.m.d(0) = static_cast<uint32_t>(c.limit);
        f.m.write32(P1 + 36, static_cast<uint32_t>(c.depth));
        f.m.a(0) = 0x102000;
        f.m.write8(0x102000, 0x5A);
        ASSERT_TRUE(f.m.call(LIMIT));
        EXPECT_EQ(f.m.read32(P1 + 36), static_cast<uint32_t>(c.result));
        // The routine also steps A0 by one and leaves the byte it pointed at unchanged, so A0 must
        // hold a usable address.
        EXPECT_EQ(f.m.a(0), 0x102001u);
        EXPECT_EQ(f.m.read8(0x102000), 0x5A);
    }
}

// Phase 0x33 stores 0xFAE2 for equal bytes, or 0xFAEC and phase 0x38 for different ones. Phase
// 0x77 stores 0xFAD8 and keeps its code; D0 is then the shared byte if equal, 0 if player 1's is
// lower as a signed value, else the table byte picked by +18, here index 3, 0x43. The other phases
// tested leave the word alone and return the phase in D0.
TEST(FacingAndDepth, SecondPhaseStepComparesTheFightersBytes137) {
    struct Case {
        uint8_t phase;
        int8_t mine, other;
        uint32_t d0;
        uint16_t word;       // $100022 after
        uint8_t phase_after;
    };
    // Byte table at $03188E: byte i = $40 + i; byte +18 of player 1 is 3.
    const Case cases[] = {
        {0x00, 1, 2, 0, 0x1234, 0x00},     {0x33, 5, 5, 5, 0xFAE2, 0x33},    {0x33, 5, 6, 5, 0xFAEC, 0x38},
        {0x33, -1, 1, 0xFF, 0xFAEC, 0x38}, {0x77, 5, 5, 5, 0xFAD8, 0x77},    {0x77, 6, 5, 0x43, 0xFAD8, 0x77},
        {0x77, 5, 6, 0, 0xFAD8, 0x77},     {0x77, -1, 1, 0, 0xFAD8, 0x77},   {0x38, 1, 2, 0x38, 0x1234, 0x38},
        {0x44, 1, 1, 0x44, 0x1234, 0x44},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.phase) << " " << int(c.mine) << " " << int(c.other));
        Fighters f;
        f.m.patch_rom(0x03188E, {0x4041, 0x4243, 0x4445});
        f.m.write8(SCENE_PHASE_B, c.phase);
        f.m.write8(P1 + 137, static_cast<uint8_t>(c.mine));
        f.m.write8(P2 + 137, static_cast<uint8_t>(c.other));
        f.m.write8(P1 + 18, 3);
        f.m.write16(WORD_100022, 0x1234);
        f.m.a(0) = 0x55;
        f.m.d(0) = 0xA5A5A5A5;  // the step starts from D0 := 0, whatever the caller left
        ASSERT_TRUE(f.m.call(PHASE_B_STEP));
        EXPECT_EQ(f.m.d(0), c.d0);
        EXPECT_EQ(f.m.read16(WORD_100022), c.word);
        EXPECT_EQ(f.m.read8(SCENE_PHASE_B), c.phase_after);
        EXPECT_EQ(f.m.a(0), c.phase ? 0x100000u : 0x55u);
        if (c.phase == 0x33 || c.phase == 0x77) {
            EXPECT_EQ(f.m.a(2), P1);
            EXPECT_EQ(f.m.a(3), P2);
        }
    }
}

// The $33 path with different bytes stores the word and the phase code after the first RTS and
// branches back to it: one block runs it to the return.
TEST(FacingAndDepth, SecondPhaseStepChangesThePhaseCodeInOneBlock) {
    Fighters f;
    f.m.write8(SCENE_PHASE_B, 0x33);
    f.m.write8(P1 + 137, 1);
    f.m.write8(P2 + 137, 2);
    f.m.a(7) -= 4;
    // The return address is pushed by hand because the test uses run_block instead of call; the
    // final RTS pops it into PC.
    f.m.write32(f.m.a(7), GameMachine::RETURN_SENTINEL);
    f.m.run_block(PHASE_B_STEP);
    EXPECT_EQ(f.m.pc(), GameMachine::RETURN_SENTINEL);
    EXPECT_EQ(f.m.read8(SCENE_PHASE_B), 0x38);
    EXPECT_EQ(f.m.read16(WORD_100022), 0xFAEC);
}

// Inside the phase load: ADD.W of the word at $031854 + D6.w (sign-extended) into D3, then RTS.
TEST(FacingAndDepth, EntryInsideThePhaseLoadAddsATableWord) {
    Fighters f;
    // 0xFFFC extends to -4, so the word comes from 0x031850. Adding 0x6604 to the low word 0x0001
    // gives 0x6605, and the upper word of D3 stays 0x0001.
    f.m.d(6) = 0x0000FFFC;  // back to the index word itself, $6604
    f.m.d(3) = 0x00010001;
    ASSERT_TRUE(f.m.call(ADD_ENTRY));
    EXPECT_EQ(f.m.d(3), 0x00016605u);
}

}  // namespace
