// The set-33 master's cast entrance: the backdrop's removal by priority range, the claims, the
// eleven figures in one turn, the cast palettes and the 60-turn wait.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "42_scene_objects_1/result_scene_fixture.h"

namespace {

using namespace result_scene;

constexpr uint32_t CLEAR_STAGE = 0x024892, CREATE_CAST = 0x0248EA, CAST_PALETTES = 0x0249B8,
                   WAIT_CAST = 0x024A00, BEGIN_SECOND_MESSAGE = 0x024A12;

struct Cast : Scene {
    Cast() {
        s.stand_in(services::REQUEST_REMOVAL);
        m.write32(MASTER, CLEAR_STAGE);
    }
};

const std::vector<Created> CAST = {
    {0x024DB2, 0x9010, MASTER}, {0x024F04, 0x9021, MASTER}, {0x024F32, 0x9022, MASTER},
    {0x024F60, 0x9023, MASTER}, {0x024F90, 0x9024, MASTER}, {0x024FC0, 0x9025, MASTER},
    {0x024FF0, 0x9026, MASTER}, {0x025070, 0x9031, MASTER}, {0x02509A, 0x9032, MASTER},
    {0x0251A6, 0x9041, MASTER}, {0x0251D4, 0x9042, MASTER},
};

// Counting the clearing turn as 0: the cast in turn 1, phase 5 in turn 2, the second message
// in turn 63.
TEST(Set33Cast, TurnByTurn) {
    Cast t;
    t.pass();
    EXPECT_EQ(t.phase(), 4);
    EXPECT_EQ(t.removals(), std::vector<uint32_t>{0x9FF09FFF});
    EXPECT_EQ(t.claims(), (std::vector<uint32_t>{0x00C0000E, 0x0074000E, 0x00750B61}));
    EXPECT_EQ(t.sequences(), (std::vector<Sequence>{{0, 0, 0}}));
    EXPECT_TRUE(t.s.created().empty());
    EXPECT_EQ(t.handler(), CREATE_CAST);
    t.pass();
    EXPECT_EQ(t.s.created(), CAST);
    EXPECT_EQ(t.handler(), CAST_PALETTES);
    t.forget_sequences();
    t.pass();
    EXPECT_EQ(t.phase(), 5);
    EXPECT_EQ(t.sequences(), (std::vector<Sequence>{{0xC0, 0x0B1A, 6}, {0x74, 0x0B1F, 6}, {0x76, 0x0B40, 6}}));
    EXPECT_EQ(t.countdown(), 59);
    EXPECT_EQ(t.handler(), WAIT_CAST);
    int turn = 2;
    while (t.handler() != BEGIN_SECOND_MESSAGE && turn < 100) {
        t.pass();
        ++turn;
    }
    EXPECT_EQ(turn + 1, 63);
}

// $024904 and $024906 create with the A6 and D7 they bring, then the third to eleventh figures.
TEST(Set33Cast, EntriesInsideTheCreations) {
    for (uint32_t entry : {0x024904u, 0x024906u}) {
        Cast t;
        t.m.a(4) = MASTER;
        t.m.a(1) = 0x100A01;
        t.m.a(6) = 0x012345;
        t.m.d(7) = 0x7777;
        ASSERT_TRUE(t.m.call(entry));
        std::vector<Created> want = {{0x012345, 0x7777, MASTER}};
        want.insert(want.end(), CAST.begin() + 2, CAST.end());
        EXPECT_EQ(t.s.created(), want);
        EXPECT_EQ(t.handler(), CAST_PALETTES);
    }
    {
        Cast t;
        t.m.a(4) = MASTER;
        t.m.a(6) = 0x100A00;
        t.m.write8(0x100A00, 0x10);
        ASSERT_TRUE(t.m.call(0x024A02));
        EXPECT_EQ(t.m.read8(0x100A00), 0x14);
        EXPECT_EQ(t.handler(), CLEAR_STAGE);
    }
    for (bool carry : {false, true}) {
        Cast t;
        t.m.a(4) = MASTER;
        set_ccr(t.m, carry ? 0x01 : 0x00);
        ASSERT_TRUE(t.m.call(0x024A04));
        EXPECT_EQ(t.handler(), carry ? BEGIN_SECOND_MESSAGE : CLEAR_STAGE);
    }
    {
        Cast t;
        t.m.patch_rom(0x024A08, {0x4E71});
        t.m.a(4) = MASTER;
        expect_verified_block(t.m, 0x024A08);
        EXPECT_EQ(t.handler(), BEGIN_SECOND_MESSAGE);
    }
}

}  // namespace
