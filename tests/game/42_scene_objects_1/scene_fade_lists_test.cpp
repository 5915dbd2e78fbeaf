// The palette lists of the staged scenes: the LOSER's fighter pair with its side's flag byte
// added into both low bytes, the palette set's pairs, the end word $FFFF, a slot claim per key.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "42_scene_objects_1/result_scene_fixture.h"

namespace {

using namespace result_scene;

constexpr uint32_t ADD_FIGHTER_FADE_ENTRY = 0x0231D0, REGISTER_FADE = 0x02322C;
constexpr uint32_t FIGHTER_ROWS = 0x0231F8, SET_TABLE = 0x023266, LISTS = 0x0FE000;
constexpr uint32_t LIST_AREA = 0x100700;

struct FadeLists : Scene {
    FadeLists() {
        s.stand_in(CLAIM_PALETTE_SLOT, [](services::ServiceContext& g) {
            g.a(0) = 0xBADBAD;  // the service's scratch register
        });
        m.a(4) = MASTER;
        m.a(6) = LIST_AREA;
    }
    std::vector<uint16_t> words(uint32_t at, int n) const {
        std::vector<uint16_t> out;
        for (int i = 0; i < n; ++i) out.push_back(m.read16(at + 2 * i));
        return out;
    }
    std::vector<uint32_t> a0_at_claims() const { return s.registers(CLAIM_PALETTE_SLOT, REG_A0); }
};

// The row of types 1 to 13 from $0231F8; the flag byte is added to each low byte without carry.
TEST(SceneFadeLists, FighterPairWithTheSideFlags) {
    struct Case {
        uint16_t type;
        uint8_t flags;
        uint16_t key, target;  // the table row
        uint16_t want_key, want_target;
    };
    const Case cases[] = {
        {1, 0, 0x0021, 0x0301, 0x0021, 0x0301},
        {13, 1, 0x0040, 0x0310, 0x0041, 0x0311},
        {7, 2, 0x00FF, 0x01FE, 0x0001, 0x0100},
        {4, 0x80, 0x0190, 0x7F80, 0x0110, 0x7F00},
    };
    for (const Case& c : cases) {
        FadeLists t;
        std::vector<uint16_t> rows(26, 0x5555);
        rows[2 * (c.type - 1)] = c.key;
        rows[2 * (c.type - 1) + 1] = c.target;
        t.m.patch_rom(FIGHTER_ROWS, rows);
        t.m.write16(SECOND_INDEX, c.type);
        t.m.write8(SECOND_FLAGS, c.flags);
        ASSERT_TRUE(t.m.call(ADD_FIGHTER_FADE_ENTRY));
        EXPECT_EQ(t.words(LIST_AREA, 2), (std::vector<uint16_t>{c.want_key, c.want_target})) << c.type;
        EXPECT_EQ(t.m.a(6), LIST_AREA + 4);
        EXPECT_EQ(t.claims(), std::vector<uint32_t>{static_cast<uint32_t>(c.want_key) << 16 | 14});
        EXPECT_EQ(t.a0_at_claims(), std::vector<uint32_t>{FIGHTER_ROWS + 4 * c.type});
        EXPECT_EQ(t.m.d(2), 14u);
    }
}

// The set's pair list through the long table at $023266 by set - 17 (bit 15 of the set shifted
// out): every pair copied with a claim, the end word always $FFFF, A6 left on it.
TEST(SceneFadeLists, PaletteSetPairsAndTheEndWord) {
    struct Case {
        uint16_t set;
        std::vector<uint16_t> source;
        std::vector<uint16_t> want;
        std::vector<uint32_t> claims;
    };
    const std::vector<Case> cases = {
        {0x8011, {0x0030, 0x0400, 0x0031, 0x0401, 0xFFFF},
         {0x0030, 0x0400, 0x0031, 0x0401, 0xFFFF}, {0x0030000E, 0x0031000E}},
        {0x0013, {0x0032, 0x0402, 0x8000}, {0x0032, 0x0402, 0xFFFF}, {0x0032000E}},
        {0x8012, {0x9234, 0x0500}, {0xFFFF}, {}},
    };
    for (const Case& c : cases) {
        FadeLists t;
        std::vector<uint16_t> table(8, 0);
        const int row = (c.set & 0x7FFF) - 17;
        table[2 * row] = LISTS >> 16;
        table[2 * row + 1] = LISTS & 0xFFFF;
        t.m.patch_rom(SET_TABLE, table);
        t.m.patch_rom(LISTS, c.source);
        t.m.write16(PALETTE_SET, c.set);
        t.m.write16(LIST_AREA + 2 * c.want.size(), 0x1111);
        ASSERT_TRUE(t.m.call(REGISTER_FADE));
        EXPECT_EQ(t.words(LIST_AREA, c.want.size()), c.want) << c.set;
        EXPECT_EQ(t.m.read16(LIST_AREA + 2 * c.want.size()), 0x1111);
        EXPECT_EQ(t.m.a(6), LIST_AREA + 2 * (c.want.size() - 1));
        EXPECT_EQ(t.claims(), c.claims);
        for (size_t i = 0; i < t.a0_at_claims().size(); ++i) EXPECT_EQ(t.a0_at_claims()[i], LISTS + 4 * (i + 1));
        const uint32_t end_word_at = LISTS + 4 * c.claims.size();
        EXPECT_EQ(t.m.a(0), end_word_at + 2);
        EXPECT_EQ(t.m.d(1) & 0xFFFF, c.source[2 * c.claims.size()]);
    }
}

// The result scene's two calls in a row build one list.
TEST(SceneFadeLists, FighterPairThenTheSetsPairs) {
    FadeLists t;
    std::vector<uint16_t> rows(26, 0);
    rows[4] = 0x0022;
    rows[5] = 0x0302;
    t.m.patch_rom(FIGHTER_ROWS, rows);
    t.m.patch_rom(SET_TABLE, {LISTS >> 16, LISTS & 0xFFFF});
    t.m.patch_rom(LISTS, {0x0030, 0x0400, 0xFFFF});
    t.m.write16(SECOND_INDEX, 3);
    t.m.write16(PALETTE_SET, 0x8011);
    ASSERT_TRUE(t.m.call(ADD_FIGHTER_FADE_ENTRY));
    ASSERT_TRUE(t.m.call(REGISTER_FADE));
    EXPECT_EQ(t.words(LIST_AREA, 5), (std::vector<uint16_t>{0x0022, 0x0302, 0x0030, 0x0400, 0xFFFF}));
    EXPECT_EQ(t.claims(), (std::vector<uint32_t>{0x0022000E, 0x0030000E}));
}

// The resume copy at $023234 indexes with the D0 it is entered with.
TEST(SceneFadeLists, ResumeFromTheIndexArithmetic) {
    FadeLists t;
    t.m.patch_rom(SET_TABLE + 4, {LISTS >> 16, LISTS & 0xFFFF});
    t.m.patch_rom(LISTS, {0x0033, 0x0403, 0xFFFF});
    t.m.write16(PALETTE_SET, 0x0011);  // not read
    t.m.d(0) = 18;
    ASSERT_TRUE(t.m.call(0x023234));
    EXPECT_EQ(t.words(LIST_AREA, 3), (std::vector<uint16_t>{0x0033, 0x0403, 0xFFFF}));
}

}  // namespace
