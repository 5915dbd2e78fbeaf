// The fighter-spawned object's first states: construction from the fighter, the step away from
// it, the wait for scene phase $33, and the entry inside the fast runner's init record.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "drop_and_runner_services.h"

namespace {

using namespace drop_and_runner;
using Log = std::vector<std::string>;

constexpr uint32_t LATER_STATES = 0x016708;

TEST(FighterSpawnedObject, TakesTheFightersFacingAndIntegerPositionAndCreatesItsChild) {
    GameMachine m;
    Services s;
    s.record_pos_x = 0x0000BEEF;
    s.record_height = 0x00123456;
    stand_in_services(m, s);
    m.write8(PARENT + 88, 0x80);
    m.write32(PARENT + 32, 0x01234567);
    m.write32(PARENT + 36, 0x00455555);
    m.write16(BLOCK + 10, static_cast<uint16_t>(PARENT - 0x100000));
    m.write32(BLOCK + 36, 0x0000CCCC);
    m.write16(BLOCK + 128, 0xFFFF);
    m.write32(BLOCK, 0x016670);
    ASSERT_TRUE(run_turn(m));
    EXPECT_EQ(s.log(), (Log{"record 169FE", "action 20", "task 16908 6201 100B00"}));
    EXPECT_TRUE(s.action_flag_set());
    EXPECT_EQ(m.read8(BLOCK + 88), 0x80);
    EXPECT_EQ(m.read32(BLOCK + 32), 0x0123BEEFu);  // the fractions are not copied
    EXPECT_EQ(m.read32(BLOCK + 36), 0x0045CCCCu);
    EXPECT_EQ(m.read32(BLOCK + 40), 0u);
    EXPECT_EQ(m.read16(BLOCK + 128), 0);
    EXPECT_EQ(m.read32(BLOCK), 0x0166C6u);
}

// The object steps 52 pixels back from the fighter's front and 4 deeper, then waits in the same
// frame: drawn while the scene phase is not $33, or on into action $21 without being drawn.
TEST(FighterSpawnedObject, PlacesThenWaitsForTheScenePhase) {
    const struct {
        uint8_t facing, scene_phase;
        uint16_t x_after;
        Log expected;
    } cases[] = {
        {0x00, 0x00, 0x0100 - 52, {"update 20", "display"}},
        {0x7F, 0x32, 0x0100 - 52, {"update 20", "display"}},
        {0x80, 0x34, 0x0100 + 52, {"update 20", "display"}},
        {0x80, 0x33, 0x0100 + 52, {"action 21", "later states"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.facing) << " " << int(c.scene_phase));
        GameMachine m;
        Services s;
        stand_in_services(m, s);
        s.named[LATER_STATES] = "later states";
        s.stand_in(LATER_STATES);
        m.write8(SCENE_PHASE, c.scene_phase);
        m.write8(BLOCK + 88, c.facing);
        m.write16(BLOCK + 96, 0x20);
        m.write32(BLOCK + 32, 0x01008000);
        m.write32(BLOCK + 36, 0x00408000);
        m.write32(BLOCK, 0x0166C6);
        ASSERT_TRUE(run_turn(m));
        EXPECT_EQ(s.log(), c.expected);
        EXPECT_TRUE(s.action_flag_set());
        EXPECT_EQ(m.read16(BLOCK + 32), c.x_after);
        EXPECT_EQ(m.read16(BLOCK + 34), 0x8000);
        EXPECT_EQ(m.read32(BLOCK + 36), 0x00448000u);
        EXPECT_EQ(m.read32(BLOCK), 0x0166E0u);
    }
}

// The record's words stood in by ones that fit what they do as code: ORI.B #$C4,(A0),
// MOVE.B (A0),(A0), words not known (NOPs here) and an ORI.L whose immediate is the
// constructor's LEA, so the record call runs with A0 as found.
TEST(FighterSpawnedRecordDecode, RunsIntoTheRecordCallWithA0AsFound) {
    GameMachine m;
    m.patch_rom(0x016662, {0x0010, 0x00C4, 0x1090, 0x4E71, 0x4E71, 0x4E71, 0x0080});
    constexpr uint32_t BYTE = 0x10C000;
    m.a(0) = BYTE;
    m.a(4) = BLOCK;
    m.d(0) = 0x00000001;
    m.write8(BYTE, 0x01);
    m.run_block(0x016662);
    EXPECT_EQ((RecordedCall{m.pc(), m.read32(m.a(7))}), (RecordedCall{INIT_OBJECT_FROM_RECORD, 0x016678}));
    EXPECT_EQ(m.a(0), BYTE);
    EXPECT_EQ(m.read8(BYTE), 0xC5);
    EXPECT_EQ(m.d(0), 0x41FA038Du);
    m.pc() = 0x016662;
    m.a(7) += 4;
    expect_verified_block(m, 0x016662);
}

}  // namespace
