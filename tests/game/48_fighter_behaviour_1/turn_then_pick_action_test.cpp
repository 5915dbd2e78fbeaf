// Turn then pick action: turn, wait for the turn's end, settle on action 5 (or the hit action),
// or the reaction action; each phase ends with the update, the hit list and the frame test.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

constexpr uint32_t TURN = 0x0324F0, INSIDE = 0x032520, STORE_183 = 0x03256E;
constexpr uint32_t SELECT = 0x03237C, SET_ACTION = 0x00E9DC, UPDATE = 0x00EA14, HIT_LIST = 0x031120;

struct Turning : Fighters {
    Turning() {
        record(SELECT, [](GameMachine& g) { g.d(0) = (g.d(0) & 0xFFFF0000) | 0x0050; });
        record(SET_ACTION, [this](GameMachine& g) {
            g.write16(g.a(4) + 96, static_cast<uint16_t>(g.d(0)));
            object_flags_at_action = g.read8(g.a(4) + 127);
        });
        record({UPDATE, HIT_LIST});
        m.patch_rom(0x03313C + 8 * 2 + 6, {0x0123});
        m.write32(P1 + 52, 0x00028001);  // both words non-zero
        m.write8(P1 + 87, 0x5A);         // beside the facing bytes
        m.write8(P1 + 133, 0x11);
        m.write8(P1 + 205, 0xE3);
        m.write8(P1 + 171, 2);
        m.write8(P1 + 127, 0x21);  // bit 6 clear before each phase
    }
    int object_flags_at_action = -1;  // +127 as set_object_action found it
};

TEST(TurnThenPickAction, Phases) {
    struct Case {
        const char* name;
        uint8_t facing, saved;
        uint32_t bits;
        uint8_t anim, b170;
        uint16_t action;  // 0: none set
        uint32_t bits_after;
        uint8_t lock_after;
        bool settled;
    };
    const Case cases[] = {
        {"turn", 0x80, 0x00, 0, 0, 5, 0x59, 0x40, 0, false},
        {"wait, running", 0x80, 0x80, 0x40, 0, 0, 0, 0x40, 0x11, false},
        {"wait, ended", 0x80, 0x80, 0x40, 0x80, 0, 0x50, 0x10000000, 0x11, false},
        {"settle", 0x80, 0x80, 0, 0, 0, 5, 4, 0, true},
        {"settle with a hit bit", 0x80, 0x80, 0x00000004, 0, 0, 0x50, 4, 0, true},
        {"reaction", 0x00, 0x00, 0, 0, 1, 0x0123, 0, 0x80, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Turning t;
        t.m.write8(P1 + 88, c.facing);
        t.m.write8(P1 + 89, c.saved);
        t.m.write32(P1 + 190, c.bits);
        t.m.write8(P1 + 126, c.anim);
        t.m.write8(P1 + 170, c.b170);
        ASSERT_TRUE(t.m.call(TURN));
        EXPECT_EQ(t.m.read16(P1 + 96), c.action);
        if (c.action != 0) {
            EXPECT_EQ(t.object_flags_at_action, 0x21 | 0x40);  // bit 6 set before the action
        }
        EXPECT_EQ(t.m.read32(P1 + 190), c.bits_after);
        EXPECT_EQ(t.m.read8(P1 + 133), c.lock_after);
        EXPECT_EQ(t.m.read8(P1 + 183), 1);
        EXPECT_EQ(t.targets().back(), HIT_LIST);
        const bool adopted = c.facing == c.saved && !(c.bits & 0x40);
        EXPECT_EQ(t.m.read32(P1 + 52), adopted ? 0u : 0x00028001u);
        EXPECT_EQ(t.m.read8(P1 + 89), c.saved);  // adopting copies +88, which equals +89 there
        EXPECT_EQ(t.m.read8(P1 + 205), c.settled ? 0x03 : 0xE3);
        EXPECT_EQ(t.m.read8(P1 + 171), c.settled ? 0 : 2);
    }
}

TEST(TurnThenPickAction, EntriesInsideInstructions) {
    {
        Turning t;  // ORI.B #0,D5, ORI.W #$08EC into (A4), ORI.B #$7F,D6, then the action call
        t.m.write32(P1, 0x00031D3E);
        t.m.d(6) = 0x80;
        t.m.d(0) = 0x0042;
        ASSERT_TRUE(t.m.call(INSIDE));
        EXPECT_EQ(t.m.read16(P1), 0x08EF);
        EXPECT_EQ(t.m.d(6), 0xFFu);
        EXPECT_EQ(t.m.read16(P1 + 96), 0x42);
        EXPECT_EQ(t.m.read32(P1 + 190), 4u);
    }
    {
        Turning t;  // the store of the frame test alone
        ASSERT_TRUE(t.m.call(STORE_183));
        EXPECT_EQ(t.m.read8(P1 + 183), 1);
        EXPECT_TRUE(t.calls.empty());
    }
}

}  // namespace
