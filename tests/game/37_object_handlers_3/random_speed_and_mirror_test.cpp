// The random speed pickers and the random mirror: table offsets from the random byte, the
// velocity by facing, and the mirrored X word (word arithmetic, no clamp) and facing byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "37_object_handlers_3/ambient_d_figure_services.h"

namespace {

using namespace ambient_d_figures;

// The two pickers read separate tables, so each test patches the one its picker uses: SPEED_TABLE
// for PICK_SPEED and SPEED_TABLE_B for PICK_SPEED_AND_VELOCITY.
constexpr uint32_t PICK_SPEED = 0x0198EC, SPEED_TABLE = 0x0198FE, PICK_SPEED_AND_VELOCITY = 0x019C78,
                   SPEED_TABLE_B = 0x019C90, MIRROR = 0x019CA0;

// Builds four longs as big-endian word pairs whose high words count up from `high`, so the value
// stored shows which entry was picked: speeds(5) holds 0x00051000, 0x00062000, 0x00073000 and
// 0x00084000.
std::vector<uint16_t> speeds(uint16_t high) {
    return {high, 0x1000, static_cast<uint16_t>(high + 1), 0x2000, static_cast<uint16_t>(high + 2), 0x3000,
            static_cast<uint16_t>(high + 3), 0x4000};
}

TEST(RandomSpeed, TheRandomByteSelectsOneOfTheFourLongs) {
    struct Case { uint8_t random; uint32_t speed; uint16_t offset; };
    // Bits 2 and 3 of the random byte are already the byte offset of a long, and the other bits
    // have no effect: 0xF3 & 0x0C is 0, 0x05 gives 4, and 0xFF gives 12.
    for (const Case& c : {Case{0x00, 0x00011000, 0}, Case{0xF3, 0x00011000, 0}, Case{0x05, 0x00022000, 4},
                          Case{0x08, 0x00033000, 8}, Case{0xFF, 0x00044000, 12}}) {
        SCOPED_TRACE(c.random);
        GameMachine m;
        AmbientServices s;
        ambient_machine(m, s);
        m.patch_rom(SPEED_TABLE, {0x0001, 0x1000, 0x0002, 0x2000, 0x0003, 0x3000, 0x0004, 0x4000});
        s.random = {c.random};
        ASSERT_TRUE(m.call(PICK_SPEED));
        EXPECT_EQ(m.read32(TASK + SPEED_X), c.speed);
        EXPECT_EQ(m.d(0) & 0xFFFF, c.offset);
        EXPECT_EQ(m.read32(TASK + VEL_X), 0u) << "the velocity is left to the caller";
    }
}

TEST(RandomSpeed, WithVelocityTheSpeedIsNegatedForAMirroredObject) {
    for (uint8_t facing : {0x00, 0x80}) {
        GameMachine m;
        AmbientServices s;
        ambient_machine(m, s);
        m.patch_rom(SPEED_TABLE_B, speeds(5));
        m.write8(TASK + FACING, facing);
        // 0x0A & 0x0C is 8, the third long of speeds(5).
        s.random = {0x0A};
        ASSERT_TRUE(m.call(PICK_SPEED_AND_VELOCITY));
        EXPECT_EQ(m.read32(TASK + SPEED_X), 0x00073000u);
        // The stored speed stays positive for both facings and the velocity alone carries the
        // sign; negated as a 32-bit value, 0x00073000 becomes 0xFFF8D000.
        EXPECT_EQ(m.read32(TASK + VEL_X), facing ? 0u - 0x00073000u : 0x00073000u);
    }
}

TEST(RandomMirror, MirrorsTheXWordAcrossTheMiddleAndStoresTheFacingByte) {
    struct Case { uint8_t random; uint8_t facing; uint16_t x; uint8_t facing_after; uint16_t x_after; uint16_t d0; };
    // An odd random byte mirrors and an even one leaves the object alone. Mirroring sets facing to
    // 0x80 rather than toggling it, so 0x80 stays and 0x41 is replaced. The X word becomes 320 - x
    // modulo 65536: 400 gives -80, stored as 0xFFB0. D0's low word holds the new X, or 0 when
    // nothing was mirrored.
    for (const Case& c : {Case{0x01, 0x00, 0, 0x80, 320, 320}, Case{0x03, 0x00, 320, 0x80, 0, 0},
                          Case{0xFF, 0x00, 400, 0x80, 0xFFB0, 0xFFB0}, Case{0x01, 0x80, 100, 0x80, 220, 220},
                          Case{0x01, 0x41, 100, 0x80, 220, 220}, Case{0x02, 0x80, 100, 0x80, 100, 0},
                          Case{0xFE, 0x41, 100, 0x41, 100, 0}}) {
        SCOPED_TRACE(testing::Message() << int(c.random) << " " << int(c.facing) << " " << c.x);
        GameMachine m;
        AmbientServices s;
        ambient_machine(m, s);
        s.random = {c.random};
        m.write8(TASK + FACING, c.facing);
        m.write16(TASK + POS_X, c.x);
        // Half a pixel of fraction exposes a 32-bit subtraction: 320 - 100.5 would keep the
        // fraction word at 0x8000 but leave 219 in the X word instead of 220.
        m.write16(TASK + POS_X + 2, 0x8000);
        ASSERT_TRUE(m.call(MIRROR));
        EXPECT_EQ(m.read8(TASK + FACING), c.facing_after);
        EXPECT_EQ(m.read16(TASK + POS_X), c.x_after);
        EXPECT_EQ(m.read16(TASK + POS_X + 2), 0x8000) << "the fraction stays";
        EXPECT_EQ(m.d(0) & 0xFFFF, c.d0);
    }
}

}  // namespace
