// Standing attack starters for buttons A and B: far or close variant, the action, the attack
// fields and the move-condition check of stationary_attack_body.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

// Runs the A and B starter code in the emulated machine by address, with the routines it calls
// replaced by recorded hooks. Starter fills the fighter's fields with nonzero values first, so the
// zeros checked afterwards can only come from the code under test. A table drives the normal
// entries, checking call order, return addresses and fields; a second test enters in mid-code,
// where the caller's registers take the place of skipped set-up.
constexpr uint32_t TAIL_CALL = 0x033AFA, START_A = 0x033B08, SETUP_A = 0x033B0A, START_B = 0x033B62,
                   B_CONTINUATION_ORI = 0x033B7C;
constexpr uint32_t CHOOSE = 0x033FE4, SET_ACTION = 0x00E9DC, MATCH = 0x0346C0, UPDATE = 0x00EA14,
                   HIT_LIST = 0x031120, FIRST_FRAME = 0x03442E;

struct Starter : Fighters {
    bool close = false;
    Starter() {
        // A close result lowers both D0 and +180 by 2, so A's far action 0x66 with hit 3 becomes
        // 0x64 with hit 1.
        record(CHOOSE, [this](GameMachine& g) {
            if (close) {
                g.d(0) -= 2;
                g.write8(g.a(4) + 180, static_cast<uint8_t>(g.read8(g.a(4) + 180) - 2));
            }
        });
        record(SET_ACTION, [](GameMachine& g) { g.write16(g.a(4) + 96, static_cast<uint16_t>(g.d(0))); });
        record(MATCH);
        record(FIRST_FRAME);  // stationary_attack_body's first frame is not built here
        m.write8(P1 + 168, 1);
        m.write8(P1 + 169, 1);
        m.write8(P1 + 205, 0xFF);
        m.write32(P1 + 198, 5);
        // The upper word is a marker: choosing an action may replace only the low word of D0, so
        // 0x1234 must still be there afterwards.
        m.d(0) = 0x12340000;
    }
};

TEST(StandAttacksAB, FarOrCloseVariantThenTheAttackFields) {
    struct Case {
        uint32_t entry;
        bool close;
        uint16_t action;
        uint8_t hit;
        uint32_t extent;
        uint32_t d7;
        uint32_t action_return;
    };
    const Case cases[] = {
        {START_A, false, 0x66, 3, 0x80000000, 0, 0x033B2E}, {START_A, true, 0x64, 1, 0x80000000, 0, 0x033B2E},
        {SETUP_A, false, 0x66, 3, 0x80000000, 0, 0x033B2E}, {START_B, false, 0x6A, 7, 0x20000000, 1, 0x033B86},
        {START_B, true, 0x68, 5, 0x20000000, 1, 0x033B86},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " " << c.close);
        Starter s;
        s.close = c.close;
        // With all bits set beforehand, an expected 0 or 1 shows that the whole 32-bit register
        // was written.
        s.m.d(7) = 0xFFFFFFFF;
        ASSERT_TRUE(s.m.call(c.entry));
        EXPECT_EQ(s.targets(), (std::vector<uint32_t>{CHOOSE, SET_ACTION, MATCH, FIRST_FRAME}));
        EXPECT_EQ(s.calls[1].return_address, c.action_return);
        // MATCH returns to the address of FIRST_FRAME itself, which is why that hook comes next in
        // the list.
        EXPECT_EQ(s.calls[2].return_address, 0x03442Eu);
        EXPECT_EQ(s.m.read16(P1 + 96), c.action);
        EXPECT_EQ(s.m.d(0) >> 16, 0x1234u);
        EXPECT_EQ(s.m.read8(P1 + 180), c.hit);
        EXPECT_EQ(s.m.d(7), c.d7);
        EXPECT_EQ(s.m.read8(P1 + 168), 0);
        EXPECT_EQ(s.m.read8(P1 + 169), 0);
        EXPECT_EQ(s.m.read8(P1 + 127) & 0x40, 0x40);
        EXPECT_EQ(s.m.read32(P1 + 190), 0x80000000u);
        EXPECT_EQ(s.m.read32(P1 + 194), c.extent);
        EXPECT_EQ(s.m.read32(P1 + 198), 0u);
        EXPECT_EQ(s.m.read8(P1 + 205), 0x1F);
    }
}

TEST(StandAttacksAB, EntriesInsideAndBefore) {
    {
        Starter s;  // ORI.B #$7F,D6 inside the B starter's BSET, then the action and the continuation
        s.m.d(6) = 0x80;
        s.m.d(0) = 0x77;
        ASSERT_TRUE(s.m.call(B_CONTINUATION_ORI));
        EXPECT_EQ(s.m.d(6), 0xFFu);
        EXPECT_EQ(s.targets(), (std::vector<uint32_t>{SET_ACTION, MATCH, FIRST_FRAME}));
        EXPECT_EQ(s.m.read16(P1 + 96), 0x77);
        EXPECT_EQ(s.m.read32(P1 + 194), 0x20000000u);
    }
    {
        Starter s;  // the update-and-list tail before the starters
        s.record({UPDATE, HIT_LIST});
        ASSERT_TRUE(s.m.call(TAIL_CALL));
        // The return addresses lie 6 and 12 bytes past TAIL_CALL, so the two calls follow each
        // other directly.
        EXPECT_EQ(s.calls, (std::vector<RecordedCall>{{UPDATE, 0x033B00}, {HIT_LIST, 0x033B06}}));
    }
}

}  // namespace
