// Each of the four condition records is tested in full: its button against +130 (not the
// neighbouring bytes), its two hit codes, and its direction against +128 or as $FF for any; a record
// that fails leaves the search at the next one, and the fourth answers with its direction byte.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

constexpr uint32_t MATCH = 0x0346C0, CONDITIONS = 0x03542E;
constexpr uint16_t TYPE = 5;

TEST(MoveConditionRecords, EachRecordTestsButtonHitCodesAndDirection) {
    struct Variant {
        const char* name;
        std::array<uint8_t, 4> record;  // button, direction, first and second hit code
        uint8_t direction, hit;
        bool matches;
    };
    const Variant variants[] = {
        {"direction and the second hit code", {1, 2, 5, 6}, 2, 6, true},
        {"any direction", {1, 0xFF, 0, 0}, 7, 3, true},
        {"another direction", {1, 2, 0, 0}, 3, 3, false},
        {"neither hit code", {1, 2, 5, 6}, 2, 7, false},
        {"another button", {2, 0xFF, 0, 0}, 7, 3, false},
    };
    for (int n = 1; n <= 4; ++n) {
        for (const Variant& v : variants) {
            SCOPED_TRACE(testing::Message() << "record " << n << ": " << v.name);
            Fighters f;
            f.m.write16(P1 + 16, TYPE);
            std::vector<uint16_t> row(12, 0);
            for (int r = 0; r < n - 1; ++r) row[3 * r] = 0x0902;  // earlier records: button 9
            const std::array<uint8_t, 4>& b = v.record;
            row[3 * (n - 1)] = static_cast<uint16_t>(b[0] << 8 | b[1]);
            row[3 * (n - 1) + 1] = static_cast<uint16_t>(b[2] << 8 | b[3]);
            row[3 * (n - 1) + 2] = static_cast<uint16_t>((0x40 + n) << 8);
            f.m.patch_rom(CONDITIONS + 24u * (TYPE - 1), row);
            f.m.write8(P1 + 129, 9);  // the bytes around the button code hold another one
            f.m.write8(P1 + 130, 1);
            f.m.write8(P1 + 131, 9);
            f.m.write8(P1 + 128, v.direction);
            f.m.write8(P1 + 180, v.hit);
            f.m.write8(P1 + 174, 0x77);
            ASSERT_TRUE(f.m.call(MATCH));
            const bool last_on_direction = n == 4 && !v.matches && b[0] == 1 && v.hit != 7;
            EXPECT_EQ(f.m.d(0), v.matches ? 0u : last_on_direction ? b[1] : 1u);
            EXPECT_EQ(f.m.read8(P1 + 174), v.matches ? 0x40 + n : 0x77);
            EXPECT_EQ(f.m.read8(P1 + 182), v.matches || n == 4 ? n : n + 1);
        }
    }
}

}  // namespace
