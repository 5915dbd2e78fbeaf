// Attack starters for buttons C and D and the forward-stepping attacks.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

// Checks how the C, D and forward-stepping starters set up the attack and which body they hand
// over to. The chooser hook reports far or close in D1; the forward entries then go either to the
// advancing body, with an extra velocity and acceleration, or to the stationary one. The hooks log
// the flag byte and the two motion values as they are met, so the order of steps is checked as
// well as the end state. Later tests enter past the first instructions, where the caller's
// registers or flags decide.
constexpr uint32_t START_C = 0x033BBA, C_TAIL = 0x033C0A, START_D = 0x033C26, D_SECOND = 0x033C2A,
                   D_INNER = 0x033C3C, FORWARD_D_1 = 0x033C92, FORWARD_D_BRANCH = 0x033C98, FORWARD_C = 0x033D22,
                   FORWARD_C_INNER = 0x033D54, FORWARD_D_2 = 0x033DB2;
constexpr uint32_t CHOOSE = 0x033FE4, SET_ACTION = 0x00E9DC, MATCH = 0x0346C0, EXTRA_VELOCITY = 0x0311C2,
                   EXTRA_ACCEL = 0x0311CE, BODY_CD = 0x03457C, BODY_ADVANCING = 0x034670;

struct Starter : Fighters {
    bool close = false;
    std::vector<uint32_t> extra;
    std::vector<uint8_t> flags_at_action;  // byte +127 as each set_object_action found it
    Starter() {
        // Unlike the chooser hook for A and B, this one leaves D0 and +180 alone. The close
        // forward rows therefore show the starter itself picking the lower pair, such as 0x69 with
        // hit 6 in place of 0x6B with hit 8.
        record(CHOOSE, [this](GameMachine& g) { g.d(1) = close ? 1 : 0; });
        record(SET_ACTION, [this](GameMachine& g) {
            // The flag byte is read before the action is written, and one entry is added per call,
            // so comparing with {0x40} proves both the order and that the action was set exactly
            // once.
            flags_at_action.push_back(g.read8(g.a(4) + 127));
            g.write16(g.a(4) + 96, static_cast<uint16_t>(g.d(0)));
        });
        // Both hooks add D0 to the same list, so it holds the values in call order, and an empty
        // list means that neither routine was called.
        record(EXTRA_VELOCITY, [this](GameMachine& g) { extra.push_back(g.d(0)); });
        record(EXTRA_ACCEL, [this](GameMachine& g) { extra.push_back(g.d(0)); });
        record(MATCH);
        record({BODY_CD, BODY_ADVANCING});  // the attack bodies' first frames are stood in
        m.write8(P1 + 205, 0xFF);
        m.write8(P1 + 132, 0x80);
        m.write8(P1 + 168, 1);
        m.write8(P1 + 169, 1);
    }
};

