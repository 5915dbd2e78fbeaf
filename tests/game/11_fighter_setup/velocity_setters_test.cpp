// The setters of the extra horizontal motions: a velocity is turned towards the facing (bit 7 of
// facing_flags), an acceleration the other way (negated only when the whole facing byte is 0).
// Each writes its one long of the object and nothing else; D0 leaves holding the stored value.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighter_setup_fixture.h"
#include "task_block.h"

namespace {

using fighter_setup::fill_block;
using fighter_setup::filler;

constexpr uint32_t SET_SECONDARY_X_VELOCITY = 0x0311A8, SECONDARY_VELOCITY_STORE = 0x0311AE;
constexpr uint32_t SET_SECONDARY_X_ACCELERATION = 0x0311B4, SECONDARY_ACCELERATION_STORE = 0x0311BC;
constexpr uint32_t SET_EXTRA_X_VELOCITY = 0x0311C2, EXTRA_VELOCITY_STORE = 0x0311C8;
constexpr uint32_t SET_EXTRA_X_ACCELERATION = 0x0311CE;

using task_block::AUX_VEL_X, task_block::AUX_ACCEL_X;
constexpr uint32_t FACING_FLAGS = 88;
using task_block::EXTRA_VEL_X, task_block::EXTRA_ACCEL_X;

constexpr uint32_t OBJECT = 0x100500;
constexpr uint32_t D1_BEFORE = 0xD1D1D1D1;

TEST(VelocitySetters, StoreTheMagnitudeTurnedByFacing) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint8_t facing;
        uint32_t d0;
        uint8_t ccr_in;  // X N Z V C
        uint32_t field;
        uint32_t stored;
        uint8_t ccr_out;
        bool loads_facing_into_d1;
        int64_t cycles;  // the setter's own and negate_by_facing's
        uint64_t instructions;
    };
    const Case cases[] = {
        // Facing right: a velocity keeps its sign (X untouched), an acceleration is turned.
        {"extra velocity, facing right", SET_EXTRA_X_VELOCITY, 0x00, 0x00020000, 0x1F,
         EXTRA_VEL_X, 0x00020000, 0x10, true, 90, 6},
        {"extra acceleration, facing right", SET_EXTRA_X_ACCELERATION, 0x00, 0x00004000, 0x00,
         EXTRA_ACCEL_X, 0xFFFFC000, 0x18, false, 58, 5},
        // Mirrored: the velocity is turned, the acceleration kept.
        {"extra velocity, mirrored", SET_EXTRA_X_VELOCITY, 0x80, 0x00020000, 0x00,
         EXTRA_VEL_X, 0xFFFE0000, 0x18, true, 98, 7},
        {"extra acceleration, mirrored", SET_EXTRA_X_ACCELERATION, 0x80, 0x00004000, 0x1F,
         EXTRA_ACCEL_X, 0x00004000, 0x10, false, 54, 4},
        // Bit 7 clear but the byte not zero: neither kind negates.
        {"extra velocity, facing $01", SET_EXTRA_X_VELOCITY, 0x01, 0x00020000, 0x0F,
         EXTRA_VEL_X, 0x00020000, 0x00, true, 90, 6},
        {"extra acceleration, facing $01", SET_EXTRA_X_ACCELERATION, 0x01, 0x00004000, 0x0F,
         EXTRA_ACCEL_X, 0x00004000, 0x00, false, 54, 4},
        {"secondary acceleration, facing $01", SET_SECONDARY_X_ACCELERATION, 0x01, 0xFFFF8000, 0x00,
         AUX_ACCEL_X, 0xFFFF8000, 0x08, false, 54, 4},
        // Negating zero clears X; negating $80000000 keeps it, and the store clears V.
        {"acceleration 0, facing right", SET_EXTRA_X_ACCELERATION, 0x00, 0, 0x1F,
         EXTRA_ACCEL_X, 0, 0x04, false, 58, 5},
        {"velocity 0, mirrored", SET_EXTRA_X_VELOCITY, 0x80, 0, 0x1F, EXTRA_VEL_X, 0, 0x04, true, 98, 7},
        {"acceleration $80000000, facing right", SET_SECONDARY_X_ACCELERATION, 0x00, 0x80000000, 0x00,
         AUX_ACCEL_X, 0x80000000, 0x18, false, 58, 5},
        // The secondary pair writes its own fields.
        {"secondary velocity, mirrored $FF", SET_SECONDARY_X_VELOCITY, 0xFF, 0xFFFF8000, 0x00,
         AUX_VEL_X, 0x00008000, 0x10, true, 98, 7},
        {"secondary velocity, facing right", SET_SECONDARY_X_VELOCITY, 0x00, 0xFFFF8000, 0x00,
         AUX_VEL_X, 0xFFFF8000, 0x08, true, 90, 6},
        {"secondary acceleration, facing right", SET_SECONDARY_X_ACCELERATION, 0x00, 0x00010000, 0x00,
         AUX_ACCEL_X, 0xFFFF0000, 0x18, false, 58, 5},
        // Entered at the store (the velocities' return point from negate_by_facing): D0 as given.
        {"secondary velocity store", SECONDARY_VELOCITY_STORE, 0x80, 0x00030000, 0x1F,
         AUX_VEL_X, 0x00030000, 0x10, false, 32, 2},
        {"secondary acceleration store", SECONDARY_ACCELERATION_STORE, 0x00, 0x00030000, 0x1F,
         AUX_ACCEL_X, 0x00030000, 0x10, false, 32, 2},
        {"extra velocity store", EXTRA_VELOCITY_STORE, 0x80, 0xFFFD0000, 0x00,
         EXTRA_VEL_X, 0xFFFD0000, 0x08, false, 32, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        fill_block(m, OBJECT);
        m.write8(OBJECT + FACING_FLAGS, c.facing);
        for (int r = 0; r < 8; ++r) m.d(r) = 0xD0D0D000u + static_cast<uint32_t>(r);
        for (int r = 0; r < 4; ++r) m.a(r) = 0xA0A0A000u + static_cast<uint32_t>(r);
        m.a(4) = OBJECT;
        m.d(0) = c.d0;
        m.d(1) = D1_BEFORE;
        set_ccr(m, c.ccr_in);
        const std::vector<uint32_t> regs = registers();
        const uint32_t stack = m.a(7);
        const Counters before = counters();

        ASSERT_TRUE(m.call(c.entry, 1000));
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.d(0), c.stored);
        EXPECT_EQ(m.d(1), c.loads_facing_into_d1 ? (D1_BEFORE & 0xFFFFFF00u) | c.facing : D1_BEFORE);
        expect_registers_kept(regs, {0, 1});
        EXPECT_EQ(m.a(7), stack);
        EXPECT_EQ(ccr(), c.ccr_out);
        EXPECT_EQ(m.read32(OBJECT + c.field), c.stored);
        for (uint32_t i = 0; i < 256; ++i) {
            if (i >= c.field && i < c.field + 4) continue;
            const uint8_t expected = i == FACING_FLAGS ? c.facing : filler(i);
            EXPECT_EQ(m.read8(OBJECT + i), expected) << "+" << i;
        }
    }
}

}  // namespace
