// Pick action from hit and facing: motion stopped, then the hit action, the reaction action by
// byte +171, the related object's action on a changed facing, or action $58; each branch updates,
// lists and ends with the frame test on +175/+183.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

constexpr uint32_t PICK = 0x032194, PICK_ORI = 0x032200, PICK_HIT_BCLR = 0x032226, TABLE_ENTRY = 0x03214A;
constexpr uint32_t SELECT = 0x03237C, SET_ACTION = 0x00E9DC, UPDATE = 0x00EA14, HIT_LIST = 0x031120;
constexpr uint32_t REACTION_TABLE = 0x03313C;

struct Pick : Fighters {
    Pick() {
        record(SELECT, [](GameMachine& g) { g.d(0) = (g.d(0) & 0xFFFF0000) | 0x0033; });
        record(SET_ACTION, [](GameMachine& g) {
            g.write16(g.a(4) + 96, static_cast<uint16_t>(g.d(0)));
            EXPECT_TRUE(g.read8(g.a(4) + 127) & 0x40);
        });
        record({UPDATE, HIT_LIST});
        m.write32(P1 + 52, 0x00028001);  // both words non-zero
        m.write8(P1 + 133, 0x80);
        m.write8(P1 + 171, 0);
        m.write8(P1 + 170, 7);
        m.write8(P1 + 205, 0x80 | 0x20 | 0x03);
        m.write8(P1 + 88, 0x80);
        m.write8(P1 + 89, 0x80);
        m.write8(P1 + 183, 0x55);
    }
};

TEST(PickAction, BranchesByHitReactionAndFacing) {
    struct Case {
        const char* name;
        uint32_t bits;
        uint8_t b205, b171, facing_saved;
        uint16_t action;
        uint32_t bits_after;
        std::vector<RecordedCall> calls;
    };
    const std::vector<RecordedCall> hit = {{SET_ACTION, 0x03224E}, {UPDATE, 0x032254}, {HIT_LIST, 0x03225A}};
    const std::vector<RecordedCall> reaction = {{SET_ACTION, 0x032288}, {UPDATE, 0x03228E}, {HIT_LIST, 0x032294}};
    const std::vector<RecordedCall> turned = {{SELECT, 0x0321C2}, {SET_ACTION, 0x0321DA}, {UPDATE, 0x032204},
                                              {HIT_LIST, 0x03220A}};
    const std::vector<RecordedCall> unchanged = {{SELECT, 0x0321C2}, {SET_ACTION, 0x0322FE}, {UPDATE, 0x032304},
                                                 {HIT_LIST, 0x03230A}};
    const Case cases[] = {
        {"bit 26", 0x04000000, 0xA3, 2, 0x80, 6, 0x08000000, hit},
        {"bit 28", 0x10000000, 0x03, 0, 0x80, 6, 0x08000000, hit},
        {"bit 6 of +205", 0x00000001, 0x43, 2, 0x80, 6, 0x08000000, hit},
        {"reaction", 0x00000080, 0xA3, 2, 0x00, 0x1234, 0x00000080, reaction},
        {"turned", 0x00000080, 0xA3, 0, 0x00, 0x33, 0x80000000, turned},
        {"unchanged", 0x80000000, 0xA3, 0, 0x80, 0x58, 0x00000080, unchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pick p;
        p.m.patch_rom(REACTION_TABLE + 8 * 2 + 6, {0x1234});
        p.m.write32(P1 + 190, c.bits);
        p.m.write8(P1 + 205, c.b205);
        p.m.write8(P1 + 171, c.b171);
        p.m.write8(P1 + 89, c.facing_saved);
        ASSERT_TRUE(p.m.call(PICK));
        EXPECT_EQ(p.calls, c.calls);
        EXPECT_EQ(p.m.read16(P1 + 96), c.action);
        EXPECT_EQ(p.m.read32(P1 + 190), c.bits_after);
        EXPECT_EQ(p.m.read8(P1 + 133), 0);
        EXPECT_EQ(p.m.read32(P1 + 52), 0u);
        EXPECT_EQ(p.m.read8(P1 + 183), 1);
        const bool kept = c.calls == reaction;  // the reaction branch leaves the reaction bytes
        EXPECT_EQ(p.m.read8(P1 + 171), kept ? c.b171 : 0);
        EXPECT_EQ(p.m.read8(P1 + 170), kept ? 7 : 0);
        EXPECT_EQ(p.m.read8(P1 + 205), kept ? c.b205 : (c.b205 & 0x1F));
    }
}

TEST(PickAction, FrameTestSetsByte183OnlyWhen175IsClear) {
    for (uint8_t b175 : {0x00, 0x01, 0x80}) {
        Pick p;
        p.m.write8(P1 + 175, b175);
        ASSERT_TRUE(p.m.call(PICK));
        EXPECT_EQ(p.m.read8(P1 + 183), b175 ? 0x55 : 1);
    }
}

TEST(PickAction, EntriesInsideInstructions) {
    {
        Pick p;  // ORI.B #$14,D0 inside the update call, then the hit list and the frame test
        p.m.d(0) = 0x01;
        ASSERT_TRUE(p.m.call(PICK_ORI));
        EXPECT_EQ(p.m.d(0), 0x15u);
        EXPECT_EQ(p.calls, (std::vector<RecordedCall>{{HIT_LIST, 0x03220A}}));
    }
    {
        Pick p;  // the hit branch from its first bit clear, with the caller's D1
        p.m.d(1) = 0xFF;
        p.m.write8(P1 + 171, 9);
        ASSERT_TRUE(p.m.call(PICK_HIT_BCLR));
        EXPECT_EQ(p.m.read8(P1 + 205), 0x1F);
        EXPECT_EQ(p.m.read8(P1 + 171), 9);
        EXPECT_EQ(p.m.read16(P1 + 96), 6);
    }
    {
        Pick p;  // the table longs as ORI.B into D3 ($FE in all), two bytes without effect
        std::vector<uint16_t> words;
        for (int i = 0; i < 18; ++i) {
            words.push_back(0x0003);
            words.push_back(static_cast<uint16_t>(0x2100 | (i % 2 ? 0xF0 : 0x0E)));
        }
        words.push_back(0x4E71);
        p.m.patch_rom(TABLE_ENTRY, words);
        p.m.d(3) = 0x01;
        p.m.write32(P1 + 190, 0x04000000);
        ASSERT_TRUE(p.m.call(TABLE_ENTRY));
        EXPECT_EQ(p.m.d(3), 0xFFu);
        EXPECT_EQ(p.m.read16(P1 + 96), 6);
    }
}

}  // namespace
