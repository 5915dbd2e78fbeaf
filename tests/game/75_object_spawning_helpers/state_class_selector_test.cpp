// The seven state classes of a fighter-side object and the handler its class selects.
#include <gtest/gtest.h>

#include <cstdint>

#include "effect_fixture.h"

namespace {

using namespace effects;

// Checks how an object's height, alt motion byte and class bits are reduced to a class from 0 to 6
// in D7, and how SELECT turns that class into a handler. The two resume entries join the
// classification after D0 has been loaded, so they are tested with a D0 that differs from the
// object's own bits.
constexpr uint32_t SELECT = 0x06A3BC, CLASSIFY = 0x06A3E8, RESUME_ALT = 0x06A40A, RESUME_PLAIN = 0x06A420;
constexpr uint32_t HANDLERS = 0x06A3CC, ALT_MOTION = 135;

TEST(StateClass, ClassifiesByHeightAltMotionAndClassBits) {
    struct Case {
        uint32_t height;
        uint8_t alt, bits;
        uint32_t state_class;
    };
    // Bits 3 to 5 are compared as one field: $18 matches %011, but $38 is %111 and falls through
    // to class 0.
    const Case cases[] = {
        {0, 0, 0x00, 0}, {0, 0, 0x18, 1}, {0, 0, 0x58, 1},  // %011 wins over bit 6
        {0, 1, 0x18, 2}, {0, 0xFF, 0x10, 3}, {0, 1, 0x40, 3},
        {0x00000001, 0, 0x00, 4}, {0x00010000, 0, 0x19, 5},  // fraction bits alone are the air
        {0, 0, 0x40, 6}, {0, 0, 0x47, 6}, {0, 0, 0x38, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.height << " " << int(c.alt) << " " << int(c.bits));
        EffectRun r;
        r.m.write32(ACTOR + HEIGHT, c.height);
        r.m.write8(ACTOR + ALT_MOTION, c.alt);
        r.m.write8(ACTOR + STATE_CLASS, c.bits);
        r.m.d(7) = 0xFFFFFFFF;
        r.m.d(0) = 0x12345600;
        ASSERT_TRUE(r.m.call(CLASSIFY));
        EXPECT_EQ(r.m.d(7), c.state_class);
        EXPECT_EQ(r.m.flag(FLAG_Z), c.state_class == 0);
        EXPECT_EQ(r.m.flag(FLAG_N), 0);
        // On the ground the masked bits replace D0's low byte; in the air D0 is not touched.
        EXPECT_EQ(r.m.d(0), c.height ? 0x12345600u : 0x12345600u | (c.bits & 0x38u));
    }
}

TEST(StateClass, ResumeEntriesDecideOnTheCallersD0) {
    struct Case {
        uint32_t entry;
        uint8_t d0, bits;
        uint32_t state_class;
    };
    // $1F still counts as %011, so the entry masks D0 itself. Bit 6 comes from the object: $58
    // gives class 6 although D0 is 0.
    const Case cases[] = {{RESUME_ALT, 0x18, 0x00, 2}, {RESUME_ALT, 0x00, 0x18, 3},
                          {RESUME_PLAIN, 0x1F, 0x00, 1}, {RESUME_PLAIN, 0x00, 0x58, 6}, {RESUME_PLAIN, 0x00, 0x18, 0}};
    for (const Case& c : cases) {
        EffectRun r;
        r.m.write8(ACTOR + STATE_CLASS, c.bits);
        r.m.d(0) = c.d0;
        ASSERT_TRUE(r.m.call(c.entry));
        EXPECT_EQ(r.m.d(7), c.state_class) << std::hex << c.entry << " " << int(c.d0);
    }
}

TEST(StateClass, SelectStoresTheClassesHandlerDirectly) {
    EffectRun r;
    for (uint32_t i = 0; i < 7; ++i) r.patch_long(HANDLERS + 4 * i, 0x0F1000 + 16 * i);
    r.m.write8(ACTOR + ALT_MOTION, 1);  // class 3
    r.m.write32(ACTOR + PENDING, 0x80001234);
    ASSERT_TRUE(r.m.call(SELECT));
    // Class 3 is offset 12 in the table, whose entry holds $0F1000 + 48.
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), 0x0F1030u);
    EXPECT_EQ(r.m.read32(ACTOR + PENDING), 0x80001234u);
    EXPECT_EQ(static_cast<uint16_t>(r.m.d(7)), 12);
    EXPECT_EQ(r.m.a(0), 0x0F1030u);
}

}  // namespace
