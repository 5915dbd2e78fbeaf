// Both tests of the driven slot's states are signed word comparisons. A split word that has gone
// negative is below every positive limit, a negative limit below every positive split word, and
// an extent that wrapped past 32767 is below 52: unsigned tests, or tests of the sign of the
// difference alone, get these the wrong way round.
#include <gtest/gtest.h>

#include <cstdint>

#include "game_machine.h"

namespace {

constexpr uint32_t PARENT = 0x100A00, SLOT = 0x100C00;
constexpr uint32_t MASK = 0x1051E3;
constexpr uint32_t WAIT_EXTENT = 0x011066, SHOWN = 0x011090, HIDE = 0x0110B4;
constexpr uint32_t FOLLOW_PARENT_Y = 0x01079C;
constexpr uint32_t X_FACTORS = 0x01117C, Y_FACTORS = 0x0111BE, LIMITS = 0x0111F2;
constexpr uint32_t ROUTINE_TABLE = 0x0110D4;
constexpr uint32_t TYPE_ROUTINE = 0x0FFE00;  // a stood-in routine named by the table
constexpr uint16_t TYPE = 5;

TEST(DrivenSlotStates, TestsAreSignedWordComparisons) {
    struct Case {
        const char* what;
        uint32_t state;
        int16_t extent, limit, drive;
        uint32_t next;
        bool shown_after, request, routine_called;
    };
    const Case cases[] = {
        {"shown, positive limit above a negative split word: hide body", SHOWN, 60, 100, -1, SHOWN,
         false, false, true},
        {"shown, negative limit below a positive split word: stays", SHOWN, 60, -5, 976, SHOWN, true,
         false, false},
        {"shown, extent wrapped to -32768: request and hide", SHOWN, -32768, 0, 0, HIDE, true, true,
         false},
        {"wait-extent, extent wrapped to -32768: stays", WAIT_EXTENT, -32768, 0, 0, WAIT_EXTENT, true,
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        bool routine_called = false;
        // Slot 2 of type 5, two rows deep, its y `extent` - 32; drive factors 0, so the parent's
        // drive values do not move it.
        m.a(4) = SLOT;
        m.write16(SLOT + 10, 0x0A00);
        m.write16(SLOT + 68, 2);
        m.write16(SLOT + 74, 2);
        m.write16(SLOT + 128, TYPE);
        m.write16(SLOT + 130, static_cast<uint16_t>(c.extent - 32));
        m.write16(PARENT + 144, static_cast<uint16_t>(c.drive));
        m.write16(PARENT + 166, 0x7F7F);
        m.write16(PARENT + 168, 0x7F7F);
        m.patch_rom(X_FACTORS + 2 * TYPE, {0});
        m.patch_rom(Y_FACTORS + 2 * TYPE, {0});
        m.patch_rom(LIMITS + 2 * TYPE, {static_cast<uint16_t>(c.limit)});
        m.patch_rom(ROUTINE_TABLE + 4 * TYPE, {static_cast<uint16_t>(TYPE_ROUTINE >> 16),
                                               static_cast<uint16_t>(TYPE_ROUTINE)});
        m.stand_in(FOLLOW_PARENT_Y);
        m.stand_in(TYPE_ROUTINE, [&routine_called](GameMachine&) { routine_called = true; });
        m.write32(SLOT, c.state);
        m.write8(MASK, 0x04);
        ASSERT_TRUE(m.call(c.state));
        EXPECT_EQ(m.read32(SLOT), c.next);
        EXPECT_EQ(m.read8(MASK), c.shown_after ? 0x04 : 0x00);
        EXPECT_EQ(m.read16(PARENT + 162), c.request ? 0xFFFF : 0);
        EXPECT_EQ(routine_called, c.routine_called);
    }
}

}  // namespace
