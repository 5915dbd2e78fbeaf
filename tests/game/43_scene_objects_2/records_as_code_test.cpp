// Records of scenes 36 and 37 entered as code where only the effect of some of their words is
// known: the test image gets words that fit what is known of them, and each entry runs them into
// the code they reach, as a verified replay agrees.
#include <gtest/gtest.h>

#include <cstdint>

#include "43_scene_objects_2/scene_controller_fixture.h"

namespace {

using namespace scene_controllers;

constexpr uint32_t STACK = 0x10F000, SPARE = 0x100F00;

void prepare(GameMachine& m) {
    m.a(0) = SPARE;
    m.a(1) = SPARE + 0x40;
    m.a(2) = SPARE + 0x80;
    m.a(3) = 0x100000;
    m.a(4) = TASK;
    m.a(6) = SPARE + 0xC0;
    m.a(7) = STACK;
    m.d(0) = 0x12345600;
}

// The spawning actor's record: ORI.B #$B0,(A1), two ORIs of record words that bring D0's low
// byte to $FF with the four after them, then the two tails into the JSR at $02698E.
TEST(RecordsAsCode, SpawningActorRecord) {
    GameMachine m;
    m.patch_rom(0x026952, {0x0011, 0x00B0, 0x0000, 0x0005, 0x0040, 0x0008});
    prepare(m);
    m.write8(SPARE + 0x40, 0x01);
    m.run_block(0x026952);
    EXPECT_EQ(m.pc(), 0x0121C0u);
    EXPECT_EQ(m.read32(STACK - 4), 0x026994u);
    EXPECT_EQ(m.a(0), SPARE);
    EXPECT_EQ(m.read8(SPARE + 0x40), 0xB1);
    EXPECT_EQ(m.d(0), 0x12345600u | 0x001100FF | 0x41FA009C);
    prepare(m);
    expect_verified_block(m, 0x026952);
}

// The speaker's record: ORI.B #$A0,(A1), ORI.B #$FF,D1, a BEQ.S that those flags do not take,
// BRA.S back to the JSR at $026F68 (with the budget spent it stops there).
TEST(RecordsAsCode, SpeakerRecord) {
    GameMachine m;
    m.patch_rom(0x026FDA, {0x0011, 0x00A0, 0x0001, 0x00FF, 0x6702, 0x6082});
    prepare(m);
    m.run_block(0x026FDA);
    EXPECT_EQ(m.pc(), 0x0121C0u);
    EXPECT_EQ(m.read32(STACK - 4), 0x026F6Eu);
    EXPECT_EQ(m.read8(SPARE + 0x40), 0xA0);
    EXPECT_EQ(m.d(1) & 0xFF, 0xFFu);
    prepare(m);
    m.run_block(0x026FDA, 0);
    EXPECT_EQ(m.pc(), 0x026F68u);
    prepare(m);
    expect_verified_block(m, 0x026FDA);
}

// The falling piece's record: ORI.B #$20,(A0), two ORI.B to D0 that leave its low byte $FF, then
// BRA.S back to the JSR at $02701C with A0 unchanged.
TEST(RecordsAsCode, FallingPieceRecord) {
    GameMachine m;
    m.patch_rom(0x02708E, {0x0010, 0x0020, 0x0000, 0x00F0, 0x0000, 0x000F, 0x6080});
    prepare(m);
    m.run_block(0x02708E);
    EXPECT_EQ(m.pc(), 0x0121C0u);
    EXPECT_EQ(m.read32(STACK - 4), 0x027022u);
    EXPECT_EQ(m.a(0), SPARE);
    EXPECT_EQ(m.read8(SPARE), 0x20);
    EXPECT_EQ(m.d(0) & 0xFF, 0xFFu);
    prepare(m);
    expect_verified_block(m, 0x02708E);
}

// The three closing records run into one another and into the message table's JSR to
// add_object_to_display_list at $0271E6; NEGX.L leaves X and carry set.
TEST(RecordsAsCode, ClosingRecords) {
    GameMachine m;
    m.patch_rom(0x0271B0, {0x0011, 0x00C0, 0x0018, 0x0000, 0x0000, 0x00FF, 0x4080,
                           0x0011, 0x0080, 0x0058, 0x0078, 0x0000, 0x00FF, 0x4080,
                           0x0011, 0x0000, 0x0000, 0x00F0, 0x0000, 0x000F, 0x4080});
    struct Case {
        uint32_t entry, a0_after;
    };
    const Case cases[] = {{0x0271B0, SPARE + 3}, {0x0271BE, SPARE + 2}, {0x0271CC, SPARE}, {0x0271DA, SPARE}};
    for (const Case& c : cases) {
        prepare(m);
        m.write16(SPARE, 0x1200);
        m.run_block(c.entry);
        EXPECT_EQ(m.pc(), 0x0024EEu) << std::hex << c.entry;
        EXPECT_EQ(m.read32(STACK - 4), 0x0271ECu);
        EXPECT_EQ(m.a(0), c.a0_after);
        if (c.entry == 0x0271B0) {
            EXPECT_EQ(m.read16(SPARE), 0x1278);  // the ORI.W found A0 odd: the word at its start
        }
        prepare(m);
        expect_verified_block(m, c.entry);
    }
}

}  // namespace
