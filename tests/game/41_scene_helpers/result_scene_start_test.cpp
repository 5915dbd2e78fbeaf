// start_scene_022F4C and result_master_start: the palette set stage_number + $8010 (a word sum),
// the master with the caller as parent; the master's tag, phase 0, the two fighter types and
// side flag bytes for the figures (swapped unless byte $10002D is 1), and its seven creations.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace {

using namespace stage_objects;

// Checks the two steps that bring up the result scene, with task creation recorded rather than
// carried out. The starter stores the palette set and creates one task at MASTER_START; the master
// then publishes the fighter data in shared work RAM and creates the scene's other tasks. Expected
// registers are checked along with memory, since both routines leave working values in them.
constexpr uint32_t STARTER = 0x022F2C, MASTER_START = 0x022F4C, MASTER_GOES_ON = 0x023008;
constexpr uint32_t STAGE_NUMBER = 0x105626, PALETTE_SET = 0x105698;
constexpr uint32_t OPPONENT_TYPE = 0x105662, PLAYER_TYPE = 0x105664;
constexpr uint32_t FIGHTER_INDEX = 0x10569A, SECOND_INDEX = 0x10569C;
constexpr uint32_t FLAGS_1 = 0x105624, FLAGS_2 = 0x105625, WINNER_SIDE = 0x10002D;
constexpr uint32_t FIGHTER_FLAGS = 0x10569E, SECOND_FLAGS = 0x10569F;

TEST(ResultSceneStarter, PaletteSetAndTheMasterTask) {
    struct Case {
        uint16_t stage, palette_set;
        bool carry;
    };
    // The last two cases sit on either side of the 16-bit wrap: $7FEF + $8010 = $FFFF without a
    // carry, $7FF0 + $8010 = $0000 with one.
    const Case cases[] = {{0, 0x8010, false}, {3, 0x8013, false}, {15, 0x801F, false},
                          {0x7FEF, 0xFFFF, false}, {0x7FF0, 0x0000, true}};
    for (const Case& c : cases) {
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write16(STAGE_NUMBER, c.stage);
        // The upper halves of D0 and D7 are filled to show that only their low words are replaced.
        m.d(0) = 0xAAAA0000;
        m.d(7) = 0x12340000;
        ASSERT_TRUE(m.call(STARTER));
        EXPECT_EQ(m.read16(PALETTE_SET), c.palette_set) << c.stage;
        EXPECT_EQ(m.d(0), 0xAAAA0000u | c.palette_set);
        EXPECT_EQ(s.created(), (std::vector<Created>{{MASTER_START, 0x8000, TASK}}));
        EXPECT_EQ(m.d(7), 0x12348000u);
        // No instruction after the sum changes X, so its carry reaches the RTS.
        EXPECT_EQ((ccr() & 0x10) != 0, c.carry) << c.stage;
    }
}

TEST(ResultMasterStart, PublishesTheFightersAndCreatesTheScene) {
    struct Case {
        uint8_t winner_side;
        uint8_t fighter_flags, second_flags;
    };
    // The whole byte is compared with 1, so 2 and $81 swap just as 0 does, although $81 has bit 0
    // set. Only the flag bytes change places; the two types go to the same words in every case.
    const Case cases[] = {{1, 0x21, 0x43}, {0, 0x43, 0x21}, {2, 0x43, 0x21}, {0x81, 0x43, 0x21}};
    for (const Case& c : cases) {
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write16(TASK + 10, 0x0200);
        m.write16(TASK + 128, 0x1234);
        m.write16(OPPONENT_TYPE, 0x0009);
        m.write16(PLAYER_TYPE, 0x000C);
        m.write8(FLAGS_1, 0x21);
        m.write8(FLAGS_2, 0x43);
        m.write8(WINNER_SIDE, c.winner_side);
        m.write32(TASK, MASTER_START);
        m.stand_in(MASTER_GOES_ON);  // the later states' code
        m.d(0) = 0x11111100;
        m.d(1) = 0x22222200;
        ASSERT_TRUE(m.call(MASTER_START));
        std::string tag;
        for (uint32_t i = 24; i < 32; ++i) tag += static_cast<char>(m.read8(TASK + i));
        EXPECT_EQ(tag, "DEMO MAS");
        EXPECT_EQ(m.read16(TASK + 128), 0);
        EXPECT_EQ(m.read16(FIGHTER_INDEX), 0x0009);
        EXPECT_EQ(m.read16(SECOND_INDEX), 0x000C);
        EXPECT_EQ(m.read8(FIGHTER_FLAGS), c.fighter_flags) << +c.winner_side;
        EXPECT_EQ(m.read8(SECOND_FLAGS), c.second_flags) << +c.winner_side;
        // Whole registers are exchanged.
        const uint32_t d0 = 0x11111100u | 0x21u, d1 = 0x22222200u | 0x43u;
        const bool swapped = c.winner_side != 1;
        EXPECT_EQ(m.d(0), swapped ? d1 : d0);
        EXPECT_EQ(m.d(1), swapped ? d0 : d1);
        // The comparison fixes the order as well as the contents. The first four entries are
        // scene-piece constructors and have no parent; the last three have the master as theirs.
        const std::vector<Created> created = {
            {0x022DA2, 0x9FF1, 0}, {0x022DC4, 0x9FF2, 0}, {0x022DE6, 0x9FF3, 0},
            {0x022E08, 0x9FF4, 0}, {0x023300, 0x8110, TASK}, {0x0234A0, 0x8120, TASK},
            {0x023552, 0x8210, TASK}};
        EXPECT_EQ(s.created(), created);
    }
}

}  // namespace
