// Command test of attacks: the command number from the grid by direction and button code, Z set
// when the hit code admits it; the jump to the command's routine; the entries inside
// instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

constexpr uint32_t LOOKUP = 0x034508, JUMP = 0x03456A, INSIDE_LEA = 0x034544, INSIDE_TAIL = 0x034502;
constexpr uint32_t PAIRS = 0x034558, GRID_TABLE = 0x057C80, GRID_TABLE_2 = 0x058018, ROUTINES = 0x031F60;
constexpr uint32_t GRID = 0x0FE000, SLOT_ENTRY = 0x031EB6, BUTTON = 0x031ED4, DIRECTION = 0x0320D2;

// The input routines are stood in: direction code 2, button code as set.
struct Lookup : Fighters {
    Lookup(uint8_t button, uint8_t command, uint8_t hit) {
        record(SLOT_ENTRY);
        record(BUTTON, [button](GameMachine& g) { g.write8(g.a(4) + 130, button); });
        record(DIRECTION, [](GameMachine& g) { g.d(0) = 2; });
        m.write16(P1 + 16, 1);
        m.patch_rom(GRID_TABLE + 4, {static_cast<uint16_t>(GRID >> 16), static_cast<uint16_t>(GRID)});
        m.patch_rom(GRID_TABLE_2 + 4, {static_cast<uint16_t>(GRID >> 16), static_cast<uint16_t>(GRID + 0x100)});
        const uint32_t at = GRID + 16 + button;
        m.patch_rom(at & ~1u, {static_cast<uint16_t>((at & 1) ? command : command << 8)});
        m.patch_rom(PAIRS, {0x0102, 0x0304, 0x0506, 0x0708, 0x090A, 0x0B0C, 0x0D0E, 0x0F10, 0x1112});
        m.write8(P1 + 180, hit);
    }
};

TEST(AttackCommandTest, CommandAdmittedByItsHitCodePair) {
    struct Case {
        uint8_t button, command, hit;
        bool admitted, pairs_read;
        uint32_t d1;
    };
    const Case cases[] = {
        {1, 0, 1, true, true, 0},    {1, 0, 2, true, true, 0},    {1, 0, 3, false, true, 0},
        {2, 8, 0x11, true, true, 16}, {2, 8, 0x12, true, true, 16}, {0, 9, 0x09, false, false, 9},
        {3, 0x7F, 1, false, false, 0x7F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.button) << " " << int(c.command) << " " << int(c.hit));
        Lookup t(c.button, c.command, c.hit);
        ASSERT_TRUE(t.m.call(LOOKUP));
        EXPECT_EQ(ccr() & 0x04, c.admitted ? 0x04 : 0);
        EXPECT_EQ(t.m.d(1), c.d1);
        if (c.pairs_read) {
            EXPECT_EQ(t.m.d(0), c.hit);
            EXPECT_EQ(t.m.a(0), PAIRS + 2u * c.command + 1);
        } else {
            EXPECT_EQ(t.m.d(0), 16u + c.button);
        }
        EXPECT_EQ(t.m.a(1), GRID_TABLE + 4u);
        EXPECT_EQ(t.calls[0].return_address, 0x03450Cu);
        EXPECT_EQ(t.calls[2].return_address, 0x034518u);
    }
}

// Grid bytes $80-$FF count as negative and read the pairs far on.
TEST(AttackCommandTest, NegativeCommandNumbersReadThePairsFarOn) {
    Lookup t(1, 0x80, 0);
    // The pair there is placed code: the hit code is its second byte, which neither its first
    // byte nor the pair $100 before (where a sign-extended index would read) holds.
    const uint8_t hit = t.m.read8(PAIRS + 0x101);
    for (uint32_t other : {PAIRS + 0x100, PAIRS - 0x100, PAIRS - 0xFF}) ASSERT_NE(t.m.read8(other), hit);
    t.m.write8(P1 + 180, hit);
    ASSERT_TRUE(t.m.call(LOOKUP));
    EXPECT_EQ(ccr() & 0x04, 0x04);
    EXPECT_EQ(t.m.d(1), 0x100u);
    EXPECT_EQ(t.m.a(0), PAIRS + 0x101);
}

TEST(AttackCommandTest, SecondGridByDistanceClass) {
    Lookup t(1, 0, 1);
    t.m.write8(P1 + 224, 2);
    t.m.patch_rom(GRID + 0x110, {0x0009});  // grid 2 byte 17: 9, no command
    ASSERT_TRUE(t.m.call(LOOKUP));
    EXPECT_EQ(t.m.d(1), 9u);
    EXPECT_EQ(t.m.a(1), GRID_TABLE_2 + 4u);
}

TEST(AttackCommandTest, JumpByCommand) {
    Fighters f;
    f.m.patch_rom(ROUTINES + 4 * 5, {0x000F, 0xF000});
    f.record(0x0FF000);
    f.m.d(1) = 10;
    ASSERT_TRUE(f.m.call(JUMP));
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0].return_address, GameMachine::RETURN_SENTINEL);
    EXPECT_EQ(f.m.a(0), 0x0FF000u);
}

TEST(AttackCommandTest, EntriesInsideInstructions) {
    {
        Lookup t(1, 0, 1);  // ORI.B #$C1 into the handler's top byte, then the pair test with A0 as found
        t.m.write32(P1, 0x00031D3E);
        t.m.a(0) = PAIRS + 4;
        t.m.d(0) = 0xFFFFFF00;
        t.m.write8(P1 + 180, 5);
        ASSERT_TRUE(t.m.call(INSIDE_LEA));
        EXPECT_EQ(t.m.read32(P1), 0xC1031D3Eu);
        EXPECT_EQ(ccr() & 0x04, 0x04);
        EXPECT_EQ(t.m.d(0), 0xFFFFFF05u);
    }
    {
        Lookup t(1, 0, 1);  // ORI.L into 0(A7,D6.W), ADD.L D4 into $6100(A4), ADDA.L D6,A4, then the grid
        const uint32_t a4 = 0x104000 - 0x100;
        t.m.a(4) = a4;
        t.m.d(6) = 0x100;
        t.m.d(4) = 3;
        const uint32_t sp = t.m.a(7);
        t.m.write32(sp - 4 + 0x100, 0x00000001);
        t.m.write32(a4 + 0x6100, 0x10);
        t.m.a(7) -= 4;
        t.m.write32(t.m.a(7), GameMachine::RETURN_SENTINEL);
        t.m.pc() = INSIDE_TAIL;
        ASSERT_TRUE(t.m.run_until(0x031F4A));
        EXPECT_EQ(t.m.read32(sp - 4 + 0x100), 0x4E754E71u);
        EXPECT_EQ(t.m.read32(a4 + 0x6100), 0x13u);
        EXPECT_EQ(t.m.a(4), 0x104000u);
    }
}

}  // namespace
