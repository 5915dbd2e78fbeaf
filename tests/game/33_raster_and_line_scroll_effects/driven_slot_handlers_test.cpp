// The driven slot's handler states: each places the slot, asks the extent test (y + 16 x rows
// against 52) or the limit test (the type's limit against the parent's split word), shows or
// hides the slot through its bit in display_slot_mask_latched, posts the parent's step request
// on two transitions and calls the type's routine from driven_slot_routine_table when it hides.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t PARENT = 0x100A00, SLOT = 0x100C00;
constexpr uint32_t MASK = 0x1051E3;
constexpr uint32_t SETTLE = 0x01102C, WAIT_LIMIT = 0x011048, WAIT_EXTENT = 0x011066;
constexpr uint32_t SHOW = 0x011082, SHOWN = 0x011090, HIDE = 0x0110B4, RESTART = 0x0110CC;
constexpr uint32_t FOLLOW_PARENT_Y = 0x01079C;
constexpr uint32_t X_FACTORS = 0x01117C, Y_FACTORS = 0x0111BE, LIMITS = 0x0111F2;
constexpr uint32_t ROUTINE_TABLE = 0x0110D4;
constexpr uint32_t TYPE_ROUTINE = 0x0FFE00;  // a stood-in routine named by the table
constexpr uint16_t TYPE = 2;

struct RoutineCall {
    uint32_t d0_low, a0, a3, return_address;
    uint8_t mask;
    bool operator==(const RoutineCall&) const = default;
};

// A type-2 slot under the parent at $100A00 whose y is `extent` - 32 (two rows below it), the
// parent's split word `drive` and the type's limit `limit`. Factors 0: the drive values do not
// move the slot. follow_parent_y leaves the height at 0.
void put_slot(GameMachine& m, uint16_t number, int16_t extent, int16_t limit, int16_t drive,
              std::vector<RoutineCall>& calls) {
    m.a(4) = SLOT;
    m.write16(SLOT + 10, 0x0A00);
    m.write16(SLOT + 68, number);
    m.write16(SLOT + 74, 2);
    m.write16(SLOT + 128, TYPE);
    m.write16(SLOT + 130, static_cast<uint16_t>(extent - 32));
    m.write16(PARENT + 144, static_cast<uint16_t>(drive));
    m.write16(PARENT + 166, 0x7F7F);
    m.write16(PARENT + 168, 0x7F7F);
    m.patch_rom(X_FACTORS + 2 * TYPE, {0});
    m.patch_rom(Y_FACTORS + 2 * TYPE, {0});
    m.patch_rom(LIMITS + 2 * TYPE, {static_cast<uint16_t>(limit)});
    m.patch_rom(ROUTINE_TABLE + 4 * TYPE, {static_cast<uint16_t>(TYPE_ROUTINE >> 16),
                                           static_cast<uint16_t>(TYPE_ROUTINE)});
    m.stand_in(FOLLOW_PARENT_Y);
    m.stand_in(TYPE_ROUTINE, [&calls](GameMachine& g) {
        calls.push_back({g.d(0) & 0xFFFF, g.a(0), g.a(3), g.read32(g.a(7)), g.read8(MASK)});
    });
}

