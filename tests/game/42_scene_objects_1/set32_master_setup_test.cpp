// The set-32 master's first two frames: the backdrop pieces, the screen change, palette 0's slot,
// the high byte of scene_exit_code and four sounds; then the fighter of the side in play, three
// or five figures and the palette list with a claim for every palette.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "42_scene_objects_1/result_scene_fixture.h"

namespace {

using namespace result_scene;

constexpr uint32_t MASTER_START = 0x024160, MASTER_CAST = 0x024202, LATCH_DISPLAY_SLOTS = 0x0243D0;
constexpr uint32_t APPEND_FIGHTER_PAIR = 0x025832;
constexpr uint32_t SIDE_INDEX_1 = 0x10561C, SIDE_INDEX_2 = 0x10561E, FLAGS_INIT_1 = 0x105624,
                   FLAGS_INIT_2 = 0x105625;

struct Set32 : Scene {
    Set32() {
        // Appends a stand-in fighter pair ($0091, $0011) with its claim, as the service does.
        s.stand_in(APPEND_FIGHTER_PAIR, [](services::ServiceContext& g) {
            g.write16(g.a(6), 0x0091);
            g.write16(g.a(6) + 2, 0x0011);
            g.a(6) += 4;
        });
    }
    std::vector<uint32_t> appends() const { return s.registers(APPEND_FIGHTER_PAIR, REG_A0 + 6); }
    // The claims in order, the fighter pair's claim ($0091, $000E) at each append among them.
    std::vector<uint32_t> claims() const {
        std::vector<uint32_t> found;
        for (const services::ServiceCall& c : s.calls()) {
            if (c.routine == APPEND_FIGHTER_PAIR) found.push_back(0x0091000E);
            if (c.routine == CLAIM_PALETTE_SLOT)
                found.push_back(static_cast<uint32_t>(c.word(REG_D0 + 1)) << 16 | c.word(REG_D0 + 2));
        }
        return found;
    }
    std::vector<uint16_t> list(int words) const {
        std::vector<uint16_t> out;
        for (int i = 0; i < words; ++i) out.push_back(m.read16(MASTER + PALETTE_LIST + 2 * i));
        return out;
    }
};

TEST(Set32Master, FirstFrameBuildsTheBackdrop) {
    Set32 t;
    t.m.write16(PALETTE_SET, 0x8020);
    t.m.write16(EXIT_CODE, 0xFFFE);
    t.m.write16(MASTER + PHASE, 9);
    t.m.write32(MASTER, MASTER_START);
    t.pass();
    EXPECT_EQ(t.palette_sets(), std::vector<uint16_t>{0x8020});
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{0x022D1A, 0x8201, 0}, {0x022D3C, 0x8202, 0},
                                                 {0x022D5E, 0x8203, 0}, {0x022D80, 0x8204, 0}}));
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 0xFB);
    EXPECT_EQ(t.m.read8(SCREEN_STATE_REQUEST), 0xFF);
    EXPECT_EQ(t.phase(), 0);
    EXPECT_EQ(t.claims(), std::vector<uint32_t>{0x00000000});
    EXPECT_EQ(t.m.read16(EXIT_CODE), 0x00FE);  // only the high byte is cleared
    EXPECT_EQ(t.s.sounds(), (std::vector<uint16_t>{0x0004, 0x0003, 0x0007, 0x0042}));
    EXPECT_EQ(t.handler(), MASTER_CAST);
}

// The side in play (side 1 only for match_player_sides 1), three figures or five for fighters
// 1-3, the palettes claimed in list order and the list closed by $FFFF.
TEST(Set32Master, SecondFrameCastsAndListsThePalettes) {
    struct Case {
        uint16_t sides, index_1, index_2;
        uint16_t fighter;
        bool five;
    };
    const Case cases[] = {{1, 2, 7, 2, true}, {3, 2, 7, 7, false}, {2, 9, 0, 0, false},
                          {1, 4, 1, 4, false}, {0, 4, 1, 1, true},  {1, 3, 1, 3, true}};
    for (const Case& c : cases) {
        Set32 t;
        t.m.write16(MATCH_PLAYER_SIDES, c.sides);
        t.m.write16(SIDE_INDEX_1, c.index_1);
        t.m.write16(SIDE_INDEX_2, c.index_2);
        t.m.write8(FLAGS_INIT_1, 0x11);
        t.m.write8(FLAGS_INIT_2, 0x22);
        t.m.write32(MASTER, MASTER_CAST);
        t.pass();
        SCOPED_TRACE(c.sides * 100 + c.fighter);
        EXPECT_EQ(t.m.read16(FIGHTER_INDEX), c.fighter);
        EXPECT_EQ(t.m.read8(FIGHTER_FLAGS), c.sides == 1 ? 0x11 : 0x22);
        std::vector<Created> cast = {{0x02453A, 0x9010, MASTER}, {0x02456E, 0x9020, MASTER},
                                     {0x0245AA, 0x9021, MASTER}};
        if (c.five) {
            cast.push_back({0x0245E0, 0x9030, MASTER});
            cast.push_back({0x024608, 0x9040, MASTER});
        }
        EXPECT_EQ(t.s.created(), cast);
        std::vector<uint16_t> list = {0x70, 0x97, 0x71, 0x97, 0xC8, 0xAB8};
        std::vector<uint32_t> claims = {0x0070000E, 0x0071000E, 0x00C8000E};
        if (c.five) {
            list.insert(list.end(), {0x73, 0x9A, 0xA4, 0x24});
            claims.insert(claims.end(), {0x0073000E, 0x00A4000E});
        }
        list.insert(list.end(), {0xB8, 0x38, 0x91, 0x11, 0xFFFF});
        claims.insert(claims.end(), {0x00B8000E, 0x0091000E});
        EXPECT_EQ(t.list(static_cast<int>(list.size())), list);
        EXPECT_EQ(t.claims(), claims);
        EXPECT_EQ(t.appends(), std::vector<uint32_t>{MASTER + PALETTE_LIST + 4 * (c.five ? 6 : 4)});
        EXPECT_EQ(t.handler(), LATCH_DISPLAY_SLOTS);
    }
}

// Entries inside instructions: $024304 creates the third figure with the A6 and D7 it brings
// (after ANDing the long below A6); $0242AC goes on with the $C8 pair.
TEST(Set32Master, EntriesInsideInstructions) {
    {
        Set32 t;
        t.m.a(4) = MASTER;
        t.m.a(1) = 0x100A01;
        t.m.a(6) = 0x100A24;
        t.m.write32(0x100A20, 0xFFFFFFFF);
        t.m.d(7) = 0x5555;
        ASSERT_TRUE(t.m.call(0x024304));
        EXPECT_EQ(t.m.read32(0x100A20), 0x4E713E3Cu);
        ASSERT_FALSE(t.s.created().empty());
        EXPECT_EQ(t.s.created()[0], (Created{0x100A20, 0x5555, MASTER}));
    }
    {
        Set32 t;
        t.m.a(4) = MASTER;
        t.m.a(6) = MASTER + PALETTE_LIST + 8;
        ASSERT_TRUE(t.m.call(0x0242AC));
        EXPECT_EQ(t.list(9), (std::vector<uint16_t>{0, 0, 0, 0, 0xC8, 0xAB8, 0xB8, 0x38, 0x91}));
        EXPECT_EQ(t.handler(), LATCH_DISPLAY_SLOTS);
    }
}

}  // namespace
