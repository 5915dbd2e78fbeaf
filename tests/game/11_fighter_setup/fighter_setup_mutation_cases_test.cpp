// Cases that show fields as the services called part-way through the set-up see them: bytes
// that a later step clears again are only told apart at those calls.
#include <gtest/gtest.h>

#include <cstdint>

#include "fighter_setup_fixture.h"

namespace {

using namespace fighter_setup;

// Step 4 of each side's handler stores the facing into +88, +89 and +132 before
// set_fighter_side_flags runs; +133 is not the handler's (init_fighter_object clears it later).
TEST(FighterSetupStep4, SetFighterSideFlagsSeesByte132AndByte133AsFound) {
    struct Case {
        const char* what;
        uint32_t handler, block;
        uint8_t facing;
    };
    const Case cases[] = {
        {"side 1", SIDE_1_HANDLER, PLAYER_OBJECT_1, 0x00},
        {"side 2", SIDE_2_HANDLER, PLAYER_OBJECT_2, 0x80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        Seen seen;
        lay_down_tables(m);
        put_globals(m, Globals{});
        fill_block(m, c.block);
        stand_in_services(m, seen);
        uint8_t byte_132 = 0x11, byte_133 = 0x11;
        m.stand_in(SET_FIGHTER_SIDE_FLAGS, [&](GameMachine& g) {
            byte_132 = g.read8(g.a(4) + 132);
            byte_133 = g.read8(g.a(4) + 133);
        });
        m.a(4) = c.block;
        ASSERT_TRUE(m.call(c.handler));
        EXPECT_EQ(byte_132, c.facing);
        EXPECT_EQ(byte_133, filler(133));
    }
}

// Step 23 of init_fighter_object clears +170 to +173 before clear_attack_state is called
// (step 25 clears +171 and +170 once more after it).
TEST(InitFighterObjectClears, ClearAttackStateSeesBytes170To173Cleared) {
    GameMachine m;
    Seen seen;
    lay_down_tables(m);
    put_globals(m, Globals{});
    fill_block(m, PLAYER_OBJECT_1);
    stand_in_services(m, seen);
    std::vector<uint8_t> at_call;
    m.stand_in(CLEAR_ATTACK_STATE, [&](GameMachine& g) {
        for (uint32_t at = 170; at < 174; ++at) at_call.push_back(g.read8(g.a(4) + at));
    });
    m.a(4) = PLAYER_OBJECT_1;
    m.d(0) = 0;
    m.d(7) = 0;
    m.a(1) = START_POSITION_1;
    ASSERT_TRUE(m.call(INIT_FIGHTER_OBJECT));
    EXPECT_EQ(at_call, (std::vector<uint8_t>{0, 0, 0, 0}));
}

}  // namespace
