// actor_set_byte_226: fields 2-4 of bits 3-5 of +226 stay, any other becomes 0 or 1 by +230;
// and the handler table in front of it, whose words run into it as code.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "actor_services.h"

namespace {

using namespace actor;

constexpr uint32_t SET_BYTE_226 = 0x060122, RETURN = 0x012344;

struct FieldCase {
    uint8_t byte_226;
    uint8_t byte_230;
    uint8_t after;
    uint8_t d0;
    uint8_t ccr;  // X N Z V C, with X set before the run
};

TEST(SetByte226, FieldsTwoToFourStayOthersFollowByte230) {
    const FieldCase cases[] = {
        {0x17, 1, 0x17, 0x10, 0x14}, {0x1F, 0, 0x1F, 0x18, 0x14}, {0xE5, 1, 0xE5, 0x20, 0x14},
        {0x2F, 1, 0x07, 0x00, 0x10}, {0xC0, 0, 0xC8, 0x08, 0x18}, {0x08, 1, 0x00, 0x00, 0x14},
        {0x38, 2, 0x08, 0x08, 0x10}, {0xFF, 0xFF, 0xCF, 0x08, 0x18},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << int(c.byte_226) << " " << int(c.byte_230));
        GameMachine m;
        m.a(4) = ACTOR;
        m.write8(ACTOR + 226, c.byte_226);
        m.write8(ACTOR + 230, c.byte_230);
        m.d(0) = 0x11111111;
        m.d(5) = 0x22222222;
        set_ccr(m, 0x1F);
        run_with_return(m, SET_BYTE_226, RETURN);
        EXPECT_EQ(m.read8(ACTOR + 226), c.after);
        EXPECT_EQ(m.d(0), 0x11111100u | c.d0);
        EXPECT_EQ(m.d(5), 0x22222200u | c.after);
        EXPECT_EQ(ccr(), c.ccr);
        EXPECT_EQ(m.pc(), RETURN);
    }
}

TEST(SetByte226, LaterEntriesWorkOnTheRegistersAndFlagsFound) {
    {   // $060150: ORI.B #$E6,D1, then the BEQ.S is not taken: field 1 whatever +230 holds
        GameMachine m;
        m.a(4) = ACTOR;
        m.write8(ACTOR + 230, 1);
        m.d(5) = 0xF0;
        m.d(1) = 0x01;
        run_with_return(m, 0x060150, RETURN);
        EXPECT_EQ(m.read8(ACTOR + 226), 0xC8);
        EXPECT_EQ(m.d(1), 0xE7u);
    }
    for (uint8_t z : {0, 1}) {  // $060154 follows the Z flag left by the caller
        GameMachine m;
        m.a(4) = ACTOR;
        m.d(0) = 0x00;
        m.d(5) = 0x00;
        set_ccr(m, z ? 0x04 : 0x00);
        run_with_return(m, 0x060154, RETURN);
        EXPECT_EQ(m.read8(ACTOR + 226), z ? 0x00 : 0x08);
    }
    {   // $060142: ORI.B #$04,-(A0) and return
        GameMachine m;
        m.a(0) = 0x100301;
        m.write8(0x100300, 0x81);
        run_with_return(m, 0x060142, RETURN);
        EXPECT_EQ(m.a(0), 0x100300u);
        EXPECT_EQ(m.read8(0x100300), 0x85);
        EXPECT_EQ(m.pc(), RETURN);
    }
    {   // $06012E: ORI.B #$04,(A0) and return
        GameMachine m;
        m.a(0) = 0x100300;
        run_with_return(m, 0x06012E, RETURN);
        EXPECT_EQ(m.read8(0x100300), 0x04);
        EXPECT_EQ(m.pc(), RETURN);
    }
}

TEST(SetByte226, TheAlternativeHandlerTableRunsAsCode) {
    {   // a high word: ORI.B #imm,D6 down to the routine's start
        GameMachine m;
        m.a(4) = ACTOR;
        m.write8(ACTOR + 226, 0x10);
        m.d(6) = 0x01;
        const Counters before = counters();
        run_with_return(m, 0x0600FE, RETURN);
        EXPECT_EQ(m.d(6), 0xEFu);
        EXPECT_EQ(m.d(0) & 0xFF, 0x10u);
        EXPECT_EQ(cpu.instr_count - before.instructions, 9u + 6u);
        m.d(6) = 0;
        run_with_return(m, 0x060116, RETURN);
        EXPECT_EQ(m.d(6), 0xAEu);
    }
    {   // $060100: three ADDI.L to A6 + 6, BCHG twice, one ADDI.L to A6 + $1005; +226 not read
        GameMachine m;
        m.a(4) = ACTOR;
        m.a(6) = 0x101000;
        m.write8(ACTOR + 226, 0x00);
        m.d(0) = 0x10;
        m.d(2) = 0x12345678;
        m.write32(0x101006, 0x00000001);
        m.write32(0x102004, 0x00000002);
        run_with_return(m, 0x060100, RETURN);
        EXPECT_EQ(m.read32(0x101006), 1u + 3u * 0x000606AEu);
        EXPECT_EQ(m.read32(0x102004), 2u + 0x1A2C00E2u);
        EXPECT_EQ(m.d(2), 0x12345678u);
        EXPECT_EQ(m.read8(ACTOR + 226), 0x00);  // field 2 found in D0: nothing written
        EXPECT_EQ(m.pc(), RETURN);
    }
    {   // $06010C: one ADDI.L #$00060842, BCHG once, then the last two ADDI.L
        GameMachine m;
        m.a(4) = ACTOR;
        m.a(6) = 0x101000;
        m.d(0) = 0x20;
        m.d(2) = 0;
        run_with_return(m, 0x06010C, RETURN);
        EXPECT_EQ(m.read32(0x101006), 0x00060842u + 0x000606AEu);
        EXPECT_EQ(m.d(2), 0x40u);
    }
}

TEST(SetByte226, TheFlagsTableTailRunsTheRomWords) {
    GameMachine m;
    // Stand-in words with the stated effect: ORI.B #$10,D0; ORI.L #0,D6; CMPA.L A0,A0 (30 cycles);
    // then a NOP at $0600FC.
    m.patch_rom(0x0600F0, {0x0000, 0x0010, 0x0086, 0x0000, 0x0000, 0xB1C8, 0x4E71});
    m.a(4) = ACTOR;
    m.write8(ACTOR + 226, 0x20);  // field 4: the routine returns at its third RTS
    for (uint32_t entry : {0x0600F0u, 0x0600FCu}) {
        SCOPED_TRACE(entry);
        m.d(0) = 0;
        m.d(6) = 0;
        const Counters before = counters();
        run_with_return(m, entry, RETURN);
        EXPECT_EQ(m.d(6), 0xEEu);
        EXPECT_EQ(m.pc(), RETURN);
        // actor_set_byte_226 from its start to the RTS of field 4: 10 instructions, 92 cycles.
        if (entry == 0x0600F0) {
            expect_added(before, 106 + 92, 13 + 10);
        } else {
            expect_added(before, 76 + 92, 10 + 10);
        }
        expect_verified_block(m, entry);
    }
}

}  // namespace
