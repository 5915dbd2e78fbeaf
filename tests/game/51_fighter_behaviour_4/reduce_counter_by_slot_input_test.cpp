// Input counter reduction: 3 for a held direction whose code counts, 2 for a button, 5 for both,
// the direction table by the facing, and the tail entry's sign-extended index.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "51_fighter_behaviour_4/fighter_reaction_fixture.h"

namespace {

using namespace fighter_reactions;

constexpr uint32_t REDUCE = 0x03E7C6, SLOT_TABLE = 0x1041AA, SLOT_INDEX = 19;
constexpr uint32_t CODES_FACING_SET = 0x03212A, CODES_FACING_CLEAR = 0x03213A, COUNTED = 0x03E82E;

struct Reduce {
    GameMachine m;
    Reduce() {
        // Direction n maps to code n (facing set) or n + 8 (facing clear); codes 1-4 and 10-11 count.
        // The table's bytes from code 10 on are placed code: the ROM's own, which count for codes
        // 10-13 and not for 14.
        std::vector<uint16_t> set, clear;
        for (int n = 0; n < 16; n += 2) {
            set.push_back(static_cast<uint16_t>(n << 8 | (n + 1)));
            clear.push_back(static_cast<uint16_t>((n + 8) << 8 | (n + 9)));
        }
        m.patch_rom(CODES_FACING_SET, set);
        m.patch_rom(CODES_FACING_CLEAR, clear);
        m.patch_rom(COUNTED, {0x0001, 0x0101, 0x0100, 0x0000, 0x0000});
        place_fighter(m);
        m.write8(FIGHTER + SLOT_INDEX, 2);
        m.write16(HOLDER + INPUT_COUNTER, 100);
    }
};

TEST(ReduceCounterBySlotInput, DirectionsAndButtons) {
    struct Case {
        uint8_t byte1, byte2, facing;
        uint16_t after;
    };
    for (const Case& c : {Case{0x00, 0x00, 0x80, 100}, Case{0x01, 0x00, 0x80, 97}, Case{0x05, 0x00, 0x80, 100},
                          Case{0x06, 0x10, 0x00, 98}, Case{0x01, 0x00, 0x00, 100}, Case{0x03, 0x00, 0x00, 97},
                          Case{0xF0, 0x0F, 0x80, 100}, Case{0xF1, 0xF0, 0x80, 95}, Case{0x00, 0x80, 0x80, 98}}) {
        SCOPED_TRACE(testing::Message() << int(c.byte1) << " " << int(c.byte2) << " " << int(c.facing));
        Reduce r;
        r.m.write8(SLOT_TABLE + 8 + 1, c.byte1);
        r.m.write8(SLOT_TABLE + 8 + 2, c.byte2);
        r.m.write8(FIGHTER + FACING, c.facing);
        ASSERT_TRUE(r.m.call(REDUCE));
        EXPECT_EQ(r.m.read16(HOLDER + INPUT_COUNTER), c.after);
        EXPECT_EQ(r.m.d(6), static_cast<uint32_t>(c.byte2 & 0xF0));
        EXPECT_EQ(r.m.a(0), SLOT_TABLE + 8);
        EXPECT_EQ(r.m.a(3), HOLDER);
    }
}

TEST(ReduceCounterBySlotInput, TailEntryIndexIsSignExtended) {
    Reduce r;
    r.m.patch_rom(COUNTED - 2, {0x0001});  // the byte just before the table counts
    r.m.a(0) = SLOT_TABLE + 8;
    r.m.a(3) = HOLDER;
    r.m.d(0) = 0x0000FFFF;
    ASSERT_TRUE(r.m.call(0x03E808));
    EXPECT_EQ(r.m.read16(HOLDER + INPUT_COUNTER), 97);
    EXPECT_EQ(r.m.d(1), 0u);
}

}  // namespace