TEST(DrivenSlotHandlers, OnePassOfEachState) {
    struct Case {
        const char* what;
        uint32_t state;
        int16_t extent, limit, drive;
        bool shown_before;
        uint32_t next;
        bool shown_after, request;
        int routine_calls;
    };
    const Case cases[] = {
        {"settle, extent 53: wait-limit", SETTLE, 53, 0, 0, true, WAIT_LIMIT, false, false, 0},
        {"settle, extent 52: wait-extent", SETTLE, 52, 0, 0, true, WAIT_EXTENT, false, false, 0},
        {"settle, negative extent: wait-extent", SETTLE, -100, 0, 0, false, WAIT_EXTENT, false, false, 0},
        {"wait-limit, limit = split word: show", WAIT_LIMIT, 0, 976, 976, false, SHOW, false, false, 0},
        {"wait-limit, limit below: show", WAIT_LIMIT, 0, -5, 976, false, SHOW, false, false, 0},
        {"wait-limit, limit above: stays", WAIT_LIMIT, 100, 977, 976, false, WAIT_LIMIT, false, false, 0},
        {"wait-extent, 52: request and show", WAIT_EXTENT, 52, 0, 0, false, SHOW, false, true, 0},
        {"wait-extent, 51: stays", WAIT_EXTENT, 51, -100, 100, false, WAIT_EXTENT, false, false, 0},
        {"show: set, shown, stays", SHOW, 52, 976, 976, false, SHOWN, true, false, 0},
        {"show, limit above: cleared again, routine", SHOW, 52, 977, 976, false, SHOWN, false, false, 1},
        {"shown, all met: stays", SHOWN, 52, 976, 976, true, SHOWN, true, false, 0},
        {"shown, limit above: hide body", SHOWN, 200, 977, 976, true, SHOWN, false, false, 1},
        {"shown, extent 51: request and hide", SHOWN, 51, 0, 0, true, HIDE, true, true, 0},
        {"hide: cleared, routine", HIDE, 52, 0, 0, true, HIDE, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        std::vector<RoutineCall> calls;
        put_slot(m, 3, c.extent, c.limit, c.drive, calls);
        m.write32(SLOT, c.state);
        m.write8(MASK, c.shown_before ? 0x89 : 0x81);
        m.a(3) = 0x100E00;  // what the hide state calls the type's routine with
        ASSERT_TRUE(m.call(c.state));
        EXPECT_EQ(m.read32(SLOT), c.next);
        EXPECT_EQ(m.read8(MASK), c.shown_after ? 0x89 : 0x81);
        EXPECT_EQ(m.read16(PARENT + 162), c.request ? 0xFFFF : 0);
        ASSERT_EQ(static_cast<int>(calls.size()), c.routine_calls);
        if (c.routine_calls > 0) {
            // The bit is already clear when the routine runs; A3 is the parent after a step and
            // whatever it was for the hide state, which takes no step.
            const uint32_t a3 = c.state == HIDE ? 0x100E00 : PARENT;
            EXPECT_EQ(calls[0], (RoutineCall{4 * TYPE, TYPE_ROUTINE, a3, 0x0110CA, 0x81}));
        }
        // The hide state takes no step; all others place the slot.
        EXPECT_EQ(m.read16(SLOT + 36), c.state == HIDE ? 0 : static_cast<uint16_t>(c.extent - 32));
    }
}

// The slot's bit is its number modulo 8.
TEST(DrivenSlotHandlers, SlotNumbersAboveSevenUseTheirLowThreeBits) {
    for (uint16_t number : {11, 3}) {
        SCOPED_TRACE(number);
        GameMachine m;
        std::vector<RoutineCall> calls;
        put_slot(m, number, 52, 0, 0, calls);
        m.write8(MASK, 0);
        ASSERT_TRUE(m.call(SHOW));
        EXPECT_EQ(m.read8(MASK), 0x08);
        ASSERT_TRUE(m.call(HIDE));
        EXPECT_EQ(m.read8(MASK), 0x00);
    }
}

// A table entry of driven_slot_restart hands the slot back to the settle state; restart itself
// stores the settle state and changes nothing else.
TEST(DrivenSlotHandlers, RestartThroughTheRoutineTable) {
    GameMachine m;
    std::vector<RoutineCall> calls;
    put_slot(m, 1, 52, 0, 0, calls);
    m.patch_rom(ROUTINE_TABLE + 4 * TYPE, {0x0001, 0x10CC});
    m.write32(SLOT, HIDE);
    ASSERT_TRUE(m.call(HIDE));
    EXPECT_EQ(m.read32(SLOT), SETTLE);

    m.write32(SLOT, 0);
    const auto regs = registers();
    ASSERT_TRUE(m.call(RESTART));
    EXPECT_EQ(m.read32(SLOT), SETTLE);
    expect_registers_kept(regs, {});
}

// A slot's life through the states, pass by pass, as the parent's split word rises and falls.
TEST(DrivenSlotHandlers, StatesFollowTheSplitWord) {
    GameMachine m;
    std::vector<RoutineCall> calls;
    put_slot(m, 0, 60, 500, 0, calls);
    m.write32(SLOT, SETTLE);
    m.write8(MASK, 0x01);
    const auto pass = [&m]() { ASSERT_TRUE(m.call(m.read32(SLOT))); };
    pass();
    EXPECT_EQ(m.read32(SLOT), WAIT_LIMIT);
    EXPECT_EQ(m.read8(MASK), 0);
    pass();
    EXPECT_EQ(m.read32(SLOT), WAIT_LIMIT);
    m.write16(PARENT + 144, 500);
    pass();
    EXPECT_EQ(m.read32(SLOT), SHOW);
    pass();
    EXPECT_EQ(m.read32(SLOT), SHOWN);
    EXPECT_EQ(m.read8(MASK), 0x01);
    pass();
    EXPECT_EQ(m.read32(SLOT), SHOWN);
    m.write16(PARENT + 144, 499);
    pass();
    pass();
    EXPECT_EQ(calls.size(), 2u);  // hides and calls the routine on every such pass
    EXPECT_EQ(m.read8(MASK), 0);
    EXPECT_EQ(m.read16(PARENT + 162), 0);
}

// Both tests of the driven slot's states are signed word comparisons. A split word that has gone
// negative is below every positive limit, a negative limit below every positive split word, and
// an extent that wrapped past 32767 is below 52: unsigned tests, or tests of the sign of the
// difference alone, get these the wrong way round.
constexpr uint16_t TYPE_5 = 5;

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
        m.write16(SLOT + 128, TYPE_5);
        m.write16(SLOT + 130, static_cast<uint16_t>(c.extent - 32));
        m.write16(PARENT + 144, static_cast<uint16_t>(c.drive));
        m.write16(PARENT + 166, 0x7F7F);
        m.write16(PARENT + 168, 0x7F7F);
        m.patch_rom(X_FACTORS + 2 * TYPE_5, {0});
        m.patch_rom(Y_FACTORS + 2 * TYPE_5, {0});
        m.patch_rom(LIMITS + 2 * TYPE_5, {static_cast<uint16_t>(c.limit)});
        m.patch_rom(ROUTINE_TABLE + 4 * TYPE_5, {static_cast<uint16_t>(TYPE_ROUTINE >> 16),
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
