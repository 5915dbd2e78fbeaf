// Entries of the presentation screen code that lie inside instructions: each runs what its
// words mean as instructions and then joins the real code, with the registers it finds.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "40_screen_objects/presentation_screen_services.h"

namespace {

using namespace presentation_screen;

// Runs a table of cases, each on a fresh machine: setup fills the registers and bytes that the
// stray instructions use, one block runs from the entry, and check looks at what is left when the
// block ends at a call or return. The called routine has not run at that point, so the registers
// are those handed to it. Words before the entry do not run, so a register they would load keeps
// its earlier value.
constexpr uint32_t CREATE = 0x00126E, CLAIM_SLOT = 0x072EFE, WAIT = 0x0012FC, READ = 0x00A458;
constexpr uint32_t RAM = 0x100800;

struct Case {
    const char* what;
    uint32_t entry;
    std::function<void(GameMachine&)> setup;
    RecordedCall exit;  // for an RTS: the popped address and the stack pointer after it
    std::function<void(GameMachine&)> check;
};

TEST(PresentationScreenInnerEntries, DecodeAndJoinTheCode) {
    const Case cases[] = {
        {"ORI.B #$71,(A2), then the create step from D7", 0x020802,
         [](GameMachine& m) { m.a(2) = RAM; m.write8(RAM, 0x80); },
         {CREATE, 0x020812},
         [](GameMachine& m) {
             EXPECT_EQ(m.read8(RAM), 0xF1);
             EXPECT_EQ(m.d(7) & 0xFFFF, 0x8000u);
             EXPECT_EQ(m.d(6), TASK);
         }},
        {"SUBQ.B #1,D2, then sound 7", 0x02081C,
         [](GameMachine& m) { m.d(2) = 0x1200; },
         {QUEUE_SOUND, 0x020828},
         [](GameMachine& m) {
             EXPECT_EQ(m.d(2), 0x12FFu);
             EXPECT_EQ(m.d(0) & 0xFFFF, 7u);
             EXPECT_EQ(ccr() & 0x10, 0x10) << "X from the byte borrow";
         }},
        {"ORI.B #$B9 and #$02 into D7, then creation 1", 0x020820,
         [](GameMachine& m) { m.d(7) = 0x44; },
         {CREATE, 0x02083A},
         [](GameMachine& m) {
             // The entry is two bytes before the sound call, so the JSR opcode $4EB9 becomes the
             // first OR's immediate and no sound is queued.
             EXPECT_EQ(m.d(7), 0x8100u) << "the creation loads its priority over the ORs";
             EXPECT_EQ(m.a(6), 0x020BBEu);
         }},
        {"BCLR D1,(A4), then creation 1 with the A6 held", 0x02082A,
         [](GameMachine& m) { m.d(1) = 0x0B; m.a(6) = 0x012345; m.write8(TASK, 0xFF); },
         {CREATE, 0x02083A},
         [](GameMachine& m) {
             // On a memory byte the bit number counts modulo 8: 11 clears bit 3, so $FF becomes
             // $F7.
             EXPECT_EQ(m.read8(TASK), 0xF7);
             EXPECT_EQ(m.a(6), 0x012345u);
             EXPECT_EQ(m.d(7) & 0xFFFF, 0x8100u);
         }},
        {"ORI.B #$6E,D0, then creation 2", 0x020836,
         [](GameMachine& m) { m.d(0) = 0x100; },
         {CREATE, 0x02084C},
         [](GameMachine& m) {
             // The entry is the address part of creation 1's JSR: $0000 $126E reads as ORI.B
             // #$6E,D0, so that creation is skipped.
             EXPECT_EQ(m.d(0), 0x16Eu);
             EXPECT_EQ(m.a(6), 0x020C4Au);
         }},
        {"OR.B D1,(A2), then the JSR of creation 6", 0x02088A,
         [](GameMachine& m) { m.a(2) = RAM; m.write8(RAM, 0x01); m.d(1) = 0x30; m.a(6) = 0x0ABCDE; m.d(7) = 0x77; },
         {CREATE, 0x020894},
         [](GameMachine& m) {
             EXPECT_EQ(m.read8(RAM), 0x31);
             EXPECT_EQ(m.a(6), 0x0ABCDEu);
             EXPECT_EQ(m.d(7), 0x77u);
             EXPECT_EQ(m.d(6), TASK);
         }},
        {"ADD.B -(A4),D3: A4 one lower, then the side-1 list call", 0x0208E4,
         [](GameMachine& m) { m.write8(TASK - 1, 0x05); m.d(3) = 0x10; },
         {CLAIM_KEY_LIST, 0x0208EE},
         [](GameMachine& m) {
             EXPECT_EQ(m.d(3), 0x15u);
             EXPECT_EQ(m.a(4), TASK - 1);
             // A4 stays one lower after the predecrement, so the record address built from it is
             // one lower too.
             EXPECT_EQ(m.a(3), TASK - 1 + KEYS_SIDE_1);
         }},
        {"BSET D0,(A6), then the side-2 list call", 0x0208EC,
         [](GameMachine& m) { m.a(6) = RAM; m.d(0) = 9; m.write16(FIGHTER_2, 4); m.write8(FLAGS_2, 0x81); },
         {CLAIM_KEY_LIST, 0x020900},
         [](GameMachine& m) {
             EXPECT_EQ(m.read8(RAM), 0x02);
             EXPECT_EQ(m.d(0), 4u);
             // The flags byte arrives zero-extended; a sign extension would set the bits above it.
             EXPECT_EQ(m.d(7), 0x81u);
             EXPECT_EQ(m.a(3), TASK + KEYS_SIDE_2);
         }},
        {"BSET D0,(A5)+: A5 one higher, the claim with D1 and D2 held", 0x020906,
         [](GameMachine& m) { m.d(0) = 3; m.d(1) = 0x11; m.d(2) = 0x22; m.write8(0x108000, 0); },
         {CLAIM_SLOT, 0x02090E},
         [](GameMachine& m) {
             // A5 is not set in setup: the case relies on the machine starting with $108000 in it.
             EXPECT_EQ(m.read8(0x108000), 0x08);
             EXPECT_EQ(m.a(5), 0x108001u);
             EXPECT_EQ(m.d(1), 0x11u);
             EXPECT_EQ(m.d(2), 0x22u);
         }},
        {"ORI.L #$303C0001,D0, then the wait with that D0", 0x020910,
         [](GameMachine& m) { m.d(0) = 0x00000100; },
         {WAIT, 0x020922},
         [](GameMachine& m) {
             // The immediate swallows $303C $0001, the MOVE.W that loads D0 with 1, so the wait
             // gets $0101 in D0.w.
             EXPECT_EQ(m.d(0), 0x303C0101u);
             EXPECT_EQ(m.a(0), 0x020924u);
         }},
        {"BTST D4,-(A4): A4 one lower, the wait with D0 and A0 held", 0x02091A,
         [](GameMachine& m) { m.d(0) = 2; m.a(0) = 0x012340; m.d(4) = 1; m.write8(TASK - 1, 0x02); },
         {WAIT, 0x020922},
         [](GameMachine& m) {
             EXPECT_EQ(m.a(4), TASK - 1);
             EXPECT_EQ(m.d(0), 2u);
             EXPECT_EQ(m.a(0), 0x012340u);
             EXPECT_EQ(ccr() & 0x04, 0) << "the bit is set";
         }},
        {"ORI.B #$B9,D1 and #$DE,D7, then the open step without the cycle", 0x020938,
         [](GameMachine& m) { m.d(1) = 0; m.d(7) = 0; },
         {0x0FFFF0, 0x10F000},
         [](GameMachine& m) {
             EXPECT_EQ(m.d(1), 0xB9u);
             EXPECT_EQ(m.d(7), 0xDEu);
             EXPECT_EQ(m.read16(TASK + SCREEN_STEP), 1u);
             EXPECT_EQ(m.read32(TASK), 0x020966u);
         }},
        {"BCHG D4,-(A6), then the RTS", 0x020962,
         [](GameMachine& m) { m.a(6) = RAM + 1; m.d(4) = 2; m.write8(RAM, 0x05); m.write32(TASK, 0x1234); },
         {0x0FFFF0, 0x10F000},
         [](GameMachine& m) {
             EXPECT_EQ(m.read8(RAM), 0x01);
             EXPECT_EQ(m.a(6), RAM);
             EXPECT_EQ(m.read32(TASK), 0x1234u) << "the handler store is not run";
         }},
        {"ORI.L into D0 and BCLR D4,$75(A6,D4.L), then the side-1 sequences", 0x0209AC,
         [](GameMachine& m) { m.d(0) = 0; m.a(6) = RAM; m.d(4) = 3; m.write8(RAM + 0x78, 0xFF); },
         {START_KEY_LIST, 0x0209BE},
         [](GameMachine& m) {
             // $28BC is the opcode of the handler store, taken here as data.
             EXPECT_EQ(m.d(0), 0x28BC0002u);
             // D4 is both index and bit number: $75 + 3 = $78, where bit 3 is cleared. The
             // extension word is $4E75, the RTS of step 1, which is why the code runs on into the
             // side-1 sequences.
             EXPECT_EQ(m.read8(RAM + 0x78), 0xF7);
             EXPECT_EQ(m.a(3), TASK + KEYS_SIDE_1);
         }},
        {"ORI.B #$B6,D2, then the RTS that ends step 1", 0x0209B0,
         [](GameMachine& m) { m.d(2) = 0x01; m.write32(TASK, 0x1234); },
         {0x0FFFF0, 0x10F000},
         [](GameMachine& m) {
             EXPECT_EQ(m.d(2), 0xB7u);
             // The marker survives because the entry lies past the store's opcode, in its
             // immediate $000209B6.
             EXPECT_EQ(m.read32(TASK), 0x1234u);
         }},
        {"ORI.L #$610001EA,D4 in place of the call, then countdown 90", 0x0209B8,
         [](GameMachine& m) { m.d(4) = 0; },
         {READ, 0x0209D0},
         [](GameMachine& m) {
             // $6100 $01EA is the BSR.W at $0209BA, whose target is $0209BC + $01EA = $020BA6;
             // read as an immediate, it starts no sequences.
             EXPECT_EQ(m.d(4), 0x610001EAu);
             EXPECT_EQ(m.read16(TASK + COUNTDOWN), 90u);
             EXPECT_EQ(m.read32(TASK), 0x0209CAu);
         }},
        {"ORI.B #$BC,(A6) and #$CA,D2, then the step-2 input read", 0x0209C2,
         [](GameMachine& m) { m.a(6) = RAM; m.write8(RAM, 0x01); m.d(2) = 0x01; },
         {READ, 0x0209D0},
         [](GameMachine& m) {
             // $BC is the low byte of the handler store's opcode $28BC and $CA that of its address
             // $0209CA, so the store does not run.
             EXPECT_EQ(m.read8(RAM), 0xBD);
             EXPECT_EQ(m.d(2), 0xCBu);
         }},
        {"ORI.L #$536C0016,(A6)+ clears C: never the end of step 2", 0x0209D6,
         [](GameMachine& m) { m.a(6) = RAM; m.write32(RAM, 0x80000001); m.write16(TASK + COUNTDOWN, 0); set_ccr(m, 0x01); },
         {0x0FFFF0, 0x10F000},
         [](GameMachine& m) {
             EXPECT_EQ(m.read32(RAM), 0xD36C0017u);
             EXPECT_EQ(m.a(6), RAM + 4);
             // $536C0016 is the SUBQ.W that counts down, so the count stays 0; run as code it
             // would borrow and set C. The ORI clears the C that setup raised, so the branch sees
             // no borrow.
             EXPECT_EQ(m.read16(TASK + COUNTDOWN), 0u);
             EXPECT_EQ(m.read32(TASK), 0u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        PresentationServices s;
        s.install(m);
        m.a(4) = TASK;
        // One long below $10F000 leaves room for the return address, so an RTS ends with A7 at
        // exactly $10F000.
        m.a(7) = 0x10F000 - 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        c.setup(m);
        m.run_block(c.entry);
        if (c.exit.target == GameMachine::RETURN_SENTINEL) {
            EXPECT_EQ(m.pc(), c.exit.target);
            EXPECT_EQ(m.a(7), c.exit.return_address);
        } else {
            // The return address tells calls of the same routine apart: creation 1 comes back to
            // $02083A, creation 2 to $02084C.
            EXPECT_EQ(pending_call(m), c.exit);
        }
        c.check(m);
    }
}

}  // namespace
