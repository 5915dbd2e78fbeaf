// start_fighter_scene_message picks the message of scene_fighter_type from a byte table (type n
// at table + n - 1) and clears only the high byte of the skip request; start_scene_sets_35_37
// creates the controller of set 35, 37 or 36 for flow_progress 6, 12 or 13; the countdown clear.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "43_scene_objects_2/scene_controller_fixture.h"

namespace {

using namespace scene_controllers;

constexpr uint32_t FIGHTER_MESSAGE = 0x02590A, STARTER = 0x02591E, TABLE = 0x026084;

TEST(FighterSceneMessage, TypeSelectsItsByteAndOnlyTheHighSkipByteIsCleared) {
    struct Case {
        uint16_t type;
        uint16_t message;
    };
    const Case cases[] = {{1, 0x11}, {2, 0x22}, {10, 0xAA}};
    for (const Case& c : cases) {
        Controller t;
        // Each byte is distinct, so a wrong index shows in the message: type 10 must read TABLE +
        // 9, which holds 0xAA.
        patch_rom_bytes(t.m, TABLE, {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA});
        t.m.write16(FIGHTER_INDEX, c.type);
        // Both bytes are nonzero, so the 0x00FE expected below tells a high-byte clear from a word
        // clear, which would leave 0.
        t.m.write16(MESSAGE_SKIP_REQUEST, 0xFFFE);
        t.m.a(0) = TABLE;
        t.m.d(6) = 5;
        // The message replaces only the low word, so type 1 must start with 0x12340011 in D7.
        t.m.d(7) = 0x12340000;
        t.m.d(3) = 0x33333333;
        ASSERT_TRUE(t.m.call(FIGHTER_MESSAGE));
        EXPECT_EQ(t.msg.started(), std::vector<uint32_t>{5u << 16 | c.message}) << c.type;
        EXPECT_EQ(t.msg.started_d7(), std::vector<uint32_t>{0x12340000u | c.message}) << "bits 16-31 of D7 kept";
        EXPECT_EQ(t.m.read16(MESSAGE_SKIP_REQUEST), 0x00FE);
        EXPECT_EQ(t.m.d(3), 0x33333333u);
    }
}

TEST(SceneSets35To37Starter, ProgressSelectsTheSetAndTheController) {
    struct Case {
        uint16_t progress, palette_set;
        uint32_t controller;
    };
    // Controller 0 marks progress values that must create nothing. 5 and 14 lie just outside the
    // handled values, and 0x8006 shows that the whole word is compared, not just its low byte.
    const Case cases[] = {{6, 35, 0x02598C}, {12, 37, 0x026A62}, {13, 36, 0x026098},
                          {5, 0x1234, 0},    {14, 0x1234, 0},    {0x8006, 0x1234, 0}};
    for (const Case& c : cases) {
        Controller t;
        t.m.a(4) = FLOW_TASK;
        t.m.write16(FLOW_PROGRESS, c.progress);
        // A marker that is no set number, so a case without a match can prove that the palette set
        // was not written.
        t.m.write16(PALETTE_SET, 0x1234);
        t.m.d(7) = 0xABCD0000;
        ASSERT_TRUE(t.m.call(STARTER));
        EXPECT_EQ(t.m.read16(PALETTE_SET), c.palette_set) << c.progress;
        if (c.controller) {
            EXPECT_EQ(t.s.created(), (std::vector<Created>{{c.controller, 0x8000, FLOW_TASK}})) << c.progress;
            EXPECT_EQ(t.s.calls_to(services::CREATE_TASK).at(0).d(7), 0xABCD8000u) << "upper half of D7 kept";
        } else {
            EXPECT_TRUE(t.s.created().empty()) << c.progress;
        }
    }
}

// Entered at the flow-6 tail's JSR, only the creation runs, with the registers it finds.
TEST(SceneSets35To37Starter, CreationCallEntry) {
    // A6, D7 and D6 arrive in the recorded creation as handler, low word and parent. The palette
    // set keeps its marker because this entry lies past the write to it.
    Controller t;
    t.m.a(6) = 0x012345;
    t.m.d(7) = 0x4321;
    t.m.d(6) = 0x100ABC;
    t.m.write16(PALETTE_SET, 0x1234);
    ASSERT_TRUE(t.m.call(0x025950));
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{0x012345, 0x4321, 0x100ABC}}));
    EXPECT_EQ(t.m.read16(PALETTE_SET), 0x1234);
}

TEST(TaskCountdownClear, ClearsTheWordAndSetsZ) {
    // Both entry addresses must give the same clear and the same flags.
    for (uint32_t entry : {0x025904u, 0x025902u}) {
        Controller t;
        t.m.a(4) = MASTER;
        t.m.write16(MASTER + COUNTDOWN, 0x8001);
        // The next word guards the width: a long clear would wipe 0x7777.
        t.m.write16(MASTER + COUNTDOWN + 2, 0x7777);
        // 0x1B sets X, N, V and C with Z clear. Clearing a word resets N, V and C, sets Z and
        // leaves X, hence 0x10 + 0x04 = 0x14.
        set_ccr(t.m, 0x1B);
        ASSERT_TRUE(t.m.call(entry));
        EXPECT_EQ(t.m.read16(MASTER + COUNTDOWN), 0);
        EXPECT_EQ(t.m.read16(MASTER + COUNTDOWN + 2), 0x7777);
        EXPECT_EQ(ccr(), 0x14) << std::hex << entry;  // X kept, Z set
    }
}

}  // namespace
