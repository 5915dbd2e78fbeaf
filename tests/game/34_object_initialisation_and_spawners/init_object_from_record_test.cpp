// init_object_from_record: the 14-byte record fills the block's type, the integer words of its
// positions, its display and facing fields; the fractions and every other field keep what the
// block held, and the side flags, byte +117 and the three velocities are cleared.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t INIT_OBJECT_FROM_RECORD = 0x0121C0;
constexpr uint32_t BLOCK = 0x100400, RECORD = 0x102000;

struct Case {
    const char* what;
    uint8_t fill;                 // every byte of the block before the call
    std::vector<uint8_t> record;  // 14 bytes
};

TEST(InitObjectFromRecord, CopiesTheRecordAndClearsOnlyTheStatedFields) {
    const Case cases[] = {
        {"block full of $FF, record with high bits everywhere", 0xFF,
         {0x80, 0x01, 0x00, 0x64, 0xFF, 0xF0, 0x12, 0x34, 0x01, 0x02, 0x7F, 0xEE, 0xC3, 0x80}},
        {"zero block, record ending in two zero bytes", 0x00,
         {0x00, 0x2A, 0x01, 0x40, 0x00, 0x38, 0x00, 0x00, 0x60, 0x00, 0x00, 0x10, 0x00, 0x00}},
        {"block of $5A, all-zero record", 0x5A, std::vector<uint8_t>(14, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        for (uint32_t i = 0; i < 160; ++i) m.write8(BLOCK + i, c.fill);
        for (uint32_t i = 0; i < 14; ++i) m.write8(RECORD + i, c.record[i]);
        m.a(0) = RECORD;
        m.a(4) = BLOCK;
        for (int r = 1; r < 8; ++r) m.d(r) = 0x11111111u * static_cast<uint32_t>(r);
        set_ccr(m, 0x1F);  // X set must survive; N, V and C must be cleared, Z set
        const std::vector<uint32_t> before = registers();
        ASSERT_TRUE(m.call(INIT_OBJECT_FROM_RECORD));

        auto word = [&](int i) { return static_cast<uint16_t>(c.record[i] << 8 | c.record[i + 1]); };
        EXPECT_EQ(m.read16(BLOCK + 16), word(0));
        EXPECT_EQ(m.read16(BLOCK + 32), word(2));
        EXPECT_EQ(m.read16(BLOCK + 36), word(4));
        EXPECT_EQ(m.read16(BLOCK + 40), word(6));
        EXPECT_EQ(m.read16(BLOCK + 90), word(8));
        EXPECT_EQ(m.read16(BLOCK + 114), word(10));
        EXPECT_EQ(m.read8(BLOCK + 115), c.record[11]);
        EXPECT_EQ(m.read8(BLOCK + 116), c.record[12]);
        EXPECT_EQ(m.read8(BLOCK + 88), c.record[13]);
        EXPECT_EQ(m.read8(BLOCK + 112), 0);
        EXPECT_EQ(m.read8(BLOCK + 117), 0);
        for (uint32_t velocity : {52u, 56u, 60u}) EXPECT_EQ(m.read32(BLOCK + velocity), 0u) << velocity;

        // Everything else keeps the fill: fractions, not_mirrored (+113), handler, links, ...
        const std::vector<uint32_t> written = {16, 17, 32, 33, 36, 37, 40, 41, 88, 90, 91, 112,
                                               114, 115, 116, 117};
        for (uint32_t i = 0; i < 160; ++i) {
            bool stated = (i >= 52 && i < 64);
            for (uint32_t w : written) stated = stated || w == i;
            if (!stated) {
                EXPECT_EQ(m.read8(BLOCK + i), c.fill) << "byte +" << i;
            }
        }
        EXPECT_EQ(m.a(0), RECORD + 14);
        expect_registers_kept(before, {8});
        EXPECT_EQ(ccr(), 0x14);  // X kept, Z set
    }
}

TEST(InitObjectFromRecord, FractionOfThePositionStays) {
    GameMachine m;
    m.write32(BLOCK + 32, 0x00008000);  // x = 0.5 before the call
    m.write16(RECORD + 2, 100);
    m.a(0) = RECORD;
    m.a(4) = BLOCK;
    ASSERT_TRUE(m.call(INIT_OBJECT_FROM_RECORD));
    EXPECT_EQ(m.read32(BLOCK + 32), 0x00648000u);  // 100.5
}

}  // namespace
