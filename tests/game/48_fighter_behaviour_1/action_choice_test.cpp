// Action choice by the related fighter's attack, the posture byte +224 and the own attack bits;
// the short form that acts only on pending hit bits.
#include <gtest/gtest.h>

#include <cstdint>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

// Runs two routines of the game's machine code on a fresh pair of fighters per case and checks the
// registers, flags and memory they leave. The SELECT table fixes how the action number is built
// from both fighters' fields. The CLEAR_HIT test relies on the same rules, after the routine has
// rewritten the own attack bits.
constexpr uint32_t SELECT = 0x03237C, CLEAR_HIT = 0x032578;

TEST(ActionChoice, SelectByRelatedAttackPostureAndOwnBits) {
    struct Case {
        uint32_t related_bits;
        uint8_t related_135;
        uint8_t posture;
        uint32_t own_bits;
        uint16_t action;
        bool z;
    };
    // The numbers add up: a base of $5E, $5C or 0, plus 1 for a non-zero posture, plus 4 when own
    // bit $04000000 or $10000000 is set. So $5E + 1 + 4 gives $63, and $14000000 adds 4 once, not
    // twice.
    const Case cases[] = {
        {0x00000008, 0, 0, 0, 0x5E, false},          {0x00000008, 1, 0, 0, 0x5C, false},
        {0, 1, 0, 0, 0x5C, false},                   {0, 2, 0, 0, 0x5E, false},
        {0, 1, 3, 0, 0x5D, false},                   {0, 2, 1, 0x04000000, 0x63, false},
        {0x1000, 1, 0, 0x10000000, 0x60, false},     {0x00008001, 0, 0, 0, 0, true},
        {0, 0, 0, 0, 0, true},                       {0, 0, 2, 0, 1, false},
        {0, 0, 0, 0x14000000, 4, false},             {0, 0, 1, 0xEBFFFFFF, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.related_bits << " " << int(c.related_135) << " "
                                        << int(c.posture) << " " << c.own_bits);
        Fighters f;
        f.m.write32(P2 + 190, c.related_bits);
        f.m.write8(P2 + 135, c.related_135);
        f.m.write8(P1 + 224, c.posture);
        f.m.write32(P1 + 190, c.own_bits);
        f.m.d(0) = 0xABCD1234;
        ASSERT_TRUE(f.m.call(SELECT));
        EXPECT_EQ(f.m.d(0), 0xABCD0000u | c.action);
        EXPECT_EQ(f.m.a(3), P2);
        // Z tells action 0 from action 1; for larger numbers the flag is left unchecked.
        if (c.action <= 1) {
            EXPECT_EQ(ccr() & 0x04, c.z ? 0x04 : 0);
        }
    }
}

TEST(ActionChoice, ClearHitActsOnlyOnPendingHitBits) {
    struct Case {
        uint32_t own_bits;
        bool acts;
    };
    // $EBFFFFFB is every bit except $14000004, so none of the other bits may trigger the routine.
    const Case cases[] = {{0, false}, {0xEBFFFFFB, false}, {0x00000004, true}, {0x04000000, true}, {0x10000000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.own_bits);
        Fighters f;
        f.m.write32(P1 + 190, c.own_bits);
        f.m.write8(P1 + 133, 0x80);
        f.m.write8(P2 + 135, 1);  // the related fighter attacks: action $5C (+4 with $10000000)
        f.m.d(0) = 0x0000AAAA;
        ASSERT_TRUE(f.m.call(CLEAR_HIT));
        EXPECT_EQ(f.m.d(1), c.acts ? 0x10000000u : 0u);
        EXPECT_EQ(f.m.read32(P1 + 190), c.acts ? 0x10000000u : c.own_bits);
        EXPECT_EQ(f.m.read8(P1 + 133), c.acts ? 0 : 0x80);
        // $60 is $5C + 4 even for own bits $00000004, which add nothing by themselves, so the
        // choice sees the $10000000 just stored.
        EXPECT_EQ(f.m.d(0), c.acts ? 0x60u : 0xAAAAu);
    }
}

}  // namespace