TEST(StandAttacksCD, StartersAndTheirCloseSetUps) {
    struct Case {
        const char* name;
        uint32_t entry;
        bool close;
        uint16_t action;
        uint8_t hit;
        uint32_t extent, body;
        std::vector<uint32_t> extra;
    };
    const Case cases[] = {
        {"C far", START_C, false, 0x67, 4, 0x40000000, BODY_CD, {}},
        {"C close (the chooser lowers nothing here)", START_C, true, 0x67, 4, 0x40000000, BODY_CD, {}},
        {"D", START_D, false, 0x6B, 8, 0x10000000, BODY_CD, {}},
        {"forward D 1, far", FORWARD_D_1, false, 0x6B, 8, 0x10000000, BODY_ADVANCING, {0x30000, 0x1000}},
        {"forward D 1, close", FORWARD_D_1, true, 0x69, 6, 0x10000000, BODY_CD, {}},
        {"forward C, far", FORWARD_C, false, 0x67, 4, 0x40000000, BODY_ADVANCING, {0x20000, 0x1800}},
        {"forward C, close", FORWARD_C, true, 0x65, 2, 0x40000000, BODY_CD, {}},
        {"forward D 2, far", FORWARD_D_2, false, 0x6B, 8, 0x10000000, BODY_ADVANCING, {0x30000, 0x1000}},
        {"forward D 2, close", FORWARD_D_2, true, 0x69, 6, 0x10000000, BODY_CD, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Starter s;
        s.close = c.close;
        s.m.d(7) = c.action == 0x67 || c.action == 0x65 ? 2 : 3;
        s.m.write8(P1 + 132, 0x01);  // unlike the hold value $80 of +133
        s.m.write8(P1 + 89, 0x55);
        ASSERT_TRUE(s.m.call(c.entry));
        EXPECT_EQ(s.flags_at_action, std::vector<uint8_t>{0x40});  // bit 6 set before the one action
        EXPECT_EQ(s.m.read16(P1 + 96), c.action);
        EXPECT_EQ(s.m.read8(P1 + 180), c.hit);
        EXPECT_EQ(s.m.read32(P1 + 190), 0x80000000u);
        EXPECT_EQ(s.m.read32(P1 + 194), c.extent);
        EXPECT_EQ(s.m.read32(P1 + 198), 0u);
        EXPECT_EQ(s.m.read8(P1 + 168), 0);
        EXPECT_EQ(s.m.read8(P1 + 169), 0);
        EXPECT_EQ(s.m.read8(P1 + 205), 0x1F);
        EXPECT_EQ(s.calls.back().target, c.body);
        EXPECT_EQ(s.extra, c.extra);
        // Only the advancing rows show the facing here, because the other body is a hook. The copy
        // made by BODY_CD, 0x03457C, is tested in stationary_attack_body_2_test.cpp under the name
        // AFTER_MATCH.
        if (c.body == BODY_ADVANCING) {
            EXPECT_EQ(s.m.read8(P1 + 88), 0x01);
            EXPECT_EQ(s.m.read8(P1 + 89), 0x01);
            EXPECT_EQ(s.m.read8(P1 + 133), 0x80);
        }
    }
}

TEST(StandAttacksCD, LaterEntries) {
    {
        Starter s;  // the C attack fields from the clear of +198 on
        s.m.write32(P1 + 198, 9);
        ASSERT_TRUE(s.m.call(C_TAIL));
        EXPECT_EQ(s.m.read32(P1 + 198), 0u);
        EXPECT_EQ(s.targets(), (std::vector<uint32_t>{MATCH, BODY_CD}));
    }
    {
        Starter s;  // D from its second instruction keeps the caller's D0.w
        s.m.d(0) = 0x0042;
        ASSERT_TRUE(s.m.call(D_SECOND));
        // START_D gives 0x6B; entering four bytes later skips the load of D0, so the caller's 0x42
        // becomes the action.
        EXPECT_EQ(s.m.read16(P1 + 96), 0x42);
        EXPECT_EQ(s.m.d(7), 3u);
    }
    {
        Starter s;  // BCLR D1 on the byte at A0 + $8EC, ORI.B #$7F,D6, then the action
        s.m.a(0) = 0x102000;
        s.m.write8(0x1028EC, 0xFF);
        // For a byte in memory the bit number counts modulo 8, so 9 means bit 1 and 0xFF becomes
        // 0xFD.
        s.m.d(1) = 9;  // bit 1
        s.m.d(6) = 0;
        s.m.d(0) = 0x0055;
        ASSERT_TRUE(s.m.call(D_INNER));
        EXPECT_EQ(s.m.read8(0x1028EC), 0xFD);
        EXPECT_EQ(s.m.d(6), 0x7Fu);
        EXPECT_EQ(s.m.read16(P1 + 96), 0x55);
    }
    for (bool z : {true, false}) {
        Starter s;  // the branch of forward D 1 on the caller's Z
        // 0x04 is the Z flag. Set, it takes the far path to 0x6B; clear, the close path to 0x69,
        // with no chooser result needed.
        set_ccr(s.m, z ? 0x04 : 0);
        ASSERT_TRUE(s.m.call(FORWARD_D_BRANCH));
        EXPECT_EQ(s.m.read16(P1 + 96), z ? 0x6B : 0x69);
    }
    {
        Starter s;  // ORI.B #$C2,D0, then forward C from the clear of +198
        s.m.d(0) = 0x01;
        s.m.write32(P1 + 194, 0x1234);
        ASSERT_TRUE(s.m.call(FORWARD_C_INNER));
        // The entry lies after the store to +194, so the old value stays, where a run from
        // FORWARD_C would leave 0x40000000.
        EXPECT_EQ(s.m.read32(P1 + 194), 0x1234u);
        EXPECT_EQ(s.m.read16(P1 + 96), 0x67);
        EXPECT_EQ(s.extra, (std::vector<uint32_t>{0x20000, 0x1800}));
    }
}

}  // namespace
