// The shown state's limit test is a signed word comparison: a split word that has gone negative
// is below every positive limit (the slot hides), and a negative limit is below every positive
// split word (the slot stays shown). An unsigned test would get both the wrong way round.
#include <gtest/gtest.h>

#include <cstdint>

#include "game_machine.h"

namespace {

constexpr uint32_t PARENT = 0x100A00, SLOT = 0x100C00;
constexpr uint32_t MASK = 0x1051E3;
constexpr uint32_t SHOWN = 0x011090;
constexpr uint32_t FOLLOW_PARENT_Y = 0x01079C;
constexpr uint32_t X_FACTORS = 0x01117C, Y_FACTORS = 0x0111BE, LIMITS = 0x0111F2;
constexpr uint32_t ROUTINE_TABLE = 0x0110D4;
constexpr uint32_t TYPE_ROUTINE = 0x0FFE00;  // a stood-in routine named by the table
constexpr uint16_t TYPE = 5;

TEST(DrivenSlotShownState, LimitTestIsSigned) {
    struct Case {
        const char* what;
        int16_t limit, drive;
        bool hides;
    };
    const Case cases[] = {
        {"positive limit, negative split word: hides", 100, -1, true},
        {"negative limit, positive split word: stays shown", -5, 976, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        int routine_calls = 0;
        // Slot 2 of type 5, reaching 60 lines down (extent test met), drive factors 0.
        m.a(4) = SLOT;
        m.write16(SLOT + 10, 0x0A00);
        m.write16(SLOT + 68, 2);
        m.write16(SLOT + 74, 2);
        m.write16(SLOT + 128, TYPE);
        m.write16(SLOT + 130, 60 - 32);
        m.write16(PARENT + 144, static_cast<uint16_t>(c.drive));
        m.write16(PARENT + 166, 0x7F7F);
        m.write16(PARENT + 168, 0x7F7F);
        m.patch_rom(X_FACTORS + 2 * TYPE, {0});
        m.patch_rom(Y_FACTORS + 2 * TYPE, {0});
        m.patch_rom(LIMITS + 2 * TYPE, {static_cast<uint16_t>(c.limit)});
        m.patch_rom(ROUTINE_TABLE + 4 * TYPE, {static_cast<uint16_t>(TYPE_ROUTINE >> 16),
                                               static_cast<uint16_t>(TYPE_ROUTINE)});
        m.stand_in(FOLLOW_PARENT_Y);
        m.stand_in(TYPE_ROUTINE, [&routine_calls](GameMachine&) { ++routine_calls; });
        m.write32(SLOT, SHOWN);
        m.write8(MASK, 0x04);
        ASSERT_TRUE(m.call(SHOWN));
        EXPECT_EQ(m.read8(MASK), c.hides ? 0x00 : 0x04);
        EXPECT_EQ(routine_calls, c.hides ? 1 : 0);
        EXPECT_EQ(m.read32(SLOT), SHOWN);
        EXPECT_EQ(m.read16(PARENT + 162), 0);
    }
}

}  // namespace
